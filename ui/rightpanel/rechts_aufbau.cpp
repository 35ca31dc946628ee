// The build pass: turns the element list into controls inside the areas of the frame, lazily
// (closed chapters and the groups of the settings list are built when they are opened).
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_aufbau_pass.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_virtbutton.h"

#include <cmath>

using namespace kv::detail::rechts;

// Used instead of SetParent wherever the receiving container turns out to be a TStackPanel. The
// build code tests the container with dynamic_cast and falls back to SetParent for other kinds.
void AddZuStackPanel(TRechtsCtrlBasis*, TStackPanel* panel, TControl* control);

namespace {

bool UseThemes() { return LayoutObjekt().UseThemes(); }
// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4. Margins computed below depend on this.
Integer R(double v) { return static_cast<Integer>(std::nearbyint(v)); }
TColor Stil(TColor c, const char16_t* e, const char16_t* t) { return LayoutObjekt().ColorSwitch_gc(c, e, t); }
// A range test on the enumeration, so it depends on the order of the scheme constants. A scheme
// inserted between these two counts as dark automatically.
bool Dunkel() { return Farbschema() >= eFarbschemaNachtKV5 && Farbschema() <= eFarbschemaKontrastKV7; }
bool Nacht() { return Farbschema() == eFarbschemaNachtKV5 || Farbschema() == eFarbschemaNachtKV7; }
bool Kontrast7() { return Farbschema() == eFarbschemaKontrastKV7; }
// Does nothing while themes are in use; the named style is applied only in the classic look.
void Klassisch(TControl* c) {
    if (!UseThemes()) c->SetStyleName(u"KV7 Color Menue");
}
// Strips bevels and caption from a panel and switches its style elements off, so that the colours
// set by the builders are the ones painted.
void Flach(TPanel* p) {
    p->SetStyleElements(0);
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    p->SetShowCaption(false);
    p->SetDoubleBuffered(true);
}
// Plain substring test, used for picture names and for the letter flags in Zusatz. Flags can be
// combined in one text, "br" has both "b" and "r", but a longer word containing the letter matches
// as well.
bool Hat(const String& s, const char16_t* t) { return s.find(t) != String::npos; }

}  // namespace


// Each call runs a fresh TAufbauPass, so chapter, group and target pointers live for one pass
// only. What must survive is kept in the panel object: the Erstellt marks, erstgruppe and
// gruppenintern. NurGruppe is a zero-based element index; a negative value without NurKapitel
// means a full pass.
void TRechtsCtrlBasis::Aufbau(Integer NurGruppe, TWinControl* NurKapitel, bool AlleGruppen) {
    TAufbauPass(*this, NurGruppe, NurKapitel, AlleGruppen).Lauf();
}

// Two values of wo share the upper settings panel. The result can be null, either for a value not
// listed or because the frame panel is not set, and Lauf then skips the element.
TWinControl* TAufbauPass::Bereich(enumRechtsCtrlWo wo) {
    switch (wo) {
        case eRechtsCtrlEinstellungenOben:
        case eRechtsCtrlTop: return p_.Form_PanelRechtsEinstellungenObenInner;
        case eRechtsCtrlEinstellungenMitte: return p_.Form_ScrollboxRechtsEinstellungenBox;
        case eRechtsCtrlEinstellungenUnten: return p_.Form_PanelRechtsEinstellungenUntenInner;
        case eRechtsCtrlHilfeOben: return p_.Form_PanelRechtsHilfeObenInner;
        case eRechtsCtrlHilfeUnten: return p_.Form_PanelRechtsHilfeUntenInner;
        case eRechtsCtrlInfosOben: return p_.Form_PanelRechtsInfosObenInner;
        case eRechtsCtrlInfosUnten: return p_.Form_PanelRechtsInfosUntenInner;
        case eRechtsCtrlSuchergebnis: return p_.Form_PanelRechtsSuchergebnisInner;
    }
    return nullptr;
}

// The owner decides the lifetime, the parent where the stack is shown, and the two usually differ.
// The parent is set before the margins because SetzeRaender scales only for a control that already
// has one. Callers that do not want the background hover handler clear OnMouseEnter afterwards.
TStackPanel* TAufbauPass::NeuerStapel(TWinControl* owner, TWinControl* parent) {
    auto* st = new TStackPanel(owner);
    st->SetStyleElements(0);
    st->SetBevelInner(bvNone);
    st->SetBevelOuter(bvNone);
    st->SetParentColor(true);
    st->SetParent(parent);
    st->SetAlign(alTop);
    st->SetAutoSize(true);
    st->SetDoubleBuffered(true);
    st->SetOrientation(sporVertical);
    SetzeRaender(st, 5, 0, 5, 0);
    st->OnMouseEnter = [pp = &p_](TObject* o) { pp->GruppenUntergrundOnMouseEnter(o); };
    return st;
}

// Creates the root panel of an area once; erstgruppe keeps it for later passes. The result of
// NeuerStapel is not stored, because the stack is found again as Controls(0) of the root. It
// therefore has to stay the first child.
void TAufbauPass::BaueBasis() {
    auto* basis = new TPanel(bereich);
    Flach(basis);
    basis->SetParentColor(true);
    if (auto* st = dynamic_cast<TStackPanel*>(bereich))
        AddZuStackPanel(&p_, st, basis);
    else
        basis->SetParent(bereich);
    basis->SetAlign(alTop);
    basis->SetAutoSize(true);
    NeuerStapel(bereich, basis);
    p_.erstgruppe[b] = basis;
}

// Decides whether the current element is due in this pass; the order of the tests matters. Built
// elements are never due, and those of the requested chapter are due even though it may still be
// marked closed. gruppe[b] holds the element index plus one and 0 outside groups, so a full pass
// with NurGruppe -1 matches exactly the elements outside any group.
bool TAufbauPass::MussErstellen() {
    if (El().Erstellt) return false;
    if (NurKapitel && NurKapitel == kapitel[b]) return true;
    if (NurGruppe == gruppe[b] - 1) {
        TWinControl* z = ziel[b][E];
        // Only contents wait for a closed chapter to open. Elements of type eRechtsCtrlPanel are
        // exempt, otherwise the chapter's own button row would be missing and nobody could open
        // it.
        bool zu = kapitel[b] && z && El().Feldtyp != eRechtsCtrlPanel && z->Parent() == kapitel[b];
        if (zu) {
            // Tags store the element index plus one, leaving 0 for "no element". A chapter made
            // from element 7 has Tag 8 and leads back to arr[7]; the range check covers a tag that
            // no longer fits the list.
            NativeInt k = kapitel[b]->Tag() - 1;
            zu = k >= 0 && k < NativeInt(p_.arr.size()) && p_.arr[k].Zusatz == u"zu";
        }
        return !zu;
    }
    if (gruppe[b] == 0) return true;
    // Only the middle settings box defers the contents of groups that are not open. In the other
    // areas they are built straight away.
    return El().wo != eRechtsCtrlEinstellungenMitte;
}

// A control that already has a parent is left alone. Several builders insert their control early,
// because fonts and margins are scaled for a parented control, and Lauf calls this again for
// whatever they return; the check makes the second call harmless.
void TAufbauPass::FuegeInZielEin(TControl* c) {
    if (!c || c->Parent()) return;
    TWinControl* z = ziel[b][E];
    if (auto* st = dynamic_cast<TStackPanel*>(z))
        AddZuStackPanel(&p_, st, c);
    else if (z)
        c->SetParent(z);
}

// Inserts into the stack of the current level's group (ebene), not into the current target (ziel).
// Paragraphs and chapters use this so that they end up side by side, where ziel would nest each
// one inside its predecessor. With no group panel, or an empty one, the control stays without a
// parent.
void TAufbauPass::FuegeInBereichEin(TControl* c) {
    TWinControl* e = ebene[b][E];
    TWinControl* erst = e && e->ControlCount() > 0 ? dynamic_cast<TWinControl*>(e->Controls(0)) : nullptr;
    if (auto* st = dynamic_cast<TStackPanel*>(erst))
        AddZuStackPanel(&p_, st, c);
    else if (erst)
        c->SetParent(erst);
}

// The same numbers give different results before and after SetParent: with a parent and a form
// they are scaled by W and H, otherwise taken as they are. Keep the order of the two calls when
// changing a builder. The last parameter is the bottom margin.
void TAufbauPass::SetzeRaender(TControl* c, Integer l, Integer t, Integer r, Integer u) {
    c->SetAlignWithMargins(true);
    if (c->Parent() && F())
        c->Margins().SetBounds(W(l), H(t), W(r), H(u));
    else
        c->Margins().SetBounds(l, t, r, u);
}

// Gives a control the common line spacing and, where nothing else positions it, top alignment. It
// also sets abstand, the unit from which BaueText derives its larger margins, so it must run
// before abstand is read.
void TAufbauPass::SetzeZeilenAbstand(TControl* c) {
    Byte mm = MinMax();
    double f = mm != 0 ? 1.6 : 1.0;
    p_.altminmax = mm;
    // Computed for the first control of a pass and then reused, since Lauf resets the value to 0.
    // Without a form it stays 0 and is tried again on the next call.
    if (p_.marginheight_ == 0 && F()) {
        double r = F()->Wert2ScreenX(1200, false, eFontFaktorHeight);
        double m = F()->MultFontFaktor(5, eFontFaktorHeight);
        double h = F()->Height();
        // Below the reference height the margin shrinks in proportion, above it it grows only with
        // the square root. With m 5 and r 1200, a height of 600 gives 2.5, rounded to 2, and 2400
        // gives 7.07, rounded to 7. The factor 1.6 turns these into 3 and 11.
        double mh = h > r ? m * std::sqrt(h / r) : m * h / r;
        p_.marginheight_ = R(R(mh) * f);
    }
    // Upper limit, so that very tall windows do not pull the lines apart.
    if (S(20) < p_.marginheight_) p_.marginheight_ = S(20);
    abstand = F() ? F()->Wert2ScreenX(p_.marginheight_, false, eFontFaktorHeight) : p_.marginheight_;
    SetzeRaender(c, 0, p_.marginheight_, 0, p_.marginheight_);
    auto* st = dynamic_cast<TStackPanel*>(c);
    auto* pst = dynamic_cast<TStackPanel*>(c->Parent());
    // A vertical stack arranges its children itself, and a horizontal stack is left as its creator
    // set it. A control without a parent passes the test too and gets alTop, which is what the
    // single controls rely on.
    if (!(st && st->Orientation() == sporHorizontal) && !(pst && pst->Orientation() == sporVertical)) c->SetAlign(alTop);
}

// f is relative to the normal text size: 0.9 for remarks and tables, 1.1 or 1.4 for headings.
// Without oSetups the font keeps its name and only contrast and size are adjusted.
void TAufbauPass::Standardschrift(TControl* c, double f) {
    if (oSetups) c->Font().SetName(oSetups->GetFontName());
    LayoutObjekt().CheckStyleKontrast(c->Font(), false);
    c->Font().SetSize(p_.SkaliereFont(f, c));
}

// Marks the element in both lists, which are matched by index. altarr may be shorter than arr,
// hence the check. Each builder that returns early has to call this itself, or the next pass
// creates the control a second time.
void TAufbauPass::Erstellt() {
    El().Erstellt = true;
    if (i < Integer(p_.altarr.size())) p_.altarr[i].Erstellt = true;
}

// Walks the whole element list in order on every pass, even if only one group or chapter is
// wanted. Built groups and chapters have to be visited as well, because they set the containers
// for the elements that follow. The state is kept per area (b) and nesting level (E), so the areas
// may alternate in the list.
void TAufbauPass::Lauf() {
    Spur(NurKapitel ? String(u"RechtsCtrl.Aufbau in (NurKapitel)")
                    : u"RechtsCtrl.Aufbau in (NurGruppe:" + IntToStr(NurGruppe) + u")");
    // Forces SetzeZeilenAbstand to work out the margin again for the present window height.
    p_.marginheight_ = 0;
    abstand = 0;
    if (p_.Form_SplitViewRechtsInnerHaupt) {
        // Leaves the width available to wrapped labels. A split view of 400 with side margins of
        // 10 and 10 on the settings panel and 5 and 5 on the inner one gives 370.
        Integer w = p_.Form_SplitViewRechtsInnerHaupt->Width();
        if (p_.Form_PanelRechtsEinstellungen)
            w -= p_.Form_PanelRechtsEinstellungen->Margins().Left() + p_.Form_PanelRechtsEinstellungen->Margins().Right();
        if (p_.Form_PanelRechtsEinstellungenMitteInner)
            w -= p_.Form_PanelRechtsEinstellungenMitteInner->Margins().Left() +
                 p_.Form_PanelRechtsEinstellungenMitteInner->Margins().Right();
        p_.mwidth = w;
    }
    auto* box = dynamic_cast<TScrollBox*>(p_.Form_ScrollboxRechtsEinstellungenBox);
    // Keeps the scroll box from adjusting its range for each new control. The local guard switches
    // scrolling on again on every way out of the function, exceptions included.
    if (box) box->SetAutoScroll(false);
    struct Ende {
        TScrollBox* box;
        ~Ende() {
            if (box) box->SetAutoScroll(true);
        }
    } ende{box};
    if (NurGruppe < 0 && !NurKapitel) p_.ZeigeHierBinIch(false, String(), String(), TNotifyEvent(), 0);
    // Holds, per area and level, the group to return to at an end-of-group element; leftovers of
    // an earlier pass would lead back to the wrong one.
    for (auto& a : p_.altigruppe) a.fill(0);
    p_.LastDoppelListboxLinks = nullptr;
    p_.zieltagzurueck = 0;
    for (i = 0; i < Integer(p_.arr.size()); ++i) {
        TRechtsCtrlRec& e = El();
        // Deeper nesting than the tables hold is clamped (the trace says so).
        E = std::clamp<Integer>(e.Ebene, 0, 9);
        if (E != e.Ebene) Spur(u"RechtsCtrl.Aufbau Ebene " + IntToStr(e.Ebene) + u" begrenzt");
        // Written into the element itself, not into a copy. Both the dispatch further down and the
        // closed-chapter test in MussErstellen rely on these kinds having the panel type.
        switch (e.Feldattribut) {
            case eRechtsCtrlGruppe:
            case eRechtsCtrlGruppeBtn:
            case eRechtsCtrlEndGruppe:
            case eRechtsCtrlKapitel:
            case eRechtsCtrlKapitelBtn:
            case eRechtsCtrlAbsatz: e.Feldtyp = eRechtsCtrlPanel; break;
            default: break;
        }
        bereich = Bereich(e.wo);
        b = TRechtsCtrlBasis::WoIndex(e.wo);
        if (!bereich) continue;
        // True for the first element of an area in this pass, because the tables start empty each
        // time. The root panel may already exist from an earlier pass and is then only looked up.
        if (!ebene[b][0]) {
            gruppe[b] = 0;
            if (!p_.erstgruppe[b]) BaueBasis();
            ebene[b][0] = p_.erstgruppe[b];
            ziel[b][0] = p_.erstgruppe[b]->ControlCount() > 0 ? dynamic_cast<TWinControl*>(p_.erstgruppe[b]->Controls(0))
                                                              : p_.erstgruppe[b];
        }
        // These kinds end the running chapter. The chapter's button row is deliberately not among
        // them, since it needs kapitel[b] to find the panel it belongs to.
        if (e.Feldattribut == eRechtsCtrlGruppe || e.Feldattribut == eRechtsCtrlEndGruppe ||
            e.Feldattribut == eRechtsCtrlKapitel || e.Feldattribut == eRechtsCtrlAbsatz)
            kapitel[b] = nullptr;
        // A level without a container of its own falls back to the root of the area. Once a level
        // has been set, it keeps its container until another one at the same level replaces it.
        if (!ziel[b][E]) ziel[b][E] = ziel[b][0];
        if (!ebene[b][E]) ebene[b][E] = ebene[b][0];
        TControl* haupt = nullptr;
        if (e.Feldtyp == eRechtsCtrlPanel)
            haupt = BauePanel();
        else if (e.Feldtyp == eRechtsCtrlLabel || e.Feldtyp == eRechtsCtrlTabelle || e.Feldtyp == eRechtsCtrlShape ||
                 e.Feldtyp == eRechtsCtrlLink || e.Feldtyp == eRechtsCtrlBtn)
            haupt = BaueText();
        else if (e.Feldtyp != eRechtsCtrlFeldtypNone)
            haupt = BaueWert();
        // A null result means that nothing was due or that the builder has already placed the
        // control. The tag is the element index plus one, which is how a handler gets from its
        // sender back to the element.
        if (haupt) {
            FuegeInZielEin(haupt);
            haupt->SetTag(i + 1);
        }
    }
    Spur(u"RechtsCtrl.Aufbau out");
}

// --- chapters, groups, paragraphs and containers

void TAufbauPass::ZeigeKnopfText(TWinControl* knopf, const String& caption, bool istKapitel, TNotifyEvent klick) {
    ToStrings& st = *oStrings;
    auto label = [&](const String& text) {
        auto* l = new TVarLabel(knopf);
        l->SetParent(knopf);
        l->SetCaption(text);
        l->SetAlign(alLeft);
        l->SetAutoSize(true);
        l->SetLayout(tlCenter);
        l->SetTransparent(true);
        l->OnClick = klick;
        Standardschrift(l);
        SetzeRaender(l, 15, 0, 0, 0);
        return l;
    };
    TVarLabel* letzter = nullptr;
    if (caption.find(u"<b>") == String::npos) {
        letzter = label(caption);
    } else {
        String vor = st.trim(st.strBis(caption, u"<b>", false));
        String fett = st.trim(st.strZwischen(caption, u"<b>", u"</b>", false));
        String nach = st.trim(st.strAb(caption, u"</b>", false));
        if (!vor.empty()) letzter = label(vor);
        TVarLabel* f = label(fett);
        f->Font().SetStyle(fsBold);
        // The state text of a chapter is shown in grey semibold instead of bold. It is recognised
        // by comparing with the translation plus a colon, so the caption must be put together in
        // the same way or the text stays bold.
        if (istKapitel && (fett == Uebersetze(u"eingestellt") + u":" || fett == Uebersetze(u"nicht eingestellt") + u":")) {
            f->Font().SetStyle(0);
            f->Font().SetColor(Stil(0x00999999, u"Panel", u"Text"));
            LayoutObjekt().SetFontSemibold(f->Font());
        }
        if (!vor.empty()) {
            // Left-aligned controls are ordered by their Left value. 1000 puts the bold part
            // behind the first label and 2000 puts the rest behind both, whatever their real
            // widths are.
            f->SetLeft(1000);
            SetzeRaender(f, 5, 0, 0, 0);
        }
        letzter = f;
        if (!nach.empty()) {
            TVarLabel* n = label(nach);
            n->SetLeft(2000);
            SetzeRaender(n, 5, 0, 0, 0);
            letzter = n;
        }
    }
    if (letzter) {
        // The last label takes the remaining width and wraps there; the ones before it keep their
        // automatic size.
        letzter->SetAlign(alClient);
        letzter->SetWordWrap(true);
    }
}

// Builds the containers and button rows and redirects ziel, and for groups ebene, so that the
// following elements land inside. It returns the new panel for Lauf to tag, or null if there is
// nothing left to place.
TControl* TAufbauPass::BauePanel() {
    TRechtsCtrlRec& e = El();
    const TNotifyEvent kapitelKlick = [pp = &p_](TObject* o) { pp->KapitelSchalterOnClick(o); };
    switch (e.Feldattribut) {
        case eRechtsCtrlAbsatz: {
            if (!MussErstellen()) return nullptr;
            auto* box = new TqkPaintPanel(bereich);
            // Hidden until its contents and margins are set, so that the half-built panel is not
            // painted. The other builders do the same.
            box->SetVisible(false);
            FuegeInBereichEin(box);
            Flach(box);
            Standardschrift(box);
            if (UseThemes())
                box->SetColor(Stil(0x02FBFBF9, e.Zusatz == u"1" ? u"Button" : u"Panel", u"Hintergrund"));
            SetzeZeilenAbstand(box);
            box->SetAutoSize(true);
            // Zusatz selects the look: "1" is a list item with hover effect, "2" an unfilled box
            // with its own frame colour and hover handlers. Everything else is a plain paragraph
            // without mouse handling.
            if (e.Zusatz == u"1") {
                box->SetMuster(ePaintPListItem);
                box->SetListItemAktivFarbe(p_.farbnr, true);
                box->OnMouseEnter = [pp = &p_](TObject* o) { pp->ListItemOnMouseEnter(o); };
                box->OnMouseLeave = [pp = &p_](TObject* o) { pp->ListItemOnMouseLeave(o); };
            } else if (e.Zusatz == u"2") {
                box->OnMouseEnter = [pp = &p_](TObject* o) { pp->ListItemLeerOnMouseEnter(o); };
                box->OnMouseLeave = [pp = &p_](TObject* o) { pp->ListItemLeerOnMouseLeave(o); };
                box->SetMuster(ePaintPNone);
                box->SetListItemAktivFarbe(eFarbNrAllg, true);
                box->SpezialRahmenfarbe = 0x02551500;
                box->SpezialRahmenfarbeNutzen = true;
            }
            TStackPanel* st = NeuerStapel(bereich, box);
            st->OnMouseEnter = nullptr;
            if (e.Zusatz == u"1" || e.Zusatz == u"2") {
                SetzeRaender(st, 15, 10, 5, 30);
                if (e.Zusatz == u"1" || UseThemes())
                    st->SetColor(Stil(0x02FBFBF9, e.Zusatz == u"1" ? u"Button" : u"Panel", u"Hintergrund"));
            }
            // From here on, elements of this level go into the paragraph until another container
            // takes over the level.
            ziel[b][E] = st;
            box->SetVisible(true);
            Erstellt();
            return box;
        }
        case eRechtsCtrlKapitel: {
            if (MussErstellen()) {
                auto* k = new TKapitelPanel(bereich);
                k->SetVisible(false);
                Flach(k);
                k->SetAlign(alTop);
                k->SetAutoSize(true);
                k->SetParentColor(false);
                k->SetColor(Stil(0x00FFFFFF, u"Panel", u"Hintergrund"));
                k->SetListItemAktivFarbe(p_.farbnr, false);
                SetzeZeilenAbstand(k);
                FuegeInBereichEin(k);
                Standardschrift(k);
                // Needed before any content is examined, because MussErstellen reads this tag to
                // find out whether the chapter is closed.
                k->SetTag(i + 1);
                kapitel[b] = k;
                // The stack must be the first child of the chapter. Later passes, and the button
                // row when it orders the two, fetch it as Controls(0).
                TStackPanel* st = NeuerStapel(bereich, k);
                st->OnMouseEnter = nullptr;
                st->SetParentColor(false);
                st->SetColor(k->Color());
                SetzeRaender(st, 15, 15, 15, 15);
                st->OnResize = [pp = &p_](TObject* o) { pp->KapitelStackResize(o); };
                ziel[b][E] = st;
                p_.AddGruppenintern(i, b, k);
                k->SetVisible(true);
                Erstellt();
                return k;
            }
            // Not due, so usually built earlier: the panel is looked up among the components of
            // the area, as the pass object starts without pointers. The cast matters, because
            // other kinds of control may carry a tag as well. If none is found, kapitel[b] stays
            // null and the button row is left out.
            for (Integer c = 0; c < bereich->ComponentCount(); ++c) {
                auto* k = dynamic_cast<TKapitelPanel*>(bereich->Components(c));
                if (!k || k->Tag() != i + 1) continue;
                kapitel[b] = k;
                ziel[b][E] = k->ControlCount() > 0 ? dynamic_cast<TWinControl*>(k->Controls(0)) : k;
                break;
            }
            return nullptr;
        }
        case eRechtsCtrlKapitelBtn: {
            if (!MussErstellen() || !kapitel[b]) return nullptr;
            // The button row has to follow its chapter element directly: the open state here and
            // the picture further down are read from arr[i - 1].
            bool offen = i == 0 || p_.arr[i - 1].Zusatz != u"zu";
            auto* k = new TKapitelBtnPanel(bereich);
            k->SetVisible(false);
            k->SetTag(i + 1);
            k->SetBtnMuster(offen ? ePaintBtnKapitelRechtsAuf : ePaintBtnKapitelRechtsZu);
            k->OnClick = kapitelKlick;
            k->SetParent(kapitel[b]);
            // The stack was inserted first, but the button row belongs above it. Among top-aligned
            // controls the smaller Top comes first, so the stack is moved out of the way while its
            // index as Controls(0) stays the same.
            if (kapitel[b]->ControlCount() > 0) kapitel[b]->Controls(0)->SetTop(1000);
            Standardschrift(k);
            Flach(k);
            SetzeZeilenAbstand(k);
            k->SetAlign(alTop);
            SetzeRaender(k, 0, 0, 0, 0);
            k->SetHeight(S(H(55)));
            k->SetParentColor(false);
            k->SetColor(Stil(0x02FBFBF9, u"Button", u"Hintergrund"));
            k->SetListItemAktivFarbe(p_.farbnr, false);
            auto* pfeil = new TqkVirtButton(k);
            pfeil->SetParent(k);
            pfeil->SetAlign(alRight);
            pfeil->SetLeft(1000);
            pfeil->SetParentFont(true);
            pfeil->SetWidth(W(40));
            SetzeRaender(pfeil, 0, 5, 15, 5);
            pfeil->SetListItemAktivFarbe(p_.farbnr, false);
            pfeil->SetBtnMuster(offen ? ePaintBtnVirtKapitelRechtsAuf : ePaintBtnVirtKapitelRechtsZu);
            pfeil->SetOnClick(kapitelKlick);
            bool unten = e.wo == eRechtsCtrlEinstellungenUnten;
            // The arrows are mirrored in the lower area: an open chapter shows the down arrow
            // there and the up arrow elsewhere. A closed chapter whose Zusatz starts with E shows
            // the gear in either area.
            String bild = offen ? (unten ? u"Pfeile\\pfeil_nav_unten_dgrau" : u"Pfeile\\pfeil_nav_oben_dgrau")
                                : (!e.Zusatz.empty() && e.Zusatz[0] == u'E')
                                      ? u"Rechts\\Zahnrad"
                                      : (unten ? u"Pfeile\\pfeil_nav_oben_dgrau" : u"Pfeile\\pfeil_nav_unten_dgrau");
            // Turns the scaling into a factor with one decimal: if S(H(10)) yields 15, the picture
            // is drawn at 1.5.
            pfeil->SetImageName(bild, S(H(10)) / 10.0);
            // Zusatz is read by position: one flag character, two characters for the type number,
            // then the hint. "E 5Text" gives type 5 and the hint "Text". The min keeps substr from
            // throwing on an empty string.
            Integer typ = oStrings->StrToInt_(oStrings->trim(e.Zusatz.substr(std::min<size_t>(1, e.Zusatz.size()), 2)));
            String hinweis = e.Zusatz.size() > 3 ? e.Zusatz.substr(3) : String();
            if (typ == eRechtsCtrlCheckbox) {
                // Adds one check box to the row; there can be two, both with the same tag and
                // click handler. Right-aligned controls are ordered by position from the right, so
                // the arrow at 1000 is outermost, then the box at 0, then the one at -100.
                auto box = [&](const String& hint, Integer breite, Integer links) {
                    auto* c = new TqkCheckBox(bereich);
                    c->SetParent(k);
                    Klassisch(c);
                    Standardschrift(c);
                    c->SetAlign(alRight);
                    c->SetLeft(links);
                    c->SetWidth(S(W(breite)));
                    SetzeRaender(c, 0, 13, 0, 7);
                    c->OnClick = e.OnClick;
                    c->SetTag(i + 1);
                    c->SetShowHint(true);
                    c->SetHint(hint);
                };
                if (e.varpointer) box(hinweis, 40, -100);
                // Drawn 35 wide next to the first box and 75 wide when alone, so the row reserves
                // the same 75 units (40 + 35) in both cases.
                if (!e.hint2.empty()) box(e.hint2, e.varpointer ? 35 : 75, 0);
            } else if (typ == eRechtsCtrlSwitch) {
                auto* ts = new TqkToggleSwitch(bereich);
                ts->SetParent(k);
                Klassisch(ts);
                Standardschrift(ts);
                p_.SkaliereToggleSwitch(ts);
                ts->StateCaptions().SetCaptionOff(Uebersetze(u""));
                ts->StateCaptions().SetCaptionOn(Uebersetze(u"Ein"));
                ts->SetAlign(alRight);
                ts->SetLeft(0);
                ts->SetWidth(S(W(60)));
                SetzeRaender(ts, 0, 10, 28, 10);
                ts->OnClick = e.OnClick;
                ts->SetTag(i + 1);
            }
            if (i > 0 && !p_.arr[i - 1].Imagename_inaktiv.empty()) {
                // With a picture the row gives up its outer spacing, and so does the whole chapter
                // panel around it.
                k->Margins().SetTop(0);
                k->Margins().SetBottom(0);
                kapitel[b]->Margins().SetTop(0);
                kapitel[b]->Margins().SetBottom(0);
                const String& name = p_.arr[i - 1].Imagename_inaktiv;
                if (Hat(name, u"svg")) {
                    auto* svg = new TSVGImage(k);
                    svg->SetParent(k);
                    svg->SetAlign(alLeft);
                    SetzeRaender(svg, 15, 0, 0, 0);
                    svg->OnClick = kapitelKlick;
                    // The symbol belongs to the chapter element, hence i - 1 and not the index of
                    // this button row.
                    p_.SetGeraeteSymbol(svg, i - 1);
                } else {
                    auto* vi = new TVirtualImage(k);
                    vi->SetParent(k);
                    vi->SetAlign(alLeft);
                    vi->SetCenter(true);
                    vi->SetProportional(true);
                    vi->OnClick = kapitelKlick;
                    vi->SetWidth(S(W(40)));
                    SetzeRaender(vi, UseThemes() ? 35 : 15, 0, 0, 0);
                    vi->SetImageCollection(ProgrammFkt().imagecollectionrechts());
                    vi->SetImageName(name);
                }
            }
            ZeigeKnopfText(k, e.Caption, true, kapitelKlick);
            k->SetElementMouseFktGleichMouseFkt();
            k->SetVisible(true);
            Erstellt();
            return nullptr;  // placed in its chapter
        }
        case eRechtsCtrlGruppe: {
            // Remembers the enclosing group for this level. If element 3 opens a group and element
            // 7 opens one inside it at level 1, altigruppe[b][1] holds 4 until the inner group
            // ends. A group and its end element therefore need the same level.
            p_.altigruppe[b][E] = gruppe[b];
            gruppe[b] = i + 1;
            // The number of the group around the one being opened, as index plus one; 0 means
            // there is none and the way back leads to the top level.
            if (NurGruppe == i) p_.zieltagzurueck = p_.altigruppe[b][E];
            // An existing group only has its container looked up, so that contents still
            // outstanding find their place. A group that is neither built nor requested gets no
            // container at all.
            if (e.Erstellt) {
                if (TWinControl* c = p_.GetGruppenintern(i, b)) {
                    ebene[b][E] = c;
                    ziel[b][E] = c->ControlCount() > 0 ? dynamic_cast<TWinControl*>(c->Controls(0)) : c;
                }
            } else if (NurGruppe == i || AlleGruppen) {
                auto* c = new TPanel(bereich);
                Flach(c);
                c->SetParentColor(true);
                if (auto* st = dynamic_cast<TStackPanel*>(bereich))
                    AddZuStackPanel(&p_, st, c);
                else
                    c->SetParent(bereich);
                c->SetAlign(alTop);
                c->SetAutoSize(true);
                Standardschrift(c);
                SetzeZeilenAbstand(c);
                // First child of the group panel, as FuegeInBereichEin and the lookup of built
                // groups expect.
                TStackPanel* st = NeuerStapel(bereich, c);
                c->SetTag(i + 1);
                ebene[b][E] = c;
                ziel[b][E] = st;
                // Kept in the panel object, because the next pass has no other way to get from the
                // element index to this container.
                p_.AddGruppenintern(i, b, c);
                Erstellt();
            }
            return nullptr;
        }
        case eRechtsCtrlEndGruppe: {
            // Runs on every pass, whether or not the element is marked as built; otherwise the
            // elements after the group would still be counted as part of it.
            gruppe[b] = p_.altigruppe[b][E];
            Erstellt();
            return nullptr;
        }
        case eRechtsCtrlGruppeBtn: {
            // With AlleGruppen a row inside a group that is not open is built too, as long as it
            // does not exist yet.
            bool faellig = MussErstellen() || (AlleGruppen && !e.Erstellt);
            if (!faellig) return nullptr;
            const TNotifyEvent klick = [pp = &p_](TObject* o) { pp->GruppenSchalterOnClick(o); };
            auto* g = new TGruppeBtnPanel(bereich);
            g->SetVisible(false);
            // Goes into the stack of the surrounding group, beside paragraphs and chapters rather
            // than inside the last of them.
            FuegeInBereichEin(g);
            g->SetBtnMuster(E != 0 ? ePaintBtnGruppeXRechts : ePaintBtnGruppe0Rechts);
            g->OnClick = klick;
            g->OnResize = [pp = &p_](TObject* o) { pp->GruppeBtnPanelResize(o); };
            Standardschrift(g);
            Flach(g);
            SetzeZeilenAbstand(g);
            g->SetHeight(S(H(55)));
            g->SetListItemAktivFarbe(p_.farbnr, false);
            g->SetParentColor(false);
            g->SetColor(Stil(0x02FBFBF9, u"Button", u"Hintergrund"));
            // Picks the text colour from the background, so it has to come after SetColor.
            g->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(g->Color(), 0));
            if (!e.Zusatz.empty() && e.Zusatz[0] == u'1') g->Font().SetStyle(fsBold);
            // The text has a panel of its own that fills what the arrow and a possible switch
            // leave free. It gets the same click handler, since it covers most of the row.
            auto* text = new TqkPaintBtnPanel(g);
            text->SetParent(g);
            text->SetAlign(alClient);
            SetzeRaender(text, 3, 3, 3, 3);
            Flach(text);
            text->SetParentColor(true);
            text->SetBtnMuster(E != 0 ? ePaintBtnGruppeTextXRechts : ePaintBtnGruppeText0Rechts);
            text->SetListItemAktivFarbe(p_.farbnr, false);
            text->OnClick = klick;
            text->SetParentFont(true);
            text->RundungOhneRahmen = true;
            auto* pfeil = new TqkVirtButton(g);
            pfeil->SetParent(g);
            pfeil->SetAlign(alRight);
            pfeil->SetLeft(1000);
            pfeil->SetParentFont(true);
            pfeil->SetImageName(u"Pfeile\\pfeil_nav_rechts_dgrau", S(H(10)) / 10.0);
            pfeil->SetOnClick(klick);
            pfeil->SetListItemAktivFarbe(p_.farbnr, false);
            pfeil->SetBtnMuster(E != 0 ? ePaintBtnVirtGruppeXRechts : ePaintBtnVirtGruppe0Rechts);
            pfeil->SetWidth(W(40));
            SetzeRaender(pfeil, 0, 5, 15, 5);
            // The group's additional check box or switch (bound to the button row's variable).
            const Integer typ =
                oStrings->StrToInt_(oStrings->trim(e.Zusatz.substr(std::min<size_t>(1, e.Zusatz.size()), 2)));
            // Needs both a bound variable and a matching type number. As in the chapter row, the
            // number is at positions 1 and 2 of Zusatz and the hint starts at 3: "113Text" means
            // bold, type 13 and the hint "Text".
            if (e.varpointer && typ == eRechtsCtrlCheckbox) {
                auto* c = new TqkCheckBox(bereich);
                c->SetParent(g);
                Klassisch(c);
                Standardschrift(c);
                c->SetAlign(alRight);
                c->SetLeft(0);
                c->SetWidth(S(W(40)));
                SetzeRaender(c, 0, 13, 0, 7);
                c->OnClick = e.OnClick;
                c->SetTag(i + 1);
                c->SetShowHint(true);
                c->SetHint(e.Zusatz.size() > 3 ? e.Zusatz.substr(3) : String());
            } else if (e.varpointer && typ == eRechtsCtrlSwitch) {
                auto* ts = new TqkToggleSwitch(bereich);
                ts->SetParent(g);
                Klassisch(ts);
                Standardschrift(ts);
                p_.SkaliereToggleSwitch(ts);
                ts->StateCaptions().SetCaptionOff(Uebersetze(u""));
                ts->StateCaptions().SetCaptionOn(Uebersetze(u"Ein"));
                ts->SetAlign(alRight);
                ts->SetLeft(0);
                ts->SetWidth(S(W(60)));
                SetzeRaender(ts, 0, 10, 28, 10);
                ts->OnClick = e.OnClick;
                ts->SetTag(i + 1);
                ts->SetShowHint(true);
                ts->SetHint(e.Zusatz.size() > 3 ? e.Zusatz.substr(3) : String());
            }
            // The labels are placed in the text panel, not in the row itself, so they wrap before
            // they reach the arrow.
            ZeigeKnopfText(text, e.Caption, false, klick);
            g->SetElementMouseFktGleichMouseFkt();
            text->SetElementMouseFktGleichMouseFkt();
            g->SetVisible(true);
            Erstellt();
            return g;
        }
        // A panel element without a special attribute becomes a bare container that collects the
        // following elements of its level.
        default: {
            if (!MussErstellen()) return nullptr;
            auto* c = new TPanel(bereich);
            c->SetVisible(false);
            FuegeInBereichEin(c);
            Flach(c);
            c->SetAutoSize(true);
            c->SetParentColor(true);
            Standardschrift(c);
            ziel[b][E] = NeuerStapel(bereich, c);
            c->SetVisible(true);
            Erstellt();
            return c;
        }
    }
}

// --- texts and decorations

TControl* TAufbauPass::BaueText() {
    if (!MussErstellen()) return nullptr;
    TRechtsCtrlRec& e = El();
    TControl* haupt = nullptr;
    switch (e.Feldtyp) {
        case eRechtsCtrlLabel: {
            auto* l = new TLabel(bereich);
            l->SetVisible(false);
            // The title of the settings page is remembered in the panel object and skips the
            // common margins and font. Its handler and width are set here, everything else is left
            // to the code that uses the pointer.
            if (e.Feldattribut == eRechtsCtrlUeberschrift && e.wo == eRechtsCtrlEinstellungenOben) {
                p_.Form_EinstellungenUeberschrift = l;
                l->SetWidth(p_.mwidth);
                l->SetWordWrap(true);
                l->SetCaption(e.Caption);
                l->OnClick = e.OnClick;
                l->SetVisible(true);
                haupt = l;
                break;
            }
            l->SetWidth(p_.mwidth);
            // The width comes first, because a wrapping label with automatic size works out its
            // height from it.
            l->SetWordWrap(true);
            l->SetAutoSize(true);
            l->SetCaption(e.Caption);
            l->OnClick = e.OnClick;
            SetzeZeilenAbstand(l);
            Standardschrift(l);
            // Valid only after SetzeZeilenAbstand above has filled abstand. All larger margins are
            // multiples of it, so they grow and shrink with the window.
            Integer m = abstand;
            switch (e.Feldattribut) {
                case eRechtsCtrlAnmerkung: Standardschrift(l, 0.9); break;
                case eRechtsCtrlGruppeLink:
                    l->SetParentFont(false);
                    l->SetStyleElements(0);
                    l->SetStyleName(u"Windows");
                    l->Font().SetColor(0x00FF0000);
                    l->SetCursor(crHandPoint);
                    // Replaces the element's own OnClick: such a link behaves like the button row
                    // of a group.
                    l->OnClick = [pp = &p_](TObject* o) { pp->GruppenSchalterOnClick(o); };
                    break;
                case eRechtsCtrlAufzaehlungLinks:
                    l->SetAlignWithMargins(true);
                    l->Margins().SetLeft(W(20));
                    break;
                case eRechtsCtrlUeberschrift: {
                    // Wide space above and none below ties a heading to the text that follows it.
                    // With a unit of 4 that is 20 above.
                    l->Margins().SetTop(5 * m);
                    l->Margins().SetBottom(0);
                    Standardschrift(l, MinMax() != 0 ? 1.4 : 1.1);
                    // The digits are independent flags: "1" gives the accent colour and semibold,
                    // "2" adds bold, "12" does both.
                    if (Hat(e.Zusatz, u"1")) {
                        l->SetStyleElements(0);
                        if (!Dunkel()) l->SetStyleName(u"Windows");
                        l->Font().SetColor(Nacht() ? TColor(0x026D9CC6)
                                                   : (Farbschema() == eFarbschemaKontrastKV5 || Kontrast7())
                                                         ? TColor(0x02FA7B3E)
                                                         : TColor(0x02D56A00));
                        LayoutObjekt().SetFontSemibold(l->Font());
                    } else if (Kontrast7()) {
                        l->SetStyleName(u"Windows");
                        l->Font().SetColor(Stil(0x02D56A00, u"Menu", u"Highlight"));
                    }
                    if (Hat(e.Zusatz, u"2")) l->Font().SetStyle(l->Font().Style() | fsBold);
                    break;
                }
                case eRechtsCtrlInternLink: {
                    bool punkt = e.Zusatz == u"Punkt";
                    l->SetStyleElements(0);
                    if (!UseThemes()) l->SetStyleName(u"Windows");
                    Standardschrift(l, 1.1);
                    l->Font().SetStyle(UseThemes() && !punkt ? TFontStyles(fsUnderline) : TFontStyles(0));
                    l->Font().SetColor(Stil(0x02D56A00, u"Panel", u"Text"));
                    if (Hat(e.Zusatz, u"rechts")) l->SetAlignment(taRightJustify);
                    // Link lists stay tight, with 1 at a unit of 5, while "Abstand" sets a link
                    // apart with six units, 30 in the same case.
                    l->Margins().SetTop(e.Zusatz == u"Abstand" ? 6 * m : R(m * 0.2));
                    l->Margins().SetBottom(R(m * 0.2));
                    if (punkt) l->SetCaption(u"◦ " + e.Caption);
                    l->SetCursor(crHandPoint);
                    // On dark schemes the link is underlined permanently; elsewhere, and for
                    // bullet links, the hover handlers react to the mouse instead.
                    if (Dunkel() && !punkt) {
                        l->Font().SetStyle(fsUnderline);
                    } else {
                        l->OnMouseEnter = [pp = &p_](TObject* o) { pp->LinkMouseEnter(o); };
                        l->OnMouseLeave = [pp = &p_](TObject* o) { pp->LinkMouseLeave(o); };
                    }
                    if (Hat(e.Zusatz, u"imgplus")) {
                        e.Imagename_aktiv = u"Rechts\\Rechts_plus";
                        l->SetAlign(alTop);
                        l->SetAutoSize(true);
                        l->SetVisible(true);
                        // The label becomes part of a row with a picture, and that row is returned
                        // in its place. Because this leaves the function early, the element is
                        // marked as built here.
                        haupt = BaueLabelMitBild(l);
                        Erstellt();
                        return haupt;
                    }
                    break;
                }
                case eRechtsCtrlBedeutend:
                    l->Margins().SetTop(R(m * 4.0));
                    l->Font().SetStyle(fsBold);
                    break;
                default: break;
            }
            l->SetVisible(true);
            haupt = l;
            break;
        }
        case eRechtsCtrlTabelle: {
            auto* p = new TPanel(bereich);
            p->SetVisible(false);
            SetzeZeilenAbstand(p);
            // Inserted before the final margins are set, so these are scaled. Lauf finds the
            // parent already set and only adds the tag.
            FuegeInZielEin(p);
            SetzeRaender(p, 0, p_.marginheight_, 0, 0);
            Standardschrift(p, 0.9);
            Flach(p);
            p->SetParentColor(true);
            if (UseThemes()) p->SetStyleElements(seAll);
            p->SetHeight(H(20));
            TStringList texte, formate;
            // Strict splitting keeps spaces inside a cell; only the semicolon separates.
            texte.SetStrictDelimiter(true);
            texte.SetDelimiter(u';');
            texte.SetDelimitedText(e.Caption);
            formate.SetStrictDelimiter(true);
            formate.SetDelimiter(u';');
            formate.SetDelimitedText(e.Zusatz);
            for (Integer k = 0; k < texte.Count(); ++k) {
                auto* l = new TLabel(p);
                l->SetParent(p);
                if (oSetups) l->Font().SetName(oSetups->GetFontName());
                l->Font().SetSize(p_.SkaliereFont(0.9, l));
                l->SetCaption(texte[k]);
                l->SetAutoSize(false);
                // The format is a letter and a width. Caption "Call;Band" with Zusatz "L80;R40"
                // gives a left cell of 80 and a right-aligned cell of 40. A cell without a format
                // gets neither alignment nor width.
                if (k < formate.Count() && !formate[k].empty()) {
                    l->SetAlign(formate[k][0] == u'R' ? alRight : alLeft);
                    // Rising Left values keep the cells in text order, on the left side as well as
                    // on the right.
                    l->SetLeft((k + 1) * 1000);
                    l->SetWidth(W(oStrings->StrToInt_(StringView(formate[k]).substr(1))));
                }
            }
            p->SetVisible(true);
            haupt = p;
            break;
        }
        case eRechtsCtrlShape: {
            auto* s = new TShape(bereich);
            s->SetShape(stRectangle);
            s->SetHeight(1);
            TWinControl* z = ziel[b][E];
            // Without a target the background is taken as white. The line is white where the
            // contrast colour for the background is white, that is on dark ground, and grey
            // otherwise.
            TColor hg = z ? z->Color() : TColor(clWhite);
            TColor c = Grafik().GetColorSchwarzWeiss_gc(hg, 0) == clWhite ? TColor(clWhite) : TColor(0x00808080);
            s->Brush().SetColor(c);
            s->Pen().SetColor(c);
            s->SetAlignWithMargins(true);
            haupt = s;
            break;
        }
        case eRechtsCtrlLink:
        case eRechtsCtrlBtn: {
            auto* k = new TButton(bereich);
            k->SetVisible(false);
            Klassisch(k);
            k->SetCaption(e.Caption);
            k->SetWordWrap(true);
            k->OnClick = e.OnClick;
            SetzeZeilenAbstand(k);
            FuegeInZielEin(k);
            Standardschrift(k);
            k->SetHeight(S(H(20)));
            k->SetVisible(true);
            haupt = k;
            break;
        }
        default: break;
    }
    Erstellt();
    return haupt;
}

// --- value controls

TControl* TAufbauPass::BaueLabelZeile(TControl* ctrl) {
    TRechtsCtrlRec& e = El();
    auto* z = new TElementZeilePanel(bereich);
    z->SetVisible(false);
    FuegeInZielEin(z);
    z->BeginUpdateAll();
    z->OnResize = [pp = &p_, z](TObject*) { pp->LayoutZeilePanel(z); };
    // Ends the update block and shows the row only when the function is left, after all columns
    // and children are there.
    struct Ende {
        TElementZeilePanel* z;
        ~Ende() {
            z->EndUpdateAll();
            z->SetVisible(true);
        }
    } ende{z};
    const TNotifyEvent zeileRein = [pp = &p_](TObject* o) { pp->ZeilePanelOnMouseEnter(o); };
    const TNotifyEvent zeileRaus = [pp = &p_](TObject* o) { pp->ZeilePanelOnMouseLeave(o); };
    if (!e.Imagename_inaktiv.empty()) {
        // A picture changes the surroundings too: the stack holding the row gets fixed margins of
        // 20 above and below, and its parent loses its own.
        if (TWinControl* st = ziel[b][E]) {
            st->SetAlignWithMargins(true);
            st->Margins().SetTop(20);
            st->Margins().SetBottom(20);
            if (st->Parent()) {
                st->Parent()->Margins().SetTop(0);
                st->Parent()->Margins().SetBottom(0);
            }
        }
        z->AddSpalte(u"a50", F());
        // Pictures beside an edit field are 16 high, beside other controls 26.
        bool klein = e.Feldtyp == eRechtsCtrlLabelEdit;
        if (Hat(e.Imagename_inaktiv, u"svg")) {
            auto* svg = new TSVGImage(z);
            svg->SetParent(z);
            p_.SetGeraeteSymbol(svg, i);
            svg->SetHeight(S(H(klein ? 16 : 26)));
            svg->OnMouseEnter = zeileRein;
            svg->OnMouseLeave = zeileRaus;
        } else {
            auto* vi = new TVirtualImage(z);
            vi->SetParent(z);
            vi->SetImageCollection(ProgrammFkt().imagecollectionrechts());
            vi->SetCenter(true);
            vi->SetProportional(true);
            vi->SetWidth(S(W(40)));
            vi->SetImageName(e.Imagename_inaktiv);
            vi->SetHeight(S(H(klein ? 16 : 26)));
            vi->OnMouseEnter = zeileRein;
            vi->OnMouseLeave = zeileRaus;
        }
    }
    z->AddSpalte(u"p100", F());
    auto* l = new TLabel(bereich);
    l->SetParent(z);
    l->SetTag(i + 1);
    l->SetTransparent(true);
    // The check box shows Caption itself, so the label in front of it has to take its text from
    // Zusatz.
    l->SetCaption(e.Feldtyp == eRechtsCtrlLabelCheckbox ? e.Zusatz : e.Caption);
    l->SetAlign(alClient);
    l->SetLayout(tlCenter);
    l->SetAutoSize(true);
    l->SetWordWrap(true);
    // Connects the label with the input for the keyboard; only windowed controls can take the
    // focus.
    if (auto* w = dynamic_cast<TWinControl*>(ctrl)) l->SetFocusControl(w);
    l->Font().SetSize(p_.SkaliereFont(1.0, l));
    bool fett = (e.Feldtyp == eRechtsCtrlLabelEdit || e.Feldtyp == eRechtsCtrlLabelSwitch ||
                 e.Feldtyp == eRechtsCtrlLabelDatum) &&
                Hat(e.Zusatz, u"b");
    if (fett) {
        l->Font().SetStyle(fsBold);
    } else {
        if (oSetups) l->Font().SetName(oSetups->GetFontName());
        LayoutObjekt().CheckStyleKontrast(l->Font(), false);
    }
    bool edit = dynamic_cast<TEdit*>(ctrl) && (e.Feldtyp == eRechtsCtrlLabelEdit || e.Feldtyp == eRechtsCtrlLabelDatum);
    if (edit) {
        if (Hat(e.Zusatz, u"r")) l->SetAlignment(taRightJustify);
        l->SetAlignWithMargins(true);
        l->Margins().SetBounds(0, 0, p_.Wert2Screen(l, 20, 1), 0);
    }
    if (!e.Infotext.empty()) {
        z->AddSpalte(u"a20", F());
        auto* vi = new TVirtualImage(bereich);
        vi->SetParent(z);
        vi->SetImageCollection(ProgrammFkt().imagecollectionrechts());
        vi->SetProportional(true);
        vi->SetCenter(true);
        vi->SetImageName(u"Rechts\\rechtsinfo_dgrau");
        vi->SetTag(i + 1);
        vi->SetHint(e.Infotext);
        vi->SetShowHint(true);
        vi->SetWidth(p_.Wert2Screen(vi, 20, 2));
        vi->SetHeight(p_.Wert2Screen(vi, 20, 2));
        vi->OnMouseLeave = [pp = &p_](TObject* o) { pp->InfoSymbolMouseLeave(o); };
    }
    if (e.Feldtyp == eRechtsCtrlSchriftfeld && Hat(e.Zusatz, u"MitPlusMinus")) {
        bool mdl2 = ScreenSS().fontexists(u"Segoe MDL2 Assets");
        // Builds the minus and the plus button alike. groesser is copied into the click handler,
        // because the parameter is gone by the time of a click. The tag leads the handler to the
        // font field the button belongs to.
        auto knopf = [&](const char16_t* spalte, char16_t zeichen, const char16_t* ersatz, const char16_t* hint,
                         const char16_t* teil, bool groesser) {
            z->AddSpalte(spalte, F());
            auto* sb = new TSpeedButton(bereich);
            sb->SetParent(z);
            sb->SetWidth(W(20));
            sb->SetHeight(H(20));
            sb->SetTag(i + 1);
            sb->OnClick = [pp = &p_, groesser](TObject* o) {
                if (groesser)
                    pp->SchriftGroesserOnClick(o);
                else
                    pp->SchriftKleinerOnClick(o);
            };
            // The two glyphs are private-use characters that have this shape only in the symbol
            // font, so plain text stands in when the font is not installed.
            if (mdl2) {
                sb->SetParentFont(false);
                sb->Font().SetName(u"Segoe MDL2 Assets");
                sb->Font().SetSize(std::max<Integer>(sb->Font().Size() - 1, 1));
                sb->SetCaption(String(1, zeichen));
            } else {
                sb->SetCaption(ersatz);
            }
            sb->Font().SetColor(Stil(8421504, teil, u"Text"));
            sb->SetHint(Uebersetze(hint));
            sb->SetShowHint(true);
        };
        knopf(u"a20", char16_t(0xE108), u"-", u"Schrift verkleinern", u"Panel", false);
        knopf(u"a25", char16_t(0xE109), u"+", u"Schrift vergrößern", u"Button", true);
    }
    Integer w = ctrl->Width();
    // Extra room for switches: one that is 60 wide gets 70, and 80 if MitGruppenschalter_ID is 0
    // or more.
    if (dynamic_cast<TqkToggleSwitch*>(ctrl)) {
        w += 10;
        if (e.MitGruppenschalter_ID >= 0) w += 10;
    }
    // Edit fields, labelled combo boxes and switches with the flag "s" announce a column width of
    // 0; everything else reserves its own width, for example "a150" for a control 150 wide.
    bool a0 = (edit) ||
              (dynamic_cast<TComboBox*>(ctrl) &&
               (e.Feldtyp == eRechtsCtrlLabelComboedit || e.Feldtyp == eRechtsCtrlLabelComboauswahl)) ||
              (e.Feldtyp == eRechtsCtrlLabelSwitch && Hat(e.Zusatz, u"s"));
    z->AddSpalte(a0 ? String(u"a0") : u"a" + IntToStr(w), F());
    if ((dynamic_cast<TEdit*>(ctrl) && e.Feldtyp == eRechtsCtrlLabelEdit) ||
        (dynamic_cast<TComboBox*>(ctrl) &&
         (e.Feldtyp == eRechtsCtrlLabelComboedit || e.Feldtyp == eRechtsCtrlLabelComboauswahl))) {
        ctrl->SetAlignWithMargins(true);
        ctrl->Margins().SetBounds(0, 0, 0, p_.Wert2Screen(z, 5, 2));
    } else if (e.Feldtyp == eRechtsCtrlLabelSwitch) {
        ctrl->SetAlignWithMargins(true);
        bool s = Hat(e.Zusatz, u"s");
        ctrl->Margins().SetBounds(0, 0, 0, s ? 0 : p_.Wert2Screen(z, 5, 2));
        if (s)
            if (auto* ts = dynamic_cast<TqkToggleSwitch*>(ctrl)) ts->SetAlignment(taRightJustify);
    }
    ctrl->SetParent(z);
    // Set again once the control is in the row, since w may include the extra room for a switch.
    ctrl->SetWidth(w);
    ctrl->SetTag(i + 1);
    // The mark "HR" adds two buttons that move the selected entry up and down. The panel holding
    // them is as high as two buttons plus twice a gap of 5.
    if ((e.Feldtyp == eRechtsCtrlLabelChecklistBox || e.Feldtyp == eRechtsCtrlLabelListBox) && e.Zusatz == u"HR") {
        auto* hr = new TPanel(bereich);
        hr->SetParent(z);
        Flach(hr);
        hr->SetParentColor(true);
        hr->SetWidth(W(20));
        hr->SetHeight(2 * H(20) + 2 * H(5));
        z->AddSpalte(u"a20", F());
        bool mdl2 = ScreenSS().fontexists(u"Segoe MDL2 Assets");
        auto knopf = [&](bool hoch) {
            auto* sb = new TSpeedButton(bereich);
            sb->SetParent(hr);
            sb->SetWidth(W(20));
            sb->SetHeight(H(20));
            sb->OnClick = [pp = &p_, hoch](TObject* o) {
                if (hoch)
                    pp->EintragHochOnClick(o);
                else
                    pp->EintragRunterOnClick(o);
            };
            sb->SetAlign(hoch ? alTop : alBottom);
            if (hoch) SetzeRaender(sb, 0, 0, 0, 5);
            sb->SetHint(Uebersetze(hoch ? u"Eintrag nach oben verschieben" : u"Eintrag nach unten verschieben"));
            sb->SetShowHint(true);
            if (mdl2) {
                sb->SetParentFont(false);
                sb->Font().SetName(u"Segoe MDL2 Assets");
                sb->Font().SetStyle(fsBold);
                sb->Font().SetColor(Stil(0, u"Panel", u"Text"));
                sb->SetCaption(String(1, char16_t(hoch ? 0xE010 : 0xE011)));
            } else {
                String bild = String(hoch ? u"Pfeile\\pfeil_nav_oben" : u"Pfeile\\pfeil_nav_unten") +
                              (Nacht() ? u"_weiss" : u"_dgrau");
                LayoutObjekt().SetBtnImagesUndName(sb, bild, 8, u"", u"", u"", u"", false);
            }
        };
        knopf(true);
        knopf(false);
        z->AddSpalte(u"a1", F());
    }
    // The gear opens what the element is linked to. The panel around it has the same click
    // handler, so the margin beside the gear responds as well.
    if (e.MitGruppenschalter_ID >= 1) {
        auto* gp = new TqkPaintPanel(z);
        gp->SetParent(z);
        gp->SetParentColor(false);
        gp->SetColor(Stil(50068473, u"Button", u"Hintergrund"));
        Flach(gp);
        gp->SetMuster(ePaintPNone);
        gp->SetListItemAktivFarbe(p_.farbnr, false);
        gp->SetAlignWithMargins(false);
        z->AddSpalte(e.Imagename_inaktiv.empty() ? u"a50" : u"a73", F());
        gp->SetWidth(p_.Wert2Screen(gp, 30, 1));
        gp->SetHeight(p_.Wert2Screen(gp, 30, 2));
        gp->OnClick = [pp = &p_](TObject* o) { pp->VerknuepfungOnClick(o); };
        gp->OnMouseEnter = zeileRein;
        gp->OnMouseLeave = zeileRaus;
        l->OnMouseEnter = zeileRein;
        l->OnMouseLeave = zeileRaus;
        auto* vb = new TqkVirtButton(z);
        vb->SetParent(gp);
        vb->SetAlign(alClient);
        if (e.Imagename_inaktiv.empty())
            SetzeRaender(vb, 2, 2, 0, 2);
        else
            SetzeRaender(vb, 9, 2, 0, 2);
        vb->SetImageName(u"Rechts\\Zahnrad", S(H(10)) / 10.0);
        vb->SetOnClick([pp = &p_](TObject* o) { pp->VerknuepfungOnClick(o); });
        vb->SetBtnMuster(ePaintBtnVirtZeileRechts);
        vb->RundungOhneRahmen = true;
    }
    return z;
}

// Builds the controls that carry a value. Those without a label get the common spacing through
// einzeln and are inserted later by Lauf; those with a label are wrapped in a row that inserts
// itself. Handlers are connected here, but values are not filled in.
TControl* TAufbauPass::BaueWert() {
    if (!MussErstellen()) return nullptr;
    TRechtsCtrlRec& e = El();
    const bool aufz = e.Feldattribut == eRechtsCtrlAufzaehlungLinks || e.Feldattribut == eRechtsCtrlAufzaehlungRechts;
    TControl* haupt = nullptr;
    auto einzeln = [&](TControl* c) {
        SetzeZeilenAbstand(c);
        return c;
    };
    switch (e.Feldtyp) {
        case eRechtsCtrlCheckbox:
        case eRechtsCtrlRadiobutton: {
            auto* g = new TGridCheckPanel(bereich);
            g->SetVisible(false);
            g->OnResize = [pp = &p_, g](TObject*) { pp->LayoutSchalterSpalten(g); };
            SetzeZeilenAbstand(g);
            FuegeInZielEin(g);
            Standardschrift(g);
            g->BeginUpdateAll();
            TControl* knopf;
            // With themes the check box shows its own caption. In the classic look it stays
            // without text in a narrow column of 35, and a separate wrapping label takes the
            // second column, so the number of columns differs between the two.
            if (e.Feldtyp == eRechtsCtrlCheckbox) {
                if (!UseThemes()) g->AddSpalte(u"a35", F());
                g->AddSpalte(u"p100", F());
                auto* c = new TqkCheckBox(bereich);
                c->SetCaption(UseThemes() ? e.Caption : String());
                c->SetParent(g);
                Standardschrift(c);
                c->SetHeight(H(25));
                c->SetWordWrap(true);
                c->SetAlign(alTop);
                c->SetAlignWithMargins(true);
                // Above the reference height of 1200 the box is moved down by 10 instead of 5, to
                // stay level with the label beside it.
                bool hoch = F() && F()->Height() > F()->Wert2ScreenX(1200, eFontFaktorHeight);
                if (UseThemes())
                    c->Margins().SetBounds(0, 0, 0, 0);
                else
                    c->Margins().SetBounds(0, hoch ? 10 : 5, 10, 0);
                c->OnClick = e.OnClick;
                knopf = c;
                if (!UseThemes()) {
                    auto* l = new TLabel(bereich);
                    l->SetParent(g);
                    l->SetCaption(e.Caption);
                    l->SetAlignWithMargins(true);
                    l->Margins().SetBounds(0, 10, 30, 0);
                    l->SetAlign(alTop);
                    l->SetAutoSize(true);
                    l->SetWordWrap(true);
                    l->SetFocusControl(c);
                    if (oSetups) l->Font().SetName(oSetups->GetFontName());
                    LayoutObjekt().CheckStyleKontrast(l->Font(), false);
                    l->Font().SetSize(p_.SkaliereFont(1.0, c));
                    l->SetTag(i + 1);
                }
            } else {
                g->AddSpalte(u"p100", F());
                auto* r = new TRadioButton(bereich);
                r->SetParent(g);
                r->SetCaption(e.Caption);
                Standardschrift(r);
                r->SetAlign(alTop);
                SetzeRaender(r, 0, 10, 0, 0);
                r->OnClick = e.OnClick;
                knopf = r;
            }
            knopf->SetTag(i + 1);
            g->EndUpdateAll();
            Klassisch(g);
            g->SetVisible(true);
            haupt = g;
            break;
        }
        case eRechtsCtrlChecklistBox:
        case eRechtsCtrlChecklistGrid: {
            auto* c = new TqkCheckListBox(bereich);
            c->SetDoubleBuffered(true);
            Klassisch(c);
            c->SetParentColor(true);
            Standardschrift(c);
            // Font.Height is negative for ordinary fonts, hence the absolute value; -16 gives rows
            // of 24 before scaling.
            if (F()) c->SetItemHeight(S(R(std::abs(F()->Font().Height()) * 1.5)));
            c->SetStyle(e.Feldtyp == eRechtsCtrlChecklistGrid ? lbOwnerDrawVariable : lbOwnerDrawFixed);
            c->OnClickCheck = e.OnClick;
            // Rows of different height are possible only with the variable drawing style, which
            // asks this handler for each height.
            if (e.Feldtyp == eRechtsCtrlChecklistGrid)
                c->OnMeasureItem = [pp = &p_](TWinControl* s, Integer k, Integer& h) { pp->ChecklistGridOnMeasureItem(s, k, h); };
            haupt = einzeln(c);
            break;
        }
        case eRechtsCtrlRadiogroup: {
            auto* rg = new TRadioGroup(bereich);
            Klassisch(rg);
            Integer spalten = aufz ? 1 : 3;
            size_t k = e.Zusatz.find(u"##");
            // "##" followed by a number in Zusatz overrides the default of 3 columns, or 1 in an
            // indented list. "##2" gives two; 0 or less is raised to 1.
            if (k != String::npos) spalten = std::max<Integer>(1, oStrings->StrToInt_(StringView(e.Zusatz).substr(k + 2)));
            rg->SetColumns(spalten);
            Standardschrift(rg);
            rg->OnClick = e.OnClick;
            haupt = einzeln(rg);
            break;
        }
        case eRechtsCtrlLabelRadiogroup: {
            auto* rg = new TRadioGroup(bereich);
            Klassisch(rg);
            Integer spalten = aufz ? 1 : 2;
            bool oben = false;
            size_t k = e.Zusatz.find(u"##");
            if (k != String::npos) {
                Integer n = oStrings->StrToInt_(StringView(e.Zusatz).substr(k + 2));
                // -1 is a special value here: it is passed on as oben and leaves a single column,
                // because max(1, -1) is 1.
                oben = n == -1;
                spalten = std::max<Integer>(1, n);
            }
            rg->SetColumns(spalten);
            rg->OnClick = e.OnClick;
            haupt = BaueRadiogroupZeile(rg, oben);
            Standardschrift(rg);
            rg->SetAlignWithMargins(true);
            rg->Margins().SetBounds(0, 0, 0, 0);
            break;
        }
        case eRechtsCtrlEdit:
        case eRechtsCtrlLabelEdit: {
            auto* ed = new TEdit(bereich);
            Klassisch(ed);
            ed->SetAutoSize(true);
            Standardschrift(ed);
            ed->OnChange = e.OnChange;
            ed->OnExit = e.OnExit;
            if (e.Maskiert) ed->SetPasswordChar(u'*');
            haupt = e.Feldtyp == eRechtsCtrlEdit ? einzeln(ed) : BaueLabelZeile(ed);
            break;
        }
        case eRechtsCtrlMemo: {
            auto* m = new TMemo(bereich);
            Standardschrift(m);
            m->SetScrollBars(ssBoth);
            m->OnChange = e.OnChange;
            m->OnExit = e.OnExit;
            Integer zeilen = oStrings->StrToInt_(e.Zusatz);
            // Multiplied before dividing, so no half is lost too early: 4 lines at a font height
            // of 16 give 4 * 16 * 3 / 2 + 8 = 104. Without a positive number the memo keeps its
            // default height.
            if (zeilen > 0) m->SetHeight(zeilen * std::abs(m->Font().Height()) * 3 / 2 + 8);
            haupt = einzeln(m);
            break;
        }
        case eRechtsCtrlSwitch:
        case eRechtsCtrlLabelSwitch: {
            auto* ts = new TqkToggleSwitch(bereich);
            Klassisch(ts);
            ts->StateCaptions().SetCaptionOff(Uebersetze(u"Aus"));
            ts->StateCaptions().SetCaptionOn(Uebersetze(u"Ein"));
            ts->OnClick = e.OnClick;
            if (e.Feldtyp == eRechtsCtrlSwitch) {
                p_.SkaliereToggleSwitch(ts);
                ts->SetAlignment(taRightJustify);
                Standardschrift(ts);
                haupt = einzeln(ts);
            } else {
                ts->SetAlignment(taLeftJustify);
                ts->SetAlign(alTop);
                ts->SetAutoSize(false);
                ts->SetHeight(H(30));
                // Must stand before BaueLabelZeile, which takes the column width from the control.
                // Font and scaling follow once the switch is in its row.
                ts->SetWidth(S(W(e.Imagename_inaktiv.empty() ? 70 : 60)));
                haupt = BaueLabelZeile(ts);
                Standardschrift(ts);
                p_.SkaliereToggleSwitch(ts);
            }
            break;
        }
        case eRechtsCtrlComboedit:
        case eRechtsCtrlLabelComboedit:
        case eRechtsCtrlComboauswahl:
        case eRechtsCtrlLabelComboauswahl: {
            auto* cb = new TComboBox(bereich);
            bool liste = e.Feldtyp == eRechtsCtrlComboauswahl || e.Feldtyp == eRechtsCtrlLabelComboauswahl;
            if (liste) {
                cb->SetStyle(csDropDownList);
                Klassisch(cb);
            }
            Standardschrift(cb);
            cb->OnChange = e.OnChange;
            // Only the labelled editable box reports leaving the field; the other kinds report
            // changes alone.
            if (e.Feldtyp == eRechtsCtrlLabelComboedit) cb->OnExit = e.OnExit;
            // Sends the mouse wheel to the panel's own handler, which can set h to keep the box
            // from changing its entry while the user scrolls the page.
            cb->OnMouseWheel = [pp = &p_](TObject* s, TShiftState sh, Integer d, TPoint pt, bool& h) {
                pp->ComboMouseWheel(s, sh, d, pt, h);
            };
            haupt = (e.Feldtyp == eRechtsCtrlComboedit || e.Feldtyp == eRechtsCtrlComboauswahl) ? einzeln(cb)
                                                                                               : BaueLabelZeile(cb);
            break;
        }
        case eRechtsCtrlLabelCheckbox: {
            auto* c = new TqkCheckBox(bereich);
            Klassisch(c);
            c->SetCaption(u" " + e.Caption);
            Standardschrift(c);
            c->OnClick = e.OnClick;
            haupt = BaueLabelZeile(c);
            break;
        }
        case eRechtsCtrlDatum:
        case eRechtsCtrlLabelDatum: {
            auto* d = new TqkDatum(bereich);
            Klassisch(d);
            Standardschrift(d);
            d->OnChange = e.OnChange;
            // Assigned only if the element has a handler, so that an empty one does not wipe out
            // what the date control may have set itself.
            if (e.OnExit) d->OnExit = e.OnExit;
            haupt = e.Feldtyp == eRechtsCtrlDatum ? einzeln(d) : BaueLabelZeile(d);
            break;
        }
        case eRechtsCtrlFarbfeld:
        case eRechtsCtrlSchriftfeld: {
            auto* pp = new TqkPaintPanel(bereich);
            pp->SetParentColor(false);
            // Without style elements the panel shows its own colour and font, which are the very
            // values this field displays.
            pp->SetStyleElements(0);
            pp->SetCursor(crHandPoint);
            pp->SetDoubleBuffered(true);
            pp->SetWidth(W(150));
            if (e.Feldtyp == eRechtsCtrlFarbfeld) {
                pp->SetShowCaption(false);
                pp->SetCaption(u"Farbfeld");
                if (!UseThemes()) pp->SetMuster(ePaintPAbgerundetUG);
                pp->OnClick = [pp = &p_](TObject* o) { pp->FarbfeldOnClick(o); };
            } else {
                pp->SetShowCaption(true);
                pp->SetCaption(Uebersetze(u"Beispieltext"));
                pp->SetMuster(ePaintPListItem);
                Standardschrift(pp);
                if (Nacht()) pp->Font().SetColor(clWhite);
                pp->OnClick = [pp = &p_](TObject* o) { pp->SchriftfeldOnClick(o); };
                pp->OnMouseEnter = [pp = &p_](TObject* o) { pp->ListItemOnMouseEnter(o); };
                pp->OnMouseLeave = [pp = &p_](TObject* o) { pp->ListItemOnMouseLeave(o); };
            }
            haupt = BaueLabelZeile(pp);
            break;
        }
        case eRechtsCtrlLabelChecklistBox:
        case eRechtsCtrlLabelListBox: {
            // One pointer serves both kinds, as the check list is derived from the plain list.
            // Dragging is the same for both; only the check list reports clicks on its boxes, the
            // plain one reports leaving it.
            TListBox* lb = e.Feldtyp == eRechtsCtrlLabelChecklistBox ? new TqkCheckListBox(bereich) : new TListBox(bereich);
            lb->SetDragMode(dmAutomatic);
            lb->SetWidth(W(200));
            lb->SetAlign(alTop);
            Standardschrift(lb);
            if (auto* cl = dynamic_cast<TqkCheckListBox*>(lb)) {
                cl->SetStyle(lbOwnerDrawFixed);
                cl->SetItemHeight(H(20));
                cl->OnClickCheck = e.OnClick;
            } else {
                lb->OnExit = e.OnExit;
            }
            lb->OnDragDrop = [pp = &p_](TObject* s, TObject* q, Integer x, Integer y) { pp->ListeOnDragDrop(s, q, x, y); };
            lb->OnDragOver = [pp = &p_](TObject* s, TObject* q, Integer x, Integer y, TDragState st, bool& a) {
                pp->HochRunterOnDragOver(s, q, x, y, st, a);
            };
            lb->OnEndDrag = [pp = &p_](TObject* s, TObject* t, Integer x, Integer y) { pp->HochRunterOnEndDrag(s, t, x, y); };
            haupt = BaueLabelZeile(lb);
            break;
        }
        case eRechtsCtrlListBox: {
            auto* lb = new TListBox(bereich);
            Klassisch(lb);
            lb->SetParentColor(true);
            if (F()) lb->SetItemHeight(S(R(std::abs(F()->Font().Height()) * 1.5)));
            lb->SetStyle(lbOwnerDrawFixed);
            // The entries come from Caption as comma text, where a space separates as well unless
            // the entry is in quotes.
            lb->Items().SetCommaText(e.Caption);
            Standardschrift(lb);
            lb->OnClick = e.OnClick;
            haupt = einzeln(lb);
            break;
        }
        case eRechtsCtrlEditgrid: {
            auto* sg = new TStringGrid(bereich);
            if (!UseThemes()) sg->SetStyleName(u"Windows");
            sg->SetOptions(goFixedHorzLine | goHorzLine | goColSizing | goEditing | goTabs | goAlwaysShowEditor |
                           goThumbTracking);
            sg->SetFixedCols(0);
            sg->SetFixedRows(0);
            // The grid paints nothing by itself, so every cell is up to the OnDrawCell handler
            // below.
            sg->SetDefaultDrawing(false);
            sg->SetRowCount(1);
            // Columns come in groups of three: "2" in Zusatz gives 6, and 0 or less still gives 3.
            sg->SetColCount(std::max<Integer>(3, 3 * oStrings->StrToInt_(e.Zusatz)));
            // The element's click handler runs when the grid is left, not on a click.
            sg->OnExit = e.OnClick;
            sg->OnDrawCell = [pp = &p_](TObject* s, Integer c, Integer r, const TRect& re, TGridDrawState st) {
                pp->EditgridOnDrawCell(s, c, r, re, st);
            };
            sg->OnSelectCell = [pp = &p_](TObject* s, Integer c, Integer r, bool& darf) {
                pp->EditgridOnSelectCell(s, c, r, darf);
            };
            sg->SetCol(1);
            sg->SetRow(0);
            Standardschrift(sg);
            haupt = einzeln(sg);
            break;
        }
        default:
            // Double lists, search rows, pictures, maps and the window-split chooser.
            return BaueSonder();
    }
    Erstellt();
    return haupt;
}

// --- group containers kept across passes

void TRechtsCtrlBasis::AddGruppenintern(Integer element, Integer slot, TWinControl* panel) {
    if (!panel) return;
    for (const TGruppeIntern& g : gruppenintern)
        if (g.Panel == panel) return;  // keeps its first number and slot
    gruppenintern.push_back({element, slot, panel});
}

// A linear search that returns null for an element without a container. The caller then leaves
// ebene and ziel as they are, and the contents fall back to the root of the area.
TWinControl* TRechtsCtrlBasis::GetGruppenintern(Integer element, Integer slot) const {
    for (const TGruppeIntern& g : gruppenintern)
        if (g.Panel && g.Element == element && g.Slot == slot) return g.Panel;
    return nullptr;
}

// Handlers of the build that the switching and event parts of the panel give their behaviour.
