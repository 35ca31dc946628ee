// The picture tables: names, stored lengths, the conversion of older photo tables (one
// transaction, nothing lost on failure) and the close-time correction.
#include "common/tabellen_ordner.h"
#include "tables/pictures/foto_table.h"
#include "tables/pictures/tables_common.h"
#include "tables/tests/common/frische_setups.h"

#include <memory>

namespace {

// Opens one picture table for as long as the object lives. The constructor opens it through
// oDatFoto and keeps the result in offen, and the destructor closes the same kind, so a test ends
// a scope to close the table before it touches the schema or opens it again.
class FotoObjekt : public TdbBase {
public:
    FotoObjekt(enumFoto e, const String& ordner = {}) : TdbBase(eTreiberSQLite), kind(e) { offen = oDatFoto->Open(FotoSet(e), TreiberLocal, eTreiberSQLite, ordner); }
    // The false marks this as an ordinary close, unlike the complete close with true that the
    // correction test below asks for.
    ~FotoObjekt() override { oDatFoto->Close(FotoSet(kind), false, TreiberLocal, eTreiberSQLite); }
    TdbTreiber* getDB() override { return oDatFoto->GetDB(kind, eTreiberSQLite, TreiberLocal, false); }
    template <class R>
    bool Neu(const R& r) {
        ClearPrim();
        auto* p = getPRec(true);
        if (!p) return false;
        std::memcpy(p, &r, sizeof r);
        return AddPrim(eDBAddStd, 0);
    }
    enumFoto kind;
    bool offen = false;
};

class FotoTest : public TTabellenTest {
protected:
    void SetUp() override {
    }
    // Settings and hooks are global and outlive a test. The hooks set below capture local
    // variables by reference, so they must be removed before another test can call them.
    void TearDown() override {
        FrischeSetups();
        FotoHooks() = {};
        TTabellenTest::TearDown();
    }
    // Queries the database of eTreiberTabFotos. KV6QSL lives in the one of eTreiberTabUserFotos,
    // which is why its tests call Scalar directly.
    Integer Q(const String& sql) { return Scalar(sql, eTreiberTabFotos); }
};

TEST_F(FotoTest, NamesFollowTheSettings) {
    for (Byte da : {Byte(0), Byte(1), Byte(2)}) {
        Setups().getLayout()->weitere.KV7FotosDa = da;
        // Only the value 2 drops the W from the names; 0 and 1 both give KVBW, KVBWT and KVBWTemp.
        const bool ohneW = da == 2;
        EXPECT_EQ(oDatFoto->GetDatName(eADIFFoto), ohneW ? u"KVB" : u"KVBW");
        EXPECT_EQ(oDatFoto->GetDatName(eADIFFotoThumb), ohneW ? u"KVBT" : u"KVBWT");
        EXPECT_EQ(oDatFoto->GetDatName(eADIFFotoTemp), ohneW ? u"KVBTemp" : u"KVBWTemp");
    }
    // These kinds have no table name of their own, and the answer is an empty text and not an
    // error.
    EXPECT_EQ(oDatFoto->GetDatName(eQSLGruppedb), u"");
    EXPECT_EQ(oDatFoto->GetDatName(eVerzeichnisQSLThumb), u"");
    EXPECT_EQ(oDatFoto->GetDatName(eFotoListe), u"");
    EXPECT_EQ(oDatFoto->GetDatName(eQSLFotoKv), u"KV6QSL");
}

TEST_F(FotoTest, StoredLengthsOfFlagsAndQSLPictures) {
    auto flagge = std::make_unique<TFlaggeRec>();
    flagge->ADIF = 230;
    flagge->BildLaenge = 1200;
    FotoObjekt f(eFlagge);
    ASSERT_TRUE(f.offen);
    ASSERT_TRUE(f.Neu(*flagge));
    // A flag row is a 24-byte head plus the picture: 24 + 1200 = 1224. RecSize and the real length
    // of the blob must agree.
    EXPECT_EQ(Q(u"SELECT RecSize FROM KVF WHERE ADIF=230"), 1224);
    EXPECT_EQ(Q(u"SELECT length(Rec) FROM KVF WHERE ADIF=230"), 1224);

    auto qsl = std::make_unique<TQSLFotoRec>();
    qsl->ADIF = 230;
    qsl->QSLNr = 7;
    qsl->BildLaenge = 20000;
    kv::detail::SetzeShortString(qsl->Titel, u"Karte [1]");
    FotoObjekt q(eQSLFotoKv);
    ASSERT_TRUE(q.Neu(*qsl));
    // The QSL picture has a longer head: 429 + 20000 = 20429.
    EXPECT_EQ(Scalar(u"SELECT RecSize FROM KV6QSL WHERE QSLNr=7", eTreiberTabUserFotos), 20429);
    qsl->BildLaenge = -1;  // damaged length: the head only
    EXPECT_EQ(QSLFotoLaenge(*qsl), 429);
    flagge->BildLaenge = 1 << 30;
    // An oversized length is cut to 32000 picture bytes, so 24 + 32000 = 32024.
    EXPECT_EQ(FlaggeLaenge(*flagge), 32024);
}

TEST_F(FotoTest, OldPhotoTableIsConvertedAndKeepsItsRows) {
    {
        // The first open creates KVBW, which the DROP below needs because it has no IF EXISTS. The
        // end of the scope closes the table before its layout is changed.
        FotoObjekt f(eADIFFoto);
        ASSERT_TRUE(f.offen);
    }
    Q(u"DROP TABLE KVBW");
    // The old layout lacks hatThumb, hatImage and Thumb. Their absence is what makes the next open
    // convert the table.
    Q(u"CREATE TABLE KVBW (hrowID INTEGER PRIMARY KEY AUTOINCREMENT, ADIF INTEGER, Nr INTEGER, BildNr INTEGER, Image BLOB, "
      u"Imageda INTEGER, Rec BLOB, RecSize INTEGER)");
    Q(u"INSERT INTO KVBW (ADIF, Nr, BildNr, Rec, RecSize) VALUES (230, 1, 5, x'00', 78)");
    std::vector<std::pair<Integer, Integer>> schritte;
    // Records each progress call of the conversion. The hook must be in place before the open,
    // since the conversion runs inside the constructor of f.
    FotoHooks().Fortschritt = [&](Integer m, Integer w, const String&) { schritte.emplace_back(m, w); };
    FotoObjekt f(eADIFFoto);
    ASSERT_TRUE(f.offen);
    EXPECT_EQ(Q(u"SELECT count(*) FROM pragma_table_info('KVBW') WHERE name IN ('hatThumb','hatImage','Thumb')"), 3);
    // The row keeps its values, and the two new marks are 0 although the old row had no such
    // columns.
    EXPECT_EQ(Q(u"SELECT count(*) FROM KVBW WHERE ADIF=230 AND BildNr=5 AND hatImage=0 AND hatThumb=0"), 1);
    // The conversion renames the old table to KVBW_old and must drop it once the rows are copied.
    EXPECT_EQ(Q(u"SELECT count(*) FROM sqlite_master WHERE type='table' AND name='KVBW_old'"), 0);
    EXPECT_EQ(Q(u"SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name='KVBW' AND sql LIKE '%(hatThumb)%'"), 1);
    ASSERT_FALSE(schritte.empty());
    EXPECT_EQ(schritte.front(), std::make_pair(0, 3));
    EXPECT_EQ(schritte.back().first, 2);
}

TEST_F(FotoTest, CurrentTableOnlyGetsItsIndexes) {
    {
        FotoObjekt f(eQSLFotoKv);
    }
    const auto art = eTreiberTabUserFotos;
    // The table has the current layout and lacks just these two indexes, so the open has to add
    // them without a rebuild.
    Scalar(u"DROP INDEX IF EXISTS KV6QSL_index5", art);
    Scalar(u"DROP INDEX IF EXISTS KV6QSL_index6", art);
    // hatThumb = 1 serves as a marker. A rebuild would set it to 0, as the conversion test above
    // shows, so finding 1 after the open proves that the rows were left in place.
    Scalar(u"INSERT INTO KV6QSL (ADIF, Nr, QSLNr, hatImage, hatThumb) VALUES (1, 1, 1, 1, 1)", art);
    int schritte = 0;
    FotoHooks().Fortschritt = [&](Integer, Integer, const String&) { ++schritte; };
    FotoObjekt f(eQSLFotoKv);
    EXPECT_EQ(schritte, 0);
    EXPECT_EQ(Scalar(u"SELECT hatThumb FROM KV6QSL", art), 1);  // not reset: no rebuild
    EXPECT_EQ(Scalar(u"SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name='KV6QSL' AND "
                     u"(sql LIKE '%(hatThumb)%' OR sql LIKE '%(hatImage)%')",
                     art),
              2);
}

TEST_F(FotoTest, FailedConversionRollsBackAndLosesNothing) {
    {
        FotoObjekt f(eADIFFoto);
    }
    Q(u"DROP TABLE KVBW");
    Q(u"CREATE TABLE KVBW (hrowID INTEGER PRIMARY KEY AUTOINCREMENT, ADIF INTEGER, Nr INTEGER, BildNr INTEGER, Image BLOB, "
      u"Imageda INTEGER, Rec BLOB, RecSize INTEGER)");
    Q(u"INSERT INTO KVBW (ADIF, Nr, BildNr, Rec, RecSize) VALUES (230, 1, 5, x'00', 78)");
    // SQLite refuses to rename a table to a name that is already taken, so the conversion fails at
    // its first change to the table.
    Q(u"CREATE TABLE KVBW_old (x INTEGER)");  // the rename aside fails
    FotoObjekt f(eADIFFoto);
    // The old table must be back as it was: its row is there, and the new column hatThumb is not.
    EXPECT_EQ(Q(u"SELECT count(*) FROM KVBW WHERE ADIF=230 AND BildNr=5"), 1);
    EXPECT_EQ(Q(u"SELECT count(*) FROM pragma_table_info('KVBW') WHERE name='hatThumb'"), 0);
    EXPECT_EQ(Q(u"SELECT count(*) FROM KVBW_old"), 0);
}

TEST_F(FotoTest, CompleteCloseRunsCorrectionUnlessFastClose) {
    std::vector<enumFoto> laeufe;
    FotoHooks().FotoKorrektur = [&](enumFoto e) { laeufe.push_back(e); };
    TdbTreiber* slot = nullptr;
    // Of these four kinds only eADIFFoto leads to a correction run; the thumbnails and both flag
    // kinds are closed without one.
    const enumsetFoto alle = FotoSet(eFlaggeklein) | FotoSet(eADIFFoto) | FotoSet(eADIFFotoThumb) | FotoSet(eFlagge);
    oDatFoto->Close(alle, true, slot, eTreiberSQLite);
    EXPECT_EQ(laeufe, std::vector<enumFoto>{eADIFFoto});
    // With this setting even a complete close skips the correction. The count stays at 1 although
    // eADIFFoto is in the set again and eQSLFotoKv has joined it.
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    oDatFoto->Close(alle | FotoSet(eQSLFotoKv), true, slot, eTreiberSQLite);
    EXPECT_EQ(laeufe.size(), 1u);
}

}  // namespace
