// The statistics (kv_statistics) as the entry window's statistics pane reaches them: the
// worked/confirmed table on the pane.
#pragma once

#include "foundation/rollen.h"

#include <memory>

class TLEStatTabelle;
class TLogEingabeAM;
class TWinControl;

class ILEStatistik {
public:
    virtual ~ILEStatistik() = default;
    // TqkStatTabelle on the pane, inside parent; nullptr: the entry shows its own small panel.
    // UI thread.
    virtual std::unique_ptr<TLEStatTabelle> Erzeuge(TLogEingabeAM& w, TWinControl* parent) = 0;
};

// Until the statistics are there: the entry's own small panel.
class TLEStatistikNull : public ILEStatistik {
public:
    std::unique_ptr<TLEStatTabelle> Erzeuge(TLogEingabeAM& w, TWinControl* parent) override;
};

TRolle<ILEStatistik>& LEStatistikRolle();
inline ILEStatistik& LEStatistik() { return LEStatistikRolle()(); }
