// The main of a benchmark program: the given module lists are started before the benchmarks run
// and stopped after them, so that the program-wide objects exist as in the program.
#pragma once

#include "foundation/modules.h"

#include <benchmark/benchmark.h>

inline int BenchmarksMitModulen(int argc, char** argv, std::vector<TModulListe> listen) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TModulLauf lauf(std::move(listen));
    lauf.Start();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    lauf.Ende();
    return 0;
}
