/*
 * Provides the role through which the side panels reach the maps, with a null object handed in as
 * its stand-by.
 */
#include "ui/rightpanel/karten_rolle.h"

#include "ui/rightpanel/rechts_le.h"

TLERechtsPanel TRechtsKartenNull::ErstelleKartePanel(TqkForm*, ILogEingabeRechts&) { return nullptr; }

namespace {
TRechtsKartenNull g_null;
TRolle<IRechtsKarten> g_rolle("IRechtsKarten", "kv_maps", g_null);
}  // namespace

TRolle<IRechtsKarten>& RechtsKartenRolle() { return g_rolle; }
