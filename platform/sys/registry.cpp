/*
 * Stores registry keys and values in SQLite files, one for each supported root. A key text goes
 * through resolve, which yields the path as the caller sees it and the mapped path used in the
 * database; store then opens the file on first need, and the queries look up lower-cased texts so
 * that case does not matter. Reading and writing values work on the key that OpenKey or
 * OpenKeyReadOnly left open, so one of them has to succeed first. The connection outlives CloseKey
 * and is dropped only when the root changes or the object goes away.
 */
#include "platform/sys/registry.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/known_folders.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// These numbers are written into the type column, so changing one would make existing stores read
// wrongly.
constexpr int kRegSz = 1;
constexpr int kRegExpandSz = 2;
constexpr int kRegDword = 4;

// The fold columns hold the lower-cased text and form the primary keys, which makes lookups
// case-blind; path and name keep the spelling for listings. No foreign key ties vals to keys, so
// DeleteKey has to clear both tables itself.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS keys(fold TEXT PRIMARY KEY, path TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS vals(keyfold TEXT NOT NULL, fold TEXT NOT NULL, name TEXT NOT NULL,"
    " type INTEGER NOT NULL, data, PRIMARY KEY(keyfold, fold));";

std::string fold(const String& s) { return StringToUtf8(AnsiLowerCase(s)); }

// Creates the levels from the top down: "/a/b" makes "/a", then "/a/b". New folders are open to
// the owner only.
bool makeFolders(const std::string& dir) {
    std::string cur;
    std::size_t i = 0;
    while (i < dir.size()) {
        std::size_t j = dir.find('/', i + 1);
        if (j == std::string::npos) j = dir.size();
        cur = dir.substr(0, j);
        if (!cur.empty() && cur != "/") {
            if (::mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST) return false;
            // EEXIST also comes back when a plain file has that name, so each level is checked to
            // be a folder.
            struct stat st {};
            if (::stat(cur.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
        }
        i = j;
    }
    return true;
}

// One prepared statement, finalized on scope exit.
class Stmt {
public:
    // A failed prepare leaves st_ null: ok() is then false and step() answers SQLITE_ERROR.
    Stmt(sqlite3* db, const char* sql) { if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr; }
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    bool ok() const { return st_ != nullptr; }
    // SQLITE_TRANSIENT makes SQLite copy the text at once; callers pass temporaries that are gone
    // before step() runs.
    Stmt& text(int i, const std::string& s) { sqlite3_bind_text(st_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT); return *this; }
    Stmt& integer(int i, sqlite3_int64 v) { sqlite3_bind_int64(st_, i, v); return *this; }
    int step() { return st_ ? sqlite3_step(st_) : SQLITE_ERROR; }
    bool run() { int rc = step(); return rc == SQLITE_DONE || rc == SQLITE_ROW; }
    // SQL NULL becomes an empty string. The byte count is asked for after the text, so it refers
    // to the UTF-8 form.
    std::string col(int i) const {
        const unsigned char* p = sqlite3_column_text(st_, i);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st_, i))) : std::string();
    }
    sqlite3_int64 colInt(int i) const { return sqlite3_column_int64(st_, i); }
    int colType(int i) const { return sqlite3_column_type(st_, i); }

private:
    sqlite3_stmt* st_ = nullptr;
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Splits a key text into its levels; false for an empty level ("a\\b").
bool normalise(const String& key, String& out) {
    // Trailing backslashes are dropped before the split, so "a\b\" gives "a\b", and a text of
    // backslashes alone gives the empty root path.
    String s = key;
    while (!s.empty() && s.back() == u'\\') s.pop_back();
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find(u'\\', i);
        if (j == String::npos) j = s.size();
        if (j == i) return false;
        if (!out.empty()) out += u'\\';
        out.append(s, i, j - i);
        i = j + 1;
    }
    return true;
}

// Maps a path to its 32-bit view: "Software\Foo" becomes "Software\Wow6432Node\Foo". Paths outside
// Software stay as they are, and so do those already below Wow6432Node, so mapping twice does no
// harm.
String view32(const String& path) {
    const String sw = u"software";
    if (path.size() < sw.size() || fold(path.substr(0, sw.size())) != "software") return path;
    if (path.size() == sw.size()) return path + u"\\Wow6432Node";
    // A longer first level such as "SoftwareX" merely begins with the word and is not mapped.
    if (path[sw.size()] != u'\\') return path;
    String rest = path.substr(sw.size() + 1);
    if (fold(rest.substr(0, 11)) == "wow6432node" && (rest.size() == 11 || rest[11] == u'\\')) return path;
    return path.substr(0, sw.size()) + u"\\Wow6432Node\\" + rest;
}

// The range of folded key texts strictly below `f` ("\\" is followed by "]" in code order).
std::string lowBound(const std::string& f) { return f.empty() ? std::string() : f + "\\"; }
// For the root the bound is the bytes F4 90, which sort after every valid UTF-8 text, as the
// highest code point begins with F4 8F.
std::string highBound(const std::string& f) { return f.empty() ? std::string("\xF4\x90") : f + "]"; }

// The format must contain "%s"; the name is put in its place.
String msg(const char* fmt, const String& name) {
    String f = Utf8ToString(fmt);
    std::size_t p = f.find(u"%s");
    return f.substr(0, p) + name + f.substr(p + 2);
}

}  // namespace

// Owns one connection. writable tells whether store() may hand it out for writing.
struct TRegistry::Store {
    sqlite3* db = nullptr;
    bool writable = false;
    ~Store() { if (db) sqlite3_close_v2(db); }
};

namespace kv::sys {

// Any other root yields an empty name, which makes store() return null and the key operations
// fail.
std::string RegistryStoreFile(HKEY root) {
    std::string dir = StringToUtf8(ConfigFolder());
    if (root == HKEY_CURRENT_USER) return dir + "registry.db";
    if (root == HKEY_LOCAL_MACHINE) return dir + "registry-machine.db";
    return {};
}

}  // namespace kv::sys

TRegistry::TRegistry() = default;
TRegistry::TRegistry(LongWord AAccess) : access_(AAccess) {}
TRegistry::~TRegistry() = default;

// The open key and the connection belong to the old root's file, so both go before the root
// changes. Setting the same root again keeps the key open.
void TRegistry::SetRootKey(HKEY root) {
    if (root == rootKey_) return;
    CloseKey();
    store_.reset();
    rootKey_ = root;
}

// Returns the connection, opening it when needed, or null on failure. A read-only connection
// serves reads, but a call with create set tries to replace it by a writable one; if that fails,
// the old one stays in store_.
TRegistry::Store* TRegistry::store(bool create) {
    if (store_ && (store_->writable || !create)) return store_.get();
    std::string file = kv::sys::RegistryStoreFile(rootKey_);
    if (file.empty()) return nullptr;
    // Without create a missing file is not an error to repair: mere queries leave no file or
    // folder behind.
    if (!create && ::access(file.c_str(), F_OK) != 0) return nullptr;
    if (create && !makeFolders(file.substr(0, file.rfind('/')))) return nullptr;
    auto s = std::make_unique<Store>();
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &s->db, flags, nullptr) != SQLITE_OK) {
        // SQLite may hand out a handle even when opening fails, and it must be closed before the
        // read-only attempt reuses the pointer.
        sqlite3_close_v2(s->db);
        s->db = nullptr;
        if (create || sqlite3_open_v2(file.c_str(), &s->db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            return nullptr;
        }
    } else {
        s->writable = true;
    }
    // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(s->db, 5000);
    if (s->writable) {
        exec(s->db, "PRAGMA journal_mode=WAL");
        exec(s->db, "PRAGMA synchronous=FULL");
        if (!exec(s->db, kSchema)) {
            // A caller that wants to write gets null if the tables cannot be set up; a reader goes
            // on with the connection marked read-only.
            if (create) return nullptr;
            s->writable = false;
        }
    }
    store_ = std::move(s);
    return store_.get();
}

// A leading backslash means from the root; otherwise the text continues the open key. With
// "Software\Foo" open, "Bar" gives "Software\Foo\Bar" and "\Bar" gives "Bar". False when a level
// is empty.
bool TRegistry::resolve(const String& key, String& given, String& mapped) const {
    bool relative = key.empty() || key[0] != u'\\';
    String rel;
    if (!normalise(relative ? key : key.substr(1), rel)) return false;
    if (relative && open_) {
        given = currentPath_.empty() ? rel : rel.empty() ? currentPath_ : currentPath_ + u"\\" + rel;
    } else {
        given = rel;
    }
    // given stays unmapped because it becomes currentPath_, from which later relative keys are
    // built before they are mapped in turn.
    mapped = (access_ & KEY_WOW64_32KEY) ? view32(given) : given;
    return true;
}

namespace {

bool keyExists(sqlite3* db, const String& path) {
    // The root has no row in keys and counts as present.
    if (path.empty()) return true;
    Stmt q(db, "SELECT 1 FROM keys WHERE fold=?");
    return q.ok() && q.text(1, fold(path)).step() == SQLITE_ROW;
}

// Adds a row for every level: "a\b\c" inserts "a", "a\b" and "a\b\c". GetKeyNames relies on this,
// as it finds a child only by the child's own row. The transaction keeps a partly created path
// from being stored.
bool createKey(sqlite3* db, const String& path) {
    if (!exec(db, "BEGIN IMMEDIATE")) return false;
    bool ok = true;
    std::size_t pos = 0;
    while (ok) {
        std::size_t j = path.find(u'\\', pos);
        String part = path.substr(0, j);
        // OR IGNORE leaves levels that already exist, and their spelling, untouched.
        Stmt ins(db, "INSERT OR IGNORE INTO keys(fold, path) VALUES(?, ?)");
        ok = ins.ok() && ins.text(1, fold(part)).text(2, StringToUtf8(part)).run();
        if (j == String::npos) break;
        pos = j + 1;
    }
    if (ok && exec(db, "COMMIT")) return true;
    exec(db, "ROLLBACK");
    return false;
}

}  // namespace

bool TRegistry::OpenKey(const String& Key, bool CanCreate) {
    String given, mapped;
    if (!resolve(Key, given, mapped)) return false;
    Store* s = store(CanCreate);
    if (!s) return false;
    if (!keyExists(s->db, mapped)) {
        if (!CanCreate || !s->writable || !createKey(s->db, mapped)) return false;
    }
    // The state changes only after everything has succeeded, so a failed open leaves the former
    // key open.
    open_ = true;
    currentPath_ = given;
    mappedPath_ = mapped;
    openAccess_ = access_;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const String& Key) {
    String given, mapped;
    if (!resolve(Key, given, mapped)) return false;
    Store* s = store(false);
    if (!s || !keyExists(s->db, mapped)) return false;
    open_ = true;
    currentPath_ = given;
    mappedPath_ = mapped;
    // KEY_READ takes the place of the access given to the object, while the view flags are kept.
    // writable() tests this mask, not access_.
    openAccess_ = KEY_READ | (access_ & (KEY_WOW64_32KEY | KEY_WOW64_64KEY));
    return true;
}

void TRegistry::CloseKey() {
    open_ = false;
    currentPath_.clear();
    mappedPath_.clear();
    openAccess_ = 0;
}

// Creates the key without opening it; the currently open key stays current. An existing key counts
// as success.
bool TRegistry::CreateKey(const String& Key) {
    String given, mapped;
    if (!resolve(Key, given, mapped)) return false;
    Store* s = store(true);
    if (!s || !s->writable) return false;
    return keyExists(s->db, mapped) || createKey(s->db, mapped);
}

bool TRegistry::KeyExists(const String& Key) {
    String given, mapped;
    if (!resolve(Key, given, mapped)) return false;
    Store* s = store(false);
    return s && keyExists(s->db, mapped);
}

bool TRegistry::DeleteKey(const String& Key) {
    String given, mapped;
    // An empty path is the root, which cannot be deleted.
    if (!resolve(Key, given, mapped) || mapped.empty()) return false;
    Store* s = store(false);
    if (!s || !s->writable || !keyExists(s->db, mapped)) return false;
    // The key goes together with everything below it. For "a\b" the range from "a\b\" up to "a\b]"
    // covers "a\b\c" but not the sibling "a\bc", and the key itself is matched by equality.
    std::string f = fold(mapped), lo = lowBound(f), hi = highBound(f);
    if (!exec(s->db, "BEGIN IMMEDIATE")) return false;
    Stmt dv(s->db, "DELETE FROM vals WHERE keyfold=? OR (keyfold>=? AND keyfold<?)");
    Stmt dk(s->db, "DELETE FROM keys WHERE fold=? OR (fold>=? AND fold<?)");
    bool ok = dv.ok() && dk.ok() && dv.text(1, f).text(2, lo).text(3, hi).run() &&
              dk.text(1, f).text(2, lo).text(3, hi).run();
    if (!ok || !exec(s->db, "COMMIT")) {
        exec(s->db, "ROLLBACK");
        return false;
    }
    // When the open key was the deleted one or lay below it, it is closed, so that later calls do
    // not work on a path that is gone.
    if (open_) {
        std::string cur = fold(mappedPath_);
        if (cur == f || (cur.size() > f.size() && cur.compare(0, lo.size(), lo) == 0)) CloseKey();
    }
    return true;
}

bool TRegistry::writable() const { return open_ && (openAccess_ & KEY_SET_VALUE) != 0; }

// Always throws, so writeValue needs no return after calling it.
void TRegistry::failSet(const String& name) const { throw ERegistryException(msg("Failed to set data for '%s'", name)); }

bool TRegistry::ValueExists(const String& Name) { return GetDataType(Name) != rdUnknown; }

TRegDataType TRegistry::GetDataType(const String& Name) {
    if (!open_ || !store_) return rdUnknown;
    Stmt q(store_->db, "SELECT type FROM vals WHERE keyfold=? AND fold=?");
    // A missing value and a failed query both give rdUnknown, which ValueExists reports as absent.
    if (!q.ok() || q.text(1, fold(mappedPath_)).text(2, fold(Name)).step() != SQLITE_ROW) return rdUnknown;
    switch (q.colInt(0)) {
    case kRegSz: return rdString;
    case kRegExpandSz: return rdExpandString;
    case kRegDword: return rdInteger;
    default: return rdBinary;
    }
}

bool TRegistry::DeleteValue(const String& Name) {
    if (!writable() || !store_ || !store_->writable) return false;
    Stmt d(store_->db, "DELETE FROM vals WHERE keyfold=? AND fold=?");
    // A DELETE that matches no row succeeds too, so the change count decides whether the value was
    // there.
    return d.ok() && d.text(1, fold(mappedPath_)).text(2, fold(Name)).run() && sqlite3_changes(store_->db) > 0;
}

// A missing value or no open key gives an empty text; only a value of another type throws.
// ReadInteger, by contrast, throws for a missing value as well.
String TRegistry::ReadString(const String& Name) {
    if (!open_ || !store_) return {};
    Stmt q(store_->db, "SELECT type, data FROM vals WHERE keyfold=? AND fold=?");
    if (!q.ok() || q.text(1, fold(mappedPath_)).text(2, fold(Name)).step() != SQLITE_ROW) return {};
    sqlite3_int64 t = q.colInt(0);
    if (t != kRegSz && t != kRegExpandSz) throw ERegistryException(msg("Invalid data type for '%s'", Name));
    return Utf8ToString(q.col(1));
}

Integer TRegistry::ReadInteger(const String& Name) {
    if (!open_ || !store_) throw ERegistryException(msg("Failed to get data for '%s'", Name));
    Stmt q(store_->db, "SELECT type, data FROM vals WHERE keyfold=? AND fold=?");
    if (!q.ok() || q.text(1, fold(mappedPath_)).text(2, fold(Name)).step() != SQLITE_ROW) {
        throw ERegistryException(msg("Failed to get data for '%s'", Name));
    }
    if (q.colInt(0) != kRegDword) throw ERegistryException(msg("Invalid data type for '%s'", Name));
    return static_cast<Integer>(q.colInt(1));
}

bool TRegistry::ReadBool(const String& Name) { return ReadInteger(Name) != 0; }

// Common path of the Write methods: text is stored when given, otherwise number. Every failure
// ends in an ERegistryException.
void TRegistry::writeValue(const String& name, int type, const String* text, Integer number) {
    if (!writable()) failSet(name);
    Store* s = store(true);
    if (!s || !s->writable) failSet(name);
    // The key may have been deleted by another handle or process meanwhile: it is created again.
    if (!keyExists(s->db, mappedPath_) && !createKey(s->db, mappedPath_)) failSet(name);
    // An existing value is overwritten in place, and its type and the spelling of its name follow
    // the latest write.
    Stmt up(s->db, "INSERT INTO vals(keyfold, fold, name, type, data) VALUES(?, ?, ?, ?, ?)"
                   " ON CONFLICT(keyfold, fold) DO UPDATE SET name=excluded.name, type=excluded.type, data=excluded.data");
    if (!up.ok()) failSet(name);
    up.text(1, fold(mappedPath_)).text(2, fold(name)).text(3, StringToUtf8(name)).integer(4, type);
    if (text) up.text(5, StringToUtf8(*text));
    else up.integer(5, number);
    if (!up.run()) failSet(name);
}

void TRegistry::WriteString(const String& Name, const String& Value) { writeValue(Name, kRegSz, &Value, 0); }
void TRegistry::WriteExpandString(const String& Name, const String& Value) { writeValue(Name, kRegExpandSz, &Value, 0); }
void TRegistry::WriteInteger(const String& Name, Integer Value) { writeValue(Name, kRegDword, nullptr, Value); }
void TRegistry::WriteBool(const String& Name, bool Value) { writeValue(Name, kRegDword, nullptr, Value ? 1 : 0); }

// The range query returns all levels below the open key, and the loop keeps the direct children.
// With "Software\Foo" open, skip is 12 + 1 = 13: "Software\Foo\Bar" leaves "Bar", while
// "Software\Foo\Bar\X" leaves "Bar\X" and is dropped for its backslash.
std::vector<String> TRegistry::GetKeyNames() {
    std::vector<String> out;
    if (!open_ || !store_) return out;
    std::string f = fold(mappedPath_);
    Stmt q(store_->db, "SELECT path FROM keys WHERE fold>=? AND fold<? ORDER BY fold");
    if (!q.ok()) return out;
    q.text(1, lowBound(f)).text(2, highBound(f));
    std::size_t skip = mappedPath_.empty() ? 0 : mappedPath_.size() + 1;
    while (q.step() == SQLITE_ROW) {
        String p = Utf8ToString(q.col(0));
        if (p.size() <= skip) continue;
        String rest = p.substr(skip);
        if (rest.find(u'\\') == String::npos) out.push_back(rest);
    }
    return out;
}

std::vector<String> TRegistry::GetValueNames() {
    std::vector<String> out;
    if (!open_ || !store_) return out;
    // Names come back as last written, but sorted by their lower-cased form.
    Stmt q(store_->db, "SELECT name FROM vals WHERE keyfold=? ORDER BY fold");
    if (!q.ok()) return out;
    q.text(1, fold(mappedPath_));
    while (q.step() == SQLITE_ROW) out.push_back(Utf8ToString(q.col(0)));
    return out;
}

bool TRegistry::HasSubKeys() { return !GetKeyNames().empty(); }
