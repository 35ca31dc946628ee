/*
 * Describes the right-panel module as a list with one entry, built anew on each call of
 * UiRightpanelModule. The entry carries the module's name, the module it needs, its start and end
 * functions, a liveness test and a callback that fills the hook list. That callback goes through
 * four hook structs, reached through accessor functions, and pairs their members with the module
 * named as provider; the Rolle calls add roles before and after them.
 */
#include "ui/rightpanel/rightpanel_modules.h"

#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/karten_rolle.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_le_hooks.h"
#include "ui/rightpanel/rechts_modul.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "ui/rightpanel/webbrowser_rolle.h"
#include "ui/rightpanel/lexikon_rolle.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"
#include "ui/rightpanel/satelliten_rolle.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/widgets/qk_nachbarn.h"

TModulListe UiRightpanelModule() {
    TModul m;
    m.Name = "ui.rightpanel";
    m.Braucht = {"ui.menus"};
    m.Start = RechtsModulStart;
    m.Ende = RechtsModulEnde;
    // Looks at the factory slot on each call, so the answer follows its present state; the cast
    // makes the lambda yield a bool instead of a copy of the slot.
    m.Lebt = [] { return static_cast<bool>(QkFormDienste().ErstelleRechtsCtrl); };
    m.Hooks = [](THookListe& l) {
        // The size checks tie a struct to the number of Von lines below it: a third member in
        // TRechtsDienste would make it larger than 2 * kHookGroesse and stop the build, a reminder
        // to register the new member here and raise the count.
        static_assert(sizeof(TRechtsDienste) == 2 * kHookGroesse, "every member listed");
        TRechtsDienste& d = RechtsDienste();
        l.Rolle(WebbrowserRolle());
        l.Von("entry.panes", "TRechtsDienste.FormIstLE", d.FormIstLE);
        l.Von("entry.panes", "TRechtsDienste.GetSplitviewRechts", d.GetSplitviewRechts);
        static_assert(sizeof(TRechtsSucheDienste) == 4 * kHookGroesse, "every member listed");
        TRechtsSucheDienste& s = RechtsSucheDienste();
        l.Von("mainwin.window", "TRechtsSucheDienste.Funktionen", s.Funktionen);
        l.Von("mainwin.window", "TRechtsSucheDienste.Einstellungen", s.Einstellungen);
        l.Von("mainwin.window", "TRechtsSucheDienste.EuleGetDaten", s.EuleGetDaten);
        l.Von("mainwin.window", "TRechtsSucheDienste.OeffneModul", s.OeffneModul);
        static_assert(sizeof(TLERechtsHooks) == 5 * kHookGroesse, "every member listed");
        TLERechtsHooks& le = LERechtsHooks();
        l.Von("entry.window", "TLERechtsHooks.LEFenster", le.LEFenster);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleEinstellungenCtrl", le.ErstelleEinstellungenCtrl);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleFavoritenCtrl", le.ErstelleFavoritenCtrl);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleLogsPanel", le.ErstelleLogsPanel);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleStatTabellePanel", le.ErstelleStatTabellePanel);
        static_assert(sizeof(TGeraeteHooks) == 1 * kHookGroesse, "every member listed");
        TGeraeteHooks& g = GeraeteHooks();
        l.Von("entry.panes", "TGeraeteHooks.LEXPressLayout", g.LEXPressLayout);
        l.Rolle(StatistikRolle());
        l.Rolle(SatellitenRolle());
        l.Rolle(RechtsKartenRolle());
        l.Rolle(EinstellungenRechtsRolle());
        l.Rolle(LexikonRolle());
        l.Rolle(DXClusterRolle());
    };
    return {std::move(m)};
}
