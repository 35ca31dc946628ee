// A prepared INSERT of chosen columns of a driver's table that takes its values as they stand:
// texts as UTF-8 bytes and the record image as bytes, with no String and no parameter list in
// between. For writers that add many whole rows at once (the import's line table); the row is
// the one the driver's own add would store from the same values. UI thread, like the driver.
#pragma once

#include "platform/rtl/types.h"

#include <cstddef>
#include <string_view>
#include <vector>

class TSqLiteDriver;
struct sqlite3_stmt;

class TSqliteDirektEinfuegen {
public:
    // Prepares "INSERT INTO <table>(<spalten>) VALUES (?,…)" on the driver's connection; Bereit
    // is false when there is no connection or the statement is refused (reported then). The
    // column names must be the table's own (they come from the driver's column list).
    TSqliteDirektEinfuegen(TSqLiteDriver& d, const std::vector<String>& spalten);
    ~TSqliteDirektEinfuegen();
    TSqliteDirektEinfuegen(const TSqliteDirektEinfuegen&) = delete;
    TSqliteDirektEinfuegen& operator=(const TSqliteDirektEinfuegen&) = delete;

    bool Bereit() const { return stmt_ != nullptr; }
    // The value of column i (from 0, in the order of spalten). The bytes must stay as they are
    // until Schritt has returned.
    void Text(size_t i, std::string_view utf8);
    void Bytes(size_t i, const void* daten, size_t n);
    // Stores the row and clears the values; false when SQLite refused it (reported through the
    // driver's error report).
    bool Schritt();
    // Frees the statement (before a change of the table's schema, such as its indexes).
    void Ende();

private:
    TSqLiteDriver& d_;
    sqlite3_stmt* stmt_ = nullptr;
};
