/*
 * Holds the map role, which starts out with the maker that returns no map.
 */
#include "devices/baken_karte.h"

namespace {
TBakenKartenNull g_null;
TRolle<IBakenKarten> g_rolle("IBakenKarten", "kv_maps_engine", g_null);
}  // namespace

TRolle<IBakenKarten>& BakenKartenRolle() { return g_rolle; }
