// The frames of the entry's panes: title bars of any make-up, the scheme that keeps the normal look,
// the close button at the right edge, and panels that keep their own colours.
#include "test_aufteilung_fixture.h"

#include "entry/panes/logeingam_fkt.h"
#include "platform/vcl/gradient.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

namespace {

// Builds a title bar by hand inside an open entry window. The window owns the bar and its parts,
// so the tests delete none of them.
class PaneRahmenTest : public AufteilungTest {
protected:
    void SetUp() override {
        AufteilungTest::SetUp();
        Oeffne(efLog, efNone, efNone, efNone, efNone);
        titel = new TqkPaintPanel(w.get());
        titel->SetParent(w->paneluntenalle);
        titel->SetBounds(0, 0, 300, 22);
    }
    // Fills the bar with a label, a gradient and a button. Without this call the three pointers
    // stay null and the bar is bare, which the first test relies on. The button starts near the
    // left edge, so a move to the right edge can be seen.
    void Bestueckt() {
        label = new TLabel(w.get());
        label->SetParent(titel);
        label->SetCaption(u"Statistik");
        verlauf = new TSRGradient(w.get());
        verlauf->SetParent(titel);
        knopf = new TqkBitBtn(w.get());
        knopf->SetParent(titel);
        knopf->SetBounds(10, 3, 16, 16);
    }
    void Schema(enumFarbschema s) { Setups().getLayout()->FarbschemaIntern = s; }
    TqkPaintPanel* titel = nullptr;
    TLabel* label = nullptr;
    TSRGradient* verlauf = nullptr;
    TqkBitBtn* knopf = nullptr;
};

// The calls themselves are the main check: the layout must get through every listed scheme and
// state without finding a label, gradient or button in the bar.
TEST_F(PaneRahmenTest, ATitleBarWithoutPartsIsColouredInEveryLook) {
    for (enumFarbschema s : {eFarbschemaKV2, eFarbschemaBuntKV7, eFarbschemaNachtKV7, eFarbschemaKontrastKV5,
                             eFarbschemaKontrastKV7}) {
        Schema(s);
        for (Byte wann : {0, 1, 2, 3}) LogeingamFkt().DoLayoutPanelOben(w.get(), titel, wann, efStat);
        LogeingamFkt().LayoutTeilFenster(w.get(), true, false, false, nullptr, titel, nullptr, nullptr, nullptr, efStat);
        // Here even the title bar is null, so the layout has to accept a pane that hands over no
        // parts.
        LogeingamFkt().LayoutTeilFenster(w.get(), false, true, false, nullptr, nullptr, nullptr, nullptr, nullptr, efStat);
    }
    EXPECT_GT(titel->Height(), 0);
}

TEST_F(PaneRahmenTest, TheOldestSchemeKeepsTheNormalLookWhenActiveOrHovered) {
    Bestueckt();
    Schema(eFarbschemaKV2);
    // State 0 is the normal look. Its gradient, button state, font colour and pattern are recorded
    // as the reference for the active state 2 and the hovered state 3.
    LogeingamFkt().DoLayoutPanelOben(w.get(), titel, 0, efStat);
    const TColor start = verlauf->StartColor();
    const bool grau = knopf->qkDeaktiviert();
    const TColor schrift = label->Font().Color();
    const auto muster = titel->Muster();
    for (Byte wann : {2, 3}) {
        LogeingamFkt().DoLayoutPanelOben(w.get(), titel, wann, efStat);
        // The state is converted to int for the message, as a Byte would be printed as a
        // character.
        EXPECT_EQ(verlauf->StartColor(), start) << int(wann);
        EXPECT_EQ(knopf->qkDeaktiviert(), grau) << int(wann);
        EXPECT_EQ(label->Font().Color(), schrift) << int(wann);
        EXPECT_EQ(titel->Muster(), muster) << int(wann);
    }
    // Another scheme: the active look takes its own gradient and keeps the button usable.
    Schema(eFarbschemaKontrastKV7);
    LogeingamFkt().DoLayoutPanelOben(w.get(), titel, 2, efStat);
    EXPECT_EQ(verlauf->StartColor(), TColor(0x000173FF));
    EXPECT_TRUE(verlauf->Visible());
    EXPECT_FALSE(knopf->qkDeaktiviert());
}

TEST_F(PaneRahmenTest, ANarrowedTitleBarKeepsItsCloseButtonAtTheRightAndTheButtonClosesThePane) {
    Bestueckt();
    LogeingamFkt().DoLayoutPanelOben(w.get(), titel, 0, efKarte);
    // There is no new layout call after the width changes, so the bar itself has to move the
    // button when it is resized. If the client width is 180 and the gap of 2 is not scaled, the
    // button's right edge lies at 178; at 120 it lies at 118.
    titel->SetWidth(180);
    EXPECT_EQ(knopf->Left() + knopf->Width(), titel->ClientWidth() - w->Wert2ScreenX(2, eFontFaktorWidth));
    titel->SetWidth(120);
    EXPECT_EQ(knopf->Left() + knopf->Width(), titel->ClientWidth() - w->Wert2ScreenX(2, eFontFaktorWidth));
    // Puts the map pane into a slot, so that the click has something to close. It is the same pane
    // the bar was laid out for above.
    a->Set_aktiveModule(efunten1, efKarte, w.get());
    ASSERT_TRUE(a->In_aktiveModule(efKarte));
    // The test attaches no click handler of its own; the closing comes from the entry's code.
    knopf->Click();
    EXPECT_FALSE(a->In_aktiveModule(efKarte));
}

TEST_F(PaneRahmenTest, PanelsTagged9999InTheMinimisedPartKeepTheirColours) {
    Schema(eFarbschemaNachtKV7);
    auto* min = new TqkPaintPanel(w.get());
    min->SetParent(w->paneluntenalle);
    auto* eigen = new TPanel(w.get());
    eigen->SetParent(min);
    eigen->SetTag(9999);
    eigen->SetColor(clFuchsia);
    // This panel has no tag itself. It keeps its colour because its parent is tagged, so the
    // exception covers what lies inside a tagged panel.
    auto* darin = new TPanel(eigen);
    darin->SetParent(eigen);
    darin->SetColor(clAqua);
    // The counter-check: an untagged panel in the same place must change colour. Otherwise the two
    // checks on kept colours would also pass if the layout did nothing.
    auto* anderes = new TPanel(w.get());
    anderes->SetParent(min);
    anderes->SetColor(clFuchsia);
    LogeingamFkt().LayoutTeilFenster(w.get(), false, false, false, nullptr, titel, nullptr, min, nullptr, efStat);
    EXPECT_EQ(eigen->Color(), clFuchsia);
    EXPECT_EQ(darin->Color(), clAqua);
    EXPECT_NE(anderes->Color(), clFuchsia);
}

// In the night and contrast schemes the minimised part's buttons show the frame-less ground and
// its panels the font and border style while the pane is not active; active, they take the full
// style and no ground. A panel tagged 9999 keeps its own style.
TEST_F(PaneRahmenTest, TheMinimisedPartsButtonGroundsAndStylesFollowTheActiveState) {
    for (enumFarbschema s : {eFarbschemaNachtKV7, eFarbschemaKontrastKV7}) {
        SCOPED_TRACE(int(s));
        Schema(s);
        // Each pass builds fresh panels, so the second scheme does not start from styles the first
        // one left behind. The earlier ones stay in the window, which owns them.
        auto* min = new TqkPaintPanel(w.get());
        min->SetParent(w->paneluntenalle);
        auto* knopfMin = new TqkBitBtn(w.get());
        knopfMin->SetParent(min);
        auto* teil = new TPanel(w.get());
        teil->SetParent(min);
        auto* eigen = new TPanel(w.get());
        eigen->SetParent(min);
        eigen->SetTag(9999);
        // Neither look sets this value: inactive gives font and border, active gives all. Any
        // change to the tagged panel would therefore show, and one check after both calls is
        // enough.
        eigen->SetStyleElements(seClient);
        auto* trenner = new TPanel(w.get());
        trenner->SetParent(w->paneluntenalle);
        LogeingamFkt().LayoutTeilFenster(w.get(), false, false, false, nullptr, titel, nullptr, min, trenner, efStat);
        EXPECT_EQ(knopfMin->zeigehauptuntergrund_startseiten, eButtonUntergrund_LoescheRahmenP);
        EXPECT_EQ(min->StyleElements(), TStyleElements(seFont | seBorder));
        EXPECT_EQ(teil->StyleElements(), TStyleElements(seFont | seBorder));
        EXPECT_TRUE(trenner->Visible());
        // The same panels go from inactive to active, so the layout must also undo what the first
        // call set.
        LogeingamFkt().LayoutTeilFenster(w.get(), true, false, false, nullptr, titel, nullptr, min, trenner, efStat);
        EXPECT_EQ(knopfMin->zeigehauptuntergrund_startseiten, eButtonUntergrund__None);
        EXPECT_EQ(min->StyleElements(), seAll);
        EXPECT_EQ(teil->StyleElements(), seAll);
        EXPECT_EQ(eigen->StyleElements(), TStyleElements(seClient));
    }
}

}  // namespace
