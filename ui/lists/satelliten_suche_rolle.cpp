/*
 * Keeps the single role object for satellite search, built upon g_null.
 */
#include "ui/lists/satelliten_suche_rolle.h"

namespace {
TSatellitenSucheNull g_null;
TRolle<ISatellitenSuche> g_rolle("ISatellitenSuche", "kv_satellites", g_null);
}  // namespace

TRolle<ISatellitenSuche>& SatellitenSucheRolle() { return g_rolle; }
