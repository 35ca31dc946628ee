/*
 * Keeps the one browser role and gives it a do-nothing fallback, so Webbrowser() always has an
 * object to call. With the fallback in place ErstelleWebbrow returns nullptr, which callers have
 * to expect.
 */
#include "ui/rightpanel/webbrowser_rolle.h"

namespace {

class TWebbrowserNull final : public IWebbrowser {
public:
    IRechtsWebbrow* ErstelleWebbrow(TComponent*, TWinControl*) override { return nullptr; }
    bool WebbrowserObjektDa(TqkWebbrowSystem*) override { return false; }
    void WebbrowserHinweis(TqkWebbrowSystem*, bool) override {}
    void WebbrowserAktiviereEdit(TqkWebbrowSystem*) override {}
    void LoginGorlan(TqkWebbrowSystem*, const String&, const String&) override {}
};

TWebbrowserNull g_null;
TRolle<IWebbrowser> g_rolle("IWebbrowser", "kv_online_browser", g_null);

}  // namespace

TRolle<IWebbrowser>& WebbrowserRolle() { return g_rolle; }
IWebbrowser& Webbrowser() { return g_rolle(); }
