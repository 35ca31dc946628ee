// The running program's service layers for every test of this program: a private home and program
// folder, the module lists of the main window's libraries with the web layer and this library's
// own and the list displays, and the data side opened (settings, temp folder, the active logbook).
#include "mainwin/window/tests/common/haupt_programm.h"

#include "calls/calls_modules.h"
#include "online/web/web_modules.h"
#include "ui/lists/lists_modules.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class TCallsUmgebung : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {UiListsModule(), OnlineWebModule(), CallsModule()}, "kv_calls_")); }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TCallsUmgebung);

}  // namespace
