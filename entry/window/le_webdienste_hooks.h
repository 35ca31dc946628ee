// What the entry's web panes hand to the call-sign databases for the page automation of their
// look-up browsers (the operations: le_callbook_rolle.h).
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
