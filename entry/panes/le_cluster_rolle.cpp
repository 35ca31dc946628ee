/*
 * Provides one program-wide cluster role that answers through a null object, constructed before
 * it, until kv_cluster registers.
 */
#include "entry/panes/le_cluster_rolle.h"

#include "foundation/modul_fehlt.h"

namespace {
TLEClusterDiensteNull g_null;
TRolle<ILEClusterDienste> g_rolle("ILEClusterDienste", "kv_cluster", g_null);
}  // namespace

TRolle<ILEClusterDienste>& LEClusterDiensteRolle() { return g_rolle; }

bool TLEClusterDiensteNull::ShowClusterSetup(Integer&, bool) {
    ZeigeModulFehlt(u"DX-Cluster-Einstellungen");
    return false;
}
