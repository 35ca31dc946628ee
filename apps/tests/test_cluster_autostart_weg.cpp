// The automatic cluster start in the running program: a node server of the test's own on
// 127.0.0.1 as node 1 with "automatisch starten" on. The QSO entry opened from the log check's
// quick search connects nothing, a normal opening connects; the entry's cluster pane shows its source
// lamp green and flashes it on the node's traffic; a node whose host does not resolve shows no box
// at the automatic start but does when the user connects.
#include "apps/tests/common/cluster_knoten.h"
#include "apps/tests/common/knoten_programm.h"

#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_tabelle.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_pane.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/vcl/dialogs.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

class ClusterAutostartWeg : public kvtest::TKnotenProgramm {
protected:
    // Node 1 is `knoten` ("" for the local server), started automatically, telnet 1 only.
    void Beginne(const std::string& knoten = {}) {
        Starte("kv_clusterautostart_");
        ASSERT_TRUE(kvtest::SchreibeClusterKnoten(knoten.empty() ? kvtest::LokalerKnoten(server.Port()) : knoten));
        Neustart();
    }
    void TearDown() override {
        Clusterss().close(false, false, eDCD_Alle);
        TLaufendesProgramm::TearDown();
    }
    // The entry's bottom pane shows the cluster.
    static void MitClusterPane() {
        TdbProject* lb = Projecte().getAktProject();
        ASSERT_NE(lb, nullptr);
        lb->setLEAnzeigeUnten1(efCluster, eLELayoutStd);
        lb->Change(eDBChangeStd, u"test");
    }
    static Integer SpeichereQSO() {
        TdbProject* lb = Projecte().getAktProject();
        TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, u"JA1ABC");
        q.LbSet(1, u"01.02.2024");
        q.LbSet(44, u"12:00");
        q.LbSet(16, u"CW");
        q.LbSet(18, u"14,025");
        EXPECT_TRUE(q.Add(eDBChangeStd, false));
        return q.getWorkRefNr();
    }
};

TEST_F(ClusterAutostartWeg, OpenedFromTheLogChecksQuickSearchTheEntryConnectsNothingWhileANormalOpeningConnects) {
    Beginne();
    MitClusterPane();
    const Integer ref = SpeichereQSO();
    ASSERT_GT(ref, 0);
    // The small entry window shown over the caller for 1.5 s, long enough for its start timers,
    // its cluster pane's set-up and the first ticks of its cluster supervision.
    bool gezeigt = false, verbunden = false;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind != dkForm || !dynamic_cast<TLogEingabeAM*>(r.Form)) {
            a.Answered = false;
            return a;
        }
        gezeigt = true;
        PumpeFuer(1500);
        verbunden = verbunden || Clusterss().isopen(eDCD_Alle) || !server.Empfangen().empty();
        a.Result = mrCancel;
        return a;
    });
    KVModulLEFkt().ZeigeKlein(haupt, ref, String(), eShowLogCheckSchnellsuche, Projecte().getAktProject(), false);
    EXPECT_TRUE(gezeigt) << (boxen.empty() ? std::string() : boxen.back());
    EXPECT_FALSE(verbunden);
    SetDialogResponder(alt);
    EXPECT_FALSE(Clusterss().isopen(eDCD_Alle));
    EXPECT_EQ(server.Empfangen(), "");

    OeffneEingabe();
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(PumpeBis([&] { return server.Empfangen().find("sh/dx\r\n") != std::string::npos; }));
}

TEST_F(ClusterAutostartWeg, ThePanesSourceLampLightsWhenConnectedAndFlashesOnTheNodesTraffic) {
    Beginne();
    MitClusterPane();
    TLogEingabeAM& le = OeffneEingabe();
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    TLEControlCluster* c = LEClusterCtrl(&le);
    ASSERT_NE(c, nullptr);
    TLogeingam_ClusterForm* f = c->ClusterForm;
    ASSERT_NE(f, nullptr);
    TqkBitBtn* lampe = f->btnQuelle[1];  // telnet 1
    ASSERT_NE(lampe, nullptr);
    ASSERT_TRUE(PumpeBis([&] { return lampe->qkKindKv5() == bkLeuchtpunktGruen; })) << int(lampe->qkKindKv5());
    EXPECT_TRUE(lampe->Visible());
    EXPECT_EQ(U(f->labeltrennen2->Caption()), U(Uebersetze(u"verbunden")));

    // A line from the node: the source lamp and the connection light flash bright, and the next
    // tick brings them to plain green. The pane's supervision timer is held meanwhile and its tick
    // run by hand: on a loaded machine the line and a due tick may be handled in one pass, so that
    // the bright state is never seen between two looks.
    ASSERT_TRUE(server.WarteAuf("DL1ABC\r\n", kWarteGrenzeMs));  // the node's session is up
    c->TimerClusterUeberwachung->SetEnabled(false);
    const auto blitzt = [&] {
        return PumpeBis([&] { return lampe->qkKindKv5() == bkLeuchtpunktHellgruen && f->Licht() == 2; });
    };
    const auto naechsterTick = [&] {
        c->TimerClusterUeberwachungTimer();
        return lampe->qkKindKv5() == bkLeuchtpunktGruen && f->Licht() == 1;
    };
    server.Sende("DX de DL2XYZ:    14025.0  JA1ABC       CQ CQ                          1530Z\r\n");
    EXPECT_TRUE(blitzt()) << int(lampe->qkKindKv5()) << " " << f->Licht() << " connected " << server.Verbindungen();
    EXPECT_TRUE(naechsterTick()) << int(lampe->qkKindKv5()) << " " << f->Licht();
    // The next line flashes them again.
    server.Sende("DX de DL2XYZ:    14025.0  JA2ABC       CQ CQ                          1530Z\r\n");
    EXPECT_TRUE(blitzt()) << int(lampe->qkKindKv5()) << " " << f->Licht();
    EXPECT_TRUE(naechsterTick()) << int(lampe->qkKindKv5()) << " " << f->Licht();
    c->TimerClusterUeberwachung->SetEnabled(true);

    // The user disconnects: lamp and light go grey.
    c->Trennen(eDCD_Telnet1);
    EXPECT_TRUE(PumpeBis([&] { return lampe->qkKindKv5() == bkLeuchtpunktgrau && f->Licht() == 0; }));
}

TEST_F(ClusterAutostartWeg, AnUnresolvableNodeShowsNoBoxAtTheAutomaticStartButWhenTheUserConnects) {
    Beginne("BAD;a..b:7300;");
    TLogEingabeAM& le = OeffneEingabe();
    // The automatic start tried the node: commerror 2, written to the protocol, no box.
    ASSERT_TRUE(PumpeBis([] { return Clusterss().Quelle(eDCD_Telnet1).commerror() == 2; }));
    PumpeFuer(300);
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_FALSE(Clusterss().isopen(eDCD_Alle));

    // The user connects through the entry's cluster functions: the box says why it failed.
    TLEControlCluster* c = LEClusterCtrl(&le);
    ASSERT_NE(c, nullptr);
    c->Verbinden(eDCD_Telnet1);
    ASSERT_TRUE(PumpeBis([&] { return !boxen.empty(); }));
    EXPECT_EQ(boxen.front(), U(Uebersetze(u"Host-Adresse nicht gefunden:") + u" a..b\r\n" +
                               Uebersetze(u"Der Internetcluster konnte nicht geöffnet werden. Evtl.ist er heute "
                                          u"nicht erreichbar.")));
    EXPECT_EQ(Clusterss().Quelle(eDCD_Telnet1).commerror(), 2);
}

}  // namespace
