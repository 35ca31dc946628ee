// The start of a statistics benchmark: the offscreen platform, the data side with the statistics
// module in a private folder (TMPDIR when set), message boxes written to the error output and
// questions answered No (a box would wait for a click), and the number of QSOs from KV_BENCH_QSO
// (at least `mindestens`), with the modules of `weitere` beside the statistics module (the list
// display controllers of ui/lists, say, for a benchmark that measures drawn lists). Ends the program
// when it goes.
#pragma once

#include "entry/window/tests/common/le_programm.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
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
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        benchmark::Initialize(&argc, argv);
        Application->Initialize();
        if (const char* n = std::getenv("KV_BENCH_QSO"); n && *n) anzahl = std::max<Integer>(std::atoi(n), mindestens);
        const char* tmp = std::getenv("TMPDIR");
        weitere.push_back(StatisticsModule());
        if (!programm.Start(tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path(), weitere)) {
            std::fprintf(stderr, "the data side could not be opened\n");
            return false;
        }
        TMessageDialogHooks h = MessageDialogHooks();
        h.Fehler = [](const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
        h.Achtung = [](const String&, const String& s) { std::fprintf(stderr, "box: %s\n", StringToUtf8(s).c_str()); };
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(7); };
        SetMessageDialogHooks(h);
        return true;
    }
    // Runs the registered benchmarks.
    static void Laufe() {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    ~TStatBenchProgramm() { programm.Ende(); }

    kv::test::TLEProgramm programm;
};

}  // namespace kvbench
