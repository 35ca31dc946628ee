// The pattern painter's items: corner radius and frame width on the window's scale, the rounded
// item patterns with their colours, square sides, bottom lines and caption, the left line, and
// the dispatch decisions (no parent, pattern 0, the older layout's plain colours).
#include "ui/tests/paint_fixture.h"

namespace {

// Paints patterned panels and reads the result back pixel by pixel. Panel creates a control with
// pattern and colour on the fixture's form, Abbild turns it into a bitmap and Pixel picks single
// points; the dispatch test instead calls Paint directly on its own canvas. The form's size of
// 1920 × 1080 at 96 dpi is part of the expected values, because radius and frame follow the
// window, and at this size the scale is 1. Active items also take colours from the shared layout
// settings, which must be set before painting.
class ItemTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 1920, 1080);
    }
    void TearDown() override {
        // The form goes before the base fixture is taken down; as a member it would otherwise
        // outlive it.
        form.reset();
        PaintTest::TearDown();
    }
    // The form owns the panel and is also its parent; without a parent the painter draws nothing.
    // The bevel is off so that the pattern reaches the outermost pixels that the tests read.
    TqkPaintPanel* Panel(enumPaintPanelMuster m, const TRect& r, TColor farbe = clBlue) {
        auto* p = new TqkPaintPanel(form.get());
        p->SetParent(form.get());
        p->SetBoundsRect(r);
        p->SetBevelOuter(bvNone);
        p->SetColor(farbe);
        p->SetMuster(m);
        return p;
    }
    std::unique_ptr<TqkForm> form;
};

// Base radius 4 (8 when large), scaled by √(zoom) · √(smaller window side / 1080), at most an
// eighth of the panel, then stepped and made even; the frame follows the scale up to a twentieth.
TEST_F(ItemTest, RadiusAndFrameFollowTheWindowScaleAndThePanelSize) {
    struct Fall {
        Integer dpi, formW, formH;
        bool gross;
        enumPaintPanelMuster muster;
        Integer spezialBreite;
        TRect panel;
        Integer r, w;
    };
    // Worked rows: at 192 dpi and 2160 high the scale is √2 · √2 = 2, so 4 becomes 8. At 1620
    // high, 4 · √1.5 = 4.9 becomes 6. Large at 2160 high gives 8 · √2 = 11.3, so 12, but a panel
    // 40 high limits it to 5, which becomes 6. The 10 × 10 panel shows that 4 is the least. A
    // special width of 6 is cut to 40 / 20 = 2, and -1 means no frame.
    const Fall faelle[] = {
        {96, 1920, 1080, false, ePaintPListItem, 0, Bounds(0, 0, 10, 10), 4, 1},
        {96, 1920, 1080, false, ePaintPListItem, 0, Bounds(0, 0, 200, 100), 4, 1},
        {192, 3840, 2160, false, ePaintPListItem, 0, Bounds(0, 0, 400, 300), 8, 2},
        {96, 1920, 1620, false, ePaintPListItem, 0, Bounds(0, 0, 400, 300), 6, 1},
        {96, 3840, 2160, true, ePaintPListItem, 0, Bounds(0, 0, 400, 300), 12, 1},
        {96, 3840, 2160, true, ePaintPListItem, 0, Bounds(0, 0, 80, 40), 6, 1},
        {96, 1920, 1080, false, ePaintPColorItemVollFett, 0, Bounds(0, 0, 200, 100), 4, 2},
        {96, 1920, 1080, false, ePaintPColorItemVollFett, 3, Bounds(0, 0, 200, 100), 4, 3},
        {96, 1920, 1080, false, ePaintPColorItemVollFett, 6, Bounds(0, 0, 200, 40), 4, 2},
        {96, 1920, 1080, false, ePaintPColorItemVollFett, -1, Bounds(0, 0, 200, 100), 4, 0},
    };
    for (const Fall& f : faelle) {
        // Set before the form is sized and the panel created, and put back at the end of the row,
        // because the next row may expect 96 dpi.
        if (f.dpi != 96) Bildschirm(f.dpi);
        form->SetBounds(0, 0, f.formW, f.formH);
        TqkPaintPanel* p = Panel(f.muster, f.panel);
        p->Rundunggross = f.gross;
        p->SpezialRahmenBreite = f.spezialBreite;
        Integer r = 0, w = 0;
        TqkPaintFkt::BerechneRundungRahmen(r, w, p, f.muster);
        EXPECT_EQ(r, f.r) << f.formW << "x" << f.formH << " panel " << f.panel.Width();
        EXPECT_EQ(w, f.w) << f.formW << "x" << f.formH << " panel " << f.panel.Width();
        // The panel also keeps the values used last, so other code can ask for them without
        // calculating again.
        EXPECT_EQ(p->RundungGezeichnet(), r);
        EXPECT_EQ(p->RahmenGezeichnet(), w);
        delete p;
        if (f.dpi != 96) Bildschirm(96);
    }
    // Without a window: the base values, limited by the panel.
    TqkPaintPanel los(nullptr);
    los.SetBounds(0, 0, 30, 30);
    Integer r = 0, w = 0;
    TqkPaintFkt::BerechneRundungRahmen(r, w, &los, ePaintPListItem);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(w, 1);
}

TEST_F(ItemTest, FilledItemRoundedWithFrameAndReadableCaption) {
    TqkPaintPanel* p = Panel(ePaintPColorItemVoll, Bounds(20, 20, 160, 40));
    p->SetCaption(u"WWWWWW");
    p->Font().SetSize(12);
    // Painting has a side effect: it sets the font colour. The check of the font below therefore
    // needs this call first.
    auto b = Abbild(p);
    EXPECT_EQ(Pixel(*b, 0, 0), Rgb(0x02F3F3F1)) << "outside the rounded corner";
    EXPECT_EQ(Pixel(*b, 80, 0), Rgb(0x02888888));
    // Inside the frame and left of the caption, so only the fill can be here.
    EXPECT_EQ(Pixel(*b, 6, 20), clBlue);
    EXPECT_EQ(p->Font().Color(), clWhite) << "white reads best on blue";
    Integer weiss = 0;
    // Scans the middle row around the centre at 80, where the centred caption crosses it.
    for (Integer x = 40; x < 120; ++x) weiss += Pixel(*b, x, 20) == clWhite;
    EXPECT_GT(weiss, 4) << "the caption is drawn";
    // With this flag painting must leave the caller's font colour alone, although red is not what
    // the painter would choose on yellow.
    p->OhneFontcolor = true;
    p->SetColor(clYellow);
    p->Font().SetColor(clRed);
    // The picture is not used; only the effect of painting on the font counts.
    Abbild(p);
    EXPECT_EQ(p->Font().Color(), clRed);
}

TEST_F(ItemTest, OneSidedRoundingLinesAndFrameless) {
    // Top corners rounded: the bottom ones square.
    TqkPaintPanel* oben = Panel(ePaintPAbgerundetUGO, Bounds(0, 0, 100, 40), clWhite);
    auto a = Abbild(oben);
    // The middle of the top edge serves as the reference: a square corner has this frame colour, a
    // rounded one does not.
    const TColor rahmen = Pixel(*a, 50, 0);
    EXPECT_NE(Pixel(*a, 0, 0), rahmen);
    EXPECT_NE(Pixel(*a, 99, 0), rahmen);
    EXPECT_EQ(Pixel(*a, 1, 39), rahmen);
    EXPECT_EQ(Pixel(*a, 99, 39), rahmen);
    // Three lines in the panel's colour along the bottom.
    TqkPaintPanel* linien = Panel(ePaintPColorItemLine, Bounds(0, 50, 100, 40), clRed);
    auto b = Abbild(linien);
    // In a panel 40 high the lines take rows 36 to 38 and leave the last row free. They also start
    // inset from the side, so column 3 stays without them.
    for (Integer y : {36, 37, 38}) EXPECT_EQ(Pixel(*b, 50, y), clRed) << y;
    EXPECT_NE(Pixel(*b, 50, 30), clRed);
    EXPECT_NE(Pixel(*b, 3, 37), clRed);
    // Rounded without frame: all fill.
    TqkPaintPanel* voll = Panel(ePaintPColorItemVoll, Bounds(0, 100, 100, 40), clGreen);
    voll->RundungOhneRahmen = true;
    auto c = Abbild(voll);
    EXPECT_EQ(Pixel(*c, 0, 0), clGreen);
    EXPECT_EQ(Pixel(*c, 50, 0), clGreen);
}

TEST_F(ItemTest, ActiveItemsTakeTheirAreaColour) {
    // Three shades of one area: index 0 is the dark one for frames and fills, index 1 the middle
    // one for the left line.
    oSetups->getLayout()->ColorQSO = {0x00AA5500, 0x00CC7700, 0x00EE9900};
    TqkPaintPanel* p = Panel(ePaintPListItemAktiv, Bounds(0, 0, 120, 40));
    p->SetListItemAktivFarbe(eFarbNrQSO, false);
    auto b = Abbild(p);
    EXPECT_EQ(Pixel(*b, 60, 0), 0x00AA5500) << "frame: the dark shade";
    // The fill is derived from the dark shade: its blue of 170 moves 90 percent of the way to 255
    // and ends at 246.
    EXPECT_EQ(Pixel(*b, 60, 20), oGrafik->GetColorProzent_gc(0x00AA5500, 90)) << "fill: much lighter, without themes";
    // The left line: the middle shade, five design units wide.
    TqkPaintPanel* l = Panel(ePaintPLinieLinks, Bounds(0, 50, 60, 40), clWhite);
    l->SetListItemAktivFarbe(eFarbNrQSO, false);
    auto c = Abbild(l);
    EXPECT_EQ(Pixel(*c, 0, 20), 0x00CC7700);
    EXPECT_EQ(Pixel(*c, 4, 20), 0x00CC7700);
    // At 96 dpi five units are five pixels, columns 0 to 4, so column 5 is the first with the
    // panel's own colour.
    EXPECT_EQ(Pixel(*c, 5, 20), clWhite);
    // Another area number changes the line on the same panel at the next painting; this colour
    // does not come from ColorQSO.
    l->SetListItemAktivFarbe(eFarbNrAktiv, false);
    auto d = Abbild(l);
    EXPECT_EQ(Pixel(*d, 2, 20), 0x0003D032);
}

TEST_F(ItemTest, DispatchWithoutParentPatternZeroAndTheOlderLayout) {
    TBitmap b;
    b.SetSize(20, 20);
    b.Canvas().Brush().SetColor(clWhite);
    // A white ground, so that anything drawn would show.
    b.Canvas().FillRect(Rect(0, 0, 20, 20));
    // The form is only the owner here, not the parent, and the painter asks for the parent.
    TqkPaintPanel los(form.get());
    los.SetBounds(0, 0, 20, 20);
    // True means that the call is dealt with, even though nothing was drawn; pattern 0 and the
    // number 40 below return false.
    EXPECT_TRUE(oPaintFkt->Paint(ePaintPListItem, eThemaMusterIDNone, &los, &b.Canvas(), nullptr, nullptr, 0, 0));
    EXPECT_EQ(Pixel(b, 10, 0), clWhite) << "nothing drawn for a control without parent";
    TqkPaintPanel* p = Panel(ePaintPNone, Bounds(0, 0, 20, 20));
    EXPECT_FALSE(oPaintFkt->Paint(ePaintPNone, eThemaMusterIDNone, p, &b.Canvas(), nullptr, nullptr, 0, 0));
    EXPECT_FALSE(oPaintFkt->Paint(static_cast<enumPaintPanelMuster>(40), eThemaMusterIDNone, p, &b.Canvas(), nullptr,
                                  nullptr, 0, 0));
    // The older layout shows the page patterns as plain colours of the panel.
    oSetups->getLayout()->LayoutKv5_intern = 0;
    // Read after the switch to the older layout, so that it is the background which the painter
    // itself will use.
    const TColor bg = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
    EXPECT_FALSE(oPaintFkt->Paint(ePaintPSeitenHell, eThemaMusterIDNone, p, &b.Canvas(), nullptr, nullptr, 0, 0));
    // The painter only sets the panel's colour and returns false: the light page is the background
    // moved 30 percent toward white, the rounded page the background itself.
    EXPECT_EQ(p->Color(), oGrafik->GetColorProzent_gc(bg, 30));
    EXPECT_FALSE(oPaintFkt->Paint(ePaintPSeitenAbgerundet, eThemaMusterIDNone, p, &b.Canvas(), nullptr, nullptr, 0, 0));
    EXPECT_EQ(p->Color(), bg);
}

// A few items on a window, to look at.
TEST_F(ItemTest, ItemsOnAWindow) {
    form->SetBounds(0, 0, 640, 300);
    form->SetColor(0xF3F3F1);
    const enumPaintPanelMuster muster[] = {ePaintPListItem, ePaintPListItemAktiv, ePaintPColorItemLine,
                                           ePaintPLinieLinks, ePaintPColorItemVoll, ePaintPColorItemVollFett,
                                           ePaintPAbgerundetUG, ePaintPAbgerundetUGO, ePaintPAbgerundetUGL,
                                           ePaintPAbgerundetUGU, ePaintPAbgerundetUGR};
    Integer i = 0;
    for (enumPaintPanelMuster m : muster) {
        // Four columns, 155 apart and 70 down: item 5 lands at 165, 80. The eleven items need
        // three rows and end at 620 × 206, inside the form.
        TqkPaintPanel* p = Panel(m, Bounds(10 + (i % 4) * 155, 10 + (i / 4) * 70, 145, 56), 0x00C08040);
        p->SetCaption(u"Muster " + IntToStr(Integer(m)));
        // These two patterns take their colour from an area and not from the panel, so they need
        // an area number.
        if (m == ePaintPListItemAktiv || m == ePaintPLinieLinks) p->SetListItemAktivFarbe(eFarbNrAktiv, false);
        ++i;
    }
    form->Show();
    SaveFormScreenshot(form.get(), u"paint_items");
    auto b = Abbild(form.get());
    // Point 80, 38 lies inside the first panel and 5, 5 in the margin of the window, so equal
    // colours would mean that no item was painted.
    EXPECT_NE(Pixel(*b, 80, 38), Pixel(*b, 5, 5)) << "the items are drawn";
}

}  // namespace
