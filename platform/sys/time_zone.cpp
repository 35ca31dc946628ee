#include "platform/sys/time_zone.h"

#include "platform/rtl/textconv.h"

#include <ctime>

namespace {

bool local(Int64 t, struct tm& out) {
    time_t tt = static_cast<time_t>(t);
    return localtime_r(&tt, &out) != nullptr;
}

}  // namespace

namespace kv::sys {

void ReloadTimeZone() { tzset(); }

Integer LocalOffsetMinutes(Int64 unixSeconds) {
    struct tm lt {};
    if (!local(unixSeconds, lt)) return 0;
    return static_cast<Integer>(lt.tm_gmtoff / 60);
}

Integer LocalOffsetMinutes() { return LocalOffsetMinutes(static_cast<Int64>(time(nullptr))); }

bool DaylightSavingAt(Int64 unixSeconds) {
    struct tm lt {};
    return local(unixSeconds, lt) && lt.tm_isdst > 0;
}

bool DaylightSavingNow() { return DaylightSavingAt(static_cast<Int64>(time(nullptr))); }

}  // namespace kv::sys

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION& tzi) {
    tzi = TIME_ZONE_INFORMATION{};
    tzset();
    time_t now = time(nullptr);
    struct tm cur {};
    if (!local(now, cur)) return TIME_ZONE_ID_INVALID;
    // Standard and daylight figures of this year: sample the middle of every month, so that both
    // hemispheres and zones without daylight saving are covered.
    bool haveStd = false, haveDst = false;
    long stdOff = 0, dstOff = 0;
    String stdName, dstName;
    struct tm probe {};
    probe.tm_year = cur.tm_year;
    probe.tm_mday = 15;
    probe.tm_hour = 12;
    probe.tm_isdst = -1;
    for (int m = 0; m < 12; ++m) {
        struct tm p = probe;
        p.tm_mon = m;
        time_t t = mktime(&p);
        struct tm lt {};
        if (t == static_cast<time_t>(-1) || !local(t, lt)) continue;
        if (lt.tm_isdst > 0 && !haveDst) {
            haveDst = true;
            dstOff = lt.tm_gmtoff;
            dstName = Utf8ToString(lt.tm_zone ? lt.tm_zone : "");
        } else if (lt.tm_isdst == 0 && !haveStd) {
            haveStd = true;
            stdOff = lt.tm_gmtoff;
            stdName = Utf8ToString(lt.tm_zone ? lt.tm_zone : "");
        }
    }
    if (cur.tm_isdst > 0 && !haveDst) {
        haveDst = true;
        dstOff = cur.tm_gmtoff;
        dstName = Utf8ToString(cur.tm_zone ? cur.tm_zone : "");
    }
    if (!haveStd) {  // daylight all year: count it as standard time of the zone
        stdOff = haveDst ? dstOff : cur.tm_gmtoff;
        stdName = haveDst ? dstName : Utf8ToString(cur.tm_zone ? cur.tm_zone : "");
        haveDst = false;
    }
    tzi.Bias = static_cast<LongInt>(-stdOff / 60);
    tzi.StandardName = stdName;
    tzi.StandardBias = 0;
    if (!haveDst) {
        tzi.DaylightName = stdName;
        tzi.DaylightBias = 0;
        return TIME_ZONE_ID_UNKNOWN;
    }
    tzi.DaylightName = dstName;
    tzi.DaylightBias = static_cast<LongInt>(-(dstOff - stdOff) / 60);
    return cur.tm_isdst > 0 ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}
