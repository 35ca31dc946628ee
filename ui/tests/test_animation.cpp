// The hover animation of overview pictures: frames by name and display time, stopping on the last
// frame, and nothing at all while the animations are switched off.
#include "ui_fixture.h"

#include "platform/vcl/control_probe.h"
#include "ui/widgets/qk_animation.h"

#include <memory>

namespace {

class Animation : public UiTest {
protected:
    std::unique_ptr<TForm> form;
    // The collection and both images are owned by form, so these plain pointers are invalid once
    // form is reset.
    TImageCollection* sammlung = nullptr;
    TVirtualImage* basis = nullptr;
    TVirtualImage* anim = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        oSetups->getWeitere()->UebersichtsfensterAnimationen = true;
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 300);
        sammlung = new TImageCollection(form.get());
        for (int i = 0; i < 22; ++i) {
            TBitmap b(10, 10);
            b.Canvas().Brush().SetColor(RGB(i * 10, 0, 0));
            b.Canvas().FillRect(Rect(0, 0, 10, 10));
            // Frame 0 carries a suffix, the others a two-digit number: 7 becomes QSLabgleich-07
            // and 21 becomes QSLabgleich-21.
            sammlung->Add(i == 0 ? String(u"QSLabgleich-00_Basis")
                                 : u"QSLabgleich-" + String(i < 10 ? u"0" : u"") + IntToStr(i), b);
        }
        basis = new TVirtualImage(form.get());
        basis->SetParent(form.get());
        basis->SetImageCollection(sammlung);
        basis->SetImageName(u"QSLabgleich-00_Basis");
        basis->SetBounds(20, 30, 120, 90);
        // Gets no bounds of its own here; Resize of the animation has to lay it over basis.
        anim = new TVirtualImage(form.get());
        anim->SetParent(form.get());
        anim->SetImageCollection(sammlung);
        form->Show();
    }
    void TearDown() override {
        form.reset();
        UiTest::TearDown();
    }
};

}  // namespace

TEST_F(Animation, FramesPlayOneAfterTheOtherAndStopOnTheLast) {
    int klicks = 0;
    basis->OnClick = [&](TObject*) { ++klicks; };
    TqkAnimation a(basis, anim, u"QSLabgleich", 22, 100, 0, 0);
    a.Resize();
    EXPECT_EQ(anim->BoundsRect(), basis->BoundsRect());
    // The animated image covers basis, so a click on it must reach the click handler of basis.
    kv::test::MausKlick(anim, mbLeft, 5, 5);
    EXPECT_EQ(klicks, 1);

    TTimer* t = a.Timer();
    EXPECT_FALSE(t->Enabled());
    kv::test::MausHinein(anim);
    EXPECT_TRUE(t->Enabled());
    EXPECT_EQ(t->Interval(), 100u);
    // Entering only starts the timer. The first tick shows frame 1, and tick 21 shows the last of
    // the 22 frames, counted from 0.
    for (int n = 1; n <= 21; ++n) {
        t->Fire();
        EXPECT_EQ(anim->ImageName(), a.FrameName(n));
    }
    EXPECT_EQ(anim->ImageName(), u"QSLabgleich-21");
    // Showing the last frame doesn't stop the timer yet; it takes one more tick, which leaves the
    // picture as it is.
    EXPECT_TRUE(t->Enabled());
    t->Fire();
    EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(anim->ImageName(), u"QSLabgleich-21");

    // Leaving at any time shows the last frame.
    kv::test::MausHinein(anim);
    t->Fire();
    t->Fire();
    // Two ticks lead to frame 2, so entering again starts from the beginning and doesn't continue
    // at frame 21.
    EXPECT_EQ(anim->ImageName(), u"QSLabgleich-02");
    kv::test::MausHinaus(anim);
    EXPECT_FALSE(t->Enabled());
    EXPECT_EQ(anim->ImageName(), u"QSLabgleich-21");
}

TEST_F(Animation, DisplayTimesPauseAndTheSwitch) {
    TqkAnimation a(basis, anim, u"QSLversand", 7, 50, 3, 2000);
    // The frame number is the index into this list, counted from 0: frame 2 gets 1000. Frame 3
    // would get 150, but its pause of 2000 takes precedence, and frame 6 lies past the end.
    a.SetIntervalls({400, 400, 1000, 150, 150, 1000});
    EXPECT_EQ(a.Anzeigezeit(1), 400);
    EXPECT_EQ(a.Anzeigezeit(2), 1000);
    EXPECT_EQ(a.Anzeigezeit(3), 2000);  // the pause frame
    EXPECT_EQ(a.Anzeigezeit(6), 50);    // no own time: the default
    kv::test::MausHinein(anim);
    EXPECT_EQ(a.Timer()->Interval(), 400u);
    a.Timer()->Fire();
    a.Timer()->Fire();
    a.Timer()->Fire();
    // Three ticks have brought up frame 3, and the interval is now that frame's own display time.
    EXPECT_EQ(a.Timer()->Interval(), 2000u);

    // Switched off: entering and leaving change nothing.
    kv::test::MausHinaus(anim);
    oSetups->getWeitere()->UebersichtsfensterAnimationen = false;
    // A picture the animation would replace on leaving, so any change made while switched off
    // shows up below.
    anim->SetImageName(u"QSLabgleich-05");
    kv::test::MausHinein(anim);
    EXPECT_FALSE(a.Timer()->Enabled());
    kv::test::MausHinaus(anim);
    EXPECT_EQ(anim->ImageName(), u"QSLabgleich-05");
}

TEST_F(Animation, APageThatFreesItsControlsFirstLeavesNothingDangling) {
    auto a = std::make_unique<TqkAnimation>(basis, anim, u"QSLabgleich", 22, 100, 0, 0);
    // Frees basis and anim while the animation still exists. The calls that follow, and the
    // destructor last of all, must not touch them; the test passes by getting through without a
    // crash.
    form.reset();
    a->MausHinein();
    a->TimerTick();
    a->Resize();
    a.reset();
}
