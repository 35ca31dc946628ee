// A data grid over a logbook of 100,000 QSOs with 8 KB record images ("Rec"): the query opened,
// counted and put on its last row, the grid shown and painted, with a calculated column that reads
// the image of each row it is asked for. Reported: the time, the peak resident set size (VmHWM)
// the images read and the pages of the file SQLite looked at; the grid must open in under 1 s and 200 MB and read the images of the rows
// it shows only. Beside it the same with the images read as the rows are stepped (no limits).
// The database (about 900 MB) is built once in the temporary folder, or taken from KV_BENCH_DB.
#include "platform/db/data_source.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int kRows = 100000;
constexpr int kImage = 8023;

// The columns of an own logbook, the image last.
const char16_t* const kColumns[] = {
    u"CALL", u"QSO_DATE", u"GRIDSQUARE", u"DXCC_PFX", u"DOK", u"IOTA", u"CQZ", u"ITUZ", u"CONT", u"STATE",
    u"CNTY", u"WAE", u"SAT_NAME", u"QSL_VIA", u"Nummer", u"WKD", u"SPECIAL", u"L1", u"L2", u"L3", u"L4", u"L5",
    u"L6", u"LDK", u"KM", u"LogCheck", u"SEL", u"L7", u"L8", u"L9", u"L10", u"DatumESC", u"TIME_ON",
    u"QSL_RCVD", u"NAME", u"FREQ", u"MODE", u"QSL_SENT", u"COMMENT", u"BC", u"MC", u"autore"};

long StatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line, k = key;
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0) return std::stol(line.substr(k.size()));
    return -1;
}

String Two(int n) {
    String s = IntToStr(n);
    if (n < 10) s.insert(s.begin(), u'0');
    return s;
}

struct BenchDb {
    std::filesystem::path file;
    bool own = false;
    BenchDb() {
        if (const char* env = std::getenv("KV_BENCH_DB")) {
            file = env;
        } else {
            file = std::filesystem::temp_directory_path() / "kv_bench_dbgrid.db";
            own = true;
        }
        TFDConnection c;
        Open(c);
        String create = u"CREATE TABLE IF NOT EXISTS LB70001 (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE";
        for (const char16_t* col : kColumns) create += u", " + String(col) + u" VARCHAR";
        c.ExecSQL(create + u", Rec BLOB)");
        c.ExecSQL(u"CREATE INDEX IF NOT EXISTS LB70001_index1 ON LB70001 (DatumESC, TIME_ON)");
        if (c.ExecSQLScalar(u"SELECT COUNT(*) FROM LB70001").AsInteger() == kRows) return;
        c.ExecSQL(u"DELETE FROM LB70001");
        String names, marks;
        for (const char16_t* col : kColumns) {
            names += String(col) + u",";
            marks += u":" + String(col) + u",";
        }
        TFDQuery ins(&c);
        ins.SQL().SetText(u"INSERT INTO LB70001 (" + names + u"Rec) VALUES (" + marks + u":Rec)");
        TBytes img(kImage, 0x20);
        c.StartTransaction();
        for (int i = 0; i < kRows; ++i) {
            for (const char16_t* col : kColumns) ins.ParamByName(col).Clear();
            int day = 1 + i % 28, month = 1 + (i / 28) % 12, year = 2000 + (i / 336) % 24;
            ins.ParamByName(u"CALL").SetAsString(u"DL" + IntToStr(i % 10) + u"A" + IntToStr(i));
            ins.ParamByName(u"QSO_DATE").SetAsString(Two(day) + u"." + Two(month) + u"." + IntToStr(year));
            ins.ParamByName(u"DatumESC").SetAsString(IntToStr(year) + Two(month) + Two(day));
            ins.ParamByName(u"TIME_ON").SetAsString(Two((i / 60) % 24) + u":" + Two(i % 60));
            ins.ParamByName(u"MODE").SetAsString(i % 2 ? u"CW" : u"SSB");
            ins.ParamByName(u"FREQ").SetAsString(u"14.025");
            ins.ParamByName(u"NAME").SetAsString(u"Name " + IntToStr(i % 977));
            ins.ParamByName(u"GRIDSQUARE").SetAsString(u"JO30RN");
            ins.ParamByName(u"autore").SetAsString(IntToStr(i + 1));
            img[0] = static_cast<Byte>(i);
            ins.ParamByName(u"Rec").SetAsBytes(img);
            ins.ExecSQL();
        }
        c.Commit();
    }
    ~BenchDb() {
        std::error_code ec;
        if (own) std::filesystem::remove(file, ec);
    }
    void Open(TFDConnection& c) const {
        c.Params().SetDriverID(u"SQLite");
        c.Params().SetDatabase(Utf8ToString(file.string()));
        c.Params().SetValues(u"LockingMode", u"Normal");
        c.Open();
    }
};

BenchDb& Db() {
    static BenchDb db;
    return db;
}

// Pages of the database file SQLite looked at so far on the connection.
long PagesTouched(TFDConnection& c) {
    int hit = 0, miss = 0, hi = 0;
    sqlite3_db_status(c.Handle(), SQLITE_DBSTATUS_CACHE_HIT, &hit, &hi, 0);
    sqlite3_db_status(c.Handle(), SQLITE_DBSTATUS_CACHE_MISS, &miss, &hi, 0);
    return static_cast<long>(hit) + miss;
}

// Opens the list as the logbook window does and answers the images read and the rows shown.
void OpenGrid(TFDConnection& c, TFDFetchItems items, long& images, long& shown) {
    TFDQuery q(&c);
    q.FetchOptions().Items = items;
    q.SQL().SetText(u"select * from LB70001 ORDER BY DatumESC,TIME_ON,hrowID DESC");
    q.AddCalcField(u"Info", 100);
    q.AutoCalcFields = false;
    std::set<Integer> read;
    TBytes buf(kImage);
    q.OnCalcFields = [&](TDataSet* d) {
        TField& rec = d->FieldByName(u"Rec");
        Int64 n = rec.ReadBytes(0, buf.data(), kImage);
        read.insert(d->FieldByName(u"hrowID").AsInteger());
        d->FieldByName(u"Info").SetAsString(IntToStr(n) + u" " + IntToStr(buf[0]));
    };
    TDataSource src;
    src.SetDataSet(&q);
    TForm form(nullptr);
    form.SetBounds(0, 0, 1000, 700);
    auto* grid = new TDBGrid(&form);
    grid->SetParent(&form);
    grid->SetAlign(alClient);
    grid->SetOptions(grid->Options() | dgRowSelect | dgMultiSelect);
    for (const char16_t* f : {u"CALL", u"QSO_DATE", u"TIME_ON", u"FREQ", u"MODE", u"NAME", u"Info"}) {
        TColumn* col = grid->Columns().Add();
        col->SetFieldName(f);
        col->Title().Caption = f;
        col->SetWidth(110);
    }
    grid->SetDataSource(&src);
    q.Open();
    if (q.RecordCount() != kRows) throw Exception(u"row count");
    q.Last();
    form.Show();
    grid->Repaint();
    Application->ProcessMessages();
    images = static_cast<long>(read.size());
    shown = grid->RowCount() - 1;
    if (q.RecNo() != kRows) throw Exception(u"not on the last row");
    src.SetDataSet(nullptr);
}

void Run(benchmark::State& state, TFDFetchItems items, bool limits) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Db();
    Application->Initialize();
    TFDConnection c;
    Db().Open(c);
    long images = 0, shown = 0, pages = 0;
    double worst = 0;
    for (auto _ : state) {
        long p0 = PagesTouched(c);
        auto t0 = std::chrono::steady_clock::now();
        OpenGrid(c, items, images, shown);
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        pages = PagesTouched(c) - p0;
    }
    long peak = StatusKiB("VmHWM:");
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["images_read"] = static_cast<double>(images);
    state.counters["rows_shown"] = static_cast<double>(shown);
    state.counters["db_pages"] = static_cast<double>(pages);
    std::printf("%s: slowest open %.3f s, peak RSS %.1f MB, %ld images read for %ld rows shown, %ld pages\n",
                limits ? "on demand" : "with the rows", worst, static_cast<double>(peak) / 1024.0, images, shown,
                pages);
    if (!limits) return;
    if (worst >= 1.0) state.SkipWithError("the grid took 1 s or more to open");
    if (peak >= 200 * 1024) state.SkipWithError("peak RSS of 200 MB or more");
    if (images > shown) state.SkipWithError("images read for rows not shown");
}

void BM_OpenGridImagesOnDemand(benchmark::State& state) { Run(state, 0, true); }
void BM_OpenGridImagesWithTheRows(benchmark::State& state) { Run(state, fiBlobs, false); }

}  // namespace

BENCHMARK(BM_OpenGridImagesOnDemand)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_OpenGridImagesWithTheRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
