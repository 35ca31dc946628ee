// Page controls, progress and status bars, grids, picture buttons, splitters, scroll boxes and
// pictures.
#include "common/vcl_test_support.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabBar>

#include <memory>
#include <vector>

namespace {

// A borderless form of 400 by 300, so that its whole area is available to the controls; the
// expected positions of aligned controls are worked out from that size.
struct ControlsTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 400, 300);
        form->Show();
    }
    // Creates a control owned by and placed on the form. With a width of 0 the other three numbers
    // are ignored too and the control keeps its default bounds, as wanted for aligned controls and
    // those whose size doesn't matter.
    template <class T>
    T* Make(Integer l = 0, Integer t = 0, Integer w = 0, Integer h = 0) {
        auto* c = new T(form.get());
        c->SetParent(form.get());
        if (w) c->SetBounds(l, t, w, h);
        return c;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(ControlsTest, PageControlPagesTabsAndChanging) {
    auto* pc = Make<TPageControl>(0, 0, 300, 200);
    auto* a = new TTabSheet(form.get());
    a->SetPageControl(pc);
    a->SetCaption(u"QSO");
    auto* b = new TTabSheet(form.get());
    b->SetPageControl(pc);
    b->SetCaption(u"Cluster");
    auto* c = new TTabSheet(form.get());
    c->SetParent(pc);  // the same as PageControl
    EXPECT_EQ(pc->PageCount(), 3);
    // The first page added becomes the active one without being asked for.
    EXPECT_EQ(pc->ActivePage(), a);
    EXPECT_TRUE(a->Visible());
    EXPECT_FALSE(b->Visible());
    // 300 by 200 less 4 pixels at the sides and bottom and 24 at the top for the tabs.
    EXPECT_EQ(a->BoundsRect(), Rect(4, 24, 296, 196));
    EXPECT_EQ(pc->DisplayRect(), Rect(4, 24, 296, 196));
    // Bounds given to a page (a window's scaling pass) do not take it off the display area.
    a->SetBounds(4, 24, 250, 150);
    EXPECT_EQ(a->BoundsRect(), Rect(4, 24, 296, 196));

    std::vector<std::string> log;
    bool allow = true;
    // ok is the handler's veto: false keeps the current page. The shared log shows that the
    // question comes before the change.
    pc->OnChanging = [&](TObject*, bool& ok) {
        log.push_back("changing");
        ok = allow;
    };
    pc->OnChange = [&](TObject*) { log.push_back("change"); };
    QTabBar* bar = pc->impl().widget->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->count(), 3);
    bar->setCurrentIndex(1);  // the user picks the second tab
    EXPECT_EQ(pc->ActivePage(), b);
    EXPECT_TRUE(b->Visible());
    EXPECT_FALSE(a->Visible());
    allow = false;
    // The tab bar has switched by itself when OnChanging refuses, so the page control must set it
    // back to tab 1. That correction must add no entries of its own to the log.
    bar->setCurrentIndex(0);
    EXPECT_EQ(pc->ActivePage(), b);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change", "changing"}));

    // Setting the page by program asks nobody.
    pc->SetActivePageIndex(2);
    EXPECT_EQ(pc->ActivePage(), c);
    EXPECT_EQ(log.size(), 3u);
    // Hiding a tab keeps the page: c is still the third page, but its tab is now the second, so
    // TabIndex is 1.
    b->SetTabVisible(false);
    EXPECT_EQ(bar->count(), 2);
    EXPECT_EQ(c->TabIndex(), 1);
    // Still false from the refusal above; a refused change would spoil the next step.
    allow = true;
    // From c, the last page, going forward wraps round to the first.
    pc->SelectNextPage(true);
    EXPECT_EQ(pc->ActivePage(), a);
    // Deleting the active page takes it out of the control, which must then pick one of the
    // remaining two.
    delete a;
    EXPECT_EQ(pc->PageCount(), 2);
    EXPECT_NE(pc->ActivePage(), nullptr);
}

TEST_F(ControlsTest, ProgressBarKeepsItsRange) {
    auto* p = Make<TProgressBar>();
    p->SetMax(50);
    // Positions outside 0 to 50 are cut to the nearer end, not refused.
    p->SetPosition(80);
    EXPECT_EQ(p->Position(), 50);
    p->SetPosition(-3);
    EXPECT_EQ(p->Position(), 0);
    p->SetPosition(45);
    // With the usual step of 10, 45 becomes 55, which is 5 past Max and ends at 5.
    p->StepIt();  // beyond Max: starts again from Min
    EXPECT_EQ(p->Position(), 5);
    // StepBy stops at Max where StepIt wraps: 5 + 100 gives 50.
    p->StepBy(100);
    EXPECT_EQ(p->Position(), 50);
}

TEST_F(ControlsTest, StatusBarPanels) {
    auto* sb = Make<TStatusBar>();
    // The bar aligns itself to the bottom: 19 high, from 300 - 19 = 281 across the full width.
    EXPECT_EQ(sb->BoundsRect(), Rect(0, 281, 400, 300));
    TStatusPanel* p1 = sb->Panels().Add();
    p1->SetWidth(100);
    p1->SetText(u"20m");
    TStatusPanel* p2 = sb->Panels().Add();
    p2->SetWidth(80);
    p2->SetStyle(psOwnerDraw);
    EXPECT_EQ(sb->PanelRect(0), Rect(0, 2, 100, 19));
    EXPECT_EQ(sb->PanelRect(1), Rect(100, 2, 400, 19));  // the last panel reaches the right edge
    std::vector<TRect> drawn;
    // p1 has the default style and is drawn by the bar itself, so the handler may see p2 alone.
    sb->OnDrawPanel = [&](TStatusBar*, TStatusPanel* p, const TRect& r) {
        EXPECT_EQ(p, p2);
        drawn.push_back(r);
    };
    sb->impl().widget->grab();
    ASSERT_FALSE(drawn.empty());
    // The handler's rectangle is PanelRect(1) less one pixel on each side, which leaves the
    // panel's edge untouched.
    EXPECT_EQ(drawn[0], Rect(101, 3, 399, 18));
    EXPECT_THROW(sb->Panels().Items(2), EListError);
}

TEST_F(ControlsTest, StringGridCellsRectsAndSelection) {
    auto* g = Make<TStringGrid>(0, 0, 300, 200);
    g->SetColCount(4);
    g->SetRowCount(20);
    // Column first, then row; Rows(2)[1] below reads the same cell the other way round.
    g->SetCells(1, 2, u"DL1ABC");
    EXPECT_EQ(g->Cells(1, 2), u"DL1ABC");
    EXPECT_EQ(g->Rows(2)[1], u"DL1ABC");
    g->Rows(3).SetCommaText(u"a,b,c,d");
    EXPECT_EQ(g->Cells(3, 3), u"d");
    // Reading outside the grid gives an empty text, whereas writing there raises an exception.
    EXPECT_EQ(g->Cells(9, 9), u"");
    EXPECT_THROW(g->SetCells(4, 0, u"x"), EInvalidOperation);

    // 64 wide and 24 high plus one pixel of grid line.
    EXPECT_EQ(g->CellRect(0, 0), Rect(0, 0, 64, 24));
    // Column 2 starts at 2 * (64 + 1) = 130, row 1 at 24 + 1 = 25.
    EXPECT_EQ(g->CellRect(2, 1), Rect(130, 25, 194, 49));
    g->SetColWidths(0, 30);
    EXPECT_EQ(g->CellRect(1, 0), Rect(31, 0, 95, 24));
    Integer c = 0, r = 0;
    // Column 0 is now 30 wide, so column 2 starts at 31 + 65 = 96 and contains x 100; y 30 lies in
    // row 1, which starts at 25.
    g->MouseToCell(100, 30, c, r);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 1);

    // Keys move the current cell and scroll; OnSelectCell may refuse a cell.
    g->SetFocus();
    // The current cell starts at column 1, row 1, past the fixed ones, so Down leads to row 2.
    Word key = VK_DOWN;
    g->KeyDown(key, 0);
    // A handled key is set to 0 so that nobody processes it again.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(g->Row(), 2);
    g->OnSelectCell = [](TObject*, Integer col, Integer, bool& can) { can = col != 3; };
    // The refused column leaves the current cell where it was, without an exception.
    g->SetCol(3);
    EXPECT_EQ(g->Col(), 1);
    g->OnSelectCell = nullptr;
    key = VK_END;
    g->KeyDown(key, ssCtrl);
    EXPECT_EQ(g->Row(), 19);
    EXPECT_GT(g->TopRow(), 1);
    EXPECT_TRUE(g->CellRect(1, 2).IsEmpty());  // scrolled out of view
    EXPECT_FALSE(g->CellRect(1, 19).IsEmpty());

    // A click on a cell makes it current.
    g->SetTopRow(1);
    g->MouseDown(mbLeft, ssLeft, 100, 30);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 1);
    // x 150 is still in column 2, which ends at 160, and y 60 is in row 2. The range therefore
    // spans rows 1 to 2 of one column.
    g->MouseDown(mbLeft, ssLeft | ssShift, 150, 60);  // with Shift: a range
    EXPECT_EQ(g->Selection(), (TGridRect{2, 1, 2, 2}));
    key = VK_END;
    g->KeyDown(key, ssCtrl);

    std::vector<std::pair<Integer, Integer>> drawn;
    // Keeps just the focused cell out of the many that are drawn.
    g->OnDrawCell = [&](TObject*, Integer col, Integer row, const TRect&, TGridDrawState st) {
        if (st & gdFocused) drawn.emplace_back(col, row);
    };
    g->impl().widget->grab();
    ASSERT_EQ(drawn.size(), 1u);
    // Ctrl+End went to the last row but stayed in column 2.
    EXPECT_EQ(drawn[0], std::make_pair(Integer(2), Integer(19)));
}

TEST_F(ControlsTest, BitBtnKindsAndSpeedButtonGroups) {
    auto* ok = Make<TBitBtn>();
    // The kind brings caption, modal result and default state with it; none of them is set here.
    ok->SetKind(TBitBtnKind::bkOK);
    EXPECT_EQ(ok->Caption(), u"OK");
    EXPECT_EQ(ok->ModalResult(), mrOk);
    EXPECT_TRUE(ok->Default());
    ok->Click();
    // A click hands the button's modal result to the form.
    EXPECT_EQ(form->ModalResult(), mrOk);
    auto* no = Make<TBitBtn>();
    no->SetKind(TBitBtnKind::bkNo);
    EXPECT_TRUE(no->Cancel());

    auto* s1 = Make<TSpeedButton>();
    auto* s2 = Make<TSpeedButton>();
    // Buttons with the same group index other than 0 release each other.
    s1->SetGroupIndex(1);
    s2->SetGroupIndex(1);
    int clicks = 0;
    s2->OnClick = [&](TObject*) { ++clicks; };
    s1->Click();
    EXPECT_TRUE(s1->Down());
    s2->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(s2->Down());
    EXPECT_FALSE(s1->Down());
    s2->Click();  // the last one down stays down
    EXPECT_TRUE(s2->Down());
    // With AllowAllUp a click on the pressed button may release it and leave the group with none
    // down.
    s2->SetAllowAllUp(true);
    s2->Click();
    EXPECT_FALSE(s2->Down());
}

TEST_F(ControlsTest, SplitterResizesItsNeighbour) {
    auto* left = Make<TPanel>(0, 0, 100, 10);
    left->SetAlign(alLeft);
    auto* split = new TSplitter(form.get());
    // Placed at x 100 before it gets its parent, so that aligning puts it to the right of the
    // panel, not in front of it.
    split->SetBounds(100, 0, 3, 10);
    split->SetParent(form.get());
    auto* rest = Make<TPanel>();
    rest->SetAlign(alClient);
    EXPECT_EQ(split->BoundsRect(), Rect(100, 0, 103, 300));
    EXPECT_EQ(split->FindResizeControl(), left);
    int moved = 0;
    split->OnMoved = [&](TObject*) { ++moved; };
    // Grabbed at x 1 of the splitter, so moving to 41 is a shift of 40 and the panel grows from
    // 100 to 140.
    split->MouseDown(mbLeft, ssLeft, 1, 5);
    split->MouseMove(ssLeft, 41, 5);
    EXPECT_EQ(left->Width(), 140);
    EXPECT_EQ(split->Left(), 140);
    EXPECT_EQ(rest->Left(), 143);
    // Not below MinSize, and the rest keeps MinSize too.
    split->MouseMove(ssLeft, -500, 5);
    EXPECT_EQ(left->Width(), 30);
    split->MouseMove(ssLeft, 1000, 5);
    // The form's 400 less the splitter's 3 and the 30 that the other side keeps.
    EXPECT_EQ(left->Width(), 400 - 3 - 30);
    split->MouseUp(mbLeft, 0, 0, 0);
    // Three moves resized the panel, but the whole drag reports once.
    EXPECT_EQ(moved, 1);
}

TEST_F(ControlsTest, ScrollBoxGroupBoxAndImage) {
    auto* sb = Make<TScrollBox>(0, 0, 200, 100);
    auto* far = new TPanel(form.get());
    far->SetParent(sb);
    far->SetBounds(0, 400, 50, 50);
    sb->UpdateScrollRange();
    // The container grows to the lower edge of the lowest control, 400 + 50, although the box
    // shows just 100.
    EXPECT_EQ(sb->impl().container->height(), 450);
    auto* top = new TPanel(form.get());
    top->SetParent(sb);
    top->SetAlign(alTop);
    EXPECT_EQ(top->Width(), 196);  // inside the 2-pixel border

    auto* gb = Make<TGroupBox>(0, 0, 185, 105);
    auto* inner = new TPanel(form.get());
    inner->SetParent(gb);
    inner->SetAlign(alClient);
    EXPECT_EQ(inner->Left(), 2);
    // Room for the caption; its height depends on the font, so there is merely a lower limit.
    EXPECT_GT(inner->Top(), 8);
    EXPECT_EQ(inner->Width(), 181);

    auto* img = Make<TImage>(0, 0, 100, 50);
    TBitmap bmp(40, 20);
    bmp.Canvas().Brush().SetColor(clRed);
    bmp.Canvas().FillRect(Rect(0, 0, 40, 20));
    img->Picture().SetGraphic(&bmp);
    // Neither stretched nor centred: the bitmap's own size at the top left.
    EXPECT_EQ(img->DestRect(), Rect(0, 0, 40, 20));
    img->SetProportional(true);
    img->SetStretch(true);
    // The smaller of 100 / 40 and 50 / 20 is the scale; both are 2.5, so the picture fills the
    // control.
    EXPECT_EQ(img->DestRect(), Rect(0, 0, 100, 50));
    img->SetCenter(true);
    img->SetBounds(0, 0, 100, 100);
    // The width still limits the scale to 2.5, which leaves the picture 50 high, with (100 - 50) /
    // 2 = 25 above it.
    EXPECT_EQ(img->DestRect(), Rect(0, 25, 100, 75));
    QImage shot = img->impl().widget->grab().toImage();
    EXPECT_EQ(kv::gfx::FromQColor(shot.pixelColor(50, 50)), clRed);
    img->SetAutoSize(true);
    EXPECT_EQ(img->Width(), 40);
}

TEST_F(ControlsTest, OwnerDrawnListBoxItems) {
    auto* l = Make<TListBox>(0, 0, 120, 100);
    l->SetStyle(lbOwnerDrawFixed);
    l->SetItemHeight(20);
    l->Items().SetCommaText(u"DL1ABC,DK2XYZ");
    std::vector<Integer> drawn;
    l->OnDrawItem = [&](TWinControl* c, Integer index, const TRect& r, TOwnerDrawState) {
        EXPECT_EQ(c, l);
        drawn.push_back(index);
        auto* lb = static_cast<TListBox*>(c);
        lb->Canvas().Brush().SetColor(clRed);
        lb->Canvas().FillRect(r);
    };
    QImage shot = l->impl().widget->grab().toImage();
    // A lower limit, because an item may be painted more than once.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(l->ItemRect(1).Height(), 20);
    TRect r0 = l->ItemRect(0);
    // ItemRect counts from the list's viewport, while the grabbed picture includes the frame.
    // mapTo converts between the two; the name is the one Qt gives to a scroll area's viewport.
    QPoint inView = l->impl().widget->findChild<QWidget*>("qt_scrollarea_viewport")->mapTo(l->impl().widget, QPoint(r0.Left + 5, r0.Top + 5));
    EXPECT_EQ(kv::gfx::FromQColor(shot.pixelColor(inView)), clRed);
}

TEST_F(ControlsTest, RadioGroupAndCheckListBox) {
    auto* rg = Make<TRadioGroup>(0, 0, 200, 100);
    int clicks = 0;
    rg->OnClick = [&](TObject*) { ++clicks; };
    rg->Items().SetCommaText(u"CW,SSB,FT8");
    ASSERT_EQ(rg->ButtonCount(), 3);
    EXPECT_EQ(rg->ItemIndex(), -1);
    rg->SetItemIndex(1);
    EXPECT_EQ(clicks, 1);  // as the system's group does: setting it clicks the button
    EXPECT_TRUE(rg->Buttons(1)->Checked());
    // Checking a button directly has to arrive at the group as well, with one click for the change
    // and none for the button that is released.
    rg->Buttons(2)->SetChecked(true);
    EXPECT_EQ(rg->ItemIndex(), 2);
    EXPECT_FALSE(rg->Buttons(1)->Checked());
    EXPECT_EQ(clicks, 2);
    rg->SetColumns(3);
    // 190 / 3 is 63 in whole numbers, so the second column starts at 71.
    EXPECT_EQ(rg->Buttons(1)->Left(), 8 + (200 - 10) / 3);
    // Item 2 was the checked one; deleting it leaves nothing selected instead of passing the
    // choice to a neighbour.
    rg->Items().Delete(2);
    EXPECT_EQ(rg->ButtonCount(), 2);
    EXPECT_EQ(rg->ItemIndex(), -1);

    auto* cl = Make<TCheckListBox>(0, 110, 150, 80);
    cl->Items().SetCommaText(u"DXCC,WAZ,IOTA");
    int checks = 0;
    cl->OnClickCheck = [&](TObject*) { ++checks; };
    // Set by the program, this raises no OnClickCheck; the tick made through the Qt item below
    // does.
    cl->SetChecked(1, true);
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(cl->Checked(1));
    auto* lw = static_cast<QListWidget*>(cl->impl().widget);
    lw->item(0)->setCheckState(Qt::Checked);  // the user ticks the first
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(cl->Checked(0));
    cl->SetItemEnabled(2, false);
    // CheckAll passes over the disabled item 2, which stays unchecked.
    cl->CheckAll(cbChecked);
    EXPECT_FALSE(cl->Checked(2));
    EXPECT_THROW(cl->Checked(3), EListError);
}

}  // namespace
