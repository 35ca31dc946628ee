#include "calls/calls_modules.h"

#include "calls/callbook_anbieter.h"
#include "calls/callbook_leser.h"
#include "calls/web_callhg.h"
#include "foundation/lifetime.h"

namespace {

TCallsLECallbook* g_leCallbook = nullptr;
TCallsCallbook* g_callbook = nullptr;

}  // namespace

TModulListe CallsModule() {
    TModul m;
    m.Name = "calls.web";
    m.Braucht = {"online.web", "core.settings"};
    m.Start = [] {
        NurUIThread("calls.web Start");
        oCallbookss = new Tcallbookss();
        oWebCallHGPruefung = new TdbwebRIDovuVI();
        g_leCallbook = new TCallsLECallbook();
        g_callbook = new TCallsCallbook();
        LaufenderModulLauf()->Registriere(LECallbookRolle(), static_cast<ILECallbook&>(*g_leCallbook));
        LaufenderModulLauf()->Registriere(CallbookRolle(), static_cast<ICallbook&>(*g_callbook));
    };
    m.Ende = [] {
        NurUIThread("calls.web Ende");
        LaufenderModulLauf()->Abmelden(CallbookRolle());
        LaufenderModulLauf()->Abmelden(LECallbookRolle());
        delete g_callbook;
        g_callbook = nullptr;
        delete g_leCallbook;
        g_leCallbook = nullptr;
        delete oWebCallHGPruefung;
        oWebCallHGPruefung = nullptr;
        delete oCallbookss;
        oCallbookss = nullptr;
    };
    m.Lebt = [] { return oWebCallHGPruefung != nullptr || oCallbookss != nullptr; };
    return {std::move(m)};
}
