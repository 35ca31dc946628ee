// TqkMouseDBGrid: the data grid of the record lists. It raises mouse enter and leave while it is
// enabled, paints a hot row that the list controller sets (MouseRow), keeps a fixed title row in
// the new layout and puts the wanted row height back after every change of the column widths,
// places the title texts by the program's rule, shows no vertical scroll bar, and raises the
// cell click also after a column was sized. Its owner is the record list (IqkBrowGridBesitzer).
#pragma once

#include "platform/vcl/dbgrids.h"

class TqkForm;

class TqkMouseDBGrid : public TDBGrid {
public:
    explicit TqkMouseDBGrid(TComponent* AOwner);

    // Last mouse position seen by the list controller, and the row drawn hot.
    Integer LastMouseX = -1;
    Integer LastMouseY = -1;
    Integer MouseRow = -1;
    // While set, changes of column widths leave the row heights alone.
    bool nAnpassungDefaultrowheight = false;
    TGridCoord FHotTrackCell{-1, -1};

    void InvalidateRowGrid(Integer ARow) { InvalidateRow(ARow); }
    void SetDefaultRowheightalt(Integer i);
    Integer GetDefaultRowHeight_alt() const { return defaultrowheight_; }
    void ReSetDefaultRowHeightalt();

    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) override;
    void ColWidthsChanged() override;
    void EditorShown() override;
    void Resize() override;

private:
    // 32 design units of height on the owner's scaling form.
    Integer H32();
    void Anstossen();
    void ZeichneTitel(Integer ACol, const TRect& Rect, TGridDrawState State);
    void KeineSenkrechteLeiste();
    Integer defaultrowheight_ = 0;
};
