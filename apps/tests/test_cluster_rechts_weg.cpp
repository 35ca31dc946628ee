// The DX-alarm panel in the running program with the new layout: the QSO entry's cluster pane
// "Setup" opens the entry's side panel at its DX-alarm group, the panel's groups follow the
// entry's cluster kind and the expert mode, switching internet cluster 1 on and choosing a node of
// the test's own on 127.0.0.1 reaches "KVCS" at once, the simulation link puts a spot into the
// entry's small spot list, and the settings search collects the panel's texts.
#include "apps/tests/common/laufendes_programm.h"

#include "cluster/cluster_dialog_formen.h"
#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_rechts.h"
#include "cluster/cluster_setup_tabelle.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_pane.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/smallctrls.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

// The responder set in SetUp answers the dialogs of the tests below. A test that needs the entry
// calls Eingabe first, because Rechts and Panel are reached through the open entry.
class ClusterRechtsWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // The KV7 scheme goes with the side panels: the first test asserts KV7Fkt(eKV7FktRechts)
        // under it. Expert mode starts on so that switching it off later is a real change.
        Starte("kv_clusterrechtsweg_", {}, [] {
            oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
            oSetups->getWeitere()->Rechts_Expertenmodus = true;
        });
        {
            // Each line is name;host:port;text. The TEST line needs the port the fixture's server
            // got at run time, so the file is written here, and the block closes the stream before
            // anything reads the nodes.
            std::ofstream f(U(Setups().getDirs()->DirEinstellungen + u"telnet.csv"), std::ios::binary);
            f << "DK0WCY;dk0wcy.example:7300;Beispiel\r\nTEST;127.0.0.1:" << server.Port() << ";lokal\r\n";
        }
        Setups().GlobCall_ = u"DL1ABC";
        haupt->SetRechtsCtrlAktiv();  // the side panel, as the shown main window has it
        // The previous responder is kept for TearDown. Requests that are not forms go back
        // unanswered.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            if (r.Kind != dkForm) {
                a.Answered = false;
                return a;
            }
            // The button click does the sending, so the request is returned as unanswered instead
            // of with a result. The spot call entered here is the text the first test later looks
            // for.
            if (auto* f = dynamic_cast<TClusterSimulationForm*>(r.Form)) {
                f->efreq->SetText(u"14025");
                f->eDXCall->SetText(u"JA1ABC");
                if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"cluster_rechts_simulation");
                f->btnSenden->Click();
                a.Answered = false;
                return a;
            }
            a.Result = mrCancel;
            return a;
        });
    }
    void TearDown() override {
        // The responder captures this fixture, so it must be gone before the fixture is. The link
        // is closed next, while the server, a member, still exists.
        SetDialogResponder(alt_);
        Clusterss().close(false, false, eDCD_Alle);
        TLaufendesProgramm::TearDown();
    }
    // The entry with its cluster pane, after its start steps.
    TLogEingabeAM& Eingabe(bool pane) {
        TdbProject* lb = Projecte().getAktProject();
        EXPECT_NE(lb, nullptr);
        // The choice of pane is stored in the logbook project, so it has to be written before the
        // entry is opened. With false the lower pane is efNone and the small list can be tested
        // alone.
        lb->setLEAnzeigeUnten1(pane ? efCluster : efNone, eLELayoutStd);
        lb->Change(eDBChangeStd, u"test");
        TLogEingabeAM& le = OeffneEingabe();
        WarteAufStartschritte(le);
        return le;
    }
    TRechtsCtrlBasis* Rechts(TLogEingabeAM& le) { return dynamic_cast<TRechtsCtrlBasis*>(le.RechtsCtrl()); }
    TClusterControlRechtsCtrl* Panel(TLogEingabeAM& le) {
        TLogeingamControlRechtsCtrl* lr = LERechts(&le);
        return lr ? dynamic_cast<TClusterControlRechtsCtrl*>(lr->ClusterControlRechtsCtrl.get()) : nullptr;
    }
    // Searches for the translated title as part of the caption, because captions also carry markup
    // and state, as in "<b>Kanäle</b> eingeschaltet: Int.1". A title also matches inside a longer
    // caption, which makes the negative checks stricter.
    static bool HatGruppe(TRechtsCtrlBasis& r, const char16_t* titel) {
        const String t = Uebersetze(titel);
        for (const TRechtsCtrlRec& e : r.arr)
            if (e.Feldattribut == eRechtsCtrlGruppeBtn && e.Caption.find(t) != String::npos) return true;
        return false;
    }
    // The control of the element that holds `var`; its group and chapter opened first.
    template <class T>
    T* Control(TRechtsCtrlBasis& r, void* var, Integer attribut = -1) {
        // Elements are matched by the address of their variable, so callers must pass a field of
        // the panel's own record and not of a copy. With several matches the last one wins;
        // attribut narrows the choice, and -1 accepts any kind.
        Integer id = -1;
        for (size_t j = 0; j < r.arr.size(); ++j)
            if (r.arr[j].varpointer == var && (attribut < 0 || r.arr[j].Feldattribut == attribut)) id = Integer(j);
        if (id < 0) return nullptr;
        // A control carries its element's index plus one in Tag, so element 7 is found by Tag 8.
        // Both the scroll box and the upper inner panel are searched, and a box that is null is
        // skipped.
        auto finde = [&]() -> T* {
            for (TWinControl* box : {r.Form_ScrollboxRechtsEinstellungenBox, r.Form_PanelRechtsEinstellungenObenInner})
                for (Integer k = 0; box && k < box->ComponentCount(); ++k)
                    if (auto* c = dynamic_cast<T*>(box->Components(k)); c && c->Tag() == id + 1) return c;
            return nullptr;
        };
        if (T* c = finde()) return c;
        // Walks back to the nearest group element at or before the element: with groups at 4 and
        // 12, element 15 ends at 12. Without a group g becomes -1 and no group is opened.
        Integer g = id;
        while (g >= 0 && r.arr[size_t(g)].Feldattribut != eRechtsCtrlGruppe) --g;
        if (g >= 0) r.OeffneGruppeManuell(r.arr[size_t(g)].Caption);
        Pumpe();
        if (T* c = finde()) return c;
        // Reached only when opening the group did not produce the control. The nearest chapter
        // button from the element upwards, still inside the group, is switched once; an already
        // visible control returned earlier, so its chapter is not switched by mistake.
        for (Integer k = id; k > g; --k)
            if (r.arr[size_t(k)].Feldattribut == eRechtsCtrlKapitelBtn) {
                r.KapitelEinAus(k);
                break;
            }
        Pumpe();
        return finde();
    }

    kvtest::TcpServer server;
    TDialogResponder alt_;
};

TEST_F(ClusterRechtsWeg, TheEntrysSetupOpensTheDXAlarmGroupWhereTheChannelAndTheSimulationWork) {
    TLogEingabeAM& le = Eingabe(true);
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    auto* c = dynamic_cast<TLEControlCluster*>(le.LEControlCluster.get());
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->ClusterForm, nullptr);
    c->ClusterForm->btnClusterSetup_Click();
    Pumpe();
    TRechtsCtrlBasis* r = Rechts(le);
    ASSERT_NE(r, nullptr);
    TLogeingamControlRechtsCtrl* lr = LERechts(&le);
    ASSERT_NE(lr, nullptr);
    EXPECT_TRUE(r->IstSichtbar());
    // If both ids were 0, the comparison below would hold without showing that the group was
    // opened.
    ASSERT_GT(lr->IDRec.ID_Gruppe_ZARador, 0);
    EXPECT_EQ(r->aktGruppeID, lr->IDRec.ID_Gruppe_ZARador);
    TClusterControlRechtsCtrl* p = Panel(le);
    ASSERT_NE(p, nullptr);
    EXPECT_GT(p->IDRec.ID_Gruppe_Kanaele, 0);
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_rechts_eingabe_experte");

    // Internet cluster 1 on, then the node: both are in "KVCS" at once.
    TClusterSetupEingCtrlRec& S = p->RechtsRec.Setup;
    S.cKVClusterCloud_checked = S.etelnet2_checked = S.eTNCNutzen_checked = S.cwsjtx_b = false;
    auto* schalter = Control<TToggleSwitch>(*r, &S.etelnet1_checked, eRechtsCtrlKapitelBtn);
    ASSERT_NE(schalter, nullptr);
    schalter->SetState(tssOn);
    auto* knoten = Control<TComboBox>(*r, &p->RechtsRec.iclusteradressen1_i);
    ASSERT_NE(knoten, nullptr);
    // The box lists the nodes by name, while the setup row checked below stores the whole line
    // from telnet.csv.
    const Integer i = knoten->Items().IndexOf(u"TEST");
    ASSERT_GE(i, 0) << U(knoten->Items().Text());
    knoten->SetItemIndex(i);
    // The handler is called here explicitly to stand for the user's pick; without a handler the
    // step is skipped.
    if (knoten->OnChange) knoten->OnChange(knoten);
    // A table object of its own reads the row back from SQLite, so the checks cover what was
    // stored and not the panel's memory.
    TdbClustersetup t(eClustersetup, eTreiberSQLite);
    ASSERT_TRUE(t.ErsteZeile());
    EXPECT_NE(t.getRec()._telnet1, 0);
    EXPECT_EQ(std::string(t.getRec().telnet1Host.view()), "TEST;127.0.0.1:" + std::to_string(server.Port()) + ";lokal");
    EXPECT_EQ(U(r->arr[size_t(p->IDRec.ID_Gruppe_Kanaele)].Caption),
              U(u"<b>" + Uebersetze(u"Kanäle") + u"</b> " + Uebersetze(u"eingeschaltet") + u": Int.1"));

    // The link connects to that node; "Simulation aufrufen" puts the spot into the entry's small
    // spot list.
    Clusterss().open(eDCD_Alle);
    // Connecting takes a while, so the test keeps the program's messages running until the channel
    // reports open.
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_NE(le.btnLEClusterklein, nullptr);
    // The button toggles, so it is clicked only when it is not down; a blind click could switch
    // the small list off.
    if (!le.btnLEClusterklein->Down()) le.btnLEClusterklein->Click();
    Pumpe();
    // The simulation form is filled in and sent by the responder from SetUp.
    p->ZeigeSimulation(nullptr);
    TLEKleinCluster& k = LEClusterCtrl(&le)->KleinListe();
    const bool da = PumpeBis([&] {
        for (TLabel* l : k.lcluster)
            if (l && U(l->Caption()).find("JA1ABC") != std::string::npos) return true;
        return false;
    });
    EXPECT_TRUE(da);

    // Outside expert mode the rebuilt panel leaves the expert groups out.
    Setups().getWeitere()->Rechts_Expertenmodus = false;
    // The panel is rebuilt explicitly after the change of mode, before its groups are checked.
    r->Aktualisieren(false, true, true);
    Pumpe();
    EXPECT_FALSE(HatGruppe(*r, u"Nicht anzeigen"));
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_rechts_eingabe");
}

TEST_F(ClusterRechtsWeg, TheGroupsFollowTheEntrysClusterKind) {
    TLogEingabeAM& le = Eingabe(true);
    ASSERT_NE(le.btnLEClusterklein, nullptr);
    TRechtsCtrlBasis* r = Rechts(le);
    ASSERT_NE(r, nullptr);
    // The button changes the cluster kind; the panel is then rebuilt explicitly so that its groups
    // are those of the new kind.
    auto baue = [&] {
        r->Aktualisieren(false, true, true);
        Pumpe();
    };
    // Kind 3: the pane alone.
    if (le.btnLEClusterklein->Down()) le.btnLEClusterklein->Click();
    baue();
    EXPECT_EQ(TLogeingamFkt::LEmitCluster(&le), 3);
    // The doubled ampersand is how a caption writes a plain one, and the raw captions are
    // compared, so the title needs it too.
    EXPECT_TRUE(HatGruppe(*r, u"Start && Fenster"));
    EXPECT_FALSE(HatGruppe(*r, u"Anzeigeeinstellungen für kleines Clusterfenster"));
    // Kind 2: pane and small list.
    le.btnLEClusterklein->Click();
    baue();
    EXPECT_EQ(TLogeingamFkt::LEmitCluster(&le), 2);
    EXPECT_TRUE(HatGruppe(*r, u"Start && Fenster"));
    EXPECT_TRUE(HatGruppe(*r, u"Anzeigeeinstellungen für kleines Clusterfenster"));
}

TEST_F(ClusterRechtsWeg, TheSmallListAloneLeavesTheWindowGroupsOut) {
    TLogEingabeAM& le = Eingabe(false);
    ASSERT_NE(le.btnLEClusterklein, nullptr);
    if (!le.btnLEClusterklein->Down()) le.btnLEClusterklein->Click();
    TRechtsCtrlBasis* r = Rechts(le);
    ASSERT_NE(r, nullptr);
    r->Aktualisieren(false, true, true);
    Pumpe();
    // Kind 1 is the small list without the pane. It is asserted first, since missing groups would
    // prove nothing for another kind.
    ASSERT_EQ(TLogeingamFkt::LEmitCluster(&le), 1);
    ASSERT_NE(Panel(le), nullptr);
    EXPECT_TRUE(HatGruppe(*r, u"Anzeigeeinstellungen für kleines Clusterfenster"));
    for (const char16_t* g : {u"Start && Fenster", u"Schriften && Farben", u"Statistik-Tabelle", u"Weitere"})
        EXPECT_FALSE(HatGruppe(*r, g)) << U(g);
}

TEST_F(ClusterRechtsWeg, TheSettingsSearchCollectsThePanelsTexts) {
    KVModulHauptFkt().AufbauSuche();
    ASSERT_NE(KVModulHauptFkt().tsSucheAlleEinstellungen, nullptr);
    const TStringList& ts = *KVModulHauptFkt().tsSucheAlleEinstellungen;
    // Rows of the DX-alarm module (14) name the panel's group and, in capitals, the element.
    bool gefunden = false;
    const String link = UpperCase(Uebersetze(u"Simulation aufrufen"));
    // The semicolon belongs to the prefix, so a module number such as 140 would not match. The
    // element's text is compared in capitals, hence the UpperCase above.
    for (Integer i = 0; i < ts.Count(); ++i)
        if (ts[i].starts_with(u"14;") && ts[i].find(link) != String::npos) gefunden = true;
    EXPECT_TRUE(gefunden);
}

}  // namespace
