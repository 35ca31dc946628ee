// What the district, island and manager tables read of the settings (Setups()), the folder object
// and the storage engine, and the one service of a later layer they use.
#pragma once

#include "platform/rtl/types.h"
#include "storage/table_types.h"

#include <functional>

struct TDistriktHooks {
    // updates and reconciliation: the first folder of the settings' folder list (old
    // reference-data files), ending in a separator. Unset (and when it answers an empty text):
    // the folder "DirDaten".
    std::function<String()> AltDatenOrdner;
};
TDistriktHooks& DistriktHooks();

namespace kv::detail {
// Update setting Datenbankenschnellschliessen: while on, repairs and corrections are skipped.
bool DistriktSchnellschliessen();
String DistriktAltOrdner();
// A named folder of the settings ("DirDaten", "DirImport"), ending in a separator.
String DistriktOrdner(const String& feld);
// ToDBFkt.TestOBTreiber: the driver type of the atlas program's data.
enumTreiberTyp DistriktOBTreiber();
// ToSetupExtern.Programme.NutzeOrbelle / OrbellePfadProg.
bool DistriktNutzeOrbelle();
String DistriktOrbellePfadProg();
// ToVerzeichnisse.GetOrbellePfadDaten: the atlas program's data folder for its program folder,
// ending in a separator, empty when none is found.
String DistriktOrbellePfadDaten(const String& progdir);
// ToSetups._GlobDOKDXCC: the country of a DOK given without one ("DL" when none is set).
String DistriktDOKDXCC();
}  // namespace kv::detail
