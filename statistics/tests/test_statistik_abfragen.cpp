// The look-ups and lists of the counters over QSOs counted in the real logbook.
#include "test_statistik_zaehler_fixture.h"

#include "cluster/cluster_alarm_rollen.h"
#include "cluster/cluster_fenster_rollen.h"
#include "platform/rtl/classes.h"

namespace sttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds one QSO from its field numbers. The last argument holds the received confirmation
// letters; left empty, the QSO counts as worked but not confirmed.
TQSO Q(const char* call, const char* dxcc, const char* mode, const char* freq, const char* qslr = "") {
    return {{2, call}, {3, dxcc}, {5, "EU"}, {16, mode}, {18, freq}, {12, qslr}};
}

// Four QSOs over two entities give the numbers used below: DL has two worked and one confirmed by
// E, F has two worked and one confirmed by B. In each pair the CW contact is the unconfirmed one.
class StatistikAbfrage : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        Add(Q("DL1AA", "DL", "CW", "14.025"));
        Add(Q("DL2BB", "DL", "SSB", "7.080", "E"));
        Add(Q("F1AA", "F", "RTTY", "14.080", "B"));
        Add(Q("F2BB", "F", "CW", "50.100"));  // 6 m, band code "j"; 20 m is "e", 40 m "c"
        // The counters are opened after the QSOs were added, on the same logbook. They are
        // released in TearDown before the fixture beneath them is taken apart.
        s = std::make_unique<TdbStatistik>(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    }
    void TearDown() override {
        s.reset();
        StatistikTest::TearDown();
    }
    std::unique_ptr<TdbStatistik> s;
};

TEST_F(StatistikAbfrage, ExactLookUpsFindOnlyTheirRow) {
    // The arguments run mode, band, name, and z stands for the total in either place. The DL total
    // therefore joins the 20 m CW and the 40 m SSB contact: two worked, one confirmed.
    ASSERT_TRUE(s->FindeModeBandName(stDXCC, String(), u"z", u"z", u"DL"));
    EXPECT_EQ(s->worked(), 2);
    EXPECT_EQ(s->confirm(), 1);
    EXPECT_EQ(U8(s->Confirms()), "E");
    // Mode code e belongs to the RTTY contact, which only F has, so DL has no such row.
    EXPECT_FALSE(s->FindeModeBandName(stDXCC, String(), u"e", u"z", u"DL"));
    EXPECT_EQ(s->worked(), 0);  // a miss leaves a blank record
    EXPECT_TRUE(s->FindeModeBandName(stDXCC, String(), u"a", u"e", u"DL"));
    // A longer name that merely begins with DL must not be taken for DL.
    EXPECT_FALSE(s->FindeModeBandName(stDXCC, String(), u"z", u"z", u"DLXXXXXXXXXXXXXX"));
    // Names compare as the columns do, without case.
    EXPECT_TRUE(s->FindeModeBandName(stDXCC, String(), u"z", u"z", u"dl"));
    // The marker: blank, 0 and "0" ask for code rows, 1 for mode-name rows.
    for (Char m : {Char(u' '), Char(0), Char(u'0')}) {
        EXPECT_TRUE(s->FindeNameModeBandCS(stDXCC, String(), u"DL", m, u"a", u"e")) << int(m);
        // CW is a mode name and code rows hold the letter a instead, so the same marker has to
        // miss here.
        EXPECT_FALSE(s->FindeNameModeBandCS(stDXCC, String(), u"DL", m, u"CW", u"e")) << int(m);
    }
    EXPECT_TRUE(s->FindeNameModeBandCS(stDXCC, String(), u"DL", Char(1), u"CW", u"e"));
    EXPECT_TRUE(s->FindeNameModeBandCS(stDXCC, String(), u"DL", u'1', u"CW", u"e"));
    EXPECT_EQ(s->mcs(), u'1');
    EXPECT_TRUE(s->FindeNameBandMode(stDXCC, String(), u"F", u' ', u"e", u"e"));
}

TEST_F(StatistikAbfrage, PositionedLookUpsWalkTheRowsOfAName) {
    // The panel's walk: every row of the name, the total one included.
    std::vector<std::string> zeilen;
    // The value is bound under its own parameter name before the search, because the extra
    // condition handed to SearchName refers to it.
    s->getDB()->SqLiteTreiber->SetZusatzParameter(u"kvtest_sn", TDBValue(String(u"DL")));
    for (bool ok = s->SearchName(stDXCC, String(), u"DL", eDBLimitAll, eDBSearchCheckedAlle, u"SName=:kvtest_sn"); ok;
         ok = s->Naechste(true, true))
        zeilen.push_back(U8(String(1, s->BandCode()) + String(1, s->ModeCode() ? s->ModeCode() : u'-') + s->ModeS()));
    // Each of the two DL contacts has a row by mode code and one by mode name, which makes four,
    // and the total row is the fifth.
    EXPECT_EQ(zeilen.size(), 5u);
    // A name that is not stored lands on the next one in key order.
    ASSERT_TRUE(s->SearchName(stDXCC, String(), u"E", eDBLimit1, eDBSearchCheckedAlle));
    EXPECT_EQ(U8(s->SName()), "F");
    // The exact check turns the same near hit into a miss, since the row reached is F and not E.
    EXPECT_FALSE(s->SearchName(stDXCC, String(), u"E", eDBLimit1, eDBSearchCheckedGleich));
    // Mode 0 is not stored for F on 6 m. The search goes on to the next row in key order, which is
    // the CW row with code a.
    EXPECT_TRUE(s->SearchNameBandMode(stDXCC, String(), u"F", u' ', u"j", u"0", eDBLimit1, eDBSearchCheckedAlle));
    EXPECT_EQ(s->ModeCode(), u'a');
    // The only F contact on 6 m is unconfirmed, so the added condition leaves no row to land on.
    EXPECT_FALSE(s->SearchNameBandMode(stDXCC, String(), u"F", u' ', u"j", u"0", eDBLimit1, eDBSearchCheckedAlle,
                                       u"confirmed > 0"));
}

TEST_F(StatistikAbfrage, ConfirmedWithTheGivenLetters) {
    ASSERT_TRUE(s->FindeModeBandName(stDXCC, String(), u"z", u"z", u"DL"));
    EXPECT_TRUE(s->IstBestaetigt(u"E"));
    // One matching letter is enough: Q is not among the confirmations of DL, but E is.
    EXPECT_TRUE(s->IstBestaetigt(u"QE"));
    EXPECT_FALSE(s->IstBestaetigt(u"Q"));
    EXPECT_TRUE(s->IstBestaetigt(String()));
    // With no letters given the answer depends on the confirmed count, so changing it from 1 to -1
    // turns the answer round.
    s->setConfirm(-1);
    EXPECT_FALSE(s->IstBestaetigt(String()));
}

TEST_F(StatistikAbfrage, ListsOfNamesBandsAndModes) {
    // Lists are framed by semicolons and name an entity once, although DL has two contacts. A list
    // without entries is a single semicolon.
    EXPECT_EQ(U8(s->ListeNamenAuf(stDXCC, String())), ";DL;F;");
    EXPECT_EQ(U8(s->ListeNamenAuf(stCQ, String())), ";");
    EXPECT_EQ(U8(s->ListeBaenderAuf(stDXCC, String(), u"F", 0)), ";j;e;z;");
    // Mode 0 above places no limit and includes the total z. With code a only 6 m remains, because
    // the 20 m contact of F was RTTY.
    EXPECT_EQ(U8(s->ListeBaenderAuf(stDXCC, String(), u"F", u'a')), ";j;");
    EXPECT_EQ(U8(s->ListeModiAuf(stDXCC, String(), u"DL", 0)), ";b;a;z;");
    EXPECT_EQ(U8(s->ListeModiAuf(stDXCC, String(), u"DL", u'c')), ";b;");
    EXPECT_EQ(U8(s->ListeModiAuf(stDXCC, String(), u"XX", 0)), ";");
}

TEST_F(StatistikAbfrage, ModeGroupsOnABandOrOnAll) {
    const enumsetModeGruppe cw = 1u << eModeGruppeCW, digi = 1u << eModeGruppeDigi, ft8 = 1u << eModeGruppeFT8FT4;
    // One question and its expected answer: 0 for not worked, 1 for worked, 2 for confirmed by one
    // of the given letters. For example DL in CW with letter E gives 1, since the E belongs to the
    // SSB contact. F with the FT8 group on 6 m also gives 1 although that contact was CW: a group
    // that selects no code does not narrow the search.
    struct Fall {
        const char16_t* name;
        enumsetModeGruppe gruppen;
        Char band;
        const char16_t* zeichen;
        int erwartet;
    };
    const Fall faelle[] = {
        {u"DL", 0, u'z', u"", 2},      {u"DL", 0, u'z', u"Q", 1},   {u"DL", cw, u'z', u"E", 1},
        {u"F", digi, u'z', u"B", 2},   {u"F", digi, u'e', u"", 2},  {u"F", cw, u'e', u"", 0},
        {u"F", cw, u'j', u"", 1},      {u"F", ft8, u'j', u"", 1},   {u"XX", 0, u'z', u"", 0},
        {u"DL", 0, u'c', u"E", 2},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(s->FindeInModeGruppe(stDXCC, f.gruppen, f.band, f.name, f.zeichen), f.erwartet)
            << U8(f.name) << " " << int(f.gruppen) << " " << U8(String(1, f.band)) << " " << U8(f.zeichen);

    // The lists agree with the single answers, also for groups that select no code.
    auto liste = [&](enumsetModeGruppe g, Char band, const char16_t* z, bool best) {
        TStringList ts;
        // The entry put in beforehand must survive, which shows that the list is appended to and
        // not cleared.
        ts.Add(u"vorher;");
        s->GetListeInBandModeGruppe(stDXCC, g, band, z, best, ts);
        std::vector<std::string> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(U8(ts.Strings(i)));
        return r;
    };
    EXPECT_THAT(liste(0, u'z', u"", false), ElementsAre("vorher;", "DL;", "F;"));
    EXPECT_THAT(liste(cw, u'j', u"", false), ElementsAre("vorher;", "F;"));
    EXPECT_THAT(liste(digi, u'z', u"B", true), ElementsAre("vorher;", "F;"));
    EXPECT_THAT(liste(ft8, u'j', u"", false), ElementsAre("vorher;", "F;"));
    // With no confirming letters set up, any confirmation counts, so DL with its E and F with its
    // B are both expected.
    Setups().getQSL()->BestaetigtZeichen = u"";
    EXPECT_THAT(liste(0, u'z', u"", true), ElementsAre("vorher;", "DL;", "F;"));
    EXPECT_THAT(liste(0, u'z', u"", false), ElementsAre("vorher;", "DL;", "F;"));
    EXPECT_THAT(boxen, IsEmpty());
}

TEST_F(StatistikAbfrage, TheClusterAsksTheCountersOfTheActiveLogbook) {
    IClusterStatistik& c = ClusterStatistikRolle()();
    // The arguments are name, band, mode, and the answers use the same scale of 0, 1 and 2. F on
    // 20 m is confirmed over all modes but gives 0 for CW.
    EXPECT_EQ(c.DXCCStand(u"DL", u'z', u'z'), 2);
    EXPECT_EQ(c.DXCCStand(u"F", u'j', u'z'), 1);
    EXPECT_EQ(c.DXCCStand(u"F", u'e', u'z'), 2);
    EXPECT_EQ(c.DXCCStand(u"F", u'j', u'a'), 1);
    EXPECT_EQ(c.DXCCStand(u"F", u'e', u'a'), 0);
    EXPECT_EQ(c.DXCCStand(u"XX", u'z', u'z'), 0);
    // Added after the interface was fetched, so the answers below must come from the current
    // counters. The island is stored with a hyphen and asked for without one.
    Add({{2, "OH0A"}, {3, "OH0"}, {16, "CW"}, {18, "14.025"}, {10, "EU-002"}});
    EXPECT_TRUE(c.IOTABekannt(u"EU002"));
    EXPECT_FALSE(c.IOTABekannt(u"EU003"));
    String sname;
    EXPECT_TRUE(ClusterStatistikTabelle().SucheDXCC(logbuch, u"OH0", sname));
    EXPECT_EQ(U8(sname), "OH0");
}

}  // namespace
}  // namespace sttest
