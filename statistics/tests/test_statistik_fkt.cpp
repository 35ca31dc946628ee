// The statistics facade on the test program's real logbook: the full rebuild of the counters with
// its progress, stamp, background stop and closing notice, the rebuild that ends early or fails and
// keeps the earlier counters, and the check of a QSO's entities against the counters.
#include "statistics/tests/test_statistik_zaehler_fixture.h"

#include "exchange/import/import_nachbereitung.h"
#include "foundation/dictionary.h"
#include "statistics/statistik_fkt.h"

#include <stdexcept>
#include <tuple>

namespace {

using sttest::TQSO;

// Stands in for the reconciliation: a rebuild asks it through the role whether a stop is wanted
// and whether a reconciliation is running, and gets back whatever the test put into the two flags.
struct TAbgleichAktiv final : public IStatistikAbgleich {
    bool abbruch = false, aktiv = false;
    Integer meldungen = 0;
    bool GlobAbbruchAngefordert() override { return abbruch; }
    bool IstAktiv() override { return aktiv; }
    void OnStatistikFortschritt(Integer, Integer, Integer, Integer, Integer, Integer, Integer, Integer, Integer,
                                Integer, Integer) override {
        ++meldungen;
    }
};

// Keeps the closing notices in hinweise and empties the logbook's version first, so a stamp found
// after a rebuild was written by that rebuild.
class StatistikFkt_ : public sttest::StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        TMessageDialogHooks h = MessageDialogHooks();
        // The hooks in force are copied and this one entry replaced, so the others stay as the
        // base fixture left them.
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool) {
            hinweise.push_back(sttest::U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
        // The logbook belongs to the whole test program, so its version is saved before it is
        // emptied and TearDown puts it back.
        versionAlt = logbuch->statversion();
        logbuch->setStatversion(String());
        StatistikFkt().OnFortschritt = {};
    }
    void TearDown() override {
        // The facade outlives the test, while the callbacks capture the test's local variables by
        // reference; one left behind would write into dead objects at the next rebuild.
        StatistikFkt().OnFortschritt = {};
        logbuch->setStatversion(versionAlt);
        logbuch->Change(eDBChangeStd);
        StatistikTest::TearDown();
    }
    // Stores the QSO without the fixture's Add, which fills the counters. QSO table and counters
    // can thus differ on purpose. A failing ASSERT leaves this helper, not the calling test.
    void Speichere(const TQSO& x) {
        auto q = QSO(x);
        ASSERT_TRUE(q->Add(eDBChangeStd, true));
    }
    std::vector<std::string> hinweise;
    String versionAlt;
};

TEST_F(StatistikFkt_, ARebuildReportsEachQSOAndStampsTheLogbook) {
    Speichere({{2, "DL1ABC"}, {3, "DL"}, {1, "2024-05-03"}});
    Speichere({{2, "F5XYZ"}, {3, "F"}, {1, "2024-05-01"}});
    Speichere({{2, "DL9ZZ"}, {3, "DL"}, {1, "2024-05-02"}});
    Add({{2, "JA1AA"}, {3, "JA"}});  // a stale row the rebuild must drop
    std::vector<std::tuple<int, Integer, Integer>> folge;
    // The last parameter is the callback's way to end the run; it is left untouched here, so the
    // rebuild goes through.
    StatistikFkt().OnFortschritt = [&](enumStatistikAufbauFortschritt m, Integer a, Integer g, bool&) {
        folge.emplace_back(int(m), a, g);
    };
    EXPECT_TRUE(StatistikFkt().InitStatistik(logbuch, true));
    // The first report carries the total, 3; the progress reports carry the running number with 0
    // as total; the last carries both as 3.
    EXPECT_EQ(folge, (std::vector<std::tuple<int, Integer, Integer>>{
                         {eStatistikAufbauFInit, 0, 3}, {eStatistikAufbauFProgress, 1, 0},
                         {eStatistikAufbauFProgress, 2, 0}, {eStatistikAufbauFProgress, 3, 0},
                         {eStatistikAufbauFEnd, 3, 3}}));
    // Two QSOs with DL give one name, and JA, which no stored QSO has, is gone.
    EXPECT_EQ(Namen("X"), (std::vector<std::string>{"DL", "F"}));
    EXPECT_EQ(sttest::U8(logbuch->statversion()), "4.8.10c");
    EXPECT_EQ(hinweise, std::vector<std::string>{sttest::U8(Uebersetze(u"Neuaufbau der Statistik beendet."))});
}

// The import's full rebuild (statistics rebuilt completely after an import): the counter table is
// emptied and filled again, not dropped, and nothing is reported but the progress.
TEST_F(StatistikFkt_, TheImportsFullRebuildFillsTheCounterTableAgain) {
    Speichere({{2, "DL1ABC"}, {3, "DL"}, {1, "2024-05-03"}});
    Speichere({{2, "F5XYZ"}, {3, "F"}, {1, "2024-05-01"}});
    Add({{2, "JA1AA"}, {3, "JA"}});  // a stale row the rebuild must drop
    std::vector<int> folge;
    const PFortschrittStatistikAufbau melde = [&](enumStatistikAufbauFortschritt m, Integer, Integer, bool&) {
        folge.push_back(int(m));
    };
    // The second run starts from a filled table and an existing stamp and must give the same names
    // and the same reports as the first.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        folge.clear();
        // The callback is passed as an argument here, not set in OnFortschritt; the last check of
        // the test makes sure that it does not stay there.
        ImportStatistikRolle()().InitStatistik(*logbuch, melde);
        EXPECT_EQ(Namen("X"), (std::vector<std::string>{"DL", "F"}));
        EXPECT_EQ(folge, (std::vector<int>{eStatistikAufbauFInit, eStatistikAufbauFProgress, eStatistikAufbauFProgress,
                                           eStatistikAufbauFEnd}));
    }
    EXPECT_EQ(sttest::U8(logbuch->statversion()), "4.8.10c");
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_TRUE(hinweise.empty());
    EXPECT_FALSE(StatistikFkt().OnFortschritt);
}

TEST_F(StatistikFkt_, ALogbookWithoutQSOsIsStampedToo) {
    Add({{2, "JA1AA"}, {3, "JA"}});
    // With no QSO to count, the run still has to drop the JA row and write the stamp. The second
    // argument, false, suppresses the notice.
    EXPECT_TRUE(StatistikFkt().InitStatistik(logbuch, false));
    EXPECT_TRUE(Namen("X").empty());
    EXPECT_EQ(sttest::U8(logbuch->statversion()), "4.8.10c");
    EXPECT_TRUE(hinweise.empty());
}

// A run ended early or failed gives the earlier counters back and leaves the version unstamped.
TEST_F(StatistikFkt_, ARunEndedEarlyOrFailedKeepsTheEarlierCountersAndNoStamp) {
    Speichere({{2, "DL1ABC"}, {3, "DL"}});
    Speichere({{2, "F5XYZ"}, {3, "F"}});
    // Three ways to break off: the callback sets its flag at the first report, the reconciliation
    // role asks for a stop, or the callback throws.
    enum TArt { eAbbruchErsterAufruf, eStopAnforderung, eAusnahme };
    for (TArt art : {eAbbruchErsterAufruf, eStopAnforderung, eAusnahme}) {
        SCOPED_TRACE(int(art));
        // Each way starts from the same two QSOs and one JA counter, whatever the round before
        // left behind.
        Leere();
        Speichere({{2, "DL1ABC"}, {3, "DL"}});
        Speichere({{2, "F5XYZ"}, {3, "F"}});
        Add({{2, "JA1AA"}, {3, "JA"}});
        // A value that is neither empty nor the current stamp shows that the broken run left the
        // version alone.
        logbuch->setStatversion(u"4.0");
        TAbgleichAktiv abgleich;
        abgleich.abbruch = art == eStopAnforderung;
        // Puts abgleich into the role until the end of this round. It is declared after abgleich
        // and so destroyed first, which keeps the role from pointing to a dead object.
        TRolleEinsatz<IStatistikAbgleich> einsatz(StatistikAbgleichRolle(), abgleich);
        StatistikFkt().OnFortschritt = [&](enumStatistikAufbauFortschritt m, Integer a, Integer, bool& abbruch) {
            if (art == eAbbruchErsterAufruf && m == eStatistikAufbauFInit) abbruch = true;
            // The second of two QSOs is reported here, so the run fails with counting under way
            // and has to undo work already done.
            if (art == eAusnahme && m == eStatistikAufbauFProgress && a == 2) throw std::runtime_error("Platte voll");
        };
        if (art == eAusnahme) EXPECT_THROW(StatistikFkt().InitStatistik(logbuch, true), std::runtime_error);
        else EXPECT_FALSE(StatistikFkt().InitStatistik(logbuch, false));
        // JA comes from no stored QSO, so finding it alone proves that the old counters are back
        // and nothing of the new ones remains.
        EXPECT_EQ(Namen("X"), std::vector<std::string>{"JA"});
        EXPECT_EQ(sttest::U8(logbuch->statversion()), "4.0");
    }
    // The next run completes.
    StatistikFkt().OnFortschritt = {};
    // Starts from what the exception left behind: the facade must still be usable and replace JA
    // by the names of the two QSOs.
    EXPECT_TRUE(StatistikFkt().InitStatistik(logbuch, false));
    EXPECT_EQ(Namen("X"), (std::vector<std::string>{"DL", "F"}));
}

TEST_F(StatistikFkt_, TheClosingNoticeOnlyWithMitMeldWhileTheReconciliationIsNotActive) {
    // Each row holds mitMeld, whether the reconciliation is active, and the number of notices
    // expected.
    const std::tuple<bool, bool, size_t> faelle[] = {{true, false, 1}, {true, true, 0}, {false, false, 0}};
    for (auto [mitMeld, aktiv, anzahl] : faelle) {
        hinweise.clear();
        TAbgleichAktiv abgleich;
        abgleich.aktiv = aktiv;
        TRolleEinsatz<IStatistikAbgleich> einsatz(StatistikAbgleichRolle(), abgleich);
        StatistikFkt().InitStatistik(logbuch, mitMeld);
        EXPECT_EQ(hinweise.size(), anzahl) << mitMeld << aktiv;
    }
}

TEST_F(StatistikFkt_, CheckEinzelStatFindsTheQSOsEntitiesInTheCounters) {
    Add({{2, "DL1ABC"}, {3, "DL"}, {7, "B01"}, {6, "JO40AA"}});
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    enumsetStatTyp was = StatSet(stDOK);
    // Without a QSO there is nothing to look up: the answer is true and the set stays as it was.
    EXPECT_TRUE(StatistikFkt().CheckEinzelStat(was, nullptr, s));
    EXPECT_EQ(was, StatSet(stDOK));
    struct TFall {
        TQSO qso;
        enumsetStatTyp was;
        bool ergebnis;
        // The set is passed by reference and changed on a miss: stListLang is added to the kinds
        // asked for.
        enumsetStatTyp danach;
    };
    // For stLoc4 the first four characters count: JO40XX finds the counted JO40AA, JO41AA does
    // not. F5XYZ is in no counter, yet stUebersicht with stCall answers true, so these kinds cause
    // no miss.
    const TFall faelle[] = {
        {{{2, "DL1ABC"}, {3, "DL"}, {7, "B01"}}, StatSet(stDXCC) | StatSet(stDOK), true, StatSet(stDXCC) | StatSet(stDOK)},
        // The same DOK under another entity is not in the counters.
        {{{2, "OE1XYZ"}, {3, "OE"}, {7, "B01"}}, StatSet(stDOK), false, StatSet(stDOK) | StatSet(stListLang)},
        {{{2, "DL1ABC"}, {3, "DL"}, {6, "JO40XX"}}, StatSet(stLoc4), true, StatSet(stLoc4)},
        {{{2, "DL1ABC"}, {3, "DL"}, {6, "JO41AA"}}, StatSet(stLoc4), false, StatSet(stLoc4) | StatSet(stListLang)},
        {{{2, "F5XYZ"}, {3, "F"}}, StatSet(stUebersicht) | StatSet(stCall), true, StatSet(stUebersicht) | StatSet(stCall)},
    };
    for (const TFall& f : faelle) {
        auto q = QSO(f.qso);
        // A fresh copy for each case, because the call may change it.
        enumsetStatTyp w = f.was;
        EXPECT_EQ(StatistikFkt().CheckEinzelStat(w, q.get(), s), f.ergebnis) << f.qso.at(2);
        EXPECT_EQ(w, f.danach) << f.qso.at(2);
    }
}

}  // namespace
