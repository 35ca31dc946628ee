// The map loading window: what each state does to which bar, and a controller without a window.
#include "common/reftables_fixture.h"

#include "ui/reftables/karte_lade_fortschritt.h"

namespace {

class KarteLadeTest : public reftest::RefTest {};

TEST_F(KarteLadeTest, TheStatesMoveTheNumberedBarOnly) {
    TKarteLadeFortschrittCtrl ctrl(nullptr);
    ctrl.OnFortschritt(eKarteLadeFProgress, 1, 50, 0);  // no window yet: nothing happens
    ASSERT_TRUE(ctrl.Execute());
    TKarteLadeFortschrittForm* f = ctrl.Form;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), u"Lade Mapping-Prozessor....");
    EXPECT_EQ(f->lCaption[5]->Caption(), u"Third Preprocessor:");
    EXPECT_EQ(f->lSpeicher[0]->Caption(), u"-");

    const PFortschrittKarteLade cb = ctrl.Fortschritt();
    cb(eKarteLadeFProgress, 2, 250, 0);  // before any maximum: within 0..100
    EXPECT_EQ(f->progress[1]->Position(), 100);
    EXPECT_EQ(f->lSpeicher[1]->Caption(), u"250");
    cb(eKarteLadeFInit, 3, 0, 4096);
    cb(eKarteLadeFProgress, 3, 1000, 0);
    EXPECT_EQ(f->progress[2]->Max(), 4096);
    EXPECT_EQ(f->progress[2]->Position(), 1000);
    cb(eKarteLadeFInit, 6, 0, Int64(1) << 40);  // a stream beyond the bar's range
    EXPECT_GT(f->progress[5]->Max(), 0);
    // End, and bar numbers outside 1..6, change nothing.
    cb(eKarteLadeFEnd, 3, 7, 7);
    cb(eKarteLadeFProgress, 0, 5, 0);
    cb(eKarteLadeFProgress, 7, 5, 0);
    EXPECT_EQ(f->progress[2]->Position(), 1000);
    EXPECT_EQ(f->lSpeicher[0]->Caption(), u"-");
    for (TProgressBar* p : f->progress) EXPECT_NE(p->Position(), 5);
    Pumpe();
    reftest::Bild(f, "karte_lade_fortschritt");
}

TEST_F(KarteLadeTest, FreeingTheControllerClosesTheWindow) {
    auto ctrl = std::make_unique<TKarteLadeFortschrittCtrl>(nullptr);
    ASSERT_TRUE(ctrl->Execute());
    auto offen = [] {
        int n = 0;
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (dynamic_cast<TKarteLadeFortschrittForm*>(Screen->Forms(i))) ++n;
        return n;
    };
    EXPECT_EQ(offen(), 1);
    ctrl.reset();
    Pumpe();
    EXPECT_EQ(offen(), 0);
}

}  // namespace
