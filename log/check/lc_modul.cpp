#include "log/check/lc_modul.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "log/check/lc_abfrage.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <memory>

TKVModulLCFkt* oKVModulLCFkt = nullptr;

namespace {
Integer SetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }
}  // namespace

class TKVModulLCFkt::Waechter : public TComponent {
public:
    explicit Waechter(TKVModulLCFkt* m) : TComponent(nullptr), m_(m) {}

protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        if (op == opRemove && c == static_cast<TComponent*>(m_->haupttab_)) m_->haupttab_ = nullptr;
    }

private:
    TKVModulLCFkt* m_;
};

TKVModulLCFkt::TKVModulLCFkt() : waechter_(std::make_unique<Waechter>(this)) {}

TKVModulLCFkt::~TKVModulLCFkt() { EntferneHaupttab(); }

void TKVModulLCFkt::EntferneHaupttab() {
    TLogCheckForm_Abfrage* f = haupttab_;
    haupttab_ = nullptr;
    if (!f) return;
    if (f->aktiv && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pFormLogcheck, false, true);
    f->PreFormDestroy();
    delete f;
}

Integer TKVModulLCFkt::Zeige(const TKVModulAufruf& a) {
    NurUIThread("TKVModulLCFkt.Zeige");
    if (a.f == eHauptFkt_ShowModal)
        ZeigeModal(dynamic_cast<TCustomForm*>(a.t2), a.b, dynamic_cast<TdbProject*>(a.t1));
    else ZeigeAufHaupttab();
    return 0;
}

void TKVModulLCFkt::ZeigeAufHaupttab() {
    if (!oProgrammFkt || !oProjecte) return;
    const Byte lock = oProgrammFkt->LockAndSetHaupttab(Uebersetze(u"LogCheck"));
    if (lock == 2) return;
    try {
        TdbProject* logbuch = Projecte().getAktProject();
        const Integer nr = logbuch ? logbuch->autore() : 0;
        if (haupttab_ && (nr != projectautorehaupttab || setupID_ != SetupID())) EntferneHaupttab();
        projectautorehaupttab = nr;
        setupID_ = SetupID();
        if (!haupttab_ && logbuch) {
            haupttab_ = TLogCheckForm_Abfrage::initDirekt(oProgrammFkt->GetHauptSkalForm(), false, logbuch);
            haupttab_->FreeNotification(waechter_.get());
            haupttab_->PostFormCreate();
        }
        if (haupttab_) {
            oProgrammFkt->SetSichtbarInHauptwin(haupttab_->pFormLogcheck, true, true);
            haupttab_->aktiv = true;
            haupttab_->panelLogCheckAbfrageInnenResize();
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TKVModulLCFkt.ZeigeAufHaupttab");
    }
    if (lock == 1) ScreenSS().UnlockHauptwin(u"TKVModulLCFkt.ZeigeAufHaupttab");
}

void TKVModulLCFkt::ZeigeModal(TCustomForm* vonForm, bool vonLabel, TdbProject* dbProject) {
    if (!dbProject && oProjecte) dbProject = Projecte().getAktProject();
    if (!dbProject) return;
    std::unique_ptr<TLogCheckForm_Abfrage> f(TLogCheckForm_Abfrage::initDirekt(Application, vonLabel, dbProject));
    if (oProgrammFkt && vonForm && vonForm == oProgrammFkt->GetHauptSkalForm()) {
        f->VonForm = vonForm;
        if (vonForm->WindowState() == wsMaximized) {
            f->SetBounds(0, 0, f->Width(), f->Height());
            f->SetWindowState(wsMaximized);
        } else {
            f->SetWindowState(vonForm->WindowState());
            f->SetBounds(vonForm->Left(), vonForm->Top(), vonForm->Width(), vonForm->Height());
        }
    }
    f->ShowTransparentModal(nullptr);
    f->aktiv = false;
}

Byte TKVModulLCFkt::HideHaupttab() {
    if (!haupttab_ || !haupttab_->aktiv) return eModulHideNichts;
    if (haupttab_->imLauf) {
        haupttab_->btnLogCheckStartKv3Click(haupttab_->btnLogCheckStopKv7);
        return eModulHideVerweigert;
    }
    haupttab_->DoFormCloseOderHide();
    if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(haupttab_->pFormLogcheck, false, true);
    if (!KV7Fkt(eKV7FktPreload)) EntferneHaupttab();
    return eModulHideVersteckt;
}

void TKVModulLCFkt::DoFormKeyDownHaupttab(TObject* Sender, Word& Key, TShiftState Shift) {
    if (haupttab_ && haupttab_->aktiv) haupttab_->FormKeyDown(Sender, Key, Shift);
}

void TKVModulLCFkt::AnpassungNachZoom() {
    if (haupttab_) haupttab_->AnpassungNachZoom(false);
}

void TKVModulLCFkt::EntfernePreloads() {
    if (haupttab_ && !haupttab_->aktiv) EntferneHaupttab();
}
