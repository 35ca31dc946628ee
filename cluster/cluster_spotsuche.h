// The search of the stored spots and its marks: the rows of the live spot table, the DX archive or
// the WWV archive that match the criteria of a search dialog get the search mark "J", after the
// marks of the previous search were cleared. Everything here runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <memory>

// The criteria as typed: an empty text, or a date ("yyyy-mm-dd") or time ("hh:mm") that cannot be
// read or is 0 ("00:00"), sets no condition. Every text reaches SQL only as a bound value.
struct TClusterSuchKriterien {
    String asDXCC;            // a prefix valid today stands for its DXCC
    String DatumVon, DatumBis;  // archives only
    String UTCvon, UTCbis;    // the spot time, no wrap at midnight
    String dxcall;            // the DX call begins with it
    String iota;
    String dxde;              // the spotter: "DX DE " + it in the line (live table), DeCall (DX archive)
    String atext;             // in the line or comment, without regard to case
};

// Each answers true when the search ran to its end (also when it marked nothing); false when the
// table could not be read or its condition failed in the database: then the marks are not a
// result. The link's ClusterSperre is set while they run.
// The live spot table, over the list the search was started from (its key number `BrowGKN`:
// 2 announcements, 3 DX spots, 4 alarms, 6 spy list, any other all lines; 7 counts as 1).
bool SucheUndMarkiereCluster(const TClusterSuchKriterien& k, Integer BrowGKN);
// The DX archive ("KVDXCI").
bool SucheUndMarkiereClusterDX(const TClusterSuchKriterien& k);
// The WWV archive ("KVWWVCI"): dates, times and text only.
bool SucheUndMarkiereClusterWWV(const TClusterSuchKriterien& k);

// A date "yyyy-mm-dd" as a day number and a time "hh:mm" in seconds; 0 when not readable.
Integer ClusterSuchDatum(const String& s);
Integer ClusterSuchZeit(const String& s);
