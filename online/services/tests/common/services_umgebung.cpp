// The running program's service layers for every test of this program: a private home and program
// folder, the main window's libraries with the list displays, the web layer and the call look-ups,
// and the data side opened (settings, temp folder, the active logbook).
#include "mainwin/window/tests/common/haupt_programm.h"

#include "calls/calls_modules.h"
#include "online/services/services_modules.h"
#include "online/web/web_modules.h"
#include "ui/lists/lists_modules.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class TServicesUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {UiListsModule(), OnlineWebModule(), CallsModule(), OnlineServicesModule()}, "kv_services_"));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TServicesUmgebung);

}  // namespace
