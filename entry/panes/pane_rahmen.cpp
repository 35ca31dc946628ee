// The frames of the entry's panes: the title bar of a pane (DoLayoutPanelOben) and the whole frame
// with its lower parts (LayoutTeilFenster), in the colours of the colour scheme and by whether the
// pane is active, hovered or selected.
#include "core/settings/setups.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/logeingam_fkt.h"
#include "platform/vcl/gradient.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>
#include <functional>

namespace {

enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }
bool Allg() { return oSetups && Setups().KV7Fkt(eKV7FktAllg); }
TColor Kontrast(TColor c, Byte p = 0) { return Grafik().GetColorSchwarzWeiss_gc(c, p); }
TColor Prozent(TColor c, float p) { return Grafik().GetColorProzent_gc(c, p); }
TColor Schalter(TColor c, const char16_t* gruppe, const char16_t* teil) {
    return LayoutObjekt().ColorSwitch_gc(c, gruppe, teil);
}
// Without the setups there is no scheme background to ask for, and white stands in.
TColor Hintergrund() { return oSetups ? Setups().HintergrundColor_gc(true, eFarbschemaNo) : clWhite; }
TColor Highlight() { return Schalter(clHighlight, u"All", u"clHighlight"); }

// The title bar's parts: the last label not named as progress or stay-home mark, the last shape
// not named as progress, the last gradient and the last button.
struct TTitelTeile {
    TLabel* label = nullptr;
    TShape* shape = nullptr;
    TSRGradient* verlauf = nullptr;
    TqkBitBtn* knopf = nullptr;
};
// Looks at direct children alone, in child order, so a later control of the same type replaces an
// earlier one. Parts that are absent stay null, and callers test each before use.
TTitelTeile Teile(TWinControl* p) {
    TTitelTeile t;
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        const String n = c->Name();
        if (auto* l = dynamic_cast<TLabel*>(c);
            l && n != u"lZuvuzevFortschritt" && n != u"lstatstayhome_s" && n != u"lstatstayhome_h_alt")
            t.label = l;
        else if (auto* s = dynamic_cast<TShape*>(c); s && n != u"shZuvuzevFortschritt")
            t.shape = s;
        else if (auto* g = dynamic_cast<TSRGradient*>(c))
            t.verlauf = g;
        else if (auto* b = dynamic_cast<TqkBitBtn*>(c))
            t.knopf = b;
    }
    return t;
}

// Keeps the last button of a title bar at its right edge.
void KnopfRechts(TWinControl* p) {
    // Looked up anew on each call, since this runs from the panel's resize handler. With a client
    // width of 300, a button of 16 and an unscaled gap of 2 the left edge is 282; without a
    // TqkForm as owner the gap is dropped.
    TqkBitBtn* b = Teile(p).knopf;
    if (!b) return;
    Integer links = p->ClientWidth() - b->Width();
    if (auto* f = dynamic_cast<TqkForm*>(p->Owner())) links -= f->Wert2ScreenX(2, eFontFaktorWidth);
    b->SetLeft(links);
}

// Labels and check boxes at any depth get the font colour.
void Schriftfarbe(TWinControl* p, TColor c) {
    if (!p) return;
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        TControl* x = p->Controls(i);
        if (auto* l = dynamic_cast<TLabel*>(x)) l->Font().SetColor(c);
        else if (auto* k = dynamic_cast<TCheckBox*>(x)) k->Font().SetColor(c);
        // Goes into every windowed child, whatever its type and tag, unlike PanelRegel, which
        // stops at controls tagged 9999.
        if (auto* w = dynamic_cast<TWinControl*>(x)) Schriftfarbe(w, c);
    }
}

// Panels take their parent's colour (or the given one); a control tagged 9999 keeps its own with
// all its children; painted panels lose their pattern.
void PanelRegel(TWinControl* p, bool vomParent, TColor farbe) {
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        auto* w = dynamic_cast<TWinControl*>(p->Controls(i));
        if (!w || w->Tag() == 9999) continue;
        if (auto* pp = dynamic_cast<TqkPaintPanel*>(w)) pp->SetMuster(ePaintPNone);
        if (auto* tp = dynamic_cast<TPanel*>(w)) {
            // The colour is set before the descent, so with vomParent the colour of the outermost
            // panel runs down through all levels. That panel itself is not coloured here; a caller
            // wanting another ground sets it first.
            tp->SetColor(vomParent ? p->Color() : farbe);
            PanelRegel(tp, vomParent, farbe);
        }
    }
}

// The buttons of a lower part show the given ground.
void KnopfGrund(TWinControl* p, enumButtonUntergrund g) {
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TqkBitBtn*>(p->Controls(i))) b->zeigehauptuntergrund_startseiten = g;
}

// A lower part and its direct child panels (not those tagged 9999) take the style elements.
void Stilelemente(TWinControl* p, TStyleElements e) {
    // Reaches one level down, where PanelRegel goes through all nested panels.
    p->SetStyleElements(e);
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* c = dynamic_cast<TPanel*>(p->Controls(i)); c && c->Tag() != 9999) c->SetStyleElements(e);
}

// Labels (and check boxes) directly in p get the colour; the labels lose or gain the font style.
void LabelFarbe(TWinControl* p, TColor label, TColor box, bool mitFontStil) {
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        if (auto* l = dynamic_cast<TLabel*>(c)) {
            l->Font().SetColor(label);
            // A label without seFont paints in its own font colour; with seFont an active style
            // supplies the colour instead.
            l->SetStyleElements(mitFontStil ? (l->StyleElements() | seFont) : (l->StyleElements() & ~seFont));
        } else if (auto* k = dynamic_cast<TCheckBox*>(c)) {
            k->Font().SetColor(box);
        }
    }
}

// The lists directly in the frame show or hide their minimise switch.
void ListenMinSchalter(TWinControl* p, bool zeigen) {
    if (!p) return;
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TqkBrow*>(p->Controls(i))) {
            // The flag is set first so that AnpassungPanels already runs with the new value.
            b->MinSchalterVisible = zeigen;
            b->AnpassungPanels();
        }
}

// The last list among the frame's children, or none.
TqkBrow* LetzteListe(TWinControl* p) {
    // Stays null for a missing frame as well as for one without a list.
    TqkBrow* r = nullptr;
    if (p)
        for (Integer i = 0; i < p->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TqkBrow*>(p->Controls(i))) r = b;
    return r;
}

}  // namespace

// The stages of `wann` build on each other: 0 wires up the handlers and fixed properties and then
// runs on into 1, the resting look, which returns early; 2 (active) and 3 (hovered or selected)
// share the last part. LayoutTeilFenster passes 1 to 3, so the handlers depend on an earlier call
// with 0.
void TLogeingamFkt::DoLayoutPanelOben(TqkForm* leowner, TqkPaintPanel* paneloben, Byte wann, enumLEFenster e) {
    if (!paneloben) return;
    (void)e;
    TLogEingabeAM* le = dynamic_cast<TLogEingabeAM*>(leowner);
    const enumFarbschema fs = Schema();
    const bool allg = Allg();
    bool eng = false;
    if (le && le->dbProjectLEHaupt()) eng = le->dbProjectLEHaupt()->LEFenstereng(le->aktlbmode);
    // m is the panel's pattern and also switches the resting look: with 3 the gradient is hidden,
    // and label font and bar height grow.
    const Integer m = allg && !eng ? 3 : 0;
    const TTitelTeile t = Teile(paneloben);
    auto u = [&](Integer n) { return leowner ? leowner->Wert2ScreenX(n, eFontFaktorHeight) : n; };
    auto wx = [&](Integer n) { return leowner ? leowner->Wert2ScreenX(n, eFontFaktorWidth) : n; };
    // Applies to buttons with qkVirtSchrift alone. The button goes to the left edge and the label
    // moves behind it: unscaled, a width of 25 puts the label at 10 + 25 = 35. Each stage repeats
    // this under Allg, so the measures are worked out anew.
    auto virtRand = [&] {
        if (!t.knopf || !t.knopf->qkVirtSchrift) return;
        t.knopf->SetAlign(alLeft);
        t.knopf->SetWidth(u(25));
        if (t.label) t.label->SetLeft(u(10) + t.knopf->Width());
        t.knopf->SetAlignWithMargins(true);
        t.knopf->Margins().SetBounds(0, 0, eng ? wx(10) : 0, 0);
    };
    if (wann == 0) {
        if (fs == eFarbschemaKontrastKV5 && t.knopf) t.knopf->SetStyleElements(0);
        // Replaces the panel's earlier resize handler. The button is looked up again in there, so
        // no pointer to it is held.
        paneloben->OnResize = [paneloben](TObject*) { KnopfRechts(paneloben); };
        if (t.knopf) {
            t.knopf->SetAlign(alNone);
            if (allg && t.knopf->qkVirtSchrift) {
                virtRand();
            } else {
                t.knopf->SetBounds(t.knopf->Left(), u(3), wx(16), u(16));
                // The click handler reads the pane from the button's tag at the time of the click,
                // so the tag must not be used for anything else. The handler also keeps `le`,
                // which has to outlive the button.
                t.knopf->SetTag(e);
                TqkBitBtn* k = t.knopf;
                t.knopf->OnClick = [le, k](TObject*) {
                    if (TLEControlFAufteilung* a = LEAufteilung(le)) a->SchliesseTeilFenster(static_cast<enumLEFenster>(k->Tag()));
                };
            }
        }
        if (t.shape) {
            t.shape->Pen().SetColor(Schalter(paneloben->Color(), u"Panel", u"Hintergrund"));
            t.shape->SetVisible(!allg);
            t.shape->SetAlign(alClient);
        }
        if (t.label) {
            t.label->Font().SetStyle(0);
            // Without style elements the label shows its own font colour, which the colouring in
            // the later stages relies on.
            t.label->SetStyleElements(0);
        }
    }
    if (wann <= 1) {
        // The following conditions overwrite P and T in turn, so their order counts. The two for
        // narrow panes and the one for m == 3 exclude each other, as m is 3 only when the pane is
        // not narrow.
        TColor P = Prozent(leowner ? leowner->Color() : clBtnFace, -10);
        TColor T = allg ? Kontrast(P) : Kontrast(Hintergrund());
        if (fs == eFarbschemaKontrastKV5) {
            T = Highlight();
            P = clWhite;
        }
        // A TColor holds blue, green and red from the high byte to the low one: 0x3D is blue 61,
        // 0x29 green 41, 0x28 red 40.
        if (fs == eFarbschemaNachtKV7 && eng) P = TColor(0x003D2928);  // RGB(40,41,61)
        if (fs == eFarbschemaKontrastKV7 && eng) {
            P = TColor(0x00858585);
            T = Kontrast(P);
        }
        if (m == 3) {
            const TColor K = Kontrast(Hintergrund());
            T = K == clWhite ? Prozent(K, -5) : Prozent(K, 10);
        }
        if (t.knopf) {
            if (allg)
                if (auto* pp = dynamic_cast<TPanel*>(t.knopf->Parent())) {
                    pp->SetColor(P);
                    pp->SetStyleElements(0);
                    t.knopf->Font().SetColor(T);
                }
            t.knopf->SetqkDeaktiviert(!allg);
            if (allg) virtRand();
        }
        paneloben->SetColor(P);
        if (t.verlauf) {
            // Equal start and end colours make the gradient a plain area. It has to be hidden
            // again for m == 3, because the active look shows it in any case.
            t.verlauf->SetStartColor(P);
            t.verlauf->SetEndColor(P);
            t.verlauf->SetVisible(m == 0);
        }
        if (t.shape) t.shape->Pen().SetColor(Schalter(P, u"Panel", u"Hintergrund"));
        if (t.label) {
            t.label->Font().SetColor(T);
            if (m == 3 && leowner) {
                t.label->Font().SetSize(leowner->RemFontX(1.4, nullptr));
                // The height is derived from the font after its size has been set, since that
                // changes Font().Height(). That value can be negative, hence the abs: -16 gives 16
                // * 1.7 = 27.2, rounded to 27.
                paneloben->SetHeight(static_cast<Integer>(std::nearbyint(std::abs(t.label->Font().Height()) * 1.7)));
            } else {
                if (leowner) t.label->Font().SetSize(leowner->RemFontX(1.0, nullptr));
                paneloben->SetHeight(u(22));
            }
        }
        paneloben->Font().SetColor(T);
        paneloben->SetMuster(static_cast<enumPaintPanelMuster>(m));
        return;
    }
    // active (2) and hovered or selected (3)
    const TColor L = oSetups ? Setups().getLayout()->EingCaptionPanelColor_gc : clSilver;
    // A and B are the two ends of the gradient. Under Allg and in the schemes handled below both
    // are the same, so the bar is a single colour. Hovered and active differ just where `wann` is
    // asked; elsewhere, as in the two KV5 schemes, both look alike.
    TColor A = Prozent(L, 50), B = Prozent(Prozent(L, -0.1f), 20);
    if (allg) A = B = wann == 2 ? Prozent(L, fs == eFarbschemaBuntKV7 ? 5 : 35) : Prozent(L, 45);
    TColor T = Kontrast(L);
    if (fs == eFarbschemaKontrastKV5) {
        A = B = Highlight();
        T = Kontrast(A);
    } else if (fs == eFarbschemaKontrastKV7) {
        A = B = wann == 2 ? TColor(0x000173FF) : TColor(0x00AFCDFA);  // RGB(255,115,1), RGB(250,205,175)
        T = Kontrast(A);
    } else if (fs == eFarbschemaNachtKV7) {
        A = B = wann == 2 ? TColor(0x006D9CC6) : TColor(0x00444F60);  // RGB(198,156,109), RGB(96,79,68)
        T = Kontrast(A, 3);
    } else if (fs == eFarbschemaNachtKV5) {
        A = B = Prozent(L, 20);
        T = Kontrast(A);
    }
    if (allg && t.knopf) {
        // The button is a direct child of the title bar, so this parent is the bar itself. Its own
        // colour is set nowhere else in the active look.
        if (auto* pp = dynamic_cast<TPanel*>(t.knopf->Parent())) {
            t.knopf->SetStyleElements(t.knopf->StyleElements() & ~seFont);
            pp->SetColor(B);
            pp->SetStyleElements(0);
            t.knopf->Font().SetColor(T);
        }
        t.knopf->zeigehauptuntergrund_startseiten = static_cast<enumButtonUntergrund>(6);
        virtRand();
    }
    // Under eFarbschemaKV2 gradient, label and pattern stay as the last resting pass left them.
    if (fs != eFarbschemaKV2) {
        if (t.knopf) t.knopf->SetqkDeaktiviert(false);
        if (t.verlauf) {
            t.verlauf->SetStyle(static_cast<TGradStyle>(9));
            t.verlauf->SetStartColor(A);
            t.verlauf->SetEndColor(B);
            t.verlauf->SetVisible(true);
        }
        if (t.label) t.label->Font().SetColor(T);
        paneloben->Font().SetColor(T);
        paneloben->SetMuster(static_cast<enumPaintPanelMuster>(m));
    }
}

// Runs on each change of state and sets the look anew from the flags. `selected` affects the title
// bar alone, `mouseover` also the frame, and `aktiv` outranks both. The lower parts and the
// separator may be null. What one state changes, the other has to take back, so a property added
// to one branch usually needs its counterpart in the other.
void TLogeingamFkt::LayoutTeilFenster(TqkForm* leowner, bool aktiv, bool selected, bool mouseover, TPanel* pFenster,
                                      TqkPaintPanel* pOben, TqkPaintPanel* pUntenMax, TqkPaintPanel* pUntenMin,
                                      TPanel* pUntenTrenner, enumLEFenster e) {
    const enumFarbschema fs = Schema();
    TLogEingabeAM* le = dynamic_cast<TLogEingabeAM*>(leowner);
    bool eng = false;
    if (le && le->dbProjectLEHaupt()) eng = le->dbProjectLEHaupt()->LEFenstereng(le->aktlbmode);
    const TColor L = oSetups ? Setups().getLayout()->EingCaptionPanelColor_gc : clSilver;
    auto u = [&](Integer n) { return leowner ? leowner->Wert2ScreenX(n, eFontFaktorHeight) : n; };
    // 1: the maximised part greyed while the pane is not active
    if (pUntenMax) {
        // The last list found directly in the frame is passed along, or null when there is none.
        // This step comes before the font colours further down, which are set on top of it.
        if (!aktiv) LayoutObjekt().AusForm(pUntenMax, LetzteListe(pFenster));
        else LayoutObjekt().InForm(pUntenMax, nullptr);
    }
    // 2: the frame
    if (auto* qp = dynamic_cast<TqkPanel*>(pFenster)) {
        const bool themen = LayoutObjekt().UseThemes();
        if (aktiv || mouseover) {
            if (themen) {
                // The two fixed colours are the same values DoLayoutPanelOben uses for the active
                // title bar, so that frame and bar match; change them together. A hovered pane
                // gets this full colour on its frame too, while its bar takes the paler one.
                TColor hell = fs == eFarbschemaNachtKV7   ? TColor(0x006D9CC6)
                              : fs == eFarbschemaKontrastKV7 ? TColor(0x000173FF)
                                                             : Highlight();
                // Light and shadow colour are equal, which turns the bevel into an even coloured
                // line.
                qp->SetLightColor(hell);
                qp->SetShadowColor(hell);
            } else if (fs == eFarbschemaBuntKV7) {
                qp->SetBevelWidth(2);
                qp->SetLightColor(L);
                qp->SetShadowColor(L);
            }
        } else if (themen) {
            // The active branch for themes sets colours alone and relies on the bevel style and
            // width already being there.
            qp->SetBevelOuter(bvSpace);
            qp->SetBevelWidth(2);
            const TColor c = eng ? Schalter(qp->Color(), u"Panel", u"Hintergrund") : Hintergrund();
            qp->SetLightColor(c);
            qp->SetShadowColor(c);
        } else if (fs == eFarbschemaBuntKV7) {
            // Both edges in the panel's own colour make the border vanish, while its width stays,
            // so the content does not shift when the pane becomes active.
            qp->SetLightColor(qp->Color());
            qp->SetShadowColor(qp->Color());
        }
    }
    auto trenner = [&](TColor c) {
        if (!pUntenTrenner) return;
        pUntenTrenner->SetVisible(true);
        // The bottom margin has an effect only with this switched on. Just the schemes handled
        // below call this helper; in the others the separator stays untouched.
        pUntenTrenner->SetAlignWithMargins(true);
        pUntenTrenner->Margins().SetBottom(u(3));
        pUntenTrenner->SetColor(c);
    };
    const bool nachtKontrast7 = fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7;
    if (!aktiv) {
        DoLayoutPanelOben(leowner, pOben, mouseover || selected ? 3 : 1, e);
        // The night and contrast schemes of KV7 are left out because they colour the labels of the
        // minimised part themselves further down.
        if (!nachtKontrast7) {
            Schriftfarbe(pUntenMax, clGray);
            Schriftfarbe(pUntenMin, TColor(0x00333333));
        }
        if (fs == eFarbschemaBuntKV7) {
            trenner(clGray);
            // With vomParent set the colour argument is not read; the child panels follow the
            // colour of pUntenMin.
            if (pUntenMin) PanelRegel(pUntenMin, true, 0);
            ListenMinSchalter(pFenster, true);
        } else if (nachtKontrast7) {
            trenner(fs == eFarbschemaNachtKV7 ? Schalter(clWhite, u"Panel", u"TextDisabled") : TColor(0x00551500));
            if (pUntenTrenner) pUntenTrenner->SetStyleElements(seFont | seBorder);
            if (pUntenMin) {
                KnopfGrund(pUntenMin, eButtonUntergrund_LoescheRahmenP);
                // Leaves out seClient so that an active style does not paint over the ground
                // colour set next.
                Stilelemente(pUntenMin, seFont | seBorder);
                const TColor c = fs == eFarbschemaNachtKV7 ? Hintergrund() : TColor(0x00F2F2F2);
                // Has to be set here, as PanelRegel colours the child panels but not the panel it
                // is given.
                pUntenMin->SetColor(c);
                PanelRegel(pUntenMin, false, c);
                LabelFarbe(pUntenMin, fs == eFarbschemaNachtKV7 ? TColor(0x00ED8766) : TColor(0x00FA7B3E), Kontrast(c),
                           false);
                if (leowner) LayoutObjekt().changebtn(leowner, pUntenMin, -1, false, 0);
            }
            ListenMinSchalter(pFenster, true);
        }
    } else {
        // Navy is the starting colour for all schemes; the night and contrast schemes of KV7
        // replace it in the maximised part below.
        Schriftfarbe(pUntenMax, clNavy);
        Schriftfarbe(pUntenMin, clNavy);
        DoLayoutPanelOben(leowner, pOben, 2, e);
        if (fs == eFarbschemaBuntKV7) {
            trenner(clGray);
            if (pUntenMin) PanelRegel(pUntenMin, true, 0);
            ListenMinSchalter(pFenster, false);
        } else if (nachtKontrast7) {
            if (pUntenMax) {
                if (fs == eFarbschemaKontrastKV7) {
                    pUntenMax->SetStyleElements(0);
                    PanelRegel(pUntenMax, false, TColor(0x00F2F2F2));
                }
                // The contrast is taken from the part's own colour, not from the one just given to
                // its child panels.
                Schriftfarbe(pUntenMax, Kontrast(pUntenMax->Color()));
                // Schriftfarbe reaches labels and check boxes among the children, so the panel's
                // own font is set separately.
                pUntenMax->Font().SetColor(Kontrast(pUntenMax->Color()));
                if (leowner) LayoutObjekt().changebtn(leowner, pUntenMax, -1, false, 0);
            }
            trenner(fs == eFarbschemaNachtKV7 ? Schalter(clWhite, u"Panel", u"TextDisabled") : TColor(0x00551500));
            if (pUntenTrenner) pUntenTrenner->SetStyleElements(seFont | seBorder);
            if (pUntenMin) {
                // Takes back the resting look: the labels get seFont again, the panels all style
                // elements, and the buttons lose their special ground. Without these steps the
                // pane would keep parts of its inactive look after activation.
                LabelFarbe(pUntenMin, clNavy, clNavy, true);
                Stilelemente(pUntenMin, seAll);
                KnopfGrund(pUntenMin, eButtonUntergrund__None);
                if (leowner) LayoutObjekt().changebtn(leowner, pUntenMin, -1, false, 0);
            }
            // The counterpart of the inactive branch: the minimise switch shows on lists in
            // inactive panes and is hidden in the active one.
            ListenMinSchalter(pFenster, false);
        }
    }
}
