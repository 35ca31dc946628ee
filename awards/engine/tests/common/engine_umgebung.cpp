/*
 * Registers a GoogleTest environment that starts one program instance before the first test and
 * ends it after the last, so the active logbook handed to the tests is only there while they run.
 */
#include "common/engine_umgebung.h"

#include "awards/tables/award_tables_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "tables/prefix/prefix_record.h"
#include "ui/lists/lists_modules.h"

#include <gtest/gtest.h>

namespace {

kv::test::TLEProgramm g_programm;

class TEngineUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv"));
        // A fatal failure here makes GoogleTest skip all tests.
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {UiListsModule(), EntryPanesModule(), AwardsTablesModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TEngineUmgebung);

}  // namespace

namespace kv::test {
TdbProject* EngineLogbuch() { return Projecte().getAktProject(); }
}  // namespace kv::test
