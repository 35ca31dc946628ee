// Grids driven by synthesised keys, clicks, drags and the wheel on the offscreen platform.
#include "common/vcl_test_support.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

using kv::test::Pump;

namespace {

void Mouse(TControl* c, QEvent::Type t, int x, int y, Qt::MouseButtons held = Qt::LeftButton) {
    QWidget* w = c->impl().widget;
    QPointF p(x, y);
    Qt::MouseButton b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    if (t == QEvent::MouseButtonRelease) held = Qt::NoButton;
    QMouseEvent e(t, p, w->mapToGlobal(p), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Click(TControl* c, int x, int y) {
    Mouse(c, QEvent::MouseButtonPress, x, y);
    Mouse(c, QEvent::MouseButtonRelease, x, y);
}

void Wheel(TControl* c, int delta) {
    QWidget* w = c->impl().widget;
    QPointF p(20, 40);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Sends a key to the widget that has the focus, as the keyboard would.
void Key(int qtKey, const QString& text = QString(), Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, qtKey, m, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, m, text);
    QApplication::sendEvent(w, &release);
}

struct GridTest : ::testing::Test {
    void SetUp() override {
        Application->Initialize();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 420, 300);
        grid = new TStringGrid(form.get());
        grid->SetParent(form.get());
        // 5 columns of 60 + 1, rows of 20 + 1: 10 rows fit into 231 pixels below the fixed one.
        grid->SetBounds(0, 0, 400, 231);
        grid->SetDefaultColWidth(60);
        grid->SetDefaultRowHeight(20);
        grid->SetRowCount(30);
        for (Integer r = 0; r < 30; ++r)
            for (Integer c = 0; c < 5; ++c) grid->SetCells(c, r, IntToStr(c) + u":" + IntToStr(r));
        form->Show();
        grid->SetFocus();
        Pump(20);
    }
    std::unique_ptr<TForm> form;
    TStringGrid* grid = nullptr;
};

TEST_F(GridTest, KeysAndWheelScrollAndKeepTheFixedRowsAndCols) {
    ASSERT_EQ(grid->VisibleRowCount(), 10);
    EXPECT_EQ(grid->TopRow(), 1);
    // Down past the last visible row scrolls by one; the fixed row stays at the top.
    for (int i = 0; i < 10; ++i) Key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 11);
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->CellRect(1, 0).Top, 0);
    EXPECT_EQ(grid->CellRect(1, 2).Top, 21);
    EXPECT_TRUE(grid->CellRect(1, 1).IsEmpty());
    Key(Qt::Key_End, QString(), Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 29);
    EXPECT_EQ(grid->TopRow(), 20);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(grid->Row(), 19);
    EXPECT_EQ(grid->TopRow(), 19);

    // The wheel moves the current row one per notch and scrolls with it.
    Wheel(grid, -120);
    Wheel(grid, -240);
    EXPECT_EQ(grid->Row(), 22);
    Wheel(grid, 120);
    EXPECT_EQ(grid->Row(), 21);
    grid->SetRow(1);
    EXPECT_EQ(grid->TopRow(), 1);
    Wheel(grid, 120);
    EXPECT_EQ(grid->Row(), 1);  // never into the fixed row

    // An OnMouseWheel handler that takes the wheel stops the grid's own move.
    grid->OnMouseWheel = [](TObject*, TShiftState, Integer, TPoint, bool& handled) { handled = true; };
    Wheel(grid, -120);
    EXPECT_EQ(grid->Row(), 1);
    grid->OnMouseWheel = nullptr;

    // Scrolling sideways keeps the fixed column; the left column follows the current one.
    grid->SetColCount(12);
    Key(Qt::Key_End);
    EXPECT_EQ(grid->Col(), 11);
    EXPECT_EQ(grid->LeftCol(), 11 - grid->VisibleColCount() + 1);
    EXPECT_EQ(grid->CellRect(0, 1).Left, 0);
    Key(Qt::Key_Home);
    EXPECT_EQ(grid->LeftCol(), 1);
}

QScrollBar* Bar(TDrawGrid* g, Qt::Orientation o) {
    for (QScrollBar* b : g->impl().widget->findChildren<QScrollBar*>())
        if (b->orientation() == o) return b;
    return nullptr;
}

TEST_F(GridTest, ScrollBarsShowWhereCellsDoNotFitAndMoveTheTopRow) {
    // 30 rows do not fit, 5 columns do: only the vertical bar, and the cells make room for it.
    EXPECT_TRUE(grid->VertScrollBarVisible());
    EXPECT_FALSE(grid->HorzScrollBarVisible());
    QScrollBar* v = Bar(grid, Qt::Vertical);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->x() + v->width(), 400);
    EXPECT_EQ(v->minimum(), 1);
    EXPECT_EQ(v->maximum(), 20);  // rows 20..29 fill the area
    v->setValue(7);
    EXPECT_EQ(grid->TopRow(), 7);
    EXPECT_EQ(grid->CellRect(1, 7).Top, 21);
    EXPECT_EQ(grid->CellRect(1, 0).Top, 0);  // the fixed row stays
    grid->SetTopRow(3);
    EXPECT_EQ(v->value(), 3);
    Key(Qt::Key_End, QString(), Qt::ControlModifier);
    EXPECT_EQ(v->value(), grid->TopRow());

    // Wider columns bring the horizontal bar; fewer rows take the vertical one away.
    grid->SetColCount(12);
    EXPECT_TRUE(grid->HorzScrollBarVisible());
    QScrollBar* h = Bar(grid, Qt::Horizontal);
    ASSERT_NE(h, nullptr);
    h->setValue(4);
    EXPECT_EQ(grid->LeftCol(), 4);
    EXPECT_EQ(grid->CellRect(0, 1).Left, 0);
    EXPECT_EQ(grid->CellRect(4, grid->TopRow()).Left, 61);
    // With fewer rows the view slides back so that no empty tail shows.
    grid->SetRowCount(5);
    EXPECT_FALSE(grid->VertScrollBarVisible());
    EXPECT_EQ(grid->TopRow(), 1);
    grid->SetScrollBars(ssNone);
    EXPECT_FALSE(grid->HorzScrollBarVisible());
    EXPECT_EQ(grid->CellRect(grid->LeftCol(), 4).Bottom, 4 * 21 + 20);
}

TEST_F(GridTest, OnSelectCellCanRefuseKeysClicksAndTheWheel) {
    grid->OnSelectCell = [](TObject*, Integer c, Integer r, bool& can) { can = !(c == 2 || r == 3); };
    Key(Qt::Key_Right);
    EXPECT_EQ(grid->Col(), 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    Wheel(grid, -120);
    EXPECT_EQ(grid->Row(), 2);
    Click(grid, 4 * 61 + 5, 4 * 21 + 5);  // cell 4,4
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(grid->Row(), 4);
    Click(grid, 2 * 61 + 5, 5 * 21 + 5);  // column 2 refused
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(grid->Row(), 4);
}

TEST_F(GridTest, ColumnsAndRowsSizedByDraggingTheirLines) {
    // Without goColSizing a press on the line selects as usual and sizes nothing.
    Mouse(grid, QEvent::MouseButtonPress, 121, 10);
    Mouse(grid, QEvent::MouseMove, 150, 10);
    Mouse(grid, QEvent::MouseButtonRelease, 150, 10);
    EXPECT_EQ(grid->ColWidths(1), 60);

    grid->SetOptions(grid->Options() | goColSizing | goRowSizing);
    // The right line of column 1 lies at x 121 in the fixed row; the cursor shows it.
    Mouse(grid, QEvent::MouseMove, 121, 10, Qt::NoButton);
    EXPECT_EQ(grid->Cursor(), crHSplit);
    Mouse(grid, QEvent::MouseButtonPress, 121, 10);
    Mouse(grid, QEvent::MouseMove, 161, 10);
    Mouse(grid, QEvent::MouseButtonRelease, 161, 10);
    EXPECT_EQ(grid->ColWidths(1), 100);
    EXPECT_EQ(grid->CellRect(2, 1).Left, 61 + 101);
    // Dragged past the left edge the column keeps a width of one pixel.
    Mouse(grid, QEvent::MouseButtonPress, 161, 10);
    Mouse(grid, QEvent::MouseMove, 0, 10);
    Mouse(grid, QEvent::MouseButtonRelease, 0, 10);
    EXPECT_EQ(grid->ColWidths(1), 1);
    Mouse(grid, QEvent::MouseMove, 200, 100, Qt::NoButton);
    EXPECT_EQ(grid->Cursor(), crDefault);

    // Rows are sized on the fixed column: row 2's lower line lies at y 62.
    Mouse(grid, QEvent::MouseMove, 10, 62, Qt::NoButton);
    EXPECT_EQ(grid->Cursor(), crVSplit);
    Mouse(grid, QEvent::MouseButtonPress, 10, 62);
    Mouse(grid, QEvent::MouseMove, 10, 72);
    Mouse(grid, QEvent::MouseButtonRelease, 10, 72);
    EXPECT_EQ(grid->RowHeights(2), 30);
    EXPECT_EQ(grid->Row(), 1);  // sizing is no selecting
    // Lines inside the scrolled cells size nothing.
    Mouse(grid, QEvent::MouseButtonPress, 162 + 61, 100);
    Mouse(grid, QEvent::MouseMove, 300, 100);
    Mouse(grid, QEvent::MouseButtonRelease, 300, 100);
    EXPECT_EQ(grid->ColWidths(3), 60);
}

TEST_F(GridTest, CellsEditedInTheInplaceEditor) {
    std::vector<std::string> sets;
    grid->OnSetEditText = [&](TObject*, Integer c, Integer r, const String& v) {
        sets.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + StringToUtf8(v));
    };
    // Without goEditing keys do not open an editor.
    Key(Qt::Key_F2);
    Key(Qt::Key_A, "a");
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(1, 1), u"1:1");

    grid->SetOptions(grid->Options() | goEditing);
    // A typed character opens the editor with that character as the new text.
    Key(Qt::Key_X, "x");
    ASSERT_TRUE(grid->EditorMode());
    TInplaceEdit* ed = grid->InplaceEditor();
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->Focused());
    EXPECT_EQ(ed->Text(), u"x");
    EXPECT_EQ(Rect(ed->Left(), ed->Top(), ed->Left() + ed->Width(), ed->Top() + ed->Height()), grid->CellRect(1, 1));
    Key(Qt::Key_Y, "y");
    EXPECT_EQ(grid->Cells(1, 1), u"xy");
    EXPECT_EQ(sets, (std::vector<std::string>{"1,1=x", "1,1=xy"}));
    // Enter ends the edit and gives the grid the focus back; the default button does not fire.
    auto* ok = new TButton(form.get());
    ok->SetParent(form.get());
    ok->SetBounds(300, 250, 75, 25);
    ok->SetDefault(true);
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    Key(Qt::Key_Return, "\r");
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(grid->Cells(1, 1), u"xy");

    // Enter (or F2) opens it on the cell's text; Escape restores that text.
    grid->OnGetEditText = [](TObject*, Integer, Integer, String& v) { v += u"!"; };
    Key(Qt::Key_Return, "\r");
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(ed->Text(), u"xy!");
    Key(Qt::Key_Z, "z");
    EXPECT_EQ(grid->Cells(1, 1), u"xy!z");
    Key(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(1, 1), u"xy!");
    EXPECT_EQ(clicks, 0);
    grid->OnGetEditText = nullptr;

    // Down in the editor moves to the next cell and ends the edit there; a refused move keeps it.
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    grid->OnSelectCell = [](TObject*, Integer, Integer r, bool& can) { can = r != 2; };
    Key(Qt::Key_Down);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->Row(), 1);
    grid->OnSelectCell = nullptr;
    Key(Qt::Key_Down);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(grid->Focused());

    // Fixed cells are never edited; the focus stays within the grid (no OnExit for it).
    int exits = 0;
    grid->OnExit = [&](TObject*) { ++exits; };
    Key(Qt::Key_F2);
    EXPECT_TRUE(grid->EditorMode());
    Key(Qt::Key_Return, "\r");
    EXPECT_EQ(exits, 0);
    grid->SetFixedRows(3);
    Key(Qt::Key_F2);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->InplaceEditor()->Text(), u"1:3");
    grid->SetRowCount(2);  // the edited cell goes away: so does the editor
    EXPECT_FALSE(grid->EditorMode());
}

}  // namespace
