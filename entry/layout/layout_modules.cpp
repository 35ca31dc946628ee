/*
 * Connects the layout object to the entry window without the window having to know its class.
 * Start creates the field-swap object and sets two hooks: one with which a window gets its layout,
 * one that opens the tab-order dialog. Ende clears both hooks and then deletes the object, whose
 * pointer also tells Lebt whether the module is running.
 */
#include "entry/layout/layout_modules.h"

#include "entry/layout/le_control_layout.h"
#include "entry/layout/le_feldtausch_dialog.h"
#include "entry/layout/le_fontscale_dialog.h"
#include "entry/layout/tab_reihenfolge.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/logeingabe.h"

namespace {

void Hooks(THookListe& l) {
    // A new member in the hook structure stops the build here until it is entered below and the
    // factor is raised.
    static_assert(sizeof(TLEFontscaleHooks) == 1 * kHookGroesse, "every member listed");
    const TLEFontscaleHooks& h = LEFontscaleHooks();
    l.Von("entry.settings", "TLEFontscaleHooks.LESchrift", h.LESchrift);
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
        // The tab-order dialog of the field menu, for the field layout the window shows.
        LEZusatzHooks().TabReihenfolge = [](TLogEingabeAM* w, TdbProject* p) {
            // Without a window or logbook no dialog opens; a window without a layout object counts
            // as the Max layout.
            if (!w || !p) return;
            const enumLEFelderLayout l = w->LEControlLayout ? w->LEControlLayout->LEFelderLayout() : eLEFelderLayoutMax;
            TTabReihenfolgeCtrl c(w, p, l);
            c.Execute();
        };
    };
    m.Ende = [] {
        LETeileHooks().ErstelleLayout = nullptr;
        LEZusatzHooks().TabReihenfolge = nullptr;
        delete oLEFeldertauschFkt;
        oLEFeldertauschFkt = nullptr;
    };
    m.Lebt = [] { return oLEFeldertauschFkt != nullptr; };
    m.Hooks = Hooks;
    return {m};
}
