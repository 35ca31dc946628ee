// Statistics choices of the logbook record.
#include "tables/tests/common/frische_setups.h"
#include "test_projects_rec_fixture.h"

#include "tables/ref/ref_settings.h"

using namespace rectest;

namespace {

// Checks the statistics choices of the logbook record: flags for bands, modes and lists, the
// single modes, window positions and the DXCC view. Setters are compared with the bytes at fixed
// offsets and with the getters. Some answers need more than the stored byte: user lists 7 to 10
// are kept with the opposite sense, and a few bands depend on the region in the global setups.
// Evaluations read part of the choices from the active logbook. Tests that change the region rely
// on TearDown to renew the setups.
class StatisticsChoicesTest : public ProjectRecTest {
protected:
    // The region is set in global setups and would affect later tests, so they are renewed before
    // the base class cleans up.
    void TearDown() override {
        FrischeSetups();
        ProjectRecTest::TearDown();
    }
    // Sets the IARU region that the band table depends on; it stays in force until the next call
    // or TearDown.
    static void Region(Byte r) {
        Setups().getWeitere()->BandgrenzenIARU = r;
    }
};

TEST_F(StatisticsChoicesTest, FlagsLieAtTheirOffsets) {
    using Setter = void (TdbProjectBase::*)(bool);
    using Getter = bool (TdbProjectBase::*)() const;
    // Each row pairs a setter and its getter with the byte they must share, so a mix-up between
    // neighbouring flags shows up as a wrong offset.
    const struct {
        Setter set;
        Getter get;
        size_t off;
    } faelle[] = {
        {&TdbProjectBase::setStab0p6c, &TdbProjectBase::stab0p6c, 12469},
        {&TdbProjectBase::set_stab1p2c, &TdbProjectBase::_stab1p2c, 4879},
        {&TdbProjectBase::setStabn3c, &TdbProjectBase::stabn3c, 3115},
        {&TdbProjectBase::setStabn4m, &TdbProjectBase::stabn4m, 14257},
        {&TdbProjectBase::setStabn2189m, &TdbProjectBase::stabn2189m, 3132},
        {&TdbProjectBase::setStab8m, &TdbProjectBase::stab8m, 14668},
        {&TdbProjectBase::setStabnpacket, &TdbProjectBase::stabnpacket, 3145},
        {&TdbProjectBase::setStabncall, &TdbProjectBase::stabncall, 14126},
        {&TdbProjectBase::setStabnCounty, &TdbProjectBase::stabnCounty, 10883},
        {&TdbProjectBase::setStabnLog6, &TdbProjectBase::stabnLog6, 10889},
        {&TdbProjectBase::setStabeinzelmodizeigen, &TdbProjectBase::stabeinzelmodizeigen, 11832},
        {&TdbProjectBase::setStabcl1p2c, &TdbProjectBase::stabcl1p2c, 4880},
        {&TdbProjectBase::setStabcln630m, &TdbProjectBase::stabcln630m, 14382},
        {&TdbProjectBase::setStabclncall, &TdbProjectBase::stabclncall, 14127},
        {&TdbProjectBase::setStabclnloc, &TdbProjectBase::stabclnloc, 4876},
        {&TdbProjectBase::setStatalle0_6c, &TdbProjectBase::statalle0_6c, 12470},
        {&TdbProjectBase::set_Statalle1_2c, &TdbProjectBase::_statalle1_2c, 10890},
        {&TdbProjectBase::setStatalleBaender, &TdbProjectBase::statallebaender, 10909},
        {&TdbProjectBase::setStatallemodi, &TdbProjectBase::statallemodi, 10924},
        {&TdbProjectBase::setStatallecont, &TdbProjectBase::statallecont, 10928},
        {&TdbProjectBase::setStatalledxcc, &TdbProjectBase::statalledxcc, 10923},
        {&TdbProjectBase::setStatalleLog10, &TdbProjectBase::statalleLog10, 12925},
        {&TdbProjectBase::setStatalleeinzelmodizeigen, &TdbProjectBase::statalleeinzelmodizeigen, 11441},
    };
    TdbProjectBase p(eProjectProjectTemp, 0, eTreiberSQLite);
    // One record serves all rows. Each flag goes back to 0 at the end of its row, so it cannot
    // colour the next one.
    for (const auto& f : faelle) {
        (p.*f.set)(true);
        EXPECT_EQ(Bytes(&p.neuRecProject())[f.off], 1) << f.off;
        EXPECT_TRUE((p.*f.get)()) << f.off;
        (p.*f.set)(false);
        EXPECT_EQ(Bytes(&p.neuRecProject())[f.off], 0) << f.off;
    }
    // Stored shown flags of 8 m, stored hidden flag of 6 m.
    p.neuRecProject().stab8m = 1;
    p.neuRecProject().stabn6m = 1;
    EXPECT_TRUE(p.stab8m());
    EXPECT_TRUE(p.stabn6m());
}

TEST_F(StatisticsChoicesTest, UserLists7To10AreStoredAsShown) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    // The getter asks whether the list is hidden while the record stores whether it is shown, so a
    // zeroed record answers true.
    EXPECT_TRUE(p.stabnLog7());  // 0: hidden
    p.setStabnLog7(false);
    // Not hidden is stored as shown, 255; setting hidden to true writes 0, as the check on list 10
    // shows.
    EXPECT_EQ(Bytes(&p.neuRecProject())[12918], 255);
    EXPECT_FALSE(p.stabnLog7());
    p.setStabnLog10(true);
    EXPECT_EQ(Bytes(&p.neuRecProject())[12921], 0);
    // The setter would write 255, but any other value than 0 has to count as shown too, here 1.
    p.neuRecProject().stabLog9 = 1;
    EXPECT_FALSE(p.stabnLog9());
}

TEST_F(StatisticsChoicesTest, BandsOutsideTheBandTableReadAsHidden) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    TdbProjectBase l(eProjectLabel, 0, eTreiberSQLite);
    // These four values are the opposite of what an absent band reports, so the two regions must
    // give different answers from the same record.
    p.setStabn33c(false);
    p.setStabcln1p25m(false);
    p.setStatalle33c(true);
    p.setStatalle1p25m(true);
    Region(0);
    // Without the band in the table the stored choice is passed over: it reads as hidden and as
    // not chosen.
    EXPECT_TRUE(p.stabn33c());
    EXPECT_TRUE(p.stabcln1p25m());
    EXPECT_FALSE(p.statalle33c());
    EXPECT_FALSE(p.statalle1p25m());
    EXPECT_TRUE(l.stabn33c());
    EXPECT_TRUE(l.stabcln33c());
    // In region 2 both bands are in the table, so the stored values, unchanged since the start,
    // come through again.
    Region(2);
    EXPECT_FALSE(p.stabn33c());
    EXPECT_FALSE(p.stabcln1p25m());
    EXPECT_TRUE(p.statalle33c());
    EXPECT_TRUE(p.statalle1p25m());
    // A label has no stored choice, so once the band exists the hidden flag is simply false.
    EXPECT_FALSE(l.stabn33c());
}

TEST_F(StatisticsChoicesTest, EvaluationReadsTheEntryTableOfTheActiveLogbook) {
    Aktiv().setStabncw(true);
    Aktiv().setStabclncw(true);
    Aktiv().setStatallecw(true);
    // False is chosen because a zeroed logbook record would read as true for this list.
    Aktiv().setStabnLog8(false);
    Aktiv().setStabEinzelModi(2, u"FT8");
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    EXPECT_TRUE(d.stabncw());
    // Set to true on the active logbook and still false here: the choices behind stabcln and
    // statalle are not forwarded, unlike stabn and the single modes of the entry table.
    EXPECT_FALSE(d.stabclncw());
    EXPECT_FALSE(d.statallecw());
    EXPECT_FALSE(d.stabnLog8());
    EXPECT_EQ(d.getStabEinzelModi(2), u"FT8");
    EXPECT_EQ(d.getStatalleEinzelModi(2), u"");
    d.setStabncw(false);  // setters do not forward
    EXPECT_TRUE(Aktiv().stabncw());
    // The setter above must not write into the evaluation either, so its record is still all zero.
    for (size_t i = 0; i < sizeof(TAuswertung); ++i) ASSERT_EQ(Bytes(&d.neuRecAuswertung())[i], 0) << i;
}

TEST_F(StatisticsChoicesTest, SingleModesPositionsAndDxccView) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setStabEinzelModi(1, u"FT8");
    p.setStabEinzelModi(30, u"JT65-Breitband");
    p.setStatalleEinzelModi(3, u"OLIVIA");
    // Valid places are 1 to 30; 31 and 0 are the first ones outside at each end.
    p.setStabEinzelModi(31, u"X");
    p.setStabEinzelModi(0, u"X");
    const Byte* b = Bytes(&p.neuRecProject());
    EXPECT_EQ(TextBei(b, 11833), "FT8");
    // A place is 13 bytes, one for the length and 12 for text. Place 30 therefore starts 29 * 13 =
    // 377 bytes in, and the name is cut to 12 characters.
    EXPECT_EQ(TextBei(b, 11833 + 29 * 13), "JT65-Breitba");
    // The choices for the overall statistics have an array of their own, and place 3 lies two
    // elements in.
    EXPECT_EQ(TextBei(b, 11442 + 2 * 13), "OLIVIA");
    EXPECT_EQ(b[11832], 0);  // index 0 wrote nothing in front
    EXPECT_EQ(b[12223], 0);  // index 31 wrote nothing behind
    EXPECT_EQ(p.getStabEinzelModi(30), u"JT65-Breitba");
    EXPECT_EQ(p.getStabEinzelModi(0), u"");
    EXPECT_EQ(p.getStatalleEinzelModi(3), u"OLIVIA");

    p.setStabposx(-5);
    p.setStab2page(3);
    p.setStab3posy(700);
    p.setDXCCSetupBand2(4);
    p.setDXCCSetupDruck(9);
    p.setDXCCSetupQSLr(u"YQE");
    p.setStatversion(u"Statistik 7.0");
    // The low byte of -5 is 256 - 5 = 251, or 0xFB; the getter below has to restore the sign.
    EXPECT_EQ(b[3146], 0xFB);
    EXPECT_EQ(b[3162], 3);
    // 700 is 2 * 256 + 188, stored low byte first.
    EXPECT_EQ(b[3167] | b[3168] << 8, 700);
    EXPECT_EQ(b[4830], 4);
    EXPECT_EQ(b[4835], 9);
    EXPECT_EQ(TextBei(b, 12567), "YQE");
    EXPECT_EQ(TextBei(b, 12694), "Statistik 7.0");
    EXPECT_EQ(p.stabposx(), -5);
    EXPECT_EQ(p.DXCCSetupQSLr(), u"YQE");

    TdbProjectBase kv2(eProjectProjectKv2, 0, eTreiberSQLite);
    // The hidden flag is written straight into the record, so the false below shows that the
    // getter ignores it for this kind.
    kv2.neuRecProject().stabn6m = 1;
    EXPECT_FALSE(kv2.stabn6m());  // kinds 0 and 11 only
}

}  // namespace
