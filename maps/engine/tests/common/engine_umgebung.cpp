// The running program's service layers for the map engine's tests: a private home and program
// folder, the main window's libraries with the cluster's (its locator display table) and this
// library's modules, and the data side opened (settings, the active logbook).
#include "cluster/cluster_modules.h"
#include "devices/link/devices_link_modules.h"
#include "maps/engine/engine_modules.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "ui/lists/lists_modules.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class TEngineUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {DevicesLinkModule(), UiListsModule(), ClusterModule(), MapsEngineModule()},
                                     "kv_maps_engine_"));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TEngineUmgebung);

}  // namespace
