// Helpers shared by the sources of the layout engine.
#pragma once

#include "platform/vcl/controls.h"

namespace kv::detail {
// A line to the trace monitor (art 1 entering, 2 leaving, 0 a plain line).
void LayoutSpur(const String& s, Integer art);
// The resolution of a control: that of the base form it lies on (a form of its own counts),
// else the screen's.
Integer ControlPPI(const TControl* c);
}  // namespace kv::detail
