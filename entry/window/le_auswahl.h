// What the entry window needs of higher modules for its band and mode pickers on animated panels,
// the call-list editor, the check of the entered data against the online call data, the keys of a
// modal large map, the spots' countries and new modes. Each member names the module that fills it; an unset
// member does nothing (or answers none, false, empty).
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/messages.h"

#include <functional>
#include <memory>

class TLogEingabeAM;
class TObject;
class TPanel;
class TdbCall;

// A picker whose content sits in a host panel of the entry.
class ILEAuswahlPanel {
public:
    virtual ~ILEAuswahlPanel() = default;
    // Moves the picker's content into its host panel for the field `fuer`.
    virtual void Zeige(TObject* fuer) = 0;
    // After the panel opened: the list takes the focus.
    virtual void NachZeigen() = 0;
    // The chosen mode or band name; empty when no item is selected.
    virtual String Ergebnis() const = 0;
};

enum enumLEAuswahlArt : Byte { eLEAuswahlMode, eLEAuswahlBand };

struct TLEAuswahlPanelHooks {
    // TauswahlmodeCtrl or TauswahlbandCtrl on `host`; `uebernahme` runs on each take-over (entry
    // settings). Unset: none, the entry's look-up object picks in a dialog.
    std::function<std::unique_ptr<ILEAuswahlPanel>(TLogEingabeAM* owner, enumLEAuswahlArt art, TPanel* host,
                                                   std::function<void()> uebernahme)>
        Erstelle;
    // (The keys offered to a modal large map window go to the maps' role, le_karten_rolle.h.)
    // TLogeingamFkt.NeuenModeEintragen from the entry: a mode missing from the mode selection table
    // is offered for adding (entry panes). Unset: nothing is offered.
    std::function<void(TLogEingabeAM* owner, const String& mode)> NeuenModeEintragen;
};
TLEAuswahlPanelHooks& LEAuswahlPanelHooks();
