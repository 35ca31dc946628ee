// The entry's cluster pane controller: connecting and disconnecting sources, the automatic start,
// the small cluster window, the Top-Alarm arrangement, and the decoding of spots for a take-over
// (cluster lines, lines of the small list, messages of the companion app).
#include "test_cluster_fixture.h"
#include "foundation/dictionary.h"

#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/ref/mode_table.h"

namespace {

TEST(ClusterZeile, FrequencyAndTimeOfAClusterLine) {
    struct {
        const char16_t* zeile;
        double mhz;
        const char* zeit;
    } faelle[] = {
        {u"DX de DL1AB:     14025.0  K1ABC  cq 1234Z", 14.025, "1234"},
        {u"DX de DL1AB:     14025.0  K1ABC  cq 1234Z JN48", 14.025, "1234"},
        {u"DX de DL1AB: 14025.0  K1ABC cq 1234Z", 14.025, "1234"},  // one blank after the colon
        {u"DX de DL1AB:14025.0  K1ABC cq 1234Z", 14.025, "1234"},   // none
        {u"dx de DL1AB:   7012,5  K1ABC", 7.0125, ""},
        {u"DX de DL1AB:", 0, ""},
        {u"", 0, ""},
    };
    for (const auto& f : faelle) {
        double mhz = -1;
        String zeit, zahl;
        LEClusterZeileZerlegen(f.zeile, mhz, zeit, zahl);
        EXPECT_NEAR(mhz, f.mhz, 1e-9) << StringToUtf8(f.zeile);
        EXPECT_EQ(StringToUtf8(zeit), f.zeit) << StringToUtf8(f.zeile);
    }
}

TEST(ClusterZeile, SmallListLines) {
    double mhz = 0;
    String call, mode;
    ASSERT_TRUE(LEKleinClusterZeile(u"K1ABC      14025.0 12:34 W1                                         C", mhz,
                                    call, mode));
    EXPECT_NEAR(mhz, 14.025, 1e-9);
    EXPECT_EQ(StringToUtf8(call), "K1ABC");
    // A second word with letters, and an empty line, are no spot; nothing is set.
    for (const char16_t* z : {u"K1ABC 14O25.0 12:34", u"K1ABC warte", u"", u"   "}) {
        double m = -1;
        String c = u"x";
        EXPECT_FALSE(LEKleinClusterZeile(z, m, c, mode)) << StringToUtf8(z);
        EXPECT_EQ(m, -1);
        EXPECT_EQ(StringToUtf8(c), "x");
    }
}

TEST_F(ClusterTest, TheAppsSpotTakesTheStoredSpotsExactFrequencyAndMode) {
    Spots({{"K1ABC", "7.0101", "DX de W1AW:  7010.1  K1ABC  1200Z", "", 'C'},
           {"K1ABC", "14.0251", "DX de W1AW:  14025.1  K1ABC  1201Z", "", 'C'},
           {"K1ABCD", "14.025", "DX de W1AW:  14025.0  K1ABCD  1202Z", "", 'S'}});
    dienste->getMode = [](const String& zeile, bool&) -> String {
        return zeile.find(u"14025.1") != String::npos ? String(u"RTTY") : String();
    };
    double mhz = 0;
    String call, mode;
    ASSERT_TRUE(LETetherClusterZeile(u"K1ABC;14,025", mhz, call, mode));
    EXPECT_EQ(StringToUtf8(call), "K1ABC");
    EXPECT_NEAR(mhz, 14.0251, 1e-9);
    EXPECT_EQ(StringToUtf8(mode), "RTTY");
    // No stored spot matches: the text's frequency, the mode of code 0 for it.
    ASSERT_TRUE(LETetherClusterZeile(u"K1XYZ;14,025", mhz, call, mode));
    EXPECT_NEAR(mhz, 14.025, 1e-9);
    EXPECT_EQ(StringToUtf8(mode), StringToUtf8(Modi().GetModeCode2string(0, u"14,025")));
    // A call with SQL in it is a plain value.
    ASSERT_TRUE(LETetherClusterZeile(u"K1ABC') OR (1=1;14,025", mhz, call, mode));
    EXPECT_NEAR(mhz, 14.025, 1e-9);
    EXPECT_FALSE(LETetherClusterZeile(u"K1ABC;14.025 MHz", mhz, call, mode));
    EXPECT_EQ(StringToUtf8(call), "K1ABC");
}

TEST_F(ClusterTest, ConnectAndDisconnect) {
    OeffneMitCluster();
    // All: any open source closes all; then all enabled sources open.
    link.offen = {eDCD_Telnet2};
    c->Trennen(eDCD_Alle);
    EXPECT_TRUE(link.offen.empty());
    c->Trennen(eDCD_Alle);
    EXPECT_EQ(link.offen, link.aktiviert);
    // One source toggles itself.
    c->Trennen(eDCD_Telnet1);
    EXPECT_EQ(link.offen.count(eDCD_Telnet1), 0u);
    // Verbinden: an open source closes, a closed one opens all.
    link.offen = {eDCD_TNC};
    c->Verbinden(eDCD_TNC);
    EXPECT_TRUE(link.offen.empty());
    c->Verbinden(eDCD_TNC);
    EXPECT_EQ(link.offen, link.aktiviert);
    // The pane's link button and the cloud button go through the same road; the cloud button
    // switches the cloud use on when it connects.
    link.offen.clear();
    Setups().getExtern()->NutzeCloudOnlineLog = false;
    f->btnQuelle[3]->Click();
    EXPECT_TRUE(Setups().getExtern()->NutzeCloudOnlineLog);
    EXPECT_EQ(link.offen, std::set<enumDCD>{eDCD_ClusterCloud});
    // Disconnecting leaves the cloud use as it is.
    Setups().getExtern()->NutzeCloudOnlineLog = false;
    f->btnQuelle[3]->Click();
    EXPECT_FALSE(Setups().getExtern()->NutzeCloudOnlineLog);
    EXPECT_TRUE(link.offen.empty());
    f->btnQuelle[3]->Click();
    f->btnTrennen_->Click();
    EXPECT_TRUE(link.offen.empty());
}

TEST_F(ClusterTest, TopAlarmAsksForTheUnsavedQSOAndReopensTheEntry) {
    OeffneMitCluster();
    std::vector<std::string> fragen;
    TMessageDialogHooks h = MessageDialogHooks();
    const TMessageDialogHooks alt = h;
    h.JaNeinFrage = [&fragen](const String&, const String& u, const String&, bool, bool) {
        fragen.push_back(StringToUtf8(u));
        return 7;
    };
    SetMessageDialogHooks(h);
    Setups().getCluster()->Anzeige.TopAlarm = false;
    w->Felder.ecall->SetText(u"DL1ABC");
    f->btnClusterTopAlarm->Click();
    SetMessageDialogHooks(alt);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], StringToUtf8(Uebersetze(u"QSO speichern?")));
    EXPECT_TRUE(Setups().getCluster()->Anzeige.TopAlarm);
    EXPECT_TRUE(w->closeverlangt);
    EXPECT_TRUE(f->PreloadUngueltig);
    EXPECT_FALSE(w->Visible());
}

TEST_F(ClusterTest, TheAutomaticStartOpensOnceAndOnlyAfterTheEntryIsReady) {
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    c = LEClusterCtrl(w.get());
    ASSERT_NE(c, nullptr);
    c->TimerClusterUeberwachung->SetEnabled(false);
    link.automatisch = true;
    // No pane form until the split shows the pane.
    EXPECT_EQ(c->GetBrow(), nullptr);
    EXPECT_EQ(c->GetKeyNrBrow(), 0);
    w->forminitok = false;
    c->ClusterKleinAn(nullptr, nullptr, nullptr);
    EXPECT_TRUE(link.offen.empty());
    EXPECT_TRUE(c->startclusterbeiformshow);
    w->forminitok = true;
    c->ClusterStartAuto();
    EXPECT_EQ(link.offen, link.aktiviert);
    EXPECT_TRUE(c->warautostart);
    EXPECT_FALSE(c->startclusterbeiformshow);
    // After a manual disconnect the small window does not reconnect.
    c->Trennen(eDCD_Alle);
    c->ClusterKleinAn(nullptr, nullptr, nullptr);
    EXPECT_TRUE(link.offen.empty());
    // A second automatic start does nothing without a new request.
    c->ClusterStartAuto();
    EXPECT_TRUE(link.offen.empty());
}

TEST_F(ClusterTest, TheShownEntryStartsTheLinkAutomaticallyOnce) {
    link.automatisch = true;
    bool member = true;
    dienste->memberNichtLaden = [&member](bool v) { member = v; };
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    c = LEClusterCtrl(w.get());
    ASSERT_NE(c, nullptr);
    // The entry's own timer, once the entry is ready.
    w->aktiv = true;
    w->forminitok = true;
    Warte(450);
    EXPECT_FALSE(member);
    EXPECT_EQ(link.offen, link.aktiviert);
    EXPECT_TRUE(c->warautostart);
    c->Trennen(eDCD_Alle);
    Warte(450);
    EXPECT_TRUE(link.offen.empty());
    EXPECT_EQ(link.geoeffnet, 1);
}

TEST_F(ClusterTest, TheSmallClusterWindowWaitsForItsKindOfSpots) {
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    c = LEClusterCtrl(w.get());
    ASSERT_NE(c, nullptr);
    auto* panel = new TPanel(w.get());
    auto* z1 = new TLabel(w.get());
    auto* z2 = new TLabel(w.get());
    struct {
        bool alle, dx, alarm;
        const char* text;
        TColor farbe;
    } faelle[] = {
        {true, false, false, "warte auf Meldungen...", RGB(251, 252, 208)},
        {false, true, true, "warte auf DX+Alarm...", RGB(252, 233, 226)},
        {false, true, false, "warte auf DX-Spots...", RGB(252, 233, 226)},
        {false, false, true, "warte auf Alarm-Spots...", RGB(252, 233, 226)},
    };
    link.offen = {eDCD_Telnet1};
    for (const auto& fa : faelle) {
        ToSetupClusterAnzeige& a = Setups().getCluster()->Anzeige;
        a.LEKleinAlle = fa.alle, a.LEKleinDX = fa.dx, a.LEKleinAlarm = fa.alarm;
        z1->SetCaption(Uebersetze(u" nicht initialisiert..."));
        z2->SetCaption(String());
        c->ClusterKleinAn(panel, z1, z2);
        EXPECT_EQ(StringToUtf8(z1->Caption()), StringToUtf8(Uebersetze(u"Cluster auf Empfang...")));
        EXPECT_EQ(StringToUtf8(z2->Caption()), fa.text);
        EXPECT_EQ(panel->Color(), fa.farbe) << fa.text;
    }
    // Spots already shown stay.
    z1->SetCaption(u"K1ABC      14025.0");
    c->ClusterKleinAn(panel, z1, z2);
    EXPECT_EQ(StringToUtf8(z1->Caption()), "K1ABC      14025.0");
    // Nothing open: the green panel, the texts untouched.
    link.offen.clear();
    c->ClusterKleinAn(panel, z1, z2);
    EXPECT_EQ(panel->Color(), RGB(231, 254, 224));
}

TEST_F(ClusterTest, TopAlarmWindowTakesTheStoredOrTheDefaultBounds) {
    Oeffne(efNone, efNone, efNone, efNone, efNone);
    c = LEClusterCtrl(w.get());
    ASSERT_NE(c, nullptr);
    c->InitForm();
    w->Constraints().MinHeight = 0;
    ToSetupWeitere& we = *Setups().getWeitere();
    we.topalarmwidth = 0;
    we.topalarmhochkant = false;
    c->UmschaltungZuTopAlarm();
    EXPECT_EQ(w->Left(), 0);
    EXPECT_EQ(w->Height(), w->Wert2ScreenX(300, eFontFaktorWidth));
    we.topalarmhochkant = true;
    c->UmschaltungZuTopAlarm();
    EXPECT_EQ(w->Width(), w->Wert2ScreenX(300, eFontFaktorWidth));
    we.topalarmleft = 40, we.topalarmtop = 30, we.topalarmwidth = 700, we.topalarmheight = 320;
    c->UmschaltungZuTopAlarm();
    EXPECT_EQ(w->Left(), w->Wert2ScreenX(40, eFontFaktorWidth));
    EXPECT_EQ(w->Width(), w->Wert2ScreenX(700, eFontFaktorWidth));
    EXPECT_EQ(w->Height(), w->Wert2ScreenX(320, eFontFaktorHeight));
}

}  // namespace
