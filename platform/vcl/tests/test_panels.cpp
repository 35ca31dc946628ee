// Containers that place their children: flow panels wrapping, stack panels stacking, grid panel
// cells, split view widths (docked, overlay, animated) and collapsible category panels.
#include "common/vcl_test_support.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QApplication>

#include <memory>
#include <vector>

using kv::test::Pump;
using kv::test::PumpUntil;

namespace {

struct PanelTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 500, 400);
        form->Show();
    }
    template <class T>
    T* Make(TWinControl* parent, Integer l, Integer t, Integer w, Integer h) {
        auto* c = new T(form.get());
        c->SetParent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(PanelTest, FlowPanelWrapsIntoRowsAndSizesItself) {
    auto* flow = Make<TFlowPanel>(form.get(), 0, 0, 202, 100);  // 200 inside the bevel
    flow->SetAutoSize(true);
    std::vector<TButton*> b;
    for (int i = 0; i < 3; ++i) b.push_back(Make<TButton>(flow, 0, 0, 60, 25));
    EXPECT_EQ(b[0]->BoundsRect(), Bounds(1, 1, 60, 25));
    EXPECT_EQ(b[2]->BoundsRect(), Bounds(121, 1, 60, 25));
    EXPECT_EQ(flow->Height(), 27);

    // Margins count for a child that aligns with them.
    b[1]->SetAlignWithMargins(true);
    b[1]->Margins().SetBounds(10, 0, 10, 5);
    EXPECT_EQ(b[1]->Left(), 71);
    EXPECT_EQ(b[2]->Left(), 141);
    EXPECT_EQ(flow->Height(), 32);

    // Narrower: the third wraps to a second row, below the highest of the first.
    flow->SetWidth(162);
    EXPECT_EQ(b[2]->BoundsRect(), Bounds(1, 31, 60, 25));
    EXPECT_EQ(flow->Height(), 57);
    // A hidden child leaves its place; a grown child flows the rest on.
    b[1]->Hide();
    EXPECT_EQ(b[2]->BoundsRect(), Bounds(61, 1, 60, 25));
    EXPECT_EQ(flow->Height(), 27);
    b[1]->Show();
    // Right to left: the first button at the right edge.
    flow->SetFlowStyle(fsRightLeftTopBottom);
    EXPECT_EQ(b[0]->Left(), 161 - 60);
    EXPECT_EQ(b[2]->BoundsRect(), Bounds(101, 31, 60, 25));
    // Without wrapping everything stays in one row.
    flow->SetFlowStyle(fsLeftRightTopBottom);
    flow->SetAutoWrap(false);
    EXPECT_EQ(b[2]->Top(), 1);
    EXPECT_EQ(b[2]->Left(), 141);
}

TEST_F(PanelTest, StackPanelStacksInCollectionOrder) {
    auto* stack = Make<TStackPanel>(form.get(), 0, 0, 200, 50);
    stack->SetBevelOuter(bvNone);
    stack->SetAlign(alTop);
    stack->SetAutoSize(true);
    auto* a = Make<TPanel>(stack, 0, 0, 80, 30);
    auto* b = Make<TPanel>(stack, 0, 0, 80, 20);
    auto* c = Make<TPanel>(stack, 0, 0, 80, 10);
    b->SetAlignWithMargins(true);
    b->Margins().SetBounds(5, 4, 5, 6);
    EXPECT_EQ(a->BoundsRect(), Bounds(0, 0, 80, 30));
    EXPECT_EQ(b->BoundsRect(), Bounds(5, 36, 80, 20));  // 30 + spacing 2 + top margin 4
    EXPECT_EQ(c->Top(), 30 + 2 + 4 + 20 + 6 + 2);
    EXPECT_EQ(stack->Height(), c->Top() + 10);
    EXPECT_EQ(stack->Width(), 500);  // aligned to the top: the parent's width

    // Filling the width, a new order, a hidden child.
    TStackPanelControlItem* item = stack->ControlCollection().AddControl(c);
    ASSERT_NE(item, nullptr);
    item->SetHorizontalPositioning(sphpFill);
    stack->ControlCollection().Move(2, 0);
    EXPECT_EQ(c->BoundsRect(), Bounds(0, 0, 500, 10));
    EXPECT_EQ(a->Top(), 12);
    a->Hide();
    EXPECT_EQ(b->Top(), 12 + 4);
    EXPECT_EQ(stack->ControlCollection().IndexOf(b), 2);
    delete c;
    EXPECT_EQ(stack->ControlCollection().Count(), 2);
    EXPECT_EQ(b->Top(), 4);

    // Horizontally: left to right, centred across.
    auto* row = Make<TStackPanel>(form.get(), 0, 200, 300, 40);
    row->SetBevelOuter(bvNone);
    row->SetOrientation(sporHorizontal);
    row->SetVerticalPositioning(spvpCenter);
    row->SetSpacing(10);
    auto* x = Make<TPanel>(row, 0, 0, 50, 20);
    auto* y = Make<TPanel>(row, 0, 0, 30, 40);
    EXPECT_EQ(x->BoundsRect(), Bounds(0, 10, 50, 20));
    EXPECT_EQ(y->BoundsRect(), Bounds(60, 0, 30, 40));
    EXPECT_EQ(stack->ControlCollection().AddControl(x), nullptr);  // not its child
}

TEST_F(PanelTest, GridPanelCellsBySizeStyle) {
    auto* grid = Make<TGridPanel>(form.get(), 0, 0, 400, 100);
    grid->SetBevelOuter(bvNone);
    grid->BeginUpdate();
    TCellCollection& cols = grid->ColumnCollection();
    cols.BeginUpdate();
    cols.Clear();
    TCellItem* fixed = cols.Add();
    fixed->SetSizeStyle(ssAbsolute);
    fixed->SetValue(50);
    cols.Add()->SetSizeStyle(ssAuto);
    TCellItem* p1 = cols.Add();
    p1->SetValue(12.5);
    TCellItem* p2 = cols.Add();
    p2->SetValue(37.5);
    cols.EndUpdate();
    grid->RowCollection().Clear();
    TCellItem* row = grid->RowCollection().Add();
    row->SetSizeStyle(ssAbsolute);
    row->SetValue(40);
    // Setting the parent fills the cells in order.
    auto* label = Make<TLabel>(grid, 0, 0, 40, 13);
    label->SetAutoSize(false);
    label->SetAlign(alClient);
    auto* edit = Make<TEdit>(grid, 0, 0, 70, 21);
    auto* check = Make<TCheckBox>(grid, 0, 0, 20, 20);
    check->SetAnchors(0);  // centred in its cell
    auto* button = Make<TButton>(grid, 0, 0, 30, 25);
    button->SetAnchors(akLeft | akRight | akTop);
    grid->EndUpdate();

    EXPECT_EQ(fixed->Size(), 50);
    EXPECT_EQ(cols.Items(1)->Size(), 70);  // as wide as the edit
    EXPECT_EQ(p1->Size(), 70);             // (400 - 120) × 12.5 / 50
    EXPECT_EQ(p2->Size(), 210);
    EXPECT_EQ(label->BoundsRect(), Bounds(0, 0, 50, 40));
    EXPECT_EQ(edit->BoundsRect(), Bounds(50, 0, 70, 21));
    EXPECT_EQ(check->BoundsRect(), Bounds(120 + 25, 10, 20, 20));
    EXPECT_EQ(button->BoundsRect(), Bounds(190, 0, 210, 25));
    EXPECT_EQ(grid->ControlCollection().Controls(1, 0), edit);
    EXPECT_EQ(grid->CellRect(3, 0), Bounds(190, 0, 210, 40));

    // A fifth control adds a row; a wider edit widens its auto column.
    auto* extra = Make<TEdit>(grid, 0, 0, 30, 21);
    EXPECT_EQ(grid->RowCollection().Count(), 2);
    EXPECT_EQ(grid->ControlCollection().Controls(0, 1), extra);
    EXPECT_EQ(extra->Top(), 40);
    edit->SetWidth(90);
    EXPECT_EQ(cols.Items(1)->Size(), 90);
    EXPECT_EQ(check->Left(), 140 + (65 - 20) / 2);
    // Moving a control to another cell.
    grid->ControlCollection().AddControl(extra, 2, 1);
    EXPECT_EQ(extra->Left(), 140);
    EXPECT_EQ(grid->ControlCollection().Controls(0, 1), nullptr);
}

TEST_F(PanelTest, SplitViewOpensAndClosesDockedAndOverlaid) {
    auto* content = Make<TPanel>(form.get(), 0, 0, 10, 10);
    content->SetAlign(alClient);
    auto* sv = Make<TSplitView>(form.get(), 0, 0, 200, 400);
    sv->SetUseAnimation(false);
    std::vector<std::string> events;
    sv->OnOpening = [&](TObject*) { events.push_back("opening"); };
    sv->OnOpened = [&](TObject*) { events.push_back("opened"); };
    sv->OnClosing = [&](TObject*) { events.push_back("closing"); };
    sv->OnClosed = [&](TObject*) { events.push_back("closed " + std::to_string(sv->Width())); };
    EXPECT_EQ(sv->Align(), alLeft);
    EXPECT_EQ(content->Left(), 200);

    sv->Close();
    EXPECT_FALSE(sv->Opened());
    EXPECT_EQ(sv->Width(), 0);
    EXPECT_EQ(content->Left(), 0);
    sv->SetCloseStyle(svcCompact);
    sv->SetCompactWidth(40);
    EXPECT_EQ(sv->Width(), 40);
    EXPECT_EQ(content->Left(), 40);
    sv->Open();
    EXPECT_EQ(sv->Width(), 200);
    EXPECT_EQ(events, (std::vector<std::string>{"closing", "closed 0", "opening", "opened"}));

    // Overlay: the content keeps the compact strip only, the open pane lies over it.
    sv->SetDisplayMode(svmOverlay);
    EXPECT_EQ(content->Left(), 40);
    EXPECT_EQ(sv->BoundsRect(), Bounds(0, 0, 200, 400));
    sv->Close();
    EXPECT_EQ(sv->Width(), 40);
    EXPECT_EQ(content->Left(), 40);
    // Right-hand placement.
    sv->SetPlacement(svpRight);
    sv->Open();
    EXPECT_EQ(sv->BoundsRect(), Bounds(300, 0, 200, 400));
    EXPECT_EQ(content->Left(), 0);
    EXPECT_EQ(content->Width(), 460);
    form->SetWidth(600);
    EXPECT_EQ(sv->Left(), 400);  // anchored to the right edge
    // Bars aligned above and below stay uncovered by the open pane.
    auto* oben = Make<TPanel>(form.get(), 0, 0, 600, 50);
    oben->SetAlign(alTop);
    auto* unten = Make<TPanel>(form.get(), 0, 370, 600, 30);
    unten->SetAlign(alBottom);
    sv->Close();
    sv->Open();
    EXPECT_EQ(sv->BoundsRect(), Bounds(400, 50, 200, 320));
    delete oben;
    delete unten;

    // Animated: steps of AnimationStep until the closed width, then OnClosed once.
    sv->SetDisplayMode(svmDocked);
    sv->SetUseAnimation(true);
    sv->SetAnimationStep(70);
    events.clear();
    std::vector<Integer> widths;
    sv->OnResize = [&](TObject*) { widths.push_back(sv->Width()); };
    sv->Close();
    EXPECT_TRUE(sv->InAction());
    ASSERT_TRUE(PumpUntil([&] { return !sv->InAction(); }));
    EXPECT_EQ(widths, (std::vector<Integer>{130, 60, 40}));
    EXPECT_EQ(events, (std::vector<std::string>{"closing", "closed 40"}));
}

// Children freed while the layout waits, and panes freed with their parent in either order.
TEST_F(PanelTest, ChildrenFreedWhileTheLayoutWaitsAndPanesFreedWithTheirParent) {
    auto* grid = Make<TGridPanel>(form.get(), 0, 0, 200, 100);
    auto* stack = Make<TStackPanel>(form.get(), 0, 100, 200, 100);
    auto* a = Make<TButton>(grid, 0, 0, 50, 20);
    auto* b = Make<TButton>(grid, 0, 0, 50, 20);
    auto* c = Make<TButton>(stack, 0, 0, 50, 20);
    auto* d = Make<TButton>(stack, 0, 0, 50, 20);
    grid->BeginUpdate();
    stack->DisableAlign();
    delete a;
    delete c;
    grid->EndUpdate();
    stack->EnableAlign();
    EXPECT_EQ(grid->ControlCollection().Count(), 1);
    EXPECT_EQ(grid->ControlCollection().Controls(1, 0), b);
    EXPECT_EQ(stack->ControlCollection().Count(), 1);
    EXPECT_EQ(d->Top(), 1);

    auto* holder = Make<TPanel>(form.get(), 0, 200, 300, 100);
    auto* sv = Make<TSplitView>(holder, 0, 0, 100, 100);
    sv->SetDisplayMode(svmOverlay);
    delete holder;  // the place keeper and the pane go with it
    auto* holder2 = Make<TPanel>(form.get(), 0, 200, 300, 100);
    auto* sv2 = Make<TSplitView>(holder2, 0, 0, 100, 100);
    sv2->SetDisplayMode(svmOverlay);
    EXPECT_EQ(holder2->ControlCount(), 2);
    delete sv2;
    EXPECT_EQ(holder2->ControlCount(), 0);
}

void ClickAt(TControl* c, int x, int y) {
    QWidget* w = c->impl().widget;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

TEST_F(PanelTest, CategoryPanelsCollapseToTheirHeaders) {
    auto* group = Make<TCategoryPanelGroup>(form.get(), 10, 10, 250, 380);
    group->SetHeaderHeight(24);
    std::vector<TCategoryPanel*> panels;
    std::vector<TListBox*> lists;
    const char16_t* titles[] = {u"Log", u"QSL", u"Kontest"};
    for (int i = 0; i < 3; ++i) {
        TCategoryPanel* p = group->CreatePanel(form.get());
        p->SetCaption(titles[i]);
        p->SetHeight(100);
        auto* l = new TListBox(p);
        l->SetParent(p);
        l->SetAlign(alClient);
        l->Items().SetCommaText(u"Call,Datum,Band");
        panels.push_back(p);
        lists.push_back(l);
    }
    EXPECT_EQ(group->PanelCount(), 3);
    EXPECT_EQ(group->ControlCount(), 3);
    EXPECT_NE(dynamic_cast<TCategoryPanelSurface*>(lists[0]->Parent()), nullptr);
    EXPECT_EQ(lists[0]->Parent()->Parent(), panels[0]);
    EXPECT_EQ(panels[1]->Top(), 100);
    EXPECT_EQ(lists[0]->Height(), 100 - 24);
    EXPECT_EQ(panels[0]->Width(), group->ClientWidth());

    bool collapsed = false;
    panels[0]->OnCollapse = [&](TObject*) { collapsed = true; };
    ClickAt(panels[0], 30, 10);  // on the header
    EXPECT_TRUE(panels[0]->Collapsed());
    EXPECT_TRUE(collapsed);
    EXPECT_EQ(panels[0]->Height(), 24);
    EXPECT_EQ(panels[1]->Top(), 24);
    EXPECT_FALSE(lists[0]->Showing());
    ClickAt(panels[1], 30, 50);  // below the header: stays open
    EXPECT_FALSE(panels[1]->Collapsed());
    panels[0]->Expand();
    EXPECT_EQ(panels[0]->Height(), 100);
    EXPECT_EQ(panels[2]->Top(), 200);
    group->CollapseAll();
    EXPECT_EQ(panels[2]->Top(), 48);
    // While collapsed a new height is the expanded one.
    panels[2]->SetHeight(150);
    EXPECT_EQ(panels[2]->Height(), 24);
    panels[2]->Expand();
    EXPECT_EQ(panels[2]->Height(), 150);
    panels[1]->Expand();
    SaveFormScreenshot(form.get(), u"vcl_category_panels");
}

}  // namespace
