// Fixed clock for tests of the date service.
#pragma once

#include "foundation/dates.h"

#include <gtest/gtest.h>

// Sets the local clock to the given moment and UTC to local + utcDiffMinutes; restores the system
// clock and the default offsets at the end of the scope.
class FixedClock {
public:
    FixedClock(int y, int m, int d, int h = 12, int mi = 0, int s = 0, int utcDiffMinutes = 0) { Set(y, m, d, h, mi, s, utcDiffMinutes); }
    ~FixedClock() {
        SetUhrHooks({});
        UTCDiffAutomatisch = true;
        UTCDiffMinuten = -120;
        LocalDiffMinuten = 0;
    }
    void Set(int y, int m, int d, int h = 12, int mi = 0, int s = 0, int utcDiffMinutes = 0) {
        ToDates& dt = Dates();
        TDateTime v = dt.DateToDateTime(dt.DMYtoDate(d, m, y)) + (h * 3600 + mi * 60 + s) / 86400.0;
        SetUhrHooks({[v] { return v; }, nullptr, nullptr});
        UTCDiffAutomatisch = false;
        UTCDiffMinuten = utcDiffMinutes;
    }
};
