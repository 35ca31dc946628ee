// A page scroller shows its control whole while it fits; a wider control gets arrow buttons
// that move it within its ends.
#include "common/vcl_test_support.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PageScroller, AWiderControlScrollsBetweenItsEndsAndAFittingOneStandsStill) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(50, 50, 500, 100);
    auto* s = new TPageScroller(form.get());
    s->SetParent(form.get());
    s->SetBounds(0, 0, 300, 40);
    s->SetButtonSize(12);
    s->SetIncrement(100);
    auto* reihe = new TPanel(form.get());
    reihe->SetBounds(0, 5, 200, 20);
    s->SetControl(reihe);
    form->Show();
    kv::test::Pump(20);

    // Fits: no arrows, the control at the left edge and as high as the scroller.
    EXPECT_EQ(reihe->Parent(), s);
    EXPECT_FALSE(s->Scrolls());
    EXPECT_FALSE(s->ButtonBack()->Visible() || s->ButtonForward()->Visible());
    EXPECT_EQ(reihe->Left(), 0);
    EXPECT_EQ(reihe->Top(), 0);
    EXPECT_EQ(reihe->Height(), 40);

    // Widened beyond the scroller: the arrows come, the control starts after the back arrow.
    reihe->SetWidth(500);
    kv::test::Pump(20);
    ASSERT_TRUE(s->Scrolls());
    EXPECT_TRUE(s->ButtonBack()->Visible() && s->ButtonForward()->Visible());
    EXPECT_EQ(s->MaxPosition(), 500 - (300 - 2 * 12));
    EXPECT_EQ(reihe->Left(), 12);
    EXPECT_FALSE(s->ButtonBack()->Enabled());
    EXPECT_TRUE(s->ButtonForward()->Enabled());

    // The forward arrow moves by the increment and stops at the far end.
    struct Fall {
        TButton* knopf;
        Integer position;
    } const faelle[] = {{s->ButtonForward(), 100}, {s->ButtonForward(), 200}, {s->ButtonForward(), 224},
                        {s->ButtonForward(), 224}, {s->ButtonBack(), 124}};
    for (const Fall& f : faelle) {
        f.knopf->Click();
        EXPECT_EQ(s->Position(), f.position);
        EXPECT_EQ(reihe->Left(), 12 - f.position);
    }
    EXPECT_TRUE(s->ButtonBack()->Enabled() && s->ButtonForward()->Enabled());

    // Narrowed again, it fits: the position goes back to the start.
    reihe->SetWidth(250);
    kv::test::Pump(20);
    EXPECT_FALSE(s->Scrolls());
    EXPECT_EQ(s->Position(), 0);
    EXPECT_EQ(reihe->Left(), 0);

    // A control deleted first leaves the scroller without one.
    delete reihe;
    EXPECT_EQ(s->Control(), nullptr);
    s->SetPosition(50);
    EXPECT_EQ(s->Position(), 0);
}
