// The trim of a DX archive of 100,000 spots to its newest 2000 at the program's end (goal: 2 s),
// on the running program's "userdatendx.db" in a temporary folder.
#include "cluster/cluster_modules.h"
#include "cluster/cluster_pflege.h"
#include "cluster/cluster_tabellen.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

// Empties the DX archive and appends n made-up spots. The date goes up by one every 1400 rows and
// the time by 60 per row, so row 1400 gets date 150001 and time 0, and 100,000 rows span the dates
// 150000 to 150071.
void FuelleArchiv(int n) {
    TdbCluster t(eClusterDX, eTreiberSQLite);
    t.LeereTabelle(false);
    TCacheKlammer cache(t, true, true);
    for (int i = 0; i < n; ++i) {
        t.Clear();
        t.SetDatum(150000 + i / 1400);
        t.SetZeit((i % 1400) * 60);
        t.SetDXCall(u"JA" + IntToStr(i % 10) + u"ABC");
        t.SetDeCall(u"DL1ABC");
        t.SetFreq(14.025);
        t.SetS(u"CQ CQ up 2");
        t.Add(eDBAddFast);
    }
}

// KV_BENCH_ROWS overrides the row count for a shorter trial. Text that is no number becomes 0
// through atoi, and with fewer than 2000 rows the check after the trim cannot pass.
int Zeilen() {
    const char* e = std::getenv("KV_BENCH_ROWS");
    return e ? std::atoi(e) : 100000;
}

// The archive is filled anew in each iteration because the trim uses the rows up. Filling goes
// into its own counter, while the iteration time covers VerringereClusterdateien alone.
void BM_Verringere100000(benchmark::State& state) {
    for (auto _ : state) {
        const auto f0 = std::chrono::steady_clock::now();
        FuelleArchiv(Zeilen());
        state.counters["fuellen_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - f0).count();
        const auto t0 = std::chrono::steady_clock::now();
        VerringereClusterdateien();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        TdbCluster t(eClusterDX, eTreiberSQLite);
        // Checked after the time is taken, so opening the table and counting do not enter the
        // result.
        if (t.UsedRecs() != 2000) state.SkipWithError("the archive does not hold 2000 spots");
    }
    state.SetLabel("Ziel 2 s");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), ClusterModule()}, "kv_cluster_bench_")) return 1;
    benchmark::RegisterBenchmark("Cluster_Verringere_100000", BM_Verringere100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
