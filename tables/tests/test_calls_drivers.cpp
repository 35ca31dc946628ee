// The call tables on the indexed files of older installations and on the string-list driver.
#include "tables/calls/call_table.h"

#include "platform/sys/paths.h"
#include "storage/str_driver.h"
#include "tables/qso/str_driver_datei.h"
#include "test_districts_fixture.h"

#include <fstream>

namespace {

class CallTreiber : public DistriktTest {
protected:
    void SetUp() override {
        DistriktTest::SetUp();
        CallCacheAktiv = false;
        CallCacheCB.reset();
        CallCacheHG.reset();
    }
    void TearDown() override {
        DoneDatCall();
        CallCacheAktiv = false;
        CallCacheCB.reset();
        CallCacheHG.reset();
        DistriktTest::TearDown();
    }
    static void Lege(TdbCall& db, const String& call, const String& name, const String& dok = {}) {
        db.Clear();
        db.SetCall(call);
        db.SetName(name);
        db.SetDOK(dok);
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
};

TEST_F(CallTreiber, IndexedFilesStoreFindAndChange) {
    for (enumCall typ : {eCallHG, eCallCB}) {
        SCOPED_TRACE(typ);
        {
            TdbCall db(typ, eTreiberIsam, eDBFlushNein);
            ASSERT_NE(db.getDB(), nullptr);
            EXPECT_TRUE(db.mitopendb);
            Lege(db, u"dl1abc", u"Hans", u"F76");
            Lege(db, u"DK2XY", u"Eva");
            // A second object uses the open file set and does not close it.
            TdbCall zwei(typ, eTreiberIsam, eDBFlushNein);
            EXPECT_FALSE(zwei.mitopendb);
            ASSERT_TRUE(zwei.FindeCall(u"DL1ABC", false));
            EXPECT_EQ(zwei.Name(), u"Hans");
            EXPECT_EQ(zwei.DOK(), u"F76");
            zwei.SetName(u"Hans Neu");
            ASSERT_TRUE(zwei.Change(eDBChangeFast));
            EXPECT_FALSE(zwei.FindeCall(u"DL9NIX", false));
            EXPECT_EQ(zwei.Call(), u"");
        }
        const String datei = ordner + ToDatCall::GetDatName(typ) + u".DAT";
        EXPECT_TRUE(FileExists(datei)) << StringToUtf8(datei);
        TdbCall db(typ, eTreiberIsam, eDBFlushNein);
        ASSERT_TRUE(db.FindeCall(u"dl1abc", false));  // the key is the call in upper case
        EXPECT_EQ(db.Name(), u"Hans Neu");
        EXPECT_TRUE(db.SearchCall(u"DK", eDBSearchAlle));
        EXPECT_EQ(db.Call(), u"DK2XY");
        EXPECT_EQ(db.Name(), u"Eva");
        // A record deleted through another object can no longer be changed.
        TdbCall anderer(typ, eTreiberIsam, eDBFlushNein);
        ASSERT_TRUE(anderer.FindeCall(u"DK2XY", false));
        ASSERT_TRUE(anderer.Loesche());
        db.SetName(u"Weg");
        EXPECT_FALSE(db.Change(eDBChangeFast));
        EXPECT_FALSE(anderer.FindeCall(u"DK2XY", false));
    }
}

TEST_F(CallTreiber, IndexedFilesOfTheFixedKinds) {
    {
        TdbCall n(eCallCBNotiz, eTreiberIsam, eDBFlushNein);
        n.Clear();
        n.SetCall(u"DL1ABC");
        n.SetNotiz(u"Notiz");
        ASSERT_TRUE(n.Add(eDBAddStd));
        TdbCall c(eCallContLoc, eTreiberIsam, eDBFlushNein);
        c.Clear();
        c.SetCall(u"OK1ABCDEFGHIJ");  // 13 characters: the contest list keys 14
        c.SetLoc(u"JO60AB");
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    TdbCall n(eCallCBNotiz, eTreiberIsam, eDBFlushNein);
    ASSERT_TRUE(n.FindeCall(u"DL1ABC", false));
    EXPECT_EQ(n.Notiz(), u"Notiz");
    n.SetNotiz(u"Neu");
    ASSERT_TRUE(n.Change(eDBChangeStd));
    ASSERT_TRUE(n.FindeCall(u"DL1ABC", false));
    EXPECT_EQ(n.Notiz(), u"Neu");
    TdbCall c(eCallContLoc, eTreiberIsam, eDBFlushNein);
    ASSERT_TRUE(c.SearchCall(u"OK1ABCDEFGHIJ", eDBSearchGleich));
    EXPECT_EQ(c.Loc(), u"JO60AB");
    c.SetLoc(u"JO61");
    ASSERT_TRUE(c.Change(eDBChangeStd));
    TdbCall c2(eCallContLoc, eTreiberIsam, eDBFlushNein);
    ASSERT_TRUE(c2.SearchCall(u"OK1ABCDEFGHIJ", eDBSearchGleich));
    EXPECT_EQ(c2.Loc(), u"JO61");
}

TEST_F(CallTreiber, IndexedFileCacheAndFullClose) {
    CallCacheAktiv = true;
    InitDatCall();
    {
        TdbCall db(eCallHG, eTreiberIsam, eDBFlushNein);
        Lege(db, u"DL1ABC", u"Hans");
        ASSERT_TRUE(db.FindeCall(u"DL1ABC", true));
        EXPECT_FALSE(db.FindeCall(u"DL9NIX", true));
        EXPECT_TRUE(db.FindeCall(u"DL9NIX", true));  // the cached miss
        // A change after a cached look-up lands on its own record.
        ASSERT_TRUE(db.FindeCall(u"DL1ABC", true));
        db.SetName(u"Hans Neu");
        db.SetGebDatum(u"1.12.1960");
        ASSERT_TRUE(db.Change(eDBChangeFast));
        // The birthday key of the indexed file.
        TdbCall such(eCallHG, eTreiberIsam, eDBFlushNein);
        ASSERT_TRUE(such.SearchGebDatum(u"0112", eDBLimit1, eDBSearchGleich));
        EXPECT_EQ(such.Call(), u"DL1ABC");
    }
    TdbTreiber* keiner = nullptr;
    oDatCall->Close(CallSet(eCallHG), true, keiner, eTreiberIsam);
    EXPECT_EQ(oDatCall->dbTreiberCall, nullptr);
    TdbCall db(eCallHG, eTreiberIsam, eDBFlushNein);
    ASSERT_TRUE(db.FindeCall(u"DL1ABC", false));
    EXPECT_EQ(db.Name(), u"Hans Neu");
}

TEST_F(CallTreiber, StringDriverHoldsNoRecordImages) {
    RegistriereStrDriver();
    // A string-list file of that name: its lines are no call records.
    std::ofstream(dir_ / "KV6CALL") << "DL1ABC;Hans\r\n";
    TdbCall db(eCallHG, eTreiberStr, eDBFlushNein);
    ASSERT_NE(db.getDB(), nullptr);
    EXPECT_EQ(db.getDB()->trCheckTreiberTyp(eTreiberStr), true);
    db.Clear();
    db.SetCall(u"DL2XX");
    db.SetName(u"Otto");
    EXPECT_FALSE(db.Add(eDBAddStd));
    EXPECT_FALSE(db.Change(eDBChangeStd));
    EXPECT_EQ(db.Name(), u"Otto");  // the working image stays
    // A line of the file is no record: the look-ups find nothing and leave no stale image.
    EXPECT_FALSE(db.FindeCall(u"DL1ABC", false));
    EXPECT_EQ(db.Call(), u"");
    EXPECT_EQ(db.Name(), u"");
    db.SetName(u"Otto");
    EXPECT_FALSE(db.SearchCall(u"DL1ABC", eDBSearchGleich));
    EXPECT_EQ(db.Name(), u"");
    EXPECT_FALSE(db.SearchGebDatum(u"0101", eDBLimit1, eDBSearchGleich));
    std::ifstream f(dir_ / "KV6CALL");
    std::string zeile;
    std::getline(f, zeile);
    EXPECT_EQ(zeile, "DL1ABC;Hans\r");  // the file is left as it was
    DoneDatCall();
    DoneStrDriverListe();
    SetStrDriverFabrik({});
}

}  // namespace
