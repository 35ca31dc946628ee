// A map of the test's own behind the beacon window's map role (the map engine is the maps
// library's): longitude and latitude spread evenly over the panel, the drawings counted.
#pragma once

#include "devices/baken_karte.h"

#include <memory>

namespace kv::test {

class TFlacheKarte final : public IBakenKarteEngine {
public:
    explicit TFlacheKarte(int& zeichnungen) : zeichnungen_(zeichnungen) {}
    void SetStopZeichnen(bool) override {}
    void SetDarstellungsart(Integer, bool) override {}
    void initZeichnung(const TBakenKartenEbenen& e, Integer, TdbProject*, bool) override { ebenen = e; }
    void EnableMouseDown(bool) override {}
    void EnableTimerResize(bool) override {}
    void SetZeigeLocators(const String&) override {}
    void setKarteRect(Integer, Integer, Integer w, Integer h) override {
        w_ = w;
        h_ = h;
    }
    void resetzoomfaktor() override {}
    void setLocZoomOffset(Integer) override {}
    void SetNormalZeichenmodus() override {}
    void SetFestlandFarbe(TColor) override {}
    void zeichnealle() override { ++zeichnungen_; }
    // Longitude 0 to 360 east as the locator gives it.
    void longlat2xiyi(float lon, float lat, Integer& x, Integer& y) override {
        if (lon > 180.0f) lon -= 360.0f;
        x = static_cast<Integer>((lon + 180.0f) / 360.0f * static_cast<float>(w_));
        y = static_cast<Integer>((90.0f - lat) / 180.0f * static_cast<float>(h_));
    }
    TBakenKartenEbenen ebenen;

private:
    int& zeichnungen_;
    Integer w_ = 0, h_ = 0;
};

class TFlacheKarten final : public IBakenKarten {
public:
    std::unique_ptr<IBakenKarteEngine> Erzeuge(const TBakenKarteArt&) override {
        return std::make_unique<TFlacheKarte>(zeichnungen);
    }
    int zeichnungen = 0;
};

}  // namespace kv::test
