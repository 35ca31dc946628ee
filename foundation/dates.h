// The program-wide date and time service ToDates: day numbers (day 0 = 1 January 1600), times of
// day in seconds, date and time pictures, UTC offsets, typed dates and period terms, and a wait
// that keeps the program's messages flowing.
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <functional>
#include <string_view>

using DateString = String;  // at most 40 characters; longer pictures and results are cut

enum DayType : Byte { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct TMonat {
    String s;
    Integer nr;
};

constexpr Integer BadDate = -1;  // all 32 bits set
constexpr Integer BadTime = -1;

// Module values.
extern Integer UTCDiffMinuten;   // minutes to add to the local clock to get UTC
extern Integer LocalDiffMinuten; // minutes to add to the local clock to get the station's time
extern bool UTCDiffAutomatisch;  // UTCDiff is taken from the system's time-zone information
extern Integer Epoch;            // century threshold for two-digit years (1940)
extern const String DefaultDatePicture;  // "dd.mm.yyyy"
extern DateString ShortDatePicture;      // "yy-mm-dd"
extern DateString TimePicture;           // "hh:mm:ss"
extern const std::array<String, 12> MonthString;  // English month names
extern const std::array<String, 7> DayString;     // English day names, index = DayType
extern const std::array<String, 7> TagString;     // German day names
extern const std::array<TMonat, 49> MonatsNamen;  // month-name table of search terms

// Offset setters in whole hours (kept for the settings record, which stores hours); the service
// itself works in minutes, so half-hour zones are exact when set through the minute values.
void SetUTCDiffStunden(Integer h);
void SetLocalDiffStunden(Integer h);

// The clock the service reads. Filled by tests or the platform; default: the system clock.
// Local: floating date-time of the local clock; ZoneMinutes: minutes to add to local time for UTC
// (bias including daylight saving); DST: daylight saving in force.
struct TUhrHooks {
    std::function<TDateTime()> Local;
    std::function<Integer()> ZoneMinutes;
    std::function<bool()> DST;
};
void SetUhrHooks(TUhrHooks h);

// Processes the program's pending messages, waiting at most `timeoutMs` for one. Returns false
// when the program is quitting (the quit must stay deliverable to the main loop). Registered by the
// platform's application layer; without one, a wait just sleeps.
using TMessagePumpHook = std::function<bool(Integer timeoutMs)>;
void SetMessagePumpHook(TMessagePumpHook h);

class ToDates {
public:
    bool AbbruchWaits = false;

    // clock
    TDateTime Now() const;
    void DecodeTime(TDateTime dt, Word& h, Word& m, Word& s, Word& ms) const;
    void DecodeDate(TDateTime dt, Word& y, Word& m, Word& d) const;
    void GetTime(Word& H, Word& M, Word& S, Word& U) const;
    String GetTimeS() const;
    void GetDate(Word& Jahr, Word& Monat, Word& Tag, Word& wochentag) const;
    Integer Today() const;
    Integer TodayUTC() const;
    Integer CurrentTime() const;
    Integer CurrentTimeUTC() const;
    Integer CurrentTimeLocal() const;
    TDateTime DateToDateTime(Integer aDate) const;  // EConvertError for an invalid date
    TDateTime DateUndTimeToDateTime(Integer aDate, Integer atime) const;
    Integer DateTimeToDate(TDateTime aDateTime) const;
    Integer DateTimeToTime(TDateTime aDateTime) const;
    bool Sommerzeit_eingestellt() const;
    Integer getZeitZoneVersatz() const;

    // calendar
    bool IsLeapYear(Integer Year) const;
    Integer DaysInMonth(Integer Month, Integer Year) const;
    bool ValidDate(Integer Day, Integer Month, Integer Year) const;
    bool ValidTime(Integer Hours, Integer Minutes, Integer Seconds) const;
    Integer DMYtoDate(Integer Day, Integer Month, Integer Year) const;
    void DateToDMY(Integer Julian, Integer& Day, Integer& Month, Integer& Year) const;
    Byte DayOfWeek(Integer Julian) const;
    DayType DayOfWeekDMY(Integer Day, Integer Month, Integer Year) const;
    Integer IncDate(Integer Julian, Integer Days, Integer Months, Integer Years) const;
    Integer IncDateWochentage(Integer Julian, Integer Days) const;
    Integer GetKW(Integer ad) const;
    Integer GetVJahr(Integer ad) const;
    Integer HMStoTime(Byte Hours, Byte Minutes, Byte Seconds) const;
    void TimeToHMS(Integer T, Byte& Hours, Byte& Minutes, Byte& Seconds) const;
    Integer IncTime(Integer T, Byte Hours, Byte Minutes, Byte Seconds) const;
    Integer DecTime(Integer T, Byte Hours, Byte Minutes, Byte Seconds) const;
    void TimeDiff(Integer Time1, Integer Time2, Byte& Hours, Byte& Minutes, Byte& Seconds) const;
    Int64 DiffTimeMS(Word H, Word M, Word S, Word U) const;
    Int64 DiffTimeMS(TDateTime T1, TDateTime T2) const;

    // texts
    DateString DateToDateString(Integer Julian, std::u16string_view Picture) const;
    DateString DMYtoDateString(std::u16string_view Picture, Integer Day, Integer Month, Integer Year) const;
    DateString TodayString(std::u16string_view Picture) const;
    DateString TodayStringUTC(std::u16string_view Picture) const;
    bool DateStringToDMY(std::u16string_view Picture, std::u16string_view S, Integer& D, Integer& M, Integer& Y) const;
    Integer DateStringToDate(std::u16string_view S, std::u16string_view Picture) const;
    DateString TimeToTimeString(Integer T, std::u16string_view Picture) const;
    DateString TimeToAmPmString(std::u16string_view Picture, Integer T) const;
    DateString CurrentTimeString(std::u16string_view Picture) const;
    DateString CurrentTimeStringUTC(std::u16string_view Picture) const;
    DateString CurrentTimeStringLocal(std::u16string_view Picture) const;
    Integer TimeStringToTime(std::u16string_view S, std::u16string_view Picture) const;
    String DateToSortString(Integer Julian, bool Isam) const;
    String TimeToSortString(Integer T, bool Isam) const;
    String VDefDatestringToSortString(std::u16string_view s, bool Isam) const;
    String VDefTimestringToSortString(std::u16string_view s, bool Isam) const;

    // waiting
    void waitms2(Integer Milliseconds);
    void waitms(Int64 Milliseconds);

    // date input and period terms
    String VervollstaendigeDatum(std::u16string_view leer, bool mitFragezeichen) const;
    String VervollstaendigeUhrzeit(std::u16string_view leer) const;
    String DMY2YMD(std::u16string_view s) const;
    String YMD2DMY(std::u16string_view s) const;
    String H_M2HM(std::u16string_view s) const;
    String DatumDeutsch(std::u16string_view s) const;
    String DatumConvert(std::u16string_view s) const;
    String GetDatumESC(std::u16string_view datums, std::u16string_view zeits) const;
    Byte strTest(std::u16string_view s, String& sresult) const;
    void GetZeitraum(std::u16string_view su, Integer& dvon, Integer& dbis) const;

private:
    bool ValidCompleted(const String& c) const;
};

ToDates& Dates();
extern ToDates* oDates;

// Protocol lines of the program-wide protocol object (TProtSS.ProtFile). Registered by the
// reference tables when their protocol object exists; without it, nothing is written.
using TProtFileHook = std::function<void(const String& s, bool erzwingen)>;
void SetProtFileHook(TProtFileHook h);
