// The splitter bar (scheme colours, pattern mode with its hover check, grips that drag the bar)
// and the horizontal split view (animated opening and closing, compact strip, delayed calls).
#include "ui/tests/paint_fixture.h"

#include "ui/widgets/qk_splitter.h"
#include "ui/widgets/qk_splitview.h"

namespace {

// Polls the condition for at most runden rounds. Each round handles the queued messages and lets
// CheckSynchronize wait up to 5 ms, so the default 400 rounds allow about two seconds of waiting.
// The condition is called repeatedly and must bear that.
template <class F>
bool Warte(F&& bedingung, int runden = 400) {
    for (int i = 0; i < runden && !bedingung(); ++i) {
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    // Asked once more after the loop, so a condition met in the very last round still counts.
    return bedingung();
}

// The form owns the controls that the tests create. The raw pointers below are valid as long as
// that form lives and must be refilled by Baue after the form is replaced.
class SplitterTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(50, 50, 600, 400);
        form->Show();
    }
    void TearDown() override {
        // The form goes first, and its controls with it, while the base fixture is still set up.
        form.reset();
        PaintTest::TearDown();
    }
    // A painted parent with a panel at the top, the bar below it and the rest.
    void Baue(bool gemalt = true) {
        TWinControl* elter;
        if (gemalt) {
            auto* p = new TqkPaintPanel(form.get());
            p->SetMuster(ePaintPSeiten);
            elter = p;
        } else {
            elter = new TPanel(form.get());
        }
        elter->SetParent(form.get());
        elter->SetAlign(alClient);
        oben = new TPanel(form.get());
        oben->SetParent(elter);
        oben->SetAlign(alTop);
        oben->SetHeight(100);
        bar = new TqkSplitter(form.get());
        bar->SetParent(elter);
        bar->SetAlign(alTop);
        // Controls aligned to the top are stacked by their Top. With 100 the bar lands right below
        // the panel of that height and covers rows 100 to 107 of the parent.
        bar->SetTop(100);
        bar->SetHeight(8);
        bar->SetColor(clRed);
        rest = new TPanel(form.get());
        rest->SetParent(elter);
        // Added with alClient, so it takes what the two top-aligned controls leave and borders on
        // the bar from below.
        rest->SetAlign(alClient);
    }
    // Paints the bar into a bitmap and reads its centre pixel. That one pixel tells the looks
    // apart: red for the plain bar, the line colour in pattern mode.
    TColor Mitte() {
        auto b = Abbild(bar);
        return Pixel(*b, bar->Width() / 2, bar->Height() / 2);
    }
    std::unique_ptr<TqkForm> form;
    TPanel *oben = nullptr, *rest = nullptr;
    TqkSplitter* bar = nullptr;
};

TEST_F(SplitterTest, PatternModeNeedsAPaintedParentWithAPattern) {
    Baue(false);
    bar->MitMuster(true);
    EXPECT_TRUE(bar->Beveled());
    EXPECT_EQ(Hex(Mitte()), Hex(clRed)) << "a plain parent: the plain bar";

    // Replacing the form destroys the first set of controls, so bar, oben and rest are stale until
    // Baue fills them again.
    form = std::make_unique<TqkForm>(nullptr);
    form->SetBounds(50, 50, 600, 400);
    form->Show();
    Baue(true);
    EXPECT_EQ(Hex(Mitte()), Hex(clRed)) << "without pattern mode the plain bar";
    bar->MitMuster(true);
    TColor hell, dunkel, linie;
    bar->Farben(hell, dunkel, linie);
    auto b = Abbild(bar);
    // The bar is 8 pixels high and its line runs through row 4, so row 2 shows the face beside the
    // line.
    EXPECT_EQ(Hex(Pixel(*b, 3, 2)), Hex(Rgb(bar->Parent()->Color()))) << "the parent's face";
    EXPECT_EQ(Hex(Pixel(*b, bar->Width() / 2, bar->Height() / 2)), Hex(Rgb(linie))) << "the middle line";
    EXPECT_NE(Hex(Pixel(*b, 5, bar->Height() / 2)), Hex(Rgb(linie))) << "the line keeps 10 pixels off the ends";
    SpeichereBild(*b, "splitter_muster");

    auto* elter = static_cast<TqkPaintPanel*>(bar->Parent());
    // Pattern mode stays on here. Taking the pattern from the parent removes the middle line as
    // well, and the bar does not fall back to its own red.
    elter->SetMusterPrim(ePaintPNone);
    auto leer = Abbild(bar);
    EXPECT_EQ(Hex(Pixel(*leer, bar->Width() / 2, bar->Height() / 2)), Hex(Rgb(elter->Color())))
        << "nothing painted: the parent shows";
}

TEST_F(SplitterTest, HoveredBarShowsThePlainLookAndReturnsToThePatternWhenLeft) {
    Baue(true);
    bar->MitMuster(true);
    // The real pointer is put on the bar before MouseEnter is called, because the hover check that
    // follows runs on a timer and has to find the mouse there.
    const TPoint auf = bar->ClientToScreen({bar->Width() / 2, bar->Height() / 2});
    SetCursorPos(auf.X, auf.Y);
    bar->MouseEnter();
    ASSERT_NE(bar->Timer, nullptr);
    EXPECT_EQ(bar->Timer->Interval(), 50u);
    // The switch comes with the timer and not with MouseEnter itself, so the messages have to be
    // pumped until it happens.
    ASSERT_TRUE(Warte([&] { return bar->Aktiv; }));
    EXPECT_EQ(Hex(Mitte()), Hex(clRed));
    // 40 pixels below the bar's lower edge, so the pointer is clearly off the bar before
    // MouseLeave is called.
    const TPoint weg = bar->ClientToScreen({bar->Width() / 2, bar->Height() + 40});
    SetCursorPos(weg.X, weg.Y);
    bar->MouseLeave();
    ASSERT_TRUE(Warte([&] { return !bar->Aktiv; }));
    EXPECT_FALSE(bar->Timer->Enabled()) << "the check stops once the mouse is gone";
    EXPECT_NE(Hex(Mitte()), Hex(clRed));
}

TEST_F(SplitterTest, GripsSitAtTheCornersNextToTheBarAndAreMadeOnce) {
    Baue(true);
    bar->ErstelleAnfasser();
    ASSERT_NE(bar->p1, nullptr);
    ASSERT_NE(bar->p2, nullptr);
    // The first grip goes with the panel below the bar, the second with the panel above it.
    EXPECT_EQ(bar->panel1, rest);
    EXPECT_EQ(bar->panel2, oben);
    TqkTransPanel* p1 = bar->p1;
    bar->ErstelleAnfasser();
    EXPECT_EQ(bar->p1, p1) << "no second set";
    EXPECT_GT(p1->Width(), 0);
    // Positions are relative to the grip's own panel: p1 sits in the upper right corner of the
    // lower panel, p2 in the lower right corner of the upper one. Both therefore touch the bar at
    // its right end.
    EXPECT_EQ(p1->Left(), rest->Width() - p1->Width());
    EXPECT_EQ(p1->Top(), 0);
    EXPECT_EQ(bar->p2->Left(), oben->Width() - bar->p2->Width());
    EXPECT_EQ(bar->p2->Top(), oben->Height() - bar->p2->Height());

    // One hidden panel is enough to refuse both grips, even though the other panel is still
    // visible. Once it is shown, the same call succeeds.
    oben->Hide();
    bar->ZeigeAnfasser(true);
    EXPECT_FALSE(bar->p1->Visible()) << "refused while the panel on the bar's side is hidden";
    EXPECT_FALSE(bar->p2->Visible());
    oben->Show();
    bar->ZeigeAnfasser(true);
    EXPECT_TRUE(bar->p1->Visible());
    EXPECT_TRUE(bar->p2->Visible());
    SpeichereBild(*Abbild(form.get()), "splitter_anfasser");
    bar->EntferneAnfasser();
    EXPECT_EQ(bar->p1, nullptr);
    EXPECT_EQ(bar->p2, nullptr);
}

TEST_F(SplitterTest, GripPressDragsTheBarWithoutMovingThePointer) {
    Baue(true);
    bar->ErstelleAnfasser();
    bar->ZeigeAnfasser(true);
    // Presses the grip's picture, moves the pointer by dy on the screen (the picture may move
    // with its panel meanwhile) and releases it.
    auto ziehe = [](TControl* bild, Integer dy) {
        const TPoint start = bild->ClientToScreen({5, 5});
        SetCursorPos(start.X, start.Y);
        bild->MouseDown(mbLeft, ssLeft, 5, 5);
        // Two moves, for dy = 30 first 15 and then 30. Each is measured from the start, so the
        // steps must not add up to 45.
        for (Integer schritt : {dy / 2, dy}) {
            // Converted anew for each step: the target is fixed on the screen, but its client
            // coordinates change when the picture moves with its panel.
            const TPoint p = bild->ScreenToClient({start.X, start.Y + schritt});
            bild->MouseMove(ssLeft, p.X, p.Y);
        }
        const TPoint p = bild->ScreenToClient({start.X, start.Y + dy});
        bild->MouseUp(mbLeft, 0, p.X, p.Y);
        // The moves were handed to the picture directly, so the real pointer must still be at this
        // place afterwards.
        return start;
    };
    TControl* bild2 = bar->p2->Controls(0);
    const TPoint zeiger = ziehe(bild2, 30);
    // 100 pixels at the start plus the 30 of the drag.
    EXPECT_EQ(oben->Height(), 130) << "the bar follows the pointer's movement";
    TPoint jetzt;
    GetCursorPos(jetzt);
    EXPECT_EQ(jetzt.X, zeiger.X) << "the pointer stays where the user put it";
    EXPECT_EQ(jetzt.Y, zeiger.Y);
    // A move without a button, far below the grip. It would change the height if the drag were
    // still running.
    bild2->MouseMove(0, 5, 60);
    EXPECT_EQ(oben->Height(), 130) << "the drag ended with the release";

    // Starts from the 130 left by the first drag: 130 - 40 = 90.
    ziehe(bar->p1->Controls(0), -40);
    EXPECT_EQ(oben->Height(), 90) << "the grip on the other side drags the same way";
}

// --- the horizontal split view

class SplitViewTest : public SplitterTest {
protected:
    // The events are connected after parent and placement are set. Each one appends its name and a
    // blank, so a single string shows which events came, how often and in what order.
    TqkHorizSplitView* View(THorizSplitViewPlacement p = hsvpTop) {
        auto* v = new TqkHorizSplitView(form.get());
        v->SetParent(form.get());
        v->SetPlacement(p);
        v->OnOpening = [this](TObject*) { ereignisse += "opening "; };
        v->OnOpened = [this](TObject*) { ereignisse += "opened "; };
        v->OnClosing = [this](TObject*) { ereignisse += "closing "; };
        v->OnClosed = [this](TObject*) { ereignisse += "closed "; };
        return v;
    }
    // Fires the animation timer by hand instead of waiting for it and notes the height after each
    // step. It ends when the view stops its timer; the limit of 10 keeps a stuck animation from
    // looping forever.
    std::vector<Integer> Ticks(TCustomHorizSplitView* v) {
        std::vector<Integer> h;
        for (int i = 0; i < 10 && v->AnimationTimer()->Enabled(); ++i) {
            v->AnimationTimer()->Fire();
            h.push_back(v->Height());
        }
        return h;
    }
    std::string ereignisse;
};

TEST_F(SplitViewTest, OpeningAndClosingStepByStep) {
    TqkHorizSplitView* v = View();
    EXPECT_TRUE(v->Opened());
    EXPECT_EQ(v->Height(), 50);
    v->Close(true);
    EXPECT_EQ(v->Height(), 0);
    EXPECT_EQ(ereignisse, "closed ") << "at once, without animation";
    EXPECT_TRUE(v->UseAnimation) << "animation is back on";
    ereignisse.clear();
    v->Open(true);
    EXPECT_TRUE(v->InAction());
    // From 0 in steps of 20, with the last step cut to the 10 that remain up to the opened height
    // of 50.
    EXPECT_EQ(Ticks(v), (std::vector<Integer>{20, 40, 50}));
    EXPECT_TRUE(v->Opened());
    EXPECT_EQ(ereignisse, "opening opened ");

    ereignisse.clear();
    v->SetCloseStyle(hsvcCompact);
    v->DoClose();
    // The compact style ends at the strip of 20 instead of 0: 50, 30, then a last step of 10.
    EXPECT_EQ(Ticks(v), (std::vector<Integer>{30, 20}));
    EXPECT_EQ(v->State(), hsvsClosed);
    EXPECT_EQ(ereignisse, "closing closed ");
}

TEST_F(SplitViewTest, AtTheBottomTheLowerEdgeStays) {
    TqkHorizSplitView* v = View(hsvpBottom);
    v->SetDisplayMode(hsvmOverlay);
    // Noted before the animation. At the bottom the view has to move its Top by as much as its
    // height changes.
    const Integer unten = v->Top() + v->Height();
    v->SetCloseStyle(hsvcCompact);
    v->DoClose();
    for (Integer h : Ticks(v)) (void)h;
    EXPECT_EQ(v->Height(), 20);
    EXPECT_EQ(v->Top() + v->Height(), unten);
    ASSERT_NE(v->OverlayPadding(), nullptr);
    EXPECT_EQ(v->OverlayPadding()->Height(), 20) << "the strip stays reserved";
    v->DoOpen();
    // A single step from 20 to 40 leaves the view halfway, so the edge is checked during the
    // animation too.
    v->AnimationTimer()->Fire();
    EXPECT_EQ(v->Height(), 40);
    EXPECT_EQ(v->Top() + v->Height(), unten);
    v->SetDisplayMode(hsvmDocked);
    EXPECT_EQ(v->OverlayPadding(), nullptr);
    EXPECT_EQ(v->Align(), alBottom);
}

TEST_F(SplitViewTest, DelayedOpenReplacedByCloseNeverOpens) {
    TqkHorizSplitView* v = View();
    v->Close(true);
    ereignisse.clear();
    // With false the call does not act at once but starts a timer of 500 ms.
    v->Open(false);
    EXPECT_TRUE(v->StartTimer()->Enabled());
    EXPECT_EQ(v->StartTimer()->Interval(), 500u);
    v->Close(false);
    // Up to 200 rounds of 5 ms, about a second, so a delayed opening would have had time to run
    // out. The result is checked separately below.
    Warte([&] { return !v->StartTimer()->Enabled(); }, 200);
    EXPECT_FALSE(v->StartTimer()->Enabled());
    EXPECT_EQ(v->State(), hsvsClosed);
    EXPECT_EQ(v->Height(), 0);
    EXPECT_EQ(ereignisse, "");

    // The counter-check: left alone, the delayed call does open the view, this time with both
    // timers running by themselves.
    v->Open(false);
    ASSERT_TRUE(Warte([&] { return v->Opened(); }, 400));
    EXPECT_EQ(v->Height(), 50);
}

TEST_F(SplitViewTest, DelayZeroSwitchesAnimationOffAndHeightsKeepTheirOrder) {
    TqkHorizSplitView* v = View();
    v->SetAnimationDelay(0);
    EXPECT_FALSE(v->UseAnimation);
    // Without animation the view jumps to its end state, and the closing event is left out as
    // well.
    v->SetOpened(false);
    EXPECT_EQ(v->Height(), 0);
    EXPECT_EQ(ereignisse, "closed ");

    // 80 would exceed the opened height and is cut to 50. From then on both limits are 50, which
    // is why the 10 below is raised to 50.
    v->SetCompactHeight(80);
    EXPECT_EQ(v->CompactHeight(), 50) << "not above the opened height";
    v->SetOpenedHeight(10);
    EXPECT_EQ(v->OpenedHeight(), 50) << "not below the compact height";

    v->SetHeight(120);
    EXPECT_EQ(v->OpenedHeight(), 120);
    EXPECT_EQ(v->GetHeight(), 0) << "closed: only the opened height changes";
    v->Open(true);
    EXPECT_EQ(v->GetHeight(), 120);
    // 90 lies above the compact height of 50 and is taken as it is.
    v->SetHeight(90);
    EXPECT_EQ(v->GetHeight(), 90) << "opened: the view follows";
}

}  // namespace
