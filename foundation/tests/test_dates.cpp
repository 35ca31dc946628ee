/*
 * Checks the core of the date service: day numbers, calendar weeks, date and time arithmetic,
 * pictures for writing and reading, UTC offsets and the waiting routines. A date is an Integer
 * counting days from 1 January 1600, a time is the seconds since midnight, and BadDate and BadTime
 * stand for values that do not exist. The service depends on global state such as the clock hooks,
 * the offsets, Epoch and the message pump hook. Tests that change it put it back, by hand or
 * through FixedClock, so that the next ones start from the defaults.
 */
#include "common/test_clock.h"
#include "foundation/dates.h"

#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

TEST(Dates, GlobalReference) { EXPECT_EQ(oDates, &Dates()); }

TEST(Dates, DayNumbers) {
    struct Case { Integer d, m, y, nr; };
    // 1600 is a leap year, so 1 March is day 31 + 29 = 60. The 400 years up to 2000 hold 146097
    // days.
    for (const Case& c : {Case{1, 1, 1600, 0}, Case{1, 3, 1600, 60}, Case{1, 1, 1900, 109573}, Case{1, 1, 2000, 146097},
                          Case{31, 12, 3999, 876581}, Case{29, 2, 2000, 146097 + 59}}) {
        EXPECT_EQ(Dates().DMYtoDate(c.d, c.m, c.y), c.nr) << c.d << "." << c.m << "." << c.y;
        Integer d, m, y;
        Dates().DateToDMY(c.nr, d, m, y);
        // Packs the three parts into one number, 31.12.3999 into 31123999, so one check compares
        // them all.
        EXPECT_EQ(d * 1000000 + m * 10000 + y, c.d * 1000000 + c.m * 10000 + c.y);
    }
    // Years outside 1600 to 3999 are refused like impossible days; 1900 was no leap year.
    for (auto [d, m, y] : {std::tuple{29, 2, 1900}, {1, 1, 4000}, {31, 12, 1599}, {0, 1, 2000}, {1, 13, 2000}, {31, 4, 2024}})
        EXPECT_EQ(Dates().DMYtoDate(d, m, y), BadDate) << d << "." << m << "." << y;
    // Two-digit years below 40 belong to 2000 and later, those from 40 on to the 1900s.
    EXPECT_EQ(Dates().DMYtoDate(5, 3, 24), Dates().DMYtoDate(5, 3, 2024));
    EXPECT_EQ(Dates().DMYtoDate(5, 3, 40), Dates().DMYtoDate(5, 3, 1940));
    EXPECT_EQ(Dates().DMYtoDate(5, 3, 39), Dates().DMYtoDate(5, 3, 2039));
    Integer d, m, y;
    Dates().DateToDMY(BadDate, d, m, y);
    EXPECT_EQ(d + m + y, 0);
    EXPECT_EQ(Dates().DaysInMonth(2, 24), 29);
    EXPECT_EQ(Dates().DaysInMonth(13, 2024), 0);
    EXPECT_TRUE(Dates().IsLeapYear(2000));
    EXPECT_FALSE(Dates().IsLeapYear(1900));
}

TEST(Dates, WeekdaysWeeksQuarters) {
    EXPECT_EQ(Dates().DayOfWeek(0), Saturday);
    EXPECT_EQ(Dates().DayOfWeek(BadDate), 7);
    EXPECT_EQ(Dates().DayOfWeekDMY(5, 3, 2024), Tuesday);
    struct Case { Integer d, m, y, kw; };
    // Weeks follow ISO 8601: week 1 is the one with 4 January. Friday 1 January 2021 therefore
    // still lies in week 53 of 2020, and Tuesday 31 December 2024 already in week 1 of 2025.
    for (const Case& c : {Case{1, 1, 2021, 53}, Case{31, 12, 2024, 1}, Case{1, 1, 2026, 1}, Case{4, 1, 2021, 1},
                          Case{28, 12, 2020, 53}, Case{30, 12, 2019, 1}, Case{1, 1, 2023, 52}, Case{2, 1, 2023, 1},
                          Case{17, 5, 2024, 20}})
        EXPECT_EQ(Dates().GetKW(Dates().DMYtoDate(c.d, c.m, c.y)), c.kw) << c.d << "." << c.m << "." << c.y;
    // Day 0 is a Saturday whose week belongs to 1599, before the first day number, and gives 0.
    EXPECT_EQ(Dates().GetKW(0), 0);
    EXPECT_EQ(Dates().GetVJahr(Dates().DMYtoDate(31, 3, 2024)), 1);
    EXPECT_EQ(Dates().GetVJahr(Dates().DMYtoDate(1, 10, 2024)), 4);
    EXPECT_EQ(Dates().GetVJahr(BadDate), 1);
}

TEST(Dates, IncDate) {
    auto D = [](Integer d, Integer m, Integer y) { return Dates().DMYtoDate(d, m, y); };
    // The arguments are days, months and years. A day the target month lacks runs over into the
    // next: 31 February 2023 is three days past the 28th, so 3 March. In the same way 29 February
    // 2023 becomes 1 March.
    EXPECT_EQ(Dates().IncDate(D(31, 1, 2023), 0, 1, 0), D(3, 3, 2023));
    EXPECT_EQ(Dates().IncDate(D(29, 2, 2024), 0, 0, -1), D(1, 3, 2023));
    EXPECT_EQ(Dates().IncDate(D(15, 1, 2024), 0, -1, 0), D(15, 12, 2023));
    EXPECT_EQ(Dates().IncDate(D(15, 1, 2024), 0, -13, 0), D(15, 12, 2022));
    // 14 months lead to 15 January 2026, then come the 3 days.
    EXPECT_EQ(Dates().IncDate(D(15, 11, 2024), 3, 14, 0), D(18, 1, 2026));
    EXPECT_EQ(Dates().IncDate(BadDate, 1, 0, 0), BadDate);
    // The year 4000 is out of range.
    EXPECT_EQ(Dates().IncDate(D(1, 1, 3999), 0, 0, 1), BadDate);
    // Working days.
    EXPECT_EQ(Dates().IncDateWochentage(D(17, 5, 2024), 1), D(20, 5, 2024));   // Friday -> Monday
    EXPECT_EQ(Dates().IncDateWochentage(D(20, 5, 2024), -1), D(17, 5, 2024));  // Monday -> Friday
    EXPECT_EQ(Dates().IncDateWochentage(D(18, 5, 2024), 0), D(18, 5, 2024));   // Saturday stays
    // Ten working days from a Monday are two full weeks.
    EXPECT_EQ(Dates().IncDateWochentage(D(13, 5, 2024), 10), D(27, 5, 2024));
}

TEST(Dates, Times) {
    EXPECT_TRUE(Dates().ValidTime(23, 60, 60));
    EXPECT_FALSE(Dates().ValidTime(24, 0, 0));
    EXPECT_FALSE(Dates().ValidTime(-1, 0, 0));
    // 60 minutes pass as valid, so 23:60 makes 86400 seconds, which wraps to midnight.
    EXPECT_EQ(Dates().HMStoTime(23, 60, 0), 0);
    EXPECT_EQ(Dates().HMStoTime(12, 30, 0), 45000);
    Byte h, m, s;
    Dates().TimeToHMS(45061, h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 123101);
    Dates().TimeToHMS(BadTime, h, m, s);
    EXPECT_EQ(h + m + s, 0);
    // 86000 + 600 = 86600 passes midnight and leaves 200.
    EXPECT_EQ(Dates().IncTime(86000, 0, 10, 0), 200);
    EXPECT_EQ(Dates().DecTime(100, 0, 10, 0), 86400 - 500);
    // Whole days drop out, so 25 hours back equal one hour back: 100 - 3600 + 86400 = 82900.
    EXPECT_EQ(Dates().DecTime(100, 25, 0, 0), 100 - 3600 + 86400);
    Dates().TimeDiff(3600, 7322, h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 10202);
    EXPECT_EQ(Dates().DiffTimeMS(0.25, 0.5), 6 * 3600 * 1000);
    // The day parts are ignored: 0.25 - 0.5 is minus a quarter of a day, six hours back.
    EXPECT_EQ(Dates().DiffTimeMS(1.5, 0.25), -6 * 3600 * 1000);
}

TEST(Dates, DatePictures) {
    const Integer d = Dates().DMYtoDate(5, 3, 2024);
    struct Case { const char16_t* pic; const char16_t* text; };
    // Small letters pad with zeros, capitals with spaces, and a single d or m does not pad. w and
    // n stand for weekday and month names, cut or filled to the length of the run, with capitals
    // for an upper-case name. A second "dd" remains as plain text.
    for (const Case& c : {Case{u"dd.mm.yyyy", u"05.03.2024"}, Case{u"yyyy-mm-dd", u"2024-03-05"},
                          Case{u"yy-mm-dd", u"24-03-05"}, Case{u"yyyymmdd", u"20240305"}, Case{u"dd.mm.yy", u"05.03.24"},
                          Case{u"DD.MM.YYYY", u" 5. 3.2024"}, Case{u"d.m.yyyy", u"5.3.2024"},
                          Case{u"www, nnn dd", u"Tue, Mar 05"}, Case{u"WWWWWWWWWW", u"TUESDAY   "},
                          Case{u"NNNNN", u"MARCH"}, Case{u"nnnnnnnnnn", u"March     "}, Case{u"dd dd", u"05 dd"}})
        EXPECT_EQ(U8(Dates().DateToDateString(d, c.pic)), U8(c.text)) << U8(c.pic);
    EXPECT_EQ(Dates().DateToDateString(BadDate, u"dd.mm.yyyy"), u"  .  .    ");
    EXPECT_EQ(Dates().DMYtoDateString(u"dd.mm.yyyy", 5, 3, 24), u"05.03.2024");
    EXPECT_EQ(Dates().DMYtoDateString(u"nnn", 5, 13, 2024), u"   ");
    // The result is cut at 40 characters, however long the picture.
    EXPECT_EQ(Dates().DateToDateString(d, String(60, u'x')).size(), 40u);
}

TEST(Dates, ReadingDates) {
    auto D = [](Integer d, Integer m, Integer y) { return Dates().DMYtoDate(d, m, y); };
    struct Case { const char16_t* s; const char16_t* pic; Integer nr; };
    // The picture yyyy-mm-dd also accepts day-first and dotted texts, but parts must have their
    // full width, so "17.5.2023" fails. A leading space may replace a zero, while a blank day may
    // not. Without a year the date falls in 2000.
    for (const Case& c : {Case{u"17.05.2023", u"yyyy-mm-dd", D(17, 5, 2023)}, Case{u"2023.05.17", u"yyyy-mm-dd", D(17, 5, 2023)},
                          Case{u"2023-05-17", u"yyyy-mm-dd", D(17, 5, 2023)}, Case{u"17.5.2023", u"yyyy-mm-dd", BadDate},
                          Case{u"17.05.23", u"dd.mm.yy", D(17, 5, 2023)}, Case{u"17.05.61", u"dd.mm.yy", D(17, 5, 1961)},
                          Case{u" 5. 3.2024", u"dd.mm.yyyy", D(5, 3, 2024)}, Case{u"  .03.2024", u"dd.mm.yyyy", BadDate},
                          Case{u"xx.03.2024", u"dd.mm.yyyy", BadDate}, Case{u"31.04.2024", u"dd.mm.yyyy", BadDate},
                          Case{u"05 mar 2024", u"dd nnn yyyy", D(5, 3, 2024)}, Case{u"05 Mxr 2024", u"dd nnn yyyy", BadDate},
                          Case{u"0503", u"ddmm", D(5, 3, 2000)}, Case{u"05.2024", u"dd.yyyy", BadDate}})
        EXPECT_EQ(Dates().DateStringToDate(c.s, c.pic), c.nr) << U8(c.s) << " / " << U8(c.pic);
}

// The answers the routines keep for texts asked again: texts in turn, the same text under
// another picture, a two-digit year after the century threshold moved, and the German form of a
// date asked in turn with others, each answer as on its first asking.
TEST(Dates, TextsAskedAgainAnswerAsTheFirstTime) {
    ToDates& d = Dates();
    auto D = [&](Integer t, Integer m, Integer y) { return d.DMYtoDate(t, m, y); };
    // The second round asks for texts already answered once, so a wrongly remembered answer would
    // show there.
    for (int runde = 0; runde < 2; ++runde) {
        EXPECT_EQ(d.DateStringToDate(u"2023-05-17", u"yyyy-mm-dd"), D(17, 5, 2023));
        EXPECT_EQ(d.DateStringToDate(u"17.05.2023", u"yyyy-mm-dd"), D(17, 5, 2023));
        EXPECT_EQ(d.DateStringToDate(u"2023-05-18", u"yyyy-mm-dd"), D(18, 5, 2023));
        // The same text as above under another picture, which must not get the earlier answer.
        EXPECT_EQ(d.DateStringToDate(u"2023-05-17", u"dd.mm.yyyy"), BadDate);
        EXPECT_EQ(d.DateStringToDate(u"05 mar 2024", u"dd nnn yyyy"), D(5, 3, 2024));
        EXPECT_EQ(d.DatumDeutsch(u"2023-05-17"), u"17.05.2023");
        EXPECT_EQ(d.DatumDeutsch(u"17.05.2023"), u"17.05.2023");
        EXPECT_EQ(d.DatumDeutsch(u"2023-05-18"), u"18.05.2023");
        EXPECT_EQ(d.DatumDeutsch(u"kein Datum"), d.DateToDateString(BadDate, u"dd.mm.yyyy"));
    }
    const Integer vorher = Epoch;
    EXPECT_EQ(d.DateStringToDate(u"17.05.61", u"dd.mm.yy"), D(17, 5, 1961));
    // The same text was just read as 1961. With the threshold at 1970 the year 61 lies below it
    // and becomes 2061, so an answer remembered without regard to Epoch would be wrong.
    Epoch = 1970;
    EXPECT_EQ(d.DateStringToDate(u"17.05.61", u"dd.mm.yy"), D(17, 5, 2061));
    Epoch = vorher;
    EXPECT_EQ(d.DateStringToDate(u"17.05.61", u"dd.mm.yy"), D(17, 5, 1961));
}

TEST(Dates, TimePictures) {
    const Integer t = 13 * 3600 + 5 * 60;
    // A t in the picture switches to the 12-hour clock and adds "a" or "p"; "te" writes "am" or
    // "pm". Five past midnight is therefore "12:05 a" below, not 00:05.
    EXPECT_EQ(Dates().TimeToTimeString(t, u"hh:mm t"), u"01:05 p");
    EXPECT_EQ(Dates().TimeToTimeString(t, u"hh:mm te"), u"01:05 pm");
    EXPECT_EQ(Dates().TimeToTimeString(t, u"hh:mm"), u"13:05");
    EXPECT_EQ(Dates().TimeToTimeString(t, u"hh:mm:ss"), u"13:05:00");
    EXPECT_EQ(Dates().TimeToTimeString(5 * 60, u"HH:mm t"), u"12:05 a");
    EXPECT_EQ(Dates().TimeToTimeString(9 * 3600, u"HH:MM"), u" 9: 0");
    EXPECT_EQ(Dates().TimeToAmPmString(u"hh:mm", t), u"01:05");
    EXPECT_EQ(Dates().TimeToTimeString(BadTime, u"hh:mm"), u"  :  ");
}

TEST(Dates, ReadingTimes) {
    struct Case { const char16_t* s; const char16_t* pic; Integer t; };
    // Seconds the picture does not ask for are dropped: "12:30:59" under hh:mm is 45000. With a
    // 12-hour mark, 12 a is midnight and 12 p is noon, and the hour 13 is refused.
    for (const Case& c : {Case{u"12:30", u"hh:mm:ss", 45000}, Case{u"12:30:15", u"hh:mm:ss", 45015},
                          Case{u"1230", u"hh:mm", 0}, Case{u"1230", u"hhmmss", 45000}, Case{u"12:30:59", u"hh:mm", 45000},
                          Case{u"123059", u"hhmm", 45000}, Case{u"25:00:00", u"hh:mm:ss", BadTime},
                          Case{u"ab:00:00", u"hh:mm:ss", BadTime}, Case{u"01:05 p", u"hh:mm t", 13 * 3600 + 300},
                          Case{u"12:05 a", u"hh:mm t", 300}, Case{u"12:05 p", u"hh:mm t", 12 * 3600 + 300},
                          Case{u"13:05 p", u"hh:mm t", BadTime}, Case{u"01:05 x", u"hh:mm t", BadTime},
                          Case{u"01:05 pm", u"hh:mm te", 13 * 3600 + 300}, Case{u"01:05 px", u"hh:mm te", BadTime}})
        EXPECT_EQ(Dates().TimeStringToTime(c.s, c.pic), c.t) << U8(c.s) << " / " << U8(c.pic);
}

TEST(Dates, SortStrings) {
    String isam = Dates().DateToSortString(146097, true);
    // An ASSERT, because the characters are indexed next. They hold the number with its highest
    // byte first, 2 * 65536 + 58 * 256 + 177 = 146097, so comparing texts orders them like the
    // numbers.
    ASSERT_EQ(isam.size(), 4u);
    EXPECT_EQ(isam[0], 0);
    EXPECT_EQ(isam[1], 2);
    EXPECT_EQ(isam[2], 58);
    EXPECT_EQ(isam[3], 177);
    EXPECT_EQ(Dates().DateToSortString(146097, false), u"146097");
    EXPECT_EQ(Dates().TimeToSortString(45000, false), u"45000");
    EXPECT_EQ(Dates().VDefDatestringToSortString(u"2000-01-01", false), u"146097");
    EXPECT_EQ(Dates().VDefTimestringToSortString(u"12:30", false), u"45000");
}

TEST(Dates, UtcWithWholeAndHalfHourOffsets) {
    // UTC is local time plus the offset: 01:30 minus 120 minutes is 23:30 of the day before.
    FixedClock clock(2024, 5, 17, 1, 30, 0, -120);
    const Integer heute = Dates().DMYtoDate(17, 5, 2024);
    EXPECT_EQ(Dates().Today(), heute);
    EXPECT_EQ(Dates().TodayUTC(), heute - 1);
    EXPECT_EQ(Dates().CurrentTimeUTC(), 23 * 3600 + 30 * 60);
    EXPECT_EQ(Dates().TodayStringUTC(u"dd.mm.yyyy"), u"16.05.2024");
    clock.Set(2024, 5, 17, 2, 30, 0, -120);
    EXPECT_EQ(Dates().TodayUTC(), heute);
    EXPECT_EQ(Dates().CurrentTimeStringUTC(u"hh:mm"), u"00:30");
    // India (UTC+5:30): 04:00 local is 22:30 UTC of the day before.
    clock.Set(2024, 5, 17, 4, 0, 0, -330);
    EXPECT_EQ(Dates().TodayUTC(), heute - 1);
    EXPECT_EQ(Dates().CurrentTimeUTC(), 22 * 3600 + 30 * 60);
    // Newfoundland (UTC-3:30): 21:00 local is 00:30 UTC of the next day.
    clock.Set(2024, 5, 17, 21, 0, 0, 210);
    EXPECT_EQ(Dates().TodayUTC(), heute + 1);
    EXPECT_EQ(Dates().CurrentTimeUTC(), 30 * 60);
    // Added to the local clock: 21:00 plus 90 minutes is 22:30.
    LocalDiffMinuten = 90;
    EXPECT_EQ(Dates().CurrentTimeLocal(), 22 * 3600 + 30 * 60);
    // The automatic offset comes from the time-zone information, in minutes.
    SetUhrHooks({[] { return Dates().DateToDateTime(Dates().DMYtoDate(17, 5, 2024)) + 4.0 / 24; }, [] { return -330; }, nullptr});
    // clock.Set had switched this off and left the offset at 210, which would give 07:30. The
    // expected 22:30 shows that -330 from the second hook is used.
    UTCDiffAutomatisch = true;
    EXPECT_EQ(Dates().CurrentTimeUTC(), 22 * 3600 + 30 * 60);
    SetUTCDiffStunden(-2);
    EXPECT_EQ(UTCDiffMinuten, -120);
}

TEST(Dates, ClockValues) {
    FixedClock clock(2024, 3, 5, 14, 30, 15);
    Word y, m, d, w;
    Dates().GetDate(y, m, d, w);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240305);
    EXPECT_EQ(w, Tuesday);
    EXPECT_EQ(Dates().CurrentTime(), 14 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(Dates().GetTimeS(), u"14:30:15:0000");
    EXPECT_EQ(Dates().DateTimeToDate(Dates().DateUndTimeToDateTime(Dates().DMYtoDate(5, 3, 2024), 45000)), Dates().DMYtoDate(5, 3, 2024));
    EXPECT_EQ(Dates().DateTimeToTime(Dates().DateUndTimeToDateTime(Dates().DMYtoDate(5, 3, 2024), 45000)), 45000);
    // A bad time counts as midnight, whereas a bad date throws.
    EXPECT_EQ(Dates().DateTimeToTime(Dates().DateUndTimeToDateTime(Dates().DMYtoDate(5, 3, 2024), BadTime)), 0);
    EXPECT_THROW(Dates().DateToDateTime(BadDate), EConvertError);
}

TEST(Dates, WaitKeepsQueuedCallsRunningWithoutSpinning) {
    EXPECT_TRUE(IsMainThread());
    int ran = 0;
    // One call is queued before the wait and one by the worker about 20 ms into it; the wait has
    // to run both.
    QueueOnMainThread([&] { ++ran; });
    std::thread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QueueOnMainThread([] {});
    });
    std::clock_t cpu0 = std::clock();
    auto t0 = std::chrono::steady_clock::now();
    Dates().waitms2(150);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    // After the join the worker has certainly queued its call, so the count of pending calls below
    // is reliable.
    worker.join();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(PendingMainThreadCalls(), 0);
    EXPECT_GE(ms, 145);
    // Half the waiting time is the limit for the processor time used.
    EXPECT_LT(cpuMs, 75.0) << "the wait must block, not spin";
    t0 = std::chrono::steady_clock::now();
    Dates().waitms2(0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(20));
}

TEST(Dates, WaitEndsOnQuitAndOnAbbruch) {
    std::vector<String> prot;
    SetProtFileHook([&](const String& s, bool) { prot.push_back(s); });
    int calls = 0;
    // True lets the wait go on. The third call returns false, which must end it long before the
    // 5000 ms.
    SetMessagePumpHook([&](Integer) { return ++calls < 3; });  // the third round sees the quit
    auto t0 = std::chrono::steady_clock::now();
    Dates().waitms(Int64(5000));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1000));
    EXPECT_EQ(calls, 3);
    SetMessagePumpHook([&](Integer) { Dates().AbbruchWaits = true; return true; });
    Dates().waitms2(5000);
    // t0 is still the start of the first wait, so this limit covers both.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(2000));
    // Both hooks refer to locals of this test and must be gone before it returns. They are cleared
    // ahead of the ASSERT, which leaves the function when it fails.
    SetMessagePumpHook({});
    SetProtFileHook({});
    ASSERT_EQ(prot.size(), 4u);
    EXPECT_EQ(prot[0], u"waitms2 in 5000");
    // rfind with position 0 tests for a prefix, since the rest of the entry varies. Each wait logs
    // an entry at its start and one at its end, and the last one also names the abort.
    EXPECT_EQ(prot[1].rfind(u"waitms2 5000->", 0), 0u);
    EXPECT_EQ(prot[3].rfind(u"waitms2 abbruchwaits 5000->", 0), 0u);
    // The flag lives in the shared Dates() object, so it is reset for the tests that follow.
    Dates().AbbruchWaits = false;
}

}  // namespace
