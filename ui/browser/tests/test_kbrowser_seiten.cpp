// Page building of the page engine over an SQLite table of 40 QSOs (key 2: the numbers 10..400):
// first, last, next, previous and current pages, the completion pass, the H operations with
// their recovery, and the scroll-bar position estimates.
#include "common/brow_fixture.h"

#include "foundation/string_toolkit.h"

using namespace browtest;

namespace {

TKeyStr K(const char16_t* s) { return oStrings->Str2KeyStr(String(s)); }

class KBrowserSeiten : public BrowTest {
protected:
    TqkBrow* brow = nullptr;
    TKBrowser* b = nullptr;
    void SetUp() override {
        BrowTest::SetUp();
        Tabelle(40);
        brow = Liste();
        ASSERT_TRUE(Init(brow, 2));
        brow->OnBuildRow = [](RowRec& rr) { rr.Row = StringToAnsi(rr.IKS + u";" + IntToStr(rr.Ref)); };
        b = brow->PBrowser.get();
        b->SetNrOfDSRows(5);
    }
    static Integer Nr(const RowRec& r) { return StrToIntDef(r.IKS, -1); }
    // The numbers on the page, row 1 to the page end (0 for an empty slot).
    std::vector<Integer> Seite() const {
        std::vector<Integer> v;
        for (Word i = 1; i <= b->NrOfDSRows(); ++i) v.push_back(b->BSA[i].Ref ? Nr(b->BSA[i]) : 0);
        return v;
    }
    Integer CursorNr() const { return Nr(b->BSA[b->CurDSRow()]); }
    Integer RefVon(Integer nr) {
        RowRec r;
        r.IKS = IntToStr(nr);
        EXPECT_EQ(b->BRFindKeyAndRef(brow, r, 0), 0);
        return r.Ref;
    }
    using V = std::vector<Integer>;
};

TEST_F(KBrowserSeiten, FirstAndLastPagesAndAnEmptyRange) {
    bool changed = false;
    ASSERT_EQ(b->BuildFirstPage(brow, changed), 0);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Seite(), (V{10, 20, 30, 40, 50}));
    EXPECT_EQ(b->CurDSRow(), 1);
    // The completion pass built every text, and nothing is left marked.
    EXPECT_EQ(b->BSA[2].Row, "20;" + std::to_string(b->BSA[2].Ref));
    for (Word i = 1; i <= 5; ++i) EXPECT_FALSE(b->BSA[i].RowBuilt || b->BSA[i].RowModified);
    // The same page again changes no text.
    ASSERT_EQ(b->BuildFirstPage(brow, changed), 0);
    EXPECT_FALSE(changed);

    ASSERT_EQ(b->BuildLastPage(brow, changed), 0);
    EXPECT_EQ(Seite(), (V{360, 370, 380, 390, 400}));
    EXPECT_EQ(b->CurDSRow(), 5);
    b->SetNrOfDSRows(1);
    ASSERT_EQ(b->BuildLastPage(brow, changed), 0);
    EXPECT_EQ(Seite(), (V{400}));

    // Within a key range; and a range that holds no entry.
    b->SetNrOfDSRows(5);
    b->LowKey_ = K(u"300");
    b->HighKey_ = K(u"400");
    ASSERT_EQ(b->BuildLastPage(brow, changed), 0);
    EXPECT_EQ(Seite(), (V{360, 370, 380, 390, 400}));
    b->SetNrOfDSRows(20);
    ASSERT_EQ(b->BuildLastPage(brow, changed), 0);
    EXPECT_EQ(b->LastDSRow(), 11);  // 300..400, packed to the top
    EXPECT_EQ(Nr(b->BSA[1]), 300);
    EXPECT_EQ(b->CurDSRow(), 11);
    b->LowKey_ = K(u"A");
    b->HighKey_ = K(u"B");
    EXPECT_EQ(b->BuildFirstPage(brow, changed), 1);
    EXPECT_EQ(b->BuildLastPage(brow, changed), 1);
    b->SetCurDSRow(4);
    EXPECT_EQ(b->BuildThisPage(brow, changed), 1);
    EXPECT_EQ(b->LastDSRow(), 0);
    EXPECT_EQ(b->CurDSRow(), 1);
    EXPECT_TRUE(b->BSA[1].Row.empty());
}

TEST_F(KBrowserSeiten, NextAndPreviousRowsMoveTheCursorAsAsked) {
    bool changed = false;
    Word moved = 0;
    ASSERT_EQ(b->BuildFirstPage(brow, changed), 0);
    struct Fall {
        bool next;
        Word nr, modify;
        V seite;
        Word moved, cursor;
    } faelle[] = {
        {true, 3, 2, {40, 50, 60, 70, 80}, 3, 3},  // the first of the new rows
        {false, 3, 2, {10, 20, 30, 40, 50}, 3, 3},  // the new row nearest the old page
        {false, 2, 1, {10, 20, 30, 40, 50}, 0, 1},  // nothing moved: row 1
        {true, 1, 1, {20, 30, 40, 50, 60}, 1, 1},   // moved: the cursor stays
        {true, 5, 0, {70, 80, 90, 100, 110}, 5, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nr) + (f.next ? " next" : " prev") + " modify " + std::to_string(f.modify));
        const Integer c = f.next ? b->BuildNextPage(brow, f.nr, moved, true, f.modify, changed, 0)
                                 : b->BuildPrevPage(brow, f.nr, moved, true, f.modify, changed);
        ASSERT_EQ(c, 0);
        EXPECT_EQ(Seite(), f.seite);
        EXPECT_EQ(moved, f.moved);
        EXPECT_EQ(b->CurDSRow(), f.cursor);
        EXPECT_FALSE(b->BSA[5].Row.empty());
    }
    // At the end of the table nothing moves and the cursor goes to the last row.
    ASSERT_EQ(b->BuildLastPage(brow, changed), 0);
    b->SetCurDSRow(2);
    ASSERT_EQ(b->BuildNextPage(brow, 1, moved, true, 1, changed, 0), 0);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(b->CurDSRow(), 5);
    // An empty page has nothing to go on from.
    b->EmptyBrowScreen(1, true);
    EXPECT_EQ(b->BuildNextPage(brow, 1, moved, true, 1, changed, 0), 1);
    EXPECT_EQ(b->BuildPrevPage(brow, 1, moved, true, 1, changed), 1);
}

TEST_F(KBrowserSeiten, VanishedRowsAreReplacedByTheirNeighbours) {
    bool changed = false;
    Word moved = 0;
    b->HBuildNewPage(brow, 2, u"100", RefVon(100), 1, 5);
    ASSERT_TRUE(b->StatusOK);
    ASSERT_EQ(Seite(), (V{100, 110, 120, 130, 140}));
    // The first row goes: the nearest entry before it becomes the first new row.
    ASSERT_TRUE(tabelle->D().LoescheSQL(u"Nr = 100"));
    ASSERT_EQ(b->BuildPrevPage(brow, 2, moved, true, 0, changed), 0);
    EXPECT_EQ(Seite(), (V{80, 90, 100, 110, 120}));
    EXPECT_EQ(moved, 2);
    // The row under the cursor goes: the page is rebuilt on the entry after it.
    b->SetCurDSRow(3);
    ASSERT_EQ(b->BuildThisPage(brow, changed), 0);
    EXPECT_EQ(CursorNr(), 110);
    EXPECT_EQ(Seite(), (V{80, 90, 110, 120, 130}));
    // The last row goes: the next rows follow the entry after it.
    ASSERT_TRUE(tabelle->D().LoescheSQL(u"Nr = 130"));
    ASSERT_EQ(b->BuildNextPage(brow, 1, moved, true, 0, changed, 0), 0);
    EXPECT_EQ(Seite(), (V{90, 110, 120, 130, 140}));
}

TEST_F(KBrowserSeiten, PageAroundAKeyKeepsTheCursorRowWhereTheRangeAllows) {
    struct Fall {
        const char16_t *low, *high;
        Integer nr;
        Word cursor;
        V seite;
        Integer cursorNr;
    } faelle[] = {
        {u"", u"", 200, 3, {180, 190, 200, 210, 220}, 200},
        {u"", u"", 390, 3, {360, 370, 380, 390, 400}, 390},  // filled from above near the end
        {u"", u"", 20, 4, {10, 20, 30, 40, 50}, 20},         // and from below near the start
        {u"300", u"400", 100, 3, {300, 310, 320, 330, 340}, 300},
        {u"300", u"350", 340, 5, {300, 310, 320, 330, 340}, 340},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nr));
        b->LowKey_ = K(f.low);
        b->HighKey_ = K(f.high);
        // The cursor row is limited to the rows the page holds: start from a full page.
        bool changed = false;
        b->HBuildFirstPage(brow, changed);
        b->HBuildNewPage(brow, 2, IntToStr(f.nr), f.nr >= 300 && f.nr <= 350 ? RefVon(f.nr) : 0, f.cursor, 5);
        ASSERT_TRUE(b->StatusOK);
        EXPECT_EQ(Seite(), f.seite);
        EXPECT_EQ(CursorNr(), f.cursorNr);
    }
}

TEST_F(KBrowserSeiten, UnreadableRowStopsTheCompletion) {
    bool changed = false;
    // The record of row 3 goes between the walk and the completion pass.
    brow->OnPreCompletePage = [&] {
        if (b->BSA[3].Ref && !tabelle->D().LoescheSQL(u"Nr = 30")) ADD_FAILURE();
    };
    Integer nachher = 0;
    brow->OnPostCompletePage = [&] { ++nachher; };
    EXPECT_EQ(b->BuildFirstPage(brow, changed), 1);
    EXPECT_EQ(b->BSA[3].Status, -1);
    EXPECT_EQ(b->BSA[3].Row, " ***** Datensatz nicht lesbar *****");
    EXPECT_EQ(b->BSA[2].Row, "20;" + std::to_string(b->BSA[2].Ref));
    EXPECT_TRUE(b->BSA[4].Row.empty());  // not completed in that pass
    EXPECT_EQ(nachher, 1);
}

TEST_F(KBrowserSeiten, HOperationsRecoverAfterAFailure) {
    bool changed = false;
    Word moved = 0;
    b->HBuildFirstPage(brow, changed);
    ASSERT_TRUE(b->StatusOK);
    b->HBuildNextPage(brow, 5, moved, true, 1, changed, 0);
    EXPECT_TRUE(b->StatusOK);
    EXPECT_FALSE(b->OtherAction);
    EXPECT_EQ(Seite(), (V{60, 70, 80, 90, 100}));
    // After a failure the page is rebuilt around the cursor first, then moved.
    b->SetCurDSRow(2);
    b->StatusOK = false;
    b->HBuildNextPage(brow, 1, moved, true, 0, changed, 0);
    EXPECT_TRUE(b->StatusOK);
    EXPECT_TRUE(b->OtherAction);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(Seite(), (V{70, 80, 90, 100, 110}));
    // A failure with the cursor beyond the page starts from the first page.
    b->StatusOK = false;
    b->FCurDSRow = 9;
    b->HBuildThisPage(brow, changed);
    EXPECT_TRUE(b->StatusOK);
    EXPECT_EQ(Seite(), (V{10, 20, 30, 40, 50}));
    // Growing and shrinking after a failure set the length and rebuild around the cursor.
    b->HExpandPage(brow, 8);
    EXPECT_TRUE(b->StatusOK);
    EXPECT_EQ(Seite(), (V{10, 20, 30, 40, 50, 60, 70, 80}));
    b->HBuildNewPage(brow, 2, u"200", RefVon(200), 5, 8);
    b->SetCurDSRow(2);
    const Integer nr = CursorNr();
    b->StatusOK = false;
    b->HShrinkPage(brow, 3);
    EXPECT_TRUE(b->StatusOK);
    EXPECT_EQ(Seite(), (V{nr - 10, nr, nr + 10}));
    EXPECT_EQ(CursorNr(), nr);
    // A rebuild that fails makes no move.
    ASSERT_TRUE(tabelle->D().LoescheSQL(u"Nr > 0"));
    b->StatusOK = false;
    b->HBuildPrevPage(brow, 1, moved, true, 0, changed);
    EXPECT_FALSE(b->StatusOK);
    EXPECT_TRUE(b->OtherAction);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(b->LastDSRow(), 0);
}

TEST_F(KBrowserSeiten, ExpandTakesRowsFromAboveAtTheEndOfTheRange) {
    bool changed = false;
    b->HBuildLastPage(brow, changed);
    b->SetCurDSRow(4);
    const Integer ref = b->GetCurrentDatRef_();
    b->HExpandPage(brow, 8);
    EXPECT_TRUE(b->StatusOK);
    EXPECT_EQ(Seite(), (V{330, 340, 350, 360, 370, 380, 390, 400}));
    EXPECT_EQ(b->GetCurrentDatRef_(), ref);
    EXPECT_FALSE(b->BSA[1].Row.empty());
}

TEST(KBrowserRand, MarginOfThePositionEstimate) {
    struct Fall {
        Word scale;
        Integer n;
        Word rand;
    } faelle[] = {
        {247, 100, 8},   // q 2: 247 div (247 div 8)
        {247, 300, 2},   // q 0
        {247, 200, 4},   // q 1: 247 div 61
        {247, 60, 10},   // q 4: 247 div 24 = 10
        {247, 30, 26},   // q 8: 247 div 9 = 27, made even
        {247, 15, 60},   // q 16: 247 div 4 = 61, made even
        {247, 10, 246},  // q 24: the scale, even
        {247, 8, 494},   // q 30: twice the scale
        {247, 2, 988},   // q 123: four times
        {20000, 2, 14464},  // four times the scale wraps at 16 bits
        {3, 2, 2},       // q 1 with Scale div 4 = 0
        {39, 1, 2},      // fewer than two keys
    };
    for (const Fall& f : faelle) EXPECT_EQ(kv::detail::ApprRand(f.scale, f.n), f.rand) << f.scale << " " << f.n;
}

TEST_F(KBrowserSeiten, PositionEstimates) {
    // Over SQLite the position is exact: rows before the key over the rows of the table, asked on
    // the enlarged scale 41 (40 keys on 39: margin 2) and shifted down by 1.
    Word pos = 99;
    b->HGetApprRelPos(pos, 39, u"10", RefVon(10));
    EXPECT_TRUE(b->StatusOK);
    EXPECT_EQ(pos, 0);
    b->HGetApprRelPos(pos, 39, u"400", RefVon(400));
    EXPECT_EQ(pos, 39);
    b->HGetApprRelPos(pos, 39, u"200", RefVon(200));
    EXPECT_EQ(pos, 19);  // 19 rows before: 19 * 41 / 39 = 20, less 1
    // From a position to a key and back.
    GenKeyStr key;
    Integer ref = 0;
    b->HGetApprKeyAndRef(brow, 0, 39, key, ref);
    EXPECT_EQ(key, u"10");
    b->HGetApprKeyAndRef(brow, 39, 39, key, ref);
    EXPECT_EQ(key, u"400");
    b->HGetApprKeyAndRef(brow, 20, 39, key, ref);
    EXPECT_TRUE(b->StatusOK);
    EXPECT_NEAR(StrToIntDef(key, 0), 210, 20);
    EXPECT_EQ(ref, RefVon(StrToIntDef(key, 0)));
    // Fewer than two keys: position 0.
    ASSERT_TRUE(tabelle->D().LoescheSQL(u"Nr > 10"));
    b->HGetApprRelPos(pos, 39, u"10", RefVon(10));
    EXPECT_EQ(pos, 0);
}

}  // namespace
