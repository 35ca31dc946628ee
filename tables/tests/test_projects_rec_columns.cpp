// Column lists of logbooks, award evaluations and label designs.
#include "test_projects_rec_fixture.h"

using namespace rectest;

namespace {

using ColumnListTest = ProjectRecTest;

// A Wert of 0 marks an entry as empty. The default list carries 100 plus the position, so 112 can
// only have come from default position 12, while position 1 keeps its own 2 instead of 101.
TEST_F(ColumnListTest, EmptyLogbookEntryIsFilledFromDefaultAndStoredByChange) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setName(u"Spalten");
    p.neuRecProject().LBFelder_50[0].Wert = 2;
    ASSERT_TRUE(p.Add());
    const TLBFeld* f = p.getLBFeldP(12, false);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Wert, 112);
    // The working image now holds the default entry at offset 4881 + 11 * 120.
    EXPECT_EQ(Bytes(&p.neuRecProject())[4881 + 11 * 120 + 62], 112);
    // The text is checked too, because the whole 120-byte entry is copied and not just its Wert.
    EXPECT_EQ(TextBei(&p.neuRecProject(), 4881 + 11 * 120 + 3), "V12");
    EXPECT_EQ(p.getLBFeldP(1, false)->Wert, 2);  // a used entry is the record's own
    // No setter was called for position 12: the lookup alone changed the working image, and Change
    // writes that to the table.
    ASSERT_TRUE(p.Change(eDBChangeStd));
    TdbProjectBase q(eProjectProject, 0, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(1, eDBLimitAll, u""));
    q.reload_(true, true, true);
    EXPECT_EQ(q.neuRecProject().LBFelder_50[11].Wert, 112);
}

// Positions 51 to 60 live in a second array, LBFelder_10. A single lookup decides for each
// position by itself, whereas the whole list takes that block entirely from the record or entirely
// from the defaults, depending on position 51.
TEST_F(ColumnListTest, PositionsFrom51TakeTheDefaultWithoutCopying) {
    TdbProjectBase p(eProjectProjectTemp, 0, eTreiberSQLite);
    p.setName(u"Ohne51");
    for (int i = 0; i < 50; ++i) p.neuRecProject().LBFelder_50[i].Wert = Byte(i + 1);
    p.neuRecProject().LBFelder_10[4].Wert = 9;  // 55 set, 51 empty
    ASSERT_TRUE(p.Add());
    EXPECT_EQ(p.getLBFeldP(55, false)->Wert, 9);
    EXPECT_EQ(p.getLBFeldP(52, false)->Wert, 152);
    EXPECT_EQ(p.neuRecProject().LBFelder_10[1].Wert, 0);  // not copied

    // The whole list comes from the row in the driver buffer; with 51 empty, 51 to 60 are defaults.
    TLBFeld l[100];
    // The junk pattern proves that PackLBFelder writes all 100 entries and zeroes those behind
    // position 60. A caller must therefore pass room for 100.
    std::memset(static_cast<void*>(l), 0xAB, sizeof(l));
    p.PackLBFelder(l);
    EXPECT_EQ(l[0].Wert, 1);
    EXPECT_EQ(l[49].Wert, 50);
    // Position 55 gives the default 155 here although the record holds 9 and the single lookup
    // above returned it, because 51 is empty.
    EXPECT_EQ(l[54].Wert, 155);
    EXPECT_EQ(l[60].Wert, 0);
    EXPECT_EQ(l[99].keylen, 0);
    const TLBFeld* ganz = p.getLBFelderP(false);
    ASSERT_NE(ganz, nullptr);
    EXPECT_EQ(ganz[50].Wert, 151);

    // With 51 in use, all of 51 to 60 are the record's.
    p.neuRecProject().LBFelder_10[0].Wert = 7;
    // PackLBFelder reads the stored row, not the working image, so the new value has to be written
    // by Change before the list can show it.
    ASSERT_TRUE(p.Change(eDBChangeStd));
    p.PackLBFelder(l);
    EXPECT_EQ(l[50].Wert, 7);
    // Position 52 stays empty instead of becoming 152: once 51 is used, gaps in the block are no
    // longer filled.
    EXPECT_EQ(l[51].Wert, 0);
    EXPECT_EQ(l[54].Wert, 9);
}

// The flag true asks for the submitted list, where an empty position 49 is replaced by a built-in
// column. With false, positions 48 to 50 lose their key length.
TEST_F(ColumnListTest, AwardColumnsAreBuiltInForSubmittedListsAndKeylessOtherwise) {
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    d.setName(u"DXCC");
    for (int i = 0; i < 50; ++i) {
        d.neuRecAuswertung().LBFelder_50[i].Wert = Byte(i + 1);
        d.neuRecAuswertung().LBFelder_50[i].keylen = 5;
    }
    d.neuRecAuswertung().LBFelder_50[48].Wert = 0;  // 49 empty
    ASSERT_TRUE(d.Add());

    const TLBFeld* l = d.getLBFelderP(true);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l[47].Wert, 48);
    EXPECT_EQ(l[48].Wert, 71);  // built-in confirmed column
    EXPECT_EQ(l[48].keylen, 8);
    EXPECT_EQ(l[49].keylen, 5);

    l = d.getLBFelderP(false);
    for (int i = 47; i < 50; ++i) EXPECT_EQ(l[i].keylen, 0) << i;
    EXPECT_EQ(l[46].keylen, 5);

    // Single entries: a keyless copy, the record keeps its key length.
    const TLBFeld* f = d.getLBFeldP(48, false);
    EXPECT_EQ(f->keylen, 0);
    EXPECT_EQ(f->Wert, 48);
    EXPECT_EQ(d.neuRecAuswertung().LBFelder_50[47].keylen, 5);
    EXPECT_EQ(d.getLBFeldP(49, true)->Wert, 71);
    EXPECT_EQ(d.getLBFeldP(50, true)->Wert, 50);
    EXPECT_EQ(d.getLBFeldP(12, false)->keylen, 5);
    // The search answers the position counted from 1 and sees the same list as the lookups. The
    // built-in 71 is found only with true, since the record itself holds no such value.
    EXPECT_EQ(d.FindeLBFeldWert(71, true), 49);
    EXPECT_EQ(d.FindeLBFeldWert(71, false), -1);
}

// Kinds without a column list report the range 0 to 0, and their pointer lookups give null.
// Logbooks end at 60, labels use all 100 default positions.
TEST_F(ColumnListTest, RangesAndKindsWithoutList) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    TdbProjectBase kv2(eProjectProjectKv2, 0, eTreiberSQLite);
    TdbProjectBase l(eProjectLabelVorlage, 0, eTreiberSQLite);
    TdbProjectBase n(eProjectLabelNotiz, 0, eTreiberSQLite);
    const struct {
        TdbProjectBase* o;
        Integer min, max;
    } faelle[] = {{&p, 1, 60}, {&kv2, 0, 0}, {&l, 1, 100}, {&n, 0, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(f.o->LBFeldMinIndex(), f.min) << f.o->GetTyp();
        EXPECT_EQ(f.o->LBFeldMaxIndex(), f.max) << f.o->GetTyp();
    }
    EXPECT_EQ(p.getLBFeldP(61, false), nullptr);
    EXPECT_EQ(p.getLBFeldP(0, false), nullptr);
    EXPECT_EQ(l.getLBFeldP(61, false)->Wert, 161);
    // Labels get the default array itself, not a copy, so writing through it would alter the
    // defaults for everyone.
    EXPECT_EQ(l.getLBFelderP(true), vorgabe);
    EXPECT_EQ(n.getLBFelderP(true), nullptr);
    // Searching for 0, the value of an empty entry, still finds nothing when the kind has no list.
    EXPECT_EQ(n.FindeLBFeldWert(0, false), -1);
    // The variant returning by value cannot signal null, so it gives an empty entry.
    EXPECT_EQ(kv2.getLBFeld(3, false).Wert, 0);
    EXPECT_EQ(l.FindeLBFeldWert(199, false), 99);
}

// Both layouts split the list into 50 and 10 entries of 120 bytes, with Wert at byte 62 of an
// entry, but place the two arrays at different offsets. Position 60 of a logbook is thus at 12926
// + 9 * 120 + 62.
TEST_F(ColumnListTest, SetLBFelderWritesSixtyPositionsAtEachLayoutsOffsets) {
    TLBFeld l[100]{};
    for (int i = 0; i < 100; ++i) l[i].Wert = Byte(i + 1);
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setLBFelder(l);
    EXPECT_EQ(Bytes(&p.neuRecProject())[4881 + 62], 1);
    EXPECT_EQ(Bytes(&p.neuRecProject())[4881 + 49 * 120 + 62], 50);
    EXPECT_EQ(Bytes(&p.neuRecProject())[12926 + 62], 51);
    EXPECT_EQ(Bytes(&p.neuRecProject())[12926 + 9 * 120 + 62], 60);
    EXPECT_EQ(Bytes(&p.neuRecProject())[14126], 0);  // nothing behind position 60

    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    d.setLBFelder(l);
    EXPECT_EQ(Bytes(&d.neuRecAuswertung())[3578 + 62], 1);
    EXPECT_EQ(Bytes(&d.neuRecAuswertung())[10837 + 9 * 120 + 62], 60);
    EXPECT_EQ(Bytes(&d.neuRecAuswertung())[12037], 0);

    TdbProjectBase lab(eProjectLabel, 0, eTreiberSQLite);
    lab.setLBFelder(l);
    // Entry 0 of the passed list holds 1, so a write into the shared defaults would have replaced
    // the 101.
    EXPECT_EQ(vorgabe[0].Wert, 101);  // the default list is not written
}

}  // namespace
