#include "ui/rightpanel/rightpanel_modules.h"

#include "ui/rightpanel/rechts_dienste.h"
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
        l.Spaeter("online services", "TRechtsDienste.ErstelleWebbrow", d.ErstelleWebbrow);
        l.Spaeter("QSO entry", "TRechtsDienste.FormIstLE", d.FormIstLE);
        l.Spaeter("QSO entry", "TRechtsDienste.GetSplitviewRechts", d.GetSplitviewRechts);
        l.Spaeter("log list", "TRechtsDienste.ZeigeQSOs", d.ZeigeQSOs);
        l.Spaeter("QSL pictures", "TRechtsDienste.ZeigeQSLBilder", d.ZeigeQSLBilder);
        l.Spaeter("map windows", "TRechtsDienste.ErstelleKarte", d.ErstelleKarte);
        l.Spaeter("statistics tables", "TRechtsDienste.ErstelleStatTabelle", d.ErstelleStatTabelle);
        static_assert(sizeof(TRechtsSucheDienste) == 5 * kHookGroesse, "every member listed");
        TRechtsSucheDienste& s = RechtsSucheDienste();
        l.Spaeter("main window", "TRechtsSucheDienste.Funktionen", s.Funktionen);
        l.Spaeter("main window", "TRechtsSucheDienste.Einstellungen", s.Einstellungen);
        l.Spaeter("lexicon", "TRechtsSucheDienste.LexikonGetHTML", s.LexikonGetHTML);
        l.Spaeter("main window", "TRechtsSucheDienste.EuleGetDaten", s.EuleGetDaten);
        l.Spaeter("main window", "TRechtsSucheDienste.OeffneModul", s.OeffneModul);
    };
    return {std::move(m)};
}
