// Writing one field of a logbook record from text, by the file kind of the logbook description;
// the call-data fields of own logbooks and of old-format records go into the call data of the
// QSO's call.
#pragma once

#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"

class TdbQSO;
class TdbCall;

// Writes `text` (";" stored as ",") into field `nr` of the current record of `qso` and hands the
// record back to it. True when the field holds the new value; false when nothing was written
// (no logbook, a kind that is never written, no room, an unknown call). `dbCall` is an optional
// call-data table that receives call-data fields (the caller saves it).
bool QSOFeldSetzen(const TQSOProjekt* project, TdbQSO* qso, Integer nr, const String& text, TdbCall* dbCall = nullptr);
