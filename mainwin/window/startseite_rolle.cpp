/*
 * Gives the start-screen role its null object, whose calendar and trace monitor calls report the
 * module by name.
 */
#include "mainwin/window/startseite_rolle.h"

#include "foundation/modul_fehlt.h"
#include "mainwin/window/haupt_fenster.h"

void TStartseiteNull::ZeigeKalenderForm() { ZeigeModulFehlt(u"Kalender"); }
void TStartseiteNull::ZeigeSQLMonitor() { ZeigeModulFehlt(u"SQL-Monitor"); }
void TStartseiteNull::SQLMonitorNeu() { ZeigeModulFehlt(u"SQL-Monitor"); }

namespace {
TStartseiteNull g_null;
TRolle<IStartseite> g_rolle("IStartseite", "kv_mainwin_start", g_null);
}  // namespace

TRolle<IStartseite>& StartseiteRolle() { return g_rolle; }

void TStartseiteNull::SpeicherFensterKoordinaten() {
    // Without a main window the call does nothing, since there are no coordinates to keep.
    if (TkvHauptWin* h = KVHauptWin()) h->SpeicherFensterKoordinaten();
}
