#include "ui/menus/menus_modules.h"

#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/dialoge_modul.h"
#include "ui/menus/tools_fkt.h"

TModulListe UiMenusModule() {
    TModul m;
    m.Name = "ui.menus";
    m.Braucht = {"ui.layout"};
    m.Start = DialogeModulStart;
    m.Ende = DialogeModulEnde;
    m.Lebt = [] { return oToolsFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        static_assert(sizeof(TDialogeDienste) == 11 * kHookGroesse, "every member listed");
        TDialogeDienste& d = DialogeDienste();
        l.Von("ui.menus", "TDialogeDienste.FormKv4", d.FormKv4);
        l.Spaeter("CW keyer", "TDialogeDienste.KeyerIstOffen", d.KeyerIstOffen);
        l.Spaeter("CW keyer", "TDialogeDienste.KeyerOeffnen", d.KeyerOeffnen);
        l.Spaeter("CW keyer", "TDialogeDienste.KeyerSendeDirekt", d.KeyerSendeDirekt);
        l.Spaeter("call-book look-ups", "TDialogeDienste.ErmittleEMailAdresse", d.ErmittleEMailAdresse);
        l.Spaeter("online services", "TDialogeDienste.EMailAdresseInCallCloud", d.EMailAdresseInCallCloud);
        l.Spaeter("settings dialog", "TDialogeDienste.EinstellungLEWeb", d.EinstellungLEWeb);
        l.Spaeter("settings dialog", "TDialogeDienste.EinstellungGPS", d.EinstellungGPS);
        l.Spaeter("log list", "TDialogeDienste.LogbuchTabellenSchliessen", d.LogbuchTabellenSchliessen);
        l.Spaeter("log list", "TDialogeDienste.LogbuchTabellenOeffnen", d.LogbuchTabellenOeffnen);
        l.Spaeter("online services", "TDialogeDienste.SendMail", d.SendMail);
    };
    return {std::move(m)};
}
