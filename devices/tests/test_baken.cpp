/*
 * Polls the beacon tracker on a settable clock and checks which beacon it reports, which band it
 * picks and what it tunes. A poll through Abfrage reads the time from Uhr, works out the 10-second
 * slot in the 180-second cycle, and hands a changed band to Tuner, or to the CAT link where no
 * tuner is set. The first fixture owns its tracker, while the CAT test runs one against a rig on a
 * pseudo-terminal. The last fixture reads the controller's texts over the program's shared tracker
 * and therefore has to put its hooks back.
 */
#include "core/settings/setups.h"
#include "devices/baken.h"
#include "devices/baken_ctrl.h"
#include "foundation/dictionary.h"
#include "devices/link/cat_ss.h"
#include "devices/link/tests/common/pty_rig.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tracker on a clock of the test's own, the tunings it sends collected.
class Baken : public ::testing::Test {
protected:
    // The clock and tuner are hooked in before Reinit and the first poll, so no time of day and no
    // real rig enters the tests. SetBandindex only selects the band; the tuning goes out with the
    // next poll.
    void SetUp() override {
        f.Uhr = [this](Integer& m, Integer& s) {
            m = minute;
            s = sec;
        };
        f.Tuner = [this](double mhz, const String& mode) { gesendet.push_back({mhz, mode}); };
        f.Reinit();
        f.SetBandindex(0);
    }
    // Sets the clock and polls once; hoerbar and warte then hold the answer for that second.
    void Bei(Integer m, Integer s) {
        minute = m;
        sec = s;
        f.Abfrage(doabfrage, autoweiter, hoerbar, warte);
    }
    // The list is sorted by text, so a beacon's place in it differs from its number in arrBaken.
    // The brackets keep a call from matching inside a longer one, and the search starts at 1
    // because entry 0 is "alle".
    Integer Index(const String& call) const {
        for (Integer i = 1; i < f.tsBaken->Count(); ++i)
            if ((*f.tsBaken)[i].find(u"(" + call + u")") != String::npos) return i;
        return -1;
    }
    TBakenFkt f;
    Integer minute = 0, sec = 0;
    bool doabfrage = true, autoweiter = false, hoerbar = false;
    String warte;
    std::vector<std::pair<double, String>> gesendet;
};

TEST_F(Baken, TheTableListsEveryBeaconSortedAfterAlle) {
    ASSERT_EQ(f.tsBaken->Count(), 19);
    EXPECT_EQ((*f.tsBaken)[0], u"alle");
    // Starts at 2, so the first pair compared is entries 1 and 2 and "alle" stays outside the sort
    // order.
    for (Integer i = 2; i < 19; ++i) EXPECT_LE(CompareText((*f.tsBaken)[i - 1], (*f.tsBaken)[i]), 0) << i;
    EXPECT_EQ(f.tsBaender->Count(), 5);
    EXPECT_EQ((*f.tsBaender)[1], u"18,110");
    f.SetBandindex(3);
    EXPECT_DOUBLE_EQ(f.neuband, 24.93);
}

TEST_F(Baken, TheSlotGivesTheCallsOnEveryBand) {
    // The slot is ((minute mod 3) * 60 + sec) / 10, and beacon slot + 1 is on the first band, with
    // each higher band one beacon behind, wrapping from 1 to 18. For 1:50 that is 110 / 10 = 11,
    // so beacons 12, 11, 10, 9, 8 and next 13. At 0:20 the wrap shows: 3, 2, 1, 18, 17.
    const struct {
        Integer minute, sec;
        int baken[5];
        int naechste;
    } faelle[] = {
        {0, 0, {1, 18, 17, 16, 15}, 2},
        {3, 9, {1, 18, 17, 16, 15}, 2},
        {1, 50, {12, 11, 10, 9, 8}, 13},
        {2, 59, {18, 17, 16, 15, 14}, 1},
        {0, 20, {3, 2, 1, 18, 17}, 4},
    };
    for (const auto& c : faelle) {
        f.BakenReihenfolge(c.minute, c.sec);
        for (int b = 1; b <= 5; ++b) EXPECT_EQ(f.CallAktuell[b], f.arrBaken[c.baken[b - 1]].Call) << c.minute << ":" << c.sec;
        EXPECT_EQ(f.naechsterCall, f.arrBaken[c.naechste].Call);
    }
    const auto vorher = f.CallAktuell;
    // Second 60 is out of range and must leave the calls of the last valid time standing.
    f.BakenReihenfolge(1, 60);
    EXPECT_EQ(f.CallAktuell, vorher);
}

TEST_F(Baken, FollowingOneBeaconMovesFromBandToBandAndWaitsOnTheFirst) {
    // Beacon 3 sends on 14.100 in slot 2, on 18.110 in slot 3, ... on 28.200 in slot 6.
    f.SetBakenindex(Index(f.arrBaken[3].Call));
    Bei(0, 30);  // slot 3
    EXPECT_TRUE(hoerbar);
    EXPECT_EQ(f.GetBandindex(), 1);
    // The band index counts from 0, the band number from 1, with 0 for no band tuned yet.
    EXPECT_EQ(f.GetBandnummer(), 2);
    EXPECT_EQ(f.aktCall, f.arrBaken[3].Call);
    // From offset 7 the transmission is over, so the tracker already moves to the band where the
    // beacon sends in the next slot.
    Bei(0, 37);
    EXPECT_EQ(f.GetBandindex(), 2);
    EXPECT_EQ(f.aktWatt, u"");
    Bei(1, 7);  // slot 6 on 28.200, offset 7: back to 14.100
    EXPECT_EQ(f.GetBandindex(), 0);
    Bei(1, 12);  // slot 7: the beacon is silent
    EXPECT_FALSE(hoerbar);
    EXPECT_EQ(f.aktCall, u"");
    EXPECT_EQ(f.GetBandindex(), 0);
    EXPECT_DOUBLE_EQ(f.GetAktBand(), 14.1);
    // Every band change went out once, in CW.
    ASSERT_GE(gesendet.size(), 3u);
    for (const auto& g : gesendet) EXPECT_EQ(g.second, u"CW");
    // Neighbouring entries must differ, since an equal pair would mean a poll had sent the same
    // band again.
    for (size_t i = 1; i < gesendet.size(); ++i) EXPECT_NE(gesendet[i].first, gesendet[i - 1].first);
}

TEST_F(Baken, ThePowerTextFollowsTheOffsetInTheSlot) {
    const char16_t* const erwartet[10] = {u"100 W ", u"100 W ", u"100 W ", u"100 W ", u"10 W ",
                                          u"1 W ",   u"0.1 W ", u"",       u"",       u""};
    for (Integer o = 0; o < 10; ++o) {
        Bei(0, o);
        EXPECT_EQ(f.aktCall, f.arrBaken[1].Call) << o;
        // Only the front is compared because more text may follow the power. An empty expectation
        // would match anything, hence the separate check from offset 7 on.
        EXPECT_EQ(f.aktWatt.substr(0, String(erwartet[o]).size()), erwartet[o]) << o;
        if (o >= 7) EXPECT_TRUE(f.aktWatt.empty()) << o;
    }
}

TEST_F(Baken, TheWaitTextCountsToTheNextTurnOnTheBandSet) {
    f.SetBakenindex(Index(f.arrBaken[1].Call));  // slot 0 on 14.100
    for (Integer o = 0; o < 10; ++o) {
        Bei(0, o);
        // Up to offset 6 the band stays at 14.100, where the next turn is a full cycle away: at
        // offset 4, 180 - 4 = 176 s, or 2 min 56 s. From offset 7 the band is 18.110, where beacon
        // 1 starts at second 10, so 3, 2 and 1 s remain.
        const Integer secs = o <= 6 ? 180 - o : 10 - o;
        if (Setups().KV7Fkt(eKV7FktAllg)) {
            EXPECT_EQ(warte, u"noch " + IntToStr(secs) + u" sec") << o;
        } else {
            const Integer s = secs % 60;
            EXPECT_EQ(warte, u" (noch " + IntToStr(secs / 60) + u" min " + (s < 10 ? u"0" : u"") + IntToStr(s) + u" s)") << o;
        }
    }
    // Entry 0 follows no single beacon, so there is no turn to count down to.
    f.SetBakenindex(0);
    Bei(0, 3);
    EXPECT_EQ(warte, u"");
}

TEST_F(Baken, TheTransceiverIsTunedOncePerChangeAndOnlyWhenAsked) {
    EXPECT_EQ(f.GetBandnummer(), 0);
    Bei(0, 1);
    Bei(0, 2);
    ASSERT_EQ(gesendet.size(), 1u);
    EXPECT_DOUBLE_EQ(gesendet[0].first, 14.1);
    EXPECT_EQ(f.GetBandnummer(), 1);
    // Setting the band to 0 forgets what was tuned, so the next poll sends the same frequency a
    // second time.
    f.SetAktBand(0);
    EXPECT_EQ(f.GetBandnummer(), 0);
    Bei(0, 3);
    EXPECT_EQ(gesendet.size(), 2u);

    // With asking switched off the band number still follows the selection, but nothing goes to
    // the tuner.
    doabfrage = false;
    f.SetBandindex(4);
    Bei(0, 4);
    EXPECT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(f.GetBandnummer(), 5);
}

TEST_F(Baken, WatchingAllTheBandMovesOnOncePerCycle) {
    autoweiter = true;
    // Ten polls in the last slot of the cycle may move the band by one only, from index 0 to 1.
    for (Integer s = 50; s <= 59; ++s) Bei(2, s);
    EXPECT_EQ(f.GetBandindex(), 1);
    for (Integer s = 0; s <= 59; ++s) Bei(3, s);
    for (Integer s = 0; s <= 59; ++s) Bei(4, s);
    for (Integer s = 55; s <= 59; ++s) Bei(5, s);
    EXPECT_EQ(f.GetBandindex(), 2);
    autoweiter = false;
    // 8:55 to 8:59 is again the end of a cycle, but without autoweiter the band stays.
    for (Integer s = 55; s <= 59; ++s) Bei(8, s);
    EXPECT_EQ(f.GetBandindex(), 2);
    // From the last band back to the first.
    autoweiter = true;
    f.SetBandindex(4);
    // 9:00 is 540 s, the start of a cycle, and 11:58 lies 178 s into it, so the step from index 4
    // must wrap to 0.
    Bei(9, 0);
    Bei(11, 58);
    EXPECT_EQ(f.GetBandindex(), 0);
}

}  // namespace

namespace {

// Without a tuner of its own the tracker tunes the program's CAT link: a KENWOOD rig on a
// pseudo-terminal sees 14.100 MHz CW after StartCat, and the next band once.
TEST(BakenCat, StartOpensTheCatLinkAndTheRigIsTunedOncePerBand) {
    // A full copy, since the test overwrites the CAT settings in place; it goes back at the end.
    const ToSetupGeraete alt = *Setups().getGeraete();
    kv::test::TPtyRig rig(2, 3);
    kv::test::ComAuf(5, rig.Pfad());
    ToSetupGeraeteCAT& c = Setups().getGeraete()->CAT;
    c.CAT_Nr = 1;
    c.CAT_Intervall = 500;
    c.CAT_Timer = 1;
    ToSetupGeraeteEinCAT& e = c.EinCAT[1];
    e = ToSetupGeraeteEinCAT{};
    e.Hersteller = 2;
    e.Typ = 3;
    e.Typname = u"Rig";
    // The field is one lower than the port number 5 given to ComAuf above.
    e.RS232.Port = 4;
    e.RS232.Baud = u"9600";
    TBakenFkt f;
    Integer minute = 0, sec = 1;
    f.Uhr = [&](Integer& m, Integer& s) {
        m = minute;
        s = sec;
    };
    f.SetBandindex(0);
    ASSERT_FALSE(oCatSS->isOpen());
    f.StartCat();
    ASSERT_TRUE(oCatSS->isOpen());
    // Discards what opening the link sent, so the checks see only the tuning commands.
    rig.Leeren();
    bool hoerbar = false;
    String warte;
    f.Abfrage(true, false, hoerbar, warte);
    // MD3 selects CW, and FA carries the frequency in Hz with 11 digits: 14.100 MHz is
    // 00014100000.
    const std::string band1 = "MD3;FA00014100000;";
    rig.WarteAuf(band1.size(), 1000);
    EXPECT_EQ(rig.Empfangen().substr(0, band1.size()), band1);
    rig.Leeren();
    // The band is unchanged here, so this poll must send nothing; the search for the old frequency
    // below would find it.
    f.Abfrage(true, false, hoerbar, warte);
    f.SetBandindex(1);
    f.Abfrage(true, false, hoerbar, warte);
    f.Abfrage(true, false, hoerbar, warte);
    const std::string band2 = "MD3;FA00018110000;";
    rig.WarteAuf(band2.size(), 1000);
    // Keeps the link running a little longer, so that a second tuning would arrive before the
    // count.
    kv::test::Pumpe(100);
    const std::string alles = rig.Empfangen();
    EXPECT_EQ(alles.find("FA00014100000;"), std::string::npos);
    // Equal first and last positions mean no repeat, but they are also equal when the text is
    // absent, so the next check is needed too.
    EXPECT_EQ(alles.find(band2), alles.rfind(band2));
    EXPECT_NE(alles.find(band2), std::string::npos);
    // The link is closed while the rig still exists and before its settings are replaced.
    oCatSS->close_(false, u"test", true);
    Setups().setGeraete(alt);
}

}  // namespace

namespace {

// The controller's texts over the program's tracker, on a clock of the test's own.
class BakenTexte : public ::testing::Test {
protected:
    void SetUp() override {
        f.Uhr = [this](Integer& m, Integer& s) {
            m = 0;
            s = sec;
        };
        // An empty tuner keeps the shared tracker from reaching for the CAT link.
        f.Tuner = [](double, const String&) {};
        f.Reinit();
        f.SetBakenindex(0);
        f.SetBandindex(0);
    }
    // The tracker outlives the fixture and its clock captures this, so both hooks must be cleared
    // before the fixture goes.
    void TearDown() override {
        f.Uhr = nullptr;
        f.Tuner = nullptr;
        f.Reinit();
        f.SetBakenindex(0);
    }
    TBakenFkt& f = BakenFkt();
    TBakenCtrl c;
    Integer sec = 0;
    bool hoerbar = false;
    String bandWatt, call;
    // Starts outside the valid indexes, so a reported 0 is known to come from the poll.
    Integer band = -1;
};

TEST_F(BakenTexte, TheShownBeaconAndTheWaitForASilentOne) {
    c.Abfrage(false, false, hoerbar, bandWatt, call, band);
    EXPECT_TRUE(hoerbar);
    EXPECT_EQ(bandWatt, u"14,100 MHz  100 W " + Uebersetze(u"Rufzeichen"));
    EXPECT_EQ(call, f.arrBaken[1].Call);
    EXPECT_EQ(band, 0);

    // Beacon 5 is silent in slot 1 (it sends on 14.100 in slot 4).
    for (Integer i = 1; i < f.tsBaken->Count(); ++i)
        if ((*f.tsBaken)[i].find(u"(" + f.arrBaken[5].Call + u")") != String::npos) f.SetBakenindex(i);
    sec = 12;
    c.Abfrage(false, false, hoerbar, bandWatt, call, band);
    EXPECT_FALSE(hoerbar);
    // Cut to the length of the phrase, one blank and the call, since the text may go on after
    // them.
    EXPECT_EQ(bandWatt.substr(0, Uebersetze(u"warte auf Bake").size() + 1 + f.arrBaken[5].Call.size()),
              Uebersetze(u"warte auf Bake") + u" " + f.arrBaken[5].Call);
}

TEST_F(BakenTexte, LevelsAreEnteredForTheBeaconHeardOnTheBandSet) {
    TStringList ts;
    c.GetBakeWerte(f.arrBaken[1].Call, ts);
    ASSERT_EQ(ts.Count(), 5);
    EXPECT_EQ(ts[0], u"14,100 MHz:     -");
    EXPECT_EQ(ts[4], u"28,200 MHz:     -");
    // An unknown call must empty the list, not leave the five lines of the call before.
    c.GetBakeWerte(u"DL0XX", ts);
    EXPECT_EQ(ts.Count(), 0);

    c.SetBakenWert(1);  // no band set yet
    c.GetBakeWerte(f.arrBaken[1].Call, ts);
    EXPECT_EQ(ts[0], u"14,100 MHz:     -");

    // This poll makes beacon 1 on 14.100 the current one; SetBakenWert takes no call or band and
    // enters the level there.
    c.Abfrage(false, false, hoerbar, bandWatt, call, band);
    c.SetBakenWert(2);
    c.SetBakenWert(4);  // a later entry replaces the earlier one
    c.GetBakeWerte(f.arrBaken[1].Call, ts);
    EXPECT_EQ(ts[0], u"14,100 MHz: 0,1 W");
    // The entry belongs to one band only, so the same beacon's next band still shows the dash.
    EXPECT_EQ(ts[1], u"18,110 MHz:     -");
}

}  // namespace
