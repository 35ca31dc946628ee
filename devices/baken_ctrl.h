// The beacon controller's texts: what the beacon window shows of the tracker's query (the band
// and power line, the call heard or the wait), the heard levels of one beacon per band, and the
// level the operator enters for the beacon heard now. UI thread only.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

class TBakenCtrl {
public:
    // One query of the tracker; the results are what the window shows.
    void Abfrage(bool doAbfrage, bool cweiter, bool& hoerbar, String& anzeigeaktuellBandWatt,
                 String& anzeigeaktuellCall, Integer& bandindex);
    // Five lines "<band> MHz: <level>" for the beacon of that call; none for an unknown call.
    void GetBakeWerte(const String& call, TStrings& ts);
    // The level (1 100 W, 2 10 W, 3 1 W, 4 0.1 W) for the beacon heard on the band set now.
    void SetBakenWert(Integer wert);

    bool MitVorschaltBild = false;
    Integer setupid = 0;
    bool aktiv = false;
};
