// The entry window's messages, its zoom and button bar, and the font steps of its "A" buttons.
#include "test_logeingabe_teile_fixture.h"

#include "foundation/dictionary.h"
#include "mainwin/window/haupt_modul.h"
#include "mainwin/window/program_messages.h"
#include "ui/menus/kalkloc.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/widgets/rechts_ctrl.h"

namespace {

using kv::test::TTeileEinsatz;

TEST_F(LogEingabeTest, StateMessagesReachTheirPaneOnlyOnceTheWindowIsBuilt) {
    TTeileEinsatz teile{eLETeilCat, eLETeilExtern, eLETeilCluster};
    Oeffne();
    teile.log.clear();
    w->forminitok = false;
    w->Perform(WMCatStatus, 4, 0);
    EXPECT_TRUE(teile.log.empty());
    w->forminitok = true;
    for (UINT m : {WMCatStatus, WMGPSStatus, WMRotorStatus, WMKeyerStatus, WMWebStatus, WMChatStatus, WMClusterStatus,
                   WMClusterWin})
        w->Perform(m, 2, 0);
    EXPECT_EQ(teile.log, (std::vector<std::string>{"status 453/2 Cat", "status 454/2 Cat", "status 460/2 Cat",
                                                   "status 469/2 Cat", "status 459/2 Extern", "status 479/2 Extern",
                                                   "status 450/2 Cluster", "status 501/2 Cluster"}));
    // A pane that fails on a state leaves the window running.
    teile.teile[eLETeilCat]->wirftBeiStatus = true;
    EXPECT_NO_THROW(w->Perform(WMCatStatus, 3, 0));
    // The thread handshakes answer 0 without a request.
    for (UINT m : {WMLEChatThread, WMLECallbookThread}) EXPECT_EQ(w->Perform(m, 0, 0), 0);
    EXPECT_EQ(w->Perform(WMLEKarteThread, 0, 0), 1);  // no map pane: nothing to wait for
    w.reset();
}

TEST_F(LogEingabeTest, ThePanelMessagesActOnlyOnAnExistingPanel) {
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;  // a scheme with right-hand panels
    if (!Setups().KV7Fkt(eKV7FktRechts)) {
        Setups().getLayout()->FarbschemaIntern = alt;
        FAIL() << "no right-hand panels in this colour scheme";
    }
    Oeffne();
    ASSERT_EQ(w->RechtsCtrl(), nullptr);
    EXPECT_EQ(w->Perform(WMReopenRechtsLE, 0, 0), 0);
    EXPECT_EQ(w->Perform(WMReopenRechtsLEGruppe, 0, 0), 0);
    EXPECT_NO_THROW(w->Perform(WMLERechtsAktualisieren, 1, 0));
    w->SetRechtsCtrlAktiv();
    ASSERT_NE(w->RechtsCtrl(), nullptr);
    // A closed panel stays closed on a refresh request; the reopen request opens it with the
    // entry's settings.
    w->Perform(WMLERechtsAktualisieren, 2, 0);
    EXPECT_FALSE(w->RechtsCtrl()->IstSichtbar());
    EXPECT_EQ(w->Perform(WMReopenRechtsLE, 0, 0), 1);
    EXPECT_TRUE(w->RechtsCtrl()->IstSichtbar());
    ASSERT_NE(w->LEControlRechtsCtrl, nullptr);
    EXPECT_NE(w->LEControlRechtsCtrl->IDRec.ID_Gruppe_Eingabewerte, 0);
    Warte(300);
    SaveFormScreenshot(w.get(), u"qso_entry_right_panel");
    w.reset();
    Setups().getLayout()->FarbschemaIntern = alt;
}

TEST_F(LogEingabeTest, TheSidePanelSeesTheEntryWindowAndRenewsItByLevel) {
    TTeileEinsatz teile{eLETeilLayout, eLETeilCat, eLETeilStat};
    Oeffne();
    ILogEingabeRechts* r = LERechtsHooks().LEFenster ? LERechtsHooks().LEFenster(w.get()) : nullptr;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->aktlbmode(), w->aktlbmode);
    EXPECT_EQ(r->aktdbProjectLE(), logbuch);
    EXPECT_FALSE(r->HatFAufteilung());
    TForm fremd(nullptr);
    EXPECT_EQ(LERechtsHooks().LEFenster(static_cast<TqkForm*>(nullptr)), nullptr);
    struct Fall {
        Byte stufe;
        std::vector<std::string> log;
    };
    for (const Fall& f : {Fall{0, {}}, Fall{1, {}}, Fall{2, {"layout Layout"}}, Fall{3, {"layout Layout"}},
                          Fall{4, {"layout Layout", "layout Layout"}}, Fall{5, {}}}) {
        SCOPED_TRACE(int(f.stufe));
        teile.log.clear();
        r->AktualisiereEingabeVonRechts(f.stufe);
        std::vector<std::string> layout;
        for (const auto& e : teile.log)
            if (e == "layout Layout") layout.push_back(e);
        EXPECT_EQ(layout, f.log);
    }
    // Level 1 takes the fields into the record and shows it again: a typed name survives.
    Tippe(w->Felder.ename, "Karl");
    r->AktualisiereEingabeVonRechts(1);
    EXPECT_EQ(w->Felder.ename->Text(), u"Karl");
    EXPECT_EQ(w->LEGet(19), u"Karl");
    r->CATAnAus();
    EXPECT_EQ(teile.log.back(), "umschalten 1 Cat");
    w.reset();
}

TEST_F(LogEingabeTest, TheLocatorCalculatorPanelTogglesAndIsBuiltAnewAfterASettingsChange) {
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    if (!Setups().KV7Fkt(eKV7FktNurNeuLayout)) {
        Setups().getLayout()->FarbschemaIntern = alt;
        FAIL() << "no new layout in this colour scheme";
    }
    Oeffne();
    w->btnKalklocClick(nullptr);
    Warte(400);
    ASSERT_NE(w->KalklocCtrl, nullptr);
    EXPECT_TRUE(w->panelAnimLocBerechnung->Visible());
    SaveFormScreenshot(w.get(), u"qso_entry_locator_calculator");
    const Integer id = Setups().getSetupAllg()->setupid;
    EXPECT_EQ(w->KalklocCtrl->setupID, id);
    // Escape closes only the open panel (no question to end the entry); then the button opens
    // and closes it.
    kv::test::DrueckeTaste(w->Felder.ecall, VK_ESCAPE);
    Warte(400);
    EXPECT_FALSE(w->panelAnimLocBerechnung->Visible());
    EXPECT_TRUE(fragen.empty());
    EXPECT_FALSE(w->SchliesseOffeneAuswahl());
    Setups().IncSetupID();
    w->btnKalklocClick(nullptr);
    Warte(400);
    EXPECT_EQ(w->KalklocCtrl->setupID, id + 1);  // made for the new settings
    w->btnKalklocClick(nullptr);
    Warte(400);
    EXPECT_FALSE(w->panelAnimLocBerechnung->Visible());
    w.reset();
    Setups().getLayout()->FarbschemaIntern = alt;
}

TEST_F(LogEingabeTest, MinimisingHidesTheCallingWindowAndRestoringShowsItUnlessKeptAway) {
    for (bool wegbeiLE : {false, true}) {
        SCOPED_TRACE(wegbeiLE);
        Setups().getAnimation()->HauptfensterWegbeiLE = wegbeiLE;
        Oeffne();
        TForm von(nullptr);
        von.Show();
        w->VonForm = &von;
        w->SetWindowState(wsMinimized);
        EXPECT_FALSE(von.Visible());
        w->SetWindowState(wsNormal);
        EXPECT_EQ(von.Visible(), !wegbeiLE);
        w->VonForm = nullptr;
        w.reset();
    }
    Setups().getAnimation()->HauptfensterWegbeiLE = false;
}

TEST_F(LogEingabeTest, AZoomChangeOfAnInactiveEntryWaitsUntilItBecomesActive) {
    Oeffne();
    const Integer vorher = w->ZoomLaeufe;
    w->aktiv = false;
    w->AnpassungNachZoom(false);
    EXPECT_TRUE(w->Form_anpassungnachzoomvorgemerkt);
    EXPECT_EQ(w->ZoomLaeufe, vorher);
    w->aktiv = true;
    w->FormActivate(w.get());
    EXPECT_FALSE(w->Form_anpassungnachzoomvorgemerkt);
    EXPECT_EQ(w->ZoomLaeufe, vorher + 1);
    w->FormActivate(w.get());  // done once
    EXPECT_EQ(w->ZoomLaeufe, vorher + 1);
    // Forced, it runs also while inactive.
    w->aktiv = false;
    w->AnpassungNachZoom(true);
    EXPECT_EQ(w->ZoomLaeufe, vorher + 2);
    w->aktiv = true;
}

TEST_F(LogEingabeTest, ANarrowButtonBarNarrowsItsButtonsBeforeItDropsHelpAndSatellite) {
    struct Fall {
        Byte schalterklein;
        std::vector<Integer> raender;
    };
    for (const Fall& f : {Fall{1, {16, 12, 8}}, Fall{0, {24, 18, 12}}}) {
        SCOPED_TRACE(int(f.schalterklein));
        Vorgabe().schalterklein = f.schalterklein;
        Oeffne();
        // The bar from wide to narrow: the margins step down in order, and only at the last one the
        // save button shrinks and help, satellite and the call caption go.
        struct Zustand {
            Integer rand;
            bool klein, hilfe, sat, call;
        };
        std::vector<Zustand> folge;
        for (Integer breite = 1600; breite >= 500; breite -= 10) {
            w->SetClientSize(breite, w->ClientHeight());
            Application->ProcessMessages();
            w->panelButtonsResize();
            folge.push_back({w->ButtonsRand, w->btnSpeichern->Width() < w->Wert2ScreenX(92, false, eFontFaktorUndef),
                             w->btnLEHilfe->Visible(), w->btnLESat->Visible(), w->panelLCall->Visible()});
            if (breite == 1600) SaveFormScreenshot(w.get(), u"qso_entry_buttons_wide");
        }
        SaveFormScreenshot(w.get(), u"qso_entry_buttons_narrow");
        std::vector<Integer> raender;
        for (const Zustand& z : folge)
            if (raender.empty() || raender.back() != z.rand) raender.push_back(z.rand);
        EXPECT_EQ(raender, f.raender);
        EXPECT_TRUE(folge.front().call && folge.front().hilfe && !folge.front().klein);
        EXPECT_TRUE(folge.back().klein);
        bool schonKlein = false;
        for (const Zustand& z : folge) {
            EXPECT_TRUE(!schonKlein || z.klein);  // once shrunk, narrower stays shrunk
            schonKlein = schonKlein || z.klein;
            if (z.klein) {
                EXPECT_EQ(z.rand, f.raender.back());
                EXPECT_FALSE(z.hilfe || z.sat || z.call);
            } else {
                EXPECT_TRUE(z.hilfe && z.sat);
            }
        }
        w.reset();
    }
}

TEST_F(LogEingabeTest, TheAButtonsStepTheEntryScaleByATenth) {
    TTeileEinsatz teile{eLETeilLayout};
    struct Fall {
        Integer vorher;
        bool felder, groesser;
        Integer nachher;
    };
    for (const Fall& f : {Fall{0, false, true, 110}, Fall{100, true, false, 91}, Fall{110, true, true, 121},
                          Fall{91, true, false, 83}, Fall{0, true, false, 91}}) {
        SCOPED_TRACE(f.vorher);
        logbuch->setLEScaleFelder(f.felder);
        logbuch->setLEScaleListe(false);
        logbuch->setLEScaleAndere(false);
        logbuch->setLEScaleI(f.vorher);
        Oeffne();
        teile.log.clear();
        (f.groesser ? w->btnSchriftgross : w->btnSchriftklein)->Click();
        EXPECT_EQ(logbuch->LEScaleI(), f.nachher);
        EXPECT_TRUE(logbuch->LEScaleFelder());
        EXPECT_EQ(teile.log, std::vector<std::string>{"layout Layout"});  // the layout is redone
        EXPECT_TRUE(w->panelSchriftgroesse->Visible());
        w.reset();
    }
    logbuch->setLEScaleI(0);
}

TEST_F(LogEingabeTest, WithoutTheLayoutObjectTheAButtonsDoNothing) {
    logbuch->setLEScaleI(100);
    Oeffne();
    w->btnSchriftgross->Click();
    EXPECT_EQ(logbuch->LEScaleI(), 100);
    logbuch->setLEScaleI(0);
}

}  // namespace
