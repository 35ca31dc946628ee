#include "tables/setup/setup_modules.h"

#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "storage/db_treiber.h"
#include "storage/storage_hooks.h"
#include "tables/setup/setup_tables.h"

namespace {

ToSetupExternProgramme& Programme() { return oSetups->getExtern()->Programme; }

void SetupStart() {
    InitDatSetup();
    SetupTabellenDatRegistrieren();
    TSetupTabellenDienste& d = SetupTabellenDienste();
    d.Ordner = [](const String& feld) { return StorageHooks().SetupDir ? StorageHooks().SetupDir(feld) : String(); };
    d.NutzeTessaro = [] { return Programme().NutzeTessaro; };
    d.TessaroPfadProg = [] { return Programme().TessaroPfadProg; };
    d.TessaroPfadDaten = [] { return Programme().TessaroPfadDaten; };
    d.NutzeOrbelle = [] { return Programme().NutzeOrbelle; };
    d.OrbellePfadProg = [] { return Programme().OrbellePfadProg; };
    d.OrbellePfadDaten = [] { return Programme().OrbellePfadDaten; };
    d.TestTSTreiber = [] { return oDBFkt->TestTSTreiber(); };
    d.TestOBTreiber = [] { return oDBFkt->TestOBTreiber(); };
}

void SetupEnde() {
    SetupTabellenDienste() = TSetupTabellenDienste{};
    SetupTabellenOeffnen() = nullptr;
    DoneDatSetup();
}

void SetupHooks(THookListe& l) {
    static_assert(sizeof(TSetupTabellenDienste) == 9 * kHookGroesse, "every member listed");
    const TSetupTabellenDienste& d = SetupTabellenDienste();
    l.Von("tables.setup", "TSetupTabellenDienste.Ordner", d.Ordner);
    l.Von("tables.setup", "TSetupTabellenDienste.NutzeTessaro", d.NutzeTessaro);
    l.Von("tables.setup", "TSetupTabellenDienste.TessaroPfadProg", d.TessaroPfadProg);
    l.Von("tables.setup", "TSetupTabellenDienste.TessaroPfadDaten", d.TessaroPfadDaten);
    l.Von("tables.setup", "TSetupTabellenDienste.NutzeOrbelle", d.NutzeOrbelle);
    l.Von("tables.setup", "TSetupTabellenDienste.OrbellePfadProg", d.OrbellePfadProg);
    l.Von("tables.setup", "TSetupTabellenDienste.OrbellePfadDaten", d.OrbellePfadDaten);
    l.Von("tables.setup", "TSetupTabellenDienste.TestTSTreiber", d.TestTSTreiber);
    l.Von("tables.setup", "TSetupTabellenDienste.TestOBTreiber", d.TestOBTreiber);
}

}  // namespace

TModulListe TablesSetupModule() {
    TModul m;
    m.Name = "tables.setup";
    m.Braucht = {"storage.sqlite", "core.settings"};
    m.Start = SetupStart;
    m.Ende = SetupEnde;
    m.Lebt = [] { return oDatSetup != nullptr; };
    m.Hooks = SetupHooks;
    return {std::move(m)};
}
