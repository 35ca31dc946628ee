// AnimateWindow: the visible part grows from the side the direction gives when showing, and
// shrinks towards it when hiding; refusals for windows already in the asked state.
#include "common/vcl_test_support.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Frames {
    Frames() {
        kv::detail::SetAnimationFrameHook([this](HWND, const TRect& r) { seen.push_back(r); });
    }
    ~Frames() { kv::detail::SetAnimationFrameHook(nullptr); }
    std::vector<TRect> seen;
};

struct AnimateTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(50, 50, 200, 100);
        form->Show();
    }
    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
};

TEST_F(AnimateTest, SlideInTowardsTheRightRevealsFromTheLeftEdge) {
    panel->impl().widget->hide();
    Frames f;
    EXPECT_TRUE(AnimateWindow(panel->Handle(), 120, AW_SLIDE | AW_ACTIVATE | AW_HOR_POSITIVE));
    EXPECT_TRUE(panel->impl().widget->isVisible());
    EXPECT_TRUE(panel->impl().widget->mask().isEmpty());  // whole again
    ASSERT_GE(f.seen.size(), 3u);
    for (size_t i = 0; i + 1 < f.seen.size(); ++i) {
        EXPECT_EQ(f.seen[i].Left, 0);
        EXPECT_EQ(f.seen[i].Height(), 100);
        EXPECT_LE(f.seen[i].Right, f.seen[i + 1].Right);
    }
    EXPECT_LT(f.seen.front().Right, 200);
    EXPECT_EQ(f.seen.back(), Rect(0, 0, 200, 100));
}

TEST_F(AnimateTest, SlideOutUpwardsThenInDownwardsAndRefusals) {
    {
        // Out towards the top: the bottom edge moves up.
        Frames f;
        EXPECT_TRUE(AnimateWindow(panel->Handle(), 100, AW_SLIDE | AW_HIDE | AW_VER_NEGATIVE));
        EXPECT_FALSE(panel->impl().widget->isVisible());
        ASSERT_GE(f.seen.size(), 3u);
        EXPECT_EQ(f.seen[1].Top, 0);
        EXPECT_LT(f.seen[1].Bottom, 100);
        EXPECT_GE(f.seen[0].Bottom, f.seen[1].Bottom);
        EXPECT_TRUE(f.seen.back().IsEmpty());
    }
    // Hidden already: hiding again is refused; showing downwards from the top edge.
    EXPECT_FALSE(AnimateWindow(panel->Handle(), 10, AW_SLIDE | AW_HIDE | AW_VER_POSITIVE));
    Frames f;
    EXPECT_TRUE(AnimateWindow(panel->Handle(), 100, AW_SLIDE | AW_ACTIVATE | AW_VER_POSITIVE));
    ASSERT_GE(f.seen.size(), 2u);
    EXPECT_EQ(f.seen[0].Top, 0);
    EXPECT_LT(f.seen[0].Bottom, 100);
    // Shown already, unknown window, both horizontal directions: refused.
    EXPECT_FALSE(AnimateWindow(panel->Handle(), 10, AW_SLIDE | AW_VER_POSITIVE));
    EXPECT_FALSE(AnimateWindow(HWND(987654), 10, AW_SLIDE | AW_HIDE));
    EXPECT_FALSE(AnimateWindow(panel->Handle(), 10, AW_HIDE | AW_HOR_POSITIVE | AW_HOR_NEGATIVE));
    // A 1 ms hide (the way a bar is parked hidden) takes no frames.
    EXPECT_TRUE(AnimateWindow(panel->Handle(), 1, AW_SLIDE | AW_HIDE | AW_VER_POSITIVE));
    EXPECT_FALSE(panel->impl().widget->isVisible());
}

}  // namespace
