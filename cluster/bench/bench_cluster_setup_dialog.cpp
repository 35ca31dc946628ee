// The cluster setup dialog "Setup DX-Alarm" on the running program's data side: opened the first
// time until its general page is painted (goal: at most 200 ms), a kept frame shown a second time
// (goal: at most 50 ms), and the time from showing until the preload timer has built every page
// (goal: at most 1 s). Run through scripts/with-keyring.sh (the start reads the keyring).
#include "cluster/cluster_modules.h"
#include "cluster/cluster_setup_dialog.h"
#include "cluster/cluster_setup_dialog_form.h"
#include "core/settings/setups.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Uhr = std::chrono::steady_clock;

// The frame shown: painted once, then closed (with `allePages` after the timer built every page).
void Antworte(bool allePages, double* bisAlle) {
    SetDialogResponder([allePages, bisAlle](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* f = dynamic_cast<TClusterSetupEingForm*>(r.Form);
        if (r.Kind != dkForm || !f) {
            a.Answered = false;
            return a;
        }
        const auto start = Uhr::now();
        f->Repaint();
        Application->ProcessMessages();
        if (allePages) {
            for (;;) {
                bool alle = true;
                for (Integer i = 1; i < eCSSeitenAnzahl; ++i) alle = alle && f->Seite(i);
                if (alle || Uhr::now() - start > std::chrono::seconds(5)) break;
                Application->ProcessMessages();
                CheckSynchronize(1);
            }
            if (bisAlle) *bisAlle = std::chrono::duration<double>(Uhr::now() - start).count();
        }
        a.Result = mrCancel;
        return a;
    });
}

void BM_ErstesOeffnen(benchmark::State& state) {
    Antworte(false, nullptr);
    for (auto _ : state) {
        EntferneSetupPreload();
        Integer seite = 0;
        ShowClusterSetup(seite, false);
    }
    SetDialogResponder({});
}

void BM_ZweitesZeigen(benchmark::State& state) {
    Antworte(true, nullptr);
    EntferneSetupPreload();
    Integer seite = 0;
    ShowClusterSetup(seite, false);  // every page built and kept
    Antworte(false, nullptr);
    for (auto _ : state) ShowClusterSetup(seite, false);
    SetDialogResponder({});
}

void BM_AllePagesVorgeladen(benchmark::State& state) {
    double bisAlle = 0;
    Antworte(true, &bisAlle);
    for (auto _ : state) {
        EntferneSetupPreload();
        Integer seite = 0;
        ShowClusterSetup(seite, false);
        state.SetIterationTime(bisAlle);
    }
    SetDialogResponder({});
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), ClusterModule()}, "kv_bench_clustersetup_"))
        return 1;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;  // the look that keeps the frame
    Setups().getLayout()->LayoutKv5_intern = 1;
    benchmark::RegisterBenchmark("ClusterSetup_erstes_Oeffnen", BM_ErstesOeffnen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("ClusterSetup_zweites_Zeigen", BM_ZweitesZeigen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::RegisterBenchmark("ClusterSetup_alle_Seiten_vorgeladen", BM_AllePagesVorgeladen)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
    kv::bench::LaufeBenchmarks();
    EntferneSetupPreload();
    programm.Ende();
    return 0;
}
