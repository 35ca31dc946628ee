#include "tables/pictures/tables_common.h"

TBildTabellenSetup& BildTabellenSetup() {
    static TBildTabellenSetup s;
    return s;
}

namespace kv::detail {
String BildDirDaten() {
    auto& h = BildTabellenSetup().DirDaten;
    return h ? h() : String();
}
bool BildSchnellschliessen() {
    auto& h = BildTabellenSetup().Datenbankenschnellschliessen;
    return h ? h() : false;
}
bool BildNutzeOrbelle() {
    auto& h = BildTabellenSetup().NutzeOrbelle;
    return h ? h() : false;
}
bool BildNutzeTessaro() {
    auto& h = BildTabellenSetup().NutzeTessaro;
    return h ? h() : false;
}
String BildOrbellePfadDaten() {
    auto& h = BildTabellenSetup().OrbellePfadDaten;
    return h ? h() : String();
}
String BildTessaroPfadDaten() {
    auto& h = BildTabellenSetup().TessaroPfadDaten;
    return h ? h() : String();
}
enumTreiberTyp BildTestOBTreiber() {
    auto& h = BildTabellenSetup().TestOBTreiber;
    return h ? h() : eTreiberSQLite;
}
enumTreiberTyp BildTestTSTreiber() {
    auto& h = BildTabellenSetup().TestTSTreiber;
    return h ? h() : eTreiberSQLite;
}
void BildProtokoll(const String& s) {
    if (auto& h = BildTabellenSetup().Protokoll) h(s);
}
}  // namespace kv::detail
