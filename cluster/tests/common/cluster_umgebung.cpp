// The running program's service layers for every test of this program: a private home and program
// folder, the module lists of the main window's libraries with the serial ports, the data lists'
// displays and this library's own, and the data side opened (settings, temp folder, the active logbook).
#include "cluster/cluster_modules.h"
#include "devices/link/devices_link_modules.h"
#include "ui/lists/lists_modules.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_record.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class TClusterUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv"));
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {DevicesLinkModule(), UiListsModule(), ClusterModule()}, "kv_cluster_"));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TClusterUmgebung);

}  // namespace
