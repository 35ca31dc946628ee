// Elements that embed a larger control (pictures, map, statistics table, owl bar, control list,
// the QSO window-split picture) and the rows of their own kinds (search row, text with picture,
// labelled radio group); and the layout of the window-split picture.
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/such_panel.h"
#include "ui/rightpanel/rechts_aufbau_pass.h"
#include "ui/rightpanel/karten_rolle.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>

using namespace kv::detail::rechts;

// Builds the panel elements that embed a larger control, and the composite rows that pair a
// control with a label, picture or button. BaueSonder dispatches on the element's Feldtyp; the
// builders create controls owned by the current area, insert them through FuegeInZielEin and
// connect their events to the panel rather than to the build pass. The window-split picture works
// in two stages: the pass creates a fixed tree of tagged panes once, and LayoutFensteraufteilung
// later positions, shows and captions them from the element's Zusatz text. That layout finds panes
// by tag and their contents by child position, so both stages must agree on tags and creation
// order.
void AddZuStackPanel(TRechtsCtrlBasis*, TStackPanel* panel, TControl* control);

namespace {

bool UseThemes() { return LayoutObjekt().UseThemes(); }
TColor Stil(TColor c, const char16_t* e, const char16_t* t) { return LayoutObjekt().ColorSwitch_gc(c, e, t); }
// This is a range test, so it relies on the order of the colour scheme constants: a scheme
// inserted between the two bounds counts as dark too.
bool Dunkel() { return Farbschema() >= eFarbschemaNachtKV5 && Farbschema() <= eFarbschemaKontrastKV7; }
bool Nacht() { return Farbschema() == eFarbschemaNachtKV5 || Farbschema() == eFarbschemaNachtKV7; }
// A plain substring search, not a token match: a marker is found wherever it occurs, even inside a
// longer word, so new markers in Zusatz must not contain existing ones by accident.
bool Hat(const String& s, const char16_t* t) { return s.find(t) != String::npos; }
TColor Prozent(TColor c, float p) { return Grafik().GetColorProzent_gc(c, p); }
TColor SchwarzWeiss(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }
void Klassisch(TControl* c) {
    if (!UseThemes()) c->SetStyleName(u"KV7 Color Menue");
}
// Captions go off too, so a pane that is to show its own text has to switch ShowCaption on again,
// as the layout does for the list pane.
void OhneRahmen(TPanel* p) {
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    p->SetBorderStyle(bsNone);
    p->SetShowCaption(false);
}
TImageCollection* Sammlung() { return ProgrammFkt().imagecollectionrechts(); }

// Pane colours of the window-split picture by pane number (0: the panel's own colour).
TColor PaneFarbe(Integer tag) {
    switch (tag) {
        case -12: return 50002682;
        case -13: return 48949994;
        case -21: return 47897306;
        case -22: return 46844618;
        case -23: return 45791930;
        case -24: return 44739242;
        default: return 0;
    }
}

// Keeps a row's update ended and the row shown whatever happens while it is filled.
struct ZeileFertig {
    TZeilePanel* z;
    std::function<void()> danach;
    // The order matters: the update ends first so that danach works on a live row, and the row is
    // shown last, after its final height or alignment. An empty danach is skipped. As a destructor
    // is noexcept by default, danach must not throw, or the program terminates.
    ~ZeileFertig() {
        z->EndUpdateAll();
        if (danach) danach();
        z->SetVisible(true);
    }
};

}  // namespace

// Erstellt runs after each branch, also when BaueBildElement did not know the field type and the
// result is null.
TControl* TAufbauPass::BaueSonder() {
    TRechtsCtrlRec& e = El();
    TControl* haupt = nullptr;
    switch (e.Feldtyp) {
        case eRechtsCtrlDoppelListBox: {
            auto* lb = new TListBox(bereich);
            lb->SetDragMode(dmAutomatic);
            lb->SetTop(0);
            Standardschrift(lb);
            // The handlers capture the address of the panel, not the pass, so they do not depend
            // on the pass object still existing when the user drags.
            lb->OnDragDrop = [pp = &p_](TObject* s, TObject* q, Integer x, Integer y) {
                pp->DoppelListeOnDragDrop(s, q, x, y);
            };
            lb->OnDragOver = [pp = &p_](TObject* s, TObject* q, Integer x, Integer y, TDragState st, bool& a) {
                pp->DoppelListeOnDragOver(s, q, x, y, st, a);
            };
            lb->OnEndDrag = [pp = &p_](TObject* s, TObject* t, Integer x, Integer y) {
                pp->DoppelListeOnEndDrag(s, t, x, y);
            };
            lb->OnEnter = [pp = &p_](TObject* s) { pp->DoppelListeOnEnter(s); };
            lb->OnExit = [pp = &p_](TObject* s) { pp->DoppelListeOnExit(s); };
            haupt = BaueDoppelListe(lb);
            break;
        }
        case eRechtsCtrlSucheEdit: haupt = BaueSuchZeile(new TqkSuchPanel(bereich)); break;
        default: haupt = BaueBildElement(); break;
    }
    Erstellt();
    return haupt;
}

// Returns null for a field type it does not handle. Controls are hidden before insertion so that
// they do not appear half configured; the statistics table and the button bar are returned still
// hidden.
TControl* TAufbauPass::BaueBildElement() {
    TRechtsCtrlRec& e = El();
    switch (e.Feldtyp) {
        case eRechtsCtrlImage: {
            auto* im = new TImage(bereich);
            im->SetVisible(false);
            FuegeInZielEin(im);
            im->SetAlign(alTop);
            im->SetCenter(true);
            im->SetAlignWithMargins(true);
            im->SetProportional(true);
            // Fields 3 and 4 of Zusatz choose the sizing: only if both read "0" does the control
            // take the picture's size. Any other text, an empty field included, stretches the
            // picture into the control, in proportion.
            bool gross = oStrings->FindeWertCSV(3, e.Zusatz, true) != u"0" || oStrings->FindeWertCSV(4, e.Zusatz, true) != u"0";
            if (gross)
                im->SetStretch(true);
            else
                im->SetAutoSize(true);
            im->SetVisible(true);
            return im;
        }
        case eRechtsCtrlVirtImage: {
            auto* vi = new TVirtualImage(bereich);
            vi->SetVisible(false);
            FuegeInZielEin(vi);
            vi->SetAlign(alTop);
            vi->SetCenter(true);
            vi->SetProportional(true);
            // Bound to no variable, the values never reach it: it shows its picture from the start.
            vi->SetImageCollection(Sammlung());
            vi->SetImageName(e.Caption);
            vi->SetVisible(true);
            return vi;
        }
        case eRechtsCtrlQSOFensteraufteilung: {
            auto* fa = new TFensteraufteilungPanel(bereich);
            fa->SetVisible(false);
            OhneRahmen(fa);
            fa->SetParentColor(true);
            fa->SetStyleElements(0);
            FuegeInZielEin(fa);
            BaueFensteraufteilung(fa);
            // Connected only after the panes exist, so the handler does not run on a half-built
            // tree while the panel is being inserted.
            fa->OnResize = [pp = &p_, fa](TObject*) { pp->LayoutFensteraufteilung(fa); };
            fa->SetVisible(true);
            return fa;
        }
        case eRechtsCtrlControlList: {
            auto* cl = new TControlList(bereich);
            cl->SetVisible(false);
            Klassisch(cl);
            // The number in Zusatz selects the kind of list: 1 to 10 get a draw handler, and of
            // these 1 to 5 also get a picture in the item template. Any other number leaves the
            // list without a draw handler.
            Integer art = oStrings->StrToInt_(e.Zusatz);
            if (art >= 1 && art <= 10)
                cl->OnBeforeDrawItem = [pp = &p_, art](TObject* s, Integer k, TCanvas* c, const TRect& r,
                                                       TOwnerDrawState st) {
                    pp->ZeichneControlListItem(art, s, k, c, r, st);
                };
            // The hint only carries Zusatz along with the control; the next line keeps it from
            // popping up.
            cl->SetHint(e.Zusatz);
            cl->SetShowHint(false);
            // VCL component names must be valid identifiers and unique within their owner, so
            // Zusatz may hold only identifier characters, and two lists in one area need different
            // values.
            cl->SetName(u"RechtsCtrlCtrlList" + e.Zusatz);
            cl->SetBorderStyle(bsNone);
            cl->SetParentColor(true);
            FuegeInZielEin(cl);
            // Has to come before the template picture below, which takes its height from
            // ItemHeight.
            cl->SetItemHeight(F() ? F()->MultFontFaktor(50, eFontFaktorHeight) : 50);
            TColor basis;
            if (p_.farbnr == eFarbNrAktiv)
                basis = Stil(0x02565657, u"Menu", u"ItemHighlight");
            else if (Dunkel())
                basis = 0x02C9780C;
            else
                basis = QkFarbNrFarbe(p_.farbnr, eFarbNrBereichDunkel);
            // A reference into the list's options, so the assignments here and in the dark branch
            // take effect directly.
            auto& sel = cl->ItemSelectionOptions();
            sel.FocusedColor = Prozent(basis, 50);
            sel.SelectedColor = sel.FocusedColor;
            sel.HotColor = Prozent(basis, 60);
            cl->SetStyleElements(seClient | seBorder);
            // Dark schemes replace the three colours just set: focus and selection come from the
            // grid's highlight colour, and the hot colour from that result instead of from basis.
            // Client styling goes off so that the item colour set here applies.
            if (Dunkel()) {
                cl->ItemTemplate()->SetStyleElements(0);
                cl->SetStyleElements(seBorder);
                cl->SetItemColor(Stil(cl->Color(), u"Grid", u"Zelle"));
                sel.FocusedColor = Prozent(Stil(cl->Color(), u"Grid", u"ZelleHighlight"), 20);
                sel.SelectedColor = sel.FocusedColor;
                sel.HotColor = Prozent(sel.FocusedColor, 20);
            }
            bool mitBild = art >= 1 && art <= 5;
            if (mitBild) {
                auto* vi = new TVirtualImage(bereich);
                vi->SetParent(cl);
                vi->SetImageCollection(Sammlung());
                vi->SetImageWidth(W(15));
                vi->SetImageHeight(H(15));
                vi->SetCenter(true);
                // The picture column runs from 60 to 80 before scaling; the labels of these kinds
                // keep a left margin of 100 and so stay clear of it.
                vi->SetBounds(W(60), 0, W(20), cl->ItemHeight());
                vi->OnClick = e.OnClick;
            }
            auto* titel = new TLabel(bereich);
            titel->SetParent(cl);
            titel->SetAlign(alTop);
            titel->SetAlignWithMargins(true);
            if (mitBild)
                SetzeRaender(titel, 100, 0, 10, 5);
            else if (Dunkel())
                SetzeRaender(titel, 10, 5, 10, 2);
            else
                SetzeRaender(titel, 0, 5, 0, 2);
            Standardschrift(titel, 1.0);
            titel->OnClick = e.OnClick;
            auto* text = new TLabel(bereich);
            text->SetParent(cl);
            text->SetAlign(alClient);
            text->SetStyleName(u"Windows");
            text->SetAlignWithMargins(true);
            if (mitBild)
                SetzeRaender(text, 100, 0, 10, 5);
            else if (Dunkel())
                SetzeRaender(text, 10, 0, 10, 5);
            else
                SetzeRaender(text, 0, 0, 0, 5);
            Standardschrift(text, 0.9);
            text->Font().SetColor(SchwarzWeiss(cl->Color()) != clWhite ? TColor(0x00808080) : Prozent(clWhite, -30));
            // Without the font style element the colour set in the line above is used; otherwise
            // the active style would supply its own.
            text->SetStyleElements(0);
            text->OnClick = e.OnClick;
            cl->SetVisible(true);
            return cl;
        }
        case eRechtsCtrlKarte:
        case eRechtsCtrlStattabelle: {
            bool karte = e.Feldtyp == eRechtsCtrlKarte;
            auto* c = new TqkPaintPanel(bereich);
            c->SetVisible(false);
            OhneRahmen(c);
            c->SetParentColor(true);
            FuegeInZielEin(c);
            c->SetAlign(alTop);
            c->SetAlignWithMargins(true);
            if (karte) {
                // The panel keeps one map and one statistics table pointer, so building a second
                // element of the same kind replaces the stored one.
                p_.qkKarte = RechtsKarten().ErstelleKarte(bereich, c, F());
                c->SetVisible(true);
            } else {
                p_.stattabelle = Statistik().ErstelleStatTabelle(bereich, c);
                // The factory may return null; the empty host panel is then still returned as the
                // element.
                if (p_.stattabelle) p_.stattabelle->SetAlign(alClient);
            }
            return c;
        }
        case eRechtsCtrlEuleSchalter: {
            auto* fp = new TFlowPanel(bereich);
            fp->SetVisible(false);
            FuegeInZielEin(fp);
            fp->SetAlign(alTop);
            fp->SetAutoSize(true);
            OhneRahmen(fp);
            fp->SetAlignWithMargins(true);
            if (!UseThemes()) {
                fp->SetParentColor(false);
                fp->SetColor(clWhite);
            }
            for (const char16_t* t : {u"Bild", u"mehr", u"Karte", u"Stat", u"Log"}) {
                auto* k = new TButton(bereich);
                k->SetParent(fp);
                k->SetAlign(alLeft);
                k->SetCaption(Uebersetze(t));
                // The five buttons share one handler, which receives the clicked button as its
                // sender.
                k->OnClick = [pp = &p_](TObject* s) { pp->EuleOnClick(s); };
                Klassisch(k);
            }
            return fp;
        }
        default: return nullptr;
    }
}

// --- the QSO window-split picture

TPanel* TAufbauPass::BaueFensterteil(TWinControl* innen, Integer tag) {
    TRechtsCtrlRec& e = El();
    auto* p = new TPanel(bereich);
    p->SetParent(innen);
    p->SetTag(tag);
    OhneRahmen(p);
    p->SetStyleElements(0);
    if (TColor c = PaneFarbe(tag)) {
        p->SetParentColor(false);
        // Night schemes use the pane colour shifted by -50 percent. Panes for which PaneFarbe
        // returns 0 skip this block and keep the parent's colour.
        p->SetColor(Nacht() ? Prozent(c, -50) : c);
    }
    p->SetParentFont(false);
    // Must follow the pane colour, because the font colour is computed from it. The children use
    // the parent font and so inherit the result.
    p->Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(p->Color(), 0));
    if (tag == -11 || tag == -21) return p;
    // The layout reads the children by position: Controls(0) is the close button, Controls(1) must
    // be the label and Controls(2) the drop-down button. Adding or reordering children here means
    // changing the layout as well.
    auto* zu = new TqkBitBtn(p);
    zu->SetParent(p);
    zu->SetParentFont(true);
    zu->SetqkKind(bkKClose);
    zu->SetWidth(H(16));
    zu->SetHeight(zu->Width());
    zu->OnClick = e.OnClick;
    // Tags on child controls hold the element index plus one, so element 0 gets 1 and differs from
    // the default tag 0. The pane's own tag is already taken by its pane number.
    zu->SetTag(i + 1);
    LayoutObjekt().AnpassungEinButtonKv5(zu, false, F());
    auto* l = new TLabel(p);
    l->SetParent(p);
    l->SetStyleElements(0);
    l->SetStyleName(u"Windows");
    l->SetAlignment(taCenter);
    l->SetLayout(tlCenter);
    l->SetCursor(crHandPoint);
    l->OnClick = e.OnClick;
    l->SetAlign(alClient);
    l->SetParentFont(true);
    l->SetAlignWithMargins(true);
    l->Margins().SetBounds(0, 0, 0, 0);
    l->SetTag(i + 1);
    auto* k = new TButton(p);
    k->SetParent(p);
    k->SetStyleElements(seClient | seBorder);
    k->SetWidth(H(20));
    k->SetHeight(k->Width());
    k->OnClick = e.OnClick;
    k->SetParentFont(true);
    k->SetTag(i + 1);
    return p;
}

// Nests frame, outer panel, inner panel and panes. The layout descends through Controls(0) twice,
// so the outer panel must stay the frame's first child and the inner panel the outer one's first
// child.
void TAufbauPass::BaueFensteraufteilung(TFensteraufteilungPanel* rahmen) {
    auto* aussen = new TqkPaintPanel(bereich);
    aussen->SetParent(rahmen);
    aussen->SetAlign(alClient);
    OhneRahmen(aussen);
    aussen->SetParentColor(false);
    aussen->SetColor(0);
    if (Dunkel()) aussen->SetColor(Stil(aussen->Color(), u"Edit", u"Hintergrund"));
    aussen->SetMuster(ePaintPColorItemVoll);
    auto* innen = new TqkPaintPanel(bereich);
    innen->SetParent(aussen);
    innen->SetAlign(alClient);
    OhneRahmen(innen);
    // The margin of 4 on each side leaves the outer panel visible as a border around the panes.
    SetzeRaender(innen, 4, 4, 4, 4);
    TPanel* eingabe = BaueFensterteil(innen, -11);
    auto* bild = new TImage(bereich);
    bild->SetParent(eingabe);
    bild->SetProportional(false);
    bild->SetStretch(true);
    bild->SetCenter(false);
    bild->SetAlign(alClient);
    for (Integer t : {-12, -13, -21, -22, -23, -24}) BaueFensterteil(innen, t);
}

// --- search row, text with picture, labelled radio group

TControl* TAufbauPass::BaueSuchZeile(TqkSuchPanel* suche) {
    TRechtsCtrlRec& e = El();
    auto* z = new TElementZeilePanel(bereich);
    z->SetVisible(false);
    FuegeInZielEin(z);
    z->BeginUpdateAll();
    // Declared right after BeginUpdateAll so that every way out ends the update. The row height is
    // set once more at that point, with the update no longer pending.
    ZeileFertig fertig{z, [z, suche] { z->SetHeight(suche->Height()); }};
    z->AddSpalte(u"p100", F());
    // The width is read before the box moves into the row and restored afterwards, since the new
    // parent may resize it.
    Integer w = suche->Width();
    suche->SetParent(z);
    suche->SetWidth(w);
    suche->SetTag(i + 1);
    // The box sizes its frame from its parent's height: the empty row first gets room for it.
    z->SetHeight(H(40));
    suche->InitSuche(e.Caption, z, 0, [pp = &p_](TObject* s) { pp->SuchfeldOnChange(s); }, 0, 0, String(), false,
                     nullptr, true);
    suche->setOnEditEnter([pp = &p_](TObject* s) { pp->SuchfeldOnEnter(s); });
    z->RowCollection().Items(0)->SetValue(suche->Height());
    z->SetHeight(suche->Height());
    // The box's own pop-ups (suggestions, information) lie in the row too; they share its cell,
    // so that the button keeps the second one.
    for (Integer n = 0; n < z->ControlCount(); ++n)
        if (TControl* c = z->Controls(n); c != suche && c->Owner() == suche) z->ControlCollection().AddControl(c, 0, 0);
    z->AddSpalte(u"a40", F());
    auto* k = new TSpeedButton(bereich);
    z->ControlCollection().AddControl(k, 1, 0);
    k->SetWidth(W(30));
    k->SetHeight(H(30));
    // Centres the button vertically: with a box 40 high and a button 30 high, Top becomes 5.
    k->SetTop((suche->Height() - k->Height()) / 2);
    k->SetAnchors(akLeft);  // the cell keeps it centred on the box
    k->OnClick = [pp = &p_](TObject* s) { pp->LetzteEinstellungenOnClick(s); };
    LayoutObjekt().SetBtnImagesUndName(k, Nacht() ? u"Rechts\\Rechts_letzteEinstellungen_weiss"
                                            : u"Rechts\\Rechts_letzteEinstellungen_dgrau",
                                 20, u"", u"", u"", u"", false);
    k->SetHint(Uebersetze(u"Letzte Einstellungen zeigen"));
    k->SetShowHint(true);
    return z;
}

TControl* TAufbauPass::BaueLabelMitBild(TLabel* text) {
    TRechtsCtrlRec& e = El();
    auto* z = new TElementZeilePanel(bereich);
    z->SetVisible(false);
    FuegeInZielEin(z);
    z->BeginUpdateAll();
    z->OnResize = [pp = &p_, z](TObject*) { pp->LayoutZeilePanel(z); };
    ZeileFertig fertig{z, [z] { z->Realign(); }};
    if (!e.Imagename_aktiv.empty()) {
        z->AddSpalte(u"p100", F());
        // The tiny empty image fills the p100 column, so the picture falls into the next column
        // and the text into the last. Without an image name the row has just the text column.
        auto* leer = new TVirtualImage(z);
        leer->SetParent(z);
        leer->SetBounds(0, 0, 1, 1);
        z->AddSpalte(u"auto", F());
        auto* vi = new TVirtualImage(z);
        vi->SetParent(z);
        vi->SetImageCollection(Sammlung());
        vi->SetCenter(true);
        vi->SetProportional(true);
        vi->SetWidth(S(W(16)));
        vi->SetImageName(e.Imagename_aktiv);
        vi->SetImageWidth(S(W(16)));
        vi->SetImageHeight(S(H(16)));
        vi->SetLeft(0);
        vi->SetTop(0);
        vi->SetHeight(vi->ImageHeight());
        // The control is widened by 10 beyond the picture width of 16. As the picture is centred,
        // this leaves 5 on either side, before scaling.
        vi->SetWidth(vi->Width() + S(W(10)));
    }
    z->AddSpalte(u"auto", F());
    // Without wrapping the label takes the width of its text, which the auto column then follows.
    text->SetAutoSize(true);
    text->SetWordWrap(false);
    text->SetParent(z);
    text->SetTag(i + 1);
    return z;
}

// With oben set, the label stands in a first row and the buttons in a second; otherwise they share
// one row in two columns. The label gets its parent before the button panel does, so it takes the
// first cell in both cases.
TControl* TAufbauPass::BaueRadiogroupZeile(TRadioGroup* rg, bool oben) {
    TRechtsCtrlRec& e = El();
    auto* z = new TElementZeilePanel(bereich);
    z->SetVisible(false);
    SetzeZeilenAbstand(z);
    FuegeInZielEin(z);
    z->OnResize = [pp = &p_, z](TObject*) { pp->LayoutZeilePanel(z); };
    z->BeginUpdateAll();
    ZeileFertig fertig{z, nullptr};
    // An empty caption or a single blank shrinks the label column from p25 to p1, leaving the
    // width to the buttons. With oben set this has no effect.
    bool leer = e.Caption.empty() || e.Caption == u" ";
    z->AddSpalte(oben ? u"p100" : leer ? u"p1" : u"p25", F());
    auto* l = new TLabel(bereich);
    l->SetVisible(false);
    l->SetParent(z);
    l->SetAlign(alClient);
    l->SetTag(i + 1);
    l->SetCaption(e.Caption);
    l->SetFocusControl(rg);
    Standardschrift(l);
    l->SetWordWrap(true);
    if (oben)
        l->Font().SetStyle(0);
    else
        SetzeRaender(l, 0, 5, 0, 0);
    l->SetVisible(true);
    if (oben) {
        // With a single column, the second cell only comes into being with this row. Its height
        // starts at 0.
        TCellItem* r = z->RowCollection().Add();
        r->SetSizeStyle(ssAbsolute);
        r->SetValue(0);
    } else {
        z->AddSpalte(u"p75", F());
    }
    auto* p = new TPanel(bereich);
    p->SetVisible(false);
    OhneRahmen(p);
    p->SetParent(z);
    p->SetAlign(alTop);
    p->SetParentColor(true);
    p->SetStyleElements(0);
    if (oben)
        SetzeRaender(p, 15, 5, 0, 0);
    else
        SetzeRaender(p, 0, 0, 0, 0);
    p->SetTag(i + 1);
    rg->SetParent(p);
    p->SetVisible(true);
    rg->SetTag(i + 1);
    return z;
}

// --- layout of the window-split picture

namespace {

// Links a pane's code, as it is written in Zusatz, to the tag the pane was built with.
struct TFensterZelle {
    const char16_t* code;
    Integer tag;
};
// The order counts in both tables: the first pass picks entries by index, and the first pane not
// named in Zusatz becomes its row's free one.
constexpr TFensterZelle kOben[] = {{u"p12", -12}, {u"p13", -13}};
constexpr TFensterZelle kUnten[] = {{u"p22", -22}, {u"p23", -23}, {u"p24", -24}};

}  // namespace

// Works in two passes: the first decides which panes are shown, since that fixes the geometry; the
// second sets the captions and repeats the visibility decision. Does nothing in minimal layout,
// for a null panel, for a panel that is no element, or if the nested panels are not found.
void TRechtsCtrlBasis::LayoutFensteraufteilung(TFensteraufteilungPanel* panel) {
    if (MinLayout || !panel) return;
    Integer id = ElementVon(panel);
    if (id < 0) return;
    const String z = arr[id].Zusatz;
    auto* aussen = panel->ControlCount() > 0 ? dynamic_cast<TWinControl*>(panel->Controls(0)) : nullptr;
    // Here bild is the inner panel that holds the panes, not the image inside the entry pane.
    auto* bild = aussen && aussen->ControlCount() > 0 ? dynamic_cast<TWinControl*>(aussen->Controls(0)) : nullptr;
    if (!bild) return;
    // Looks only at direct children and returns null if no pane has the tag; setze, sichtbar and
    // beschrifte all accept that.
    auto zelle = [bild](Integer tag) {
        TPanel* gefunden = nullptr;
        for (Integer k = 0; k < bild->ControlCount(); ++k)
            if (auto* p = dynamic_cast<TPanel*>(bild->Controls(k)); p && p->Tag() == tag) gefunden = p;
        return gefunden;
    };
    // Uses the height factor for both directions, so the buttons stay square and match the sizes
    // given when the panes were built.
    auto s = [this](Integer v) { return ownerform ? ownerform->Wert2ScreenX(v, eFontFaktorHeight) : v; };
    const Integer Hh = bild->Height(), Ww = bild->Width();
    Integer n = Hat(z, u"T%(") ? oStrings->StrToInt_(oStrings->strZwischen(z, u"T%(", u")", false)) : 0;
    // The entry row's height is a percentage of the total, and the list row takes the rest. With
    // "T%(25)" and a height of 250, 62.5 rounds to the even 62 and L becomes 188. Without "T%("
    // the entry row has height 0.
    const Integer E = Integer(std::nearbyint(double(n) * Hh / 100.0));
    // Integer division: for a width of 403, q is 100. The right-hand panes are placed from the
    // right edge, so the 3 leftover pixels fall between them and the left pane.
    const Integer q = Ww / 4, L = Hh - E;
    const bool unten = Hat(z, u"unten ");
    const Integer yE = unten ? Hh - E : 0, yL = unten ? 0 : E;
    // The trailing blank makes a difference: "vertikal" at the very end of Zusatz stacks the list
    // panes, but only "vertikal " followed by more text also changes their captions and button
    // positions.
    const bool vertikal = Hat(z, u"vertikal"), vertikalText = Hat(z, u"vertikal ");
    TPanel* eingabe = zelle(-11);
    TPanel* liste = zelle(-21);
    bool freiO = false, freiU = false;
    // A pane is shown if Zusatz names its code, or if it is the first unnamed one in a row whose
    // marker is present. With "p12(...)" and "p+o", pane -12 is shown as named and -13 as free.
    auto sichtbar = [&](const TFensterZelle& c, const char16_t* marke, bool& frei) {
        TPanel* p = zelle(c.tag);
        if (!p) return false;
        bool v = Hat(z, c.code);
        if (!v && !frei && Hat(z, marke)) {
            v = true;
            frei = true;
        }
        p->SetVisible(v);
        return v;
    };
    auto listeText = [&] {
        if (!liste) return;
        liste->SetShowCaption(true);
        liste->SetCaption(Uebersetze(u"QSO-Liste"));
    };
    bool v12 = sichtbar(kOben[0], u"p+o", freiO);
    bool v13 = sichtbar(kOben[1], u"p+o", freiO);
    listeText();
    bool v22 = sichtbar(kUnten[0], u"p+u", freiU);
    bool v23 = sichtbar(kUnten[1], u"p+u", freiU);
    bool v24 = sichtbar(kUnten[2], u"p+u", freiU);
    auto setze = [](TPanel* p, Integer x, Integer y, Integer w, Integer h) {
        if (p) p->SetBounds(x, y, w, h);
    };
    // The entry row.
    if (v13) {
        setze(zelle(-13), Ww - q, yE, q, E);
        setze(zelle(-12), Ww - 2 * q, yE, q, E);
        setze(eingabe, 0, yE, 2 * q, E);
    } else if (v12) {
        setze(zelle(-12), Ww - q, yE, q, E);
        setze(eingabe, 0, yE, 3 * q, E);
    } else {
        setze(eingabe, 0, yE, Ww, E);
    }
    // The list row.
    if (!vertikal) {
        // The same scheme over three panes: the list keeps one, two or three quarters, or the
        // whole width, depending on the last pane shown.
        if (v24) {
            setze(zelle(-24), Ww - q, yL, q, L);
            setze(zelle(-23), Ww - 2 * q, yL, q, L);
            setze(zelle(-22), Ww - 3 * q, yL, q, L);
            setze(liste, 0, yL, q, L);
        } else if (v23) {
            setze(zelle(-23), Ww - q, yL, q, L);
            setze(zelle(-22), Ww - 2 * q, yL, q, L);
            setze(liste, 0, yL, 2 * q, L);
        } else if (v22) {
            setze(zelle(-22), Ww - q, yL, q, L);
            setze(liste, 0, yL, 3 * q, L);
        } else {
            setze(liste, 0, yL, Ww, L);
        }
    } else {
        // Applies to stacked panes only, which are low and wide. Nothing in this method switches
        // wrapping on again.
        auto ohneUmbruch = [&](Integer tag) {
            if (TPanel* p = zelle(tag); p && p->ControlCount() > 1)
                if (auto* l = dynamic_cast<TLabel*>(p->Controls(1))) l->SetWordWrap(false);
        };
        if (v24) {
            // Rounded down: a list row of 200 gives three panes of 66 and leaves 2 pixels at the
            // bottom.
            Integer o = L / 3;
            setze(zelle(-22), Ww - 2 * q, yL, 2 * q, o);
            setze(zelle(-23), Ww - 2 * q, yL + o, 2 * q, o);
            setze(zelle(-24), Ww - 2 * q, yL + 2 * o, 2 * q, o);
            for (Integer t : {-22, -23, -24}) ohneUmbruch(t);
            setze(liste, 0, yL, 2 * q, L);
        } else if (v23) {
            Integer o = L / 2;
            setze(zelle(-22), Ww - 2 * q, yL, 2 * q, o);
            setze(zelle(-23), Ww - 2 * q, yL + o, 2 * q, o);
            for (Integer t : {-22, -23}) ohneUmbruch(t);
            setze(liste, 0, yL, 2 * q, L);
        } else if (v22) {
            setze(zelle(-22), Ww - 2 * q, yL, 2 * q, L);
            setze(liste, 0, yL, 2 * q, L);
        } else {
            setze(liste, 0, yL, Ww, L);
        }
    }
    // Captions: a shown cell its window, one free cell per row "auswählen".
    auto beschrifte = [&](TPanel* p, const String& c, bool listenZeile) {
        if (!p || p->ControlCount() < 3) return;
        auto* zu = dynamic_cast<TControl*>(p->Controls(0));
        auto* l = dynamic_cast<TLabel*>(p->Controls(1));
        auto* k = dynamic_cast<TControl*>(p->Controls(2));
        if (!zu || !l || !k) return;
        const Integer w = p->Width(), h = p->Height();
        zu->SetBounds(w - s(16) - s(2), s(2), s(16), s(16));
        // Puts the button one button height below the centred position, clear of the label's
        // centred text: in a pane 100 high with a button of 20, it runs from 60 to 80.
        const Integer ky = (h - s(20)) / 2 + s(20);
        k->SetBounds((w - s(20)) / 2, ky, s(20), s(20));
        l->SetAlignment(taCenter);
        if (Hat(c, u"+o")) {
            l->SetCaption(Uebersetze(u"auswählen"));
            p->SetVisible(true);
            // Sets the flag that zweiterLauf holds by reference as frei, so later panes of the row
            // are not offered as free too. If beschrifte returned early, the flag stays false and
            // the next unnamed pane is tried.
            freiO = true;
        } else if (Hat(c, u"+u")) {
            l->SetCaption(Uebersetze(u"auswählen"));
            if (vertikalText) k->SetBounds(w - s(20) - s(2), ky, s(20), s(20));
            p->SetVisible(true);
            freiU = true;
        } else {
            // The caption is the text in brackets after the code: "p22(Karte)" yields "Karte". The
            // extra QSO window is shown as "Eingabefelder", except in the list row with vertical
            // captions, where its name stays.
            String name = oStrings->strZwischen(z, c + u"(", u")", false);
            if (name == u"QSO-Zusatzfenster" && !(vertikalText && listenZeile)) {
                l->SetCaption(u"Eingabefelder");
            } else {
                l->SetCaption(name);
                if (vertikalText && listenZeile) l->SetAlignment(taRightJustify);
            }
        }
        k->SetCaption(u"\u25BC");
    };
    auto zweiterLauf = [&](const TFensterZelle& c, const char16_t* marke, const char16_t* plus, bool& frei,
                           bool listenZeile) {
        TPanel* p = zelle(c.tag);
        if (!p) return;
        bool v = Hat(z, c.code);
        // This hides a free pane again for the moment; beschrifte makes it visible once it has its
        // caption.
        p->SetVisible(v);
        if (v)
            beschrifte(p, c.code, listenZeile);
        else if (!frei && Hat(z, marke))
            beschrifte(p, String(c.code) + plus, listenZeile);
    };
    // The first pass has set these flags. Without the reset the free panes would count as already
    // assigned and stay hidden, although the geometry has reserved their space.
    freiO = freiU = false;
    for (const TFensterZelle& c : kOben) zweiterLauf(c, u"p+o", u"+o", freiO, false);
    listeText();
    for (const TFensterZelle& c : kUnten) zweiterLauf(c, u"p+u", u"+u", freiU, true);
}
