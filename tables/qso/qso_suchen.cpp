#include "tables/qso/qso_suchen.h"

#include "foundation/dates.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_matcher.h"

#include <algorithm>

namespace {

String hhmm(Integer minute) {
    String s = Strings().IntToStr(minute / 60 * 100 + minute % 60);
    while (s.size() < 4) s.insert(s.begin(), u'0');
    return s;
}

String ymd(Integer datum) { return Dates().DateToDateString(datum, u"yyyymmdd"); }

String sql(const TQSOProjekt* p, Integer nr, enumMatchOperator op, const String& wert) {
    return oMatchQSO->ErstelleSQL(nr, op, wert, p, false, eStrNoTest);
}

String und(const String& a, const String& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + u" AND " + b;
}

}  // namespace

// The window is computed in minutes of the day (hhmm numbers would give wrong bounds for
// tolerances of an hour or more); a window reaching over midnight takes the part of the other day.
String QSOZeitFensterSQL(const TQSOProjekt* p, Integer datum, Integer minute, Integer m) {
    m = std::clamp<Integer>(m, 0, 1439);
    const Integer von = minute - m, bis = minute + m;
    auto tag = [&](Integer d, Integer a, Integer b) {
        String r = sql(p, 1, eMatchGleich, ymd(d));
        if (a > 0) r = und(r, sql(p, 28, eMatchGroesserGleich, hhmm(a)));
        if (b < 1439) r = und(r, sql(p, 28, eMatchKleinerGleich, hhmm(b)));
        return u"(" + r + u")";
    };
    String r = tag(datum, std::max<Integer>(von, 0), std::min<Integer>(bis, 1439));
    if (von < 0) r = tag(datum - 1, von + 1440, 1439) + u" OR " + r;
    if (bis > 1439) r += u" OR " + tag(datum + 1, 0, bis - 1440);
    return u"(" + r + u")";
}

namespace {

bool suchePass(TdbQSO& t, const String& call, Integer datum, const String& tText, Integer minute,
               const String& mode, const String& band, enumDBLimitTyp dbLimit, Integer m) {
    const TQSOProjekt* p = t.getdbProjectFest();
    String bed = sql(p, 2, eMatchGleich, call);
    if (bed.empty()) return false;
    if (!mode.empty()) bed = und(bed, sql(p, 16, eMatchGleich, mode));
    if (!band.empty()) bed = und(bed, sql(p, 17, eMatchGleich, band));
    if (m > 0) {
        bed = und(bed, QSOZeitFensterSQL(p, datum, minute, m));
    } else {
        String d = sql(p, 1, eMatchGleich, ymd(datum));
        String zeit = tText == u"0000"
                          // the minute 00:00 and QSOs stored without a time
                          ? u"(" + sql(p, 28, eMatchKleinerAls, hhmm(1)) + u")"
                          : und(sql(p, 28, eMatchGroesserGleich, tText),
                                minute < 1439 ? sql(p, 28, eMatchKleinerAls, hhmm(minute + 1)) : String());
        bed = und(und(bed, d), zeit);
    }
    return t.Erste(eKAll, dbLimit, bed);
}

}  // namespace

bool SearchCallDatumUTCminuteModeBand(TdbQSO& t, const String& call, const String& datum, const String& utc,
                                      const String& mode, const String& band, enumDBLimitTyp dbLimit,
                                      Integer mindiff) {
    if (kv::detail::QSOOhneCallDatumKey(t.GetTyp()) || !oMatchQSO) return false;
    if (t.getTreiberTyp() == eTreiberIsam) return SearchCallDatumUTCminuteModeBand_alt(t, call, datum, utc, mode, band, dbLimit);
    const Integer d = Dates().DateStringToDate(Strings().trim(datum), u"yyyy-mm-dd");
    if (d == BadDate) return false;
    String tText;
    for (Char c : utc)
        if (c != u':') tText += c;
    tText = Strings().trim(tText).substr(0, 4);
    if (tText.size() != 4 || !std::all_of(tText.begin(), tText.end(), [](Char c) { return c >= u'0' && c <= u'9'; }))
        return false;
    const Integer h = (tText[0] - u'0') * 10 + (tText[1] - u'0'), mi = (tText[2] - u'0') * 10 + (tText[3] - u'0');
    if (h > 23 || mi > 59) return false;
    const Integer minute = h * 60 + mi;

    // The QSO of the same minute comes first, else one within mindiff minutes. The window holds
    // the minute: where it finds none, the minute finds none either. So the window is searched
    // first while the searches before found nothing (an import of new QSOs: one search a QSO), the
    // minute first once one found a QSO of its minute (a file imported again: one search a QSO as
    // well), until one finds nothing at all. The order changes the work, never the answer.
    static thread_local bool minuteZuerst = false;
    auto minutePass = [&](const String& c) { return suchePass(t, c, d, tText, minute, mode, band, dbLimit, 0); };
    auto fensterPass = [&](const String& c) { return suchePass(t, c, d, tText, minute, mode, band, dbLimit, mindiff); };
    auto suche = [&](const String& c) {
        if (mindiff == 0) return minutePass(c);
        if (minuteZuerst) {
            if (minutePass(c)) return true;
            const bool r = fensterPass(c);
            if (!r) minuteZuerst = false;
            return r;
        }
        if (!fensterPass(c)) return false;
        if (minutePass(c)) {
            minuteZuerst = true;
            return true;
        }
        return fensterPass(c);
    };
    bool r = suche(call);
    const size_t n = call.size();
    if (!r && n >= 3 && call[n - 2] == u'/' && call[n - 1] >= u'0' && call[n - 1] <= u'9')
        r = suche(call.substr(0, n - 2));
    return r;
}
