#include "tables/ref/ref_text.h"

#include "foundation/string_toolkit.h"

#include <cmath>
#include <cstdio>

namespace kv::detail {

bool RefVals(StringView s, double& v) { return Strings().vals(s, v); }

double RefStr2Double(StringView s) {
    double v;
    return RefVals(s, v) ? v : 0.0;
}

double RefStrToFloat(StringView s) {
    try {
        return Strings().StrToFloat(s);
    } catch (...) {
        return 0.0;  // no number: the answer 0, no failure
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
    return StringReplace(s, was, durch, rfReplaceAll);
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
