// TCustomHorizSplitView: a panel docked at the top or the bottom of its parent that opens to a full
// height and closes to a compact strip or to nothing, optionally animated and optionally floating
// over the content beside it. Open and Close may wait half a second, so that a pane which opens
// on mouse enter and closes on mouse leave does not flicker when the mouse only passes by.
// TqkHorizSplitView is the published form, whose Height is the opened height.
#pragma once

#include "platform/vcl/extctrls.h"

enum THorizSplitViewDisplayMode { hsvmDocked, hsvmOverlay };
enum THorizSplitViewCloseStyle { hsvcCollapse, hsvcCompact };
enum THorizSplitViewPlacement { hsvpTop, hsvpBottom };
enum THorizSplitViewState { hsvsOpened, hsvsOpening, hsvsClosed, hsvsClosing };

class TCustomHorizSplitView : public TPanel {
public:
    explicit TCustomHorizSplitView(TComponent* AOwner);
    ~TCustomHorizSplitView() override;

    // Opens (closes) at once with sofort, otherwise 500 ms later unless the other call comes
    // first; Close(true) closes without animation.
    void Open(bool sofort);
    void Close(bool sofort);
    bool InAction() const { return FState == hsvsOpening || FState == hsvsClosing; }
    bool Opened() const { return FState == hsvsOpened; }
    void SetOpened(bool Value);
    THorizSplitViewState State() const { return FState; }
    void DoOpen();
    void DoClose();

    Integer OpenedHeight() const { return FOpenedHeight; }
    void SetOpenedHeight(Integer Value);
    Integer CompactHeight() const { return FCompactHeight; }
    void SetCompactHeight(Integer Value);
    THorizSplitViewCloseStyle CloseStyle() const { return FCloseStyle; }
    void SetCloseStyle(THorizSplitViewCloseStyle Value);
    THorizSplitViewDisplayMode DisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(THorizSplitViewDisplayMode Value);
    THorizSplitViewPlacement Placement() const { return FPlacement; }
    void SetPlacement(THorizSplitViewPlacement Value);
    Word AnimationDelay() const { return FAnimationDelay; }
    void SetAnimationDelay(Word Value);
    Word AnimationStep = 20;
    bool UseAnimation = true;

    TNotifyEvent OnOpening;
    TNotifyEvent OnOpened;
    TNotifyEvent OnClosing;
    TNotifyEvent OnClosed;

    // Scales the control and both heights by M/D.
    void ChangeScale(Integer M, Integer D);
    void SetParent(TWinControl* AParent) override;
    // Clamps the opened and the compact height into the size constraints first.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    TTimer* AnimationTimer() const { return FAnimationTimer; }
    TTimer* StartTimer() const { return FStartTimer; }
    // Reserves the compact strip in the parent while the view floats (overlay mode only).
    TWinControl* OverlayPadding() const { return FOverlayPadding; }

protected:
    virtual void UpdateState(THorizSplitViewState s);
    void SetOpenedHeightRoh(Integer v) { FOpenedHeight = v; }
    void Notification(TComponent* component, TOperation operation) override;

private:
    void AnimationTick();
    void StartTick();
    void Raise(const TNotifyEvent& e) {
        if (e) e(this);
    }
    void Lege(Integer h);
    void ConstrainHeights();

    THorizSplitViewCloseStyle FCloseStyle = hsvcCollapse;
    THorizSplitViewDisplayMode FDisplayMode = hsvmDocked;
    THorizSplitViewPlacement FPlacement = hsvpTop;
    THorizSplitViewState FState = hsvsOpened;
    Integer FCompactHeight = 20;
    Integer FOpenedHeight = 50;
    TWinControl* FOverlayPadding = nullptr;
    Word FAnimationDelay = 15;
    TTimer* FAnimationTimer = nullptr;
    TTimer* FStartTimer = nullptr;
    bool inGrenzen_ = false;
};

class TqkHorizSplitView : public TCustomHorizSplitView {
public:
    using TCustomHorizSplitView::TCustomHorizSplitView;
    // The published height: the control's height; setting it stores the opened height (and while
    // opened also sizes the control).
    Integer GetHeight() const { return TControl::Height(); }
    void SetHeight(Integer Value);
};
