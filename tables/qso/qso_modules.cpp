/*
 * Ties the QSO tables into the program's module list. The start function runs the Init calls of
 * this library and then plugs lambdas that read the settings into two service structs, one for the
 * field access and one for the corrections. The end function empties those members first and then
 * tears the rest down. The hook list names every member of both structs together with the module
 * it belongs to.
 */
#include "tables/qso/qso_modules.h"

#include "core/settings/setups.h"
#include "storage/str_driver.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_korrektur.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/qso/str_driver_datei.h"

namespace {

// The lambdas look up oSetups at each call, so a changed setting counts at once. The settings
// object must therefore exist whenever one of them is called.
void QSOStart() {
    InitDatQSO();
    InitMatchQSO();
    RegistriereStrDriver();
    TQSOFeldDienste& q = QSOFeldDienste();
    q.AnzNachkomma = [] { return oSetups->getWeitere()->AnzNachkomma; };
    q.NullZeit = [] { return oSetups->getWeitere()->NullZeit; };
    // The correction services are copied, changed and set back as a whole, so members filled
    // elsewhere, such as FortschrittStart, survive.
    TQSOKorrekturDienste k = QSOKorrekturDienste();
    k.Datenbankenschnellschliessen = [] { return oSetups->getWeitere()->Upd.Datenbankenschnellschliessen; };
    SetQSOKorrekturDienste(std::move(k));
}

// Only the members filled in QSOStart are emptied. They go before the tables, so that no lambda
// reaches for the settings during the rest of the shutdown.
void QSOEnde() {
    TQSOKorrekturDienste k = QSOKorrekturDienste();
    k.Datenbankenschnellschliessen = nullptr;
    SetQSOKorrekturDienste(std::move(k));
    TQSOFeldDienste& q = QSOFeldDienste();
    q.AnzNachkomma = nullptr;
    q.NullZeit = nullptr;
    SetStrDriverFabrik(TStrDriverFabrik{});
    DoneStrDriverListe();
    DoneMatchQSO();
    DoneDatQSO();
}

void QSOHooks(THookListe& l) {
    // A ninth member changes the size of the struct and stops the build until it is listed below
    // and the count is raised.
    static_assert(sizeof(TQSOFeldDienste) == 8 * kHookGroesse, "every member listed");
    const TQSOFeldDienste& q = QSOFeldDienste();
    l.Von("tables.columns", "TQSOFeldDienste.CountyName", q.CountyName);
    l.Von("tables.columns", "TQSOFeldDienste.CountyCode", q.CountyCode);
    l.Von("tables.projects", "TQSOFeldDienste.QSLviaZuQSO", q.QSLviaZuQSO);
    l.Von("tables.columns", "TQSOFeldDienste.CallBuchText", q.CallBuchText);
    l.Von("tables.columns", "TQSOFeldDienste.CallBuchSetzen", q.CallBuchSetzen);
    l.Von("tables.columns", "TQSOFeldDienste.CallNotiz", q.CallNotiz);
    l.Von("tables.qso", "TQSOFeldDienste.AnzNachkomma", q.AnzNachkomma);
    l.Von("tables.qso", "TQSOFeldDienste.NullZeit", q.NullZeit);

    static_assert(sizeof(TQSOKorrekturDienste) == 4 * kHookGroesse, "every member listed");
    const TQSOKorrekturDienste& k = QSOKorrekturDienste();
    l.Von("ui.menus", "TQSOKorrekturDienste.FortschrittStart", k.FortschrittStart);
    l.Von("ui.menus", "TQSOKorrekturDienste.FortschrittPosition", k.FortschrittPosition);
    l.Von("ui.menus", "TQSOKorrekturDienste.FortschrittEnde", k.FortschrittEnde);
    l.Von("tables.qso", "TQSOKorrekturDienste.Datenbankenschnellschliessen", k.Datenbankenschnellschliessen);
    // TStrDriverDienste (the list files' error box and wait) is a stand-in for tests: its
    // defaults are the message service and a plain wait.
}

}  // namespace

TModulListe TablesQSOModule() {
    TModul m;
    m.Name = "tables.qso";
    m.Braucht = {"storage.sqlite", "core.settings", "tables.ref"};
    m.Start = QSOStart;
    m.Ende = QSOEnde;
    // One object left over is enough to count as alive, so an incomplete shutdown shows.
    m.Lebt = [] { return oDatQSO != nullptr || oMatchQSO != nullptr || oStrDriverListe != nullptr; };
    m.Hooks = QSOHooks;
    return {std::move(m)};
}
