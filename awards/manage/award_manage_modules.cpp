#include "awards/manage/award_manage_modules.h"

#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_listen_rolle.h"
#include "core/settings/general_switches.h"
#include "foundation/lifetime.h"

namespace {

void Start() {
    NurUIThread("awards.manage Start");
    oDipFilterFkt = new TDipFilterFkt();
}

void Ende() {
    NurUIThread("awards.manage Ende");
    delete oDipFilterFkt;
    oDipFilterFkt = nullptr;
}

// The main window reads the filters at its start when the speed switch is on.
void DatenOffen() {
    if (KV7Fkt(eKV7FktSpeed) && !DipFilterFkt().filtereingelesen) DipFilterFkt().FilterEinlesen();
}

}  // namespace

TModulListe AwardsManageModule() {
    TModul m;
    m.Name = "awards.manage";
    m.Braucht = {"awards.tables", "core.facade", "ui.reftables"};
    m.Start = Start;
    m.Ende = Ende;
    m.DatenOffen = DatenOffen;
    m.Lebt = [] { return oDipFilterFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(DipListenRolle());
        l.Rolle(DipFilterEingabeRolle());
    };
    return {std::move(m)};
}
