// The quick check per key on a large logbook (KV_BENCH_QSO QSOs, default 100000, every one of them
// with the country DL): the list of the typed call's country refreshed after each key of the call
// (every key searches again, newest first, and reads the 100 rows it shows and one more), and the
// same for a key in the date field. The quick check sits in the window split. Goal: within 20 ms.
#include "entry/panes/bench/bench_start.h"
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"

#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>

namespace {

TLogEingabeAM* g_le = nullptr;
Integer g_qsos = 0;

// One key's refresh: the field's new text (written with the change handlers held back, so that
// only the quick check runs), then the refresh the key's change handler makes.
void Taste(benchmark::State& state, TEdit* feld, const char16_t* const* texte, size_t n, Integer zeile) {
    feld->SetFocus();
    size_t i = 0;
    bool voll = true;
    for (auto _ : state) {
        state.PauseTiming();
        g_le->changegesperrt = true;
        feld->SetText(texte[i++ % n]);
        g_le->changegesperrt = false;
        state.ResumeTiming();
        g_le->UpdateQuickCheck(0);
        state.PauseTiming();
        voll = voll && !g_le->browgridQuickcheck->Cells(0, zeile).empty();
        state.ResumeTiming();
    }
    state.SetLabel(voll ? "Ziel 20 ms" : "Ziel 20 ms, Liste unvollstaendig");
    state.counters["QSOs"] = double(g_qsos);
}

void BM_QuickCheckCallTaste(benchmark::State& state) {
    static const char16_t* const calls[] = {u"DL1", u"DL1A", u"DL1AB", u"DL1ABC"};
    Taste(state, g_le->Felder.ecall, calls, 4, 100);
}

void BM_QuickCheckDatumTaste(benchmark::State& state) {
    // Days of the logbook with its QSOs (about a dozen each).
    static const char16_t* const tage[] = {u"2010-03-01", u"2011-04-02"};
    Taste(state, g_le->Felder.eDate, tage, 2, 1);
}

// The entry's benchmark logbook, every QSO in the calls' country; the quick check in the window split.
void fuelleLogbuch(TdbProject& logbuch) {
    const Integer n = kv::test::BenchLogbuchGroesse();
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        t.LbSet(2, kv::test::BenchCall(i));
        t.LbSet(3, u"DL");
        t.LbSet(1, Strings().NullStr(1 + i % 28, 2) + u"." + Strings().NullStr(1 + (i / 28) % 12, 2) + u"." +
                       Strings().NullStr(2000 + (i / 336) % 24, 4));
        t.LbSet(44, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
        t.LbSet(16, i % 2 ? u"CW" : u"SSB");
        t.LbSet(18, u"14,025");
        t.LbSet(19, u"Name");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
    logbuch.setLEAnzeigeUnten1(efQuickCheck, eLELayoutStd);
    logbuch.Change(eDBChangeStd, u"bench");
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TBenchHauptProgramm programm;
    if (!StartePanesBench(argc, argv, programm, fuelleLogbuch)) return 1;
    g_qsos = programm.qsos;
    g_le = kv::test::EntryAufHaupttab(programm.logbuch);
    if (!g_le) return 1;
    benchmark::RegisterBenchmark("LE_QuickCheck_Call_pro_Taste", BM_QuickCheckCallTaste)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    benchmark::RegisterBenchmark("LE_QuickCheck_Datum_pro_Taste", BM_QuickCheckDatumTaste)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    kv::bench::LaufeBenchmarks();
    KVModulLEFkt().HideHaupttabPrim();
    return 0;
}
