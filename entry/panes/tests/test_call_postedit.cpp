// The post-processing of a changed call: what stays for the same station, what the new call
// clears, the start and end time, the birthday message and the call-book rows it adds.
#include "test_call_fixture.h"

namespace {

// Drives PostEdit_Call_1 on the fixture's record. Each test prepares fields, the clock or the
// logbook defaults first, then changes the call and reads the fields, re or the caught boxes.
class PostEditTest : public CallTest {
protected:
    // The new call must be in field 2 before the call, because only the old one is passed as an
    // argument. The result is the flag PostEdit_Call_1 sets through its first parameter; br starts
    // fresh each time, while re is the fixture's and carries over within a test.
    bool PostEdit(const char16_t* alt, const char16_t* neu, bool vonCallChange = false, bool NeuEingabe = true) {
        Setze(2, neu);
        bool bda = false;
        TBRec br;
        LogeingamFkt().PostEdit_Call_1(bda, alt, logbuch, qso.get(), cb.get(), hg.get(), notiz.get(), nullptr, nullptr,
                                       nullptr, nullptr, NeuEingabe, re, br, vonCallChange, nullptr, false, false, false);
        return bda;
    }
    // The numbers must match the lists in the tests below: a field not filled here would pass the
    // clearing test without having been cleared.
    void FuelleAlles() {
        for (Integer n : {9, 7, 69, 36, 10, 19, 20, 6}) Setze(n, u"X");
    }
};

// The flag and the fields are separate results. With /P appended the flag is true, with F/ in
// front it is false, yet the eight values survive both changes.
TEST_F(PostEditTest, TheSameStationKeepsItsValues) {
    FuelleAlles();
    EXPECT_TRUE(PostEdit(u"DL1ABC", u"DL1ABC/P"));
    EXPECT_FALSE(PostEdit(u"DL1ABC", u"F/DL1ABC"));  // another prefix: only the flag
    for (Integer n : {9, 7, 69, 36, 10, 19, 20, 6}) EXPECT_EQ(F8(n), "X") << n;
}

TEST_F(PostEditTest, AChangedCallClearsTheOldStationsValues) {
    FuelleAlles();
    EXPECT_FALSE(PostEdit(u"DL1ABC", u"DL2XYZ"));
    for (Integer n : {9, 7, 69, 36, 10, 19, 20, 6}) EXPECT_TRUE(F(n).empty()) << n;
}

// An empty old call means no earlier station whose values could be stale, so here a different call
// in field 2 clears neither the fields nor the name in re.
TEST_F(PostEditTest, TheFirstCallKeepsDistrictsEnteredBefore) {
    Setze(7, u"B01");
    Setze(10, u"EU-001");
    re.REDOKName = u"Aachen";
    PostEdit(u"", u"DL3FIR");
    EXPECT_EQ(F8(7), "B01");
    EXPECT_EQ(F8(10), "EU-001");
    EXPECT_EQ(StringToUtf8(re.REDOKName), "Aachen");
}

TEST_F(PostEditTest, AutomaticTimesSetStartAndEnd) {
    Uhr(12, 58);
    Vorgabe().UTCfAuto = 1;
    Vorgabe().UTCfAutoSpeichern = 0;
    Vorgabe().UTCfAutoCall = 0;
    Vorgabe().UTCtOffset = 5;
    PostEdit(u"", u"DL1ABC");
    EXPECT_EQ(F8(28), "12:58");
    // 12:58 plus the offset of 5 minutes carries into the next hour.
    EXPECT_EQ(F8(37), "13:03");
    qso->Clear();
    Vorgabe().UTCtOffset = 99;  // the end time is left to the save
    PostEdit(u"", u"DL1ABC");
    EXPECT_EQ(F8(28), "12:58");
    EXPECT_TRUE(F(37).empty());
}

// The fourth argument is vonCallChange: true stands for typing, false for leaving the field.
// Typing must come first, since the row added by the second step would be found by the first
// check.
TEST_F(PostEditTest, TypingAddsNoCallBookRowsLeavingTheFieldDoes) {
    TdbCall pruefe(eCallCB, eTreiberSQLite, eDBFlushNein);
    PostEdit(u"", u"DL9TYP", true);
    EXPECT_FALSE(pruefe.FindeCall(u"DL9TYP", false));
    qso->Clear();
    PostEdit(u"", u"DL9TYP", false);
    EXPECT_TRUE(pruefe.FindeCall(u"DL9TYP", false));
}

// The year is ignored and the day may lack its leading zero, but the month counts only with two
// digits: "1.03." matches on 1 March, "1.3." does not.
TEST_F(PostEditTest, ABirthdayTodayIsCongratulated) {
    Uhr(10, 0);  // 2026-03-01
    struct {
        const char16_t* call;
        const char16_t* geb;
        bool treffer;
    } faelle[] = {
        {u"DL1GBA", u"01.3.", true},
        {u"DL1GBB", u"1.03.", true},
        {u"DL1GBC", u"01.03.1960", true},
        {u"DL1GBD", u"1.3.", false},
        {u"DL1GBE", u"02.03.", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.geb));
        Hintergrund(f.call, u"", f.geb);
        // Boxes and records are emptied for each case, otherwise a greeting or birth date from the
        // case before would decide this one.
        hinweise.clear();
        qso->Clear();
        cb->Clear();
        hg->Clear();
        PostEdit(u"", f.call);
        if (f.treffer) {
            ASSERT_EQ(hinweise.size(), 1u);
            // The fixture joins the box's heading and text with "|", so both are checked in one
            // string.
            EXPECT_EQ(hinweise[0], "Happy-Birthday-QSO|" + StringToUtf8(f.call) + " hat heute Geburtstag.");
        } else {
            EXPECT_TRUE(hinweise.empty());
        }
    }
}

}  // namespace
