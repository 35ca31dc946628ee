// The query as the data set of data-aware controls: notices through a data source, the window of
// shown rows, calculated fields, bookmarks, and record images read only when asked.
#include "common/db_fixture.h"

#include "platform/db/data_source.h"
#include "platform/db/db_error.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A control's link that writes down what it is told.
struct Recorder : TDataLink {
    std::vector<std::string> log;
    void ActiveChanged() override { log.push_back("active"); }
    void DataSetChanged() override { log.push_back("changed"); }
    void DataSetScrolled(Integer d) override { log.push_back("scrolled " + std::to_string(d)); }
    void RecordChanged(TField* f) override { log.push_back(f ? "field " + StringToUtf8(f->FieldName()) : "record"); }
    void EditingChanged() override { log.push_back("editing"); }
    void LayoutChanged() override { log.push_back("layout"); }
    // The "hrowID" of every shown row, the current one marked with "*".
    std::string Window() {
        std::string s;
        Integer active = ActiveRecord();
        for (Integer i = 0; i < RecordCount(); ++i) {
            SetActiveRecord(i);
            s += (s.empty() ? "" : " ") + std::to_string(DataSet()->FieldByName(u"hrowID").AsInteger());
            if (i == active) s += "*";
        }
        SetActiveRecord(active);
        return s;
    }
};

TBytes Image(int seed, size_t size) {
    TBytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = static_cast<Byte>((i * 13 + seed) & 0xff);
    return b;
}

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenDb(c, dir.File("ds.db"));
        c.ExecSQL(u"CREATE TABLE T (hrowID INTEGER PRIMARY KEY, Call VARCHAR, Rec BLOB)");
        c.StartTransaction();
        for (int i = 1; i <= 20; ++i)
            c.ExecSQL(u"INSERT INTO T (hrowID, Call, Rec) VALUES (?, ?, ?)", {i, u"CALL" + IntToStr(i), Image(i, 1000)});
        c.Commit();
        q.SetConnection(&c);
        q.SQL().SetText(u"SELECT * FROM T ORDER BY hrowID");
        src.SetDataSet(&q);
        link.SetBufferCount(5);
        link.SetDataSource(&src);
    }
    TempDir dir;
    TFDConnection c;
    TFDQuery q;
    TDataSource src;
    Recorder link;
};

TEST_F(DataSetTest, TheWindowFollowsTheCursorAsControlsExpect) {
    q.Open();
    EXPECT_EQ(link.log, (std::vector<std::string>{"active", "changed"}));
    struct Step {
        const char* what;
        std::function<void(TFDQuery&)> run;
        const char* window;
    };
    TBookmark third;
    const Step steps[] = {
        {"open", [](TFDQuery&) {}, "1* 2 3 4 5"},
        {"moves inside", [](TFDQuery& d) { d.MoveBy(4); }, "1 2 3 4 5*"},
        {"scrolls by one", [](TFDQuery& d) { d.Next(); }, "2 3 4 5 6*"},
        {"and back", [](TFDQuery& d) { d.MoveBy(-5); }, "1* 2 3 4 5"},
        {"locate centres", [](TFDQuery& d) { d.Locate(u"hrowID", 12); }, "10 11 12* 13 14"},
        {"bookmark keeps the line", [&](TFDQuery& d) { d.GotoBookmark(third, false); }, "1 2 3* 4 5"},
        {"bookmark centres", [](TFDQuery& d) { d.Locate(u"hrowID", 15); d.GotoBookmark(d.GetBookmark()); }, "13 14 15* 16 17"},
        {"last fills from below", [](TFDQuery& d) { d.Last(); }, "16 17 18 19 20*"},
        {"record number near the end", [](TFDQuery& d) { d.SetRecNo(19); }, "16 17 18 19* 20"},
        {"first", [](TFDQuery& d) { d.First(); }, "1* 2 3 4 5"},
    };
    q.MoveBy(2);
    third = q.GetBookmark();
    q.First();
    for (const Step& s : steps) {
        s.run(q);
        EXPECT_EQ(link.Window(), s.window) << s.what;
    }
    // Painting a shown row moves nothing.
    q.Locate(u"hrowID", 8);
    Integer active = link.ActiveRecord();
    link.SetActiveRecord(0);
    EXPECT_EQ(q.FieldByName(u"hrowID").AsInteger(), 6);
    EXPECT_EQ(q.RecNo(), 8);
    link.SetActiveRecord(active);
    EXPECT_EQ(q.FieldByName(u"hrowID").AsInteger(), 8);
    // Refresh keeps the row number and its line after rows vanished before it.
    c.ExecSQL(u"DELETE FROM T WHERE hrowID IN (1, 2)");
    q.Refresh();
    EXPECT_EQ(q.RecNo(), 8);
    EXPECT_EQ(link.Window(), "8 9 10* 11 12");
    // A taller control widens the window downwards.
    link.SetBufferCount(7);
    EXPECT_EQ(link.Window(), "8 9 10* 11 12 13 14");
}

TEST_F(DataSetTest, DisabledControlsHearOnceAtTheEndAndScrollEventsStillRun) {
    int before = 0, after = 0;
    std::vector<Integer> seen;
    q.BeforeScroll = [&](TDataSet*) { ++before; };
    q.AfterScroll = [&](TDataSet* d) {
        ++after;
        seen.push_back(d->FieldByName(u"hrowID").AsInteger());
    };
    q.Open();
    EXPECT_EQ(after, 1);  // an open with rows
    q.MoveBy(3);          // one move, however far
    EXPECT_EQ(seen, (std::vector<Integer>{1, 4}));
    q.First();
    q.Prior();            // at the start: no move, no events
    EXPECT_EQ(before, 2);
    EXPECT_FALSE(q.Locate(u"hrowID", 99));
    EXPECT_EQ(before, 2);

    link.log.clear();
    q.DisableControls();
    q.DisableControls();
    EXPECT_TRUE(q.ControlsDisabled());
    q.MoveBy(7);
    q.Edit();
    q.FieldByName(u"Call").SetAsString(u"DL1ABC");
    q.Post();
    q.EnableControls();
    EXPECT_TRUE(link.log.empty());
    q.EnableControls();
    EXPECT_FALSE(q.ControlsDisabled());
    EXPECT_EQ(link.log, (std::vector<std::string>{"changed"}));
    EXPECT_EQ(link.Window(), "4 5 6 7 8*");
    EXPECT_EQ(after, 4);
    q.EnableControls();  // unmatched: changes nothing
    EXPECT_FALSE(q.ControlsDisabled());
}

TEST_F(DataSetTest, DataSourceTellsItsLinksAndEventsWhatChanged) {
    std::vector<std::string> events;
    src.OnStateChange = [&](TObject*) { events.push_back("state " + std::to_string(src.State())); };
    src.OnDataChange = [&](TObject*, TField* f) { events.push_back(f ? "data " + StringToUtf8(f->FieldName()) : "data"); };
    q.Open();
    link.log.clear();
    q.Edit();
    q.FieldByName(u"Call").SetAsString(u"X");
    q.Post();
    EXPECT_EQ(link.log, (std::vector<std::string>{"editing", "field Call", "editing", "changed"}));
    EXPECT_EQ(events, (std::vector<std::string>{"state 1", "data", "state 2", "data Call", "state 1", "data"}));

    // A disabled source looks closed to its links and passes nothing on.
    link.log.clear();
    src.SetEnabled(false);
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(link.RecordCount(), 0);
    q.Next();
    src.SetEnabled(true);
    EXPECT_EQ(link.log, (std::vector<std::string>{"active", "active"}));
    EXPECT_EQ(link.Window(), "1 2* 3 4 5");

    // Freeing the query leaves the source and its link without a data set.
    {
        TFDQuery other(&c);
        other.Open(u"SELECT * FROM T");
        src.SetDataSet(&other);
        EXPECT_EQ(link.DataSet(), &other);
    }
    EXPECT_EQ(src.DataSet(), nullptr);
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(link.MoveBy(1), 0);
}

TEST_F(DataSetTest, CalculatedFieldsAreComputedForTheRowsRead) {
    std::vector<Integer> computed;
    bool fail = false;
    q.BeforeOpen = [&](TDataSet* d) {
        d->FieldDefs().Update();
        EXPECT_GE(d->FieldDefs().IndexOf(u"call"), 0);
        if (!d->FindField(u"Text")) d->AddCalcField(u"Text", 8);
    };
    q.AutoCalcFields = false;
    q.OnCalcFields = [&](TDataSet* d) {
        EXPECT_EQ(d->State(), dsCalcFields);
        if (fail) throw Exception(u"no text");
        computed.push_back(d->FieldByName(u"hrowID").AsInteger());
        d->FieldByName(u"Text").SetAsString(d->FieldByName(u"Call").AsString() + u"-calc");
    };
    q.Open();
    TField& text = q.FieldByName(u"Text");
    EXPECT_EQ(text.FieldKind(), fkCalculated);
    EXPECT_EQ(text.Index(), 3);
    EXPECT_EQ(q.FieldCount(), 4);
    EXPECT_TRUE(computed.empty());  // nothing read yet

    auto paint = [&] {
        std::vector<String> shown;
        Integer active = link.ActiveRecord();
        for (Integer i = 0; i < link.RecordCount(); ++i) {
            link.SetActiveRecord(i);
            shown.push_back(text.AsString());
        }
        link.SetActiveRecord(active);
        return shown;
    };
    EXPECT_EQ(paint()[1], u"CALL2-ca");  // cut to the field's size
    EXPECT_EQ(computed, (std::vector<Integer>{1, 2, 3, 4, 5}));
    EXPECT_EQ(q.State(), dsBrowse);
    paint();
    q.MoveBy(5);  // one row scrolls in, the others were computed
    paint();
    EXPECT_EQ(computed, (std::vector<Integer>{1, 2, 3, 4, 5, 6}));
    q.First();    // rows that left the window are computed again
    paint();
    EXPECT_EQ(computed.size(), 7u);
    EXPECT_EQ(computed.back(), 1);

    // Without AutoCalcFields an edit keeps the old text until it is posted.
    q.Edit();
    q.FieldByName(u"Call").SetAsString(u"DL9X");
    EXPECT_EQ(text.AsString(), u"CALL1-ca");
    q.Post();
    EXPECT_EQ(text.AsString(), u"DL9X-cal");
    q.AutoCalcFields = true;
    q.Edit();
    q.FieldByName(u"Call").SetAsString(u"DL8Y");
    EXPECT_EQ(text.AsString(), u"DL8Y-cal");
    q.Cancel();

    // A failing handler reaches the reader and the row is tried again next time.
    q.Resync();
    fail = true;
    EXPECT_THROW(text.AsString(), Exception);
    EXPECT_EQ(q.State(), dsBrowse);
    fail = false;
    EXPECT_EQ(text.AsString(), u"DL9X-cal");

    // The field stays over closing and opening; names are unique; ClearFields removes it.
    EXPECT_THROW(q.AddCalcField(u"CALL"), EFDException);
    EXPECT_THROW(q.AddCalcField(u"text"), EFDException);
    EXPECT_THROW(text.SetAsString(u"x"), EFDException);  // browsing
    q.Close();
    EXPECT_EQ(q.FindField(u"Text"), &text);
    q.Open();
    EXPECT_EQ(q.FieldByName(u"Text").AsString(), u"DL9X-cal");
    link.log.clear();
    q.ClearFields();
    EXPECT_EQ(q.FindField(u"Text"), nullptr);
    EXPECT_EQ(link.log, (std::vector<std::string>{"layout"}));
}

TEST_F(DataSetTest, BookmarksCompareAndGoBack) {
    q.Open();
    TBookmark first = q.GetBookmark();
    q.MoveBy(9);
    TBookmark tenth = q.GetBookmark();
    link.SetActiveRecord(0);  // the bookmark of the row read, as for painting
    EXPECT_EQ(q.CompareBookmarks(q.GetBookmark(), tenth), -1);
    link.SetActiveRecord(link.RecordCount() - 1);

    struct Case {
        TBookmark a, b;
        Integer want;
    };
    const Case cases[] = {
        {{}, {}, 0}, {{}, first, -1}, {first, {}, 1}, {first, tenth, -1}, {tenth, first, 1}, {tenth, tenth, 0},
    };
    for (const Case& k : cases) EXPECT_EQ(q.CompareBookmarks(k.a, k.b), k.want);

    q.GotoBookmark(first);
    EXPECT_EQ(q.RecNo(), 1);
    q.GotoBookmark({});  // nothing
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_TRUE(q.BookmarkValid(tenth));
    c.ExecSQL(u"DELETE FROM T WHERE hrowID > 5");
    q.Refresh();
    EXPECT_FALSE(q.BookmarkValid(tenth));
    EXPECT_THROW(q.GotoBookmark(tenth), EFDException);
    EXPECT_FALSE(q.BookmarkValid({1, 2, 3}));
    q.Close();
    EXPECT_TRUE(q.GetBookmark().empty());
}

// Pages of the database file SQLite looked at while f ran.
long PagesTouched(TFDConnection& c, const std::function<void()>& f) {
    int hit0 = 0, miss0 = 0, hit1 = 0, miss1 = 0, hi = 0;
    sqlite3_db_status(c.Handle(), SQLITE_DBSTATUS_CACHE_HIT, &hit0, &hi, 0);
    sqlite3_db_status(c.Handle(), SQLITE_DBSTATUS_CACHE_MISS, &miss0, &hi, 0);
    f();
    sqlite3_db_status(c.Handle(), SQLITE_DBSTATUS_CACHE_HIT, &hit1, &hi, 0);
    sqlite3_db_status(c.Handle(), SQLITE_DBSTATUS_CACHE_MISS, &miss1, &hi, 0);
    return (hit1 - hit0) + (miss1 - miss0);
}

TEST_F(DataSetTest, RecordImagesOnDemandAreReadOnlyWhenAsked) {
    // The image last, as in the logbook tables: columns behind it would be read through its pages.
    c.ExecSQL(u"CREATE TABLE Q (hrowID INTEGER PRIMARY KEY, Call VARCHAR, Nr INTEGER, Small BLOB, Note, Rec BLOB)");
    c.StartTransaction();
    constexpr size_t kBig = 20000;  // four overflow pages beside the row's own page
    for (int i = 1; i <= 300; ++i)
        c.ExecSQL(u"INSERT INTO Q (Call, Nr, Rec, Small, Note) VALUES (?, ?, ?, ?, ?)",
                  {u"DL" + IntToStr(i), i, i == 7 ? TDBValue() : TDBValue(Image(i, kBig)),
                   i % 3 ? TDBValue(Image(i, 10)) : TDBValue(u"s" + IntToStr(i)),
                   i % 2 ? TDBValue(u"text " + IntToStr(i)) : TDBValue(Image(i, 400))});
    c.Commit();

    struct Case {
        const char* what;
        TFDFetchItems items;
        bool few;
    };
    const Case cases[] = {{"with the rows", fiBlobs, false}, {"on demand", 0, true}};
    for (const Case& k : cases) {
        TFDQuery d(&c);
        d.FetchOptions().Items = k.items;
        d.SQL().SetText(u"SELECT * FROM Q WHERE Nr >= :low AND Nr <= ? ORDER BY Call -- the order\n;");
        d.Prepare();
        d.ParamByName(u"low").SetAsInteger(5);
        d.Params(1).SetAsInteger(250);
        long pages = PagesTouched(c, [&] {
            d.Open();
            EXPECT_EQ(d.RecordCount(), 246) << k.what;
        });
        // About one page a row without the images' overflow pages, five with them.
        EXPECT_EQ(pages < 2 * 246, k.few) << k.what << ": " << pages;
        EXPECT_EQ(pages > 4 * 246, !k.few) << k.what << ": " << pages;

        // Values read later are the stored ones, whatever the type in the BLOB-typed columns.
        ASSERT_TRUE(d.Locate(u"Nr", 7));
        EXPECT_TRUE(d.FieldByName(u"Rec").IsNull());
        for (int nr : {8, 200, 9}) {
            ASSERT_TRUE(d.Locate(u"Nr", nr)) << k.what;
            TField& rec = d.FieldByName(u"Rec");
            EXPECT_TRUE(rec.IsBlob());
            EXPECT_EQ(rec.BlobSize(), static_cast<Int64>(kBig));
            EXPECT_EQ(rec.DisplayText(), u"(BLOB)");
            EXPECT_EQ(rec.AsBytes(), Image(nr, kBig)) << k.what << " " << nr;
            if (nr % 3) EXPECT_EQ(d.FieldByName(u"Small").AsBytes(), Image(nr, 10));
            else EXPECT_EQ(d.FieldByName(u"Small").AsString(), u"s" + IntToStr(nr));
            if (nr % 2) EXPECT_EQ(d.FieldByName(u"Note").AsString(), u"text " + IntToStr(nr));
            else EXPECT_EQ(d.FieldByName(u"Note").AsBytes(), Image(nr, 400));
        }
        // Editing a row on demand writes and reads back as any other.
        d.Edit();
        d.FieldByName(u"Rec").SetAsBytes(Image(99, 5000));
        d.Post();
        EXPECT_EQ(d.FieldByName(u"Rec").AsBytes(), Image(99, 5000));
        d.Close();
        c.ExecSQL(u"UPDATE Q SET Rec = ? WHERE Nr = 9", {Image(9, kBig)});
    }

    // Results that do not qualify run as written: two tables, no row id, an expression.
    for (const char16_t* sql : {u"select * from Q join T on T.hrowID = Q.hrowID where Q.Nr = 3",
                                u"SELECT Call, Rec FROM Q WHERE Nr = 3", u"SELECT hrowID, Rec || x'00' AS Rec FROM Q WHERE Nr = 3"}) {
        TFDQuery d(&c);
        d.FetchOptions().Items = 0;
        d.Open(sql);
        EXPECT_GE(d.FieldByName(u"Rec").BlobSize(), static_cast<Int64>(kBig)) << StringToUtf8(sql);
    }
}

TEST_F(DataSetTest, KeyedResultsReadEachRowWhenAsked) {
    c.ExecSQL(u"CREATE TABLE K (hrowID INTEGER PRIMARY KEY, Call VARCHAR, Rec BLOB)");
    c.StartTransaction();
    for (int i = 1; i <= 1500; ++i) c.ExecSQL(u"INSERT INTO K (Call, Rec) VALUES (?, ?)", {u"C" + IntToStr(i), Image(i, 300)});
    c.Commit();
    TFDQuery d(&c);
    d.FetchOptions().Items = 0;
    d.Open(u"SELECT * FROM K ORDER BY hrowID DESC");
    EXPECT_EQ(d.RecordCount(), 1500);
    // Changes made after counting show in the rows read afterwards.
    c.ExecSQL(u"UPDATE K SET Call = 'NEW' WHERE hrowID = 1400");
    c.ExecSQL(u"DELETE FROM K WHERE hrowID = 1300");
    // More rows than are kept, both ways: every row its own values.
    int bad = 0;
    for (d.First(); !d.Eof(); d.Next()) {
        Integer id = d.FieldByName(u"hrowID").AsInteger();
        String want = id == 1400 ? u"NEW" : id == 1300 ? u"" : u"C" + IntToStr(id);
        if (d.FieldByName(u"Call").AsString() != want || d.RecNo() != 1501 - id) ++bad;
        if (id == 1300 && !d.FieldByName(u"Rec").IsNull()) ++bad;
        if (id % 100 == 7 && d.FieldByName(u"Rec").AsBytes() != Image(id, 300)) ++bad;
    }
    for (d.Last(); !d.Bof(); d.Prior())
        if (d.FieldByName(u"Call").AsString() != u"C" + IntToStr(d.FieldByName(u"hrowID").AsInteger()) &&
            d.RecNo() != 101 && d.RecNo() != 201)
            ++bad;
    EXPECT_EQ(bad, 0);
    ASSERT_TRUE(d.Locate(u"hrowID", 3));
    EXPECT_EQ(d.RecNo(), 1498);
    ASSERT_TRUE(d.Locate(u"Call", u"C17"));
    EXPECT_EQ(d.FieldByName(u"hrowID").AsInteger(), 17);
    d.Edit();
    d.FieldByName(u"Call").SetAsString(u"DL17");
    d.Post();
    EXPECT_EQ(d.FieldByName(u"Call").AsString(), u"DL17");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Call FROM K WHERE hrowID = 17").AsString(), u"DL17");
}

} // namespace
