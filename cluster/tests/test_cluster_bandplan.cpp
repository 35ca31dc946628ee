// The mode words of spot comments, the band-plan filter and its activity lists, and the cluster's
// roles as the running program's entry reaches them (spot table, DXCC of a spot, band plan).
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "entry/panes/le_cluster_rolle.h"
#include "foundation/dates.h"
#include "platform/rtl/textconv.h"
#include "ui/rightpanel/cluster_rolle.h"

#include <gtest/gtest.h>

namespace {

// Checks how a spot comment becomes a mode, how the band-plan switches become a filter text and
// activity counts, and how the entry reaches the spots through registered roles. The band-plan
// tests write straight into the live settings and into the shared ClusterFkt() object, so their
// fixture saves the settings and clears that object's lists afterwards. The role test works on the
// live spot table and empties it itself.
TEST(ClusterModi, TheFirstModeOfTheListThatStandsAsAWordWins) {
    struct Fall {
        const char16_t* text;
        const char16_t* mode;
        bool digi;
    };
    // The order of the mode list decides, not that of the text: "FT8 CW" gives CW. A mode has to
    // stand between separators, so "CW599" gives none and "BPSK31" is not taken for PSK31.
    for (const Fall& f : {Fall{u"CQ TEST PSK31", u"PSK31", true}, Fall{u"BPSK31 UP 2", u"BPSK31", true},
                          Fall{u"CW,599", u"CW", false}, Fall{u"CW599", u"", false}, Fall{u"FT8 CW", u"CW", false},
                          Fall{u"FT8 -12DB", u"FT8", true}, Fall{u"TNX;RTTY", u"RTTY", true}, Fall{u"QRV NOW", u"", false}}) {
        // Starts as the opposite of the expected value, so the check fails if GetMode leaves the
        // flag untouched.
        bool digi = !f.digi;
        EXPECT_EQ(ClusterFkt().GetMode(f.text, digi), f.mode) << StringToUtf8(f.text);
        EXPECT_EQ(digi, f.digi) << StringToUtf8(f.text);
    }
    bool digi = true;
    EXPECT_EQ(ClusterFkt().GetMode(u"   ", digi), u"");
    EXPECT_TRUE(digi);  // an empty comment leaves it
}

class ClusterBandplanTest : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = *Setups().getCluster();
        altModi_ = Setups().getClusterFenster()->BandplanModi;
        ToSetupClusterDX alle;
        for (bool* b : {&alle.cw, &alle.ssbphone, &alle.ft8ft4, &alle.digirest, &alle.b160, &alle._b80, &alle.b40,
                        &alle.b20, &alle.b15})
            *b = true;
        ToSetupCluster c = alt_;
        // Both switch sets start equal, with the same five bands and all mode groups on, and the
        // filter for that state is empty.
        c.DX = c.DXBPlan = alle;
        Setups().setCluster(c);
    }
    void TearDown() override {
        Setups().setCluster(alt_);
        Setups().getClusterFenster()->BandplanModi = altModi_;
        ClusterFkt().QuelleOffen = false;
        for (auto& l : ClusterFkt().tsbandplan) l.clear();
    }
    static ToSetupClusterDX& Plan() { return Setups().getCluster()->DXBPlan; }
    ToSetupCluster alt_;
    bool altModi_ = false;
};

TEST_F(ClusterBandplanTest, TheFilterNamesTheBandsLeftOnAndTheModeGroupsSwitchedOff) {
    Setups().getClusterFenster()->BandplanModi = true;
    EXPECT_EQ(ClusterFkt().GetBrowFilterBandPlan(), u"");
    // 160 m and 20 m stay on; they are the codes 'a' and 'e' in the filter.
    for (bool* b : {&Plan()._b80, &Plan().b40, &Plan().b15, &Plan().cw}) *b = false;
    EXPECT_EQ(ClusterFkt().GetBrowFilterBandPlan(), u"((BandC = 'a') or (BandC = 'e')) AND (ModeC <> 'a')");

    // Without the mode switches the mode part drops out, although cw is still off.
    Setups().getClusterFenster()->BandplanModi = false;
    EXPECT_EQ(ClusterFkt().GetBrowFilterBandPlan(), u"((BandC = 'a') or (BandC = 'e'))");
    // With no band left the text must not become empty, because an empty filter is the one for
    // everything on.
    Plan().b160 = Plan().b20 = false;
    EXPECT_EQ(ClusterFkt().GetBrowFilterBandPlan(), u"(BandC = '-')");

    // The entry pane's "+" switches everything on through the role the module registered.
    ASSERT_TRUE(LEClusterDiensteRolle().Registriert());
    LEClusterDienste().SetBandplanAlle(true);
    Setups().getClusterFenster()->BandplanModi = true;
    EXPECT_EQ(ClusterFkt().GetBrowFilterBandPlan(), u"");
    // This band was not among the five of SetUp, so the role really reaches all of them.
    EXPECT_TRUE(Plan().b4);
    ClusterFkt().UmschaltungEinBandPlanSchalter(6);
    EXPECT_FALSE(Plan().b20);
    // An unknown switch number leaves the plan as it is.
    ClusterFkt().UmschaltungEinBandPlanSchalter(999);
    EXPECT_FALSE(Plan().b20);
}

TEST_F(ClusterBandplanTest, ActivityKeepsTodaysSpotsOfTheLastHalfHourAndCountsOnlyWithASourceOpen) {
    const Integer heute = Dates().Today(), jetzt = Dates().CurrentTime();
    // Index 4 is band 'e'. The first entry is from yesterday and the second an hour away; shortly
    // after midnight that hour is added instead, so 1800 becomes 5400 and not a negative time.
    ClusterFkt().tsbandplan[4] = {{heute - 1, jetzt}, {heute, jetzt - 3600 > 0 ? jetzt - 3600 : jetzt + 3600}, {heute, jetzt}};
    ClusterFkt().AktualisiereBandPlan(u'e', u'a', heute, jetzt);
    ClusterFkt().AktualisiereBandPlan(u'e', u'l', heute, jetzt);
    EXPECT_EQ(ClusterFkt().ClusterBandplanAnzahlBand(u'e'), 0);
    ClusterFkt().QuelleOffen = true;
    // One kept entry and the two new ones make 3. The mode counts hold only the two new ones,
    // since the prepared entries went into the band list alone.
    EXPECT_EQ(ClusterFkt().ClusterBandplanAnzahlBand(u'e'), 3);
    EXPECT_EQ(ClusterFkt().ClusterBandplanAnzahlMode(1), 1);
    EXPECT_EQ(ClusterFkt().ClusterBandplanAnzahlMode(2), 1);
    EXPECT_EQ(ClusterFkt().ClusterBandplanAnzahlMode(3), 0);
}

TEST(ClusterRollen, TheEntryFindsASpotByCallAndItsDXCCByRowThroughTheRegisteredRoles) {
    Integer ref = 0;
    {
        TdbCluster t(eCluster, eTreiberSQLite);
        // The apostrophe in the second call has to survive the search by call.
        for (const char16_t* call : {u"JA1ABC", u"O'NEIL", u"JA1ABC"}) {
            t.Clear();
            t.SetDXCall(call);
            t.SetDXCC(u"JA");
            t.SetFreq(call[0] == u'O' ? 7.0 : 14.025);
            t.SetS(u"DX de DL1ABC: 14025.0 JA1ABC CQ");
            ASSERT_TRUE(t.Add());
            // Ends as the number of the last row, the second JA1ABC.
            ref = t._Zeile();
        }
    }
    ASSERT_TRUE(DXClusterRolle().Registriert());
    EXPECT_EQ(DXCluster().SpotDXCC(ref), u"JA");
    EXPECT_EQ(DXCluster().SpotDXCC(ref + 100), u"");
    std::unique_ptr<ILESpotTabelle> spots = LEClusterDienste().Spots();
    ASSERT_TRUE(spots);
    int n = 0;
    spots->JeSpotVonCall(u"JA1ABC", [&](const TLESpot& s) {
        EXPECT_EQ(s.DXCall, u"JA1ABC");
        EXPECT_DOUBLE_EQ(s.Freq, 14.025);
        ++n;
        // True asks for the next spot; both rows of this call have to come.
        return true;
    });
    EXPECT_EQ(n, 2);
    n = 0;
    spots->JeSpotVonCall(u"O'NEIL", [&](const TLESpot&) { return ++n, true; });
    EXPECT_EQ(n, 1);
    TLESpot s;
    EXPECT_TRUE(spots->reloadRef(ref, s));
    EXPECT_EQ(s.Zeile, u"DX de DL1ABC: 14025.0 JA1ABC CQ");
    TdbCluster(eCluster, eTreiberSQLite).LeereTabelle(false);
}

}  // namespace
