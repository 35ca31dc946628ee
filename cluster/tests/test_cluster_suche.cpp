// The search terms and VIP terms over spot lines: options, negative options, date windows, extra
// conditions, the VIP hit, and the acoustic alarm gate.
#include "cluster/cluster_suche.h"
#include "cluster/cluster_tabellen.h"
#include "foundation/dates.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

// Builds the full line and the separate fields from the same values, so that an option looking at
// the line and one looking at a field see the same spot.
TClusterSuchZeile DXZeile(const String& bemerkung, const String& call = u"JA1ABC", const String& dxcc = u"JA") {
    TClusterSuchZeile z;
    z.dx = true;
    z.zeile = u"DX DE DL1ABC:  14025.0  " + call + u"  " + bemerkung + u" 1530Z";
    z.dxcc = dxcc;
    z.dxcall = call;
    z.bemerkung = bemerkung;
    return z;
}

TEST(ClusterSuche, EachOptionLooksAtItsPartOfTheLine) {
    // A fixed day keeps the date window cases independent of the day on which the test runs.
    const Integer heute = Dates().DMYtoDate(1, 1, 2025);
    struct Fall {
        const char16_t* text;
        Byte option;
        const char16_t* bemerkung;
        bool dx;
        // 0 is no hit, 1 a hit, and 2 means that the term of a negative option was found, which is
        // more than a miss: it cancels the hits of other entries.
        Byte erwartet;
    };
    // Option 3 wants the whole word, so QRV misses QRV5, while option 4 takes the beginning. In
    // the windows, the first day itself counts: on 1 January 2025 the window from 01.01. hits, the
    // one from 02.01. is too early and the single day 31.12.2024 is over.
    for (const Fall& f : {
             Fall{u"qrv", 3, u"QRV NOW", true, 1},
             Fall{u"QRV", 3, u"QRV5 UP", true, 0},
             Fall{u"QRV", 3, u"CQ QRV", true, 1},
             Fall{u"QRV", 4, u"QRV5 UP", true, 1},
             Fall{u"QRV", 3, u"QRV NOW", false, 0},  // comment options only on DX spots
             Fall{u"JA", 1, u"CQ", true, 1},
             Fall{u"J", 1, u"CQ", true, 0},
             Fall{u"J", 6, u"CQ", true, 2},
             Fall{u"JA1ABC", 2, u"CQ", true, 1},
             Fall{u"DL1ABC", 0, u"CQ", false, 1},
             Fall{u"K1XX, DL1ABC", 0, u"CQ", true, 1},
             Fall{u"FT8", 5, u"CQ", true, 1},       // a negative option hits every line without its term
             Fall{u"FT8", 5, u"FT8 -10", true, 2},
             Fall{u"  ", 0, u"CQ", true, 0},
             Fall{u"CQ", 255, u"CQ", true, 0},
             Fall{u"CQ(01.01.2025-02.01.2025)", 0, u"CQ", true, 1},
             Fall{u"CQ(02.01.2025-03.01.2025)", 0, u"CQ", true, 0},
             Fall{u"CQ(31.12.2024)", 0, u"CQ", true, 0},
             Fall{u"CQ(2025-01-02-2025-01-03)", 0, u"CQ", true, 1},  // split at the first "-": no limit
         }) {
        TClusterSuchZeile z = DXZeile(f.bemerkung);
        z.dx = f.dx;
        EXPECT_EQ(ClusterSuchEintrag(f.text, f.option, z, heute), f.erwartet)
            << StringToUtf8(f.text) << " / " << int(f.option) << " / " << StringToUtf8(f.bemerkung);
    }
}

TEST(ClusterSuche, TheHighestHitWinsUnlessANegativeTermWasFoundAndVipsComeLast) {
    // The entries pile up in the same settings, so each expectation below depends on all the lines
    // before it.
    ToSetupCluster s;
    const Integer heute = Dates().TodayUTC();
    s.Sonst.Suche[2] = StringToAnsi(u"CQ");
    s.Sonst.Suche[5] = StringToAnsi(u"JA1");
    // Entries 2 and 5 both fit this line, and the higher number is returned.
    EXPECT_EQ(ClusterSuchTreffer(s, DXZeile(u"CQ"), heute), 5);
    EXPECT_EQ(ClusterSuchTreffer(s, DXZeile(u"TNX", u"K1XX", u"K"), heute), 0);

    // Entry 5 counts only when entry 7 is fulfilled.
    s.Sonst.Suche[7] = StringToAnsi(u"UP");
    s.Sonst.suchezusatz11 = 5;
    s.Sonst.suchezusatz12 = 7;
    // Without "UP" entry 7 misses, entry 5 drops out with it and 2 is the highest left. With "UP"
    // entry 7 is a hit of its own and outranks 5.
    EXPECT_EQ(ClusterSuchTreffer(s, DXZeile(u"CQ"), heute), 2);
    EXPECT_EQ(ClusterSuchTreffer(s, DXZeile(u"CQ UP"), heute), 7);

    // Option 5 is negative: entry 2 still fits "CQ PIRATE", but the found term brings the whole
    // result down to 0.
    s.Sonst.Suche[9] = StringToAnsi(u"PIRATE");
    s.Sonst.SucheOptionen[9] = 5;
    EXPECT_EQ(ClusterSuchTreffer(s, DXZeile(u"CQ PIRATE"), heute), 0);

    // Fresh settings without search terms, so the result can come only from the VIP list. K1XX/P
    // counts as K1XX and gives 21.
    ToSetupCluster v;
    v.Alarm.AlarmVIP = u"K1XX,Bob -- ";
    EXPECT_EQ(ClusterSuchTreffer(v, DXZeile(u"CQ", u"K1XX/P", u"K"), heute), 21);
    EXPECT_EQ(ClusterSuchTreffer(v, DXZeile(u"CQ"), heute), 0);
}

TEST(ClusterSuche, TheAcousticSettingsChooseWhichAlarmsSound) {
    ToSetupClusterAlarm a;
    // Without Klingel even a DX alarm stays silent; the table below runs with it switched on and
    // varies AkustischNur alone.
    EXPECT_FALSE(ClusterAlarmHoerbar(a, eAlarmArtDX));
    a.Klingel = true;
    struct Fall {
        Byte nur;
        enumClusterAlarmArt art;
        bool hoerbar;
    };
    for (const Fall& f : {Fall{0, eAlarmArtTalk, true}, Fall{1, eAlarmArtSuche, true}, Fall{1, eAlarmArtDX, false},
                          Fall{2, eAlarmArtDX, true}, Fall{2, eAlarmArtIOTA, false}, Fall{2, eAlarmArtWWV, false},
                          Fall{3, eAlarmArtIOTA, true}, Fall{3, eAlarmArtSuche, false}}) {
        a.AkustischNur = f.nur;
        EXPECT_EQ(ClusterAlarmHoerbar(a, f.art), f.hoerbar) << int(f.nur) << " " << int(f.art);
    }
}

}  // namespace

namespace {

TEST(ClusterAusschluesse, QuotedEntriesHideWholeWordsOthersWordBeginningsAndKeysTheirField) {
    // Each entry ends with " -- ". The space after "DEDXCC:" is there on purpose: the entry must
    // still match "K" below.
    const TClusterAusschluesse a(u"\"abc\" -- CALL:JA1 -- DXCC:JA -- DEDXCC: K -- ");
    EXPECT_TRUE(a.Trifft(u"DX DE X: 14025.0 K1A CQ ABC TEST"));
    // The word also counts as whole when the line ends right after it.
    EXPECT_TRUE(a.Trifft(u"DX DE X: 14025.0 K1A CQ ABC"));
    EXPECT_FALSE(a.Trifft(u"DX DE X: 14025.0 K1A CQ ABCDEF"));
    const TClusterAusschluesse b(u"abc -- ");
    EXPECT_TRUE(b.Trifft(u"CQ ABC TEST"));
    EXPECT_TRUE(b.Trifft(u"CQ ABCDEF"));
    // An entry without quotes may run on to the right but must start at the beginning of a word.
    EXPECT_FALSE(b.Trifft(u"CQ XABC"));
    EXPECT_FALSE(TClusterAusschluesse(u"abc").Trifft(u"CQ ABC"));  // an entry without its end counts not

    EXPECT_TRUE(a.TrifftKey(u"CALL:", u"JA1ABC"));
    EXPECT_FALSE(a.TrifftKey(u"CALL:", u"7J1ABC"));
    // "DECALL:" ends in "CALL:", yet the entry for one key must not answer for the other.
    EXPECT_FALSE(a.TrifftKey(u"DECALL:", u"JA1ABC"));
    // Calls are compared by their beginning, DXCC values as a whole: JA does not hide JA1, nor K
    // the KH6.
    EXPECT_TRUE(a.TrifftKey(u"DXCC:", u"JA"));
    EXPECT_FALSE(a.TrifftKey(u"DXCC:", u"JA1"));
    EXPECT_TRUE(a.TrifftKey(u"DEDXCC:", u"K"));
    EXPECT_FALSE(a.TrifftKey(u"DEDXCC:", u"KH6"));
}

}  // namespace

namespace {

// The list split in advance and the function that works on the list text must agree for each call,
// so a change to one has to be made in the other.
TEST(ClusterSuche, TheVIPListSplitOnceAnswersAsTheListText) {
    const String liste = u"DL1ABC,Peter -- K1XX -- ";
    const TClusterVIPListe vip(liste);
    // A VIP without a comment answers with one space and a call not in the list with an empty
    // text. That difference is how a caller tells the two apart.
    for (const auto& [call, kommentar] : {std::pair<const char16_t*, const char16_t*>{u"DL1ABC/P", u"Peter"},
                                          {u"k1xx", u" "}, {u"JA1ABC", u""}}) {
        EXPECT_EQ(vip.Kommentar(call), kommentar) << StringToUtf8(call);
        EXPECT_EQ(ClusterVIPKommentar(liste, call), kommentar) << StringToUtf8(call);
    }
}

}  // namespace
