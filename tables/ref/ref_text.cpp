#include "tables/ref/ref_text.h"

#include "foundation/string_toolkit.h"

#include <cmath>
#include <cstdio>

namespace kv::detail {

// Same rule as ToStrings.vals, but the value is the correctly rounded reading of the decimal text,
// so that a typed band edge ("0.472", "14.35") compares equal to the stored limit.
bool RefVals(StringView s, double& v) {
    v = 0;
    String t = Trim(s);
    if (t.empty()) return false;
    Integer sep = Pos(u',', t);
    if (sep == 0) sep = Pos(u'.', t);
    String norm;
    bool anyDigit = false;
    for (Integer i = 1; i <= Length(t); ++i) {
        Char c = t[size_t(i - 1)];
        if (i == sep) {
            norm += u'.';
            continue;
        }
        if (!IsDigit(c)) return false;
        anyDigit = true;
        norm += c;
    }
    if (!anyDigit) return false;
    if (norm.front() == u'.') norm.insert(norm.begin(), u'0');
    if (norm.back() == u'.') norm.push_back(u'0');
    TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    if (!TryStrToFloat(norm, v, fs)) v = 0;
    return true;
}

double RefStr2Double(StringView s) {
    double v;
    return RefVals(s, v) ? v : 0.0;
}

double RefStrToFloat(StringView s) {
    try {
        return Strings().StrToFloat(s);
    } catch (...) {
        return 0.0;
    }
}

String RefFloatToStrPunkt(double v) {
    TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    return FloatToStr(v, fs);
}

String RefFloatToStrF(double v, int decimals) {
    TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    return TrimLeft(FloatToStrF(v, decimals, fs));
}

bool RefIstZahl(StringView s, bool streng) { return Strings().IstZahl(s, streng); }

bool RefGleich5(double a, double b) {
    char ba[512], bb[512];
    std::snprintf(ba, sizeof ba, "%.5f", a);
    std::snprintf(bb, sizeof bb, "%.5f", b);
    return std::string(ba) == std::string(bb);
}

String RefEntferneStrichNull(StringView s) { return Strings().EntferneStrichNull(s); }

String RefErsetze(StringView s, StringView was, StringView durch) {
    if (was.empty()) return String(s);
    String r;
    size_t i = 0;
    while (i < s.size()) {
        size_t p = s.find(was, i);
        if (p == StringView::npos) {
            r.append(s.substr(i));
            break;
        }
        r.append(s.substr(i, p - i));
        r.append(durch);
        i = p + was.size();
    }
    return r;
}

String RefOhne(StringView s, Char c) {
    String r;
    for (Char x : s)
        if (x != c) r += x;
    return r;
}

String RefLeftPad(StringView s, Integer len) {
    if (Length(s) >= len) return String(s);
    return String(size_t(len - Length(s)), u' ') + String(s);
}

String RefRightPad(StringView s, Integer len) {
    if (Length(s) >= len) return String(s);
    return String(s) + String(size_t(len - Length(s)), u' ');
}

}  // namespace kv::detail
