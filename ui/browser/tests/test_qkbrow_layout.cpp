// The layout engine's list look on a real record list: view and sort menus, grid lines, footer
// sizes and the rounded frame of the new layout, the list window's panels; and the grid painters
// reaching the list's layout and mark pictures through its string grid.
#include "common/brow_fixture.h"

#include "foundation/dictionary.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"

#include <cstdlib>
#include <filesystem>

using namespace browtest;

namespace {

// Counts the mark pictures the painters ask the list for.
struct ZaehlSelect : TqkBrowSelect {
    using TqkBrowSelect::TqkBrowSelect;
    void ZeichneImg(TCanvas&, const TRect&) override { ++*bilder; }
    int* bilder = nullptr;
};

class QkBrowLayoutTest : public BrowTest {
protected:
    void SetUp() override {
        BrowTest::SetUp();
        BrowAnzeigeDienste().Select = [this](TqkBrow* b) {
            auto s = std::make_unique<ZaehlSelect>(b);
            s->bilder = &bilder;
            return s;
        };
    }
    void TearDown() override {
        BrowTest::TearDown();
        BrowAnzeigeDienste().Select = nullptr;
    }
    void Schema(enumFarbschema s, bool neu) {
        oSetups->getLayout()->FarbschemaIntern = s;
        oSetups->getLayout()->LayoutKv5_intern = neu ? 1 : 0;
    }
    Integer H(Integer n) { return form->Wert2ScreenX(n, eFontFaktorHeight); }
    // The shown form as a picture (kept under KORVANE_SCREENS when that is set).
    std::unique_ptr<TBitmap> Bild(const std::string& name) {
        form->Show();
        Pumpe();
        const char* env = std::getenv("KORVANE_SCREENS");
        const bool eigen = !env || !*env;
        const auto dir = eigen ? std::filesystem::temp_directory_path() / ("kv_brow_bild_" + std::to_string(getpid()))
                               : std::filesystem::path(env);
        if (eigen) setenv("KORVANE_SCREENS", dir.c_str(), 1);
        const bool ok = SaveFormScreenshot(form.get(), Utf8ToString(name));
        if (eigen) unsetenv("KORVANE_SCREENS");
        if (!ok) return nullptr;
        auto b = std::make_unique<TBitmap>();
        b->LoadFromFile(Utf8ToString((dir / (name + ".png")).string()));
        if (eigen) std::filesystem::remove_all(dir);
        return b;
    }
    int bilder = 0;
};

TEST_F(QkBrowLayoutTest, TheListTakesTheNewLayoutLook) {
    Schema(eFarbschemaNo, true);
    TqkBrow* b = Liste();
    for (int i = 1; i <= 12; ++i) b->tsAnsicht->Add(u"Ansicht " + IntToStr(i));
    b->tsansichtindex = 2;
    b->brAbgerundet = true;
    TStringGrid* sg = b->BrowStringGridCtrl->Grid;
    ASSERT_NE(sg, nullptr);
    sg->SetOptions(sg->Options() | goHorzLine | goVertLine);

    oLayout->BrowserKv4(b);
    EXPECT_TRUE(b->kv5layout);
    EXPECT_EQ(sg->Options() & (goHorzLine | goVertLine), 0u);
    EXPECT_EQ(b->SortLabel->Caption(), Uebersetze(u"S&ortierung:"));
    ASSERT_NE(b->SortlistMenu, nullptr);
    EXPECT_EQ(b->SortlistMenu->Owner(), b);
    ASSERT_NE(b->AnsichtMenu, nullptr);
    ASSERT_EQ(b->AnsichtMenu->Items().Count(), 12);
    for (Integer i = 0; i < 12; ++i) {
        TMenuItem* it = b->AnsichtMenu->Items().Items(i);
        EXPECT_EQ(it->Checked(), i == 2) << i;
        EXPECT_EQ(it->Break(), i == 10 ? mbBarBreak : mbNone) << i;
    }
    // The view items measure through the engine's popup painters at the list's scale.
    Integer w = 0, h = 0;
    TBitmap leinwand(10, 10);
    b->AnsichtMenu->Items().Items(0)->OnMeasureItem(b->AnsichtMenu->Items().Items(0), &leinwand.Canvas(), w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(b->footerpanelheight, H(38));
    EXPECT_EQ(b->footerpanelobrand, H(6));
    EXPECT_EQ(sg->RowHeights(0), H(32));
    EXPECT_EQ(b->GridUntergrund->Muster(), ePaintPSeitenAbgerundetO);
    EXPECT_EQ(b->FooterPanel->Muster(), ePaintPSeitenAbgerundetU);
    EXPECT_EQ(b->GridUntergrund->BevelOuter(), bvNone);

    // A second call makes no second menus.
    TPopupMenu* sort = b->SortlistMenu;
    TPopupMenu* ansicht = b->AnsichtMenu;
    oLayout->BrowserKv4ohneKey(b);
    EXPECT_EQ(b->SortlistMenu, sort);
    EXPECT_EQ(b->AnsichtMenu, ansicht);
    EXPECT_EQ(ansicht->Items().Count(), 12);

    // The list window's panels around it.
    oLayout->AnpassungLayoutBrow(form.get(), nullptr, nullptr, nullptr, nullptr, b, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, 30, nullptr, nullptr, nullptr, nullptr, false, false, false, 0);
    EXPECT_TRUE(b->freeohnespalten);
    EXPECT_EQ(b->HeadPanel->Height(), H(20));

    // The classic layout keeps the grid lines of a fresh list.
    Schema(eFarbschemaKV2, false);
    TqkBrow* alt = Liste();
    alt->BrowStringGridCtrl->Grid->SetOptions(alt->BrowStringGridCtrl->Grid->Options() | goHorzLine);
    oLayout->BrowserKv4(alt);
    EXPECT_FALSE(alt->kv5layout);
    EXPECT_NE(alt->BrowStringGridCtrl->Grid->Options() & goHorzLine, 0u);
    EXPECT_EQ(alt->GridUntergrund->BevelOuter(), bvLowered);
}

TEST_F(QkBrowLayoutTest, GridPaintersReadTheListsLayoutAndMarks) {
    Schema(eFarbschemaKV2, false);
    oSetups->getLayout()->HGColorEingFenster_gc = 0x00D0C0B0;
    TqkBrow* b = Liste(700, 300);
    TStringGrid* g = b->BrowStringGridCtrl->Grid;
    for (TqkBrowAnzeigeCtrl* a : std::initializer_list<TqkBrowAnzeigeCtrl*>{b->BrowDBGridCtrl.get(), b->BrowDBListeCtrl.get()})
        if (a->DBControl()) a->DBControl()->SetVisible(false);
    g->SetVisible(true);
    g->SetAlign(alNone);
    g->SetBounds(0, 0, 660, 120);
    g->SetColCount(3);
    g->SetRowCount(3);
    g->SetFixedCols(0);
    g->SetFixedRows(1);
    g->SetDefaultColWidth(200);
    g->SetDefaultRowHeight(24);
    g->SetDefaultDrawing(false);
    for (Integer c = 0; c < 3; ++c) g->SetCells(c, 0, u"Spalte " + IntToStr(c));
    g->SetCells(0, 1, u"DL1ABC[10]Anna[10]");
    g->OnDrawCell = [g](TObject*, Integer c, Integer r, const TRect& rect, TGridDrawState) {
        if (r == 0) oLayout->ZeichneStringGridHeader(g, rect, c, 1.0, false, nullptr, nullptr, false);
        else oLayout->ZeichneStringGridRow(g, rect, r, c, nullptr, nullptr, false, false, false);
    };
    // Ink in the title area of header cell c.
    auto tinte = [&](TBitmap& bild, Integer c) {
        const TRect r = g->CellRect(c, 0);
        Integer n = 0;
        for (Integer y = r.Top + 2; y < r.Bottom - 2; ++y)
            for (Integer x = r.Left + 2; x < r.Left + 80; ++x) {
                const TPoint s = g->ClientToScreen(Point(x, y));
                const TPoint o = form->ClientToScreen(Point(0, 0));
                n += bild.Canvas().Pixels(s.X - o.X, s.Y - o.Y) != TColor(0xD0C0B0);
            }
        return n;
    };
    auto tabelle = Bild("brow_layout_tabelle");
    ASSERT_TRUE(tabelle);
    EXPECT_GT(tinte(*tabelle, 1), 0);
    EXPECT_GT(bilder, 0);  // every data cell asks the list for its mark picture

    // The short layout leaves the titles right of the fixed columns empty.
    b->brLayout = ebrLayoutKurz;
    g->Invalidate();
    auto kurz = Bild("brow_layout_kurz");
    ASSERT_TRUE(kurz);
    EXPECT_GT(tinte(*kurz, 0), 0);
    EXPECT_EQ(tinte(*kurz, 1), 0);
}

}  // namespace
