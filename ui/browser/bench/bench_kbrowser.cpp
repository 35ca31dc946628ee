// The page engine over a logbook of KV_BENCH_ROWS QSOs (default 500,000) in an SQLite table:
// one page of 25 rows walked from a key at the start, in the middle and at the end of the call
// key, forwards (find at or after the key, then next) and backwards (find at or before, then
// previous); a whole page built around a key and the page after it; and the scroll bar's two
// position estimates. The three positions cost alike when paging does not stall deep in the log.
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "ui/browser/kbrowser.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

#pragma pack(push, 1)
struct Satz {
    char Call[16];
    char Datum[9];
    Integer Nr;
};
#pragma pack(pop)

void Setze(char* z, size_t n, const std::string& s) {
    std::memset(z, 0, n);
    std::memcpy(z, s.data(), std::min(n - 1, s.size()));
}

void Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<Satz*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"Call"), AnsiToString(std::string(r->Call, strnlen(r->Call, 16))));
        F.SetWert(String(u"Datum"), AnsiToString(std::string(r->Datum, strnlen(r->Datum, 9))));
        F.SetWert(String(u"Nr"), IntToStr(r->Nr));
    } else {
        Setze(r->Call, 16, StringToAnsi(F.getWert(String(u"Call"))));
        Setze(r->Datum, 9, StringToAnsi(F.getWert(String(u"Datum"))));
        r->Nr = StrToIntDef(F.getWert(String(u"Nr")), 0);
    }
}

int Zeilen() {
    const char* e = std::getenv("KV_BENCH_ROWS");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 500000;
}

std::string CallVon(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "DL%07dX", int((long long)i * 7919 % 10000019));
    return b;
}

class Logbuch : public TdbBase {
public:
    Logbuch() : TdbBase(eTreiberSQLite) {
        dir_ = std::filesystem::temp_directory_path() / ("kv_brow_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ordner_ = Utf8ToString(dir_.string()) + u"/";
        VerzeichnisHooks().ProgrammOrdner = [this] { return ordner_; };
        SetzeEinstellungenDirs(VerzeichnisDirsIn(ordner_));
        ErzeugeSQLiteDriverListe();
        ToKeys keys;
        keys.add(30, true, u"Call,Datum");
        keys.add(10, true, u"Nr");
        TdbTreiber* shared = nullptr;
        layout_.initTreiber(eTreiberSQLite, shared, sizeof(Satz), sizeof(Satz), u"QSOBENCH", ordner_ + u"QSOBENCH", 2, nullptr,
                            false, eTreiberTabUserZuvuzev, eTreiberKonvertNo,
                            {u"Call:string", u"Datum:string[8]", u"Nr:longint:KEY", u"Rec:BLOB:"}, &Zuordnen, TreiberLocal, nullptr,
                            &keys, nullptr);
        delete shared;
        TSqLiteDriver& d = *TreiberLocal->SqLiteTreiber;
        d.StartCache(false, true);
        for (int i = 1; i <= Zeilen(); ++i) {
            auto& r = *static_cast<Satz*>(d.WorkBuffer);
            std::memset(&r, 0, sizeof r);
            Setze(r.Call, 16, CallVon(i));
            Setze(r.Datum, 9, "20240101");
            r.Nr = i;
            AddPrim(eDBAddFastChecked, 0);
        }
        d.EndCache();
    }
    ~Logbuch() override {
        TdbTreiber* shared = nullptr;
        layout_.SchliesseTreiber(eTreiberSQLite, shared, false, TreiberLocal);
        FreigebeSQLiteDriverListe();
        StorageHooks() = {};
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TdbTreiber* getDB() override { return TreiberLocal; }

private:
    class Layout : public ToDatBase {};
    Layout layout_;
    std::filesystem::path dir_;
    String ordner_;
};

// Made by the first run, shared by all, freed (with its folder) after the last.
std::unique_ptr<Logbuch> gLog;
Logbuch& Log() {
    if (!gLog) gLog = std::make_unique<Logbuch>();
    return *gLog;
}

// The call key at that percentage of the sorted calls: "DL" and a number of that size.
String KeyBei(int prozent) {
    char b[16];
    std::snprintf(b, sizeof b, "DL%07d", int(10000019LL * prozent / 100));
    return Utf8ToString(b);
}

void Seite(benchmark::State& state, bool vorwaerts) {
    Logbuch& l = Log();
    TKBrowser b(l.getDB(), 1, 250, 1, TKeyStr{}, TKeyStr{}, false);
    const String start = KeyBei(static_cast<int>(state.range(0)));
    Integer gelesen = 0;
    for (auto _ : state) {
        RowRec r;
        r.IKS = start;
        r.Ref = vorwaerts ? 0 : BRRefNachAllen;
        if (b.BRFindKeyAndRef(nullptr, r, vorwaerts ? 1 : -1) != 0) {
            state.SkipWithError("no entry at the key");
            break;
        }
        for (int i = 1; i < 25; ++i) {
            if ((vorwaerts ? b.BRNextKey(nullptr, r) : b.BRPrevKey(nullptr, r)) != 0) break;
            ++gelesen;
        }
        benchmark::DoNotOptimize(r.Ref);
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(gelesen), benchmark::Counter::kIsRate);
}

void BM_PageForward(benchmark::State& state) { Seite(state, true); }
void BM_PageBackward(benchmark::State& state) { Seite(state, false); }

BENCHMARK(BM_PageForward)->Arg(1)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageBackward)->Arg(1)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);

// A list that builds each row's text from its key and reference, as a list controller does.
class Zeilen25 : public TKBrowserBesitzer {
public:
    Integer BrowBuildRow(RowRec& RR) override {
        RR.Row = StringToAnsi(RR.IKS) + ";" + std::to_string(RR.Ref);
        return 0;
    }
    Integer BrowPerformFilter(RowRec&, bool& UseIt) override { return UseIt = true, 0; }
    bool BrowFilterGesetzt() override { return false; }
    Integer BrowPreCompletePage() override { return 0; }
    Integer BrowPostCompletePage() override { return 0; }
};

// A page of 25 rows built around the key (records read, texts built), then the page after it.
void BM_BuildPageAroundKeyAndNext(benchmark::State& state) {
    Logbuch& l = Log();
    Zeilen25 owner;
    TKBrowser b(l.getDB(), 1, 250, 1, TKeyStr{}, TKeyStr{}, false);
    const String start = KeyBei(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        b.HBuildNewPage(&owner, 1, start, 0, 12, 25);
        Word moved = 0;
        bool changed = false;
        if (b.StatusOK) b.HBuildNextPage(&owner, 25, moved, true, 1, changed, 0);
        if (!b.StatusOK || moved != 25) {
            state.SkipWithError("page not built");
            break;
        }
        benchmark::DoNotOptimize(b.BSA[25].Ref);
    }
}
BENCHMARK(BM_BuildPageAroundKeyAndNext)->Arg(1)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);

// The scroll bar's estimates on the scale of a large table (0..247): the position of a key, and
// the key at a position (a bisection over position estimates).
void BM_ApprRelPos(benchmark::State& state) {
    Logbuch& l = Log();
    TKBrowser b(l.getDB(), 1, 250, 1, TKeyStr{}, TKeyStr{}, false);
    RowRec r;
    r.IKS = KeyBei(static_cast<int>(state.range(0)));
    b.BRFindKeyAndRef(nullptr, r, 1);
    Word pos = 0;
    for (auto _ : state) {
        b.HGetApprRelPos(pos, 247, r.IKS, r.Ref);
        benchmark::DoNotOptimize(pos);
    }
    if (!b.StatusOK) state.SkipWithError("no estimate");
    state.counters["pos"] = pos;
}
BENCHMARK(BM_ApprRelPos)->Arg(1)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);

void BM_ApprKeyAndRef(benchmark::State& state) {
    Logbuch& l = Log();
    TKBrowser b(l.getDB(), 1, 250, 1, TKeyStr{}, TKeyStr{}, false);
    const Word pos = static_cast<Word>(247 * state.range(0) / 100);
    GenKeyStr key;
    Integer ref = 0;
    for (auto _ : state) {
        b.HGetApprKeyAndRef(nullptr, pos, 247, key, ref);
        benchmark::DoNotOptimize(ref);
    }
    if (!b.StatusOK || key.empty()) state.SkipWithError("no key");
    // Where the key found lies, on the same scale.
    Word zurueck = 0;
    b.HGetApprRelPos(zurueck, 247, key, ref);
    state.counters["pos"] = zurueck;
}
BENCHMARK(BM_ApprKeyAndRef)->Arg(1)->Arg(50)->Arg(99)->Unit(benchmark::kMillisecond);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TModulLauf lauf({FoundationModule()});
    lauf.Start();
    kv::bench::LaufeBenchmarks();
    gLog.reset();
    lauf.Ende();
    return 0;
}
