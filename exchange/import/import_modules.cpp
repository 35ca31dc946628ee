#include "exchange/import/import_modules.h"

#include "exchange/import/import_definitionen.h"

TModulListe ExchangeImportModule() {
    TModul m;
    m.Name = "exchange.import";
    m.Braucht = {"tables.small"};
    m.Start = [] { InitDatImport(); };
    m.Ende = [] { DoneDatImport(); };
    m.Lebt = [] { return oDatImport != nullptr; };
    return {std::move(m)};
}
