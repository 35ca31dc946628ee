// The running program for every test of this program: a private home and program folder, the
// module lists of every library the main window links, started once, and the data side opened as
// the start opens it (data folder, databases, settings, the active logbook).
#include "mainwin/window/tests/common/haupt_programm.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class THauptUmgebung : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(g_programm.Start()); }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new THauptUmgebung);

}  // namespace
