// The program's telnet session as the link's source, against a node server of the test's own on
// 127.0.0.1: the link opens it from the settings, the login goes out, the node's pieces reach the
// spot table as whole lines (also a line split over two reads and text under the lock), and a
// remote close hands on the unended rest.
#include "cluster/cluster_link.h"
#include "cluster/cluster_tabellen.h"
#include "cluster/cluster_telnet_quelle.h"
#include "core/settings/setups.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

bool PumpeBis(const std::function<bool()>& fertig, int ms = 5000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return true;
}
void Pumpe(int ms) { PumpeBis([] { return false; }, ms); }

std::vector<std::string> Zeilen() {
    std::vector<std::string> r;
    TdbCluster t(eCluster, eTreiberSQLite);
    if (t.Erste(1, eDBLimitAll, {})) do
            r.push_back(StringToUtf8(t.getS()));
        while (t.Naechste(false, true));
    return r;
}

class ClusterTelnetQuelle : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        alt_ = *Setups().getCluster();
        ToSetupCluster c = alt_;
        c.Sonst.TNC = c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
        c.Sonst.Telnet1 = 1;
        c.Sonst.Telnet2 = 0;
        c.Anzeige.wiederholung = 0;
        c.Sonst.Telnet1Host = u"TEST;127.0.0.1:" + IntToStr(server.Port()) + u";";
        for (AnsiString& z : c.Sonst.Tel1Init) z.clear();
        c.Sonst.Tel1Init[1] = "DL1ABC";
        c.Sonst.Tel1Init[2] = "sh/dx";
        Setups().setCluster(c);
        TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
    }
    void TearDown() override {
        Clusterss().ClusterSperre = false;
        Clusterss().close(false, false, eDCD_Alle);
        Setups().setCluster(alt_);
        TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
    }
    kvtest::TcpServer server;
    ToSetupCluster alt_;
};

TEST_F(ClusterTelnetQuelle, TheNodesTextReachesTheSpotTableAsWholeLinesInOrder) {
    Tclusterss& l = Clusterss();
    ASSERT_NE(dynamic_cast<TTelnetQuelle*>(&l.Quelle(eDCD_Telnet1)), nullptr);
    ASSERT_NE(dynamic_cast<TTelnetQuelle*>(&l.Quelle(eDCD_Telnet2)), nullptr);
    l.open(eDCD_Alle);
    ASSERT_TRUE(PumpeBis([&] { return l.isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(server.WarteAuf("sh/dx\r\n"));
    EXPECT_EQ(server.Empfangen(), "DL1ABC\r\nsh/dx\r\n");
    EXPECT_EQ(l.Quelle(eDCD_Telnet1).commerror(), 0);

    // A line split over two reads is parsed once, whole, when its end comes.
    server.Sende("To ALL de DL2XYZ: first\r\nTo ALL de DL2XYZ: sec");
    ASSERT_TRUE(PumpeBis([] { return Zeilen().size() == 1; }));
    Pumpe(200);
    server.Sende("ond\r\n");
    ASSERT_TRUE(PumpeBis([] { return Zeilen().size() == 2; }));

    // Text under the lock waits and goes on in order once it clears.
    l.ClusterSperre = true;
    server.Sende("To ALL de DL2XYZ: third\r\n");
    Pumpe(300);
    EXPECT_EQ(Zeilen().size(), 2u);
    l.ClusterSperre = false;
    ASSERT_TRUE(PumpeBis([] { return Zeilen().size() == 3; }));

    // Sending goes through the same session.
    server.Leere();
    EXPECT_TRUE(l.schreibe("sh/wwv\r\n", false, false, eDCD_Telnet1));
    EXPECT_TRUE(server.WarteAuf("sh/wwv\r\n"));

    // The node ends the connection: the unended last line goes on and the source counts closed.
    server.Sende("To ALL de DL2XYZ: bye");
    Pumpe(200);
    server.Trenne();
    ASSERT_TRUE(PumpeBis([&] { return !l.isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(PumpeBis([] { return Zeilen().size() == 4; }));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"To ALL de DL2XYZ: first", "To ALL de DL2XYZ: second",
                                                  "To ALL de DL2XYZ: third", "To ALL de DL2XYZ: bye"}));
    EXPECT_FALSE(l.schreibe("sh/dx\r\n", false, false, eDCD_Telnet1));
}

}  // namespace
