// The QSO extra window placed by the window split: where it shows, the keys F4 to F8 on its
// pages, and a click on it.
#include "test_aufteilung_fixture.h"

#include "entry/window/logeingabe.h"
#include "platform/vcl/input_sim.h"

namespace {

// Follows the extra window through its whole stay: placed in the upper right panel, clicked, and
// closed again.
TEST_F(AufteilungTest, ModuleFourShowsTheExtraWindowInItsPlaceAndAClickActivatesIt) {
    Oeffne(efStat, efNone, efNone, efWeitere, efNone);
    ASSERT_TRUE(a->In_aktiveModule(efWeitere));
    // Held in a variable because the same control is checked again after closing, when it is
    // hidden but still exists.
    TControl* pane = w->pcontrolweitere;
    EXPECT_EQ(pane->Parent(), a->panelobenrechts1);
    EXPECT_TRUE(pane->Visible());
    EXPECT_EQ(a->Teilfenster(efWeitere)->Hauptpanel(), pane);
    EXPECT_EQ(a->Teilfenster(efWeitere)->PanelOben(), w->panelWeitereoben);
    EXPECT_GT(w->pControlweiterekv4->Width(), 100);
    EXPECT_GT(w->Felder.eM[0]->Width(), 0);
    Foto(w.get(), "weitere_seiten_rechts");
    w->pControlweiterekv4->SetActivePage(w->tabWeitereRAC);
    Warte(20);
    Foto(w.get(), "weitere_seiten_callbook");

    // The entry is made active before each click. Without this the second click would prove
    // nothing, since the first one has already left efWeitere active.
    w->ActivateFenster(efEingabe, false, false);
    kv::test::KlickeMaus(w->pControlweiterekv4, 20, 8);
    EXPECT_EQ(w->activatedFenster, efWeitere);
    w->ActivateFenster(efEingabe, false, false);
    kv::test::KlickeMaus(w->panelWeitereoben, 60, 5);
    EXPECT_EQ(w->activatedFenster, efWeitere);

    // Closed, the pane goes home hidden.
    a->SchliesseTeilFenster(efWeitere);
    EXPECT_FALSE(a->In_aktiveModule(efWeitere));
    EXPECT_FALSE(pane->Visible());
}

// The quick check takes the fourth place here, so the pane keeps its parent but is not shown.
TEST_F(AufteilungTest, WithoutModuleFourThePaneStaysHiddenAndTheFieldsLeaveTheEditor) {
    Oeffne(efStat, efNone, efNone, efQuickCheck, efNone);
    EXPECT_FALSE(w->pcontrolweitere->Visible());
    EXPECT_EQ(w->pcontrolweitere->Parent(), a->panelobenrechts1);
    EXPECT_EQ(w->Felder.Seite(eLESeiteLog)->Parent(), w->tabWeitereLog);
    // The keys leave the pages alone (the further-data window would open instead).
    w->pControlweiterekv4->SetActivePage(w->tabWeitereLog);
    // F7 would switch to the station page if the pane were showing, so starting from the log page
    // makes an unwanted switch visible.
    kv::test::DrueckeTaste(w->Felder.ecall, VK_F7);
    Warte(10);
    EXPECT_EQ(w->pControlweiterekv4->ActivePage(), w->tabWeitereLog);
}

TEST_F(AufteilungTest, FourToEightOpenTheirPageAndFocusItsFieldWhileThePaneShows) {
    Oeffne(efStat, efNone, efNone, efWeitere, efNone);
    struct Fall {
        Word taste;
        TTabSheet* seite;
        TWinControl* fokus;  // none: the focus stays
    };
    // No two neighbouring rows share a page, so from the second row on each key has to switch by
    // itself.
    const Fall faelle[] = {{VK_F5, w->tabweitereCall, w->Felder.eM[0]},
                           {VK_F6, w->tabWeitereNotiz, w->Felder.memoLogNotiz},
                           {VK_F7, w->tabweitereStation, w->Felder.eEigLoc},
                           {VK_F4, w->tabWeitereLog, w->Felder.eLDK_},
                           {VK_F8, w->tabWeitereRAC, nullptr}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.seite->Name()));
        // The previous case has moved the focus into a page's field; every key is to start from
        // the call field.
        w->Felder.ecall->SetFocus();
        kv::test::DrueckeTaste(w->Felder.ecall, f.taste);
        Warte(10);
        EXPECT_EQ(w->pControlweiterekv4->ActivePage(), f.seite);
        if (f.fokus) EXPECT_TRUE(f.fokus->Focused());
    }
}

}  // namespace
