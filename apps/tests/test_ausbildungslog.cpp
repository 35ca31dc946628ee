// The training-call log through the program's real start: the entry's log pane with marked QSOs
// opens the window over them, which prints them with the call and the trainee to the PDF printer;
// without a mark the pane explains how to use it.
#include "apps/start/korvane_start.h"

#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "exchange/export/dnlog.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/druck_dialog.h"
#include "ui/widgets/qk_buttons.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Returns what the shell command writes to standard output. The exit status is not looked at: a
// command that fails or is not installed gives an empty string, which then shows up in the
// searches of the result.
std::string Befehl(const std::string& cmd) {
    std::string r;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.append(buf, n);
        pclose(f);
    }
    return r;
}

class Ausbildungslog : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // The country file is set by the callback handed to Starte; the active logbook can only be
        // fetched once the program is running.
        Starte("kv_dnlog_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String&, const String& text, bool, bool check) {
            hinweise.push_back(U8(text));
            return check;
        };
        SetMessageDialogHooks(h);
    }
    // The responder refers to locals of the test body, so it is removed before the program shuts
    // down.
    void TearDown() override {
        SetDialogResponder(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // Writes n QSOs that differ in call and day: i = 0 gives DL200B on 2024-05-10, i = 3 gives
    // DL203B on 2024-05-13. n may be at most 10, because the day is built from one appended digit.
    void Schreibe(Integer n) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (Integer i = 0; i < n; ++i) {
            q.Clear();
            q.LbSet(2, u"DL" + IntToStr(200 + i) + u"B");
            q.LbSet(1, u"2024-05-1" + IntToStr(i));
            q.LbSet(28, u"09:30");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7.025");
            // A failed assertion leaves only this helper; the test body goes on with fewer QSOs.
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // Gives nullptr when the entry's log control is of another type. The form stays owned by the
    // control.
    TLogeingam_LogForm* Pane(TLogEingabeAM& le) {
        auto* c = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
        return c ? c->LogForm.get() : nullptr;
    }

    TdbProject* logbuch = nullptr;
    std::vector<std::string> hinweise;
};

TEST_F(Ausbildungslog, MarkedQSOsOfTheLogPanePrintAsTheTrainingLog) {
    Schreibe(4);
    TLogEingabeAM& le = OeffneEingabe();
    TLogeingam_LogForm* pane = Pane(le);
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->btnDNLog, nullptr);
    TqkBrow& b = *pane->BrowZuvuzev;
    EXPECT_EQ(pane->btnDNLog->Caption(), u"VU-Zed");

    // Without a mark the pane says what to do.
    ASSERT_EQ(b.internselect_anzmarkiert(), 0);
    pane->btnDNLog->Click();
    Pumpe();
    ASSERT_EQ(hinweise.size(), 1u);
    // Only the first 20 bytes of both texts are compared, in whatever language the program runs.
    EXPECT_EQ(hinweise[0].substr(0, 20), U8(Uebersetze(u"Markieren Sie die QSOs, die als Ausbildungslog ausgedruckt werden "
                                                        u"sollen und rufen Sie dann diese Funktion erneut auf."))
                                             .substr(0, 20));

    // Three QSOs marked with Shift and the arrow key.
    b.SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    // Presses until three rows are marked instead of assuming how many presses that takes; the
    // limit of 8 keeps a selection that doesn't grow from looping forever. One of the four QSOs
    // stays unmarked, so printing the whole log would be noticed.
    for (int i = 0; i < 8 && b.internselect_anzmarkiert() < 3; ++i) b.iProcessPostCommand(ssShift, VK_DOWN, false);
    ASSERT_EQ(b.internselect_anzmarkiert(), 3);

    const std::string pdf = (wurzel / "ausbildung.pdf").string();
    // Starts from no chosen printer, so the index is set only if the PDF printer is found in the
    // list.
    Printer().SetPrinterIndex(-1);
    const auto drucker = Printer().Printers();
    for (size_t i = 0; i < drucker.size(); ++i)
        if (drucker[i] == TPrinter::PdfPrinterName()) Printer().SetPrinterIndex(Integer(i));
    Printer().ResetDevMode();
    Printer().SetPdfFileName(Utf8ToString(pdf));

    // -1 tells a window that never opened from one with no rows.
    Integer zeilen = -1;
    int druckDialoge = 0;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind != dkForm) return a;
        // This branch is reached from inside the one below: the print button there opens the print
        // dialog, which calls the same responder again.
        if (auto* d = dynamic_cast<TToolsDruckDialogForm*>(q.Form)) {
            ++druckDialoge;
            d->btnEndekv4->Click();
            a.Answered = false;
        } else if (auto* f = dynamic_cast<TDNLogForm*>(q.Form)) {
            // The header row is not counted, so three marked QSOs give 3.
            zeilen = f->grid->RowCount() - 1;
            f->Show();
            // Typed in lower case on purpose; the PDF is searched for DN1ABC further down.
            kv::test::TippeText(f->eRufzeichen, u"dn1abc");
            // The trainee box is ticked before the name is typed into its field.
            f->checkazubi->SetChecked(true);
            kv::test::TippeText(f->eAzubi, u"Erika Muster");
            Pumpe();
            SaveFormScreenshot(f, u"ausbildungslog_fenster");
            f->btnDruckkv4->Click();
            Pumpe();
            f->btnabbruchkv4->Click();
            a.Answered = false;
        } else {
            a.Result = mrCancel;
        }
        return a;
    });
    pane->btnDNLog->Click();
    Pumpe();
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(druckDialoge, 1);
    EXPECT_EQ(b.internselect_anzmarkiert(), 0);  // the window took the marks
    // Still the one notice from the click without a mark; the second click added none.
    EXPECT_EQ(hinweise.size(), 1u);

    const std::string info = Befehl("pdfinfo '" + pdf + "' 2>/dev/null");
    int seiten = 0;
    const size_t s = info.find("Pages:");
    ASSERT_NE(s, std::string::npos) << info;
    // The space in the format skips any run of blanks, so the padded column of pdfinfo is read
    // too. If nothing matches, seiten stays 0 and the check fails.
    std::sscanf(info.c_str() + s, "Pages: %d", &seiten);
    EXPECT_EQ(seiten, 1) << info;
    double w = 0, h = 0;
    const size_t p = info.find("Page size:");
    ASSERT_NE(p, std::string::npos) << info;
    std::sscanf(info.c_str() + p, "Page size: %lf x %lf", &w, &h);
    // Wider than high means landscape, for example 842 x 595 points for A4.
    EXPECT_GT(w, h);
    const std::string text = Befehl("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("DN1ABC"), std::string::npos) << text;
    size_t azubi = 0;
    for (size_t k = text.find("Erika Muster"); k != std::string::npos; k = text.find("Erika Muster", k + 1)) ++azubi;
    // The trainee's name must appear once for each of the three printed QSOs.
    EXPECT_EQ(azubi, 3u) << text;
}

}  // namespace
