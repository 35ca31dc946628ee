/*
 * Checks offsets, daylight saving and the zone information against known zones by switching TZ
 * inside the process. Each case sets the variable and reloads the zone before it asks. Offsets
 * count minutes east of UTC, whereas the biases in TIME_ZONE_INFORMATION carry the opposite sign,
 * and the last check ties the two together. The zone names need the system's time zone database.
 */
#include "platform/sys/time_zone.h"

#include "common/temp_folder.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

class TimeZoneTest : public ::testing::Test {
protected:
    kvtest::ScopedEnv tz{"TZ", std::nullopt};
    void zone(const char* name) {
        ::setenv("TZ", name, 1);
        // Setting the variable alone changes just the environment; the reload makes the new zone
        // count.
        kv::sys::ReloadTimeZone();
    }
    void TearDown() override { kv::sys::ReloadTimeZone(); }
};

TEST_F(TimeZoneTest, OffsetAtAMomentIncludesDaylightSaving) {
    struct Case { const char* zone; Int64 moment; Integer minutes; bool dst; };
    const Int64 winter = 1705320000;  // 2024-01-15 12:00 UTC
    const Int64 summer = 1719835200;  // 2024-07-01 12:00 UTC
    const Case cases[] = {
        {"Asia/Kolkata", winter, 330, false},
        {"Asia/Kolkata", summer, 330, false},
        {"Europe/Berlin", winter, 60, false},
        {"Europe/Berlin", summer, 120, true},
        {"Europe/Berlin", 1711846799, 60, false},  // 2024-03-31 00:59:59 UTC, one second before the switch
        {"Europe/Berlin", 1711846800, 120, true},
        {"America/St_Johns", winter, -210, false},
        {"America/St_Johns", summer, -150, true},
        {"Australia/Sydney", winter, 660, true},  // southern summer
        {"UTC", summer, 0, false},
    };
    for (const Case& c : cases) {
        zone(c.zone);
        EXPECT_EQ(kv::sys::LocalOffsetMinutes(c.moment), c.minutes) << c.zone << " " << c.moment;
        EXPECT_EQ(kv::sys::DaylightSavingAt(c.moment), c.dst) << c.zone << " " << c.moment;
    }
}

TEST_F(TimeZoneTest, ZoneInformationHasWindowsBiases) {
    // Bias holds for standard time and dstBias is added in summer. St. John's has 210 and -60:
    // winter gives -210 minutes, summer -(210 - 60) = -150. A zone without daylight saving repeats
    // its standard name.
    struct Case { const char* zone; LongInt bias; LongInt dstBias; bool hasDst; const char* stdName; const char* dstName; };
    const Case cases[] = {
        {"Europe/Berlin", -60, -60, true, "CET", "CEST"},
        {"America/St_Johns", 210, -60, true, "NST", "NDT"},
        {"Asia/Kolkata", -330, 0, false, "IST", "IST"},
        {"UTC", 0, 0, false, "UTC", "UTC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        zone(c.zone);
        TIME_ZONE_INFORMATION tzi;
        DWORD id = GetTimeZoneInformation(tzi);
        EXPECT_EQ(tzi.Bias, c.bias);
        EXPECT_EQ(tzi.StandardBias, 0);
        EXPECT_EQ(tzi.DaylightBias, c.dstBias);
        EXPECT_EQ(StringToUtf8(tzi.StandardName), c.stdName);
        EXPECT_EQ(StringToUtf8(tzi.DaylightName), c.dstName);
        if (!c.hasDst) {
            EXPECT_EQ(id, TIME_ZONE_ID_UNKNOWN);
        } else {
            // The id depends on the day the test runs, so the expected value is worked out and not
            // fixed.
            EXPECT_EQ(id, kv::sys::DaylightSavingNow() ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD);
        }
        // Bias plus the bias in force gives the current offset, as the date service computes it.
        LongInt inForce = id == TIME_ZONE_ID_DAYLIGHT ? tzi.DaylightBias : tzi.StandardBias;
        EXPECT_EQ(-(tzi.Bias + inForce), kv::sys::LocalOffsetMinutes());
    }
}

}  // namespace
