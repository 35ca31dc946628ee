/*
 * Runs TFDSQLiteValidate and IntegrityCheck against small SQLite files in four states: sound, with
 * an index that contradicts its table, with overwritten pages, and not a database at all. The
 * three tests that need a real database start from MakeDb in their own TempDir and then damage the
 * file through SQL or raw bytes. Damage SQLite can describe must give false plus progress lines,
 * while a file it can't read as a database must raise.
 */
#include "common/db_fixture.h"

#include "platform/db/db_error.h"
#include "platform/db/db_validate.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void MakeDb(const String& file) {
    TFDConnection c;
    OpenDb(c, file);
    c.ExecSQL(u"CREATE TABLE t (a INTEGER, b VARCHAR); CREATE INDEX ti ON t (a)");
    c.StartTransaction();
    for (int i = 0; i < 500; ++i) c.ExecSQL(u"INSERT INTO t VALUES (?, ?)", {i, u"row"});
    c.Commit();
}

TEST(Validate, SoundFilePassesAndIsSwept) {
    TempDir dir;
    MakeDb(dir.File("good.db"));
    TFDConnection c;
    OpenDb(c, dir.File("good.db"));
    EXPECT_EQ(IntegrityCheck(c), std::vector<String>{u"ok"});
    c.Close();

    TFDSQLiteValidate v;
    v.SetDatabase(dir.File("good.db"));
    std::vector<String> lines;
    v.OnProgress = [&](TFDSQLiteValidate&, const String& m) { lines.push_back(m); };
    EXPECT_TRUE(v.CheckOnly());
    EXPECT_TRUE(lines.empty());
    v.Sweep();
    // A missing file is created as an empty database, which is sound.
    v.SetDatabase(dir.File("absent.db"));
    EXPECT_TRUE(v.CheckOnly());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "absent.db"));
}

TEST(Validate, DamagedIndexIsReportedLineByLine) {
    TempDir dir;
    MakeDb(dir.File("bad.db"));
    {
        // The index now claims to cover column b: every row is missing from it.
        TFDConnection c;
        OpenDb(c, dir.File("bad.db"));
        // This setting lets plain SQL edit sqlite_master. Only the stored definition changes; the
        // index entries on disk are still keyed on column a.
        c.ExecSQL(u"PRAGMA writable_schema=ON");
        c.ExecSQL(u"UPDATE sqlite_master SET sql = 'CREATE INDEX ti ON t (b)' WHERE name = 'ti'");
    }
    // A new connection is needed because it parses the edited schema text afresh.
    TFDConnection c;
    OpenDb(c, dir.File("bad.db"));
    std::vector<String> rows = IntegrityCheck(c);
    // SQLite's integrity_check stops after 100 problems by default; the 500 rows of MakeDb are
    // enough to show that this limit is lifted.
    ASSERT_GT(rows.size(), 100u); // no limit of 100 problems
    EXPECT_NE(rows[0], u"ok");
    c.Close();

    TFDSQLiteValidate v;
    v.SetDatabase(dir.File("bad.db"));
    std::vector<String> lines;
    v.OnProgress = [&](TFDSQLiteValidate&, const String& m) { lines.push_back(m); };
    EXPECT_FALSE(v.CheckOnly());
    EXPECT_GE(lines.size(), rows.size());
    for (const String& l : lines) EXPECT_EQ(l.find(u'\n'), String::npos);
}

TEST(Validate, OverwrittenPagesFailWithoutCrash) {
    TempDir dir;
    MakeDb(dir.File("trash.db"));
    {
        std::fstream f(dir.Path() / "trash.db", std::ios::in | std::ios::out | std::ios::binary);
        // Pages 2 and 3: the table's and the index's first pages.
        f.seekp(4096);
        // 8192 bytes from offset 4096 cover bytes 4096 to 12287, leaving page 1 with the file
        // header and schema intact.
        std::string junk(8192, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    TFDSQLiteValidate v;
    v.SetDatabase(dir.File("trash.db"));
    int lines = 0;
    v.OnProgress = [&](TFDSQLiteValidate&, const String&) { ++lines; };
    // Both outcomes are accepted: a false result with at least one line, or an exception of kind
    // ekCorrupt.
    try {
        EXPECT_FALSE(v.CheckOnly());
        EXPECT_GT(lines, 0);
    } catch (const EFDDBEngineException& e) {
        EXPECT_EQ(e.Kind(), ekCorrupt) << e.what();
    }
}

TEST(Validate, NoDatabaseRaises) {
    TempDir dir;
    {
        std::ofstream f(dir.Path() / "text.db");
        f << std::string(2000, 'x');
    }
    TFDSQLiteValidate v;
    v.SetDatabase(dir.File("text.db"));
    EXPECT_THROW(v.CheckOnly(), EFDDBEngineException);
}

} // namespace
