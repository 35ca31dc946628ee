/*
 * Builds the one module entry of the layout engine, whose start creates the layout object that the
 * later data step uses and the alive test looks for.
 */
#include "ui/layout/layout_modules.h"

#include "ui/layout/button_bilder.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/label_rolle.h"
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
        l.Rolle(LabelDruckRolle());
        // The size check stops the build when the struct grows by a member, so that the new one
        // gets listed here too.
        static_assert(sizeof(kv::detail::TKnopfSystem) == 1 * kHookGroesse, "every member listed");
        l.System("TKnopfSystem.FontDa", kv::detail::KnopfSystem().FontDa);
        static_assert(sizeof(kv::detail::TLayoutSystem) == 1 * kHookGroesse, "every member listed");
        l.System("TLayoutSystem.StilSetzen", kv::detail::LayoutSystem().StilSetzen);
    };
    return {std::move(m)};
}
