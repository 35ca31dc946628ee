// The spot line parser on the running program's spot tables and prefix tables: the line forms a
// node, the TNC and the digital programs send, the DX filters, repetitions and exclusions, the
// alarm rules and search terms, and what the parser keeps and posts after each line.
#include "cluster/cluster_alarm_rollen.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

// Feeds single text lines to AddCluster and judges the parser by the rows it leaves in the SQLite
// tables. SetUp opens the band and mode filters, stops the clock at 12 March 2025, 10:00, and
// empties the tables and the parser's own memory, so a test narrows only the setting it is about.
// Statistics, awards and contest state are supplied through role objects where a test needs them.
// A call repeated within fifteen minutes loses its DX mark, which is why lines that follow each
// other use new calls or emptied tables.
std::string U(const String& s) { return StringToUtf8(s); }

// What the parser stored for one line: the main row and, for a DX spot, the archive row.
struct TErgebnis {
    TClusterItem ci{};
    bool dx = false;
    String s, dxcall, dxcc, deloc, loc, archivS, archivDeCall;
    double freq = 0;
    Char band = 0, mode = 0, ann = 0, alarm = 0, suche = 0;
    // Seconds since midnight: 1530Z gives 15 * 3600 + 30 * 60 = 55800.
    Integer zeit = 0;
    // Number of the rule that raised the alarm, 0 when none did.
    Byte alarmwo = 0;
    // Handed to AddCluster by reference, so it tells about this one line, while alarm is read from
    // the stored row.
    Byte waralarm = 0;
    bool archiv = false;
};

// Collects the messages the parser posts to every form.
class TMeldungen final : public IFormMeldungSink {
public:
    bool ScreenExists() const override { return true; }
    void PostToAllForms(const TFormMeldung& m) override { liste.push_back(m); }
    std::vector<TFormMeldung> liste;
};

class TStatistik final : public IClusterStatistik {
public:
    // The key is country, band and mode run together, such as "JAez"; z stands for any band or any
    // mode. A key that is not in the map answers 0, not worked.
    Byte DXCCStand(const String& dxcc, Char band, Char mode) override {
        auto it = stand.find(U(dxcc) + char(band) + char(mode));
        return it == stand.end() ? 0 : it->second;
    }
    // One known island group is enough: whatever else a line names counts as missing.
    bool IOTABekannt(const String& iota) override { return iota == u"EU005"; }
    std::map<std::string, Byte> stand;
};

class TAward final : public IClusterDXCCAward {
public:
    // The group is part of the key even when it is 0, so an entry for the whole band is the
    // country, the band letter and a zero byte.
    bool HatEintrag(const String& dxcc, Char band, Char gruppe) override {
        return eintraege.count(U(dxcc) + char(band) + char(gruppe)) > 0;
    }
    std::set<std::string> eintraege;
};

class TContest final : public IClusterContest {
public:
    bool ContestAktiv() override { return aktiv; }
    bool HatAlarmContest() override { return false; }
    bool AlarmContest(const String&, const String&, const String&, const String&, Char, Char) override { return false; }
    bool aktiv = false;
};

class ClusterParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = *Setups().getCluster();
        ToSetupCluster c = alt_;
        ToSetupClusterDX alle;
        // Goes through pointers to set the whole list in one loop. A band or mode added to the
        // settings must be added here too, unless it is on by default.
        for (bool* b : {&alle.cw, &alle.ssbphone, &alle.ft8ft4, &alle.digirest, &alle.b160, &alle._b80, &alle.b60,
                        &alle.b40, &alle.b30, &alle.b20, &alle.b17, &alle.b15, &alle.b12, &alle.b10, &alle.b6, &alle.b4,
                        &alle.b2, &alle.b07, &alle.b023, &alle.b013, &alle.b009, &alle.b006, &alle.b003})
            *b = true;
        c.DX = alle;
        c.Alarm = ToSetupClusterAlarm{};
        // Assigns only the inherited filter part, so the alarm rules keep the defaults set one
        // line earlier. The other way round, the reset would wipe the open filters.
        static_cast<ToSetupClusterDX&>(c.Alarm) = alle;
        c.Anzeige = ToSetupClusterAnzeige{};
        c.Anzeige.wiederholung = 15;
        c.Sonst.Archiv = true;
        // Search terms are numbered from 1 to 20, and the alarm number of a hit is built from that
        // number.
        for (int n = 1; n <= 20; ++n) {
            c.Sonst.Suche[n] = AnsiString();
            c.Sonst.SucheOptionen[n] = 0;
        }
        Setups().setCluster(c);
        Uhr(12, 3, 2025, 10, 0);
        Leere();
        // The parser object lives as long as the process; recent spots, row counter and prefix
        // cache would otherwise carry over from the test before.
        ClusterFkt().LetzteZeichneClusterMeldungen.clear();
        ClusterFkt().clusteradded = 0;
        ClusterFkt().tsPrefixCache.clear();
    }
    void TearDown() override {
        Setups().setCluster(alt_);
        SetUhrHooks({});
        Leere();
        // Drops callbacks that hold references to a test's local variables, such as the sound
        // recorder.
        ClusterFkt().Rufe = {};
        ClusterFkt().clusteradded = 0;
    }
    static void Leere() {
        for (enumCluster k : {eCluster, eClusterDX, eClusterWWV}) {
            TdbCluster t(k, eTreiberSQLite);
            t.LeereTabelle(false);
        }
    }
    static void Uhr(int tag, int monat, int jahr, int stunde, int minute) {
        // The time is added as a fraction of a day: 10:00 is 600 / 1440. The value is captured by
        // copy, so the clock stands still until the next call.
        const TDateTime t = Dates().DateToDateTime(Dates().DMYtoDate(tag, monat, jahr)) + (stunde * 60 + minute) / 1440.0;
        SetUhrHooks({[t] { return t; }, [] { return -60; }, [] { return false; }});
    }
    // A reference to the live settings, so a change made through it applies to the next line
    // without another setCluster.
    static ToSetupCluster& Cl() { return *Setups().getCluster(); }

    // Sends one line through the parser and reads the newest main row with a fresh table object,
    // so the result comes from storage and not from the parser's buffers. If the main table is
    // empty, the default values are returned.
    TErgebnis Zeile(const String& zeile, enumDCD quelle = eDCD_Telnet1) {
        TErgebnis e;
        TdbCluster ci(eCluster, eTreiberSQLite), dx(eClusterDX, eTreiberSQLite);
        // Counted beforehand, because only a growing archive shows that this line was archived.
        const Integer vorherDX = dx.Zaehle({}, {});
        ClusterFkt().AddCluster(&ci, &dx, nullptr, zeile, e.waralarm, quelle);
        TdbCluster l(eCluster, eTreiberSQLite);
        if (!l.Letzte(1, eDBLimit1)) return e;
        e.dx = l.DX() == u'J';
        e.s = l.getS();
        e.dxcall = l.DXCall();
        e.dxcc = l.DXCC();
        e.deloc = l.DeLoc();
        e.loc = l.Loc();
        e.freq = l.Freq();
        e.band = l.clBandcode();
        e.mode = l.clModecode();
        e.zeit = l.Zeit();
        e.ann = l.ANN();
        e.alarm = l.Alarm();
        e.alarmwo = l.AlarmWo();
        e.suche = l.Suche();
        TdbCluster la(eClusterDX, eTreiberSQLite);
        e.archiv = la.Zaehle({}, {}) > vorherDX;
        // Read only after growth; otherwise the last archive row would belong to an earlier line.
        if (e.archiv && la.Letzte(6, eDBLimit1)) {
            e.archivS = la.getS();
            e.archivDeCall = la.DeCall();
        }
        return e;
    }
    ToSetupCluster alt_;
};

const String kZeile1 = u"DX de DL1ABC:     14025.0  JA1ABC       CQ CQ                        1530Z JO61";

TEST_F(ClusterParserTest, ANodeSpotBecomesADXRowWithBandModeTimeSquareAndArchiveComment) {
    // The second form lacks the colon behind the spotter and has to give the same row.
    for (const String& zeile : {kZeile1, String(u"DX de DL1ABC     14025.0  JA1ABC       CQ CQ                        1530Z JO61")}) {
        Leere();
        const TErgebnis e = Zeile(zeile);
        EXPECT_TRUE(e.dx) << U(zeile);
        EXPECT_EQ(e.dxcall, u"JA1ABC");
        EXPECT_EQ(e.dxcc, u"JA");
        // The line gives kHz, the row holds MHz: 14025.0 becomes 14.025.
        EXPECT_DOUBLE_EQ(e.freq, 14.025);
        EXPECT_EQ(e.band, u'e');
        EXPECT_EQ(e.mode, u'a');
        EXPECT_EQ(e.zeit, 55800);
        EXPECT_EQ(e.deloc, u"JO61");
        ASSERT_TRUE(e.archiv);
        // The archive keeps the bare comment, without padding, time and square.
        EXPECT_EQ(U(e.archivS), "CQ CQ");
        EXPECT_EQ(U(e.archivDeCall), "DL1ABC");
    }
}

TEST_F(ClusterParserTest, TheOtherLineFormsOfNodesTNCsAndDigitalPrograms) {
    // A node prompt in front of the spot.
    TErgebnis e = Zeile(u"DB0XYZ>DX:DX de DL1ABC:  14025.0  JA1ABC  CQ  1530Z");
    EXPECT_TRUE(e.dx);
    // The stored text begins at "DX de"; the prompt in front is cut off.
    EXPECT_TRUE(e.s.starts_with(u"DX de DL1ABC")) << U(e.s);

    // A length-prefixed line with the time in brackets and "DX DE" in capitals.
    e = Zeile(u"LEN=0071 [15:30] DX DE DL1ABC:  14025.0  JA2ABC  CQ");
    EXPECT_TRUE(e.dx);
    EXPECT_EQ(e.dxcall, u"JA2ABC");
    EXPECT_EQ(e.zeit, 55800);
    EXPECT_EQ(U(e.archivDeCall), "DL1ABC");
    e = Zeile(u"LEN=0071 [15:31] DX de DL1ABC:  14025.0  JA4ABC  CQ");
    EXPECT_EQ(e.dxcall, u"JA4ABC");
    // One minute later than the line before, which shows that the time comes from the brackets and
    // not from the clock: 55800 + 60.
    EXPECT_EQ(e.zeit, 55860);

    // A digital program's spot names the square of the spotted station; it replaces the prefix
    // table's locator when it is at least as long.
    e = Zeile(u"DX de WSJT-X:  14074.0  K1ABC  FT8 -12 FN42AB  1532Z");
    EXPECT_TRUE(e.dx);
    // The line has six characters, FN42AB, while the row gives back the four of the square.
    EXPECT_EQ(e.loc, u"FN42");
    e = Zeile(u"DX de WSJT-X:  14074.0  JA3XYZ  FT8 -12 PM85  1532Z");
    EXPECT_EQ(e.loc, u"PM96");  // shorter than the prefix table's six characters

    // A locator mark without a square in front of it: the spotter's square is the prefix table's.
    e = Zeile(u"DX de DL1ABC:  14025.0  JA6ABC  CQ <PM95>");
    EXPECT_TRUE(e.dx);
    // Only length and form are checked, since the square itself depends on the prefix table.
    EXPECT_EQ(e.deloc.size(), 4u);
    EXPECT_TRUE(Locator().CheckLocPrim(e.deloc)) << U(e.deloc);

    // Noise: more than ten control or high characters keep only the first ten characters.
    String rauschen = u"ab";
    // Eleven is the first number above the limit of ten. Of the whole line only "ab" and eight
    // control characters remain, so no spot is recognised.
    for (int i = 0; i < 11; ++i) rauschen += Char(1);
    e = Zeile(rauschen + u"DX de DL1ABC:  14025.0  JA1ABC  CQ  1530Z");
    EXPECT_FALSE(e.dx);
    EXPECT_EQ(e.s.size(), 10u);

    // An announcement: the sender is the first word behind "DE ".
    e = Zeile(u"To ALL de DL1ABC <1530Z> : QRV 6m");
    EXPECT_FALSE(e.dx);
    EXPECT_EQ(e.ann, u'J');
    // For an announcement this field holds the sender, as there is no spotted station.
    EXPECT_EQ(e.dxcall, u"DL1ABC");
    e = Zeile(u"To ALL de DL2XYZ: QRV 6M");
    EXPECT_EQ(e.dxcall, u"DL2XYZ");
    {
        TdbCluster w(eClusterWWV, eTreiberSQLite);
        // SetUp emptied this table, so 2 also proves that none of the spots above and not the
        // noise line went into it.
        EXPECT_EQ(w.Zaehle({}, {}), 2);
    }

    // UTF-8 that was read as Windows-1252 is repaired.
    e = Zeile(AnsiToString("To ALL de DL3ABC: Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_EQ(U(e.s), "To ALL de DL3ABC: Grüße");
}

TEST_F(ClusterParserTest, AShowDXListingIsTakenOnTheDayOfItsDateOnly) {
    for (const String& zeile : {String(u"14025.0 JA1ABC 12-Mar-2025 1530Z CQ DX <DL1ABC>"),
                                String(u"14025.0  JA1ABC  12-Mar-2025  1530Z  CQ  DX  <DL1ABC>")}) {
        Leere();
        const TErgebnis e = Zeile(zeile);
        EXPECT_TRUE(e.dx) << U(zeile);
        EXPECT_EQ(e.dxcall, u"JA1ABC");
        EXPECT_EQ(e.zeit, 55800);
        // The listing is rebuilt as an ordinary spot line, with the call in angle brackets as the
        // spotter.
        EXPECT_TRUE(e.s.starts_with(u"DX de DL1ABC:  14025.0  JA1ABC")) << U(e.s);
        EXPECT_EQ(U(e.archivDeCall), "DL1ABC");
    }
    // One day later the date in the line is no longer today, so the text is stored unchanged and
    // without a DX mark.
    Uhr(13, 3, 2025, 10, 0);
    const TErgebnis e = Zeile(u"14025.0 JA1ABC 12-Mar-2025 1530Z CQ DX <DL1ABC>");
    EXPECT_FALSE(e.dx);
    EXPECT_EQ(U(e.s), "14025.0 JA1ABC 12-Mar-2025 1530Z CQ DX <DL1ABC>");
}

TEST_F(ClusterParserTest, RepetitionsAndTheBandPlanModes) {
    EXPECT_TRUE(Zeile(kZeile1).dx);
    // The repeat is still stored, only without the DX mark: if nothing were written, Letzte would
    // return the first row and dx would be true.
    EXPECT_FALSE(Zeile(kZeile1).dx);  // the same call within 15 minutes
    // Sixteen minutes after the first spot, just past the limit of 15.
    Uhr(12, 3, 2025, 10, 16);
    EXPECT_TRUE(Zeile(kZeile1).dx);
    const String wsjt = u"DX de WSJT-X:  14074.0  K1ABC  FT8 -12 FN42  1532Z";
    EXPECT_TRUE(Zeile(wsjt).dx);
    EXPECT_TRUE(Zeile(wsjt).dx);  // never a repetition for the digital program

    // Without a mode word the band plan decides.
    TErgebnis e = Zeile(u"DX de DL1ABC:  5357.0  W1AW  TNX  1530Z");
    // The expected mode depends on whether the mode table lists this frequency as FT8, so the test
    // asks the table first. The lookup takes MHz or kHz as text with a decimal comma.
    const bool ft8 = Modi().SpecialFreq2Modestring(u"5357,00000") == u"FT8";
    EXPECT_EQ(e.mode, ft8 ? Modi().GetModeCode(u"FT8") : u'e');
    EXPECT_EQ(e.band, u'v');
    // Three kHz higher the band plan gives another mode, so the frequency decides and not the band
    // alone.
    e = Zeile(u"DX de DL1ABC:  5360.0  W2AW  TNX  1530Z");
    EXPECT_EQ(e.mode, u'b');
}

TEST_F(ClusterParserTest, TheFT8SwitchSparesTheFirstDigitalSourceOutsideAContest) {
    Cl().DX.ft8ft4 = false;
    const String zeile = u"DX de DL1ABC:  14074.0  JA1ABC  FT8 -10  1530Z";
    TContest contest;
    TRolleEinsatz<IClusterContest> einsatz(ClusterContestRolle(), contest);
    // The same line is sent three times with the tables emptied in between; without that the
    // repetition rule would give false for the wrong reason.
    EXPECT_TRUE(Zeile(zeile, eDCD_Digi1).dx);
    Leere();
    contest.aktiv = true;
    EXPECT_FALSE(Zeile(zeile, eDCD_Digi1).dx);
    Leere();
    contest.aktiv = false;
    EXPECT_FALSE(Zeile(zeile, eDCD_Telnet1).dx);
}

TEST_F(ClusterParserTest, ExclusionsHideWordsCallsAndCountries) {
    struct Fall {
        const char16_t* eintrag;
        const char16_t* zeile;
        bool versteckt;
    };
    // Quotes ask for a whole word, a bare entry also matches inside one. CALL and DECALL compare
    // the beginning of a call, so JA1 hits JA1ABC, while DXCC needs the full prefix: J does not
    // hit JA.
    for (const Fall& f : {
             Fall{u"\"abc\"", u"DX de DL1ABC:  14025.0  JA1ABC  CQ abc up  1530Z", true},
             Fall{u"\"abc\"", u"DX de DL1ABC:  14025.0  JA1ABC  CQ abcdef  1530Z", false},
             Fall{u"abc", u"DX de DL1ABC:  14025.0  JA1ABC  CQ abcdef  1530Z", true},
             Fall{u"CALL:JA1", u"DX de DL1ABC:  14025.0  JA1ABC  CQ  1530Z", true},
             Fall{u"CALL:JA1", u"DX de DL1ABC:  14025.0  JA2ABC  CQ  1530Z", false},
             Fall{u"DXCC:JA", u"DX de DL1ABC:  14025.0  JA2ABC  CQ  1530Z", true},
             Fall{u"DXCC:J", u"DX de DL1ABC:  14025.0  JA2ABC  CQ  1530Z", false},
             Fall{u"DECALL:DK9", u"DX de DK9XX-#:  14025.0  JA2ABC  CQ  1530Z", true},
             Fall{u"DEDXCC:DL", u"DX de DK9XX-#:  14025.0  JA2ABC  CQ  1530Z", true},  // resolved as DK9XX
         }) {
        Leere();
        // Each entry in the list is closed by " -- ", as in the VIP list.
        Cl().Anzeige.Ausschluesse = String(f.eintrag) + u" -- ";
        TdbCluster ci(eCluster, eTreiberSQLite), dx(eClusterDX, eTreiberSQLite);
        Byte war = 0;
        // Calls the parser directly because only the number of rows counts: an excluded line is
        // not stored at all, unlike a repeat, which stays without its mark.
        ClusterFkt().AddCluster(&ci, &dx, nullptr, f.zeile, war, eDCD_Telnet1);
        EXPECT_EQ(ci.Zaehle({}, {}), f.versteckt ? 0 : 1) << U(f.eintrag) << " / " << U(f.zeile);
    }
}

TEST_F(ClusterParserTest, TheDXCCRulesAnswerByTheStatisticsAndEveryDXSpot) {
    TStatistik stat;
    TRolleEinsatz<IClusterStatistik> einsatz(ClusterStatistikRolle(), stat);
    Cl().Alarm.DXCC = true;
    Cl().Alarm.stimmer = true;
    TErgebnis e = Zeile(kZeile1);
    // 29 is the answer of the rule that takes every DX spot.
    EXPECT_EQ(e.alarmwo, 29);
    EXPECT_EQ(e.alarm, u'J');
    EXPECT_EQ(e.waralarm, 1);
    // The alarm band filter holds it back.
    Cl().Alarm.b20 = false;
    e = Zeile(u"DX de DL1ABC:  14026.0  JA2ABC  CQ  1530Z");
    EXPECT_EQ(e.alarmwo, 0);
    EXPECT_EQ(e.waralarm, 0);
    Cl().Alarm.b20 = true;

    Cl().Alarm.stimmer = false;
    Cl().Alarm.stat_nichtbandgearbeitet = true;  // only a band rule
    e = Zeile(u"DX de DL1ABC:  14027.0  JA3ABC  CQ  1530Z");
    // With nothing in the statistics the country is new altogether, and that answer wins although
    // only the band rule is switched on.
    EXPECT_EQ(e.alarmwo, 30);
    stat.stand["JAzz"] = 1;  // worked, not confirmed
    e = Zeile(u"DX de DL1ABC:  14028.0  JA4ABC  CQ  1530Z");
    EXPECT_EQ(e.alarmwo, 28);  // not on 20 m
    // Now worked on 20 m as well, so the band rule has nothing left to report.
    stat.stand["JAez"] = 1;
    e = Zeile(u"DX de DL1ABC:  14029.0  JA5ABC  CQ  1530Z");
    EXPECT_EQ(e.alarmwo, 0);
    Cl().Alarm.stat_neuesdxccbestaetigt = true;
    e = Zeile(u"DX de DL1ABC:  14030.0  JA6ABC  CQ  1530Z");
    // The status 1 means worked but not confirmed, so the rule for confirmed countries still
    // answers.
    EXPECT_EQ(e.alarmwo, 31);

    // An IOTA missing in the statistics ends the evaluation, whatever the band switches say.
    Cl().Alarm.siota = true;
    Cl().Alarm.b20 = false;
    e = Zeile(u"DX de DL1ABC:  14031.0  SV9ABC  EU-015 QRV  1530Z");
    EXPECT_EQ(e.alarmwo, 13);
    EXPECT_EQ(e.alarm, u'J');
    // The island group is known, so evaluation goes on to the country rules, and there the closed
    // 20 m alarm filter holds the spot back.
    e = Zeile(u"DX de DL1ABC:  14032.0  F5ABC  EU005 QRV  1530Z");
    EXPECT_EQ(e.alarmwo, 0);
}

TEST_F(ClusterParserTest, TheAwardRulesAskForBandAndModeGroupThenBandThenTheDXCC) {
    TAward award;
    TRolleEinsatz<IClusterDXCCAward> einsatz(ClusterDXCCAwardRolle(), award);
    Cl().Alarm.DXCC = Cl().Alarm.sdxccaward = true;
    Cl().Alarm.stat_nichtbandgearbeitet = true;
    EXPECT_EQ(Zeile(u"DX de DL1ABC:  14025.0  JA1ABC  CQ  1530Z").alarmwo, 19);
    // Built by appending char(0), since a plain literal would end at the zero byte and give a
    // different key.
    award.eintraege.insert(std::string("JAe") + char(0));
    EXPECT_EQ(Zeile(u"DX de DL1ABC:  14025.0  JA2ABC  CQ  1530Z").alarmwo, 0);
    Cl().Alarm.stat_nichtbandgearbeitet = false;
    Cl().Alarm.stat_neuesdxccgearbeitet = true;
    EXPECT_EQ(Zeile(u"DX de DL1ABC:  14025.0  K1ABC  CQ  1530Z").alarmwo, 21);
    Cl().Alarm.stat_nichtbandmodegearbeitet = true;
    // The band entry for JA exists, but none for the band together with the CW group, so the finer
    // rule answers.
    EXPECT_EQ(Zeile(u"DX de DL1ABC:  14025.0  JA3ABC  CQ  1530Z").alarmwo, 17);
    award.eintraege.insert("JAe2");  // CW credited on 20 m
    EXPECT_EQ(Zeile(u"DX de DL1ABC:  14025.0  JA5ABC  CQ  1530Z").alarmwo, 0);
}

TEST_F(ClusterParserTest, SearchTermsAndVIPsMarkDXSpotsAndOtherLines) {
    Cl().Sonst.Suche[5] = StringToAnsi(u"QRV");
    Cl().Sonst.SucheOptionen[5] = 0;
    Cl().Alarm.ssuche = true;
    TErgebnis e = Zeile(u"DX de DL1ABC:  14025.0  JA1ABC  QRV NOW  1530Z");
    // Term 5 gives 100 + 5 on a DX spot and 150 + 5 on another line.
    EXPECT_EQ(e.alarmwo, 105);
    EXPECT_EQ(e.suche, u'J');
    EXPECT_EQ(e.alarm, u'J');
    EXPECT_EQ(e.waralarm, 1);
    e = Zeile(u"To ALL de DL1ABC: QRV 6M");
    EXPECT_EQ(e.alarmwo, 155);
    EXPECT_EQ(e.suche, u'J');

    // Emptied so that from here on only the VIP list can answer.
    Cl().Sonst.Suche[5] = AnsiString();
    Cl().Alarm.AlarmVIP = u"K1XX,Bob -- ";
    e = Zeile(u"DX de DL1ABC:  14025.0  K1XX/P  CQ  1530Z");
    // The entry K1XX also covers K1XX/P. The first VIP follows the twenty search terms: 100 + 21
    // here, 150 + 21 on an announcement.
    EXPECT_EQ(e.alarmwo, 121);
    e = Zeile(u"To ALL de K1XX: hello");
    EXPECT_EQ(e.alarmwo, 171);
}

TEST_F(ClusterParserTest, TheRecentSpotsThePostsThePruningAndTheSound) {
    TMeldungen meldungen;
    IFormMeldungSink* vorher = GetFormMeldungSink();
    SetFormMeldungSink(&meldungen);
    std::vector<TClusterAlarmTon> toene;
    ClusterFkt().Rufe.PlayClusterAlarm = [&toene](const TClusterAlarmTon& t) { toene.push_back(t); };
    Cl().Alarm.Klingel = true;
    Cl().Alarm.DXCC = Cl().Alarm.stimmer = true;
    // Twelve different calls, JA0XYZ to JA11XYZ, so none of them counts as a repetition.
    for (int i = 0; i < 12; ++i) Zeile(u"DX de DL1ABC:  14025.0  JA" + IntToStr(i) + u"XYZ  CQ  1530Z JO61");
    // Put back before the checks, because an ASSERT that leaves the test early must not leave a
    // pointer to the local sink behind.
    SetFormMeldungSink(vorher);
    const auto& q = ClusterFkt().LetzteZeichneClusterMeldungen;
    ASSERT_EQ(q.size(), 10u);
    EXPECT_NE(q.back().find(u";JPM96"), String::npos) << U(q.back());  // alarm mark and the six-character square
    EXPECT_NE(q.back().find(u";e;a;DX de DL1ABC:  14025.0  JA11XYZ"), String::npos) << U(q.back());
    // Only the newest ten are kept: after numbers 0 to 11 the oldest left is 2.
    EXPECT_NE(q.front().find(u"JA2XYZ"), String::npos) << U(q.front());
    int posts = 0;
    // Adds the comparison as 0 or 1, so other messages in the list do not disturb the count.
    for (const TFormMeldung& m : meldungen.liste) posts += m.Meldung == WMClusterWin && m.wp == 2;
    EXPECT_EQ(posts, 12);
    ASSERT_EQ(toene.size(), 12u);
    EXPECT_TRUE(toene[0].dx);
    EXPECT_EQ(toene[0].bc, u'e');

    // The 2000th line prunes "KVCI" of old and future rows, except in the first hour of the day.
    auto mitZeit2 = [](Integer zeit2) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetDatum(Dates().Today());
        t.SetZeit2(zeit2);
        ASSERT_TRUE(t.Add());
    };
    Leere();
    // At 0:30 the pruning rests: the row of 10 s and the one of 80000 s, which lies in the future,
    // both stay, and with "hello" there are three.
    Uhr(12, 3, 2025, 0, 30);
    mitZeit2(10);
    mitZeit2(80000);
    // One short of 2000, so the next line triggers the pruning and sets the counter back to 0.
    ClusterFkt().clusteradded = 1999;
    Zeile(u"hello");
    EXPECT_EQ(ClusterFkt().clusteradded, 0);
    EXPECT_EQ(TdbCluster(eCluster, eTreiberSQLite).Zaehle({}, {}), 3);
    Uhr(12, 3, 2025, 10, 0);
    ClusterFkt().clusteradded = 1999;
    // 10:00 is 36000 s, so this row is from 9:30 and young enough to stay.
    mitZeit2(36000 - 1800);
    Zeile(u"hello again");
    EXPECT_EQ(ClusterFkt().clusteradded, 0);
    EXPECT_EQ(TdbCluster(eCluster, eTreiberSQLite).Zaehle({}, {}), 2);  // the half-hour-old row and the new one
}

}  // namespace
