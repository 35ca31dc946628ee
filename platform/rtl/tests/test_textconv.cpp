/*
 * Pins down the text conversions and the string, integer and float helpers by example. The
 * conversion tests go from UTF-8 or Windows-1252 bytes to UTF-16 and back, including damaged input
 * and buffers that are used again. The SysUtils tests fix the limits of the helpers: positions
 * counted from one, clamped ranges, failed parses and the decimal separator passed in.
 */
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(TextConv, Utf8RoundTripsAllPlanes) {
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows it.
    const std::string utf8 = "Stra\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x93\xBB";  // Straße € 📻
    String s = Utf8ToString(utf8);
    // Nine characters take one unit each and the last takes two, which makes 11.
    EXPECT_EQ(s.size(), 11u);  // the radio is a surrogate pair
    EXPECT_EQ(StringToUtf8(s), utf8);
}

TEST(TextConv, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(Utf8ToString("a\xC3"), (String{u'a', 0xFFFD}));
    // The bad lead byte and the stray byte after it are replaced one by one, hence two characters.
    EXPECT_EQ(Utf8ToString("\xC0\xAF"), (String{0xFFFD, 0xFFFD}));  // overlong '/'
    EXPECT_EQ(Utf8ToString("\xED\xA0\x80").front(), 0xFFFD);          // encoded surrogate
}

TEST(TextConv, Windows1252BothWays) {
    struct { unsigned char byte; Char ch; } cases[] = {
        {0x41, u'A'}, {0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0xDF, 0x00DF}, {0xFC, 0x00FC}, {0x81, 0x0081},
    };
    for (auto c : cases) {
        EXPECT_EQ(AnsiCharToChar(c.byte), c.ch) << int(c.byte);
        EXPECT_EQ(CharToAnsiChar(c.ch), c.byte) << int(c.byte);
    }
    EXPECT_EQ(StringToAnsi(u"a\u4E2Db"), "a?b");
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(char(i));
    // Holds only because the unassigned bytes map to the control characters of the same value and
    // back.
    EXPECT_EQ(StringToAnsi(AnsiToString(all)), all);
}

// The conversions into a kept buffer replace what it held, a longer text before a shorter one
// and an ASCII start before other characters alike.
TEST(TextConv, ConversionsIntoAKeptBufferReplaceItsText) {
    std::string u;
    // The cases share the buffer u, so their order matters: 13 characters, then 2, then none.
    const std::vector<std::pair<String, std::string>> faelle{
        {u"Gross-Umstadt", "Gross-Umstadt"},
        {u"DL", "DL"},
        {u"", ""},
        {u"abc\u00e4\U0001F4FB", "abc\xC3\xA4\xF0\x9F\x93\xBB"},
        {u"\u20ac" u"1", "\xE2\x82\xAC" "1"},
        {String{u'x', char16_t(0xD800)}, "x\xEF\xBF\xBD"},  // a lone surrogate
    };
    for (const auto& [s, erwartet] : faelle) {
        StringToUtf8(s, u);
        EXPECT_EQ(u, erwartet);
    }
    String a = u"etwas Langes";
    AnsiToString("M\xFC" "ller \x80", a);
    EXPECT_EQ(a, u"M\u00fcller \u20ac");
    AnsiToString("", a);
    EXPECT_TRUE(a.empty());
}

TEST(SysUtils, CopyPosDeleteAreOneBasedAndClamped) {
    EXPECT_EQ(Copy(u"DL1ABC", 3, 2), u"1A");
    // A start of 0 counts as 1.
    EXPECT_EQ(Copy(u"DL1ABC", 0, 2), u"DL");
    EXPECT_EQ(Copy(u"DL1ABC", 5, 100), u"BC");
    EXPECT_EQ(Copy(u"DL1ABC", 7, 1), u"");
    EXPECT_EQ(Copy(u"DL1ABC", 2, -1), u"");
    EXPECT_EQ(Pos(u"AB", u"DL1ABC"), 4);
    EXPECT_EQ(Pos(u"X", u"DL1ABC"), 0);
    EXPECT_EQ(Pos(u"", u"DL1ABC"), 0);
    // The search starts at position 3 and so passes the L at 2, but the answer still counts from
    // the start of the text.
    EXPECT_EQ(Pos(u"L", u"DL1L", 3), 4);
    String s = u"DL1ABC";
    Delete(s, 3, 1);
    EXPECT_EQ(s, u"DLABC");
    Delete(s, 9, 1);
    EXPECT_EQ(s, u"DLABC");
    // A position past the end appends.
    Insert(u"/P", s, 99);
    EXPECT_EQ(s, u"DLABC/P");
}

TEST(SysUtils, CaseAndCompare) {
    // UpperCase changes ASCII letters only; the Ansi variant below also handles the umlaut.
    EXPECT_EQ(UpperCase(u"dl1abc-ä"), u"DL1ABC-ä");
    EXPECT_EQ(AnsiUpperCase(u"dl1abc-ä"), u"DL1ABC-Ä");
    EXPECT_EQ(AnsiLowerCase(u"ÄÖÜ"), u"äöü");
    EXPECT_TRUE(SameText(u"Abc", u"aBC"));
    // Compares by code, so "B" (0x42) comes before "a" (0x61).
    EXPECT_LT(CompareStr(u"B", u"a"), 0);
    EXPECT_EQ(CompareText(u"b", u"B"), 0);
    EXPECT_EQ(Trim(u" \t x \r\n"), u"x");
    EXPECT_EQ(StringReplace(u"a.b.c", u".", u",", rfReplaceAll), u"a,b,c");
    EXPECT_EQ(StringReplace(u"a.b.c", u".", u",", 0), u"a,b.c");
    EXPECT_EQ(StringReplace(u"xAbxab", u"ab", u"-", rfReplaceAll | rfIgnoreCase), u"x-x-");
}

TEST(SysUtils, IntegerParsing) {
    // 2147483648 is one more than an Integer holds and must fail, not wrap. The smallest value is
    // written as a subtraction because its digits alone do not fit an int.
    struct { const char16_t* text; bool ok; Integer value; } cases[] = {
        {u"42", true, 42}, {u" -7 ", true, -7}, {u"+3", true, 3}, {u"$1F", true, 31}, {u"0x10", true, 16},
        {u"", false, 0}, {u"12a", false, 0}, {u"-", false, 0}, {u"2147483648", false, 0}, {u"-2147483648", true, -2147483647 - 1},
    };
    for (auto& c : cases) {
        Integer v = 0;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << StringToUtf8(c.text);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
        EXPECT_EQ(StrToIntDef(c.text, -99), c.ok ? c.value : -99);
    }
    EXPECT_THROW(StrToInt(u"x"), EConvertError);
    EXPECT_EQ(IntToStr(-1234567890123LL), u"-1234567890123");
    EXPECT_EQ(IntToHex(255, 4), u"00FF");
}

TEST(SysUtils, FloatsFollowTheGivenSeparator) {
    TFormatSettings de;
    de.DecimalSeparator = u',';
    EXPECT_EQ(FloatToStr(14.2, de), u"14,2");
    // The sum is slightly more than 0.3 in binary, so the text must be rounded to fewer digits
    // than the double carries.
    EXPECT_EQ(FloatToStr(0.1 + 0.2, de), u"0,3");
    EXPECT_EQ(FloatToStr(1e20, de), u"1E+20");
    EXPECT_EQ(FloatToStr(-3, de), u"-3");
    EXPECT_DOUBLE_EQ(StrToFloat(u"14,200", de), 14.2);
    double v;
    // With a comma as separator the point is refused, neither skipped nor read as a thousands
    // mark.
    EXPECT_FALSE(TryStrToFloat(u"14.200", v, de));
    EXPECT_FALSE(TryStrToFloat(u"", v, de));
    EXPECT_EQ(FloatToStrF(3.14159, 2, de), u"3,14");
}

// Pure ASCII and empty input answer false although they are valid UTF-8, because the check looks
// for proof that a text is UTF-8.
TEST(TextConv, Utf8CheckNeedsWellFormedNonAsciiBytes) {
    struct { const char* bytes; bool ok; } faelle[] = {
        {"plain ascii", false}, {"", false}, {"Gr\xC3\xBC\xC3\x9F" "e", true}, {"\xE2\x82\xAC 5", true},
        {"Gr\xFC\xDF" "e", false}, {"cut \xC3", false}, {"\xC0\xAF overlong", false}, {"\xED\xA0\x80 surrogate", false},
    };
    for (auto& f : faelle) EXPECT_EQ(IstUtf8MitNichtAscii(f.bytes), f.ok) << f.bytes;
}
