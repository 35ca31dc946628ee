// One full layout pass of the QSO entry (AnpassungLayout) on the standard layout at 1920 x 1080,
// the window built through the layout module as the program builds it. Goal: 80 ms.
// The favourites page of the tabbed layout built with 52 favourites. Goal: 100 ms.
#include "entry/layout/layout_modules.h"
#include "entry/layout/le_control_layout.h"
#include "entry/window/tests/common/le_programm.h"
#include "entry/window/logeingabe.h"
#include "foundation/bench/common/bench_start.h"

#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The benchmark functions receive only a state, so the windows reach them through these two
// pointers. main fills each pointer before it registers the benchmark that reads it, and deletes
// the windows after the run.
TLogEingabeAM* g_le = nullptr;
TLogEingabeAM* g_tabs = nullptr;

void BM_AnpassungLayoutMax(benchmark::State& state) {
    // The static cast holds because the hook set by EntryLayoutModule creates a TLEControlLayout
    // for the window.
    auto* l = static_cast<TLEControlLayout*>(g_le->LEControlLayout.get());
    for (auto _ : state) l->AnpassungLayout();
    state.SetLabel("Ziel 80 ms");
    state.counters["Controls"] = double(l->DictReihenfolge().size());
}

void BM_FavoritenSeite52(benchmark::State& state) {
    auto* l = static_cast<TLEControlLayout*>(g_tabs->LEControlLayout.get());
    Integer platziert = 0;
    for (auto _ : state) {
        l->LayoutTabs_Aufbau(false);
        // Reset in every round, so the counter reports the entries of the last round (52 when
        // every favourite finds its control) and not a sum over all rounds.
        platziert = 0;
        for (const FeldTabEintrag& e : l->arrFelderTabs[0]) platziert += e.control != nullptr;
    }
    state.SetLabel("Ziel 100 ms");
    state.counters["Eintraege"] = double(platziert);
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {EntryLayoutModule()})) return 1;
    TdbProject* logbuch = Projecte().getAktProject();
    logbuch->SetLEFelderLayout(eLEFelderLayoutMax);
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->SetClientSize(1920, 1080);
    g_le->Show();
    // Messages queued by showing the window are handled here, outside the timed loop.
    Application->ProcessMessages();
    benchmark::RegisterBenchmark("LE_AnpassungLayout_Max_1920x1080", BM_AnpassungLayoutMax)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    // Every favourite number that names a field, 52 of them.
    logbuch->SetLEFelderLayout(eLEFelderLayoutTabs);
    // Value-initialised, so the places behind the 52 copied numbers stay zero. The array must hold
    // at least 52 entries, since the copy below does not check the target's size.
    TSpaltenIndexe fav{};
    const Byte nummern[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 16, 18, 19, 20, 21, 23,
                            24, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 41, 42, 44, 51,
                            52, 53, 54, 55, 56, 60, 61, 62, 63, 64, 65, 69, 75, 76, 77, 78};
    std::copy(std::begin(nummern), std::end(nummern), fav.begin());
    logbuch->setQSOFelderFavoriten(fav);
    g_tabs = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_tabs->SetClientSize(1920, 1080);
    g_tabs->Show();
    Application->ProcessMessages();
    benchmark::RegisterBenchmark("LE_Favoritenseite_52", BM_FavoritenSeite52)->Unit(benchmark::kMillisecond)->Iterations(50);
    kv::bench::LaufeBenchmarks();
    // Both windows go before programm.Ende(), while the modules they were built with are still
    // running.
    delete g_tabs;
    delete g_le;
    programm.Ende();
    return 0;
}
