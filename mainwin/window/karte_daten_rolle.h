// The program's map data (kv_maps_engine) as the main window reaches it: the point caches loaded
// while the window starts, the places, lighthouses and zones in idle time, everything released
// when it closes.
#pragma once

#include "foundation/rollen.h"

class IKarteDaten {
public:
    virtual ~IKarteDaten() = default;
    // Loads the polygon caches and the colour table (false) or everything (true); a point table
    // that changed rebuilds its caches behind a progress window. UI thread.
    virtual void Init(bool vollstaendig) = 0;
    // Loads the places, lighthouses and zones when they are not loaded yet. UI thread.
    virtual void InitRest() = 0;
    // Releases all map data. UI thread.
    virtual void DeInit() = 0;
    // Whether the polygon caches and the colour table are loaded. UI thread.
    virtual bool MapinitPunkte() = 0;
    // Whether the places, lighthouses and zones are loaded. UI thread.
    virtual bool MapinitVollstaendig() = 0;
};

// Until the map engine is there: nothing is loaded, and nothing counts as loaded.
class TKarteDatenNull final : public IKarteDaten {
public:
    void Init(bool) override {}
    void InitRest() override {}
    void DeInit() override {}
    bool MapinitPunkte() override { return false; }
    bool MapinitVollstaendig() override { return false; }
};

TRolle<IKarteDaten>& KarteDatenRolle();
inline IKarteDaten& KarteDaten() { return KarteDatenRolle()(); }
