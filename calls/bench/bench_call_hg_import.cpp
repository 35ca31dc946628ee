// The imports into the call background data over a background table of 100,000 records
// (`KV_BENCH_ROWS`):
// - the DIG member list of 15,000 lines, goal 5 s;
// - an MMMonVHF database file of 30,000 records, goal 5 s;
// - a field-mapping import of 20,000 lines into one field, goal 3 s;
// - for comparison, one walk over the whole table (`CallHG_Durchlauf`).
// Each run after the first finds the numbers in place; the first run of each is the one timed
// when run with --benchmark_repetitions=1.
#include "calls/call_hg_fkt.h"
#include "calls/call_import.h"
#include "calls/call_mmmon.h"
#include "calls/calls_modules.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/web/web_modules.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Set in main before the benchmarks run; the two imports that take a path write their input here,
// and main removes it at the end.
std::filesystem::path g_ordner;

// The filled table and the field import take their calls from here, and the other two inputs
// follow the same pattern, so imported numbers meet existing records.
std::string Call(int i) { return "DL" + std::to_string(i); }

// Empties the table and adds n records, DL0 to DL(n-1). Every third one gets a DIG number from 1
// to 8998 that repeats after 9,000 records: record 15 gets 16, record 9000 gets 1 again.
void FuelleTabelle(int n) {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    db.LeereTabelle(false);
    TCacheKlammer klammer(db, true, true);
    for (int i = 0; i < n; ++i) {
        // Without clearing, record 1 would keep the DIG number set for record 0, as the setter is
        // skipped for it.
        db.Clear();
        db.SetCall(Utf8ToString(Call(i)));
        db.SetName(u"Name");
        if (i % 3 == 0) db.SetDIG(Utf8ToString(std::to_string(i % 9000 + 1)));
        db.SetKennung(i % 10 == 0 ? u"Z" : u"C");
        db.Add(eDBAddFastChecked);
    }
    klammer.Ende(true);
}

// Opening the table is part of the timed run, as the object is created inside the loop.
void BM_Durchlauf(benchmark::State& state) {
    for (auto _ : state) {
        TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
        Integer n = 0;
        for (bool ok = db.Erste(1, eDBLimitAll, String()); ok; ok = db.Naechste(true, true)) ++n;
        benchmark::DoNotOptimize(n);
    }
}

void BM_DIG(benchmark::State& state) {
    // The import below is called without a path, so the list has to lie in the data directory
    // under this name.
    std::ofstream f(std::filesystem::path(StringToUtf8(Setups().DirDaten())) / "digliste.csv", std::ios::binary | std::ios::trunc);
    f << "Nr;Name;DIG;Call\r\n";
    for (int i = 0; i < 15000; ++i) f << i << ";\"Name\";\"" << (i + 1) << "\";\"" << (i % 2 ? "dl" : "DL") << (i * 5) << "\"\r\n";
    // Closed by hand, because the stream would otherwise still hold buffered lines when the import
    // reads the file.
    f.close();
    for (auto _ : state) DatenCallHGFkt().DIG_Einlesen();
    state.SetLabel("Ziel 5 s");
}

void BM_MMMonVHF(benchmark::State& state) {
    const auto pfad = g_ordner / "MMMonVHF.DBF";
    {
        std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
        // 1,240 filler bytes stand in front of the records, so record k starts at 1240 + 759 * k;
        // record 2 at 2758.
        f << std::string(1240, '\x03');
        for (int i = 0; i < 30000; ++i) {
            std::string r(759, ' ');
            const std::string c = "DL" + std::to_string(i * 3);
            // Each replacement puts in as many characters as it takes out, so the record stays at
            // 759 bytes and those after it keep their place.
            r.replace(1, c.size(), c);
            r.replace(31, 6, "JO30AB");
            r.replace(181, 4, "Otto");
            f << r;
        }
    }
    const String prot = Utf8ToString((g_ordner / "prot.txt").string());
    for (auto _ : state) {
        const TMMMonErgebnis e = MMMonVHFEinlesenDatei(Utf8ToString(pfad.string()), prot);
        if (e.gelesen != 30000) state.SkipWithError("records not read");
    }
    state.SetLabel("Ziel 5 s");
}

void BM_Feldimport(benchmark::State& state) {
    const auto pfad = g_ordner / "mf.txt";
    {
        std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
        // Steps of seven run past the default table: up to i = 14285 (DL99995) the call exists,
        // from 14286 (DL100002) on it does not. The run thus covers both known and new calls.
        for (int i = 0; i < 20000; ++i) f << Call(i * 7) << "," << (i % 500) << "\r\n";
    }
    for (auto _ : state) DatenCallEinlesenFkt().Einlesen(u"MF", Utf8ToString(pfad.string()), 0, {});
    // Checked once after the loop, so it speaks for the last run.
    if (DatenCallEinlesenFkt().LetzteZeilen != 20000) state.SkipWithError("lines not handled");
    state.SetLabel("Ziel 3 s");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {OnlineWebModule(), CallsModule()}, "kv_calls_bench_hg_")) return 1;
    // The process id keeps two runs at the same time out of each other's folder.
    g_ordner = std::filesystem::temp_directory_path() / ("kv_calls_bench_hg_dateien_" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_ordner);
    // Starts from the hooks already set and replaces two of them with fixed answers, so that no
    // import stops to wait for a user.
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(6); };
    h.Hinweis = [](const String&, const String&, const String&, bool, bool) { return false; };
    SetMessageDialogHooks(h);
    const char* zeilen = std::getenv("KV_BENCH_ROWS");
    // Without the variable 100,000 records are made. Text that is no number gives 0 and leaves the
    // table empty.
    FuelleTabelle(zeilen ? std::atoi(zeilen) : 100000);
    // All four share one table and the imports change it, so the walk is registered first and sees
    // the records as filled. One iteration each keeps the first import from being averaged with
    // repeats.
    benchmark::RegisterBenchmark("CallHG_Durchlauf", BM_Durchlauf)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("CallHG_DIG_15000_in_100000", BM_DIG)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("CallHG_MMMonVHF_30000", BM_MMMonVHF)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("CallHG_Feldimport_20000", BM_Feldimport)->Unit(benchmark::kMillisecond)->Iterations(1);
    kv::bench::LaufeBenchmarks();
    SetMessageDialogHooks(TMessageDialogHooks{});
    std::error_code ec;
    // The error code form does not throw on a file system error, so the program is still ended
    // properly below.
    std::filesystem::remove_all(g_ordner, ec);
    programm.Ende();
    return 0;
}
