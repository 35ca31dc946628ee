// The outgoing side of the cluster on the running program's link: spot lines in their node and
// TNC forms, the macro files of the settings folder, and the simulated incoming line. The sources
// are recording stand-ins for the sessions the link owns.
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/einstellungen_hooks.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

class TSendeQuelle final : public IClusterQuelle {
public:
    bool open() override { return offen = true; }
    void close(bool) override { offen = false; }
    void stop() override {}
    bool isopen() override { return offen; }
    bool sende(const AnsiString& s) override {
        if (offen) gesendet.push_back(s);
        return offen;
    }
    void anhalten(bool) override {}
    Byte commerror() override { return 0; }
    bool offen = true;
    std::vector<AnsiString> gesendet;
};

class ClusterSendenTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto t = std::make_unique<TSendeQuelle>(), n = std::make_unique<TSendeQuelle>();
        telnet = t.get();
        tnc = n.get();
        programmTelnet_ = Clusterss().SetzeQuelle(eDCD_Telnet1, std::move(t));
        programmTNC_ = Clusterss().SetzeQuelle(eDCD_TNC, std::move(n));
        Setups().InitCluster(false, false);
        alt_ = *Setups().getCluster();
        ToSetupCluster c = alt_;
        c.Sonst.TNC = c.Sonst.KVClusterCloud = false;
        c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
        Setups().setCluster(c);
        Clusterss().open(eDCD_Digi1);  // the spot tables; every source is off
        Clusterss().altmeldung.clear();
        altLoc_ = Setups().getEigDaten()->EigLoc;
        Setups().getEigDaten()->EigLoc = u"JO31";
        // 16:30 local, 15:30 UTC.
        const TDateTime t0 = Dates().DateToDateTime(Dates().DMYtoDate(12, 3, 2025)) + 16.5 / 24;
        SetUhrHooks({[t0] { return t0; }, [] { return -60; }, [] { return false; }});
        TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
    }
    void TearDown() override {
        SetUhrHooks({});
        Setups().getEigDaten()->EigLoc = altLoc_;
        Setups().setCluster(alt_);
        Clusterss().close(false, false, eDCD_Alle);
        Clusterss().SetzeQuelle(eDCD_Telnet1, std::move(programmTelnet_));
        Clusterss().SetzeQuelle(eDCD_TNC, std::move(programmTNC_));
        TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
        std::remove(MacroDatei(u"KVCLUSTERMACROS.TXT").c_str());
    }
    std::unique_ptr<IClusterQuelle> programmTelnet_, programmTNC_;  // the program's own, put back after
    static std::string MacroDatei(const String& name) { return StringToUtf8(EinstellungenDir(u"DirEinstellungen") + name); }
    static Integer Zeilen() { return TdbCluster(eCluster, eTreiberSQLite).Zaehle({}, {}); }
    TSendeQuelle *telnet = nullptr, *tnc = nullptr;
    String altLoc_;
    ToSetupCluster alt_;
};

TEST_F(ClusterSendenTest, ASpotGoesToTheNodeAsItsCommandAndToTheTNCInTheDXDeForm) {
    ASSERT_EQ(Setups().GetEigLoc(nullptr), u"JO31");
    const String gesendet =
        ClusterFkt().DXSende(u"14025,0", u"JA1ABC", u"tnx", u"DL1ABC", false, true, true, eDCD_Telnet1);
    EXPECT_EQ(StringToUtf8(gesendet), "DX 14025.0 JA1ABC tnx JO31>  1530Z\r\n");
    ASSERT_EQ(telnet->gesendet.size(), 1u);
    EXPECT_EQ(telnet->gesendet[0], "DX 14025.0 JA1ABC tnx JO31>  1530Z\r\n");
    EXPECT_EQ(Zeilen(), 1);

    ClusterFkt().DXSende(u"7010", u"OH\u00D81AB", u"cq", u"DL1ABC", true, false, false, eDCD_Telnet1);
    EXPECT_EQ(telnet->gesendet.back(), "DX de DL1ABC:   7010  OH01AB   cq\r\n");

    // The TNC gets the "DX de" form with the time whatever the switches say, without CR LF.
    ClusterFkt().DXSende(u"14025,0", u"JA1ABC", u"tnx", u"DL1ABC", false, false, false, eDCD_TNC);
    ASSERT_EQ(tnc->gesendet.size(), 1u);
    EXPECT_EQ(tnc->gesendet[0], "DX de DL1ABC:   14025.0  JA1ABC   tnx  1530Z");

    // The switches are kept in the cluster setup row.
    TdbClustersetup t(eClustersetup, eTreiberSQLite);
    if (t.ErsteZeile()) {
        EXPECT_EQ(t.getRec().dxdesenden, 0);
        EXPECT_EQ(t.getRec().utcsenden, 0);
    }

    // Nothing goes out: nothing is stored and the answer is empty.
    const Integer vorher = Zeilen();
    telnet->offen = false;
    EXPECT_EQ(ClusterFkt().DXSende(u"14025", u"K1ABC", u"x", u"DL1ABC", false, false, false, eDCD_Telnet1), u"");
    EXPECT_EQ(ClusterFkt().DXSende(u"14025", u"K1ABC", u"x", u"DL1ABC", false, false, false, eDCD_ClusterCloud), u"");
    EXPECT_EQ(ClusterFkt().DXSende(u"14025", u"K1ABC", u"x", u"DL1ABC", false, false, false, eDCD_Digi1), u"");
    EXPECT_EQ(Zeilen(), vorher);
}

TEST_F(ClusterSendenTest, MacrosAreOfferedWhereTheyApplyAndTheirLineCodesFollowTheSource) {
    {
        std::ofstream f(MacroDatei(u"KVCLUSTERMACROS.TXT"));
        f << "# my macros\nNAME:Login\nWO: TELNET\nset/name Uwe#13\nsh/dx\nNAME:Monitor\nWO: TNC\nESC M N#13\n"
             "name:Both\nhello\nNAME:Last\n";
    }
    std::vector<String> liste;
    ClusterFkt().MacroLadeListe(liste, eDCD_Telnet1);
    EXPECT_EQ(liste, (std::vector<String>{u"Login", u"Both"}));
    liste.clear();
    ClusterFkt().MacroLadeListe(liste, eDCD_TNC);
    EXPECT_EQ(liste, (std::vector<String>{u"Monitor", u"Both"}));
    liste.clear();
    ClusterFkt().MacroLadeListe(liste, eDCD_Digi1);  // its own file, which does not exist
    EXPECT_TRUE(liste.empty());

    ClusterFkt().MacroSende(u"login", eDCD_Telnet1);
    EXPECT_EQ(telnet->gesendet, (std::vector<AnsiString>{"set/name Uwe\r\r\n", "sh/dx\r\n"}));
    ClusterFkt().MacroSende(u"Monitor", eDCD_TNC);
    EXPECT_EQ(tnc->gesendet, std::vector<AnsiString>{"ESC M N#13"});
    telnet->gesendet.clear();
    ClusterFkt().MacroSende(u"Nobody", eDCD_Telnet1);
    EXPECT_TRUE(telnet->gesendet.empty());
}

TEST_F(ClusterSendenTest, ASimulatedAnnouncementIsFiledAsOneToAll) {
    const String eigen = Trim(Setups().GetGlobCall(false, false, nullptr));
    ClusterFkt().DXSimuliere({}, {}, u"ANN/FULL hi");
    TdbCluster t(eCluster, eTreiberSQLite);
    ASSERT_TRUE(t.Letzte(1, eDBLimit1));
    EXPECT_EQ(StringToUtf8(t.getS()), StringToUtf8(u"To ALL de " + eigen + u"_T <15:30> :  hi"));
    EXPECT_EQ(t.ANN(), u'J');
    EXPECT_EQ(t.Cltel(), Char(0));  // as from the TNC
}

}  // namespace
