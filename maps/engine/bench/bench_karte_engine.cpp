// The map engine on the running program's data side in a temporary folder: one drawing of the
// cluster window's world map with the locator grid (598 x 300, and 1600 x 800 as on a 1920 x 1080
// screen), of its activity view with 300 blocks, of the beacon window's azimuthal map (1000 x 800),
// and the projection of the 300 spots of a full ring (the part of the window's 300-mark drawing,
// goal 50 ms, that the engine does).
#include "cluster/cluster_locanzeige.h"
#include "cluster/cluster_modules.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "maps/engine/engine_modules.h"
#include "maps/engine/karte_engine.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct TFenster {
    TFenster(Integer w, Integer h, Byte art) {
        form.SetBounds(0, 0, w + 20, h + 20);
        panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, w, h);
        form.Show();
        k = std::make_unique<TKarteallInterface>(eKarteWo_Undefined, &form, panel, 0, 0, 0, 0, false, false, 0, 0, 0);
        k->SetDarstellungsart(art, false);
        k->initZeichnung_(false, false, false, false, false, true, false, false, false, false, false, art, nullptr, 0);
        k->setKarteRect(0, 0, w, h);
        if (art == 0) k->SetLandabgrenzung(TKarteAllBasis::eKarteLandabgrenzungwelt, u"JO51");
        else k->resetzoomfaktor();
        k->stopzeichnen = false;
        k->keineInterpolation = true;
    }
    TForm form{nullptr};
    TPanel* panel = nullptr;
    std::unique_ptr<TKarteallInterface> k;
};

void BM_WeltkarteMitLocatornetz(benchmark::State& state) {
    TFenster f(Integer(state.range(0)), Integer(state.range(1)), 0);
    for (auto _ : state) f.k->zeichnealle();
}
BENCHMARK(BM_WeltkarteMitLocatornetz)->Args({598, 300})->Args({1600, 800})->Unit(benchmark::kMillisecond);

void BM_Aktivitaet300Bloecke(benchmark::State& state) {
    TdbLocAnzeige t;
    t.LeereTabelle(false);
    Integer n = 0;
    for (Char a = u'A'; a <= u'R' && n < 300; ++a)
        for (Char b = u'A'; b <= u'R' && n < 300; ++b)
            for (Char d : {u'0', u'5'}) {
                t.Clear();
                t.setLoc(String{a, b, d, d});
                t.setFarbe(0x00C000 + n);
                t.Add();
                ++n;
            }
    TFenster f(1600, 800, 0);
    f.k->czeichneClusterAktivitaet_ViertelGroesstfelder = true;
    for (auto _ : state) f.k->zeichnealle();
    t.LeereTabelle(false);
}
BENCHMARK(BM_Aktivitaet300Bloecke)->Unit(benchmark::kMillisecond);

void BM_AzimutalkarteDerBaken(benchmark::State& state) {
    TFenster f(1000, 800, 2);
    for (auto _ : state) f.k->zeichnealle();
}
BENCHMARK(BM_AzimutalkarteDerBaken)->Unit(benchmark::kMillisecond);

void BM_Projektion300Spots(benchmark::State& state) {
    TFenster f(1600, 800, 0);
    for (auto _ : state) {
        Integer s = 0;
        for (Integer i = 0; i < 300; ++i) {
            Integer x = 0, y = 0;
            f.k->longlat2xiyi(float(-170 + i * 1.13), float(-60 + i * 0.4), x, y);
            s += x + y;
        }
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Projektion300Spots)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), UiListsModule(), ClusterModule(),
                                   MapsEngineModule()}, "kv_bench_karte_"))
        return 1;
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
