// Services of later parts that the main window's zoom, colour schemes, start page panel, function
// search, hot import, tethering, remote maintenance and backup choice call. Each member names the
// part that fills it; an unset member does nothing (answers false, 0 or an empty text), unless its
// comment names a stand-in.
#pragma once

#include "core/settings/setup_layout.h"
#include "platform/rtl/types.h"

#include <functional>
#include <memory>
#include <vector>

class TCustomForm;
class TqkForm;
class TControlRechtsCtrlCustom;
class TPicture;

// One button of the start page's quick-start bar: its id, its group (1 QSO ... 8 further; 0 or
// below: not offered) and its caption.
struct TSchnellstartKnopf {
    Integer id = 0;
    Integer gruppe = 0;
    String caption;
};

// The list colour and line spacing panel embedded in the start page's panel, and its large line
// spacing switch as the panel holds it now.
struct TListenfarbenTeil {
    std::unique_ptr<TControlRechtsCtrlCustom> panel;
    std::function<bool()> zeilenabstandGross;
};

struct THauptErweiterungHooks {
    // (The start screen comes through mainwin/window/startseite_rolle.h.)

    // ---- QSO entry (QSO entry panes)
    // Saves or discards a QSO being entered before the scheme changes.
    std::function<void()> LECheckSaveQSO;
    // The entry area in sky blue (true) or white; its colour in the active logbook's log defaults.
    std::function<void(bool blau)> LESchalteFarbe;
    std::function<TColor()> LEFarbeEingabebereich;
    // Opens the entry's colour settings.
    std::function<void()> LEOeffneFarbeinstellungen;
    // The entry takes a spot from the app over (frequency, call, mode).
    std::function<void(const String& wert)> LETetherUebernahmeCluster;
    // Refreshes an open entry window: at a level, or its lists (columns, update).
    std::function<void(TCustomForm* le, Integer stufe)> LEAktualisiereVonRechts;
    std::function<void(TCustomForm* le, bool spalten, bool update)> LEAktualisiereListenVonRechts;
    // Switches the entry window's log list to a view type.
    std::function<void(TCustomForm* le, Byte ansicht)> LEChangebrLayout;

    // ---- QSO entry settings: the list colour panel, made for `owner`; `geaendert` runs after each
    // change in it.
    std::function<TListenfarbenTeil(TqkForm* owner, std::function<void()> geaendert)> ListenfarbenPanel;

    // ---- online services: the app link, the second PC and the eQSL rating page are roles
    // (mainwin/window/online_rollen.h).

};
THauptErweiterungHooks& HauptErweiterungHooks();
