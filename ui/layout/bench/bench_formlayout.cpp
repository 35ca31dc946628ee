// The layout of a plain dialog of about 200 components (caption lines, content panel with rows of
// labels and edits, bottom bar): FormLayout, which ends with FormKv4, at most 20 ms per dialog on
// average, for a bright and a dark generation-7 scheme and for the reference font and a larger
// one (the factor path scales every control). Building and freeing the dialog are not timed.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/styles.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_modul.h"
#include "ui/layout/tests/common/beispiel_dialog.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

struct Programm {
    Programm(enumFarbschema schema, Integer schrift) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        ToSetupLayout& l = *oSetups->getLayout();
        l.FarbschemaIntern = schema;
        l.LayoutKv5_intern = 1;
        l.FontSize_ = schrift;
        oLayout->InitThemes(true);
        // One dialog first: font, text-shaping and style caches are filled once in a run.
        TBeispielDialog d = BaueBeispielDialog(95);
        oLayout->FormLayout(d.f.get(), true, true);
        d.f.reset();
        Application->ProcessMessages();
    }
    ~Programm() {
        TStyleManager::SetStyle(u"Windows");
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
};

void FormLayout200(benchmark::State& state) {
    Programm p(enumFarbschema(state.range(0)), Integer(state.range(1)));
    Integer komponenten = 0;
    double summe = 0, langsamste = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TBeispielDialog d = BaueBeispielDialog(95);
        komponenten = d.f->ComponentCount();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(oLayout->FormLayout(d.f.get(), true, true));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        summe += ms;
        langsamste = std::max(langsamste, ms);
        state.PauseTiming();
        d.f.reset();
        // As the program's message loop would: the events the dialog left are delivered.
        Application->ProcessMessages();
        state.ResumeTiming();
    }
    const double mittel = state.iterations() ? summe / double(state.iterations()) : 0;
    state.counters["komponenten"] = double(komponenten);
    state.counters["mittel_ms"] = mittel;
    state.counters["max_ms"] = langsamste;
    if (mittel > 20) state.SkipWithError("a dialog took longer than 20 ms on average");
}

}  // namespace

// Schemes: 3 bright, 5 dark generation 7; font sizes 9 (reference) and 12.
BENCHMARK(FormLayout200)->Args({3, 9})->Args({5, 9})->Args({3, 12})->ArgNames({"schema", "schrift"})->Unit(benchmark::kMillisecond);
