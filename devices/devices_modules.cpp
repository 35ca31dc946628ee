#include "devices/devices_modules.h"

#include "devices/keyer.h"
#include "devices/keyer_cat.h"
#include "devices/keyer_ptt.h"
#include "devices/keyer_sound.h"
#include "devices/keyer_texte.h"
#include "devices/keyer_winkey.h"
#include "devices/link/devices_link_hooks.h"
#include "foundation/lifetime.h"

TModulListe DevicesModule() {
    TModul m;
    m.Name = "devices.keyer";
    m.Braucht = {"devices.link", "cluster.tabellen", "core.settings", "ui.menus"};
    m.Start = [] {
        NurUIThread("devices.keyer Start");
        oCWKeyerEingFkt = new TCWKeyerEingFkt();
        for (Byte i = 1; i <= 10; ++i) oSoundkarteSysSS[i] = new TSoundkarteSysSS(i);
        oKeyerWinkeySS = new TKeyerWinkeySS();
        oKeyerPTTSS = new TKeyerPTTSS();
        oKeyerCatSS = new TKeyerCatSS();
        oKeyerSS = new TKeyerSS();
        GeraeteLinkHooks().Keyer = []() -> IKeyerSS* { return oKeyerSS; };
    };
    // Before the settings are written: the carrier dropped, a CAT number switched for keying
    // given back.
    m.DatenZu = [] {
        if (oKeyerSS) oKeyerSS->Beende();
    };
    m.Ende = [] {
        NurUIThread("devices.keyer Ende");
        GeraeteLinkHooks().Keyer = nullptr;
        if (oKeyerSS && oKeyerSS->isOpen()) oKeyerSS->close(false);
        delete oKeyerSS;
        oKeyerSS = nullptr;
        delete oKeyerCatSS;
        oKeyerCatSS = nullptr;
        delete oKeyerPTTSS;
        oKeyerPTTSS = nullptr;
        delete oKeyerWinkeySS;
        oKeyerWinkeySS = nullptr;
        for (Byte i = 10; i >= 1; --i) {
            delete oSoundkarteSysSS[i];
            oSoundkarteSysSS[i] = nullptr;
        }
        delete oCWKeyerEingFkt;
        oCWKeyerEingFkt = nullptr;
    };
    m.Lebt = [] { return oKeyerSS != nullptr || oCWKeyerEingFkt != nullptr; };
    return {std::move(m)};
}
