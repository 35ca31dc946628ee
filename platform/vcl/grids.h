// Grids painted by the program: TDrawGrid (cells drawn in OnDrawCell) and TStringGrid (a text per
// cell). Column and row sizes, fixed rows and columns, the current cell, selection, scrolling by
// rows and columns, keyboard, wheel and mouse selection, sizing columns and rows by mouse, and
// editing cells in an inplace editor.
#pragma once

#include "platform/vcl/controls.h"
#include "platform/vcl/stdctrls.h"

#include <memory>
#include <vector>

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0, goFixedHorzLine = 1u << 1, goVertLine = 1u << 2, goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4, goDrawFocusSelected = 1u << 5, goRowSizing = 1u << 6, goColSizing = 1u << 7,
    goRowMoving = 1u << 8, goColMoving = 1u << 9, goEditing = 1u << 10, goTabs = 1u << 11,
    goRowSelect = 1u << 12, goAlwaysShowEditor = 1u << 13, goThumbTracking = 1u << 14,
};
using TGridOptions = unsigned;
// gdRowSelected: a cell of the current row in a grid that selects whole rows.
enum TGridDrawStateItem : unsigned {
    gdSelected = 1, gdFocused = 2, gdFixed = 4, gdHotTrack = 8, gdPressed = 16, gdRowSelected = 32
};
using TGridDrawState = unsigned;

struct TGridCoord {
    Integer X = 0;
    Integer Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};
struct TGridRect {
    Integer Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

using TDrawCellEvent =
    std::function<void(TObject* Sender, Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(TObject* Sender, Integer ACol, Integer ARow, bool& CanSelect)>;
using TGetEditEvent = std::function<void(TObject* Sender, Integer ACol, Integer ARow, String& Value)>;
using TSetEditEvent = std::function<void(TObject* Sender, Integer ACol, Integer ARow, const String& Value)>;

class TDrawGrid;

// The edit box a grid shows over its current cell while a cell is edited. Enter ends the edit,
// Escape takes it back; keys that move between cells go to the grid.
class TInplaceEdit : public TEdit {
public:
    explicit TInplaceEdit(TDrawGrid* AGrid);
    bool WantsKey(Word Key) const override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    TDrawGrid* grid_;
};

class TDrawGrid : public TCustomControl {
public:
    explicit TDrawGrid(TComponent* AOwner);
    ~TDrawGrid() override;

    Integer ColCount() const { return colCount_; }
    virtual void SetColCount(Integer v);
    Integer RowCount() const { return rowCount_; }
    virtual void SetRowCount(Integer v);
    Integer FixedCols() const { return fixedCols_; }
    void SetFixedCols(Integer v);
    Integer FixedRows() const { return fixedRows_; }
    void SetFixedRows(Integer v);
    Integer DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(Integer v);
    Integer DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(Integer v);
    Integer ColWidths(Integer col) const;
    void SetColWidths(Integer col, Integer w);
    Integer RowHeights(Integer row) const;
    void SetRowHeights(Integer row, Integer h);
    Integer GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(Integer v);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions v);
    TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(TColor c);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool v) { defaultDrawing_ = v; Invalidate(); }

    // The current cell; setting it asks OnSelectCell and scrolls it into view.
    Integer Col() const { return col_; }
    void SetCol(Integer v) { MoveTo(v, row_); }
    Integer Row() const { return row_; }
    void SetRow(Integer v) { MoveTo(col_, v); }
    TGridRect Selection() const;
    void SetSelection(const TGridRect& r);
    // First scrolled row and column shown behind the fixed ones.
    Integer TopRow() const { return topRow_; }
    void SetTopRow(Integer v);
    Integer LeftCol() const { return leftCol_; }
    void SetLeftCol(Integer v);
    Integer VisibleRowCount() const;
    Integer VisibleColCount() const;
    // Scroll bars (default both) show only where the cells do not fit; they move TopRow / LeftCol.
    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle v);
    bool VertScrollBarVisible() const;
    bool HorzScrollBarVisible() const;
    void Invalidate() override;

    // The cell's rectangle without its grid lines; empty when the cell is scrolled out of view.
    TRect CellRect(Integer ACol, Integer ARow) const;
    void MouseToCell(Integer X, Integer Y, Integer& ACol, Integer& ARow) const;
    TGridCoord MouseCoord(Integer X, Integer Y) const;
    void InvalidateCell(Integer ACol, Integer ARow);

    // Cell editing (goEditing): F2, Enter or a typed character show the editor; Enter again or a
    // move to another cell ends it, Escape restores the text the cell had.
    bool EditorMode() const { return editorMode_; }
    void SetEditorMode(bool v) { v ? ShowEditor() : HideEditor(); }
    void ShowEditor();
    void HideEditor();
    virtual void CancelEditor();
    TInplaceEdit* InplaceEditor() const { return editor_; }

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TNotifyEvent OnTopLeftChanged;
    TGetEditEvent OnGetEditText;
    TSetEditEvent OnSetEditText;  // for every change of the editor's text

    bool WantsKey(Word Key) const override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    bool MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;

protected:
    void Resize() override;

public:

protected:
    void Paint() override;
    virtual void DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State);
    virtual bool SelectCell(Integer ACol, Integer ARow);
    virtual String GetEditText(Integer ACol, Integer ARow);
    virtual void SetEditText(Integer ACol, Integer ARow, const String& Value);
    bool MoveTo(Integer c, Integer r, bool extend = false);
    void ScrollInView(Integer c, Integer r);
    Integer LineW(bool vertical, bool fixed) const;
    // The grid's own keys (moves, editing), after OnKeyDown.
    void GridKeys(Word& Key, TShiftState Shift);
    // The grid's own press (sizing, focus, current cell), before OnMouseDown.
    void GridMouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    // Whether the editor may show on the current cell.
    virtual bool CanEditShow() const { return true; }
    // The editor has just been shown over the current cell.
    virtual void EditorShown() {}
    // After a column's width changed (set or sized with the mouse).
    virtual void ColWidthsChanged() {}
    // A column or row is being sized with the mouse.
    bool SizingActive() const { return sizing_ != Sizing::None; }
    // The cells' area: the client area without the scroll bars.
    Integer AreaW() const;
    Integer AreaH() const;

    Integer colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    Integer defaultColWidth_ = 64, defaultRowHeight_ = 24, gridLineWidth_ = 1;
    std::vector<Integer> colWidths_, rowHeights_;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    TColor fixedColor_ = clBtnFace;
    bool defaultDrawing_ = true;
    Integer col_ = 1, row_ = 1, anchorCol_ = 1, anchorRow_ = 1;
    Integer topRow_ = 1, leftCol_ = 1;
    enum class Sizing { None, Col, Row };
    Sizing sizing_ = Sizing::None;

private:
    friend class TInplaceEdit;
    Sizing SizingAt(Integer X, Integer Y, Integer& index) const;
    void PlaceEditor();
    void EditorChanged();
    void UpdateScrollBars();

    struct ScrollParts;
    std::unique_ptr<ScrollParts> bars_;
    TScrollStyle scrollBars_ = ssBoth;
    Integer barW_ = 0, barH_ = 0;
    bool updatingBars_ = false;

    TInplaceEdit* editor_ = nullptr;
    bool editorMode_ = false, loadingEditor_ = false;
    Integer editCol_ = -1, editRow_ = -1;
    String editOriginal_;
    Integer sizingIndex_ = -1, sizingStart_ = 0, sizingOrig_ = 0;
    bool sizingCursor_ = false;
    TCursor savedCursor_ = crDefault;
};

// A grid with a text (and an object) in every cell; Rows(r) gives the texts of a row as a list.
class TStringGrid : public TDrawGrid {
public:
    explicit TStringGrid(TComponent* AOwner);
    ~TStringGrid() override;
    String Cells(Integer ACol, Integer ARow) const;
    void SetCells(Integer ACol, Integer ARow, const String& v);
    TObject* Objects(Integer ACol, Integer ARow) const;
    void SetObjects(Integer ACol, Integer ARow, TObject* o);
    TStrings& Rows(Integer ARow);
    void SetColCount(Integer v) override;
    void SetRowCount(Integer v) override;

protected:
    void DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) override;
    String GetEditText(Integer ACol, Integer ARow) override;
    void SetEditText(Integer ACol, Integer ARow, const String& Value) override;
    void ResizeCells();
    std::vector<std::unique_ptr<TStringList>> rows_;
};
