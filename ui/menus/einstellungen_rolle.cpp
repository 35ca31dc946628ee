/*
 * Answers calls to the program settings with a message naming the module that is not there, by way
 * of a null object handed to the role.
 */
#include "ui/menus/einstellungen_rolle.h"

#include "foundation/modul_fehlt.h"

void TEinstellungenNull::EinstellungLEWeb() { ZeigeModulFehlt(u"Web-Einstellungen der QSO-Eingabe"); }
void TEinstellungenNull::EinstellungenExterneDB(Integer) { ZeigeModulFehlt(u"Einstellungen der externen Datenbanken"); }
void TEinstellungenNull::EinstellungGPS() { ZeigeModulFehlt(u"GPS-Einstellungen"); }

namespace {
// Stands before g_rolle, which takes it in its constructor.
TEinstellungenNull g_null;
TRolle<IEinstellungen> g_rolle("IEinstellungen", "kv_settings", g_null);
}  // namespace

TRolle<IEinstellungen>& EinstellungenRolle() { return g_rolle; }
