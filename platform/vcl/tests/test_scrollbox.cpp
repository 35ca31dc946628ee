// A scroll box reports the user's scrolling as scroll messages and moves its content by them.
#include "common/vcl_test_support.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <memory>
#include <vector>

namespace {

// Runs the inherited handler first and records afterwards, so each stored position is the one the
// message led to. Other messages pass through unrecorded, which lets the tests check the exact
// length of the list.
struct Box : TScrollBox {
    using TScrollBox::TScrollBox;
    std::vector<std::pair<UINT, Integer>> gesehen;  // message and the position after its handling
    void WndProc(TMessage& m) override {
        TScrollBox::WndProc(m);
        if (m.Msg == WM_VSCROLL) gesehen.emplace_back(m.Msg, VertScrollPos());
        if (m.Msg == WM_HSCROLL) gesehen.emplace_back(m.Msg, HorzScrollPos());
    }
};

// The 600 x 500 panel overflows the 200 x 100 box in both directions, so both bars have a range to
// scroll. The range is updated only after the form is shown and events are pumped, when the sizes
// have settled.
struct ScrollBoxTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(50, 50, 300, 200);
        box = new Box(form.get());
        box->SetParent(form.get());
        box->SetBounds(0, 0, 200, 100);
        auto* weit = new TPanel(form.get());
        weit->SetParent(box);
        weit->SetBounds(0, 0, 600, 500);
        form->Show();
        kv::test::Pump(20);
        box->UpdateScrollRange();
    }
    // The cast is unchecked: it relies on the box's widget being a QScrollArea.
    QScrollBar* Vert() { return static_cast<QScrollArea*>(box->impl().widget)->verticalScrollBar(); }
    QScrollBar* Horz() { return static_cast<QScrollArea*>(box->impl().widget)->horizontalScrollBar(); }
    std::unique_ptr<TForm> form;
    Box* box = nullptr;
};

}  // namespace

TEST_F(ScrollBoxTest, UserScrollingArrivesAsMessagesAndCodeScrollingSendsNone) {
    QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers synchronously, so the message is already recorded on the next line.
    QApplication::sendEvent(box->impl().widget, &runter);
    ASSERT_EQ(box->gesehen.size(), 1u);
    EXPECT_EQ(box->gesehen[0].first, UINT(WM_VSCROLL));
    EXPECT_EQ(box->gesehen[0].second, Vert()->singleStep());  // moved before the message returned

    // triggerAction emits actionTriggered as a user's click does; a plain setValue would not.
    Horz()->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click beside the thumb
    ASSERT_EQ(box->gesehen.size(), 2u);
    EXPECT_EQ(box->gesehen[1].first, UINT(WM_HSCROLL));
    EXPECT_EQ(box->HorzScrollPos(), Horz()->pageStep());

    // Setting positions in code moves the content, yet the list must stay at two entries.
    box->SetVertScrollPos(40);
    box->SetHorzScrollPos(0);
    EXPECT_EQ(box->gesehen.size(), 2u);
    EXPECT_EQ(box->VertScrollPos(), 40);
}

TEST_F(ScrollBoxTest, ScrollMessagesMoveTheContentWithinItsRange) {
    const Integer max = Vert()->maximum();
    ASSERT_GT(max, 0);
    struct Fall {
        Word code;
        Integer pos;
        Integer erwartet;
    };
    // The rows depend on their order, each starting where the one before stopped: SB_PAGEDOWN
    // counts from the 30 set by SB_THUMBTRACK, and the second SB_LINEUP starts at 0 and must stay
    // there.
    const Fall faelle[] = {{SB_BOTTOM, 0, max},      {SB_LINEUP, 0, max - Vert()->singleStep()},
                           {SB_THUMBTRACK, 30, 30}, {SB_PAGEDOWN, 0, 30 + Vert()->pageStep()},
                           {SB_TOP, 0, 0},          {SB_LINEUP, 0, 0},
                           {SB_THUMBPOSITION, 60000, max}};
    for (const Fall& f : faelle) {
        // The code goes in the low word, the position in the high word. 60000 fits there only as
        // an unsigned value; read as signed 16 bits it would be -5536 and end at the top instead
        // of at max.
        box->Perform(WM_VSCROLL, WPARAM(f.code) | (WPARAM(f.pos) << 16), 0);
        EXPECT_EQ(box->VertScrollPos(), f.erwartet) << f.code;
    }
}

// Content taller than the box and narrower than the room beside the vertical bar, laid out before
// the box shows: only the vertical bar appears.
TEST(ScrollBoxBars, ContentClearOfTheVerticalBarNeedsNoHorizontalOne) {
    TForm form(nullptr);
    form.SetBounds(50, 50, 300, 200);
    auto* box = new TScrollBox(&form);
    box->SetParent(&form);
    box->SetBorderStyle(bsNone);
    box->SetAlign(alClient);
    auto* hoch = new TPanel(&form);
    hoch->SetParent(box);
    const Integer balken = box->impl().widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Four pixels narrower than the room left once the vertical bar has taken its width, while 900
    // is far higher than the form.
    hoch->SetBounds(0, 0, form.ClientWidth() - balken - 4, 900);
    box->UpdateScrollRange();
    form.Show();
    kv::test::Pump(20);
    auto* sa = static_cast<QScrollArea*>(box->impl().widget);
    EXPECT_TRUE(sa->verticalScrollBar()->isVisible());
    EXPECT_FALSE(sa->horizontalScrollBar()->isVisible());
}
