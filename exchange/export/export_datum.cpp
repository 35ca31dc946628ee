/*
 * Reads a date by fixed positions and turns a date into a day number with integer arithmetic
 * alone. The separators decide the order of the parts; the results mean something only after true,
 * and the day number expects parts checked that way.
 */
#include "exchange/export/export_datum.h"

namespace {

bool Ziffern(const String& v, size_t von, size_t n, Integer& wert) {
    wert = 0;
    for (size_t i = von; i < von + n; ++i) {
        const Char c = v[i];
        if (c < u'0' || c > u'9') return false;
        wert = wert * 10 + Integer(c - u'0');
    }
    return true;
}

// Days from 1 March of year 0 in the Gregorian calendar.
Integer TageSeitNull(Integer j, Integer m, Integer t) {
    // The year starts in March, so the leap day comes last: 1 January gives (153 * 10 + 2) / 5 =
    // 306 days since 1 March.
    if (m <= 2) --j;
    const Integer era = j / 400;
    const Integer yoe = j - era * 400;
    const Integer doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const Integer doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

}  // namespace

bool ExportDatumTeile(const String& v, Integer& jahr, Integer& monat, Integer& tag) {
    if (v.size() != 10) return false;
    bool ok = false;
    if (v[2] == u'.' && v[5] == u'.')
        ok = Ziffern(v, 0, 2, tag) && Ziffern(v, 3, 2, monat) && Ziffern(v, 6, 4, jahr);
    else if (v[4] == u'-' && v[7] == u'-')
        ok = Ziffern(v, 0, 4, jahr) && Ziffern(v, 5, 2, monat) && Ziffern(v, 8, 2, tag);
    if (!ok || jahr < 1900 || monat < 1 || monat > 12 || tag < 1) return false;
    static constexpr Integer kTage[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    // 29 February passes for 2000 but not for 1900.
    return tag <= kTage[monat] + (monat == 2 && schalt ? 1 : 0);
}

Integer ExportTagNummer(Integer jahr, Integer monat, Integer tag) {
    return TageSeitNull(jahr, monat, tag) - TageSeitNull(1600, 1, 1);
}
