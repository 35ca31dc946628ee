// The duplicate test of a QSO log: is a QSO of this call (and mode and band) already stored at
// the same time, allowing a tolerance in minutes.
#pragma once

#include "tables/qso/qso_tabelle.h"

// The SQL condition on date and time of a window of m minutes around the minute `minute` (0 to
// 1439) of day number `datum`; the window may reach into the previous and next day.
String QSOZeitFensterSQL(const TQSOProjekt* projekt, Integer datum, Integer minute, Integer m);

// call, datum ("dd.mm.yyyy" or "yyyy-mm-dd"), utc ("hh:mm" or "hh:mm:ss"); mode may be empty.
// First without tolerance, then, when nothing is found and mindiff is not 0, with mindiff minutes.
bool SearchCallDatumUTCminuteModeBand(TdbQSO& t, const String& call, const String& datum, const String& utc,
                                      const String& mode, const String& band, enumDBLimitTyp dbLimit,
                                      Integer mindiff);
