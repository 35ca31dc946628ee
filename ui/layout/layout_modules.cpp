#include "ui/layout/layout_modules.h"

#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_modul.h"
#include "ui/layout/layout_nachbarn.h"

TModulListe UiLayoutModule() {
    TModul m;
    m.Name = "ui.layout";
    m.Braucht = {"ui.widgets"};
    m.Start = LayoutModulStart;
    m.Ende = LayoutModulEnde;
    // The style of the colour scheme just read.
    m.DatenOffen = [] { oLayout->InitThemes(true); };
    m.Lebt = [] { return oLayout != nullptr; };
    m.Hooks = [](THookListe& l) {
        static_assert(sizeof(TLayoutDienste) == 1 * kHookGroesse, "every member listed");
        l.Spaeter("kv_labels_printing", "TLayoutDienste.LabelModulAktiv", LayoutDienste().LabelModulAktiv);
    };
    return {std::move(m)};
}
