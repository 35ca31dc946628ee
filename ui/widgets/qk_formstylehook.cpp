/*
 * Recolours the window frame of a TqkForm once the style has drawn it, so that the frame continues
 * the colours of the controls next to it. PaintNC drives the work in the order client, bottom,
 * caption, taking the three controls from the form's Form_ClientElement, Form_BottomElement and
 * Form_CaptionElement. ElementFarbe works out the colour of a control and Kopfband the control,
 * colour and band of the caption; colour 0 means that the style's drawing stays. The hook takes
 * effect only after registration, which is skipped on Windows 11.
 */
#include "ui/widgets/qk_formstylehook.h"

#include "core/settings/setups.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/gfx/color_math.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <vector>

namespace {

bool Gestylt(const TControl* c) { return c->StyleName() != u"Windows" && (c->StyleElements() & seClient) != 0; }

// Every pixel connected to (x, y) that has the colour found there takes the brush colour.
void FlaecheFuellen(TCanvas& cv, Integer x, Integer y) {
    const TColor alt = cv.Pixels(x, y);
    const TColor neu = TColor(ColorToRGB(cv.Brush().Color()));
    // CLR_INVALID means the start point cannot be read. With equal colours a filled pixel would
    // still match alt, so the loop would never end.
    if (alt == CLR_INVALID || alt == neu) return;
    std::vector<TPoint> offen{{x, y}};
    while (!offen.empty()) {
        const TPoint p = offen.back();
        offen.pop_back();
        // A pixel can be pushed from several neighbours and be filled before its turn comes.
        if (cv.Pixels(p.X, p.Y) != alt) continue;
        Integer l = p.X, r = p.X;
        while (cv.Pixels(l - 1, p.Y) == alt) --l;
        while (cv.Pixels(r + 1, p.Y) == alt) ++r;
        // Fills the whole run l..r and queues the matching pixels above and below; the explicit
        // stack avoids deep recursion on large areas.
        for (Integer i = l; i <= r; ++i) {
            cv.SetPixels(i, p.Y, neu);
            if (cv.Pixels(i, p.Y - 1) == alt) offen.push_back({i, p.Y - 1});
            if (cv.Pixels(i, p.Y + 1) == alt) offen.push_back({i, p.Y + 1});
        }
    }
}

// The first child control of w that is a gradient bar (index 0) or the last of them.
TSRGradient* Verlauf(TWinControl* w, bool letzter) {
    TSRGradient* g = nullptr;
    for (Integer i = 0; i < w->ControlCount(); ++i)
        if (auto* x = dynamic_cast<TSRGradient*>(w->Controls(i))) {
            g = x;
            if (!letzter) break;
        }
    return g;
}

// A panel of four children whose first is a gradient bar (the gradient title).
TSRGradient* Verlaufstitel(TControl* c) {
    auto* p = dynamic_cast<TPanel*>(c);
    if (!p || p->ControlCount() != 4) return nullptr;
    return dynamic_cast<TSRGradient*>(p->Controls(0));
}

}  // namespace

TqkFormStyleHook::TqkFormStyleHook(TWinControl* AControl) : TFormStyleHook(AControl) {}

TqkForm* TqkFormStyleHook::Form() const { return dynamic_cast<TqkForm*>(Control()); }

TColor TqkFormStyleHook::ElementFarbe(TControl* el) const {
    if (!el) return 0;
    TColor a = el->Color();
    const bool themen = QkUseThemes();
    if (themen && Gestylt(el)) a = QkColorSwitch(a, u"Panel", u"Hintergrund");
    TqkForm* f = Form();
    // Without themes, a styled control in the default button colour counts as white under this
    // style.
    if (!themen && Gestylt(el) && f && f->StyleName() == u"KV7 Color Main" && el->Color() == clBtnFace) a = 0x00FFFFFF;
    if (auto* p = dynamic_cast<TqkPaintPanel*>(el)) {
        const enumPaintPanelMuster m = p->Muster();
        // For these two patterns the configured background replaces whatever was worked out above;
        // without themes it goes through ColorProzent with 30 or 70.
        if ((m == ePaintPSeiten || m == ePaintPSeitenHell) && oSetups) {
            const TColor bg = oSetups->HintergrundColor_gc(true, QkFarbschema());
            a = themen ? bg : ColorProzent(bg, m == ePaintPSeiten ? 30 : 70);
        }
    }
    return a;
}

// Starts from the form's caption element and moves to the control that really shows there,
// updating colour and band on the way. Element is set only at the end, so an early return leaves
// it for PaintNC to test.
TqkFormStyleHook::TKopfband TqkFormStyleHook::Kopfband(const TRect& B) const {
    TKopfband k;
    TqkForm* f = Form();
    auto* e = f ? dynamic_cast<TWinControl*>(f->Form_CaptionElement) : nullptr;
    if (!e || !e->Parent()) return k;
    const Integer W = f->Width();
    // Full window width, starting below the top border: W = 800, B.Top = 30 and a height of 40
    // give (0, 30, 800, 70).
    auto band = [&](TControl* c) { return Rect(0, B.Top, W, B.Top + c->Height()); };
    if (e->Name() == u"panelCaption1" && dynamic_cast<TPanel*>(e->Parent())) {
        e = e->Parent();
        TSRGradient* g = Verlauf(e, true);
        k.Farbe = g ? g->StartColor() : 0;
        k.R = band(e);
    } else {
        k.Farbe = ElementFarbe(e);
        k.R = band(e);
    }
    TWinControl* ersatz = nullptr;
    // The last visible client-aligned paint panel supplies the colour, while the band keeps the
    // height of the outer element.
    for (Integer i = 0; i < e->ControlCount(); ++i)
        if (auto* p = dynamic_cast<TqkPaintPanel*>(e->Controls(i)); p && p->Visible() && p->Align() == alClient) ersatz = p;
    if (ersatz) {
        e = ersatz;
        k.Farbe = ElementFarbe(e);
    }
    if (!e->Visible() && dynamic_cast<TPanel*>(e->Parent())) {
        e = e->Parent();
        k.R = band(e);
        k.Farbe = ElementFarbe(e);
    }
    // Gradient start colours count only where the theme does not already colour the element; the
    // child count and types tell the title layouts apart.
    if (!(QkUseThemes() && Gestylt(e))) {
        const Integer n = e->ControlCount();
        TControl* erstes = n > 0 ? e->Controls(0) : nullptr;
        if (n == 1 && Verlaufstitel(erstes)) {
            k.Farbe = Verlaufstitel(erstes)->StartColor();
            k.R = band(erstes);
        } else if (n == 1 && !dynamic_cast<TPanel*>(erstes) && Verlaufstitel(e->Parent())) {
            k.Farbe = Verlaufstitel(e->Parent())->StartColor();
            k.R = band(e->Parent());
        } else if ((n == 4 && dynamic_cast<TShape*>(e->Controls(2))) || n == 3) {
            auto* g1 = dynamic_cast<TSRGradient*>(erstes);
            if (g1 && dynamic_cast<TSRGradient*>(e->Controls(1))) {
                k.Farbe = g1->StartColor();
                k.R = band(e);
            }
        }
    }
    k.Element = e;
    return k;
}

void TqkFormStyleHook::PaintNC(TCanvas& Canvas) {
    // The style must draw first, because everything below paints over its result.
    TFormStyleHook::PaintNC(Canvas);
    TqkForm* f = Form();
    if (!f) return;
    const bool haupt = Application && Application->MainForm() == f;
    const bool minimiert = f->WindowState() == wsMinimized;
    if ((haupt && minimiert) || (f->WindowState() == wsMaximized && f->FormStyle() == fsMDIChild)) return;
    if (!StyleServices().Available()) return;
    if (f->BorderStyle() == bsNone || minimiert) return;  // forms here have no border width of their own
    TRect B;
    f->NonClientSize(B.Left, B.Top, B.Right, B.Bottom);
    const Integer W = f->Width(), H = f->Height();

    if (auto* el = dynamic_cast<TControl*>(f->Form_ClientElement)) {
        const TColor c = ElementFarbe(el);
        if (c != 0) {
            Canvas.Brush().SetColor(c);
            FlaecheFuellen(Canvas, 1, B.Top);
            el->Invalidate();
        }
    }
    if (auto* el = dynamic_cast<TControl*>(f->Form_BottomElement)) {
        const TColor c = ElementFarbe(el);
        // With H = 600, a bottom border of 8 and an element height of 40, the strip starts at 552.
        const TRect R = Rect(0, H - B.Bottom - el->Height(), W, H);
        if (c != 0) {
            Canvas.Brush().SetColor(c);
            Canvas.Pen().SetColor(c);
            // The line in the new colour stops the fill below it from climbing into the strip
            // beside the client element.
            Canvas.MoveTo(R.Left + 1, R.Top);
            Canvas.LineTo(R.Right - 1, R.Top);
            FlaecheFuellen(Canvas, R.Left + 1, R.Top + 1);
        }
    }
    try {
        const TKopfband k = Kopfband(B);
        if (k.Farbe != 0 && k.Element) {
            Canvas.Brush().SetColor(k.Farbe);
            Canvas.Pen().SetColor(k.Farbe);
            Canvas.Rectangle(k.R.Left + 1, k.R.Top, k.R.Right - 1, k.R.Bottom);
            for (Integer i = 0; i < k.Element->ControlCount(); ++i) {
                auto* s = dynamic_cast<TShape*>(k.Element->Controls(i));
                // Only hidden shapes are drawn here, as a marker in columns 1 to 7 at the left of
                // the band.
                if (!s || s->Visible()) continue;
                Canvas.Brush().SetColor(s->Brush().Color());
                Canvas.Pen().SetColor(s->Pen().Color());
                Canvas.Rectangle(1, k.R.Top, 8, k.R.Bottom);
            }
            // The rectangle spans the window's width and so covers the controls too; they have to
            // repaint themselves.
            k.Element->Invalidate();
            if (k.Element->Parent()) k.Element->Parent()->Invalidate();
        }
    } catch (...) {
        // The caption band keeps the style's colours.
        ProtokolliereAusnahme(u"TqkFormStyleHook.PaintNC");
    }
}

void RegistriereFormStyleHook() {
    // Without a screen service the Windows version is not checked and the hook is registered.
    if (oScreenSS && oScreenSS->abWin11()) return;
    try {
        TStyleManager::RegisterStyleHook<TqkForm, TqkFormStyleHook>();
    } catch (...) {
        // The frames show the style's own colours.
        ProtokolliereAusnahme(u"TqkFormStyleHook.Registrierung");
    }
}

void EntferneFormStyleHook() {
    try {
        TStyleManager::UnRegisterStyleHook<TqkForm, TqkFormStyleHook>();
    } catch (...) {
        // Not registered (Windows 11, or the registration failed): nothing to take back.
    }
}
