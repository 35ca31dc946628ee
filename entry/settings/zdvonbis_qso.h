// TZDVonBisQSO: the from/to range over the QSOs of a logbook for the log print: the marked rows of
// the log list, or the QSOs from a first to a last value of the list's sort order, which must be
// the call, the date or the serial number (`Initialisiert` tells whether it is).
#pragma once

#include "ui/lists/zdvonbis.h"

class TZDVonBisQSO : public TZDVonBisAlle {
public:
    TZDVonBisQSO(TqkBrow* Liste, TdbProject* dbProject, TdbBase* dbObject, const String& header, const String& sqlzusatz);
};
