/*
 * Creates and frees the ten serial ports and the rig, GPS, rotor and sound objects, and offers
 * them to the program through one registered role. The role object owns none of them: each call
 * reads the global pointers afresh. Received data takes another path, from a port straight to the
 * receiver set for it at start.
 */
#include "devices/link/devices_link_modules.h"

#include "devices/link/cat_ss.h"
#include "devices/link/devices_link_hooks.h"
#include "devices/link/gps.h"
#include "devices/link/rotor.h"
#include "devices/link/rs232.h"
#include "devices/link/sound.h"
#include "foundation/lifetime.h"
#include "platform/sound/klang.h"

namespace {

// The station's devices of this library; the keyer comes with its own (devices.keyer).
class TStationsGeraete final : public IStationsGeraete {
public:
    ICatSS* Cat() override { return oCatSS; }
    // The hook is looked up on each call, so a keyer that is filled in after the start is still
    // found.
    IKeyerSS* Keyer() override { return GeraeteLinkHooks().Keyer ? GeraeteLinkHooks().Keyer() : nullptr; }
    IGPSSS* GPS() override { return oGPSSS; }
    IRotorSS* Rotor() override { return oRotorSS; }
    ISoundSS* Sound() override { return oSoundSS; }
    TGeraetePort Port(Integer slot) override {
        // The range test must come before the array access; slot 11, or a slot whose port does not
        // exist, yields a default-built result.
        if (slot < 1 || slot > 10 || !RS232Objekte[static_cast<size_t>(slot)]) return {};
        const TRS232Object& p = *RS232Objekte[static_cast<size_t>(slot)];
        return {p.bolOpenRs232, p.bytcomport, p.commerror};
    }
};

TStationsGeraete* g_geraete = nullptr;
TGeraeteLinkHooks g_hooks;

}  // namespace

TGeraeteLinkHooks& GeraeteLinkHooks() { return g_hooks; }

TModulListe DevicesLinkModule() {
    TModul m;
    m.Name = "devices.link";
    m.Braucht = {"core.settings", "tables.ref", "ui.menus"};
    m.Start = [] {
        NurUIThread("devices.link Start");
        for (Byte i = 1; i <= 10; ++i) RS232Objekte[i] = new TRS232Object(i);
        oCatSS = new TCatSS();
        oGPSSS = new TGPSSS();
        oRotorSS = new TRotorSS();
        oSoundSS = new TSoundSS();
        RS232Objekte[1]->SetEmpfaenger(oCatSS);
        RS232Objekte[2]->SetEmpfaenger(oGPSSS);
        RS232Objekte[4]->SetEmpfaenger(oRotorSS);
        g_geraete = new TStationsGeraete();
        // Registered last, so whoever fetches the role finds ports and devices already built.
        LaufenderModulLauf()->Registriere(StationsGeraeteRolle(), static_cast<IStationsGeraete&>(*g_geraete));
    };
    m.Ende = [] {
        NurUIThread("devices.link Ende");
        LaufenderModulLauf()->Abmelden(StationsGeraeteRolle());
        delete g_geraete;
        g_geraete = nullptr;
        // The ports close first: their receive threads end before the devices go.
        for (Byte i = 1; i <= 10; ++i)
            if (RS232Objekte[i]) RS232Objekte[i]->CloseRs232();
        StoppeKlang();
        delete oSoundSS;
        oSoundSS = nullptr;
        delete oRotorSS;
        oRotorSS = nullptr;
        delete oGPSSS;
        oGPSSS = nullptr;
        delete oCatSS;
        oCatSS = nullptr;
        // Entry 1 goes last; the Byte counter then reaches 0 and ends the loop without wrapping.
        for (Byte i = 10; i >= 1; --i) {
            delete RS232Objekte[i];
            RS232Objekte[i] = nullptr;
        }
    };
    m.Hooks = [](THookListe& l) {
        // A second hook in the struct stops the build here until the size and the list below are
        // extended.
        static_assert(sizeof(TGeraeteLinkHooks) == 1 * kHookGroesse);
        l.Von("devices.keyer", "TGeraeteLinkHooks.Keyer", GeraeteLinkHooks().Keyer);
    };
    // Port 1 stands for all ten, being the first made and the last freed.
    m.Lebt = [] { return oCatSS != nullptr || oGPSSS != nullptr || oRotorSS != nullptr || oSoundSS != nullptr || RS232Objekte[1] != nullptr; };
    return {std::move(m)};
}
