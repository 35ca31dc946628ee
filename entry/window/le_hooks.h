// Services of later parts that the QSO entry window calls: the statistics counters of a logbook,
// the web QSO exchange and the list of maintenance calls. Each member names the module that will
// fill it; an unset member does nothing (no counters, nothing queued, no maintenance call).
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TdbQSO;
class TdbProject;

// How a QSO is handed to the web QSO exchange.
enum enumExternSenden : Byte { eExternSendenDelete, eExternSendenAddEingabe };

struct TLogEingabeHooks {
    // TdbStatistik of the logbook: opens (true) or ends (false, keeping the writes) the counter
    // cache around one save (statistics).
    std::function<void(TdbProject* logbuch, bool start)> StatistikCache;
    // TdbStatistik.SubStatistik / AddStatistik2: takes a stored QSO out of the counters, or adds
    // the saved one (statistics).
    std::function<void(TdbProject* logbuch, TdbQSO& qso)> StatistikSub;
    std::function<void(TdbProject* logbuch, TdbQSO& qso)> StatistikAdd;
    // TWebQSOAustauschDBFkt.QSOSenden: wakes the web QSO exchange for a QSO (online).
    std::function<void(TdbQSO& qso, enumExternSenden art)> QSOSenden;
    // Whether the program-wide own call is one of the configured maintenance calls (main window,
    // which keeps that list; empty by default). Unset: no call is one.
    std::function<bool(const String& call)> IstWartungsCall;
};
TLogEingabeHooks& LogEingabeHooks();
