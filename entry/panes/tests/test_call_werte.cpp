// The values of a call sign on the country file of the source tree: prefix, country, zones and
// continent; no-country suffixes, the DXCC chosen by hand, the generic German locator and the
// prefix warning.
#include "test_call_fixture.h"

namespace {

// One row of expectations: the call goes into field 2, and the rest is compared with fields 3, 5,
// 4 and 21 and with re.REPrefix, in that order.
struct TLandFall {
    const char16_t* call;
    const char* dxcc;
    const char* kont;
    const char* cq;
    const char* itu;
    const char* prefix;
};

TEST_F(CallTest, ACallGivesItsPrefixCountryZonesAndContinent) {
    // Prefix and entity can differ: VP2EAA/P has the prefix VP2 but the entity VP2E. In KH6/DL1ABC
    // and F/DL1ABC the part before the slash decides, not the German home call.
    const TLandFall faelle[] = {
        {u"DL1ABC", "DL", "EU", "14", "28", "DL1"},
        {u"VP2EAA/P", "VP2E", "NA", "8", "11", "VP2"},
        {u"KH6/DL1ABC", "KH6", "OC", "31", "61", "KH6"},
        {u"F/DL1ABC", "F", "EU", "14", "27", "F"},
    };
    for (const TLandFall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.call));
        qso->Clear();
        // re belongs to the fixture, so without the reset the check that RELand is filled could
        // pass on the country of the previous call.
        re = TRERec{};
        Setze(2, f.call);
        Setze(1, u"2026-03-01");
        Werte();
        EXPECT_EQ(F8(3), f.dxcc);
        EXPECT_EQ(F8(5), f.kont);
        EXPECT_EQ(F8(4), f.cq);
        EXPECT_EQ(F8(21), f.itu);
        EXPECT_EQ(StringToUtf8(re.REPrefix), f.prefix);
        EXPECT_FALSE(re.RELand.empty());
        EXPECT_FALSE(F(49).empty());  // the entity's locator for distance and beam
    }
    // Checked after the loop, because the warnings of all the cases gather in the same list.
    EXPECT_TRUE(achtung.empty());
}

TEST_F(CallTest, AMaritimeMobileCallTakesNoCountryAndClearsTheOldOne) {
    // The old country is filled in first so that clearing it can be seen. Only the first element
    // names std::pair; the list takes its type from that one and the braced ones convert to it.
    for (auto [n, v] : {std::pair{3, u"DL"}, {4, u"14"}, {21, u"28"}, {5, u"EU"}, {11, u"DL"}}) Setze(n, v);
    re.RELand = u"Germany";
    Setze(2, u"DL1ABC/MM");
    Werte();
    for (Integer n : {3, 4, 21, 5, 11}) EXPECT_TRUE(F(n).empty()) << n;
    EXPECT_TRUE(re.RELand.empty());
    // Having no country is a valid result for /MM and raises no warning, unlike the unknown prefix
    // further down.
    EXPECT_TRUE(achtung.empty());
}

TEST_F(CallTest, AnEntityChosenByHandKeepsEntityWaeAndZones) {
    for (auto [n, v] : {std::pair{3, u"GM"}, {11, u"GM/SH"}, {4, u"14"}, {21, u"27"}, {5, u"EU"}}) Setze(n, v);
    // The character with code 1 in field 22 marks the entity as chosen by hand.
    Setze(22, u"\x01");
    Setze(2, u"DL1ABC");
    Werte();
    EXPECT_EQ(F8(3), "GM");
    EXPECT_EQ(F8(11), "GM/SH");
    EXPECT_EQ(F8(4), "14");
    // This is the zone that tells the two apart: DL1ABC alone would give 28, whereas CQ zone 14 is
    // the same for both.
    EXPECT_EQ(F8(21), "27");
}

// The four-character JO51 is taken only with LocInLogDL on, while the six-character JO62QM comes
// through with it off. With /P or /MM the stored locator is not used even when the switch is on.
TEST_F(CallTest, TheGenericGermanLocatorNeedsItsSwitchAndMobileCallsGetNoHomeLocator) {
    Hintergrund(u"DL7JOA", u"JO51");
    Hintergrund(u"DL7LOC", u"JO62QM");
    Vorgabe().LocInLog = 0;
    struct {
        const char16_t* call;
        Byte dl;
        const char* loc;
    } faelle[] = {
        {u"DL7JOA", 0, ""}, {u"DL7JOA", 1, "JO51"}, {u"DL7LOC", 0, "JO62QM"}, {u"DL7LOC/P", 1, ""}, {u"DL7LOC/MM", 1, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.call) + " " + std::to_string(f.dl));
        Vorgabe().LocInLogDL = f.dl;
        // All three records are emptied, or a locator found for the previous call could be left
        // over and pass for this one's.
        qso->Clear();
        cb->Clear();
        hg->Clear();
        Setze(2, f.call);
        Werte();
        EXPECT_EQ(F8(6), f.loc);
    }
}

TEST_F(CallTest, AnUnknownPrefixIsReportedAndClearsTheCountry) {
    Setze(3, u"DL");
    Setze(2, u"Q1ABC");
    Werte();
    EXPECT_TRUE(F(3).empty());
    // Must be an ASSERT, since the next line reads the first element.
    ASSERT_EQ(achtung.size(), 1u);
    EXPECT_NE(achtung[0].find("Q1ABC"), std::string::npos);
}

// The two kinds of zone are judged separately: RA-EU has several ITU zones but not several CQ
// zones. The lookup is case-sensitive, so "ve" matches nothing.
TEST_F(CallTest, ZonesOfEntitiesWithSeveralAreExact) {
    EXPECT_TRUE(TLogeingamFkt::mehrereCQZonen(u"VE"));
    EXPECT_FALSE(TLogeingamFkt::mehrereCQZonen(u"RA-EU"));
    EXPECT_TRUE(TLogeingamFkt::mehrereITUZonen(u"RA-EU"));
    EXPECT_TRUE(TLogeingamFkt::mehrereITUZonen(u"K"));
    EXPECT_FALSE(TLogeingamFkt::mehrereCQZonen(u"ve"));
    EXPECT_FALSE(TLogeingamFkt::mehrereITUZonen(u"ve"));
}

}  // namespace
