// Saving in the express entry on a large logbook (KV_BENCH_QSO QSOs, default 100000): from the
// save of a contest QSO until the next QSO shows the next serial number in its report sent.
// Goal: within 150 ms.
#include "entry/panes/bench/bench_start.h"
#include "entry/panes/express_modus.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"

#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

TLogEingabeAM* g_le = nullptr;
Integer g_qsos = 0, g_nr = 0;

void BM_ExpressSpeichernBisNaechsteNummer(benchmark::State& state) {
    auto& f = g_le->Felder;
    for (auto _ : state) {
        state.PauseTiming();
        f.ecall->SetText(u"OH" + Strings().Str(1 + g_nr % 9, 0) + u"X" + Strings().NullStr(g_nr, 5));
        f.erstr->SetText(u"599 " + Strings().Str(g_nr % 900 + 1, 0));
        ++g_nr;
        const String vorher = f.ersts->Text();
        g_le->TimerSpeichern->SetEnabled(false);
        state.ResumeTiming();
        g_le->btnSpeichernClick(g_le->btnSpeichern);
        Application->ProcessMessages();
        if (f.ersts->Text() == vorher) {
            state.SkipWithError("the serial number did not count on");
            break;
        }
    }
    state.SetLabel("Ziel 150 ms");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TLEProgramm programm;
    if (!StartePanesBench(argc, argv, programm, false)) return 1;
    TdbProject* logbuch = kv::test::FuelleAktLogbuch(g_qsos);
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    lv.mitlfdnr = 1;
    // As in a contest, the start time is taken when the QSO is saved.
    lv.UTCfAuto = 1;
    lv.UTCfAutoSpeichern = 1;
    lv.L_.amRSTs = std::string_view("599");
    lv.L_.amRSTr = std::string_view("599");
    lv.L_.amMode = std::string_view("CW");
    logbuch->setLetzteletempremarks(u"Bench 2612");
    logbuch->setleLetztelfdnr(1);
    // The log pane's filter (entry settings) is not part of this program: it accepts the contest.
    LEXPressHooks().LogFilter = [](TLogEingabeAM*, const String&, const std::vector<std::pair<String, String>>&) {
        return true;
    };
    g_le = new TLogEingabeAM(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    g_le->Show();
    Application->ProcessMessages();
    auto* x = dynamic_cast<TLEControlXPress*>(g_le->LEControlXPress.get());
    if (!x) {
        std::fprintf(stderr, "the entry has no express mode\n");
        return 1;
    }
    g_le->aktlbmode = eLELayoutXPress;
    x->StarteContest(g_le->_letempremarks);
    g_le->PreEingabe(false, false, false, true, false, false);
    if (g_le->Felder.ersts->Text() != u"599 001") {
        std::fprintf(stderr, "the contest did not start\n");
        return 1;
    }
    benchmark::RegisterBenchmark("LE_Express_Speichern_bis_naechste_Nummer", BM_ExpressSpeichernBisNaechsteNummer)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    kv::bench::LaufeBenchmarks();
    delete g_le;
    LEXPressHooks().LogFilter = nullptr;
    programm.Ende();
    return 0;
}
