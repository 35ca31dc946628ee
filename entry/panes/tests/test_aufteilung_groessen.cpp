// Pane sizes of the entry split: stored widths and their bounds, the top width shared out, the
// splitters storing per kind, and the top height percentage.
#include "entry/window/le_teile_null.h"
#include "test_aufteilung_fixture.h"

#include "tables/projects/project.h"

namespace {

TEST_F(AufteilungTest, AStoredWidthCountsOnlyBetweenItsBounds) {
    struct Fall {
        Word gespeichert;
        bool gilt;
    };
    for (const Fall& f : {Fall{30, false}, Fall{100, false}, Fall{350, true}, Fall{1350, false}}) {
        logbuch->setsplitterrechts1(efKarte, f.gespeichert, eLELayoutStd);
        Oeffne(efLog, efNone, efNone, efKarte, efNone);
        const Integer breite = a->panelobenrechts1->Width();
        if (f.gilt) EXPECT_EQ(breite, w->Wert2ScreenX(f.gespeichert, eFontFaktorWidth)) << f.gespeichert;
        else EXPECT_EQ(breite, w->Wert2ScreenX(280, eFontFaktorWidth)) << f.gespeichert;
        w.reset();
    }
}

TEST_F(AufteilungTest, WhenTheRightPanesDoNotFitTheSecondGivesWayFirst) {
    logbuch->setsplitterrechts1(efKarte, 350, eLELayoutStd);
    logbuch->setsplitterrechts2(efSat, 350, eLELayoutStd);
    logbuch->setLEFenstereng(false, eLELayoutStd);  // only panes with margins share the width out
    Oeffne(efLog, efNone, efNone, efKarte, efSat);
    w->SetWidth(1000);
    a->panelobenlinks->Constraints().MinWidth = 420;
    a->KorrekturFensteraufteilungOben();
    EXPECT_EQ(a->panelobenrechts1->Width(), 350);
    EXPECT_LT(a->panelobenrechts2->Width(), 350);
    EXPECT_GT(a->panelobenrechts2->Width(), 0);
    EXPECT_LE(a->panelobenrechts->Width() + a->splitterrechts1->Width() + 420, a->panelobeninner->ClientWidth());
}

TEST_F(AufteilungTest, BottomSplittersStoreTheSizeOfEveryVisiblePaneForItsKind) {
    Oeffne(efStat, efKarte, efNone, efNone, efNone);
    // As a drag leaves them: the container and the second slot change, the first fills the rest.
    a->paneluntenrechts2_->SetWidth(290);
    a->paneluntenrechts->SetWidth(310 + a->SplitterUnten2->Width() + 290);
    ASSERT_EQ(a->paneluntenrechts1->Width(), 310);
    ASSERT_EQ(a->paneluntenrechts2->Width(), 290);
    a->SplitterUntenMoved(a->SplitterUnten2);
    EXPECT_EQ(logbuch->getsplitterunten1(efStat, eLELayoutStd), w->Screen2WertX(310, eFontFaktorWidth));
    EXPECT_EQ(logbuch->getsplitterunten2(efKarte, eLELayoutStd), w->Screen2WertX(290, eFontFaktorWidth));
    EXPECT_EQ(logbuch->getsplitterunten3(efKarte, eLELayoutStd), 0);  // empty slots store nothing
    // The map moved to the first place takes the size stored for it there, not its former one.
    logbuch->setsplitterunten1(efKarte, 444, eLELayoutStd);
    a->Set_aktiveModule(efunten1, efKarte, w.get());
    EXPECT_EQ(a->paneluntenrechts1->Width(), w->Wert2ScreenX(444, eFontFaktorWidth));
    // Moves of splitters that are hidden or no splitters are ignored.
    logbuch->setsplitterunten3(efStat, 0, eLELayoutStd);
    a->SplitterUntenMoved(a->SplitterUnten3);
    a->SplitterUntenMoved(a->panelUnten);
    EXPECT_EQ(logbuch->getsplitterunten3(efStat, eLELayoutStd), 0);
}

TEST_F(AufteilungTest, ARightSplitterMoveRelaysTheFieldsOnlyWhenAWidthChanged) {
    int anpassungen = 0;
    Oeffne(efLog, efNone, efNone, efKarte, efNone);
    struct TZaehlLayout : TLENullLayout {
        int& n;
        explicit TZaehlLayout(int& z) : n(z) {}
        void AnpassungLayout() override { ++n; }
    };
    w->LEControlLayout = std::make_unique<TZaehlLayout>(anpassungen);
    a->splitterrechtsMoved(a->splitterrechts1);  // the first move always counts
    EXPECT_EQ(anpassungen, 1);
    a->splitterrechtsMoved(a->splitterrechts1);
    EXPECT_EQ(anpassungen, 1);
    EXPECT_EQ(logbuch->getSplitterrechts1(efKarte, eLELayoutStd),
              w->Screen2WertX(a->panelobenrechts1->Width(), eFontFaktorWidth));
}

TEST_F(AufteilungTest, TheTopHeightIsStoredAsAPercentageAnd135WithLargeSpacingAsNone) {
    Oeffne(efStat, efNone, efNone, efNone, efNone);
    const Integer top = a->origpaneleditortop, orig = a->origpanelobenheight;
    auto hoehe = [&](int prozent) { return top + (orig - top) * prozent / 100; };
    Setups().getLayout()->LE_EditAbstandGross = true;
    a->panelObenOuter->SetHeight(hoehe(135));
    a->SplitterObenUntenMoved(a->SplitterObenUnten);
    EXPECT_EQ(logbuch->getsplitterobenunten_(eLELayoutStd), 0);
    Setups().getLayout()->LE_EditAbstandGross = false;
    a->SplitterObenUntenMoved(a->SplitterObenUnten);
    EXPECT_EQ(logbuch->getsplitterobenunten_(eLELayoutStd), 135);
    a->panelObenOuter->SetHeight(hoehe(120));
    a->SplitterObenUntenMoved(a->SplitterObenUnten);
    EXPECT_EQ(logbuch->getsplitterobenunten_(eLELayoutStd), 120);
}

TEST_F(AufteilungTest, ANarrowWindowHidesTheRightPanesOnlyForTheOlderSchemes) {
    Oeffne(efLog, efNone, efNone, efKarte, efNone);
    w->SetWidth(900);
    a->AnpassungPanelObenRechtsBeiFormResize();
    const bool neu = Setups().KV7Fkt(eKV7FktNurNeuLayout);
    EXPECT_EQ(a->panelobenrechts->Visible(), neu);
    EXPECT_EQ(a->aktiveModule[efrechts1], efKarte);  // the assignment stays
    w->SetWidth(1200);
    a->AnpassungPanelObenRechtsBeiFormResize();
    EXPECT_TRUE(a->panelobenrechts->Visible());
}

}  // namespace
