// Grid cells painted by the layout engine on real grids of a shown window: header bands, row
// backgrounds and bars, right-aligned numbers, sub-columns of a record list's short layout, the
// band column's unknown code and the rows of a data grid marked through its selected rows.
#include "common/layout_bild.h"
#include "common/layout_fixture.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/extctrls.h"
#include "ui/widgets/grafik_farben.h"

#include <functional>

namespace {

TColor P(TColor c, float p) {
    ToGrafikFarben g;
    return g.GetColorProzent_gc(c, p);
}
// Each channel within tol of the other colour's.
bool Nahe(TColor a, TColor b, int tol) {
    for (int sh = 0; sh <= 16; sh += 8)
        if (std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)) > tol) return false;
    return true;
}
// A colour as the screen shows it (the palette flag dropped).
TColor Sicht(TColor c) { return c & 0x00FFFFFF; }

// A record list in its short layout: its grids are owned by it.
struct KurzListe : TPanel, IqkBrowLayout {
    explicit KurzListe(TComponent* o) : TPanel(o) {}
    enumbrLayoutInhalt layout = ebrLayoutKurz;
    Integer bilder = 0;
    void SetEditorModus(bool) override {}
    TFont* GridAnzeigeFont() override { return nullptr; }
    TFont* DatenListeFont() override { return nullptr; }
    double FScale() const override { return 1; }
    void ScaleBrow(double) override {}
    enumbrLayoutInhalt GetbrLayout() const override { return layout; }
    void internselect_ZeichneImg(TCanvas&, const TRect&) override { ++bilder; }
};

class Gridmaler : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        GlobZellenMarkierFarbe = 0x00800000;
        GlobListenFarbe2 = 0x02EFFFFF;
        GlobListenFarbe1 = 0x00FFFFFF;
        GlobListenSchriftFarbe = 0;
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 700, 320);
    }
    void TearDown() override {
        form.reset();
        LayoutTest::TearDown();
    }
    // A string grid of four columns and six rows (one fixed) on the form, owned by owner.
    TStringGrid* Grid(TComponent* owner = nullptr) {
        auto* g = new TStringGrid(owner ? owner : form.get());
        g->SetParent(form.get());
        g->SetBounds(10, 10, 660, 200);
        g->SetColCount(4);
        g->SetRowCount(6);
        g->SetFixedCols(0);
        g->SetDefaultColWidth(160);
        g->SetDefaultRowHeight(24);
        g->SetDefaultDrawing(false);
        g->SetCells(0, 0, u"Rufzeichen");
        g->SetCells(1, 0, u"Band");
        g->SetCells(2, 0, u"Punkte");
        g->SetCells(3, 0, u"Name");
        g->OnDrawCell = [this, g](TObject*, Integer c, Integer r, const TRect& rect, TGridDrawState) {
            if (r == 0) E().ZeichneStringGridHeader(g, rect, c, 1.0, false, puffer ? &fb : nullptr,
                                                    puffer ? &vb : nullptr, false);
            else E().ZeichneStringGridRow(g, rect, r, c, puffer ? &fb : nullptr, puffer ? &vb : nullptr,
                                          r == aktuell, r == maus, true);
        };
        return g;
    }
    std::unique_ptr<TBitmap> Bild(const std::string& name) {
        form->Show();
        Application->ProcessMessages();
        return FormBild(form.get(), name);
    }
    TColor At(TBitmap& b, TControl* c, Integer x, Integer y) {
        const TPoint p = ImFormBild(form.get(), c, x, y);
        return b.Canvas().Pixels(p.X, p.Y);
    }
    // The leftmost and rightmost column of r in which some pixel differs from the colour hg.
    std::pair<Integer, Integer> Tinte(TBitmap& b, TControl* c, const TRect& r, TColor hg) {
        Integer l = -1, rr = -1;
        for (Integer x = r.Left; x < r.Right; ++x)
            for (Integer y = r.Top; y < r.Bottom; ++y)
                if (At(b, c, x, y) != hg) {
                    if (l < 0) l = x;
                    rr = x;
                    break;
                }
        return {l, rr};
    }
    // The pixels of a cell's text band, as a pattern to compare cells by.
    std::vector<TColor> Muster(TBitmap& b, TControl* c, const TRect& r) {
        std::vector<TColor> m;
        for (Integer y = r.Top + 2; y < r.Bottom - 2; ++y)
            for (Integer x = r.Left + 2; x < r.Left + 60; ++x) m.push_back(At(b, c, x, y));
        return m;
    }

    std::unique_ptr<TqkForm> form;
    TBitmap fb, vb;
    bool puffer = false;
    Integer aktuell = -1, maus = -1;
};

TEST_F(Gridmaler, ClassicHeaderIsOneColourAndRowsAlternate) {
    Schema(eFarbschemaKV2, false);
    L().HGColorEingFenster_gc = 0x00D0C0B0;
    TStringGrid* g = Grid();
    aktuell = 3;
    auto b = Bild("gridmaler_klassisch");
    ASSERT_TRUE(b);
    const TRect h = g->CellRect(3, 0);
    // No gradient and no bottom line: the header right of its title is the plain colour.
    for (Integer y = h.Top; y < h.Bottom; ++y) EXPECT_EQ(At(*b, g, h.Right - 5, y), TColor(0xD0C0B0)) << y;
    const TColor zeilen[] = {0xEFFFFF, 0xFFFFFF, 0x800000, 0xFFFFFF, 0xEFFFFF};
    for (Integer r = 1; r <= 5; ++r) {
        const TRect z = g->CellRect(3, r);
        EXPECT_EQ(At(*b, g, z.Right - 5, (z.Top + z.Bottom) / 2), zeilen[r - 1]) << r;
    }
}

TEST_F(Gridmaler, NewLayoutHeaderAndBars) {
    Schema(eFarbschemaBuntKV5);  // new layout without the new-layout-only switch
    L().HGColorEingFenster_gc = 0x00806040;
    TStringGrid* g = Grid();
    g->SetOptions(g->Options() | goHorzLine | goVertLine);
    g->SetCells(0, 2, u"DL1ABC");
    maus = 1;      // an empty row 1 under the mouse still gets its bar
    aktuell = 3;   // an empty current row gets none
    for (bool mitPuffer : {false, true}) {
        SCOPED_TRACE(mitPuffer);
        puffer = mitPuffer;
        g->Invalidate();
        auto b = Bild(mitPuffer ? "gridmaler_neu_puffer" : "gridmaler_neu");
        ASSERT_TRUE(b);
        // The grid lines are switched off by the first header cell.
        EXPECT_FALSE(g->Options() & goHorzLine);
        // The header: a gradient from C + 100 % at the top toward C + 60 %, a line in C − 10 % at
        // its bottom.
        const TRect h = g->CellRect(3, 0);
        const TColor C = 0x806040;
        EXPECT_TRUE(Nahe(At(*b, g, h.Right - 5, h.Top + 3), P(C, 100), 12)) << std::hex << At(*b, g, h.Right - 5, h.Top + 3);
        EXPECT_TRUE(Nahe(At(*b, g, h.Right - 5, h.Bottom - 3), P(C, 60), 12)) << std::hex << At(*b, g, h.Right - 5, h.Bottom - 3);
        EXPECT_EQ(At(*b, g, h.Right - 5, h.Bottom - 1), P(C, -10));
        // The title reads on the lightened band: dark text on the dark window colour's band.
        EXPECT_GT(ZaehleFarbe(*b, form.get(), g, TRect{h.Left, h.Top, h.Left + 60, h.Bottom}, 0x111111), 0);
        const TRect r1 = g->CellRect(3, 1), r3 = g->CellRect(3, 3);
        const TColor oben1 = At(*b, g, r1.Right - 5, r1.Top + 2), unten1 = At(*b, g, r1.Right - 5, r1.Bottom - 4);
        EXPECT_NE(oben1, unten1) << "bar of row 1";
        EXPECT_EQ(At(*b, g, r3.Right - 5, r3.Top + 2), At(*b, g, r3.Right - 5, r3.Bottom - 4)) << "no bar";
        EXPECT_EQ(At(*b, g, r3.Right - 5, r3.Top + 2), Sicht(P(0x800000, -10)));
        // The bar runs from the background lifted by half down to the background.
        EXPECT_TRUE(Nahe(unten1, Sicht(P(P(0x800000, 90), -10)), 6)) << std::hex << unten1;
        EXPECT_TRUE(Nahe(oben1, P(Sicht(P(P(0x800000, 90), -10)), 50), 6)) << std::hex << oben1;
    }
}

TEST_F(Gridmaler, RightAlignedNumbersAndTheBandColumn) {
    Schema(eFarbschemaKV2, false);
    TStringGrid* g = Grid();
    g->SetCells(2, 1, u"1234,5");
    g->SetCells(2, 2, u"12a");
    g->SetCells(1, 1, u"???");
    g->SetCells(1, 3, u"60m");
    g->SetCells(0, 1, u"???");
    g->SetCells(0, 3, u"60m");
    g->SetCells(3, 1, u"\u0416\u0443\u043A");  // Cyrillic, drawn as itself
    g->SetCells(3, 3, u"???");
    auto b = Bild("gridmaler_ausrichtung");
    ASSERT_TRUE(b);
    const TRect z1 = g->CellRect(2, 1), z2 = g->CellRect(2, 2);
    const auto [l1, r1] = Tinte(*b, g, z1, 0xEFFFFF);
    EXPECT_NEAR(r1, z1.Right - 10, 2);
    const auto [l2, r2] = Tinte(*b, g, z2, 0xFFFFFF);
    EXPECT_NEAR(l2, z2.Left + 2, 2);
    EXPECT_LT(r2, z2.Left + 40);
    // "???" reads as "60m" in the band column only.
    EXPECT_EQ(Muster(*b, g, g->CellRect(1, 1)), Muster(*b, g, g->CellRect(1, 3)));
    EXPECT_NE(Muster(*b, g, g->CellRect(0, 1)), Muster(*b, g, g->CellRect(0, 3)));
    EXPECT_NE(Muster(*b, g, g->CellRect(3, 1)), Muster(*b, g, g->CellRect(3, 3)));
    // A larger font measures the number anew: it still ends 10 pixels before the edge.
    g->Font().SetSize(16);
    g->Invalidate();
    auto gross = Bild("gridmaler_ausrichtung_gross");
    ASSERT_TRUE(gross);
    const auto [lg, rg] = Tinte(*gross, g, z1, 0xEFFFFF);
    EXPECT_NEAR(rg, z1.Right - 10, 2);
    EXPECT_LT(lg, l1 - 10);
}

TEST_F(Gridmaler, ShortLayoutSubColumns) {
    Schema(eFarbschemaKV2, false);
    auto* liste = new KurzListe(form.get());
    TStringGrid* g = Grid(liste);
    g->SetColWidths(0, 620);
    g->SetCells(0, 1, u"ab[10]cd[20]ef");
    g->SetCells(1, 0, u"verborgen");
    auto b = Bild("gridmaler_kurz");
    ASSERT_TRUE(b);
    const Integer acht = g->Canvas().TextWidth(u"8");
    const TRect z = g->CellRect(0, 1);
    const Integer f2 = z.Left + 10 * acht + 1, f3 = f2 + 20 * acht + 1;
    const TColor hg = 0xEFFFFF;
    EXPECT_NEAR(Tinte(*b, g, TRect{z.Left, z.Top, f2, z.Bottom}, hg).first, z.Left + 2, 2);
    EXPECT_NEAR(Tinte(*b, g, TRect{f2, z.Top, f3, z.Bottom}, hg).first, f2 + 2, 2);
    EXPECT_NEAR(Tinte(*b, g, TRect{f3, z.Top, z.Right, z.Bottom}, hg).first, f3 + 2, 2);
    EXPECT_LT(Tinte(*b, g, TRect{z.Left, z.Top, f2, z.Bottom}, hg).second, z.Left + 6 * acht);
    // The list's mark picture is asked for every data cell.
    EXPECT_GT(liste->bilder, 0);
    // Beyond the fixed columns the short layout's header titles stay empty.
    const TRect h = g->CellRect(1, 0);
    const TColor kopf = At(*b, g, h.Right - 3, h.Top + 3);
    EXPECT_EQ(Tinte(*b, g, TRect{h.Left + 1, h.Top, h.Right - 1, h.Bottom}, kopf).first, -1);
}

TEST_F(Gridmaler, DataGridRowAmongTheSelectedRowsIsMarked) {
    Schema(eFarbschemaKV2, false);
    TQsoAbfrage daten(5);
    auto* g = new TDBGrid(form.get());
    g->SetParent(form.get());
    g->SetBounds(10, 10, 500, 200);
    g->SetOptions(g->Options() | dgMultiSelect);
    g->SetDataSource(&daten.src);
    daten.q.Open();
    daten.q.SetRecNo(3);
    g->SelectedRows().SetCurrentRowSelected(true);
    daten.q.SetRecNo(1);
    g->SetDefaultDrawing(false);
    g->OnDrawColumnCell = [&](TObject* s, const TRect& r, Integer, TColumn* col, TGridDrawState st) {
        E().ZeichneDBGridRow(s, r, nullptr, nullptr, false, false, st & ~(gdSelected | gdRowSelected | gdFocused),
                             false, false, false, false, 0, 0, 0, u"");
        if (col && col->Field()) g->Canvas().TextOut(r.Left + 2, r.Top + 2, col->Field()->AsString());
    };
    auto b = Bild("gridmaler_dbgrid");
    ASSERT_TRUE(b);
    const TRect z3 = g->CellRect(g->Columns().Count(), 3), z2 = g->CellRect(g->Columns().Count(), 2);
    EXPECT_EQ(At(*b, g, z3.Right - 4, (z3.Top + z3.Bottom) / 2), TColor(0x800000));
    EXPECT_NE(At(*b, g, z2.Right - 4, (z2.Top + z2.Bottom) / 2), TColor(0x800000));
}

}  // namespace
