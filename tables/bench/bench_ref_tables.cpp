#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Frequencies across all bands and gaps, as typed, reported by a rig or carried by spots.
void BM_Freq2Code(benchmark::State& state) {
    const ToBaender& b = Baender();
    std::vector<double> f;
    for (double x = 0.1; x < 50000; x *= 1.013) f.push_back(x);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.Freq2Code(f[i]));
        if (++i == f.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Freq2Code);

// Parse two locators, distance and beam heading.
void BM_LocLoc2Entf(benchmark::State& state) {
    const ToLocator& l = Locator();
    const String eig = u"JO62MM";
    const std::vector<String> geg = {u"FN31PR", u"PM95VQ", u"QF56OD", u"IO91WM", u"KP20LE",
                                     u"GG66RQ", u"RE78IR", u"BL11BH", u"JN45", u"AA00AA"};
    size_t i = 0;
    double e, beam;
    for (auto _ : state) {
        benchmark::DoNotOptimize(l.LocLoc2Entf(eig, geg[i], u"bench", e, beam));
        benchmark::DoNotOptimize(e);
        if (++i == geg.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocLoc2Entf);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(
        argc, argv, {FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule()});
}
