/*
 * Brings the award filter and catalogue functions up and down as one module and hands it out
 * together with the DXCC award module. Start creates the two global function objects, then three
 * services, and registers each service under its role as soon as it exists; Ende goes back through
 * the same steps in reverse. The data step runs between the two and reads either the catalogue or
 * the filters, depending on the speed switch. The services live in file-level pointers that Start
 * and Ende share, and both must run on the UI thread.
 */
#include "awards/manage/award_manage_modules.h"
#include "awards/manage/dxcc_award_matrix_rolle.h"

#include "awards/manage/dip_filter_eingabe.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/dip_listen.h"
#include "awards/manage/dip_listen_rolle.h"
#include "awards/manage/dxcc_award_modul.h"
#include "awards/manage/le_diplome_dienst.h"
#include "core/settings/general_switches.h"
#include "foundation/lifetime.h"
#include "foundation/modules.h"

#include <memory>

namespace {

std::unique_ptr<TLEDiplomeDienst> g_leDiplome;
std::unique_ptr<TDipListenDienst> g_dipListen;
std::unique_ptr<TDipFilterEingabeDienst> g_filterEingabe;

void Start() {
    NurUIThread("awards.manage Start");
    oDipFilterFkt = new TDipFilterFkt();
    oDipDiplomFkt = new TDipDiplomFkt();
    g_leDiplome = std::make_unique<TLEDiplomeDienst>();
    // The role gets only a reference while g_leDiplome keeps ownership. Without a current module
    // run the service is still built but stays unregistered.
    if (TModulLauf* l = LaufenderModulLauf()) l->Registriere(LEDiplomeRolle(), static_cast<ILEDiplome&>(*g_leDiplome));
    g_dipListen = std::make_unique<TDipListenDienst>();
    if (TModulLauf* l = LaufenderModulLauf()) l->Registriere(DipListenRolle(), static_cast<IDipListen&>(*g_dipListen));
    g_filterEingabe = std::make_unique<TDipFilterEingabeDienst>();
    if (TModulLauf* l = LaufenderModulLauf())
        l->Registriere(DipFilterEingabeRolle(), static_cast<IDipFilterEingabe&>(*g_filterEingabe));
}

void Ende() {
    NurUIThread("awards.manage Ende");
    // The role is withdrawn before the service is destroyed, so that nobody can reach a dead
    // object through it.
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(DipFilterEingabeRolle());
    g_filterEingabe.reset();
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(DipListenRolle());
    g_dipListen.reset();
    if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(LEDiplomeRolle());
    g_leDiplome.reset();
    delete oDipDiplomFkt;
    oDipDiplomFkt = nullptr;
    delete oDipFilterFkt;
    oDipFilterFkt = nullptr;
}

// The main window reads the filters at its start when the speed switch is on, the award catalogue
// when it is off (with it on, the award window reads the catalogue when it is first shown).
void DatenOffen() {
    // The two conditions exclude each other, so one call reads at most one of the two, and a flag
    // already set skips the reading.
    if (!KV7Fkt(eKV7FktSpeed) && !DipDiplomFkt().diplomeeingelesen) DipDiplomFkt().DiplomeEinlesen(false);
    if (KV7Fkt(eKV7FktSpeed) && !DipFilterFkt().filtereingelesen) DipFilterFkt().FilterEinlesen();
}

// The own awards before the catalogue tables close (nothing when the catalogue was not built).
void DatenZu() {
    if (oDipDiplomFkt) oDipDiplomFkt->DiplomeSpeichern();
}

}  // namespace

TModulListe AwardsManageModule() {
    TModul m;
    m.Name = "awards.manage";
    m.Braucht = {"awards.tables", "core.facade", "ui.reftables"};
    m.Start = Start;
    m.Ende = Ende;
    m.DatenOffen = DatenOffen;
    m.DatenZu = DatenZu;
    // Ende sets both pointers to null after deleting, so this turns false only once both objects
    // are gone.
    m.Lebt = [] { return oDipFilterFkt != nullptr || oDipDiplomFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(DipListenRolle());
        l.Rolle(DipFilterEingabeRolle());
        l.Rolle(DXCCAwardMatrixRolle());
    };
    return {std::move(m), DXCCAwardModul()};
}
