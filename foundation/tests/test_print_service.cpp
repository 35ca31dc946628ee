/*
 * Checks the print layer end to end, from breaking text into lines to the finished page. The
 * fixture puts the shared Printer() on the 300 dpi raster printer, whose pages come back as
 * bitmaps for pixel checks; tests that need real words in a file switch to the PDF printer and
 * read the result through pdftotext and pdffonts. Positions go in as pixels or millimetres and are
 * compared with what arrived on the page, so the offset of the printable area and the margins of
 * the page model both enter the expected numbers. Output lies between BegindocPrim and Enddoc, and
 * pages or files are read after Enddoc.
 */
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/print_service.h"
#include "foundation/services.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares whole names and gives -1 when no printer matches, so a missing printer shows up as a
// negative index passed to SetPrinterIndex.
Integer IndexVon(const String& name) {
    auto l = Printer().Printers();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return Integer(i);
    return -1;
}

// Gives every test the same start: Printer() is shared between tests, while ps is built anew with
// the fixture object.
class Druck : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        // Enabling comes before the lookup in the next line, because IndexVon searches the printer
        // list as it stands at that moment.
        Printer().EnableRasterPrinter(true);
        Printer().SetPrinterIndex(IndexVon(TPrinter::RasterPrinterName()));
        Printer().ResetDevMode();
        ps.resetPageParam(true);
        ps.setlnParam(0, 0);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test between BegindocPrim and Enddoc. The open job would then
        // reach the next test through the shared Printer(), so it is dropped here.
        if (Printer().Printing()) Printer().Abort();
    }
    TPrintSS ps;
};

TEST(BrichText, BreaksAtTheLongestFittingPlace) {
    auto zehn = [](const String& t) { return Integer(t.size() * 10); };  // every character 10 pixels
    using V = std::vector<String>;
    // 100 pixels hold ten characters, "Hello, wor"; the last break place in them is after the
    // blank, so the blank stays at the end of the first line.
    EXPECT_EQ(kv::detail::BrichText(u"Hello, world", 100, zehn), (V{u"Hello, ", u"world"}));
    // 60 pixels end exactly after the comma. The blank no longer fits and opens the second line;
    // it is not swallowed.
    EXPECT_EQ(kv::detail::BrichText(u"Hello, world", 60, zehn), (V{u"Hello,", u" world"}));
    // A hyphen is a break place too and stays on the upper line: "Nord-" is five characters, just
    // the 50 pixels allowed.
    EXPECT_EQ(kv::detail::BrichText(u"Nord-Ost", 50, zehn), (V{u"Nord-", u"Ost"}));
    EXPECT_EQ(kv::detail::BrichText(u"a.b c", 30, zehn), (V{u"a.b", u" c"}));  // "." only before a blank
    // Without a break place the word is cut where the width ends, here after four characters of 10
    // pixels.
    EXPECT_EQ(kv::detail::BrichText(u"abcdef", 40, zehn), (V{u"abcd", u"ef"}));
    // Narrower than one character: one character per line, and the output ends.
    EXPECT_EQ(kv::detail::BrichText(u"WX", 5, zehn), (V{u"W", u"X"}));
    // Empty text gives no line at all, not one empty line.
    EXPECT_TRUE(kv::detail::BrichText(u"", 5, zehn).empty());
}

TEST_F(Druck, ConversionsAndPageModel) {
    EXPECT_EQ(ps.getAktPrinterLogpixelsX(), 300);
    // Reading the resolution above leaves the flag false, and asking for the name below sets it,
    // so the order of these checks matters.
    EXPECT_TRUE(ps.druckerinitialisiert == false);
    EXPECT_EQ(ps.getAktPrinterName(), TPrinter::RasterPrinterName());
    EXPECT_TRUE(ps.druckerinitialisiert);
    // The default margins are 20 mm at the left and 25 mm at the top: 20 * 300 / 25.4 = 236.2 and
    // 25 * 300 / 25.4 = 295.3, cut to whole pixels.
    EXPECT_EQ(ps.getLRandPix(), 236);
    EXPECT_EQ(ps.getORandPix(), 295);
    EXPECT_EQ(ps.konvmm2Pix(25.4, true, true), 300);
    // With false as the last argument the left margin is added: 25.4 mm are 300 pixels, plus 236
    // gives 536. With true it is the bare length.
    EXPECT_EQ(ps.konvmm2Pix(25.4, true, false), 536);
    EXPECT_NEAR(ps.konvPix2mm(300, true), 25.4, 1e-9);
    EXPECT_NEAR(ps.getPaperWidthmm(), 210, 0.2);
    EXPECT_NEAR(ps.getLeftMarginmm(), 50 * 25.4 / 300, 1e-9);
    // What the printable width and the left edge leave of the paper is the right edge, so the
    // three add up to the paper width.
    EXPECT_NEAR(ps.getRightMarginmm(), ps.getPaperWidthmm() - ps.getPrintableWidthmm() - ps.getLeftMarginmm(), 1e-9);
    EXPECT_EQ(ps.getPageWidthInnerPix(), ps.getPageWidthPix() - 236 - 236);
    // Zero does not stay as a page size: the getters answer with 21 by 29.7 cm, the A4 measures.
    ps.setPageWidthcm(0);
    ps.setPageHeightcm(0);
    EXPECT_EQ(ps.getPageWidthcm(), 21);
    EXPECT_EQ(ps.getPageHeightcm(), 29.7);
    // An empty name and size 0 are replaced by Arial in 10 points. xTextwidth must follow the new
    // font, as it holds the width of an "X" in it.
    ps.setFontParam(u"", 0, 0, clBlack);
    EXPECT_EQ(ps.getCanvas().Font().Name(), u"Arial");
    EXPECT_EQ(ps.getCanvas().Font().Size(), 10);
    EXPECT_EQ(ps.xTextwidth, ps.getCanvas().TextWidth(u"X"));
    TStringList fonts;
    // The call without a list only has to return; the second one has to fill the list.
    ps.getFontsTS(nullptr);
    ps.getFontsTS(&fonts);
    EXPECT_GT(fonts.Count(), 0);
}

TEST_F(Druck, PageBreakAndLineAdvance) {
    // The height left between top and bottom margin. Line positions count from the top margin, so
    // this is the lowest position a line may reach.
    Integer innen = ps.getPageHeightPix() - ps.getORandPix() - ps.getURandPix();
    int koepfe = 0;
    ps.onPrintKopf = [&] { ++koepfe; };
    // Ten lines of 100 pixels need 1000, so from innen - 1000 they end exactly on the limit. One
    // pixel lower, at innen - 999, the same ten force a new page, which puts the position back to
    // 0 and calls the header hook once.
    ps.setlnParam(innen - 1000, 100);
    EXPECT_FALSE(ps.TestNeueSeite(10, false));  // exactly fits
    ps.setlnParam(innen - 999, 100);
    EXPECT_TRUE(ps.TestNeueSeite(10, false));
    EXPECT_EQ(ps.getAktYPix(), 0);
    EXPECT_EQ(koepfe, 1);

    ps.BegindocPrim(u"Zeilen");
    ps.setFontParam(u"", 10, 0, clBlack);
    ps.setlnParammm(0, 2, true, 0);  // a line step of 2 mm, smaller than the text
    Integer step = ps.getAktZeilenhoehe();
    ps.textoutxmm(0, u"eins zwei drei vier fuenf", 15);  // a block of several lines
    // The height of the tallest text put out since the last line change. newln() moves down by it
    // when it exceeds the fixed step, so the next line does not run into the block.
    Integer block = ps.getFlexZeilenhoehe();
    EXPECT_GT(block, 2 * step);
    ps.textoutxmm(60, u"kurz", 50);  // lower: does not reduce the advance
    EXPECT_EQ(ps.getFlexZeilenhoehe(), block);
    ps.newln();
    // The start was 0 mm, which converts to 0 pixels without the margin, so the position is the
    // block height alone.
    EXPECT_EQ(ps.getAktYPix(), ps.konvmm2Pix(0, false, true) + block);
    Integer y = ps.getAktYPix();
    // Width 0 means no limit, so the text stays on one line. The advance is the plain step again,
    // which shows that newln() has cleared the block height.
    ps.textoutxmmln(0, u"ohne Grenze", 0);
    EXPECT_EQ(ps.getAktYPix(), y + step);
    EXPECT_EQ(ps.drucker().textoutbreite(0, 0, std::u16string(200, u'x'), 10, false, 0),
              ps.getCanvas().TextHeight(u"X"));
    ps.Enddoc();
}

TEST_F(Druck, PictureFitsIntoRectangle) {
    TBitmap bild;
    bild.SetSize(1000, 800);
    bild.Canvas().Brush().SetColor(clRed);
    bild.Canvas().FillRect(Rect(0, 0, 1000, 800));
    TBitmap leer;
    ps.BegindocPrim(u"Bild");
    // The rectangle is 2000 by 3000 pixels. The width allows a factor of 2, the height 3.75; the
    // smaller one keeps the proportions, giving 2000 by 1600. The 1400 pixels left over in height
    // are halved, so the picture runs from y = 200 + 700 = 900 up to 2500.
    ps.DruckeBildInRechteckPix(Rect(100, 200, 2100, 3200), &bild);
    ps.DruckeBildInRechteckPix(Rect(0, 0, 50, 50), &leer);  // nothing, no division by zero
    ps.DruckeBildInRechteckPix(Rect(0, 0, 50, 50), nullptr);
    ps.Enddoc();
    ASSERT_EQ(Printer().RasterPageCount(), 1);
    TBitmap seite(Printer().RasterPage(0));
    // The page bitmap covers the whole paper, while drawing starts at the printable area 50 pixels
    // further in, so every position read back is shifted by this.
    const int o = 50;
    TCanvas& c = seite.Canvas();
    // Two opposite corners of the picture are red; the points just above, just right and just
    // below it are still white, which pins down size and centring to the pixel.
    EXPECT_EQ(c.Pixels(o + 100, o + 900), clRed);
    EXPECT_EQ(c.Pixels(o + 2099, o + 2499), clRed);
    EXPECT_EQ(c.Pixels(o + 100, o + 899), clWhite);
    EXPECT_EQ(c.Pixels(o + 2100, o + 1500), clWhite);
    EXPECT_EQ(c.Pixels(o + 1000, o + 2500), clWhite);
    // Lies in the rectangle given for the empty and the null picture, so neither of them left a
    // mark.
    EXPECT_EQ(c.Pixels(o + 10, o + 10), clWhite);
}

TEST_F(Druck, PrinterChoiceAndDeviceSettings) {
    Integer raster = ps.getAktPrinterNr();
    // A name that matches no printer leaves the current choice alone, and so does the index out of
    // range further down.
    ps.setAktPrinterName(u"gibt es nicht");
    EXPECT_EQ(ps.getAktPrinterNr(), raster);
    ps.setAktPrinterName(u"PDF");
    EXPECT_EQ(ps.getAktPrinterName(), u"PDF");
    ps.setAktPrinterName(u"Raster");  // by its beginning
    EXPECT_EQ(ps.getAktPrinterNr(), raster);
    ps.setAktPrinterNr(999);
    EXPECT_EQ(ps.getAktPrinterNr(), raster);

    std::vector<String> spur;
    TraceHooks().SQLMonitor = [&](const String& s) { spur.push_back(s); };
    SmallInt q = 0, y = 0, p = 0, s = 0;
    ASSERT_TRUE(ps.GetPrinterSettings_(q, y, p, s));
    // Drops whatever reading the settings may have traced, so the count below covers the one call
    // that follows.
    spur.clear();
    // Equal values still trace the entry and the exit, so exactly two messages arrive; anything
    // between them would mean that settings were touched.
    ps.drucker().SetPrinterSettings(q, y, p, s, false, 0, 0);  // all equal: nothing changes
    ASSERT_EQ(spur.size(), 2u);
    EXPECT_EQ(spur[0].rfind(u"TPrinterSS.SetPrinterSettings in (Name:RASTERDRUCKER,PrintQuality:", 0), 0u);
    EXPECT_EQ(spur[1], u"TPrinterSS.SetPrinterSettings out (Name:RASTERDRUCKER)");
    // A device mode holds paper measures in tenths of a millimetre, so 88.9 by 139.7 mm become 889
    // and 1397. The paper size is 0 because the measures, not a standard format, now describe the
    // sheet.
    ps.SetPrinterSettings_(q, y, p, s, true, 88.9, 139.7);
    DEVMODEW dm {};
    ASSERT_TRUE(ps.GetPrinterSettingsPrim(dm));
    EXPECT_EQ(dm.dmPaperWidth, 889);
    EXPECT_EQ(dm.dmPaperLength, 1397);
    EXPECT_EQ(dm.dmPaperSize, 0);
    // The flag in dmFields marks the width as valid; a value without its flag does not count in a
    // device mode.
    EXPECT_TRUE(dm.dmFields & DM_PAPERWIDTH);
    EXPECT_NEAR(ps.getPaperWidthmm(), 88.9, 0.1);
    // A whole device mode back.
    DEVMODEW a4 = dm;
    a4.dmPaperSize = DMPAPER_A4;
    a4.dmPaperWidth = 2100;
    a4.dmPaperLength = 2970;
    ps.SetPrinterSettingsPrim(a4);
    ASSERT_TRUE(ps.GetPrinterSettingsPrim(dm));
    EXPECT_EQ(dm.dmPaperSize, DMPAPER_A4);
    // The trace hook refers to the local spur and would outlive it, so later messages would be
    // written into a destroyed vector.
    TraceHooks() = {};
        EinstellungenHooks() = {};
}

TEST_F(Druck, TextOfAControlIntoARectangle) {
    TForm form(nullptr);
    // The form owns the memo and deletes it, so there is no delete here.
    TMemo* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->Lines().Add(u"erste Zeile mit einigen Woertern");
    memo->Lines().Add(u"zweite");
    HWND h = memo->Handle();
    // Counts the line breaks as well, two characters each. That is why the second line begins at
    // the length of the first plus 2, and why this is the answer when everything fits.
    Integer laenge = Integer(memo->Text().size());
    ps.BegindocPrim(u"Text");
    ps.setFontParam(u"", 10, 0, clBlack);
    Integer zeile = ps.getCanvas().TextHeight(u"X");
    // Room for everything: the answer is the text's length.
    EXPECT_EQ(ps.PrintRichEditIntoRect(h, Rect(100, 100, 2000, 1000), 0, 0, -1), laenge);
    // Room for one line: the answer is where the second line begins.
    EXPECT_EQ(ps.PrintRichEditIntoRect(h, Rect(100, 1200, 2000, 1200 + zeile), 0, 0, -1),
              Integer(memo->Lines().Get(0).size()) + 2);
    // Millimetres from the paper's edge: 10 mm = 118 pixels at 300 dpi, less the 50 pixel offset.
    EXPECT_EQ(ps.PrintRichEditIntoRect(h, Rect(100, 150, 1900, 250), 2540, 0, -1), laenge);
    // No window gives 0, the same position the call was told to start from.
    EXPECT_EQ(ps.PrintRichEditIntoRect(0, Rect(0, 0, 10, 10), 0, 0, -1), 0);
    ps.Enddoc();
    TBitmap seite(Printer().RasterPage(0));
    TCanvas& c = seite.Canvas();
    // True as soon as one pixel in the rectangle is not white; right and lower edge are excluded.
    // Coordinates are those of the printable area, hence the 50 added when reading the page.
    auto schwarzIn = [&](Integer l, Integer t, Integer r, Integer b) {
        for (Integer y = t; y < b; ++y)
            for (Integer x = l; x < r; ++x)
                if (c.Pixels(x + 50, y + 50) != clWhite) return true;
        return false;
    };
    EXPECT_TRUE(schwarzIn(100, 100, 800, 100 + zeile));
    EXPECT_FALSE(schwarzIn(0, 0, 100, 100));
    EXPECT_TRUE(schwarzIn(100, 1200, 800, 1200 + zeile));
    // The line that did not fit must be left out whole: nothing of it may show below the
    // rectangle.
    EXPECT_FALSE(schwarzIn(100, 1200 + zeile, 800, 1200 + 2 * zeile + 5));
    EXPECT_TRUE(schwarzIn(118 - 50, 177 - 50, 600, 177 - 50 + zeile));
}

// One word with its box in points, y counted downwards from the top of the page. Mm() turns the
// values into millimetres.
struct Wort {
    double x0, y0, x1, y1;
    std::string text;
    int seite = 0;  // from 0
};

// Words and page size of a PDF as pdftotext -bbox reports them (points).
std::vector<Wort> PdfWoerter(const std::string& pdf, double& breite, double& hoehe) {
    // Error output is thrown away, so a missing tool or file looks like empty text. The page size
    // then stays 0, which callers test before they rely on the words.
    std::string cmd = "pdftotext -bbox '" + pdf + "' - 2>/dev/null";
    std::string out;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    // Reads a number from name="...". The 2 skips the equals sign and the opening quote, and atof
    // stops at the closing one. A missing attribute gives 0.
    auto attr = [](const std::string& tag, const std::string& name) {
        size_t p = tag.find(name + "=\"");
        return p == std::string::npos ? 0.0 : std::atof(tag.c_str() + p + name.size() + 2);
    };
    // Only the first page's size is taken; later pages are assumed to share it.
    breite = hoehe = 0;
    size_t p = out.find("<page ");
    if (p != std::string::npos) {
        std::string tag = out.substr(p, out.find('>', p) - p);
        breite = attr(tag, "width");
        hoehe = attr(tag, "height");
    }
    std::vector<Wort> w;
    // Page tags are counted as they are passed on the way to the next word. A page without words
    // still counts: with words on the first and third page the numbers are 0 and 2.
    int seite = -1;
    size_t naechsteSeite = out.find("<page ");
    for (p = out.find("<word "); p != std::string::npos; p = out.find("<word ", p + 1)) {
        while (naechsteSeite != std::string::npos && naechsteSeite < p) {
            ++seite;
            naechsteSeite = out.find("<page ", naechsteSeite + 1);
        }
        size_t e = out.find('>', p), z = out.find("</word>", e);
        std::string tag = out.substr(p, e - p);
        w.push_back({attr(tag, "xMin"), attr(tag, "yMin"), attr(tag, "xMax"), attr(tag, "yMax"), out.substr(e + 1, z - e - 1),
                     seite});
    }
    return w;
}

// A point is 1/72 inch, so a width of 595.28 points is 210 mm.
double Mm(double pt) { return pt * 25.4 / 72.0; }

TEST_F(Druck, PdfPageHasTextAtItsMillimetres) {
    kvtest::TempFolder tmp;
    Printer().SetPrinterIndex(IndexVon(TPrinter::PdfPrinterName()));
    Printer().ResetDevMode();
    std::string pdf = tmp / "seite.pdf";
    Printer().SetPdfFileName(Utf8ToString(pdf));
    // Read after the switch to the PDF printer, since these are the unprintable edges of the
    // current device. They are not the page margins of 20 and 25 mm, which come on top in the
    // expected values.
    double links = ps.getLeftMarginmm(), oben = ps.getTopMarginmm();
    ps.BegindocPrim(u"Testseite");
    ps.setFontParam(u"", 12, 0, clBlack);
    ps.textoutxymm(10, 30, u"Korvane");
    ps.setlnParammm(50, 6, true, 0);
    // The limit is the measured width of "Hello, wor", so the full text cannot fit and has to
    // break after the blank.
    ps.textoutxmmln(0, u"Hello, world", ps.getTextWidthmm(u"Hello, wor"));
    // Two page changes in a row leave page 2 empty, so the number printed next must be 3.
    ps.newpage();
    ps.newpage();
    ps.printPageNumber(true);
    ps.Enddoc();

    double b = 0, h = 0;
    auto w = PdfWoerter(pdf, b, h);
    ASSERT_GT(b, 0) << "pdftotext gave nothing (poppler-utils is installed by the scripts)";
    EXPECT_NEAR(Mm(b), 210, 0.5);
    EXPECT_NEAR(Mm(h), 297, 0.5);
    // The pointers lead into w, which must not grow or shrink while they are in use.
    const Wort* korvane = nullptr;
    const Wort *hello = nullptr, *world = nullptr, *drei = nullptr;
    for (const auto& x : w) {
        if (x.text == "Korvane") korvane = &x;
        if (x.text == "Hello,") hello = &x;
        if (x.text == "world") world = &x;
        if (x.text == ":3") drei = &x;  // " Seite :3"
    }
    ASSERT_TRUE(korvane && hello && world && drei);
    // 20 mm margin + 10 mm across, 25 mm margin + 30 mm down, from the printable area's corner.
    EXPECT_NEAR(Mm(korvane->x0), links + 30, 1.0);
    EXPECT_NEAR(Mm(korvane->y0), oben + 55, 2.0);
    // "world" went to the next line, below "Hello," and starting at the same left edge.
    EXPECT_GT(world->y0, hello->y1 - 1);
    EXPECT_NEAR(world->x0, hello->x0, 1.0);
    // The page number of page 3 ends half a millimetre inside the right margin, at the top margin.
    EXPECT_NEAR(Mm(drei->x1), links + ps.getPrintableWidthmm() - 20 - 0.5, 1.0);
    EXPECT_NEAR(Mm(drei->y0), oben + 25, 2.0);
    bool seiteWort = false;
    // The label is looked up through Uebersetze, as its wording depends on the dictionary and not
    // on this test.
    for (const auto& x : w) seiteWort = seiteWort || x.text == StringToUtf8(Uebersetze(u"Seite"));
    EXPECT_TRUE(seiteWort);
}


TEST_F(Druck, PrinterDialogsChooseThePrinter) {
    kvtest::TempFolder tmp;
    std::vector<TDialogRequest> fragen;
    TDialogAnswer antwort;
    // The responder stands in for the user: it records each request and returns antwort as it is
    // at that moment, so assigning to antwort scripts the next dialog.
    SetDialogResponder([&](const TDialogRequest& q) {
        fragen.push_back(q);
        return antwort;
    });
    // Setup dialog: the PDF printer with a file, landscape, two copies.
    std::string pdf = tmp / "quer.pdf";
    antwort.Printer = TPrinter::PdfPrinterName();
    // In the answer Value is the output file, while in the request it carries the name of the
    // printer selected so far.
    antwort.Value = Utf8ToString(pdf);
    antwort.Orientation = 1;
    antwort.Copies = 2;
    ASSERT_TRUE(ps.DoPrintSetupDialog());
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].Kind, dkPrinterSetup);
    EXPECT_EQ(fragen[0].Value, TPrinter::RasterPrinterName());
    EXPECT_FALSE(fragen[0].Landscape);
    EXPECT_EQ(ps.getAktPrinterName(), u"PDF");
    // True stands for portrait, so landscape reads as false.
    EXPECT_FALSE(ps.getAktPrinterHochQuer());
    EXPECT_EQ(ps.getAktPrinterKopien(), 2);
    ps.BegindocPrim(u"Quer");
    ps.textoutxymm(0, 0, u"quer");
    ps.Enddoc();
    EXPECT_EQ(Printer().LastOutputFile(), Utf8ToString(pdf));
    double b = 0, h = 0;
    PdfWoerter(pdf, b, h);
    // Landscape swaps the sides of the A4 sheet: 297 wide and 210 high.
    EXPECT_NEAR(Mm(b), 297, 0.5);
    EXPECT_NEAR(Mm(h), 210, 0.5);

    // Print dialog: back to the raster printer in portrait; the request shows the current state.
    antwort = TDialogAnswer{};
    antwort.Printer = TPrinter::RasterPrinterName();
    antwort.Orientation = 0;
    ASSERT_TRUE(ps.DoPrintDialog());
    EXPECT_EQ(fragen.back().Kind, dkPrint);
    EXPECT_EQ(fragen.back().Value, u"PDF");
    EXPECT_TRUE(fragen.back().Landscape);
    EXPECT_EQ(fragen.back().Copies, 2);
    EXPECT_EQ(ps.getAktPrinterName(), TPrinter::RasterPrinterName());
    EXPECT_TRUE(ps.getAktPrinterHochQuer());

    // Cancel, and a printer that is not there: nothing changes.
    antwort = TDialogAnswer{};
    antwort.Result = mrCancel;
    antwort.Printer = u"PDF";
    EXPECT_FALSE(ps.DoPrintDialog());
    EXPECT_FALSE(ps.DoPrintSetupDialog());
    antwort = TDialogAnswer{};
    antwort.Printer = u"gibt es nicht";
    // The orientation in this answer must not be taken over either: an unknown printer makes the
    // whole answer void, as the portrait check below shows.
    antwort.Orientation = 1;
    EXPECT_FALSE(ps.DoPrintDialog());
    EXPECT_EQ(ps.getAktPrinterName(), TPrinter::RasterPrinterName());
    EXPECT_TRUE(ps.getAktPrinterHochQuer());
    // The responder refers to fragen and antwort, which end with this test.
    SetDialogResponder(nullptr);
}


// Returns the command's standard output. The exit status is dropped, so a failure shows only as
// missing text.
std::string Ausgabe(const std::string& cmd) {
    std::string out;
    if (FILE* f = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        pclose(f);
    }
    return out;
}

// Every page's words lie in the rectangle (millimetres from the paper's edge).
void ImRechteck(const std::vector<Wort>& w, int seiten, double l, double t, double r, double b) {
    for (int s = 0; s < seiten; ++s) {
        // Start values no real word can have: a page without words keeps 1e9 as its minimum and
        // fails the first check. The text must begin at the left and upper edge, but at the right
        // and bottom it only has to stay inside, as lines may be short.
        double minX = 1e9, minY = 1e9, maxX = 0, maxY = 0;
        for (const auto& x : w) {
            if (x.seite != s) continue;
            minX = std::min(minX, Mm(x.x0));
            minY = std::min(minY, Mm(x.y0));
            maxX = std::max(maxX, Mm(x.x1));
            maxY = std::max(maxY, Mm(x.y1));
        }
        EXPECT_NEAR(minX, l, 1.0) << "page " << s;
        EXPECT_NEAR(minY, t, 1.5) << "page " << s;
        EXPECT_LE(maxX, r + 0.5) << "page " << s;
        EXPECT_LE(maxY, b + 0.5) << "page " << s;
    }
}

TEST_F(Druck, RichTextIntoARectanglePageByPage) {
    kvtest::TempFolder tmp;
    Printer().SetPrinterIndex(IndexVon(TPrinter::PdfPrinterName()));
    Printer().ResetDevMode();
    std::string pdf = tmp / "rich.pdf";
    Printer().SetPdfFileName(Utf8ToString(pdf));
    TForm form(nullptr);
    TRichEdit* re = new TRichEdit(&form);
    re->SetParent(&form);
    // \fs24 counts half points, so the text is set in 12 points; \qc centres the second paragraph
    // and \ql returns to the left edge.
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Anfang {\\b Fettdruck} normal\\par\\qc Mitte\\par\\ql ";
    for (int i = 1; i <= 20; ++i) rtf += "Zeile" + std::to_string(i) + "\\par ";
    rtf += "Schluss}";
    ASSERT_TRUE(re->SetRtfText(rtf));
    Integer laenge = re->GetTextLen();

    ps.BegindocPrim(u"Rich");
    Integer pos = 0;
    int seiten = 0;
    // Each call returns where the next page has to begin, which feeds the following call until the
    // whole text is out. The limit of ten pages ends the loop if that never happens.
    while (pos < laenge && seiten < 10) {
        // The page change stands before the output and not after it, so no empty page follows the
        // last piece.
        if (seiten > 0) ps.newpage();
        // 30 to 150 mm across, 40 to 120 mm down, from the paper's edge.
        Integer weiter = ps.PrintRichEditIntoRect(re->Handle(), Rect(30, 40, 150, 120), 2540, pos, -1);
        ASSERT_GT(weiter, pos);
        pos = weiter;
        ++seiten;
    }
    ps.Enddoc();
    EXPECT_EQ(pos, laenge);
    EXPECT_EQ(seiten, 2);  // 23 lines of 12 points: about 16 on a page of 80 mm

    double b = 0, h = 0;
    auto w = PdfWoerter(pdf, b, h);
    ASSERT_GT(b, 0) << "pdftotext gave nothing";
    ImRechteck(w, seiten, 30, 40, 150, 120);
    const Wort *anfang = nullptr, *fett = nullptr, *mitte = nullptr, *schluss = nullptr;
    for (const auto& x : w) {
        if (x.text == "Anfang") anfang = &x;
        if (x.text == "Fettdruck") fett = &x;
        if (x.text == "Mitte") mitte = &x;
        if (x.text == "Schluss") schluss = &x;
    }
    ASSERT_TRUE(anfang && fett && mitte && schluss);
    EXPECT_EQ(anfang->seite, 0);
    EXPECT_NEAR(fett->y0, anfang->y0, 1.0);  // one line
    EXPECT_GT(fett->x0, anfang->x1);
    EXPECT_NEAR(Mm((mitte->x0 + mitte->x1) / 2), 90, 1.0);  // centred in 30..150
    EXPECT_EQ(schluss->seite, 1);
    // The bold run is set in the bold face.
    std::string fonts = Ausgabe("pdffonts '" + pdf + "' 2>/dev/null");
    // pdffonts gives one row per font. One bold and one other row mean that the bold run has a
    // face of its own and that the second page brought no further fonts.
    int fettZeilen = 0, andere = 0;
    std::istringstream zeilen(fonts);
    std::string zeile;
    for (int n = 0; std::getline(zeilen, zeile); ++n) {
        if (n < 2 || zeile.empty()) continue;  // the heading and the dashes
        (zeile.find("Bold") != std::string::npos ? fettZeilen : andere)++;
    }
    EXPECT_EQ(fettZeilen, 1) << fonts;
    EXPECT_EQ(andere, 1) << fonts;

    // The control prints itself into its page rectangle (printer pixels), page by page.
    std::string pdf2 = tmp / "rich2.pdf";
    Printer().SetPdfFileName(Utf8ToString(pdf2));
    // The rectangle is the same as above, now in pixels of the current printer; true as last
    // argument keeps the page margins out of the conversion.
    re->SetPageRect(Rect(ps.konvmm2Pix(30, true, true), ps.konvmm2Pix(40, false, true), ps.konvmm2Pix(150, true, true),
                         ps.konvmm2Pix(120, false, true)));
    // Print opens and closes its own job, so there is no BegindocPrim here and no job may be left
    // open afterwards.
    re->Print(u"Rich2");
    EXPECT_FALSE(Printer().Printing());
    auto w2 = PdfWoerter(pdf2, b, h);
    ASSERT_FALSE(w2.empty());
    EXPECT_EQ(w2.back().seite, 1);
    ImRechteck(w2, 2, 30, 40, 150, 120);
}

}  // namespace
