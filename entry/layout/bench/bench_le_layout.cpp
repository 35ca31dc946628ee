// One full layout pass of the QSO entry (AnpassungLayout) on the standard layout at 1920 x 1080,
// the window built through the layout module as the program builds it. Goal: 80 ms.
#include "entry/layout/layout_modules.h"
#include "entry/layout/le_control_layout.h"
#include "entry/window/tests/common/le_programm.h"
#include "entry/window/logeingabe.h"

#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TLogEingabeAM* g_le = nullptr;

void BM_AnpassungLayoutMax(benchmark::State& state) {
    auto* l = static_cast<TLEControlLayout*>(g_le->LEControlLayout.get());
    for (auto _ : state) l->AnpassungLayout();
    state.SetLabel("Ziel 80 ms");
    state.counters["Controls"] = double(l->DictReihenfolge().size());
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    Application->Initialize();
    kv::test::TLEProgramm programm;
    const char* tmp = std::getenv("TMPDIR");
    if (!programm.Start(tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path(), {EntryLayoutModule()})) {
        std::fprintf(stderr, "the data side could not be opened\n");
        programm.Ende();
        return 1;
    }
    TdbProject* logbuch = Projecte().getAktProject();
    logbuch->SetLEFelderLayout(eLEFelderLayoutMax);
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->SetClientSize(1920, 1080);
    g_le->Show();
    Application->ProcessMessages();
    benchmark::RegisterBenchmark("LE_AnpassungLayout_Max_1920x1080", BM_AnpassungLayoutMax)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(50);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_le;
    programm.Ende();
    return 0;
}
