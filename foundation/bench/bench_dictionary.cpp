// Dictionary lookup on a table of 10,000 pairs (target: under 2 µs per call).
#include "foundation/bench/common/bench_start.h"
#include "foundation/foundation_modules.h"
#include "foundation/dictionary.h"

#include "platform/rtl/sysutils.h"

#include <benchmark/benchmark.h>

namespace {

// Times Uebersetze on a table of generated pairs, once with keys the table holds and once with a
// text it lacks. Each benchmark builds its table before the timed loop, so only lookups are
// measured.
std::vector<std::pair<String, String>> Paare(int n) {
    std::vector<std::pair<String, String>> p;
    p.reserve(static_cast<std::size_t>(n));
    // 100003 is prime, so the keys stay distinct for n up to 100003 but come out of order: i = 13
    // gives 2944.
    for (int i = 0; i < n; ++i)
        p.emplace_back(u"Deutscher Text Nummer " + IntToStr(i * 7919 % 100003), u"English text number " + IntToStr(i));
    return p;
}

void BM_UebersetzeTreffer(benchmark::State& state) {
    auto p = Paare(10000);
    kv::detail::BuildTextTableFrom(p);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Uebersetze(p[i].first));
        // 97 shares no factor with 10000, so every key is visited once before any repeats.
        i = (i + 97) % p.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UebersetzeTreffer);

void BM_UebersetzeFehlt(benchmark::State& state) {
    kv::detail::BuildTextTableFrom(Paare(10000));
    const String t = u"Ein Text, der nicht im Wörterbuch steht";
    for (auto _ : state) benchmark::DoNotOptimize(Uebersetze(t));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UebersetzeFehlt);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(argc, argv, {FoundationModule()});
}
