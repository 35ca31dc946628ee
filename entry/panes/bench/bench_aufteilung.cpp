// The entry split rebuilt from the stored settings with five panes (goal: within 100 ms), and a
// refresh of the communication status window when nothing changed (goal: within 1 ms), in the
// running program on Qt's offscreen platform.
#include "entry/panes/bench/bench_start.h"
#include "entry/panes/komm_status.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"

#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A benchmark function receives nothing but its state, so main passes the two windows through
// these globals and has to set them before the benchmarks run.
TLogEingabeAM* g_le = nullptr;
Tcontrolcenterform* g_status = nullptr;

void BM_FensteraufteilungBeimStart(benchmark::State& state) {
    TLEControlFAufteilung* a = LEAufteilung(g_le);
    for (auto _ : state) {
        // Each pass rebuilds the panes of the same open window, so creating the window is not part
        // of the time.
        a->FensteraufteilungBeimStart(true);
        benchmark::DoNotOptimize(a->aktiveModule[efunten3]);
    }
    state.SetLabel("Ziel 100 ms");
}

void BM_KommStatusAktualisieren(benchmark::State& state) {
    for (auto _ : state) g_status->Aktualisiere();
    state.SetLabel("Ziel 1 ms");
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!StartePanesBench(argc, argv, programm)) return 1;
    TdbProject* logbuch = Projecte().getAktProject();
    // Fills all five places, three below and two on the right, before the entry is created, so
    // that the rebuild has five panes to handle.
    logbuch->setLEAnzeigeUnten1(efStat, eLELayoutStd);
    logbuch->setLEAnzeigeUnten2(efKarte, eLELayoutStd);
    logbuch->setLEAnzeigeUnten3(efSat, eLELayoutStd);
    logbuch->setLEAnzeigerechts1(efWeitere, eLELayoutStd);
    logbuch->setLEAnzeigerechts2(efQuickCheck, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"bench");
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->SetBounds(0, 0, 1400, 900);
    g_le->Show();
    Application->ProcessMessages();
    TControlCenterCtrl ctrl;
    ctrl.Init(g_le);
    g_status = new Tcontrolcenterform(nullptr, &ctrl);
    // With the window's own timer stopped, it cannot fire in between the measured refreshes.
    g_status->Timer1->SetEnabled(false);
    g_status->Show();
    // Handles the events left over from showing the windows before any time is taken.
    Application->ProcessMessages();
    benchmark::RegisterBenchmark("LE_FensteraufteilungBeimStart_5", BM_FensteraufteilungBeimStart)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::RegisterBenchmark("Kommunikationsstatus_Aktualisieren", BM_KommStatusAktualisieren)
        ->Unit(benchmark::kMicrosecond);
    kv::bench::LaufeBenchmarks();
    // The status window goes first, since it was given ctrl, which in turn was initialised with
    // the entry. Both are gone before the program ends.
    delete g_status;
    delete g_le;
    programm.Ende();
    return 0;
}
