// Closing, hiding and destroying the entry window: the express question, the four close stages,
// the order of the release, and where the window's place goes.
#include "test_logeingabe_teile_fixture.h"

#include "platform/vcl/buttons.h"

#include <algorithm>
#include <fstream>

namespace {

using kv::test::TTeileEinsatz;

bool Enthaelt(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST_F(LogEingabeTest, ARefusingExpressQuestionKeepsTheWindowAndSavesNothing) {
    // The substitute parts have to be in place before Oeffne, because the window takes its parts
    // from them when it is built.
    TTeileEinsatz teile{eLETeilXPress, eLETeilLog};
    Oeffne();
    teile.teile[eLETeilXPress]->erlaubt = false;
    Tippe(w->Felder.ecall, "DL2XPR");
    // A copy of the settings, not a reference, so it still shows the state before the attempt to
    // close.
    const TLogVorgabe vorher = logbuch->getLogVorgabe_();
    // Set to the opposite of the stored value, so that a save taking place in spite of the refusal
    // would be noticed.
    w->LogReduziertAnzeigen = !vorher.ReduziertAnzeigen;
    // In the VCL a modal result other than mrNone ends a modal form. The refused close must
    // therefore put it back, or the window would close all the same.
    w->SetModalResult(mrOk);
    w->Close();
    Warte(20);
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(w->aktiv);
    EXPECT_FALSE(w->closeverlangt);
    EXPECT_EQ(w->ModalResult(), mrNone);
    EXPECT_EQ(w->CloseOderHideLaeufe, 0);
    EXPECT_FALSE(Enthaelt(teile.log, "close Log"));
    EXPECT_EQ(logbuch->getLogVorgabe_().ReduziertAnzeigen, vorher.ReduziertAnzeigen);
    EXPECT_EQ(Zeilen(), alteAnzahl_);
    EXPECT_EQ(w->Felder.ecall->Text(), u"DL2XPR");

    // Allowed: one close per show, also when the module destroys the window afterwards.
    teile.teile[eLETeilXPress]->erlaubt = true;
    w->Close();
    Warte(20);
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(w->CloseOderHideLaeufe, 1);
    EXPECT_EQ(logbuch->getLogVorgabe_().ReduziertAnzeigen, w->LogReduziertAnzeigen ? 1 : 0);
    // PreFormDestroy runs the close itself for a window that is still shown. Here the close has
    // already run, so the counter must stay at 1.
    w->PreFormDestroy();
    EXPECT_EQ(w->CloseOderHideLaeufe, 1);
    EXPECT_EQ(Zeilen(), alteAnzahl_);
}

TEST_F(LogEingabeTest, EachCloseStageGoesOnAfterAFailingPane) {
    TTeileEinsatz teile{eLETeilLog, eLETeilRunde, eLETeilStat, eLETeilCat, eLETeilExtern};
    Oeffne();
    teile.teile[eLETeilLog]->wirftBeiClose = true;
    const std::string ordner = StringToUtf8(Setups().getDirs()->DirDaten);
    // An old file would make the later check pass by itself, so it is removed first; the file
    // found afterwards must come from this close.
    std::remove((ordner + "remarks.txt").c_str());
    w->AuswahlRemarks = {u"vy 73"};
    w->LogReduziertAnzeigen = true;
    // Called directly and not through Close, so the test begins with the stages themselves,
    // without the express question.
    w->DoFormCloseOderHide();
    // Stage 1 stops at the failing log pane; stages 2 to 4 still run.
    EXPECT_FALSE(Enthaelt(teile.log, "close Runde"));
    EXPECT_FALSE(Enthaelt(teile.log, "close Extern"));
    EXPECT_EQ(logbuch->getLogVorgabe_().ReduziertAnzeigen, 1);
    EXPECT_TRUE(Enthaelt(teile.log, "extern Extern"));
    EXPECT_TRUE(Enthaelt(teile.log, "zustand Stat"));
    EXPECT_TRUE(Enthaelt(teile.log, "zustand Runde"));
    EXPECT_TRUE(Enthaelt(teile.log, "geraete Cat"));
    EXPECT_TRUE(std::ifstream(ordner + "remarks.txt").good());
    // The failure in the first stage does not hold the window open: it still ends up inactive and
    // marked as closing.
    EXPECT_FALSE(w->aktiv);
    EXPECT_TRUE(w->closeverlangt);
    std::remove((ordner + "remarks.txt").c_str());
    w.reset();  // the parts write into the list of this test
}

TEST_F(LogEingabeTest, PreFormDestroyReleasesInItsOrder) {
    TTeileEinsatz teile{eLETeilXPress, eLETeilLog, eLETeilCluster, eLETeilCat,    eLETeilRunde, eLETeilSat,
                        eLETeilFAufteilung, eLETeilExtern, eLETeilStat, eLETeilLayout, eLETeilKarte};
    Oeffne();
    ASSERT_NE(w->aktdbQSOLEHaupt(), nullptr);
    // What the window still holds when each part is asked.
    std::vector<std::string> tabellen;
    for (auto* t : teile.teile)
        t->beobachter = [&](const std::string& e) {
            // With a start position of 0, rfind tests only for the prefix. Each matching event is
            // noted together with the tables the first tab still holds at that moment.
            if (e.rfind("pre ", 0) == 0 || e.rfind("frei ", 0) == 0)
                tabellen.push_back(e + (w->Tab(0).dbQSOLE ? " qso" : "") + (w->Tab(0).dbCallCB ? " call" : ""));
        };
    teile.log.clear();
    w->PreFormDestroy();
    // The three pre steps still find the QSO table but no longer the call table. By the time the
    // first part is freed both are gone, so no part may count on a table during its release.
    EXPECT_EQ(tabellen, (std::vector<std::string>{
                            "pre Sat qso", "pre Karte qso", "pre Log qso", "frei XPress", "frei Log", "frei Cluster",
                            "frei Cat", "frei Runde", "frei Sat", "frei FAufteilung", "frei Extern", "frei Stat",
                            "frei Layout", "frei Karte"}));
    for (int t = 0; t < eLETeilAnzahl; ++t) EXPECT_EQ(w->Teil(static_cast<enumLETeil>(t)), nullptr);
    EXPECT_EQ(w->CloseOderHideLaeufe, 1);  // it was shown: the close ran first
}

TEST_F(LogEingabeTest, TheDxAlarmWindowStoresItsPlaceInTheSettings) {
    for (bool hochkant : {false, true}) {
        SCOPED_TRACE(hochkant);
        Oeffne();
        w->IsTopAlarm = true;
        // The panels belong to this loop pass and the window only gets pointers to them. The
        // pointers are set back to null before the window is destroyed.
        TPanel log(nullptr), stat(nullptr);
        log.SetBounds(0, 0, 300, 120);
        stat.SetBounds(0, 0, 200, 80);
        w->panelTopAlarmLog = &log;
        w->panelTopAlarmStat = &stat;
        Setups().getWeitere()->topalarmhochkant = hochkant;
        w->SetBounds(40, 30, 900, 640);
        const Integer links = logbuch->leleft();
        w->Close();
        const ToSetupWeitere& s = *Setups().getWeitere();
        EXPECT_EQ(s.topalarmleft, w->Screen2WertX(w->Left(), eFontFaktorWidth));
        EXPECT_EQ(s.topalarmwidth, w->Screen2WertX(900, eFontFaktorWidth));
        EXPECT_EQ(s.topalarmheight, w->Screen2WertX(640, eFontFaktorHeight));
        // The direction decides which side of the panels is stored. Upright it is their heights,
        // 120 and 80, converted with the height factor; otherwise their widths, 300 and 200,
        // converted with the width factor.
        EXPECT_EQ(s.topalarmlinks, hochkant ? w->Screen2WertX(120, eFontFaktorHeight) : w->Screen2WertX(300, eFontFaktorWidth));
        EXPECT_EQ(s.topalarmrechts, hochkant ? w->Screen2WertX(80, eFontFaktorHeight) : w->Screen2WertX(200, eFontFaktorWidth));
        EXPECT_EQ(logbuch->leleft(), links);  // not into the logbook
        w->panelTopAlarmLog = w->panelTopAlarmStat = nullptr;
        w.reset();
    }
}

TEST_F(LogEingabeTest, TheCallingWindowTakesTheEntrysPlaceUnlessMaximisedOrFromTheLogCheck) {
    struct Fall {
        TWindowState zustand;
        enumShowLogWas was;
        bool uebernimmt;
    };
    for (const Fall& f : {Fall{wsNormal, eShowZuvuzev, true}, Fall{wsMaximized, eShowZuvuzev, false},
                          Fall{wsNormal, eShowLogCheckKomfortsuche, false}, Fall{wsNormal, eShowLogCheckSchnellsuche, false}}) {
        SCOPED_TRACE(int(f.was) * 10 + int(f.zustand));
        Oeffne();
        TForm von(nullptr);
        // A size clearly different from the entry's 1000 by 700, so the two can only agree if the
        // size was taken over.
        von.SetBounds(5, 5, 300, 200);
        w->VonForm = &von;
        w->eShowLogWas = f.was;
        w->SetBounds(60, 50, 1000, 700);
        if (f.zustand == wsMaximized) w->SetWindowState(wsMaximized);
        w->DoFormCloseOderHide();
        EXPECT_EQ(von.Width() == w->Width() && von.Height() == w->Height(), f.uebernimmt);
        // The calling form is a local of this pass, so the window must let go of it before either
        // is destroyed.
        w->VonForm = nullptr;
        w.reset();
    }
}

TEST_F(LogEingabeTest, TheSmallWindowChoiceFollowsTheButtonsThatAreDown) {
    struct Fall {
        bool karte, sat, cluster;
        Byte klein;
    };
    // When several buttons are down the highest number wins: cluster gives 3 with or without the
    // others, satellite gives 2 over the map, and the map alone gives 1. With none down the value
    // is 0.
    for (const Fall& f : {Fall{false, false, false, 0}, Fall{true, false, false, 1}, Fall{true, true, false, 2},
                          Fall{true, true, true, 3}, Fall{false, false, true, 3}}) {
        SCOPED_TRACE(int(f.klein));
        Oeffne();
        TSpeedButton karte(nullptr), sat(nullptr), cluster(nullptr);
        // Each button gets a group of its own, because in the VCL buttons of one group release
        // each other and a button in group 0 does not stay down. The rows with several buttons
        // down need them independent.
        Integer gruppe = 0;
        for (TSpeedButton* b : {&karte, &sat, &cluster}) {
            b->SetGroupIndex(++gruppe);
            b->SetAllowAllUp(true);
        }
        karte.SetDown(f.karte);
        sat.SetDown(f.sat);
        cluster.SetDown(f.cluster);
        w->btnLEKarteKlein = &karte;
        w->btnLESatKlein = &sat;
        w->btnLEClusterklein = &cluster;
        w->DoFormCloseOderHide();
        EXPECT_EQ(logbuch->LEbtnKlein(), f.klein);
        w->btnLEKarteKlein = w->btnLESatKlein = w->btnLEClusterklein = nullptr;
        w.reset();
    }
}

}  // namespace
