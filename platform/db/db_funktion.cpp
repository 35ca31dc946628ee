/*
 * Keeps text functions per connection and exposes them to SQLite through one shared callback.
 * Registering stores an entry under the connection's address and, if a handle is open, announces
 * it there at once; a new handle gets the stored entries replayed. SQLite holds only a raw pointer
 * to each entry, so the register owns it and must keep it while statements can call it. A mutex
 * guards the register, but calls reach their entry without it.
 */
#include "platform/db/db_funktion.h"

#include "platform/db/db_connection.h"
#include "platform/db/db_internal.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>

namespace {

struct TFunktion {
    std::string name;
    int nArgs = 0;
    TFDSQLTextFunktion f;
};

// The functions registered per connection; connections of other threads register theirs too.
struct TRegister {
    std::mutex m;
    // The unique_ptr keeps each entry's address fixed when its vector grows; SQLite holds that
    // address.
    std::unordered_map<const TFDConnection*, std::vector<std::unique_ptr<TFunktion>>> je;
};
TRegister& Register() {
    static TRegister r;
    return r;
}

constexpr int kMaxArgs = 8;

void Aufruf(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* f = static_cast<TFunktion*>(sqlite3_user_data(ctx));
    if (argc > kMaxArgs) {
        sqlite3_result_error(ctx, "too many arguments", -1);
        return;
    }
    try {
        std::optional<std::string_view> args[kMaxArgs];
        for (int i = 0; i < argc; ++i) {
            if (sqlite3_value_type(argv[i]) == SQLITE_NULL) continue;
            // Text is fetched before its byte count, because this call may convert the value to
            // UTF-8 and change its length.
            auto p = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
            if (!p) {
                sqlite3_result_error_nomem(ctx);
                return;
            }
            args[i] = std::string_view(p, size_t(sqlite3_value_bytes(argv[i])));
        }
        // The result's buffer is kept from row to row.
        thread_local std::string out;
        out.clear();
        if (f->f(std::span<const std::optional<std::string_view>>(args, size_t(argc)), out))
            sqlite3_result_text64(ctx, out.data(), out.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else
            sqlite3_result_null(ctx);
    } catch (const Exception& e) {
        const std::string m = StringToUtf8(e.Message());
        sqlite3_result_error(ctx, m.c_str(), int(m.size()));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

int Anmelden(sqlite3* db, TFunktion& fn) {
    // Deterministic lets SQLite reuse a result, so f must answer equal arguments equally.
    return sqlite3_create_function_v2(db, fn.name.c_str(), fn.nArgs, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &fn, Aufruf,
                                      nullptr, nullptr, nullptr);
}

}  // namespace

void RegisterSQLTextFunction(TFDConnection& c, const String& name, int nArgs, TFDSQLTextFunktion f) {
    // A negative count is refused too: SQLite reads -1 as any number of arguments.
    if (nArgs < 0 || nArgs > kMaxArgs) throw EFDException(u"SQL function " + name + u": too many arguments");
    TRegister& r = Register();
    std::lock_guard<std::mutex> sperre(r.m);
    auto& liste = r.je[&c];
    // Upper case makes "foo" and "FOO" with 2 arguments one entry; "foo" with 1 is another.
    const std::string n = StringToUtf8(UpperCase(name));
    for (const auto& fn : liste)
        if (fn->name == n && fn->nArgs == nArgs) return;
    auto fn = std::make_unique<TFunktion>();
    fn->name = n;
    fn->nArgs = nArgs;
    fn->f = std::move(f);
    if (sqlite3* db = c.Handle()) {
        const int rc = Anmelden(db, *fn);
        if (rc != SQLITE_OK) {
            // The lookup above may have created an empty list; it goes before the raise.
            if (liste.empty()) r.je.erase(&c);
            kv::detail::RaiseSQLite(db, rc);
        }
    }
    liste.push_back(std::move(fn));
}

namespace kv::detail {

int RegisterFunktionen(const TFDConnection* c, sqlite3* db) {
    TRegister& r = Register();
    std::lock_guard<std::mutex> sperre(r.m);
    auto it = r.je.find(c);
    if (it == r.je.end()) return SQLITE_OK;
    for (auto& fn : it->second)
        if (const int rc = Anmelden(db, *fn); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}

void VergissFunktionen(const TFDConnection* c) {
    TRegister& r = Register();
    std::lock_guard<std::mutex> sperre(r.m);
    // Also stops a later connection at the same address from inheriting these functions.
    r.je.erase(c);
}

}  // namespace kv::detail
