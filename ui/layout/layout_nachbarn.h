// What the layout engine needs of later parts: the record list control, which implements the
// narrow interface below (the label module's state comes through ui/layout/label_rolle.h).
#pragma once

#include "platform/gfx/graphics.h"
#include "tables/projects/row_text.h"

#include <functional>

// The display type of a record list.
enum enumBrowTyp { eBrowTypStringgrid, eBrowTypDBGrid, eBrowTypListView, eBrowTypDBliste };

class IqkBrowKv4;

// The record list TqkBrow as the layout engine adapts it.
class IqkBrowLayout {
public:
    virtual ~IqkBrowLayout() = default;
    // Switches the list's cell-editor mode through its footer button.
    virtual void SetEditorModus(bool on) = 0;
    // The font of the data grid of its grid display, and of the data control of its data-list
    // display (none when it has none).
    virtual TFont* GridAnzeigeFont() = 0;
    virtual TFont* DatenListeFont() = 0;
    // The list's zoom scale (0 counts as 1) and the rescaling to one.
    virtual double FScale() const = 0;
    virtual void ScaleBrow(double ascale) = 0;
    // The list's current layout, and its mark picture for a row drawn into a cell rectangle
    // (the grid painters ask for both; the defaults: the table view, no picture).
    virtual enumbrLayoutInhalt GetbrLayout() const { return ebrLayoutLang; }
    virtual void internselect_ZeichneImg(TCanvas& canvas, const TRect& rect) { (void)canvas, (void)rect; }
    // The parts the list look of the engine adapts (layout_brow.h); none: the list is left alone.
    virtual IqkBrowKv4* Kv4Teil() { return nullptr; }
};

namespace kv::detail {
// How the engine activates a style by name (tests describe an installation that lacks one);
// unset: the style manager's try-set call with its error report.
struct TLayoutSystem {
    std::function<bool(const String& name)> StilSetzen;
};
TLayoutSystem& LayoutSystem();
}  // namespace kv::detail
