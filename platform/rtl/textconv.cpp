/*
 * Converts text between UTF-16, UTF-8 and Windows-1252, with UTF-16 as the hub: the direct routes
 * between the two byte forms go through it. Decoders read one sequence at a time and put U+FFFD in
 * place of what is malformed, so they do not fail on bad input; characters without a 1252 byte
 * become "?". The encoding functions at the end pick a converter by TEncoding and handle the two
 * UTF-16 byte orders themselves. The functions keep no state between calls.
 */
#include "platform/rtl/textconv.h"

namespace {

// 0x80..0x9F of Windows-1252; unassigned bytes keep their C1 value.
constexpr Char k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes a lead byte that shows the length, then six bits per following byte. U+20AC takes the
// third branch and gives E2 82 AC. Surrogates are not checked here; StringToUtf8 has replaced them
// before the call.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Above U+FFFF the value less 0x10000 is split into two halves of ten bits. For U+1F4FB that
// leaves 0xF4FB, giving D83D and DCFB. The caller must keep cp at or below 0x10FFFF, or the halves
// leave the surrogate range.
void appendUtf16(String& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<Char>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<Char>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<Char>(cp));
    }
}

}  // namespace

// utf8_ is built from message_ because msg has been moved from by then; this relies on message_
// being initialised first.
Exception::Exception(String msg) : message_(std::move(msg)), utf8_(StringToUtf8(message_)) {}

String Utf8ToString(std::string_view in) {
    String out;
    // Enough for any input, since no sequence yields more units than it has bytes; four bytes give
    // two units.
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        // The top bits of the lead byte tell how many bytes follow, and the mask keeps its share
        // of the value. A stray following byte or a lead of F8 and above matches no pattern and is
        // replaced alone.
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= in.size()) { ok = false; break; }
            unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Each length has a smallest value it may carry. C0 AF decodes to 0x2F, which fits in one
        // byte, so it is refused.
        bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Skips only the lead byte, so a valid character right after a broken start is not
            // lost: C3 followed by "A" gives U+FFFD and "A". The encoded surrogate ED A0 80 gives
            // three replacements for the same reason.
            ++i;
            continue;
        }
        appendUtf16(out, cp);
        i += extra + 1;
    }
    return out;
}

std::string StringToUtf8(std::u16string_view s) {
    std::string out;
    StringToUtf8(s, out);
    return out;
}

void StringToUtf8(std::u16string_view s, std::string& out) {
    out.clear();
    // Exact for ASCII only; other characters need up to three bytes per unit, and then the buffer
    // grows.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // Joins a pair only when the second half is really there. D83D DCFB gives 0x10000 + 0xF400
        // + 0xFB = U+1F4FB; a half on its own falls to the next branch.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
}

Char AnsiCharToChar(unsigned char c) {
    // Only 0x80 to 0x9F differ from Unicode; the other bytes equal their code points.
    if (c >= 0x80 && c < 0xA0) return k1252High[c - 0x80];
    return c;
}

unsigned char CharToAnsiChar(Char c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // Searches the table backwards: U+20AC is found at index 0 and gives 0x80. U+0080 is not in
    // the table, so it becomes "?".
    for (int i = 0; i < 32; ++i)
        if (k1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

String AnsiToString(std::string_view ansi) {
    String out;
    out.reserve(ansi.size());
    for (char c : ansi) out.push_back(AnsiCharToChar(static_cast<unsigned char>(c)));
    return out;
}

AnsiString StringToAnsi(std::u16string_view s) {
    // One byte per character at most (a surrogate pair gives one "?").
    AnsiString out(s.size(), '\0');
    size_t k = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        Char c = s[i];
        if (c < 0x80) {
            out[k++] = static_cast<char>(c);
            continue;
        }
        // Handled before CharToAnsiChar, which sees one unit at a time and would give two question
        // marks for the pair.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            out[k++] = '?';
            ++i;
            continue;
        }
        out[k++] = static_cast<char>(CharToAnsiChar(c));
    }
    // Cuts off the bytes left unused because pairs gave one byte for two units.
    out.resize(k);
    return out;
}

std::string AnsiToUtf8(std::string_view ansi) { return StringToUtf8(AnsiToString(ansi)); }
// Malformed UTF-8 ends up as "?", by way of U+FFFD, which has no 1252 byte.
AnsiString Utf8ToAnsi(std::string_view utf8) { return StringToAnsi(Utf8ToString(utf8)); }

// Applies the same rules as Utf8ToString, but the first bad sequence ends the check with false
// instead of being replaced.
bool IstUtf8MitNichtAscii(std::string_view in) {
    bool nichtAscii = false;
    for (size_t i = 0; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        // Makes sure the whole sequence fits before its bytes are read. In "cut " followed by C3
        // the lead is at 4 and the size is 5, so 4 + 1 >= 5 answers false.
        if (i + static_cast<size_t>(extra) >= in.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        const bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        nichtAscii = true;
        i += static_cast<size_t>(extra) + 1;
    }
    return nichtAscii;
}

std::string EncodingPreamble(TEncoding enc) {
    switch (enc) {
    case TEncoding::UTF8: return "\xEF\xBB\xBF";
    case TEncoding::Unicode: return "\xFF\xFE";
    case TEncoding::BigEndianUnicode: return "\xFE\xFF";
    default: return {};
    }
}

size_t DetectEncodingPreamble(std::string_view b, TEncoding& enc) {
    // substr shortens itself to what is there, so input shorter than the mark simply does not
    // match.
    if (b.substr(0, 3) == "\xEF\xBB\xBF") { enc = TEncoding::UTF8; return 3; }
    if (b.substr(0, 2) == "\xFF\xFE") { enc = TEncoding::Unicode; return 2; }
    if (b.substr(0, 2) == "\xFE\xFF") { enc = TEncoding::BigEndianUnicode; return 2; }
    return 0;
}

String DecodeText(std::string_view bytes, TEncoding enc) {
    switch (enc) {
    case TEncoding::UTF8: return Utf8ToString(bytes);
    case TEncoding::Unicode:
    case TEncoding::BigEndianUnicode: {
        const bool le = enc == TEncoding::Unicode;
        String out;
        // The extra unit holds the replacement for an odd last byte.
        out.reserve(bytes.size() / 2 + 1);
        size_t i = 0;
        for (; i + 1 < bytes.size(); i += 2) {
            const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
            // The bytes FC 00 give 0x00FC in little endian and 0xFC00 in big endian. Units are not
            // checked, so a lone surrogate passes through unchanged.
            out.push_back(static_cast<Char>(le ? (a | (b << 8)) : ((a << 8) | b)));
        }
        if (i < bytes.size()) out.push_back(Char(0xFFFD));
        return out;
    }
    default: return AnsiToString(bytes);
    }
}

std::string EncodeText(std::u16string_view s, TEncoding enc) {
    switch (enc) {
    case TEncoding::UTF8: return StringToUtf8(s);
    case TEncoding::Unicode:
    case TEncoding::BigEndianUnicode: {
        const bool le = enc == TEncoding::Unicode;
        std::string out;
        out.reserve(s.size() * 2);
        // Works by unit, so a surrogate pair becomes four bytes and a lone half is written as it
        // is.
        for (Char c : s) {
            const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
            out.push_back(le ? lo : hi);
            out.push_back(le ? hi : lo);
        }
        return out;
    }
    default: return StringToAnsi(s);
    }
}
