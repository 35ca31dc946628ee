// The data-aware panel grid: one panel per shown row of a query, ColCount × RowCount panels of
// PanelWidth × PanelHeight from the top left, painted by OnPaintPanel. The panels show the rows of
// the query's window (data_source.h); the panel of the current row is PanelIndex.
//
// Panels count across first and then down (goVertical), or down first and then across
// (goHorizontal). While OnPaintPanel runs, the query's fields read that panel's row and Canvas is
// the panel's own, with (0, 0) at its top left corner; the grid copies it to the screen.
//
// The panel sizes and counts are what is set; the grid does not change its own size for them, and
// the room beyond the panels shows the grid's colour. Clicks make the clicked panel current; the
// arrow, page and Ctrl+Home/End keys and the wheel move the query's cursor.
#pragma once

#include "platform/db/data_source.h"
#include "platform/vcl/controls.h"

#include <memory>

enum TDBCtrlGridOrientation { goVertical, goHorizontal };
enum TDBCtrlGridBorder { gbNone, gbRaised };

class TDBCtrlGrid;
using TPaintPanelEvent = std::function<void(TDBCtrlGrid* DBCtrlGrid, Integer Index)>;

class TDBCtrlGrid : public TCustomControl {
public:
    explicit TDBCtrlGrid(TComponent* AOwner);
    ~TDBCtrlGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* s);

    Integer ColCount() const { return colCount_; }
    void SetColCount(Integer v);
    Integer RowCount() const { return rowCount_; }
    void SetRowCount(Integer v);
    Integer PanelWidth() const { return panelWidth_; }
    void SetPanelWidth(Integer v);
    Integer PanelHeight() const { return panelHeight_; }
    void SetPanelHeight(Integer v);
    TDBCtrlGridOrientation Orientation() const { return orientation_; }
    void SetOrientation(TDBCtrlGridOrientation v);
    TDBCtrlGridBorder PanelBorder() const { return panelBorder_; }
    void SetPanelBorder(TDBCtrlGridBorder v);
    // A focus rectangle around the current panel while the grid has the focus.
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool v);

    // Rows shown (at most ColCount × RowCount) and the panel of the current one.
    Integer PanelCount() const;
    Integer PanelIndex() const;
    void SetPanelIndex(Integer i);
    TRect GetPanelRect(Integer index) const;
    // The panel under a point of the grid, -1 for none.
    Integer PanelAt(Integer X, Integer Y) const;

    // The panel's canvas while a panel is painted, else the grid's.
    TCanvas& Canvas();

    TPaintPanelEvent OnPaintPanel;

    bool WantsKey(Word Key) const override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    bool MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;

protected:
    void Paint() override;
    // Fills the grid's face in its colour before the panels are painted over it.
    virtual void PaintBackground(TCanvas& Canvas);
    // Runs OnPaintPanel.
    virtual void PaintPanel(Integer Index);

private:
    class Link;
    void Changed();
    Integer LineStep() const;

    std::unique_ptr<Link> link_;
    std::unique_ptr<TBitmap> panel_;
    bool painting_ = false;
    Integer paintCurrent_ = 0;  // the current row's panel while panels are painted
    Integer colCount_ = 1, rowCount_ = 3;
    Integer panelWidth_ = 200, panelHeight_ = 72;
    TDBCtrlGridOrientation orientation_ = goVertical;
    TDBCtrlGridBorder panelBorder_ = gbRaised;
    bool showFocus_ = true;
};
