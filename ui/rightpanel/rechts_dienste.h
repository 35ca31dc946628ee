// What the right-hand panel needs of higher subsystems: the QSO entry window's own split view (the
// owl area's map: karten_rolle.h; the embedded browser of its help and information pages:
// webbrowser_rolle.h). The entry fills it in its start; until then every window gets a split view
// of its own.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TCustomForm;
class TSplitView;

struct TRechtsDienste {
    // TLogeingamFkt.FormIstLE and TLogeingamFkt.GetSplitviewRechts.
    std::function<bool(TCustomForm* f)> FormIstLE;
    std::function<TSplitView*(TCustomForm* f)> GetSplitviewRechts;
    // The owl's links go to the log list (ui/menus/logliste_rolle.h) and to QSL cards and
    // pictures (ui/lists/qsl_rolle.h).
    // The owl area's map comes from the maps (ui/rightpanel/karten_rolle.h), its worked/confirmed
    // table from the statistics (ui/rightpanel/statistik_rolle.h).
};
TRechtsDienste& RechtsDienste();
