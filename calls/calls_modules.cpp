#include "calls/calls_modules.h"

#include "calls/call_cloud.h"
#include "calls/call_eing_fkt.h"
#include "calls/call_hg_fkt.h"
#include "calls/call_import.h"
#include "calls/call_liste_fkt.h"
#include "calls/callbook_anbieter.h"
#include "calls/callbook_leser.h"
#include "calls/web_call_fkt.h"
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
        oAllExternFkt = new TAllExternFkt();
        oWebCallFkt = new TWebCallFkt();
        // The national-list and QRZ clients' synchronous look-ups merge into the look-up's result.
        WebCallUebertrageInLastResultAll = [](TCallDataStrings& r) {
            if (oWebCallFkt) oWebCallFkt->UebertrageInLastResultAll(r);
        };
        ErstelleDatenCallCBEingFkt();
        ErstelleDatenCallCBFkt();
        ErstelleDatenCallHGFkt();
        ErstelleDatenCallEinlesenFkt();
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
        EntferneDatenCallEinlesenFkt();
        EntferneDatenCallHGFkt();
        EntferneDatenCallCBFkt();
        EntferneDatenCallCBEingFkt();
        WebCallUebertrageInLastResultAll = nullptr;
        if (oWebCallFkt) oWebCallFkt->StopAbfrage();
        delete oWebCallFkt;  // its call-book task ends before the reader goes
        oWebCallFkt = nullptr;
        if (oAllExternFkt) oAllExternFkt->StopAktionen();
        delete oAllExternFkt;
        oAllExternFkt = nullptr;
        delete oWebCallHGPruefung;
        oWebCallHGPruefung = nullptr;
        delete oCallbookss;
        oCallbookss = nullptr;
    };
    m.Lebt = [] {
        return oWebCallHGPruefung != nullptr || oCallbookss != nullptr || oWebCallFkt != nullptr || oAllExternFkt != nullptr;
    };
    return {std::move(m)};
}
