// A connection to one SQLite database file.
//
// Parameters are set by name before connecting (names and values compare without regard to case):
//   DriverID     "SQLite" (required)
//   Database     the file name, or ":memory:" for a private in-memory database
//   OpenMode     "CreateUTF8" (default: read-write, creates a missing file), "CreateUTF16" (the same,
//                a new file stores UTF-16), "ReadWrite" (the file must exist), "ReadOnly"
//   SharedCache  "False" (default) or "True"
//   LockingMode  "Normal" (default) or "Exclusive" (the connection keeps its locks until closed)
//   BusyTimeout  milliseconds to wait for a database locked by another connection (default 10000);
//                then the statement fails with EFDDBEngineException of kind ekRecordLocked
//   CacheSize    pages of the connection's page cache (default 10000; filled only as pages are read)
// A file name beginning with "file:" is taken as a plain file name, never as an SQLite URI.
//
// Every connection offers the SQL function UCASE(x) (upper case, see ucase.cpp).
// Transactions nest: the outermost StartTransaction begins the transaction, inner ones set save
// points; Commit and Rollback end the innermost level. A failed Commit (database locked) raises
// and leaves the transaction open; the next Commit, at whatever level, commits all of it, and
// Close tries it once more before it closes.
#pragma once

#include "platform/db/db_value.h"
#include "platform/rtl/types.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
class TFDQuery;
namespace kv::detail {
struct ConnectionCache;
}

// The name=value list of a connection's parameters.
class TFDConnectionDefParams {
public:
    // The value of a name, "" when absent.
    String Values(StringView name) const;
    // Sets (or, with an empty value, removes) a value.
    void SetValues(StringView name, const String& value);
    // Adds a "Name=Value" line (replacing an earlier value of the same name).
    void Add(StringView line);
    void Clear() { items_.clear(); }
    Integer Count() const { return static_cast<Integer>(items_.size()); }
    // The lines "Name=Value", joined by line feeds.
    String Text() const;

    String DriverID() const { return Values(u"DriverID"); }
    void SetDriverID(const String& v) { SetValues(u"DriverID", v); }
    String Database() const { return Values(u"Database"); }
    void SetDatabase(const String& v) { SetValues(u"Database", v); }

private:
    std::vector<std::pair<String, String>> items_;
};

class TFDConnection {
public:
    TFDConnection();
    ~TFDConnection();
    TFDConnection(const TFDConnection&) = delete;
    TFDConnection& operator=(const TFDConnection&) = delete;

    TFDConnectionDefParams& Params() { return params_; }
    const TFDConnectionDefParams& Params() const { return params_; }

    // Opens the database with the parameters; raises EFDException for a bad parameter and
    // EFDDBEngineException when SQLite cannot open the file. Does nothing when connected.
    void Open();
    // Closes every query on this connection and then the database; an open transaction is rolled
    // back. Does nothing when not connected.
    void Close();
    bool Connected() const { return db_ != nullptr; }
    void SetConnected(bool on) { on ? Open() : Close(); }

    void StartTransaction();
    // Both do nothing when no transaction is open.
    void Commit();
    void Rollback();
    // True while SQLite has a transaction open on this connection (also one begun by SQL text).
    bool InTransaction() const;

    // Executes every statement of sql; the values bind to the parameters in their order of first
    // appearance, across the statements. Returns the number of rows changed.
    Integer ExecSQL(const String& sql, const std::vector<TDBValue>& params = {});
    Integer ExecSQL(const String& sql, std::initializer_list<TDBValue> params) {
        return ExecSQL(sql, std::vector<TDBValue>(params));
    }
    // Runs a query and gives the first column of its first row (NULL when there is no row).
    TDBValue ExecSQLScalar(const String& sql, const std::vector<TDBValue>& params = {});

    // The row id of the last successful INSERT on this connection (the name is not used).
    Int64 GetLastAutoGenValue(const String& name = {}) const;

    // The SQLite handle, nullptr when not connected. A connection belongs to the thread that
    // opened it: the handle is opened without the library's own locking, so a debug build stops
    // when another thread reaches for it.
    sqlite3* Handle() const {
        PruefeFaden();
        return db_;
    }

private:
    friend class TFDQuery;
    void Attach(TFDQuery* q);
    void Detach(TFDQuery* q);
    void RequireConnected() const;
    // The row id alias of a table (see db_query.cpp), kept per schema until its schema version
    // moves; the query layer asks it for every statement it prepares.
    std::string RowidAlias(const std::string& schema, const std::string& table);
    // The schema version of a schema (it moves with every change of the schema, from any
    // connection); -1 when it cannot be read. UI thread, like the connection.
    Int64 SchemaStand(const std::string& schema);
    // Runs a statement of the transaction levels, prepared once per connection.
    void Befehl(const std::string& sql);
    kv::detail::ConnectionCache& Cache();
#ifdef NDEBUG
    void PruefeFaden() const {}
#else
    void PruefeFaden() const;
#endif

    TFDConnectionDefParams params_;
    sqlite3* db_ = nullptr;
    std::size_t faden_ = 0;  // the opening thread's id, hashed
    int txLevel_ = 0;
    bool commitPending_ = false;
    std::vector<TFDQuery*> queries_;
    std::unique_ptr<kv::detail::ConnectionCache> cache_;
};
