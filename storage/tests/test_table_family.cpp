// The guards of the table family frame: the cache bracket ends on every path and answers a failed
// commit, a correction run never nests and is cleared whatever happens inside it.
#include "test_sqlite_fixture.h"

#include "storage/table_family.h"

#include <stdexcept>

using namespace sqltest;

namespace {

class CacheKlammerTest : public SqliteTest {
protected:
    TFDConnection* Verbindung() { return oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev); }
};

TEST_F(CacheKlammerTest, FailedCommitIsAnsweredAndReported) {
    TTestTabelle t(ordner);
    TFDConnection* c = Verbindung();
    c->ExecSQL(u"PRAGMA foreign_keys=on");
    c->ExecSQL(u"CREATE TABLE eltern (id INTEGER PRIMARY KEY)");
    c->ExecSQL(u"CREATE TABLE kind (eid INTEGER REFERENCES eltern(id) DEFERRABLE INITIALLY DEFERRED)");
    TCacheKlammer klammer(t, true, true);
    ASSERT_TRUE(t.AddSatz("VERLOREN", "20230101", 1));
    c->ExecSQL(u"INSERT INTO kind VALUES (42)");  // breaks the commit
    EXPECT_FALSE(klammer.Ende());
    ASSERT_FALSE(meldungen.empty());
    EXPECT_NE(meldungen.back().find(u"FOREIGN KEY"), String::npos);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 0);
    EXPECT_TRUE(klammer.Ende());  // ended once; the second call does nothing
}

TEST_F(CacheKlammerTest, EndsOnEveryPath) {
    TTestTabelle t(ordner);
    TFDConnection* c = Verbindung();
    {
        TCacheKlammer klammer(t, true, true);
        ASSERT_TRUE(t.AddSatz("BEHALTEN", "20230101", 1));
        EXPECT_TRUE(c->InTransaction());
        EXPECT_TRUE(klammer.Ende());
    }
    {
        TCacheKlammer klammer(t, true, true);
        ASSERT_TRUE(t.AddSatz("VERWORFEN", "20230101", 2));
        EXPECT_FALSE(klammer.Ende(false));
    }
    EXPECT_FALSE(c->InTransaction());
    EXPECT_THROW(
        {
            TCacheKlammer klammer(t, true, true);
            t.AddSatz("VOR_AUSNAHME", "20230101", 3);
            throw std::runtime_error("abgebrochen");
        },
        std::runtime_error);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE Call = 'BEHALTEN'"), 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE Call = 'VERWORFEN'"), 0);
    // Without Ende the bracket is ended with saving, also when it is left by an exception.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE Call = 'VOR_AUSNAHME'"), 1);
    ASSERT_TRUE(t.AddSatz("DANACH", "20230101", 4));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 3);
}

TEST(KorrekturLauf, NeverNestedAndAlwaysCleared) {
    bool inKorrektur = false;
    int laeufe = 0;
    auto korrektur = [&](auto&& selbst, bool werfen) -> void {
        TKorrekturLauf lauf(inKorrektur);
        if (!lauf.Aktiv()) return;
        ++laeufe;
        EXPECT_TRUE(inKorrektur);
        selbst(selbst, false);  // a table the run opens closes again: refused
        if (werfen) throw std::runtime_error("fehlgeschlagen");
    };
    korrektur(korrektur, false);
    EXPECT_EQ(laeufe, 1);
    EXPECT_FALSE(inKorrektur);
    EXPECT_THROW(korrektur(korrektur, true), std::runtime_error);
    EXPECT_EQ(laeufe, 2);
    EXPECT_FALSE(inKorrektur);
    korrektur(korrektur, false);
    EXPECT_EQ(laeufe, 3);
}

}  // namespace
