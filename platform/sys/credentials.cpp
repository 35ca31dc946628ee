/*
 * Keeps passwords in the Secret Service through libsecret's blocking calls, with service and
 * account as the search key. The three public functions share one course: clear the message,
 * refuse empty names, convert to UTF-8, call libsecret with the common schema and turn a GError
 * into a message through report. An empty message after a failed lookup therefore means that
 * nothing is stored.
 */
#include "platform/sys/credentials.h"

#include "platform/rtl/textconv.h"

#include <libsecret/secret.h>

#include <string.h>

#include <string>

namespace {

// libsecret matches the schema's name as well as the attributes, so after a change to either,
// passwords already stored are no longer found.
const SecretSchema* schema() {
    static const SecretSchema s = {
        "org.korvane.Passwort",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

// Copies of a secret are wiped before their memory is given back.
struct Wiped {
    std::string s;
    explicit Wiped(std::string v) : s(std::move(v)) {}
    // explicit_bzero, because the compiler may drop a plain memset on memory that is about to be
    // freed.
    ~Wiped() { explicit_bzero(s.data(), s.size()); }
};

// Takes over err and frees it even when the caller wants no message; err may be null, and then
// only `what` is reported.
void report(String* error, const String& what, GError* err) {
    if (error) {
        *error = what;
        if (err && err->message) *error += u": " + Utf8ToString(err->message);
    }
    if (err) g_error_free(err);
}

const String kUnreachable = u"Der Passwortspeicher des Systems (Secret Service) ist nicht erreichbar";

bool checkNames(const String& service, const String& account, String* error) {
    if (!service.empty() && !account.empty()) return true;
    if (error) *error = u"Passwortspeicher: Dienst und Konto dürfen nicht leer sein";
    return false;
}

}  // namespace

bool StorePassword(const String& service, const String& account, const String& secret, String* error) {
    if (error) error->clear();
    if (!checkNames(service, account, error)) return false;
    std::string svc = StringToUtf8(service), acc = StringToUtf8(account);
    std::string label = "Korvane: " + svc + " (" + acc + ")";
    Wiped pw(StringToUtf8(secret));
    GError* err = nullptr;
    // The attributes are name and value pairs closed by a null and must match the schema. An item
    // with the same pair is replaced; the label is only for display.
    gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), pw.s.c_str(), nullptr,
                                             &err, "service", svc.c_str(), "account", acc.c_str(), nullptr);
    if (!ok || err) {
        report(error, kUnreachable, err);
        return false;
    }
    return true;
}

bool LookupPassword(const String& service, const String& account, String& secret, String* error) {
    if (error) error->clear();
    if (!checkNames(service, account, error)) return false;
    std::string svc = StringToUtf8(service), acc = StringToUtf8(account);
    GError* err = nullptr;
    gchar* pw = secret_password_lookup_sync(schema(), nullptr, &err, "service", svc.c_str(), "account", acc.c_str(),
                                            nullptr);
    if (err) {
        if (pw) secret_password_free(pw);
        report(error, kUnreachable, err);
        return false;
    }
    // No GError and no password: nothing is stored. `error` stays empty and `secret` keeps its old
    // value.
    if (!pw) return false;
    secret = Utf8ToString(pw);
    secret_password_free(pw);
    return true;
}

bool DeletePassword(const String& service, const String& account, String* error) {
    if (error) error->clear();
    if (!checkNames(service, account, error)) return false;
    std::string svc = StringToUtf8(service), acc = StringToUtf8(account);
    GError* err = nullptr;
    // The result is ignored because it is also false when nothing matched; only err marks a
    // failure.
    secret_password_clear_sync(schema(), nullptr, &err, "service", svc.c_str(), "account", acc.c_str(), nullptr);
    if (err) {
        report(error, kUnreachable, err);
        return false;
    }
    return true;
}
