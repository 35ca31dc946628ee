#include "ui/lists/lists_modules.h"

#include "ui/browser/brow_anzeige.h"
#include "ui/lists/brow_datengrid.h"
#include "ui/lists/brow_marken.h"
#include "ui/lists/brow_stringgrid.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/dbliste.h"

TModulListe UiListsModule() {
    TModul m;
    m.Name = "ui.lists";
    m.Braucht = {"ui.layout"};
    m.Start = [] {
        TBrowAnzeigeDienste& d = BrowAnzeigeDienste();
        d.StringGrid = [](TqkBrow* b) -> std::unique_ptr<TqkBrowStringGridCtrl> { return std::make_unique<TqkBrowStringGrid>(b); };
        d.DBGrid = [](TqkBrow* b) -> std::unique_ptr<TqkBrowDBGridCtrl> { return std::make_unique<TqkBrowDatenGridCtrl>(b); };
        d.DBListe = [](TqkBrow* b) -> std::unique_ptr<TqkBrowDBListeCtrl> { return std::make_unique<TqkBrowDBListe>(b); };
        d.Select = [](TqkBrow* b) -> std::unique_ptr<TqkBrowSelect> { return std::make_unique<TqkBrowMarken>(b); };
    };
    m.Ende = [] {
        TBrowAnzeigeDienste& d = BrowAnzeigeDienste();
        d.StringGrid = nullptr;
        d.DBGrid = nullptr;
        d.DBListe = nullptr;
        d.Select = nullptr;
    };
    m.Hooks = [](THookListe& l) {
        static_assert(sizeof(TDatenBrowCtrlHooks) == 1 * kHookGroesse, "every member listed");
        TDatenBrowCtrlHooks& h = DatenBrowCtrlHooks();
        l.Spaeter("kv_qsl", "TDatenBrowCtrlHooks.NeueFlaggen", h.NeueFlaggen);
    };
    return {std::move(m)};
}
