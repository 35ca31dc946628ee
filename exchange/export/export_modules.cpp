/*
 * Puts the training-log print into service and takes it out again with the program's module run.
 * Start creates the two global objects, registers the print under its role and fills the log
 * export's hooks; Ende undoes this. Both belong on the UI thread, and Lebt reports whether either
 * object is left.
 */
#include "exchange/export/export_modules.h"

#include "core/facade/program_facade.h"
#include "exchange/export/dnlog.h"
#include "exchange/export/log_export_fkt.h"
#include "foundation/lifetime.h"
#include "mainwin/window/logformate_rolle.h"

namespace {

// The training-log print: the window over the QSOs marked in the list. UI thread.
class TAusbildungslogDruck final : public IAusbildungslog {
public:
    // The window's result is dropped; the controller lives only for this call.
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
    m.Braucht = {"mainwin.window", "ui.menus", "core.facade"};
    m.Start = [] {
        NurUIThread("exchange.export Start");
        oDNLogFkt = new TDNLogFkt();
        g_druck = new TAusbildungslogDruck();
        LaufenderModulLauf()->Registriere(AusbildungslogRolle(), static_cast<IAusbildungslog&>(*g_druck));
        // The stand-ins stay until the online services put in their own (kept when they started first).
        TLogExportHooks& h = LogExportHooks();
        const TLogExportHooks standard = LogExportStandardHooks();
        if (!h.SetzeQSLs) h.SetzeQSLs = standard.SetzeQSLs;
        if (!h.WebDBKuerzel) h.WebDBKuerzel = standard.WebDBKuerzel;
        ProgrammFkt().Dienste().LogExportInitDirekt = [](TdbProject* p) { return LogExportInitDirekt(p); };
    };
    m.Ende = [] {
        NurUIThread("exchange.export Ende");
        // The program object can already be gone here, so it is tested first. Its export object
        // goes before the hooks are emptied below.
        if (oProgrammFkt) {
            oProgrammFkt->LogExportFkt.reset();
            oProgrammFkt->Dienste().LogExportInitDirekt = nullptr;
        }
        LogExportHooks() = TLogExportHooks{};
        // The role is given back before its object is deleted, so no lookup can reach a dead
        // object.
        LaufenderModulLauf()->Abmelden(AusbildungslogRolle());
        delete g_druck;
        g_druck = nullptr;
        delete oDNLogFkt;
        oDNLogFkt = nullptr;
    };
    m.Lebt = [] { return oDNLogFkt != nullptr || g_druck != nullptr; };
    m.Hooks = [](THookListe& l) {
        // A new hook changes the size and stops the build until it is listed here too.
        static_assert(sizeof(TLogExportHooks) == 2 * kHookGroesse, "every member listed");
        const TLogExportHooks& h = LogExportHooks();
        const TLogExportHooks s = LogExportStandardHooks();
        l.Von("online.services", "TLogExportHooks.SetzeQSLs", Ersetzt(h.SetzeQSLs, s.SetzeQSLs));
        l.Von("online.services", "TLogExportHooks.WebDBKuerzel", Ersetzt(h.WebDBKuerzel, s.WebDBKuerzel));
    };
    return {std::move(m)};
}
