// The cluster setup table in the running program's settings database: the default row byte for
// byte, its way into the live cluster settings, and the node address correction of the complete
// close with its node list file.
#include "cluster/cluster_setup_tabelle.h"
#include "core/settings/setups.h"
#include "mainwin/window/alle_dateien_hooks.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/sqlite/sqlite_connections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

class ClusterSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Leere();
        schnellVorher_ = Setups().getWeitere()->Upd.Datenbankenschnellschliessen;
        Setups().getWeitere()->Upd.Datenbankenschnellschliessen = false;
        DeleteFile(Knotendatei());
    }
    void TearDown() override {
        Leere();
        DeleteFile(Knotendatei());
        Setups().getWeitere()->Upd.Datenbankenschnellschliessen = schnellVorher_;
        Setups().getCluster()->initialisiert = false;
    }
    static void Leere() {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        t.LeereTabelle(false);
    }
    static String Knotendatei() { return Setups().getDirs()->DirEinstellungen + u"telnet.csv"; }
    static void SchreibeZeile(const TClusterSetup& r) {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        t.Clear();
        t.setRec(r);
        ASSERT_TRUE(t.Add());
    }
    static TClusterSetup LiesZeile() {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        EXPECT_TRUE(t.ErsteZeile());
        return t.getRec();
    }
    // The complete close of all database files, through the step the main window runs.
    static void SchliesseKomplett() {
        ASSERT_TRUE(AlleDateienHooks().ClusterSchliessen);
        AlleDateienHooks().ClusterSchliessen();
    }
    static void SchreibeDatei(const std::vector<std::string>& zeilen) {
        std::ofstream f(StringToUtf8(Knotendatei()));
        for (const auto& z : zeilen) f << z << "\r\n";
    }
    static std::vector<String> LiesDatei() {
        TStringList ts;
        ts.LoadFromFile(Knotendatei());
        std::vector<String> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(ts[i]);
        return r;
    }
    bool schnellVorher_ = false;
};

TEST_F(ClusterSetupTest, TheDefaultRowIsStoredWholeAndBuildsTheLiveSettingsAtTheFirstInit) {
    const TClusterSetup d = ClusterSetupStandard();
    EXPECT_EQ(d._Comport, 2);
    EXPECT_EQ(d._baudrate, 5);
    EXPECT_EQ(d._Paritaet, 1);
    EXPECT_EQ(d._Datenbit, 2);
    EXPECT_EQ(d._Stopbit, 1);
    EXPECT_EQ(d._Handshake, 1);
    EXPECT_EQ(d.wiederholung, 15);
    EXPECT_EQ(d.zeichnezeit, 15);
    EXPECT_EQ(d.dft8ft4, 1);
    EXPECT_EQ(d.aft8ft4, 0);
    EXPECT_EQ(d.d4, 0);
    EXPECT_EQ(d.d60, 0xFF);
    // Every alarm switch and everything behind the band switches of the alarm is off.
    const auto* b = reinterpret_cast<const Byte*>(&d);
    for (std::size_t i = offsetof(TClusterSetup, acw); i < offsetof(TClusterSetup, _suche); ++i) EXPECT_EQ(b[i], 0) << i;
    for (Byte v : {d.stimmer, d.ssuche, d.siota, d.alarmklingel, d.alarmtalk, d.alarmannl, d.alarmanna, d.alarmwwv,
                   d.a4, d.a60, d.stat_neuesdxccbestaetigt, d.nNurEuropa})
        EXPECT_EQ(v, 0);

    TClusterSetup r = d;
    r.telnet1Host.Assign("TEST;127.0.0.1:7300");
    r._suche[2].Assign("QRV");
    r.Tel1Init[0].Assign("DL1TST");
    SchreibeZeile(r);
    EXPECT_EQ(oSQLiteDriverListe->FDConnection(eTreiberTabUserEinstellungen)
                  ->ExecSQLScalar(u"SELECT length(Rec) FROM KVCS")
                  .AsLargeInt(),
              4874);
    const TClusterSetup zurueck = LiesZeile();
    EXPECT_GT(zurueck.autore, 0);
    r.autore = zurueck.autore;
    EXPECT_EQ(std::memcmp(&zurueck, &r, sizeof r), 0);

    Setups().getCluster()->initialisiert = false;
    Setups().InitCluster(false, false);
    const ToSetupCluster& c = *Setups().getCluster();
    ASSERT_TRUE(c.initialisiert);
    EXPECT_TRUE(c.DX.ft8ft4);
    EXPECT_FALSE(c.Alarm.ft8ft4);
    EXPECT_TRUE(c.Anzeige.NurEuropa);
    EXPECT_TRUE(c.DX.b60);
    EXPECT_FALSE(c.DX.b4);
    EXPECT_EQ(c.Sonst.ComPort, 2);
    EXPECT_EQ(c.Sonst.Baudrate, 5);
    EXPECT_EQ(c.Anzeige.wiederholung, 15);
    EXPECT_EQ(c.Sonst.Telnet1Host, u"TEST;127.0.0.1:7300");
    EXPECT_EQ(AnsiToString(c.Sonst.Suche[3]), u"QRV");
    EXPECT_EQ(AnsiToString(c.Sonst.Tel1Init[1]), u"DL1TST");
}

TEST_F(ClusterSetupTest, AnEmptyTableLeavesTheLiveSettingsUninitialised) {
    Setups().getCluster()->initialisiert = false;
    Setups().InitCluster(false, true);
    EXPECT_FALSE(Setups().getCluster()->initialisiert);
}

TEST_F(ClusterSetupTest, TheCompleteCloseCorrectsOutdatedNodesInTheRowAndTheNodeList) {
    TClusterSetup r = ClusterSetupStandard();
    r.telnet1Host.Assign("OLD;DB0SUE.DE:7300");
    r.telnet2Host.Assign("MEIN;127.0.0.1:7300");
    SchreibeZeile(r);
    SchreibeDatei({"ZZ9ZZ;zz.example:7000;letzter", "DB0SUE;DB0SUE.DYNDNS.ORG:8000", "aa1aa;a.example:23",
                   "AA1AA;A.EXAMPLE:23"});

    SchliesseKomplett();
    const TClusterSetup k = LiesZeile();
    EXPECT_EQ(AnsiToString(k.telnet1Host.view()), ClusterFeldKorrekturen[0].neu);
    EXPECT_EQ(AnsiToString(k.telnet2Host.view()), u"MEIN;127.0.0.1:7300");

    const std::vector<String> z = LiesDatei();
    for (const char16_t* e : ClusterStandardKnoten) {
        int n = 0;
        for (const String& s : z) n += s.find(e) != String::npos;
        EXPECT_EQ(n, 1) << StringToUtf8(e);
    }
    int twins = 0;
    for (const String& s : z) twins += LowerCase(s) == u"aa1aa;a.example:23";
    EXPECT_EQ(twins, 1);
    for (std::size_t i = 1; i < z.size(); ++i) EXPECT_LT(AnsiCompareText(z[i - 1], z[i]), 0) << i;
    // The outdated line became the node's newer entry (already in the list, so kept once).
    int sue = 0;
    for (const String& s : z) sue += s == ClusterFeldKorrekturen[1].neu;
    EXPECT_EQ(sue, 1);
}

TEST_F(ClusterSetupTest, NothingIsTouchedWhileTheDatabasesCloseFastOrACorrectionRuns) {
    TClusterSetup r = ClusterSetupStandard();
    r.telnet1Host.Assign("OLD;db0sue.de:7300");
    SchreibeZeile(r);
    SchreibeDatei({"X1X;db0sue.de:7300"});

    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    SchliesseKomplett();
    EXPECT_EQ(AnsiToString(LiesZeile().telnet1Host.view()), u"OLD;db0sue.de:7300");
    EXPECT_EQ(LiesDatei(), std::vector<String>{u"X1X;db0sue.de:7300"});

    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = false;
    oDatClustersetup->inKorrektur = true;
    SchliesseKomplett();
    oDatClustersetup->inKorrektur = false;
    EXPECT_EQ(AnsiToString(LiesZeile().telnet1Host.view()), u"OLD;db0sue.de:7300");
    EXPECT_EQ(LiesDatei(), std::vector<String>{u"X1X;db0sue.de:7300"});
}

}  // namespace
