#include "tables/pictures/pictures_modules.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/global_routines.h"
#include "storage/db_treiber.h"
#include "tables/pictures/foto_table.h"
#include "tables/pictures/qsl_vorschlag.h"
#include "tables/pictures/tables_common.h"

namespace {

ToSetupExternProgramme& Programme() { return oSetups->getExtern()->Programme; }
String Zeichen(Char c) { return c == Char(0) ? String() : String(1, c); }

void BilderStart() {
    TBildTabellenSetup& b = BildTabellenSetup();
    b.DirDaten = [] { return oSetups->getDirs()->DirDaten; };
    b.Datenbankenschnellschliessen = [] { return oSetups->getWeitere()->Upd.Datenbankenschnellschliessen; };
    b.NutzeOrbelle = [] { return Programme().NutzeOrbelle; };
    b.NutzeTessaro = [] { return Programme().NutzeTessaro; };
    b.OrbellePfadDaten = [] { return Programme().OrbellePfadDaten; };
    b.TessaroPfadDaten = [] { return Programme().TessaroPfadDaten; };
    b.TestOBTreiber = [] { return oDBFkt->TestOBTreiber(); };
    b.TestTSTreiber = [] { return oDBFkt->TestTSTreiber(); };
    b.Protokoll = [](const String& t) { SchreibeProtokoll(t); };

    TFotoTabellenSetup& f = FotoTabellenSetup();
    f.KV7FotosDa = [] { return oSetups->getLayout()->weitere.KV7FotosDa; };
    f.OB7FotosDa = [] { return oSetups->getLayout()->weitere.OB7FotosDa; };
    f.DirTemp = [] { return oSetups->getDirs()->DirTemp; };

    TQSLVorschlagSetup& q = QSLVorschlagSetup();
    q.QSLgesendet = [] { return Zeichen(oSetups->getQSL()->QSLgesendet[1]); };
    q.QSLversenden = [] { return Zeichen(oSetups->getQSL()->QSLversenden[1]); };
    q.QSLsentAutoQSL = [] { return Zeichen(oSetups->getQSL()->QSLsentAutoQSL); };
    q.SQLMonitor = [](const String& s) {
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
    };
}

void BilderEnde() {
    QSLVorschlagSetup() = TQSLVorschlagSetup{};
    TFotoTabellenSetup& f = FotoTabellenSetup();
    f.KV7FotosDa = f.OB7FotosDa = nullptr;
    f.DirTemp = nullptr;
    BildTabellenSetup() = TBildTabellenSetup{};
}

void BilderHooks(THookListe& l) {
    static_assert(sizeof(TBildTabellenSetup) == 9 * kHookGroesse, "every member listed");
    const TBildTabellenSetup& b = BildTabellenSetup();
    l.Von("tables.pictures", "TBildTabellenSetup.DirDaten", b.DirDaten);
    l.Von("tables.pictures", "TBildTabellenSetup.Datenbankenschnellschliessen", b.Datenbankenschnellschliessen);
    l.Von("tables.pictures", "TBildTabellenSetup.NutzeOrbelle", b.NutzeOrbelle);
    l.Von("tables.pictures", "TBildTabellenSetup.NutzeTessaro", b.NutzeTessaro);
    l.Von("tables.pictures", "TBildTabellenSetup.OrbellePfadDaten", b.OrbellePfadDaten);
    l.Von("tables.pictures", "TBildTabellenSetup.TessaroPfadDaten", b.TessaroPfadDaten);
    l.Von("tables.pictures", "TBildTabellenSetup.TestOBTreiber", b.TestOBTreiber);
    l.Von("tables.pictures", "TBildTabellenSetup.TestTSTreiber", b.TestTSTreiber);
    l.Von("tables.pictures", "TBildTabellenSetup.Protokoll", b.Protokoll);

    static_assert(sizeof(TFotoTabellenSetup) == 5 * kHookGroesse, "every member listed");
    const TFotoTabellenSetup& f = FotoTabellenSetup();
    l.Von("tables.pictures", "TFotoTabellenSetup.KV7FotosDa", f.KV7FotosDa);
    l.Von("tables.pictures", "TFotoTabellenSetup.OB7FotosDa", f.OB7FotosDa);
    l.Von("tables.pictures", "TFotoTabellenSetup.DirTemp", f.DirTemp);
    l.Spaeter("picture store", "TFotoTabellenSetup.FotoKorrektur", f.FotoKorrektur);
    l.Spaeter("standard dialogs", "TFotoTabellenSetup.Fortschritt", f.Fortschritt);

    static_assert(sizeof(TQSLVorschlagSetup) == 4 * kHookGroesse, "every member listed");
    const TQSLVorschlagSetup& q = QSLVorschlagSetup();
    l.Von("tables.pictures", "TQSLVorschlagSetup.QSLgesendet", q.QSLgesendet);
    l.Von("tables.pictures", "TQSLVorschlagSetup.QSLversenden", q.QSLversenden);
    l.Von("tables.pictures", "TQSLVorschlagSetup.QSLsentAutoQSL", q.QSLsentAutoQSL);
    l.Von("tables.pictures", "TQSLVorschlagSetup.SQLMonitor", q.SQLMonitor);
}

}  // namespace

TModulListe TablesPicturesModule() {
    TModul m;
    m.Name = "tables.pictures";
    m.Braucht = {"storage.sqlite", "core.facade"};
    m.Start = BilderStart;
    m.Ende = BilderEnde;
    m.Hooks = BilderHooks;
    return {std::move(m)};
}
