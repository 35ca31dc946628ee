/*
 * Puts the beacon window on screen for the main window, either embedded in the main tab or as a
 * modal dialog, and takes it away again. Zeige hands the request to ZeigeBakenHaupt, which picks
 * the route by the eKV7FktAllg switch. Each route has its own controller, which is dropped when
 * the setup id has changed and is kept for the next showing only while eKV7FktPreload is on. The
 * aktiv flag of the tab controller decides whether hiding does its full work and whether
 * right-hand-panel calls get through.
 */
#include "devices/baken_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "devices/baken.h"
#include "devices/baken_ctrl.h"
#include "devices/baken_form.h"
#include "devices/link/cat_ss.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_panel.h"

namespace {

TKVModulBakenFkt* g_modul = nullptr;

// Trace lines go to the SQL monitor of the program facade and are dropped while there is no
// facade.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, 0);
}

// Without setups the id is 0, so a controller stamped then is rebuilt once a setup with another id
// is in force.
Integer SetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }

}  // namespace

TKVModulBakenFkt* KVModulBakenFkt() { return g_modul; }
void SetKVModulBakenFkt(TKVModulBakenFkt* m) { g_modul = m; }

// Constructor and destructor are defined here because the header only forward-declares TBakenCtrl,
// and the unique_ptr members need the complete type to delete it.
TKVModulBakenFkt::TKVModulBakenFkt() = default;
TKVModulBakenFkt::~TKVModulBakenFkt() = default;

Integer TKVModulBakenFkt::Zeige(const TKVModulAufruf& a) {
    if (a.f == eHauptFkt_ShowHaupt) ZeigeBakenHaupt(a.ff, a.s);
    return 0;
}

void TKVModulBakenFkt::ZeigeBakenHaupt(enumNebenFkt eNebenFkt, const String& sNebenFktParam) {
    if (KV7Fkt(eKV7FktAllg)) ZeigeAufHaupttab(eNebenFkt, sNebenFktParam);
    else ZeigeBakenModal();
}

void TKVModulBakenFkt::ZeigeAufHaupttab(enumNebenFkt eNebenFkt, const String& sNebenFktParam) {
    NurUIThread("TKVModulBakenFkt.ZeigeAufHaupttab");
    Spur(u"TKVModulBakenFkt.ZeigeAufHaupttab in");
    // A missing facade counts as 2, the value that leaves before anything is built, so the code
    // below may use oProgrammFkt unchecked. The value 1 obliges this method to unlock at its end.
    const Byte lock = oProgrammFkt ? oProgrammFkt->LockAndSetHaupttab(u"-") : 2;
    if (lock == 2) return;
    try {
        // A controller belongs to the setup it was made for; after a change of setup it is thrown
        // away and built afresh instead of being reused.
        if (BakenCtrlHaupttab && BakenCtrlHaupttab->setupid != SetupID()) BakenCtrlHaupttab.reset();
        if (!BakenCtrlHaupttab) {
            BakenCtrlHaupttab = std::make_unique<TBakenCtrl>();
            BakenCtrlHaupttab->InitDirekt(true);
        }
        BakenCtrlHaupttab->setupid = SetupID();
        TBakenCtrl& c = *BakenCtrlHaupttab;
        c.InitForm();
        c.eNebenFkt = eNebenFkt;
        c.sNebenFktParam = sNebenFktParam;
        oProgrammFkt->SetSichtbarInHauptwin(c.Form->pFormBaken, true, true);
        c.aktiv = true;
        c.AnpassungNachZoom();
        Spur(u"TKVModulBakenFkt.Postmessage WM_FormShow_auf_Haupttab");
        // Posted, not sent: the window handles the message from the queue and not inside this
        // call.
        PostMessage(c.Form->Handle(), FormShow_auf_Haupttab, 0, 0);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulBakenFkt exception ZeigeAufHaupttab");
    }
    // The catch above swallows the exception, so this line is also reached after a failed showing
    // and the main window does not stay locked.
    if (lock == 1) ScreenSS().UnlockHauptwin(u"ZeigeAufHaupttab");
    Spur(u"TKVModulBakenFkt.ZeigeAufHaupttab out");
}

void TKVModulBakenFkt::ZeigeBakenModal() {
    NurUIThread("TKVModulBakenFkt.ZeigeBakenModal");
    if (BakenCtrlModal && BakenCtrlModal->setupid != SetupID()) BakenCtrlModal.reset();
    if (!BakenCtrlModal) {
        BakenCtrlModal = std::make_unique<TBakenCtrl>();
        BakenCtrlModal->InitDirekt(false);
    }
    BakenCtrlModal->setupid = SetupID();
    // The window closes CAT at its end only when its own Start opened it: a link the QSO entry
    // holds stays open.
    if (oBakenFkt) oBakenFkt->CatGeoeffnet = false;
    try {
        BakenCtrlModal->Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulBakenFkt.ZeigeBakenModal");
    }
    // Without preloading the modal controller lives for one showing only. With it, the next call
    // finds the controller again and skips InitDirekt, provided the setup id is still the same.
    if (!KV7Fkt(eKV7FktPreload)) BakenCtrlModal.reset();
    if (oCatSS && oBakenFkt && oBakenFkt->CatGeoeffnet) {
        oCatSS->close_(false, u"Baken", true);
        oCatSS->ssProt(u"C baken/cat closed");
    }
    if (oBakenFkt) oBakenFkt->CatGeoeffnet = false;
}

// Returns eModulHideVersteckt only if an active window was taken off the tab; with no controller,
// or an inactive one, the answer is eModulHideNichts.
Byte TKVModulBakenFkt::HideHaupttab() {
    if (!BakenCtrlHaupttab) return eModulHideNichts;
    TBakenCtrl& c = *BakenCtrlHaupttab;
    if (!c.aktiv) {
        // With the chat switch on, the panel of an inactive window is made invisible as well,
        // though the result still reports that nothing was hidden.
        if (KV7Fkt(eKV7FktChat) && c.Form && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(c.Form->pFormBaken, false, true);
        return eModulHideNichts;
    }
    // The right-hand panel closes while the controller still exists and is aktiv, since
    // DoFormSpeichereRechtsCtrlHaupttab turns calls away once either is no longer the case.
    if (oProgrammFkt) oProgrammFkt->SchliesseRechtsCtrl();
    if (KV7Fkt(eKV7FktPreload)) {
        c.Entferne(true);
        if (c.Form && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(c.Form->pFormBaken, false, true);
    } else {
        // The panel leaves the main window first, because the reset below destroys the controller
        // that leads to it.
        if (c.Form && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(c.Form->pFormBaken, false, true);
        BakenCtrlHaupttab.reset();
    }
    if (oProgrammFkt) oProgrammFkt->resetHauptwinPanelSchalterLinksRand();
    return eModulHideVersteckt;
}

bool TKVModulBakenFkt::DoFormInitRechtsCtrlHaupttab() {
    // False tells the caller that the beacon window did not take the call: the switch is off, or
    // no active window is on the tab.
    if (!KV7Fkt(eKV7FktRechts) || !BakenCtrlHaupttab || !BakenCtrlHaupttab->aktiv) return false;
    BakenCtrlHaupttab->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulBakenFkt::DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts) || !BakenCtrlHaupttab || !BakenCtrlHaupttab->aktiv) return false;
    BakenCtrlHaupttab->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
    return true;
}

void TKVModulBakenFkt::AnpassungNachZoom() {
    if (KV7Fkt(eKV7FktZoom) && BakenCtrlHaupttab) BakenCtrlHaupttab->AnpassungNachZoom();
}

void TKVModulBakenFkt::EntfernePreloads() {
    BakenCtrlModal.reset();
    // A window still on the main tab leaves it before it goes.
    if (BakenCtrlHaupttab && BakenCtrlHaupttab->aktiv && BakenCtrlHaupttab->Form && oProgrammFkt)
        oProgrammFkt->SetSichtbarInHauptwin(BakenCtrlHaupttab->Form->pFormBaken, false, true);
    BakenCtrlHaupttab.reset();
}

String TKVModulBakenFkt::NebenFunktionen() { return u"\"#" + Uebersetze(u"Baken-Fenster öffnen") + u"\""; }

// One pair of quotes encloses the whole comma-separated list, while each keyword is translated on
// its own.
String TKVModulBakenFkt::NebenKeywords() {
    return u"\"" + Uebersetze(u"Baken") + u"," + Uebersetze(u"Bakenverfolgung") + u"," + Uebersetze(u"Baken verfolgen") +
           u"\"";
}
