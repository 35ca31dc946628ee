// Rules A, B and C, the rule tree and the full per-QSO test.
#include "test_dip_fixture.h"
#include "foundation/dictionary.h"

using namespace dipt;

namespace {

using DipRegeln = DipTest;

TEST_F(DipRegeln, AFilterWithoutRulesGivesVerdictTwoAndDropsItsQsoLine) {
    Neu({{fCall, "DL1AB"}});
    TDipPruefung& pr = Pruefung();
    // The verdicts in these tests: 1 means a rule took the QSO, 0 that none did, 2 that there was
    // no rule to test.
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 2);
    EXPECT_EQ(Text(), "");
}

TEST_F(DipRegeln, RuleAEarnsTheBestSlotAndZeroPointSlotsTakeTheQso) {
    // The pairs are slot and points, and slot n has its conditions in list 6 + n: list 7 belongs
    // to slot 1, list 9 to slot 3.
    Regel(RegelA({{1, 1}, {2, 3}, {3, 5}}),
          {Bedingungen(7, {{9, fCall, "DL"}}), Bedingungen(8, {{9, fCall, "DL"}}), Bedingungen(9, {{6, fCall, ""}})});
    Neu({{fCall, "DL1AB"}});
    TDipPruefung& pr = Pruefung();
    LeseRegeln();
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 1);
    // The QSO meets all three slots and gets the highest value, 5, not the sum of 9.
    EXPECT_EQ(Integer(pr.regeln[0].rec.ErfuelltAnzahl[0]), 5);
    EXPECT_NE(Text().find("          Regel A  5 Punkte\n"), std::string::npos) << Text();

    // A new filter number keeps the first rule out of the second half, so that the rule without
    // points is tested alone.
    filterRef += 100000;
    Regel(RegelA({}), {Bedingungen(7, {{9, fCall, "DL"}})});
    box->Clear();
    TDipPruefung& p0 = Pruefung();
    LeseRegeln();
    EXPECT_EQ(PruefeQSODiplomRegeln(p0, *qso, true), 1);
    EXPECT_NE(Text().find(StringToUtf8(Uebersetze(u"Regel A keine Punkte erreicht"))), std::string::npos) << Text();
}

TEST_F(DipRegeln, RuleBTakesOnlyNewValuesAndNoFieldTakesNothing) {
    Schreibe({{fCall, "DL1AB"}, {fDOK, "P01"}}, eDipEingereicht);
    // The rule holds its field zero-based, hence Pos() - 1; that leaves -1 free to mean that no
    // field is chosen, as used further down.
    Regel(RegelB(Pos(fDOK) - 1));
    TDipPruefung& pr = Pruefung();
    pr.leise = false;
    LeseRegeln();
    Neu({{fCall, "DL2CD"}, {fDOK, "P01"}});
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 0);
    EXPECT_NE(Text().find("          \"P01\" schon vorhanden (eingereicht)\n"), std::string::npos) << Text();
    box->Clear();
    Neu({{fCall, "DL2CD"}, {fDOK, "P02"}});
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 1);
    EXPECT_NE(Text().find("          Regel B \"P02\" neu\n"), std::string::npos) << Text();

    // The field is taken away in the loaded rule, not in the table, so LeseRegeln() must not run
    // again here. The QSO is the one just accepted with "P02", which leaves the field as the only
    // reason for the refusal.
    pr.regeln[0].rec.BFeldNr = -1;
    box->Clear();
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 0);
    EXPECT_NE(Text().find(StringToUtf8(Uebersetze(u"QSO enthält Wert nicht"))), std::string::npos) << Text();
}

TEST_F(DipRegeln, RuleCTakesAMissingLetterOfItsWord) {
    Schreibe({{fCall, "AA1AA"}}, eDipBestaetigt);
    TRegel c{};
    c.RegelTyp = 'C';
    c.CFeldNr = Pos(fCall) - 1;
    c.CWort = "ABC";
    // Positions count from 1, so "1" is the first character of the call. The confirmed AA1AA has
    // already won the "A".
    c.CNr = "1";
    c.stoperfuellt = 1;
    Regel(c);
    TDipPruefung& pr = Pruefung();
    LeseRegeln();
    // The first letter is "A", which is in the word but already won; the refusal uses the same
    // message as for a letter that is not in the word.
    Neu({{fCall, "AB1XY"}});
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 0);
    EXPECT_NE(Text().find("Buchstabe nicht im Wort"), std::string::npos) << Text();
    box->Clear();
    Neu({{fCall, "BA1XY"}});
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 1);
    EXPECT_NE(Text().find("          " + StringToUtf8(Uebersetze(u"Regel C neuer Buchstabe:")) + " \"B\"\n"), std::string::npos) << Text();

    // The letter counter: the part before a comma, "L" for the last character.
    struct {
        const char* zaehler;
        const char* wert;
        const char* buchstabe;
    } faelle[] = {{"2,L", "XBC", "B"}, {"L", "XYC", "C"}, {"0", "ABC", ""}, {"5", "ABC", ""}, {"", "ABC", ""}};
    for (const auto& f : faelle) {
        String wort = u"ABC", b;
        // "2,L" reads position 2 of "XBC" and gives "B"; "L" reads the last character of "XYC" and
        // gives "C". Position 0, position 5 in a text of three characters and an empty counter
        // give no letter.
        PruefeBuchstabe(nullptr, wort, S16(f.zaehler), S16(f.wert), b);
        EXPECT_EQ(U8(b), f.buchstabe) << f.zaehler;
    }
}

TEST_F(DipRegeln, SubRulesAreTestedOnlyForQsosTheirParentTookAndACycleEnds) {
    const Integer oben = Regel(RegelB(Pos(fDOK) - 1), {Bedingungen(1, {{9, fCall, "DL"}})});
    TRegel unter = RegelB(Pos(fDXCC) - 1);
    // RefRegel makes this a sub-rule of the rule above. It has no conditions of its own, so what
    // it sees is limited by its parent.
    unter.RefRegel = oben;
    const Integer u = Regel(unter);
    TDipPruefung& pr = Pruefung();
    LeseRegeln();
    Neu({{fCall, "F1ABC"}, {fDOK, "A01"}, {fDXCC, "F"}});
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 0);
    // Taken alone, the sub-rule would accept the new DXCC "F". Its counter stays 0 because the
    // parent wants a DL call and refused the QSO first.
    EXPECT_EQ(Integer(pr.regeln[1].rec.ErfuelltAnzahl[0]), 0);
    Neu({{fCall, "DL1ABC"}, {fDOK, "A01"}, {fDXCC, "DL"}});
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, false), 1);
    EXPECT_EQ(Integer(pr.regeln[1].rec.ErfuelltAnzahl[0]), 1);
    // A stored cycle: the sub-rule carries its parent's number, so it is its own sub-rule.
    pr.regeln[1].rec.autore = oben;
    (void)u;
    // The main point is that the call returns at all: following sub-rules by number without a stop
    // would run for ever here.
    EXPECT_EQ(PruefeQSODiplomRegeln(pr, *qso, true), 1);
}

TEST_F(DipRegeln, TheRulesSqlNeverKeepsOutAQsoARuleCouldTake) {
    Regel(RegelB(Pos(fDOK) - 1), {Bedingungen(1, {{9, fCall, "DL"}}), Bedingungen(2, {{9, fCall, "OE"}})});
    TDipPruefung& pr = Pruefung(false);
    LeseRegeln();
    bool ok = false;
    const String sql = RegelnAlsSQL(pr, ok);
    EXPECT_TRUE(ok);
    // The two condition lists are alternatives, so their SQL must be joined with OR. With AND, no
    // call could begin with both "DL" and "OE", and every QSO would be lost.
    EXPECT_NE(sql.find(u" OR "), String::npos) << U8(sql);
    // A rule without conditions takes every QSO: the rules' SQL is empty.
    Regel(RegelB(Pos(fDXCC) - 1));
    // The rules are read again because the second one was stored after the first reading.
    LeseRegeln();
    EXPECT_EQ(RegelnAlsSQL(pr, ok), u"");
}

}  // namespace
