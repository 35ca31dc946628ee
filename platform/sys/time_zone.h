// The local time zone from the system's zone data (TZ, else /etc/localtime), in the shape of
// GetTimeZoneInformation, and the offset of local time from UTC at any moment.
#pragma once

#include "platform/rtl/types.h"

inline constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;   // the zone has no daylight saving time
inline constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
inline constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;
inline constexpr DWORD TIME_ZONE_ID_INVALID = 0xFFFFFFFF;

// Biases are minutes to add to local time to get UTC (Europe/Berlin: Bias -60, StandardBias 0,
// DaylightBias -60). The names are the zone's abbreviations ("CET", "CEST").
struct TIME_ZONE_INFORMATION {
    LongInt Bias = 0;
    String StandardName;
    LongInt StandardBias = 0;
    String DaylightName;
    LongInt DaylightBias = 0;
};

// The zone's figures for the current year; the answer tells whether daylight saving time is in
// force now. TIME_ZONE_ID_INVALID when the system's time functions fail.
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION& tzi);

namespace kv::sys {

// Minutes of local time ahead of UTC at the moment (seconds since 1970, UTC), daylight saving
// included: +330 for Asia/Kolkata, +120 for Europe/Berlin in summer, -150 for America/St_Johns
// in summer.
Integer LocalOffsetMinutes(Int64 unixSeconds);
Integer LocalOffsetMinutes();  // now
// Whether daylight saving time is in force at that moment (now).
bool DaylightSavingAt(Int64 unixSeconds);
bool DaylightSavingNow();
// Re-reads TZ after a change of the environment.
void ReloadTimeZone();

}  // namespace kv::sys
