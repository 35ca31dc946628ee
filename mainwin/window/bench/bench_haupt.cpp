// The main window's recurring work on the running program: one clock tick with the title texts of
// the last tick still valid (goal 2 ms) and one run of the deferred resize work after a size change
// (goal 30 ms).
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/tests/common/haupt_programm.h"

#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TkvHauptWin* g_haupt = nullptr;

void BM_Uhrtakt(benchmark::State& state) {
    g_haupt->zeittimerTimer(g_haupt->zeittimer);
    for (auto _ : state) g_haupt->zeittimerTimer(g_haupt->zeittimer);
    state.SetLabel("Ziel 2 ms");
}

void BM_Groessenaenderung(benchmark::State& state) {
    Integer breite = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        breite = breite == 1000 ? 1040 : 1000;
        g_haupt->SetWidth(breite);
        g_haupt->TimerFormresize->SetEnabled(false);
        state.ResumeTiming();
        g_haupt->TimerFormresizeTimer(g_haupt->TimerFormresize);
    }
    state.SetLabel("Ziel 30 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm)) return 1;
    // Consent given at an earlier start: stored, since the window reads the settings again.
    oSetups->getWeitere()->DatenschutzNr = 1805;
    SchreibeSetups(false, false);
    Application->CreateForm(g_haupt);
    g_haupt->Show();
    for (int i = 0; i < 200 && g_haupt->startfenstertimer->Enabled(); ++i) Application->ProcessMessages();
    benchmark::RegisterBenchmark("Hauptfenster_Uhrtakt", BM_Uhrtakt)->Unit(benchmark::kMillisecond)->Iterations(500);
    benchmark::RegisterBenchmark("Hauptfenster_Groessenaenderung", BM_Groessenaenderung)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    kv::bench::LaufeBenchmarks();
    Application->SetMainForm(nullptr);
    delete g_haupt;
    programm.Ende();
    return 0;
}
