// The drawing modes of a map: shared by the engine and the polygon readers of the map data object.
#pragma once

#include "platform/rtl/types.h"

enum enumKarteZeichneModus : Byte {
    eKarteZeichneModusNormal,
    eKarteZeichneModusMitDXCCGrenze,
    eKarteZeichneModusPolitischAktADIF,
    eKarteZeichneModusPhysischAktADIF,
    eKarteZeichneModusIOTARechteck,
};
