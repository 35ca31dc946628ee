// The member lists in the running program's temporary folder: which file is read and which is
// fetched by its age, the marks of a call, the switch that holds the loading back, and the names
// of the alarm sounds.
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_member.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path Pfad(const char* name) {
    return std::filesystem::path(StringToUtf8(Setups().DirTemp())) / name;
}
// Binary mode keeps the line ends as given. The stream is a temporary, so the file is complete and
// closed when the statement ends.
void Schreibe(const char* name, const std::string& text) { std::ofstream(Pfad(name), std::ios::binary) << text; }

// The portals' downloads: each request is noted, and what the portal would send lands in the file.
struct TPortale : IClusterMemberListen {
    std::vector<bool> geholt;
    std::string eqsl = "DL1ABC\r\nJA1XYZ\r\n", lotw = "JA1XYZ\r\nK1ABC\r\n";
    // True asks for the eQSL list, false for LotW. The file is closed before fertig() runs, and
    // all this happens inside the call, so the marks are ready when the asking IstWebMember
    // returns.
    bool GetMemberListe(bool e, const String& datei, std::function<void()> fertig) override {
        geholt.push_back(e);
        std::ofstream(std::filesystem::path(StringToUtf8(datei)), std::ios::binary) << (e ? eqsl : lotw);
        fertig();
        return true;
    }
};

// Works on real files in the program's temporary folder and with the settings that hold the date
// of each last download. The first IstWebMember call of a TClusterMember loads both lists, so a
// test that wants another load puts a new object in its place.
class ClusterMemberListen : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = *Setups().getWeitere();
        ClusterMember() = TClusterMember();
        ClusterFkt().membernichtladen = false;
    }
    void TearDown() override {
        *Setups().getWeitere() = alt_;
        ClusterMember() = TClusterMember();
        // Files left behind would be read by the next test instead of being fetched.
        std::filesystem::remove(Pfad("eqslm.txt"));
        std::filesystem::remove(Pfad("lotwm.txt"));
    }
    // Has to stand before einsatz: members are destroyed in reverse order, so the role is released
    // while the portals still exist.
    TPortale portale;
    TRolleEinsatz<IClusterMemberListen> einsatz{ClusterMemberListenRolle(), portale};

private:
    ToSetupWeitere alt_;
};

TEST_F(ClusterMemberListen, AListSixDaysOldIsReadSevenDaysOldFetchedAndAnEmptyOneAlwaysFetched) {
    const Integer heute = Dates().Today();
    Schreibe("eqslm.txt", "dl1abc\r\nOE1XYZ\r\n");
    // An empty file is fetched although its date is today, while the eQSL file, 6 days old, is
    // read. So geholt holds a single false, for LotW.
    Schreibe("lotwm.txt", "");
    Setups().getWeitere()->lasteqslmember = heute - 6;
    Setups().getWeitere()->lastlotwmember = heute;
    EXPECT_EQ(ClusterMember().IstWebMember(u"DL1ABC"), u"E");
    EXPECT_EQ(portale.geholt, std::vector<bool>{false});
    EXPECT_EQ(Setups().getWeitere()->lastlotwmember, heute);
    // The portal's eQSL text has this call too. The missing E shows that the eQSL marks came from
    // the file on disk.
    EXPECT_EQ(ClusterMember().IstWebMember(u"JA1XYZ"), u"L");
    // Asked in lower case against an upper-case entry, as DL1ABC was asked against a lower-case
    // one: case plays no part.
    EXPECT_EQ(ClusterMember().IstWebMember(u"oe1xyz"), u"E");
    EXPECT_EQ(ClusterMember().IstWebMember(u"K1ABC"), u"L");
    EXPECT_EQ(ClusterMember().IstWebMember(u"W1AW"), u"");
    EXPECT_EQ(portale.geholt.size(), 1u);  // once per run

    ClusterMember() = TClusterMember();
    Schreibe("lotwm.txt", "JA1XYZ\r\n");
    // Now the ages are the other way round: eQSL reaches 7 days and is fetched, LotW at 6 is read.
    // JA1XYZ is then in both lists and gets E before L.
    Setups().getWeitere()->lasteqslmember = heute - 7;
    Setups().getWeitere()->lastlotwmember = heute - 6;
    EXPECT_EQ(ClusterMember().IstWebMember(u"JA1XYZ"), u"EL");
    // The record runs on over both halves: false from the first load, true from this one.
    EXPECT_EQ(portale.geholt, (std::vector<bool>{false, true}));
    EXPECT_EQ(Setups().getWeitere()->lasteqslmember, heute);
}

TEST_F(ClusterMemberListen, NothingIsLoadedWhileTheSwitchHoldsItBackAndADownloadWithoutFileChangesNothing) {
    Schreibe("eqslm.txt", "DL1ABC\r\n");
    Schreibe("lotwm.txt", "K1ABC\r\n");
    Setups().getWeitere()->lasteqslmember = Setups().getWeitere()->lastlotwmember = Dates().Today();
    ClusterFkt().membernichtladen = true;
    // The held-back question does not count as the load of this run, so the same object loads as
    // soon as the switch is off.
    EXPECT_EQ(ClusterMember().IstWebMember(u"DL1ABC"), u"");
    ClusterFkt().membernichtladen = false;
    EXPECT_EQ(ClusterMember().IstWebMember(u"DL1ABC"), u"E");

    ClusterMember() = TClusterMember();
    std::filesystem::remove(Pfad("lotwm.txt"));
    // The portal now delivers an empty file, which adds no calls.
    portale.lotw.clear();
    Setups().getWeitere()->lastlotwmember = 5;
    EXPECT_EQ(ClusterMember().IstWebMember(u"K1ABC"), u"");
    // The date stays at 5, so a failed download does not pass for a fresh list and the list
    // remains due.
    EXPECT_EQ(Setups().getWeitere()->lastlotwmember, 5);
}

TEST(ClusterAlarmTon, TheFirstKindSetPicksTheSoundAndADXSpotItsBand) {
    struct TFall {
        bool ii, dx, iota, ann, wwv, suche, talk;
        Char band;
        bool voice;
        const char* datei;
    };
    // The cases set several kinds at once to fix their order: a search hit wins over ii and DX,
    // IOTA over DX, ii over DX, and an announcement over WWV. Band e gives dx20 and a gives dx160,
    // while v and j fall back to plain dx. With nothing set the result is ok, and voice adds
    // _voice before the extension.
    for (const TFall& f : {TFall{false, true, false, false, false, false, false, u'e', true, "dx20_voice.wav"},
                           TFall{false, true, false, false, false, false, false, u'v', false, "dx.wav"},
                           TFall{false, true, false, false, false, false, false, u'j', true, "dx_voice.wav"},
                           TFall{false, true, false, false, false, false, false, u'a', false, "dx160.wav"},
                           TFall{false, true, true, false, false, false, false, u'e', false, "IOTA.wav"},
                           TFall{true, true, false, false, false, true, false, u'e', false, "rr.wav"},
                           TFall{false, false, false, true, true, false, false, 0, false, "ann.wav"},
                           TFall{false, false, false, false, true, false, false, 0, false, "wwv.wav"},
                           TFall{false, false, false, false, false, false, true, 0, false, "talk.wav"},
                           TFall{true, true, false, false, false, false, false, u'e', false, "ok.wav"},
                           TFall{false, false, false, false, false, false, false, 0, true, "ok_voice.wav"}}) {
        EXPECT_EQ(StringToUtf8(ClusterAlarmDatei(f.ii, f.dx, f.iota, f.ann, f.wwv, f.suche, f.talk, f.band, f.voice)),
                  f.datei);
    }
}

}  // namespace
