#include "common/settings_umgebung.h"

#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "ui/lists/lists_modules.h"

#include <gtest/gtest.h>

namespace {

kv::test::TLEProgramm g_programm;

class TSettingsUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {UiListsModule(), EntryPanesModule(), EntryLayoutModule(), EntrySettingsModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TSettingsUmgebung);

}  // namespace

namespace kv::test {
TdbProject* SettingsLogbuch() { return Projecte().getAktProject(); }
}  // namespace kv::test
