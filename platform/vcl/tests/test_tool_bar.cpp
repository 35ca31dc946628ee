// Tool bars: button layout (size, separators, wrapping, automatic size, captions), check buttons
// alone and in groups, pictures by state and drop-down buttons.
#include "common/vcl_test_support.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <string>
#include <vector>

namespace {

// Checks tool bars through the bounds of their buttons, through mouse events and through pixels of
// the painted buttons. The fixture shows a form with one empty bar, and each test adds its own
// buttons. Bounds are read straight after a setter with no event pump between, so the bar has to
// lay itself out at once on each change. The form owns bar, buttons, image lists and menus; a
// button joins the layout by having the bar as its parent.
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

// Sends press and release to the widget directly, at the same point inside it, so no real pointer
// is needed. sendEvent does not queue: the click handlers have run by the time this returns.
void Click(TControl* c) {
    QWidget* w = c->impl().widget;
    QPointF p(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Builds an image list with one flat 16 x 16 picture per colour. The picture's index is the
// colour's place in the list, so a pixel tells which picture was drawn.
TImageList* Solid(TComponent* owner, std::vector<TColor> colors) {
    auto* il = new TImageList(16, 16, owner);
    for (TColor c : colors) {
        TBitmap b;
        b.SetSize(16, 16);
        b.Canvas().Brush().SetColor(c);
        b.Canvas().FillRect(Rect(0, 0, 16, 16));
        il->Add(b);
    }
    return il;
}

struct ToolBarTest : ::testing::Test {
    void SetUp() override {
        Application->Initialize();
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 300, 200);
        bar = new TToolBar(&form);
        bar->SetParent(&form);
        form.Show();
    }
    // An image index of -1 means no picture.
    TToolButton* Button(const String& caption = String(), Integer image = -1) {
        auto* b = new TToolButton(&form);
        b->SetParent(bar);
        b->SetCaption(caption);
        b->SetImageIndex(image);
        return b;
    }
    TForm form{nullptr};
    TToolBar* bar = nullptr;
};

TEST_F(ToolBarTest, ButtonsLineUpAndTheBarSizesItself) {
    // A paging bar as a list footer has it: no edges, 15 x 15 buttons, one row, sized to them.
    bar->SetAlign(alNone);
    bar->SetEdgeBorders(0);
    bar->SetWrapable(false);
    bar->SetButtonWidth(15);
    bar->SetButtonHeight(15);
    bar->SetAutoSize(true);
    std::vector<TToolButton*> b;
    for (int i = 0; i < 6; ++i) b.push_back(Button(String(), i));
    EXPECT_EQ(bar->ButtonCount(), 6);
    // Six buttons of 15 make 90, with nothing added for edges.
    EXPECT_EQ(bar->Width(), 90);
    EXPECT_EQ(bar->Height(), 15);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(b[size_t(i)]->Left(), 15 * i);
        EXPECT_EQ(b[size_t(i)]->Top(), 0);
        EXPECT_EQ(b[size_t(i)]->Index(), i);
    }
    // The button stays in the count but leaves the row, so the next one moves from 45 to 30.
    b[2]->SetVisible(false);  // takes no room
    EXPECT_EQ(b[3]->Left(), 30);
    TToolButton* sep = Button();
    sep->SetStyle(tbsSeparator);
    TToolButton* after = Button();
    // A separator has its own width and ignores the 15 set for buttons. Five visible buttons end
    // at 75, the separator at 83, and the last button makes the bar 98 wide.
    EXPECT_EQ(sep->Width(), 8);
    EXPECT_EQ(after->Left(), sep->Left() + 8);
    EXPECT_EQ(bar->Width(), after->Left() + 15);
    // Deleting a button takes it off the bar: six, plus the separator and the last button, less
    // one is seven. The rest close up to the left.
    delete b[0];
    EXPECT_EQ(bar->ButtonCount(), 7);
    EXPECT_EQ(b[1]->Left(), 0);
}

TEST_F(ToolBarTest, WrappingRowsAndCaptions) {
    bar->SetAutoSize(true);
    bar->SetWidth(60);  // aligned to the top: the form gives the width
    bar->SetAlign(alNone);
    bar->SetWidth(60);
    std::vector<TToolButton*> b;
    for (int i = 0; i < 5; ++i) b.push_back(Button());
    // Edge at the top (2 pixels), 23 x 22 buttons, two to a row.
    EXPECT_EQ(b[0]->Top(), 2);
    EXPECT_EQ(b[1]->Left(), 23);
    // Two buttons take 46 of the 60 pixels and a third would need 69, so it starts a new row. The
    // rows begin at 2, 24 and 46, and the last ends at 68.
    EXPECT_EQ(b[2]->Left(), 0);
    EXPECT_EQ(b[2]->Top(), 24);
    EXPECT_EQ(b[4]->Top(), 46);
    EXPECT_EQ(bar->Height(), 68);
    // Wrap ends the row after its own button, even where the next one would still fit.
    b[0]->SetWrap(true);
    EXPECT_EQ(b[1]->Top(), 24);
    EXPECT_EQ(b[1]->Left(), 0);
    b[0]->SetWrap(false);

    TImageList* il = Solid(&form, {clRed});
    bar->SetImages(il);
    bar->SetWidth(300);
    bar->SetShowCaptions(true);
    b[0]->SetCaption(u"Dateianfang");
    b[1]->SetCaption(u"Ende");
    for (auto* x : b) x->SetImageIndex(0);
    EXPECT_EQ(b[0]->Width(), b[1]->Width());  // one size for all: the widest caption's
    EXPECT_GT(b[0]->Width(), 23);
    // The height must hold the 16 pixel picture and a line of text below it.
    EXPECT_GT(b[0]->Height(), 16 + 10);
    form.SetWidth(300);
    kv::test::Pump();
    SaveFormScreenshot(&form, u"tool-bar-captions");
    QImage img = b[0]->impl().widget->grab().toImage();
    // The picture starts 3 pixels from the top, and 8 more reach its middle. In list mode below,
    // the same sum runs from the left edge: 4 + 8.
    EXPECT_EQ(At(img, b[0]->Width() / 2, 3 + 8), clRed);  // picture above the caption
    bar->SetList(true);
    img = b[0]->impl().widget->grab().toImage();
    EXPECT_EQ(At(img, 4 + 8, b[0]->Height() / 2), clRed);  // picture left of the caption
}

TEST_F(ToolBarTest, CheckButtonsAloneAndInGroups) {
    std::vector<TToolButton*> g;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        TToolButton* t = Button();
        t->SetStyle(tbsCheck);
        t->SetGrouped(true);
        // Captures the button by value, because t ends with each turn of the loop, while log
        // outlives the clicks. Down is read inside the handler and already shows the state after
        // the click.
        t->OnClick = [&log, t](TObject*) { log.push_back(t->Down() ? "down" : "up"); };
        g.push_back(t);
    }
    // The separator ends the group, so pressing buttons before it must not release the one behind
    // it.
    TToolButton* sep = Button();
    sep->SetStyle(tbsSeparator);
    TToolButton* other = Button();  // grouped too, but beyond the separator
    other->SetStyle(tbsCheck);
    other->SetGrouped(true);
    other->SetDown(true);

    Click(g[0]);
    Click(g[1]);
    EXPECT_FALSE(g[0]->Down());
    EXPECT_TRUE(g[1]->Down());
    EXPECT_TRUE(other->Down());
    Click(g[1]);  // the last one down stays down
    EXPECT_TRUE(g[1]->Down());
    // The rule holds for code as well as for clicks: the only button down in a group cannot be
    // released.
    g[1]->SetDown(false);
    EXPECT_TRUE(g[1]->Down());
    // One entry for each of the three clicks, the one without effect included. Neither the release
    // of g[0] by its neighbour nor SetDown counts as a click.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down", "down"}));
    for (auto* t : g) t->SetAllowAllUp(true);
    Click(g[1]);
    EXPECT_FALSE(g[1]->Down());

    TToolButton* single = Button();
    single->SetStyle(tbsCheck);
    Click(single);
    EXPECT_TRUE(single->Down());
    Click(single);
    EXPECT_FALSE(single->Down());
    TToolButton* plain = Button();
    plain->SetDown(true);  // only check buttons go down
    EXPECT_FALSE(plain->Down());
}

TEST_F(ToolBarTest, PicturesByStateAndDropDownMenus) {
    bar->SetImages(Solid(&form, {clRed, clBlue}));
    bar->SetHotImages(Solid(&form, {clLime, clYellow}));
    TToolButton* b = Button(String(), 1);
    // Grabs the button anew on each call, so each check sees its current state.
    auto centre = [b] {
        QImage img = b->impl().widget->grab().toImage();
        return At(img, b->Width() / 2, b->Height() / 2);
    };
    EXPECT_EQ(centre(), clBlue);
    b->MouseEnter();
    EXPECT_EQ(centre(), clYellow);
    b->MouseLeave();
    b->SetEnabled(false);
    TColor grey = centre();
    EXPECT_NE(grey, clBlue);
    // With no list for disabled pictures the normal one is drawn in grey; equal red and green
    // parts show that the blue is gone. A list of its own, set next, takes precedence.
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    bar->SetDisabledImages(Solid(&form, {clAqua, clFuchsia}));
    EXPECT_EQ(centre(), clFuchsia);
    b->SetEnabled(true);

    auto* pm = new TPopupMenu(&form);
    auto* item = new TMenuItem(&form);
    item->SetCaption(u"Seite");
    int chosen = 0;
    item->OnClick = [&](TObject*) { ++chosen; };
    pm->Items().Add(item);
    TToolButton* drop = Button(u"Mehr");
    drop->SetStyle(tbsDropDown);
    drop->SetDropdownMenu(pm);
    std::vector<TPopupMenu*> shown;
    // Answers in place of a user: it notes which menu was to be shown and picks the entry by its
    // caption.
    SetDialogResponder([&](const TDialogRequest& q) {
        shown.push_back(q.Menu);
        TDialogAnswer a;
        a.Button = u"Seite";
        return a;
    });
    Click(drop);
    // The responder refers to local variables of this test and must not stay set after they are
    // gone.
    SetDialogResponder(nullptr);
    EXPECT_EQ(shown, (std::vector<TPopupMenu*>{pm}));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(pm->PopupComponent(), drop);
    delete pm;
    // The button must forget a deleted menu, or its next click would follow a dangling pointer.
    EXPECT_EQ(drop->DropdownMenu(), nullptr);
}

}  // namespace
