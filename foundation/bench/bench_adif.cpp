// ADIF field formatting and reading of a 30-field record (target: over 1 million fields per second).
#include "foundation/bench/common/bench_start.h"
#include "foundation/foundation_modules.h"
#include "foundation/string_toolkit.h"

#include "platform/rtl/sysutils.h"

#include <benchmark/benchmark.h>

namespace {

// Times writing 30 name/value pairs as one ADIF record and, separately, fetching each of the 30
// values back by name from a finished record. Both benchmarks get the same pairs from Felder
// before their timed loop and count 30 items per pass, so the reported rate is in fields, not
// records.
struct Feld {
    String name, wert;
};

std::vector<Feld> Felder() {
    std::vector<Feld> f;
    const char16_t* namen[] = {u"CALL", u"QSO_DATE", u"TIME_ON", u"BAND", u"MODE", u"FREQ", u"RST_SENT", u"RST_RCVD",
                               u"NAME", u"QTH", u"GRIDSQUARE", u"DXCC", u"CQZ", u"ITUZ", u"CONT", u"IOTA", u"COMMENT",
                               u"QSL_SENT", u"QSL_RCVD", u"LOTW_QSL_SENT", u"EQSL_QSL_SENT", u"TX_PWR", u"OPERATOR",
                               u"STATION_CALLSIGN", u"MY_GRIDSQUARE", u"STATE", u"CNTY", u"PFX", u"TIME_OFF", u"SRX"};
    // The bound must match the number of names above. Values run from "Wert 0 <x>" to "Wert 1073
    // <x>"; the "<" inside makes the reader rely on the length in the field header.
    for (int i = 0; i < 30; ++i) f.push_back({namen[i], u"Wert " + IntToStr(i * 37) + u" <x>"});
    return f;
}

void BM_StrADIFs30(benchmark::State& state) {
    ToStrings& st = Strings();
    auto f = Felder();
    String rec;
    for (auto _ : state) {
        rec.clear();
        for (const Feld& x : f) st.StrADIFsAppend(rec, x.name, x.wert);
        rec += u"<EOR>";
        benchmark::DoNotOptimize(rec.data());
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_StrADIFs30);

void BM_FindeWertADIFs30(benchmark::State& state) {
    ToStrings& st = Strings();
    auto f = Felder();
    String rec;
    for (const Feld& x : f) st.StrADIFsAppend(rec, x.name, x.wert);
    rec += u"<EOR>";
    for (auto _ : state) {
        // Each lookup searches from the start of the record, so later fields cost more than
        // earlier ones.
        for (const Feld& x : f) benchmark::DoNotOptimize(st.FindeWertADIFs(x.name, rec));
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_FindeWertADIFs30);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(argc, argv, {FoundationModule()});
}
