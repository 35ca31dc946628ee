/*
 * Checks the conversion between calendar dates, clock times and TDateTime, a floating-point count
 * of days from 1899-12-30 whose fraction is the time of day. Tables of known dates pin down the
 * numbering, round trips cover the supported range, and further tests take month arithmetic, the
 * current time and the wrap of the 32-bit tick count.
 */
#include "platform/rtl/datetime.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

TEST(DateTime, EncodeKnownDays) {
    // Weekdays run from 1 for Sunday to 7 for Saturday. Values can be followed by hand: 1900-01-01
    // is 2, and 31 days of January and 28 of February later 1 March is 61.
    struct Case { Word y, m, d; double value; Word dow; } cases[] = {
        {1899, 12, 30, 0, 7},      // day zero, a Saturday
        {1899, 12, 31, 1, 1},
        {1900, 1, 1, 2, 2},
        {1900, 3, 1, 61, 5},       // 1900 has no 29 February
        {2000, 2, 29, 36585, 3},
        {2024, 2, 29, 45351, 5},
        {1, 1, 1, -693593, 2},
        {9999, 12, 31, 2958465, 6},
        {1899, 12, 29, -1, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(DayOfWeek(c.value), c.dow) << c.y << "-" << c.m << "-" << c.d;
        Word y, m, d;
        DecodeDate(c.value, y, m, d);
        // Packs the date into one number for a single comparison: 2024-02-29 becomes 20240229.
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
    }
}

TEST(DateTime, InvalidDatesAndTimesAreRefused) {
    struct Case { Word y, m, d; } bad[] = {{1900, 2, 29}, {2023, 2, 29}, {2024, 4, 31}, {2024, 13, 1}, {2024, 0, 1},
                                            {2024, 1, 0}, {0, 1, 1}, {10000, 1, 1}};
    for (const auto& c : bad) {
        // A marker value, to show that a failed TryEncodeDate leaves its output alone.
        TDateTime dt = 123;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, dt));
        EXPECT_EQ(dt, 123);
        EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2023, 2), 28);
    // A month that doesn't exist gives 0 days instead of an exception.
    EXPECT_EQ(DaysInAMonth(2023, 13), 0);
}

TEST(DateTime, RoundTripsEveryDayAndTimesToTheMillisecond) {
    // Takes every 97th day from 0001-01-01 on, 37651 dates in all. Whole numbers of this size are
    // exact in a double, so the comparison can be exact too.
    for (double day = -693593; day <= 2958465; day += 97) {
        Word y, m, d;
        DecodeDate(day, y, m, d);
        ASSERT_NE(y, 0) << day;
        ASSERT_EQ(EncodeDate(y, m, d), day);
    }
    for (Word h : {0, 1, 12, 23})
        for (Word mi : {0, 7, 59})
            for (Word ms : {0, 1, 499, 999}) {
                // With a day number above 32768 the sum resolves only 2^-37 of a day, a little
                // under a microsecond. DecodeTime therefore has to round to the nearest
                // millisecond; cutting off could turn 499 into 498.
                const TDateTime t = EncodeDate(2026, 12, 19) + EncodeTime(h, mi, 59, ms);
                Word hh, mm, ss, mss;
                DecodeTime(t, hh, mm, ss, mss);
                EXPECT_EQ((std::array<Word, 4>{hh, mm, ss, mss}), (std::array<Word, 4>{h, mi, 59, ms}));
            }
    // before day zero the fraction still counts from midnight: -1.25 is 1899-12-29 06:00
    Word y, m, d, hh, mm, ss, ms;
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, hh, mm, ss, ms);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    EXPECT_EQ(hh, 6);
    // a time a hair before midnight rounds into the next day, not to 24:00
    DecodeDate(1.0 - 1e-10, y, m, d);
    // 1e-10 of a day is 8.64 microseconds, less than half a millisecond. Date and time must round
    // alike, or the result would be a whole day off.
    DecodeTime(1.0 - 1e-10, hh, mm, ss, ms);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991231);
    EXPECT_EQ(hh * 10000 + mm * 100 + ss, 0);
    DecodeDate(NAN, y, m, d);
    // Year 0 marks a value that has no date.
    EXPECT_EQ(y, 0);
    DecodeDate(-693593.5, y, m, d);  // noon of 0001-01-01
    EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
    DecodeDate(-693594, y, m, d);  // before the first day
    EXPECT_EQ(y, 0);
}

TEST(DateTime, IncMonthCutsTheDayAndKeepsTheTime) {
    const TDateTime noon = 0.5;
    struct Case { Word y, m, d; Integer n; Word ey, em, ed; } cases[] = {
        {2024, 1, 31, 1, 2024, 2, 29}, {2023, 1, 31, 1, 2023, 2, 28}, {2024, 3, 31, -1, 2024, 2, 29},
        {2024, 12, 15, 1, 2025, 1, 15}, {2024, 1, 15, -13, 2022, 12, 15}, {2024, 5, 10, 0, 2024, 5, 10},
    };
    for (const auto& c : cases) {
        const TDateTime r = IncMonth(EncodeDate(c.y, c.m, c.d) + noon, c.n);
        // Exact equality works because one half has an exact binary form.
        EXPECT_EQ(r, EncodeDate(c.ey, c.em, c.ed) + noon) << c.y << "-" << c.m << "-" << c.d << " " << c.n;
    }
}

TEST(DateTime, NowDateAndTimeFitTogether) {
    const TDateTime now = Now(), utc = NowUTC();
    EXPECT_GT(now, EncodeDate(2020, 1, 1));
    EXPECT_LT(std::fabs(now - utc), 15.0 / 24);  // time zones lie within ±15 h
    const TDateTime d = Date(), t = Time();
    EXPECT_EQ(d, std::trunc(d));
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 1.0);
    EXPECT_LT(std::fabs(d + t - Now()), 1.0 / 24);
}

TEST(TickCount, SpansStayRightAcrossTheWrap) {
    const UInt64 base = GetTickCount64();
    // move the count 300 ms before the 32-bit wrap
    kv::detail::SetTickOffsetForTest(0x100000000ull - (base & 0xFFFFFFFFull) - 300);
    // If the low 32 bits of base are 1000, the offset is 4294965996 and the count starts at
    // 4294966996, which is 2^32 - 300.
    const Cardinal start = GetTickCount();
    EXPECT_GT(start, 0xFFFFF000u);
    Sleep(400);
    const Cardinal later = GetTickCount();
    kv::detail::SetTickOffsetForTest(0);
    EXPECT_LT(later, start);  // wrapped
    // Unsigned subtraction works modulo 2^32: from 4294966996 to 100 it gives 400.
    const Cardinal span = later - start;
    EXPECT_GE(span, 395u);
    EXPECT_LT(span, 5000u);
    EXPECT_GE(GetTickCount64(), base);
}
