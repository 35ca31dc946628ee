/*
 * Starts one shared program before the first test and ends it after the last, so tests linked with
 * it work on the same logbook.
 */
#include "common/panes_umgebung.h"

#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "tables/prefix/prefix_record.h"

#include <gtest/gtest.h>

namespace {

kv::test::TLEProgramm g_programm;

class TPanesUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv"));
        // A failed start is fatal, so googletest runs none of the tests instead of letting them
        // meet a missing logbook.
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {EntryPanesModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TPanesUmgebung);

}  // namespace

namespace kv::test {
TdbProject* PanesLogbuch() { return Projecte().getAktProject(); }
std::filesystem::path PanesLogbuchDatei() { return g_programm.LogbuchDatei(); }
}  // namespace kv::test
