// Painted grids.
#include "platform/vcl/grids.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

namespace {
// Guards the writing accessors and Rows of TStringGrid; the reading ones answer an empty value for
// a bad index instead.
void CheckCell(const TDrawGrid* g, Integer c, Integer r) {
    if (c < 0 || c >= g->ColCount() || r < 0 || r >= g->RowCount())
        throw EInvalidOperation(u"Grid index out of range");
}
}  // namespace

TDrawGrid::TDrawGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    color_ = clWindow;
    // One entry per column and row has to exist from the start: ColWidths and RowHeights check an
    // index against the counts, not against the vectors.
    colWidths_.assign(size_t(colCount_), defaultColWidth_);
    rowHeights_.assign(size_t(rowCount_), defaultRowHeight_);
    SetTabStop(true);
    SetBounds(0, 0, 320, 120);
}

// The grid's two scroll bars: native widgets laid over its right and lower edges.
struct TDrawGrid::ScrollParts {
    // Both bars are created with the control's widget as their Qt parent, which deletes them; this
    // struct only points to them.
    QScrollBar* vert = nullptr;
    QScrollBar* horz = nullptr;
};

TDrawGrid::~TDrawGrid() = default;

TScrollStyle TDrawGrid::ScrollBars() const { return scrollBars_; }

void TDrawGrid::SetScrollBars(TScrollStyle v) {
    scrollBars_ = v;
    Invalidate();
}

// QWidget::isVisible takes the parents into account, so both answers are also false while the grid
// itself is not on screen.
bool TDrawGrid::VertScrollBarVisible() const { return bars_ && bars_->vert->isVisible(); }
bool TDrawGrid::HorzScrollBarVisible() const { return bars_ && bars_->horz->isVisible(); }

// The room left for cells once the bars are taken off. barW_ is the width of the vertical bar,
// barH_ the height of the horizontal one, each 0 while that bar is not needed.
Integer TDrawGrid::AreaW() const { return std::max(0, width_ - barW_); }
Integer TDrawGrid::AreaH() const { return std::max(0, height_ - barH_); }

// The setters for counts, sizes and options end here, so the bars are measured again with every
// change that may affect them.
void TDrawGrid::Invalidate() {
    UpdateScrollBars();
    TCustomControl::Invalidate();
}

// Decides which bars are needed, slides the view back if it shows an empty tail, then sets the
// bars from topRow_ and leftCol_. Without a native widget nothing is measured. The flag keeps a
// nested Invalidate or Resize from starting a second pass halfway through this one.
void TDrawGrid::UpdateScrollBars() {
    if (updatingBars_) return;
    QWidget* w = impl().widget;
    if (!w) return;
    updatingBars_ = true;
    if (!bars_) {
        bars_ = std::make_unique<ScrollParts>();
        bars_->vert = new QScrollBar(Qt::Vertical, w);
        bars_->horz = new QScrollBar(Qt::Horizontal, w);
        for (QScrollBar* b : {bars_->vert, bars_->horz}) {
            b->hide();
            // A click on a bar must not take the focus from the grid or its open editor.
            b->setFocusPolicy(Qt::NoFocus);
        }
        // The guard object is the context of both connections, so Qt drops them when it is
        // destroyed and the captured pointer is not used after that.
        QObject::connect(bars_->vert, &QScrollBar::valueChanged, impl().guard.get(),
                         [this](int v) { SetTopRow(v); });
        QObject::connect(bars_->horz, &QScrollBar::valueChanged, impl().guard.get(),
                         [this](int v) { SetLeftCol(v); });
    }
    const Integer extent = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Whether everything fits depends on the other bar; two rounds settle it.
    auto fixedSize = [this](bool rows) {
        Integer n = 0;
        if (rows)
            for (Integer r = 0; r < fixedRows_; ++r) n += RowHeights(r) + LineW(false, true);
        else
            for (Integer c = 0; c < fixedCols_; ++c) n += ColWidths(c) + LineW(true, true);
        return n;
    };
    // Counted only until it passes the control's size: all that the bars ask is whether it does.
    auto totalSize = [this, &fixedSize](bool rows) {
        Integer n = fixedSize(rows);
        if (rows)
            for (Integer r = fixedRows_; r < rowCount_ && n <= height_; ++r) n += RowHeights(r) + LineW(false, false);
        else
            for (Integer c = fixedCols_; c < colCount_ && n <= width_; ++c) n += ColWidths(c) + LineW(true, false);
        return n;
    };
    const bool allowV = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    const bool allowH = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    bool needV = false, needH = false;
    // Example: size 320 by 120, bar extent 17, rows 110 high, columns 400 wide. Round one finds no
    // need for a vertical bar (110 fits 120) but one for a horizontal bar. Round two has only 103
    // left for the rows, so the vertical bar is needed too.
    for (int round = 0; round < 2; ++round) {
        needV = allowV && totalSize(true) > height_ - (needH ? extent : 0);
        needH = allowH && totalSize(false) > width_ - (needV ? extent : 0);
    }
    barW_ = needV ? extent : 0;
    barH_ = needH ? extent : 0;
    // The last first row that still fills the area: the bars' upper ends.
    auto lastStart = [this](bool rows) {
        Integer room = (rows ? AreaH() : AreaW());
        Integer first = rows ? fixedRows_ : fixedCols_;
        Integer count = rows ? rowCount_ : colCount_;
        for (Integer i = 0; i < first; ++i) room -= rows ? RowHeights(i) + LineW(false, true) : ColWidths(i) + LineW(true, true);
        // Walks back from the last row or column while the next one still fits. With 11 rows, one
        // of them fixed, 100 pixels of room and 21 per row, four rows take 84 and a fifth would
        // need 105, so the answer is row 7. The last row counts even if it is higher than the
        // room.
        Integer start = count - 1;
        Integer used = rows ? RowHeights(start) + LineW(false, false) : ColWidths(start) + LineW(true, false);
        while (start > first) {
            Integer next = rows ? RowHeights(start - 1) + LineW(false, false) : ColWidths(start - 1) + LineW(true, false);
            if (used + next > room) break;
            used += next;
            --start;
        }
        return std::max(first, start);
    };
    // No first row or column beyond the one that still fills the area (after fewer rows or
    // wider cells): the view slides back instead of showing an empty tail.
    bool moved = false;
    if (Integer m = lastStart(true); topRow_ > m) {
        topRow_ = m;
        moved = true;
    }
    if (Integer m = lastStart(false); leftCol_ > m) {
        leftCol_ = m;
        moved = true;
    }
    {
        // setRange and setValue may emit valueChanged, which would come back through SetTopRow or
        // SetLeftCol while the bars are only half set.
        QSignalBlocker b1(bars_->vert), b2(bars_->horz);
        bars_->vert->setVisible(needV);
        bars_->horz->setVisible(needH);
        if (needV) {
            bars_->vert->setGeometry(int(width_ - extent), 0, int(extent), int(height_ - barH_));
            // The bar's value is the row index itself, starting at the first row that scrolls, so
            // it can be handed to SetTopRow unchanged.
            bars_->vert->setRange(int(fixedRows_), int(std::max(fixedRows_, lastStart(true))));
            bars_->vert->setPageStep(int(std::max(1, VisibleRowCount())));
            bars_->vert->setValue(int(topRow_));
        }
        if (needH) {
            bars_->horz->setGeometry(0, int(height_ - extent), int(width_ - barW_), int(extent));
            bars_->horz->setRange(int(fixedCols_), int(std::max(fixedCols_, lastStart(false))));
            bars_->horz->setPageStep(int(std::max(1, VisibleColCount())));
            bars_->horz->setValue(int(leftCol_));
        }
    }
    // Cleared before the event below, so that a handler which changes the grid gets its bars
    // measured again.
    updatingBars_ = false;
    if (moved) {
        if (editorMode_) PlaceEditor();
        if (OnTopLeftChanged) OnTopLeftChanged(this);
    }
}

// The bars come first, so that whatever the inherited Resize runs already finds the new AreaW and
// AreaH.
void TDrawGrid::Resize() {
    UpdateScrollBars();
    TCustomControl::Resize();
}

// Keeps at least one column, and at least one that is not fixed. With 5 columns, 2 of them fixed,
// a count of 2 leaves 1 fixed column and moves the current cell to column 1. Remaining columns
// keep their widths, a column selection shrinks to the current column, and OnSelectCell is not
// asked.
void TDrawGrid::SetColCount(Integer v) {
    v = std::max(1, v);
    if (editorMode_ && editCol_ >= v) HideEditor();
    colCount_ = v;
    colWidths_.resize(size_t(v), defaultColWidth_);
    // Lowered before the clamps below, since std::clamp needs a lower bound that is not above the
    // upper one.
    fixedCols_ = std::min(fixedCols_, v - 1 < 0 ? 0 : v - 1);
    col_ = std::clamp(col_, fixedCols_, v - 1);
    anchorCol_ = col_;
    leftCol_ = std::clamp(leftCol_, fixedCols_, v - 1);
    Invalidate();
}

void TDrawGrid::SetRowCount(Integer v) {
    v = std::max(1, v);
    // An editor in a row about to go is closed while that row still exists. Its text needs no
    // saving here, as EditorChanged passes on each change when it happens.
    if (editorMode_ && editRow_ >= v) HideEditor();
    rowCount_ = v;
    rowHeights_.resize(size_t(v), defaultRowHeight_);
    fixedRows_ = std::min(fixedRows_, v - 1 < 0 ? 0 : v - 1);
    row_ = std::clamp(row_, fixedRows_, v - 1);
    anchorRow_ = row_;
    topRow_ = std::clamp(topRow_, fixedRows_, v - 1);
    Invalidate();
}

void TDrawGrid::SetFixedCols(Integer v) {
    // Thrown before anything is changed. At least one column must stay free to scroll: with 5
    // columns, 0 to 4 may be fixed.
    if (v < 0 || v >= colCount_) throw EInvalidOperation(u"Fixed column count must be less than column count");
    fixedCols_ = v;
    // The current cell and the first shown column may not lie among the fixed columns, so both are
    // pushed out to the right.
    col_ = std::max(col_, v);
    anchorCol_ = col_;
    leftCol_ = std::max(leftCol_, v);
    Invalidate();
}

void TDrawGrid::SetFixedRows(Integer v) {
    if (v < 0 || v >= rowCount_) throw EInvalidOperation(u"Fixed row count must be less than row count");
    fixedRows_ = v;
    row_ = std::max(row_, v);
    anchorRow_ = row_;
    topRow_ = std::max(topRow_, v);
    Invalidate();
}

// Overwrites widths set for single columns too, not just those still at the old default.
void TDrawGrid::SetDefaultColWidth(Integer v) {
    defaultColWidth_ = v;
    colWidths_.assign(size_t(colCount_), v);
    Invalidate();
}

void TDrawGrid::SetDefaultRowHeight(Integer v) {
    defaultRowHeight_ = v;
    rowHeights_.assign(size_t(rowCount_), v);
    Invalidate();
}

Integer TDrawGrid::ColWidths(Integer col) const {
    return col >= 0 && col < colCount_ ? colWidths_[size_t(col)] : defaultColWidth_;
}

// An index out of range is ignored. The width is taken as given; the lower limit of 1 for dragging
// is applied in MouseMove. ColWidthsChanged comes last, when the new width is already stored.
void TDrawGrid::SetColWidths(Integer col, Integer w) {
    if (col < 0 || col >= colCount_) return;
    colWidths_[size_t(col)] = w;
    if (editorMode_) PlaceEditor();
    Invalidate();
    ColWidthsChanged();
}

Integer TDrawGrid::RowHeights(Integer row) const {
    return row >= 0 && row < rowCount_ ? rowHeights_[size_t(row)] : defaultRowHeight_;
}

void TDrawGrid::SetRowHeights(Integer row, Integer h) {
    if (row < 0 || row >= rowCount_) return;
    rowHeights_[size_t(row)] = h;
    if (editorMode_) PlaceEditor();
    Invalidate();
}

void TDrawGrid::SetGridLineWidth(Integer v) { gridLineWidth_ = std::max(0, v); Invalidate(); }
void TDrawGrid::SetOptions(TGridOptions v) { options_ = v; Invalidate(); }
void TDrawGrid::SetFixedColor(TColor c) { fixedColor_ = c; Invalidate(); }

// The space taken by the line after a cell, right of it for vertical lines and below it for
// horizontal ones. A line switched off takes none. Painting, hit testing and scrolling all add
// this same value, so their positions agree.
Integer TDrawGrid::LineW(bool vertical, bool fixed) const {
    unsigned opt = vertical ? (fixed ? goFixedVertLine : goVertLine) : (fixed ? goFixedHorzLine : goHorzLine);
    return (options_ & opt) ? gridLineWidth_ : 0;
}

// The cell's rectangle without its grid line, cut off at the edge of the cell area. It is empty
// for a bad index and for a cell that is scrolled out or lies beyond the area; Paint and
// PlaceEditor rely on that.
TRect TDrawGrid::CellRect(Integer ACol, Integer ARow) const {
    if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= rowCount_) return TRect{};
    if ((ACol >= fixedCols_ && ACol < leftCol_) || (ARow >= fixedRows_ && ARow < topRow_)) return TRect{};
    // The fixed columns and rows, then the ones from the first shown on (those scrolled out are
    // not counted, nor walked: a long grid's cell is found at once).
    Integer x = 0;
    // Example: one fixed column of 40, the others 64 wide, lines of 1, leftCol_ 3. For column 4
    // the first loop gives 41, the second adds column 3 with 65, so x is 106.
    for (Integer c = 0; c < std::min(ACol, fixedCols_); ++c) x += ColWidths(c) + LineW(true, true);
    for (Integer c = std::max(fixedCols_, leftCol_); c < ACol && x < AreaW(); ++c) x += ColWidths(c) + LineW(true, false);
    Integer y = 0;
    for (Integer r = 0; r < std::min(ARow, fixedRows_); ++r) y += RowHeights(r) + LineW(false, true);
    for (Integer r = std::max(fixedRows_, topRow_); r < ARow && y < AreaH(); ++r) y += RowHeights(r) + LineW(false, false);
    if (x >= AreaW() || y >= AreaH()) return TRect{};
    return Rect(x, y, std::min(x + ColWidths(ACol), AreaW()), std::min(y + RowHeights(ARow), AreaH()));
}

void TDrawGrid::MouseToCell(Integer X, Integer Y, Integer& ACol, Integer& ARow) const {
    TGridCoord c = MouseCoord(X, Y);
    ACol = c.X;
    ARow = c.Y;
}

// Walks the columns and rows in the order they are shown, leaving out those scrolled away. The
// line after a cell belongs to that cell, so a click on a line still finds one.
TGridCoord TDrawGrid::MouseCoord(Integer X, Integer Y) const {
    TGridCoord out{-1, -1};
    Integer x = 0;
    for (Integer c = 0; c < colCount_; ++c) {
        if (c >= fixedCols_ && c < leftCol_) continue;
        Integer w = ColWidths(c) + LineW(true, c < fixedCols_);
        if (X >= x && X < x + w) {
            out.X = c;
            break;
        }
        x += w;
    }
    Integer y = 0;
    for (Integer r = 0; r < rowCount_; ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        Integer h = RowHeights(r) + LineW(false, r < fixedRows_);
        if (Y >= y && Y < y + h) {
            out.Y = r;
            break;
        }
        y += h;
    }
    // A point beside the last column but level with a row is no cell at all, so both parts are
    // reported as -1.
    if (out.X < 0 || out.Y < 0) return {-1, -1};
    return out;
}

// Counts only rows that fit completely, line included. With an area of 100, a fixed row of 21 and
// rows of 21, the sums are 42, 63, 84 and 105, so the answer is 3. It may be 0 for a very high
// row, hence the max with 1 at the callers.
Integer TDrawGrid::VisibleRowCount() const {
    Integer y = 0;
    for (Integer r = 0; r < fixedRows_; ++r) y += RowHeights(r) + LineW(false, true);
    Integer n = 0;
    for (Integer r = topRow_; r < rowCount_; ++r) {
        y += RowHeights(r) + LineW(false, false);
        if (y > AreaH()) break;
        ++n;
    }
    return n;
}

Integer TDrawGrid::VisibleColCount() const {
    Integer x = 0;
    for (Integer c = 0; c < fixedCols_; ++c) x += ColWidths(c) + LineW(true, true);
    Integer n = 0;
    for (Integer c = leftCol_; c < colCount_; ++c) {
        x += ColWidths(c) + LineW(true, false);
        if (x > AreaW()) break;
        ++n;
    }
    return n;
}

void TDrawGrid::SetTopRow(Integer v) {
    v = std::clamp(v, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    // Stops here when the bar reports the row that is already on top, so no event is raised for
    // it.
    if (v == topRow_) return;
    topRow_ = v;
    if (editorMode_) PlaceEditor();
    // This also runs UpdateScrollBars, which may slide the view back: topRow_ can end below the
    // requested row when the rest would not fill the area.
    Invalidate();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TDrawGrid::SetLeftCol(Integer v) {
    v = std::clamp(v, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    if (v == leftCol_) return;
    leftCol_ = v;
    if (editorMode_) PlaceEditor();
    Invalidate();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

// Scrolls by as little as needed. Fixed rows and columns are on view anyway and are skipped.
// Downwards it moves one row at a time because heights differ; the check of topRow_ against r ends
// the loop when the row alone is higher than the area.
void TDrawGrid::ScrollInView(Integer c, Integer r) {
    if (r >= fixedRows_) {
        if (r < topRow_) SetTopRow(r);
        else
            while (r >= topRow_ + std::max(1, VisibleRowCount()) && topRow_ < r) SetTopRow(topRow_ + 1);
    }
    if (c >= fixedCols_) {
        if (c < leftCol_) SetLeftCol(c);
        else
            while (c >= leftCol_ + std::max(1, VisibleColCount()) && leftCol_ < c) SetLeftCol(leftCol_ + 1);
    }
}

// The anchor and the current cell are opposite corners in either order: anchor column 3, row 5 and
// current column 1, row 2 give columns 1 to 3 and rows 2 to 5. With goRowSelect the columns widen
// to all that are not fixed.
TGridRect TDrawGrid::Selection() const {
    TGridRect r{std::min(col_, anchorCol_), std::min(row_, anchorRow_), std::max(col_, anchorCol_),
                std::max(row_, anchorRow_)};
    if (options_ & goRowSelect) {
        r.Left = fixedCols_;
        r.Right = colCount_ - 1;
    }
    return r;
}

// Left and top become the anchor, right and bottom the current cell, each held within the cells
// that are not fixed. Unlike MoveTo this neither asks OnSelectCell nor scrolls.
void TDrawGrid::SetSelection(const TGridRect& r) {
    anchorCol_ = std::clamp(r.Left, fixedCols_, colCount_ - 1);
    anchorRow_ = std::clamp(r.Top, fixedRows_, rowCount_ - 1);
    col_ = std::clamp(r.Right, fixedCols_, colCount_ - 1);
    row_ = std::clamp(r.Bottom, fixedRows_, rowCount_ - 1);
    Invalidate();
}

// A move is allowed unless the handler sets its flag to false; MoveTo then leaves everything as it
// was.
bool TDrawGrid::SelectCell(Integer ACol, Integer ARow) {
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, can);
    return can;
}

// The path that keys, wheel and mouse take to change the current cell. The target is clamped
// first: Page Down from row 18 of 20 with a page of 5 goes to row 19. The answer is false only
// when SelectCell refuses.
bool TDrawGrid::MoveTo(Integer c, Integer r, bool extend) {
    c = std::clamp(c, fixedCols_, colCount_ - 1);
    r = std::clamp(r, fixedRows_, rowCount_ - 1);
    if (c == col_ && r == row_) return true;
    if (!SelectCell(c, r)) return false;
    HideEditor();
    col_ = c;
    row_ = r;
    // When extending, the anchor stays behind and the selection spans from it to the new cell;
    // otherwise both corners meet again in the new cell.
    if (!extend || !(options_ & goRangeSelect)) {
        anchorCol_ = c;
        anchorRow_ = r;
    }
    ScrollInView(c, r);
    Invalidate();
    return true;
}

void TDrawGrid::InvalidateCell(Integer, Integer) { Invalidate(); }

// Enter is claimed only while editing is switched on, in line with GridKeys, which leaves it alone
// otherwise.
bool TDrawGrid::WantsKey(Word Key) const {
    return (options_ & goEditing) && Key == VK_RETURN;
}

void TDrawGrid::KeyDown(Word& Key, TShiftState Shift) {
    // The inherited handling goes first: if it sets Key to 0, GridKeys ends in its default case
    // and the grid does not move.
    TCustomControl::KeyDown(Key, Shift);
    GridKeys(Key, Shift);
}

void TDrawGrid::GridKeys(Word& Key, TShiftState Shift) {
    bool extend = Shift & ssShift;
    Integer page = std::max(1, VisibleRowCount());
    switch (Key) {
    case VK_UP: MoveTo(col_, row_ - 1, extend); break;
    case VK_DOWN: MoveTo(col_, row_ + 1, extend); break;
    case VK_LEFT: MoveTo(col_ - 1, row_, extend); break;
    case VK_RIGHT: MoveTo(col_ + 1, row_, extend); break;
    case VK_PRIOR: MoveTo(col_, row_ - page, extend); break;
    case VK_NEXT: MoveTo(col_, row_ + page, extend); break;
    // Home and End stay in the row and go to its first or last cell that is not fixed; with Ctrl
    // they stay in the column and go to its first or last row.
    case VK_HOME: (Shift & ssCtrl) ? MoveTo(col_, fixedRows_, extend) : MoveTo(fixedCols_, row_, extend); break;
    case VK_END: (Shift & ssCtrl) ? MoveTo(col_, rowCount_ - 1, extend) : MoveTo(colCount_ - 1, row_, extend); break;
    case VK_F2:
        // Returning here leaves Key set, so the key stays open for others when the grid cannot
        // edit.
        if (!(options_ & goEditing)) return;
        ShowEditor();
        break;
    case VK_RETURN:
        if (!(options_ & goEditing)) return;
        editorMode_ ? HideEditor() : ShowEditor();
        break;
    default: return;
    }
    // The key counts as used even if MoveTo was refused or already stood at the edge.
    Key = 0;
}

void TDrawGrid::KeyPress(Char& Key) {
    TCustomControl::KeyPress(Key);
    // Control characters such as Enter or Backspace do not open the editor.
    if (Key < u' ' || !(options_ & goEditing) || editorMode_) return;
    ShowEditor();
    // ShowEditor may decline, for instance through CanEditShow; the character is then left unused.
    if (!editorMode_) return;
    // The typed character starts the new text, as in any cell editor.
    editor_->SetText(String(1, Key));
    // The caret goes behind the typed character, so that the next one is appended.
    editor_->SetSelStart(1);
    Key = 0;
}

void TDrawGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // The grid acts first, so the inherited handling already finds the clicked cell as the current
    // one.
    GridMouseDown(Button, Shift, X, Y);
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TDrawGrid::GridMouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        Integer index = -1;
        // A grip near a cell edge in the fixed part takes precedence over selecting a cell.
        Sizing s = SizingAt(X, Y, index);
        if (s != Sizing::None) {
            HideEditor();
            sizing_ = s;
            sizingIndex_ = index;
            // A drag is worked out from this start position and the original size, not from step
            // to step, so rounding or the lower limit leaves no error behind.
            sizingStart_ = s == Sizing::Col ? X : Y;
            sizingOrig_ = s == Sizing::Col ? ColWidths(index) : RowHeights(index);
        } else {
            if (CanFocus() && !Focused()) SetFocus();
            TGridCoord c = MouseCoord(X, Y);
            // A point outside all cells comes back as -1 and fails this test too, as do the fixed
            // cells.
            if (c.X >= fixedCols_ && c.Y >= fixedRows_) MoveTo(c.X, c.Y, Shift & ssShift);
        }
    }
}

void TDrawGrid::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    // Example: a column of 64 gripped at 100 becomes 74 with the mouse at 110; at 20 the sum would
    // be -16 and is held at 1.
    if (sizing_ == Sizing::Col) SetColWidths(sizingIndex_, std::max(1, sizingOrig_ + X - sizingStart_));
    else if (sizing_ == Sizing::Row) SetRowHeights(sizingIndex_, std::max(1, sizingOrig_ + Y - sizingStart_));
    else {
        Integer index = -1;
        Sizing s = SizingAt(X, Y, index);
        // The control's own cursor is saved once on entering a grip. Without the flag, the next
        // move would save the sizing cursor and it would stay for good.
        if (s != Sizing::None && !sizingCursor_) {
            savedCursor_ = Cursor();
            sizingCursor_ = true;
        }
        if (s == Sizing::Col) SetCursor(crHSplit);
        else if (s == Sizing::Row) SetCursor(crVSplit);
        else if (sizingCursor_) {
            sizingCursor_ = false;
            SetCursor(savedCursor_);
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TDrawGrid::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // Only the left button ends a drag, as only it starts one.
    if (Button == mbLeft && sizing_ != Sizing::None) {
        sizing_ = Sizing::None;
        sizingIndex_ = -1;
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TDrawGrid::MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (TCustomControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (WheelDelta == 0) return false;
    // One row per notch: up the wheel moves the current row up.
    Integer steps = std::max(1, std::abs(WheelDelta) / 120);
    // The wheel moves the current cell and the view follows it: a delta of 240 gives two rows, one
    // of 30 still gives one. It counts as handled even when the cell cannot move.
    MoveTo(col_, WheelDelta > 0 ? row_ - steps : row_ + steps);
    return true;
}

// Finds the column or row whose far edge lies within the grip distance, and answers None
// otherwise. Fixed columns and rows can be sized as well. Where two edges are close together the
// first one wins, and columns are tested before rows.
TDrawGrid::Sizing TDrawGrid::SizingAt(Integer X, Integer Y, Integer& index) const {
    constexpr Integer kGrip = 3;  // pixels either side of a grid line
    index = -1;
    // Without fixed rows the height stays 0 and no point passes the column test, so columns cannot
    // be dragged then; the same holds for rows without fixed columns.
    Integer fixedH = 0, fixedW = 0;
    for (Integer r = 0; r < fixedRows_; ++r) fixedH += RowHeights(r) + LineW(false, true);
    for (Integer c = 0; c < fixedCols_; ++c) fixedW += ColWidths(c) + LineW(true, true);
    // Columns are sized on the fixed rows, rows on the fixed columns.
    if ((options_ & goColSizing) && Y >= 0 && Y < fixedH) {
        Integer x = 0;
        for (Integer c = 0; c < colCount_ && x < AreaW(); ++c) {
            if (c >= fixedCols_ && c < leftCol_) continue;
            x += ColWidths(c);
            if (std::abs(X - x) <= kGrip) {
                index = c;
                return Sizing::Col;
            }
            x += LineW(true, c < fixedCols_);
        }
    }
    if ((options_ & goRowSizing) && X >= 0 && X < fixedW) {
        Integer y = 0;
        for (Integer r = 0; r < rowCount_ && y < AreaH(); ++r) {
            if (r >= fixedRows_ && r < topRow_) continue;
            y += RowHeights(r);
            if (std::abs(Y - y) <= kGrip) {
                index = r;
                return Sizing::Row;
            }
            y += LineW(false, r < fixedRows_);
        }
    }
    return Sizing::None;
}

String TDrawGrid::GetEditText(Integer ACol, Integer ARow) {
    String v;
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, v);
    return v;
}

void TDrawGrid::SetEditText(Integer ACol, Integer ARow, const String& Value) {
    if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
}

// Opens the editor on the current cell, creating it on first use and keeping it for later. It does
// nothing when editing is off, an editor is already open, CanEditShow declines or the current cell
// is fixed.
void TDrawGrid::ShowEditor() {
    if (!(options_ & goEditing) || editorMode_ || !CanEditShow()) return;
    if (col_ < fixedCols_ || row_ < fixedRows_) return;
    if (!editor_) {
        editor_ = new TInplaceEdit(this);
        editor_->SetVisible(false);
        editor_->SetParent(this);
        editor_->OnChange = [this](TObject*) { EditorChanged(); };
    }
    // Has to come before PlaceEditor, which would get an empty rectangle for a cell out of view.
    ScrollInView(col_, row_);
    // The edited cell is remembered apart from the current one, so that changes and a cancel reach
    // the cell the editor was opened on.
    editCol_ = col_;
    editRow_ = row_;
    editOriginal_ = GetEditText(col_, row_);
    // Loading the cell's text is no edit: EditorChanged ignores it and OnSetEditText is not
    // raised.
    loadingEditor_ = true;
    editor_->SetText(editOriginal_);
    loadingEditor_ = false;
    editorMode_ = true;
    PlaceEditor();
    editor_->SetVisible(true);
    if (editor_->CanFocus()) editor_->SetFocus();
    editor_->SetSelStart(Integer(editOriginal_.size()));  // caret at the end, nothing selected
    EditorShown();
}

// Needs an editor that exists, so callers check editorMode_ first. When the cell is scrolled out,
// the rectangle is empty: the editor shrinks to nothing but stays open with its text.
void TDrawGrid::PlaceEditor() {
    TRect rc = CellRect(editCol_, editRow_);
    editor_->SetBounds(rc.Left, rc.Top, rc.Right - rc.Left, rc.Bottom - rc.Top);
}

// Each change is handed on at once. HideEditor therefore has nothing left to store, and
// CancelEditor has to put the old text back.
void TDrawGrid::EditorChanged() {
    if (loadingEditor_ || !editorMode_) return;
    SetEditText(editCol_, editRow_, editor_->Text());
}

void TDrawGrid::HideEditor() {
    if (!editorMode_) return;
    // Cleared first, so a nested call returns at once and late change events are ignored.
    editorMode_ = false;
    // Asked before hiding, because a hidden widget loses the focus. The grid takes the focus only
    // if the editor had it, so closing does not pull it from another control.
    bool hadFocus = editor_->Focused();
    editor_->SetVisible(false);
    if (hadFocus && CanFocus()) SetFocus();
    Invalidate();
}

void TDrawGrid::CancelEditor() {
    if (!editorMode_) return;
    // With a cell opened as "abc" and typed to "abcd", the longer text is already stored; this
    // writes "abc" back. An unchanged text raises no event.
    if (editor_->Text() != editOriginal_) SetEditText(editCol_, editRow_, editOriginal_);
    HideEditor();
}

// ---------------------------------------------------------------------------------------------
// TInplaceEdit

TInplaceEdit::TInplaceEdit(TDrawGrid* AGrid) : TEdit(AGrid), grid_(AGrid) {
    // The editor is entered through the grid, not with Tab, and ShowEditor sets the caret itself,
    // so selecting all text on focus is switched off.
    SetTabStop(false);
    SetAutoSelect(false);
}

// Both keys end the edit in KeyDown, so the editor claims them.
bool TInplaceEdit::WantsKey(Word Key) const { return Key == VK_RETURN || Key == VK_ESCAPE; }

void TInplaceEdit::KeyDown(Word& Key, TShiftState Shift) {
    TEdit::KeyDown(Key, Shift);
    switch (Key) {
    case VK_RETURN: grid_->HideEditor(); break;
    case VK_ESCAPE: grid_->CancelEditor(); break;
    // Keys that move between rows go to the grid, whose MoveTo closes the editor when the cell
    // really changes; in the first row, Up leaves it open. Left, Right, Home and End stay with the
    // text.
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: grid_->KeyDown(Key, Shift); break;
    default: return;
    }
    Key = 0;
}

void TDrawGrid::DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, Rect, State);
}

void TDrawGrid::Paint() {
    TCanvas& cv = Canvas();
    TGridRect sel = Selection();
    // Grid lines: the background between cells.
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(clSilver);
    // The whole area is filled with the line colour and the cells are painted over it; what stays
    // free between them shows as grid lines.
    cv.FillRect(Rect(0, 0, AreaW(), AreaH()));
    Integer bottomY = 0, rightX = 0;
    for (Integer r = 0; r < rowCount_; ++r) {
        // Rows scrolled out above are skipped; after the first row below the area none is drawn.
        if (r >= fixedRows_ && r < topRow_) {
            // The loop's increment then lands on topRow_, so a long stretch of hidden rows costs a
            // single step.
            r = topRow_ - 1;
            continue;
        }
        bool sichtbar = false;
        for (Integer c = 0; c < colCount_; ++c) {
            TRect rc = CellRect(c, r);
            if (rc.IsEmpty()) continue;
            sichtbar = true;
            // The far edges of what was drawn, lines included, tell the fill at the end where the
            // cells stop.
            bottomY = std::max(bottomY, rc.Bottom + LineW(false, r < fixedRows_));
            rightX = std::max(rightX, rc.Right + LineW(true, c < fixedCols_));
            TGridDrawState st = 0;
            bool fixed = c < fixedCols_ || r < fixedRows_;
            if (fixed) st |= gdFixed;
            else {
                if (c == col_ && r == row_) st |= gdFocused;
                if (c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom) {
                    // The current cell is not marked as selected unless goDrawFocusSelected or
                    // goRowSelect is set: in a range of six cells five are highlighted, and the
                    // current one keeps the plain colour with gdFocused.
                    bool focusedCell = (st & gdFocused) && !(options_ & (goDrawFocusSelected | goRowSelect));
                    if (!focusedCell) st |= gdSelected;
                }
            }
            // Set again for every cell, since the highlight colour below or a drawing handler may
            // have changed the canvas font.
            cv.SetFont(font_);
            // With default drawing off, no cell background is filled and DrawCell has to paint the
            // whole cell itself.
            if (defaultDrawing_) {
                cv.Brush().SetStyle(bsSolid);
                if (fixed) cv.Brush().SetColor(fixedColor_);
                else if (st & gdSelected) {
                    cv.Brush().SetColor(clHighlight);
                    cv.Font().SetColor(clHighlightText);
                } else cv.Brush().SetColor(color_);
                cv.FillRect(rc);
            }
            DrawCell(c, r, rc, st);
            // Drawn after the cell's content, which would otherwise cover it.
            if (defaultDrawing_ && (st & gdFocused) && Focused()) cv.DrawFocusRect(rc);
        }
        if (!sichtbar && r >= topRow_) break;
    }
    // Beyond the last cells: the grid's colour.
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(color_);
    if (rightX < AreaW()) cv.FillRect(Rect(rightX, 0, AreaW(), AreaH()));
    // The strip below ends at rightX, as the fill before it has already covered the part to the
    // right down to the bottom.
    if (bottomY < AreaH()) cv.FillRect(Rect(0, bottomY, std::min(rightX, AreaW()), AreaH()));
}

// ---------------------------------------------------------------------------------------------
// TStringGrid

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) { ResizeCells(); }

TStringGrid::~TStringGrid() {
    // The lists are destroyed after this body has run; a change event from one of them must not
    // reach a grid that is already being taken apart.
    for (auto& r : rows_) r->OnChange = nullptr;
}

// Brings the stored cells in line with rowCount_ and colCount_. Surplus rows and cells go with
// their texts, new ones are empty; afterwards each list holds colCount_ entries, which Cells and
// SetCells need for their index.
void TStringGrid::ResizeCells() {
    size_t old = rows_.size();
    rows_.resize(size_t(rowCount_));
    for (size_t i = old; i < rows_.size(); ++i) {
        rows_[i] = std::make_unique<TStringList>();
        // A cell's text changes no size: the grid repaints without measuring itself again.
        rows_[i]->OnChange = [this](TObject*) { TCustomControl::Invalidate(); };
    }
    // Only rows of another width change: adding a row to a long grid stays cheap.
    for (auto& r : rows_) {
        if (r->Count() == colCount_) continue;
        // Bundles the additions and deletions, so a row reports its change once and not for each
        // cell.
        r->BeginUpdate();
        while (r->Count() < colCount_) r->Add(String());
        while (r->Count() > colCount_) r->Delete(r->Count() - 1);
        r->EndUpdate();
    }
}

void TStringGrid::SetColCount(Integer v) {
    // The inherited setter goes first, as ResizeCells reads the count it has clamped and stored.
    TDrawGrid::SetColCount(v);
    ResizeCells();
}

void TStringGrid::SetRowCount(Integer v) {
    TDrawGrid::SetRowCount(v);
    ResizeCells();
}

// Reading outside the grid gives an empty text, while SetCells raises EInvalidOperation there.
String TStringGrid::Cells(Integer ACol, Integer ARow) const {
    if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= rowCount_) return String();
    return rows_[size_t(ARow)]->Get(ACol);
}

void TStringGrid::SetCells(Integer ACol, Integer ARow, const String& v) {
    CheckCell(this, ACol, ARow);
    // The list's OnChange then asks for the repaint, so nothing needs to be invalidated here.
    rows_[size_t(ARow)]->Put(ACol, v);
}

TObject* TStringGrid::Objects(Integer ACol, Integer ARow) const {
    if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= rowCount_) return nullptr;
    return rows_[size_t(ARow)]->GetObject(ACol);
}

void TStringGrid::SetObjects(Integer ACol, Integer ARow, TObject* o) {
    CheckCell(this, ACol, ARow);
    rows_[size_t(ARow)]->PutObject(ACol, o);
}

// Hands out the live list, so changing a text in it repaints the grid. Callers must keep its
// number of entries at colCount_. Column 0 serves for the check, as a grid has at least one
// column.
TStrings& TStringGrid::Rows(Integer ARow) {
    CheckCell(this, 0, ARow);
    return *rows_[size_t(ARow)];
}

// The handler is given the cell's own text and may replace it before it reaches the editor.
String TStringGrid::GetEditText(Integer ACol, Integer ARow) {
    String v = Cells(ACol, ARow);
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, v);
    return v;
}

void TStringGrid::SetEditText(Integer ACol, Integer ARow, const String& Value) {
    // Stored before the event is raised, so a handler that reads Cells finds the new text. A cell
    // outside the grid is passed over without an exception.
    if (ACol >= 0 && ACol < colCount_ && ARow >= 0 && ARow < rowCount_) rows_[size_t(ARow)]->Put(ACol, Value);
    TDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) {
    if (defaultDrawing_) {
        // A clear brush keeps the background that Paint has filled, highlight included, behind the
        // text.
        Canvas().Brush().SetStyle(bsClear);
        Canvas().TextRect(Rect, Rect.Left + 2, Rect.Top + 2, Cells(ACol, ARow));
    }
    // OnDrawCell comes after the text and can paint over it.
    TDrawGrid::DrawCell(ACol, ARow, Rect, State);
}
