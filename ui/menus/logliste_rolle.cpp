/*
 * Binds the log list role to an object whose two display calls just report the missing module.
 */
#include "ui/menus/logliste_rolle.h"

#include "foundation/modul_fehlt.h"

void TLogListeNull::ZeigeQSOs(const String&, Integer) { ZeigeModulFehlt(u"Logliste"); }
void TLogListeNull::ZeigeAuswahlLogSpalten() { ZeigeModulFehlt(u"Logliste"); }

namespace {
TLogListeNull g_null;
// Takes a reference to g_null, which is therefore defined first.
TRolle<ILogListe> g_rolle("ILogListe", "kv_log_list", g_null);
}  // namespace

TRolle<ILogListe>& LogListeRolle() { return g_rolle; }
