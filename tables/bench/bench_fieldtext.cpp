// Field texts of QSO lists: 14 columns of every QSO rendered with FeldAlsText, reported in rows
// per second. The QSOs are own-logbook records built in memory; 1,000 distinct records are
// cycled through, so that the figure measures the rendering and not the memory of 100,000
// 8-kilobyte records. KV_BENCH_QSO sets the number of QSOs per iteration (default 100000).
#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "tables/columns/field_text.h"

#include "platform/rtl/textconv.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A project stub with fixed answers, passed to FeldAlsText in place of a logbook project. It must
// outlive the calls that receive its address.
class TBenchProjekt : public TQSOProjekt {
public:
    TBenchProjekt() {
        const Byte nr[] = {2, 1, 44, 37, 16, 18, 41, 6, 30, 31, 19, 20, 13, 12, 3, 7, 10, 4, 21, 5,
                           29, 42, 68, 59, 66, 87, 8, 9, 11, 35, 36, 22, 46, 47, 49, 83};
        // The list carries field numbers alone: each entry gets the same name and zeros for its
        // other values.
        for (Byte b : nr) felder_.push_back({b, 0, u"F", 0});
    }
    Integer getAutore() const override { return 1; }
    Byte DateiTyp() const override { return 9; }
    String ZuvuzevProgramm() const override { return u"KORVANE7"; }
    const std::vector<TQSOLBFeld>& Feldliste() const override { return felder_; }

private:
    std::vector<TQSOLBFeld> felder_;
};

std::vector<TZuvuzevTs> Records(size_t n) {
    static const char* const modi[] = {"CW", "SSB", "FT8", "RTTY"};
    static const char* const freq[] = {"14.025", "7.010", "3.573", "28.074", "144.300"};
    std::vector<TZuvuzevTs> v(n);
    for (size_t i = 0; i < n; ++i) {
        TZuvuzevTs& r = v[i];
        r.autore = static_cast<Integer>(i + 1);
        // Digit and letter step separately, so i = 27 gives DL7ABC, and the calls repeat after 130
        // records. The records still differ, because autore is i + 1.
        const std::string call = "DL" + std::to_string(i % 10) + "A" + std::string(1, char('A' + i % 26)) + "C";
        LBFeldSchreiben9(r, 2, call);
        // The month stays within 1 to 9, which is why a literal 0 in front of it is enough; the
        // day stops at 28 and so exists in every month. For i = 27 the text is 28.01.2021.
        LBFeldSchreiben9(r, 1, std::to_string(1 + i % 28) + ".0" + std::to_string(1 + i % 9) + ".2021");
        LBFeldSchreiben9(r, 44, "1" + std::to_string(i % 10) + ":0" + std::to_string(i % 10) + ":00");
        LBFeldSchreiben9(r, 16, modi[i % 4]);
        LBFeldSchreiben9(r, 18, freq[i % 5]);
        LBFeldSchreiben9(r, 30, "599");
        LBFeldSchreiben9(r, 31, "579");
        LBFeldSchreiben9(r, 19, "Hans");
        LBFeldSchreiben9(r, 20, "Berlin");
        LBFeldSchreiben9(r, 13, "J");
        LBFeldSchreiben9(r, 3, "DL");
        LBFeldSchreiben9(r, 6, "JO62QM");
        LBFeldSchreiben9(r, 29, "Kommentar zum QSO");
        LBFeldSchreiben9(r, 68, "123");
    }
    return v;
}

void BM_FeldAlsText_14Spalten(benchmark::State& state) {
    const char* env = std::getenv("KV_BENCH_QSO");
    // A value that does not parse becomes 0 and is raised to 1, so a mistyped variable runs one
    // QSO per iteration and not the default.
    const long qsos = env != nullptr ? std::max(1L, std::atol(env)) : 100000L;
    const std::vector<TZuvuzevTs> recs = Records(1000);
    TBenchProjekt p;
    const Byte spalten[14] = {2, 1, 28, 16, 17, 18, 30, 31, 19, 20, 13, 12, 3, 6};
    // Adding up the text lengths gives each rendered text a use, and DoNotOptimize below keeps the
    // sum, so the compiler cannot drop the work.
    size_t laenge = 0;
    for (auto _ : state) {
        for (long i = 0; i < qsos; ++i) {
            // With the default of 100,000 QSOs the 1,000 records are walked 100 times per
            // iteration; a setting below 1,000 touches just the first ones.
            const TZuvuzevTs& r = recs[static_cast<size_t>(i) % recs.size()];
            for (Byte s : spalten) laenge += FeldAlsText(&p, nullptr, s, eLbLog, &r).size();
        }
        benchmark::DoNotOptimize(laenge);
    }
    // kIsRate divides the total by the measured time. A row is one QSO with its 14 columns, so the
    // number of FeldAlsText calls per second is 14 times this figure.
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(qsos) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FeldAlsText_14Spalten)->Unit(benchmark::kMillisecond);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(
        argc, argv, {FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule()});
}
