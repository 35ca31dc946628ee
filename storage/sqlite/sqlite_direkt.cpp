/*
 * Writes rows through the SQLite interface itself with one INSERT that is prepared once and used
 * again for each row. The constructor builds the statement, Text and Bytes bind the values,
 * Schritt stores the row and makes the statement ready for the next, and Ende frees it. Without a
 * statement the binding calls do nothing and Schritt answers false.
 */
#include "storage/sqlite/sqlite_direkt.h"

#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"

#include <sqlite3.h>

#include <string>

namespace {
// With a connection the text is its latest error message; without one it is SQLite's general text
// for the code.
String Meldung(sqlite3* db, int rc) {
    const char* m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Utf8ToString(std::string(m ? m : "")) + u" (" + IntToStr(rc) + u")";
}
}  // namespace

TSqliteDirektEinfuegen::TSqliteDirektEinfuegen(TSqLiteDriver& d, const std::vector<String>& spalten) : d_(d) {
    sqlite3* db = d.FDConnection && d.FDConnection->Connected() ? d.FDConnection->Handle() : nullptr;
    if (!db || spalten.empty()) return;
    std::string sql = "INSERT INTO " + StringToUtf8(d.TabelleName) + "(";
    // The order of spalten fixes the value numbers: columns A and B give "INSERT INTO T(A,B)
    // VALUES (?,?)".
    for (size_t i = 0; i < spalten.size(); ++i) sql += (i ? "," : "") + StringToUtf8(spalten[i]);
    sql += ") VALUES (";
    for (size_t i = 0; i < spalten.size(); ++i) sql += i ? ",?" : "?";
    sql += ")";
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        d_.ZeigeDBFehler(Meldung(db, rc));
    }
}

TSqliteDirektEinfuegen::~TSqliteDirektEinfuegen() { Ende(); }

// Can be called repeatedly, since finalizing a null statement does nothing; the destructor relies
// on this.
void TSqliteDirektEinfuegen::Ende() {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

// SQLite counts parameters from 1, hence i + 1. SQLITE_STATIC means that it keeps the pointer and
// makes no copy.
void TSqliteDirektEinfuegen::Text(size_t i, std::string_view utf8) {
    // An empty text stays an empty text: SQLite binds NULL for a null pointer.
    if (stmt_) sqlite3_bind_text64(stmt_, static_cast<int>(i) + 1, utf8.data() ? utf8.data() : "", utf8.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void TSqliteDirektEinfuegen::Bytes(size_t i, const void* daten, size_t n) {
    if (!stmt_) return;
    // An empty image stays an empty BLOB, not NULL.
    if (n == 0) sqlite3_bind_zeroblob(stmt_, static_cast<int>(i) + 1, 0);
    else sqlite3_bind_blob64(stmt_, static_cast<int>(i) + 1, daten, n, SQLITE_STATIC);
}

bool TSqliteDirektEinfuegen::Schritt() {
    if (!stmt_) return false;
    const int rc = sqlite3_step(stmt_);
    const bool ok = rc == SQLITE_DONE;
    // The message is fetched before the reset, because later calls on the connection may replace
    // it.
    const String fehler = ok ? String() : Meldung(sqlite3_db_handle(stmt_), rc);
    sqlite3_reset(stmt_);
    // A reset keeps the bound values. Clearing them makes a column that is not set for the next
    // row NULL, instead of pointing at bytes that may be gone.
    sqlite3_clear_bindings(stmt_);
    if (!ok) d_.ZeigeDBFehler(fehler);
    return ok;
}
