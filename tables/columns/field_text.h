// One field of one QSO as the text that lists, labels, exports and the QSO entry show: the raw
// text of the logbook's file kind with derived values where it is empty, and times, dates,
// counties, band and mode codes in their display form.
#pragma once

#include "platform/rtl/types.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_typen.h"

class TdbQSO;
class TdbCall;
class TdbUSStateCounty;

// The display text of field `Wert` (GlobCNr). `qso` may be null when `record` is given; the
// call-data, call-note and county tables are optional and, when given, positioned by the caller.
// Never raises: a failure is written to the protocol and gives the empty text.
String FeldAlsText(const TQSOProjekt* project, TdbQSO* qso, Byte Wert, enumLbWas eLbWas,
                   const TZuvuzevTs* record = nullptr, TdbCall* dbCall = nullptr, TdbCall* dbCallNotiz = nullptr,
                   TdbUSStateCounty* dbCounty = nullptr);

// The raw text of the field with a global field number, without mask, call tables or the
// display steps of FeldAlsText.
String FeldTextNachGlobCNr(const TQSOProjekt* project, TdbQSO* qso, Integer GlobCNr, enumLbWas eLbWas,
                           const TZuvuzevTs* record = nullptr);

// QSL marks of a field: with `zeichen` not 0, `zeichen` when the text holds it, else 0; with 0,
// "J" for field 12 holding a confirmation mark and for field 13 holding a send or sent mark.
Char QSLZeichenTest(const TQSOProjekt* project, TdbQSO* qso, Byte Wert, enumLbWas eLbWas, Char zeichen,
                    const TZuvuzevTs* record = nullptr);
