// Painted grids.
#include "platform/vcl/grids.h"

#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace {
void CheckCell(const TDrawGrid* g, Integer c, Integer r) {
    if (c < 0 || c >= g->ColCount() || r < 0 || r >= g->RowCount())
        throw EInvalidOperation(u"Grid index out of range");
}
}  // namespace

TDrawGrid::TDrawGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    color_ = clWindow;
    colWidths_.assign(size_t(colCount_), defaultColWidth_);
    rowHeights_.assign(size_t(rowCount_), defaultRowHeight_);
    SetTabStop(true);
    SetBounds(0, 0, 320, 120);
}

TDrawGrid::~TDrawGrid() = default;

void TDrawGrid::SetColCount(Integer v) {
    v = std::max(1, v);
    colCount_ = v;
    colWidths_.resize(size_t(v), defaultColWidth_);
    fixedCols_ = std::min(fixedCols_, v - 1 < 0 ? 0 : v - 1);
    col_ = std::clamp(col_, fixedCols_, v - 1);
    anchorCol_ = col_;
    leftCol_ = std::clamp(leftCol_, fixedCols_, v - 1);
    Invalidate();
}

void TDrawGrid::SetRowCount(Integer v) {
    v = std::max(1, v);
    rowCount_ = v;
    rowHeights_.resize(size_t(v), defaultRowHeight_);
    fixedRows_ = std::min(fixedRows_, v - 1 < 0 ? 0 : v - 1);
    row_ = std::clamp(row_, fixedRows_, v - 1);
    anchorRow_ = row_;
    topRow_ = std::clamp(topRow_, fixedRows_, v - 1);
    Invalidate();
}

void TDrawGrid::SetFixedCols(Integer v) {
    if (v < 0 || v >= colCount_) throw EInvalidOperation(u"Fixed column count must be less than column count");
    fixedCols_ = v;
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

void TDrawGrid::SetColWidths(Integer col, Integer w) {
    if (col < 0 || col >= colCount_) return;
    colWidths_[size_t(col)] = w;
    Invalidate();
}

Integer TDrawGrid::RowHeights(Integer row) const {
    return row >= 0 && row < rowCount_ ? rowHeights_[size_t(row)] : defaultRowHeight_;
}

void TDrawGrid::SetRowHeights(Integer row, Integer h) {
    if (row < 0 || row >= rowCount_) return;
    rowHeights_[size_t(row)] = h;
    Invalidate();
}

void TDrawGrid::SetGridLineWidth(Integer v) { gridLineWidth_ = std::max(0, v); Invalidate(); }
void TDrawGrid::SetOptions(TGridOptions v) { options_ = v; Invalidate(); }
void TDrawGrid::SetFixedColor(TColor c) { fixedColor_ = c; Invalidate(); }

Integer TDrawGrid::LineW(bool vertical, bool fixed) const {
    unsigned opt = vertical ? (fixed ? goFixedVertLine : goVertLine) : (fixed ? goFixedHorzLine : goHorzLine);
    return (options_ & opt) ? gridLineWidth_ : 0;
}

TRect TDrawGrid::CellRect(Integer ACol, Integer ARow) const {
    if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= rowCount_) return TRect{};
    if ((ACol >= fixedCols_ && ACol < leftCol_) || (ARow >= fixedRows_ && ARow < topRow_)) return TRect{};
    Integer x = 0;
    for (Integer c = 0; c < ACol; ++c) {
        if (c >= fixedCols_ && c < leftCol_) continue;
        x += ColWidths(c) + LineW(true, c < fixedCols_);
    }
    Integer y = 0;
    for (Integer r = 0; r < ARow; ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        y += RowHeights(r) + LineW(false, r < fixedRows_);
    }
    if (x >= width_ || y >= height_) return TRect{};
    return Rect(x, y, std::min(x + ColWidths(ACol), width_), std::min(y + RowHeights(ARow), height_));
}

void TDrawGrid::MouseToCell(Integer X, Integer Y, Integer& ACol, Integer& ARow) const {
    TGridCoord c = MouseCoord(X, Y);
    ACol = c.X;
    ARow = c.Y;
}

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
    if (out.X < 0 || out.Y < 0) return {-1, -1};
    return out;
}

Integer TDrawGrid::VisibleRowCount() const {
    Integer y = 0;
    for (Integer r = 0; r < fixedRows_; ++r) y += RowHeights(r) + LineW(false, true);
    Integer n = 0;
    for (Integer r = topRow_; r < rowCount_; ++r) {
        y += RowHeights(r) + LineW(false, false);
        if (y > height_) break;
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
        if (x > width_) break;
        ++n;
    }
    return n;
}

void TDrawGrid::SetTopRow(Integer v) {
    v = std::clamp(v, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    if (v == topRow_) return;
    topRow_ = v;
    Invalidate();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TDrawGrid::SetLeftCol(Integer v) {
    v = std::clamp(v, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    if (v == leftCol_) return;
    leftCol_ = v;
    Invalidate();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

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

TGridRect TDrawGrid::Selection() const {
    TGridRect r{std::min(col_, anchorCol_), std::min(row_, anchorRow_), std::max(col_, anchorCol_),
                std::max(row_, anchorRow_)};
    if (options_ & goRowSelect) {
        r.Left = fixedCols_;
        r.Right = colCount_ - 1;
    }
    return r;
}

void TDrawGrid::SetSelection(const TGridRect& r) {
    anchorCol_ = std::clamp(r.Left, fixedCols_, colCount_ - 1);
    anchorRow_ = std::clamp(r.Top, fixedRows_, rowCount_ - 1);
    col_ = std::clamp(r.Right, fixedCols_, colCount_ - 1);
    row_ = std::clamp(r.Bottom, fixedRows_, rowCount_ - 1);
    Invalidate();
}

bool TDrawGrid::SelectCell(Integer ACol, Integer ARow) {
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, can);
    return can;
}

bool TDrawGrid::MoveTo(Integer c, Integer r, bool extend) {
    c = std::clamp(c, fixedCols_, colCount_ - 1);
    r = std::clamp(r, fixedRows_, rowCount_ - 1);
    if (c == col_ && r == row_) return true;
    if (!SelectCell(c, r)) return false;
    col_ = c;
    row_ = r;
    if (!extend || !(options_ & goRangeSelect)) {
        anchorCol_ = c;
        anchorRow_ = r;
    }
    ScrollInView(c, r);
    Invalidate();
    return true;
}

void TDrawGrid::InvalidateCell(Integer, Integer) { Invalidate(); }

void TDrawGrid::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    bool extend = Shift & ssShift;
    Integer page = std::max(1, VisibleRowCount());
    switch (Key) {
    case VK_UP: MoveTo(col_, row_ - 1, extend); break;
    case VK_DOWN: MoveTo(col_, row_ + 1, extend); break;
    case VK_LEFT: MoveTo(col_ - 1, row_, extend); break;
    case VK_RIGHT: MoveTo(col_ + 1, row_, extend); break;
    case VK_PRIOR: MoveTo(col_, row_ - page, extend); break;
    case VK_NEXT: MoveTo(col_, row_ + page, extend); break;
    case VK_HOME: (Shift & ssCtrl) ? MoveTo(col_, fixedRows_, extend) : MoveTo(fixedCols_, row_, extend); break;
    case VK_END: (Shift & ssCtrl) ? MoveTo(col_, rowCount_ - 1, extend) : MoveTo(colCount_ - 1, row_, extend); break;
    default: return;
    }
    Key = 0;
}

void TDrawGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        if (CanFocus() && !Focused()) SetFocus();
        TGridCoord c = MouseCoord(X, Y);
        if (c.X >= fixedCols_ && c.Y >= fixedRows_) MoveTo(c.X, c.Y, Shift & ssShift);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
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
    cv.FillRect(Rect(0, 0, width_, height_));
    Integer bottomY = 0, rightX = 0;
    for (Integer r = 0; r < rowCount_; ++r) {
        for (Integer c = 0; c < colCount_; ++c) {
            TRect rc = CellRect(c, r);
            if (rc.IsEmpty()) continue;
            bottomY = std::max(bottomY, rc.Bottom + LineW(false, r < fixedRows_));
            rightX = std::max(rightX, rc.Right + LineW(true, c < fixedCols_));
            TGridDrawState st = 0;
            bool fixed = c < fixedCols_ || r < fixedRows_;
            if (fixed) st |= gdFixed;
            else {
                if (c == col_ && r == row_) st |= gdFocused;
                if (c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom) {
                    bool focusedCell = (st & gdFocused) && !(options_ & (goDrawFocusSelected | goRowSelect));
                    if (!focusedCell) st |= gdSelected;
                }
            }
            cv.SetFont(font_);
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
            if (defaultDrawing_ && (st & gdFocused) && Focused()) cv.DrawFocusRect(rc);
        }
    }
    // Beyond the last cells: the grid's colour.
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(color_);
    if (rightX < width_) cv.FillRect(Rect(rightX, 0, width_, height_));
    if (bottomY < height_) cv.FillRect(Rect(0, bottomY, std::min(rightX, width_), height_));
}

// ---------------------------------------------------------------------------------------------
// TStringGrid

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) { ResizeCells(); }

TStringGrid::~TStringGrid() {
    for (auto& r : rows_) r->OnChange = nullptr;
}

void TStringGrid::ResizeCells() {
    size_t old = rows_.size();
    rows_.resize(size_t(rowCount_));
    for (size_t i = old; i < rows_.size(); ++i) {
        rows_[i] = std::make_unique<TStringList>();
        rows_[i]->OnChange = [this](TObject*) { Invalidate(); };
    }
    for (auto& r : rows_) {
        r->BeginUpdate();
        while (r->Count() < colCount_) r->Add(String());
        while (r->Count() > colCount_) r->Delete(r->Count() - 1);
        r->EndUpdate();
    }
}

void TStringGrid::SetColCount(Integer v) {
    TDrawGrid::SetColCount(v);
    ResizeCells();
}

void TStringGrid::SetRowCount(Integer v) {
    TDrawGrid::SetRowCount(v);
    ResizeCells();
}

String TStringGrid::Cells(Integer ACol, Integer ARow) const {
    if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= rowCount_) return String();
    return rows_[size_t(ARow)]->Get(ACol);
}

void TStringGrid::SetCells(Integer ACol, Integer ARow, const String& v) {
    CheckCell(this, ACol, ARow);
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

TStrings& TStringGrid::Rows(Integer ARow) {
    CheckCell(this, 0, ARow);
    return *rows_[size_t(ARow)];
}

void TStringGrid::DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) {
    if (defaultDrawing_) {
        Canvas().Brush().SetStyle(bsClear);
        Canvas().TextRect(Rect, Rect.Left + 2, Rect.Top + 2, Cells(ACol, ARow));
    }
    TDrawGrid::DrawCell(ACol, ARow, Rect, State);
}
