// Selection mark table on the temporary in-memory database.
#include "tables/small/select_table.h"

#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

class SelectTableTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirTemp"});
        ErzeugeDatSelect();
    }
    void TearDown() override {
        // Released before the base class cleans up, in reverse order of the set-up.
        FreigebeDatSelect();
        TTabellenTest::TearDown();
    }
    static void Markiere(TdbSelect& s, Integer ref) {
        // Clearing first drops the row number left by the previous Add, so each mark starts as a
        // new record. A failing ASSERT leaves just this helper; the calling test goes on.
        s.Clear();
        s.SetRef(ref);
        ASSERT_TRUE(s.Add(eDBAddFast)) << ref;
    }
};

TEST_F(SelectTableTest, MarksAreFoundByReferenceAndWalkedInOrder) {
    TdbSelect s(eSelect, eTreiberSQLite);
    ASSERT_TRUE(s.getDB());
    for (Integer ref : {47, 12, 300}) Markiere(s, ref);
    EXPECT_GT(Integer(s.getRec().autore), 0);
    EXPECT_EQ(Integer(s.iRecSelect.Ref), 300);

    EXPECT_TRUE(s.FindeRef(47));
    EXPECT_EQ(s.Ref(), 47);
    // The number is kept because the next search fails; finding the row by number afterwards shows
    // that a miss does not spoil later searches.
    const Integer nr = s.getRec().autore;
    EXPECT_FALSE(s.FindeRef(48));
    EXPECT_TRUE(s.FindeNr(nr));
    EXPECT_EQ(s.Ref(), 47);

    // Toggle 47 off: found, so the row goes.
    ASSERT_TRUE(s.FindeRef(47));
    ASSERT_TRUE(s.Loesche());
    EXPECT_FALSE(s.FindeRef(47));

    std::vector<Integer> refs;
    // Erste and Naechste move the position, and reload_ brings the record into the image before
    // Ref reads it. The loop ends when no further row follows.
    for (bool ok = s.Erste(2, eDBLimitAll, u""); ok; ok = s.Naechste(true, true)) {
        s.reload_(true, true, true);
        refs.push_back(s.Ref());
    }
    EXPECT_EQ(refs, (std::vector<Integer>{12, 300}));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVSELECT", eTreiberTabUserTempMem), 2);
    EXPECT_EQ(Scalar(u"SELECT Ref FROM KVSELECT ORDER BY Ref LIMIT 1", eTreiberTabUserTempMem), 12);
}

TEST_F(SelectTableTest, ChangeWritesTheWorkingImageBack) {
    TdbSelect s(eSelect, eTreiberSQLite);
    Markiere(s, 5);
    // Changes the reference in the image but keeps the row number, so Change rewrites the same
    // row: 5 disappears and 6 takes its place.
    s.SetRef(6);
    ASSERT_TRUE(s.Change(eDBChangeStd));
    EXPECT_FALSE(s.FindeRef(5));
    EXPECT_TRUE(s.FindeRef(6));
    // The main key is the row number, not the reference.
    EXPECT_EQ(s.getHauptKeyStr(), IntToStr(s.iRecSelect.autore));

    // A row that is gone cannot be changed.
    TSelect weg = s.getRec();
    // The table holds a single row, and 999 is not its number.
    weg.autore = 999;
    s.setRec(weg);
    EXPECT_FALSE(s.Change(eDBChangeStd));
}

TEST_F(SelectTableTest, RecordAccessByKind) {
    TdbSelect s(eSelect, eTreiberSQLite);
    TSelect t{};
    t.Ref = 9;
    t.dummy[19] = 7;
    s.setRec(t);
    EXPECT_EQ(s.iRecSelect.dummy[19], 7);
    s.Clear();
    const TSelect leer = s.getRec();
    // Looks at the raw bytes, so the dummy area set to 7 above is checked along with the named
    // fields.
    const Byte* b = reinterpret_cast<const Byte*>(&leer);
    for (size_t i = 0; i < sizeof(TSelect); ++i) EXPECT_EQ(b[i], 0) << i;

    // For a kind without a table, SetRef and Ref still work on the image, but whole records are
    // refused: getRec returns the caller's default with 3, not the 9 passed to setRec or the 11
    // set before.
    TdbSelect anders(static_cast<enumSelect>(1), eTreiberSQLite);
    anders.SetRef(11);
    EXPECT_EQ(anders.Ref(), 11);
    anders.setRec(t);
    TSelect vorgabe{};
    vorgabe.Ref = 3;
    EXPECT_EQ(Integer(anders.getRec(vorgabe).Ref), 3);
    EXPECT_FALSE(anders.Add(eDBAddStd));
    EXPECT_EQ(ToDatSelect::GetDatName(eSelect), u"KVSELECT");
    EXPECT_EQ(ToDatSelect::GetDatName(static_cast<enumSelect>(1)), u"");
}

}  // namespace
