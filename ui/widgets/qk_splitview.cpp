/*
 * Keeps a panel's open and closed state and moves its height between the two. Open and Close store
 * the wanted direction in the start timer's Tag and act at once or when that timer fires; DoOpen
 * and DoClose then pass a new state to UpdateState. Without animation UpdateState sets the final
 * bounds itself; with it the animation timer changes the height tick by tick, and AnimationTick
 * reports the end state back to UpdateState. These size changes call TPanel::SetBounds directly
 * and so skip the clamping in this class's SetBounds.
 */
#include "ui/widgets/qk_splitview.h"

#include "platform/rtl/sysutils.h"

#include <algorithm>

TCustomHorizSplitView::TCustomHorizSplitView(TComponent* AOwner) : TPanel(AOwner) {
    SetParentBackground(false);
    SetShowCaption(false);
    SetDoubleBuffered(true);
    SetBevelOuter(bvNone);
    // The state starts as hsvsOpened, so the first height has to equal the initial FOpenedHeight
    // of 50.
    TPanel::SetBounds(Left(), Top(), Width(), 50);
    SetAlign(alTop);
    FAnimationTimer = new TTimer(this);
    FAnimationTimer->SetEnabled(false);
    // Equals the initial FAnimationDelay. SetAnimationDelay returns early for an unchanged value,
    // so a different interval here would survive a call with 15.
    FAnimationTimer->SetInterval(15);
    FAnimationTimer->OnTimer = [this](TObject*) { AnimationTick(); };
    FStartTimer = new TTimer(this);
    FStartTimer->SetEnabled(false);
    FStartTimer->SetInterval(500);
    FStartTimer->OnTimer = [this](TObject*) { StartTick(); };
}

TCustomHorizSplitView::~TCustomHorizSplitView() = default;

void TCustomHorizSplitView::Notification(TComponent* component, TOperation operation) {
    TPanel::Notification(component, operation);
    if (operation == opRemove && component == FOverlayPadding) FOverlayPadding = nullptr;
}

void TCustomHorizSplitView::Open(bool sofort) {
    FStartTimer->SetTag(1);
    // Disabling first makes a repeated call start the full 500 ms again and cancels a wait begun
    // by Close, because both share this timer and the Tag names the last request.
    FStartTimer->SetEnabled(false);
    if (sofort) DoOpen();
    else FStartTimer->SetEnabled(true);
}

void TCustomHorizSplitView::Close(bool sofort) {
    FStartTimer->SetTag(0);
    FStartTimer->SetEnabled(false);
    if (!sofort) {
        FStartTimer->SetEnabled(true);
        return;
    }
    const bool anim = UseAnimation;
    // With animation off, UpdateState sets the closed bounds directly. The flag is put back on the
    // exception path too, since an OnClosed handler runs inside DoClose and may throw.
    UseAnimation = false;
    try {
        DoClose();
    } catch (...) {
        UseAnimation = anim;
        throw;
    }
    UseAnimation = anim;
}

void TCustomHorizSplitView::StartTick() {
    FStartTimer->SetEnabled(false);
    if (FStartTimer->Tag() == 1) DoOpen();
    else DoClose();
}

void TCustomHorizSplitView::DoOpen() {
    // A view in hsvsClosing passes this test, so with animation an opening during a close turns
    // the movement round from the height reached so far.
    if (FState == hsvsOpened || FState == hsvsOpening) return;
    UpdateState(UseAnimation ? hsvsOpening : hsvsOpened);
}

void TCustomHorizSplitView::DoClose() {
    if (FState == hsvsClosed || FState == hsvsClosing) return;
    UpdateState(UseAnimation ? hsvsClosing : hsvsClosed);
}

void TCustomHorizSplitView::SetOpened(bool Value) {
    if (!UseAnimation || HasState(csDesigning) || HasState(csReading)) UpdateState(Value ? hsvsOpened : hsvsClosed);
    else UpdateState(Value ? hsvsOpening : hsvsClosing);
}

// Sets the state before an event is raised, so handlers that call State, Opened or InAction see
// the new one.
void TCustomHorizSplitView::UpdateState(THorizSplitViewState s) {
    FState = s;
    if (!UseAnimation || HasState(csDesigning) || HasState(csReading)) {
        const bool kompakt = FCloseStyle == hsvcCompact;
        if (s != hsvsOpened) {
            const Integer ziel = kompakt ? FCompactHeight : 0;
            // Keeps the bottom edge: Top 300 and Height 50 with a compact height of 20 become Top
            // 330 and Height 20, both ending at 350.
            if (FPlacement == hsvpBottom) TPanel::SetBounds(Left(), Top() + Height() - ziel, Width(), ziel);
            else TPanel::SetBounds(Left(), Top(), Width(), ziel);
            Raise(OnClosed);
        } else {
            Integer top = Top();
            // Counts from the closed height: Top 330 with compact height 20 and opened height 50
            // gives 300, so the bottom edge stays at 350.
            if (FPlacement == hsvpBottom) top = kompakt ? top + FCompactHeight - FOpenedHeight : top - FOpenedHeight;
            TPanel::SetBounds(Left(), top, Width(), FOpenedHeight);
            Raise(OnOpened);
        }
        return;
    }
    FAnimationTimer->SetEnabled(s == hsvsOpening || s == hsvsClosing);
    switch (s) {
    case hsvsOpened: Raise(OnOpened); break;
    case hsvsOpening: Raise(OnOpening); break;
    case hsvsClosed: Raise(OnClosed); break;
    case hsvsClosing: Raise(OnClosing); break;
    }
}

// Puts the view at height h, keeping its bottom edge when it sits at the bottom.
void TCustomHorizSplitView::Lege(Integer h) {
    if (FPlacement == hsvpBottom) TPanel::SetBounds(Left(), Top() + Height() - h, Width(), h);
    else TPanel::SetBounds(Left(), Top(), Width(), h);
}

void TCustomHorizSplitView::AnimationTick() {
    // Close(true) during an opening animation takes the direct branch of UpdateState, which leaves
    // this timer on; the next tick stops it here.
    if (FState == hsvsOpened || FState == hsvsClosed) {
        FAnimationTimer->SetEnabled(false);
        return;
    }
    if (FState == hsvsOpening) {
        const Integer h = std::min<Integer>(Height() + AnimationStep, FOpenedHeight);
        Lege(h);
        if (Height() >= FOpenedHeight) UpdateState(hsvsOpened);
        return;
    }
    const Integer unten = FCloseStyle == hsvcCompact ? FCompactHeight : 0;
    // The inner limit brings a view taller than FOpenedHeight down to that height at least; the
    // outer one stops at the closed height. From 50 with hsvcCollapse and a step of 20 the heights
    // are 30, 10 and 0.
    const Integer h = std::max<Integer>(std::min<Integer>(Height() - AnimationStep, FOpenedHeight), unten);
    Lege(h);
    if (Height() <= unten) UpdateState(hsvsClosed);
}

void TCustomHorizSplitView::SetOpenedHeight(Integer Value) {
    if (Value == FOpenedHeight) return;
    FOpenedHeight = Value;
    if (FOpenedHeight < FCompactHeight) FOpenedHeight = FCompactHeight;
    if (Constraints().MaxHeight > 0 && Constraints().MaxHeight < FOpenedHeight) FOpenedHeight = Constraints().MaxHeight;
    if (FState == hsvsOpened) TPanel::SetBounds(Left(), Top(), Width(), FOpenedHeight);
}

void TCustomHorizSplitView::SetCompactHeight(Integer Value) {
    if (Value == FCompactHeight) return;
    FCompactHeight = Value;
    if (Constraints().MinHeight > 0 && FCompactHeight < Constraints().MinHeight) FCompactHeight = Constraints().MinHeight;
    if (FCompactHeight > FOpenedHeight) FCompactHeight = FOpenedHeight;
    if (FCloseStyle != hsvcCompact) return;
    if (FDisplayMode == hsvmOverlay && FOverlayPadding) FOverlayPadding->SetHeight(FCompactHeight);
    if (FState == hsvsClosed || FState == hsvsClosing) TPanel::SetBounds(Left(), Top(), Width(), FCompactHeight);
}

void TCustomHorizSplitView::SetCloseStyle(THorizSplitViewCloseStyle Value) {
    if (Value == FCloseStyle) return;
    FCloseStyle = Value;
    const Integer ziel = Value == hsvcCompact ? FCompactHeight : 0;
    if (FState == hsvsClosed) {
        if (FOverlayPadding) FOverlayPadding->SetHeight(ziel);
        Lege(ziel);
    } else if (FState == hsvsOpened && FDisplayMode == hsvmOverlay) {
        if (FOverlayPadding) FOverlayPadding->SetHeight(ziel);
    }
}

void TCustomHorizSplitView::SetDisplayMode(THorizSplitViewDisplayMode Value) {
    if (Value == FDisplayMode) return;
    FDisplayMode = Value;
    if (Value == hsvmDocked) {
        SetAlign(FPlacement == hsvpBottom ? alBottom : alTop);
        delete FOverlayPadding;
        FOverlayPadding = nullptr;
        return;
    }
    // Taken before the padding enters the parent and the alignment is dropped, since both can move
    // the view.
    const TRect gemerkt = BoundsRect();
    if (!FOverlayPadding) {
        FOverlayPadding = new TWinControl(this);
        FOverlayPadding->FreeNotification(this);
    }
    FOverlayPadding->SetAlign(FPlacement == hsvpBottom ? alBottom : alTop);
    FOverlayPadding->SetHeight(FCloseStyle == hsvcCompact ? FCompactHeight : 0);
    FOverlayPadding->SetParent(Parent());
    if (Parent()) FOverlayPadding->SendToBack();
    SetAlign(alNone);
    if (FPlacement == hsvpBottom) {
        if (FState == hsvsClosed) SetTop(FOverlayPadding->Top());
        else SetBoundsRect(gemerkt);
        SetAnchors(akLeft | akRight | akBottom);
    } else {
        SetBoundsRect(gemerkt);
        SetAnchors(akLeft | akTop | akRight);
    }
    BringToFront();
}

void TCustomHorizSplitView::SetPlacement(THorizSplitViewPlacement Value) {
    if (Value == FPlacement) return;
    FPlacement = Value;
    const bool overlay = FDisplayMode == hsvmOverlay;
    if (Value == hsvpBottom) {
        // Aligning first lets the parent move the view to the new edge; a floating view then keeps
        // those bounds once the alignment is released.
        SetAlign(alBottom);
        const TRect gemerkt = BoundsRect();
        if (overlay) {
            SetAlign(alNone);
            SetBoundsRect(gemerkt);
            SetAnchors(akLeft | akRight | akBottom);
        }
    } else {
        SetAlign(alTop);
        SetLeft(0);
        const TRect gemerkt = BoundsRect();
        if (overlay) {
            SetAlign(alNone);
            SetBoundsRect(gemerkt);
            SetAnchors(akLeft | akTop | akRight);
        }
    }
    if (FOverlayPadding) FOverlayPadding->SetAlign(Value == hsvpBottom ? alBottom : alTop);
}

void TCustomHorizSplitView::SetAnimationDelay(Word Value) {
    if (Value == FAnimationDelay) return;
    FAnimationDelay = Value;
    // A delay of 0 turns animation off and any other value turns it on, overriding what was set
    // directly in UseAnimation.
    UseAnimation = Value != 0;
    FAnimationTimer->SetInterval(Value);
}

void TCustomHorizSplitView::SetParent(TWinControl* AParent) {
    TPanel::SetParent(AParent);
    if (FOverlayPadding) {
        FOverlayPadding->SetParent(AParent);
        if (AParent) FOverlayPadding->SendToBack();
    }
}

void TCustomHorizSplitView::ConstrainHeights() {
    auto grenze = [this](Integer v) {
        const TSizeConstraints& c = Constraints();
        // A constraint of 0 means no limit. The clamped values replace the stored ones: with
        // MaxHeight 40 an opened height of 50 becomes 40 and stays so after the limit is lifted.
        if (c.MaxHeight > 0 && c.MaxHeight < v) return c.MaxHeight;
        if (c.MinHeight > 0 && c.MinHeight > v) return c.MinHeight;
        return v;
    };
    FOpenedHeight = grenze(FOpenedHeight);
    FCompactHeight = grenze(FCompactHeight);
}

void TCustomHorizSplitView::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    ConstrainHeights();
    TPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCustomHorizSplitView::ChangeScale(Integer M, Integer D) {
    if (D == 0) return;
    TPanel::SetBounds(MulDiv(Left(), M, D), MulDiv(Top(), M, D), MulDiv(Width(), M, D), MulDiv(Height(), M, D));
    SetCompactHeight(MulDiv(FCompactHeight, M, D));
    SetOpenedHeight(MulDiv(FOpenedHeight, M, D));
}

void TqkHorizSplitView::SetHeight(Integer Value) {
    if (Value == OpenedHeight()) return;
    // Stored without clamping; only the control's own size follows the constraints.
    SetOpenedHeightRoh(Value);
    // In the other states the stored value is enough; the next opening reads it.
    if (!Opened()) return;
    try {
        TControl::SetHeight(Value);
    } catch (const Exception&) {
        // The opened height keeps the new value; the control keeps the size it could take.
    }
}
