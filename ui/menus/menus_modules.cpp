#include "ui/menus/menus_modules.h"

#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/dialoge_modul.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/menus/tools_fkt.h"

TModulListe UiMenusModule() {
    TModul m;
    m.Name = "ui.menus";
    m.Braucht = {"ui.layout"};
    m.Start = DialogeModulStart;
    m.Ende = DialogeModulEnde;
    m.Lebt = [] { return oToolsFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        static_assert(sizeof(TDialogeDienste) == 8 * kHookGroesse, "every member listed");
        TDialogeDienste& d = DialogeDienste();
        l.Von("ui.menus", "TDialogeDienste.FormKv4", d.FormKv4);
        l.Spaeter("kv_calls", "TDialogeDienste.ErmittleEMailAdresse", d.ErmittleEMailAdresse);
        l.Spaeter("kv_online", "TDialogeDienste.EMailAdresseInCallCloud", d.EMailAdresseInCallCloud);
        l.Spaeter("kv_settings", "TDialogeDienste.EinstellungLEWeb", d.EinstellungLEWeb);
        l.Spaeter("kv_settings", "TDialogeDienste.EinstellungGPS", d.EinstellungGPS);
        l.Spaeter("kv_log_list", "TDialogeDienste.LogbuchTabellenSchliessen", d.LogbuchTabellenSchliessen);
        l.Spaeter("kv_log_list", "TDialogeDienste.LogbuchTabellenOeffnen", d.LogbuchTabellenOeffnen);
        l.Spaeter("kv_online", "TDialogeDienste.SendMail", d.SendMail);
        l.Rolle(StationsGeraeteRolle());
    };
    return {std::move(m)};
}
