// The entry's further pages (F4 to F8) and its further-data window.
#include "entry/panes/le_control_extern.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/logeingabe.h"
#include "entry/window/le_callbook_rolle.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "tables/calls/call_table.h"

// Tries three ways in turn and stops at the first that works: the menu label of the tabs layout,
// the page control if it is on screen, and last the separate further-data window opened at page
// nr. A null fokus only leaves out the focus change.
void TLEControlExtern::ZeigeWeiterePage(const char16_t* menue, const char16_t* seite, TWinControl* fokus, Integer nr) {
    if (!LEOwner) return;
    TLogEingabeAM& w = *LEOwner;
    TLELayout* layout = w.LEControlLayout.get();
    if (layout && layout->LEFelderLayout() == eLEFelderLayoutTabs) {
        // The tabs layout shows the page through its QSO menu; without that label the window.
        if (auto* m = dynamic_cast<TControl*>(w.FindComponent(menue)); m && m->OnClick) {
            m->OnClick(m);
            return;
        }
    }
    auto* panel = dynamic_cast<TControl*>(w.FindComponent(u"pcontrolweitere"));
    auto* oben = dynamic_cast<TControl*>(w.FindComponent(u"panelobenrechts1"));
    // While the panel sits inside panelobenrechts1, its own Visible() is not enough, because that
    // parent may be hidden. Under another parent only its own state counts.
    const bool sichtbar = panel && panel->Visible() && (!oben || panel->Parent() != oben || oben->Visible());
    auto* pages = dynamic_cast<TPageControl*>(w.FindComponent(u"pControlweiterekv4"));
    auto* sheet = dynamic_cast<TTabSheet*>(w.FindComponent(seite));
    if (sichtbar && pages && sheet) {
        pages->SetActivePage(sheet);
        // In the VCL, SetFocus raises an exception on a control that cannot take the focus, so
        // CanFocus is asked first.
        if (fokus && fokus->CanFocus()) fokus->SetFocus();
        return;
    }
    ZeigeWeitereDaten(nr);
}

void TLEControlExtern::showLogWeitere() {
    // The owner test only protects the read of Felder; ZeigeWeiterePage itself returns without an
    // owner.
    ZeigeWeiterePage(u"lQSOMenueQSO", u"tabWeitereLog", LEOwner ? LEOwner->Felder.eLDK_ : nullptr, 4);
}

void TLEControlExtern::showCalldaten() {
    ZeigeWeiterePage(u"lQSOMenueGegenstation", u"tabweitereCall", LEOwner ? LEOwner->Felder.eM[0] : nullptr, 5);
}

void TLEControlExtern::showNotiz() {
    ZeigeWeiterePage(u"lQSOMenueNotizen", u"tabWeitereNotiz", LEOwner ? LEOwner->Felder.memoLogNotiz : nullptr, 6);
}

void TLEControlExtern::showStation() {
    ZeigeWeiterePage(u"lQSOMenueEigStation", u"tabweitereStation", LEOwner ? LEOwner->Felder.eEigLoc : nullptr, 7);
}

void TLEControlExtern::CallbookSuche() {
    if (!LEOwner) return;
    TLogEingabeAM& w = *LEOwner;
    w.EditorInQSO();
    const String datum = w.Felder.eDate ? w.Felder.eDate->Text() : String();
    if (oSetups && Setups().getExtern()->Callbook.alteversion) {
        if (!oLogeingamFkt) return;
        // The call of the call-book record, else the call in hand.
        TdbCall* cb = w.aktdbCallCB();
        String call = cb ? Trim(cb->Call()) : String();
        if (call.empty()) call = Trim(w.LEGet(2));
        // In mode eLEMaendern nothing is overwritten, even when the setting asks for it.
        const bool ueber = Setups().getExtern()->Callbook.CallBookImmerUeberschreiben && w.Tab().ewie_ != eLEMaendern;
        LogeingamFkt().Callbookautoalt_SucheUndErgebnisInLEeintragen(false, true, ueber, String(), true, call, datum,
                                                                     w.aktdbQSOLEHaupt());
    } else {
        LECallbook().AbfrageFuerLE(&w, w.LEGet(2), datum);
    }
}

void TLEControlExtern::showCallbook() {
    if (!LEOwner) return;
    CallbookSuche();
    ZeigeWeiterePage(u"", u"tabWeitereRAC", nullptr, 8);
}

void TLEControlExtern::ZeigeWeitereDaten(Integer seite) {
    if (!LEOwner) return;
    TLogEingabeAM& w = *LEOwner;
    // A controller kept from an earlier call is refilled; otherwise the hook builds one. With
    // neither, the entry stays as it is.
    if (LEWeitereDatenCtrl) {
        LEWeitereDatenCtrl->InitMitDaten(seite);
    } else if (const auto& erzeuge = LEWeitereDatenHooks().Erzeuge) {
        LEWeitereDatenCtrl = erzeuge(&w, w.aktdbProjectLE(), seite);
    }
    if (!LEWeitereDatenCtrl) return;
    // Remembers the state before the window opens, so that an entry that was inactive is not
    // activated afterwards.
    const bool war = w.aktiv;
    Aktiviere(false);
    try {
        LEWeitereDatenCtrl->Execute();
    } catch (const Exception&) {
        // The window counts as closed; the entry goes on as it stood.
        ProtokolliereAusnahme(u"TLEControlExtern.ZeigeWeitereDaten");
    }
    if (war) Aktiviere(true);
    // With preloading on, the controller survives and the next call takes the InitMitDaten branch;
    // otherwise it is freed here and built anew.
    if (!KV7Fkt(eKV7FktPreload)) LEWeitereDatenCtrl.reset();
}
