/*
 * Supplies the statistics table window through a role whose default, g_null, is defined first and
 * only reports the missing module.
 */
#include "log/list/stat_win_alle_rolle.h"

#include "foundation/modul_fehlt.h"

void TStatWinAlleNull::Zeige(TdbQSO*, TdbProject*, enumStatTyp&, const TaktStatRec&, bool) { ZeigeModulFehlt(u"Statistik-Tabelle"); }

namespace {
TStatWinAlleNull g_null;
TRolle<IStatWinAlle> g_rolle("IStatWinAlle", "kv_statistics", g_null);
}  // namespace

TRolle<IStatWinAlle>& StatWinAlleRolle() { return g_rolle; }
