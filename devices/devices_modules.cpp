/*
 * Builds and tears down the keyer and baken objects behind two module records, whose callbacks
 * create the global objects, close them and report whether some still exist. The keyer facade is
 * made together with its drivers and published through a hook of the link module; Ende withdraws
 * that hook first, then closes, then frees. TCatKeyingLink passes the facade's CAT requests on to
 * oCatSS, so the facade knows only ICatKeying. Both records need devices.link, and each Start and
 * Ende belongs on the UI thread.
 */
#include "devices/devices_modules.h"

#include "devices/baken.h"
#include "devices/baken_karte.h"
#include "devices/baken_modul.h"
#include "devices/keyer.h"
#include "devices/keyer_cat.h"
#include "devices/keyer_ptt.h"
#include "devices/keyer_sound.h"
#include "devices/keyer_texte.h"
#include "devices/keyer_winkey.h"
#include "devices/link/cat_ss.h"
#include "devices/link/devices_link_hooks.h"
#include "devices/link/rs232.h"
#include "foundation/lifetime.h"
#include "mainwin/window/modul_dispatcher.h"

namespace {

// The program's CAT link (TCatSS on port entry 1) as CW over CAT on transceiver 1 to 4 uses it.
class TCatKeyingLink final : public ICatKeying {
public:
    // oCatSS is looked up at every call and not kept, so a link that does not exist counts as
    // closed and one made later is found.
    bool isOpen() override { return oCatSS && oCatSS->isOpen(); }
    bool open_(String& zustand, std::function<void()> timer, bool manuell) override {
        return oCatSS && oCatSS->open_(zustand, std::move(timer), manuell);
    }
    void close_(const String& woher, bool hauptwin) override {
        if (oCatSS) oCatSS->close_(false, woher, hauptwin);
    }
    bool Anhalten() override { return oCatSS && oCatSS->anhalten; }
    void SetAnhalten(bool an) override {
        if (oCatSS) oCatSS->anhalten = an;
    }
    void SendCW(const AnsiString& s, bool direkt) override { CatLinkSendCW(Link(), s, direkt); }
    void SetCWSpeed(Integer bpm) override { CatLinkSetCWSpeed(Link(), bpm); }
    void StopCW() override { CatLinkStopCW(Link()); }
    Integer GetCWSpeed() override { return CatLinkGetCWSpeed(Link()); }
    bool BeimSenden() override { return oCatSS && oCatSS->BeimSenden(); }

private:
    // Assembled anew for each CW command, so a change of port object, transceiver type or speed
    // takes effect with the next command.
    TCatCWLink Link() {
        return {*RS232Objekte[1], oCatSS->bytTrxManufact_, oCatSS->bytTrxTyp_, oCatSS->bolbeimsenden, oCatSS->BPM};
    }
};

}  // namespace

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
        oCatKeying = new TCatKeyingLink();
        // The lambda reads oKeyerSS when it is called, not now; the hook therefore follows the
        // global pointer.
        GeraeteLinkHooks().Keyer = []() -> IKeyerSS* { return oKeyerSS; };
    };
    // Before the settings are written: the carrier dropped, a CAT number switched for keying
    // given back.
    m.DatenZu = [] {
        if (oKeyerSS) oKeyerSS->Beende();
    };
    m.Ende = [] {
        NurUIThread("devices.keyer Ende");
        // The hook goes first, so that nobody fetches the facade while it is being closed and
        // freed.
        GeraeteLinkHooks().Keyer = nullptr;
        // Closing is forwarded to the driver or to oCatKeying, so it has to happen while all of
        // them still exist.
        if (oKeyerSS && oKeyerSS->isOpen()) oKeyerSS->close(false);
        delete oKeyerSS;
        oKeyerSS = nullptr;
        delete oCatKeying;
        oCatKeying = nullptr;
        delete oKeyerCatSS;
        oKeyerCatSS = nullptr;
        delete oKeyerPTTSS;
        oKeyerPTTSS = nullptr;
        delete oKeyerWinkeySS;
        oKeyerWinkeySS = nullptr;
        // Byte is unsigned: the loop ends when i reaches 0, before a further decrement could wrap
        // to 255.
        for (Byte i = 10; i >= 1; --i) {
            delete oSoundkarteSysSS[i];
            oSoundkarteSysSS[i] = nullptr;
        }
        delete oCWKeyerEingFkt;
        oCWKeyerEingFkt = nullptr;
    };
    // oCWKeyerEingFkt is made first and freed last, so its pointer spans the whole life of the
    // module.
    m.Lebt = [] { return oKeyerSS != nullptr || oCWKeyerEingFkt != nullptr || oCatKeying != nullptr; };

    TModul b;
    b.Name = "devices.baken";
    b.Braucht = {"devices.link", "core.settings", "mainwin.window"};
    b.Start = [] {
        NurUIThread("devices.baken Start");
        oBakenFkt = new TBakenFkt();
        SetKVModulBakenFkt(new TKVModulBakenFkt());
        if (oKVModulHauptFkt) oKVModulHauptFkt->Registriere(eHauptModul_Baken, KVModulBakenFkt());
    };
    b.Ende = [] {
        NurUIThread("devices.baken Ende");
        // The pointer is fetched before the global is cleared; the dispatcher then drops its entry
        // before the object is deleted, so it holds no dangling pointer.
        TKVModulBakenFkt* mod = KVModulBakenFkt();
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_Baken, mod);
        SetKVModulBakenFkt(nullptr);
        delete mod;
        delete oBakenFkt;
        oBakenFkt = nullptr;
    };
    b.Lebt = [] { return oBakenFkt != nullptr || KVModulBakenFkt() != nullptr; };
    b.Hooks = [](THookListe& l) { l.Rolle(BakenKartenRolle()); };
    return {std::move(m), std::move(b)};
}
