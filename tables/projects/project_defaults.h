// Defaults of a new logbook: the built-in column table, the switches of the worked/confirmed
// tables, the entry presets and the field numbers by program generation; and the two ways a
// logbook is created (at start-up into an empty table, and by the logbook management).
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TdbProject;

// What the defaults read of the screen and the own-station settings. Unset: the height of the
// screen the program runs on (no screen counts as a large one) and EigLoc of the settings.
struct TProjectDefaultsHooks {
    std::function<Integer()> Bildschirmhoehe;
    std::function<String()> EigLoc;
};
void SetProjectDefaultsHooks(TProjectDefaultsHooks h);

// Start-up into an empty logbook table: the logbook "Neues Log" with file "LB600001.DAT" and
// the defaults of a new logbook, added to the table. p stands on it afterwards.
bool NeuesLogAnlegen(TdbProject& p);
// Logbook management: adds a new logbook named Name, then gives it its QSO file name (from its
// number, "LBKV6" when the usual name is taken in the logbook folder) and the defaults, and
// saves it. p stands on it afterwards.
bool LogbuchAnlegen(TdbProject& p, const String& Name);
