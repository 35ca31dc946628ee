// The small-window column of the entry: its buttons pick the card of the small map, the
// satellites, the cluster lines or the flag and start what each card shows; a double click on a
// cluster line takes its spot over; "F3" opens the modal map after the call's post-processing,
// pausing the flag animation meanwhile.
#include "test_cluster_fixture.h"
#include "foundation/dictionary.h"

#include "entry/panes/le_karten_rolle.h"
#include "entry/panes/le_sat.h"
#include "platform/vcl/forms.h"

namespace {

class KleinfensterTest : public ClusterTest {
protected:
    void SetUp() override {
        ClusterTest::SetUp();
        einsatz_ = std::make_unique<TRolleEinsatz<ILEKarten>>(LEKartenRolle(), karten);
    }
    void TearDown() override {
        w.reset();
        einsatz_.reset();
        ClusterTest::TearDown();
    }
    // The card the column shows, by name.
    std::string Karte() const {
        TPanel* k = w->AktiveKleineKarte();
        return k ? StringToUtf8(k->Name()) : std::string();
    }
    bool flaggeLaeuft = false;
    std::vector<std::string> flagge;
    // Stands in for the map module: the flag view and the modal map write down what they do.
    struct TKarten final : TLEKartenNull {
        KleinfensterTest& t;
        std::vector<std::string> modal;
        explicit TKarten(KleinfensterTest& test) : t(test) {}
        bool FlaggeLaeuft(TLogEingabeAM&) override { return t.flaggeLaeuft; }
        void FlaggeTimer(TLogEingabeAM&, bool an) override { t.flagge.push_back(an ? "an" : "aus"); }
        void FlaggeFreigeben(TLogEingabeAM&) override { t.flagge.push_back("frei"); }
        void ZeigeKarteModal(TLogEingabeAM&, const String& call, const String& loc, const TPrefix&, TdbProject*,
                             const String&) override {
            modal.push_back(StringToUtf8(call) + "/" + StringToUtf8(loc));
            t.flagge.push_back("karte");
        }
    } karten{*this};

private:
    std::unique_ptr<TRolleEinsatz<ILEKarten>> einsatz_;
};

TEST_F(KleinfensterTest, TheButtonsPickTheirCardsAndTheClusterCardWaitsForSpots) {
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    c = LEClusterCtrl(w.get());
    ASSERT_NE(c, nullptr);
    c->TimerClusterUeberwachung->SetEnabled(false);
    ASSERT_NE(w->btnLEClusterklein, nullptr);
    EXPECT_EQ(Karte(), "FensterKleinFlagge");
    EXPECT_EQ(StringToUtf8(Trim(w->lcluster[0]->Caption())), StringToUtf8(Trim(Uebersetze(u" nicht initialisiert..."))));
    Setups().getCluster()->Anzeige.LEKleinDX = true;
    Setups().getCluster()->Anzeige.LEKleinAlarm = false;
    Setups().getCluster()->Anzeige.LEKleinAlle = false;
    link.offen = {eDCD_Telnet1};
    w->btnLEClusterklein->Click();
    EXPECT_TRUE(w->btnLEClusterklein->Down());
    EXPECT_FALSE(w->btnLEFlaggeKlein->Down());
    EXPECT_EQ(Karte(), "FensterKleinCluster");
    EXPECT_EQ(StringToUtf8(w->lcluster[0]->Caption()), StringToUtf8(Uebersetze(u"Cluster auf Empfang...")));
    EXPECT_EQ(StringToUtf8(w->lcluster[1]->Caption()), "warte auf DX-Spots...");
    EXPECT_EQ(w->pFensterKleinCluster->Color(), RGB(252, 233, 226));
    // The pane's tick writes its small list into the window's lines.
    w->lcluster[2]->SetCaption(u"K1ABC      14025.0 1234 W1                                         C");
    w->lcluster[3]->SetCaption(u"DL1AB       7012.5 1235 DL                                         C");
    Foto(w.get(), "le_kleinfenster_cluster");
    // The other cards; the map and satellite cards free the flag view's animation object.
    w->btnLEKarteKlein->Click();
    EXPECT_EQ(Karte(), "FensterKleinKarte");
    w->btnLESatKlein->Click();
    EXPECT_EQ(Karte(), "FensterKleinSat");
    EXPECT_EQ(flagge, (std::vector<std::string>{"frei", "frei"}));
    // The flag card: the cluster pane is not shown, so the link closes unless it runs in the
    // background.
    link.Hintergrund = true;
    w->btnLEFlaggeKlein->Click();
    EXPECT_EQ(Karte(), "FensterKleinFlagge");
    EXPECT_EQ(link.offen, std::set<enumDCD>{eDCD_Telnet1});
    link.Hintergrund = false;
    w->btnLEClusterklein->Click();
    w->btnLEFlaggeKlein->Click();
    EXPECT_TRUE(link.offen.empty());
    Foto(w.get(), "le_kleinfenster_flagge");
}

TEST_F(KleinfensterTest, ADoubleClickOnAClusterLineTakesItsSpotOver) {
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    w->Felder.ecall->SetText(u"DL9XYZ");
    TLabel* z = w->lcluster[4];
    // A line that does not decode leaves the QSO being typed.
    z->SetCaption(u"warte auf DX-Spots...");
    z->OnDblClick(z);
    EXPECT_EQ(StringToUtf8(w->Felder.ecall->Text()), "DL9XYZ");
    z->SetCaption(u"K1ABC      14025.0 1234 W1                                         C");
    z->OnDblClick(z);
    EXPECT_EQ(StringToUtf8(w->Felder.ecall->Text()), "K1ABC");
    EXPECT_EQ(StringToUtf8(w->Felder.efreq1->Text()).substr(0, 6), "14,025");
    EXPECT_FALSE(link.ClusterSperre);
}

TEST_F(KleinfensterTest, F3OpensTheModalMapWithTheFlagAnimationPaused) {
    const std::vector<std::string>& modal = karten.modal;
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    ASSERT_NE(w->btnLEKarte, nullptr);
    EXPECT_EQ(StringToUtf8(w->btnLEKarte->Caption()), "F3");
    // Before the window is ready nothing opens.
    w->forminitok = false;
    w->btnLEKarte->Click();
    EXPECT_TRUE(modal.empty());
    w->forminitok = true;
    w->timerstart->SetEnabled(false);
    w->Felder.ecall->SetText(u"dl1abc");
    w->Felder.eloc->SetText(u"JO31");
    flaggeLaeuft = true;
    w->btnLEKarte->Click();
    EXPECT_EQ(modal, std::vector<std::string>{"DL1ABC/JO31"});
    EXPECT_EQ(flagge, (std::vector<std::string>{"aus", "karte", "an"}));
    // A flag that does not run stays off.
    flagge.clear();
    flaggeLaeuft = false;
    w->btnLEKarte->Click();
    EXPECT_EQ(flagge, std::vector<std::string>{"karte"});
}

}  // namespace
