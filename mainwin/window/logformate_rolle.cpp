#include "mainwin/window/logformate_rolle.h"

#include "foundation/modul_fehlt.h"

void TLogFormateNull::Importiere(TCustomForm*, TdbProject*) { ZeigeModulFehlt(u"Import"); }
void TLogFormateNull::DNLogDrucken(TCustomForm*, TqkBrow*) { ZeigeModulFehlt(u"Ausbildungslog"); }

namespace {
TLogFormateNull g_null;
TRolle<ILogFormate> g_rolle("ILogFormate", "kv_exchange", g_null);
}  // namespace

TRolle<ILogFormate>& LogFormateRolle() { return g_rolle; }
