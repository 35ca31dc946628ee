/*
 * Registers a GoogleTest environment that starts the entry program with the layout module before
 * the first test and ends it after the last, and gives the tests the active logbook.
 */
#include "entry/layout/tests/common/layout_umgebung.h"

#include "entry/layout/layout_modules.h"
#include "entry/window/tests/common/le_programm.h"

#include <gtest/gtest.h>

namespace {

kv::test::TLEProgramm g_programm;

// GoogleTest owns and deletes the registered instance.
class TLayoutUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {EntryLayoutModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TLayoutUmgebung);

}  // namespace

namespace kv::test {
TdbProject* LayoutLogbuch() { return Projecte().getAktProject(); }
}  // namespace kv::test
