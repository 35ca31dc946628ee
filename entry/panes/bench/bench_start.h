// The start of the entry panes' benchmarks: the offscreen platform unless another is set, the
// benchmark options, the application, optionally the source tree's country file, and the program
// with the entry panes in $TMPDIR (with its main window for the road of one QSO).
#pragma once

#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_bench.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_record.h"

#include <filesystem>
#include <functional>

// The offscreen platform, the benchmark's arguments, the application and the country file; false
// for an unknown argument.
inline bool BereitePanesBenchVor(int& argc, char** argv, bool mitCty) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return false;
    if (mitCty)
        SetzeCtyDatei(
            Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    return true;
}

// False, with a message and the program ended, when the data side could not be opened.
inline bool StartePanesBench(int& argc, char** argv, kv::test::TLEProgramm& programm, bool mitCty = true) {
    return BereitePanesBenchVor(argc, argv, mitCty) && kv::bench::StarteProgramm(programm, {EntryPanesModule()});
}

// The same for the road of one QSO: the program as its start leaves it, the logbook filled by
// `fuelle` before the main window is built.
inline bool StartePanesBench(int& argc, char** argv, kv::test::TBenchHauptProgramm& programm,
                             const std::function<void(TdbProject&)>& fuelle, bool mitCty = true) {
    return BereitePanesBenchVor(argc, argv, mitCty) && programm.Start(fuelle, {EntryPanesModule()});
}
