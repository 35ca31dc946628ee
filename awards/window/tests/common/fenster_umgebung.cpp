/*
 * Keeps one running program for the whole test binary. A GoogleTest environment, registered during
 * static initialisation, starts it with the listed modules before the first test and ends it after
 * the last. The two helpers work on that program, so call them only from within a test, not from
 * static initialisers.
 */
#include "common/fenster_umgebung.h"

#include "awards/manage/award_manage_modules.h"
#include "awards/tables/award_tables_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"
#include "ui/lists/lists_modules.h"
#include "ui/reftables/reftables_modules.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

kv::test::TLEProgramm g_programm;

class TFensterUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv"));
        ASSERT_TRUE(g_programm.Start(std::filesystem::temp_directory_path(),
                                     {UiListsModule(), UiReftablesModule(), EntryPanesModule(), EntrySettingsModule(),
                                      AwardsTablesModule(), AwardsManageModule()}));
    }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TFensterUmgebung);

}  // namespace

namespace kv::test {
TdbProject* DiplomLogbuch() { return Projecte().getAktProject(); }

void DiplomWarte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // One pass runs even for ms = 0, and the time is checked only after a pass, so the wait can
    // overrun ms a little.
    do {
        Application->ProcessMessages();
        CheckSynchronize(5);
    } while (std::chrono::steady_clock::now() < ende);
}
}  // namespace kv::test
