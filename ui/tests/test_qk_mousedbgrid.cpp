// The record lists' data grid over a query on an SQLite table: row heights kept through column
// changes, the hot row, cell clicks after sizing, the editor field over the cell editor, and no
// vertical scroll bar.
#include "ui_fixture.h"

#include "platform/db/tests/common/qso_abfrage.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "ui/widgets/qk_brow_besitzer.h"
#include "ui/widgets/qk_mousedbgrid.h"

#include <set>

namespace {

// Stands in for the record list: a panel with the scaling form and an editor field.
class TBrowAttrappe : public TPanel, public IqkBrowGridBesitzer {
public:
    TBrowAttrappe(TqkForm* f) : TPanel(f), form_(f) {
        feld = new TEdit(this);
        feld->SetParent(this);
        feld->SetVisible(false);
    }
    TqkForm* BrowSkalForm() override { return form_; }
    TWinControl* EditorModusEdit() override { return feld; }
    TEdit* feld;

private:
    TqkForm* form_;
};

// Owns the query and the form. The raw pointers brow and grid belong to the form through the owner
// chain form, panel, grid, so they are dead once form is reset.
class QkMouseDBGridTest : public UiTest {
protected:
    std::unique_ptr<TQsoAbfrage> daten;
    std::unique_ptr<TqkForm> form;
    TBrowAttrappe* brow = nullptr;
    TqkMouseDBGrid* grid = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        daten = std::make_unique<TQsoAbfrage>(200);
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"GridForm");
        form->SetBounds(60, 60, 460, 320);
        brow = new TBrowAttrappe(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        grid = new TqkMouseDBGrid(brow);
        grid->SetParent(brow);
        grid->SetBounds(4, 4, 430, 260);
        grid->SetDataSource(&daten->src);
        daten->q.Open();
    }
    // The form goes first: its grid is still bound to daten->src, so the query must outlive it.
    // The base class cleans up last, after the controls made here are gone.
    void TearDown() override {
        form.reset();
        daten.reset();
        UiTest::TearDown();
    }
    // Shows the form and lets pending messages run, so that mouse, focus and paint checks meet a
    // real window. Tests that only measure do without it.
    void Zeige() {
        form->Show();
        WarteBis([&] { return form->Visible(); });
        Application->ProcessMessages();
    }
    // Middle of a data row (1: the first) in the first data column.
    TPoint Zelle(Integer zeile, Integer spalte = 1) {
        const TRect r = grid->CellRect(spalte, zeile);
        return Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
};

TEST_F(QkMouseDBGridTest, TheWantedRowHeightComesBackAfterColumnChanges) {
    EXPECT_EQ(grid->GetDefaultRowHeight_alt(), 0);
    const Integer vorher = grid->DefaultRowHeight(), titelVorher = grid->RowHeights(0);
    grid->ReSetDefaultRowHeightalt();
    EXPECT_EQ(grid->DefaultRowHeight(), vorher) << "nothing wanted: nothing done";
    EXPECT_EQ(grid->RowHeights(0), titelVorher);

    int laufe = 0;
    // OnResize serves as the sign that the grid was laid out again, since the outer width stays
    // 430 throughout.
    grid->OnResize = [&](TObject*) { ++laufe; };
    grid->SetDefaultRowheightalt(28);
    EXPECT_EQ(grid->DefaultRowHeight(), 28);
    EXPECT_EQ(grid->RowHeights(0), 32) << "32 design units of height";
    const int nachErstem = laufe;
    EXPECT_GT(nachErstem, 0);
    grid->SetDefaultRowheightalt(28);
    EXPECT_GT(laufe, nachErstem) << "the same value still lays the grid out again";
    EXPECT_EQ(grid->Width(), 430);

    // Changes only the height in use, not the wanted 28, so the reset below has something to
    // restore.
    grid->SetDefaultRowHeight(20);  // as the class library may do
    grid->ReSetDefaultRowHeightalt();
    EXPECT_EQ(grid->DefaultRowHeight(), 28);
    // 28 * 1.2 = 33.6, rounded to 34. The setter above gave the title row 32 instead, so the two
    // paths differ here.
    EXPECT_EQ(grid->RowHeights(0), 34) << "1.2 times the row height";

    grid->SetDefaultRowHeight(20);
    // While this flag is set, a column change leaves the row height alone, so the 20 survives.
    // With it cleared, the next width change brings the wanted 28 back; 95 differs from 90, so
    // that call is a real change too.
    grid->nAnpassungDefaultrowheight = true;
    grid->SetColWidths(2, 90);
    EXPECT_EQ(grid->DefaultRowHeight(), 20);
    grid->nAnpassungDefaultrowheight = false;
    grid->SetColWidths(2, 95);
    EXPECT_EQ(grid->DefaultRowHeight(), 28);
    // A column change puts the title row back to 32, as the setter does, not to the 34 of the
    // explicit reset.
    EXPECT_EQ(grid->RowHeights(0), 32);
}

TEST_F(QkMouseDBGridTest, ClicksAfterSizingAColumnStillReachTheList) {
    grid->SetDefaultRowheightalt(24);
    std::vector<String> klicks;
    int runter = 0;
    grid->OnCellClick = [&](TColumn* c) { klicks.push_back(c->FieldName()); };
    grid->OnMouseDown = [&](TObject* s, TMouseButton, TShiftState, Integer, Integer) {
        EXPECT_EQ(s, grid);
        ++runter;
    };
    Zeige();
    const TPoint p = Zelle(2, 2);
    kv::test::KlickeMaus(grid, p.X, p.Y);
    EXPECT_EQ(runter, 1) << "the owner's press handler runs once";
    ASSERT_EQ(klicks.size(), 1u);
    EXPECT_EQ(klicks[0], u"Call");

    // Drag the line after the second data column in the title row.
    const TRect t = grid->CellRect(2, 0);
    const Integer breite = grid->ColWidths(2);
    kv::test::DrueckeMaus(grid, t.Right, t.Top + 5);
    kv::test::BewegeMaus(grid, t.Right + 30, t.Top + 5);
    kv::test::LasseMausLos(grid, t.Right + 30, t.Top + 5);
    EXPECT_GT(grid->ColWidths(2), breite);
    EXPECT_EQ(klicks.size(), 2u) << "the release after sizing is a cell click as well";
}

TEST_F(QkMouseDBGridTest, TheHotRowIsDrawnHotAndNoVerticalBarShows) {
    // A set, because the handler runs once per drawn cell: the hot row reports itself for each
    // column, yet counts as one entry.
    std::set<Integer> heiss;
    grid->SetDefaultDrawing(false);
    grid->OnDrawColumnCell = [&](TObject*, const TRect& r, Integer dc, TColumn* c, TGridDrawState s) {
        // The handler gets a column and a rectangle but no grid row, so a point just inside the
        // cell is turned back into a row number.
        if (s & gdHotTrack) heiss.insert(grid->MouseCoord(r.Left + 1, r.Top + 1).Y);
        grid->Canvas().Brush().SetStyle(bsSolid);
        grid->Canvas().Brush().SetColor((s & gdHotTrack) ? TColor(0xF0E0C0) : TColor(clWindow));
        grid->Canvas().FillRect(r);
        grid->DefaultDrawColumnCell(r, dc, c, s);
    };
    Zeige();
    // The hot row is set by hand, without a mouse move. The row is invalidated and then painted at
    // once, so that heiss is filled before the check.
    grid->MouseRow = 3;
    grid->InvalidateRowGrid(3);
    grid->Repaint();
    EXPECT_EQ(heiss, (std::set<Integer>{3}));
    EXPECT_FALSE(grid->VertScrollBarVisible());
    grid->SetBounds(4, 4, 430, 120);
    EXPECT_FALSE(grid->VertScrollBarVisible()) << "200 rows, still no vertical bar";
    grid->SetBounds(4, 4, 430, 260);
    SaveFormScreenshot(form.get(), u"qkmousedbgrid");
    schema = eFarbschemaNachtKV7;  // the titles get lines between them
    grid->Repaint();
    SaveFormScreenshot(form.get(), u"qkmousedbgrid-nacht");

    int betreten = 0;
    grid->OnMouseEnter = [&](TObject*) { ++betreten; };
    grid->MouseEnter();
    grid->SetEnabled(false);
    grid->MouseEnter();
    EXPECT_EQ(betreten, 1) << "only while enabled";
}

TEST_F(QkMouseDBGridTest, TheListsEditorFieldLiesOverTheCellEditor) {
    // Or-ed in, so the other options stay as they were; without dgEditing F2 would open no cell
    // editor.
    grid->SetOptions(grid->Options() | dgEditing);
    Zeige();
    grid->SetFocus();
    kv::test::DrueckeTaste(grid, VK_F2);
    ASSERT_TRUE(grid->EditorMode());
    TInplaceEdit* e = grid->InplaceEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(brow->feld->Left(), e->Left());
    EXPECT_EQ(brow->feld->Width(), e->Width());
    EXPECT_EQ(brow->feld->Height(), e->Height());
    // The field sits lower by the title row's height less 2 pixels: with a title row of 20 and an
    // editor at 40 it would be at 58.
    EXPECT_EQ(brow->feld->Top(), e->Top() + grid->RowHeights(0) - 2);
}

}  // namespace
