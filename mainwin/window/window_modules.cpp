/*
 * Ties the main window's dispatcher and preloads into the program's module list. Start creates
 * both objects and hands out callbacks through which the facade, the search of the right-hand
 * panel and the storage layer reach the main window without depending on it. The callbacks look
 * the global pointers up at each call, so they cope with a missing object. Ende takes the
 * callbacks back before it deletes the objects. Hooks reports the roles and hook members that
 * other modules fill, each hook member with the name of the module responsible.
 */
#include "mainwin/window/window_modules.h"

#include "mainwin/window/alle_dateien_hooks.h"
#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/logformate_rolle.h"
#include "mainwin/window/chat_rolle.h"
#include "mainwin/window/karte_daten_rolle.h"
#include "mainwin/window/startseite_rolle.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "mainwin/window/haupt_befehle.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/log_suche_rolle.h"
#include "mainwin/window/logbuch_wechsel.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/online_rollen.h"
#include "mainwin/window/start_fenster.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "core/settings/setups.h"
#include "core/facade/program_facade.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/storage_hooks.h"

#include <fstream>

namespace {

// What the facade and the right-hand panel's search reach of the main window and its dispatcher.
void HauptDiensteStart() {
    // Needs the facade object, which is why the module names core.facade as a requirement; without
    // it this callback is left out and the others are still set.
    if (oProgrammFkt)
        oProgrammFkt->Dienste().HauptWert2ScreenX = [](Integer wert) {
            TkvHauptWin* h = KVHauptWin();
            // Before the main window exists and after it is gone the value comes back unscaled.
            return h ? h->Wert2ScreenX(wert, eFontFaktorWidth) : wert;
        };
    TRechtsSucheDienste& s = RechtsSucheDienste();
    // The list stays owned by the dispatcher; the caller gets a plain pointer that is valid only
    // as long as the dispatcher lives, or null without one.
    s.Funktionen = []() -> const TStringList* { return oKVModulHauptFkt ? oKVModulHauptFkt->tsSucheAlleFunktionen.get() : nullptr; };
    s.Einstellungen = []() -> const TStringList* {
        return oKVModulHauptFkt ? oKVModulHauptFkt->tsSucheAlleEinstellungen.get() : nullptr;
    };
    s.EuleGetDaten = [](TCustomForm* f, const String& wort, TBitmap* bild, TEuleDaten& d) {
        return oKVModulHauptFkt && oKVModulHauptFkt->GetDaten(f, wort, bild, d);
    };
    // A function opens with its number, a window's settings with its right-hand panel.
    s.OeffneModul = [](enumHauptModul modul, Integer fktnr, const String& caption) {
        if (!oKVModulHauptFkt || fktnr > 255) return;
        // A negative number stands for a window's settings and opens the right-hand panel; 12, for
        // example, is passed on as function 12. Numbers above 255 were turned away before this
        // cast.
        const enumNebenFkt ff = fktnr < 0 ? eNebenFkt_OeffneRechts : static_cast<enumNebenFkt>(fktnr);
        oKVModulHauptFkt->HauptFkt(modul, eHauptFkt_ShowHaupt, ff, false, 0, caption, nullptr, nullptr, 0);
    };
}

// Mirrors HauptDiensteStart: every callback set there is emptied here, so a later call can't run
// into the ended module.
void HauptDiensteEnde() {
    if (oProgrammFkt) oProgrammFkt->Dienste().HauptWert2ScreenX = nullptr;
    TRechtsSucheDienste& s = RechtsSucheDienste();
    s.Funktionen = nullptr;
    s.Einstellungen = nullptr;
    s.EuleGetDaten = nullptr;
    s.OeffneModul = nullptr;
}

}  // namespace

TModulListe MainwinWindowModule() {
    TModul m;
    m.Name = "mainwin.window";
    m.Braucht = {"core.facade"};
    m.Start = [] {
        oKVModulHauptFkt = new TKVModulHauptFkt();
        oPreloadsFkt = new TPreloadsFkt();
        // While the start window shows, the storage layer reports its steps there.
        StorageHooks().Startfenster = [](const String& text, Integer pos, Integer max) {
            // False tells the storage layer that no start window took the report. The pointer is
            // read at each call because the start window comes and goes while this hook stays set.
            if (!oStartWinCtrl) return false;
            oStartWinCtrl->UpdateAnzeige(text, pos, max);
            return true;
        };
        HauptDiensteStart();
    };
    // First the ways in are cut, then the objects go, in reverse order of their creation. The
    // pointers are set to null after each delete, since the callbacks and Lebt test them.
    m.Ende = [] {
        HauptDiensteEnde();
        StorageHooks().Startfenster = nullptr;
        // Assigning a fresh structure clears all its members at once, so a new hook needs no line
        // of its own here.
        HauptErweiterungHooks() = THauptErweiterungHooks{};
        FreigebeStartfenster();
        delete oPreloadsFkt;
        oPreloadsFkt = nullptr;
        delete oKVModulHauptFkt;
        oKVModulHauptFkt = nullptr;
    };
    // Counts as alive while even one of the two objects is left, so a half-finished Ende shows up
    // too.
    m.Lebt = [] { return oKVModulHauptFkt != nullptr || oPreloadsFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(LogFktSucheRolle());
        l.Rolle(OnlineLogRolle());
        l.Rolle(QSLPortaleRolle());
        l.Rolle(AppLinkRolle());
        l.Rolle(StartZustimmungRolle());
        // Stops the build when a member is added to the structure: with a tenth hook the size no
        // longer equals nine, and both the list below and the number have to be extended. The two
        // checks further down work the same way.
        static_assert(sizeof(THauptErweiterungHooks) == 9 * kHookGroesse, "every member listed");
        THauptErweiterungHooks& e = HauptErweiterungHooks();
        l.Von("entry.window", "THauptErweiterungHooks.LECheckSaveQSO", e.LECheckSaveQSO);
        l.Von("entry.window", "THauptErweiterungHooks.LESchalteFarbe", e.LESchalteFarbe);
        l.Von("entry.window", "THauptErweiterungHooks.LEFarbeEingabebereich", e.LEFarbeEingabebereich);
        l.Von("entry.window", "THauptErweiterungHooks.LEOeffneFarbeinstellungen", e.LEOeffneFarbeinstellungen);
        l.Von("entry.window", "THauptErweiterungHooks.LETetherUebernahmeCluster", e.LETetherUebernahmeCluster);
        l.Von("entry.window", "THauptErweiterungHooks.LEAktualisiereVonRechts", e.LEAktualisiereVonRechts);
        l.Von("entry.window", "THauptErweiterungHooks.LEAktualisiereListenVonRechts", e.LEAktualisiereListenVonRechts);
        l.Von("entry.settings", "THauptErweiterungHooks.LEChangebrLayout", e.LEChangebrLayout);
        l.Von("entry.settings", "THauptErweiterungHooks.ListenfarbenPanel", e.ListenfarbenPanel);
        static_assert(sizeof(TAlleDateienHooks) == 2 * kHookGroesse, "every member listed");
        l.Von("cluster.tabellen", "TAlleDateienHooks.ClusterSchliessen", AlleDateienHooks().ClusterSchliessen);
        l.Von("awards.manage.dxcc", "TAlleDateienHooks.DXCCAwardSchliessen", AlleDateienHooks().DXCCAwardSchliessen);
        static_assert(sizeof(TLogbuchWechselHooks) == 2 * kHookGroesse, "every member listed");
        TLogbuchWechselHooks& w = LogbuchWechselHooks();
        l.Von("log.logbooks", "TLogbuchWechselHooks.AktivierenRef", w.AktivierenRef);
        l.Von("log.logbooks", "TLogbuchWechselHooks.AktiviereProjectAusProjectListe", w.AktiviereProjectAusProjectListe);
        l.Rolle(LogFormateRolle());
        l.Rolle(AusbildungslogRolle());
        l.Rolle(StartseiteRolle());
        l.Rolle(WartungsdiensteRolle());
        l.Rolle(ChatRolle());
        l.Rolle(KarteDatenRolle());
    };
    return {std::move(m)};
}
