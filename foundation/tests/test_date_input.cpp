/*
 * Checks what the date service makes of typed input: short dates and times completed to full ones,
 * conversions between notations, a sort key, search words and the periods they stand for. Results
 * that depend on today need a FixedClock, which has to be alive during the calls; clock.Set moves
 * it inside a test, and its destructor gives the system clock back.
 */
#include "common/test_clock.h"
#include "foundation/dates.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

TEST(DateInput, CompletingDates) {
    FixedClock clock(2024, 5, 17);
    struct Case { const char16_t* in; bool q; const char16_t* out; };
    for (const Case& c : {Case{u"0", false, u"2024-05-17"}, Case{u"5", false, u"2024.05.05"}, Case{u"17", false, u"2024.05.17"},
                          Case{u"45", false, u"2024.04.05"}, Case{u"07", false, u"2024.05.07"}, Case{u"00", false, u"2024.05.17"},
                          Case{u" 1,5 ", false, u"1.5"}, Case{u"5", true, u"????.??.05"}, Case{u"0", true, u"?\?\?\?-?\?-17"},
                          Case{u"12.05.2024", false, u"12.05.2024"}, Case{u"12.05.2024 x", false, u"12.05.2024 x"}}) {
        EXPECT_EQ(U8(Dates().VervollstaendigeDatum(c.in, c.q)), U8(c.out)) << U8(c.in);
    }
    // The completed forms read with the ISO picture.
    EXPECT_EQ(Dates().DateStringToDate(Dates().VervollstaendigeDatum(u"45", false), u"yyyy-mm-dd"), Dates().DMYtoDate(5, 4, 2024));
}

TEST(DateInput, CompletingTimesAndConversions) {
    // Three digits are read as one for the hour and two for the minutes. The empty text and one of
    // eleven characters come back unchanged.
    for (auto [in, out] : {std::pair{u"930", u"09:30"}, {u"0930", u"09:30"}, {u"9,30", u"09:30"}, {u"9:30", u"09:30"},
                           {u"12:30", u"12:30"}, {u"", u""}, {u"12345678901", u"12345678901"}})
        EXPECT_EQ(U8(Dates().VervollstaendigeUhrzeit(in)), U8(out)) << U8(in);
    EXPECT_EQ(Dates().DMY2YMD(u"17.05.2024"), u"20240517");
    EXPECT_EQ(Dates().YMD2DMY(u"20240517"), u"17.05.2024");
    EXPECT_EQ(Dates().H_M2HM(u"14:30"), u"1430");
    EXPECT_EQ(Dates().DatumDeutsch(u"2024-05-17"), u"17.05.2024");
    EXPECT_EQ(Dates().DatumDeutsch(u"17.05.2024"), u"17.05.2024");
    EXPECT_EQ(Dates().DatumDeutsch(u"kein Datum"), u"  .  .    ");
    EXPECT_EQ(Dates().DatumConvert(u"17.05.2024"), u"2024-05-17");
}

TEST(DateInput, DescendingDateKey) {
    // The key is 1000000000000 minus date and time written as one number: 1000000000000 -
    // 202405171430 = 797594828570. A missing time counts as 0000.
    EXPECT_EQ(Dates().GetDatumESC(u"2024-05-17", u"14:30"), u"797594828570");
    EXPECT_EQ(Dates().GetDatumESC(u"17.05.2024", u"14:30"), u"797594828570");
    EXPECT_EQ(Dates().GetDatumESC(u"2024-05-17", u""), u"797594830000");
    EXPECT_EQ(Dates().GetDatumESC(u"", u""), u"1000000000000");
    // Seconds do not count; a time of another shape keeps the old reading of its digits.
    EXPECT_EQ(Dates().GetDatumESC(u"2024-05-17", u"14:30:59"), u"797594828570");
    // Without a colon the minutes are still taken from the fourth character on, so "1430" yields
    // "14" and "0": 1000000000000 - 20240517140 = 979759482860.
    EXPECT_EQ(Dates().GetDatumESC(u"2024-05-17", u"1430"), u"979759482860");
    EXPECT_EQ(Dates().GetDatumESC(u"2024-05-17", u"ab:cd"), u"1000000000000");
    // A later moment has the smaller key, so ascending order puts the newest first.
    EXPECT_LT(Dates().GetDatumESC(u"2024-05-18", u"00:00"), Dates().GetDatumESC(u"2024-05-17", u"23:59"));
}

TEST(DateInput, SearchTerms) {
    FixedClock clock(2024, 5, 17);
    struct Case { const char16_t* s; Byte r; const char16_t* result; };
    // The number tells the kind of term: 1 a day, 2 a full date, 3 bare digits for a month or
    // year, 4 a word or a month term, 0 not recognised.
    const Case cases[] = {
        {u"heute", 4, u"AKTTAG"}, {u"letzte woche", 4, u"VORWOCHE"}, {u"Last Year", 4, u"VORJAHR"},
        {u"akt-monat", 4, u"AKTMONAT"}, {u"MAI", 4, u"VBMONAT05"}, {u"17.MAI2024", 2, u"17.05.2024"},
        {u"17.MAI.2024", 0, u""}, {u"MAI24", 4, u"VBMONAT052024"}, {u"17mai", 2, u"17.05.2024"},
        {u"3 März 99", 2, u"03.03.1999"}, {u"05.2023", 4, u"VBMONAT052023"}, {u"13.2023", 0, u""},
        {u"052023", 3, u"VBMONAT052023"}, {u"52023", 3, u"VBMONAT052023"}, {u"1999", 3, u"VBJAHR1999"},
        {u"1949", 0, u""}, {u"0523", 3, u"VBMONAT052023"}, {u"5", 1, u"????.??.05"}, {u"17/05/2024", 2, u"17.05.2024"},
        {u"17-5-24", 0, u""}, {u"JANUARY2024", 4, u"VBMONAT012024"}, {u"SEPTEMBER", 4, u"VBMONAT09"},
        {u"XMAI", 0, u""}, {u"", 0, u""}, {u"Sonntag", 0, u""}, {u"17.5", 0, u""}, {u"7.05", 0, u""},
    };
    for (const Case& c : cases) {
        // Preset so that a term with result 0 can be seen to leave r untouched.
        String r = u"unverändert";
        EXPECT_EQ(Dates().strTest(c.s, r), c.r) << U8(c.s);
        EXPECT_EQ(U8(r), c.r ? U8(c.result) : "unverändert") << U8(c.s);
    }
    // June has 30 days, so 31 is no day of the current month and is refused.
    clock.Set(2024, 6, 10);
    String r;
    EXPECT_EQ(Dates().strTest(u"31", r), 0);
    EXPECT_EQ(Dates().strTest(u"30", r), 1);
}

TEST(DateInput, Periods) {
    auto D = [](Integer d, Integer m, Integer y) { return Dates().DMYtoDate(d, m, y); };
    // The 31st is a hard start for VORMONAT, because April ends on the 30th.
    FixedClock clock(2024, 5, 31);
    struct Case { const char16_t* su; Integer von, bis; };
    const Case cases[] = {
        {u"VORMONAT", D(1, 4, 2024), D(30, 4, 2024)}, {u"AKTMONAT", D(1, 5, 2024), D(31, 5, 2024)},
        {u"AKTJAHR", D(1, 1, 2024), D(31, 12, 2024)}, {u"VORJAHR", D(1, 1, 2023), D(31, 12, 2023)},
        {u"AKTWOCHE", D(27, 5, 2024), D(2, 6, 2024)}, {u"VORWOCHE", D(20, 5, 2024), D(26, 5, 2024)},
        {u"VBJAHR2020", D(1, 1, 2020), D(31, 12, 2020)}, {u"VBJAHR20182020", D(1, 1, 2018), D(31, 12, 2020)},
        {u"VBMONAT02", D(1, 2, 2024), D(29, 2, 2024)}, {u"VBMONAT122023", D(1, 12, 2023), D(31, 12, 2023)},
        {u"VBMONAT13", BadDate, BadDate},
    };
    for (const Case& c : cases) {
        Integer von = 7, bis = 7;
        Dates().GetZeitraum(c.su, von, bis);
        EXPECT_EQ(von, c.von) << U8(c.su);
        EXPECT_EQ(bis, c.bis) << U8(c.su);
    }
    for (const char16_t* none : {u"AKTTAG", u"VORTAG", u"VBJAHRxx", u"", u"VBMONATx"}) {
        // The terms without a period must leave both values alone; 7 * 10 + 8 = 78 checks the two
        // at once.
        Integer von = 7, bis = 8;
        Dates().GetZeitraum(none, von, bis);
        EXPECT_EQ(von * 10 + bis, 78) << U8(none);
    }
    // Week edges: Sunday and Monday.
    clock.Set(2024, 6, 2);
    // Weeks run from Monday to Sunday: Sunday 2 June still belongs to the week of 27 May, and
    // Monday 3 June opens the next.
    Integer von, bis;
    Dates().GetZeitraum(u"AKTWOCHE", von, bis);
    EXPECT_EQ(von, D(27, 5, 2024));
    EXPECT_EQ(bis, D(2, 6, 2024));
    Dates().GetZeitraum(u"VORWOCHE", von, bis);
    EXPECT_EQ(von, D(20, 5, 2024));
    clock.Set(2024, 6, 3);
    Dates().GetZeitraum(u"AKTWOCHE", von, bis);
    EXPECT_EQ(von, D(3, 6, 2024));
    EXPECT_EQ(bis, D(9, 6, 2024));
    // From January the previous month lies in the year before.
    clock.Set(2024, 1, 15);
    Dates().GetZeitraum(u"VORMONAT", von, bis);
    EXPECT_EQ(von, D(1, 12, 2023));
    EXPECT_EQ(bis, D(31, 12, 2023));
}

}  // namespace
