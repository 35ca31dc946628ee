// Settings the reference tables read from the settings object. The module tables.ref fills these
// hooks at start (tables/ref/ref_modules.cpp) and empties them at its end; while a hook is empty it
// gives the built-in default noted beside it, so the band, mode and locator objects work on their
// own.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

struct TRefTabellenSetup {
    // IARU region of the band limits (settings `Weitere.BandgrenzenIARU`, 0 to 3). Default: 0.
    std::function<Byte()> getBandgrenzenIARU;
    // Default reports for weak-signal digital modes (`Weitere.LE_VRSTrdigi` when rcvd,
    // `Weitere.LE_VRSTsdigi` otherwise). Default: empty text.
    std::function<String(bool rcvd)> getVRSTdigi;
    // Writes the own position into the own-station settings (`EigDaten.eigBreite` and
    // `EigDaten.eigLaenge`, longitude 0 to 360 east) and keeps the rest of the record.
    // Default: nothing is stored.
    std::function<void(double eigBreite, double eigLaenge)> setEigPosition;
};

// The one hook set of the program, filled by the module tables.ref.
TRefTabellenSetup& RefTabellenSetup();

// Hands the band, mode and locator tests of the reference tables to the string service's word
// test and locator check (foundation ReferenzHooks: BandStrTest, ModeStrTest, CheckLocPrim); the
// other hooks stay as they are. The module tables.ref calls it at start, after the objects exist.
void RegistriereRefTabellen();

namespace kv::detail {
Byte RefBandgrenzenIARU();
String RefVRSTdigi(bool rcvd);
void RefSetEigPosition(double eigBreite, double eigLaenge);
String RefUebersetze(const String& s);
}  // namespace kv::detail
