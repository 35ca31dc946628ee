// The cluster engine in the running program: the cluster setup row reaches the live cluster
// settings at the first initialisation after a start, the close of all files on the way to a
// restart corrects its outdated node, and the entry's quick check finds a spot's DXCC.
#include "apps/start/korvane_start.h"

#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"
#include "ui/rightpanel/cluster_rolle.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

namespace {

class ClusterStart : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override { Starte("kv_clusterstart_"); }
};

TEST_F(ClusterStart, TheStoredSetupReachesTheLiveSettingsAndTheRestartCorrectsItsNode) {
    {
        TClusterSetup r = ClusterSetupStandard();
        r.telnet1Host.Assign("OLD;DB0SUE.DE:7300");
        r.nNurEuropa = 0xFF;
        r._suche[0].Assign("QRV");
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        t.Clear();
        t.setRec(r);
        ASSERT_TRUE(t.Add());
    }
    Neustart();
    ASSERT_FALSE(Setups().getCluster()->initialisiert);
    Setups().InitCluster(false, false);
    const ToSetupCluster& c = *Setups().getCluster();
    ASSERT_TRUE(c.initialisiert);
    EXPECT_FALSE(c.Anzeige.NurEuropa);
    EXPECT_TRUE(c.DX.ft8ft4);
    EXPECT_EQ(c.Sonst.ComPort, 2);
    EXPECT_EQ(AnsiToString(c.Sonst.Suche[1]), u"QRV");
    // The close of all files before the restart brought the node up to date.
    EXPECT_EQ(StringToUtf8(c.Sonst.Telnet1Host), StringToUtf8(ClusterFeldKorrekturen[0].neu));

    Integer ref = 0;
    {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetDXCall(u"JA1ABC");
        t.SetDXCC(u"JA");
        ASSERT_TRUE(t.Add());
        ref = t._Zeile();
    }
    EXPECT_EQ(DXCluster().SpotDXCC(ref), u"JA");
}

}  // namespace
