/*
 * Keeps the map data role and its fallback object, constructed in that order.
 */
#include "mainwin/window/karte_daten_rolle.h"

namespace {
TKarteDatenNull g_null;
TRolle<IKarteDaten> g_rolle("IKarteDaten", "kv_maps_engine", g_null);
}  // namespace

TRolle<IKarteDaten>& KarteDatenRolle() { return g_rolle; }
