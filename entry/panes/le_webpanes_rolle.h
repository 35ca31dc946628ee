// The web browser panes of the QSO entry (online services: TqkWebbrow as a pane and as its own
// window beside the entry). Its provider registers it at start (foundation/rollen.h); until then
// the two web pane kinds dock the stand-in panel and no separate browser window exists.
#pragma once

#include "entry/panes/le_aufteilung.h"
#include "foundation/rollen.h"

class ILEWebPanes {
public:
    virtual ~ILEWebPanes() = default;
    // The first (nr 1) or second (nr 2) web browser pane for the window's split; none: the stand-in
    // panel docks. UI thread.
    virtual std::unique_ptr<TLETeilfenster> ErstelleWebPane(Integer nr, TLogEingabeAM& w, TLEControlFAufteilung& a) = 0;
    // TqkWebbrow.ShowWebbrowExtern of the first browser with "WBEE" and the suffix; closing that
    // separate browser window; whether it is shown. UI thread.
    virtual void WebbrowExtern(TLogEingabeAM& w, const String& suffix) = 0;
    virtual void WebbrowExternSchliessen() = 0;
    virtual bool WebbrowExternSichtbar(TLogEingabeAM& w) = 0;
};

TRolle<ILEWebPanes>& LEWebPanesRolle();
ILEWebPanes& LEWebPanes();
