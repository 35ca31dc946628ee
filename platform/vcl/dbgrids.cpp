// The data grid.
#include "platform/vcl/dbgrids.h"

#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cstdlib>

// The grid's tie to its data source: every notice becomes a new layout or a repaint.
class TDBGrid::Link : public TDataLink {
public:
    explicit Link(TDBGrid* g) : g_(g) {}

protected:
    void ActiveChanged() override {
        // The bookmarks were taken from the data as it was before the change, so selection and
        // anchor are dropped before the new layout is painted.
        g_->selected_.items_.clear();
        g_->anchor_.clear();
        if (g_->EditorMode()) g_->HideEditor();
        g_->ColumnsChanged();
    }
    void DataSetChanged() override {
        if (g_->columns_.state_ == csDefault) g_->DefaultColumns();
        // Rows come before the editor: LayoutRows sets row_, and the editor is shown at the
        // current cell.
        g_->LayoutRows();
        g_->UpdateEditor();
    }
    void DataSetScrolled(Integer) override {
        // A scroll moves the current row within the buffer or shifts the buffer itself; LayoutRows
        // takes over both by reading the link's active record again.
        g_->LayoutRows();
        g_->UpdateEditor();
    }
    void RecordChanged(TField*) override {
        // While SetEditText stores the typed text, its own change notice must not close and reopen
        // the editor being typed in.
        if (!g_->writingField_) g_->UpdateEditor();
        g_->Invalidate();
    }
    void EditingChanged() override { g_->Invalidate(); }
    void LayoutChanged() override { g_->ColumnsChanged(); }

private:
    TDBGrid* g_;
};

namespace {

// Keeps the link's active record on the painted row and puts it back afterwards.
class ActiveRecordScope {
public:
    // old_ is read before the record is switched. Restoring in the destructor also covers an
    // exception from a draw handler.
    ActiveRecordScope(TDataLink& l, Integer rec) : link_(l), old_(l.ActiveRecord()) { l.SetActiveRecord(rec); }
    ~ActiveRecordScope() { link_.SetActiveRecord(old_); }
    ActiveRecordScope(const ActiveRecordScope&) = delete;
    ActiveRecordScope& operator=(const ActiveRecordScope&) = delete;

private:
    TDataLink& link_;
    Integer old_;
};

constexpr Integer kIndicatorWidth = 11;
constexpr Integer kDefaultColumnWidth = 64;

// Blends a towards b by num / den, channel by channel: from 0 to 200 with 5 / 20 gives 50. A den
// of 0, as from a title one pixel high, counts as 1, so num 0 yields a.
TColor Mix(TColor a, TColor b, Integer num, Integer den) {
    a = ColorToRGB(a);
    b = ColorToRGB(b);
    auto ch = [&](int shift) {
        Integer x = (a >> shift) & 0xff, y = (b >> shift) & 0xff;
        return static_cast<TColor>((x + (y - x) * num / std::max(1, den)) & 0xff) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TColumn, TDBGridColumns

void TColumn::SetFieldName(const String& name) {
    fieldName_ = name;
    Changed();
}

// The field is looked up by name on each call and no pointer is kept, so a column outlives the
// closing and reopening of its query. Null comes back while the link is inactive or the name is
// empty.
TField* TColumn::Field() const {
    TDataSet* ds = grid_->LinkedDataSet();
    return ds && !fieldName_.empty() ? ds->FindField(fieldName_) : nullptr;
}

void TColumn::SetWidth(Integer w) {
    // A width of 0 is allowed; negative ones become 0.
    width_ = std::max(0, w);
    Changed();
}

void TColumn::Changed() { grid_->ColumnsChanged(); }

// The position is searched for, not stored, so it stays right after a title is dragged. A column
// that is not in the list gives -1.
Integer TColumn::Index() const {
    const auto& v = grid_->columns_.items_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<Integer>(i);
    return -1;
}

TColumn* TDBGridColumns::Items(Integer i) const {
    if (i < 0 || i >= Count()) throw EInvalidOperation(u"Column index out of range");
    return items_[static_cast<size_t>(i)].get();
}

TColumn* TDBGridColumns::Add() {
    // The first added column replaces the automatic ones, and pointers to those end here. The
    // state must change before ColumnsChanged, which would otherwise run DefaultColumns and could
    // throw the new column away.
    if (state_ == csDefault) items_.clear();
    state_ = csCustomized;
    items_.push_back(std::unique_ptr<TColumn>(new TColumn(grid_)));
    grid_->ColumnsChanged();
    return items_.back().get();
}

void TDBGridColumns::Clear() {
    items_.clear();
    // Back in the default state, ColumnsChanged makes one column per field again if a query is
    // open.
    state_ = csDefault;
    grid_->ColumnsChanged();
}

// ---------------------------------------------------------------------------------------------
// TBookmarkList

bool TBookmarkList::Find(const TBookmark& b, Integer& index) const {
    // Even when the bookmark is not found, index tells where it would have to be inserted; it
    // stays 0 without a query or for an empty bookmark.
    index = 0;
    TDataSet* ds = grid_->LinkedDataSet();
    if (!ds || b.empty()) return false;
    // The binary search needs items_ in CompareBookmarks order. With rows 2, 5 and 9 selected,
    // looking for 7 returns false with index 2.
    auto it = std::lower_bound(items_.begin(), items_.end(), b,
                               [ds](const TBookmark& x, const TBookmark& y) { return ds->CompareBookmarks(x, y) < 0; });
    index = static_cast<Integer>(it - items_.begin());
    return it != items_.end() && ds->CompareBookmarks(*it, b) == 0;
}

bool TBookmarkList::CurrentRowSelected() const {
    TDataSet* ds = grid_->LinkedDataSet();
    Integer i = 0;
    // The painting code asks this inside an ActiveRecordScope, so the answer is for the row being
    // painted, not for the cursor's row.
    return ds && Find(ds->GetBookmark(), i);
}

void TBookmarkList::SetCurrentRowSelected(bool v) {
    TDataSet* ds = grid_->LinkedDataSet();
    if (!ds) return;
    TBookmark b = ds->GetBookmark();
    if (b.empty()) return;
    Integer i = 0;
    bool found = Find(b, i);
    if (found == v) return;
    // Inserting at the place Find gave keeps the list sorted and free of duplicates, which Find
    // relies on.
    if (v) items_.insert(items_.begin() + i, std::move(b));
    else items_.erase(items_.begin() + i);
    grid_->Invalidate();
}

void TBookmarkList::Clear() {
    if (items_.empty()) return;
    items_.clear();
    grid_->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// TDBGrid

TDBGrid::TDBGrid(TComponent* AOwner) : TDrawGrid(AOwner), link_(std::make_unique<Link>(this)) {
    color_ = clWindow;
    // Passes the default options on to the base grid, which has its own set of flags.
    SetOptions(dbOptions_);
    FontChanged();
}

// The link calls back into the grid through a plain pointer, so it is destroyed before the grid's
// other members.
TDBGrid::~TDBGrid() { link_.reset(); }

TDataSource* TDBGrid::DataSource() const { return link_->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* s) {
    if (s == link_->DataSource()) return;
    link_->SetDataSource(s);
    ColumnsChanged();
}

TDataSet* TDBGrid::LinkedDataSet() const { return link_ && link_->Active() ? link_->DataSet() : nullptr; }

void TDBGrid::SetOptions(TDBGridOptions v) {
    dbOptions_ = v;
    // The base flags are built from nothing each time, so a base option without a counterpart here
    // ends up off.
    TGridOptions go = 0;
    if (v & dgColLines) go |= goVertLine | goFixedVertLine;
    if (v & dgRowLines) go |= goHorzLine | goFixedHorzLine;
    if (v & dgColumnResize) go |= goColSizing;
    if (v & dgRowSelect) go |= goRowSelect;
    if (v & dgEditing) go |= goEditing;
    if (v & dgAlwaysShowEditor) go |= goAlwaysShowEditor;
    if (v & dgTabs) go |= goTabs;
    // Row selection and cell editing exclude each other, so either one changing closes the open
    // editor before the base options are replaced.
    if (EditorMode() && (!(v & dgEditing) || (v & dgRowSelect))) HideEditor();
    TDrawGrid::SetOptions(go);
    ColumnsChanged();
    // LayoutColumns closes the editor, so an always shown one has to be opened again after the
    // layout.
    UpdateEditor();
}

void TDBGrid::SetDrawingStyle(TGridDrawingStyle v) {
    drawingStyle_ = v;
    Invalidate();
}

void TDBGrid::SetGradientStartColor(TColor c) {
    gradientStart_ = c;
    Invalidate();
}

void TDBGrid::SetGradientEndColor(TColor c) {
    gradientEnd_ = c;
    Invalidate();
}

void TDBGrid::FontChanged() {
    TDrawGrid::FontChanged();
    // The canvas needs the new font before the text is measured. A text height of 13 gives rows of
    // 17, and the changed height then alters how many rows fit.
    Canvas().SetFont(Font());
    SetDefaultRowHeight(Canvas().TextHeight(u"Wg") + 4);
    ColumnsChanged();
}

void TDBGrid::Resize() {
    TDrawGrid::Resize();
    LayoutRows();
}

// col_ counts the indicator column: with an offset of 1, grid column 3 is data column 2. The
// result is not below 0.
Integer TDBGrid::SelectedIndex() const { return std::max(0, col_ - IndicatorOffset()); }

void TDBGrid::SetSelectedIndex(Integer i) {
    Integer before = col_;
    SetCol(i + IndicatorOffset());
    ColChanged(before);
}

TField* TDBGrid::SelectedField() const {
    Integer i = SelectedIndex();
    // LayoutColumns keeps one empty grid column when there are no columns, so index 0 may have no
    // column behind it.
    return i < columns_.Count() ? columns_.Items(i)->Field() : nullptr;
}

void TDBGrid::InvalidateRow(Integer) { Invalidate(); }

// One column per field while no column was added; made anew only when the fields change, so
// that widths set meanwhile stay.
void TDBGrid::DefaultColumns() {
    std::vector<String> names;
    if (TDataSet* ds = LinkedDataSet())
        for (Integer i = 0; i < ds->FieldCount(); ++i) names.push_back(ds->Fields(i).FieldName());
    auto& items = columns_.items_;
    // Names are compared in order, so fields that merely changed places count as a change too. A
    // closed query has no names, which empties the list.
    bool same = names.size() == items.size();
    for (size_t i = 0; same && i < names.size(); ++i) same = items[i]->fieldName_ == names[i];
    if (same) return;
    items.clear();
    Canvas().SetFont(Font());
    for (const String& n : names) {
        auto c = std::unique_ptr<TColumn>(new TColumn(this));
        // The members are set directly, since the setters would call ColumnsChanged and so enter
        // this method again with the list half built.
        c->fieldName_ = n;
        c->title_.Caption = n;
        // A caption 40 pixels wide gets the minimum of 64, one of 90 gets 100.
        c->width_ = std::max(kDefaultColumnWidth, Canvas().TextWidth(n) + 10);
        items.push_back(std::move(c));
    }
}

void TDBGrid::ColumnsChanged() {
    // The base setters called during a layout may lead back here; the flag ends such a call at
    // once.
    if (layingOut_) return;
    if (columns_.state_ == csDefault) DefaultColumns();
    LayoutColumns();
    LayoutRows();
}

void TDBGrid::LayoutColumns() {
    layingOut_ = true;
    Integer ind = IndicatorOffset();
    Integer n = columns_.Count();
    if (EditorMode()) HideEditor();
    // At least one data column remains beyond the fixed ones, even without any columns.
    SetColCount(ind + std::max(1, n));
    SetFixedCols(ind);
    if (ind) SetColWidths(0, kIndicatorWidth);
    for (Integer i = 0; i < n; ++i) SetColWidths(ind + i, columns_.Items(i)->width_);
    if (n == 0) SetColWidths(ind, kDefaultColumnWidth);
    layingOut_ = false;
}

// As many data rows as fit below the titles; the current row is the query's.
void TDBGrid::LayoutRows() {
    if (layingOut_) return;
    layingOut_ = true;
    Integer title = TitleOffset();
    // The title row and its line are taken off first. With an area of 200, and title and rows of
    // 17 plus a line of 1, room is 182 and 182 / 18 gives 10 rows; a partly visible row is not
    // counted.
    Integer room = AreaH() - (title ? RowHeights(0) + LineW(false, true) : 0);
    Integer fit = std::max(1, room / std::max(1, DefaultRowHeight() + LineW(false, false)));
    // The buffer is sized before the record count is read, since the count is that of the buffered
    // rows.
    link_->SetBufferCount(fit);
    Integer recs = link_->RecordCount();
    SetRowCount(title + std::max(1, recs));
    SetFixedRows(title);
    // The grid's own top row stays fixed below the titles; scrolling happens by moving the link's
    // buffer, not the grid.
    topRow_ = title;
    // Row 0 of the buffer is the first row below the titles. Without records the one empty row is
    // current, and the clamp is skipped because its upper bound would be -1.
    row_ = anchorRow_ = title + (recs > 0 ? std::clamp(link_->ActiveRecord(), 0, recs - 1) : 0);
    layingOut_ = false;
    Invalidate();
}

// The editor follows the current cell and shows what the field holds now.
void TDBGrid::UpdateEditor() {
    if (writingField_) return;
    if (EditorMode()) {
        // Closing and reopening makes the editor take the place and text of the current cell. If
        // that cell cannot be edited, it stays closed.
        HideEditor();
        if (CanEditShow()) ShowEditor();
    } else if ((dbOptions_ & dgEditing) && (dbOptions_ & dgAlwaysShowEditor) && !(dbOptions_ & dgRowSelect) &&
               Focused() && CanEditShow()) {
        ShowEditor();
    }
}

void TDBGrid::ColChanged(Integer before) {
    // Callers pass the column from before the move. Both events run after it, so SelectedIndex
    // already names the new column in OnColExit as well.
    if (col_ == before) return;
    if (OnColExit) OnColExit(this);
    if (OnColEnter) OnColEnter(this);
}

bool TDBGrid::SelectCell(Integer ACol, Integer ARow) {
    if (!TDrawGrid::SelectCell(ACol, ARow)) return false;
    // Titles and the current row need no move of the query.
    if (!link_->Active() || ARow < TitleOffset() || ARow == row_) return true;
    Integer want = ARow;
    link_->MoveBy(ARow - row_);
    // MoveBy leads to LayoutRows through the link's notice, which sets row_ anew. If the query
    // stopped short or the buffer shifted, the row differs and the base grid must not select the
    // cell.
    return row_ == want;
}

void TDBGrid::SelectRange(const TBookmark& from) {
    TDataSet* ds = LinkedDataSet();
    if (!ds) return;
    auto& items = selected_.items_;
    // Rows are only added: a Shift range that gets shorter leaves the rows it covered before
    // selected. Find skips those already there and gives the sorted place for new ones.
    for (TBookmark& b : ds->BookmarksBetween(from, ds->GetBookmark())) {
        Integer i = 0;
        if (!selected_.Find(b, i)) items.insert(items.begin() + i, std::move(b));
    }
    Invalidate();
}

// A move of the cursor by keys: Shift extends the selection, a plain move clears it.
void TDBGrid::MoveRecord(Integer distance, TShiftState Shift) {
    TDataSet* ds = LinkedDataSet();
    if (!ds) return;
    bool multi = dbOptions_ & dgMultiSelect;
    if (multi && (Shift & ssShift)) {
        // The anchor is taken before the move, so the starting row belongs to the range: from row
        // 4, two Shift+Down select rows 4 to 6.
        if (anchor_.empty()) anchor_ = ds->GetBookmark();
        link_->MoveBy(distance);
        SelectRange(anchor_);
        return;
    }
    if (multi) selected_.Clear();
    link_->MoveBy(distance);
    // Taken after the move, so that a later Shift starts from the row just reached.
    anchor_ = ds->GetBookmark();
}

void TDBGrid::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0) return;
    Integer before = col_;
    if (TDataSet* ds = LinkedDataSet()) {
        // Home and End go to the query's ends only with Ctrl or in row select mode; otherwise the
        // key stays set and GridKeys gets it below.
        bool rows = (Shift & ssCtrl) || (dbOptions_ & dgRowSelect);
        Integer page = std::max(1, link_->BufferCount());
        switch (Key) {
        case VK_UP: MoveRecord(-1, Shift); Key = 0; break;
        case VK_DOWN: MoveRecord(1, Shift); Key = 0; break;
        case VK_PRIOR: MoveRecord(-page, Shift); Key = 0; break;
        case VK_NEXT: MoveRecord(page, Shift); Key = 0; break;
        case VK_HOME:
            if (rows) {
                ds->First();
                Key = 0;
            }
            break;
        case VK_END:
            if (rows) {
                ds->Last();
                Key = 0;
            }
            break;
        case VK_ESCAPE:
            // Escape is used up only when there is an edit to cancel.
            if (link_->Editing()) {
                ds->Cancel();
                Key = 0;
            }
            break;
        default: break;
        }
    }
    if (Key) GridKeys(Key, Shift);
    ColChanged(before);
    // An open editor is left alone here; this only opens one that is to be shown all the time.
    if (!EditorMode()) UpdateEditor();
}

void TDBGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    Integer before = col_;
    TGridCoord cell = MouseCoord(X, Y);
    // The cell is noted before GridMouseDown, which may move the current row. MouseUp compares it
    // with the cell of the release to tell a click from a drag.
    downCell_ = cell;
    bool dataRow = link_->Active() && cell.X >= 0 && cell.Y >= TitleOffset() &&
                   cell.Y - TitleOffset() < link_->RecordCount();
    GridMouseDown(Button, Shift, X, Y);
    downSizing_ = SizingActive();
    if (Button == mbLeft && dataRow && !downSizing_) {
        TDataSet* ds = LinkedDataSet();
        // A press on the indicator moves to its row as well.
        if (ds && cell.Y != row_) link_->MoveBy(cell.Y - row_);
        if (ds && (dbOptions_ & dgMultiSelect)) {
            // Ctrl toggles the row, Shift adds the rows from the anchor on, and a plain press
            // leaves just this row selected.
            if (Shift & ssCtrl) selected_.SetCurrentRowSelected(!selected_.CurrentRowSelected());
            else if ((Shift & ssShift) && !anchor_.empty()) SelectRange(anchor_);
            else {
                selected_.Clear();
                selected_.SetCurrentRowSelected(true);
            }
        }
        // Shift keeps the anchor, so several Shift clicks in a row all reach from the same row.
        if (ds && !(Shift & ssShift)) anchor_ = ds->GetBookmark();
    }
    ColChanged(before);
    if (!EditorMode()) UpdateEditor();
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TDBGrid::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TDrawGrid::MouseMove(Shift, X, Y);
    if (SizingActive()) {
        Integer ind = IndicatorOffset();
        // The dragged widths are copied into the columns, or the next LayoutColumns would set the
        // old ones again. SetWidth is avoided because it would start that layout during the drag.
        for (Integer i = 0; i < columns_.Count(); ++i) columns_.items_[size_t(i)]->width_ = ColWidths(ind + i);
    }
}

void TDBGrid::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // Read before the sizing state is cleared, so that letting go of a column border does not
    // count as a click on the title.
    bool sized = downSizing_ || SizingActive();
    if (Button == mbLeft && SizingActive()) sizing_ = Sizing::None;
    downSizing_ = false;
    if (Button == mbLeft && !sized) {
        TGridCoord cell = MouseCoord(X, Y);
        Integer ind = IndicatorOffset();
        const Integer n = columns_.Count();
        if (cell.Y >= 0 && cell.Y < TitleOffset() && downCell_.Y >= 0 && downCell_.Y < TitleOffset() &&
            (dbOptions_ & dgColumnResize) && cell.X != downCell_.X && cell.X >= ind && downCell_.X >= ind &&
            cell.X - ind < n && downCell_.X - ind < n) {
            // A title dragged onto another one: its column moves there.
            const size_t von = size_t(downCell_.X - ind), nach = size_t(cell.X - ind);
            std::unique_ptr<TColumn> c = std::move(columns_.items_[von]);
            columns_.items_.erase(columns_.items_.begin() + std::ptrdiff_t(von));
            // After the erase, inserting at nach puts the column at exactly that index: in A B C,
            // 0 to 2 gives B C A and 2 to 0 gives C A B.
            columns_.items_.insert(columns_.items_.begin() + std::ptrdiff_t(nach), std::move(c));
            // In the default state the next DefaultColumns would find the names out of order and
            // restore the field order.
            if (columns_.state_ == csDefault) columns_.state_ = csCustomized;
            LayoutColumns();
            Invalidate();
            // The event gets grid columns, with the indicator counted, not indexes into the column
            // list.
            if (OnColumnMoved) OnColumnMoved(this, downCell_.X, cell.X);
        } else if (cell.Y >= 0 && cell.Y < TitleOffset()) {
            if ((dbOptions_ & dgTitleClick) && OnTitleClick && cell.X >= ind && cell.X == downCell_.X &&
                cell.X - ind < columns_.Count())
                OnTitleClick(columns_.Items(cell.X - ind));
        } else if (cell.Y >= TitleOffset() && cell.X >= ind && downCell_.Y >= TitleOffset() && OnCellClick &&
                   SelectedIndex() < columns_.Count()) {
            // The column reported is the current one, as set by the press, not the one under the
            // release.
            OnCellClick(columns_.Items(SelectedIndex()));
        }
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

bool TDBGrid::MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (TCustomControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
    if (!link_->Active() || WheelDelta == 0) return false;
    // One row per notch: up the wheel goes back.
    Integer steps = std::max(1, std::abs(WheelDelta) / 120);
    // A delta of -240 moves two rows forward, and a turn of less than 120 still moves one.
    link_->MoveBy(WheelDelta > 0 ? -steps : steps);
    return true;
}

bool TDBGrid::CanEditShow() const {
    // Without a row there is nothing to edit, and in row select mode no single cell is current.
    if (!link_->Active() || (dbOptions_ & dgRowSelect) || link_->RecordCount() == 0) return false;
    TField* f = SelectedField();
    return f && f->FieldKind() == fkData && f->DataType() != ftBlob && !f->IsBlob();
}

String TDBGrid::GetEditText(Integer, Integer) {
    TField* f = SelectedField();
    // The cell passed in is not used: the editor sits at the current cell, so its field is the
    // selected one.
    return f ? f->AsString() : String();
}

void TDBGrid::SetEditText(Integer, Integer, const String& Value) {
    TField* f = SelectedField();
    if (!f || f->FieldKind() != fkData) return;
    writingField_ = true;
    try {
        // The query is put into edit state by the first change. If it refuses, the text is not
        // stored.
        if (link_->Editing() || link_->Edit()) f->SetAsString(Value);
    } catch (...) {
        // A text the field rejects with an exception must still clear the flag, or UpdateEditor
        // would keep returning at once.
        writingField_ = false;
        throw;
    }
    writingField_ = false;
}

void TDBGrid::CancelEditor() {
    // Noted before the base call closes the editor; afterwards it could not be told whether one
    // was open.
    bool was = EditorMode();
    TDrawGrid::CancelEditor();
    if (was && link_->Editing()) LinkedDataSet()->Cancel();
}

// ---- painting

void TDBGrid::DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) {
    Integer title = TitleOffset(), ind = IndicatorOffset();
    // Titles are tested before the indicator, so the corner cell goes to DrawTitle, which gives it
    // the gradient but no caption.
    if (ARow < title) {
        DrawTitle(ACol, Rect);
        return;
    }
    Integer rec = ARow - title;
    if (ACol < ind) {
        DrawIndicator(Rect, rec);
        return;
    }
    if (!link_->Active() || rec >= link_->RecordCount()) return;
    Integer dataCol = ACol - ind;
    TColumn* column = dataCol < columns_.Count() ? columns_.Items(dataCol) : nullptr;
    if ((dbOptions_ & dgRowSelect) && ARow == row_) State |= gdRowSelected;
    // From here until the return the fields read the painted row, for the default drawing and for
    // the handler alike.
    ActiveRecordScope scope(*link_, rec);
    TCanvas& cv = Canvas();
    if (defaultDrawing_) {
        // Rows in the selection get the highlight here; cells the grid already marks as selected
        // are passed over.
        if ((dbOptions_ & dgMultiSelect) && !(State & gdSelected) && selected_.CurrentRowSelected()) {
            cv.Brush().SetStyle(bsSolid);
            cv.Brush().SetColor(clHighlight);
            cv.Font().SetColor(clHighlightText);
            cv.FillRect(Rect);
        }
        DefaultDrawColumnCell(Rect, dataCol, column, State);
    }
    // The handler runs after the default drawing and can paint over it.
    DrawColumnCell(Rect, dataCol, column, State);
}

void TDBGrid::DrawColumnCell(const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State) {
    if (OnDrawColumnCell) OnDrawColumnCell(this, Rect, DataCol, Column, State);
}

void TDBGrid::DefaultDrawColumnCell(const TRect& Rect, Integer, TColumn* Column, TGridDrawState State) {
    DefaultDrawDataCell(Rect, Column ? Column->Field() : nullptr, State);
}

void TDBGrid::DefaultDrawDataCell(const TRect& Rect, TField* Field, TGridDrawState) {
    if (!Field) return;
    String text;
    try {
        text = Field->DisplayText();
    } catch (const Exception&) {
        return;  // a row that cannot be read shows an empty cell
    }
    TCanvas& cv = Canvas();
    // The height of a fixed text is used, so all cells of a row share one baseline whatever they
    // hold.
    Integer y = Rect.Top + std::max(0, (Rect.Height() - cv.TextHeight(u"Wg")) / 2);
    Integer x = Rect.Left + 2;
    // Numbers are set to the right, but not past the left margin: in a cell from 0 to 64, a text
    // of 80 would start at -18 and is held at 2.
    if (Field->FieldKind() == fkData && (Field->DataType() == ftLargeint || Field->DataType() == ftFloat))
        x = std::max(Rect.Left + 2, Rect.Right - 2 - cv.TextWidth(text));
    // A clear brush leaves the highlight behind the text; solid is set again for the drawing that
    // follows.
    cv.Brush().SetStyle(bsClear);
    cv.TextRect(Rect, x, y, text);
    cv.Brush().SetStyle(bsSolid);
}

void TDBGrid::DrawTitle(Integer ACol, const TRect& Rect) {
    TCanvas& cv = Canvas();
    if (drawingStyle_ == gdsGradient && Rect.Height() > 0) {
        cv.Brush().SetStyle(bsSolid);
        for (Integer y = Rect.Top; y < Rect.Bottom; ++y) {
            // Dividing by the height less one makes the last line exactly the end colour: with 21
            // lines, the last is 20 / 20.
            cv.Brush().SetColor(Mix(gradientStart_, gradientEnd_, y - Rect.Top, Rect.Height() - 1));
            cv.FillRect(::Rect(Rect.Left, y, Rect.Right, y + 1));
        }
    }
    Integer i = ACol - IndicatorOffset();
    // The corner above the indicator and the filler column have no caption.
    if (i < 0 || i >= columns_.Count()) return;
    const TColumnTitle& t = columns_.Items(i)->title_;
    Integer w = cv.TextWidth(t.Caption);
    Integer x = t.Alignment == taRightJustify ? Rect.Right - 3 - w
              : t.Alignment == taCenter       ? Rect.Left + (Rect.Width() - w) / 2
                                              : Rect.Left + 2;
    Integer y = Rect.Top + std::max(0, (Rect.Height() - cv.TextHeight(u"Wg")) / 2);
    cv.Brush().SetStyle(bsClear);
    cv.TextRect(Rect, x, y, t.Caption);
    cv.Brush().SetStyle(bsSolid);
}

// The current row's mark: an arrow, a bar while editing, a star while inserting; selected rows
// get a dot.
void TDBGrid::DrawIndicator(const TRect& Rect, Integer rec) {
    TDataSet* ds = LinkedDataSet();
    if (!ds || rec >= link_->RecordCount()) return;
    TCanvas& cv = Canvas();
    Integer cx = Rect.Left + Rect.Width() / 2, cy = Rect.Top + Rect.Height() / 2;
    cv.Pen().SetColor(clWindowText);
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(clWindowText);
    // The current row shows its state mark even if it is selected, so the dot appears on other
    // rows only.
    if (rec == link_->ActiveRecord()) {
        TDataSetState st = ds->State();
        if (st == dsEdit) {
            cv.FillRect(::Rect(cx - 1, cy - 5, cx + 1, cy + 5));
        } else if (st == dsInsert) {
            cv.Brush().SetStyle(bsClear);
            cv.TextOut(cx - cv.TextWidth(u"*") / 2, cy - cv.TextHeight(u"*") / 2, u"*");
            cv.Brush().SetStyle(bsSolid);
        } else {
            cv.Polygon({Point(cx - 2, cy - 4), Point(cx + 2, cy), Point(cx - 2, cy + 4)});
        }
    } else if (dbOptions_ & dgMultiSelect) {
        // The selection is asked about the current record, so the link is moved to the painted row
        // for the question.
        ActiveRecordScope scope(*link_, rec);
        if (selected_.CurrentRowSelected()) cv.Ellipse(cx - 2, cy - 2, cx + 3, cy + 3);
    }
}
