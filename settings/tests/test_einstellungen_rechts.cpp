// The right-hand device panels with the settings controller the settings module hands them: the
// CAT and GPS panels' tests on a real window of the running program, through the real controller.
#include "test_einstellungen_geraete_fixture.h"

#include "ui/rightpanel/cat_rechts.h"
#include "ui/rightpanel/gps_rechts.h"
#include "ui/rightpanel/keyer_rechts.h"
#include "ui/rightpanel/rotor_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

#include <memory>

namespace {

using namespace kvtest_einst;

// A window that drives one side panel, as the windows with side panels do.
class TSeitenFenster : public TqkForm {
public:
    using TqkForm::TqkForm;
    TControlRechtsCtrlCustom* panel = nullptr;
    void DoFormInitRechtsCtrl() override {
        if (panel) panel->EinstellungenRechts();
    }
    void DoFormSpeichereRechtsCtrl(bool b) override {
        if (panel) panel->SpeichereRechts(b);
    }
};

class RechtsPanel : public GeraeteTest {
protected:
    std::unique_ptr<TSeitenFenster> f;
    void TearDown() override {
        if (f) f->panel = nullptr;
        f.reset();
        GeraeteTest::TearDown();
    }
    void Fenster() {
        f = std::make_unique<TSeitenFenster>(nullptr);
        f->SetBounds(0, 0, 1000, 800);
        f->Show();
        f->SetRechtsCtrlAktiv();
    }
    TRechtsCtrlBasis& R() { return *dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()); }
    void Oeffne(TControlRechtsCtrlCustom& p) {
        f->panel = &p;
        R().BtnRechtsEinAusClick(nullptr);
        for (int i = 0; i < 200 && !(R().IsOpen() && !R().beimoeffnen); ++i) kv::test::WarteEinstellungen(10);
        ASSERT_TRUE(R().IsOpen());
    }
};

TEST_F(RechtsPanel, TheCatPanelTestsATransceiverThroughTheRealControllerAndGivesTheNumberBack) {
    for (Integer n : {1, 2}) {
        G().CAT.EinCAT[n].Hersteller = 2;
        G().CAT.EinCAT[n].Typname = u"TS-590";
    }
    G().CAT.CAT_Nr = 5;
    G().CAT.CAT_Intervall = 100;
    Fenster();
    auto p = std::make_unique<TCATControlRechtsCtrl>(f.get(), false);
    Oeffne(*p);
    EXPECT_EQ(p->RechtsRec.alleCAT.trackcat_i, 300);  // the controller's load rule
    p->TestmodusEin(1);
    p->TestVerbinden(1);
    EXPECT_TRUE(cat.offen);
    EXPECT_EQ(G().CAT.CAT_Nr, 1);  // the tested slot for the time of the test
    EXPECT_TRUE(Hat("cat open 1 m"));
    // Closing the panel ends the test and gives the number in use back.
    f->panel = nullptr;
    p.reset();
    EXPECT_FALSE(cat.offen);
    EXPECT_EQ(G().CAT.CAT_Nr, 5);
    EXPECT_TRUE(meldungen.empty());  // the panel's controller never loaded a dialog record
}

TEST_F(RechtsPanel, ClosingTheGpsPanelReopensTheReceiverAfterTheTestClosedIt) {
    G().GPS.RS232.Port = 2;
    gps.offen = true;
    Fenster();
    TGPSControlRechtsCtrl p(f.get(), false);
    Oeffne(p);
    EXPECT_EQ(p.startgpsnr, 1);
    p.TestmodusEin(nullptr);
    p.TestVerbinden(nullptr);
    EXPECT_TRUE(Hat("gps open"));
    prot.clear();
    R().Schliessen(true);
    ASSERT_GE(prot.size(), 2u);
    EXPECT_EQ(prot.front().rfind("gps close", 0), 0u);
    EXPECT_EQ(prot.back(), "gps open");
    EXPECT_TRUE(gps.offen);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(RechtsPanel, TheRotorAndKeyerPanelsConnectAndDisconnectThroughTheRealController) {
    G().Rotor.EinRotor[2].RS232.Port = 3;
    G().Rotor.EinRotor[2].Typ = u"Yaesu GS232B";
    G().Rotor.Rotor_Nr = 1;
    G().Keyer.Keyer_Winkey_RS232.Port = 4;
    G().Keyer.Keyer_Typ = eKeyerWinKey;
    Fenster();
    {
        TRotorControlRechtsCtrl p(f.get(), false);
        Oeffne(p);
        p.TestmodusEin(2);
        p.TestVerbinden(2);
        EXPECT_TRUE(Hat("rotor open 2"));  // the tested rotor is the active one
        EXPECT_EQ(G().Rotor.Rotor_Nr, 2);
        p.TestTrennen(2);
        EXPECT_TRUE(Hat("rotor close"));
        EXPECT_FALSE(rotor.offen);
        f->panel = nullptr;
        R().Schliessen(true);
    }
    {
        TKeyerControlRechtsCtrl p(f.get(), false);
        Oeffne(p);
        p.TestmodusEin(3);
        p.TestVerbinden(3);
        EXPECT_TRUE(Hat("keyer open 2 0"));  // WinKeyer, scheme 0
        EXPECT_TRUE(keyer.offen);
        p.TestTrennen(3);
        EXPECT_FALSE(keyer.offen);
        f->panel = nullptr;
    }
    EXPECT_TRUE(meldungen.empty());
}

}  // namespace
