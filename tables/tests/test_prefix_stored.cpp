// The prefix tables stored in SQLite: the first start fills them once from the country file, rows
// written through the table reach the resolution, writes of the finder reach the table, damaged
// record images are reported and skipped, a typed "%" or "_" in a prefix deletion is literal.
#include "tables/prefix/prefix_dat.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_image.h"
#include "tables/prefix/prefix_object.h"

#include "common/tabellen_ordner.h"

#include <fstream>

namespace {

// Checks that the SQLite tables and their in-memory copy in TPrefixDatenbank stay in step,
// whichever side is written. A test connects a TPrefixSpeicherSQLite to a database object with
// Verbinde, which loads the rows and reports the outcome in a TPrefixStartErgebnis. Look-ups then
// go through a TdbPrefix cursor, while row counts are read by plain SQL, so the two sides are
// compared independently. Persistence is shown by connecting a second, empty database object to
// the same tables.
constexpr const char* kCty =
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DL =DL0ABC(15)[29];\n"
    "G,England,223,EU,14,27,52.77,1.47,0.0,G M;\n";

class Stored : public TTabellenTest {
protected:
    // The data object has to be created before its folder is set. The caches and remembered rows
    // are blanked so that look-ups start from the tables under test.
    void SetUp() override {
        ErzeugeDatPrefix();
        oDatPrefix->Ordner = ordner;
        cty = ordner + u"cty.csv";
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Verbinde reads it.
        std::ofstream(StringToUtf8(cty)) << kCty;
        auto& p = Prefix();
        p.GlobPrefixMenue = false;
        p.PrefixDL = p.PrefixDLDM = p.PrefixDMY2 = TPrefix{};
        p.LeereCaches();
    }
    void TearDown() override {
        FreigebeDatPrefix();
        TTabellenTest::TearDown();
    }
    // Counts only in the eTreiberTabDaten database; tables kept under another driver need their
    // own Scalar call. The name is pasted into the SQL, so pass fixed table names only.
    Integer Zeilen(const char16_t* tabelle) {
        return Scalar(String(u"SELECT COUNT(*) FROM ") + tabelle, eTreiberTabDaten);
    }
    // Returns 0 when a prefix matches and 1 when none does, so zero means success here. On a hit
    // the cursor stands on the found row and its getters can be read.
    Byte Finde(TdbPrefix& f, const String& call) {
        bool mm = false;
        return f.FindePrefix(call, 0, nullptr, mm, nullptr, nullptr, nullptr, 0);
    }
    String cty;
};

TEST_F(Stored, FirstStartFillsOnceAndSecondStartReadsTheStoredRows) {
    Integer nachErstem = 0;
    {
        TPrefixDatenbank db;
        TPrefixSpeicherSQLite s;
        TPrefixStartErgebnis erg;
        ASSERT_TRUE(s.Verbinde(db, cty, erg)) << StringToUtf8(erg.Fehler);
        EXPECT_TRUE(erg.Gefuellt);
        nachErstem = Zeilen(u"KVPREFIX");
        EXPECT_GT(nachErstem, 0);
        EXPECT_EQ(db[ePrefix].Anzahl(), nachErstem);
        EXPECT_EQ(Zeilen(u"KVPREFEC"), db[ePrefixCty].Anzahl());
        EXPECT_GT(db[ePrefixCty].Anzahl(), 0);  // the full call "DL0ABC"
        TdbPrefix f(ePrefix, db);
        // DA1XY matches the alias DA of the first record and therefore yields DL.
        EXPECT_EQ(Finde(f, u"DA1XY"), 0);
        EXPECT_EQ(f.DXCC(), u"DL");
    }
    // Reopened: the stored rows are read, nothing is added again, even when the file changed.
    std::ofstream(StringToUtf8(cty)) << "F,France,227,EU,14,27,46.0,-2.0,-1.0,F TK;\n";
    // The inner block has already destroyed the first storage object, so new connections must find
    // the rows in the database itself.
    tmp_.NeueVerbindungen();
    TPrefixDatenbank db;
    TPrefixSpeicherSQLite s;
    TPrefixStartErgebnis erg;
    ASSERT_TRUE(s.Verbinde(db, cty, erg));
    EXPECT_FALSE(erg.Gefuellt);
    EXPECT_EQ(Zeilen(u"KVPREFIX"), nachErstem);
    EXPECT_EQ(db[ePrefix].Anzahl(), nachErstem);
    TdbPrefix f(ePrefix, db);
    EXPECT_EQ(Finde(f, u"G4ABC"), 0);
    // France exists only in the rewritten file, so this miss, together with the G hit, proves that
    // the file was not imported again.
    EXPECT_EQ(Finde(f, u"F5AB"), 1);
}

TEST_F(Stored, ProgramStartConnectsTheProgramTables) {
    SetzeCtyDatei(cty);
    TPrefixStartErgebnis erg;
    ASSERT_TRUE(StartePrefixTabellen(erg)) << StringToUtf8(erg.Fehler);
    EXPECT_TRUE(erg.Gefuellt);
    EXPECT_EQ(PrefixDatenbank()[ePrefix].Anzahl(), Zeilen(u"KVPREFIX"));
    EXPECT_EQ(PrefixDatenbank()[ePrefix].Speicher != nullptr, true);
    BeendePrefixTabellen();
    EXPECT_EQ(PrefixDatenbank()[ePrefix].Speicher, nullptr);
}

TEST_F(Stored, AnUnreadableCountryFileLeavesTheTablesEmptyAndIsReported) {
    TPrefixDatenbank db;
    TPrefixSpeicherSQLite s;
    TPrefixStartErgebnis erg;
    // A missing file does not make Verbinde fail; the problem shows up only in erg.Fehler.
    ASSERT_TRUE(s.Verbinde(db, ordner + u"fehlt.csv", erg));
    EXPECT_FALSE(erg.Gefuellt);
    EXPECT_FALSE(erg.Fehler.empty());
    EXPECT_EQ(Zeilen(u"KVPREFIX"), 0);
}

TEST_F(Stored, RowsWrittenThroughTheTableOrTheFinderReachTheOtherSide) {
    TPrefixDatenbank db;
    TPrefixSpeicherSQLite s;
    TPrefixStartErgebnis erg;
    ASSERT_TRUE(s.Verbinde(db, cty, erg));
    TdbPrefix f(ePrefix, db);
    // This miss comes first on purpose: if it stayed cached, the look-up after the write would
    // still return 1.
    EXPECT_EQ(Finde(f, u"JW5AB"), 1);

    // Written straight to the stored table: the cached look-ups see it at once.
    TPrefix jw;
    jw.Prefix = u"JW";
    jw.DXCC = u"JW";
    jw.Country = u"Svalbard";
    jw.WAZ = u"40";
    jw.istPref = u'J';
    jw.sel = u'H';
    const Integer nr = s.SchreibeDirekt(ePrefix, jw);
    ASSERT_GT(nr, 0);
    EXPECT_EQ(Finde(f, u"JW5AB"), 0);
    EXPECT_EQ(f.Country(), u"Svalbard");
    EXPECT_EQ(f.autore(), nr);

    // Changed through the finder: the stored row holds the new value (a fresh read shows it).
    f.SetCountry(u"Svalbard und Bäreninsel");
    // Change writes back the row on which the last Finde left the cursor.
    ASSERT_TRUE(f.Change());
    TdbPrefix g(ePrefixEig, db);
    g.Clear();
    g.SetPrefix(u"DL0ABCDEFGHIJK");
    g.SetDXCC(u"DL");
    ASSERT_TRUE(g.Add());
    const Integer eigNr = g.autore();

    TPrefixDatenbank db2;
    TPrefixSpeicherSQLite s2;
    // The first storage is detached before the second one connects, and db2 starts empty, so what
    // it holds was read from the tables.
    s.Trenne();
    ASSERT_TRUE(s2.Verbinde(db2, cty, erg));
    TdbPrefix f2(ePrefix, db2);
    ASSERT_EQ(Finde(f2, u"JW5AB"), 0);
    EXPECT_EQ(f2.Country(), u"Svalbard und Bäreninsel");
    ASSERT_EQ(db2[ePrefixEig].Anzahl(), 1);
    EXPECT_EQ(db2[ePrefixEig].Zeile(0).Prefix, u"DL0ABCDEFGHIJK");
    EXPECT_EQ(db2[ePrefixEig].Zeile(0).autore, eigNr);

    // Deleted through the finder: gone from the table.
    TdbPrefix e2(ePrefixEig, db2);
    ASSERT_TRUE(e2.FindeAutore(eigNr));
    ASSERT_TRUE(e2.Delete());
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVPREFEE", eTreiberTabUserDaten), 0);
}

TEST_F(Stored, ADamagedRecordImageIsReportedAndSkipped) {
    {
        TPrefixDatenbank db;
        TPrefixSpeicherSQLite s;
        TPrefixStartErgebnis erg;
        ASSERT_TRUE(s.Verbinde(db, cty, erg));
    }
    const Integer vorher = Zeilen(u"KVPREFIX");
    ASSERT_GT(vorher, 1);
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabDaten);
    // Only the image is cut to two bytes; the Prefix column stays intact, so the row can still be
    // selected by DA.
    c->ExecSQL(u"UPDATE KVPREFIX SET Rec=X'0102' WHERE Prefix='DA'");
    TPrefixDatenbank db;
    TPrefixSpeicherSQLite s;
    TPrefixStartErgebnis erg;
    ASSERT_TRUE(s.Verbinde(db, cty, erg));
    // One bad row does not count as an empty table, so no new fill from the country file takes
    // place.
    EXPECT_FALSE(erg.Gefuellt);
    EXPECT_EQ(erg.Geladen[ePrefix].Beschaedigt, 1);
    EXPECT_NE(erg.Geladen[ePrefix].Fehler.find(u"KVPREFIX"), String::npos);
    EXPECT_EQ(db[ePrefix].Anzahl(), vorher - 1);
    TdbPrefix f(ePrefix, db);
    EXPECT_EQ(Finde(f, u"DL1AB"), 0);
    EXPECT_EQ(Zeilen(u"KVPREFIX"), vorher);  // the damaged row is kept, not lost
}

TEST_F(Stored, TheCombinedTableIsRebuiltInItsStoredTable) {
    TPrefixDatenbank db;
    TPrefixSpeicherSQLite s;
    TPrefixStartErgebnis erg;
    ASSERT_TRUE(s.Verbinde(db, cty, erg));
    for (int lauf = 0; lauf < 2; ++lauf) {  // the second rebuild empties the table first
        // Constructing the cursor on ePrefixAll triggers the rebuild. Without emptying first, the
        // second pass would double the count.
        TdbPrefix all(ePrefixAll, db);
        EXPECT_EQ(db[ePrefixAll].Anzahl(), db[ePrefix].Anzahl());
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVPREFIXall", eTreiberTabUserTempMem), db[ePrefix].Anzahl());
    }
}

TEST_F(Stored, PrefixDeletionTakesWildcardsLiterally) {
    TPrefixDatenbank db;
    TPrefixSpeicherSQLite s;
    TPrefixStartErgebnis erg;
    ASSERT_TRUE(s.Verbinde(db, cty, erg));
    for (const char16_t* p : {u"X%1", u"XA1", u"X_2", u"XB2"}) {
        TPrefix r;
        r.Prefix = p;
        ASSERT_GT(s.SchreibeDirekt(ePrefixAll, r), 0);
    }
    // As an unescaped LIKE pattern, "X%" would match all four rows. Taken literally it removes
    // just X%1, and "X_" then just X_2, which leaves XA1 and XB2.
    EXPECT_EQ(db[ePrefixAll].DeletePrefixBeginnt(u"X%"), 1);
    EXPECT_EQ(db[ePrefixAll].DeletePrefixBeginnt(u"X_"), 1);
    EXPECT_EQ(db[ePrefixAll].DeletePrefixBeginnt(u"Y"), 0);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVPREFIXall", eTreiberTabUserTempMem), 2);
    // Reloading from the stored table gives the same two rows, so the deletions reached both
    // sides.
    EXPECT_EQ(s.NeuLaden(ePrefixAll).Zeilen, 2);
    // Percent, underscore and backslash each gain a leading backslash; the last percent sign is
    // the real wildcard for "begins with".
    EXPECT_EQ(PrefixLikeAnfang(u"A%_\\"), u"A\\%\\_\\\\%");
}

}  // namespace
