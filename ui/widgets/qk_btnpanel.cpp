/*
 * Keeps the state of a painted button panel, moves it on mouse events and translates the record of
 * the current state into the colours and frame the base class paints with. The mouse handlers call
 * ChangeZustand, which spreads the state to parent, siblings and children according to the pattern
 * and invalidates them. Paint then refills rec_ through InitZustaende, loads the current record
 * and calls the base painting. The setters for the states and fonts write rec_, which Paint,
 * GetFontFarbe and SetLabelFarben read. Automatic font colours depend on the fill Paint has just
 * loaded, so the labels are coloured last.
 */
#include "ui/widgets/qk_btnpanel.h"

#include "core/settings/setups.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_virtbutton.h"

namespace {

// Visits direct children only, not their children. A null control is accepted, so callers can pass
// Parent() unchecked.
template <class F>
void JedesKind(TWinControl* w, F&& f) {
    if (!w) return;
    for (Integer i = 0; i < w->ControlCount(); ++i) f(w->Controls(i));
}

bool Kontrast(enumFarbschema s) { return s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7; }

}  // namespace

TqkPaintBtnPanel::TqkPaintBtnPanel(TComponent* AOwner) : TqkPaintPanel(AOwner) {
    fZustand = ePaintBtnNormal;
    // The panel occupies its own mouse events. Assigning another handler from outside replaces the
    // state change, and SetBtnMuster would hand that other handler to the children too.
    OnMouseEnter = [this](TObject* s) { BtnMouseEnter(s); };
    OnMouseLeave = [this](TObject* s) { BtnMouseLeave(s); };
    OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { BtnMouseDown(s, b, sh, x, y); };
    OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { BtnMouseUp(s, b, sh, x, y); };
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
}

// The lock is set by the last argument of ChangeZustand and holds until a later change passes
// false. Pressing the mouse does not check it, so a click that changes the state also releases it.
void TqkPaintBtnPanel::BtnMouseEnter(TObject*) {
    if (!sperreautochange) ChangeZustand(ePaintBtnHot, false, false);
}

void TqkPaintBtnPanel::BtnMouseLeave(TObject*) {
    if (sperreautochange) return;
    QkSpur(u"TqkPaintBtnPanel Mouseleave in " + Name(), 1);
    ChangeZustand(ePaintBtnNormal, false, false);
    QkSpur(u"TqkPaintBtnPanel Mouseleave out " + Name(), 2);
}

void TqkPaintBtnPanel::BtnMouseDown(TObject*, TMouseButton, TShiftState, Integer, Integer) {
    ChangeZustand(ePaintBtnPressed, false, false);
}

void TqkPaintBtnPanel::BtnMouseUp(TObject*, TMouseButton, TShiftState, Integer, Integer) {
    TPoint p;
    // Asks for the screen position instead of using the event's coordinates, because child labels
    // and images share this handler and their coordinates count from their own corner.
    GetCursorPos(p);
    const TPoint lo = ClientToScreen({0, 0});
    const TPoint ru = ClientToScreen({Width(), Height()});
    const bool drin = p.X >= lo.X && p.X <= ru.X && p.Y >= lo.Y && p.Y <= ru.Y;
    ChangeZustand(drin ? ePaintBtnHot : ePaintBtnNormal, false, false);
}

// Reaches only the children present at the time of the call, so the pattern should be set after
// they have been added.
void TqkPaintBtnPanel::SetBtnMuster(enumPaintBtnPanelMuster Value) {
    fBtnMuster = Value;
    SetDoubleBuffered(true);
    JedesKind(this, [this](TControl* c) {
        if (!dynamic_cast<TLabel*>(c) && !dynamic_cast<TImage*>(c) && !dynamic_cast<TVirtualImage*>(c) &&
            !dynamic_cast<TWinControl*>(c))
            return;
        // Fills only empty events, so a child with its own handler keeps it; its clicks then do
        // not change this panel's state.
        if (!c->OnMouseDown) c->OnMouseDown = OnMouseDown;
        if (!c->OnMouseUp) c->OnMouseUp = OnMouseUp;
    });
    Invalidate();
}

// Unlike SetBtnMuster this overwrites handlers the children already have, and it covers another
// set of classes.
void TqkPaintBtnPanel::SetElementMouseFktGleichMouseFkt() {
    JedesKind(this, [this](TControl* c) {
        if (dynamic_cast<TPanel*>(c) || dynamic_cast<TVirtualImage*>(c) || dynamic_cast<TSVGImage*>(c) ||
            dynamic_cast<TLabel*>(c) || dynamic_cast<TStaticText*>(c)) {
            c->OnMouseDown = OnMouseDown;
            c->OnMouseUp = OnMouseUp;
        }
    });
}

// With nurchange only this panel changes and nothing is spread. Disabled panels keep their state,
// as Paint picks the disabled record by itself.
void TqkPaintBtnPanel::ChangeZustand(enumPaintBtnPanelZustand e, bool nurchange, bool SperreAutoChange) {
    if (e == fZustand || fBtnMuster == ePaintBtnNone || !Enabled()) return;
    // Set before spreading, so a call that comes back from a parent or child with the same state
    // ends at the first test instead of recursing.
    fZustand = e;
    sperreautochange = SperreAutoChange;
    // Uses the records left by the last InitZustaende; they are not recomputed here.
    SetMuster(rec_[e].Muster);
    if (!nurchange) {
        const Byte m = fBtnMuster;
        auto* elter = dynamic_cast<TqkPaintBtnPanel*>(Parent());
        auto geschwister = [this](auto&& f) {
            JedesKind(Parent(), [&](TControl* c) {
                if (auto* b = dynamic_cast<TqkPaintBtnPanel*>(c); b && b != this) f(b);
            });
        };
        auto kinder = [this](auto&& f) {
            JedesKind(this, [&](TControl* c) {
                if (auto* b = dynamic_cast<TqkPaintBtnPanel*>(c)) f(b);
            });
        };
        if (m == ePaintBtnUebersichtGross) {
            if (e == ePaintBtnHot) {
                const bool alt = Kontrast(QkFarbschema()) && QkFarbSubSchema() == 0;
                // A sibling left hot is reset this way even if it missed its own mouse leave. The
                // call spreads on into the sibling's children.
                geschwister([alt](TqkPaintBtnPanel* b) {
                    b->ChangeZustand(alt ? ePaintBtnAlternativ : ePaintBtnNormal, false, false);
                });
            }
            // While the tile is hot, its heading and the buttons with Tag 1 show the alternative
            // look, except one that is already hot under the mouse. An alternative tile puts its
            // children back to normal.
            kinder([e](TqkPaintBtnPanel* b) {
                if (e == ePaintBtnAlternativ) b->ChangeZustand(ePaintBtnNormal, false, false);
                else if (e != ePaintBtnHot) b->ChangeZustand(e, false, false);
                else if (b->fZustand != ePaintBtnHot &&
                         (b->fBtnMuster == ePaintBtnUebersichtUeberschrift ||
                          (b->fBtnMuster == ePaintBtnUebersichtBtns && b->Tag() == 1)))
                    b->ChangeZustand(ePaintBtnAlternativ, false, false);
            });
        }
        if ((m == ePaintBtnUebersichtUeberschrift || m == ePaintBtnUebersichtBtns) && elter) {
            // The mouse moving from the tile onto a heading must not let the tile go cold, so the
            // parent is set hot without spreading. In the other direction, a heading that turns
            // normal under a hot tile ends as alternative.
            if (e == ePaintBtnHot) elter->ChangeZustand(ePaintBtnHot, true, false);
            else if (e == ePaintBtnNormal && elter->fZustand == ePaintBtnHot) ChangeZustand(ePaintBtnAlternativ, true, false);
        }
        if (m == ePaintBtnUebersichtBtns && e == ePaintBtnHot)
            geschwister([](TqkPaintBtnPanel* b) {
                if (b->fBtnMuster == ePaintBtnUebersichtUeberschrift || b->fBtnMuster == ePaintBtnUebersichtBtns)
                    b->ChangeZustand(ePaintBtnNormal, true, false);
            });
        if (m >= ePaintBtnGruppe0Rechts && m <= ePaintBtnKapitelRechtsAuf)
            kinder([e](TqkPaintBtnPanel* b) {
                if (e == ePaintBtnHot) {
                    if (b->fZustand != ePaintBtnAlternativ) b->ChangeZustand(ePaintBtnAlternativ, false, false);
                } else {
                    b->ChangeZustand(e, false, false);
                }
            });
        // The alternative state is not passed up, because it is what a hot parent row gives its
        // children; sending it back would take the parent out of hot.
        if (m >= ePaintBtnVirtGruppe0Rechts && m <= ePaintBtnGruppeTextXRechts && elter && e != ePaintBtnAlternativ)
            elter->ChangeZustand(e, false, false);
    }
    Invalidate();
    JedesKind(this, [](TControl* c) { c->Invalidate(); });
}

// Leaves the record's Font alone, so states can be rewritten without losing what SetFontFarben
// stored.
void TqkPaintBtnPanel::Setze(enumPaintBtnPanelZustand z, enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style,
                             Integer rahmenbreite, TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe) {
    TqkBtnZustandRec& r = rec_[z];
    r.Muster = m;
    r.Rahmen = rahmen;
    r.Fuellung = fuellung;
    r.Style = style;
    r.Rahmenbreite = rahmenbreite;
    r.RahmenFarbe = rahmenfarbe;
    r.FuellFarbe = fuellfarbe;
    r.SelfFarbe = selffarbe;
}

void TqkPaintBtnPanel::SetNormal(enumPaintPanelMuster m, bool rundung, bool rahmen, bool fuellung, bool style,
                                 Integer rahmenbreite, TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe) {
    Setze(ePaintBtnNormal, m, rahmen, fuellung, style, rahmenbreite, rahmenfarbe, fuellfarbe, selffarbe);
    Rundung = rundung;
    // Only an unset shape is filled in. Paint comes through here in every state, so setting it
    // each time would give a hot or pressed panel the normal shape.
    if (Muster() == ePaintPNone) SetMuster(m);
}

void TqkPaintBtnPanel::SetHot(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                              TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe) {
    Setze(ePaintBtnHot, m, rahmen, fuellung, style, rahmenbreite, rahmenfarbe, fuellfarbe, selffarbe);
}

void TqkPaintBtnPanel::SetPressed(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                                  TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe) {
    Setze(ePaintBtnPressed, m, rahmen, fuellung, style, rahmenbreite, rahmenfarbe, fuellfarbe, selffarbe);
}

void TqkPaintBtnPanel::SetAlternativ(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style,
                                     Integer rahmenbreite, TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe) {
    Setze(ePaintBtnAlternativ, m, rahmen, fuellung, style, rahmenbreite, rahmenfarbe, fuellfarbe, selffarbe);
}

void TqkPaintBtnPanel::SetDisabled(enumPaintPanelMuster m, bool rahmen, bool fuellung, bool style, Integer rahmenbreite,
                                   TColor rahmenfarbe, TColor fuellfarbe, TColor selffarbe) {
    Setze(ePaintBtnDisabled, m, rahmen, fuellung, style, rahmenbreite, rahmenfarbe, fuellfarbe, selffarbe);
}

void TqkPaintBtnPanel::SetFontFarben(bool fontStyle, bool fontAuto, TColor normal, TColor hot, TColor pressed,
                                     TColor alternativ, TColor disabled) {
    FontStyle = fontStyle;
    FontAuto = fontAuto;
    rec_[ePaintBtnNormal].Font = normal;
    rec_[ePaintBtnHot].Font = hot;
    rec_[ePaintBtnPressed].Font = pressed;
    rec_[ePaintBtnAlternativ].Font = alternativ;
    rec_[ePaintBtnDisabled].Font = disabled;
    const TStyleElements se = StyleElements();
    // With seFont the active VCL style decides the font colour; without it the colour set on the
    // font applies, which Paint relies on.
    SetStyleElements(fontStyle ? (se | seFont) : (se & ~TStyleElements(seFont)));
}

TColor TqkPaintBtnPanel::GetFontFarbe() {
    if (FontStyle && QkUseThemes()) return Font().Color();
    if (!FontAuto) return rec_[fZustand].Font;
    if (!oGrafik) return Font().Color();
    const TColor hg = oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : Color();
    TColor c;
    switch (rec_[fZustand].Muster) {
    case ePaintPHauptwin:
    case ePaintPSeiten: c = hg; break;
    case ePaintPSeitenHell: c = oGrafik->GetColorProzent_gc(hg, 20); break;
    case ePaintPSeitenHellHell: c = oGrafik->GetColorProzent_gc(hg, 40); break;
    default:
        // Only valid once Paint has loaded the current record. The no-colour mark, 0 and negative
        // system colours fall back to the panel's own colour.
        c = SpezialFuellfarbe;
        // This fixed green, the normal fill of patterns 1 and 2 under Nacht, gets black text
        // without asking the contrast function.
        if (c == 0x0271C207) return 0;
        if (c <= 0 || c == clKeineFarbe) c = Color();
        break;
    }
    return oGrafik->GetColorSchwarzWeiss_gc(c, 0);
}

void TqkPaintBtnPanel::SetLabelFarben() {
    if (dynamic_cast<TqkVirtButton*>(this)) return;
    const bool themen = QkUseThemes();
    JedesKind(this, [&](TControl* c) {
        auto* l = dynamic_cast<TLabel*>(c);
        if (!l) return;
        if (FontStyle && themen) {
            l->SetStyleName(String());
            return;
        }
        l->SetStyleName(u"Windows");
        const bool normalOderHot = fZustand == ePaintBtnNormal || fZustand == ePaintBtnHot;
        const TColor fn = rec_[ePaintBtnNormal].Font;
        TColor farbe;
        if (fZustand == ePaintBtnNormal && fBtnMuster == ePaintBtnUebersichtUeberschrift && fn > 0)
            farbe = fn;
        else if (!themen && normalOderHot &&
                 (fBtnMuster == ePaintBtnGruppeText0Rechts || fBtnMuster == ePaintBtnGruppeTextXRechts) && fn == 0 &&
                 l->Hint() == u"<b>")
            farbe = 0x02D56A00;
        else if (!themen && normalOderHot &&
                 (fBtnMuster == ePaintBtnKapitelRechtsZu || fBtnMuster == ePaintBtnKapitelRechtsAuf) && fn == 0 &&
                 l->Hint() == u"<b>")
            farbe = 0x00999999;
        else
            farbe = GetFontFarbe();
        // Written only on a change, since a new font colour makes a VCL control repaint and this
        // runs inside Paint.
        if (l->Font().Color() != farbe) l->Font().SetColor(farbe);
    });
}

void TqkPaintBtnPanel::Paint() {
    if (fBtnMuster == ePaintBtnNone) {
        TqkPaintPanel::Paint();
        SetLabelFarben();
        return;
    }
    InitZustaende();
    const enumPaintBtnPanelZustand gemerkt = fZustand;
    const bool rundungGemerkt = RundungOhneRahmen;
    // The disabled state is borrowed for this painting only and is put back at the end, so the
    // panel returns to its former look when enabled again.
    if (!Enabled()) fZustand = ePaintBtnDisabled;
    const TqkBtnZustandRec& r = rec_[fZustand];
    SpezialRahmenfarbeNutzen = r.FuellFarbe != 0 || r.RahmenFarbe != 0 || r.Rahmenbreite != 0;
    // -1 means no frame and is distinct from 0, since a record can have a frame of width 0, as in
    // the normal state of pattern 9.
    SpezialRahmenBreite = r.Rahmen ? r.Rahmenbreite : -1;
    SpezialRahmenfarbe = r.RahmenFarbe;
    SpezialUntergrundfarbe = r.SelfFarbe;
    SpezialFuellfarbe = r.Fuellung ? r.FuellFarbe : clKeineFarbe;
    if (fZustand == ePaintBtnNormal) RundungOhneRahmen = !Rundung;
    if (!r.Style) {
        if (StyleElements() & seClient) SetStyleElements(StyleElements() & ~TStyleElements(seClient));
        auto* elter = dynamic_cast<TqkPaintPanel*>(Parent());
        // A parent without fill carries the no-colour mark in its fill; that is no colour to take.
        const TColor elterFuellung = elter ? elter->SpezialFuellfarbe : 0;
        // The ground comes from the record's own colour, else from the parent's fill, else from
        // ParentColor. Each colour is set only if it differs, to avoid needless repaints.
        if (r.SelfFarbe > 0) {
            if (Color() != r.SelfFarbe) SetColor(r.SelfFarbe);
        } else if (elterFuellung > 0 && elterFuellung != clKeineFarbe) {
            if (Color() != elterFuellung) SetColor(elterFuellung);
            const Byte m = r.Muster;
            const bool ausgenommen = m == ePaintPSeitenAbgerundet || m == ePaintPSeitenHellHellAbgerundet ||
                                     (fZustand == ePaintBtnNormal && m == ePaintPSeitenAbgerundetHellHell);
            if (SpezialUntergrundfarbe == 0 && !ausgenommen) SpezialUntergrundfarbe = elterFuellung;
        } else if (!ParentColor()) {
            SetParentColor(true);
        }
    } else if (!(StyleElements() & seClient)) {
        SetStyleElements(StyleElements() | seClient);
    }
    // Shows the frame of a hot chapter row even when the caller asked for rounding without one;
    // this matches fo in InitRechts.
    if (fZustand == ePaintBtnHot && (fBtnMuster == ePaintBtnKapitelRechtsZu || fBtnMuster == ePaintBtnKapitelRechtsAuf))
        RundungOhneRahmen = false;
    OhneFontcolor = true;
    if (!(StyleElements() & seFont)) {
        const TColor f = GetFontFarbe();
        if (Font().Color() != f) Font().SetColor(f);
        const Byte m = fBtnMuster;
        if ((m >= ePaintBtnVirtGruppe0Rechts && m <= ePaintBtnVirtKapitelRechtsAuf) || m == ePaintBtnVirtZeileRechts)
            if (Font().Style() != TFontStyles(fsBold)) Font().SetStyle(fsBold);
    }
    TqkPaintPanel::Paint();
    // Undoes the change made for a hot chapter row. InitRechts reads this flag at the next
    // painting and would otherwise take the temporary value for the caller's wish.
    RundungOhneRahmen = fZustand == ePaintBtnNormal ? !Rundung : rundungGemerkt;
    // Must run before the state is restored, so that labels of a disabled panel get the disabled
    // colour.
    SetLabelFarben();
    fZustand = gemerkt;
}

void TqkPaintBtnPanel::OhneUnterstreichung() {
    JedesKind(this, [](TControl* c) {
        // Removes only the underline; bold and other styles of the label stay.
        if (auto* l = dynamic_cast<TLabel*>(c)) l->Font().SetStyle(l->Font().Style() & ~TFontStyles(fsUnderline));
    });
}
