// Tool bars: a row (or rows, when wrapping) of tool buttons of one size with pictures from the
// bar's image lists, captions below or beside them, check buttons that stay down alone or in a
// group, separators and dividers.
#pragma once

#include "platform/vcl/controls.h"

#include <vector>

class TToolBar;
class TPopupMenu;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider, tbsTextButton };
enum TEdgeBorder : unsigned { ebLeft = 1, ebTop = 2, ebRight = 4, ebBottom = 8 };
using TEdgeBorders = unsigned;
enum TEdgeStyle { esNone, esRaised, esLowered };

class TToolButton : public TGraphicControl {
public:
    explicit TToolButton(TComponent* AOwner);
    ~TToolButton() override;
    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle v);
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v);
    // A check button stays down until clicked again (or, Grouped, until another of its group
    // goes down; with AllowAllUp the last one may go up too).
    bool Down() const { return down_; }
    void SetDown(bool v);
    bool Grouped() const { return grouped_; }
    void SetGrouped(bool v) { grouped_ = v; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v) { allowAllUp_ = v; }
    bool Marked() const { return marked_; }
    void SetMarked(bool v);
    bool Indeterminate() const { return indeterminate_; }
    void SetIndeterminate(bool v);
    // The next button starts a new row.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool v);
    TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
    void SetDropdownMenu(TPopupMenu* m);
    // Position among the buttons of the tool bar.
    Integer Index() const;
    TToolBar* ToolBar() const;
    bool MouseInControl() const { return hot_; }

    void SetParent(TWinControl* AParent) override;
    // A check button changes Down first; a drop-down button without OnClick opens its menu.
    void Click() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void SetTextValue(const String& v) override;
    void VisibleChanged() override;
    void Paint() override;
    void Changed();
    TToolButtonStyle style_ = tbsButton;
    Integer imageIndex_ = -1;
    bool down_ = false, grouped_ = false, allowAllUp_ = false, marked_ = false, indeterminate_ = false, wrap_ = false;
    bool hot_ = false, pressed_ = false;
    TPopupMenu* dropdownMenu_ = nullptr;
};

class TToolBar : public TCustomControl {
public:
    explicit TToolBar(TComponent* AOwner);
    ~TToolBar() override;

    Integer ButtonCount() const { return Integer(buttons_.size()); }
    TToolButton* Buttons(Integer index) const;
    Integer ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(Integer v);
    Integer ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(Integer v);
    // Pictures by ImageIndex; HotImages under the mouse and DisabledImages for disabled buttons
    // where set (else Images, greyed).
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* v);
    TCustomImageList* HotImages() const { return hotImages_; }
    void SetHotImages(TCustomImageList* v);
    TCustomImageList* DisabledImages() const { return disabledImages_; }
    void SetDisabledImages(TCustomImageList* v);
    // Captions below the pictures, or beside them with List; buttons then grow to the widest.
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool v);
    bool List() const { return list_; }
    void SetList(bool v);
    // Buttons that do not fit into the width go to a new row.
    bool Wrapable() const { return wrapable_; }
    void SetWrapable(bool v);
    // Frame only under the mouse; otherwise raised buttons.
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    Integer Indent() const { return indent_; }
    void SetIndent(Integer v);
    TEdgeBorders EdgeBorders() const { return edgeBorders_; }
    void SetEdgeBorders(TEdgeBorders v);
    TEdgeStyle EdgeInner() const { return edgeInner_; }
    void SetEdgeInner(TEdgeStyle v);
    TEdgeStyle EdgeOuter() const { return edgeOuter_; }
    void SetEdgeOuter(TEdgeStyle v);
    void SetAutoSize(bool v) override;

    // Places the buttons (and sizes the bar with AutoSize).
    void LayoutButtons();
    // For the buttons.
    void InsertButton(TToolButton* b);
    void RemoveButton(TToolButton* b);
    TSize ButtonSize() const;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Resize() override;
    void FontChanged() override;
    void Paint() override;
    TRect EdgeRect() const;
    std::vector<TToolButton*> buttons_;
    Integer buttonWidth_ = 23, buttonHeight_ = 22;
    TCustomImageList* images_ = nullptr;
    TCustomImageList* hotImages_ = nullptr;
    TCustomImageList* disabledImages_ = nullptr;
    bool showCaptions_ = false, list_ = false, wrapable_ = true, flat_ = true, transparent_ = false;
    Integer indent_ = 0;
    TEdgeBorders edgeBorders_ = ebTop;
    TEdgeStyle edgeInner_ = esRaised, edgeOuter_ = esLowered;
    bool laying_ = false;
};
