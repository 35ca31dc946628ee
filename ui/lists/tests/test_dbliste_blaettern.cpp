// Moving through the data list: pages over a grid of tiles, the keys with and without Shift and
// Ctrl, the window's own key handler, the scroll bar, the panel height of list layout 1 and the
// deferred repaint.
#include "test_dbliste_fixture.h"

#include "platform/vcl/messages.h"
#include "platform/vcl/smallctrls.h"

using namespace dblistetest;

namespace {

class DBListeBlaetternTest : public DBListeTest {
protected:
    Integer RecNo() { return D().GetDataSet()->RecNo(); }
    // Tiles of a third of the grid's width and a fifth of its height.
    void DreiMalFuenf() {
        TqkPaintDBCtrlGrid* g = D().Grid;
        g->SetPanelWidth(g->ClientWidth() / 3);
        g->SetPanelHeight(g->ClientHeight() / 5);
    }
};

TEST_F(DBListeBlaetternTest, PagesAndLinesOverThreeByFivePanels) {
    Fuelle(100);
    Liste(1);
    DreiMalFuenf();
    D().FirstPage();
    D().PageDown();
    EXPECT_EQ(RecNo(), 13);  // a screen less one line of panels
    D().LineDown();
    EXPECT_EQ(RecNo(), 16);
    D().PageUp();
    EXPECT_EQ(RecNo(), 4);
    D().LineUp();
    EXPECT_EQ(RecNo(), 1);
    D().LastPage();
    EXPECT_EQ(RecNo(), 100);
    // Panels down first: a page is one column of panels.
    D().Grid->SetOrientation(goHorizontal);
    D().FirstPage();
    D().PageDown();
    EXPECT_EQ(RecNo(), 6);
}

TEST_F(DBListeBlaetternTest, KeysMoveMarkAndReachTheWindow) {
    Fuelle(100);
    TqkBrow* b = Liste(1);
    DreiMalFuenf();
    std::vector<Integer> modi;
    b->OnAddSelectRow = [&](Integer m) { modi.push_back(m); };
    bool weiter = true;
    int weitergereicht = 0;
    b->OnProcessPostCommand = [&] { return ++weitergereicht, weiter; };
    std::vector<Word> fensterTasten;
    form->OnKeyDown = [&](TObject*, Word& k, TShiftState) {
        fensterTasten.push_back(k);
        if (k == VK_F5) k = 0;
    };
    D().FirstPage();
    EXPECT_TRUE(D().iProcessPostCommand(ssShift, VK_NEXT, false));
    EXPECT_EQ(RecNo(), 13);
    DreiMalFuenf();  // the repaint after a Shift key lays the list out anew
    EXPECT_TRUE(D().iProcessPostCommand(ssShift | ssCtrl, VK_DOWN, false));
    EXPECT_EQ(RecNo(), 16);
    EXPECT_EQ(modi, (std::vector<Integer>{2, 3}));
    EXPECT_TRUE(D().iProcessPostCommand(ssCtrl, VK_END, false));
    EXPECT_EQ(RecNo(), 100);
    EXPECT_TRUE(D().iProcessPostCommand(ssCtrl, VK_HOME, false));
    EXPECT_EQ(RecNo(), 1);
    // A Shift key without a table entry is not handled, whatever the list answered.
    EXPECT_FALSE(D().iProcessPostCommand(ssShift, VK_F3, false));
    EXPECT_EQ(weitergereicht, 1);
    // What nobody handles reaches the window; a key it sets to 0 counts as handled.
    weiter = false;
    EXPECT_TRUE(D().iProcessPostCommand(0, VK_F5, false));
    EXPECT_FALSE(D().iProcessPostCommand(0, VK_F6, false));
    EXPECT_EQ(fensterTasten, (std::vector<Word>{VK_F3, VK_F5, VK_F6}));
    EXPECT_EQ(b->brLastComm, 0);
    D().iProcessPostCommand(0, VK_RETURN, false);
    EXPECT_EQ(b->brLastComm, 3);
}

TEST_F(DBListeBlaetternTest, ArrowRightScrollsHiddenColumnsBeforeItMovesARecord) {
    Fuelle(20);
    Liste(1);
    D().Alltextwidth = D().Grid->Width() + 500;
    D().FirstPage();
    EXPECT_TRUE(D().iProcessPostCommand(0, VK_RIGHT, false));
    EXPECT_LT(D().linksstart, 0);
    EXPECT_EQ(RecNo(), 1);
    liste->brLayout = ebrLayoutIcons;
    D().iProcessPostCommand(0, VK_RIGHT, false);
    EXPECT_EQ(RecNo(), 2);
}

TEST_F(DBListeBlaetternTest, TheScrollBarMovesByItsShareOfTheRows) {
    Fuelle(1000);
    TqkBrow* b = Liste(1);
    TScrollBar* bar = b->VertScrollBar;
    bar->SetMax(100);
    TDataSet* ds = D().GetDataSet();
    auto zieh = [&](Integer von, Integer nach) {
        ds->SetRecNo(von * 10 + 1);
        bar->SetPosition(nach);
        Integer pos = nach;
        D().OnScroll(bar, scTrack, pos);
        return RecNo();
    };
    EXPECT_EQ(zieh(20, 30), 301);
    EXPECT_EQ(zieh(50, 0), 1);
    EXPECT_EQ(zieh(50, 100), 1000);
    EXPECT_EQ(zieh(50, 97), 1000);  // within the last five units, more than ten away
    EXPECT_EQ(zieh(20, 3), 1);      // near the top from further down
    // The bar follows the cursor.
    ds->SetRecNo(501);
    EXPECT_EQ(bar->Position(), 50);
    // Lines move by one line of panels.
    ds->First();
    Integer pos = 0;
    D().OnScroll(bar, scLineDown, pos);
    EXPECT_EQ(RecNo(), 2);
}

TEST_F(DBListeBlaetternTest, ListLayoutOneRowHeightRoundsHalvesToEven) {
    Fuelle(3);
    TqkBrow* b = Liste(1);
    b->brLayoutListe1ItemHeight = 40;
    oSetups->getLayout()->zeilenabstandGrossAllg = false;  // spacing level 0
    D().RowheightScale = 1.0;
    D().Reinit_();
    // 40 × 0.85 = 34, × 0.75 = 25.5, which goes to 26.
    EXPECT_EQ(D().AktListeItemHeight, form->MultFontFaktor(26, eFontFaktorHeight));
    EXPECT_TRUE(D().CellcountsInitialisiert);
    EXPECT_EQ(D().Grid->ColCount(), 1);
    b->browmax = true;
    D().Reinit_();
    EXPECT_EQ(D().AktListeItemHeight, form->MultFontFaktor(24, eFontFaktorHeight));
}

TEST_F(DBListeBlaetternTest, RedrawSoonPaintsPartlyThenFully) {
    Fuelle(3);
    Liste(1);
    TTimer* t = D().timerinvalidate;
    D().Redraw(1);
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->Interval(), 10u);
    t->Fire();
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->Interval(), 200u);
    t->Fire();
    EXPECT_FALSE(t->Enabled());
    D().Redraw(0);
    EXPECT_FALSE(t->Enabled());
}

}  // namespace
