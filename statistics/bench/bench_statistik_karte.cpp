// The statistics maps: the world map of 2000 x 1003 with 340 markers written as the exported JPEG
// picture (markers, call and address drawn, then encoded and saved; goal 300 ms), and the sizes of
// the map dashboard's six cells and of the single-statistics tab's three dashboards, as each layout
// computes them once per timer run (the layouts' goals are 10 and 30 ms with the window around).
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "statistics/statistik_einzel.h"
#include "statistics/statistik_karte_tab.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

void BM_KarteExportJPEG(benchmark::State& state) {
    TBitmap karte(2000, 1003);
    karte.Canvas().Brush().SetColor(TColor(0x00E0E0E0));
    karte.Canvas().FillRect(TRect(0, 0, 2000, 1003));
    std::vector<TKarteMarke> marken;
    for (Integer i = 0; i < 340; ++i)
        marken.push_back({(i * 97) % 1980, (i * 53) % 990, 8, 8, i % 2 ? clRed : clGreen, clBlack});
    const auto datei = std::filesystem::temp_directory_path() / ("kv_bench_karte_" + std::to_string(::getpid()) + ".jpg");
    const String name = Utf8ToString(datei.string());
    for (auto _ : state) {
        auto bild = ErstelleExportBild(karte, marken, u"DL1ABC", u"https://www.korvane.de/", 10, 5, 9);
        SchreibeExportBild(*bild, name, eBildFormatJPEG);
    }
    std::filesystem::remove(datei);
}
BENCHMARK(BM_KarteExportJPEG)->Unit(benchmark::kMillisecond);

void BM_KarteDashboardSechs(benchmark::State& state) {
    for (auto _ : state) {
        auto g = KarteDashboardGroessen(KarteDashboardNummern(u"W76315"), 1900, 1000, 20, 1600);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_KarteDashboardSechs)->Unit(benchmark::kMicrosecond);

void BM_EinzelnDreiDashboards(benchmark::State& state) {
    TEinzelnEingabe e;
    e.flowBreite = 2400;
    e.scrollHoehe = 1100;
    e.panelEinzelnHoehe = 1100;
    e.inhaltHoehe = 400;
    e.liste = e.karte = e.diagramm = true;
    for (auto _ : state) benchmark::DoNotOptimize(BerechneEinzelnLayout(e, TEinzelnMasse{}));
}
BENCHMARK(BM_EinzelnDreiDashboards)->Unit(benchmark::kMicrosecond);

}  // namespace
