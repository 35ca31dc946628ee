// The export writer over a large logbook (KV_BENCH_QSO QSOs, default 100000): one silent ADIF run
// through TLogExportSchreiber.Execute, as the web services start it, reported as "QSOs/s" (goal
// 200000 QSOs/s):
// - Lauf_ADIF: the run without QSL-sent marks.
// - Lauf_Marken: the same run that sets the QSL-sent mark of every QSO, saved in one transaction
//   after the file; "Marken/s" is the rate of the marks alone (the run's time less the plain run's).
// - Roh_Update: for comparison, prepared updates of the QSL-sent column of the same rows by row id
//   in one transaction on the program's connection; "Marken_je_roh" (goal at least 0.8) compares.
// The label of Lauf_ADIF carries a digest of the written file after its header (whose creation
// time changes from run to run): a faster run must write the same bytes.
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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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
double g_laufOhne = 0, g_laufMit = 0, g_roh = 0;  // seconds of one run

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

Integer Lauf(bool marken) {
    g_logbuch->setExportart(0);
    g_logbuch->setExportdatei(Utf8ToString((g_ordner / "lauf.adi").string()));
    g_logbuch->setExportqsls_std(marken);
    g_logbuch->setcexportnormalsent(marken ? u'S' : Char(0));
    TLogExportSchreiber s(g_logbuch);
    bool eqsl = false;
    return s.Execute(eExportWasLog, 1, nullptr, eExternNichts, eqsl, nullptr, true, nullptr, AnsiString(), false);
}

void BM_Lauf(benchmark::State& state, bool marken) {
    Integer n = 0;
    double sekunden = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        n = Lauf(marken);
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (n != g_qsos) state.SkipWithError("not every QSO was exported");
    (marken ? g_laufMit : g_laufOhne) = sekunden / double(state.iterations());
    state.counters["QSOs/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
    if (marken && g_laufMit > g_laufOhne) state.counters["Marken/s"] = double(n) / (g_laufMit - g_laufOhne);
    state.SetLabel(marken ? std::string("Ziel 200000 QSOs/s")
                          : "Ziel 200000 QSOs/s, Datei " + Digest(g_ordner / "lauf.adi"));
}

void BM_Roh(benchmark::State& state) {
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TSqLiteDriver* drv = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr;
    if (!drv || !drv->FDConnection) {
        state.SkipWithError("no SQLite table");
        return;
    }
    std::vector<Integer> refs;
    for (bool da = q.Erste(eKAll, eDBLimitAll, String()); da; da = q.Naechste(0, 1)) refs.push_back(q.getWorkRefNr());
    double sekunden = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        TFDQuery u(nullptr);
        u.SetConnection(drv->FDConnection);
        u.SQL().SetText(u"UPDATE " + drv->TabelleName + u" SET QSL_SENT = :s WHERE ROWID = :r");
        u.Prepare();
        drv->FDConnection->StartTransaction();
        for (Integer r : refs) {
            u.ParamByName(u"s").SetAsString(u"NS");
            u.ParamByName(u"r").SetAsInteger(r);
            u.ExecSQL();
        }
        drv->FDConnection->Commit();
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    g_roh = sekunden / double(state.iterations());
    state.counters["roh/s"] = benchmark::Counter(double(refs.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    if (g_laufMit > g_laufOhne && g_roh > 0) state.counters["Marken_je_roh"] = g_roh / (g_laufMit - g_laufOhne);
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
    benchmark::RegisterBenchmark("Lauf_ADIF", BM_Lauf, false)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Lauf_Marken", BM_Lauf, true)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Roh_Update", BM_Roh)->Unit(benchmark::kMillisecond)->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
