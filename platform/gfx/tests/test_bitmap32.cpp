// 32-bit bitmaps: blending with master alpha, clipped rectangles, anti-aliased lines and points,
// fixed-point polygons, text, and the way to and from the VCL bitmap.
#include "common/gfx_test_util.h"
#include "platform/gfx/bitmap32.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor32 kBlue = 0xFF0000FFu;

// Expected cmBlend result of f over an opaque b with master alpha m, written out.
TColor32 Expected(TColor32 f, TColor32 b, int m) {
    int a = (AlphaComponent(f) * m + 127) / 255;
    auto ch = [&](int fc, int bc) { return Byte((fc * a + bc * (255 - a) + 127) / 255); };
    return Color32(ch(RedComponent(f), RedComponent(b)), ch(GreenComponent(f), GreenComponent(b)),
                   ch(BlueComponent(f), BlueComponent(b)), 255);
}

int CountNot(const TBitmap32& b, TColor32 c) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) != c;
    return n;
}

}  // namespace

TEST(Bitmap32, MasterAlphaBlendPixelByPixel) {
    const TColor32 src[] = {0xFFFF0000u, 0x80FF0000u, 0x00FF0000u, 0xFF00FF00u, 0x40FFFFFFu, 0xC0000000u};
    TBitmap32 s(6, 1), d(6, 1);
    for (int x = 0; x < 6; ++x) s.SetPixel(x, 0, src[x]);
    s.SetDrawMode(dmBlend);
    for (int master : {255, 128, 1, 0}) {
        SCOPED_TRACE(master);
        d.Clear(kBlue);
        s.SetMasterAlpha(Byte(master));
        d.Draw(0, 0, s);
        for (int x = 0; x < 6; ++x) EXPECT_EQ(d.Pixel(x, 0), Expected(src[x], kBlue, master)) << x;
    }
    // Two values worked by hand: opaque red at half master alpha, half red at half master alpha.
    d.Clear(kBlue);
    s.SetMasterAlpha(128);
    d.Draw(0, 0, s);
    EXPECT_EQ(d.Pixel(0, 0), 0xFF80007Fu);
    EXPECT_EQ(d.Pixel(1, 0), 0xFF4000BFu);
    EXPECT_EQ(d.Pixel(2, 0), kBlue);
}

TEST(Bitmap32, DrawModesOffsetsAndClipping) {
    TBitmap32 s(3, 3), d(5, 5);
    s.Clear(0x80FF0000u);
    s.SetPixel(1, 1, 0x12345678u);
    s.SetOuterColor(0x12345678u);
    d.Clear(kBlue);
    d.Draw(-1, -1, s);  // dmOpaque: copied as they are, alpha included; off the edge clipped
    EXPECT_EQ(d.Pixel(0, 0), 0x12345678u);
    EXPECT_EQ(d.Pixel(1, 1), 0x80FF0000u);
    EXPECT_EQ(d.Pixel(2, 2), kBlue);
    d.Clear(kBlue);
    s.SetDrawMode(dmTransparent);
    d.Draw(2, 2, s);
    EXPECT_EQ(d.Pixel(3, 3), kBlue);  // the outer colour is left out
    EXPECT_EQ(d.Pixel(4, 4), 0x80FF0000u);
    d.Clear(kBlue);
    d.SetClipRect(Rect(0, 0, 2, 5));
    s.SetDrawMode(dmOpaque);
    d.Draw(Rect(1, 0, 3, 2), Rect(0, 0, 2, 2), s);
    EXPECT_EQ(d.Pixel(1, 0), 0x80FF0000u);
    EXPECT_EQ(d.Pixel(2, 0), kBlue);  // outside the clip rectangle
    // Merge onto a transparent target keeps the source's colour and alpha.
    TBitmap32 t(1, 1);
    t.SetCombineMode(cmMerge);
    t.SetPixelT(0, 0, 0x80FF0000u);
    EXPECT_EQ(t.Pixel(0, 0), 0x80FF0000u);
    t.SetCombineMode(cmBlend);
    t.Clear(0);
    t.SetPixelT(0, 0, 0x80FF0000u);
    EXPECT_EQ(t.Pixel(0, 0), 0x80800000u);  // blend assumes an opaque target
}

TEST(Bitmap32, RectanglesAreEndExclusiveAndClipped) {
    TBitmap32 b(10, 10);
    b.Clear(clWhite32);
    b.FillRectS(2, 2, 5, 4, clRed32);
    EXPECT_EQ(CountNot(b, clWhite32), 6);
    EXPECT_EQ(b.Pixel(4, 3), clRed32);
    EXPECT_EQ(b.Pixel(5, 3), clWhite32);
    b.Clear(clWhite32);
    b.SetClipRect(Rect(0, 0, 5, 10));
    b.FrameRectS(1, 1, 8, 4, clBlack32);
    EXPECT_EQ(b.Pixel(1, 1), clBlack32);
    EXPECT_EQ(b.Pixel(4, 3), clBlack32);
    EXPECT_EQ(b.Pixel(2, 2), clWhite32);   // inside the frame
    EXPECT_EQ(b.Pixel(7, 1), clWhite32);   // clipped
    EXPECT_EQ(CountNot(b, clWhite32), 4 + 4 + 1);
    b.ResetClipRect();
    b.Clear(clBlack32);
    b.FillRectTS(0, 0, 10, 10, 0x80FFFFFFu);
    EXPECT_EQ(b.Pixel(9, 9), 0xFF808080u);
    b.SetPixelS(-1, 0, clRed32);  // ignored
    EXPECT_EQ(b.Pixel(-1, 0), b.OuterColor());
}

TEST(Bitmap32, AntiAliasedLinesAndPoints) {
    TBitmap32 b(20, 12);
    b.Clear(clBlack32);
    b.LineAS(2, 3, 12, 3, clWhite32);  // on pixel centres: a plain line, end point left out
    for (int x = 2; x < 12; ++x) EXPECT_EQ(b.Pixel(x, 3), clWhite32) << x;
    EXPECT_EQ(b.Pixel(12, 3), clBlack32);
    EXPECT_EQ(b.Pixel(5, 4), clBlack32);
    b.LineFS(2, 6.5f, 12, 6.5f, clWhite32, true);  // half-way between rows: split evenly
    EXPECT_EQ(b.Pixel(12, 6), b.Pixel(5, 7));
    EXPECT_NEAR(RedComponent(b.Pixel(5, 6)), 128, 1);
    b.Clear(clBlack32);
    b.SetPenColor(clWhite32);
    b.MoveTo(0, 0);
    b.LineToAS(10, 5);  // a shallow slope: each column lit, partly on two rows
    int partial = 0;
    for (int x = 0; x < 10; ++x) {
        int lit = RedComponent(b.Pixel(x, x / 2)) + RedComponent(b.Pixel(x, x / 2 + 1));
        EXPECT_NEAR(lit, 255, 2) << x;
        partial += RedComponent(b.Pixel(x, x / 2)) < 250;
    }
    EXPECT_GT(partial, 3);
    EXPECT_EQ(b.PenPos().X, 10);
    b.Clear(clBlack32);
    b.SetPixelXS(Fixed(3) + FixedHalf, Fixed(4), clWhite32);  // half-way across: two halves
    EXPECT_NEAR(RedComponent(b.Pixel(3, 4)), 128, 1);
    EXPECT_NEAR(RedComponent(b.Pixel(4, 4)), 128, 1);
    EXPECT_EQ(b.Pixel(3, 5), clBlack32);
}

TEST(Bitmap32, FixedPointPolygons) {
    TBitmap32 b(24, 24);
    TPolygon32 sq;
    for (TPoint p : {Point(2, 2), Point(12, 2), Point(12, 12), Point(2, 12)}) sq.Add(FixedPoint(p));
    b.Clear(clWhite32);
    sq.DrawFill(b, clRed32);
    EXPECT_EQ(CountNot(b, clWhite32), 100);  // corners on pixel corners: pixels 2 … 11
    EXPECT_EQ(b.Pixel(11, 11), clRed32);
    EXPECT_EQ(sq.GetBoundingRect(), Rect(2, 2, 12, 12));

    // Two nested chains: a hole with the alternate rule, filled with the winding rule.
    TPolygon32 rings;
    for (TPoint p : {Point(0, 0), Point(20, 0), Point(20, 20), Point(0, 20)}) rings.Add(FixedPoint(p));
    rings.NewLine();
    for (TPoint p : {Point(5, 5), Point(15, 5), Point(15, 15), Point(5, 15)}) rings.Add(FixedPoint(p));
    b.Clear(clWhite32);
    rings.DrawFill(b, clBlack32);
    EXPECT_EQ(b.Pixel(10, 10), clWhite32);
    rings.SetFillMode(pfWinding);
    rings.DrawFill(b, clBlack32);
    EXPECT_EQ(b.Pixel(10, 10), clBlack32);

    // A half-pixel edge anti-aliased: the edge column is half covered.
    TPolygon32 half;
    half.SetAntialiased(true);
    half.SetAntialiasMode(am4times);
    for (TFloat x : {2.0f, 6.5f}) half.Add(FixedPoint(x, 2.0f));
    half.Add(FixedPoint(6.5f, 8.0f));
    half.Add(FixedPoint(2.0f, 8.0f));
    b.Clear(clWhite32);
    half.DrawFill(b, clBlack32);
    EXPECT_EQ(b.Pixel(5, 4), clBlack32);
    EXPECT_NEAR(RedComponent(b.Pixel(6, 4)), 128, 3);

    // An open chain: its edges without the closing one.
    TPolygon32 open;
    open.SetClosed(false);
    for (TPoint p : {Point(2, 20), Point(12, 20), Point(12, 22)}) open.Add(FixedPoint(p));
    b.Clear(clWhite32);
    open.DrawEdge(b, clBlack32);
    EXPECT_EQ(b.Pixel(7, 20), clBlack32);
    EXPECT_EQ(b.Pixel(12, 22), clBlack32);
    EXPECT_EQ(b.Pixel(7, 21), clWhite32);  // no edge back to the start

    // The grown outline is a band around the edges.
    auto band = sq.Outline()->Grow(FixedOne, -0.5f);
    b.Clear(clWhite32);
    band->DrawFill(b, clBlack32);
    EXPECT_EQ(b.Pixel(2, 7), clBlack32);
    EXPECT_EQ(b.Pixel(7, 7), clWhite32);
    TBitmap shot;
    shot.Assign(&b);
    gfxtest::SaveScreen(shot, "bitmap32_band");
}

TEST(Bitmap32, TextCanvasAndVclBitmaps) {
    TBitmap32 b(60, 20);
    b.Clear(clWhite32);
    b.Font().SetColor(clBlue);
    b.Font().SetHeight(-14);
    b.Textout(2, 2, Rect(0, 0, 30, 20), u"WWWWWWWW");
    int blue = 0, right = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            TColor32 c = b.Pixel(x, y);
            if (c != clWhite32) {
                blue += BlueComponent(c) > RedComponent(c);
                right += x >= 30;
            }
        }
    EXPECT_GT(blue, 10);
    EXPECT_EQ(right, 0);  // clipped
    EXPECT_GT(b.TextWidth(u"WW"), b.TextWidth(u"W"));

    b.Canvas().Brush().SetColor(clRed);
    b.Canvas().FillRect(Rect(40, 0, 50, 10));
    EXPECT_EQ(b.Pixel(45, 5), clRed32);

    // Into a VCL bitmap and back: alpha kept.
    TBitmap32 a(2, 1);
    a.SetPixel(0, 0, 0x80FF0000u);
    a.SetPixel(1, 0, clLime32);
    TBitmap vcl;
    vcl.Assign(&a);
    EXPECT_EQ(vcl.PixelFormat(), pf32bit);
    TBitmap32 back;
    back.Assign(&vcl);
    EXPECT_EQ(back.Pixel(0, 0), 0x80FF0000u);
    EXPECT_EQ(back.Pixel(1, 0), clLime32);

    // Onto a canvas: master alpha over the canvas's pixels.
    TBitmap target(2, 1);
    target.Canvas().Brush().SetColor(clBlack);
    target.Canvas().FillRect(Rect(0, 0, 2, 1));
    a.SetDrawMode(dmBlend);
    a.SetMasterAlpha(128);
    a.DrawTo(target.Canvas().Handle(), 0, 0);
    EXPECT_NEAR(GetRValue(target.Canvas().Pixels(0, 0)), 64, 2);
    EXPECT_NEAR(GetGValue(target.Canvas().Pixels(1, 0)), 128, 2);
}

TEST(Bitmap32, SizesAndChangeNotices) {
    TBitmap32 b;
    int changes = 0;
    b.OnChange = [&](TObject*) { ++changes; };
    b.SetSize(4, 3);
    EXPECT_EQ(b.Pixel(3, 2), 0u);  // new pixels are transparent black
    EXPECT_EQ(b.ClipRect(), Rect(0, 0, 4, 3));
    changes = 0;
    b.BeginUpdate();
    b.Clear(clRed32);
    b.FillRectS(0, 0, 2, 2, clBlue32);
    b.LineAS(0, 0, 3, 2, clWhite32);
    EXPECT_EQ(changes, 0);
    b.EndUpdate();
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(b.SetSize(70000, 70000), EInvalidGraphic);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Pixel(3, 2), clRed32);
    EXPECT_EQ(Color32(clRed), clRed32);
    EXPECT_EQ(WinColor(0x80123456u), RGB(0x12, 0x34, 0x56));
    EXPECT_THROW(b.LoadFromFile(u"/nonexistent/kv.png"), EInvalidGraphic);
    EXPECT_EQ(b.Width(), 4);
}
