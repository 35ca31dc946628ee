// The desktop's opener for files, folders and addresses, for sources that also use the window
// layer (kept apart from the shell header, whose names the window layer also declares).
#pragma once

#include "platform/rtl/types.h"

namespace kv::detail {
// Opens with the associated program (xdg-open, argument vector); true when it was started.
bool OeffneMitDesktop(const String& dateiOderAdresse);
}  // namespace kv::detail
