// Phrase analysis: which words become values for which field, with grades, operators, negations
// and ranges; and the rule set's compositions of the WHERE text.
#include "common/such_logbuch.h"
#include "platform/rtl/textconv.h"
#include "ui/lists/such_regel_manager.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// There are two ways in. Analysiere runs only the phrase analysis, and Von reads its result for
// one field; Where runs the whole path from typed text to condition. Field numbers are positions
// in the order of registration, so after a single AddFeld the field is number 0.
class SuchPhrasen : public ::testing::Test {
protected:
    void SetUp() override { kvtest::RegistriereReferenzTests(); }
    // Sets the working text directly and skips the preparation that SetSuchbegriff starts, so the
    // caller passes words in prepared form, such as BEGINNTMIT for "beginnt mit".
    void Analysiere(const String& vorbereitet) {
        m.Arbeitssuchbegriff = vorbereitet;
        m.AnalysierePhrasen();
    }
    // The phrases of field f, in the order found.
    std::vector<TSuchPhrase> Von(Integer f) const {
        // Returns copies, so a result remains usable after the next analysis has replaced
        // m.Phrasen.
        std::vector<TSuchPhrase> r;
        for (const TSuchPhrase& p : m.Phrasen)
            if (p.FeldNr == f) r.push_back(p);
        return r;
    }
    // The WHERE text on the QSO list's fields; the name field only with `mitName`.
    String Where(const String& text, const String& alt = {}, bool mitName = false) {
        // Sets the text first and registers the fields anew on every call, so one test can run
        // several texts in a row. The limit is not handed back.
        m.SetSuchbegriff(text);
        kvtest::QSOListenFelder(m, mitName);
        Integer limit = 0;
        return m.execute(u"QSO,QSOs", limit, alt);
    }
    // Declared before m, which keeps its address; the logbook is therefore created first and
    // destroyed last.
    kvtest::TSuchLogbuch logbuch;
    TqkSuchRegelManager m{&logbuch, true};
};

TEST_F(SuchPhrasen, BeginsWithTakesTheColumnWordAndConsumesIt) {
    kvtest::QSOListenFelder(m);
    Analysiere(u"Call BEGINNTMIT DL");
    // Position of the call field among those QSOListenFelder registers. The assertion below ties
    // it to column 45, so a changed order fails there and not in some later check.
    const Integer call = 11;
    ASSERT_EQ(m.Felder[call].GLOBCNr, 45);
    const auto p = Von(call);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(U8(p[0].origtext), "DL");
    EXPECT_EQ(p[0].Wertigkeit, 2);
    EXPECT_EQ(U8(p[0].VorWortOP), "BEGINNTMIT");
    // Words count from 0: Call is 0, BEGINNTMIT is 1 and DL is 2. The first two are used up by the
    // phrase for DL, so no phrase of any field may start before 2.
    for (const TSuchPhrase& x : m.Phrasen) EXPECT_GE(x.iVonWort, 2) << "a phrase on a consumed word";
    // "Begins with DL" for a call means two conditions joined by OR: the call starts with DL, or
    // it contains "/DL", as a call with a country after the stroke does.
    const String B = m.GetFilter(45, String(), eMatchBeginntMit, eStrCall, u"DL");
    const String S = m.GetFilter(45, String(), eMatchEnthaelt, eStrCall, u"/DL");
    EXPECT_EQ(U8(Where(u"Call beginnt mit DL")), U8(u"(((" + B + u" OR " + S + u")))"));
}

TEST_F(SuchPhrasen, EmptyAndNotEmptyTests) {
    m.AddFeld(45, String(), eMatchBeginntMit, eStrCall, false, String(), false);
    struct Fall {
        const char16_t* text;
        const char16_t* wert;  // the test of the phrase covering the words; nullptr: none
        // Range of words the phrase covers, counted from 0 with the end not included: "NICHT MIT
        // CALL" is 0 to 3.
        Integer von, bis;
    };
    // The column word with NICHT before it asks for empty, with MIT for not empty, and NICHT MIT
    // turns that back to empty. When a value follows directly, as in NICHT CALL DL1ABC, the words
    // are no test; a joining word such as UND in between keeps the test.
    const Fall faelle[] = {
        {u"CALL LEER", u"LEER", 0, 2},
        {u"NICHT CALL", u"LEER", 0, 2},
        {u"MIT CALL", u"NLEER", 0, 2},
        {u"NICHT MIT CALL", u"LEER", 0, 3},
        {u"NICHT CALL DL1ABC", nullptr, 0, 0},  // the word after it is no joining word
        {u"NICHT CALL UND DL1ABC", u"LEER", 0, 2},
    };
    for (const Fall& f : faelle) {
        Analysiere(f.text);
        std::vector<TSuchPhrase> tests;
        // Other words, such as DL1ABC, can give phrases of their own, so only the two test words
        // are collected.
        for (const TSuchPhrase& p : m.Phrasen)
            if (p.suchwort == u"LEER" || p.suchwort == u"NLEER") tests.push_back(p);
        if (!f.wert) {
            EXPECT_TRUE(tests.empty()) << U8(f.text);
            continue;
        }
        ASSERT_EQ(tests.size(), 1u) << U8(f.text);
        EXPECT_EQ(U8(tests[0].suchwort), U8(f.wert)) << U8(f.text);
        EXPECT_EQ(tests[0].iVonWort, f.von) << U8(f.text);
        EXPECT_EQ(tests[0].iBisWort, f.bis) << U8(f.text);
        // The negation is already contained in LEER. If the phrase were marked as negated too,
        // NICHT CALL would be turned round twice and would ask for filled fields.
        EXPECT_EQ(tests[0].ist_nicht, 0) << U8(f.text);
    }
}

TEST_F(SuchPhrasen, OperatorWordsRangesAndNegation) {
    m.AddFeld(1, String(), eMatchGleich, eStrDatumStd, false, String(), false);
    struct Fall {
        const char16_t* text;
        // Expected values for the first and the second year, in the order of the text.
        enumWortOP op1, op2;
        enumZwischen z1, z2;
        // 0 means not negated, and 1 that NICHT applies directly. 2 marks a later value that has
        // an operator word of its own, such as UND or >=, after a negated one.
        Byte nicht1, nicht2;
    };
    // A plain dash gives the same two bounds as >= and <=. After ZWISCHEN the first bound is
    // strict and the second is reached through UND; with another operator in its place the second
    // half is marked invalid.
    const Fall faelle[] = {
        {u">= 2020 <= 2021", eWortGroesserGleich, eWortKleinerGleich, eZwischenNo, eZwischenNo, 0, 0},
        {u"2020 - 2021", eWortGroesserGleich, eWortKleinerGleich, eZwischenNo, eZwischenNo, 0, 0},
        {u"ZWISCHEN 2020 UND 2021", eWortGroesserAls, eWortUnd, eZwischenVon, eZwischenBis, 0, 0},
        {u"ZWISCHEN 2020 > 2021", eWortGroesserAls, eWortGroesserAls, eZwischenVon, eZwischenUngueltig, 0, 0},
        {u"NICHT 2020 UND 2021", eWortOPNone, eWortUnd, eZwischenNo, eZwischenNo, 1, 2},
        // The second word's own operator word is the "NICHT" two words before it.
        {u"NICHT 2020 2021", eWortOPNone, eWortOPNone, eZwischenNo, eZwischenNo, 1, 1},
        {u"NICHT 2020 >= 2021", eWortOPNone, eWortGroesserGleich, eZwischenNo, eZwischenNo, 1, 2},
        {u"SEIT 2020 ODER 2018", eWortGroesserGleich, eWortOder, eZwischenNo, eZwischenNo, 0, 0},
    };
    for (const Fall& f : faelle) {
        Analysiere(f.text);
        const auto p = Von(0);
        ASSERT_EQ(p.size(), 2u) << U8(f.text);
        // Every text has 2020 as its first year, so one expected value serves all cases. The
        // second year varies and is checked only through its operator and marks.
        EXPECT_EQ(U8(p[0].usuchwort), "VBJAHR2020") << U8(f.text);
        EXPECT_EQ(p[0].op, f.op1) << U8(f.text);
        EXPECT_EQ(p[1].op, f.op2) << U8(f.text);
        EXPECT_EQ(p[0].zwischen_folgt, f.z1) << U8(f.text);
        EXPECT_EQ(p[1].zwischen_folgt, f.z2) << U8(f.text);
        EXPECT_EQ(p[0].ist_nicht, f.nicht1) << U8(f.text);
        EXPECT_EQ(p[1].ist_nicht, f.nicht2) << U8(f.text);
    }
}

TEST_F(SuchPhrasen, PrefixWordsPreferredFieldsAndLetterCounts) {
    m.AddFeld(45, String(), eMatchBeginntMit, eStrCall, false, String(), false);
    // "CALL MIT" before a call: raised, both words consumed, the phrase starts at CALL.
    Analysiere(u"CALL MIT DL1ABC");
    auto p = Von(0);
    ASSERT_EQ(p.size(), 1u);
    // The same grade that an operator word gave DL in the first test, here reached through prefix
    // words.
    EXPECT_EQ(p[0].Wertigkeit, 2);
    EXPECT_EQ(p[0].iVonWort, 0);
    EXPECT_EQ(p[0].iBisWort, 3);
    // A call without a digit ends with grade 1 after any prefix word; alone it keeps its grade.
    Analysiere(u"CALL PORTABEL");
    p = Von(0);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Wertigkeit, 1);
    Analysiere(u"PORTABEL");
    ASSERT_EQ(Von(0).size(), 1u);
    EXPECT_EQ(Von(0)[0].Wertigkeit, 3);

    struct Fall {
        // Permitted number of letters: "4" is exactly four, "3-" at least three, "-3" at most
        // three, "2-3" a range, and an empty text sets no limit.
        const char16_t* vonbis;
        bool bevorzugt;
        const char16_t* text;
        Integer grad;  // 0: no phrase
    };
    const Fall faelle[] = {
        {u"", false, u"Meier", 1},  {u"", true, u"Meier", 2},  {u"4", false, u"ABCD", 1}, {u"4", false, u"ABC", 0},
        {u"4", false, u"ABCDE", 0}, {u"3-", false, u"AB", 0},  {u"3-", false, u"ABCDE", 1}, {u"-3", false, u"ABCD", 0},
        {u"2-3", false, u"ABC", 1},
    };
    for (const Fall& f : faelle) {
        // Removes the field of the previous case, so that the new one is number 0 again and Von(0)
        // finds it.
        m.ResetFelder();
        m.AddFeld(0, u"Name", eMatchEnthaelt, eStrNoTest, f.bevorzugt, f.vonbis, false);
        Analysiere(f.text);
        const auto q = Von(0);
        if (f.grad == 0) {
            EXPECT_TRUE(q.empty()) << U8(f.vonbis) << " " << U8(f.text);
        } else {
            ASSERT_EQ(q.size(), 1u) << U8(f.vonbis) << " " << U8(f.text);
            // For the same word Meier, a preferred field gives grade 2 and an ordinary one grade
            // 1.
            EXPECT_EQ(q[0].Wertigkeit, f.grad) << U8(f.text);
            EXPECT_EQ(U8(q[0].suchwort), U8(f.text));
        }
    }
}

TEST_F(SuchPhrasen, WordsThatAreNoValues) {
    struct Fall {
        const char16_t* wort;
        enumStrTest kind;
        bool keinWort;
    };
    // Whether a word is a value depends on the kind of field: GESENDET is one for eStrQSLS but not
    // for eStrQSLR, while words such as UND, ODER and TO are refused.
    const Fall faelle[] = {
        {u"AIR", eStrCall, false}, {u"qrp", eStrCall, false}, {u"AIR", eStrName, false}, {u"MIT", eStrName, true},
        {u"von", eStrCall, true},  {u"TO", eStrBand, true},   {u"UND", eStrName, true}, {u"ODER", eStrDOK, true},
        {u"GESENDET", eStrQSLS, false}, {u"GESENDET", eStrQSLR, true}, {u"EMPFANGEN", eStrQSLR, false},
        {u"A", eStrName, true},    {u"AB", eStrName, false}, {u"7", eStrMF, false}, {u"7", eStrNoTest, false},
    };
    // The last argument is the minimum length, which a word has to exceed. With 1, "A" is refused
    // and "AB" accepted, while "7" passes because it is a number.
    for (const Fall& f : faelle) EXPECT_EQ(m.KeinWort(f.wort, f.kind, 1), f.keinWort) << U8(f.wort);
    // A number is a value at any length; other phrases need more characters than the minimum.
    EXPECT_FALSE(m.KeinWort(u"12", eStrName, 2));
    EXPECT_TRUE(m.KeinWort(u"AB", eStrName, 2));
}

// The expected texts are put together from the manager's own rules for single values. What is
// tested is therefore how execute joins them, meaning brackets, AND, OR and NOT, and not the SQL
// of the single rules.
TEST_F(SuchPhrasen, CompositionsOfTheWhereText) {
    String band;
    // Turns "20m" into the internal band value that Bandcodes2Regel needs. A result of 0 would
    // mean that the text was not recognised as a band.
    ASSERT_GT(Strings().strTest(eStrBand, u"20m", band), 0);
    const String C1 = m.Bandcodes2Regel(band, String(), eStrBand, eWortOPNone);
    const String D1 = m.ErstelleDXCCFilter(true, String(), 4, u"DL");
    const String D2 = m.ErstelleDXCCFilter(true, String(), 4, u"OE");
    const String J1 = m.Datum2Regel(u"VBJAHR2020", String(), eStrDatumStd, eWortGroesserGleich, eZwischenNo);
    const String J2 = m.Datum2Regel(u"VBJAHR2021", String(), eStrDatumStd, eWortKleinerGleich, eZwischenNo);
    // If a part were empty, the expected text would consist of brackets only and the comparison
    // would say nothing about the joining.
    for (const String& c : {C1, D1, D2, J1, J2}) ASSERT_FALSE(c.empty());
    struct Fall {
        const char16_t* text;
        String where;
    };
    // Values for the same field are joined by OR, as in DL OE, and different fields by AND, as in
    // DL 20m. The two ends of a range belong to one field but need AND, since both must hold.
    const Fall faelle[] = {
        {u"20m", u"((" + C1 + u"))"},
        {u"DL OE", u"(((" + D1 + u")) OR ((" + D2 + u")))"},
        {u"DL 20m", u"((" + D1 + u")) AND ((" + C1 + u"))"},
        {u"DL nicht 20m", u"((" + D1 + u")) AND NOT ((" + C1 + u"))"},
        {u"von 2020 bis 2021", u"(((" + J1 + u")) AND ((" + J2 + u")))"},
        {u"ZZ", u""},  // a word no field takes
    };
    for (const Fall& f : faelle) EXPECT_EQ(U8(Where(f.text)), U8(f.where)) << U8(f.text);
    // A call suffix on its own asks for the ends-with condition only.
    m.ResetFelder();
    m.AddFeld(45, String(), eMatchBeginntMit, eStrCall, false, String(), false);
    m.SetSuchbegriff(u"PORTABEL");
    Integer limit = 0;
    // PORTABEL stands for the ending "/P", so the expected rule tests the end of the call although
    // the field is registered as begins-with.
    EXPECT_EQ(U8(m.execute(u"QSO,QSOs", limit, {})),
              U8(u"((" + m.GetFilter(45, String(), eMatchEndetMit, eStrCall, u"/P") + u"))"));
}

// The previous condition is put in brackets and joined by AND, which only keeps its meaning if it
// is closed in itself. "A = 1) OR (1 = 1" has equal numbers of brackets but would end the added
// bracket early; the other texts leave a quote open, end the statement or turn the rest into a
// comment.
TEST_F(SuchPhrasen, NarrowingJoinsThePreviousConditionWhenItIsClosed) {
    String band;
    Strings().strTest(eStrBand, u"20m", band);
    // Includes the outer brackets that execute puts round a single value, so it can be compared
    // with the whole result.
    const String C1 = u"((" + m.Bandcodes2Regel(band, String(), eStrBand, eWortOPNone) + u"))";
    const String F = u"(UCASE(CALL) like 'DL%' ESCAPE '\\')";
    EXPECT_EQ(U8(Where(u"davon 20m", F)), U8(u"(" + F + u") AND (" + C1 + u")"));
    // Without a previous condition there is nothing to narrow, and "davon 20m" gives the same as
    // "20m".
    EXPECT_EQ(U8(Where(u"davon 20m")), U8(C1));
    EXPECT_EQ(U8(Where(u"20m", F)), U8(C1));  // no "DAVON": the previous condition goes
    // Nothing further understood: the previous condition stands, with no empty bracket.
    EXPECT_EQ(U8(Where(u"davon ZZ", F)), U8(F));
    // A previous condition that does not close is not joined.
    for (const char16_t* kaputt : {u"A = 1) OR (1 = 1", u"A = 'x", u"A = 1; DROP TABLE X", u"A = 1 -- x"})
        EXPECT_EQ(U8(Where(u"davon 20m", kaputt)), U8(C1)) << U8(kaputt);
}

TEST_F(SuchPhrasen, UmlautsAreSearchedAsTypedAndWrittenOut) {
    ToMatchQSO q;
    // Expected text for the spelling with the umlaut; the next line builds the same for UE.
    // GetFilter has to return both joined by OR, so that Müller and Mueller are both found.
    const String typed = q.ErstelleSQL(19, eMatchEnthaelt, u"MÜLLER", &logbuch, true, eStrNoTest);
    const String aus = q.ErstelleSQL(19, eMatchEnthaelt, u"MUELLER", &logbuch, true, eStrNoTest);
    EXPECT_EQ(U8(m.GetFilter(19, String(), eMatchEnthaelt, eStrNoTest, u"MÜLLER")), U8(u"(" + typed + u" OR " + aus + u")"));
    // The test for empty does not depend on the spelling, so it appears once and is not doubled
    // with OR.
    EXPECT_EQ(U8(m.GetFilter(19, String(), eMatchLeer, eStrNoTest, u"MÜLLER")),
              U8(q.ErstelleSQL(19, eMatchLeer, u"MÜLLER", &logbuch, true, eStrNoTest)));
    // No logbook: a field given by number has no column, and no rule leaves an empty bracket.
    TqkSuchRegelManager ohne(nullptr, true);
    EXPECT_TRUE(ohne.GetFilter(19, String(), eMatchEnthaelt, eStrNoTest, u"MÜLLER").empty());
    ohne.AddFeld(19, String(), eMatchEnthaelt, eStrName, false, String(), false);
    ohne.SetSuchbegriff(u"Meier");
    Integer limit = 0;
    EXPECT_EQ(U8(ohne.execute(u"QSO,QSOs", limit, {})), "");
}

TEST_F(SuchPhrasen, ReadySqlFieldsNeverTakeTheTypedWords) {
    // A field registered as ready SQL with a plain value kind gives no rule, whatever is typed.
    m.AddFeld(0, u"Name", eMatchUndef, eStrNoTest, false, String(), false);
    // Besides a name, the texts include complete and broken pieces of SQL. All three have to end
    // in the same empty condition.
    for (const char16_t* text : {u"Meier", u"(1=1)", u"x) OR (1=1"}) {
        m.SetSuchbegriff(text);
        Integer limit = 0;
        EXPECT_EQ(U8(m.execute(u"QSO,QSOs", limit, {})), "") << U8(text);
    }
}

TEST_F(SuchPhrasen, ATypedTextWithABlankAlsoSearchesTheNameField) {
    // Expected name condition: the whole typed text in capitals, blanks included, as one value
    // that the field must contain.
    auto name = [this](const String& text) {
        return m.GetFilter(19, String(), eMatchEnthaelt, eStrName, Strings().AnsiUpperCase(text));
    };
    const String D1 = m.ErstelleDXCCFilter(true, String(), 4, u"DL");
    String band;
    Strings().strTest(eStrBand, u"20m", band);
    const String C1 = m.Bandcodes2Regel(band, String(), eStrBand, eWortOPNone);
    // The name condition comes last and the rest gets no bracket of its own. AND binds more
    // tightly than OR, so the text means (country and band) or name.
    EXPECT_EQ(U8(Where(u"DL 20m", {}, true)), U8(u"((" + D1 + u")) AND ((" + C1 + u")) OR " + name(u"DL 20m")));
    EXPECT_EQ(U8(Where(u"20m", {}, true)), U8(u"((" + C1 + u"))"));  // no blank: no name condition
    // No other field takes either word, so the name condition stands alone, without a leading OR.
    EXPECT_EQ(U8(Where(u"ZZ QQ", {}, true)), U8(name(u"ZZ QQ")));
    EXPECT_EQ(U8(Where(u"ZZ QQ")), "");  // no name field
}

TEST_F(SuchPhrasen, GroupingRunHandsBackColumnAndLimitAndForgetsTheRegistrations) {
    struct Fall {
        const char16_t* text;
        // Positive for a plain number, negative for the last ones, so LETZTE 10 gives -10; 0 means
        // that the text sets no limit.
        Integer limit;
        const char16_t* gruppe;
    };
    const Fall faelle[] = {
        {u"10 Länder", 10, u"DXCC_PFX"},
        {u"alle Bänder", 0, u"BC"},
        {u"LETZTE 10 QSOS", -10, u""},
        {u"20m", 0, u""},
    };
    for (const Fall& f : faelle) {
        m.SetSuchbegriff(f.text);
        kvtest::QSOListenFelder(m);
        // Starts with values that no case expects, 99 here and "x" for the column. The run has to
        // overwrite both, even with 0 and an empty text.
        Integer limit = 99;
        String gruppe = u"x";
        m.executegroupby(u"QSO,QSOs", limit, gruppe, {});
        EXPECT_EQ(limit, f.limit) << U8(f.text);
        EXPECT_EQ(U8(gruppe), U8(f.gruppe)) << U8(f.text);
        // The run empties the registered grouping names, which is why the loop registers the
        // fields again for every text.
        EXPECT_TRUE(m.groupbysuchnamen.empty()) << U8(f.text);
    }
    // Without new registrations a grouping word groups nothing.
    m.SetSuchbegriff(u"10 Länder");
    Integer limit = 0;
    String gruppe;
    // The same text gave DXCC_PFX in the loop. The last run there cleared the registrations, so
    // now no column comes back.
    m.executegroupby(u"QSO,QSOs", limit, gruppe, {});
    EXPECT_EQ(U8(gruppe), "");
}

}  // namespace
