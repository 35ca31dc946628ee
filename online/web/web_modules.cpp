#include "online/web/web_modules.h"

#include "foundation/lifetime.h"
#include "online/web/web_ss.h"

TModulListe OnlineWebModule() {
    TModul m;
    m.Name = "online.web";
    m.Braucht = {"core.settings"};
    m.Start = [] {
        NurUIThread("online.web Start");
        if (!oWebSS) oWebSS = new TWebSS();
    };
    m.Ende = [] {
        delete oWebSS;
        oWebSS = nullptr;
    };
    m.Lebt = [] { return oWebSS != nullptr; };
    return {std::move(m)};
}
