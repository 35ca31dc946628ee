// Stepping through 500,000 rows with 8 KB record images: rows per second and the peak resident
// set size of the process (VmHWM), which must stay under 100 MB.
// The database (about 4 GB) is built once in the temporary folder, or taken from KV_BENCH_DB.
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// At 8192 bytes each, the images add up to 4,096,000,000 bytes, about forty times the memory
// limit, so a result held whole in memory cannot pass.
constexpr int kRows = 500000;
constexpr int kImage = 8192;

// The key must include its colon, because the number is parsed from directly behind it: stol skips
// the blanks and stops at the unit. Returns -1 when no line starts with the key.
long StatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line, k = key;
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0) return std::stol(line.substr(k.size()));
    return -1;
}

// A database named by KV_BENCH_DB outlives the run, while the one in the temporary folder is
// deleted at exit. Either one is emptied and refilled when its row count differs from kRows.
struct BenchDb {
    std::filesystem::path file;
    bool own = false;
    BenchDb() {
        if (const char* env = std::getenv("KV_BENCH_DB")) {
            file = env;
        } else {
            file = std::filesystem::temp_directory_path() / "kv_bench_query.db";
            own = true;
        }
        TFDConnection c;
        Open(c);
        c.ExecSQL(u"CREATE TABLE IF NOT EXISTS QSO (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "
                  u"Call VARCHAR, Nr INTEGER, RecSize INTEGER, Rec BLOB)");
        if (c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO").AsInteger() == kRows) return;
        c.ExecSQL(u"DELETE FROM QSO");
        TFDQuery ins(&c);
        ins.SQL().SetText(u"INSERT INTO QSO (Call, Nr, RecSize, Rec) VALUES (:Call, :Nr, :RecSize, :Rec)");
        TBytes img(kImage, 0x55);
        // One transaction spans all inserts; otherwise SQLite would commit each row separately,
        // which is far slower.
        c.StartTransaction();
        for (int i = 0; i < kRows; ++i) {
            // The first byte cycles with the row number: row 255 stores 255, row 256 stores 0
            // again.
            img[0] = static_cast<Byte>(i);
            ins.ParamByName(u"Call").SetAsString(u"DL" + Utf8ToString(std::to_string(i)));
            ins.ParamByName(u"Nr").SetAsInteger(i);
            ins.ParamByName(u"RecSize").SetAsInteger(kImage);
            ins.ParamByName(u"Rec").SetAsBytes(img);
            ins.ExecSQL();
        }
        c.Commit();
    }
    ~BenchDb() {
        // With the error code overload a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        if (own) std::filesystem::remove(file, ec);
    }
    void Open(TFDConnection& c) const {
        c.Params().SetDriverID(u"SQLite");
        c.Params().SetDatabase(Utf8ToString(file.string()));
        c.Params().SetValues(u"OpenMode", u"CreateUTF8");
        c.Params().SetValues(u"LockingMode", u"Normal");
        c.Open();
    }
};

// The first call builds the database. Both benchmarks call this before their timed loop, so the
// filling is not measured.
BenchDb& Db() {
    static BenchDb db;
    return db;
}

// The peak covers the whole process life, including the database build and any benchmark run
// earlier, so it never falls between reports. The limit is 102400 KiB.
void Report(benchmark::State& state, long rows) {
    state.SetItemsProcessed(rows);
    long peak = StatusKiB("VmHWM:");
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
    std::printf("peak RSS %.1f MB (limit 100 MB)\n", static_cast<double>(peak) / 1024.0);
    if (peak > 100 * 1024) state.SkipWithError("peak RSS above 100 MB");
}

// Forward through the result, reading every image.
void BM_StepForward(benchmark::State& state) {
    TFDConnection c;
    Db().Open(c);
    TBytes buf(kImage);
    long rows = 0;
    for (auto _ : state) {
        TFDQuery q(&c);
        q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
        for (; !q.Eof(); q.Next(), ++rows) {
            benchmark::DoNotOptimize(q.FieldByName(u"Nr").AsInteger());
            benchmark::DoNotOptimize(q.FieldByName(u"Rec").ReadBytes(0, buf.data(), kImage));
        }
        // rows keeps growing across iterations, hence the test for a multiple of kRows.
        if (rows % kRows != 0) state.SkipWithError("row count");
    }
    Report(state, rows);
}

// As the table driver does it: the row count first (every row read), then forward and back.
void BM_CountThenStepBothWays(benchmark::State& state) {
    TFDConnection c;
    Db().Open(c);
    TBytes buf(kImage);
    long rows = 0;
    for (auto _ : state) {
        TFDQuery q(&c);
        q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
        if (q.RecordCount() != kRows) state.SkipWithError("row count");
        for (; !q.Eof(); q.Next(), ++rows)
            benchmark::DoNotOptimize(q.FieldByName(u"Rec").ReadBytes(0, buf.data(), kImage));
        // Each iteration adds 1,000,000 to rows, 500,000 per direction; the counting pass is timed
        // but not added.
        for (q.Last(); !q.Bof(); q.Prior(), ++rows)
            benchmark::DoNotOptimize(q.FieldByName(u"Rec").ReadBytes(0, buf.data(), kImage));
    }
    Report(state, rows);
}

} // namespace

BENCHMARK(BM_StepForward)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CountThenStepBothWays)->Unit(benchmark::kMillisecond)->Iterations(1);
