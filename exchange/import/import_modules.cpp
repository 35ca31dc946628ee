#include "exchange/import/import_modules.h"

#include "exchange/import/import_definitionen.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_nachbereitung.h"
#include "exchange/import/logbuch_zuordnung.h"

TModulListe ExchangeImportModule() {
    TModul m;
    m.Name = "exchange.import";
    m.Braucht = {"tables.small"};
    m.Start = [] {
        InitDatImport();
        oImportFkt = new TImportFkt();
        oZuvuzevZuordnungFkt = new TZuvuzevZuordnungFkt();
    };
    m.Ende = [] {
        delete oZuvuzevZuordnungFkt;
        oZuvuzevZuordnungFkt = nullptr;
        delete oImportFkt;
        oImportFkt = nullptr;
        DoneDatImport();
    };
    m.Lebt = [] { return oDatImport != nullptr || oImportFkt != nullptr || oZuvuzevZuordnungFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(ImportStatistikRolle());
        l.Rolle(ImportDXCCAwardRolle());
        l.Rolle(ImportContestRolle());
    };
    return {std::move(m)};
}
