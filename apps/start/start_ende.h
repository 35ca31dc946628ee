// The start when no one can answer a window (Qt's offscreen or minimal platform: scripts, CI):
// message boxes say their text on standard error and in the protocol and answer at once.
#pragma once

#include "platform/rtl/types.h"

namespace kv::detail {
// True on a window platform without a user (QT_QPA_PLATFORM offscreen or minimal).
bool NiemandAntwortet();
// One line on standard error and in the program protocol.
void StartMeldung(const String& s);
// Fills the box hooks of ToMessages so that every box writes its text with StartMeldung and
// answers its default (the default button of a question, the check box as it was). The other
// hooks stay as they are.
void BoxenOhneGegenueber();
}  // namespace kv::detail
