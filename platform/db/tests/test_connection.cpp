/*
 * Tests the SQLite connection against real files and in-memory databases: opening and its
 * parameters, statements with bound values, transactions and locks, registered SQL functions, and
 * what happens to queries when their connection closes or goes away. Tests that use files declare
 * their TempDir before the connections, so the connections are destroyed first and the folder
 * last. The locking tests put two connections on one file and count on the short busy timeout set
 * by OpenDb to fail soon.
 */
#include "common/db_fixture.h"

#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_funktion.h"
#include "platform/db/db_query.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

TEST(Connection, CreatesMissingFileAndReadWriteRequiresIt) {
    TempDir dir;
    TFDConnection c;
    OpenDb(c, dir.File("new.db"), {{u"OpenMode", u"CreateUTF8"}});
    EXPECT_TRUE(c.Connected());
    c.ExecSQL(u"CREATE TABLE t (a INTEGER)");
    c.Close();
    EXPECT_FALSE(c.Connected());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "new.db"));

    TFDConnection rw;
    // ReadWrite does not create files, so the open must fail and also leave no empty file behind.
    EXPECT_THROW(OpenDb(rw, dir.File("missing.db"), {{u"OpenMode", u"ReadWrite"}}), EFDDBEngineException);
    EXPECT_FALSE(rw.Connected());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing.db"));

    // A file of length 0 is an empty database.
    { std::ofstream(dir.Path() / "empty.db"); }
    // Uses the object whose open failed above: a failed open has to leave it ready for another
    // try.
    OpenDb(rw, dir.File("empty.db"), {{u"OpenMode", u"ReadWrite"}, {u"SharedCache", u"false"}, {u"LockingMode", u"Normal"}});
    EXPECT_EQ(rw.ExecSQL(u"CREATE TABLE x (a)"), 0);
    EXPECT_EQ(rw.Params().Database(), dir.File("empty.db"));
}

TEST(Connection, ReadOnlyRefusesWrites) {
    TempDir dir;
    {
        // The writer has its own scope so that it is closed before the file is opened read-only.
        TFDConnection c;
        OpenDb(c, dir.File("ro.db"));
        c.ExecSQL(u"CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1)");
    }
    TFDConnection c;
    OpenDb(c, dir.File("ro.db"), {{u"OpenMode", u"ReadOnly"}});
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT a FROM t").AsInteger(), 1);
    try {
        c.ExecSQL(u"INSERT INTO t VALUES (2)");
        // FAIL() records the failure and returns from the test; it does not throw, so the handler
        // below sees only exceptions from the connection.
        FAIL() << "write on a read-only connection";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind(), ekReadOnly);
    }
}

TEST(Connection, BadParametersAreClearErrors) {
    TempDir dir;
    // OpenDb applies these after its defaults, so each case spoils one setting of an otherwise
    // good set. An empty value removes the entry (see ParamsListByName), so the last case leaves
    // no database name at all.
    const ParamList cases[] = {
        {{u"DriverID", u"Oracle"}},
        {{u"OpenMode", u"Sometimes"}},
        {{u"SharedCache", u"maybe"}},
        {{u"LockingMode", u"Strict"}},
        {{u"BusyTimeout", u"-5"}},
        {{u"Database", u""}},
    };
    for (const auto& extra : cases) {
        TFDConnection c;
        EXPECT_THROW(OpenDb(c, dir.File("p.db"), extra), EFDException);
        EXPECT_FALSE(c.Connected());
    }
}

TEST(Connection, NotADatabaseFailsOnOpen) {
    TempDir dir;
    {
        // The inner scope closes the stream, which puts the text on disk before SQLite reads the
        // file.
        std::ofstream f(dir.Path() / "text.db");
        f << "This is a plain text file and certainly no SQLite database, but long enough to have a header.";
    }
    TFDConnection c;
    try {
        // SQLite reads a file only when something first needs its contents. An error already at
        // this point means that Open itself touches the database instead of leaving the surprise
        // to the first statement.
        OpenDb(c, dir.File("text.db"), {{u"OpenMode", u"ReadWrite"}});
        FAIL() << "opened a text file";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind(), ekCorrupt);
        EXPECT_EQ(e.PrimaryCode(), 26); // SQLITE_NOTADB
    }
    EXPECT_FALSE(c.Connected());
}

TEST(Connection, FileNameIsNeverAnUri) {
    TempDir dir;
    // The name has to begin with "file:", so no folder can be put before it. Changing the working
    // directory makes the relative name land in the temporary folder.
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    {
        TFDConnection c;
        OpenDb(c, u"file:x.db?mode=memory");
        c.ExecSQL(u"CREATE TABLE t (a)");
    }
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    std::filesystem::current_path(old);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "file:x.db?mode=memory"));
}

// Covers positional and named markers, the count of changed rows and the generated keys. The count
// is the sum over all statements of one text: with Nr 1 and 2 in the table, the UPDATE changes 2
// rows (to 11 and 12) and the DELETE of Nr 12 removes 1, which gives 3.
TEST(Connection, ExecSQLBindsValuesAndCountsChangedRows) {
    TempDir dir;
    TFDConnection c;
    OpenDb(c, dir.File("exec.db"));
    c.ExecSQL(u"CREATE TABLE t (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Call VARCHAR, Nr INTEGER)");
    // Holds a quote, a statement end and a comment mark, so it would break the INSERT if values
    // were pasted into the SQL text. It must come back unchanged.
    const String evil = u"x'); DROP TABLE t; -- \"quoted\" '' --";
    EXPECT_EQ(c.ExecSQL(u"INSERT INTO t (Call, Nr) VALUES (?, ?)", {evil, 1}), 1);
    EXPECT_EQ(c.GetLastAutoGenValue(), 1);
    // Named markers take the values in the order in which they appear: :Call gets the first, :Nr
    // the second.
    EXPECT_EQ(c.ExecSQL(u"INSERT INTO t (Call, Nr) VALUES (:Call, :Nr)", {u"DL1ABC", 2}), 1);
    EXPECT_EQ(c.GetLastAutoGenValue(), 2);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Call FROM t WHERE Nr = ?", {1}).AsString(), evil);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM t WHERE Call = ?", {evil}).AsInteger(), 1);

    // Several statements in one text; values bind across them in order.
    EXPECT_EQ(c.ExecSQL(u"UPDATE t SET Nr = Nr + 10; DELETE FROM t WHERE Nr = ?;", {12}), 3);
    // SQLite's own change counter keeps the number of the last INSERT, UPDATE or DELETE. A CREATE
    // INDEX must therefore give 0 and not the count left by the DELETE before it.
    EXPECT_EQ(c.ExecSQL(u"CREATE INDEX t_index0 ON t (Call)"), 0);
    EXPECT_EQ(c.ExecSQL(u"UPDATE t SET Nr = 0 WHERE 1 = 0"), 0);

    // sqlite_sequence and the reset of the numbering.
    c.ExecSQL(u"DELETE FROM t");
    // Because of AUTOINCREMENT, emptying the table does not restart the numbering: the next key
    // would be 3. With the stored number set to 0 and no rows left, it is 1.
    c.ExecSQL(u"UPDATE SQLITE_SEQUENCE SET SEQ=0 WHERE (NAME='t');");
    c.ExecSQL(u"INSERT INTO t (Call) VALUES ('A')");
    EXPECT_EQ(c.GetLastAutoGenValue(), 1);

    try {
        c.ExecSQL(u"INSERT INTO nowhere VALUES (1)");
        FAIL();
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind(), ekObjNotExists);
        EXPECT_EQ(e.SQL(), u"INSERT INTO nowhere VALUES (1)");
        EXPECT_NE(e.Message().find(u"no such table"), String::npos);
    }
}

TEST(Connection, TransactionsCommitRollbackAndNest) {
    TempDir dir;
    TFDConnection c;
    OpenDb(c, dir.File("tx.db"));
    c.ExecSQL(u"CREATE TABLE t (a INTEGER)");
    // Runs on the same connection and so also sees rows that are not committed yet.
    auto count = [&] { return c.ExecSQLScalar(u"SELECT COUNT(*) FROM t").AsInteger(); };

    EXPECT_FALSE(c.InTransaction());
    c.StartTransaction();
    EXPECT_TRUE(c.InTransaction());
    c.ExecSQL(u"INSERT INTO t VALUES (1)");
    c.Rollback();
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(count(), 0);

    c.StartTransaction();
    c.ExecSQL(u"INSERT INTO t VALUES (1)");
    c.StartTransaction(); // a second table of the same file joins with a save point
    c.ExecSQL(u"INSERT INTO t VALUES (2)");
    c.Rollback();         // undoes the inner level only
    EXPECT_TRUE(c.InTransaction());
    c.StartTransaction();
    c.ExecSQL(u"INSERT INTO t VALUES (3)");
    c.Commit();
    EXPECT_TRUE(c.InTransaction());
    c.Commit();
    EXPECT_FALSE(c.InTransaction());
    // Rows 1 and 3 remain; row 2 went with the inner rollback.
    EXPECT_EQ(count(), 2);

    // Commit and Rollback without a transaction do nothing.
    c.Commit();
    c.Rollback();
    // A transaction begun by SQL text is seen and committed.
    c.ExecSQL(u"BEGIN TRANSACTION;");
    // StartTransaction was not called for this one, so InTransaction has to reflect the state of
    // the database and not just the calls made on the object.
    EXPECT_TRUE(c.InTransaction());
    c.ExecSQL(u"INSERT INTO t VALUES (4)");
    c.Commit();
    EXPECT_FALSE(c.InTransaction());

    // The rows are in the file for another connection.
    TFDConnection other;
    OpenDb(other, dir.File("tx.db"));
    // The sorted subselect fixes the order of the joined values; group_concat over the bare table
    // promises none.
    EXPECT_EQ(other.ExecSQLScalar(u"SELECT group_concat(a) FROM (SELECT a FROM t ORDER BY a)").AsString(), u"1,3,4");

    // Closing with an open transaction rolls it back.
    c.StartTransaction();
    c.ExecSQL(u"INSERT INTO t VALUES (5)");
    c.Close();
    // Still the three rows 1, 3 and 4. That this read succeeds also shows that closing gave up the
    // write lock.
    EXPECT_EQ(other.ExecSQLScalar(u"SELECT COUNT(*) FROM t").AsInteger(), 3);
}

TEST(Connection, LockedDatabaseRaisesAfterBusyTimeout) {
    TempDir dir;
    TFDConnection holder;
    OpenDb(holder, dir.File("lock.db"), {{u"LockingMode", u"Exclusive"}});
    holder.ExecSQL(u"CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1)");

    // The exclusive connection keeps its lock after the write; a second one cannot read.
    TFDConnection second;
    try {
        // The lock may be met while opening or only at the query, so both stand inside the try
        // block.
        OpenDb(second, dir.File("lock.db"));
        second.ExecSQLScalar(u"SELECT COUNT(*) FROM t");
        FAIL() << "read a database locked by another connection";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind(), ekRecordLocked);
        EXPECT_EQ(e.PrimaryCode(), 5); // SQLITE_BUSY
        EXPECT_NE(e.Message().find(u"locked"), String::npos);
    }
    // Once the holder is gone the database is usable again.
    holder.Close();
    // Whether this connection is still open depends on which of the two steps failed above.
    if (!second.Connected()) OpenDb(second, dir.File("lock.db"));
    EXPECT_EQ(second.ExecSQLScalar(u"SELECT COUNT(*) FROM t").AsInteger(), 1);
}

TEST(Connection, WriteLockOfAnotherConnectionFailsTheStatementOnly) {
    TempDir dir;
    TFDConnection a, b;
    OpenDb(a, dir.File("w.db"));
    OpenDb(b, dir.File("w.db"));
    a.ExecSQL(u"CREATE TABLE t (a INTEGER)");
    a.StartTransaction();
    // The first write takes SQLite's write lock, and the open transaction holds it until the
    // commit.
    a.ExecSQL(u"INSERT INTO t VALUES (1)");
    EXPECT_THROW(b.ExecSQL(u"INSERT INTO t VALUES (2)"), EFDDBEngineException);
    // The refused INSERT ran outside a transaction and must not leave one open, or the connection
    // would be stuck in it for later statements.
    EXPECT_FALSE(b.InTransaction());
    a.Commit();
    EXPECT_EQ(b.ExecSQL(u"INSERT INTO t VALUES (2)"), 1);
    EXPECT_EQ(a.ExecSQLScalar(u"SELECT COUNT(*) FROM t").AsInteger(), 2);
}

// With SQLite's rollback journal a writer can insert while another connection reads, but its
// commit has to wait until the readers are done. The test checks that such a failed commit keeps
// the transaction and its rows, and that a later StartTransaction and Commit, or closing the
// connection, writes them.
TEST(Connection, CommitBlockedByAReaderFailsAndCanBeRetried) {
    TempDir dir;
    TFDConnection a, b;
    OpenDb(a, dir.File("c.db"));
    OpenDb(b, dir.File("c.db"));
    a.ExecSQL(u"CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1), (2)");
    TFDQuery reader(&b);
    reader.Open(u"SELECT a FROM t"); // unfinished: b keeps its read lock
    a.StartTransaction();
    a.ExecSQL(u"INSERT INTO t VALUES (3)");
    try {
        a.Commit();
        FAIL() << "committed under a reader's lock";
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind(), ekRecordLocked);
    }
    EXPECT_TRUE(a.InTransaction()); // nothing lost
    reader.Close();
    // The next bulk bracket on the connection commits the rows of the failed one as well.
    a.StartTransaction();
    a.ExecSQL(u"INSERT INTO t VALUES (4)");
    // One Commit is enough for two StartTransaction calls: after the failed commit, the second
    // call carries on the open transaction instead of adding a save point level.
    a.Commit();
    EXPECT_FALSE(a.InTransaction());
    // Two rows from the start, row 3 from the failed commit and row 4 from the repeated one.
    EXPECT_EQ(b.ExecSQLScalar(u"SELECT COUNT(*) FROM t").AsInteger(), 4);

    // A failed commit that nobody repeats is tried again when the connection closes.
    reader.Open();
    a.StartTransaction();
    a.ExecSQL(u"INSERT INTO t VALUES (5)");
    EXPECT_THROW(a.Commit(), EFDDBEngineException);
    // The reader has to finish before the close below, or the repeated commit would meet the same
    // lock.
    reader.Close();
    a.Close();
    // Row 5 arrives because its commit had been asked for. In TransactionsCommitRollbackAndNest,
    // closing without a Commit call drops the row instead.
    EXPECT_EQ(b.ExecSQLScalar(u"SELECT COUNT(*) FROM t").AsInteger(), 5);
}

TEST(Connection, UCaseUpperCasesAsciiAndLatin1Letters) {
    TFDConnection c;
    OpenDb(c, u":memory:");
    struct Case {
        const Char* in;
        const Char* out;
    };
    const Case cases[] = {
        {u"dl1abc/p", u"DL1ABC/P"},
        {u"müller äöü", u"MÜLLER ÄÖÜ"},
        {u"àéîõøþ", u"ÀÉÎÕØÞ"},
        {u"ÿšœž", u"ŸŠŒŽ"},
        {u"straße µ ÷", u"STRAßE µ ÷"}, // no single capital: unchanged
        {u"łódź 日本", u"łÓDź 日本"},       // outside Latin-1/1252: unchanged
        {u"", u""},
    };
    for (const auto& k : cases) EXPECT_EQ(c.ExecSQLScalar(u"SELECT UCASE(?)", {k.in}).AsString(), k.out) << StringToUtf8(k.in);
    // NULL stays NULL and does not become an empty text; the number in the next check is taken as
    // its text.
    EXPECT_TRUE(c.ExecSQLScalar(u"SELECT UCASE(NULL)").IsNull());
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT UCASE(12)").AsString(), u"12");

    c.ExecSQL(u"CREATE TABLE q (CALL VARCHAR, confirms VARCHAR)");
    c.ExecSQL(u"INSERT INTO q VALUES ('dl1abc', 'le'), ('DL2XYZ', 'q'), ('Dl1Abc', 'E')");
    // 'dl1abc' and 'Dl1Abc' match in upper case, which gives 2; nothing matches 'B'.
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM q WHERE ((UCASE(CALL) = 'DL1ABC') OR  (UCASE(CALL) = 'B'))").AsInteger(), 2);
    // 'le' and 'E' contain an E once in upper case, 'q' does not.
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM q WHERE ( instr(UCASE(confirms),'E')>0 )").AsInteger(), 2);
}

TEST(Connection, RegisteredFunctionsRunInStatementsAndSurviveAReopen) {
    TempDir dir;
    TFDConnection c;
    using TArgs = std::span<const std::optional<std::string_view>>;
    int aufrufe = 0;
    // Registered before the connection is open, so the connection has to keep the function and
    // offer it once it opens.
    RegisterSQLTextFunction(c, u"kvtest_zwei", 2, [&](TArgs a, std::string& out) {
        ++aufrufe;
        // Returning false makes the SQL result NULL, whatever the output text holds.
        if (!a[0]) return false;
        if (*a[0] == "fehler") throw Exception(u"kein Wert");
        out = std::string(*a[0]) + "|" + std::string(a[1].value_or("NULL"));
        return true;
    });
    // A second function under the same name and count is not taken.
    RegisterSQLTextFunction(c, u"KVTEST_ZWEI", 2, [](TArgs, std::string& out) {
        out = "anders";
        return true;
    });
    OpenDb(c, dir.File("f.db"));
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT kvtest_zwei(?, 7)", {TDBValue(String(u"ä'b"))}).AsString(), u"ä'b|7");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT kvtest_zwei('x', NULL)").AsString(), u"x|NULL");
    EXPECT_TRUE(c.ExecSQLScalar(u"SELECT kvtest_zwei(NULL, 1)").IsNull());
    // The counter belongs to the first function, so three calls confirm that it ran each time and
    // the later one of the same name did not.
    EXPECT_EQ(aufrufe, 3);
    // An exception fails the statement with its message and leaves the table as it was.
    c.ExecSQL(u"CREATE TABLE t (a VARCHAR)");
    c.ExecSQL(u"INSERT INTO t VALUES ('x'), ('fehler')");
    try {
        // The row 'x' comes first and would turn into 'x|1' before 'fehler' throws. The check
        // below finds 'x' again, so the whole statement was undone.
        c.ExecSQL(u"UPDATE t SET a=kvtest_zwei(a, 1)");
        ADD_FAILURE() << "no error";
    } catch (const EFDDBEngineException& e) {
        EXPECT_NE(e.Message().find(u"kein Wert"), String::npos) << StringToUtf8(e.Message());
    }
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT group_concat(a, ',') FROM t").AsString(), u"x,fehler");

    // SQLite ties functions to one open database handle, so they have to be offered again to the
    // new handle after reopening.
    c.Close();
    c.Open();
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT kvtest_zwei('b', 'c')").AsString(), u"b|c");
    // Registered while open: offered at once.
    RegisterSQLTextFunction(c, u"kvtest_eins", 1, [](TArgs a, std::string& out) {
        out = std::string(a[0].value_or("")) + "!";
        return true;
    });
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT kvtest_eins(41)").AsString(), u"41!");
}

// Each connection to ":memory:" gets a database of its own, even with SharedCache on, so the table
// made through one is unknown to the other.
TEST(Connection, InMemoryDatabasesArePrivate) {
    TFDConnection a, b;
    OpenDb(a, u":memory:", {{u"OpenMode", u"ReadWrite"}, {u"SharedCache", u"False"}});
    OpenDb(b, u":memory:", {{u"SharedCache", u"True"}});
    a.ExecSQL(u"CREATE TABLE t (a)");
    EXPECT_THROW(b.ExecSQL(u"INSERT INTO t VALUES (1)"), EFDDBEngineException);
}

TEST(Connection, TempViewsAndSchemaQueries) {
    TempDir dir;
    TFDConnection c;
    OpenDb(c, dir.File("v.db"));
    c.ExecSQL(u"PRAGMA legacy_file_format=off;");
    c.ExecSQL(u"CREATE TABLE IF NOT EXISTS QSO (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Call VARCHAR, Band VARCHAR)");
    c.ExecSQL(u"CREATE INDEX IF NOT EXISTS QSO_index0 ON QSO (Call)");
    c.ExecSQL(u"INSERT INTO QSO (Call, Band) VALUES ('A', '20m'), ('B', '40m'), ('C', '20m')");
    c.ExecSQL(u"CREATE TEMPORARY VIEW IF NOT EXISTS QSOv20 (Call,Band) AS SELECT Call,Band FROM QSO WHERE Band='20m';");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSOv20").AsInteger(), 2);
    // INDEXED BY makes SQLite fail rather than choose another plan, so this passes only if the
    // index exists and can be used; an unknown index raises an error in the next check.
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO INDEXED BY QSO_index0 WHERE Call >= 'B'").AsInteger(), 2);
    EXPECT_THROW(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO INDEXED BY QSO_index9"), EFDDBEngineException);

    TFDQuery q(&c);
    q.Open(u"select name from sqlite_master where type = 'table' order by name");
    std::vector<String> names;
    for (; !q.Eof(); q.Next()) names.push_back(q.FieldByName(u"name").AsString());
    // SQLite adds sqlite_sequence itself because of the AUTOINCREMENT column. The temporary view
    // is absent here, since it is listed in sqlite_temp_master.
    EXPECT_EQ(names, (std::vector<String>{u"QSO", u"sqlite_sequence"}));
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT seq FROM sqlite_sequence WHERE name = 'QSO'").AsInteger(), 3);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM sqlite_temp_master WHERE name = 'QSOv20'").AsInteger(), 1);
    c.ExecSQL(u"DROP VIEW IF EXISTS QSOv20");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM sqlite_temp_master").AsInteger(), 0);
}

TEST(Connection, ParamsListByName) {
    TFDConnectionDefParams p;
    p.Add(u"DriverID=SQLite");
    // Only the first "=" separates name and value, so a path may contain further ones.
    p.Add(u"Database=/tmp/a=b.db");
    p.SetValues(u"openmode", u"ReadWrite");
    p.SetValues(u"OpenMode", u"ReadOnly");
    // Names are compared without regard to case: the second SetValues replaced the value of the
    // first, which leaves three entries and not four.
    EXPECT_EQ(p.Count(), 3);
    EXPECT_EQ(p.Database(), u"/tmp/a=b.db");
    EXPECT_EQ(p.Values(u"OPENMODE"), u"ReadOnly");
    // Setting an empty value removes the entry.
    p.SetValues(u"OpenMode", u"");
    EXPECT_EQ(p.Text(), u"DriverID=SQLite\nDatabase=/tmp/a=b.db");
}

TEST(Connection, CloseReleasesQueriesAndReopens) {
    TempDir dir;
    TFDConnection c;
    OpenDb(c, dir.File("r.db"));
    c.ExecSQL(u"CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1), (2)");
    TFDQuery q(&c);
    q.Open(u"SELECT a FROM t ORDER BY a");
    EXPECT_TRUE(q.Active());
    c.Close();
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(q.Prepared());
    // A query does not open its connection by itself.
    EXPECT_THROW(q.Open(), EFDException);
    c.Open();
    // The query kept its SQL text over the close and needs only to be opened again.
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST(Connection, QueryOutlivingItsConnection) {
    // Declared outside the scope of the connection so that it outlives it.
    auto q = std::make_unique<TFDQuery>();
    {
        TFDConnection c;
        OpenDb(c, u":memory:");
        q->SetConnection(&c);
        q->Open(u"SELECT 1");
    }
    // The connection detaches its queries when it is destroyed, so the query holds a null pointer
    // instead of a dangling one, and opening it raises an ordinary error.
    EXPECT_EQ(q->Connection(), nullptr);
    EXPECT_FALSE(q->Active());
    EXPECT_THROW(q->Open(), EFDException);
}

} // namespace
