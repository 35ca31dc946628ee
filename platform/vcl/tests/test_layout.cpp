// Geometry and the Align/Anchors layout with exact rectangles.
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks where controls end up when a form lays out its children, and what a child takes over from
// its parent. The fixture makes a borderless 400 by 300 form, so its client area equals its bounds
// and expected rectangles can be worked out straight from the sizes. Layout tests add aligned or
// anchored children, change the form or a child, and compare edges at once without pumping events.
// The later tests build their own form and cover the window frame, the child list, inherited font
// and colour, tab order and resize events.
struct LayoutTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 400, 300);
    }
    // Bounds go in before the parent and the alignment, because the starting top decides where a
    // bar lands among others with the same alignment. The form owns the panel, so tests keep a
    // plain pointer and never delete it.
    TPanel* Panel(TAlign a, Integer w, Integer h, Integer top = 0, Integer left = 0) {
        auto* p = new TPanel(form.get());
        p->SetBounds(left, top, w, h);
        p->SetParent(form.get());
        p->SetAlign(a);
        return p;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(LayoutTest, FiveAlignmentsShareTheClientArea) {
    // The client panel is created first on purpose: it still gets only what the four bars leave.
    // Top and bottom take the full width, then left and right share the height between them, here
    // 40 to 270.
    TPanel* client = Panel(alClient, 10, 10);
    TPanel* top = Panel(alTop, 10, 40);
    TPanel* bottom = Panel(alBottom, 10, 30);
    TPanel* left = Panel(alLeft, 50, 10);
    TPanel* right = Panel(alRight, 60, 10);
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 400, 40));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 270, 400, 300));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 40, 50, 270));
    EXPECT_EQ(right->BoundsRect(), Rect(340, 40, 400, 270));
    EXPECT_EQ(client->BoundsRect(), Rect(50, 40, 340, 270));

    form->SetBounds(0, 0, 500, 400);
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 500, 40));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 370, 500, 400));
    EXPECT_EQ(right->BoundsRect(), Rect(440, 40, 500, 370));
    EXPECT_EQ(client->BoundsRect(), Rect(50, 40, 440, 370));

    // A hidden aligned control gives its room to the others.
    left->SetVisible(false);
    EXPECT_EQ(client->BoundsRect(), Rect(0, 40, 440, 370));
}

TEST_F(LayoutTest, TopBarsAreOrderedByTheirTopAndANewOneAtZeroGoesFirst) {
    TPanel* a = Panel(alTop, 10, 40);
    TPanel* below = Panel(alTop, 10, 20, 100);  // placed below a: stays below
    EXPECT_EQ(a->BoundsRect(), Rect(0, 0, 400, 40));
    EXPECT_EQ(below->BoundsRect(), Rect(0, 40, 400, 60));
    TPanel* first = Panel(alTop, 10, 10, 0);  // same top as a: the control being aligned wins
    EXPECT_EQ(first->BoundsRect(), Rect(0, 0, 400, 10));
    EXPECT_EQ(a->BoundsRect(), Rect(0, 10, 400, 50));
    EXPECT_EQ(below->BoundsRect(), Rect(0, 50, 400, 70));

    TPanel* b1 = Panel(alBottom, 10, 30);
    // Its starting bottom edge is 0 + 30 = 30, well above the first bar's 300, and that places it
    // higher.
    TPanel* b2 = Panel(alBottom, 10, 30);  // created higher up: stays above the first bottom bar
    EXPECT_EQ(b1->BoundsRect(), Rect(0, 270, 400, 300));
    EXPECT_EQ(b2->BoundsRect(), Rect(0, 240, 400, 270));
    // 280 + 30 = 310 passes the 300 of the lowest bar, so this one takes the bottom edge and
    // pushes both others up by 30.
    TPanel* b3 = Panel(alBottom, 10, 30, 280);  // reaching below the others: goes to the very bottom
    EXPECT_EQ(b3->BoundsRect(), Rect(0, 270, 400, 300));
    EXPECT_EQ(b1->BoundsRect(), Rect(0, 240, 400, 270));
    EXPECT_EQ(b2->BoundsRect(), Rect(0, 210, 400, 240));
}

TEST_F(LayoutTest, MarginsPaddingBevelsAndConstraints) {
    TPanel* top = Panel(alTop, 10, 40);
    top->SetAlignWithMargins(true);  // default margins 3
    EXPECT_EQ(top->BoundsRect(), Rect(3, 3, 397, 43));
    TPanel* client = Panel(alClient, 10, 10);
    client->Margins().SetBounds(1, 2, 3, 4);
    client->SetAlignWithMargins(true);
    // The top bar uses 3 + 40 + 3 = 46 pixels, so the client starts at 46 + 2 = 48. The other
    // edges are 0 + 1, 400 - 3 and 300 - 4.
    EXPECT_EQ(client->BoundsRect(), Rect(1, 48, 397, 296));

    // Aligned children of a panel stay inside its bevels and border width.
    client->SetBevelOuter(bvRaised);
    client->SetBevelInner(bvLowered);
    client->SetBorderWidth(2);
    auto* inner = new TPanel(form.get());
    inner->SetParent(client);
    inner->SetAlign(alClient);
    // The inset of 4 is one pixel for each of the two bevels plus the border width of 2. Left
    // padding adds to it: 4 + 5 = 9.
    EXPECT_EQ(inner->BoundsRect(), Rect(4, 4, client->Width() - 4, client->Height() - 4));
    client->Padding().SetBounds(5, 0, 0, 0);
    EXPECT_EQ(inner->Left(), 9);

    // A size limit leaves the rest of the area to the next controls.
    TPanel* side = Panel(alLeft, 100, 10);
    side->Constraints().MaxWidth = 60;
    side->SetWidth(100);
    EXPECT_EQ(side->Width(), 60);
}

TEST_F(LayoutTest, AnchorsFollowTheParentsSize) {
    auto* btn = new TButton(form.get());
    btn->SetParent(form.get());
    btn->SetBounds(300, 250, 75, 25);
    // Anchored right and bottom only, the button keeps its size and moves by the form's growth of
    // 100 each way. The edit is held on both sides, so it stretches from 200 to 300 wide instead.
    btn->SetAnchors(akRight | akBottom);
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(10, 10, 200, 21);
    edit->SetAnchors(akLeft | akTop | akRight);
    auto* centred = new TPanel(form.get());
    centred->SetParent(form.get());
    centred->SetBounds(150, 100, 100, 100);
    centred->SetAnchors(0);

    form->SetBounds(0, 0, 500, 400);
    EXPECT_EQ(btn->BoundsRect(), Rect(400, 350, 475, 375));
    EXPECT_EQ(edit->BoundsRect(), Rect(10, 10, 310, 31));
    // Without left and right anchors the centre keeps its relative place: 200 * 500 / 400 - 50.
    EXPECT_EQ(centred->Left(), 200);
    // The same rule vertically: the centre at 150 moves to 200, less half the height gives 150.
    EXPECT_EQ(centred->Top(), 150 * 400 / 300 - 50);
}

TEST_F(LayoutTest, TurningATopBarIntoASideBarSwapsItsSize) {
    TPanel* p = Panel(alTop, 400, 40);
    // The bar's thickness of 40 becomes its width. Without the swap, the old width of 400 would
    // fill the whole form.
    p->SetAlign(alLeft);
    EXPECT_EQ(p->BoundsRect(), Rect(0, 0, 40, 300));
    p->SetAlign(alNone);
    EXPECT_EQ(p->Anchors(), akLeft | akTop);
}

TEST_F(LayoutTest, DisabledAlignWaitsForEnableAlign) {
    TPanel* top = Panel(alTop, 10, 40);
    form->DisableAlign();
    // While alignment is disabled the panel keeps the bounds it was given. EnableAlign then makes
    // up for the missed pass, and the starting top of 100 puts it under the first bar.
    TPanel* second = Panel(alTop, 10, 20, 100);
    EXPECT_EQ(second->Top(), 100);
    form->EnableAlign();
    EXPECT_EQ(second->BoundsRect(), Rect(0, 40, 400, 60));
    EXPECT_EQ(top->Top(), 0);
}

TEST(FormGeometry, SizeableFrameOfAWindows10Window) {
    TForm f(nullptr);
    f.SetBounds(10, 20, 416, 339);
    // 4 + 4 pixels of sizing frame on each side, 23 of caption on top.
    EXPECT_EQ(f.ClientWidth(), 400);
    EXPECT_EQ(f.ClientHeight(), 300);
    f.SetClientWidth(200);
    EXPECT_EQ(f.Width(), 216);
    // The client origin is in screen coordinates: 10 + 8 across, 20 + 8 + 23 down.
    EXPECT_EQ(f.ClientOrigin(), Point(18, 51));
    f.SetBorderStyle(bsNone);
    // Dropping the frame keeps the outer width of 216, and the client area grows to fill it.
    EXPECT_EQ(f.ClientWidth(), 216);
}

TEST(FormGeometry, ChildrenListAndOwnership) {
    TForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    auto* l = new TLabel(&f);
    l->SetParent(p);
    // Only direct children count, so the label inside the panel is missing from the form's number
    // although the form owns it.
    EXPECT_EQ(f.ControlCount(), 1);
    EXPECT_EQ(p->ControlCount(), 1);
    EXPECT_EQ(p->Controls(0), l);
    EXPECT_EQ(GetParentForm(l), &f);
    EXPECT_THROW(p->Controls(1), EListError);
    EXPECT_THROW(p->SetParent(p), EInvalidOperation);
    // Leaving the parent takes the label out of the panel's list but does not destroy it; it can
    // still be asked for its parent.
    l->SetParent(nullptr);
    EXPECT_EQ(p->ControlCount(), 0);
    EXPECT_EQ(l->Parent(), nullptr);
}

}  // namespace

namespace {

TEST(Inheritance, FontAndColourFollowTheParentUntilSetOwn) {
    TForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    auto* l = new TLabel(&f);
    l->SetParent(p);
    auto* e = new TEdit(&f);
    e->SetParent(p);
    f.Font().SetName(u"Arial");
    f.Font().SetSize(12);
    EXPECT_EQ(p->Font().Name(), u"Arial");
    EXPECT_EQ(l->Font().Size(), 12);
    EXPECT_TRUE(l->ParentFont());
    l->Font().SetStyle(fsBold);  // its own font from now on
    EXPECT_FALSE(l->ParentFont());
    f.Font().SetSize(14);
    EXPECT_EQ(l->Font().Size(), 12);
    EXPECT_EQ(e->Font().Size(), 14);
    // Turning inheritance back on fetches the parent's current font at once, including the 14 set
    // while the label had its own.
    l->SetParentFont(true);
    EXPECT_EQ(l->Font().Size(), 14);

    // A label takes its parent's colour; a panel keeps its own.
    p->SetColor(clYellow);
    EXPECT_EQ(l->Color(), clYellow);
    f.SetColor(clAqua);
    EXPECT_EQ(p->Color(), clYellow);
    // The panel takes the form's colour and hands it on to the label, which still follows the
    // panel.
    p->SetParentColor(true);
    EXPECT_EQ(p->Color(), clAqua);
    EXPECT_EQ(l->Color(), clAqua);
    l->SetColor(clRed);
    EXPECT_FALSE(l->ParentColor());
}

TEST(Inheritance, TabOrderAndResizeEvents) {
    TForm f(nullptr);
    auto* a = new TEdit(&f);
    auto* b = new TEdit(&f);
    auto* c = new TButton(&f);
    // The casts give the braced list one element type; TEdit and TButton pointers together would
    // not deduce.
    for (TWinControl* w : {static_cast<TWinControl*>(a), static_cast<TWinControl*>(b), static_cast<TWinControl*>(c)})
        w->SetParent(&f);
    EXPECT_EQ(a->TabOrder(), 0);
    EXPECT_EQ(c->TabOrder(), 2);
    // Moving the button to the front shifts the two edits back by one, so the numbers stay without
    // gaps or duplicates.
    c->SetTabOrder(0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
    EXPECT_TRUE(b->TabStop());
    int resized = 0;
    a->OnResize = [&](TObject*) { ++resized; };
    // A move alone raises no OnResize; only the width change below does, and just once.
    a->SetLeft(50);
    EXPECT_EQ(resized, 0);
    a->SetWidth(200);
    EXPECT_EQ(resized, 1);
}

}  // namespace
