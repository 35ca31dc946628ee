// The band-by-mode matrix pages of the statistics window through the real program: the DOK and
// DXCC overviews on the matrix page, a cell's "Matrix" button to the single matrix and back, both
// written as HTML and the single matrix printed on the PDF printer, all read back; the refresh, the
// counting switch and a close while a matrix is drawn.
#include "apps/tests/common/laufendes_programm.h"
#include "apps/tests/common/pdf_woerter.h"

#include "core/settings/setup_services.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/activity_indicator.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "platform/rtl/classes.h"
#include "statistics/stat_matrix_ctrl.h"
#include "statistics/stat_matrix_fkt.h"
#include "statistics/stat_matrix_form.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/html_dialog.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
// Expected texts go through the same translation as the program's captions, so the comparisons do
// not depend on the language in use.
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, so
// the searches in its content fail instead of the read itself.
std::string LiesDatei(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The controls below c (depth first).
void Alle(TWinControl* c, std::vector<TControl*>& r) {
    // A control comes before its own children, and r is only appended to, so callers start with an
    // empty vector. The first match in r is therefore the first one met on the way down.
    for (Integer i = 0; i < c->ControlCount(); ++i) {
        r.push_back(c->Controls(i));
        if (auto* w = dynamic_cast<TWinControl*>(c->Controls(i))) Alle(w, r);
    }
}

// Runs the whole program with a fresh logbook per test. A test stores its QSOs, opens the
// statistics with Zeige, waits with Warte for the overview and only then reads labels by tag or
// clicks cells. Opened pages are collected in geoeffnet, and written files go to ausgabe.
class StatMatrixWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_statmatrix_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        // The colour scheme hook is shared by the whole process, so the old one is kept here
        // before Schema replaces it and is put back in TearDown.
        schemaAlt = SetupHooks().Farbschema;
        TMessageDialogHooks h = MessageDialogHooks();
        // Only this one hook is exchanged in the copied set. Targets that would be opened in the
        // browser are noted, so a test can compare the last one with the file it had written.
        h.Go2Internet = [this](const String& ziel) { geoeffnet.push_back(U8(ziel)); };
        SetMessageDialogHooks(h);
        // The print and HTML option dialogs would wait for a user. Their btnEndekv4 is clicked
        // from here and Answered is set to false, while other dialogs get mrCancel as their
        // answer.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (auto* d = dynamic_cast<TToolsDruckDialogForm*>(r.Form)) {
                d->btnEndekv4->Click();
                a.Answered = false;
            } else if (auto* d = dynamic_cast<TToolsHTMLDialogForm*>(r.Form)) {
                d->btnEndekv4->Click();
                a.Answered = false;
            }
            return a;
        });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        logbuch->setStatversion(kStatistikVersion);
        logbuch->Change(eDBChangeStd);
        // B is the letter the tests pass as qslr for a confirmed QSO. Without it a QSO counts as
        // worked only.
        Setups().getQSL()->BestaetigtZeichen = u"B";
        Setups().getStatistik()->Bestaetigtzeichen = String();
        ausgabe = wurzel / "ausgabe";
        std::filesystem::create_directories(ausgabe);
    }
    // The responder and the scheme hook are put back first, while the program still runs; the base
    // class takes the program down last.
    void TearDown() override {
        SetDialogResponder(alt_);
        SetupHooks().Farbschema = schemaAlt;
        kvtest::TLaufendesProgramm::TearDown();
    }
    void Schema(enumFarbschema s) {
        // The scheme is captured by value, because the hook is called long after this function has
        // returned.
        SetupHooks().Farbschema = [s] { return s; };
    }
    // A QSO stored and counted.
    void QSO(const char16_t* call, const char16_t* dxcc, const char16_t* dok, const char16_t* mode, const char16_t* freq,
             const char16_t* qslr = u"") {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(3, dxcc);
        q.LbSet(1, u"2024-05-01");
        q.LbSet(28, u"10:00");
        q.LbSet(16, mode);
        q.LbSet(18, freq);
        // The first character is tested, so an empty text leaves the field as Clear made it.
        // Neither pointer may be null.
        if (*dok) q.LbSet(7, dok);
        if (*qslr) q.LbSet(12, qslr);
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.AddStatistik2(&q);
    }
    // Opens the statistics for the chosen kinds and turns to the matrix overview page. Messages
    // are pumped before the window is looked up and again after the page change. Null comes back
    // when the module or its window is not there, so callers assert on the result.
    TStatistiken* Zeige(enumsetStatTyp was) {
        haupt->StatistikAnzeigen(was);
        Pumpe();
        TStatistiken* f = oKVModulStatistikFkt ? oKVModulStatistikFkt->StatistikFormHaupttab : nullptr;
        if (!f) return nullptr;
        f->ShowTab(f->ltabsmatrix_, f->TabMatrixUebersicht);
        Pumpe();
        return f;
    }
    static TStatistiken_MatrixForm* Form(TStatistiken* f) { return dynamic_cast<TStatistiken_MatrixForm*>(f->Form_Matrix); }
    // Runs the window's messages until the overview was drawn n times (at most two seconds).
    static bool Warte(TStatistiken_MatrixForm* m, Integer n) {
        // A running timer means another drawing is still due, so reaching the count alone does not
        // end the loop. Otherwise that late drawing could replace labels a test is just reading.
        // The limit is 200 rounds of 10 ms.
        for (int i = 0; i < 200 && (m->AnzahlUebersichten < n || m->TimerAktualisierung->Enabled()); ++i) {
            Pumpe(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Only the count decides the result: a timer still running at the time limit does not make
        // it false, and more than n drawings also pass.
        return m->AnzahlUebersichten >= n;
    }
    static TLabel* Label(TWinControl* c, Integer tag) {
        std::vector<TControl*> v;
        Alle(c, v);
        for (TControl* k : v)
            if (auto* l = dynamic_cast<TLabel*>(k); l && l->Tag() == tag) return l;
        return nullptr;
    }
    // A missing label gives a question mark, which keeps it apart from a label that is there with
    // an empty caption. Both cases occur in the checks.
    static std::string Text(TWinControl* c, Integer tag) {
        TLabel* l = Label(c, tag);
        return l ? U8(Trim(l->Caption())) : std::string("?");
    }
    // Clicks the "Matrix" control of the cell of band position b and mode column m.
    static bool KlickeMatrix(TWinControl* c, Integer b, Integer m) {
        std::vector<TControl*> v;
        Alle(c, v);
        for (TControl* k : v) {
            // Cells are numbered row by row with six columns: 20 m CW is (5 - 1) * 6 + 1 = 25, and
            // the all-bands Mixed cell is (30 - 1) * 6 + 6 = 180. Hidden controls are passed over,
            // so a cell without a visible control gives false.
            if (k->Tag() != (b - 1) * 6 + m || !k->Visible()) continue;
            if (auto* bt = dynamic_cast<TButton*>(k)) {
                bt->Click();
                return true;
            }
            // Tags are not unique among the labels: 30 is the cell of row 5 and column 6, but also
            // the Digital heading of the DXCC overview. Asking for a click handler keeps such a
            // heading from being taken for the cell.
            if (auto* l = dynamic_cast<TLabel*>(k); l && l->OnClick) {
                l->OnClick(l);
                return true;
            }
        }
        return false;
    }
    static void Bild(TCustomForm* f, const std::string& name) {
        // Screenshots are made only when the variable is set and not empty, so a normal run writes
        // no pictures.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, Utf8ToString(name)));
        }
    }
    void DruckeAufPdf(const std::filesystem::path& pdf) {
        Printer().EnableRasterPrinter(true);
        const auto l = Printer().Printers();
        // The printer is selected by its index, so its name is first looked up in the list. If it
        // is missing, the assertion ends this helper before a printer is chosen.
        const auto it = std::find(l.begin(), l.end(), String(TPrinter::PdfPrinterName()));
        ASSERT_NE(it, l.end());
        Printer().SetPrinterIndex(Integer(it - l.begin()));
        Printer().ResetDevMode();
        // The output name has to be set before the print button is clicked, so each test calls
        // this helper first and then clicks.
        Printer().SetPdfFileName(Utf8ToString(pdf.string()));
        PrintSS().resetPageParam(true);
    }

    TdbProject* logbuch = nullptr;
    std::vector<std::string> geoeffnet;
    std::filesystem::path ausgabe;
    std::function<enumFarbschema()> schemaAlt;

private:
    TDialogResponder alt_;
};

// Band positions count from a = 1: e is 101 - 96 = 5 for 20 m, c is 99 - 96 = 3 for 40 m.
constexpr Integer kE = u'e' - 96, kC = u'c' - 96;

TEST_F(StatMatrixWeg, TheDOKOverviewOpensItsSingleMatrixWritesBothAndPrints) {
    // Both rounds use the same logbook. The QSOs are stored in the first round only; storing them
    // again would double the QSOs behind the counts that both rounds expect.
    for (enumFarbschema schema : {eFarbschemaBuntKV7, eFarbschemaBuntKV5}) {
        SCOPED_TRACE(int(schema));
        Schema(schema);
        const bool neu = schema == eFarbschemaBuntKV7;
        if (neu) {
            // The user's word for DOK is chosen to look like markup. Captions must show it
            // unchanged, while the HTML page must escape it.
            Setups().getWeitere()->DOK = u"<b>";
            // On 20 m CW this gives A01 confirmed and A51 worked, so one of two. K05 is worked on
            // 40 m in SSB and must not show up in the CW matrix opened later.
            QSO(u"DL1AA", u"DL", u"A01", u"CW", u"14.025", u"B");
            QSO(u"DL2AA", u"DL", u"A51", u"CW", u"14.030");
            QSO(u"DL3AA", u"DL", u"K05", u"SSB", u"7.100");
        }
        TStatistiken* f = Zeige(StatSet(stDOK));
        ASSERT_NE(f, nullptr);
        TStatistiken_MatrixForm* m = Form(f);
        ASSERT_NE(m, nullptr);
        // The overview is drawn by a timer after the page is shown, so its labels can be read only
        // after this wait.
        ASSERT_TRUE(Warte(m, 1));
        // The matrix form only supplies the panels; they sit on the pages of the statistics
        // window.
        EXPECT_EQ(m->panelMatrixuebersichtUntergrund->Parent(), f->TabMatrixUebersicht);
        EXPECT_EQ(m->panelMatrixUntergrund->Parent(), f->TabMatrix);
        TWinControl* g = m->panelmatrixuebersichtoben;
        // The 20 m CW cell: one confirmed of two; 40 m Phone one worked; 20 m FM nothing.
        EXPECT_EQ(Text(g, MatrixZellTag(kE, 1, 1)), "1");
        EXPECT_EQ(Text(g, MatrixZellTag(kE, 1, 2)), "2");
        // Column 6 is the Mixed total of the row. Both 20 m DOKs were worked in CW, so it repeats
        // the 2 of column 1.
        EXPECT_EQ(Text(g, MatrixZellTag(kE, 6, 2)), "2");
        EXPECT_EQ(Text(g, MatrixZellTag(kC, 3, 2)), "1");
        EXPECT_EQ(Text(g, MatrixZellTag(kE, 2, 2)), "-");
        ASSERT_NE(Label(g, MatrixZellTag(kE, 2, 1)), nullptr);
        // A cell without QSOs keeps its label for the confirmed count but hides it, and only the
        // dash of the worked count is seen.
        EXPECT_FALSE(Label(g, MatrixZellTag(kE, 2, 1))->Visible());
        EXPECT_EQ(Text(g, MatrixZellTag(kE, 1, 3)), "");
        EXPECT_EQ(Text(g, 60), "Mixed");
        // No all-bands row in the DOK overview.
        EXPECT_EQ(Label(g, 3000), nullptr);
        EXPECT_EQ(U8(m->ldokmatrixsdok->Caption()), T(u"auch Sonder-DOK  zählen"));
        EXPECT_EQ(U8(m->Label10->Caption()), T(u"Anzahl") + " <b> " + T(u"bestätigt"));
        EXPECT_EQ(U8(m->Label13->Caption()), T(u"Anzahl") + " <b> " + T(u"gearbeitet"));
        Bild(haupt, neu ? "weg_statmatrix_dok_uebersicht_neu" : "weg_statmatrix_dok_uebersicht_klassisch");

        EXPECT_EQ(U8(f->lTitel->Caption()), U8(m->lMatrixUebersichtCaption->Caption()));

        // The cell's button: the single matrix of 20 m CW on its page, the busy indicator turning
        // at the middle of the page while it is drawn, and the window titled by that matrix.
        Integer drehend = 0, berichte = 0;
        m->statcontrolMatrix->OnFortschritt = [&](enumMatrixFortschritt mode, Integer pos, Integer max, bool& a) {
            // The form's own handler runs first, since it moves and shows the indicator. What is
            // measured afterwards is the state the user sees at that report.
            m->FortschrittMatrix(mode, pos, max, a);
            if (mode != eMatrixFProgress) return;
            ++berichte;
            TActivityIndicator* ind = m->ActivityIndicatorEinzeln;
            // The centre of the indicator is converted to the coordinates of the page panel. One
            // pixel of difference is allowed because the halves are whole numbers.
            const TPoint mitte = ind->ClientToParent(TPoint{ind->Width() / 2, ind->Height() / 2}, m->panelMatrixUntergrund);
            drehend += ind->Visible() && ind->Animate() && std::abs(mitte.X - m->panelMatrixUntergrund->ClientWidth() / 2) <= 1 &&
                       std::abs(mitte.Y - m->panelMatrixUntergrund->ClientHeight() / 2) <= 1;
        };
        ASSERT_TRUE(KlickeMatrix(g, kE, 1));
        Pumpe();
        EXPECT_EQ(f->Pages->ActivePage(), f->TabMatrix);
        EXPECT_EQ(U8(m->lMatrixCaption->Caption()), "<b>-Matrix [CW-" + U8(Baender().Code2BandName(u'e', false)) + "]");
        EXPECT_EQ(U8(f->lTitel->Caption()), U8(m->lMatrixCaption->Caption()));
        EXPECT_GT(berichte, 0);
        // Each progress report added 1 to drehend only if the indicator was visible, turning and
        // centred, so equal counts mean that it held at all reports. The check before rules out 0
        // equal to 0.
        EXPECT_EQ(drehend, berichte);
        EXPECT_FALSE(m->ActivityIndicatorEinzeln->Visible());
        EXPECT_FALSE(m->ActivityIndicatorEinzeln->Animate());
        EXPECT_EQ(U8(m->Label7->Caption()), " <b>: " + T(u"Es liegt ein bestätigtes QSO vor (gesamt:") + " 1)");
        EXPECT_EQ(U8(m->Label8->Caption()), "<b> " + T(u"wurde gearbeitet (gesamt:") + " 2)");
        EXPECT_TRUE(m->Label9->Visible());
        std::vector<TControl*> v;
        Alle(m->boxDOKMatrix, v);
        Integer x = 0, o = 0, gleich = 0;
        for (TControl* k : v)
            if (auto* l = dynamic_cast<TLabel*>(k)) {
                // The comparisons add 0 or 1. A01 is confirmed and gives the x, A51 gives the o;
                // the legend's total of 2 worked includes the confirmed one.
                x += l->Caption() == u"x";
                o += l->Caption() == u"o";
                gleich += l->Caption() == u"=";
            }
        EXPECT_EQ(x, 1);
        EXPECT_EQ(o, 1);
        EXPECT_EQ(gleich, 25);
        Bild(haupt, neu ? "weg_statmatrix_dok_einzeln_neu" : "weg_statmatrix_dok_einzeln_klassisch");

        if (neu) {
            // The single matrix as HTML: A51 in row 1, column 27; the DOK word escaped.
            const auto seite = ausgabe / "matrix.html";
            // The single matrix takes its file name from entry 18 and the overview from entry 17.
            // The entry must be set before the button is clicked.
            Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck18, Utf8ToString(seite.string()));
            m->btnDOKMatrixHTMLKv4->Click();
            const std::string html = LiesDatei(seite);
            EXPECT_NE(html.find("<h1>&lt;b&gt;-Matrix [CW-"), std::string::npos) << html;
            EXPECT_EQ(html.find("<b>-Matrix"), std::string::npos);
            std::vector<std::string> reihen;
            // A table row is one line of the page. The next search starts at the line's end, so
            // the second number cell of the same line, the one for 51, does not count as a new
            // row.
            for (size_t p = html.find("<td class='links'>"); p != std::string::npos;
                 p = html.find("<td class='links'>", html.find('\n', p)))
                reihen.push_back(html.substr(p, html.find('\n', p) - p));
            ASSERT_EQ(reihen.size(), 50u);
            std::vector<std::string> zellen;
            // A cell's text lies between the last closing bracket before its end tags and those
            // tags. The step of 9 is the length of the two end tags together.
            for (size_t p = 0, e; (e = reihen[0].find("</p></td>", p)) != std::string::npos; p = e + 9)
                zellen.push_back(reihen[0].substr(reihen[0].rfind('>', e - 1) + 1, e - reihen[0].rfind('>', e - 1) - 1));
            // A row has two halves of 26 cells, a number and 25 columns. Row 1 therefore has 01 at
            // index 0 and 51 at index 26, with the mark in the first column of each half right
            // behind it.
            ASSERT_EQ(zellen.size(), 52u);
            EXPECT_EQ(zellen[0], "01");
            EXPECT_EQ(zellen[1], "x");
            EXPECT_EQ(zellen[26], "51");
            EXPECT_EQ(zellen[27], "o");
            EXPECT_EQ(zellen[2], "&nbsp;");
            EXPECT_EQ(geoeffnet.back(), seite.string());

            // Printed: the marks and row numbers by position, the legend with its counts.
            const auto pdf = ausgabe / "matrix.pdf";
            DruckeAufPdf(pdf);
            m->btnDOKMatrixdruckKv4->Click();
            const auto w = kvtest::PdfWoerter(pdf.string());
            ASSERT_FALSE(w.empty()) << "pdftotext gave nothing";
            // Gives the first word with exactly this text, or null. The pointer refers into w,
            // which must not change while it is used.
            auto wort = [&w](const std::string& t) -> const kvtest::TPdfWort* {
                for (const auto& x : w)
                    if (x.text == t) return &x;
                return nullptr;
            };
            const auto *n01 = wort("01"), *n51 = wort("51"), *n02 = wort("02");
            ASSERT_TRUE(n01 && n51 && n02);
            // A mark on the row of its number: "x" in the left half, "o" in the right one.
            auto marke = [&w](const std::string& t, const kvtest::TPdfWort& zeile) -> const kvtest::TPdfWort* {
                // Letters such as x and o also stand in the legend, so a mark counts only when its
                // top is within 2 units of the number's top.
                for (const auto& x : w)
                    if (x.text == t && std::abs(x.y0 - zeile.y0) < 2.0) return &x;
                return nullptr;
            };
            const auto *mx = marke("x", *n01), *mo = marke("o", *n51);
            ASSERT_TRUE(mx && mo);
            EXPECT_GT(mx->x0, n01->x0);
            EXPECT_LT(mx->x0, n51->x0);
            EXPECT_GT(mo->x0, n51->x0);
            EXPECT_GT(n02->y0, n01->y0);
            Integer nummern = 0;
            // Numbers below 10 are printed with a leading zero, so 7 is looked for as 07. The
            // matrix has 50 rows in two halves, and the numbers run to 99.
            for (Integer n = 1; n <= 99; ++n) nummern += wort(U8(n < 10 ? u"0" + IntToStr(n) : IntToStr(n))) != nullptr;
            EXPECT_EQ(nummern, 99);
            // The row numbers 01 to 09 regular, 10 to 99 bold.
            std::map<std::string, bool> fett;
            // When a text occurs more than once, the last one decides.
            for (const auto& x : kvtest::PdfTexte(pdf.string())) fett[x.text] = x.fett;
            for (Integer n = 1; n <= 99; ++n) {
                const std::string z = U8(n < 10 ? u"0" + IntToStr(n) : IntToStr(n));
                // The presence is asserted first because reading a missing key from the map would
                // insert it as not bold, and a missing 01 to 09 would then pass.
                ASSERT_EQ(fett.count(z), 1u) << z;
                EXPECT_EQ(fett[z], n >= 10) << z;
            }
            // The PDF is read back word by word. Joined with single blanks, the words allow a
            // search for a whole legend line.
            std::string alles;
            for (const auto& x : w) alles += x.text + " ";
            EXPECT_NE(alles.find("Korvane:"), std::string::npos);
            EXPECT_NE(alles.find("x = " + T(u"für den DOK liegt bestätigtes QSO vor (gesamt:") + " 1)"), std::string::npos)
                << alles;
            EXPECT_NE(alles.find("o = " + T(u"DOK wurde gearbeitet (gesamt:") + " 2)"), std::string::npos);
        }

        // Back to the overview (and its title), written as HTML with its five column groups.
        m->btnMatrixzurueck->Click();
        Pumpe();
        EXPECT_EQ(f->Pages->ActivePage(), f->TabMatrixUebersicht);
        EXPECT_EQ(U8(f->lTitel->Caption()), U8(m->lMatrixUebersichtCaption->Caption()));
        if (neu) {
            const auto seite = ausgabe / "uebersicht.html";
            Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck17, Utf8ToString(seite.string()));
            m->btnDOKMatrixUebersichtHTMLKv4->Click();
            const std::string html = LiesDatei(seite);
            size_t gruppen = 0;
            for (size_t p = html.find("colspan='3'"); p != std::string::npos; p = html.find("colspan='3'", p + 1)) ++gruppen;
            EXPECT_EQ(gruppen, 5u) << html;
            EXPECT_LT(html.find(">CW<"), html.find(">FM<"));
            EXPECT_LT(html.find(">Digital<"), html.find(">Mixed<"));
            EXPECT_NE(html.find("<p class='inhalt'>-</p>"), std::string::npos);
            EXPECT_NE(html.find("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"), std::string::npos);
            // No name: a message and nothing written; a file that cannot be made: its name.
            boxen.clear();
            std::filesystem::remove(seite);
            Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck17, String());
            m->btnDOKMatrixUebersichtHTMLKv4->Click();
            EXPECT_EQ(boxen, std::vector<std::string>{T(u"Kein Dateiname angegeben!")});
            EXPECT_FALSE(std::filesystem::exists(seite));
            boxen.clear();
            // The folder in this path was never created, so opening the file for writing fails.
            const std::string fehlt = (ausgabe / "fehlt" / "x.html").string();
            Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck17, Utf8ToString(fehlt));
            m->btnDOKMatrixUebersichtHTMLKv4->Click();
            EXPECT_EQ(boxen, std::vector<std::string>{T(u"Datei kann nicht erstellt werden.") + " (" + fehlt + ")"});
        }
        // The statistics window is closed before the next round, so that Zeige opens it under the
        // other scheme.
        ASSERT_TRUE(haupt->hideall_(false, false));
        Pumpe();
    }
}

TEST_F(StatMatrixWeg, TheDXCCOverviewHasItsAllBandsRowAndItsEntityList) {
    for (enumFarbschema schema : {eFarbschemaBuntKV7, eFarbschemaBuntKV5}) {
        SCOPED_TRACE(int(schema));
        Schema(schema);
        const bool neu = schema == eFarbschemaBuntKV7;
        if (neu) {
            // Three entities are worked and only F is confirmed. As they are spread over two bands
            // and two modes, only the all-bands Mixed cell counts all three.
            QSO(u"F1AB", u"F", u"", u"SSB", u"14.200", u"B");
            QSO(u"G4AA", u"G", u"", u"CW", u"14.025");
            QSO(u"DL1AA", u"DL", u"", u"CW", u"7.020");
        }
        TStatistiken* f = Zeige(StatSet(stDXCC));
        ASSERT_NE(f, nullptr);
        TStatistiken_MatrixForm* m = Form(f);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(Warte(m, 1));
        TWinControl* g = m->panelmatrixuebersichtoben;
        EXPECT_EQ(Text(g, 3000), T(u"alle"));
        EXPECT_EQ(Text(g, MatrixZellTag(30, 6, 2)), "3");
        EXPECT_EQ(Text(g, MatrixZellTag(30, 6, 1)), "1");
        // The columns differ from the DOK overview: column 2 is Phone here and holds the confirmed
        // F, while there it is FM and Phone stands in column 3.
        EXPECT_EQ(Text(g, MatrixZellTag(kE, 2, 1)), "1");
        // This overview has one heading less than the one for DOK, which is also why its HTML page
        // has four column groups instead of five.
        EXPECT_EQ(Label(g, 40), nullptr);
        EXPECT_EQ(Text(g, 30), "Digital");
        EXPECT_EQ(U8(m->ldokmatrixsdok->Caption()), T(u"auch deleted ") + "DXCC " + T(u"zählen"));
        EXPECT_EQ(U8(m->Label10->Caption()), T(u"Anzahl bestätigter") + " DXCC");
        Bild(haupt, neu ? "weg_statmatrix_dxcc_uebersicht_neu" : "weg_statmatrix_dxcc_uebersicht_klassisch");
        // Row 30 is the all-bands row, so this opens the entity list over all bands and modes.
        ASSERT_TRUE(KlickeMatrix(g, 30, 6));
        Pumpe();
        EXPECT_EQ(f->Pages->ActivePage(), f->TabMatrix);
        EXPECT_EQ(U8(m->lMatrixCaption->Caption()), "DXCC-Matrix [Mixed-" + T(u"alle") + "]");
        EXPECT_FALSE(m->Label9->Visible());
        EXPECT_EQ(U8(m->Label8->Caption()), "DXCC " + T(u"wurde gearbeitet (gesamt:") + " 3)");
        Bild(haupt, neu ? "weg_statmatrix_dxcc_einzeln_neu" : "weg_statmatrix_dxcc_einzeln_klassisch");
        if (neu) {
            // The entity list as HTML: mark, prefix and name per entity.
            const auto liste = ausgabe / "liste.html";
            Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck18, Utf8ToString(liste.string()));
            m->btnDOKMatrixHTMLKv4->Click();
            const std::string l = LiesDatei(liste);
            // The mark and the prefix are searched as neighbouring cells, which ties the x to F
            // and not to some other entity.
            EXPECT_NE(l.find("<td class='links'><p class='links'>x</p></td><td class='inhalt'><p class='inhalt'>F</p></td>"),
                      std::string::npos)
                << l;
            EXPECT_NE(l.find("<td class='links'><p class='links'>o</p></td><td class='inhalt'><p class='inhalt'>G</p></td>"),
                      std::string::npos);
            EXPECT_NE(l.find("<p class='links'>&nbsp;</p>"), std::string::npos);
            // Printed, the list runs on in the second block of the page and then on the next page.
            const auto pdf = ausgabe / "liste.pdf";
            DruckeAufPdf(pdf);
            m->btnDOKMatrixdruckKv4->Click();
            const auto w = kvtest::PdfWoerter(pdf.string());
            ASSERT_FALSE(w.empty()) << "pdftotext gave nothing";
            // This is the list shared with the matrix code and not a copy. An entry starts with
            // the prefix and goes on after the first semicolon.
            const TStringList& ts = *StatControlMatrixFkt().tsmatrix;
            auto prefix = [&ts](Integer i) { return U8(ts[i].substr(0, ts[i].find(u';'))); };
            auto finde = [&w](const std::string& t) -> const kvtest::TPdfWort* {
                for (const auto& x : w)
                    if (x.text == t) return &x;
                return nullptr;
            };
            const kvtest::TPdfWort* erstes = finde(prefix(0));
            ASSERT_NE(erstes, nullptr);
            int seiten = 0;
            for (const auto& x : w) seiten = std::max(seiten, x.seite);
            EXPECT_GE(seiten, 2);
            // On screen entity 201 heads the right half.
            ASSERT_GT(ts.Count(), 200);
            std::vector<TControl*> v;
            Alle(m->boxDOKMatrix, v);
            const TLabel *l1 = nullptr, *l201 = nullptr;
            // Indexes count from 0, so entity 201 is entry 200. The first label with a matching
            // caption is kept, since a later one with the same text could be something else.
            for (TControl* k : v)
                if (auto* lb = dynamic_cast<TLabel*>(k)) {
                    if (U8(lb->Caption()) == prefix(0) && !l1) l1 = lb;
                    if (U8(lb->Caption()) == prefix(200) && !l201) l201 = lb;
                }
            ASSERT_TRUE(l1 && l201);
            EXPECT_EQ(l1->Top(), 0);
            // Top is measured within the label's own parent. Both entities stand first in their
            // blocks, and the position of the parents shows which block is on the right.
            EXPECT_EQ(l201->Top(), 0);
            EXPECT_GT(l201->Parent()->Left(), l1->Parent()->Left());
            // The first entity of block 2 stands at the top, beside the first of block 1.
            bool obenRechts = false;
            for (const auto& x : w)
                obenRechts |= x.seite == 1 && x.x0 > erstes->x0 + 200 && std::abs(x.y0 - erstes->y0) < 2.0 &&
                              x.text.size() <= 6 && x.text != "DXCC";
            EXPECT_TRUE(obenRechts);
            const auto seite = ausgabe / "uebersicht.html";
            m->btnMatrixzurueck->Click();
            Verzeichnisse().Schreibe(eVerzeichnisHTMLDruck17, Utf8ToString(seite.string()));
            m->btnDOKMatrixUebersichtHTMLKv4->Click();
            const std::string html = LiesDatei(seite);
            size_t gruppen = 0;
            for (size_t p = html.find("colspan='3'"); p != std::string::npos; p = html.find("colspan='3'", p + 1)) ++gruppen;
            EXPECT_EQ(gruppen, 4u) << html;
            // The all-bands row comes last.
            EXPECT_GT(html.rfind(">" + T(u"alle") + "<"), html.find(">" + U8(Baender().Code2BandName(u'k', false)) + "<"));
        }
        ASSERT_TRUE(haupt->hideall_(false, false));
        Pumpe();
    }
}

TEST_F(StatMatrixWeg, RefreshSwitchMarksAndACloseWhileDrawing) {
    Schema(eFarbschemaBuntKV7);
    QSO(u"DL1AA", u"DL", u"A01", u"CW", u"14.025", u"B");
    TStatistiken* f = Zeige(StatSet(stDOK));
    ASSERT_NE(f, nullptr);
    TStatistiken_MatrixForm* m = Form(f);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(Warte(m, 1));
    // Three requests within 100 ms draw once.
    const Integer n = m->AnzahlUebersichten;
    // The click handler is called directly, so the three requests follow each other without
    // messages in between and fall into one timer interval.
    for (int i = 0; i < 3; ++i) m->btnStatMatrixKv3Click(nullptr);
    ASSERT_TRUE(Warte(m, n + 1));
    // Warte is content with at least n + 1 drawings. Pumping for another 200 ms gives a surplus
    // drawing time to happen, so the exact count can be checked afterwards.
    for (int i = 0; i < 20; ++i) {
        Pumpe(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(m->AnzahlUebersichten, n + 1);

    // The switch stores both settings and redraws.
    m->dokmatrixsdok_->SetChecked(!m->dokmatrixsdok_->Checked());
    EXPECT_EQ(Setups().getStatistik()->MitSDOK, m->dokmatrixsdok_->Checked());
    EXPECT_EQ(Setups().getStatistik()->MitDeleted, m->dokmatrixsdok_->Checked());
    ASSERT_TRUE(Warte(m, n + 2));

    // The mark field hands its letters to the window.
    m->ebestaetigtzeichenmatrix->SetText(u"Q");
    // The letter is read back through the function for the whole statistics window and not from
    // the field itself.
    EXPECT_EQ(U8(StatistikFkt().Statalle_GetstatBestaetigtZeichen(f)), "Q");
    ASSERT_TRUE(Warte(m, n + 3));

    // A selection without DOK, DXCC and WAE leaves the overview as it is.
    const Integer zellen = m->panelmatrixuebersichtoben->ComponentCount();
    const enumsetStatTyp was = f->StatWas;
    f->StatWas = StatSet(stIOTA);
    m->AktualisiereUebersicht();
    EXPECT_EQ(m->AnzahlUebersichten, n + 3);
    EXPECT_EQ(m->panelmatrixuebersichtoben->ComponentCount(), zellen);
    // The DOK selection is put back, because the single matrices drawn below depend on it.
    f->StatWas = was;

    // A close request while the single matrix draws stops it at the next report; when the
    // window stays open the next drawing runs to its end.
    auto koepfe = [m] {
        Integer k = 0;
        for (Integer i = 0; i < m->paneldokmatrixoben->ControlCount(); ++i)
            k += dynamic_cast<TqkPanel*>(m->paneldokmatrixoben->Controls(i)) != nullptr;
        return k;
    };
    PFortschrittMatrix echt = m->statcontrolMatrix->OnFortschritt;
    // The test's handler goes in front of the real one. At report 5 it asks the form whether it
    // may close and then passes the report on, so the drawing gets the request through the real
    // handler.
    m->statcontrolMatrix->OnFortschritt = [&](enumMatrixFortschritt mode, Integer pos, Integer max, bool& abbruch) {
        if (mode == eMatrixFProgress && pos == 5 && m->statcontrolMatrix->InMatrix) {
            EXPECT_TRUE(m->CheckEnde());
        }
        echt(mode, pos, max, abbruch);
    };
    m->statcontrolMatrix->DoEinzelMatrix((kE - 1) * 6 + 1);
    EXPECT_TRUE(m->Matrixabbruchangefordert);
    // The fifth report comes before the fifth head is made, so four heads remain from the stopped
    // drawing.
    EXPECT_EQ(koepfe(), 4);
    EXPECT_FALSE(m->statcontrolMatrix->InMatrix);
    m->statcontrolMatrix->OnFortschritt = echt;
    // The real handler is back, and an earlier request must not stop this run. Exactly 50 heads
    // also shows that the 4 of the stopped drawing were removed first.
    m->statcontrolMatrix->DoEinzelMatrix((kE - 1) * 6 + 1);
    EXPECT_EQ(koepfe(), 50);

    // A form whose pages were never entered does not draw on a resize.
    {
        TStatistiken_MatrixForm neu(f);
        neu.panelMatrixuebersichtUntergrund->SetBounds(0, 0, 400, 300);
        // The second size differs from the first, so this is a real resize. The form then has
        // neither a running timer nor a drawing. It is gone at the end of the block, before the
        // window f is closed.
        neu.panelMatrixuebersichtUntergrund->SetBounds(0, 0, 500, 400);
        EXPECT_FALSE(neu.TimerAktualisierung->Enabled());
        EXPECT_EQ(neu.AnzahlUebersichten, 0);
    }
    // The real close through the window: the form answers and the window goes.
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
}

}  // namespace
