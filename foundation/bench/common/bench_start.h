// The start and end every benchmark program shares: the offscreen platform, the benchmark
// library's arguments, the application object, the program of the tests (or a bare module run)
// in a private folder below the temporary folder (TMPDIR when set), and the run of what was
// registered. The benchmarks of every library above the foundation include it.
#pragma once

#include "foundation/modules.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kv::bench {

// The folder the benchmark's data side is made in: TMPDIR when set, else the system's one.
inline std::filesystem::path Basis() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path();
}

// The offscreen platform (unless QT_QPA_PLATFORM names another), the benchmark library's
// arguments and the application object; false (the library named the argument) for an argument
// neither the library nor the program knows.
inline bool StarteBenchmarks(int& argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    Application->Initialize();
    return true;
}

// Opens the data side of `programm` (the running program of the tests: THauptProgramm or one built
// on it) in Basis() with the module lists `weitere` and what else its Start takes (the folder's
// prefix); false, with a line on the error output and the program ended, when it could not.
template <class P, class... A>
bool StarteProgramm(P& programm, const std::vector<TModulListe>& weitere = {}, const A&... rest) {
    if (programm.Start(Basis(), weitere, rest...)) return true;
    std::fprintf(stderr, "the data side could not be opened\n");
    programm.Ende();
    return false;
}

// Runs the benchmarks registered so far and ends the benchmark library.
inline void LaufeBenchmarks() {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// A whole benchmark program over a bare module run (no data side): the arguments, the modules of
// `listen` started, the statically registered benchmarks run, the modules ended. Its exit code.
inline int LaufeMitModulen(int argc, char** argv, std::vector<TModulListe> listen) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TModulLauf lauf(std::move(listen));
    lauf.Start();
    LaufeBenchmarks();
    lauf.Ende();
    return 0;
}

}  // namespace kv::bench
