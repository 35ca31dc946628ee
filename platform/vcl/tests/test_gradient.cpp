// The gradient bar on a shown form: its first and last rows, a repaint after a colour change
// (buffered), and the look of the styles.
#include "common/vcl_test_support.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

QImage Grab(TControl* c) { return c->impl().widget->grab().toImage(); }
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

}  // namespace

TEST(Gradient, BarShowsFirstAndLastRowsAndFollowsItsColours) {
    Application->Initialize();
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 120);
    auto* bar = new TSRGradient(&form);
    bar->SetParent(&form);
    bar->SetAlign(alTop);
    bar->SetHeight(10);
    bar->SetStyle(gsVertical);
    bar->SetStartColor(RGB(10, 20, 200));
    bar->SetEndColor(RGB(250, 120, 0));
    form.Show();
    QImage img = Grab(bar);
    ASSERT_EQ(img.height(), 10);
    for (int x : {0, 100, 199}) {
        EXPECT_EQ(At(img, x, 0), GradientColor(RGB(10, 20, 200), RGB(250, 120, 0), 26));
        EXPECT_EQ(At(img, x, 9), GradientColor(RGB(10, 20, 200), RGB(250, 120, 0), 255));
    }
    bar->SetStartColor(clWhite);
    bar->SetEndColor(clWhite);
    img = Grab(bar);
    EXPECT_EQ(At(img, 50, 0), clWhite);
    EXPECT_EQ(At(img, 50, 9), clWhite);
    bar->SetStepWidth(40);
    EXPECT_EQ(bar->StepWidth(), 10);

    // Title band, shadow strips and the other styles, for a look.
    bar->SetStartColor(clNavy);
    bar->SetEndColor(clBlue);
    for (int s = gsCornerTopLeft; s <= gsVertical; ++s) {
        auto* g = new TSRGradient(&form);
        g->SetParent(&form);
        g->SetBounds(4 + (s % 5) * 39, 16 + (s / 5) * 50, 36, 46);
        g->SetStyle(TGradStyle(s));
        g->SetStartColor(clWhite);
        g->SetEndColor(RGB(0x3E, 0x7B, 0xFA));
        g->SetBuffered(s % 2 == 0);
    }
    kv::test::Pump();
    SaveFormScreenshot(&form, u"gradient_bars");
}
