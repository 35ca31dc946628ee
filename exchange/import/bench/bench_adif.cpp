// The ADIF reader against raw SQLite, timed in one run on the program's real line table:
// - both passes of a 100,000-record ADIF file (about 25 MB, one record per line) into the import
//   project's line table, goal at least 0.8 times the rate (`verhaeltnis`) of raw SQLite prepared
//   inserts of the same lines into the same table with the same indexes, doing the same work in
//   the same order as the line table: in one transaction the table is made without its indexes,
//   the lines go in and the indexes are made at the end (`sqlite_s`); the inserts into a table
//   whose indexes already exist are timed beside it (`sqlite_indexe_vorher_s`,
//   `verhaeltnis_indexe_vorher`). Reader and baselines take `KV_BENCH_RUNDEN` (3) turns, and each
//   is counted by its fastest turn; every turn is printed. Each reader turn reads into a new
//   project, as the import does into a new temporary logbook, so that reader and baseline start
//   alike without the table; the digest of the stored rows comes from a last run into the first
//   project;
// - the same records written on one single line, goal at most 1.2 times the time of the file
//   with one record per line (`eine_zeile_faktor`); it takes its turn in each round as well.
#include "exchange/import/bench/bench_logbuch.h"
#include "exchange/import/bench/roh_sqlite.h"
#include "exchange/import/import_modules.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using Uhr = std::chrono::steady_clock;

kv::test::THauptProgramm* g_programm = nullptr;
std::filesystem::path g_ordner;
Integer g_saetze = 100000;
int g_runden = 3;

double Sek(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

std::string Satz(int i) {
    auto f = [](const char* n, const std::string& w) { return "<" + std::string(n) + ":" + std::to_string(w.size()) + ">" + w; };
    const std::string call = "DL" + std::to_string(i % 10) + "X" + std::to_string(i % 9973);
    return f("CALL", call) + f("QSO_DATE", "2024" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "15") +
           f("TIME_ON", "1205") + f("TIME_OFF", "1207") + f("BAND", "20m") + f("FREQ", "14.025") + f("MODE", "CW") +
           f("RST_SENT", "599") + f("RST_RCVD", "579") + f("NAME", "Hans-Joachim") + f("QTH", "Gross-Umstadt") +
           f("GRIDSQUARE", "JO40HC") + f("DXCC", "230") + f("CQZ", "14") + f("ITUZ", "28") + f("TX_PWR", "100") +
           f("QSL_SENT", "Y") + f("QSL_RCVD", "N") + f("COMMENT", "contest QSO number " + std::to_string(i)) +
           f("MY_GRIDSQUARE", "JO62QM") + "<EOR>";
}

String Schreibe(const std::string& name, bool eineZeile) {
    const auto pfad = g_ordner / name;
    std::ofstream o(pfad, std::ios::binary | std::ios::trunc);
    o << "ADIF export\r\n<ADIF_VER:5>3.1.4\r\n<EOH>\r\n";
    for (Integer i = 0; i < g_saetze; ++i) o << Satz(i) << (eineZeile ? " " : "\r\n");
    return Utf8ToString(pfad.string());
}

Integer NeuesProjekt() {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.Clear();
    p.setName(u"Import Bench");
    p.Add(u"bench");
    return p.autore();
}

// A digest (FNV-1a) of every stored row of the line table, all columns in their stored bytes and
// storage classes: equal digests before and after a change of the reader show it stores the same.
unsigned long long Digest(Integer nr) {
    kv::bench::TRoheTabelle t;
    if (!kv::bench::RoheTabelleLesen(g_programm->LogbuchDatei(), kv::bench::RohTabelle(nr), t)) return 0;
    unsigned long long h = 1469598103934665603ULL;
    auto nimm = [&](const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
        h = (h ^ 0xFF) * 1099511628211ULL;
    };
    for (const std::string& c : t.schema) nimm(c);
    for (int typ : t.typen) nimm(std::to_string(typ));
    for (const auto& z : t.zeilen)
        for (const std::string& w : z) nimm(w);
    return h;
}

double Lies(Integer nr, const String& datei, Integer& zeilen, double* cpu = nullptr) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.FindeNr(nr);
    const auto start = Uhr::now();
    const double cpuStart = kv::bench::ProzessCpuSekunden();
    TLogEinlesenFkt f(false, 0, StringToAnsi(datei), true, eExternNichts, nullptr, &p, PFortschrittEinlesenLB(), false);
    const bool ok = f.Execute();
    const double s = Sek(Uhr::now() - start);
    if (cpu) *cpu = kv::bench::ProzessCpuSekunden() - cpuStart;
    TdbProject q(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    q.FindeNr(nr);
    zeilen = ok ? q.getLL_().ZuvuzevAnzahl : -1;
    return s;
}

void BM_AdifGegenSQLite(benchmark::State& state) {
    const String jeZeile = Schreibe("je_zeile.adi", false);
    const String eine = Schreibe("eine_zeile.adi", true);
    const Integer nr = NeuesProjekt();
    const std::string logbuch = g_programm->LogbuchDatei();
    const size_t erwartet = static_cast<size_t>(g_saetze);
    for (auto _ : state) {
        Integer n1 = 0, n2 = 0;
        Lies(nr, jeZeile, n1);  // the first run also makes the tables
        // Reader and baselines take turns; each is counted by its fastest round.
        double import = 1e30, importMax = 0, roh = 1e30, rohMax = 0, rohVorher = 1e30, rohVorherMax = 0, eineZeile = 1e30;
        double importCpu = 1e30, rohCpu = 1e30;
        bool gelesen = true;
        for (int r = 0; r < g_runden; ++r) {
            // Each reader turn reads into a new project, as the import reads into a new temporary
            // logbook: like the baseline's new file, it starts without a line table. The
            // projects are made and removed outside the timed turns.
            double ic = 0, dc = 0;
            const Integer turn = NeuesProjekt();
            const double i = Lies(turn, jeZeile, n1, &ic);
            gelesen = gelesen && n1 == g_saetze;
            const double d = kv::bench::RohesSQLiteEinfuegenIndexeDanach(logbuch, turn, erwartet, &dc);
            const double v = kv::bench::RohesSQLiteEinfuegen(logbuch, turn, erwartet);
            kv::bench::LoescheLogbuch(turn);
            const Integer turnEine = NeuesProjekt();
            const double e = Lies(turnEine, eine, n2);
            kv::bench::LoescheLogbuch(turnEine);
            gelesen = gelesen && n2 == g_saetze;
            std::fprintf(stderr,
                         "round %d: import %.3f s (CPU %.3f s), raw indexes after %.3f s (CPU %.3f s), raw indexes before %.3f s, "
                         "one line %.3f s\n",
                         r + 1, i, ic, d, dc, v, e);
            importCpu = std::min(importCpu, ic), rohCpu = std::min(rohCpu, dc);
            gelesen = gelesen && d >= 0 && v >= 0;
            import = std::min(import, i), importMax = std::max(importMax, i);
            roh = std::min(roh, d), rohMax = std::max(rohMax, d);
            rohVorher = std::min(rohVorher, v), rohVorherMax = std::max(rohVorherMax, v);
            eineZeile = std::min(eineZeile, e);
        }
        Lies(nr, jeZeile, n1);
        std::fprintf(stderr, "rows digest: %016llx\n", Digest(nr));
        if (!gelesen || n1 != g_saetze || n2 != g_saetze) {
            state.SkipWithError("records not read");
            return;
        }
        state.counters["import_s"] = import;
        state.counters["import_max_s"] = importMax;
        state.counters["eine_zeile_s"] = eineZeile;
        // The baseline of the goal: the same work in the same order as the line table (table
        // made, rows in without indexes, indexes made, one transaction).
        state.counters["sqlite_s"] = roh;
        state.counters["sqlite_max_s"] = rohMax;
        state.counters["verhaeltnis"] = roh / import;
        // The same in CPU seconds: less spread on a loaded machine, blind to waits for the disk.
        state.counters["import_cpu_s"] = importCpu;
        state.counters["sqlite_cpu_s"] = rohCpu;
        state.counters["verhaeltnis_cpu"] = rohCpu / importCpu;
        // For comparison: the rows into a table whose indexes already exist.
        state.counters["sqlite_indexe_vorher_s"] = rohVorher;
        state.counters["sqlite_indexe_vorher_max_s"] = rohVorherMax;
        state.counters["verhaeltnis_indexe_vorher"] = rohVorher / import;
        state.counters["eine_zeile_faktor"] = eineZeile / import;
    }
    state.SetLabel("Ziel verhaeltnis >= 0.8, eine_zeile_faktor <= 1.2");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {ExchangeImportModule()}, "kv_import_bench_")) return 1;
    g_programm = &programm;
    // No box may wait for a user: each one is named and answered.
    SetDialogResponder([](const TDialogRequest& q) {
        std::fprintf(stderr, "box: %s %s\n", StringToUtf8(q.Caption).c_str(), StringToUtf8(q.Text).c_str());
        TDialogAnswer a;
        a.Result = mrOk;
        return a;
    });
    g_ordner = std::filesystem::temp_directory_path() / ("kv_import_bench_dateien_" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_ordner);
    if (const char* n = std::getenv("KV_BENCH_ROWS")) g_saetze = std::atoi(n);
    if (const char* n = std::getenv("KV_BENCH_RUNDEN")) g_runden = std::max(1, std::atoi(n));
    benchmark::RegisterBenchmark("Import_ADIF_100000_gegen_SQLite", BM_AdifGegenSQLite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    kv::bench::LaufeBenchmarks();
    std::error_code ec;
    std::filesystem::remove_all(g_ordner, ec);
    programm.Ende();
    return 0;
}
