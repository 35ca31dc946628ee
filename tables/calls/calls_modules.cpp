#include "tables/calls/calls_modules.h"

#include "tables/calls/call_table.h"

TModulListe TablesCallsModule() {
    TModul m;
    m.Name = "tables.calls";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = InitDatCall;
    m.Ende = DoneDatCall;
    m.Lebt = [] { return oDatCall != nullptr; };
    return {std::move(m)};
}
