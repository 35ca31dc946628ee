// Services of the call-sign databases and the online services that the entry's web panes and
// options bar call: the page automation of the look-up browsers, the propagation page's login and
// the result window of the last external-log import. Each member names the module that fills it;
// an unset member does nothing.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TqkWebbrowSystem;
class TTimer;
class TdbProject;

// The automation state of a look-up browser (the services move it on).
enum enumWebbrowclick : Byte {
    WBC_NONE,
    WBC_BNETZA_LOGIN,
    WBC_BNETZA_LOGGED,
    WBC_QRZ_LOGIN,
    WBC_QRZ_LOGIN2,
    WBC_QRZ_LOGGED,
    WBC_GORLAN_LOGIN,
};

// The result windows of the online services, by kind.
enum enumExternErgebnis : Byte { eExternEQSL, eExternLotW, eExternADIF };

// The hand-over record of a browser-based look-up, filled anew for every call into the services.
struct TLEWebBrowRec {
    TqkWebbrowSystem* webbrow = nullptr;
    enumWebbrowclick* webbrowclick = nullptr;  // the browser's automation state
    String call;
    TTimer* timer = nullptr;  // the browser's step timer; its tag is the next step
    String qrzcom_user, qrzcom_pw;
    std::function<void()> FertigProcQRZ, FertigProcBNetzA;
    const bool* closeverlangt = nullptr;
    bool MitVerschiebung = false, NurParse = false;
    Byte WebbrowNr = 0;
};

struct TLEWebDiensteHooks {
    // TWebCallFkt.CheckBrowclick: a look-up browser completed its page (call-sign databases).
    std::function<void(TLEWebBrowRec& rec)> CheckBrowclick;
    // TWebCallFkt.BrowOnTimer: the next automation step on the browser's timer (call-sign databases).
    std::function<void(TLEWebBrowRec& rec)> BrowOnTimer;
    // TWebCallFkt.ClearLastResult: forgets the result of the last call look-up, so that a cleared
    // entry shows nothing of it (call-sign databases).
    std::function<void()> ClearLastResult;
    // TWebSS.LoginGorlan: logs the propagation page in with call and locator (online services).
    std::function<void(TqkWebbrowSystem* webbrow, const String& call, const String& locator)> LoginGorlan;
    // TExternFkt.ShowEQSLErgebnis: the result window of the last import of a kind for a logbook
    // (online services).
    std::function<void(enumExternErgebnis art, TdbProject* logbuch, const AnsiString& name, bool modal)>
        ShowEQSLErgebnis;
};
TLEWebDiensteHooks& LEWebDiensteHooks();
