#include "tables/qso/qso_finder.h"

#include "foundation/dates.h"
#include "foundation/services.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/qso/qso_matcher.h"

#include <algorithm>

namespace kv::detail {

bool QSOOhneCallDatumKey(enumQSO k) {
    return k == eQSOLA2000 || k == eQSOQA2000 || k == eQSOQSLviaKv2 || k == eQSOLogNotiz || k == eQSOImportA98 ||
           k == eQSOLB6 || k > 16;
}

String QSOCallBasis(const String& call) {
    const auto& r = ReferenzHooks();
    return r.CallAusCall ? r.CallAusCall(call) : Strings().trim(call);
}

}  // namespace kv::detail

namespace {

using kv::detail::QSOCallBasis;
using kv::detail::QSOOhneCallDatumKey;

constexpr Integer kCallDatumKey = 5;

bool isam(const TdbQSO& t) { return t.getTreiberTyp() == eTreiberIsam; }

// The SQLite driver of the table, none on the other drivers: values of conditions go to it as
// bound parameters.
TSqLiteDriver* sqlTreiber(TdbQSO& t) {
    TdbTreiber* db = t.getDB();
    return db ? db->SqLiteTreiber : nullptr;
}

Byte dateiTyp(const TdbQSO& t) { return t.getdbProjectFest() ? t.getdbProjectFest()->DateiTyp() : 0; }

// A value brought to n characters on the indexed-file driver; unchanged on SQLite.
String breite(const TdbQSO& t, const String& s, Integer n) { return Strings().PadCut(s, static_cast<Byte>(n), isam(t)); }

// The width of a key field: own logbooks (format 9), format 6, other formats.
String feldBreite(const TdbQSO& t, const String& s, Integer n9, Integer n6, Integer sonst) {
    const Byte typ = dateiTyp(t);
    return breite(t, s, typ == 9 ? n9 : typ == 6 ? n6 : sonst);
}

// A date text "dd.mm.yyyy" or "yyyy-mm-dd" as a day number; BadDate when it is none.
Integer datumAusText(const String& datum) { return Dates().DateStringToDate(Strings().trim(datum), u"yyyy-mm-dd"); }

String ymd(Integer d) { return Dates().DateToDateString(d, u"yyyymmdd"); }

// The time text with every ":" removed, cut to 4 characters.
String hhmmAusText(const String& utc) {
    String t;
    for (Char c : utc)
        if (c != u':') t += c;
    return Strings().trim(t).substr(0, 4);
}

bool sucheKey5(TdbQSO& t, const String& key, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& bed) {
    return t.SearchMitIndex(key, kCallDatumKey, dbLimit, gleich, bed);
}

bool findeKey5(TdbQSO& t, const String& key, const String& bed) {
    return t.FindeSatz(key, kCallDatumKey, true, eDBLimit1, bed);
}

String sql(const TdbQSO& t, Integer nr, enumMatchOperator op, const String& wert) {
    // Without the program-wide matcher a local one builds the condition: an empty condition
    // would let any QSO pass.
    if (oMatchQSO) return oMatchQSO->ErstelleSQL(nr, op, wert, t.getdbProjectFest(), false, eStrNoTest);
    return ToMatchQSO().ErstelleSQL(nr, op, wert, t.getdbProjectFest(), false, eStrNoTest);
}

// The call through the base call, brought to the width of the logbook's call key.
String callWert(const TdbQSO& t, const String& s) {
    const Integer n = std::clamp<Integer>(dateiTyp(t) == 9 ? 14 : dateiTyp(t) == 6 ? 20 : static_cast<Integer>(s.size()), 1, 36);
    return breite(t, QSOCallBasis(s), n);
}

// The call search of an imported positional table (kind eQSOLB6): key 2 on the first column.
bool callLB6(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, bool mitBedingung) {
    if (isam(t)) return t.SearchMitIndex(Strings().AnsiUpperCase(Strings().PadCut(s, 20, true)), 2, dbLimit, gleich, String());
    if (!mitBedingung) return t.SearchMitIndex(s, 2, dbLimit, gleich, String());
    TSqLiteDriver* d = sqlTreiber(t);
    if (!d) return false;
    d->SetZusatzParameter(u"lb6call", TDBValue(s));
    return t.SearchMitIndex(s, 2, dbLimit, gleich, u"(Fe1=:lb6call)");
}

}  // namespace

bool SearchCall_(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    if (t.GetTyp() == eQSOLB6) return callLB6(t, s, dbLimit, gleich, true);
    return t.Search_(eKCall, callWert(t, s), dbLimit, gleich, sqlzusatz);
}

bool SearchCall2(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    if (t.GetTyp() == eQSOLB6) return callLB6(t, s, dbLimit, gleich, false);
    return t.Search2_(eKCall, callWert(t, s), dbLimit, gleich, sqlzusatz);
}

bool SearchDXCC(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKDXCC, feldBreite(t, s, 6, 20, 4), dbLimit, gleich, sqlzusatz);
}

bool SearchDOK(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKDOK, breite(t, s, 8), dbLimit, gleich, sqlzusatz);
}

bool SearchLDK(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKLDK, breite(t, s, 6), dbLimit, gleich, sqlzusatz);
}

bool SearchIOTA(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKIOTA, breite(t, s, 6), dbLimit, gleich, sqlzusatz);
}

// On SQLite too the locator is cut to its big square: a full locator would pass by the other
// QSOs of the same big square.
bool SearchMLoc(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKLoc, isam(t) ? breite(t, s, 4) : s.substr(0, 4), dbLimit, gleich, sqlzusatz);
}

bool SearchLoc(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKLoc, s, dbLimit, gleich, sqlzusatz);
}

bool SearchState(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKState, breite(t, s, 2), dbLimit, gleich, sqlzusatz);
}

bool SearchCounty(TdbQSO& t, const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz) {
    return t.Search_(eKCounty, breite(t, s, 6), dbLimit, gleich, sqlzusatz);
}

bool SearchDatum(TdbQSO& t, Integer von, Integer bis, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    if (isam(t)) return t.Search_(eKDatum, Dates().DateToSortString(von, true), dbLimit, gleich, String());
    String bed;
    if (bis > 0) {
        // A plain bound on the column closes the date index range; the matcher's form (through
        // UCASE) made the search read every QSO after the first date. The value is our own digits.
        const TQSOProjekt* p = t.getdbProjectFest();
        const String spalte = p ? p->GlobCNr2Feldname(1) : String();
        bed = spalte.empty() ? sql(t, 1, eMatchKleinerGleich, ymd(bis)) : spalte + u" <= '" + ymd(bis) + u"'";
    }
    return t.Search2_(eKDatum, ymd(von), dbLimit, gleich, bed);
}

bool SearchCallDatum(TdbQSO& t, const String& call, const String& datum, enumDBLimitTyp dbLimit, enumDBSearch gleich) {
    const Integer d = datumAusText(datum);
    if (d == BadDate) return false;
    const String key = isam(t) ? Strings().PadCut(QSOCallBasis(call), 14, true) + Dates().DateToSortString(d, true)
                               : QSOCallBasis(call) + t.sqlTrenner() + ymd(d);
    return sucheKey5(t, key, dbLimit, gleich, String());
}

bool SearchCallDatumUTC(TdbQSO& t, const String& call, Integer datum, Integer utc, enumDBLimitTyp dbLimit,
                        enumDBSearch gleich) {
    const String key = isam(t) ? Strings().PadCut(QSOCallBasis(call), 14, true) + Dates().DateToSortString(datum, true) +
                                     Dates().TimeToSortString(utc, true)
                               : QSOCallBasis(call) + t.sqlTrenner() + ymd(datum) + t.sqlTrenner() +
                                     String(Dates().TimeToTimeString(utc, u"hhmm"));
    return sucheKey5(t, key, dbLimit, gleich, String());
}

namespace {
// The QSL-via table: its key 1 is call, day number and seconds, the QSL-via record's main key.
bool findeQSLvia(TdbQSO& t, const String& call, Integer datum, Integer utc) {
    const bool i = isam(t);
    const String tr = t.sqlTrenner();
    const String key = Strings().PadCut(Strings().trim(call), 14, i) + tr + Dates().DateToSortString(datum, i) + tr +
                       Dates().TimeToSortString(utc, i);
    return t.FindeSatz(key, 1, true, eDBLimit1, String());
}

Integer zeitAusText(const String& utc) {
    const String u = Strings().trim(utc);
    return Dates().TimeStringToTime(u, u.size() == 5 ? u"hh:mm" : u"hh:mm:ss");
}
}  // namespace

bool FindeCallDatumUTC(TdbQSO& t, const String& call, const String& datum, const String& utc) {
    if (t.GetTyp() == eQSOQSLviaKv2) {
        const Integer d = datumAusText(datum);
        return d != BadDate && findeQSLvia(t, call, d, zeitAusText(utc));
    }
    if (QSOOhneCallDatumKey(t.GetTyp())) return false;
    const Integer d = datumAusText(datum);
    if (d == BadDate) return false;
    const String c = QSOCallBasis(call);
    if (isam(t)) {
        const Integer z = zeitAusText(utc);
        const String key = Strings().PadCut(c, 14, true) + Dates().DateToSortString(d, true) + Dates().TimeToSortString(z, true);
        return findeKey5(t, key, String());
    }
    const String zeit = hhmmAusText(utc);
    const String tr = t.sqlTrenner();
    if (findeKey5(t, c + tr + ymd(d) + tr + zeit, String())) return true;
    if (zeit != u"0000") return false;
    // A QSO stored without a time: call and date, and the time column empty (a key with an empty
    // last part would take any time of the day).
    return findeKey5(t, c + tr + ymd(d), sql(t, 28, eMatchLeer, String()));
}

bool FindeCallDatumUTC(TdbQSO& t, const String& call, Integer datum, Integer utc) {
    // The QSL-via table keeps the time to the second.
    if (t.GetTyp() == eQSOQSLviaKv2) return findeQSLvia(t, call, datum, utc);
    return FindeCallDatumUTC(t, call, Dates().DateToDateString(datum, u"yyyy-mm-dd"),
                             Dates().TimeToTimeString(utc, u"hh:mm"));
}

bool SearchCallDatumUTCminuteModeBand_alt(TdbQSO& t, const String& call, const String& datum, const String& utc,
                                          const String& mode, const String& band, enumDBLimitTyp dbLimit) {
    if (QSOOhneCallDatumKey(t.GetTyp())) return false;
    const Integer d = datumAusText(datum);
    if (d == BadDate) return false;
    const String minute = utc.substr(0, 5);
    const String key = Strings().PadCut(QSOCallBasis(call), 14, isam(t)) + t.sqlTrenner() +
                       Dates().DateToSortString(d, isam(t)) + Dates().TimeToSortString(Dates().TimeStringToTime(minute, u"hh:mm"), isam(t));
    const ToStrings& st = Strings();
    const String basis = QSOCallBasis(call);
    for (bool ok = sucheKey5(t, key, dbLimit, eDBSearchCheckedAlle, String()); ok;
         ok = t.Naechste(true, true)) {
        const String rCall = st.trim(t.LbGet(2));
        const String rDatum = t.LbGet(1);
        const String rMinute = st.trim(t.LbGet(28)).substr(0, 5);
        if (QSOCallBasis(rCall) != basis || datumAusText(rDatum) != d || rMinute != minute) return false;
        if (st.AnsiUpperCase(rCall) == st.AnsiUpperCase(st.trim(call)) &&
            st.AnsiUpperCase(st.trim(t.LbGet(16))) == st.AnsiUpperCase(mode) &&
            st.AnsiUpperCase(st.trim(t.LbGet(17))) == st.AnsiUpperCase(band))
            return true;
    }
    return false;
}

bool FindeNr(TdbQSO& t, Integer i) {
    const enumQSO k = t.GetTyp();
    if (k == eQSOLA2000 || k == eQSOQA2000 || k == eQSOQSLviaKv2 || k == eQSOLogNotiz || k == eQSOImportA98 || k > 16)
        return false;
    return t.FindeSatz(Strings().link2KeyStr(i, isam(t)), 1, true, eDBLimit1, String());
}

bool SearchAbNr(TdbQSO& t, Integer nr, enumDBLimitTyp dbLimit) {
    // On SQLite the number is a bound parameter; the indexed-file driver has no condition text.
    if (TSqLiteDriver* d = sqlTreiber(t)) d->SetZusatzParameter(u"abnr", TDBValue(Int64{nr}));
    return t.Erste(Integer{1}, dbLimit, u"hRowID >= :abnr");
}
