// The search lists of the whole program built on the running program (goal 500 ms in idle time),
// and one drawing of the start page panel's colour preview (goal 30 ms).
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/haupt_rechts.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "mainwin/window/tests/common/haupt_programm.h"

#include "core/settings/setups.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Filled once by main's CreateForm before the benchmarks run; BM_Farbvorschau reaches the panel
// through it without testing for null.
TkvHauptWin* g_haupt = nullptr;

void BM_AufbauSuche(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Both lists are dropped while the clock is paused, so a pass neither starts with the
        // lists of the pass before nor pays for freeing them.
        KVModulHauptFkt().tsSucheAlleEinstellungen.reset();
        KVModulHauptFkt().tsSucheAlleFunktionen.reset();
        state.ResumeTiming();
        KVModulHauptFkt().AufbauSuche();
    }
    // Read from the lists the last pass left behind, which is why they are dropped at the start of
    // a pass and not at its end.
    state.counters["Funktionen"] = double(KVModulHauptFkt().tsSucheAlleFunktionen->Count());
    state.counters["Einstellungen"] = double(KVModulHauptFkt().tsSucheAlleEinstellungen->Count());
    state.SetLabel("Ziel 500 ms");
}

void BM_Farbvorschau(benchmark::State& state) {
    TKVHauptwinControlRechtsCtrl* p = g_haupt->HauptControlRechtsCtrl.get();
    Integer i = 0;
    for (auto _ : state) {
        // The scheme number runs 0, 1, 2, 0, ..., so two drawings in a row ask for different
        // schemes.
        p->RechtsRec.Farbschema_i = (i++) % 3;
        p->ZeichneFarbvorschau(0);
    }
    state.SetLabel("Ziel 30 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm)) return 1;
    oSetups->getWeitere()->DatenschutzNr = 1805;
    // Stands in for the program's start, whose consent counts as given here.
    struct TZustimmungJa final : IStartZustimmung {
        bool Zustimmung() override { return true; }
    } zustimmung;
    // Has to be in place before the messages below are processed: the window's start timer asks
    // for the consent and ends the program with code 1 on a no.
    auto zustimmungEinsatz = std::make_unique<TRolleEinsatz<IStartZustimmung>>(StartZustimmungRolle(), zustimmung);
    Application->CreateForm(g_haupt);
    g_haupt->Show();
    // The start timer switches itself off once it gets past its test for a running FormShow, which
    // ends this loop early. The 200 rounds bound the wait if it does not tick.
    for (int i = 0; i < 200 && g_haupt->startfenstertimer->Enabled(); ++i) Application->ProcessMessages();
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    g_haupt->SetRechtsCtrlAktiv();
    g_haupt->OeffneRechts(0, 0);
    Application->ProcessMessages();
    // BM_Farbvorschau dereferences the panel unchecked, so a start without it stops here with code
    // 1.
    if (!g_haupt->HauptControlRechtsCtrl || !g_haupt->TqkForm::RechtsCtrl()) {
        std::fprintf(stderr, "the start page panel is missing\n");
        return 1;
    }
    benchmark::RegisterBenchmark("Hauptfenster_AufbauSuche", BM_AufbauSuche)->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("Hauptfenster_Farbvorschau", BM_Farbvorschau)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    kv::bench::LaufeBenchmarks();
    zustimmungEinsatz.reset();
    // The application must no longer name the window as its main form when it is deleted in the
    // next step.
    Application->SetMainForm(nullptr);
    delete g_haupt;
    programm.Ende();
    return 0;
}
