/*
 * Holds the two engine roles, each with a null engine that does no work, and builds the path of
 * the protocol file.
 */
#include "log/reconcile/abgleich_typen.h"

#include "core/settings/setups.h"

namespace {
TDatenabgleichNull g_abgleichNull;
TRolle<IDatenabgleich> g_abgleich("IDatenabgleich", "kv_maintenance", g_abgleichNull);
TAbgleichStatistikNull g_statistikNull;
TRolle<IAbgleichStatistik> g_statistik("IAbgleichStatistik", "kv_statistics", g_statistikNull);
}  // namespace

TRolle<IDatenabgleich>& DatenabgleichRolle() { return g_abgleich; }
TRolle<IAbgleichStatistik>& AbgleichStatistikRolle() { return g_statistik; }

String AbgleichProtokollDatei() {
    // Without settings or a temporary folder the bare file name remains, a relative path; "/tmp"
    // gives "/tmp/Abgleichprotokoll.txt".
    String d = oSetups ? oSetups->DirTemp() : String();
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d + u"Abgleichprotokoll.txt";
}
