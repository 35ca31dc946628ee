// Painting: a custom control's Paint, the panel's bevels, labels, shapes and bevels, checked in
// the pixels of a grab.
#include "common/vcl_test_support.h"
#include "platform/gfx/color_math.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// Paints controls on a small borderless form, grabs their widgets into images and checks the
// pixels. TCross supplies known marks, a red line and a blue square, over whatever background the
// control was given, and counts its paints. The simple tests compare single pixels with exact
// colours. The tests on legibility search an area for the highest contrast instead, since smoothed
// text has no single pixel that is known beforehand. Properties are set before the grab, because
// the grab is what fixes the picture that is examined.
class TCross : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        Canvas().Pen().SetColor(clRed);
        Canvas().MoveTo(0, 0);
        Canvas().LineTo(10, 0);
        Canvas().Brush().SetColor(clBlue);
        Canvas().FillRect(Rect(5, 5, 15, 15));
    }
};

// Runs the painting at once and returns the result, including child widgets. Image coordinates
// start at the control's own top left corner.
QImage Grab(TControl* c) { return c->impl().widget->grab().toImage(); }

// Turns the pixel into a TColor. System colours such as clBtnFace have to go through ColorToRGB
// before they can be compared with it.
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

// The border is taken off before the form is shown, so a control at (10, 10) is also found at (10,
// 10) in a grab of the whole form.
struct PaintTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 200, 150);
        form->Show();
    }
    std::unique_ptr<TForm> form;
};

TEST_F(PaintTest, CustomControlPaintsOnItsBackground) {
    auto* c = new TCross(form.get());
    c->SetParent(form.get());
    c->SetBounds(10, 10, 20, 20);
    c->SetColor(clWhite);
    QImage img = Grab(c);
    // The pixel checks count on one image pixel per unit of the control. On a scaled display the
    // image would be larger and the positions wrong, so the test stops here.
    ASSERT_EQ(img.width(), 20);
    EXPECT_GE(c->paints, 1);
    EXPECT_EQ(At(img, 0, 0), clRed);
    EXPECT_EQ(At(img, 9, 0), clRed);
    EXPECT_EQ(At(img, 10, 0), clWhite);  // a line leaves out its end point
    EXPECT_EQ(At(img, 5, 5), clBlue);
    // Right and bottom are not part of a rectangle: the fill from 5 to 15 ends with pixel 14, and
    // 15 is background again.
    EXPECT_EQ(At(img, 14, 14), clBlue);
    EXPECT_EQ(At(img, 15, 15), clWhite);
    EXPECT_EQ(At(img, 19, 19), clWhite);

    // The whole form shows it at its place.
    QImage whole = Grab(form.get());
    EXPECT_EQ(At(whole, 10, 10), clRed);
    EXPECT_EQ(At(whole, 0, 0), TColor(ColorToRGB(clBtnFace)));
}

TEST_F(PaintTest, BackgroundIsErasedThroughTheMessage) {
    auto* c = new TCross(form.get());
    c->SetParent(form.get());
    c->SetBounds(0, 0, 20, 20);
    int erased = 0;
    // The handler takes over the erasing. It gets the canvas as a pointer in WParam and reports
    // with Result = 1 that the background is done.
    c->SetMessageHandler(WM_ERASEBKGND, [&](TMessage& m) {
        ++erased;
        FillRect(reinterpret_cast<TCanvas*>(m.WParam), Rect(0, 0, 20, 20), clGreen);
        m.Result = 1;
    });
    QImage img = Grab(c);
    EXPECT_GE(erased, 1);
    // The corner is outside what Paint draws, so it shows the handler's green. The red at (0, 0)
    // shows that Paint comes after the erasing.
    EXPECT_EQ(At(img, 19, 19), clGreen);
    EXPECT_EQ(At(img, 0, 0), clRed);
}

TEST_F(PaintTest, PanelBevelsAsWindowsDrawsThem) {
    auto* p = new TPanel(form.get());
    p->SetParent(form.get());
    p->SetBounds(0, 0, 50, 30);
    QImage img = Grab(p);
    const TColor light = TColor(ColorToRGB(clBtnHighlight)), dark = TColor(ColorToRGB(clBtnShadow)),
                 face = TColor(ColorToRGB(clBtnFace));
    // A raised bevel is one pixel wide, light at the top and left, dark at the right and bottom.
    // The corners (49, 0) and (0, 29) belong to the dark sides.
    EXPECT_EQ(At(img, 0, 0), light);
    EXPECT_EQ(At(img, 48, 0), light);
    EXPECT_EQ(At(img, 49, 0), dark);
    EXPECT_EQ(At(img, 0, 28), light);
    EXPECT_EQ(At(img, 0, 29), dark);
    EXPECT_EQ(At(img, 49, 29), dark);
    EXPECT_EQ(At(img, 1, 1), face);
    // Lowered swaps the two colours; without a bevel the panel's own colour reaches the corner.
    p->SetBevelOuter(bvLowered);
    img = Grab(p);
    EXPECT_EQ(At(img, 0, 0), dark);
    EXPECT_EQ(At(img, 49, 29), light);
    p->SetBevelOuter(bvNone);
    p->SetColor(clYellow);
    img = Grab(p);
    EXPECT_EQ(At(img, 0, 0), clYellow);
}

TEST_F(PaintTest, LabelShapeAndBevel) {
    auto* l = new TLabel(form.get());
    l->SetParent(form.get());
    l->SetCaption(u"Rufzeichen");
    EXPECT_GT(l->Width(), 20);
    EXPECT_GT(l->Height(), 8);
    Integer w = l->Width();
    l->SetCaption(u"Rufzeichen Rufzeichen");
    EXPECT_GT(l->Width(), w);
    // With AutoSize off the width set by hand has to survive a change of caption.
    l->SetAutoSize(false);
    l->SetWidth(10);
    l->SetCaption(u"x");
    EXPECT_EQ(l->Width(), 10);

    auto* s = new TShape(form.get());
    s->SetParent(form.get());
    s->SetBounds(100, 10, 20, 20);
    s->Brush().SetColor(clLime);
    s->Pen().SetColor(clBlack);
    QImage img = Grab(s);
    // The pen draws the outline on the outermost pixels, 0 and 19 of 20, and the brush fills what
    // is inside.
    EXPECT_EQ(At(img, 0, 0), clBlack);
    EXPECT_EQ(At(img, 19, 19), clBlack);
    EXPECT_EQ(At(img, 10, 10), clLime);

    auto* b = new TBevel(form.get());
    b->SetParent(form.get());
    b->SetBounds(130, 10, 20, 10);
    b->SetShape(bsTopLine);
    img = Grab(b);
    // The top line is two rows, the shadow above and the highlight directly below it.
    EXPECT_EQ(At(img, 5, 0), TColor(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(At(img, 5, 1), TColor(ColorToRGB(clBtnHighlight)));
}

// A label, group box, check box or panel caption whose colour does not read on its ground (light on white,
// blue on navy, black on a dark face) is written lighter or darker in the same hue until it does; a
// colour that reads (red on white) and a label drawn on its parent's picture keep theirs.
TEST_F(PaintTest, TextsThatDoNotReadOnTheirGroundAreBroughtUpToIt) {
    enum Art { eLabel, eDurchsichtig, eGruppe, eKasten, eFlaeche, eReiter };
    // Text colour, ground and kind of control for one case. The last field says whether the text
    // must keep its own colour or be changed until it reads.
    struct Fall {
        TColor schrift, grund;
        Art art;
        bool bleibt;
    } const faelle[] = {
        {TColor(RGB(235, 235, 235)), clWhite, eLabel, false},
        {clBlue, clNavy, eLabel, false},
        {clBlack, TColor(RGB(40, 40, 48)), eLabel, false},
        {clBlack, TColor(RGB(40, 40, 48)), eGruppe, false},
        {clBlack, TColor(RGB(40, 40, 48)), eKasten, false},
        {clBlue, TColor(RGB(56, 56, 72)), eFlaeche, false},
        {clBlack, TColor(RGB(40, 40, 48)), eReiter, false},  // the tab captions of a page control
        {TColor(RGB(235, 235, 235)), clWhite, eReiter, false},
        {clRed, clWhite, eLabel, true},
        {clBlue, clNavy, eDurchsichtig, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.schrift << " on " << f.grund << " kind " << int(f.art));
        auto* p = new TPanel(form.get());
        p->SetParent(form.get());
        p->SetBevelOuter(bvNone);
        p->SetBounds(0, 0, 200, 60);
        p->SetColor(f.grund);
        TControl* t;
        if (f.art == eGruppe) {
            auto* g = new TGroupBox(form.get());
            g->SetParent(p);
            g->SetBounds(4, 4, 190, 50);
            g->SetColor(f.grund);
            g->SetCaption(u"WWWWWW");
            t = g;
        } else if (f.art == eFlaeche) {
            auto* q = new TPanel(form.get());
            q->SetParent(p);
            q->SetBevelOuter(bvNone);
            q->SetAlignment(taLeftJustify);
            q->SetBounds(8, 8, 180, 24);
            q->SetColor(f.grund);
            q->SetCaption(u"WWWWWW");
            t = q;
        } else if (f.art == eReiter) {
            auto* pc = new TPageControl(form.get());
            pc->SetParent(p);
            pc->SetBounds(4, 4, 190, 50);
            pc->SetColor(f.grund);
            for (const char16_t* c : {u"WWWWW", u"WWWW"}) {
                auto* s = new TTabSheet(form.get());
                s->SetPageControl(pc);
                s->SetCaption(c);
            }
            t = pc;
        } else if (f.art == eKasten) {
            // The check box gets no colour of its own, so its caption stands on the panel's
            // ground. The same holds for the label further down.
            auto* k = new TCheckBox(form.get());
            k->SetParent(p);
            k->SetBounds(8, 8, 180, 26);
            k->SetCaption(u"WWWWWW");
            t = k;
        } else {
            auto* l = new TLabel(form.get());
            l->SetParent(p);
            l->SetLeft(8);
            l->SetTop(8);
            l->SetTransparent(f.art == eDurchsichtig);
            l->SetCaption(u"WWWWWW");
            t = l;
        }
        // Set after the branches for whichever control was made. Large bold letters have strokes
        // broad enough to contain pixels of the full text colour, not just smoothed edges.
        t->Font().SetSize(14);
        t->Font().SetStyle(fsBold);
        t->Font().SetColor(f.schrift);
        kv::test::Pump(2);
        // The panel is grabbed and not the control, so that Left and Top of the control are
        // positions in the picture and a transparent label has its ground behind it.
        const QImage img = Grab(p);
        // 1 is the contrast of a colour with itself, the lowest ratio there is.
        double best = 1;
        bool eigene = false;
        for (int y = t->Top(); y < t->Top() + 24; ++y)
            for (int x = t->Left(); x < t->Left() + 150; ++x) {
                const TColor c = At(img, x, y);
                if (f.art == eGruppe && (c == TColor(ColorToRGB(clBtnHighlight)) || c == TColor(ColorToRGB(clBtnShadow))))
                    continue;  // the frame
                if (f.art == eKasten && x < t->Left() + 24) continue;  // the box
                // Smoothed edge pixels lie between text and ground, so the highest contrast found
                // is the one that stands for the text colour.
                best = std::max(best, Kontrastverhaeltnis(c, f.grund));
                eigene |= c == TColor(ColorToRGB(f.schrift));
            }
        // A colour that is kept has to occur exactly, at least once. A changed one is not known
        // beforehand and only has to reach the ratio of 4.5.
        if (f.bleibt) EXPECT_TRUE(eigene);
        else EXPECT_GE(best, 4.5);
        // Clears the form for the next case, since the panels are put in the same place.
        delete p;
    }
}

// A check box's mark reads on its box (3:1, as a large text does) where its caption only just reads
// on a dark face; with the caption broken over lines too. The mark is where a checked box differs
// from the same box unchecked.
TEST_F(PaintTest, ACheckBoxsMarkReadsOnItsBox) {
    struct Fall {
        TColor schrift, grund;
        bool umbruch;
    } const faelle[] = {
        {TColor(RGB(118, 118, 130)), TColor(RGB(40, 40, 56)), false},
        {TColor(RGB(118, 118, 130)), TColor(RGB(40, 40, 56)), true},
        {TColor(RGB(128, 128, 128)), clWhite, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.schrift << " on " << f.grund << " wrap " << f.umbruch);
        auto* p = new TPanel(form.get());
        p->SetParent(form.get());
        p->SetBevelOuter(bvNone);
        p->SetBounds(0, 0, 200, 60);
        p->SetColor(f.grund);
        auto* k = new TCheckBox(form.get());
        k->SetParent(p);
        k->SetBounds(8, 8, 180, 26);
        k->SetColor(f.grund);
        k->SetWordWrap(f.umbruch);
        k->SetCaption(u"WWWWWW");
        k->Font().SetColor(f.schrift);
        // Checks the case itself first: the text colour must already reach 3:1 on the ground.
        ASSERT_GE(Kontrastverhaeltnis(f.schrift, f.grund), 3.0);
        kv::test::Pump(2);
        // The unchecked picture has to be taken first, with size, font and colours final, so that
        // the check mark is the only intended difference between the two.
        const QImage leer = Grab(k);
        k->SetChecked(true);
        kv::test::Pump(2);
        const QImage haken = Grab(k);
        double best = 1;
        int punkte = 0;
        // Looks only at the first 24 columns, where the box is, and at fewer if the picture is
        // narrower.
        for (int y = 0; y < leer.height(); ++y)
            for (int x = 0; x < std::min(24, leer.width()); ++x)
                if (leer.pixel(x, y) != haken.pixel(x, y)) {
                    ++punkte;
                    // Each changed pixel is compared with the same place in the unchecked box,
                    // which is the ground the mark is drawn on.
                    best = std::max(best, Kontrastverhaeltnis(At(haken, x, y), At(leer, x, y)));
                }
        // Asks for several changed pixels, so that a mark that is missing or a mere speck does not
        // pass on contrast alone.
        EXPECT_GE(punkte, 6);
        EXPECT_GE(best, 3.0);
        delete p;
    }
}

// A paint box draws nothing here but what OnPaint draws. The handler reaches the canvas through
// its sender, which has to be the paint box for the cast to hold.
TEST_F(PaintTest, PaintBoxPaintsThroughOnPaint) {
    auto* pb = new TPaintBox(form.get());
    pb->SetParent(form.get());
    pb->SetBounds(0, 50, 30, 30);
    int calls = 0;
    pb->OnPaint = [&](TObject* s) {
        ++calls;
        auto* box = static_cast<TPaintBox*>(s);
        box->Canvas().Brush().SetColor(clFuchsia);
        box->Canvas().FillRect(Rect(0, 0, 30, 30));
    };
    QImage img = Grab(pb);
    EXPECT_GE(calls, 1);
    // The last pixel of the 30 by 30 area, so the fill has to reach the far corner.
    EXPECT_EQ(At(img, 29, 29), clFuchsia);
}

}  // namespace
