// The window split of the entry: which pane sits where, how the places close up, what is stored,
// the refusals, and the areas shown for it.
#include "foundation/dictionary.h"
#include "test_aufteilung_fixture.h"

#include "platform/sys/shell.h"
#include "ui/widgets/qk_webbrowser_extern.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST_F(AufteilungTest, TheStoredSplitIsBuiltAndShownWithLogStatisticsAndTwoRightPanes) {
    Oeffne(efStat, efKarte, efNone, efWeitere, efQuickCheck);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efWeitere, efStat, efKarte, efQuickCheck, efNone}));
    EXPECT_TRUE(a->In_aktiveModule(efStat));
    EXPECT_FALSE(a->In_aktiveModule(efLog));  // the log list counts only at the first bottom place
    EXPECT_EQ(a->Get_aktiveModule(eflinks), efLog);
    EXPECT_EQ(a->AnzTeilfenster(), 4);
    EXPECT_TRUE(a->panelobenrechts->Visible());
    EXPECT_TRUE(a->panelobenrechts2->Visible());
    EXPECT_TRUE(a->paneluntenrechts->Visible());
    EXPECT_TRUE(a->paneluntenrechts2->Visible());
    EXPECT_FALSE(a->paneluntenrechts3->Visible());
    // The content panels sit in their places; the fields stay top left.
    EXPECT_EQ(a->Teilfenster(efStat)->Hauptpanel()->Parent(), a->paneluntenrechts1);
    EXPECT_EQ(a->Teilfenster(efQuickCheck)->Hauptpanel()->Parent(), a->panelobenrechts2);
    EXPECT_EQ(w->paneleditor->Parent(), a->panelobenlinks);
    EXPECT_GT(a->panelobenlinks->Width(), a->panelobenrechts->Width());
    Foto(w.get(), "aufteilung_log_statistik_zwei_rechts");
}

TEST_F(AufteilungTest, AKindAtTheFirstPlaceOfItsGroupIsNotTakenByALaterOne) {
    Oeffne(efStat, efNone, efNone, efKarte, efNone);
    a->Set_aktiveModule(efunten2, efStat, w.get());
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], StringToUtf8(Uebersetze(u"Fensteraufteilung")) + "|" + StringToUtf8(Uebersetze(u"Dieses Fenster ist bereits aktiv.")));
    a->Set_aktiveModule(efrechts2, efKarte, w.get());  // silently ignored
    a->Set_aktiveModule(efunten3, efStat, w.get());
    EXPECT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efKarte, efStat, efNone, efNone, efNone}));
    EXPECT_EQ(Gespeichert(), (std::vector<int>{efKarte, efStat, efNone, efNone, efNone}));
}

TEST_F(AufteilungTest, ALaterPlaceWithAnEarlierOneEmptyDocksAtTheEarliestEmptyOne) {
    Oeffne(efLog, efNone, efNone, efNone, efNone);
    a->Set_aktiveModule(efrechts2, efKarte, w.get());
    EXPECT_EQ(Plaetze(), (std::vector<int>{efKarte, efLog, efNone, efNone, efNone}));
    EXPECT_EQ(Gespeichert()[3], efNone);
    a->Set_aktiveModule(efunten3, efSat, w.get());  // both earlier bottom places empty: the first
    EXPECT_EQ(a->aktiveModule[efunten1], efSat);
    a->Set_aktiveModule(efunten3, efStat, w.get());
    EXPECT_EQ(a->aktiveModule[efunten2], efStat);
    EXPECT_EQ(a->aktiveModule[efunten3], efNone);
    EXPECT_EQ(Gespeichert(), (std::vector<int>{efKarte, efSat, efStat, efNone, efNone}));
}

TEST_F(AufteilungTest, DockingAKindFreesItElsewhereAndTheLaterPanesMoveUp) {
    Oeffne(efStat, efKarte, efSat, efNone, efNone);
    a->Set_aktiveModule(efrechts1, efKarte, w.get());
    EXPECT_EQ(Plaetze(), (std::vector<int>{efKarte, efStat, efSat, efNone, efNone}));
    // The map's content went from the bottom slot to the right one.
    EXPECT_EQ(a->Teilfenster(efKarte)->Hauptpanel()->Parent(), a->panelobenrechts1);
    EXPECT_EQ(a->Teilfenster(efSat)->Hauptpanel()->Parent(), a->paneluntenrechts2);
    EXPECT_EQ(Gespeichert(), Plaetze());
}

TEST_F(AufteilungTest, ClosingPanesClosesUpTheirGroupAndTheLastLeavesTheLogList) {
    Oeffne(efStat, efKarte, efSat, efWeitere, efQuickCheck);
    a->SchliesseTeilFenster(efStat);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efWeitere, efKarte, efSat, efQuickCheck, efNone}));
    a->SchliesseTeilFenster(efWeitere);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efQuickCheck, efKarte, efSat, efNone, efNone}));
    a->SchliesseTeilFenster(efKarte);
    a->SchliesseTeilFenster(efSat);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efQuickCheck, efLog, efNone, efNone, efNone}));
    EXPECT_FALSE(a->paneluntenrechts->Visible());  // the log list takes the whole width
    EXPECT_TRUE(a->paneluntenlinks->Visible());
    EXPECT_EQ(Gespeichert(), Plaetze());
    a->Wechsle(efKarte, efStat);  // a kind that sits nowhere: nothing
    EXPECT_EQ(Plaetze(), (std::vector<int>{efQuickCheck, efLog, efNone, efNone, efNone}));
    a->alleZusatzfensterSchliessen();
    EXPECT_EQ(Plaetze(), (std::vector<int>{efNone, efLog, efNone, efNone, efNone}));
    EXPECT_FALSE(a->panelobenrechts->Visible());
}

TEST_F(AufteilungTest, AStoredEmptyFirstBottomPlaceBecomesTheLogList) {
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    EXPECT_EQ(a->aktiveModule[efunten1], efLog);
    EXPECT_TRUE(a->panelUnten->Visible());
    EXPECT_EQ(logbuch->LEAnzeigeUnten1(eLELayoutStd), efLog);
}

TEST_F(AufteilungTest, EmptyingTheFirstBottomPlaceHidesTheBottomAreaAndShrinksTheWindow) {
    Oeffne(efStat, efNone, efNone, efNone, efNone);
    const Integer hoch = w->Height();
    a->Set_aktiveModule(efunten1, efNone, w.get());
    EXPECT_FALSE(a->panelUnten->Visible());
    EXPECT_LT(w->Height(), hoch);
    EXPECT_EQ(logbuch->LEAnzeigeUnten1(eLELayoutStd), efNone);
    // Again while the log list is hidden: nothing is stored.
    logbuch->setLEAnzeigeUnten1(efKarte, eLELayoutStd);
    a->Set_aktiveModule(efunten1, efNone, w.get());
    EXPECT_EQ(logbuch->LEAnzeigeUnten1(eLELayoutStd), efKarte);
    a->Set_aktiveModule(efunten1, efStat, w.get());  // the bottom area returns
    EXPECT_TRUE(a->panelUnten->Visible());
    EXPECT_EQ(w->Constraints().MaxHeight, 0);
}

TEST_F(AufteilungTest, TheLogCheckEntryOffersOnlyTheFirstRightPlaceAndStoresNothing) {
    Oeffne(efStat, efNone, efNone, efNone, efNone, false, eShowLogCheckKomfortsuche);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efWeitere, efNone, efNone, efNone, efNone}));
    a->Set_aktiveModule(efunten1, efKarte, w.get());
    a->Set_aktiveModule(efrechts2, efKarte, w.get());
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0], StringToUtf8(Uebersetze(u"gewünschte Aufteilung im LogCheck-Modul nicht verfügbar.")));
    a->Set_aktiveModule(efrechts1, efKarte, w.get());
    EXPECT_EQ(a->aktiveModule[efrechts1], efKarte);
    EXPECT_EQ(fehler.size(), 2u);
    EXPECT_EQ(logbuch->LEAnzeigerechts1(eLELayoutStd), efNone);
    EXPECT_EQ(logbuch->LEAnzeigeUnten1(eLELayoutStd), efStat);
}

TEST_F(AufteilungTest, SwitchingTheArrangementKeepsThePanesAndIsStored) {
    Oeffne(efStat, efKarte, efSat, efNone, efNone);
    a->Fensteraufteilung_istvertikal = true;
    a->Fensteraufteilung_isthorizontal = false;
    a->FensteraufteilungVertikal();
    EXPECT_TRUE(logbuch->splittervh_unten(eLELayoutStd));
    EXPECT_EQ(Plaetze(), (std::vector<int>{efNone, efStat, efKarte, efNone, efSat}));
    EXPECT_EQ(a->paneluntenrechts2_->Align(), alBottom);
    // Stacked: the second and third pane lie one below the other in one column.
    EXPECT_EQ(a->paneluntenrechts2->Width(), a->paneluntenrechts3->Width());
    EXPECT_GT(a->paneluntenrechts3->Top(), a->paneluntenrechts2->Top());
    Foto(w.get(), "aufteilung_uebereinander");
}

}  // namespace

namespace {

// A window running as a top alarm shows log, cluster and statistics in its compact layout, in the
// stored alarm geometry when there is one, and never writes the logbook's split.
TEST_F(AufteilungTest, ATopAlarmWindowShowsLogClusterAndStatisticsInItsCompactLayout) {
    const ToSetupWeitere weitere = *Setups().getWeitere();
    Setups().getWeitere()->topalarmwidth = 0;
    Oeffne(efStat, efNone, efNone, efKarte, efNone);
    w->IsTopAlarm = a->IsTopAlarm = true;  // as the cluster's alarm setting makes them
    a->FensteraufteilungBeimStart(true);
    // The log list with the cluster and the statistics as the first two bottom panes.
    EXPECT_EQ(Plaetze(), (std::vector<int>{efNone, efCluster, efStat, efNone, efNone}));
    EXPECT_EQ(Gespeichert(), (std::vector<int>{efKarte, efStat, efNone, efNone, efNone}));
    ASSERT_NE(a->panelTopAlarmAlle, nullptr);
    EXPECT_TRUE(a->panelTopAlarmAlle->Visible());
    EXPECT_EQ(a->paneluntenlinks->Parent(), w->panelTopAlarmLog);
    EXPECT_EQ(a->paneluntenrechts1->Parent(), a->panelTopAlarmCluster);
    EXPECT_EQ(a->paneluntenrechts2->Parent(), w->panelTopAlarmStat);
    EXPECT_FALSE(a->SplitterObenUnten->Visible());
    EXPECT_EQ(a->panelObenOuter->Align(), alNone);
    Warte(30);
    SaveFormScreenshot(w.get(), u"entry_top_alarm");

    // A stored upright geometry: log on top, statistics at the bottom, in design units.
    Setups().getWeitere()->topalarmwidth = 600;
    Setups().getWeitere()->topalarmhochkant = true;
    Setups().getWeitere()->topalarmlinks = 200;
    Setups().getWeitere()->topalarmrechts = 150;
    a->FensteraufteilungBeimStart(true);
    EXPECT_EQ(w->panelTopAlarmLog->Align(), alTop);
    EXPECT_EQ(w->panelTopAlarmLog->Height(), w->Wert2ScreenX(200, eFontFaktorHeight));
    EXPECT_EQ(w->panelTopAlarmStat->Align(), alBottom);
    EXPECT_EQ(w->panelTopAlarmStat->Height(), w->Wert2ScreenX(150, eFontFaktorHeight));
    *Setups().getWeitere() = weitere;
}

}  // namespace

namespace {

// The first web browser docked anew shows the start page of the settings folder ("webbrown.htm"
// in the night scheme), else "about:blank"; it opens the page only once the window is built.
TEST_F(AufteilungTest, AWebBrowserDockedAnewShowsItsStartPage) {
    kv::sys::SetShellOpenProgram("/bin/true");
    const String altEtc = Setups().getDirs()->DirEtc;
    const std::filesystem::path etc = std::filesystem::temp_directory_path() / ("kv-etc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(etc);
    Setups().getDirs()->DirEtc = Utf8ToString((etc / "").string());
    std::ofstream(etc / "webbrow.htm") << "<html></html>";
    std::ofstream(etc / "webbrown.htm") << "<html></html>";
    Oeffne(efLog, efNone, efNone, efNone, efNone);
    ASSERT_NE(w->qkWebbrowHaupt1, nullptr);
    struct Fall {
        enumFarbschema schema;
        bool nacht, tag, fertig;
        std::string seite;
        int geoeffnet;
    } faelle[] = {
        {eFarbschemaBuntKV7, true, true, false, "webbrow.htm", 0},
        {eFarbschemaNachtKV7, true, true, false, "webbrown.htm", 0},
        {eFarbschemaNachtKV7, false, true, true, "webbrow.htm", 1},
        {eFarbschemaBuntKV7, false, false, false, "about:blank", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite);
        Setups().getLayout()->FarbschemaIntern = f.schema;
        if (!f.nacht) std::filesystem::remove(etc / "webbrown.htm");
        if (!f.tag) std::filesystem::remove(etc / "webbrow.htm");
        w->forminitok = f.fertig;
        const Integer vorher = w->qkWebbrowHaupt1->Geoeffnet();
        a->Set_aktiveModule(efrechts1, efWebBrowserHaupt1, nullptr);
        const std::string adresse = StringToUtf8(w->qkWebbrowHaupt1->Adresse());
        EXPECT_EQ(adresse.substr(adresse.size() - std::min(adresse.size(), f.seite.size())), f.seite);
        EXPECT_EQ(w->qkWebbrowHaupt1->Geoeffnet() - vorher, f.geoeffnet);
        a->Set_aktiveModule(efrechts1, efNone, nullptr);
    }
    Setups().getDirs()->DirEtc = altEtc;
    std::filesystem::remove_all(etc);
    kv::sys::SetShellOpenProgram("");
}

}  // namespace

namespace {

// The quick check docked: its list takes its column widths in design units.
TEST_F(AufteilungTest, TheQuickCheckDockedTakesItsColumnWidths) {
    Oeffne(efLog, efNone, efNone, efNone, efNone);
    ASSERT_NE(w->browgridQuickcheck, nullptr);
    a->Set_aktiveModule(efrechts1, efQuickCheck, w.get());
    ASSERT_EQ(a->aktiveModule[efrechts1], efQuickCheck);
    const Integer breiten[9] = {55, 70, 40, 40, 40, 22, 22, 60, 1000};
    for (Integer i = 0; i < 9; ++i)
        EXPECT_EQ(w->browgridQuickcheck->ColWidths(i), w->Wert2ScreenX(breiten[i], eFontFaktorWidth)) << i;
}

}  // namespace
