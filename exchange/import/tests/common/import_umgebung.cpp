// The running program's service layers for every test of this program: a private home and data
// folder with the program's databases, the module lists of the main window's libraries and the
// log import's own.
#include "exchange/import/import_modules.h"
#include "mainwin/window/tests/common/haupt_programm.h"

#include <gtest/gtest.h>

namespace {

kv::test::THauptProgramm g_programm;

class TImportUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {ExchangeImportModule()}, "kv_import_"));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TImportUmgebung);

}  // namespace
