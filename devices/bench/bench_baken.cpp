// The beacon window and the keyer text editor as real windows offscreen:
// - BakenSekunde: one new beacon second in the newer window at 1920 x 1080 (slot table, query,
//   the map with its 18 markers through the map role, the window painted); goal 100 ms, else
//   seconds are skipped;
// - BakenGleicheSekunde: a tick within the same second; goal 1 ms;
// - KeyerEditorOeffnen: the keyer text editor opened with three full text sets until it shows;
//   goal 200 ms.
#include "cluster/cluster_modules.h"
#include "core/settings/setups.h"
#include "devices/baken.h"
#include "devices/baken_ctrl.h"
#include "devices/baken_form.h"
#include "devices/devices_modules.h"
#include "devices/keyer.h"
#include "devices/link/devices_link_modules.h"
#include "devices/tests/common/flache_karte.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using Uhr = std::chrono::steady_clock;

// Runs the newer window on a clock that moves only through Weiter and with a tuner that does
// nothing. The member order matters: the flat maps take the role before ctrl is constructed and
// give it up only after ctrl is destroyed.
struct TBakenBank {
    kv::test::TFlacheKarten karten;
    TRolleEinsatz<IBakenKarten> einsatz{BakenKartenRolle(), karten};
    TBakenCtrl ctrl;
    Integer minute = 0, sec = 0;
    TBakenBank() {
        TBakenFkt& f = BakenFkt();
        // The clock function captures this bank, so the destructor has to remove it before the
        // bank goes away.
        f.Uhr = [this](Integer& m, Integer& s) {
            m = minute;
            s = sec;
        };
        f.Tuner = [](double, const String&) {};
        ctrl.Layout = eBakenLayoutNeu;
        ctrl.InitForm();
        ctrl.Form->SetBounds(0, 0, 1920, 1080);
        ctrl.Form->Show();
        ctrl.DoOnShow();
        // The window's own timer is switched off so that ticks come only from the benchmark loops.
        ctrl.Form->Timer->SetEnabled(false);
        Application->ProcessMessages();
    }
    ~TBakenBank() {
        // The form goes first, while its clock, tuner and map role are still in place.
        ctrl.FreeForm();
        BakenFkt().Uhr = nullptr;
        BakenFkt().Tuner = nullptr;
        BakenFkt().Reinit();
    }
    // Starting at 0:00, the 59th call gives 0:59 and the 60th gives 1:00.
    void Weiter() {
        if (++sec == 60) {
            sec = 0;
            ++minute;
        }
    }
};

void BM_BakenSekunde(benchmark::State& state) {
    TBakenBank b;
    for (auto _ : state) {
        b.Weiter();
        b.ctrl.Form->TimerTimer();
        b.ctrl.Form->Repaint();
        Application->ProcessMessages();
    }
    // With 60 iterations, fewer than 60 map drawings turn the run into an error, as its time would
    // not include the map work it is meant to measure.
    if (b.karten.zeichnungen < static_cast<int>(state.iterations()))
        state.SkipWithError("a second drew no map");
    state.SetLabel("Ziel 100 ms");
}

void BM_BakenGleicheSekunde(benchmark::State& state) {
    TBakenBank b;
    // This first tick takes the work of a new second out of the measurement. Weiter is not called,
    // so the ticks in the loop all see the same second.
    b.ctrl.Form->TimerTimer();
    for (auto _ : state) b.ctrl.Form->TimerTimer();
    state.SetLabel("Ziel 1 ms");
}

void BM_KeyerEditorOeffnen(benchmark::State& state) {
    ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    k.Keyer_Typ = eKeyerNone;
    String texte;
    // Joins twelve texts with semicolons, with none before the first; the same string then fills
    // all three sets.
    for (Integer t = 1; t <= 12; ++t) {
        if (t > 1) texte += u";";
        texte += u"CQ TEST #ECALL #ECALL TEST 5NN #CTRLNR TU QRZ? UR 599 " + IntToStr(t);
    }
    for (String* s : {&k.Texte1, &k.Texte2, &k.Texte3}) *s = texte;
    for (Integer t = 1; t <= 11; ++t) {
        k.Kuerzel1[t] = u"Taste " + IntToStr(t);
        k.Kuerzel2[t] = k.Kuerzel1[t];
        k.Kuerzel3[t] = k.Kuerzel1[t];
    }
    Uhr::time_point start;
    // The hook stops the time when the modal editor is shown and then cancels it, so that
    // EingabeTexte returns and the loop can go on. Forms that are not modal are ignored.
    SetFormShownHook([&](TCustomForm* f) {
        if (!f->IsModal()) return;
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - start).count());
        f->SetModalResult(mrCancel);
    });
    for (auto _ : state) {
        start = Uhr::now();
        KeyerSS().EingabeTexte(0, true, false, false, eKeyerNone, String());
    }
    // The hook refers to local variables of this function, so it must be removed before they go
    // out of scope.
    SetFormShownHook(nullptr);
    state.SetLabel("Ziel 200 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), ClusterModule(), DevicesModule()},
                                   "kv_baken_bench_"))
        return 1;
    // Sixty iterations cover one full minute, that is six ten-second slots and the step from
    // second 59 to 0.
    benchmark::RegisterBenchmark("Baken_Sekunde", BM_BakenSekunde)->Iterations(60)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Baken_GleicheSekunde", BM_BakenGleicheSekunde)->Unit(benchmark::kMicrosecond);
    // Manual time makes the value set in the hook count, so closing the editor is not measured.
    benchmark::RegisterBenchmark("Keyer_EditorOeffnen", BM_KeyerEditorOeffnen)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    // The benchmarks open real windows and use the program's services, so they run between
    // StarteProgramm and Ende.
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
