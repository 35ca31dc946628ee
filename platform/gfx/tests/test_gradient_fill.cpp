// Gradient fills: the first and last rows and columns of the band styles, the reversed direction,
// a flat fill, and every style staying inside its rectangle.
#include "common/gfx_test_util.h"
#include "platform/gfx/gradient_fill.h"

#include <gtest/gtest.h>

namespace {

const TColor kStart = RGB(10, 20, 200), kEnd = RGB(250, 120, 0);

}  // namespace

TEST(GradientFill, TableRunsOneStepShortOfTheEnd) {
    EXPECT_EQ(GradientColor(kStart, kEnd, 0), kStart);
    EXPECT_EQ(GradientColor(kStart, kEnd, 1), kStart);
    // 240 / 255 · 25 = 23.53 → 24; 100 / 255 · 25 = 9.80 → 10; −200 / 255 · 25 = −19.6 → −20
    EXPECT_EQ(GradientColor(kStart, kEnd, 26), RGB(34, 30, 180));
    EXPECT_EQ(GradientColor(kStart, kEnd, 255), RGB(249, 120, 1));
    EXPECT_EQ(GradientColor(clWhite, clWhite, 100), clWhite);
}

TEST(GradientFill, FirstAndLastRowsAndColumns) {
    struct Case {
        TGradStyle style;
        TGradDirection dir;
        int extent;    // rows (vertical) or columns (horizontal)
        int first, last;  // table entries shown by the first and the last row or column
    } cases[] = {
        {gsVertical, gdDownRight, 10, 26, 255},  {gsVertical, gdDownRight, 300, 1, 255},
        {gsVertical, gdUpLeft, 10, 255 - 26, 0}, {gsHorizontal, gdDownRight, 10, 26, 255},
        {gsHorizontal, gdDownRight, 255, 1, 255}, {gsHorizontal, gdUpLeft, 300, 254, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.style) + "/" + std::to_string(k.dir) + "/" + std::to_string(k.extent));
        bool vertical = k.style == gsVertical;
        int w = vertical ? 7 : k.extent, h = vertical ? k.extent : 7;
        TBitmap b(w + 4, h + 4);
        b.Canvas().Brush().SetColor(clFuchsia);
        b.Canvas().Pen().SetColor(clGreen);
        b.Canvas().FillRect(Rect(0, 0, w + 4, h + 4));
        GradientFill(b.Canvas(), kStart, kEnd, 2, 2, w + 1, h + 1, k.style, k.dir, 1);
        auto at = [&](int i, int across) { return vertical ? b.Canvas().Pixels(2 + across, 2 + i) : b.Canvas().Pixels(2 + i, 2 + across); };
        for (int across : {0, 6}) {
            EXPECT_EQ(at(0, across), GradientColor(kStart, kEnd, k.first));
            EXPECT_EQ(at(k.extent - 1, across), GradientColor(kStart, kEnd, k.last));
        }
        EXPECT_EQ(at(-1, 0), clFuchsia);  // the rectangle's corners are included, no more
        EXPECT_EQ(at(k.extent, 0), clFuchsia);
        EXPECT_EQ(b.Canvas().Pen().Color(), clGreen);
        EXPECT_EQ(b.Canvas().Brush().Color(), clFuchsia);
    }
    TBitmap flat(5, 5);
    GradientFill(flat.Canvas(), clTeal, clTeal, 0, 0, 4, 4, gsVertical, gdDownRight, 1);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(flat.Canvas().Pixels(2, y), clTeal);
}

TEST(GradientFill, EveryStyleFillsItsRectangleOnly) {
    TBitmap sheet(11 * 64, 48);
    for (int s = gsCornerTopLeft; s <= gsFrame; ++s) {
        SCOPED_TRACE(s);
        TBitmap b(64, 48);
        b.Canvas().Brush().SetColor(clFuchsia);
        b.Canvas().FillRect(Rect(0, 0, 64, 48));
        GradientFill(b.Canvas(), clNavy, clAqua, 4, 4, 59, 43, TGradStyle(s), gdDownRight, 2);
        EXPECT_NE(b.Canvas().Pixels(32, 24), clFuchsia);
        for (int x = 0; x < 64; ++x) {
            EXPECT_EQ(b.Canvas().Pixels(x, 1), clFuchsia) << x;
            EXPECT_EQ(b.Canvas().Pixels(x, 46), clFuchsia) << x;
        }
        sheet.Canvas().Draw(64 * s, 0, b);
    }
    gfxtest::SaveScreen(sheet, "gradient_styles");
}

TEST(GradientFill, TheFrameShadesInwardOverItsBandAndFillsTheInside) {
    // 40 x 30 at (2, 2), step width 1: a band of 10 rings.
    TBitmap b(44, 34);
    b.Canvas().Brush().SetColor(clFuchsia);
    b.Canvas().FillRect(Rect(0, 0, 44, 34));
    GradientFill(b.Canvas(), kStart, kEnd, 2, 2, 41, 31, gsFrame, gdDownRight, 1);
    auto c = [](int k) { return GradientColor(kStart, kEnd, k); };
    // Every edge starts with entry 0 and reaches entry 255 at the band's last ring (9).
    for (TPoint p : {Point(2, 15), Point(41, 15), Point(20, 2), Point(20, 31)}) EXPECT_EQ(b.Canvas().Pixels(p.X, p.Y), c(0));
    EXPECT_EQ(b.Canvas().Pixels(2 + 4, 15), c(113));   // 255 · 4 / 9 = 113.3
    EXPECT_EQ(b.Canvas().Pixels(41 - 4, 15), c(113));
    EXPECT_EQ(b.Canvas().Pixels(2 + 9, 15), c(255));
    EXPECT_EQ(b.Canvas().Pixels(21, 16), c(255));  // the inside
    EXPECT_EQ(b.Canvas().Pixels(1, 15), clFuchsia);
    EXPECT_EQ(b.Canvas().Pixels(42, 15), clFuchsia);
    // Narrower than two bands: the rings meet in the middle.
    TBitmap n(6, 40);
    GradientFill(n.Canvas(), kStart, kEnd, 0, 0, 5, 39, gsFrame, gdDownRight, 1);
    EXPECT_EQ(n.Canvas().Pixels(0, 20), c(0));
    EXPECT_EQ(n.Canvas().Pixels(2, 20), c(56));  // ring 2: 255 · 2 / 9 = 56.7
    EXPECT_EQ(n.Canvas().Pixels(3, 20), c(56));
}
