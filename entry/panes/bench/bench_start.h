// The start of the entry panes' benchmarks: the offscreen platform unless another is set, the
// benchmark options, the application, optionally the source tree's country file, and the program
// with the entry panes in $TMPDIR (with its main window for the road of one QSO).
#pragma once

#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_bench.h"
#include "entry/window/tests/common/le_programm.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

// The offscreen platform, the benchmark's arguments, the application and the country file.
inline void BereitePanesBenchVor(int& argc, char** argv, bool mitCty) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    Application->Initialize();
    if (mitCty)
        SetzeCtyDatei(
            Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
}

// False, with a message and the program ended, when the data side could not be opened.
inline bool StartePanesBench(int& argc, char** argv, kv::test::TLEProgramm& programm, bool mitCty = true) {
    BereitePanesBenchVor(argc, argv, mitCty);
    const char* tmp = std::getenv("TMPDIR");
    if (programm.Start(tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path(),
                       {EntryPanesModule()}))
        return true;
    std::fprintf(stderr, "the data side could not be opened\n");
    programm.Ende();
    return false;
}

// The same for the road of one QSO: the program as its start leaves it, the logbook filled by
// `fuelle` before the main window is built.
inline bool StartePanesBench(int& argc, char** argv, kv::test::TBenchHauptProgramm& programm,
                             const std::function<void(TdbProject&)>& fuelle, bool mitCty = true) {
    BereitePanesBenchVor(argc, argv, mitCty);
    return programm.Start(fuelle, {EntryPanesModule()});
}
