// Up/down arrows, track bar, toggle switch and header control driven by mouse events on their
// widgets.
#include "common/vcl_test_support.h"
#include "platform/vcl/headerctrl.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/smallctrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>

#include <memory>
#include <string>
#include <vector>

using kv::test::Pump;

namespace {

// Coordinates are relative to the control's widget. On release the held buttons are empty, since
// Qt reports the state after the event; for press and move the left button counts as down, which
// makes a move a drag.
void Mouse(TControl* c, QEvent::Type t, int x, int y) {
    QWidget* w = c->impl().widget;
    Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// No events are pumped between press and release, so a click does not turn into a held button.
void Click(TControl* c, int x, int y) {
    Mouse(c, QEvent::MouseButtonPress, x, y);
    Mouse(c, QEvent::MouseButtonRelease, x, y);
}

struct SmallTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        form->Show();
    }
    std::unique_ptr<TForm> form;
};

TEST_F(SmallTest, UpDownStepsAndReportsTheArrow) {
    auto* ud = new TUpDown(form.get());
    ud->SetParent(form.get());
    ud->SetBounds(10, 10, 14, 20);
    ud->SetMin(0);
    ud->SetMax(32767);
    ud->SetPosition(15000);
    std::vector<TUDBtnType> clicks;
    ud->OnClick = [&](TObject* s, TUDBtnType b) {
        EXPECT_EQ(s, ud);
        clicks.push_back(b);
    };
    // The control is 20 high, so y = 3 and y = 17 lie on either side of its middle. One step up
    // and two down take 15000 to 14999.
    Click(ud, 5, 3);   // upper half
    Click(ud, 5, 17);  // lower half
    Click(ud, 5, 17);
    EXPECT_EQ(clicks, (std::vector<TUDBtnType>{btNext, btPrev, btPrev}));
    EXPECT_EQ(ud->Position(), 14999);

    // At the limit the position stays and the arrow is still reported; Wrap goes round.
    ud->SetMax(100);
    // Lowering the maximum pulls the position of 14999 down with it.
    EXPECT_EQ(ud->Position(), 100);
    Click(ud, 5, 3);
    EXPECT_EQ(ud->Position(), 100);
    EXPECT_EQ(clicks.back(), btNext);
    ud->SetWrap(true);
    // With Wrap on, the step up from the maximum of 100 lands on the minimum, 0.
    Click(ud, 5, 3);
    EXPECT_EQ(ud->Position(), 0);
    // Held down it repeats.
    clicks.clear();
    Mouse(ud, QEvent::MouseButtonPress, 5, 17);
    Pump(650);
    Mouse(ud, QEvent::MouseButtonRelease, 5, 17);
    // One press has to report at least twice while it is held; after the release the count must
    // stand still, which shows that the repeat has stopped.
    EXPECT_GE(clicks.size(), 2u);
    size_t n = clicks.size();
    Pump(200);
    EXPECT_EQ(clicks.size(), n);
}

TEST_F(SmallTest, TrackBarPositionStaysInRangeAndReportsChanges) {
    auto* tb = new TTrackBar(form.get());
    tb->SetParent(form.get());
    tb->SetBounds(10, 50, 200, 30);
    int changes = 0;
    tb->OnChange = [&](TObject*) { ++changes; };
    tb->SetMax(20);
    // 25 is cut to the maximum of 20 and counts as one change. Setting 20 again changes nothing
    // and must not fire OnChange.
    tb->SetPosition(25);
    EXPECT_EQ(tb->Position(), 20);
    EXPECT_EQ(changes, 1);
    tb->SetPosition(20);
    EXPECT_EQ(changes, 1);
    // Moved natively (keyboard or mouse on the slider).
    static_cast<QSlider*>(tb->impl().widget)->setValue(7);
    EXPECT_EQ(tb->Position(), 7);
    EXPECT_EQ(changes, 2);
    // Raising the minimum above the current 7 lifts the position to 10, and the native slider has
    // to follow.
    tb->SetMin(10);
    EXPECT_EQ(tb->Position(), 10);
    EXPECT_EQ(static_cast<QSlider*>(tb->impl().widget)->value(), 10);
}

TEST_F(SmallTest, ToggleSwitchTogglesAndPlacesItsSwitch) {
    auto* ts = new TToggleSwitch(form.get());
    ts->SetParent(form.get());
    ts->SetBounds(10, 100, 120, 24);
    ts->StateCaptions().SetCaptionOn(u"Ein");
    ts->StateCaptions().SetCaptionOff(u"Aus");
    int clicks = 0;
    ts->OnClick = [&](TObject*) { ++clicks; };
    // The switch is centred in the height: (24 - 20) / 2 = 2.
    EXPECT_EQ(ts->SwitchRect(), Bounds(0, 2, 50, 20));
    Click(ts, 10, 10);
    EXPECT_TRUE(ts->IsOn());
    EXPECT_EQ(ts->StateCaption(), u"Ein");
    EXPECT_EQ(clicks, 1);
    // A state set in code raises OnClick just as a mouse click does, hence the second count.
    ts->SetState(tssOff);
    EXPECT_EQ(clicks, 2);
    ts->SetReadOnly(true);
    Click(ts, 10, 10);
    EXPECT_FALSE(ts->IsOn());
    // The caption now stands on the left and the switch moves to the right edge, 120 - 50 = 70.
    // Without a caption the switch takes the whole control.
    ts->SetAlignment(taLeftJustify);
    EXPECT_EQ(ts->SwitchRect(), Bounds(70, 2, 50, 20));
    ts->SetShowStateCaption(false);
    EXPECT_EQ(ts->SwitchRect(), Bounds(0, 0, 120, 24));
    // Auto size: switch, gap and the wider caption.
    ts->SetShowStateCaption(true);
    ts->SetAutoSize(true);
    EXPECT_EQ(ts->Width(), 50 + 4 + ts->Canvas().TextWidth(u"Aus") + 2);
    ts->SetReadOnly(false);
    ts->SetState(tssOn);
    SaveFormScreenshot(form.get(), u"vcl_toggle_switch");
}

TEST_F(SmallTest, HeaderSectionsClickResizeAndReorder) {
    auto* hc = new THeaderControl(form.get());
    hc->SetParent(form.get());
    hc->SetHeight(24);
    THeaderSections& secs = hc->Sections();
    const char16_t* names[] = {u"", u"Call", u"Name"};
    for (int i = 0; i < 3; ++i) {
        THeaderSection* s = secs.Add();
        s->SetText(names[i]);
        s->SetWidth(i == 0 ? 30 : 100);
    }
    // IDs are given in the order of adding, from 0. The left edge is the sum of the widths before
    // it, 30 + 100.
    EXPECT_EQ(secs[2]->ID(), 2);
    EXPECT_EQ(secs[2]->Left(), 130);
    std::vector<std::string> log;
    hc->OnSectionClick = [&](THeaderControl*, THeaderSection* s) { log.push_back("click " + std::to_string(s->ID())); };
    hc->OnSectionResize = [&](THeaderControl*, THeaderSection* s) {
        log.push_back("resize " + std::to_string(s->ID()) + " " + std::to_string(s->Width()));
    };
    Click(hc, 60, 10);
    // Released over another section: no click.
    Mouse(hc, QEvent::MouseButtonPress, 60, 10);
    // The border between sections 1 and 2 is at 130, so the press at 60 and the release at 150 hit
    // different sections.
    Mouse(hc, QEvent::MouseMove, 150, 10);
    Mouse(hc, QEvent::MouseButtonRelease, 150, 10);
    // The right edge of "Call" dragged 25 pixels to the right.
    Mouse(hc, QEvent::MouseButtonPress, 129, 10);
    // The press at 129 is next to the border at 130 and so takes hold of the edge. Moving to 154
    // adds 25 to the width of 100, and the next section starts at 30 + 125 = 155.
    Mouse(hc, QEvent::MouseMove, 154, 10);
    Mouse(hc, QEvent::MouseButtonRelease, 154, 10);
    // The log covers all three gestures: the plain click, the release elsewhere that adds nothing,
    // and the resize, which is reported once and without a click.
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "resize 1 125"}));
    EXPECT_EQ(secs[2]->Left(), 155);

    // Owner-drawn sections get their rectangle.
    std::vector<TRect> drawn;
    for (int i = 0; i < 3; ++i) secs[i]->SetStyle(hsOwnerDraw);
    hc->OnDrawSection = [&](THeaderControl*, THeaderSection* s, const TRect& r, bool) {
        drawn.push_back(r);
        hc->Canvas().Brush().SetColor(s->ID() == 2 ? clRed : clWhite);
        hc->Canvas().FillRect(r);
    };
    // grab paints the widget at once, so the draw handler has run for the three sections before
    // the checks.
    QImage img = hc->impl().widget->grab().toImage();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2], Rect(155, 0, 255, 24));
    EXPECT_EQ(kv::gfx::FromQColor(img.pixelColor(200, 10)), clRed);

    // Reorder: refused, then allowed; the end of the drag is told both times.
    hc->SetDragReorder(true);
    bool allow = false;
    int ends = 0;
    // The flag arrives as true, so a handler that leaves it alone permits the move; here it is
    // overwritten with the answer for this pass.
    hc->OnSectionDrag = [&](TObject*, THeaderSection* from, THeaderSection* to, bool& a) {
        EXPECT_TRUE(a);
        log.push_back("drag " + std::to_string(from->ID()) + " " + std::to_string(to->ID()));
        a = allow;
    };
    hc->OnSectionEndDrag = [&](TObject*) { ++ends; };
    log.clear();
    // The refusal must come first. It leaves the order as it was, so 200 hits section 2 and both
    // 100 and 60 hit section 1 in the second pass too, and the two log entries are equal. Had the
    // first pass moved the section, 200 would have hit section 1.
    for (bool a : {false, true}) {
        allow = a;
        Mouse(hc, QEvent::MouseButtonPress, 200, 10);
        Mouse(hc, QEvent::MouseMove, 100, 10);
        Mouse(hc, QEvent::MouseButtonRelease, 60, 10);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"drag 2 1", "drag 2 1"}));
    EXPECT_EQ(ends, 2);
    // The ID travels with its section while the index gives the place, so the two now differ.
    EXPECT_EQ(secs[1]->ID(), 2);
    EXPECT_EQ(secs[2]->ID(), 1);

    // Numbering starts again once all are gone.
    secs.Clear();
    EXPECT_EQ(secs.Add()->ID(), 0);
}

}  // namespace
