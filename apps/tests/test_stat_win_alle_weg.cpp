// The statistics table window on the road through the real program: the entry's "Statistik"
// button on a typed call opens "Statistik-Tabellen" modally for that QSO, through the log list's
// functions and the role the statistics module fills.
#include "apps/tests/common/laufendes_programm.h"

#include "foundation/dictionary.h"
#include "log/list/stat_win_alle_rolle.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_win_alle.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The fixture starts the program with the country file from the source tree. The one test types a
// call, clicks the statistics button and inspects the window from a form-shown hook. That hook
// runs while the click is still being handled, so it copies what it sees into the test's locals
// and ends the window; the expectations follow once the click has returned.
std::string U8(const String& s) { return StringToUtf8(s); }

class StatWinAlleWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_statwinalle_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }
    void TearDown() override {
        // The hook holds references to the test's locals, so it is also cleared here for a test
        // that a failed ASSERT ends early.
        SetFormShownHook(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
};

TEST_F(StatWinAlleWeg, TheEntrysStatisticsButtonOnATypedCallOpensTheTableWindow) {
    TLogEingabeAM& le = OeffneEingabe();
    WarteAufStartschritte(le);
    le.Felder.ecall->SetText(String());
    kv::test::TippeText(le.Felder.ecall, u"DL1AB");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
    Pumpe();
    std::string caption, panel;
    // Starts on a value other than the expected one, so a window that never opens fails the check.
    enumStatTab art = eStatTabLE;
    bool modal = false;
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TStatWinAlle*>(f);
        if (!w) return;
        modal = w->IsModal();
        caption = U8(w->Caption());
        art = w->PanelTyp();
        TaktStatRec r;
        w->datennichtok = false;
        w->qkStatTabelleGetDaten(stDXCC, r, false);
        panel = U8(r.caption);
        SaveFormScreenshot(w, u"stat_win_alle_weg");
        // Ends the modal loop; without it the click on the button would not return.
        w->SetModalResult(mrCancel);
    });
    ASSERT_TRUE(StatWinAlleRolle().Registriert());
    le.btnLEStats->Click();
    Pumpe();
    SetFormShownHook(nullptr);
    EXPECT_TRUE(modal);
    EXPECT_EQ(caption, U8(Uebersetze(u"Statistik-Tabellen")));
    EXPECT_EQ(art, eStatTabStatistikQSO);
    EXPECT_EQ(panel, "DL (Fed. Rep. of Germany)");
}

}  // namespace
