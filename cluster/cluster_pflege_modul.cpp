#include "cluster/cluster_pflege_modul.h"

#include "cluster/cluster_klein.h"
#include "cluster/cluster_locanzeige.h"
#include "cluster/cluster_member.h"
#include "foundation/lifetime.h"

TModul ClusterPflegeModul() {
    TModul m;
    m.Name = "cluster.pflege";
    m.Braucht = {"cluster.tabellen"};
    m.Start = [] {
        NurUIThread("cluster.pflege Start");
        InitDatLocAnzeige();
        oClusterKlein = new TClusterKlein();
        oClusterMember = new TClusterMember();
    };
    m.Ende = [] {
        NurUIThread("cluster.pflege Ende");
        delete oClusterMember;
        oClusterMember = nullptr;
        delete oClusterKlein;
        oClusterKlein = nullptr;
        DoneDatLocAnzeige();
    };
    m.Lebt = [] { return oClusterKlein != nullptr || oClusterMember != nullptr || oDatLocAnzeige != nullptr; };
    m.Hooks = [](THookListe& l) { l.Rolle(ClusterMemberListenRolle()); };
    return m;
}
