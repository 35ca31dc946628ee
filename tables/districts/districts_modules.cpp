#include "tables/districts/districts_modules.h"

#include "core/settings/setups.h"
#include "foundation/folder_list.h"
#include "storage/db_treiber.h"
#include "storage/storage_hooks.h"
#include "tables/districts/districts_setup.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/qsl_manager.h"
#include "tables/districts/qslm_fkt.h"
#include "tables/districts/us_state_county.h"

namespace {

void DistrikteStart() {
    InitDatUSStateCounty();
    InitDatQSLM();
    InitDatIOTA();
    InitDatDOKLDK();
    TDistriktSetup& d = DistriktSetup();
    d.Datenbankenschnellschliessen = [] { return oSetups->getWeitere()->Upd.Datenbankenschnellschliessen; };
    d.Ordner = [](const String& feld) { return StorageHooks().SetupDir ? StorageHooks().SetupDir(feld) : String(); };
    d.TestOBTreiber = [] { return oDBFkt->TestOBTreiber(); };
    d.NutzeOrbelle = [] { return oSetups->getExtern()->Programme.NutzeOrbelle; };
    d.OrbellePfadProg = [] { return oSetups->getExtern()->Programme.OrbellePfadProg; };
    d.OrbellePfadDaten = [](const String& progdir) { return Verzeichnisse().GetOrbellePfadDaten(progdir); };
    d.GlobDOKDXCC = [] { return oSetups->_GlobDOKDXCC.empty() ? String(u"DL") : oSetups->_GlobDOKDXCC; };
    DatenQSLMCtrlFabrik().KV7FktPreload = [] { return oSetups->KV7Fkt(eKV7FktPreload); };
}

void DistrikteEnde() {
    DatenQSLMCtrlFabrik().KV7FktPreload = nullptr;
    DistriktSetup() = TDistriktSetup{};
    DoneDatDOKLDK();
    DoneDatIOTA();
    DoneDatQSLM();
    DoneDatUSStateCounty();
}

void DistrikteHooks(THookListe& l) {
    // AltDatenOrdner keeps its default (the data folder) until the folder list names one.
    static_assert(sizeof(TDistriktSetup) == 8 * kHookGroesse, "every member listed");
    const TDistriktSetup& d = DistriktSetup();
    l.Von("tables.districts", "TDistriktSetup.Datenbankenschnellschliessen", d.Datenbankenschnellschliessen);
    l.Spaeter("updates and reconciliation", "TDistriktSetup.AltDatenOrdner", d.AltDatenOrdner);
    l.Von("tables.districts", "TDistriktSetup.Ordner", d.Ordner);
    l.Von("tables.districts", "TDistriktSetup.TestOBTreiber", d.TestOBTreiber);
    l.Von("tables.districts", "TDistriktSetup.NutzeOrbelle", d.NutzeOrbelle);
    l.Von("tables.districts", "TDistriktSetup.OrbellePfadProg", d.OrbellePfadProg);
    l.Von("tables.districts", "TDistriktSetup.OrbellePfadDaten", d.OrbellePfadDaten);
    l.Von("tables.districts", "TDistriktSetup.GlobDOKDXCC", d.GlobDOKDXCC);

    static_assert(sizeof(TDatenQSLMCtrlFabrik) == 7 * kHookGroesse, "every member listed");
    const TDatenQSLMCtrlFabrik& q = DatenQSLMCtrlFabrik();
    l.Von("ui.reftables", "TDatenQSLMCtrlFabrik.InitDirekt", q.InitDirekt);
    l.Von("ui.reftables", "TDatenQSLMCtrlFabrik.Preload", q.Preload);
    l.Von("ui.reftables", "TDatenQSLMCtrlFabrik.ListeCtrl", q.ListeCtrl);
    l.Von("ui.widgets", "TDatenQSLMCtrlFabrik.AnimClose", q.AnimClose);
    l.Von("ui.widgets", "TDatenQSLMCtrlFabrik.AnimOpen", q.AnimOpen);
    l.Von("ui.menus", "TDatenQSLMCtrlFabrik.FortschrittWin", q.FortschrittWin);
    l.Von("tables.districts", "TDatenQSLMCtrlFabrik.KV7FktPreload", q.KV7FktPreload);
}

}  // namespace

TModulListe TablesDistrictsModule() {
    TModul m;
    m.Name = "tables.districts";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = DistrikteStart;
    m.Ende = DistrikteEnde;
    m.Lebt = [] { return oDatUSStateCounty || oDatQSLM || oDatIOTA || oDatDOKLDK; };
    m.Hooks = DistrikteHooks;
    return {std::move(m)};
}
