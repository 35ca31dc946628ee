// The browser command of a key in a record list: the string-grid display stores it in the list's
// brLastComm before it acts on the key, and the window's command handler reads it back.
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/messages.h"

// Befehl := the command code of the key with that shift state (compared as a whole), 0 for none.
void BrowTasteZuBefehl(Word& Befehl, TShiftState Shift, Word Key);
