/*
 * Holds the fallback statistics object and its role; the object creates no table, so callers must
 * handle nullptr.
 */
#include "entry/panes/le_statistik_rolle.h"

#include "entry/panes/stat_pane.h"

std::unique_ptr<TLEStatTabelle> TLEStatistikNull::Erzeuge(TLogEingabeAM&, TWinControl*) { return nullptr; }

namespace {
TLEStatistikNull g_null;
TRolle<ILEStatistik> g_rolle("ILEStatistik", "kv_statistics", g_null);
}  // namespace

TRolle<ILEStatistik>& LEStatistikRolle() { return g_rolle; }
