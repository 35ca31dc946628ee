#include "entry/layout/tests/test_layout_fixture.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {

class TabsTest : public LayoutTest {
protected:
    void OeffneTabs(const std::vector<Byte>& favoriten, Integer breite = 980, Integer hoehe = 560) {
        logbuch->SetLEFelderLayout(eLEFelderLayoutTabs);
        TSpaltenIndexe a{};
        std::copy(favoriten.begin(), favoriten.end(), a.begin());
        logbuch->setQSOFelderFavoriten(a);
        Oeffne(breite, hoehe);
        ASSERT_EQ(Layout().LEFelderLayout_, eLEFelderLayoutTabs);
        ASSERT_NE(Seiten(), nullptr);
    }
    TPageControl* Seiten() { return dynamic_cast<TPageControl*>(K(u"pagesQSO")); }
    TScrollBox* Box(const char16_t* n) { return dynamic_cast<TScrollBox*>(K(n)); }
    // The drag panel holding a control on a page, or none.
    static TPanel* DragPanel(TControl* c, TScrollBox* sb) {
        if (!c || !c->Parent() || !c->Parent()->Parent() || c->Parent()->Parent()->Parent() != sb) return nullptr;
        return dynamic_cast<TPanel*>(c->Parent());
    }
    // Position of a control on the page: row first, then left to right.
    static std::pair<Integer, Integer> Platz(TControl* c) {
        TControl* dp = c->Parent();
        return {dp->Parent()->Top(), dp->Left() + c->Left()};
    }
    void Seite(Integer i) {
        Seiten()->SetActivePageIndex(i);
        if (Seiten()->OnChange) Seiten()->OnChange(Seiten());
        Warte(20);
    }
};

}  // namespace

TEST_F(TabsTest, EmptyFavouritesBecomeTheDefaultListAndAreStored) {
    OeffneTabs({});
    const TSpaltenIndexe erwartet = LEStandardFavoriten();
    EXPECT_EQ(logbuch->QSOFelderFavoriten(), erwartet);
    const std::vector<Byte> anfang(erwartet.begin(), erwartet.begin() + 13);
    EXPECT_EQ(anfang, (std::vector<Byte>{2, 1, 44, 18, 16, 30, 31, 13, 12, 19, 20, 6, 7}));
    // Stored: the logbook read again from its table has them.
    TdbProject kopie(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(kopie.FindeNr(logbuch->autore()));
    EXPECT_EQ(kopie.QSOFelderFavoriten(), erwartet);
}

TEST_F(TabsTest, FavouritesFollowTheListSkipUnknownNumbersAndCaptionQslReceived) {
    // 11, 45 and 99 name nothing; 2 twice gives two entries, the second taking the call again.
    OeffneTabs({11, 16, 45, 2, 99, 12, 1});
    const TLETabSeite& fav = Layout().arrFelderTabs[0];
    EXPECT_EQ(fav[0].control, K(u"eMode"));
    EXPECT_EQ(fav[1].control, K(u"ecall"));
    EXPECT_EQ(fav[2].control, K(u"eqslr"));
    EXPECT_EQ(fav[3].control, K(u"eDate"));
    EXPECT_EQ(fav[4].control, nullptr);
    EXPECT_EQ(fav[2].label->Caption(), u"QSL r");
    // On the page: in list order, left to right and row by row.
    TScrollBox* sb = Box(u"ScrollBoxQSOFavoriten");
    for (const char16_t* n : {u"eMode", u"ecall", u"eqslr", u"eDate"}) ASSERT_NE(DragPanel(K(n), sb), nullptr) << StringToUtf8(n);
    EXPECT_LT(Platz(K(u"eMode")), Platz(K(u"ecall")));
    EXPECT_LT(Platz(K(u"ecall")), Platz(K(u"eqslr")));
    EXPECT_LT(Platz(K(u"eqslr")), Platz(K(u"eDate")));
    // The caption sits left of its edit in the same drag panel.
    TControl* l = fav[1].label;
    EXPECT_EQ(l->Parent(), K(u"ecall")->Parent());
    EXPECT_LE(l->Left() + l->Width(), K(u"ecall")->Left());
    Bild("entry_layout_tabs_favoriten");

    // Favourite 12's caption stays on the QSO page.
    Seite(1);
    EXPECT_EQ(Layout().arrFelderTabs[1][13].label->Caption(), u"QSL r");
    EXPECT_NE(DragPanel(K(u"eqslr"), Box(u"ScrollBoxQSOQSO")), nullptr);
    Bild("entry_layout_tabs_qso");
}

TEST_F(TabsTest, TheIndexOfAnEditIsItsFavouriteNumber) {
    OeffneTabs({2});
    struct {
        const char16_t* name;
        Integer nr;
    } faelle[] = {{u"eDate", 1},  {u"ecall", 2},   {u"eloc", 6},   {u"eqslr", 12},     {u"efreq1", 18},
                  {u"eutct", 37}, {u"eutcf", 44},  {u"eL1", 60},   {u"eL10", 78},      {u"eDXCC_wert", 3},
                  {u"eMyPWR", -1}, {u"lecall", -1}, {u"panelEditor", -1}};
    for (const auto& f : faelle) EXPECT_EQ(Layout().LayoutTabs_IndexVonEdit(K(f.name)), f.nr) << StringToUtf8(f.name);
    EXPECT_EQ(Layout().LayoutTabs_IndexVonEdit(nullptr), -1);
    // The window's menus see a favourite as one on every page.
    TLELayout& l = *w->LEControlLayout;
    EXPECT_TRUE(l.LayoutTabs_InFavoriten(dynamic_cast<TWinControl*>(K(u"ecall"))));
    EXPECT_FALSE(l.LayoutTabs_InFavoriten(dynamic_cast<TWinControl*>(K(u"eDate"))));
    Seite(1);
    EXPECT_TRUE(l.LayoutTabs_InFavoriten(dynamic_cast<TWinControl*>(K(u"ecall"))));
}

TEST_F(TabsTest, NarrowNeighboursShareAPlaceWhenTheRowHasRoomAndAWideEntryStartsARow) {
    OeffneTabs({44, 37, 2, 19});
    TScrollBox* sb = Box(u"ScrollBoxQSOFavoriten");
    TPanel* utc = DragPanel(K(u"eutcf"), sb);
    ASSERT_NE(utc, nullptr);
    EXPECT_EQ(DragPanel(K(u"eutct"), sb), utc);  // UTC and End in one place
    EXPECT_NE(DragPanel(K(u"ecall"), sb), utc);

    // A window so narrow that no two places fit: every entry gets a row of its own, none is lost.
    w.reset();
    OeffneTabs({2, 1, 19, 6}, 420);
    sb = Box(u"ScrollBoxQSOFavoriten");
    std::vector<Integer> zeilen;
    for (const char16_t* n : {u"ecall", u"eDate", u"ename", u"eloc"}) {
        TPanel* dp = DragPanel(K(n), sb);
        ASSERT_NE(dp, nullptr) << StringToUtf8(n);
        zeilen.push_back(dp->Parent()->Top());
    }
    EXPECT_TRUE(std::is_sorted(zeilen.begin(), zeilen.end()));
    EXPECT_EQ(std::adjacent_find(zeilen.begin(), zeilen.end()), zeilen.end());
}

TEST_F(TabsTest, OnlyTheFavouritesPageTakesDropsAndADropMovesTheFavourite) {
    OeffneTabs({2, 1, 16, 18});
    TScrollBox* sb = Box(u"ScrollBoxQSOFavoriten");
    TPanel* call = DragPanel(K(u"ecall"), sb);
    TPanel* mode = DragPanel(K(u"eMode"), sb);
    ASSERT_TRUE(call && mode);
    EXPECT_EQ(call->DragMode(), dmAutomatic);
    bool ok = false;
    ASSERT_TRUE(mode->OnDragOver);
    mode->OnDragOver(mode, call, 1, 1, dsDragMove, ok);
    EXPECT_TRUE(ok);
    ASSERT_TRUE(mode->OnDragDrop);
    mode->OnDragDrop(mode, call, 1, 1);
    EXPECT_EQ(DragPanel(K(u"eMode"), sb), mode);  // the panels live on until the drag has ended
    Warte(20);
    const TSpaltenIndexe neu = logbuch->QSOFelderFavoriten();
    EXPECT_EQ((std::vector<Byte>(neu.begin(), neu.begin() + 4)), (std::vector<Byte>{1, 16, 2, 18}));
    EXPECT_LT(Platz(K(u"eMode")), Platz(K(u"ecall")));  // rebuilt in the new order

    // The other pages carry no drag handlers.
    Seite(1);
    TScrollBox* qso = Box(u"ScrollBoxQSOQSO");
    TPanel* dp = DragPanel(K(u"ecall"), qso);
    ASSERT_NE(dp, nullptr);
    EXPECT_FALSE(dp->OnDragOver);
    EXPECT_EQ(dp->DragMode(), dmManual);
    EXPECT_FALSE(K(u"ecall")->OnDragOver);
}

TEST_F(TabsTest, WithTextHintsNoCaptionIsPlacedAndTheEditsShowThem) {
    logbuch->setQSOFelderFavoritenTexthint(true);
    OeffneTabs({2, 44, 37, 16});
    TScrollBox* sb = Box(u"ScrollBoxQSOFavoriten");
    const TLETabSeite& fav = Layout().arrFelderTabs[0];
    for (Integer i = 0; i < 4; ++i) {
        ASSERT_NE(DragPanel(fav[i].control, sb), nullptr) << i;
        EXPECT_EQ(DragPanel(fav[i].label, sb), nullptr) << i;
    }
    auto* mode = dynamic_cast<TEdit*>(K(u"eMode"));
    auto* q = dynamic_cast<TqkEdit*>(mode);
    if (q)
        EXPECT_TRUE(q->labelhintvisible);
    else
        EXPECT_FALSE(mode->TextHint().empty());
    // The second of the narrow pair keeps a gap on its left.
    EXPECT_EQ(DragPanel(K(u"eutct"), sb), DragPanel(K(u"eutcf"), sb));
    EXPECT_GT(K(u"eutct")->Margins().Left(), 0);
    Bild("entry_layout_tabs_texthint");
}

TEST_F(TabsTest, ANotesPanelFillsTheRowAndHalfThePage) {
    logbuch->SetLEFelderLayout(eLEFelderLayoutTabs);
    TSpaltenIndexe a{};
    a[0] = 2;
    a[1] = 57;
    a[2] = 1;
    logbuch->setQSOFelderFavoriten(a);
    Oeffne();
    // The call notes panel, as the window's form has it.
    auto* p = new TPanel(w.get());
    p->TComponent::SetName(u"panelCallNotiz");
    p->SetParent(Editor());
    Layout().LayoutTabs_Aufbau(false);
    Warte(20);
    TScrollBox* sb = Box(u"ScrollBoxQSOFavoriten");
    TPanel* dp = DragPanel(p, sb);
    ASSERT_NE(dp, nullptr);
    TControl* qso = K(u"panelQSO");
    // The page height, less the strip of the window's values below the favourites.
    TControl* unten = K(u"panelQSOunten");
    ASSERT_EQ(K(u"panelMitteDaten")->Parent(), unten);
    const Integer S = qso->Height() - w->Wert2ScreenX(10, eFontFaktorHeight) - (unten->Visible() ? unten->Height() : 0);
    EXPECT_EQ(dp->Parent()->Height(), S / 2);
    EXPECT_EQ(p->Align(), alClient);
    EXPECT_NE(DragPanel(K(u"ecall"), sb)->Parent(), dp->Parent());
    EXPECT_NE(DragPanel(K(u"eDate"), sb)->Parent(), dp->Parent());
}

TEST_F(TabsTest, TheDataAreaRowsFollowThePageScaleAndAScaleOfNoughtCountsAsFull) {
    OeffneTabs({2});
    // The data area below the pages.
    TPanel* region = w->pRegion;
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(K(u"panelMitteDaten")->Parent(), K(u"panelQSOunten"));
    const Integer h4 = w->Wert2ScreenX(4, eFontFaktorHeight), h19 = w->Wert2ScreenX(19, eFontFaktorHeight);
    struct {
        Integer skal, top, hoehe;
    } faelle[] = {{100, h4, h19}, {0, h4, h19}, {200, RundeGerade(h4 / 2.0), RundeGerade(h19 / 2.0)}};
    for (const auto& f : faelle) {
        Setups().getLayout()->PageSkal = f.skal;
        Layout().LayoutTabs_Aufbau(true);
        EXPECT_EQ(region->Top(), f.top) << f.skal;
        EXPECT_EQ(region->Height(), f.hoehe) << f.skal;
        EXPECT_EQ(region->Caption(), u"Region:");
    }
}

// Every build of a page stops the window's resize timer of the QSO pages, which the window starts
// again; a window without that timer builds all the same.
TEST_F(TabsTest, EveryPageBuildStopsTheWindowsResizeTimer) {
    OeffneTabs({2, 1});
    auto* timer = new TTimer(w.get());
    timer->SetName(u"TimerPanelQSOResize");
    timer->SetInterval(100);
    timer->SetEnabled(true);
    Seite(1);
    EXPECT_FALSE(timer->Enabled());
    timer->SetEnabled(true);
    Layout().LayoutTabs_Aufbau(false);
    EXPECT_FALSE(timer->Enabled());
    delete timer;
    Seite(0);
    EXPECT_NE(DragPanel(K(u"ecall"), Box(u"ScrollBoxQSOFavoriten")), nullptr);
}
