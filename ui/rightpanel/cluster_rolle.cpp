/*
 * Holds the one role object for the cluster and its null object, which comes first because the
 * role is constructed from it.
 */
#include "ui/rightpanel/cluster_rolle.h"

#include "ui/rightpanel/rechts_seitenpanel.h"

namespace {
TDXClusterNull g_null;
TRolle<IDXCluster> g_rolle("IDXCluster", "kv_cluster", g_null);
}  // namespace

TRolle<IDXCluster>& DXClusterRolle() { return g_rolle; }

TLERechtsPanel TDXClusterNull::ErstelleClusterPanel(TqkForm*, ILogEingabeRechts&) { return {}; }
TLERechtsPanel TDXClusterNull::ErstelleSuchPanel(TqkForm*) { return {}; }
