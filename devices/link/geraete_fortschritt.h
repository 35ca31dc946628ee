// The closing delay of a serial device: a progress window of 15 steps, one every 100 ms, that
// gives the device time to act on what it was sent last. Its abort button has no effect. UI thread.
#pragma once

#include "foundation/ssobject.h"

namespace kv::detail {
// `titel` is looked up in the dictionary; `o` waits with the program's messages flowing.
void SchliessFortschritt(Tssobject& o, const String& titel);
}  // namespace kv::detail
