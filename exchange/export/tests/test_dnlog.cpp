// The training-call log over a real QSO list: the window lists the marked QSOs and clears the
// marks, refuses a print without call or rows, fills the trainee into every row and keeps its
// position; the print on the PDF printer gives 15 QSOs to a landscape page, cuts long cells and
// starts a second page with the 16th.
#include "common/export_umgebung.h"

#include "exchange/export/dnlog.h"
#include "foundation/dictionary.h"
#include "foundation/print_service.h"
#include "log/list/qso_liste.h"
#include "platform/gfx/printers.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// A PDF as pdftotext reads it, page by page.
std::vector<std::string> PdfSeiten(const std::string& pdf) {
    std::string text;
    // The path stands in single quotes for the shell, so it must not contain one itself. Error
    // output is dropped: if the tool yields nothing, text stays empty, the result has no pages,
    // and the page count check in the test fails.
    if (FILE* f = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        pclose(f);
    }
    // pdftotext ends each page with a form feed, so "A\fB\f" gives the two pages "A" and "B". What
    // follows the last form feed counts as a page only if it holds more than blanks and line ends.
    std::vector<std::string> seiten;
    size_t a = 0;
    for (size_t p = text.find('\f'); p != std::string::npos; p = text.find('\f', a)) {
        seiten.push_back(text.substr(a, p - a));
        a = p + 1;
    }
    if (a < text.size() && text.find_first_not_of(" \n", a) != std::string::npos) seiten.push_back(text.substr(a));
    return seiten;
}
// Width and height of the first page in points.
std::pair<double, double> PdfSeitengroesse(const std::string& pdf) {
    // Both stay 0 when no line matches, and the landscape check then fails. The blank in the
    // sscanf pattern matches the whole run of blanks pdfinfo puts after the colon.
    double w = 0, h = 0;
    if (FILE* f = popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
        char zeile[512];
        while (fgets(zeile, sizeof zeile, f))
            if (std::sscanf(zeile, "Page size: %lf x %lf", &w, &h) == 2) break;
        pclose(f);
    }
    return {w, h};
}

// Each test works on the one logbook of the running program, so it is emptied before and after.
// Dialogs are answered by the responder set here: a test hands its steps to Zeige, and the
// responder runs them on the window once Execute asks for an answer.
class DNLog : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::ExportLogbuch();
        ASSERT_NE(logbuch, nullptr);
        Leere();
        vorher = SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            if (q.Kind != dkForm) {
                a.Result = mrOk;
                return a;
            }
            // Messages are kept in the order they come, so a test can compare the whole sequence.
            if (auto* m = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
                meldungen.push_back(U8(m->Label2->Caption()));
                a.Result = mrOk;
                return a;
            }
            // The print dialog is ended through its own buttons, so their click handlers run as
            // for a user; Answered is false because no result is given here.
            if (auto* d = dynamic_cast<TToolsDruckDialogForm*>(q.Form)) {
                ++druckDialoge;
                if (druckAbbruch) d->btnabbruchkv4->Click();
                else d->btnEndekv4->Click();
                a.Answered = false;
                return a;
            }
            if (auto* f = dynamic_cast<TDNLogForm*>(q.Form)) {
                if (imFenster) imFenster(*f);
                // Steps that leave the window without a modal result would keep it open, so it is
                // cancelled and Execute can return.
                if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
                a.Answered = false;
                return a;
            }
            a.Result = mrCancel;
            return a;
        });
    }
    void TearDown() override {
        // The responder captures this fixture, so it is put back before anything is taken down.
        SetDialogResponder(vorher);
        // The controller was built on the browser, the table and the form, so it goes before them;
        // the browser goes with the form that owns it.
        ctrl.reset();
        form.reset();
        qso.reset();
        Leere();
    }
    // Looks up the first QSO by date again after each deletion until none is found. A failed
    // deletion leaves the helper through the assertion, which keeps the loop from running forever
    // on the same record.
    void Leere() {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimit1, String())) ASSERT_TRUE(q.Loesche());
    }
    // Writes n QSOs with calls from DL100A on and one day each from 2024-03-01, so the order by
    // date is the order of writing. The day is padded to two digits: i = 8 gives "09", i = 9 gives
    // "10". With more than 31 the dates would leave the month.
    void Schreibe(Integer n, const String& bemerkung = String()) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (Integer i = 0; i < n; ++i) {
            q.Clear();
            q.LbSet(2, u"DL" + IntToStr(100 + i) + u"A");
            q.LbSet(1, u"2024-03-" + String(i + 1 < 10 ? u"0" : u"") + IntToStr(i + 1));
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.2");
            q.LbSet(30, u"59");
            q.LbSet(31, u"57");
            q.LbSet(19, u"Hans");
            q.LbSet(20, u"Berlin");
            q.LbSet(29, bemerkung);
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // The logbook's QSO list on a shown form, with the first n rows marked.
    TqkBrow& Liste(Integer markiert) {
        // A test may call this more than once, so the previous list is taken down first, in the
        // same order as in TearDown.
        ctrl.reset();
        form.reset();
        qso.reset();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"DNLogListe");
        form->SetBounds(20, 20, 900, 600);
        // The form is the owner, so brow is a plain pointer that is valid only as long as form is.
        brow = new TqkBrow(form.get());
        brow->SetName(u"BrowDNLog");
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        brow->internselect = eInternSelectIntern;
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ctrl = std::make_unique<TDatenQSOBrowCtrl>(41, brow, false, logbuch, qso.get(), form.get(), eLbLog);
        TDatenQSOBrowCtrl* c = ctrl.get();
        // The browser gets its rows, headings, sort keys and column widths from the controller
        // through these callbacks, so they are in place before reinit and the first display.
        brow->OnBuildRow = [c](RowRec& rr) { c->DoBrowBuildRow(rr); };
        brow->OnSetHeaderFooter = [c] { c->DoBrowSetHeaderFooter(); };
        brow->OnInitSortList = [c] { c->DoBrowInitSortList(); };
        brow->OnSortList2Key = [c](Integer i, TKeyStr& l, TKeyStr& h) { return c->DoBrowSortList2Key(i, l, h); };
        brow->OnSuchFeld2KeyStr = [c] { return c->DoBrowSuchFeld2KeyStr(); };
        brow->OnBrowColWidths = [c](Integer i) { return c->DoBrowColWidths(i, false); };
        String caption, anzahl;
        ctrl->reinit(41, caption, anzahl, eLbLog, eShowZuvuzev, false, false, logbuch, qso.get(), true, 0, String(), String());
        if (brow->brLayout != ebrLayoutLang) brow->ChangebrLayout(ebrLayoutLang, 0, brow->BrowID, false);
        form->Show();
        kv::test::ExportWarte(50);
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        // Shift and the arrow key mark the rows from the first on.
        for (Integer i = 0; i < 2 * markiert && brow->internselect_anzmarkiert() < markiert; ++i)
            brow->iProcessPostCommand(ssShift, VK_DOWN, false);
        // The loop stops after twice as many key presses as marks wanted, 6 for 3, so a list that
        // does not take the marks fails here instead of hanging the test.
        EXPECT_EQ(brow->internselect_anzmarkiert(), markiert);
        return *brow;
    }
    // The window over the list's marks, run with `tun` while it shows.
    bool Zeige(TqkBrow& b, std::function<void(TDNLogForm&)> tun) {
        imFenster = std::move(tun);
        TDNLogCtrl c;
        return c.Init(form.get(), &b).Execute();
    }
    std::string Pdf(const char* name) {
        const std::string pdf = (kv::test::ExportOrdner() / name).string();
        // A file left from an earlier run would otherwise pass for the new print.
        std::filesystem::remove(pdf);
        // The index stays -1 if no printer bears the PDF printer's name. All this has to be set
        // before the window prints, so tests call Pdf before Zeige.
        Printer().SetPrinterIndex(-1);
        const auto drucker = Printer().Printers();
        for (size_t i = 0; i < drucker.size(); ++i)
            if (drucker[i] == TPrinter::PdfPrinterName()) Printer().SetPrinterIndex(Integer(i));
        Printer().ResetDevMode();
        Printer().SetPdfFileName(Utf8ToString(pdf));
        return pdf;
    }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbQSO> qso;
    std::unique_ptr<TDatenQSOBrowCtrl> ctrl;
    TDialogResponder vorher;
    std::function<void(TDNLogForm&)> imFenster;
    std::vector<std::string> meldungen;
    int druckDialoge = 0;
    bool druckAbbruch = false;
};

TEST_F(DNLog, TheWindowListsTheMarkedQSOsAndClearsTheMarks) {
    Schreibe(5, u"Test");
    TqkBrow& b = Liste(3);
    std::vector<std::vector<std::string>> zeilen;
    String kopf11;
    Zeige(b, [&](TDNLogForm& f) {
        // Row 0 holds the headings. The cells are copied out because they are checked after Zeige
        // has returned.
        for (Integer r = 1; r < f.grid->RowCount(); ++r) {
            std::vector<std::string> z;
            for (Integer c = 0; c < f.grid->ColCount(); ++c) z.push_back(U8(f.grid->Cells(c, r)));
            zeilen.push_back(z);
        }
        kopf11 = f.grid->Cells(10, 0);
        EXPECT_EQ(f.Caption(), Uebersetze(u"VU-Zed"));
        EXPECT_FALSE(f.eAzubi->Visible());
        f.checkazubi->SetChecked(true);
        f.checkazubi->Click();
        // Compared with the state the click leaves the box in, whichever that is; the lines after
        // it then set the box and the field explicitly.
        EXPECT_EQ(f.eAzubi->Visible(), f.checkazubi->Checked());
        f.checkazubi->SetChecked(true);
        f.lazubi->SetVisible(true);
        f.eAzubi->SetVisible(true);
        f.eAzubi->SetText(u"Max Azubi");
        for (Integer r = 1; r < f.grid->RowCount(); ++r) EXPECT_EQ(U8(f.grid->Cells(10, r)), "Max Azubi") << r;
        f.Show();
        kv::test::ExportWarte(50);
        SaveFormScreenshot(&f, u"exchange_dnlog");
    });
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(kopf11, Uebersetze(u"Auszubildender"));
    EXPECT_EQ(zeilen[0][2], "14,200");
    EXPECT_EQ(zeilen[0][7], "Hans,Berlin");
    EXPECT_EQ(zeilen[0][9], "Test");
    // Copied before the trainee's name was typed, so the column is still empty here.
    EXPECT_EQ(zeilen[0][10], "");
    EXPECT_EQ(b.internselect_anzmarkiert(), 0);
    // The window's place is kept under its own key.
    TqkForm probe(nullptr);
    EXPECT_TRUE(LayoutObjekt().LeseFensterPosition(&probe, u"dnlog"));
}

TEST_F(DNLog, APrintWithoutCallOrRowsIsRefused) {
    Schreibe(3);
    TqkBrow& b = Liste(2);
    bool fokus = false;
    Zeige(b, [&](TDNLogForm& f) {
        f.Show();
        // The focus starts on the button, so finding it on the call field afterwards shows that
        // the refusal moved it.
        f.btnDruckkv4->SetFocus();
        f.btnDruckkv3Click();
        fokus = f.ActiveControl() == f.eRufzeichen;
        f.eRufzeichen->SetText(u"DN1ABC");
        // One row is the heading alone, so with the call now filled in the second refusal is about
        // the missing entries.
        f.grid->SetRowCount(1);
        f.btnDruckkv3Click();
    });
    EXPECT_EQ(meldungen, (std::vector<std::string>{U8(Uebersetze(u"Es wurde kein Ausbildungsrufzeichen eingegeben.")),
                                                   U8(Uebersetze(u"Das Log enthält keine Einträge."))}));
    EXPECT_TRUE(fokus);
    EXPECT_EQ(druckDialoge, 0);
}

TEST_F(DNLog, FifteenQSOsFillALandscapePageAndTheSixteenthStartsTheNext) {
    const String lang = u"Eine Bemerkung die länger ist als dreißig Zeichen";
    for (Integer n : {15, 16}) {
        SCOPED_TRACE(n);
        // SetUp runs once for both passes, so the QSOs of the first are removed here.
        Leere();
        Schreibe(n + 1, lang);  // the last one stays unmarked
        TqkBrow& b = Liste(n);
        const std::string pdf = Pdf(n == 15 ? "dnlog15.pdf" : "dnlog16.pdf");
        Zeige(b, [&](TDNLogForm& f) {
            f.eRufzeichen->SetText(u"DN1ABC");
            f.btnDruckkv3Click();
        });
        const std::vector<std::string> seiten = PdfSeiten(pdf);
        ASSERT_EQ(seiten.size(), n == 15 ? 1u : 2u);
        const auto [w, h] = PdfSeitengroesse(pdf);
        EXPECT_GT(w, h);  // landscape
        EXPECT_NE(seiten[0].find(U8(Uebersetze(u"Zuvuzev für das Ausbildungsrufzeichen"))), std::string::npos);
        EXPECT_NE(seiten[0].find("DN1ABC"), std::string::npos);
        EXPECT_NE(seiten[0].find(U8(Uebersetze(u"Rufzeichen"))), std::string::npos);
        // Each printed QSO shows its frequency once, so counting "14,200" counts the rows of a
        // page.
        auto zeilen = [](const std::string& t) {
            size_t k = 0;
            for (size_t p = t.find("14,200"); p != std::string::npos; p = t.find("14,200", p + 1)) ++k;
            return k;
        };
        EXPECT_EQ(zeilen(seiten[0]), 15u);
        // Cut to 30 characters: "… länger ist " without "als …".
        EXPECT_NE(seiten[0].find(U8(lang.substr(0, 29))), std::string::npos);
        // The first 29 characters end with "ist" and the 30th is the blank after it, so "ist als"
        // could only appear in an uncut cell.
        EXPECT_EQ(seiten[0].find("ist als"), std::string::npos);
        if (n == 16) {
            EXPECT_EQ(zeilen(seiten[1]), 1u) << seiten[1];
            EXPECT_EQ(seiten[1].find(U8(Uebersetze(u"Rufzeichen"))), std::string::npos);  // no header row
            EXPECT_NE(seiten[1].find(U8(Uebersetze(u"Unterschrift"))), std::string::npos);
        }
    }
    // One print dialog for each of the two passes; the counter runs on across them.
    EXPECT_EQ(druckDialoge, 2);
}

}  // namespace
