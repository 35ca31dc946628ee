// The upkeep of the running program's spot tables: the archive trim, the purge of stale rows, the
// locator display table and its count of the last hour, and the companion app's spot texts.
#include "cluster/cluster_link.h"
#include "cluster/cluster_locanzeige.h"
#include "cluster/cluster_pflege.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Writes rows with chosen dates and times, calls the upkeep functions and compares what the tables
// hold afterwards. Most functions under test are given the time as an argument, and fixed day
// numbers serve as dates; only the purge test starts from the real current day. The tables and
// settings are shared by the process, so the fixture empties the tables before and after each
// test. The last tests follow spots to the companion app, first by direct calls, then from a raw
// line through the parser and the message queue.
std::string U(const String& s) { return StringToUtf8(s); }

void Leere() {
    // Includes the temporary tables, which the archive trim must leave empty.
    for (enumCluster k : {eCluster, eClusterDX, eClusterWWV, eClusterDXTemp, eClusterWWVTemp}) {
        TdbCluster t(k, eTreiberSQLite);
        t.LeereTabelle(false);
    }
    TdbLocAnzeige l;
    l.LeereTabelle(false);
}

class ClusterPflege : public ::testing::Test {
protected:
    void SetUp() override {
        Leere();
        Setups().InitCluster(false, false);
        alt_ = *Setups().getCluster();
        altModi_ = Setups().getClusterFenster()->BandplanModi;
        Setups().getCluster()->DX = {};  // no band filtered
        Setups().getClusterFenster()->BandplanModi = false;
    }
    void TearDown() override {
        *Setups().getCluster() = alt_;
        Setups().getClusterFenster()->BandplanModi = altModi_;
        Leere();
    }
    // `n` archive rows, day by day from `datum` on, their calls numbered from `ab`.
    static void Archiv(enumCluster k, int n, Integer datum, int ab = 0) {
        TdbCluster t(k, eTreiberSQLite);
        TCacheKlammer cache(t, true, true);
        for (int i = 0; i < n; ++i) {
            t.Clear();
            // A thousand rows make a day, one per minute: number 2500 falls on datum + 2 at 500 *
            // 60 = 30000 s. The largest time, 59940 s, stays within the day, so date and time rise
            // with the number.
            t.SetDatum(datum + (ab + i) / 1000);
            t.SetZeit(((ab + i) % 1000) * 60);
            t.SetDXCall(u"C" + IntToStr(ab + i));
            t.SetS(u"S" + IntToStr(ab + i));
            ASSERT_TRUE(t.Add(eDBAddFast));
        }
    }
    static std::vector<std::string> Zeilen(enumCluster k) {
        TdbCluster t(k, eTreiberSQLite);
        std::vector<std::string> r;
        // Erste already delivers the first row, so the body runs before Naechste moves on; an
        // empty table gives an empty list.
        if (t.Erste(1, eDBLimitAll, {})) do
                r.push_back(U(t.getS()));
            while (t.Naechste(false, true));
        return r;
    }
    static void Spot(const String& loc, const String& deloc, Integer datum, Integer zeit2, Char dx = u'J') {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetDX(dx);
        t.SetLoc(loc);
        t.SetDeLoc(deloc);
        t.SetDatum(datum);
        t.SetZeit2(zeit2);
        // The time is part of the text, which lets the purge test name the rows that survive.
        t.SetS(u"row " + IntToStr(zeit2));
        ASSERT_TRUE(t.Add());
    }
    // A map sorted by locator, so comparisons do not depend on the order in which the squares were
    // written.
    static std::map<std::string, Integer> Anzeige() {
        TdbLocAnzeige l;
        std::map<std::string, Integer> r;
        if (l.Erste(1, eDBLimitAll, {})) do {
                EXPECT_TRUE(l.bestaetigt());
                r[U(l.Loc())] = l.Farbe();
            } while (l.Naechste(false, true));
        return r;
    }

private:
    ToSetupCluster alt_;
    bool altModi_ = false;
};

TEST_F(ClusterPflege, TheArchivesAreTrimmedByDeletionUpToTheirUpperLimitAndRebuiltFromTheNewestAboveIt) {
    struct TFall {
        enumCluster art;
        int zeilen, bleiben;
        int ersteNr;  // the oldest call that stays
    };
    // The DX archive is cut to 2000 rows and rebuilt above 3000; for the other archive the limits
    // are 1000 and 2000. Each gets a case between the limits, one above the upper limit and one
    // exactly at the number to keep, where nothing may go.
    for (const TFall& f : {TFall{eClusterDX, 2500, 2000, 500}, TFall{eClusterDX, 3500, 2000, 1500},
                           TFall{eClusterDX, 2000, 2000, 0}, TFall{eClusterWWV, 1500, 1000, 500},
                           TFall{eClusterWWV, 2500, 1000, 1500}, TFall{eClusterWWV, 1000, 1000, 0}}) {
        SCOPED_TRACE(f.zeilen);
        Leere();
        // The newest rows are written first, so storage order and date order differ.
        Archiv(f.art, f.zeilen / 2, 150000, f.zeilen - f.zeilen / 2);
        Archiv(f.art, f.zeilen - f.zeilen / 2, 150000, 0);
        VerringereClusterdateien();
        const std::vector<std::string> z = Zeilen(f.art);
        ASSERT_EQ(int(z.size()), f.bleiben);
        // Only the rebuild is checked for which rows stay and in what order: of 3500 rows S1500 to
        // S3499 remain. Below the upper limit the number alone is compared.
        if (f.zeilen > (f.art == eClusterDX ? 3000 : 2000)) {
            EXPECT_EQ(z.front(), "S" + std::to_string(f.ersteNr));
            EXPECT_EQ(z.back(), "S" + std::to_string(f.zeilen - 1));
        }
        // The temporary table must be empty again after the trim.
        TdbCluster t(f.art == eClusterDX ? eClusterDXTemp : eClusterWWVTemp, eTreiberSQLite);
        EXPECT_EQ(t.UsedRecs(), 0);
    }
}

TEST_F(ClusterPflege, ThePurgeRestsInTheFirstHourAndAtOneAlsoTakesYesterdayEveningsRows) {
    const Integer heute = Dates().Today();
    Spot({}, {}, heute, 600);
    Spot({}, {}, heute - 1, 23 * 3600);
    Spot({}, {}, heute, 1800);
    // 1800 s is 0:30, still in the first hour, so even yesterday's row stays.
    LoescheAlteClustermeldungen(1800);
    EXPECT_EQ(Zeilen(eCluster).size(), 3u);
    LoescheAlteClustermeldungen(3600);
    // At 1:00 the row from 23:00 yesterday goes; the one from 0:10 is only 50 minutes old.
    EXPECT_EQ(Zeilen(eCluster), (std::vector<std::string>{"row 600", "row 1800"}));
    LoescheAlteClustermeldungen(5400);
    // At 1:30 the row from 0:10 is 80 minutes old and goes, while the one from 0:30 is exactly an
    // hour old and stays.
    EXPECT_EQ(Zeilen(eCluster), std::vector<std::string>{"row 1800"});
}

TEST_F(ClusterPflege, LocatorsCountForTheirSquareByTheMapLevel) {
    struct TFall {
        const char16_t* loc;
        Integer stufe;
        const char* schluessel;
    };
    // Levels 4, 2 and 0 keep four, two or all characters. Levels 32 and 35 gather several squares
    // under one, so JO73 counts for JO62 at 35. A bare field such as JO is given a square inside
    // it, JO55 or JO44 depending on the level.
    for (const TFall& f : {TFall{u"JO62QM", 4, "JO62"}, TFall{u"JO62XX", 4, "JO62"}, TFall{u"JO62QM", 32, "JO50"},
                           TFall{u"JO62XX", 35, "JO62"}, TFall{u"JO73", 35, "JO62"}, TFall{u"JO", 4, "JO55"},
                           TFall{u"JO", 32, "JO55"}, TFall{u"JO", 35, "JO44"}, TFall{u"JO62QM", 2, "JO"},
                           TFall{u"JO62QM", 0, "JO62QM"}}) {
        std::size_t w = 0;
        EXPECT_EQ(U(ClusterLocSchluessel(f.loc, f.stufe, w)), f.schluessel) << U(f.loc) << " " << f.stufe;
    }
    EXPECT_EQ(ClusterLocFarbe(1), 0xFD9A69);
    // 27 and 28 lie on either side of a colour step, which the display test below uses to prove
    // its count.
    EXPECT_EQ(ClusterLocFarbe(27), 0x0761FF);
    EXPECT_EQ(ClusterLocFarbe(28), 0x323AFF);
}

TEST_F(ClusterPflege, TheLastHourOfDXSpotsFillsTheDisplayTableAlsoInTheFirstHourAfterMidnight) {
    const Integer heute = 160000;
    // 14 spots with DX and spotter in JO62: 28 counts; one spot an hour old, one no DX spot.
    for (int i = 0; i < 14; ++i) Spot(u"JO62QM", u"JO62XX", heute, 12 * 3600 - i * 60);
    // 10:00 is two hours before the reference time and therefore outside the window.
    Spot(u"KP20", {}, heute, 10 * 3600);
    Spot(u"KP20", {}, heute, 12 * 3600, 0);
    // 59 minutes old, so just inside. Its spotter adds one more to JO62, which keeps the colour of
    // 28.
    Spot(u"PM95", u"JO62", heute, 11 * 3600 + 60);
    ClusterLocFeldErstelleDBfuerAnzeigeAufClusterKarteNeu(nullptr, 4, 12 * 3600, heute);
    EXPECT_EQ(Anzeige(), (std::map<std::string, Integer>{{"JO62", 0x323AFF}, {"PM95", 0xFD9A69}}));

    // Only what the map shows counts.
    ClusterLocFeldErstelleDBfuerAnzeigeAufClusterKarteNeu([](const String& l) { return l.starts_with(u"PM"); }, 4,
                                                          12 * 3600, heute);
    EXPECT_EQ(Anzeige(), (std::map<std::string, Integer>{{"PM95", 0xFD9A69}}));

    Leere();
    // 23:50 yesterday is 30 minutes before the reference time of 0:20, so the window has to reach
    // back over midnight.
    Spot(u"JO62QM", {}, heute - 1, 23 * 3600 + 50 * 60);
    Spot(u"JO62QM", {}, heute, 10 * 60);
    Spot(u"KP20", {}, heute - 1, 22 * 3600);
    ClusterLocFeldErstelleDBfuerAnzeigeAufClusterKarteNeu(nullptr, 4, 20 * 60, heute);
    EXPECT_EQ(Anzeige(), (std::map<std::string, Integer>{{"JO62", 0xFD9A69}}));
}

TEST_F(ClusterPflege, TheDisplayTableKeepsItsFlagsAsBytesAndFindsASquareByItsKey) {
    TdbLocAnzeige l;
    EXPECT_EQ(l.getTreiberTyp(), eTreiberSQLite);
    for (int i = 0; i < 2; ++i) {
        l.Clear();
        // Seven characters go in, and the search below finds the row by the first six.
        l.setLoc(u"JO62QMX");
        l.setBestaetigt(true);
        l.setDL(false);
        // Both rows have the same key and differ in colour, which shows that the search returns
        // the one added first.
        l.setFarbe(0x1DD00B + i);
        ASSERT_TRUE(l.Add());
    }
    // True is stored as 255, so code that reads the raw byte must test for non-zero and not for 1.
    EXPECT_EQ(l.getRec().bestaetigt, 255);
    EXPECT_EQ(l.getRec().dl, 0);
    TdbLocAnzeige f;
    ASSERT_TRUE(f.FindeLoc(u"JO62QM"));
    EXPECT_EQ(f.Farbe(), 0x1DD00B);
    EXPECT_TRUE(f.bestaetigt());
    // The key has to match as a whole; the leading square alone finds nothing.
    EXPECT_FALSE(f.FindeLoc(u"JO62"));
}

// What the companion app would get.
struct TApp : IClusterTether {
    bool gefragt = true;
    std::vector<std::string> texte;
    bool ClusterZustandAbgefragt() override { return gefragt; }
    void Senden(const String& schluessel, const String& text) override { texte.push_back(U(schluessel + u"|" + text)); }
};

TEST_F(ClusterPflege, TheAppGetsThirteenFieldsPerSpotAndOfTheLastFiveOnlyTodaysWithinHalfAnHour) {
    TdbCluster t(eClusterDX, eTreiberSQLite);
    auto spot = [&](const String& call, Integer datum, Integer zeit) {
        // Refills the one table object for each spot, so after the last call t still stands on
        // JA5ABC, which the direct text check relies on.
        t.Clear();
        t.SetDXCall(call);
        t.SetFreq(14.025);
        t.SetDXCC(u"JA");
        t.SetDeCall(u"DL1ABC");
        t.SetDeLoc(u"JO62");
        t.SetDatum(datum);
        t.SetZeit(zeit);
        t.SetclModecode(u'a');
        t.SetclBandcode(u'e');
        t.SetAlarm(u'J');
        t.SetS(u"CQ " + call);
        ASSERT_TRUE(t.Add());
    };
    const Integer heute = 160000, jetzt = 12 * 3600;
    spot(u"JA0OLD", heute - 2, jetzt);  // the sixth from the end in date order: not looked at
    spot(u"JA1ABC", heute, jetzt - 10 * 60);
    spot(u"JA2ABC", heute - 1, jetzt);
    // Exactly 30 minutes old and already too old: the limit itself is excluded.
    spot(u"JA3ABC", heute, jetzt - 30 * 60);
    // 29 minutes ahead of the clock and still sent, so the half hour counts in both directions.
    spot(u"JA4ABC", heute, jetzt + 29 * 60);
    spot(u"JA5ABC", heute, jetzt - 60);
    EXPECT_EQ(U(TetherClusterMeldung(t, u"EL")), "J;J;;JA5ABC;14,025;JA;;DL1ABC -JO62;11:59;a;e;EL;CQ JA5ABC");

    TApp app;
    // The function supplies the twelfth field by call: "E" for JA1ABC, empty for the others.
    TetherSendeLetzte5(&app, [](const String& c) { return c == u"JA1ABC" ? String(u"E") : String(); }, jetzt, heute);
    ASSERT_EQ(app.texte.size(), 3u);
    EXPECT_EQ(app.texte[0], "ClusterMeldung|J;J;;JA1ABC;14,025;JA;;DL1ABC -JO62;11:50;a;e;E;CQ JA1ABC");
    EXPECT_NE(app.texte[1].find("JA5ABC"), std::string::npos);
    // Last although it was written before JA5ABC: the order follows the spot time, 11:50, 11:59,
    // 12:29.
    EXPECT_NE(app.texte[2].find("JA4ABC"), std::string::npos);
    app.gefragt = false;
    TetherSendeClusterDX(t, &app, {});
    // Unchanged, because the app no longer asks for the cluster state.
    EXPECT_EQ(app.texte.size(), 3u);
}

// The parser's spots on their way to the app through the app link: only while the app asked for
// the cluster state (and the link keeps that flag), not merely because the link to the app is open.
TEST_F(ClusterPflege, ParsedSpotsAndAnnouncementsGoToTheAppOnlyWhileItAskedForTheClusterState) {
    TAppLinkEinsatz app;
    bool gefragt = false;
    app.Offen = [] { return true; };
    // Captured by reference, so setting the flag later in the test takes effect at once.
    app.ZustandAbgefragt = [&gefragt] { return gefragt; };
    std::vector<std::string> meldungen;
    app.Senden = [&meldungen](const String& name, const String& text, Integer) {
        if (name == u"ClusterMeldung") meldungen.push_back(U(text));
    };
    ToSetupCluster c = *Setups().getCluster();
    // Background mode and these sources are switched off before everything is opened, so the lines
    // come from the test.
    c.Sonst.TNC = c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
    c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
    c.Anzeige.wiederholung = 0;
    c.Anzeige.NurEuropa = false;
    c.DX.cw = c.DX.b20 = true;
    Setups().setCluster(c);
    Clusterss().open(eDCD_Alle);
    auto zeile = [](const char* s) {
        Clusterss().AuswertungClusterZeile(s, eDCD_Telnet1, true);
        // Gives posted messages several rounds to run before the test looks at what was sent.
        for (int i = 0; i < 5; ++i) Application->ProcessMessages();
    };
    zeile("DX de DL1ABC:     14025.0  JA1ABC       CQ CQ DX                     1530Z\r\n");
    zeile("To ALL de DL1ABC: first announcement\r\n");
    EXPECT_TRUE(meldungen.empty());
    gefragt = true;
    zeile("DX de DL1ABC:     14025.0  JA2ABC       CQ CQ DX                     1531Z\r\n");
    zeile("To ALL de DL1ABC: second announcement\r\n");
    // Exactly two: the lines from before the question are not sent afterwards.
    ASSERT_EQ(meldungen.size(), 2u) << (meldungen.empty() ? std::string() : meldungen[0]);
    EXPECT_NE(meldungen[0].find(";JA2ABC;"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[1].find("second announcement"), std::string::npos) << meldungen[1];
    Clusterss().close(false, false, eDCD_Alle);
}

}  // namespace
