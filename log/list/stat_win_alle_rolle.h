// The statistics table window (kv_statistics) as the log functions open it: the worked/confirmed
// panel on its own, large, for a QSO of the log or, for a cluster spot, for a preset entity.
#pragma once

#include "entry/panes/stat_pane.h"
#include "foundation/rollen.h"

class TdbProject;
class TdbQSO;

class IStatWinAlle {
public:
    virtual ~IStatWinAlle() = default;
    // Shows the window modally on the tab `reiter` for the QSO (null: the preset entity `vorgabe`,
    // `cluster` for a spot); `reiter` comes back as the tab the user was on. UI thread.
    virtual void Zeige(TdbQSO* qso, TdbProject* logbuch, enumStatTyp& reiter, const TaktStatRec& vorgabe, bool cluster) = 0;
};

// Until the statistics are there: the window says that it is missing.
class TStatWinAlleNull final : public IStatWinAlle {
public:
    void Zeige(TdbQSO*, TdbProject*, enumStatTyp&, const TaktStatRec&, bool) override;
};

TRolle<IStatWinAlle>& StatWinAlleRolle();
inline IStatWinAlle& StatWinAlle() { return StatWinAlleRolle()(); }
