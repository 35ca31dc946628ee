// The satellites (kv_satellites) as the right-hand panel of the QSO entry reaches them: the
// embedded satellite-map settings group.
#pragma once

#include "foundation/rollen.h"
#include "ui/rightpanel/rechts_le_hooks.h"

class ISatelliten {
public:
    virtual ~ISatelliten() = default;
    // The embedded satellite-map panel (TSatControlRechtsCtrl) for the entry window; none: the
    // panel has no satellite group. UI thread.
    virtual TLERechtsPanel ErstelleSatPanel(TqkForm* owner, ILogEingabeRechts& fenster) = 0;
};

// Until the satellites are there: no satellite group.
class TSatellitenNull : public ISatelliten {
public:
    TLERechtsPanel ErstelleSatPanel(TqkForm* owner, ILogEingabeRechts& fenster) override;
};

TRolle<ISatelliten>& SatellitenRolle();
inline ISatelliten& Satelliten() { return SatellitenRolle()(); }
