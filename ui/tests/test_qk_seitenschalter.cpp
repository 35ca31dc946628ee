// The painted flow panel's measurements and patterns, the painted scroll box's redrawing, and the
// page switcher bar: groups in one row, two-row widths, the more menu by importance and by rows.
#include "ui/tests/paint_fixture.h"
#include "foundation/dictionary.h"

#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_seitenschalter.h"

#include <algorithm>

namespace {

// Keeps a shown form that owns the controls made by the helpers below, so tests can use raw
// pointers and leave the deleting to it.
class FlowTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 1100, 600);
        form->Show();
    }
    void TearDown() override {
        form.reset();
        QkLayoutDienste() = TqkLayoutDienste{};
        PaintTest::TearDown();
    }
    // The tag names the group's place in the switcher bar, where 1 is left, 2 middle and 3 right.
    TqkPaintFlowPanel* Flow(TWinControl* parent, NativeInt tag, TFlowStyle stil = fsLeftRightTopBottom) {
        auto* f = new TqkPaintFlowPanel(form.get());
        f->SetParent(parent);
        f->SetTag(tag);
        f->SetFlowStyle(stil);
        f->SetBounds(0, 0, 300, 100);
        return f;
    }
    TqkBitBtn* Knopf(TWinControl* parent, const String& text, Integer breite = 100) {
        auto* b = new TqkBitBtn(form.get());
        b->SetParent(parent);
        b->SetCaption(text);
        b->SetBounds(0, 0, breite, 30);
        return b;
    }
    // The summed widths of the group's shown buttons.
    static Integer Summe(TqkPaintFlowPanel* f) {
        Integer w = 0;
        for (Integer i = 0; i < f->ControlCount(); ++i)
            if (f->Controls(i)->Visible()) w += f->Controls(i)->Width();
        return w;
    }
    // The wider half of the group's buttons (by position).
    static Integer Haelfte(TqkPaintFlowPanel* f) {
        Integer a = 0, b = 0;
        // Splits by position, not by width: of 4 buttons the first 2 form one half, of 3 only the
        // first. Hidden buttons count as well, unlike in the sum above.
        for (Integer i = 0; i < f->ControlCount(); ++i) (i < f->ControlCount() / 2 ? a : b) += f->Controls(i)->Width();
        return std::max(a, b);
    }
    std::unique_ptr<TqkForm> form;
};

TEST_F(FlowTest, RowsWidthsAndTheRightGroupShrinkingToItsButtons) {
    auto* f = Flow(form.get(), 0);
    EXPECT_EQ(f->getMaxWidth(), 0);
    f->sicherheitsabstand = 20;
    EXPECT_EQ(f->getMaxWidth(), 0) << "empty: no safety distance";
    for (int i = 0; i < 4; ++i) Knopf(f, u"B", 60 + i * 10);  // 60, 70, 80, 90
    f->SetWidth(300);
    EXPECT_EQ(f->AnzahlZeilen(), 1);
    // 60 + 70 + 80 + 90 = 300, which exactly fills one row at width 300; the distance is added on
    // top.
    EXPECT_EQ(f->getMaxWidth(), 300 + 20);
    // The halves are 60 + 70 = 130 and 80 + 90 = 170; the larger one decides.
    EXPECT_EQ(f->getHalbeBreite(), 170 + 20) << "the wider half";
    f->SetWidth(200);
    // 60 + 70 = 130 leaves no room for 80 within 200, so the row breaks there, and 80 + 90 = 170
    // fits the second.
    EXPECT_EQ(f->AnzahlZeilen(), 2);
    f->SetWidth(95);
    EXPECT_EQ(f->AnzahlZeilen(), 3) << "four rows count as three";
    // Only the flag is set, the button itself is not hidden: the flag alone takes its 90 off the
    // width, 300 - 90 = 210.
    static_cast<TqkBitBtn*>(f->Controls(3))->unsichtbar = true;
    EXPECT_EQ(f->getMaxWidth(), 210 + 20) << "a button in the more menu does not count";
    f->SetAutoHeight();
    EXPECT_EQ(f->Height(), 3 * 30);

    auto* r = Flow(form.get(), 3, fsRightLeftTopBottom);
    Knopf(r, u"A");
    Knopf(r, u"B");
    r->SetBounds(500, 0, 10, 40);
    // Asked for 300 from left 500, the panel would end at 800. Its two buttons need only 200 plus
    // 10, so it shrinks to 210 and starts at 590 to keep that edge.
    r->SetWidthOrMargins(300, 2);
    EXPECT_EQ(r->Width(), 210);
    EXPECT_EQ(r->Left() + r->Width(), 800) << "the right edge stays";
    r->SetWidthOrMargins(150, 1);
    EXPECT_EQ(r->Width(), 150) << "other positions keep the width asked for";
}

TEST_F(FlowTest, PatternsFollowTheColourScheme) {
    // One row per case: the scheme, the pattern asked for, then what the flow panel and the scroll
    // box are expected to report. The two differ in the night schemes.
    struct Fall {
        enumFarbschema s;
        enumPaintPanelMuster gesetzt, flow, scroll;
    } faelle[] = {
        {eFarbschemaBuntKV7, ePaintPSeitenHell, ePaintPSeitenHell, ePaintPSeitenHell},
        {eFarbschemaNachtKV5, ePaintPSeitenHell, ePaintPSeiten, ePaintPSeitenHell},
        {eFarbschemaKontrastKV5, ePaintPSeitenHell, ePaintPNone, ePaintPNone},
        {eFarbschemaNachtKV7, ePaintPSeiten, ePaintPNone, ePaintPSeiten},
        {eFarbschemaKV2, ePaintPSeitenHell, ePaintPListItem, ePaintPListItem},
    };
    for (const Fall& f : faelle) {
        // Each case starts from the same scheme and the list item pattern, so nothing is carried
        // over from the case before.
        schema = eFarbschemaBuntKV7;
        auto* fp = Flow(form.get(), 0);
        auto* sb = new TqkPaintScrollBox(form.get());
        fp->SetMuster(ePaintPListItem);
        sb->SetMuster(ePaintPListItem);
        schema = f.s;
        fp->SetMuster(f.gesetzt);
        sb->SetMuster(f.gesetzt);
        EXPECT_EQ(fp->Muster(), f.flow) << int(f.s);
        EXPECT_EQ(sb->Muster(), f.scroll) << int(f.s);
        delete fp;
        delete sb;
    }
}

TEST_F(FlowTest, ScrollBoxRedrawsItsPaintedChildrenWhenItMoves) {
    auto* sb = new TqkPaintScrollBox(form.get());
    sb->SetParent(form.get());
    sb->SetBounds(10, 10, 300, 200);
    int gezeichnet = 0, vert = 0;
    auto* p = new TqkPaintPanel(form.get());
    p->SetParent(sb);
    p->SetBounds(0, 0, 280, 800);
    p->OnZeichneNeu = [&](TObject*) { ++gezeichnet; };
    auto* fp = new TqkPaintFlowPanel(form.get());
    fp->SetParent(sb);
    // With this panel the content is 800 + 50 = 850 high in a box of 200, which gives the wheel
    // something to scroll.
    fp->SetBounds(0, 800, 280, 50);
    fp->OnZeichneNeu = [&](TObject*) { ++gezeichnet; };
    sb->OnScrollVert = [&](TObject*) { ++vert; };
    sb->UpdateScrollRange();

    bool handled = false;
    // The handler is called directly; -120 is one wheel notch downwards.
    sb->OnMouseWheel(sb, 0, -120, TPoint{20, 20}, handled);
    EXPECT_TRUE(handled);
    EXPECT_GT(sb->VertScrollPos(), 0) << "the wheel moved the box down";
    EXPECT_EQ(gezeichnet, 2) << "both painted children redrawn";

    // vert is not reset, so the 1 expected below also shows that the wheel step raised no
    // OnScrollVert.
    gezeichnet = 0;
    const UINT wmVScroll = 0x0115, sbThumbPosition = 4;
    sb->Perform(wmVScroll, sbThumbPosition | (40u << 16), 0);
    EXPECT_EQ(vert, 1);
    EXPECT_EQ(gezeichnet, 2);
    // The last position is remembered here. The same message again finds 40 unchanged and skips
    // the redraw, though the event still comes.
    EXPECT_EQ(sb->altvpos, 40);
    sb->Perform(wmVScroll, sbThumbPosition | (40u << 16), 0);
    EXPECT_EQ(vert, 2) << "the event comes with every scroll message";
    EXPECT_EQ(gezeichnet, 2) << "an unchanged position redraws nothing";
}

// --- the page switcher bar

class SeitenschalterTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        host = new TPanel(form.get());
        host->SetParent(form.get());
        host->SetAlign(alTop);
        host->SetHeight(300);
        // Without the bevel the panel's inner area starts at 0, so the positions tested below need
        // no correction.
        host->SetBevelOuter(bvNone);
        bar = new TqkSeitenschalterPanel(form.get());
        bar->SetParent(host);
        L = Flow(bar, 1);
        M = Flow(bar, 2);
        R = Flow(bar, 3, fsRightLeftTopBottom);
        // The groups start without room; a group left without buttons keeps none.
        for (auto* g : {L, M, R}) g->SetBounds(0, 0, 0, 0);
    }
    // Lays the bar out for a given window width. The tests call Init before it, since that hands
    // the bar its level and bevel lines.
    void Breite(Integer w) {
        host->SetWidth(w);
        form->SetClientWidth(w);
        bar->Update();
    }
    // Numbers the captions with a single digit, so n may be at most 9.
    std::vector<TqkBitBtn*> Knoepfe(TqkPaintFlowPanel* f, int n, const char16_t* name) {
        std::vector<TqkBitBtn*> v;
        for (int i = 0; i < n; ++i) v.push_back(Knopf(f, String(name) + String(1, char16_t(u'1' + i))));
        return v;
    }
    void Bild(const std::string& name) {
        form->Repaint();
        SpeichereBild(*Abbild(host), name);
    }
    TPanel* host = nullptr;
    TqkSeitenschalterPanel* bar = nullptr;
    TqkPaintFlowPanel *L = nullptr, *M = nullptr, *R = nullptr;
};

TEST_F(SeitenschalterTest, GroupsThatFitLieInOneRowRightGroupFlushRight) {
    Knoepfe(L, 2, u"Seite ");
    Knoepfe(M, 1, u"Mitte ");
    auto r = Knoepfe(R, 2, u"Funktion ");
    bar->Init(form.get(), 0, false, nullptr, nullptr);
    Breite(1000);
    // Read after the layout, since the bar replaces the 100 by 30 the buttons were made with.
    const Integer w = r[0]->Width();
    EXPECT_GT(w, 32) << "the buttons' automatic width from their captions";
    EXPECT_EQ(r[0]->Height(), 86);
    EXPECT_EQ(L->Left(), 0);
    EXPECT_EQ(L->Width(), Summe(L) + 20) << "with the safety distance";
    EXPECT_EQ(M->Left(), L->Width() + 1);
    EXPECT_EQ(M->Width(), Summe(M) + 20);
    EXPECT_EQ(R->Width(), Summe(R) + 10) << "its buttons plus 10 pixels";
    EXPECT_EQ(R->Left() + R->Width(), 1000);
    EXPECT_EQ(bar->Height(), 86) << "the buttons' height";
    EXPECT_EQ(L->Height(), bar->Height());
    EXPECT_EQ(bar->btnWeitere, nullptr) << "level 0: never a more button";
    Bild("seitenschalter_eine_zeile");
}

TEST_F(SeitenschalterTest, Level1PutsTheUnimportantButtonsIntoTheMoreMenuWhateverTheWidth) {
    Knoepfe(L, 1, u"Seite ");
    auto r = Knoepfe(R, 3, u"Funktion ");
    r[1]->unwichtig = true;
    int klicks = 0;
    r[1]->OnClick = [&](TObject*) { ++klicks; };
    // The ampersand and the vertical stroke belong to the button's caption only; the menu item is
    // expected to show the bare word.
    r[1]->SetCaption(u"&Drucken|");
    bar->Init(form.get(), 1, false, nullptr, nullptr);
    TqkBitBtn* weitere = nullptr;
    // Narrow and then wide again, to show that level 1 ignores the width and that repeated layouts
    // neither pile up menu items nor make a second button.
    for (Integer w : {1000, 600, 1000}) {
        Breite(w);
        EXPECT_FALSE(r[1]->Visible()) << w;
        EXPECT_TRUE(r[1]->unsichtbar) << w;
        ASSERT_NE(bar->btnWeitere, nullptr);
        if (!weitere) weitere = bar->btnWeitere;
        EXPECT_EQ(bar->btnWeitere, weitere) << "made once";
        EXPECT_TRUE(bar->btnWeitere->Visible());
        EXPECT_EQ(bar->btnWeitere->Parent(), R);
        EXPECT_EQ(bar->btnWeitere->Caption(), Uebersetze(u"mehr"));
        ASSERT_NE(bar->menueweitere, nullptr);
        ASSERT_EQ(bar->menueweitere->Items().Count(), 1) << w;
        EXPECT_EQ(U8(bar->menueweitere->Items()[0]->Caption()), "Drucken");
    }
    EXPECT_EQ(bar->btnWeitere->qkMenue(), bar->menueweitere);
    EXPECT_EQ(bar->btnWeitere->qkKindKv5(), bkGMehr);
    EXPECT_TRUE(bar->btnWeitere->wichtig);
    EXPECT_EQ(bar->btnWeitere->Height(), r[0]->Height()) << "looks like the other buttons";
    EXPECT_TRUE(bar->menueweitere->OwnerDraw());
    bar->menueweitere->Items()[0]->Click();
    EXPECT_EQ(klicks, 1) << "the item runs the hidden button's OnClick";
    Bild("seitenschalter_stufe1");
}

TEST_F(SeitenschalterTest, Level3MovesEveryButtonNotImportantOnceTheRightGroupNeedsThreeRows) {
    Knoepfe(L, 1, u"Seite ");
    Knoepfe(M, 1, u"Mitte ");
    auto r = Knoepfe(R, 6, u"Funktion ");
    r[0]->wichtig = true;
    bar->Init(form.get(), 3, false, nullptr, nullptr);
    Breite(1100);
    for (auto* b : r) EXPECT_TRUE(b->Visible());
    ASSERT_NE(bar->btnWeitere, nullptr);
    EXPECT_FALSE(bar->btnWeitere->Visible()) << "nothing in the menu";

    // At 420 the right group would need three rows, so the five buttons not marked important move
    // to the menu together, not just as many as would make the rest fit.
    Breite(420);
    EXPECT_TRUE(r[0]->Visible()) << "important buttons stay";
    for (size_t i = 1; i < r.size(); ++i) {
        EXPECT_FALSE(r[i]->Visible()) << i;
        EXPECT_TRUE(r[i]->unsichtbar) << i;
    }
    EXPECT_EQ(bar->menueweitere->Items().Count(), 5);
    EXPECT_TRUE(bar->btnWeitere->Visible());
    EXPECT_EQ(bar->Height(), L->Height());
    Bild("seitenschalter_stufe3_schmal");

    // Widening undoes it: the visibility and the flag both return, and the more button hides
    // again.
    Breite(1100);
    for (auto* b : r) {
        EXPECT_TRUE(b->Visible());
        EXPECT_FALSE(b->unsichtbar);
    }
    EXPECT_FALSE(bar->btnWeitere->Visible());
    Bild("seitenschalter_stufe3_breit");
}

TEST_F(SeitenschalterTest, LeftAndMiddleTakeTwoRowsWhenTheRightGroupWouldNeedTooMany) {
    Knoepfe(L, 4, u"Seite ");
    Knoepfe(M, 2, u"Mitte ");
    Knoepfe(R, 4, u"Funktion ");
    bar->Init(form.get(), 0, false, nullptr, nullptr);
    Breite(800);
    // Taken after the layout, when the buttons have their final widths. With buttons of 90 the
    // left group would need 2 * 90 + 20 = 200 and the middle one 90 + 20 = 110, leaving 490 of 800
    // for the right.
    const Integer lh = Haelfte(L) + 20, mh = Haelfte(M) + 20;
    EXPECT_EQ(M->Width(), mh) << "the middle group's two-row width";
    EXPECT_EQ(L->Width(), lh) << "the left group's two-row width";
    EXPECT_EQ(M->Left(), lh + 1);
    EXPECT_EQ(R->Width(), 800 - lh - mh) << "the right group takes the rest";
    EXPECT_EQ(R->Left(), lh + mh);
    EXPECT_EQ(L->AnzahlZeilen(), 2);
    EXPECT_EQ(bar->Height(), 2 * 86);
    // The groups all take the bar's full height, whatever number of rows their own buttons fill.
    for (auto* g : {L, M, R}) EXPECT_EQ(g->Height(), bar->Height());
    Bild("seitenschalter_zwei_zeilen");
}

TEST_F(SeitenschalterTest, BevelLinesEndAboveAndBelowTheBar) {
    auto* unten = new TBevel(form.get());
    unten->SetParent(host);
    unten->SetAlign(alTop);
    unten->SetHeight(2);
    // Among top-aligned controls Top decides the order, so the lower line starts out above the bar
    // and the bar has to bring it below itself.
    unten->SetTop(0);  // first above the bar
    auto* oben = new TBevel(form.get());
    oben->SetParent(host);
    oben->SetAlign(alTop);
    oben->SetHeight(2);
    Knoepfe(L, 2, u"Seite ");
    bar->Init(form.get(), 0, false, oben, unten);
    Breite(800);
    EXPECT_EQ(oben->Top(), 0);
    EXPECT_EQ(bar->Top(), 2);
    EXPECT_EQ(unten->Top(), bar->Top() + bar->Height()) << "the lower line directly below the bar";
}

}  // namespace
