// Services of later parts behind the main window's menu commands, its minimise handling and its
// remote-maintenance watch. Each member names the part that fills it; an unset member does nothing
// (answers false or none), so the command leaves the window as it was.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TCustomForm;
class TComponent;
class TdbProject;

struct THauptBefehleHooks {
    // The online-log window and the picture-exchange window for the active logbook; sending the own
    // call data (online services).
    std::function<void()> DoOnlineLog;
    std::function<void()> DoBildertausch;
    std::function<void()> EigeneCalldatenSenden;
    // eQSL (online services): the non-modal eQSL window is open (it then runs for the logbook);
    // otherwise a new eQSL controller runs for it and is freed.
    std::function<bool()> EQSLNichtModalOffen;
    std::function<void(TdbProject* logbuch)> EQSLNichtModalAusfuehren;
    std::function<void(TdbProject* logbuch)> EQSLAusfuehren;
    // The LoTW window for the logbook (online services).
    std::function<void(TdbProject* logbuch)> LotWAusfuehren;
    // The external cluster window and the cluster zoom window (DX cluster windows); none when absent.
    std::function<TCustomForm*()> ClusterFensterExtern;
    std::function<TCustomForm*()> ClusterZoomFenster;
};
THauptBefehleHooks& HauptBefehleHooks();

// The file name of the remote-maintenance program in the temporary folder.
inline constexpr const char16_t* kFernwartungProgramm = u"Korvane-FernWartung_v1005.exe";
