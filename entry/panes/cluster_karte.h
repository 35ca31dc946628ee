// The activity map of the entry's DX cluster pane: a neutral map with the locator grid on which the
// squares with recent spots are coloured by their number. It belongs to the entry's map object
// (TLEControlKarte, whose operations for it live in cluster_karte.cpp); its engine comes from the
// map engine, its data from the cluster functions; the mode picks the view (world or a radius
// around the station) and a 10-second timer rebuilds and redraws it while a radius is shown.
#pragma once

#include "platform/rtl/types.h"

// One mode of the map: radius of the extent (0 the whole world), activity shading, data level.
struct TLEClusterKartenModus {
    Integer km;
    Byte aktivitaet;  // 1 largest fields, 2 quarter largest fields, 3 large fields
    Integer ebene;
};
// Modes 10 to 15; none for other modes.
const TLEClusterKartenModus* LEClusterKartenModus(Integer modus);
