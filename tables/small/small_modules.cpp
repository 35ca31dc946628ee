/*
 * Describes the tables of this library to the module system: Start creates their layouts, Ende
 * releases them in the reverse order, and Lebt stays true while one of them exists.
 */
#include "tables/small/small_modules.h"

#include "tables/small/import_settings.h"
#include "tables/small/select_table.h"
#include "tables/small/stat_listen_tables.h"
#include "tables/small/statistics_tables.h"

TModulListe TablesSmallModule() {
    TModul m;
    m.Name = "tables.small";
    m.Braucht = {"tables.projects"};
    m.Start = [] {
        ErzeugeDatSelect();
        ErzeugeDatStatistik();
        ErzeugeDatImporteinstellung();
        InitDatStatListe();
        InitDatSpecTemp();
    };
    m.Ende = [] {
        DoneDatSpecTemp();
        DoneDatStatListe();
        FreigebeDatImporteinstellung();
        FreigebeDatStatistik();
        FreigebeDatSelect();
    };
    m.Lebt = [] { return oDatSelect || oDatStatistik || oDatImporteinstellung || oDatStatListe || oDatSpecTemp; };
    m.Hooks = [](THookListe& l) {
        // A further member in TStatistikHooks changes its size and stops the build here until it
        // is listed below.
        static_assert(sizeof(TStatistikHooks) == 1 * kHookGroesse, "every member listed");
        l.Von("statistics.zaehler", "TStatistikHooks.Korrektur", StatistikHooks().Korrektur);
    };
    return {std::move(m)};
}
