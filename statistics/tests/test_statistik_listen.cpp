// The list queries of a statistic over QSOs counted in the real logbook: lines, totals and the
// counter form, each compared with what plain SQL over the same tables gives.
#include "test_statistik_zaehler_fixture.h"

#include "platform/rtl/classes.h"
#include "statistics/statistiken.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

namespace sttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

String B(const char* name) { return String(1, Baender().BandName2Code(S16(name))); }
String M(const char* name) { return String(1, Modi().GetModeCode(S16(name))); }

TQSO Q(const char* call, const char* dxcc, const char* mode, const char* freq, const char* qslr = "") {
    return {{2, call}, {3, dxcc}, {5, "EU"}, {16, mode}, {18, freq}, {12, qslr}};
}

class StatistikListe : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        Setups().getQSL()->BestaetigtZeichen = u"LE";
        Setups().getQSL()->QSLbestaetigt[1] = u'J';
        Setups().getQSL()->QSLbestaetigt[2] = u'L';
        Setups().getQSL()->QSLbestaetigt[3] = u'E';
        // DL: worked without QSL, with "LE" and with "L"; F confirmed by E only; I worked; QQQ no entity.
        Speichere(Q("DL1AA", "DL", "CW", "14.025"));
        Speichere(Q("DL2BB", "DL", "SSB", "7.080", "LE"));
        Speichere(Q("DL2BB", "DL", "SSB", "14.200", "L"));
        Speichere(Q("F1AA", "F", "RTTY", "14.080", "E"));
        Speichere(Q("I1CC", "I", "SSB", "50.150"));
        Speichere(Q("XX1XX", "QQQ", "SSB", "14.250", "L"));
    }
    void Speichere(const TQSO& x) {
        auto q = QSO(x);
        ASSERT_TRUE(q->Add(eDBChangeStd, false)) << x.at(2);
        Add(x);
    }
    struct TErgebnis {
        std::vector<std::string> zeilen;
        Integer wkd = -1, conf = -1;
    };
    // The list form (liste), the counter form (zaehler) or the number form.
    TErgebnis Frage(enumsetStatTyp was, const String& baender, const String& modi, const String& zeichen, bool liste,
                    bool zaehler = false, bool nurconf = false, bool ohneconf = false, const String& statdxcc = String(),
                    bool einzeln = true) {
        TStringList ts, tc;
        TErgebnis r;
        Statistiken().getListeSQL(was, statdxcc, baender, modi, zeichen, logbuch, liste ? &ts : nullptr, r.conf, r.wkd,
                                  false, String(), nurconf, ohneconf, String(), false, eStatViewNone, nullptr, einzeln,
                                  zaehler ? &tc : nullptr);
        TStringList& aus = liste ? ts : tc;
        for (Integer i = 0; i < aus.Count(); ++i) r.zeilen.push_back(U8(aus[i]));
        return r;
    }
    // Distinct names of a kind's total rows passing a condition, by plain SQL.
    Integer Zaehle(const char* typ, const char* bed) {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        return s.getDB()->SqLiteTreiber->FDConnection->ExecSQLScalar(
                   u"SELECT count(distinct SName) FROM " + Tabelle() + u" WHERE STyp='" + S16(typ) +
                   u"' AND Modecode='z' AND Bandcode='z' AND " + S16(bed))
            .AsInteger();
    }
};

TEST_F(StatistikListe, TheListNamesEachEntityOnceAndMarksTheConfirmedOnes) {
    const String z = u"z";
    // Over the totals rows (band and mode "z"): one line per entity of the list; "DL" as a
    // restriction is only for districts.
    auto r = Frage(StatSet(stDXCC), z, z, u"", true, false, false, false, u"DL");
    EXPECT_THAT(r.zeilen, ElementsAre("DL;x;z;z", "F;x;z;z", "I;;z;z"));
    EXPECT_EQ(r.wkd, 3);
    EXPECT_EQ(r.conf, 2);
    EXPECT_EQ(r.wkd, Zaehle("X", "SName IN ('DL','F','I')"));
    // Marks "E" only: DL ("LE") and F stay confirmed.
    EXPECT_THAT(Frage(StatSet(stDXCC), z, z, u"E", true).zeilen, ElementsAre("DL;x;z;z", "F;x;z;z", "I;;z;z"));
    EXPECT_THAT(Frage(StatSet(stDXCC), z, z, u"J", true).zeilen, ElementsAre("DL;;z;z", "F;;z;z", "I;;z;z"));
    // Worked but not confirmed, and the confirmed ones appended.
    r = Frage(StatSet(stDXCC), z, z, u"", true, false, false, true);
    EXPECT_THAT(r.zeilen, ElementsAre("I;;z;z", "DL;x;z;z", "F;x;z;z"));
    EXPECT_EQ(r.wkd, 1);
    EXPECT_EQ(r.conf, 2);
    // Only confirmed: no worked lines, so none at all, but the count.
    r = Frage(StatSet(stDXCC), z, z, u"", true, false, true);
    EXPECT_THAT(r.zeilen, IsEmpty());
    EXPECT_EQ(r.conf, 2);
    EXPECT_EQ(r.wkd, 0);
}

TEST_F(StatistikListe, BandAndModeChoicesSelectTheRowsOfTheirBandsAndModes) {
    // 20 m, every mode code: DL on 20 m (CW and SSB), F and QQQ; "0" admits every band.
    auto r = Frage(StatSet(stDXCC), B("20m"), Modi().alleModi(), u"", true);
    std::vector<std::string> namen;
    for (const auto& l : r.zeilen) namen.push_back(l.substr(0, l.find(';')));
    EXPECT_THAT(namen, ElementsAre("DL", "F"));
    EXPECT_EQ(r.wkd, 2);
    r = Frage(StatSet(stDXCC), B("20m") + u"0", Modi().alleModi(), u"", true);
    EXPECT_EQ(r.wkd, 2);
    // The mode of a line is a code: SSB's.
    r = Frage(StatSet(stDXCC), B("6m"), M("SSB"), u"", true);
    EXPECT_THAT(r.zeilen, ElementsAre("I;;" + U8(M("SSB")) + ";" + U8(B("6m"))));
    // The number form counts what the list lists.
    Integer wkd = 0, conf = 0;
    Statistiken().getListeSQL(StatSet(stDXCC), String(), B("20m"), Modi().alleModi(), String(), logbuch, nullptr, conf,
                              wkd, false, String(), false, false, String(), false, eStatViewNone, nullptr, false,
                              nullptr);
    EXPECT_EQ(wkd, 2);
    EXPECT_EQ(conf, 2);
}

TEST_F(StatistikListe, TheCounterFormCountsEachEntityOncePerKind) {
    const String z = u"z";
    // DL carries "", "LE" and "L" in its rows' texts: worked once, confirmed once, once by L and
    // once by E; F once by E.
    auto r = Frage(StatSet(stDXCC), z, z, u"JLE", false, true);
    EXPECT_THAT(r.zeilen, ElementsAre("3", "2", "0", "1", "2"));
    EXPECT_EQ(r.wkd, 3);
    EXPECT_EQ(r.conf, 2);
    // Without single kinds the last three stay 0; only confirmed counts nothing.
    EXPECT_THAT(Frage(StatSet(stDXCC), z, z, u"JLE", false, true, false, false, String(), false).zeilen,
                ElementsAre("3", "2", "0", "0", "0"));
    r = Frage(StatSet(stDXCC), z, z, u"JLE", false, true, true);
    EXPECT_THAT(r.zeilen, IsEmpty());
    EXPECT_EQ(r.wkd, 0);
    EXPECT_EQ(r.conf, 0);
}

TEST_F(StatistikListe, TheOverviewCountsQSOsOrDifferentCalls) {
    const String alleB = Baender().alleBaender(), alleM = Modi().alleModi();
    auto r = Frage(StatSet(stUebersicht), alleB, alleM, u"", false);
    EXPECT_EQ(r.wkd, 6);
    EXPECT_EQ(r.conf, 4);  // the program's marks L and E
    r = Frage(StatSet(stUebersicht) | StatSet(stCall), alleB, alleM, u"", false);
    EXPECT_EQ(r.wkd, 5);
    EXPECT_EQ(r.conf, 3);
    r = Frage(StatSet(stUebersicht) | StatSet(stCall), B("20m"), alleM, u"l", false, true);
    EXPECT_THAT(r.zeilen, ElementsAre("4", "2", "0", "0", "0"));
}

}  // namespace
}  // namespace sttest
