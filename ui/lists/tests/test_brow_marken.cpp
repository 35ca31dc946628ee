// Selection marks of a record list: the slot store and its event, the rubber band, clicks with
// Ctrl and Shift on the data grid, the mark tests that must not move the grid, and the marks kept
// in the saved-selection table.
#include "common/daten_liste.h"

#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/smallctrls.h"
#include "tables/small/select_table.h"

#include <algorithm>
#include <cmath>

using namespace listentest;

namespace {

class MarkenTest : public DatenListeTest {
protected:
    TqkBrowMarken& M(TqkBrow* b) { return *BrowMarken(b); }
    void Zaehle(TqkBrow* b) {
        b->OnInternselect = [this] { ++ereignisse; };
    }
    void Klick(TqkBrow* b, Integer zeile, TShiftState s = 0, TMouseButton k = mbLeft) {
        const TPoint p = Zelle(b, zeile);
        kv::test::KlickeMaus(G(b), p.X, p.Y, k, s);
        Pumpe();
    }
    int ereignisse = 0;
};

// The in-memory store of the data list and the string grid: one slot per reference, a free slot
// reused, the array released once empty, and one event for every change.
TEST_F(MarkenTest, SlotsHoldEachReferenceOnceAndTellEveryChangeOnce) {
    TqkBrow* b = Liste();
    b->brLayout = ebrLayoutKurz;
    b->internselect = eInternSelectIntern;
    Zaehle(b);
    TqkBrowMarken& m = M(b);
    struct Schritt {
        Integer ref;
        Byte wie;
        std::vector<Integer> slots;
        int ereignisse;
    } schritte[] = {
        {7, 1, {7}, 1},       {7, 1, {7}, 1},       {9, 2, {7, 9}, 2}, {7, 0, {0, 9}, 3},
        {7, 0, {0, 9}, 3},    {5, 1, {5, 9}, 4},    {5, 2, {0, 9}, 5}, {9, 0, {0, 0}, 6},
    };
    for (const Schritt& s : schritte) {
        m.markiere_Current(s.ref, s.wie);
        EXPECT_EQ(m.Slots(), s.slots) << s.ref << " " << int(s.wie);
        EXPECT_EQ(ereignisse, s.ereignisse) << s.ref << " " << int(s.wie);
    }
    EXPECT_FALSE(m.istmarkiert_(9));
    EXPECT_TRUE(m.Slots().empty());
    EXPECT_EQ(m.anzmarkiert(), 0);
    EXPECT_FALSE(m.markiert());
    EXPECT_FALSE(m.erste());

    // One mark that is not the current row counts as a selection; so do two.
    m.markiere_Current(4, 1);
    EXPECT_TRUE(m.markiert());
    m.markiere_Current(8, 1);
    m.markiere_Current(4, 0);
    m.markiere_Current(3, 1);
    std::vector<Integer> gelaufen;
    for (bool w = m.erste(); w; w = m.naechste()) gelaufen.push_back(m.Slots()[size_t(m.internselect_zaehler)]);
    EXPECT_EQ(gelaufen, (std::vector<Integer>{3, 8}));
    b->internselect_LoescheAlleMarker();
    EXPECT_EQ(m.anzmarkiert(), 0);
}

// The band from the anchor to the mouse: left of or above the anchor it starts one pixel after
// the mouse point; a double click makes none.
TEST_F(MarkenTest, BandRunsFromTheAnchorToTheMouse) {
    TqkBrow* b = Liste();
    TqkBrowMarken& m = M(b);
    struct Fall {
        Integer x, y;
        TRect erwartet;  // left, top, right, bottom
    } faelle[] = {
        {120, 130, TRect(100, 100, 120, 130)},
        {90, 80, TRect(91, 81, 101, 101)},
        {90, 130, TRect(91, 100, 101, 130)},
        {100, 100, TRect(100, 100, 100, 100)},
    };
    for (const Fall& f : faelle) {
        m.ErstelleImg(100, 100, 0);
        ASSERT_TRUE(m.Band());
        Integer a = 0, c = 0, d = 0, e = 0;
        m.ImgSetBounds(f.x, f.y, a, c, d, e);
        TImage* band = m.Band();
        EXPECT_EQ(TRect(band->Left(), band->Top(), band->Left() + band->Width(), band->Top() + band->Height()), f.erwartet)
            << f.x << "," << f.y;
    }
    m.LoescheImg();
    EXPECT_FALSE(m.Band());
    m.ErstelleImg(5, 5, ssDouble);
    EXPECT_FALSE(m.Band());

    // The overlay of a cell that the band covers in part stays inside the band.
    m.ErstelleImg(10, 10, 0);
    Integer a = 0, c = 0, d = 0, e = 0;
    m.ImgSetBounds(30, 30, a, c, d, e);
    TBitmap bild;
    bild.SetSize(50, 50);
    bild.Canvas().Brush().SetColor(clWhite);
    bild.Canvas().FillRect(TRect(0, 0, 50, 50));
    m.ZeichneImg(bild.Canvas(), TRect(0, 0, 50, 50));
    EXPECT_EQ(bild.Canvas().Pixels(5, 5), clWhite);
    EXPECT_NE(bild.Canvas().Pixels(15, 15), clWhite);
    EXPECT_EQ(bild.Canvas().Pixels(30, 15), clWhite);
    EXPECT_EQ(bild.Canvas().Pixels(35, 35), clWhite);
    m.LoescheImg();
}

// Clicks on the data grid in memory mode: a plain click marks the row alone, Ctrl adds and
// removes a row (the list hears of each change once), Shift marks the range from the last plain
// click; a right click marks nothing.
TEST_F(MarkenTest, ClicksOnTheDataGridMarkRowsAsTheUserExpects) {
    TqkBrow* b = GridListe(30);
    b->internselect = eInternSelectIntern;
    Zaehle(b);
    Klick(b, 2);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20}));
    EXPECT_FALSE(b->internselect_markiert());  // the current row alone
    ereignisse = 0;
    Klick(b, 4, ssCtrl);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20, 40}));
    EXPECT_EQ(ereignisse, 1);
    EXPECT_TRUE(b->internselect_markiert());
    Klick(b, 4, ssCtrl);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20}));
    EXPECT_EQ(ereignisse, 2);

    Klick(b, 5, ssShift);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20, 30, 40, 50}));
    EXPECT_EQ(Nr(b), 50);

    ereignisse = 0;
    Klick(b, 8, 0, mbRight);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20, 30, 40, 50}));
    EXPECT_EQ(ereignisse, 0);
    Klick(b, 7);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{70}));
}

// Looking at the marks of other rows, painting and locating an unknown record leave the grid's
// cursor where it is and mark nothing by accident; Shift before any plain click only sets the
// anchor.
TEST_F(MarkenTest, MarkTestsAndPaintingDoNotMoveTheGrid) {
    TqkBrow* b = GridListe(30);
    b->internselect = eInternSelectIntern;
    TqkBrowMarken& m = M(b);
    m.AddSelectRow_Current(2);
    EXPECT_EQ(m.anzmarkiert(), 0);
    EXPECT_FALSE(m.internselectbookmark.empty());

    b->lwLineDown();
    b->lwLineDown();
    ASSERT_EQ(Nr(b), 30);
    m.markiere_Current(0, 1);
    const Integer zeile = G(b)->Row();
    EXPECT_TRUE(m.istmarkiert_ColRow(1, zeile));
    EXPECT_FALSE(m.istmarkiert_ColRow(1, zeile + 2));
    EXPECT_FALSE(m.istmarkiert_ColRow(1, 0));
    G(b)->Repaint();
    Pumpe();
    EXPECT_EQ(Nr(b), 30);
    EXPECT_EQ(G(b)->Row(), zeile);

    m.markiere_FindRef(999999, 2);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{30}));
    Integer ref = 0;
    ASSERT_TRUE(b->GetRef(ref));
    b->FirstPage();
    EXPECT_TRUE(m.istmarkiert_FindRef(ref));
    EXPECT_EQ(Nr(b), 10);
}

// Table mode: a plain click on A and a Ctrl-click on B write rows for A and B into "KVSELECT";
// a second Ctrl-click on B takes its row out again.
TEST_F(MarkenTest, TableModeKeepsTheMarksInTheSelectionTable) {
    ordner->Unterordner({"DirTemp"});
    ErzeugeDatSelect();
    {
        TqkBrow* b = GridListe(20);
        TdbSelect sel(eSelect, eTreiberSQLite);
        ASSERT_TRUE(sel.getDB());
        b->internselect = eInternSelectdbSelect;
        M(b).externdbselect = &sel;
        b->OnAddSelectRow = [&](Integer mode) { M(b).AddSelectRow_dbSelect(&sel, tabelle.get(), mode, true); };
        auto zeilen = [&] { return ordner->Scalar(u"SELECT COUNT(*) FROM KVSELECT", eTreiberTabUserTempMem); };

        Klick(b, 1);
        Integer a = 0;
        ASSERT_TRUE(b->GetRef(a));
        EXPECT_EQ(zeilen(), 0);
        Klick(b, 3, ssCtrl);
        Integer bref = 0;
        ASSERT_TRUE(b->GetRef(bref));
        EXPECT_EQ(zeilen(), 2);
        EXPECT_TRUE(M(b).istmarkiert_(a));
        EXPECT_TRUE(M(b).istmarkiert_(bref));
        Klick(b, 3, ssCtrl);
        EXPECT_EQ(zeilen(), 1);
        EXPECT_TRUE(sel.FindeRef(a));
        EXPECT_FALSE(sel.FindeRef(bref));

        // Marking a marked record again (Shift with the arrow keys over it) keeps one row, so
        // that one Ctrl-click takes the mark off.
        Klick(b, 1, ssCtrl);
        EXPECT_EQ(zeilen(), 0);
        b->AddSelectRow_Current(3);
        b->AddSelectRow_Current(3);
        EXPECT_EQ(zeilen(), 1);
        Klick(b, 1, ssCtrl);
        EXPECT_EQ(zeilen(), 0);
        form.reset();
    }
    FreigebeDatSelect();
}

}  // namespace

namespace {

// A Shift range on the string grid walks the table in the list's key and marks only the records
// the list shows: those its row filter hides between anchor and target stay unmarked.
TEST_F(MarkenTest, StringGridRangeMarksOnlyWhatTheListShows) {
    // The table names its records by their main key (call and date), as the logbooks do.
    struct THauptKeyTabelle : browtest::TQsoTabelle {
        using TQsoTabelle::TQsoTabelle;
        String getHauptKeyStr() override { return getCurrentKeyStr(getHauptKeyNr()); }
    };
    tabelle = std::make_unique<THauptKeyTabelle>(ordner->ordner);
    tabelle->Fuelle(20);
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b, 2));
    b->BrowTreiberTyp = eTreiberIsam;
    ASSERT_EQ(b->getBrowTyp(), eBrowTypStringgrid);
    b->internselect = eInternSelectIntern;
    b->OnPerformFilter = [](RowRec& RR, bool& UseIt) {
        UseIt = RR.Ref % 2 == 0;
        return true;
    };
    TKBrowser& p = *b->PBrowser;
    // A page of eight shown rows, as the page engine builds it.
    p.SetNrOfDSRows(8);
    RowRec r;
    ASSERT_EQ(p.BRFindKeyAndRef(b, r, 1), 0);
    p.BSA[1] = r;
    for (Word i = 2; i <= 8; ++i) {
        ASSERT_EQ(p.BRNextKey(b, r), 0);
        p.BSA[i] = r;
    }
    ASSERT_GE(p.LastDSRow(), 4);
    std::vector<Integer> gezeigt;
    for (Word i = 1; i <= p.LastDSRow(); ++i) gezeigt.push_back(p.BSA[i].Ref);
    for (Integer r : gezeigt) ASSERT_EQ(r % 2, 0) << r;

    p.SetCurDSRow(1);
    b->AddSelectRow_Current(3);
    p.SetCurDSRow(4);
    b->AddSelectRow_Current(2);
    std::vector<Integer> marken;
    for (Integer s : M(b).Slots())
        if (s) marken.push_back(s);
    std::sort(marken.begin(), marken.end());
    EXPECT_EQ(marken, std::vector<Integer>(gezeigt.begin(), gezeigt.begin() + 4));
}

}  // namespace

namespace {

// Dragging the band over the data grid marks the rows it covers and unmarks those it leaves;
// moving on within the same cells does not move the query again. Selecting all marks every row.
TEST_F(MarkenTest, BandOverTheDataGridMarksTheRowsItCovers) {
    TqkBrow* b = GridListe(30);
    b->internselect = eInternSelectIntern;
    TqkMouseDBGrid* g = G(b);
    TqkBrowDatenGridCtrl& c = Ctrl(b);
    const TPoint p2 = Zelle(b, 2), p3 = Zelle(b, 3), p5 = Zelle(b, 5);
    kv::test::DrueckeMaus(g, p2.X, p2.Y);
    Pumpe();
    ASSERT_TRUE(M(b).Band());
    c.BrowGridMouseMove(g, ssLeft, p5.X, p5.Y);
    c.BrowGridMouseMove(g, ssLeft, p3.X, p3.Y);
    int bewegt = 0;
    b->GetDataSet()->AfterScroll = [&](TDataSet*) { ++bewegt; };
    c.BrowGridMouseMove(g, ssLeft, p3.X + 3, p3.Y + 1);
    EXPECT_EQ(bewegt, 0);
    b->GetDataSet()->AfterScroll = nullptr;
    kv::test::LasseMausLos(g, p3.X + 3, p3.Y + 1);
    Pumpe();
    EXPECT_FALSE(M(b).Band());
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20, 30}));

    EXPECT_EQ(c.GridSelectAll(), 30);
    EXPECT_EQ(b->internselect_anzmarkiert(), 30);
    // The list's scroll bar follows the query's row.
    b->LastPage();
    EXPECT_EQ(b->VertScrollBar->Position(), static_cast<Integer>(std::lround(29.0 * b->VertScrollBar->Max() / 30)));
}

}  // namespace
