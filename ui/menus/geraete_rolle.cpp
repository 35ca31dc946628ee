/*
 * Defines the device role and its null fallback, constructed first because the role is built with
 * it.
 */
#include "ui/menus/geraete_rolle.h"

namespace {
TStationsGeraeteNull g_null;
TRolle<IStationsGeraete> g_rolle("IStationsGeraete", "kv_devices_link", g_null);
}  // namespace

TRolle<IStationsGeraete>& StationsGeraeteRolle() { return g_rolle; }
