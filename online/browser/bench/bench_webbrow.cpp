// The browser panel: built on a shown form and laid out with its bar, title line and address box,
// goal at most 30 ms.
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/browser/qk_webbrow.h"
#include "platform/vcl/forms.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_form.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using Uhr = std::chrono::steady_clock;

// The form is built and shown once, untimed; each iteration times one new panel on it, from
// construction until messages are processed.
void BM_Aufbau(benchmark::State& state) {
    auto* form = new TqkForm(Application, false);
    form->SetClientSize(800, 500);
    form->Show();
    for (auto _ : state) {
        const auto a = Uhr::now();
        auto* p = new TqkWebbrow(form);
        p->SetParent(form);
        p->SetAlign(alClient);
        p->SetShowTitel(true);
        p->NavigateTo(u"about:blank");
        // Inside the timed span, so messages handled here count towards the panel's time.
        Application->ProcessMessages();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - a).count());
        // Comes after the time is taken, so teardown is not measured and panels do not pile up on
        // the shared form.
        delete p;
    }
    delete form;
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule()}, "kv_webbrow_bench_")) return 1;
    // Manual time reports the seconds passed to SetIterationTime; the library's own clock would
    // include the delete.
    benchmark::RegisterBenchmark("Webbrow_Aufbau", BM_Aufbau)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
