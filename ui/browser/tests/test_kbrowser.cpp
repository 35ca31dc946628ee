// The page engine: key range test and clamping, page geometry, shrinking and growing a page, and
// the key walks with the list's row filter over an SQLite table.
#include "common/brow_fixture.h"

#include "foundation/string_toolkit.h"

using namespace browtest;

namespace {

TKeyStr K(const char16_t* s) { return oStrings->Str2KeyStr(String(s)); }

class KBrowserTest : public BrowTest {};

TEST_F(KBrowserTest, KeyRangeAndClamping) {
    TQsoTabelle& t = Tabelle(0);
    struct Fall {
        const char16_t *low, *high, *key;
        bool sqlite, drin;
    } faelle[] = {
        {u"", u"", u"", true, true},          {u"", u"", u"ZZZ", false, true},   {u"AB", u"AZ", u"ABC,12", true, true},
        {u"AB", u"AZ", u"ABC,12", false, true}, {u"AB", u"AZ", u"A", false, false}, {u"AB", u"AZ", u"B", true, false},
        {u"DL", u"DL", u"DL1ABC", true, true},  {u"DK,5", u"DL", u"DK,1", true, true}, {u"B", u"C", u"AZZ,9", true, false},
    };
    for (const Fall& f : faelle) {
        TKBrowser b(f.sqlite ? t.getDB() : nullptr, 1, 250, 1, K(f.low), K(f.high), false);
        SCOPED_TRACE(StringToUtf8(String(f.key)) + " in " + StringToUtf8(String(f.low)) + ".." + StringToUtf8(String(f.high)));
        EXPECT_EQ(b.InKeyRange(f.key), f.drin);
    }
    TKBrowser b(nullptr, 1, 250, 1, K(u"DL"), K(u"DM"), false);
    String key = u"DA1";
    Integer ref = 17;
    b.ClampToKeyRange(key, ref);
    EXPECT_EQ(key, u"DL");
    EXPECT_EQ(ref, 0);
    key = u"DN";
    b.ClampToKeyRange(key, ref);
    EXPECT_EQ(key, u"DM" + String(48, char16_t(255)));
    EXPECT_EQ(ref, BRRefNachAllen);
    key = u"DL5";
    ref = 3;
    b.ClampToKeyRange(key, ref);
    EXPECT_EQ(key, u"DL5");
    EXPECT_EQ(ref, 3);
}

TEST_F(KBrowserTest, PageGeometryAndShrinking) {
    EXPECT_THROW(TKBrowser(nullptr, 1, 256, 1, {}, {}, false), EConstructorInvalid);
    TKBrowser b(nullptr, 1, 250, 2, K(u"A"), K(u"Z"), false);
    EXPECT_EQ(b.NrOfDSRows(), 250);
    EXPECT_EQ(b.CurDSRow(), 1);
    EXPECT_EQ(b.LastDSRow(), 0);
    EXPECT_EQ(b.FirstDSRow(), 251);
    Word n = 0;
    b.AdjustNrOfDSRows(n);
    EXPECT_EQ(n, 250);
    auto fuelle = [&](Word zeilen, Word cursor) {
        b.EmptyBrowScreen(1, true);
        b.SetNrOfDSRows(zeilen);
        for (Word i = 1; i <= zeilen; ++i) {
            b.BSA[i].Ref = 100 + i;
            b.BSA[i].IKS = u"K" + IntToStr(i);
            b.BSA[i].Row = "Zeile " + std::to_string(i);
        }
        b.SetCurDSRow(cursor);
    };
    fuelle(20, 12);
    Word r = 0;
    b.ClampRow(r, true);
    EXPECT_EQ(r, 1);
    r = 30;
    b.ClampRow(r, true);
    EXPECT_EQ(r, 20);
    EXPECT_EQ(b.GetCurrentDatRef_(), 112);
    EXPECT_EQ(b.GetCurrentKeyStr(), u"K12");
    BrowScreenState st;
    b.GetBrowScreenState(st);
    EXPECT_FALSE(b.BrowScreenStateChanged(st));

    // Shrinking keeps the rows that end with the cursor row, without reading the table.
    b.StatusOK = true;
    b.HShrinkPage(nullptr, 5);
    EXPECT_EQ(b.NrOfDSRows(), 5);
    EXPECT_EQ(b.CurDSRow(), 5);
    EXPECT_EQ(b.BSA[1].Ref, 108);
    EXPECT_EQ(b.BSA[5].Ref, 112);
    EXPECT_EQ(b.BSA[6].Ref, 0);
    EXPECT_TRUE(b.BSA[6].Row.empty());
    EXPECT_TRUE(b.BrowScreenStateChanged(st));
    fuelle(20, 3);
    b.HShrinkPage(nullptr, 5);
    EXPECT_EQ(b.CurDSRow(), 3);
    EXPECT_EQ(b.BSA[1].Ref, 101);
    EXPECT_EQ(b.BSA[5].Ref, 105);
    // After a failure the length is set and the page rebuilt around the cursor: without a table
    // nothing is found and the page stays empty.
    b.StatusOK = false;
    b.HShrinkPage(nullptr, 2);
    EXPECT_EQ(b.NrOfDSRows(), 2);
    EXPECT_FALSE(b.StatusOK);
    EXPECT_EQ(b.LastDSRow(), 0);
}

// Walks with the list as owner: its row filter and row texts.
class KBrowserWalk : public BrowTest {
protected:
    TqkBrow* brow = nullptr;
    std::vector<Integer> gefragt;
    void SetUp() override {
        BrowTest::SetUp();
        Tabelle(40);
        brow = Liste();
        ASSERT_TRUE(Init(brow, 2));
        brow->OnBuildRow = [](RowRec& rr) { rr.Row = StringToAnsi(rr.IKS + u";" + IntToStr(rr.Ref)); };
    }
    // The number of the row (key 2 holds the numbers 10..400).
    static Integer Nr(const RowRec& r) { return StrToIntDef(r.IKS, -1); }
};

TEST_F(KBrowserWalk, ForwardFilterStopsAskingPastTheHighKey) {
    TKBrowser& b = *brow->PBrowser;
    b.LowKey_ = K(u"100");
    b.HighKey_ = K(u"150");
    brow->OnPerformFilter = [&](RowRec& rr, bool& use) {
        gefragt.push_back(Nr(rr));
        use = Nr(rr) % 20 == 0;
        return true;
    };
    RowRec r;
    r.IKS = u"100";
    ASSERT_EQ(b.BRFindKeyAndRef(brow, r, 1), 0);
    EXPECT_EQ(Nr(r), 100);
    std::vector<Integer> gelesen;
    Integer c = 0;
    while ((c = b.BRNextKey(brow, r)) == 0) gelesen.push_back(Nr(r));
    EXPECT_EQ(c, 1);
    // Keys compare as texts: "110".."150" lie in the range, "160" and on do not.
    EXPECT_EQ(gelesen, (std::vector<Integer>{120, 140}));
    for (Integer n : gefragt) EXPECT_TRUE(b.InKeyRange(IntToStr(n))) << n;
}

TEST_F(KBrowserWalk, BackwardFilterAsksBelowTheLowKeyUntilAccepted) {
    TKBrowser& b = *brow->PBrowser;
    b.LowKey_ = K(u"300");
    b.HighKey_ = K(u"400");
    brow->OnPerformFilter = [&](RowRec& rr, bool& use) {
        gefragt.push_back(Nr(rr));
        use = Nr(rr) >= 300 || Nr(rr) == 270;
        return true;
    };
    RowRec r;
    r.IKS = u"300";
    ASSERT_EQ(b.BRFindKeyAndRef(brow, r, 0), 0);
    gefragt.clear();
    ASSERT_EQ(b.BRPrevKey(brow, r), 0);
    EXPECT_EQ(Nr(r), 270);
    EXPECT_FALSE(b.InKeyRange(r.IKS));
    EXPECT_EQ(gefragt, (std::vector<Integer>{290, 280, 270}));
    // The exact search for a key that is not there, and the nearest entries around it.
    r = RowRec{};
    r.IKS = u"305";
    EXPECT_EQ(b.BRFindKeyAndRef(brow, r, 0), 1);
    r.IKS = u"305";
    r.Ref = 0;
    ASSERT_EQ(b.BRFindKeyAndRef(brow, r, -1), 0);
    EXPECT_EQ(Nr(r), 300);
}

TEST_F(KBrowserWalk, RecordsRowsAndGrowingAtTheEndOfTheRange) {
    TKBrowser& b = *brow->PBrowser;
    b.LowKey_ = K(u"370");
    b.HighKey_ = K(u"400");
    // A page of two rows, 390 and 400, with the cursor on 400.
    RowRec r;
    r.IKS = u"390";
    ASSERT_EQ(b.BRFindKeyAndRef(brow, r, 1), 0);
    b.SetNrOfDSRows(2);
    b.BSA[1] = r;
    ASSERT_EQ(b.BRNextKey(brow, r), 0);
    b.BSA[2] = r;
    b.SetCurDSRow(2);
    const Integer ref400 = b.BSA[2].Ref;

    // The record of a row, and whether the row still shows it.
    ASSERT_EQ(b.BRGetRec(b.BSA[2], true, true), 0);
    EXPECT_EQ(tabelle->AktCall(), u"DL40ABC");
    ASSERT_EQ(b.BuildBrowScreenRow(brow, b.BSA[2]), 0);
    EXPECT_TRUE(b.BSA[2].RowModified);
    EXPECT_TRUE(b.BSA[2].RowBuilt);
    bool match = false;
    ASSERT_EQ(b.GetRowMatchingRec(brow, b.BSA[2], true, true, match), 0);
    EXPECT_TRUE(match);
    RowRec kaputt = b.BSA[2];
    kaputt.Status = -1;
    EXPECT_EQ(b.BuildRow(kaputt, brow), 1);
    EXPECT_EQ(kaputt.Row, " ***** Datensatz nicht lesbar *****");

    // Growing to four rows: the range ends below, so the rows come from above.
    b.StatusOK = true;
    b.HExpandPage(brow, 4);
    EXPECT_TRUE(b.StatusOK);
    ASSERT_EQ(b.LastDSRow(), 4);
    std::vector<Integer> seite;
    for (Word i = 1; i <= 4; ++i) seite.push_back(Nr(b.BSA[i]));
    EXPECT_EQ(seite, (std::vector<Integer>{370, 380, 390, 400}));
    EXPECT_EQ(b.GetCurrentDatRef_(), ref400);
}

}  // namespace
