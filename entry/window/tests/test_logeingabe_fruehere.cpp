// Earlier QSOs: counting a call's QSOs with what they know (BRec), and the quick check list of up
// to 100 QSOs that share the focused field's value.
#include "test_logeingabe_fixture.h"

namespace {

class LogEingabeFruehereTest : public LogEingabeTest {
protected:
    // Stores a QSO through the entry as the user does.
    void Speichere(const std::vector<std::pair<TqkEdit* TLEFelder::*, std::string>>& werte) {
        for (const auto& [feld, text] : werte) Tippe(w->Felder.*feld, text);
        F10(w->Felder.ecall);
        Warte(1100);  // past the second-save guard
    }
};

TEST_F(LogEingabeFruehereTest, CountsTheBaseCallWithItsSuffixesAndFillsBRecFromTheExactCall) {
    Vorgabe().UTCfAuto = 0;
    Oeffne();
    Speichere({{&TLEFelder::ecall, "DK7QQ"}, {&TLEFelder::ename, "Udo"}, {&TLEFelder::eqth, "Ulm"}});
    Speichere({{&TLEFelder::ecall, "DK7QQ/P"}, {&TLEFelder::eqth, "Berg"}, {&TLEFelder::eIOTANr, "EU-042"}});
    Speichere({{&TLEFelder::ecall, "DK7QQ/MM"}, {&TLEFelder::ename, "Udo M"}});
    Speichere({{&TLEFelder::ecall, "F/DK7QQ"}, {&TLEFelder::ename, "Fremd"}});
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DK7QQ", u"DK7QQ/P"), 3);
    const TBRec& b = w->Tab().BRec;
    EXPECT_TRUE(b.bda);
    EXPECT_EQ(b.BQTH, u"Berg");  // only the QSO with exactly the typed call
    EXPECT_EQ(b.BIOTANr, u"EU042");
    EXPECT_FALSE(b.BName.empty());
    EXPECT_EQ(b.BName == u"Fremd", false);
    EXPECT_EQ(w->AuswahlName.size(), 2u);
    // Nothing for an empty call; quotes and wildcards find nothing and harm nothing.
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(String(), u"X"), 0);
    EXPECT_FALSE(w->Tab().BRec.bda);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DK7'Q%", u"DK7'Q%"), 0);
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 4);
}

// Quotes and wildcards in a call reach the searches as values: "%" matches no other call, a quote
// breaks no statement, and the logbook stays whole.
TEST_F(LogEingabeFruehereTest, ACallWithQuoteAndPercentMatchesNothingElseAndHarmsNothing) {
    Vorgabe().UTCfAuto = 0;
    Vorgabe().plauspruefung = 0;
    Oeffne();
    Speichere({{&TLEFelder::ecall, "DL1ZQ"}, {&TLEFelder::ename, "Other"}});
    Speichere({{&TLEFelder::ecall, "DL1'%"}, {&TLEFelder::ename, "Quote"}});
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DL1%", u"DL1%"), 0);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DL1Z%", u"DL1Z%"), 0);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DL1ZQ", u"DL1ZQ"), 1);
    Tippe(w->Felder.ecall, "DL1'%");
    Tippe(w->Felder.ename, "x");
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 2);
    EXPECT_EQ(Abfrage("SELECT NAME FROM " + Tabelle() + " WHERE CALL='DL1ZQ'"), std::vector<std::string>{"Other"});
}

TEST_F(LogEingabeFruehereTest, TheQuickCheckListsAtMost100QsosOfTheFocusedDate) {
    Vorgabe().UTCfAuto = 0;
    Vorgabe().DatumAuto = 0;
    Oeffne();
    // 101 QSOs on one day, one on the day after: written straight through the entry's record.
    for (int i = 0; i < 102; ++i) {
        w->btnLEClearClickPrim(false);
        w->LESet(2, u"DL" + IntToStr(i) + u"QC");
        w->LESet(1, i == 101 ? u"2024-05-02" : u"2024-05-01");
        w->LESet(28, u"10:" + String(i % 60 < 10 ? u"0" : u"") + IntToStr(i % 60));
        w->LESet(44, u"10:" + String(i % 60 < 10 ? u"0" : u"") + IntToStr(i % 60) + u":" + IntToStr(10 + i / 60));
        if (i >= 98 && i <= 100) w->LESet(13, u"J");  // among the newest hundred
        ASSERT_TRUE(w->LESpeichernPrim(true)) << i;
    }
    w->btnLEClearClickPrim(false);
    auto& f = w->Felder;
    Tippe(f.eDate, "2024-05-02");
    w->UpdateQuickCheck(0);
    EXPECT_EQ(StringToUtf8(w->lCaptionQuickcheck_->Caption()).find("\"2024-05-02\" (QSO)") != std::string::npos, true)
        << StringToUtf8(w->lCaptionQuickcheck_->Caption());
    EXPECT_EQ(w->lQuickcheckEintraegemax_wert->Caption(), u"  1");
    EXPECT_EQ(w->browgridQuickcheck->Cells(0, 1), u"DL101QC");
    f.eDate->SetText(u"2024-05-01");
    w->UpdateQuickCheck(0);
    EXPECT_EQ(w->lQuickcheckEintraegemax_wert->Caption(), u">100");
    EXPECT_EQ(w->lQuickcheckQSLsmax_wert->Caption(), u">3");
    EXPECT_FALSE(w->browgridQuickcheck->Cells(0, 100).empty());
    EXPECT_EQ(w->browgridQuickcheck->Cells(1, 100), u"2024-05-01");
    SaveFormScreenshot(w.get(), u"qso_entry_quickcheck");
    // The focus on a button empties the list.
    w->btnDatum->SetFocus();
    w->UpdateQuickCheck(0);
    EXPECT_EQ(w->lCaptionQuickcheck_->Caption(), u"QuickCheck");
    EXPECT_TRUE(w->browgridQuickcheck->Cells(0, 1).empty());
}

}  // namespace
