/*
 * Converts a stored value to the type a caller asks for by switching on the variant alternative it
 * holds (0 NULL, 1 integer, 2 double, 3 text, 4 BLOB). The numeric and boolean conversions turn
 * text and BLOBs into a trimmed string through AsString and parse that, so a BLOB counts as the
 * UTF-8 text it spells. Blank text gives 0 or false; text that cannot be parsed raises
 * EConvertError.
 */
#include "platform/db/db_value.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <cmath>

namespace {

// Tries the process separators first, then a dot, so "1.5" still parses where the process uses a
// comma.
bool TextToFloat(const String& s, double& v) {
    if (TryStrToFloat(s, v)) return true;
    TFormatSettings dot;
    dot.DecimalSeparator = u'.';
    return TryStrToFloat(s, v, dot);
}

} // namespace

String TDBValue::AsString() const {
    switch (d_.index()) {
    case 1:
        return IntToStr(std::get<1>(d_));
    case 2:
        return FloatToStr(std::get<2>(d_));
    case 3:
        return std::get<3>(d_);
    case 4: {
        const TBytes& b = std::get<4>(d_);
        return Utf8ToString(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    }
    default:
        return {};
    }
}

Int64 TDBValue::AsLargeInt() const {
    switch (d_.index()) {
    case 1:
        return std::get<1>(d_);
    case 2: {
        double f = std::get<2>(d_);
        // The bound lies just inside the Int64 range (about 9.223e18), because llround has no
        // defined result beyond it or for NaN and infinity.
        if (!std::isfinite(f) || f >= 9.2e18 || f <= -9.2e18)
            throw EConvertError(u"'" + FloatToStr(f) + u"' is not a valid integer value");
        return static_cast<Int64>(std::llround(f));
    }
    case 0:
        return 0;
    default: {
        String s = Trim(AsString());
        if (s.empty()) return 0;
        Int64 v = 0;
        // Parsing as an integer first keeps values above 2^53 exact, which a double would round.
        // "2.5" fails here and becomes 3 by way of the double.
        if (TryStrToInt64(s, v)) return v;
        double f = 0;
        if (TextToFloat(s, f) && std::isfinite(f) && f < 9.2e18 && f > -9.2e18)
            return static_cast<Int64>(std::llround(f));
        throw EConvertError(u"'" + s + u"' is not a valid integer value");
    }
    }
}

Integer TDBValue::AsInteger() const {
    Int64 v = AsLargeInt();
    if (v > 0x7FFFFFFF || v < -0x7FFFFFFF - 1) throw EConvertError(IntToStr(v) + u" is out of the Integer range");
    return static_cast<Integer>(v);
}

double TDBValue::AsFloat() const {
    switch (d_.index()) {
    case 1:
        return static_cast<double>(std::get<1>(d_));
    case 2:
        return std::get<2>(d_);
    case 0:
        return 0;
    default: {
        String s = Trim(AsString());
        if (s.empty()) return 0;
        double f = 0;
        if (TextToFloat(s, f)) return f;
        throw EConvertError(u"'" + s + u"' is not a valid floating point value");
    }
    }
}

bool TDBValue::AsBoolean() const {
    switch (d_.index()) {
    case 0:
        return false;
    case 1:
        return std::get<1>(d_) != 0;
    case 2:
        return std::get<2>(d_) != 0;
    default: {
        String s = Trim(AsString());
        // The whole text must match: the text "2" raises an error, although the number 2 is true.
        for (const Char* t : {u"1", u"T", u"TRUE", u"Y", u"YES"})
            if (SameText(s, t)) return true;
        for (const Char* f : {u"", u"0", u"F", u"FALSE", u"N", u"NO"})
            if (SameText(s, f)) return false;
        throw EConvertError(u"'" + s + u"' is not a valid boolean value");
    }
    }
}

TBytes TDBValue::AsBytes() const {
    switch (d_.index()) {
    case 0:
        return {};
    case 4:
        return std::get<4>(d_);
    default: {
        std::string u = StringToUtf8(AsString());
        return TBytes(u.begin(), u.end());
    }
    }
}
