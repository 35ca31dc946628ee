#include "exchange/export/export_modules.h"

#include "exchange/export/dnlog.h"
#include "foundation/lifetime.h"
#include "mainwin/window/logformate_rolle.h"

namespace {

// The training-log print: the window over the QSOs marked in the list. UI thread.
class TAusbildungslogDruck final : public IAusbildungslog {
public:
    void DNLogDrucken(TCustomForm* owner, TqkBrow* brow) override {
        TDNLogCtrl c;
        c.Init(owner, brow).Execute();
    }
};

TAusbildungslogDruck* g_druck = nullptr;

}  // namespace

TModulListe ExchangeExportModule() {
    TModul m;
    m.Name = "exchange.export";
    m.Braucht = {"mainwin.window", "ui.menus"};
    m.Start = [] {
        NurUIThread("exchange.export Start");
        oDNLogFkt = new TDNLogFkt();
        g_druck = new TAusbildungslogDruck();
        LaufenderModulLauf()->Registriere(AusbildungslogRolle(), static_cast<IAusbildungslog&>(*g_druck));
    };
    m.Ende = [] {
        NurUIThread("exchange.export Ende");
        LaufenderModulLauf()->Abmelden(AusbildungslogRolle());
        delete g_druck;
        g_druck = nullptr;
        delete oDNLogFkt;
        oDNLogFkt = nullptr;
    };
    m.Lebt = [] { return oDNLogFkt != nullptr || g_druck != nullptr; };
    return {std::move(m)};
}
