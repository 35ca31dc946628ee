// Table layouts, driver opening, the driver record, the table object and the connection list.
#include "test_sqlite_fixture.h"
#include "foundation/dictionary.h"

#include <fstream>
#include <functional>

#include "storage/str_driver.h"

#include <sqlite3.h>

using namespace sqltest;

namespace {

// Runs column and key parsing, drivers, table objects and the connection list against real SQLite
// files in a temporary directory. Column descriptors become SQL types, a layout opens a driver
// record from them, and the tests read sqlite_master or the data back through the shared
// connection to see what reached the database. Connections are held per kind in the global
// oSQLiteDriverListe, so tests that need a fresh state free that list and create it again. A small
// in-memory string driver takes the place of SQLite where sharing by file name is tested.
class TableLayout : public SqliteTest {};

// A descriptor is split at its colons into name, type and constraint. A trailing colon with
// nothing behind it, as in Rec:BLOB:, gives an empty constraint. string gets COLLATE NOCASE and so
// compares without regard to ASCII case, while ansistring stays a plain VARCHAR.
TEST(TableTypes, DescriptorTypesAndKeys) {
    struct Fall {
        const char16_t* d;
        const char16_t* name;
        const char16_t* typ;
        const char16_t* constraint;
    } faelle[] = {
        {u"autore:longint:KEY", u"autore", u"INTEGER", u"KEY"},
        {u"Bemerkung:string", u"Bemerkung", u"VARCHAR COLLATE NOCASE", u""},
        {u"Rec:BLOB:", u"Rec", u"BLOB", u""},
        {u"Name:string[30]", u"Name", u"VARCHAR(30) COLLATE NOCASE", u""},
        {u"W:Double", u"W", u"REAL", u""},
        {u"A:ansistring", u"A", u"VARCHAR", u""},
        {u"C:ansichar", u"C", u"VARCHAR(1)", u""},
        {u"B:bytebool", u"B", u"INTEGER", u""},
    };
    for (const auto& f : faelle) {
        TSqLiteFeld s = SpalteAusDeskriptor(f.d);
        EXPECT_EQ(s.Name, f.name);
        EXPECT_EQ(s.Feldtyp, f.typ) << StringToUtf8(f.d);
        EXPECT_EQ(s.Schluessel, f.constraint);
    }
    ToKeys k;
    k.add(10, false, u"Name");
    k.add(20, true, u"mark,Name");
    EXPECT_EQ(k.getLen(), 2);
    // Keys are counted from 1 in the order they were added, so 2 is the last one here and 3 is
    // past the end. An index past the end returns the default passed in.
    EXPECT_EQ(k.get(2).sql, u"mark,Name");
    TRecKey vorgabe{7, true, u"bleibt"};
    EXPECT_EQ(k.get(3, vorgabe).sql, u"bleibt");
}

// Column positions count from 1: hrowID is 1 and autore, added seventh, is 7. Both are left out of
// the field, parameter and value lists, which therefore hold five entries in the order the columns
// were added.
TEST(TableTypes, ColumnListInactiveAndLists) {
    TSqliteFelder f;
    f.add(u"hrowID", u"INTEGER", u"");
    f.add(u"Call", u"VARCHAR", u"");
    f.add(u"Datum", u"VARCHAR", u"");
    f.add(u"Zeit", u"VARCHAR", u"");
    f.add(u"Dat", u"VARCHAR", u"");
    f.add(u"Rec", u"BLOB", u"");
    f.add(u"autore", u"AUTOKEY", u"");
    EXPECT_TRUE(f.BlobVorhanden);
    EXPECT_EQ(f.getWert(String(u"Rec")), u":Rec");
    EXPECT_EQ(f.FeldIndexrowID, 1);
    EXPECT_EQ(f.FeldIndexAutoKey, 7);
    EXPECT_EQ(f.AlleFelder(), u"Call,Datum,Zeit,Dat,Rec");
    EXPECT_EQ(f.AlleParams(), u":Call,:Datum,:Zeit,:Dat,:Rec");
    // The list names the columns that stay active; Zeit is not in it and is switched off. Names
    // are matched as substrings of the whole list.
    f.SetInaktiv(u"Call,Datum");
    EXPECT_FALSE(f.get(2)->inaktiv);
    EXPECT_FALSE(f.get(3)->inaktiv);
    EXPECT_TRUE(f.get(4)->inaktiv);
    EXPECT_FALSE(f.get(5)->inaktiv);  // "Dat" occurs inside "Datum"
    // An empty list restricts nothing and makes the columns active again.
    f.SetInaktiv(u"");
    EXPECT_FALSE(f.get(4)->inaktiv);
    f.SetWert(String(u"Call"), u"O'Neil");
    // Values are quoted as SQL text, with an inner quote doubled, so O'Neil becomes 'O''Neil'.
    // Columns without a value give an empty literal, which keeps the list aligned with AlleFelder.
    EXPECT_EQ(f.AlleWerte(), u"'O''Neil','','','',':Rec'");
    EXPECT_EQ(f.get(200), nullptr);
}

// Open answers 0 when it has set up a new driver and 1 when there was nothing to set up, either
// because the record already has a driver or because it is the placeholder.
TEST_F(TableLayout, StoredFormatOpenTwiceAndPlaceholder) {
    TdbTreiber* tr = nullptr;
    TTestLayout l;
    ASSERT_EQ(l.Open(tr, ordner, u"QSOTEST", eTreiberTabUserZuvuzev, TestSpalten(), 150), 0);
    EXPECT_EQ(l.Open(tr, ordner, u"QSOTEST"), 1);  // same record: shared, nothing new
    EXPECT_TRUE(std::filesystem::exists(dir_ / "userlogbuch.db"));

    TFDQuery q(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
    q.Open(u"SELECT name, type, pk FROM pragma_table_info('QSOTEST') ORDER BY cid");
    std::vector<std::string> spalten;
    for (q.First(); !q.Eof(); q.Next()) spalten.push_back(StringToUtf8(q.Fields(0).AsString() + u" " + q.Fields(1).AsString()));
    EXPECT_EQ(spalten, (std::vector<std::string>{"hrowID INTEGER", "Call VARCHAR", "Datum VARCHAR(8)", "Nr INTEGER",
                                                 "Bem VARCHAR", "Rec BLOB", "RecSize INTEGER"}));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='QSOTEST' AND sql LIKE "
                     u"'%Call VARCHAR COLLATE NOCASE,Datum VARCHAR(8) COLLATE NOCASE,Nr INTEGER,%'"),
              1);
    q.Close();
    // Indexes that SQLite creates itself for constraints have a null sql column. The condition
    // leaves them out, so only the three declared by the layout are compared.
    q.Open(u"SELECT name, sql FROM sqlite_master WHERE type='index' AND tbl_name='QSOTEST' AND sql IS NOT NULL ORDER BY name");
    std::vector<std::string> idx;
    for (q.First(); !q.Eof(); q.Next()) idx.push_back(StringToUtf8(q.Fields(1).AsString()));
    EXPECT_EQ(idx, (std::vector<std::string>{"CREATE INDEX QSOTEST_index0 ON QSOTEST (Call,Datum)",
                                             "CREATE INDEX QSOTEST_index1 ON QSOTEST (Nr)",
                                             "CREATE INDEX QSOTEST_index2 ON QSOTEST (Datum DESC)"}));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE sql LIKE '%hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE%'"), 1);
    // The query object lives until the end of the test, so its statement has to be closed before
    // the driver record and the connection list go away.
    q.Close();
    delete tr;

    // The placeholder record opens nothing, not even a connection.
    FreigebeSQLiteDriverListe();
    ErzeugeSQLiteDriverListe();
    TdbTreiber* dummy = oDBFkt->Dummy();
    EXPECT_EQ(l.Open(dummy, ordner, u"QSOTEST", eTreiberTabUserCalls), 1);
    EXPECT_EQ(dummy->SqLiteTreiber, nullptr);
    EXPECT_EQ(oSQLiteDriverListe->FDConnection(eTreiberTabUserCalls), nullptr);
}

// A column declared as KEY and named AUTOKEY in the first sort key is not stored. The row id takes
// its place, so key 1 turns into hrowID and Name,autore into Name,hrowID.
TEST_F(TableLayout, AutokeyBecomesRowId) {
    TdbTreiber* tr = nullptr;
    TdbTreiber* shared = nullptr;
    ToKeys keys;
    keys.add(10, false, u"autore AUTOKEY");
    keys.add(10, true, u"Name,autore");
    keys.add(10, true, u"altautore,autore");
    TTestLayout l;
    // For SQLite the new driver record arrives in tr, the later of the two record parameters. The
    // string driver test below gets its record through the first one.
    ASSERT_EQ(l.initTreiber(eTreiberSQLite, shared, 200, 200, u"PROJ", ordner + u"PROJ", 3, nullptr, false, eTreiberTabUserDaten,
                            eTreiberKonvertNo, {u"autore:longint:KEY", u"Name:string", u"altautore:longint", u"Rec:BLOB:"},
                            nullptr, tr, nullptr, &keys, nullptr),
              0);
    TSqLiteDriver& d = *tr->SqLiteTreiber;
    EXPECT_EQ(d.getAutoKey(), u"autore");
    EXPECT_EQ(d.sortkeys[1], u"hrowID");
    EXPECT_EQ(d.sortkeys[2], u"Name,hrowID");
    EXPECT_EQ(d.sortkeys[3], u"altautore,autore");
    // Sorting by the row id alone yields no ORDER BY clause unless the last argument asks for it.
    EXPECT_EQ(d.AufbauOrder(1, u"", true, false), u"");
    EXPECT_EQ(d.AufbauOrder(1, u"", true, true), u" ORDER BY hrowID");
    EXPECT_TRUE(d.KeyIstNr(1) == false);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM pragma_table_info('PROJ') WHERE name='autore'", eTreiberTabUserDaten), 0);
    delete tr;
}

TEST_F(TableLayout, TableObjectForwardsAndCountsWithoutDriver) {
    TTestTabelle t(ordner);
    ASSERT_EQ(t.ergebnis, 0);
    EXPECT_EQ(t.sqlTrenner(), u"||");
    EXPECT_TRUE(t.TreiberLocal->trCheckTreiberTyp(eTreiberSQLite));
    EXPECT_FALSE(t.TreiberLocal->trCheckTreiberTyp(eTreiberStr));
    ASSERT_TRUE(t.AddSatz("DL1ABC", "20230101", 1));
    ASSERT_TRUE(t.AddSatz("DL2XYZ", "20230102", 2));
    EXPECT_TRUE(t.Erste(0, eDBLimitCache, {}));
    EXPECT_EQ(t.laufindex, 1);
    EXPECT_EQ(std::string(t.rec.Call), "DL1ABC");
    // Earlier calls may already have reloaded the record, so the count is compared with its value
    // just before the step: one move forward must add exactly one reload.
    int vorher = t.reloads;
    EXPECT_TRUE(t.Naechste(false, false));
    EXPECT_EQ(t.reloads, vorher + 1);
    EXPECT_EQ(t.AktCall(), "DL2XYZ");
    EXPECT_TRUE(t.FindeHauptKey(true));
    EXPECT_TRUE(t.reloadRef(-1));
    EXPECT_EQ(t.Zaehle({}, u"*"), 2);
    // The filter goes into the count: of the rows with Nr 1 and 2 only the second satisfies Nr >
    // 1.
    EXPECT_EQ(t.TreiberLocal->trZaehle(1, u"Nr > 1", u"*"), 1);
    EXPECT_TRUE(t.FindeSatz(u"DL1ABC", 1, true, eDBLimit1, {}));
    EXPECT_EQ(std::string(t.rec.Call), "DL1ABC");
    EXPECT_TRUE(t.FindeLoesche(u"DL1ABC"));
    EXPECT_EQ(t.UsedRecs(), 1);
    EXPECT_EQ(t.TreiberLocal->trGetPRec(false), t.D().WorkBuffer);

    // Without a driver the calls must not crash but give neutral answers: false, 0, an empty
    // string or null.
    TdbBase ohne(eTreiberIsam);
    EXPECT_FALSE(ohne.Erste(1, eDBLimit1, {}));
    EXPECT_EQ(ohne.Zaehle({}, u"*"), 0);
    EXPECT_EQ(ohne.sqlTrenner(), u"");
    EXPECT_EQ(ohne.getPRec(false), nullptr);
    TdbTreiber leer;
    EXPECT_EQ(leer.trGetPRec(false), nullptr);
    EXPECT_FALSE(leer.trCheckTreiberTyp(eTreiberSQLite));
}

// A string driver as the QSO table layer will register it: lines of "call,nr".
class TListenTreiber : public StrDriver {
public:
    std::vector<String> zeilen;
    // Zero-based index of the current line; -1 until a move or search has succeeded.
    Integer pos = -1;
    // The emptiness test comes first, so pos is set only when there is a line to stand on. The
    // other moves work the same way: a failed one returns false and leaves pos where it was.
    bool Erste(Integer) override { return !zeilen.empty() && (pos = 0, true); }
    bool Letzte(Integer) override { return !zeilen.empty() && (pos = Integer(zeilen.size()) - 1, true); }
    bool Naechste(Integer) override { return pos + 1 < Integer(zeilen.size()) && (++pos, true); }
    bool Vorige(Integer) override { return pos > 0 && (--pos, true); }
    bool Finde(Integer, const String& was) override { return Suche(was, true); }
    bool Search(Integer, const String& was) override { return Suche(was, false); }
    bool Change() override { return true; }
    bool Add() override { zeilen.push_back(u"neu"); return true; }
    void Clear() override {}
    bool Loesche(bool) override { return false; }
    bool LeereTabelle() override { zeilen.clear(); return true; }
    Integer UsedRecs() override { return Integer(zeilen.size()); }
    bool getrecbyrefnr(Integer r) override { return r >= 0 && r < Integer(zeilen.size()) && (pos = r, true); }
    bool Verschiebe(const String&) override { return false; }
    // Linear search from the top; the first hit sets pos and a miss leaves it alone. With gleich
    // the whole line must match, otherwise it only has to start with was: DL2 finds DL2XYZ by
    // prefix but not by equality.
    bool Suche(const String& was, bool gleich) {
        for (size_t i = 0; i < zeilen.size(); ++i)
            if (gleich ? zeilen[i] == was : StartsStr(was, zeilen[i])) return pos = Integer(i), true;
        return false;
    }
};

// The factory is a pair of functions, one creating a driver for a name and one finding an existing
// driver by name. The second open of liste.txt must come from the finder and answer 1.
TEST_F(TableLayout, StringDriverSeamSharesByName) {
    TListenTreiber* erster = nullptr;
    SetStrDriverFabrik({[&](const String& n) {
                            auto* d = new TListenTreiber();
                            d->DateiName = n;
                            d->zeilen = {u"DL1ABC", u"DL2XYZ"};
                            erster = d;
                            return static_cast<StrDriver*>(d);
                        },
                        [&](const String& n) -> StrDriver* { return erster && erster->DateiName == n ? erster : nullptr; }});
    TTestLayout l;
    TdbTreiber* shared = nullptr;
    TdbTreiber* local = nullptr;
    ASSERT_EQ(l.initTreiber(eTreiberStr, shared, 10, 10, u"S", ordner + u"liste.txt", 1, nullptr, false, eTreiberTabUserDaten,
                            eTreiberKonvertNo, {}, nullptr, local, nullptr, nullptr, nullptr),
              0);
    TdbTreiber* zweit = nullptr;
    ASSERT_EQ(l.initTreiberStr(zweit, ordner + u"liste.txt"), 1);
    // IFDAnzahl counts the further users beyond the first: 1 after the second open, 0 once that
    // one is closed.
    EXPECT_EQ(erster->IFDAnzahl, 1);
    EXPECT_TRUE(shared->trCheckTreiberTyp(eTreiberStr));
    EXPECT_TRUE(shared->trSearch(1, u"DL2", eDBLimit1, eDBSearchGleich, {}));
    EXPECT_FALSE(shared->trFinde(1, u"DL2", eDBLimit1, {}));
    EXPECT_EQ(shared->trGetPRec(false), nullptr);
    // The string driver does not apply the condition; the count is that of its lines, here 2.
    EXPECT_EQ(shared->trZaehle(1, u"egal", u"*"), 2);
    // With false the record object remains and the test deletes it. The later call with true
    // leaves shared null. The counter is read in between, while shared still holds the driver.
    l.SchliesseTreiber(eTreiberStr, zweit, false, local);
    EXPECT_EQ(erster->IFDAnzahl, 0);
    delete zweit;
    l.SchliesseTreiber(eTreiberStr, shared, true, local);
    EXPECT_EQ(shared, nullptr);
    // The lambdas refer to a local variable of this test, so they must not stay registered after
    // it ends.
    SetStrDriverFabrik({});
}

// Preparing twice must start the cache of QA once, since CopyVorbereitet remembers the first call.
// The monitor log is the witness.
TEST_F(TableLayout, BulkCopyPreparationRunsOnce) {
    TTestTabelle a(ordner, u"QA");
    TTestTabelle b(ordner, u"QB");
    a.VorbereitungCopyAddSQL(b);
    a.VorbereitungCopyAddSQL(b);
    EXPECT_TRUE(a.CopyVorbereitet);
    EXPECT_TRUE(a.cached && b.cached);
    int starts = 0;
    for (const auto& m : monitor)
        if (m == u"TSqLiteDriver.StartCache in QA") ++starts;
    EXPECT_EQ(starts, 1);
    // The copy goes from db2 into the table it is called on.
    ASSERT_TRUE(a.AddSatz("DL1ABC", "20230101", 5));
    ASSERT_TRUE(b.AddSatz("DL9XYZ", "20230309", 7));
    // The copy takes the current record of b, so b is first put on the row just added.
    ASSERT_TRUE(b.FindByRef(b.getWorkRefNr()));
    // Bem:kopiert replaces the value of one column on the way; Call and Nr arrive as they are in
    // the source. QA then holds its own row plus the copied one, while QB keeps its single row.
    EXPECT_TRUE(a.CopyAddSQLPrim(b, u"", u"Bem:kopiert"));
    a.NachbereitungCopyAddSQL(b);
    EXPECT_FALSE(a.CopyVorbereitet);
    EXPECT_FALSE(a.D().isCached());
    EXPECT_EQ(b.UsedRecs(), 1);
    EXPECT_EQ(a.UsedRecs(), 2);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QA WHERE Call='DL9XYZ' AND Nr=7 AND Bem='kopiert'"), 1);
}

// The statements that make a table, as the connection runs them while a table object opens.
std::vector<std::string> SchemaAnweisungen(TFDConnection* c, const std::function<void()>& oeffne) {
    std::vector<std::string> r;
    // SQLite calls the trace when a statement starts to run and passes the SQL text as the last
    // argument. Only statements that begin with CREATE are collected, so queries made while
    // opening do not count.
    sqlite3_trace_v2(
        c->Handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* ziel, void*, void* x) {
            const std::string sql = static_cast<const char*>(x);
            if (sql.rfind("CREATE", 0) == 0) static_cast<std::vector<std::string>*>(ziel)->push_back(sql);
            return 0;
        },
        &r);
    oeffne();
    // The callback writes into the local vector r, so tracing has to be switched off before the
    // function returns.
    sqlite3_trace_v2(c->Handle(), 0, nullptr, nullptr);
    return r;
}

// The connection remembers which tables it has already made. A second object for the same table
// runs no CREATE until the schema changes, whether through this program or through another
// connection.
TEST_F(TableLayout, ATableIsMadeOncePerConnectionUntilItsSchemaChanges) {
    auto erstelle = std::make_unique<TTestTabelle>(ordner);
    ASSERT_EQ(erstelle->ergebnis, 0);
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    std::unique_ptr<TTestTabelle> t;
    EXPECT_TRUE(SchemaAnweisungen(c, [&] { t = std::make_unique<TTestTabelle>(ordner); }).empty());
    ASSERT_EQ(t->ergebnis, 0);
    // Skipping the CREATE statements must not skip the column setup: the new object still knows
    // where its row id is.
    EXPECT_EQ(t->D().Felder.FeldIndexrowID, 1);
    ASSERT_TRUE(t->AddSatz("DL1ABC", "20230101", 1));
    t.reset();

    struct Fall {
        const char* was;
        std::function<void()> aendern;
        size_t anweisungen;  // the table and its three indexes
    };
    TTestTabelle& alt = *erstelle;
    const Fall faelle[] = {
        {"an index dropped by another connection",
         [&] {
             // A separate connection to the same file makes the change, so the program's own
             // connection can learn of it only from the database. One missing index is enough to
             // run all four statements again.
             TFDConnection fremd;
             fremd.Params().SetDriverID(u"SQLite");
             fremd.Params().SetDatabase(ordner + u"userlogbuch.db");
             fremd.Open();
             fremd.ExecSQL(u"DROP INDEX QSOTEST_index1");
         },
         4},
        {"the table dropped by the program", [&] { alt.LeereTabelle(true); }, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.aendern();
        EXPECT_EQ(SchemaAnweisungen(c, [&] { t = std::make_unique<TTestTabelle>(ordner); }).size(), f.anweisungen);
        ASSERT_EQ(t->ergebnis, 0);
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='QSOTEST' AND sql IS NOT NULL"), 3);
        ASSERT_TRUE(t->AddSatz("DL2XYZ", "20230102", 2));
        // After the repair the table counts as made again, so the next object opens without any
        // CREATE.
        EXPECT_TRUE(SchemaAnweisungen(c, [&] { TTestTabelle noch(ordner); }).empty());
        t.reset();
    }
    // What a connection made is forgotten with it.
    erstelle.reset();
    tmp_.NeueVerbindungen();
    // Opening another table first brings the new connection into being, so there is a handle to
    // trace before QSOTEST is opened. The pointer c is fetched anew because the old one belonged
    // to the previous connection.
    TTestTabelle andere(ordner, u"ANDERE");
    c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    EXPECT_EQ(SchemaAnweisungen(c, [&] { TTestTabelle noch(ordner); }).size(), 4u);
}

TEST_F(TableLayout, ConnectionFileNamesAndKinds) {
    ToSQLiteDriverListe& l = *oSQLiteDriverListe;
    EXPECT_EQ(l.GetDateiName(eTreiberTabUserZuvuzev), u"userlogbuch.db");
    EXPECT_EQ(l.GetDateiName(eTreiberTabUserCalls), u"usercalls.db");
    EXPECT_EQ(l.GetDateiName(eTreiberTabUserTempMem), u":memory:");
    EXPECT_EQ(l.GetDateiName(eTreiberTabDatenExtern2), u"daten.db");
    EXPECT_EQ(l.GetDateiPfad(eTreiberTabUserZuvuzevExtern1), u"");
    EXPECT_EQ(l.GetDateiPfad(eTreiberTabUserTempMem), u"");
    EXPECT_EQ(ToSQLiteDriverListe::ConnectionName(eTreiberTabUserZuvuzevExtern2), u"FDConnectionUserdatenExtern2");
    EXPECT_EQ(ToSQLiteDriverListe::ConnectionName(eTreiberTabFirma1), u"FDConnectionFirma1");

    // English names, decided once per run.
    FreigebeSQLiteDriverListe();
    { std::ofstream(dir_ / "kv_e.txt"); }
    // The existence of kv_e.txt, even empty, selects the English names. It is removed before the
    // settings name is first asked for, which shows that the choice was kept and not looked up
    // again for each kind.
    ErzeugeSQLiteDriverListe();
    EXPECT_EQ(oSQLiteDriverListe->GetDateiName(eTreiberTabUserZuvuzev), u"userlogbook.db");
    EXPECT_EQ(oSQLiteDriverListe->GetDateiName(eTreiberTabUserCalls), u"usercalls.db");
    std::filesystem::remove(dir_ / "kv_e.txt");
    EXPECT_EQ(oSQLiteDriverListe->GetDateiName(eTreiberTabUserEinstellungen), u"usersettings.db");
}

TEST_F(TableLayout, ConnectionsOpenShareReopenAndClose) {
    ToSQLiteDriverListe& l = *oSQLiteDriverListe;
    EXPECT_TRUE(l.ConnectionsGeschlossen());
    std::filesystem::create_directories(dir_ / "a");
    std::filesystem::create_directories(dir_ / "b");
    TFDConnection* c1 = nullptr;
    TFDConnection* c2 = nullptr;
    // Only the directory part of the path matters: a/QSO opens a/userlogbuch.db.
    l.InitConnection(eTreiberTabUserZuvuzev, ordner + u"a/QSO", c1);
    ASSERT_NE(c1, nullptr);
    EXPECT_TRUE(c1->Connected());
    // SQLite writes nothing until the first change, so a freshly opened database is a file of 0
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "a" / "userlogbuch.db"), 0u);
    // This kind keeps its first connection even if another directory is given. The external kind
    // below shares only while the path is the same and moves to the new file when it differs.
    l.InitConnection(eTreiberTabUserZuvuzev, ordner + u"b/QSO", c2);
    EXPECT_EQ(c1, c2);
    EXPECT_TRUE(MonitorHat(u"ToSqLiteDriverListe.InitConnections schon da userlogbuch.db"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "b" / "userlogbuch.db"));
    EXPECT_FALSE(l.ConnectionsGeschlossen());

    TFDConnection* e1 = nullptr;
    l.InitConnection(eTreiberTabUserZuvuzevExtern1, ordner + u"a/", e1);
    TFDConnection* e2 = nullptr;
    l.InitConnection(eTreiberTabUserZuvuzevExtern1, ordner + u"a/", e2);
    EXPECT_EQ(e1, e2);
    l.InitConnection(eTreiberTabUserZuvuzevExtern1, ordner + u"b/", e2);
    EXPECT_EQ(e2->Params().Database(), ordner + u"b/userlogbuch.db");

    TFDConnection* m1 = nullptr;
    TFDConnection* m2 = nullptr;
    l.InitConnection(eTreiberTabUserTempMem, ordner, m1);
    l.InitConnection(eTreiberTabFirmaTempMem, ordner, m2);
    ASSERT_TRUE(m1 && m2);
    // Each in-memory connection has a private database, so a table created in m1 must not show up
    // in m2.
    m1->ExecSQL(u"CREATE TABLE x (a)");
    EXPECT_EQ(m2->ExecSQLScalar(u"SELECT COUNT(*) FROM sqlite_master").AsInteger(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ / ":memory:"));

    l.SchliesseConnections(false, true);  // external kinds only
    EXPECT_EQ(l.FDConnection(eTreiberTabUserZuvuzevExtern1), nullptr);
    EXPECT_FALSE(l.ConnectionsGeschlossen());
    l.SchliesseConnections(true, false);  // keeps the in-memory kinds
    EXPECT_NE(l.FDConnection(eTreiberTabUserTempMem), nullptr);
    // The eTreiberTabUserTempMem connection is still open here and does not count as open for this
    // query. The eTreiberTabFirmaTempMem one was closed by the call above.
    EXPECT_TRUE(l.ConnectionsGeschlossen());
    EXPECT_EQ(l.FDConnection(eTreiberTabFirmaTempMem), nullptr);
    // Filled beforehand so that the empty result proves the call resets it.
    String offen = u"x";
    oDBFkt->Schliesse_Datenbanken(offen);
    EXPECT_EQ(offen, u"");
    EXPECT_EQ(l.FDConnection(eTreiberTabUserTempMem), nullptr);
}

TEST_F(TableLayout, FileThatCannotBeCreatedIsReported) {
    TdbTreiber* tr = nullptr;
    TTestLayout l;
    // SQLite can create a missing file but not a missing directory, so opening fails with 2. It is
    // reported once, with the full path, and leaves neither a connection nor a driver behind.
    EXPECT_EQ(l.Open(tr, ordner + u"fehlt/", u"QSOTEST"), 2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], Uebersetze(u"Datei kann nicht geöffnet werden.") + u" " + ordner + u"fehlt/userlogbuch.db");
    EXPECT_EQ(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev), nullptr);
    EXPECT_TRUE(tr == nullptr || tr->SqLiteTreiber == nullptr);
    delete tr;
}

}  // namespace
