// The what-is-new window: switches that name their action, two clicks that restore setting and
// caption, the main-list view type in the stored list states, and what OK stores.
#include "mainwin/window/tests/test_haupt_fixture.h"

#include "mainwin/window/neuigkeiten.h"

#include "foundation/registry_strings.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/brow_zustand.h"

#include <memory>

namespace {

using kv::test::THauptTest;

// These tests open the what-is-new window and check that its clickable labels change the live
// settings at once, while the answer box and the date limit are stored by OK. A label's caption
// names the action a click would take, so setting and caption must change together. The fixture
// removes the stored states of lists 39 and 41 before it builds the window, which gives every test
// the same starting point for the main lists. The window is destroyed before the main window goes.
class HauptNeuigkeiten : public THauptTest {
protected:
    void SetUp() override {
        THauptTest::SetUp();
        // This must come before the window is made, because a test reads the caption for the main
        // lists straight after construction.
        for (const char16_t* n : {u"Liste39", u"Liste41"}) SchreibeRegistryString(u"KV", u"7", n, String(), 0);
        fenster = std::make_unique<TUpdateInfoKV7KV6>(Application, false, nullptr);
    }
    void TearDown() override {
        fenster.reset();
        for (const char16_t* n : {u"Liste39", u"Liste41"}) SchreibeRegistryString(u"KV", u"7", n, String(), 0);
        THauptTest::TearDown();
    }
    std::unique_ptr<TUpdateInfoKV7KV6> fenster;
};

TEST_F(HauptNeuigkeiten, EachSwitchClickedTwiceRestoresSettingAndCaption) {
    fenster->Show();
    Pumpe(3);
    SaveFormScreenshot(fenster.get(), u"neuigkeiten");
    // A reference to the live layout, so the readers below see what a click has changed.
    auto& l = *oSetups->getLayout();
    // Each row pairs a label, given as a member pointer, with a function that reads its setting
    // anew. The main-list label has no flag of its own: it counts as on when list 39 is stored
    // with any view other than ebrLayoutLang.
    struct {
        TLabel* TUpdateInfoKV7KV6::*schalter;
        std::function<bool()> wert;
    } const faelle[] = {
        {&TUpdateInfoKV7KV6::llupesetup, [&] { return l.DBListe_HintLabel; }},
        {&TUpdateInfoKV7KV6::lblaetternsetup, [&] { return l.Liste_SeiteHochrunter; }},
        {&TUpdateInfoKV7KV6::lschriftschaltersetup, [&] { return l.LE_FontskalSchalter; }},
        {&TUpdateInfoKV7KV6::lstatistiksetup, [] { return oSetups->getStatistik()->StatTabelleSchriftAnpassen; }},
        {&TUpdateInfoKV7KV6::lansichtcluster, [] { return oSetups->getClusterFenster()->SpaltenbreitenAuto; }},
        {&TUpdateInfoKV7KV6::lansichtqso, [] { return LeseBrowLayoutInhalt(39) != ebrLayoutLang; }},
    };
    for (const auto& f : faelle) {
        TLabel* s = (*fenster).*f.schalter;
        const bool vorher = f.wert();
        const String caption = s->Caption();
        // The word is looked for in German or English, so the test holds in either program
        // language.
        EXPECT_TRUE(caption.find(u"JETZT") != String::npos || caption.find(u" NOW") != String::npos)
            << StringToUtf8(caption);
        s->Click();
        // One click must change both value and caption; the second must bring back exactly the
        // first pair, which also leaves the settings as they were for later tests.
        EXPECT_NE(f.wert(), vorher) << StringToUtf8(caption);
        EXPECT_NE(s->Caption(), caption);
        s->Click();
        EXPECT_EQ(f.wert(), vorher) << StringToUtf8(caption);
        EXPECT_EQ(s->Caption(), caption);
    }
}

TEST_F(HauptNeuigkeiten, TheMainListsWithoutAStoredStateCountAsTables) {
    EXPECT_EQ(fenster->lansichtqso->Caption(), Uebersetze(u"In Haupt-QSO-Listen automatische Spaltenbreite JETZT EINSCHALTEN"));
    fenster->lansichtqso->Click();
    // A single click sets both main lists, although the label's state can be read from list 39
    // alone.
    EXPECT_EQ(LeseBrowLayoutInhalt(39), ebrLayoutListe1);
    EXPECT_EQ(LeseBrowLayoutInhalt(41), ebrLayoutListe1);
    EXPECT_EQ(fenster->lansichtqso->Caption(), Uebersetze(u"In Haupt-QSO-Listen automatische Spaltenbreite JETZT AUSSCHALTEN"));
}

TEST_F(HauptNeuigkeiten, OKStoresTheAnswerAndOnlyAChangedDateLimit) {
    for (bool haken : {false, true}) {
        const Integer setupid = oSetups->getSetupAllg()->setupid;
        fenster->checkinfo->SetChecked(haken);
        fenster->btnOKClick(nullptr);
        // A ticked box is stored as 1 and an unticked one as 2, so an answer given differs from 0.
        EXPECT_EQ(oSetups->getWeitere()->Upd.KV7Info, haken ? 1 : 2);
        // With the date limit untouched, OK must leave the setup id alone.
        EXPECT_EQ(oSetups->getSetupAllg()->setupid, setupid);
        EXPECT_EQ(fenster->ModalResult(), mrOk);
    }
    const Byte alt = oSetups->getAnimation()->SortDatumVierteljahr;
    // Picks a value that surely differs from the stored one: 1 becomes 2, and anything else
    // becomes 1.
    fenster->cSortDatumVierteljahr->SetItemIndex(alt == 1 ? 2 : 1);
    fenster->btnOKClick(nullptr);
    EXPECT_EQ(oSetups->getAnimation()->SortDatumVierteljahr, alt == 1 ? 2 : 1);
}

// The explanations wrap within the window: it scrolls up and down only. Escape closes it as its OK
// button does (it has no close icon).
TEST_F(HauptNeuigkeiten, TheTextsWrapInTheWindowAndEscapeClosesItAsOKDoes) {
    fenster->Show();
    Pumpe(5);
    EXPECT_TRUE(kv::test::ScrollBalkenGezeigt(fenster->ScrollBox1, true));
    EXPECT_FALSE(kv::test::ScrollBalkenGezeigt(fenster->ScrollBox1, false));
    // Set to 0 so that the 2 found below can only come from the Escape key.
    oSetups->getWeitere()->Upd.KV7Info = 0;
    kv::test::Taste(fenster->checkinfo, VK_ESCAPE);  // on the focused box
    Pumpe(2);
    EXPECT_EQ(fenster->ModalResult(), mrOk);
    EXPECT_EQ(oSetups->getWeitere()->Upd.KV7Info, 2);  // the box "no more" was not ticked
}

TEST_F(HauptNeuigkeiten, TheLinkOpensTheInnovationsPage) {
    fenster->Label4Click(nullptr);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_TRUE(geoeffnet[0].starts_with("https://"));
    EXPECT_TRUE(geoeffnet[0].ends_with("/korvane-my-logbook-innovationsKV7.htm"));
}

}  // namespace

// Taller than a small screen, the window is cut to it: the OK button stays reachable and the
// explanations scroll.
TEST_F(HauptNeuigkeiten, ALowScreenCutsTheWindowAndKeepsItsButtonsOnIt) {
    fenster->Show();
    Pumpe(3);
    ASSERT_GT(Screen->Height(), 0);
    // The height limit can only be seen on a screen lower than the window, so the test stops here
    // on a taller one.
    ASSERT_LT(Screen->Height(), 951) << "the test needs a screen lower than the window";
    // At least 50 pixels of the screen stay free: a screen of 768 allows a window of 718 at most.
    EXPECT_LE(fenster->Height(), Screen->Height() - 50);
    // The point is the lower edge of the button in screen coordinates, so the whole button height
    // must fit.
    const TPoint ok = fenster->btnOK->ClientToScreen(TPoint(0, fenster->btnOK->Height()));
    EXPECT_LE(ok.Y, Screen->Height());
    EXPECT_GT(fenster->ScrollBox1->ClientHeight(), 100);
}
