// The entry settings' "tauschen" opens the field swap of all fields for the entry window.
#include "entry/layout/le_feldtausch_dialog.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "test_le_einstellungen_fixture.h"

using kvtest_le::LEEinstellungenTest;

TEST_F(LEEinstellungenTest, TheSwapButtonOpensTheSwapOfAllFieldsOfTheWindowsLayout) {
    Oeffne();
    TLEEinstellungenCtrl c(w.get(), logbuch, eLEVZiel_tab, String());
    bool gezeigt = false;
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TLEFeldertauschForm*>(f);
        if (!d) return;
        gezeigt = true;
        EXPECT_EQ(d->pages->ActivePage(), d->taballe);
        EXPECT_FALSE(d->tabein->TabVisible());
        d->btnabbruchkv4->Click();
    });
    c.Feldertausch();
    SetFormShownHook(nullptr);
    EXPECT_TRUE(gezeigt);

    // Without an entry window there is nothing to swap.
    gezeigt = false;
    TLEEinstellungenCtrl ohne(nullptr, logbuch, eLEVZiel_tab, String());
    ohne.Feldertausch();
    EXPECT_FALSE(gezeigt);
}
