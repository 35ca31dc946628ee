// Typed values of the entry field: texts with slashed zeros, numbers through the picture, the
// decimal reading with a comma, and the completion of abbreviated dates and times.
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Stands in for the digit 0 in fields with MitNull: SetValue writes it and GetValue turns it back,
// so callers see plain digits.
constexpr Char kNullStrich = 0x00D8;  // Ø

String MitStrichNull(String s) {
    for (Char& ch : s)
        if (ch == u'0') ch = kNullStrich;
    return s;
}

String OhneStrichNull(String s) {
    for (Char& ch : s)
        if (ch == kNullStrich) ch = u'0';
    return s;
}

// The numeric readers and ErstesZeichen look at no more than the first 255 characters of the
// field.
String Kurz(String s) {
    if (s.size() > 255) s.resize(255);
    return s;
}

String VonKurz(const qkstring255& s) { return AnsiToString(s.view()); }

qkstring255 ZuKurz(const String& s) { return qkstring255(StringToAnsi(s)); }

// The picture SetzeZahl installs when the field has none. Byte needs three places for 255; reals
// get eight places before the point and two after.
const char* Vorgabebild(qkeditdatatype t) {
    switch (t) {
    case dtByte: return "###";
    case dtInteger: case dtWord: case dtLongint: return "########";
    default: return "########.##";
    }
}

bool IstGanzzahlTyp(qkeditdatatype t) { return t == dtInteger || t == dtWord || t == dtByte || t == dtLongint; }

// Takes an Int64 so that a value just beyond the type can still be recognised instead of wrapping:
// 256 for dtByte gives false.
bool InBereich(qkeditdatatype t, Int64 v) {
    switch (t) {
    case dtByte: return v >= 0 && v <= 255;
    case dtWord: return v >= 0 && v <= 65535;
    default: return v >= std::numeric_limits<Integer>::min() && v <= std::numeric_limits<Integer>::max();
    }
}

// Blanks, an optional sign and at least one digit: an integer, whatever its size.
bool IstGanzzahlText(StringView s) {
    size_t i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
    size_t ziffern = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i, ++ziffern;
    while (i < s.size() && s[i] == u' ') ++i;
    // The end of the text must be reached, so "12a" fails, and a lone "-" fails for want of a
    // digit. A number too long for Int64 still passes, which is how callers tell it from plain
    // text.
    return ziffern > 0 && i == s.size();
}

// A number too wide for its picture: the picture's digit positions filled with "*".
bool IstUeberlauf(StringView s) {
    bool stern = false;
    for (Char ch : s) {
        if (ch == u'*') stern = true;
        else if (ch != u' ' && ch != u'.' && ch != u',' && ch != u'-' && ch != u'+' && ch != u'$') return false;
    }
    // At least one star is required, so a blank text is no overflow. "***,**" gives true; "1**"
    // gives false at its digit.
    return stern;
}

// The runtime's Val for reals: leading blanks, sign, digits with a point, exponent; the error
// code is the 1-based position of the first character that does not fit.
double Val(StringView s, Integer& code) {
    size_t i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    const size_t anfang = i;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
    size_t ziffern = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i, ++ziffern;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i, ++ziffern;
    }
    // The exponent is consumed only when digits follow it. In "1e" the position stays on the e,
    // and the error code becomes 2.
    if (ziffern > 0 && i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == u'-' || s[j] == u'+')) ++j;
        size_t e = 0;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') ++j, ++e;
        if (e > 0) i = j;
    }
    if (ziffern == 0 || i != s.size()) {
        // Without any digit the error points at the first non-blank character, or at 1 for an
        // empty text. With digits it points just behind the last character that fitted: "12x"
        // gives 3.
        code = static_cast<Integer>(ziffern == 0 ? (s.empty() ? 1 : anfang + 1) : i + 1);
        return 0;
    }
    code = 0;
    std::string a;
    for (size_t k = anfang; k < s.size(); ++k) a += static_cast<char>(s[k]);
    return std::strtod(a.c_str(), nullptr);
}

}  // namespace

namespace kv::detail {

// Reads a decimal with a comma by parsing the whole part and the fraction separately: "-3,25"
// gives -3 and 25, the 25 becomes 0.25, and the sign decides that it is subtracted, giving -3.25.
// A character outside blanks, digits, comma, minus and point yields 0 with fehler left at 0.
// Without a comma the text goes straight to Val.
double StrToExtKomma(StringView s, Integer& fehler) {
    fehler = 0;
    for (Char ch : s)
        if (ch != u' ' && ch != u',' && ch != u'-' && ch != u'.' && !(ch >= u'0' && ch <= u'9')) return 0;
    String t(s);
    const size_t komma = t.find(u',');
    if (komma == String::npos) return Val(t, fehler);
    // A comma at the very end, as in "12,", is dropped so that no empty fraction is split off.
    if (t.back() == u',') t.pop_back();
    const size_t k = t.find(u',');
    const String a = t.substr(0, k);
    const String b = k == String::npos ? String() : t.substr(k + 1);
    double va = 0;
    if (!a.empty()) va = Val(a, fehler);
    double vb = 0;
    // An error in the whole part is discarded, and only the fraction can still report one. That
    // lets "-,5" through, whose whole part is a bare sign, as -0.5.
    fehler = 0;
    if (!b.empty()) vb = Val(b, fehler);
    // One division per character of the fraction keeps leading zeros in effect: "05" is parsed as
    // 5 and becomes 0.05.
    for (size_t i = 0; i < b.size(); ++i) vb /= 10;
    // The sign comes from the text because va cannot show it when the whole part is zero: "-0,5"
    // must give -0.5.
    const size_t erstes = t.find_first_not_of(u' ');
    const bool negativ = erstes != String::npos && t[erstes] == u'-';
    return negativ ? va - vb : va + vb;
}

// Decodes the six-byte real: b[0] is the exponent with an offset of 129, b[1] to b[5] hold a
// 39-bit fraction, lowest byte first, and the top bit of b[5] is the sign. An exponent byte of 0
// means zero whatever the other bytes hold. Exponent 129 with an empty fraction is 1.0.
double Real48ZuDouble(const TReal48& r) {
    if (r.b[0] == 0) return 0;
    UInt64 bruch = 0;
    for (int i = 5; i >= 1; --i) bruch = (bruch << 8) | r.b[i];
    // Removes the sign, which was shifted in as bit 39.
    bruch &= (UInt64{1} << 39) - 1;
    const double m = 1.0 + static_cast<double>(bruch) / static_cast<double>(UInt64{1} << 39);
    const double v = std::ldexp(m, static_cast<int>(r.b[0]) - 129);
    return (r.b[5] & 0x80) ? -v : v;
}

// The inverse of Real48ZuDouble. For 6.0, m is 1.5 and e is 2, so the exponent byte is 131 and the
// fraction is half of 2^39. NaN and values too small for the format give the same result as 0.
TReal48 DoubleZuReal48(double d) {
    TReal48 r;
    if (d == 0 || std::isnan(d)) return r;
    const bool negativ = d < 0;
    int e = 0;
    double m = std::isinf(d) ? 2.0 : std::frexp(std::fabs(d), &e) * 2;  // m in [1, 2)
    --e;
    UInt64 bruch = static_cast<UInt64>(std::nearbyint((m - 1) * static_cast<double>(UInt64{1} << 39)));
    // Rounding can push the fraction up to a full 2^39, which means m reached 2. It is carried
    // into the exponent, or it would spill into the sign bit.
    if (bruch >= (UInt64{1} << 39)) {
        bruch = 0;
        ++e;
    }
    int exponent = std::isinf(d) ? 256 : e + 129;
    if (exponent < 1) return r;
    // Too large a value, infinity included, becomes the largest magnitude the format can hold.
    if (exponent > 255) {
        exponent = 255;
        bruch = (UInt64{1} << 39) - 1;
    }
    r.b[0] = static_cast<Byte>(exponent);
    for (int i = 1; i <= 5; ++i) {
        r.b[i] = static_cast<Byte>(bruch & 0xFF);
        bruch >>= 8;
    }
    if (negativ) r.b[5] |= 0x80;
    return r;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// Setters

void TqkEdit::SetValue(const String& s) {
    // The 8-bit string overloads pass through here as well; numbers and single characters go to
    // SetText without this replacement.
    const String t = MitNull ? MitStrichNull(s) : s;
    SetText(t);
    if (Text().empty() && !LeerErlaubt) {
        ClearAuswahl();
    } else if (auswahlbox) {
        AddAuswahl(t);
        // The pointer is a member, so it is tested afresh after the call to AddAuswahl.
        if (auswahlbox) auswahlbox->SetText(t);
    }
}

void TqkEdit::SetValue(const qkstring255& s) { SetValue(VonKurz(s)); }
void TqkEdit::SetValue(const AnsiString& s) { SetValue(AnsiToString(s)); }

void TqkEdit::SetValue(Char c) { SetText(c == 0 ? String() : String(1, c)); }
// The step through Byte keeps codes above 127 from being sign-extended: 0xE4 becomes 0x00E4.
void TqkEdit::SetValue(AnsiChar c) { SetValue(static_cast<Char>(static_cast<Byte>(c))); }

// The common route of the numeric setters: the value is formatted through the picture, trimmed and
// shown. It is also remembered, so that LeseGanzzahl and LeseReal can return it when the text is
// only stars. Text fields ignore the call.
void TqkEdit::SetzeZahl(double v) {
    if (FDataType == dtChar || FDataType == dtString) return;
    const String bildVorher = VonKurz(FPictureMask);
    // An unchanged value with an unchanged picture leaves the text alone. LeseReal updates the
    // same remembered values, so writing back what was just read does not reformat what the user
    // typed. Until start is set, nothing counts as unchanged.
    if ((FDataType == dtDouble || FDataType == dtExtended) && start &&
        v == (FDataType == dtDouble ? altdouble : altextended) && bildVorher == altpicturemask)
        return;
    if (FPictureMask.empty()) SetPictureMask(qkstring255(Vorgabebild(FDataType)));
    wertGeschrieben_ = true;
    letzterWert_ = v;
    String t;
    // Clamped before the cast, because converting a double beyond the Integer range is undefined.
    if (IstGanzzahlTyp(FDataType))
        t = VonKurz(Strings().__LongIntForm(FPictureMask, static_cast<Integer>(std::clamp<double>(
                                                            v, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()))));
    else
        t = VonKurz(Strings().__Form(FPictureMask, v));
    t = Strings().trim(t);
    switch (FDataType) {
    case dtDouble:
        if (FormatSettings.DecimalSeparator != u',')
            for (Char& ch : t)
                if (ch == u',') ch = FormatSettings.DecimalSeparator;
        SetText(t);
        altdouble = v;
        break;
    case dtExtended:
        if (t != Text()) SetText(t);
        altextended = v;
        break;
    // Returns early: the remembered picture and start serve only the comparison for dtDouble and
    // dtExtended.
    default: SetText(t); return;
    }
    altpicturemask = VonKurz(FPictureMask);
    start = true;
}

void TqkEdit::SetValue(Byte b) { SetzeZahl(b); }
void TqkEdit::SetValue(Word w) { SetzeZahl(w); }
void TqkEdit::SetValue(Integer l) { SetzeZahl(l); }
void TqkEdit::SetValue(const TReal48& r) { SetzeZahl(kv::detail::Real48ZuDouble(r)); }
void TqkEdit::SetValue(long double e) { SetzeZahl(static_cast<double>(e)); }
void TqkEdit::SetValue(double d) { SetzeZahl(d); }
void TqkEdit::SetValue(float s) { SetzeZahl(s); }

// ---------------------------------------------------------------------------------------------
// Getters

Word TqkEdit::GetValue(String& s) {
    s = MitNull ? OhneStrichNull(Text()) : Text();
    return 0;
}

Word TqkEdit::GetValue(AnsiString& s) {
    String t;
    GetValue(t);
    s = StringToAnsi(t);
    return 0;
}

Word TqkEdit::GetValue(qkstring255& s, Integer maxlaenge) {
    AnsiString a;
    GetValue(a);
    // The limit counts bytes of the 8-bit text, after conversion; a negative maxlaenge sets none.
    if (maxlaenge >= 0 && Integer(a.size()) > maxlaenge) a.resize(size_t(maxlaenge));
    s = qkstring255(a);
    return 0;
}

namespace {
// The first character of the text in the 8-bit code page without trailing blanks and leading
// blanks and character-0 codes; 0 when nothing is left.
AnsiChar ErstesZeichen(const String& text) {
    const qkstring255 t = Strings().TrimSpacesmit0(ZuKurz(Kurz(text)));
    // qkstring255 counts its characters from 1.
    return t.empty() ? AnsiChar(0) : t[1];
}
}  // namespace

Word TqkEdit::GetValue(AnsiChar& c) {
    c = ErstesZeichen(Text());
    return 0;
}

Word TqkEdit::GetValue(Char& c) {
    const AnsiChar a = ErstesZeichen(Text());
    // Decoded through the code page rather than cast, so that a character outside ASCII gets its
    // proper Unicode code.
    c = a == 0 ? Char(0) : AnsiToString(std::string_view(&a, 1))[0];
    return 0;
}

Word TqkEdit::GetValueX(qkstring255& s) { return GetValue(s, 255); }

// Sets v on every path, so the callers that ignore the result still get a defined value. In a
// dtByte field "200" reads as 200, "300" as the value last written (0 if there was none), and
// "abc" as 0 with a false result.
bool TqkEdit::LeseGanzzahl(Int64& v) {
    const String t = Kurz(Text());
    Int64 w = 0;
    if (TryStrToInt64(t, w) && InBereich(FDataType, w)) {
        v = w;
        return true;
    }
    // A text too wide for the picture, or a value beyond the type's range, keeps the value last
    // written rather than reading as 0 or wrapping round.
    if (IstUeberlauf(t) || IstGanzzahlText(t)) {
        v = wertGeschrieben_ ? static_cast<Int64>(letzterWert_) : 0;
        return true;
    }
    v = 0;
    return false;
}

double TqkEdit::LeseReal() {
    const String t = Kurz(Text());
    if (IstGanzzahlTyp(FDataType)) {
        Int64 v = 0;
        LeseGanzzahl(v);
        return static_cast<double>(v);
    }
    double r = 0;
    if (IstUeberlauf(t)) {
        r = wertGeschrieben_ ? letzterWert_ : 0;
    } else {
        Integer fehler = 0;
        r = kv::detail::StrToExtKomma(t, fehler);
        if (fehler != 0) r = 0;
    }
    // Remembered for the comparison in SetzeZahl.
    if (FDataType == dtDouble) altdouble = r;
    if (FDataType == dtExtended) altextended = r;
    return r;
}

Word TqkEdit::GetValueX(Byte& b) {
    Int64 v = 0;
    LeseGanzzahl(v);
    b = static_cast<Byte>(v);
    return 0;
}

Word TqkEdit::GetValueX(Word& w) {
    Int64 v = 0;
    LeseGanzzahl(v);
    w = static_cast<Word>(v);
    return 0;
}

Word TqkEdit::GetValueX(Integer& l) {
    Int64 v = 0;
    LeseGanzzahl(v);
    l = static_cast<Integer>(v);
    return 0;
}

Word TqkEdit::GetValueX(TReal48& r) {
    r = kv::detail::DoubleZuReal48(LeseReal());
    return 0;
}

Word TqkEdit::GetValueX(long double& e) {
    e = LeseReal();
    return 0;
}

Word TqkEdit::GetValueX(double& d) {
    d = LeseReal();
    return 0;
}

Word TqkEdit::GetValueX(float& s) {
    s = static_cast<float>(LeseReal());
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Input

void TqkEdit::KeyPress(Char& Key) {
    // The base handler runs first and may swallow the key by setting it to 0.
    TEdit::KeyPress(Key);
    if (Key == 0 || !IstGanzzahlTyp(FDataType)) return;
    if (!(Key >= u'0' && Key <= u'9') && Key != u'-') return;
    String t = Text();
    const Integer start = std::min<Integer>(SelStart(), Integer(t.size()));
    // Builds the text as it would look after the key, with the selection replaced, so that the
    // result is judged and not the key. With "25" in a dtByte field, a 6 at the end would give 256
    // and is refused.
    t.replace(size_t(start), size_t(std::min<Integer>(SelLength(), Integer(t.size()) - start)), 1, Key);
    Int64 v = 0;
    const bool zahl = TryStrToInt64(t, v);
    // The second case catches numbers too long even for Int64. Unfinished input such as a lone "-"
    // is neither, and stays allowed.
    if ((zahl && !InBereich(FDataType, v)) || (!zahl && IstGanzzahlText(t))) Key = 0;
}

void TqkEdit::KorrekturDatumEingabe() {
    qkstring255 s;
    GetValue(s, 255);
    // Reading and writing through GetValue and SetValue keeps slashed zeros away from the
    // completion and puts them back afterwards.
    SetValue(ZuKurz(Dates().VervollstaendigeDatum(VonKurz(s), false)));
}

void TqkEdit::KorrekturZeitEingabe() {
    qkstring255 s;
    GetValue(s, 255);
    SetValue(ZuKurz(Dates().VervollstaendigeUhrzeit(VonKurz(s))));
}
