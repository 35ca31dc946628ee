// What the right-hand panel needs of higher subsystems: the embedded web browser of its help and
// information pages, the QSO entry window's own split view, and the map and table of the owl
// area. Each subsystem fills its part in its start; until then the pages have no browser, every
// window gets a split view of its own and the owl area plain panels.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TComponent;
class TControl;
class TCustomForm;
class TSplitView;
class TWinControl;

// An embedded browser; the control is owned by the component it was made for.
class IRechtsWebbrow {
public:
    virtual ~IRechtsWebbrow() = default;
    virtual TControl* Control() = 0;
    virtual void SetShowButtons(bool v) = 0;
    virtual void SetShowTitel(bool v) = 0;
    virtual void NavigateTo(const String& adresse) = 0;
};

struct TRechtsDienste {
    // A browser owned by owner, shown in parent (TqkWebbrow); none: the page has no browser.
    std::function<IRechtsWebbrow*(TComponent* owner, TWinControl* parent)> ErstelleWebbrow;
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
