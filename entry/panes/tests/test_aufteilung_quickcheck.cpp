// The quick check in the split: the window's own frame of the Parts' name is the pane's content.
#include "test_aufteilung_fixture.h"

#include "platform/vcl/grids.h"

namespace {

Integer MitNamen(TComponent* c, const String& name) {
    Integer n = 0;
    for (Integer i = 0; i < c->ComponentCount(); ++i) n += c->Components(i)->Name() == name ? 1 : 0;
    return n;
}

TEST_F(AufteilungTest, TheSplitDocksTheEntrysQuickCheckFrameUnderItsName) {
    Oeffne(efStat, efKarte, efNone, efWeitere, efQuickCheck);
    ASSERT_NE(w->panelQuickCheck, nullptr);
    EXPECT_EQ(w->FindComponent(u"paneluntenrechtsQuickcheck"), w->panelQuickCheck);
    EXPECT_EQ(MitNamen(w.get(), u"paneluntenrechtsQuickcheck"), 1);
    TLETeilfenster* t = a->Teilfenster(efQuickCheck);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Hauptpanel(), w->panelQuickCheck);
    EXPECT_EQ(t->FokusControl(), w->browgridQuickcheck);
    EXPECT_EQ(w->panelQuickCheck->Parent(), a->panelobenrechts2);
    EXPECT_TRUE(w->panelQuickCheck->Visible());
    // The title strip stands above the frame's caption and list.
    auto* oben = dynamic_cast<TControl*>(w->FindComponent(u"panelQuickCheckoben"));
    ASSERT_NE(oben, nullptr);
    EXPECT_EQ(oben->Parent(), w->panelQuickCheck);
    EXPECT_LT(oben->Top(), w->lCaptionQuickcheck_->Top());
    EXPECT_LT(oben->Top(), w->browgridQuickcheck->Top());
    Foto(w.get(), "aufteilung_quickcheck");
}

}  // namespace
