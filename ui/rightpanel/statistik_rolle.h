// The statistics (kv_statistics) as the right-hand panel and the QSO entry reach them: the owl
// area's worked/confirmed table and the logbook's statistics counters around a stored QSO.
#pragma once

#include "foundation/rollen.h"

class TComponent;
class TdbProject;
class TdbQSO;
class TWinControl;

class IStatistik {
public:
    virtual ~IStatistik() = default;
    // The owl area's worked/confirmed table (TqkStatTabelle of kind eStatTabEule, filling parent),
    // owned by owner; nullptr: the area stays a plain panel. UI thread.
    virtual TWinControl* ErstelleStatTabelle(TComponent* owner, TWinControl* parent) = 0;
    // Draws that table once the area shows it, looking up again the contact the search gave it
    // (the look-up waits while the table's container is hidden). Another control is left alone.
    // UI thread.
    virtual void ZeichneStatTabelle(TWinControl* tabelle) = 0;
    // TdbStatistik of the logbook: opens (true) or ends (false, keeping the writes) the counter
    // cache around one save or one command on the log's QSOs. UI thread.
    virtual void StatistikCache(TdbProject* logbuch, bool start) = 0;
    // TdbStatistik.SubStatistik / AddStatistik2: takes a stored QSO out of the counters, or adds
    // the saved one. UI thread.
    virtual void StatistikSub(TdbProject* logbuch, TdbQSO& qso) = 0;
    virtual void StatistikAdd(TdbProject* logbuch, TdbQSO& qso) = 0;
    // A changed QSO: takes it out as it was (alt) and adds it as it is now (neu); a change that
    // leaves every counted value as it was writes nothing. UI thread.
    virtual void StatistikErsetze(TdbProject* logbuch, TdbQSO& alt, TdbQSO& neu) {
        StatistikSub(logbuch, alt);
        StatistikAdd(logbuch, neu);
    }
};

// Until the statistics are there: no table (a plain panel) and no counters.
class TStatistikNull : public IStatistik {
public:
    TWinControl* ErstelleStatTabelle(TComponent*, TWinControl*) override { return nullptr; }
    void ZeichneStatTabelle(TWinControl*) override {}
    void StatistikCache(TdbProject*, bool) override {}
    void StatistikSub(TdbProject*, TdbQSO&) override {}
    void StatistikAdd(TdbProject*, TdbQSO&) override {}
};

TRolle<IStatistik>& StatistikRolle();
inline IStatistik& Statistik() { return StatistikRolle()(); }
