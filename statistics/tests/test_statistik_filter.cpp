// The statistics' SQL filters over the real logbook's QSO table and counter table: every filter is
// run by plain SQL and its rows compared with the QSOs that should pass. Also the join of a
// caller's condition, and the bands and modes of a logbook for the check lists.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <algorithm>
#include <set>

namespace sttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

String B(const char* name) { return String(1, Baender().BandName2Code(S16(name))); }
String M(const char* name) { return String(1, Modi().GetModeCode(S16(name))); }
Integer Tag(const char* d) { return Dates().DateStringToDate(S16(d), u"yyyy-mm-dd"); }

TQSO Q(const char* call, const char* dxcc, const char* datum, const char* mode, const char* freq,
       const char* qslr = "", const char* dok = "") {
    return {{1, datum}, {2, call}, {3, dxcc}, {5, "EU"}, {16, mode}, {18, freq}, {12, qslr}, {11, dok}};
}

class StatistikFilter : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        Setups().getQSL()->BestaetigtZeichen = u"L";
        Speichere(Q("DL1AA", "DL", "2020-03-01", "CW", "14.025", "L", "A01"));
        Speichere(Q("DL2BB", "DL", "2021-06-15", "SSB", "7.080", "", "B02"));
        Speichere(Q("F1AA", "F", "2022-01-10", "RTTY", "14.080", "E"));
        Speichere(Q("F2BB", "F", "2023-08-20", "CW", "50.100", "LE"));
        Speichere(Q("I1CC", "I", "2024-02-02", "SSB", "14.200", "j"));
        // A prefix that names no entity of the list.
        Speichere(Q("XX1XX", "QQQ", "2024-05-05", "SSB", "14.250", "L"));
        // A prefix with a quote reaches SQL quoted.
        Speichere(Q("OK1QT", "O'K", "2024-05-06", "SSB", "14.250"));
    }
    void Speichere(const TQSO& x) {
        auto q = QSO(x);
        ASSERT_TRUE(q->Add(eDBChangeStd, false)) << x.at(2);
        Add(x);
    }
    // The calls of the QSOs that pass a filter over the QSO table, sorted.
    std::vector<std::string> Calls(const String& filter) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TFDQuery a(q.getDB()->SqLiteTreiber->FDConnection);
        a.SQL().SetText(u"SELECT " + logbuch->QSOSicht().GlobCNr2Feldname(2) + u" FROM " +
                        q.getDB()->SqLiteTreiber->TabelleName + (filter.empty() ? String() : u" WHERE " + filter) +
                        u" ORDER BY 1");
        a.Open();
        std::vector<std::string> r;
        for (; !a.Eof(); a.Next()) r.push_back(U8(Strings().trim(a.Fields(0).AsString())));
        return r;
    }
    // The names of the counter rows that pass a filter, distinct and sorted.
    std::vector<std::string> Namen(const String& filter) {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        TFDQuery a(s.getDB()->SqLiteTreiber->FDConnection);
        a.SQL().SetText(u"SELECT DISTINCT SName FROM " + Tabelle() + (filter.empty() ? String() : u" WHERE " + filter) +
                        u" ORDER BY 1");
        a.Open();
        std::vector<std::string> r;
        for (; !a.Eof(); a.Next()) r.push_back(U8(a.Fields(0).AsString()));
        return r;
    }
    String QSOFilter(const String& baender, const String& modi, Integer von, Integer bis, const String& zeichen,
                     bool bestaetigt, enumsetStatTyp was = StatSet(stDXCC), Integer feld = 3,
                     const String& statdxcc = String(), enumsetStatViewMode sicht = StatViewSet(eStatViewNone)) {
        return Statistiken().ErstelleSQLZusatzQSO(baender, modi, true, pruef, logbuch, von, bis, statdxcc, was,
                                                  zeichen, feld, false, String(), bestaetigt, false, sicht);
    }
    TStatCheckValues14 pruef{};
};

TEST_F(StatistikFilter, TheQSOFilterSelectsByBandModePeriodMarksAndTheEntityList) {
    const String alleB = Baender().alleBaender(), alleM = Modi().alleModi();
    struct Fall {
        const char* was;
        String baender, modi;
        Integer von, bis;
        const char* zeichen;
        bool bestaetigt;
        std::vector<std::string> calls;
    };
    const Fall faelle[] = {
        // QQQ and O'K are no entities: a DXCC statistic never counts them.
        {"everything", alleB, alleM, 0, 0, "", false, {"DL1AA", "DL2BB", "F1AA", "F2BB", "I1CC"}},
        {"no band chosen", String(), alleM, 0, 0, "", false, {"DL1AA", "DL2BB", "F1AA", "F2BB", "I1CC"}},
        {"20 m", B("20m"), alleM, 0, 0, "", false, {"DL1AA", "F1AA", "I1CC"}},
        {"20 and 6 m, CW", B("20m") + B("6m"), M("CW"), 0, 0, "", false, {"DL1AA", "F2BB"}},
        {"from a day", alleB, alleM, Tag("2022-01-10"), 0, "", false, {"F1AA", "F2BB", "I1CC"}},
        {"both days inclusive", alleB, alleM, Tag("2021-06-15"), Tag("2023-08-20"), "", false,
         {"DL2BB", "F1AA", "F2BB"}},
        {"default marks", alleB, alleM, 0, 0, "", true, {"DL1AA", "F2BB"}},
        {"marks E", alleB, alleM, 0, 0, "E", true, {"F1AA", "F2BB"}},
        {"marks jJ as J", alleB, alleM, 0, 0, "jJ", true, {"I1CC"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Calls(QSOFilter(f.baender, f.modi, f.von, f.bis, S16(f.zeichen), f.bestaetigt)), f.calls) << f.was;

    // "jJ" tests one mark, "j" alone stays.
    EXPECT_EQ(U8(QSOFilter(alleB, alleM, 0, 0, u"jJ", true)), U8(QSOFilter(alleB, alleM, 0, 0, u"J", true)));
    EXPECT_EQ(U8(QSOFilter(alleB, alleM, 0, 0, u"yYL", true)), U8(QSOFilter(alleB, alleM, 0, 0, u"YL", true)));
    EXPECT_THAT(Calls(QSOFilter(alleB, alleM, 0, 0, u"j", true)), ElementsAre("I1CC"));
    // A start day alone is one condition, both days one pair.
    const String von = QSOFilter(alleB, alleM, Tag("2022-01-10"), 0, u"", false, StatSet(stCall), 2,
                                 String(), StatViewSet(eStatView_Abfrage));
    EXPECT_EQ(von.substr(0, 2), u"((") << U8(von);
    EXPECT_EQ(von.find(u"AND"), String::npos) << U8(von);
}

TEST_F(StatistikFilter, TheQSOFilterKeepsItsPartsApartByScopeAndLimitsDOKToTheEntity) {
    const String alleB = Baender().alleBaender(), alleM = Modi().alleModi();
    // The view holds the band choice, the query the period.
    const String view = QSOFilter(B("20m"), alleM, Tag("2022-01-10"), 0, u"", false, StatSet(stDXCC), 3, String(),
                                  StatViewSet(eStatView_View));
    EXPECT_THAT(Calls(view), ElementsAre("DL1AA", "F1AA", "I1CC"));
    const String abfrage = QSOFilter(B("20m"), alleM, Tag("2022-01-10"), 0, u"", false, StatSet(stDXCC), 3,
                                     String(), StatViewSet(eStatView_Abfrage));
    EXPECT_THAT(Calls(abfrage), ElementsAre("F1AA", "F2BB", "I1CC", "OK1QT", "XX1XX"));
    // statdxcc limits a DOK statistic only.
    EXPECT_THAT(Calls(QSOFilter(alleB, alleM, 0, 0, u"", false, StatSet(stDOK), 11, u"DL")),
                ElementsAre("DL1AA", "DL2BB"));
    EXPECT_THAT(Calls(QSOFilter(alleB, alleM, 0, 0, u"", false, StatSet(stCall), 2, u"DL")),
                ElementsAre("DL1AA", "DL2BB", "F1AA", "F2BB", "I1CC", "OK1QT", "XX1XX"));
}

TEST_F(StatistikFilter, ExtendedConditionsTakeTheirOperatorsAndQuoteTheirValues) {
    Integer callFeld = 0;
    for (Integer m = 1; m <= 100 && !callFeld; ++m)
        if (logbuch->Matchliste2GlobCNr(m, false, false) == 2) callFeld = m;
    ASSERT_GT(callFeld, 0);
    auto mit = [&](Byte o, const char* w) {
        pruef = {};
        pruef[1] = {Byte(callFeld), o, w};
        return Calls(QSOFilter(Baender().alleBaender(), Modi().alleModi(), 0, 0, u"", false, StatSet(stCall), 2));
    };
    EXPECT_THAT(mit(9, "DL"), ElementsAre("DL1AA", "DL2BB"));          // begins with
    EXPECT_THAT(mit(3, "DL2"), ElementsAre("DL1AA"));                   // less than
    EXPECT_THAT(mit(4, "I"), ElementsAre("I1CC", "OK1QT", "XX1XX"));    // greater than
    EXPECT_THAT(mit(8, "1A"), ElementsAre("DL2BB", "F2BB", "I1CC", "OK1QT", "XX1XX"));  // does not contain
    EXPECT_THAT(mit(1, "X' OR 1=1 --"), IsEmpty());                      // a quote stays inside the value
    // An empty entry and an operator outside 1 to 10 set nothing.
    EXPECT_EQ(mit(0, "DL").size(), 7u);
    EXPECT_EQ(mit(12, "DL").size(), 7u);
    pruef = {};
    pruef[3] = {Byte(callFeld), 7, "BB"};
    pruef[9] = {Byte(callFeld), 9, "F"};
    EXPECT_THAT(Calls(QSOFilter(Baender().alleBaender(), Modi().alleModi(), 0, 0, u"", false, StatSet(stCall), 2)),
                ElementsAre("F2BB"));
}

// "ähnlich" has an SQL form: the filter lets through exactly the QSOs the per-QSO test passes,
// so that counts (SQL) and lists (the walk) agree.
TEST_F(StatistikFilter, SimilarSelectsInSQLWhatThePerQSOTestPasses) {
    Integer callFeld = 0;
    for (Integer m = 1; m <= 100 && !callFeld; ++m)
        if (logbuch->Matchliste2GlobCNr(m, false, false) == 2) callFeld = m;
    ASSERT_GT(callFeld, 0);
    Speichere(Q("DL1AB", "DL", "2024-06-01", "SSB", "14.250"));
    Speichere(Q("DK1AA", "DL", "2024-06-02", "SSB", "14.250"));
    const char* calls[] = {"DL1AA", "DL2BB", "F1AA", "F2BB", "I1CC", "XX1XX", "OK1QT", "DL1AB", "DK1AA"};
    for (const char* wert : {"DL1AA", "dl1a", "F2BB,I1CC", "D'L1AA", "ZZ9ZZ"}) {
        pruef = {};
        pruef[1] = {Byte(callFeld), 11, wert};
        std::vector<std::string> erwartet;
        for (const char* c : calls) {
            auto q = QSO({{2, c}, {3, "DL"}});
            String qsls, w;
            if (Statistiken().TestQSOStatEinstellungen(false, pruef, logbuch, q.get(), nullptr, nullptr, 0, 0, String(),
                                                       StatSet(stCall), nullptr, qsls, String(), 2, w))
                erwartet.push_back(c);
        }
        std::sort(erwartet.begin(), erwartet.end());
        const String filter =
            QSOFilter(Baender().alleBaender(), Modi().alleModi(), 0, 0, u"", false, StatSet(stCall), 2);
        EXPECT_NE(filter.find(u"AEHNLICH"), String::npos) << wert;
        EXPECT_EQ(Calls(filter), erwartet) << wert;
        if (std::string(wert) == "DL1AA") {
            // Some calls are similar, some are not.
            EXPECT_THAT(erwartet, ::testing::Contains("DL1AA"));
            EXPECT_THAT(erwartet, ::testing::Not(::testing::Contains("I1CC")));
        }
        if (std::string(wert) == "ZZ9ZZ") EXPECT_THAT(erwartet, IsEmpty());
    }
    // An empty value sets no condition, as with the other operators.
    pruef = {};
    pruef[1] = {Byte(callFeld), 11, ""};
    EXPECT_EQ(Calls(QSOFilter(Baender().alleBaender(), Modi().alleModi(), 0, 0, u"", false, StatSet(stCall), 2)).size(),
              9u);
}

TEST_F(StatistikFilter, TheCounterFilterSelectsRowsByKindBandModeMarksAndEntities) {
    auto stat = [&](enumsetStatTyp was, const String& modi, const String& baender, const String& zeichen,
                    bool bestaetigt, bool ohneconf, const TStrings* prefixe = nullptr, const String& dxcc = String()) {
        return Namen(Statistiken().ErstelleSQLZusatzStat(was, dxcc, modi, baender, String(), zeichen, false, bestaetigt,
                                                         ohneconf, prefixe, StatViewSet(eStatViewNone)));
    };
    // Kind rows in the totals row of each name: band "z", mode "z".
    const String z = u"z";
    EXPECT_THAT(stat(StatSet(stDXCC), z, z, u"", false, false), ElementsAre("DL", "F", "I", "O'K", "QQQ"));
    // The counters confirm by the program's marks ("L"): the "j" of I1CC is none.
    EXPECT_THAT(stat(StatSet(stDXCC), z, z, u"", true, false), ElementsAre("DL", "F", "QQQ"));
    EXPECT_THAT(stat(StatSet(stDXCC), z, z, u"", false, true), ElementsAre("I", "O'K"));
    // Other marks than the program's: one upper-cased test each, over the collected marks.
    EXPECT_THAT(stat(StatSet(stDXCC), z, z, u"e", true, false), ElementsAre("F"));
    // Per band: all bands give one alternative each, the same rows as no choice at all.
    EXPECT_THAT(stat(StatSet(stDXCC), String(), Baender().alleBaender(), u"", false, false),
                ElementsAre("DL", "F", "I", "O'K", "QQQ"));
    EXPECT_THAT(stat(StatSet(stDXCC), String(), B("40m"), u"", false, false), ElementsAre("DL"));
    EXPECT_THAT(stat(StatSet(stDXCC), M("CW"), String(), u"", false, false), ElementsAre("DL", "F"));
    // statdxcc limits DOK rows only.
    EXPECT_THAT(stat(StatSet(stDXCC), z, z, u"", false, false, nullptr, u"F"),
                ElementsAre("DL", "F", "I", "O'K", "QQQ"));
    // The entity list: the name before the first ";".
    TStringList ts;
    ts.Add(u"F;France");
    ts.Add(u"O'K;quoted");
    EXPECT_THAT(stat(StatSet(stDXCC), z, z, u"", false, false, &ts), ElementsAre("F", "O'K"));
}

TEST_F(StatistikFilter, TheWholeEntityListCountsItsEntitiesOverBothTables) {
    // Every entity of the program's list, as long as the list is: over the QSOs the entity list
    // of the filter, over the counters the lines given.
    TStringList liste, ts;
    Prefix().getPrefixListe(liste, false, true, false, false, false);
    ASSERT_GT(liste.Count(), 300);
    for (Integer i = 0; i < liste.Count(); ++i)
        ts.Add(liste[i].find(u';') == String::npos ? liste[i] + u";" : liste[i]);
    const String stat = Statistiken().ErstelleSQLZusatzStat(StatSet(stDXCC), String(), u"z", u"z", String(), String(),
                                                            false, false, false, &ts, StatViewSet(eStatViewNone));
    EXPECT_THAT(Namen(stat), ElementsAre("DL", "F", "I"));
    EXPECT_THAT(boxen, IsEmpty());
    EXPECT_THAT(Calls(QSOFilter(Baender().alleBaender(), Modi().alleModi(), 0, 0, u"", false)),
                ElementsAre("DL1AA", "DL2BB", "F1AA", "F2BB", "I1CC"));
}

TEST(StatistikVerbinde, ACallersConditionJoinsByItsLeadingOrTrailingWord) {
    struct Fall {
        const char16_t *filter, *zusatz, *ergebnis;
    };
    const Fall faelle[] = {
        {u"a", u" OR b", u"a OR b"},
        {u"", u" OR b", u" b"},
        {u"a", u" AND b", u"a AND b"},
        {u"", u"AND b", u" b"},
        {u"a", u"b AND", u"b ANDa"},
        {u"a", u"b OR ", u"b OR a"},
        {u"a", u"b", u"a"},
        {u"a", u"", u"a"},
        {u"", u"", u""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(U8(ToStatistiken::VerbindeSQLZusatz(f.filter, f.zusatz)), U8(f.ergebnis))
            << U8(f.filter) << "|" << U8(f.zusatz);
}

TEST(StatistikZeitraum, PeriodNamesAndNumbersGoBothWaysAlsoFromGerman) {
    for (Integer i = 0; i <= 5; ++i) {
        EXPECT_EQ(ToStatistiken::Zeitraum2i(ToStatistiken::i2Zeitraum(i, false)), i);
        EXPECT_EQ(ToStatistiken::Zeitraum2i(ToStatistiken::i2Zeitraum(i, true)), i);
    }
    EXPECT_NE(ToStatistiken::i2Zeitraum(1, true), ToStatistiken::i2Zeitraum(1, false));
    EXPECT_EQ(ToStatistiken::i2Zeitraum(1, true), Uebersetze(u"Wochentage"));
    for (Integer i : {-1, 6, 9}) EXPECT_EQ(ToStatistiken::i2Zeitraum(i, false), Uebersetze(u"Jahre")) << i;
    for (const char16_t* s : {u"Jahr", u""}) EXPECT_EQ(ToStatistiken::Zeitraum2i(s), 5);
    // A name stored in German reads the same in another dictionary language.
    EXPECT_EQ(ToStatistiken::Zeitraum2i(u"Monate"), 3);
    EXPECT_EQ(ToStatistiken::Zeitraum2i(u"Wochentage"), 1);
    EXPECT_EQ(ToStatistiken::Zeitraum2i(u"Stunden"), 0);
}

TEST_F(StatistikFilter, TheLogbooksBandsAndModesFillTheListsInTableOrder) {
    TStringList ts;
    TCheckListBox liste(nullptr);
    Statistiken().GetProjectBandCodes(logbuch, &ts, &liste);
    const String b40 = Baender().Code2BandName(B("40m")[0], false), b20 = Baender().Code2BandName(B("20m")[0], false),
                 b6 = Baender().Code2BandName(B("6m")[0], false);
    std::vector<std::string> erwartet;
    for (Integer i = Baender().MinIndex(); i <= Baender().MaxIndex(); ++i) {
        const String n = Baender().Code2BandName(Baender().Index2BandCode(i), false);
        if (n == b40 || n == b20 || n == b6) erwartet.push_back(U8(n));
    }
    std::vector<std::string> ist, items;
    for (Integer i = 0; i < ts.Count(); ++i) ist.push_back(U8(ts[i]));
    for (Integer i = 0; i < liste.Items().Count(); ++i) items.push_back(U8(liste.Items()[i]));
    EXPECT_EQ(ist, erwartet);
    EXPECT_EQ(items, erwartet);

    EXPECT_TRUE(Statistiken().SetChecklistBandCodesChecked(B("20m")[0], &liste, true));
    EXPECT_TRUE(Statistiken().GetChecklistBandCodesChecked(B("20m")[0], &liste));
    EXPECT_FALSE(Statistiken().GetChecklistBandCodesChecked(B("40m")[0], &liste));
    EXPECT_FALSE(Statistiken().SetChecklistBandCodesChecked(B("2m")[0], &liste, true));

    Statistiken().GetProjectModeCodes(logbuch, &ts, &liste);
    std::vector<std::string> modi;
    for (Integer i = 0; i < ts.Count(); ++i) modi.push_back(U8(ts[i]));
    EXPECT_EQ(std::set<std::string>(modi.begin(), modi.end()), (std::set<std::string>{"CW", "SSB", "RTTY"}));
    EXPECT_TRUE(Statistiken().SetChecklistModeCodesChecked(M("RTTY")[0], &liste, true));
    EXPECT_TRUE(Statistiken().GetChecklistModeCodesChecked(M("RTTY")[0], &liste));
    EXPECT_FALSE(Statistiken().GetChecklistModeCodesChecked(M("CW")[0], &liste));

    Statistiken().GetProjectModes(logbuch, &ts, nullptr);
    EXPECT_EQ(ts.Count(), 3);

    // Each mode text once, in the column's order whatever the order written, spelt as first
    // written; a QSO without a mode adds nothing.
    Speichere(Q("DL3CC", "DL", "2024-06-01", "FT8", "14.074"));
    Speichere(Q("DL4DD", "DL", "2024-06-02", "cw", "14.030"));
    Speichere(Q("DL5EE", "DL", "2024-06-03", "", "14.100"));
    Statistiken().GetProjectModes(logbuch, &ts, nullptr);
    std::vector<std::string> texte;
    for (Integer i = 0; i < ts.Count(); ++i) texte.push_back(U8(ts[i]));
    EXPECT_THAT(texte, ElementsAre("CW", "FT8", "RTTY", "SSB"));

    // An empty logbook clears both targets.
    Leere();
    Statistiken().GetProjectBandCodes(logbuch, &ts, &liste);
    EXPECT_EQ(ts.Count(), 0);
    EXPECT_EQ(liste.Items().Count(), 0);
}

}  // namespace
}  // namespace sttest
