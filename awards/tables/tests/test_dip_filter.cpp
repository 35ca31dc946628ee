// The filter and rule tables: stored sizes and the compaction of the condition lists, the bounds
// of the indexed accessors, texts cut to their fields, sizes from a stored row that do not fit,
// the finders of the working list, the walk over one filter's rules, notes and value files.
#include "test_awards_tables_fixture.h"
#include "common/katalog_tabelle.h"

#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_value.h"

#include <filesystem>

namespace {

using awtest::Liste;

// Checks the filter and rule tables by saving rows through the table objects and then reading the
// stored columns with plain SQL or through a second object, so that a value kept only in memory
// cannot pass. The fixture gives each test a fresh data folder, so row numbers start at 1 and are
// written into the expectations. Sizes follow one sum: a head of 493 bytes for a filter or 678 for
// a rule, plus 3071 bytes for each condition list in use. NeuerFilter and NeueRegel store the
// rows, and the objects opened afterwards find, change or walk them.
class DipFilterTest : public awtest::AwardTabellenTest {};

// With no list in use the row is just its head, so RecSize and the length of Rec are both 493. The
// rule loses its only list and shrinks to 678 in the same way, but only when it is saved.
TEST_F(DipFilterTest, StoredSizesFollowTheListsInUseAndFreeListsAreCompactedAway) {
    NeuerFilter(eDipFilterEig, u"leer");
    EXPECT_EQ(Zahl(u"SELECT RecSize FROM KVDIPFEI"), 493);
    EXPECT_EQ(Zahl(u"SELECT length(Rec) FROM KVDIPFEI"), 493);
    NeueRegel(eDipRegelEig, 1, 0, u"R");
    {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        ASSERT_TRUE(r.FindeNr(1));
        r.LoescheRegelBedRec(1);
        EXPECT_EQ(r.RBlockGroesse(), 3071);  // stays until the next save
        ASSERT_TRUE(r.SpeicherRegel(false, false));
    }
    EXPECT_EQ(Zahl(u"SELECT RecSize FROM KVDIPREI"), 678);

    // [A, free, free, B] becomes [A, B].
    TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
    ASSERT_TRUE(f.FindeNr(1));
    f.setRB(1, Liste(3, "A"));
    f.setRB(4, Liste(7, "B"));
    // setRB places an element without counting it, so the size is set by hand to cover four
    // places, 12284 bytes. The save closes the gap at places 2 and 3, which leaves 2 * 3071 =
    // 6142.
    f.setRBlockGroesse(4 * 3071);
    ASSERT_TRUE(f.SpeicherFilter(false, false));
    EXPECT_EQ(f.RBlockGroesse(), 6142);
    EXPECT_EQ(Zahl(u"SELECT length(Rec) FROM KVDIPFEI"), 493 + 6142);
    // A second object reads the row back, so the order checked is the stored one: Kennz 3, then 7,
    // then an empty place.
    TdbDipFilter g(eDipFilterEig, eTreiberSQLite);
    ASSERT_TRUE(g.FindeNr(1));
    EXPECT_EQ(g.getRB(1).Kennz, 3);
    EXPECT_EQ(g.getRB(2).Kennz, 7);
    EXPECT_EQ(g.getRB(2).arr[0].bedingung.view(), "B");
    EXPECT_EQ(g.getRB(3).Kennz, 0);
}

TEST_F(DipFilterTest, ListsAreStoredByKennzAndTheTwentyFirstOrAnEmptyNewOneIsDropped) {
    TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
    f.Clear();
    recPHListE leer{};
    leer.Kennz = 5;
    leer.arr[0].opNr = 1;  // no field: the list counts as empty
    f.SetFilterBedRec(leer);
    EXPECT_EQ(f.RBlockGroesse(), 0);
    // Twenty places are filled, 61420 bytes in all. The list with Kennz 21 finds none left and
    // changes nothing, so looking it up fails while Kennz 20 is still found.
    for (Byte k = 1; k <= 21; ++k) f.SetFilterBedRec(Liste(k));
    EXPECT_EQ(f.RBlockGroesse(), 20 * 3071);
    recPHListE r{};
    EXPECT_FALSE(f.GetFilterBedRec(r, 21));
    ASSERT_TRUE(f.GetFilterBedRec(r, 20));
    // A list whose Kennz is already present replaces that element, which is why this works
    // although all twenty places are taken.
    f.SetFilterBedRec(Liste(4, "neu"));
    ASSERT_TRUE(f.GetFilterBedRec(r, 4));
    EXPECT_EQ(r.arr[0].bedingung.view(), "neu");
    // An empty list under an existing Kennz frees that element; the save removes it.
    leer.Kennz = 2;
    f.SetFilterBedRec(leer);
    EXPECT_FALSE(f.GetFilterBedRec(r, 2));
    // The size counted here drops to 19 * 3071 = 58349 because the save closes the place freed by
    // Kennz 2.
    ASSERT_TRUE(f.SpeicherFilter(true, false));
    EXPECT_EQ(f.RBlockGroesse(), 19 * 3071);
    EXPECT_EQ(Zahl(u"SELECT RecSize FROM KVDIPFEI"), 493 + 19 * 3071);
}

TEST_F(DipFilterTest, IndexedAccessorsKeepToTheirBoundsAndTextsAreCutToTheirFields) {
    TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
    f.Clear();
    // The accessors count from 1 and the array from 0: number 3 lands in element 2 and is stored
    // as 255. Reading takes other non-zero values as set too, as the 1 put into element 4 shows
    // for number 5.
    f.setAusnahmenChecked(3, true);
    EXPECT_EQ(f.getRec().AusnahmenChecked[2], 255);
    TFilter r = f.getRec();
    r.AusnahmenChecked[4] = 1;
    f.setRec(r);
    EXPECT_TRUE(f.getAusnahmenChecked(5));
    // Numbers 0 and 21 lie outside the range. Writes to them are dropped and reads answer false or
    // 0.
    f.setAusnahmenChecked(21, true);
    f.setAusnahmenAnz(0, 9);
    EXPECT_FALSE(f.getAusnahmenChecked(21));
    EXPECT_EQ(f.getAusnahmenAnz(0), 0);
    f.setRB(1, Liste(9));
    f.setRB(21, Liste(11));
    // A list read outside 1 to 20 answers the first element instead, here Kennz 9. The write to
    // place 21 above must therefore not have reached it.
    EXPECT_EQ(f.getRB(0).Kennz, 9);
    EXPECT_EQ(f.getRB(21).Kennz, 9);
    f.setName(String(120, u'x'));
    f.setDPrefix(u"DL/OE");
    EXPECT_EQ(f.Name().size(), 100u);
    EXPECT_EQ(f.DPrefix(), u"DL/O");

    TdbDipRegel g(eDipRegelEig, eTreiberSQLite);
    g.Clear();
    // The rule's arrays have their own upper bounds, 14 and 5. The first number past each is
    // tried, since a write there would land in the field that follows the array.
    g.setAEinzelAnz(14, 7);
    g.setAEinzelAnz(15, 8);
    g.setErfuelltAnzahl(5, 3);
    g.setErfuelltAnzahl(6, 4);
    EXPECT_EQ(g.getAEinzelAnz(14), 7);
    EXPECT_EQ(g.getAEinzelAnz(15), 0);
    EXPECT_EQ(g.getErfuelltAnzahl(6), 0);
    EXPECT_EQ(Integer{g.getRec().AAnzahl}, 0);  // the slot behind the array is untouched
    EXPECT_EQ(g.getRec().CWortTemp.len, 0);
    g.setCNr(u"12345678901");
    EXPECT_EQ(g.CNr(), u"1234567890");
}

// A stored size from outside that does not fit reads as no lists past what the row holds.
TEST_F(DipFilterTest, AListSizeThatDoesNotFitTheStoredRowReadsAsTheWholeListsStored) {
    {
        TdbDipFilter f(eDipFilterKV, eTreiberSQLite);
        f.Clear();
        f.SetFilterBedRec(Liste(1));
        f.SetFilterBedRec(Liste(2));
        ASSERT_TRUE(f.SpeicherFilter(true, false));
    }
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabDiplom);
    struct {
        // The number of lists read is limited by the size inside the record, by RecSize less the
        // head of 493, and by whole lists of 3071 bytes. A block of 70000 is thus held to the 6142
        // bytes the row has, giving 2 lists, while RecSize 493 + 3071 leaves 1. A block of 3070 or
        // a negative one gives 0.
        Integer block, recSize, listen;
    } faelle[] = {{6142, 493 + 6142, 2}, {3070, 493 + 6142, 0}, {70000, 493 + 6142, 2}, {6142, 493 + 3071, 1},
                  {6142, 493 + 100, 0}, {-3071, 493 + 6142, 0}};
    for (const auto& fa : faelle) {
        SCOPED_TRACE(fa.block);
        String hex;
        for (int b = 0; b < 4; ++b) {
            const char* z = "0123456789ABCDEF";
            // Builds the four bytes lowest first, as the record stores them: 6142 is 0x17FE and
            // becomes FE170000. The cast to unsigned gives -3071 its two's complement bytes,
            // 01F4FFFF.
            const auto v = static_cast<unsigned>(fa.block) >> (8 * b) & 0xFF;
            hex += Char(z[v >> 4]);
            hex += Char(z[v & 15]);
        }
        // SQL's substr counts from 1, so bytes 1 to 489 and those from 494 on are kept and just
        // the size field between them changes. Both lists stay in Rec, so each case starts from
        // the same content.
        c->ExecSQL(u"UPDATE KVDIPFKV SET RecSize=" + IntToStr(fa.recSize) + u", Rec=CAST(substr(Rec,1,489)||x'" + hex +
                   u"'||substr(Rec,494) AS BLOB)");
        TdbDipFilter f(eDipFilterKV, eTreiberSQLite);
        ASSERT_TRUE(f.FindeNr(1));
        EXPECT_EQ(f.RBlockGroesse(), fa.listen * 3071);
        recPHListE r{};
        EXPECT_EQ(f.GetFilterBedRec(r, 2), fa.listen == 2);
    }
}

TEST_F(DipFilterTest, WorkingListFindersAndTheWalkOverOneFiltersRules) {
    NeuerFilter(eDipFilter, u"DXCC", 4711, u'H', 12);
    NeuerFilter(eDipFilter, u"WAE", 815, u'E', 12);
    NeuerFilter(eDipFilter, u"WAC", 815, u'E', 13);
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    // The second argument is compared with RefOrig, not with the award number: 'E' and 12 pass
    // over DXCC, which has 12 but is 'H', and 815 finds nothing.
    ASSERT_TRUE(f.FindeEigDipNr(u'E', 12));
    EXPECT_EQ(f.Name(), u"WAE");
    EXPECT_FALSE(f.FindeEigDipNr(u'E', 815));
    ASSERT_TRUE(f.FindeDipNr(815));
    EXPECT_EQ(f.Name(), u"WAE");
    Integer n = 0;
    // The loop compares the award number itself, because a step may lead on to a row with another
    // number.
    for (bool ok = f.SearchDipNr(815, eDBLimitAll, eDBSearchCheckedGleich); ok && f.DipNr() == 815; ok = f.Naechste(false, true)) ++n;
    EXPECT_EQ(n, 2);

    // The rules get the numbers 1 to 4 in this order, so filter 3 owns rules 1 and 3.
    for (Integer filter : {3, 4, 3, 5}) NeueRegel(eDipRegelKV, filter, 0, u"R" + IntToStr(filter));
    TdbDipRegel r(eDipRegelKV, eTreiberSQLite);
    std::vector<Integer> nummern;
    for (bool ok = r.SearchFilter(3, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == 3; ok = r.Naechste(false, true))
        nummern.push_back(r.getAutore());
    EXPECT_EQ(nummern, (std::vector<Integer>{1, 3}));
    ASSERT_TRUE(r.FindeFilter(3, 3));
    EXPECT_EQ(r.Name(), u"R3");
    // Rule 3 exists but belongs to filter 3; both numbers must match.
    EXPECT_FALSE(r.FindeFilter(4, 3));
}

TEST_F(DipFilterTest, RuleDeletionKeepsToItsKindAndValueFilesAreNamedByKindAndSource) {
    for (Integer i = 0; i < 2; ++i) {
        NeueRegel(eDipRegelEig, 7, 0, u"eigen");
        NeueRegel(eDipRegelKV, 7, 0, u"geliefert");
    }
    NeueRegel(eDipRegelEig, 8, 0, u"andere");
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    f.setRefOrig(7);
    // The kind picks the table and RefOrig the filter. The two own rules of filter 7 go, while the
    // own rule of filter 8 and the supplied rules of filter 7 stay.
    EXPECT_TRUE(f.LoescheRegeln(u'E'));
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPREI"), 1);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPRKV", eTreiberTabDiplom), 2);
    // The number is a bound value: a text in its place deletes nothing.
    f.setRefOrig(0);
    EXPECT_FALSE(f.LoescheRegeln(u'H'));
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPRKV", eTreiberTabDiplom), 2);

    EXPECT_EQ(FilterWertDatei(u'E', 12), Diplomordner() + u"frE00012.DAT");
    // The number is filled with zeros to five digits; a longer one keeps all its digits.
    EXPECT_EQ(FilterWertDatei(u'H', 123456), Diplomordner() + u"frH123456.DAT");
    TStringList z;
    EXPECT_FALSE(LeseWertZeilen(FilterWertDatei(u'E', 12), z));
    z.Add(u"       5  7 1DOK");
    z.Add(u"      50  7 1lang");
    z.Add(u"       6  1 2Wert");
    z.Add(u"       0  1 1Filter");
    // Each line is renumbered once, by its whole number: 5 becomes 6 and is not carried on to 21,
    // 50 is not mistaken for 5, and the filter's own lines under 0 stay as they are.
    NummeriereWertZeilen(z, {{5, 6}, {6, 21}});
    EXPECT_EQ(z[0], u"       6  7 1DOK");
    EXPECT_EQ(z[1], u"      50  7 1lang");
    EXPECT_EQ(z[2], u"      21  1 2Wert");
    EXPECT_EQ(z[3], u"       0  1 1Filter");
    ASSERT_TRUE(SchreibeWertZeilen(FilterWertDatei(u'E', 12), z));
    TStringList w;
    ASSERT_TRUE(LeseWertZeilen(FilterWertDatei(u'E', 12), w));
    EXPECT_EQ(w.Count(), 4);
}

TEST_F(DipFilterTest, NotesAreAddedOnFirstUseAndKeepAtMostTheirBlock) {
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    // RefNotiz is still 0, so a new note row is added and its number answered. The test then
    // enters that number in the filter, without which the next calls would not reach the same
    // note.
    const Integer nr = f.setNotiz(true, u"Über alles");
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPFKN"), 1);
    f.setRefNotiz(nr);
    EXPECT_EQ(f.getNotiz(true), u"Über alles");
    // The flag chooses between two note tables. Reading the other one answers an empty text and
    // adds no row there.
    EXPECT_EQ(f.getNotiz(false), u"");
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPFEN"), 0);
    // The ten characters take one byte each behind a head of 1016 bytes, the umlaut included.
    EXPECT_EQ(Zahl(u"SELECT RecSize FROM KVDIPFKN"), 1016 + 10);

    EXPECT_EQ(f.setNotiz(true, String(60001, u'n')), nr);
    EXPECT_EQ(f.getNotiz(true).size(), 60000u);
    // The text is cut to 60000 characters, so the size is 1016 + 60000, and the same row is
    // written over.
    EXPECT_EQ(Zahl(u"SELECT RecSize FROM KVDIPFKN"), 61016);
}

// A new user has no award folder yet: the first open makes it.
TEST_F(DipFilterTest, AMissingAwardFolderIsMade) {
    // The folder goes before any table object is made, so the saves below have to create it along
    // with the databases.
    std::filesystem::remove_all(tmp_.dir / "DirDiplom");
    NeuerFilter(eDipFilterKV, u"WAE");
    NeueRegel(eDipRegelEig, 1, 0, u"R");
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPFKV", eTreiberTabDiplom), 1);
    EXPECT_TRUE(std::filesystem::exists(tmp_.dir / "DirDiplom" / "userdiplom.db"));
    EXPECT_TRUE(tmp_.meldungen.empty());
}

TEST_F(DipFilterTest, EveryCatalogueRowStoresTheWholeAward) {
    awtest::TdbTestDiplom eig(eDipDiplomEig);
    awtest::TdbTestDiplom t(eDipDiplomBrantek);
    ASSERT_TRUE(eig.Neu(100, u"WAE", u"DARC", u"DL"));
    ASSERT_TRUE(t.Neu(101, u"DXCC", u"ARRL", u"W"));
    // 787 is the size of the whole TDiplom record. The two kinds lie in different databases, so
    // the SQL for KVDIPD has to name the group of the temporary tables.
    EXPECT_EQ(Zahl(u"SELECT length(Rec) FROM KVDIPD WHERE DipNr=100 AND Name='WAE' AND DPrefix='DL'", eTreiberTabUserTempMem), 787);
    EXPECT_EQ(Zahl(u"SELECT length(Rec) FROM KVDIPDT WHERE DipNr=101"), 787);
    ASSERT_TRUE(eig.FindeDipNr(100));
    EXPECT_EQ(eig.neu.DAusgeber.view(), "DARC");
}

}  // namespace
