// Adapting a window of 150 buttons of mixed kinds: cold (a fresh engine, every picture still to be
// fitted into its list) and warm (the pictures in their lists), on the picture route under a style
// and on the icon route of the new layout. Figures: at most 30 ms cold, 5 ms warm.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/vcl/forms.h"
#include "ui/layout/button_bilder.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_modul.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Umgebung {
    explicit Umgebung(enumFarbschema s) : schema(s) {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        oBildressourcenFkt->Allg();
        oBildressourcenFkt->KV();
        Motor();
    }
    ~Umgebung() {
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
    // A fresh engine with empty image lists.
    void Motor() {
        if (oLayout) LayoutModulEnde();
        LayoutModulStart();
        oSetups->getLayout()->FarbschemaIntern = schema;
        oSetups->getLayout()->LayoutKv5_intern = 1;
        oLayout->InitThemes(true);
    }
    enumFarbschema schema;
};

// The table's kinds in turn, 150 buttons.
std::unique_ptr<TqkForm> Fenster() {
    std::vector<TqkBitBtnKind> arten;
    for (Integer k = 0; k < kv::detail::kBitBtnKindAnzahl; ++k)
        if (kv::detail::KnopfBild(TqkBitBtnKind(k))) arten.push_back(TqkBitBtnKind(k));
    auto f = std::make_unique<TqkForm>(nullptr);
    f->SetBounds(0, 0, 1200, 800);
    for (Integer i = 0; i < 150; ++i) {
        auto* b = new TqkBitBtn(f.get());
        b->SetParent(f.get());
        b->SetBounds((i % 15) * 80, (i / 15) * 40, 76, 36);
        b->SetqkKind(arten[size_t(i * 7) % arten.size()]);
    }
    return f;
}

void BM_Anpassung150Knoepfe(benchmark::State& state) {
    const bool kalt = state.range(0) != 0;
    const bool icons = state.range(1) != 0;
    Umgebung u(icons ? eFarbschemaBuntKV7 : eFarbschemaNachtKV5);
    if (!icons && !oLayout->UseThemes()) state.SkipWithError("no style for the picture route");
    {
        auto f = Fenster();
        oLayout->AnpassungButtonsKv5(f.get(), f.get());  // warms the lists
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (kalt) u.Motor();
        auto f = Fenster();
        state.ResumeTiming();
        oLayout->AnpassungButtonsKv5(f.get(), f.get());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(kalt ? "cold" : "warm") + (icons ? ", icon route" : ", picture route under a style"));
}
BENCHMARK(BM_Anpassung150Knoepfe)->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1})->Unit(benchmark::kMillisecond);

}  // namespace
