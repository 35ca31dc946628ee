/*
 * Brings the whole program up once for the test run and lets the tests work on its active logbook.
 * The environment is registered with GoogleTest while the statics are set up, so its start runs
 * before the first test and its end after the last; GoogleTest owns and deletes the object. The
 * folder helper builds on the root path of the same program object, so it is meant for use while
 * the program runs.
 */
#include "common/export_umgebung.h"

#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "exchange/export/export_modules.h"
#include "log/list/list_modules.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"
#include "ui/lists/lists_modules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

kv::test::TLEProgramm g_programm;

class TExportUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv"));
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {UiListsModule(), EntryPanesModule(), LogListModule(), ExchangeExportModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TExportUmgebung);

}  // namespace

namespace kv::test {
TdbProject* ExportLogbuch() { return Projecte().getAktProject(); }

std::filesystem::path ExportOrdner() {
    const std::filesystem::path p = g_programm.wurzel / "export";
    std::filesystem::create_directories(p);
    return p;
}

void ExportWarte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The loop body runs before the clock is looked at, so even 0 ms handles the waiting messages
    // and synchronized calls once.
    do {
        Application->ProcessMessages();
        CheckSynchronize(5);
    } while (std::chrono::steady_clock::now() < ende);
}

std::string DateiBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
}  // namespace kv::test
