// The cluster setup dialog in the running program with a classic colour scheme: the QSO entry's
// cluster pane "Setup", the communication status window's telnet row, the font dialog's cluster
// setup and the program settings' "DX-Cluster-Setup" open "Setup DX-Alarm"; what the user sets there reaches "KVCS" and the live
// cluster settings.
#include "apps/tests/common/laufendes_programm.h"

#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_dialog.h"
#include "cluster/cluster_setup_dialog_form.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "entry/layout/le_fontscale_dialog.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_pane.h"
#include "entry/panes/komm_status.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/classes.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "settings/einstellungen_form.h"
#include "tables/projects/project_list.h"
#include "ui/widgets/qk_buttons.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The responder tells the dialogs apart by form type and hands the setup dialog and the status
// window to the callbacks a test has set. They run while the dialog is being shown, so a test sets
// them before the click or call that opens it.
class ClusterSetupWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_clustersetupweg_", nullptr, [] {
            oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;  // no right-hand panels
            oSetups->getLayout()->LayoutKv5_intern = 1;
        });
        {
            std::ofstream f(StringToUtf8(Setups().getDirs()->DirEinstellungen + u"telnet.csv"), std::ios::binary);
            // The second node has no third field, so the list also holds a shorter line. The setup
            // dialog offers whole lines, and the tests look for them in that form.
            f << "DB0XYZ;127.0.0.1:7300;Test\r\nDK0WCY;dk0wcy.de:7300\r\n";
        }
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            if (r.Kind != dkForm) {
                a.Answered = false;
                return a;
            }
            // Counts the showings. Without a callback the dialog is cancelled, so a test that sets
            // none changes nothing through it.
            if (auto* f = dynamic_cast<TClusterSetupEingForm*>(r.Form)) {
                ++gezeigt;
                a.Result = aufSetup ? aufSetup(*f) : Integer(mrCancel);
                return a;
            }
            // The click opens the cluster setup from within the settings, so this responder is
            // entered a second time, with the setup form, before the settings form itself is
            // cancelled.
            if (auto* e = dynamic_cast<TEinstellungenKVForm*>(r.Form)) {
                e->panelMenueDXCluster->Click();
                a.Result = mrCancel;
                return a;
            }
            if (auto* k = dynamic_cast<Tcontrolcenterform*>(r.Form)) {
                a.Result = aufStatus ? aufStatus(*k) : Integer(mrCancel);
                return a;
            }
            a.Result = mrOk;
            return a;
        });
    }
    void TearDown() override {
        // The responder captures this fixture and its callbacks, so it is taken out before the
        // program is torn down.
        SetDialogResponder(alt_);
        TLaufendesProgramm::TearDown();
    }
    // Runs a fixed number of rounds, each handling messages and then queued synchronised calls
    // with a wait of up to 1 ms. It checks no condition, so steps that depend on the network use
    // PumpeBis instead.
    static void Warte(int runden = 20) {
        for (int i = 0; i < runden; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(1);
        }
    }

    std::function<Integer(TClusterSetupEingForm&)> aufSetup;
    std::function<Integer(Tcontrolcenterform&)> aufStatus;
    int gezeigt = 0;
    TDialogResponder alt_;
};

TEST_F(ClusterSetupWeg, TheEntrysSetupButtonOpensTheDialogAndItsSettingsReachTheProgram) {
    // With side panels the Setup button would open the panel and not the dialog this test drives.
    ASSERT_FALSE(KV7Fkt(eKV7FktRechts));
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    // Stored in the project before the entry is opened, so that it comes up with its cluster pane.
    logbuch->setLEAnzeigeUnten1(efCluster, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"test");
    TLogEingabeAM& le = OeffneEingabe();
    Warte();
    auto* c = dynamic_cast<TLEControlCluster*>(le.LEControlCluster.get());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->ClusterForm, nullptr);
    ASSERT_NE(c->ClusterForm->btnClusterSetup_, nullptr);

    std::string knoten;
    aufSetup = [&](TClusterSetupEingForm& f) {
        SaveFormScreenshot(&f, u"cluster_setup_Allg");
        // Set on the general page and checked again on the telnet page further down, which shows
        // that the two boxes stand for one setting.
        f.eTelnet1_2->SetChecked(true);
        for (auto [tag, name] : {std::pair{1003, u"cluster_setup_Anzeige"}, std::pair{1004, u"cluster_setup_BandMode"},
                                 std::pair{1005, u"cluster_setup_Suche"}, std::pair{1006, u"cluster_setup_Farbe"},
                                 std::pair{1008, u"cluster_setup_Alarmmeld"}, std::pair{1010, u"cluster_setup_TNC"},
                                 std::pair{1014, u"cluster_setup_TelnetAdress"}, std::pair{1013, u"cluster_setup_Telnet"}}) {
            TPanel* e = f.MenueEintrag(tag);
            // EXPECT with an early exit is used in this callback because ASSERT contains a plain
            // return, which does not compile in a lambda that returns a value.
            EXPECT_NE(e, nullptr);
            if (!e) continue;
            e->Click();
            Warte(5);
            SaveFormScreenshot(&f, name);
        }
        // The telnet page was the last one in the loop, so its form is expected to exist now.
        TClusterSetupEingFormTelnet* t = f.FormTelnet();
        EXPECT_NE(t, nullptr);
        if (!t) return Integer(mrCancel);
        EXPECT_TRUE(t->eTelnet1->Checked());
        EXPECT_TRUE(t->eTelnetHost1->IsEnabled());
        const Integer i = t->eTelnetHost1->Items().IndexOf(u"DB0XYZ;127.0.0.1:7300;Test");
        EXPECT_GE(i, 0);
        t->eTelnetHost1->SetItemIndex(i);
        // Kept in a local of the test so that it can be compared after the dialog has closed.
        knoten = StringToUtf8(t->eTelnetHost1->Text());
        f.MenueEintrag(1003)->Click();
        Warte(5);
        auto* a = f.SeiteAls<TClusterSetupEingFormAnzeige>(eCSAnzeige);
        // Emptied first so that the typed digits do not join the value already there; the digits
        // then go in as typed input.
        a->eWiederholung->SetText(String());
        kv::test::TippeText(a->eWiederholung, u"10");
        // The dialog is ended through its own button, the way a user accepts the settings, and
        // mrNone adds no further result.
        f.btnendekv4->Click();
        return Integer(mrNone);
    };
    c->ClusterForm->btnClusterSetup_->Click();
    Warte();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(knoten, "DB0XYZ;127.0.0.1:7300;Test");
    TdbClustersetup t(eClustersetup, eTreiberSQLite);
    ASSERT_TRUE(t.ErsteZeile());
    const TClusterSetup r = t.getRec();
    EXPECT_NE(r._telnet1, 0);
    EXPECT_EQ(r.telnet1Host.view(), "DB0XYZ;127.0.0.1:7300;Test");
    EXPECT_EQ(r.wiederholung, 10);
    // The live settings follow at once.
    const ToSetupCluster& live = *Setups().getCluster();
    EXPECT_EQ(live.Anzeige.wiederholung, 10);
    // A channel that is on is 0xFF in the live settings, while for the stored row the test asks
    // only for a value other than 0.
    EXPECT_EQ(live.Sonst.Telnet1, 0xFF);
    EXPECT_EQ(StringToUtf8(live.Sonst.Telnet1Host), "DB0XYZ;127.0.0.1:7300;Test");
    // In the classic looks the frame goes after each showing.
    EXPECT_EQ(GehaltenerClusterSetupCtrl(), nullptr);
}

TEST_F(ClusterSetupWeg, TheStatusWindowsTelnetRowAndTheFontDialogOpenTheirPages) {
    TLogEingabeAM& le = OeffneEingabe();
    std::vector<std::string> seiten;
    // Starts at -2 so that an untouched value differs both from -1, no selection, and from 0, the
    // first node.
    Integer auswahl = -2;
    aufSetup = [&](TClusterSetupEingForm& f) {
        seiten.push_back(StringToUtf8(f.pages->ActivePage()->Name()));
        // The form pointer may be null, and the selection is read only while the address page is
        // in front, so the showings on other pages leave the value alone.
        if (TClusterSetupEingFormTelnetadressen* a = f.FormTelnetadressen(); a && f.pages->ActivePage() == f.tabs[eCSTelnetAdressen])
            auswahl = a->eTelnetList->ItemIndex();
        return Integer(mrCancel);
    };
    // The click opens the setup dialog while the status window is still being shown, so the page
    // is recorded before this callback returns.
    aufStatus = [&](Tcontrolcenterform& k) {
        k.btnsetupclustertelnet->Click();
        return Integer(mrCancel);
    };
    TControlCenterCtrl status;
    status.Init(&le);
    status.Execute();
    TLEFontscaleCtrl schrift(false, Projecte().getAktProject(), nullptr);
    schrift.Clustersetup();
    // The program settings' "DX-Cluster-Setup" opens it on its general page.
    oProgrammFkt->ShowProgrammeinstellungen(eProgEinstStartNone);
    // The order follows the three calls above: status window, font dialog, program settings. Each
    // shows the setup dialog exactly once.
    EXPECT_EQ(seiten, (std::vector<std::string>{"tabTelnetAdressen", "tabFarbe", "TabAllgemein"}));
    EXPECT_EQ(auswahl, 0);
}

// With the node connected, a changed setup asks to reconnect; Yes logs in at the node anew, and
// the repetition period set in the dialog makes a spot repeated within it a plain row.
TEST_F(ClusterSetupWeg, YesToTheReconnectQuestionLogsInAgainAndARepeatedSpotIsAPlainRow) {
    // A local server, so the link must be closed before the test ends; the last line does that.
    kvtest::TcpServer node;
    const std::string eintrag = "DB0XYZ;127.0.0.1:" + std::to_string(node.Port()) + ";Test";
    {
        // Replaces the file from SetUp, because the port of this node is known only now.
        std::ofstream f(StringToUtf8(Setups().getDirs()->DirEinstellungen + u"telnet.csv"), std::ios::binary);
        f << eintrag << "\r\n";
    }
    // A copy is changed and handed over whole with setCluster. The other sources are switched off
    // so that this node is the one connection in play.
    ToSetupCluster c = *Setups().getCluster();
    c.Sonst.Telnet1 = 0xFF;
    c.Sonst.Telnet1Host = Utf8ToString(eintrag);
    c.Sonst.TNC = c.Sonst.KVClusterCloud = false;
    c.Sonst.Telnet2 = 0;
    // Cleared first so that the node gets just the two lines set below. They arrive in index
    // order, each ended by CR LF: "DL1ABC", then "sh/dx".
    for (AnsiString& z : c.Sonst.Tel1Init) z.clear();
    c.Sonst.Tel1Init[1] = "DL1ABC";
    c.Sonst.Tel1Init[2] = "sh/dx";
    Setups().setCluster(c);
    Tclusterss& link = Clusterss();
    link.open(eDCD_Alle);
    const auto bis = [](const std::function<bool()>& f) { return PumpeBis(f); };
    ASSERT_TRUE(bis([&] { return link.isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(node.WarteAuf("DL1ABC\r\nsh/dx\r\n"));
    EXPECT_EQ(node.Verbindungen(), 1);

    std::vector<std::string> fragen;
    const TMessageDialogHooks alt = MessageDialogHooks();
    // A copy of the current hooks with one replaced, so the other message dialogs behave as
    // before. The new hook writes to a local of this test and is therefore taken out again after
    // the dialog.
    TMessageDialogHooks h = alt;
    h.JaNeinFrage = [&](const String&, const String& kopf, const String& frage, bool, bool) {
        fragen.push_back(StringToUtf8(kopf + u"|" + frage));
        return Integer(mrYes);
    };
    SetMessageDialogHooks(h);
    aufSetup = [&](TClusterSetupEingForm& f) {
        f.MenueEintrag(1013)->Click();
        Warte(5);
        TClusterSetupEingFormTelnet* t = f.FormTelnet();
        EXPECT_NE(t, nullptr);
        if (!t) return Integer(mrCancel);
        t->eTelnet1->SetChecked(true);
        t->eTelnetHost1->SetItemIndex(t->eTelnetHost1->Items().IndexOf(Utf8ToString(eintrag)));
        f.MenueEintrag(1003)->Click();
        Warte(5);
        auto* a = f.SeiteAls<TClusterSetupEingFormAnzeige>(eCSAnzeige);
        a->eWiederholung->SetText(String());
        kv::test::TippeText(a->eWiederholung, u"10");
        // Drops what the node has received so far, just before the dialog ends, so that the
        // "sh/dx" awaited later can come only from the second login.
        node.Leere();
        f.btnendekv4->Click();
        return Integer(mrNone);
    };
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    logbuch->setLEAnzeigeUnten1(efCluster, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"test");
    TLogEingabeAM& le = OeffneEingabe();
    Warte();
    auto* ctrl = dynamic_cast<TLEControlCluster*>(le.LEControlCluster.get());
    ASSERT_NE(ctrl, nullptr);
    ASSERT_NE(ctrl->ClusterForm, nullptr);
    ctrl->ClusterForm->btnClusterSetup_->Click();
    Warte();
    SetMessageDialogHooks(alt);
    EXPECT_EQ(fragen, (std::vector<std::string>{
                          StringToUtf8(Uebersetze(u"Das Clustersetup wurde verändert.") + u"|" +
                                       Uebersetze(u"Mit geänderten Einstellungen neu verbinden?"))}));
    EXPECT_EQ(Setups().getCluster()->Anzeige.wiederholung, 10);
    // Both conditions are needed: the channel may report open for the first connection, and a
    // second connection alone does not show that the link is ready again.
    ASSERT_TRUE(bis([&] { return node.Verbindungen() == 2 && link.isopen(eDCD_Telnet1); }));
    EXPECT_TRUE(node.WarteAuf("sh/dx\r\n")) << "a new login at the node";

    // Starts from an empty spot table, so that the two rows counted below are the two lines sent
    // here.
    TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
    // The spot carries the current UTC time as hours and minutes, for example 1405Z at 14:05, so
    // it counts as fresh when it is read.
    const std::string spot = "DX de DL2XYZ:    14025.0  JA1ABC       tnx QSO        " +
                             StringToUtf8(Dates().CurrentTimeStringUTC(u"hhnn")) + "Z\r\n";
    node.Sende(spot);
    node.Sende(spot);
    // Reads the table anew on each call and returns the DX mark of the rows from this sender in
    // table order. The loop tests at its end, so it is entered only if there is a first row.
    auto reihen = [] {
        std::vector<Char> dx;
        TdbCluster t(eCluster, eTreiberSQLite);
        if (t.Erste(1, eDBLimitAll, {})) do
                if (StringToUtf8(t.getS()).starts_with("DX de DL2XYZ")) dx.push_back(t.DX());
            while (t.Naechste(false, true));
        return dx;
    };
    // Asserted, because the two checks below index the rows and need both to be there.
    ASSERT_TRUE(bis([&] { return reihen().size() == 2; }));
    EXPECT_EQ(reihen()[0], u'J');
    EXPECT_NE(reihen()[1], u'J') << "the repeat within ten minutes is a plain row";
    // Ends the connection while the local node still exists.
    link.close(false, false, eDCD_Alle);
}

}  // namespace
