// The reconciliation window with 200,000 QSOs (KV_BENCH_QSO sets the count): InitAnzeige choosing
// the square size and making the bitmap for every QSO (goal: at most 50 ms), and the window's
// handling of one pass as the engine reports it, a square each and the bar, the text and the
// repaint every 100th report (goal: at most 2 s).
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "log/check/check_modules.h"
#include "log/list/list_modules.h"
#include "log/reconcile/aktualisieren_form.h"
#include "log/reconcile/reconcile_modules.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

Integer g_anzahl = 200000;
std::unique_ptr<TAktualisierenForm> g_fenster;

void Pumpe(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < ende) Application->ProcessMessages();
}

// The squares as the window lays them out for its logbook.
void Init(TAktualisierenForm& f) {
    f.adefraggrafik.InitAnzeige(f.imganzeige_, f.Wert2ScreenX(10, eFontFaktorWidth), 6, g_anzahl, TColor(0xDDDDDD),
                                clRed);
}

void BM_InitAnzeige(benchmark::State& state) {
    TAktualisierenForm& f = *g_fenster;
    for (auto _ : state) Init(f);
    state.counters["quader_px"] = f.adefraggrafik.anzheight;
}

void BM_EinDurchgang(benchmark::State& state) {
    TAktualisierenForm& f = *g_fenster;
    for (auto _ : state) {
        state.PauseTiming();
        Init(f);
        state.ResumeTiming();
        bool abbruch = false;
        f.OnFortschritt(eAbgleichFInit, 2, 0, g_anzahl, false, 0, abbruch);
        for (Integer i = 1; i <= g_anzahl && !abbruch; ++i)
            f.OnFortschritt(eAbgleichFProgress2, 2, i, g_anzahl, i % 7 == 0, 40, abbruch);
        f.OnFortschritt(eAbgleichFEnd, 2, g_anzahl, g_anzahl, false, 0, abbruch);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    if (const char* n = std::getenv("KV_BENCH_QSO"); n && *n) g_anzahl = std::max(std::atoi(n), 1000);
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), EntrySettingsModule(),
                                   LogListModule(), LogCheckModule(), LogReconcileModule()}))
        return 1;
    g_fenster = std::make_unique<TAktualisierenForm>(nullptr, nullptr);
    g_fenster->SetBounds(0, 0, 1300, 860);
    g_fenster->Show();
    Pumpe(100);
    benchmark::RegisterBenchmark("Abgleichfenster/InitAnzeige", BM_InitAnzeige)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Abgleichfenster/Ein_Durchgang", BM_EinDurchgang)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    kv::bench::LaufeBenchmarks();
    g_fenster.reset();
    programm.Ende();
    return 0;
}
