#include "foundation/program_folder.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void Marker(const std::string& ordner) {
    fs::create_directories(ordner);
    std::ofstream(ordner + "/" + StringToUtf8(kProgrammMarker)) << "korvane\n";
}

TEST(ProgramFolder, InstalledBesideTheProgramOrTheBuildsDataForProgramsOfTheBuild) {
    kvtest::TempFolder t;
    const std::string w = fs::canonical(t.path()).string();
    Marker(w + "/inst/share/korvane");
    Marker(w + "/bau/share/korvane");
    Marker(w + "/bau-alt/share/korvane");
    fs::create_directories(w + "/bau/platform/db");
    fs::create_directories(w + "/bau-alt/x/y");
    fs::create_directories(w + "/ohne/bin");
    fs::create_directories(w + "/inst/bin");
    fs::create_directories(w + "/bau/apps");
    // A program of the build reached through a link still counts as one of the build.
    fs::create_symlink(w + "/bau/platform", w + "/link");

    struct Fall {
        const char* exe;
        const char* bauDaten;
        const char* erwartet;  // relative to the temporary folder; "" for none
    };
    const Fall faelle[] = {
        {"inst/bin", "bau/share/korvane", "inst/share/korvane/"},    // installed layout
        {"bau/apps", "bau/fehlt", "bau/share/korvane/"},              // the build tree's own layout
        {"bau/platform/db", "bau/share/korvane", "bau/share/korvane/"},  // deeper in the build tree
        {"link/db", "bau/share/korvane", "bau/share/korvane/"},
        {"ohne/bin", "bau/share/korvane", ""},                        // a copy lacking its files
        {"bau-alt/x/y", "bau/share/korvane", ""},                     // a folder that only starts like the build's
        {"bau/platform/db", "bau/fehlt", ""},                          // the build's data without marker
        {"", "bau/share/korvane", ""},
    };
    for (const Fall& f : faelle) {
        const String exe = *f.exe ? Utf8ToString(w + "/" + f.exe) : String();
        const String r = kv::detail::ProgrammOrdnerFuer(exe, u"../share/korvane", Utf8ToString(w + "/bau"),
                                                        Utf8ToString(w + "/" + f.bauDaten));
        EXPECT_EQ(StringToUtf8(r), *f.erwartet ? w + "/" + f.erwartet : std::string()) << f.exe;
    }
}

// The programs of the build find the data the build staged, never the source tree's.
TEST(ProgramFolder, ProgramsOfTheBuildFindTheStagedData) {
    const std::string o = StringToUtf8(SucheProgrammOrdner());
    ASSERT_FALSE(o.empty());
    EXPECT_TRUE(fs::is_regular_file(o + "cty/cty.csv")) << o;
    EXPECT_NE(fs::canonical(o), fs::canonical(fs::path(KV_TEST_SOURCE_DIR) / "data")) << o;
}

}  // namespace
