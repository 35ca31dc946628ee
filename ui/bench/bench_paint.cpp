// Painting figures: a rounded rectangle over a whole panel (smoothing only the corners), the
// rebuild of a window's three page backgrounds at 1920 × 1080, and the tent blur of a large bitmap.
#include "core/core_modules.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

namespace {

// The settings object with a colour scheme and the widget library, for the length of a benchmark.
struct Umgebung {
    explicit Umgebung(enumFarbschema s) {
        Application->Initialize();
        SetupsModulStart();
        SetupHooks().Farbschema = [s] { return s; };
        UiModulStart();
    }
    ~Umgebung() {
        UiModulEnde();
        SetupHooks().Farbschema = nullptr;
        SetupsModulEnde();
    }
};

void BM_qkRoundrect(benchmark::State& state) {
    Umgebung u(eFarbschemaBuntKV7);
    const bool vomCanvas = state.range(0) != 0;
    TBitmap b;
    b.SetSize(800, 600);
    TCanvas& c = b.Canvas();
    for (auto _ : state) {
        c.Pen().SetColor(clGray);
        c.Pen().SetWidth(1);
        c.Brush().SetColor(0x00F0E0D0);
        oGrafik->qkRoundrect(c, 0, 0, 800, 600, 8, vomCanvas ? clKeineFarbe : clWhite, clBlack, false, false, false, false);
        benchmark::DoNotOptimize(c.Pixels(1, 1));
    }
    state.SetLabel(vomCanvas ? "outside from the canvas" : "outside colour given");
}
BENCHMARK(BM_qkRoundrect)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The plain, light and lightest background of a 1920 × 1080 window, forced to rebuild: in the newer
// layout colour fills with the overlay, in the built-in look stretched pictures.
void BM_Seitenhintergruende(benchmark::State& state) {
    const bool eingebaut = state.range(0) != 0;
    Umgebung u(eingebaut ? eFarbschemaBuntKV5 : eFarbschemaBuntKV7);
    TqkForm fenster(nullptr);
    fenster.SetBounds(0, 0, 1920, 1080);
    auto* p = new TqkPaintPanel(&fenster);
    p->SetParent(&fenster);
    p->SetBounds(0, 0, 1920, 1080);
    TImage* bild = eingebaut ? oBildressourcenFkt->KV5()->Bild(u"imgkv5ugseiten_alt")
                             : oBildressourcenFkt->KV()->Bild(u"imgkv7ugall_transparent");
    for (auto _ : state) {
        p->forcewechsel = true;
        oPaintFkt->ZeichneSeitenbildNeu(p, ePaintPSeiten, eThemaMusterIDNone, bild, false, &fenster);
        benchmark::DoNotOptimize(fenster.tbuntergrundseitenhellhell);
    }
    if (!fenster.tbuntergrundseiten || !fenster.tbuntergrundseitenhell || !fenster.tbuntergrundseitenhellhell)
        state.SkipWithError("not all three backgrounds were built");
    state.SetLabel(eingebaut ? "built-in pictures" : "fills with overlay");
}
BENCHMARK(BM_Seitenhintergruende)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BmpGBlur(benchmark::State& state) {
    Umgebung u(eFarbschemaBuntKV7);
    TBitmap vorlage;
    vorlage.SetSize(1000, 1000);
    for (Integer i = 0; i < 20; ++i) {
        vorlage.Canvas().Brush().SetColor(RGB(i * 12, 255 - i * 12, (i * 37) % 256));
        vorlage.Canvas().FillRect(Bounds(i * 50, (i * 73) % 900, 120, 100));
    }
    TBitmap b;
    for (auto _ : state) {
        state.PauseTiming();
        b.Assign(vorlage);
        state.ResumeTiming();
        oGrafik->BmpGBlur(b, 5);
        benchmark::DoNotOptimize(b.ScanLine(500));
    }
}
BENCHMARK(BM_BmpGBlur)->Unit(benchmark::kMillisecond);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(
        argc, argv, {FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule()});
}
