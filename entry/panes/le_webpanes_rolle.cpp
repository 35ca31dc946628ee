/*
 * A null object stands behind the web pane role: it builds no pane, ignores requests to open or
 * close the browser window and reports that window as not visible.
 */
#include "entry/panes/le_webpanes_rolle.h"

namespace {

class TLEWebPanesNull final : public ILEWebPanes {
public:
    std::unique_ptr<TLETeilfenster> ErstelleWebPane(Integer, TLogEingabeAM&, TLEControlFAufteilung&) override {
        return nullptr;
    }
    void WebbrowExtern(TLogEingabeAM&, const String&) override {}
    void WebbrowExternSchliessen() override {}
    bool WebbrowExternSichtbar(TLogEingabeAM&) override { return false; }
};

TLEWebPanesNull g_null;
TRolle<ILEWebPanes> g_rolle("ILEWebPanes", "kv_online_browser", g_null);

}  // namespace

TRolle<ILEWebPanes>& LEWebPanesRolle() { return g_rolle; }
ILEWebPanes& LEWebPanes() { return g_rolle(); }
