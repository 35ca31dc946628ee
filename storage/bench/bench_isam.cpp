// Reading a file set of 100,000 records by key: records per second.
// The same figure for a table through the SQLite driver belongs beside it once that driver is in
// storage/sqlite/ (a second benchmark here, e.g. BM_SqliteReadByKey, over the same records).
#include "storage/isam/isam_engine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 100000;
constexpr int kRecLen = 128;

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

}  // namespace
