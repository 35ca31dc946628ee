#include "common/db_fixture.h"

#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char16_t* kCreateQso =
    u"CREATE TABLE QSO (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Call VARCHAR, "
    u"Nr INTEGER, Freq REAL, RecSize INTEGER, Rec BLOB)";

TBytes Image(int seed, size_t size = 8023) {
    TBytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = static_cast<Byte>((i * 31 + seed * 7) & 0xff);
    return b;
}

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenDb(c, dir.File("q.db"));
        c.ExecSQL(kCreateQso);
        for (int i = 1; i <= 5; ++i)
            c.ExecSQL(u"INSERT INTO QSO (Call, Nr, Freq, RecSize, Rec) VALUES (?, ?, ?, ?, ?)",
                      {u"CALL" + IntToStr(i), i * 10, 14.0 + i / 10.0, 8023, Image(i)});
    }
    TempDir dir;
    TFDConnection c;
};

TEST_F(QueryTest, NavigatesBothWays) {
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
    ASSERT_TRUE(q.Active());
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(q.FieldCount(), 6);
    EXPECT_EQ(q.Fields(1).FieldName(), u"Call");

    std::vector<Int64> forward, backward;
    for (; !q.Eof(); q.Next()) forward.push_back(q.FieldByName(u"hrowID").AsLargeInt());
    EXPECT_EQ(forward, (std::vector<Int64>{1, 2, 3, 4, 5}));
    EXPECT_EQ(q.RecNo(), 5); // stays on the last row
    for (q.Last(); !q.Bof(); q.Prior()) backward.push_back(q.FieldByName(u"Nr").AsInteger());
    EXPECT_EQ(backward, (std::vector<Int64>{50, 40, 30, 20, 10}));
    EXPECT_EQ(q.RecNo(), 1);

    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 5);
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(u"Call").AsString(), u"CALL4");
    q.First();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.FieldByName(u"Call").AsString(), u"CALL1");
    EXPECT_EQ(q.MoveBy(3), 3);
    EXPECT_EQ(q.RecNo(), 4);
    EXPECT_EQ(q.MoveBy(10), 1);
    q.SetRecNo(2);
    EXPECT_EQ(q.Fields(2).AsInteger(), 20);
    EXPECT_DOUBLE_EQ(q.FieldByName(u"Freq").AsFloat(), 14.2);
    EXPECT_EQ(q.FieldByName(u"Freq").DataType(), ftFloat);
    EXPECT_EQ(q.FieldByName(u"Nr").DataType(), ftLargeint);
    EXPECT_EQ(q.FieldByName(u"Call").DataType(), ftString);
    EXPECT_EQ(q.FieldByName(u"Rec").DataType(), ftBlob);
    EXPECT_THROW(q.FieldByName(u"nothere"), EFDException);
    EXPECT_EQ(q.FindField(u"CALL"), &q.FieldByName(u"Call"));

    q.Close();
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.FieldCount(), 0);
    EXPECT_EQ(q.FindField(u"Call"), nullptr);
    EXPECT_THROW(q.Fields(0), EFDException);
    EXPECT_EQ(q.RecordCount(), 0);
}

TEST_F(QueryTest, EmptyResultHasFieldsAndNoRows) {
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO WHERE 1=0 LIMIT 1;");
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Bof());
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_EQ(q.RecNo(), 0);
    EXPECT_EQ(q.FieldCount(), 6);
    EXPECT_TRUE(q.FieldByName(u"Call").IsNull());
    EXPECT_EQ(q.FieldByName(u"Call").AsString(), u"");
    q.Next();
    q.Prior();
    q.Last();
    EXPECT_TRUE(q.Eof());
}

TEST_F(QueryTest, ParametersAreBoundNeverSpliced) {
    const String evil = u"O'Brien'); DELETE FROM QSO; --";
    c.ExecSQL(u"INSERT INTO QSO (Call, Nr) VALUES (?, 99)", {evil});
    TFDQuery q(&c);
    q.SQL().SetText(u"SELECT Call, Nr FROM QSO WHERE (Call = :Call) AND (Nr >= :Nr) -- :ignored\n AND Call <> ':Call'");
    ASSERT_EQ(q.ParamCount(), 2);
    EXPECT_EQ(q.Params(0).Name(), u"Call");
    q.ParamByName(u"call").SetAsString(evil); // names compare without case
    q.Params(1).SetAsInteger(0);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(u"Call").AsString(), evil);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO").AsInteger(), 6);
    EXPECT_THROW(q.ParamByName(u"ignored"), EFDException);

    // Unassigned parameters bind NULL.
    TFDQuery n(&c);
    n.Open(u"SELECT :a IS NULL");
    EXPECT_EQ(n.Fields(0).AsInteger(), 1);
}

TEST_F(QueryTest, PreparedOnceAndReusedWithNewValues) {
    TFDQuery q(&c);
    q.SQL().SetText(u"SELECT * FROM QSO WHERE (Nr >= :Nr) ORDER BY Nr LIMIT 50;");
    EXPECT_FALSE(q.Prepared());
    struct Case {
        int from;
        int rows;
        const Char* first;
    };
    const Case cases[] = {{0, 5, u"CALL1"}, {30, 3, u"CALL3"}, {51, 0, u""}, {20, 4, u"CALL2"}};
    for (const auto& k : cases) {
        q.Close();
        q.ParamByName(u"Nr").SetAsInteger(k.from);
        q.Open();
        EXPECT_EQ(q.RecordCount(), k.rows) << k.from;
        q.First();
        EXPECT_EQ(q.FieldByName(u"Call").AsString(), k.first);
    }
    EXPECT_TRUE(q.Prepared());
    EXPECT_EQ(q.PrepareCount(), 1);

    // The same text again keeps the statement; a new text prepares anew and keeps the value of a
    // parameter of the same name.
    q.SQL().SetText(q.SQL().Text());
    EXPECT_TRUE(q.Active());
    q.SQL().SetText(u"SELECT COUNT(*) FROM QSO WHERE Nr >= :Nr");
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(q.Prepared());
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 4);
    EXPECT_EQ(q.PrepareCount(), 2);
}

// A query and its parameter-list number name the text it holds, also across queries: a query
// made where an ended one lay (as a slot made anew) never shows a number that named another text.
TEST_F(QueryTest, TheParameterListNumberNamesOneTextAcrossQueries) {
    std::vector<Integer> gesehen;
    auto neu = [&](Integer n) {
        EXPECT_EQ(std::count(gesehen.begin(), gesehen.end(), n), 0) << n;
        gesehen.push_back(n);
    };
    for (int i = 0; i < 3; ++i) {
        auto q = std::make_unique<TFDQuery>(&c);
        q->SQL().SetText(u"SELECT * FROM QSO WHERE Nr = :Nr" + IntToStr(i));
        neu(q->ParamListeStand());
        const Integer stand = q->ParamListeStand();
        q->SQL().SetText(q->SQL().Text());  // the same text: the same list
        EXPECT_EQ(q->ParamListeStand(), stand);
        q->SQL().SetText(u"SELECT Call FROM QSO WHERE Call = :Call");
        neu(q->ParamListeStand());
    }
}

TEST_F(QueryTest, ExecSQLCountsRowsAndReusesTheStatement) {
    TFDQuery q(&c);
    q.SQL().SetText(u"UPDATE QSO SET Call = :Call WHERE Nr >= :Nr");
    q.ParamByName(u"Call").SetAsString(u"X");
    q.ParamByName(u"Nr").SetAsInteger(30);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 3);
    q.ParamByName(u"Nr").SetAsInteger(50);
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    EXPECT_EQ(q.PrepareCount(), 1);
    EXPECT_EQ(q.ExecSQL(u"DELETE FROM QSO WHERE Call = 'X'"), 3);
    EXPECT_EQ(q.ExecSQL(u"CREATE TABLE t2 (a); INSERT INTO t2 VALUES (1); INSERT INTO t2 VALUES (2);"), 2);
    EXPECT_THROW(q.Open(u"UPDATE QSO SET Nr = 0"), EFDException); // no result set, not executed
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO WHERE Nr = 0").AsInteger(), 0);
    EXPECT_THROW(q.Open(u"SELECT 1; SELECT 2"), EFDException);
}

// Rows kept for one run store the values as they stood when each was kept, in their order, and
// the first one refused ends the run: the rows behind it are not stored and not kept.
TEST_F(QueryTest, KeptRowsAreStoredInOrderUntilTheFirstOneRefused) {
    c.ExecSQL(u"CREATE UNIQUE INDEX u ON QSO (Call)");
    TFDQuery q(&c);
    q.SQL().SetText(u"INSERT INTO QSO (Call, Nr, Freq, Rec) VALUES (:Call, :Nr, :Freq, :Rec)");
    auto behalte = [&](const String& call, Integer nr, const TBytes& bild) {
        q.ParamByName(u"Call").SetAsString(call);
        q.ParamByName(u"Nr").SetAsInteger(nr);
        q.ParamByName(u"Freq").SetAsFloat(7.0 + nr / 100.0);
        q.ParamByName(u"Rec").SetAsBytes(bild);
        q.StapelVormerken();
    };
    behalte(u"DL1ÄA", 101, Image(1, 40));
    behalte(u"DL2B", 102, TBytes());
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO").AsInteger(), 5);  // nothing stored yet
    std::vector<Int64> ids;
    EXPECT_EQ(q.StapelAusfuehren(&ids), 2);
    EXPECT_EQ(ids, (std::vector<Int64>{6, 7}));
    EXPECT_EQ(q.StapelAnzahl(), 0);
    TFDQuery r(&c);
    r.Open(u"SELECT Call, Nr, Freq, Rec, typeof(Rec) FROM QSO WHERE hrowID >= 6 ORDER BY hrowID");
    EXPECT_EQ(r.Fields(0).AsString(), u"DL1ÄA");
    EXPECT_EQ(r.Fields(1).AsInteger(), 101);
    EXPECT_DOUBLE_EQ(r.Fields(2).AsFloat(), 8.01);
    EXPECT_EQ(r.Fields(3).AsBytes(), Image(1, 40));
    r.Next();
    EXPECT_EQ(r.Fields(0).AsString(), u"DL2B");
    EXPECT_EQ(r.Fields(4).AsString(), u"blob");  // an empty image stays an empty BLOB
    r.Close();

    // The third of four is refused: two stored, the error raised, nothing kept.
    behalte(u"DL3C", 103, Image(3, 10));
    behalte(u"DL4D", 104, Image(4, 10));
    behalte(u"CALL1", 105, Image(5, 10));
    behalte(u"DL6F", 106, Image(6, 10));
    ids.clear();
    EXPECT_THROW(q.StapelAusfuehren(&ids), EFDDBEngineException);
    EXPECT_EQ(ids, (std::vector<Int64>{8, 9}));
    EXPECT_EQ(q.StapelAnzahl(), 0);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO WHERE Nr > 100").AsInteger(), 4);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO WHERE Call = 'DL6F'").AsInteger(), 0);

    // Kept rows belong to their text; a statement that gives rows is not kept.
    behalte(u"DL7G", 107, Image(7, 10));
    q.SQL().SetText(u"INSERT INTO QSO (Call) VALUES (:Call)");
    EXPECT_EQ(q.StapelAnzahl(), 0);
    EXPECT_EQ(q.StapelAusfuehren(), 0);
    q.SQL().SetText(u"SELECT * FROM QSO");
    EXPECT_THROW(q.StapelVormerken(), EFDException);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO").AsInteger(), 9);
}

// Many kept rows: plain inserts of parameters go in by groups of rows, other texts row by row; either
// way every row holds its own values and `ids` its own row id, in the order the rows were kept.
TEST_F(QueryTest, ManyKeptRowsAreStoredWithTheirValuesAndIds) {
    struct Case {
        const char16_t* sql;
        bool eigeneIds;  // the text names hrowID: the ids are those given
    };
    const Case cases[] = {
        {u"INSERT INTO QSO (Call, Nr, Freq, RecSize, Rec) VALUES (:Call, :Nr, :Freq, :Size, :Rec)", false},
        {u"/* kept */ insert into \"QSO\" (Call, [Nr], `Freq`, RecSize, Rec) values (:Call, :Nr, :Freq, :Size, :Rec);"
         u" -- end",
         false},
        // one parameter in two places
        {u"INSERT INTO QSO (Call, Nr, Freq, RecSize, Rec) VALUES (:Call, :Nr, :Freq, :Nr, :Rec)", false},
        // an expression, a conflict clause, the row id given: row by row
        {u"INSERT INTO QSO (Call, Nr, Freq, RecSize, Rec) VALUES (:Call, :Nr + 0, :Freq, :Size, :Rec)", false},
        {u"INSERT OR ABORT INTO QSO (Call, Nr, Freq, RecSize, Rec) VALUES (:Call, :Nr, :Freq, :Size, :Rec)", false},
        {u"INSERT INTO QSO (hrowID, Call, Nr, Freq, RecSize, Rec) VALUES (:Id, :Call, :Nr, :Freq, :Size, :Rec)", true},
    };
    const int n = 600;  // more than two groups and a rest
    Int64 basis = 5;
    for (const Case& k : cases) {
        SCOPED_TRACE(StringToUtf8(k.sql));
        TFDQuery q(&c);
        q.SQL().SetText(k.sql);
        const bool nrZweimal = String(k.sql).find(u":Nr, :Rec") != String::npos;
        std::vector<Int64> erwartet;
        for (int i = 0; i < n; ++i) {
            if (k.eigeneIds) {
                erwartet.push_back(basis + 1000 + 3 * i);
                q.ParamByName(u"Id").SetAsLargeInt(erwartet.back());
            } else {
                erwartet.push_back(basis + 1 + i);
            }
            q.ParamByName(u"Call").SetAsString(u"K\u00C4" + IntToStr(i));
            q.ParamByName(u"Nr").SetAsInteger(1000 + i);
            q.ParamByName(u"Freq").SetAsFloat(i / 4.0);
            if (!nrZweimal) q.ParamByName(u"Size").SetAsInteger(i % 3);
            q.ParamByName(u"Rec").SetAsBytes(i % 7 == 0 ? TBytes() : Image(i, 5));
            q.StapelVormerken();
        }
        std::vector<Int64> ids;
        ASSERT_EQ(q.StapelAusfuehren(&ids), n);
        EXPECT_EQ(ids, erwartet);
        EXPECT_EQ(q.RowsAffected(), n);
        TFDQuery r(&c);
        r.Open(u"SELECT hrowID, Call, Nr, Freq, RecSize, Rec, typeof(Rec) FROM QSO WHERE Nr >= 1000 ORDER BY Nr");
        int i = 0;
        for (; !r.Eof(); r.Next(), ++i) {
            ASSERT_LT(i, n);
            EXPECT_EQ(r.Fields(0).AsLargeInt(), erwartet[static_cast<size_t>(i)]);
            EXPECT_EQ(r.Fields(1).AsString(), u"K\u00C4" + IntToStr(i));
            EXPECT_EQ(r.Fields(2).AsInteger(), 1000 + i);
            EXPECT_DOUBLE_EQ(r.Fields(3).AsFloat(), i / 4.0);
            EXPECT_EQ(r.Fields(4).AsInteger(), nrZweimal ? 1000 + i : i % 3);
            EXPECT_EQ(r.Fields(5).AsBytes(), i % 7 == 0 ? TBytes() : Image(i, 5));
            EXPECT_EQ(r.Fields(6).AsString(), u"blob");
        }
        EXPECT_EQ(i, n);
        r.Close();
        basis = erwartet.back();
        c.ExecSQL(u"DELETE FROM QSO WHERE Nr >= 1000");
    }
}

// A row refused inside a group: the rows before it are stored, it and those behind it are not,
// the error is raised and the transaction stays open.
TEST_F(QueryTest, ARowRefusedAmongManyEndsTheRunThere) {
    c.ExecSQL(u"CREATE UNIQUE INDEX u ON QSO (Call)");
    c.StartTransaction();
    TFDQuery q(&c);
    q.SQL().SetText(u"INSERT INTO QSO (Call, Nr) VALUES (:Call, :Nr)");
    for (int i = 0; i < 600; ++i) {
        q.ParamByName(u"Call").SetAsString(i == 299 ? String(u"CALL3") : u"N" + IntToStr(i));
        q.ParamByName(u"Nr").SetAsInteger(1000 + i);
        q.StapelVormerken();
    }
    std::vector<Int64> ids;
    EXPECT_THROW(q.StapelAusfuehren(&ids), EFDDBEngineException);
    ASSERT_EQ(ids.size(), 299u);
    EXPECT_EQ(ids.front(), 6);
    EXPECT_EQ(ids.back(), 304);
    EXPECT_EQ(q.StapelAnzahl(), 0);
    ASSERT_TRUE(c.InTransaction());
    c.Commit();
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO WHERE Nr >= 1000").AsInteger(), 299);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT MAX(Nr) FROM QSO").AsInteger(), 1298);
}

// A table whose trigger adds rows of its own: each kept row still gets its own row id in `ids`.
TEST_F(QueryTest, KeptRowsOfATableWithATriggerGetTheirOwnIds) {
    c.ExecSQL(u"CREATE TRIGGER t AFTER INSERT ON QSO WHEN NEW.Nr > 0 BEGIN "
              u"INSERT INTO QSO (Call, Nr) VALUES ('T' || NEW.Call, -1); END");
    TFDQuery q(&c);
    q.SQL().SetText(u"INSERT INTO QSO (Call, Nr) VALUES (:Call, :Nr)");
    for (int i = 0; i < 300; ++i) {
        q.ParamByName(u"Call").SetAsString(u"N" + IntToStr(i));
        q.ParamByName(u"Nr").SetAsInteger(1000 + i);
        q.StapelVormerken();
    }
    std::vector<Int64> ids;
    ASSERT_EQ(q.StapelAusfuehren(&ids), 300);
    std::vector<Int64> gespeichert;
    TFDQuery r(&c);
    for (r.Open(u"SELECT hrowID FROM QSO WHERE Nr >= 1000 ORDER BY Nr"); !r.Eof(); r.Next())
        gespeichert.push_back(r.Fields(0).AsLargeInt());
    EXPECT_EQ(ids, gespeichert);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO WHERE Nr = -1").AsInteger(), 300);
}

TEST_F(QueryTest, EngineErrorsCarryCodeAndKind) {
    TFDQuery q(&c);
    struct Case {
        const Char* sql;
        TFDCommandExceptionKind kind;
    };
    c.ExecSQL(u"CREATE UNIQUE INDEX u ON QSO (Call)");
    const Case cases[] = {
        {u"SELECT * FROM nosuch", ekObjNotExists},
        {u"SELECT nosuch FROM QSO", ekObjNotExists},
        {u"SELEKT 1", ekOther},
        {u"INSERT INTO QSO (Call) VALUES ('CALL1')", ekUKViolated},
    };
    for (const auto& k : cases) {
        try {
            q.SQL().SetText(k.sql);
            if (String(k.sql).starts_with(u"SEL")) q.Open();
            else q.ExecSQL();
            ADD_FAILURE() << StringToUtf8(k.sql);
        } catch (const EFDDBEngineException& e) {
            EXPECT_EQ(e.Kind(), k.kind) << StringToUtf8(k.sql) << " " << e.what();
            EXPECT_NE(e.ErrorCode(), 0);
        }
        EXPECT_FALSE(q.Active());
    }
    // The query stays usable.
    q.Open(u"SELECT COUNT(*) FROM QSO");
    EXPECT_EQ(q.Fields(0).AsInteger(), 5);
}

TEST_F(QueryTest, LocateFindsByValue) {
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
    struct Case {
        const Char* fields;
        std::vector<TDBValue> values;
        unsigned options;
        Int64 id; // 0: not found
    };
    const Case cases[] = {
        {u"hrowID", {4}, 0, 4},
        {u"hrowID", {u"3"}, 0, 3},          // text compared as number
        {u"Call", {u"call2"}, 0, 0},
        {u"Call", {u"call2"}, loCaseInsensitive, 2},
        {u"Call", {u"CALL"}, loPartialKey, 1},
        {u"Call;Nr", {u"CALL5", 50}, 0, 5},
        {u"Call;Nr", {u"CALL5", 40}, 0, 0},
        {u"Freq", {14.3}, 0, 3},
        {u"hrowID", {77}, 0, 0},
    };
    for (const auto& k : cases) {
        q.SetRecNo(2);
        bool found = q.Locate(k.fields, k.values, k.options);
        EXPECT_EQ(found, k.id != 0) << StringToUtf8(k.fields);
        EXPECT_EQ(q.FieldByName(u"hrowID").AsLargeInt(), k.id ? k.id : 2) << StringToUtf8(k.fields);
    }
    EXPECT_THROW(q.Locate(u"Call;Nr", std::vector<TDBValue>{u"x"}), EFDException);
    EXPECT_THROW(q.Locate(u"Nope", TDBValue(1)), EFDException);
}

TEST_F(QueryTest, AppendEditPostCancelDelete) {
    TFDQuery q(&c);
    q.Open(u"select * from QSO");
    EXPECT_EQ(q.RecordCount(), 5);

    q.Append();
    EXPECT_EQ(q.State(), dsInsert);
    q.FieldByName(u"Call").SetAsString(u"NEW'1 --");
    q.FieldByName(u"Nr").SetAsString(u"77");  // text into an INTEGER column is stored as number
    q.FieldByName(u"Freq").SetAsString(u""); // empty text into a number column is NULL
    q.FieldByName(u"Rec").SetAsBytes(Image(9, 300));
    q.Post();
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(q.RecordCount(), 6);
    EXPECT_EQ(q.RecNo(), 6);
    EXPECT_EQ(q.FieldByName(u"hrowID").AsLargeInt(), 6); // read back with its new row id
    EXPECT_EQ(c.GetLastAutoGenValue(), 6);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT typeof(Nr) || typeof(Freq) FROM QSO WHERE hrowID = 6").AsString(), u"integernull");
    EXPECT_EQ(q.FieldByName(u"Rec").AsBytes(), Image(9, 300));

    q.SetRecNo(2);
    q.Edit();
    q.FieldByName(u"Call").SetAsString(u"EDITED");
    EXPECT_EQ(q.FieldByName(u"Call").AsString(), u"EDITED");
    EXPECT_EQ(q.FieldByName(u"Nr").AsInteger(), 20); // unchanged fields read the row
    q.Post();
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Call FROM QSO WHERE hrowID = 2").AsString(), u"EDITED");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Rec FROM QSO WHERE hrowID = 2").AsBytes(), Image(2)); // untouched

    q.Edit();
    q.FieldByName(u"Call").SetAsString(u"DROPPED");
    q.Cancel();
    EXPECT_EQ(q.FieldByName(u"Call").AsString(), u"EDITED");
    q.Append();
    q.Cancel();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.RecordCount(), 6);

    // Moving on posts a pending change.
    q.Edit();
    q.FieldByName(u"Nr").SetAsInteger(21);
    q.Next();
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Nr FROM QSO WHERE hrowID = 2").AsInteger(), 21);

    EXPECT_EQ(q.FieldByName(u"hrowID").AsLargeInt(), 3);
    q.Delete();
    EXPECT_EQ(q.RecordCount(), 5);
    EXPECT_EQ(q.FieldByName(u"hrowID").AsLargeInt(), 4); // the next row is current
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO WHERE hrowID = 3").AsInteger(), 0);
    q.Last();
    q.Delete();
    EXPECT_EQ(q.FieldByName(u"hrowID").AsLargeInt(), 5);

    EXPECT_THROW(q.FieldByName(u"Call").SetAsString(u"x"), EFDException); // not in edit mode
}

// A whole row written back names only the columns whose stored value it changes (an UPDATE
// re-sorts the index entries of every column it names), and leaves the same row as writing all of
// them: compared with the row as it stands, not with the query's older copy.
TEST_F(QueryTest, PostNamesOnlyTheColumnsItChanges) {
    c.ExecSQL(u"CREATE TABLE genannt (spalte VARCHAR)");
    for (const char16_t* s : {u"Call", u"Nr", u"Freq", u"Rec"})
        c.ExecSQL(String(u"CREATE TRIGGER t_") + s + u" AFTER UPDATE OF " + s + u" ON QSO BEGIN INSERT INTO genannt VALUES ('" +
                  s + u"'); END");
    auto genannt = [&] {
        String r = c.ExecSQLScalar(u"SELECT group_concat(spalte, ',') FROM (SELECT spalte FROM genannt ORDER BY spalte)").AsString();
        c.ExecSQL(u"DELETE FROM genannt");
        return r;
    };
    auto schreibeGanz = [](TFDQuery& q, const String& call, const String& nr, double freq, const TBytes& rec) {
        q.Edit();
        q.FieldByName(u"Call").SetAsString(call);
        q.FieldByName(u"Nr").SetAsString(nr);
        q.FieldByName(u"Freq").SetAsFloat(freq);
        q.FieldByName(u"Rec").SetAsBytes(rec);
        q.Post();
    };
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO WHERE hrowID = 2");
    const double f = q.FieldByName(u"Freq").AsFloat();
    schreibeGanz(q, u"CALL2", u"20", f, Image(3));
    EXPECT_EQ(genannt(), u"Rec");
    schreibeGanz(q, u"call2", u"21", f, Image(3));  // a case change is a change
    EXPECT_EQ(genannt(), u"Call,Nr");
    // Nothing changed: one column is still written, so the table's rules see the write.
    schreibeGanz(q, u"call2", u"21", f, Image(3));
    EXPECT_EQ(genannt(), u"Rec");

    // Changed behind the query's back: the values of its older copy are written again.
    c.ExecSQL(u"UPDATE QSO SET Call = 'ANDERS', Nr = 99 WHERE hrowID = 2");
    genannt();
    schreibeGanz(q, u"call2", u"21", f, Image(3));
    EXPECT_EQ(genannt(), u"Call,Nr");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Call || '/' || Nr || '/' || typeof(Nr) FROM QSO WHERE hrowID = 2").AsString(),
              u"call2/21/integer");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Rec FROM QSO WHERE hrowID = 2").AsBytes(), Image(3));

    // A row gone meanwhile is still an error, changed or not.
    c.ExecSQL(u"DELETE FROM QSO WHERE hrowID = 2");
    EXPECT_THROW(schreibeGanz(q, u"call2", u"21", f, Image(3)), EFDException);
}

TEST_F(QueryTest, AppendToAnEmptyResultAndAFailedPostKeepsTheEdit) {
    c.ExecSQL(u"CREATE UNIQUE INDEX QSO_u ON QSO (Call)");
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO WHERE 1=0 LIMIT 1;");
    q.Append();
    q.FieldByName(u"Call").SetAsString(u"CALL1");
    EXPECT_THROW(q.Post(), EFDDBEngineException);
    EXPECT_EQ(q.State(), dsInsert);
    q.FieldByName(u"Call").SetAsString(u"CALL9");
    q.Post();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(u"hrowID").AsLargeInt(), 6);
}

// Post keeps its INSERT and UPDATE prepared: they follow a change of the table made meanwhile by
// another connection, and a failed one holds no lock afterwards.
TEST_F(QueryTest, PostedStatementsFollowTheTableAndHoldNoLock) {
    TFDConnection c2;
    OpenDb(c2, dir.File("q.db"));
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO");
    q.FetchAll();  // the read holds no lock on the file
    auto neu = [&q](const String& call) {
        q.Append();
        q.FieldByName(u"Call").SetAsString(call);
        q.FieldByName(u"Nr").SetAsInteger(7);
        q.Post();
    };
    neu(u"N1");
    c2.ExecSQL(u"ALTER TABLE QSO ADD COLUMN Extra VARCHAR DEFAULT 'x'");
    neu(u"N2");
    q.Edit();
    q.FieldByName(u"Nr").SetAsInteger(8);
    q.Post();
    EXPECT_EQ(q.FieldByName(u"Call").AsString(), u"N2");
    EXPECT_EQ(c2.ExecSQLScalar(u"SELECT group_concat(Call || Nr || Extra) FROM QSO WHERE Call LIKE 'N%'").AsString(),
              u"N17x,N28x");

    c.ExecSQL(u"CREATE UNIQUE INDEX QSO_u ON QSO (Call)");
    EXPECT_THROW(neu(u"N1"), EFDDBEngineException);
    q.Cancel();
    EXPECT_EQ(c2.ExecSQL(u"INSERT INTO QSO (Call) VALUES ('N3')"), 1);
    neu(u"N4");
    EXPECT_EQ(c2.ExecSQLScalar(u"SELECT COUNT(*) FROM QSO").AsInteger(), 9);
}

// A query going back and forth between a few texts (a search and its wider second pass) prepares
// each of them once; the statements it keeps hold no lock, and a change of the table made by
// another connection meanwhile makes the kept one prepared anew with the table's new columns.
TEST_F(QueryTest, TextsUsedInTurnArePreparedOnceAndFollowTheTable) {
    TFDConnection c2;
    OpenDb(c2, dir.File("q.db"));
    TFDQuery q(&c);
    const String ab = u"SELECT * FROM QSO WHERE Nr >= :Nr ORDER BY hrowID";
    const String genau = u"SELECT * FROM QSO WHERE Call = :Call";
    auto ersteAb = [&](int nr) {
        q.Close();
        q.SQL().SetText(ab);
        q.ParamByName(u"Nr").SetAsInteger(nr);
        q.Open();
        return q.IsEmpty() ? String() : q.FieldByName(u"Call").AsString();
    };
    auto anzahlGenau = [&](const String& call) {
        q.Close();
        q.SQL().SetText(genau);
        q.ParamByName(u"Call").SetAsString(call);
        q.Open();
        q.FetchAll();
        return q.RecordCount();
    };
    for (int runde = 0; runde < 3; ++runde) {
        EXPECT_EQ(ersteAb(20 + 10 * runde), u"CALL" + IntToStr(2 + runde));
        EXPECT_EQ(anzahlGenau(u"CALL" + IntToStr(1 + runde)), 1);
        EXPECT_EQ(anzahlGenau(u"NIX"), 0);
    }
    EXPECT_EQ(q.PrepareCount(), 2);
    // The kept statements hold no lock: another connection writes and changes the table.
    q.Close();
    EXPECT_EQ(c2.ExecSQL(u"INSERT INTO QSO (Call, Nr) VALUES ('CALL9', 90)"), 1);
    EXPECT_EQ(ersteAb(90), u"CALL9");
    EXPECT_EQ(q.PrepareCount(), 2);
    q.Close();
    c2.ExecSQL(u"ALTER TABLE QSO ADD COLUMN Extra VARCHAR DEFAULT 'x'");
    EXPECT_EQ(anzahlGenau(u"CALL9"), 1);
    EXPECT_EQ(q.FieldByName(u"Extra").AsString(), u"x");
    EXPECT_EQ(ersteAb(90), u"CALL9");
    EXPECT_EQ(q.FieldCount(), 7);
    EXPECT_EQ(q.FieldByName(u"Extra").AsString(), u"x");
    EXPECT_EQ(q.FieldByName(u"Rec").AsBytes().size(), 0u);
    EXPECT_EQ(q.PrepareCount(), 4);
}

// A text taken up again brings back what was read of its columns: names, the name look-up and
// whether its rows can be changed follow the text, also against one of as many columns.
TEST_F(QueryTest, TextsUsedInTurnKeepTheirOwnColumns) {
    TFDQuery q(&c);
    const String a = u"SELECT hrowID, Call, Nr FROM QSO WHERE Nr = :Nr";
    const String b = u"SELECT Nr * 2 AS Doppelt, upper(Call) AS \u00C4hnlich, 1 AS Eins FROM QSO WHERE Nr = :Nr";
    auto oeffne = [&](const String& text, Integer nr) {
        q.Close();
        q.SQL().SetText(text);
        q.ParamByName(u"Nr").SetAsInteger(nr);
        q.Open();
    };
    for (int runde = 1; runde <= 2; ++runde) {
        oeffne(a, 10 * runde);
        ASSERT_EQ(q.FieldCount(), 3);
        EXPECT_EQ(q.Fields(1).FieldName(), u"Call");
        EXPECT_EQ(q.FieldByName(u"CALL").AsString(), u"CALL" + IntToStr(runde));
        EXPECT_EQ(q.FindField(u"Doppelt"), nullptr);
        q.Edit();
        q.FieldByName(u"Call").SetAsString(u"NEU" + IntToStr(runde));
        q.Post();
        oeffne(b, 10 * runde);
        ASSERT_EQ(q.FieldCount(), 3);
        EXPECT_EQ(q.Fields(1).FieldName(), u"\u00C4hnlich");
        EXPECT_EQ(q.FieldByName(u"doppelt").AsInteger(), 20 * runde);
        EXPECT_EQ(q.FieldByName(u"\u00C4hnlich").AsString(), u"NEU" + IntToStr(runde));
        EXPECT_EQ(q.FindField(u"Call"), nullptr);
        EXPECT_THROW(q.Edit(), EFDException);
    }
    EXPECT_EQ(q.PrepareCount(), 2);
}

TEST_F(QueryTest, ResultsThatCannotBeChanged) {
    TFDQuery q(&c);
    q.Open(u"SELECT COUNT(*) AS n FROM QSO");
    EXPECT_THROW(q.Append(), EFDException);
    q.Open(u"SELECT Call FROM QSO"); // no row id column
    EXPECT_THROW(q.Edit(), EFDException);
    EXPECT_THROW(q.Delete(), EFDException);
    q.Close();
    c.ExecSQL(u"CREATE TABLE o (a INTEGER)");
    q.Open(u"SELECT QSO.Call, o.a FROM QSO, o");
    EXPECT_THROW(q.Append(), EFDException);
}

// The row id column of a result is the table's INTEGER PRIMARY KEY as the file's schema now
// stands: a statement run again and a new query both follow a change made by another connection.
TEST_F(QueryTest, TheRowIdColumnFollowsAChangeOfTheTableFromAnotherConnection) {
    c.ExecSQL(u"CREATE TABLE T (k INTEGER PRIMARY KEY, a VARCHAR)");
    c.ExecSQL(u"INSERT INTO T (a) VALUES ('x')");
    TFDConnection c2;
    OpenDb(c2, dir.File("q.db"));
    TFDQuery q(&c);
    auto editiere = [](TFDQuery& x, const String& wert) {
        x.Close();
        x.Open(u"SELECT * FROM T");
        x.Edit();
        x.FieldByName(u"a").SetAsString(wert);
        x.Post();
    };
    editiere(q, u"y");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT a FROM T").AsString(), u"y");

    // A text key is no row id: neither the statement run again nor a new query may edit by it.
    c2.ExecSQL(u"DROP TABLE T");
    c2.ExecSQL(u"CREATE TABLE T (k TEXT PRIMARY KEY, a VARCHAR)");
    c2.ExecSQL(u"INSERT INTO T VALUES ('1', 'x')");
    q.Close();
    q.Open();
    EXPECT_THROW(q.Edit(), EFDException);
    TFDQuery q2(&c);
    q2.Open(u"SELECT * FROM T");
    EXPECT_THROW(q2.Edit(), EFDException);

    // Another INTEGER PRIMARY KEY column is the row id again.
    q.Close();
    q2.Close();
    c2.ExecSQL(u"DROP TABLE T");
    c2.ExecSQL(u"CREATE TABLE T (a VARCHAR, nr INTEGER PRIMARY KEY)");
    c2.ExecSQL(u"INSERT INTO T VALUES ('x', 7)");
    editiere(q, u"z");
    editiere(q2, u"w");
    EXPECT_EQ(c2.ExecSQLScalar(u"SELECT a || nr FROM T").AsString(), u"w7");
    EXPECT_EQ(c2.ExecSQLScalar(u"SELECT COUNT(*) FROM T").AsInteger(), 1);
}

TEST_F(QueryTest, BlobRoundTripThroughParamsFieldsAndStreams) {
    TFDQuery w(&c);
    w.SQL().SetText(u"UPDATE QSO SET Rec = :Rec, RecSize = :RecSize WHERE hrowID = :hrowID");
    TBytes big = Image(42, 20000);
    w.ParamByName(u"Rec").SetAsBlob(big.data(), big.size());
    w.ParamByName(u"RecSize").SetAsInteger(20000);
    w.ParamByName(u"hrowID").SetAsInteger(3);
    w.ExecSQL();
    EXPECT_EQ(w.RowsAffected(), 1);
    w.ParamByName(u"Rec").SetAsBytes({});
    w.ParamByName(u"hrowID").SetAsInteger(4);
    w.ExecSQL();

    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
    // Forward, backward, and after all rows are read: each image is read when asked.
    for (int pass = 0; pass < 2; ++pass) {
        for (q.First(); !q.Eof(); q.Next()) {
            Int64 id = q.FieldByName(u"hrowID").AsLargeInt();
            TField& rec = q.FieldByName(u"Rec");
            TBytes expect = id == 3 ? big : id == 4 ? TBytes{} : Image(static_cast<int>(id));
            EXPECT_EQ(rec.BlobSize(), static_cast<Int64>(expect.size())) << id;
            EXPECT_EQ(rec.AsBytes(), expect) << id;
            EXPECT_FALSE(rec.IsNull());
            EXPECT_TRUE(rec.IsBlob());
        }
    }
    q.SetRecNo(3);
    TBytes part(100);
    EXPECT_EQ(q.FieldByName(u"Rec").ReadBytes(19950, part.data(), 100), 50);
    EXPECT_TRUE(std::equal(part.begin(), part.begin() + 50, big.begin() + 19950));

    auto rs = q.CreateBlobStream(q.FieldByName(u"Rec"), bmRead);
    EXPECT_EQ(rs->Size(), 20000);
    TBytes got(8000);
    EXPECT_EQ(rs->Read(got.data(), 8000), 8000);
    EXPECT_EQ(rs->Position(), 8000);
    rs->Seek(-100, soEnd);
    EXPECT_EQ(rs->Read(got.data(), 8000), 100);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + 100, big.end() - 100));
    EXPECT_THROW(rs->Write(got.data(), 1), EFDException);
    TBytesStream copy;
    EXPECT_EQ(copy.CopyFrom(*rs, 0), 20000); // an ordinary stream to the runtime's routines
    EXPECT_EQ(copy.Bytes(), big);
    rs.reset();

    EXPECT_THROW(q.CreateBlobStream(q.FieldByName(u"Rec"), bmWrite), EFDException);
    q.Edit();
    {
        auto ws = q.CreateBlobStream(q.FieldByName(u"Rec"), bmWrite);
        TBytes img = Image(7, 9000);
        ws->Write(img.data(), 4000);
        ws->Write(img.data() + 4000, 5000);
    } // the stream hands its bytes to the field when it goes
    q.Post();
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Rec FROM QSO WHERE hrowID = 3").AsBytes(), Image(7, 9000));
    EXPECT_EQ(q.FieldByName(u"Rec").AsBytes(), Image(7, 9000));

    // A NULL image and a short one kept with the row.
    c.ExecSQL(u"UPDATE QSO SET Rec = NULL WHERE hrowID = 1; UPDATE QSO SET Rec = x'0102' WHERE hrowID = 2");
    q.Close();
    q.Open();
    EXPECT_TRUE(q.FieldByName(u"Rec").IsNull());
    EXPECT_EQ(q.FieldByName(u"Rec").BlobSize(), 0);
    q.Next();
    EXPECT_EQ(q.FieldByName(u"Rec").AsBytes(), (TBytes{1, 2}));
}

TEST_F(QueryTest, BlobOfARowDeletedMeanwhileIsAnError) {
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
    q.FetchAll();
    c.ExecSQL(u"DELETE FROM QSO WHERE hrowID = 1");
    q.First();
    EXPECT_THROW(q.FieldByName(u"Rec").AsBytes(), EFDDBEngineException);
    q.Next();
    EXPECT_EQ(q.FieldByName(u"Rec").AsBytes(), Image(2));
}

TEST_F(QueryTest, BlobsWithoutRowIdAreKeptWithTheRow) {
    TFDQuery q(&c);
    q.Open(u"SELECT Call, Rec FROM QSO ORDER BY hrowID");
    q.Last();
    for (int id = 5; !q.Bof(); q.Prior(), --id) EXPECT_EQ(q.FieldByName(u"Rec").AsBytes(), Image(id));
    q.Open(u"SELECT zeroblob(1000) || x'01' AS z");
    EXPECT_EQ(q.Fields(0).BlobSize(), 1001);
}

TEST_F(QueryTest, TextAndNumberConversions) {
    TFDQuery q(&c);
    q.Open(u"SELECT 'äöü€' AS t, 42 AS i, 2.5 AS f, NULL AS n, '17' AS s, 'x' AS bad, 'True' AS b");
    EXPECT_EQ(q.FieldByName(u"t").AsString(), u"äöü€");
    EXPECT_EQ(q.FieldByName(u"t").BlobSize(), 9); // UTF-8 bytes
    EXPECT_EQ(q.FieldByName(u"i").AsString(), u"42");
    EXPECT_EQ(q.FieldByName(u"i").AsBoolean(), true);
    EXPECT_EQ(q.FieldByName(u"f").AsInteger(), 3);
    EXPECT_EQ(q.FieldByName(u"n").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName(u"n").AsString(), u"");
    EXPECT_TRUE(q.FieldByName(u"n").IsNull());
    EXPECT_EQ(q.FieldByName(u"s").AsLargeInt(), 17);
    EXPECT_THROW(q.FieldByName(u"bad").AsInteger(), EConvertError);
    EXPECT_TRUE(q.FieldByName(u"b").AsBoolean());
}

} // namespace

namespace {

TEST_F(QueryTest, UnfinishedResultHoldsTheTableUntilFetched) {
    TFDQuery lazy(&c), all(&c);
    all.FetchOptions().Mode = fmAll;
    all.Open(u"SELECT * FROM QSO");
    EXPECT_EQ(all.RecNo(), 1);
    c.ExecSQL(u"CREATE TABLE t1 (a); CREATE TABLE t2 (a)");
    EXPECT_NO_THROW(c.ExecSQL(u"DROP TABLE t1")); // nothing active
    lazy.Open(u"SELECT * FROM t2");
    c.ExecSQL(u"INSERT INTO t2 VALUES (1), (2)");
    lazy.Close();
    lazy.Open();
    EXPECT_THROW(c.ExecSQL(u"DROP TABLE t2"), EFDDBEngineException);
    lazy.FetchAll();
    EXPECT_NO_THROW(c.ExecSQL(u"DROP TABLE t2"));
    EXPECT_EQ(lazy.RecordCount(), 2); // the rows read stay
    EXPECT_EQ(all.RecordCount(), 5);
}

} // namespace

namespace {

TEST_F(QueryTest, MixedStepsOnAnUnfinishedResultReadTheRightRows) {
    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
    // n: Next, p: Prior, f: First, l: Last; expected row id after each step.
    const std::pair<char, Int64> walk[] = {{'n', 2}, {'n', 3}, {'p', 2}, {'n', 3}, {'n', 4}, {'p', 3},
                                           {'p', 2}, {'p', 1}, {'p', 1}, {'n', 2}, {'l', 5}, {'n', 5},
                                           {'p', 4}, {'f', 1}};
    for (const auto& [step, id] : walk) {
        switch (step) {
        case 'n': q.Next(); break;
        case 'p': q.Prior(); break;
        case 'f': q.First(); break;
        default: q.Last();
        }
        ASSERT_EQ(q.FieldByName(u"hrowID").AsLargeInt(), id) << step;
        ASSERT_EQ(q.FieldByName(u"Rec").AsBytes(), Image(static_cast<int>(id))) << step << id;
        ASSERT_EQ(q.RecNo(), id);
    }
}

} // namespace
