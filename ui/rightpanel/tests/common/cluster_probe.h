// A stand-in for the DX cluster, which is not part of the program yet: answers as the null object
// does, for tests to override what they look at, registered as the cluster while it lives.
#pragma once

#include "ui/rightpanel/cluster_rolle.h"
#include "ui/rightpanel/rechts_seitenpanel.h"

namespace kv::test {

class TDXClusterProbe : public IDXCluster {
public:
    TDXClusterProbe() : einsatz_(DXClusterRolle(), *this) {}
    bool IstOffen() override { return false; }
    void Oeffnen() override {}
    void Schliessen() override {}
    void Stop() override {}
    bool Hintergrund() override { return false; }
    void Anhalten(bool) override {}
    bool Angehalten() override { return false; }
    void SendeLetzte5() override {}
    String SpotDXCC(Integer) override { return {}; }
    TCustomForm* FensterExtern() override { return nullptr; }
    TCustomForm* ZoomFenster() override { return nullptr; }
    bool FensterAktiv() override { return false; }
    bool ExternOffen() override { return false; }
    void SchliesseClusterLE(bool, const String&) override {}
    void MaxLabelLEKlein(Integer) override {}
    TLERechtsPanel ErstelleClusterPanel(TqkForm*, ILogEingabeRechts&) override { return {}; }
    Integer IDGruppeStatTabelle(TControlRechtsCtrlCustom&) override { return 0; }

private:
    TRolleEinsatz<IDXCluster> einsatz_;
};

}  // namespace kv::test
