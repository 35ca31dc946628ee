// The program's panels: border and bevel colours, the drop shadow beside and below a panel, the
// animated pop-up that changes sides when the room is short, the see-through panel and the mouse
// events of the mouse panel.
#include "ui/tests/paint_fixture.h"

#include "tables/districts/qslm_fkt.h"
#include "ui/widgets/qk_schatten.h"

namespace {

// The form owns the controls made by Neu, so a test deletes them itself only when it needs a clear
// form in between.
class PanelTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 800, 600);
        form->SetColor(clWhite);
    }
    void TearDown() override {
        // The form and its controls go first, while what the base fixture set up still exists.
        form.reset();
        PaintTest::TearDown();
    }
    template <class P>
    P* Neu(TWinControl* parent, const TRect& r) {
        // Owner and parent are separate: the form frees the control, while the parent passed in
        // decides where it lies and what is behind it.
        auto* p = new P(form.get());
        p->SetParent(parent);
        p->SetBoundsRect(r);
        return p;
    }
    std::unique_ptr<TqkForm> form;
};

TEST_F(PanelTest, DefaultColoursPaintAsAPlainPanelOwnColoursPaintTheBevels) {
    auto* plain = Neu<TPanel>(form.get(), Bounds(10, 10, 120, 40));
    auto* qk = Neu<TqkPanel>(form.get(), Bounds(10, 60, 120, 40));
    for (TPanel* p : {plain, static_cast<TPanel*>(qk)}) {
        p->SetCaption(u"Test");
        p->SetBevelInner(bvLowered);
        p->SetBevelWidth(2);
    }
    auto a = Abbild(plain), b = Abbild(qk);
    // With untouched colours the derived panel must look the same as a TPanel with the same
    // caption and bevels.
    for (Integer y = 0; y < 40; y += 3)
        for (Integer x = 0; x < 120; x += 3) ASSERT_EQ(Pixel(*a, x, y), Pixel(*b, x, y)) << x << "," << y;

    // With a bevel width of 2 the outer bevel covers columns 0 and 1 and the inner one columns 2
    // and 3. So x = 0 and x = 119 test the raised outer edge, and x = 3 the lowered inner one with
    // light and shadow swapped.
    qk->SetLightColor(clRed);
    qk->SetShadowColor(clBlue);
    auto c = Abbild(qk);
    EXPECT_EQ(Pixel(*c, 0, 5), clRed) << "raised outer bevel: light at the left";
    EXPECT_EQ(Pixel(*c, 119, 5), clBlue);
    EXPECT_EQ(Pixel(*c, 3, 10), clBlue) << "lowered inner bevel: shadow at the left";
}

TEST_F(PanelTest, BorderColourReplacesTheFrameAndZeroBringsItBackWithoutBevels) {
    auto* p = Neu<TqkPanel>(form.get(), Bounds(10, 10, 100, 50));
    p->SetColor(clYellow);
    // Setting a frame colour also switches the outer bevel off and the border to bsSingle. The
    // frame is one pixel wide: (0, 0) and (99, 49) are red, (1, 1) is already the face.
    p->SetBorderColor(clRed);
    EXPECT_EQ(p->BevelOuter(), bvNone);
    EXPECT_EQ(p->BorderStyle(), bsSingle);
    auto a = Abbild(p);
    EXPECT_EQ(Pixel(*a, 0, 0), clRed);
    EXPECT_EQ(Pixel(*a, 99, 49), clRed);
    EXPECT_EQ(Pixel(*a, 1, 1), clYellow);
    // Zero means no frame colour of its own, not black. The border stays, but the bevel that the
    // colour switched off does not return.
    p->SetBorderColor(0);
    auto b = Abbild(p);
    EXPECT_EQ(Pixel(*b, 0, 10), Rgb(clBtnShadow)) << "the standard single frame";
    EXPECT_EQ(p->BevelOuter(), bvNone) << "the bevels stay off";
}

TEST_F(PanelTest, ShadowWindowsBesideAndBelowWithDarkenedCopy) {
    form->Show();
    auto* p = Neu<TqkPanel>(form.get(), Bounds(100, 100, 200, 80));
    // Hidden first, so that showing the panel with Shadow already set is what brings up the two
    // shadow windows.
    p->SetVisible(false);
    p->SetShadow(true);
    p->SetVisible(true);
    ASSERT_NE(p->RShadow(), nullptr);
    ASSERT_NE(p->BShadow(), nullptr);
    TqkShadowWindow& r = *p->RShadow();
    TqkShadowWindow& u = *p->BShadow();
    EXPECT_TRUE(r.Visible());
    EXPECT_TRUE(u.Visible());
    const TPoint o = p->ClientToScreen(Point(0, 0));
    // Both strips are 4 wide and start 4 pixels in from the panel's corner. The right one
    // therefore has 80 - 4 = 76 rows, while the lower one keeps the full 200 and so reaches 4
    // pixels past the right edge, filling the corner.
    EXPECT_EQ(r.BoundsRect(), Bounds(o.X + 200, o.Y + 4, 4, 76));
    EXPECT_EQ(u.BoundsRect(), Bounds(o.X + 4, o.Y + 80, 200, 4));
    // Over white: next to the panel darkened by 58/150, at the outer column by 13/150; above the
    // diagonal of the top end nothing is touched.
    const TBitmap& d = r.Desktop();
    ASSERT_EQ(d.Width(), 4);
    // Reading a pixel goes through the canvas, which a const bitmap does not offer, hence the
    // cast; nothing is written.
    auto rot = [&](const TBitmap& b, Integer x, Integer y) { return GetRValue(TColorRef(const_cast<TBitmap&>(b).Canvas().Pixels(x, y))); };
    // 255 * (150 - 58) / 150 = 156.4 gives 156, and 255 * (150 - 13) / 150 = 232.9 gives 233. Row
    // 40 lies far from the slanted ends.
    EXPECT_EQ(rot(d, 0, 40), 156);
    EXPECT_EQ(rot(d, 3, 40), 233);
    EXPECT_EQ(rot(d, 3, 1), 255);
    EXPECT_LT(rot(u.Desktop(), 100, 0), 255);
    // The window with the two shadow copies where they lie.
    if (std::getenv("KORVANE_SCREENS")) {
        // The shadows are windows of their own and missing from the form's picture, so their
        // copies are drawn in at their screen position less the client origin.
        auto bild = Abbild(form.get());
        const TPoint f = form->ClientToScreen(Point(0, 0));
        bild->Canvas().Draw(r.Left() - f.X, r.Top() - f.Y, r.Desktop());
        bild->Canvas().Draw(u.Left() - f.X, u.Top() - f.Y, u.Desktop());
        SpeichereBild(*bild, "panel_schatten");
    }
    // Hiding the panel hides its shadow.
    p->SetVisible(false);
    EXPECT_FALSE(r.Visible());
    EXPECT_FALSE(u.Visible());
}

TEST_F(PanelTest, NoShadowForTooSmallPanelsAndDarkPixelsStay) {
    form->SetColor(0x202020);  // luminance 30 of 240
    form->Show();
    // The strip beside a panel needs more than 4 rows of height, the one below more than 4 columns
    // of width. The 200 x 4 panel therefore keeps the lower strip and the 4 x 200 panel the right
    // one.
    auto* flach = Neu<TqkPanel>(form.get(), Bounds(10, 10, 200, 4));
    auto* schmal = Neu<TqkPanel>(form.get(), Bounds(300, 10, 4, 200));
    for (TqkPanel* p : {flach, schmal}) {
        p->SetVisible(false);
        p->SetShadow(true);
        p->SetVisible(true);
    }
    EXPECT_FALSE(flach->RShadow()->Visible());
    EXPECT_TRUE(flach->BShadow()->Visible());
    EXPECT_TRUE(schmal->RShadow()->Visible());
    EXPECT_FALSE(schmal->BShadow()->Visible());
    TBitmap& d = const_cast<TBitmap&>(schmal->RShadow()->Desktop());
    // The column next to the panel is where white is darkened most, so an unchanged value here
    // shows that dark pixels are left alone.
    EXPECT_EQ(Pixel(d, 0, 50), 0x202020);
}

// Right asked, too little room on the right: the panel opens to the left and closes again; below a
// dock control near the right edge it is right-aligned with it.
TEST_F(PanelTest, AnimatedOpeningChangesSidesWhenTheRoomIsShort) {
    // One case: the side asked for, the bounds of the dock control, the side really taken and the
    // resulting bounds.
    struct Fall {
        enumAnimRichtung gefragt;
        TRect dock;
        enumAnimRichtung seite;
        TRect ergebnis;
    };
    // The panel grows from 200 x 100 to 300 x 250. Case 1: 700 + 300 exceeds the width of 800, so
    // it opens left at 600 - 300 = 300, centred on the dock at 215 - 125 = 90. Case 4: 650 + 300
    // is too wide as well, so the right edges meet at 750 and the left becomes 450. Case 5: 530 +
    // 250 exceeds 600, so it opens above at 500 - 250 = 250.
    const Fall faelle[] = {
        {eAnimRichtungNachRechts, Bounds(600, 200, 100, 30), eAnimRichtungNachLinks, Bounds(300, 90, 300, 250)},
        {eAnimRichtungNachLinks, Bounds(50, 200, 100, 30), eAnimRichtungNachRechts, Bounds(150, 90, 300, 250)},
        {eAnimRichtungNachOben, Bounds(100, 50, 100, 30), eAnimRichtungNachUnten, Bounds(100, 80, 300, 250)},
        {eAnimRichtungNachUnten, Bounds(650, 100, 100, 30), eAnimRichtungNachUnten, Bounds(450, 130, 300, 250)},
        {eAnimRichtungNachUnten, Bounds(100, 500, 100, 30), eAnimRichtungNachOben, Bounds(100, 250, 300, 250)},
    };
    form->Show();
    for (const Fall& f : faelle) {
        auto* dock = Neu<TPanel>(form.get(), f.dock);
        auto* p = Neu<TqkPanel>(form.get(), Bounds(0, 0, 200, 100));
        p->SetVisible(false);
        p->AnimOpen(f.gefragt, dock);
        // animRichtung holds the side actually used, not the one asked for.
        EXPECT_EQ(p->animRichtung, f.seite);
        EXPECT_EQ(p->BoundsRect(), f.ergebnis) << "asked " << int(f.gefragt);
        EXPECT_TRUE(p->Visible());
        EXPECT_TRUE(p->Shadow());
        p->AnimClose();
        EXPECT_FALSE(p->Visible());
        // Both controls go before the next case, so each case starts on an empty form.
        delete p;
        delete dock;
    }
}

// The QSL manager pick list opens its panel through the widget library's hooks.
TEST_F(PanelTest, QSLManagerPanelsOpenBelowWithTheirMinimumSize) {
    form->Show();
    auto* dock = Neu<TPanel>(form.get(), Bounds(20, 20, 100, 24));
    auto* p = Neu<TqkPanel>(form.get(), Bounds(0, 0, 100, 100));
    p->SetVisible(false);
    // The hook has to be filled before it is called, so the test stops here if it is not.
    ASSERT_TRUE(DatenQSLMCtrlFabrik().AnimOpen);
    EXPECT_TRUE(DatenQSLMCtrlFabrik().AnimOpen(p, dock));
    EXPECT_EQ(p->animRichtung, eAnimRichtungNachUnten);
    // Directly below the dock at 20 + 24 = 44, and enlarged from 100 x 100 to 500 x 300.
    EXPECT_EQ(p->BoundsRect(), Bounds(20, 44, 500, 300));
    EXPECT_TRUE(DatenQSLMCtrlFabrik().AnimClose(p));
    EXPECT_FALSE(p->Visible());
    // A plain TPanel is not one of the program's panels, so the hook must refuse it by returning
    // false.
    TPanel fremd(nullptr);
    EXPECT_FALSE(DatenQSLMCtrlFabrik().AnimClose(&fremd));
}

TEST_F(PanelTest, SeeThroughPanelShowsTheFaceBehindIt) {
    auto* grund = Neu<TPanel>(form.get(), Bounds(0, 0, 400, 300));
    grund->SetBevelOuter(bvNone);
    grund->SetColor(clGreen);
    auto* trans = Neu<TqkTransPanel>(grund, Bounds(50, 50, 100, 80));
    // The panel's own red must never appear; if it does, the background was not copied from the
    // parent.
    trans->SetColor(clRed);
    auto a = Abbild(trans);
    EXPECT_EQ(Pixel(*a, 10, 10), clGreen);
    EXPECT_EQ(Pixel(*a, 99, 79), clGreen);
    ASSERT_NE(trans->Background(), nullptr);
    // The parent's new colour and the move come together, because the panel keeps its copy of the
    // background between paints.
    grund->SetColor(clBlue);
    trans->SetBounds(60, 60, 100, 80);  // moved: the next erase copies again
    auto b = Abbild(trans);
    EXPECT_EQ(Pixel(*b, 10, 10), clBlue);
    // Painted as part of the shown window.
    form->Show();
    Application->ProcessMessages();
    auto f = Abbild(form.get());
    // The whole form is sampled this time, so the panel's origin is converted from screen to form
    // coordinates.
    const TPoint p = form->ScreenToClient(trans->ClientToScreen(Point(0, 0)));
    EXPECT_EQ(Pixel(*f, p.X + 10, p.Y + 10), clBlue);
}

TEST_F(PanelTest, MousePanelRaisesEnterAndLeaveOnlyWhileEnabled) {
    auto* p = Neu<TqkMousePanel>(form.get(), Bounds(0, 0, 50, 50));
    int rein = 0, raus = 0;
    // Each handler counts a call only when the panel itself is the sender.
    p->OnMouseEnter = [&](TObject* s) { rein += s == p; };
    p->OnMouseLeave = [&](TObject* s) { raus += s == p; };
    // The messages go straight to the panel, so the real pointer position plays no part. The
    // second pair, sent while disabled, must leave both counters at 1.
    p->Perform(CM_MOUSEENTER);
    p->Perform(CM_MOUSELEAVE);
    p->SetEnabled(false);
    p->Perform(CM_MOUSEENTER);
    p->Perform(CM_MOUSELEAVE);
    EXPECT_EQ(rein, 1);
    EXPECT_EQ(raus, 1);
}

}  // namespace
