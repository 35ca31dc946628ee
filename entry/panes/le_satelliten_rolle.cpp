/*
 * Binds the satellite role to a null object whose map request only shows the missing-module
 * notice.
 */
#include "entry/panes/le_satelliten_rolle.h"

#include "foundation/modul_fehlt.h"

void TLESatellitenNull::ZeigeModalKarte(TForm*, const String&) { ZeigeModulFehlt(u"Satellitenbetrieb"); }

namespace {
TLESatellitenNull g_null;
TRolle<ILESatelliten> g_rolle("ILESatelliten", "kv_satellites", g_null);
}  // namespace

TRolle<ILESatelliten>& LESatellitenRolle() { return g_rolle; }
