// The log export through the program's real start: the main menu's "Export" opens the export
// window, where the user picks the kind, drags fields into the field choice, types the dates,
// chooses the file and starts; the main window shows the progress while the file fills. The log
// pane's "Export ADIF" reaches the same writer.
#include "apps/start/korvane_start.h"

#include "core/facade/program_facade.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "exchange/export/feldauswahl.h"
#include "exchange/export/log_export_form.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives the log export from the main menu and from the log pane and reads back the file it
// writes. Each test fills the active logbook with numbered QSOs and installs a dialog responder
// before it triggers the export, since the windows are answered while the trigger runs. The
// responder recognises a window by its type, works its controls and leaves the result in the form.
// Questions, and in one test message texts, gather in `boxen`; the files go below `wurzel`, both
// taken from the base class.
std::string U8(const String& s) { return StringToUtf8(s); }

// Opened in binary so that line ends arrive unchanged; one trailing carriage return is then cut.
// Blank lines stay. A missing file gives an empty list, which the size and count checks turn into
// a failure.
std::vector<std::string> Zeilen(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::vector<std::string> r;
    for (std::string z; std::getline(f, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        r.push_back(z);
    }
    return r;
}

class LogExportWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_export_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // `logbuch` without a check of their own.
        ASSERT_NE(logbuch, nullptr);
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back(U8(frage));
            return Integer(mrYes);
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The tests' responders hold references to locals of the finished test body, so they are
        // removed before the base class ends the program.
        SetDialogResponder(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // Writes n QSOs whose fields follow from i: 12 gives 2024-04-12, 12:22, DL12X and Name12.
    // Months stay within 01 to 09 and days within 10 to 19, so all dates fall into 2024. It
    // returns void because the ASSERT macros need that.
    void Schreibe(Integer n) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // Declared after `q` and so destroyed before it, also when an ASSERT leaves the method
        // early.
        TCacheKlammer k(q, false, true);
        for (Integer i = 0; i < n; ++i) {
            q.Clear();
            q.LbSet(1, u"2024-0" + IntToStr(1 + i % 9) + u"-1" + IntToStr(i % 10));
            q.LbSet(28, u"12:" + IntToStr(10 + i % 50));
            q.LbSet(2, u"DL" + IntToStr(i) + u"X");
            q.LbSet(16, u"CW");
            q.LbSet(19, u"Name" + IntToStr(i));
            ASSERT_TRUE(q.Add(eDBChangeStd, false));
        }
        ASSERT_TRUE(k.Ende(true));
    }
    TAction* Menuepunkt(const char16_t* caption) {
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        const String gesucht = Uebersetze(caption);
        // Skips the first and the last entry of the bar: with six entries, 1 to 4 are searched.
        // Entries without an action are passed over, the first matching caption wins, and null is
        // returned if there is none.
        for (Integer i = 1; i + 1 < bar.Count(); ++i)
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == gesucht) return a;
        return nullptr;
    }

    TdbProject* logbuch = nullptr;
};

TEST_F(LogExportWeg, TheMainMenuExportWritesTheChosenFieldsOfEveryQSOWhileTheMainWindowShowsTheProgress) {
    Schreibe(10000);
    const std::filesystem::path datei = wurzel / "ausgabe" / "qsos.csv";
    std::filesystem::create_directories(datei.parent_path());
    bool fensterDa = false, feldwahl = false;
    std::vector<std::string> rechts;
    // Clicks in the export window's branch raise further dialogs, so this lambda is entered again
    // while it is still running; what it sees goes into variables of the test.
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkSaveFile) {
            a.Value = Utf8ToString(datei.string());
            a.Result = mrOk;
            return a;
        }
        if (q.Kind != dkForm) return a;
        if (auto* f = dynamic_cast<TLogExportEingForm*>(q.Form)) {
            fensterDa = U8(f->Caption()) == U8(Uebersetze(u"Datenexport"));
            f->Show();
            // The kind as the user picks it from the list.
            const Integer csv = f->eArt->Items().IndexOf(Uebersetze(u"Datensätze durch Semikolon getrennt"));
            EXPECT_EQ(csv, 1);
            f->eArt->SetItemIndex(csv);
            // Setting the index from code does not raise OnSelect in the VCL, so the handler a
            // user's choice would run is called by hand.
            if (f->eArt->OnSelect) f->eArt->OnSelect(f->eArt);
            kv::test::KlickeMaus(f->btnauswahlkv4, 5, 5);
            Pumpe();
            // Typing adds to what the field holds, so it is emptied first. The range covers the
            // whole year and with it each date Schreibe makes.
            f->dvon->SetText(String());
            kv::test::TippeText(f->dvon, u"2024-01-01");
            f->dbis->SetText(String());
            kv::test::TippeText(f->dbis, u"2024-12-31");
            kv::test::KlickeMaus(f->btnaendernkv4, 5, 5);
            Pumpe();
            SaveFormScreenshot(f, u"export_weg_fenster");
            kv::test::KlickeMaus(f->btnStartkv4, 5, 5);
            Pumpe();
            // A window still without a result is cancelled so that it cannot stay open. The result
            // stands in the form, and the answer is marked as not given.
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
            a.Answered = false;
            return a;
        }
        if (auto* f = dynamic_cast<TLogExportFeldauswahlForm*>(q.Form)) {
            feldwahl = true;
            f->Show();
            // Comes before the dragging: two entries on the right at the end are possible only if
            // no preset field is left there.
            f->BitBtn2->Click();
            // Two fields dragged from the left list onto the right one.
            for (const char16_t* nr : {u"(02)", u"(19)"}) {
                // Looks for the entry by its number prefix on each round, as the positions may
                // shift once a field has been dragged over.
                for (Integer i = 0; i < f->ListeLinks->Count(); ++i)
                    if (f->ListeLinks->Items().Get(i).rfind(nr, 0) == 0) f->ListeLinks->SetItemIndex(i);
                bool nimmt = false;
                f->ListeRechtsLB->OnDragOver(f->ListeRechtsLB, f->ListeLinks, 10, 10, dsDragMove, nimmt);
                EXPECT_TRUE(nimmt);
                f->ListeRechtsLB->OnDragDrop(f->ListeRechtsLB, f->ListeLinks, 10, 10);
            }
            for (Integer i = 0; i < f->ListeRechtsLB->Count(); ++i) rechts.push_back(U8(f->ListeRechtsLB->Items().Get(i)));
            f->btnendekv4->Click();
            a.Answered = false;
            return a;
        }
        if (auto* m = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
            boxen.push_back(U8(m->Label2->Caption()));
            a.Result = mrOk;
            return a;
        }
        a.Result = mrCancel;
        return a;
    });
    // The main window's progress, as seen while the export runs.
    Integer groesste = 0;
    bool sichtbar = false;
    TTimer t(nullptr);
    t.SetInterval(5);
    // The position is sampled during the export and its highest value kept, because the bar is
    // hidden again when the export is over.
    t.OnTimer = [&](TObject*) {
        if (haupt->eFortschritt()->Visible()) {
            sichtbar = true;
            groesste = std::max(groesste, haupt->eFortschritt()->Position());
        }
    };
    t.SetEnabled(true);
    TAction* export_ = Menuepunkt(u"Export");
    ASSERT_NE(export_, nullptr);
    export_->Execute();
    t.SetEnabled(false);
    EXPECT_TRUE(fensterDa);
    EXPECT_TRUE(feldwahl);
    ASSERT_EQ(rechts.size(), 2u);
    EXPECT_EQ(rechts[0].substr(0, 4), "(02)");
    EXPECT_EQ(rechts[1].substr(0, 4), "(19)");
    EXPECT_TRUE(sichtbar);
    EXPECT_GT(groesste, 0);
    EXPECT_FALSE(haupt->eFortschritt()->Visible());
    const auto z = Zeilen(datei);
    // One heading and 10,000 rows. The call stands first in a row because field 02 was dragged
    // first.
    ASSERT_EQ(z.size(), 10001u);
    EXPECT_EQ(z[1].find("DL"), 0u) << z[1];
    EXPECT_NE(z[1].find(";Name"), std::string::npos) << z[1];
    EXPECT_EQ(z[0].find("DL"), std::string::npos) << "the heading: " << z[0];
    EXPECT_EQ(std::count(boxen.begin(), boxen.end(),
                         U8(Uebersetze(u"Export beendet.") + u" 10000 " + Uebersetze(u"QSOs wurden exportiert."))),
              1);
}

TEST_F(LogExportWeg, TheLogPanesADIFExportReachesTheSameWriter) {
    Schreibe(3);
    const std::filesystem::path datei = wurzel / "pane.adi";
    int fenster = 0;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind != dkForm) return a;
        if (auto* f = dynamic_cast<TLogExportEingForm*>(q.Form)) {
            ++fenster;
            f->eArt->SetItemIndex(0);
            f->eExportdatei->SetText(Utf8ToString(datei.string()));
            // Empty limits leave the range open, so all three QSOs are expected. The path was set
            // in the field directly, without a save dialog.
            f->dvon->SetText(String());
            f->dbis->SetText(String());
            f->btnStartkv4->Click();
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
            a.Answered = false;
            return a;
        }
        a.Result = mrOk;
        return a;
    });
    TLogEingabeAM& le = OeffneEingabe();
    auto* c = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->LogForm, nullptr);
    c->LogForm->menZuvuzevExportADIFClick();
    Pumpe();
    EXPECT_EQ(fenster, 1);
    const auto z = Zeilen(datei);
    // ADIF ends each record with an EOR tag, so the lines holding one give the number of QSOs.
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.find("<EOR>") != std::string::npos; }), 3);
}

TEST_F(LogExportWeg, MarkedRowsOfTheLogPaneExportEachMarkedQSOInTheRangeAndNoOther) {
    Schreibe(4);
    const std::filesystem::path datei = wurzel / "markiert.adi";
    TLogEingabeAM& le = OeffneEingabe();
    auto* c = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->LogForm, nullptr);
    TqkBrow& b = *c->LogForm->BrowZuvuzev;
    b.SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    // Shift and the down arrow extend the marking; the limit of eight steps ends the loop if it
    // does not grow. Three of four rows leave one that must not be exported.
    for (int i = 0; i < 8 && b.internselect_anzmarkiert() < 3; ++i) b.iProcessPostCommand(ssShift, VK_DOWN, false);
    ASSERT_EQ(b.internselect_anzmarkiert(), 3);
    std::vector<std::string> markiert;
    for (bool m = b.internselect_erste(); m; m = b.internselect_naechste())
        if (b.internselect_getDBFeld()) markiert.push_back(U8(Trim(dynamic_cast<TdbQSO*>(b.dbFeld)->LbGet(2))) + " " +
                                                           U8(Trim(dynamic_cast<TdbQSO*>(b.dbFeld)->LbGet(1))));
    ASSERT_EQ(markiert.size(), 3u);
    std::string ausgabeVon;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind != dkForm) return a;
        if (auto* f = dynamic_cast<TLogExportEingForm*>(q.Form)) {
            EXPECT_FALSE(f->dvon->Visible()) << "the marked rows go out without a date range";
            ausgabeVon = U8(f->ldatum->Caption());
            f->eArt->SetItemIndex(0);
            f->eExportdatei->SetText(Utf8ToString(datei.string()));
            f->btnStartkv4->Click();
            if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
            a.Answered = false;
            return a;
        }
        a.Result = mrOk;
        return a;
    });
    c->LogForm->menZuvuzevExportADIFClick();
    Pumpe();
    EXPECT_EQ(ausgabeVon, U8(Uebersetze(u"alle markierten Einträge")));
    const auto z = Zeilen(datei);
    std::vector<std::string> calls;
    for (const auto& zeile : z)
        for (Integer i = 0; i < 4; ++i) {
            const std::string call = "DL" + std::to_string(i) + "X";
            // An ADIF field carries its length, so DL1X is looked for together with the length 4.
            // A QSO written twice would enter the list twice and break the comparison.
            if (zeile.find("<CALL:" + std::to_string(call.size()) + ">" + call) != std::string::npos) calls.push_back(call);
        }
    std::vector<std::string> erwartet;
    for (const auto& m : markiert) erwartet.push_back(m.substr(0, m.find(' ')));
    std::sort(calls.begin(), calls.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(calls, erwartet) << "each marked QSO once, no unmarked one";
}

}  // namespace
