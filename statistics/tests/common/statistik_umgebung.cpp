/*
 * Registers a global test environment during static initialisation, so the test program with the
 * statistics module starts before the first test and ends after the last. SetUp names the country
 * file before Start, and StatistikLogbuch then hands out the active project of that run.
 */
#include "common/statistik_umgebung.h"

#include "entry/window/tests/common/le_programm.h"
#include "platform/rtl/textconv.h"
#include "statistics/statistics_modules.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project_list.h"

#include <gtest/gtest.h>

namespace {

kv::test::TLEProgramm g_programm;

class TStatistikUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv"));
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {StatisticsModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TStatistikUmgebung);

}  // namespace

namespace kv::test {
TdbProject* StatistikLogbuch() { return Projecte().getAktProject(); }
}  // namespace kv::test
