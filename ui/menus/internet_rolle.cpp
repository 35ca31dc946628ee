/*
 * Keeps the program's one internet role together with the do-nothing implementation behind it;
 * both accessors lead to this same object.
 */
#include "ui/menus/internet_rolle.h"

#include "foundation/modul_fehlt.h"

namespace {

class TInternetNull final : public IInternet {
public:
    bool SendMail(const String&, const String&, const String&, const String&, const String&, const String&, bool,
                  bool) override {
        ZeigeModulFehlt(u"Datei mit EMail versenden");
        return false;
    }
    bool ReadFile(const String&, const String&) override { return false; }
    void LadeDatei(const String&, Integer, std::function<void(const std::string&)>) override {}
};

// Stands before g_rolle because that object is constructed with a reference to it, and statics of
// one file are built top down.
TInternetNull g_null;
TRolle<IInternet> g_rolle("IInternet", "kv_online_web", g_null);

}  // namespace

TRolle<IInternet>& InternetRolle() { return g_rolle; }
IInternet& Internet() { return g_rolle(); }
