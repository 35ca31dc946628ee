/*
 * Checks the island-group table against real database files: number search, field limits per kind,
 * copying, the corrections made at the complete close, and box lists shared with the atlas
 * program. Table objects are created after the table type is registered in SetUp, and it is
 * released again before the base class closes the folder. IOTATest supplies helpers that insert
 * rows and close the tables. IOTAAtlasTest builds on it with a second data folder, the settings
 * that point there, and a record of the program path while connections are set up. Results are
 * read back through new table objects or direct SQL.
 */
#include "tables/districts/iota_table.h"

#include "core/program/program_block.h"
#include "foundation/folder_list.h"
#include "platform/sys/paths.h"
#include "test_districts_fixture.h"

#include <fstream>

namespace {

class IOTATest : public DistriktTest {
protected:
    // The base comes first because it sets the hook that names the test's data folder; TearDown
    // runs in the opposite order.
    void SetUp() override {
        DistriktTest::SetUp();
        InitDatIOTA();
    }
    void TearDown() override {
        DoneDatIOTA();
        DistriktTest::TearDown();
    }
    // Clear is needed because callers reuse one object for several rows. ASSERT_TRUE leaves just
    // this helper, so after a failed insert the test is marked as failed but the caller goes on.
    static void Gruppe(TdbIOTA& t, const String& nr, const String& name) {
        t.Clear();
        t.SetNr(nr);
        t.SetName(name);
        ASSERT_TRUE(t.Add());
    }
    // Takes both x values first and then both y values, not two corner points. The values are
    // passed on unsorted: OC161 is stored with y1 = 1.45 above y2 = -0.5.
    static void Box(TdbIOTA& t, const String& nr, double x1, double x2, double y1, double y2) {
        t.Clear();
        t.SetNr(nr);
        t.setx1(x1);
        t.setx2(x2);
        t.sety1(y1);
        t.sety2(y2);
        ASSERT_TRUE(t.Add());
    }
    // Closes both kinds in one call. Callers let their table objects go out of scope first, so
    // that the close finds none of them still in use.
    void ProgrammEnde() {
        TdbTreiber* keiner = nullptr;
        oDatIOTA->Close(IOTASet(eIOTAStd) | IOTASet(eIOTAKoord), true, keiner, eTreiberSQLite);
    }
};

TEST_F(IOTATest, FindeNrAcceptsCaseAndHyphenAfterTheContinent) {
    TdbIOTA t(eIOTAStd, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.getDB());
    Gruppe(t, u"EU005", u"G-GREAT BRITAIN");
    Gruppe(t, u"OC-161", u"YB-SUMATRA");  // stored with the hyphen
    Gruppe(t, u"NA1-23", u"ODD");
    struct Fall {
        const char16_t* eingabe;
        bool gefunden;
        const char16_t* nr;
    } faelle[] = {
        {u"EU005", true, u"EU005"},   {u"eu005", true, u"EU005"},  {u"eu-005", true, u"EU005"},
        {u"EU-005", true, u"EU005"},  {u"EU5", false, u""},        {u"EU05", false, u""},
        {u"OC-161", true, u"OC-161"}, {u"NA1-23", true, u"NA1-23"}, {u"NA123", false, u""},
    };
    // The number is compared as typed and without the hyphen after the two continent letters, so
    // "eu-005" reaches EU005 and OC-161 is still found as stored. Digits are not padded (EU5
    // misses EU005), and a hyphen elsewhere counts: NA123 does not find NA1-23.
    for (const auto& f : faelle) {
        EXPECT_EQ(t.FindeNr(f.eingabe), f.gefunden) << StringToUtf8(f.eingabe);
        if (f.gefunden) {
            EXPECT_EQ(t.Nr(), f.nr) << StringToUtf8(f.eingabe);
        }
    }
    // The search drops the hyphen and makes no second attempt.
    EXPECT_TRUE(t.SearchNr(u"eu-005", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_FALSE(t.SearchNr(u"OC-161", eDBLimit1, eDBSearchCheckedGleich));
    // A hit by name also ignores case and loads the row, so Nr can be read straight afterwards.
    EXPECT_TRUE(t.SearchName(u"g-great britain", {}));
    EXPECT_EQ(t.Nr(), u"EU005");
}

TEST_F(IOTATest, FieldsCutPerKindAndBelongToTheirKind) {
    TdbIOTA s(eIOTAStd, eTreiberSQLite, eDBFlushNein);
    // 21 letters go in and 20 remain; the eIOTAOB kind further down keeps 6 of the same text.
    s.SetNr(u"ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(s.Nr(), u"ABCDEFGHIJKLMNOPQRST");
    // Coordinates belong to the box kind. On a group record the setter has no effect and the
    // getter stays at 0, just as a name set on a box record stays empty.
    s.setx1(5.0);
    EXPECT_EQ(s.x1(), 0.0);
    s.SetBestaetigt(true);
    // True is stored as 255, not 1, so code that reads the raw field must not compare it with 1.
    EXPECT_EQ(s.neuRecIOTA.bestaetigt_, 255);
    s.SetGeaendert(u'Z');
    EXPECT_EQ(s.Geaendert(), u'Z');
    // Code 225 reads back as 223; the stored bytes stay.
    s.SetName(String(u"A") + char16_t(0xE1));
    EXPECT_EQ(s.Name(), String(u"A") + char16_t(0xDF));
    // The cast matters where char is signed: the byte would otherwise compare as -31.
    EXPECT_EQ(static_cast<Byte>(s.neuRecIOTA.Name.s[1]), 225);
    TdbIOTA o(eIOTAOB, eTreiberSQLite, eDBFlushNein);
    o.SetNr(u"ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(o.Nr(), u"ABCDEF");
    TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
    k.SetName(u"X");
    EXPECT_EQ(k.Name(), u"");
    EXPECT_EQ(ToDatIOTA::GetDatName(4), u"");
    EXPECT_EQ(ToDatIOTA::GetDatName(eIOTAKoord), u"QVIOTAK");
}

TEST_F(IOTATest, ChangeAndCopyKeepTheImage) {
    TdbIOTA a(eIOTAStd, eTreiberSQLite, eDBFlushNein);
    Gruppe(a, u"OC013", u"E51-OLD");
    ASSERT_TRUE(a.FindeNr(u"OC013"));
    a.SetBemerkung(u"note");
    ASSERT_TRUE(a.Change(eDBChangeFast));
    TdbIOTA b(eIOTAStd, eTreiberSQLite, eDBFlushNein);
    // A second object reads the row, so the note must come from the database and not from the
    // record still held by the first.
    ASSERT_TRUE(b.FindeNr(u"OC013"));
    EXPECT_EQ(b.Bemerkung(), u"note");
    // Changes the loaded record in memory alone. The row OC013 stays as it is, and the copy is
    // added beside it as OC014, which gives two rows.
    b.SetNr(u"OC014");
    TdbIOTA c(eIOTAStd, eTreiberSQLite, eDBFlushNein);
    EXPECT_TRUE(c.CopyFrom(b, eDBcopyAdd));
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6IOTA"), 2);
    TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
    // A group record cannot be copied into a box table; the kinds must match.
    EXPECT_FALSE(k.CopyFrom(b, eDBcopyAdd));
}

TEST_F(IOTATest, CorrectionsRunOnceAtTheCompleteClose) {
    {
        TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
        // The sample rows each meet one correction: AF065 has both y signs wrong, EU005 has the
        // wrong sign on x1, and the third box has no number and must vanish.
        Box(k, u"AF065", 1, 2, -3, -4);
        Box(k, u"EU005", 5, 6, 50, 51);
        Box(k, u"", 0, 0, 0, 0);
        TdbIOTA s(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        Gruppe(s, u"EU054", u"IF9-OLD");
        Gruppe(s, u"OC018", u"T33-OLD");
        Gruppe(s, u"EU051", u"IE9-OLD");
    }
    ProgrammEnde();
    {
        TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
        // This box was not inserted above, so it can only come from the built-in list.
        ASSERT_TRUE(k.FindeNr(u"OC161"));
        EXPECT_EQ(k.x2(), 98.55);
        EXPECT_EQ(k.y2(), -0.5);
        ASSERT_TRUE(k.FindeNr(u"AF065"));
        EXPECT_EQ(k.y1(), 3);
        EXPECT_EQ(k.y2(), 4);
        ASSERT_TRUE(k.FindeNr(u"EU005"));
        EXPECT_EQ(k.x1(), -5);
        ASSERT_TRUE(k.FindeNr(u"AN016"));
        EXPECT_EQ(k.y2(), -90);
        EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM QVIOTAK WHERE ifnull(Nr,'')=''"), 0);
        // Three boxes went in, the one without a number was deleted, and 26 came from the list: 2
        // + 26 = 28.
        EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM QVIOTAK"), 2 + 26);  // OC161 stands twice in the list
        TdbIOTA s(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        ASSERT_TRUE(s.FindeNr(u"EU054"));
        EXPECT_EQ(s.Name(), u"IF9-AEGADIAN ISLANDS");
        ASSERT_TRUE(s.FindeNr(u"OC018"));
        EXPECT_EQ(s.Name(), u"T33-BANABA");
        EXPECT_FALSE(s.FindeNr(u"OC013"));  // a missing group is not added
        // Second run: the box list is skipped (a changed box stays), the names are final.
        ASSERT_TRUE(k.FindeNr(u"AF118"));
        // If the list were applied again, it would overwrite this 0; the same idea lies behind the
        // name T33-USER.
        k.setx1(0);
        ASSERT_TRUE(k.Change(eDBChangeFast));
        ASSERT_TRUE(s.FindeNr(u"OC018"));
        s.SetName(u"T33-USER");
        ASSERT_TRUE(s.Change(eDBChangeFast));
    }
    ProgrammEnde();
    TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(k.FindeNr(u"AF118"));
    EXPECT_EQ(k.x1(), 0);
    TdbIOTA s(eIOTAStd, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(s.FindeNr(u"OC018"));
    EXPECT_EQ(s.Name(), u"T33-USER");
}

class IOTAAtlasTest : public IOTATest {
protected:
    void SetUp() override {
        IOTATest::SetUp();
        // Reset at both ends, so that no folder lookup remembered from one test's temporary folder
        // answers in another.
        kv::detail::ResetVerzeichnisSpeicher();
        atlas = dir_ / "atlas";
        std::filesystem::create_directories(atlas);
        std::ofstream(atlas / "daten.db");  // marks the atlas program's data folder
        // The trailing slash is needed because file names are appended directly to this text.
        atlasOrdner = Utf8ToString(atlas.string()) + u"/";
        Setups().getExtern()->Programme.NutzeOrbelle = true;
        Setups().getExtern()->Programme.OrbellePfadProg = atlasOrdner;
        // A recognisable value, so that blanking the path and restoring it can both be seen.
        PfadProg = u"/prog/";
        // Notes the program path at the moment the connection setup reports itself, which a check
        // after the call could not see.
        tmp_.Erweitere([this](TStorageHooks& h) {
            h.SQLMonitor = [this](const String& s, int, bool) {
                if (s.find(u"InitConnections in") != String::npos) pfadBeimOeffnen.push_back(PfadProg);
            };
        });
    }
    void TearDown() override {
        PfadProg.clear();
        kv::detail::ResetVerzeichnisSpeicher();
        IOTATest::TearDown();
    }
    std::filesystem::path atlas;
    String atlasOrdner;
    std::vector<String> pfadBeimOeffnen;
};

TEST_F(IOTAAtlasTest, SharedBoxesLieInTheAtlasDataFolder) {
    {
        TdbIOTA k(eIOTAKoord, eTreiberIsam, eDBFlushNein);  // the atlas program's driver type wins
        EXPECT_EQ(k.getTreiberTyp(), eTreiberSQLite);
        Box(k, u"OC161", 97, 98.55, 1.45, -0.5);
    }
    // The program-folder path was blank while the table was registered, and is back.
    ASSERT_FALSE(pfadBeimOeffnen.empty());
    // The list was checked for entries first, because this loop would also pass on an empty one.
    for (const auto& p : pfadBeimOeffnen) EXPECT_EQ(p, u"");
    EXPECT_EQ(PfadProg, u"/prog/");
    ASSERT_NE(Daten(eTreiberTabDatenExtern1), nullptr);
    EXPECT_EQ(Daten(eTreiberTabDatenExtern1)->Params().Database(), atlasOrdner + u"daten.db");
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM QVIOTAK", eTreiberTabDatenExtern1), 1);
    // The group list stays in the own data folder; the path is not touched for it.
    pfadBeimOeffnen.clear();
    {
        TdbIOTA s(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        Gruppe(s, u"OC161", u"YB-SUMATRA");
    }
    for (const auto& p : pfadBeimOeffnen) EXPECT_EQ(p, u"/prog/");
    // The box table must not even exist in the own database, so a stray empty table would fail
    // here too.
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM sqlite_master WHERE name='QVIOTAK'"), 0);
    TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(k.FindeNr(u"OC161"));
    EXPECT_EQ(k.x2(), 98.55);
    // Without the setting the own boxes are used.
    Setups().getExtern()->Programme.NutzeOrbelle = false;
    // The setting counts when a table object is created, so this new one opens the own database
    // and creates an empty box table there.
    TdbIOTA eigen(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
    EXPECT_FALSE(eigen.FindeNr(u"OC161"));
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM QVIOTAK"), 0);
}

TEST_F(IOTAAtlasTest, MissingAtlasDataFolderFallsBackToTheOwnTable) {
    std::filesystem::remove(atlas / "daten.db");  // no marker: the atlas program's data is not found
    {
        TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
        Box(k, u"EU005", 1, 2, 3, 4);
    }
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM QVIOTAK"), 1);
    EXPECT_EQ(Daten(eTreiberTabDatenExtern1), nullptr);
    EXPECT_EQ(PfadProg, u"/prog/");
    // An atlas folder that cannot be written: no table, and the path is back all the same.
    Setups().getExtern()->Programme.OrbellePfadDaten = ordner + u"fehlt/nicht/da/";  // remembered, gone since
    // A remembered data folder that is gone does not lead back to the own table, unlike the
    // missing marker above. The object stays without a database, one message is reported, and
    // search and insert answer false.
    TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
    EXPECT_EQ(k.getDB(), nullptr);
    EXPECT_EQ(tmp_.meldungen.size(), 1u);
    EXPECT_FALSE(k.FindeNr(u"EU005"));
    k.SetNr(u"EU005");
    EXPECT_FALSE(k.Add());
    EXPECT_EQ(PfadProg, u"/prog/");
}

TEST_F(IOTAAtlasTest, OlderAtlasGenerationSharesItsIndexedFile) {
    std::ofstream(atlas / "orbelle4.exe");
    // The older program file decides the driver even though SetUp also left the daten.db marker in
    // the folder.
    ASSERT_EQ(kv::detail::DistriktOBTreiber(), eTreiberIsam);
    {
        TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
        ASSERT_EQ(k.getTreiberTyp(), eTreiberIsam);
        ASSERT_NE(k.getDB(), nullptr);
        Box(k, u"AF065", 1, 2, 3, 4);
        Box(k, u"EU005", 5, 6, 7, 8);
    }
    EXPECT_TRUE(FileExists(atlasOrdner + u"QVIOTAK.DAT"));
    EXPECT_EQ(PfadProg, u"/prog/");
    TdbIOTA k(eIOTAKoord, eTreiberSQLite, eDBFlushNein);
    // The hyphen rule holds for the indexed file as well, not just for SQL searches.
    ASSERT_TRUE(k.FindeNr(u"eu-005"));
    EXPECT_EQ(k.Nr(), u"EU005");
    EXPECT_EQ(k.y2(), 8);
    k.sety2(9);
    ASSERT_TRUE(k.Change(eDBChangeFast));
    ASSERT_TRUE(k.FindeNr(u"EU005"));
    EXPECT_EQ(k.y2(), 9);
    // A number that is absent must miss and not settle on a neighbouring key.
    EXPECT_FALSE(k.FindeNr(u"OC161"));
}

}  // namespace
