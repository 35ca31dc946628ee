#include "entry/window/tests/common/le_umgebung.h"

#include "core/core_modules.h"
#include "core/program/program_block.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "entry/window/window_modules.h"
#include "mainwin/window/window_modules.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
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

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

fs::path g_wurzel;

class TLEUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        char muster[] = "/tmp/kv_le_XXXXXX";
        g_wurzel = mkdtemp(muster);
        const fs::path home = g_wurzel / "home", prog = g_wurzel / "prog";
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
        lauf_ = std::make_unique<TModulLauf>(std::vector<TModulListe>{
            FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule(),
            TablesDistrictsModule(), TablesCallsModule(), TablesPicturesModule(), TablesSetupModule(), TablesQSOModule(),
            TablesColumnsModule(), TablesProjectsModule(), TablesSmallModule(), UiWidgetsModule(), UiLayoutModule(),
            UiMenusModule(), UiRightpanelModule(), MainwinWindowModule(), EntryWindowModule()});
        lauf_->Start();
        // A first start: the data folder with its empty folder list, as the installer leaves it.
        fs::create_directories(kv::test::LEDatenordner());
        std::ofstream(kv::test::LEDatenordner() / StringToUtf8(Verzeichnisse().DatKVVerzeichnisseNameD));
        ASSERT_TRUE(Verzeichnisse().Init());
        const ToSetupDirs& d = *Setups().getDirs();
        for (const String* f : {&d.DirDaten, &d.DirEinstellungen, &d.DirZuvuzev, &d.DirStatistik, &d.DirBackup, &d.DirTemp,
                                &d.DirExport, &d.DirImport})
            if (!f->empty()) ForceDirectories(*f);
        ASSERT_TRUE(oDBFkt->Initialisiere_Datenbanken());
        LeseSetups();
        lauf_->DatenOeffnen();
        ASSERT_GE(Projecte().StartAktProject(1), 1);
    }
    void TearDown() override {
        Projecte().closeAktProject();
        Projecte().closeAktLabel();
        lauf_->DatenSchliessen();
        SchreibeSetups(false, false);
        Verzeichnisse().Entferne();
        DoneDatSetup();
        InitDatSetup();
        String offen;
        oDBFkt->Schliesse_Datenbanken(offen);
        lauf_->Ende();
        lauf_.reset();
        PfadProg.clear();
        std::error_code ec;
        fs::remove_all(g_wurzel, ec);
    }

private:
    std::unique_ptr<TModulLauf> lauf_;
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TLEUmgebung);

}  // namespace

namespace kv::test {

fs::path LEDatenordner() { return g_wurzel / "home" / "data" / "korvane"; }

TdbProject* LEAktLogbuch() { return Projecte().getAktProject(); }

fs::path LELogbuchDatei() {
    for (const auto& e : fs::recursive_directory_iterator(LEDatenordner()))
        if (e.is_regular_file() && e.path().filename().string().find("logbuch") != std::string::npos &&
            e.path().extension() == ".db")
            return e.path();
    return {};
}

}  // namespace kv::test
