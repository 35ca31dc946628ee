// One CAT poll tick of the entry window on a large logbook (KV_BENCH_QSO QSOs, default 100000)
// while the rig reports the frequency and mode the entry shows already: the window's CAT handler
// with the rig link's poll and the report adjustment. The rig is a stand-in behind the device
// interface that answers at once. Goal: within 1 ms.
#include "entry/panes/bench/bench_start.h"
#include "entry/panes/le_control_cat.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"

#include "platform/vcl/forms.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class TRuhigerTrx : public kv::test::TCatProbe {
public:
    bool isOpen() override { return true; }
    bool open(String&, std::function<void()>, bool) override { return true; }
    Integer Abfrage() override { return 0; }
    String strQrgA() override { return u"14.074"; }
    String strMode() override { return u"FT8"; }
    Integer AktTrxNr() override { return 1; }
};

TLogEingabeAM* g_le = nullptr;
Integer g_qsos = 0;

void BM_CatPollUnveraendert(benchmark::State& state) {
    for (auto _ : state) g_le->TimerCATTimer(nullptr);
    state.SetLabel("Ziel 1 ms");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!StartePanesBench(argc, argv, programm, false)) return 1;
    TRuhigerTrx trx;
    auto geraete = std::make_unique<kv::test::TGeraeteEinsatz>();
    geraete->cat = &trx;
    TdbProject* logbuch = kv::test::FuelleAktLogbuch(g_qsos);
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->Show();
    Application->ProcessMessages();
    g_le->Felder.ecall->SetText(u"DL1ABC");
    g_le->TimerCATTimer(nullptr);  // the first tick takes the rig's frequency and mode
    Application->ProcessMessages();
    if (g_le->Felder.eMode->Text() != u"FT8") {
        std::fprintf(stderr, "the entry has no rig link\n");
        return 1;
    }
    benchmark::RegisterBenchmark("LE_CAT_Poll_unveraendert", BM_CatPollUnveraendert)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(2000);
    kv::bench::LaufeBenchmarks();
    delete g_le;
    geraete.reset();
    programm.Ende();
    return 0;
}
