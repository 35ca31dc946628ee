/*
 * Checks how the string toolkit reads and writes single columns of CSV and comma texts and single
 * fields of ADIF records. Tables of cases fix the expected texts, and several tests also play the
 * routines against each other: what a writer produced must come back from the reader, and reading
 * all columns at once must match reading them one by one. The routines work on the line passed in;
 * the one piece of shared state touched here is the global FormatSettings, which the number test
 * saves and puts back.
 */
#include "foundation/string_toolkit.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Narrow UTF-8 text keeps failure messages readable and can be joined with other message parts.
std::string U8(const String& s) { return StringToUtf8(s); }

TEST(Csv, ColumnValuesOfTheThreeLineStyles) {
    struct Case { const char16_t* line; Integer spalte; bool dotrim; const char16_t* wert; bool da; };
    // spalte counts from 1, and da tells whether the column exists, which sets an empty column
    // apart from a missing one: "a;b;" has an empty third column, while "a;b;c" has no fourth.
    const Case cases[] = {
        {u"a;b;c", 2, true, u"b", true},
        {u"a;b;c", 4, true, u"", false},
        {u"a;b;", 3, true, u"", true},
        {u"a;b;c", 0, true, u"", false},
        {u"", 1, true, u"", false},
        {u"a;\"b\";c", 2, true, u"b", true},             // plain: quotes come off
        {u"a;\"b;c\"", 2, true, u"b", true},             // plain: a quoted ";" splits the column
        {u"\"a\";\"b;c\";\"d\"", 2, true, u"b;c", true},  // quoted with semicolons: kept whole
        {u"\"a\";\"b;c\";\"d\"", 3, true, u"d", true},
        {u"\"a\";;\"b\";\"c\"", 2, true, u"", false},
        {u"\"a\";;\"d\"", 2, true, u"", true},            // no \";\" in a row: a plain line
        {u"\"a;b\";", 1, true, u"a;b", true},           // one quoted value: kept whole
        {u"\"a;b\";", 2, true, u"", true},
        {u"\"a;b\"", 1, true, u"a;b", true},
        {u"\"a\";b;c", 2, true, u"b", true},              // more columns behind it: plain
        {u"\"a\",\"b,c\",\"d\"", 2, true, u"b,c", true},  // quoted with commas
        {u"\"a\",\"b,c\",\"d\"", 3, true, u"d", true},
        {u"\"a\",\"b,c\",\"d\"", 4, true, u"", false},
        {u"a;   Bonn;c", 2, false, u" Bonn", true},
        {u"a;   Bonn;c", 2, true, u"Bonn", true},
        {u"a;  ab;c", 2, false, u"ab", true},
        {u"a; \"\" ;c", 2, true, u"", true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a call that does not write da fails the
        // check below.
        bool da = !c.da;
        EXPECT_EQ(U8(Strings().FindeWertCSVPrim(c.spalte, c.line, da, c.dotrim)), U8(c.wert)) << U8(c.line) << " #" << c.spalte;
        EXPECT_EQ(da, c.da) << U8(c.line) << " #" << c.spalte;
        // All columns at once give what the columns give one by one.
        const std::vector<String> alle = Strings().WerteCSV(c.line, c.dotrim);
        // Runs two columns past the end: with three values n goes up to 5, and columns 4 and 5
        // must read as empty text. The size is tested before alle is indexed.
        for (Integer n = 1; n <= static_cast<Integer>(alle.size()) + 2; ++n)
            EXPECT_EQ(U8(n <= static_cast<Integer>(alle.size()) ? alle[n - 1] : String()),
                      U8(Strings().FindeWertCSV(n, c.line, c.dotrim)))
                << U8(c.line) << " all #" << n;
    }
    EXPECT_EQ(Strings().FindeWertCSV(2, u"a; b ;c", true), u"b");
    // The fast reader hands back the raw column, with its spaces and quotes.
    EXPECT_EQ(Strings().FindeWertCSVFast(2, u"a; \"b\" ;c"), u" \"b\" ");
    EXPECT_EQ(Strings().FindeWertCSVFast(4, u"a;b;c"), u"");
}

TEST(Csv, SetzeWertCSVRebuildsAPlainLine) {
    struct Case { const char16_t* line; Integer spalte; const char16_t* wert; const char16_t* ergebnis; };
    // The writer trims the value, ends the line with ";" and fills a gap with empty columns, so
    // "x" in column 5 of "a;b" gives "a;b;;;x;". Quotes are dropped when no value needs them.
    // Columns 0 and 101 lie outside the accepted range 1 to 100 and leave the line unchanged.
    const Case cases[] = {
        {u"a;b", 5, u"x", u"a;b;;;x;"},
        {u"a;b;c", 2, u" y ", u"a;y;c;"},
        {u"a;b;c", 1, u"z", u"z;b;c;"},
        {u"\"a\";\"b\";\"d\"", 3, u"e", u"a;b;e;"},
        // A value holding ";" keeps the line quoted, so it reads back whole.
        {u"\"a\";\"b;c\";\"d\"", 3, u"e", u"\"a\";\"b;c\";\"e\";"},
        {u"a;b", 3, u"x;y", u"\"a\";\"b\";\"x;y\";"},
        {u"", 1, u"a;b", u"\"a;b\";"},  // also as the only column
        {u"a;b;", 1, u"z", u"z;b;"},
        {u"a;b", 0, u"x", u"a;b"},
        {u"a;b", 101, u"x", u"a;b"},
    };
    for (const Case& c : cases) {
        String line = c.line;
        Strings().SetzeWertCSV(c.spalte, c.wert, line);
        EXPECT_EQ(U8(line), U8(c.ergebnis)) << U8(c.line) << " #" << c.spalte;
        // Outside 1 to 100 nothing was written, so there is no value to read back.
        if (c.spalte >= 1 && c.spalte <= 100) {
            EXPECT_EQ(Strings().FindeWertCSV(c.spalte, line, true), Trim(c.wert)) << U8(line);
        }
    }
    String line;
    Strings().SetzeWertCSV(1, u"a;b", line);
    bool da = true;
    EXPECT_EQ(Strings().FindeWertCSVPrim(2, line, da, true), u"");  // no column "b" appears
    Strings().SetzeWertCSV(2, u"c", line);
    EXPECT_EQ(U8(line), "\"a;b\";\"c\";");
    // Changing column 1 must not split the quoted "b;c" in column 2.
    line = u"\"a\";\"b;c\";\"d\"";
    Strings().SetzeWertCSV(1, u"z", line);
    EXPECT_EQ(Strings().FindeWertCSV(2, line, true), u"b;c");
}

// Whatever SetzeWertCSV writes, the reader gives back: the new column as set (trimmed), every
// other column as it read before. A value that no line style can carry leaves the line as it was.
TEST(Csv, AwkwardValuesReadBackAsSetOrTheLineStaysAsItWas) {
    const char16_t* const zeilen[] = {u"[E", u"a;b;c", u"\"a\";\"b;c\";\"d\"", u"\"a\",\"b\",\"c\"", u""};
    struct Wert {
        std::u16string text;
        // False marks a value that no line style can hold; the writer must then leave the whole
        // line as it was.
        bool darstellbar;
    } const werte[] = {
        {u"\"a\"\x02\"\",\"\";\"d\"", false},  // a quote, ";" and a quote: no style carries it
        {u"x\";\"y", false},
        {u"\"x\"", true},
        {u"\"", true},
        {u"\"\"", true},
        {u"a\";b", true},
        {u"a\",\"b", true},
        {u"a\",b", true},
        {u"a,b", true},
        {u"x;y", true},
        {u";", true},
        {u"x;\"", true},
        {u"\";x", true},
        {u"\x01 a\x02b \x01", true},
        {u"é€ 日本 Łukasz", true},
        {u"", true},
    };
    for (const char16_t* zeile : zeilen) {
        for (const Wert& w : werte) {
            // The longest line above has three columns, so column 5 also exercises the filling of
            // a gap.
            for (Integer spalte : {1, 2, 5}) {
                SCOPED_TRACE(U8(zeile) + " | " + U8(w.text) + " #" + std::to_string(spalte));
                // Taken before the write, as the reference for the columns that must not change.
                const std::vector<String> vorher = Strings().WerteCSV(zeile, true);
                String line = zeile;
                Strings().SetzeWertCSV(spalte, w.text, line);
                if (!w.darstellbar) {
                    EXPECT_EQ(U8(line), U8(zeile));
                    continue;
                }
                EXPECT_EQ(U8(Strings().FindeWertCSV(spalte, line, true)), U8(Trim(w.text)));
                // k counts from 0 and spalte from 1, hence the + 1. The column just written is
                // left out, since its old value is gone.
                for (std::size_t k = 0; k < vorher.size(); ++k)
                    if (Integer(k) + 1 != spalte)
                        EXPECT_EQ(U8(Strings().FindeWertCSV(Integer(k) + 1, line, true)), U8(vorher[k])) << "column " << k + 1;
            }
        }
    }
}

TEST(Csv, NumbersOfColumns) {
    // The separators are global and would change number reading in later tests. EXPECT checks do
    // not leave the test when they fail, so the restoring line at the end is still reached.
    TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u',';
    FormatSettings.ThousandSeparator = u'.';
    EXPECT_EQ(Strings().GetIntCSV(1, u"1.234;x"), 1234);
    EXPECT_EQ(Strings().GetIntCSV(1, u"12,5;x"), 0);
    EXPECT_EQ(Strings().GetIntCSV(2, u"1;abc"), 0);
    // With these settings the integer reader takes the dot as thousands separator ("1.234" is
    // 1234), while the float reader accepts it as decimal point.
    EXPECT_DOUBLE_EQ(Strings().GetFloatCSV(1, u"12.5;x"), 12.5);
    EXPECT_DOUBLE_EQ(Strings().GetFloatCSV(1, u"14,074 MHz;x"), 0);  // letters: no number
    // Reading stops at the space, so the 3 behind it does not count.
    EXPECT_DOUBLE_EQ(Strings().GetFloatCSV(1, u"7,5 3;x"), 7.5);
    EXPECT_DOUBLE_EQ(Strings().GetFloatCSV(1, u"1,2,3;x"), 0);
    FormatSettings = saved;
}

TEST(Csv, CommaTextsAndStyleConversion) {
    EXPECT_EQ(Strings().FindeWertComma(2, u"a,\"b c\",d"), u"b c");
    EXPECT_EQ(Strings().FindeWertComma(4, u"a,b,c"), u"");
    EXPECT_EQ(Strings().FindeWertComma(0, u"a,b,c"), u"");
    String line = u"a,b,c";
    Strings().SetzeWertComma(2, u"x y", line);
    EXPECT_EQ(line, u"a,\"x y\",c");
    // Column 9 does not exist and the text stays unchanged; unlike SetzeWertCSV, this writer does
    // not fill up missing columns.
    Strings().SetzeWertComma(9, u"z", line);
    EXPECT_EQ(line, u"a,\"x y\",c");
    std::vector<String> ts{u"a;b;c", u""};
    // All values come out quoted, and an empty line becomes one empty quoted value.
    Strings().Semikolon2Komma(ts);
    EXPECT_EQ(ts, (std::vector<String>{u"\"a\",\"b\",\"c\"", u"\"\""}));
    Strings().Komma2Semikolon(ts);
    EXPECT_EQ(ts[0], u"a;b;c\"");
    TStringList list;
    list.Add(u"x;y");
    Strings().Semikolon2Komma(list);
    EXPECT_EQ(list.Get(0), u"\"x\",\"y\"");
    Strings().Komma2Semikolon(list);
    EXPECT_EQ(list.Get(0), u"x;y\"");
}

TEST(Adif, FieldWriter) {
    // The length counts the trimmed value: " Bonn " gives 4. It counts characters, not UTF-8
    // bytes, so "Jürgen" below has length 6 although it takes 7 bytes.
    EXPECT_EQ(Strings().StrADIFs(u"QTH", u" Bonn "), u"<QTH:4>Bonn ");
    EXPECT_EQ(Strings().StrADIFs(u"QTH", u""), u"<QTH:0> ");
    EXPECT_EQ(Strings().StrADIFs(u"FREQ", u"14.074", u"N"), u"<FREQ:6:N>14.074 ");
    EXPECT_EQ(Strings().StrADIFs(u"NAME", u"Jürgen"), u"<NAME:6>Jürgen ");
    String rec;
    Strings().StrADIFsAppend(rec, u"CALL", u"DL1ABC");
    Strings().StrADIFsAppend(rec, u"BAND", u"20m");
    // The space that ends each field is what separates it from the next one.
    EXPECT_EQ(rec, u"<CALL:6>DL1ABC <BAND:3>20m ");
}

TEST(Adif, FieldReader) {
    const String line = u"<QTH:4>Bonn <BAND:3>20m";
    struct Case { const char16_t* name; const char16_t* line; const char16_t* wert; };
    // Field names match in either case but only as a whole, so CALL is not found in CALLSIGN. In
    // the COMMENT case the 9 characters include the space before <EOR>, which is trimmed off the
    // result. A length beyond the end of the text, as in <NAME:40>Hans, yields what is there. The
    // c_str() pointers need line to stay alive and unchanged.
    const Case cases[] = {
        {u"qth", line.c_str(), u"Bonn"},
        {u"BAND", line.c_str(), u"20m"},
        {u"MODE", line.c_str(), u""},
        {u"CALL", u"<CALLSIGN:6>DL1ABC <OPERATOR:4>DL2X", u""},
        {u"CALL", u"<call:6>DL1ABC<eor>", u"DL1ABC"},
        // The length in the field is honoured: a value holding "<" stays whole.
        {u"COMMENT", u"<COMMENT:9>a<b> c<d <EOR>", u"a<b> c<d"},
        {u"NAME", u"<NAME:4:S>Hans<EOR>", u"Hans"},
        {u"NAME", u"<NAME:40>Hans", u"Hans"},
        // Without a readable length the value runs to the next "<".
        {u"NAME", u"<NAME:x>Hans <EOR>", u"Hans"},
    };
    for (const Case& c : cases) EXPECT_EQ(U8(Strings().FindeWertADIFs(c.name, c.line)), U8(c.wert)) << U8(c.line);
    // A prepared (upper-cased) copy is searched, the original is read.
    EXPECT_EQ(Strings().FindeWertADIFs(u"NAME", u"<NAME:4>HANS", u"<name:4>Hans"), u"Hans");
    // Writer and reader agree for every value.
    for (const char16_t* v : {u"x", u"a<b>c", u"Straße 5", u"<EOR>"}) {
        // With the value "<EOR>" the record holds that mark twice. Length 5 makes the reader take
        // the first as data, and CALL behind it must still be found.
        String rec = Strings().StrADIFs(u"QTH", v) + Strings().StrADIFs(u"CALL", u"DL1ABC") + u"<EOR>";
        EXPECT_EQ(Strings().FindeWertADIFs(u"QTH", rec), v);
        EXPECT_EQ(Strings().FindeWertADIFs(u"CALL", rec), u"DL1ABC");
    }
}

}  // namespace
