// The log check in the running program: its engine searches the active logbook of the program,
// the delete question on a real form over the main window answers the choice clicked, and a search
// setting saved through the save dialog is in the settings database after a restart.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_alle_aendern_form.h"
#include "log/check/lc_klassisch.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/check/lc_modul.h"
#include "log/check/lc_werte.h"
#include "log/check/log_check_fkt.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "platform/vcl/menus.h"
#include "ui/browser/brow_anzeige.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <cstdlib>
#include <functional>

namespace {

// Starts the program afresh for each test and checks the log check from its search engine up to
// the window the main menu opens. Form dialogs raised on the way reach `antwort` through one
// responder, so a test sets that function before the step that opens a dialog. Hits go into the
// eLbQSO table while the logbook itself is eLbLog; the tests compare these with the captions on
// screen and with plain SQL. TearDown takes the responder away before the program ends.
class LogCheckWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_logcheck_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        // The lambda looks at `antwort` on each request, so a function swapped in later takes
        // effect without a new responder. Its answer replaces the prepared one whole, mrCancel
        // included.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind == dkForm && antwort) a = antwort(r);
            return a;
        });
    }
    void TearDown() override {
        // Has to come before the base class ends the program: the responder holds `this`, and
        // `antwort` may hold references to locals of a test body that has already returned.
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // Saves a picture only when KORVANE_SCREENS is set and not empty; then a failed save fails the
    // test. Static, so that answer functions without a capture can call it.
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, name));
        }
    }
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;

private:
    TDialogResponder alt_;
};

TEST_F(LogCheckWeg, TheEngineSearchesTheActiveLogbook) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* call : {u"DL1ABC", u"F5XYZ", u"DL9ZZ"}) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            // The comma form goes in here; the SQL at the end of the test expects 7.010, so the
            // conversion lies on the way to the table.
            q.LbSet(18, u"7,010");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    TLCListe r{};
    r.RZdoppelt = 255;
    r.CALL.Assign("DL");
    r.VFreq = DoubleToReal48(7.0);
    // The rows lie at 7.010, exactly on this limit, so the two expected hits need a range that
    // includes its upper end.
    r.BFreq = DoubleToReal48(7.01);
    String caption;
    Byte knr = 0;
    String kstring;
    // Puts the number of hits into `caption` as text and the hits into the table read below. F5XYZ
    // fails the call condition, which leaves two of the three rows.
    LogCheckFkt().sucheklassisch(caption, r, logbuch, false, knr, kstring, {});
    EXPECT_EQ(StringToUtf8(caption), "2");
    std::vector<std::string> calls;
    TdbQSO s(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    // Erste returns false on an empty table. The calls are not sorted here, so the expected list
    // also fixes their order.
    for (bool ok = s.Erste(eKAll, eDBLimitAll, String()); ok; ok = s.Naechste(false, true))
        calls.push_back(StringToUtf8(Trim(s.LbGet(2))));
    EXPECT_EQ(calls, (std::vector<std::string>{"DL1ABC", "DL9ZZ"}));
    // The logbook file holds the frequencies with a point.
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    // The raw SQL needs the table's real name. DISTINCT folds equal values, so a single result
    // shows that the three rows hold the same text.
    const std::string tabelle = StringToUtf8(q.getDB()->SqLiteTreiber->TabelleName);
    EXPECT_EQ(Abfrage("SELECT DISTINCT FREQ FROM " + tabelle), std::vector<std::string>{"7.010"});
}

TEST_F(LogCheckWeg, DeleteQuestionOnARealForm) {
    antwort = [](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TLCFrageLoeschenForm*>(r.Form);
        if (!f) return a.Result = mrCancel, a;
        kv::test::MausKlick(f->rLog, mbLeft, 8, f->rLog->Height() / 2);
        EXPECT_TRUE(f->rLog->Checked());
        Bild(f, u"weg_lc_frage_loeschen");
        a.Button = Uebersetze(u"&OK");
        return a;
    };
    TLCFrageLoeschenCtrl c;
    c.Init(haupt, String(), true, false);
    // 2 stands for the logbook choice confirmed with OK. The same control is executed again below,
    // and the cancelled run must give 0 although the first one ended with 2.
    EXPECT_EQ(c.Execute(), 2);
    // The window's close box answers like "&Abbrechen".
    antwort = [](const TDialogRequest&) {
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    };
    EXPECT_EQ(c.Execute(), 0);
}

TEST_F(LogCheckWeg, ASavedSettingIsThereAfterARestart) {
    antwort = [](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TSpeicherLadeAusListeTemplateForm*>(r.Form);
        if (!f) return a.Result = mrCancel, a;
        f->eName->SetText(u"Nur DL");
        f->eBem->SetText(u"Europa");
        f->btnSpeichernkv4->Click();
        return a;
    };
    TRecLogCheckValuesErweitert14 w{};
    w[0] = {2, 9, u"DL"};
    TLCListe l{};
    l.CALL.Assign("DL");
    {
        // The control is built with the main window and the project of the running program, so its
        // block closes before the restart.
        TLCEinstellungenSpeichernCtrl c(haupt, 1, 1, w, l, Projecte().getAktProject());
        ASSERT_TRUE(c.Execute());
    }
    Neustart();
    TRecLogCheckValues14 v{};
    // The targets start at zero or empty, so the values compared below can only come from the
    // database.
    Byte art = 0;
    TLCListe geladen{};
    ASSERT_TRUE(LCEinstellungenSpeichernFkt().LadeLCWerte(u"Nur DL", v, art, geladen));
    EXPECT_EQ(v[0].w.view(), "DL");
    EXPECT_EQ(art, 1);
    EXPECT_EQ(geladen.CALL.view(), "DL");
    String bem;
    EXPECT_TRUE(LCEinstellungenSpeichernFkt().GetAuswahlNameBemerkung(u"Nur DL", bem));
    EXPECT_EQ(StringToUtf8(bem), "Europa");
}

// The road of a search: the main menu's LogCheck puts the search window on the main tab, the user
// chooses the comfort search, types a call into Call and presses F10; the hits are listed with
// their count, a row deleted from the list and the logbook, and Esc answered with yes leaves the
// module with the search kind and the list's widths in the logbook.
TEST_F(LogCheckWeg, TheMenuOpensTheSearchAndTheChosenHitLeavesTheLogbook) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.StartCache(false, false);
        for (int i = 0; i < 5000; ++i) {
            q.Clear();
            // The first 40 calls are unique because the running number follows the letter: i = 27
            // gives DL1AB27. The SQL check after the deletion needs that, since a second QSO with
            // the same call would still be found. The others share nine calls; i = 40 gives OE5XY.
            q.LbSet(2, i < 40 ? u"DL1A" + String(1, Char(u'A' + i % 26)) + IntToStr(i) : u"OE" + IntToStr(1 + i % 9) + u"XY");
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7.010");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
        ASSERT_TRUE(q.EndCache(true));
    }
    std::vector<std::string> fragen;
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [&](const String&, const String&, const String& frage, bool, bool) {
        // Each question is kept and answered with yes. The list is compared whole at the end, so
        // an extra question anywhere in the test would show.
        fragen.push_back(StringToUtf8(frage));
        return Integer(mrYes);
    };
    SetMessageDialogHooks(h);
    // Handles messages and calls queued for the main thread in ms / 5 rounds, so 300 gives 60. It
    // is no firm time limit, since a handler may take longer.
    auto pumpe = [](int ms) {
        for (int i = 0; i < ms / 5; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
    };
    TAction* menue = Menuepunkt(u"LogCheck");
    ASSERT_NE(menue, nullptr);
    menue->Execute();
    pumpe(300);
    ASSERT_NE(oKVModulLCFkt, nullptr);
    // The older looks show the classic window on the main tab, on the page of the stored search
    // kind; its options stand on the page itself.
    auto* f = dynamic_cast<TLogCheckForm_*>(oKVModulLCFkt->Haupttab());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->pFormLogcheck->Visible());
    EXPECT_EQ(f->pcLC->ActivePage(), f->psklassisch);
    EXPECT_TRUE(f->panelLogCheckAbfrageInnen->Showing());
    EXPECT_TRUE(f->btnLogCheckStartKv4->Showing());
    f->cSchnellsuche->SetChecked(false);
    f->eCall->SetFocus();
    kv::test::TippeText(f->eCall, u"dl1");
    EXPECT_EQ(StringToUtf8(f->eCall->Text()), "DL1");
    Bild(haupt, u"weg_lc_suchfelder");
    // The progress bar moves while the search runs.
    Integer weit = 0;
    TTimer beobachter(nullptr);
    beobachter.SetInterval(1);
    // Keeps the highest position seen, because the bar may be hidden or back at zero once the
    // search is over. The timer fires only if the search lets messages through while it works.
    beobachter.OnTimer = [&](TObject*) {
        if (f->eFortschritt->Visible()) weit = std::max(weit, f->eFortschritt->Position());
    };
    beobachter.SetEnabled(true);
    kv::test::DrueckeTaste(f->eCall, VK_F10);
    pumpe(300);
    beobachter.SetEnabled(false);
    EXPECT_GT(weit, 0);
    ASSERT_TRUE(f->isVisibleP(f->panelZuvuzev_));
    EXPECT_EQ(f->lZuvuzevCaption->Caption(), Uebersetze(u"Zuvuzev - ausgewählte QSO"));
    EXPECT_EQ(StringToUtf8(f->lLogcheckEintraege_Wert->Caption()), " 40");
    Bild(haupt, u"weg_lc_ergebnis");

    antwort = [](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* q = dynamic_cast<TLCFrageLoeschenForm*>(r.Form);
        if (!q) return a.Result = mrCancel, a;
        EXPECT_TRUE(q->rListe->Checked());
        // The question opens with the list alone chosen; this click widens the deletion to the
        // logbook, which the count of 4999 below depends on.
        kv::test::MausKlick(q->rLog, mbLeft, 8, q->rLog->Height() / 2);
        Bild(q, u"weg_lc_loeschfrage");
        a.Button = Uebersetze(u"&OK");
        return a;
    };
    TqkMouseDBGrid* grid = f->BrowZuvuzevLC->BrowDBGridCtrl->Grid;
    ASSERT_NE(grid, nullptr);
    const Integer ref = f->BrowZuvuzevLC->GetCurrentDatRef();
    TdbQSO kopie(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    // The reference comes from the hit list, so it is looked up in the hit table. The call has to
    // be read now, as the row is gone after the deletion.
    ASSERT_TRUE(kopie.reloadRef(ref));
    const String call = Trim(kopie.LbGet(2));
    grid->SetFocus();
    kv::test::DrueckeTaste(grid, VK_DELETE);
    pumpe(200);
    EXPECT_EQ(StringToUtf8(f->lLogcheckEintraege_Wert->Caption()), " 39");
    TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(log.getAnzQSO(), 4999);
    const std::string tabelle = StringToUtf8(log.getDB()->SqLiteTreiber->TabelleName);
    EXPECT_TRUE(Abfrage("SELECT WKD FROM " + tabelle + " WHERE WKD = '" + StringToUtf8(call) + "'").empty());

    kv::test::DrueckeTaste(grid, VK_ESCAPE);
    pumpe(300);
    EXPECT_EQ(fragen, (std::vector<std::string>{StringToUtf8(Uebersetze(u"LogCheck verlassen?"))}));
    // Holds both for a window that was destroyed and for one kept but inactive. The pointer
    // comparison comes first so that `f` is dereferenced only while it is still the window on the
    // tab.
    EXPECT_FALSE(f == oKVModulLCFkt->Haupttab() && f->aktiv);
    ASSERT_FALSE(KV7Fkt(eKV7FktPreload));
    // Without preloads (the older looks) the window went and the hits with it.
    EXPECT_EQ(oKVModulLCFkt->Haupttab(), nullptr);
    EXPECT_EQ(TdbQSO(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite).getAnzQSO(), 0);
    // A new project object is read by number, so the values come from the table and not from
    // `logbuch`, which was in memory all along.
    TdbProject frisch(eProjectProject, 0, eDBFlushJa, eTreiberSQLite);
    ASSERT_TRUE(frisch.FindeNr(logbuch->autore()));
    EXPECT_EQ(frisch.Logcheckart(), 0);
    const TLZuvuzev ll = frisch.getLL_();
    std::int16_t breiten[52];
    // The 52 widths are copied bytewise from the member's offset, which works without regard to
    // its alignment. One width above zero is enough to show that they were stored.
    std::memcpy(breiten, reinterpret_cast<const char*>(&ll) + offsetof(TLZuvuzev, QSOLCKSpalten), sizeof breiten);
    EXPECT_GT(*std::max_element(breiten, breiten + 52), 0);
}

// The classic window's own bulk change in the running program: a search for the calls beginning
// with DL, "Aktion für alle Einträge", "Name" picked under "hier auswählen", "Hans" typed and
// "Änderungen durchführen" with no backup: every hit in the logbook file holds "Hans", the list
// shows it, and the online log hears of each change as a delete and an add.
TEST_F(LogCheckWeg, TheClassicWindowsBulkChangeWritesEveryHitIntoTheLogbookFile) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* call : {u"DL1AA", u"DL2BB", u"DL3CC", u"F5XY", u"OE1XY"}) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7.010");
            q.LbSet(19, u"Otto");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    std::vector<std::string> fragen, web;
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [&](const String&, const String&, const String& frage, bool, bool) {
        fragen.push_back(StringToUtf8(frage));
        return Integer(mrNo);
    };
    SetMessageDialogHooks(h);
    TOnlineLogEinsatz onlineLog;
    // Notes a delete as minus and any other kind as plus, with the name the QSO carries at that
    // moment: -DL1AA:Otto for the old state, +DL1AA:Hans for the new one. `web` is declared
    // earlier and so outlives this object.
    onlineLog.Senden = [&](TdbQSO& q, Integer art) {
        web.push_back((art == eExternSendenDelete ? "-" : "+") + StringToUtf8(Trim(q.LbGet(2))) + ":" +
                      StringToUtf8(Trim(q.LbGet(19))));
    };
    auto pumpe = [](int ms) {
        for (int i = 0; i < ms / 5; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
    };
    TAction* menue = Menuepunkt(u"LogCheck");
    ASSERT_NE(menue, nullptr);
    menue->Execute();
    pumpe(300);
    ASSERT_NE(oKVModulLCFkt, nullptr);
    auto* f = dynamic_cast<TLogCheckForm_*>(oKVModulLCFkt->Haupttab());
    ASSERT_NE(f, nullptr);
    f->cSchnellsuche->SetChecked(false);
    f->eCall->SetFocus();
    kv::test::TippeText(f->eCall, u"DL");
    kv::test::DrueckeTaste(f->eCall, VK_F10);
    pumpe(300);
    ASSERT_TRUE(f->isVisibleP(f->panelZuvuzev_));
    EXPECT_EQ(StringToUtf8(f->lLogcheckEintraege_Wert->Caption()), " 3");
    ASSERT_TRUE(f->btnaktionalleKv4->Showing());

    bool dialog = false;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        auto* d = dynamic_cast<TLCalleAendernForm*>(r.Form);
        if (!d) return a;
        dialog = true;
        kv::test::MausKlick(d->btnfelder, mbLeft, 5, 5);
        // The entry is found by its translated caption, so its place in the menu does not matter.
        // Picking it has to bring up the value field before text can be typed there.
        for (Integer i = 0; i < d->popupfelder->Items().Count(); ++i)
            if (d->popupfelder->Items()[i]->Caption() == Uebersetze(u"Name")) d->popupfelder->Items()[i]->Click();
        EXPECT_TRUE(d->eWert->Visible());
        d->eWert->SetFocus();
        kv::test::TippeText(d->eWert, u"Hans");
        Bild(d, u"weg_lc_klassisch_alle_aendern");
        kv::test::MausKlick(d->ZelkBtn2, mbLeft, 5, 5);
        a.Result = d->ModalResult();
        return a;
    };
    kv::test::MausKlick(f->btnaktionalleKv4, mbLeft, 5, 5);
    pumpe(200);
    EXPECT_TRUE(dialog);
    EXPECT_EQ(fragen, (std::vector<std::string>{StringToUtf8(
                          Uebersetze(u"Soll vor diesem Vorgang die Backupfunktion zum Sichern der Zuvuzevdatei gestartet werden?"))}));
    TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const std::string tabelle = StringToUtf8(log.getDB()->SqLiteTreiber->TabelleName);
    EXPECT_EQ(Abfrage("SELECT WKD || '=' || NAME FROM " + tabelle + " ORDER BY WKD"),
              (std::vector<std::string>{"DL1AA=Hans", "DL2BB=Hans", "DL3CC=Hans", "F5XY=Otto", "OE1XY=Otto"}));
    // The comparison does not depend on the order of sending. Plus sorts before minus in ASCII, so
    // the adds lead the expected list.
    std::sort(web.begin(), web.end());
    EXPECT_EQ(web, (std::vector<std::string>{"+DL1AA:Hans", "+DL2BB:Hans", "+DL3CC:Hans", "-DL1AA:Otto", "-DL2BB:Otto",
                                             "-DL3CC:Otto"}));
    // The list shows the changed rows, and the count follows.
    EXPECT_EQ(StringToUtf8(f->lLogcheckEintraege_Wert->Caption()), " 3");
    TdbQSO kopie(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
    Integer hans = 0;
    // Reads the hit table, which holds its own copies of the rows: the change has to reach them as
    // well as the logbook.
    for (bool ok = kopie.Erste(eKAll, eDBLimitAll, String()); ok; ok = kopie.Naechste(false, true))
        hans += Trim(kopie.LbGet(19)) == u"Hans";
    EXPECT_EQ(hans, 3);
    Bild(haupt, u"weg_lc_klassisch_nach_aendern");
}

}  // namespace
