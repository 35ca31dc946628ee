/*
 * Holds the statistics table role; g_null stands first because g_rolle takes it.
 */
#include "log/list/eulen_stattabelle_rolle.h"

namespace {
TEulenStatTabelleNull g_null;
TRolle<IEulenStatTabelle> g_rolle("IEulenStatTabelle", "kv_statistics", g_null);
}  // namespace

TRolle<IEulenStatTabelle>& EulenStatTabelleRolle() { return g_rolle; }
