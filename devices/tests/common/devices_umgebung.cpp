// The running program's service layers for every test of this program: a private home and program
// folder, the module lists of the main window's libraries with the serial ports, the cluster link
// and this library's own, and the data side opened (settings, temp folder, the active logbook).
#include "cluster/cluster_modules.h"
#include "devices/devices_modules.h"
#include "devices/link/devices_link_modules.h"
#include "mainwin/window/tests/common/haupt_programm.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class TDevicesUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {DevicesLinkModule(), ClusterModule(), DevicesModule()}, "kv_devices_"));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TDevicesUmgebung);

}  // namespace
