// The entry's small spot list over real labels and the running program's live spot table: the
// scroll into line MaxLabelLEKlein, the columns of a DX spot, colours, cursors, hints, the night
// schemes and the waiting texts.
#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_grafik.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the checks a narrow UTF-8 string, so results compare with plain literals and a failing
// check prints readable text.
std::string U(const String& s) { return StringToUtf8(s); }

TEST(ClusterKleinZeilen, TheFrequencyColumnTakesTheWordBehindTheSpottersColon) {
    struct TFall {
        const char16_t* zeile;
        const char* spalte;
    };
    // The last three cases yield eight blanks: a number with no word behind it, a word without
    // digits, and a line without the spotter's opening. The second case shows that a lower-case
    // "dx de" and a missing blank after the colon do no harm.
    for (const TFall& f : {TFall{u"DX de DL1ABC:     14025.0  JA1ABC  CQ  1530Z", " 14025.0"},
                           TFall{u"dx de DL1ABC:14025.0 JA1ABC", " 14025.0"},
                           TFall{u"DX de K1AB:  14o25,0kHz JA1ABC", "  1425,0"},
                           TFall{u"DX de K1AB:  140250000.12 JA1ABC", "14025000"},
                           TFall{u"DX de K1AB:  14025.0", "        "}, TFall{u"DX de K1AB:  QRV now", "        "},
                           TFall{u"no spot at all", "        "}}) {
        EXPECT_EQ(U(ClusterKleinFrequenz(f.zeile)), f.spalte) << U(f.zeile);
    }
}

// Runs the one global list against labels of its own. Spot() stores a row and passes it to the
// list, which writes through Ziel into k_, and Label() reads the result back. Settings, colour
// scheme and list object are shared by the whole process, so SetUp saves or resets them and
// TearDown puts them back.
class ClusterKleinListe : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        alt_ = *Setups().getCluster();
        altSchema_ = Setups().getLayout()->FarbschemaIntern;
        ToSetupClusterAnzeige& a = Setups().getCluster()->Anzeige;
        // Only DX spots are let in at first; tests that need other lines switch LEKleinAlle on
        // themselves.
        a.LEKleinDX = true;
        a.LEKleinAlle = a.LEKleinAlarm = false;
        a.Kleinreihenfolge = 1;
        ToSetupClusterFarben& f = Setups().getCluster()->Farben;
        // All three alarm colours are made equal on purpose, since the list then draws an alarm in
        // red instead of in this green.
        f.FontAlarmColorSonst_gc = f.FontAlarmColorDX_gc = f.FontAlarmColorSuche_gc = 0x00AA00;
        panel_ = std::make_unique<TPanel>(nullptr);
        k_.pFensterKleinCluster = panel_.get();
        // The panel owns the labels and frees them; k_ only holds plain pointers, which are dead
        // once panel_ is reset.
        for (TLabel*& l : k_.lcluster) {
            l = new TLabel(panel_.get());
            l->SetParent(panel_.get());
        }
        // A fresh object drops lines left by an earlier test. It has to come before Ziel and
        // MaxLabelLEKlein are set, because the assignment would wipe both.
        ClusterKlein() = TClusterKlein();
        ClusterKlein().Ziel = [this](bool) { return &k_; };
        ClusterKlein().MaxLabelLEKlein = 6;
        TdbCluster t(eCluster, eTreiberSQLite);
        t.LeereTabelle(false);
    }
    void TearDown() override {
        // Goes first because Ziel captures this fixture and leads to the labels, which are
        // destroyed further down.
        ClusterKlein() = TClusterKlein();
        *Setups().getCluster() = alt_;
        // The scheme belongs to the layout settings, so the cluster copy in alt_ does not bring it
        // back.
        Setups().getLayout()->FarbschemaIntern = altSchema_;
        panel_.reset();
    }
    // A new spot row, handed to the list as the link does after the parser stored it.
    void Spot(const String& call, Integer zeit, Char dx = u'J', Char alarm = 0, const String& s = {}) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetDXCall(call);
        t.SetDX(dx);
        t.SetAlarm(alarm);
        t.SetZeit(zeit);
        t.SetDXCC(u"JA");
        t.SetIOTA(u"AS-007");
        t.SetclModecode(u'a');
        // No frequency field is filled, so the 14025.0 seen in the labels comes out of this text.
        // A given s replaces the whole line.
        t.SetS(s.empty() ? u"DX de DL1ABC:     14025.0  " + call + u"  CQ  1530Z" : s);
        // A failed ASSERT leaves only this helper; the calling test carries on and fails at its
        // own checks.
        ASSERT_TRUE(t.Add());
        ClusterKlein().UpdateClusterKlein(&t, false);
    }
    // Labels count from 1 as in the list, the array from 0: label 6 is lcluster[5].
    String Label(int i) const { return k_.lcluster[std::size_t(i - 1)]->Caption(); }

    TLEKleinCluster k_;
    std::unique_ptr<TPanel> panel_;

private:
    ToSetupCluster alt_;
    enumFarbschema altSchema_{};
};

TEST_F(ClusterKleinListe, EightSpotsLeaveTheLastSixInLabelsOneToSixNewestAtTheBottom) {
    // 55800 seconds are 15:30, so spot 8 carries 15:38. With six lines, spots 1 and 2 scroll out
    // and label i shows spot i + 2.
    for (int i = 1; i <= 8; ++i) Spot(u"JA" + IntToStr(i) + u"ABC", 55800 + i * 60);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(U(Label(i)).starts_with("JA" + std::to_string(i + 2) + "ABC")) << i;
    for (int i = 7; i <= 15; ++i) EXPECT_EQ(Label(i), u"") << i;
    const String z = Label(6);
    // Call, frequency column, then the time that Kleinreihenfolge 1 selects. The mode code from
    // Spot() stands behind 40 blanks at the very end.
    EXPECT_EQ(U(z), "JA8ABC      14025.0 15:38" + std::string(40, ' ') + "a");
    TLabel* l = k_.lcluster[5];
    EXPECT_EQ(l->Cursor(), crHandPoint);
    EXPECT_EQ(l->Hint(), z + u" " + Uebersetze(u"Übernahme in das Log mit Doppelklick."));
    // TColor keeps blue in the high byte, so 0xFF0000 is blue and the 0x0000FF of the alarm test
    // is red.
    EXPECT_EQ(l->Font().Color(), TColor(0xFF0000));

    struct TFall {
        Byte reihenfolge;
        const char* fuenf;
    };
    // Kleinreihenfolge picks the third column: 2 shows the IOTA reference, 0 the DXCC prefix. A
    // new spot is sent after each change, as the check is on a line formatted under the new
    // setting.
    for (const TFall& f : {TFall{2, "AS-007"}, TFall{0, "JA "}}) {
        Setups().getCluster()->Anzeige.Kleinreihenfolge = f.reihenfolge;
        Spot(u"JA9ABC", 55800);
        EXPECT_EQ(U(Label(6)), "JA9ABC      14025.0 " + std::string(f.fuenf) + std::string(40, ' ') + "a");
    }
}

TEST_F(ClusterKleinListe, AnAlarmIsRedWhenItsColoursAreAlikeOtherLinesBlackAndANightSchemeDimsEveryColour) {
    // Without this the lines below that carry no DX mark would not enter the list.
    Setups().getCluster()->Anzeige.LEKleinAlle = true;
    Spot(u"JA1ABC", 55800, u'J', u'J');
    EXPECT_EQ(k_.lcluster[5]->Font().Color(), TColor(0x0000FF));
    // The "DX de" opening and the sender are cut from a line that is no spot. Having no call, it
    // also gets the default cursor and a hint without the log sentence.
    Spot(u"", 55800, 0, 0, u"DX de DL1ABC: hello all");
    EXPECT_EQ(U(Label(6)), "hello all");
    EXPECT_EQ(k_.lcluster[5]->Font().Color(), TColor(0));
    EXPECT_EQ(k_.lcluster[5]->Cursor(), crDefault);
    EXPECT_EQ(k_.lcluster[5]->Hint(), u"hello all");
    // The cut depends on upper case: a lower-case opening stays, unlike in ClusterKleinFrequenz,
    // which accepts both.
    Spot(u"", 55800, 0, 0, u"dx de DL1ABC: hello");
    EXPECT_EQ(U(Label(6)), "dx de DL1ABC: hello");

    // Each line that follows is expected at 60 percent of its day colour, the spot's blue and the
    // talk line's black alike.
    Setups().getLayout()->FarbschemaIntern = eFarbschemaNachtKV7;
    Spot(u"JA2ABC", 55800);
    EXPECT_EQ(k_.lcluster[5]->Font().Color(), Grafik().GetColorProzent_gc(0xFF0000, 60));
    Spot(u"", 55800, 0, 0, u"talk line");
    EXPECT_EQ(k_.lcluster[5]->Font().Color(), Grafik().GetColorProzent_gc(0, 60));
}

TEST_F(ClusterKleinListe, APausedLinkLeavesTheListAndEmptyingShowsTheWaitingTextsOnlyWithASourceOpen) {
    TdbCluster t(eCluster, eTreiberSQLite);
    t.Clear();
    t.SetDX(u'J');
    t.SetDXCall(u"JA1ABC");
    // The second argument says that the link is paused. The row is only filled in memory here, not
    // stored, as the list must ignore it anyway.
    ClusterKlein().UpdateClusterKlein(&t, true);
    EXPECT_EQ(ClusterKlein().Text(6), u"");
    Spot(u"JA1ABC", 55800);
    // Makes sure there is a line to remove, otherwise the emptying below would prove nothing.
    ASSERT_NE(Label(6), u"");

    ClusterKlein().LoescheClusterKlein(true);
    EXPECT_EQ(Label(1), Uebersetze(u"Cluster auf Empfang..."));
    EXPECT_EQ(Label(2), Uebersetze(u"warte auf DX-Spots..."));
    for (int i = 3; i <= 15; ++i) EXPECT_EQ(Label(i), u"");
    // The stored lines go as well as the captions, so old text cannot return with the next spot.
    EXPECT_EQ(ClusterKlein().Text(6), u"");
    ClusterKlein().LoescheClusterKlein(false);
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(Label(i), u"");
}

}  // namespace

// Nothing here calls UpdateClusterKlein; the text has to pass through the link's line cutting, the
// parser and the table before it shows in a label.
TEST_F(ClusterKleinListe, ASpotTheLinkTakesInReachesTheListThroughTheParser) {
    ToSetupCluster& c = *Setups().getCluster();
    c.Sonst.TNC = c.Sonst.KVClusterCloud = false;
    c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
    c.Anzeige.wiederholung = 0;
    c.Anzeige.LEKleinAlle = true;
    Clusterss().open(eDCD_Alle);  // every source off: the spot tables only
    Clusterss().AuswertungClusterZeile("DX de DL1ABC:     14025.0  JA1ABC       CQ CQ                         1530Z\r\n",
                                       eDCD_Telnet1, true);
    // Copied before the link closes, so the check does not depend on what closing does to the
    // labels.
    const std::string z = U(Label(6));
    Clusterss().close(false, false, eDCD_Alle);
    EXPECT_NE(z.find("JA1ABC"), std::string::npos) << z;
    // An empty line above shows that the spot was entered once, not twice.
    EXPECT_EQ(Label(5), u"");
}
