// The program's browser panel through the real start: the entry's first web pane and the side
// panel's help page are browser panels, and what the pane is asked to open reaches the system
// browser only as a web address.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"

#include "entry/panes/le_aufteilung.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "online/browser/qk_webbrow.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"
#include "platform/vcl/forms.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/webbrowser_rolle.h"

#include "apps/tests/common/laufendes_programm.h"
#include "apps/tests/common/shell_aufrufe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

namespace {

class WebbrowWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // The current colour scheme: the entry has its side panel.
        Starte("kv_webbrow_weg_", {}, [] { oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7; });
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        le = KVModulLEFkt().kvlogeingabeam;
        ASSERT_NE(le, nullptr);
        haupt->SetRechtsCtrlAktiv();  // the main window's side panel, as its start makes it
        Pumpe();
    }
    std::vector<std::string> Aufrufe(size_t n) const { return shell.Aufrufe(n); }
    kvtest::TShellAufrufe shell;  // made before the start, ended after it
    TLogEingabeAM* le = nullptr;
};

TEST_F(WebbrowWeg, TheEntrysWebPaneAndTheHelpPageAreBrowserPanels) {
    EXPECT_TRUE(WebbrowserRolle().Registriert());
    TLEControlFAufteilung* a = LEAufteilung(le);
    ASSERT_NE(a, nullptr);
    a->SetFenster(efunten1, efWebBrowserHaupt1);
    Pumpe();
    auto* pane = dynamic_cast<TqkWebbrow*>(le->qkWebbrowHaupt1);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->Visible());
    EXPECT_TRUE(Webbrowser().WebbrowserObjektDa(le->qkWebbrowHaupt1));
    EXPECT_FALSE(Webbrowser().WebbrowserObjektDa(le->qkWebbrowHaupt2));
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"webbrow_le_pane");

    // What the entry's code hands the pane through the older panel type takes the panel's rules.
    le->qkWebbrowHaupt1->NavigateTo(u"www.example.org/DLØAA");
    le->qkWebbrowHaupt1->NavigateTo(u"file:///etc/passwd");
    EXPECT_EQ(Aufrufe(1), std::vector<std::string>{"http://www.example.org/DL0AA"});
    EXPECT_EQ(pane->navurl, u"file:///etc/passwd");

    // A click on the shown address hands a web address to the opener again, and nothing else.
    pane->AdressLink()->Click();
    pane->NavigateTo(u"https://www.example.org/b");
    pane->setURL(u"https://www.example.org/c");
    pane->AdressLink()->Click();
    EXPECT_EQ(Aufrufe(3), (std::vector<std::string>{"http://www.example.org/DL0AA", "https://www.example.org/b",
                                                     "https://www.example.org/c"}));

    // What the side panels' help and info pages get from the registered provider.
    IRechtsWebbrow* seite = Webbrowser().ErstelleWebbrow(haupt, haupt);
    ASSERT_NE(seite, nullptr);
    EXPECT_NE(dynamic_cast<TqkWebbrow*>(seite->Control()), nullptr);
    EXPECT_EQ(seite->Control()->Parent(), haupt);
    delete seite->Control();
}

}  // namespace
