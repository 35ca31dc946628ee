// The export writer over a large logbook (KV_BENCH_QSO QSOs, default 100000): one silent ADIF run
// through TLogExportSchreiber.Execute, as the web services start it, reported as "QSOs/s" (goal
// 200000 QSOs/s):
// - Lauf_ADIF: the run without QSL-sent marks.
// - Lauf_CSV: the same run writing the ";"-separated kind (heading line with the first QSO).
// - Lauf_Marken: alternating turns of the plain run, the same run that sets the QSL-sent mark of
//   every QSO (saved in one transaction after the file), and raw prepared updates of the same rows
//   with the same values (see BM_Marken); "Marken/s" is the rate of the marks alone (the marked
//   run's time less the plain run's), "Marken_je_roh" (goal at least 0.8) compares them with raw.
// The labels of Lauf_ADIF and Lauf_CSV carry a digest of the written file after the ADIF header
// (whose creation time changes from run to run; the CSV file is taken whole): a faster run must
// write the same bytes.
// Run it from a release build: build/bench/exchange/export/kv_exchange_export_bench_export_lauf.
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "exchange/export/export_modules.h"
#include "exchange/export/log_export_fkt.h"
#include "foundation/bench/common/bench_start.h"
#include "log/list/list_modules.h"
#include "ui/lists/lists_modules.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/project/project_records.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <time.h>
#include <vector>

namespace {

Integer Groesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e ? std::atoi(e) : 100000;
    return n > 0 ? n : 100000;
}

TdbProject* g_logbuch = nullptr;
Integer g_qsos = 0;
std::filesystem::path g_ordner;

// n QSOs over ten years with twelve countries, QSL marks, names, remarks and reports.
void Fuelle(TdbProject& logbuch, Integer n) {
    static const char16_t* const praefixe[] = {u"DL", u"G", u"F", u"I", u"EA", u"OH", u"SM", u"JA", u"W", u"VK", u"JW", u"ZS"};
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        const Integer land = i % 12, tag = i % 3650;
        t.Clear();
        t.LbSet(2, String(praefixe[land]) + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10 % 100000, 5));
        t.LbSet(1, IntToStr(2015 + tag / 365) + u"-" + Strings().NullStr(1 + tag % 365 / 31 % 12, 2) + u"-" +
                       Strings().NullStr(1 + tag % 28, 2));
        t.LbSet(44, Strings().NullStr(i / 60 % 24, 2) + u":" + Strings().NullStr(i % 60, 2) + u":00");
        t.LbSet(16, i % 3 == 0 ? u"FT8" : i % 2 ? u"CW" : u"SSB");
        t.LbSet(18, u"14.025");
        t.LbSet(3, praefixe[land]);
        t.LbSet(19, u"Jürgen");
        t.LbSet(20, u"Berlin");
        t.LbSet(6, u"JO62QM");
        t.LbSet(30, u"599");
        t.LbSet(31, u"579");
        t.LbSet(29, u"tnx; 73");
        if (i % 3 == 0) t.LbSet(12, u"J");
        t.LbSet(13, u"N");
        if (land == 0) t.LbSet(7, u"B01");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
    // 20 export columns.
    TLZuvuzev ll = logbuch.getLL_();
    const Byte spalten[] = {1, 44, 2, 16, 18, 17, 3, 4, 5, 6, 7, 19, 20, 30, 31, 12, 13, 29, 21, 37};
    std::memset(ll.ExportSpaltenIndexe, 0, sizeof ll.ExportSpaltenIndexe);
    std::memset(ll.ExportSpaltenIndexe2, 0, sizeof ll.ExportSpaltenIndexe2);
    std::memcpy(ll.ExportSpaltenIndexe, spalten, sizeof spalten);
    logbuch.setLL(ll);
    logbuch.Change(eDBChangeStd, u"bench");
}

// FNV-1a over the file's bytes after "<EOH>", as 16 hex digits.
std::string Digest(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t kopf = b.find("<EOH>");
    uint64_t h = 1469598103934665603ull;
    for (size_t i = kopf == std::string::npos ? 0 : kopf; i < b.size(); ++i) {
        h ^= uint64_t(static_cast<unsigned char>(b[i]));
        h *= 1099511628211ull;
    }
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    return t;
}

// One silent run of the kind at list position `art` (0 ADIF, 1 CSV) into `datei`.
Integer Lauf(bool marken, Integer art = 0, const char* datei = "lauf.adi") {
    g_logbuch->setExportart(art);
    g_logbuch->setExportdatei(Utf8ToString((g_ordner / datei).string()));
    g_logbuch->setExportqsls_std(marken);
    g_logbuch->setcexportnormalsent(marken ? u'S' : Char(0));
    TLogExportSchreiber s(g_logbuch);
    bool eqsl = false;
    return s.Execute(eExportWasLog, 1, nullptr, eExternNichts, eqsl, nullptr, true, nullptr, AnsiString(), false);
}

void LaufArt(benchmark::State& state, Integer art, const char* datei) {
    Integer n = 0;
    for (auto _ : state) n = Lauf(false, art, datei);
    if (n != g_qsos) state.SkipWithError("not every QSO was exported");
    state.counters["QSOs/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel("Ziel 200000 QSOs/s, Datei " + Digest(g_ordner / datei));
}

void BM_Lauf(benchmark::State& state) { LaufArt(state, 0, "lauf.adi"); }
void BM_LaufCSV(benchmark::State& state) { LaufArt(state, 1, "lauf.csv"); }

double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The logbook table's rows as stored, by row id: every column's bytes and storage class.
struct TZeilen {
    std::vector<std::string> namen;
    std::vector<std::vector<std::string>> werte;
    std::vector<std::vector<int>> typen;
};

TZeilen LiesZeilen(sqlite3* db, const std::string& tabelle) {
    TZeilen z;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT rowid,* FROM \"" + tabelle + "\" ORDER BY rowid").c_str(), -1, &s, nullptr) !=
        SQLITE_OK)
        return z;
    const int n = sqlite3_column_count(s);
    for (int i = 0; i < n; ++i) z.namen.emplace_back(sqlite3_column_name(s, i));
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<std::string> w;
        std::vector<int> t;
        for (int i = 0; i < n; ++i) {
            const void* b = sqlite3_column_blob(s, i);
            w.emplace_back(static_cast<const char*>(b ? b : ""), size_t(sqlite3_column_bytes(s, i)));
            t.push_back(sqlite3_column_type(s, i));
        }
        z.werte.push_back(std::move(w));
        z.typen.push_back(std::move(t));
    }
    sqlite3_finalize(s);
    return z;
}

// Writes the given columns of every row of `z` by row id, prepared once, in one transaction;
// false when a row was not changed.
bool SchreibeZeilen(sqlite3* db, const std::string& tabelle, const TZeilen& z, const std::vector<int>& spalten) {
    std::string sql = "UPDATE \"" + tabelle + "\" SET ";
    for (size_t k = 0; k < spalten.size(); ++k) sql += std::string(k ? "," : "") + "\"" + z.namen[size_t(spalten[k])] + "\"=?";
    sql += " WHERE rowid=?";
    sqlite3_stmt* u = nullptr;
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    size_t fehler = sqlite3_prepare_v2(db, sql.c_str(), -1, &u, nullptr) == SQLITE_OK ? 0 : 1;
    for (size_t r = 0; u && r < z.werte.size(); ++r) {
        for (size_t k = 0; k < spalten.size(); ++k) {
            const std::string& w = z.werte[r][size_t(spalten[k])];
            const int typ = z.typen[r][size_t(spalten[k])];
            const int i = int(k) + 1;
            if (typ == SQLITE_BLOB) sqlite3_bind_blob(u, i, w.data(), int(w.size()), SQLITE_STATIC);
            else if (typ == SQLITE_INTEGER) sqlite3_bind_int64(u, i, std::atoll(w.c_str()));
            else if (typ == SQLITE_NULL) sqlite3_bind_null(u, i);
            else sqlite3_bind_text(u, i, w.data(), int(w.size()), SQLITE_STATIC);
        }
        sqlite3_bind_int64(u, int(spalten.size()) + 1, std::atoll(z.werte[r][0].c_str()));
        if (sqlite3_step(u) != SQLITE_DONE || sqlite3_changes(db) != 1) ++fehler;
        sqlite3_reset(u);
    }
    sqlite3_finalize(u);
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && fehler == 0;
}

// Alternating turns (KV_BENCH_TURNS, default 3), each from the rows as filled (A):
// - the plain run;
// - the run with marks, which marks every QSO (A to B);
// - the raw baseline: the rows are put back to A (not timed), then prepared updates by row id in
//   one transaction write into every row the columns the marks changed, with the values the run
//   stored (B): the same rows, the same values, the same table, indexes and connection.
// The marks alone take the fastest marked run less the fastest plain run; clock and thread
// processor seconds are both reported.
void BM_Marken(benchmark::State& state) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TSqLiteDriver* drv = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr;
    if (!drv || !drv->FDConnection) {
        state.SkipWithError("no SQLite table");
        return;
    }
    sqlite3* db = drv->FDConnection->Handle();
    const std::string tabelle = StringToUtf8(drv->TabelleName);
    int runden = 3;
    if (const char* e = std::getenv("KV_BENCH_TURNS")) runden = std::max(1, std::atoi(e));
    const TZeilen a = LiesZeilen(db, tabelle);
    std::vector<int> alle;
    for (size_t i = 1; i < a.namen.size(); ++i) alle.push_back(int(i));
    double ohne = -1, mit = -1, roh = -1, ohneCpu = -1, mitCpu = -1, rohCpu = -1;
    auto min = [](double& m, double v) { m = m < 0 ? v : std::min(m, v); };
    for (auto _ : state) {
        for (int runde = 0; runde < runden; ++runde) {
            if (!SchreibeZeilen(db, tabelle, a, alle)) {
                state.SkipWithError("rows not put back");
                return;
            }
            for (bool marken : {false, true}) {
                const double c0 = ThreadCpu();
                const auto t0 = std::chrono::steady_clock::now();
                const Integer n = Lauf(marken);
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                const double c = ThreadCpu() - c0;
                if (n != g_qsos) {
                    state.SkipWithError("not every QSO was exported");
                    return;
                }
                min(marken ? mit : ohne, s);
                min(marken ? mitCpu : ohneCpu, c);
            }
            const TZeilen b = LiesZeilen(db, tabelle);
            std::vector<int> spalten;
            size_t gleich = 0;
            for (size_t r = 0; r < b.werte.size() && r < a.werte.size(); ++r) {
                bool anders = false;
                for (size_t i = 1; i < b.namen.size(); ++i)
                    if (a.werte[r][i] != b.werte[r][i]) {
                        anders = true;
                        if (std::find(spalten.begin(), spalten.end(), int(i)) == spalten.end()) spalten.push_back(int(i));
                    }
                if (!anders) ++gleich;
            }
            if (b.werte.size() != a.werte.size() || gleich > 0 || spalten.empty()) {
                state.SkipWithError("the marks did not change every row");
                return;
            }
            std::sort(spalten.begin(), spalten.end());
            if (!SchreibeZeilen(db, tabelle, a, alle)) {
                state.SkipWithError("rows not put back");
                return;
            }
            const double c0 = ThreadCpu();
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = SchreibeZeilen(db, tabelle, b, spalten);
            min(roh, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            min(rohCpu, ThreadCpu() - c0);
            if (!ok) {
                state.SkipWithError("raw updates failed");
                return;
            }
            if (runde == 0) {
                std::string namen;
                for (int i : spalten) namen += " " + b.namen[size_t(i)];
                std::fprintf(stderr, "columns the marks wrote:%s\n", namen.c_str());
            }
        }
    }
    double last[3] = {0, 0, 0};
    getloadavg(last, 3);
    const double n = double(g_qsos);
    state.counters["ohne_s"] = ohne;
    state.counters["mit_s"] = mit;
    state.counters["roh_s"] = roh;
    if (mit > ohne) {
        state.counters["Marken/s"] = n / (mit - ohne);
        state.counters["Marken_je_roh"] = roh / (mit - ohne);
    }
    if (mitCpu > ohneCpu) state.counters["Marken_je_roh_cpu"] = rohCpu / (mitCpu - ohneCpu);
    state.counters["roh/s"] = n / roh;
    state.counters["runden"] = runden;
    state.counters["last"] = last[0];
    state.SetLabel("Ziel Marken_je_roh >= 0.8");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), LogListModule(),
                                   ExchangeExportModule()}))
        return 1;
    // The boxes answer at once (after the start, which puts in the program's own windows).
    TMessageDialogHooks boxen = MessageDialogHooks();
    boxen.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    boxen.Achtung = [](const String&, const String&) {};
    boxen.Fehler = [](const String&) {};
    boxen.Hinweis = [](const String&, const String&, const String&, bool, bool check) { return check; };
    SetMessageDialogHooks(boxen);
    g_logbuch = Projecte().getAktProject();
    g_ordner = programm.wurzel / "export";
    std::filesystem::create_directories(g_ordner);
    Setups().GlobCall_ = u"DL1ABC";
    Fuelle(*g_logbuch, Groesse());
    g_qsos = TdbQSO(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String());
    benchmark::RegisterBenchmark("Lauf_ADIF", BM_Lauf)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Lauf_CSV", BM_LaufCSV)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Lauf_Marken", BM_Marken)->Unit(benchmark::kMillisecond)->Iterations(1);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
