/*
 * Exercises the picture classes from raw pixel rows up to whole files, mostly on one small red and
 * blue picture with a single green pixel. Pictures are saved, loaded through the class under test
 * and assigned to a TBitmap, whose canvas is then sampled. Other tests feed in damaged data and
 * require two things together: an EInvalidGraphic and an unchanged old picture. Files go into a
 * temporary folder made per test, so tests do not see each other's output. Image lists are covered
 * at the end, with their strips, masks, disabled drawing and ownership.
 */
#include "common/gfx_test_util.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/streams.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A 16 × 12 test picture: red left half, blue right half, a green pixel at (3, 2).
void Paint(TBitmap& b) {
    b.SetSize(16, 12);
    b.Canvas().Brush().SetColor(clRed);
    b.Canvas().FillRect(Rect(0, 0, 8, 12));
    b.Canvas().Brush().SetColor(clBlue);
    b.Canvas().FillRect(Rect(8, 0, 16, 12));
    // Drawn last, since the red fill would cover it. Being off centre, it also reveals a picture
    // that was flipped or shifted.
    b.Canvas().SetPixels(3, 2, clLime);
}

// Binary mode keeps line-end bytes as they are on every platform. A file that cannot be opened
// gives an empty string, not an error.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Adds up the differences of the three channels, from 0 for equal colours to 765 for black against
// white. Both arguments must be plain RGB values, since system colours are not resolved here.
int ColourDistance(TColor a, TColor b) {
    TColorRef x = TColorRef(a), y = TColorRef(b);
    return std::abs(GetRValue(x) - GetRValue(y)) + std::abs(GetGValue(x) - GetGValue(y)) +
           std::abs(GetBValue(x) - GetBValue(y));
}

}  // namespace

TEST(Bitmap, ScanLineRowsAreBgraFor32BitAndBgrFor24Bit) {
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(5, 3);
    // Row 1 is the second row from the top, matching y = 1 on the canvas. The pointer leads into
    // the bitmap itself, so the bytes written below are seen by Pixels.
    Byte* row = b.ScanLine(1);
    ASSERT_NE(row, nullptr);
    row[4 * 2 + 0] = 0x11;  // B
    row[4 * 2 + 1] = 0x22;  // G
    row[4 * 2 + 2] = 0x33;  // R
    row[4 * 2 + 3] = 0xFF;
    EXPECT_EQ(b.Canvas().Pixels(2, 1), RGB(0x33, 0x22, 0x11));
    b.Canvas().SetPixels(4, 2, RGB(1, 2, 3));
    const Byte* r2 = b.ScanLine(2);
    // Pixel 4 starts at byte 4 · 4 = 16, and RGB(1, 2, 3) is stored with blue first: 3, 2, 1.
    EXPECT_EQ(r2[16], 3);
    EXPECT_EQ(r2[17], 2);
    EXPECT_EQ(r2[18], 1);
    // The height is 3, so the valid rows are 0 to 2; a row on either side gives null instead of a
    // stray pointer.
    EXPECT_EQ(b.ScanLine(3), nullptr);
    EXPECT_EQ(b.ScanLine(-1), nullptr);

    b.SetPixelFormat(pf24bit);  // converts, keeps the pixels
    EXPECT_EQ(b.Canvas().Pixels(2, 1), RGB(0x33, 0x22, 0x11));
    EXPECT_EQ(b.BytesPerScanLine(), 16);  // 15 bytes padded to 4
    // The row is fetched anew after the conversion: a row went from 5 · 4 = 20 bytes to 16, so the
    // earlier pointers no longer describe the pixels.
    Byte* p = b.ScanLine(0);
    p[3] = 0xAA;  // pixel 1: B G R
    p[4] = 0xBB;
    p[5] = 0xCC;
    EXPECT_EQ(b.Canvas().Pixels(1, 0), RGB(0xCC, 0xBB, 0xAA));
}

TEST(Bitmap, SetSizeKeepsPixelsAndFillsTheNewAreaWithTheBrush) {
    TBitmap b;
    Paint(b);
    // Must come before SetSize, which takes the brush colour of that moment for the area it adds.
    b.Canvas().Brush().SetColor(clYellow);
    b.SetSize(20, 14);
    EXPECT_EQ(b.Canvas().Pixels(3, 2), clLime);
    EXPECT_EQ(b.Canvas().Pixels(10, 5), clBlue);
    // (18, 13) lies outside the old 16 × 12 area, so it shows the brush, while the two pixels
    // above kept their picture.
    EXPECT_EQ(b.Canvas().Pixels(18, 13), clYellow);
    // Shrinking cuts off the right and the bottom; the top left part keeps its place, so (3, 2) is
    // still green.
    b.SetSize(4, 4);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Canvas().Pixels(3, 2), clLime);
    EXPECT_THROW(b.SetSize(1 << 20, 1 << 20), EInvalidGraphic);  // far too large: refused, kept
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Canvas().Pixels(3, 2), clLime);
    // One zero side is enough to make the bitmap empty, even though the other is 4.
    b.SetSize(0, 4);
    EXPECT_TRUE(b.Empty());
    b.Canvas().Rectangle(0, 0, 5, 5);  // drawing on an empty bitmap does nothing
}

TEST(Bitmap, FileRoundTripsKeepPixels) {
    const gfxtest::TempDir dir("roundtrip");
    TBitmap src;
    Paint(src);
    gfxtest::SaveScreen(src, "testpicture");

    // Lossless formats give the pixels back exactly.
    struct Lossless { const char* name; std::unique_ptr<TRasterImage> saver, loader; std::string magic; };
    std::vector<Lossless> cases;
    cases.push_back({"a.bmp", std::make_unique<TBitmap>(), std::make_unique<TBitmap>(), "BM"});
    cases.push_back({"a.png", std::make_unique<TPngImage>(), std::make_unique<TPngImage>(), "\x89PNG"});
    for (auto& cs : cases) {
        // Each format's class converts the bitmap on Assign, so the loop can treat all of them
        // through the common base class.
        cs.saver->Assign(src);
        auto file = dir / cs.name;
        cs.saver->SaveToFile(gfxtest::Str(file));
        // The first bytes prove that the right format was written, which the file name alone would
        // not.
        EXPECT_EQ(Bytes(file).substr(0, cs.magic.size()), cs.magic) << cs.name;
        cs.loader->LoadFromFile(gfxtest::Str(file));
        TBitmap back;
        back.Assign(*cs.loader);
        ASSERT_EQ(back.Width(), 16);
        ASSERT_EQ(back.Height(), 12);
        EXPECT_EQ(back.Canvas().Pixels(3, 2), clLime) << cs.name;
        EXPECT_EQ(back.Canvas().Pixels(1, 1), clRed) << cs.name;
        EXPECT_EQ(back.Canvas().Pixels(12, 10), clBlue) << cs.name;
    }
    TBitmap fromBmp;
    fromBmp.LoadFromFile(gfxtest::Str(dir / "a.bmp"));
    // The format comes from the file that was read: a fresh TBitmap that loads this BMP ends up
    // with 24 bits per pixel.
    EXPECT_EQ(fromBmp.PixelFormat(), pf24bit);

    // JPEG: through libjpeg, close colours; the quality changes the size.
    TJPEGImage jpg;
    jpg.Assign(src);
    jpg.SetCompressionQuality(95);
    jpg.SaveToFile(gfxtest::Str(dir / "hi.jpg"));
    // Only the quality changes between the two saves, so the difference in file size can come from
    // nothing else.
    jpg.SetCompressionQuality(10);
    jpg.SaveToFile(gfxtest::Str(dir / "lo.jpg"));
    EXPECT_EQ(Bytes(dir / "hi.jpg").substr(0, 2), "\xFF\xD8");
    EXPECT_GT(Bytes(dir / "hi.jpg").size(), Bytes(dir / "lo.jpg").size());
    TJPEGImage back;
    back.LoadFromFile(gfxtest::Str(dir / "hi.jpg"));
    TBitmap bb;
    bb.Assign(back);
    EXPECT_EQ(bb.Width(), 16);
    // JPEG changes colours slightly, so a summed channel difference below 40 counts as the same
    // colour; RGB(250, 5, 5) against red would give 15.
    EXPECT_LT(ColourDistance(bb.Canvas().Pixels(1, 1), clRed), 40);
    EXPECT_LT(ColourDistance(bb.Canvas().Pixels(13, 9), clBlue), 40);
    // The flag takes effect on what is saved afterwards. The result is loaded again, and equal
    // channels show that the colour is gone.
    jpg.SetGrayscale(true);
    std::string grey = jpg.SaveToBytes();
    TJPEGImage g;
    g.LoadFromBytes(grey);
    TBitmap gb;
    gb.Assign(g);
    TColorRef c = TColorRef(gb.Canvas().Pixels(1, 1));
    EXPECT_EQ(GetRValue(c), GetGValue(c));
    EXPECT_EQ(GetGValue(c), GetBValue(c));
}

TEST(Bitmap, BadFilesRaiseAndKeepTheOldPicture) {
    const gfxtest::TempDir dir("bad");
    { std::ofstream(dir / "broken.jpg") << "not a picture at all"; }
    { std::ofstream(dir / "cut.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0", 10); }
    TJPEGImage jpg;
    // The odd size serves as a marker: a width of 3 after the failed loads shows that none of them
    // touched the picture.
    jpg.SetSize(3, 3);
    EXPECT_THROW(jpg.LoadFromFile(gfxtest::Str(dir / "broken.jpg")), EInvalidGraphic);
    EXPECT_THROW(jpg.LoadFromFile(gfxtest::Str(dir / "missing.jpg")), EInvalidGraphic);
    EXPECT_EQ(jpg.Width(), 3);
    TBitmap b;
    Paint(b);
    // The file holds the full 8-byte PNG signature and two more bytes, so it is recognisable as
    // PNG but fails while being decoded.
    EXPECT_THROW(b.LoadFromFile(gfxtest::Str(dir / "cut.png")), EInvalidGraphic);
    EXPECT_EQ(b.Canvas().Pixels(3, 2), clLime);
    // A JPEG whose header claims 60000 × 60000 pixels is refused, not allocated.
    TJPEGImage small;
    small.Assign(b);
    std::string bomb = small.SaveToBytes();
    // Finds the baseline frame header, which holds the picture size. The assertion matters because
    // replace would throw on a position of npos.
    auto sof = bomb.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // Marker (2 bytes), length (2) and precision (1) come first, so height and width start at
    // offset 5. Each is a big-endian 16-bit number, and 0xEA60 is 60000.
    bomb.replace(sof + 5, 4, "\xEA\x60\xEA\x60");
    EXPECT_THROW(jpg.LoadFromBytes(bomb), EInvalidGraphic);
    EXPECT_EQ(jpg.Width(), 3);

    TPicture pic;
    EXPECT_THROW(pic.LoadFromFile(gfxtest::Str(dir / "x.txt")), EInvalidGraphic);
    // A picture that never held a graphic stays without one after a failed load, so Graphic() can
    // be null and callers must check it.
    EXPECT_EQ(pic.Graphic(), nullptr);
    // Saving into a folder that does not exist fails without leaving files behind.
    EXPECT_THROW(b.SaveToFile(gfxtest::Str(dir / "nofolder" / "a.bmp")), EInvalidGraphic);
    // A failed save leaves an existing file as it was.
    b.SaveToFile(gfxtest::Str(dir / "keep.bmp"));
    std::string before = Bytes(dir / "keep.bmp");
    TBitmap empty;
    // An empty bitmap cannot be saved. The target already exists here, so the test can show that
    // the failure neither truncates it nor leaves a .kvtmp file beside it.
    EXPECT_THROW(empty.SaveToFile(gfxtest::Str(dir / "keep.bmp")), EInvalidGraphic);
    EXPECT_EQ(Bytes(dir / "keep.bmp"), before);
    EXPECT_FALSE(fs::exists(dir / "keep.bmp.kvtmp"));
}

TEST(Picture, LoadFromFileChoosesTheClassByExtensionAndStreamsByContent) {
    const gfxtest::TempDir dir("picture");
    TBitmap src;
    Paint(src);
    TPngImage png;
    png.Assign(src);
    png.SaveToFile(gfxtest::Str(dir / "p.png"));
    src.SaveToFile(gfxtest::Str(dir / "p.bmp"));
    TJPEGImage jpg;
    jpg.Assign(src);
    // The upper-case extension is deliberate: the lookup below must ignore case to arrive at the
    // JPEG class.
    jpg.SaveToFile(gfxtest::Str(dir / "p.JPG"));
    TIcon ico;
    ico.Assign(src);
    ico.SaveToFile(gfxtest::Str(dir / "p.ico"));

    TPicture pic;
    // One TPicture is used for all four loads, so each must replace the graphic by an object of
    // another class. Pointers obtained from Graphic() before a load should not be kept.
    pic.LoadFromFile(gfxtest::Str(dir / "p.png"));
    EXPECT_NE(dynamic_cast<TPngImage*>(pic.Graphic()), nullptr);
    pic.LoadFromFile(gfxtest::Str(dir / "p.bmp"));
    EXPECT_NE(dynamic_cast<TBitmap*>(pic.Graphic()), nullptr);
    pic.LoadFromFile(gfxtest::Str(dir / "p.JPG"));
    EXPECT_NE(dynamic_cast<TJPEGImage*>(pic.Graphic()), nullptr);
    pic.LoadFromFile(gfxtest::Str(dir / "p.ico"));
    EXPECT_NE(dynamic_cast<TIcon*>(pic.Graphic()), nullptr);
    EXPECT_EQ(pic.Width(), 16);
    // The bitmap view converts the graphic.
    EXPECT_EQ(pic.Bitmap().Canvas().Pixels(3, 2), clLime);

    TMemoryStream ms;
    png.SaveToStream(ms);
    // Saving leaves the position behind the written bytes; without the rewind the load would start
    // at the end and find no data.
    ms.SetPosition(0);
    TPicture fromStream;
    fromStream.LoadFromStream(ms);
    // A stream has no file name, so the PNG class can only have been chosen from the content.
    EXPECT_NE(dynamic_cast<TPngImage*>(fromStream.Graphic()), nullptr);
    EXPECT_EQ(fromStream.Bitmap().Canvas().Pixels(3, 2), clLime);
}

TEST(Picture, GifIsReadOnly) {
    const gfxtest::TempDir dir("gif");
    // A 1 × 1 GIF whose only pixel is palette entry 0, red.
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                                 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
    { std::ofstream(dir / "red.gif", std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif); }
    TPicture pic;
    pic.LoadFromFile(gfxtest::Str(dir / "red.gif"));
    ASSERT_NE(dynamic_cast<TGIFImage*>(pic.Graphic()), nullptr);
    EXPECT_EQ(pic.Bitmap().Canvas().Pixels(0, 0), clRed);
    TGIFImage g;
    g.LoadFromFile(gfxtest::Str(dir / "red.gif"));
    // Saving must fail before a file is created, which the check for out.gif confirms.
    EXPECT_THROW(g.SaveToFile(gfxtest::Str(dir / "out.gif")), EInvalidGraphic);
    EXPECT_FALSE(fs::exists(dir / "out.gif"));
}

TEST(Picture, SvgRendersAtTheAskedSize) {
    const gfxtest::TempDir dir("svg");
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(dir / "icon.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
               "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
               "<rect x='10' y='0' width='10' height='10' fill='#0000ff'/></svg>";
    }
    TPicture pic;
    pic.LoadFromFile(gfxtest::Str(dir / "icon.svg"));
    auto* svg = dynamic_cast<TSVGGraphic*>(pic.Graphic());
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(svg->DefaultSize(), (TSize{20, 10}));
    // Four times the default size, so the colours meet at x = 40 and the samples at 20 and 60 fall
    // in the middle of each half.
    auto big = svg->Render(80, 40);
    ASSERT_EQ(big->Width(), 80);
    EXPECT_EQ(big->Canvas().Pixels(20, 20), clRed);
    EXPECT_EQ(big->Canvas().Pixels(60, 20), clBlue);
    gfxtest::SaveScreen(*big, "svg");

    TBitmap target(100, 50);
    // Drawing at a point uses the size set here: the picture covers x 0..39 of the target, so x =
    // 50 stays white.
    svg->SetSize(40, 20);
    target.Canvas().Draw(0, 0, *svg);
    EXPECT_EQ(target.Canvas().Pixels(10, 10), clRed);
    EXPECT_EQ(target.Canvas().Pixels(30, 10), clBlue);
    EXPECT_EQ(target.Canvas().Pixels(50, 10), clWhite);

    TSVGGraphic bad;
    EXPECT_THROW(bad.LoadFromBytes("<nope"), EInvalidGraphic);
}

TEST(ImageList, AddSplitsStripsDrawsAndGreysDisabledImages) {
    TImageList il(8, 8);
    TBitmap strip(24, 8);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect(Rect(0, 0, 8, 8));
    strip.Canvas().Brush().SetColor(clLime);
    strip.Canvas().FillRect(Rect(8, 0, 16, 8));
    strip.Canvas().Brush().SetColor(clBlue);
    strip.Canvas().FillRect(Rect(16, 0, 24, 8));
    // The 24-pixel strip is cut into 24 / 8 = 3 images, and the result is the index of the first
    // one.
    EXPECT_EQ(il.Add(strip), 0);
    EXPECT_EQ(il.Count(), 3);
    TBitmap big(32, 32);  // scaled to the list size
    // Its height differs from the list's, so it is not cut into four but scaled down to one image,
    // and the count rises by 1.
    EXPECT_EQ(il.Add(big), 3);
    EXPECT_EQ(il.Count(), 4);

    TBitmap masked(8, 8);
    masked.Canvas().Brush().SetColor(clFuchsia);
    masked.Canvas().FillRect(Rect(0, 0, 8, 8));
    masked.Canvas().Brush().SetColor(clNavy);
    masked.Canvas().FillRect(Rect(2, 2, 6, 6));
    EXPECT_EQ(il.AddMasked(masked, clFuchsia), 4);

    TBitmap target(40, 10);
    il.Draw(target.Canvas(), 0, 0, 1);
    // Image 4 starts at x = 10, so target (10, 0) is its fuchsia corner, left transparent, and
    // (13, 3) is its pixel (3, 3) inside the navy square.
    il.Draw(target.Canvas(), 10, 0, 4);
    il.Draw(target.Canvas(), 20, 0, 2, false);
    il.Draw(target.Canvas(), 30, 0, 99);  // no such image: nothing
    EXPECT_EQ(target.Canvas().Pixels(4, 4), clLime);
    EXPECT_EQ(target.Canvas().Pixels(10, 0), clWhite);  // masked out
    EXPECT_EQ(target.Canvas().Pixels(13, 3), clNavy);
    TColorRef g = TColorRef(target.Canvas().Pixels(24, 4));
    EXPECT_EQ(GetRValue(g), GetBValue(g));  // grey
    // Pure blue would turn into a dark grey by brightness alone; a value above 127 requires the
    // disabled look to be lightened too.
    EXPECT_GT(GetRValue(g), 127);
    EXPECT_EQ(target.Canvas().Pixels(34, 4), clWhite);

    TBitmap out;
    EXPECT_TRUE(il.GetBitmap(0, out));
    EXPECT_EQ(out.Canvas().Pixels(1, 1), clRed);
    EXPECT_FALSE(il.GetBitmap(9, out));
    il.Delete(0);
    EXPECT_EQ(il.Count(), 4);
    il.SetSize(16, 16);
    // Changing the size empties the list, so the images have to be added again afterwards.
    EXPECT_EQ(il.Count(), 0);
    EXPECT_EQ(il.Add(TBitmap()), -1);

    TComponent owner;
    // Must not be deleted here: the owner lives on the stack and frees it when the test ends.
    auto* owned = new TImageList(&owner);  // freed by its owner
    EXPECT_EQ(owned->Owner(), &owner);
    EXPECT_EQ(owned->Width(), 16);
}
