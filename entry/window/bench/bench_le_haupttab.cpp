// The QSO entry on the main window's tab with a large logbook (KV_BENCH_QSO QSOs, default 100000):
// shown from the entry window built ahead of use (goal 300 ms) and built anew (goal 1 s), each time
// from the start page until the entry is ready for the call.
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

void BM_HaupttabVorgeladen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        weg();
        KVModulLEFkt().LadeVorKomplett(KVHauptWin(), eShowZuvuzev, g_logbuch);
        state.ResumeTiming();
        zeige();
    }
    state.SetLabel("Ziel 300 ms");
    state.counters["QSOs"] = double(g_qsos);
}

void BM_HaupttabKalt(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        weg();
        KVModulLEFkt().EntfernePreloads();
        state.ResumeTiming();
        zeige();
    }
    state.SetLabel("Ziel 1 s");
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
    benchmark::RegisterBenchmark("LE_Haupttab_vorgeladen", BM_HaupttabVorgeladen)->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("LE_Haupttab_kalt", BM_HaupttabKalt)->Unit(benchmark::kMillisecond)->Iterations(10);
    kv::bench::LaufeBenchmarks();
    weg();
    return 0;
}
