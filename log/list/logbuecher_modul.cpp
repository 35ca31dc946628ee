/*
 * Shows the logbooks tab and the copy window on the main window's tab area and hides them again.
 * Start creates the function objects and the module object, then sets the logbook-switch hooks and
 * takes the log slot if it is empty; Ende undoes this in reverse order. Calls come in through
 * Zeige, which picks the window, and later through the hide, key and refresh methods, which act on
 * the window marked aktiv. The two window pointers are the shared state: the main window may free
 * the windows too, so a watcher component clears the pointers when that happens.
 */
#include "log/list/logbuecher_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "log/list/kopiere_form.h"
#include "log/list/logbuch_dialog.h"
#include "log/list/logbuch_fkt.h"
#include "log/list/logbuch_tab.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/logbuch_wechsel.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project_list.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

namespace {

TKVModulLogbuecher* g_modul = nullptr;
TDatenProjectEingFkt* g_eingFkt = nullptr;

bool Vorladen() { return KV7Fkt(eKV7FktPreload); }
Integer SetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }

// The start page again and the notice that the log list is not there yet.
void LogFehlt() {
    if (TkvHauptWin* w = KVHauptWin(); w && !w->Felder().startbildschirmsichtbar) w->hideall_(true, false);
    ZeigeModulFehlt(TKVModulHauptFkt::ModulName(eHauptModul_Log));
}

}  // namespace

TDatenProjectEingFkt& DatenProjectEingFkt() { return Gestartet(g_eingFkt, "TDatenProjectEingFkt"); }

TKVModulLogbuecher* KVModulLogbuecher() { return g_modul; }

// An ownerless component that receives the free notifications asked for with FreeNotification. It
// compares addresses only, so a window already being destroyed is not accessed.
class TKVModulLogbuecher::Waechter : public TComponent {
public:
    explicit Waechter(TKVModulLogbuecher* m) : TComponent(nullptr), m_(m) {}

protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op != opRemove) return;
        if (c == static_cast<TComponent*>(m_->projekte_)) m_->projekte_ = nullptr;
        if (c == static_cast<TComponent*>(m_->kopieren_)) m_->kopieren_ = nullptr;
    }

private:
    TKVModulLogbuecher* m_;
};

TKVModulLogbuecher::TKVModulLogbuecher() : waechter_(std::make_unique<Waechter>(this)) {}

// The windows go while waechter_ still exists, because members are destroyed after this body.
TKVModulLogbuecher::~TKVModulLogbuecher() {
    EntferneKopieren();
    EntferneProjekte();
}

Integer TKVModulLogbuecher::Zeige(const TKVModulAufruf& a) {
    if (a.f != eHauptFkt_ShowHaupt) return 0;
    if (a.i == -2) ZeigeAufHaupttabProjekte();
    else if (a.i == -1) {
        if (KV7Fkt(eKV7FktAllg)) ZeigeAufHaupttabKopieren();
        else ZeigeKopierenModal();
    } else LogFehlt();
    return 0;
}

// The pointer is cleared before the delete, so calls that come in while the window is being
// destroyed find none.
void TKVModulLogbuecher::EntferneProjekte() {
    THauptProjekteForm* f = projekte_;
    projekte_ = nullptr;
    delete f;
}

void TKVModulLogbuecher::EntferneKopieren() {
    TKopiereForm* f = kopieren_;
    kopieren_ = nullptr;
    delete f;
}

void TKVModulLogbuecher::ZeigeAufHaupttabProjekte() {
    NurUIThread("TKVModulProjekteFkt.ZeigeAufHaupttabProjekte");
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TKVModulProjekteFkt.ZeigeAufHaupttabProjekte in", 1);
    // 2 means the tab cannot be shown now, 1 that this call must unlock the main window at the
    // end. A missing oProgrammFkt counts as 2, so the code below may use it unchecked.
    const Byte lock = oProgrammFkt ? oProgrammFkt->LockAndSetHaupttab(u"Projekte") : 2;
    if (lock == 2) return;
    try {
        // A kept window belongs to the setup it was built under: built under 3 and shown under 5,
        // it is removed and built anew.
        if (projekte_ && projekteSetupID_ != SetupID()) EntferneProjekte();
        if (!projekte_) {
            projekte_ = THauptProjekteForm::InitDirekt(oProgrammFkt->GetHauptSkalForm());
            projekte_->FreeNotification(waechter_.get());
        }
        projekteSetupID_ = SetupID();
        projekte_->InitMitDaten();
        oProgrammFkt->SetSichtbarInHauptwin(projekte_->pForm, true, true);
        projekte_->aktiv = true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulProjekteFkt.ZeigeAufHaupttabProjekte");
    }
    // Reached after a logged exception too; otherwise the main window would stay locked.
    if (lock == 1) ScreenSS().UnlockHauptwin(u"ZeigeAufHaupttabProjekte");
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TKVModulProjekteFkt.ZeigeAufHaupttabProjekte out", 2);
}

void TKVModulLogbuecher::ZeigeAufHaupttabKopieren() {
    NurUIThread("TKVModulLogFkt.ZeigeAufHaupttabKopieren");
    const Byte lock = oProgrammFkt ? oProgrammFkt->LockAndSetHaupttab(u"Kopieren") : 2;
    if (lock == 2) return;
    try {
        // The copy window is not reused: each show builds one for the logbook that is active now.
        EntferneKopieren();
        const Integer akt = oProjecte ? oProjecte->GlobAktProject : 0;
        kopieren_ = TKopiereForm::initDirekt(oProgrammFkt->GetHauptSkalForm(), akt);
        if (kopieren_) kopieren_->FreeNotification(waechter_.get());
        oProgrammFkt->SetSichtbarInHauptwin(kopieren_->pForm, true, true);
        kopieren_->aktiv = true;
        // Posted, not sent: the window handles it from the message loop, after this method has
        // returned and unlocked the main window.
        PostMessage(kopieren_->Handle(), WM_FormShow_auf_Haupttab, 0, 0);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulLogFkt.ZeigeAufHaupttabKopieren");
    }
    if (lock == 1) ScreenSS().UnlockHauptwin(u"ZeigeAufHaupttabKopieren");
}

void TKVModulLogbuecher::ZeigeKopierenModal() {
    const Integer akt = oProjecte ? oProjecte->GlobAktProject : 0;
    const Integer nr = ToolsFkt().AuswahlZuvuzev(false, Uebersetze(u"Zweites Zuvuzev auswählen:"));
    // No choice, or the active logbook itself, opens no window: with 4 active, choosing 4 ends
    // here.
    if (nr <= 0 || nr == akt) return;
    std::unique_ptr<TKopiereForm> f(TKopiereForm::initDirekt(oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr, nr));
    f->ShowTransparentModal(nullptr);
}

// The copy window is handled first. If it is busy, the refusal returns at once and leaves the
// logbooks window untouched.
Byte TKVModulLogbuecher::HideHaupttab() {
    Byte r = eModulHideNichts;
    if (kopieren_) {
        // A mark action or a copy run on the window's stack stops first; the tab leaves after it.
        if (kopieren_->Beschaeftigt()) {
            kopieren_->StoppeUndSchliesse();
            return eModulHideVerweigert;
        }
        if (kopieren_->aktiv && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(kopieren_->pForm, false, true);
        EntferneKopieren();
        r = eModulHideVersteckt;
    }
    if (projekte_ && projekte_->aktiv) {
        projekte_->DoFormCloseOderHide();
        projekte_->aktiv = false;
        if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(projekte_->pForm, false, true);
        // With preloading the hidden window stays for the next show; aktiv is already false, so
        // EntfernePreloads may still free it.
        if (!Vorladen()) EntferneProjekte();
        r = eModulHideVersteckt;
    }
    return r;
}

// Keys go to one window only, and the logbooks window comes first.
void TKVModulLogbuecher::DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    if (projekte_ && projekte_->aktiv) projekte_->FormKeyDown(Sender, Key, Shift);
    else if (kopieren_ && kopieren_->aktiv) kopieren_->FormKeyDown(Sender, Key, Shift);
}

void TKVModulLogbuecher::DoFormKeyUpHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    if (kopieren_ && kopieren_->aktiv) kopieren_->FormKeyUp(Sender, Key, Shift);
}

void TKVModulLogbuecher::EntfernePreloads() {
    if (projekte_ && !projekte_->aktiv) EntferneProjekte();
    if (oDatenProjectFkt) oDatenProjectFkt->EntfernePreloads();
}

void TKVModulLogbuecher::ReinitProjectUndQSO() {
    if (projekte_ && projekte_->aktiv) projekte_->ReinitProjectUndQSO();
}

bool TKVModulLogbuecher::ProjekteSichtbarAufHaupttab() {
    return projekte_ && projekte_->aktiv && oProgrammFkt && oProgrammFkt->SichtbarInHauptwin(projekte_->pForm);
}

// Also reaches a hidden, preloaded window; without a window nothing happens.
void TKVModulLogbuecher::AktiviereProjectAusProjectListe(bool altspeichern) {
    if (projekte_) projekte_->AktiviereProjectAusProjectListe(altspeichern);
}

// =============================================================================================

TModul LogbuecherModul() {
    TModul m;
    m.Name = "log.logbooks";
    m.Braucht = {"log.list", "mainwin.window"};
    m.Start = [] {
        NurUIThread("log.logbooks Start");
        // The objects exist before the hooks and the slot are set, so a call through them finds
        // its target.
        g_eingFkt = new TDatenProjectEingFkt();
        oDatenProjectFkt = new TDatenProjectFkt();
        g_modul = new TKVModulLogbuecher();
        TLogbuchWechselHooks& w = LogbuchWechselHooks();
        w.AktivierenRef = [](Integer ref, bool alt) { DatenProjectFkt().AktivierenRef(ref, alt); };
        w.AktiviereProjectAusProjectListe = [](bool alt) {
            if (g_modul) g_modul->AktiviereProjectAusProjectListe(alt);
        };
        // The log tab's module takes the slot when it is there and hands -1 and -2 on.
        if (oKVModulHauptFkt && !oKVModulHauptFkt->Modul(eHauptModul_Log))
            oKVModulHauptFkt->Registriere(eHauptModul_Log, g_modul);
    };
    m.Ende = [] {
        NurUIThread("log.logbooks Ende");
        // Slot and hooks go before the objects, so no call can reach a deleted one.
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_Log, g_modul);
        LogbuchWechselHooks() = TLogbuchWechselHooks{};
        delete g_modul;
        g_modul = nullptr;
        delete oDatenProjectFkt;
        oDatenProjectFkt = nullptr;
        delete g_eingFkt;
        g_eingFkt = nullptr;
    };
    // One remaining object is enough to count as alive, so a start that broke off halfway shows
    // here too.
    m.Lebt = [] { return g_modul != nullptr || oDatenProjectFkt != nullptr || g_eingFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        // A new member changes the size and stops the build until it is listed below and the count
        // is raised.
        static_assert(sizeof(TLogbuchFktHooks) == 2 * kHookGroesse, "every member listed");
        TLogbuchFktHooks& h = LogbuchFktHooks();
        l.Von("awards.manage.dxcc", "TLogbuchFktHooks.DXCCAwardTabelleLoeschen", h.DXCCAwardTabelleLoeschen);
        l.Spaeter("kv_exchange", "TLogbuchFktHooks.AppImportLogAenderungen", h.AppImportLogAenderungen);
    };
    return m;
}
