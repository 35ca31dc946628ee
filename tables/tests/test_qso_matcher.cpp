/*
 * Checks that a match condition on a QSO field picks the same QSOs in memory and in the database.
 * ExecuteVergleich judges one field text at a time, while ErstelleSQL turns the same condition
 * into a WHERE text that is run against the table LB600012. The fixture stores six QSOs through
 * TdbQSO and reduces both results to sets of calls, so that row order plays no part in the
 * comparison. The tests outside the fixture create their own ToMatchQSO and project and need no
 * stored data: they pin exact SQL texts, similarity scores and comparison results.
 */
#include "tables/qso/qso_matcher.h"

#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/qso/qso_tabelle.h"
#include "test_qso_projekt.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

using Menge = std::set<std::string>;

std::string u8(const String& s) { return StringToUtf8(s); }

class QsoMatcherTest : public ::testing::Test {
protected:
    // The modules are started before a test body opens its TdbQSO or uses oMatchQSO. The key
    // length of field 32 is also changed here, because a test hands the project to TdbQSO in its
    // first line.
    void SetUp() override {
        InitDatQSO();
        InitMatchQSO();
        // Power gets a column of its own, so that both faces can be compared on it.
        for (TQSOLBFeld& f : projekt.felder_)
            if (f.Wert == 32) f.keylen = 6;
    }
    // A test's TdbQSO is local to its body and so already destroyed here. The modules then end in
    // the reverse order of SetUp, and the folder is closed last.
    void TearDown() override {
        DoneMatchQSO();
        DoneDatQSO();
        tmp_.Schliesse();
    }

    struct Q {
        const char16_t *call, *datum, *zeit, *mode, *freq, *name, *km, *pwr;
    };
    // The six QSOs differ in how they write the same kind of value: decimal comma and point, upper
    // and lower case, leading blanks, units and empty texts. The names A_B, AXB and 50% tell a
    // literal wildcard from a working one: a condition "A_" that acted as a pattern would also
    // find AXB.
    void fuelle(TdbQSO& t) {
        const Q qsos[] = {
            {u"DL1ABC", u"24.12.2024", u"10:15", u"CW", u"14.200", u"Hans", u"120", u"100"},
            {u"DL2XYZ", u"01.01.2025", u"23:59", u"SSB", u"14,2", u"jürgen", u"1200,5", u"1,5 kW"},
            {u"F5AA", u"15.06.2023", u"00:01", u"CW", u"7.030", u"A_B", u"", u"5W"},
            {u"G4BBB", u"24.12.2023", u"12:00", u"FT8", u"21.074", u"AXB", u"  80", u""},
            {u"OE3ZZ/P", u"31.12.2024", u"18:30", u"ssb", u"3.7", u"50%", u"0", u"QRP"},
            {u"K1ABC", u"02.02.2022", u"06:00", u"CW", u"", u"", u"95.50", u"100.0 W"},
        };
        for (const Q& q : qsos) {
            // Each QSO starts from a cleared record, so that no value of the one before is carried
            // over.
            t.Clear();
            t.LbSet(2, q.call);
            t.LbSet(1, q.datum);
            t.LbSet(28, q.zeit);
            t.LbSet(16, q.mode);
            t.LbSet(18, q.freq);
            t.LbSet(19, q.name);
            t.LbSet(68, q.km);
            t.LbSet(32, q.pwr);
            // A fatal failure ends only this helper and not the calling test; the message names
            // the call that could not be added.
            ASSERT_TRUE(t.Add(eDBChangeStd, false)) << u8(q.call);
        }
    }
    // Selects by comparing texts: the result holds the calls whose text in field nr satisfies
    // cond. The field text is trimmed and upper-cased beforehand, while cond goes in as typed,
    // just as it goes to ErstelleSQL.
    Menge imSpeicher(TdbQSO& t, Integer nr, enumMatchOperator op, const String& cond) {
        // The field texts of the stored QSOs, read once per field.
        auto& werte = gelesen_[nr];
        if (werte.empty())
            for (bool ok = t.Erste(eKAll, eDBLimitAll, u""); ok; ok = t.Naechste(true, true))
                werte.emplace_back(u8(Strings().trim(t.LbGet(2))), ToMatchQSO::UCase(Strings().trim(t.LbGet(nr))));
        Menge r;
        for (const auto& [call, f] : werte)
            if (oMatchQSO->ExecuteVergleich(f, cond, nr, op, &projekt)) r.insert(call);
        return r;
    }
    std::map<Integer, std::vector<std::pair<std::string, String>>> gelesen_;
    // Selects through the database. An empty expression means no filter, so WHERE is left out and
    // the whole table is returned; an empty condition on field 16 gives all six calls this way.
    Menge perSQL(const String& expr) {
        TFDQuery q(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
        q.Open(u"SELECT CALL FROM LB600012" + (expr.empty() ? String() : u" WHERE " + expr));
        Menge r;
        // The call is trimmed as in imSpeicher, otherwise padding alone would make the two sets
        // differ.
        for (q.First(); !q.Eof(); q.Next()) r.insert(u8(Strings().trim(q.Fields(0).AsString())));
        return r;
    }

    // Has to stand before dir_ and ordner: members are initialised in the order of declaration,
    // and both are references into tmp_.
    TTabellenOrdner tmp_{"kvmatch"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    TTestProjekt projekt;
};

// Compares the two ways only with each other, over each condition and each operator that has an
// SQL form. What the selections must contain is fixed by the next test.
TEST_F(QsoMatcherTest, MemoryAndSQLSelectTheSameQSOs) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    fuelle(t);
    struct C {
        Integer nr;
        const char16_t* cond;
    };
    // Besides plain values the list holds the forms that are hard to carry into SQL: a trailing
    // separator, a line break as separator, an apostrophe, and % and _ as ordinary characters.
    // O'NEIL matches no stored call but must still give a valid statement.
    const C conds[] = {
        {2, u"DL1ABC"}, {2, u"dl1abc, F5AA"}, {2, u"DL"}, {2, u"ABC"}, {2, u"/P"}, {2, u""}, {2, u"G4BBB;"},
        {2, u"K1ABC\nDL2XYZ"}, {2, u"O'NEIL"},
        {16, u"CW"}, {16, u"ssb"}, {16, u"F"},
        {19, u"JÜRGEN"}, {19, u"jü"}, {19, u"A_"}, {19, u"%"}, {19, u"_"}, {19, u"hans"},
        {18, u"14,2"}, {18, u"14.2"}, {18, u"7.03;21,074"}, {18, u"10"}, {18, u"14"}, {18, u"3.7"}, {18, u"2"},
        {68, u"95,5"}, {68, u"100"}, {68, u"1200.5"}, {68, u"80"},
        {1, u"24.12.2024"}, {1, u"2024-12-24"}, {1, u"24.12."}, {1, u"24.12.2023; 15.06.2023"},
        {15, u"20m"}, {15, u"40"}, {17, u"20m"}, {17, u"80m; 40m"},
        {28, u"10:15"}, {28, u"12:00"}, {28, u"00:01, 23:59"},
        {32, u"100"}, {32, u"100 W"}, {32, u"1,5kW"}, {32, u"1500"}, {32, u"QRP"}, {32, u"q"}, {32, u"50;5"},
        {32, u"1"}, {32, u"0,1 KW"}, {32, u"W"},
    };
    for (const C& c : conds) {
        // Relies on the operators being numbered without gaps from eMatchGleich to eMatchUndef;
        // one added between them is tested without a change here.
        for (Integer o = eMatchGleich; o <= eMatchUndef; ++o) {
            auto op = static_cast<enumMatchOperator>(o);
            if (op == eMatchAehnlich) continue;  // no SQL form
            String expr = oMatchQSO->ErstelleSQL(c.nr, op, c.cond, &projekt, false, eStrNoTest);
            EXPECT_EQ(imSpeicher(t, c.nr, op, c.cond), perSQL(expr))
                << "field " << c.nr << " op " << o << " cond '" << u8(c.cond) << "' sql " << u8(expr);
        }
    }
}

// Fixes the selections themselves, since the test before would also pass if memory and SQL were
// wrong in the same way.
TEST_F(QsoMatcherTest, SelectionsOfTheFixture) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    fuelle(t);
    struct C {
        Integer nr;
        enumMatchOperator op;
        const char16_t* cond;
        Menge erwartet;
    };
    // Values are compared by meaning where the field has one. For dates, 01.01.2025 is after
    // 31.12.2024 although its text sorts before it. For power, "0,1kW" is 100 watts: 5W and the
    // empty text lie below it, while "100.0 W" is equal and stays out. For frequencies, "10;20"
    // with "greater" takes 14.2 and 21.074, as passing 10 is enough.
    const C faelle[] = {
        {2, eMatchGleich, u"dl1abc, F5AA", {"DL1ABC", "F5AA"}},
        {2, eMatchUngleich, u"DL1ABC, F5AA", {"DL2XYZ", "G4BBB", "OE3ZZ/P", "K1ABC"}},
        {18, eMatchGleich, u"14,2", {"DL1ABC", "DL2XYZ"}},
        {18, eMatchBeginntMit, u"14,2", {"DL1ABC", "DL2XYZ"}},
        {18, eMatchGroesserAls, u"10;20", {"DL1ABC", "DL2XYZ", "G4BBB"}},
        {18, eMatchLeer, u"", {"K1ABC"}},
        {68, eMatchGroesserAls, u"100", {"DL1ABC", "DL2XYZ"}},
        {19, eMatchBeginntMit, u"A_", {"F5AA"}},
        {19, eMatchEnthaelt, u"%", {"OE3ZZ/P"}},
        {19, eMatchGleich, u"Jürgen", {"DL2XYZ"}},
        {19, eMatchGroesserGleich, u"HANS", {"DL2XYZ", "DL1ABC"}},
        {19, eMatchGroesserAls, u"HANS", {"DL2XYZ"}},
        {16, eMatchGleich, u"", {"DL1ABC", "DL2XYZ", "F5AA", "G4BBB", "OE3ZZ/P", "K1ABC"}},
        {1, eMatchBeginntMit, u"24.12.", {"DL1ABC", "G4BBB"}},
        {1, eMatchGroesserAls, u"31.12.2024", {"DL2XYZ"}},
        {32, eMatchGroesserGleich, u"100", {"DL1ABC", "DL2XYZ", "K1ABC", "OE3ZZ/P"}},  // "QRP" > "100" as text
        {32, eMatchGleich, u"1,5 kW", {"DL2XYZ"}},
        {32, eMatchKleinerAls, u"0,1kW", {"F5AA", "G4BBB"}},
    };
    for (const C& c : faelle) {
        String expr = oMatchQSO->ErstelleSQL(c.nr, c.op, c.cond, &projekt, false, eStrNoTest);
        EXPECT_EQ(imSpeicher(t, c.nr, c.op, c.cond), c.erwartet) << c.nr << " " << int(c.op) << " " << u8(c.cond);
        EXPECT_EQ(perSQL(expr), c.erwartet) << u8(expr);
    }
}

// A call asked for equality is compared so that the index on the call serves it; it selects
// exactly the rows that UCASE selects, whatever case and letters the stored calls have.
TEST_F(QsoMatcherTest, CallEqualityUsesTheColumnsCaseAndSelectsAsUCase) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    // Written directly with INSERT and not through Add, so that the calls are stored exactly in
    // the case given. The parameter takes the apostrophe of O'NEIL without doubling.
    for (const char16_t* call : {u"DL1ABC", u"dl1abc", u"Dl1AbC", u"DL1ÄBC", u"dl1äbc", u"DL1ıBC", u"O'NEIL", u"o'neil"})
        c->ExecSQL(u"INSERT INTO LB600012 (CALL) VALUES (?)", {TDBValue(String(call))});
    struct Fall {
        const char16_t* bed;
        const char16_t* ucase;
        size_t treffer;
    };
    const Fall faelle[] = {
        {u"DL1ABC", u"UCASE(CALL) = 'DL1ABC'", 3},
        {u"dl1aBc", u"UCASE(CALL) = 'DL1ABC'", 3},
        {u"DL1ÄBC", u"UCASE(CALL) = 'DL1ÄBC'", 2},
        {u"dl1äbc", u"UCASE(CALL) = 'DL1ÄBC'", 2},
        {u"DL1IBC", u"UCASE(CALL) = 'DL1IBC'", 0},
        {u"O'Neil", u"UCASE(CALL) = 'O''NEIL'", 2},
        {u"DL1ABC,dl1äbc", u"UCASE(CALL) IN ('DL1ABC', 'DL1ÄBC')", 5},
    };
    for (const Fall& f : faelle) {
        const String expr = oMatchQSO->ErstelleSQL(2, eMatchGleich, f.bed, &projekt, false, eStrNoTest);
        // Counts rows and not distinct calls, so that each stored spelling counts.
        auto zahl = [c](const String& bed) {
            TFDQuery q(c);
            q.Open(u"SELECT COUNT(*) FROM LB600012 WHERE " + bed);
            return static_cast<size_t>(q.Fields(0).AsInteger());
        };
        EXPECT_EQ(zahl(expr), zahl(f.ucase)) << u8(f.bed) << " " << u8(expr);
        // The fixed number is needed as well, because two conditions that both find nothing would
        // also agree.
        EXPECT_EQ(zahl(expr), f.treffer) << u8(f.bed);
    }
    // Pins the text itself: a change back to UCASE(CALL) would select the same rows and pass the
    // counts above, but lose the form meant for the index.
    EXPECT_EQ(oMatchQSO->ErstelleSQL(2, eMatchGleich, u"dl1abc", &projekt, false, eStrNoTest),
              u"((CALL = 'DL1ABC' COLLATE NOCASE))");
}

// Compares exact texts, down to the two blanks after OR. In the last case each typed wildcard gets
// a backslash and only the final %, added for "begins with", acts as a pattern.
TEST(QsoMatcherSQL, ExpressionForms) {
    ToMatchQSO m;
    TTestProjekt p;
    EXPECT_EQ(m.ErstelleSQL(2, eMatchGleich, u"A,B", &p, false, eStrNoTest),
              u"((CALL = 'A' COLLATE NOCASE) OR  (CALL = 'B' COLLATE NOCASE))");
    // A trailing separator adds no empty term to the list.
    EXPECT_EQ(m.ErstelleSQL(2, eMatchGleich, u"A,B,", &p, false, eStrNoTest), m.ErstelleSQL(2, eMatchGleich, u"A,B", &p, false, eStrNoTest));
    EXPECT_EQ(m.ErstelleSQL(19, eMatchGleich, u"o'neil", &p, false, eStrNoTest), u"((UCASE(NAME) = 'O''NEIL'))");
    // An empty result stands for "no filter" here too, which is why the comparison over the
    // fixture leaves eMatchAehnlich out.
    EXPECT_EQ(m.ErstelleSQL(2, eMatchAehnlich, u"A", &p, false, eStrNoTest), u"");
    EXPECT_EQ(m.ErstelleSQL(2, eMatchUndef, u"A", &p, false, eStrNoTest), u"");
    // This overload takes the column name directly; without a name there is no expression.
    EXPECT_EQ(m.ErstelleSQL(2, u"", eMatchGleich, u"A", false, eStrNoTest), u"");
    // An empty condition sets no filter, as in memory.
    EXPECT_EQ(m.ErstelleSQL(2, eMatchGleich, u"", &p, false, eStrNoTest), u"");
    // With eMatchGleich an empty condition lets any field text pass, but eMatchLeer looks at the
    // field itself: "X" fails and "" passes.
    EXPECT_TRUE(m.ExecuteVergleich(u"X", u"", 2, eMatchGleich, &p));
    EXPECT_FALSE(m.ExecuteVergleich(u"X", u"", 2, eMatchLeer, &p));
    EXPECT_TRUE(m.ExecuteVergleich(u"", u"", 2, eMatchLeer, &p));
    // The user's wildcards stand for themselves.
    EXPECT_EQ(m.ErstelleSQL(19, u"NAME", eMatchBeginntMit, u"a_%", false, eStrNoTest),
              u"((UCASE(NAME) like 'A\\_\\%%' ESCAPE '\\'))");
}

TEST(QsoMatcherAehnlich, Similarity) {
    ToMatchQSO m;
    // Both are results that each call sets anew: the percentage as a number, and as text padded to
    // three characters.
    Byte p = 0;
    String t;
    EXPECT_TRUE(m.CallAehnlichkeit(u"DL1ABC", u"DL1ABC", p, t));
    EXPECT_EQ(p, 100);
    EXPECT_EQ(t, u"100");
    // 3-pieces DL1, L1A, 1AB and 2-pieces DL, L1, 1A, AB (none ends at the last character):
    // hits 2 x 3 + 3 x 2 of 9 + 8 characters.
    EXPECT_TRUE(m.CallAehnlichkeit(u"dl1abc", u"XL1ABQ", p, t));
    // 12 of 17 is 70.6 percent, rounded to 71.
    EXPECT_EQ(p, 71);
    EXPECT_EQ(t, u" 71");
    // Without a common piece the results of the call before are cleared as well, the text to empty
    // and not to "  0".
    EXPECT_FALSE(m.CallAehnlichkeit(u"DL1ABC", u"QQQQQQ", p, t));
    EXPECT_EQ(p, 0);
    EXPECT_TRUE(t.empty());
    EXPECT_FALSE(m.IstAehnlich(u"DL1ABC", String(252, u'D')));
    // The matching pieces are found even at the very end of a text of 246 characters.
    EXPECT_TRUE(m.IstAehnlich(u"DL1ABC", String(240, u'X') + u"DL1ABC"));
    // The two calls differ only in the last character, which no piece reaches. Similarity needs no
    // project, so nullptr is accepted.
    EXPECT_TRUE(m.ExecuteVergleich(u"DL1ABD", u"DL1ABC", 2, eMatchAehnlich, nullptr));
}

}  // namespace

namespace {

// Exercises ExecuteVergleich alone, on texts that need not exist in a table.
TEST(QsoMatcherSpeicher, ListsAndFieldClasses) {
    ToMatchQSO m;
    TTestProjekt p;
    struct C {
        const char16_t* f;
        const char16_t* cond;
        Integer nr;
        enumMatchOperator op;
        bool erwartet;
    };
    // "Unequal" with a list means unlike each entry: B fails against "A, B", C passes. "1kW"
    // counts as 1000 watts, so 1500 is greater. Ø in a condition equals 0 in the field, an empty
    // band is not greater than 20m, and eMatchUndef passes.
    const C faelle[] = {
        {u"B", u"A, B", 2, eMatchGleich, true},
        {u"B", u"A, B", 2, eMatchUngleich, false},
        {u"C", u"A, B", 2, eMatchUngleich, true},
        {u"15", u"10;20", 18, eMatchGroesserAls, true},   // 10 alone decides
        {u"14.200", u"14,2", 18, eMatchGleich, true},
        {u"14.200", u"14,2", 18, eMatchBeginntMit, true},
        {u"1500", u"1kW", 32, eMatchGroesserAls, true},     // power in watts
        {u"100 W", u"50", 32, eMatchGroesserAls, true},
        {u"100W", u"100", 32, eMatchGleich, true},
        {u"J", u"jJY", 12, eMatchGleich, true},             // compact list of codes
        {u"N", u"jJY", 12, eMatchGleich, false},
        {u"DL0ABC", u"DLØABC", 2, eMatchGleich, true},
        {u"HANS", u"HANS", 19, eMatchGroesserGleich, true},
        {u"HANS", u"HANS", 19, eMatchGroesserAls, false},
        {u"ÄRGER", u"ärger", 19, eMatchGleich, true},
        {u"40M", u"20m", 17, eMatchGroesserAls, true},       // longer wave is greater
        {u"", u"20m", 15, eMatchGroesserAls, false},
        {u"24.12.2024", u"2024-12-24", 1, eMatchGleich, true},
        {u"", u"", 1, eMatchLeer, true},
        {u"10:15", u"10:00", 28, eMatchGroesserAls, true},
        {u"X", u"", 2, eMatchUndef, true},
    };
    for (const C& c : faelle)
        EXPECT_EQ(m.ExecuteVergleich(ToMatchQSO::UCase(c.f), c.cond, c.nr, c.op, &p), c.erwartet)
            << u8(c.f) << " " << u8(c.cond) << " " << c.nr << " " << int(c.op);
}

// Covers conditions that are converted before they enter the SQL. In the last case "24.12." is
// turned round to 1224, month before day, and matched as the end of the date.
TEST(QsoMatcherSQL, NumbersBandsAndDates) {
    ToMatchQSO m;
    TTestProjekt p;
    // Numbers are compared as numbers, whatever querytable says.
    String e = m.ErstelleSQL(18, eMatchGleich, u"14,2", &p, true, eStrNoTest);
    // Only the number is searched for: 14.2 times 1,000,000 gives 14200000, whether typed with
    // comma or point.
    EXPECT_NE(e.find(u"= 14200000"), String::npos) << u8(e);
    EXPECT_EQ(e, m.ErstelleSQL(18, eMatchGleich, u"14.2", &p, false, eStrNoTest));
    // No band is longer than the longest one: no filter.
    EXPECT_EQ(m.ErstelleSQL(15, eMatchGroesserAls, u"2190m", &p, false, eStrNoTest), u"");
    // A day and month typed as 24.12. look at the end of the stored date.
    EXPECT_EQ(m.ErstelleSQL(1, eMatchBeginntMit, u"24.12.", &p, false, eStrNoTest),
              u"((QSO_DATE like '%1224' ESCAPE '\\'))");
}

}  // namespace
