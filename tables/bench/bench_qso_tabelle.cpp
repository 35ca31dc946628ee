// QSO tables of a large logbook with the layout of a new logbook: bulk Add inside the cache
// bracket beside raw prepared inserts of the same rows into a copy of the table with the same
// indexes, a single Add with its project save, and finds by call, date and time.
// KV_BENCH_QSO sets the logbook size (default 500000).
#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_suchen.h"
#include "tables/qso/qso_tabelle.h"

#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "storage/project/project_tables.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

Integer logbuchGroesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    Integer n = e != nullptr ? std::atoi(e) : 500000;
    return n > 0 ? n : 500000;
}

String call(Integer i) { return u"DL" + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10, 5); }

// A QSO as the entry writes one: the contact, the station data and the looked-up country fields.
void fuelleQSO(TdbQSO& t, Integer i) {
    static const char16_t* const dxcc[] = {u"DL", u"F", u"G", u"I", u"OH", u"SM", u"K", u"JA"};
    static const char16_t* const kont[] = {u"EU", u"EU", u"EU", u"EU", u"EU", u"EU", u"NA", u"AS"};
    t.Clear();
    t.LbSet(2, call(i));
    Integer tag = 1 + i % 28, monat = 1 + (i / 28) % 12, jahr = 2000 + (i / 336) % 24;
    t.LbSet(1, Strings().NullStr(tag, 2) + u"." + Strings().NullStr(monat, 2) + u"." + Strings().NullStr(jahr, 4));
    t.LbSet(44, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
    t.LbSet(37, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr((i + 3) % 60, 2));
    t.LbSet(16, i % 2 ? u"CW" : u"SSB");
    t.LbSet(18, i % 3 ? u"14.025" : u"7.012");
    t.LbSet(30, u"599");
    t.LbSet(31, u"579");
    t.LbSet(19, u"Name");
    t.LbSet(20, u"Ort");
    t.LbSet(13, u"N");
    t.LbSet(12, u"N");
    t.LbSet(3, dxcc[i % 8]);
    t.LbSet(5, kont[i % 8]);
    t.LbSet(4, Strings().Str(1 + i % 40, 0));
    t.LbSet(21, Strings().Str(1 + i % 75, 0));
    t.LbSet(6, u"JO30RN");
    t.LbSet(42, u"JO31AA");
    t.LbSet(32, u"100");
}

struct TUmgebung {
    TUmgebung() {
        dir = std::filesystem::temp_directory_path() / ("kvqsobench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ordner = Utf8ToString(dir.string()) + u"/";
        VerzeichnisHooks().ProgrammOrdner = [this] { return ordner; };
        SetzeEinstellungenDirs(VerzeichnisDirsIn(ordner));
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
        ErzeugeDatProject();
        ErzeugeProjecte();
        InitDatQSO();
        // A new logbook as the program makes one: its 56 default columns and their keys.
        logbuch = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!NeuesLogAnlegen(*logbuch)) throw std::runtime_error("no new logbook");
    }
    ~TUmgebung() {
        DoneDatQSO();
        logbuch.reset();
        FreigebeProjecte();
        FreigebeDatProject();
        FreigebeSQLiteDriverListe();
        StorageHooks() = {};
        std::filesystem::remove_all(dir);
    }
    TQSOProjekt& projekt() { return logbuch->QSOSicht(); }
    std::filesystem::path dir;
    String ordner;
    std::unique_ptr<TdbProject> logbuch;
};

double sekunden(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

void exec(sqlite3* db, const std::string& sql) {
    char* fehler = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) {
        std::string f = fehler ? fehler : "";
        sqlite3_free(fehler);
        throw std::runtime_error(f + ": " + sql);
    }
}

// The stored rows of a table, column by column as the database holds them (type, then the value).
struct TZeilen {
    int spalten = 0;
    std::vector<std::string> werte;  // one compact image per row
};

TZeilen leseZeilen(sqlite3* db, const std::string& tabelle) {
    TZeilen z;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + tabelle + "\" ORDER BY rowid").c_str(), -1, &st, nullptr);
    z.spalten = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string b;
        for (int i = 0; i < z.spalten; ++i) {
            const int typ = sqlite3_column_type(st, i);
            b.push_back(static_cast<char>(typ));
            if (typ == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(st, i);
                b.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (typ == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(st, i);
                b.append(reinterpret_cast<const char*>(&v), sizeof v);
            } else if (typ != SQLITE_NULL) {
                const void* p = typ == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, i)) : sqlite3_column_blob(st, i);
                const uint32_t n = static_cast<uint32_t>(sqlite3_column_bytes(st, i));
                b.append(reinterpret_cast<const char*>(&n), sizeof n);
                b.append(static_cast<const char*>(p), n);
            }
        }
        z.werte.push_back(std::move(b));
    }
    sqlite3_finalize(st);
    return z;
}

// The table's and its indexes' CREATE statements from the database, renamed to `kopie`.
std::vector<std::string> kopieSchema(sqlite3* db, const std::string& tabelle, const std::string& kopie) {
    std::vector<std::string> r;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY type DESC",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tabelle.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string typ = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        // "CREATE TABLE <name> (" / "CREATE INDEX <name> ON <tabelle> (": each name once.
        auto ersetze = [&](const std::string& alt, const std::string& neu, size_t ab) {
            size_t p = sql.find(alt, ab);
            if (p != std::string::npos) sql.replace(p, alt.size(), neu);
            return p;
        };
        if (typ == "table") {
            ersetze(tabelle, kopie, 0);
        } else {
            const size_t p = ersetze(name, kopie + "_" + name, 0);
            ersetze("ON " + tabelle, "ON " + kopie, p == std::string::npos ? 0 : p);
        }
        r.push_back(sql);
    }
    sqlite3_finalize(st);
    return r;
}

// Raw prepared inserts of the stored rows into a fresh copy of the table with the same indexes, in
// one transaction on the same connection; the row id is given by the database, as for the QSOs.
double rohEinfuegen(sqlite3* db, const std::string& tabelle, const TZeilen& z) {
    const std::string kopie = "ROHKOPIE";
    exec(db, "DROP TABLE IF EXISTS " + kopie);
    for (const std::string& sql : kopieSchema(db, tabelle, kopie)) exec(db, sql);
    std::string ins = "INSERT INTO " + kopie + " VALUES (";
    for (int i = 0; i < z.spalten; ++i) ins += i ? ",?" : "?";
    ins += ")";
    auto start = std::chrono::steady_clock::now();
    exec(db, "BEGIN");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ins.c_str(), -1, &st, nullptr);
    for (const std::string& b : z.werte) {
        const char* p = b.data();
        for (int i = 1; i <= z.spalten; ++i) {
            const int typ = *p++;
            if (typ == SQLITE_INTEGER) {
                sqlite3_int64 v;
                std::memcpy(&v, p, sizeof v);
                p += sizeof v;
                if (i == 1) sqlite3_bind_null(st, i);  // hrowID: the next row id
                else sqlite3_bind_int64(st, i, v);
            } else if (typ == SQLITE_FLOAT) {
                double v;
                std::memcpy(&v, p, sizeof v);
                p += sizeof v;
                sqlite3_bind_double(st, i, v);
            } else if (typ == SQLITE_NULL) {
                sqlite3_bind_null(st, i);
            } else {
                uint32_t n;
                std::memcpy(&n, p, sizeof n);
                p += sizeof n;
                if (typ == SQLITE_TEXT) sqlite3_bind_text(st, i, p, static_cast<int>(n), SQLITE_STATIC);
                else sqlite3_bind_blob(st, i, p, static_cast<int>(n), SQLITE_STATIC);
                p += n;
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    exec(db, "COMMIT");
    const double s = sekunden(start);
    exec(db, "DROP TABLE " + kopie);
    return s;
}

// Bulk Add in the cache bracket against raw prepared inserts of the same stored rows into a copy
// of the same table with the same indexes: QSO/s, raw/s and their ratio (goal: at least 0.8).
// Both sides get their input ready: the QSO records are cleared and filled field by field before
// the timing, as the raw rows are read before theirs.
void BM_QSOAddImCache(benchmark::State& state) {
    const Integer n = static_cast<Integer>(state.range(0));
    TUmgebung u;
    TQSOProjekt& p = u.projekt();
    double qsoProS = 0, rohProS = 0;
    for (auto _ : state) {
        TdbQSO t(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
        t.LeereTabelle(false);  // empties the table; true would drop it and every Add would fail
        std::vector<std::vector<Byte>> bilder;
        bilder.reserve(static_cast<size_t>(n));
        for (Integer i = 0; i < n; ++i) {
            fuelleQSO(t, i);
            const Byte* b = reinterpret_cast<const Byte*>(&t.puffer.neuRecKv3);
            bilder.emplace_back(b, b + ZuvuzevKopf + t.puffer.neuRecKv3.LBLaenge);
        }
        auto start = std::chrono::steady_clock::now();
        Integer gut = 0;
        t.StartCache(true, true);
        for (const std::vector<Byte>& b : bilder) {
            // The working record as Clear and the field writes left it (head and used block).
            std::memcpy(static_cast<void*>(&t.puffer.neuRecKv3), b.data(), b.size());
            if (t.Add(eDBChangeFast, false)) ++gut;
        }
        t.EndCache(true);
        double s = sekunden(start);
        state.SetIterationTime(s);
        if (gut != n || t.UsedRecs() != n) {
            state.SkipWithError("not every QSO was stored");
            return;
        }
        TdbTreiber* d = t.getDB();
        if (!d || !d->SqLiteTreiber || !d->SqLiteTreiber->FDConnection) {
            state.SkipWithError("no SQLite table");
            return;
        }
        sqlite3* db = d->SqLiteTreiber->FDConnection->Handle();
        const std::string tabelle = StringToUtf8(d->SqLiteTreiber->TabelleName);
        const TZeilen zeilen = leseZeilen(db, tabelle);
        state.counters["Spalten"] = zeilen.spalten;
        qsoProS = n / s;
        rohProS = n / rohEinfuegen(db, tabelle, zeilen);
    }
    state.counters["QSO/s"] = qsoProS;
    state.counters["roh/s"] = rohProS;
    state.counters["QSO_je_roh"] = qsoProS / rohProS;
}
BENCHMARK(BM_QSOAddImCache)->Arg(logbuchGroesse())->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

void BM_QSOEinzelAddMitProjekt(benchmark::State& state) {
    TUmgebung u;
    TdbQSO t(&u.projekt(), eLbLog, eDBFlushNein, eTreiberSQLite);
    Integer i = 0;
    for (auto _ : state) {
        fuelleQSO(t, i++);
        benchmark::DoNotOptimize(t.Add(eDBChangeStd, true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QSOEinzelAddMitProjekt)->Unit(benchmark::kMicrosecond);

// FindeCallDatumUTC-style: positioned search by call, then the QSO with that date and time.
void BM_QSOFindeCallDatumUTC(benchmark::State& state) {
    const Integer n = static_cast<Integer>(state.range(0));
    TUmgebung u;
    TdbQSO t(&u.projekt(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        fuelleQSO(t, i);
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
    std::vector<double> zeiten;
    Integer k = 0, gefunden = 0;
    for (auto _ : state) {
        Integer i = static_cast<Integer>((static_cast<Int64>(k++) * 7919) % n);
        fuelleQSO(t, i);
        String datum = t.LbGet(1), zeit = t.LbGet(44);
        auto start = std::chrono::steady_clock::now();
        bool ok = t.Search_(eKCall, call(i), eDBLimit1, eDBSearchGleich,
                            u"QSO_DATE='" + Dates().DMY2YMD(datum) + u"'");
        if (ok && t.LbGet(44) == zeit) ++gefunden;
        zeiten.push_back(sekunden(start));
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_us"] = zeiten[zeiten.size() / 2] * 1e6;
    state.counters["p99_us"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)] * 1e6;
    state.counters["gefunden"] = static_cast<double>(gefunden) / static_cast<double>(zeiten.size());
}
BENCHMARK(BM_QSOFindeCallDatumUTC)->Arg(logbuchGroesse())->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The import's question for a QSO already stored: call, date, start minute and mode
// (SearchCallDatumUTCminuteModeBand, no tolerance), half of the calls present.
void BM_QSOSucheCallDatumMinute(benchmark::State& state) {
    const Integer n = static_cast<Integer>(state.range(0));
    TUmgebung u;
    InitMatchQSO();
    TdbQSO t(&u.projekt(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        fuelleQSO(t, i);
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
    std::vector<double> zeiten;
    Integer k = 0, gefunden = 0;
    for (auto _ : state) {
        const Integer i = static_cast<Integer>((static_cast<Int64>(k++) * 7919) % n);
        fuelleQSO(t, i);
        const String c = k % 2 ? call(i) : call(i) + u"Q";
        const String datum = t.LbGet(1), zeit = t.LbGet(44), mode = t.LbGet(16);
        auto start = std::chrono::steady_clock::now();
        if (SearchCallDatumUTCminuteModeBand(t, c, datum, zeit, mode, u"", eDBLimit1, 0)) ++gefunden;
        zeiten.push_back(sekunden(start));
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_us"] = zeiten[zeiten.size() / 2] * 1e6;
    state.counters["p99_us"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)] * 1e6;
    state.counters["gefunden"] = static_cast<double>(gefunden) / static_cast<double>(zeiten.size());
    DoneMatchQSO();
}
BENCHMARK(BM_QSOSucheCallDatumMinute)->Arg(logbuchGroesse())->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(
        argc, argv, {FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule()});
}
