/*
 * Measures, sizes and paints the button panels of a page switcher bar, and redraws patterned
 * children when their scroll box moves. Width, height and row measures count the same children,
 * those that are visible and not moved to the more menu. Each resize of a flow panel adjusts its
 * bit buttons, but only when its parent is a switcher bar, whose owner form supplies the scaling.
 * Requested patterns are first filtered by the colour scheme and then used in Paint, with the
 * ordinary painting as fallback. The scroll box reaches its panels through their ZeichneNeu.
 */
#include "ui/widgets/qk_flowpanel.h"

#include "core/settings/setups.h"
#include "foundation/screen_service.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_seitenschalter.h"

#include <algorithm>
#include <set>

namespace {

// Scroll messages of a scrolling control; the high word of WParam is the position.
constexpr UINT kWmHScroll = 0x0114;
constexpr UINT kWmVScroll = 0x0115;

// A child counts when it is visible and, for a bit button, not hidden in the more menu.
bool Zaehlt(TControl* c) {
    if (!c->Visible()) return false;
    auto* b = dynamic_cast<TqkBitBtn*>(c);
    return !b || !b->unsichtbar;
}

// Margins of a child without alignment are left out of the sums.
bool MitRaendern(TControl* c) { return c->AlignWithMargins() && c->Align() != alNone; }

Integer Breite(TControl* c) {
    return c->Width() + (MitRaendern(c) ? c->Margins().Left() + c->Margins().Right() : 0);
}

bool NurNeuLayout() { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); }

// Theme patterns need the new layout and a scheme other than these four. Otherwise the
// SetThemaMusterID methods keep the previous id without notice.
bool ThemaErlaubt() {
    if (!NurNeuLayout()) return false;
    const enumFarbschema s = QkFarbschema();
    return s != eFarbschemaKV2 && s != eFarbschemaNachtKV5 && s != eFarbschemaKontrastKV5 && s != eFarbschemaKontrastKV7;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TqkPaintFlowPanel

TqkPaintFlowPanel::TqkPaintFlowPanel(TComponent* AOwner) : TFlowPanel(AOwner) {
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    // The panel uses its own OnResize event for this, so assigning another handler ends the
    // automatic button sizing.
    OnResize = [this](TObject*) { AnpassungBtns(); };
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV5) SetStyleElements(0);
}

void TqkPaintFlowPanel::Paint() {
    // Under eFarbschemaKV2 the pattern painter is not even asked.
    const bool gemalt = QkFarbschema() != eFarbschemaKV2 &&
                        PaintFkt().Paint(fMuster, ThemaMusterID, this, &Canvas(), 0, nullptr, 0, 0);
    if (!gemalt) TFlowPanel::Paint();
    if (OnPaint) OnPaint();
}

// The stored pattern can differ from the requested one: night KV5 turns the light page pattern
// into the normal one, and night KV7 and contrast KV5 drop both. Under eFarbschemaKV2 nothing
// changes at all.
void TqkPaintFlowPanel::SetMuster(enumPaintPanelMuster Value) {
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2) return;
    if (s == eFarbschemaNachtKV5 && Value == ePaintPSeitenHell) Value = ePaintPSeiten;
    if ((s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV5) && (Value == ePaintPSeiten || Value == ePaintPSeitenHell))
        Value = ePaintPNone;
    fMuster = Value;
    SetDoubleBuffered(true);
    Invalidate();
}

void TqkPaintFlowPanel::SetThemaMusterID(enumThemaMusterID id) {
    if (ThemaErlaubt()) ThemaMusterID = id;
}

Integer TqkPaintFlowPanel::AutoHeight() {
    Integer h = 0;
    for (Integer i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!Zaehlt(c)) continue;
        Integer unten = c->Top() + c->Height();
        if (MitRaendern(c)) unten += c->Margins().Top() + c->Margins().Bottom();
        h = std::max(h, unten);
    }
    return h;
}

Integer TqkPaintFlowPanel::getMaxWidth() {
    Integer w = 0;
    for (Integer i = 0; i < ControlCount(); ++i)
        if (Zaehlt(Controls(i))) w += Breite(Controls(i));
    return w > 0 ? w + sicherheitsabstand : w;
}

Integer TqkPaintFlowPanel::AnzahlZeilen() {
    // Rows are told apart by Top alone, so the children must already be laid out when this is
    // called.
    std::set<Integer> zeilen;
    for (Integer i = 0; i < ControlCount(); ++i)
        if (Zaehlt(Controls(i))) zeilen.insert(Controls(i)->Top());
    return std::min<Integer>(3, Integer(zeilen.size()));
}

Integer TqkPaintFlowPanel::getHalbeBreite() {
    const Integer n = ControlCount();
    if (n == 0) return 0;
    if (n == 1) return getMaxWidth();
    Integer erste = 0, zweite = 0;
    for (Integer i = 0; i < n; ++i) {
        TControl* c = Controls(i);
        // The halves are split by child index, hidden children included, but only counted children
        // add width. Five visible children of 40 split into two and three, so the wider half is
        // 120.
        if (!Zaehlt(c)) continue;
        (i < n / 2 ? erste : zweite) += Breite(c);
    }
    return std::max(erste, zweite) + sicherheitsabstand;
}

void TqkPaintFlowPanel::AnpassungBtns() {
    auto* bar = dynamic_cast<TqkSeitenschalterPanel*>(Parent());
    if (!bar) return;
    TqkForm* f = bar->ownerform;
    // Without an owner form the values are used unscaled.
    auto W = [f](Integer v, enumFontFaktor e) { return f ? f->Wert2ScreenX(v, e) : v; };
    for (Integer i = ControlCount() - 1; i >= 0; --i) {
        auto* b = dynamic_cast<TqkBitBtn*>(Controls(i));
        if (!b) continue;
        TControl* c = b;
        if (QkFarbschema() == eFarbschemaKontrastKV7) {
            // Only the KV7 contrast scheme puts a gap on the right of each button; it takes effect
            // through the margins switched on next.
            c->Margins().SetBounds(0, 0, W(6, eFontFaktorWidth), 0);
            c->SetAlignWithMargins(true);
        } else {
            c->SetAlignWithMargins(false);
        }
        SetMuster(NurNeuLayout() ? ePaintPSeiten : ePaintPSeitenHell);
        // A button at the very top is moved down by one pixel.
        if (c->Top() == 0) c->SetTop(1);
        c->SetHeight(W(86, eFontFaktorHeight));
        b->SetqkautoWidth(W(32, eFontFaktorWidth));
    }
}

void TqkPaintFlowPanel::SetWidthOrMargins(Integer w, Byte pos) {
    SetWidth(w);
    if (pos != 2) return;
    Integer summe = 0;
    for (Integer i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        summe += c->Width();
        if (dynamic_cast<TqkBitBtn*>(c) && c->AlignWithMargins())
            summe += c->Margins().Left() + c->Margins().Right();
    }
    // With w = 300 and buttons summing to 200, diff is 90: the panel moves 90 to the right and
    // becomes 210 wide, so its right edge stays put. A panel already narrow enough is left as it
    // is.
    if (summe + 10 < Width()) {
        const Integer diff = Width() - (summe + 10);
        SetBounds(Left() + diff, Top(), summe + 10, Height());
        Realign();
    }
}

void TqkPaintFlowPanel::ZeichneNeu() {
    Repaint();
    if (OnZeichneNeu) OnZeichneNeu(this);
}

// ---------------------------------------------------------------------------------------------
// TqkPaintScrollBox

TqkPaintScrollBox::TqkPaintScrollBox(TComponent* AOwner) : TScrollBox(AOwner) {
    SetParentBackground(false);
    SetParentColor(true);
    OnMouseWheel = [this](TObject* s, TShiftState sh, Integer d, TPoint p, bool& h) { ScrollBoxMouseWheel(s, sh, d, p, h); };
}

void TqkPaintScrollBox::ScrollBoxMouseWheel(TObject*, TShiftState Shift, Integer WheelDelta, TPoint MousePos,
                                            bool& Handled) {
    QkScrollBoxMouseWheel(this, Shift, WheelDelta, MousePos, Handled);
    ZeichneAlleNeu();
    Invalidate();
}

void TqkPaintScrollBox::WndProc(TMessage& Message) {
    // The base class scrolls first, so the children are redrawn at their new places.
    TScrollBox::WndProc(Message);
    if (Message.Msg != kWmHScroll && Message.Msg != kWmVScroll) return;
    const Integer pos = Integer((Message.WParam >> 16) & 0xFFFF);
    const bool horz = Message.Msg == kWmHScroll;
    if (horz && OnScrollHorz) OnScrollHorz(this);
    if (!horz && OnScrollVert) OnScrollVert(this);
    Integer& alt = horz ? althpos : altvpos;
    // The events above fire for each scroll message, but the costly redraw happens only when the
    // position carried by the message differs from the last one.
    if (pos != alt) {
        ZeichneAlleNeu();
        alt = pos;
    }
}

void TqkPaintScrollBox::SetMuster(enumPaintPanelMuster Value) {
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2) return;
    // Less strict than the flow panel: only contrast KV5 drops the page patterns here.
    if (s == eFarbschemaKontrastKV5 && (Value == ePaintPSeiten || Value == ePaintPSeitenHell)) Value = ePaintPNone;
    fMuster = Value;
    SetDoubleBuffered(true);
    Invalidate();
}

void TqkPaintScrollBox::SetThemaMusterID(enumThemaMusterID id) {
    if (ThemaErlaubt()) ThemaMusterID = id;
}

void TqkPaintScrollBox::ZeichneAlleNeu() {
    TWinControl* oben = Parent() ? Parent()->Parent() : nullptr;
    // The window two levels up is locked so that the box and its panels do not appear one after
    // the other. The result is kept because only a lock that was obtained may be released.
    const bool gesperrt = oben && ScreenSS().Lockwindow(oben, u"TqkPaintScrollBox.ZeichneAlleNeu");
    try {
        Repaint();
        for (Integer i = 0; i < ControlCount(); ++i) {
            if (auto* p = dynamic_cast<TqkPaintPanel*>(Controls(i))) p->ZeichneNeu();
            else if (auto* fp = dynamic_cast<TqkPaintFlowPanel*>(Controls(i))) fp->ZeichneNeu();
        }
    } catch (...) {
        // Released before rethrowing, or the window would stay locked after a failed redraw.
        if (gesperrt) ScreenSS().Unlockwindow(oben, u"TqkPaintScrollBox.ZeichneAlleNeu");
        throw;
    }
    if (gesperrt) ScreenSS().Unlockwindow(oben, u"TqkPaintScrollBox.ZeichneAlleNeu");
}
