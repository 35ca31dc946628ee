// The baseline of the import benchmarks: the rows a run stored in a logbook's QSO table, read
// back and inserted again with one prepared statement in one transaction into the same table with
// the same indexes, as raw SQLite does it.
#pragma once

#include "platform/rtl/types.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace kv::bench {

// The seconds of the inserts into table "LB6" + the logbook number in 5 digits of the database
// file `datei`; -1 when the file does not open or the table did not hold `erwartet` rows.
inline double RohesSQLiteEinfuegen(const std::string& datei, Integer nr, size_t erwartet) {
    sqlite3* db = nullptr;
    if (sqlite3_open(datei.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    const std::string tabelle = "LB6" + std::string(5 - std::min<size_t>(5, std::to_string(nr).size()), '0') + std::to_string(nr);
    std::vector<std::vector<std::string>> zeilen;
    std::vector<int> typen;
    int spalten = 0;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + tabelle + "\"").c_str(), -1, &s, nullptr);
        spalten = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<std::string> z;
            if (typen.empty())
                for (int i = 0; i < spalten; ++i) typen.push_back(sqlite3_column_type(s, i));
            for (int i = 0; i < spalten; ++i) {
                const void* b = sqlite3_column_blob(s, i);
                z.emplace_back(static_cast<const char*>(b ? b : ""), static_cast<size_t>(sqlite3_column_bytes(s, i)));
            }
            zeilen.push_back(std::move(z));
        }
        sqlite3_finalize(s);
    }
    sqlite3_exec(db, ("DELETE FROM \"" + tabelle + "\"").c_str(), nullptr, nullptr, nullptr);
    std::string sql = "INSERT INTO \"" + tabelle + "\" VALUES (";
    for (int i = 0; i < spalten; ++i) sql += i ? ",?" : "?";
    sql += ")";
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &ins, nullptr);
    for (const auto& z : zeilen) {
        for (int i = 0; i < spalten; ++i) {
            const std::string& w = z[static_cast<size_t>(i)];
            if (typen[static_cast<size_t>(i)] == SQLITE_BLOB)
                sqlite3_bind_blob(ins, i + 1, w.data(), static_cast<int>(w.size()), SQLITE_STATIC);
            else if (typen[static_cast<size_t>(i)] == SQLITE_INTEGER)
                sqlite3_bind_int64(ins, i + 1, std::atoll(w.c_str()));
            else
                sqlite3_bind_text(ins, i + 1, w.data(), static_cast<int>(w.size()), SQLITE_STATIC);
        }
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sqlite3_close(db);
    return zeilen.size() == erwartet ? s : -1;
}

}  // namespace kv::bench
