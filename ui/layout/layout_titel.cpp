// Title panels of the generation-5 looks (a strip across the window or a full-page title with
// pattern, module picture and large text), their later text and zoom changes, the small logo,
// and the subtitle line, the shaded side image and the shadow strip of single panels.
#include "core/facade/program_facade.h"
#include "foundation/screen_service.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/image_controls.h"
#include "ui/layout/layout_form_intern.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace kv::detail;

namespace {

bool Nacht7Kontrast7(enumFarbschema s) { return s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7; }

// Without a settings object a fixed colour stands in, so titles can be built before the settings
// exist.
TColor Hintergrund() { return oSetups ? oSetups->HintergrundColor_gc(true, Schema()) : TColor(0x02AE6A0A); }

// The caption colour in the style's highlight colour.
TColor TitelFarbeC() {
    return LayoutObjekt().ColorSwitch_gc(Layout().EingCaptionPanelColor_gc, u"Menu", u"ItemHighlight");
}

bool Vergroessert(TqkForm* f) { return Winskal().vergroessert(f); }

// Gives c the name; an older component of the window that has it gives it up (a title built
// again stays findable by its new label).
void SetzeName(TComponent* c, const String& name) {
    // Component names must be unique within an owner, and setting one already in use raises an
    // exception, so the older holder is cleared first. The test against c keeps a component from
    // losing a name it already has.
    if (TComponent* owner = c->Owner())
        if (TComponent* alt = owner->FindComponent(name); alt && alt != c) alt->SetName(u"");
    c->SetName(name);
}

// The height of a full-page title in design units.
Integer VollseiteHoehe(TqkForm* f, Integer t) {
    // Limits the wanted height t to a fifteenth of the window height, measured on the visible main
    // window and otherwise on f. A height of 900 design units turns 120 into 60. From 1000 units
    // up, or with no usable height, t stays as it is; the old layout is never limited.
    if (!NeuLayout()) return t;
    Integer hoehe = 0;
    auto* haupt = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm());
    if (haupt && haupt->Visible())
        hoehe = haupt->Screen2WertX(haupt->Height(), eFontFaktorHeight);
    else if (f)
        hoehe = f->Screen2WertX(ScreenSS().currentheight(f), eFontFaktorHeight);
    if (hoehe > 0 && hoehe < 1000) t = std::min(t, hoehe / 15);
    return t;
}

// The label's colour: the contrast of its parent's colour, a very dark grey for black.
void TitelTextFarbe(TLabel* l) {
    // Reads the parent's colour at the time of the call, so it must run after the label has its
    // parent and that parent its final colour. Both title methods therefore call it last.
    TWinControl* p = l->Parent();
    const TColor k = Kontrast(p ? p->Color() : TColor(clBtnFace));
    l->Font().SetColor(k == TColor(clBlack) && Schema() != eFarbschemaKontrastKV5 ? Prozent(clBlack, 10) : k);
}

TSRGradient* NeuesBand(TqkForm* f, TPanel* p, TAlign a) {
    auto* g = new TSRGradient(f);
    g->SetParent(p);
    g->SetAlign(a);
    g->SetBuffered(true);
    g->SetDirection(gdDownRight);
    g->SetStepWidth(1);
    g->SetStyle(gsVertical);
    return g;
}

// Equal start and end colours make the gradient a flat band.
void BandFarbe(TSRGradient* g, TColor c) {
    g->SetStartColor(c);
    g->SetEndColor(c);
}

// A title strip's band: hidden under the dark and contrast schemes of generation 7, the panel
// carrying its colour.
void StreifenBand(TSRGradient* g, TPanel* p, bool kontrast5Panel) {
    // Sets the normal colour first, then lets the special schemes overwrite it. The flag
    // kontrast5Panel lets just one of the two bands colour the panel under eFarbschemaKontrastKV5.
    const TColor c = Prozent(TitelFarbeC(), 40);
    BandFarbe(g, c);
    const enumFarbschema s = Schema();
    if (s == eFarbschemaKontrastKV5) {
        BandFarbe(g, Hintergrund());
        if (kontrast5Panel) p->SetColor(Hintergrund());
    } else if (Nacht7Kontrast7(s)) {
        const TColor b = s == eFarbschemaKontrastKV7 ? TColor(0x02551500) : LayoutObjekt().ColorSwitch_gc(c, u"Panel", u"Hintergrund");
        BandFarbe(g, b);
        // The band still receives its colour, but the panel shows it instead, so both have to be
        // set to the same b.
        g->SetVisible(false);
        p->SetColor(b);
    }
}

template <class T>
T* Letzte(TWinControl* w) {
    // Searches direct children only and returns the last one of type T, or null, also for a null
    // w.
    T* r = nullptr;
    for (Integer i = 0; w && i < w->ControlCount(); ++i)
        if (auto* c = dynamic_cast<T*>(w->Controls(i))) r = c;
    return r;
}

}  // namespace

void ToLayoutBasis::ErstelleTitelGradientenKv5(TqkForm* f, TPanel* p, bool bigpages, bool vollseite, bool mitKv5Logo,
                                               bool titelwechselbar, bool tskopf) {
    if (!f) return;
    const enumFarbschema schema = Farbschema();
    TPanel* P = p;
    // With no panel given, a new one is created that belongs to the form. Further down, p still
    // tells the two cases apart for the left margin, while P is the panel in use.
    if (!P) {
        P = new TPanel(f);
        P->SetParent(f);
        P->SetParentBackground(false);
    }
    LastGradientPanel = P;
    f->Form_CaptionElement = P;

    // Holds the first non-empty label text of a full-page title. It is collected before the new
    // label exists, so that label cannot be mistaken for the old one.
    String gemerkt;
    for (Integer i = 0; i < P->ControlCount(); ++i) {
        TControl* c = P->Controls(i);
        if (!dynamic_cast<TLabel*>(c) && !dynamic_cast<TPanel*>(c) && !dynamic_cast<TSRGradient*>(c)) continue;
        if (vollseite && gemerkt.empty())
            if (auto* l = dynamic_cast<TLabel*>(c)) gemerkt = l->Caption();
        // Old labels, panels and gradients are hidden, not freed: the strip branch below still
        // reads its text from these child panels. Controls of other types, such as buttons, stay
        // visible.
        c->SetVisible(false);
    }
    const bool streifen = !vollseite;
    if (!bigpages && !vollseite) P->SetAlign(alTop);
    P->SetHeight(H(f, 40));
    P->SetBevelInner(bvNone);
    P->SetBevelOuter(bvNone);
    P->SetBorderStyle(bsNone);

    TqkPaintPanel* B = nullptr;
    Integer T = 0;
    if (vollseite) {
        // T is in design units and H() turns it into pixels. With logo and new layout it starts at
        // 80 + 40 = 120, before VollseiteHoehe applies its limit.
        T = VollseiteHoehe(f, (mitKv5Logo ? 80 : 60) + (NeuLayout() ? 40 : 0));
        P->SetHeight(H(f, T));
        B = new TqkPaintPanel(f);
        // The handler belongs to B and captures only B, so it cannot run after the panel is gone.
        // It keeps the title arranged on later size changes without another call of this method.
        B->OnResize = [B](TObject*) { kv::detail::TitelPanelResize(B); };
        B->SetParent(P);
        B->SetParentColor(true);
        B->SetAlign(alClient);
        B->SetBevelInner(bvNone);
        B->SetBevelOuter(bvNone);
        if (schema == eFarbschemaKontrastKV5) {
            B->SetColor(ColorSwitch_gc(B->Color(), u"Seite", u"Top"));
            // With no style elements, the visual style no longer paints over the panel's own
            // colour; without this the colour just set would not show.
            B->SetStyleElements(0);
        } else if (NeuLayout()) {
            B->SetMuster(tskopf ? ePaintPSeitenTSHell : ePaintPSeitenHell);
            // Replaces the pattern chosen just above by a plain colour for these two schemes.
            if (schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7) {
                B->SetMuster(ePaintPNone);
                B->SetColor(schema == eFarbschemaNachtKV7 ? TColor(0x02322525) : TColor(0x02F2F2F2));
                B->SetStyleElements(0);
            }
        } else {
            B->SetMuster(ePaintPSeiten);
        }
        // The panel's name is passed on because the logo's component name is built from it under
        // layoutTS5().
        if (mitKv5Logo) LogokleinObenrechts(f, B, P->Name());
    }

    // The two bands: upper half and lower rest.
    TSRGradient* oben = NeuesBand(f, P, alTop);
    TSRGradient* unten = NeuesBand(f, P, alClient);
    if (vollseite) {
        const TColor hg = Hintergrund();
        oben->SetHeight(P->Height() / 2);
        oben->SetStartColor(Prozent(hg, 40));
        oben->SetEndColor(Prozent(hg, 10));
        oben->SetVisible(false);
        unten->SetHeight(P->Height() / 2);
        unten->SetStartColor(hg);
        unten->SetEndColor(Prozent(hg, 10));
        unten->SetVisible(false);
    } else {
        oben->SetHeight(H(f, 13));
        StreifenBand(oben, P, false);
        oben->SetTop(H(f, 10));
        unten->SetHeight(H(f, 26));
        StreifenBand(unten, P, true);
    }

    const bool nk7 = NeuLayout() && Nacht7Kontrast7(schema);
    if (streifen && !bigpages && nk7) {
        auto* bar = new TShape(f);
        bar->SetParent(P);
        bar->SetWidth(W(f, 6));
        // Alignment is switched off so that the explicit bounds hold. The bar leaves one pixel
        // free above and below: in a panel 40 high it runs from 1 to 39.
        bar->SetAlign(alNone);
        bar->SetBounds(4, 1, bar->Width(), P->Height() - 2);
        const TColor c = schema == eFarbschemaNachtKV7 ? TColor(0x026D9CC6) : TColor(0x020173FF);
        bar->Brush().SetColor(c);
        bar->Pen().SetColor(c);
        if (schema == eFarbschemaKontrastKV7) {
            P->SetStyleElements(0);
            // ParentColor goes off before the colour is set, so the strip keeps its own colour
            // when the parent's changes.
            P->SetParentColor(false);
            P->SetColor(0x02551500);
            P->Font().SetColor(Kontrast(0x02551500));
        }
        // The bar is always created but shown only from Windows 11 on; the label's wider left
        // margin applies in both cases.
        bar->SetVisible(ScreenSS().abWin11());
        f->Form_CaptionElement = P;
    }
    if (bigpages && !vollseite && nk7) {
        const TColor c = schema == eFarbschemaNachtKV7 ? TColor(0x026D9CC6) : TColor(0x02551500);
        P->SetStyleElements(0);
        P->SetParentColor(false);
        P->SetColor(c);
        P->Font().SetColor(Kontrast(c));
    }

    auto* L = new TLabel(f);
    LastGradientLabel = L;
    // seFont is left out so that the font colour set by TitelTextFarbe is used and not the
    // style's.
    L->SetStyleElements(schema == eFarbschemaKontrastKV5 ? 0 : (seClient | seBorder));
    // On a full page the label sits on B, with the pictures. ChangeTitelGradientLabel depends on
    // this nesting to find the pictures and the outer panel.
    L->SetParent(vollseite ? static_cast<TWinControl*>(B) : P);
    L->SetTransparent(true);

    String text;
    if (streifen) {
        // FindComponent ignores case, so the second comparison insists on the exact spelling.
        if (auto* l1 = dynamic_cast<TLabel*>(f->FindComponent(u"lCaption1")); l1 && l1->Name() == u"lCaption1")
            text = l1->Caption();
        // A label that is the first child of the first child panel wins over lCaption1. The loop
        // stops as soon as there is text, so with lCaption1 filled only the first child panel is
        // examined.
        for (Integer i = 0; i < P->ControlCount(); ++i) {
            auto* kind = dynamic_cast<TPanel*>(P->Controls(i));
            if (!kind) continue;
            if (kind->ControlCount() > 0)
                if (auto* l = dynamic_cast<TLabel*>(kind->Controls(0))) text = l->Caption();
            if (!text.empty()) break;
        }
    } else {
        text = gemerkt;
    }
    // The window caption is the last resort. A plain strip then clears it, so the same text does
    // not appear in both title bar and strip.
    if (text.empty()) {
        text = f->Caption();
        if (streifen && !bigpages) f->SetCaption(u"");
    }
    L->SetCaption(text);

    Integer links = p ? W(f, 16) : W(f, 20);
    if (bigpages) links = W(f, 20);
    // The wider margin leaves room for the bar, which starts at 4 and is W(f, 6) wide.
    if (streifen && nk7) links = W(f, 30);
    L->SetLeft(links);
    L->SetTop(H(f, 8));
    const Integer gross = F(f, Rund(FontSize() * 1.5));
    const double skal = oSetups ? oSetups->GetFontSkalFaktor() : 1.0;
    // A strip takes the user's font factor out again: a size of 15 with a factor of 1.25 becomes
    // 12. A factor of zero or less counts as 1, which avoids a division by zero.
    L->Font().SetSize(vollseite ? gross : Rund(gross / (skal > 0 ? skal : 1.0)));
    L->Font().SetStyle(0);
    L->Font().SetName(oSetups ? oSetups->GetFontNameUI() : String(u"Segoe UI"));
    if (titelwechselbar || layoutTS5()) SetzeName(L, u"lCaption1l" + P->Name());

    if (vollseite) {
        // SetTitelBild receives both pictures, but only the one matching the layout gets a parent.
        // The other never appears and is freed with the form.
        auto* I = new TImage(f);
        auto* V = new TVirtualImage(f);
        SetTitelBild(I, V, AnsiUpperCase(L->Caption()));
        if (NeuLayout()) {
            V->SetParent(B);
            V->SetProportional(true);
            V->SetCenter(true);
            // The picture is a square of 60 percent of the panel height with 20 percent above it:
            // a panel of 100 gives a side of 60 at top 20.
            const Integer h = Rund(P->Height() * 0.6);
            V->SetBounds(W(f, 30), Rund(P->Height() * 0.2), h, h);
            V->SetImageCollection(ProgrammFkt().imagecollectionrechts());
            V->SetImageWidth(h);
            V->SetImageHeight(h);
        } else {
            I->SetParent(B);
            I->SetAutoSize(true);
            I->SetTop(0);
            if (I->Picture().Height() > 0) {
                I->SetTop(H(f, T - I->Picture().Height()));
                if (schema == eFarbschemaKontrastKV5) I->SetTop(I->Top() - H(f, 15));
            }
            I->SetLeft(W(f, 30));
            // AutoSize has given the control the picture's natural size; it must go off before the
            // height is changed, or the control would snap back.
            I->SetAutoSize(false);
            I->SetStretch(true);
            const Integer n = I->Picture().Height();
            // The height is limited to the panel and the width follows in proportion: a picture of
            // 200 by 100 in a panel 50 high becomes 100 by 50. Without a picture n is 0 and the
            // division is skipped.
            I->SetHeight(std::min(P->Height(), H(f, n)));
            if (n > 0) I->SetWidth(Rund(double(I->Width()) * I->Height() / n));
        }
        L->Font().SetName(oSetups ? oSetups->GetFontNameLight() : String(u"Segoe UI Light"));
        // Font name and size have to be final before the label's height is read, because the label
        // sizes itself to its text. A base size of 10 gives 22, or 18 in an enlarged window,
        // before F() scales it.
        L->Font().SetSize(F(f, Rund(FontSize() * (Vergroessert(f) ? 1.8 : 2.2))));
        L->SetTop(P->Height() - L->Height() - H(f, 2) - (schema == eFarbschemaKontrastKV5 ? H(f, 17) : 0));
        TControl* bild = NeuLayout() ? static_cast<TControl*>(V) : I;
        // Depends on the final width of the picture, so the picture must be sized first.
        L->SetLeft(bild->Left() + bild->Width() + W(f, 16));
        if (NeuLayout()) {
            L->SetCaption(AnsiUpperCase(L->Caption()));
            kv::detail::TitelPanelResize(B);
            // Centres the label on the picture, using its bounds as they stand after
            // TitelPanelResize. With the picture at top 20 and 60 high, a label 30 high lands at
            // 35. A picture without height leaves the panel as reference.
            L->SetTop(V->Height() >= 1 ? V->Top() + (V->Height() - L->Height()) / 2 : (P->Height() - L->Height()) / 2);
        } else {
            I->SetTop((P->Height() - I->Height()) / 2);
            L->SetTop((P->Height() - L->Height()) / 2);
        }
    }
    TitelTextFarbe(L);
}

void ToLayoutBasis::ChangeTitelGradientLabel(TqkForm* f, TLabel* lastgradientlabel, const String& acaption) {
    TLabel* L = lastgradientlabel;
    if (!f || !L || !L->Parent()) return;
    const enumFarbschema schema = Farbschema();
    TWinControl* P = L->Parent();
    // A label on the client-aligned inner panel belongs to a full-page title, and the height is
    // then set on the panel around it. Otherwise the label's direct parent is the title panel.
    if (P->Align() == alClient)
        if (auto* gross = dynamic_cast<TPanel*>(P->Parent())) P = gross;
    const Integer T = VollseiteHoehe(f, NeuLayout() ? 100 : 80);
    P->SetHeight(H(f, T));
    const String text = acaption.empty() ? f->Caption() : acaption;
    L->SetCaption(text);
    L->SetLeft(W(f, 16));
    L->SetTop(H(f, 8));
    L->Font().SetSize(F(f, Rund(FontSize() * 1.5)));
    // Searched in the label's own parent, not in P, because the pictures are siblings of the label
    // on the inner panel. If both kinds are found, the virtual image takes precedence.
    TVirtualImage* V = Letzte<TVirtualImage>(L->Parent());
    TImage* I = Letzte<TImage>(L->Parent());
    if (V) {
        const Integer h = Rund(P->Height() * 0.6);
        V->SetBounds(W(f, 30), Rund(P->Height() * 0.2), h, h);
        V->SetImageWidth(h);
        V->SetImageHeight(h);
    } else if (I) {
        I->SetTop(0);
        if (const Integer g = I->Picture().Height(); g > 0)
            I->SetTop(NeuLayout() ? H(f, Integer((T - g) / 2)) : H(f, T - g));
        if (schema == eFarbschemaKontrastKV5) I->SetTop(I->Top() - H(f, 15));
        I->SetLeft(W(f, 30));
        // Switching AutoSize on and off returns the control to the picture's natural size. Without
        // it, n and the width would come from the previous scaling, and repeated calls would scale
        // an already scaled picture.
        I->SetAutoSize(true);
        I->SetAutoSize(false);
        const Integer n = I->Height();
        I->SetStretch(true);
        I->SetHeight(std::min(P->Height(), H(f, n)));
        if (n > 0) I->SetWidth(Rund(double(I->Width()) * I->Height() / n));
        // A picture taller than 90 percent of the panel is reduced to that and moved down by the
        // remaining tenth: in a panel of 100, a height of 95 becomes 90 at top 10.
        if (NeuLayout() && P->Height() * 0.9 < I->Height()) {
            I->SetProportional(true);
            I->SetHeight(Rund(P->Height() * 0.9));
            I->SetTop(Rund(P->Height() * 0.1));
        }
    }
    // Replaces the smaller size set above and must precede the position lines, which read the
    // label's new height.
    L->Font().SetSize(F(f, Rund(FontSize() * (Vergroessert(f) ? 1.8 : 2.2))));
    L->SetTop(P->Height() - L->Height() - H(f, 2) - (schema == eFarbschemaKontrastKV5 ? H(f, 17) : 0));
    if (V)
        L->SetLeft(V->Left() + V->Width() + W(f, 16));
    else if (I)
        L->SetLeft(I->Left() + I->Width() + W(f, 16));
    if (NeuLayout()) {
        L->SetCaption(AnsiUpperCase(text));
        if (V) kv::detail::TitelPanelResize(L->Parent());
        // Centring in the panel is the default; a virtual image with a height overrides it, so
        // that text and picture share one middle line.
        L->SetTop((P->Height() - L->Height()) / 2);
        if (V && V->Height() > 0) L->SetTop(V->Top() + (V->Height() - L->Height()) / 2);
    } else {
        if (!acaption.empty()) L->SetCaption(acaption);
        if (I) I->SetTop((P->Height() - I->Height()) / 2);
        L->SetTop((P->Height() - L->Height()) / 2);
    }
    TitelTextFarbe(L);
}

void ToLayoutBasis::TitelLeisteNachZoomKV2(TqkForm* f, TPanel* p, bool zentriert) {
    (void)zentriert;
    if (!f || !p) return;
    p->SetHeight(H(f, 34));
    // Works on a copy of the child list because BringToFront and SendToBack reorder the panel's
    // own list; counting through that directly could skip children or visit them twice.
    std::vector<TControl*> kinder;
    for (Integer i = 0; i < p->ControlCount(); ++i) kinder.push_back(p->Controls(i));
    for (TControl* c : kinder) {
        if (auto* l = dynamic_cast<TLabel*>(c)) {
            l->Font().SetSize(Rund(f->Font().Size() * 1.2));
            l->SetAlign(alNone);
            // With AutoSize off the label keeps the full panel height, which tlCenter needs to
            // centre the text vertically. Equal margins on both sides leave 352 of 400 pixels when
            // W(f, 24) is 24.
            l->SetAutoSize(false);
            const Integer links = W(f, 24);
            l->SetBounds(links, 0, p->Width() - 2 * links, p->Height());
            l->SetLayout(tlCenter);
            l->BringToFront();
        } else if (auto* g = dynamic_cast<TSRGradient*>(c)) {
            g->SetHeight(H(f, 10));
            g->SendToBack();
        }
    }
    for (TControl* c : kinder)
        if (dynamic_cast<TLabel*>(c)) c->BringToFront();
}

void ToLayoutBasis::LogokleinObenrechts(TqkForm* f, TPanel* paintpanelvollseite, const String& apanelname) {
    if (!f || !paintpanelvollseite) return;
    const bool gross = Vergroessert(f);
    Integer oben = gross ? H(f, 25) : H(f, 40);
    if (Farbschema() == eFarbschemaKontrastKV5 && !gross) oben -= H(f, 10);
    const Integer rechts = W(f, 20);
    auto raender = [&](TImage* i) {
        i->Margins().SetTop(oben);
        i->Margins().SetRight(rechts);
    };
    // A right-aligned image already on the panel is taken as the logo and only gets new margins,
    // so calls after a zoom add no second one.
    for (Integer i = 0; i < paintpanelvollseite->ControlCount(); ++i)
        if (auto* bild = dynamic_cast<TImage*>(paintpanelvollseite->Controls(i)); bild && bild->Align() == alRight) {
            raender(bild);
            return;
        }
    // The windows of this platform draw no title bar of their own; only the main scale window
    // keeps its corner free in the new layout.
    if (NeuLayout() && ProgrammFkt().GetHauptSkalForm() == f) return;
    auto* logo = new TImage(f);
    // If the resource has no such image, the logo control is still created and stays empty.
    if (TImage* q = BildressourcenFkt().KV()->Bild(Farbschema() == eFarbschemaKontrastKV5 ? u"imgkv6logokleingrau_eng"
                                                                                          : u"imgkv6logoklein_eng"))
        logo->Picture().Assign(q->Picture());
    logo->SetParent(paintpanelvollseite);
    logo->SetAlign(alRight);
    // Without this switch the alignment would ignore the margins set by raender.
    logo->SetAlignWithMargins(true);
    raender(logo);
    logo->SetAutoSize(true);
    if (layoutTS5()) SetzeName(logo, u"imgLogoKlein" + apanelname);
}

// ---------------------------------------------------------------------------------------------
// Subtitle, side image, shadow strip

void ToLayoutBasis::ErstelleUntertitelKv5(TForm* f, TPanel* p, bool nachuntenversetzen) {
    (void)nachuntenversetzen;
    if (!p) return;
    p->SetParentColor(true);
    p->SetBorderStyle(bsNone);
    p->SetBorderWidth(0);
    p->Font().SetColor(UntertitelFarbe());
    const Integer rand = S(f, 15);
    // Moves the left edge to the margin and keeps the right edge in place: with a margin of 15, a
    // panel at 5 with width 200 becomes one at 15 with width 190, still ending at 205.
    if (p->Left() < rand) p->SetBounds(rand, p->Top(), p->Width() + p->Left() - rand, p->Height());
    TLabel* l = nullptr;
    // Stops at the first label among the direct children. Without one, the panel keeps its height
    // and only the changes above apply.
    for (Integer i = 0; i < p->ControlCount() && !l; ++i) l = dynamic_cast<TLabel*>(p->Controls(i));
    if (!l) return;
    l->SetAlign(alLeft);
    l->Font().SetSize(Sf(f, 13));
    l->Font().SetStyle(0);
    // The height is added to the current one, so every further call for the same panel makes it
    // taller.
    p->SetHeight(p->Height() + S(f, 10));
}

void ToLayoutBasis::ImageLinksKv5(TForm* f, TPanel* p, bool Bild) {
    // Under a visual style the panel is left as it is; the image is meant only for the program's
    // own colours.
    if (!f || !p || UseThemes()) return;
    const Integer w = p->Width(), h = p->Height();
    // Protects the divisions by w and h in the gradient and avoids an empty bitmap.
    if (w <= 0 || h <= 0) return;
    TBitmap bmp;
    bmp.Canvas().Brush().SetColor(p->Color());
    bmp.SetSize(w, h);
    if (Bild) {
        bmp.Canvas().FillRect(Rect(0, 0, w, h));
        if (TImage* v = BildressourcenFkt().Allg()->Bild(u"imgverlauf"); v && v->Picture().Graphic())
            bmp.Canvas().StretchDraw(Rect(0, 0, w, h), *v->Picture().Graphic());
    } else {
        // The lightening works in whole steps of 1/255: one colour per step.
        std::array<TColor, 256> schritte{};
        std::array<bool, 256> da{};
        for (Integer i = 0; i < w; ++i)
            for (Integer j = 0; j < h; ++j) {
                // The lightening falls from left to right and rises from top to bottom, with jumps
                // at two thresholds. At the top left corner x is 50, becomes 67 and gives step
                // 170. A value of 80 goes to 97, then back to 67, and ends in the same step.
                double x = double(w - i) * 50 / w + double(j) * 70 / h;
                if (x > 20) x += 17;
                if (x > 85) x -= 30;
                // Clamping is needed because x can pass 100 near the lower left corner, which
                // would index beyond the 256 entries.
                const Integer k = std::clamp<Integer>(Integer(std::trunc(255 * x / 100)), 0, 255);
                // Prozent runs once per step rather than once per pixel; the first pixel that
                // reaches a step fixes its colour.
                if (!da[std::size_t(k)]) {
                    schritte[std::size_t(k)] = Prozent(p->Color(), float(x));
                    da[std::size_t(k)] = true;
                }
                bmp.Canvas().SetPixels(i, j, schritte[std::size_t(k)]);
            }
    }
    auto* bild = new TImage(f);
    bild->SetParent(p);
    bild->Picture().SetGraphic(&bmp);
    // Lets the image follow later size changes of the panel, since the bitmap is drawn only once
    // for the current size.
    bild->SetStretch(true);
    bild->SetAlign(alClient);
}

void ToLayoutBasis::SchattenLeiste(TqkForm* f, TPanel* p, bool waagerecht, bool schalterverschieben, bool schwach) {
    (void)schwach;
    if (!f || !p) return;
    // The children are moved before line and shadow are added, so those two are not shifted
    // themselves.
    if (schalterverschieben) {
        std::vector<TControl*> kinder;
        for (Integer i = 0; i < p->ControlCount(); ++i) kinder.push_back(p->Controls(i));
        for (TControl* c : kinder) {
            // Controls at the very edge make more room than the others: with unscaled values, one
            // at 0 moves to 7 and one at 10 to 15.
            if (waagerecht)
                c->SetTop(c->Top() + (c->Top() < 2 ? W(f, 7) : W(f, 5)));
            else
                c->SetLeft(c->Left() + (c->Left() < 2 ? W(f, 7) : W(f, 5)));
        }
    }
    const enumFarbschema schema = Farbschema();
    // This scheme gets neither line nor shadow, but its buttons have already been moved.
    if (schema == eFarbschemaKontrastKV5) return;
    auto* linie = new TShape(f);
    linie->SetParent(p);
    if (waagerecht) {
        linie->SetAlign(alTop);
        linie->SetHeight(1);
    } else {
        linie->SetAlign(alLeft);
        linie->SetWidth(1);
    }
    linie->Pen().SetColor(schema == eFarbschemaKontrastKV7 ? TColor(0x02F3F3F3) : Prozent(f->Color(), -20));
    // With a visual style the one-pixel line is all that is drawn.
    if (UseThemes()) return;
    auto* schatten = new TSRGradient(f);
    schatten->SetParent(p);
    if (waagerecht) {
        schatten->SetAlign(alTop);
        schatten->SetHeight(H(f, 7));
        schatten->SetStyle(gsVertical);
        // Controls aligned to the top are stacked by their Top value, so a value greater than the
        // line's places the shadow beneath it. SetLeft does the same for the vertical form.
        schatten->SetTop(H(f, 10));
    } else {
        schatten->SetAlign(alLeft);
        schatten->SetWidth(W(f, 7));
        schatten->SetStyle(gsHorizontal);
        schatten->SetLeft(W(f, 10));
    }
    schatten->SetBuffered(true);
    schatten->SetDirection(gdDownRight);
    schatten->SetStepWidth(1);
    schatten->SetStartColor(Prozent(p->Color(), -1));
    // Ending in the panel's own colour lets the shadow run out without a visible edge.
    schatten->SetEndColor(p->Color());
}
