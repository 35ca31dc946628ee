// The log pane and the entry tabs through the running program: a tab switched to another logbook
// lists that logbook, the first tab lists its own again, and the window reaches the pane's counts
// and its activation through the pane's handle.
#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/logeingabe.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "foundation/dictionary.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/logbuch_auswahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Drives the real entry window over a shared test logbook and checks what its log pane shows. The
// fixture stores two QSOs, opens the window, and reads results back from the pane itself: Calls()
// walks the list's dataset, Anzahl() takes the count caption. The tests then switch tabs, change
// the logbook or set a filter, and compare both again. The logbook outlives a single test, so its
// settings and the message hooks are saved first and put back at the end, after the window is
// gone.
class LogPaneReiterTest : public ::testing::Test {
protected:
    void SetUp() override {
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        // Error messages are collected instead of shown, so a test can assert that none came up.
        h.Fehler = [this](const String& f) { fehler.push_back(StringToUtf8(f)); };
        h.Hinweis = [](const String&, const String&, const String&, bool, bool) { return false; };
        SetMessageDialogHooks(h);
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        vorgabe_ = logbuch->neuRecProject().LogVorgabe;
        logbuch->neuRecProject().LogVorgabe.UTCfAuto = 0;
        Leere(logbuch);
        Schreibe(logbuch, {"DL1AA", "DL2BB"});
    }
    void TearDown() override {
        w.reset();
        if (zweites) {
            Leere(zweites.get());
            zweites->Loesche();
        }
        logbuch->neuRecProject().LogVorgabe = vorgabe_;
        logbuch->Change(eDBChangeStd, u"test");
        SetDialogResponder(nullptr);
        SetMessageDialogHooks(alteHooks_);
    }
    // Deletes the first record in date order until Erste finds none. A failed delete leaves the
    // function through ASSERT_TRUE, so the loop cannot spin on a record that stays.
    static void Leere(TdbProject* p) {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
    }
    // Adds one QSO per call straight to the table, past the window. Field 2 is the call, 1 the
    // date and 28 the start time. Clear() comes first in each pass so that nothing of the previous
    // QSO is carried over.
    static void Schreibe(TdbProject* p, const std::vector<std::string>& calls) {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const std::string& call : calls) {
            q.Clear();
            q.LbSet(2, Utf8ToString(call));
            q.LbSet(1, u"2025-05-01");
            q.LbSet(28, u"12:00");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // A second logbook like the first, with three QSOs of its own.
    void ZweitesLogbuch() {
        zweites = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        zweites->Clear();
        zweites->neuRecProject() = logbuch->neuRecProject();
        // The copied record still carries the first logbook's number. It is zeroed before Add,
        // because the test tells the two logbooks apart by autore().
        zweites->neuRecProject().autore = 0;
        // The chooser answer in the tab test finds this logbook by the leading "Fieldday", so the
        // two must change together.
        zweites->setName(u"Fieldday 2026");
        ASSERT_TRUE(zweites->Add(u"test"));
        Schreibe(zweites.get(), {"OK1XX", "OK2YY", "OK3ZZ"});
    }
    // The window needs its messages processed before the pane can be expected, hence the wait
    // between Show() and the check. The start timer is then fired by hand. Calls() and Anzahl()
    // use Form() unchecked and rely on this having succeeded.
    void Oeffne() {
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Warte(100);
        ASSERT_NE(Form(), nullptr);
        w->timerstart->Fire();
    }
    TLogeingam_LogForm* Form() {
        auto* c = dynamic_cast<TLEControlLog*>(w->LEControlLog.get());
        return c ? c->LogForm.get() : nullptr;
    }
    // Returns the calls sorted, so expectations don't depend on the list's sort key. A missing or
    // closed dataset gives an empty list. The walk leaves the dataset at its end.
    std::vector<std::string> Calls() {
        std::vector<std::string> r;
        TDataSet* ds = Form()->BrowZuvuzev->GetDataSet();
        if (!ds || !ds->Active()) return r;
        for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(StringToUtf8(Trim(ds->FieldByName(u"CALL").AsString())));
        std::sort(r.begin(), r.end());
        return r;
    }
    std::string Anzahl() { return StringToUtf8(Form()->llogbucheintraegepanelButtons_anzahl->Caption()); }
    // Processes messages at least once, even for 0 ms, and then about every 5 ms until the time is
    // up.
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < ende);
    }

    std::unique_ptr<TLogEingabeAM> w;
    TdbProject* logbuch = nullptr;
    std::unique_ptr<TdbProject> zweites;
    std::vector<std::string> fehler;

private:
    TMessageDialogHooks alteHooks_;
    TLogVorgabe vorgabe_{};
};

TEST_F(LogPaneReiterTest, ATabOnAnotherLogbookListsItAndTheFirstTabListsItsOwnAgain) {
    ZweitesLogbuch();
    Oeffne();
    const std::vector<std::string> eigene = {"DL1AA", "DL2BB"}, andere = {"OK1XX", "OK2YY", "OK3ZZ"};
    EXPECT_EQ(Calls(), eigene);
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    // "Log ändern" with the chooser on the second logbook.
    SetDialogResponder([](const TDialogRequest& q) {
        TDialogAnswer a;
        // The cast is tried for form requests alone; any other dialog gets the default answer.
        if (auto* f = q.Kind == dkForm ? dynamic_cast<TZuvuzevAuswahlListeForm*>(q.Form) : nullptr) {
            for (Integer i = 0; i < f->ListBox1->Items().Count(); ++i)
                if (f->ListBox1->Items()[i].rfind(u"Fieldday", 0) == 0) f->ListBox1->SetItemIndex(i);
            // The choice is made through the form's own button, after the matching line was
            // selected, so the form's handler runs as it would for a user.
            f->btnEndeKv4->Click();
            a.Answered = false;
        }
        return a;
    });
    w->lEditorLogAendern->Click();
    // Checked before the list, so a failed logbook change shows up as such and not as a wrong set
    // of calls.
    ASSERT_EQ(w->aktdbProjectLE()->autore(), zweites->autore());
    EXPECT_EQ(Calls(), andere);
    EXPECT_EQ(Form()->origllogbuchcaption, u"Fieldday 2026");
    EXPECT_EQ(Anzahl(), "3");
    // Entering a tab rebinds the list when the tab's table is another one.
    w->SetzeTab(0);
    EXPECT_EQ(Calls(), eigene);
    EXPECT_EQ(Anzahl(), "2");
    EXPECT_EQ(StringToUtf8(w->leditorLogName->Caption()), StringToUtf8(Uebersetze(u"Log") + u": " + Trim(logbuch->Name())));
    w->SetzeTab(1);
    EXPECT_EQ(Calls(), andere);
    // The message after << is evaluated on failure only, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(fehler.empty()) << fehler.front();
}

TEST_F(LogPaneReiterTest, SwitchingBackToATabRestoresItsListFilter) {
    Oeffne();
    TqkBrow* liste = Form()->BrowZuvuzev;
    // The value is bound to the parameter :c rather than written into the text. Getting the same
    // single row back later therefore needs the parameter restored along with the filter text.
    liste->SetFDFilter(u"CALL = :c", false, {{u"c", u"DL2BB"}});
    liste->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    ASSERT_EQ(Calls(), std::vector<std::string>{"DL2BB"});
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    // Both tabs share this one list object. Clearing the filter here proves that tab 0 brings back
    // its own state and does not just find it untouched.
    liste->SetFDFilter(String(), false);
    liste->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    EXPECT_EQ(Calls().size(), 2u);
    w->SetzeTab(0);
    EXPECT_EQ(liste->GetFDFilter(), u"CALL = :c");
    EXPECT_EQ(Calls(), std::vector<std::string>{"DL2BB"});
}

TEST_F(LogPaneReiterTest, TheWindowReachesThePanesCountsAndActivation) {
    Oeffne();
    TLELog& pane = *w->LEControlLog;
    // The third QSO goes in behind the window's back, so the pane has to count anew to get from 2
    // to 3.
    Schreibe(logbuch, {"DL3CC"});
    pane.MerkeQSOsInDB();
    EXPECT_EQ(Form()->QSOsInDB, 3);
    pane.UpdateZuvuzevEintraege();
    EXPECT_EQ(Anzahl(), "3");
    for (bool mitListe : {false, true}) {
        SCOPED_TRACE(mitListe);
        // The entry is made the active part before each pass. Otherwise efLog left by the first
        // pass would let the second one succeed without any effect.
        w->ActivateFenster(efEingabe, false, false);
        Form()->Activate(mitListe, nullptr, true);
        EXPECT_EQ(w->activatedFenster, efLog);
    }
}

}  // namespace
