// The activity map of the entry's DX cluster pane: a neutral map with the locator grid on which the
// squares with recent spots are coloured by their number. Its engine comes from the map engine,
// its data from the cluster functions; the mode picks the view (world or a radius around the
// station) and a 10-second timer rebuilds and redraws it while a radius is shown.
#pragma once

#include "entry/panes/cluster_dienste.h"

#include <memory>

class TLogEingabeAM;
class TLEControlCluster;
class TTimer;
class TWinControl;

// One mode of the map: radius of the extent (0 the whole world), activity shading, data level.
struct TLEClusterKartenModus {
    Integer km;
    Byte aktivitaet;  // 1 largest fields, 2 quarter largest fields, 3 large fields
    Integer ebene;
};
// Modes 10 to 15; none for other modes.
const TLEClusterKartenModus* LEClusterKartenModus(Integer modus);

class TLEClusterKarte {
public:
    TLEClusterKarte(TLogEingabeAM& le, TLEControlCluster& cluster);
    ~TLEClusterKarte();

    void createLEKarteCluster(TWinControl* apanel);
    void updateLEKarteCluster(bool erzwingen);
    void zeichneLEKarteCluster();
    void ResizeCluster();
    void WechsleClusterKarte(Integer tag);
    void Timerloganzeigetimer(Integer tag);
    void CloseLEKarteCluster();

    // --- state (names of the design)
    std::unique_ptr<ILEKarteEngine> LEKarteCluster;
    Integer Clusterkartemodus = 10;
    bool btnlocatorclusterchecked = true;
    bool btnflaggendclusterchecked = false, btndlclusterchecked = false, btnlighthouseclusterchecked = false;
    bool btnprefixclusterchecked = false, btnorteclusterchecked = false, btnpolitischclusterchecked = false;
    bool btnphysisclusterchecked = false, btngradnetzclusterchecked = false, btnituclusterchecked = false;
    bool btncqclusterchecked = false, btndflaggenclusterchecked = false;
    TTimer* TimerLocanzeige = nullptr;  // 10000 ms
    TWinControl* Panel() const { return panel_; }

private:
    void Aktivitaet();
    TLogEingabeAM& le_;
    TLEControlCluster& cluster_;
    TWinControl* panel_ = nullptr;
};
