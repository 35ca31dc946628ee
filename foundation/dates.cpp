/*
 * Provides the clock, the calendar, the conversion between dates and texts, and the waiting of
 * ToDates. Dates are whole day numbers with 1 January 1600 as day 0, times are seconds since
 * midnight, and floating date-times are converted to these two. Texts are written and read through
 * pictures such as "dd.mm.yyyy", whose runs of letters mark the fields by position. Now() is the
 * source of the current date and time, and hooks can replace the clock, the zone and the way of
 * waiting. Epoch and the offset variables are shared settings that change the results of later
 * calls.
 */
#include "foundation/dates.h"
#include "foundation/lifetime.h"

#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/time_zone.h"

#include <chrono>
#include <cmath>
#include <thread>

// Minutes to add to local time to reach UTC, so -120 suits a clock two hours ahead of UTC. Used
// only while UTCDiffAutomatisch is false.
Integer UTCDiffMinuten = -120;
Integer LocalDiffMinuten = 0;
bool UTCDiffAutomatisch = true;
// Lowest year that a two-digit year may mean. With 1940, "40" becomes 1940 and "39" becomes 2039.
Integer Epoch = 1940;
const String DefaultDatePicture = u"dd.mm.yyyy";
DateString ShortDatePicture = u"yy-mm-dd";
DateString TimePicture = u"hh:mm:ss";
// Used both for writing the picture letter n and for reading it back, so a changed name would make
// texts written earlier unreadable.
const std::array<String, 12> MonthString = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                            u"July",    u"August",   u"September", u"October", u"November", u"December"};
// Indexed by the result of DayOfWeek, so Sunday has to come first.
const std::array<String, 7> DayString = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
const std::array<String, 7> TagString = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                                         u"Donnerstag", u"Freitag", u"Samstag"};

ToDates* oDates = nullptr;

ToDates& Dates() { return Gestartet(oDates, "ToDates"); }

// Takes hours but stores minutes. The value has no effect on the UTC methods as long as
// UTCDiffAutomatisch is true.
void SetUTCDiffStunden(Integer h) { UTCDiffMinuten = h * 60; }
void SetLocalDiffStunden(Integer h) { LocalDiffMinuten = h * 60; }

namespace {

using SV = std::u16string_view;

TUhrHooks g_uhr;
TMessagePumpHook g_pump;
TProtFileHook g_prot;

// The difference between the two ways of counting days: 1 January 1900 is 2 as a floating
// date-time and 109573 as a day number.
constexpr Integer kDay1899 = 109571;  // day number of 30 December 1899 (floating date-time 0)

// Days from 1 January 1970 of a proleptic Gregorian date.
Int64 DaysFromCivil(Int64 y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it out of the month formula.
    y -= m <= 2;
    // Whole blocks of 400 years have the same length of 146097 days. Negative years need the
    // correction because integer division rounds towards zero.
    const Int64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // m is unsigned, and adding -3 wraps round to the intended m - 3. March becomes 0 and February
    // 11, so 15 March is day 14 of this shifted year.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 days lie between 1 March of year 0, where the shifted count begins, and 1 January
    // 1970.
    return era * 146097 + static_cast<Int64>(doe) - 719468;
}
// The exact inverse of DaysFromCivil, going through the same 400-year blocks and years that begin
// in March.
void CivilFromDays(Int64 z, Int64& y, unsigned& m, unsigned& d) {
    z += 719468;
    const Int64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The divisions take out the leap days before dividing by 365, so the last day of a leap year
    // does not slip into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<Int64>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    // January and February go back to the calendar year that DaysFromCivil took them from.
    y += m <= 2;
}
// Subtracted in DMYtoDate and added again in DateToDMY; it makes 1 January 1600 day 0.
const Int64 kDays1600 = DaysFromCivil(1600, 1, 1);

// Touches only 0 to 99 and returns at least 1900 for these, so resolving a year twice does no
// harm.
Integer ResolveYear(Integer y) {
    if (y >= 0 && y <= 99) return y + 1900 >= Epoch ? y + 1900 : y + 2000;
    return y;
}

// Pictures are cut before they are filled, and the date and time texts built from them therefore
// stay within 40 characters.
String Cut40(String s) {
    if (s.size() > 40) s.resize(40);
    return s;
}

bool IsLower(Char c) { return c >= u'a' && c <= u'z'; }
Char Lower(Char c) { return (c >= u'A' && c <= u'Z') ? static_cast<Char>(c + 32) : c; }
Char Upper(Char c) { return IsLower(c) ? static_cast<Char>(c - 32) : c; }

// The first run of letter `l` (lower-case first, else upper-case), as 0-based [start, end).
bool FindRun(const String& pic, Char l, std::size_t& start, std::size_t& end) {
    // A lower-case letter is preferred as the start of the run, and the run then continues over
    // both cases.
    std::size_t p = pic.find(l);
    if (p == String::npos) p = pic.find(Upper(l));
    if (p == String::npos) return false;
    end = p;
    while (end < pic.size() && Lower(pic[end]) == l) ++end;
    start = p;
    return true;
}

// Writes the number from the right into the run of l and drops digits that find no room: 2024 in
// "yy" gives "24". Spare places get a zero for a small letter and a blank for a capital, so 5
// gives "05" in "dd" and " 5" in "DD". The sign is lost.
void FillNumber(String& pic, Char l, Int64 value) {
    std::size_t a, b;
    if (!FindRun(pic, l, a, b)) return;
    String digits = ::IntToStr(value < 0 ? -value : value);
    std::size_t k = digits.size();
    // The test comes before the decrement takes effect, so the unsigned index stops at a and
    // cannot run below zero.
    for (std::size_t i = b; i-- > a;) {
        if (k > 0) pic[i] = digits[--k];
        else pic[i] = IsLower(pic[i]) ? u'0' : u' ';
    }
}

// Cuts or pads the name to the width of the run, and capitals in the picture give capitals: March
// is "Mar" in "nnn" and "MAR" in "NNN". A null name blanks the field.
void FillName(String& pic, Char l, const String* name) {
    std::size_t a, b;
    if (!FindRun(pic, l, a, b)) return;
    for (std::size_t i = a; i < b; ++i) {
        std::size_t k = i - a;
        bool up = !IsLower(pic[i]);
        Char c = (name && k < name->size()) ? (*name)[k] : u' ';
        pic[i] = up ? Upper(c) : c;
    }
}

// Keeps separators and length: "dd.mm.yyyy" turns into blanks with the two dots in place.
void BlankLetters(String& pic, SV letters) {
    for (Char& c : pic)
        if (letters.find(Lower(c)) != SV::npos) c = u' ';
}

// A field of S at the run of `l` in the picture: -2 no run, -1 blank or no number, else the value.
Integer ReadNumberField(SV pic, SV S, Char l) {
    String p(pic);
    std::size_t a, b;
    if (!FindRun(p, l, a, b)) return -2;
    String digits;
    // Blanks are passed over, so " 5", as written by a capital picture letter, is read as 5.
    for (std::size_t i = a; i < b && i < S.size(); ++i)
        if (S[i] != u' ') digits += S[i];
    if (digits.empty()) return -1;
    Integer v = 0;
    for (Char c : digits) {
        if (!IsDigit(c)) return -1;
        // Stops before the multiplication could exceed 32 bits.
        if (v > 100000000) return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// Returns 0 if the picture has no month name, -1 if the field is blank or unknown, else 1 to 12.
// The caller must have checked that S is as long as the picture, because substr throws when the
// field starts beyond the end.
Integer ReadMonthName(SV pic, SV S) {
    String p(pic);
    std::size_t a, b;
    if (!FindRun(p, u'n', a, b)) return 0;
    String f(S.substr(a, b - a));
    bool blank = true;
    for (Char c : f)
        if (c != u' ') blank = false;
    if (blank) return -1;
    // Field and month names are brought to the same width and to capitals, so "Mar" matches March
    // in a field of three.
    auto norm = [&](SV x) {
        String r = UpperCase(x.substr(0, std::min(x.size(), b - a)));
        if (r.size() < b - a) r.append(b - a - r.size(), u' ');
        return r;
    };
    String field = norm(f);
    // The first match wins, which matters for very short fields: "Ju" in two letters gives 6,
    // since June comes before July.
    for (int m = 0; m < 12; ++m)
        if (norm(MonthString[static_cast<std::size_t>(m)]) == field) return m + 1;
    return -1;
}

Int64 TickMs() { return static_cast<Int64>(GetTickCount64()); }

}  // namespace

// Replaces all clock hooks at once. A member left empty falls back to the clock, summer time or
// zone of the system.
void SetUhrHooks(TUhrHooks h) { g_uhr = std::move(h); }
void SetMessagePumpHook(TMessagePumpHook h) { g_pump = std::move(h); }
void SetProtFileHook(TProtFileHook h) { g_prot = std::move(h); }

// ---------------------------------------------------------------- clock

TDateTime ToDates::Now() const {
    // The methods for the current date and time get their value through here, so this hook shifts
    // them all together.
    if (g_uhr.Local) return g_uhr.Local();
    return ::Now();
}
void ToDates::DecodeTime(TDateTime dt, Word& h, Word& m, Word& s, Word& ms) const {
    double frac = std::fabs(dt - std::trunc(dt));
    Int64 total = static_cast<Int64>(std::llround(frac * 86400000.0));
    // Rounding can reach a full day just before midnight. The value is held at 23:59:59.999,
    // because the date is decoded separately and would not move on.
    if (total >= 86400000) total = 86399999;
    h = static_cast<Word>(total / 3600000);
    m = static_cast<Word>(total / 60000 % 60);
    s = static_cast<Word>(total / 1000 % 60);
    ms = static_cast<Word>(total % 1000);
}
void ToDates::DecodeDate(TDateTime dt, Word& y, Word& m, Word& d) const {
    Int64 yy;
    unsigned mm, dd;
    // floor takes a negative value to the earlier day, so -0.5 belongs to 29 December 1899.
    CivilFromDays(DaysFromCivil(1899, 12, 30) + static_cast<Int64>(std::floor(dt)), yy, mm, dd);
    y = static_cast<Word>(yy);
    m = static_cast<Word>(mm);
    d = static_cast<Word>(dd);
}
void ToDates::GetTime(Word& H, Word& M, Word& S, Word& U) const { DecodeTime(Now(), H, M, S, U); }
String ToDates::GetTimeS() const {
    Word h, m, s, u;
    GetTime(h, m, s, u);
    ToStrings& st = Strings();
    // The milliseconds take four places: 42 ms appears as "0042".
    return st.NullStr(Integer(h), 2) + u":" + st.NullStr(Integer(m), 2) + u":" + st.NullStr(Integer(s), 2) + u":" +
           st.NullStr(Integer(u), 4);
}
void ToDates::GetDate(Word& Jahr, Word& Monat, Word& Tag, Word& wochentag) const {
    Integer d = Today();
    Integer dd, mm, yy;
    DateToDMY(d, dd, mm, yy);
    Jahr = static_cast<Word>(yy);
    Monat = static_cast<Word>(mm);
    Tag = static_cast<Word>(dd);
    wochentag = DayOfWeek(d);
}
Integer ToDates::Today() const { return DateTimeToDate(Now()); }

namespace {
// Minutes that are added to local time to get UTC, from the system zone or from the fixed setting.
Integer EffectiveUTCDiff(const ToDates& d) { return UTCDiffAutomatisch ? d.getZeitZoneVersatz() : UTCDiffMinuten; }
}  // namespace

Integer ToDates::TodayUTC() const {
    // Minute-exact: the local clock moved by the offset in minutes decides the UTC date.
    TDateTime now = Now();
    // At 00:30 local time with an offset of -60 this is -30, so UTC is still on the previous day.
    // Date and time come from one reading of the clock, as two readings could fall on either side
    // of midnight.
    Integer minutes = DateTimeToTime(now) / 60 + EffectiveUTCDiff(*this);
    Integer day = DateTimeToDate(now);
    if (minutes < 0) return day - 1;
    if (minutes >= 1440) return day + 1;
    return day;
}
Integer ToDates::CurrentTime() const { return DateTimeToTime(Now()); }
namespace {
Integer ShiftTime(Integer t, Integer minutes) {
    // The remainder takes the sign of its dividend, hence the correction below: 01:00 moved by
    // -120 minutes gives -3600 and then 82800, which is 23:00.
    Int64 r = (static_cast<Int64>(t) + static_cast<Int64>(minutes) * 60) % 86400;
    if (r < 0) r += 86400;
    return static_cast<Integer>(r);
}
}  // namespace
Integer ToDates::CurrentTimeUTC() const { return ShiftTime(CurrentTime(), EffectiveUTCDiff(*this)); }
Integer ToDates::CurrentTimeLocal() const { return ShiftTime(CurrentTime(), LocalDiffMinuten); }
TDateTime ToDates::DateToDateTime(Integer aDate) const {
    // 876581 is 31 December 3999, the last day that ValidDate allows: 2400 years have 6 * 146097 =
    // 876582 days, counted from 0. Outside this range the method throws, so callers with a
    // possible BadDate must test first.
    if (aDate < 0 || aDate > 876581) throw EConvertError(Uebersetze(u"Ung\u00FCltiges Datum"));
    return static_cast<double>(aDate - kDay1899);
}
TDateTime ToDates::DateUndTimeToDateTime(Integer aDate, Integer atime) const {
    TDateTime d = DateToDateTime(aDate);
    // Unlike a bad date, a time outside the day does not throw but becomes midnight.
    if (atime < 0 || atime >= 86400) atime = 0;
    return d + atime / 86400.0;
}
Integer ToDates::DateTimeToDate(TDateTime aDateTime) const {
    return static_cast<Integer>(std::floor(aDateTime)) + kDay1899;
}
Integer ToDates::DateTimeToTime(TDateTime aDateTime) const {
    double frac = aDateTime - std::floor(aDateTime);
    // Rounding to milliseconds first absorbs the error of the floating value; cutting directly
    // could turn 09:30:00 into 09:29:59.
    Int64 ms = static_cast<Int64>(std::llround(frac * 86400000.0));
    Integer s = static_cast<Integer>(ms / 1000);
    // A value that rounds up to midnight stays in the last second of its day, which agrees with
    // DateTimeToDate.
    return s >= 86400 ? 86399 : s;
}
bool ToDates::Sommerzeit_eingestellt() const {
    if (g_uhr.DST) return g_uhr.DST();
    TIME_ZONE_INFORMATION tzi;
    return GetTimeZoneInformation(tzi) == TIME_ZONE_ID_DAYLIGHT;
}
Integer ToDates::getZeitZoneVersatz() const {
    if (g_uhr.ZoneMinutes) return g_uhr.ZoneMinutes();
    TIME_ZONE_INFORMATION tzi;
    DWORD id = GetTimeZoneInformation(tzi);
    // If the zone cannot be read, local time is treated as UTC.
    if (id == TIME_ZONE_ID_INVALID) return 0;
    // The bias is what must be added to local time to get UTC. In Central Europe it is -60, and
    // summer time adds another -60, which makes -120.
    return tzi.Bias + (id == TIME_ZONE_ID_DAYLIGHT ? tzi.DaylightBias : tzi.StandardBias);
}

// ---------------------------------------------------------------- calendar

bool ToDates::IsLeapYear(Integer Year) const {
    // The additional rule for 4000 has no effect within the years 1600 to 3999 that ValidDate
    // accepts. The year is used as given, so two-digit years must be resolved before.
    return Year % 4 == 0 && Year % 4000 != 0 && (Year % 100 != 0 || Year % 400 == 0);
}
Integer ToDates::DaysInMonth(Integer Month, Integer Year) const {
    Year = ResolveYear(Year);
    static const Integer days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A length of 0 makes ValidDate refuse every day of a month that does not exist.
    if (Month < 1 || Month > 12) return 0;
    if (Month == 2 && IsLeapYear(Year)) return 29;
    return days[Month - 1];
}
bool ToDates::ValidDate(Integer Day, Integer Month, Integer Year) const {
    Year = ResolveYear(Year);
    return Day >= 1 && Year >= 1600 && Year <= 3999 && Month >= 1 && Month <= 12 && Day <= DaysInMonth(Month, Year);
}
bool ToDates::ValidTime(Integer Hours, Integer Minutes, Integer Seconds) const {
    // 60 is allowed for minutes and seconds; HMStoTime carries it over, so 10:60:00 becomes
    // 11:00:00.
    return Hours >= 0 && Hours <= 23 && Minutes >= 0 && Minutes <= 60 && Seconds >= 0 && Seconds <= 60;
}
Integer ToDates::DMYtoDate(Integer Day, Integer Month, Integer Year) const {
    Year = ResolveYear(Year);
    // Must come before the conversion, which would turn 31 February into some other day without
    // complaint.
    if (!ValidDate(Day, Month, Year)) return BadDate;
    return static_cast<Integer>(DaysFromCivil(Year, static_cast<unsigned>(Month), static_cast<unsigned>(Day)) - kDays1600);
}
void ToDates::DateToDMY(Integer Julian, Integer& Day, Integer& Month, Integer& Year) const {
    // BadDate becomes 0, 0, 0, and ValidDate refuses that because of the day and month.
    if (Julian == BadDate) {
        Day = Month = Year = 0;
        return;
    }
    Int64 y;
    unsigned m, d;
    CivilFromDays(kDays1600 + Julian, y, m, d);
    Day = static_cast<Integer>(d);
    Month = static_cast<Integer>(m);
    Year = static_cast<Integer>(y);
}
Byte ToDates::DayOfWeek(Integer Julian) const {
    // 7 lies outside the weekdays 0 to 6, so DMYtoDateString leaves the name of the day blank.
    if (Julian == BadDate) return 7;
    // Day 0, 1 January 1600, was a Saturday, which is 6 when Sunday is 0.
    Int64 r = (static_cast<Int64>(Julian) + 6) % 7;
    if (r < 0) r += 7;
    return static_cast<Byte>(r);
}
DayType ToDates::DayOfWeekDMY(Integer Day, Integer Month, Integer Year) const {
    return static_cast<DayType>(DayOfWeek(DMYtoDate(Day, Month, Year)));
}
// Moves by months and years first and by days last. Days after the 28th are set aside and added at
// the end, so 31 January 2023 plus one month is 28 February plus 3, that is 3 March, and not the
// end of February.
Integer ToDates::IncDate(Integer Julian, Integer Days, Integer Months, Integer Years) const {
    if (Julian == BadDate) return BadDate;
    Integer D, M, Y;
    DateToDMY(Julian, D, M, Y);
    Integer excess = 0;
    if (D > 28) {
        excess = D - 28;
        D = 28;
    }
    Y = Y + Years + Months / 12;
    // The remainder lies between -11 and 11, so one correction in either direction brings the
    // month back into 1 to 12.
    M = M + Months % 12;
    if (M < 1) { M += 12; --Y; }
    if (M > 12) { M -= 12; ++Y; }
    Integer J = DMYtoDate(D, M, Y);
    if (J == BadDate) return BadDate;
    return J + Days + excess;
}
// Counts working days: after each step up to two weekend days are passed over, so Friday plus 1 is
// Monday. With Days equal to 0 the date is returned unchanged, even on a weekend.
Integer ToDates::IncDateWochentage(Integer Julian, Integer Days) const {
    auto weekend = [this](Integer j) { Byte d = DayOfWeek(j); return d == Saturday || d == Sunday; };
    Integer j = Julian;
    if (Days > 0) {
        for (Integer i = 0; i < Days; ++i) {
            ++j;
            for (int k = 0; k < 2; ++k)
                if (weekend(j)) ++j;
        }
    } else if (Days < 0) {
        for (Integer i = 0; i < -Days; ++i) {
            --j;
            for (int k = 0; k < 2; ++k)
                if (weekend(j)) --j;
        }
    }
    return j;
}
// Counts weeks that start on Monday, where week 1 is the one holding the first Thursday of the
// year, as in ISO 8601.
Integer ToDates::GetKW(Integer ad) const {
    if (ad <= 0) return 0;
    Integer d, m, y;
    DateToDMY(ad, d, m, y);
    Integer j1 = DMYtoDate(1, 1, y);
    Byte w1 = DayOfWeek(j1);
    // If the year starts on Tuesday to Thursday, the days before the first Monday already form
    // week 1. A Monday start is covered by counting Mondays.
    Integer count = (w1 == Tuesday || w1 == Wednesday || w1 == Thursday) ? 1 : 0;
    // Mondays from j1 up to and including ad.
    Integer firstMonday = j1 + ((Monday - w1 + 7) % 7);
    if (ad >= firstMonday) count += (ad - firstMonday) / 7 + 1;
    // The last days of December can belong to week 1 of the next year: 31 December 2024 counts to
    // 53, but 1 January 2025 is a Wednesday, so the result is 1.
    if (count == 53) {
        Byte wn = DayOfWeek(DMYtoDate(1, 1, y + 1));
        if (wn >= Monday && wn <= Thursday) count = 1;
    }
    // Days before the first Monday of a year starting on Friday to Sunday belong to the last week
    // of the old year. The call steps back at most three days to 31 December: 1 January 2021 gives
    // 53.
    if (count == 0) return GetKW(ad - 1);
    return count;
}
Integer ToDates::GetVJahr(Integer ad) const {
    if (ad == BadDate) return 1;
    Integer d, m, y;
    DateToDMY(ad, d, m, y);
    // Integer division groups the months in threes: August gives 7 / 3 + 1 = 3.
    return (m - 1) / 3 + 1;
}
Integer ToDates::HMStoTime(Byte Hours, Byte Minutes, Byte Seconds) const {
    // Hour 24 counts as 0, and the last remainder wraps a carry past midnight, so the result lies
    // below 86400.
    return ((Hours % 24) * 3600 + Minutes * 60 + Seconds) % 86400;
}
void ToDates::TimeToHMS(Integer T, Byte& Hours, Byte& Minutes, Byte& Seconds) const {
    // An invalid time comes out as 0:00:00, the same as midnight. Callers that need the difference
    // must test T before.
    if (T == BadTime || T < 0) {
        Hours = Minutes = Seconds = 0;
        return;
    }
    Hours = static_cast<Byte>(T / 3600);
    Minutes = static_cast<Byte>((T % 3600) / 60);
    Seconds = static_cast<Byte>(T % 60);
}
Integer ToDates::IncTime(Integer T, Byte Hours, Byte Minutes, Byte Seconds) const {
    return (T + HMStoTime(Hours, Minutes, Seconds)) % 86400;
}
Integer ToDates::DecTime(Integer T, Byte Hours, Byte Minutes, Byte Seconds) const {
    Integer r = T - HMStoTime(static_cast<Byte>(Hours % 24), Minutes, Seconds);
    // Going back past midnight continues at the end of the day: 00:10 less 20 minutes is 23:50.
    if (r < 0) r += 86400;
    return r;
}
void ToDates::TimeDiff(Integer Time1, Integer Time2, Byte& Hours, Byte& Minutes, Byte& Seconds) const {
    TimeToHMS(std::abs(Time1 - Time2), Hours, Minutes, Seconds);
}
Int64 ToDates::DiffTimeMS(Word H, Word M, Word S, Word U) const {
    Word h, m, s, u;
    GetTime(h, m, s, u);
    // Now minus the given time, by time of day alone. From 23:59:59 to 00:00:01 the result is
    // -86398000, so it suits spans within one day.
    return (Int64(h) * 3600 + m * 60 + s) * 1000 + u - ((Int64(H) * 3600 + M * 60 + S) * 1000 + U);
}
Int64 ToDates::DiffTimeMS(TDateTime T1, TDateTime T2) const {
    Word h1, m1, s1, u1, h2, m2, s2, u2;
    DecodeTime(T1, h1, m1, s1, u1);
    DecodeTime(T2, h2, m2, s2, u2);
    // T2 minus T1; the date parts are ignored.
    return (Int64(h2) * 3600 + m2 * 60 + s2) * 1000 + u2 - ((Int64(h1) * 3600 + m1 * 60 + s1) * 1000 + u1);
}

// ---------------------------------------------------------------- texts

DateString ToDates::DMYtoDateString(SV Picture, Integer Day, Integer Month, Integer Year) const {
    String pic = Cut40(String(Picture));
    Year = ResolveYear(Year);
    Integer wd = DayOfWeek(DMYtoDate(Day, Month, Year));
    // The order matters, because each fill searches the picture for its letter. Names contain m, d
    // and y, so the numbers go in first. The month goes in before the weekday, since "Sunday"
    // contains an n while no month name contains a w.
    FillNumber(pic, u'm', Month);
    FillNumber(pic, u'd', Day);
    FillNumber(pic, u'y', Year);
    FillName(pic, u'n', (Month >= 1 && Month <= 12) ? &MonthString[static_cast<std::size_t>(Month - 1)] : nullptr);
    FillName(pic, u'w', (wd >= 0 && wd <= 6) ? &DayString[static_cast<std::size_t>(wd)] : nullptr);
    return Cut40(pic);
}
DateString ToDates::DateToDateString(Integer Julian, SV Picture) const {
    if (Julian == BadDate || Julian < 0 || Julian > 876581) {
        String pic = Cut40(String(Picture));
        // The result keeps the length and separators of the picture, so an invalid date still
        // fills its column.
        BlankLetters(pic, u"dmnyw");
        return pic;
    }
    Integer d, m, y;
    DateToDMY(Julian, d, m, y);
    return DMYtoDateString(Picture, d, m, y);
}
DateString ToDates::TodayString(SV Picture) const { return DateToDateString(Today(), Picture); }
DateString ToDates::TodayStringUTC(SV Picture) const { return DateToDateString(TodayUTC(), Picture); }
bool ToDates::DateStringToDMY(SV PictureIn, SV S, Integer& D, Integer& M, Integer& Y) const {
    String Picture = Cut40(String(PictureIn));
    // Defaults for fields missing from the picture: a picture without a day means the first of the
    // month. Month 0 is refused by ValidDate, and this is also how a text of the wrong length
    // fails.
    D = 1;
    M = 0;
    Y = 0;
    // Fields are read by their position in the picture, which is only possible if both have the
    // same length.
    if (S.size() == Picture.size()) {
        Integer mn = ReadMonthName(Picture, S);
        if (mn == 0) {
            Integer m = ReadNumberField(Picture, S, u'm');
            // -2 means that the picture has no such field and the default stays. -1, a blank or
            // unreadable field, is kept on purpose of the final test, which refuses it.
            M = m == -2 ? 0 : m;
        } else {
            M = mn;
        }
        Integer d = ReadNumberField(Picture, S, u'd');
        if (d != -2) D = d;
        Integer y = ReadNumberField(Picture, S, u'y');
        if (y != -2) Y = y;
    }
    return ValidDate(D, M, Y);
}
Integer ToDates::DateStringToDate(SV S, SV Picture) const {
    // The thread's last two answers for pictures without month names: the records of one day
    // ask for the same texts one after another, often in two forms. The century threshold is
    // part of the question.
    struct TLetzte {
        String s, pic;
        Integer epoch = 0;
        Integer tag = BadDate;
        bool da = false;
    };
    thread_local TLetzte letzte[2];
    thread_local size_t naechste = 0;
    const bool merken = Picture.find(u'n') == SV::npos;
    if (merken)
        for (const TLetzte& l : letzte)
            if (l.da && l.epoch == Epoch && S == SV(l.s) && Picture == SV(l.pic)) return l.tag;
    SV pic = Picture;
    // Lets a German date through although the ISO picture was asked for: dots in the third and
    // sixth place cannot occur in "2024-03-15", where a year digit stands in the third.
    // DatumDeutsch and strTest depend on this.
    if (Picture == u"yyyy-mm-dd" && S.size() == 10 && S[2] == DefaultDatePicture[2] && S[5] == DefaultDatePicture[5])
        pic = DefaultDatePicture;
    Integer d, m, y;
    const Integer tag = DateStringToDMY(pic, S, d, m, y) ? DMYtoDate(d, m, y) : BadDate;
    if (merken) {
        TLetzte& l = letzte[naechste];
        naechste = 1 - naechste;
        l.s.assign(S);
        // Stores the picture that was asked for and not the one substituted above, because the
        // lookup compares with the former.
        l.pic.assign(Picture);
        l.epoch = Epoch;
        // A refused text is remembered too, as BadDate, so asking again does not parse it once
        // more.
        l.tag = tag;
        l.da = true;
    }
    return tag;
}
DateString ToDates::TimeToTimeString(Integer T, SV Picture) const {
    String pic = Cut40(String(Picture));
    bool valid = T >= 0 && T < 86400;
    std::size_t ePos = String::npos;
    Byte h = 0, m = 0, s = 0;
    if (valid) TimeToHMS(T, h, m, s);
    std::size_t tPos = pic.find(u't');
    if (tPos != String::npos) {
        if (valid) {
            // The letter t switches to the 12-hour clock and becomes a or p. Midnight is shown as
            // 12 a and noon as 12 p, and later hours lose 12: 14:30 in "hh:mm te" gives "02:30
            // pm".
            pic[tPos] = h < 12 ? u'a' : u'p';
            if (h == 0) h = 12;
            else if (h > 12) h = static_cast<Byte>(h - 12);
        }
        ePos = pic.find(u'e');
    }
    if (valid) {
        FillNumber(pic, u'h', h);
        FillNumber(pic, u'm', m);
        FillNumber(pic, u's', s);
    } else {
        BlankLetters(pic, u"hms");
    }
    // The closing m is written last; put in earlier, it could be taken for a minutes field in a
    // picture that has none.
    if (ePos != String::npos) pic[ePos] = u'm';
    return Cut40(pic);
}
DateString ToDates::TimeToAmPmString(SV Picture, Integer T) const {
    String pic = Cut40(String(Picture));
    if (pic.find(u't') != String::npos) return TimeToTimeString(T, pic);
    std::size_t len = pic.size();
    // A t is added for the conversion to the 12-hour clock and cut off again, so 14:30 in "hh:mm"
    // gives "02:30" without a mark.
    String r = TimeToTimeString(T, pic + u"t");
    r.resize(std::min(r.size(), len));
    return r;
}
DateString ToDates::CurrentTimeString(SV Picture) const { return TimeToTimeString(CurrentTime(), Picture); }
DateString ToDates::CurrentTimeStringUTC(SV Picture) const { return TimeToTimeString(CurrentTimeUTC(), Picture); }
DateString ToDates::CurrentTimeStringLocal(SV Picture) const { return TimeToTimeString(CurrentTimeLocal(), Picture); }
Integer ToDates::TimeStringToTime(SV Sin, SV PictureIn) const {
    String S(Sin), pic = Cut40(String(PictureIn));
    // Text and picture may differ by the seconds, and the shorter one is extended so that the
    // lengths match: "09:30" is read with "hh:mm:ss" as "09:30:00".
    if (pic == u"hh:mm:ss" && S.size() == 5) S += u":00";
    else if (pic == u"hhmmss" && S.size() == 4) S += u"00";
    else if (pic == u"hh:mm" && S.size() == 8) pic += u":00";
    else if (pic == u"hhmm" && S.size() == 6) pic += u"00";
    Integer h = 0, m = 0, s = 0;
    if (S.size() == pic.size()) {
        auto rd = [&](Char l) {
            Integer v = ReadNumberField(pic, S, l);
            // A field missing from the picture counts as 0, while an unreadable one stays -1 and
            // is refused by ValidTime.
            return v == -2 ? 0 : v;
        };
        h = rd(u'h');
        m = rd(u'm');
        s = rd(u's');
    }
    bool error = false;
    auto charAt = [&](std::size_t p) { return p < S.size() ? Upper(S[p]) : u' '; };
    std::size_t tPos = pic.find(u't');
    if (tPos == String::npos) tPos = pic.find(u'T');
    if (tPos != String::npos) {
        Char c = charAt(tPos);
        // A blank mark is read as morning. 12 then means midnight, so "12:15 a" is 00:15, while in
        // the afternoon 12 stays 12 and the hours 1 to 11 gain 12.
        if (c == u' ' || c == u'A') {
            if (h == 12) h = 0;
            else if (h < 1 || h > 11) error = true;
        } else if (c == u'P') {
            if (h >= 0 && h <= 11) h += 12;
            else if (h != 12) error = true;
        } else {
            error = true;
        }
    }
    std::size_t ePos = pic.find(u'e');
    if (ePos == String::npos) ePos = pic.find(u'E');
    if (ePos != String::npos) {
        Char c = charAt(ePos);
        if (c != u' ' && c != u'M') error = true;
    }
    if (error || !ValidTime(h, m, s)) return BadTime;
    return HMStoTime(static_cast<Byte>(h), static_cast<Byte>(m), static_cast<Byte>(s));
}
namespace {
String SortString(Integer v, bool Isam) {
    if (!Isam) return ::IntToStr(v);
    auto u = static_cast<std::uint32_t>(v);
    String r;
    // Four characters with the highest byte first, so that comparing from the left follows the
    // numeric order of values from zero up. Without Isam the number is plain decimal text without
    // padding.
    for (int sh = 24; sh >= 0; sh -= 8) r += AnsiCharToChar(static_cast<unsigned char>((u >> sh) & 0xFF));
    return r;
}
}  // namespace
String ToDates::DateToSortString(Integer Julian, bool Isam) const { return SortString(Julian, Isam); }
String ToDates::TimeToSortString(Integer T, bool Isam) const { return SortString(T, Isam); }
String ToDates::VDefDatestringToSortString(SV s, bool Isam) const {
    // A text that is no date yields the sort text of BadDate instead of an error.
    return DateToSortString(DateStringToDate(s, u"yyyy-mm-dd"), Isam);
}
String ToDates::VDefTimestringToSortString(SV s, bool Isam) const {
    return TimeToSortString(TimeStringToTime(s, u"hh:mm:ss"), Isam);
}

// ---------------------------------------------------------------- waiting

void ToDates::waitms2(Integer Milliseconds) {
    if (g_prot) g_prot(u"waitms2 in " + ::IntToStr(Milliseconds), false);
    const Int64 start = TickMs();
    // The end is fixed once and the remaining time worked out anew in each round, because the pump
    // and CheckSynchronize may return early.
    const Int64 until = start + Milliseconds;
    // The flag is looked at between rounds and is not reset here: while it is set, further waits
    // end at once.
    while (!AbbruchWaits) {
        Int64 remaining = until - TickMs();
        if (remaining <= 0) break;
        if (g_pump) {
            // Blocks on the event loop until a message arrives or the time is up; no busy spin.
            if (!g_pump(static_cast<Integer>(remaining))) break;
        } else if (IsMainThread()) {
            // In the main thread, calls queued by other threads are carried out while waiting; a
            // plain sleep would hold up the threads that wait for them.
            CheckSynchronize(static_cast<int>(remaining));
        } else {
            // Sleeps for the whole remaining time, so a worker thread notices AbbruchWaits only
            // afterwards.
            std::this_thread::sleep_for(std::chrono::milliseconds(remaining));
        }
    }
    if (g_prot) {
        String head = AbbruchWaits ? u"waitms2 abbruchwaits " : u"waitms2 ";
        g_prot(head + ::IntToStr(Milliseconds) + u"->" + ::IntToStr(TickMs() - start), false);
    }
}
void ToDates::waitms(Int64 Milliseconds) { waitms2(static_cast<Integer>(Milliseconds)); }
