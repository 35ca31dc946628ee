// TAllExternFkt: where a look-up's call data are offered to the call cloud of the program's own web
// service, and what the main window asks of the call-cloud worker and stops at the end. No worker
// is started and nothing is queued or transmitted: an offer of the QRZ or the national-list source
// writes its two trace lines, every other offer nothing; the worker's hand-over question is always
// answered with no work. UI thread.
#pragma once

#include "entry/window/le_hooks.h"
#include "platform/rtl/types.h"

#include <vector>

class TThread;

// A record of the call-cloud queue (texts in the system's ANSI code page).
struct TLECallCloudAuto {
    Integer ID = 0;
    AnsiString cc_call, cc_datum, cc_name, cc_qth, cc_loc, cc_state, cc_county_, cc_qslinfo, cc_bildqrz, cc_vonwo,
        cc_iota, cc_cq, cc_itu, cc_email, cc_adresse;
    enumExternSenden mode{};
};

class TAllExternFkt {
public:
    void CallCloud_CallSenden(const String& call, const String& name, const String& qth, const String& loc,
                              const String& state, const String& county, const String& adresse, const String& qslinfo,
                              const String& vonwo, const String& iota, const String& bildqrz, const String& cq,
                              const String& itu, const String& email);
    // False whenever stopped or not asked by a worker: always here.
    bool CallCloud_WarteSchlangeAnThread() const;
    void CallCloud_ThreadBeenden();
    // The main window's end: no offer writes anything afterwards; the queue is emptied.
    void StopAktionen();
    void CallCloud_EntferneWarteSchlange() { CallCloud_warteschlangeauto.clear(); }

    std::vector<TLECallCloudAuto> CallCloud_warteschlangeauto;
    TThread* CallCloud_LEThread = nullptr;
    bool CallCloud_LEThreadangefordert = false;
    bool anhalten = false;
};

extern TAllExternFkt* oAllExternFkt;
TAllExternFkt& AllExternFkt();
