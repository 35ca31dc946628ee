#include "tables/districts/districts_setup.h"

#include "foundation/folder_list.h"
#include "platform/sys/paths.h"
#include "storage/storage_hooks.h"

TDistriktSetup& DistriktSetup() {
    static TDistriktSetup s;
    return s;
}

namespace kv::detail {
bool DistriktSchnellschliessen() {
    const auto& f = DistriktSetup().Datenbankenschnellschliessen;
    return f ? f() : false;
}
String DistriktAltOrdner() {
    const auto& f = DistriktSetup().AltDatenOrdner;
    String o = f ? f() : String();
    // Never a relative name: without a folder list entry the tables lie in the data folder.
    return o.empty() ? DistriktOrdner(u"DirDaten") : o;
}
String DistriktOrdner(const String& feld) {
    const auto& f = DistriktSetup().Ordner;
    if (f) return f(feld);
    const auto& g = StorageHooks().SetupDir;
    return g ? g(feld) : String();
}
enumTreiberTyp DistriktOBTreiber() {
    const auto& f = DistriktSetup().TestOBTreiber;
    if (f) return f();
    if (!DistriktNutzeOrbelle()) return eTreiberSQLite;
    const String prog = IncludeTrailingPathDelimiter(DistriktOrbellePfadProg());
    if (DistriktOrbellePfadProg().empty() || !FileExists(prog + u"orbelle4.exe")) return eTreiberSQLite;
    StorageProtokoll(u"TestOBTreiber Isam " + prog);
    return eTreiberIsam;
}
bool DistriktNutzeOrbelle() {
    const auto& f = DistriktSetup().NutzeOrbelle;
    if (f) return f();
    const auto& g = StorageHooks().NutzeOrbelle;
    return g ? g() : false;
}
String DistriktOrbellePfadProg() {
    const auto& f = DistriktSetup().OrbellePfadProg;
    if (f) return f();
    const auto& g = StorageHooks().OrbellePfadProg;
    return g ? g() : String();
}
String DistriktOrbellePfadDaten(const String& progdir) {
    const auto& f = DistriktSetup().OrbellePfadDaten;
    return f ? f(progdir) : Verzeichnisse().GetOrbellePfadDaten(progdir);
}
String DistriktDOKDXCC() {
    const auto& f = DistriktSetup().GlobDOKDXCC;
    return f ? f() : String(u"DL");
}
}  // namespace kv::detail
