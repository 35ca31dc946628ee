// Earlier QSOs: counting a call's QSOs with what they know (BRec), and the quick check list of up
// to 100 QSOs that share the focused field's value.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "entry/window/le_auswahl.h"
#include "foundation/dictionary.h"
#include "entry/window/le_teile.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"

#include <algorithm>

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
    Vorgabe().UTCfAutoSpeichern = 1;  // the start time is taken at saving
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
// breaks no statement, and the logbook stays whole. Such a call is no call: it is not stored.
TEST_F(LogEingabeFruehereTest, ACallWithQuoteAndPercentMatchesNothingElseAndHarmsNothing) {
    Vorgabe().UTCfAutoSpeichern = 1;  // the start time is taken at saving
    Vorgabe().plauspruefung = 0;
    Oeffne();
    Speichere({{&TLEFelder::ecall, "DL1ZQ"}, {&TLEFelder::ename, "Other"}});
    achtung.clear();
    Speichere({{&TLEFelder::ecall, "DL1'%"}, {&TLEFelder::ename, "Quote"}});
    EXPECT_EQ(achtung, std::vector<std::string>{"Call: \"DL1'%\" is not a valid call sign."});
    w->btnLEClearClick(w->btnLEClear);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DL1%", u"DL1%"), 0);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DL1Z%", u"DL1Z%"), 0);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DL1ZQ", u"DL1ZQ"), 1);
    // Counted by its base call, the typed text finds the base call's QSOs and no other.
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"DL1'%", u"DL1'%"), 0);
    Tippe(w->Felder.ecall, "DL1'%");
    Tippe(w->Felder.ename, "x");
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
    EXPECT_EQ(Abfrage("SELECT NAME FROM " + Tabelle() + " WHERE CALL='DL1ZQ'"), std::vector<std::string>{"Other"});
}

TEST_F(LogEingabeFruehereTest, TheQuickCheckListsAtMost100QsosOfTheFocusedDate) {
    Vorgabe().UTCfAutoSpeichern = 1;  // the start time is taken at saving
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
        if (i == 100) w->LESet(3, u"DL");
        if (i == 101) w->LESet(3, u"OZ");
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
    EXPECT_EQ(w->browgridQuickcheck->Cells(0, 1), u"DL59QC");  // newest first: 10:59
    SaveFormScreenshot(w.get(), u"qso_entry_quickcheck");
    // One QSO moved to another day: exactly 100, shown as the count itself.
    {
        auto q = LiesQSO(u"DL0QC");
        ASSERT_NE(q, nullptr);
        q->LbSet(1, u"2024-05-03");
        ASSERT_TRUE(q->Change(eDBChangeStd));
    }
    f.eDate->SetText(u"2024-05-02");
    w->UpdateQuickCheck(0);
    f.eDate->SetText(u"2024-05-01");
    w->UpdateQuickCheck(0);
    EXPECT_EQ(w->lQuickcheckEintraegemax_wert->Caption(), u"100");
    EXPECT_FALSE(w->browgridQuickcheck->Cells(0, 100).empty());
    // The focus on a button empties the list.
    w->btnDatum->SetFocus();
    w->UpdateQuickCheck(0);
    EXPECT_EQ(w->lCaptionQuickcheck_->Caption(), u"QuickCheck");
    EXPECT_TRUE(w->browgridQuickcheck->Cells(0, 1).empty());

    // The row under the cursor of the active log pane, or the spot of the active cluster pane:
    // the QSOs of its country.
    auto zeile = LiesQSO(u"DL101QC");
    ASSERT_NE(zeile, nullptr);
    w->activatedFenster = efLog;
    w->UpdateQuickCheck(zeile->getWorkRefNr());
    EXPECT_NE(StringToUtf8(w->lCaptionQuickcheck_->Caption()).find("\"OZ\" (Log)"), std::string::npos)
        << StringToUtf8(w->lCaptionQuickcheck_->Caption());
    EXPECT_EQ(w->browgridQuickcheck->Cells(0, 1), u"DL101QC");
    EXPECT_EQ(w->lQuickcheckEintraegemax_wert->Caption(), u"  1");
    struct TCluster : kv::test::TDXClusterProbe {
        std::vector<Integer> spots;
        String SpotDXCC(Integer ref) override {
            spots.push_back(ref);
            return u"DL ";
        }
    };
    std::vector<Integer> spots;
    {
        TCluster cluster;
        w->activatedFenster = efCluster;
        w->UpdateQuickCheck(7);
        spots = cluster.spots;
    }
    EXPECT_EQ(spots, std::vector<Integer>{7});
    EXPECT_NE(StringToUtf8(w->lCaptionQuickcheck_->Caption()).find("\"DL\" (" + StringToUtf8(Uebersetze(u"DXCluster")) + ")"), std::string::npos)
        << StringToUtf8(w->lCaptionQuickcheck_->Caption());
    EXPECT_EQ(w->browgridQuickcheck->Cells(0, 1), u"DL100QC");

    // Widths the user gave the columns are kept when the grid is left and return with the next list.
    TStringGrid* g = w->browgridQuickcheck;
    g->SetColWidths(7, 150);
    w->browgridQuickcheckExit(g);
    g->SetColWidths(7, 20);
    w->activatedFenster = efEingabe;
    Tippe(f.eDate, "2024-05-02");
    w->UpdateQuickCheck(0);
    EXPECT_NEAR(g->ColWidths(7), 150, 1);
}

}  // namespace

namespace {

// The log pane sees the count of the typed call.
struct TZaehlLog : TLENullLog {
    std::vector<std::pair<Integer, String>> anzeigen;
    void AnpassungllogbuchEintraegeBrow(Integer anz, const String& call) override { anzeigen.emplace_back(anz, call); }
};

// The quick check on the locator lists the QSOs with exactly that locator: the worked-before marks
// take the big square, the list does not.
TEST_F(LogEingabeFruehereTest, TheQuickCheckOnTheLocatorListsOnlyTheSameLocator) {
    Vorgabe().UTCfAutoSpeichern = 1;  // the start time is taken at saving
    Vorgabe().DatumAuto = 0;
    Oeffne();
    const std::vector<std::pair<const char16_t*, const char16_t*>> qsos = {
        {u"DL1LA", u"JO51AB"}, {u"DL2LA", u"JO51XX"}, {u"DL3LA", u"JO51AB"}, {u"DL4LA", u"JO51AC"}, {u"DL5LA", u"JO52AB"}};
    for (const auto& [call, loc] : qsos) {
        w->btnLEClearClickPrim(false);
        w->LESet(2, call);
        w->LESet(1, u"2024-06-01");
        w->LESet(6, loc);
        ASSERT_TRUE(w->LESpeichernPrim(true)) << StringToUtf8(call);
    }
    w->btnLEClearClickPrim(false);
    auto& f = w->Felder;
    struct Fall {
        const char* loc;
        const char* anzahl;
        std::vector<String> calls;
    };
    for (const Fall& fall : {Fall{"JO51AB", "  2", {u"DL1LA", u"DL3LA"}}, Fall{"JO51XX", "  1", {u"DL2LA"}},
                             Fall{"JO51", "  0", {}}}) {
        SCOPED_TRACE(fall.loc);
        f.eloc->SetFocus();
        f.eloc->SetText(Utf8ToString(fall.loc));
        w->UpdateQuickCheck(0);
        EXPECT_EQ(StringToUtf8(w->lQuickcheckEintraegemax_wert->Caption()), fall.anzahl);
        std::vector<String> calls;
        for (Integer r = 1; r <= 100 && !w->browgridQuickcheck->Cells(0, r).empty(); ++r)
            calls.push_back(w->browgridQuickcheck->Cells(0, r));
        std::sort(calls.begin(), calls.end());
        EXPECT_EQ(calls, fall.calls);
    }
}

// The count of the typed call goes to the log pane, as the base call; a window opened for a log
// check hides its log button instead.
TEST_F(LogEingabeFruehereTest, TheLogPaneShowsTheCountOfTheTypedCall) {
    TZaehlLog* log = nullptr;
    SetzeTeil(LETeileHooks().ErstelleLog, log);
    Vorgabe().UTCfAutoSpeichern = 1;  // the start time is taken at saving
    Oeffne();
    ASSERT_NE(log, nullptr);
    Speichere({{&TLEFelder::ecall, "OK1ZA"}});
    Speichere({{&TLEFelder::ecall, "OK1ZA/P"}});
    log->anzeigen.clear();
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"OK1ZA/P", u"OK1ZA/P"), 2);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"OK1ZB", u"OK1ZB"), 0);
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(String(), String()), 0);  // leaves the pane alone
    const std::vector<std::pair<Integer, String>> erwartet = {{2, u"OK1ZA"}, {0, u"OK1ZB"}};
    EXPECT_EQ(log->anzeigen, erwartet);
    ASSERT_NE(w->btnLog, nullptr);
    w->btnLog->SetVisible(true);
    w->eShowLogWas = eShowLogCheckSchnellsuche;
    log->anzeigen.clear();
    EXPECT_EQ(w->ZaehleEintraege_FuelleBRec(u"OK1ZA", u"OK1ZA"), 2);
    EXPECT_TRUE(log->anzeigen.empty());
    EXPECT_FALSE(w->btnLog->Visible());
    w->eShowLogWas = eShowZuvuzev;
}

}  // namespace
