/*
 * Puts the reconciliation window on the main tab, takes it off again, and passes keys, side panel
 * calls, zoom and statistics counts on to it. AktualisierenCtrl is the shared state: it is made at
 * the first show, reused by later ones, and dropped on hiding when preloading is off. A show locks
 * the main window, hands the logbook to the controller and runs it. The controller becomes active
 * only later, so until then the forwarding methods that ask IstAktiv do nothing.
 */
#include "log/reconcile/abgleich_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "log/reconcile/aktualisieren_ctrl.h"
#include "log/reconcile/aktualisieren_form.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_panel.h"

TKVModulAbgleichFkt* oKVModulAbgleichFkt = nullptr;

// The static is built at its first use, so it does not depend on the order in which other files
// set up their globals.
String& AbgleichNebenFunktionCaption() {
    static String caption;
    return caption;
}

namespace {
void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
}  // namespace

TKVModulAbgleichFkt::TKVModulAbgleichFkt() = default;

// The caption is emptied by hand because the static behind it outlives this object.
TKVModulAbgleichFkt::~TKVModulAbgleichFkt() {
    AktualisierenCtrl.reset();
    AbgleichNebenFunktionCaption().clear();
}

Integer TKVModulAbgleichFkt::Zeige(const TKVModulAufruf& a) {
    NurUIThread("TKVModulAbgleichFkt.Zeige");
    if (a.f == eHauptFkt_ShowHaupt) ZeigeAufHaupttab(a.ff, a.s);
    return 0;
}

void TKVModulAbgleichFkt::ZeigeAufHaupttab(enumNebenFkt eNebenFkt, const String& sNebenFktParam) {
    Spur(u"TKVModulAbgleichFkt.ZeigeAufHaupttab in", 1);
    if (!oProgrammFkt) return;
    // Answer 2 ends the call before the cursor or the controller is touched. On answer 1 the main
    // window is unlocked at the end; any other answer shows the window without that unlock.
    const Byte lock = oProgrammFkt->LockAndSetHaupttab(u"-");
    if (lock == 2) return;
    const TCursor alt = Screen ? Screen->Cursor() : crDefault;
    if (Screen) Screen->SetCursor(crHourGlass);
    try {
        TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
        if (AktualisierenCtrl) AktualisierenCtrl->InitMitDaten(logbuch);
        else {
            AktualisierenCtrl = std::make_unique<TAktualisierenCtrl>();
            AktualisierenCtrl->InitDirekt(logbuch);
        }
        // Written at each show, so a reused controller does not keep the side function of the
        // previous one.
        AktualisierenCtrl->eNebenFkt = eNebenFkt;
        AktualisierenCtrl->sNebenFktParam = sNebenFktParam;
        AktualisierenCtrl->Execute();
        // Execute leaves Aktiv false, and the controller skips the adjustment of an inactive
        // window unless it is forced with true.
        AktualisierenCtrl->AnpassungNachZoom(true);
    } catch (const Exception&) {
        // The exception stops here, so the unlock and the return of the old cursor below still
        // happen.
        ProtokolliereAusnahme(u"TKVModulAbgleichFkt.ZeigeAufHaupttab");
    }
    if (lock == 1) ScreenSS().UnlockHauptwin(u"TKVModulAbgleichFkt.ZeigeAufHaupttab");
    if (Screen) Screen->SetCursor(alt);
    Spur(u"TKVModulAbgleichFkt.ZeigeAufHaupttab out", 2);
}

Byte TKVModulAbgleichFkt::HideHaupttab() {
    if (!AktualisierenCtrl) return eModulHideNichts;
    TAktualisierenCtrl& c = *AktualisierenCtrl;
    if (c.InAbgleich || (c.Form && c.Form->ImLauf())) {
        // A step runs: the switch is refused and stops it.
        c.Abgleichabbruchangefordert = true;
        return eModulHideVerweigert;
    }
    // Without preloading the controller and its window are deleted, and the next show builds both
    // anew.
    if (!KV7Fkt(eKV7FktPreload)) {
        AktualisierenCtrl.reset();
        return eModulHideVersteckt;
    }
    // Hide clears Aktiv, and with it off DoFormSpeichereRechtsCtrlHaupttab stores nothing, so the
    // side panel has to be closed before.
    if (c.Aktiv) {
        Spur(u"TKVModulAbgleichFkt.HideHaupttab in", 1);
        if (oProgrammFkt) oProgrammFkt->SchliesseRechtsCtrl();
        c.Hide();
        Spur(u"TKVModulAbgleichFkt.HideHaupttab out (1)", 2);
        return eModulHideVersteckt;
    }
    c.Hide();
    return eModulHideNichts;
}

void TKVModulAbgleichFkt::DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    // A parked window leaves the keys to the next module.
    if (IstAktiv()) AktualisierenCtrl->FormKeyDown(Sender, Key, Shift);
}

bool TKVModulAbgleichFkt::IstAktiv() const { return AktualisierenCtrl && AktualisierenCtrl->Aktiv; }

void TKVModulAbgleichFkt::OnStatistikFortschritt(Integer aktuell, Integer gesamt, Integer DXCCAdd, Integer DOKAdd,
                                                 Integer WAEAdd, Integer WAZAdd, Integer IOTAADD, Integer WASAdd,
                                                 Integer CountyAdd, Integer ContAdd, Integer LocAdd) {
    if (IstAktiv())
        AktualisierenCtrl->OnStatistikFortschritt(aktuell, gesamt, DXCCAdd, DOKAdd, WAEAdd, WAZAdd, IOTAADD, WASAdd,
                                                  CountyAdd, ContAdd, LocAdd);
}

// The answer tells whether the call was passed on: false when the side panel function is off or
// the window is not active.
bool TKVModulAbgleichFkt::DoFormInitRechtsCtrlHaupttab() {
    if (!KV7Fkt(eKV7FktRechts) || !IstAktiv()) return false;
    AktualisierenCtrl->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulAbgleichFkt::DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts) || !IstAktiv()) return false;
    AktualisierenCtrl->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
    return true;
}

void TKVModulAbgleichFkt::AnpassungNachZoom() {
    if (KV7Fkt(eKV7FktZoom) && AktualisierenCtrl) AktualisierenCtrl->AnpassungNachZoom(false);
}

void TKVModulAbgleichFkt::EntfernePreloads() {
    // A running step keeps its window; a shown one is taken off the main tab first.
    if (AktualisierenCtrl && !AktualisierenCtrl->InAbgleich) AktualisierenCtrl.reset();
}

// The caption is translated anew at each call. It is stored without quotes, and only the answer
// carries them.
String TKVModulAbgleichFkt::NebenFunktionen() {
    AbgleichNebenFunktionCaption() = u"#" + Uebersetze(u"Datenabgleich-Fenster öffnen");
    return u"\"" + AbgleichNebenFunktionCaption() + u"\"";
}

// Both keywords share one pair of quotes with a comma between them, as in "Daten abgleichen,QSOs
// auffüllen" when the translation leaves the texts as they are.
String TKVModulAbgleichFkt::NebenKeywords() {
    return u"\"" + Uebersetze(u"Daten abgleichen") + u"," + Uebersetze(u"QSOs auffüllen") + u"\"";
}
