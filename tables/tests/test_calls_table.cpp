/*
 * Checks the call tables on the SQLite driver: storing and finding records, the limits of their
 * fields, the look-up cache, copying, repair and the birthday search. A record object collects its
 * fields in a working image; Add stores it as a new record, and a successful look-up loads the
 * image that Change then writes back. Tests compare what such objects return with SQL counts and
 * values read straight from the tables. The cache switch and the caches are global, so the fixture
 * resets them around each test, and a test that needs the cache switches it on first.
 */
#include "tables/calls/call_table.h"

#include "test_districts_fixture.h"

#include <cstring>

namespace {

class CallTabelle : public DistriktTest {
protected:
    void SetUp() override {
        DistriktTest::SetUp();
        // The switch and both caches outlive a test; an image left over from an earlier one could
        // answer a look-up for a record the new tables do not hold.
        CallCacheAktiv = false;
        CallCacheCB.reset();
        CallCacheHG.reset();
    }
    void TearDown() override {
        // The call tables are closed before the base fixture takes down what its SetUp built.
        DoneDatCall();
        CallCacheAktiv = false;
        CallCacheCB.reset();
        CallCacheHG.reset();
        DistriktTest::TearDown();
    }
    // Stores one record through its own object.
    void Lege(enumCall typ, const String& call, const String& name, const String& dok = {}, const String& dig = {}) {
        // The object ends with this call, so a test reads the record back through another one.
        // ASSERT_TRUE leaves only Lege: after a failed Add the calling test runs on, though marked
        // as failed.
        TdbCall db(typ, eTreiberSQLite, eDBFlushNein);
        db.Clear();
        db.SetCall(call);
        db.SetName(name);
        db.SetDOK(dok);
        db.SetDIG(dig);
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
    // The call book is counted in the user calls database; Zahl without a second argument counts
    // in the background data.
    Integer ZahlCB(const String& sql) { return Zahl(sql, eTreiberTabUserCalls); }
};

TEST_F(CallTabelle, NamesAndOpenWithoutTable) {
    EXPECT_EQ(ToDatCall::GetDatName(eCallContLoc), u"KVCCL");
    EXPECT_EQ(ToDatCall::GetDatName(eCallHGUpd), u"");
    InitDatCall();
    TdbTreiber* t = nullptr;
    // A kind without a file name has nothing to open: Open still reports success but leaves the
    // driver null, so the result alone does not prove there is a driver.
    EXPECT_TRUE(oDatCall->Open(CallSet(eCallHGUpd), t, eTreiberSQLite));
    EXPECT_EQ(t, nullptr);
}

TEST_F(CallTabelle, RecordObjectStoresAndReadsBack) {
    {
        TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
        ASSERT_NE(db.getDB(), nullptr);
        db.Clear();
        EXPECT_EQ(db.Call(), u"");
        // Of these 17 characters the first 14 stay, in upper case.
        db.SetCall(u"dl1abcdefghijklmn");
        EXPECT_EQ(db.Call(), u"DL1ABCDEFGHIJK");
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
    // Only the call was set, so 23 is the size of a record without variable fields.
    EXPECT_EQ(ZahlCB(u"select RecSize from KV6CBUCH"), 23);
    {
        TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
        ASSERT_TRUE(db.FindeCall(u"DL1ABCDEFGHIJK", false));
        db.SetName(u"Hans");
        db.SetDOK(u"F76");
        db.SetOp1(u"DL2XX");
        db.SetGebDatum(u"01.01.1600");
        ASSERT_TRUE(db.Change(eDBChangeFast));
    }
    // DOK and name are also written to columns of their own, where SQL can read them without
    // unpacking the image.
    EXPECT_EQ(Daten(eTreiberTabUserCalls)->ExecSQLScalar(u"select CB_DOK from KV6CBUCH").AsString(), u"F76");
    EXPECT_EQ(Daten(eTreiberTabUserCalls)->ExecSQLScalar(u"select CB_NAME from KV6CBUCH").AsString(), u"Hans");
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(db.FindeCall(u"DL1ABCDEFGHIJK", false));
    EXPECT_EQ(db.Name(), u"Hans");
    EXPECT_EQ(db.Op1(), u"DL2XX");
    // The birth date placeholder reads as empty while the field stays in the image.
    EXPECT_EQ(db.GebDatum(), u"");
    EXPECT_EQ(GetVarFeld(18, &db.neuRecCB), u"01.01.1600");
    // A call-list only field does nothing on the background data.
    TdbCall hg(eCallHG, eTreiberSQLite, eDBFlushNein);
    hg.Clear();
    hg.SetOp1(u"DL2XX");
    EXPECT_EQ(hg.Op1(), u"");
    EXPECT_EQ(Integer{hg.neuRecHG.CDLaenge}, 0);
    // An empty call stores nothing.
    EXPECT_FALSE(hg.Add(eDBAddStd));
    EXPECT_EQ(Zahl(u"select count(*) from KV6CALL"), 0);
}

TEST_F(CallTabelle, FixedKinds) {
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    n.Clear();
    n.SetCall(u"dl1abcdefghij");
    EXPECT_EQ(n.Call(), u"DL1ABCDEFG");
    n.SetNotiz(String(300, u'x'));
    // The note is cut from 300 to 282 characters. 282 is 256 + 26, so the 26 here is the low byte
    // of that length, yet Notiz returns all 282.
    EXPECT_EQ(n.neuRecCBNotiz.cnAdresse, 26);
    EXPECT_EQ(n.Notiz(), String(282, u'x'));
    n.SetNotiz(u"kurz");
    EXPECT_EQ(n.Notiz(), u"kurz");
    // The shorter text does not clear what lies behind it: an x of the long note is still there,
    // and Notiz must stop after the 4 characters of the new one.
    EXPECT_EQ(n.neuRecCBNotiz.cnNote[5], 'x');
    ASSERT_TRUE(n.Add(eDBAddStd));

    {
        TdbCall c(eCallContLoc, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(u"OK1ABC");
        c.SetLoc(u"JO60AB12");
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    TdbCall c(eCallContLoc, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(c.FindeCall(u"OK1ABC", true));
    EXPECT_EQ(c.Loc(), u"JO60AB");
    TdbCall k(eCallCBKv2, eTreiberSQLite, eDBFlushNein);
    k.Clear();
    k.SetDOK(u"ABCDEFGHIJ");
    EXPECT_EQ(k.DOK(), u"ABCDEFGH");
    EXPECT_EQ(k.Kennung(), u"");
}

TEST_F(CallTabelle, CacheServesMissesAndFollowsWrites) {
    CallCacheAktiv = true;
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    EXPECT_FALSE(db.FindeCall(u"", true));
    // The first look-up finds no record, returns false and leaves a miss in the cache. The next
    // one returns true with the call set and the name empty, so with the cache a caller cannot
    // take true as proof of a record.
    EXPECT_FALSE(db.FindeCall(u"DL9ZZ", true));
    EXPECT_TRUE(db.FindeCall(u"DL9ZZ", true));  // the cached miss
    EXPECT_EQ(db.Name(), u"");
    EXPECT_EQ(db.Call(), u"DL9ZZ");
    EXPECT_FALSE(db.FindeCall(u"DL9ZZ", false));

    // A record added later through another object replaces the cached miss.
    Lege(eCallHG, u"DL9ZZ", u"Otto");
    Lege(eCallHG, u"DL8AA", u"Anna");
    // Puts db on DL8AA past the cache, so that the cached look-up of DL9ZZ has another record to
    // move away from before Change writes.
    ASSERT_TRUE(db.FindeCall(u"DL8AA", false));
    ASSERT_TRUE(db.FindeCall(u"dl9zz", true));
    EXPECT_EQ(db.Name(), u"Otto");
    db.SetName(u"Otto Neu");
    ASSERT_TRUE(db.Change(eDBChangeFast));
    TdbCall zwei(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(zwei.FindeCall(u"DL9ZZ", true));
    EXPECT_EQ(zwei.Name(), u"Otto Neu");
    // The change after a cached look-up went to its own record, not to the one found before.
    ASSERT_TRUE(zwei.FindeCall(u"DL8AA", false));
    EXPECT_EQ(zwei.Name(), u"Anna");
    // Still two rows: Change overwrote DL9ZZ and added no third.
    EXPECT_EQ(Zahl(u"select count(*) from KV6CALL where CD_DOK='' or CD_DOK is null"), 2);
    ASSERT_TRUE(zwei.FindeCall(u"DL9ZZ", false));
    // A deletion drops the cached image too.
    ASSERT_TRUE(zwei.Loesche());
    // A stale image or a cached miss would return true here; false shows that the table was asked
    // again.
    EXPECT_FALSE(db.FindeCall(u"DL9ZZ", true));
}

TEST_F(CallTabelle, CacheKeysOnTheWholeCall) {
    CallCacheAktiv = true;
    // Both calls have 13 characters and differ only in the last; a cache key cut to 12 would
    // return Erster for the second call.
    Lege(eCallCB, u"DL1ABCDEFGH/P", u"Erster");
    Lege(eCallCB, u"DL1ABCDEFGH/M", u"Zweiter");
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(db.FindeCall(u"DL1ABCDEFGH/P", true));
    EXPECT_EQ(db.Name(), u"Erster");
    ASSERT_TRUE(db.FindeCall(u"DL1ABCDEFGH/M", true));
    EXPECT_EQ(db.Name(), u"Zweiter");
    ASSERT_TRUE(db.FindeCall(u"dl1abcdefgh/p", true));
    EXPECT_EQ(db.Name(), u"Erster");
}

TEST_F(CallTabelle, CopyFromBackgroundOnly) {
    TdbCall a(eCallHG, eTreiberSQLite, eDBFlushNein);
    a.Clear();
    a.SetCall(u"G4XYZ");
    a.SetName(u"John");
    TdbCall b(eCallHG, eTreiberSQLite, eDBFlushNein);
    b.Clear();
    // The source was never stored: copyFrom takes its working image, and with eDBcopyPrim and
    // false it writes no row.
    EXPECT_TRUE(b.copyFrom(&a, eDBcopyPrim, false));
    EXPECT_EQ(b.Name(), u"John");
    EXPECT_EQ(Zahl(u"select count(*) from KV6CALL"), 0);
    EXPECT_TRUE(b.copyFrom(&a, eDBcopyAdd, true));
    EXPECT_EQ(Zahl(u"select count(*) from KV6CALL"), 1);
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
    // A source of another kind is refused like a null one, since the two kinds have different
    // record layouts.
    EXPECT_FALSE(b.copyFrom(&cb, eDBcopyPrim, false));
    EXPECT_FALSE(b.copyFrom(nullptr, eDBcopyPrim, false));
}

TEST_F(CallTabelle, RepairNeedsMoreThanThirty) {
    // Held through both passes, so the call book is already open when the delete runs ahead of the
    // first Lege.
    TdbCall offen(eCallCB, eTreiberSQLite, eDBFlushNein);
    for (int anzahl : {30, 31}) {
        Daten(eTreiberTabUserCalls)->ExecSQL(u"delete from KV6CBUCH");
        // The first record gets EPC and the others 123, which lets the counts below tell a cleared
        // DIG from a kept one.
        for (int i = 0; i < anzahl; ++i) Lege(eCallCB, u"DL" + IntToStr(i) + u"AA", u"N", u"P56", i == 0 ? u"EPC" : u"123");
        Lege(eCallCB, u"DL1KEEP", u"N", u"F76");
        {
            TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
            db.Korrektur();
        }
        const Integer rest = ZahlCB(u"select count(*) from KV6CBUCH where CB_DOK='P56'");
        // With 30 matches nothing changes, although DL1KEEP brings the table to 31 rows: the P56
        // records count, not the total.
        EXPECT_EQ(rest, anzahl == 30 ? 30 : 0) << anzahl;
        EXPECT_EQ(ZahlCB(u"select count(*) from KV6CBUCH where CB_DOK='F76'"), 1);
        if (anzahl == 31) {
            EXPECT_EQ(ZahlCB(u"select count(*) from KV6CBUCH where CB_DIG='EPC'"), 0);
            // The 30 rows with 123 remain, so the repair empties fields and deletes no records.
            EXPECT_EQ(ZahlCB(u"select count(*) from KV6CBUCH where CB_DIG='123'"), 30);
        }
    }
}

TEST_F(CallTabelle, NameRepairAndFastClose) {
    CallNamenKorrekturListe() = {u"DL0BL", u"DL0OK"};
    Lege(eCallHG, u"DL0BL", u"BLACKLIST");
    Lege(eCallHG, u"DL0OK", u"BLACKLIST X");
    // A reference into the shared setup: assigning to schnell changes what the table code reads.
    bool& schnell = Setups().getWeitere()->Upd.Datenbankenschnellschliessen;
    schnell = true;
    InitDatCall();
    // With fast closing on, this repair on closing is skipped and the listed name stays.
    oDatCall->Korrektur(eDBKorrekturClose, CallSet(eCallHG), eTreiberSQLite, nullptr);
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(db.FindeCall(u"DL0BL", false));
    EXPECT_EQ(db.Name(), u"BLACKLIST");
    schnell = false;
    // The complete close repairs the background data before closing it.
    TdbTreiber* t = nullptr;
    ASSERT_TRUE(oDatCall->Open(CallSet(eCallHG), t, eTreiberSQLite));
    ASSERT_NE(t, nullptr);
    oDatCall->Close(CallSet(eCallHG), true, t, eTreiberSQLite);
    delete t;  // the caller owns its local driver
    ASSERT_TRUE(db.FindeCall(u"DL0BL", false));
    // Being on the list is not enough: the name must be exactly BLACKLIST, so DL0OK keeps its
    // longer one.
    EXPECT_EQ(db.Name(), u"");
    ASSERT_TRUE(db.FindeCall(u"DL0OK", false));
    EXPECT_EQ(db.Name(), u"BLACKLIST X");
}

}  // namespace

namespace {

TEST_F(CallTabelle, SearchByCallAndBirthDay) {
    {
        TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
        db.Clear();
        db.SetCall(u"DK5AB");
        db.SetGebDatum(u"24.1.");
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
    // The column holds day and month with two digits each and no year: 24.1. becomes 2401, which
    // is also the form the search expects.
    EXPECT_EQ(Text(u"select CD_GebDatum from KV6CALL"), u"2401");
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    EXPECT_TRUE(db.SearchGebDatum(u"2401", eDBLimitAll, eDBSearchGleich));
    EXPECT_EQ(db.Call(), u"DK5AB");
    EXPECT_FALSE(db.SearchGebDatum(u"2412", eDBLimitAll, eDBSearchGleich));
    EXPECT_TRUE(db.SearchCall(u"DK5AB", eDBSearchGleich));
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
    // The call book offers no birthday search and answers false.
    EXPECT_FALSE(cb.SearchGebDatum(u"2401", eDBLimitAll, eDBSearchGleich));
}

}  // namespace
