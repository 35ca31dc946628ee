// The notice of a command whose module is not part of the program yet: the null object of a role
// (foundation/rollen.h) shows it where a user reached it, so that no click silently does nothing.
#pragma once

#include "platform/rtl/types.h"

// Shows "Die Funktion „<funktion>“ ist noch nicht Teil dieses Programms." as a notice, sentence,
// caption and `funktion` through the dictionary. UI thread.
void ZeigeModulFehlt(const String& funktion);
