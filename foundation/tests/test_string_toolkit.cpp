/*
 * Checks the string service behind Strings(): trimming and padding, searching and cutting,
 * conversion between text kinds, number formatting and parsing, link keys, and reading and
 * splitting of lines. Most calls are plain functions of their arguments, so a test is a row of
 * inputs with expected outputs. Two things reach in from outside: the global FormatSettings, which
 * the GermanNumbers fixture sets and restores, and the hooks in EinstellungenHooks, which a test
 * has to clear again. Several byte-oriented types are covered too, since their layout and length
 * limits matter as much as their text.
 */
#include "foundation/services.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

namespace {


// German number settings for the duration of a test.
class GermanNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        // FormatSettings is global; without the copy, the comma would leak into tests that follow.
        saved_ = FormatSettings;
        FormatSettings.DecimalSeparator = u',';
        FormatSettings.ThousandSeparator = u'.';
    }
    void TearDown() override { FormatSettings = saved_; }
    TFormatSettings saved_;
};

std::string U8(const String& s) { return StringToUtf8(s); }

TEST(StringToolkit, GlobalReference) { EXPECT_EQ(oStrings, &Strings()); }

TEST(StringToolkit, TrimPadCut) {
    EXPECT_EQ(Strings().trim(u"\t a b \r\n"), u"a b");
    EXPECT_EQ(Strings().PadCh(u"ab", u'.', 4), u"ab..");
    // Padding never shortens: a text longer than the width comes back whole.
    EXPECT_EQ(Strings().Pad(u"abcde", 3), u"abcde");
    EXPECT_EQ(Strings().LeftPad(u"7", 3), u"  7");
    EXPECT_EQ(Strings().CharStr(u'-', 3).Ansi(), "---");
    EXPECT_EQ(Strings().Center(qkstring255("ab"), 6).Ansi(), "  ab  ");
    // Three blanks have to be shared out; the odd one goes to the right.
    EXPECT_EQ(Strings().Center(qkstring255("abc"), 6).Ansi(), " abc  ");
    EXPECT_EQ(Strings().CenterCh(qkstring255("abcdef"), '*', 4).Ansi(), "abcdef");
    EXPECT_EQ(Strings()._TrimSpaces(qkstring255(" \tab \t")).Ansi(), "ab");
    EXPECT_EQ(Strings()._TrimLastSpaces(u" ab \t"), u" ab");
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    EXPECT_EQ(Strings().TrimSpacesmit0(qkstring255(std::string_view("\0 ab  ", 6))).Ansi(), "ab");
    EXPECT_TRUE(Strings().Empty(String(u" \0 ", 3)));
    EXPECT_FALSE(Strings().Empty(u" x"));
    // Only a to z are changed here; the umlaut needs AnsiUpperCase.
    EXPECT_EQ(Strings().FastUpperCase(u"aäz"), u"AäZ");
    EXPECT_EQ(Strings().AnsiUpperCase(u"aäz"), u"AÄZ");
    EXPECT_EQ(Strings().StLocase(qkstring255(StringToAnsi(u"ÄB"))).Ansi(), StringToAnsi(u"äb"));
}

TEST(StringToolkit, PadCutForKeysAndTexts) {
    // The last argument permits cutting. Without it a longer text keeps its full length.
    EXPECT_EQ(Strings().PadCut(u"abcdef", 3, false), u"abcdef");
    EXPECT_EQ(Strings().PadCut(u"abcdef", 3, true), u"abc");
    EXPECT_EQ(Strings().PadCut(u"ab", 4, true), u"ab  ");
    EXPECT_EQ(Strings().PadCutUpcase(u"ab", 3, true), u"AB ");
    TKeyStr k = Strings().Str2KeyStr(u"abcdef");
    TKeyStr cut = Strings().PadCut(k, 3, true);
    EXPECT_EQ(cut.laenge, 3);
    EXPECT_EQ(cut.s[3], 0);
    // A key holds at most 200 characters, so the requested 255 is lowered to that and the rest of
    // the room is filled with blanks.
    TKeyStr grown = Strings().PadCut(k, 255, true);
    EXPECT_EQ(grown.laenge, 200);
    EXPECT_EQ(grown.s[6], ' ');
    EXPECT_EQ(grown.s[199], ' ');
    EXPECT_EQ(Strings().PadCut(k, 2, false).laenge, 6);
}

TEST(StringToolkit, SearchAndCut) {
    // Both functions go by the first separator, and the flag decides whether it is part of the
    // result. They differ when it is missing: strAb returns the whole text, strBis an empty one.
    EXPECT_EQ(Strings().strAb(u"a=b=c", u"=", false), u"b=c");
    EXPECT_EQ(Strings().strAb(u"a=b=c", u"=", true), u"=b=c");
    EXPECT_EQ(Strings().strAb(u"abc", u"=", false), u"abc");
    EXPECT_EQ(Strings().strBis(u"a=b=c", u"=", false), u"a");
    EXPECT_EQ(Strings().strBis(u"a=b=c", u"=", true), u"a=");
    EXPECT_EQ(Strings().strBis(u"abc", u"=", true), u"");
    // Positions count from 1, and both results include the character at position 3.
    EXPECT_EQ(Strings().strAb(u"abcdef", 3), u"cdef");
    EXPECT_EQ(Strings().strBis(u"abcdef", 3), u"abc");
    EXPECT_EQ(Strings().strZwischen(u"x[ab]y", u"[", u"]", false), u"ab");
    EXPECT_EQ(Strings().strZwischen(u"x[ab]y", u"[", u"]", true), u"[ab]");
    EXPECT_EQ(Strings().strZwischen(u"abc;def", 2, u";"), u"bc");
    EXPECT_EQ(Strings().ansistrAb("a=b", "=", false), "b");
    EXPECT_EQ(Strings().ansistrBis("a=b", "=", true), "a=");
    EXPECT_EQ(Strings().strErsetze(u"aXbXc", u"X", u"--"), u"a--b--c");
    EXPECT_EQ(Strings().Konvert2Filename(u"a/b\\c:d"), u"a_b_c_d");
    EXPECT_EQ(Strings().EntferneStrichNull(u"D\u00D8A"), u"D0A");
    EXPECT_EQ(Strings().Konv2MW(u"\u00E1\u00FB\u0161\u017D\u201D\u201E\u2122x"), u"\u00DFY\u00DC\u00C4\u00F6\u00E4\u00D6x");
    EXPECT_EQ(Strings().strCmp(u"a", u"b"), -1);
    EXPECT_EQ(Strings().strCmp(u"b", u"b"), 0);
    EXPECT_EQ(Strings().strCmp(u"b", u"a"), 1);
    EXPECT_TRUE(Strings().strEqual(u"DL1abc", u"dl1ABC"));
    // The comparison ignores case for plain letters only; umlauts of different case stay
    // different.
    EXPECT_FALSE(Strings().strEqual(u"ä", u"Ä"));
    EXPECT_EQ(Strings().strCombine(u"AND", u"a", u"b"), u"a AND b");
    // With one side empty the joining word is dropped too, so a condition can be built up from
    // nothing.
    EXPECT_EQ(Strings().strCombine(u"AND", u"", u"b"), u"b");
    EXPECT_EQ(Strings().strCombine(u"AND", u"a", u""), u"a");
    EXPECT_EQ(Strings().QuotedStr(u"O'Neil"), u"'O''Neil'");
    String s = u"abc";
    // Deletes only if the text stands exactly at the given position, counted from 1. After this
    // call s is ac, and c stands at 2, so the next call with position 1 changes nothing.
    Strings().strDeleteIf(s, u"b", 2);
    EXPECT_EQ(s, u"ac");
    Strings().strDeleteIf(s, u"c", 1);
    EXPECT_EQ(s, u"ac");
}

TEST(StringToolkit, DoStrichNullFollowsTheSetting) {
    EXPECT_EQ(Strings().DoStrichNull(u"DL0AB"), u"DL0AB");
    // The hook stays set for later tests unless it is cleared, as happens at the end.
    EinstellungenHooks().MitNull = [] { return true; };
    EXPECT_EQ(Strings().DoStrichNull(u"DL0AB"), u"DL\u00D8AB");
    TraceHooks() = {};
        EinstellungenHooks() = {};
}

TEST(StringToolkit, TextKindConversions) {
    qkstring255 q = Strings().Str2qkShortString(u"Straße");
    EXPECT_EQ(q.Length(), 6);
    EXPECT_EQ(static_cast<unsigned char>(q[5]), 0xDF);
    EXPECT_EQ(Strings().Str(q), u"Straße");
    // The length is kept in one byte, which limits the text to 255 characters.
    EXPECT_EQ(Strings().Str2qkShortString(String(300, u'x')).Length(), 255);
    qkstring10 small;
    // The limit of 4 applies although the target has room for ten.
    Strings().Short(small, 4, "abcdefgh");
    EXPECT_EQ(small.Ansi(), "abcd");
    EXPECT_EQ(Strings().Char2qkAnsichar(u'\u20AC'), 0xAC);  // plain code rule: low 8 bits
    EXPECT_EQ(Strings().qkAnsichar2Char(0xE4), u'\u00E4');
    EXPECT_EQ(Strings().char2str(qkAnsichar(0)), u"");
    EXPECT_EQ(Strings().str2char(u""), Char(0));
    TKeyStr k = Strings().Str2KeyStr(u"Ab\u00FC");
    EXPECT_EQ(k.laenge, 3);
    EXPECT_EQ(k.s[2], 0xFC);
    EXPECT_EQ(k.s[3], 0);
    EXPECT_EQ(Strings().KeyStr2Str(k), u"Ab\u00FC");
    EXPECT_EQ(Strings().Str2KeyStr(String(250, u'k')).laenge, 200);
    Strings().strDelete1(k, 1, 1);
    EXPECT_EQ(Strings().KeyStr2Str(k), u"b\u00FC");
    unsigned char buf[6];
    // A database field has a fixed width: it is filled with blanks and gets no terminator.
    Strings().putdbStr(buf, 6, u"DL1");
    EXPECT_EQ(std::memcmp(buf, "DL1   ", 6), 0);
    // The field now holds DL1, a blank, a zero and a blank. Reading must drop all three, whichever
    // way the field was filled.
    buf[4] = 0;
    EXPECT_EQ(Strings().dbStr(buf, 6), u"DL1");
    EXPECT_EQ(Strings().dbStrmove(buf, 3), "DL1");
    Char out[8];
    EXPECT_EQ(std::u16string_view(Strings().StrPCopy(out, u"abc")), u"abc");
}

TEST(StringToolkit, QkstringLayoutIsByteExact) {
    // Such a string is one length byte followed by its characters, hence 31 bytes for qkstring30.
    // In a key the text starts at offset 4 and takes 200 bytes. The sizes are fixed at compile
    // time because code that copies these types as raw bytes, as below, depends on them.
    static_assert(sizeof(qkstring1) == 2 && sizeof(qkstring30) == 31 && sizeof(qkstring255) == 256);
    static_assert(sizeof(TKeyStr) == 204 && offsetof(TKeyStr, s) == 4);
    qkstring5 q("abcdefg");
    unsigned char raw[6];
    std::memcpy(raw, &q, 6);
    EXPECT_EQ(raw[0], 5);
    EXPECT_EQ(std::memcmp(raw + 1, "abcde", 5), 0);
    // Assigning to a shorter type cuts the text and adjusts the length.
    qkstring3 narrow = q;
    EXPECT_EQ(narrow.Ansi(), "abc");
}

TEST_F(GermanNumbers, IntegerFormattingWithMasks) {
    struct Case { Integer v, width; const char16_t* str; const char16_t* nullstr; };
    // A number too wide for its field is shown as stars: -12 needs three places, so Str gives **
    // for a width of 2. NullStr leaves out the sign, which makes 12 fit and turns -5 into 05. A
    // width of 0 sets no limit.
    for (const Case& c : {Case{-5, 2, u"-5", u"05"}, Case{-12, 2, u"**", u"12"}, Case{123, 2, u"**", u"**"},
                          Case{7, 3, u"  7", u"007"}, Case{-5, 3, u" -5", u"005"}, Case{42, 0, u"42", u"42"}}) {
        EXPECT_EQ(U8(Strings().Str(c.v, c.width)), U8(c.str)) << c.v << "/" << c.width;
        EXPECT_EQ(U8(Strings().NullStr(c.v, c.width)), U8(c.nullstr)) << c.v << "/" << c.width;
    }
    EXPECT_EQ(Strings().Str(Int64(12345678901LL), 12), u" 12345678901");
    EXPECT_EQ(Strings().NullStr(Int64(12345678901LL), 12), u"012345678901");
}

TEST_F(GermanNumbers, RealFormatting) {
    EXPECT_EQ(Strings().Str(3.14159, 0, 2, u','), u"3,14");
    // With -1 as many decimals are shown as the value needs, so 2.0 appears without a separator.
    EXPECT_EQ(Strings().Str(2.5, 0, -1, u','), u"2,5");
    EXPECT_EQ(Strings().Str(2.0, 0, -1, u','), u"2");
    // The width counts the places before the separator: four blanks and -1 make six, and the comma
    // and one decimal come on top.
    EXPECT_EQ(Strings().Str(-1.5, 6, 1, u','), u"    -1,5");
    EXPECT_EQ(Strings().Str(14.074, 0, 3, u'.'), u"14.074");
    EXPECT_EQ(Strings().Double2Str(0.5), u"0,5000000");
    EXPECT_EQ(Strings().NullStr(3.5, 4, 0, u','), u"0004");
    EXPECT_EQ(Strings().NullStr(3.25, 3, 2, u','), u"003,25");
    EXPECT_EQ(Strings()._Formansi(u"Weg ###,## km", 12.5), u"Weg  12,50 km");
    // Mask characters behave differently: the $ moves up to the first digit, stars fill the free
    // places, and the + becomes the sign and stays in front. A text without a mask is returned as
    // it is.
    EXPECT_EQ(Strings().__Form(qkstring255("$###"), 5).Ansi(), "  $5");
    EXPECT_EQ(Strings().__Form(qkstring255("**##"), 5).Ansi(), "***5");
    EXPECT_EQ(Strings().__Form(qkstring255("+###"), -5).Ansi(), "-  5");
    EXPECT_EQ(Strings().__Form(qkstring255("ohne"), 5).Ansi(), "ohne");
    EXPECT_EQ(Strings().__Form(qkstring255(""), 5).Ansi(), "");
    // The stars keep the shape of the field, six places and two decimals, so columns stay aligned.
    // NaN is treated as not fitting as well.
    EXPECT_EQ(Strings().Str(1e300, 6, 2, u','), u"******,**");
    EXPECT_EQ(Strings().Str(std::numeric_limits<double>::quiet_NaN(), 4, 0, u','), u"****");
}

TEST_F(GermanNumbers, FormatBuf) {
    Char buf[64];
    auto fmt = [&](std::u16string_view f, std::vector<TFormatArg> args, Cardinal len = 64) {
        Cardinal n = Strings().FormatBuf(buf, len, f.data(), static_cast<Cardinal>(f.size()), args);
        // The result is built from the returned count, so the buffer does not need a terminator.
        return String(buf, n);
    };
    EXPECT_EQ(fmt(u"%d QSOs, %5s|%-4s|", {Int64(12), String(u"DL1"), String(u"ab")}), u"12 QSOs,   DL1|ab  |");
    EXPECT_EQ(fmt(u"%.3d %x %.2f %%", {Int64(7), Int64(255), 3.14159}), u"007 FF 3,14 %");
    EXPECT_EQ(fmt(u"%1:s-%0:s", {String(u"a"), String(u"b")}), u"b-a");
    EXPECT_EQ(fmt(u"%n", {1234.5}), u"1.234,50");
    // Output stops at the buffer length of 3 without an error, whereas a wrong argument type, a
    // missing argument or a lone percent sign throws.
    EXPECT_EQ(fmt(u"abcdef", {}, 3), u"abc");
    EXPECT_THROW(fmt(u"%d", {String(u"x")}), EConvertError);
    EXPECT_THROW(fmt(u"%s %s", {String(u"x")}), EConvertError);
    EXPECT_THROW(fmt(u"%", {}), EConvertError);
}

TEST_F(GermanNumbers, ThousandsGrouping) {
    EXPECT_EQ(Strings().PunktStr(1234567, 0, 0), u"1.234.567");
    EXPECT_EQ(Strings().PunktStr(-123, 0, 0), u"-123");
    EXPECT_EQ(Strings().PunktStr(-1234567, 0, 0), u"-1.234.567");
    EXPECT_EQ(Strings().PunktStr(1234, 6, 0), u"   1.234");
    // For integers the last argument is a total width, here 8; for the floating-point calls below,
    // the same place holds the number of decimals.
    EXPECT_EQ(Strings().PunktStr(1234, 0, 8), u"   1.234");
    // Three points are set even for 13 digits, so the first group keeps four of them.
    EXPECT_EQ(Strings().PunktStr(Int64(1234567890123LL), 0, 0), u"1234.567.890.123");
    EXPECT_EQ(Strings().PunktStr(1234.5, 0, 2, u','), u"1.234,50");
    EXPECT_EQ(Strings().PunktStr(1234.5, 0, -1, u','), u"1.234,5");
    EXPECT_EQ(Strings().__LongIntForm(qkstring255("#,###"), 1234).Ansi(), "1,234");
    // A comma of the mask with no digit to its left turns into a blank, so the width stays at
    // five.
    EXPECT_EQ(Strings().__LongIntForm(qkstring255("#,###"), 12).Ansi(), "   12");
    EXPECT_EQ(Strings().GetStringPreis(1234.5), u"1.234,50");
    EXPECT_EQ(Strings().PunktStrKV7(Int64(1234), 0, 0), u"1234");
    EXPECT_EQ(Strings().PunktStrKV7(1234.5, 0, 1, u','), u"1234,5");
    // Until this hook returns true, PunktStrKV7 leaves the points out; afterwards it groups like
    // PunktStr.
    EinstellungenHooks().KV7FktNurNeuLayout = [] { return true; };
    EXPECT_EQ(Strings().PunktStrKV7(Int64(1234), 0, 0), u"1.234");
    EXPECT_EQ(Strings().PunktStrKV7(1234.5, 0, 1, u','), u"1.234,5");
    TraceHooks() = {};
        EinstellungenHooks() = {};
    // Whatever the system uses between groups, blank, no-break space or apostrophe, the output
    // keeps the point.
    for (Char sep : {u' ', u'\u00A0', u'\u2019'}) {
        FormatSettings.ThousandSeparator = sep;
        EXPECT_EQ(Strings().PunktStr(1234567, 0, 0), u"1.234.567");
    }
}

TEST_F(GermanNumbers, ParsingNumbers) {
    double r = -1;
    struct Case { const char16_t* s; bool ok; double v; };
    // Comma and point both work as the decimal sign here, blanks around the number are ignored,
    // and a number may end in its separator but not begin with it.
    for (const Case& c : {Case{u"12,5", true, 12.5}, Case{u"12.5", true, 12.5}, Case{u"12,", true, 12},
                          Case{u" 7 ", true, 7}, Case{u"1a", false, 0}, Case{u"", false, 0},
                          Case{u"007", true, 7}, Case{u",5", false, 0}, Case{u"1.2.3", true, 1.0023},
                          Case{u"14.025", true, 14.025}}) {
        EXPECT_EQ(Strings().vals(c.s, r), c.ok) << U8(c.s);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(r, c.v) << U8(c.s);
        }
    }
    // Band edges depend on exact reading: "0.472" must not come out above 0.472.
    EXPECT_TRUE(Strings().vals(u"0.472", r));
    // EXPECT_EQ demands the identical value; EXPECT_DOUBLE_EQ would let a difference in the last
    // bits pass.
    EXPECT_EQ(r, 0.472);
    EXPECT_TRUE(Strings().vals(u"14,3500", r));
    EXPECT_EQ(r, 14.35);
    // The value is multiplied by a million, so 14,074 becomes 14074000. A unit behind the number
    // makes the reading fail.
    EXPECT_TRUE(Strings().vals1000000e(u"14,074", r));
    EXPECT_DOUBLE_EQ(r, 14074000);
    EXPECT_TRUE(Strings().vals1000000e(u" 7.0 ", r));
    EXPECT_DOUBLE_EQ(r, 7000000);
    EXPECT_FALSE(Strings().vals1000000e(u"7 MHz", r));
    EXPECT_DOUBLE_EQ(Strings().Str2Double(u"x"), 0);
    EXPECT_DOUBLE_EQ(Strings().Str2Double1000000(u"3,5"), 3500000);
    // The point is the thousands separator in these settings, yet alone it is read as the decimal
    // sign. With a comma after it, as in 1.234,5, it only groups. The two checks after the switch
    // to a decimal point show the same rule with the roles exchanged.
    EXPECT_DOUBLE_EQ(Strings().StrToFloat(u"1.5"), 1.5);
    EXPECT_DOUBLE_EQ(Strings().StrToFloat(u"1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(Strings().StrToFloat(u"  "), 0);
    EXPECT_THROW(Strings().StrToFloat(u"abc"), EConvertError);
    FormatSettings.DecimalSeparator = u'.';
    EXPECT_DOUBLE_EQ(Strings().StrToFloat(u"1,5"), 1.5);
    EXPECT_DOUBLE_EQ(Strings().StrToFloat(u"1,234.5"), 1234.5);
}

TEST_F(GermanNumbers, IntegersAndNumberTest) {
    EXPECT_EQ(Strings().StrToInt_(u"42"), 42);
    EXPECT_EQ(Strings().StrToInt_(u"-42"), -42);
    // Unreadable text gives 0 without an error, which a caller cannot tell from a real 0. That
    // covers hexadecimal notation and values beyond 32 bits, such as 99999999999.
    EXPECT_EQ(Strings().StrToInt_(u"4,2"), 0);
    EXPECT_EQ(Strings().StrToInt_(u"$1F"), 0);
    EXPECT_EQ(Strings().StrToInt_(u"99999999999"), 0);
    // Points and blanks between digits are skipped, but a comma is not.
    EXPECT_EQ(Strings().StrToIntPunkt(u"1.234.567"), 1234567);
    EXPECT_EQ(Strings().StrToIntPunkt(u"1 234"), 1234);
    EXPECT_EQ(Strings().StrToIntPunkt(u"12,5"), 0);
    // The loose test accepts separators, the strict one digits only. A sign is refused by both.
    EXPECT_TRUE(Strings().IstZahl(u"1.234,50", false));
    EXPECT_FALSE(Strings().IstZahl(u"1.234,50", true));
    EXPECT_TRUE(Strings().IstZahl(u"0815", true));
    for (bool streng : {false, true}) {
        EXPECT_FALSE(Strings().IstZahl(u"-1", streng));
        EXPECT_FALSE(Strings().IstZahl(u"", streng));
    }
}

TEST(StringToolkit, LinkKeysSortLikeTheIntegers) {
    // Shows each character as two hex digits, so that keys with unprintable characters can be
    // compared and read.
    auto bytes = [](const String& s) {
        std::string r;
        for (Char c : s) {
            char b[8];
            std::snprintf(b, sizeof b, "%02X", static_cast<unsigned>(c));
            r += b;
        }
        return r;
    };
    // The integer is shifted by 2 to the power of 31 so that negative ones sort first, then split
    // into its top 4 bits and four groups of 7. The first character is the top bits times 16 plus
    // 1, the others have 80 added, so none is ever zero. For 0 the shifted value is 80000000,
    // giving 81 80 80 80 80; for -1 it is 7FFFFFFF, giving 71 FF FF FF FF.
    EXPECT_EQ(bytes(Strings().int2link(0, true)), "8180808080");
    EXPECT_EQ(bytes(Strings().int2link(1, true)), "8180808081");
    EXPECT_EQ(bytes(Strings().int2link(100, true)), "81808080E4");
    EXPECT_EQ(bytes(Strings().int2link(-1, true)), "71FFFFFFFF");
    EXPECT_EQ(bytes(Strings().int2link(2147483647, true)), "F1FFFFFFFF");
    EXPECT_EQ(bytes(Strings().int2link(-2147483647 - 1, true)), "0180808080");
    // Has to stay in ascending order, since neighbours are compared. 127 and 128 lie on either
    // side of the first 7-bit border.
    const Integer values[] = {-2147483647 - 1, -70000, -129, -1, 0, 1, 127, 128, 70000, 2147483647};
    for (std::size_t i = 1; i < std::size(values); ++i)
        EXPECT_LT(Strings().int2link(values[i - 1], true), Strings().int2link(values[i], true)) << values[i];
    EXPECT_EQ(Strings().int2link(5, false), u"5");
    EXPECT_EQ(Strings().link2KeyStr(5, true), Strings().int2link(5, true));
    // An empty text counts as zero, while one that is no number gives an empty link.
    EXPECT_EQ(Strings().str2link(u"", true), u"0");
    EXPECT_EQ(Strings().str2link(u"sonstige", true), u"");
    EXPECT_EQ(Strings().str2link(u"12", false), u"12");
}

TEST(StringToolkit, IncStr) {
    struct Case { const char16_t* s; const char16_t* next; };
    // The last character moves on through 0 to 9, A to Z and a to z, with a blank coming before 0.
    // After z it returns to 0 and the character to its left moves on, so Azz becomes B00. When all
    // are z there is no next text and the result is empty.
    for (const Case& c : {Case{u"AB9", u"ABA"}, Case{u"ABZ", u"ABa"}, Case{u"AB ", u"AB0"}, Case{u"ABz", u"AC0"},
                          Case{u"Azz", u"B00"}, Case{u"zzz", u""}}) {
        EXPECT_EQ(U8(Strings().IncStr(c.s, 3, u' ')), U8(c.next)) << U8(c.s);
    }
    // A short text is first filled to three characters and then counted up, so A with two blanks
    // becomes A, a blank and 0. A fill character outside the sequence simply goes to the next
    // code, from _ to `.
    EXPECT_EQ(Strings().IncStr(u"A", 3, u' '), u"A 0");
    EXPECT_EQ(Strings().IncStr(u"A", 3, u'_'), u"A_`");
}

TEST(StringToolkit, LoadIntoStringsReadOnly) {
    const std::string dir = ::testing::TempDir();
    const std::string utf8 = dir + "kv_lines_utf8.txt", ansi = dir + "kv_lines_1252.txt";
    { std::ofstream(utf8, std::ios::binary) << "\xEF\xBB\xBFStra\xC3\x9F" "e\r\nzwei\n"; }
    { std::ofstream(ansi, std::ios::binary) << "Stra\xDF" "e\r\n"; }
    std::vector<String> v;
    ASSERT_TRUE(Strings().LoadIntoStringsReadOnly(Utf8ToString(utf8), v));
    // Both line endings are accepted, the byte order mark is not part of the first line, and the
    // final line end adds no empty entry.
    EXPECT_EQ(v, (std::vector<String>{u"Straße", u"zwei"}));
    TStringList list;
    ASSERT_TRUE(Strings().LoadIntoStringsReadOnly(Utf8ToString(ansi), list));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(0), u"Straße");
    EXPECT_FALSE(Strings().LoadIntoStringsReadOnly(u"/nonexistent/kv/file.txt", v));
    std::remove(utf8.c_str());
    std::remove(ansi.c_str());
}

TEST(StringToolkit, ExplodeAndImplode) {
    std::vector<String> ts{u"old"};
    // The old content is replaced. One separator at the very start is dropped, while the double
    // one in the middle gives an empty entry. An empty text gives one empty entry, and a separator
    // at the end gives a last empty one.
    Strings().explode(u";", u";a;;b", &ts);
    EXPECT_EQ(ts, (std::vector<String>{u"a", u"", u"b"}));
    Strings().explode(u";", u"", &ts);
    EXPECT_EQ(ts, (std::vector<String>{u""}));
    Strings().explode(u";", u"a;", &ts);
    EXPECT_EQ(ts, (std::vector<String>{u"a", u""}));
    Strings().explode(u";", u"x", static_cast<std::vector<String>*>(nullptr));
    TStringList list;
    Strings().explode(u",", u",x,,y", &list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(1), u"");
    // A separator follows every entry, the last one too, so exploding this result again would give
    // one more empty entry.
    EXPECT_EQ(Strings().implode(u"|", list), u"x||y|");
    EXPECT_EQ(Strings().implode(u";", {u"a", u"b"}), u"a;b;");
}

}  // namespace
