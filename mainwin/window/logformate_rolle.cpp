/*
 * Provides the roles for log import and training log printing, each starting on a fallback object.
 * Commands a user starts show a notice there; the fallbacks are declared before the roles that
 * refer to them.
 */
#include "mainwin/window/logformate_rolle.h"

#include "foundation/modul_fehlt.h"

void TLogFormateNull::Importiere(TCustomForm*, TdbProject*) { ZeigeModulFehlt(u"Import"); }
void TAusbildungslogNull::DNLogDrucken(TCustomForm*, TqkBrow*) { ZeigeModulFehlt(u"Ausbildungslog"); }

namespace {
TLogFormateNull g_null;
TRolle<ILogFormate> g_rolle("ILogFormate", "kv_exchange", g_null);
TAusbildungslogNull g_ausbildungNull;
TRolle<IAusbildungslog> g_ausbildung("IAusbildungslog", "kv_exchange_export", g_ausbildungNull);
}  // namespace

TRolle<ILogFormate>& LogFormateRolle() { return g_rolle; }
TRolle<IAusbildungslog>& AusbildungslogRolle() { return g_ausbildung; }
