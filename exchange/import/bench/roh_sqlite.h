// The baselines of the import benchmarks: the rows a run stored in a logbook's QSO table, read
// back and inserted again with one prepared statement in one transaction into the same table with
// the same indexes, as raw SQLite does it. Two orders:
// - `RohesSQLiteEinfuegen`: the table and its indexes exist, the rows go in with the indexes kept
//   up row by row;
// - `RohesSQLiteEinfuegenIndexeDanach`: in one transaction the table is made without its indexes,
//   the rows go in and the indexes are made once at the end, then it commits; the order in which
//   the import's line table works.
//
// The table is made anew from its own CREATE statements in a file of its own beside the logbook
// file: the running program keeps the logbook file open (its active logbook holds a read), so a
// second connection could not write there, and every insert of the baseline would fail fast.
// The file gets the program's page cache size, so that both sides work with the same cache.
#pragma once

#include "platform/rtl/types.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>
#include <time.h>

namespace kv::bench {

// The CPU seconds of the whole process so far: on a loaded machine they vary less than the wall
// time between turns (the benchmarks print both).
inline double ProzessCpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The processor seconds the calling thread has used: on a loaded machine a fairer measure of the
// work of both sides than the clock.
inline double ThreadCPUSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline std::string RohTabelle(Integer nr) {
    const std::string n = std::to_string(nr);
    return "LB6" + std::string(5 - std::min<size_t>(5, n.size()), '0') + n;
}

// The table `tabelle` of the file `datei`: its CREATE statements (table first, then its indexes),
// its rows as stored (all columns, row id included) and the storage class of each column in its
// first row.
struct TRoheTabelle {
    std::vector<std::string> schema;
    std::vector<std::vector<std::string>> zeilen;
    std::vector<int> typen;
    int spalten = 0;
};

inline bool RoheTabelleLesen(const std::string& datei, const std::string& tabelle, TRoheTabelle& t) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL "
                           "ORDER BY type = 'index', rowid",
                           -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, tabelle.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW) t.schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    }
    sqlite3_finalize(s);
    s = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + tabelle + "\"").c_str(), -1, &s, nullptr) == SQLITE_OK) {
        t.spalten = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<std::string> z;
            if (t.typen.empty())
                for (int i = 0; i < t.spalten; ++i) t.typen.push_back(sqlite3_column_type(s, i));
            for (int i = 0; i < t.spalten; ++i) {
                const void* b = sqlite3_column_blob(s, i);
                z.emplace_back(static_cast<const char*>(b ? b : ""), static_cast<size_t>(sqlite3_column_bytes(s, i)));
            }
            t.zeilen.push_back(std::move(z));
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return !t.schema.empty() && t.spalten > 0;
}

// A new file `datei`, empty, with the program's page cache size; nullptr on failure.
inline sqlite3* RoheLeereDatei(const std::string& datei) {
    std::error_code ec;
    std::filesystem::remove(datei, ec);
    std::filesystem::remove(datei + "-journal", ec);
    // Opened as the program opens its files: used by this thread only, so without the library's
    // locking on every call, and with a cache of its own.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA cache_size=10000", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "raw baseline: %s\n", db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Binds row `z` of `t` to `ins` in the storage classes of the first row, its first value to
// parameter `versatz` + 1.
inline void RoheZeileBinden(sqlite3_stmt* ins, const TRoheTabelle& t, const std::vector<std::string>& z, int versatz = 0) {
    for (int i = 0; i < t.spalten; ++i) {
        const std::string& w = z[static_cast<size_t>(i)];
        const int typ = t.typen[static_cast<size_t>(i)];
        if (typ == SQLITE_BLOB)
            sqlite3_bind_blob(ins, versatz + i + 1, w.data(), static_cast<int>(w.size()), SQLITE_STATIC);
        else if (typ == SQLITE_INTEGER)
            sqlite3_bind_int64(ins, versatz + i + 1, std::atoll(w.c_str()));
        else
            sqlite3_bind_text(ins, versatz + i + 1, w.data(), static_cast<int>(w.size()), SQLITE_STATIC);
    }
}

// Binds row `z` of `t` to `ins` in the storage classes of the first row and steps it.
inline bool RoheZeileSchreiben(sqlite3_stmt* ins, const TRoheTabelle& t, const std::vector<std::string>& z) {
    RoheZeileBinden(ins, t, z);
    const bool ok = sqlite3_step(ins) == SQLITE_DONE;
    sqlite3_reset(ins);
    return ok;
}

// A new file `datei` holding the empty table of `t` with its indexes; nullptr on failure.
inline sqlite3* RoheDateiAnlegen(const std::string& datei, const TRoheTabelle& t) {
    sqlite3* db = RoheLeereDatei(datei);
    if (!db) return nullptr;
    bool ok = true;
    for (const std::string& c : t.schema) ok = ok && sqlite3_exec(db, c.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        std::fprintf(stderr, "raw baseline: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Inserts the rows of `t` into table `tabelle` of `db` in one transaction through one prepared
// statement; false when a row is refused.
inline bool RoheZeilenEinfuegen(sqlite3* db, const std::string& tabelle, const TRoheTabelle& t) {
    std::string sql = "INSERT INTO \"" + tabelle + "\" VALUES (";
    for (int i = 0; i < t.spalten; ++i) sql += i ? ",?" : "?";
    sql += ")";
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    size_t fehler = 0;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &ins, nullptr) != SQLITE_OK) fehler = t.zeilen.size() + 1;
    for (size_t r = 0; ins && r < t.zeilen.size(); ++r)
        if (!RoheZeileSchreiben(ins, t, t.zeilen[r])) ++fehler;
    sqlite3_finalize(ins);
    if (fehler) std::fprintf(stderr, "raw baseline: %zu rows refused: %s\n", fehler, sqlite3_errmsg(db));
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && fehler == 0;
    return ok;
}

// Inserts the rows of `t` into table `tabelle` of `db` in one transaction, `jeSchritt` rows with one
// prepared statement of as many rows (the rest through a statement of one row); false when a row
// is refused.
inline bool RoheZeilenMehrzeiligEinfuegen(sqlite3* db, const std::string& tabelle, const TRoheTabelle& t,
                                          size_t jeSchritt) {
    std::string zeile = "(";
    for (int i = 0; i < t.spalten; ++i) zeile += i ? ",?" : "?";
    zeile += ")";
    const std::string eine = "INSERT INTO \"" + tabelle + "\" VALUES " + zeile;
    std::string viele = eine;
    for (size_t k = 1; k < jeSchritt; ++k) viele += "," + zeile;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_stmt* gruppe = nullptr;
    size_t fehler = 0;
    if (sqlite3_prepare_v2(db, eine.c_str(), -1, &ins, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, viele.c_str(), -1, &gruppe, nullptr) != SQLITE_OK)
        fehler = t.zeilen.size() + 1;
    size_t r = 0;
    for (; !fehler && r + jeSchritt <= t.zeilen.size(); r += jeSchritt) {
        for (size_t k = 0; k < jeSchritt; ++k) RoheZeileBinden(gruppe, t, t.zeilen[r + k], static_cast<int>(k) * t.spalten);
        if (sqlite3_step(gruppe) != SQLITE_DONE) fehler += jeSchritt;
        sqlite3_reset(gruppe);
    }
    for (; !fehler && r < t.zeilen.size(); ++r)
        if (!RoheZeileSchreiben(ins, t, t.zeilen[r])) ++fehler;
    sqlite3_finalize(ins);
    sqlite3_finalize(gruppe);
    if (fehler) std::fprintf(stderr, "raw baseline (several rows a statement): %zu rows refused: %s\n", fehler, sqlite3_errmsg(db));
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && fehler == 0;
    return ok;
}

// In one transaction of `db`: makes table `tabelle` of `t` by its CREATE statement without its
// indexes, inserts the rows of `t` through one prepared statement, makes the indexes by their
// CREATE statements, commits. False when a statement or row is refused (then nothing is kept).
inline bool RoheTabelleIndexeDanach(sqlite3* db, const std::string& tabelle, const TRoheTabelle& t) {
    std::string sql = "INSERT INTO \"" + tabelle + "\" VALUES (";
    for (int i = 0; i < t.spalten; ++i) sql += i ? ",?" : "?";
    sql += ")";
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    // schema[0] is the table (RoheTabelleLesen puts it first), the rest are its indexes.
    ok = ok && sqlite3_exec(db, t.schema.front().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* ins = nullptr;
    ok = ok && sqlite3_prepare_v2(db, sql.c_str(), -1, &ins, nullptr) == SQLITE_OK;
    size_t fehler = 0;
    for (size_t r = 0; ok && r < t.zeilen.size(); ++r)
        if (!RoheZeileSchreiben(ins, t, t.zeilen[r])) ++fehler;
    sqlite3_finalize(ins);
    ok = ok && fehler == 0;
    for (size_t k = 1; ok && k < t.schema.size(); ++k)
        ok = sqlite3_exec(db, t.schema[k].c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        std::fprintf(stderr, "raw baseline (indexes after): %zu rows refused: %s\n", fehler, sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The seconds of the inserts of the rows of table "LB6" + the logbook number in 5 digits of the
// database file `datei`; -1 when the file does not open, the table did not hold `erwartet` rows or
// a row was refused.
// `cpu`, when given, receives the processor seconds of the calling thread for the same inserts.
// `jeSchritt` above 1: that many rows with one statement (RoheZeilenMehrzeiligEinfuegen).
inline double RohesSQLiteEinfuegen(const std::string& datei, Integer nr, size_t erwartet, double* cpu = nullptr,
                                   size_t jeSchritt = 1) {
    const std::string tabelle = RohTabelle(nr);
    TRoheTabelle t;
    if (!RoheTabelleLesen(datei, tabelle, t) || t.zeilen.size() != erwartet) return -1;
    const std::string roh = datei + ".roh";
    sqlite3* db = RoheDateiAnlegen(roh, t);
    if (!db) return -1;
    const double cpuStart = ThreadCPUSekunden();
    const auto start = std::chrono::steady_clock::now();
    const bool ok = jeSchritt > 1 ? RoheZeilenMehrzeiligEinfuegen(db, tabelle, t, jeSchritt) : RoheZeilenEinfuegen(db, tabelle, t);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (cpu) *cpu = ThreadCPUSekunden() - cpuStart;
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove(roh, ec);
    return ok ? s : -1;
}

// The seconds of `RoheTabelleIndexeDanach` for the rows of table "LB6" + the logbook number in 5
// digits of the database file `datei`, in a new file of its own: the table is made, filled and
// indexed inside the timed transaction, as the import's line table does it. -1 and `cpu` as
// `RohesSQLiteEinfuegen`.
inline double RohesSQLiteEinfuegenIndexeDanach(const std::string& datei, Integer nr, size_t erwartet, double* cpu = nullptr) {
    const std::string tabelle = RohTabelle(nr);
    TRoheTabelle t;
    if (!RoheTabelleLesen(datei, tabelle, t) || t.zeilen.size() != erwartet) return -1;
    const std::string roh = datei + ".roh";
    sqlite3* db = RoheLeereDatei(roh);
    if (!db) return -1;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProzessCpuSekunden();
    bool ok = RoheTabelleIndexeDanach(db, tabelle, t);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (cpu) *cpu = ProzessCpuSekunden() - cpuStart;
    // The same work as the line table: every index of the logbook's table is there at the end.
    sqlite3_stmt* q = nullptr;
    if (ok && sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL",
                                 -1, &q, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(q, 1, tabelle.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(q) == SQLITE_ROW && static_cast<size_t>(sqlite3_column_int64(q, 0)) + 1 == t.schema.size();
        if (!ok) std::fprintf(stderr, "raw baseline (indexes after): the indexes are not all there\n");
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    std::error_code ec;
    std::filesystem::remove(roh, ec);
    return ok ? s : -1;
}

}  // namespace kv::bench
