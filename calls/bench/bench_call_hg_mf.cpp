// The MF view of the call background data over a background table of 500,000 records
// (`KV_BENCH_ROWS`), whose MF numbers sort by value (the key right-aligned), against the same work
// on the DIG key, which holds the same numbers and sorts them as plain texts:
// - positioning on a number in the middle and walking 500 entries forward and 500 back, over the
//   driver's pages of 50 rows (`..._Blaettern_1000`);
// - the first page of 50 rows of the data list at or after a number (`..._Listenseite_50`).
// Runs with the password store (scripts/with-keyring.sh), as the program start reads it.
#include "calls/calls_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/web/web_modules.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void FuelleTabelle(int n) {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    db.LeereTabelle(false);
    TCacheKlammer klammer(db, true, true);
    for (int i = 0; i < n; ++i) {
        const String zahl = IntToStr(static_cast<Integer>((static_cast<long long>(i) * 7919) % 99991 + 1));
        db.Clear();
        db.SetCall(u"DL" + IntToStr(i));
        db.SetMF(zahl);
        db.SetDIG(zahl);
        db.Add(eDBAddFastChecked);
    }
    klammer.Ende(true);
}

// key 6: MF, right-aligned; key 2: DIG, the same numbers as plain texts.
void Blaettern(benchmark::State& state, Byte key, const String& start) {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TdbTreiber* t = db.getDB();
    Integer schritte = 0;
    for (auto _ : state) {
        Integer ref = 0;
        String ks = start;
        if (!t->trFindKeyAndRef(key, ref, ks, 1)) state.SkipWithError("no entry at the number");
        for (int i = 0; i < 500 && t->trNextKey(key, ref, ks); ++i) ++schritte;
        for (int i = 0; i < 500 && t->trPrevKey(key, ref, ks); ++i) ++schritte;
    }
    state.counters["schritte"] = benchmark::Counter(static_cast<double>(schritte), benchmark::Counter::kAvgIterations);
}

void Listenseite(benchmark::State& state, Byte key, const String& low) {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TSqLiteDriver& d = *db.getDB()->SqLiteTreiber;
    Integer zeilen = 0;
    for (auto _ : state) {
        TFDQuery q(d.FDConnection);
        q.SQL().SetText(u"SELECT * FROM " + d.TabelleName + d.AufbauWhere(key, low, u"", true) + d.AufbauOrder(key, u"", true, true) +
                        u" LIMIT 50");
        d.SetzeWhereParameterExtern(q);
        q.Open();
        zeilen = q.RecordCount();
    }
    state.counters["zeilen"] = zeilen;
}

void BM_MF_Blaettern(benchmark::State& s) { Blaettern(s, 6, u"50000"); }
void BM_DIG_Blaettern(benchmark::State& s) { Blaettern(s, 2, u"50000"); }
void BM_MF_Listenseite(benchmark::State& s) { Listenseite(s, 6, u"50000"); }
void BM_DIG_Listenseite(benchmark::State& s) { Listenseite(s, 2, u"50000"); }

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {OnlineWebModule(), CallsModule()}, "kv_calls_bench_mf_")) return 1;
    // Emptying the table asks; the benchmark answers yes without a window.
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(6); };
    h.Hinweis = [](const String&, const String&, const String&, bool, bool) { return false; };
    SetMessageDialogHooks(h);
    const char* zeilen = std::getenv("KV_BENCH_ROWS");
    FuelleTabelle(zeilen ? std::atoi(zeilen) : 500000);
    benchmark::RegisterBenchmark("CallHG_MF_Blaettern_1000", BM_MF_Blaettern)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CallHG_DIG_Blaettern_1000", BM_DIG_Blaettern)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CallHG_MF_Listenseite_50", BM_MF_Listenseite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CallHG_DIG_Listenseite_50", BM_DIG_Listenseite)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    SetMessageDialogHooks(TMessageDialogHooks{});
    programm.Ende();
    return 0;
}
