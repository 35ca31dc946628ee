// The data grid: the rows of a query shown through a data source, one grid row per row of the
// query's window (data_source.h) and one column per field or per defined column.
//
// Only the rows shown are read: the grid asks its data link for as many rows as fit and paints
// each by making it the link's active record for the time of its cells. A query with large
// images leaves fiBlobs out of its FetchOptions().Items, so that it reads only the rows (and
// images) asked for (db_query.h); BLOB fields show as "(BLOB)" without being read. Moving through the grid
// moves the query's cursor (keys, wheel, clicks); the grid follows every move of the cursor.
//
// Layout: with dgTitles the first row holds the column titles, with dgIndicator the first
// column marks the current row (an arrow; a bar while editing, a star while inserting). The grid
// has no vertical scroll bar: its rows are the window, not the whole result.
//
// Selection: with dgMultiSelect a click selects the clicked row alone, a Ctrl-click adds or
// removes it and a Shift-click adds the rows from the last plain click up to it; Shift with the
// arrow keys extends the selection. SelectedRows holds the selected rows as bookmarks.
//
// Editing (dgEditing): F2, Enter or a typed character opens the editor on the current cell of a
// data field; the first change puts the query into dsEdit and each change goes into the field.
// Leaving the row posts the row (the query does it), Escape cancels it. dgAlwaysShowEditor keeps
// the editor open on the current cell.
#pragma once

#include "platform/db/data_source.h"
#include "platform/vcl/grids.h"

#include <memory>
#include <vector>

enum TDBGridOption : unsigned {
    dgEditing = 1u << 0, dgAlwaysShowEditor = 1u << 1, dgTitles = 1u << 2, dgIndicator = 1u << 3,
    dgColumnResize = 1u << 4, dgColLines = 1u << 5, dgRowLines = 1u << 6, dgTabs = 1u << 7,
    dgRowSelect = 1u << 8, dgAlwaysShowSelection = 1u << 9, dgConfirmDelete = 1u << 10,
    dgCancelOnExit = 1u << 11, dgMultiSelect = 1u << 12, dgTitleClick = 1u << 13, dgTitleHotTrack = 1u << 14,
};
using TDBGridOptions = unsigned;
constexpr TDBGridOptions kDefaultDBGridOptions =
    dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs | dgConfirmDelete |
    dgCancelOnExit | dgTitleClick | dgTitleHotTrack;

// Title cells: classic (the fixed colour), themed (the same here) or a vertical gradient from
// GradientStartColor to GradientEndColor.
enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

class TDBGrid;
class TColumn;

struct TColumnTitle {
    String Caption;
    TAlignment Alignment = taLeftJustify;
};

// One column of the grid: the field it shows (by name), its width and its title.
class TColumn {
public:
    const String& FieldName() const { return fieldName_; }
    void SetFieldName(const String& name);
    // The field of that name in the grid's query, or nullptr.
    TField* Field() const;
    Integer Width() const { return width_; }
    void SetWidth(Integer w);
    // The title; call Changed after altering it.
    TColumnTitle& Title() { return title_; }
    void Changed();
    Integer Index() const;
    TDBGrid* Grid() const { return grid_; }

private:
    friend class TDBGridColumns;
    friend class TDBGrid;
    explicit TColumn(TDBGrid* g) : grid_(g) {}
    TDBGrid* grid_;
    String fieldName_;
    Integer width_ = 64;
    TColumnTitle title_;
};

enum TDBGridColumnsState { csDefault, csCustomized };

// The grid's columns. While none was added (csDefault) the grid shows one column per field of its
// query, made anew when the fields change; the first Add replaces them (csCustomized), Clear
// returns to them.
class TDBGridColumns {
public:
    Integer Count() const { return static_cast<Integer>(items_.size()); }
    TColumn* Items(Integer i) const;
    TColumn* Add();
    void Clear();
    TDBGridColumnsState State() const { return state_; }

private:
    friend class TDBGrid;
    friend class TColumn;
    explicit TDBGridColumns(TDBGrid* g) : grid_(g) {}
    TDBGrid* grid_;
    std::vector<std::unique_ptr<TColumn>> items_;
    TDBGridColumnsState state_ = csDefault;
};

// The selected rows of a grid, in the order of the query's rows. Cleared when the query closes.
class TBookmarkList {
public:
    Integer Count() const { return static_cast<Integer>(items_.size()); }
    const TBookmark& Items(Integer i) const { return items_.at(static_cast<size_t>(i)); }
    // Whether the row whose fields are read (the current one, the painted one while painting) is
    // selected; setting it selects or deselects that row.
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool v);
    bool Find(const TBookmark& b, Integer& index) const;
    void Clear();

private:
    friend class TDBGrid;
    explicit TBookmarkList(TDBGrid* g) : grid_(g) {}
    TDBGrid* grid_;
    std::vector<TBookmark> items_;
};

using TDrawColumnCellEvent =
    std::function<void(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State)>;
using TDBGridClickEvent = std::function<void(TColumn* Column)>;
using TMovedEvent = std::function<void(TObject* Sender, Integer FromIndex, Integer ToIndex)>;

class TDBGrid : public TDrawGrid {
public:
    explicit TDBGrid(TComponent* AOwner);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* s);
    TDBGridColumns& Columns() { return columns_; }
    TDBGridOptions Options() const { return dbOptions_; }
    void SetOptions(TDBGridOptions v);
    TBookmarkList& SelectedRows() { return selected_; }

    // The current column among Columns (without the indicator) and its field.
    Integer SelectedIndex() const;
    void SetSelectedIndex(Integer i);
    TField* SelectedField() const;

    TGridDrawingStyle DrawingStyle() const { return drawingStyle_; }
    void SetDrawingStyle(TGridDrawingStyle v);
    TColor GradientStartColor() const { return gradientStart_; }
    void SetGradientStartColor(TColor c);
    TColor GradientEndColor() const { return gradientEnd_; }
    void SetGradientEndColor(TColor c);

    // Paints a cell as the grid does: the field's text in the cell (the canvas colours as set).
    void DefaultDrawDataCell(const TRect& Rect, TField* Field, TGridDrawState State);
    void DefaultDrawColumnCell(const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State);
    // Repaints one grid row.
    void InvalidateRow(Integer ARow);

    // After the grid painted a data cell (with DefaultDrawing), or instead of it.
    TDrawColumnCellEvent OnDrawColumnCell;
    // A click released on a data cell: the current column.
    TDBGridClickEvent OnCellClick;
    // A click released on a title (dgTitleClick), not after sizing a column.
    TDBGridClickEvent OnTitleClick;
    // With dgColumnResize a title dragged onto another title moves its column there (in
    // Columns); then this runs with both places as grid column indexes (the indicator is
    // column 0). No title click follows the move. UI thread.
    TMovedEvent OnColumnMoved;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;

    void KeyDown(Word& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    bool MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void CancelEditor() override;

protected:
    void Resize() override;
    void FontChanged() override;
    void DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) override;
    // Runs OnDrawColumnCell.
    virtual void DrawColumnCell(const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State);
    bool SelectCell(Integer ACol, Integer ARow) override;
    String GetEditText(Integer ACol, Integer ARow) override;
    void SetEditText(Integer ACol, Integer ARow, const String& Value) override;
    bool CanEditShow() const override;

private:
    friend class TColumn;
    friend class TDBGridColumns;
    friend class TBookmarkList;
    class Link;

    Integer TitleOffset() const { return (dbOptions_ & dgTitles) ? 1 : 0; }
    Integer IndicatorOffset() const { return (dbOptions_ & dgIndicator) ? 1 : 0; }
    TDataSet* LinkedDataSet() const;
    void ColumnsChanged();
    void DefaultColumns();
    void LayoutColumns();
    void LayoutRows();
    void UpdateEditor();
    void MoveRecord(Integer distance, TShiftState Shift);
    void SelectRange(const TBookmark& from);
    void ColChanged(Integer before);
    void DrawTitle(Integer ACol, const TRect& Rect);
    void DrawIndicator(const TRect& Rect, Integer rec);

    std::unique_ptr<Link> link_;
    TDBGridColumns columns_{this};
    TBookmarkList selected_{this};
    TDBGridOptions dbOptions_ = kDefaultDBGridOptions;
    TGridDrawingStyle drawingStyle_ = gdsClassic;
    TColor gradientStart_ = clWhite;
    TColor gradientEnd_ = clBtnFace;
    TBookmark anchor_;             // the row of the last plain click or move, for Shift ranges
    bool writingField_ = false;    // the editor's text is going into the field
    bool layingOut_ = false;
    TGridCoord downCell_{-1, -1};  // where the left button went down
    bool downSizing_ = false;
};
