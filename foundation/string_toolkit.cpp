#include "foundation/string_toolkit.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"

#include "foundation/dictionary.h"
#include "foundation/services.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

ToStrings* oStrings = nullptr;

ToStrings& Strings() { return Gestartet(oStrings, "ToStrings"); }

namespace {

using SV = std::u16string_view;

// The characters that can form a number field in a mask. FormPrim takes the first unbroken run of
// them as the field, so a character missing here ends it.
bool IsFormatChar(Char c) {
    switch (c) {
        case u'#': case u'@': case u'*': case u'$': case u'-': case u'+': case u',': case u'.':
            return true;
        default:
            return false;
    }
}
// The places that receive a digit or a fill character. Signs and separators belong to the field
// but are not counted as digits.
bool IsDigitPlace(Char c) { return c == u'#' || c == u'@' || c == u'*' || c == u'$'; }

// R in fixed notation with `places` decimals and "." as point (C locale, never locale-dependent).
std::string Fixed(double r, int places) {
    // Large enough for the longest double (309 digits before the point) with 300 decimals. If a
    // caller asks for more than fits, the text is "*".
    char buf[700];
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, places);
    if (res.ec != std::errc()) return "*";
    return std::string(buf, res.ptr);
}

// The mask formatter; `intMode` is the integer mode of __LongIntForm.
String FormPrim(String mask, double R, bool intMode) {
    // The appended point becomes the last separator and so the decimal point of the mask. Without
    // it the grouping point in "#.###" would be taken for the decimal point and the value written
    // with three decimals. It is removed again at the end; with it, 1234 gives "1.234".
    if (intMode) {
        if (!mask.empty() && mask.size() < 255) mask += u'.';
        else intMode = false;
    }
    if (mask.empty()) return {};
    const bool negative = R < 0;
    R = std::fabs(R);
    Char fill = u' ';
    bool dollar = false, addMinus = true;
    int dotPos = 0;
    int n = static_cast<int>(mask.size());
    // Positions in this function count from 1; 0 means that the mask has no field, and its text
    // then comes back unchanged.
    int startF = 0;
    for (int i = 1; i <= n; ++i)
        if (IsFormatChar(mask[i - 1])) { startF = i; break; }
    if (startF > 0) {
        int endF = startF;
        for (int i = startF; i <= n && IsFormatChar(mask[i - 1]); ++i) {
            endF = i;
            switch (mask[i - 1]) {
                case u'*': fill = u'*'; break;
                case u'@': fill = u'0'; break;
                case u'$': dollar = true; break;
                case u'+': case u'-': addMinus = false; break;
                // Each separator overwrites the one before, so the last one in the field is the
                // decimal point and those to its left only group digits.
                case u',': case u'.': dotPos = i; break;
                default: break;
            }
        }
        // Zeros fill the field up to its left edge and leave no blank for a currency sign.
        if (fill == u'0') dollar = false;
        int digits = 0, places = 0;
        for (int i = startF; i <= endF; ++i) {
            if (IsDigitPlace(mask[i - 1])) {
                ++digits;
                if (dotPos > 0 && i > dotPos) ++places;
            }
        }
        // The number text contains the point as a character, so it needs one place more than the
        // mask has digits: "###.##" has five digit places and a text six characters long.
        if (places > 0) ++digits;
        // Blanks needed in front of the digits for "$" and for a minus. A minus is put there only
        // over blank fill and only when the mask has no sign place of its own.
        int extras = dollar ? 1 : 0;
        if (negative && addMinus && fill == u' ') ++extras;
        else addMinus = false;
        std::string fixed = Fixed(R, places);
        String S(fixed.begin(), fixed.end());
        if (static_cast<int>(S.size()) < digits) S.insert(0, static_cast<std::size_t>(digits) - S.size(), u' ');
        int firstDigit = 1;
        while (firstDigit <= static_cast<int>(S.size()) && S[firstDigit - 1] == u' ') ++firstDigit;
        // The blanks left of the number are the room for fill, "$" and minus; `firstDigit` marks
        // where grouping separators start to make sense.
        int blanks = firstDigit - 1;
        // A "+" place shows either sign, a "-" place shows a minus or a blank.
        auto signPlace = [&](int i) {
            if (mask[i - 1] == u'+') mask[i - 1] = negative ? u'-' : u'+';
            else if (mask[i - 1] == u'-') mask[i - 1] = negative ? u'-' : u' ';
        };
        // A number that does not fit is never cut: its digit places turn into stars. That also
        // happens when the sign finds no room, as with -12 in "##", and for infinity and NaN.
        if (static_cast<int>(S.size()) > digits || blanks < extras || !std::isfinite(R)) {
            for (int i = startF; i <= endF; ++i) {
                if (IsDigitPlace(mask[i - 1])) mask[i - 1] = u'*';
                else signPlace(i);
            }
        } else {
            if (blanks > 0) {
                for (int i = 1; i <= blanks; ++i) S[i - 1] = fill;
                // "$" takes the blank directly before the first digit, and the minus the one
                // before that, so -5 ends in "-$5".
                if (dollar) { S[blanks - 1] = u'$'; --blanks; }
                if (addMinus && blanks > 0) S[blanks - 1] = u'-';
            }
            // Filled from the right, with `j` as the number of characters in `S` not yet placed.
            int j = static_cast<int>(S.size());
            for (int i = endF; i >= startF; --i) {
                Char c = mask[i - 1];
                bool digitPlace = IsDigitPlace(c);
                // A grouping separator left of the first digit is overwritten like a digit place.
                // For 12 in "#.###" the point turns into a blank instead of standing alone in
                // front of the number.
                if (!digitPlace && (c == u',' || c == u'.') && i < dotPos && j < firstDigit) digitPlace = true;
                if (digitPlace) {
                    // Separators used as digit places consume characters too, so `S` can run out
                    // before the field does; the rest gets the fill character.
                    if (j <= 0) {
                        mask[i - 1] = fill;
                    } else {
                        mask[i - 1] = S[j - 1];
                        --j;
                        // The mask brings its own decimal sign, which may be a comma, so the point
                        // in `S` is passed over.
                        if (j > 0 && S[j - 1] == u'.') --j;
                    }
                } else if (c == u'+' || c == u'-') {
                    signPlace(i);
                }
            }
        }
    }
    // Takes off the point that was added at the start.
    if (intMode && !mask.empty()) mask.pop_back();
    if (mask.size() > 255) mask.resize(255);
    return mask;
}

// Zero or a negative count gives an empty mask, for which FormPrim returns an empty text.
String Rep(Char c, int n) { return n > 0 ? String(static_cast<std::size_t>(n), c) : String(); }

bool ParseDecimal(SV s, double& v) {
    // Plain decimal number with "." as point; blanks around are allowed.
    String t = Trim(s);
    if (t.empty()) return false;
    std::string a;
    for (Char c : t) {
        // Refused before the narrowing, which would otherwise turn some wide characters into ASCII
        // ones.
        if (c > 127) return false;
        a += static_cast<char>(c);
    }
    const char* b = a.data();
    const char* e = a.data() + a.size();
    // from_chars does not accept a leading plus, so it is passed over here.
    if (*b == '+') ++b;
    auto res = std::from_chars(b, e, v, std::chars_format::fixed);
    // The whole text must be used up: "12a" is refused, not read as 12.
    return res.ec == std::errc() && res.ptr == e;
}

// Reads a signed decimal number in the Integer range; `v` is written only on success.
bool ParseDecimalInt(SV s, Integer& v) {
    String t = Trim(s);
    if (t.empty()) return false;
    std::size_t i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') { neg = t[0] == u'-'; i = 1; }
    if (i >= t.size()) return false;
    Int64 acc = 0;
    for (; i < t.size(); ++i) {
        if (!IsDigit(t[i])) return false;
        acc = acc * 10 + (t[i] - u'0');
        // Stopping at the first value beyond 2147483648 keeps the sum far from overflowing. That
        // value itself passes, as it is valid with a minus; the check after the loop refuses it
        // without one.
        if (acc > 2147483648LL) return false;
    }
    if (neg) acc = -acc;
    if (acc > 2147483647LL || acc < -2147483648LL) return false;
    v = static_cast<Integer>(acc);
    return true;
}

void TrimTrailingZeros(String& r, Char komma) {
    // Without a decimal sign the zeros belong to the number: "100" must not become "1". With one,
    // "2,5000" gives "2,5" and "3,0000" gives "3".
    if (r.find(komma) == String::npos) return;
    while (!r.empty() && r.back() == u'0') r.pop_back();
    if (!r.empty() && r.back() == komma) r.pop_back();
}

// `width` counts digit places, the separators come on top: 4 gives "#.###". A multiple of three
// starts with a separator (6 gives ".###.###"), which FormPrim replaces by a fill character.
String GroupMask(Integer width, Char sep) {
    String m;
    for (Integer k = 1; k <= width; ++k) {
        m.insert(m.begin(), u'#');
        if (k % 3 == 0) m.insert(m.begin(), sep);
    }
    return m;
}

}  // namespace

// ---------------------------------------------------------------- case, trim, pad, cut

String ToStrings::trim(SV s) const { return Trim(s); }
String ToStrings::AnsiUpperCase(SV s) const { return ::AnsiUpperCase(s); }
String ToStrings::AnsiLowerCase(SV s) const { return ::AnsiLowerCase(s); }
qkstring255 ToStrings::AnsiUpperCase(const qkstring255& s) const { return Str2qkShortString(::AnsiUpperCase(Str(s))); }
qkstring255 ToStrings::StUpcase(const qkstring255& s) const { return AnsiUpperCase(s); }
qkstring255 ToStrings::StLocase(const qkstring255& s) const { return Str2qkShortString(::AnsiLowerCase(Str(s))); }
String ToStrings::FastUpperCase(SV s) const { return UpperCase(s); }
String ToStrings::FastLowerCase(SV s) const { return LowerCase(s); }
// Changes a to z only; umlauts stay as they are, and strEqual inherits this.
Char ToStrings::UpCase(Char c) const { return (c >= u'a' && c <= u'z') ? static_cast<Char>(c - 32) : c; }

qkstring255 ToStrings::_TrimSpaces(const qkstring255& s) const {
    std::string_view v = s.view();
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    return qkstring255(v);
}
qkstring255 ToStrings::_TrimLastSpaces(const qkstring255& s) const {
    std::string_view v = s.view();
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return qkstring255(v);
}
String ToStrings::_TrimLastSpaces(SV s) const {
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
    return String(s);
}
// Zero bytes are removed at the front together with blanks; at the end only blanks go.
qkstring255 ToStrings::TrimSpacesmit0(const qkstring255& s) const {
    std::string_view v = s.view();
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\0')) v.remove_prefix(1);
    return qkstring255(v);
}
// Never shortens: a text already longer than `Len` comes back whole. PadCut is the one that also
// cuts.
String ToStrings::PadCh(SV s, Char Ch, Byte Len) const {
    String r(s);
    if (r.size() < Len) r.append(Len - r.size(), Ch);
    return r;
}
String ToStrings::Pad(SV s, Byte Len) const { return PadCh(s, u' ', Len); }
String ToStrings::LeftPadCh(SV s, Char Ch, Byte Len) const {
    String r(s);
    if (r.size() < Len) r.insert(0, Len - r.size(), Ch);
    return r;
}
String ToStrings::LeftPad(SV s, Byte Len) const { return LeftPadCh(s, u' ', Len); }
qkstring255 ToStrings::CharStr(Char Ch, Byte Len) const {
    return qkstring255(AnsiString(Len, static_cast<char>(CharToAnsiChar(Ch))));
}
qkstring255 ToStrings::CenterCh(const qkstring255& s, char Ch, Byte Width) const {
    int l = s.Length();
    if (l >= Width) return s;
    AnsiString r(Width, Ch);
    // An odd remainder goes to the right: three characters in width 6 get one fill character
    // before and two after.
    int from = (Width - l) / 2;  // 0-based start of position ((Width - l) div 2) + 1
    r.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(l), s.view());
    return qkstring255(r);
}
qkstring255 ToStrings::Center(const qkstring255& s, Byte Width) const { return CenterCh(s, ' ', Width); }
// With `isam` the text has exactly `Laenge` characters afterwards, cut or filled with blanks;
// without it the text is passed through untouched.
String ToStrings::PadCut(SV s, Byte Laenge, bool isam) const {
    if (!isam) return String(s);
    String r(s.substr(0, std::min<std::size_t>(s.size(), Laenge)));
    if (r.size() < Laenge) r.append(Laenge - r.size(), u' ');
    return r;
}
qkstring255 ToStrings::PadCut(const qkstring255& s, Byte Laenge, bool isam) const {
    if (!isam) return s;
    AnsiString r(s.view().substr(0, std::min<std::size_t>(s.view().size(), Laenge)));
    if (r.size() < Laenge) r.append(Laenge - r.size(), ' ');
    return qkstring255(r);
}
TKeyStr ToStrings::PadCut(const TKeyStr& s, Byte Laenge, bool isam) const {
    if (!isam) return s;
    int l = std::min<int>(Laenge, 200);
    TKeyStr r = s;
    // The stored length is limited to the array before it serves as an index.
    int old = std::clamp<int>(s.laenge, 0, 200);
    // Bytes behind the new end are set to zero, so nothing of a longer former text stays in the
    // key.
    for (int i = l; i < 200; ++i) r.s[i] = 0;
    for (int i = old; i < l; ++i) r.s[i] = ' ';
    r.laenge = l;
    return r;
}
String ToStrings::PadCutUpcase(SV s, Byte Laenge, bool isam) const { return ::AnsiUpperCase(PadCut(s, Laenge, isam)); }
bool ToStrings::Empty(SV s) const {
    for (Char c : s)
        if (c != u' ' && c != 0) return false;
    return true;
}

// ---------------------------------------------------------------- search, cut out, replace

Integer ToStrings::strPos1(SV needle, SV s) const { return Pos(needle, s); }
Integer ToStrings::ansistrPos1(const AnsiString& needle, const AnsiString& s) const { return Pos(needle, s); }
String ToStrings::strCopy1(SV s, Integer start, Integer count) const { return Copy(s, start, count); }
AnsiString ToStrings::ansistrCopy1(const AnsiString& s, Integer start, Integer count) const { return Copy(s, start, count); }
void ToStrings::strinsert1(SV was, String& wohin, Integer pos) const { Insert(was, wohin, pos); }
void ToStrings::strDelete1(String& s, Integer index, Integer count) const { Delete(s, index, count); }
void ToStrings::strDelete1(AnsiString& s, Integer index, Integer count) const { Delete(s, index, count); }
// Goes through a String and builds a new key, so length and bytes match again after the deletion.
void ToStrings::strDelete1(TKeyStr& s, Integer index, Integer count) const {
    String t = KeyStr2Str(s);
    Delete(t, index, count);
    s = Str2KeyStr(t);
}
void ToStrings::strDeleteIf(String& s, SV needle, Integer pos) const {
    // Acts only when the first occurrence of `needle` lies exactly at `pos`, and takes away a
    // single character.
    if (Pos(needle, s) == pos && pos > 0) Delete(s, pos, 1);
}
// A search text that is not found leaves the whole text, while strBis returns an empty one in that
// case. strZwischen depends on this difference.
String ToStrings::strAb(SV s, SV s1, bool inklusive) const {
    Integer p = Pos(s1, s);
    if (p == 0) return String(s);
    return Copy(s, inklusive ? p : p + Length(s1));
}
String ToStrings::strAb(SV s, Integer Zeichen) const { return Copy(s, Zeichen); }
String ToStrings::strBis(SV s, SV s1, bool inklusive) const {
    Integer p = Pos(s1, s);
    if (p == 0) return {};
    return Copy(s, 1, inklusive ? p - 1 + Length(s1) : p - 1);
}
String ToStrings::strBis(SV s, Integer Zeichen) const { return Copy(s, 1, Zeichen); }
AnsiString ToStrings::ansistrAb(const AnsiString& s, const AnsiString& s1, bool inklusive) const {
    Integer p = Pos(s1, s);
    if (p == 0) return s;
    return Copy(s, inklusive ? p : p + Length(s1));
}
AnsiString ToStrings::ansistrBis(const AnsiString& s, const AnsiString& s1, bool inklusive) const {
    Integer p = Pos(s1, s);
    if (p == 0) return {};
    return Copy(s, 1, inklusive ? p - 1 + Length(s1) : p - 1);
}
// "a<b>c" between "<" and ">" gives "b", or "<b>" with `inklusive`. If `s1` is missing, the text
// is taken from its beginning; if `s2` is missing, the result is empty.
String ToStrings::strZwischen(SV s, SV s1, SV s2, bool inklusive) const {
    return strBis(strAb(s, s1, inklusive), s2, inklusive);
}
String ToStrings::strZwischen(SV s, Integer start, SV s2) const {
    Integer p = Pos(s2, s);
    if (start < 1) start = 1;
    if (p == 0) return {};
    // The position of `s2` is counted from the beginning of `s`: start 3 and `s2` at 6 copy the
    // characters 3 to 5.
    return Copy(s, start, p - start);
}
String ToStrings::strErsetze(SV s, SV was, SV durch) const {
    if (was.empty()) return String(s);
    return StringReplace(s, was, durch, rfReplaceAll);
}
String ToStrings::CharReplace(SV Source, Char oldChar, Char newChar) const {
    String r(Source);
    for (Char& c : r)
        if (c == oldChar) c = newChar;
    return r;
}
String ToStrings::Konvert2Filename(SV s) const {
    String r(s);
    for (Char& c : r)
        if (c == u'/' || c == u'\\' || c == u':') c = u'_';
    return r;
}
String ToStrings::DoStrichNull(SV s) const {
    if (!EinstellungenMitNull()) return String(s);
    return CharReplace(s, u'0', u'\u00D8');
}
// Turns every such letter into a zero, also one that was in the text before DoStrichNull.
String ToStrings::EntferneStrichNull(SV s) const { return CharReplace(s, u'\u00D8', u'0'); }
String ToStrings::Konv2MW(SV s) const {
    String r(s);
    for (Char& c : r) {
        switch (c) {
            case u'\u00E1': c = u'\u00DF'; break;
            case u'\u00FB': c = u'Y'; break;
            case u'\u0161': c = u'\u00DC'; break;
            case u'\u017D': c = u'\u00C4'; break;
            case u'\u201D': c = u'\u00F6'; break;
            case u'\u201E': c = u'\u00E4'; break;
            case u'\u2122': c = u'\u00D6'; break;
            default: break;
        }
    }
    return r;
}
// Orders by the raw character values, without regard to language or case, and reduces the result
// to -1, 0 or 1.
Integer ToStrings::strCmp(SV a, SV b) const {
    int c = a.compare(b);
    return c < 0 ? -1 : (c == 0 ? 0 : 1);
}
Integer ToStrings::strCmp(const TKeyStr& a, const TKeyStr& b) const { return strCmp(KeyStr2Str(a), KeyStr2Str(b)); }
// Ignores case for a to z only, so an umlaut equals only its own case.
bool ToStrings::strEqual(SV a, SV b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpCase(a[i]) != UpCase(b[i])) return false;
    return true;
}
// The operator is written only between two non-empty parts, so a condition can be built up from an
// empty start: "A" and "B" with "AND" give "A AND B", "" and "B" give "B".
String ToStrings::strCombine(SV op, SV s1, SV s2) const {
    if (!s1.empty() && !s2.empty()) {
        String r(s1);
        r += u' ';
        r += op;
        r += u' ';
        r += s2;
        return r;
    }
    return s1.empty() ? String(s2) : String(s1);
}
String ToStrings::Str(bool b, SV ja, SV nein) const { return String(b ? ja : nein); }
String ToStrings::QuotedStr(SV s) const { return ::QuotedStr(s); }

// ---------------------------------------------------------------- conversions

qkstring255 ToStrings::Str2qkShortString(SV s) const { return qkstring255(StringToAnsi(s.substr(0, std::min<std::size_t>(s.size(), 255)))); }
String ToStrings::Str(const qkstring255& s) const { return AnsiToString(s.view()); }
// A negative length counts as 0; bytes gained by lengthening are zero.
void ToStrings::SetLenAnsi(AnsiString& s, Integer NewLength) const { s.resize(static_cast<std::size_t>(std::max<Integer>(NewLength, 0))); }
Integer ToStrings::StrLen(SV s) const { return Length(s); }
Integer ToStrings::StrLen(const qkstring255& s) const { return s.Length(); }
Integer ToStrings::StrLen(const TKeyStr& s) const { return s.laenge; }
// `Dest` must have room for all characters of `Source` and the closing zero; the length is not
// checked here.
Char* ToStrings::StrPCopy(Char* Dest, SV Source) const {
    std::copy(Source.begin(), Source.end(), Dest);
    Dest[Source.size()] = 0;
    return Dest;
}
// Zero stands for "no character": an empty text gives 0, and char2str turns 0 back into an empty
// text.
Char ToStrings::str2char(SV s) const { return s.empty() ? Char(0) : s[0]; }
qkAnsichar ToStrings::str2qkansichar(SV s) const { return s.empty() ? 0 : Char2qkAnsichar(s[0]); }
String ToStrings::char2str(qkAnsichar c) const { return c == 0 ? String() : String(1, qkAnsichar2Char(c)); }
String ToStrings::char2str(Char c) const { return c == 0 ? String() : String(1, c); }
// Keeps the low eight bits without any code page: U+20AC becomes AC. Characters up to U+00FF
// survive the way there and back through qkAnsichar2Char; Str2qkShortString converts through
// StringToAnsi instead.
qkAnsichar ToStrings::Char2qkAnsichar(Char c) const { return static_cast<qkAnsichar>(c & 0xFF); }
Char ToStrings::qkAnsichar2Char(qkAnsichar c) const { return static_cast<Char>(c); }
qkAnsichar ToStrings::Chr(Byte b) const { return b; }
TKeyStr ToStrings::Str2KeyStr(SV s) const {
    // Texts longer than the key's 200 bytes are cut to 200.
    TKeyStr k;
    int n = static_cast<int>(std::min<std::size_t>(s.size(), 200));
    for (int i = 0; i < n; ++i) k.s[i] = Char2qkAnsichar(s[static_cast<std::size_t>(i)]);
    k.laenge = n;
    return k;
}
TKeyStr ToStrings::Str2KeyStr(const qkstring255& s) const {
    TKeyStr k;
    int n = std::min(s.Length(), 200);
    for (int i = 0; i < n; ++i) k.s[i] = static_cast<std::uint8_t>(s.s[i]);
    k.laenge = n;
    return k;
}
String ToStrings::KeyStr2Str(const TKeyStr& k) const {
    String r;
    // The length in the key is a plain number, so it is limited to the array before reading.
    int n = std::clamp<int>(k.laenge, 0, 200);
    r.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) r += qkAnsichar2Char(k.s[i]);
    return r;
}
String ToStrings::dbStr(const void* buf, Byte l) const {
    const auto* b = static_cast<const std::uint8_t*>(buf);
    String r;
    r.reserve(l);
    // Zero bytes turn into blanks and do not end the text. Trim then removes them at both ends,
    // while one in the middle stays visible as a blank.
    for (int i = 0; i < l; ++i) r += b[i] == 0 ? u' ' : qkAnsichar2Char(b[i]);
    return Trim(r);
}
// Takes all `l` bytes as they are, including zeros and padding.
AnsiString ToStrings::dbStrmove(const void* buf, Byte l) const { return AnsiString(static_cast<const char*>(buf), l); }
// Writes exactly `l` bytes: a longer text is cut, a shorter one filled with blanks, and no closing
// zero is added. dbStr reads such a field back without the padding.
void ToStrings::putdbStr(void* buf, Byte l, SV s) const {
    auto* b = static_cast<std::uint8_t*>(buf);
    for (int i = 0; i < l; ++i)
        b[i] = static_cast<std::size_t>(i) < s.size() ? Char2qkAnsichar(s[static_cast<std::size_t>(i)]) : ' ';
}

// ---------------------------------------------------------------- number parsing

Integer ToStrings::StrToInt_(SV s) const {
    // Failure and the number 0 look the same to the caller; a comma anywhere counts as failure.
    if (s.empty() || s.find(u',') != SV::npos) return 0;
    Integer v = 0;
    return ParseDecimalInt(s, v) ? v : 0;
}
Integer ToStrings::StrToIntPunkt(SV s) const {
    if (s.empty() || s.find(u',') != SV::npos) return 0;
    Char ts = FormatSettings.ThousandSeparator;
    String t;
    for (Char c : s)
        if (c != ts && c != u'.' && c != u' ') t += c;
    Integer v = 0;
    return ParseDecimalInt(t, v) ? v : 0;
}
double ToStrings::StrToFloat(SV S) const {
    String t(S);
    Char D = FormatSettings.DecimalSeparator;
    auto replaceFirst = [&t](Char from, SV to) {
        auto p = t.find(from);
        if (p != String::npos) t.replace(p, 1, to);
    };
    // Without the configured decimal sign in the text, the other usual one is taken for it: with a
    // comma configured, "1.5" becomes "1,5". If the configured sign is present, the other one
    // counts as grouping and is removed, so "1.234,5" becomes "1234,5".
    if (t.find(D) == String::npos) {
        if (D == u',') replaceFirst(u'.', u",");
        else if (D == u'.') replaceFirst(u',', u".");
        else if (D == u' ') { replaceFirst(u',', u" "); replaceFirst(u'.', u" "); }
    } else {
        if (D == u'.') replaceFirst(u',', u"");
        else if (D == u',') replaceFirst(u'.', u"");
    }
    // Blank text means 0 and does not reach the conversion.
    if (Trim(S).empty()) return 0;
    TFormatSettings fs = FormatSettings;
    fs.DecimalSeparator = D;
    return ::StrToFloat(t, fs);
}
// Accepts digits and separators only; a text with a sign is refused. `r` starts at 0 so that it is
// defined after a failure as well.
bool ToStrings::vals(SV sIn, double& r) const {
    r = 0;
    {
        // The common form, digits with at most one "," or "." between them and nothing else, read
        // at once: the same text the steps below hand to the reader in the end.
        char b[40];
        // `trenner` is both position and flag: a separator is accepted only from index 1 on, so 0
        // can mean that none was seen.
        size_t n = 0, trenner = 0;
        bool einfach = !sIn.empty() && sIn.size() <= sizeof b;
        for (size_t i = 0; einfach && i < sIn.size(); ++i) {
            const Char c = sIn[i];
            if (c >= u'0' && c <= u'9') {
                // `n` cannot pass the buffer, since each input character adds at most one byte and
                // longer texts were excluded above.
                b[n++] = static_cast<char>(c);
            } else if ((c == u',' || c == u'.') && trenner == 0 && i > 0 && i + 1 < sIn.size()) {
                trenner = i;
                b[n++] = '.';
            } else {
                einfach = false;
            }
        }
        if (einfach) {
            double v = 0;
            const auto res = std::from_chars(b, b + n, v);
            if (res.ec == std::errc() && res.ptr == b + n) {
                r = v;
                return true;
            }
        }
    }
    String s = Trim(sIn);
    for (Char c : s)
        if (c != u',' && c != u'.' && !IsDigit(c)) return false;
    Integer p = Pos(u',', s);
    if (p == 0) p = Pos(u'.', s);
    Integer pc = Pos(u',', s);
    if (pc > 0) s[static_cast<std::size_t>(pc - 1)] = u'.';
    // A separator at the very end is dropped: "12," is read as 12.
    if (p > 0 && p == Length(s)) {
        s.pop_back();
        p = 0;
    }
    if (p == 0) return ParseDecimal(s, r);
    double a = 0, f = 0;
    String sa = Copy(s, 1, p - 1), sf = Copy(s, p + 1);
    bool okA = ParseDecimal(sa, a), okF = ParseDecimal(sf, f);
    if (okA && okF) {
        // Read the whole number at once so that it is rounded correctly ("0.472" is 0.472).
        std::string t = StringToUtf8(sa.empty() ? String(u"0") : sa) + "." + StringToUtf8(sf.empty() ? String(u"0") : sf);
        double v = 0;
        auto res = std::from_chars(t.data(), t.data() + t.size(), v);
        if (res.ec == std::errc() && res.ptr == t.data() + t.size()) {
            r = v;
            return true;
        }
    }
    for (std::size_t i = 0; i < sf.size(); ++i) f /= 10;
    r = a + f;
    return okA && okF;
}
// Returns the number times one million. Trailing separators are treated as in vals, and blanks
// around the number are allowed.
bool ToStrings::vals1000000e(SV sIn, double& r) const {
    r = 0;
    for (Char c : sIn)
        if (c != u' ' && c != u',' && c != u'.' && !IsDigit(c)) return false;
    String s = Trim(sIn);
    Integer p = Pos(u',', s);
    if (p == 0) p = Pos(u'.', s);
    if (p > 0 && p == Length(s)) {
        s.pop_back();
        p = 0;
    }
    if (p == 0) {
        double v = 0;
        bool ok = ParseDecimal(s, v);
        r = v * 1000000.0;
        return ok;
    }
    double a = 0, f = 0;
    String sa = Copy(s, 1, p - 1), sf = Copy(s, p + 1);
    bool okA = ParseDecimal(sa, a), okF = ParseDecimal(sf, f);
    // Scaled up before it is divided down, so the steps stay on whole numbers as long as possible
    // and the truncation does not lose a unit. "7,0305" gives 305 * 1000000 / 10000 = 30500 and in
    // all 7030500.
    f *= 1000000.0;
    for (std::size_t i = 0; i < sf.size(); ++i) f /= 10;
    r = std::trunc(a * 1000000.0 + f);
    return okA && okF;
}
double ToStrings::Str2Double(SV s) const {
    double r = 0;
    return vals(s, r) ? r : 0;
}
double ToStrings::Str2Double1000000(SV s) const {
    double r = 0;
    vals1000000e(s, r);
    return r;
}
// With `streng` only digits count. Otherwise currency and grouping signs pass too, so a text of
// nothing but such signs is also accepted; a minus is refused in both modes.
bool ToStrings::IstZahl(SV s, bool streng) const {
    if (s.empty()) return false;
    for (Char c : s) {
        if (IsDigit(c)) continue;
        if (streng) return false;
        if (c == u' ' || c == u'$' || c == u',' || c == u'.' || c == u'\u2019' || c == 146 || c == 160) continue;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- number formatting

String ToStrings::IntToStr(Int64 v) const { return ::IntToStr(v); }
String ToStrings::IntToHex(UInt64 Value, Integer Digits) const { return ::IntToHex(Value, Digits); }
String ToStrings::FloatToStr(double v) const { return ::FloatToStr(v); }
String ToStrings::FloatToStrF(double Value, Integer Precision, Integer Digits) const {
    // Number format: thousands separators and `Digits` decimals; `Precision` significant digits.
    if (!std::isfinite(Value)) return ::FloatToStr(Value);
    double v = Value;
    if (Precision > 0 && v != 0) {
        // Number of digits before the decimal point. With Precision 8, 123456789 has nine, so one
        // is rounded away and 123456790 remains. Smaller numbers are left to the rounding of the
        // decimals.
        int mag = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
        int drop = mag - Precision;
        if (drop > 0) {
            double p = std::pow(10.0, drop);
            v = std::round(v / p) * p;
        }
    }
    // Formatted without the sign, which would disturb the grouping count; it is put in front at
    // the end.
    std::string f = Fixed(std::fabs(v), std::max<Integer>(Digits, 0));
    std::string ip = f.substr(0, f.find('.'));
    std::string dp = f.find('.') == std::string::npos ? std::string() : f.substr(f.find('.') + 1);
    String r;
    Char ts = TausenderTrenner();
    for (std::size_t i = 0; i < ip.size(); ++i) {
        // A separator goes in wherever the number of digits still to come is a multiple of three,
        // but not before the first digit.
        if (i > 0 && (ip.size() - i) % 3 == 0) r += ts;
        r += static_cast<Char>(ip[i]);
    }
    if (!dp.empty()) {
        r += FormatSettings.DecimalSeparator;
        for (char c : dp) r += static_cast<Char>(c);
    }
    if (v < 0) r.insert(r.begin(), u'-');
    return r;
}
// Expands Pascal-style format items of the form %[index:][-][width][.precision]type. Writes at
// most `BufLen` characters without a closing zero and returns their number, so the caller has to
// use that count. Malformed items and arguments of the wrong type raise EConvertError.
Cardinal ToStrings::FormatBuf(Char* Buffer, Cardinal BufLen, const Char* Format, Cardinal FmtLen,
                              const std::vector<TFormatArg>& Args) const {
    SV f(Format, FmtLen);
    String out;
    std::size_t next = 0;
    auto fail = [] { throw EConvertError(Uebersetze(u"Format-Fehler")); };
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != u'%') {
            out += f[i];
            continue;
        }
        if (++i >= f.size()) fail();
        if (f[i] == u'%') {
            out += u'%';
            continue;
        }
        auto number = [&](Integer& v) {
            bool any = false;
            v = 0;
            while (i < f.size() && IsDigit(f[i])) {
                // The cap keeps an endless row of digits from overflowing the Integer.
                v = std::min<Integer>(v * 10 + (f[i] - u'0'), 100000);
                ++i;
                any = true;
            }
            return any;
        };
        Integer n = 0;
        std::size_t start = i;
        // Leading digits can be an argument index or a width; only the colon tells. Without it the
        // position goes back and the digits are read again as the width. After "%2:s" the next
        // item without an index takes argument 3.
        if (number(n) && i < f.size() && f[i] == u':') {
            next = static_cast<std::size_t>(n);
            ++i;
        } else {
            i = start;
        }
        bool left = false;
        if (i < f.size() && f[i] == u'-') { left = true; ++i; }
        // -1 means that no precision was given, which is different from 0: a point without digits
        // sets 0.
        Integer width = 0, prec = -1;
        number(width);
        if (i < f.size() && f[i] == u'.') {
            ++i;
            number(prec);
        }
        // Checked before the type letter and the argument are read.
        if (i >= f.size() || next >= Args.size()) fail();
        const TFormatArg& a = Args[next++];
        // Setting this bit makes a capital type letter small, so "%D" works like "%d".
        Char t = static_cast<Char>(f[i] | 0x20);
        String piece;
        switch (t) {
            case u'd': case u'u': case u'x': {
                if (!std::holds_alternative<Int64>(a)) fail();
                Int64 v = std::get<Int64>(a);
                piece = t == u'x' ? ::IntToHex(static_cast<UInt64>(v), std::max<Integer>(prec, 1))
                                  : ::IntToStr(t == u'u' ? static_cast<Int64>(static_cast<UInt64>(v) & 0xFFFFFFFFu) : v);
                // The precision is a minimum number of digits, filled with zeros behind the sign:
                // -7 with "%.3d" gives "-007".
                if (t != u'x' && prec > 0) {
                    bool neg = !piece.empty() && piece[0] == u'-';
                    String digits = neg ? piece.substr(1) : piece;
                    if (Length(digits) < prec) digits.insert(0, static_cast<std::size_t>(prec - Length(digits)), u'0');
                    piece = neg ? u"-" + digits : digits;
                }
                break;
            }
            case u'e': case u'f': case u'g': case u'n': case u'm': {
                double v = 0;
                if (std::holds_alternative<double>(a)) v = std::get<double>(a);
                else if (std::holds_alternative<Int64>(a)) v = static_cast<double>(std::get<Int64>(a));
                else fail();
                if (t == u'f') {
                    // The limit of 300 decimals matches the buffer in Fixed.
                    std::string x = Fixed(v, prec < 0 ? 2 : std::min<Integer>(prec, 300));
                    piece = String(x.begin(), x.end());
                    for (Char& c : piece)
                        if (c == u'.') c = FormatSettings.DecimalSeparator;
                } else if (t == u'n' || t == u'm') {
                    piece = FloatToStrF(v, 18, prec < 0 ? 2 : prec);
                } else if (t == u'e') {
                    char buf[64];
                    // At most 30 decimals, so that sign, digits and exponent fit into the buffer.
                    std::snprintf(buf, sizeof buf, "%.*E", prec < 0 ? 14 : std::min<Integer>(prec, 30), v);
                    piece = String(buf, buf + std::strlen(buf));
                    for (Char& c : piece)
                        if (c == u'.') c = FormatSettings.DecimalSeparator;
                } else {
                    piece = ::FloatToStr(v);
                }
                break;
            }
            case u's':
                if (!std::holds_alternative<String>(a)) fail();
                piece = std::get<String>(a);
                // For texts the precision is a maximum length.
                if (prec >= 0 && Length(piece) > prec) piece.resize(static_cast<std::size_t>(prec));
                break;
            default:
                fail();
        }
        // The width only fills up and never cuts; "-" puts the blanks on the right.
        if (Length(piece) < width) {
            String pad(static_cast<std::size_t>(width - Length(piece)), u' ');
            piece = left ? piece + pad : pad + piece;
        }
        out += piece;
    }
    Cardinal n = static_cast<Cardinal>(std::min<std::size_t>(out.size(), BufLen));
    std::copy(out.begin(), out.begin() + n, Buffer);
    return n;
}
String ToStrings::GetStringPreis(double v) const { return FloatToStrF(v, 8, 2); }
// Blank, no-break blank and apostrophe are replaced by a point because they are no format
// characters: inside a mask they would end the number field for FormPrim.
Char ToStrings::TausenderTrenner() const {
    Char t = FormatSettings.ThousandSeparator;
    if (t == u' ' || t == u'\u00A0' || t == u'\u2019') return u'.';
    return t;
}
qkstring255 ToStrings::__Form(const qkstring255& sMask, double R) const {
    return Str2qkShortString(FormPrim(Str(sMask), R, false));
}
qkstring255 ToStrings::__LongIntForm(const qkstring255& sMask, Integer L) const {
    return Str2qkShortString(FormPrim(Str(sMask), L, true));
}
String ToStrings::_Formansi(SV Mask, double R) const { return FormPrim(String(Mask), R, false); }

// Width 0 means as long as needed. Any other width gives a right-aligned text of that length, or
// stars if the number is too long: 1234 in width 3 is "***".
String ToStrings::Str(Integer i, Integer width) const {
    if (width == 0) return ::IntToStr(i);
    return FormPrim(Rep(u'#', width), i, true);
}
String ToStrings::Str(Int64 i, Integer width) const {
    if (width == 0) return ::IntToStr(i);
    // The formatter works on doubles, so whole numbers are exact up to 2 to the power of 53.
    return FormPrim(Rep(u'#', width), static_cast<double>(i), true);
}
String ToStrings::Str(Byte i, Integer width) const { return Str(static_cast<Integer>(i), width); }
String ToStrings::NullStr(Integer i, Integer width) const {
    if (width == 0) return ::IntToStr(i);
    return FormPrim(Rep(u'@', width), i, true);
}
String ToStrings::NullStr(Int64 i, Integer width) const {
    if (width == 0) return ::IntToStr(i);
    return FormPrim(Rep(u'@', width), static_cast<double>(i), true);
}
String ToStrings::Str(double e, Integer width, Integer decimals, Char Komma) const {
    // -1 asks for up to four decimals without trailing zeros: 2.5 is first "2,5000" and then
    // "2,5".
    bool trimZeros = decimals == -1;
    if (trimZeros) decimals = 4;
    String mask = Rep(u'#', width == 0 ? 11 : width);
    // `width` covers the places before the decimal sign; the sign and the decimals are added to
    // it. `Komma` has to be "," or ".", the two signs FormPrim knows as a decimal point.
    if (decimals > 0) mask += Komma + Rep(u'#', decimals);
    String r = FormPrim(mask, e, false);
    if (width == 0) r = Trim(r);
    if (trimZeros) TrimTrailingZeros(r, Komma);
    return r;
}
String ToStrings::NullStr(double e, Integer width, Integer decimals, Char Komma) const {
    // With width 0 the eleven places remain visible, as Trim takes away blanks and not zeros: 2.5
    // with one decimal gives "00000000002,5".
    String mask = Rep(u'@', width == 0 ? 11 : width);
    if (decimals > 0) mask += Komma + Rep(u'@', decimals);
    String r = FormPrim(mask, e, false);
    if (width == 0) r = Trim(r);
    return r;
}
String ToStrings::PunktStr(Integer i, Integer width, Integer maxwidth) const {
    return PunktStr(static_cast<Int64>(i), width, maxwidth);
}
String ToStrings::PunktStr(Int64 i, Integer width, Integer maxwidth) const {
    Char sep = TausenderTrenner();
    String r;
    if (width > 0) {
        r = FormPrim(GroupMask(width, sep), static_cast<double>(i), true);
    } else {
        r = ::IntToStr(i);
        std::size_t signLen = (!r.empty() && r[0] == u'-') ? 1 : 0;
        std::size_t nd = r.size() - signLen;
        if (nd > 3 && r.find(sep) == String::npos) {
            // Inserts from the right; g / 3 - 1 is the number of separators already put in.
            // 1234567 becomes "1234.567" and then "1.234.567". The test nd > g prevents a
            // separator in front of the first digit.
            for (std::size_t g = 3; g <= 9 && nd > g; g += 3) r.insert(r.size() - g - (g / 3 - 1), 1, sep);
        }
    }
    // Aligns the finished text anew to `maxwidth`; a longer one is not cut.
    if (maxwidth > 0) {
        r = Trim(r);
        if (Length(r) < maxwidth) r.insert(0, static_cast<std::size_t>(maxwidth - Length(r)), u' ');
    }
    return r;
}
String ToStrings::PunktStr(double e, Integer width, Integer decimals, Char Komma) const {
    bool trimZeros = decimals == -1;
    if (trimZeros) decimals = 4;
    Char sep = TausenderTrenner();
    String intMask = GroupMask(width == 0 ? 11 : width, sep);
    String decMask = decimals > 0 ? Komma + Rep(u'#', decimals) : String();
    String r = FormPrim(intMask + decMask, e, false);
    // A "#" still in the text is a place FormPrim did not fill, as when a sign outside its format
    // characters ended the field early. Mask, value and both separators then go to the protocol,
    // whatever the logging switch says.
    if (r.find(u'#') != String::npos) {
        Tssobject prot;
        String line = u"pstr$" + intMask + decMask + u"$" + Str(e, 8, 5, u',') + u"$" + r + u"$" +
                      String(1, FormatSettings.DecimalSeparator) + u"$" + String(1, FormatSettings.ThousandSeparator) +
                      u"$" + FloatToStrF(e, 8, 2) + u"$" + ::FloatToStr(e) + u"$";
        prot.ssProt(line, true);
    }
    if (width == 0) r = Trim(r);
    // Comes after the formatting because the mask always writes all four decimals.
    if (trimZeros) TrimTrailingZeros(r, Komma);
    return r;
}
String ToStrings::PunktStrKV7(Int64 i, Integer width, Integer maxwidth) const {
    if (EinstellungenKV7FktNurNeuLayout()) return PunktStr(i, width, maxwidth);
    return Str(static_cast<double>(i), width, maxwidth, u',');
}
String ToStrings::PunktStrKV7(double e, Integer width, Integer decimals, Char Komma) const {
    if (EinstellungenKV7FktNurNeuLayout()) return PunktStr(e, width, decimals, Komma);
    return Str(e, width, decimals, Komma);
}
// Seven decimals are always written, trailing zeros included: 0.5 gives "0,5000000".
String ToStrings::Double2Str(double v) const { return Str(v, 0, 7, u','); }

// ---------------------------------------------------------------- keys and links

String ToStrings::int2link(Integer a, bool isam) const {
    if (!isam) return ::IntToStr(a);
    // Shifting the unsigned form brings in zeros for negative numbers as well.
    auto u = static_cast<std::uint32_t>(a);
    String r(5, u'\0');
    // The 32 bits are spread over 4 + 4 * 7 bits, highest first, so comparing the texts orders
    // them like the numbers. Flipping the sign bit puts negatives in front: -1 starts with 71, 1
    // with 81. The low 1 here and the high bit in the other four keep each character different
    // from zero.
    r[0] = static_cast<Char>((((u >> 28) & 0xF) ^ 0x8) << 4 | 0x1);
    r[1] = static_cast<Char>(((u >> 21) & 0x7F) | 0x80);
    r[2] = static_cast<Char>(((u >> 14) & 0x7F) | 0x80);
    r[3] = static_cast<Char>(((u >> 7) & 0x7F) | 0x80);
    r[4] = static_cast<Char>((u & 0x7F) | 0x80);
    return r;
}
String ToStrings::link2KeyStr(Integer a, bool isam) const { return int2link(a, isam); }
String ToStrings::str2link(SV s, bool isam) const {
    // Two texts are answered before any conversion: an empty one with "0" and "sonstige" with an
    // empty link. Other texts that are no number give the link of 0.
    if (s.empty()) return u"0";
    if (s == u"sonstige") return {};
    return int2link(StrToInt_(s), isam);
}
// Counts a key up by one, through 0 to 9, A to Z and a to z. The last character that can still
// grow is raised: "A9" gives "AA", "AZ" gives "Aa". An empty result means that no position was
// left to raise.
String ToStrings::IncStr(SV s, Byte b, Char Leerz) const {
    String t = PadCut(s, b, true);
    if (Leerz != u' ') t = CharReplace(t, u' ', Leerz);
    for (int k = b; k >= 1; --k) {
        Char& c = t[static_cast<std::size_t>(k - 1)];
        if (c < u'z') {
            if (c == u'9') c = u'A';
            else if (c == u'Z') c = u'a';
            else if (c < u'0') c = u'0';
            else c = static_cast<Char>(c + 1);
            return t;
        }
        // Carry: a position that stood at the end restarts at "0" and the loop goes on to its left
        // neighbour. With three characters, "1zz" becomes "200".
        if (k - 1 == 2) {
            if (t.size() >= 3) t[2] = u'0';
        } else if (k - 1 == 1) {
            if (t.size() >= 2) t[1] = u'0';
            if (t.size() >= 3) t[2] = u'0';
        }
    }
    return {};
}

// ---------------------------------------------------------------- lists

void ToStrings::explode(SV trenner, SV s, std::vector<String>* ts) const {
    if (!ts) return;
    // `s` must not be a view of a string in this list, which is emptied before the splitting
    // starts.
    ts->clear();
    if (trenner.empty()) {
        ts->emplace_back(s);
        return;
    }
    std::size_t start = 0;
    bool first = true;
    while (true) {
        std::size_t p = s.find(trenner, start);
        if (p == SV::npos) break;
        SV part = s.substr(start, p - start);
        // An empty part is dropped only at the very front; later ones are kept. ",a,,b" gives "a",
        // "" and "b".
        if (!(first && part.empty())) ts->emplace_back(part);
        first = false;
        start = p + trenner.size();
    }
    // The rest is added even when empty, so an empty text gives one empty entry.
    ts->emplace_back(s.substr(start));
}
String ToStrings::implode(SV trenner, const std::vector<String>& ts) const {
    String r;
    for (const String& x : ts) {
        r += x;
        // The separator follows the last entry too: "a" and "b" give "a;b;". Splitting that again
        // yields an additional empty entry at the end.
        r += trenner;
    }
    return r;
}
void ToStrings::explode(SV trenner, SV s, TStrings* ts) const {
    if (!ts) return;
    std::vector<String> parts;
    // Split into a list of its own first, so `ts` is changed only when all parts have been taken
    // out of `s`.
    explode(trenner, s, &parts);
    ts->Clear();
    for (const String& p : parts) ts->Add(p);
}
String ToStrings::implode(SV trenner, const TStrings& ts) const {
    String r;
    for (Integer i = 0; i < ts.Count(); ++i) {
        r += ts.Get(i);
        r += trenner;
    }
    return r;
}
bool ToStrings::LoadIntoStringsReadOnly(const String& aFileName, std::vector<String>& aStrings) const {
    std::ifstream in(StringToUtf8(aFileName), std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    std::string data = ss.str();
    // The byte order mark would otherwise become part of the first line.
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);
    // Invalid UTF-8 (a replacement character that the file does not hold) means an 8-bit file.
    String text = Utf8ToString(data);
    if (text.find(u'\uFFFD') != String::npos && data.find("\xEF\xBF\xBD") == std::string::npos) text = AnsiToString(data);
    // Emptied only after the file has been read, so the caller keeps the old lines when it cannot
    // be opened.
    aStrings.clear();
    std::size_t start = 0;
    // A line break at the end of the file adds no empty line: "a", break, "b", break gives two
    // lines, and an empty file none.
    while (start < text.size()) {
        std::size_t e = text.find(u'\n', start);
        String line = text.substr(start, e == String::npos ? String::npos : e - start);
        if (!line.empty() && line.back() == u'\r') line.pop_back();
        aStrings.push_back(std::move(line));
        if (e == String::npos) break;
        start = e + 1;
    }
    return true;
}
bool ToStrings::LoadIntoStringsReadOnly(const String& aFileName, TStrings& aStrings) const {
    std::vector<String> lines;
    // Read before BeginUpdate, so a failure neither changes the list nor leaves an update open.
    if (!LoadIntoStringsReadOnly(aFileName, lines)) return false;
    aStrings.BeginUpdate();
    aStrings.Clear();
    for (const String& l : lines) aStrings.Add(l);
    aStrings.EndUpdate();
    return true;
}
