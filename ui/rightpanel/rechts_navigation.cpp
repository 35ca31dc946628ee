// Chapters and groups at run time: opening and closing chapters, groups as sub-pages with the
// page header, breadcrumb and way back, and opening a group from program code.
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_virtbutton.h"

#include <cstdlib>

using namespace kv::detail::rechts;

namespace {

// Gives nullptr for a null pointer as well as for an object of another type, so callers can pass
// an unchecked pointer and test only the result.
template <class T>
T* Als(TObject* o) {
    return dynamic_cast<T*>(o);
}

// Passes through crDefault so that setting the hourglass is a change of value even when it is
// already showing.
void Sanduhr() {
    if (!Screen) return;
    Screen->SetCursor(crDefault);
    Screen->SetCursor(crHourGlass);
}
void Normal() {
    if (Screen) Screen->SetCursor(crDefault);
}

// Takes the panel's drawing lock for c unless another operation holds it; frees it at the end
// when it took it (also when a step fails).
class TSperre {
public:
    // The flag is held by reference, so nested operations share it: when OeffneGruppeManuell holds
    // the lock and calls GruppenSchalterOnClick, the inner object finds the flag set and leaves
    // both locking and unlocking to the outer one.
    TSperre(bool& gesperrt, TWinControl* c, String text, bool nehmen = true) : gesperrt_(gesperrt), c_(c), text_(std::move(text)) {
        if (nehmen && !gesperrt_) {
            gesperrt_ = ScreenSS().Lockwindow(c_, text_);
            // If Lockwindow reports false, nothing counts as taken and the destructor does not
            // unlock.
            hier_ = gesperrt_;
        }
    }
    ~TSperre() {
        if (!hier_) return;
        ScreenSS().Unlockwindow(c_, text_);
        gesperrt_ = false;
    }
    TSperre(const TSperre&) = delete;
    TSperre& operator=(const TSperre&) = delete;

private:
    bool& gesperrt_;
    TWinControl* c_;
    String text_;
    bool hier_ = false;
};

// Checks the range first, so a negative index from ElementVon, meaning no element, is simply not a
// group.
bool IstGruppe(const std::vector<TRechtsCtrlRec>& arr, Integer i) {
    return i >= 0 && i < Integer(arr.size()) && arr[i].Feldattribut == eRechtsCtrlGruppe;
}

// Compares by the order of the enumerators: whatever lies between the two named schemes counts as
// dark too, so a scheme added or moved there changes the result.
bool SchemaDunkel() { return Farbschema() >= eFarbschemaNachtKV5 && Farbschema() <= eFarbschemaKontrastKV7; }

}  // namespace

// --- chapters

void TRechtsCtrlBasis::KapitelSchalterOnClick(TObject* Sender) {
    inKapitelSchalterOnClick = true;
    Sanduhr();
    // Declared before the lock object, so it is destroyed after it: on every return the panel is
    // unlocked first, then the flag is cleared and the cursor reset.
    struct Ende {
        bool& b;
        ~Ende() {
            b = false;
            Normal();
        }
    } ende{inKapitelSchalterOnClick};
    auto* s = Als<TControl>(Sender);
    if (!s) return;
    TControl* B = s;
    // Pictures and labels may sit directly on the button or in a right-aligned panel inside it; in
    // the second case the button is one parent further up.
    if (Als<TVirtualImage>(s)) {
        B = s->Parent();
        if (B && B->Align() == alRight) B = B->Parent();
    } else if (Als<TVarLabel>(s) || Als<TSVGImage>(s)) {
        B = s->Parent();
    } else if (Als<TLabel>(s)) {
        B = s->Parent();
        if (B && B->Align() == alRight) B = B->Parent();
    } else if (Als<TqkVirtButton>(s)) {
        B = s->Parent();  // the arrow: its button
    }
    if (!B) return;
    // The icon of a group button opens its group.
    if (Integer g = ElementVon(B); g >= 0 && arr[g].Feldattribut == eRechtsCtrlGruppeBtn) {
        GruppenSchalterOnClick(B);
        return;
    }
    auto* A = Als<TWinControl>(B->Owner());
    if (!A) return;
    auto* box = Als<TScrollBox>(Form_ScrollboxRechtsEinstellungenBox);
    const bool inBox = box && A == box;
    // Read before the rebuild, because the box is scrolled back to this position at the very end.
    const Integer scrollPos = inBox ? box->VertScrollPos() : 0;
    TWinControl* K = nullptr;
    Integer k = -1;
    for (Integer c = 0; c < A->ComponentCount() && !K; ++c) {
        auto* w = Als<TWinControl>(A->Components(c));
        Integer i = ElementVon(w);
        // The chapter's record comes directly before that of its button, and a Tag is the index
        // plus one. A button with Tag 8 is arr[7], so its chapter is arr[6], which is 8 - 2.
        if (w && i >= 0 && i == B->Tag() - 2 && arr[i].Feldattribut == eRechtsCtrlKapitel) {
            K = w;
            k = i;
        }
    }
    if (!K) return;
    TSperre sperre(panelrechtslocked, Form_SplitViewRechtsInner,
                   u"TRechtsCtrlBasis.KapitelSchalterOnClick (Form_SplitViewRechtsInner)");
    TControl* I = K->ControlCount() > 0 ? K->Controls(0) : nullptr;
    auto* knopf = Als<TqkPaintBtnPanel>(B);
    bool offen;
    // Recolours only labels that have exactly the colour wenn, so labels with a colour of their
    // own keep it. In dark schemes nothing is touched.
    auto labelsFaerben = [&](TColor wenn, TColor neu) {
        auto* bw = Als<TWinControl>(B);
        if (!bw) return;
        for (Integer c = 0; c < bw->ControlCount(); ++c)
            if (auto* l = Als<TLabel>(bw->Controls(c)); l && !SchemaDunkel()) {
                l->SetStyleName(u"Windows");
                if (l->Font().Color() == wenn) l->Font().SetColor(neu);
            }
    };
    // Zusatz of the chapter record holds the state. Anything other than "auf", also an empty text,
    // counts as closed, so the first click on such a chapter opens it.
    if (arr[k].Zusatz != u"auf") {
        offen = true;
        arr[k].Zusatz = u"auf";
        if (I) {
            I->SetVisible(true);
            // A large Top places the content below siblings with a smaller one; in the VCL,
            // top-aligned controls are stacked in the order of their Top.
            I->SetTop(1000);
        }
        K->Margins().SetBottom(ownerform ? ownerform->Wert2ScreenX(30, false, eFontFaktorHeight) : 30);
        if (knopf) knopf->SetBtnMuster(ePaintBtnKapitelRechtsAuf);
    } else {
        offen = false;
        K->Margins().SetBottom(0);
        arr[k].Zusatz = u"zu";
        if (knopf) knopf->SetBtnMuster(ePaintBtnKapitelRechtsZu);
        // Takes back the margins and font colours that opening sets further down. Change both
        // places together, or a closed chapter keeps part of its open look.
        B->SetAlignWithMargins(false);
        K->Margins().SetLeft(0);
        if (I) I->SetVisible(false);
        if (auto* kb = Als<TKapitelBtnPanel>(B)) {
            if (kb->Parent()) kb->SetWidth(kb->Parent()->Width());
            kb->SetListItemAktivFarbe(farbnr, false);
            kb->Margins().SetLeft(0);
            TColor fc = Grafik().GetColorSchwarzWeiss_gc(kb->Color(), 0);
            kb->Font().SetColor(fc);
            labelsFaerben(clWhite, fc);
        }
    }
    if (auto* bw = Als<TWinControl>(B)) {
        const bool unten = arr[k].wo == eRechtsCtrlEinstellungenUnten;
        // The conditional gives a temporary copy, which the const reference keeps alive to the end
        // of the block. The record after the chapter is that of its button.
        const String& zusatz = k + 1 < Integer(arr.size()) ? arr[k + 1].Zusatz : String();
        for (Integer c = 0; c < bw->ControlCount(); ++c) {
            TControl* kind = bw->Controls(c);
            if (auto* vb = Als<TqkVirtButton>(kind)) {
                // In the lower area the arrows are mirrored: open points down and closed points
                // up. A closed chapter whose button record has a Zusatz starting with E shows the
                // gear instead, whatever the area.
                String bild = offen ? (unten ? u"Pfeile\\pfeil_nav_unten_dgrau" : u"Pfeile\\pfeil_nav_oben_dgrau")
                              : (!zusatz.empty() && zusatz[0] == u'E')
                                  ? u"Rechts\\Zahnrad"
                                  : (unten ? u"Pfeile\\pfeil_nav_oben_dgrau" : u"Pfeile\\pfeil_nav_unten_dgrau");
                Integer zehn = ownerform ? ownerform->Wert2ScreenX(10, false, eFontFaktorHeight) : 10;
                // Scaling ten units and dividing by 10.0 gives the picture a factor with one
                // decimal: a scaled value of 15 becomes 1.5.
                vb->SetImageName(bild, SkaliereWert(zehn) / 10.0);
                vb->SetBtnMuster(offen ? ePaintBtnVirtKapitelRechtsAuf : ePaintBtnVirtKapitelRechtsZu);
            } else if (auto* vi = Als<TVirtualImage>(kind); vi && vi->Align() == alLeft) {
                vi->SetImageName(offen ? arr[k].Imagename_aktiv : arr[k].Imagename_inaktiv);
            } else if (auto* svg = Als<TSVGImage>(kind); svg && svg->Align() == alLeft) {
                SetGeraeteSymbol(svg, k);
            }
        }
    }
    if (!offen) return;
    // Remembers which group page is showing before the rebuild. It stays -1 when none is, and the
    // last loop then hides all group pages of the box, since no group has that index.
    Integer sichtbar = -1;
    if (box)
        for (Integer c = 0; c < box->ComponentCount(); ++c) {
            auto* w = Als<TWinControl>(box->Components(c));
            Integer i = ElementVon(w);
            if (w && IstGruppe(arr, i) && w->Visible()) sichtbar = i;
        }
    // The order matters: entries are taken from the form before Aufbau and written back after it,
    // so the rebuild does not lose them. zieltagzurueck is kept over Aufbau, so opening a chapter
    // does not change the way back.
    DatenAusForm();
    Integer ziel = zieltagzurueck;
    Aufbau(0, K, false);
    zieltagzurueck = ziel;
    DatenInForm(nullptr);
    Layout(0, nullptr);
    if (auto* kp = Als<TqkPaintPanel>(K)) kp->SetMuster(ePaintPLinieLinks);
    K->Margins().SetLeft(ownerform ? ownerform->Wert2ScreenX(5, eFontFaktorWidth) : 5);
    B->SetAlignWithMargins(true);
    B->Margins().SetLeft(ownerform ? ownerform->Wert2ScreenX(10, eFontFaktorWidth) : 10);
    TColor hell = LayoutObjekt().ColorSwitch_gc(0, u"Menu", u"ItemHighlightText");
    B->Font().SetColor(hell);
    labelsFaerben(clBlack, hell);
    // Two levels above the chapter panel lies the group page, if the chapter is on one. It is left
    // out of the hiding below, since otherwise the opened chapter would vanish with its page.
    TWinControl* eigen = K->Parent() ? K->Parent()->Parent() : nullptr;
    for (Integer c = 0; c < A->ComponentCount(); ++c) {
        auto* w = Als<TWinControl>(A->Components(c));
        if (w && w != eigen && IstGruppe(arr, ElementVon(w))) w->SetVisible(false);
    }
    // Must run after the loop above: when the button belongs to the box, both loops handle the
    // same panels and this one decides, leaving just the remembered page visible.
    if (box) {
        for (Integer c = 0; c < box->ComponentCount(); ++c) {
            auto* w = Als<TWinControl>(box->Components(c));
            Integer i = ElementVon(w);
            if (w && IstGruppe(arr, i)) w->SetVisible(i == sichtbar);
        }
        if (inBox) box->SetVertScrollPos(scrollPos);
    }
}

// --- groups

void TRechtsCtrlBasis::GruppenSchalterOnClick(TObject* Sender) {
    Spur(u"TRechtsCtrlBasis.GruppenSchalterOnClick in", 1);
    Sanduhr();
    struct Ende {
        ~Ende() {
            Normal();
            Spur(u"TRechtsCtrlBasis.GruppenSchalterOnClick out", 2);
        }
    } ende;
    aktGruppeID = 0;
    // The group button is the first control upwards that stands for a group button or link (the
    // link is a label of its own; the button's text panel, labels and arrow lie inside it).
    TControl* B = Als<TControl>(Sender);
    // Looks at the sender and up to three parents. Without a match B ends on the control above
    // them or on null, and the group check on its Tag below decides whether to go on.
    for (int tiefe = 0; B && tiefe < 4; ++tiefe, B = B->Parent()) {
        Integer i = ElementVon(B);
        if (i >= 0 && (arr[i].Feldattribut == eRechtsCtrlGruppeBtn || arr[i].Feldattribut == eRechtsCtrlGruppeLink)) break;
    }
    if (!B) return;
    auto* A = Als<TWinControl>(B->Owner());
    // The group's record directly follows its button's, so the button's Tag is already the group's
    // index. Button arr[11] has Tag 12, the group is arr[12], its page has Tag 13, and aktGruppeID
    // becomes 11.
    const Integer g = Integer(B->Tag());
    if (!A || !IstGruppe(arr, g)) return;
    TSperre sperre(panelrechtslocked, Form_SplitViewRechtsInner,
                   u"TRechtsCtrlBasis.GruppenSchalterOnClick (Form_SplitViewRechtsInner)");
    aktGruppeID = g - 1;
    // Returns the first panel with the group's Tag, or null if it has not been built. With
    // verbergen it also hides the main page, the first panel with Tag 0, and the other group
    // pages; the visibility of the page found is not changed.
    auto suche = [&](bool verbergen) -> TWinControl* {
        TWinControl* gefunden = nullptr;
        bool basis = false;
        for (Integer c = 0; c < A->ComponentCount(); ++c) {
            TComponent* k = A->Components(c);
            if (!basis && k->Tag() == 0 && Als<TPanel>(k)) {
                basis = true;
                if (verbergen) Als<TPanel>(k)->SetVisible(false);
                continue;
            }
            auto* w = Als<TWinControl>(k);
            if (!w || !IstGruppe(arr, ElementVon(w))) continue;
            if (w->Tag() == g + 1) {
                if (!gefunden) gefunden = w;
            } else if (verbergen) {
                w->SetVisible(false);
            }
        }
        return gefunden;
    };
    // With bauen the content is built first. The panel c is used again after Aufbau, so this
    // relies on Aufbau(g, ...) keeping an existing page panel instead of replacing it.
    auto oeffne = [&](TWinControl* c, bool bauen) {
        aktgruppencaption = arr[g].Caption;
        if (bauen) {
            DatenAusForm();
            Aufbau(g, nullptr, false);
            DatenInForm(nullptr);
        }
        c->SetVisible(true);
        // Growing by one pixel each way makes sure the size really changes before Layout runs.
        c->SetBounds(c->Left(), c->Top(), c->Width() + 1, c->Height() + 1);
        Layout(g, nullptr);
        c->SetVisible(true);
    };
    if (TWinControl* c = suche(true)) {
        oeffne(c, true);
    } else {
        // The page does not exist yet, so it is built before the second search; oeffne then gets
        // false to avoid building it twice.
        DatenAusForm();
        Aufbau(g, nullptr, false);
        DatenInForm(nullptr);
        if (TWinControl* c2 = suche(true)) {
            oeffne(c2, false);
        } else {
            Spur(u"TRechtsCtrlBasis.GruppenSchalterOnClick not warlayout");
            Layout(g, nullptr);
            // There is still no page for the group, but the search has already hidden the main
            // page, so that is shown again and the header stays as it was.
            for (Integer c = 0; c < A->ComponentCount(); ++c)
                if (A->Components(c)->Tag() == 0 && Als<TPanel>(A->Components(c))) {
                    Als<TPanel>(A->Components(c))->SetVisible(true);
                    break;
                }
            return;
        }
    }
    const TRechtsCtrlRec gr = arr[g];
    ZeigeHierBinIch(true, gr.CaptionKurz, hauptUeberschriftKurz, gr.OnExit, g);
    // The call above names the main page as the way back. If an enclosing group exists, the
    // nearest earlier one a level higher, a second call puts its name there instead: a group with
    // Ebene 2 looks backwards for one with Ebene 1.
    for (Integer j = g; j >= 0; --j)
        if (IstGruppe(arr, j) && arr[j].Ebene == gr.Ebene - 1) {
            ZeigeHierBinIch(true, gr.CaptionKurz, arr[j].CaptionKurz, gr.OnExit, g);
            break;
        }
    // The record after the group may carry a handler to run once the page is open. It is copied
    // first, so the call does not run out of arr if the handler changes that list.
    if (g + 1 < Integer(arr.size()) && arr[g + 1].OnClick) {
        TNotifyEvent folge = arr[g + 1].OnClick;
        folge(Sender);
    }
    // Elements of the upper area that belong to one group follow the open group.
    TWinControl* oben = Form_PanelRechtsEinstellungenObenInner;
    if (oben && oben->ControlCount() > 1)
        if (auto* pa = Als<TPanel>(oben->Controls(1)); pa && pa->ControlCount() > 0)
            if (auto* st = Als<TStackPanel>(pa->Controls(0)))
                for (Integer c = 0; c < st->ControlCount(); ++c) {
                    TControl* k = st->Controls(c);
                    Integer i = ElementVon(k);
                    // Elements without a group of their own, with NurGruppe_ID 0 or less, keep
                    // their visibility.
                    if (i < 0 || arr[i].NurGruppe_ID <= 0) continue;
                    k->SetVisible(arr[i].NurGruppe_ID == g);
                    // The old state has to be compared before it is overwritten: an image gets its
                    // data only on becoming visible, not on each group change.
                    bool neu = k->Visible() && !arr[i].visible;
                    arr[i].visible = k->Visible();
                    if (neu && arr[i].Feldtyp == eRechtsCtrlImage) DatenInForm(arr[i].varpointer);
                }
}

// Leaves the current page for the one whose Tag is in zieltagzurueck, where 0 is the main page.
// The header's back controls and the breadcrumb both end here; the breadcrumb sets its own target
// first.
void TRechtsCtrlBasis::GruppenSchalterZurueckOnClick(TObject* Sender) {
    aktGruppeID = 0;
    TSperre sperre(panelrechtslocked, Form_ScrollboxRechtsEinstellungenBox,
                   u"TRechtsCtrlBasis.GruppenSchalterZurueckOnClick (Form_ScrollboxRechtsEinstellungenInner)", !MinLayout);
    // This is the OnExit of the page being left, stored by ZeigeHierBinIch. It runs while that
    // page is still showing, and from a copy, because the header calls below replace the member.
    if (HeaderOnZurueck) {
        TNotifyEvent h = HeaderOnZurueck;
        h(Sender);
    }
    // Read only after the handler has run, so a target set by the handler counts.
    const Integer t = zieltagzurueck;
    TRechtsCtrlRec R;
    if (TWinControl* box = Form_ScrollboxRechtsEinstellungenBox) {
        bool gezeigt = false;
        for (Integer c = 0; c < box->ComponentCount(); ++c) {
            TComponent* k = box->Components(c);
            if (!gezeigt && k->Tag() == t && Als<TPanel>(k)) {
                gezeigt = true;
                Als<TPanel>(k)->SetVisible(true);
                R = GetArrRec(Als<TPanel>(k));
                // The page now shown needs a way back of its own, which altigruppe holds by area
                // and level. The level is limited to 0 to 10 to stay inside the table, so 12 would
                // be read as 10.
                Integer s = WoIndex(R.wo), e = std::clamp<Integer>(R.Ebene, 0, 10);
                zieltagzurueck = altigruppe[s][e];
                continue;
            }
            auto* w = Als<TWinControl>(k);
            if (w && IstGruppe(arr, ElementVon(w))) w->SetVisible(false);
        }
    }
    aktgruppencaption.clear();
    // Resets the header to the main page and drops the old exit handler. For t = 0 that is the
    // final state; for a group the calls below set title and breadcrumb again.
    ZeigeHierBinIch(false, String(), String(), TNotifyEvent(), 0);
    if (t > 0) {
        ZeigeHierBinIch(true, R.CaptionKurz, hauptUeberschriftKurz, R.OnExit, t - 1);
        // The start is limited to the last index, because t is an index plus one and may lie just
        // past the end.
        for (Integer j = std::min<Integer>(t, Integer(arr.size()) - 1); j >= 0; --j)
            if (IstGruppe(arr, j) && arr[j].Ebene == R.Ebene - 1) {
                ZeigeHierBinIch(true, R.CaptionKurz, arr[j].CaptionKurz, R.OnExit, t - 1);
                aktgruppencaption = arr[j].Caption;
                break;
            }
    }
    TWinControl* oben = Form_PanelRechtsEinstellungenObenInner;
    if (oben && oben->ControlCount() > 1)
        if (auto* pa = Als<TPanel>(oben->Controls(1)); pa && pa->ControlCount() > 0)
            if (auto* st = Als<TStackPanel>(pa->Controls(0)))
                for (Integer c = 0; c < st->ControlCount(); ++c) {
                    TControl* k = st->Controls(c);
                    Integer i = ElementVon(k);
                    if (i < 0 || arr[i].NurGruppe_ID <= 0) continue;
                    k->SetVisible(arr[i].NurGruppe_ID == zieltagzurueck);
                    arr[i].visible = k->Visible();
                }
}

// Opens the group linked to an element by its gear. From the picture, label or button clicked it
// goes up to the panel around the gear; the parent of that panel identifies the element's record.
void TRechtsCtrlBasis::VerknuepfungOnClick(TObject* Sender) {
    Sanduhr();
    struct Ende {
        ~Ende() { Normal(); }
    } ende;
    TSperre sperre(panelrechtslocked, Form_SplitViewRechtsInner,
                   u"TRechtsCtrlBasis.VerknuepfungOnClick (Form_SplitViewRechtsInner)");
    auto* s = Als<TControl>(Sender);
    TControl* P = nullptr;
    if (Als<TVirtualImage>(s)) {
        P = s->Parent();
        if (Als<TqkVirtButton>(P)) P = P->Parent();
    } else if (Als<TLabel>(s)) {
        // A label counts only inside the gear's button; a click on another label leaves P null and
        // does nothing.
        if (Als<TqkVirtButton>(s->Parent())) P = s->Parent()->Parent();
    } else if (Als<TqkVirtButton>(s)) {
        P = s->Parent();  // a click beside the gear's picture still means the gear
    } else if (Als<TqkPaintPanel>(s)) {
        P = s;
    }
    if (!P || !P->Parent()) return;
    TRechtsCtrlRec R = GetArrRec(P->Parent());
    if (R.MitGruppenschalter_ID > 0) OeffneGruppeManuell(R.MitGruppenschalter_ID);
}

// GruppeID is the index of the group's button, one less than that of the group itself. The button
// is looked up by Tag and then handled as if clicked, so header, breadcrumb and handlers work the
// same way.
void TRechtsCtrlBasis::OeffneGruppeManuell(Integer GruppeID) {
    Spur(u"RechtsCtrl OeffneGruppeManuell in", 1);
    Sanduhr();
    struct Ende {
        ~Ende() {
            Normal();
            Spur(u"RechtsCtrl OeffneGruppeManuell out", 2);
        }
    } ende;
    TSperre sperre(panelrechtslocked, Form_SplitViewRechtsInner, u"RechtsCtrl OeffneGruppeManuell Form_SplitViewRechtsInner");
    auto finde = [&]() -> TComponent* {
        TWinControl* box = Form_ScrollboxRechtsEinstellungenBox;
        if (!box) return nullptr;
        for (Integer c = 0; c < box->ComponentCount(); ++c)
            if (Als<TControl>(box->Components(c)) && box->Components(c)->Tag() - 1 == GruppeID) return box->Components(c);
        return nullptr;
    };
    TComponent* k = finde();
    // The button may not have been built yet, so the panel is built once and searched again. If it
    // is still missing, only the layout is refreshed.
    if (!k) {
        DatenAusForm();
        Aufbau(-1, nullptr, true);
        DatenInForm(nullptr);
        k = finde();
    }
    if (!k) {
        Layout(-1, nullptr);
        return;
    }
    GruppenSchalterOnClick(k);
    // Set after the click handler, which clears aktGruppeID at its start and may return early.
    aktGruppeID = GruppeID;
}

// Takes the first group with exactly this caption and passes the index before it, that of its
// button: a group at arr[12] is opened as 11. An unknown caption does nothing.
void TRechtsCtrlBasis::OeffneGruppeManuell(const String& GruppeCaption) {
    for (Integer i = 0; i < Integer(arr.size()); ++i)
        if (arr[i].Feldattribut == eRechtsCtrlGruppe && arr[i].Caption == GruppeCaption) {
            OeffneGruppeManuell(i - 1);
            return;
        }
}

// --- page header and breadcrumb

void TRechtsCtrlBasis::ZeigeHierBinIch(bool mit, const String& caption, const String& zurueckzu,
                                       const TNotifyEvent& OnZurueck, Integer Index) {
    TLabel* kopf = Form_PanelRechtsEinstellungenHeader_L0;
    TPanel* oben = Form_PanelRechtsEinstellungenHeader_Poben;
    TPanel* unten = Form_PanelRechtsEinstellungenHeader_Punten;
    TqkVirtButton* zurueck = Form_PanelRechtsEinstellungenHeader_VirtButton;
    if (!mit) {
        if (zurueck) zurueck->SetVisible(false);
        if (kopf) {
            kopf->SetHint(String());
            kopf->SetShowHint(false);
            kopf->SetCursor(crDefault);
            kopf->OnClick = nullptr;
            kopf->SetCaption(hauptUeberschrift);
        }
        if (unten) unten->SetVisible(false);
    } else if (oben && oben->ControlCount() > 0) {
        if (zurueck) zurueck->SetVisible(true);
        const String hint = Uebersetze(u"zurück zu") + u" " + zurueckzu;
        if (kopf) {
            kopf->SetCaption(caption);
            kopf->SetHint(hint);
            kopf->SetShowHint(true);
            kopf->SetCursor(crHandPoint);
            kopf->OnClick = [this](TObject* o) { GruppenSchalterZurueckOnClick(o); };
        }
        if (zurueck) zurueck->SetHint(hint);
        if (unten) unten->SetVisible(true);
        auto& bc = Form_PanelRechtsEinstellungenHeader_LBreadcrumb;
        auto klickbar = [this](TLabel* l) {
            l->SetCursor(crHandPoint);
            l->OnClick = [this](TObject* o) { BreadcrumbClick(o); };
            l->OnMouseEnter = [this](TObject* o) { BreadcrumbMouseEnter(o); };
            l->OnMouseLeave = [this](TObject* o) { BreadcrumbMouseLeave(o); };
        };
        // The labels are reused for every page, so all are emptied first; otherwise a shorter path
        // would keep the end of a longer one. The mouse-leave call also removes the underline from
        // a label that was just clicked.
        for (TLabel* l : bc) {
            if (!l) continue;
            l->SetCaption(String());
            l->SetTag(0);
            l->SetCursor(crDefault);
            l->OnClick = nullptr;
            l->OnMouseEnter = nullptr;
            l->OnMouseLeave = nullptr;
            BreadcrumbMouseLeave(l);
        }
        if (bc[0]) {
            bc[0]->SetCaption(Uebersetze(u"Hier bin ich :") + u" ");
            // Must follow the reset above, which clears the font style.
            bc[0]->Font().SetStyle(fsBold);
        }
        // The main page keeps Tag 0 from the reset, so a click on it goes back to the page with
        // target 0.
        if (bc[1]) {
            bc[1]->SetCaption(hauptUeberschriftKurz);
            klickbar(bc[1]);
        }
        std::vector<std::pair<String, Integer>> kette;
        // Works as a stack: a group start is pushed and a group end removes the last one, which
        // leaves the groups still open at Index. With a group from 4 to 9 and open groups at 12
        // and 15, Index 15 gives the path 12, 15.
        for (Integer i = 0; i <= Index && i < Integer(arr.size()); ++i) {
            if (arr[i].Feldattribut == eRechtsCtrlGruppe)
                kette.emplace_back(arr[i].CaptionKurz.empty() ? arr[i].Caption : arr[i].CaptionKurz, i + 1);
            else if (arr[i].Feldattribut == eRechtsCtrlEndGruppe && !kette.empty())
                kette.pop_back();
        }
        for (size_t k = 0; k < kette.size(); ++k) {
            // Each group takes two labels, separator and name: the first uses 2 and 3, the fourth
            // 8 and 9. Deeper groups are not shown.
            size_t s = 2 * k + 3;
            if (s > 9) break;
            if (bc[s - 1]) bc[s - 1]->SetCaption(u" | ");
            if (TLabel* l = bc[s]) {
                l->SetCaption(kette[k].first);
                // Stored as a negative Tag, index plus one: group 12 gets -13, and BreadcrumbClick
                // turns it back into 13. The last entry is the page already shown and is therefore
                // not clickable.
                l->SetTag(-kette[k].second);
                if (kette[k].second != Index + 1) klickbar(l);
            }
        }
    }
    // The labels keep their order from left to right.
    if (unten) {
        // Positions are summed up with a gap of one pixel: after widths of 70 and 40 the labels
        // start at 0, 71 and 112.
        Integer links = 0;
        for (TLabel* l : Form_PanelRechtsEinstellungenHeader_LBreadcrumb)
            if (l) {
                l->SetLeft(links);
                links += l->Width() + 1;
            }
        unten->Realign();
    }
    const bool mitTitel = !hauptUeberschrift.empty();
    if (oben) oben->SetVisible(mitTitel);
    if (Form_PanelRechtsEinstellungenHeader_Prechts) Form_PanelRechtsEinstellungenHeader_Prechts->SetVisible(mitTitel);
    if (kopf) {
        String t = kopf->Caption();
        // Cuts the title at its first opening bracket, so "Heizung (kW)" shows as "Heizung " with
        // the space kept.
        if (size_t p = t.find(u'('); p != String::npos) kopf->SetCaption(t.substr(0, p));
    }
    if (Form_PanelRechtsEinstellungenHeader && ownerform) {
        bool zweiZeilen = unten && unten->Visible();
        Form_PanelRechtsEinstellungenHeader->SetHeight(
            SkaliereWert(ownerform->Wert2ScreenX(zweiZeilen ? 45 : 25, false, eFontFaktorHeight)));
    }
    if (oben) oben->Realign();
    if (kopf) {
        // Switching AutoSize off and on makes the label work out its size again for the new
        // caption.
        kopf->SetAutoSize(false);
        kopf->SetAutoSize(true);
    }
    if (Form_PanelRechtsEinstellungenHeader) PasseHoeheAn(Form_PanelRechtsEinstellungenHeader->Parent());
    // Stored on each call, so an empty event also removes the handler of the page shown before.
    HeaderOnZurueck = OnZurueck;
}

void TRechtsCtrlBasis::BreadcrumbClick(TObject* Sender) {
    auto* c = Als<TControl>(Sender);
    if (!c) return;
    // Overrides the normal target, so one click can jump back over several levels; the rest is the
    // usual way back, including the exit handler of the current page.
    zieltagzurueck = Integer(std::abs(c->Tag()));
    GruppenSchalterZurueckOnClick(Sender);
}

void TRechtsCtrlBasis::BreadcrumbMouseEnter(TObject* Sender) {
    auto* l = Als<TLabel>(Sender);
    if (!l) return;
    const enumFarbschema s = Farbschema();
    // Here only the night schemes count; the contrast schemes get a colour of their own, unlike in
    // SchemaDunkel, which covers both.
    const bool nacht = s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
    if (!nacht) l->SetStyleName(u"Windows");
    l->Font().SetColor(nacht ? TColor(0x026D9CC6)
                             : (s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7) ? TColor(0x02FA7B3E)
                                                                                           : TColor(0x02D56A00));
    l->Font().SetStyle(fsUnderline);
}

void TRechtsCtrlBasis::BreadcrumbMouseLeave(TObject* Sender) {
    auto* l = Als<TLabel>(Sender);
    if (!l) return;
    l->SetStyleName(String());
    // Takes the title's current font colour, so the labels follow the header. ZeigeHierBinIch also
    // uses this method to reset each label.
    if (Form_PanelRechtsEinstellungenHeader_L0) l->Font().SetColor(Form_PanelRechtsEinstellungenHeader_L0->Font().Color());
    l->Font().SetStyle(0);
}
