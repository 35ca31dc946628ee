#include "platform/rtl/sysutils.h"

#include "platform/rtl/textconv.h"

#include <QLocale>
#include <QString>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

TFormatSettings FormatSettings;

namespace {

QString toQ(StringView s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
[[maybe_unused]] String fromQ(const QString& q) { return String(reinterpret_cast<const Char*>(q.utf16()), q.size()); }

Char asciiLower(Char c) { return (c >= u'A' && c <= u'Z') ? Char(c + 32) : c; }

bool parseInt64(StringView s, Int64& out) {
    size_t i = 0, n = s.size();
    while (i < n && (s[i] == u' ' || s[i] == u'\t')) ++i;
    while (n > i && (s[n - 1] == u' ' || s[n - 1] == u'\t')) --n;
    if (i >= n) return false;
    bool neg = false;
    if (s[i] == u'+' || s[i] == u'-') { neg = s[i] == u'-'; ++i; }
    if (i >= n) return false;
    int base = 10;
    if (s[i] == u'$') { base = 16; ++i; }
    else if (n - i > 2 && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) { base = 16; i += 2; }
    if (i >= n) return false;
    UInt64 v = 0;
    const UInt64 limit = neg ? UInt64(std::numeric_limits<Int64>::max()) + 1 : UInt64(std::numeric_limits<Int64>::max());
    for (; i < n; ++i) {
        Char c = s[i];
        int d;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
        else return false;
        if (v > (limit - d) / base) return false;
        v = v * base + d;
    }
    out = neg ? Int64(0 - v) : Int64(v);
    return true;
}

}  // namespace

String Copy(StringView s, Integer index, Integer count) {
    if (index < 1) index = 1;
    if (count <= 0 || index > Length(s)) return String();
    Int64 avail = Int64(s.size()) - (index - 1);
    return String(s.substr(index - 1, static_cast<size_t>(std::min<Int64>(avail, count))));
}

AnsiString Copy(const AnsiString& s, Integer index, Integer count) {
    if (index < 1) index = 1;
    if (count <= 0 || index > Length(s)) return AnsiString();
    Int64 avail = Int64(s.size()) - (index - 1);
    return s.substr(index - 1, static_cast<size_t>(std::min<Int64>(avail, count)));
}

Integer Pos(StringView sub, StringView s, Integer offset) {
    if (sub.empty() || offset < 1 || offset > Length(s)) return 0;
    size_t p = s.find(sub, offset - 1);
    return p == StringView::npos ? 0 : Integer(p + 1);
}

Integer Pos(Char c, StringView s, Integer offset) {
    if (offset < 1 || offset > Length(s)) return 0;
    size_t p = s.find(c, offset - 1);
    return p == StringView::npos ? 0 : Integer(p + 1);
}

Integer Pos(const AnsiString& sub, const AnsiString& s, Integer offset) {
    if (sub.empty() || offset < 1 || offset > Length(s)) return 0;
    size_t p = s.find(sub, offset - 1);
    return p == AnsiString::npos ? 0 : Integer(p + 1);
}

void Delete(String& s, Integer index, Integer count) {
    if (index < 1 || index > Length(s) || count <= 0) return;
    s.erase(index - 1, static_cast<size_t>(count));
}

void Delete(AnsiString& s, Integer index, Integer count) {
    if (index < 1 || index > Length(s) || count <= 0) return;
    s.erase(index - 1, static_cast<size_t>(count));
}

void Insert(StringView sub, String& s, Integer index) {
    if (index < 1) index = 1;
    if (index > Length(s) + 1) index = Length(s) + 1;
    s.insert(index - 1, sub);
}

String UpperCase(StringView s) {
    String r(s);
    for (auto& c : r) c = UpCase(c);
    return r;
}

String LowerCase(StringView s) {
    String r(s);
    for (auto& c : r) c = asciiLower(c);
    return r;
}

Char UpCase(Char c) { return (c >= u'a' && c <= u'z') ? Char(c - 32) : c; }

String AnsiUpperCase(StringView s) {
    // Keep the length: case changes that expand (ß -> SS) are not applied, as the runtime does.
    String r(s);
    for (auto& c : r) {
        if (c < 0x80) c = UpCase(c);
        else c = QChar(c).toUpper().unicode();
    }
    return r;
}

String AnsiLowerCase(StringView s) {
    String r(s);
    for (auto& c : r) c = c < 0x80 ? asciiLower(c) : QChar(c).toLower().unicode();
    return r;
}

int CompareStr(StringView a, StringView b) { return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1); }

int CompareText(StringView a, StringView b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        Char x = asciiLower(a[i]), y = asciiLower(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(StringView a, StringView b) { return a.size() == b.size() && CompareText(a, b) == 0; }
bool SameStr(StringView a, StringView b) { return a == b; }

int AnsiCompareStr(StringView a, StringView b) {
    int r = QString::localeAwareCompare(QStringView(a.data(), static_cast<qsizetype>(a.size())),
                                        QStringView(b.data(), static_cast<qsizetype>(b.size())));
    if (r == 0) r = CompareStr(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int AnsiCompareText(StringView a, StringView b) {
    int r = QString::localeAwareCompare(toQ(a).toCaseFolded(), toQ(b).toCaseFolded());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool AnsiSameText(StringView a, StringView b) { return toQ(a).compare(toQ(b), Qt::CaseInsensitive) == 0; }

bool StartsStr(StringView sub, StringView s) { return s.substr(0, sub.size()) == sub; }
bool EndsStr(StringView sub, StringView s) { return s.size() >= sub.size() && s.substr(s.size() - sub.size()) == sub; }
bool StartsText(StringView sub, StringView s) { return s.size() >= sub.size() && SameText(s.substr(0, sub.size()), sub); }
bool EndsText(StringView sub, StringView s) {
    return s.size() >= sub.size() && SameText(s.substr(s.size() - sub.size()), sub);
}
bool ContainsText(StringView s, StringView sub) { return toQ(s).contains(toQ(sub), Qt::CaseInsensitive); }

String Trim(StringView s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] <= u' ') ++b;
    while (e > b && s[e - 1] <= u' ') --e;
    return String(s.substr(b, e - b));
}

String TrimLeft(StringView s) {
    size_t b = 0;
    while (b < s.size() && s[b] <= u' ') ++b;
    return String(s.substr(b));
}

String TrimRight(StringView s) {
    size_t e = s.size();
    while (e > 0 && s[e - 1] <= u' ') --e;
    return String(s.substr(0, e));
}

String StringReplace(StringView s, StringView oldPattern, StringView newPattern, unsigned flags) {
    if (oldPattern.empty()) return String(s);
    String hay = (flags & rfIgnoreCase) ? AnsiUpperCase(s) : String(s);
    String pat = (flags & rfIgnoreCase) ? AnsiUpperCase(oldPattern) : String(oldPattern);
    String out;
    size_t from = 0;
    while (true) {
        size_t p = hay.find(pat, from);
        if (p == String::npos) break;
        out.append(s.substr(from, p - from));
        out.append(newPattern);
        from = p + pat.size();
        if (!(flags & rfReplaceAll)) break;
    }
    out.append(s.substr(from));
    return out;
}

String StringOfChar(Char c, Integer count) { return count > 0 ? String(static_cast<size_t>(count), c) : String(); }

String DupeString(StringView s, Integer count) {
    String r;
    for (Integer i = 0; i < count; ++i) r.append(s);
    return r;
}

String QuotedStr(StringView s, Char quote) {
    String r(1, quote);
    for (Char c : s) {
        r.push_back(c);
        if (c == quote) r.push_back(c);
    }
    r.push_back(quote);
    return r;
}

String IntToStr(Int64 v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return String(buf, res.ptr);
}

String UIntToStr(UInt64 v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return String(buf, res.ptr);
}

String IntToHex(UInt64 v, Integer digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*llX", digits > 0 && digits < 30 ? digits : 1, static_cast<unsigned long long>(v));
    return String(buf, buf + std::strlen(buf));
}

bool TryStrToInt64(StringView s, Int64& v) { return parseInt64(s, v); }

bool TryStrToInt(StringView s, Integer& v) {
    Int64 w;
    if (!parseInt64(s, w) || w < std::numeric_limits<Integer>::min() || w > std::numeric_limits<Integer>::max())
        return false;
    v = static_cast<Integer>(w);
    return true;
}

Integer StrToInt(StringView s) {
    Integer v;
    if (!TryStrToInt(s, v)) throw EConvertError(u"'" + String(s) + u"' is not a valid integer value");
    return v;
}

Integer StrToIntDef(StringView s, Integer def) {
    Integer v;
    return TryStrToInt(s, v) ? v : def;
}

Int64 StrToInt64(StringView s) {
    Int64 v;
    if (!parseInt64(s, v)) throw EConvertError(u"'" + String(s) + u"' is not a valid integer value");
    return v;
}

Int64 StrToInt64Def(StringView s, Int64 def) {
    Int64 v;
    return parseInt64(s, v) ? v : def;
}

void LoadLocaleFormatSettings() {
    std::setlocale(LC_NUMERIC, "");
    const lconv* lc = std::localeconv();
    if (lc && lc->decimal_point && *lc->decimal_point) FormatSettings.DecimalSeparator = Char(static_cast<unsigned char>(*lc->decimal_point));
    if (lc && lc->thousands_sep && *lc->thousands_sep) FormatSettings.ThousandSeparator = Char(static_cast<unsigned char>(*lc->thousands_sep));
    std::setlocale(LC_NUMERIC, "C");
}

String FloatToStr(double v) { return FloatToStr(v, FormatSettings); }

String FloatToStr(double v, const TFormatSettings& fs) {
    if (std::isnan(v)) return u"NAN";
    if (std::isinf(v)) return v > 0 ? u"INF" : u"-INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string t(buf);
    // %G may use an exponent; the runtime writes plain digits up to 15 significant places.
    size_t e = t.find('E');
    if (e != std::string::npos) {
        int ex = std::atoi(t.c_str() + e + 1);
        if (ex >= -5 && ex < 15) {
            std::snprintf(buf, sizeof buf, "%.*f", ex < 0 ? 15 - ex - 1 : 0, v);
            t = buf;
            if (t.find('.') != std::string::npos) {
                while (!t.empty() && t.back() == '0') t.pop_back();
                if (!t.empty() && t.back() == '.') t.pop_back();
            }
        } else {
            // Runtime form: mantissa, "E", sign, exponent without leading zeros.
            std::string mant = t.substr(0, e);
            std::string exs = t.substr(e + 1);
            char sign = exs[0] == '-' ? '-' : '+';
            size_t k = (exs[0] == '-' || exs[0] == '+') ? 1 : 0;
            while (k + 1 < exs.size() && exs[k] == '0') ++k;
            t = mant + "E" + sign + exs.substr(k);
        }
    }
    String r(t.begin(), t.end());
    for (auto& c : r)
        if (c == u'.') c = fs.DecimalSeparator;
    return r;
}

String FloatToStrF(double v, Integer decimals, const TFormatSettings& fs) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, std::min(decimals, 18)), v);
    String r(buf, buf + std::strlen(buf));
    for (auto& c : r)
        if (c == u'.') c = fs.DecimalSeparator;
    return r;
}

bool TryStrToFloat(StringView s, double& v, const TFormatSettings& fs) {
    String t = Trim(s);
    if (t.empty()) return false;
    std::string a;
    a.reserve(t.size());
    for (Char c : t) {
        if (c == fs.DecimalSeparator) a.push_back('.');
        else if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' || c == u'E') a.push_back(char(c));
        else return false;
    }
    const char* b = a.c_str();
    const char* end = b + a.size();
    if (*b == '+') ++b;
    auto res = std::from_chars(b, end, v);
    return res.ec == std::errc() && res.ptr == end;
}

bool TryStrToFloat(StringView s, double& v) { return TryStrToFloat(s, v, FormatSettings); }

double StrToFloat(StringView s, const TFormatSettings& fs) {
    double v;
    if (!TryStrToFloat(s, v, fs)) throw EConvertError(u"'" + String(s) + u"' is not a valid floating point value");
    return v;
}

double StrToFloat(StringView s) { return StrToFloat(s, FormatSettings); }

double StrToFloatDef(StringView s, double def, const TFormatSettings& fs) {
    double v;
    return TryStrToFloat(s, v, fs) ? v : def;
}

double StrToFloatDef(StringView s, double def) { return StrToFloatDef(s, def, FormatSettings); }
