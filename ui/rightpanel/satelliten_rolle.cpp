/*
 * Provides the one satellite role; the null object stands first because the role is constructed
 * with it.
 */
#include "ui/rightpanel/satelliten_rolle.h"

#include "ui/rightpanel/rechts_le.h"

TLERechtsPanel TSatellitenNull::ErstelleSatPanel(TqkForm*, ILogEingabeRechts&) { return nullptr; }

namespace {
TSatellitenNull g_null;
TRolle<ISatelliten> g_rolle("ISatelliten", "kv_satellites", g_null);
}  // namespace

TRolle<ISatelliten>& SatellitenRolle() { return g_rolle; }
