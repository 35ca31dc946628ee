// Date and time texts of foreign log records: normalising on reading, the column's form on writing.
#include "tables/columns/date_time_formats.h"

#include "foundation/dates.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

// One column and one text to read: the first four members describe the column, roh is the raw
// text, and the last two are the expected result.
struct Fall {
    char16_t typ;
    int anz;
    // An example value or a pattern that shows the order of the parts: 99/2/1 puts the year first,
    // 31011999 puts it last.
    const char16_t* sample;
    // The form wanted for the result. If empty, a recognised date comes out as yyyy-mm-dd and a
    // recognised time as hh:mm.
    const char16_t* maske;
    const char16_t* roh;
    // Equal to roh where the text cannot be read as the column's type.
    const char16_t* erwartet;
    bool istDatum;
};

TEST(DateTimeFormats, ForeignColumnsAreNormalised) {
    const Fall faelle[] = {
        {u'd', 8, u"1.2.99", u"", u"1.2.21", u"2021-02-01", true},
        {u'd', 8, u"1.2.99", u"", u"12.2.21", u"2021-02-12", true},
        {u'd', 8, u"1.2.99", u"dd.mm.yyyy", u" 3.11.21 ", u"03.11.2021", true},
        {u'd', 8, u"01.02.19", u"", u"01.02.2021", u"2021-02-01", true},
        {u'd', 8, u"1/2/1999", u"", u"5/6/2021", u"2021-06-05", true},
        {u'd', 8, u"99/2/1", u"", u"21/2/1", u"2021-02-01", true},
        {u'd', 8, u"1999/2/1", u"", u"2021/2/1", u"2021-02-01", true},
        {u'd', 8, u"19990201", u"", u"20211231", u"2021-12-31", true},
        {u'd', 8, u"31011999", u"", u"31122021", u"2021-12-31", true},
        {u'D', 8, u"", u"", u"20210201", u"2021-02-01", true},
        {u'D', 6, u"", u"", u"210201", u"2021-02-01", true},
        {u'T', 4, u"0123", u"", u"0905", u"09:05", false},
        {u'T', 4, u"0123", u"hh:mm:ss", u"0905", u"09:05:00", false},
        {u'T', 5, u"1:23", u"", u"9:05", u"09:05", false},
        {u'T', 5, u"hh:mm", u"", u"905", u"09:05", false},
        {u'T', 6, u"hhmm", u"hh:mm:ss", u"140530", u"14:05:30", false},
        {u'T', 8, u"hh:mm", u"hh:mm:ss", u"14:05:30", u"14:05:30", false},
        {u't', 5, u"", u"", u"12:34", u"12:34", false},         // 5 characters with ":" read as hh:mm
        {u't', 5, u"", u"", u"1234", u"1234", false},           // no sample: the masked text stays
        {u'c', 5, u"", u"", u"abc", u"abc", false},             // no conversion
        {u'd', 8, u"01.02.19", u"", u"32.13.2021", u"32.13.2021", false},   // no date: text kept, not a date
        {u'D', 8, u"", u"", u"2021XX01", u"2021XX01", false},
        {u'D', 8, u"", u"", u"", u"", false},
        {u'T', 8, u"dd.mm.yy", u"", u"kein", u"kein", false},
    };
    for (const auto& f : faelle) {
        // Fresh for each case, because reading writes the default mask and the date result back
        // into the object.
        TDatumZeitLesen z;
        z.DateiTyp = 7;
        z.formattyp = f.typ;
        z.anz = f.anz;
        z.Sample = f.sample;
        z.FormatString = f.maske;
        const String roh = f.roh;
        EXPECT_EQ(DatumZeitNormieren(z, roh, roh), String(f.erwartet)) << int(f.typ) << " " << roh.size();
        EXPECT_EQ(z.IstDatum, f.istDatum);
        if (f.istDatum) {
            // Turns the day number back into text as a cross-check. The mask is read after the
            // call, which may have filled it in.
            EXPECT_EQ(Dates().DateToDateString(z.IstDatumWert, z.FormatString.empty() ? String(u"yyyy-mm-dd") : z.FormatString),
                      String(f.erwartet));
        }
    }
}

TEST(DateTimeFormats, DateNumbersAndDefaults) {
    TDatumZeitLesen z;
    z.DateiTyp = 7;
    z.formattyp = u'D';
    z.anz = 8;
    EXPECT_EQ(DatumZeitNormieren(z, u"20210201", u"20210201"), u"2021-02-01");
    // DMYtoDate takes day, month, year: 20210201 is the first of February, not the second of
    // January.
    EXPECT_EQ(z.IstDatumWert, Dates().DMYtoDate(1, 2, 2021));

    // Needs its own object: z already carries the mask of a date.
    TDatumZeitLesen t;
    t.DateiTyp = 7;
    t.formattyp = u'T';
    t.Sample = u"0123";
    DatumZeitNormieren(t, u"0905", u"0905");
    EXPECT_EQ(t.FormatString, u"hh:mm");   // the default stays for the rest of the reading
}

// The digit forms of the dates and times are written straight from their digits: every such
// text reads as the calendar and clock routines read and write it, the edges of the months, leap
// days and out-of-range hours, minutes and seconds included.
TEST(DateTimeFormats, DigitFormsReadAsTheCalendarDoes) {
    ToDates& d = Dates();
    // Two digits with a leading zero, 7 giving 07. The value must lie between 0 and 99, since 100
    // would yield a colon as its first character; years are therefore split into two halves.
    auto zwei = [](int v) {
        return String(1, static_cast<char16_t>(u'0' + v / 10)) + String(1, static_cast<char16_t>(u'0' + v % 10));
    };
    // 2000, 2024 and 2400 are leap years, while 1900 and 2100 are not although divisible by 4.
    // Months and days run one step past both ends, so 0, 13 and 32 occur too.
    for (int j : {1899, 1900, 1999, 2000, 2023, 2024, 2100, 2400, 3000}) {
        for (int m = 0; m <= 13; ++m) {
            for (int t = 0; t <= 32; ++t) {
                const String jahr = zwei(j / 100) + zwei(j % 100);
                const String roh = jahr + zwei(m) + zwei(t);
                TDatumZeitLesen z;
                z.DateiTyp = 7;
                z.formattyp = u'D';
                z.anz = 8;
                const String ist = DatumZeitNormieren(z, roh, roh);
                const Integer tag = d.DateStringToDate(roh, u"YYYYMMDD");
                // The calendar routine decides what is a date. Outside this range the text must
                // come back unchanged, with IstDatum false and IstDatumWert -1.
                const bool gueltig = tag >= 0 && tag <= 876581;
                EXPECT_EQ(ist, gueltig ? d.DateToDateString(tag, u"yyyy-mm-dd") : roh) << StringToUtf8(roh);
                EXPECT_EQ(z.IstDatum, gueltig) << StringToUtf8(roh);
                EXPECT_EQ(z.IstDatumWert, gueltig ? tag : -1) << StringToUtf8(roh);
                // Reads the same text again with another mask, in a copy whose IstDatum is cleared
                // of the first result. The name hides the month counter for the remainder of the
                // loop body, so roh has to be built before it.
                TDatumZeitLesen m = z;
                m.FormatString = u"dd.mm.yyyy";
                m.IstDatum = false;
                EXPECT_EQ(DatumZeitNormieren(m, roh, roh), gueltig ? d.DateToDateString(tag, u"dd.mm.yyyy") : roh)
                    << StringToUtf8(roh);
            }
        }
    }
    for (const char16_t* muster : {u"hhmm", u"hhmmss"}) {
        for (const char16_t* form : {u"hh:mm:ss", u"hh:mm", u""}) {
            for (int h = 0; h <= 25; ++h) {
                // Single steps near the edges and wide ones between: 0, 1, 2, 3, 10, 17 and so on
                // to 52, 59, 60, 61.
                for (int mi = 0; mi <= 61; mi += (mi >= 57 || mi <= 2 ? 1 : 7)) {
                    // Runs once, with 0, for the pattern without seconds; otherwise 0 to 3, then
                    // 14, 25, 36, 47, 58 and on singly to 61.
                    for (int s = 0; s <= (String(muster).size() == 6 ? 61 : 0); s += (s >= 57 || s <= 2 ? 1 : 11)) {
                        const String roh = zwei(h) + zwei(mi) + (String(muster).size() == 6 ? zwei(s) : String());
                        TDatumZeitLesen z;
                        z.DateiTyp = 7;
                        z.formattyp = u'T';
                        z.Sample = muster;
                        z.FormatString = form;
                        // The default is hh:mm even if the text has seconds, so 140530 is expected
                        // as 14:05.
                        const String f = String(form).empty() ? String(u"hh:mm") : String(form);
                        // Unlike the dates, there is no branch for invalid values: an hour of 25
                        // or a minute of 61 must give whatever the clock routines make of it.
                        EXPECT_EQ(DatumZeitNormieren(z, roh, roh), d.TimeToTimeString(d.TimeStringToTime(roh, muster), f))
                            << StringToUtf8(roh) << " " << StringToUtf8(f);
                    }
                }
            }
        }
    }
}

TEST(DateTimeFormats, OwnLogbookDateAndTime) {
    TDatumZeitLesen z;
    // Here the field number alone selects the conversion: 1 is read as a date, 44 as a time, and 2
    // is left as it is.
    z.Feld = 1;
    // The first argument still has its blanks, the second is trimmed. Without a mask the date
    // keeps its dotted form instead of turning into yyyy-mm-dd.
    EXPECT_EQ(DatumZeitNormieren(z, u" 01.02.2021 ", u"01.02.2021"), u"01.02.2021");
    EXPECT_TRUE(z.IstDatum);
    EXPECT_EQ(z.IstDatumWert, Dates().DMYtoDate(1, 2, 2021));

    TDatumZeitLesen m;
    m.Feld = 1;
    m.FormatString = u"yyyymmdd";
    EXPECT_EQ(DatumZeitNormieren(m, u"01.02.2021", u"01.02.2021"), u"20210201");

    TDatumZeitLesen leer;
    leer.Feld = 1;
    EXPECT_EQ(DatumZeitNormieren(leer, u"", u""), u"");
    EXPECT_FALSE(leer.IstDatum);
    // An empty text is no error: it stays empty, and -1 marks the missing date.
    EXPECT_EQ(leer.IstDatumWert, -1);

    TDatumZeitLesen u;
    u.Feld = 44;
    EXPECT_EQ(DatumZeitNormieren(u, u"1405", u"1405"), u"14:05");
    TDatumZeitLesen s;
    s.Feld = 44;
    s.FormatString = u"hhmm";
    // The mask has no seconds, so they are dropped.
    EXPECT_EQ(DatumZeitNormieren(s, u"14:05:30", u"14:05:30"), u"1405");
    TDatumZeitLesen n;
    n.Feld = 2;
    EXPECT_EQ(DatumZeitNormieren(n, u"DL1ABC", u"DL1ABC"), u"DL1ABC");
    EXPECT_FALSE(n.IstDatum);
}

TEST(DateTimeFormats, WrittenInTheColumnsForm) {
    // One value on its way out: text is in the normalised form that reading produces, erwartet is
    // what the column receives.
    struct W {
        char16_t typ;
        // Decides the form for type D, which has no mask: 8 gives yyyymmdd, 6 gives yymmdd.
        int anz;
        // Must be a real mask to have an effect. The sample 0123, which reading accepts as a
        // pattern, leaves 14:05 as it is here.
        const char16_t* format;
        const char16_t* text;
        const char16_t* erwartet;
    };
    const W faelle[] = {
        {u'D', 8, u"", u"2021-02-01", u"20210201"},
        {u'D', 6, u"", u"2021-02-01", u"210201"},
        {u'd', 8, u"", u"2021-02-01", u"2021-02-01"},
        {u'd', 10, u"dd.mm.yyyy", u"2021-02-01", u"01.02.2021"},
        {u'T', 4, u"hhmm", u"14:05", u"1405"},
        {u'T', 4, u"0123", u"14:05", u"14:05"},
        {u'C', 10, u"dd.mm.yy", u"2021-02-01", u"2021-02-01"},   // a text column keeps its text
        {u'N', 6, u"999", u"3.5", u"3.5"},
        {u'd', 10, u"dd.mm.yyyy", u"kein Datum", u"kein Datum"},
    };
    // A text that does not fit its column's type, such as kein Datum, is passed on unchanged
    // rather than emptied.
    for (const auto& f : faelle)
        EXPECT_EQ(DatumZeitFremdformat(f.typ, f.anz, f.format, f.text), String(f.erwartet)) << String(f.text).size();
}

}  // namespace
