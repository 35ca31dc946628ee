// The painted panel grid over a query on an SQLite table: the empty-list notice, the remembered
// panels, the pattern background and panel sizes, and child keys reaching it through its painted
// panel.
#include "ui_fixture.h"

#include "common/form_bild.h"
#include "platform/db/tests/common/qso_abfrage.h"
#include "platform/vcl/input_sim.h"
#include "ui/widgets/qk_brow_besitzer.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_panel.h"

namespace {

// Derives from the painted panel, because the key tests need that kind of parent around the grid.
// It offers no editor field.
class TBrowAttrappe : public TqkPaintPanel, public IqkBrowGridBesitzer {
public:
    explicit TBrowAttrappe(TqkForm* f) : TqkPaintPanel(f), form_(f) {}
    TqkForm* BrowSkalForm() override { return form_; }
    TWinControl* EditorModusEdit() override { return nullptr; }

private:
    TqkForm* form_;
};

class QkPaintDBCtrlGridTest : public UiTest {
protected:
    std::unique_ptr<TQsoAbfrage> daten;
    std::unique_ptr<TqkForm> form;
    TBrowAttrappe* brow = nullptr;
    TqkPaintDBCtrlGrid* grid = nullptr;

    // Builds the whole scene anew. When it is called a second time in a test, form must be reset
    // beforehand: daten is replaced first, and the old grid would still be bound to the query
    // being destroyed.
    void Baue(int zeilen, TWinControl* eltern = nullptr) {
        daten = std::make_unique<TQsoAbfrage>(zeilen);
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"PanelGridForm");
        form->SetBounds(60, 60, 380, 320);
        brow = new TBrowAttrappe(form.get());
        brow->SetParent(form.get());
        brow->SetBounds(10, 10, 350, 290);
        grid = new TqkPaintDBCtrlGrid(brow);
        grid->SetParent(eltern ? eltern : brow);
        grid->SetPanelHeight(60);
        grid->SetBounds(5, 5, 330, 270);
        grid->SetDataSource(&daten->src);
        // The grid moves the query to the record of the panel being painted, so the handler simply
        // reads the current fields. The clear brush keeps the text from covering the panel's
        // background.
        grid->OnPaintPanel = [this](TDBCtrlGrid* g, Integer) {
            TCanvas& cv = g->Canvas();
            cv.Brush().SetStyle(bsClear);
            cv.TextOut(10, 8, daten->q.FieldByName(u"Call").AsString());
            cv.TextOut(10, 28, daten->q.FieldByName(u"Name").AsString());
        };
        daten->q.Open();
    }
    void TearDown() override {
        form.reset();
        daten.reset();
        // The painter hook is global and a test's lambda refers to that test's local vector, so it
        // has to be emptied before another test paints.
        QkMusterMaler() = TqkMusterMalerDienste{};
        UiTest::TearDown();
    }
    void Zeige() {
        form->Show();
        WarteBis([&] { return form->Visible(); });
        Application->ProcessMessages();
    }
};

TEST_F(QkPaintDBCtrlGridTest, AnEmptyListWithOnePanelSlotShowsTheNotice) {
    Baue(0);
    // A grid 270 pixels high holds only one panel of 200, which makes the single slot the notice
    // depends on.
    grid->SetPanelHeight(200);
    grid->SetBounds(5, 5, 330, 270);
    ASSERT_EQ(grid->ColCount() * grid->RowCount(), 1);
    int ueberschrift = 0;
    grid->OnDrawueberschrift = [&] { ++ueberschrift; };
    Zeige();
    grid->Repaint();
    EXPECT_GT(ueberschrift, 0);
    SaveFormScreenshot(form.get(), u"qkpaintdbctrlgrid-leer");
    auto bild = FormBild(form.get());
    const TRect mitte = Rect(0, 100, grid->Width(), 170);
    EXPECT_GT(ZaehleFarbe(*bild, form.get(), grid, mitte, 0x999999), 40) << "mid grey on a light grid";

    grid->SetColor(0x302020);
    grid->Repaint();
    bild = FormBild(form.get());
    EXPECT_GT(ZaehleFarbe(*bild, form.get(), grid, mitte, 0xCCCCCC), 40) << "light grey on a dark grid";

    grid->SetPanelHeight(60);
    grid->SetBounds(5, 5, 330, 270);
    ASSERT_GT(grid->RowCount(), 1);
    grid->Repaint();
    bild = FormBild(form.get());
    EXPECT_EQ(ZaehleFarbe(*bild, form.get(), grid, Rect(0, 0, grid->Width(), grid->Height()), 0xCCCCCC), 0)
        << "several slots: no notice";
}

TEST_F(QkPaintDBCtrlGridTest, RemembersUpToTenHighlightedPanels) {
    Baue(3);
    grid->AddDrawIndex(4);
    grid->AddDrawIndex(4);
    // Indexes are kept one higher, 4 as 5, so that 0 can stand for a free place and panel 0 can
    // still be remembered.
    EXPECT_EQ(grid->drawindex[0], 5);
    EXPECT_EQ(grid->drawindex[1], 0) << "an index already remembered changes nothing";
    // Nine places are left after the first entry: 10 to 18 fill them as 11 to 19, and 19, which
    // would be kept as 20, finds none.
    for (Integer i = 10; i < 20; ++i) grid->AddDrawIndex(i);
    EXPECT_EQ(grid->drawindex[9], 19);
    EXPECT_EQ(std::count(grid->drawindex.begin(), grid->drawindex.end(), 20), 0) << "the eleventh is dropped";
    // With this flag set an add has no effect; the list is emptied first, so that an entry would
    // show.
    grid->ignorieredrawindex = true;
    grid->LoescheDrawindexe();
    grid->AddDrawIndex(1);
    EXPECT_FALSE(grid->DrawIndexeVorhanden());
    grid->ignorieredrawindex = false;
    grid->AddDrawIndex(1);
    EXPECT_TRUE(grid->DrawIndexeVorhanden());
}

TEST_F(QkPaintDBCtrlGridTest, PanelsFillTheWidthAndThePatternTheRoomAround) {
    Baue(3);
    grid->SetColCount(2);
    grid->SetBounds(5, 5, 203, 250);
    // 203 / 2 gives 101 with 1 pixel over, and 250 / 60 gives 4 whole rows.
    EXPECT_EQ(grid->PanelWidth(), 101);
    EXPECT_EQ(grid->RowCount(), 4);
    // Width 0 and a height below one panel would both give 0 by division; each result is raised to
    // 1.
    grid->SetBounds(5, 5, 0, 10);
    EXPECT_EQ(grid->PanelWidth(), 1) << "never 0";
    EXPECT_EQ(grid->RowCount(), 1);
    grid->SetBounds(5, 5, 203, 250);

    std::vector<TRect> gemalt;
    QkMusterMaler().Paint = [&](enumPaintPanelMuster m, enumThemaMusterID, TControl* c, TCanvas& cv, const TRect& r) {
        EXPECT_EQ(m, ePaintPSeitenHell);
        EXPECT_EQ(c, grid);
        gemalt.push_back(r);
        cv.Brush().SetColor(0x40A040);
        cv.FillRect(r);
        return true;
    };
    grid->SetMuster(ePaintPSeitenHell);
    Zeige();
    // Drops what showing the form painted, so that the rectangles below belong to this one
    // repaint.
    gemalt.clear();
    grid->Repaint();
    ASSERT_EQ(gemalt.size(), 2u);
    // Panels count from 0, so panel 3 is the first slot without one of the three records.
    EXPECT_EQ(gemalt[0], Rect(0, grid->GetPanelRect(3).Top - 1, 203, 250)) << "below the shown records";
    // Two columns of 101 end at 202, which leaves a strip one pixel wide.
    EXPECT_EQ(gemalt[1], Rect(202, 0, 203, 250)) << "the strip right of the columns";
    SaveFormScreenshot(form.get(), u"qkpaintdbctrlgrid-muster");

    form.reset();
    schema = eFarbschemaKontrastKV5;
    Baue(3);
    grid->SetMuster(ePaintPSeitenHell);
    EXPECT_EQ(grid->Muster(), ePaintPNone);
    Zeige();
    gemalt.clear();
    grid->Repaint();
    EXPECT_TRUE(gemalt.empty()) << "without a pattern the grid paints as the base grid";
}

TEST_F(QkPaintDBCtrlGridTest, TheStartedLibraryPaintsTheRoomWithThePatternPainter) {
    Baue(1);
    // Lime marks the grid's own background, so its share of the room tells whether the painter
    // covered it.
    grid->SetColor(clLime);
    grid->SetMuster(ePaintPListItem);
    Zeige();
    auto bild = FormBild(form.get(), "qkpaintdbctrlgrid-seitenmuster");
    ASSERT_TRUE(bild);
    // Below the one shown record the room is drawn by the program's pattern painter (here as a
    // list item), not left in the grid's own colour.
    const TRect raum{5, grid->GetPanelRect(1).Top + 2, grid->Width() - 5, grid->Height() - 2};
    const Integer flaeche = (raum.Right - raum.Left) * (raum.Bottom - raum.Top);
    ASSERT_GT(flaeche, 0);
    EXPECT_LT(ZaehleFarbe(*bild, form.get(), grid, raum, clLime), flaeche / 10);
}

TEST_F(QkPaintDBCtrlGridTest, AChildKeyReachesTheGridThroughItsPaintedPanel) {
    Baue(10);
    std::vector<std::pair<TObject*, Word>> tasten;
    grid->OnKeyDown = [&](TObject* s, Word& k, TShiftState sh) {
        tasten.emplace_back(s, k);
        EXPECT_EQ(sh, 0u);
    };
    Zeige();
    grid->SetFocus();
    // Ten records leave room to move, so an unchanged Id shows that the key did not get as far as
    // the record cursor.
    const Integer vorher = daten->Id();
    kv::test::DrueckeTaste(grid, VK_DOWN);
    ASSERT_EQ(tasten.size(), 1u);
    EXPECT_EQ(tasten[0].first, grid);
    EXPECT_EQ(tasten[0].second, VK_DOWN);
    EXPECT_EQ(daten->Id(), vorher) << "the key went to the handler and no further";
    SaveFormScreenshot(form.get(), u"qkpaintdbctrlgrid");

    // A control in the panel that is no grid: the panel only notes the key.
    auto* e = new TEdit(form.get());
    e->SetParent(brow);
    e->SetBounds(5, 280, 100, 21);
    kv::test::TippeText(e, u"ab");
    EXPECT_EQ(e->Text(), u"ab");
    EXPECT_EQ(tasten.size(), 1u);
}

TEST_F(QkPaintDBCtrlGridTest, OutsideAPaintedPanelTheGridMovesByItself) {
    Baue(10);
    form->SetBounds(60, 60, 380, 320);
    // The owner is still the painted panel, but the parent is now the form. The parent decides the
    // key's way: here the handler runs once and the record moves on as well.
    grid->SetParent(form.get());
    int gesehen = 0;
    grid->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++gesehen; };
    Zeige();
    grid->SetFocus();
    const Integer vorher = daten->Id();
    kv::test::DrueckeTaste(grid, VK_DOWN);
    EXPECT_EQ(gesehen, 1) << "its own key handler once";
    EXPECT_EQ(daten->Id(), vorher + 1);
}

}  // namespace
