// Call split per second, and FindePrefix per second over 100,000 real-looking calls built from the
// country file, without and with the prefix caches.
#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Built once on first use and then shared by the benchmarks. The first call must come after the
// modules have started, since it reads the prefix table.
const std::vector<String>& Calls() {
    static const std::vector<String> calls = [] {
        std::vector<String> prefixe;
        const auto& t = PrefixDatenbank()[ePrefix];
        for (Integer i = 0; i < t.Anzahl(); ++i) {
            const String& p = t.Zeile(i).Prefix;
            // Prefixes with other characters are left out, and so are empty ones, because c.back()
            // below needs at least one character. At least one prefix must pass, as the draw takes
            // a remainder by their number.
            if (!p.empty() && p.find_first_not_of(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == String::npos)
                prefixe.push_back(p);
        }
        // The fixed seed gives the same calls in each run with the same country file, which keeps
        // results comparable.
        std::mt19937 rnd(4711);
        std::vector<String> r;
        r.reserve(100000);
        static const char16_t* portabel[] = {u"", u"", u"", u"", u"", u"", u"/P", u"/M", u"/MM", u"/QRP"};
        while (r.size() < 100000) {
            String c = prefixe[rnd() % prefixe.size()];
            // A prefix ending in a letter first gets a digit, so DL may become DL7 and, with one
            // to three letters, DL7ABC.
            if (c.back() < u'0' || c.back() > u'9') c += static_cast<Char>(u'0' + rnd() % 10);
            const int n = 1 + static_cast<int>(rnd() % 3);
            for (int k = 0; k < n; ++k) c += static_cast<Char>(u'A' + rnd() % 26);
            // Of 20 equally likely forms, 0 puts DL/ in front, 6 to 9 append /P, /M, /MM or /QRP,
            // and the rest leave the call plain, since entries 1 to 5 are empty.
            const int form = static_cast<int>(rnd() % 20);
            if (form == 0) c = u"DL/" + c;
            else if (form < 10) c += portabel[form];
            r.push_back(c);
        }
        return r;
    }();
    return calls;
}

void BM_CallSplit(benchmark::State& state) {
    const auto& calls = Calls();
    auto& p = Prefix();
    size_t i = 0;
    for (auto _ : state) {
        const String& c = calls[i++ % calls.size()];
        benchmark::DoNotOptimize(p.CallAusCall(c));
        benchmark::DoNotOptimize(p.PrefAusCall(c));
    }
    // One item is one call put through both CallAusCall and PrefAusCall.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CallSplit);

void Finde(benchmark::State& state, bool cache) {
    const auto& calls = Calls();
    auto& p = Prefix();
    // The switch sits on the shared Prefix() object and is cleared again at the end, so that the
    // cached run does not affect a later uncached one.
    p.nutzeDictDXCC = cache;
    TdbPrefix db(ePrefix);
    if (cache) db.InitPrefixCache(true);
    size_t i = 0, gefunden = 0;
    for (auto _ : state) {
        bool mm = false;
        const String& c = calls[i++ % calls.size()];
        // A result of 0 counts as found. PrefAusCall runs inside the loop, so its time is part of
        // the figure.
        gefunden += db.FindePrefix(p.PrefAusCall(c), 0, nullptr, mm, nullptr, nullptr, nullptr, 1) == 0;
    }
    // After the loop i equals the number of iterations, so this is the share of calls found,
    // between 0 and 1.
    state.counters["gefunden"] = benchmark::Counter(static_cast<double>(gefunden) / static_cast<double>(i));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    p.nutzeDictDXCC = false;
}

void BM_FindePrefixUncached(benchmark::State& state) { Finde(state, false); }
void BM_FindePrefixCached(benchmark::State& state) { Finde(state, true); }
BENCHMARK(BM_FindePrefixUncached);
BENCHMARK(BM_FindePrefixCached);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(
        argc, argv, {FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule()});
}
