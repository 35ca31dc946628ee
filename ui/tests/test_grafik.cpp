// The drawing helper on bitmaps: gradient rows, blur weights, translucent rectangles, rounded
// rectangles with their straight and hidden sides, polygons and ellipses, and the colour
// operations the painters use.
#include "ui/tests/paint_fixture.h"

namespace {

class GrafikTest : public PaintTest {
protected:
    ToGrafik& G() { return *oGrafik; }
    // Returns an opaque white bitmap, so a pixel that still reads clWhite was not painted. The
    // canvas keeps the white brush, so a test that fills must set its own brush first.
    static std::unique_ptr<TBitmap> Weiss(Integer w, Integer h) {
        auto b = std::make_unique<TBitmap>();
        b->SetSize(w, h);
        b->Canvas().Brush().SetColor(clWhite);
        b->Canvas().FillRect(Rect(0, 0, w, h));
        return b;
    }
};

TEST_F(GrafikTest, ColourOperations) {
    // Positive percentages move each channel towards white: 128 plus half of the remaining 127 is
    // 191.5, which is cut to 191, or 0xBF. Negative ones move towards black, and 0 only resolves a
    // system colour to its RGB value.
    EXPECT_EQ(G().GetColorProzent_gc(0x808080, 50), 0xBFBFBF);
    EXPECT_EQ(G().GetColorProzent_gc(0x123456, 100), clWhite);
    EXPECT_EQ(G().GetColorProzent_gc(0x123456, -100), clBlack);
    EXPECT_EQ(G().GetColorProzent_gc(clBtnFace, 0), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(G().Mixcolor_gc(clBlack, clWhite, 0.5f), 0x808080);  // 127.5 rounds to the even 128
    EXPECT_EQ(G().Mixcolor_gc(0x102030, 0x405060, 0), 0x102030);
    // The result is the contrasting colour for a background. In mode 2 the switch for greys lies
    // between 127, which gets white, and 128, which gets black.
    EXPECT_EQ(G().GetColorSchwarzWeiss_gc(0x7F7F7F, 2), clWhite);
    EXPECT_EQ(G().GetColorSchwarzWeiss_gc(0x808080, 2), clBlack);
    for (Byte m : {0, 1, 2, 3}) {
        EXPECT_EQ(G().GetColorSchwarzWeiss_gc(0xFF00, m), clBlack);
        // TColor holds red in the low byte, so this is red 242, green 148, blue 0. The four modes
        // must agree on it and on the pure green above.
        EXPECT_EQ(G().GetColorSchwarzWeiss_gc(0x94F2, m), clWhite);
    }
}

// Ten rows: bands one pixel high, each row the last band starting on it, so row 0 shows entry
// 26 (25 steps on) and row 9 entry 255 (one step short of the end colour); columns likewise.
TEST_F(GrafikTest, VerticalAndHorizontalGradientsShowTheLastBandOfEachRow) {
    for (TGradStyle stil : {gsVertical, gsHorizontal}) {
        const bool vertikal = stil == gsVertical;
        // The side along the gradient is 10 pixels in both styles, so the same expected values
        // serve for rows and columns.
        auto b = Weiss(vertikal ? 20 : 10, vertikal ? 10 : 20);
        b->Canvas().Pen().SetColor(clGreen);
        // The end colour 0x0000FF is pure red, which lets the test read progress from one channel.
        // The corner coordinates are inclusive, hence the minus one.
        G().ZeichneVerlauf(b->Canvas(), clBlack, 0x0000FF, 0, 0, b->Width() - 1, b->Height() - 1, stil, gdDownRight, 1);
        // i runs along the gradient and quer across it; the lambda swaps them for the horizontal
        // style.
        auto rot = [&](Integer i, Integer quer) {
            return GetRValue(TColorRef(vertikal ? Pixel(*b, quer, i) : Pixel(*b, i, quer)));
        };
        EXPECT_EQ(rot(0, 0), 25);
        EXPECT_EQ(rot(9, 0), 254);
        for (Integer i = 0; i < 10; ++i) {
            EXPECT_EQ(rot(i, 19), rot(i, 0)) << "row " << i << " is one colour";
            if (i > 0) EXPECT_GT(rot(i, 0), rot(i - 1, 0));
        }
        EXPECT_EQ(b->Canvas().Pen().Color(), clGreen) << "the canvas keeps its pen";
    }
    auto flach = Weiss(30, 12);
    // Equal start and end colours leave no difference to spread over the bands. The area must
    // still be filled up to its last row and column.
    G().ZeichneVerlauf(flach->Canvas(), 0x336699, 0x336699, 0, 0, 29, 11, gsVertical, gdDownRight, 1);
    for (Integer y : {0, 5, 11})
        for (Integer x : {0, 29}) EXPECT_EQ(Pixel(*flach, x, y), 0x336699);
}

// A single lit pixel spreads by the tent kernel: weights 1, 2, 1 over 4 for radius 0 (read as 1)
// and 0.5, 1.5, 2.5, 1.5, 0.5 over 6.5 for radius 1.5; beyond the edge the edge pixel counts.
TEST_F(GrafikTest, BlurWeightsFollowTheTentKernel) {
    struct Fall {
        float radius;
        Integer spalte;
        std::vector<int> erwartet;  // columns 0 … 8
    };
    // The lit value is 200. Radius 1.5 gives 200 * 2.5 / 6.5 = 77 in the middle, then 46 and 15.
    // In the last case the line is in column 0, whose missing left neighbour counts as 200 too:
    // 200 * (1 + 2) / 4 = 150.
    const Fall faelle[] = {
        {0, 4, {0, 0, 0, 50, 100, 50, 0, 0, 0}},
        {1.5f, 4, {0, 0, 15, 46, 77, 46, 15, 0, 0}},
        {1, 0, {150, 50, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        TBitmap b;
        b.SetSize(9, 3);
        b.Canvas().Brush().SetColor(clBlack);
        b.Canvas().FillRect(Rect(0, 0, 9, 3));
        b.Canvas().Pen().SetColor(RGB(200, 200, 200));
        b.Canvas().MoveTo(f.spalte, 0);
        // LineTo leaves out its end point, so ending at 3 lights rows 0 to 2. With the column lit
        // over its full height, vertical blurring changes nothing and row 1 shows the horizontal
        // weights alone.
        b.Canvas().LineTo(f.spalte, 3);
        G().BmpGBlur(b, f.radius);
        EXPECT_EQ(b.PixelFormat(), pf24bit);
        for (Integer x = 0; x < 9; ++x) {
            const TColorRef p = TColorRef(Pixel(b, x, 1));
            EXPECT_EQ(GetRValue(p), f.erwartet[size_t(x)]) << "radius " << f.radius << " column " << x;
            EXPECT_EQ(GetBValue(p), GetRValue(p));
        }
    }
}

TEST_F(GrafikTest, TranslucentRectangleCoversBothEdgesAtFullIntensityAndNothingAtZero) {
    auto b = Weiss(20, 20);
    // Right and bottom belong to the area here, unlike with FillRect: columns and rows 5 to 10 are
    // painted and 11 is not.
    G().RectTransparent(b->Canvas(), Rect(5, 5, 10, 10), clRed, 255);
    EXPECT_EQ(Pixel(*b, 5, 5), clRed);
    EXPECT_EQ(Pixel(*b, 10, 10), clRed);
    EXPECT_EQ(Pixel(*b, 11, 10), clWhite);
    EXPECT_EQ(Pixel(*b, 4, 5), clWhite);
    G().RectTransparent(b->Canvas(), Rect(12, 12, 18, 18), clRed, 0);
    EXPECT_EQ(Pixel(*b, 15, 15), clWhite);
    // The area is still white because intensity 0 left it alone. Black at 128 of 255 leaves 255 -
    // 128 = 127, with a tolerance of 2 for rounding.
    G().RectTransparent(b->Canvas(), Rect(12, 12, 18, 18), clBlack, 128);
    const int grau = GetRValue(TColorRef(Pixel(*b, 15, 15)));
    EXPECT_NEAR(grau, 127, 2);
}

// The corners are smoothed quarter circles over what was on the canvas; a "glatt" side keeps
// square corners; an "unsichtbar" side has its frame line outside and no corners.
TEST_F(GrafikTest, RoundedRectangleCornersAndSides) {
    struct Fall {
        bool lg, rg, lu, ru;
        bool eckeLinksRund, eckeRechtsRund, linkeLinie;
    };
    // The first flag squares the left corners but keeps the left line, the second squares the
    // right ones, and the third removes the left line together with its corners.
    const Fall faelle[] = {
        {false, false, false, false, true, true, true},
        {true, false, false, false, false, true, true},
        {false, true, false, false, true, false, true},
        {false, false, true, false, false, true, false},
    };
    for (const Fall& f : faelle) {
        // Each case needs a fresh white bitmap, because a rounded corner is recognised by the
        // canvas colour showing through.
        auto b = Weiss(60, 40);
        TCanvas& c = b->Canvas();
        c.Pen().SetColor(clBlack);
        c.Pen().SetWidth(1);
        c.Brush().SetColor(clBlue);
        G().qkRoundrect(c, 0, 0, 60, 40, 8, clKeineFarbe, clBlack, f.lg, f.rg, f.lu, f.ru);
        EXPECT_EQ(Pixel(*b, 30, 20), clBlue) << "filled with the brush";
        EXPECT_EQ(Pixel(*b, 30, 0), clBlack) << "framed with the pen";
        EXPECT_EQ(Pixel(*b, 0, 0) == clWhite, f.eckeLinksRund);
        // The last painted pixel is 59, 39 for the bounds 60, 40, so here right and bottom are
        // exclusive. One corner is checked for each side.
        EXPECT_EQ(Pixel(*b, 59, 39) == clWhite, f.eckeRechtsRund);
        EXPECT_EQ(Pixel(*b, 0, 20) == clBlack, f.linkeLinie);
        EXPECT_EQ(Pixel(*b, 59, 20), clBlack);
    }
    // The arc is smoothed, and a given outside colour replaces the canvas.
    auto b = Weiss(60, 40);
    b->Canvas().Pen().SetColor(clBlack);
    b->Canvas().Brush().SetColor(clBlue);
    G().qkRoundrect(b->Canvas(), 0, 0, 60, 40, 8, clLime, clBlack, false, false, false, false);
    EXPECT_EQ(Pixel(*b, 0, 0), clLime);
    bool zwischenton = false;
    for (Integer y = 0; y < 8; ++y)
        for (Integer x = 0; x < 8; ++x) {
            const TColor p = Pixel(*b, x, y);
            // One pixel that is neither outside, frame nor fill colour is enough to prove that the
            // arc is blended.
            zwischenton |= p != clLime && p != clBlack && p != clBlue;
        }
    EXPECT_TRUE(zwischenton);
    // No radius: a plain rectangle, nothing out of range.
    auto eckig = Weiss(20, 20);
    eckig->Canvas().Brush().SetColor(clBlue);
    G().qkRoundrect(eckig->Canvas(), 0, 0, 20, 20, 0, clKeineFarbe, clBlack, false, false, false, false);
    EXPECT_EQ(Pixel(*eckig, 0, 0), clBlack);
}

TEST_F(GrafikTest, PolygonOnCanvasOpenOrClosedAndOnBitmapFilled) {
    const std::vector<TPoint> drei = {{2, 2}, {17, 2}, {17, 17}};
    for (bool zu : {false, true}) {
        auto b = Weiss(20, 20);
        b->Canvas().Pen().SetColor(clBlack);
        // Without a brush the inside stays unpainted, so a black pixel can only come from the
        // outline.
        b->Canvas().Brush().SetStyle(bsClear);
        G().polygon(&b->Canvas(), nullptr, drei, 3, 0, 0, false, zu, 0);
        EXPECT_EQ(Pixel(*b, 10, 2), clBlack);
        // The point 9, 9 lies on the diagonal from the third corner back to the first, the edge
        // that is drawn only when the polygon is closed.
        EXPECT_EQ(Pixel(*b, 9, 9) == clBlack, zu) << (zu ? "closed" : "open polyline");
    }
    TBitmap32 b32(20, 20);
    b32.Clear(clWhite32);
    // The bitmap is used when no canvas is given. With filling on, 14, 6 lies inside the triangle
    // and 4, 14 on the other side of its diagonal.
    G().polygon(nullptr, &b32, drei, 3, clBlack32, clRed32, true, true, 1);
    EXPECT_EQ(b32.Pixel(14, 6), clRed32);
    EXPECT_EQ(b32.Pixel(4, 14), clWhite32);
    TBitmap32 linie(20, 20);
    linie.Clear(clWhite32);
    // Filling is off but closing is still requested. On a bitmap that request has no effect, so
    // the diagonal stays white.
    G().polygon(nullptr, &linie, drei, 3, clBlack32, clRed32, false, true, 1);
    EXPECT_NE(linie.Pixel(10, 2), clWhite32);
    EXPECT_EQ(linie.Pixel(9, 9), clWhite32) << "never closed as a line";
}

TEST_F(GrafikTest, EllipsesIncludingTheDegenerateOnes) {
    TBitmap32 b(11, 11);
    b.Clear(clWhite32);
    // Equal corners shrink the ellipse to one pixel in the line colour, and its neighbours must
    // stay untouched.
    ZeichneEllipse32(b, Rect(5, 5, 5, 5), false, false, clBlack32, clRed32);
    EXPECT_EQ(b.Pixel(5, 5), clBlack32);
    EXPECT_EQ(b.Pixel(4, 5), clWhite32);
    EXPECT_EQ(b.Pixel(5, 6), clWhite32);

    // Anti-aliased without width: its line, no division by zero.
    TBitmap32 s(11, 15);
    s.Clear(clWhite32);
    ZeichneEllipse32(s, Rect(5, 2, 5, 12), true, true, clBlack32, clRed32);
    EXPECT_EQ(s.Pixel(5, 7), clBlack32);
    EXPECT_EQ(s.Pixel(4, 7), clWhite32);

    TBitmap32 k(21, 21);
    k.Clear(clWhite32);
    // The rectangle includes its right and bottom edge, so the outline reaches column 20 of a
    // bitmap 21 wide. The first flag selects smoothing, the second filling.
    ZeichneEllipse32(k, Rect(0, 0, 20, 20), false, true, clBlack32, clRed32);
    EXPECT_EQ(k.Pixel(10, 10), clRed32);
    EXPECT_EQ(k.Pixel(20, 10), clBlack32);
    EXPECT_EQ(k.Pixel(0, 0), clWhite32);
    TBitmap32 a(21, 21);
    a.Clear(clWhite32);
    // The smoothed variant is checked at the centre and the outer corner, where blending along the
    // outline cannot affect the colour.
    ZeichneEllipse32(a, Rect(0, 0, 20, 20), true, true, clBlack32, clRed32);
    EXPECT_EQ(a.Pixel(10, 10), clRed32);
    EXPECT_EQ(a.Pixel(0, 0), clWhite32);
}

}  // namespace
