/*
 * Adapts several stock controls. The mouse-aware ones share MausMeldung, which their WndProc asks
 * before the base class. The control-list button measures its caption, lets ControlListKnopfLayout
 * place picture and caption, and remembers the result for its getters. The toggle switch snaps its
 * resolution through SchalterPPI and paints into a bitmap that is copied to the screen in one go.
 */
#include "ui/widgets/qk_kleine_controls.h"

#include "core/settings/setups.h"
#include "platform/vcl/styles.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/winskal.h"

namespace {

// Mouse enter and leave reach the handlers only while the control is enabled.
bool MausMeldung(TControl* c, TMessage& m) {
    // False hands the message back to the caller's base class; true means it is used up.
    if (m.Msg != CM_MOUSEENTER && m.Msg != CM_MOUSELEAVE) return false;
    if (c->Enabled()) {
        if (m.Msg == CM_MOUSEENTER && c->OnMouseEnter) c->OnMouseEnter(c);
        if (m.Msg == CM_MOUSELEAVE && c->OnMouseLeave) c->OnMouseLeave(c);
    }
    // True for a disabled control as well, so the base class does not see enter and leave even
    // when no handler ran.
    return true;
}

}  // namespace

void TqkMouseLabel::WndProc(TMessage& m) {
    if (!MausMeldung(this, m)) TLabel::WndProc(m);
}

void TqkMouseSplitter::WndProc(TMessage& m) {
    if (!MausMeldung(this, m)) TSplitter::WndProc(m);
}

void TqkMouseImage::WndProc(TMessage& m) {
    if (!MausMeldung(this, m)) TImage::WndProc(m);
}

// ---------------------------------------------------------------------------------------------
// Control-list button

namespace kv::detail {

// Works along one axis (C, G, T: room, picture, caption) and centres on the other. A margin M of
// -1 means centre the whole group, a negative spacing S means share out the free room. With cw
// 100, gw 16, tw 40, M -1 and S 4, blGlyphLeft puts the picture at (100 - 60 + 1) / 2 = 20 and the
// caption at 20 + 16 + 4 = 40.
TKnopfLayout ControlListKnopfLayout(Integer cw, Integer ch, Integer gw, Integer gh, Integer tw, Integer th,
                                    TButtonLayout layout, Integer M, Integer S, bool rechts) {
    if (rechts) {
        if (layout == blGlyphLeft) layout = blGlyphRight;
        else if (layout == blGlyphRight) layout = blGlyphLeft;
    }
    const bool waagrecht = layout == blGlyphLeft || layout == blGlyphRight;
    TKnopfLayout r;
    if (waagrecht) {
        r.bild.Y = (ch - gh + 1) / 2;
        r.text.Y = (ch - th + 1) / 2;
    } else {
        r.bild.X = (cw - gw + 1) / 2;
        r.text.X = (cw - tw + 1) / 2;
    }
    // With one part only there is nothing to space. This also clears a negative S, so a lone
    // picture or caption is centred with M -1 instead of set at a third.
    if (tw == 0 || gw == 0) S = 0;
    const Integer C = waagrecht ? cw : ch, G = waagrecht ? gw : gh, T = waagrecht ? tw : th;
    if (M == -1) {
        // Equal gaps before, between and after: (100 - 56) / 3 = 14, so the picture lies at 14 and
        // the caption at 44.
        if (S < 0) M = S = (C - (G + T)) / 3;
        else M = (C - (G + S + T) + 1) / 2;
    } else if (S < 0) {
        // The caption is centred in what the margin and picture leave: with M 4, (100 - 4 - 16 -
        // 40) / 2 = 20 on either side of it.
        S = (C - M - G - T) / 2;
    }
    switch (layout) {
    case blGlyphLeft:
        r.bild.X = M;
        r.text.X = M + gw + S;
        break;
    case blGlyphRight:
        // Right and bottom count from the far edge, and the caption is placed from the picture, so
        // the picture must come first.
        r.bild.X = cw - M - gw;
        r.text.X = r.bild.X - S - tw;
        break;
    case blGlyphTop:
        r.bild.Y = M;
        r.text.Y = M + gh + S;
        break;
    case blGlyphBottom:
        r.bild.Y = ch - M - gh;
        r.text.Y = r.bild.Y - S - th;
        break;
    }
    return r;
}

Integer SchalterPPI(Integer p, double fontSkal) {
    const Integer s = RundeGerade(p * fontSkal);
    // The test uses the scaled value but p is returned unscaled: 120 at scale 0.75 gives 90 and
    // returns 120.
    if (s <= 96) return p;
    // From 97 to 129 the result is 96, up to 160 it is 144, above that 192. So 120 at scale 1.0
    // gives 96, and 144 at 1.25 gives 180 and thus 192.
    if (s < 130) return 96;
    if (s <= 160) return 144;
    return 192;
}

}  // namespace kv::detail

void TqkControlListButton::Paint() {
    TCanvas& cv = Canvas();
    const TRect alles = ClientRect();
    DrawFrame(cv, alles);
    TRect R = alles;
    InflateRect(R, -2, -2);
    const Integer cw = R.Width(), ch = R.Height();
    const unsigned F = (WordWrap() ? unsigned(DT_WORDBREAK) : 0u) | DT_HIDEPREFIX;
    cv.SetFont(Font());
    if (Style() == clbkLink) cv.Font().SetStyle(cv.Font().Style() | fsUnderline);
    if (!IsEnabled()) cv.Font().SetColor(clGrayText);
    Integer gw = 0, gh = 0;
    if (Images() && ImageIndex() != -1) {
        gw = Images()->Width();
        gh = Images()->Height();
    }
    TRect T{};
    const String caption = Caption();
    if (!caption.empty()) {
        const bool waagrecht = Layout() == blGlyphLeft || Layout() == blGlyphRight;
        // DT_CALCRECT only measures and writes the size into T. The starting rectangle limits the
        // room: with cw 96, picture 16, spacing 4 and margin 4, 72 pixels remain for the caption.
        T = waagrecht ? Rect(0, 0, cw, 0) : Rect(0, 0, cw, ch);
        if (waagrecht) {
            if (gw > 0) T.Right -= gw + Spacing();
            if (Margin() > 0) T.Right -= Margin();
        } else {
            if (gh > 0) T.Bottom -= gh + Spacing();
            if (Margin() > 0) T.Bottom -= Margin();
        }
        DrawText(&cv, caption, -1, T, F | DT_CALCRECT);
    }
    const kv::detail::TKnopfLayout l =
        kv::detail::ControlListKnopfLayout(cw, ch, gw, gh, T.Width(), T.Height(), Layout(), Margin(), Spacing(), false);
    // The layout counts from the inner rectangle, so its offset of 2 is added back.
    letztesBild_ = Point(l.bild.X + R.Left, l.bild.Y + R.Top);
    letzterText_ = Bounds(l.text.X + R.Left, l.text.Y + R.Top, T.Width(), T.Height());
    cv.Brush().SetStyle(bsClear);
    // Pure white is swapped for a shade one step below it in each channel.
    if (cv.Font().Color() == clWhite) cv.Font().SetColor(TColor(0x02FEFEFE));
    TRect t = letzterText_;
    DrawText(&cv, caption, -1, t, F | DT_CENTER | DT_VCENTER);
    const Integer index = CurrentImageIndex();
    // The picture is drawn greyed only when the button is disabled and has no disabled picture of
    // its own.
    if (Images() && Images()->IsIndexAvailable(index))
        Images()->Draw(cv, letztesBild_.X, letztesBild_.Y, index, !(!IsEnabled() && DisabledImageIndex() == -1));
}

// ---------------------------------------------------------------------------------------------
// Toggle switch

Integer TqkToggleSwitch::AktuellePPI() const {
    // No parent form, or one that is not a TqkForm, gives null here and the screen's resolution is
    // used.
    auto* f = dynamic_cast<TqkForm*>(GetParentForm(this));
    return f ? f->PixelsPerInch() : ScreenPixelsPerInch;
}

Integer TqkToggleSwitch::GetCurrentPPI() const {
    return kv::detail::SchalterPPI(AktuellePPI(), oSetups ? oSetups->GetFontSkalFaktor() : 1.0);
}

void TqkToggleSwitch::Paint() {
    if (ComponentState() & csDestroying) return;
    TCustomStyleServices& st = StyleServices(this);
    if (!st.Available()) return;
    const bool eigenerStil = !st.IsSystemStyle();
    const bool an = State() == tssOn;
    const bool enabled = IsEnabled();
    TBitmap B(Width(), Height());
    TCanvas& c = B.Canvas();
    c.SetFont(Font());
    // The parent's background under the switch.
    FillRect(&c, Rect(0, 0, Width(), Height()), st.GetSystemColor(Parent() ? Parent()->Color() : Color()));

    TRect Rs = SwitchRect();
    if (eigenerStil) {
        const TThemedButton spur = enabled ? tbPushButtonNormal : tbPushButtonDisabled;
        st.DrawElement(c, TCustomStyleServices::GetElementDetails(spur), Rs);
        TRect daumen = Rs;
        // The thumb sits at the right end of the track when on, at the left when off.
        if (an) daumen.Left = daumen.Right - ThumbWidth();
        else daumen.Right = daumen.Left + ThumbWidth();
        st.DrawElement(c, TCustomStyleServices::GetElementDetails(enabled ? tbPushButtonPressed : tbPushButtonDisabled),
                       daumen);
    } else {
        c.Brush().SetColor(Color());
        c.Pen().SetWidth(2);
        c.Pen().SetColor(enabled ? FrameColor() : DisabledColor());
        // The pen is 2 wide and straddles the edge, so the frame is moved in by 1 to stay inside
        // the switch.
        c.Rectangle(Rs.Left + 1, Rs.Top + 1, Rs.Right, Rs.Bottom);
        c.Pen().SetWidth(1);
        InflateRect(Rs, -3, -3);
        if (an) Rs.Left = Rs.Right - ThumbWidth();
        else Rs.Right = Rs.Left + ThumbWidth();
        FillRect(&c, Rs, enabled ? ThumbColor() : DisabledColor());
    }

    if (ShowStateCaption()) {
        // The caption gets the side the switch leaves free: with width 100 and switch width 40 it
        // runs from 1 to 55, or from 45 to 99 with taRightJustify.
        TRect Rc = Rect(1, 1, Width() - 1, Height() - 1);
        // No right-to-left reading here: the caption goes right of the switch with taRightJustify.
        if (Alignment() != taRightJustify) Rc.Right -= SwitchWidth() + 4;
        else Rc.Left += SwitchWidth() + 4;
        const String text = StateCaption();
        c.Brush().SetStyle(bsClear);
        if (!eigenerStil) {
            if (!enabled) c.Font().SetColor(clGrayText);
            DrawText(&c, text, -1, Rc, DT_SINGLELINE | DT_VCENTER);
        } else {
            c.Font().SetColor(st.GetSystemColor(enabled ? clBtnText : clGrayText));
            DrawText(&c, text, -1, Rc, DT_LEFT | DT_VCENTER | DT_EXPANDTABS | DT_SINGLELINE);
        }
        // Takes back the inset of 1 so that the focus frame runs round the caption, not through
        // it.
        InflateRect(Rc, 1, 1);
        if (Focused() && !text.empty()) {
            c.Brush().SetColor(eigenerStil ? st.GetSystemColor(clBtnFace) : Color());
            DrawFocusRect(&c, Rc);
        }
    }
    BitBlt(&Canvas(), 0, 0, Width(), Height(), &c, 0, 0, SRCCOPY);
}
