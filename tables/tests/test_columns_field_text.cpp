// A QSO field as display text: derived values, times, codes, counties, record numbers and the
// foreign logbooks' ADIF numbers, call parts and split times; the QSL mark test.
#include "tables/columns/field_text.h"

#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "test_columns_text_fixture.h"

namespace {

// Fields 28 and 44 are both read from the stored item 44. 28 shows hours and minutes, 44 adds the
// seconds, and "9:05:00" gains its leading zero. A missing item and a stored midnight are treated
// alike: both read empty unless NullZeit is on, and then they show as "00:00" or "00:00:00".
TEST_F(FeldTextTest, OwnLogbookTimesAndNullZeit) {
    TTestProjekt p;
    struct Z {
        const char* t44;
        Byte wert;
        bool nullZeit;
        const char16_t* erwartet;
    };
    const Z faelle[] = {
        {"14:05:00", 28, false, u"14:05"}, {"14:05:00", 44, false, u"14:05:00"}, {"9:05:00", 28, false, u"09:05"},
        {"", 28, false, u""},              {"", 28, true, u"00:00"},             {"", 44, true, u"00:00:00"},
        {"00:00:00", 28, false, u""},      {"00:00:00", 28, true, u"00:00"},     {"00:00", 44, false, u""},
        {"", 44, false, u""},
    };
    for (const auto& z : faelle) {
        // The switch lives in the setups and is not an argument of FeldAlsText, so each row has to
        // set it before its read.
        setups.getWeitere()->NullZeit = z.nullZeit;
        const TZuvuzevTs r = Rec9({{2, "DL1ABC"}, {44, z.t44}});
        EXPECT_EQ(FeldAlsText(&p, nullptr, z.wert, eLbLog, &r), String(z.erwartet)) << z.t44 << " " << int(z.wert);
    }
    setups.getWeitere()->NullZeit = false;
    // Field 37 has its own item. It loses its seconds as field 28 does, so "14:30:00" reads
    // "14:30", and with NullZeit on a missing item reads "00:00".
    const TZuvuzevTs ende = Rec9({{2, "DL1ABC"}, {37, "14:30:00"}});
    EXPECT_EQ(FeldAlsText(&p, nullptr, 37, eLbLog, &ende), u"14:30");
    setups.getWeitere()->NullZeit = true;
    const TZuvuzevTs ohne = Rec9({{2, "DL1ABC"}});
    EXPECT_EQ(FeldAlsText(&p, nullptr, 37, eLbLog, &ohne), u"00:00");
}

TEST_F(FeldTextTest, OwnLogbookDisplayForms) {
    TTestProjekt p;
    TZuvuzevTs r = Rec9({{2, "DL1ABC"}, {16, "CW"}, {18, "14.025"}, {22, " "}, {68, "0"}, {1, "01.02.2021"},
                         {66, "Notiz"}, {87, "Rest"}, {19, "  Hans "}, {20, " "}, {41, "7.010"}});
    // autore is the record number. It is set beside the tagged items, and field 59 shows it
    // right-aligned in six places, so 17 becomes four blanks and "17".
    r.autore = 17;
    const String cw(1, Modi().GetModeCode(u"CW"));
    // If the code of CW were a blank, the next check would also pass for a blank result.
    ASSERT_NE(cw, u" ");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 14, eLbLog, &r), cw);
    EXPECT_EQ(FeldAlsText(&p, nullptr, 15, eLbLog, &r), u"e");   // no item: the band of field 18
    // Bands are derived from the frequency items, 17 from item 18 (14.025) and 40 from item 41
    // (7.010). The expected names come from the band table itself, so a renamed band does not
    // break the test.
    EXPECT_EQ(FeldAlsText(&p, nullptr, 17, eLbLog, &r), Baender().Freq2BandName(14.025, eBandnameMitFrageZeichen));
    EXPECT_EQ(FeldAlsText(&p, nullptr, 40, eLbLog, &r), Baender().Freq2BandName(7.010, eBandnameMitFrageZeichen));
    EXPECT_EQ(FeldAlsText(&p, nullptr, 22, eLbLog, &r), u" ");   // the marker keeps its blank
    // Item 20 holds the same single blank as item 22, but as ordinary text it is trimmed away.
    EXPECT_EQ(FeldAlsText(&p, nullptr, 20, eLbLog, &r), u"");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 19, eLbLog, &r), u"Hans");
    // A stored zero shows as six blanks, while 12 is right-aligned in the same six places, so the
    // width stays constant.
    EXPECT_EQ(FeldAlsText(&p, nullptr, 68, eLbLog, &r), u"      ");
    LBFeldSchreiben9(r, 68, "12");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 68, eLbLog, &r), u"    12");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 1, eLbLog, &r), u"2021-02-01");
    // Items 66 and 87 are joined without a separator.
    EXPECT_EQ(FeldAlsText(&p, nullptr, 66, eLbLog, &r), u"NotizRest");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 59, eLbLog, &r), u"    17");

    // Without a handed-in record the table's current record is read.
    TdbQSO q(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
    q.setRec(r);
    EXPECT_EQ(FeldAlsText(&p, &q, 59, eLbLog), u"    17");
    EXPECT_EQ(FeldAlsText(&p, &q, 2, eLbLog), u"DL1ABC");
    // A read needs a project, and also a record, either handed in or taken from the table. If one
    // of these is lacking, the answer is empty.
    EXPECT_EQ(FeldAlsText(nullptr, &q, 2, eLbLog), u"");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 2, eLbLog), u"");
}

// Field 50 holds a county code, field 9 the county's name, with the state in field 8. When the
// wanted one is not stored, it is looked up in the county table from the other side, which works
// in both directions.
TEST_F(FeldTextTest, OwnLogbookCounties) {
    TTestProjekt p;
    p.neuesFeld(50);
    {
        TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
        c.Clear();
        c.SetState(u"VA");
        c.SetCounty(u"Fairfax");
        c.SetKZ(u"VA0001");
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    const TZuvuzevTs code = Rec9({{2, "K1ABC"}, {50, "VA0001"}});
    EXPECT_EQ(FeldAlsText(&p, nullptr, 9, eLbLog, &code), u"Fairfax");
    // A code the table does not know is shown as it stands, so the stored value is not hidden.
    const TZuvuzevTs unbekannt = Rec9({{2, "K1ABC"}, {50, "XX9999"}});
    EXPECT_EQ(FeldAlsText(&p, nullptr, 9, eLbLog, &unbekannt), u"XX9999");
    // The way back needs state and name together: VA and Fairfax give VA0001.
    const TZuvuzevTs name = Rec9({{2, "K1ABC"}, {8, "VA"}, {9, "Fairfax"}});
    EXPECT_EQ(FeldAlsText(&p, nullptr, 50, eLbLog, &name), u"VA0001");
    // Handing in the caller's county table must give the same answers as leaving it out.
    TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
    EXPECT_EQ(FeldAlsText(&p, nullptr, 50, eLbLog, &name, nullptr, nullptr, &c), u"VA0001");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 9, eLbLog, &code, nullptr, nullptr, &c), u"Fairfax");
}

TEST_F(FeldTextTest, ForeignLogbooks) {
    TFremdProjekt p(7);
    p.spalte(1, "CALL");
    p.spalte(2, "DXCC");
    p.spalte(3, "CALLPREFIX");
    p.spalte(4, "SUFFIX");
    p.spalte(5, "TIME_ON_H");
    p.spalte(6, "TIME_ON_M");
    p.spalte(7, "MODE");
    // These numbers are the 1-based positions of the columns in the line, so ModeNr 7 points to
    // "CW".
    p.ll.RufZNr = 1;
    p.ll.DXCCNr = 2;
    p.ll.ModeNr = 7;
    // The line splits into call DL1ABC, DXCC 230, prefix EA8, suffix P, hour 9, minute 5 and mode
    // CW. The number 230 becomes DL, the call parts are joined with slashes, and hour and minute
    // are padded to 09:05, with zero seconds for field 44.
    const TZuvuzevTs r = Zeile("DL1ABC;230;EA8;P;9;5;CW");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 3, eLbLog, &r), u"DL");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 2, eLbLog, &r), u"EA8/DL1ABC/P");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 28, eLbLog, &r), u"09:05");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 44, eLbLog, &r), u"09:05:00");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 14, eLbLog, &r), String(1, Modi().GetModeCode(u"CW")));
    const TZuvuzevTs ohne = Zeile("DL1ABC;K;;;;;");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 3, eLbLog, &ohne), u"K");      // no ADIF number: the text stays
    // Empty prefix and suffix columns must not leave stray slashes around the call.
    EXPECT_EQ(FeldAlsText(&p, nullptr, 2, eLbLog, &ohne), u"DL1ABC");
    EXPECT_EQ(FeldAlsText(&p, nullptr, 28, eLbLog, &ohne), u"");      // no hour and no minute
}

TEST_F(FeldTextTest, QslMarks) {
    TTestProjekt p;
    setups.getQSL()->BestaetigtZeichen = u"JY";
    // R and S count as confirming field 13 because they are entered here. The answer is still J,
    // not the letter found.
    setups.getQSL()->QSLversenden[1] = u'R';
    setups.getQSL()->QSLgesendet[3] = u'S';
    struct Q {
        Byte wert;
        const char* text;
        Char zeichen;
        Char erwartet;
    };
    // With zeichen 0 a configured mark in the text answers J. With a character given, the text is
    // searched for that one: "NE" holds E and answers E, "N" does not and answers 0. Field 19 is
    // no QSL field, so its "J" counts for nothing.
    const Q faelle[] = {
        {12, "Y", 0, u'J'}, {12, "N", 0, 0},  {13, "R", 0, u'J'}, {13, "S", 0, u'J'},
        {13, "N", 0, 0},    {12, "NE", u'E', u'E'}, {12, "N", u'E', 0}, {19, "J", 0, 0},
    };
    for (const auto& q : faelle) {
        const TZuvuzevTs r = Rec9({{2, "DL1ABC"}, {q.wert, q.text}});
        EXPECT_EQ(QSLZeichenTest(&p, nullptr, q.wert, eLbLog, q.zeichen, &r), q.erwartet) << int(q.wert) << q.text;
    }
    const TZuvuzevTs r = Rec9({{2, "DL1ABC"}, {19, "Hans"}});
    EXPECT_EQ(FeldTextNachGlobCNr(&p, nullptr, 19, eLbLog, &r), u"Hans");
}

}  // namespace

namespace {

TEST_F(FeldTextTest, OldRecordLayout) {
    TTestProjekt alt(5, u"KORVANE");
    TdbQSO q(&alt, eLbLog, eDBFlushNein, eTreiberSQLite);
    TZuvUzevN2000 n{};
    n.amCall = std::string("DL1ABC");
    // The old record keeps the time as seconds since midnight: 50400 + 300 + 30 = 50730, which
    // must read back as 14:05:30.
    n.amUTCf = 14 * 3600 + 5 * 60 + 30;
    q.setRec(n);
    EXPECT_EQ(FeldAlsText(&alt, &q, 2, eLbLog), u"DL1ABC");
    EXPECT_EQ(FeldAlsText(&alt, &q, 44, eLbLog), u"14:05:30");
}

}  // namespace
