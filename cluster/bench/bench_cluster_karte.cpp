// The cluster window's spot map and layout on the running program's data side in a temporary
// folder, in the new layout, over an equirectangular stand-in for the map engine behind the
// window's map interface: 300 marks of a full spot ring drawn (goal: at most 50 ms), one layout
// pass of the window at 1920 x 1080 with the map panel placed (goal: at most 30 ms), and a burst of
// 100 resize events (the counter "Durchlaeufe" must be 1).
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_modules.h"
#include "core/settings/setups.h"
#include "devices/link/devices_link_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/rollen.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Uhr = std::chrono::steady_clock;

// Runs the waiting window messages, then the calls other threads queued for the main thread; the 0
// makes the second step return at once when nothing is queued.
void Pumpe() {
    Application->ProcessMessages();
    CheckSynchronize(0);
}

// Does no drawing of its own: it supplies a paint box as the surface and turns coordinates into
// pixels on it. The paint box is owned by the parent control, so the raw pointer is not deleted
// here.
class TWeltKarte : public IClusterKarte {
public:
    explicit TWeltKarte(TWinControl* parent) {
        bild = new TPaintBox(parent);
        bild->SetParent(parent);
        bild->SetBounds(0, 0, parent->ClientWidth(), parent->ClientHeight());
    }
    void initZeichnung_(bool) override {}
    // The region is only remembered for the getter; the projection below covers the whole world
    // whatever is set.
    void SetLandabgrenzung(enumKarteLandabgrenzung r) override { region = r; }
    enumKarteLandabgrenzung GetLandabgrenzungEingestellt() override { return region; }
    void ResetLandabgrenzungEingestellt() override { region = eKarteLandabgrenzungNichtEingestellt; }
    // Longitudes above 180 wrap to the west, then both axes scale linearly to the current size of
    // the paint box. With a width of 720, lon 190 becomes -170 and x = 10 / 360 * 720 = 20; lat 90
    // gives y = 0, the top edge.
    bool longlat2xiyi(double lon, double lat, Integer& x, Integer& y) override {
        const double ost = lon > 180.0 ? lon - 360.0 : lon;
        x = Integer((ost + 180.0) / 360.0 * bild->Width());
        y = Integer((90.0 - lat) / 180.0 * bild->Height());
        return true;
    }
    void setKarteRect(Integer l, Integer t, Integer w, Integer h) override { bild->SetBounds(l, t, w, h); }
    void resetzoomfaktor() override {}
    void SetInteraktiv(bool, std::function<void()>) override {}
    void KarteMouseDownInteraktiv(TMouseButton, TShiftState, Integer, Integer) override {}
    bool LocSichtbar(const String&) override { return true; }
    void zeichnealle() override {}
    TControl* KarteImage() override { return bild; }
    TClusterKartenFlags& Flags() override { return flags; }
    TPaintBox* bild = nullptr;
    TClusterKartenFlags flags;
    enumKarteLandabgrenzung region = eKarteLandabgrenzungNichtEingestellt;
};

class TWeltKartenFabrik : public IClusterKartenFabrik {
public:
    std::unique_ptr<IClusterKarte> Erzeuge(TClusterBrow&, TWinControl* parent) override {
        return std::make_unique<TWeltKarte>(parent);
    }
};

TClusterBrow* g_fenster = nullptr;

// Sizes the window so that its inner panel gets w x h: what the window has beyond the panel is
// added to the wanted size. With a client width of 1920 and a panel of 1700, asking for 1920 sets
// 2140.
void SetzeFlaeche(Integer w, Integer h) {
    TPanel* p = g_fenster->pFormCluster_;
    g_fenster->SetClientSize(w + g_fenster->ClientWidth() - p->Width(), h + g_fenster->ClientHeight() - p->Height());
    Pumpe();
}

void BM_Marken300(benchmark::State& state) {
    auto& ring = Clusterss().clRing;
    const String b = u"ABCDEFGHIJKLMNOPQR";
    // Empties the ring first, so entries from earlier do not count among the marks.
    for (clRingRec& r : ring) r = clRingRec{};
    for (Integer i = 0; i < 300; ++i) {
        // The two letters count in base 18, so the 300 locators all differ (18 * 18 = 324 are
        // possible); i = 299 gives 16 and 11, "QL55".
        const String loc = String(1, b[size_t(i / 18 % 18)]) + String(1, b[size_t(i % 18)]) + u"55";
        // Ten spots share a minute, because i / 10 is an integer division: i = 299 gives 36000 +
        // 29 * 60 = 37740 seconds, times 100.
        g_fenster->ZeichneCluster(IntToStr((10 * 3600 + i / 10 * 60) * 100) + u";N" + loc + u";e;A;JA1ABC 14025.0;:1000");
    }
    for (auto _ : state) {
        const auto t0 = Uhr::now();
        g_fenster->ZeichneAlleClusterPrim();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - t0).count());
        // Checked after the time is taken, so the check is not measured; a drawing that skipped
        // spots would otherwise look fast.
        if (g_fenster->Marken().size() != 300u) state.SkipWithError("not every spot was marked");
    }
    state.SetLabel("Ziel 50 ms");
}

void BM_Layout1920(benchmark::State& state) {
    SetzeFlaeche(1920, 1080);
    bool breit = false;
    for (auto _ : state) {
        // Alternating arrangements: each pass switches and restores the splits.
        SetzeFlaeche(breit ? 1100 : 1920, 1080);
        // The resize above may have started this timer. It is stopped so that the pass runs
        // through the direct calls below, inside the measured span.
        g_fenster->TimerFormResize->SetEnabled(false);
        const auto t0 = Uhr::now();
        g_fenster->TimerFormResizeTimer();
        g_fenster->TimerUntenLinksKarteResizeTimer();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - t0).count());
        breit = !breit;
    }
    state.SetLabel("Ziel 30 ms");
}

void BM_Resizeflut(benchmark::State& state) {
    for (auto _ : state) {
        Pumpe();
        // The counter keeps running over the window's life, so only its difference counts.
        const Integer vorher = g_fenster->layoutdurchlaeufe;
        // As a drag delivers them: one after the other, faster than the 100 ms of the pass.
        TPanel* p = g_fenster->pFormCluster_;
        const Integer dw = g_fenster->ClientWidth() - p->Width(), dh = g_fenster->ClientHeight() - p->Height();
        for (Integer i = 0; i < 100; ++i) {
            // The remainders make each size differ from the one before, so no step repeats the
            // current size.
            g_fenster->SetClientSize(1500 + i % 9 + dw, 900 + i % 7 + dh);
            CheckSynchronize(0);
        }
        // One second is ten times the timer's 100 ms, enough for late layout passes to run and be
        // counted.
        const UInt64 bis = GetTickCount64() + 1000;
        while (GetTickCount64() < bis) Pumpe();
        // Assigned, not added: the value reported is that of the last pass.
        state.counters["Durchlaeufe"] = double(g_fenster->layoutdurchlaeufe - vorher);
    }
    state.SetLabel("Ziel 1 Durchlauf");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {DevicesLinkModule(), UiListsModule(), ClusterModule()},
                                   "kv_bench_clusterkarte_"))
        return 1;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    Setups().InitCluster(false, false);
    {
        // Works on a copy; the changes take effect with setCluster below.
        ToSetupCluster c = *Setups().getCluster();
        c.Anzeige.Karte = true;
        c.Anzeige.ZeichneZeit = 60;
        // Switches the spot sources off, so that no outside spots mix with those of the benchmark.
        c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
        c.Sonst.TNC = c.Sonst.KVClusterCloud = false;
        for (ToSetupClusterDX* d : {&c.DX, &c.DXBPlan})
            for (bool* b : {&d->cw, &d->ssbphone, &d->ft8ft4, &d->digirest, &d->b20}) *b = true;
        Setups().setCluster(c);
    }
    TWeltKartenFabrik fabrik;
    // Must stand before the window is created, so that the window gets its map from this factory;
    // declared after the factory, it is also destroyed before it.
    TRolleEinsatz<IClusterKartenFabrik> einsatz(ClusterKartenFabrikRolle(), fabrik);
    auto fenster = std::make_unique<TClusterBrow>(nullptr, nullptr, u"CBBM", u"_bench", true);
    g_fenster = fenster.get();
    fenster->SetAktiv(true);
    fenster->SetClientSize(1920, 1080);
    fenster->Show();
    for (int i = 0; i < 50; ++i) Pumpe();
    // Stopped so that its periodic work does not fall into the measurements.
    fenster->TimerClusterUeberwachung->SetEnabled(false);
    benchmark::RegisterBenchmark("ClusterKarte_300_Marken", BM_Marken300)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    benchmark::RegisterBenchmark("ClusterFenster_Layout_1920x1080", BM_Layout1920)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
    // Without manual time the reported duration includes the one second wait; the counter is the
    // result here.
    benchmark::RegisterBenchmark("ClusterFenster_100_Resize", BM_Resizeflut)->Iterations(3);
    kv::bench::LaufeBenchmarks();
    // The window goes first, while the program and the map factory it uses still exist.
    fenster.reset();
    g_fenster = nullptr;
    programm.Ende();
    return 0;
}
