/*
 * Checks TPrinter from the outside: choosing a printer, its measures and device mode, the job
 * cycle and the finished pages. Tests on the raster fixture read pixels back from page bitmaps,
 * while the PDF tests write into a temporary folder and look at the result with the poppler tools.
 * A job runs from BeginDoc over drawing and NewPage to EndDoc or Abort. Positions are given in
 * millimetres and turned into pixels at 300 dpi for the raster printer, 600 for PDF and 150 for
 * the PDF page rendered back.
 */
#include "common/gfx_test_util.h"
#include "platform/gfx/printers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Rounds to the nearest pixel at 25.4 mm to the inch: Px(20, 300) is 6000 / 25.4 = 236.2, so 236.
int Px(double mm, int dpi) { return int(std::lround(mm * dpi / 25.4)); }

// Gives -1 for a name not in the list. SetPrinterIndex takes -1 as the default printer, so a
// caller that needs one certain printer has to check what it got.
Integer IndexOf(const TPrinter& p, const String& name) {
    auto list = p.Printers();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return Integer(i);
    return -1;
}

// pdfinfo's output, or "" when the tool is missing.
std::string PdfInfo(const fs::path& pdf) {
    std::string cmd = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    std::string out;
    // When pdfinfo is missing, the shell still opens a pipe with nothing to read, so out stays
    // empty.
    if (FILE* f = popen(cmd.c_str(), "r")) {
        std::array<char, 256> buf{};
        while (fgets(buf.data(), int(buf.size()), f)) out += buf.data();
        pclose(f);
    }
    return out;
}

// The value of a "Name:   value" line of pdfinfo.
std::string Field(const std::string& info, const std::string& name) {
    // From "Pages:     2" the blanks behind the name are skipped and the rest of the line, "2", is
    // returned. Callers pass the name with its colon, since the value is looked for right behind
    // it.
    auto p = info.find(name);
    if (p == std::string::npos) return {};
    p = info.find_first_not_of(' ', p + name.size());
    return info.substr(p, info.find('\n', p) - p);
}

struct RasterPrinter : ::testing::Test {
    TPrinter prn;
    void SetUp() override {
        prn.EnableRasterPrinter(true);
        prn.SetPrinterIndex(IndexOf(prn, TPrinter::RasterPrinterName()));
        // A missing raster printer would silently select the default one. A fatal failure in SetUp
        // keeps the test body from running on it.
        ASSERT_EQ(prn.PrinterName(), TPrinter::RasterPrinterName());
    }
};

}  // namespace

TEST(Printer, ListHasThePdfPrinterAndTheRasterPrinterOnlyOnRequest) {
    TPrinter prn;
    EXPECT_GE(IndexOf(prn, u"PDF"), 0);
    EXPECT_EQ(IndexOf(prn, TPrinter::RasterPrinterName()), -1);
    EXPECT_GE(prn.PrinterIndex(), 0);
    prn.EnableRasterPrinter(true);
    Integer r = IndexOf(prn, TPrinter::RasterPrinterName());
    ASSERT_GE(r, 0);
    prn.SetPrinterIndex(r);
    EXPECT_EQ(prn.PrinterIndex(), r);
    prn.SetPrinterIndex(99);  // outside the list: unchanged
    EXPECT_EQ(prn.PrinterIndex(), r);
    prn.SetPrinterIndex(-1);  // the default printer
    EXPECT_NE(prn.PrinterIndex(), r);
    EXPECT_EQ(&Printer(), &Printer());
}

TEST_F(RasterPrinter, DeviceMeasuresOfA4At300Dpi) {
    struct Cap { int index, value; };
    // A4 is 210 × 297 mm, at 300 dpi 2480 × 3508 pixels. A margin of 50 on each side leaves 2380 ×
    // 3408, and HORZSIZE gives that width in whole millimetres: 2380 × 25.4 / 300 = 201.5, so 202.
    const Cap caps[] = {
        {LOGPIXELSX, 300}, {LOGPIXELSY, 300}, {PHYSICALWIDTH, 2480}, {PHYSICALHEIGHT, 3508},
        {PHYSICALOFFSETX, 50}, {PHYSICALOFFSETY, 50}, {HORZRES, 2380}, {VERTRES, 3408},
        {HORZSIZE, 202}, {VERTSIZE, 289},
    };
    for (auto c : caps) {
        EXPECT_EQ(GetDeviceCaps(prn.Handle(), c.index), c.value) << c.index;
        EXPECT_EQ(prn.DeviceCaps(c.index), c.value) << c.index;
    }
    EXPECT_EQ(prn.PageWidth(), 2380);
    EXPECT_EQ(prn.PageHeight(), 3408);
    // Fonts on the printer canvas are measured at the printer's resolution.
    prn.Canvas().Font().SetSize(10);
    // 10 pt at 300 dpi is 10 × 300 / 72 = 41.7, so 42. The minus sign marks a character height
    // without internal leading, hence the larger TextHeight.
    EXPECT_EQ(prn.Canvas().Font().Height(), -42);
    EXPECT_GT(prn.Canvas().TextHeight(u"X"), 42);

    prn.SetOrientation(poLandscape);
    EXPECT_EQ(prn.Orientation(), poLandscape);
    EXPECT_EQ(prn.DeviceCaps(PHYSICALWIDTH), 3508);
    EXPECT_EQ(prn.PageHeight(), 2380);
}

TEST_F(RasterPrinter, RectangleAtMillimetresLandsOnExactPixels) {
    prn.SetTitle(u"Testseite");
    prn.BeginDoc();
    EXPECT_TRUE(prn.Printing());
    EXPECT_EQ(prn.PageNumber(), 1);
    EXPECT_EQ(GetDeviceCaps(prn.Handle(), LOGPIXELSX), 300);
    TCanvas& c = prn.Canvas();
    c.Brush().SetStyle(bsClear);
    c.Pen().SetColor(clBlack);
    // 20 mm … 50 mm across and 30 mm … 40 mm down from the corner of the printable area.
    int l = Px(20, 300), t = Px(30, 300), r = Px(50, 300), b = Px(40, 300);
    // The corners come to 236, 354 and 591, 472. The clear brush leaves the inside white, which
    // the check at l + 5, t + 5 relies on.
    c.Rectangle(l, t, r, b);
    c.Font().SetSize(12);
    c.TextOut(l, b + 20, u"Seite 1");
    prn.NewPage();
    EXPECT_EQ(prn.PageNumber(), 2);
    c.Brush().SetColor(clRed);
    c.FillRect(Rect(0, 0, 10, 10));
    prn.EndDoc();
    EXPECT_FALSE(prn.Printing());
    ASSERT_EQ(prn.RasterPageCount(), 2);

    const TBitmap& page = prn.RasterPage(0);
    EXPECT_EQ(page.Width(), 2480);
    EXPECT_EQ(page.Height(), 3508);
    TBitmap p1(page);
    TCanvas& pc = p1.Canvas();
    // Canvas coordinates count from the printable corner, but the bitmap holds the whole sheet, so
    // the corner drawn at 236, 354 is found at 286, 404.
    const int o = 50;  // physical offset
    EXPECT_EQ(pc.Pixels(o + l, o + t), clBlack);
    EXPECT_EQ(pc.Pixels(o + r - 1, o + b - 1), clBlack);
    // Right and bottom are exclusive: r - 1 is the last column drawn and r itself stays white.
    EXPECT_EQ(pc.Pixels(o + r, o + t), clWhite);
    EXPECT_EQ(pc.Pixels(o + l - 1, o + t), clWhite);
    EXPECT_EQ(pc.Pixels(o + l + 5, o + t + 5), clWhite);
    EXPECT_EQ(pc.Pixels(o + (l + r) / 2, o + b - 1), clBlack);
    gfxtest::SaveScreen(p1, "raster_page1");

    TBitmap p2(prn.RasterPage(1));
    EXPECT_EQ(p2.Canvas().Pixels(o, o), clRed);
    EXPECT_EQ(p2.Canvas().Pixels(o + 10, o), clWhite);
    EXPECT_EQ(p2.Canvas().Pixels(o - 1, o), clWhite);  // the unprintable strip stays white
}

TEST_F(RasterPrinter, JobErrorsAndAbort) {
    EXPECT_THROW(prn.EndDoc(), EPrinter);
    EXPECT_THROW(prn.NewPage(), EPrinter);
    prn.BeginDoc();
    EXPECT_THROW(prn.BeginDoc(), EPrinter);
    Integer before = prn.PrinterIndex();
    prn.SetPrinterIndex(-1);  // not while printing
    EXPECT_EQ(prn.PrinterIndex(), before);
    prn.Canvas().Rectangle(0, 0, 10, 10);
    prn.Abort();
    EXPECT_FALSE(prn.Printing());
    EXPECT_TRUE(prn.Aborted());
    EXPECT_EQ(prn.RasterPageCount(), 0);
    prn.BeginDoc();  // a new job after the abort
    EXPECT_FALSE(prn.Aborted());
    prn.EndDoc();
    // BeginDoc opens the first page itself, so a job without any drawing still has one.
    EXPECT_EQ(prn.RasterPageCount(), 1);
}

TEST_F(RasterPrinter, DeviceModeIsKeptPerPrinter) {
    DEVMODEW dm{};
    ASSERT_TRUE(prn.GetDevMode(dm));
    EXPECT_EQ(dm.dmSize, 220);
    EXPECT_EQ(dm.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(dm.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(dm.dmCopies, 1);
    EXPECT_EQ(String(dm.dmDeviceName), TPrinter::RasterPrinterName());

    // A custom paper of 88.9 × 139.7 mm.
    dm.dmPaperSize = 0;
    // Paper sides are in tenths of a millimetre: 889 is 3.5 inches, 1050 pixels at 300 dpi, and
    // 1397 is 5.5 inches, 1650 pixels.
    dm.dmPaperWidth = 889;
    dm.dmPaperLength = 1397;
    dm.dmFields |= DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
    dm.dmCopies = 3;
    ASSERT_TRUE(prn.SetDevMode(dm));
    EXPECT_EQ(prn.DeviceCaps(PHYSICALWIDTH), Px(88.9, 300));
    EXPECT_EQ(prn.DeviceCaps(PHYSICALHEIGHT), Px(139.7, 300));
    EXPECT_EQ(prn.Copies(), 3);
    DEVMODEW again{};
    prn.GetDevMode(again);
    EXPECT_EQ(again.dmPaperWidth, 889);

    Integer raster = prn.PrinterIndex();
    prn.SetPrinterIndex(IndexOf(prn, u"PDF"));
    EXPECT_EQ(prn.DeviceCaps(PHYSICALWIDTH), Px(210, 600));  // the PDF printer keeps its own A4
    prn.SetPrinterIndex(raster);
    EXPECT_EQ(prn.DeviceCaps(PHYSICALWIDTH), Px(88.9, 300));
    prn.ResetDevMode();
    EXPECT_EQ(prn.DeviceCaps(PHYSICALWIDTH), 2480);
    EXPECT_EQ(prn.Copies(), 1);
}

TEST(PdfPrinter, WritesPagesOfTheChosenPaperSize) {
    const gfxtest::TempDir dir("pdf");
    TPrinter prn;
    prn.SetPrinterIndex(IndexOf(prn, u"PDF"));
    EXPECT_EQ(prn.DeviceCaps(LOGPIXELSX), 600);
    // With no offset, canvas coordinates count from the corner of the sheet. The millimetre check
    // on the rendered page depends on this.
    EXPECT_EQ(prn.DeviceCaps(PHYSICALOFFSETX), 0);

    struct Case { const char* file; SmallInt paper; TPrinterOrientation o; const char* size; };
    // Sizes are in points of 1/72 inch: 210 mm is 210 × 72 / 25.4 = 595.3, and letter's 8.5 × 11
    // inches are 612 × 792.
    const Case cases[] = {
        {"a4.pdf", DMPAPER_A4, poPortrait, "595 x 842 pts"},
        {"a4q.pdf", DMPAPER_A4, poLandscape, "842 x 595 pts"},
        {"letter.pdf", DMPAPER_LETTER, poPortrait, "612 x 792 pts"},
    };
    for (const auto& cs : cases) {
        DEVMODEW dm{};
        // Without the reset, the landscape of the second case would carry over into the third. The
        // orientation is set after SetDevMode because dm brings one of its own.
        prn.ResetDevMode();
        prn.GetDevMode(dm);
        dm.dmPaperSize = cs.paper;
        prn.SetDevMode(dm);
        prn.SetOrientation(cs.o);
        auto file = dir / cs.file;
        prn.SetPdfFileName(gfxtest::Str(file));
        prn.SetTitle(u"Logbuch");
        prn.BeginDoc();
        prn.Canvas().Font().SetSize(10);
        prn.Canvas().TextOut(100, 100, u"Seite 1 – Grüße");
        prn.Canvas().Rectangle(Px(20, 600), Px(20, 600), Px(50, 600), Px(40, 600));
        prn.NewPage();
        prn.Canvas().TextOut(100, 100, u"Seite 2");
        prn.EndDoc();
        ASSERT_TRUE(fs::exists(file)) << cs.file;
        EXPECT_EQ(prn.LastOutputFile(), gfxtest::Str(file));
        std::ifstream in(file, std::ios::binary);
        std::string head(5, '\0');
        in.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-");
        std::string info = PdfInfo(file);
        // Without pdfinfo, page count, size and title go unchecked and the case rests on the
        // file's existence, name and signature.
        if (!info.empty()) {
            EXPECT_EQ(Field(info, "Pages:"), "2") << info;
            EXPECT_TRUE(Field(info, "Page size:").starts_with(cs.size)) << info;
            EXPECT_NE(info.find("Logbuch"), std::string::npos) << info;
        }
    }
}

TEST(PdfPrinter, RenderedPageShowsTheRectangleAtItsMillimetres) {
    const gfxtest::TempDir dir("pdfpos");
    TPrinter prn;
    prn.SetPrinterIndex(IndexOf(prn, u"PDF"));
    prn.SetPdfFileName(gfxtest::Str(dir / "pos.pdf"));
    prn.BeginDoc();
    TCanvas& c = prn.Canvas();
    // 12 pixels at 600 dpi are 3 in the 150 dpi rendering, so a sample on an edge meets the line
    // despite rounding.
    c.Pen().SetWidth(Px(0.5, 600));
    c.Brush().SetStyle(bsClear);
    c.Rectangle(Px(20, 600), Px(30, 600), Px(50, 600), Px(40, 600));
    prn.EndDoc();
    std::string cmd = "pdftoppm -r 150 -png -singlefile '" + (dir / "pos.pdf").string() + "' '" +
                      (dir / "pos").string() + "' 2>/dev/null";
    // Here the tool is required: without a rendered page no position can be checked.
    if (std::system(cmd.c_str()) != 0 || !fs::exists(dir / "pos.png")) FAIL() << "pdftoppm did not render the page (poppler-utils is installed by the scripts)";
    TPicture pic;
    pic.LoadFromFile(gfxtest::Str(dir / "pos.png"));
    TBitmap& page = pic.Bitmap();
    EXPECT_EQ(page.Width(), Px(210, 150));
    // Takes millimetres from the sheet's corner; red alone is enough to tell black from white.
    auto dark = [&](double xmm, double ymm) {
        TColorRef v = TColorRef(page.Canvas().Pixels(Px(xmm, 150), Px(ymm, 150)));
        return GetRValue(v) < 128;
    };
    EXPECT_TRUE(dark(20, 35));  // left edge
    EXPECT_TRUE(dark(35, 30));  // top edge
    EXPECT_TRUE(dark(50, 35));  // right edge
    EXPECT_TRUE(dark(35, 40));  // bottom edge
    EXPECT_FALSE(dark(35, 35));
    EXPECT_FALSE(dark(18, 35));
    EXPECT_FALSE(dark(52, 35));
    gfxtest::SaveScreen(page, "pdf_page");
}

TEST(PdfPrinter, AbortRemovesTheFileAndAnUnwritablePathIsAnError) {
    const gfxtest::TempDir dir("pdfabort");
    TPrinter prn;
    prn.SetPrinterIndex(IndexOf(prn, u"PDF"));
    prn.SetPdfFileName(gfxtest::Str(dir / "weg.pdf"));
    prn.BeginDoc();
    prn.Canvas().TextOut(0, 0, u"x");
    prn.Abort();
    EXPECT_FALSE(fs::exists(dir / "weg.pdf"));

    prn.SetPdfFileName(gfxtest::Str(dir / "kein" / "ordner.pdf"));
    // The folder "kein" was not created, so the file cannot be opened, and the failed start must
    // not leave a job running.
    EXPECT_THROW(prn.BeginDoc(), EPrinter);
    EXPECT_FALSE(prn.Printing());

    // Without a file name the title names the file, with characters unfit for a name replaced.
    prn.SetPdfFileName(u"");
    prn.SetTitle(u"../Liste: a/b?");
    String name = prn.PdfFileName();
    // The leading dots are dropped, and "/", ":" and "?" each become "_", while the blank stays.
    EXPECT_TRUE(name.ends_with(u"/_Liste_ a_b_.pdf")) << StringToUtf8(name);
    EXPECT_EQ(name.find(u".."), String::npos);
}
