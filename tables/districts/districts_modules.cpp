/*
 * Describes the district tables as one module: what it needs, how it starts and ends, how to tell
 * whether it is alive, and which hooks other modules fill. The four table objects are created in
 * one order and released in the reverse order.
 */
#include "tables/districts/districts_modules.h"

#include "core/settings/setups.h"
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
}

void DistrikteEnde() {
    // From here on DistriktAltOrdner falls back to the data folder, and no function of another
    // module stays referenced.
    DistriktHooks() = {};
    DoneDatDOKLDK();
    DoneDatIOTA();
    DoneDatQSLM();
    DoneDatUSStateCounty();
}

void DistrikteHooks(THookListe& l) {
    // The size check stops the build when a hook member is added without adapting the count here,
    // a reminder to list the new member too.
    static_assert(sizeof(TDistriktHooks) == 1 * kHookGroesse, "every member listed");
    l.Spaeter("kv_maintenance", "TDistriktHooks.AltDatenOrdner", DistriktHooks().AltDatenOrdner);

    static_assert(sizeof(TDatenQSLMCtrlFabrik) == 6 * kHookGroesse, "every member listed");
    const TDatenQSLMCtrlFabrik& q = DatenQSLMCtrlFabrik();
    l.Von("ui.reftables", "TDatenQSLMCtrlFabrik.InitDirekt", q.InitDirekt);
    l.Von("ui.reftables", "TDatenQSLMCtrlFabrik.Preload", q.Preload);
    l.Von("ui.reftables", "TDatenQSLMCtrlFabrik.ListeCtrl", q.ListeCtrl);
    l.Von("ui.widgets", "TDatenQSLMCtrlFabrik.AnimClose", q.AnimClose);
    l.Von("ui.widgets", "TDatenQSLMCtrlFabrik.AnimOpen", q.AnimOpen);
    l.Von("ui.menus", "TDatenQSLMCtrlFabrik.FortschrittWin", q.FortschrittWin);
}

}  // namespace

TModulListe TablesDistrictsModule() {
    TModul m;
    m.Name = "tables.districts";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = DistrikteStart;
    m.Ende = DistrikteEnde;
    // One remaining table object is enough for the module to count as alive.
    m.Lebt = [] { return oDatUSStateCounty || oDatQSLM || oDatIOTA || oDatDOKLDK; };
    m.Hooks = DistrikteHooks;
    return {std::move(m)};
}
