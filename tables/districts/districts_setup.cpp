#include "tables/districts/districts_setup.h"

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
    return f ? f() : String();
}
String DistriktOrdner(const String& feld) {
    const auto& f = DistriktSetup().Ordner;
    if (f) return f(feld);
    const auto& g = StorageHooks().SetupDir;
    return g ? g(feld) : String();
}
enumTreiberTyp DistriktOBTreiber() {
    const auto& f = DistriktSetup().TestOBTreiber;
    return f ? f() : eTreiberSQLite;
}
String DistriktDOKDXCC() {
    const auto& f = DistriktSetup().GlobDOKDXCC;
    return f ? f() : String(u"DL");
}
}  // namespace kv::detail
