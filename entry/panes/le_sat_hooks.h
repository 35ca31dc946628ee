// The satellite module's tracking and drawing object of a satellite view, as the entry's satellite
// pane uses it; the module itself is reached through entry/panes/le_satelliten_rolle.h.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <memory>

class TComboBox;
class TControl;
class TForm;
class TLogEingabeAM;
class TStrings;
class TWinControl;

enum enumSatVonWo : Byte { eSatVonWoLEgross, eSatVonWoLEklein };

// The tracking and drawing object of a satellite view (TSatAll).
class TLESatVerfolgung {
public:
    virtual ~TLESatVerfolgung() = default;
    // The tracking timer on or off; an interval of 0 or less keeps the current one.
    virtual void EnableSatTimer(bool an, Integer intervall) = 0;
    // Shows the satellite chosen in the box; a box with tag 7 is hidden afterwards.
    virtual void satcomboChange(TComboBox* box) = 0;
    // One row per satellite except "Moon": rise time from position 2 (5 characters), "<-" at
    // position 8 while it is above the horizon, set time from position 15, name from position 26.
    virtual void AufUntergaengeInListe(TStrings& liste) = 0;
    // Mean anomaly, azimuth, elevation, rise and set of the current satellite; false (texts
    // unchanged) while the tracking is stopped or no satellite is current.
    virtual bool satmonitorprim(String& anomalie, String& azimut, String& elevation, String& aufgang,
                                String& untergang) = 0;
    virtual void resizeSatalle(Integer links, Integer oben, Integer breite, Integer hoehe) = 0;
    virtual void zeichneSatalle() = 0;
    // The map's picture control (mouse clicks of the small view); none without a map.
    virtual TControl* Bild() = 0;
};
