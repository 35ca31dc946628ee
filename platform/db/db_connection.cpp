#include "platform/db/db_connection.h"

#include "platform/db/db_internal.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

using namespace kv::detail;

namespace {

// The library's memory statistics take a lock of their own around every allocation; the program
// reads none of them. The setting takes effect when it comes before the library's first use.
[[maybe_unused]] const int kOhneSpeicherstatistik = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

}  // namespace

// ---- TFDConnectionDefParams ----

String TFDConnectionDefParams::Values(StringView name) const {
    for (const auto& [n, v] : items_)
        if (SameText(n, name)) return v;
    return {};
}

void TFDConnectionDefParams::SetValues(StringView name, const String& value) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return SameText(p.first, name); });
    if (value.empty()) {
        if (it != items_.end()) items_.erase(it);
    } else if (it != items_.end()) {
        it->second = value;
    } else {
        items_.emplace_back(String(name), value);
    }
}

void TFDConnectionDefParams::Add(StringView line) {
    auto eq = line.find(u'=');
    if (eq == StringView::npos) {
        SetValues(Trim(line), {});
        return;
    }
    SetValues(Trim(line.substr(0, eq)), String(line.substr(eq + 1)));
}

String TFDConnectionDefParams::Text() const {
    String r;
    for (const auto& [n, v] : items_) {
        if (!r.empty()) r += u'\n';
        r += n + u"=" + v;
    }
    return r;
}

// ---- TFDConnection ----

TFDConnection::TFDConnection() = default;

TFDConnection::~TFDConnection() {
    Close();
    VergissFunktionen(this);
    for (TFDQuery* q : queries_) q->conn_ = nullptr;
}

void TFDConnection::Attach(TFDQuery* q) {
    if (std::find(queries_.begin(), queries_.end(), q) == queries_.end()) queries_.push_back(q);
}

void TFDConnection::Detach(TFDQuery* q) { std::erase(queries_, q); }

void TFDConnection::RequireConnected() const {
    if (!db_) throw EFDException(u"Connection is not open");
    PruefeFaden();
}

void TFDConnection::Open() {
    if (db_) return;
    String driver = Trim(params_.DriverID());
    if (!SameText(driver, u"SQLite")) throw EFDException(u"DriverID \"" + driver + u"\" is not supported");
    String database = params_.Database();
    if (database.empty()) throw EFDException(u"Database is not set");

    int flags = 0;
    bool utf16 = false;
    String mode = Trim(params_.Values(u"OpenMode"));
    if (mode.empty() || SameText(mode, u"CreateUTF8")) {
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else if (SameText(mode, u"CreateUTF16")) {
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        utf16 = true;
    } else if (SameText(mode, u"ReadWrite")) {
        flags = SQLITE_OPEN_READWRITE;
    } else if (SameText(mode, u"ReadOnly")) {
        flags = SQLITE_OPEN_READONLY;
    } else {
        throw EFDException(u"OpenMode \"" + mode + u"\" is not supported");
    }

    String shared = Trim(params_.Values(u"SharedCache"));
    // A connection is used by the thread that opened it only (the tables live on one thread), so
    // the library need not lock the handle on every call.
    flags |= SQLITE_OPEN_NOMUTEX;
    if (shared.empty() || SameText(shared, u"False")) flags |= SQLITE_OPEN_PRIVATECACHE;
    else if (SameText(shared, u"True")) flags |= SQLITE_OPEN_SHAREDCACHE;
    else throw EFDException(u"SharedCache \"" + shared + u"\" is not supported");

    String locking = Trim(params_.Values(u"LockingMode"));
    const char* lockingSql = nullptr;
    if (locking.empty() || SameText(locking, u"Normal")) lockingSql = "PRAGMA locking_mode=NORMAL";
    else if (SameText(locking, u"Exclusive")) lockingSql = "PRAGMA locking_mode=EXCLUSIVE";
    else throw EFDException(u"LockingMode \"" + locking + u"\" is not supported");

    // The page cache in pages, as the connection definition names it; 10000 unless given (the
    // library's own default of 2 MB makes a long transaction on a large file spill its changed
    // pages to disk and read them back).
    int cacheSize = 10000;
    String cache = Trim(params_.Values(u"CacheSize"));
    if (!cache.empty() && (!TryStrToInt(cache, cacheSize) || cacheSize <= 0))
        throw EFDException(u"CacheSize \"" + cache + u"\" is not valid");
    const std::string cacheSql = "PRAGMA cache_size=" + std::to_string(cacheSize);

    int busyTimeout = 10000;
    String busy = Trim(params_.Values(u"BusyTimeout"));
    if (!busy.empty() && (!TryStrToInt(busy, busyTimeout) || busyTimeout < 0))
        throw EFDException(u"BusyTimeout \"" + busy + u"\" is not valid");

    std::string path = StringToUtf8(database);
    // The library reads names beginning with "file:" as URIs (with options such as another VFS
    // or mode); such a name is a plain file in the current folder here.
    if (path.rfind("file:", 0) == 0) path = "./" + path;

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        String msg = db ? Utf8ToString(sqlite3_errmsg(db)) : Utf8ToString(sqlite3_errstr(rc));
        int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw EFDDBEngineException(code, msg + u": " + database);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeout);
    auto setup = [&](const char* sql) {
        int r = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (r != SQLITE_OK) {
            int code = sqlite3_extended_errcode(db);
            String msg = Utf8ToString(sqlite3_errmsg(db));
            sqlite3_close_v2(db);
            throw EFDDBEngineException(code, msg + u": " + database, Utf8ToString(sql));
        }
    };
    setup(lockingSql);
    setup(cacheSql.c_str());
    if (utf16) setup("PRAGMA encoding='UTF-16'");
    // Reads the file header: a file that is no database or is locked fails here, not later.
    setup("PRAGMA schema_version");
    rc = RegisterUCase(db);
    if (rc == SQLITE_OK) rc = RegisterFunktionen(this, db);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw EFDDBEngineException(rc, Utf8ToString(sqlite3_errstr(rc)));
    }
    db_ = db;
    faden_ = std::hash<std::thread::id>{}(std::this_thread::get_id());
    txLevel_ = 0;
}

#ifndef NDEBUG
void TFDConnection::PruefeFaden() const {
    if (db_ == nullptr || faden_ == std::hash<std::thread::id>{}(std::this_thread::get_id())) return;
    std::fprintf(stderr, "TFDConnection: %s used from a thread other than the one that opened it\n",
                 StringToUtf8(params_.Database()).c_str());
    std::abort();
}
#endif

void TFDConnection::Close() {
    if (!db_) return;
    for (TFDQuery* q : std::vector<TFDQuery*>(queries_)) q->ReleaseStatements();
    if (cache_) cache_->Clear();
    // A transaction whose commit failed gets a last try; any other open one is rolled back.
    if (commitPending_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    txLevel_ = 0;
    commitPending_ = false;
}

bool TFDConnection::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

void TFDConnection::StartTransaction() {
    RequireConnected();
    if (sqlite3_get_autocommit(db_)) {
        Befehl("BEGIN");
        txLevel_ = 1;
        return;
    }
    if (txLevel_ == 0) txLevel_ = 1; // begun by SQL text
    Befehl("SAVEPOINT kv_tx" + std::to_string(txLevel_));
    ++txLevel_;
}

void TFDConnection::Commit() {
    RequireConnected();
    if (sqlite3_get_autocommit(db_)) {
        txLevel_ = 0;
        commitPending_ = false;
        return;
    }
    if (txLevel_ <= 1 || commitPending_) {
        // After a failed commit the next Commit at any level commits the whole transaction, so
        // that rows written since are not held back in a transaction nobody ends.
        try {
            Befehl("COMMIT");
        } catch (...) {
            commitPending_ = true;
            throw;
        }
        txLevel_ = 0;
        commitPending_ = false;
    } else {
        Befehl("RELEASE kv_tx" + std::to_string(txLevel_ - 1));
        --txLevel_;
    }
}

void TFDConnection::Rollback() {
    RequireConnected();
    if (sqlite3_get_autocommit(db_)) {
        txLevel_ = 0;
        return;
    }
    if (txLevel_ <= 1) {
        Befehl("ROLLBACK");
        txLevel_ = 0;
        commitPending_ = false;
    } else {
        const std::string sp = "kv_tx" + std::to_string(txLevel_ - 1);
        Befehl("ROLLBACK TO " + sp);
        Befehl("RELEASE " + sp);
        --txLevel_;
    }
}

Integer TFDConnection::ExecSQL(const String& sql, const std::vector<TDBValue>& params) {
    RequireConnected();
    std::string text = StringToUtf8(sql);
    const char* p = text.c_str();
    const char* end = p + text.size();
    size_t next = 0;
    Int64 changed = 0;
    while (p < end) {
        StmtGuard g;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db_, p, static_cast<int>(end - p), &g.stmt, &tail);
        if (rc != SQLITE_OK) RaiseSQLite(db_, rc, text);
        p = tail;
        if (!g.stmt) continue; // blanks or a comment
        int n = sqlite3_bind_parameter_count(g.stmt);
        for (int i = 1; i <= n; ++i) {
            if (next < params.size()) {
                rc = BindValue(g.stmt, i, params[next++]);
                if (rc != SQLITE_OK) RaiseSQLite(db_, rc, text);
            }
        }
        Int64 before = sqlite3_total_changes64(db_);
        while ((rc = sqlite3_step(g.stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) RaiseSQLite(db_, rc, text);
        if (sqlite3_total_changes64(db_) != before) changed += sqlite3_changes64(db_);
    }
    return static_cast<Integer>(changed);
}

TDBValue TFDConnection::ExecSQLScalar(const String& sql, const std::vector<TDBValue>& params) {
    RequireConnected();
    std::string text = StringToUtf8(sql);
    StmtGuard g;
    int rc = sqlite3_prepare_v2(db_, text.c_str(), static_cast<int>(text.size()), &g.stmt, nullptr);
    if (rc != SQLITE_OK) RaiseSQLite(db_, rc, text);
    if (!g.stmt) return {};
    int n = sqlite3_bind_parameter_count(g.stmt);
    for (int i = 1; i <= n && static_cast<size_t>(i) <= params.size(); ++i) {
        rc = BindValue(g.stmt, i, params[i - 1]);
        if (rc != SQLITE_OK) RaiseSQLite(db_, rc, text);
    }
    rc = sqlite3_step(g.stmt);
    if (rc == SQLITE_ROW) return ColumnValue(g.stmt, 0);
    if (rc != SQLITE_DONE) RaiseSQLite(db_, rc, text);
    return {};
}

// The schema version is read before the alias, so an entry is never newer than the version it is
// kept under; an alias that cannot be read is not kept.
ConnectionCache& TFDConnection::Cache() {
    if (!cache_) cache_ = std::make_unique<ConnectionCache>();
    return *cache_;
}

void TFDConnection::Befehl(const std::string& sql) {
    RequireConnected();
    sqlite3_stmt*& st = Cache().befehle[sql];
    if (!st) {
        const int rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) {
            Cache().befehle.erase(sql);
            RaiseSQLite(db_, rc, sql);
        }
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) RaiseSQLite(db_, rc, sql);
}

Int64 TFDConnection::SchemaStand(const std::string& schema) {
    if (!db_) return -1;
    auto& s = Cache().schemas[schema];
    if (!s.version) {
        const std::string sql = "PRAGMA " + QuoteIdent(schema) + ".schema_version";
        if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s.version, nullptr) != SQLITE_OK ||
            !s.version) {
            cache_->schemas.erase(schema);  // finalizes nothing: the failed prepare left no statement
            return -1;
        }
    }
    Int64 stand = -1;
    if (sqlite3_step(s.version) == SQLITE_ROW) stand = sqlite3_column_int64(s.version, 0);
    sqlite3_reset(s.version);
    if (stand >= 0 && stand != s.stand) {
        s.alias.clear();
        s.stand = stand;
    }
    return stand;
}

std::string TFDConnection::RowidAlias(const std::string& schema, const std::string& table) {
    if (!db_) return {};
    if (SchemaStand(schema) < 0) return kv::detail::RowidAlias(db_, schema, table);
    auto& s = Cache().schemas[schema];
    if (auto it = s.alias.find(table); it != s.alias.end()) return it->second;
    bool ok = true;
    std::string alias = kv::detail::RowidAlias(db_, schema, table, &ok);
    if (ok) s.alias.emplace(table, alias);
    return alias;
}

Int64 TFDConnection::GetLastAutoGenValue(const String&) const {
    RequireConnected();
    return sqlite3_last_insert_rowid(db_);
}
