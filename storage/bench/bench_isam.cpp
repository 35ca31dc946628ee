// Reading 100,000 records by key: records per second, from an indexed file set and, over the
// same keys and record images, from a table through the SQLite driver.
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "platform/rtl/textconv.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/isam/isam_engine.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"

#include <benchmark/benchmark.h>

#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Times random key lookups on both storage paths and a walk in key order on the file set. Both
// stores are filled from KeyOf before timing starts, as function-local statics: Set() serves the
// two Isam benchmarks, and SqlSet is built on the first call of the SQLite one. The Isam path goes
// from key to record number to record image, while the SQLite path finds the row and gets its
// image from the driver. Teardown closes the tables first, then the engine or driver list, and
// removes the directory last.
constexpr int kRecords = 100000;
constexpr int kRecLen = 128;

// Keys come out scattered, so insertion order is not key order: i = 1 gives DL0007919, i = 1263
// wraps past the modulus to DL0001678. Multiplier and modulus share no factor, so the keys are
// distinct for the whole range of i, and the largest product, 99999 * 7919, still fits an int.
std::string KeyOf(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "DL%07d", i * 7919 % 10000019);
    return b;
}

struct FileSet {
    std::string dir;
    IsamFileBlockPtr fb = nullptr;
    FileSet() {
        char tmpl[] = "/tmp/kv_isam_bench_XXXXXX";
        dir = ::mkdtemp(tmpl);
        IsamStartEngine(0, 256);
        const std::string name = dir + "/bench";
        IsamMakeFileBlock(name, kRecLen, 1, {{12, false}});
        fb = IsamOpenFileBlock(name, false, false, false, false, false);
        std::vector<unsigned char> rec(kRecLen, 0);
        for (int i = 0; i < kRecords; ++i) {
            std::string k = KeyOf(i);
            // The key starts at offset 4, where SqlRec has its Call field, so both stores hold it
            // at the same place in the image.
            std::copy(k.begin(), k.end(), rec.begin() + 4);
            Integer nr = 0;
            IsamAddRec(fb, nr, rec.data());
            IsamAddKey(fb, 1, nr, k);
        }
        IsamCloseFileBlock(fb);
        fb = IsamOpenFileBlock(name, true, false, false, false, false);
    }
    ~FileSet() {
        IsamCloseFileBlock(fb);
        IsamStopEngine();
        std::filesystem::remove_all(dir);
    }
};

FileSet& Set() {
    static FileSet s;
    return s;
}

void BM_IsamReadByKey(benchmark::State& state) {
    FileSet& s = Set();
    if (!s.fb) {
        state.SkipWithError("file set not made");
        return;
    }
    // The fixed seed restarts the same sequence of picks on each call, and BM_SqliteReadByKey uses
    // the same seed and range, so both look up the same keys in the same order.
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> pick(0, kRecords - 1);
    std::vector<unsigned char> rec(kRecLen);
    for (auto _ : state) {
        Integer nr = 0;
        IsamFindKey(s.fb, 1, nr, KeyOf(pick(rng)));
        IsamGetRec(s.fb, nr, rec.data());
        if (!IsamSuccess) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(rec.data());
    }
    state.SetItemsProcessed(state.iterations());  // records per second
}
BENCHMARK(BM_IsamReadByKey);

void BM_IsamWalkInKeyOrder(benchmark::State& state) {
    FileSet& s = Set();
    std::vector<unsigned char> rec(kRecLen);
    // Resets the position on key 1 so that the walk starts from the beginning; the position then
    // carries over from one iteration to the next.
    IsamClearKey(s.fb, 1);
    Integer nr = 0;
    IFDKeyStr key;
    for (auto _ : state) {
        IsamNextKey(s.fb, 1, nr, key);
        if (!IsamSuccess) IsamNextKey(s.fb, 1, nr, key);  // wrapped to the first
        IsamGetRec(s.fb, nr, rec.data());
        benchmark::DoNotOptimize(rec.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsamWalkInKeyOrder);

// The same records in an SQLite table: the key as column "Call", the record image as "Rec".
struct SqlRec {
    char Status[4];
    char Call[12];
    unsigned char Rest[kRecLen - 16];
};
static_assert(sizeof(SqlRec) == kRecLen);

// Copies in the direction InBuffer selects: false takes Call from the record into the field, true
// writes the field back into the record. At most 11 characters go back after the clearing, so the
// last byte of Call stays zero. Status and Rest are not touched here.
void SqlZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<SqlRec*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"Call"), AnsiToString(std::string(r->Call, strnlen(r->Call, sizeof r->Call))));
    } else {
        std::memset(r->Call, 0, sizeof r->Call);
        const std::string c = StringToAnsi(F.getWert(String(u"Call")));
        std::memcpy(r->Call, c.data(), std::min(sizeof r->Call - 1, c.size()));
    }
}

class SqlLayout : public ToDatBase {
public:
    Byte Open(TdbTreiber*& tr, const String& ordner) {
        ToKeys keys;
        keys.add(12, true, u"Call");
        TdbTreiber* shared = nullptr;
        Byte r = initTreiber(eTreiberSQLite, shared, sizeof(SqlRec), sizeof(SqlRec), u"BENCH", ordner + u"BENCH", 1,
                             nullptr, false, eTreiberTabUserZuvuzev, eTreiberKonvertNo,
                             {u"Call:string", u"Rec:BLOB:"}, &SqlZuordnen, tr, nullptr, &keys, nullptr);
        delete shared;
        return r;
    }
};

class SqlTable : public TdbBase {
public:
    // Opening happens in the body because layout and ok must be initialized first. Open returns 0
    // on success and leaves the driver in TreiberLocal, which Puffer uses without a check, so test
    // ok before calling it.
    explicit SqlTable(const String& ordner) : TdbBase(eTreiberSQLite) { ok = layout.Open(TreiberLocal, ordner) == 0; }
    ~SqlTable() override {
        TdbTreiber* shared = nullptr;
        layout.SchliesseTreiber(eTreiberSQLite, shared, false, TreiberLocal);
    }
    TdbTreiber* getDB() override { return TreiberLocal && TreiberLocal->SqLiteTreiber ? TreiberLocal : nullptr; }
    SqlRec& Puffer() { return *static_cast<SqlRec*>(TreiberLocal->SqLiteTreiber->WorkBuffer); }
    SqlLayout layout;
    bool ok = false;
};

struct SqlSet {
    std::string dir;
    std::unique_ptr<SqlTable> t;
    SqlSet() {
        char tmpl[] = "/tmp/kv_sql_bench_XXXXXX";
        dir = ::mkdtemp(tmpl);
        const String ordner = Utf8ToString(dir) + u"/";
        // The lambda holds its own copy of ordner, since the hook outlives this constructor's
        // local variable.
        VerzeichnisHooks().ProgrammOrdner = [ordner] { return ordner; };
        ErzeugeSQLiteDriverListe();
        t = std::make_unique<SqlTable>(ordner);
        if (!t->ok) return;
        t->StartCache(true, true);
        for (int i = 0; i < kRecords; ++i) {
            SqlRec& r = t->Puffer();
            std::memset(&r, 0, sizeof r);
            const std::string k = KeyOf(i);
            std::memcpy(r.Call, k.data(), k.size());
            t->AddPrim(eDBAddFast, 0);
        }
        t->EndCache(true);
    }
    ~SqlSet() {
        // The table must be closed while the driver list still exists; left to member destruction,
        // it would close only after this body had released the list.
        t.reset();
        FreigebeSQLiteDriverListe();
        StorageHooks() = {};
        std::filesystem::remove_all(dir);
    }
};

void BM_SqliteReadByKey(benchmark::State& state) {
    static SqlSet s;
    if (!s.t || !s.t->ok) {
        state.SkipWithError("table not made");
        return;
    }
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> pick(0, kRecords - 1);
    for (auto _ : state) {
        const std::string k = KeyOf(pick(rng));
        const auto* r = s.t->FindeSatz(AnsiToString(k), 1, false, eDBLimit1, {})
                            ? static_cast<const SqlRec*>(s.t->getPRec(true))
                            : nullptr;
        // Comparing the key as well makes a lookup that lands on a different row count as a
        // failure, not only one that finds nothing.
        if (!r || std::strncmp(r->Call, k.c_str(), sizeof r->Call) != 0) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(r->Rest);
    }
    state.SetItemsProcessed(state.iterations());  // records per second
}
BENCHMARK(BM_SqliteReadByKey);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(argc, argv, {FoundationModule()});
}
