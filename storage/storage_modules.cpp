/*
 * Describes the storage engine to the module system as three entries chained through Braucht: the
 * indexed-file branch, then the SQLite driver list, then the logbook layout. StorageModule only
 * fills in the descriptions; the engine's parts are created and freed later, when the stored Start
 * and Ende functions are called. The hook listing hangs on the first entry but covers the hook
 * structures of the whole library.
 */
#include "storage/storage_modules.h"

#include "foundation/folder_list.h"
#include "storage/db_treiber.h"
#include "storage/isam/debug_stack.h"
#include "storage/project/isam_branch.h"
#include "storage/project/project_tables.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "storage/str_driver.h"

namespace {

void StorageHooksListe(THookListe& l) {
    // Compares the structure's size with the number of entries below, so a new hook member stops
    // the build until it is listed and the factor raised. It can't notice a wrong provider or
    // name.
    static_assert(sizeof(TStorageHooks) == 8 * kHookGroesse, "every member listed");
    const TStorageHooks& h = StorageHooks();
    l.Von("core.facade", "TStorageHooks.SQLMonitor", h.SQLMonitor);
    l.Von("core.facade", "TStorageHooks.SQLMonitorOffen", h.SQLMonitorOffen);
    l.Von("mainwin.window", "TStorageHooks.Startfenster", h.Startfenster);
    l.Von("ui.menus", "TStorageHooks.FortschrittZeigen", h.FortschrittZeigen);
    l.Von("ui.menus", "TStorageHooks.FortschrittSchritt", h.FortschrittSchritt);
    l.Von("ui.menus", "TStorageHooks.FortschrittSchliessen", h.FortschrittSchliessen);
    l.Von("tables.projects", "TStorageHooks.IsamProject", h.IsamProject);
    l.Von("statistics.zaehler", "TStorageHooks.Aehnlich", h.Aehnlich);

    static_assert(sizeof(TStrDriverFabrik) == 2 * kHookGroesse, "every member listed");
    l.Von("tables.qso", "TStrDriverFabrik.create", StrDriverFabrik().create);
    l.Von("tables.qso", "TStrDriverFabrik.IFDGetDriverByName", StrDriverFabrik().IFDGetDriverByName);

    static_assert(sizeof(TProjectHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("tables.projects", "TProjectHooks.TabellenKorrektur", ProjectHooks().TabellenKorrektur);
}

}  // namespace

TModulListe StorageModule() {
    TModulListe l;

    // The indexed-file branch of the drivers; at the end the engine's error dump and the file sets
    // still registered.
    TModul isam;
    isam.Name = "storage.isam";
    isam.Rang = eRangDBFkt;
    isam.Braucht = {"foundation.print"};
    isam.Start = InstalliereIsamZweig;
    // The dump runs while the branch is still installed; only then is it replaced by an empty one.
    isam.Ende = [] {
        DBExitProc();
        SetIsamZweig(TIsamZweig{});
    };
    isam.Hooks = StorageHooksListe;
    l.push_back(std::move(isam));

    TModul sqlite;
    sqlite.Name = "storage.sqlite";
    sqlite.Rang = eRangSQLiteListe;
    sqlite.Braucht = {"storage.isam"};
    sqlite.Start = [] {
        ErzeugeSQLiteDriverListe();
        // The lambda reads the global list when called and doesn't test it for null, so the list
        // must exist before the hook is set, and Ende must clear the hook before freeing the list.
        VerzeichnisHooks().DatenDateiName = [] { return oSQLiteDriverListe->GetDateiName(eTreiberTabDaten); };
    };
    sqlite.Ende = [] {
        VerzeichnisHooks().DatenDateiName = nullptr;
        FreigebeSQLiteDriverListe();
    };
    sqlite.Lebt = [] { return oSQLiteDriverListe != nullptr; };
    l.push_back(std::move(sqlite));

    // The logbook layout (created on first use by a logbook table until now).
    TModul project;
    project.Name = "storage.project";
    project.Braucht = {"storage.sqlite"};
    project.Start = ErzeugeDatProject;
    project.Ende = FreigebeDatProject;
    project.Lebt = [] { return oDatProject != nullptr; };
    l.push_back(std::move(project));
    return l;
}
