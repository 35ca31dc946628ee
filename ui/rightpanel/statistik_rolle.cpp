/*
 * Holds the single statistics role, constructed after its null object.
 */
#include "ui/rightpanel/statistik_rolle.h"

namespace {
TStatistikNull g_null;
TRolle<IStatistik> g_rolle("IStatistik", "kv_statistics", g_null);
}  // namespace

TRolle<IStatistik>& StatistikRolle() { return g_rolle; }
