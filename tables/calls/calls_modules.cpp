#include "tables/calls/calls_modules.h"

#include "tables/calls/call_table.h"

TModulListe TablesCallsModule() {
    TModul m;
    m.Name = "tables.calls";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = InitDatCall;
    // The call caches and their switch belong to one run: a later run in the same process finds
    // neither a cached image nor the switch on.
    m.Ende = [] {
        DoneDatCall();
        CallCacheAktiv = false;
        CallCacheCB.reset();
        CallCacheHG.reset();
    };
    m.Lebt = [] { return oDatCall != nullptr; };
    return {std::move(m)};
}
