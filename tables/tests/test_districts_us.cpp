/*
 * Checks the US state and county tables on SQLite, both through TdbUSStateCounty and by plain SQL
 * on KVSTATE and KVCTY. One class serves both tables; the first constructor argument picks the
 * table and with it the fields and searches that work. The fixture brings up the base database
 * before the state and county tables and takes them down in reverse order. The last two tests add
 * rows, run the program-end close and then look at which rows were renamed, added or left alone.
 */
#include "tables/districts/us_state_county.h"

#include "test_districts_fixture.h"

namespace {

class USTest : public DistriktTest {
protected:
    void SetUp() override {
        DistriktTest::SetUp();
        InitDatUSStateCounty();
    }
    void TearDown() override {
        DoneDatUSStateCounty();
        DistriktTest::TearDown();
    }
    // Clear comes first so that no field of the previous row leaks into the new one. The ASSERT
    // leaves only this helper: after a failed Add the calling test is marked as failed but runs
    // on.
    static void County(TdbUSStateCounty& t, const String& st, const String& c, const String& kz) {
        t.Clear();
        t.SetState(st);
        t.SetCounty(c);
        t.SetKZ(kz);
        ASSERT_TRUE(t.Add(eDBAddFast));
    }
    // The complete close at program end, with the repair.
    void ProgrammEnde() {
        TdbTreiber* keiner = nullptr;
        oDatUSStateCounty->Close({eUSState, eUSCounty}, true, keiner, eTreiberSQLite);
    }
};

TEST_F(USTest, StatesFindByCodeAndNameWithTheCapitalAlias) {
    TdbUSStateCounty s(eUSState, eTreiberSQLite);
    ASSERT_TRUE(s.getDB());
    for (auto [st, name] : {std::pair{u"VA", u"VIRGINIA"}, std::pair{u"DC", u"WASHINGTON D.C."}}) {
        s.Clear();
        s.SetState(st);
        s.SetName(name);
        ASSERT_TRUE(s.Add(eDBAddFast));
    }
    // The row was stored as WASHINGTON D.C., so this hit shows that the search itself maps the
    // other name to it.
    EXPECT_TRUE(s.FindeStateName(u"DISTRICT OF COLUMBIA"));
    EXPECT_EQ(s.State(), u"DC");
    EXPECT_TRUE(s.FindeState(u"VA"));
    EXPECT_EQ(s.Name(), u"VIRGINIA");
    EXPECT_TRUE(s.FindeInNrName(u"WASHINGTON D.C."));  // not a code: found by name
    EXPECT_EQ(s.State(), u"DC");
    EXPECT_FALSE(s.FindeState(u"TX"));
    // The image is byte-exact: dele, then the length-prefixed texts.
    TFDQuery q(Daten());
    q.Open(u"SELECT Rec FROM KVSTATE WHERE State='VA'");
    ASSERT_FALSE(q.Eof());
    auto blob = q.Fields(0).AsBytes();
    // 33 bytes are 4 before the first length, 1 + 2 for the state and 1 + 25 for the name.
    // VIRGINIA fills 8 of its 25 bytes, but the image keeps the full width.
    ASSERT_EQ(blob.size(), 33u);
    EXPECT_EQ(blob[4], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob.data()) + 5, 2), "VA");
    EXPECT_EQ(blob[7], 8);
}

TEST_F(USTest, FieldsBelongToTheirTableAndAreCut) {
    TdbUSStateCounty s(eUSState, eTreiberSQLite);
    s.SetKZ(u"VA0001");
    EXPECT_EQ(s.KZ(), u"");
    EXPECT_FALSE(s.FindeStateCounty(u"VA", u"X"));
    EXPECT_FALSE(s.FindeCounty(u"X"));
    TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
    // 30 characters go in and 25 stay, so the text ends at Y.
    c.SetCounty(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(c.County(), u"ABCDEFGHIJKLMNOPQRSTUVWXY");
    c.SetName(u"n");
    EXPECT_EQ(c.Name(), u"");
    EXPECT_FALSE(c.FindeState(u"VA"));
}

TEST_F(USTest, CountiesFindByEveryKeyAndChange) {
    {
        TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
        County(c, u"VA", u"NEWPORT NEWS", u"VA0100");
        County(c, u"AK", u"DENALI", u"AK0032");
        EXPECT_TRUE(c.FindeStateCounty(u"VA", u"newport news"));
        EXPECT_EQ(c.KZ(), u"VA0100");
        EXPECT_TRUE(c.FindeCountyKZ(u"AK0032"));
        EXPECT_EQ(c.County(), u"DENALI");
        // Change works on the row that FindeCountyKZ just made current, so the search has to come
        // before the new name is set.
        c.SetCounty(u"DENALI BOROUGH");
        ASSERT_TRUE(c.Change(eDBChangeFast));
        EXPECT_TRUE(c.FindeCounty(u"DENALI BOROUGH"));
        EXPECT_EQ(c.State(), u"AK");
        EXPECT_TRUE(c.SearchState(u"AK", eDBLimit1, eDBSearchAlle));
        EXPECT_EQ(c.County(), u"DENALI BOROUGH");
    }
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVCTY"), 2);
    EXPECT_EQ(Text(u"SELECT County FROM KVCTY WHERE KZ='AK0032'"), u"DENALI BOROUGH");
}

TEST_F(USTest, RepairAtProgramEndRunsOnceAndKeepsTheRest) {
    {
        TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
        County(c, u"AK", u"FAIRBANKS", u"AK0010");
        County(c, u"MA", u"PISCATAQUIS", u"MA0020");
        County(c, u"GA", u"SPAULDING", u"GA0100");
        County(c, u"VA", u"CHESAPEAKE CITY", u"VA0097");  // present: not added twice
        County(c, u"TX", u"TRAVIS", u"TX0200");
    }
    ProgrammEnde();
    TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
    EXPECT_TRUE(c.FindeStateCounty(u"AK", u"FAIRBANKS NORTH STAR"));
    EXPECT_EQ(c.KZ(), u"AK0010");
    EXPECT_FALSE(c.FindeStateCounty(u"MA", u"PISCATAQUIS"));
    EXPECT_TRUE(c.FindeStateCounty(u"GA", u"SPALDING"));
    EXPECT_TRUE(c.FindeStateCounty(u"VA", u"NEWPORT NEWS"));
    EXPECT_EQ(c.KZ(), u"VA0100");
    EXPECT_TRUE(c.FindeStateCounty(u"TX", u"TRAVIS"));
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVCTY WHERE KZ='VA0097'"), 1);
    const Integer n = Zahl(u"SELECT COUNT(*) FROM KVCTY");
    EXPECT_EQ(n, 4 + 1 + 14 + 4 + 1 + 3);  // kept rows + added rows
    // Once VA / NEWPORT NEWS exists the repair leaves everything alone.
    County(c, u"AK", u"FAIRBANKS", u"AK0011");
    ProgrammEnde();
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVCTY"), n + 1);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVCTY WHERE County='FAIRBANKS'"), 1);
}

TEST_F(USTest, QuickCloseChangesNoRow) {
    {
        TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
        County(c, u"AK", u"FAIRBANKS", u"AK0010");
    }
    // The flag has to be set before the close. ProgrammEnde passes the same arguments as in the
    // repair test, so this setting alone makes the difference.
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    ProgrammEnde();
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVCTY"), 1);
    EXPECT_EQ(Text(u"SELECT County FROM KVCTY"), u"FAIRBANKS");
}

}  // namespace
