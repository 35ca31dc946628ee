// Helpers shared by the sources of the database layer; not part of its interface.
#pragma once

#include "platform/db/db_error.h"
#include "platform/db/db_value.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace kv::detail {

// Raises EFDDBEngineException for rc with the connection's current message.
[[noreturn]] void RaiseSQLite(sqlite3* db, int rc, std::string_view sql = {});

// Registers the UCASE SQL function on a connection.
int RegisterUCase(sqlite3* db);
// What UCASE does to a UTF-8 text (exposed for tests).
std::string UCaseUtf8(std::string_view s);

// Binds a value to parameter idx (1-based) of a statement.
int BindValue(sqlite3_stmt* stmt, int idx, const TDBValue& v);
// Value of column col of the statement's current row.
TDBValue ColumnValue(sqlite3_stmt* stmt, int col);

// "name" quoted as an SQL identifier.
std::string QuoteIdent(std::string_view name);

// Finalizes a statement when it goes out of scope.
struct StmtGuard {
    sqlite3_stmt* stmt = nullptr;
    StmtGuard() = default;
    StmtGuard(const StmtGuard&) = delete;
    StmtGuard& operator=(const StmtGuard&) = delete;
    ~StmtGuard() { sqlite3_finalize(stmt); }
};

} // namespace kv::detail
