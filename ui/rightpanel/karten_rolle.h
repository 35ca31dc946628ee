// The maps (kv_maps) as the right-hand panels reach them: the owl area's map and the QSO entry's
// embedded map settings group.
#pragma once

#include "foundation/rollen.h"
#include "ui/rightpanel/rechts_le_hooks.h"

class TComponent;
class TCustomForm;
class TObject;
class TWinControl;

class IRechtsKarten {
public:
    virtual ~IRechtsKarten() = default;
    // The owl area's map (TqkKarte, set up with InitKarte for the panel of form and the active
    // logbook, its drawing stopped), made inside parent and owned by owner; nullptr: the container
    // stays a plain panel. UI thread.
    virtual TWinControl* ErstelleKarte(TComponent* owner, TWinControl* parent, TCustomForm* form) = 0;
    // The embedded map panel (TKarteControlRechtsCtrl) for the entry window; none: the side panel
    // has no map group. UI thread.
    virtual TLERechtsPanel ErstelleKartePanel(TqkForm* owner, ILogEingabeRechts& fenster) = 0;
    // SetKarte: hands the embedded map panel a map object. UI thread.
    virtual void SetKarte(TControlRechtsCtrlCustom& panel, TObject* karte) = 0;
};

// Until the maps are there: a plain panel in the owl area, no map group, no map passed on.
class TRechtsKartenNull : public IRechtsKarten {
public:
    TWinControl* ErstelleKarte(TComponent*, TWinControl*, TCustomForm*) override { return nullptr; }
    TLERechtsPanel ErstelleKartePanel(TqkForm* owner, ILogEingabeRechts& fenster) override;
    void SetKarte(TControlRechtsCtrlCustom&, TObject*) override {}
};

TRolle<IRechtsKarten>& RechtsKartenRolle();
inline IRechtsKarten& RechtsKarten() { return RechtsKartenRolle()(); }
