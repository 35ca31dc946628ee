// The readable black or white on 4096 mixed colours (plain colours, scheme colours with the flag
// byte, system colours), as the new look asks it (brightness and contrast against white) and with
// the contrast switch on (both contrasts compared): at least 20 million calls per second. Beside it
// the same rules with the luminance computed by pow for every call.
#include "core/core_modules.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "ui/widgets/grafik_farben.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<TColor> Farben() {
    std::vector<TColor> v(4096);
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < v.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        const TColor rgb = TColor(x >> 8) & 0xFFFFFF;
        v[i] = i % 16 == 0 ? clBtnFace : i % 8 == 0 ? (0x02000000 | rgb) : rgb;
    }
    return v;
}

struct Einstellungen {
    explicit Einstellungen(bool kontrast) {
        SetupsModulStart();
        SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
        ToSetupLayout l = *oSetups->getLayout();
        l.Kontrast = kontrast;
        oSetups->setLayout(l);
    }
    ~Einstellungen() {
        SetupHooks().Farbschema = nullptr;
        SetupsModulEnde();
    }
};

// The same rules with pow on every call.
TColor MitPow(TColor col, Byte modus) {
    const TColorRef c = ColorToRGB(col);
    auto lin = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    bool weiss = GetRValue(c) + GetGValue(c) + GetBValue(c) <= 382;
    const double L = 0.2126 * lin(GetRValue(c)) + 0.7152 * lin(GetGValue(c)) + 0.0722 * lin(GetBValue(c));
    const double cw = 1.05 / (L + 0.05), cb = (L + 0.05) / 0.05;
    if (modus != 2 && oSetups->KV7Fkt(eKV7FktNurNeuLayout)) weiss = cw >= 1.9;
    if (modus != 2 && ((oSetups->KV7Fkt(eKV7FktAllg) && oSetups->getLayout()->Kontrast) || modus == 3)) weiss = cw > cb;
    return weiss ? clWhite : clBlack;
}

template <bool Tabelle>
void SchwarzWeiss(benchmark::State& state) {
    Einstellungen e(state.range(0) != 0);
    ToGrafikFarben g;
    const std::vector<TColor> farben = Farben();
    std::size_t i = 0;
    for (auto _ : state) {
        const TColor c = farben[i++ & 4095];
        benchmark::DoNotOptimize(Tabelle ? g.GetColorSchwarzWeiss_gc(c, 0) : MitPow(c, 0));
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_TEMPLATE(SchwarzWeiss, true)->Arg(0)->Arg(1)->ArgName("kontrast");
BENCHMARK_TEMPLATE(SchwarzWeiss, false)->Arg(0)->Arg(1)->ArgName("kontrast");

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(
        argc, argv, {FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule()});
}
