// The evaluation summary: rule counters per list, the result in per cent, the report's tables and
// count blocks, the date and time check and the marks, over a real logbook and evaluation.
#include "test_dip_fixture.h"

#include "awards/engine/dip_zusammenfassung.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "foundation/message_boxes.h"
#include "tables/small/select_table.h"
#include "ui/menus/fortschritt.h"

using namespace dipt;

namespace {

// Runs the summary on stored data and reads the outcome back through newly opened tables, so the
// tests see what was written and not what an object still holds in memory.
class DipZusammenfassung : public DipTest {
protected:
    void SetUp() override {
        DipTest::SetUp();
        TMessageDialogHooks h;
        // Error messages are collected here instead of being shown, so a test can compare their
        // text or require that there were none.
        h.Fehler = [this](const String& t) { fehler.push_back(U8(t)); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture and must be gone before the fixture is.
        SetMessageDialogHooks({});
        DipTest::TearDown();
    }
    // Lauf() hands over no filter object, so settings made on the filter have to be stored before
    // a run. The ASSERT ends just this helper, not the test that calls it.
    void SpeichereFilter() { ASSERT_TRUE(filter->SpeicherFilter(true, false)); }
    // Runs the summary with the test's lists (the whole log and the blocked list opened by the run).
    void Lauf(TRichEdit* b, bool markierte = false, TdbSelect* sel = nullptr, TFortschrittWinCtrl* fw = nullptr) {
        // The order of this array is the order of the counters: entry i is counted at position i +
        // 1, so the submitted list is position 4 and the confirmed list position 5 in Zaehler().
        TdbQSO* const l[eZFListenAnz] = {nullptr, &Liste(eDipVorauswahl), &Liste(eDipAuswahl), &Liste(eDipEingereicht),
                                         &Liste(eDipBestaetigt), nullptr};
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(ausw));
        ErstelleAuswertungZusammenfassung(a, l, nullptr, nullptr, b, nullptr, nullptr, fw, markierte, false, sel);
    }
    Integer Ergebnis() {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(a.FindeNr(ausw));
        return a.Ergebnis();
    }
    Integer Zaehler(Integer regel, Integer pos) {
        TdbDipRegel t(eDipRegelEig, eTreiberSQLite);
        EXPECT_TRUE(t.FindeNr(regel));
        return t.getErfuelltAnzahl(pos);
    }
    // Puts a known value in place before a run, so that a test can tell a result that was written
    // from one that was left alone.
    void SetzeErgebnis(Byte b) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(ausw));
        a.setErgebnis(b);
        ASSERT_TRUE(a.Change(eDBChangeStd));
    }
    // Builds a row of the count block as the report prints it: the translated text cut or padded
    // to 30 characters, then the number right-aligned in 8, for example six blanks and "10".
    static std::string Zahlzeile(const char16_t* text, Integer n) {
        String t = Strings().PadCut(Uebersetze(text), 30, true);
        const String z = IntToStr(n);
        // The number may have at most 8 characters; the subtraction is unsigned and would wrap for
        // a longer one.
        return U8(t + String(8 - z.size(), u' ') + z);
    }
    std::vector<std::string> fehler;
};

TEST_F(DipZusammenfassung, RuleAPointsPerListGiveTheCountBlockAndTheResult) {
    SpeichereFilter();
    TRegel a = RegelA({{1, 4}, {2, 3}});
    // The requirement is 10 points. DL brings 4 in the confirmed list and F brings 3 in the
    // submitted one, so the run ends at 7 of 10, or 70 per cent.
    a.AAnzahl = 10;
    a.stoperfuellt = 1;
    const Integer nr = Regel(a, {Bedingungen(7, {{1, fDXCC, "DL"}}), Bedingungen(8, {{1, fDXCC, "F"}})});
    Schreibe({{fCall, "DL1AB"}, {fDXCC, "DL"}}, eDipBestaetigt);
    Schreibe({{fCall, "F1AB"}, {fDXCC, "F"}}, eDipEingereicht);
    Schreibe({{fCall, "OE1AB"}, {fDXCC, "OE"}}, eDipAuswahl);
    Lauf(box.get());
    const std::string t = Text();
    EXPECT_NE(t.find(Zahlzeile(u"bestätigte QSO (Punkte)", 4) + "\n"), std::string::npos) << t;
    EXPECT_NE(t.find(Zahlzeile(u"eingereichte QSO (Punkte)", 3) + "\n"), std::string::npos) << t;
    EXPECT_NE(t.find(Zahlzeile(u"Gesamt", 7) + "\n"), std::string::npos) << t;
    EXPECT_NE(t.find(Zahlzeile(u"Verlangt", 10) + "\n"), std::string::npos) << t;
    // OE1AB in the selection earns no points, and a list without points gets no row in the count
    // block.
    EXPECT_EQ(t.find(U8(Uebersetze(u"Auswahl (Punkte)"))), std::string::npos) << t;
    // 7 of 10 is not exactly the requirement.
    EXPECT_EQ(t.find(U8(Uebersetze(u"Abbruch bei Erfüllung der Regel"))), std::string::npos) << t;
    EXPECT_EQ(Ergebnis(), 70);
    EXPECT_EQ(Zaehler(nr, 5), 4);
    EXPECT_EQ(Zaehler(nr, 4), 3);
    // The QSO no rule took is listed at the end.
    const std::size_t ende = t.find(U8(Uebersetze(u"Zusammenfassung der QSOs, die die Regeln nicht erfüllen")));
    ASSERT_NE(ende, std::string::npos) << t;
    EXPECT_NE(t.find("OE1AB", ende), std::string::npos);
    // The search starts at the closing heading because DL1AB rightly stands in the rule's table
    // further up.
    EXPECT_EQ(t.find("DL1AB", ende), std::string::npos);
    // The heading: the evaluation and its logbook.
    EXPECT_NE(t.find(U8(Uebersetze(u"Zusammenfassung") + u" Test (" + logbuch->Name() + u")")), std::string::npos) << t;

    // Without a report box the counters and the result are stored all the same; a requirement
    // met exactly writes the stop line.
    SetzeErgebnis(0);
    {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        ASSERT_TRUE(r.FindeNr(nr));
        // 4 + 3 points now meet the requirement exactly, which gives 100 per cent and the stop
        // line.
        r.setAAnzahl(7);
        r.clearErfuelltAnzahl();
        ASSERT_TRUE(r.Change(eDBChangeStd));
    }
    Lauf(nullptr);
    EXPECT_EQ(Ergebnis(), 100);
    EXPECT_EQ(Zaehler(nr, 5), 4);
    box->Clear();
    Lauf(box.get());
    EXPECT_NE(Text().find(U8(Uebersetze(u"Abbruch bei Erfüllung der Regel"))), std::string::npos) << Text();
    EXPECT_TRUE(fehler.empty());
}

TEST_F(DipZusammenfassung, TheResultIsTheMeanRoundedHalfToEven) {
    struct {
        double summe;
        Integer regeln;
        Integer ergebnis;
    } faelle[] = {{125, 2, 62}, {125.0, 2, 62}, {121, 2, 60}, {123, 2, 62}, {135, 2, 68}, {0, 0, 0}, {100, 1, 100}, {200, 3, 67}};
    // Halves go to the even neighbour: 125 / 2 = 62.5 gives 62, 123 / 2 = 61.5 also gives 62, and
    // 135 / 2 = 67.5 gives 68. Other fractions round as usual, 200 / 3 to 67. With no rules the
    // result is 0 and nothing is divided.
    for (const auto& f : faelle) EXPECT_EQ(Integer(DipErgebnis(f.summe, f.regeln)), f.ergebnis) << f.summe << "/" << f.regeln;

    // Through a run: 40 % and 81 % give 60; a rule above 100 % counts as 100.
    SpeichereFilter();
    TRegel a = RegelA({{1, 40}});
    a.AAnzahl = 100;
    Regel(a, {Bedingungen(7, {{1, fDXCC, "DL"}})});
    TRegel b = RegelA({{1, 81}});
    b.AAnzahl = 100;
    const Integer zweite = Regel(b, {Bedingungen(7, {{1, fDXCC, "DL"}})});
    Schreibe({{fCall, "DL1AB"}, {fDXCC, "DL"}}, eDipBestaetigt);
    Lauf(nullptr);
    // The mean is 60.5, so this also shows that a run rounds to even; rounding halves up would
    // store 61.
    EXPECT_EQ(Ergebnis(), 60);
    {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        ASSERT_TRUE(r.FindeNr(zweite));
        // 81 points for 20 required would be 405 per cent. Capped at 100, the mean with the other
        // rule is (40 + 100) / 2 = 70; without the cap the second rule would hide that the first
        // is unfinished.
        r.setAAnzahl(20);
        ASSERT_TRUE(r.Change(eDBChangeStd));
    }
    Lauf(nullptr);
    EXPECT_EQ(Ergebnis(), 70);
}

TEST_F(DipZusammenfassung, AFilterWithoutRulesSaysSoAndLeavesTheResult) {
    SpeichereFilter();
    // The value 33 must survive: a run that finds no rules reports the error and does not
    // overwrite the result with 0.
    SetzeErgebnis(33);
    Schreibe({{fCall, "DL1AB"}, {fDXCC, "DL"}}, eDipBestaetigt);
    Lauf(box.get());
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], U8(Uebersetze(u"Keine Regeln im Filter.")));
    EXPECT_EQ(Ergebnis(), 33);
}

TEST_F(DipZusammenfassung, RuleCWinsEachLetterOnceAndJokersAreMarked) {
    SpeichereFilter();
    TRegel c{};
    c.RegelTyp = 'C';
    c.CFeldNr = Pos(fCall) - 1;
    // The word has two B's, so "B" can be won twice. CNr "1" takes the first letter of the call,
    // which makes B1AA, B2AA and B3AA compete for two places.
    c.CWort = "ABB";
    c.CNr = "1";
    c.stoperfuellt = 1;
    // List 7 is a joker: a QSO of DXCC "HB".
    const Integer nr = Regel(c, {Bedingungen(7, {{1, fDXCC, "HB"}})});
    Schreibe({{fCall, "B1AA"}, {fDXCC, "X"}, {fDatum, "2024-05-01"}}, eDipBestaetigt);
    Schreibe({{fCall, "B2AA"}, {fDXCC, "X"}, {fDatum, "2024-05-02"}}, eDipBestaetigt);
    Schreibe({{fCall, "B3AA"}, {fDXCC, "X"}, {fDatum, "2024-05-03"}}, eDipBestaetigt);
    Schreibe({{fCall, "HB9X"}, {fDXCC, "HB"}, {fDatum, "2024-05-04"}}, eDipEingereicht);
    Lauf(box.get());
    const std::string t = Text();
    std::vector<std::string> bZeilen, joker;
    for (const std::string& z : Zeilen()) {
        // The first column is 10 characters wide. Comparing it with its blanks at the start of the
        // row picks out table rows whose whole entry is "B", not lines that merely begin with that
        // letter.
        if (z.rfind("B         ", 0) == 0) bZeilen.push_back(z);
        if (z.rfind("Joker     ", 0) == 0) joker.push_back(z);
    }
    ASSERT_EQ(bZeilen.size(), 2u) << t;
    // The dates rise in the order of writing, and the two earliest QSOs get the places.
    EXPECT_NE(bZeilen[0].find("B1AA"), std::string::npos);
    EXPECT_NE(bZeilen[1].find("B2AA"), std::string::npos);
    ASSERT_EQ(joker.size(), 1u) << t;
    EXPECT_NE(joker[0].find("HB9X"), std::string::npos);
    EXPECT_EQ(Zaehler(nr, 5), 2);
    EXPECT_EQ(Zaehler(nr, 4), 1);
    // Two B's and the joker fill the three places of the word. HB9X brings no letter of its own,
    // since "H" is not in "ABB".
    EXPECT_EQ(Ergebnis(), 100);
    // The third B-QSO is among the QSOs no rule took.
    EXPECT_NE(t.find("B3AA", t.find(U8(Uebersetze(u"Zusammenfassung der QSOs, die die Regeln nicht erfüllen")))), std::string::npos);
}

TEST_F(DipZusammenfassung, RuleBCountsDistinctValuesAndSubRulesSeeOnlyTheirParentsQsos) {
    SpeichereFilter();
    // The second argument of RegelB is the number of values required: 4 DOKs here, 2 DXCCs for the
    // sub-rule.
    const Integer oben = Regel(RegelB(Pos(fDOK) - 1, 4), {Bedingungen(1, {{9, fCall, "DL"}})});
    TRegel u = RegelB(Pos(fDXCC) - 1, 2);
    u.RefRegel = oben;
    const Integer unten = Regel(u);
    Schreibe({{fCall, "DL1A"}, {fDOK, "P01"}, {fDXCC, "DL"}}, eDipBestaetigt);
    Schreibe({{fCall, "DL2A"}, {fDOK, "P01"}, {fDXCC, "DL"}}, eDipBestaetigt);
    Schreibe({{fCall, "DL3A"}, {fDOK, "P02"}, {fDXCC, "DL"}}, eDipEingereicht);
    Schreibe({{fCall, "F1A"}, {fDOK, "P03"}, {fDXCC, "F"}}, eDipEingereicht);
    Lauf(box.get());
    // P01 counts once although two confirmed QSOs carry it, and P02 comes from the submitted list.
    // P03 is new too, but F1A fails the condition.
    EXPECT_EQ(Zaehler(oben, 5), 1);
    EXPECT_EQ(Zaehler(oben, 4), 1);
    // The sub-rule sees only DL1A and DL3A (DL2A brought no new DOK, F1A is no DL call), and
    // takes the value DL once.
    EXPECT_EQ(Zaehler(unten, 5), 1);
    // DL3A reaches the sub-rule as well, but its value DL was already taken from the confirmed
    // list, so values are distinct across the lists and not per list.
    EXPECT_EQ(Zaehler(unten, 4), 0);
    // 2 of 4 and 1 of 2.
    EXPECT_EQ(Ergebnis(), 50);
    const std::string t = Text();
    // Rows of rule B begin with their value; DL2A's DOK was taken before.
    std::vector<std::string> p01;
    for (const std::string& z : Zeilen())
        if (z.rfind("P01       ", 0) == 0) p01.push_back(z);
    ASSERT_EQ(p01.size(), 1u) << t;
    EXPECT_NE(p01[0].find("DL1A"), std::string::npos) << p01[0];
    // DL2A (no new DOK) is among the QSOs that fulfil no rule, and so is F1A (no DL call).
    const std::size_t ende = t.find(U8(Uebersetze(u"Zusammenfassung der QSOs, die die Regeln nicht erfüllen")));
    ASSERT_NE(ende, std::string::npos) << t;
    EXPECT_NE(t.find("DL2A", ende), std::string::npos) << t;
    EXPECT_NE(t.find("F1A", ende), std::string::npos) << t;
    // One rule is enough to stay out of the closing list: the sub-rule did not take DL3A, but the
    // parent did.
    EXPECT_EQ(t.find("DL3A", ende), std::string::npos) << t;
}

TEST_F(DipZusammenfassung, QsosOutsideTheWindowsAreListedOncePerList) {
    filter->setDatumIndex(5);
    filter->setDatumVon(Dates().DateStringToDate(u"2024-01-01", u"yyyy-mm-dd"));
    filter->setDatumBis(Dates().DateStringToDate(u"2024-12-31", u"yyyy-mm-dd"));
    filter->setZeitIndex(1);
    filter->setZeitVon(Dates().TimeStringToTime(u"10:00", u"hh:mm"));
    filter->setZeitBis(Dates().TimeStringToTime(u"14:00", u"hh:mm"));
    SpeichereFilter();
    // A rule is needed because a filter without one ends in an error message. This one has no
    // conditions, which leaves the date and time windows as the only limits.
    Regel(RegelB(Pos(fDXCC) - 1, 10));
    // The same QSO stands in two lists and lies outside both windows. It must be reported once for
    // each list.
    Schreibe({{fCall, "DL1AB"}, {fDXCC, "DL"}, {fDatum, "2023-05-01"}, {fZeit, "08:00"}}, eDipBestaetigt);
    Schreibe({{fCall, "DL1AB"}, {fDXCC, "DL"}, {fDatum, "2023-05-01"}, {fZeit, "08:00"}}, eDipEingereicht);
    // This QSO misses the time window alone, which separates the time message from the date
    // message.
    Schreibe({{fCall, "F1AB"}, {fDXCC, "F"}, {fZeit, "16:00"}}, eDipAuswahl);
    Schreibe({{fCall, "OE1AB"}, {fDXCC, "OE"}}, eDipAuswahl);
    Lauf(box.get());
    Integer datum = 0, zeit = 0;
    for (const std::string& z : Zeilen()) {
        if (z.find(U8(Uebersetze(u"Datum nicht laut Regeln"))) != std::string::npos) {
            ++datum;
            // The line starts with the date in 10 characters and two blanks, so the time begins at
            // column 12, followed by two blanks and the call.
            EXPECT_EQ(z.find("08:00  DL1AB"), 12u) << z;
        }
        if (z.find(U8(Uebersetze(u"Zeit nicht laut Regeln"))) != std::string::npos) {
            ++zeit;
            EXPECT_NE(z.find("F1AB"), std::string::npos) << z;
        }
    }
    EXPECT_EQ(datum, 2) << Text();
    // Both DL1AB entries at 08:00 are outside the time window too, yet just F1AB is counted: a QSO
    // refused for its date gets no second message for its time.
    EXPECT_EQ(zeit, 1) << Text();
    // The lines of the check are red and in "Courier New".
    const std::string rtf = box->RtfText();
    EXPECT_NE(rtf.find("Courier New"), std::string::npos);
}

TEST_F(DipZusammenfassung, MarkedQsosCountAsTheFirstPositionAndTheMarksStayAsTheyWere) {
    SpeichereFilter();
    TRegel a = RegelA({{1, 2}});
    a.AAnzahl = 10;
    const Integer nr = Regel(a, {Bedingungen(7, {{1, fDXCC, "DL"}})});
    // The whole log of an evaluation is its logbook's own table: marks hold the logbook's references.
    Schreibe({{fCall, "DL1AB"}, {fDXCC, "DL"}});
    // After Schreibe() the qso object stands on the record just written, so its reference has to
    // be fetched before the next call replaces it.
    Integer gRef[2] = {qso->getWorkRefNr(), 0};
    Schreibe({{fCall, "DL2AB"}, {fDXCC, "DL"}});
    gRef[1] = qso->getWorkRefNr();
    TdbSelect sel(eSelect, eTreiberSQLite);
    sel.LeereTabelle(false);
    sel.Clear();
    sel.SetRef(gRef[0]);
    ASSERT_TRUE(sel.Add(eDBAddStd));
    sel.Clear();
    sel.SetRef(gRef[1]);
    ASSERT_TRUE(sel.Add(eDBAddStd));
    // Reads the marks as pairs of record number and reference. Comparing both shows a mark that
    // was replaced by another record as well as one that points elsewhere.
    auto marken = [&] {
        std::vector<std::pair<Integer, Integer>> m;
        for (bool ok = sel.Erste(1, eDBLimitAll, String()); ok; ok = sel.Naechste(false, true))
            m.emplace_back(sel.getRec().autore, sel.Ref());
        return m;
    };
    const auto vorher = marken();
    ASSERT_EQ(vorher.size(), 2u);

    // With the switch off the marks are handed over but must not count, so position 1 stays 0.
    Lauf(nullptr, false, &sel);
    EXPECT_EQ(Zaehler(nr, 1), 0);
    TFortschrittWinCtrl fw;
    fw.Init(nullptr, String(), Uebersetze(u"Zusammenfassung"), 0, false, false, false);
    // The progress window has to be started before the run, because the run writes to its controls
    // and the test reads the final caption from them.
    ASSERT_TRUE(fw.Execute());
    Lauf(box.get(), true, &sel, &fw);
    // Two marked QSOs at 2 points each give 4, and 4 of 10 required give 40 per cent.
    EXPECT_EQ(Zaehler(nr, 1), 4);
    EXPECT_EQ(Ergebnis(), 40);
    EXPECT_EQ(marken(), vorher);
    ASSERT_NE(fw.FortschrittWinForm, nullptr);
    EXPECT_EQ(fw.FortschrittWinForm->lwaseinzeln->Caption(), Uebersetze(u"Zusammenfassung beendet"));
    EXPECT_NE(Text().find(U8(Uebersetze(u"markiert"))), std::string::npos) << Text();
}

}  // namespace
