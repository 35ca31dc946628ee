// The SQLite table driver on a logbook-shaped table: 45 value columns with 12 keys and an
// 8,023-byte record image per row. Rows: KV_BENCH_ROWS (default 500,000).
//
// - BulkAdd: Add inside StartCache/EndCache beside raw prepared sqlite3 INSERTs of the same rows
//   into the same schema in one transaction; counters give both rates and their ratio.
// - PageWalk: Erste, then Naechste to the end, page by page; the first and the last page's time
//   and the growth of resident memory over the walk.
// - FindByKey: 10,000 finds by key; the statement preparations they cost.
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/dat_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures the table driver in three benchmarks that share one environment, U(), and one table.
// BM_BulkAdd has to run first: it opens the table into U().tr, fills it and sets gefuellt, and the
// other two stop with an error without that flag. Rows come from FuelleSatz, which derives the
// image from the row number alone, so the raw and the driver load write the same data and
// BM_FindByKey can recompute the keys. Zuordnen moves the column texts between that image and the
// driver's fields. The environment lives until the program exits and then deletes its directory.
constexpr Integer kSizeRec = 8023;
constexpr int kSpalten = 45;

// An unset variable, text that is not a number, zero and negative values all lead to the default,
// because atoi gives 0 for text such as "abc".
int Zeilen() {
    const char* e = std::getenv("KV_BENCH_ROWS");
    int n = e ? std::atoi(e) : 0;
    return n > 0 ? n : 500000;
}

// Column i of the record image: texts at 40-byte slots from offset 0, numbers as text too.
String SpaltenName(int i) { return u"F" + IntToStr(i); }
bool IstZahl(int i) { return i % 3 == 2; }

// Column i sits at byte (i - 1) * 40 of the image but at index i + 1 of the field list, so F1 is
// at offset 0 and index 2. Values are cut to 39 bytes, which keeps a terminating zero in the
// 40-byte slot. The index shift and the slot width must match FuelleSatz and the raw INSERT.
void Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* b = static_cast<char*>(buf);
    for (int i = 1; i <= kSpalten; ++i) {
        char* s = b + (i - 1) * 40;
        if (!InBuffer) {
            F.get(static_cast<Byte>(i + 1))->Wert = AnsiToString(std::string(s, strnlen(s, 39)));
        } else {
            std::string v = StringToAnsi(F.get(static_cast<Byte>(i + 1))->Wert);
            std::memset(s, 0, 40);
            std::memcpy(s, v.data(), std::min<size_t>(39, v.size()));
        }
    }
}

// Row 1, for example, gets F1 = C0007919, F2 = 2 and F3 = W3_4. The buffer is reused from row to
// row, so it is cleared first; otherwise the tail of a longer text would remain after a shorter
// one.
void FuelleSatz(char* buf, int n) {
    std::memset(buf, 0, kSizeRec);
    for (int i = 1; i <= kSpalten; ++i) {
        char* s = buf + (i - 1) * 40;
        if (i == 1)
            std::snprintf(s, 40, "C%07d", (n * 7919) % 1000003);  // call: key order differs from insertion
        else if (IstZahl(i))
            std::snprintf(s, 40, "%d", (n * i) % 10007);
        else
            std::snprintf(s, 40, "W%d_%d", i, (n + i) % 977);
    }
    // Fills the image behind the 45 slots, from byte 1800 to the end, with bytes that depend on
    // the row.
    for (int k = kSpalten * 40; k < kSizeRec; ++k) buf[k] = static_cast<char>((n + k) & 0x7F);
}

std::vector<String> Deskriptoren() {
    std::vector<String> d;
    for (int i = 1; i <= kSpalten; ++i) d.push_back(SpaltenName(i) + (IstZahl(i) ? u":longint" : u":string"));
    // Rec comes last because the raw INSERT binds by position: F1 to F45 as parameters 1 to 45,
    // the image as 46.
    d.push_back(u"Rec:BLOB:");
    return d;
}

// One key over F1 and F3 plus eleven over F6, F9 and so on to F36 make the 12 that Oeffne passes
// as the key count; change both together. All of these are text columns, since numbers sit where i
// % 3 is 2.
void Schluessel(ToKeys& k) {
    k.add(30, true, u"F1,F3");
    for (int i = 2; i <= 12; ++i) k.add(10, true, SpaltenName(i * 3));
}

struct Umgebung {
    std::filesystem::path dir;
    String ordner;
    TdbTreiber* tr = nullptr;
    ToDatBase layout;
    bool gefuellt = false;

    Umgebung() {
        // The process id in the name keeps two runs at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("kvbench_sqlite_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        ordner = Utf8ToString(dir.string()) + u"/";
        VerzeichnisHooks().ProgrammOrdner = [this] { return ordner; };
        ErzeugeSQLiteDriverListe();
    }
    ~Umgebung() {
        TdbTreiber* s = nullptr;
        layout.SchliesseTreiber(eTreiberSQLite, s, false, tr);
        delete tr;
        FreigebeSQLiteDriverListe();
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Opens a table with the common schema and hands the driver object back through t. Raw and
    // driver load both come through here, so they differ only in group and table name.
    TSqLiteDriver& Oeffne(TdbTreiber*& t, enumTreiberTabelleGruppe art, const String& name) {
        ToKeys k;
        Schluessel(k);
        TdbTreiber* s = nullptr;
        layout.initTreiber(eTreiberSQLite, s, kSizeRec, kSizeRec, name, ordner + name, 12, nullptr, false, art, eTreiberKonvertNo,
                           Deskriptoren(), &Zuordnen, t, nullptr, &k, nullptr);
        t->SqLiteTreiber->keinSQLMonitor = true;
        return *t->SqLiteTreiber;
    }
};

Umgebung& U() {
    static Umgebung u;
    return u;
}

double Sekunden(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// The second number in statm is the resident size in pages: 25,600 pages of 4,096 bytes give 100
// MB. If the file can't be read, the result is 0.
double RssMB() {
    std::ifstream f("/proc/self/statm");
    long seiten = 0, rss = 0;
    f >> seiten >> rss;
    return rss * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_BulkAdd(benchmark::State& state) {
    const int n = Zeilen();
    for (auto _ : state) {
        // Raw: the same schema in its own file, prepared INSERT, one transaction.
        TdbTreiber* rohTr = nullptr;
        TSqLiteDriver& roh = U().Oeffne(rohTr, eTreiberTabUserTemp, u"QSOROH");
        sqlite3* db = roh.FDConnection->Handle();
        std::string sql = "INSERT INTO QSOROH(" + StringToUtf8(roh.Felder.AlleFelder()) + ") VALUES (" +
                          StringToUtf8(roh.Felder.AlleParams()) + ")";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        std::vector<char> buf(kSizeRec);
        // The clock starts after the preparation and stops after COMMIT, so the cost of making the
        // rows and of writing them out is included, as it is on the driver side.
        auto t0 = std::chrono::steady_clock::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int r = 0; r < n; ++r) {
            FuelleSatz(buf.data(), r);
            for (int i = 1; i <= kSpalten; ++i) {
                const char* s = buf.data() + (i - 1) * 40;
                // SQLITE_TRANSIENT makes SQLite take its own copy of the bound bytes, so buf is
                // free to be refilled for the next row.
                sqlite3_bind_text(st, i, s, static_cast<int>(strnlen(s, 39)), SQLITE_TRANSIENT);
            }
            sqlite3_bind_blob(st, kSpalten + 1, buf.data(), kSizeRec, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        double tRoh = Sekunden(t0);
        sqlite3_finalize(st);
        TdbTreiber* s = nullptr;
        U().layout.SchliesseTreiber(eTreiberSQLite, s, false, rohTr);
        delete rohTr;
        // The connection is closed before its database file is deleted, so no open handle is left
        // on a removed file.
        oSQLiteDriverListe->SchliesseConnection(eTreiberTabUserTemp);
        std::filesystem::remove(U().dir / "usertemp.db");

        // The driver: Add (fast) inside the cache bracket.
        TSqLiteDriver& d = U().Oeffne(U().tr, eTreiberTabUserZuvuzev, u"QSO");
        auto t1 = std::chrono::steady_clock::now();
        d.StartCache(false, false);
        for (int r = 0; r < n; ++r) {
            FuelleSatz(static_cast<char*>(d.WorkBuffer), r);
            if (!d.Add(0, true)) state.SkipWithError("Add failed");
        }
        d.EndCache();
        double tAdd = Sekunden(t1);
        U().gefuellt = true;

        state.counters["raw_rows_per_s"] = n / tRoh;
        state.counters["add_rows_per_s"] = n / tAdd;
        // Above 1 means the driver is faster than the raw INSERT: 500,000 rows in 12.5 s against
        // 10 s raw are 40,000 to 50,000 rows/s, a ratio of 0.8.
        state.counters["add_to_raw"] = (n / tAdd) / (n / tRoh);
        std::printf("rows %d: raw INSERT %.0f rows/s, Add %.0f rows/s, ratio %.2f\n", n, n / tRoh, n / tAdd, tRoh / tAdd);
    }
}
BENCHMARK(BM_BulkAdd)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PageWalk(benchmark::State& state) {
    if (!U().gefuellt) {
        state.SkipWithError("BM_BulkAdd fills the table first");
        return;
    }
    TSqLiteDriver& d = *U().tr->SqLiteTreiber;
    for (auto _ : state) {
        double rss0 = RssMB();
        std::vector<double> seiten;
        int zeilen = 0;
        auto t = std::chrono::steady_clock::now();
        bool ok = d.Erste(1, false, true, {}, {});
        int inSeite = 0;
        while (ok) {
            d.getPRec(false);  // read the record image as a caller does
            ++zeilen;
            // A page is timed only when it is full. With a limit of 100, a walk over 1,050 rows
            // records ten pages, and the last 50 rows count in zeilen alone. The first page's time
            // includes the call to Erste.
            if (++inSeite == d.getCacheLimit()) {
                seiten.push_back(Sekunden(t));
                t = std::chrono::steady_clock::now();
                inSeite = 0;
            }
            ok = d.Naechste(1);
        }
        double rss1 = RssMB();
        if (seiten.size() < 4) {
            state.SkipWithError("too few pages");
            return;
        }
        // Average the first and the last ten pages against noise.
        auto mittel = [&](size_t a, size_t b) {
            double s = 0;
            for (size_t i = a; i < b; ++i) s += seiten[i];
            return s / static_cast<double>(b - a);
        };
        // Four pages or more make k at least 2, so mittel never divides by zero, and halving keeps
        // the two ranges apart: 25 pages compare 0-9 with 15-24, while 6 pages compare 0-2 with
        // 3-5.
        size_t k = std::min<size_t>(10, seiten.size() / 2);
        double erste = mittel(0, k), letzte = mittel(seiten.size() - k, seiten.size());
        state.counters["rows"] = zeilen;
        state.counters["first_page_ms"] = erste * 1000;
        state.counters["last_page_ms"] = letzte * 1000;
        state.counters["last_to_first"] = letzte / erste;
        state.counters["rss_growth_MB"] = rss1 - rss0;
        std::printf("walk %d rows: first page %.3f ms, last page %.3f ms, ratio %.2f, rss growth %.1f MB\n", zeilen,
                    erste * 1000, letzte * 1000, letzte / erste, rss1 - rss0);
    }
}
BENCHMARK(BM_PageWalk)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FindByKey(benchmark::State& state) {
    if (!U().gefuellt) {
        state.SkipWithError("BM_BulkAdd fills the table first");
        return;
    }
    TSqLiteDriver& d = *U().tr->SqLiteTreiber;
    const int n = Zeilen();
    for (auto _ : state) {
        // The counter runs on across calls, so its value before the loop is subtracted to leave
        // only the preparations these finds caused.
        Integer p0 = d.Query(0)->PrepareCount();
        int gefunden = 0;
        for (int i = 0; i < 10000; ++i) {
            char call[16];
            // This must stay the same formula as F1 in FuelleSatz. The modulus n keeps the search
            // within the filled rows of a small table: with 100 rows, i = 250 looks for row 50,
            // C0395950.
            std::snprintf(call, sizeof call, "C%07d", ((i % n) * 7919) % 1000003);
            gefunden += d.Finde(1, Utf8ToString(call), true, false, {}) ? 1 : 0;
        }
        state.counters["found"] = gefunden;
        state.counters["prepares"] = d.Query(0)->PrepareCount() - p0;
    }
}
BENCHMARK(BM_FindByKey)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(argc, argv, {FoundationModule()});
}
