// What the entry's satellite pane needs of the satellite module: its tracking and drawing object,
// the size of the satellite table and the modal satellite map. The satellite module fills the hooks
// at its start; unset, the pane has no views, the table counts as empty and no map opens.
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

struct TLESatHooks {
    // TSatAll.create with the placement, the window, the panel to draw into, with map, and the own
    // locator (satellites).
    std::function<std::unique_ptr<TLESatVerfolgung>(enumSatVonWo wo, TLogEingabeAM& w, TWinControl* panel,
                                                    bool mitKarte, const String& eigloc)>
        Erzeuge;
    // TdbSAT.UsedRecs: the number of satellites in the table (satellites).
    std::function<Integer()> AnzahlSatelliten;
    // TKVModulSatFkt.ZeigeModalKarte over the owner with the own locator (satellites).
    std::function<void(TForm* owner, const String& eigloc)> ZeigeModalKarte;
};
TLESatHooks& LESatHooks();
