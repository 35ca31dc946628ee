/*
 * Holds the log list role and the null implementation given to it, which returns no list and
 * reports the statistics table as missing.
 */
#include "entry/panes/le_logliste_rolle.h"

#include "entry/panes/logpane_hooks.h"
#include "foundation/modul_fehlt.h"

std::unique_ptr<ILogPaneListe> TLELogListeNull::NeueListe(TqkBrow*, TdbProject*, TdbQSO*, TqkForm*) { return nullptr; }
void TLELogListeNull::ZeigeStatistikTabelle(TdbQSO&, TdbProject*, enumStatTyp&) { ZeigeModulFehlt(u"Statistik-Tabelle"); }

namespace {
TLELogListeNull g_null;
// g_null is defined first because the role takes it at construction.
TRolle<ILELogListe> g_rolle("ILELogListe", "kv_log_list", g_null);
}  // namespace

TRolle<ILELogListe>& LELogListeRolle() { return g_rolle; }
