// The log import through the program's real start: the main menu's "Import" opens the wizard,
// the user walks its pages to an ADIF file of 500 QSOs, answers the questions, watches the
// progress, reads the records not taken and saves the setting for the hot import; a file dropped
// into the hot-import folder then opens the wizard on its summary from the main window's timer.
#include "apps/start/korvane_start.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "exchange/import/app_aenderungen.h"
#include "exchange/import/feldzuordnung_komplett.h"
#include "exchange/import/log_import.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "log/list/logbuch_fkt.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/listview.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/frage_einfuegen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_edit.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }

// Builds one ADIF record. Each field is written as <name:length>value with the length taken from
// the value itself, so a changed value needs no other edit. The minute argument counts from 10:00:
// 125 gives hour 10 + 2 and minute 5, so TIME_ON is "1205". The hour stays between 10 and 19,
// which keeps the time at four digits and inside the buffer.
std::string Adif(const std::string& call, int tag, int minute) {
    auto f = [](const char* n, const std::string& v) { return "<" + std::string(n) + ":" + std::to_string(v.size()) + ">" + v; };
    char zeit[8];
    std::snprintf(zeit, sizeof zeit, "%02d%02d", 10 + minute / 60 % 10, minute % 60);
    return f("CALL", call) + f("QSO_DATE", "202405" + std::string(tag < 10 ? "0" : "") + std::to_string(tag)) +
           f("TIME_ON", zeit) + f("BAND", "20m") + f("MODE", "CW") + "<EOR>\n";
}

// Starts the program with a country file and answers its yes/no boxes without a user. The tests
// set nr first, because Calls finds the logbook by that number.
class ImportWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_import_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        // The hooks are copied, one entry is replaced and the whole set is put back, so the other
        // hooks stay as the program's start filled them.
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String& kopf, const String& frage, bool, bool) {
            boxen.push_back(U8(kopf) + "|" + U8(frage));
            // Only the question about testing for existing QSOs is answered yes; every other
            // yes/no box gets no. The heading is compared in its translated form, so it has to
            // match the dictionary entry exactly.
            return Integer(kopf == Uebersetze(u"Test auf bereits vorhandene QSO") ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The responders capture local variables of the test body by reference. These are gone
        // once the body has returned, so the responder must be dropped before the base class shuts
        // the program down.
        SetDialogResponder(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
    static void Bild(TCustomForm* f, const std::string& name) {
        // Pictures are written only when the environment variable is set; otherwise the call does
        // nothing.
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, Utf8ToString("import_" + name));
    }
    // Selects the row with this caption. Without a match the selection stays as it was, and the
    // failure then shows up later in the walk.
    static void Waehle(TListView* l, const String& text) {
        for (Integer i = 0; i < l->Items().Count(); ++i)
            if (l->Items()[i]->Caption() == text) l->SetItemIndex(i);
    }
    // Reads the call of each QSO in the logbook from table objects of its own, not from what a
    // window shows. It looks the project up by nr instead of using the logbuch pointer, so it can
    // also be called after Neustart. An unknown number gives an empty list; duplicates are kept,
    // which the counts below rely on.
    std::vector<std::string> Calls() const {
        std::vector<std::string> r;
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!p.FindeNr(nr)) return r;
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok; ok = q.Naechste(true, true)) r.push_back(U8(q.LbGet(2)));
        return r;
    }
    // Counts the rows shown in the entry window's log pane. -1 means there is no pane or no open
    // data set, which keeps that case apart from an empty logbook with 0 rows. The data set is
    // left at its end.
    Integer PaneZeilen() {
        TLogEingabeAM& le = OeffneEingabe();
        auto* c = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
        TLogeingam_LogForm* pane = c ? c->LogForm.get() : nullptr;
        if (!pane) return -1;
        TDataSet* ds = pane->BrowZuvuzev->GetDataSet();
        if (!ds || !ds->Active()) return -1;
        Integer n = 0;
        for (ds->First(); !ds->Eof(); ds->Next()) ++n;
        return n;
    }

    TdbProject* logbuch = nullptr;
    Integer nr = 0;
};

TEST_F(ImportWeg, TheMenuWizardImportsAnAdifFileListsWhatItLeftAndItsSettingServesTheHotImport) {
    nr = logbuch->autore();
    {
        // The QSO the file holds again.
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        // Field 2 is the call, 1 the date, 44 the time, 16 the mode and 17 the band. The values
        // must agree with Adif("DL0DUP", 1, 0) below, which yields 1 May 2024, 10:00, CW and 20m;
        // otherwise the import would have no duplicate to ask about.
        q.LbSet(2, u"DL0DUP");
        q.LbSet(1, u"2024-05-01");
        q.LbSet(44, u"10:00:00");
        q.LbSet(16, u"CW");
        q.LbSet(17, u"20M");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    std::string text = "<ADIF_VER:5>3.1.4\n<EOH>\n";
    // Of the 500 records one has the call ERROR1 and one repeats the stored QSO, which leaves 498
    // to import. The others differ in call and time: record 299 falls on 2 May at 14:59, record
    // 300 on 3 May at 10:00. None of them lands on 1 May, the duplicate's day.
    for (int i = 0; i < 500; ++i) {
        if (i == 7) text += Adif("ERROR1", 2, i);
        else if (i == 250) text += Adif("DL0DUP", 1, 0);
        else text += Adif("DL" + std::to_string(i) + "ABC", 2 + i / 300, i % 300);
    }
    const fs::path datei = wurzel / "daten" / "log.adi";
    fs::create_directories(datei.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the wizard opens it.
    std::ofstream(datei, std::ios::binary) << text;

    std::vector<std::string> seiten, fortschritt, vermerke;
    std::string ergebnis, filter, fragenSeite;
    int fragen = 0;
    // Answers each dialog by the type of its form. The wizard's branch walks all its pages in a
    // single call, and its button clicks open further dialogs, so this function is entered again
    // while that call is still running.
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<TToolsFrageEinfuegenForm*>(q.Form)) {
            // The existing-QSO question comes while the progress page runs, with the background
            // paused: "überspringen".
            ++fragen;
            EXPECT_TRUE(ProgrammFkt().hintergrundstop);
            // The request carries the question's form, so the wizard behind it is looked up among
            // the open forms to read its progress labels.
            for (Integer i = 0; i < Screen->FormCount(); ++i)
                if (auto* imp = dynamic_cast<TLogImportForm*>(Screen->Forms(i))) {
                    fortschritt.push_back(U8(imp->lindexaufbau->Caption()) + "|" + U8(imp->lanzimportiert->Caption()));
                    Bild(imp, "laeuft");
                }
            a.Result = mrNone;
            f->BitBtn[2]->Click();
            return a;
        }
        auto* f = dynamic_cast<TLogImportForm*>(q.Form);
        if (!f) {
            // The field assignment of the ADIF columns, confirmed; nothing else is expected.
            EXPECT_NE(dynamic_cast<TLogImportFeldzuordnungKomplettForm*>(q.Form), nullptr) << U8(q.Caption);
            a.Result = q.Kind == dkForm ? mrOk : mrCancel;
            return a;
        }
        // Notes the active page for the comparison after the run. The argument only names the
        // picture, and a page visited twice is noted twice.
        auto seite = [&](const char* name) {
            seiten.push_back(U8(f->pages->ActivePage()->Name()));
            Bild(f, name);
        };
        seite("anfang");
        f->btnweiter->Click();
        seite("auswahl");
        EXPECT_EQ(U8(f->ListViewAuswahl->Items()[0]->Caption()), U8(Uebersetze(u"neue Einstellung")));
        f->ListViewAuswahl->SetItemIndex(0);
        f->btnweiter->Click();
        seite("dateityp");
        Waehle(f->ListViewauswahllog, Uebersetze(u"ADIF-Datei"));
        f->btnweiter->Click();
        seite("verzeichnis_leer");
        f->everzeichnis->SetText(Utf8ToString(datei.string()));
        seite("verzeichnis");
        EXPECT_TRUE(f->btnweiter->Enabled());
        f->btnweiter->Click();
        seite("einstellung");
        f->rImportaktlog->SetChecked(true);
        f->btnweiter->Click();
        seite("zusammenfassung");
        EXPECT_EQ(U8(f->btnweiter->Caption()), U8(Uebersetze(u"Fertigstellen")));
        // This click runs the whole import, including the question about the duplicate. When it
        // returns, the page already shows the finished state.
        f->btnweiter->Click();
        seite("import");
        EXPECT_EQ(U8(f->lbeendet->Caption()), U8(Uebersetze(u"beendet")));
        // The label texts are copied now because they are checked only after the wizard has
        // closed.
        ergebnis = U8(f->lergebnis->Caption());
        vermerke.push_back(U8(f->lnichtuebernommen->Caption()));
        EXPECT_TRUE(f->btnweiter->Enabled());
        f->btnweiter->Click();
        seite("speichern_leer");
        EXPECT_FALSE(f->btnBeenden->Enabled());
        // The name and the hot import mark are what the second half of the test depends on: the
        // hot import's summary has to show this name.
        f->espeichernname->SetText(u"Täglich");
        f->cHotimport->SetChecked(true);
        seite("speichern");
        f->btnBeenden->Click();
        // Finishing should have set the form's ModalResult. If it did not, mrCancel is returned
        // instead of mrNone.
        a.Result = f->ModalResult() == mrNone ? mrCancel : mrNone;
        return a;
    });
    TAction* import = Menuepunkt(u"Import");
    ASSERT_NE(import, nullptr);
    // The background runs before and after the import, and the responder sees it stopped in
    // between, so the pause has to end with the wizard.
    ASSERT_FALSE(ProgrammFkt().hintergrundstop);
    import->Execute();
    Pumpe();
    EXPECT_FALSE(ProgrammFkt().hintergrundstop);

    EXPECT_EQ(seiten, (std::vector<std::string>{"tabanfang", "tabauswahl", "tabauswahllog", "tabverzeichnis",
                                                "tabverzeichnis", "tabbearbeitenallg", "tabzf", "tabbrausgabe",
                                                "tabspeichern", "tabspeichern"}));
    // The duplicate test was asked for and switched on.
    bool gefragt = false;
    // rfind with position 0 tests whether the entry begins with the heading, which stands before
    // the "|" in each entry.
    for (const std::string& b : boxen) gefragt = gefragt || b.rfind(U8(Uebersetze(u"Test auf bereits vorhandene QSO")), 0) == 0;
    EXPECT_TRUE(gefragt);
    // Nothing matched and nothing left unmatched: no question about confirmations.
    for (const std::string& b : boxen) EXPECT_EQ(b.find(U8(Uebersetze(u"QSO-Vergleich"))), std::string::npos) << b;
    // The duplicate at row 251 was asked about while the conversion ran, after 200 rows shown.
    EXPECT_EQ(fragen, 1);
    ASSERT_EQ(fortschritt.size(), 1u);
    // The label lags behind the work: 250 records precede the duplicate, yet it still shows 200.
    EXPECT_EQ(fortschritt[0], U8(Uebersetze(u"läuft...")) + "|" + U8(Uebersetze(u"QSO importiert:")) + " 200");
    // The counts and the two records not taken with their reasons.
    EXPECT_NE(ergebnis.find("500"), std::string::npos) << ergebnis;
    EXPECT_NE(ergebnis.find("498"), std::string::npos) << ergebnis;
    ASSERT_EQ(vermerke.size(), 1u);
    EXPECT_NE(vermerke[0].find("ERROR1"), std::string::npos) << vermerke[0];
    EXPECT_NE(vermerke[0].find("DL0DUP"), std::string::npos) << vermerke[0];
    EXPECT_NE(vermerke[0].find(U8(Uebersetze(u"QSO existiert bereits, übersprungen"))), std::string::npos);

    const std::vector<std::string> calls = Calls();
    // 498 imported QSOs plus the one stored beforehand. A single DL0DUP shows that the skipped
    // record was not added a second time.
    EXPECT_EQ(calls.size(), 499u);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DL0DUP"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ERROR1"), 0);
    EXPECT_EQ(PaneZeilen(), 499);

    // The reopened logbook holds them.
    Neustart();
    EXPECT_EQ(Calls().size(), 499u);

    // The saved setting serves the hot import: the main window's timer opens the wizard on its summary.
    const fs::path hot = fs::path(StringToUtf8(Setups().getDirs()->DirHotImport));
    fs::create_directories(hot);
    std::ofstream(hot / "heiss.adi", std::ios::binary)
        << "<ADIF_VER:5>3.1.4\n<EOH>\n" + Adif("OK1HOT", 3, 1) + Adif("OK2HOT", 3, 2);
    // The page list is used again, and a new responder replaces the first one, because the hot
    // import starts on the summary and never passes the selection pages.
    seiten.clear();
    std::string zusammenfassung;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TLogImportForm*>(q.Form);
        if (!f) {
            a.Result = q.Kind == dkForm ? mrOk : mrCancel;
            return a;
        }
        seiten.push_back(U8(f->pages->ActivePage()->Name()));
        Bild(f, "hot_zusammenfassung");
        zusammenfassung = U8(f->memozf->Lines().Text());
        f->btnweiter->Click();
        seiten.push_back(U8(f->pages->ActivePage()->Name()));
        Bild(f, "hot_import");
        EXPECT_TRUE(f->btnBeenden2->Visible());
        EXPECT_FALSE(f->btnweiter->Visible());
        f->btnBeenden2->Click();
        a.Result = f->ModalResult() == mrNone ? mrCancel : mrNone;
        return a;
    });
    // The timer's handler is called directly, so the test does not have to wait for the timer to
    // elapse.
    haupt->StarteHotImport();
    haupt->TimerHotimportTimer(nullptr);
    Pumpe();
    EXPECT_EQ(seiten, (std::vector<std::string>{"tabzf", "tabbrausgabe"}));
    EXPECT_NE(zusammenfassung.find("Täglich"), std::string::npos) << zusammenfassung;
    EXPECT_NE(zusammenfassung.find("heiss.adi"), std::string::npos) << zusammenfassung;
    const std::vector<std::string> danach = Calls();
    // The 499 QSOs from before plus the two in the dropped file.
    EXPECT_EQ(danach.size(), 501u);
    EXPECT_EQ(std::count(danach.begin(), danach.end(), "OK2HOT"), 1);
    // After a successful hot import neither the file itself nor one with the added ending
    // ".fehler" may remain in the folder.
    EXPECT_FALSE(fs::exists(hot / "heiss.adi"));
    EXPECT_FALSE(fs::exists(hot / "heiss.adi.fehler"));
}

TEST_F(ImportWeg, TheLogbookTabsAppImportAppliesTheAppsChangesToTheLogbook) {
    nr = logbuch->autore();
    // One change line: logbook number, "+", an empty field, then 100 QSO fields. Only field 1, the
    // date, and field 2, the call, are filled, so it begins like "5;+;;2024-06-01;DL7APP;" for
    // logbook 5. The "+" record has to be counted as newly added.
    std::string zeile = std::to_string(nr) + ";+;";
    for (Integer n = 1; n <= 100; ++n) zeile += ";" + std::string(n == 1 ? "2024-06-01" : n == 2 ? "DL7APP" : "");
    const fs::path datei = fs::path(StringToUtf8(Setups().getDirs()->DirImport)) / "userlogbuchaenderungen.csv";
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << zeile << "\r\n";
    std::vector<std::string> hinweise, liste;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String& kopf, const String& text, bool, bool c) {
        hinweise.push_back(U8(kopf) + "|" + U8(text));
        return c;
    };
    SetMessageDialogHooks(h);
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<TAppQSOAenderungenForm*>(q.Form)) {
            // The list is read before the button is clicked, while the form is still open.
            for (Integer i = 0; i < f->liste->Items().Count(); ++i) liste.push_back(U8(f->liste->Items()[i]));
            Bild(f, "app_aenderungen");
            f->btnEndeKv4->Click();
            a.Result = mrNone;
        }
        return a;
    });
    // The logbook tab's button reaches the import through the hook the real start filled.
    ASSERT_TRUE(LogbuchFktHooks().AppImportLogAenderungen);
    LogbuchFktHooks().AppImportLogAenderungen(false);
    Pumpe();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_NE(liste[0].find("DL7APP"), std::string::npos) << liste[0];
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], U8(Uebersetze(u"Log-Änderungen")) + "|0 " + U8(Uebersetze(u"QSOs wurden geändert")) + ", 1 " +
                               U8(Uebersetze(u"neu hinzugefügt")) + ", 0 " + U8(Uebersetze(u"gelöscht")));
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DL7APP"), 1);
    // Unlike the hot import's file, the change file is still there after it has been applied.
    EXPECT_TRUE(fs::exists(datei));
}

}  // namespace
