// Settings the district, island and manager tables read from the settings object. The module
// tables.districts fills these hooks at start (tables/districts/districts_modules.cpp) and empties
// them at its end; while a hook is empty it gives the default noted beside it.
#pragma once

#include "platform/rtl/types.h"
#include "storage/table_types.h"

#include <functional>

struct TDistriktSetup {
    // Update setting Datenbankenschnellschliessen: while on, repairs and corrections are skipped.
    // Default: off.
    std::function<bool()> Datenbankenschnellschliessen;
    // First folder of the settings' folder list (old reference-data files), ending in a separator.
    // Default (and when it answers an empty text): the folder "DirDaten" of `Ordner`.
    std::function<String()> AltDatenOrdner;
    // ToSetups.getDirs: a named folder ("DirDaten", "DirImport"), ending in a separator.
    // Default: the storage engine's folder hook, else an empty text.
    std::function<String(const String& feld)> Ordner;
    // ToDBFkt.TestOBTreiber: the driver type of the atlas program's data. Default: eTreiberIsam
    // when the atlas program is used and its folder holds the program file of its generation 4,
    // else eTreiberSQLite.
    std::function<enumTreiberTyp()> TestOBTreiber;
    // ToSetupExtern.Programme.NutzeOrbelle / OrbellePfadProg: the atlas program's data is used /
    // its program folder. Default: the storage hooks of the same names, else off / empty.
    std::function<bool()> NutzeOrbelle;
    std::function<String()> OrbellePfadProg;
    // ToVerzeichnisse.GetOrbellePfadDaten: the atlas program's data folder for its program folder,
    // ending in a separator, empty when none is found. Default: the folder object's answer.
    std::function<String(const String& progdir)> OrbellePfadDaten;
    // ToSetups._GlobDOKDXCC: the country of a DOK given without one. Default: "DL".
    std::function<String()> GlobDOKDXCC;
};

TDistriktSetup& DistriktSetup();

namespace kv::detail {
bool DistriktSchnellschliessen();
String DistriktAltOrdner();
String DistriktOrdner(const String& feld);
enumTreiberTyp DistriktOBTreiber();
bool DistriktNutzeOrbelle();
String DistriktOrbellePfadProg();
String DistriktOrbellePfadDaten(const String& progdir);
String DistriktDOKDXCC();
}  // namespace kv::detail
