// The stored QSO date read without the general date parser: the export reads it for every QSO.
// Any thread.
#pragma once

#include "platform/rtl/types.h"

// A date as the logbook stores it ("dd.mm.yyyy") or as ISO text ("yyyy-mm-dd") of a real day from
// 1900 on; false for any other text, which then takes the general way.
bool ExportDatumTeile(const String& v, Integer& jahr, Integer& monat, Integer& tag);
// The day number of such a date, as the program counts days (day 0 = 1 January 1600).
Integer ExportTagNummer(Integer jahr, Integer monat, Integer tag);
