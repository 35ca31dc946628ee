/*
 * Builds the module entries through which the award tables and their two helper objects come to
 * life and go away again. Start, Ende and the liveness test share five global pointers and must
 * cover the same objects.
 */
#include "awards/tables/award_tables_modules.h"

#include "awards/tables/dip_diplom.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "awards/tables/dip_texte_fkt.h"
#include "awards/tables/diplom_fkt.h"
#include "awards/tables/dxcc_award_modul.h"
#include "awards/tables/statalle_dienst.h"
#include "foundation/lifetime.h"

namespace {

void Start() {
    NurUIThread("awards.tables Start");
    InitDatDipFilter();
    InitDatDipRegel();
    InitDatDipDiplom();
    oDipTexteFkt = new TDipTexteFkt();
    oDiplomFkt = new TDiplomFkt();
}

// Takes down in exactly the reverse order of Start, so the helper objects go before the tables.
void Ende() {
    NurUIThread("awards.tables Ende");
    delete oDiplomFkt;
    oDiplomFkt = nullptr;
    delete oDipTexteFkt;
    oDipTexteFkt = nullptr;
    DoneDatDipDiplom();
    DoneDatDipRegel();
    DoneDatDipFilter();
}

}  // namespace

TModulListe AwardsTablesModule() {
    TModul m;
    m.Name = "awards.tables";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = Start;
    m.Ende = Ende;
    // True while even one of the five is still set.
    m.Lebt = [] { return oDatDipFilter || oDatDipRegel || oDatDipDiplom || oDipTexteFkt || oDiplomFkt; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(StatalleFensterRolle());
        l.Rolle(DXCCAwardLaufRolle());
    };
    return {std::move(m), DXCCAwardTabellenModul()};
}
