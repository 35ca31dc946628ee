// Writing a field from text: own logbooks' tagged items and call data, dBase columns, the
// length-prefixed items of kind 6, the old fixed record, and the kinds that are never written.
#include "tables/columns/field_write.h"

#include "foundation/dates.h"
#include "tables/columns/field_read.h"
#include "test_columns_text_fixture.h"

namespace {

// The tests check the writer through the reader. lies hands in no record, so QSOFeldText takes the
// table's current one, which is the record QSOFeldSetzen has just changed.
class FeldSchreibenTest : public FeldTextTest {
protected:
    String lies(const TQSOProjekt& p, TdbQSO& q, Integer nr) { return QSOFeldText(&p, &q, nr, u"", eLbLog); }
};

TEST_F(FeldSchreibenTest, OwnLogbookItems) {
    TTestProjekt p;
    TdbQSO q(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 2, u"DL1ABC"));
    // A semicolon is replaced by a comma on writing, so the text read back differs from the one
    // given.
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 29, u"A;B"));
    EXPECT_EQ(lies(p, q, 29), u"A,B");
    EXPECT_EQ(lies(p, q, 2), u"DL1ABC");

    // An item holds at most 253 characters, so the last 47 of these 300 are dropped without a
    // failure being reported.
    const String lang(300, u'x');
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 19, lang));
    EXPECT_EQ(lies(p, q, 19), String(253, u'x'));

    const Integer vorher = q.getRecKv3().LBLaenge;
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 19, u""));
    // An empty text removes the item as a whole: 253 characters and the 2 bytes in front of them,
    // 255 in all.
    EXPECT_EQ(q.getRecKv3().LBLaenge, vorher - 255);
    EXPECT_EQ(lies(p, q, 19), u"");
    EXPECT_FALSE(QSOFeldSetzen(&p, &q, 19, u""));   // absent and empty: nothing to do
    EXPECT_FALSE(QSOFeldSetzen(&p, &q, 0, u"x"));
    EXPECT_FALSE(QSOFeldSetzen(nullptr, &q, 2, u"x"));
}

TEST_F(FeldSchreibenTest, OwnLogbookFullRecord) {
    TTestProjekt p;
    TdbQSO q(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(QSOFeldSetzen(&p, &q, 2, u"DL1ABC"));   // 8 bytes
    // Fill up to 7990 used bytes with remarks items of 253 characters and one rest item.
    TZuvuzevTs r = q.getRecKv3();
    // Starting at 8 bytes, 31 items of 255 bytes bring the record to 7913. The rest item then
    // takes 7990 - 7913 - 2 = 75 characters.
    Byte tag = 100;
    while (r.LBLaenge + 255 <= 7990) LBFeldSchreiben9(r, tag++, std::string(253, 'r'));
    const Integer rest = 7990 - r.LBLaenge - 2;
    LBFeldSchreiben9(r, 19, std::string(static_cast<size_t>(rest), 'n'));
    ASSERT_EQ(r.LBLaenge, 7990);
    q.setRec(r);
    // Ten characters need 12 bytes, which would bring the record to 8002, so the write is refused.
    EXPECT_FALSE(QSOFeldSetzen(&p, &q, 20, u"0123456789"));
    // A refused write must leave the record byte for byte as it was, with no half-written item.
    EXPECT_EQ(std::memcmp(&r, &q.getAktRec(), sizeof r), 0);
    // Replacing the 75 characters with 4 shrinks the record, so this must work even when a new
    // item no longer fits.
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 19, u"kurz"));
    EXPECT_EQ(lies(p, q, 19), u"kurz");
}

TEST_F(FeldSchreibenTest, OwnLogbookCallData) {
    TTestProjekt p;
    TdbQSO q(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(QSOFeldSetzen(&p, &q, 2, u"DL1ABC/P"));
    EXPECT_FALSE(QSOFeldSetzen(&p, &q, 23, u"DL9XYZ"));   // the call has no call data
    // The entry is made for the base call, while the QSO holds DL1ABC/P; the writer must find it
    // all the same.
    LegeCall(u"DL1ABC", u"");
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 23, u"DL9XYZ"));
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 80, u"M8"));
    EXPECT_EQ(lies(p, q, 23), u"DL9XYZ");
    EXPECT_EQ(lies(p, q, 80), u"M8");
    TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 24, u"4711", &c));   // set on the caller's table, saved by it
    EXPECT_EQ(c.DIG(), u"4711");
    // The value stands only in the caller's unsaved table, so a read that is not given that table
    // finds nothing.
    EXPECT_EQ(lies(p, q, 24), u"");
    EXPECT_FALSE(QSOFeldSetzen(&p, &q, 90, u"x"));   // neither stored nor call data
}

TEST_F(FeldSchreibenTest, DBaseColumns) {
    TFremdProjekt p(1);
    p.spalte(1, "CALL", 8);
    p.spalte(2, "QSO_DATE", 8, 'D');
    p.spalte(3, "REMARK", 10, 'C', "dd.mm.yy");   // a text column with a format text
    TdbQSO q(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 1, u"DL1ABC"));
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 2, u"2021-02-01"));
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 3, u"2021-02-01"));
    const TZuvuzevTs r = q.getRecKv3();
    // The first byte of a dBase record is the deletion mark, so the columns start at LB + 1 and
    // take 8 + 8 + 10 = 26 bytes. The call is padded with two blanks and the date column drops its
    // dashes, while the text column keeps the date as given despite its format text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.LB + 1), 26), "DL1ABC  202102012021-02-01");
    EXPECT_EQ(lies(p, q, 2), u"2021-02-01");
    // The shorter text must also clear the rest of the column, or the end of the old date would
    // remain behind it.
    EXPECT_TRUE(QSOFeldSetzen(&p, &q, 3, u"Hallo"));
    EXPECT_EQ(lies(p, q, 3), u"Hallo");
    // Column numbers end at 52.
    EXPECT_FALSE(QSOFeldSetzen(&p, &q, 53, u"x"));
}

TEST_F(FeldSchreibenTest, KindSixKeepsEveryItem) {
    // For kind 6 the logbook's name must make no difference; kind 5 below is written under one
    // name and refused under another.
    for (const char16_t* name : {u"Ordner", u"Korvane", u"RX-CD", u"Anderes"}) {
        struct TBenannt : TFremdProjekt {
            TBenannt(String n) : TFremdProjekt(6), name_(std::move(n)) {}
            String Name() const override { return name_; }
            String name_;
        } p(name);
        TdbQSO q(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
        q.setRec(Items({"DL1ABC", "Hans", "Berlin", "JO62", "", "", "", "", "", "", "Rest"}));
        EXPECT_TRUE(QSOFeldSetzen(&p, &q, 2, u"Otto"));
        EXPECT_EQ(lies(p, q, 1), u"DL1ABC") << StringToUtf8(name);
        EXPECT_EQ(lies(p, q, 2), u"Otto");
        EXPECT_EQ(lies(p, q, 3), u"Berlin");
        EXPECT_EQ(lies(p, q, 11), u"Rest");
        // Otto is as long as Hans, so the length stays at 50 plus the 24 characters of the five
        // filled items, 74.
        EXPECT_EQ(q.getRecKv3().LBLaenge, 50 + 6 + 4 + 6 + 4 + 4);
    }
}

TEST_F(FeldSchreibenTest, OldRecordAndKindsNeverWritten) {
    TTestProjekt alt(5, u"KORVANE");
    TdbQSO q(&alt, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_TRUE(QSOFeldSetzen(&alt, &q, 1, u"DL1ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(lies(alt, q, 1), u"DL1ABCDEFGHIJK");   // cut to 14
    EXPECT_TRUE(QSOFeldSetzen(&alt, &q, 2, u"2021-02-01"));
    EXPECT_EQ(q.getRecN2000().amDatum, Dates().DMYtoDate(1, 2, 2021));
    EXPECT_TRUE(QSOFeldSetzen(&alt, &q, 8, u"Hans"));
    EXPECT_EQ(lies(alt, q, 8), u"Hans");
    for (Integer nr : {9, 44, 45, 47, 48, 49, 54}) EXPECT_FALSE(QSOFeldSetzen(&alt, &q, nr, u"x")) << nr;
    EXPECT_FALSE(QSOFeldSetzen(&alt, &q, 35, u"DL9XYZ"));   // call data: the call has none
    // The entry must carry the cut call, since that is what the record holds and what the lookup
    // starts from.
    LegeCall(u"DL1ABCDEFGHIJK", u"");
    EXPECT_TRUE(QSOFeldSetzen(&alt, &q, 35, u"DL9XYZ"));
    {
        // No call table was handed in, so the writer has to save the call data itself; a newly
        // opened table shows that it did.
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        ASSERT_TRUE(c.FindeCall(u"DL1ABCDEFGHIJK", false));
        EXPECT_EQ(c.ExCall(), u"DL9XYZ");
    }

    // Kind 5 alone is not enough: under another name the same field is refused.
    TTestProjekt anderes(5, u"ANDERES");
    TdbQSO q2(&anderes, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_FALSE(QSOFeldSetzen(&anderes, &q2, 1, u"DL1ABC"));
    // These kinds can be read, but a write must return false for them.
    for (Byte typ : {2, 3, 7, 14, 15, 16}) {
        TFremdProjekt p(typ);
        TdbQSO t(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
        EXPECT_FALSE(QSOFeldSetzen(&p, &t, 1, u"DL1ABC")) << int(typ);
    }
}

}  // namespace
