/*
 * Describes the standard dialogs as a module: what it needs, how it starts and ends, and the hook
 * members and roles it declares.
 */
#include "ui/menus/menus_modules.h"

#include "ui/menus/callbook_rolle.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/dialoge_modul.h"
#include "ui/menus/internet_rolle.h"
#include "ui/menus/einstellungen_rolle.h"
#include "ui/menus/logliste_rolle.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/menus/tools_fkt.h"

TModulListe UiMenusModule() {
    TModul m;
    m.Name = "ui.menus";
    m.Braucht = {"ui.layout"};
    m.Start = DialogeModulStart;
    m.Ende = DialogeModulEnde;
    // The module counts as running as long as the tool facade exists.
    m.Lebt = [] { return oToolsFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        // Breaks the build when TDialogeDienste gains or loses a member, so the list below has to
        // follow.
        static_assert(sizeof(TDialogeDienste) == 1 * kHookGroesse, "every member listed");
        TDialogeDienste& d = DialogeDienste();
        l.Von("ui.menus", "TDialogeDienste.FormKv4", d.FormKv4);
        l.Rolle(InternetRolle());
        l.Rolle(CallbookRolle());
        l.Rolle(LogListeRolle());
        l.Rolle(EinstellungenRolle());
        l.Rolle(StationsGeraeteRolle());
    };
    return {std::move(m)};
}
