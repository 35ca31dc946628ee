// The cluster engine in the running program: the cluster setup row reaches the live cluster
// settings at the first initialisation after a start, the close of all files on the way to a
// restart corrects its outdated node, and the entry's quick check finds a spot's DXCC.
#include "apps/start/korvane_start.h"

#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "entry/panes/le_cluster_rolle.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "tables/prefix/prefix_record.h"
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

// A node's spot handed to the running program's parser lands in the spot table and in the archive
// file, which a restart still holds; the entry's take-over of the companion app's text finds the
// spot's exact frequency and mode.
class ClusterStartSpots : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_clusterspots_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }
};

TEST_F(ClusterStartSpots, ASpotLineReachesTheTablesTheArchiveFileAndTheEntrysTakeOver) {
    Setups().InitCluster(false, false);
    {
        ToSetupCluster c = *Setups().getCluster();
        c.DX.cw = c.DX.b20 = true;
        c.Anzeige.NurEuropa = false;
        c.Sonst.Archiv = true;
        Setups().setCluster(c);
    }
    {
        TdbCluster ci(eCluster, eTreiberSQLite), dx(eClusterDX, eTreiberSQLite);
        Byte war = 0;
        ClusterFkt().AddCluster(&ci, &dx, nullptr,
                                u"DX de DL1ABC:     14025.0  JA1ABC       CQ CQ                        1530Z JO61", war,
                                eDCD_Telnet1);
    }
    TdbCluster ci(eCluster, eTreiberSQLite);
    ASSERT_TRUE(ci.Letzte(1, eDBLimit1));
    EXPECT_EQ(ci.DX(), u'J');
    EXPECT_EQ(ci.DXCall(), u"JA1ABC");
    EXPECT_EQ(ci.DeLoc(), u"JO61");

    double freq = 0;
    String call, mode;
    ASSERT_TRUE(LETetherClusterZeile(u"JA1ABC;14,025", freq, call, mode));
    EXPECT_DOUBLE_EQ(freq, 14.025);
    EXPECT_EQ(StringToUtf8(mode), "CW");

    auto archivZeilen = [this] {
        std::filesystem::path datei;
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel))
            if (e.path().filename() == "userdatendx.db") datei = e.path();
        std::vector<std::string> r;
        sqlite3* db = nullptr;
        if (!datei.empty() && sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT DXCall FROM KVDXCI", -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) r.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return r;
    };
    EXPECT_EQ(archivZeilen(), std::vector<std::string>{"JA1ABC"});
    Neustart();
    EXPECT_EQ(archivZeilen(), std::vector<std::string>{"JA1ABC"});
    TdbCluster dx(eClusterDX, eTreiberSQLite);
    ASSERT_TRUE(dx.Letzte(6, eDBLimit1));
    EXPECT_EQ(dx.DXCall(), u"JA1ABC");
    EXPECT_EQ(StringToUtf8(dx.getS()), "CQ CQ");
}

// The link behind the entry's and the main window's cluster roles: opened from the settings, its
// state in the communication status, paused, stopped and closed through the roles, and fed as a
// session feeds it.
class TStartQuelle final : public IClusterQuelle {
public:
    bool open() override { return offen = true; }
    void close(bool) override { offen = false; }
    void stop() override { gestoppt = true; }
    bool isopen() override { return offen; }
    bool sende(const AnsiString&) override { return offen; }
    void anhalten(bool b) override { pausiert = b; }
    Byte commerror() override { return 0; }
    bool offen = false, gestoppt = false, pausiert = false;
};

TEST_F(ClusterStart, TheRolesReachTheOneLinkAndItsSources) {
    ASSERT_EQ(LEClusterDienste().Link(), static_cast<ILEClusterLink*>(&Clusterss()));
    auto q = std::make_unique<TStartQuelle>();
    TStartQuelle& telnet = *q;
    std::unique_ptr<IClusterQuelle> programm = Clusterss().SetzeQuelle(eDCD_Telnet1, std::move(q));
    Setups().InitCluster(false, false);
    Setups().getCluster()->Sonst.Telnet1 = 1;
    EXPECT_FALSE(DXCluster().IstOffen());
    DXCluster().Oeffnen();
    EXPECT_TRUE(telnet.offen);
    EXPECT_TRUE(DXCluster().IstOffen());
    EXPECT_TRUE(LEClusterDienste().Zustand(eDCD_Telnet1).offen);
    EXPECT_TRUE(LEClusterDienste().Zustand(eDCD_Alle).offen);
    EXPECT_FALSE(LEClusterDienste().Zustand(eDCD_TNC).offen);
    DXCluster().Anhalten(true);
    EXPECT_TRUE(DXCluster().Angehalten());
    EXPECT_TRUE(telnet.pausiert);
    DXCluster().Anhalten(false);

    Clusterss().AuswertungClusterZeile("To ALL de DL1ABC: QRV 6M\r\n", eDCD_Telnet1, true);
    TdbCluster ci(eCluster, eTreiberSQLite);
    ASSERT_TRUE(ci.Letzte(1, eDBLimit1));
    EXPECT_EQ(StringToUtf8(ci.getS()), "To ALL de DL1ABC: QRV 6M");

    DXCluster().Stop();
    EXPECT_TRUE(telnet.gestoppt);
    DXCluster().Schliessen();
    EXPECT_FALSE(telnet.offen);
    EXPECT_FALSE(DXCluster().IstOffen());
    Clusterss().SetzeQuelle(eDCD_Telnet1, std::move(programm));
}

}  // namespace
