// What the right-hand panel needs of higher subsystems: the QSO entry window's own split view, and
// the map and table of the owl area (the embedded browser of its help and information pages:
// webbrowser_rolle.h). Each subsystem fills its part in its start; until then every window gets a
// split view of its own and the owl area plain panels.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TComponent;
class TControl;
class TCustomForm;
class TSplitView;
class TWinControl;

struct TRechtsDienste {
    // TLogeingamFkt.FormIstLE and TLogeingamFkt.GetSplitviewRechts.
    std::function<bool(TCustomForm* f)> FormIstLE;
    std::function<TSplitView*(TCustomForm* f)> GetSplitviewRechts;
    // The owl's links go to the log list (ui/menus/logliste_rolle.h) and to QSL cards and
    // pictures (ui/lists/qsl_rolle.h).
    // The owl area's map (TqkKarte, set up with InitKarte for the panel of form and the active
    // logbook, its drawing stopped), made by its subsystem inside parent and owned by owner; its
    // worked/confirmed table comes from the statistics (ui/rightpanel/statistik_rolle.h).
    // None: the container stays a plain panel.
    std::function<TWinControl*(TComponent* owner, TWinControl* parent, TCustomForm* form)> ErstelleKarte;
};
TRechtsDienste& RechtsDienste();
