/*
 * Draws the program's panels and runs their pop-up behaviour. TqkPanel paints its frame, bevels
 * and caption from its own colours and owns two shadow windows, made at the first showing and then
 * switched by visibility changes. AnimOpen picks a side and a rectangle, slides the panel in and
 * leaves the shadows to that same visibility path; AnimClose slides it back. The transparent panel
 * draws a kept copy of its parent while erasing. The painted panel asks the pattern painter for
 * its face, falls back to the flat one of TqkPanel, and filters patterns and topics by colour
 * scheme before storing them.
 */
#include "ui/widgets/qk_panel.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/window_effects.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_schatten.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {
void Monitor(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, 0);
}

// The owner is asked first, the parent chain only after it. The result is null when neither leads
// to a TqkForm, so a caller needs a fallback.
TqkForm* BesitzerForm(TControl* c) {
    if (auto* f = dynamic_cast<TqkForm*>(c->Owner())) return f;
    return dynamic_cast<TqkForm*>(GetParentForm(c));
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// TqkPanel

TqkPanel::TqkPanel(TComponent* AOwner) : TPanel(AOwner) {
    SetParentBackground(false);
    SetMessageHandler(CM_VISIBLECHANGED, [this](TMessage& m) { CMVisibleChanged(m); });
}

// The windows go while the panel is still whole: their destructor calls RemoveFreeNotification on
// the control they shadow, which is this panel.
TqkPanel::~TqkPanel() {
    delete FRShadow;
    FRShadow = nullptr;
    delete FBShadow;
    FBShadow = nullptr;
}

void TqkPanel::SetBorderColor(TColor Value) {
    if (Value == FBorderColor) return;
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBorderStyle(bsSingle);
    FBorderColor = Value;
    Invalidate();
}

void TqkPanel::SetLightColor(TColor Value) {
    if (Value == FLightColor) return;
    FLightColor = Value;
    Invalidate();
}

void TqkPanel::SetShadowColor(TColor Value) {
    if (Value == FShadowColor) return;
    FShadowColor = Value;
    Invalidate();
}

void TqkPanel::SetShadow(bool Value) {
    if (Value == FShadow) return;
    // The flag has to be stored before ShowShadow runs, because ShowShadow asks ShadowAvailable,
    // which answers from it.
    FShadow = Value;
    if (!FRShadow && !FBShadow) return;  // the windows come with the next showing
    if (Value) ShowShadow();
    else HideShadow();
}

bool TqkPanel::ShadowAvailable() { return FShadow; }

// The two windows are made once and reused. SetControl places them from the panel's present
// position and size, so the panel needs its final bounds before this call.
void TqkPanel::ShowShadow() {
    if (!ShadowAvailable()) return;
    if (!FRShadow) FRShadow = new TqkShadowWindow(this, csRight);
    if (!FBShadow) FBShadow = new TqkShadowWindow(this, csBottom);
    FRShadow->SetControl(this);
    FBShadow->SetControl(this);
}

void TqkPanel::HideShadow() {
    if (FRShadow) FRShadow->Hide();
    if (FBShadow) FBShadow->Hide();
}

void TqkPanel::ChangeScale_(Integer M, Integer D) { kv::detail::SkaliereControl(this, M, D); }

void TqkPanel::CMVisibleChanged(TMessage&) {
    if (!FShadow) return;
    if (Visible()) ShowShadow();
    else HideShadow();
}

void TqkPanel::Paint() {
    TCanvas& cv = Canvas();
    if (FLightColor == clBtnHighlight && FShadowColor == clBtnShadow) {
        TPanel::Paint();
    } else {
        // Frame3D shrinks r by the width it draws. The calls therefore run from the outside in,
        // and what remains of r is the face to fill.
        TRect r = ClientRect();
        if (BorderStyle() == bsSingle) {
            Frame3D(cv, r, clBtnShadow, clBtnHighlight, 1);
            Frame3D(cv, r, cl3DDkShadow, cl3DLight, 1);
        }
        auto rahmen = [&](TBevelCut b, Integer breite) {
            const bool tief = b == bvLowered;
            // The first colour goes to the top and left edges, the second to the bottom and right;
            // a lowered bevel swaps them.
            Frame3D(cv, r, tief ? FShadowColor : FLightColor, tief ? FLightColor : FShadowColor, breite);
        };
        if (BevelOuter() != bvNone) rahmen(BevelOuter(), std::max<Integer>(BevelWidth(), 1));
        // With the panel's colour on both sides this draws no visible edge; it fills the
        // BorderWidth ring and moves r inwards for the inner bevel.
        Frame3D(cv, r, Color(), Color(), BorderWidth());
        if (BevelInner() != bvNone) rahmen(BevelInner(), BevelWidth());
        cv.Brush().SetColor(Color());
        cv.Brush().SetStyle(bsSolid);
        cv.FillRect(r);
        if (ShowCaption() && !Caption().empty()) {
            cv.Brush().SetStyle(bsClear);
            cv.SetFont(Font());
            // The caption gets a band one text line high in the middle of r: with r.Top 2, a
            // height of 40 and a text height of 16 it runs from 14 to 30.
            const Integer th = cv.TextHeight(u"W");
            TRect band = r;
            band.Top = r.Top + (r.Height() - th) / 2;
            band.Bottom = band.Top + th;
            unsigned flags = DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
            flags |= Alignment() == taCenter ? DT_CENTER : Alignment() == taRightJustify ? DT_RIGHT : DT_LEFT;
            DrawText(cv.Handle(), Caption(), -1, band, flags);
        }
    }
    // The own border colour replaces the single frame.
    if (FBorderColor != 0 && BorderStyle() == bsSingle) {
        // Rectangle also fills its inside with the brush; the clear style keeps the face and
        // caption just painted.
        cv.Brush().SetStyle(bsClear);
        cv.Pen().SetWidth(1);
        cv.Pen().SetStyle(psSolid);
        cv.Pen().SetColor(FBorderColor);
        cv.Rectangle(0, 0, Width(), Height());
        // The single frame drawn above is two pixels wide. This second rectangle covers its inner
        // line with the panel colour, so one line in the border colour remains.
        cv.Pen().SetColor(Color());
        cv.Rectangle(1, 1, Width() - 1, Height() - 1);
    }
}

// Does nothing without a dock control or a parent. Example: parent 800 × 600, dock control 80 × 20
// at (700, 100), panel and minimum 300 × 250, right side asked for. The right has only 20 pixels,
// the left 700, so the panel opens on the left at x = 400; y would be -15 and becomes 0.
void TqkPanel::AnimOpen(enumAnimRichtung eRichtung, TControl* DockControl) {
    TWinControl* par = Parent();
    if (!DockControl || !par) return;
    // 1. The dock control in the panel's parent's co-ordinates, the panel, the parent.
    TPoint dp = Point(DockControl->Left(), DockControl->Top());
    // Left and Top count from the dock control's own parent, so under another parent they are
    // converted by way of the screen.
    if (DockControl->Parent() && DockControl->Parent() != par)
        dp = par->ScreenToClient(DockControl->Parent()->ClientToScreen(dp));
    const Integer Dl = dp.X, Dt = dp.Y, Dw = DockControl->Width(), Dh = DockControl->Height();
    const Integer Pw = Width(), Ph = Height();
    const Integer Aw = par->Width(), Ah = par->Height();
    // 2. The smallest size in pixels.
    TqkForm* f = BesitzerForm(this);
    // The minimum is kept in design units and scaled by the form's font factors; without a TqkForm
    // it is taken as pixels.
    const Integer minW = f ? f->Wert2ScreenX(MinBreite, eFontFaktorWidth) : MinBreite;
    const Integer minH = f ? f->Wert2ScreenX(MinHoehe, eFontFaktorHeight) : MinHoehe;
    // 3. and 4. The side.
    const Integer raumLinks = Dl, raumRechts = Aw - (Dl + Dw);
    auto platz = [&](enumAnimRichtung r) {
        switch (r) {
        case eAnimRichtungNachLinks: return raumLinks >= minW;
        case eAnimRichtungNachOben: return Dt >= minH;
        case eAnimRichtungNachRechts: return raumRechts >= minW;
        default: return Ah - (Dt + Dh) >= minH;
        }
    };
    // Takes the first of two sides with enough room. The third is taken unchecked, so the size
    // steps below must cope with a side that is too small.
    auto erste = [&](enumAnimRichtung a, enumAnimRichtung b, enumAnimRichtung sonst) {
        return platz(a) ? a : platz(b) ? b : sonst;
    };
    enumAnimRichtung seite = eRichtung;
    if (!platz(eRichtung)) {
        switch (eRichtung) {
        case eAnimRichtungNachLinks:
            seite = erste(eAnimRichtungNachRechts, eAnimRichtungNachUnten, eAnimRichtungNachOben);
            break;
        case eAnimRichtungNachOben:
            seite = erste(eAnimRichtungNachUnten, eAnimRichtungNachRechts, eAnimRichtungNachLinks);
            break;
        case eAnimRichtungNachRechts:
            seite = erste(eAnimRichtungNachLinks, eAnimRichtungNachUnten, eAnimRichtungNachOben);
            break;
        default:
            seite = erste(eAnimRichtungNachOben, eAnimRichtungNachRechts, eAnimRichtungNachLinks);
            break;
        }
    }
    animRichtung = seite;
    // 5. and 6. The rectangle.
    Integer x, y, w, h;
    if (seite == eAnimRichtungNachLinks || seite == eAnimRichtungNachRechts) {
        const bool links = seite == eAnimRichtungNachLinks;
        // Beside the dock control the minimum width wins over the room available, whereas above or
        // below it the room limits the height.
        w = std::max(std::min(Pw, links ? raumLinks : raumRechts), minW);
        x = links ? std::max<Integer>(Dl - w, 0) : Dl + Dw;
        h = std::max(std::min(Ph, Ah), minH);
        y = std::min(std::max<Integer>(Dt + Dh / 2 - h / 2, 0), Ah - h);
    } else {
        const bool oben = seite == eAnimRichtungNachOben;
        w = oben ? std::max(std::min(Pw, Aw), minW) : std::min(std::max(Pw, minW), Aw);
        // With more room to the left of the dock control the right edges are aligned, otherwise
        // the left ones. With a parent width of 800 and a dock control 80 wide at 600, a panel 300
        // wide starts at 380.
        if (Dl > Aw - (Dl + Dw)) {
            w = std::min(w, Dl + Dw);
            x = Dl + Dw - w;
        } else {
            w = std::min(w, Aw - Dl);
            x = Dl;
        }
        if (oben) {
            h = std::min(std::max(Ph, minH), Dt);
            y = Dt - h;
        } else {
            h = std::min(std::max(Ph, minH), Ah - (Dt + Dh));
            y = Dt + Dh;
        }
    }
    // 7. Place it, slide it in, show it with its shadow.
    SetBounds(x, y, w, h);
    BringToFront();
    // Indexed by enumAnimRichtung, so the entries must keep the order left, up, right, down.
    static constexpr DWORD kRichtung[] = {AW_HOR_NEGATIVE, AW_VER_NEGATIVE, AW_HOR_POSITIVE, AW_VER_POSITIVE};
    AnimateWindow(Handle(), 200, AW_SLIDE | AW_ACTIVATE | kRichtung[seite]);
    SetShadow(true);
    // Comes last: the visibility change calls ShowShadow, which needs the bounds set above and the
    // shadow flag.
    SetVisible(true);
}

void TqkPanel::AnimClose() {
    DWORD richtung = 0;
    switch (animRichtung) {
    case eAnimRichtungNachLinks: richtung = AW_HOR_POSITIVE; break;
    case eAnimRichtungNachOben: richtung = AW_VER_POSITIVE; break;
    case eAnimRichtungNachRechts: richtung = AW_HOR_NEGATIVE; break;
    case eAnimRichtungNachUnten: richtung = AW_VER_NEGATIVE; break;
    }
    // Uses the direction opposite to the one stored by AnimOpen. SetVisible then brings the
    // Visible property into line with the hidden window and takes the shadows away.
    AnimateWindow(Handle(), 10, AW_SLIDE | AW_HIDE | richtung);
    SetVisible(false);
}

// ---------------------------------------------------------------------------------------------
// TqkMousePanel

TqkMousePanel::TqkMousePanel(TComponent* AOwner) : TqkPanel(AOwner) {
    SetMessageHandler(CM_MOUSEENTER, [this](TMessage&) {
        if (Enabled() && OnMouseEnter) OnMouseEnter(this);
    });
    SetMessageHandler(CM_MOUSELEAVE, [this](TMessage&) {
        if (Enabled() && OnMouseLeave) OnMouseLeave(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TqkTransPanel

TqkTransPanel::TqkTransPanel(TComponent* AOwner) : TqkPanel(AOwner) {
    SetMessageHandler(WM_ERASEBKGND, [this](TMessage& m) { WMEraseBkgnd(m); });
}

TqkTransPanel::~TqkTransPanel() = default;

void TqkTransPanel::WMEraseBkgnd(TMessage& m) {
    // WParam carries a TCanvas pointer here, not a device context handle, and may be null.
    auto* dc = reinterpret_cast<TCanvas*>(m.WParam);
    if (HasState(csDesigning)) {
        if (dc) FillRect(dc, Rect(0, 0, Width(), Height()), Color());
        m.Result = 1;
        return;
    }
    if (!FBackground && Parent()) {
        auto copy = std::make_unique<TBitmap>();
        // The copy is kept only on success; after a failure nothing is drawn and the next erase
        // tries again.
        if (GrabControl(Parent(), BoundsRect(), *copy, false, Parent()->Color())) FBackground = std::move(copy);
    }
    if (dc && FBackground) dc->Draw(0, 0, *FBackground);
    m.Result = 1;
}

// At run time the erase has already drawn the picture, and the base Paint would fill over it with
// the panel colour.
void TqkTransPanel::Paint() {
    if (HasState(csDesigning)) TqkPanel::Paint();
}

void TqkTransPanel::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    if (HasState(csDesigning) || !Visible() || !Parent()) {
        TqkPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
        return;
    }
    FBackground.reset();
    // The panel must be hidden while the parent repaints, so that the area it covered is drawn
    // afresh before the next erase copies what lies at the new place.
    Hide();
    TqkPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
    Parent()->Repaint();
    Show();
}

// ---------------------------------------------------------------------------------------------
// TqkPaintPanel

TqkPaintPanel::TqkPaintPanel(TComponent* AOwner) : TqkMousePanel(AOwner) {
    SetMessageHandler(CM_CHILDKEY, [this](TMessage& m) { CMChildKey(m); });
}

TqkPaintPanel::~TqkPaintPanel() {
    delete ti32;
    ti32 = nullptr;
}

void TqkPaintPanel::Paint() {
    if (QkFarbschema() == eFarbschemaKV2) {
        PaintPanelFlach();
        return;
    }
    // A missing painter counts like one that answers false. OnPaint runs after either face, so its
    // drawing lies on top; the KV2 branch above leaves without raising it.
    const bool gemalt = QkFormDienste().PaintPanel && QkFormDienste().PaintPanel(this, Canvas());
    if (!gemalt) PaintPanelFlach();
    if (OnPaint) OnPaint();
}

void TqkPaintPanel::SetMuster(enumPaintPanelMuster Value) {
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2) return;
    // The requested pattern is first mapped to the one the colour scheme uses: in
    // eFarbschemaKontrastKV5, 20 becomes 15 and 27 becomes 0.
    Byte v = Value;
    if (s == eFarbschemaKontrastKV5) {
        if (v == 3 || v == 4 || v == 27) v = 0;
        else if (v >= 18 && v <= 22) v = static_cast<Byte>(v - 5);
    }
    if (s == eFarbschemaNachtKV5 && v == 4) v = 3;
    if (v == 37) v = 3;
    else if (v == 38) v = 4;
    // Compares the mapped number, so asking for 37 while 3 is set causes no repaint.
    if (v == fMuster) return;
    SetMusterPrim(static_cast<enumPaintPanelMuster>(v));
    SetDoubleBuffered(true);
    Invalidate();
}

// Takes effect only in the new layout and outside the four schemes listed here; otherwise the old
// topic stays.
void TqkPaintPanel::SetThemaMusterID(enumThemaMusterID id, bool MitPaint) {
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktNurNeuLayout)) return;
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2 || s == eFarbschemaNachtKV5 || s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7)
        return;
    if (id == ThemaMusterID) return;
    ThemaMusterID = id;
    Monitor(u"TqkPaintPanel.SetThemaMusterID forcewechsel:=true und paint");
    forcewechsel = true;
    Invalidate();
    // Invalidate leaves the painting to the next paint message, Repaint does it before returning.
    if (MitPaint) Repaint();
}

void TqkPaintPanel::ZeichneNeu() {
    Repaint();
    // Raised after Repaint has finished, so a handler finds the new face already drawn.
    if (OnZeichneNeu) OnZeichneNeu(this);
}

void TqkPaintPanel::ForceOnResize() {
    if (OnResize) OnResize(this);
}

Integer TqkPaintPanel::RundungGezeichnet() {
    Integer r = 0, w = 0;
    // Radius and frame width come from one calculation; this method and RahmenGezeichnet each
    // return one half of it.
    TqkPaintFkt::BerechneRundungRahmen(r, w, this, fMuster);
    return r;
}

Integer TqkPaintPanel::RahmenGezeichnet() {
    Integer r = 0, w = 0;
    TqkPaintFkt::BerechneRundungRahmen(r, w, this, fMuster);
    return w;
}

void TqkPaintPanel::CMChildKey(TMessage& m) {
    Monitor(u"TqkPaintPanel.CMChildKey " + IntToStr(static_cast<Int64>(m.WParam)));
    // The painted grid of data records takes the keys typed in it; others go no further.
    auto* kind = reinterpret_cast<TControl*>(m.LParam);
    // The grid gets the same message object, so a result it sets goes back to the sender.
    if (kind && kind != this)
        if (auto* grid = dynamic_cast<TqkPaintDBCtrlGrid*>(kind)) grid->CMChildKey(m);
}
