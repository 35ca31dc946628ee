// The DX cluster pane in the entry: the surveillance tick and the link's reports (lights, texts,
// menus, the per-source monitor), the fitting of its button bar, the band-plan bar and its legend,
// and the double click that takes a spot into the entry.
#include "test_cluster_fixture.h"

#include "foundation/dictionary.h"

#include "entry/panes/komm_status.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"

namespace {

// Both overloads turn a caption into UTF-8, so that a check can compare it with a plain literal or
// with a translated text that went through the same conversion.
std::string T(const TLabel* l) { return StringToUtf8(l->Caption()); }
std::string T(const TButton* b) { return StringToUtf8(b->Caption()); }

TEST_F(ClusterTest, WithoutTheClusterModulesThePaneShowsDisconnectedAndNoSpots) {
    // The services are dropped before the pane opens, so the pane is built without them. The
    // controller then still exists, but it has no grid controller and the list has no browser.
    dienste.reset();
    OeffneMitCluster();
    ASSERT_NE(f->Ctrl, nullptr);
    EXPECT_FALSE(f->Ctrl->HatGridCtrl());
    f->TimerUeberwachung();
    EXPECT_EQ(T(f->labeltrennen2), StringToUtf8(Uebersetze(u"getrennt")));
    EXPECT_EQ(T(f->btnTrennen_), StringToUtf8(Uebersetze(u"Verbinden")));
    EXPECT_EQ(f->Licht(), 0);
    EXPECT_EQ(f->BrowCluster->PBrowser, nullptr);
    EXPECT_TRUE(f->menLEClusterVerbinden->Visible());
    EXPECT_FALSE(f->menLEClusterTrennen->Visible());
    // Commands without the cluster modules do nothing.
    f->btnTrennen_->Click();
    // Each call in this group must return without needing the list or the map, since neither was
    // created. The map panel staying hidden shows that the switch was not half carried out.
    f->UebernahmeDoppelklick();
    f->BandplanAlle(true);
    f->UmschaltungKarte(true);
    EXPECT_FALSE(f->panelClusterKarte->Visible());
}

// Without the cluster module the commands of its settings and of its separate window say that the
// module is not there: the pane's setup button and menu items, and the setup buttons of the
// communication status window.
TEST_F(ClusterTest, WithoutTheClusterModuleItsSettingsAndZoomSayTheModuleIsMissing) {
    dienste.reset();
    // The colour scheme lives in the shared settings, not in the pane, so the old value is kept
    // here and written back at the end of the test.
    const enumFarbschema schema = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;  // the pane's own setup, no side panel
    OeffneMitCluster();
    TControlCenterCtrl ctrl;
    ctrl.Init(w.get());
    // The window is declared after the controller it points to, so it is destroyed first and never
    // holds a pointer to a dead controller.
    Tcontrolcenterform status(nullptr, &ctrl);
    struct Fall {
        const char* was;
        std::function<void()> klick;
        const char* funktion;
    };
    // The lambdas capture the pane and the status window by reference and run only within this
    // test. The first text names the case in a failure message, the last is the function name the
    // hint must contain.
    const Fall faelle[] = {
        {"setup button", [&] { f->btnClusterSetup_->Click(); }, "DX cluster settings"},
        {"setup item", [&] { f->menLEClusterSetup->Click(); }, "DX cluster settings"},
        {"search terms", [&] { f->menLEClusterSuchbegriffe->Click(); }, "DX cluster settings"},
        {"zoom button", [&] { f->btnClusterZoom_->Click(); }, "Cluster zoom"},
        {"zoom item", [&] { f->menLEClusterZoom->Click(); }, "Cluster zoom"},
        {"status TNC", [&] { status.btnsetupport[0]->Click(); }, "DX cluster settings"},
        {"status telnet", [&] { status.btnsetupclustertelnet->Click(); }, "DX cluster settings"},
    };
    for (const Fall& fall : faelle) {
        // The hints are emptied for every case, so a size of 1 proves that this click gave exactly
        // one message and not that an earlier one was left over.
        hinweise.clear();
        fall.klick();
        ASSERT_EQ(hinweise.size(), 1u) << fall.was;
        // The name is searched together with its typographic quotes, so “Cluster zoom” must appear
        // as the quoted function and not just somewhere in the sentence.
        EXPECT_NE(hinweise[0].find(std::string("\u201C") + fall.funktion + "\u201D"), std::string::npos)
            << fall.was << ": " << hinweise[0];
    }
    Setups().getLayout()->FarbschemaIntern = schema;
}

TEST_F(ClusterTest, LightsFollowTheLinkAndItsReports) {
    OeffneMitCluster();
    link.offen = {eDCD_Telnet1};
    c->Trennen(eDCD_Telnet2);  // asks for a repaint of the light
    // The open source is set again after the disconnect call, so the tick sees Telnet 1 open
    // whatever that call did to the set.
    link.offen = {eDCD_Telnet1};
    f->TimerUeberwachung();
    // The overall light has three values in these tests: 0 while nothing is open, 1 while
    // connected, and 2 from a reported line until the next tick.
    EXPECT_EQ(f->Licht(), 1);
    EXPECT_EQ(T(f->labeltrennen2), StringToUtf8(Uebersetze(u"verbunden")));
    EXPECT_EQ(T(f->btnTrennen_), StringToUtf8(Uebersetze(u"Trennen")));
    EXPECT_TRUE(f->menLEClusterTrennen->Visible());
    // The source buttons are indexed in a fixed order: 0 is the TNC, 1 and 2 are the two telnet
    // links and 3 is the cloud.
    TqkBitBtn* telnet1 = f->btnQuelle[1];
    EXPECT_EQ(telnet1->qkKindKv5(), bkLeuchtpunktGruen);
    EXPECT_EQ(f->btnQuelle[0]->qkKindKv5(), bkLeuchtpunktgrau);
    // The first line lights bright, the next tick steady green.
    c->StatusBrow(21);
    // Reports from 20 upwards carry the source in the last digit: 21 - 20 = 1 lights the button of
    // Telnet 1, 20 means button 0 and 22 button 2.
    EXPECT_EQ(telnet1->qkKindKv5(), bkLeuchtpunktHellgruen);
    c->StatusBrow(20);  // the TNC is closed: nothing
    EXPECT_EQ(f->btnQuelle[0]->qkKindKv5(), bkLeuchtpunktgrau);
    // Report 2 names no source. It raises the overall light to 2, and the tick below brings both
    // that light and the source button back to their steady state.
    c->StatusBrow(2);
    EXPECT_EQ(f->Licht(), 2);
    f->TimerUeberwachung();
    EXPECT_EQ(telnet1->qkKindKv5(), bkLeuchtpunktGruen);
    EXPECT_EQ(f->Licht(), 1);
    // The monitor follows the open source.
    EXPECT_EQ(f->Ctrl->aktgeraet, eDCD_Telnet1);
    EXPECT_TRUE(f->menClusterMonitorQuelle[1]->Checked());
    // A source that is not open cannot be chosen for the monitor, so its menu item is disabled
    // while the one of the open source is checked.
    EXPECT_FALSE(f->menClusterMonitorQuelle[0]->Enabled());
    EXPECT_NE(T(f->btnClustermonitorAnzeige).find("Internet 1"), std::string::npos);
    // Closed: grey at the next tick.
    c->Trennen(eDCD_Alle);
    f->TimerUeberwachung();
    EXPECT_EQ(f->Licht(), 0);
    EXPECT_EQ(telnet1->qkKindKv5(), bkLeuchtpunktgrau);
    EXPECT_EQ(T(f->labeltrennen2), StringToUtf8(Uebersetze(u"getrennt")));
    // Cloud use not permitted: red even while the cloud is closed.
    Setups().getExtern()->NutzeCloudOnlineLog = false;
    f->TimerUeberwachung();
    EXPECT_EQ(f->btnQuelle[3]->qkKindKv5(), bkLeuchtpunktRot);
}

TEST_F(ClusterTest, TheEntryDrivesThePaneThroughItsTimerAndItsMessages) {
    OeffneMitCluster();
    // From here the tick and the reports arrive through the entry's own timer and window message
    // instead of direct calls to the pane, so the entry is marked active and initialised first.
    w->aktiv = true;
    w->forminitok = true;
    link.offen = {eDCD_Telnet2};
    c->TimerClusterUeberwachung->SetEnabled(true);
    Warte(450);
    EXPECT_EQ(T(f->labeltrennen2), StringToUtf8(Uebersetze(u"verbunden")));
    EXPECT_EQ(f->btnQuelle[2]->qkKindKv5(), bkLeuchtpunktGruen);
    // The timer is stopped before the message is sent. Another tick would turn the bright green
    // back to steady green before the check could see it.
    c->TimerClusterUeberwachung->SetEnabled(false);
    // The message carries the report number in its first parameter, so 22 takes the same path as a
    // direct report for source 2.
    w->Perform(WMClusterStatus, 22, 0);
    EXPECT_EQ(f->btnQuelle[2]->qkKindKv5(), bkLeuchtpunktHellgruen);
    // While the entry is asked to close the tick rests.
    w->closeverlangt = true;
    c->TimerClusterUeberwachungTimer();
    // Still bright means that the tick did nothing, because a tick that runs sets the steady
    // green, as the second call below shows.
    EXPECT_EQ(f->btnQuelle[2]->qkKindKv5(), bkLeuchtpunktHellgruen);
    w->closeverlangt = false;
    c->TimerClusterUeberwachungTimer();
    EXPECT_EQ(f->btnQuelle[2]->qkKindKv5(), bkLeuchtpunktGruen);
}

TEST_F(ClusterTest, TheFirstConnectedTickResetsTheSmallSpotList) {
    OeffneMitCluster();
    Setups().getCluster()->Anzeige.LEKleinDX = true;
    // The loop variable is a reference to the pointer, so each new label is stored in the array
    // itself. The entry owns the labels, and the old caption makes an untouched one recognisable.
    for (TLabel*& l : c->Klein.lcluster) {
        l = new TLabel(w.get());
        l->SetCaption(u"alt");
    }
    // One tick with the link closed comes first, so that the next one sees the change from
    // disconnected to connected. The list is reset on that change, not on every connected tick.
    f->TimerUeberwachung();
    link.offen = {eDCD_TNC};
    f->TimerUeberwachung();
    // The reset writes the two waiting texts into the first labels and empties the rest, checked
    // here on the last index used, 14.
    EXPECT_EQ(T(c->Klein.lcluster[0]), StringToUtf8(Uebersetze(u"Cluster auf Empfang...")));
    EXPECT_EQ(T(c->Klein.lcluster[1]), "warte auf DX-Spots...");
    EXPECT_EQ(T(c->Klein.lcluster[14]), "");
    // A line before the first tick sets "verbunden" itself; the list then stays.
    link.offen.clear();
    // This tick puts the pane back to disconnected. Without it the link would count as connected
    // already and the second half would prove nothing.
    f->TimerUeberwachung();
    c->Klein.lcluster[0]->SetCaption(u"K1ABC");
    link.offen = {eDCD_TNC};
    c->StatusBrow(2);
    f->TimerUeberwachung();
    EXPECT_EQ(T(c->Klein.lcluster[0]), "K1ABC");
}

TEST_F(ClusterTest, AllClosedLeavesThePerSourceMonitor) {
    Spots({{"K1ABC", "14.025", "DX de W1AW:  14025.0  K1ABC  1200Z", "", 'C'}});
    // The sort key must be set before the pane opens, as the pane takes it over while opening. The
    // check below confirms that the list really starts with 9.
    key = 9;
    OeffneMitCluster();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(c->GetKeyNrBrow(), 9);
    link.offen = {eDCD_Telnet1};
    f->TimerUeberwachung();
    // Connecting must not touch the sorting. Only the later step from one open source to none
    // changes it, once, from 9 to 0.
    EXPECT_TRUE(liste->sortierungen.empty());
    link.offen.clear();
    f->TimerUeberwachung();
    ASSERT_EQ(liste->sortierungen.size(), 1u);
    EXPECT_EQ(liste->sortierungen[0], 0);
    EXPECT_EQ(liste->spalten, 1);
}

TEST_F(ClusterTest, ASourceReportSwitchesTheMonitorOfAllSourcesToTheCurrentOne) {
    Spots({{"K1ABC", "14.025", "DX de W1AW:  14025.0  K1ABC  1200Z", "", 'C'}});
    OeffneMitCluster();
    ASSERT_NE(liste, nullptr);
    w->aktiv = true;
    w->forminitok = true;
    c->WinFkt(2, 1);  // not a line report
    EXPECT_EQ(liste->aktgeraet, eDCD_Alle);
    c->WinFkt(1, 2);
    // The first argument 1 marks a line report and the second is the source, so (1, 2) moves the
    // monitor from all sources to Telnet 2 and sorts the list by 7.
    EXPECT_EQ(liste->aktgeraet, eDCD_Telnet2);
    ASSERT_EQ(liste->sortierungen, std::vector<Integer>{7});
    c->WinFkt(1, 1);  // the current source stays
    // The switch happens only while the monitor shows all sources. Once it stands on Telnet 2, a
    // report from Telnet 1 does not take it away.
    EXPECT_EQ(liste->aktgeraet, eDCD_Telnet2);
}

TEST_F(ClusterTest, PackedReportsUpdateTheListOnce) {
    OeffneMitCluster();
    ASSERT_NE(liste, nullptr);
    w->aktiv = true;
    Setups().getCluster()->Anzeige.Paket = true;
    c->StatusBrow(5);
    Warte(300);
    c->StatusBrow(5);
    Warte(2200);
    // Two reports 300 ms apart end in one update, because with packing on a report only leaves
    // work for the timer instead of updating the list itself.
    EXPECT_EQ(liste->updates, 1);
    // Without packing each report updates at once, and the timer once more.
    Setups().getCluster()->Anzeige.Paket = false;
    c->StatusBrow(5);
    EXPECT_EQ(liste->updates, 2);
    // While the entry is asked to close the timer keeps waiting.
    w->closeverlangt = true;
    Warte(1700);
    // The count stays at 2 although the wait is long enough for the timer. The pending update is
    // not lost: it comes as number 3 once the close request is withdrawn.
    EXPECT_EQ(liste->updates, 2);
    w->closeverlangt = false;
    Warte(1700);
    EXPECT_EQ(liste->updates, 3);
}

TEST_F(ClusterTest, ANarrowPaneMovesTheMiddleButtonsIntoFunktionen) {
    OeffneMitCluster();
    ASSERT_NE(liste, nullptr);
    liste->fenster = u'D';  // Statistik and Löschen belong to the DX window
    f->StartPanelAnimation(true, true);
    Warte(50);
    f->TimerUeberwachung();
    ASSERT_TRUE(f->btnClusterStatistik_->Visible());
    ASSERT_TRUE(f->btnClusterzoom2_->Visible());
    // Whether the Funktionen button is needed at the starting width is not assumed. The state is
    // noted and must be the same again after the pane went narrow and back to 800.
    const bool funktionenBreit = f->btnClusterFunktionen->Visible();
    Foto(w.get(), "cluster_pane_breit");
    // The user drags the pane narrow.
    a->paneluntenrechts->SetWidth(380);
    Warte(50);
    f->TimerUeberwachung();
    EXPECT_TRUE(f->btnClusterFunktionen->Visible());
    // It is enough that one of the three buttons has given way. The check does not fix which or
    // how many still fit at a width of 380.
    EXPECT_FALSE(f->btnClusterStatistik_->Visible() && f->btnClusterzoom2_->Visible() &&
                 f->btnclusterloeschen_->Visible());
    Foto(w.get(), "cluster_pane_schmal");
    a->paneluntenrechts->SetWidth(800);
    Warte(50);
    f->TimerUeberwachung();
    EXPECT_TRUE(f->btnClusterStatistik_->Visible());
    EXPECT_TRUE(f->btnClusterzoom2_->Visible());
    EXPECT_EQ(f->btnClusterFunktionen->Visible(), funktionenBreit);
}

TEST_F(ClusterTest, TheBandLegendClassifiesTheSpotsOfTheLast30Minutes) {
    OeffneMitCluster();
    // Index 5 of the switches is the 20 m band. Its hint holds band and number of spots divided by
    // a semicolon, and the legend is worked out from that text.
    TqkPaintPanel* band = f->bandplanschalter[5];  // 20 m
    struct {
        const char16_t* hint;
        int klasse;  // -1: none
        const char16_t* stufe;
        const char* anzahl;
    } faelle[] = {
        {u"20;7", 0, u"wenig", "7"}, {u"20;8", 1, u"mittel", "8"}, {u"20;13", 1, u"mittel", "13"},
        {u"20;14", 2, u"hoch", "14"}, {u"20;0", -1, u"", ""},
    };
    // The cases sit on the borders of the classes: 7 is still low, 8 to 13 is medium, 14 is high,
    // and 0 belongs to no class.
    for (const auto& fa : faelle) {
        band->SetHint(fa.hint);
        f->ZeigeLegendeBandplan(band);
        EXPECT_TRUE(f->TimerLegendeBandPlan->Enabled());
        EXPECT_EQ(T(f->lLegendeBand), "20");
        for (int i = 0; i < 3; ++i) {
            // The solid outline marks the class that applies. With -1 no index matches, so all
            // three shapes must be without it.
            EXPECT_EQ(f->shLegende[i]->Pen().Style() == psSolid, i == fa.klasse) << StringToUtf8(fa.hint) << " " << i;
            if (i == fa.klasse) {
                EXPECT_EQ(T(f->lLegende[i]), StringToUtf8(Uebersetze(fa.stufe)) + " (" + fa.anzahl + ")");
            }
        }
        if (fa.klasse < 0) {
            EXPECT_EQ(T(f->lLegendeAktivitaet), StringToUtf8(Uebersetze(u"Keine Aktivität auf dem Band in den letzten 30 min.")));
            // With no spots the area of the three classes is folded to a height of 1 and only the
            // sentence above it remains.
            EXPECT_EQ(f->pLegendeAktivitaet->Height(), 1);
        } else {
            EXPECT_EQ(T(f->lLegendeAktivitaet), StringToUtf8(Uebersetze(u"Aktivität auf dem Band in den letzten 30 min:")));
        }
    }
    // Shown 1000 ms after the mouse entered; leaving before shows nothing.
    band->OnMouseLeave(band);
    // The last case left the timer running. Leaving the band must stop it, otherwise the legend
    // would pop up after the mouse has gone.
    EXPECT_FALSE(f->TimerLegendeBandPlan->Enabled());
    EXPECT_FALSE(f->pHintBandPlan->Visible());
    band->SetHint(u"20;9");
    f->ZeigeLegendeBandplan(band);
    Warte(1300);
    EXPECT_TRUE(f->pHintBandPlan->Visible());
}

TEST_F(ClusterTest, TheBandPlanBarOnRequestAndAlways) {
    Spots({{"K1ABC", "14.025", "DX de W1AW:  14025.0  K1ABC  1200Z", "", 'C'}});
    OeffneMitCluster();
    ASSERT_NE(liste, nullptr);
    f->cClusterBand_->SetChecked(true);
    // The box is set first and its handler then called with the box as sender, which leaves the
    // same state as a click by the user.
    f->cClusterBand_Click(f->cClusterBand_);
    EXPECT_TRUE(f->ClusterBandPlanVisible);
    EXPECT_TRUE(f->ScrollBoxClusterBandplanLE->Visible());
    // A switch goes to the engine and the list takes the filter.
    f->BandplanSchalterClick(f->bandplanschalter[5]);
    // The switch with index 5 reaches the engine as 6, so the engine's numbering starts one higher
    // than the array.
    EXPECT_EQ(liste->schalter, std::vector<Integer>{6});
    EXPECT_EQ(liste->filter, 1);
    f->TimerUeberwachung();
    Foto(w.get(), "cluster_pane_bandplan");
    // With the map on the bar stays hidden, the state is kept.
    f->cClusterBand_->SetChecked(false);
    f->cClusterBand_Click(f->cClusterBand_);
    f->UmschaltungKarte(true);
    f->cClusterBand_->SetChecked(true);
    f->cClusterBand_Click(f->cClusterBand_);
    EXPECT_TRUE(f->ClusterBandPlanVisible);
    EXPECT_FALSE(f->ScrollBoxClusterBandplanLE->Visible());
    f->UmschaltungKarte(false);
    EXPECT_FALSE(f->ScrollBoxClusterBandplanLE->Visible());
    // Always on: a click changes nothing, the boxes stay checked and locked.
    Setups().getCluster()->Sonst.bandplanImmer = true;
    // The visible state is noted before the click, as the test only asks that the click leaves it
    // alone, whichever value it has.
    const bool vorher = f->ClusterBandPlanVisible;
    f->cClusterBand_->SetChecked(false);
    f->cClusterBand_Click(f->cClusterBand_);
    EXPECT_EQ(f->ClusterBandPlanVisible, vorher);
    f->TimerUeberwachung();
    EXPECT_TRUE(f->cClusterBand_->Checked());
    EXPECT_FALSE(f->cClusterBand_->Enabled());
    EXPECT_TRUE(f->cClusterBand2->Checked());
}

// Fixture for taking a spot into the entry: it gives the logbook known presets for mode, time and
// reports, supplies a simple mode detection, and puts the old presets back at the end.
class ClusterDoppelklickTest : public ClusterTest {
protected:
    void SetUp() override {
        ClusterTest::SetUp();
        // A full copy is kept before anything changes. The name below is a reference to the live
        // record, so the assignments through it act on the logbook at once.
        lv_ = logbuch->neuRecProject().LogVorgabe;
        TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
        lv.mode59 = 1;
        lv.UTCtOffset = 0;
        lv.UTCfAuto = 1;
        lv.UTCfAutoSpeichern = 1;
        lv.L_.amRSTs = std::string_view("599");
        lv.L_.amRSTr = std::string_view("599");
        // The change is passed on only after the last preset is written. TearDown does the same
        // after putting the copy back.
        logbuch->Change(eDBChangeStd, u"test");
        Setups().getCluster()->Sonst.Zeituebernahme = true;
        // This replaces the mode detection: the first of the three texts found in the spot line is
        // returned as written, case included. A line with "usb 0001Z" gives "usb", one without a
        // match gives an empty text.
        dienste->getMode = [](const String& zeile, bool&) -> String {
            for (const char16_t* m : {u"USB", u"usb", u"CW"})
                if (zeile.find(m) != String::npos) return m;
            return String();
        };
    }
    void TearDown() override {
        // The entry closes first, so that it is gone before the presets change under it. The base
        // class clears up last.
        w.reset();
        logbuch->neuRecProject().LogVorgabe = lv_;
        logbuch->Change(eDBChangeStd, u"test");
        ClusterTest::TearDown();
    }
    // The list on the row of the call.
    void Zeile(const char* call) {
        ASSERT_NE(f->BrowCluster->PBrowser, nullptr);
        // The row is found by its call, so each call may occur only once in the test data. An
        // empty call finds the WWV line, the one spot without a DX call.
        const Integer ref = oSQLiteDriverListe->FDConnection(eTreiberTabUserDatenDX)
                                ->ExecSQLScalar(u"SELECT hrowID FROM CLUSTER WHERE DXCall = ?", {Utf8ToString(call)})
                                .AsInteger();
        f->BrowCluster->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
        // This makes sure that the list really moved. Otherwise the double click would take
        // whatever row was current before.
        ASSERT_EQ(f->BrowCluster->GetCurrentDatRef(), ref);
    }
    TLogVorgabe lv_{};
};

TEST_F(ClusterDoppelklickTest, ADoubleClickTakesTheSpotIntoTheEntry) {
    Spots({{"K1ABC", "14.025", "DX de DL1AB:     14025.0  K1ABC  cq USB 1234Z", "NA-001", 'S'},
           {"K2ABC", "14.012", "DX de DL1AB:     14012.0  K2ABC  CW 0815Z JN48", "", 'C'},
           {"K3ABC", "14.230", "DX de DL1AB:     14230.0  K3ABC  usb 0001Z", "", 'S'},
           {"", "14.000", "WWV de W1AW: SFI=100", "", 'C'}});
    OeffneMitCluster();
    // The number is checked in the table and then in the list, so a filter that hides a spot is
    // told apart from a spot that was never stored.
    ASSERT_EQ(oSQLiteDriverListe->FDConnection(eTreiberTabUserDatenDX)->ExecSQLScalar(u"SELECT COUNT(*) FROM CLUSTER").AsInteger(), 4);
    ASSERT_TRUE(f->BrowCluster->PBrowser != nullptr);
    EXPECT_EQ(f->BrowCluster->FilterCount(), 4);
    link.offen = {eDCD_Telnet1};
    f->TimerUeberwachung();
    Foto(w.get(), "cluster_pane_spots");
    struct {
        const char* call;
        const char* mode;
        const char* rst;
        const char* zeit;
    } faelle[] = {
        {"K1ABC", "USB", "59", "12:34"},
        {"K2ABC", "CW", "599", "08:15"},
        {"K3ABC", "usb", "599", "00:01"},
    };
    for (const auto& fa : faelle) {
        Zeile(fa.call);
        f->UebernahmeDoppelklick();
        // Pending messages are worked off before the fields are read, so that what the takeover
        // leaves in the queue has reached the entry.
        Application->ProcessMessages();
        EXPECT_EQ(StringToUtf8(w->Felder.ecall->Text()), fa.call);
        EXPECT_EQ(StringToUtf8(w->Felder.eMode->Text()), fa.mode);
        // The report follows the mode text: "USB" gives 59, while "CW" and the lower-case "usb"
        // keep the preset 599.
        EXPECT_EQ(StringToUtf8(w->Felder.ersts->Text()), fa.rst) << fa.call;
        // The time comes from the four digits before the Z in the spot line, so 0815Z becomes
        // 08:15.
        EXPECT_EQ(StringToUtf8(w->Felder.eutcf->Text()), fa.zeit) << fa.call;
    }
    // After the loop the entry holds the last spot, 14.230, shown with a decimal comma. Only the
    // first five characters are compared, which leaves the number of decimals open.
    EXPECT_EQ(StringToUtf8(w->Felder.efreq1->Text()).substr(0, 5), "14,23");
    // The lock on the cluster must be released again after the takeover, and the following tests
    // check this on their own paths too.
    EXPECT_FALSE(link.ClusterSperre);
    // A row without a DX call leaves the QSO being typed.
    w->Felder.ecall->SetText(u"DL9XYZ");
    Zeile("");
    f->UebernahmeDoppelklick();
    EXPECT_EQ(StringToUtf8(w->Felder.ecall->Text()), "DL9XYZ");
    ASSERT_FALSE(hinweise.empty());
    EXPECT_NE(hinweise.back().find(StringToUtf8(Uebersetze(u"Kein gültiger Eintrag"))), std::string::npos);
}

TEST_F(ClusterDoppelklickTest, ASmallListLineThatDoesNotDecodeLeavesTheEntry) {
    OeffneMitCluster();
    w->Felder.ecall->SetText(u"DL9XYZ");
    // The frequency contains the letter O instead of a zero, so it is no number and the call in
    // the entry must stay. The next line is well formed with its fixed columns and is taken.
    w->ClusterUebernahme(u"K1ABC 14O25.0 12:34", false);
    EXPECT_EQ(StringToUtf8(w->Felder.ecall->Text()), "DL9XYZ");
    w->ClusterUebernahme(u"K1ABC      14025.0 12:34 W1                                        C", false);
    EXPECT_EQ(StringToUtf8(w->Felder.ecall->Text()), "K1ABC");
    EXPECT_FALSE(link.ClusterSperre);
}

TEST_F(ClusterDoppelklickTest, InTopAlarmTheSpotGoesIntoASeparateModalEntry) {
    Spots({{"K1ABC", "14.025", "DX de DL1AB:     14025.0  K1ABC  cq USB 1234Z", "NA-001", 'S'}});
    OeffneMitCluster();
    w->IsTopAlarm = true;
    w->Felder.ecall->SetText(u"DL9XYZ");
    Zeile("K1ABC");
    // The modal entry is read and closed by a timer while it runs.
    TLogEingabeAM* modal = nullptr;
    std::string call, freq, zeit;
    // The takeover does not return while the modal entry is open, so only a timer running inside
    // its message loop can read the fields and close it.
    TTimer t(nullptr);
    t.SetInterval(50);
    t.OnTimer = [&](TObject*) {
        // The modal entry is looked for among the components of the first one. A tick that comes
        // before it is open finds nothing and simply waits for the next.
        for (Integer i = 0; i < w->ComponentCount(); ++i)
            if (auto* e = dynamic_cast<TLogEingabeAM*>(w->Components(i)); e && e->IsModal()) modal = e;
        if (!modal) return;
        // The timer stops before the fields are read, so that no second tick can come in between
        // while the picture is taken.
        t.SetEnabled(false);
        call = StringToUtf8(modal->Felder.ecall->Text());
        freq = StringToUtf8(modal->Felder.efreq1->Text());
        zeit = StringToUtf8(modal->Felder.eutcf->Text());
        Foto(modal, "cluster_topalarm_eingabe");
        modal->SetModalResult(mrCancel);
    };
    t.SetEnabled(true);
    f->UebernahmeDoppelklick();
    t.SetEnabled(false);
    // The pointer is only compared with null here, as the modal entry no longer exists. Its texts
    // were copied into local strings while it was open.
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(call, "K1ABC");
    EXPECT_EQ(freq.substr(0, 6), "14,025");
    EXPECT_EQ(zeit, "12:34");
    // The Top-Alarm window itself is only cleared; the modal entry is gone.
    EXPECT_EQ(StringToUtf8(w->Felder.ecall->Text()), "");
    // No entry may be left among the components, which shows that the modal one was destroyed and
    // not just hidden.
    for (Integer i = 0; i < w->ComponentCount(); ++i) EXPECT_EQ(dynamic_cast<TLogEingabeAM*>(w->Components(i)), nullptr);
    EXPECT_FALSE(link.ClusterSperre);
}

}  // namespace
