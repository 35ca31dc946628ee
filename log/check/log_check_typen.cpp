/*
 * Converts between the stored bytes of a search and the values the program works with. Frequencies
 * come back as short decimals, the scattered flag bytes can be read by number, and the 14
 * conditions are copied row by row in either direction, where only the way into the stored form
 * can lose text.
 */
#include "log/check/log_check_typen.h"

#include "platform/rtl/textconv.h"
#include "tables/qso/qso_records.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

double Real48Wert(const TReal48& r) {
    const double exakt = Real48ToDouble(r);
    if (exakt == 0.0 || !std::isfinite(exakt)) return exakt;
    // A 40-bit mantissa needs at most 13 significant digits.
    char puffer[40];
    // Fewest digits first, so the first text that encodes to the same six bytes wins: for 14.074,
    // 14.07 fails and five digits match.
    for (int stellen = 1; stellen <= 13; ++stellen) {
        std::snprintf(puffer, sizeof puffer, "%.*g", stellen, exakt);
        const double d = std::strtod(puffer, nullptr);
        if (std::memcmp(DoubleToReal48(d).b, r.b, sizeof r.b) == 0) return d;
    }
    return exakt;
}

Byte LCListeM(const TLCListe& r, int i) {
    const Byte m[] = {r.M1, r.M2, r.M3, r.M4, r.M5, r.M6, r.M7, r.M8, r.M9, r.M10};
    // A number outside 1..10 reads as 0, that is, off.
    return i >= 1 && i <= 10 ? m[i - 1] : Byte{0};
}

Byte LCListeL(const TLCListe& r, int i) {
    const Byte l[] = {r.L1, r.L2, r.L3, r.L4, r.L5, r.L6, r.L7, r.L8, r.L9, r.L10};
    return i >= 1 && i <= 10 ? l[i - 1] : Byte{0};
}

AnsiString LCListeModi(const TLCListe& r) { return AnsiString(r.Mode1.view()) + AnsiString(r.Mode2.view()); }

std::vector<int> LCWerteSpeicherform(const TRecLogCheckValuesErweitert14& ein, TRecLogCheckValues14& aus) {
    std::vector<int> gekuerzt;
    std::memset(static_cast<void*>(aus.data()), 0, sizeof aus);
    for (std::size_t i = 0; i < ein.size(); ++i) {
        aus[i].f = ein[i].f;
        aus[i].o = ein[i].o;
        const AnsiString a = StringToAnsi(ein[i].w);
        // Measured after the conversion, since the limit applies to the stored characters: 50 fit,
        // 51 report the row, counted from 1.
        if (a.size() > 50) gekuerzt.push_back(static_cast<int>(i) + 1);
        aus[i].w.Assign(a);
    }
    return gekuerzt;
}

TRecLogCheckValuesErweitert14 LCWerteArbeitsform(const TRecLogCheckValues14& ein) {
    TRecLogCheckValuesErweitert14 aus;
    for (std::size_t i = 0; i < ein.size(); ++i) {
        aus[i].f = ein[i].f;
        aus[i].o = ein[i].o;
        aus[i].w = AnsiToString(ein[i].w.view());
    }
    return aus;
}
