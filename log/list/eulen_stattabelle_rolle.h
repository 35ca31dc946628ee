// The worked/confirmed table of the right-hand panel's owl area (kv_statistics makes it) as the log
// functions fill it after a search: the contact found, its kind and the logbook.
#pragma once

#include "entry/panes/stat_pane.h"
#include "foundation/rollen.h"

class TWinControl;

class IEulenStatTabelle {
public:
    virtual ~IEulenStatTabelle() = default;
    // Gives the table `tabelle` the contact `akt` (setDatenManuell), starts it on the kind `reiter`
    // for `logbuch` in the owl area's look and draws it (UpdateLEStatWin without a QSO reference).
    // A control that is not such a table is left alone. UI thread.
    virtual void Zeige(TWinControl* tabelle, const TaktStatRec& akt, enumStatTyp reiter, TdbProject* logbuch) = 0;
};

// Until the statistics are there: the area has no table (the panel builds a plain one), nothing to fill.
class TEulenStatTabelleNull final : public IEulenStatTabelle {
public:
    void Zeige(TWinControl*, const TaktStatRec&, enumStatTyp, TdbProject*) override {}
};

TRolle<IEulenStatTabelle>& EulenStatTabelleRolle();
inline IEulenStatTabelle& EulenStatTabelle() { return EulenStatTabelleRolle()(); }
