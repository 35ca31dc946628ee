/*
 * Holds the map-key role, whose fallback g_null is constructed before it.
 */
#include "entry/window/le_karten_rolle.h"

namespace {
TLEKartenTastenNull g_null;
TRolle<ILEKartenTasten> g_rolle("ILEKartenTasten", "kv_maps", g_null);
}  // namespace

TRolle<ILEKartenTasten>& LEKartenTastenRolle() { return g_rolle; }
