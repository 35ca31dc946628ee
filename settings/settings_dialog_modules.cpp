#include "settings/settings_dialog_modules.h"

#include "core/facade/program_facade.h"
#include "foundation/lifetime.h"
#include "settings/einstellungen_ctrl.h"
#include "settings/externe_db.h"
#include "ui/menus/einstellungen_rolle.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"
#include "ui/rightpanel/geraete_hooks.h"

namespace {

// The links of the privacy dialog: the external look-up dialog and the GPS page of the dialog; the
// external look-up dialog at an entry for the online services.
class TEinstellungen final : public IEinstellungen {
public:
    void EinstellungLEWeb() override { ZeigeEinstellungenExterneDB(0); }
    void EinstellungenExterneDB(Integer zeile) override { ZeigeEinstellungenExterneDB(zeile); }
    void EinstellungGPS() override {
        ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartGPS);
    }
};

// The right-hand device panels get the settings controller without a window; the web look-up
// panel gets the external look-up controller without its form.
class TEinstellungenRechts final : public IEinstellungenRechts {
public:
    std::unique_ptr<IEinstellungenKVCtrl> ErstelleEinstellungenKVCtrl() override {
        return std::make_unique<TEinstellungenKVCtrlProgramm>(eProgEinstStartNone);
    }
    std::unique_ptr<IEinstellungenExterneDBCtrl> ErstelleEinstellungenExterneDBCtrl() override {
        return std::make_unique<TEinstellungenExterneDBCtrl>(0);
    }
};

TEinstellungen g_einstellungen;
TEinstellungenRechts g_rechts;

void Start() {
    NurUIThread("settings.dialog");
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.EinstellungenInitDirekt = [](enumProgEinstellungStart start) -> std::unique_ptr<TEinstellungenKVCtrl> {
            return std::make_unique<TEinstellungenKVCtrlProgramm>(start);
        };
        d.EinstellungenPreload = []() -> std::unique_ptr<TEinstellungenKVCtrl> {
            return TEinstellungenKVCtrlProgramm::Preload(eProgEinstStartNone);
        };
    }
    LaufenderModulLauf()->Registriere(EinstellungenRolle(), static_cast<IEinstellungen&>(g_einstellungen));
    LaufenderModulLauf()->Registriere(EinstellungenRechtsRolle(), static_cast<IEinstellungenRechts&>(g_rechts));
}

void Ende() {
    NurUIThread("settings.dialog");
    LaufenderModulLauf()->Abmelden(EinstellungenRechtsRolle());
    LaufenderModulLauf()->Abmelden(EinstellungenRolle());
    if (oProgrammFkt) {
        // A kept controller and its window go with the module that made them.
        ProgrammFkt().EinstellungenKVCtrl.reset();
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.EinstellungenInitDirekt = nullptr;
        d.EinstellungenPreload = nullptr;
    }
}

}  // namespace

TModulListe SettingsDialogModule() {
    TModul m;
    m.Name = "settings.dialog";
    m.Braucht = {"core.facade", "mainwin.window", "ui.menus", "ui.rightpanel"};
    m.Start = Start;
    m.Ende = Ende;
    return {m};
}
