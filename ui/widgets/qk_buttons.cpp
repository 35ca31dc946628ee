// TqkBitBtn: kinds, mouse, keyboard and menu, the automatic width and the face painting.
#include "foundation/ssobject.h"
#include "ui/widgets/qk_buttons.h"

#include "core/settings/setups.h"
#include "platform/vcl/panels.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

using kv::detail::KnopfH;
using kv::detail::KnopfW;

// One instance for the whole program, created with the first call and shared by reference.
TqkLayoutDienste& QkLayoutDienste() {
    static TqkLayoutDienste d;
    return d;
}

namespace {

// Turns system colours into their real RGB value. Without it a text colour such as clWindowText
// would never compare equal to clBlack, even when it shows as black.
TColor Rgb(TColor c) { return TColor(ColorToRGB(c)); }

bool Designing(const TComponent* c) { return c->ComponentState() & csDesigning; }

// Takes "&" out unless the caption holds "&&".
String OhneAkzelerator(const String& s) {
    // Needed for measuring, as the accelerator mark takes no room on the button: "&Yes" becomes
    // "Yes". A caption like "A && &B" is returned unchanged, its single "&" included.
    if (s.find(u'&') == String::npos || s.find(u"&&") != String::npos) return s;
    String r;
    for (Char c : s)
        if (c != u'&') r += c;
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

TqkBitBtn::TqkBitBtn(TComponent* AOwner)
    : TButton(AOwner), FGlyph(std::make_unique<TButtonGlyph>()), FImageDown(std::make_unique<TPngImage>()),
      fImageNormal(std::make_unique<TPngImage>()), fImageDisabled(std::make_unique<TPngImage>()),
      fImageOver(std::make_unique<TPngImage>()) {
    // Changes to the glyph painter repaint the button through this callback. It holds a bare
    // pointer to the button, which is why the destructor takes it away.
    FGlyph->OnChange = [this](TObject*) { Invalidate(); };
    // Owner drawing makes Windows send the draw requests that WndProc receives as CN_DRAWITEM;
    // without it DrawItem would not be reached.
    SetOwnerDraw(true);
    SetHeight(35);
    SetDoubleBuffered(true);
}

// The glyph member is destroyed after this body has run. A change reported during that time would
// call Invalidate on a button that is already half gone.
TqkBitBtn::~TqkBitBtn() { FGlyph->OnChange = nullptr; }

void TqkBitBtn::SetButtonStyle(bool ADefault) {
    // Keeps the default state for the painting and does not call the base class, since a changed
    // button style in Windows would replace owner drawing. DrawItem works the value out afresh
    // when it paints the button itself.
    if (ADefault == isFocused_) return;
    isFocused_ = ADefault;
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Properties

TqkBitBtnKind TqkBitBtn::qkKind() {
    // Reading the kind can change it: once SetGlyph has set a glyph by hand, the next read turns
    // the kind into bkCustom. FVerhaltenKind keeps its value, so Click still acts as before.
    if (FqkKind != bkCustom && FModifiedGlyph) FqkKind = bkCustom;
    return FqkKind;
}

void TqkBitBtn::SetqkKind(TqkBitBtnKind k) {
    if (k == FqkKind) return;
    // Switching to bkCustom leaves caption, glyph, modal result and behaviour as they are; only
    // the stored kind changes.
    if (k != bkCustom) {
        // Both flags are set on each change to a real kind, so they are also cleared: going from
        // bkOK to bkCancel drops Default and sets Cancel.
        SetDefault(k == bkOK || k == bkYes || k == bkUebernahme);
        SetCancel(k == bkCancel || k == bkNo);
        bool vorhanden = false;
        const String caption = CaptionVonKind(k, vorhanden);
        const bool laden = ComponentState() & csLoading;
        // While the form is being loaded, a caption that has already been read wins over the one
        // from the table. Outside loading the table caption replaces the old one, even with an
        // empty text for kinds 53 to 61.
        if (vorhanden && (!laden || Caption().empty())) SetCaption(caption);
        // Records the first real kind the button ever gets; later changes do not touch it.
        if (FqkKindKv5 == bkCustom) FqkKindKv5 = k;
        SetModalResult(ModalResultVonKind(k));
        // Goes to the glyph painter directly. The button's own SetGlyph would set FModifiedGlyph,
        // and qkKind would then report bkCustom.
        if (const TBitmap* g = GlyphVonKind(k)) FGlyph->SetGlyph(*g);
        else FGlyph->SetGlyph(TBitmap());
        // The drawn bitmaps hold two cells side by side, normal and greyed. A wrong count would
        // show both at once.
        FGlyph->SetNumGlyphs(2);
        FModifiedGlyph = false;
        FVerhaltenKind = k;
    }
    FqkKind = k;
    Invalidate();
}

void TqkBitBtn::SetGlyph(const TBitmap& b) {
    FGlyph->SetGlyph(b);
    FModifiedGlyph = true;
    Invalidate();
}

// More than four cells are cut to 4; smaller values pass through unchanged.
void TqkBitBtn::SetNumGlyphs(Integer v) { FGlyph->SetNumGlyphs(std::min<Integer>(v, 4)); }

void TqkBitBtn::SetLayout(TButtonLayout v) {
    if (v == FLayout) return;
    FLayout = v;
    Invalidate();
}

void TqkBitBtn::SetMargin(Integer v) {
    // -1 is the lowest value and means that glyph and text are centred; anything below it is
    // ignored.
    if (v < -1 || v == FMargin) return;
    FMargin = v;
    Invalidate();
}

void TqkBitBtn::SetSpacing(Integer v) {
    if (v == FSpacing) return;
    FSpacing = v;
    Invalidate();
}

void TqkBitBtn::SetStyle(TButtonStyle v) {
    if (v == FStyle) return;
    FStyle = v;
    Invalidate();
}

// Generates setters that repaint only on a real change. The parameter type is taken from the
// field, so the declaration in the class must use the same type or the definition will not match.
#define KV_SETTER(name, field)          \
    void TqkBitBtn::Set##name(decltype(field) v) { \
        if (v == field) return;         \
        field = v;                      \
        Invalidate();                   \
    }
KV_SETTER(qkDeaktiviert, FqkDeaktiviert)
KV_SETTER(qknichtTransparent, FqknTransparent)
KV_SETTER(qknichtTransparentColor, FqknTransparentColor)
KV_SETTER(qknichtTransparentRahmenColor, FqknTransparentRahmenColor)
KV_SETTER(qknichtFlat, FqknFlat)
KV_SETTER(qkFlatround, FqkFlatround)
#undef KV_SETTER

void TqkBitBtn::SetqkMenue(TPopupMenu* m) {
    // The old menu must be released before the pointer is replaced, or it would go on reporting to
    // a button that no longer uses it. The notification of the new menu lets Notification clear
    // the pointer when the menu is destroyed first. A null menu is allowed and takes the arrow
    // away.
    if (FqkMenue) FqkMenue->RemoveFreeNotification(this);
    FqkMenue = m;
    if (m) m->FreeNotification(this);
    Invalidate();
}

void TqkBitBtn::Notification(TComponent* component, TOperation operation) {
    TButton::Notification(component, operation);
    if (operation == opRemove && component == FqkMenue) FqkMenue = nullptr;
}

void TqkBitBtn::LeseDeaktiviertBild() {
    // Derives the disabled picture from the normal one, replacing whatever was there. Without a
    // normal picture nothing is done.
    if (fImageNormal->Empty()) return;
    TBitmap b;
    b.Assign(*fImageNormal);
    b.SetPixelFormat(pf32bit);
    for (Integer y = 0; y < b.Height(); ++y) {
        Byte* z = b.ScanLine(y);
        // The fourth byte of a pixel is its alpha. A third of it remains, so a solid 255 becomes
        // 85 and a fully clear pixel stays clear.
        for (Integer x = 0; x < b.Width(); ++x) z[x * 4 + 3] = Byte(z[x * 4 + 3] / 3);
    }
    // Set after the alpha bytes have been changed; it tells the bitmap to use them when drawing,
    // otherwise the weakened picture would appear solid.
    b.SetAlphaFormat(afDefined);
    fImageDisabled->Assign(b);
}

// The disabled picture depends on the normal one and must be rebuilt before the repaint.
void TqkBitBtn::SetImageNormal(const TGraphic& g) {
    fImageNormal->Assign(g);
    LeseDeaktiviertBild();
    Repaint();
}

void TqkBitBtn::SetImageDown(const TGraphic& g) {
    FImageDown->Assign(g);
    Repaint();
}

void TqkBitBtn::SetImageOver(const TGraphic& g) {
    fImageOver->Assign(g);
    Repaint();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TqkBitBtn::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CN_DRAWITEM:
        // The draw structure belongs to the sender and is valid only during the message, so
        // DrawItem must not keep a pointer to it.
        if (m.LParam) DrawItem(*reinterpret_cast<const TDrawItemStruct*>(m.LParam));
        m.Result = 1;
        return;
    case CN_MEASUREITEM:
        if (auto* mi = reinterpret_cast<TMeasureItemStruct*>(m.LParam)) {
            // Reports the present size of the control, so the item to be drawn covers the whole
            // button.
            mi->itemWidth = UINT(Width());
            mi->itemHeight = UINT(Height());
        }
        m.Result = 1;
        return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: {
        // Both messages end here without reaching the base class, so the events have to be raised
        // by hand. A disabled button still records the mouse in MMouse, but raises no event and
        // does not switch to the hover picture.
        const bool hinein = m.Msg == CM_MOUSEENTER;
        MMouse = FMouseInControl = hinein;
        Invalidate();
        if (IsEnabled()) {
            if (hinein && OnMouseEnter) OnMouseEnter(this);
            if (!hinein && OnMouseLeave) OnMouseLeave(this);
            fMouseOverControl = hinein;
            Repaint();
        }
        return;
    }
    case CM_ENABLEDCHANGED:
        // Picture and state are brought up to date before the base class handles the message, so
        // that a repaint it causes finds them ready. In state bsDisabled a press cannot lead to
        // bsDown, as MouseDown starts from bsUp only.
        if (!Enabled()) LeseDeaktiviertBild();
        FButtonState = Enabled() ? bsUp : bsDisabled;
        TButton::WndProc(m);
        Invalidate();
        return;
    case CM_FONTCHANGED:
        TButton::WndProc(m);
        // The remembered text width needs no reset, because SetqkautoWidth compares the font it
        // was measured with.
        Invalidate();
        return;
    default: TButton::WndProc(m);
    }
}

// ---------------------------------------------------------------------------------------------
// Click, mouse

void TqkBitBtn::Click() {
    // A click that arrives while another one is still running, for instance from a handler that
    // pumps messages, is dropped. The guard clears the flag on each way out, exceptions included.
    if (inclick) return;
    struct Guard {
        bool& b;
        explicit Guard(bool& x) : b(x) { b = true; }
        ~Guard() { b = false; }
    } guard(inclick);
    if (FButtonState == bsDown) FButtonState = bsUp;
    // The behaviour kind decides here, not the shown kind, so a help button with its own glyph
    // still opens help. The search goes from the button up through its parents and takes the first
    // help context that is not 0; the normal click follows only if none is found.
    if (FVerhaltenKind == bkHelp) {
        for (TControl* c = this; c; c = c->Parent())
            if (c->HelpContext() != 0) {
                if (Application) Application->HelpContext(c->HelpContext());
                return;
            }
        TButton::Click();
        return;
    }
    // Closes the form that holds the button and leaves out the normal click, so OnClick does not
    // run. Without a form it is an ordinary click.
    if (FVerhaltenKind == bkClose) {
        if (TCustomForm* f = GetParentForm(this)) {
            f->Close();
            return;
        }
        TButton::Click();
        return;
    }
    // A button with both menu and OnClick opens the menu only if the press fell into the arrow
    // column; otherwise it goes on to the normal click. Without OnClick the menu opens whatever
    // part was pressed.
    if (FqkMenue && (qkMouseDownInMenue || !OnClick)) {
        TCustomForm* form = GetParentForm(this);
        TPoint anker = Point(0, Height());
        if (form) {
            TPoint p = form->ScreenToClient(ClientToScreen(anker));
            auto* qf = dynamic_cast<TqkForm*>(form);
            const Integer zeile = qf ? qf->Wert2ScreenX(25, eFontFaktorHeight) : 25;
            // Estimates the height of the menu at 25 units a row. With 8 items and the button's
            // lower edge at 450 in a form 600 high, 200 + 450 reaches past the form, so the menu
            // is placed at the top edge of the button instead of below it.
            if (FqkMenue->Items().Count() * zeile + p.Y >= form->ClientHeight()) anker = Point(0, 0);
        }
        const TPoint s = ClientToScreen(anker);
        // As a left-button-up message does: the press ends and gives no click.
        if (inMouseDown_) EndPress();
        FqkMenue->Popup(s.X, s.Y);
        return;
    }
    TButton::Click();
}

void TqkBitBtn::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (FButtonState == bsUp && Button == mbLeft) FButtonState = bsDown;
    if (Button == mbLeft) {
        qkMouseDownInMenue = false;
        if (FqkMenue) {
            auto* qf = dynamic_cast<TqkForm*>(GetParentForm(this));
            const Integer spalte = qf ? qf->Wert2ScreenX(30, eFontFaktorHeight) : 30;
            // The arrow column is the right strip of 30 units: for an unscaled width of 120 it
            // covers X from 91 to 119. MouseDown settles this before the base class runs, and
            // Click reads it afterwards.
            qkMouseDownInMenue = !OnClick || (X < Width() && X > Width() - spalte);
        }
    }
    TButton::MouseDown(Button, Shift, X, Y);
    // The menu opens on the press, not on the release. inMouseDown_ tells Click that the mouse
    // button is still held, so it must end the press before showing the menu.
    if (Button == mbLeft && qkMouseDownInMenue) {
        inMouseDown_ = true;
        Click();
        inMouseDown_ = false;
    }
}

void TqkBitBtn::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // The state is put back before the base class handles the release, since that may lead to
    // Click and to handlers that look at the button.
    if (FButtonState == bsDown) FButtonState = bsUp;
    TButton::MouseUp(Button, Shift, X, Y);
}

void TqkBitBtn::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    // Catches up on a hover that the enter message did not record, for example when the button was
    // disabled as the mouse came in and was enabled afterwards. A pressed button is left alone.
    if (X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight() && !fMouseOverControl && FButtonState != bsDown) {
        fMouseOverControl = true;
        MMouse = true;
        Repaint();
    }
    TButton::MouseMove(Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
// Automatic width

TqkForm* TqkBitBtn::MessForm(TCanvas*& canvas) {
    // Finds the form whose canvas and scale are used for measuring. The owner is tried first, then
    // the owner's owner, and last the form the button sits on. If that leads to no TqkForm, the
    // canvas of an ordinary form may still be set while the result is nullptr, and the caller then
    // works with unscaled values. The canvas can stay null.
    canvas = nullptr;
    TComponent* o = Owner();
    TqkForm* f = nullptr;
    if (auto* q = dynamic_cast<TqkForm*>(o)) f = q->GetSkalForm();
    else if (o && dynamic_cast<IqkBrowFormteil*>(o)) {
        if (auto* q = dynamic_cast<TqkForm*>(o->Owner())) f = q->GetSkalForm();
    } else if (auto* q = dynamic_cast<TqkForm*>(o ? o->Owner() : nullptr)) {
        f = q->GetSkalForm();
    } else if (auto* q = dynamic_cast<TqkForm*>(GetParentForm(this))) {
        f = q->GetSkalForm();
    }
    if (f) {
        canvas = &f->Canvas();
        return f;
    }
    if (auto* form = dynamic_cast<TCustomForm*>(o)) canvas = &form->Canvas();
    else if (auto* form2 = dynamic_cast<TCustomForm*>(o ? o->Owner() : nullptr)) canvas = &form2->Canvas();
    return nullptr;
}

// v is the room to be added around the text, not the width itself. With v at 0 or below the text
// is not measured, and only glyph room and pictures count.
void TqkBitBtn::SetqkautoWidth(Integer v) {
    try {
        const String caption = OhneAkzelerator(Caption());
        String zeile1 = caption, zeile2;
        if (size_t p = caption.find(u'|'); p != String::npos) {
            zeile1 = caption.substr(0, p);
            zeile2 = caption.substr(p + 1);
        }
        Integer w = 0;
        TqkForm* skal = nullptr;
        // Uses the width that the last painting stored, if the font is the same. That width
        // already holds the 12 for the menu arrow, so none is added here. For v = 20 and a stored
        // width of 80 this gives 100, and a left glyph with spacing 4 makes it 128.
        if (v > 0 && qkTextWidth >= 2 && qkTextwidthFontName == Font().Name() && qkTextwidthFontHeight == Font().Height() &&
            qkTextwidthFontPPI == Font().PixelsPerInch()) {
            w = v + qkTextWidth;
        } else if (v > 0) {
            TCanvas* c = nullptr;
            skal = MessForm(c);
            if (c) {
                // The canvas belongs to the form, so its font size is borrowed for the measurement
                // and put back. The wider of the two caption lines counts; a missing second line
                // measures as empty.
                const Integer alt = c->Font().Size();
                c->Font().SetSize(Font().Size());
                w = v + std::max(c->TextWidth(zeile1), c->TextWidth(zeile2));
                c->Font().SetSize(alt);
                if (FqkMenue && !OhnePfeil) w += skal ? skal->Wert2ScreenX(12, eFontFaktorWidth) : 12;
            }
        }
        if (FLayout == blGlyphLeft) w += FSpacing + (skal ? skal->Wert2ScreenX(24, eFontFaktorWidth) : 24);
        // Pictures raise the width to at least v plus the picture width, but never reduce it. The
        // image list is looked at only when there is no normal picture.
        if (fImageNormal->Width() > 0) w = std::max(w, v + fImageNormal->Width());
        else if (Images() && Images()->Width() > 0) w = std::max(w, v + Images()->Width());
        if (w != Width()) {
            SetWidth(w);
            Invalidate();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TqkBitBtn.SetqkautoWidth");
    }
}

// ---------------------------------------------------------------------------------------------
// Face painting

bool TqkBitBtn::NeuerRahmen() const {
    // The rounded frame needs one of these two colour schemes and the setting as well. Without
    // settings loaded the classic raised and sunken edges are used.
    const enumFarbschema s = QkFarbschema();
    return (s == eFarbschemaNo || s == eFarbschemaBuntKV7) && oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout);
}

// The order decides: pressed, hover, disabled, normal. Hover asks IsEnabled and not the paint
// state, so a button that is merely marked with qkDeaktiviert still reacts to the mouse. nullptr
// tells the glyph painter that there is no picture.
const TGraphic* TqkBitBtn::BildFuer(bool down, TButtonState paintState) const {
    const TPngImage* b = nullptr;
    if (down && !FImageDown->Empty()) b = FImageDown.get();
    else if (fMouseOverControl && IsEnabled() && !fImageOver->Empty()) b = fImageOver.get();
    else if (fMouseOverControl && IsEnabled()) b = fImageNormal.get();
    else if (paintState == bsDisabled) b = fImageDisabled->Empty() ? fImageNormal.get() : fImageDisabled.get();
    else b = fImageNormal.get();
    return b && !b->Empty() ? b : nullptr;
}

void TqkBitBtn::RundRahmen(TCanvas& canvas, const TRect& R, bool down, bool mitTrenner) {
    // Below 20 units in width or height no rounded frame is drawn. The corner diameter is then
    // rounded up to an even number, for example 9 to 10.
    if (Width() < KnopfW(this, 20) || Height() < KnopfW(this, 20)) return;
    Integer c = KnopfW(this, 8);
    if (c % 2) ++c;
    TColor farbe = canvas.Font().Color();
    if (!down) {
        TWinControl* p = Parent();
        // Stands in when the global helper does not exist, so that the colours can be computed
        // anyway.
        ToGrafik g;
        ToGrafik& grafik = oGrafik ? *oGrafik : g;
        if (p && (dynamic_cast<TPanel*>(p) || dynamic_cast<TFlowPanel*>(p))) {
            const TColor basis = p->Color();
            farbe = grafik.GetColorProzent_gc(basis, grafik.GetColorSchwarzWeiss_gc(basis, 0) == clWhite ? 50.f : -20.f);
        } else {
            farbe = grafik.GetColorProzent_gc(farbe, grafik.GetColorSchwarzWeiss_gc(farbe, 0) == clBlack ? 50.f : -50.f);
        }
    }
    const TColor altPen = canvas.Pen().Color();
    const Integer altBreite = canvas.Pen().Width();
    const TBrushStyle altBrush = canvas.Brush().Style();
    canvas.Pen().SetColor(farbe);
    const Integer pw = KnopfW(this, 1);
    canvas.Pen().SetWidth(pw);
    canvas.Brush().SetStyle(bsClear);
    // Moved inwards by half the pen width, as the line is centred on its path: with a pen of 2 the
    // path lies 1 pixel inside, and the frame is not cut off at the edge.
    canvas.RoundRect(R.Left + pw / 2, R.Top + pw / 2, R.Right - pw / 2, R.Bottom - pw / 2, c, c);
    if (mitTrenner) {
        const Integer x = R.Right - KnopfW(this, 17);
        canvas.MoveTo(x, R.Top + KnopfH(this, 3));
        canvas.LineTo(x, R.Bottom - KnopfH(this, 3));
    }
    // DrawItem goes on with the same canvas, so pen and brush style must leave as they came.
    canvas.Pen().SetColor(altPen);
    canvas.Pen().SetWidth(altBreite);
    canvas.Brush().SetStyle(altBrush);
}

void TqkBitBtn::SplitPfeil(TCanvas& canvas, const TRect& R, bool hot) {
    (void)hot;
    if (OhnePfeil) return;
    const TColor alt = canvas.Pen().Color();
    canvas.Pen().SetColor(canvas.Font().Color());
    const Integer x0 = R.Right - KnopfW(this, 13);
    Integer y0 = R.Top + (R.Bottom - R.Top) / 2;
    // With the glyph above the text the arrow is set level with the text line and not with the
    // middle of the button. The layout is therefore computed here in advance, with the same values
    // that the glyph painter gets later.
    if (FLayout == blGlyphTop && oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout)) {
        TPoint g;
        TRect t;
        FGlyph->BerechneLayout(canvas, R, 0, Caption(), FLayout, FMargin, FSpacing, 0, Default(), true, !OnClick, g, t);
        if (oWinskal && oWinskal->vergroessert(dynamic_cast<TqkForm*>(GetParentForm(this))) && g.Y <= 0) {
            // Less spacing moves a centred glyph down; a glyph at a fixed margin stays where it is, and
            // its spacing is left alone (lowering it would repaint the button without end).
            TPoint g2;
            TRect t2;
            FGlyph->BerechneLayout(canvas, R, 0, Caption(), FLayout, FMargin, FSpacing - 10, 0, Default(), true,
                                   !OnClick, g2, t2);
            if (g2.Y > g.Y) {
                SetSpacing(FSpacing - 10);
                g = g2;
                t = t2;
            }
        }
        y0 = t.Top + (t.Height() - KnopfW(this, 4)) / 2;
    }
    // Draws a triangle pointing down from horizontal lines. Unscaled there are five of them, with
    // lengths 9, 7, 5, 3 and 1.
    for (Integer i = 0; i <= KnopfW(this, 4); ++i) {
        canvas.MoveTo(x0 + i, y0 + i - KnopfH(this, 2));
        canvas.LineTo(x0 + KnopfW(this, 9) - i, y0 + i - KnopfH(this, 2));
    }
    canvas.Pen().SetColor(alt);
}

void TqkBitBtn::MenuePfeil(TCanvas& canvas, const TRect& R, bool hot) {
    if (OhnePfeil) return;
    const TColor alt = canvas.Pen().Color();
    TColor farbe = canvas.Font().Color();
    if (hot) {
        // Under the mouse black turns blue and white turns silver, except in the
        // eFarbschemaNachtKV7 scheme. Other text colours stay as they are.
        if (Rgb(farbe) == clBlack) farbe = clBlue;
        else if (Rgb(farbe) == clWhite && QkFarbschema() != eFarbschemaNachtKV7) farbe = clSilver;
    }
    canvas.Pen().SetColor(farbe);
    const Integer x0 = R.Right - KnopfW(this, 14);
    Integer y0 = R.Top + KnopfH(this, 2);
    // For an unscaled height of 35 this gives (35 - 5) / 2 - 4 = 11, and since the lines begin 4
    // lower, the arrow spans 15 to 19. Without centring it begins at 6.
    if (Pfeilzentriert) y0 = (R.Height() - KnopfH(this, 5)) / 2 + R.Top - KnopfH(this, 4);
    for (Integer i = 0; i <= KnopfW(this, 4); ++i) {
        canvas.MoveTo(x0 + i - KnopfW(this, 2), y0 + KnopfH(this, 4) + i);
        canvas.LineTo(x0 + KnopfW(this, 7) - i, y0 + KnopfH(this, 4) + i);
    }
    canvas.Pen().SetColor(alt);
}

void TqkBitBtn::ZeichneRahmen(TCanvas& canvas, TRect R, bool down, bool zweiter) {
    // DrawItem calls this twice, before and after the glyph, so what is drawn here also lies on
    // top of a picture. The flag zweiter changes a few conditions between the passes.
    const bool hot = !down && (MMouse || Designing(this) || FqknFlat || qkwardown);
    const bool menue = zweiter ? (FqkMenue || OhnePfeil) : FqkMenue != nullptr;
    const bool split = menue && OnClick;
    const bool nurMenue = menue && !OnClick;
    const bool zeichnen = !qkFlatBeiMouseover;
    const bool neu = NeuerRahmen();
    TRect R1 = R, R2 = R;
    // Splits off the 17 pixels on the right for the arrow: a width of 100 gives 0 to 83 and 83 to
    // 100, each with its own edge.
    R1.Right -= 17;
    R2.Left = R.Right - 17;
    auto raised = [&](TRect r) { DrawEdge(&canvas, r, BDR_RAISEDINNER, BF_RECT); };
    auto sunken = [&](TRect r) { DrawEdge(&canvas, r, BDR_SUNKENOUTER, BF_RECT); };
    if (hot) {
        // qkwardown is set by a pressed painting and used up by the next one that is not pressed.
        // The button thus shows its raised frame once more after the release, even if the mouse
        // has already left.
        if (!zweiter) qkwardown = false;
        const bool rund = MMouse && (zweiter || !FqknFlat) && neu;
        // qkFlatBeiMouseover suppresses the frames only; the arrows are still drawn.
        if (zeichnen) {
            if (rund) RundRahmen(canvas, R, false, split);
            else if (split) {
                raised(R1);
                raised(R2);
            } else raised(R);
        }
        if (split) SplitPfeil(canvas, R, true);
        else if (nurMenue) MenuePfeil(canvas, R, true);
    } else if (down) {
        if (zeichnen) {
            const bool rund = split ? neu : ((zweiter || !FqknFlat) && neu);
            if (rund) RundRahmen(canvas, R, true, split && !zweiter);
            else if (split) {
                sunken(R1);
                sunken(R2);
            } else sunken(R);
        }
        if (split) SplitPfeil(canvas, R, true);
        else if (nurMenue) MenuePfeil(canvas, R, true);
        if (!zweiter) qkwardown = true;
    } else if (FqkMenue && !OhnePfeil) {
        if (split) SplitPfeil(canvas, R, false);
        else MenuePfeil(canvas, R, false);
    }
}

void TqkBitBtn::DrawItem(const TDrawItemStruct& dis) {
    if (!dis.hDC) return;
    TCanvas& canvas = *dis.hDC;
    // The frame depends on MMouse, so a button that was disabled under the mouse would otherwise
    // keep its hover frame.
    if (!IsEnabled()) MMouse = false;
    TRect R = Rect(0, 0, Width(), Height());
    const bool down = dis.itemState & ODS_SELECTED;
    const bool hatFokus = dis.itemState & ODS_FOCUS;
    // Under a style the style hook paints the button.
    if (!StyleServices(this).IsSystemStyle() && TStyleManager::HasStyleHook(this)) {
        // The hook is kept between paintings and built again once the style manager reports
        // another generation, as a hook from before that change may belong to a different style.
        if (!hook_ || hookGeneration_ != TStyleManager::HookGeneration()) {
            hook_ = TStyleManager::CreateStyleHook(this);
            hookGeneration_ = TStyleManager::HookGeneration();
        }
        if (auto* bh = dynamic_cast<TButtonStyleHook*>(hook_.get())) {
            bh->SetState(MouseInControl(), down, hatFokus);
            bh->Paint(canvas);
            return;
        }
    }
    // The focused button, or the default button while no other button has the focus.
    {
        bool fokus = hatFokus;
        if (!fokus && Default()) {
            TCustomForm* f = GetParentForm(this);
            fokus = !(f && dynamic_cast<TButton*>(f->ActiveControl()) && f->ActiveControl() != this);
        }
        isFocused_ = fokus;
    }
    // A truly disabled button comes first, then the press. qkDeaktiviert gives the disabled look
    // only while the button is not pressed, and does not stop it from working.
    TButtonState paintState = !IsEnabled() ? bsDisabled : down ? bsDown : FqkDeaktiviert ? bsDisabled : bsUp;
    canvas.SetFont(Font());

    // Background.
    TWinControl* p = Parent();
    canvas.Pen().SetColor(!FqknTransparent && p ? p->Color() : clBtnFace);
    canvas.Pen().SetWidth(1);
    // 0 means that no colour was chosen, so black cannot be used here; the same holds for the fill
    // colour below.
    if (FqknTransparentRahmenColor != 0) {
        canvas.Pen().SetColor(FqknTransparentRahmenColor);
        canvas.Pen().SetWidth(2);
    }
    TColor fuellung = clBtnFace;
    if (FqknTransparent && FqknTransparentColor != 0) fuellung = FqknTransparentColor;
    if (!FqknTransparent && p) fuellung = p->Color();
    canvas.Brush().SetColor(fuellung);
    // With a clear brush the rectangle draws its outline only and the background behind the button
    // stays visible.
    if (zeigehauptuntergrund_startseiten != eButtonUntergrund__None) canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(R);
    if (FqknTransparentRahmenColor != 0)
        canvas.Polygon({{R.Left + 2, R.Top + 2}, {R.Right - 2, R.Top + 2}, {R.Right - 2, R.Bottom - 2}, {R.Left + 2, R.Bottom - 2}});
    canvas.Brush().SetStyle(bsSolid);
    canvas.Pen().SetWidth(1);

    ZeichneRahmen(canvas, R, down, false);

    if (FqkFlatround) {
        canvas.Brush().SetColor(zelkcolor);
        canvas.Pen().SetColor(zelkcolorRahmen);
        if (!IsEnabled()) {
            canvas.Brush().SetColor(TColor(0x02EEEEEE));
            canvas.Font().SetColor(clSilver);
            canvas.Pen().SetColor(clSilver);
        }
        canvas.RoundRect(1, 1, Width() - 1, Height() - 1, 6, 6);
    }

    if (isFocused_) {
        R = Rect(1, 1, Width() - 1, Height() - 1);
    }
    // Setting the font again would overwrite the silver text colour chosen above for a disabled
    // flat round button.
    if (!(FqkFlatround && !IsEnabled())) canvas.SetFont(Font());
    if (down) OffsetRect(R, 1, 1);

    const TGraphic* bild = qkVirtSchrift ? nullptr : BildFuer(down, paintState);

    // The painter is shared with the style hook, so its values are handed over afresh before each
    // drawing.
    FGlyph->SetImages(Images());
    FGlyph->ImageIndex = ImageIndex();
    FGlyph->HotImageIndex = HotImageIndex();
    FGlyph->PressedImageIndex = PressedImageIndex();
    FGlyph->DisabledImageIndex = DisabledImageIndex();
    FGlyph->SelectedImageIndex = SelectedImageIndex();
    FGlyph->PaintOnGlass = false;
    FGlyph->ThemesEnabled = true;
    FGlyph->ThemeTextColor = StyleElements() & seFont;
    FGlyph->Style = &StyleServices(this);
    FGlyph->ThemeDetails = TCustomStyleServices::GetElementDetails(tbPushButtonNormal);

    const TRect text = FGlyph->Draw(canvas, R, 0, Caption(), FLayout, FMargin, FSpacing, paintState, true, 0, Default(),
                                    FqkMenue && !OhnePfeil, !OnClick, FqkDeaktiviert, MMouse, qkKeinWordbreak, bild,
                                    zeigehauptuntergrund_startseiten, this);

    ZeichneRahmen(canvas, R, down, true);

    // Stored for SetqkautoWidth together with the font it was measured in. The 12 for the arrow
    // must follow the same condition as the one added there, or the two ways of finding the width
    // would disagree.
    qkTextWidth = text.Width() + (FqkMenue && !OhnePfeil ? 12 : 0);
    qkTextRect = text;
    qkTextwidthFontName = Font().Name();
    qkTextwidthFontHeight = Font().Height();
    qkTextwidthFontPPI = Font().PixelsPerInch();

    // A default button without the keyboard focus counts as focused for its look, but gets no
    // focus rectangle. On a split button the rectangle leaves out the 17 pixels of the arrow
    // column.
    if (isFocused_ && hatFokus) {
        TRect f = Rect(4, 4, Width() - 4, Height() - 4);
        if (FqkMenue && OnClick && !OhnePfeil) f.Right -= 17;
        canvas.Pen().SetColor(clWindowFrame);
        canvas.Brush().SetColor(clBtnFace);
        DrawFocusRect(&canvas, f);
    }
}

// ---------------------------------------------------------------------------------------------
// Style hook

void TqkBitBtnStyleHook::DrawButton(TCanvas& ACanvas, bool AMouseInControl) {
    auto* b = dynamic_cast<TqkBitBtn*>(Control());
    // Another control that uses this hook is painted by the base class.
    if (!b) {
        TButtonStyleHook::DrawButton(ACanvas, AMouseInControl);
        return;
    }
    const TCustomStyleServices& st = StyleServices();
    const TRect R = Rect(0, 0, b->Width(), b->Height());
    TThemedButton e = tbPushButtonNormal;
    // The first match wins: disabled, pressed, hover, then focused or default.
    if (!b->IsEnabled()) e = tbPushButtonDisabled;
    else if (Pressed()) e = tbPushButtonPressed;
    else if (AMouseInControl) e = tbPushButtonHot;
    else if (Focused() || b->Default()) e = tbPushButtonDefaulted;
    const TThemedElementDetails details = TCustomStyleServices::GetElementDetails(e);
    st.DrawElement(ACanvas, details, R);
    const TButtonState state = !b->IsEnabled() ? bsDisabled : Pressed() ? bsDown : bsUp;
    ACanvas.SetFont(b->Font());
    // This is the button's own painter, not a copy. What is set here stays until the next painting
    // sets it again.
    TButtonGlyph& g = b->GlyphPainter();
    g.PaintOnGlass = false;
    g.ThemeDetails = details;
    g.ThemesEnabled = true;
    g.ThemeTextColor = b->StyleElements() & seFont;
    g.Style = &st;
    // The button's image list, as its own painting hands it over.
    g.SetImages(b->Images());
    g.ImageIndex = b->ImageIndex();
    g.HotImageIndex = b->HotImageIndex();
    g.PressedImageIndex = b->PressedImageIndex();
    g.DisabledImageIndex = b->DisabledImageIndex();
    g.SelectedImageIndex = b->SelectedImageIndex();
    const TGraphic* bild = nullptr;
    const bool ueber = b->fMouseOverControl && b->IsEnabled();
    if (ueber && !b->ImageOver().Empty()) bild = &b->ImageOver();
    else if (ueber) bild = &b->ImageNormal();
    else if (state == bsDisabled) bild = b->ImageDisabled().Empty() ? &b->ImageNormal() : &b->ImageDisabled();
    else bild = &b->ImageNormal();
    // The painter gets nullptr instead of an empty picture, and also when the button asks for its
    // text to be drawn without one.
    if (b->qkVirtSchrift || (bild && bild->Empty())) bild = nullptr;
    g.Draw(ACanvas, R, 0, b->Caption(), b->Layout(), b->Margin(), b->Spacing(), state, false,
           b->WordWrap() ? unsigned(DT_WORDBREAK) : 0u, b->Default(), b->qkMenue() && !b->OhnePfeil, !b->OnClick,
           b->qkDeaktiviert(), AMouseInControl, b->qkKeinWordbreak, bild, b->zeigehauptuntergrund_startseiten, b);
}

// ---------------------------------------------------------------------------------------------
// Module

void QkButtonsModulStart() {
    // A failed registration is written to the log and does not stop the program from starting.
    try {
        TStyleManager::RegisterStyleHook<TqkBitBtn, TqkBitBtnStyleHook>();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"QkButtonsModulStart");
    }
}

void QkButtonsModulEnde() {
    try {
        TStyleManager::UnRegisterStyleHook<TqkBitBtn, TqkBitBtnStyleHook>();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"QkButtonsModulEnde");
    }
    // Stands outside the try block, so the bitmaps are freed even if taking back the registration
    // failed.
    GlyphCacheLeeren();
}
