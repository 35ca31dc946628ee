// Services of later parts that the entry functions call: the award check, the look-up pane's
// display and the QSL pictures (the call-book look-up of a call: entry/window/le_callbook_rolle.h). Each member names the module that will fill
// it; an unset member does nothing (no look-up started, no pane shown, no award counts the QSO).
#pragma once

#include "platform/rtl/types.h"

#include "storage/project/project_records.h"

#include <functional>
#include <string>
#include <memory>

class TdbProject;
class TdbQSO;
class TLogEingabeAM;
class TForm;

// TEQSLFotoBoxCtrl: the eQSL picture box (QSL cards and pictures).
class IEQSLFotoBoxCtrl {
public:
    virtual ~IEQSLFotoBoxCtrl() = default;
    // Shows the picture box (start: at its first picture).
    virtual void Execute(bool start) = 0;
};

struct TLogeingamHooks {

    // TLEControlExtern.callbookauto_eintragen: shows a look-up result in the entry's look-up pane
    // (entry look-up pane).
    std::function<void(TLogEingabeAM* owner, const String& call, bool gefunden)> CallbookEintragen;
};

// The log defaults table (entry settings): whole TLogVorgabe records under a name.
struct TLogVorgabenHooks {
    // The record named `name` into `rec`; false when there is none.
    std::function<bool(const String& name, TLogVorgabe& rec)> Finde;
    // Adds `rec` under `name`; false when the table refused it.
    std::function<bool(const String& name, const TLogVorgabe& rec)> Hinzu;
    // Writes `rec` over the row named `name`; false when there is none.
    std::function<bool(const String& name, const TLogVorgabe& rec)> Aendere;
};
TLogVorgabenHooks& LogVorgabenHooks();

// The entry settings (entry settings): the controller kept between uses.
struct TLEEinstellungenAufrufHooks {
    // TLEEinstellungenCtrl.Execute for the window and logbook, opened at page `seite` (a tab
    // sheet's name, or empty); `seite` comes back as the last page shown. Unset: false.
    std::function<bool(TForm* fenster, TdbProject* logbuch, String& seite)> ShowLEEinstellungen;
    // Builds the controller ahead of use for the active logbook unless a fresh one is held; true
    // when it built one. Unset: false.
    std::function<bool()> LadeVorLEEinstellungen;
    // Frees the held controller. Unset: nothing.
    std::function<void()> EntferneLEEinstellungen;
};
TLEEinstellungenAufrufHooks& LEEinstellungenAufrufHooks();
TLogeingamHooks& LogeingamHooks();
