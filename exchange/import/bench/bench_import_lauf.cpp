// The import run and the app's logbook changes, timed in one run on the program's real tables:
// - a 100,000-QSO ADIF file through the whole import run (reconciliation, statistics rebuild and
//   duplicate test off) against the conversion alone on the same file into a fresh logbook, goal
//   at most 1.1 times its time (`lauf_faktor`, the fastest of alternating turns of both sides,
//   KV_BENCH_TURNS, default 3);
// - the walk of the conversion from the temporary logbook into an empty logbook (duplicate test
//   off), from its start to its end report, against raw SQLite prepared inserts of the rows it
//   stored into the same table with the same indexes, goal at least 0.8 times their rate
//   (`verhaeltnis`, the fastest of alternating turns of both sides, KV_BENCH_TURNS, default 3); the
//   walk keeps the indexes of the logbook up row by row, and so does this baseline. The order of
//   the import's line table (table made without indexes, rows in, indexes made at the end, one
//   transaction) is timed beside it (`verhaeltnis_indexe_danach`), and so are the same rows 256 at
//   a time with one prepared statement, as the walk stores its blocks (`verhaeltnis_mehrzeilig`);
// - the duplicate test: n incoming QSOs against a logbook of n others, the walk with the test at
//   100,000 at most 2.3 times its time at 50,000 (`skalierung`), and at least 0.5 times the rate
//   of the same walk without the test (`rate_mit_test`);
// - 10,000 change lines of one logbook applied by the app-changes import against raw SQLite
//   prepared updates of the same rows in one transaction, goal at least 0.8 times their rate
//   (`verhaeltnis`, the fastest of alternating turns of both sides, KV_BENCH_TURNS, default 5).
#include "exchange/import/app_aenderungen.h"
#include "exchange/import/bench/bench_logbuch.h"
#include "exchange/import/bench/roh_sqlite.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/import_settings.h"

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
Integer g_aenderungen = 10000;

double Sek(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

// The turns of a benchmark of alternating turns: KV_BENCH_TURNS (at least 1), else `vorgabe`.
int Runden(int vorgabe) {
    const char* n = std::getenv("KV_BENCH_TURNS");
    return n ? std::max(1, std::atoi(n)) : vorgabe;
}

std::string Satz(int i) {
    auto f = [](const char* n, const std::string& w) { return "<" + std::string(n) + ":" + std::to_string(w.size()) + ">" + w; };
    char zeit[8];
    std::snprintf(zeit, sizeof zeit, "%02d%02d", i / 60 % 24, i % 60);
    return f("CALL", "DL" + std::to_string(i % 10) + "X" + std::to_string(i % 9973)) +
           f("QSO_DATE", "2024" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "15") +
           f("TIME_ON", zeit) + f("BAND", "20m") + f("FREQ", "14.025") + f("MODE", "CW") + f("RST_SENT", "599") +
           f("RST_RCVD", "579") + f("NAME", "Hans") + f("QTH", "Gross-Umstadt") + f("GRIDSQUARE", "JO40HC") +
           f("COMMENT", "QSO " + std::to_string(i)) + "<EOR>";
}

// A QSO of a logbook's history: 40 a day every 30 minutes from 2000 on, calls of the prefix
// `vor`, so that two sets of other prefixes hold no QSO of each other.
std::string LogSatz(int i, const std::string& vor) {
    auto f = [](const char* n, const std::string& w) { return "<" + std::string(n) + ":" + std::to_string(w.size()) + ">" + w; };
    const int tag = i / 40, minute = i % 40 * 30;
    char datum[16], zeit[8];
    std::snprintf(datum, sizeof datum, "%04d%02d%02d", 2000 + tag / 336, tag / 28 % 12 + 1, tag % 28 + 1);
    std::snprintf(zeit, sizeof zeit, "%02d%02d", minute / 60, minute % 60);
    return f("CALL", vor + std::to_string(i % 10) + "X" + std::to_string(i % 9973)) + f("QSO_DATE", datum) +
           f("TIME_ON", zeit) + f("BAND", "20m") + f("FREQ", "14.025") + f("MODE", "CW") + f("RST_SENT", "599") +
           f("RST_RCVD", "579") + f("NAME", "Hans") + f("QTH", "Gross-Umstadt") + f("GRIDSQUARE", "JO40HC") +
           f("COMMENT", "QSO " + std::to_string(i)) + "<EOR>";
}

String SchreibeLog(const std::string& name, Integer n, const std::string& vor) {
    const auto pfad = g_ordner / name;
    std::ofstream o(pfad, std::ios::binary | std::ios::trunc);
    o << "<ADIF_VER:5>3.1.4\r\n<EOH>\r\n";
    for (Integer i = 0; i < n; ++i) o << LogSatz(i, vor) << "\r\n";
    return Utf8ToString(pfad.string());
}

String Schreibe(const std::string& name, Integer n) {
    const auto pfad = g_ordner / name;
    std::ofstream o(pfad, std::ios::binary | std::ios::trunc);
    o << "<ADIF_VER:5>3.1.4\r\n<EOH>\r\n";
    for (Integer i = 0; i < n; ++i) o << Satz(i) << "\r\n";
    return Utf8ToString(pfad.string());
}

Integer NeuesLogbuch(const String& name) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    return LogbuchAnlegen(p, name) ? p.autore() : 0;
}

Integer Anzahl(Integer nr) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    if (!p.FindeNr(nr)) return -1;
    TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    return t.Zaehle(String(), String());
}

// One import of kind 8 into logbook nr: the whole run, or the conversion alone; with `weg` the
// seconds of the conversion's walk, from its start report to its end report.
double Importiere(Integer nr, const String& datei, bool ganz, bool testVorhanden = false, double* weg = nullptr,
                  double* wegCPU = nullptr) {
    Setups().getWeitere()->ImportDateiTemp = datei;
    TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
    e.Clear();
    e.neuRecImporteinstellung().iFormimportart = 8;
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    p.FindeNr(nr);
    TLogImportCtrlRec r;  // reconciliation, statistics rebuild and duplicate test off
    r.cTestVorhanden_b = testVorhanden;
    Integer fehler = 0, neu = 0, zielNr = 0, ersteNr = 0;
    Uhr::time_point wegStart = Uhr::now();
    double cpuStart = 0;
    PFortschrittImport fortschritt;
    if (weg)
        fortschritt = [&](enumImportFortschritt m, Integer, Integer, const String&, Integer, Integer, const String&, bool&) {
            if (m == eImportFAndereInit) {
                wegStart = Uhr::now();
                cpuStart = kv::bench::ThreadCPUSekunden();
            }
            if (m == eImportFAndereEnd) {
                *weg = Sek(Uhr::now() - wegStart);
                if (wegCPU) *wegCPU = kv::bench::ThreadCPUSekunden() - cpuStart;
            }
        };
    const auto start = Uhr::now();
    if (ganz)
        ImportFkt().ImportExecute(nullptr, &p, eExternNichts, &e, r, fortschritt, PFortschrittKopie(),
                                  PFortschrittAbgleich(), PFortschrittStatistikAufbau(), PFortschrittEinlesenLB(), fehler,
                                  neu, false, false);
    else
        ImportFkt().EinlesenUndKonvertierenAndereAlsKV(&p, r, &e, eExternNichts, fehler, neu, fortschritt,
                                                       PFortschrittEinlesenLB(), zielNr, false, false, ersteNr);
    return Sek(Uhr::now() - start);
}

// Alternating turns of both sides, each into new logbooks; the fastest turn of each side counts.
void BM_LaufGegenKonvertierung(benchmark::State& state) {
    const String datei = Schreibe("lauf.adi", g_saetze);
    const int runden = Runden(3);
    for (auto _ : state) {
        double konv = -1, lauf = -1;
        for (int runde = 0; runde < runden; ++runde) {
            const Integer a = NeuesLogbuch(u"Bench Konvertierung"), b = NeuesLogbuch(u"Bench Lauf");
            Projecte().setAktProject(a, false);
            const double k = Importiere(a, datei, false);
            Projecte().setAktProject(b, false);
            const double l = Importiere(b, datei, true);
            const Integer na = Anzahl(a), nb = Anzahl(b);
            Projecte().StartAktProject(1);
            kv::bench::LoescheLogbuch(a);
            kv::bench::LoescheLogbuch(b);
            if (na != g_saetze || nb != g_saetze) {
                state.SkipWithError("QSOs not imported");
                return;
            }
            std::fprintf(stderr, "turn %d: conversion %.3f s, whole run %.3f s\n", runde + 1, k, l);
            if (konv < 0 || k < konv) konv = k;
            if (lauf < 0 || l < lauf) lauf = l;
        }
        state.counters["konvertierung_s"] = konv;
        state.counters["lauf_s"] = lauf;
        state.counters["lauf_faktor"] = lauf / konv;
    }
    state.SetLabel("Ziel lauf_faktor <= 1.1");
}

// A digest (FNV-1a) of every stored row of the logbook's QSO table, all columns in their order, so
// that a change of the walk can be shown to store the same QSOs; 0 when the table does not read.
unsigned long long ZeilenDigest(Integer nr) {
    kv::bench::TRoheTabelle t;
    if (!kv::bench::RoheTabelleLesen(g_programm->LogbuchDatei().string(), kv::bench::RohTabelle(nr), t)) return 0;
    unsigned long long h = 1469598103934665603ULL;
    auto mische = [&](unsigned char c) { h = (h ^ c) * 1099511628211ULL; };
    if (const char* d = std::getenv("KV_BENCH_ZEILEN")) {
        std::ofstream o(d, std::ios::binary | std::ios::trunc);
        for (const auto& z : t.zeilen) {
            for (const std::string& w : z) {
                for (char c : w)
                    if (static_cast<unsigned char>(c) >= 32 && c != '|') o << c;
                    else o << '<' << static_cast<int>(static_cast<unsigned char>(c)) << '>';
                o << '|';
            }
            o << '\n';
        }
    }
    for (const auto& z : t.zeilen)
        for (const std::string& w : z) {
            for (char c : w) mische(static_cast<unsigned char>(c));
            mische(0);
        }
    return h;
}

// Alternating turns of both sides, each turn a new logbook; the fastest turn of each side counts
// (a loaded machine slows single turns), by the clock and by the thread's processor seconds.
void BM_WegGegenSQLite(benchmark::State& state) {
    const String datei = SchreibeLog("weg.adi", g_saetze, "DL");
    const int runden = Runden(3);
    for (auto _ : state) {
        double weg = -1, wegCPU = -1, roh = -1, rohCPU = -1, rohDanach = -1, rohMehr = -1;
        auto kleiner = [](double& bisher, double neu) {
            if (neu > 0 && (bisher <= 0 || neu < bisher)) bisher = neu;
        };
        std::string fehler;
        for (int runde = 0; runde < runden && fehler.empty(); ++runde) {
            const Integer nr = NeuesLogbuch(u"Bench Weg");
            Projecte().setAktProject(nr, false);
            double w = -1, wCPU = -1, rCPU = -1;
            Importiere(nr, datei, false, false, &w, &wCPU);
            const Integer n = Anzahl(nr);
            std::fprintf(stderr, "stored rows digest: %016llx\n", ZeilenDigest(nr));
            const double r = kv::bench::RohesSQLiteEinfuegen(g_programm->LogbuchDatei(), nr,
                                                              static_cast<size_t>(g_saetze), &rCPU);
            const double rDanach =
                kv::bench::RohesSQLiteEinfuegenIndexeDanach(g_programm->LogbuchDatei(), nr, static_cast<size_t>(g_saetze));
            const double rMehr = kv::bench::RohesSQLiteEinfuegen(g_programm->LogbuchDatei(), nr,
                                                                  static_cast<size_t>(g_saetze), nullptr, 256);
            Projecte().StartAktProject(1);
            kv::bench::LoescheLogbuch(nr);
            if (n != g_saetze || w <= 0 || r < 0 || rDanach < 0 || rMehr < 0) {
                fehler = "QSOs not imported";
                break;
            }
            std::fprintf(stderr, "turn %d: walk %.3f s, raw %.3f s, raw 256 rows a statement %.3f s\n", runde + 1, w, r,
                         rMehr);
            kleiner(weg, w);
            kleiner(wegCPU, wCPU);
            kleiner(roh, r);
            kleiner(rohCPU, rCPU);
            kleiner(rohDanach, rDanach);
            kleiner(rohMehr, rMehr);
        }
        if (!fehler.empty()) {
            state.SkipWithError(fehler.c_str());
            return;
        }
        state.counters["weg_s"] = weg;
        state.counters["sqlite_s"] = roh;
        state.counters["verhaeltnis"] = roh / weg;
        // Beside it: the same rows into a table made without indexes, indexed at the end, in one
        // transaction (the baseline of a walk that builds the logbook's indexes after its rows).
        state.counters["sqlite_indexe_danach_s"] = rohDanach;
        state.counters["verhaeltnis_indexe_danach"] = rohDanach / weg;
        // And the same rows 256 at a time with one statement, as the walk stores its blocks.
        state.counters["sqlite_mehrzeilig_s"] = rohMehr;
        state.counters["verhaeltnis_mehrzeilig"] = rohMehr / weg;
        // The same in processor seconds of the thread (on a loaded machine).
        state.counters["weg_cpu_s"] = wegCPU;
        state.counters["sqlite_cpu_s"] = rohCPU;
        state.counters["verhaeltnis_cpu"] = wegCPU > 0 ? rohCPU / wegCPU : 0;
    }
    state.SetLabel("Ziel verhaeltnis >= 0.8");
}

// The walk of n incoming QSOs into a logbook that holds n others, with or without the duplicate
// test; -1 when the QSOs did not all arrive.
double DublettenWeg(Integer n, bool test) {
    const String alt = SchreibeLog("dubletten_alt.adi", n, "DL");
    const String neu = SchreibeLog("dubletten_neu.adi", n, "OK");
    const Integer nr = NeuesLogbuch(u"Bench Dubletten");
    Projecte().setAktProject(nr, false);
    Importiere(nr, alt, false);
    double weg = -1;
    Importiere(nr, neu, false, test, &weg);
    const Integer anzahl = Anzahl(nr);
    Projecte().StartAktProject(1);
    kv::bench::LoescheLogbuch(nr);
    return anzahl == 2 * n ? weg : -1;
}

void BM_DublettenSkalierung(benchmark::State& state) {
    const Integer gross = g_saetze, klein = g_saetze / 2;
    for (auto _ : state) {
        const double mitKlein = DublettenWeg(klein, true);
        const double mitGross = DublettenWeg(gross, true);
        const double ohneGross = DublettenWeg(gross, false);
        if (mitKlein <= 0 || mitGross <= 0 || ohneGross <= 0) {
            state.SkipWithError("QSOs not imported");
            return;
        }
        state.counters["mit_test_klein_s"] = mitKlein;
        state.counters["mit_test_gross_s"] = mitGross;
        state.counters["ohne_test_gross_s"] = ohneGross;
        state.counters["skalierung"] = mitGross / mitKlein;
        state.counters["rate_mit_test"] = ohneGross / mitGross;
    }
    state.SetLabel("Ziel skalierung <= 2.3, rate_mit_test >= 0.5");
}

// The raw baseline of the app changes, like for like: on a copy of the logbook's table with its
// indexes in a file of its own (the running program holds a read on the logbook file) that holds
// the rows as they were before the changes (`vorher`), prepared updates by row id in one
// transaction write into every row the values of every column that the changes gave another value
// in some row, as the program stored them (`nachher`): the same rows, the same values, the same
// indexes. Answers the seconds (and in `cpu` the thread's processor seconds) of the updates; -1
// when the tables do not match row for row, a row was left unchanged by the program or an update
// failed.
double RohesSQLiteAendern(Integer nr, const kv::bench::TRoheTabelle& vorher, const kv::bench::TRoheTabelle& nachher,
                          double& cpu) {
    const std::string tabelle = kv::bench::RohTabelle(nr);
    if (vorher.zeilen.size() != nachher.zeilen.size() || vorher.spalten != nachher.spalten || vorher.zeilen.empty())
        return -1;
    std::vector<int> spalten;  // the columns the changes wrote
    size_t unveraendert = 0;
    for (size_t r = 0; r < vorher.zeilen.size(); ++r) {
        if (vorher.zeilen[r][0] != nachher.zeilen[r][0]) return -1;  // row ids in the same order
        bool anders = false;
        for (int i = 1; i < vorher.spalten; ++i)
            if (vorher.zeilen[r][size_t(i)] != nachher.zeilen[r][size_t(i)]) {
                anders = true;
                if (std::find(spalten.begin(), spalten.end(), i) == spalten.end()) spalten.push_back(i);
            }
        if (!anders) ++unveraendert;
    }
    if (spalten.empty() || unveraendert > 0) return -1;
    std::sort(spalten.begin(), spalten.end());
    const std::string datei = g_programm->LogbuchDatei().string() + ".roh";
    sqlite3* db = kv::bench::RoheDateiAnlegen(datei, vorher);
    if (!db) return -1;
    double s = -1;
    if (kv::bench::RoheZeilenEinfuegen(db, tabelle, vorher)) {
        std::string sql = "UPDATE \"" + tabelle + "\" SET ";
        {
            sqlite3_stmt* q = nullptr;
            sqlite3_prepare_v2(db, ("SELECT * FROM \"" + tabelle + "\"").c_str(), -1, &q, nullptr);
            for (size_t k = 0; k < spalten.size(); ++k)
                sql += std::string(k ? "," : "") + "\"" + sqlite3_column_name(q, spalten[k]) + "\"=?";
            sqlite3_finalize(q);
        }
        sql += " WHERE rowid=?";
        const double cpuStart = kv::bench::ThreadCPUSekunden();
        const auto start = Uhr::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* up = nullptr;
        size_t fehler = 0;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &up, nullptr) != SQLITE_OK) fehler = 1;
        for (size_t r = 0; up && r < nachher.zeilen.size(); ++r) {
            const std::vector<std::string>& z = nachher.zeilen[r];
            for (size_t k = 0; k < spalten.size(); ++k) {
                const std::string& w = z[size_t(spalten[k])];
                const int typ = nachher.typen[size_t(spalten[k])];
                if (typ == SQLITE_BLOB)
                    sqlite3_bind_blob(up, int(k) + 1, w.data(), int(w.size()), SQLITE_STATIC);
                else if (typ == SQLITE_INTEGER)
                    sqlite3_bind_int64(up, int(k) + 1, std::atoll(w.c_str()));
                else
                    sqlite3_bind_text(up, int(k) + 1, w.data(), int(w.size()), SQLITE_STATIC);
            }
            sqlite3_bind_int64(up, int(spalten.size()) + 1, std::atoll(z[0].c_str()));
            if (sqlite3_step(up) != SQLITE_DONE || sqlite3_changes(db) != 1) ++fehler;
            sqlite3_reset(up);
        }
        sqlite3_finalize(up);
        const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && fehler == 0;
        if (ok) {
            s = Sek(Uhr::now() - start);
            cpu = kv::bench::ThreadCPUSekunden() - cpuStart;
        }
    }
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove(datei, ec);
    return s;
}

// Alternating turns of both sides on the same rows, each turn with a new value, so that every
// turn changes every row; the fastest turn of each side counts (a loaded machine slows single
// turns), by the clock and by the thread's processor seconds.
void BM_AppAenderungenGegenSQLite(benchmark::State& state) {
    const String datei = Schreibe("app.adi", g_aenderungen);
    const int runden = Runden(5);
    for (auto _ : state) {
        const Integer nr = NeuesLogbuch(u"Bench App");
        Projecte().setAktProject(nr, false);
        Importiere(nr, datei, false);
        double app = -1, roh = -1, appCpu = -1, rohCpu = -1;
        // Each way to fail names itself, so that a failed run tells which step it was.
        std::string fehler;
        if (const Integer n = Anzahl(nr); n != g_aenderungen)
            fehler = "QSOs not imported: " + std::to_string(n) + " of " + std::to_string(g_aenderungen);
        const std::string tabelle = kv::bench::RohTabelle(nr);
        for (int runde = 0; runde < runden && fehler.empty(); ++runde) {
            // One change line per QSO: a new name.
            const String wert = u"App" + IntToStr(runde);
            std::vector<String> zeilen;
            {
                TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
                p.FindeNr(nr);
                TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                for (bool w = q.Erste(1, eDBLimitAll, String()); w; w = q.Naechste(true, true)) {
                    String z = IntToStr(nr) + u";x;" + q.getHauptKeyStr();
                    for (Integer f = 1; f <= 100; ++f) z += f == 19 ? u";" + wert : String(u";");
                    zeilen.push_back(z);
                }
            }
            kv::bench::TRoheTabelle vorher, nachher;
            if (Integer(zeilen.size()) != g_aenderungen)
                fehler = "QSOs not read back: " + std::to_string(zeilen.size()) + " of " + std::to_string(g_aenderungen);
            else if (!kv::bench::RoheTabelleLesen(g_programm->LogbuchDatei().string(), tabelle, vorher))
                fehler = "rows not read before the changes";
            if (!fehler.empty()) break;
            const double c0 = kv::bench::ThreadCPUSekunden();
            const auto start = Uhr::now();
            const TAppQSOAenderungenErgebnis e = AppQSOAenderungenFkt().AenderungenImportieren(zeilen);
            const double a = Sek(Uhr::now() - start);
            const double ac = kv::bench::ThreadCPUSekunden() - c0;
            double rc = -1, r = -1;
            if (e.geaendert != g_aenderungen)
                fehler = "changes not applied: " + std::to_string(e.geaendert) + " of " + std::to_string(g_aenderungen);
            else if (!kv::bench::RoheTabelleLesen(g_programm->LogbuchDatei().string(), tabelle, nachher))
                fehler = "rows not read after the changes";
            else if ((r = RohesSQLiteAendern(nr, vorher, nachher, rc)) < 0)
                fehler = "raw updates failed, or a changed row was not stored (turn " + std::to_string(runde) + ")";
            if (!fehler.empty()) break;
            app = app < 0 ? a : std::min(app, a);
            roh = roh < 0 ? r : std::min(roh, r);
            appCpu = appCpu < 0 ? ac : std::min(appCpu, ac);
            rohCpu = rohCpu < 0 ? rc : std::min(rohCpu, rc);
        }
        Projecte().StartAktProject(1);
        kv::bench::LoescheLogbuch(nr);
        if (!fehler.empty()) {
            state.SkipWithError(fehler.c_str());
            return;
        }
        double last[3] = {0, 0, 0};
        getloadavg(last, 3);
        state.counters["app_s"] = app;
        state.counters["sqlite_s"] = roh;
        state.counters["verhaeltnis"] = roh / app;
        state.counters["app_cpu_s"] = appCpu;
        state.counters["sqlite_cpu_s"] = rohCpu;
        state.counters["verhaeltnis_cpu"] = rohCpu / appCpu;
        state.counters["runden"] = runden;
        state.counters["last"] = last[0];
    }
    state.SetLabel("Ziel verhaeltnis >= 0.8");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {ExchangeImportModule()}, "kv_import_lauf_bench_")) return 1;
    g_programm = &programm;
    // No box may wait for a user: each one is named and answered.
    SetDialogResponder([](const TDialogRequest& q) {
        std::fprintf(stderr, "box: %s %s\n", StringToUtf8(q.Caption).c_str(), StringToUtf8(q.Text).c_str());
        TDialogAnswer a;
        a.Result = mrOk;
        return a;
    });
    g_ordner = std::filesystem::temp_directory_path() / ("kv_import_lauf_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_ordner);
    if (const char* n = std::getenv("KV_BENCH_ROWS")) g_saetze = std::atoi(n);
    if (const char* n = std::getenv("KV_BENCH_CHANGES")) g_aenderungen = std::atoi(n);
    benchmark::RegisterBenchmark("Import_Lauf_100000_gegen_Konvertierung", BM_LaufGegenKonvertierung)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Import_Weg_100000_gegen_SQLite", BM_WegGegenSQLite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Import_Dubletten_100000_gegen_50000", BM_DublettenSkalierung)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("App_Aenderungen_10000_gegen_SQLite", BM_AppAenderungenGegenSQLite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    kv::bench::LaufeBenchmarks();
    std::error_code ec;
    std::filesystem::remove_all(g_ordner, ec);
    programm.Ende();
    return 0;
}
