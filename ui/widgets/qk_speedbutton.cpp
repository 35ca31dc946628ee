// TqkSpeedButton: states, groups, flat hot tracking and the painting through the glyph painter.
#include "ui/widgets/qk_buttons.h"

namespace {

bool Designing(const TComponent* c) { return c->ComponentState() & csDesigning; }

}  // namespace

TqkSpeedButton::TqkSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), FGlyph(std::make_unique<TButtonGlyph>()) {
    FGlyph->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 23, 22);
    SetParentFont(true);
    SetColor(clBtnFace);
}

// The handler captures this button, so it is removed before the glyph is destroyed and cannot call
// into a button that is going away.
TqkSpeedButton::~TqkSpeedButton() { FGlyph->OnChange = nullptr; }

void TqkSpeedButton::SetFlat(bool v) {
    if (v == FFlat) return;
    FFlat = v;
    Invalidate();
}

void TqkSpeedButton::SetLayout(TButtonLayout v) {
    if (v == FLayout) return;
    FLayout = v;
    Invalidate();
}

void TqkSpeedButton::SetSpacing(Integer v) {
    if (v == FSpacing) return;
    FSpacing = v;
    Invalidate();
}

void TqkSpeedButton::SetMargin(Integer v) {
    // -1 is the smallest margin accepted; lower values are ignored.
    if (v < -1 || v == FMargin) return;
    FMargin = v;
    Invalidate();
}

void TqkSpeedButton::SetGlyph(const TBitmap& b) {
    FGlyph->SetGlyph(b);
    Invalidate();
}

void TqkSpeedButton::SetNumGlyphs(Integer v) { FGlyph->SetNumGlyphs(std::min<Integer>(v, 4)); }

void TqkSpeedButton::SetTransparent(bool v) {
    if (v == FTransparent) return;
    FTransparent = v;
    Invalidate();
}

void TqkSpeedButton::SetGroupIndex(Integer v) {
    FGroupIndex = v;
    MeldeGruppe();
}

void TqkSpeedButton::SetAllowAllUp(bool v) {
    FAllowAllUp = v;
    MeldeGruppe();
}

void TqkSpeedButton::SetDown(bool v) {
    // A button without a group cannot stay down, so the request turns into a release.
    if (FGroupIndex == 0) v = false;
    if (v == FDown) return;
    // In a group that must keep one button down, a button cannot release itself. It comes up only
    // when another one goes down, through GruppeGedrueckt, which sets FDown directly and so passes
    // by this check.
    if (FDown && !FAllowAllUp) return;
    FDown = v;
    if (v) {
        if (FState == bsUp) Invalidate();
        FState = bsExclusive;
    } else {
        FState = bsUp;
        Repaint();
    }
    if (v) MeldeGruppe();
}

void TqkSpeedButton::MeldeGruppe() {
    if (FGroupIndex == 0 || !Parent()) return;
    TWinControl* p = Parent();
    // Only buttons with the same parent are told, so equal group numbers in different parents do
    // not affect each other.
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TqkSpeedButton*>(p->Controls(i)); b && b != this) b->GruppeGedrueckt(this);
}

void TqkSpeedButton::GruppeGedrueckt(TqkSpeedButton* sender) {
    if (sender->FGroupIndex != FGroupIndex) return;
    // Two buttons of a group cannot both be down, so this one gives way to the sender. A sender
    // that is up passes on only its FAllowAllUp.
    if (sender->FDown && FDown) {
        FDown = false;
        FState = bsUp;
        Invalidate();
    }
    FAllowAllUp = sender->FAllowAllUp;
}

void TqkSpeedButton::EnabledChanged() {
    TGraphicControl::EnabledChanged();
    FGlyph->PrepareCell(Enabled() ? bsUp : bsDisabled, false, false);
    if (!Enabled()) FMouseInControl = false;
    Repaint();
}

void TqkSpeedButton::Click() {
    // A release after a press clicks from MouseUp, after the state has changed.
    if (FDragging) return;
    TGraphicControl::Click();
}

void TqkSpeedButton::DblClick() {
    if (FDown && OnDblClick) OnDblClick(this);
}

void TqkSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && IsEnabled()) {
        if (!FDown) {
            FState = bsDown;
            Invalidate();
        }
        // Set for a button that is already down too, so that MouseUp can release it again.
        FDragging = true;
    }
}

void TqkSpeedButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging) return;
    const bool innen = X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
    // A button that is down keeps its look during the drag; one that is up looks pressed only
    // while the pointer is over it.
    TButtonState neu = FDown ? bsExclusive : (innen ? bsDown : bsUp);
    if (neu != FState) {
        FState = neu;
        Invalidate();
    }
}

void TqkSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging || Button != mbLeft) return;
    // The drag ends and the state changes before the click is raised on the last line, so a click
    // handler reads the new Down value.
    FDragging = false;
    const bool klick = X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
    if (FGroupIndex == 0) {
        FState = bsUp;
        FMouseInControl = false;
        if (klick) Invalidate();
    } else if (klick) {
        SetDown(!FDown);
        // SetDown asks for a redraw only when the state was bsUp. After a press it is usually
        // bsDown, so the button is redrawn here.
        if (FDown) Repaint();
    } else {
        // A release outside the button does not toggle it: a button that was down stays down.
        if (FDown) FState = bsExclusive;
        Repaint();
    }
    if (klick) TGraphicControl::Click();
}

void TqkSpeedButton::MouseEnter() {
    // Hot tracking applies only to flat buttons and pauses while the mouse button is held, so that
    // the frame does not change during a press.
    if (FFlat && IsEnabled() && !FDragging && !FMouseInControl) {
        FMouseInControl = true;
        Repaint();
    }
    TGraphicControl::MouseEnter();
}

void TqkSpeedButton::MouseLeave() {
    if (FFlat && IsEnabled() && !FDragging && FMouseInControl) {
        FMouseInControl = false;
        Invalidate();
    }
    TGraphicControl::MouseLeave();
}

void TqkSpeedButton::Paint() {
    // The disabled look is worked out on painting. When the button is enabled again, the state
    // comes back from FDown, so a pressed group button is pressed again.
    if (!IsEnabled()) {
        FState = bsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
    }
    TCanvas& c = Canvas();
    c.SetFont(Font());
    TRect R = Rect(0, 0, Width(), Height());
    const bool gedrueckt = FState == bsDown || FState == bsExclusive;
    if (FFlat) {
        if (gedrueckt || (FMouseInControl && FState != bsDisabled) || Designing(this)) {
            DrawEdge(&c, R, gedrueckt ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
                     FTransparent ? unsigned(BF_RECT) : unsigned(BF_RECT | BF_MIDDLE));
        } else if (!FTransparent) {
            FillRect(&c, R, Color());
        }
        // The inside shrinks by a pixel on each side whether or not a frame was drawn, so the
        // picture does not jump when the frame appears. A button of 23 by 22 leaves 21 by 20.
        InflateRect(R, -1, -1);
    } else {
        FillRect(&c, R, clBtnFace);
        DrawEdge(&c, R, gedrueckt ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        InflateRect(R, -2, -2);
        // Draws over the second pixel line from the bottom and from the right in the face colour,
        // which leaves a thinner edge there.
        c.Pen().SetColor(clBtnFace);
        c.MoveTo(1, Height() - 2);
        c.LineTo(Width() - 2, Height() - 2);
        c.LineTo(Width() - 2, 0);
    }
    if (FState == bsExclusive && (!FFlat || !FMouseInControl)) {
        // The dither of the face and highlight colours.
        const TColor a = TColor(ColorToRGB(clBtnFace)), b = TColor(ColorToRGB(clBtnHighlight));
        // Neighbouring pixels alternate like a chessboard: (4, 4) takes the highlight colour and
        // (5, 4) the face colour.
        for (Integer y = R.Top; y < R.Bottom; ++y)
            for (Integer x = R.Left; x < R.Right; ++x) c.SetPixels(x, y, (x + y) % 2 ? a : b);
    }
    // A pressed button draws its picture and caption moved by one pixel.
    const Integer d = gedrueckt ? 1 : 0;
    FGlyph->ThemesEnabled = false;
    FGlyph->Draw(c, R, d, Caption(), FLayout, FMargin, FSpacing, FState, FTransparent, 0, false, false, false, false,
                 false, false, nullptr, eButtonUntergrund__None, nullptr);
}
