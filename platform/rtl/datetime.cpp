#include "platform/rtl/datetime.h"

#include "platform/rtl/sysutils.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace {

constexpr Word kDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Days since 1899-12-30 of a civil date (proleptic Gregorian).
Int64 daysFromCivil(Int64 y, unsigned m, unsigned d) {
    y -= m <= 2;
    const Int64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<Int64>(doe) - 719468 + 25569;  // 1970-01-01 is day 25569
}

void civilFromDays(Int64 z, Int64& y, unsigned& m, unsigned& d) {
    z += 719468 - 25569;
    const Int64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<Int64>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// Splits a value into whole days and milliseconds of the day, carrying a rounded full day.
void split(TDateTime dt, Int64& day, Int64& ms) {
    const double whole = std::trunc(dt);
    ms = std::llround(std::fabs(dt - whole) * MSecsPerDay);
    day = static_cast<Int64>(whole);
    if (ms >= MSecsPerDay) {
        ms -= MSecsPerDay;
        day += dt < 0 ? -1 : 1;
    }
}

TDateTime fromParts(Int64 days, Int64 msOfDay) {
    const double frac = static_cast<double>(msOfDay) / MSecsPerDay;
    return days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
}

std::atomic<UInt64> g_tickOffset{0};

TDateTime fromTimePoint(bool utc) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const Int64 msTotal = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(msTotal >= 0 ? msTotal / 1000 : (msTotal - 999) / 1000);
    const Int64 msPart = msTotal - static_cast<Int64>(secs) * 1000;
    std::tm tm{};
    if (utc) gmtime_r(&secs, &tm);
    else localtime_r(&secs, &tm);
    const Int64 days = daysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1), static_cast<unsigned>(tm.tm_mday));
    const Int64 ms = ((tm.tm_hour * 60 + tm.tm_min) * 60 + std::min(tm.tm_sec, 59)) * 1000LL + msPart;
    return fromParts(days, ms);
}

}  // namespace

TDateTime Now() { return fromTimePoint(false); }
TDateTime NowUTC() { return fromTimePoint(true); }
TDateTime Date() { return std::trunc(Now()); }
TDateTime Time() {
    const TDateTime n = Now();
    return n - std::trunc(n);
}

bool IsLeapYear(Word year) { return (year % 4 == 0) && ((year % 100 != 0) || (year % 400 == 0)); }

Word DaysInAMonth(Word year, Word month) {
    if (month < 1 || month > 12) return 0;
    return kDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month)) return false;
    date = static_cast<double>(daysFromCivil(year, month, day));
    return true;
}

TDateTime EncodeDate(Word year, Word month, Word day) {
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d)) throw EConvertError(u"Invalid argument to date encode");
    return d;
}

bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time) {
    if (hour >= 24 || min >= 60 || sec >= 60 || msec >= 1000) return false;
    time = static_cast<double>(((hour * 60 + min) * 60 + sec) * 1000 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
    TDateTime t;
    if (!TryEncodeTime(hour, min, sec, msec, t)) throw EConvertError(u"Invalid argument to time encode");
    return t;
}

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day) {
    year = month = day = 0;
    if (!std::isfinite(date) || std::fabs(date) > 1e8) return;
    Int64 d, ms;
    split(date, d, ms);
    Int64 y;
    unsigned m, dd;
    civilFromDays(d, y, m, dd);
    if (y < 1 || y > 9999) return;
    year = static_cast<Word>(y);
    month = static_cast<Word>(m);
    day = static_cast<Word>(dd);
}

void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec) {
    hour = min = sec = msec = 0;
    if (!std::isfinite(time)) return;
    Int64 d, ms;
    split(time, d, ms);
    hour = static_cast<Word>(ms / 3600000);
    min = static_cast<Word>(ms / 60000 % 60);
    sec = static_cast<Word>(ms / 1000 % 60);
    msec = static_cast<Word>(ms % 1000);
}

Word DayOfWeek(TDateTime date) {
    if (!std::isfinite(date)) return 0;
    Int64 d, ms;
    split(date, d, ms);
    const Int64 n = d + DateDelta;  // days since 0001-01-01, plus one
    return static_cast<Word>(((n % 7) + 7) % 7 + 1);
}

TDateTime IncMonth(TDateTime date, Integer months) {
    Word y, m, d;
    DecodeDate(date, y, m, d);
    if (y == 0) return date;
    Int64 d0, ms;
    split(date, d0, ms);
    Int64 total = static_cast<Int64>(y) * 12 + (m - 1) + months;
    Int64 ny = total / 12;
    Int64 nm = total % 12 + 1;
    if (ny < 1 || ny > 9999) throw EConvertError(u"Invalid argument to date encode");
    const Word nd = std::min<Word>(d, DaysInAMonth(static_cast<Word>(ny), static_cast<Word>(nm)));
    return fromParts(daysFromCivil(ny, static_cast<unsigned>(nm), nd), ms);
}

UInt64 GetTickCount64() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const UInt64 ms = static_cast<UInt64>(ts.tv_sec) * 1000u + static_cast<UInt64>(ts.tv_nsec / 1000000);
    return ms + g_tickOffset.load(std::memory_order_relaxed);
}

Cardinal GetTickCount() { return static_cast<Cardinal>(GetTickCount64()); }

void Sleep(Cardinal ms) {
    if (ms == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace kv::detail {
void SetTickOffsetForTest(UInt64 offsetMs) { g_tickOffset.store(offsetMs, std::memory_order_relaxed); }
}  // namespace kv::detail
