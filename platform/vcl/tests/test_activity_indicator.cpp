// The busy indicator: its sectors step round once per frame while it animates and stand still
// otherwise; the highlighted sector is drawn in its colour (palette flags of the value ignored).
#include "common/vcl_test_support.h"
#include "platform/vcl/activity_indicator.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <chrono>
#include <memory>
#include <thread>

namespace {

void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < ende) {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(ActivityIndicator, StepsOncePerFrameWhileAnimatingAndDrawsItsColour) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsNone);
    form->SetBounds(0, 0, 120, 120);
    form->SetColor(clWhite);
    auto* a = new TActivityIndicator(form.get());
    a->SetParent(form.get());
    a->SetBounds(10, 10, 80, 80);
    a->SetIndicatorType(aitSectorRing);
    a->SetFrameDelay(80);
    a->SetIndicatorColor(TColor(0x02551500));
    form->Show();
    EXPECT_EQ(a->FrameDelay(), 80);
    EXPECT_FALSE(a->Animate());
    Warte(200);
    EXPECT_EQ(a->Frame(), 0);  // still while not animating

    a->SetAnimate(true);
    Warte(500);
    const Integer nach = a->Frame();
    EXPECT_GT(nach, 0);
    a->SetAnimate(false);
    const Integer stand = a->Frame();
    Warte(250);
    EXPECT_EQ(a->Frame(), stand);

    // Frame 0 highlighted: the sector right of the centre, just below the horizontal.
    a->SetAnimate(true);
    while (a->Frame() != 0) Warte(20);
    a->SetAnimate(false);
    a->SetAnimate(true);  // shows the highlighted frame without waiting for the next step
    const QImage img = form->impl().widget->grab().toImage();
    a->SetAnimate(false);
    const TColor c = kv::gfx::FromQColor(img.pixelColor(10 + 40 + 30, 10 + 40 + 6));
    EXPECT_EQ(c, TColor(0x551500));
}

}  // namespace
