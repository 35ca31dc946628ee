// The charts of the statistics window below the window: the chart data over the real logbook
// (band and mode series from the counters and from the QSOs, time series with their slots and
// coarsening, recurring periods), the drawing read back by pixel, the export and print rules and
// the chart settings record.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/db/db_query.h"
#include "tables/qso/qso_tabelle.h"
#include "platform/rtl/sysutils.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_diagramm_bitmap.h"
#include "statistics/stat_diagramm_ctrl.h"
#include "statistics/statistik_karte_tab.h"
#include "statistics/stat_diagramm_daten.h"
#include "statistics/stat_diagramm_einstellung.h"
#include "statistics/stat_diagramm_zeichnen.h"
#include "statistics/statistiken.h"
#include "tables/qso/qso_matcher.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"

#include <cstdlib>
#include <set>

namespace sttest {
namespace {

// Day number of an ISO date, the unit in which the charts take their date range and SlotTage
// returns its first and last day.
Integer Tag(const char* d) { return Dates().DateStringToDate(S16(d), u"yyyy-mm-dd"); }
String T(const char16_t* s) { return Uebersetze(s); }

// Builds the column map that QSO() turns into a record, keyed by column number. The band column
// 15, which the SQL recounts group by, is not given here, so a band such as 20 m has to come out
// of the frequency 14.200. An empty QSL text means unconfirmed.
TQSO Q(const char* call, const char* dxcc, const char* datum, const char* freq, const char* qslr = "",
       const char* zeit = "12:00", const char* mode = "SSB") {
    return {{1, datum}, {2, call}, {3, dxcc}, {5, "EU"}, {16, mode}, {18, freq}, {12, qslr}, {28, zeit}};
}

// Common ground of the chart tests. Speichere fills the QSO table and the counters together,
// Bereite runs one chart record through reset, settings and preparation, and the warnings the
// program would show are collected as text. The tests then compare the prepared record with
// numbers worked out by hand or by SQL.
class StatDiagramm : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // A copy of the whole statistics record, taken before the first change below, so that
        // TearDown can put everything back with one assignment.
        statAlt = *Setups().getStatistik();
        Setups().getQSL()->BestaetigtZeichen = u"L";
        // The position in this array is the kind number of the mark: L is kind 1, E kind 2, Q kind
        // 3. The charts split by mark address their values by this number.
        Setups().getQSL()->QSLbestaetigt[1] = u'L';
        Setups().getQSL()->QSLbestaetigt[2] = u'E';
        Setups().getQSL()->QSLbestaetigt[3] = u'Q';
        Setups().getStatistik()->AnzeigeGearbeitetImDiagramm = true;
        Setups().getStatistik()->AnzeigeBestaetigtImDiagramm = true;
        Setups().getStatistik()->reporteinzelmodi = false;
        // The present hooks are fetched first and just the warning is exchanged, so the others
        // stay as they were. The warning then reaches the list and a test can check both its text
        // and how often it came.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Achtung = [this](const String&, const String& s) { warnungen.push_back(U8(s)); };
        SetMessageDialogHooks(h);
        // The cumulative data outlives a single chart, so it is cleared on both sides of a test;
        // otherwise one test's figures could reach the next one's charts.
        Statistiken().LoescheKummulativ();
    }
    // Undoes the derived part first and calls the base class last, in the reverse order of SetUp.
    void TearDown() override {
        Statistiken().LoescheKummulativ();
        Statistiken().tsDatumFeldQSL.reset();
        *Setups().getStatistik() = statAlt;
        StatistikTest::TearDown();
    }
    // Stores the QSOs and counts them, as the program's changing parts do.
    void Speichere(const std::vector<TQSO>& qsos) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // One counter object serves the whole list. A QSO is stored first and counted second,
        // because a band chart without a date range reads the counters while one with a range
        // walks the QSOs; a QSO missing from either side would make the two charts differ.
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        for (const TQSO& x : qsos) {
            auto neu = QSO(x);
            // An ASSERT leaves just this helper, not the calling test, so the call is printed to
            // show which QSO of the list failed.
            ASSERT_TRUE(neu->Add(eDBChangeStd, false)) << x.at(2);
            s.AddStatistik2(neu.get());
        }
    }
    // One chart record prepared as the pane does it.
    void Bereite(TStatDiagrammRec& r, enumDiagrammTyp typ, const String& zeitraum = String(), Integer von = 0,
                 Integer bis = 0, enumsetStatTyp was = StatSet(stDXCC), bool qsoCall = false,
                 const String& zeichen = u"L") {
        // The order matters: Reset_ empties the record, SetWerte puts the settings in, and the
        // preparation reads them. With von and bis both 0 a band chart comes from the counters; a
        // start date such as 1900-01-01 makes it walk the QSOs instead. The empty band and mode
        // strings stand for all bands and all modes. Whether the settings were new does not matter
        // here, so neu is dropped.
        TStatControlDiagrammFkt& f = StatControlDiagrammFkt();
        f.Reset_(r, nullptr, false);
        bool neu = false;
        f.SetWerte(r, zeichen, logbuch, was, String(), Setups().getStatistik()->ErweitertValues, qsoCall, typ, von,
                   bis, zeitraum, String(), String(), String(), neu);
        f.VorbereitungDiagrammDB(r, 1);
    }
    // The band position of a band name in the record's band string.
    Integer Pos(const TStatDiagrammRec& r, const char* band) {
        // Positions count from 1 while find counts from 0, hence the added one. A band missing
        // from the string gives npos, which becomes -1 and so position 0, a place no band of the
        // string has.
        return Integer(r.Diagrammbaender.find(Baender().BandName2Code(S16(band)))) + 1;
    }
    ToSetupStatistik statAlt;
    std::vector<std::string> warnungen;
};

TEST_F(StatDiagramm, SetWerteReportsNewValuesOnlyOnAChangeAnAbortOrTheFehlerMark) {
    // The same settings are passed again and again to one record, with one thing changed in
    // between. Each change must be reported by the next call and no longer by the one after it,
    // since the pane prepares a chart anew on this answer.
    TStatControlDiagrammFkt& f = StatControlDiagrammFkt();
    TStatDiagrammRec r;
    f.Reset_(r, nullptr, false);
    auto setze = [&](const String& zeichen, const String& baender = String(), const String& modi = String()) {
        bool neu = false;
        f.SetWerte(r, zeichen, logbuch, StatSet(stDXCC), String(), Setups().getStatistik()->ErweitertValues, false,
                   eDiagrammTypBand, 0, 0, T(u"Monate"), baender, modi, String(), neu);
        return neu;
    };
    // Right after the reset the record holds no settings, so the first call counts as a change;
    // the second finds the same values and reports nothing.
    EXPECT_TRUE(setze(u"LE"));
    EXPECT_FALSE(setze(u"LE"));
    // A failed record has to be prepared again even with equal settings. The false two lines on
    // shows that SetWerte also clears the mark; if it stayed set, the chart would be prepared on
    // every call. The mark for an aborted run follows the same rule.
    r.Fehler = true;
    EXPECT_TRUE(setze(u"LE"));
    EXPECT_FALSE(setze(u"LE"));
    r.abgebrochen = true;
    EXPECT_TRUE(setze(u"LE"));
    EXPECT_FALSE(setze(u"LE"));
    // This switch is not a parameter of SetWerte but is read from the settings, so the comparison
    // has to include it too.
    Setups().getStatistik()->AnzeigeBestaetigtImDiagramm = false;
    EXPECT_TRUE(setze(u"LE"));
    // New extended conditions are a change as well.
    EXPECT_FALSE(setze(u"LE"));
    // One condition row: field 3, operator 1 (equal), value DL. The caller passes the same array
    // as before, so the change can be noticed only by comparing its contents with those kept in
    // the record.
    Setups().getStatistik()->ErweitertValues[1] = {3, 1, "DL"};
    EXPECT_TRUE(setze(u"LE"));
    EXPECT_FALSE(setze(u"LE"));
    // One mark: no split by mark; two: split; none: the QSL settings' marks first.
    setze(u"L");
    EXPECT_FALSE(r.EinzelQSLrs);
    setze(u"LE");
    EXPECT_TRUE(r.EinzelQSLrs);
    // With no marks passed, the mark of the QSL settings steps in. It is the single Q here, so the
    // split that LE had switched on goes off again.
    Setups().getQSL()->BestaetigtZeichen = u"Q";
    setze(String());
    EXPECT_EQ(U8(r.Diagrammbestaetigtzeichen), "Q");
    EXPECT_FALSE(r.EinzelQSLrs);
    // Empty bands: all of them; empty or "0" modes: all modes.
    setze(u"L", String(), u"0");
    EXPECT_EQ(r.Diagrammbaender, Baender().alleBaender());
    EXPECT_EQ(r.Diagrammmodi, Modi().alleModi());
    // One position past the last band or mode gives an empty string instead of a read beyond the
    // end, so loops over the positions may rely on it.
    EXPECT_EQ(f.GetBand(r, Integer(r.Diagrammbaender.size()) + 1), String());
    EXPECT_EQ(f.GetMode(r, Integer(r.Diagrammmodi.size()) + 1), String());
    EXPECT_FALSE(f.GetBand(r, 1).empty());
}

// Three ways to the same figures. On 20 m there are DL twice and F, which makes two countries
// worked, and one confirmed because only DL1A carries a mark. On 40 m both QSOs are with G, so one
// country is worked and one confirmed. 15 m holds I, confirmed, and 10 m stays at zero.
TEST_F(StatDiagramm, TheBandChartFromTheCountersEqualsTheQSOWalkAndPlainSQL) {
    Setups().getQSL()->BestaetigtZeichen = u"LE";
    Speichere({Q("DL1A", "DL", "2020-01-05", "14.200", "L"), Q("DL2A", "DL", "2020-02-05", "14.210"),
               Q("F1A", "F", "2021-03-05", "14.220"), Q("G1A", "G", "2021-03-06", "7.100", "L"),
               Q("G2A", "G", "2022-03-06", "7.110", "E"), Q("I1A", "I", "2023-03-06", "21.200", "L")});
    TStatDiagrammRec zaehler, walk;
    Bereite(zaehler, eDiagrammTypBand);
    // The same chart as the one before, but the start date takes it off the counters and onto the
    // QSOs. The early date lies before every QSO stored here and the end 0 leaves the range open,
    // so no QSO is lost.
    Bereite(walk, eDiagrammTypBand, String(), Tag("1900-01-01"), 0);
    ASSERT_TRUE(zaehler.ErgebnisBaender && walk.ErgebnisBaender);
    const struct {
        const char* band;
        Integer wkd, conf;
    } faelle[] = {{"20m", 2, 1}, {"40m", 1, 1}, {"15m", 1, 1}, {"10m", 0, 0}};
    for (const auto& fa : faelle) {
        const Integer p = Pos(zaehler, fa.band);
        EXPECT_EQ(zaehler.Band(p, 0), fa.wkd) << fa.band;
        EXPECT_EQ(zaehler.Band(p, 1), fa.conf) << fa.band;
        EXPECT_EQ(walk.Band(p, 0), fa.wkd) << fa.band;
        EXPECT_EQ(walk.Band(p, 1), fa.conf) << fa.band;
    }
    // The recount by plain SQL over the QSO table: different countries per band.
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TFDQuery sql(q.getDB()->SqLiteTreiber->FDConnection);
    sql.SQL().SetText(u"SELECT COUNT(DISTINCT " + logbuch->QSOSicht().GlobCNr2Feldname(3) + u") FROM " +
                      q.getDB()->SqLiteTreiber->TabelleName);
    sql.Open();
    Integer summe = 0;
    // The loop runs over every position of the block, not just those of the band string, so a
    // value written to a wrong place would spoil the sum.
    for (Integer p = 0; p < kDiagrammBandPositionen; ++p) summe += zaehler.Band(p, 0);
    EXPECT_EQ(summe, 4);  // DL (twice, counted once) and F on 20 m; G on 40 m; I on 15 m
    // The sum over the bands equals the number of different countries only because no country
    // occurs on two bands in this list. A QSO with DL on 40 m would raise the sum to 5 and leave
    // this count at 4.
    EXPECT_EQ(sql.Fields(0).AsInteger(), 4);
    // Three bands hold a value; 10 m and the others without one are not counted. The largest
    // single value is the 2 of the 20 m band, and it later sets the scale of the drawing.
    EXPECT_EQ(zaehler.anzwert, 3);
    EXPECT_EQ(zaehler.geswert, 2);
    // Split by mark: the QSL card mark L is kind 1, E kind 2.
    TStatDiagrammRec marken;
    Bereite(marken, eDiagrammTypBand, String(), 0, 0, StatSet(stDXCC), false, u"LE");
    // The third index picks the mark: 0 for any of them, 1 for L, 2 for E. G is confirmed by L in
    // one QSO and by E in the other, so each mark shows 1, yet the common value is also 1 and not
    // their sum.
    EXPECT_EQ(marken.Band(Pos(marken, "40m"), 1, 0), 1);
    EXPECT_EQ(marken.Band(Pos(marken, "40m"), 1, 1), 1);
    EXPECT_EQ(marken.Band(Pos(marken, "40m"), 1, 2), 1);
}

// Adds, changes and deletes QSOs in a mixed order and keeps the counters in step by hand. At the
// end the counters, the walk over the QSOs and SQL must give the same figures, so a counter that
// drifts by one somewhere in the sixty steps shows up here.
TEST_F(StatDiagramm, AfterRandomChangesTheBandChartsOfCountersQSOsAndPlainSQLAgree) {
    static const char* const dxcc[] = {"DL", "F", "G", "I", "EA", "OK"};
    static const char* const freq[] = {"14.200", "7.100", "21.200", "3.700"};
    static const char* const qslr[] = {"", "L", "E", "LE"};
    // A fixed seed, so that repeated runs of the same build go through the same changes and a
    // failure can be reproduced.
    unsigned zufall = 4711;
    auto naechste = [&](unsigned n) {
        zufall = zufall * 1103515245u + 12345u;
        // The unsigned multiplication wraps around by rule. The upper half is used because the low
        // bits of such a generator repeat after very short cycles; with them the remainder by 2 or
        // 4 would hardly vary.
        return (zufall >> 16) % n;
    };
    std::vector<std::string> calls;
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    auto finde = [&](TdbQSO& q, const std::string& call) {
        // The call holds the step number, as in X12A, and is never given twice, so an exact match
        // with a limit of one record finds the right QSO.
        return q.Erste(eKCall, eDBLimit1,
                       oMatchQSO->ErstelleSQL(2, eMatchGleich, S16(call), &logbuch->QSOSicht(), false, eStrNoTest));
    };
    for (Integer schritt = 0; schritt < 60; ++schritt) {
        // With no QSO left there is nothing to change or delete, so the step has to be an
        // addition.
        const unsigned art = calls.empty() ? 0 : naechste(3);
        if (art == 0) {
            const std::string call = "X" + std::to_string(schritt) + "A";
            // The parts are chosen so that any mix is a valid date without padding: years 2015 to
            // 2022, months 01 to 09 and days 10 to 18, the last digit running from 0 to 8.
            const std::string datum = std::to_string(2015 + naechste(8)) + "-0" + std::to_string(1 + naechste(9)) + "-1" +
                                      std::to_string(naechste(9));
            auto q = QSO(Q(call.c_str(), dxcc[naechste(6)], datum.c_str(), freq[naechste(4)], qslr[naechste(4)]));
            ASSERT_TRUE(q->Add(eDBChangeStd, false));
            s.AddStatistik2(q.get());
            calls.push_back(call);
            continue;
        }
        const size_t i = naechste(unsigned(calls.size()));
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(finde(q, calls[i])) << calls[i];
        // The counters must lose the QSO while the record still holds its old values. After a
        // change from DL to F the subtraction would hit F, and DL would keep a QSO that no longer
        // exists.
        s.SubStatistik(&q);
        if (art == 1) {
            // Country, frequency and marks change together, so the QSO may move to another band
            // and win or lose its confirmation in one step. It is counted again only after the
            // record is stored.
            q.LbSet(3, S16(dxcc[naechste(6)]));
            q.LbSet(18, S16(freq[naechste(4)]));
            q.LbSet(12, S16(qslr[naechste(4)]));
            ASSERT_TRUE(q.Change(eDBChangeStd));
            s.AddStatistik2(&q);
        } else {
            ASSERT_TRUE(q.Loesche());
            // The call leaves the list with its QSO, otherwise a later step would look for a
            // record that is gone. The counters already gave it up above.
            calls.erase(calls.begin() + std::ptrdiff_t(i));
        }
    }
    TStatDiagrammRec zaehler, walk;
    Bereite(zaehler, eDiagrammTypBand);
    Bereite(walk, eDiagrammTypBand, String(), Tag("1900-01-01"), 0);
    // The recount by plain SQL: different countries per band, worked and confirmed by "L".
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const TQSOProjekt& p = logbuch->QSOSicht();
    TFDQuery sql(q.getDB()->SqLiteTreiber->FDConnection);
    const String land = p.GlobCNr2Feldname(3);
    // The CASE has no ELSE and gives NULL for a QSO without the letter L, and COUNT DISTINCT skips
    // NULL. So the third column counts the confirmed countries of a band, with L as the only mark,
    // just as Bereite passes it. A QSO with E alone counts as worked.
    sql.SQL().SetText(u"SELECT " + p.GlobCNr2Feldname(15) + u", COUNT(DISTINCT " + land + u"), COUNT(DISTINCT CASE WHEN instr(" +
                      p.GlobCNr2Feldname(12) + u", 'L') > 0 THEN " + land + u" END) FROM " +
                      q.getDB()->SqLiteTreiber->TabelleName + u" GROUP BY 1");
    sql.Open();
    std::map<Char, std::pair<Integer, Integer>> erwartet;
    for (; !sql.Eof(); sql.Next()) {
        const String b = sql.Fields(0).AsString();
        // A row without a band belongs to no position of the chart and is left out.
        if (!b.empty()) erwartet[b[0]] = {sql.Fields(1).AsInteger(), sql.Fields(2).AsInteger()};
    }
    ASSERT_FALSE(erwartet.empty());
    Integer summe = 0;
    for (Integer pos = 1; pos <= Integer(zaehler.Diagrammbaender.size()); ++pos) {
        // The band string counts from 0 and the positions from 1. The index access of the map
        // creates a pair of zeros for a band SQL did not return, which is just what the chart must
        // show for it.
        const auto e = erwartet[zaehler.Diagrammbaender[pos - 1]];
        EXPECT_EQ(zaehler.Band(pos, 0), e.first) << pos;
        EXPECT_EQ(zaehler.Band(pos, 1), e.second) << pos;
        EXPECT_EQ(walk.Band(pos, 0), e.first) << pos;
        EXPECT_EQ(walk.Band(pos, 1), e.second) << pos;
    }
    // The monthly new-entity series adds up to the countries worked.
    TStatDiagrammRec neu;
    Bereite(neu, eDiagrammTypZeitNeu, T(u"Monate"));
    // A country is new in one slot, that of its first QSO, so the sum over all months equals the
    // number of different countries, whatever was changed or deleted before. Slots are addressed
    // by their distance from the first one, and the last is included.
    for (Integer k = 0; k <= neu.letztzeit - neu.erstzeit; ++k) summe += neu.Zeit(k, 0);
    TFDQuery alle(q.getDB()->SqLiteTreiber->FDConnection);
    alle.SQL().SetText(u"SELECT COUNT(DISTINCT " + land + u") FROM " + q.getDB()->SqLiteTreiber->TabelleName);
    alle.Open();
    EXPECT_EQ(summe, alle.Fields(0).AsInteger());
}

// Four QSOs over half a year with two empty months between them. The series of all entries counts
// a country in each month it was worked, the new one just in its first month, and the cumulative
// one adds up.
TEST_F(StatDiagramm, TheMonthlyTimeSeriesHasItsSlotsAndTheCumulativeOneNeverDecreases) {
    Speichere({Q("DL1A", "DL", "2023-11-05", "14.200", "L"), Q("F1A", "F", "2023-12-24", "14.200"),
               Q("DL2A", "DL", "2024-02-29", "14.200"), Q("G1A", "G", "2024-04-30", "7.100", "L")});
    TStatDiagrammRec r;
    Bereite(r, eDiagrammTypZeitAlle, T(u"Monate"));
    // A month's slot is year times 12 plus month: November 2023 is 24276 + 11 = 24287 and April
    // 2024 is 24288 + 4 = 24292. The ends are both included, which makes 24292 - 24287 + 1 = 6
    // slots.
    EXPECT_EQ(r.erstzeit, 2023 * 12 + 11);
    EXPECT_EQ(r.letztzeit, 2024 * 12 + 4);
    EXPECT_EQ(StatControlDiagrammFkt().GetAnzWert(r), 6);
    // November, December (slot year × 12 + 12), January, February, March, April.
    const Integer wkd[] = {1, 1, 0, 1, 0, 1};
    for (Integer k = 0; k < 6; ++k) EXPECT_EQ(r.Zeit(k, 0), wkd[k]) << k;
    EXPECT_EQ(r.Zeit(0, 1), 1);
    TStatDiagrammRec neu, kumm;
    Bereite(neu, eDiagrammTypZeitNeu, T(u"Monate"));
    Bereite(kumm, eDiagrammTypZeitKumm, T(u"Monate"));
    Integer summe = 0;
    for (Integer k = 0; k < 6; ++k) {
        summe += neu.Zeit(k, 0);
        if (k > 0) {
            // Not less rather than greater, because an empty month repeats the value before it.
            // The confirmed series has to obey the same rule.
            EXPECT_GE(kumm.Zeit(k, 0), kumm.Zeit(k - 1, 0)) << k;
            EXPECT_GE(kumm.Zeit(k, 1), kumm.Zeit(k - 1, 1)) << k;
        }
    }
    EXPECT_EQ(summe, 3);  // DL, F and G are new once each
    // The last cumulative value must equal the sum of the new ones; the second DL adds nothing to
    // either.
    EXPECT_EQ(kumm.Zeit(5, 0), 3);
}

// The series of all entries is read in one grouped query; every slot holds what a recount of the
// slot's own days (and hour) by plain SQL gives: distinct entities worked and confirmed, or QSOs.
TEST_F(StatDiagramm, EachResolutionsSeriesEqualsARecountOfEverySlot) {
    // The list sits on the edges: two DL QSOs within one hour, one QSO at 23:59 on New Year's Eve
    // and the next at 00:00, and long gaps. The first hour must show one country, two QSOs or two
    // calls, depending on what is counted, with one confirmed in each case.
    Speichere({Q("DL1A", "DL", "2023-12-28", "14.200", "L", "08:15"), Q("DL2A", "DL", "2023-12-28", "7.100", "", "08:40"),
               Q("F1A", "F", "2023-12-31", "14.200", "", "23:59"), Q("F2A", "F", "2024-01-01", "14.200", "L", "00:00"),
               Q("G1A", "G", "2024-01-03", "14.200", "", "12:00"), Q("DL1A", "DL", "2024-01-04", "14.200", "", "12:30"),
               Q("I1A", "I", "2024-04-01", "14.200", "L", "06:00"), Q("G2A", "G", "2025-07-15", "21.200", "L", "18:00")});
    struct TZeile {
        Integer tag, stunde;
        std::string call, dxcc;
        bool conf;
    };
    std::vector<TZeile> qsos;
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        const TQSOProjekt& p = logbuch->QSOSicht();
        TFDQuery a(q.getDB()->SqLiteTreiber->FDConnection);
        a.SQL().SetText(u"SELECT " + p.GlobCNr2Feldname(1) + u", " + p.GlobCNr2Feldname(28) + u", " +
                        p.GlobCNr2Feldname(2) + u", " + p.GlobCNr2Feldname(3) + u", " + p.GlobCNr2Feldname(12) +
                        u" FROM " + q.getDB()->SqLiteTreiber->TabelleName);
        a.Open();
        for (; !a.Eof(); a.Next()) {
            const String d = Strings().trim(a.Fields(0).AsString());
            // The date text is read with or without dashes, so the recount does not depend on how
            // the table writes it.
            const Integer tag = Dates().DateStringToDate(d, d.find(u'-') == String::npos ? u"yyyymmdd" : u"yyyy-mm-dd");
            // The hour is the first two characters of the time. A time that cannot be read becomes
            // -1, which matches no hour slot.
            qsos.push_back({tag, StrToIntDef(a.Fields(1).AsString().substr(0, 2), -1), U8(a.Fields(2).AsString()),
                            U8(a.Fields(3).AsString()), a.Fields(4).AsString().find(u'L') != String::npos});
        }
    }
    ASSERT_EQ(qsos.size(), 8u);
    // What a series counts: with qsoCall every QSO, otherwise the different values of its kind,
    // which are countries for DXCC and calls for the overview.
    struct TArt {
        const char* name;
        enumsetStatTyp was;
        bool qsoCall;
    };
    const TArt arten[] = {{"DXCC", StatSet(stDXCC), false},
                          {"QSOs", StatSet(stUebersicht), true},
                          {"calls", StatSet(stUebersicht), false}};
    for (const char16_t* zeitraum : {u"Stunden", u"Tage", u"Wochen", u"Monate", u"Vierteljahre", u"Jahre"})
        for (const TArt& art : arten) {
            SCOPED_TRACE(U8(String(zeitraum)) + " " + art.name);
            TStatDiagrammRec r;
            Bereite(r, eDiagrammTypZeitAlle, T(zeitraum), 0, 0, art.was, art.qsoCall);
            // Had the run chosen a coarser resolution, its slot numbers would belong to another
            // unit and the loop below would ask SlotTage for the wrong days.
            ASSERT_EQ(r.Zeitraum, T(zeitraum));
            Integer summe = 0;
            for (Integer i = r.erstzeit; i <= r.letztzeit; ++i) {
                Integer von = 0, bis = 0;
                std::set<std::string> w, c;
                Integer n = 0, nc = 0;
                // SlotTage gives the first and last day of the slot, both included. If the number
                // names no days, such as week 53 of a year with 52 weeks, nothing is counted and
                // the chart must hold 0 there.
                if (TStatControlDiagrammFkt::SlotTage(T(zeitraum), i, von, bis))
                    for (const TZeile& z : qsos) {
                        if (z.tag < von || z.tag > bis) continue;
                        // An hour slot is the day number times 24 plus the hour. SlotTage yields
                        // just its day, so the hour is taken from the remainder.
                        if (String(zeitraum) == u"Stunden" && z.stunde != i % 24) continue;
                        const std::string wert = art.was == StatSet(stDXCC) ? z.dxcc : z.call;
                        w.insert(wert);
                        ++n;
                        // The comma ties both steps to the condition: the confirmed value enters
                        // the set and the QSO count rises together.
                        if (z.conf) c.insert(wert), ++nc;
                    }
                const Integer k = i - r.erstzeit;
                EXPECT_EQ(r.Zeit(k, 0), art.qsoCall ? n : Integer(w.size())) << i;
                EXPECT_EQ(r.Zeit(k, 1), art.qsoCall ? nc : Integer(c.size())) << i;
                summe += r.Zeit(k, 0);
            }
            // Without this, a chart of zeros and a recount of zeros would agree and the test would
            // pass on nothing.
            EXPECT_GT(summe, 0);
        }
}

// Checks the two directions against each other: ZeitSlot turns a day into its slot number,
// SlotTage turns the number back into first and last day.
TEST_F(StatDiagramm, SlotsOfEachResolutionCoverTheirDays) {
    using F = TStatControlDiagrammFkt;
    Integer von = 0, bis = 0;
    // December is year × 12 + 12 and reads as month 12 of that year.
    const Integer dez = F::ZeitSlot(T(u"Monate"), Tag("2023-12-24"), 0);
    EXPECT_EQ(dez, 2023 * 12 + 12);
    ASSERT_TRUE(F::SlotTage(T(u"Monate"), dez, von, bis));
    EXPECT_EQ(von, Tag("2023-12-01"));
    EXPECT_EQ(bis, Tag("2023-12-31"));
    // Month ends of different length: a leap February, an ordinary one and a month of 30 days.
    const struct {
        const char* tag;
        const char* ende;
    } monate[] = {{"2024-02-10", "2024-02-29"}, {"2023-02-10", "2023-02-28"}, {"2024-04-10", "2024-04-30"}};
    for (const auto& m : monate) {
        ASSERT_TRUE(F::SlotTage(T(u"Monate"), F::ZeitSlot(T(u"Monate"), Tag(m.tag), 0), von, bis));
        EXPECT_EQ(bis, Tag(m.ende)) << m.tag;
    }
    // A week across the new year is one slot, Monday to Sunday.
    const Integer w = F::ZeitSlot(T(u"Wochen"), Tag("2020-12-31"), 0);
    EXPECT_EQ(F::ZeitSlot(T(u"Wochen"), Tag("2021-01-03"), 0), w);
    EXPECT_NE(F::ZeitSlot(T(u"Wochen"), Tag("2021-01-04"), 0), w);
    // The days come back as 28 December to 3 January although they lie in two years, so the year
    // in the slot number is that of the week and not that of the day.
    ASSERT_TRUE(F::SlotTage(T(u"Wochen"), w, von, bis));
    EXPECT_EQ(von, Tag("2020-12-28"));
    EXPECT_EQ(bis, Tag("2021-01-03"));
    // Week 53 of a year of 52 weeks names no days.
    EXPECT_FALSE(F::SlotTage(T(u"Wochen"), 2021 * 53 + 53, von, bis));
}

TEST_F(StatDiagramm, TooFineResolutionsCoarsenWithAWarningAndStayInsideTheBlock) {
    // About 7,091 days lie between these two QSOs, which is some 170,000 hours. Hours are asked
    // for and the run settles on weeks.
    Speichere({Q("DL1A", "DL", "2005-01-01", "14.200"), Q("F1A", "F", "2024-06-01", "14.200")});
    // The slots are counted after the range is known; the first slot's step ends the run.
    StatControlDiagrammFkt().onDiagrammFortschritt = nullptr;
    // Prepares like Bereite, but stops early: range and resolution are then fixed, while the long
    // count over the slots is spared.
    auto bereiteBisZumErstenSlot = [&](TStatDiagrammRec& r, const char16_t* zeitraum) {
        TStatControlDiagrammFkt& f = StatControlDiagrammFkt();
        f.Reset_(r, nullptr, false);
        bool neu = false;
        f.SetWerte(r, u"L", logbuch, StatSet(stDXCC), String(), Setups().getStatistik()->ErweitertValues, false,
                   eDiagrammTypZeitAlle, 0, 0, T(zeitraum), String(), String(), String(), neu);
        // The handler is called with a step and a text. The first call of step 1 that is not the
        // Init message belongs to a slot, and raising the flag there ends the run.
        f.onDiagrammFortschritt = [](Byte was, Integer, const String& s, Integer, bool& abbruch) {
            abbruch = was == 1 && s != u"Init";
        };
        f.VorbereitungDiagrammDB(r, 1);
        // The handler sits on the object that the other tests use as well. Left in place, it would
        // abort their preparations too.
        f.onDiagrammFortschritt = nullptr;
    };
    TStatDiagrammRec r;
    bereiteBisZumErstenSlot(r, u"Stunden");
    EXPECT_EQ(r.Zeitraum, T(u"Wochen"));
    // One warning for the whole coarsening, naming the resolution reached and not those passed on
    // the way.
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0], U8(T(u"Zeitauflösung zu gering. Es wird neu aufgelöst auf ") + T(u"Wochen") + u"."));
    EXPECT_EQ(r.erstzeit, TStatControlDiagrammFkt::ZeitSlot(T(u"Wochen"), Tag("2005-01-01"), 0));
    EXPECT_TRUE(r.abgebrochen);
    // A stray early date: days coarsen too and nothing is written past the block.
    Speichere({Q("G1A", "G", "1700-01-01", "14.200")});
    warnungen.clear();
    TStatDiagrammRec t;
    bereiteBisZumErstenSlot(t, u"Tage");
    EXPECT_NE(t.Zeitraum, T(u"Tage"));
    EXPECT_EQ(t.erstzeit, TStatControlDiagrammFkt::ZeitSlot(t.Zeitraum, Tag("1700-01-01"), 0));
    // The values are addressed by their distance from the first slot, so the largest distance has
    // to stay below the size of the block. An equal value would already be one place too far.
    EXPECT_LT(t.letztzeit - t.erstzeit, kDiagrammZeitSlots);
    EXPECT_EQ(warnungen.size(), 1u);
}

TEST_F(StatDiagramm, PeriodsCountWeekdaysYearDigitsAndCallsOrQSOs) {
    // 2024-06-02 is a Sunday, 2024-06-03 a Monday.
    Speichere({Q("DL1A", "DL", "2024-06-02", "14.200"), Q("DL1A", "DL", "2024-06-03", "14.200"),
               Q("DL1A", "DL", "2024-06-03", "7.100"), Q("F1A", "F", "2013-06-03", "14.200"),
               Q("G1A", "G", "2023-06-03", "14.200")});
    // Recurring periods fold the dates onto a small ring, so QSOs of different years meet in one
    // slot. These slots count from 1 for the weekdays, Monday first, unlike the running series,
    // which start at 0.
    TStatDiagrammRec r;
    Bereite(r, eDiagrammTypZeitraum, T(u"Wochentage"));
    EXPECT_EQ(r.anzwert, 7);
    EXPECT_EQ(r.Zeit(7, 0), 1);  // Sunday: DL
    // Monday holds two QSOs with DL and one with F from 2013; the countries are counted once each,
    // which makes 2.
    EXPECT_EQ(r.Zeit(1, 0), 2);  // Monday: DL, F
    EXPECT_EQ(r.Zeit(6, 0), 1);  // Saturday: G
    TStatDiagrammRec j;
    // Years are grouped by their last digit, so there are ten slots. F in 2013 and G in 2023 share
    // digit 3, and the DL QSOs of 2024 make one country at digit 4.
    Bereite(j, eDiagrammTypZeitraum, T(u"Jahre"));
    EXPECT_EQ(j.anzwert, 10);
    EXPECT_EQ(j.Zeit(3, 0), 2);  // 2013 and 2023
    EXPECT_EQ(j.Zeit(4, 0), 1);
    // The overview: each QSO counts with QSOs, each call once without.
    TStatDiagrammRec qsos, calls;
    Bereite(qsos, eDiagrammTypZeitraum, T(u"Wochentage"), 0, 0, StatSet(stUebersicht), true);
    Bereite(calls, eDiagrammTypZeitraum, T(u"Wochentage"), 0, 0, StatSet(stUebersicht), false);
    // On Monday DL1A was worked twice and F1A once: three QSOs, but two calls.
    EXPECT_EQ(qsos.Zeit(1, 0), 3);
    EXPECT_EQ(calls.Zeit(1, 0), 2);
}

TEST_F(StatDiagramm, AnEmptyLogbookDrawsTheEmptyTimeChart) {
    TStatDiagrammRec r;
    Bereite(r, eDiagrammTypZeitAlle, T(u"Monate"));
    // The slot count stays at 1 even without a QSO, since first and last slot are both counted; it
    // does not tell whether there is any data. The largest value 0 does.
    EXPECT_EQ(StatControlDiagrammFkt().GetAnzWert(r), 1);
    EXPECT_EQ(r.geswert, 0);
    TBitmap b;
    b.SetSize(400, 200);
    TDiagrammUmgebung u;
    // geswert 0 has no scale: nothing to show, and no undefined step.
    EXPECT_FALSE(ZeichneDiagrammGUI(r, StatControlDiagrammFkt(), b.Canvas(), 400, 200, 0, 0, false, 1.0, u));
    // The same record with the flag for an empty chart set: now the drawing runs and reports
    // success.
    EXPECT_TRUE(ZeichneDiagrammGUI(r, StatControlDiagrammFkt(), b.Canvas(), 400, 200, 0, 0, true, 1.0, u));
}

TEST_F(StatDiagramm, ARecordBeingPreparedIsNeitherResetNorPreparedAgain) {
    Speichere({Q("DL1A", "DL", "2020-01-05", "14.200", "L")});
    // The pane has no parent and no window here. Its records and flags can still be used directly,
    // which lets the test play the part of a resize during a run.
    TStatControlDiagrammCtrl pane(nullptr);
    bool neu = false;
    pane.InitWerte_(1, u"L", logbuch, StatSet(stDXCC), String(), false, eDiagrammTypBand, 0, 0, String(), String(),
                    String(), String(), neu);
    ASSERT_TRUE(neu);
    // Without a window the pane's progress handler stops every run: prepared here directly.
    StatControlDiagrammFkt().onDiagrammFortschritt = nullptr;
    StatControlDiagrammFkt().VorbereitungDiagrammDB(pane.R[1], 1);
    ASSERT_TRUE(pane.R[1].ErgebnisBaender);
    // Just the address is kept. If the reset went through, the record would drop its block and the
    // comparison below would notice.
    const TarrBand* block = pane.R[1].ErgebnisBaender.get();
    // A resize arriving from the progress handler asks for other settings while the run is on.
    pane.inVorbereitung[1] = true;
    // Kind, marks and chart type all differ from the first request, so in the normal case this
    // would count as new. The flag has to win over that, because the running preparation still
    // writes into the block.
    pane.InitWerte_(1, u"LE", logbuch, StatSet(stWAE), String(), true, eDiagrammTypMode, 0, 0, String(), String(),
                    String(), String(), neu);
    EXPECT_FALSE(neu);
    EXPECT_EQ(pane.R[1].ErgebnisBaender.get(), block);
    EXPECT_EQ(pane.R[1].DiagrammTyp, eDiagrammTypBand);
    // A pattern no preparation would leave behind: the one stored QSO can give no value above 1.
    // Cell 12 is the first value of band position 1, which a second run would write anew.
    pane.R[1].ErgebnisBaender->fill(7);
    pane.VorbereitungDB(1);
    EXPECT_EQ((*pane.R[1].ErgebnisBaender)[12], 7);  // not prepared again
    // Once the run has ended the request takes effect.
    pane.inVorbereitung[1] = false;
    pane.InitWerte_(1, u"LE", logbuch, StatSet(stWAE), String(), true, eDiagrammTypMode, 0, 0, String(), String(),
                    String(), String(), neu);
    EXPECT_TRUE(neu);
    EXPECT_EQ(pane.R[1].DiagrammTyp, eDiagrammTypMode);
}

TEST(StatDiagrammBitmap, TheFontsFollowTheWindowsResolutionOnce) {
    // A window at 144 dots per inch against fonts made for 96 needs a factor of 1.5. The bitmap
    // and its canvas each have a font, and both must follow.
    TqkForm f(nullptr);
    f.ChangeDPI(144);
    ASSERT_EQ(f.PixelsPerInch(), 144);
    TqkBitmap32 b(&f);
    b.SetSize(10, 10);
    b.Font().SetSize(10);
    b.Canvas().Font().SetSize(10);
    ASSERT_EQ(b.Font().PixelsPerInch(), 96);
    b.CheckChangePPI();
    EXPECT_EQ(b.Font().PixelsPerInch(), 144);
    EXPECT_EQ(b.Canvas().Font().PixelsPerInch(), 144);
    // Height and size are noted after the first adjustment. A second call at the same resolution
    // must not apply the factor again, or the text would grow with every redraw.
    const Integer hoehe = b.Font().Height(), groesse = b.Font().Size();
    b.CheckChangePPI();
    EXPECT_EQ(b.Font().Height(), hoehe);
    EXPECT_EQ(b.Font().Size(), groesse);
}

// --- drawing

class StatDiagrammZeichnen : public StatDiagramm {
protected:
    // A band chart of two bands with the given worked and confirmed values.
    TStatDiagrammRec BandRec(Integer w1, Integer c1, Integer w2, Integer c2) {
        // Fills the record by hand, so the drawing can be tested with chosen numbers and without
        // any QSO. Bands and values have to match by position: 20 m stands first in the string and
        // is position 1, 40 m is position 2.
        TStatDiagrammRec r;
        StatControlDiagrammFkt().Reset_(r, nullptr, false);
        r.DiagrammTyp = eDiagrammTypBand;
        r.StatWas = StatSet(stDXCC);
        r.Diagrammbaender = String(1, Baender().BandName2Code(u"20m")) + String(1, Baender().BandName2Code(u"40m"));
        r.anzbalken = 3;
        // Each position takes twelve cells, the worked value in the first and the confirmed one
        // six cells on. Position 2 thus starts at cell 24 and has its confirmed value in cell 30.
        r.ErgebnisBaender = std::make_unique<TarrBand>();
        r.ErgebnisBaender->fill(0);
        (*r.ErgebnisBaender)[1 * 12] = w1;
        (*r.ErgebnisBaender)[1 * 12 + 6] = c1;
        (*r.ErgebnisBaender)[2 * 12] = w2;
        (*r.ErgebnisBaender)[2 * 12 + 6] = c2;
        r.anzwert = 2;
        // The largest of the four values, needed for the scale; with 0 the drawing would refuse
        // the record unless an empty chart is asked for.
        r.geswert = std::max({w1, c1, w2, c2});
        return r;
    }
    // The two series colours belong to the general settings and not to the statistics record that
    // the base class puts back, so they are saved separately. They are plain and far apart, which
    // lets a single pixel tell the series.
    void SetUp() override {
        StatDiagramm::SetUp();
        farbeAlt = {Setups().FarbeStatEmpfang_gc, Setups().FarbeStatBestaetigt_gc};
        Setups().FarbeStatEmpfang_gc = RGB(0, 160, 0);
        Setups().FarbeStatBestaetigt_gc = RGB(200, 0, 0);
        Setups().ResetAllgStatistikDiagramm();
    }
    void TearDown() override {
        Setups().FarbeStatEmpfang_gc = farbeAlt.first;
        Setups().FarbeStatBestaetigt_gc = farbeAlt.second;
        StatDiagramm::TearDown();
    }
    std::pair<TColor, TColor> farbeAlt;
};

TEST_F(StatDiagrammZeichnen, BarsStandAsHighAsTheirValuesInTheSeriesColours) {
    TStatDiagrammRec r = BandRec(100, 50, 40, 0);
    TBitmap b;
    b.SetSize(800, 400);
    TDiagrammUmgebung u;
    ASSERT_TRUE(ZeichneDiagrammGUI(r, StatControlDiagrammFkt(), b.Canvas(), 800, 400, 0, 0, false, 1.0, u));
    // Band rows from the last position down: 40 m first, then 20 m; worked, confirmed each.
    ASSERT_EQ(r.Balken.size(), 4u);
    const TStatDiagrammBalken& w40 = r.Balken[0];
    const TStatDiagrammBalken& w20 = r.Balken[2];
    const TStatDiagrammBalken& c20 = r.Balken[3];
    EXPECT_EQ(U8(w20.caption), "20m " + U8(T(u"gearbeitet")) + " : 100");
    const Integer h100 = w20.bottom - w20.top, h50 = c20.bottom - c20.top, h40 = w40.bottom - w40.top;
    // The bar for 100 has to be twice as high as the one for 50, with one pixel left for rounding.
    // For 40 against 100 both sides are multiplied out, so the tolerance of 10 again means one
    // pixel of the smaller bar.
    EXPECT_NEAR(h100, 2 * h50, 1);
    EXPECT_NEAR(h40 * 10, h100 * 4, 10);
    auto farbe = [&](const TStatDiagrammBalken& x) {
        // The colour is taken from the middle of the bar, away from borders and labels. The mask
        // drops the top byte, which is not part of the red, green and blue values compared here.
        return b.Canvas().Pixels((x.left + x.right) / 2, (x.top + x.bottom) / 2) & 0xFFFFFF;
    };
    EXPECT_EQ(farbe(w20), RGB(0, 160, 0));
    EXPECT_EQ(farbe(c20), RGB(200, 0, 0));
    // The hover areas lie inside the picture.
    for (const auto& x : r.Balken) {
        EXPECT_GE(x.left, 0);
        EXPECT_LE(x.right, 800);
        EXPECT_GE(x.top, 0);
        EXPECT_LE(x.bottom, 400);
    }
}

TEST_F(StatDiagrammZeichnen, TheScaleFollowsTheLargestValueAndTheFactorHidesLabelsAndGrid) {
    Integer schritt = 0, linien = 0;
    // The step is a round number and the line count says how many steps fit: 950 divided by 50 is
    // 19, and 95 divided by 5 is 19 again. For 0 the step is 1 and not 0, so dividing by it stays
    // possible.
    DiagrammSkala(950, true, schritt, linien);
    EXPECT_EQ(schritt, 50);
    EXPECT_EQ(linien, 19);
    DiagrammSkala(0, true, schritt, linien);
    EXPECT_EQ(schritt, 1);
    EXPECT_EQ(linien, 0);
    DiagrammSkala(95, false, schritt, linien);
    EXPECT_EQ(schritt, 5);
    EXPECT_EQ(linien, 19);
    // The live drawing (factor 0.05) writes no value labels: above the bars stays background.
    TStatDiagrammRec r = BandRec(100, 50, 40, 0);
    // Draws the same record with the given factor and counts the pixels that are not background in
    // a strip above the 20 m bar, where its value would be written.
    auto textPixel = [&](double faktor) {
        TBitmap b;
        b.SetSize(800, 400);
        TDiagrammUmgebung u;
        ZeichneDiagrammGUI(r, StatControlDiagrammFkt(), b.Canvas(), 800, 400, 0, 0, false, faktor, u);
        const TStatDiagrammBalken& w20 = r.Balken[2];
        // The top right corner of the picture serves as the background colour, so the count does
        // not depend on which colour is set.
        const TColor hg = b.Canvas().Pixels(799, 0) & 0xFFFFFF;
        Integer n = 0;
        const Integer oben = w20.top - 20;
        // The strip starts at most twenty rows above the bar, never above the picture, and ends
        // one row short of it, so the bar's own edge is not taken for text.
        for (Integer y = std::max(0, oben); y < w20.top - 1; ++y)
            for (Integer x = w20.left - 40; x < w20.right; ++x)
                if ((b.Canvas().Pixels(x, y) & 0xFFFFFF) != hg) ++n;
        return n;
    };
    EXPECT_GT(textPixel(1.0), 0);
    EXPECT_EQ(textPixel(0.05), 0);
}

TEST_F(StatDiagrammZeichnen, NarrowSlotsDrawLinesAndTheHoverTakesTheLastMatch) {
    TStatDiagrammRec r = BandRec(10, 5, 7, 3);
    TBitmap b;
    b.SetSize(300, 200);
    TDiagrammUmgebung u;
    // The old layout's margins and six slots of one pixel.
    const Integer breite = b.Canvas().TextWidth(u"88888888") + 20 + 6;
    ZeichneDiagrammGUI(r, StatControlDiagrammFkt(), b.Canvas(), breite, 200, 0, 0, false, 1.0, u);
    ASSERT_FALSE(r.Balken.empty());
    // Even a line has an area of one pixel's width, so the mouse can still find it.
    for (const auto& x : r.Balken) EXPECT_EQ(x.right - x.left, 1);
    // Over overlapping areas the one recorded last wins (the confirmed point over the worked).
    TStatControlDiagrammCtrl pane(nullptr);
    pane.R[1].Balken = {{0, 0, 10, 10, u"gearbeitet"}, {0, 0, 10, 10, u"bestätigt"}};
    pane.imgmousemove(1, 5, 5);  // without a window nothing is shown, and nothing breaks
    const TStatDiagrammBalken* treffer = nullptr;
    for (const auto& x : pane.R[1].Balken)
        if (5 >= x.left && 5 <= x.right && 5 >= x.top && 5 <= x.bottom) treffer = &x;
    // The search does not stop at the first hit but lets later ones replace it. Both areas cover
    // the point 5,5, so the second remains, which is also the one drawn on top.
    ASSERT_NE(treffer, nullptr);
    EXPECT_EQ(treffer->caption, u"bestätigt");
}

TEST_F(StatDiagrammZeichnen, TheNewLayoutsPictureGetsTransparentCorners) {
    TImage img(nullptr);
    img.Picture().Bitmap().SetSize(50, 30);
    img.Picture().Bitmap().Canvas().Brush().SetColor(clWhite);
    img.Picture().Bitmap().Canvas().FillRect(Rect(0, 0, 50, 30));
    EckenTransparent(&img);
    TCanvas& c = img.Picture().Bitmap().Canvas();
    const TColor e = RGB(243, 242, 241);
    // Each corner loses an angle of three pixels along both edges. The picture is 50 by 30, so the
    // last column is 49 and the last row 29.
    for (const auto& [x, y] : std::vector<std::pair<Integer, Integer>>{
             {0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {49, 0}, {47, 0}, {49, 2}, {0, 29}, {49, 29}, {47, 29}, {49, 27}})
        EXPECT_EQ(c.Pixels(x, y) & 0xFFFFFF, e) << x << "," << y;
    // The limits of the corner: the fourth pixel of the edge and the first one on the diagonal
    // keep their white.
    EXPECT_EQ(c.Pixels(3, 0) & 0xFFFFFF, RGB(255, 255, 255));
    EXPECT_EQ(c.Pixels(1, 1) & 0xFFFFFF, RGB(255, 255, 255));
    EXPECT_TRUE(img.Transparent());
}

// --- pane rules

TEST(StatDiagrammRegeln, TheStartChartsSpanPicksItsUnit) {
    // Spans in days and the unit expected for them, with values from each part of the range. A
    // span of 0 gives days and not hours; hours belong to the span of 1.
    const struct {
        Integer tage;
        const char16_t* einheit;
    } faelle[] = {{1, u"Stunden"}, {0, u"Tage"}, {10, u"Tage"}, {32, u"Wochen"}, {141, u"Monate"},
                  {365, u"Monate"}, {1096, u"Jahre"}};
    for (const auto& f : faelle)
        EXPECT_EQ(TStatControlDiagrammCtrl::ZeitraumFuerSpanne(f.tage), Uebersetze(f.einheit)) << f.tage;
    TStatControlDiagrammCtrl pane(nullptr);
    // Numbers outside the known ones, here 0 and 7, fall back to the band chart instead of giving
    // an undefined type.
    EXPECT_EQ(pane.Nr2Diagrammtyp(0), eDiagrammTypBand);
    EXPECT_EQ(pane.Nr2Diagrammtyp(7), eDiagrammTypBand);
    EXPECT_EQ(pane.Nr2Diagrammtyp(6), eDiagrammTypZeitraum);
}

TEST(StatDiagrammRegeln, TheExportNameDecidesTheFileKind) {
    // The name and the chosen filter decide together. A name without an extension gets the one of
    // the filter, a name ending in .jpg, .jpeg or .png keeps its kind in either case of letters,
    // and jpg in the middle of a name does not count.
    const struct {
        const char16_t* name;
        bool jpg, png;
        enumBildFormat art;
        const char16_t* ergebnis;
    } faelle[] = {
        {u"chart", false, false, eBildFormatBMP, u"chart.bmp"},
        {u"chart", true, false, eBildFormatJPEG, u"chart.jpg"},
        {u"CHART.JPEG", false, false, eBildFormatJPEG, u"CHART.JPEG"},
        {u"xjpgx.bmp", false, false, eBildFormatBMP, u"xjpgx.bmp"},
        {u"xjpgx.bmp", true, false, eBildFormatJPEG, u"xjpgx.bmp"},
        {u"bild.png", false, false, eBildFormatPNG, u"bild.png"},
        {u"bild", false, true, eBildFormatPNG, u"bild.png"},
        {u"a.jpg", false, false, eBildFormatJPEG, u"a.jpg"},
    };
    for (const auto& f : faelle) {
        String n = f.name;
        // The flags of the table become the filter number: 1 for JPEG, 3 for PNG, 2 otherwise. The
        // name is passed by reference and may come back with an extension added.
        EXPECT_EQ(ExportBildFormat(n, f.jpg ? 1 : f.png ? 3 : 2), f.art) << StringToUtf8(f.name);
        EXPECT_EQ(n, String(f.ergebnis));
    }
    double w = 800, h = 400;
    // The picture grows by the smaller of the two factors, so it fits and keeps its shape. For 800
    // by 400 these are 5 and 15, which gives 4000 by 2000; for 400 by 800 they are 10 and 7.5,
    // which gives 3000 by 6000.
    TStatControlDiagrammCtrl::DruckGroesse(w, h, 4000, 6000);
    EXPECT_DOUBLE_EQ(w, 4000);
    EXPECT_DOUBLE_EQ(h, 2000);
    w = 400, h = 800;
    TStatControlDiagrammCtrl::DruckGroesse(w, h, 4000, 6000);
    EXPECT_DOUBLE_EQ(w, 3000);
    EXPECT_DOUBLE_EQ(h, 6000);
}

// --- settings record

TEST_F(StatDiagramm, TheSettingsRecordStoresDaysPeriodsAndKeepsTheConditionsFromTheRightPanel) {
    // The way of the dialog's data without the dialog: InitDatenRec fills a record, the test
    // alters it as a user would, SpeichereDatenRec writes it to the settings, and
    // FreigebenDatenRec releases the field list that the first step created.
    TStatistikEinstellungDiagrammCtrl c;
    c.Init(nullptr, logbuch, true, false);
    Setups().getStatistik()->ErweitertValues[1] = {3, 1, "DL"};
    TStatistikEinstellungDiagrammCtrlRec r;
    c.InitDatenRec(r);
    ASSERT_TRUE(r.Feld_Liste);
    EXPECT_GT(r.Feld_Liste->Count(), 0);
    // There is no month 13, so this text must be stored as 0, which means no start date, while the
    // valid end date is kept.
    r.eDiagrammNeuvontext_s = u"2024-13-40";
    r.eDiagrammNeubistext_s = u"2024-05-01";
    // Both lists are set to index 1 but hold different units: one has the recurring periods, the
    // other the running ones. The second argument of i2Zeitraum tells them apart.
    r.DiagrammZeitraumZeitraum_i = 1;
    r.DiagrammZeitablaufZeitraum_i = 1;
    // The record's conditions are emptied on purpose. Since the last argument of the save is
    // false, they must not reach the settings, where the condition set above has to survive.
    r.RecLogCheckValues = TStatCheckValues14{};
    r.DiagrammBand_b = true;
    r.DiagrammZeitAlle_b = false;
    // The old text is replaced as a whole and not extended, so just the letter of the band chart
    // is left.
    Setups().getStatistik()->DiagrammDashboard = u"AM";
    c.SpeichereDatenRec(r, false);
    const ToSetupStatistik& st = *Setups().getStatistik();
    EXPECT_EQ(st.DatumVon, 0);
    EXPECT_EQ(st.DatumBis, Tag("2024-05-01"));
    EXPECT_EQ(st.DiagrammZeitraumZeitraum, ToStatistiken::i2Zeitraum(1, true));
    EXPECT_EQ(st.DiagrammZeitablaufZeitraum, ToStatistiken::i2Zeitraum(1, false));
    EXPECT_EQ(ToStatistiken::Zeitraum2i(st.DiagrammZeitraumZeitraum), 1);
    EXPECT_EQ(st.ErweitertValues[1].f, 3);  // kept: saved without the conditions
    EXPECT_EQ(U8(st.DiagrammDashboard), "B");
    c.FreigebenDatenRec(r);
    EXPECT_FALSE(r.Feld_Liste);
}

TEST_F(StatDiagramm, StandardColoursReachTheSettingsOnlyWithOK) {
    // A colour no default would have, so any write to the settings would be seen.
    Setups().getStatistik()->Diagramm.DHintergrundColor_gc = RGB(1, 2, 3);
    TStatistikEinstellungDiagrammCtrl c;
    c.Init(nullptr, logbuch, true, false);
    TStatistikEinstellungDiagrammCtrlRec r;
    c.Standardfarben(r);
    EXPECT_EQ(r.DHintergrund_gc & 0xFFFFFF, RGB(255, 255, 255));
    EXPECT_EQ(Setups().getStatistik()->Diagramm.DHintergrundColor_gc, RGB(1, 2, 3));
}

TEST_F(StatDiagramm, UnderTheNightSchemeATealBackgroundOpensAsTheSchemesBackground) {
    // The scheme is part of the layout settings, which the fixture's saved statistics record does
    // not cover, so the test puts it back itself.
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaNachtKV7;
    Setups().getStatistik()->Diagramm.DHintergrundColor_gc = RGB(0, 128, 128);
    TStatistikEinstellungDiagrammCtrl c;
    c.Init(nullptr, logbuch, true, false);
    TStatistikEinstellungDiagrammCtrlRec r;
    c.DiagrammFarbenInRec(r);
    const TColor nacht = Setups().HintergrundColor_gc(true, eFarbschemaNo);
    // If the scheme's background were this teal anyway, the comparisons below would prove nothing.
    ASSERT_NE(nacht & 0xFFFFFF, RGB(0, 128, 128));
    EXPECT_EQ(r.DHintergrund_gc, nacht);
    // The record keeps the background twice, as present and as former value, and both must be the
    // replaced one. The function used for drawing has to give the same colour.
    EXPECT_EQ(r.DiagrammHintergrundAlt_gc, nacht);
    EXPECT_EQ(DiagrammHintergrund(true, false), nacht);
    Setups().getLayout()->FarbschemaIntern = alt;
}

TEST_F(StatDiagramm, TheFormsConditionRowsKeepWhatMakesAConditionAndFiftyCharacters) {
    TStatistikEinstellungDiagrammCtrl c;
    c.Init(nullptr, logbuch, true, false);
    TStatistikEinstellungDiagrammForm f(nullptr, &c);
    TStatistikEinstellungDiagrammCtrlRec r;
    c.InitDatenRec(r);
    f.DatenInForm(r);
    // Field and operator are read from the tags of their edits, not from the visible text, so
    // setting the tags is enough to act as if they had been picked from the lists.
    auto zeile = [&](Integer k, Integer feld, Integer op, const String& w) {
        f.eF[k]->SetTag(feld);
        f.eO[k]->SetTag(op);
        f.eLCW[k]->SetText(w);
    };
    zeile(1, 3, 5, String());              // "leer" without value: kept
    zeile(2, 3, 1, String());              // "gleich" without value: dropped
    zeile(3, -1, 1, u"DL");                // no field: dropped
    zeile(4, 2, 1, String(60, u'X'));      // 60 characters: 50 kept
    zeile(5, 2, 0, u"DL");                 // no operator: dropped
    // "ähnlich" chosen in the operator list stores 11.
    f.FeldEnter(f.eO[6], true);
    f.tLCO->SetItemIndex(10);
    f.ListeGewaehlt(f.tLCO);
    // Field and value are set as well, since a row with an operator alone would be dropped like
    // the others.
    f.eF[6]->SetTag(2);
    f.eLCW[6]->SetText(u"DL1ABC");
    TStatistikEinstellungDiagrammCtrlRec aus;
    f.DatenAusForm(aus);
    // Operator 0 marks a row without a condition; the dropped rows keep their number and leave a
    // gap, so the later rows do not move up.
    EXPECT_EQ(aus.RecLogCheckValues[1].o, 5);
    EXPECT_EQ(aus.RecLogCheckValues[2].o, 0);
    EXPECT_EQ(aus.RecLogCheckValues[3].o, 0);
    EXPECT_EQ(aus.RecLogCheckValues[4].w.size(), 50u);
    EXPECT_EQ(aus.RecLogCheckValues[5].o, 0);
    EXPECT_EQ(aus.RecLogCheckValues[6].o, 11);
    EXPECT_EQ(U8(f.eO[6]->Text()), U8(Uebersetze(kDiagrammOperatoren[10])));
    // Escape closes an open calendar first and is consumed.
    f.Show();
    f.eDiagrammNeuvon->WechsleKalenderOderZeitpicker();
    ASSERT_TRUE(f.eDiagrammNeuvon->KalenderOderZeitpickerSichtbar());
    // The key is passed by reference. The handler sets it to 0 once it has used it, so the same
    // press does not go on to close the dialog.
    Word taste = VK_ESCAPE;
    f.FormKeyDown(&f, taste, TShiftState{});
    EXPECT_FALSE(f.eDiagrammNeuvon->KalenderOderZeitpickerSichtbar());
    EXPECT_EQ(taste, 0);
    f.Hide();
    // "Leeren" empties all 42 edits.
    f.ZeigeSeite(1004);
    f.StandardClick();
    for (Integer k = 1; k <= 14; ++k) {
        EXPECT_TRUE(f.eF[k]->Text().empty() && f.eO[k]->Text().empty() && f.eLCW[k]->Text().empty()) << k;
        // Emptying the text is not enough: the tag must return to -1, the value for no field, or
        // an empty looking row would still carry its old field.
        EXPECT_EQ(f.eF[k]->Tag(), -1);
    }
    c.FreigebenDatenRec(r);
}

// The dialog's looks: the page menu of the older looks, the page tabs for screen readers, and in
// the version-7 layouts the extended conditions alone with the logbook's grouped field list.
TEST_F(StatDiagramm, TheDialogsLooksOfferTheMenuTheTabsOrTheConditionsAlone) {
    const enumFarbschema altSchema = Setups().getLayout()->FarbschemaIntern;
    const bool altBlind = Setups().getLayout()->Blinde;
    // One look with what it must show. For a screen reader the tabs appear in both schemes;
    // without one the older scheme has the menu, and the version-7 scheme has neither and opens on
    // the conditions.
    struct Fall {
        const char* name;
        enumFarbschema schema;
        bool blind;
        bool menue, tabs, nurErweitert;
    };
    const Fall faelle[] = {
        {"stat_diagramm_optionen_alt", eFarbschemaKV2, false, true, false, false},
        {"stat_diagramm_optionen_blind", eFarbschemaKV2, true, false, true, false},
        {"stat_diagramm_optionen_kv7", eFarbschemaBuntKV7, false, false, false, true},
        {"stat_diagramm_optionen_kv7_blind", eFarbschemaBuntKV7, true, false, true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Scheme and reader setting are in place before the controller and the form are created,
        // so the form is built for the look under test.
        Setups().getLayout()->FarbschemaIntern = fall.schema;
        Setups().getLayout()->Blinde = fall.blind;
        TStatistikEinstellungDiagrammCtrl c;
        c.Init(nullptr, logbuch, true, false);
        TStatistikEinstellungDiagrammForm f(nullptr, &c);
        TStatistikEinstellungDiagrammCtrlRec r;
        c.InitDatenRec(r);
        f.DatenInForm(r);
        EXPECT_EQ(f.panelmenue->Visible(), fall.menue);
        for (TTabSheet* t : {f.taballgemeinalle, f.taballgemein, f.tabfarben})
            EXPECT_EQ(t->TabVisible(), fall.tabs) << U8(t->Caption());
        // The conditions' tab is hidden in the version-7 look even though its page is the one
        // shown: without tabs there is no way to the other pages.
        EXPECT_EQ(f.taberweitert->TabVisible(), fall.tabs);
        // The menu panels are taken out of the tab order, so a screen reader does not stop at
        // controls that are not shown.
        if (fall.blind)
            for (TPanel* m : f.menue) EXPECT_FALSE(m->TabStop());
        if (fall.nurErweitert) EXPECT_EQ(f.pages->ActivePage(), f.taberweitert);
        // In the version-7 layouts the logbook of the current generation gets the grouped field list.
        ASSERT_EQ(logbuch->DateiTyp(), 9);
        // The field list depends on the scheme alone, so the version-7 look for screen readers has
        // the grouped list as well.
        if (fall.schema == eFarbschemaBuntKV7) {
            EXPECT_EQ(f.tLCF->Style(), lbOwnerDrawFixed);
            EXPECT_TRUE(f.tLCF->OnDrawItem);
        } else {
            EXPECT_EQ(f.tLCF->Style(), lbStandard);
        }
        if (fall.menue) {
            // A click on a menu entry shows its page and sets the button of that page.
            f.MenueClick(f.menue[2]);
            EXPECT_EQ(f.pages->ActivePage(), f.tabfarben);
            EXPECT_TRUE(f.btnstandard->Visible());
            EXPECT_EQ(U8(f.btnstandard->Caption()), U8(Uebersetze(u"Standard")));
            f.MenueClick(f.menue[0]);
            EXPECT_EQ(f.pages->ActivePage(), f.taballgemeinalle);
            EXPECT_FALSE(f.btnstandard->Visible());
            f.MenueClick(f.menue[3]);
            EXPECT_EQ(f.pages->ActivePage(), f.taberweitert);
            EXPECT_EQ(U8(f.btnstandard->Caption()), U8(Uebersetze(u"Leeren")));
        }
        // The pictures are made only if this variable is set and not empty. Otherwise no window is
        // shown and the checks above are the whole test.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            f.Show();
            if (fall.menue) {
                for (Integer i = 0; i < 4; ++i) {
                    f.MenueClick(f.menue[size_t(i)]);
                    // The number in the file name is that of the page, 1001 to 1004, matching the
                    // menu entries 0 to 3.
                    EXPECT_TRUE(SaveFormScreenshot(&f, S16(fall.name) + u"_" + IntToStr(1001 + i)));
                }
            } else {
                EXPECT_TRUE(SaveFormScreenshot(&f, S16(fall.name)));
            }
            f.Hide();
        }
        c.FreigebenDatenRec(r);
    }
    Setups().getLayout()->FarbschemaIntern = altSchema;
    Setups().getLayout()->Blinde = altBlind;
}

}  // namespace
}  // namespace sttest
