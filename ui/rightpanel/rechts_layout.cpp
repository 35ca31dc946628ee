// The panel layout: two passes over the eight areas (heights first, then widths, the label
// column, spacings and the visible and enabled flags), and the layouts of the row panels.
#include "core/facade/program_facade.h"
#include "platform/gfx/graphics.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/such_panel.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_checklistbox.h"
#include "ui/widgets/qk_datum.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/widgets/qk_virtbutton.h"

#include <cmath>

using namespace kv::detail::rechts;

namespace {

// Halves go to the even neighbour under the default rounding mode: 2.5 becomes 2 and 3.5 becomes
// 4. Heights and widths computed as fractions in the layout run go through here.
Integer R(double v) { return static_cast<Integer>(std::nearbyint(v)); }

template <class T>
T* Als(TObject* o) {
    // Gives null both for a null object and for one of another type, so callers can test type and
    // presence in one step.
    return dynamic_cast<T*>(o);
}

// A control's height with its margins when it is aligned with them.
Integer HoeheMitRand(TControl* c) {
    Integer h = c->Height();
    if (c->AlignWithMargins()) h += c->Margins().Top() + c->Margins().Bottom();
    return h;
}

// Lets an auto-sized control measure itself again.
void NeuMessen(TControl* c) {
    // AutoSize has to go off first, because setting it to true a second time would not trigger a
    // new measurement.
    c->SetAutoSize(false);
    c->SetAutoSize(true);
}

// Lists the types that are shown as a row with a label. The first pass sends them to its row
// section and the second gives them a label column, so a new labelled type has to be added here to
// get either.
bool IstZeilenTyp(enumRechtsCtrlFeldTyp t) {
    switch (t) {
        case eRechtsCtrlLabelEdit:
        case eRechtsCtrlLabelSwitch:
        case eRechtsCtrlLabelComboedit:
        case eRechtsCtrlLabelComboauswahl:
        case eRechtsCtrlLabelCheckbox:
        case eRechtsCtrlLabelDatum:
        case eRechtsCtrlFarbfeld:
        case eRechtsCtrlSchriftfeld:
        case eRechtsCtrlLabelChecklistBox:
        case eRechtsCtrlDoppelListBox:
        case eRechtsCtrlLabelListBox:
        case eRechtsCtrlLabelRadiogroup: return true;
        default: return false;
    }
}

// Field n (from 1) of a ";" list as a number.
Integer Feld(const String& s, Integer n) { return oStrings->StrToInt_(oStrings->FindeWertCSV(n, s, true)); }

void PasseEin(TWinControl* c);

}  // namespace


// The state of one Layout call and its steps.
class TLayoutLauf {
public:
    // A negative nurGruppe means no group filter and a null nurControl means the whole panel, so
    // -1 with nullptr lays out everything.
    TLayoutLauf(TRechtsCtrlBasis& p, Integer nurGruppe, TControl* nurControl)
        : p_(p), NurGruppe(nurGruppe), NurControl(nurControl) {}
    void Lauf();

private:
    TRechtsCtrlBasis& p_;
    Integer NurGruppe;
    TControl* NurControl;
    // Height of one text line in pixels, measured at the start of each area in the first pass; the
    // heights of lists, memos and radio groups are multiples of it.
    Integer Zeilenhoehe = 0;
    // Stays 0 during the first pass and is set to 3.5 / 8 of the inner width before the second,
    // which is the one that uses it.
    Integer Labelbreite = 0;
    // The container of the requested group in each area, indexed by area number 1 to 8, so entry 0
    // stays empty. A null entry means no filter for that area.
    std::array<TWinControl*, 9> gruppe{};
    // Number of the area being walked. ImGruppenContainer reads it, so it must be right before any
    // child is tested.
    Integer slot = 0;

    TqkForm* F() { return p_.ownerform; }
    // Without a form the values come back unscaled. The capital W and H differ from w and h by the
    // extra false they pass to Wert2ScreenX, so the two spellings must not be swapped.
    Integer w(Integer v) { return F() ? F()->Wert2ScreenX(v, eFontFaktorWidth) : v; }
    Integer h(Integer v) { return F() ? F()->Wert2ScreenX(v, eFontFaktorHeight) : v; }
    Integer pp(Integer v) { return F() ? F()->Wert2ScreenX(v, eFontFaktorNo) : v; }
    Integer W(Integer v) { return F() ? F()->Wert2ScreenX(v, false, eFontFaktorWidth) : v; }
    Integer H(Integer v) { return F() ? F()->Wert2ScreenX(v, false, eFontFaktorHeight) : v; }

    Integer Element(TControl* c) { return p_.ElementVon(c); }
    // Lets a control through when no group container is known for the current area, when it is
    // that container itself, or when it lies inside it.
    bool ImGruppenContainer(TControl* c) {
        TWinControl* g = slot >= 1 && slot <= 8 ? gruppe[slot] : nullptr;
        return !g || g == c || g->ContainsControl(c);
    }
    // With a single control requested, a panel area that neither is that control nor contains it
    // is skipped. Areas that are not a TPanel are walked regardless.
    bool Ausserhalb(TWinControl* bereich) {
        return NurControl && Als<TPanel>(bereich) && bereich != NurControl && !bereich->ContainsControl(NurControl);
    }
    // Gives the area number from 1, or 0 for a control that is not itself one of the areas.
    Integer SlotVon(TWinControl* c) {
        auto a = p_.Container();
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k] && a[k] == c) return Integer(k) + 1;
        return 0;
    }

    void Durchgang1Bereich(TWinControl* bereich, Integer s);
    void Durchgang1Controls(TControl* start);
    void Durchgang1Element(TControl* c);
    void ListenHoehe(TListBox* l, double faktor, Integer zeilen);
    void Breitenkappe(TControl* c, Integer n);
    void RadioZeile(TPanel* panel);
    void DoppelListe(TListBox* l);
    void Durchgang2Bereich(TWinControl* c, Integer s);
    void Durchgang2Element(TControl* c);
    void Anwenden(TControl* c, const TRechtsCtrlRec& e) {
        c->SetVisible(e.visible);
        c->SetEnabled(e.enabled);
    }
    void ZusatzfelderSichtbar(TWinControl* c, const TRechtsCtrlRec& e, bool v);
    void Einpassen(TWinControl* c);
    void Passe(TWinControl* c);
};

// Takes the usable width from the inside out of the controls' present sizes: 500 pixels with side
// margins of 10 + 10 and 5 + 5 and a scroll padding of 17 leave 453. Before the inner split view
// exists, the last known mwidth is returned.
Integer TRechtsCtrlBasis::InnenBreite() {
    if (!Form_SplitViewRechtsInnerHaupt) return mwidth;
    Integer b = Form_SplitViewRechtsInnerHaupt->Width();
    if (Form_PanelRechtsEinstellungen)
        b -= Form_PanelRechtsEinstellungen->Margins().Left() + Form_PanelRechtsEinstellungen->Margins().Right();
    if (Form_PanelRechtsEinstellungenMitteInner)
        b -= Form_PanelRechtsEinstellungenMitteInner->Margins().Left() +
             Form_PanelRechtsEinstellungenMitteInner->Margins().Right();
    // The room the scroll box keeps for its vertical bar.
    if (auto* box = dynamic_cast<TScrollBox*>(Form_ScrollboxRechtsEinstellungenBox)) b -= box->Padding().Right();
    return b;
}

// Each call works on a fresh TLayoutLauf, so group containers, line height and label width do not
// carry over from an earlier run.
void TRechtsCtrlBasis::Layout(Integer NurGruppe, TControl* NurControl) { TLayoutLauf(*this, NurGruppe, NurControl).Lauf(); }

// Control goes through both passes for each area, then fits the auto-sized panels from the inside
// out, and finally checks whether the scroll box needs room for its bar. The heights of the first
// pass must stand before the second, since widths and fitting build on them.
void TLayoutLauf::Lauf() {
    TPanel* seite = p_.Form_PanelRechtsEinstellungen;
    bool warSichtbar = seite && seite->Visible();
    // A full layout hides the page while it works and shows it again at the end. A layout for one
    // control leaves the page visible.
    if (!NurControl && seite) seite->SetVisible(false);
    struct Ende {
        TPanel* seite;
        bool sichtbar;
        ~Ende() {
            if (seite) seite->SetVisible(sichtbar);
        }
    } ende{seite, warSichtbar};  // also when a step fails
    Spur(u"RechtsCtrl Layout in (NurGruppe:" + IntToStr(NurGruppe) + u", MinLayout:" +
             (p_.MinLayout ? u"ja" : u"nein") + u")",
         1);
    Spur(u"RechtsCtrl Layout 1.Durchgang");
    if (!NurControl && p_.Form_PanelRechtsEinstellungenHeader) {
        TPanel* k = p_.Form_PanelRechtsEinstellungenHeader;
        // The style elements go off so that the header's own font size and style are used.
        k->SetParentColor(true);
        k->SetStyleElements(0);
        k->SetAlignWithMargins(false);
        k->Margins().SetBounds(w(15), 0, 0, 1);
        k->Font().SetSize(p_.SkaliereFont(MinMax() != 0 ? 1.4 : 1.2, k));
        k->Font().SetStyle(fsBold);
    }
    gruppe.fill(nullptr);
    // Needed already in the first pass, where the map height is derived from it.
    p_.mwidth = p_.InnenBreite();
    Labelbreite = 0;
    auto bereiche = p_.Container();
    auto* box = Als<TScrollBox>(p_.Form_ScrollboxRechtsEinstellungenBox);
    // Runs one step for each area and passes the area number from 1. The scroll box has AutoScroll
    // off while its own area is being worked on and gets it back right after. The steps themselves
    // cope with an area that is null.
    auto schritt = [&](auto&& f) {
        for (size_t k = 0; k < bereiche.size(); ++k) {
            bool istBox = box && bereiche[k] == box;
            if (istBox) box->SetAutoScroll(false);
            f(bereiche[k], Integer(k) + 1);
            if (istBox) box->SetAutoScroll(true);
        }
    };
    schritt([&](TWinControl* b, Integer s) { Durchgang1Bereich(b, s); });
    p_.mwidth = p_.InnenBreite();
    // The label column takes 3.5 of 8 parts: an inner width of 400 gives 175. LayoutZeilePanel
    // uses the same share, and the two must stay equal for the columns to line up.
    Labelbreite = R(p_.mwidth * 3.5 / 8);
    Spur(u"RechtsCtrl Layout 2.Durchgang");
    // The 0 is no real area number; Durchgang2Bereich looks the number up itself for a control
    // that is an area.
    schritt([&](TWinControl* b, Integer) { Durchgang2Bereich(b, 0); });
    for (TWinControl* b : bereiche) {
        Einpassen(b);
        // A changed area height also alters the panels around it, so the auto-sized parents are
        // fitted after the area.
        if (b) p_.PasseHoeheAn(b->Parent());
    }
    // The scroll box's children keep clear of its vertical bar when they need it.
    if (box) {
        // The content height is the lowest bottom edge among the visible children; the bar's width
        // is reserved only when that exceeds the client height.
        Integer inhalt = 0;
        for (Integer k = 0; k < box->ControlCount(); ++k)
            if (TControl* c = box->Controls(k); c->Visible()) inhalt = std::max(inhalt, c->Top() + c->Height());
        Integer rand = inhalt > box->ClientHeight() ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        // The extra run happens only when the padding really changes, so a panel whose bar neither
        // came nor went is not laid out twice.
        if (box->Padding().Right() != rand) {
            box->Padding().SetRight(rand);
            box->Realign();
            // The rows were placed for the other width: once more for this one.
            p_.mwidth = p_.InnenBreite();
            Labelbreite = R(p_.mwidth * 3.5 / 8);
            schritt([&](TWinControl* b, Integer) { Durchgang2Bereich(b, 0); });
            for (TWinControl* b : bereiche) Einpassen(b);
            Einpassen(box);
        }
    }
    Spur(u"RechtsCtrl Layout out", 2);
    if (seite) seite->SetVisible(warSichtbar);
    // The page has its visibility back already, so the guard is disarmed and does not set it a
    // second time after the closing steps.
    ende.seite = nullptr;
    if (p_.Form_PanelRechtsEinstellungenUntenTrennlinie) p_.Form_PanelRechtsEinstellungenUntenTrennlinie->SetTop(0);
    if (p_.Form_SplitViewRechtsInner) LayoutObjekt().KorrekturSpeedButtons(p_.Form_SplitViewRechtsInner);
}

// --- first pass: heights

void TLayoutLauf::Durchgang1Bereich(TWinControl* bereich, Integer s) {
    if (!bereich || Ausserhalb(bereich)) return;
    // Used as the line height when there is no measuring label.
    Zeilenhoehe = H(10);
    if (TLabel* zh = p_.dummyLabelZH) {
        if (oSetups) zh->Font().SetName(oSetups->GetFontName());
        LayoutObjekt().CheckStyleKontrast(zh->Font(), false);
        // Font name and size must be set before the label is measured, because its height becomes
        // the line height for this whole area.
        zh->Font().SetSize(p_.SkaliereFont(1.0, zh));
        NeuMessen(zh);
        Zeilenhoehe = zh->Height();
    }
    slot = s;
    // The slot has to be set first, as the group's container is a different one in each area.
    if (NurGruppe >= 0) gruppe[slot] = p_.GetGruppenintern(NurGruppe, slot);
    // A requested single control is the starting point of the walk in place of the area.
    Durchgang1Controls(NurControl ? NurControl : bereich);
    // Aligned siblings are ordered by their position, so a Top far beyond the others keeps the
    // lower button panel behind them.
    if (p_.Form_PanelBtnUnten) p_.Form_PanelBtnUnten->SetTop(10000);
}

void TLayoutLauf::Durchgang1Controls(TControl* start) {
    if (!start) return;
    auto* wc = Als<TWinControl>(start);
    if (!wc) {
        // A control that cannot hold children is handled on its own, under the same group filter
        // and MinLayout condition as in the loop below.
        if (Element(start) >= 0 && ImGruppenContainer(start) && !p_.MinLayout) Durchgang1Element(start);
        return;
    }
    // The group and chapter handlers may add controls on the way; the walk goes on with them.
    for (Integer k = 0; k < wc->ControlCount(); ++k) {
        TControl* c = wc->Controls(k);
        Integer i = Element(c);
        if (i >= 0) {
            if (!ImGruppenContainer(c)) continue;
            // In the minimal layout the walk just hides the group panels; it neither measures
            // elements nor goes down into them.
            if (p_.MinLayout) {
                const TRechtsCtrlRec& e = p_.arr[i];
                if (Als<TPanel>(c) && e.Feldtyp == eRechtsCtrlPanel && e.Feldattribut == eRechtsCtrlGruppe)
                    c->SetVisible(false);
                continue;
            }
            Durchgang1Element(c);
            // Goes down only if the same control still sits at this position, because the handlers
            // run by Durchgang1Element may have changed the list of children.
            if (k < wc->ControlCount() && wc->Controls(k) == c && Als<TWinControl>(c)) Durchgang1Controls(c);
        } else if (Als<TWinControl>(c)) {
            Durchgang1Controls(c);
        }
    }
}

// The extra part of a row leaves room for the border. With a line height of 20, factor 1.4 and 5
// rows the item height is 28 and the list becomes 5.8 * 28 = 162 pixels high.
void TLayoutLauf::ListenHoehe(TListBox* l, double faktor, Integer zeilen) {
    l->SetItemHeight(R(faktor * Zeilenhoehe));
    if (l->ItemHeight() >= 1)
        l->SetHeight(R((zeilen + 0.8) * l->ItemHeight()));
    else
        l->SetHeight(R((zeilen + 0.5) * Zeilenhoehe));
}

// Limits the width through the right margin: in a parent 1000 wide a scaled limit of 800 gives a
// margin of 200, and a parent narrower than the limit gives 0.
void TLayoutLauf::Breitenkappe(TControl* c, Integer n) {
    if (!c->Parent()) return;
    Integer pw = c->Parent()->Width();
    c->Margins().SetRight(std::max<Integer>(0, pw - std::min(pw, w(n))));
}

void TLayoutLauf::Durchgang1Element(TControl* c) {
    Integer i = Element(c);
    if (i < 0) return;
    // Copied: a handler below may rebuild the list's controls, never the list itself, but keep
    // the record out of the way of re-entry all the same.
    const TRechtsCtrlRec e = p_.arr[i];
    // The row is laid out before its control is measured, since the client width of a list, and
    // with it the wrapping of its texts, depends on the column.
    if (auto* zeile = Als<TElementZeilePanel>(c->Parent()); zeile && !Als<TqkSuchPanel>(c)) p_.LayoutZeilePanel(zeile);

    if (auto* cl = Als<TCheckListBox>(c);
        cl && (e.Feldtyp == eRechtsCtrlChecklistBox || e.Feldtyp == eRechtsCtrlChecklistGrid)) {
        // A negative number fixes the size, so -3 stands for 6 rows. Otherwise the entries marked
        // '1' in itemvisible are counted, and if there are none, the length of the bound text is
        // used. The result is capped at 20.
        Integer n = oStrings->StrToInt_(e.Zusatz), zeilen;
        if (n < 0) {
            zeilen = -n * 2;
        } else {
            Integer anz = Integer(std::count(e.itemvisible.begin(), e.itemvisible.end(), u'1'));
            if (anz == 0) {
                String v;
                if (e.varpointer && LiesText(e.vartype, e.varpointer, v)) anz = Integer(v.size());
            }
            zeilen = anz;
        }
        zeilen = std::min<Integer>(zeilen, 20);
        ListenHoehe(cl, 1.4, zeilen);
        if (e.Feldtyp == eRechtsCtrlChecklistGrid && p_.dummyLabelEl) {
            TLabel* d = p_.dummyLabelEl;
            d->Font().Assign(cl->Font());
            d->SetAutoSize(true);
            d->SetWordWrap(true);
            Integer summe = 0;
            for (Integer k = 0; k < cl->Items().Count(); ++k) {
                // The width is first set one pixel short and corrected after the caption, so that
                // the label measures anew even when the text or the width is the same as for the
                // item before.
                d->SetWidth(cl->ClientWidth() - W(45) - 1);
                d->SetCaption(cl->Items()[k]);
                d->SetWidth(cl->ClientWidth() - W(45));
                summe += d->Height() + H(15);
            }
            // Replaces the height set by ListenHoehe with the sum of the wrapped texts, so the
            // limit of 20 rows does not apply to this type.
            cl->SetHeight(H(10) + summe);
        }
        if (auto* z = Als<TElementZeilePanel>(cl->Parent()))
            p_.LayoutZeilePanel(z);
        else
            Breitenkappe(cl, 800);
        return;
    }
    if (auto* lb = Als<TListBox>(c); lb && !Als<TCheckListBox>(c) && e.Feldtyp == eRechtsCtrlListBox) {
        Integer n = oStrings->StrToInt_(e.Zusatz);
        Integer zeilen = n < 0 ? -n * 2 : lb->Count();
        ListenHoehe(lb, 1.2, std::min<Integer>(zeilen, 20));
        return;
    }
    if (auto* sg = Als<TStringGrid>(c); sg && e.Feldtyp == eRechtsCtrlEditgrid) {
        Integer zeilen = 1;
        // Three grid columns form one group, so 7 items in a grid of 6 columns fill 2 groups and
        // need 4 rows. Without a bound list one row remains.
        if (e.varts) zeilen = std::max<Integer>(1, EditgridZeilen(Integer(e.varts->size()), sg->ColCount() / 3));
        zeilen = std::min<Integer>(zeilen, 20);
        sg->SetDefaultRowHeight(R(1.4 * Zeilenhoehe));
        // Room for every row with its grid line, so that no scroll bar appears.
        sg->SetHeight(std::max<Integer>(R((zeilen + 0.5) * 1.4 * Zeilenhoehe),
                                        zeilen * (sg->DefaultRowHeight() + sg->GridLineWidth()) + 2 * sg->GridLineWidth() + 4));
        Breitenkappe(sg, 600);
        return;
    }
    if (auto* cl = Als<TControlList>(c); cl && e.Feldtyp == eRechtsCtrlControlList) {
        cl->SetItemHeight(R(2.9 * Zeilenhoehe));
        cl->SetHeight(5 * cl->ItemHeight());
        // Five items of height stand for Zusatz "2"; otherwise the list is as high as its items,
        // up to four, and an empty list gets height 0.
        if (e.Zusatz != u"2") cl->SetHeight(cl->ItemHeight() * std::min<Integer>(cl->ItemCount(), 4));
        return;
    }
    if (auto* rg = Als<TRadioGroup>(c); rg && e.Feldtyp == eRechtsCtrlRadiogroup) {
        // The part before "##" is the comma list of options. Five options in 2 columns give 5 / 2
        // + 5 % 2 = 3 rows, held between 2 and 20.
        String liste = e.Zusatz.substr(0, e.Zusatz.find(u"##"));
        Integer anz = 1 + Integer(std::count(liste.begin(), liste.end(), u','));
        Integer sp = std::max<Integer>(1, rg->Columns());
        Integer zeilen = std::clamp<Integer>(anz / sp + anz % sp, 2, 20);
        rg->SetHeight(rg->Columns() <= 1 ? R((zeilen + 2) * 1.3 * Zeilenhoehe) : (zeilen + 2) * Zeilenhoehe);
        return;
    }
    if (auto* g = Als<TGridCheckPanel>(c)) {
        p_.LayoutSchalterSpalten(g);
        return;
    }
    if (!IstZeilenTyp(e.Feldtyp)) {
        if (auto* m = Als<TMemo>(c); m && e.Feldtyp == eRechtsCtrlMemo) {
            m->SetHeight(std::max<Integer>(3, oStrings->StrToInt_(e.Zusatz)) * Zeilenhoehe);
        } else if (Als<TqkSuchPanel>(c) && e.Feldtyp == eRechtsCtrlSucheEdit) {
            c->Margins().SetTop(0);
        } else if (Als<TShape>(c) && e.Feldtyp == eRechtsCtrlShape) {
            c->Margins().SetBottom(h(10));
        } else if (Als<TImage>(c) && e.Feldtyp == eRechtsCtrlImage) {
            // Fields 4, 6 and 8 of Zusatz hold height, top margin and bottom margin; the picture,
            // map and table branches share this order, while the window split panel has its values
            // one field later.
            c->SetHeight(Feld(e.Zusatz, 4));
            c->Margins().SetTop(Feld(e.Zusatz, 6));
            c->Margins().SetBottom(Feld(e.Zusatz, 8));
        } else if (auto* vi = Als<TVirtualImage>(c); vi && e.Feldtyp == eRechtsCtrlVirtImage) {
            vi->SetWidth(Feld(e.Zusatz, 3));
            vi->SetHeight(Feld(e.Zusatz, 4));
            c->Margins().SetTop(Feld(e.Zusatz, 6));
            c->Margins().SetBottom(Feld(e.Zusatz, 8));
        } else if (auto* fa = Als<TFensteraufteilungPanel>(c); fa && e.Feldtyp == eRechtsCtrlQSOFensteraufteilung) {
            fa->SetHeight(Feld(e.Zusatz, 5) + h(8));
            fa->Margins().SetTop(Feld(e.Zusatz, 7));
            fa->Margins().SetBottom(Feld(e.Zusatz, 9));
            p_.LayoutFensteraufteilung(fa);
        } else if (Als<TFlowPanel>(c) && e.Feldtyp == eRechtsCtrlEuleSchalter) {
            c->Margins().SetTop(Feld(e.Zusatz, 6));
            c->Margins().SetBottom(Feld(e.Zusatz, 8));
        } else if (Als<TPanel>(c) && e.Feldtyp == eRechtsCtrlKarte) {
            // The map takes the smaller of about half the inner width and a sixth of the form's
            // height: 400 wide on a form 900 high gives min(201, 150) = 150. The margins come off
            // that, and without a form the height is 0.
            Integer hk = std::min<Integer>(R(p_.mwidth / 1.99415), F() ? F()->Height() / 6 : 0);
            c->Margins().SetTop(Feld(e.Zusatz, 6));
            c->Margins().SetBottom(Feld(e.Zusatz, 8));
            c->SetHeight(std::max<Integer>(0, hk - c->Margins().Top() - c->Margins().Bottom()));
        } else if (Als<TPanel>(c) && e.Feldtyp == eRechtsCtrlStattabelle) {
            c->SetHeight(Feld(e.Zusatz, 4));
            c->Margins().SetTop(Feld(e.Zusatz, 6));
            c->Margins().SetBottom(Feld(e.Zusatz, 8));
        } else if (Als<TPanel>(c) && e.Feldtyp == eRechtsCtrlPanel) {
            if (e.Feldattribut == eRechtsCtrlGruppe) {
                // The current group's ID is one below the index of its panel, so just the panel of
                // the open group is shown.
                c->SetVisible(i - 1 == p_.aktGruppeID);
            } else if (e.Feldattribut == eRechtsCtrlGruppeBtn) {
                // The record after a group button tells whether the group is open. If its Zusatz
                // starts with "auf", the button's click handler is run as if it had been pressed.
                if (i + 1 < Integer(p_.arr.size()) && p_.arr[i + 1].Zusatz.rfind(u"auf", 0) == 0) p_.GruppenSchalterOnClick(c);
            } else if (e.Feldattribut == eRechtsCtrlKapitelBtn) {
                if (i >= 1 && p_.arr[i - 1].Zusatz == u"zu") {
                    // Written to arr itself, not to the copy e, because the click handler called
                    // next has to find the chapter marked as open.
                    p_.arr[i - 1].Zusatz = u"auf";
                    p_.KapitelSchalterOnClick(c);
                }
            }
        }
        return;
    }
    // Controls of labelled rows.
    auto* zeile = Als<TElementZeilePanel>(c->Parent());
    if (auto* l = Als<TLabel>(c)) {
        if (!zeile) {
            l->SetLeft(0);
            l->SetAlignment(taLeftJustify);
            l->SetAutoSize(true);
            l->SetWordWrap(false);
            // Switching the wrapping off and on makes the auto-sized label work out its height for
            // the present width.
            l->SetWordWrap(true);
            l->SetLayout(tlCenter);
        }
    } else if (Als<TEdit>(c) || Als<TqkToggleSwitch>(c)) {
        if (zeile) p_.LayoutZeilePanel(zeile);
    } else if (auto* lb = Als<TListBox>(c)) {
        // A list inside a category surface is only a part of one half of the double list, so it is
        // sized by its own count and not as a pair.
        if (e.Feldtyp == eRechtsCtrlDoppelListBox && !Als<TCategoryPanelSurface>(c->Parent())) {
            DoppelListe(lb);
        } else {
            lb->SetHeight((std::min<Integer>(lb->Count(), 20) + 2) * Zeilenhoehe);
            if (zeile) p_.LayoutZeilePanel(zeile);
        }
    } else if (Als<TCategoryPanelGroup>(c)) {
        if (F()) c->SetHeight(2 * F()->Height() / 3);
    } else if (auto* m = Als<TMemo>(c)) {
        m->SetAlign(alTop);
        m->SetHeight(oStrings->StrToInt_(e.Zusatz) * Zeilenhoehe);
        if (zeile) p_.LayoutZeilePanel(zeile);
    } else if (auto* pa = Als<TPanel>(c); pa && e.Feldtyp == eRechtsCtrlLabelRadiogroup) {
        RadioZeile(pa);
    }
}

// Gives both halves of the double list the height of the taller one. With a line height of 20,
// lists of 4 and 10 entries need 120 and 240, so both become 240; more than 15 entries add nothing
// further.
void TLayoutLauf::DoppelListe(TListBox* l) {
    l->SetTop(0);
    TWinControl* p = l->Parent();
    if (!p) return;
    Integer h1 = 0, h2 = 0;
    for (Integer k = 0; k < p->ControlCount(); ++k) {
        TControl* c = p->Controls(k);
        Integer v = -1;
        if (auto* lb = Als<TListBox>(c))
            v = (std::min<Integer>(lb->Count(), 15) + 2) * Zeilenhoehe;
        else if (auto* g = Als<TCategoryPanelGroup>(c))
            v = H(24) * std::min<Integer>(g->ControlCount(), 15);
        if (v < 0) continue;
        (h1 == 0 ? h1 : h2) = v;
    }
    Integer hh = std::max(h1, h2);
    l->SetHeight(hh);
    for (Integer k = 0; k < p->ControlCount(); ++k)
        if (Als<TListBox>(p->Controls(k)) || Als<TCategoryPanelGroup>(p->Controls(k))) p->Controls(k)->SetHeight(hh);
    if (auto* z = Als<TElementZeilePanel>(p)) p_.LayoutZeilePanel(z);
}

void TLayoutLauf::RadioZeile(TPanel* panel) {
    auto* rg = panel->ControlCount() > 0 ? Als<TRadioGroup>(panel->Controls(0)) : nullptr;
    if (!rg) return;
    Integer i = Element(panel);
    const String zusatz = i >= 0 ? p_.arr[i].Zusatz : String();
    rg->SetAlign(alTop);
    size_t k = zusatz.find(u"##");
    String liste = zusatz.substr(0, k);
    Integer anz = 1 + Integer(std::count(liste.begin(), liste.end(), u','));
    Integer sp = std::max<Integer>(1, rg->Columns());
    Integer zeilen = std::clamp<Integer>(anz / sp + anz % sp, 2, 20);
    // A -1 behind "##" marks a radio group with a row of its own; the spacing below then goes to
    // the row's parent at the end of this method.
    bool eigeneZeile = k != String::npos && oStrings->StrToInt_(StringView(zusatz).substr(k + 2)) == -1;
    rg->SetHeight(rg->Columns() <= 1 ? R((zeilen + 2) * 1.3 * Zeilenhoehe) : (zeilen + 2) * Zeilenhoehe);
    // The alignment has to go before position and width can be set freely. The negative offsets
    // push the group's frame and caption line past the panel's edge, where the panel clips them,
    // and the panel is made lower to match.
    rg->SetAlign(alNone);
    rg->SetTop(-pp(18));
    rg->SetLeft(-pp(5));
    rg->SetWidth(std::min(panel->Width() + w(10), w(450)));
    panel->SetHeight(rg->Height() - h(10));
    rg->SetCaption(String());
    if (auto* z = Als<TElementZeilePanel>(panel->Parent())) p_.LayoutZeilePanel(z);
    if (TWinControl* p = panel->Parent()) {
        p->Margins().SetTop(h(10));
        p->Margins().SetBottom(eigeneZeile ? 0 : h(10));
        if (eigeneZeile && p->Parent()) p->Parent()->Margins().SetBottom(h(10));
    }
}

// --- second pass: widths, spacings, flags

void TLayoutLauf::Durchgang2Bereich(TWinControl* c, Integer s) {
    if (!c || Ausserhalb(c)) return;
    p_.aktfontsize = F() ? F()->Wert2ScreenX(oSetups ? oSetups->GetFontSize() : 9, eFontfaktorSchrift) : 9;
    // A control that is itself an area brings its own number; any other container keeps the one
    // handed down by its parent.
    if (Integer eigen = SlotVon(c)) s = eigen;
    slot = s;
    if (NurGruppe >= 0) gruppe[slot] = p_.GetGruppenintern(NurGruppe, slot);
    for (Integer k = 0; k < c->ControlCount(); ++k) {
        TControl* kind = c->Controls(k);
        if (!ImGruppenContainer(kind)) continue;
        if (p_.MinLayout) continue;
        Durchgang2Element(kind);
        // The call above may have gone down into a nested area and changed the slot, so it is
        // restored before the next sibling is tested against the group.
        slot = s;
    }
}

void TLayoutLauf::ZusatzfelderSichtbar(TWinControl* c, const TRechtsCtrlRec& e, bool v) {
    try {
        for (Integer k = 0; k < c->ControlCount(); ++k) {
            TControl* kind = c->Controls(k);
            // Check boxes and switches follow v, while everything else is kept visible and
            // searched for more of them, except inside a TqkVirtButton.
            if (Als<TqkCheckBox>(kind) || Als<TqkToggleSwitch>(kind)) {
                kind->SetVisible(v);
                // When the control's hint equals hint2, the check box right before it is moved out
                // of view to the left instead of being hidden.
                if (!e.hint2.empty() && kind->Hint() == e.hint2 && k > 0 && Als<TqkCheckBox>(c->Controls(k - 1)))
                    c->Controls(k - 1)->SetLeft(-100);
            } else {
                kind->SetVisible(true);
                if (auto* wc = Als<TWinControl>(kind); wc && !Als<TqkVirtButton>(kind)) ZusatzfelderSichtbar(wc, e, v);
            }
        }
    } catch (const Exception&) {
        // This level stops here; the others keep going.
    }
}

// Picks the branch by control class and element type, applies widths and flags, and then goes down
// into the children. Controls that are no element are just passed through.
void TLayoutLauf::Durchgang2Element(TControl* c) {
    Integer i = Element(c);
    auto absteigen = [&] {
        if (auto* wc = Als<TWinControl>(c)) Durchgang2Bereich(wc, slot);
    };
    if (i < 0) return absteigen();
    const TRechtsCtrlRec e = p_.arr[i];
    const bool zeilenPanel = Als<TStackPanel>(c) || Als<TElementZeilePanel>(c);
    // Labelled radio groups are left out because their widths were settled by RadioZeile; their
    // own branch below sets just the flags.
    const bool beschriftet = IstZeilenTyp(e.Feldtyp) && e.Feldtyp != eRechtsCtrlLabelRadiogroup;
    auto* wc = Als<TWinControl>(c);
    if (zeilenPanel && wc && (beschriftet || (e.Feldtyp == eRechtsCtrlLabel && e.Feldattribut == eRechtsCtrlInternLink))) {
        auto* st = Als<TStackPanel>(c);
        if (st && st->ControlCount() > 0) {
            auto* l = Als<TLabel>(st->Controls(0));
            if (l && !Als<TVarLabel>(l)) {
                // Measured with one blank more, then given its text back.
                String text = l->Caption();
                l->SetAutoSize(true);
                l->SetLeft(0);
                l->SetTop(0);
                l->SetAlign(alNone);
                l->SetWordWrap(true);
                l->SetWidth(Labelbreite);
                l->SetCaption(text + u" ");
                l->SetWidth(Labelbreite);
                // AutoSize must be off before the original text returns; otherwise the label would
                // measure again and lose the size found with the extra blank.
                l->SetAutoSize(false);
                l->SetCaption(text);
            }
            st->SetWidth(p_.mwidth);
        }
        Integer summe = 0, anz = 0;
        for (Integer k = 0; k < wc->ControlCount(); ++k) {
            TControl* kind = wc->Controls(k);
            // The double list's ">>" follows the focus while its element is enabled.
            if (Als<TWinControl>(kind) && !(e.Feldtyp == eRechtsCtrlDoppelListBox && Als<TButton>(kind) && e.enabled))
                kind->SetEnabled(e.Feldtyp == eRechtsCtrlLabelSwitch && !Als<TqkToggleSwitch>(kind) ? true : e.enabled);
            // Hidden children count neither towards the sum of widths nor towards the number of
            // gaps.
            if (!kind->Visible()) continue;
            if (Als<TEdit>(kind) && Als<TElementZeilePanel>(c) && e.Feldtyp == eRechtsCtrlLabelEdit) {
                kind->SetAlign(alTop);
            } else if (Als<TComboBox>(kind) && Als<TElementZeilePanel>(c) && e.Feldtyp == eRechtsCtrlLabelComboauswahl) {
                auto* z = Als<TElementZeilePanel>(c);
                if (z->ColumnCollection().Count() > 1) z->ColumnCollection().Items(1)->SetValue(p_.mwidth / 2 - w(20));
                kind->SetAlign(alTop);
            } else if ((Als<TCheckListBox>(kind) && e.Feldtyp == eRechtsCtrlLabelChecklistBox) ||
                       (Als<TListBox>(kind) && !Als<TCheckListBox>(kind) && e.Feldtyp == eRechtsCtrlLabelListBox)) {
                kind->SetWidth(p_.mwidth - Labelbreite - (e.Zusatz == u"HR" ? W(70) : W(30)));
            }
            summe += kind->Width();
            ++anz;
        }
        // Spreads the free width evenly over the gaps: 400 wide, two children of 250 together and
        // a reserve of 50 leave a gap of 100. With fewer than two children there is nothing to
        // spread.
        if (st)
            st->SetSpacing(anz < 2 ? 0 : (p_.mwidth - summe - W(50)) / (anz - 1));
        c->SetVisible(e.visible);
        return absteigen();
    }
    if (zeilenPanel && wc && e.Feldtyp == eRechtsCtrlLabelRadiogroup) {
        for (Integer k = 0; k < wc->ControlCount(); ++k)
            if (Als<TWinControl>(wc->Controls(k))) wc->Controls(k)->SetEnabled(e.enabled);
        c->SetVisible(e.visible);
        return absteigen();
    }
    const bool panel = Als<TPanel>(c) != nullptr;
    if (panel && e.Feldtyp == eRechtsCtrlPanel && e.Feldattribut == eRechtsCtrlGruppe) {
        // AutoSize is off while the width is set and back on so that the height follows the
        // content. Visibility is not touched, since the first pass has already decided it from the
        // open group.
        c->SetAutoSize(false);
        c->SetWidth(p_.mwidth);
        c->SetAutoSize(true);
        c->SetEnabled(e.enabled);
    } else if ((panel && e.Feldtyp == eRechtsCtrlPanel &&
                (e.Feldattribut == eRechtsCtrlKapitel || e.Feldattribut == eRechtsCtrlAbsatz)) ||
               (Als<TImage>(c) && e.Feldtyp == eRechtsCtrlImage) ||
               (Als<TVirtualImage>(c) && (e.Feldtyp == eRechtsCtrlVirtImage || e.Feldattribut == eRechtsCtrlInternLink)) ||
               (panel && (e.Feldtyp == eRechtsCtrlKarte || e.Feldtyp == eRechtsCtrlStattabelle)) ||
               (Als<TFensteraufteilungPanel>(c) && e.Feldtyp == eRechtsCtrlQSOFensteraufteilung) ||
               (Als<TMemo>(c) && e.Feldtyp == eRechtsCtrlMemo) ||
               (Als<TControlList>(c) && e.Feldtyp == eRechtsCtrlControlList)) {
        Anwenden(c, e);
    } else if (Als<TFlowPanel>(c) && e.Feldtyp == eRechtsCtrlEuleSchalter) {
        for (Integer k = 0; k < wc->ControlCount(); ++k) {
            TControl* kind = wc->Controls(k);
            kind->SetWidth(W(50));
            kind->SetAlignWithMargins(true);
            kind->Margins().SetLeft(W(10));
            kind->Margins().SetRight(W(10));
        }
        c->Margins().SetBounds(0, 0, 0, H(20));
        Anwenden(c, e);
    } else if (auto* l = Als<TLabel>(c); l && e.Feldtyp == eRechtsCtrlLabel) {
        l->SetAutoSize(true);
        l->SetLeft(0);
        l->SetTop(0);
        l->SetAlign(alNone);
        l->SetWordWrap(true);
        l->SetWidth(p_.mwidth);
        l->SetCaption(l->Caption() + u" ");
        l->SetWidth(p_.mwidth);
        auto* zeile = Als<TElementZeilePanel>(l->Parent());
        // Outside a row the size is frozen while the caption still has its extra blank, so that
        // the trimming further down does not shrink the label again.
        if (!zeile) l->SetAutoSize(false);
        if (e.Feldattribut == eRechtsCtrlGruppeLink) l->SetAlignment(taRightJustify);
        Anwenden(l, e);
        l->SetCaption(oStrings->trim(l->Caption()));
        if (zeile && e.Feldattribut == eRechtsCtrlInternLink) {
            // In a row beside its picture the link keeps the width of its text; the row's
            // columns share the rest.
            l->SetWordWrap(false);
            l->SetAutoSize(true);
            zeile->SetVisible(l->Visible());
            zeile->SetEnabled(l->Enabled());
            p_.LayoutZeilePanel(zeile);
        }
    } else if ((Als<TqkCheckBox>(c) && !Als<TGridCheckPanel>(c->Parent()) && e.Feldtyp == eRechtsCtrlCheckbox) ||
               (Als<TRadioButton>(c) && !Als<TGridCheckPanel>(c->Parent()) && e.Feldtyp == eRechtsCtrlRadiobutton)) {
        Anwenden(c, e);
    } else if (auto* g = Als<TGridCheckPanel>(c);
               g && (e.Feldtyp == eRechtsCtrlCheckbox || e.Feldtyp == eRechtsCtrlRadiobutton)) {
        g->SetVisible(e.visible);
        // The cells are enabled one by one, and the panel itself is left enabled.
        if (TControl* a = Zelle(g, 0, 0)) a->SetEnabled(e.enabled);
        if (g->ColumnCollection().Count() > 1)
            if (TControl* b = Zelle(g, 1, 0)) b->SetEnabled(e.enabled);
    } else if (Als<TqkToggleSwitch>(c) && e.Feldtyp == eRechtsCtrlSwitch) {
        c->SetHeight(H(20));
        Anwenden(c, e);
    } else if (e.Feldtyp == eRechtsCtrlChecklistBox || e.Feldtyp == eRechtsCtrlListBox ||
               e.Feldtyp == eRechtsCtrlComboauswahl) {
        Anwenden(c, e);
    } else if (e.Feldtyp == eRechtsCtrlBtn) {
        c->SetAlignWithMargins(true);
        Integer gross = p_.Wert2Screen(c, 450, 2);
        if (e.Zusatz == u"1") {
            c->Margins().SetLeft(W(40));
            c->Margins().SetRight(W(10));
            if (c->Align() == alNone) c->SetLeft(W(40));
            if (c->Width() > gross) {
                // A button wider than the limit is centred: at 600 pixels with a limit of 450 and
                // a left margin of 40, half the excess is added, so both sides get 40 + 75 = 115.
                c->Margins().SetLeft(c->Margins().Left() + (c->Width() - gross) / 2);
                c->Margins().SetRight(c->Margins().Left());
            }
        } else {
            Integer pw = c->Parent() ? c->Parent()->Width() : 0;
            c->Margins().SetLeft(Labelbreite);
            // Starts at the label column and caps the width: a parent of 800, a limit of 450 and a
            // label column of 200 leave 150 on the right, so the button is 450 wide. In a narrow
            // parent the margin stops at 0.
            c->Margins().SetRight(std::max<Integer>(0, pw - std::min(gross, pw) - Labelbreite));
            if (c->Align() == alNone) c->SetLeft(Labelbreite);
        }
        if (TLabel* d = p_.dummyLabelEl) {
            d->Font().SetName(c->Font().Name());
            d->Font().SetSize(c->Font().Size());
            d->Font().SetStyle(c->Font().Style());
            d->SetAutoSize(true);
            d->SetWordWrap(true);
            // The button's width has to be final here, because the measuring label wraps the
            // caption at that width and its height plus 20 scaled units becomes the button's.
            d->SetWidth(c->Width());
            d->SetCaption(c->Caption());
            d->SetWidth(c->Width());
            c->SetHeight(d->Height() + H(20));
        }
        Anwenden(c, e);
    } else if (e.Feldattribut == eRechtsCtrlAufzaehlungRechts || e.Feldattribut == eRechtsCtrlGruppeLink) {
        c->SetAlignWithMargins(true);
        c->Margins().SetLeft(Labelbreite);
        Anwenden(c, e);
    } else if (e.Feldattribut == eRechtsCtrlGruppeBtn || e.Feldattribut == eRechtsCtrlKapitelBtn) {
        if (e.Feldattribut == eRechtsCtrlGruppeBtn) c->SetAlignWithMargins(true);
        // Check boxes and switches follow the record's nZusVisible flag, other buttons its visible
        // flag. The same flag is then applied to the fields nested in the button.
        if (Als<TqkCheckBox>(c) || Als<TqkToggleSwitch>(c))
            c->SetVisible(!e.nZusVisible);
        else
            c->SetVisible(e.visible);
        c->SetEnabled(e.enabled);
        if (wc) ZusatzfelderSichtbar(wc, e, !e.nZusVisible);
    } else if ((Als<TListBox>(c) || Als<TCategoryPanelGroup>(c)) && e.Feldtyp == eRechtsCtrlDoppelListBox) {
        // the double list keeps what its row gave it
    } else if (Als<TShape>(c) && e.Feldtyp == eRechtsCtrlShape) {
        Anwenden(c, e);
    } else if (auto* sg = Als<TStringGrid>(c); sg && e.Feldtyp == eRechtsCtrlEditgrid) {
        Anwenden(c, e);
        // Matches the 600 unit limit that the first pass put on the grid. With m = 600 and a
        // scaled 20, two text columns get 280 each and four get 130 each; the last column shrinks
        // to one pixel.
        Integer m = std::min(p_.mwidth, w(600));
        if (e.Zusatz == u"1" || e.Zusatz == u"0") {
            if (sg->ColCount() > 2) {
                sg->SetColWidths(0, m / 2 - w(20));
                sg->SetColWidths(1, m / 2 - w(20));
                sg->SetColWidths(2, 1);
            }
        } else if (sg->ColCount() > 5) {
            for (Integer k : {0, 1, 3, 4}) sg->SetColWidths(k, m / 4 - w(20));
            sg->SetColWidths(2, w(20));
            sg->SetColWidths(5, 1);
        }
    }
    absteigen();
}

// An auto-sized plain panel takes the height of its top-aligned children (stack, grid and flow
// panels size themselves); the innermost containers first.
void TLayoutLauf::Einpassen(TWinControl* c) {
    if (!c) return;
    for (Integer k = 0; k < c->ControlCount(); ++k)
        if (auto* w = Als<TWinControl>(c->Controls(k))) Einpassen(w);
    Passe(c);
}

void TLayoutLauf::Passe(TWinControl* c) { PasseEin(c); }

void TRechtsCtrlBasis::PasseHoeheAn(TWinControl* c) {
    // Climbs as long as the parents size themselves and stops at the form, because a fixed height
    // further up does not depend on this control.
    for (; c && c->AutoSize() && c != ownerform; c = c->Parent()) PasseEin(c);
}

namespace {

void PasseEin(TWinControl* c) {
    if (!Als<TPanel>(c) || Als<TStackPanel>(c) || Als<TGridPanel>(c) || Als<TFlowPanel>(c) || !c->AutoSize()) return;
    // With other alignments the parent dictates the height, so setting it here would have no
    // lasting effect.
    if (c->Align() != alTop && c->Align() != alBottom && c->Align() != alNone) return;
    Integer unten = 0, boden = 0;
    for (Integer k = 0; k < c->ControlCount(); ++k) {
        TControl* kind = c->Controls(k);
        if (!kind->Visible()) continue;
        Integer rand = kind->AlignWithMargins() ? kind->Margins().Top() + kind->Margins().Bottom() : 0;
        if (kind->Align() == alBottom) {
            // Bottom-aligned children are added up by height, since their Top depends on the very
            // panel height being worked out.
            boden += kind->Height() + rand;
        } else if (kind->Align() == alTop || kind->Align() == alNone) {
            // Top already contains the upper margin, so only the lower one is added.
            unten = std::max(unten, kind->Top() + kind->Height() + (kind->AlignWithMargins() ? kind->Margins().Bottom() : 0));
        }
    }
    unten += boden;
    // Border and bottom padding come on top: children ending at 120, a bottom child of 30, a
    // border of 2 and a padding of 4 give 156. An unchanged height is not set again, which spares
    // another round of resizing.
    Integer neu = unten + (c->Height() - c->ClientHeight()) + c->Padding().Bottom();
    if (neu != c->Height()) c->SetHeight(neu);
}

}  // namespace

// --- row layouts

void TRechtsCtrlBasis::LayoutZeilePanel(TElementZeilePanel* panel) {
    // Changing columns and height can fire the panel's resize handler, so the flag keeps the
    // method from entering itself; the guard clears it on each return and on exceptions.
    if (!panel || InElementZeilePanelOnResize || MinLayout) return;
    // Worked out afresh from the current width, not taken from a layout run, so that the method
    // also gives the right column when called outside one.
    Integer L = static_cast<Integer>(std::nearbyint(InnenBreite() * 3.5 / 8));
    InElementZeilePanelOnResize = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{InElementZeilePanelOnResize};
    TControlCollection& cc = panel->ControlCollection();
    TCellCollection& spalten = panel->ColumnCollection();
    if (cc.Count() == 0 || spalten.Count() == 0) return;
    if (auto* l = dynamic_cast<TLabel*>(cc.Controls(0, 0)); l && l->Caption().empty()) return;
    panel->BeginUpdate();
    panel->EndUpdate();
    // The column plan is kept in the panel's Hint, one entry per column, each closed by ';'.
    // "auto" leaves the column alone, "a0" takes the width beside the label, "a" with a number is
    // a scaled absolute width, and any other letter sets the number as it is.
    const String liste = panel->Hint();
    const bool hochRunter = liste == u"p100;a200;a20;a1;";
    Integer k = 0;
    for (size_t pos = 0;;) {
        size_t ende2 = liste.find(u';', pos);
        if (ende2 == String::npos) break;
        String eintrag = liste.substr(pos, ende2 - pos);
        pos = ende2 + 1;
        ++k;
        Integer rest = panel->Width() - L;
        // An empty entry still counts as a column, so the entries after it keep their places;
        // entries beyond the last column are ignored.
        if (k > spalten.Count() || eintrag.empty()) continue;
        TCellItem* sp = spalten.Items(k - 1);
        TControl* c = cc.Controls(k - 1, 0);
        if (eintrag == u"auto") {
            if (auto* l = dynamic_cast<TLabel*>(c)) l->SetAutoSize(true);
            continue;
        }
        Integer N = oStrings->StrToInt_(StringView(eintrag).substr(1));
        if (eintrag == u"a0") {
            sp->SetSizeStyle(ssAbsolute);
            sp->SetValue(rest);
            if (auto* ts = dynamic_cast<TqkToggleSwitch*>(c)) {
                // The right margin takes up what the control does not need, so the control keeps
                // its limit inside a wide column. For an edit with 600 available and a limit of
                // 450 the margin is 150.
                ts->Margins().SetRight(std::max<Integer>(0, rest - (Wert2Screen(panel, 40, 1) + ts->SwitchWidth())));
            } else if (dynamic_cast<TqkDatum*>(c)) {
                c->SetWidth(std::max<Integer>(0, std::min(Wert2Screen(panel, 150, 2), rest)));
            } else if (dynamic_cast<TEdit*>(c) || dynamic_cast<TComboBox*>(c)) {
                c->Margins().SetRight(std::max<Integer>(0, rest - std::min(Wert2Screen(panel, 450, 2), rest)));
            }
        } else if (eintrag[0] == u'a') {
            sp->SetSizeStyle(ssAbsolute);
            // This plan has its own rule for columns 2 and 4: the second is capped so that the
            // narrow third still fits, and the fourth gets what is left, read from the sizes of
            // columns 2 and 3 set earlier in this loop.
            if (hochRunter && k == 2)
                sp->SetValue(std::min(Wert2Screen(panel, 450, 2), rest - Wert2Screen(panel, 20, 2)));
            else if (hochRunter && k == 4)
                sp->SetValue(panel->Width() - L / 2 - spalten.Items(1)->Size() - spalten.Items(2)->Size());
            else
                sp->SetValue(Wert2Screen(panel, N, 1));
        } else {
            sp->SetValue(N);
        }
    }
    panel->BeginUpdate();
    panel->EndUpdate();
    TControl* erst = panel->ControlCount() > 0 ? panel->Controls(0) : nullptr;
    auto* label = dynamic_cast<TLabel*>(erst);
    auto labelHoehe = [&]() {
        // A label aligned to fill its cell reports the height of the cell, so it is aligned to the
        // top while it is measured and set back afterwards.
        label->SetAlign(alTop);
        NeuMessen(label);
        Integer hl = HoeheMitRand(label);
        label->SetAlign(alClient);
        return hl;
    };
    TCellCollection& zeilen = panel->RowCollection();
    if (zeilen.Count() <= 1) {
        Integer hh = 0;
        // In a single row the tallest control with its margins decides. A label in first place is
        // left out of the loop and measured on its own, so that its present cell height does not
        // count.
        for (Integer j = 0; j < panel->ControlCount(); ++j) {
            if (j == 0 && label) continue;
            hh = std::max(hh, HoeheMitRand(panel->Controls(j)));
        }
        if (label && label->Align() == alClient) hh = std::max(hh, labelHoehe());
        if (zeilen.Count() == 1) {
            zeilen.Items(0)->SetSizeStyle(ssAbsolute);
            zeilen.Items(0)->SetValue(hh);
        }
        panel->SetHeight(hh);
    } else {
        if (label && label->Align() == alClient) {
            zeilen.Items(0)->SetSizeStyle(ssAbsolute);
            zeilen.Items(0)->SetValue(labelHoehe());
        }
        Integer summe = 0;
        // With several rows the controls are taken as stacked, so their heights are added up
        // instead of compared.
        for (Integer j = 0; j < panel->ControlCount(); ++j) summe += HoeheMitRand(panel->Controls(j));
        panel->SetHeight(summe);
    }
}

void TRechtsCtrlBasis::LayoutSchalterSpalten(TGridCheckPanel* panel) {
    // Has its own re-entry flag, separate from the one for the row panels, so that one kind of
    // layout does not block the other.
    if (!panel || InGridCheckPanelOnResize || MinLayout) return;
    InGridCheckPanelOnResize = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{InGridCheckPanelOnResize};
    TControlCollection& cc = panel->ControlCollection();
    if (cc.Count() == 0) return;
    TCellCollection& spalten = panel->ColumnCollection();
    TCellCollection& zeilen = panel->RowCollection();
    Integer summe = 0;
    if (spalten.Count() >= 2) {
        // An empty text in the second column ends the method before any size is changed.
        if (auto* l = dynamic_cast<TLabel*>(cc.Controls(1, 0)); l && l->Caption().empty()) return;
        panel->BeginUpdate();
        panel->EndUpdate();
        const String liste = panel->Hint();
        const bool box = dynamic_cast<TqkCheckBox*>(cc.Controls(0, 0)) != nullptr;
        Integer k = 0;
        for (size_t pos = 0;;) {
            size_t e = liste.find(u';', pos);
            if (e == String::npos) break;
            String eintrag = liste.substr(pos, e - pos);
            pos = e + 1;
            ++k;
            if (k > spalten.Count() || eintrag.empty()) continue;
            Integer N = oStrings->StrToInt_(StringView(eintrag).substr(1));
            TCellItem* sp = spalten.Items(k - 1);
            if (eintrag[0] == u'a') {
                sp->SetSizeStyle(ssAbsolute);
                // The column plan has the same form as in LayoutZeilePanel, but without "auto" and
                // "a0". A check box in the first cell selects another scaling mode than other
                // controls do.
                sp->SetValue(Wert2Screen(panel, N, box ? 0 : 2));
            } else {
                sp->SetValue(N);
            }
        }
        panel->BeginUpdate();
        panel->EndUpdate();
        for (Integer r = 0; r < zeilen.Count(); ++r) {
            Integer hh = 0;
            TControl* a = cc.Controls(0, r);
            if (auto* cb = dynamic_cast<TqkCheckBox*>(a))
                hh = static_cast<Integer>(std::nearbyint(cb->CheckHeight() * 1.2));
            else if (a)
                hh = a->Height();
            if (TControl* b = cc.Controls(1, r)) {
                NeuMessen(b);
                // The row takes the taller of box and text plus the text's top margin: a check
                // height of 20 counts as 24, so a text of 40 with a margin of 4 gives 44.
                hh = std::max(hh, b->Height()) + b->Margins().Top();
            }
            zeilen.Items(r)->SetSizeStyle(ssAbsolute);
            zeilen.Items(r)->SetValue(hh);
            summe += hh;
        }
    } else {
        panel->BeginUpdate();
        panel->EndUpdate();
        for (Integer r = 0; r < zeilen.Count(); ++r) {
            TControl* a = cc.Controls(0, r);
            if (!a) continue;
            Integer hh = a->Height();
            // For check boxes and radio buttons the wrapped height comes from the measuring label,
            // which gets the caption at the panel's width less 30 scaled units for the box itself.
            // Other controls keep their own height.
            if (TLabel* d = dummyLabelEl; d && (dynamic_cast<TqkCheckBox*>(a) || dynamic_cast<TRadioButton*>(a))) {
                d->Font().Assign(a->Font());
                d->SetAutoSize(true);
                d->SetWordWrap(true);
                d->SetWidth(panel->Width() - (ownerform ? ownerform->Wert2ScreenX(30, false, eFontFaktorNo) : 30));
                d->SetCaption(a->Caption());
                hh = d->Height();
                a->SetHeight(hh);
            }
            hh += a->AlignWithMargins() ? a->Margins().Top() : 0;
            zeilen.Items(r)->SetSizeStyle(ssAbsolute);
            // The row is absolute and holds the control plus its top margin, and the same value
            // goes into the sum that becomes the panel's height.
            zeilen.Items(r)->SetValue(hh);
            summe += hh;
        }
    }
    panel->SetHeight(summe);
}
