// The QSL route of a QSO from the logbook's QSL-via table.
#pragma once

#include "platform/rtl/types.h"

// The QSL route of a QSO of the old record layout: the QSL-via table of the active logbook for
// call, date (day number) and time; else, with `mitCallDaten`, the QSL-via of the call data.
String QSLviaZuQSO(const String& call, Integer datum, Integer zeit, bool mitCallDaten);
