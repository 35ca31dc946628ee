// The start shared by the settings dialog's benchmark programs: the offscreen platform, the
// benchmark's arguments, the data side in the temporary folder with the modules the dialog needs,
// and the current look (colour scheme and the new layout).
#pragma once

#include "core/settings/setups.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "settings/settings_dialog_modules.h"
#include "ui/lists/lists_modules.h"

namespace kv::bench {

// Starts programm; false (after a message on stderr and the end of what started) when the data
// side could not be opened.
inline bool StarteEinstellungenProgramm(kv::test::TLEProgramm& programm, int& argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv) ||
        !kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), EntryLayoutModule(),
                                              EntrySettingsModule(), SettingsDialogModule()}))
        return false;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    return true;
}

}  // namespace kv::bench
