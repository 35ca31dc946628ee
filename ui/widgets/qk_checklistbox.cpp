/*
 * Paints a check list box with word-wrapped items of differing heights, a check box scaled to the
 * resolution and a highlight on the box under the mouse. All this depends on Neu(); without it the
 * base class does the drawing. The constructor hooks the measuring, drawing and mouse handlers;
 * DrawItem then prepares strip, box, font and brush for each item and hands over to Zeichnen
 * through OnDrawItem. HotIndex links the mouse handlers to the painting, and Messen must use the
 * same indents as Zeichnen or wrapped lines no longer fit.
 */
#include "ui/widgets/qk_checklistbox.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/styles.h"
#include "ui/widgets/qk_edit_teile.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"

#include <cmath>

namespace {

// Climbs at most four owners and returns the nearest form, so a list nested in other components
// still finds its scale; nullptr if none is that close.
TqkForm* FormVon(TComponent* c) {
    TComponent* o = c->Owner();
    for (int i = 0; i < 4 && o; ++i, o = o->Owner())
        if (auto* f = dynamic_cast<TqkForm*>(o)) return f;
    return nullptr;
}

}  // namespace

TqkCheckListBox::TqkCheckListBox(TComponent* AOwner) : TCheckListBox(AOwner) {
    SetStyle(lbStandard);
    SetDoubleBuffered(true);
    if (!Neu()) return;
    OnDrawItem = [this](TWinControl*, Integer i, const TRect& r, TOwnerDrawState s) { Zeichnen(i, r, s); };
    OnMeasureItem = [this](TWinControl*, Integer i, Integer& h) { Messen(i, h); };
    // Assigning another OnMouseMove from outside replaces this hot tracking. Off the items
    // ItemAtPos gives -1, which clears the highlight, and an unchanged index returns early to
    // avoid a repaint on every mouse move.
    OnMouseMove = [this](TObject*, TShiftState, Integer X, Integer Y) {
        const Integer i = ItemAtPos(Point(X, Y), true);
        if (i == HotIndex) return;
        HotIndex = i;
        Invalidate();
    };
    OnMouseLeave = [this](TObject*) {
        if (HotIndex < 0) return;
        HotIndex = -1;
        Invalidate();
    };
    // Set last, so that the measuring handler is already in place when the list asks for item
    // heights.
    SetStyle(lbOwnerDrawVariable);
}

bool TqkCheckListBox::Neu() const { return kv::detail::QkKV7(eKV7FktAllg); }

// Without a form in reach the design value is returned unscaled.
Integer TqkCheckListBox::Skaliert(Integer n, bool hoehe) {
    TqkForm* f = FormVon(this);
    return f ? f->Wert2ScreenX(n, hoehe ? eFontFaktorHeight : eFontFaktorWidth) : n;
}

Integer TqkCheckListBox::GetCurrentPPI() {
    TCustomForm* pf = GetParentForm(this);
    auto* qf = dynamic_cast<TqkForm*>(pf);
    const Integer basis = qf ? qf->PixelsPerInch() : ScreenPixelsPerInch;
    if (!Neu() || !oSetups) return basis;
    // Snaps the scaled resolution to fixed steps: with a base of 96, a factor of 1.2 gives 115 and
    // answers 96, while 1.25 gives 120 and answers 144.
    const Integer ppi = static_cast<Integer>(std::nearbyint(basis * oSetups->GetFontSkalFaktor()));
    if (ppi <= 96) return basis;
    if (ppi < 120) return 96;
    if (ppi <= 160) return 144;
    return 192;
}

void TqkCheckListBox::Messen(Integer index, Integer& height) {
    if (index < 0 || index >= Items().Count()) return;
    // Measured in the width it is drawn in, so that no wrapped line is cut off.
    const Integer breite = Columns() > 0 ? ClientWidth() / Columns() : ClientWidth();
    // The width left for text: 4 pixels of reserve, the check column and the 5 unit indent that
    // Zeichnen adds are taken off. At least 1 remains, so a very narrow list still gives a valid
    // rectangle.
    TRect r = Rect(0, 0, std::max<Integer>(1, breite - 4 - GetCheckWidth() - Skaliert(5, false)), 0);
    DrawText(Canvas().Handle(), Items().Get(index), -1, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    const Integer h = r.Height();
    height = h >= 252 ? 255 : h + Skaliert(4, true);
}

TRect TqkCheckListBox::CheckBereich(const TRect& textRect) {
    return Rect(textRect.Left - GetCheckWidth(), textRect.Top, textRect.Left + Skaliert(2, false), textRect.Bottom);
}

void TqkCheckListBox::DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) {
    if (!Neu()) {
        TCheckListBox::DrawItem(index, rect, state);
        return;
    }
    if (index < 0 || index >= Items().Count()) return;
    const bool aktiv = IsEnabled() && ItemEnabled(index);
    TCanvas& cv = Canvas();
    const TRect bereich = CheckBereich(rect);
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(Color());
    cv.FillRect(Rect(bereich.Left, bereich.Top, rect.Left, bereich.Bottom));
    // DrawCheck receives no item index, so the hot state travels in this member. It is reset right
    // after, so that other calls of DrawCheck draw the plain box.
    zeichneHot_ = index == HotIndex;
    DrawCheck(bereich, State(index), aktiv);
    zeichneHot_ = false;
    // The font follows the style where one is in use, else grey text for a disabled item.
    const TCustomStyleServices& st = StyleServices(this);
    const bool stile = !st.IsSystemStyle() && (StyleElements() & seClient);
    cv.SetFont(Font());
    if (stile) {
        TColor c = st.GetStyleFontColor(aktiv ? sfListItemTextNormal : sfListItemTextDisabled);
        cv.Font().SetColor(c != clNone ? c : (aktiv ? Font().Color() : TColor(clGrayText)));
    } else if (!aktiv) {
        cv.Font().SetColor(clGrayText);
    }
    if (state & odSelected) {
        cv.Brush().SetColor(clHighlight);
        // A disabled item keeps its grey text even on the highlight colour.
        if (aktiv) cv.Font().SetColor(clHighlightText);
    } else {
        cv.Brush().SetColor(Color());
    }
    if (OnDrawItem) OnDrawItem(this, index, rect, state);
}

void TqkCheckListBox::DrawCheck(const TRect& r, TCheckBoxState state, bool enabled) {
    if (!Neu()) {
        TCheckListBox::DrawCheck(r, state, enabled);
        return;
    }
    TCanvas& cv = Canvas();
    // The box is 13 pixels at 96 ppi and 26 at 192, centred in the check area.
    const Integer s = static_cast<Integer>(std::nearbyint(13.0 * GetCurrentPPI() / 96.0));
    const Integer x = r.Left + (r.Width() - s) / 2, y = r.Top + (r.Height() - s) / 2;
    const TRect box = Bounds(x, y, s, s);
    const bool hot = zeichneHot_ && enabled;
    cv.Pen().SetWidth(1);
    cv.Pen().SetStyle(psSolid);
    cv.Pen().SetColor(!enabled ? TColor(clGrayText) : hot ? TColor(clHighlight) : TColor(clBtnShadow));
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(!enabled ? TColor(clBtnFace) : hot ? kv::detail::QkFarbeProzent(clHighlight, 85) : TColor(clWindow));
    cv.Rectangle(box);
    const TColor zeichen = enabled ? TColor(clWindowText) : TColor(clGrayText);
    if (state == cbGrayed) {
        cv.Brush().SetColor(zeichen);
        const Integer m = std::max<Integer>(3, s / 4);
        cv.FillRect(Rect(x + m, y + m, x + s - m, y + s - m));
    } else if (state == cbChecked) {
        cv.Pen().SetColor(zeichen);
        cv.Pen().SetWidth(std::max<Integer>(2, s / 7));
        // For s = 13 the tick runs through the offsets (3,6), (5,9) and (9,3), using integer
        // division.
        cv.Polyline({{x + s / 4, y + s / 2}, {x + s * 2 / 5, y + s * 7 / 10}, {x + s * 3 / 4, y + s / 4}});
        cv.Pen().SetWidth(1);
    }
}

void TqkCheckListBox::Zeichnen(Integer index, const TRect& rect, TOwnerDrawState) {
    TCanvas& cv = Canvas();
    if (!QkUseThemes()) {
        cv.Pen().SetColor(clGray);
        // A disabled item keeps its grey text.
        if (IsEnabled() && ItemEnabled(index)) cv.Font().SetColor(kv::detail::QkSchwarzWeiss(cv.Brush().Color(), 0));
    }
    cv.Brush().SetStyle(bsSolid);
    cv.FillRect(rect);
    TRect r = rect;
    if (Style() == lbOwnerDrawVariable) {
        r.Left += Skaliert(5, false);
        r.Top += Skaliert(2, true);
    } else {
        r.Left += Skaliert(8, false);
        r.Top += Skaliert(2, true);
    }
    // The clear brush keeps the text from painting its own background over the filled row.
    cv.Brush().SetStyle(bsClear);
    const unsigned flags = DT_WORDBREAK | DT_NOPREFIX;
    DrawText(cv.Handle(), Items().Get(index), -1, r, flags);
}

void TqkCheckListBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCheckListBox::MouseDown(Button, Shift, X, Y);
    if (!Neu() || Button != mbLeft) return;
    const Integer i = ItemAtPos(Point(X, Y), true);
    if (i < 0 || !IsEnabled() || !ItemEnabled(i)) return;
    const TRect r = ItemRect(i);
    // The base class has already dealt with a click on the box; switching again here would undo
    // it. Only clicks on the text go on.
    if (X < CheckBereich(Rect(r.Left + GetCheckWidth(), r.Top, r.Right, r.Bottom)).Right) return;
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; otherwise grayed is
    // skipped.
    switch (State(i)) {
    case cbUnchecked: SetState(i, AllowGrayed() ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(i, cbUnchecked); break;
    case cbGrayed: SetState(i, cbChecked); break;
    }
    // Set before the event, so that its handler can read which item was switched.
    ClickIndex = i;
    if (OnClickCheck) OnClickCheck(this);
}
