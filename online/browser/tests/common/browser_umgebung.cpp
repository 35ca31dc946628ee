// The running program's main window libraries for every test of this program: a private home and
// program folder and the data side opened (settings, temp folder, the active logbook).
#include "mainwin/window/tests/common/haupt_programm.h"

#include "ui/lists/lists_modules.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class TBrowserUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {UiListsModule()}, "kv_browser_"));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TBrowserUmgebung);

}  // namespace
