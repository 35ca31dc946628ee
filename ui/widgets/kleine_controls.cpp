/*
 * Gives small form controls their size, place and looks from the settings and the colour scheme.
 * The check box derives its height from the font-scaled pixel density and places a label by it,
 * and the speed button paints itself from its state. The separator line reads its neighbours'
 * places in Update, which each owner setter calls, so a neighbour moved later takes effect at the
 * next Update.
 */
#include "ui/widgets/kleine_controls.h"

#include "core/settings/setups.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

// ---------------------------------------------------------------------------------------------
// TqkCheckBox

Integer TqkCheckBox::GetCurrentPPI() const {
    auto* f = dynamic_cast<TqkForm*>(GetParentForm(this));
    const Integer p = f ? f->PixelsPerInch() : ScreenPixelsPerInch;
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktAllg)) return p;
    // With 96 dpi, scale 1.05 gives 101 and snaps to 96, 1.25 gives 120 and snaps to 144, 1.75
    // gives 168 and snaps to 192. At 96 or below, the form's own density is returned unscaled.
    const Integer v = RundeGerade(p * oSetups->GetFontSkalFaktor());
    if (v <= 96) return p;
    if (v < 120) return 96;
    if (v <= 160) return 144;
    return 192;
}

Integer TqkCheckBox::CheckHeight() const {
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktAllg)) return 15;
    // Integer division cuts: 96, 144 and 192 give 15, 22 and 30 pixels.
    return GetCurrentPPI() * 15 / 96;
}

void TqkCheckBox::PositioniereZuLabel(TControl* tl) {
    if (!tl) return;
    const Integer h = CheckHeight();
    // A label at 100 and 30 high with h 22 puts the box at 104; the label then starts 33 pixels
    // right of the box's left edge.
    SetBounds(Left(), tl->Top() + (tl->Height() - h) / 2, Width(), h);
    tl->SetLeft(Left() + RundeGerade(1.5 * h));
}

// ---------------------------------------------------------------------------------------------
// TZelkLinie

TZelkLinie::TZelkLinie(TComponent* AOwner) : TShape(AOwner) {
    SetCaption(u"");
    SetShape(stRectangle);
    Brush().SetStyle(bsClear);
    Pen().SetColor(0x2EFEFEF);
    SetHeight(1);
    SetVisible(true);
    SetEnabled(true);
    SetStyleElements(0);
}

void TZelkLinie::Beobachte(TControl* alt, TControl* neu) {
    // The field already holds the new control when this runs, so an old one that still serves on
    // the other side keeps its notification.
    if (alt && alt != neu && alt != FOwnerLeft && alt != FOwnerRight) alt->RemoveFreeNotification(this);
    if (neu) neu->FreeNotification(this);
}

void TZelkLinie::SetOwnerLeft(TControl* c) {
    TControl* alt = FOwnerLeft;
    FOwnerLeft = c;
    Beobachte(alt, c);
    Update();
}

void TZelkLinie::SetOwnerRight(TControl* c) {
    TControl* alt = FOwnerRight;
    FOwnerRight = c;
    Beobachte(alt, c);
    Update();
}

void TZelkLinie::Notification(TComponent* component, TOperation operation) {
    TShape::Notification(component, operation);
    if (operation != opRemove) return;
    // Both are tested because one control may serve on both sides. The line keeps its place until
    // the next Update.
    if (component == FOwnerLeft) FOwnerLeft = nullptr;
    if (component == FOwnerRight) FOwnerRight = nullptr;
}

void TZelkLinie::Update() {
    switch (QkFarbschema()) {
    case eFarbschemaNachtKV5:
    case eFarbschemaNachtKV7: Pen().SetColor(0x555555); break;
    case eFarbschemaKontrastKV5:
    case eFarbschemaKontrastKV7: Pen().SetColor(0xCCCCCC); break;
    default: Pen().SetColor(QkUseThemes() ? 0x808080 : 0xDDDDDD); break;
    }
    SetHeight(1);
    TControl* l = FOwnerLeft;
    TControl* r = FOwnerRight;
    if (l && r) {
        const Integer top = r->Top() + (r->Height() - l->Height()) / 2;
        // Moves the caption itself so that it is centred on the field.
        if (l->Top() != top) l->SetTop(top);
        // The line lies on the field's last pixel row and ends 6 pixels before it: from 10, with
        // the field at 150, it is 134 wide.
        SetBounds(l->Left(), r->Top() + r->Height() - 1, r->Left() - l->Left() - 6, 1);
    } else if (l) {
        SetBounds(l->Left(), Top(), l->Width() + 10, 1);
    } else if (r) {
        SetBounds(r->Left() - 10, r->Top() + r->Height() - 1, r->Width() + 10, 1);
    }
    TShape::Update();
}

// ---------------------------------------------------------------------------------------------
// TZelkBtn

TZelkBtn::TZelkBtn(TComponent* AOwner) : TSpeedButton(AOwner) {
    SetFlat(true);
    SetTransparent(true);
    zelkcolor = 0xAADFFF;
}

namespace {
enum Zustand { zOben, zAus, zGedrueckt, zExklusiv };

// The checkered fill of an exclusive button.
void Kariert(TCanvas& cv, const TRect& r) {
    const TColorRef a = ColorToRGB(clBtnFace), b = ColorToRGB(clBtnHighlight);
    for (Integer y = r.Top; y < r.Bottom; ++y)
        for (Integer x = r.Left; x < r.Right; ++x) cv.SetPixels(x, y, TColor(((x + y) & 1) ? b : a));
}
}  // namespace

void TZelkBtn::Paint() {
    TCanvas& cv = Canvas();
    const Integer W = Width(), H = Height();
    // The order ranks the states: disabled beats pressed, and pressed beats down.
    const Zustand z = !Enabled() ? zAus : Pressed() ? zGedrueckt : Down() ? zExklusiv : zOben;
    const bool unten = z == zGedrueckt || z == zExklusiv;
    const bool ueber = MouseInControl();
    TRect r = Rect(0, 0, W, H);
    if (Flat()) {
        if (unten || (ueber && z != zAus)) {
            DrawEdge(&cv, r, unten ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        } else if (!Transparent()) {
            cv.Brush().SetColor(Color());
            cv.FillRect(r);
        }
        InflateRect(r, -1, -1);
    } else {
        DrawEdge(&cv, r, unten ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    }
    if (z == zExklusiv && (!Flat() || !ueber)) Kariert(cv, r);
    cv.SetFont(Font());
    if (!Flat()) {
        cv.Brush().SetStyle(bsClear);
        cv.TextOut((W - cv.TextWidth(Caption())) / 2, (H - cv.TextHeight(Caption())) / 2, Caption());
        return;
    }
    // Only the flat button gets here; its rounded box is painted over any checkered fill.
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(zelkcolor);
    cv.Pen().SetStyle(psSolid);
    cv.Pen().SetColor(z == zAus ? clSilver : clBlack);
    if (z == zAus) cv.Font().SetColor(clSilver);
    cv.RoundRect(1, 1, W - 1, H - 1, 10, 10);
    cv.Brush().SetStyle(bsClear);
    cv.TextOut((W - cv.TextWidth(Caption())) / 2, (H - cv.TextHeight(Caption())) / 2, Caption());
}
