// Date and time values of the runtime: a TDateTime counts days since 1899-12-30 (0.0), the
// fraction is the time of day. Before that day the value is negative and the fraction still
// counts forward from midnight in magnitude (-1.25 is 1899-12-29 06:00).
#pragma once

#include "platform/rtl/types.h"

inline constexpr Integer HoursPerDay = 24;
inline constexpr Integer MinsPerDay = 24 * 60;
inline constexpr Integer SecsPerDay = 24 * 60 * 60;
inline constexpr Integer MSecsPerDay = 24 * 60 * 60 * 1000;
// Days from 0001-01-01 to 1899-12-30, plus one.
inline constexpr Integer DateDelta = 693594;

// Local date and time now, in milliseconds.
TDateTime Now();
// UTC date and time now.
TDateTime NowUTC();
TDateTime Date();
TDateTime Time();

bool IsLeapYear(Word year);
// Days of the month (0 for a month outside 1..12).
Word DaysInAMonth(Word year, Word month);
// Year 1..9999, month 1..12, day 1..days of the month; EConvertError otherwise.
TDateTime EncodeDate(Word year, Word month, Word day);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date);
// Hour 0..23, minutes and seconds 0..59, milliseconds 0..999; EConvertError otherwise.
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time);
// Splits a date; values outside 0001-01-01..9999-12-31 give zeros.
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);
// Splits the time of day, rounded to the millisecond.
void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec);
// 1 = Sunday .. 7 = Saturday.
Word DayOfWeek(TDateTime date);
// Moves by months, keeping the time; the day is cut to the last day of the target month.
TDateTime IncMonth(TDateTime date, Integer months = 1);

// Milliseconds since an arbitrary start (monotonic). The 32-bit form wraps after 49.7 days:
// compute spans as Cardinal(GetTickCount() - start).
Cardinal GetTickCount();
UInt64 GetTickCount64();
void Sleep(Cardinal ms);

namespace kv::detail {
// Tests shift the tick counts to move them near the 32-bit wrap.
void SetTickOffsetForTest(UInt64 offsetMs);
}  // namespace kv::detail
