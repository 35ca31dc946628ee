#include "tables/qso/qso_records.h"
#include "tables/qso/zeilen_maske.h"

#include "foundation/dates.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

double Real48ToDouble(const TReal48& r) {
    if (r.b[0] == 0) return 0.0;
    UInt64 frac = 0;
    for (int i = 5; i >= 1; --i) frac = (frac << 8) | r.b[i];
    frac &= (UInt64{1} << 39) - 1;
    double m = 1.0 + static_cast<double>(frac) / static_cast<double>(UInt64{1} << 39);
    double v = std::ldexp(m, static_cast<int>(r.b[0]) - 129);
    return (r.b[5] & 0x80) ? -v : v;
}

TReal48 DoubleToReal48(double d) {
    TReal48 r;
    if (d == 0.0 || !std::isfinite(d)) {
        if (std::isinf(d)) {
            std::memset(r.b, 0xFF, sizeof r.b);
            if (d > 0) r.b[5] &= 0x7F;
        }
        return r;
    }
    bool neg = d < 0;
    int e = 0;
    double m = std::frexp(std::fabs(d), &e);  // m in [0.5, 1)
    int ex = e + 128;
    UInt64 frac = static_cast<UInt64>(std::llround((2.0 * m - 1.0) * static_cast<double>(UInt64{1} << 39)));
    if (frac >= (UInt64{1} << 39)) {
        frac = 0;
        ++ex;
    }
    if (ex < 1) return r;
    if (ex > 255) {
        ex = 255;
        frac = (UInt64{1} << 39) - 1;
    }
    r.b[0] = static_cast<Byte>(ex);
    for (int i = 1; i <= 5; ++i) {
        r.b[i] = static_cast<Byte>(frac & 0xFF);
        frac >>= 8;
    }
    if (neg) r.b[5] |= 0x80;
    return r;
}

namespace {

Integer genutzt(const TZuvuzevTs& rec) {
    const Integer l = rec.LBLaenge;  // packed member: copy before binding a reference
    return std::clamp<Integer>(l, 0, LBGroesse);
}

// The characters of a line in the short form (its length in front). A line of more than 255
// characters carries the mark 255 there and its length + 1 in LBLaenge.
Integer kurzLaenge(const TZuvuzevTs& rec) {
    const Integer l = rec.LBLaenge;
    if (rec.LB[0] == 255 && l > 256) return std::min<Integer>(l, LBGroesse) - 1;
    return rec.LB[0];
}

struct TSuche {
    Integer pos = -1;      // offset of the entry of the field, -1 when not found
    Integer ende = 0;      // offset where the readable list ends
    bool beschaedigt = false;  // an entry reaches past the block
};

// Walks the entry list up to LBLaenge; stops at a zero (or too short) length byte or at an entry
// that would end behind LBLaenge.
TSuche suche9(const TZuvuzevTs& rec, Byte nr) {
    TSuche s;
    const Integer laenge = genutzt(rec);
    Integer p = 0;
    while (p < laenge) {
        Integer l = rec.LB[p];
        if (l < 2) break;
        if (p + l > LBGroesse) {
            s.beschaedigt = true;
            break;
        }
        if (p + l > laenge) break;
        if (rec.LB[p + 1] == nr) {
            s.pos = p;
            s.ende = p;
            return s;
        }
        p += l;
    }
    s.ende = p;
    return s;
}

String bytesAlsText(const Byte* p, Integer n) {
    std::string a(reinterpret_cast<const char*>(p), static_cast<size_t>(std::max<Integer>(n, 0)));
    std::replace(a.begin(), a.end(), '\0', ' ');
    size_t v = a.find_first_not_of(' ');
    if (v == std::string::npos) return String();
    size_t b = a.find_last_not_of(' ');
    return AnsiToString(std::string_view(a).substr(v, b - v + 1));
}

}  // namespace

AnsiString LBFeldLesen9(const TZuvuzevTs& rec, Byte nr) {
    if (nr == 0) return AnsiString();
    TSuche s = suche9(rec, nr);
    if (s.pos < 0) return AnsiString();
    Integer l = rec.LB[s.pos];
    return AnsiString(reinterpret_cast<const char*>(rec.LB + s.pos + 2), static_cast<size_t>(l - 2));
}

namespace {
// The walk of suche9 into a `werte` whose entries are all empty: the first entry of a number
// counts (an entry read so far has a view that points into rec, even an empty one); the list ends
// as it ends there. The numbers set go to `gesetzt` when it is given; their count is returned.
Integer felderLesen9(const TZuvuzevTs& rec, std::array<std::string_view, 256>& werte, Byte* gesetzt) {
    Integer n = 0;
    const Integer laenge = genutzt(rec);
    Integer p = 0;
    while (p < laenge) {
        const Integer l = rec.LB[p];
        if (l < 2 || p + l > LBGroesse || p + l > laenge) break;
        const Byte nr = rec.LB[p + 1];
        if (nr != 0 && werte[nr].data() == nullptr) {
            werte[nr] = std::string_view(reinterpret_cast<const char*>(rec.LB + p + 2), static_cast<size_t>(l - 2));
            if (gesetzt) gesetzt[n] = nr;
            ++n;
        }
        p += l;
    }
    return n;
}
}  // namespace

void LBFelderLesen9(const TZuvuzevTs& rec, std::array<std::string_view, 256>& werte) {
    werte.fill(std::string_view());
    felderLesen9(rec, werte, nullptr);
}

Integer LBFelderLesen9(const TZuvuzevTs& rec, std::array<std::string_view, 256>& werte, std::array<Byte, 256>& gesetzt,
                       Integer anzahl) {
    for (Integer i = 0; i < std::clamp<Integer>(anzahl, 0, 256); ++i) werte[gesetzt[static_cast<size_t>(i)]] = std::string_view();
    return felderLesen9(rec, werte, gesetzt.data());
}

enumLBSchreiben LBFeldSchreiben9(TZuvuzevTs& rec, Byte nr, std::string_view wert) {
    if (nr == 0) return enumLBSchreiben::eLBBeschaedigt;
    if (wert.size() > static_cast<size_t>(LBWertMax)) wert = wert.substr(0, LBWertMax);
    TSuche s = suche9(rec, nr);
    if (s.beschaedigt) return enumLBSchreiben::eLBBeschaedigt;
    const Integer neuL = wert.empty() ? 0 : static_cast<Integer>(wert.size()) + 2;
    Integer laenge = genutzt(rec);
    const Integer alteLaenge = laenge;

    if (s.pos < 0) {
        if (wert.empty()) return enumLBSchreiben::eLBGeschrieben;
        // A new entry goes where the readable list ends, so that it can be read back even when
        // a zero length byte or a cut entry stood before LBLaenge.
        if (s.ende + neuL > LBGroesse) return enumLBSchreiben::eLBVoll;
        Byte* p = rec.LB + s.ende;
        p[0] = static_cast<Byte>(neuL);
        p[1] = nr;
        std::memcpy(p + 2, wert.data(), wert.size());
        laenge = s.ende + neuL;
    } else {
        const Integer altL = rec.LB[s.pos];
        // A field that stands more than once (a damaged or foreign block) loses every later entry
        // too, so that a removed or replaced value never comes back.
        Integer doppelt = 0;
        for (Integer p = s.pos + altL; p < laenge;) {
            const Integer l = rec.LB[p];
            if (l < 2 || p + l > laenge) break;
            if (rec.LB[p + 1] == nr) doppelt += l;
            p += l;
        }
        const Integer neuLaenge = laenge - altL - doppelt + neuL;
        if (neuLaenge > LBGroesse) return enumLBSchreiben::eLBVoll;
        for (Integer p = s.pos + altL; doppelt > 0 && p < laenge;) {
            const Integer l = rec.LB[p];
            if (rec.LB[p + 1] != nr) {
                p += l;
                continue;
            }
            std::memmove(rec.LB + p, rec.LB + p + l, static_cast<size_t>(laenge - (p + l)));
            laenge -= l;
            doppelt -= l;
        }
        const Integer rest = laenge - (s.pos + altL);
        std::memmove(rec.LB + s.pos + neuL, rec.LB + s.pos + altL, static_cast<size_t>(rest));
        if (neuL > 0) {
            rec.LB[s.pos] = static_cast<Byte>(neuL);
            rec.LB[s.pos + 1] = nr;
            std::memcpy(rec.LB + s.pos + 2, wert.data(), wert.size());
        }
        laenge = neuLaenge;
    }
    // The bytes after the list are zero: only those the list gave up are cleared again.
    if (alteLaenge > laenge) std::memset(rec.LB + laenge, 0, static_cast<size_t>(alteLaenge - laenge));
    rec.LBLaenge = laenge;
    return enumLBSchreiben::eLBGeschrieben;
}

String LBFeldLesen6(const TZuvuzevTs& rec, Integer index) {
    if (index < 1) return String();
    Integer p = 0;
    for (Integer i = 1; i < index; ++i) {
        if (p >= LBGroesse) return String();
        p += 1 + rec.LB[p];
    }
    if (p >= LBGroesse) return String();
    Integer l = std::min<Integer>(rec.LB[p], LBGroesse - p - 1);
    return bytesAlsText(rec.LB + p + 1, l);
}

String LBFeldLesenFest(const TZuvuzevTs& rec, const DBFeld* felder, Integer index, bool format3) {
    if (index < 1 || index > 52 || felder == nullptr) return String();
    Integer start = 1;
    for (Integer i = 1; i < index; ++i) start += felder[i - 1].anz;
    Integer breite = felder[index - 1].anz;
    Integer grenze = format3 ? std::min<Integer>(kurzLaenge(rec) + 1, LBGroesse) : LBGroesse;
    if (start >= grenze) return String();
    breite = std::min(breite, grenze - start);
    return bytesAlsText(rec.LB + start, breite);
}

String LBFestKonvertiere(const DBFeld& f, const String& wert) {
    String fmt = AnsiToString(f.Format.view());
    ToDates& d = Dates();
    auto hatH = fmt.find_first_of(u"hH") != String::npos;
    if (f.formattyp == 'D') {
        Integer dn = d.DateStringToDate(wert, u"yyyy-mm-dd");
        return d.DateToDateString(dn, f.anz == 6 ? u"YYMMDD" : u"YYYYMMDD");
    }
    if (f.formattyp == 'T' || f.formattyp == 't') {
        if (!hatH) return wert;
        return d.TimeToTimeString(d.TimeStringToTime(wert, u"hh:mm"), fmt);
    }
    if (!fmt.empty()) return d.DateToDateString(d.DateStringToDate(wert, u"yyyy-mm-dd"), fmt);
    return wert;
}

void LBFeldSchreibenFest(TZuvuzevTs& rec, const DBFeld* felder, Integer index, const String& wert) {
    if (index < 1 || index > 52 || felder == nullptr) return;
    Integer start = 1;
    for (Integer i = 1; i < index; ++i) start += felder[i - 1].anz;
    Integer breite = felder[index - 1].anz;
    if (start >= LBGroesse) return;
    breite = std::min(breite, LBGroesse - start);
    String v = LBFestKonvertiere(felder[index - 1], wert);
    for (Integer i = 0; i < breite; ++i)
        rec.LB[start + i] = i < static_cast<Integer>(v.size()) ? static_cast<Byte>(v[i] & 0xFF) : Byte(' ');
}

String LBFeldLesenGetrennt(const TZuvuzevTs& rec, Char trennz, Integer index, bool format2) {
    if (index < 1) return String();
    const Byte* p = format2 ? rec.LB + 1 : rec.LB;
    const size_t n = static_cast<size_t>(std::max<Integer>(0, format2 ? kurzLaenge(rec) : genutzt(rec)));
    // The 8-bit code page gives one character per byte: the separators are found in the bytes and
    // only the value asked for is converted.
    auto trenner = [&](size_t von) {
        for (size_t i = von; i < n; ++i)
            if (AnsiCharToChar(p[i]) == trennz) return i;
        return n;
    };
    size_t a = 0;
    for (Integer i = 1; i < index; ++i) {
        const size_t t = trenner(a);
        if (t >= n) return String();
        a = t + 1;
    }
    const size_t b = trenner(a);
    return LBWertDemaskieren(AnsiToString(std::string_view(reinterpret_cast<const char*>(p) + a, b - a)), trennz);
}

void LBFelderTeileGetrennt(const TZuvuzevTs& rec, Char trennz, bool format2, std::vector<std::string_view>& teile) {
    const Byte* p = format2 ? rec.LB + 1 : rec.LB;
    const size_t n = static_cast<size_t>(std::max<Integer>(0, format2 ? kurzLaenge(rec) : genutzt(rec)));
    const char* z = reinterpret_cast<const char*>(p);
    teile.clear();
    // A separator below 0x80 is its own byte in the code page (the bytes from 0x80 stand for
    // characters from 0x80): it is looked for as a byte.
    const bool alsByte = trennz > 0 && trennz < 0x80;
    size_t a = 0;
    while (true) {
        size_t b = a;
        if (alsByte) {
            const void* t = b < n ? std::memchr(z + b, static_cast<int>(trennz), n - b) : nullptr;
            b = t ? static_cast<size_t>(static_cast<const char*>(t) - z) : n;
        } else {
            while (b < n && AnsiCharToChar(p[b]) != trennz) ++b;
        }
        teile.emplace_back(z + a, b - a);
        if (b >= n) break;
        a = b + 1;
    }
}

std::vector<String> LBFelderLesenGetrennt(const TZuvuzevTs& rec, Char trennz, bool format2) {
    const Byte* p = format2 ? rec.LB + 1 : rec.LB;
    const size_t n = static_cast<size_t>(std::max<Integer>(0, format2 ? kurzLaenge(rec) : genutzt(rec)));
    // As LBFeldLesenGetrennt: the separators are found in the bytes, each value converted alone.
    std::vector<String> r;
    r.reserve(16);
    size_t a = 0;
    while (true) {
        size_t b = a;
        while (b < n && AnsiCharToChar(p[b]) != trennz) ++b;
        r.push_back(LBWertDemaskieren(AnsiToString(std::string_view(reinterpret_cast<const char*>(p) + a, b - a)), trennz));
        if (b >= n) break;
        a = b + 1;
    }
    return r;
}
