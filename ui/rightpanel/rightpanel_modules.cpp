#include "ui/rightpanel/rightpanel_modules.h"

#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_le_hooks.h"
#include "ui/rightpanel/rechts_modul.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "ui/widgets/qk_nachbarn.h"

TModulListe UiRightpanelModule() {
    TModul m;
    m.Name = "ui.rightpanel";
    m.Braucht = {"ui.menus"};
    m.Start = RechtsModulStart;
    m.Ende = RechtsModulEnde;
    m.Lebt = [] { return static_cast<bool>(QkFormDienste().ErstelleRechtsCtrl); };
    m.Hooks = [](THookListe& l) {
        static_assert(sizeof(TRechtsDienste) == 7 * kHookGroesse, "every member listed");
        TRechtsDienste& d = RechtsDienste();
        l.Spaeter("kv_online", "TRechtsDienste.ErstelleWebbrow", d.ErstelleWebbrow);
        l.Von("entry.panes", "TRechtsDienste.FormIstLE", d.FormIstLE);
        l.Von("entry.panes", "TRechtsDienste.GetSplitviewRechts", d.GetSplitviewRechts);
        l.Spaeter("kv_log_list", "TRechtsDienste.ZeigeQSOs", d.ZeigeQSOs);
        l.Spaeter("kv_qsl", "TRechtsDienste.ZeigeQSLBilder", d.ZeigeQSLBilder);
        l.Spaeter("kv_maps", "TRechtsDienste.ErstelleKarte", d.ErstelleKarte);
        l.Spaeter("kv_statistics", "TRechtsDienste.ErstelleStatTabelle", d.ErstelleStatTabelle);
        static_assert(sizeof(TRechtsSucheDienste) == 5 * kHookGroesse, "every member listed");
        TRechtsSucheDienste& s = RechtsSucheDienste();
        l.Von("mainwin.window", "TRechtsSucheDienste.Funktionen", s.Funktionen);
        l.Von("mainwin.window", "TRechtsSucheDienste.Einstellungen", s.Einstellungen);
        l.Spaeter("kv_lexicon", "TRechtsSucheDienste.LexikonGetHTML", s.LexikonGetHTML);
        l.Spaeter("kv_mainwin_window", "TRechtsSucheDienste.EuleGetDaten", s.EuleGetDaten);
        l.Von("mainwin.window", "TRechtsSucheDienste.OeffneModul", s.OeffneModul);
        static_assert(sizeof(TLERechtsHooks) == 8 * kHookGroesse, "every member listed");
        TLERechtsHooks& le = LERechtsHooks();
        l.Von("entry.window", "TLERechtsHooks.LEFenster", le.LEFenster);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleEinstellungenCtrl", le.ErstelleEinstellungenCtrl);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleFavoritenCtrl", le.ErstelleFavoritenCtrl);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleLogsPanel", le.ErstelleLogsPanel);
        l.Von("entry.settings", "TLERechtsHooks.ErstelleStatTabellePanel", le.ErstelleStatTabellePanel);
        l.Spaeter("kv_maps", "TLERechtsHooks.ErstelleKartePanel", le.ErstelleKartePanel);
        l.Spaeter("kv_maps", "TLERechtsHooks.SetKarte", le.SetKarte);
        l.Spaeter("kv_satellites", "TLERechtsHooks.ErstelleSatPanel", le.ErstelleSatPanel);
        static_assert(sizeof(TGeraeteHooks) == 3 * kHookGroesse, "every member listed");
        TGeraeteHooks& g = GeraeteHooks();
        l.Spaeter("kv_settings", "TGeraeteHooks.ErstelleEinstellungenKVCtrl", g.ErstelleEinstellungenKVCtrl);
        l.Spaeter("kv_settings", "TGeraeteHooks.ErstelleEinstellungenExterneDBCtrl",
                  g.ErstelleEinstellungenExterneDBCtrl);
        l.Von("entry.panes", "TGeraeteHooks.LEXPressLayout", g.LEXPressLayout);
        l.Rolle(DXClusterRolle());
    };
    return {std::move(m)};
}
