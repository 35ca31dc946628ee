#include "entry/window/window_modules.h"

#include "entry/window/le_hooks.h"
#include "entry/window/le_log_hooks.h"
#include "entry/window/le_layout_hooks.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"

namespace {

void LayoutHooks(THookListe& l) {
    static_assert(sizeof(TLELayoutHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.layout", "TLELayoutHooks.Erzeuge", LELayoutHooks().Erzeuge);
}

void Hooks(THookListe& l) {
    static_assert(sizeof(TLogEingabeHooks) == 19 * kHookGroesse, "every member listed");
    const TLogEingabeHooks& h = LogEingabeHooks();
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikCache", h.StatistikCache);
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikSub", h.StatistikSub);
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikAdd", h.StatistikAdd);
    l.Spaeter("online", "TLogEingabeHooks.QSOSenden", h.QSOSenden);
    l.Spaeter("mainwin", "TLogEingabeHooks.IstWartungsCall", h.IstWartungsCall);
    l.Von("entry.panes", "TLogEingabeHooks.GetWertePrim", h.GetWertePrim);
    l.Von("entry.panes", "TLogEingabeHooks.PostEdit_Call_1", h.PostEdit_Call_1);
    l.Von("entry.panes", "TLogEingabeHooks.TestDiplomFilter", h.TestDiplomFilter);
    l.Spaeter("radio devices", "TLogEingabeHooks.Beep", h.Beep);
    l.Spaeter("radio devices", "TLogEingabeHooks.Morse", h.Morse);
    l.Spaeter("call-sign databases", "TLogEingabeHooks.CallbookAbfrage", h.CallbookAbfrage);
    l.Spaeter("entry panes", "TLogEingabeHooks.XPressEnterInRST", h.XPressEnterInRST);
    l.Von("entry.settings", "TLogEingabeHooks.LogPaneEinschraenken", h.LogPaneEinschraenken);
    l.Von("entry.settings", "TLogEingabeHooks.UpdateBrowInCallChange", h.UpdateBrowInCallChange);
    l.Spaeter("radio devices", "TLogEingabeHooks.CatIsOpen", h.CatIsOpen);
    l.Spaeter("radio devices", "TLogEingabeHooks.FreqModeZuCAT", h.FreqModeZuCAT);
    l.Spaeter("entry settings", "TLogEingabeHooks.InRundenEingabe", h.InRundenEingabe);
    l.Spaeter("labels", "TLogEingabeHooks.LELabel", h.LELabel);
    l.Spaeter("entry panes", "TLogEingabeHooks.StatistikPaneUpdate", h.StatistikPaneUpdate);
}

void LogHooks(THookListe& l) {
    static_assert(sizeof(TLELogHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLELogHooks.Erzeuge", LELogHooks().Erzeuge);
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
        LogHooks(l);
        LayoutHooks(l);
    };
    return {m};
}
