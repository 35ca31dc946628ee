/*
 * Keeps one award window for the main tab and decides when it is built, refilled, hidden or freed.
 * Showing and preloading take the same path: a stale window is removed, the current logbook number
 * is stored, and a window is created if none is left. Entferne is the module's own way to free it;
 * when the owner frees it instead, Waechter clears the pointer. Zoom changes are passed on to a
 * window that exists, keys and the right-hand panel only to one that is active.
 */
#include "awards/window/dip_modul.h"

#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/window/filter_dip_form.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

TKVModulDiplomFkt* oKVModulDiplomFkt = nullptr;

namespace {

Integer SetupID() { return oSetups ? oSetups->getSetupAllg()->setupid : 0; }

void Spur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

TComponent* Eigner() {
    if (oProgrammFkt && oProgrammFkt->GetHauptSkalForm()) return oProgrammFkt->GetHauptSkalForm();
    return Application;
}

Integer AktLogbuch() {
    TdbProject* p = oProjecte ? Projecte().getAktProject() : nullptr;
    return p ? p->autore() : 0;
}

// The hourglass for a while; the previous cursor comes back on every way out.
class TSanduhr {
public:
    TSanduhr() : alt_(Screen ? Screen->Cursor() : crDefault) {
        if (Screen) Screen->SetCursor(crHourGlass);
    }
    ~TSanduhr() {
        if (Screen) Screen->SetCursor(alt_);
    }
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;

private:
    TCursor alt_;
};

}  // namespace

// The window belongs to the main window, which frees it (and with it the content panel it lent
// to the main tab) before its own controls; the module then forgets it.
class TKVModulDiplomFkt::Waechter : public TComponent {
public:
    explicit Waechter(TKVModulDiplomFkt* m) : TComponent(nullptr), m_(m) {}

protected:
    void Notification(TComponent* c, TOperation op) override {
        TComponent::Notification(c, op);
        // The pointer is compared so that the removal of another component changes nothing. During
        // Entferne it is already null and nothing matches.
        if (op == opRemove && c == static_cast<TComponent*>(m_->DiplomformHaupttab)) m_->DiplomformHaupttab = nullptr;
    }

private:
    TKVModulDiplomFkt* m_;
};

TKVModulDiplomFkt::TKVModulDiplomFkt() : waechter_(std::make_unique<Waechter>(this)) {}

// waechter_ is still alive here, since members go after the destructor's body.
TKVModulDiplomFkt::~TKVModulDiplomFkt() { Entferne(); }

// Compares the logbook number stored at the last show or preload with the current one; without a
// window the answer is false.
bool TKVModulDiplomFkt::Veraltet() const {
    const TFilterDipForm* f = DiplomformHaupttab;
    return f && (projectautorehaupttab != AktLogbuch() || f->PreloadUngueltig || f->SetupID != SetupID());
}

void TKVModulDiplomFkt::Entferne() {
    TFilterDipForm* f = DiplomformHaupttab;
    // Cleared before the delete, so that calls arriving during the teardown find no window.
    DiplomformHaupttab = nullptr;
    if (!f) return;
    // An active window still has its panel in the main window; it is taken out before the form
    // goes.
    if (f->aktiv && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pFormFilter_, false, true);
    f->PreFormDestroy();
    delete f;
}

Integer TKVModulDiplomFkt::Zeige(const TKVModulAufruf& a) {
    NurUIThread("TKVModulDiplomFkt.Zeige");
    if (a.f != eHauptFkt_ShowHaupt) return 0;
    ZeigeAufHaupttab(a.i, a.ff, a.s);
    return 0;
}

void TKVModulDiplomFkt::ZeigeAufHaupttab(Integer was, enumNebenFkt eNebenFkt, const String& sNebenFktParam) {
    if (!oProgrammFkt) return;
    Spur(u"TKVModulDiplomFkt.ZeigeAufHaupttab in", 1);
    TSanduhr sanduhr;
    const Byte lock = oProgrammFkt->LockAndSetHaupttab(Uebersetze(u"LogCheck"));
    // At 2 the method leaves before Ende exists, so neither the unlock nor the closing trace runs.
    if (lock == 2) return;
    // Unlocks and traces on each way out from here, also on an exception. Declared after sanduhr,
    // it runs before the cursor comes back.
    struct Ende {
        Byte lock;
        ~Ende() {
            if (lock == 1) ScreenSS().UnlockHauptwin(u"TKVModulDiplomFkt.ZeigeAufHaupttab");
            Spur(u"TKVModulDiplomFkt.ZeigeAufHaupttab out", 2);
        }
    } ende{lock};
    // Has to stand before projectautorehaupttab is overwritten below, because Veraltet compares
    // the old number; the other way round a change of logbook would go unnoticed.
    if (Veraltet()) Entferne();
    if (KV7Fkt(eKV7FktSpeed)) {
        if (!DipDiplomFkt().diplomeeingelesen) DipDiplomFkt().DiplomeEinlesen(false);
        if (!DipFilterFkt().filtereingelesen) DipFilterFkt().FilterEinlesen();
    }
    projectautorehaupttab = AktLogbuch();
    if (DiplomformHaupttab) DiplomformHaupttab->initMitDaten(was);
    else {
        DiplomformHaupttab = TFilterDipForm::initDirekt(Eigner(), was);
        // Makes the window report its destruction to Waechter.
        DiplomformHaupttab->FreeNotification(waechter_.get());
        DiplomformHaupttab->SetupID = SetupID();
    }
    TFilterDipForm& f = *DiplomformHaupttab;
    if (was == 1) f.ltabsdiplomeClick();
    else if (was == 2) f.lTabsFilterClick();
    else if (was == 3) f.ltabsAuswertungenClick();
    oProgrammFkt->SetSichtbarInHauptwin(f.pFormFilter_, true, !KV7Fkt(eKV7FktSpeed));
    f.pFormFilter_->SetVisible(true);
    f.aktiv = true;
    // Without eKV7FktZoom the scaling is adjusted here, and only if the current resolution differs
    // from the main form's; with it AnpassungNachZoom below does the work.
    if (!KV7Fkt(eKV7FktZoom)) {
        auto* haupt = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm());
        if (haupt && Winskal().getBildschirmAufloesungDC() != Winskal().getBildschirmAufloesung(haupt)) {
            f.resizePanelButtons();
            for (TFilterDipForm::TListenSeite* s : {&f.Diplome, &f.Filter, &f.Auswertungen})
                s->brow->GridSetFontSettingsX(String(), 0, {});
        }
    }
    AnpassungNachZoom();
    f.FormShow();
    f.pFormFilterResize();
    f.panelUebersichtResize();
    // NebenFunktion takes no arguments, so its request is stored in the form first.
    f.eNebenFkt = eNebenFkt;
    f.sNebenFktParam = sNebenFktParam;
    f.NebenFunktion();
}

bool TKVModulDiplomFkt::LadeVorAufHaupttab() {
    Spur(u"TKVModulDiplomFkt.LadeVorAufHaupttab in", 1);
    // A window that is still current is kept, and the result is then false.
    if (Veraltet()) Entferne();
    projectautorehaupttab = AktLogbuch();
    bool neu = false;
    if (!DiplomformHaupttab) {
        DiplomformHaupttab = TFilterDipForm::initDirekt(Eigner(), 0);
        DiplomformHaupttab->FreeNotification(waechter_.get());
        DiplomformHaupttab->SetupID = SetupID();
        neu = true;
    }
    Spur(String(u"TKVModulDiplomFkt.LadeVorAufHaupttab out (") + (neu ? u"ja" : u"nein") + u")", 2);
    return neu;
}

Byte TKVModulDiplomFkt::HideHaupttab() {
    TFilterDipForm* f = DiplomformHaupttab;
    if (!f) return eModulHideNichts;
    // An inactive window counts as nothing hidden, even where its panel is taken out.
    if (!f->aktiv) {
        if (KV7Fkt(eKV7FktAllg) && oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pFormFilter_, false, true);
        return eModulHideNichts;
    }
    Spur(u"TKVModulDiplomFkt.HideHaupttab in", 1);
    if (oProgrammFkt) oProgrammFkt->SchliesseRechtsCtrl();
    if (KV7Fkt(eKV7FktPreload)) {
        f->DoFormCloseOderHide();
        if (oProgrammFkt) oProgrammFkt->SetSichtbarInHauptwin(f->pFormFilter_, false, true);
    } else {
        // Entferne takes the panel out itself, as the window is still marked active.
        Entferne();
    }
    if (oProgrammFkt) oProgrammFkt->resetHauptwinPanelSchalterLinksRand();
    Spur(u"TKVModulDiplomFkt.HideHaupttab out", 2);
    return eModulHideVersteckt;
}

void TKVModulDiplomFkt::DoFormKeyDownHaupttab(TObject*, Word& Key, TShiftState Shift) {
    if (DiplomformHaupttab && DiplomformHaupttab->aktiv) DiplomformHaupttab->FormKeyDown(nullptr, Key, Shift);
}

bool TKVModulDiplomFkt::DoFormInitRechtsCtrlHaupttab() {
    if (!KV7Fkt(eKV7FktRechts) || !DiplomformHaupttab || !DiplomformHaupttab->aktiv) return false;
    DiplomformHaupttab->DoFormInitRechtsCtrl();
    return true;
}

bool TKVModulDiplomFkt::DoFormSpeichereRechtsCtrlHaupttab(bool onclose_oder_neuaufbau) {
    if (!KV7Fkt(eKV7FktRechts) || !DiplomformHaupttab || !DiplomformHaupttab->aktiv) return false;
    DiplomformHaupttab->DoFormSpeichereRechtsCtrl(onclose_oder_neuaufbau);
    return true;
}

void TKVModulDiplomFkt::AnpassungNachZoom() {
    if (KV7Fkt(eKV7FktZoom) && DiplomformHaupttab) DiplomformHaupttab->AnpassungNachZoom(false);
}

// A window on the main tab stays: freeing it there would take its panel from under the main window.
void TKVModulDiplomFkt::EntfernePreloads() {
    if (DiplomformHaupttab && !DiplomformHaupttab->aktiv) Entferne();
}
