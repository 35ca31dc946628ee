// A stand-in for the DX cluster, which is not part of the program yet: answers as the null object
// does, for tests to override what they look at, registered as the cluster while it lives.
#pragma once

#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

namespace kv::test {

class TDXClusterProbe : public TDXClusterNull {
public:
    TDXClusterProbe() : einsatz_(DXClusterRolle(), *this) {}
    TLERechtsPanel ErstelleClusterPanel(TqkForm*, ILogEingabeRechts&) override { return {}; }

private:
    TRolleEinsatz<IDXCluster> einsatz_;
};

}  // namespace kv::test
