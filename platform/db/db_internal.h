// Helpers shared by the sources of the database layer; not part of its interface.
#pragma once

#include "platform/db/db_error.h"
#include "platform/db/db_value.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <unordered_map>

class TFDConnection;

namespace kv::detail {

// Raises EFDDBEngineException for rc with the connection's current message.
[[noreturn]] void RaiseSQLite(sqlite3* db, int rc, std::string_view sql = {});

// Registers the UCASE SQL function on a connection.
int RegisterUCase(sqlite3* db);
// Offers the functions registered on connection c (db_funktion.h) on its new handle db; forgets
// them when the connection goes.
int RegisterFunktionen(const TFDConnection* c, sqlite3* db);
void VergissFunktionen(const TFDConnection* c);
// What UCASE does to a UTF-8 text (exposed for tests).
std::string UCaseUtf8(std::string_view s);

// Binds a value to parameter idx (1-based) of a statement.
int BindValue(sqlite3_stmt* stmt, int idx, const TDBValue& v);
// Value of column col of the statement's current row.
TDBValue ColumnValue(sqlite3_stmt* stmt, int col);

// "name" quoted as an SQL identifier.
std::string QuoteIdent(std::string_view name);

// The row id alias (a single INTEGER PRIMARY KEY of a rowid table) of a table, or "", read from the
// schema each time (db_query.cpp); ok (when given) receives false when it could not be read.
std::string RowidAlias(sqlite3* db, const std::string& schema, const std::string& table, bool* ok = nullptr);

// What a connection keeps between statements: its row id aliases per schema, valid while the
// schema version they were read at stands (any change of the schema, from any connection, moves
// it), and the prepared statements of its transaction levels (BEGIN, SAVEPOINT ... by text).
struct ConnectionCache {
    struct Schema {
        sqlite3_stmt* version = nullptr;  // "PRAGMA <schema>.schema_version", kept prepared
        Int64 stand = -1;
        std::unordered_map<std::string, std::string> alias;  // by table name
    };
    std::unordered_map<std::string, Schema> schemas;
    std::unordered_map<std::string, sqlite3_stmt*> befehle;
    ConnectionCache() = default;
    ConnectionCache(const ConnectionCache&) = delete;
    ConnectionCache& operator=(const ConnectionCache&) = delete;
    ~ConnectionCache() { Clear(); }
    void Clear() {
        for (auto& s : schemas) sqlite3_finalize(s.second.version);
        schemas.clear();
        for (auto& b : befehle) sqlite3_finalize(b.second);
        befehle.clear();
    }
};

// Finalizes a statement when it goes out of scope.
struct StmtGuard {
    sqlite3_stmt* stmt = nullptr;
    StmtGuard() = default;
    StmtGuard(const StmtGuard&) = delete;
    StmtGuard& operator=(const StmtGuard&) = delete;
    ~StmtGuard() { sqlite3_finalize(stmt); }
};

} // namespace kv::detail
