#include "entry/window/window_modules.h"

#include "entry/window/le_hooks.h"
#include "entry/window/le_layout_hooks.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"

namespace {

void LayoutHooks(THookListe& l) {
    static_assert(sizeof(TLELayoutHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.layout", "TLELayoutHooks.Erzeuge", LELayoutHooks().Erzeuge);
}

void Hooks(THookListe& l) {
    static_assert(sizeof(TLogEingabeHooks) == 5 * kHookGroesse, "every member listed");
    const TLogEingabeHooks& h = LogEingabeHooks();
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikCache", h.StatistikCache);
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikSub", h.StatistikSub);
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikAdd", h.StatistikAdd);
    l.Spaeter("online", "TLogEingabeHooks.QSOSenden", h.QSOSenden);
    l.Spaeter("mainwin", "TLogEingabeHooks.IstWartungsCall", h.IstWartungsCall);
}

}  // namespace

TModulListe EntryWindowModule() {
    TModul m;
    m.Name = "entry.window";
    m.Braucht = {"core.facade", "tables.qso", "tables.calls", "tables.projects", "mainwin.window"};
    m.Start = [] {
        if (!oKVModulLEFkt) oKVModulLEFkt = new TKVModulLEFkt();
        if (oKVModulHauptFkt) oKVModulHauptFkt->Registriere(eHauptModul_LE, oKVModulLEFkt);
    };
    m.Ende = [] {
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_LE, oKVModulLEFkt);
        delete oKVModulLEFkt;
        oKVModulLEFkt = nullptr;
    };
    m.Lebt = [] { return oKVModulLEFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        Hooks(l);
        LayoutHooks(l);
    };
    return {m};
}
