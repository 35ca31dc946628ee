// The desktop's opener for files, folders and addresses, for sources that also use the window
// layer (kept apart from the shell header, whose names the window layer also declares).
#pragma once

#include "platform/rtl/types.h"

namespace kv::detail {
// The one road to the desktop's opener: the target goes to it (xdg-open, argument vector: one
// argument, never run as a program nor read by a shell) and the opener is watched. When it cannot
// start, or ends reporting that nothing opened the target, the user gets an error box
// (OeffnenFehlgeschlagenText) naming the target to open by hand: at once when the start failed, on
// the UI thread through its queue when the watch sees the failure. Never waits for the opener.
// True when the opener was started. UI thread.
bool OeffneMitDesktop(const String& dateiOderAdresse);
// The text of that error box, in the program's language, with the target on a line of its own.
String OeffnenFehlgeschlagenText(const String& ziel);
}  // namespace kv::detail
