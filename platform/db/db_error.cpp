/*
 * Translates between SQLite's C interface and the layer's own types, for errors as well as values.
 * A failure passes through RaiseSQLite, which settles code and message, into the exception's
 * constructor, which derives the kind from both. BindValue instead returns SQLite's result code,
 * so its caller must check it.
 */
#include "platform/db/db_error.h"

#include "platform/db/db_internal.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

namespace {

TFDCommandExceptionKind KindOf(int code, const String& msg) {
    // The low byte is the primary code: 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ekRecordLocked;
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return ekCmdAborted;
    case SQLITE_RANGE:
    case SQLITE_MISMATCH:
        return ekInvalidParams;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ekCorrupt;
    case SQLITE_CANTOPEN:
        return ekCantOpen;
    case SQLITE_READONLY:
        return ekReadOnly;
    case SQLITE_CONSTRAINT:
        // Only the extended code tells constraints apart; a bare 19 ends as ekOther.
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) return ekUKViolated;
        if (code == SQLITE_CONSTRAINT_FOREIGNKEY) return ekFKViolated;
        return ekOther;
    case SQLITE_ERROR:
        // SQLITE_ERROR covers many failures, so the start of the message decides. Callers may
        // append to the message but must not put a prefix before it.
        if (StartsStr(u"no such table", msg) || StartsStr(u"no such column", msg) ||
            StartsStr(u"no such view", msg) || StartsStr(u"no such index", msg))
            return ekObjNotExists;
        return ekOther;
    default:
        return ekOther;
    }
}

} // namespace

EFDDBEngineException::EFDDBEngineException(int errorCode, const String& sqliteMessage, const String& sql)
    : EFDException(u"[SQLite] " + sqliteMessage + u" (" + IntToStr(errorCode) + u")"),
      code_(errorCode),
      kind_(KindOf(errorCode, sqliteMessage)),
      engineMessage_(sqliteMessage),
      sql_(sql) {}

namespace kv::detail {

void RaiseSQLite(sqlite3* db, int rc, std::string_view sql) {
    int code = rc;
    String msg;
    if (db) {
        int ext = sqlite3_extended_errcode(db);
        // The handle's extended code is taken only if it refines rc: rc 19 with 2067 on the handle
        // gives 2067, while an unrelated code leaves rc as it is.
        if ((ext & 0xff) == (rc & 0xff)) code = ext;
        msg = Utf8ToString(sqlite3_errmsg(db));
    }
    // A handle that holds a different error would supply the wrong text, so the general text for
    // rc replaces it.
    if (msg.empty() || (db && (sqlite3_errcode(db) & 0xff) != (rc & 0xff))) msg = Utf8ToString(sqlite3_errstr(rc));
    throw EFDDBEngineException(code, msg, Utf8ToString(sql));
}

std::string QuoteIdent(std::string_view name) {
    std::string r = "\"";
    for (char c : name) {
        // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b".
        if (c == '"') r += '"';
        r += c;
    }
    r += '"';
    return r;
}

int BindValue(sqlite3_stmt* stmt, int idx, const TDBValue& v) {
    const auto& d = v.Raw();
    // The cases follow the order of the alternatives in TDBValue's variant and must change with
    // it.
    switch (d.index()) {
    case 1:
        return sqlite3_bind_int64(stmt, idx, std::get<1>(d));
    case 2:
        return sqlite3_bind_double(stmt, idx, std::get<2>(d));
    case 3: {
        std::string u = StringToUtf8(std::get<3>(d));
        // SQLITE_TRANSIENT makes SQLite copy the text, since u is destroyed on return.
        return sqlite3_bind_text64(stmt, idx, u.data(), u.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    case 4: {
        const TBytes& b = std::get<4>(d);
        // A null pointer would bind NULL; an empty BLOB stays an empty BLOB.
        if (b.empty()) return sqlite3_bind_zeroblob(stmt, idx, 0);
        return sqlite3_bind_blob64(stmt, idx, b.data(), b.size(), SQLITE_TRANSIENT);
    }
    default:
        return sqlite3_bind_null(stmt, idx);
    }
}

// The statement must stand on a row; columns count from 0, whereas bound parameters count from 1.
TDBValue ColumnValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER:
        return TDBValue(static_cast<Int64>(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return TDBValue(sqlite3_column_double(stmt, col));
    case SQLITE_TEXT: {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        // Asked after the text call, so it counts the bytes of the UTF-8 form; using the length
        // keeps embedded zero characters.
        int n = sqlite3_column_bytes(stmt, col);
        return TDBValue(Utf8ToString(std::string_view(p ? p : "", p ? n : 0)));
    }
    case SQLITE_BLOB: {
        auto p = static_cast<const Byte*>(sqlite3_column_blob(stmt, col));
        int n = sqlite3_column_bytes(stmt, col);
        // SQLite gives a null pointer for an empty BLOB, which stays an empty value here and does
        // not become NULL.
        return TDBValue(p ? TBytes(p, p + n) : TBytes{});
    }
    default:
        return TDBValue();
    }
}

} // namespace kv::detail
