// The keyers' waits: the program's messages keep flowing, and every wait has a limit. UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TRS232Object;

// Waits until `fertig` holds or ms have passed; true when it held.
bool KeyerWarteBis(const std::function<bool()>& fertig, Integer ms);
// Waits ms while the messages flow.
void KeyerWarte(Integer ms);
// The closing delay: a progress window with `text` (already translated) on a bar of 15 steps,
// advanced every 100 ms for `schritte` steps; its abort button has no effect.
void KeyerSchliessFortschritt(const String& text, Integer schritte = 15);
// Waits until the port's receive queue is empty, at most 100 checks (about 100 ms), then discards
// what is left unread; nothing for a port through the comm component.
void KeyerLeereEingang(TRS232Object& port);
