// The label symbol table: stored lengths, the unique group and name, find and change.
#include "common/tabellen_ordner.h"
#include "tables/pictures/symbol_table.h"
#include "tables/pictures/tables_common.h"
#include "tables/tests/common/frische_setups.h"

#include <memory>

namespace {
using kv::detail::LiesShortString;
using kv::detail::SetzeShortString;

// Fixture for the label symbols. All tests work on one table object t, opened for each test, so
// its record still holds the last symbol written or found.
class SymbolTest : public TTabellenTest {
protected:
    void SetUp() override {
        t = std::make_unique<TdbSymbol>(eSymbol, eTreiberSQLite);
    }
    void TearDown() override {
        // Closes the table before the base class clears up behind the test.
        t.reset();
        FrischeSetups();
        TTabellenTest::TearDown();
    }
    // Adds a symbol with a test pattern as its block and returns whether the table took it. The
    // loop stops at kSymbolBlockMax, so a damaged block length reaches the record without writing
    // past LBB.
    bool Neu(StringView gruppe, StringView name, Integer block = 0) {
        t->Clear();
        SetzeShortString(t->Rec().Gruppe, gruppe);
        SetzeShortString(t->Rec().Name, name);
        t->Rec().LBlockGroesse = block;
        for (Integer i = 0; i < block && i < kSymbolBlockMax; ++i) t->Rec().LBB[i] = static_cast<Byte>(i);
        return t->Add(false);
    }
    Integer Anzahl() { return Scalar(u"SELECT count(*) FROM KVL1004", eTreiberTabDaten); }
    std::unique_ptr<TdbSymbol> t;
};

TEST_F(SymbolTest, StoredLengthAndFind) {
    ASSERT_TRUE(Neu(u"Logos", u"Leer"));
    ASSERT_TRUE(Neu(u"Logos", u"Antenne", 300));
    EXPECT_EQ(Scalar(u"SELECT RecSize FROM KVL1004 WHERE Name='Leer'", eTreiberTabDaten), 178);
    // 178 bytes of head and 300 of block make 478; without a block only the 178 are stored.
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVL1004 WHERE Name='Antenne'", eTreiberTabDaten), 478);

    auto f = std::make_unique<TdbSymbol>(eSymbol, eTreiberSQLite);
    ASSERT_TRUE(f->FindeGruppeName(u"Logos", u"Antenne"));
    EXPECT_EQ(Integer{f->Rec().LBlockGroesse}, 300);
    // The pattern wraps at 256, so byte 299 holds 43. Reading the last byte shows that the block
    // came back in full.
    EXPECT_EQ(f->Rec().LBB[299], static_cast<Byte>(299));
    // Group and name must match completely here; the beginning of either is not enough.
    EXPECT_FALSE(f->FindeGruppeName(u"Logos", u"Ante"));
    EXPECT_FALSE(f->FindeGruppeName(u"Logo", u"Antenne"));
}

TEST_F(SymbolTest, GroupAndNameAreUnique) {
    ASSERT_TRUE(Neu(u"A", u"Rahmen"));
    ASSERT_TRUE(Neu(u"B", u"Rahmen"));  // same name, other group: a row of its own
    EXPECT_FALSE(Neu(u"A", u"Rahmen"));
    EXPECT_EQ(Anzahl(), 2);

    // Renaming onto an existing symbol is refused as well; a plain change goes through.
    ASSERT_TRUE(t->FindeGruppeName(u"B", u"Rahmen"));
    t->Rec().LBlockGroesse = 10;
    ASSERT_TRUE(t->Change(false));
    EXPECT_EQ(Scalar(u"SELECT RecSize FROM KVL1004 WHERE Gruppe='B'", eTreiberTabDaten), 188);
    SetzeShortString(t->Rec().Gruppe, u"A");
    // The new pair A and Rahmen exists already. The refusal must leave the row in the file
    // unchanged, still under group B.
    EXPECT_FALSE(t->Change(false));
    EXPECT_EQ(Scalar(u"SELECT count(*) FROM KVL1004 WHERE Gruppe='B'", eTreiberTabDaten), 1);
}

TEST_F(SymbolTest, DamagedBlockLengthIsClamped) {
    ASSERT_TRUE(Neu(u"X", u"Y", 1 << 30));
    // The block is cut to 60000 bytes, so 178 + 60000 = 60178. A negative length stores the head
    // alone.
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVL1004", eTreiberTabDaten), 60178);
    TSymbol r{};
    r.LBlockGroesse = -3;
    EXPECT_EQ(SymbolLaenge(r), 178);
}

}  // namespace
