// Settings the district, island and manager tables read from the settings store. The settings
// store fills these hooks when it loads; until then each hook gives the default noted beside it.
#pragma once

#include "platform/rtl/types.h"
#include "storage/table_types.h"

#include <functional>

struct TDistriktSetup {
    // Update setting Datenbankenschnellschliessen: while on, repairs and corrections are skipped.
    // Default: off.
    std::function<bool()> Datenbankenschnellschliessen;
    // First folder of the settings' folder list (old reference-data files), ending in a separator.
    // Default: empty text.
    std::function<String()> AltDatenOrdner;
    // ToSetups.getDirs: a named folder ("DirDaten", "DirImport"), ending in a separator.
    // Default: the storage engine's folder hook, else an empty text.
    std::function<String(const String& feld)> Ordner;
    // ToDBFkt.TestOBTreiber: the driver type of the atlas program's data. Default: eTreiberSQLite.
    std::function<enumTreiberTyp()> TestOBTreiber;
    // ToSetups._GlobDOKDXCC: the country of a DOK given without one. Default: "DL".
    std::function<String()> GlobDOKDXCC;
};

TDistriktSetup& DistriktSetup();

namespace kv::detail {
bool DistriktSchnellschliessen();
String DistriktAltOrdner();
String DistriktOrdner(const String& feld);
enumTreiberTyp DistriktOBTreiber();
String DistriktDOKDXCC();
}  // namespace kv::detail
