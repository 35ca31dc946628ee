// The text log reader and the import assistant's previews on a 25 MB file of 100,000 separated
// lines, timed in one run:
// - the reader's pass into the import project's line table, goal at least 0.8 times the rate
//   (`verhaeltnis`) of raw SQLite prepared inserts of the same lines into the same table with the
//   same indexes, in the order of the line table: in one transaction the table is made without
//   its indexes, the lines go in and the indexes are made at the end (`sqlite_s`); the inserts
//   into a table whose indexes already exist are timed beside it (`sqlite_indexe_vorher_s`,
//   `verhaeltnis_indexe_vorher`). Reader and baselines take `KV_BENCH_RUNDEN` (3) turns, each
//   counted by its fastest turn; every turn is printed;
// - going forward to each page of the assistant shows its preview, goal at most 200 ms for the
//   slowest step (`seite_ms_max`).
#include "exchange/import/feldnummern.h"
#include "foundation/file_object.h"
#include "exchange/import/import_assistent.h"
#include "exchange/import/bench/roh_sqlite.h"
#include "exchange/import/import_modules.h"
#include "exchange/import/log_einlesen.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/small/import_settings.h"
#include "ui/widgets/qk_buttons.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace kv::detail {
void BereinigeGetrennteZeile(std::string_view zeile, char trennz, char textz, bool zusammen, std::string& aus,
                             std::array<Integer, 53>& breiten);
}

namespace {

using Uhr = std::chrono::steady_clock;

kv::test::THauptProgramm* g_programm = nullptr;
std::filesystem::path g_ordner;
Integer g_zeilen = 100000;
int g_runden = 3;
constexpr int kSpalten = 14;

double Sek(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

// About 250 bytes: the fields of a QSO, separated by ";", the name in quotation marks.
std::string Zeile(int i) {
    const std::string call = "DL" + std::to_string(i % 10) + "X" + std::to_string(i % 9973);
    return call + ";" + std::to_string(2024) + "-0" + std::to_string(i % 9 + 1) + "-15;1205;1207;20m;14.025;CW;599;579;" +
           "\"Hans-Joachim; Sohn\";Gross-Umstadt an der Landstrasse;JO40HC;230;contest QSO number " + std::to_string(i) +
           " with a remark that makes the line as long as a real one written by a logging program";
}

String Schreibe() {
    const auto pfad = g_ordner / "log.csv";
    std::ofstream o(pfad, std::ios::binary | std::ios::trunc);
    o << "CALL;DATE;TIME_ON;TIME_OFF;BAND;FREQ;MODE;RST_SENT;RST_RCVD;NAME;QTH;GRIDSQUARE;DXCC;COMMENT\r\n";
    for (Integer i = 0; i < g_zeilen; ++i) o << Zeile(i) << "\r\n";
    return Utf8ToString(pfad.string());
}

Integer NeuesProjekt() {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.Clear();
    p.setName(u"Text Bench");
    p.Add(u"bench");
    return p.autore();
}

// The stored setting of the file, applied without the assistant.
void Einstellung(TdbImporteinstellung& e) {
    e.Clear();
    e.setName(u"Text Bench");
    TImporteinstellung r = e.getRecImporteinstellung();
    r.assiDateiTyp = 2;
    r.assiTrennz = ';';
    r.assiTextzeichen = '"';
    r.assiErsteZeile = 1;
    for (int i = 0; i < kSpalten; ++i) r.assiDBBlock[i].s.Assign("Feld" + std::to_string(10 + i));
    SetzeAssiFeldNr(r, fnRufZ, 1);
    e.setRecImporteinstellung(r);
    e.Add();
}

double Lies(Integer nr, const String& datei, TdbImporteinstellung& e, Integer& zeilen) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.FindeNr(nr);
    const auto start = Uhr::now();
    TLogEinlesenFkt f(false, 0, StringToAnsi(datei), true, eExternNichts, &e, &p, PFortschrittEinlesenLB(), false);
    const bool ok = f.Execute();
    const double s = Sek(Uhr::now() - start);
    TdbProject q(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    q.FindeNr(nr);
    zeilen = ok ? q.getLL_().ZuvuzevAnzahl : -1;
    return s;
}

// The reader's share without the table: the lines read and cleaned.
double NurLesen(const String& datei) {
    const auto start = Uhr::now();
    TFileSS f(datei, eFileText, false, true, 0);
    f.open();
    String s;
    std::string sauber;
    std::array<Integer, 53> breiten{};
    while (!f.Ende() && f.GetLn(s, -1, true)) kv::detail::BereinigeGetrennteZeile(StringToAnsi(s), ';', '"', false, sauber, breiten);
    return Sek(Uhr::now() - start);
}

// The slowest step forward through the assistant's pages on the file, in milliseconds.
double Seiten(Integer nr, const String& datei) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.FindeNr(nr);
    TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
    e.Clear();
    double langsamste = 0;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrCancel;
        if (auto* f = dynamic_cast<TLogEinlesenAssiForm*>(q.Form))
            for (int i = 0; i < 3; ++i) {
                const auto start = Uhr::now();
                f->btnweiter->Click();
                langsamste = std::max(langsamste, 1000 * Sek(Uhr::now() - start));
            }
        return a;
    });
    TLogEinlesenAssiCtrl c;
    c.Init(Application, &p, &e, StringToAnsi(datei));
    c.Execute();
    SetDialogResponder(alt);
    return langsamste;
}

void BM_TextGegenSQLite(benchmark::State& state) {
    const String datei = Schreibe();
    const Integer nr = NeuesProjekt();
    TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
    Einstellung(e);
    for (auto _ : state) {
        Integer n = 0;
        Lies(nr, datei, e, n);  // the first run also makes the tables
        const std::string logbuch = g_programm->LogbuchDatei();
        const size_t erwartet = static_cast<size_t>(g_zeilen);
        // Reader and baselines take turns; each is counted by its fastest turn.
        double import = 1e30, roh = 1e30, rohVorher = 1e30;
        bool gelesen = true;
        for (int r = 0; r < g_runden; ++r) {
            const double i = Lies(nr, datei, e, n);
            gelesen = gelesen && n == g_zeilen;
            const double d = kv::bench::RohesSQLiteEinfuegenIndexeDanach(logbuch, nr, erwartet);
            const double v = kv::bench::RohesSQLiteEinfuegen(logbuch, nr, erwartet);
            std::fprintf(stderr, "round %d: import %.3f s, raw indexes after %.3f s, raw indexes before %.3f s\n", r + 1, i, d, v);
            gelesen = gelesen && d >= 0 && v >= 0;
            import = std::min(import, i), roh = std::min(roh, d), rohVorher = std::min(rohVorher, v);
        }
        const double seite = Seiten(nr, datei);
        if (!gelesen) {
            state.SkipWithError("lines not read");
            return;
        }
        state.counters["import_s"] = import;
        state.counters["sqlite_s"] = roh;
        state.counters["verhaeltnis"] = roh / import;
        state.counters["sqlite_indexe_vorher_s"] = rohVorher;
        state.counters["verhaeltnis_indexe_vorher"] = rohVorher / import;
        state.counters["seite_ms_max"] = seite;
        state.counters["davon_lesen_s"] = NurLesen(datei);
    }
    state.SetLabel("Ziel verhaeltnis >= 0.8, seite_ms_max <= 200");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {ExchangeImportModule()}, "kv_text_bench_")) return 1;
    g_programm = &programm;
    // No box may wait for a user: each one is named and answered; the stored setting's question
    // gets "Nein" (apply it).
    SetDialogResponder([](const TDialogRequest& q) {
        std::fprintf(stderr, "box: %s %s\n", StringToUtf8(q.Caption).c_str(), StringToUtf8(q.Text).c_str());
        TDialogAnswer a;
        a.Result = mrNo;
        return a;
    });
    g_ordner = std::filesystem::temp_directory_path() / ("kv_text_bench_dateien_" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_ordner);
    if (const char* n = std::getenv("KV_BENCH_ROWS")) g_zeilen = std::atoi(n);
    if (const char* n = std::getenv("KV_BENCH_RUNDEN")) g_runden = std::max(1, std::atoi(n));
    benchmark::RegisterBenchmark("Import_Text_100000_gegen_SQLite", BM_TextGegenSQLite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    kv::bench::LaufeBenchmarks();
    std::error_code ec;
    std::filesystem::remove_all(g_ordner, ec);
    programm.Ende();
    return 0;
}
