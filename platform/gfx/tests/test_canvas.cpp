#include "common/gfx_test_util.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/printers.h"

#include <gtest/gtest.h>

namespace {

// A white 40 × 30 bitmap.
struct Board {
    TBitmap bmp{40, 30};
    TCanvas& c = bmp.Canvas();
    TColor px(int x, int y) { return bmp.Canvas().Pixels(x, y); }
    int Count(TColor col) {
        int n = 0;
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x) n += px(x, y) == col;
        return n;
    }
};

}  // namespace

TEST(Canvas, NewBitmapIsWhiteAndPixelsOutsideAreInvalid) {
    Board b;
    EXPECT_EQ(b.Count(clWhite), 40 * 30);
    EXPECT_EQ(b.c.Pixels(40, 0), CLR_INVALID);
    EXPECT_EQ(b.c.Pixels(-1, 5), CLR_INVALID);
    b.c.SetPixels(3, 4, clRed);
    EXPECT_EQ(b.px(3, 4), clRed);
    b.c.SetPixels(99, 99, clRed);  // ignored
    EXPECT_EQ(b.c.ClipRect(), Rect(0, 0, 40, 30));
}

TEST(Canvas, RectangleIsEndExclusiveWithPenOutlineAndBrushInside) {
    Board b;
    b.c.Pen().SetColor(clBlue);
    b.c.Brush().SetColor(clYellow);
    b.c.Rectangle(2, 3, 12, 9);
    EXPECT_EQ(b.px(2, 3), clBlue);
    EXPECT_EQ(b.px(11, 3), clBlue);   // Right - 1 painted
    EXPECT_EQ(b.px(12, 3), clWhite);  // Right not
    EXPECT_EQ(b.px(11, 8), clBlue);
    EXPECT_EQ(b.px(2, 9), clWhite);   // Bottom not
    EXPECT_EQ(b.px(5, 5), clYellow);
    EXPECT_EQ(b.Count(clBlue), 2 * 10 + 2 * 4);
    EXPECT_EQ(b.Count(clYellow), 8 * 4);
}

TEST(Canvas, RectangleWithoutPenFillsOnePixelLess) {
    Board b;
    b.c.Pen().SetStyle(psClear);
    b.c.Brush().SetColor(clGreen);
    b.c.Rectangle(0, 0, 10, 5);
    EXPECT_EQ(b.Count(clGreen), 9 * 4);
    EXPECT_EQ(b.px(9, 0), clWhite);
}

TEST(Canvas, FillRectAndFrameRectUseTheBrush) {
    Board b;
    b.c.Brush().SetColor(clRed);
    b.c.FillRect(Rect(1, 1, 5, 4));
    EXPECT_EQ(b.Count(clRed), 4 * 3);
    EXPECT_EQ(b.px(5, 1), clWhite);
    b.c.Brush().SetColor(clNavy);
    b.c.FrameRect(Rect(10, 10, 15, 14));
    EXPECT_EQ(b.Count(clNavy), 2 * 5 + 2 * 2);
    EXPECT_EQ(b.px(12, 12), clWhite);
    b.c.Brush().SetStyle(bsClear);
    b.c.FillRect(Rect(20, 20, 30, 30));  // a clear brush paints nothing
    EXPECT_EQ(b.px(25, 25), clWhite);
}

TEST(Canvas, LineToLeavesOutTheEndPointAndMovesPenPos) {
    struct Case { TPoint from, to; int pixels; };
    const Case cases[] = {
        {{0, 5}, {10, 5}, 10},  // horizontal
        {{5, 0}, {5, 10}, 10},  // vertical
        {{0, 0}, {8, 8}, 8},    // diagonal
        {{10, 10}, {2, 7}, 8},  // backwards and shallow
        {{3, 3}, {3, 3}, 0},    // a point: nothing
    };
    for (const auto& cs : cases) {
        Board b;
        b.c.Pen().SetColor(clBlack);
        b.c.MoveTo(cs.from.X, cs.from.Y);
        b.c.LineTo(cs.to.X, cs.to.Y);
        EXPECT_EQ(b.Count(clBlack), cs.pixels) << cs.to.X << "," << cs.to.Y;
        EXPECT_EQ(b.px(cs.to.X, cs.to.Y), clWhite);
        if (cs.pixels) {
            EXPECT_EQ(b.px(cs.from.X, cs.from.Y), clBlack);
        }
        EXPECT_EQ(b.c.PenPos(), cs.to);
    }
}

TEST(Canvas, DottedLineFillsGapsOnlyInOpaqueMode) {
    Board b;
    b.c.Brush().SetColor(clRed);  // background colour of the gaps
    b.c.Pen().SetStyle(psDot);
    b.c.MoveTo(0, 1);
    b.c.LineTo(12, 1);
    EXPECT_EQ(b.px(0, 1), clBlack);
    EXPECT_EQ(b.px(3, 1), clRed);
    EXPECT_EQ(b.px(6, 1), clBlack);
    SetBkMode(b.c.Handle(), TRANSPARENT);
    b.c.MoveTo(0, 2);
    b.c.LineTo(12, 2);
    EXPECT_EQ(b.px(3, 2), clWhite);
    EXPECT_EQ(b.px(7, 2), clBlack);
}

TEST(Canvas, XorPenTwiceRestores) {
    Board b;
    b.c.Brush().SetColor(clLime);
    b.c.FillRect(Rect(0, 0, 20, 30));
    b.c.Pen().SetMode(pmXor);
    b.c.Pen().SetColor(clWhite);
    b.c.MoveTo(0, 10);
    b.c.LineTo(40, 10);
    EXPECT_EQ(b.px(5, 10), clFuchsia);  // lime xor white
    EXPECT_EQ(b.px(25, 10), clBlack);   // white xor white
    b.c.Brush().SetStyle(bsClear);
    b.c.Rectangle(5, 5, 15, 15);  // shapes xor their outline too
    EXPECT_EQ(b.px(5, 7), clFuchsia);
    b.c.Rectangle(5, 5, 15, 15);
    b.c.MoveTo(0, 10);
    b.c.LineTo(40, 10);
    EXPECT_EQ(b.Count(clLime), 20 * 30);
    b.c.Pen().SetMode(pmNot);
    b.c.MoveTo(0, 0);
    b.c.LineTo(2, 0);
    EXPECT_EQ(b.px(0, 0), clFuchsia);
}

TEST(Canvas, DrawEdgeFollowsTheWindowsPixelPattern) {
    const TColor light = TColor(ColorToRGB(cl3DLight)), dark = TColor(ColorToRGB(cl3DDkShadow)),
                 white = TColor(ColorToRGB(clBtnHighlight)), shadow = TColor(ColorToRGB(clBtnShadow)),
                 face = TColor(ColorToRGB(clBtnFace));
    struct Case { unsigned edge; TColor outerLT, outerRB, innerLT, innerRB; };
    const Case cases[] = {
        {EDGE_RAISED, light, dark, white, shadow},
        {EDGE_SUNKEN, shadow, white, dark, light},
        {EDGE_ETCHED, shadow, white, white, shadow},
        {EDGE_BUMP, light, dark, dark, light},
    };
    for (const auto& cs : cases) {
        Board b;
        TRect r = Rect(0, 0, 10, 8);
        ASSERT_TRUE(DrawEdge(b.c.Handle(), r, cs.edge, BF_RECT | BF_MIDDLE | BF_ADJUST));
        EXPECT_EQ(r, Rect(2, 2, 8, 6)) << cs.edge;
        EXPECT_EQ(b.px(0, 0), cs.outerLT) << cs.edge;
        EXPECT_EQ(b.px(0, 6), cs.outerLT);
        EXPECT_EQ(b.px(8, 0), cs.outerLT);
        EXPECT_EQ(b.px(9, 0), cs.outerRB);  // top-right corner belongs to the bottom-right colour
        EXPECT_EQ(b.px(0, 7), cs.outerRB);  // so does bottom-left
        EXPECT_EQ(b.px(9, 7), cs.outerRB);
        EXPECT_EQ(b.px(1, 1), cs.innerLT);
        EXPECT_EQ(b.px(8, 1), cs.innerRB);
        EXPECT_EQ(b.px(1, 6), cs.innerRB);
        EXPECT_EQ(b.px(7, 6), cs.innerRB);
        EXPECT_EQ(b.px(4, 4), face);  // BF_MIDDLE
        EXPECT_EQ(b.px(10, 0), clWhite);
    }
    Board b;
    TRect r = Rect(0, 0, 10, 10);
    DrawEdge(b.c.Handle(), r, BDR_SUNKENOUTER, BF_TOP | BF_LEFT);
    EXPECT_EQ(r, Rect(0, 0, 10, 10));  // no BF_ADJUST
    EXPECT_EQ(b.px(9, 0), shadow);
    EXPECT_EQ(b.px(9, 1), clWhite);
    EXPECT_EQ(b.px(1, 1), clWhite);
}

TEST(Canvas, DrawFocusRectInvertsADottedFrameAndTwiceRestores) {
    Board b;
    b.c.DrawFocusRect(Rect(2, 2, 10, 8));
    EXPECT_EQ(b.px(2, 2), clBlack);
    EXPECT_EQ(b.px(3, 2), clWhite);
    EXPECT_EQ(b.px(4, 2), clBlack);
    EXPECT_EQ(b.px(2, 3), clWhite);
    EXPECT_EQ(b.px(5, 5), clWhite);
    EXPECT_GT(b.Count(clBlack), 8);
    b.c.DrawFocusRect(Rect(2, 2, 10, 8));
    EXPECT_EQ(b.Count(clWhite), 40 * 30);
}

TEST(Canvas, EllipseAndPolygonStayInsideTheirBox) {
    Board b;
    b.c.Pen().SetColor(clRed);
    b.c.Brush().SetColor(clRed);
    b.c.Ellipse(5, 5, 25, 21);
    int n = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (b.px(x, y) == clRed) {
                ++n;
                EXPECT_TRUE(x >= 5 && x < 25 && y >= 5 && y < 21) << x << "," << y;
            }
    EXPECT_GT(n, 200);
    EXPECT_EQ(b.px(15, 13), clRed);
    EXPECT_EQ(b.px(5, 5), clWhite);  // corner of the box is outside the ellipse

    Board p;
    p.c.Brush().SetColor(clBlue);
    p.c.Pen().SetStyle(psClear);
    p.c.Polygon({{0, 0}, {20, 0}, {0, 20}});
    EXPECT_EQ(p.px(3, 3), clBlue);
    EXPECT_EQ(p.px(18, 18), clWhite);
}

TEST(Canvas, ArcPieAndChordRunCounterClockwise) {
    Board b;
    b.c.Brush().SetColor(clRed);
    b.c.Pen().SetColor(clRed);
    // From the radial to the right (east) counter-clockwise to the one upwards: the top-right quarter.
    b.c.Pie(0, 0, 30, 30, 30, 15, 15, 0);
    EXPECT_EQ(b.px(22, 8), clRed);
    EXPECT_EQ(b.px(8, 8), clWhite);
    EXPECT_EQ(b.px(8, 22), clWhite);
    EXPECT_EQ(b.px(22, 22), clWhite);
}

TEST(Canvas, PolylineRoundRectChordAndBezier) {
    Board b;
    b.c.Polyline({{0, 0}, {5, 0}, {5, 5}});
    EXPECT_EQ(b.px(4, 0), clBlack);
    EXPECT_EQ(b.px(5, 0), clBlack);  // inner corner drawn by the second segment
    EXPECT_EQ(b.px(5, 4), clBlack);
    EXPECT_EQ(b.px(5, 5), clWhite);  // the last point is left out
    EXPECT_EQ(b.Count(clBlack), 10);

    Board r;
    r.c.Brush().SetColor(clRed);
    r.c.Pen().SetColor(clRed);
    r.c.RoundRect(0, 0, 20, 20, 10, 10);
    EXPECT_EQ(r.px(0, 0), clWhite);  // rounded corner
    EXPECT_EQ(r.px(10, 0), clRed);
    EXPECT_EQ(r.px(10, 10), clRed);
    EXPECT_EQ(r.px(20, 10), clWhite);

    Board c;
    c.c.Brush().SetColor(clBlue);
    c.c.Pen().SetColor(clBlue);
    c.c.Chord(0, 0, 30, 30, 30, 15, 0, 15);  // the upper half
    EXPECT_EQ(c.px(15, 5), clBlue);
    EXPECT_EQ(c.px(15, 25), clWhite);

    Board z;
    z.c.PolyBezier({{0, 20}, {10, 0}, {20, 0}, {30, 20}});
    EXPECT_GT(z.Count(clBlack), 30);
    EXPECT_EQ(z.px(15, 19), clWhite);
    int top = 99;
    for (int y = 0; y < 30; ++y)
        if (z.px(15, y) == clBlack) top = std::min(top, y);
    EXPECT_GE(top, 4);  // the curve rises towards, not to, its control points
    EXPECT_LE(top, 7);
}

TEST(Canvas, TextOutPaintsInTheFontColourInsideItsBox) {
    Board b;
    b.bmp.SetSize(120, 40);
    b.c.Font().SetName(u"DejaVu Sans");
    b.c.Font().SetSize(14);
    b.c.Font().SetColor(clRed);
    b.c.Brush().SetColor(clYellow);
    TSize ext = b.c.TextExtent(u"Hamburg");
    ASSERT_GT(ext.cx, 20);
    ASSERT_GT(ext.cy, 10);
    b.c.TextOut(10, 5, u"Hamburg");
    EXPECT_EQ(b.c.PenPos(), Point(10 + ext.cx, 5));
    int red = 0, outsideInk = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            TColor c = b.px(x, y);
            bool inBox = x >= 10 && x < 10 + ext.cx && y >= 5 && y < 5 + ext.cy;
            if (c == clRed) ++red;
            if (!inBox && c != clWhite) ++outsideInk;
            if (inBox && c == clWhite) ADD_FAILURE() << "opaque text leaves the box background white at " << x << "," << y;
        }
    EXPECT_GT(red, 20);
    EXPECT_EQ(outsideInk, 0);
    EXPECT_EQ(b.px(10, 5), clYellow);  // opaque: the box takes the brush colour
    gfxtest::SaveScreen(b.bmp, "textout");

    Board t;
    t.bmp.SetSize(120, 40);
    t.c.Font().SetColor(clBlue);
    t.c.Brush().SetStyle(bsClear);
    t.c.TextOut(10, 5, u"Hamburg");
    EXPECT_EQ(t.px(10, 5), clWhite);  // transparent
    EXPECT_GT(t.Count(clBlue), 5);
}

TEST(Canvas, TextRectClipsAndFillsTheRectangle) {
    Board b;
    b.bmp.SetSize(100, 30);
    b.c.Font().SetColor(clBlack);
    b.c.Brush().SetColor(clAqua);
    b.c.TextRect(Rect(10, 5, 30, 25), 12, 6, u"WWWWWWWWWWWW");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            if (b.px(x, y) != clWhite) {
                EXPECT_TRUE(x >= 10 && x < 30 && y >= 5 && y < 25) << x << "," << y;
            }
    EXPECT_EQ(b.px(10, 24), clAqua);
}

TEST(Canvas, TextMetricsMatchTheExtent) {
    Board b;
    b.c.Font().SetSize(20);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(b.c.Handle(), tm));
    EXPECT_EQ(tm.tmHeight, b.c.TextHeight(u"X"));
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GE(tm.tmInternalLeading, 0);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    b.c.Font().SetStyle(fsBold);
    GetTextMetrics(b.c.Handle(), tm);
    EXPECT_EQ(tm.tmWeight, 700);
}

TEST(Canvas, RotatedTextGoesUpwards) {
    Board b;
    b.bmp.SetSize(40, 120);
    b.c.Font().SetSize(12);
    b.c.Font().SetOrientation(900);
    b.c.Brush().SetStyle(bsClear);
    b.c.TextOut(5, 110, u"Vertikal");
    int top = 999, right = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 40; ++x)
            if (b.px(x, y) != clWhite) {
                top = std::min(top, y);
                right = std::max(right, x);
            }
    EXPECT_LT(top, 70);     // runs up from y = 110
    EXPECT_LT(right, 30);   // narrow: one line height wide
}

TEST(Canvas, DrawTextCalcRectAlignmentAndBreaks) {
    Board b;
    b.bmp.SetSize(200, 100);
    HDC dc = b.c.Handle();
    int w = b.c.TextWidth(u"Alpha"), h = b.c.TextHeight(u"A");

    TRect r = Rect(10, 10, 10, 10);
    EXPECT_EQ(DrawText(dc, u"Alpha", -1, r, DT_CALCRECT | DT_SINGLELINE), h);
    EXPECT_EQ(r, Rect(10, 10, 10 + w, 10 + h));
    EXPECT_EQ(b.Count(clWhite), 200 * 100);  // CALCRECT draws nothing

    r = Rect(0, 0, 200, 0);
    EXPECT_EQ(DrawText(dc, u"Eins\r\nZwei\nDrei", -1, r, DT_CALCRECT), 3 * h);
    r = Rect(0, 0, b.c.TextWidth(u"Alpha Beta") + 2, 0);
    EXPECT_EQ(DrawText(dc, u"Alpha Beta Alpha Beta", -1, r, DT_CALCRECT | DT_WORDBREAK), 2 * h);
    EXPECT_LE(r.Width(), b.c.TextWidth(u"Alpha Beta") + 2);
    r = Rect(0, 0, b.c.TextWidth(u"WWW"), 0);
    EXPECT_EQ(DrawText(dc, u"WWWWWWW", -1, r, DT_CALCRECT | DT_WORDBREAK), 3 * h);  // cut mid-word
    r = Rect(0, 0, 1, 0);
    EXPECT_EQ(DrawText(dc, u"ab", -1, r, DT_CALCRECT | DT_WORDBREAK), 2 * h);  // one character a line at least
    r = Rect(0, 0, 50, 0);
    EXPECT_EQ(DrawText(dc, u"", -1, r, DT_CALCRECT), 0);
    r = Rect(0, 0, 50, 0);
    EXPECT_EQ(DrawText(dc, u"&Datei", -1, r, DT_CALCRECT | DT_SINGLELINE), h);
    EXPECT_EQ(r.Width(), b.c.TextWidth(u"Datei"));
    r = Rect(0, 0, 50, 0);
    DrawText(dc, u"&Datei", -1, r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(r.Width(), b.c.TextWidth(u"&Datei"));
    r = Rect(0, 0, 40, 0);
    DrawText(dc, u"Sehr langer Text ohne Platz", -1, r, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(r.Width(), 40);

    // Right-aligned, vertically centred: ink ends at the right edge and sits in the middle.
    b.c.Brush().SetStyle(bsClear);
    r = Rect(0, 0, 200, 60);
    DrawText(dc, u"Rechts", -1, r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    int minX = 999, maxX = 0, minY = 999, maxY = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (b.px(x, y) != clWhite) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
    EXPECT_GT(minX, 200 - b.c.TextWidth(u"Rechts") - 2);
    EXPECT_GE(maxX, 190);
    EXPECT_GE(minY, (60 - h) / 2);
    EXPECT_LE(maxY, (60 + h) / 2);
    gfxtest::SaveScreen(b.bmp, "drawtext");
}

TEST(Canvas, ClipRectLimitsDrawing) {
    Board b;
    b.c.SetClipRect(Rect(5, 5, 10, 10));
    EXPECT_EQ(b.c.ClipRect(), Rect(5, 5, 10, 10));
    b.c.Brush().SetColor(clRed);
    b.c.FillRect(Rect(0, 0, 40, 30));
    b.c.MoveTo(0, 7);
    b.c.LineTo(40, 7);
    EXPECT_EQ(b.Count(clRed) + b.Count(clBlack), 25);
    b.c.ResetClipRect();
    IntersectClipRect(b.c.Handle(), 0, 0, 2, 2);
    b.c.FillRect(Rect(0, 0, 40, 30));
    EXPECT_EQ(b.Count(clRed) + b.Count(clBlack), 29);
    SelectClipRgn(b.c.Handle(), nullptr);
    EXPECT_EQ(b.c.ClipRect(), Rect(0, 0, 40, 30));
}

TEST(Canvas, CopyRectDrawAndStretchDraw) {
    TBitmap src(4, 4);
    src.Canvas().Brush().SetColor(clRed);
    src.Canvas().FillRect(Rect(0, 0, 2, 4));
    src.Canvas().Brush().SetColor(clBlue);
    src.Canvas().FillRect(Rect(2, 0, 4, 4));

    Board b;
    b.c.CopyRect(Rect(10, 10, 14, 14), src.Canvas(), Rect(0, 0, 4, 4));
    EXPECT_EQ(b.px(10, 10), clRed);
    EXPECT_EQ(b.px(13, 13), clBlue);
    EXPECT_EQ(b.px(14, 13), clWhite);

    b.c.StretchDraw(Rect(0, 0, 8, 2), src);
    EXPECT_EQ(b.px(3, 1), clRed);
    EXPECT_EQ(b.px(4, 1), clBlue);
    EXPECT_EQ(b.px(8, 1), clWhite);

    // Transparent: the bottom-left colour (red) is left out.
    src.SetTransparent(true);
    b.c.Draw(20, 20, src);
    EXPECT_EQ(b.px(20, 20), clWhite);
    EXPECT_EQ(b.px(23, 20), clBlue);
    src.SetTransparentColor(clBlue);
    b.c.Draw(30, 20, src);
    EXPECT_EQ(b.px(30, 20), clRed);
    EXPECT_EQ(b.px(33, 20), clWhite);

    // Half opacity blends with the white background.
    TBitmap black(2, 2);
    black.Canvas().Brush().SetColor(clBlack);
    black.Canvas().FillRect(Rect(0, 0, 2, 2));
    b.c.Draw(0, 26, black, 128);
    TColorRef c = TColorRef(b.px(0, 26));
    EXPECT_NEAR(GetRValue(c), 127, 3);
    EXPECT_EQ(GetRValue(c), GetBValue(c));
}

TEST(Canvas, BitBltRasterOperations) {
    TBitmap src(2, 1);
    src.Canvas().SetPixels(0, 0, clRed);
    src.Canvas().SetPixels(1, 0, clWhite);
    Board b;
    b.c.Brush().SetColor(clLime);
    b.c.FillRect(Rect(0, 0, 10, 10));
    BitBlt(b.c.Handle(), 0, 0, 2, 1, src.Canvas().Handle(), 0, 0, SRCINVERT);
    EXPECT_EQ(b.px(0, 0), TColor(0x00FFFF));  // red xor lime = yellow
    EXPECT_EQ(b.px(1, 0), clFuchsia);
    BitBlt(b.c.Handle(), 0, 1, 2, 1, src.Canvas().Handle(), 0, 0, SRCAND);
    EXPECT_EQ(b.px(0, 1), clBlack);
    EXPECT_EQ(b.px(1, 1), clLime);
    BitBlt(b.c.Handle(), 0, 2, 2, 1, nullptr, 0, 0, WHITENESS);
    EXPECT_EQ(b.px(1, 2), clWhite);
}

TEST(Canvas, AlphaBlendWithConstantAndSourceAlpha) {
    TBitmap src(2, 1);
    src.SetPixelFormat(pf32bit);
    Byte* row = src.ScanLine(0);
    const Byte px[8] = {0, 0, 0, 255, 0, 0, 0, 0};  // opaque black, fully transparent
    std::copy(px, px + 8, row);
    Board b;
    BLENDFUNCTION bf;
    bf.SourceConstantAlpha = 255;
    bf.AlphaFormat = AC_SRC_ALPHA;
    ASSERT_TRUE(AlphaBlend(b.c.Handle(), 0, 0, 2, 1, src.Canvas().Handle(), 0, 0, 2, 1, bf));
    EXPECT_EQ(b.px(0, 0), clBlack);
    EXPECT_EQ(b.px(1, 0), clWhite);
    bf.AlphaFormat = 0;
    bf.SourceConstantAlpha = 0;
    AlphaBlend(b.c.Handle(), 0, 1, 2, 1, src.Canvas().Handle(), 0, 0, 2, 1, bf);
    EXPECT_EQ(b.px(0, 1), clWhite);
    bf.SourceConstantAlpha = 255;
    AlphaBlend(b.c.Handle(), 0, 2, 2, 1, src.Canvas().Handle(), 0, 0, 2, 1, bf);
    EXPECT_EQ(b.px(1, 2), clBlack);  // without source alpha the pixel is opaque
    EXPECT_FALSE(AlphaBlend(b.c.Handle(), 0, 0, 2, 1, nullptr, 0, 0, 2, 1, bf));
}

TEST(Canvas, PlgBltTurnsAPictureAQuarter) {
    TBitmap src(4, 2);  // left column red, the rest blue
    src.Canvas().Brush().SetColor(clBlue);
    src.Canvas().FillRect(Rect(0, 0, 4, 2));
    src.Canvas().Brush().SetColor(clRed);
    src.Canvas().FillRect(Rect(0, 0, 1, 2));
    Board b;
    // Turned 90 degrees clockwise: the top edge runs down the right side.
    const TPoint pts[3] = {{12, 10}, {12, 14}, {10, 10}};
    ASSERT_TRUE(PlgBlt(b.c.Handle(), pts, src.Canvas().Handle(), 0, 0, 4, 2));
    EXPECT_EQ(b.px(10, 10), clRed);
    EXPECT_EQ(b.px(11, 10), clRed);
    EXPECT_EQ(b.px(10, 13), clBlue);
    EXPECT_EQ(b.px(12, 12), clWhite);
    EXPECT_EQ(b.px(10, 14), clWhite);
}

TEST(Canvas, FarOffLinesAreCutToTheBitmap) {
    Board b;
    b.c.MoveTo(-2000000000, 10);
    b.c.LineTo(2000000000, 10);  // returns at once, the visible part drawn
    EXPECT_EQ(b.px(0, 10), clBlack);
    EXPECT_EQ(b.px(39, 10), clBlack);
    b.c.MoveTo(5, 0);
    b.c.LineTo(5, 1000000000);
    EXPECT_EQ(b.px(5, 29), clBlack);
    b.c.MoveTo(-100, -100);
    b.c.LineTo(-50, 500);  // wholly outside
    EXPECT_EQ(b.Count(clBlack), 40 + 29);
    b.c.MoveTo(20, 20);
    b.c.LineTo(20, 25);  // inside: the end point is still left out
    EXPECT_EQ(b.px(20, 25), clWhite);
    EXPECT_EQ(b.px(20, 24), clBlack);
}

TEST(Canvas, CanvasWithoutDeviceMeasuresButDrawsNothing) {
    TCanvas c;
    EXPECT_FALSE(c.HandleAllocated());
    EXPECT_GT(c.TextWidth(u"Text"), 0);
    c.Rectangle(0, 0, 10, 10);
    c.TextOut(0, 0, u"x");
    EXPECT_EQ(c.Pixels(0, 0), CLR_INVALID);
    EXPECT_EQ(GetDeviceCaps(c.Handle(), LOGPIXELSX), 96);
}
