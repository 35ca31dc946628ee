// The entry's cluster setup in the running program: with right-hand panels the entry functions'
// setup opens the side panel instead of the older cluster dialog.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

namespace {

class LEHandler : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_handler_", nullptr, [] { oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7; });
    }
};

TEST_F(LEHandler, TheClusterSetupOpensTheSidePanel) {
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    ASSERT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    haupt->SetRechtsCtrlAktiv();
    ASSERT_NE(le.RechtsCtrl(), nullptr);
    EXPECT_FALSE(le.RechtsCtrl()->IstSichtbar());
    TLogeingamFkt::SetupCluster(&le);
    Pumpe();
    EXPECT_TRUE(le.RechtsCtrl()->IstSichtbar());
}

}  // namespace
