// The control list: ItemCount items of one height, each drawn from one set of template controls
// that the program prepares per item (OnBeforeDrawItem); and the button for such templates.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/stdctrls.h"

#include <memory>

class TControlList;
class QScrollBar;

// Colours of the selected, focused (the item at ItemIndex while the list has the focus) and hot
// (under the mouse) items; an alpha below 255 blends the colour over the item colour.
class TControlListItemSelectionOptions {
public:
    TColor HotColor = clHighlight;
    Byte HotColorAlpha = 60;
    TColor HotFontColor = clWindowText;
    TColor SelectedColor = clHighlight;
    Byte SelectedColorAlpha = 120;
    TColor SelectedFontColor = clWindowText;
    TColor FocusedColor = clHighlight;
    Byte FocusedColorAlpha = 200;
    TColor FocusedFontColor = clHighlightText;
};

// The holder of a control list's template controls: the list's first child. Controls put into
// the list go here; it is not shown itself, the list draws it once per item.
class TControlListControl : public TCustomControl {
public:
    explicit TControlListControl(TComponent* AOwner);
    TControlList* List() const;
    void PaintWindow() override {}
};

using TControlListDrawItemEvent =
    std::function<void(TObject* Sender, Integer AIndex, TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState AState)>;
using TControlListDrawItemsEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, const TRect& ARect)>;
using TControlListEnableItemEvent = std::function<void(TObject* Sender, Integer AIndex, bool& AEnabled)>;

// Items one below the other (ItemHeight each, the client width or ItemWidth wide), scrolled when
// they are higher than the list. For every item shown: its background in the item or selection
// colour, OnBeforeDrawItem (the program sets up the template controls for the item), the
// template controls, OnAfterDrawItem. A press selects the item under the mouse (ItemIndex), after
// OnBeforeDrawItem for it; releasing it over the same template control clicks that control, then
// OnItemClick runs.
class TControlList : public TCustomControl {
public:
    explicit TControlList(TComponent* AOwner);
    ~TControlList() override;
    Integer ItemCount() const { return itemCount_; }
    void SetItemCount(Integer v);
    Integer ItemHeight() const { return itemHeight_; }
    void SetItemHeight(Integer v);
    // 0: the client width.
    Integer ItemWidth() const { return itemWidth_; }
    void SetItemWidth(Integer v);
    Integer ItemIndex() const { return itemIndex_; }
    void SetItemIndex(Integer v);
    Integer HotItemIndex() const { return hotIndex_; }
    TColor ItemColor() const { return itemColor_; }
    void SetItemColor(TColor c) { itemColor_ = c; Invalidate(); }
    TMargins& ItemMargins() { return itemMargins_; }
    TControlListItemSelectionOptions& ItemSelectionOptions() { return selection_; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; Invalidate(); }
    // The holder of the template controls.
    TControlListControl* ItemTemplate() const { return template_; }
    // The item at the point, -1 for none.
    Integer ItemAtPos(Integer X, Integer Y) const;
    // The item's rectangle in client co-ordinates (outside the shown part when scrolled away).
    TRect ItemRect(Integer index) const;
    // The first pixel row shown (scroll position).
    Integer TopOffset() const { return top_; }
    void SetTopOffset(Integer v);
    void ScrollToItem(Integer index);
    // The template control under the point in item co-ordinates, nullptr for none.
    TControl* ControlAtItemPos(Integer X, Integer Y) const;
    // The template control pressed or under the mouse (for their painting).
    TControl* PressedControl() const { return Alive(pressedAlive_) ? pressedControl_ : nullptr; }
    TControl* HotControl() const { return Alive(hotAlive_) ? hotControl_ : nullptr; }

    TControlListDrawItemEvent OnBeforeDrawItem;
    TControlListDrawItemEvent OnAfterDrawItem;
    TControlListDrawItemsEvent OnBeforeDrawItems;
    TControlListDrawItemsEvent OnAfterDrawItems;
    TControlListEnableItemEvent OnEnableItem;
    TNotifyEvent OnItemClick;
    TNotifyEvent OnItemDblClick;

    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    bool MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void DblClick() override;
    TRect ClientRect() const override;

protected:
    static bool Alive(const std::shared_ptr<bool>& a) { return a && *a; }
    void Paint() override;
    void Resize() override;
    void Notification(TComponent* component, TOperation operation) override;
    TWinControl* ChildParent(TControl* c) override;
    bool ItemEnabled(Integer index);
    TOwnerDrawState StateOf(Integer index);
    // Prepares the template for the item (size and OnBeforeDrawItem), canvas may be a measuring one.
    void PrepareItem(Integer index, TCanvas* canvas, const TRect& r, TOwnerDrawState st);
    void UpdateScrollBar();
    Integer ContentHeight() const { return itemCount_ * itemHeight_; }
    Integer itemCount_ = 0, itemHeight_ = 50, itemWidth_ = 0, itemIndex_ = -1, hotIndex_ = -1;
    TColor itemColor_ = clWindow;
    TMargins itemMargins_{0};
    TControlListItemSelectionOptions selection_;
    TBorderStyle borderStyle_ = bsSingle;
    TControlListControl* template_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    Integer top_ = 0;
    TControl* pressedControl_ = nullptr;
    TControl* hotControl_ = nullptr;
    std::shared_ptr<bool> pressedAlive_, hotAlive_;  // the two above still exist
    Integer pressedIndex_ = -1;
};

enum TControlListButtonStyle { clbkPushButton, clbkToolButton, clbkLink };

// A button of a control list's template (or anywhere): a frame by Style, a picture of Images
// chosen by state (ImageIndex, HotImageIndex, PressedImageIndex, DisabledImageIndex; -1 falls
// back to ImageIndex) and the caption, placed by Layout, Margin and Spacing.
class TControlListButton : public TGraphicControl {
public:
    explicit TControlListButton(TComponent* AOwner);
    TControlListButtonStyle Style() const { return style_; }
    void SetStyle(TControlListButtonStyle v) { style_ = v; Invalidate(); }
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* v);
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v) { imageIndex_ = v; Invalidate(); }
    Integer HotImageIndex() const { return hotImageIndex_; }
    void SetHotImageIndex(Integer v) { hotImageIndex_ = v; Invalidate(); }
    Integer PressedImageIndex() const { return pressedImageIndex_; }
    void SetPressedImageIndex(Integer v) { pressedImageIndex_ = v; Invalidate(); }
    Integer DisabledImageIndex() const { return disabledImageIndex_; }
    void SetDisabledImageIndex(Integer v) { disabledImageIndex_ = v; Invalidate(); }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout v) { layout_ = v; Invalidate(); }
    Integer Margin() const { return margin_; }
    void SetMargin(Integer v) { margin_ = v; Invalidate(); }
    Integer Spacing() const { return spacing_; }
    void SetSpacing(Integer v) { spacing_ = v; Invalidate(); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; Invalidate(); }
    // Under the mouse or held down (in a control list: the list's hot or pressed control).
    bool Hot() const;
    bool Pressed() const;
    // The picture for the current state, -1 for none.
    Integer CurrentImageIndex() const;

    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;
    // The frame of the style in r.
    void DrawFrame(TCanvas& canvas, const TRect& r);
    TControlList* OwningList() const;
    TControlListButtonStyle style_ = clbkPushButton;
    TImageList* images_ = nullptr;
    Integer imageIndex_ = -1, hotImageIndex_ = -1, pressedImageIndex_ = -1, disabledImageIndex_ = -1;
    TButtonLayout layout_ = blGlyphLeft;
    Integer margin_ = -1, spacing_ = 4;
    bool wordWrap_ = false;
    bool hot_ = false, down_ = false;
};
