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
    // The interactive import into the logbook (log import); it may change the active logbook.
    std::function<void(TCustomForm* vonForm, TdbProject* logbuch)> DoImport;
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
    // The QSL-kind question (label printing): 101 print, 102 eQSL, 103 LoTW, anything else cancels.
    std::function<Integer()> AuswahlQSLArt;
    // Fetches new chat messages (chat).
    std::function<void()> ChatEmpfangen;
    // Shows the start screen's calendar window and rebuilds its calendar (start screen).
    std::function<void()> ZeigeKalenderForm;
};
THauptBefehleHooks& HauptBefehleHooks();

// The file name of the remote-maintenance program in the temporary folder.
inline constexpr const char16_t* kFernwartungProgramm = u"Korvane-FernWartung_v1005.exe";
