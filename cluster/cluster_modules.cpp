#include "cluster/cluster_modules.h"

#include "cluster/cluster_alarm_rollen.h"
#include "cluster/cluster_archiv.h"
#include "cluster/cluster_cloud_rolle.h"
#include "cluster/cluster_fenster_rollen.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_pflege_modul.h"
#include "cluster/cluster_rollen.h"
#include "cluster/cluster_setup_dialog.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "cluster/cluster_telnet_quelle.h"
#include "cluster/cluster_tnc.h"
#include "core/facade/program_facade.h"
#include "core/settings/setup_cluster.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "mainwin/window/alle_dateien_hooks.h"

namespace {

// The one row of "KVCS" for the settings object's cluster area; false when the table is empty or
// cannot be opened. UI thread.
bool LeseClusterSetup(TClusterSetupWerte& w) {
    try {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        if (!t.ErsteZeile()) return false;
        w = ClusterSetupWerteAus(t.getRec());
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"LeseClusterSetup");  // the cluster area stays uninitialised
        return false;
    }
}

// Whether the main window's close of all files ran since the data were opened: the module's data
// step at the end then leaves the correction out, so that it runs once per close.
bool g_geschlossen = false;

// The complete close of "KVCS" with its node correction, when all database files close.
void SchliesseClustersetup() {
    g_geschlossen = true;
    TdbTreiber* lokal = nullptr;
    oDatClustersetup->Close(1, true, lokal, eTreiberSQLite);
    delete lokal;
}

}  // namespace

TModulListe ClusterModule() {
    TModul m;
    m.Name = "cluster.tabellen";
    m.Braucht = {"storage.sqlite", "core.settings", "tables.prefix", "devices.link"};
    m.Start = [] {
        NurUIThread("cluster.tabellen Start");
        InitDatCluster();
        InitDatClustersetup();
        oClusterFkt = new TClusterFkt();
        oclusterss = new Tclusterss();
        oClusterDXFkt = new TClusterDXFkt();
        oClusterWWVFkt = new TClusterWWVFkt();
        for (Byte nr : {Byte(1), Byte(2)})
            Clusterss().SetzeQuelle(nr == 1 ? eDCD_Telnet1 : eDCD_Telnet2,
                                    std::make_unique<TTelnetQuelle>(nr, Clusterss(),
                                                                    [] { return !Clusterss().AutomatischerStart(); }));
        Clusterss().SetzeQuelle(eDCD_TNC, std::make_unique<TTNCSS>(Clusterss()));
        ClusterSetupDienste().LeseClusterSetup = &LeseClusterSetup;
        AlleDateienHooks().ClusterSchliessen = &SchliesseClustersetup;
        ClusterSetupDienste().SetzeClusterLink = [](bool hintergrund, bool automatisch) {
            ClusterFkt().Hintergrund = Clusterss().Hintergrund = hintergrund;
            ClusterFkt().automatisch = Clusterss().automatisch = automatisch;
        };
        ClusterRollenRegistrieren();
        ClusterSetupRollenRegistrieren();
        ClusterFensterRollenRegistrieren();
    };
    m.DatenOffen = [] { g_geschlossen = false; };
    m.DatenZu = [] {
        // The spot tables' connections close with the data: the link lets go of its tables first.
        if (oclusterss) oclusterss->close(oProgrammFkt && ProgrammFkt().Closeverlangt(), true, eDCD_Alle);
        if (!g_geschlossen) SchliesseClustersetup();
    };
    m.Ende = [] {
        NurUIThread("cluster.tabellen Ende");
        ClusterFensterRollenAbmelden();
        ClusterSetupRollenAbmelden();
        ClusterRollenAbmelden();
        if (oclusterss) oclusterss->close(true, true, eDCD_Alle);
        ClusterSetupDienste().SetzeClusterLink = nullptr;
        AlleDateienHooks().ClusterSchliessen = nullptr;
        ClusterSetupDienste().LeseClusterSetup = nullptr;
        delete oClusterWWVFkt;
        oClusterWWVFkt = nullptr;
        delete oClusterDXFkt;
        oClusterDXFkt = nullptr;
        delete oclusterss;
        oclusterss = nullptr;
        delete oClusterFkt;
        oClusterFkt = nullptr;
        DoneDatClustersetup();
        DoneDatCluster();
    };
    m.Lebt = [] {
        return oDatCluster != nullptr || oDatClustersetup != nullptr || oClusterFkt != nullptr || oclusterss != nullptr ||
               oClusterDXFkt != nullptr || oClusterWWVFkt != nullptr ||
               GehaltenerClusterSetupCtrl() != nullptr;
    };
    m.Hooks = [](THookListe& l) {
        l.Rolle(ClusterSetupLinkRolle());
        l.Rolle(ClusterSetupOnlineRolle());
        l.Rolle(ClusterStatistikRolle());
        l.Rolle(ClusterDXCCAwardRolle());
        l.Rolle(ClusterContestRolle());
        l.Rolle(ClusterCloudRolle());
        l.Rolle(ClusterFensterDialogeRolle());
        l.Rolle(ClusterStatistikTabelleRolle());
    };
    return {std::move(m), ClusterPflegeModul(), ClusterFensterModul()};
}
