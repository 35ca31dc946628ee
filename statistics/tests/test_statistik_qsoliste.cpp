// A statistic evaluated over the real logbook's QSOs: the entry rows of the walk, the totals by
// SQL (also per QSL kind), the new-only mode with many earlier entries, and the time-series
// counts of the time charts; totals compared with plain SQL over the same table.
#include "test_statistik_zaehler_fixture.h"

#include "core/facade/program_facade.h"
#include "core/tests/test_facade_fakes.h"
#include "foundation/dates.h"
#include "platform/rtl/classes.h"
#include "statistics/statistiken.h"
#include "tables/districts/us_state_county.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

namespace sttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

String B(const char* name) { return String(1, Baender().BandName2Code(S16(name))); }
std::string M8(const char* name) { return U8(String(1, Modi().GetModeCode(S16(name)))); }
std::string B8(const char* name) { return U8(B(name)); }
Integer Tag(const char* d) { return Dates().DateStringToDate(S16(d), u"yyyy-mm-dd"); }

TQSO Q(const char* call, const char* dxcc, const char* datum, const char* freq, const char* qslr = "",
       const char* loc = "") {
    return {{1, datum}, {2, call}, {3, dxcc}, {5, "EU"}, {16, "SSB"}, {18, freq}, {12, qslr}, {6, loc}};
}

class StatistikQSOListe : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        Setups().getQSL()->BestaetigtZeichen = u"L";
        Setups().getQSL()->QSLbestaetigt[1] = u'L';
        Setups().getQSL()->QSLbestaetigt[2] = u'E';
        Setups().getQSL()->QSLbestaetigt[3] = u'Q';
        Statistiken().LoescheKummulativ();
        Statistiken().tsDatumFeldQSL.reset();
    }
    void TearDown() override {
        Statistiken().LoescheKummulativ();
        Statistiken().tsDatumFeldQSL.reset();
        StatistikTest::TearDown();
    }
    // Stores QSOs in one bracket of the QSO table (the counters are not needed here).
    void Speichere(const std::vector<TQSO>& qsos) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.StartCache(true, true);
        for (TQSO x : qsos) {
            x.try_emplace(28, "12:00");
            q.Clear();
            for (const auto& [nr, text] : x)
                if (!text.empty()) {
                    EXPECT_TRUE(q.LbSet(nr, S16(text))) << nr << " " << text;
                }
            ASSERT_TRUE(q.Add(eDBChangeStd, false)) << x.at(2);
        }
        q.EndCache(true);
    }
    struct TErgebnis {
        std::vector<std::string> zeilen;
        Integer wkd = -1, conf = -1;
    };
    struct TFrage {
        enumsetStatTyp was = StatSet(stDXCC);
        String baender, modi, zeichen;
        Integer von = 0, bis = 0;
        bool liste = true, zaehler = false, neu = false, kumm = false, nurConf = false;
        enumStatViewMode sicht = eStatViewNone;
        String zusatz;
    };
    TErgebnis Frage(const TFrage& f) {
        TStringList ts, tc;
        TErgebnis r;
        TStatCheckValues14 erw{};
        Statistiken().getListeFromQSO(f.was, String(), f.baender, f.modi, f.zeichen, logbuch, f.liste ? &ts : nullptr,
                                      r.conf, r.wkd, nullptr, erw, f.von, f.bis, false, f.neu, f.kumm, String(),
                                      f.zusatz, f.nurConf, false, false, f.sicht, nullptr, nullptr, nullptr, true,
                                      f.zaehler ? &tc : nullptr);
        TStringList& aus = f.liste ? ts : tc;
        for (Integer i = 0; i < aus.Count(); ++i) r.zeilen.push_back(U8(aus[i]));
        return r;
    }
    // A number by plain SQL over the QSO table.
    Integer Zahl(const String& ausdruck, const String& bed = String()) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return q.getDB()
            ->SqLiteTreiber->FDConnection
            ->ExecSQLScalar(u"SELECT " + ausdruck + u" FROM " + q.getDB()->SqLiteTreiber->TabelleName +
                            (bed.empty() ? String() : u" WHERE " + bed))
            .AsInteger();
    }
    String Spalte(Integer feld) { return logbuch->QSOSicht().GlobCNr2Feldname(feld); }
};

TEST_F(StatistikQSOListe, TheWalkWritesOneRowPerEntityFromItsConfirmingQSO) {
    // DL: first an unconfirmed 20 m QSO, then a confirmed 40 m one; F confirmed at once (its
    // later QSO is skipped); I without locator takes the substitute locator.
    Speichere({Q("DL1AA", "DL", "2020-01-01", "14.200", "", "JO31AA"), Q("DL2BB", "DL", "2020-02-01", "7.080", "L", "JO40BB"),
               Q("F1AA", "F", "2020-03-01", "14.250", "L", "JN18AA"), Q("F2BB", "F", "2020-04-01", "7.090", "", "JN19AA"),
               {{1, "2020-05-01"}, {2, "I1CC"}, {3, "I"}, {16, "SSB"}, {18, "14.300"}, {49, "JN45"}},
               Q("XX1XX", "QQQ", "2020-05-02", "14.300", "L")});
    auto r = Frage({});
    const std::string ssb = M8("SSB");
    EXPECT_THAT(r.zeilen, ElementsAre("DL;x;" + ssb + ";" + B8("40m") + ";JO40BB;DL",
                                      "F;x;" + ssb + ";" + B8("20m") + ";JN18AA;F",
                                      "I;;" + ssb + ";" + B8("20m") + ";JN45;I"));
    EXPECT_EQ(r.wkd, 3);
    EXPECT_EQ(r.conf, 2);
    // Bands: 40 m only lists DL and F from their 40 m QSOs; "0" admits every band.
    r = Frage({.baender = B("40m")});
    EXPECT_THAT(r.zeilen, ElementsAre("DL;x;" + ssb + ";" + B8("40m") + ";JO40BB;DL",
                                      "F;;" + ssb + ";" + B8("40m") + ";JN19AA;F"));
    EXPECT_EQ(Frage({.baender = B("40m") + u"0"}).wkd, 3);
    // A period: only the QSOs of February to April.
    r = Frage({.von = Tag("2020-02-01"), .bis = Tag("2020-04-01")});
    EXPECT_EQ(r.wkd, 2);
    EXPECT_EQ(r.conf, 2);
    // The counts by SQL agree with the walk and with plain SQL over the entity list.
    auto c = Frage({.liste = false});
    EXPECT_EQ(c.wkd, 3);
    EXPECT_EQ(c.conf, 2);
    EXPECT_EQ(c.wkd, Zahl(u"count(distinct " + Spalte(3) + u")", Spalte(3) + u" IN ('DL','F','I')"));
}

TEST_F(StatistikQSOListe, LocatorSquaresAreEntriesOfFourCharacters) {
    Speichere({Q("DL1AA", "DL", "2021-01-02", "14.200", "L", "JO31AA"), Q("DL2BB", "DL", "2021-01-03", "14.200", "", "JO31BB"),
               Q("DL3CC", "DL", "2021-01-04", "14.200", "", "JO32CC")});
    TErgebnis r;
    // Squares of four characters: JO31 twice, JO32 once.
    EXPECT_EQ(Frage({.was = StatSet(stLoc4), .liste = false}).wkd, 2);
    r = Frage({.was = StatSet(stLoc4)});
    EXPECT_THAT(r.zeilen, ElementsAre("JO31;x;" + M8("SSB") + ";" + B8("20m") + ";JO31AA;DL",
                                      "JO32;;" + M8("SSB") + ";" + B8("20m") + ";JO32CC;DL"));
}

// The county statistic over a small county table written here: an entry is the county's name with
// its key in parentheses, the key found from the QSO's state and county name (the form stores the
// name; a key typed in is stored as its county's name); a county the table does not know gives no
// entry and cannot be typed in as a key.
TEST_F(StatistikQSOListe, ACountyIsListedByItsNameAndKey) {
    TdbUSStateCounty countys(eUSCounty, eTreiberSQLite);
    ASSERT_NE(countys.getDB(), nullptr);
    countys.LeereTabelle(false);
    struct TCountyZeile {
        const char *state, *county, *kz;
    };
    for (const TCountyZeile& z : {TCountyZeile{"CT", "HARTFORD", "CTHART"}, TCountyZeile{"NY", "KINGS", "NYKING"},
                                  TCountyZeile{"TX", "KING", "TXKING"}}) {
        countys.Clear();
        countys.SetState(S16(z.state));
        countys.SetCounty(S16(z.county));
        countys.SetKZ(S16(z.kz));
        ASSERT_TRUE(countys.Add(eDBAddFastChecked)) << z.kz;
    }
    auto us = [](const char* call, const char* state, const char* datum, const char* qslr, TQSO county) {
        TQSO q = Q(call, "K", datum, "14.200", qslr);
        q[5] = "NA";
        q[8] = state;
        for (auto& [nr, text] : county) q[nr] = text;
        return q;
    };
    // Hartford confirmed by its second QSO; Kings of New York and King of Texas are two counties.
    Speichere({us("W1AW", "CT", "2023-01-01", "", {{50, "CTHART"}}), us("W1BB", "CT", "2023-02-01", "L", {{9, "HARTFORD"}}),
               us("W2CC", "NY", "2023-03-01", "", {{9, "KINGS"}}), us("W5DD", "TX", "2023-04-01", "L", {{50, "TXKING"}}),
               us("W9EE", "IL", "2023-05-01", "L", {{9, "NOWHERE"}})});
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.Erste(eKDatum, eDBLimit1, String()));
        EXPECT_EQ(U8(q.LbGet(50)), "CTHART");
        EXPECT_EQ(U8(q.LbGet(9)), "HARTFORD");
        // The counters count the QSO under its county's key.
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.AddStatistik2(&q);
        EXPECT_THAT(Namen("Y"), ElementsAre("CTHART"));
        q.Clear();
        EXPECT_FALSE(q.LbSet(50, u"ILNOWH"));
    }
    auto r = Frage({.was = StatSet(stCounty)});
    const std::string rest = ";" + M8("SSB") + ";" + B8("20m") + ";;K";
    EXPECT_THAT(r.zeilen, ElementsAre("HARTFORD(CTHART);x" + rest, "KING(TXKING);x" + rest, "KINGS(NYKING);" + rest));
    EXPECT_EQ(r.wkd, 3);
    EXPECT_EQ(r.conf, 2);
    // Hartford spelt otherwise is the same county: still one entry per key, and the counts by SQL
    // count keys as the list does (the unknown county of Illinois nowhere).
    Speichere({us("W1FF", "CT", "2023-06-01", "", {{9, "Hartford"}}), us("W1GG", "CT", "2023-07-01", "L", {{9, "hartford "}})});
    r = Frage({.was = StatSet(stCounty)});
    EXPECT_THAT(r.zeilen, ElementsAre("HARTFORD(CTHART);x" + rest, "KING(TXKING);x" + rest, "KINGS(NYKING);" + rest));
    EXPECT_EQ(r.wkd, 3);
    EXPECT_EQ(r.conf, 2);
    auto c = Frage({.was = StatSet(stCounty), .liste = false});
    EXPECT_EQ(c.wkd, 3);
    EXPECT_EQ(c.conf, 2);
    EXPECT_THAT(Frage({.was = StatSet(stCounty), .liste = false, .zaehler = true}).zeilen,
                ElementsAre("3", "2", "2", "0", "0"));
    // New only from March: Hartford was worked and confirmed before; Kings and King are new.
    const TFrage neu{.was = StatSet(stCounty), .von = Tag("2023-03-01"), .bis = Tag("2023-12-31"), .neu = true};
    r = Frage(neu);
    EXPECT_THAT(r.zeilen, ElementsAre("KING(TXKING);x" + rest, "KINGS(NYKING);" + rest));
    Statistiken().LoescheKummulativ();
    TFrage neuZahl = neu;
    neuZahl.liste = false;
    c = Frage(neuZahl);
    EXPECT_EQ(c.wkd, 2);
    EXPECT_EQ(c.conf, 1);
    // The time series of 2023 counts the same three counties, two of them confirmed.
    c = Frage({.was = StatSet(stCounty), .von = Tag("2023-01-01"), .bis = Tag("2023-12-31"), .liste = false,
               .neu = true, .sicht = eStatViewZeitNeu});
    EXPECT_EQ(c.wkd, 3);
    EXPECT_EQ(c.conf, 2);
    countys.LeereTabelle(false);
}

TEST_F(StatistikQSOListe, TheCounterFormCountsEachEntityOncePerKind) {
    // Five entities confirmed by L and three worked only; DL carries "", "L" and "LE".
    const char* land[] = {"F", "I", "G", "EA", "OH", "SM", "LA", "OZ"};
    std::vector<TQSO> qsos;
    for (int i = 0; i < 8; ++i) qsos.push_back(Q("X1X", land[i], "2022-01-01", "14.200", i < 5 ? "L" : ""));
    qsos.push_back(Q("DL1AA", "DL", "2022-01-01", "14.200"));
    qsos.push_back(Q("DL2BB", "DL", "2022-01-02", "14.200", "L"));
    qsos.push_back(Q("DL3CC", "DL", "2022-01-03", "14.200", "LE"));
    Speichere(qsos);
    auto r = Frage({.liste = false, .zaehler = true});
    // Worked 9, confirmed 6, by L 6, by E 1, Q not among the marks 0.
    EXPECT_THAT(r.zeilen, ElementsAre("9", "6", "6", "0", "0"));
    r = Frage({.zeichen = u"LE", .liste = false, .zaehler = true});
    EXPECT_THAT(r.zeilen, ElementsAre("9", "6", "6", "1", "0"));
    EXPECT_EQ(r.wkd, 9);
    EXPECT_EQ(r.conf, 6);
    // A caller's condition ending in AND before an otherwise empty filter leaves no dangling AND.
    r = Frage({.was = StatSet(stUebersicht), .liste = false, .zaehler = true,
               .zusatz = Spalte(3) + u"='DL' AND"});
    EXPECT_THAT(r.zeilen, ElementsAre("3", "2", "2", "0", "0"));
    // Only confirmations: worked stays 0; without marks nothing worked gives nothing confirmed.
    r = Frage({.liste = false, .nurConf = true});
    EXPECT_EQ(r.wkd, 0);
    EXPECT_EQ(r.conf, 6);
}

TEST_F(StatistikQSOListe, NewOnlyExcludesEveryEarlierEntry) {
    // 700 entries of the first own list before 2024, then 3 of them again and 2 new ones.
    for (const int vorher : {699, 700}) {
        Leere();
        Statistiken().LoescheKummulativ();
        std::vector<TQSO> qsos;
        for (int i = 0; i < vorher; ++i)
            qsos.push_back({{1, "2023-01-01"}, {2, "DL1AA"}, {3, "DL"}, {16, "SSB"}, {18, "14.200"},
                            {60, "V" + std::to_string(i)}, {12, i % 2 ? "L" : ""}});
        for (const char* w : {"V1", "V2", "V3", "NEU1", "NEU2"})
            qsos.push_back({{1, "2024-02-01"}, {2, "DL1AA"}, {3, "DL"}, {16, "SSB"}, {18, "14.200"}, {60, w}, {12, "L"}});
        Speichere(qsos);
        const TFrage neu{.was = StatSet(stLog1), .von = Tag("2024-01-01"), .bis = Tag("2024-12-31"), .neu = true};
        auto r = Frage(neu);
        EXPECT_THAT(r.zeilen.size(), 2u) << vorher;
        ASSERT_EQ(r.wkd, 2) << vorher;
        // V2 was worked but not confirmed before: new as a confirmation, not as an entry.
        EXPECT_EQ(r.conf, 2) << vorher;
        Statistiken().LoescheKummulativ();
        auto c = Frage({.was = StatSet(stLog1), .von = neu.von, .bis = neu.bis, .liste = false, .neu = true});
        EXPECT_EQ(c.wkd, 2) << vorher;
        EXPECT_EQ(c.conf, 3) << vorher;
        // Cumulative: the earlier entries are added.
        Statistiken().LoescheKummulativ();
        auto k = Frage({.was = StatSet(stLog1), .von = neu.von, .bis = neu.bis, .liste = false, .neu = true, .kumm = true});
        EXPECT_EQ(k.wkd, vorher + 2) << vorher;
        EXPECT_EQ(k.conf, vorher / 2 + 3) << vorher;
    }
}

TEST_F(StatistikQSOListe, TheTimeSeriesCountsEachEntityInThePeriodOfItsFirstQSO) {
    // DL worked in 2010 and confirmed in 2020; F worked in 2015 on 40 m; I confirmed in 2020.
    Speichere({Q("DL1AA", "DL", "2010-05-01", "14.200"), Q("DL2BB", "DL", "2020-05-01", "14.200", "L"),
               Q("F1AA", "F", "2015-05-01", "7.080"), Q("I1AA", "I", "2020-06-01", "14.200", "L")});
    auto periode = [&](const char* von, const char* bis, const String& baender = String()) {
        TFrage f{.baender = baender, .von = Tag(von), .bis = Tag(bis), .liste = false, .neu = true,
                 .sicht = eStatViewZeitNeu};
        return Frage(f);
    };
    auto r = periode("2010-01-01", "2010-12-31");
    EXPECT_EQ(r.wkd, 1);
    EXPECT_EQ(r.conf, 0);
    r = periode("2020-01-01", "2020-12-31");
    EXPECT_EQ(r.wkd, 1);  // I only: DL is not new in 2020
    EXPECT_EQ(r.conf, 2);
    // An end day 0 counts nothing.
    TFrage f{.von = Tag("2010-01-01"), .bis = 0, .liste = false, .sicht = eStatViewZeitKumm};
    r = Frage(f);
    EXPECT_EQ(r.wkd, 0);
    EXPECT_EQ(r.conf, 0);
    // A second call with other bands counts from the first call's cache: F (40 m) stays in.
    r = periode("2015-01-01", "2015-12-31", B("20m"));
    EXPECT_EQ(r.wkd, 1);
    // Freed, the cache is built again with the new bands.
    Statistiken().tsDatumFeldQSL.reset();
    EXPECT_EQ(periode("2015-01-01", "2015-12-31", B("20m")).wkd, 0);
}

TEST_F(StatistikQSOListe, ACloseRequestLeavesEveryOutputAsItWas) {
    Speichere({Q("DL1AA", "DL", "2020-01-01", "14.200")});
    std::unique_ptr<FakeHauptWin> fenster;
    if (!oProgrammFkt->PCloseverlangt()) {
        fenster = std::make_unique<FakeHauptWin>();
        oProgrammFkt->RegistriereHauptWin(fenster.get());
    }
    bool* close = oProgrammFkt->PCloseverlangt();
    ASSERT_NE(close, nullptr);
    const bool alt = *close;
    *close = true;
    TStringList ts;
    ts.Add(u"vorher");
    Integer wkd = 7, conf = 8;
    TStatCheckValues14 erw{};
    Statistiken().getListeFromQSO(StatSet(stDXCC), String(), String(), String(), String(), logbuch, &ts, conf, wkd,
                                  nullptr, erw, 0, 0, false, false, false, String(), String(), false, false, false,
                                  eStatViewNone, nullptr, nullptr, nullptr, false, nullptr);
    *close = alt;
    if (fenster) oProgrammFkt->EntferneHauptWin(fenster.get());
    EXPECT_EQ(wkd, 7);
    EXPECT_EQ(conf, 8);
    ASSERT_EQ(ts.Count(), 1);
    EXPECT_EQ(U8(ts[0]), "vorher");
}

}  // namespace
}  // namespace sttest
