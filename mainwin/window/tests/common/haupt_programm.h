// The running program for the main window's benchmarks: a private home and program folder, the
// module lists of every library the main window links (its own included), and the data side opened
// as the start opens it (data folder, databases, settings, the active logbook).
#pragma once

#include "core/core_modules.h"
#include "core/program/program_block.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "mainwin/window/tests/common/daten_vorlage.h"
#include "mainwin/window/window_modules.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "storage/db_treiber.h"
#include "storage/storage_modules.h"
#include "tables/calls/calls_modules.h"
#include "tables/columns/columns_modules.h"
#include "tables/districts/districts_modules.h"
#include "tables/pictures/pictures_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/projects/projects_modules.h"
#include "tables/qso/qso_modules.h"
#include "tables/ref/ref_modules.h"
#include "tables/setup/setup_modules.h"
#include "tables/setup/setup_tables.h"
#include "tables/small/small_modules.h"
#include "ui/layout/layout_modules.h"
#include "ui/menus/menus_modules.h"
#include "ui/rightpanel/rightpanel_modules.h"
#include "ui/widgets/widgets_modules.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>
#include <unistd.h>

namespace kv::test {

class THauptProgramm {
public:
    // False when the data side could not be opened. `weitere`: module lists of the libraries above
    // the main window that a test program links; `praefix` names the temporary folder.
    bool Start(const std::filesystem::path& basis = std::filesystem::temp_directory_path(),
               const std::vector<TModulListe>& weitere = {}, const std::string& praefix = "kv_haupt_") {
        namespace fs = std::filesystem;
        std::string muster = (basis / (praefix + "XXXXXX")).string();
        wurzel = mkdtemp(muster.data());
        const fs::path home = wurzel / "home", prog = wurzel / "prog";
        fs::create_directories(home / "run");
        fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(prog);
        std::ofstream(prog / StringToUtf8(kProgrammMarker)) << "korvane\n";
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        PfadProg = Utf8ToString(prog.string()) + u"/";
        std::vector<TModulListe> listen{
            FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule(),
            TablesDistrictsModule(), TablesCallsModule(), TablesPicturesModule(), TablesSetupModule(), TablesQSOModule(),
            TablesColumnsModule(), TablesProjectsModule(), TablesSmallModule(), UiWidgetsModule(), UiLayoutModule(),
            UiMenusModule(), UiRightpanelModule(), MainwinWindowModule()};
        listen.insert(listen.end(), weitere.begin(), weitere.end());
        lauf_ = std::make_unique<TModulLauf>(listen);
        lauf_->Start();
        // A first start: the data folder with its empty folder list, as the installer leaves it.
        fs::create_directories(Datenordner());
        std::ofstream(Datenordner() / StringToUtf8(Verzeichnisse().DatKVVerzeichnisseNameD));
        if (!Verzeichnisse().Init()) return false;
        const ToSetupDirs& d = *Setups().getDirs();
        for (const String* f : {&d.DirDaten, &d.DirEinstellungen, &d.DirZuvuzev, &d.DirStatistik, &d.DirBackup, &d.DirTemp,
                                &d.DirExport, &d.DirImport})
            if (!f->empty()) ForceDirectories(*f);
        const TDatenVorlage vorlage(fs::path(StringToUtf8(IncludeTrailingPathDelimiter(d.DirDaten))) / "daten.db");
        vorlage.Einsetzen();
        if (!oDBFkt->Initialisiere_Datenbanken()) return false;
        LeseSetups();
        // The what-is-new window of an empty logbook was shown at an earlier start.
        Setups().getWeitere()->Upd.KV7KV6Info = 1;
        lauf_->DatenOeffnen();
        datenOffen_ = true;
        vorlage.Behalten();
        return Projecte().StartAktProject(1) >= 1;
    }
    void Ende() {
        if (!lauf_) return;
        if (datenOffen_) {
            if (VorSchliessen) VorSchliessen();
            Projecte().closeAktProject();
            Projecte().closeAktLabel();
            lauf_->DatenSchliessen();
            SchreibeSetups(false, false);
            Verzeichnisse().Entferne();
            DoneDatSetup();
            InitDatSetup();
            String offen;
            oDBFkt->Schliesse_Datenbanken(offen);
        }
        lauf_->Ende();
        lauf_.reset();
        PfadProg.clear();
        std::error_code ec;
        std::filesystem::remove_all(wurzel, ec);
    }
    std::filesystem::path Datenordner() const { return wurzel / "home" / "data" / "korvane"; }
    // The SQLite file that holds the logbooks' QSOs.
    std::filesystem::path LogbuchDatei() const {
        for (const auto& e : std::filesystem::recursive_directory_iterator(Datenordner()))
            if (e.is_regular_file() && e.path().filename() == "userlogbuch.db") return e.path();
        return {};
    }

    std::filesystem::path wurzel;
    // Runs before the logbook closes (a higher library's objects that hold tables on it).
    std::function<void()> VorSchliessen;

private:
    std::unique_ptr<TModulLauf> lauf_;
    bool datenOffen_ = false;
};

}  // namespace kv::test
