/*
 * Starts one program instance before the first test of the binary and ends it after the last,
 * through a global gtest environment, so the tests share its active logbook and its message loop.
 */
#include "common/settings_umgebung.h"

#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "ui/lists/lists_modules.h"

#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

kv::test::TLEProgramm g_programm;

class TSettingsUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        // A fatal failure here makes gtest skip the tests, so none runs against a program that did
        // not start.
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(), {UiListsModule(), EntryPanesModule(), EntryLayoutModule(), EntrySettingsModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TSettingsUmgebung);

}  // namespace

namespace kv::test {
TdbProject* SettingsLogbuch() { return Projecte().getAktProject(); }

void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The body runs before the time is checked, so even 0 ms handles the pending messages once.
    do {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < ende);
}

}  // namespace kv::test
