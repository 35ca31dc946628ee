// The field swap: ten slots of the editor show a further field in place of their own, as the
// swap table of the layout variant in the log preset says.
#include "entry/layout/le_control_layout.h"

#include "entry/layout/le_feldtausch_dialog.h"

#include "entry/window/logeingabe.h"
#include "foundation/ssobject.h"
#include "platform/vcl/stdctrls.h"
#include "tables/ref/protocol_service.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>

// Applies the field swaps of the log presets to the editor and records a new one. The table picked
// here holds one byte per slot: entry i-1 is the number of the further field shown in slot i, 0
// leaves the slot alone, and a null table means the layout has no swaps. FeldtauschKomplett
// exchanges the places of both fields in their layout records, while EinFeldtausch lets the user
// choose a pair, writes one byte into the table, stores the presets in the project and has the
// layout adapted again.
Byte* LEFeldtauschTabelle(TLogVorgabe& v, enumLEFelderLayout l) {
    switch (l) {
        case eLEFelderLayoutMax: return v.feldtausch_std;
        case eLEFelderLayoutEasy: return v.feldtausch_easy;
        case eLEFelderLayoutKlein: return v.feldtausch_2;
        default: return nullptr;
    }
}

// Places are exchanged in the layout records (akt), not on the controls themselves. Feldtauschok
// is set on the early exit too, so a layout without a swap table also counts as done.
void TLEControlLayout::FeldtauschKomplett(bool Struktur) {
    TLogVorgabe* v = Vorgabe();
    Byte* tausch = v ? LEFeldtauschTabelle(*v, LEFelderLayout_) : nullptr;
    if (LEFelderLayout_ == eLEFelderLayoutTabs || !tausch) {
        Feldtauschok = true;
        return;
    }
    Byte* tab = nullptr;
    Integer tabN = 0;
    switch (LEFelderLayout_) {
        case eLEFelderLayoutMax: tab = v->tabarray_std, tabN = 50; break;
        case eLEFelderLayoutEasy: tab = v->tabarray_easy, tabN = 30; break;
        default: tab = v->tabarray_2, tabN = 20; break;
    }
    TControl* call = K(u"ecall");
    for (Integer i = 1; i <= 20; ++i) {
        const Integer t = tausch[i - 1];
        if (t == 0) continue;
        try {
            TqkEdit* a = GetEditMitNummerTag2(i, Struktur);
            TqkEdit* b = GetEditMitNummerTagBeiWeitere(t, Struktur);
            if (!a || !b) continue;
            TLabel* la = GetLabelMitNummerTag2(i, Struktur);
            TLabel* lb = GetLabelMitNummerTagBeiWeitere(t, Struktur);
            TFeldangaben *da = D(a), *db = D(b), *dla = D(la), *dlb = D(lb);
            // Both edits and both captions must be known before anything is exchanged, otherwise a
            // field would move without its label.
            if (!da || !db || !dla || !dlb) continue;
            TFeldAngabenRec &A = da->akt, &B = db->akt;
            std::swap(A.left, B.left);
            std::swap(A.top, B.top);
            std::swap(A.width, B.width);
            std::swap(A.height, B.height);
            std::swap(A.parent, B.parent);
            std::swap(A.taborder, B.taborder);
            // The layout's table names fields by number, so the newcomer takes over the old
            // field's entries: if field 7 gives its slot to field 45, each 7 becomes 45.
            for (Integer k = 0; k < tabN; ++k)
                if (tab[k] == A.tag) tab[k] = static_cast<Byte>(B.tag);
            std::swap(dla->akt.parent, dlb->akt.parent);
            std::swap(dla->akt.left, dlb->akt.left);
            std::swap(dla->akt.top, dlb->akt.top);
            // The slot number moves with the place; the displaced field drops to 0 and no longer
            // counts as a slot field.
            B.tag2 = A.tag2;
            A.tag2 = 0;
            if (auto* ce = dynamic_cast<TWinControl*>(call)) {
                B.onkeydown = ce->OnKeyDown;
                B.onkeypress = ce->OnKeyPress;
                tasten_.insert(b);
            }
            TControl* ldk = K(u"eLDK_");
            const bool ldkDa = ldk && D(ldk) && D(ldk)->akt.parent == K(u"scrolltabweitereLog");
            SetVisible(K(u"eLDKName"), ldkDa, true);
            SetVisible(K(u"imgLDKNeu"), ldkDa, true);
        } catch (const Exception&) {
            // One slot that cannot be swapped leaves the others to be swapped.
            if (oProtSS) oProtSS->ssProt(u"LE FT " + IntToStr(i - 1) + u" " + IntToStr(t));
        }
    }
    if (TdbProject* p = Haupt()) p->setLogVorgabe(*v);
    Feldtauschok = true;
}

bool TLEControlLayout::ControlAufWeitere(const TControl* c) const {
    if (!c || !c->Parent()) return false;
    for (const char16_t* n : {u"paneltabweiterecallM", u"scrolltabweitereLog", u"paneltabweiterestation", u"tabweitereStation"})
        if (c->Parent() == K(n)) return true;
    return false;
}

bool TLEControlLayout::ControlAufPaneleditor(const TControl* c) const {
    return c && c->Parent() && c->Parent() == K(u"panelEditor");
}

void TLEControlLayout::EinFeldtausch(Integer Feldtag) {
    TdbProject* p = Haupt();
    if (!p) return;
    TqkEdit* imEditor = GetEditMitNummerTag(Feldtag, false);
    Integer gewaehlt = 0;
    {
        TLEFeldertauschCtrl ctrl;
        ctrl.init(LEOwner_, imEditor != nullptr, LEFelderLayout_, false, p);
        if (!ctrl.Execute()) return;
        gewaehlt = ctrl.GetAusgewaehlt();
    }
    if (gewaehlt == 0) return;
    // Read only after the dialog has closed, because dragging in it stores swaps in the project
    // and an older copy would overwrite them.
    TLogVorgabe v = p->getLogVorgabe_();
    Byte* tabelle = LEFeldtauschTabelle(v, LEFelderLayout_);
    if (!tabelle) return;
    // The slot is the editor field's: the one the menu was opened for, or the one chosen for it.
    TqkEdit* slotFeld = imEditor ? imEditor : GetEditMitNummerTag(gewaehlt, false);
    const Integer weiteres = imEditor ? gewaehlt : Feldtag;
    // Slots 1 to 20 map to indices 0 to 19, so slot 4 writes byte 3; a field without a slot ends
    // here.
    if (!slotFeld || slotFeld->Tag2() < 1 || slotFeld->Tag2() > 20) return;
    tabelle[slotFeld->Tag2() - 1] = static_cast<Byte>(std::clamp<Integer>(weiteres, 0, 255));
    p->setLogVorgabe(v);
    p->Change(eDBChangeStd);
    AnpassungLayout();
}
