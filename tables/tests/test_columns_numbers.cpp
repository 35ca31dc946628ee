// Column numbers: captions, ranks, target formats, old-format indexes and default column orders.
#include "tables/columns/column_numbers.h"

#include "foundation/dictionary.h"

#include <gtest/gtest.h>

namespace {

// Supplies the names the caption tests pass in. Index 0 belongs to M1 and L1, so the text
// "Mitglied0" is what column 51 must show for M1. The digit in each text tells which index was
// read.
TSpaltenNamen Namen() {
    TSpaltenNamen n;
    for (int i = 0; i < 10; ++i) {
        // Adding i to the character '0' gives one digit, which holds for 0 to 9 and so for these
        // ten entries.
        n.M[i] = u"Mitglied" + String(1, static_cast<char16_t>(u'0' + i));
        n.L[i] = u"Log" + String(1, static_cast<char16_t>(u'0' + i));
    }
    n.Mvis[0] = true;   // M1 shown, M2 hidden
    n.Lvis[1] = true;   // L2 shown, L1 hidden
    n.DOK = u"Bezirk";
    return n;
}

// One call with its expected caption. The member e is a bit mask, so several kFn flags can be
// joined with |.
struct FeldnameFall {
    int nr;
    bool logcheck;
    Byte e;
    bool egb;
    const char16_t* erwartet;
};

TEST(ColumnNumbers, CaptionsOfTheCurrentGeneration) {
    const TSpaltenNamen n = Namen();
    // The rows pass no column list entry, so the results come from the built-in names, the flags
    // and the user's names. Column 2 shows how flags combine: kFnAustausch alone gives "CALL",
    // kFnAuffuellen adds dots behind it, and kFnUebersetzen beside kFnAustausch gives "Call".
    const FeldnameFall faelle[] = {
        {17, false, 0, false, u"Band"},
        {17, true, kFnUebersetzen | kFnAuffuellen | kFnAustausch | kFnMarkiert, true, u"Band"},
        {2, false, kFnAustausch, false, u"CALL"},
        {2, false, kFnAustausch | kFnAuffuellen, false, u"CALL............"},
        {28, false, kFnAustausch, false, u"TIME_ON"},
        {44, false, kFnAustausch, false, u"TIME_ON"},
        {7, false, kFnAustausch, false, u"Bezirk"},         // the user's DOK name
        {7, false, kFnMarkiert, false, u"DOK"},             // flag 128 puts the marked name in place
        {47, false, kFnMarkiert, false, u"SEL"},
        {60, false, kFnMarkiert, false, u"L1"},
        {2, false, kFnAustausch | kFnUebersetzen, false, u"Call"},
        {23, false, 0, false, u"EXCALL"},
        {46, false, 0, false, u""},                         // log-check column without log check
        {46, true, 0, false, u"LogCheck"},
        {58, false, 0, false, u""},
        {58, false, kFnCNLN, false, u"CN"},
        {67, false, kFnCNLN, false, u"LN"},
        {51, false, 0, false, u"Mitglied0"},                // M1 visible
        {52, false, 0, false, u""},                         // M2 hidden
        {60, false, 0, false, u""},                         // L1 hidden
        {61, false, 0, false, u"Log1"},
        {70, false, 0, false, u""},                         // award columns only with egb
        {70, false, 0, true, u"Eingereicht"},
        {72, false, kFnUebersetzen, true, u"Blocked"},
        {39, false, kFnAustausch, false, u""},
    };
    // The number and flags are printed on failure because all rows share this one check. The cast
    // to int makes the flags appear as a number instead of a character.
    for (const auto& f : faelle)
        EXPECT_EQ(GlobCNr2FeldnameAktuell(f.nr, f.logcheck, f.e, f.egb, n, nullptr), String(f.erwartet))
            << "GlobCNr " << f.nr << " flags " << int(f.e);
}

TEST(ColumnNumbers, CaptionsFromTheColumnList) {
    const TSpaltenNamen n = Namen();
    // The entry holds a name, a width and a third value that can suppress the caption, as column
    // 59 below shows.
    TSpaltenEintrag datum{u"Datum", 10, 0};
    EXPECT_EQ(GlobCNr2FeldnameAktuell(1, false, 0, false, n, &datum), u"Datum");
    EXPECT_EQ(GlobCNr2FeldnameAktuell(1, false, kFnUebersetzen, false, n, &datum), u"Date");
    // Translation comes before filling: "Datum" becomes "Date", then six dots bring it to the
    // entry's width of 10.
    EXPECT_EQ(GlobCNr2FeldnameAktuell(1, false, kFnAuffuellen, false, n, &datum), u"Date......");
    // 28 asks the list for the entry of 44
    TSpaltenEintrag lang{u"Lognotiz", 255, 0};
    // The filled text stops at 50 characters although the entry's width is 255.
    EXPECT_EQ(GlobCNr2FeldnameAktuell(66, false, kFnAuffuellen, false, n, &lang).size(), 50u);
    TSpaltenEintrag intern{u"Nummer", 10, 1};
    // A third value of 1 makes the caption empty, even though the entry has a name.
    EXPECT_EQ(GlobCNr2FeldnameAktuell(59, false, 0, false, n, &intern), u"");
    TSpaltenEintrag kurz{u"us-state", 3, 0};
    // The width of 3 does not shorten the eight letters of the name, since the fill flag is not
    // set.
    EXPECT_EQ(GlobCNr2FeldnameAktuell(8, false, kFnUebersetzen, false, n, &kurz), u"Us-State");
    // A column that takes its name from the list gives an empty text when there is no entry.
    EXPECT_EQ(GlobCNr2FeldnameAktuell(1, false, 0, false, n, nullptr), u"");
}

// A letter at the start or after a dot, blank, underscore, # or hyphen becomes a capital and other
// letters become small, so "eIG.ant" turns into "Eig.Ant". A leading umlaut stays as it is, and
// the letter after it does not count as a word start.
TEST(ColumnNumbers, Capitals) {
    EXPECT_EQ(SpaltenGrossschrift(u"eIG.ant lOG_note#x-y"), u"Eig.Ant Log_Note#X-Y");
    EXPECT_EQ(SpaltenGrossschrift(u"ägypten"), u"ägypten");
    EXPECT_EQ(SpaltenGrossschrift(u""), u"");
}

TEST(ColumnNumbers, RanksFormatsAndOldIndexes) {
    struct Fall {
        int nr;
        const char16_t* rang;
        const char16_t* format;
        int alt;
    };
    // Columns 28 and 44 must agree in rank, format and old index (A06, hh:mm, 3), as both show the
    // start time. The last two rows fix the answer for numbers without data: empty texts and 0.
    const Fall faelle[] = {
        {1, u"A04", u"yyyy-mm-dd", 2},     {2, u"A02", u"cccccccccccccccc", 1},
        {6, u"C03", u"ccccccc", 15},       {12, u"A17", u"c", 22},
        {18, u"A09", u"9999999.9999", 4},  {28, u"A06", u"hh:mm", 3},
        {44, u"A06", u"hh:mm", 3},         {46, u"", u"cccccc", 46},
        {47, u"", u"", 51},                {50, u"C07", u"", 53},
        {60, u"B01", u"cccccccccc", 0},    {83, u"A05", u"", 0},
        {39, u"", u"", 0},                 {100, u"", u"", 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(GlobCNr2FeldrangAktuell(f.nr, false), String(f.rang)) << f.nr;
        EXPECT_EQ(ZielFormatAktuell(f.nr), String(f.format)) << f.nr;
        EXPECT_EQ(GlobCNr2FeldindexAlt(f.nr), f.alt) << f.nr;
    }
    // Column 46 has a rank only with the log check. A01 then places it before the call with A02.
    EXPECT_EQ(GlobCNr2FeldrangAktuell(46, true), u"A01");
    const int sql[] = {12, 13, 14, 15, 16, 18, 19, 29, 44};
    // Running through 1 to 100 checks both directions: the listed numbers must carry the SQL flag
    // and the others must not. A number without a row gives a null pointer and counts as not SQL.
    for (int nr = 1; nr <= 100; ++nr) {
        const TGlobCNrZeile* z = GlobCNrZeile(nr);
        const bool soll = std::find(std::begin(sql), std::end(sql), nr) != std::end(sql);
        EXPECT_EQ(z && z->SQL, soll) << nr;
    }
}

TEST(ColumnNumbers, OldNumbering) {
    TSpaltenNamen n = Namen();
    // The same old number 6 has two captions, and the third argument chooses between them when no
    // flag is set.
    EXPECT_EQ(GlobCNr2FeldnameAlt(6, 0, false, n), u"RSTs");
    EXPECT_EQ(GlobCNr2FeldnameAlt(6, 0, true, n), u"WKD");
    EXPECT_EQ(GlobCNr2FeldnameAlt(6, kFnAustausch, false, n), u"RST_SENT");
    EXPECT_EQ(GlobCNr2FeldnameAlt(39, 0, false, n), u"Mitglied1");   // extra fields whatever vis
    EXPECT_EQ(GlobCNr2FeldnameAlt(1, kFnAuffuellen, false, n), u"Call..........");
    EXPECT_EQ(GlobCNr2FeldnameAlt(50, 0, false, n), u"");
    EXPECT_EQ(ZielFormatAlt(22), u"c");
    EXPECT_EQ(ZielFormatAlt(2), u"yyyy-mm-dd");
    // Old column 1 is 14 characters wide, so the filled caption above is "Call" plus ten dots. The
    // current call column 2 has 16.
    EXPECT_EQ(ZielFormatAlt(1), String(14, u'c'));
}

TEST(ColumnOrders, DefaultsAndStoredRows) {
    const std::vector<int> log = {1, 44, 2, 16, 17, 13, 12, 19, 20, 7, 6, 3, 18, 68};
    EXPECT_EQ(StandardSpaltenfolge(eLbLog, false), log);
    std::vector<int> qso = log;
    // Both QSO lists are the log order with the log check column 46 put in front, so a change to
    // the log order must reach them too.
    qso.insert(qso.begin(), 46);
    EXPECT_EQ(StandardSpaltenfolge(eLbQSO, false), qso);
    EXPECT_EQ(StandardSpaltenfolge(eLbLogLCS, false), qso);
    EXPECT_EQ(StandardSpaltenfolge(eLbFiBestaetigt, false).front(), 71);
    EXPECT_TRUE(StandardSpaltenfolge(eLbUndo, false).empty());

    const auto d = StandardSpaltenfolge(eLbLog, false);
    // Positions count from 1, so position 3 is the third entry, column 2. The default has 14
    // entries. Position 16 lies behind them and returns itself, or -1 when the last argument is
    // true.
    EXPECT_EQ(SpaltenNr2GlobCNrAus(nullptr, 0, d, 3, false), 2);
    EXPECT_EQ(SpaltenNr2GlobCNrAus(nullptr, 0, d, 16, false), 16);
    EXPECT_EQ(SpaltenNr2GlobCNrAus(nullptr, 0, d, 16, true), -1);

    Byte row[72] = {};
    EXPECT_EQ(SpaltenNr2GlobCNrAus(row, 52, d, 1, false), 1);   // first byte 0: absent
    for (int i = 0; i < 72; ++i) row[i] = static_cast<Byte>(i + 1);
    // The loop put 60 here, the same as the position asked for. Storing 33 proves that the byte is
    // read and the position is not just handed back.
    row[59] = 33;   // eighth byte of the continuation row
    EXPECT_EQ(SpaltenNr2GlobCNrAus(row, 72, d, 60, false), 33);
    // With a length of 52 the continuation bytes do not count, so position 60 gives 0 although the
    // array holds a value there.
    EXPECT_EQ(SpaltenNr2GlobCNrAus(row, 52, d, 60, false), 0);

    const auto alt = StandardSpaltenfolge(eLbLog, true);
    ASSERT_EQ(alt.size(), 49u);
    EXPECT_EQ(alt[24], 19);
    const auto altQ = StandardSpaltenfolge(eLbQSO, true);
    ASSERT_EQ(altQ.size(), 49u);
    // Column 46 goes in front here too, but the length stays 49 because column 19 drops out. The
    // entries before it move back by one and those from index 25 on keep their places.
    EXPECT_EQ(altQ[0], 46);
    EXPECT_EQ(altQ[24], 17);
    for (int i = 0; i < 25; ++i) EXPECT_NE(altQ[i], 19) << i;
    for (int i = 25; i < 49; ++i) EXPECT_EQ(altQ[i], alt[i]) << i;
}

TEST(FieldPickers, GroupHeadings) {
    EXPECT_EQ(GruppenUeberschrift(u'A'), Uebersetze(u"Hauptfelder"));
    EXPECT_EQ(GruppenUeberschrift(u'A'), u"Main fields");
    EXPECT_EQ(GruppenUeberschrift(u'F'), u"Remarks");
    // A letter without a group gives an empty heading.
    EXPECT_EQ(GruppenUeberschrift(u'G'), u"");
}

}  // namespace
