// Page controls with tab sheets, progress bars and status bars; tool bars (toolbar.h).
#pragma once

#include "platform/vcl/controls.h"
#include "platform/vcl/toolbar.h"

#include <memory>
#include <vector>

class TPageControl;

// State of an item handed to the custom-draw events of tree and list views.
enum TCustomDrawStateItem : unsigned { cdsSelected = 1, cdsGrayed = 2, cdsDisabled = 4, cdsChecked = 8,
                                       cdsFocused = 16, cdsDefault = 32, cdsHot = 64, cdsMarked = 128,
                                       cdsIndeterminate = 256 };
using TCustomDrawState = unsigned;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    TPageControl* PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl* pc);
    void SetParent(TWinControl* AParent) override;
    // A page of a page control fills its display area whatever bounds it is given (a scaling
    // pass over the window's controls sets them one by one).
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);
    // Position among the pages of its page control (-1 without one).
    Integer PageIndex() const;
    void SetPageIndex(Integer v);
    // Position among the visible tabs (-1 when its tab is hidden).
    Integer TabIndex() const;
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v) { imageIndex_ = v; }
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void SetTextValue(const String& v) override;
    friend class TPageControl;
    TPageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
    Integer imageIndex_ = -1;
};

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
// Paints one tab of an owner-drawn page control: its index among the visible tabs, its rectangle
// in the control's co-ordinates and whether it is the selected one.
using TDrawTabEvent = std::function<void(TPageControl* Control, Integer TabIndex, const TRect& Rect, bool Active)>;

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    Integer PageCount() const { return Integer(pages_.size()); }
    TTabSheet* Pages(Integer index) const;
    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* p);
    Integer ActivePageIndex() const;
    void SetActivePageIndex(Integer v);
    // Moves to the next (or previous) page with a visible tab, wrapping around.
    void SelectNextPage(bool goForward, bool checkTabVisible = true);
    TTabSheet* FindNextPage(TTabSheet* cur, bool goForward, bool checkTabVisible) const;
    // Where the pages go: the client area less the tabs and the frame.
    TRect DisplayRect() const;
    Integer TabHeight() const { return tabHeight_; }
    void SetTabHeight(Integer v);
    // With the page frame (at first) the pages keep the frame's margin; without it they fill the
    // control below the tab row, the whole control while no tab is shown.
    bool PageFrame() const { return pageFrame_; }
    void SetPageFrame(bool v);
    // The visible tab at the point, -1 for none.
    Integer IndexOfTabAt(Integer X, Integer Y) const;
    TRect TabRect(Integer tabIndex) const;
    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    // Owner drawing of the tabs: with OwnerDraw and OnDrawTab set, every visible tab is painted by
    // OnDrawTab on Canvas (valid while the event runs) and is TabHeight high when that is set.
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool v);
    TCanvas& Canvas() { return *canvas_; }
    TDrawTabEvent OnDrawTab;
    // For the native side: paints tab i into rect.
    void DrawTab(Integer tabIndex, const TRect& rect, bool active);

    // For the tab sheets and the native side.
    void InsertPage(TTabSheet* p);
    void RemovePage(TTabSheet* p);
    void UpdateTabs();
    void NativeTabChosen(int tabIndex);

protected:
    void Resize() override;
    friend class TTabSheet;
    void PlacePages();
    void ShowActive();
    std::vector<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
    Integer tabHeight_ = 0;
    bool pageFrame_ = true;
    bool updating_ = false;
    bool ownerDraw_ = false;
    std::unique_ptr<TCanvas> canvas_;
};

enum TProgressBarStyle { pbstNormal, pbstMarquee };
enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    Integer Min() const { return min_; }
    void SetMin(Integer v);
    Integer Max() const { return max_; }
    void SetMax(Integer v);
    // Kept within Min..Max.
    Integer Position() const { return position_; }
    void SetPosition(Integer v);
    Integer Step() const { return step_; }
    void SetStep(Integer v) { step_ = v; }
    // Advances by Step; beyond Max it starts again from Min.
    void StepIt();
    // Advances by delta, stopping at Max and Min.
    void StepBy(Integer delta);
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool v) { smooth_ = v; }
    TProgressBarStyle Style() const { return style_; }
    void SetStyle(TProgressBarStyle v);
    TProgressBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TProgressBarOrientation v);

protected:
    void Apply();
    Integer min_ = 0, max_ = 100, position_ = 0, step_ = 10;
    bool smooth_ = false;
    TProgressBarStyle style_ = pbstNormal;
    TProgressBarOrientation orientation_ = pbHorizontal;
};

class TButton;

// A horizontal scroller for one control that may be wider than itself: the control takes the
// scroller's height, and while it is wider, arrow buttons at both ends move it by Increment
// pixels (the one towards an end that is reached is disabled).
class TPageScroller : public TWinControl {
public:
    explicit TPageScroller(TComponent* AOwner);
    TWinControl* Control() const { return control_; }
    // The control becomes the scroller's child.
    void SetControl(TWinControl* c);
    // Pixels the control is scrolled by, 0..MaxPosition.
    Integer Position() const { return position_; }
    void SetPosition(Integer v);
    Integer MaxPosition() const;
    // Width of each arrow button.
    Integer ButtonSize() const { return buttonSize_; }
    void SetButtonSize(Integer v);
    Integer Increment() const { return increment_; }
    void SetIncrement(Integer v) { increment_ = v > 0 ? v : 1; }
    // The arrow buttons are shown (the control is wider than the scroller).
    bool Scrolls() const;
    TButton* ButtonBack() const { return zurueck_; }
    TButton* ButtonForward() const { return vor_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;
    bool ArrangesChildren() const override { return true; }
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Resize() override;

private:
    void Place();
    TWinControl* control_ = nullptr;
    TButton *zurueck_ = nullptr, *vor_ = nullptr;
    Integer position_ = 0, buttonSize_ = 12, increment_ = 24;
    bool placing_ = false;
};

enum TStatusPanelStyle { psText, psOwnerDraw };
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusBar;

class TStatusPanel {
public:
    explicit TStatusPanel(TStatusBar* bar) : bar_(bar) {}
    const String& Text() const { return text_; }
    void SetText(const String& v);
    Integer Width() const { return width_; }
    void SetWidth(Integer v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TStatusPanelStyle Style() const { return style_; }
    void SetStyle(TStatusPanelStyle v);
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel v);
    Integer Index() const;

private:
    void Changed();
    TStatusBar* bar_;
    String text_;
    Integer width_ = 50;
    TAlignment alignment_ = taLeftJustify;
    TStatusPanelStyle style_ = psText;
    TStatusPanelBevel bevel_ = pbLowered;
};

class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
    TStatusPanel* Add();
    Integer Count() const { return Integer(items_.size()); }
    TStatusPanel* Items(Integer index) const;
    TStatusPanel* operator[](Integer index) const { return Items(index); }
    void Delete(Integer index);
    void Clear();
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    friend class TStatusPanel;
    TStatusBar* bar_;
    std::vector<std::unique_ptr<TStatusPanel>> items_;
    Integer updating_ = 0;
};

using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

// The bar at the bottom of a window: panels side by side (the last one reaching the right edge),
// or one simple text.
class TStatusBar : public TCustomControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;
    TStatusPanels& Panels() { return *panels_; }
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool v);
    const String& SimpleText() const { return simpleText_; }
    void SetSimpleText(const String& v);
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool v) { sizeGrip_ = v; Invalidate(); }
    TRect PanelRect(Integer index) const;
    TDrawPanelEvent OnDrawPanel;

protected:
    void Paint() override;
    std::unique_ptr<TStatusPanels> panels_;
    bool simplePanel_ = false;
    String simpleText_;
    bool sizeGrip_ = true;
};
