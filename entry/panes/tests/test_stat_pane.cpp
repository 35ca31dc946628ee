// The statistics pane of the entry: which requests reach the panel, the delay and its retries, and
// the values and captions it is given for the entry, the log row and a cluster spot.
#include "test_aufteilung_fixture.h"
#include "foundation/dictionary.h"

#include "entry/panes/le_logliste_rolle.h"
#include "entry/panes/le_statistik_rolle.h"
#include "entry/panes/stat_pane.h"
#include "entry/panes/tests/common/le_cluster_probe.h"
#include "tables/qso/qso_tabelle.h"

#include <stdexcept>

namespace {

// The panel as the statistics lists will put it in: records what it is asked.
struct TStatProbe : TLEStatTabelle {
    // The parent window owns this panel; the probe only hands it out through Control().
    TPanel* panel = nullptr;
    int updates = 0;
    std::vector<Integer> refs;
    std::vector<enumAktStatDBRefTyp> typen;
    // Makes UpdateLEStatWin throw after it has recorded the request, so failed attempts count in
    // updates too.
    bool werfen = false;
    enumStatTyp art = stDXCC;
    // Kept from one update to the next and never cleared by the fixture; tests read from it what
    // the pane filled in.
    TaktStatRec letzter;
    TWinControl* Control() override { return panel; }
    void Init(enumStatTyp, TdbProject*, enumStatTab, TColor, TColor, bool) override {}
    void SetColor(TColor, TColor, TColor) override {}
    void EinstellungenAusblenden() override {}
    void UpdateLEStatWin(bool neu, Integer ref, enumAktStatDBRefTyp typ, bool) override {
        ++updates;
        refs.push_back(ref);
        typen.push_back(typ);
        if (werfen) throw std::runtime_error("Zähler gesperrt");
        letzter.dbref_ = ref;
        letzter.dbRefTyp = typ;
        // GetDaten is the way back into the pane: the probe gives the statistic type chosen in art
        // and a record holding reference and type, and the pane fills in the captions and values.
        if (GetDaten) GetDaten(art, letzter, neu);
    }
    String seite;  // the open page
    String getactivepagename() override { return seite; }
    void setactivepagename(const String& name) override { seite = name; }
    void Animation(bool, bool) override {}
    void StatTab2ActivePage() override {}
    void SpeichereStatTab() override {}
    void SeteTyp(enumStatTab) override {}
    void setDatenManuell(const TaktStatRec&) override {}
    void ReinitTabs() override {}
    void SetzeErlaubt(const String&, const String&) override {}
    Integer panelwidth() override { return 0; }
    Integer panelheight() override { return 0; }
};

class StatPaneTest : public AufteilungTest {
protected:
    void SetUp() override {
        AufteilungTest::SetUp();
        verzoegerung_ = Setups().getAnimation()->LEVerzoegerung;
        Setups().getAnimation()->LEVerzoegerung = false;
        // A copy is kept because a test may replace single hooks with lambdas that refer to its
        // own local variables; these must not outlive the test.
        statHooks_ = LEStatHooks();
        einsatz_ = std::make_unique<TRolleEinsatz<ILEStatistik>>(LEStatistikRolle(), tabellen_);
    }
    void TearDown() override {
        einsatz_.reset();
        LEStatHooks() = statHooks_;
        Setups().getAnimation()->LEVerzoegerung = verzoegerung_;
        AufteilungTest::TearDown();
    }
    // Opens the window with the statistics in the first place and returns only when the docking's
    // own update has passed, so that a test counts nothing but its own requests.
    void OeffneMitStatistik() {
        Oeffne(efStat, efNone, efNone, efNone, efNone);
        stat = LEControlStat(w.get());
        ASSERT_NE(stat, nullptr);
        ASSERT_NE(probe, nullptr);
        w->aktiv = true;
        Warte(600);  // the docking's own delayed update
        // Cleared after the wait, not before it, or the docking's update would be counted as the
        // test's first one.
        probe->updates = 0;
        probe->refs.clear();
        probe->typen.clear();
    }
    // Not owned: Erzeuge gives the probe to its caller as a unique_ptr and leaves only this
    // pointer here.
    TStatProbe* probe = nullptr;
    TLEControlStat* stat = nullptr;

private:
    bool verzoegerung_ = false;
    TLEStatHooks statHooks_;
    // Stands in for the statistics module: its table on the pane is the probe.
    struct TTabellen final : ILEStatistik {
        StatPaneTest& t;
        explicit TTabellen(StatPaneTest& test) : t(test) {}
        // Two lifetimes meet here: the panel belongs to the entry window as its owner, while the
        // probe belongs to whoever takes the returned pointer.
        std::unique_ptr<TLEStatTabelle> Erzeuge(TLogEingabeAM& w, TWinControl* parent) override {
            auto p = std::make_unique<TStatProbe>();
            p->panel = new TPanel(&w);
            p->panel->SetParent(parent);
            p->panel->SetAlign(alClient);
            t.probe = p.get();
            return p;
        }
    } tabellen_{*this};
    // Declared after tabellen_, which it refers to, so it is also destroyed before it.
    std::unique_ptr<TRolleEinsatz<ILEStatistik>> einsatz_;
};

// With the first argument false a request is decided at once, so the counts can be checked without
// waiting. The running total is 1 after 17 twice, 3 after 0 twice, and 4 after -1.
TEST_F(StatPaneTest, TheSameNonZeroReferenceTwiceUpdatesOnceAndZeroAlways) {
    OeffneMitStatistik();
    stat->UpdateLEStatWinTimer(false, false, 17, eAktStatLog);
    stat->UpdateLEStatWinTimer(false, false, 17, eAktStatLog);
    EXPECT_EQ(probe->updates, 1);
    stat->UpdateLEStatWinTimer(false, false, 0, eAktStatLog);
    stat->UpdateLEStatWinTimer(false, false, 0, eAktStatLog);
    EXPECT_EQ(probe->updates, 3);
    stat->UpdateLEStatWinTimer(false, false, -1, eAktStatLog);  // passed on as 0
    EXPECT_EQ(probe->refs.back(), 0);
    // Undocked, nothing reaches the panel.
    a->SchliesseTeilFenster(efStat);
    // 5 differs from the reference before it and would pass if the pane were docked, so a count
    // that stays at 4 is due to the closed window alone.
    stat->UpdateLEStatWinTimer(false, false, 5, eAktStatLog);
    EXPECT_EQ(probe->updates, 4);
}

// The requests come about 100 ms apart and each starts the half second again. Some 300 ms after
// the first one nothing has happened yet; the further 600 ms let the timer run out once.
TEST_F(StatPaneTest, ABurstGivesOneUpdateHalfASecondAfterTheLastWithItsValues) {
    OeffneMitStatistik();
    for (Integer ref : {3, 4, 5}) {
        // Only reference 3 asks for reading anew and only reference 5 names the cluster. This
        // shows the two rules apart: the reference and type of the last request win, while a
        // read-anew wish from an earlier one is kept.
        stat->UpdateLEStatWinTimer(true, ref == 3, ref, ref == 5 ? eAktStatCluster : eAktStatLog);
        Warte(100);
    }
    EXPECT_EQ(probe->updates, 0);
    EXPECT_TRUE(stat->timerupdateLEStatWinNeueinlesen);  // the read-anew of the first stays pending
    Warte(600);
    ASSERT_EQ(probe->updates, 1);
    EXPECT_EQ(probe->refs[0], 5);
    EXPECT_EQ(probe->typen[0], eAktStatCluster);
    // The update uses up the pending wish; otherwise the next delayed request would read anew
    // without having asked for it.
    EXPECT_FALSE(stat->timerupdateLEStatWinNeueinlesen);
    EXPECT_FALSE(stat->timerUpdateLEStatWin_->Enabled());
}

TEST_F(StatPaneTest, AFailingDelayedUpdateIsTriedThreeTimesThenWaitsForTheNextRequest) {
    OeffneMitStatistik();
    probe->werfen = true;
    // Reference 0 is used because the same-reference rule does not hold it back, so the second
    // request below is passed on as well.
    stat->UpdateLEStatWinTimer(true, false, 0, eAktStatLog);
    // 2300 ms hold more than four half seconds, so a count of exactly 3 shows that the attempts
    // stop and are not merely late.
    Warte(2300);
    EXPECT_EQ(probe->updates, 3);
    EXPECT_FALSE(stat->timerUpdateLEStatWin_->Enabled());
    probe->werfen = false;
    stat->UpdateLEStatWinTimer(true, false, 0, eAktStatLog);
    // One half second with some reserve. The count goes from 3 to 4, so the earlier failures do
    // not block a new request.
    Warte(650);
    EXPECT_EQ(probe->updates, 4);
}

// Switches the active window between entry, log and cluster and checks where the pane takes its
// values from. The three sources hold different calls (DL1ABC, OH2XYZ, JW7QIA), so a value from
// the wrong one shows up at once.
TEST_F(StatPaneTest, TheCaptionAndValuesFollowTheEntryTheLogRowAndTheClusterSpot) {
    // A stored QSO for the log row.
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
    q.Clear();
    q.LbSet(1, u"2026-03-01");
    q.LbSet(2, u"OH2XYZ");
    q.LbSet(3, u"OH");
    ASSERT_TRUE(q.Add(eDBAddStd));
    const Integer ref = q.getWorkRefNr();
    ASSERT_GT(ref, 0);

    // The hook below captures this by reference, so assigning a new value later is enough to
    // change the active window for the next request.
    enumLEFenster aktiv = efEingabe;
    LEStatHooks().AktivesFenster = [&](TLogEingabeAM&) { return aktiv; };
    LEStatHooks().LogZeile = [&](TLogEingabeAM&) { return ref; };
    kv::test::TLEClusterProbe cluster;
    // Answers every spot query with the same spot, whatever reference is asked for; true means
    // that a spot was found.
    cluster.spot = [](TLogEingabeAM&, Integer, TLEStatSpot& s) {
        s.call = u"JW7QIA";
        s.dxcc = u"JW";
        s.bandcode = u'5';
        s.modecode = u'C';
        return true;
    };
    OeffneMitStatistik();
    w->LESet(2, u"DL1ABC");
    w->LESet(3, u"DL");
    // All requests in this test use reference 0, which is never dropped as a repeat, so a change
    // of window shows without a new reference.
    stat->UpdateLEStatWinTimer(false, false, 0, eAktStatLog);
    EXPECT_EQ(StringToUtf8(stat->lStatcaption_->Caption()), StringToUtf8(Uebersetze(u"Statistik (QSO)")));
    EXPECT_EQ(StringToUtf8(probe->letzter.lecall), "DL1ABC");
    EXPECT_EQ(StringToUtf8(probe->letzter.statname), "DL");

    aktiv = efLog;
    stat->UpdateLEStatWinTimer(false, false, 0, eAktStatLog);
    EXPECT_EQ(StringToUtf8(stat->lStatcaption_->Caption()), "Statistik (Log)");
    EXPECT_EQ(StringToUtf8(probe->letzter.lecall), "OH2XYZ");
    EXPECT_EQ(StringToUtf8(probe->letzter.dxcc), "OH");

    aktiv = efCluster;
    stat->UpdateLEStatWinTimer(false, false, 0, eAktStatCluster);
    EXPECT_EQ(StringToUtf8(stat->lStatcaption_->Caption()), "Statistik (DXCluster)");
    EXPECT_EQ(StringToUtf8(probe->letzter.caption), "JW (Svalboard / Bear Isl.)");
    // Only the statistic type changes; the spot stays the same. The caption now leads with the
    // call and moves the country into the brackets.
    probe->art = stCall;
    stat->UpdateLEStatWinTimer(false, false, 0, eAktStatCluster);
    EXPECT_EQ(StringToUtf8(probe->letzter.caption), "JW7QIA (JW, Svalboard / Bear Isl.)");
    probe->art = stWAE;  // not in the prefix table: "-"
    stat->UpdateLEStatWinTimer(false, false, 0, eAktStatCluster);
    EXPECT_FALSE(probe->letzter.statname.empty());
    // Takes the stored QSO out of the logbook again; FindByRef first puts q back on that record,
    // since Loesche works on the current one.
    if (q.FindByRef(ref)) q.Loesche();
}

// The window asks the panel through its statistics part: each entry tab gets its page back.
TEST_F(StatPaneTest, EachEntryTabKeepsTheOpenPageOfThePanel) {
    // Leaving a tab stores the panel's page for it, and entering one sets the page stored there.
    // Here tab 0 keeps DOK and tab 1 keeps IOTA, and each comes back on return.
    OeffneMitStatistik();
    probe->seite = u"DOK";
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    EXPECT_EQ(probe->seite, u"DOK");  // a new tab restores nothing
    probe->seite = u"IOTA";
    w->SetzeTab(0);
    EXPECT_EQ(probe->seite, u"DOK");
    w->SetzeTab(1);
    EXPECT_EQ(probe->seite, u"IOTA");
}

// The statistics window needs a call; without the log list that shows it, the button says so.
TEST_F(StatPaneTest, TheStatisticsWindowNeedsACall) {
    // Counts how often the statistics window was asked for; the probe below holds it by reference.
    int gezeigt = 0;
    // Derives from the null log list, so everything but the statistics window keeps its neutral
    // behaviour.
    struct TStatistikProbe final : TLELogListeNull {
        int& gezeigt;
        explicit TStatistikProbe(int& g) : gezeigt(g) {}
        void ZeigeStatistikTabelle(TdbQSO& qso, TdbProject*, enumStatTyp&) override {
            ++gezeigt;
            EXPECT_EQ(StringToUtf8(qso.LbGet(2)), "DL1ABC");
        }
    } probe{gezeigt};
    // Held by pointer so that the test can end the replacement halfway and go on without a log
    // list.
    auto einsatz = std::make_unique<TRolleEinsatz<ILELogListe>>(LELogListeRolle(), probe);
    std::vector<std::string> achtung, hinweis;
    // Starts from the current hooks, so dialogs other than these two keep their handling.
    TMessageDialogHooks h = MessageDialogHooks();
    h.Achtung = [&](const String& u, const String& t) { achtung.push_back(StringToUtf8(u) + "|" + StringToUtf8(t)); };
    h.Hinweis = [&](const String&, const String&, const String& t, bool, bool c) {
        hinweis.push_back(StringToUtf8(t));
        return c;
    };
    SetMessageDialogHooks(h);
    OeffneMitStatistik();
    w->timerstart->Fire();  // the window's start sequence ends
    // The call field is still empty: one warning is expected and no window.
    stat->ZeigeStatistik();
    ASSERT_EQ(achtung.size(), 1u);
    EXPECT_EQ(achtung[0], StringToUtf8(Uebersetze(u"Statistik nicht aufrufbar")) + "|" + StringToUtf8(Uebersetze(u"Kein QSO-Eintrag im Eingabefenster.")));
    w->Felder.ecall->SetText(u"DL1ABC");
    stat->ZeigeStatistik();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(hinweis.empty());
    einsatz.reset();
    // The call is still there but the log list is gone, so the count stays at 1 and a notice
    // appears instead.
    stat->ZeigeStatistik();
    EXPECT_EQ(gezeigt, 1);
    ASSERT_EQ(hinweis.size(), 1u);  // the notice that the module is missing, naming it
    EXPECT_NE(hinweis[0].find("\u201CStatistics table\u201D"), std::string::npos) << hinweis[0];
}

}  // namespace
