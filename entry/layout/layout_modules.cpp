#include "entry/layout/layout_modules.h"

#include "entry/layout/le_control_layout.h"
#include "entry/layout/le_feldtausch_dialog.h"
#include "entry/layout/le_fontscale_dialog.h"

namespace {

void Hooks(THookListe& l) {
    static_assert(sizeof(TLEFontscaleHooks) == 2 * kHookGroesse, "every member listed");
    const TLEFontscaleHooks& h = LEFontscaleHooks();
    l.Von("entry.settings", "TLEFontscaleHooks.LESchrift", h.LESchrift);
    l.Spaeter("cluster", "TLEFontscaleHooks.Clustersetup", h.Clustersetup);
    static_assert(sizeof(TLEKeyerHooks) == 4 * kHookGroesse, "every member listed");
    const TLEKeyerHooks& k = LEKeyerHooks();
    l.Spaeter("devices", "TLEKeyerHooks.IsOpen", k.IsOpen);
    l.Spaeter("devices", "TLEKeyerHooks.Open", k.Open);
    l.Spaeter("devices", "TLEKeyerHooks.SetCQ", k.SetCQ);
    l.Spaeter("devices", "TLEKeyerHooks.Bpm", k.Bpm);
}

}  // namespace

TModulListe EntryLayoutModule() {
    TModul m;
    m.Name = "entry.layout";
    m.Braucht = {"entry.window"};
    m.Start = [] {
        oLEFeldertauschFkt = new TLEFeldertauschFkt;
        LETeileHooks().ErstelleLayout = [](TLogEingabeAM& w) -> std::unique_ptr<TLELayout> {
            return std::make_unique<TLEControlLayout>(w);
        };
    };
    m.Ende = [] {
        LETeileHooks().ErstelleLayout = nullptr;
        delete oLEFeldertauschFkt;
        oLEFeldertauschFkt = nullptr;
    };
    m.Lebt = [] { return oLEFeldertauschFkt != nullptr; };
    m.Hooks = Hooks;
    return {m};
}
