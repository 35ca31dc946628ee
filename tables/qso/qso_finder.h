// The finders of a QSO table: worked-before look-ups by call, DXCC, DOK, LDK, IOTA, locator,
// state and county; QSOs by date, by call, date and time, and by number. Each one positions the
// table object on the found QSO and loads it into the record buffer; false when none is found.
#pragma once

#include "tables/qso/qso_tabelle.h"

namespace kv::detail {
// Kinds without a call-date-time key: the finders by call, date and time answer false at once.
bool QSOOhneCallDatumKey(enumQSO k);
// The base call of a call sign (ToPrefix.CallAusCall; the trimmed call without reference tables).
String QSOCallBasis(const String& call);
}  // namespace kv::detail

bool SearchCall_(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchCall2(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchDXCC(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchDOK(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchLDK(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchIOTA(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
// The big square: the first four characters of the locator.
bool SearchMLoc(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchLoc(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchState(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
bool SearchCounty(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);

// The first QSO from day number von on; with bis above 0 (SQLite) none after day bis.
bool SearchDatum(TdbQSO& t, Integer von, Integer bis, enumDBLimitTyp dbLimit, enumDBSearch gleich);
// Key 5 with call and date ("dd.mm.yyyy" or "yyyy-mm-dd").
bool SearchCallDatum(TdbQSO& t, const String& call, const String& datum, enumDBLimitTyp dbLimit, enumDBSearch gleich);
// Key 5 with call, day number and time (seconds of the day).
bool SearchCallDatumUTC(TdbQSO& t, const String& call, Integer datum, Integer utc, enumDBLimitTyp dbLimit,
                        enumDBSearch gleich);
// The one QSO of a call at a date ("dd.mm.yyyy" or "yyyy-mm-dd") and time ("hh:mm" or
// "hh:mm:ss"); at "00:00" also a QSO of that date stored without a time. On the QSL-via table
// the entry of the call (as written) at that date and time, to the second.
bool FindeCallDatumUTC(TdbQSO& t, const String& call, const String& datum, const String& utc);
bool FindeCallDatumUTC(TdbQSO& t, const String& call, Integer datum, Integer utc);
// The duplicate test on the indexed-file driver: same call, date text, mode, band and minute.
bool SearchCallDatumUTCminuteModeBand_alt(TdbQSO& t, const String& call, const String& datum, const String& utc,
                                          const String& mode, const String& band, enumDBLimitTyp dbLimit);
// The QSO with number i.
bool FindeNr(TdbQSO& t, Integer i);
// The first QSO whose row id is at least nr.
bool SearchAbNr(TdbQSO& t, Integer nr, enumDBLimitTyp dbLimit);
