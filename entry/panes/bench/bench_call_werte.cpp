// Leaving the call field on a large logbook (KV_BENCH_QSO QSOs, default 100000): the call's
// post-processing and its values (prefix, country, zones, continent) filled into the entry's QSO,
// on the country file of the source tree; the part of leaving the call field before its
// worked-before searches, whose whole is measured in bench_le_speichern. Goal: within 100 ms.
#include "entry/panes/bench/bench_start.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"

#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_record.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void fuelleLogbuch(TdbProject& logbuch, Integer n) {
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        t.LbSet(2, u"DL" + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10, 5));
        t.LbSet(1, u"2025-06-01");
        t.LbSet(44, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
        t.LbSet(16, u"CW");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
}

TLogEingabeAM* g_le = nullptr;
Integer g_qsos = 0;

void BM_CallFeldVerlassen(benchmark::State& state) {
    static const char16_t* calls[] = {u"DL1ABC", u"VP2EAA/P", u"KH6/DL1ABC", u"JA1XYZ", u"W1AW", u"F/G3ABC/P"};
    size_t i = 0;
    String alt = u"";
    for (auto _ : state) {
        const String call = calls[i++ % 6];
        TdbQSO* q = g_le->aktdbQSOLEHaupt();
        q->LbSet(2, call);
        TLETab& t = g_le->Tab();
        bool bda = false;
        LogeingamFkt().PostEdit_Call_1(bda, alt, g_le->aktdbProjectLE(), q, t.dbCallCB.get(), t.dbCallHG.get(),
                                       t.dbCallNotiz.get(), nullptr, nullptr, nullptr, nullptr, true, t.RERec, t.BRec,
                                       false, g_le, false, false, false);
        LogeingamFkt().GetWertePrim(1, true, true, false, false, g_le, g_le->aktdbProjectLE(), q, t.dbCallCB.get(),
                                    t.dbCallHG.get(), t.dbCallNotiz.get(), nullptr, nullptr, nullptr, nullptr, true,
                                    t.RERec, true);
        benchmark::DoNotOptimize(q->LbGet(5));
        alt = call;
    }
    state.SetLabel("Ziel 100 ms (Teil)");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    kv::test::TBenchHauptProgramm programm;
    if (!StartePanesBench(argc, argv, programm, [](TdbProject& l) { fuelleLogbuch(l, kv::test::BenchLogbuchGroesse()); }))
        return 1;
    g_qsos = programm.qsos;
    g_le = kv::test::EntryAufHaupttab(programm.logbuch);
    if (!g_le) return 1;
    benchmark::RegisterBenchmark("LE_Call_verlassen", BM_CallFeldVerlassen)->Unit(benchmark::kMillisecond)->Iterations(300);
    kv::bench::LaufeBenchmarks();
    KVModulLEFkt().HideHaupttabPrim();
    return 0;
}
