// The write transaction (cache bracket) on shared connections, the table rebuild and a process
// killed inside a bracket.
#include "test_sqlite_fixture.h"
#include "common/sqlite_einblick.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace sqltest;

namespace {

using E = TSqLiteDriverEinblick;

// Checks the write bracket that StartCache and EndCache open and close around a table's writes,
// against a real SQLite file. Test tables of one database share one connection, so the tests
// compare the bracket flag in each driver with the transaction state of the connection itself.
// They follow a bracket to its commit, to a commit that SQLite refuses, and to a process killed
// before either. The rebuild test drops and recreates the indexes and forces failures midway.
// Results are read back by plain SQL, so a wrong driver state cannot hide what the file holds.
class SqliteTransaction : public SqliteTest {};

TEST_F(SqliteTransaction, BracketsNestOnSharedConnection) {
    TTestTabelle a(ordner, u"QA");
    TTestTabelle b(ordner, u"QB");
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    // Ending a bracket that was never started is allowed and only leaves the notTrans line.
    a.EndCache(true);
    EXPECT_TRUE(MonitorHat(u"sql -endcache out (notTrans) - QA"));
    a.StartCache(false, false);
    // Starts are not counted: the second one finds the transaction open, and the single EndCache
    // further down still commits.
    a.StartCache(false, false);
    EXPECT_TRUE(MonitorHat(u"sql -startcache out (inTrans) - QA"));
    EXPECT_TRUE(b.D().isCached());  // the connection's state, not b's flag
    EXPECT_FALSE(E::inTransaction(b.D()));
    b.StartCache(false, false);
    ASSERT_TRUE(a.AddSatz("A1", "20230101", 1));
    ASSERT_TRUE(b.AddSatz("B1", "20230101", 1));
    // Since a opened the transaction, ending b's bracket must not commit it; otherwise A1 would
    // become visible too early.
    b.EndCache(true);
    EXPECT_TRUE(c->InTransaction());  // a's bracket still open
    // Emptying b commits nothing of a's bracket.
    ASSERT_TRUE(b.AddSatz("B2", "20230101", 2));
    b.LeereTabelle(false);
    EXPECT_TRUE(c->InTransaction());
    EXPECT_TRUE(E::inTransaction(a.D()));
    {
        // A second connection sees committed rows only, so 0 here proves that A1 is still pending.
        TFDConnection leser;
        leser.Params().SetDriverID(u"SQLite");
        leser.Params().SetDatabase(ordner + u"userlogbuch.db");
        leser.Open();
        EXPECT_EQ(leser.ExecSQLScalar(u"SELECT COUNT(*) FROM QA").AsInteger(), 0);
    }
    a.EndCache(true);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QA"), 1);
    // B1 and B2 were both removed by the emptying, and that removal was committed with a's
    // bracket.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QB"), 0);

    // Emptying inside the own bracket ends it first.
    a.StartCache(false, false);
    ASSERT_TRUE(a.AddSatz("A2", "20230101", 2));
    a.LeereTabelle(false);
    EXPECT_FALSE(E::inTransaction(a.D()));
    EXPECT_FALSE(c->InTransaction());
}

TEST_F(SqliteTransaction, FailedCommitRollsBackAndReports) {
    TTestTabelle t(ordner);
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    c->ExecSQL(u"PRAGMA foreign_keys=on");
    c->ExecSQL(u"CREATE TABLE eltern (id INTEGER PRIMARY KEY)");
    // A deferred key is checked at COMMIT, not at the INSERT, which lets the insert of 42 succeed
    // and makes EndCache the step that fails.
    c->ExecSQL(u"CREATE TABLE kind (eid INTEGER REFERENCES eltern(id) DEFERRABLE INITIALLY DEFERRED)");
    t.StartCache(false, false);
    ASSERT_TRUE(t.AddSatz("VERLOREN", "20230101", 1));
    c->ExecSQL(u"INSERT INTO kind VALUES (42)");  // breaks the commit
    t.EndCache(true);
    EXPECT_FALSE(E::inTransaction(t.D()));
    EXPECT_FALSE(c->InTransaction());
    ASSERT_FALSE(meldungen.empty());
    EXPECT_NE(meldungen.back().find(u"FOREIGN KEY"), String::npos);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 0);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM kind"), 0);
    // The driver must be usable after the failed commit: this row is stored without a bracket, and
    // the count goes from 0 to 1.
    ASSERT_TRUE(t.AddSatz("DANACH", "20230101", 2));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 1);
}

TEST_F(SqliteTransaction, RebuildKeepsRowsAndRollsBackOnFailure) {
    TTestTabelle t(ordner);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(t.AddSatz("R" + std::to_string(i), "20230101", i));
    t.TreiberLocal->trLoescheIndexe();
    EXPECT_EQ(t.D().Felder.FeldIndexrowID, -1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='QSOTEST'"), 0);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 30);
    t.TreiberLocal->trErstelleIndexe();
    EXPECT_EQ(t.D().Felder.FeldIndexrowID, 1);
    // Indexes that SQLite creates itself have no SQL text, so the filter counts only those made by
    // a CREATE INDEX statement.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='QSOTEST' AND sql IS NOT NULL"), 3);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 30);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='QSOTEST_old'"), 0);
    ASSERT_TRUE(t.FindeSatz(u"R7", 1, true, eDBLimit1, {}));
    ASSERT_TRUE(t.AddSatz("NEU", "20230101", 99));
    // Row ids survive both rebuilds: 30 rows were there, so the next one gets 31.
    EXPECT_EQ(t.getWorkRefNr(), 31);

    // The copy fails (a second row with the same row id): nothing changes, nothing is stranded.
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    // The rebuild needs this name for the old table, so a table already holding it makes the
    // rebuild fail.
    c->ExecSQL(u"CREATE TABLE QSOTEST_old (x)");
    EXPECT_FALSE(t.D().ResetIndexeFuerTabelle({}, {}, {}));
    EXPECT_FALSE(meldungen.empty());
    c->ExecSQL(u"DROP TABLE QSOTEST_old");
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 31);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='QSOTEST' AND sql IS NOT NULL"), 3);
    EXPECT_FALSE(c->InTransaction());

    // The copy itself fails (the new table has a column more than "<T>_old"): rolled back as well.
    TSqliteFelder& f = t.D().Felder;
    f.add(u"Neu", u"VARCHAR", u"");
    EXPECT_FALSE(t.D().ResetIndexeFuerTabelle({}, {}, {}));
    // The rollback restores the database but not the field list in memory, so the added field and
    // MaxIndex are taken back together by hand.
    f.arr.pop_back();
    --f.MaxIndex;
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 31);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='QSOTEST_old'"), 0);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM pragma_table_info('QSOTEST') WHERE name='Neu'"), 0);

    // A layout that gained a column: rows are copied without it.
    EXPECT_TRUE(t.D().ResetIndexeFuerTabelle(u"Bem", {}, {}));
    // Bem was named as the column to leave out of the copy, so it exists in the new table but is
    // NULL in all 31 rows.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE Bem IS NULL"), 31);
}

TEST_F(SqliteTransaction, KilledInsideBracketLeavesConsistentFile) {
    {
        TTestTabelle t(ordner);
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(t.AddSatz("VOR" + std::to_string(i), "20230101", i));
    }
    // An open SQLite connection must not be carried across fork, so the list is released first and
    // parent and child each create their own.
    FreigebeSQLiteDriverListe();
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipefd[0]);
        ErzeugeSQLiteDriverListe();
        TTestTabelle t(ordner);
        t.StartCache(false, false);
        for (int i = 0; i < 5000; ++i) {
            t.AddSatz("IM" + std::to_string(i), "20230102", 1000 + i);
            // The signal comes after 4001 adds while the loop runs on, so the kill may land during
            // a write or in the pause.
            if (i == 4000) {
                char x = 'x';
                (void)!::write(pipefd[1], &x, 1);
            }
        }
        for (;;) ::pause();  // never ends the bracket
    }
    ::close(pipefd[1]);
    char x = 0;
    // Blocks until the child has written enough. If the child dies early, read returns 0 because
    // the parent closed its own write end, and the test fails instead of hanging.
    ASSERT_EQ(::read(pipefd[0], &x, 1), 1);
    ::close(pipefd[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    ErzeugeSQLiteDriverListe();
    TTestTabelle t(ordner);
    ASSERT_EQ(t.ergebnis, 0);
    EXPECT_EQ(t.UsedRecs(), 10);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE Call LIKE 'IM%'"), 0);
    TFDQuery q(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
    q.Open(u"PRAGMA integrity_check");
    EXPECT_EQ(q.Fields(0).AsString(), u"ok");
    q.Close();
    ASSERT_TRUE(t.AddSatz("NACH", "20230103", 11));
    // The ids used in the killed bracket were never committed, so numbering continues after the 10
    // surviving rows.
    EXPECT_EQ(t.getWorkRefNr(), 11);
}

}  // namespace
