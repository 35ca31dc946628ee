#include "awards/window/award_window_modules.h"

#include "awards/manage/dip_auswertung_fkt.h"
#include "awards/window/dip_modul.h"
#include "awards/window/filter_dip_form.h"
#include "foundation/lifetime.h"
#include "mainwin/window/modul_dispatcher.h"

namespace {

void Start() {
    NurUIThread("awards.window Start");
    oDiplomAuswertungEingFkt = new TDiplomAuswertungEingFkt();
    oDipAuswertungFkt = new TDipAuswertungFkt();
    oKVModulDiplomFkt = new TKVModulDiplomFkt();
    if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_Diplom, oKVModulDiplomFkt);
}

void Ende() {
    NurUIThread("awards.window Ende");
    if (oKVModulHauptFkt && oKVModulDiplomFkt) KVModulHauptFkt().Entferne(eHauptModul_Diplom, oKVModulDiplomFkt);
    delete oKVModulDiplomFkt;
    oKVModulDiplomFkt = nullptr;
    delete oDipAuswertungFkt;
    oDipAuswertungFkt = nullptr;
    delete oDiplomAuswertungEingFkt;
    oDiplomAuswertungEingFkt = nullptr;
}

}  // namespace

TModulListe AwardsWindowModule() {
    TModul m;
    m.Name = "awards.window";
    m.Braucht = {"awards.manage", "mainwin.window"};
    m.Start = Start;
    m.Ende = Ende;
    m.Lebt = [] { return oKVModulDiplomFkt != nullptr || oDipAuswertungFkt != nullptr || oDiplomAuswertungEingFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(DipZusammenfassungRolle());
        l.Rolle(DipAuswertungListenRolle());
    };
    return {std::move(m)};
}
