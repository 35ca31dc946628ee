// The express mode: serial numbers in the reports, the received exchange, the contest names a
// logbook offers, the selection dialog, the serial bookkeeping and the close question.
#include "test_call_fixture.h"
#include "foundation/dictionary.h"

#include "entry/panes/express_modus.h"
#include "foundation/dates.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "tables/qso/qso_records.h"
#include "ui/menus/zeile_eingabe.h"

#include <functional>

namespace {

// Tests the express mode on two levels. The plain tests at the top feed tables of texts to static
// functions of TLEControlXPress and need no window. The ExpressTest cases work on a logbook: QSO()
// writes rows, a timer set before a modal dialog opens acts inside it, and a message hook records
// the questions in fragen and returns antwort. Layout, contest name and serial number of the
// logbook are saved before each case and written back afterwards.
std::string U(const String& s) { return StringToUtf8(s); }
using X = TLEControlXPress;

// Both functions pad the serial to three digits and differ in what they keep behind the report.
// MitLfdNr drops it all: "599 123/DL" with 7 becomes "599 007". MitLfdNr2 swaps only the number,
// giving "599 007/DL", and leaves a text such as "599 ABC" alone. An empty report still takes its
// three places as blanks.
TEST(Express, TheSerialNumberStandsBehindTheReport) {
    struct {
        const char16_t* rsts;
        const char* mit;   // a fresh QSO's report (MitLfdNr)
        const char* mit2;  // after the defaults were applied (MitLfdNr2)
    } faelle[] = {
        {u"59", "59 007", "59 007"},          {u"599", "599 007", "599 007"},
        {u"59 ", "59 007", "59 007"},         {u"", "   007", "   007"},
        {u"59 123", "59 007", "59 007"},      {u"599 123", "599 007", "599 007"},
        {u"599 123/DL", "599 007", "599 007/DL"}, {u"599 A", "599 007", "599 A"},
        {u"___", "___ 007", "___ 007"},       {u"599 ABC", "599 007", "599 ABC"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(U(X::MitLfdNr(f.rsts, 7)), f.mit) << U(f.rsts);
        EXPECT_EQ(U(X::MitLfdNr2(f.rsts, 7)), f.mit2) << U(f.rsts);
    }
    // One blank is added behind a report of two or three characters and not doubled if it is
    // there; the single "5" is too short and stays as it is.
    EXPECT_EQ(U(X::MitLeerzeichen(u"59")), "59 ");
    EXPECT_EQ(U(X::MitLeerzeichen(u"599")), "599 ");
    EXPECT_EQ(U(X::MitLeerzeichen(u"59 ")), "59 ");
    EXPECT_EQ(U(X::MitLeerzeichen(u"5")), "5");
    EXPECT_EQ(X::LiesLfdNr(u"599 042"), 42);
    EXPECT_EQ(X::LiesLfdNr(u"59 042"), 42);
    EXPECT_EQ(X::LiesLfdNr(u"599 4"), 4);
    // -1 stands for no readable number, whether letters follow the report or nothing does.
    EXPECT_EQ(X::LiesLfdNr(u"599 ABC"), -1);
    EXPECT_EQ(X::LiesLfdNr(u"599"), -1);
}

// The mode decides where the report ends when no blank does: in CW "5991/DL" is 599 and serial 1,
// in SSB "591" is 59 and serial 1. A blank or # behind the serial becomes a slash, and lower case
// is kept. Without the serial flag the number is not padded; without express the text passes
// unchanged. A bare "599" gets no serial.
TEST(Express, TheReceivedReportIsNormalised) {
    struct {
        const char16_t* rstr;
        const char16_t* mode;
        bool express, lfd;
        const char* nach;
    } faelle[] = {
        {u"599 1 dl", u"CW", true, true, "599 001/dl"},
        {u"5991/DL", u"CW", true, true, "599 001/DL"},
        {u"599 1", u"CW", true, true, "599 001"},
        {u"599 12", u"CW", true, true, "599 012"},
        {u"599 123", u"CW", true, true, "599 123"},
        {u"59 12", u"SSB", true, true, "59 012"},
        {u"591", u"SSB", true, true, "59 001"},
        {u"599 1#B12", u"CW", true, true, "599 001/B12"},
        {u"599 1 dl", u"CW", true, false, "599 1/dl"},
        {u"599 1 dl", u"CW", false, false, "599 1 dl"},
        {u"599", u"CW", true, true, "599"},
        {u"", u"CW", true, true, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(U(X::KorrigiereRstrText(f.rstr, f.mode, f.express, f.lfd)), f.nach) << U(f.rstr);
}

TEST(Express, TheExchangeIsSplitIntoAndBuiltFromItsParts) {
    // The report before the blank is left out, and at most three parts come back, so X and Y in
    // the next case are dropped. Without a blank the text counts as exchange from its start.
    EXPECT_EQ(X::TeileRstr(u"599 001/B12/DL"), (std::vector<String>{u"001", u"B12", u"DL"}));
    EXPECT_EQ(X::TeileRstr(u"599 001/B12/DL/X/Y"), (std::vector<String>{u"001", u"B12", u"DL"}));
    EXPECT_EQ(X::TeileRstr(u"001/B12"), (std::vector<String>{u"001", u"B12"}));
    EXPECT_EQ(U(X::BaueRstr(u"599", u"B12", u"", false)), "599 B12");
    // The new first part replaces X. With false as the last argument the old part behind the slash
    // stays; with true the given one takes its place, as OK gives way to DL below.
    EXPECT_EQ(U(X::BaueRstr(u"599 X/DL", u"B12", u"", false)), "599 B12/DL");
    EXPECT_EQ(U(X::BaueRstr(u"599 X", u"B12", u"DL", true)), "599 B12/DL");
    EXPECT_EQ(U(X::BaueRstr(u"599 X/OK", u"B12", u"DL", true)), "599 B12/DL");
}

// A name must stand before a blank and four digits whose last two are a month from 01 to 12. So
// 2413 and 2400 fail on the month, and "2411" alone fails for want of a name.
TEST(Express, ContestNamesEndInYearAndMonth) {
    struct {
        const char16_t* t;
        bool ja;
    } faelle[] = {
        {u"WAE 2411", true}, {u"WAE 2811", true}, {u"WAE 1711", true}, {u"WAE 3012", true},
        {u"WAE 2413", false}, {u"WAE 2400", false}, {u"WAE 24A1", false}, {u"2411", false}, {u"", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(X::IstContestName(f.t), f.ja) << U(f.t);
}

class ExpressTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        altLayout_ = logbuch->aktlbmode();
        altName_ = logbuch->letzteletempremarks();
        altNr_ = logbuch->leletztelfdnr();
        // Starting from a copy of the current hooks keeps the other dialogs' handlers; only the
        // yes/no question is replaced.
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String& u, const String& f, bool, bool) {
            fragen.push_back(U(u) + "|" + U(f));
            return Integer(antwort);
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        logbuch->setaktlbmode(altLayout_);
        logbuch->setLetzteletempremarks(altName_);
        logbuch->setleLetztelfdnr(altNr_);
        CallTest::TearDown();
    }
    // Field 2 is the call, 1 the date and 29 the remarks, where the contest name is looked for. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void QSO(const String& call, const String& remarks) {
        TdbQSO t(&logbuch->QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
        t.Clear();
        t.LbSet(2, call);
        t.LbSet(1, u"01.11.2024");
        t.LbSet(29, remarks);
        ASSERT_TRUE(t.Add(eDBChangeStd, false));
    }
    // Runs a modal dialog of kind F that `handeln` ends.
    template <class F>
    static void BeiDialog(TTimer& t, std::function<void(F&)> handeln) {
        // The modal loop blocks the test, so the timer is what reaches the form. It stays on after
        // handeln has run: a dialog still open is handled again at the next tick, and the caller
        // must switch the timer off.
        t.SetInterval(30);
        t.OnTimer = [&t, handeln](TObject*) {
            for (Integer i = 0; i < Screen->FormCount(); ++i)
                if (auto* f = dynamic_cast<F*>(Screen->Forms(i)); f && f->IsModal()) {
                    handeln(*f);
                    // The handler may have closed the form, so the loop must not go on over the
                    // screen's form list.
                    return;
                }
        };
        t.SetEnabled(true);
    }

    // Read when the question is asked, so a test can change the answer between two questions.
    Integer antwort = mrNo;
    std::vector<std::string> fragen;

private:
    enumLELayoutMode altLayout_ = eLELayoutStd;
    String altName_;
    Integer altNr_ = 0;
};

TEST_F(ExpressTest, TheLogbookOffersItsContestsOnceByTheirFirst20Characters) {
    QSO(u"DL1AA", u"WAE 2411");
    QSO(u"DL1AB", u"WAE 2411");
    QSO(u"DL1AC", u"Field Day 2413");
    QSO(u"DL1AD", u"CQWW 1711");
    QSO(u"DL1AE", u"A very long name 2411 with more");
    QSO(u"DL1AF", u"A very long name 2411 and others");
    QSO(u"DL1AG", u"Robert O'Brien 2405");
    const std::vector<String> l = X::ContestListe(logbuch);
    // Counts exact matches, so 1 proves both that the name is listed and that it is not repeated.
    auto hat = [&](const char16_t* s) { return std::count(l.begin(), l.end(), String(s)); };
    EXPECT_EQ(hat(u"WAE 2411"), 1);
    EXPECT_EQ(hat(u"CQWW 1711"), 1);
    EXPECT_EQ(hat(u"Field Day 2413"), 0);
    // Both long remarks are cut to this text, which ends in three digits instead of four and so is
    // no contest name.
    EXPECT_EQ(hat(u"A very long name 241"), 0);  // judged by its first 20 characters
    // An apostrophe in the remarks must not disturb the listing.
    EXPECT_EQ(hat(u"Robert O'Brien 2405"), 1);
}

TEST_F(ExpressTest, TheDialogStartsAChosenContestAndNothingWithoutAChoice) {
    QSO(u"DL1AA", u"WAE 2411");
    logbuch->setLetzteletempremarks(u"WAE 2411");
    TTimer t(nullptr);
    int schritt = 0;
    BeiDialog<TLEXpressAuswahlForm>(t, [&](TLEXpressAuswahlForm& f) {
        // schritt counts the timer's visits to the dialog: the first clicks without a choice, a
        // later one chooses and ends it.
        if (schritt++ == 0) {
            const Integer i = f.ListBox1->ItemIndex();
            EXPECT_TRUE(i >= 0 && U(f.ListBox1->Items()[i]) == "WAE 2411");  // the last one is selected
            if (const char* d = std::getenv("KORVANE_SCREENS"); d && *d) SaveFormScreenshot(&f, u"express_auswahl");
            f.ListBox1->SetItemIndex(-1);
            f.btnEndekv4->Click();  // nothing chosen: the dialog stays
            return;
        }
        EXPECT_TRUE(f.IsModal());
        f.ListBox1->SetItemIndex(f.ListBox1->Items().IndexOf(u"WAE 2411"));
        f.btnEndekv4->Click();
    });
    TLEXpressAuswahlCtrl c(nullptr, logbuch);
    EXPECT_EQ(c.Execute(), 2);
    t.SetEnabled(false);
    // A second visit is possible only if the click without a choice left the dialog open.
    EXPECT_GE(schritt, 2);
    EXPECT_EQ(c.aktliste, "WAE 2411");
}

TEST_F(ExpressTest, ANewContestIsNamedWithTodaysYearAndMonth) {
    TTimer t(nullptr);
    BeiDialog<TToolsZeileEingForm>(t, [&](TToolsZeileEingForm& z) {
        z.eZeile->SetText(u"Sprint");
        z.SetModalResult(mrOk);
    });
    TLEXpressAuswahlCtrl c(nullptr, logbuch);
    TLEXpressAuswahlCtrlRec R;
    // A starting value that differs from the result shows that the new name replaces it.
    R.ListeItem = u"vorher";
    c.NeuerContest(R);
    t.SetEnabled(false);
    // The typed name gets a blank and yymm, in November 2024 "Sprint 2411", which is the form
    // IstContestName accepts.
    const String name = u"Sprint " + Dates().TodayString(u"yymm");
    EXPECT_EQ(R.ListeItem, name);
    EXPECT_EQ(std::count(R.Liste.begin(), R.Liste.end(), name), 1);
    EXPECT_TRUE(X::IstContestName(name));
}

TEST_F(ExpressTest, TheRunningContestCountsSerialsAndAsksBeforeItEnds) {
    Vorgabe().mitlfdnr = 1;
    TLogEingabeAM w(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w.aktlbmode = eLELayoutXPress;  // no contest dialog: the window was built in the standard layout
    X x(&w);
    String s = u"599";
    x.lfdnr = 1;
    // The text is changed in place through the reference.
    x.LfdNrInRSTs(s);
    EXPECT_EQ(U(s), "599 001");
    s = u"59";
    x.LfdNrInRSTs2(s);
    EXPECT_EQ(U(s), "59 001");

    // The counter follows the number in field 30, not its own last value: 42 typed there makes 43
    // the next serial, which is also stored in the logbook.
    w.LESet(30, u"599 042");
    x.SpeicherLfdNr();
    EXPECT_EQ(x.lfdnr, 43);
    EXPECT_EQ(logbuch->leletztelfdnr(), 43);
    // No number can be read here, so the counter steps on from its own 43 to 44.
    w.LESet(30, u"599 ABC");  // overwritten by hand: the number counts on
    x.SpeicherLfdNr();
    EXPECT_EQ(x.lfdnr, 44);

    EXPECT_TRUE(x.CloseFrage());  // no contest runs
    EXPECT_TRUE(fragen.empty());
    // In the express layout a contest name is what makes a contest run, so from here on closing
    // asks first.
    w._letempremarks = "WAE 2411";
    EXPECT_TRUE(x.ExpressLaeuft());
    antwort = mrNo;
    EXPECT_FALSE(x.CloseFrage());
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U(Uebersetze(u"Contest/Expedition beenden?")) + "|" + U(Uebersetze(u"Die QSOs werden in das Hauptlog übertragen.")));
    antwort = mrYes;
    EXPECT_TRUE(x.CloseFrage());
}

TEST_F(ExpressTest, WithOnlyTheReportTheExchangeFillsItsThreeFields) {
    Vorgabe().NurRST = 1;
    // These name the record fields that take the three parts and are read back below.
    Vorgabe().RSTFeld2 = 60;
    Vorgabe().RSTFeld3 = 61;
    Vorgabe().RSTFeld4 = 62;
    TLogEingabeAM w(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w.aktlbmode = eLELayoutXPress;
    X x(&w);
    // Field 31 holds the whole received text; the report 599 goes into none of the three fields.
    w.aktdbQSOLEHaupt()->LbSet(31, u"599 001/B12/DL");
    x.SetzeRSTRinEingabefelder();
    EXPECT_EQ(U(w.aktdbQSOLEHaupt()->LbGet(60)), "001");
    EXPECT_EQ(U(w.aktdbQSOLEHaupt()->LbGet(61)), "B12");
    EXPECT_EQ(U(w.aktdbQSOLEHaupt()->LbGet(62)), "DL");
}

TEST_F(ExpressTest, EnterInAReportStepsToItsNumber) {
    TLogEingabeAM w(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    X x(&w);
    TEdit* e = w.Felder.ersts;
    e->SetText(u"599");
    e->SetSelStart(0);
    EXPECT_FALSE(x.BehandleEnterInRSTFeld(e));  // only in the express layout
    w.aktlbmode = eLELayoutXPress;
    EXPECT_TRUE(x.BehandleEnterInRSTFeld(e));
    EXPECT_EQ(U(e->Text()), "599 ");
    // The caret stands behind the added blank, ready for the serial.
    EXPECT_EQ(e->SelStart(), 4);
    e->SetText(u"599 001");
    e->SetSelStart(3);
    EXPECT_FALSE(x.BehandleEnterInRSTFeld(e));  // three characters before the caret: next field
    EXPECT_FALSE(x.BehandleEnterInRSTFeld(w.Felder.ename));
}

}  // namespace

namespace {

// The entry opened on a logbook in the express layout: the contest dialog at the window's build,
// the first serial in the report, the next one after a save, the log filter on the contest.
TEST_F(ExpressTest, ANewContestStartsAtOneAndCountsOnWithEachSave) {
    // Must be set before the window is built, because its constructor reads the layout and opens
    // the contest dialog.
    logbuch->setaktlbmode(eLELayoutXPress);
    Vorgabe().mitlfdnr = 1;
    Vorgabe().L_.amRSTs = std::string_view("599");
    Vorgabe().L_.amMode = std::string_view("CW");
    std::vector<std::string> filter;
    // Records the filter's text with its first name and value pair instead of filtering a log.
    LEXPressHooks().LogFilter = [&](TLogEingabeAM*, const String& b, const std::vector<std::pair<String, String>>& w) {
        filter.push_back(U(b) + (w.empty() ? "" : " " + U(w[0].first) + "=" + U(w[0].second)));
        return true;
    };
    // The name input opens from within the contest dialog's handler: a timer of its own answers it.
    TTimer tz(nullptr);
    BeiDialog<TToolsZeileEingForm>(tz, [](TToolsZeileEingForm& z) {
        z.eZeile->SetText(u"Sprint");
        z.SetModalResult(mrOk);
    });
    TTimer t(nullptr);
    t.SetInterval(30);
    t.OnTimer = [&](TObject*) {
        for (Integer i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* f = Screen->Forms(i);
            if (!f->IsModal()) continue;
            if (auto* a = dynamic_cast<TLEXpressAuswahlForm*>(f)) {
                // While the new contest is not listed, the button for a new one is clicked; once
                // the name input has added it, a later tick confirms the dialog.
                if (a->ListBox1->Items().IndexOf(u"Sprint " + Dates().TodayString(u"yymm")) < 0) {
                    a->qkBitBtn5->Click();
                    return;
                }
                a->btnEndekv4->Click();
                return;
            }
        }
    };
    t.SetEnabled(true);
    // Both timers already run here, since the constructor does not return until the dialog is
    // closed.
    auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w->Show();
    Application->ProcessMessages();
    t.SetEnabled(false);
    tz.SetEnabled(false);
    const std::string name = "Sprint " + U(Dates().TodayString(u"yymm"));
    EXPECT_EQ(w->_letempremarks, name);
    EXPECT_EQ(w->aktlbmode, eLELayoutXPress);
    ASSERT_FALSE(filter.empty());
    EXPECT_NE(filter.back().find(":contest contest=" + name), std::string::npos) << filter.back();
    w->PreEingabe(false, false, false, true, false, false);
    EXPECT_EQ(U(w->Felder.ersts->Text()), "599 001");
    EXPECT_EQ(U(w->Felder.eremarks->Text()), name);
    if (const char* d = std::getenv("KORVANE_SCREENS"); d && *d) SaveFormScreenshot(w.get(), u"express_eingabe");

    w->Felder.ecall->SetText(u"OH2XX");
    w->Felder.erstr->SetText(u"599 1 dl");
    w->TimerSpeichern->SetEnabled(false);
    w->btnSpeichernClick(w->btnSpeichern);
    Application->ProcessMessages();
    // The save has counted on from 001 and filled the report of the next entry.
    EXPECT_EQ(U(w->Felder.ersts->Text()), "599 002");
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Search_(eKCall, u"OH2XX", eDBLimit1, eDBSearchCheckedGleich, String()));
    // The typed "599 1 dl" was normalised on its way into the record.
    EXPECT_EQ(U(q.LbGet(31)), "599 001/dl");
    EXPECT_EQ(U(q.LbGet(29)), name);

    antwort = mrNo;
    bool darf = true;
    // Closing the window passes through the same question, and No clears darf.
    w->FormCloseQuery(nullptr, darf);
    EXPECT_FALSE(darf);
    ASSERT_FALSE(fragen.empty());
    EXPECT_EQ(fragen.back(), U(Uebersetze(u"Contest/Expedition beenden?")) + "|" + U(Uebersetze(u"Die QSOs werden in das Hauptlog übertragen.")));
    // The hook refers to the local filter list and must not outlive it.
    LEXPressHooks().LogFilter = nullptr;
}

}  // namespace

namespace {

TEST_F(ExpressTest, CancellingTheContestDialogOpensTheStandardEntry) {
    logbuch->setaktlbmode(eLELayoutXPress);
    TTimer t(nullptr);
    BeiDialog<TLEXpressAuswahlForm>(t, [](TLEXpressAuswahlForm& f) { f.btnabbruchkv4->Click(); });
    auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w->Show();
    Application->ProcessMessages();
    t.SetEnabled(false);
    EXPECT_EQ(w->aktlbmode, eLELayoutStd);
    // The fallback is written to the logbook as well, not just to this window.
    EXPECT_EQ(logbuch->aktlbmode(), eLELayoutStd);
    EXPECT_TRUE(w->_letempremarks.empty());
    EXPECT_FALSE(w->btnContestF7->Visible());
}

}  // namespace
