// The map data in the running program: the main window loads the point caches while it starts,
// the places, lighthouses and zones in its first idle step, and frees all of it when it closes.
#include "core/settings/setups.h"
#include "foundation/einstellungen_hooks.h"
#include "mainwin/window/haupt_fenster.h"
#include "maps/engine/karte_db.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/messages.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class KarteDatenStart : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override { Starte("kv_karte_"); }
};

TEST_F(KarteDatenStart, TheMainWindowLoadsTheMapDataCompletesItInIdleTimeAndFreesItWhenItCloses) {
    ASSERT_NE(oKarteDB, nullptr);
    EXPECT_TRUE(oKarteDB->MapinitPunkte);
    ASSERT_NE(oKarteDB->aMem2, nullptr);
    const std::filesystem::path temp(StringToUtf8(EinstellungenDir(u"DirTemp")));
    for (const char* f : {"kvtemp1.dat", "kvtemp2.dat", "kvtemp3.dat", "kvtemp4.dat", "kvtemp5.dat", "kvtemp6.dat"})
        EXPECT_TRUE(std::filesystem::exists(temp / f)) << f;

    // The first idle step, with the mouse at rest, completes the map data.
    TPoint maus{};
    GetCursorPos(maus);
    haupt->Felder().lastpreloadmouseposx = maus.X;
    haupt->Felder().lastpreloadmouseposy = maus.Y;
    haupt->timerPreloadsKVHauptTimer(nullptr);
    EXPECT_TRUE(oKarteDB->MapinitVollstaendig);
    EXPECT_NE(oKarteDB->OrteFirstRec(), nullptr);
    EXPECT_NE(oKarteDB->CQFirstRec(), nullptr);

    // "Beenden" from the start page closes the window, which releases the map data; the object
    // itself lives until the modules end.
    haupt->MenueBeendenClick(nullptr);
    Pumpe();
    ASSERT_TRUE(haupt->warformdestroy);
    ASSERT_NE(oKarteDB, nullptr);
    EXPECT_EQ(oKarteDB->aMem2, nullptr);
    EXPECT_EQ(oKarteDB->vcache1, nullptr);
    EXPECT_EQ(oKarteDB->p_Ortearray, nullptr);
    EXPECT_EQ(oKarteDB->p_arrAdifFarbe, nullptr);
    EXPECT_EQ(oKarteDB->OrteFirstRec(), nullptr);
}

}  // namespace
