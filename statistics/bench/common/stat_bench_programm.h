// The start of a statistics benchmark: the offscreen platform, the data side with the statistics
// module in a private folder (TMPDIR when set), message boxes written to the error output and
// questions answered No (a box would wait for a click), and the number of QSOs from KV_BENCH_QSO
// (at least `mindestens`), with the modules of `weitere` beside the statistics module (the list
// display controllers of ui/lists, say, for a benchmark that measures drawn lists). Ends the program
// when it goes.
#pragma once

#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "statistics/statistics_modules.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace kvbench {

class TStatBenchProgramm {
public:
    // False (with a line on the error output) when the data side could not be opened.
    bool Starte(int& argc, char** argv, Integer& anzahl, Integer mindestens, std::vector<TModulListe> weitere = {}) {
        if (!kv::bench::StarteBenchmarks(argc, argv)) return false;
        if (const char* n = std::getenv("KV_BENCH_QSO"); n && *n) anzahl = std::max<Integer>(std::atoi(n), mindestens);
        weitere.push_back(StatisticsModule());
        if (!kv::bench::StarteProgramm(programm, weitere)) return false;
        TMessageDialogHooks h = MessageDialogHooks();
        h.Fehler = [](const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
        h.Achtung = [](const String&, const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(7); };
        SetMessageDialogHooks(h);
        return true;
    }
    // Runs the registered benchmarks.
    static void Laufe() { kv::bench::LaufeBenchmarks(); }
    ~TStatBenchProgramm() { programm.Ende(); }

    kv::test::TLEProgramm programm;
};

}  // namespace kvbench
