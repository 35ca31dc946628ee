// Saving from the QSO entry window on a large logbook (KV_BENCH_QSO QSOs, default 100000): the
// storage step of one QSO (its fields taken into the record, the row added and committed in the
// SQLite file) and the whole F10 (the key pressed in the call field until the next QSO is ready in
// the entry). Goals: the row within 30 ms, the next QSO within 150 ms. Also the quick check per key
// (20 ms) and leaving the call field with its worked-before searches (100 ms). The entry is the one
// on the main window's tab of the started program.
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_bench.h"
#include "foundation/bench/common/bench_start.h"

#include "platform/db/db_connection.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/qso/qso_tabelle.h"

#include "foundation/string_toolkit.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

TLogEingabeAM* g_le = nullptr;
Integer g_nr = 0;
Integer g_qsos = 0;  // QSOs in the logbook when the runs begin

// A QSO as the operator types it.
void tippeQSO() {
    auto& f = g_le->Felder;
    f.ecall->SetText(u"OH" + Strings().Str(1 + g_nr % 9, 0) + u"X" + Strings().NullStr(g_nr, 5));
    ++g_nr;
    f.eDate->SetText(u"2026-03-14");
    f.eutcf->SetText(u"18:05");
    f.efreq1->SetText(u"14.074");
    f.eMode->SetText(u"FT8");
    f.ename->SetText(u"Pekka");
    f.eqth->SetText(u"Espoo");
    f.eloc->SetText(u"KP20LE");
    g_le->TimerSpeichern->SetEnabled(false);  // the next save is not the second one within a second
}

using Uhr = std::chrono::steady_clock;
Uhr::time_point g_commit{};  // when the last COMMIT on the logbook's connection finished

// Notes the end of each COMMIT the logbook's connection runs: after the last one of a save the row
// and the logbook record are in the file.
int NachAnweisung(unsigned art, void*, void* p, void*) {
    if (art != SQLITE_TRACE_PROFILE) return 0;
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
    if (sql && strncmp(sql, "COMMIT", 6) == 0) g_commit = Uhr::now();
    return 0;
}

// The storage step until the row is committed; the call data follow it into their own file.
void BM_ZeileImLogbuch(benchmark::State& state) {
    TdbTreiber* t = g_le->aktdbQSOLEHaupt()->getDB();
    sqlite3* db = t && t->SqLiteTreiber && t->SqLiteTreiber->FDConnection ? t->SqLiteTreiber->FDConnection->Handle() : nullptr;
    if (!db) {
        state.SkipWithError("the logbook has no SQLite connection");
        return;
    }
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, NachAnweisung, nullptr);
    for (auto _ : state) {
        tippeQSO();
        g_commit = {};
        const Uhr::time_point start = Uhr::now();
        g_le->EditorInQSO();
        benchmark::DoNotOptimize(g_le->LESpeichernPrim(true));
        const Uhr::time_point ende = g_commit == Uhr::time_point{} ? Uhr::now() : g_commit;
        state.SetIterationTime(std::chrono::duration<double>(ende - start).count());
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    state.SetLabel("Ziel 30 ms");
    state.counters["QSOs"] = double(g_qsos);
}

void BM_F10BisNaechstesQSO(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tippeQSO();
        state.ResumeTiming();
        kv::test::DrueckeTaste(g_le->Felder.ecall, VK_F10);
        Application->ProcessMessages();
    }
    state.SetLabel("Ziel 150 ms");
    state.counters["QSOs"] = double(g_qsos);
}

// One key in the date field with the quick check listing the day's QSOs (the two dates alternate,
// so every key searches).
void BM_QuickCheckProTaste(benchmark::State& state) {
    auto& f = g_le->Felder;
    f.eDate->SetFocus();
    Integer i = 0;
    for (auto _ : state) {
        f.eDate->SetText(i++ % 2 ? u"2010-03-01" : u"2011-04-02");
        g_le->UpdateQuickCheck(0);
    }
    state.SetLabel("Ziel 20 ms");
    state.counters["QSOs"] = double(g_qsos);
}

// Leaving the call field: the call chain with every worked-before search on the logbook.
void BM_CallVerlassen(benchmark::State& state) {
    auto& f = g_le->Felder;
    for (auto _ : state) {
        state.PauseTiming();
        g_le->btnLEClearClickPrim(false);
        f.ecall->SetFocus();
        f.ecall->SetText(u"DL" + Strings().Str(g_nr % 10, 0) + Strings().NullStr(g_nr, 5));
        ++g_nr;
        f.eDXCC_wert->SetText(u"DL");
        f.eloc->SetText(u"JO62QM");
        f.edok_->SetText(u"D01");
        f.eIOTANr->SetText(u"EU-042");
        state.ResumeTiming();
        g_le->Post_Edit(f.ecall);
    }
    state.SetLabel("Ziel 100 ms");
    state.counters["QSOs"] = double(g_qsos);
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::TBenchHauptProgramm programm;
    if (!programm.Start([](TdbProject& l) { kv::test::FuelleBenchLogbuch(l, kv::test::BenchLogbuchGroesse(), u"Name"); }))
        return 1;
    g_qsos = programm.qsos;
    g_le = kv::test::EntryAufHaupttab(programm.logbuch);
    if (!g_le) return 1;
    benchmark::RegisterBenchmark("LE_Zeile_im_Logbuch", BM_ZeileImLogbuch)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(200);
    benchmark::RegisterBenchmark("LE_F10_bis_naechstes_QSO", BM_F10BisNaechstesQSO)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(200);
    benchmark::RegisterBenchmark("LE_QuickCheck_pro_Taste", BM_QuickCheckProTaste)->Unit(benchmark::kMillisecond)->Iterations(200);
    benchmark::RegisterBenchmark("LE_Call_verlassen", BM_CallVerlassen)->Unit(benchmark::kMillisecond)->Iterations(100);
    kv::bench::LaufeBenchmarks();
    KVModulLEFkt().HideHaupttabPrim();
    return 0;
}
