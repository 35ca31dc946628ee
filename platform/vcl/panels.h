// Containers that place their children themselves: the flow panel (children in rows or columns,
// wrapping), the stack panel (one after the other), the grid panel (cells of columns and rows),
// the split view (a side pane that opens and closes) and the category panel group (collapsible
// panels with headers, one below the other).
#pragma once

#include "platform/vcl/extctrls.h"

#include <memory>
#include <vector>

// --- flow panel

enum TFlowStyle { fsLeftRightTopBottom, fsRightLeftTopBottom, fsLeftRightBottomTop, fsRightLeftBottomTop,
                  fsTopBottomLeftRight, fsBottomTopLeftRight, fsTopBottomRightLeft, fsBottomTopRightLeft };

// Places the visible children one after the other in the flow direction (margins count for
// children with AlignWithMargins); with AutoWrap a child that does not fit starts a new row (or
// column). With AutoSize the panel takes the height (for column flows the width) its rows need.
class TFlowPanel : public TPanel {
public:
    explicit TFlowPanel(TComponent* AOwner);
    TFlowStyle FlowStyle() const { return flowStyle_; }
    void SetFlowStyle(TFlowStyle v);
    bool AutoWrap() const { return autoWrap_; }
    void SetAutoWrap(bool v);
    // Position of a child in the flow (its place among the children).
    Integer GetControlIndex(TControl* c) const;
    void SetControlIndex(TControl* c, Integer index);
    void AlignControls(TControl* AControl, TRect& Rect) override;

protected:
    bool ArrangesChildren() const override { return true; }
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    // Lays the children out in r; answers the extent used (bottom or right edge of the last row).
    Integer Flow(const TRect& r, bool place);
    TFlowStyle flowStyle_ = fsLeftRightTopBottom;
    bool autoWrap_ = true;
};

// --- stack panel

enum TStackPanelOrientation { sporHorizontal, sporVertical };
enum TStackPanelControlHorizontalPositioning { sphpLeft, sphpCenter, sphpRight, sphpFill, sphpDefault };
enum TStackPanelControlVerticalPositioning { spvpTop, spvpCenter, spvpBottom, spvpFill, spvpDefault };

class TStackPanel;

// A child of a stack panel and how it sits across the stacking direction (sphpDefault and
// spvpDefault take the panel's setting).
class TStackPanelControlItem {
public:
    TControl* Control() const { return control_; }
    TStackPanelControlHorizontalPositioning HorizontalPositioning() const { return horz_; }
    void SetHorizontalPositioning(TStackPanelControlHorizontalPositioning v);
    TStackPanelControlVerticalPositioning VerticalPositioning() const { return vert_; }
    void SetVerticalPositioning(TStackPanelControlVerticalPositioning v);
    Integer Index() const;

private:
    friend class TStackPanelControlCollection;
    friend class TStackPanel;
    TStackPanelControlItem(TStackPanel* p, TControl* c) : panel_(p), control_(c) {}
    TStackPanel* panel_;
    TControl* control_;
    TStackPanelControlHorizontalPositioning horz_ = sphpDefault;
    TStackPanelControlVerticalPositioning vert_ = spvpDefault;
};

// The children of a stack panel in stacking order. A child put into the panel is added at the
// end; one taken out leaves.
class TStackPanelControlCollection {
public:
    Integer Count() const;
    TStackPanelControlItem* Items(Integer index) const;
    // The item of the control (added when the control is a child without one), nullptr for a
    // control that is not a child of the panel.
    TStackPanelControlItem* AddControl(TControl* c);
    Integer IndexOf(const TControl* c) const;
    // Moves an item to another place in the stack.
    void Move(Integer from, Integer to);

private:
    friend class TStackPanel;
    explicit TStackPanelControlCollection(TStackPanel* p) : panel_(p) {}
    void Sync() const;
    TStackPanel* panel_;
    mutable std::vector<std::unique_ptr<TStackPanelControlItem>> items_;
};

// Stacks the visible children in the order of ControlCollection, from the top (vertical) or from
// the left (horizontal), Spacing pixels apart; margins count for children with AlignWithMargins.
// Their Align is not used. With AutoSize the panel takes the size of the stack.
class TStackPanel : public TPanel {
public:
    explicit TStackPanel(TComponent* AOwner);
    ~TStackPanel() override;
    TStackPanelOrientation Orientation() const { return orientation_; }
    void SetOrientation(TStackPanelOrientation v);
    Integer Spacing() const { return spacing_; }
    void SetSpacing(Integer v);
    TStackPanelControlHorizontalPositioning HorizontalPositioning() const { return horz_; }
    void SetHorizontalPositioning(TStackPanelControlHorizontalPositioning v);
    TStackPanelControlVerticalPositioning VerticalPositioning() const { return vert_; }
    void SetVerticalPositioning(TStackPanelControlVerticalPositioning v);
    TStackPanelControlCollection& ControlCollection();
    void AlignControls(TControl* AControl, TRect& Rect) override;

protected:
    bool ArrangesChildren() const override { return true; }
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    friend class TStackPanelControlCollection;
    friend class TStackPanelControlItem;
    // Places the children in r (when place) and answers the stack's size.
    TSize Stack(const TRect& r, bool place);
    std::unique_ptr<TStackPanelControlCollection> collection_;
    TStackPanelOrientation orientation_ = sporVertical;
    Integer spacing_ = 2;
    TStackPanelControlHorizontalPositioning horz_ = sphpLeft;
    TStackPanelControlVerticalPositioning vert_ = spvpTop;
};

// --- grid panel

enum TSizeStyle { ssAbsolute, ssPercent, ssAuto };
enum TExpandStyle { emAddRows, emAddColumns, emFixedSize };

class TCellCollection;

// A column or row: absolute (Value pixels), percent (a share of what the absolute and auto ones
// leave, in proportion to the percent values) or auto (as wide or high as its controls).
class TCellItem {
public:
    TSizeStyle SizeStyle() const { return style_; }
    void SetSizeStyle(TSizeStyle v);
    double Value() const { return value_; }
    void SetValue(double v);
    // The size in pixels from the last layout.
    Integer Size() const { return size_; }
    Integer Index() const;

private:
    friend class TCellCollection;
    friend class TControlCollection;
    friend class TGridPanel;
    explicit TCellItem(TCellCollection* c) : owner_(c) {}
    TCellCollection* owner_;
    TSizeStyle style_ = ssPercent;
    double value_ = 0;
    Integer size_ = 0;
};

class TGridPanel;

class TCellCollection {
public:
    Integer Count() const { return Integer(items_.size()); }
    TCellItem* Items(Integer index) const;
    TCellItem* Add();
    void Delete(Integer index);
    void Clear();
    // Changes between BeginUpdate and EndUpdate lay the panel out once, at the end.
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TGridPanel;
    friend class TCellItem;
    friend class TControlCollection;
    explicit TCellCollection(TGridPanel* p) : panel_(p) {}
    void Changed();
    TGridPanel* panel_;
    std::vector<std::unique_ptr<TCellItem>> items_;
    Integer updating_ = 0;
};

// A control in a cell (spans of more than one cell are allowed).
class TControlItem {
public:
    TControl* Control() const { return control_; }
    Integer Column() const { return column_; }
    void SetColumn(Integer v);
    Integer Row() const { return row_; }
    void SetRow(Integer v);
    Integer ColumnSpan() const { return columnSpan_; }
    void SetColumnSpan(Integer v);
    Integer RowSpan() const { return rowSpan_; }
    void SetRowSpan(Integer v);

private:
    friend class TControlCollection;
    friend class TGridPanel;
    TControlItem(TGridPanel* p, TControl* c) : panel_(p), control_(c) {}
    TGridPanel* panel_;
    TControl* control_;
    Integer column_ = -1, row_ = -1, columnSpan_ = 1, rowSpan_ = 1;
};

class TControlCollection {
public:
    Integer Count() const;
    TControlItem* Items(Integer index) const;
    // The control whose cell (span included) covers (column, row), or nullptr.
    TControl* Controls(Integer column, Integer row) const;
    TControlItem* ControlItems(Integer column, Integer row) const;
    // Puts a child into a cell (-1: the next free one); answers its item.
    TControlItem* AddControl(TControl* c, Integer column = -1, Integer row = -1);
    Integer IndexOf(const TControl* c) const;

private:
    friend class TGridPanel;
    explicit TControlCollection(TGridPanel* p) : panel_(p) {}
    void Sync() const;
    TGridPanel* panel_;
    mutable std::vector<std::unique_ptr<TControlItem>> items_;
};

// Places its children in cells: a child put into the panel takes the next free cell (row by row;
// when all are taken ExpandStyle adds a row or a column). In its cell a child fills it (alClient),
// lies along an edge (alTop … alRight) or sits by its anchors (left, right, both: stretched,
// neither: centred). Starts with two columns and two rows of 50 percent.
class TGridPanel : public TPanel {
public:
    explicit TGridPanel(TComponent* AOwner);
    ~TGridPanel() override;
    TCellCollection& ColumnCollection() { return *columns_; }
    TCellCollection& RowCollection() { return *rows_; }
    TControlCollection& ControlCollection();
    TExpandStyle ExpandStyle() const { return expandStyle_; }
    void SetExpandStyle(TExpandStyle v) { expandStyle_ = v; }
    // Layout waits between BeginUpdate and EndUpdate.
    void BeginUpdate() { DisableAlign(); }
    void EndUpdate() { EnableAlign(); Realign(); }
    // The cell's rectangle from the last layout (client co-ordinates).
    TRect CellRect(Integer column, Integer row) const;
    void AlignControls(TControl* AControl, TRect& Rect) override;

protected:
    bool ArrangesChildren() const override { return true; }
    friend class TCellCollection;
    friend class TControlCollection;
    friend class TControlItem;
    void Sizes(TCellCollection& cells, Integer room, bool columns);
    std::unique_ptr<TCellCollection> columns_;
    std::unique_ptr<TCellCollection> rows_;
    std::unique_ptr<TControlCollection> controlItems_;
    TExpandStyle expandStyle_ = emAddRows;
    TPoint origin_;
};

// --- split view

enum TSplitViewDisplayMode { svmDocked, svmOverlay };
enum TSplitViewPlacement { svpLeft, svpRight };
enum TSplitViewCloseStyle { svcCollapse, svcCompact };

// A pane at the left or right edge of its parent that opens to OpenedWidth and closes to
// CompactWidth (svcCompact) or to nothing. Docked it is aligned to its edge and the rest of the
// parent follows its width; in overlay mode it floats over the parent's other controls, and only
// the closed width is kept free for it. With UseAnimation the width changes by AnimationStep
// every AnimationDelay milliseconds.
class TSplitView : public TCustomControl {
public:
    explicit TSplitView(TComponent* AOwner);
    ~TSplitView() override;
    bool Opened() const { return opened_; }
    void SetOpened(bool v);
    void Open() { SetOpened(true); }
    void Close() { SetOpened(false); }
    Integer OpenedWidth() const { return openedWidth_; }
    void SetOpenedWidth(Integer v);
    Integer CompactWidth() const { return compactWidth_; }
    void SetCompactWidth(Integer v);
    TSplitViewDisplayMode DisplayMode() const { return displayMode_; }
    void SetDisplayMode(TSplitViewDisplayMode v);
    TSplitViewPlacement Placement() const { return placement_; }
    void SetPlacement(TSplitViewPlacement v);
    TSplitViewCloseStyle CloseStyle() const { return closeStyle_; }
    void SetCloseStyle(TSplitViewCloseStyle v);
    bool UseAnimation() const { return useAnimation_; }
    void SetUseAnimation(bool v) { useAnimation_ = v; }
    Integer AnimationStep() const { return animationStep_; }
    void SetAnimationStep(Integer v) { animationStep_ = v > 0 ? v : 1; }
    Integer AnimationDelay() const { return animationDelay_; }
    void SetAnimationDelay(Integer v);
    // True while it opens or closes.
    bool InAction() const { return animating_; }
    void SetParent(TWinControl* AParent) override;
    TNotifyEvent OnOpening;
    TNotifyEvent OnOpened;
    TNotifyEvent OnClosing;
    TNotifyEvent OnClosed;

protected:
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;
    Integer ClosedWidth() const { return closeStyle_ == svcCompact ? compactWidth_ : 0; }
    // Puts the pane (and the place keeper in overlay mode) at width w along its edge.
    void Place(Integer w);
    void Step();
    void Finish();
    bool opened_ = true;
    bool animating_ = false;
    Integer openedWidth_ = 200;
    Integer compactWidth_ = 50;
    TSplitViewDisplayMode displayMode_ = svmDocked;
    TSplitViewPlacement placement_ = svpLeft;
    TSplitViewCloseStyle closeStyle_ = svcCollapse;
    bool useAnimation_ = true;
    Integer animationStep_ = 20;
    Integer animationDelay_ = 15;
    TWinControl* keeper_ = nullptr;  // overlay mode: holds the closed width free
    std::unique_ptr<TTimer> timer_;
};

// --- category panel group

class TCategoryPanelGroup;

// The area of a category panel below its header; controls put into the panel go here.
class TCategoryPanelSurface : public TPanel {
public:
    explicit TCategoryPanelSurface(TComponent* AOwner);
};

// A panel with a header that collapses it to the header and expands it again (a click on the
// header does both). Height is its expanded height.
class TCategoryPanel : public TPanel {
public:
    explicit TCategoryPanel(TComponent* AOwner);
    TCategoryPanelGroup* PanelGroup() const { return group_; }
    void SetPanelGroup(TCategoryPanelGroup* g);
    bool Collapsed() const { return collapsed_; }
    void SetCollapsed(bool v);
    void Collapse() { SetCollapsed(true); }
    void Expand() { SetCollapsed(false); }
    TCategoryPanelSurface* Surface() const { return surface_; }
    // The expanded height (the shown height is the header's while collapsed).
    Integer ExpandedHeight() const { return expandedHeight_; }
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void AdjustClientRect(TRect& Rect) const override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    TNotifyEvent OnExpand;
    TNotifyEvent OnCollapse;
    Integer HeaderHeight() const;

protected:
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;
    TWinControl* ChildParent(TControl* c) override;
    friend class TCategoryPanelGroup;
    TCategoryPanelGroup* group_ = nullptr;
    TCategoryPanelSurface* surface_ = nullptr;
    bool collapsed_ = false;
    Integer expandedHeight_ = 200;
    bool placing_ = false;
};

enum TCategoryHeaderStyle { hsGradient, hsImage, hsThemed };

// Category panels one below the other across the full width; scrolls when they are higher than
// the group.
class TCategoryPanelGroup : public TScrollBox {
public:
    explicit TCategoryPanelGroup(TComponent* AOwner);
    ~TCategoryPanelGroup() override;
    // A new panel of this group (owned by AOwner), added below the others.
    TCategoryPanel* CreatePanel(TComponent* AOwner);
    Integer PanelCount() const;
    TCategoryPanel* Panels(Integer index) const;
    Integer HeaderHeight() const { return headerHeight_; }
    void SetHeaderHeight(Integer v);
    TFont& HeaderFont() { return headerFont_; }
    TCategoryHeaderStyle HeaderStyle() const { return headerStyle_; }
    void SetHeaderStyle(TCategoryHeaderStyle v) { headerStyle_ = v; Invalidate(); }
    void CollapseAll();
    void ExpandAll();
    void AlignControls(TControl* AControl, TRect& Rect) override;

protected:
    bool ArrangesChildren() const override { return true; }
    Integer headerHeight_ = 24;
    TFont headerFont_;
    TCategoryHeaderStyle headerStyle_ = hsGradient;
};
