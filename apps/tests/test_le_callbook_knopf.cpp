// The QSO entry's look-up button through the real start: its caption names Alt+F8 and that source,
// its menu lists the Alt+F8 source first and then every further configured one, and an item opens
// its source's page with the call in the system browser.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"

#include "apps/tests/common/laufendes_programm.h"
#include "apps/tests/common/shell_aufrufe.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class LECallbookKnopf : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_cb_knopf_", {}, [] {
            ToSetupExternCallBook& cb = oSetups->getExtern()->Callbook;
            cb.CallbookAF8 = 5;
            cb.EinCB[5].Name = u"Buch Fünf";
            cb.EinCB[5].Pfad = u"https://fuenf.example/?call=";
            cb.EinCB[3].Name = u"Buch Drei";
            cb.EinCB[3].Pfad = u"https://drei.example/";
            cb.EinCB[7].Name = u"ohne Adresse";
            cb.EinCB[7].Pfad.clear();
            cb.EinCB[1].Name = u"Eins";
            cb.EinCB[1].Pfad = u"https://eins.example/";
        });
    }
    std::vector<std::string> Aufrufe(size_t n) const { return shell.Aufrufe(n); }
    kvtest::TShellAufrufe shell;  // made before the start, ended after it
};

TEST_F(LECallbookKnopf, TheButtonNamesTheAltF8SourceAndItsMenuOpensEachConfiguredSource) {
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    TLogEingabeAM* le = KVModulLEFkt().kvlogeingabeam;
    ASSERT_NE(le, nullptr);
    ASSERT_NE(le->popupcb, nullptr);
    TMenuItem& items = le->popupcb->Items();
    // The Alt+F8 source first, then the other sources 2 to 10 with name and address (not 1, not 7).
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items[0]->Tag(), 5);
    EXPECT_EQ(U8(items[0]->Caption()), "Buch Fünf");
    EXPECT_EQ(items[1]->Tag(), 3);
    EXPECT_EQ(U8(items[1]->Caption()), "Buch Drei");
    EXPECT_TRUE(le->btnexterneCallDaten_->Enabled());
    const std::string caption = U8(le->btnexterneCallDaten_->Caption());
    if (LayoutObjekt().UseThemes())
        EXPECT_EQ(caption, "Alt+F8 \u25BC");
    else
        EXPECT_EQ(caption, "Alt+F8|Buch Fünf");

    if (std::getenv("KORVANE_SCREENS")) EXPECT_TRUE(SaveFormScreenshot(haupt, u"le_callbook_knopf"));

    kv::test::TippeText(le->Felder.ecall, u"DL1AB/P");
    Pumpe();
    ASSERT_TRUE(items[1]->OnClick);
    items[1]->Click();
    le->btnexterneCallDaten_->Click();
    const std::vector<std::string> a = Aufrufe(2);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], "https://drei.example/dl1ab");
    EXPECT_EQ(a[1], "https://fuenf.example/?call=dl1ab");
}

}  // namespace
