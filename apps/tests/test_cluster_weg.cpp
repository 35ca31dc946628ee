// The road of a spot in the running program: a node server of the test's own on 127.0.0.1 as node
// 1, started automatically with the QSO entry; the login reaches the node, the cluster pane and the
// communication status window show the connection, the node's spots fill the entry's small spot
// list, a double click takes a spot into the entry, and a flood leaves the entry answering keys.
#include "apps/tests/common/laufendes_programm.h"

#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_tabelle.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/komm_status.h"
#include "entry/panes/le_cluster_rolle.h"
#include "foundation/dictionary.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"

#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

class ClusterWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_clusterweg_");
        {
            TClusterSetup r = ClusterSetupStandard();
            const std::string knoten = "TEST;127.0.0.1:" + std::to_string(server.Port()) + ";";
            r.telnet1Host.Assign(knoten.c_str());
            r.automatisch = 1;
            r._telnet1 = 1;
            r._telnet2 = 0;
            r._TNC = 0;
            r.Tel1Init[0].Assign("DL1ABC");
            TdbClustersetup t(eClustersetup, eTreiberSQLite);
            t.LeereTabelle(false);
            t.Clear();
            t.setRec(r);
            ASSERT_TRUE(t.Add());
        }
        Neustart();
    }
    static bool PumpeBis(const std::function<bool()>& fertig, int ms = 8000) {
        const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
        while (!fertig()) {
            if (GetTickCount64() > bis) return false;
            Pumpe(1);
        }
        return true;
    }
    static TLEKleinCluster& Klein(TLogEingabeAM& le) { return LEClusterCtrl(&le)->KleinListe(); }
    static String DXZeile(const String& call, const String& freq) {
        return u"DX de DL2XYZ:    " + freq + u"  " + call + u"       CQ CQ                          1530Z";
    }
    kvtest::TcpServer server;
};

TEST_F(ClusterWeg, OpeningTheEntryConnectsAndTheNodesSpotsReachTheSmallListAndTheEntry) {
    TLogEingabeAM& le = OeffneEingabe();
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(PumpeBis([&] { return server.Empfangen().find("sh/dx\r\n") != std::string::npos; }));
    EXPECT_EQ(server.Empfangen(), "DL1ABC\r\nsh/dx\r\n");
    EXPECT_TRUE(LEClusterDienste().Zustand(eDCD_Telnet1).offen);

    // The user shows the small spot list: it waits for spots.
    ASSERT_NE(le.btnLEClusterklein, nullptr);
    le.btnLEClusterklein->Click();
    Pumpe();
    EXPECT_EQ(StringToUtf8(le.lcluster[0]->Caption()), StringToUtf8(Uebersetze(u"Cluster auf Empfang...")));
    Setups().getCluster()->Anzeige.LEKleinAlle = true;
    for (int i = 1; i <= 3; ++i)
        server.Sende(StringToAnsi(DXZeile(u"JA" + IntToStr(i) + u"ABC", u"14025.0") + u"\r\n"));
    TLEKleinCluster& k = Klein(le);
    TLabel* letzte = nullptr;
    const bool da = PumpeBis([&] {
        const int max = ClusterKlein().MaxLabelLEKlein;
        letzte = max >= 1 && max <= 15 ? k.lcluster[std::size_t(max - 1)] : nullptr;
        return letzte && StringToUtf8(letzte->Caption()).find("JA3ABC") != std::string::npos;
    });
    ASSERT_TRUE(da) << (letzte ? StringToUtf8(letzte->Caption()) : std::string("no label"));
    EXPECT_NE(StringToUtf8(k.lcluster[std::size_t(ClusterKlein().MaxLabelLEKlein - 2)]->Caption()).find("JA2ABC"),
              std::string::npos);
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_weg_eingabe");

    // A double click takes the spot's call and frequency into the entry.
    ASSERT_TRUE(letzte->OnDblClick);
    letzte->OnDblClick(letzte);
    Pumpe();
    EXPECT_EQ(StringToUtf8(le.Felder.ecall->Text()), "JA3ABC");
    // The entry shows MHz in its own format ("14,0250" with a decimal comma).
    std::string mhz = StringToUtf8(le.Felder.efreq1->Text());
    for (char& c : mhz)
        if (c == ',') c = '.';
    EXPECT_NEAR(std::atof(mhz.c_str()), 14.025, 1e-9) << mhz;

    // The communication status window shows telnet 1 open.
    bool gruen = false;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<Tcontrolcenterform*>(r.Form)) {
            gruen = f->stelnet1 && f->stelnet1->Color() == clGreen;
            if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"cluster_weg_status");
            a.Result = mrCancel;
            return a;
        }
        a.Answered = false;
        return a;
    });
    TControlCenterCtrl status;
    status.Init(&le);
    status.Execute();
    SetDialogResponder(alt);
    EXPECT_TRUE(gruen);

    // A flood: 5,000 spots a second for two seconds; the entry keeps answering typed keys.
    le.Felder.ecall->SetText(String());
    le.Felder.ecall->SetFocus();
    std::string stoss;
    for (int i = 0; i < 500; ++i) stoss += StringToAnsi(DXZeile(u"K" + IntToStr(i % 10) + u"FL", u"7005.0") + u"\r\n");
    const auto t0 = std::chrono::steady_clock::now();
    UInt64 laengste = 0;
    for (int n = 0; n < 20; ++n) {
        server.Sende(stoss);
        const UInt64 a = GetTickCount64();
        kv::test::TippeText(le.Felder.ecall, n % 2 ? u"A" : u"B");
        laengste = std::max(laengste, GetTickCount64() - a);
        while (std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(100 * (n + 1))) Pumpe(1);
    }
    EXPECT_EQ(StringToUtf8(le.Felder.ecall->Text()).size(), 20u);
    EXPECT_LT(laengste, 500u);
}

}  // namespace
