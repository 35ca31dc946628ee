// The net table in the in-memory database and the net pane docked in the real entry window of the
// running program: open QSOs saved in net mode become participants, sign-off closes or deletes
// their QSOs, closing the entry asks to sign the net off.
#include "common/settings_umgebung.h"
#include "foundation/dictionary.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/settings/runde_pane.h"
#include "entry/window/le_hooks.h"
#include "entry/window/logeingabe.h"
#include "foundation/dates.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks a table of net participants, first on its own and then through the pane that keeps it in
// step with the logbook. In the pane tests a QSO is typed into the entry window and saved, and the
// outcome is read from three places: the participants table, the logbook table and the pane's
// counter. Questions to the user are answered by a hook that records the text and returns a preset
// answer. The participants table is shared by all tests here, so it is emptied before and after
// each one.
void LeereRunde() {
    TdbRunde r(eRunde, eTreiberSQLite);
    while (r.Erste(2, eDBLimit1, String())) ASSERT_TRUE(r.Loesche());
}

// Participants in the order of a key: call and name of each.
std::vector<std::string> Reihe(Integer key) {
    std::vector<std::string> v;
    TdbRunde r(eRunde, eTreiberSQLite);
    // The walk uses its own record object, so a test's own position in the table stays where it
    // was. An empty table gives an empty vector.
    for (bool w = r.Erste(key, eDBLimitAll, String()); w; w = r.Naechste(true, true))
        v.push_back(StringToUtf8(r.Call() + u"/" + r.Name()));
    return v;
}

// The number serves twice, as QSO number and as minute of the start time: 7 starts at 10:07, 8 at
// 10:08. Ascending numbers therefore give ascending start times. It has to stay below 60. On
// return r still holds the new participant, which the test reads straight away.
bool Teilnehmer(TdbRunde& r, Integer nr, const String& call, const String& name) {
    r.Clear();
    r.SetQSOautore(nr);
    r.SetCall(call);
    r.SetName(name);
    r.SetDatum(Dates().DMYtoDate(20, 12, 2026));
    r.SetZeit(Dates().HMStoTime(10, Byte(nr), 0));
    return r.Add();
}

TEST(RundeTabelle, CutCallsKeysAndTheLookUpByQsoNumber) {
    LeereRunde();
    TdbRunde r(eRunde, eTreiberSQLite);
    ASSERT_TRUE(Teilnehmer(r, 7, u"DL1ABCDEFGHIJKLMNOP", u"Hans"));
    // The call handed in has 19 characters; the record already shows the shortened one, without
    // being read again.
    EXPECT_EQ(r.Call(), u"DL1ABCDEFGHIJK");  // cut to 14
    ASSERT_TRUE(Teilnehmer(r, 8, u"F5XYZ", u"Anna"));
    ASSERT_TRUE(Teilnehmer(r, 9, u"G4ABC", u"Hans"));

    TdbRunde s(eRunde, eTreiberSQLite);
    // Blanks around the number are ignored.
    ASSERT_TRUE(s.FindeQSONr(u" 7 "));
    EXPECT_EQ(s.Call(), u"DL1ABCDEFGHIJK");
    // The main key joins sortable date, sortable time and call with "||", and it carries the
    // shortened call.
    EXPECT_EQ(s.getHauptKeyStr(), Dates().DateToSortString(s.Datum(), false) + u"||" +
                                      Dates().TimeToSortString(s.Zeit(), false) + u"||DL1ABCDEFGHIJK");
    EXPECT_TRUE(s.FindeSatz(u"DL1ABCDEFGHIJK", 1, true, eDBLimit1, String()));
    // An empty text and letters find nothing, and 70 must not match participant 7 by its first
    // digit.
    for (const char16_t* nicht : {u"", u"abc", u"70"}) EXPECT_FALSE(s.FindeQSONr(nicht)) << StringToUtf8(nicht);

    // Key 3 keeps equal names side by side; key 2 is the order of the start times.
    EXPECT_EQ(Reihe(3), (std::vector<std::string>{"F5XYZ/Anna", "DL1ABCDEFGHIJK/Hans", "G4ABC/Hans"}));
    EXPECT_EQ(Reihe(2), (std::vector<std::string>{"DL1ABCDEFGHIJK/Hans", "F5XYZ/Anna", "G4ABC/Hans"}));

    // A change may move the participant in key 2 and stays one row.
    ASSERT_TRUE(s.FindeQSONr(u"8"));
    // Participant 8 moves from 10:08 to 9:00 and so from second to first place in key 2. The count
    // of 3 below shows that the old position did not stay behind as a row.
    s.SetZeit(Dates().HMStoTime(9, 0, 0));
    s.SetName(u"Anne");
    ASSERT_TRUE(s.Change());
    EXPECT_EQ(Reihe(2), (std::vector<std::string>{"F5XYZ/Anne", "DL1ABCDEFGHIJK/Hans", "G4ABC/Hans"}));
    EXPECT_EQ(s.UsedRecs(), 3);
    LeereRunde();
}

// Opens the entry window with the net pane in its lower area. The hooks capture this, so a test
// can change antwort between two actions and the next question gets the new answer.
class RundePane : public ::testing::Test {
protected:
    void SetUp() override {
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(StringToUtf8(frage));
            return antwort;
        };
        SetMessageDialogHooks(h);
        alteLE_ = LogEingabeHooks();
        // Notes just the deletions that go out to the online log, and those with a call;
        // everything else sent is ignored.
        onlineLog.Senden = [this](TdbQSO& q, Integer art) {
            const String call = Trim(q.LbGet(2));
            if (art == eExternSendenDelete && !call.empty()) webLoeschen.push_back(StringToUtf8(call));
        };
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        // The whole project record is copied before the first change, because both the log
        // defaults and the window layout are altered below.
        alt_ = logbuch->neuRecProject();
        logbuch->neuRecProject().LogVorgabe.UTCfAuto = 0;
        logbuch->neuRecProject().LogVorgabe.plauspruefung = 0;
        // The layout has to be set and stored before the window is built, as the window takes its
        // panes from the logbook. Without efRunde here Pane() would have nothing to return.
        logbuch->setLEAnzeigeUnten1(efRunde, eLELayoutStd);
        logbuch->setLEAnzeigeUnten2(efNone, eLELayoutStd);
        logbuch->Change(eDBChangeStd, u"test");
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
        LeereRunde();
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->SetBounds(0, 0, 1300, 850);
        w->Show();
        kv::test::Warte(100);
        ASSERT_NE(Pane(), nullptr);
    }
    void TearDown() override {
        // The window goes first, while the logbook and tables it works on are still there. After
        // that the participants are emptied and the saved record is written back.
        w.reset();
        LeereRunde();
        logbuch->neuRecProject() = alt_;
        logbuch->Change(eDBChangeStd, u"test");
        LogEingabeHooks() = alteLE_;
        SetMessageDialogHooks(alteHooks_);
    }
    TLEControlRunde* Pane() { return LEControlRunde(w.get()); }
    TLogeingabe_RundeCtrl& Ctrl() { return *Pane()->RundeForm->Ctrl; }
    // A QSO typed into the entry and saved; an existing one is opened for change first.
    Integer Speichere(const String& call, const String& ende, const String& name = u"Otto") {
        w->btnLEClearClick(nullptr);
        w->Felder.ecall->SetText(call);
        w->Felder.ename->SetText(name);
        w->Felder.eDate->SetText(u"2026-12-20");
        // The minute comes from a counter, so the first save starts at 10:01 and the second at
        // 10:02. Participants thus stand in key 2 in the order they were saved. After 10:09 the
        // digit wraps to 10:00, so this holds for nine saves in a test.
        w->Felder.eutcf->SetText(u"10:0" + String(1, Char(u'0' + (++zaehler % 10))));
        w->Felder.eutct->SetText(ende);
        Sichere();
        return LogNr(call);
    }
    // The save button, past its guard against a double click.
    void Sichere() {
        w->TimerSpeichern->SetEnabled(false);
        w->btnSpeichernClick(nullptr);
    }
    // Searches the logbook in date order and returns the first match. The tests read 0 as "no
    // longer in the log", so each call should be used once per test.
    Integer LogNr(const String& call) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(true, true))
            if (Trim(q.LbGet(2)) == call) return q.getAutore();
        return 0;
    }
    // Returns "-" when there is no such QSO, which keeps a missing QSO apart from one whose end
    // time is still open and therefore empty.
    String Ende(const String& call) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(true, true))
            if (Trim(q.LbGet(2)) == call) return Trim(q.LbGet(37));
        return u"-";
    }
    std::string Zaehler() { return StringToUtf8(Pane()->RundeForm->lRundeEintraegeGross_Wert->Caption()); }
    // Puts the pane's list on the participant of this QSO. Aendern() and Abmelden() are called
    // without an argument and work on the list's current row, so this has to come before them. The
    // position is checked because a wrong row would change another QSO.
    void ZeileAuf(Integer nr) {
        TdbRunde r(eRunde, eTreiberSQLite);
        ASSERT_TRUE(r.FindeQSONr(IntToStr(nr)));
        Pane()->GetBrow()->SetAndUpdateBrowser(r.getWorkRefNr(), eBrowRefExakt, true, u"");
        ASSERT_EQ(Pane()->GetBrow()->GetCurrentDatRef(), r.getWorkRefNr());
    }

    std::unique_ptr<TLogEingabeAM> w;
    TdbProject* logbuch = nullptr;
    // Returned for every yes/no question until a test sets something else.
    Integer antwort = mrYes;
    Integer zaehler = 0;
    TOnlineLogEinsatz onlineLog;  // the web QSO exchange
    std::vector<std::string> fragen, webLoeschen;

private:
    TMessageDialogHooks alteHooks_;
    TLogEingabeHooks alteLE_;
    TRecProject alt_{};
};

TEST_F(RundePane, OpenQsosBecomeParticipantsAndAnEndTimeRemovesThem) {
    EXPECT_TRUE(Pane()->InRundenEingabe(true, false));
    EXPECT_NE(Pane()->GetHauptpanel()->Parent(), Pane()->RundeForm->pForm);  // docked in the split

    // "00:00" and an empty end time both count as open, so these two saves must give two
    // participants.
    const Integer a = Speichere(u"DL1AAA", u"00:00");
    const Integer b = Speichere(u"DL2BBB", u"");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(Reihe(4).size(), 2u);
    EXPECT_EQ(Zaehler(), "2");
    EXPECT_EQ(Ende(u"DL2BBB"), u"");  // net mode leaves the end time open

    // Saving the open QSO again updates its participant; "Ändern" opens it through the log pane.
    ZeileAuf(a);
    Ctrl().Aendern();
    // Confirms that the entry is in change mode with the right QSO before anything is typed;
    // otherwise the save would add a new QSO.
    ASSERT_EQ(w->Tab().ewie_, eLEMaendern);
    ASSERT_EQ(w->Felder.ecall->Text(), u"DL1AAA");
    w->Felder.ename->SetText(u"Erika");
    Sichere();
    TdbRunde r(eRunde, eTreiberSQLite);
    ASSERT_TRUE(r.FindeQSONr(IntToStr(a)));
    EXPECT_EQ(r.Name(), u"Erika");
    // The line holds date, start time, call and name, followed by fields left empty here. The
    // 10:01 comes from the first call of Speichere.
    EXPECT_EQ(TRundeBrowCtrl::Zeile(r), u"2026-12-20;10:01;DL1AAA;Erika;;;");
    // Still two rows: the second save changed the participant and did not add another.
    EXPECT_EQ(r.UsedRecs(), 2);

    // Any other end time removes it.
    ZeileAuf(a);
    Ctrl().Aendern();
    ASSERT_EQ(w->Tab().ewie_, eLEMaendern);
    // 10:15 is a real end time, unlike 00:00 above, so the QSO is finished and its participant has
    // to go.
    w->Felder.eutct->SetText(u"10:15");
    Sichere();
    EXPECT_FALSE(r.FindeQSONr(IntToStr(a)));
    EXPECT_EQ(Reihe(2), std::vector<std::string>{"DL2BBB/Otto"});
    EXPECT_EQ(Zaehler(), "1");
    SaveFormScreenshot(w.get(), u"entry_net_pane");
}

TEST_F(RundePane, SignOffClosesOrDeletesTheQsos) {
    const Integer a = Speichere(u"DL1AAA", u"");
    Speichere(u"DL2BBB", u"");
    Speichere(u"DL3CCC", u"");
    ASSERT_EQ(Reihe(2).size(), 3u);

    // One participant, yes: its QSO gets the UTC end time.
    ZeileAuf(a);
    antwort = mrYes;
    Ctrl().Abmelden();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("DL1AAA"), std::string::npos);
    const String ende = Ende(u"DL1AAA");
    // The end time is the current clock time and can't be compared with a fixed value, so only its
    // form is checked: five characters with a colon in the middle, as in 10:15.
    EXPECT_EQ(ende.size(), 5u);
    EXPECT_EQ(ende[2], u':');
    EXPECT_EQ(Reihe(2), (std::vector<std::string>{"DL2BBB/Otto", "DL3CCC/Otto"}));
    EXPECT_EQ(Zaehler(), "2");

    // All, no: every participant's QSO leaves the log through the log pane's delete.
    fragen.clear();
    // With "no" the sign-off does not stop; it takes the other branch and deletes the QSOs instead
    // of closing them.
    antwort = mrNo;
    Ctrl().AlleAbmelden();
    ASSERT_EQ(fragen.size(), 1u);
    // The question names the number of participants, two after DL1AAA has left.
    EXPECT_NE(fragen[0].find("(2)"), std::string::npos);
    EXPECT_TRUE(Reihe(2).empty());
    EXPECT_EQ(LogNr(u"DL2BBB"), 0);
    EXPECT_EQ(LogNr(u"DL3CCC"), 0);
    // DL1AAA was signed off earlier and is no participant any more, so deleting the rest must not
    // touch its QSO.
    EXPECT_GT(LogNr(u"DL1AAA"), 0);
    // Both deletions also reach the online log, in the order of the participants.
    EXPECT_EQ(webLoeschen, (std::vector<std::string>{"DL2BBB", "DL3CCC"}));

    // Nothing to sign off: no question.
    fragen.clear();
    Ctrl().AlleAbmelden();
    Ctrl().Abmelden();
    EXPECT_TRUE(fragen.empty());
}

TEST_F(RundePane, ClosingTheEntryAsksToSignTheNetOff) {
    // An empty net asks nothing.
    Pane()->CloseQueryBrow();
    EXPECT_TRUE(fragen.empty());

    Speichere(u"DL1AAA", u"");
    Speichere(u"DL2BBB", u"");
    antwort = mrNo;
    // Close() leads to the question by itself. The window object still belongs to w afterwards,
    // which is why Pane() can be used again below.
    w->Close();
    kv::test::Warte(50);
    ASSERT_EQ(fragen, std::vector<std::string>{StringToUtf8(Uebersetze(u"Runde abmelden?"))});
    // On closing, "no" leaves everything as it is: both participants stay and their QSOs remain
    // open. That differs from AlleAbmelden(), where "no" deletes.
    EXPECT_EQ(Reihe(2).size(), 2u);  // kept for the run
    EXPECT_EQ(Ende(u"DL1AAA"), u"");

    // Yes closes every QSO and empties the net.
    fragen.clear();
    antwort = mrYes;
    Pane()->CloseQueryBrow();
    EXPECT_EQ(fragen.size(), 1u);
    EXPECT_TRUE(Reihe(2).empty());
    EXPECT_EQ(Ende(u"DL2BBB").size(), 5u);
}

TEST_F(RundePane, DeletingAQsoInTheLogPaneDropsItsParticipant) {
    const Integer a = Speichere(u"DL1AAA", u"");
    Speichere(u"DL2BBB", u"");
    auto* log = dynamic_cast<TLEControlLog*>(w->LEControlLog.get());
    ASSERT_NE(log, nullptr);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.FindWithHauptKeyStr(IntToStr(a)));
    // The log pane deletes its current row, so it is first moved to the QSO's record reference and
    // the position is confirmed.
    log->Updatebrowser(q.getWorkRefNr());
    ASSERT_EQ(log->GetBrowCurrent(), q.getWorkRefNr());
    antwort = mrYes;
    log->LogForm->Loeschen();
    EXPECT_EQ(LogNr(u"DL1AAA"), 0);
    EXPECT_EQ(Reihe(2), std::vector<std::string>{"DL2BBB/Otto"});
    EXPECT_EQ(Zaehler(), "1");

    // Another view than the logbook leaves the net untouched.
    TdbQSO* e = w->aktdbQSOLEHaupt();
    // The entry's main QSO is set to DL2BBB, which is still a participant. If the view were not
    // looked at, the delete below would have a row to remove.
    ASSERT_TRUE(e->FindWithHauptKeyStr(IntToStr(LogNr(u"DL2BBB"))));
    w->eShowLogWas = eShowLog2;
    Pane()->Loeschen();
    // Put back before the checks, so the window is closed in the state it was opened with.
    w->eShowLogWas = eShowZuvuzev;
    EXPECT_EQ(Reihe(2), std::vector<std::string>{"DL2BBB/Otto"});
}

TEST_F(RundePane, TheBottomBarNeedsFortyPixelsOfList) {
    TLogeingam_RundeForm& f = *Pane()->RundeForm;
    const Integer bar = f.panelRundeunten_->Height();
    f.paneluntenrechtsRunde->SetAlign(alNone);  // its height is the test's, not the split's
    // The bar shows once more than 40 pixels remain above it: exactly 40 still hides it, 41 shows
    // it.
    for (const auto& [hoehe, sichtbar] : {std::pair{bar + 30, false}, std::pair{bar + 40, false}, std::pair{bar + 41, true}}) {
        f.paneluntenrechtsRunde->SetHeight(hoehe);
        f.ResizeRechts();
        EXPECT_EQ(f.panelRundeunten_->Visible(), sichtbar) << hoehe;
    }
}

}  // namespace
