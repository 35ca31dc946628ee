// TqkPaintTreeview: the two-level tree of the left-hand menu. All rows have one scaled height, the
// tree is always as tall as its shown rows (the scroll box around it scrolls), and the row under
// the mouse is tracked for hot painting. The rows are painted by the owner's custom drawing; the
// tree keeps the geometry, the hot row, the selection and the paint pattern those handlers read.
#pragma once

#include "core/facade/paint_type.h"
#include "platform/vcl/treeview.h"
#include "ui/widgets/qk_nachbarn.h"

class TqkPaintTreeview : public TTreeView, public IqkPaintTreeviewFormteil {
public:
    // Stores the row height in design units (0: none yet) and sets the tree up: no lines, no root
    // lines, whole-row selection, read-only, expanding on selection, double buffered, unsorted.
    TqkPaintTreeview(TComponent* AOwner, Integer itemheight);

    // A non-zero argument becomes the row height; zero keeps it (50 when none is set). The scaled
    // height goes to the tree when the owner is a base form.
    void AnpassungZeilenhoehe(Integer itemheight_);
    // The scaled height when computed, else the design value.
    Integer GetItemheight() const { return itemheight_skaliert != 0 ? itemheight_skaliert : itemheight; }
    Integer Getmouseoverindex() const { return mouseoverindex; }
    // Height := one scaled row per top-level entry plus one per child of an expanded entry.
    void resizetreeview();
    // Selects the top-level entry or direct child of that absolute index, as a left click would
    // (nothing selected when none has it), then repaints.
    void SetAktuell(Integer index);
    enumPaintPanelMuster Muster() const { return fMuster; }
    void SetMuster(enumPaintPanelMuster Value);
    void SetThemaMusterID(enumThemaMusterID id);
    enumThemaMusterID GetThemaMusterID() const { return ThemaMusterID; }
    void AfterDpiChange() override;
    // Builds the window again.
    void NeuAufbau() { CreateWnd(); }

    Integer itemheight = 50;
    Integer itemheight_skaliert = 0;
    Integer mouseoverindex = -1;

protected:
    void CreateWnd() override;

private:
    void TreeMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    void TreeMouseLeave(TObject* Sender);
    enumPaintPanelMuster fMuster = ePaintPNone;
    enumThemaMusterID ThemaMusterID = eThemaMusterIDNone;
};
