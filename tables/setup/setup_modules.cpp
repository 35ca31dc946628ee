#include "tables/setup/setup_modules.h"

#include "core/store/setup_tabellen.h"
#include "tables/setup/setup_tables.h"

namespace {

void SetupStart() {
    InitDatSetup();
    SetupTabellenDatRegistrieren();
}

void SetupEnde() {
    SetupTabellenOeffnen() = nullptr;
    DoneDatSetup();
}

}  // namespace

TModulListe TablesSetupModule() {
    TModul m;
    m.Name = "tables.setup";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = SetupStart;
    m.Ende = SetupEnde;
    m.Lebt = [] { return oDatSetup != nullptr; };
    return {std::move(m)};
}
