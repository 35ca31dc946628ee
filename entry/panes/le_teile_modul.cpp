/*
 * Fills the entry window's hook tables with creators for three of its parts and with a callback
 * that passes call-book results to the look-up object. Start and end mirror each other: a hook set
 * in one has to be cleared in the other. A third function only reads other hooks and reports them
 * by name to a list.
 */
#include "entry/panes/le_teile_modul.h"

#include "entry/panes/express_modus.h"
#include "entry/panes/le_control_cat.h"
#include "entry/panes/le_control_extern.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/le_hooks.h"
#include "entry/window/logeingabe.h"
#include "foundation/modules.h"

void StarteLEGeraeteTeile() {
    TLETeileHooks& t = LETeileHooks();
    t.ErstelleCat = [](TLogEingabeAM& w) -> std::unique_ptr<TLECat> { return std::make_unique<TLEControlCat>(&w); };
    t.ErstelleExtern = [](TLogEingabeAM& w) -> std::unique_ptr<TLEExtern> {
        return std::make_unique<TLEControlExtern>(&w);
    };
    t.ErstelleXPress = [](TLogEingabeAM& w) -> std::unique_ptr<TLEXPress> {
        return std::make_unique<TLEControlXPress>(&w);
    };
    // A null window, or one whose look-up object has another class, is skipped silently.
    LogeingamHooks().CallbookEintragen = [](TLogEingabeAM* w, const String& call, bool gefunden) {
        if (auto* e = w ? dynamic_cast<TLEControlExtern*>(w->LEControlExtern.get()) : nullptr)
            e->callbookauto_eintragen(call, gefunden);
    };
}

void BeendeLEGeraeteTeile() {
    TLETeileHooks& t = LETeileHooks();
    t.ErstelleCat = nullptr;
    t.ErstelleExtern = nullptr;
    t.ErstelleXPress = nullptr;
    LogeingamHooks().CallbookEintragen = nullptr;
}

void LEGeraeteTeileHooks(THookListe& l) {
    // Stops the build when a hook is added to the struct but not reported below.
    static_assert(sizeof(TLEAuswahlHooks) == 2 * kHookGroesse, "every member listed");
    const TLEAuswahlHooks& a = LEAuswahlHooks();
    l.Von("entry.settings", "TLEAuswahlHooks.ModeAuswahl", a.ModeAuswahl);
    l.Von("entry.settings", "TLEAuswahlHooks.BandAuswahl", a.BandAuswahl);
    static_assert(sizeof(TLEXPressHooks) == 1 * kHookGroesse, "every member listed");
    const TLEXPressHooks& x = LEXPressHooks();
    l.Von("entry.settings", "TLEXPressHooks.LogFilter", x.LogFilter);
}
