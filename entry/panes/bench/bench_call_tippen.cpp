// The last key of a call on a large logbook (KV_BENCH_QSO QSOs, default 100000): the key typed
// into the call field and the quiet pass that follows the pause (the call-change timer's run,
// without its 1000 ms wait) until prefix, country, zones and distance are in the entry, on the
// country file of the source tree, in the entry on the main window's tab of the started program.
// Goal: within 20 ms.
#include "entry/panes/bench/bench_start.h"
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"

#include "core/settings/setups.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

TLogEingabeAM* g_le = nullptr;
Integer g_qsos = 0;

void BM_LetzteTasteBisLandUndZonen(benchmark::State& state) {
    static const char16_t* calls[] = {u"DL1AB", u"VP2EA", u"JA1XY", u"W1AW", u"G3AB", u"OH2BH"};
    static const char16_t letzte[] = u"CACZCE";
    auto& f = g_le->Felder;
    size_t i = 0;
    bool gefuellt = true;
    for (auto _ : state) {
        state.PauseTiming();
        g_le->btnLEClearClickPrim(false);
        f.ecall->SetFocus();
        f.eloc->SetText(u"JO62QM");  // so that the distance is computed
        kv::test::TippeText(f.ecall, calls[i % 6]);
        const Char taste = letzte[i % 6];
        ++i;
        state.ResumeTiming();
        kv::test::TippeText(f.ecall, String(1, taste));
        g_le->timerecallchangeTimer(g_le->timerecallchange);
        state.PauseTiming();
        gefuellt = gefuellt && !g_le->LEGet(3).empty() && !g_le->LEGet(4).empty() && !g_le->lEntf_Wert->Caption().empty();
        state.ResumeTiming();
    }
    state.SetLabel(gefuellt ? "Ziel 20 ms" : "Ziel 20 ms, Werte fehlen");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TBenchHauptProgramm programm;
    if (!StartePanesBench(argc, argv, programm, [](TdbProject& l) {
            kv::test::FuelleBenchLogbuch(l, kv::test::BenchLogbuchGroesse(), u"Name");
        }))
        return 1;
    // The quiet pass runs only with the immediate list update on.
    Setups().getAnimation()->LEListesofortaktualisieren = true;
    Setups().getEigDaten()->EigLoc = u"JO40HC";  // the distance needs the own locator
    g_qsos = programm.qsos;
    g_le = kv::test::EntryAufHaupttab(programm.logbuch);
    if (!g_le) return 1;
    benchmark::RegisterBenchmark("LE_letzte_Taste_bis_Land", BM_LetzteTasteBisLandUndZonen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    kv::bench::LaufeBenchmarks();
    KVModulLEFkt().HideHaupttabPrim();
    return 0;
}
