// The beacon map's way to the map engine: the beacon window draws its map through an engine that
// the maps library provides (a role); until it is there the window has no map and no markers.
#pragma once

#include "foundation/rollen.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"

#include <memory>

class TComponent;
class TWinControl;
class TdbProject;

// The eleven layer switches of a map drawing, in the engine's order.
struct TBakenKartenEbenen {
    bool physisch = false, dl = false, gradnetz = false, orte = false, prefix = false, locator = false, cq = false,
         itu = false, lighthouse = false, politisch = false, flaggen = false;
};

// How the window wants its map made.
struct TBakenKarteArt {
    TComponent* owner = nullptr;
    TWinControl* panel = nullptr;   // the panel drawn in
    Integer rand = 0;               // the four margins
    bool neuesLayout = false;       // transparent satellites, the page pattern (unless the oldest
                                    // colour scheme), no borders and no distance text
    bool seitenmuster = false;
};

// One map drawn into a panel of the beacon window. All operations: UI thread.
class IBakenKarteEngine {
public:
    virtual ~IBakenKarteEngine() = default;
    virtual void SetStopZeichnen(bool v) = 0;
    virtual void SetDarstellungsart(Integer art, bool schwarz) = 0;
    virtual void initZeichnung(const TBakenKartenEbenen& e, Integer art, TdbProject* logbuch, bool sat) = 0;
    virtual void EnableMouseDown(bool v) = 0;
    virtual void EnableTimerResize(bool v) = 0;
    virtual void SetZeigeLocators(const String& s) = 0;
    virtual void setKarteRect(Integer left, Integer top, Integer width, Integer height) = 0;
    virtual void resetzoomfaktor() = 0;
    virtual void setLocZoomOffset(Integer maxzoom) = 0;
    virtual void SetNormalZeichenmodus() = 0;
    virtual void SetFestlandFarbe(TColor c) = 0;
    virtual void zeichnealle() = 0;
    // The pixel of a point (degrees) in the drawn map, relative to the panel.
    virtual void longlat2xiyi(float longitude, float latitude, Integer& x, Integer& y) = 0;
};

class IBakenKarten {
public:
    virtual ~IBakenKarten() = default;
    // A map for the window's panel; none: the window shows no map. UI thread.
    virtual std::unique_ptr<IBakenKarteEngine> Erzeuge(const TBakenKarteArt& art) = 0;
};

// Until the maps are there: no map.
class TBakenKartenNull final : public IBakenKarten {
public:
    std::unique_ptr<IBakenKarteEngine> Erzeuge(const TBakenKarteArt&) override { return nullptr; }
};

TRolle<IBakenKarten>& BakenKartenRolle();
inline IBakenKarten& BakenKarten() { return BakenKartenRolle()(); }
