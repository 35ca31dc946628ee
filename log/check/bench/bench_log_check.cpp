// The log search on a logbook of 200,000 QSOs (KV_BENCH_QSO sets the size) with 1,000 duplicate
// pairs among them: the condition text and count of a one-condition quick search (goal: at most
// 300 ms), a comfort search copying the 10,000 QSOs of calls beginning with DL (goal: at most 2 s),
// the duplicate search (goal: at most 5 s) and the frequency statement when no row holds a comma
// (goal: at most 200 ms).
#include "core/settings/setups.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "log/check/check_modules.h"
#include "log/check/log_check_fkt.h"
#include "log/list/list_modules.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Borrowed, not owned: main sets it from the current project after the program has started, and
// SchreibeLogbuch, NurDL and the benchmarks read it without a null test.
TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 200000;
// Also the lower limit of g_anzahl, since g_anzahl / kPaare is the step between the copied rows.
// With 200,000 rows the step is 200, so rows 1, 201, 401 up to 199,801 are written twice. Each of
// these has i % 20 == 1 and so the prefix F, which keeps the number of DL calls at 10,000.
constexpr Integer kPaare = 1000;

void SchreibeLogbuch() {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TCacheKlammer cache(q, false, true);
    static const char16_t* const praefix[] = {u"DL", u"F",  u"G",  u"OE", u"HB9", u"I",  u"EA", u"ON", u"PA", u"OK",
                                              u"SP", u"OH", u"SM", u"LA", u"OZ",  u"YU", u"S5", u"9A", u"HA", u"YO"};
    auto schreibe = [&](Integer i) {
        q.Clear();
        // The running number at the end keeps calls distinct within the first loop. i = 20 gives
        // prefix DL, digit 1 + 20 % 9 = 3 and so DL3A20, on 2023-09-12 at 12:20. Days run from 10
        // to 18, so the date is valid in each month.
        q.LbSet(2, String(praefix[i % 20]) + IntToStr(1 + i % 9) + u"A" + IntToStr(i));
        q.LbSet(1, u"2023-" + String(i % 12 < 9 ? u"0" : u"") + IntToStr(1 + i % 12) + u"-1" + IntToStr(i % 9));
        q.LbSet(28, u"12:" + String(i % 60 < 10 ? u"0" : u"") + IntToStr(i % 60));
        q.LbSet(16, i % 3 ? u"SSB" : u"CW");
        // Both values use a point, so the benchmark of the frequency statement finds nothing to
        // convert on any pass.
        q.LbSet(18, i % 2 ? u"14.200" : u"7.010");
        q.LbSet(19, u"Name" + IntToStr(i % 500));
        q.Add(eDBChangeFast, false);
    };
    for (Integer i = 0; i < g_anzahl; ++i) schreibe(i);
    // The second copies of the pairs: the same call, date, time, frequency and mode.
    for (Integer i = 0; i < kPaare; ++i) schreibe(i * (g_anzahl / kPaare) + 1);
}

TRecLogCheckValuesErweitert14 NurDL() {
    TRecLogCheckValuesErweitert14 w{};
    Byte pos = 0;
    // Looks for the list number that maps to field 2, the one SchreibeLogbuch fills with the call.
    // The loop stops at the first match; without one pos stays 0.
    for (Integer p = 1; p <= 100 && !pos; ++p)
        if (g_logbuch->Matchliste2GlobCNr(p, false, false) == 2) pos = static_cast<Byte>(p);
    w[0] = {pos, 9, u"DL"};
    return w;
}

void BM_SchnellsucheBedingungUndAnzahl(benchmark::State& state) {
    const TRecLogCheckValuesErweitert14 w = NurDL();
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    Integer n = 0;
    for (auto _ : state) {
        bool vollst = false;
        const String bed = LogCheckFkt().GetSQLZusatzFrei(g_logbuch, nullptr, &w, vollst, true, false);
        n = q.Zaehle(bed, u"*");
    }
    state.counters["treffer"] = n;
}

void BM_KomfortsucheKopiert(benchmark::State& state) {
    const TRecLogCheckValuesErweitert14 w = NurDL();
    String caption;
    for (auto _ : state) LogCheckFkt().DoLogCheck(caption, nullptr, &w, true, String(), false, g_logbuch, {});
    // The number of hits is read back from caption; a text that is not a number shows up as -1 in
    // the counter.
    state.counters["treffer"] = StrToIntDef(caption, -1);
}

void BM_Duplikate(benchmark::State& state) {
    TLCListe r{};
    String caption;
    Byte knr = 0;
    String ks;
    for (auto _ : state) LogCheckFkt().sucheklassisch(caption, r, g_logbuch, true, knr, ks, {});
    state.counters["gelistet"] = StrToIntDef(caption, -1);
}

void BM_FrequenzOhneAenderung(benchmark::State& state) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    Integer n = 0;
    for (auto _ : state) n = LogCheckFkt().NormalisiereFreq(q);
    state.counters["geaendert"] = n;
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    // An unset or empty variable keeps the default. Text without a leading number becomes 0
    // through atoi and is raised to 1,000, which keeps the step in SchreibeLogbuch at 1 or more.
    if (const char* n = std::getenv("KV_BENCH_QSO"); n && *n) g_anzahl = std::max(std::atoi(n), int{kPaare});
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), LogListModule(), LogCheckModule()}))
        return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    benchmark::RegisterBenchmark("LogCheck/Schnellsuche_Bedingung_und_Anzahl", BM_SchnellsucheBedingungUndAnzahl)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LogCheck/Komfortsuche_10000_Treffer", BM_KomfortsucheKopiert)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // Fixed iteration counts stop the library from repeating such slow passes until its minimum
    // time is reached.
    benchmark::RegisterBenchmark("LogCheck/Duplikate_1000_Paare", BM_Duplikate)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("LogCheck/FREQ_ohne_Aenderung", BM_FrequenzOhneAenderung)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
