#include "exchange/import/import_modules.h"

#include "exchange/import/import_definitionen.h"
#include "exchange/import/import_fkt.h"

TModulListe ExchangeImportModule() {
    TModul m;
    m.Name = "exchange.import";
    m.Braucht = {"tables.small"};
    m.Start = [] {
        InitDatImport();
        oImportFkt = new TImportFkt();
    };
    m.Ende = [] {
        delete oImportFkt;
        oImportFkt = nullptr;
        DoneDatImport();
    };
    m.Lebt = [] { return oDatImport != nullptr || oImportFkt != nullptr; };
    return {std::move(m)};
}
