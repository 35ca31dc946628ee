// The start shared by the settings dialog's benchmark programs: the offscreen platform, the
// benchmark's arguments, the data side in the temporary folder with the modules the dialog needs,
// and the current look (colour scheme and the new layout).
#pragma once

#include "core/settings/setups.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "platform/vcl/forms.h"
#include "settings/settings_dialog_modules.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kv::bench {

// The folder the data side is made in: TMPDIR or the system's temporary folder.
inline std::filesystem::path BenchBasis() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path();
}

// Starts programm; false (after a message on stderr and the end of what started) when the data
// side could not be opened.
inline bool StarteEinstellungenProgramm(kv::test::TLEProgramm& programm, int& argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    Application->Initialize();
    if (!programm.Start(BenchBasis(), {UiListsModule(), EntryPanesModule(), EntryLayoutModule(), EntrySettingsModule(),
                                       SettingsDialogModule()})) {
        std::fprintf(stderr, "the data side could not be opened\n");
        programm.Ende();
        return false;
    }
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    return true;
}

}  // namespace kv::bench
