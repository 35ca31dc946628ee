/*
 * Connects the list controllers to the browser: the module's start fills the factories in
 * BrowAnzeigeDienste, and its end empties them again. Between the two, a browser can obtain its
 * string grid, data grid, data list and marks without knowing the concrete classes.
 */
#include "ui/lists/lists_modules.h"

#include "ui/browser/brow_anzeige.h"
#include "ui/lists/brow_datengrid.h"
#include "ui/lists/brow_marken.h"
#include "ui/lists/brow_stringgrid.h"
#include "ui/lists/qsl_rolle.h"
#include "ui/lists/satelliten_suche_rolle.h"
#include "ui/lists/dbliste.h"

TModulListe UiListsModule() {
    TModul m;
    m.Name = "ui.lists";
    m.Braucht = {"ui.layout"};
    m.Start = [] {
        // Each factory makes a new controller for the browser it is given and hands it over as a
        // unique_ptr, so the caller owns it.
        TBrowAnzeigeDienste& d = BrowAnzeigeDienste();
        d.StringGrid = [](TqkBrow* b) -> std::unique_ptr<TqkBrowStringGridCtrl> { return std::make_unique<TqkBrowStringGrid>(b); };
        d.DBGrid = [](TqkBrow* b) -> std::unique_ptr<TqkBrowDBGridCtrl> { return std::make_unique<TqkBrowDatenGridCtrl>(b); };
        d.DBListe = [](TqkBrow* b) -> std::unique_ptr<TqkBrowDBListeCtrl> { return std::make_unique<TqkBrowDBListe>(b); };
        d.Select = [](TqkBrow* b) -> std::unique_ptr<TqkBrowSelect> { return std::make_unique<TqkBrowMarken>(b); };
    };
    m.Ende = [] {
        TBrowAnzeigeDienste& d = BrowAnzeigeDienste();
        // After this the factories are empty and must not be called until the module starts again.
        d.StringGrid = nullptr;
        d.DBGrid = nullptr;
        d.DBListe = nullptr;
        d.Select = nullptr;
    };
    m.Hooks = [](THookListe& l) {
        // The display controllers of ui/browser, which has no module of its own, come from here.
        static_assert(sizeof(TBrowAnzeigeDienste) == 4 * kHookGroesse, "every member listed");
        // A member added to the struct needs its own entry below, and the count above must rise
        // with it.
        const TBrowAnzeigeDienste& d = BrowAnzeigeDienste();
        l.Von("ui.lists", "TBrowAnzeigeDienste.StringGrid", d.StringGrid);
        l.Von("ui.lists", "TBrowAnzeigeDienste.DBGrid", d.DBGrid);
        l.Von("ui.lists", "TBrowAnzeigeDienste.DBListe", d.DBListe);
        l.Von("ui.lists", "TBrowAnzeigeDienste.Select", d.Select);
        l.Rolle(QSLBilderRolle());
        l.Rolle(SatellitenSucheRolle());
    };
    return {std::move(m)};
}
