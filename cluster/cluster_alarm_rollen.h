// What the spot alarms ask of the libraries above the cluster: the logbook's statistics counters,
// the DXCC award and the running contest. Each is a role (foundation/rollen.h) that its library
// registers when it lands; until then the null objects answer "not worked", "not in the award" and
// "no contest", as the alarm rules read a logbook without statistics, award or contest.
// Every operation is called on the UI thread (the spot parser's).
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

// TdbStatistik of the active logbook.
class IClusterStatistik {
public:
    virtual ~IClusterStatistik() = default;
    // State of a DXCC in the DXCC statistics for a band code and a mode code ('z' = all bands /
    // all modes): 0 no row, 1 worked, 2 confirmed (confirm > 0).
    virtual Byte DXCCStand(const String& dxcc, Char band, Char mode) = 0;
    // Whether the IOTA reference (continent code and digits, no dash) is in the IOTA statistics.
    virtual bool IOTABekannt(const String& iota) = 0;
};
class TClusterStatistikNull final : public IClusterStatistik {
public:
    Byte DXCCStand(const String&, Char, Char) override { return 0; }
    bool IOTABekannt(const String&) override { return false; }
};
// "IClusterStatistik", provided by kv_statistics.
TRolle<IClusterStatistik>& ClusterStatistikRolle();

// TdbDXCCAward of the active logbook.
class IClusterDXCCAward {
public:
    virtual ~IClusterDXCCAward() = default;
    // Whether the award has an entry for the DXCC on the band code (0: any band) in the mode
    // group character ("1" phone, "2" CW, "3" RTTY group, "4" others; 0: any group).
    virtual bool HatEintrag(const String& dxcc, Char band, Char gruppe) = 0;
};
class TClusterDXCCAwardNull final : public IClusterDXCCAward {
public:
    bool HatEintrag(const String&, Char, Char) override { return false; }
};
// "IClusterDXCCAward", provided by kv_awards.
TRolle<IClusterDXCCAward>& ClusterDXCCAwardRolle();

// TKVModulContestFkt and the contest-multiplier handler OnAlarmContest.
class IClusterContest {
public:
    virtual ~IClusterContest() = default;
    // A contest is running.
    virtual bool ContestAktiv() = 0;
    // Whether a multiplier handler is assigned, and whether the spot is a new multiplier.
    virtual bool HatAlarmContest() = 0;
    virtual bool AlarmContest(const String& dxcall, const String& dxcc, const String& prefix, const String& wae,
                              Char band, Char mode) = 0;
};
class TClusterContestNull final : public IClusterContest {
public:
    bool ContestAktiv() override { return false; }
    bool HatAlarmContest() override { return false; }
    bool AlarmContest(const String&, const String&, const String&, const String&, Char, Char) override { return false; }
};
// "IClusterContest", provided by kv_contest_output.
TRolle<IClusterContest>& ClusterContestRolle();
