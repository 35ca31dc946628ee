// The control list: each shown item drawn from the template after OnBeforeDrawItem, clicks that
// reach the template's button for the right item, disabled items, scrolling; the button's picture
// by state.
#include "common/vcl_test_support.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Sends one left button event synchronously to the list's own widget, not to a template control;
// finding the control under the point is the list's job. For a release no button is held any more,
// so held is empty.
void Mouse(TControl* c, QEvent::Type t, int x, int y) {
    QWidget* w = c->impl().widget;
    Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Click(TControl* c, int x, int y) {
    Mouse(c, QEvent::MouseButtonPress, x, y);
    Mouse(c, QEvent::MouseButtonRelease, x, y);
}

// A list of ten items with one label and one button that serve as template for the whole list.
// OnBeforeDrawItem sets them up for an item and records the call, which lets the tests see what
// was prepared, in which order and in which state. At 40 pixels per item, five fit into the 200
// pixels of height.
struct ControlListTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 300);
        list = new TControlList(form.get());
        list->SetParent(form.get());
        list->SetBounds(10, 10, 200, 200);
        // Without a border, item n starts at y = n * 40 in the widget, which the click and pixel
        // positions below count on.
        list->SetBorderStyle(bsNone);
        list->SetItemHeight(40);
        list->SetItemColor(clWhite);
        // Selected and focused get the same opaque colour, so the pixel checks don't depend on
        // whether the list has the focus.
        list->ItemSelectionOptions().SelectedColor = clYellow;
        list->ItemSelectionOptions().SelectedColorAlpha = 255;
        list->ItemSelectionOptions().FocusedColor = clYellow;
        list->ItemSelectionOptions().FocusedColorAlpha = 255;
        title = new TLabel(form.get());
        title->SetParent(list);  // goes into the template
        title->SetAlign(alTop);
        title->Font().SetColor(clBlack);
        button = new TControlListButton(form.get());
        button->SetParent(list);
        // Relative to the item: the button covers x 100 to 179 and y 10 to 29 of whichever item is
        // drawn or clicked.
        button->SetBounds(100, 10, 80, 20);
        button->SetCaption(u"auflisten");
        // Set before the item count and before the form is shown, so the first painting already
        // goes through it. The tag carries the item number to the button's click handler.
        list->OnBeforeDrawItem = [this](TObject*, Integer i, TCanvas*, const TRect&, TOwnerDrawState st) {
            prepared.push_back(i);
            states[i] = st;
            title->SetCaption(u"Eintrag " + IntToStr(i));
            button->SetTag(i);
        };
        list->SetItemCount(10);
        form->Show();
    }
    std::unique_ptr<TForm> form;
    TControlList* list = nullptr;
    TLabel* title = nullptr;
    TControlListButton* button = nullptr;
    std::vector<Integer> prepared;
    std::map<Integer, TOwnerDrawState> states;
};

TEST_F(ControlListTest, ShownItemsAreDrawnFromThePreparedTemplate) {
    // A control whose parent is set to the list ends up in the item template instead.
    EXPECT_EQ(title->Parent(), list->ItemTemplate());
    EXPECT_EQ(list->Controls(0), list->ItemTemplate());
    list->SetItemIndex(1);
    // Lets pending paints run first, so that prepared holds nothing but the calls of the grab
    // below.
    kv::test::Pump(20);
    prepared.clear();
    QImage img = list->impl().widget->grab().toImage();
    // Five items fit; each was prepared once, in order.
    EXPECT_EQ(prepared, (std::vector<Integer>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(states[1] & odSelected);
    EXPECT_FALSE(states[2] & odSelected);
    // Item 1's background is the selection colour, item 2's the item colour; both show a title.
    EXPECT_EQ(kv::gfx::FromQColor(img.pixelColor(95, 75)), clYellow);
    // Item 2 covers y 80 to 119. The point is below the title and left of the button at x 100, so
    // it shows plain background.
    EXPECT_EQ(kv::gfx::FromQColor(img.pixelColor(95, 115)), clWhite);
    // Counts dark pixels in the title strip of an item, for item 2 rows 80 to 92. Stopping at x 90
    // keeps the button's drawing out of the count.
    auto darkInTitle = [&](int item) {
        int n = 0;
        for (int y = item * 40; y < item * 40 + 13; ++y)
            for (int x = 0; x < 90; ++x)
                if (img.pixelColor(x, y).lightness() < 100) ++n;
        return n;
    };
    // Two items with text prove that the one label was drawn more than once, at different places.
    EXPECT_GT(darkInTitle(2), 5);
    EXPECT_GT(darkInTitle(4), 5);
    SaveFormScreenshot(form.get(), u"vcl_controllist");
}

TEST_F(ControlListTest, ClicksReachTheTemplateButtonOfTheItem) {
    std::vector<std::string> log;
    button->OnClick = [&](TObject* s) {
        auto* b = dynamic_cast<TControlListButton*>(s);
        ASSERT_NE(b, nullptr);
        // The button's parent is the template, and the template's parent is the list.
        EXPECT_EQ(b->Parent()->Parent(), list);
        // The tag is what OnBeforeDrawItem last wrote. Tag 3 therefore shows that the template was
        // prepared for the clicked item before the click was passed on.
        log.push_back("button tag " + std::to_string(b->Tag()) + " index " + std::to_string(list->ItemIndex()));
    };
    list->OnItemClick = [&](TObject*) { log.push_back("item " + std::to_string(list->ItemIndex())); };
    // y = 135 is 15 pixels into item 3, which starts at 120, and so within the button's 10 to 29.
    Click(list, 120, 3 * 40 + 15);
    Click(list, 20, 2 * 40 + 30);  // beside the button
    // The item is already selected when the button's handler runs, and OnItemClick follows the
    // button's OnClick.
    EXPECT_EQ(log, (std::vector<std::string>{"button tag 3 index 3", "item 3", "item 2"}));

    // A disabled item takes no clicks.
    list->OnEnableItem = [](TObject*, Integer i, bool& e) { e = i != 4; };
    log.clear();
    // The same spot on the button as before, now in item 4: neither the button nor the item may
    // report it.
    Click(list, 120, 4 * 40 + 15);
    EXPECT_TRUE(log.empty());
    // states is filled while painting, so the list has to be drawn again after OnEnableItem was
    // set.
    list->impl().widget->grab();
    EXPECT_TRUE(states[4] & odDisabled);
}

TEST_F(ControlListTest, ScrollsToTheSelectedItem) {
    EXPECT_EQ(list->ClientWidth(), 200 - 16);  // ten items of 40 need a scroll bar
    list->SetItemIndex(9);
    // Ten items are 400 high and 200 are visible, so the last item ends at the bottom edge with an
    // offset of 200.
    EXPECT_EQ(list->TopOffset(), 200);
    // y 195 plus the offset is 395, and 395 / 40 gives item 9.
    EXPECT_EQ(list->ItemAtPos(5, 195), 9);
    EXPECT_EQ(list->ItemRect(5).Top, 0);
    prepared.clear();
    list->impl().widget->grab();
    EXPECT_EQ(prepared, (std::vector<Integer>{5, 6, 7, 8, 9}));
    // Item 9 is gone, so the selection is dropped rather than moved. Three items need 120 pixels,
    // so the offset returns to 0 and the scroll bar's 16 pixels are free again.
    list->SetItemCount(3);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->TopOffset(), 0);
    EXPECT_EQ(list->ClientWidth(), 200);
}

TEST(ControlListButton, PictureFollowsTheState) {
    TControlListButton b(nullptr);
    b.SetImageIndex(0);
    EXPECT_EQ(b.CurrentImageIndex(), 0);
    b.SetHotImageIndex(1);
    b.SetPressedImageIndex(2);
    b.MouseEnter();
    EXPECT_EQ(b.CurrentImageIndex(), 1);
    // Pressed takes precedence over hot while the pointer is over the button.
    b.MouseDown(mbLeft, 0, 1, 1);
    EXPECT_EQ(b.CurrentImageIndex(), 2);
    b.MouseUp(mbLeft, 0, 1, 1);
    // MouseLeave was not called, so this also shows that a disabled button does not fall back to
    // its hot picture.
    b.SetEnabled(false);
    EXPECT_EQ(b.CurrentImageIndex(), 0);  // no disabled picture: the normal one
    b.SetDisabledImageIndex(3);
    EXPECT_EQ(b.CurrentImageIndex(), 3);
}

}  // namespace
