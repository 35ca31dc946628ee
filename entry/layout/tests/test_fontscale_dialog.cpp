/*
 * Runs the font scaling dialog through its real Execute call. A hook catches the form once it is
 * shown, sets its boxes and clicks a button, and the outcome is then read from the logbook or from
 * the program settings. The controller's first argument decides which of the two is written; with
 * false the logbook and the window may be null.
 */
#include "entry/layout/le_fontscale_dialog.h"
#include "entry/layout/tests/test_layout_fixture.h"
#include "platform/vcl/stdctrls.h"

#include <cstdlib>

namespace {

// Runs the dialog with `schritt` applied to the shown form.
bool Zeige(TLEFontscaleCtrl& c, const std::function<void(TLEFontscaleForm&)>& schritt) {
    // The lambda holds schritt by reference, so the hook is taken out again before this function
    // returns.
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TLEFontscaleForm*>(f);
        if (!d) return;
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(d, u"entry_fontscale_dialog");
        schritt(*d);
    });
    const bool ok = c.Execute();
    SetFormShownHook(nullptr);
    return ok;
}

}  // namespace

TEST_F(LayoutTest, RemovingTheScalingResetsScaleStoreFlagAndTheThreeSplits) {
    Oeffne();
    logbuch->setLEScaleI(133);
    logbuch->setLEScaleSpeichern(true);
    logbuch->setLEScaleFelder(true);
    logbuch->setLEScaleListe(false);
    for (enumLELayoutMode m : {eLELayoutStd, eLELayoutPapier, eLELayoutXPress}) logbuch->setsplitterobenunten_(120, m);
    TLEFontscaleCtrl c(true, logbuch, w.get());
    EXPECT_TRUE(Zeige(c, [](TLEFontscaleForm& d) {
        EXPECT_TRUE(d.cFelder->Checked());
        EXPECT_TRUE(d.cSpeichern->Checked());
        EXPECT_TRUE(d.Label4->Visible());
        // The list flag was stored as false above, so finding it true afterwards shows that the
        // box was written back.
        d.cListe->SetChecked(true);
        d.Button1->Click();
    }));
    EXPECT_EQ(logbuch->LEScaleI(), 100);
    EXPECT_FALSE(logbuch->LEScaleSpeichern());  // whatever the box showed
    EXPECT_TRUE(logbuch->LEScaleListe());        // the scope flags are stored
    for (enumLELayoutMode m : {eLELayoutStd, eLELayoutPapier, eLELayoutXPress})
        EXPECT_EQ(logbuch->getsplitterobenunten_(m), 0) << m;
}

TEST_F(LayoutTest, CancelChangesNothingAndTheContestContextWritesTheProgramSettings) {
    Oeffne();
    logbuch->setLEScaleI(121);
    logbuch->setLEScaleFelder(true);
    TLEFontscaleCtrl c(true, logbuch, w.get());
    EXPECT_FALSE(Zeige(c, [](TLEFontscaleForm& d) {
        d.cFelder->SetChecked(false);
        d.btnabbruchkv4->Click();
    }));
    EXPECT_EQ(logbuch->LEScaleI(), 121);
    EXPECT_TRUE(logbuch->LEScaleFelder());

    Setups().getLayout()->ContScalei = 140;
    TLEFontscaleCtrl k(false, nullptr, nullptr);
    EXPECT_TRUE(Zeige(k, [](TLEFontscaleForm& d) {
        EXPECT_FALSE(d.Label4->Visible());
        EXPECT_FALSE(d.Label5->Visible());
        d.cAndere->SetChecked(true);
        // Only the scope box was touched, so the size must stay at 140 and the logbook at its own
        // 121.
        d.btnEndekv4->Click();
    }));
    EXPECT_TRUE(Setups().getLayout()->ContScaleAndere);
    EXPECT_EQ(Setups().getLayout()->ContScalei, 140);
    EXPECT_EQ(logbuch->LEScaleI(), 121);
}
