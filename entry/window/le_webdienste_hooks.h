// What the entry's web panes hand to the call-sign databases for the page automation of their
// look-up browsers (the operations: le_callbook_rolle.h).
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TqkWebbrowSystem;
class TTimer;
class TdbProject;

// The step marker of a browser's page flow (stored as one byte; the services test ranges of it, so
// the order is fixed: values 0 to 31).
enum enumWebbrowclick : Byte {
    WBC_NONE,
    WBC_COPYALL,
    WBC_COPYPASTE,
    WBC_PRINT,
    WBC_PASTE,
    WBC_BNETZA_LOGIN,
    WBC_BNETZA_LOGGED,
    WBC_QRZ_LOGIN,
    WBC_QRZ_LOGIN2,
    WBC_QRZ_LOGGED,
    WBC_GORLAN_LOGIN,
    WBC_EQSL_LOGIN,
    WBC_EQSL_TESTNICKNAME,
    WBC_EQSL_INBOX,
    WBC_EQSL_TIMER,
    WBC_LOTW_DLLOGIN,
    WBC_LOTW_DLSEITE,
    WBC_LOTW_UPLOGIN,
    WBC_LOTW_UPSEITE,
    WBC_EQSL_LADECFM,
    WBC_LOTW_LOGSEITE,
    WBC_LOTW_LOGLOGIN,
    WBC_LOTW_LOGLASTMONTH,
    WBC_CLUBLOG_LOGIN,
    WBC_CLUBLOG_LOGSEITE,
    WBC_CLUBLOG_LOGLASTMONTH,
    WBC_DCL_LOGIN_LOG,
    WBC_DCL_LOGIN_ERGEBNIS,
    WBC_DCL_LOGSEITE,
    WBC_DCL_UPLOADERGEBNIS,
    WBC_ONLINELOG_LOG,
    WBC_ONLINELOG_IMPORT,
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
