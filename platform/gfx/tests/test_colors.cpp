/*
 * Pins down the arithmetic that drawing code relies on: colour packing and system colour lookup,
 * end-exclusive rectangles, MulDiv rounding, font sizes and screen metrics. The tests share no
 * state and each builds its own values, so they can run in any order. Most expectations are exact
 * numbers, because layouts computed from them would shift if one changed by a single pixel or
 * rounding step.
 */
#include "platform/gfx/graphics.h"

#include <gtest/gtest.h>

TEST(Colors, ChannelsAndConstants) {
    // Red sits in the lowest byte: 0x12 + (0x34 << 8) + (0x56 << 16) = 0x563412.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(GetRValue(0x563412), 0x12);
    EXPECT_EQ(GetGValue(0x563412), 0x34);
    EXPECT_EQ(GetBValue(0x563412), 0x56);
    EXPECT_EQ(clRed, RGB(255, 0, 0));
    EXPECT_EQ(clBlue, RGB(0, 0, 255));
    EXPECT_EQ(clOlive, RGB(128, 128, 0));
    EXPECT_EQ(clBtnFace, TColor(0xFF00000Fu));
    // The 0xFF top byte sets the sign bit, which makes this system colour negative.
    EXPECT_LT(clBtnFace, 0);
}

TEST(Colors, ColorToRGBResolvesSystemColoursToFixedValues) {
    struct Case { TColor c; TColorRef rgb; };
    const Case cases[] = {
        {clBtnFace, RGB(240, 240, 240)},   {clWindow, RGB(255, 255, 255)},
        {clWindowText, RGB(0, 0, 0)},      {clHighlight, RGB(0, 120, 215)},
        {clHighlightText, RGB(255, 255, 255)}, {clBtnShadow, RGB(160, 160, 160)},
        {clBtnHighlight, RGB(255, 255, 255)},  {cl3DDkShadow, RGB(105, 105, 105)},
        {cl3DLight, RGB(227, 227, 227)},   {clGrayText, RGB(109, 109, 109)},
        {clInfoBk, RGB(255, 255, 225)},    {clMenuHighlight, RGB(0, 120, 215)},
        {clWindowFrame, RGB(100, 100, 100)}, {clMenuBar, RGB(240, 240, 240)},
        {clRed, 0x0000FF},                 {TColor(0x7F123456), 0x123456},
        {clNone, 0},                       {clDefault, 0},
        {SysColor(200), 0},                // unknown system index
    };
    // A top byte that does not mark a system colour is dropped, so 0x7F123456 gives 0x123456,
    // while clNone, clDefault and an unknown system index give 0.
    for (const auto& cs : cases) EXPECT_EQ(ColorToRGB(cs.c), cs.rgb) << std::hex << cs.c;
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ColorToRGB(clBtnFace));
}

TEST(Geometry, RectanglesAreEndExclusive) {
    TRect r = Rect(10, 20, 30, 25);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 5);
    EXPECT_TRUE(PtInRect(r, Point(10, 20)));
    EXPECT_TRUE(PtInRect(r, Point(29, 24)));
    EXPECT_FALSE(PtInRect(r, Point(30, 24)));
    EXPECT_FALSE(PtInRect(r, Point(29, 25)));
    // Bounds takes a width and a height, so the right edge is 1 + 3 = 4 and the bottom 2 + 4 = 6.
    EXPECT_EQ(Bounds(1, 2, 3, 4), Rect(1, 2, 4, 6));

    TRect i;
    EXPECT_TRUE(IntersectRect(i, Rect(0, 0, 10, 10), Rect(5, 5, 20, 20)));
    EXPECT_EQ(i, Rect(5, 5, 10, 10));
    EXPECT_FALSE(IntersectRect(i, Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)));  // touching only
    // A failed intersection also resets the output, which still held (5, 5, 10, 10) from the call
    // before.
    EXPECT_EQ(i, TRect{});
    TRect u;
    EXPECT_TRUE(UnionRect(u, Rect(0, 0, 1, 1), Rect(5, 5, 6, 7)));
    EXPECT_EQ(u, Rect(0, 0, 6, 7));

    // Each edge moves separately: x grows to 8..32, while the negative dy shrinks y from 20..25 to
    // 21..24.
    InflateRect(r, 2, -1);
    EXPECT_EQ(r, Rect(8, 21, 32, 24));
    OffsetRect(r, -8, 1);
    EXPECT_EQ(r, Rect(0, 22, 24, 25));
    EXPECT_TRUE(IsRectEmpty(Rect(5, 5, 5, 9)));
}

TEST(Geometry, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(10, 96, 72), 13);    // 13.33
    EXPECT_EQ(MulDiv(3, 1, 2), 2);        // 1.5
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(3, -1, -2), 2);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    // The product 10^10 does not fit in 32 bits, so it has to be held wider before the division.
    EXPECT_EQ(MulDiv(100000, 100000, 10), 1000000000);
}

TEST(Fonts, SizeAndHeightFollowThePixelsPerInch) {
    TFont f;
    int changes = 0;
    TObject* sender = nullptr;
    f.OnChange = [&](TObject* s) { ++changes; sender = s; };
    f.SetSize(10);
    // 10 points at 96 pixels per inch are 10 · 96 / 72 = 13.33, rounded to 13; a height set from a
    // size is negative.
    EXPECT_EQ(f.Height(), -13);
    EXPECT_EQ(f.Size(), 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sender, &f);
    f.SetSize(10);  // unchanged: no event
    EXPECT_EQ(changes, 1);
    f.SetHeight(-16);
    EXPECT_EQ(f.Size(), 12);
    f.SetStyle(fsBold | fsItalic);
    f.SetName(u"Arial");
    f.SetColor(clRed);

    TFont printerFont;
    printerFont.SetPixelsPerInch(300);
    printerFont.Assign(f);  // different resolution: the size in points is kept
    EXPECT_EQ(printerFont.Size(), 12);
    // 12 points at 300 pixels per inch are 12 · 300 / 72 = 50; copying the height of −16 would
    // have shrunk the text.
    EXPECT_EQ(printerFont.Height(), -50);
    EXPECT_EQ(printerFont.Name(), u"Arial");
    EXPECT_EQ(printerFont.Style(), fsBold | fsItalic);
    EXPECT_EQ(printerFont.Color(), clRed);

    TBrush b;
    b.SetStyle(bsClear);
    b.SetColor(clRed);  // choosing a colour makes a clear brush solid
    EXPECT_EQ(b.Style(), bsSolid);
    TPen p;
    p.SetWidth(-3);
    EXPECT_EQ(p.Width(), 0);
}

TEST(Screen, FixedResolutionAndMetrics) {
    EXPECT_EQ(ScreenPixelsPerInch, 96);
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
    EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 23);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    EXPECT_EQ(GetSystemMetrics(9999), 0);
    EXPECT_GE(GetSystemMetrics(SM_CMONITORS), 1);
    EXPECT_FALSE(InstalledFontNames().empty());
}
