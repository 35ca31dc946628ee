// The QSO entry on the main window's tab with a large logbook (KV_BENCH_QSO QSOs, default 100000):
// one pass of its update of everything (goal 50 ms), and closing or hiding it with the release of
// its objects (goal 300 ms), from the entry on the tab until it is gone.
#include "entry/window/tests/common/le_bench.h"
#include "entry/window/modul_le.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/haupt_fenster.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TdbProject* g_logbuch = nullptr;
Integer g_qsos = 0;

// From the start page until the entry on the tab is ready for the call.
void zeige() {
    KVModulLEFkt().ZeigeAufHaupttab(eShowZuvuzev, g_logbuch);
    Application->ProcessMessages();
}

void weg() {
    KVModulLEFkt().HideHaupttabPrim();
    Application->ProcessMessages();
}

void BM_Updatealles(benchmark::State& state) {
    zeige();
    TLogEingabeAM* w = KVModulLEFkt().kvlogeingabeam;
    for (auto _ : state) w->Updatealles(true);
    state.SetLabel("Ziel 50 ms");
    state.counters["QSOs"] = double(g_qsos);
}

void BM_SchliessenOderVerstecken(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        zeige();
        state.ResumeTiming();
        // DoFormCloseOderHide through the hide, then PreFormDestroy through the removal.
        weg();
        KVModulLEFkt().EntfernePreloads();
    }
    state.SetLabel("Ziel 300 ms");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TBenchHauptProgramm programm;
    if (!programm.Start()) return 1;
    g_logbuch = programm.logbuch;
    g_qsos = programm.qsos;
    zeige();  // the first show builds what every later one shares
    benchmark::RegisterBenchmark("LE_Updatealles", BM_Updatealles)->Unit(benchmark::kMillisecond)->Iterations(50);
    benchmark::RegisterBenchmark("LE_Schliessen", BM_SchliessenOderVerstecken)->Unit(benchmark::kMillisecond)->Iterations(10);
    kv::bench::LaufeBenchmarks();
    weg();
    return 0;
}
