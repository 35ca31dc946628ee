// The satellites (kv_satellites) as the entry's satellite pane reaches them: its tracking and
// drawing object, the size of the satellite table and the modal satellite map.
#pragma once

#include "entry/panes/le_sat_hooks.h"
#include "foundation/rollen.h"

class ILESatelliten {
public:
    virtual ~ILESatelliten() = default;
    // TSatAll.create with the placement, the window, the panel to draw into, with map, and the own
    // locator; nullptr: the pane has no view. UI thread.
    virtual std::unique_ptr<TLESatVerfolgung> Erzeuge(enumSatVonWo wo, TLogEingabeAM& w, TWinControl* panel,
                                                      bool mitKarte, const String& eigloc) = 0;
    // TdbSAT.UsedRecs: the number of satellites in the table. UI thread.
    virtual Integer AnzahlSatelliten() = 0;
    // TKVModulSatFkt.ZeigeModalKarte over the owner with the own locator. UI thread.
    virtual void ZeigeModalKarte(TForm* owner, const String& eigloc) = 0;
};

// Until the satellites are there: no views, an empty table, and the large map says that the
// satellites are missing.
class TLESatellitenNull : public ILESatelliten {
public:
    std::unique_ptr<TLESatVerfolgung> Erzeuge(enumSatVonWo, TLogEingabeAM&, TWinControl*, bool,
                                              const String&) override {
        return nullptr;
    }
    Integer AnzahlSatelliten() override { return 0; }
    void ZeigeModalKarte(TForm* owner, const String& eigloc) override;
};

TRolle<ILESatelliten>& LESatellitenRolle();
inline ILESatelliten& LESatelliten() { return LESatellitenRolle()(); }
