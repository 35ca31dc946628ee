// The map flag table on a real SQLite file: stored lengths, auto numbers, find and change.
#include "common/tabellen_ordner.h"
#include "tables/pictures/flag_table.h"
#include "tables/pictures/tables_common.h"

namespace {

// Fixture for the flag table in a real SQLite file. The tests write through one TdbDFlaggen and
// read back through a second one or by plain SQL, so they check what reached the file and not just
// the record in memory.
class FlagTest : public TTabellenTest {
protected:
    void SetUp() override {
    }
    void TearDown() override {
        TTabellenTest::TearDown();
    }
    // Reads the stored length straight from the row. The number that Add leaves in autore serves
    // as hrowID here, so the two must stay the same value.
    Integer RecSize(Integer nr) {
        return Scalar(u"SELECT RecSize FROM KVFD WHERE hrowID=" + IntToStr(nr), eTreiberTabUserDaten);
    }
};

TEST_F(FlagTest, StoredLengthFollowsNoteAndNumbersCount) {
    TdbDFlaggen t(eDFlaggen, eTreiberSQLite);
    ASSERT_NE(t.getDB(), nullptr);
    t.Clear();
    kv::detail::SetzeShortString(t.Rec().Schrift, u"Fieldday");
    t.Rec().lat = 51.5f;
    ASSERT_TRUE(t.Add());
    const Integer n1 = t.getRec().autore;
    EXPECT_GT(n1, 0);
    // The note is empty, so only the 120 bytes before it are stored. With NotizLaenge 500 further
    // down the row grows to 120 + 500 = 620.
    EXPECT_EQ(RecSize(n1), 120);

    std::memset(t.Rec().Notiz, 'x', 500);
    t.Rec().NotizLaenge = 500;
    ASSERT_TRUE(t.Add());  // same edited record again: a new row with the next number
    const Integer n2 = t.getRec().autore;
    EXPECT_EQ(n2, n1 + 1);
    EXPECT_EQ(RecSize(n2), 620);

    // A fresh object has no record of its own yet, so the values checked below must come from the
    // file.
    TdbDFlaggen f(eDFlaggen, eTreiberSQLite);
    ASSERT_TRUE(f.FindeNr(n2));
    EXPECT_EQ(f.getRec().autore, n2);
    EXPECT_EQ(Integer{f.getRec().NotizLaenge}, 500);
    EXPECT_EQ(f.getRec().Notiz[499], 'x');
    EXPECT_EQ(kv::detail::LiesShortString(f.getRec().Schrift), u"Fieldday");
    EXPECT_FLOAT_EQ(float{f.getRec().lat}, 51.5f);
    EXPECT_FALSE(f.FindeNr(n2 + 10));
}

TEST_F(FlagTest, ChangeWritesBackAndDeletedNumberIsGone) {
    TdbDFlaggen t(eDFlaggen, eTreiberSQLite);
    t.Clear();
    ASSERT_TRUE(t.Add());
    const Integer nr = t.getRec().autore;
    t.Rec().Typ = 3;
    t.Rec().NotizLaenge = 4;
    std::memcpy(t.Rec().Notiz, "abcd", 4);
    ASSERT_TRUE(t.Change());
    EXPECT_EQ(RecSize(nr), 124);

    TdbDFlaggen f(eDFlaggen, eTreiberSQLite);
    ASSERT_TRUE(f.FindeNr(nr));
    EXPECT_EQ(Integer{f.getRec().Typ}, 3);
    ASSERT_TRUE(f.Loesche());
    // The row is deleted through f while t still holds its number. Change has to find the row
    // again first, and fails without adding a new one, as the zero from UsedRecs confirms.
    EXPECT_FALSE(f.FindeNr(nr));
    // A row that cannot be re-found is not written.
    EXPECT_FALSE(t.Change());
    EXPECT_EQ(t.UsedRecs(), 0);
}

TEST_F(FlagTest, DamagedNoteLengthIsClamped) {
    TdbDFlaggen t(eDFlaggen, eTreiberSQLite);
    t.Clear();
    // 1 << 30 is far beyond the note field. The stored length stops at 120 + 32000 = 32120, and a
    // negative length counts as an empty note, giving 120.
    t.Rec().NotizLaenge = 1 << 30;
    ASSERT_TRUE(t.Add());
    EXPECT_EQ(RecSize(t.getRec().autore), 32120);
    t.Rec().NotizLaenge = -5;
    EXPECT_EQ(DFlaggenLaenge(t.Rec()), 120);
}

}  // namespace
