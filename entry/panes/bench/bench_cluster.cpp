// The 300 ms surveillance tick of the entry's DX cluster pane when nothing changed (goal: within
// 1 ms), disconnected and with a source open, in the running program on Qt's offscreen platform.
#include "entry/panes/bench/bench_start.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_pane.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/panes_modules.h"
#include "entry/panes/tests/common/le_cluster_probe.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"

#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A cluster link without a connection: its whole state is one flag, which the benchmark can also
// set directly.
class TBenchLink : public ILEClusterLink {
public:
    // While open, it answers only for the first telnet source and for the query over all sources;
    // the others count as closed.
    bool isopen(enumDCD q) override { return offen && (q == eDCD_Alle || q == eDCD_Telnet1); }
    bool open(enumDCD) override { return offen = true; }
    void close(bool, bool, enumDCD) override { offen = false; }
    bool offen = false;
};

TBenchLink g_link;
TLEControlCluster* g_cluster = nullptr;

void Tick(benchmark::State& state, bool offen) {
    // The flag has to change before the warm-up ticks, so that they absorb the switch between
    // disconnected and connected.
    g_link.offen = offen;
    // The first ticks write what changed; the measured ones find everything in place.
    for (int i = 0; i < 3; ++i) g_cluster->TimerUeberwachungBrow();
    for (auto _ : state) g_cluster->TimerUeberwachungBrow();
    state.SetLabel("Ziel 1 ms");
}

void BM_ClusterTickGetrennt(benchmark::State& state) { Tick(state, false); }
void BM_ClusterTickVerbunden(benchmark::State& state) { Tick(state, true); }

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!StartePanesBench(argc, argv, programm)) return 1;
    auto dienste = std::make_unique<kv::test::TLEClusterProbe>();
    // Set before the entry is created, so its cluster pane can find this link from the start. The
    // link is a global and outlives both the pane and dienste.
    dienste->link = [] { return &g_link; };
    Setups().getCluster()->initialisiert = true;
    Setups().getCluster()->Sonst.TNC = true;
    Setups().getCluster()->Sonst.Telnet1 = 1;
    TdbProject* logbuch = Projecte().getAktProject();
    // Only the cluster gets a place; the other four stay empty, so no other pane adds to the work.
    logbuch->setLEAnzeigeUnten1(efCluster, eLELayoutStd);
    logbuch->setLEAnzeigeUnten2(efNone, eLELayoutStd);
    logbuch->setLEAnzeigeUnten3(efNone, eLELayoutStd);
    logbuch->setLEAnzeigerechts1(efNone, eLELayoutStd);
    logbuch->setLEAnzeigerechts2(efNone, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"bench");
    auto* le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    le->SetBounds(0, 0, 1400, 900);
    le->Show();
    Application->ProcessMessages();
    g_cluster = LEClusterCtrl(le);
    // Without the pane the ticks would go through a null pointer or measure nothing useful, so the
    // run ends with 1 after the same teardown as at the end.
    if (!g_cluster || !g_cluster->ClusterForm) {
        std::fprintf(stderr, "the cluster pane was not built\n");
        delete le;
        dienste.reset();
        programm.Ende();
        return 1;
    }
    // The pane's own surveillance timer is off, which leaves the ticks to the direct calls in
    // Tick.
    g_cluster->TimerClusterUeberwachung->SetEnabled(false);
    benchmark::RegisterBenchmark("LE_ClusterTick_getrennt", BM_ClusterTickGetrennt)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("LE_ClusterTick_verbunden", BM_ClusterTickVerbunden)->Unit(benchmark::kMicrosecond);
    kv::bench::LaufeBenchmarks();
    // The entry goes while the services behind its pane still exist. The explicit reset is needed
    // because dienste would otherwise live until main returns, after programm.Ende().
    delete le;
    dienste.reset();
    programm.Ende();
    return 0;
}
