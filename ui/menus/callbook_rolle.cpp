#include "ui/menus/callbook_rolle.h"

namespace {

class TCallbookNull final : public ICallbook {
public:
    void ErmittleEMailAdresse(const String&, TWinControl*, TEMailAdresseFertig) override {}
    void EMailAdresseInCallCloud(const String&, const String&) override {}
    void CallCloudThreadBeenden() override {}
    bool CallCloudAnThread() override { return false; }
};

TCallbookNull g_null;
TRolle<ICallbook> g_rolle("ICallbook", "kv_calls", g_null);

}  // namespace

TRolle<ICallbook>& CallbookRolle() { return g_rolle; }
ICallbook& Callbook() { return g_rolle(); }
