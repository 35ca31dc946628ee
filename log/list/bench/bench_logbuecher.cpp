// The logbooks on a large data folder: KV_BENCH_LOGBUECHER logbooks (default 20) of KV_BENCH_QSO
// QSOs each (default 200000). The tiles rebuilt with live counts and first and last QSO: goal
// within 1 s. 10,000 marked QSOs copied into a logbook of that size with the duplicate search:
// goal within 10 s.
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_bench.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "log/list/kopiere_qsos.h"
#include "log/list/list_modules.h"
#include "log/list/logbuch_tab.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/small/select_table.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Serves both as the number of QSOs written to the source and as the growth expected in the
// target.
constexpr Integer kMarkiert = 10000;

// Falls back to the default when the variable is unset, not a number, zero or negative. "500"
// gives 500, while "abc" and "-3" give the default.
Integer Zahl(const char* name, Integer vorgabe) {
    const char* e = std::getenv(name);
    const Integer n = e ? std::atoi(e) : 0;
    return n > 0 ? n : vorgabe;
}

// Record numbers, not pointers: the project objects used to create the logbooks are gone by the
// time the benchmarks run, so the copy run finds its two logbooks again by number.
Integer g_ziel = 0, g_quelle = 0, g_logbuecher = 0;

void BM_KachelnNeuAufbauen(benchmark::State& state) {
    TStringList zeilen;
    Integer aktiv = -1;
    for (auto _ : state) {
        oSetups->getWeitere()->Upd.Datenbankenschnellschliessen = true;
        ProjekteKachelListe(zeilen, aktiv);
        oSetups->getWeitere()->Upd.Datenbankenschnellschliessen = false;
    }
    // The source logbook counts too, so the default of 20 expects 21 tiles. As the same list is
    // reused for all iterations, rows piling up from one run to the next would also fail here.
    if (zeilen.Count() != g_logbuecher) state.SkipWithError("not every logbook has its tile");
    state.SetLabel("Ziel 1 s");
    state.counters["Logbuecher"] = double(zeilen.Count());
}

void BM_MarkierteKopieren(benchmark::State& state) {
    TdbProject quelle(eProjectProject, 0, eDBFlushNein, eTreiberSQLite), ziel(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // Both projects must stand on their records before QSOSicht is taken from them for the QSO
    // tables below.
    quelle.FindeNr(g_quelle);
    ziel.FindeNr(g_ziel);
    TdbQSO qq(&quelle.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite), qz(&ziel.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TdbSelect marken(eSelect, eTreiberSQLite);
    TKopiereQSOs k;
    k.links = &quelle;
    k.dbSelect = &marken;
    k.neuesLayout = true;
    TKopierSeite q{&quelle, &qq, nullptr, nullptr, nullptr}, z{&ziel, &qz, nullptr, nullptr, nullptr};
    // Counted before the copy, so the check afterwards compares growth: a target of 200,000 QSOs
    // must end with 210,000.
    const Integer vorher = kv::test::BenchQSOs(ziel);
    for (auto _ : state) {
        state.PauseTiming();
        // The marks are built anew in each iteration with timing paused: one entry per source QSO,
        // holding its reference number. An empty source would leave no marks.
        marken.LeereTabelle(false);
        marken.StartCache(true, true);
        for (bool ok = qq.Erste(eKDatum, eDBLimitAll, String()); ok; ok = qq.Naechste(false, true)) {
            marken.Clear();
            marken.SetRef(qq.getWorkRefNr());
            marken.Add(eDBAddFast);
        }
        // Closing the cache before timing resumes keeps the cost of writing the marks out of the
        // copy time.
        marken.EndCache(true);
        state.ResumeTiming();
        k.UebertrageQSOs(q, &z, true, false, false);
    }
    if (kv::test::BenchQSOs(ziel) != vorher + kMarkiert) state.SkipWithError("not every marked QSO was copied");
    state.SetLabel("Ziel 10 s");
    state.counters["Ziel-QSOs"] = double(vorher);
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), LogListModule()})) return 1;
    TMessageDialogHooks boxen = MessageDialogHooks();
    // Only the yes/no question is replaced; the other hooks stay as they were. Answering yes at
    // once keeps a question from halting the run.
    boxen.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrYes); };
    SetMessageDialogHooks(boxen);
    g_logbuecher = Zahl("KV_BENCH_LOGBUECHER", 20);
    const Integer qsos = Zahl("KV_BENCH_QSO", 200000);
    TdbProject* erstes = Projecte().getAktProject();
    kv::test::FuelleBenchLogbuch(*erstes, qsos);
    // The current logbook is filled first and becomes the copy target.
    g_ziel = erstes->autore();
    // Starts at 1 because the current logbook is already one of the requested number. A setting of
    // 1 adds none here.
    for (Integer i = 1; i < g_logbuecher; ++i) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!LogbuchAnlegen(p, u"Logbuch " + IntToStr(i))) return 1;
        kv::test::FuelleBenchLogbuch(p, qsos);
    }
    {
        // The source: QSOs of other calls, which the target does not hold.
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!LogbuchAnlegen(p, u"Quelle")) return 1;
        g_quelle = p.autore();
        TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.StartCache(true, true);
        for (Integer i = 0; i < kMarkiert; ++i) {
            t.Clear();
            // Gives OE1000 to OE10999, so no call occurs twice within the source.
            t.LbSet(2, u"OE" + IntToStr(1000 + i));
            t.LbSet(1, u"2024-03-05");
            t.LbSet(44, u"12:00:00");
            t.LbSet(16, u"SSB");
            t.LbSet(17, u"20M");
            t.Add(eDBChangeFast, false);
        }
        t.EndCache(true);
        // Counted only now, after the loop that creates the filled logbooks, because the tile
        // check has to include the source.
        ++g_logbuecher;
    }
    benchmark::RegisterBenchmark("Logbuecher_Kacheln_neu_aufbauen", BM_KachelnNeuAufbauen)->Unit(benchmark::kMillisecond)->Iterations(3);
    // A single iteration, since a second one would find the QSOs of the first already in the
    // target. The tiles are registered before it, so in that order they are measured on the
    // logbooks as filled.
    benchmark::RegisterBenchmark("Logbuecher_10000_markierte_kopieren", BM_MarkierteKopieren)->Unit(benchmark::kMillisecond)->Iterations(1);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
