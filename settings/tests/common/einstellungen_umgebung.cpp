#include "common/einstellungen_umgebung.h"

#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "settings/settings_dialog_modules.h"
#include "ui/lists/lists_modules.h"

#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

kv::test::TLEProgramm g_programm;

class TEinstellungenUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {UiListsModule(), EntryPanesModule(), EntryLayoutModule(), EntrySettingsModule(),
                                      SettingsDialogModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TEinstellungenUmgebung);

}  // namespace

namespace kv::test {
void WarteEinstellungen(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < ende);
}
}  // namespace kv::test
