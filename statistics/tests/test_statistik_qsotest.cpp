// The test of one QSO against a statistic's settings, on QSO records of the real logbook.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "platform/rtl/classes.h"
#include "statistics/statistiken.h"

namespace sttest {
namespace {

Integer Tag(const char* d) { return Dates().DateStringToDate(S16(d), u"yyyy-mm-dd"); }

class StatistikQSOTest : public StatistikTest {
protected:
    struct TAntwort {
        bool ok;
        std::string wert, qsls;
    };
    TAntwort Teste(const TQSO& x, enumsetStatTyp was, Integer feld, Integer von = 0, Integer bis = 0,
                   const String& statdxcc = String(), const TStringList* prefixe = nullptr,
                   const String& zeichen = String(), bool mitDatum = true) {
        auto q = QSO(x);
        String qsls = u"?", wert = u"?";
        const bool ok = Statistiken().TestQSOStatEinstellungen(mitDatum, pruef, logbuch, q.get(), nullptr, nullptr, von,
                                                               bis, statdxcc, was, prefixe, qsls, zeichen, feld, wert);
        return {ok, U8(wert), U8(qsls)};
    }
    Integer MatchFeld(Integer globcnr) {
        for (Integer m = 1; m <= 100; ++m)
            if (logbuch->Matchliste2GlobCNr(m, false, false) == globcnr) return m;
        return 0;
    }
    TStatCheckValues14 pruef{};
};

TEST_F(StatistikQSOTest, DatesBoundTheQSOInclusivelyAndADatelessQSOOnlyPassesWithoutBounds) {
    const TQSO dl = {{1, "2024-05-01"}, {2, "DL1AA"}, {3, "DL"}};
    struct Fall {
        Integer von, bis;
        bool ok;
    };
    const Fall faelle[] = {{0, 0, true},
                           {Tag("2024-05-01"), 0, true},
                           {0, Tag("2024-05-01"), true},
                           {Tag("2024-05-02"), 0, false},
                           {0, Tag("2024-04-30"), false},
                           {Tag("2024-04-01"), Tag("2024-05-01"), true}};
    for (const Fall& f : faelle) EXPECT_EQ(Teste(dl, StatSet(stDXCC), 3, f.von, f.bis).ok, f.ok) << f.von << " " << f.bis;
    // Without a date: only with both bounds open. (The record gets no date of the fixture's.)
    auto q = QSO({{2, "DL1AA"}, {3, "DL"}});
    q->LbSet(1, String());
    String qsls, wert;
    EXPECT_TRUE(Statistiken().TestQSOStatEinstellungen(true, pruef, logbuch, q.get(), nullptr, nullptr, 0, 0, String(),
                                                       StatSet(stDXCC), nullptr, qsls, String(), 3, wert));
    EXPECT_FALSE(Statistiken().TestQSOStatEinstellungen(true, pruef, logbuch, q.get(), nullptr, nullptr, 0,
                                                        Tag("2030-01-01"), String(), StatSet(stDXCC), nullptr, qsls,
                                                        String(), 3, wert));
}

TEST_F(StatistikQSOTest, ConditionsTakeTheirOperatorsAndEndAtTheFirstEmptyField) {
    const Byte call = Byte(MatchFeld(2));
    ASSERT_GT(call, 0);
    const TQSO dl = {{2, "DL5XY"}, {3, "DL"}};
    struct Fall {
        Byte o;
        const char* w;
        bool ok;
    };
    const Fall faelle[] = {{3, "DL6", true},  {3, "DL4", false}, {4, "DL4", true},  {4, "DL6", false},
                           {1, "DL5XY", true}, {0, "DL5XY", true}, {12, "DL5XY", true}, {2, "DL5XY", false},
                           {9, "DL", true},   {10, "XY", true},  {8, "5X", false}};
    for (const Fall& f : faelle) {
        pruef = {};
        pruef[1] = {call, f.o, f.w};
        EXPECT_EQ(Teste(dl, StatSet(stDXCC), 3).ok, f.ok) << int(f.o) << " " << f.w;
    }
    // Entries after the first empty field are never tested.
    pruef = {};
    pruef[1] = {call, 9, "DL"};
    pruef[3] = {call, 1, "F1AA"};
    EXPECT_TRUE(Teste(dl, StatSet(stDXCC), 3).ok);
}

TEST_F(StatistikQSOTest, TheValueTheEntityListTheDistrictsEntityAndTheCallSuffixDecide) {
    // A locator statistic counts the square of four characters; an empty locator fails.
    EXPECT_EQ(Teste({{2, "DL1AA"}, {3, "DL"}, {6, "JO31AB"}}, StatSet(stLoc4), 6).wert, "JO31");
    EXPECT_FALSE(Teste({{2, "DL1AA"}, {3, "DL"}}, StatSet(stLoc4), 6).ok);
    // A DOK statistic restricted to DL: six-character forms, so "DLX" is not "DL".
    const TQSO dok = {{2, "DL1AA"}, {3, "DL"}, {11, "A01"}};
    EXPECT_TRUE(Teste(dok, StatSet(stDOK), 11, 0, 0, u"DL").ok);
    EXPECT_FALSE(Teste(dok, StatSet(stDOK), 11, 0, 0, u"DLX").ok);
    EXPECT_TRUE(Teste(dok, StatSet(stDXCC), 3, 0, 0, u"DLX").ok);  // only districts are restricted
    // The entity list: "DL" fails against a list with "DL8" only.
    TStringList mitDL8, mitDL;
    mitDL8.Add(u"DL8;");
    mitDL8.Add(u"F;");
    mitDL.Add(u"DL;");
    mitDL.Add(u"DL8;");
    EXPECT_FALSE(Teste(dok, StatSet(stDXCC), 3, 0, 0, String(), &mitDL8).ok);
    EXPECT_TRUE(Teste(dok, StatSet(stDXCC), 3, 0, 0, String(), &mitDL).ok);
    // A maritime mobile call counts for no DXCC but still for IOTA.
    const TQSO mm = {{2, "DL1AA/MM"}, {3, "DL"}, {19, "EU-001"}};
    EXPECT_FALSE(Teste(mm, StatSet(stDXCC), 3).ok);
    EXPECT_TRUE(Teste(mm, StatSet(stIOTA), 3).ok);
}

TEST_F(StatistikQSOTest, TheConfirmationMarkIsSetEvenWhenTheQSOFails) {
    struct Fall {
        const char *qsl, *zeichen, *qsls;
    };
    const Fall faelle[] = {{"L", "QL", "J"}, {"X", "QL", ""}, {"BL", "", "J"}, {"", "QL", ""}};
    for (const Fall& f : faelle) {
        // The date bound makes the QSO fail; the mark is still given.
        const auto a = Teste({{2, "DL1AA"}, {3, "DL"}, {12, f.qsl}}, StatSet(stDXCC), 3, Tag("2030-01-01"), 0,
                             String(), nullptr, S16(f.zeichen));
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.qsls, f.qsls) << f.qsl << " " << f.zeichen;
    }
    // Without any marks the QSL text itself is the mark.
    Setups().getQSL()->BestaetigtZeichen.clear();
    EXPECT_EQ(Teste({{2, "DL1AA"}, {3, "DL"}, {12, "LE"}}, StatSet(stDXCC), 3).qsls, "LE");
}

}  // namespace
}  // namespace sttest
