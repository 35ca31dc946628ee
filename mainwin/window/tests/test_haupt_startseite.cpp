// The start page's QSL and calendar commands, the reduced cluster tile, the chat poll, the deferred
// panel refresh and the left tool bar's layout on the running program.
#include "mainwin/window/tests/test_haupt_fixture.h"
#include "mainwin/window/startseite_rolle.h"

#include "core/facade/program_facade.h"
#include "mainwin/window/haupt_befehle.h"
#include "mainwin/window/chat_rolle.h"
#include "ui/layout/label_rolle.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/panels.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using kv::test::THauptTest;

// A module that notes what the dispatcher asks of it.
class Modul : public TKVModulClusterBasis {
public:
    // Counts the call and ignores the TKVModulAufruf, so tests see how often the dispatcher showed
    // the module, not with which arguments.
    Integer Zeige(const TKVModulAufruf&) override {
        ++gezeigt;
        return 0;
    }
    Byte HideHaupttab() override { return eModulHideNichts; }
    void Teilbild() override { ++teilbild; }
    int gezeigt = 0, teilbild = 0;
};

// A trace monitor that keeps each line passed to prot in order. It reports that it has every box
// and that none is checked, and it drops SetChecked, so no box state can influence a test.
struct Spuren : TFormSQLMonitor {
    std::vector<String> zeilen;
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox) const override { return false; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override { zeilen.push_back(s); }
    // Matches a part of a line, case-sensitively, over all lines since SetUp. Nothing empties
    // zeilen, so an expectation that a text is missing has to stand before the step that writes
    // it.
    bool Hat(const String& s) const {
        for (const String& z : zeilen)
            if (z.find(s) != String::npos) return true;
        return false;
    }
};

// Puts back what the tests change outside the fixture: the further settings, the registered trace
// monitor and the registered modules.
class HauptStartseite : public THauptTest {
protected:
    void SetUp() override {
        THauptTest::SetUp();
        // The whole structure is copied by value, because the tests write to fields such as
        // ZeigeKalender and chat_LEChatAuto through the pointer getWeitere() returns.
        weitere_ = *oSetups->getWeitere();
        oProgrammFkt->RegistriereSQLMonitor(&spuren);
    }
    void TearDown() override {
        // The monitor and the modules belong to this fixture and are known elsewhere by plain
        // pointer, so both are unregistered before the fixture's members are destroyed.
        oProgrammFkt->RegistriereSQLMonitor(nullptr);
        for (auto& [m, p] : registriert) KVModulHauptFkt().Entferne(m, p.get());
        oSetups->setWeitere(weitere_);
        THauptTest::TearDown();
    }
    // Each module sits behind its own unique_ptr, so the returned reference and the pointer handed
    // to the dispatcher stay valid when the vector grows with a further call.
    Modul& Registriere(enumHauptModul m) {
        registriert.emplace_back(m, std::make_unique<Modul>());
        KVModulHauptFkt().Registriere(m, registriert.back().second.get());
        return *registriert.back().second;
    }
    Spuren spuren;
    std::vector<std::pair<enumHauptModul, std::unique_ptr<Modul>>> registriert;

private:
    ToSetupWeitere weitere_;
};

TEST_F(HauptStartseite, QSLPrintOpensTheOverviewOnceWithinTheCommandLock) {
    Modul& uebersicht = Registriere(eHauptModul_QSLUebersicht);
    int gefragt = 0;
    struct TFrage final : TLabelDruckNull {
        int& gefragt;
        explicit TFrage(int& g) : gefragt(g) {}
        // The comma expression counts the question first and then answers 101. The test expects
        // the count to stay 0: the button reaches the overview without asking for the kind of QSL.
        Integer AuswahlQSLArt() override { return ++gefragt, 101; }
    } frage(gefragt);
    TRolleEinsatz<ILabelDruck> einsatz(LabelDruckRolle(), frage);
    haupt->btnqsllabel_Click(haupt->btnqsllabel_);
    EXPECT_EQ(uebersicht.gezeigt, 1);
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_QSLUebersicht);
    // A second click while the command lock runs does nothing.
    haupt->btnqsllabel_Click(haupt->btnqsllabel_);
    EXPECT_EQ(uebersicht.gezeigt, 1);
    EXPECT_EQ(gefragt, 0);
}

TEST_F(HauptStartseite, TheCalendarButtonTogglesTheStartPageCalendarOtherSendersSwitchItOff) {
    int fenster = 0;
    struct TStart final : TStartseiteNull {
        int& fenster;
        explicit TStart(int& f) : fenster(f) {}
        void ZeigeKalenderForm() override { ++fenster; }
    } start(fenster);
    TRolleEinsatz<IStartseite> einsatz(StartseiteRolle(), start);
    // The toggle applies only while the start screen is visible. With it covered, the clicks below
    // would take the window path instead.
    ASSERT_TRUE(haupt->Felder().startbildschirmsichtbar);
    oSetups->getWeitere()->ZeigeKalender = false;
    // Remembered because switching the calendar must also raise setupid. Only the increase is
    // checked, not its size.
    const auto id = oSetups->getSetupAllg()->setupid;
    haupt->btnZeigeKalenderClick(haupt->btnZeigeKalender);
    EXPECT_TRUE(oSetups->getWeitere()->ZeigeKalender);
    EXPECT_GT(oSetups->getSetupAllg()->setupid, id);
    haupt->btnZeigeKalenderClick(haupt->btnZeigeKalender);
    EXPECT_FALSE(oSetups->getWeitere()->ZeigeKalender);
    // Set to true first, since switching off from false would show no change.
    oSetups->getWeitere()->ZeigeKalender = true;
    haupt->btnZeigeKalenderClick(haupt->lCall);
    EXPECT_FALSE(oSetups->getWeitere()->ZeigeKalender);
    // None of the three clicks with a sender opened the window, so the two openings expected below
    // come from the last two clicks alone.
    EXPECT_EQ(fenster, 0);
    // Without a sender, or with the start screen covered, the calendar window shows instead.
    haupt->btnZeigeKalenderClick(nullptr);
    haupt->Felder().startbildschirmsichtbar = false;
    haupt->btnZeigeKalenderClick(haupt->btnZeigeKalender);
    EXPECT_EQ(fenster, 2);
    EXPECT_FALSE(oSetups->getWeitere()->ZeigeKalender);
}

TEST_F(HauptStartseite, TheSmallClusterTileOpensTheClusterInItsReducedView) {
    Modul& cluster = Registriere(eHauptModul_Cluster);
    haupt->MenueDXClusterClickKlein(nullptr);
    EXPECT_EQ(cluster.gezeigt, 1);
    EXPECT_EQ(cluster.teilbild, 1);
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Cluster);
}

// Pure red pixels in a picture of the shown window.
int RotePunkte(TCustomForm* f) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test processes running side by side from overwriting
    // or deleting each other's picture.
    const fs::path ordner = fs::temp_directory_path() / ("kv_haupt_rot_" + std::to_string(::getpid()));
    const char* alt = std::getenv("KORVANE_SCREENS");
    // Copied before setenv, which may invalidate the pointer from getenv. An unset and an empty
    // variable both end up as an empty string here, and both are unset again afterwards.
    const std::string behalten = alt ? alt : "";
    ::setenv("KORVANE_SCREENS", ordner.c_str(), 1);
    // Several rounds, because handling one message can queue further ones, such as repaints, that
    // have to be done before the picture is taken.
    for (int i = 0; i < 10; ++i) Application->ProcessMessages();
    const bool ok = SaveFormScreenshot(f, u"rot");
    if (behalten.empty()) ::unsetenv("KORVANE_SCREENS");
    else ::setenv("KORVANE_SCREENS", behalten.c_str(), 1);
    // Stays -1 when no picture could be saved, so a caller expecting 0 red pixels fails instead of
    // passing by accident.
    int n = -1;
    if (ok) {
        TBitmap b;
        b.LoadFromFile(Utf8ToString((ordner / "rot.png").string()));
        n = 0;
        // The mask drops the top byte of the colour, and red is the lowest byte. 0x0000FF adds 1
        // to n, while a blended edge pixel such as 0x0000FE adds 0.
        for (Integer y = 0; y < b.Height(); ++y)
            for (Integer x = 0; x < b.Width(); ++x) n += (b.Canvas().Pixels(x, y) & 0xFFFFFF) == 0x0000FF;
    }
    // With an error code, remove_all does not throw for a failed deletion, so the count is still
    // returned.
    std::error_code ec;
    fs::remove_all(ordner, ec);
    return n;
}

TEST_F(HauptStartseite, StartseiteIsRedWhileItLeadsBackToTheStartPage) {
    ASSERT_NE(haupt->hauptMenuItemBarStartseite, nullptr);
    EXPECT_FALSE(haupt->hauptmenuitemstartseiteenabled());
    EXPECT_EQ(haupt->hauptMenuItemBarStartseite->Background(), nullptr);
    // The baseline: the window has no pure red of its own, so red pixels counted later belong to
    // the menu item.
    EXPECT_EQ(RotePunkte(haupt), 0);
    Registriere(eHauptModul_Cluster);
    haupt->MenueDXClusterClickKlein(nullptr);
    ASSERT_TRUE(haupt->hauptmenuitemstartseiteenabled());
    ASSERT_NE(haupt->hauptMenuItemBarStartseite->Background(), nullptr);
    // Kept to compare the pointer at the end, after the background has been taken away and set
    // again.
    TGraphic* rot = haupt->hauptMenuItemBarStartseite->Background();
    EXPECT_EQ(rot->Width(), 20);
    EXPECT_EQ(rot->Height(), 20);
    // Its size gives the lower bound for the count: a control of 100 by 20 needs more than 1000
    // red pixels, which leaves room for the caption.
    TCustomActionControl* c = haupt->hauptMenuItemBarStartseite->Control();
    ASSERT_NE(c, nullptr);
    // The whole item on the bar, less its caption, is red.
    EXPECT_GT(RotePunkte(haupt), c->Width() * c->Height() / 2);
    SaveFormScreenshot(haupt, u"hauptfenster_startseite_rot");
    haupt->hideall_(true, false);
    EXPECT_EQ(haupt->hauptMenuItemBarStartseite->Background(), nullptr);
    EXPECT_EQ(RotePunkte(haupt), 0);
    // The picture is made once and used again.
    haupt->EnableHauptmenueItemStartseite(true);
    EXPECT_EQ(haupt->hauptMenuItemBarStartseite->Background(), rot);
}

TEST_F(HauptStartseite, TheChatPollsOnlyWhenItIsOnAndTheEntryIsNotShown) {
    int abgefragt = 0;
    bool werfen = false;
    struct TChatProbe final : TChatNull {
        // Held by reference, so the test can switch werfen on after the role is already in place.
        int& abgefragt;
        bool& werfen;
        TChatProbe(int& a, bool& w) : abgefragt(a), werfen(w) {}
        void ChatEmpfangen() override {
            // Counted before the throw, so a failed poll counts as an attempt too.
            ++abgefragt;
            if (werfen) throw std::runtime_error("kein Netz");
        }
    } chat(abgefragt, werfen);
    TRolleEinsatz<IChat> einsatz(ChatRolle(), chat);
    EXPECT_TRUE(haupt->TimerChat->Enabled());
    // The interval is in milliseconds, so the chat is polled once a minute.
    EXPECT_EQ(haupt->TimerChat->Interval(), 60000u);
    oSetups->getWeitere()->chat_LEChatAuto = false;
    haupt->TimerChatTimer(nullptr);
    EXPECT_EQ(abgefragt, 0);
    oSetups->getWeitere()->chat_LEChatAuto = true;
    haupt->TimerChatTimer(nullptr);
    EXPECT_EQ(abgefragt, 1);
    EXPECT_TRUE(spuren.Hat(u"TkvHauptWin.TimerChatTimer in"));
    EXPECT_TRUE(spuren.Hat(u"TkvHauptWin.TimerChatTimer out"));
    // While the entry is on the main tab it polls itself.
    struct LE : TKVModulLEBasis {
        bool ArbeitAufHaupttab() override { return true; }
    } le;
    // The module is local to this test, so it is removed right after the tick. The count must stay
    // at 1 even though automatic chat is still on.
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    haupt->TimerChatTimer(nullptr);
    KVModulHauptFkt().Entferne(eHauptModul_LE, &le);
    EXPECT_EQ(abgefragt, 1);
    // A failing poll is noted and tried again at the next tick.
    werfen = true;
    haupt->TimerChatTimer(nullptr);
    haupt->TimerChatTimer(nullptr);
    // One successful poll plus two failing ones. The second failure shows that the first neither
    // left the handler as an exception nor stopped later polls.
    EXPECT_EQ(abgefragt, 3);
}

TEST_F(HauptStartseite, ThePanelRefreshWaitsForTheDatabasesAndTheSearchLists) {
    // Without the settings list the handler only switches its timer off and leaves no trace line.
    KVModulHauptFkt().tsSucheAlleEinstellungen.reset();
    haupt->TimerAktualisiereRechts->SetEnabled(true);
    haupt->TimerAktualisiereRechtsTimer(nullptr);
    EXPECT_FALSE(haupt->TimerAktualisiereRechts->Enabled());
    EXPECT_FALSE(spuren.Hat(u"TkvHauptWin.TimerAktualisiereRechtsTimer in"));

    // An empty list is enough: the handler depends on the list being there, not on its content.
    KVModulHauptFkt().tsSucheAlleEinstellungen = std::make_unique<TStringList>();
    haupt->TimerAktualisiereRechts->SetEnabled(true);
    haupt->TimerAktualisiereRechtsTimer(nullptr);
    EXPECT_FALSE(haupt->TimerAktualisiereRechts->Enabled());
    EXPECT_TRUE(spuren.Hat(u"TkvHauptWin.TimerAktualisiereRechtsTimer in"));
    EXPECT_TRUE(spuren.Hat(u"TkvHauptWin.AktualisiereRechts in"));

    KVModulHauptFkt().tsSucheAlleEinstellungen.reset();
}

TEST_F(HauptStartseite, TheQuickStartButtonsSitBelowTheModuleButtons) {
    TPanel* links = haupt->panelhauptlinks;
    haupt->SetHauptLinksVisible(1, true);
    Pumpe();
    // The module buttons must leave room below them, or the quick-start panel would have no height
    // to check.
    ASSERT_GT(links->Height(), haupt->ToolBarHaupt_->Height());
    haupt->paneltoolbarhauptuntergrundResize(nullptr);
    SaveFormScreenshot(haupt, u"hauptfenster_werkzeugleiste");
    TFlowPanel* f = haupt->FlowPanelToolbar;
    EXPECT_EQ(f->Top(), haupt->ToolBarHaupt_->Top() + haupt->ToolBarHaupt_->Height());
    EXPECT_EQ(f->Width(), links->Width());
    // Together with the top checked above, the panel fills the rest exactly: with the tool bar
    // ending at 200 and a left panel 600 high, it starts at 200 and is 400 high.
    EXPECT_EQ(f->Top() + f->Height(), links->Height());
    // With the module buttons hidden the quick-start buttons take their row.
    haupt->ToolBarHaupt_->SetVisible(false);
    // Called directly, so the new layout is in place before the checks without waiting for a
    // resize.
    haupt->paneltoolbarhauptuntergrundResize(nullptr);
    EXPECT_EQ(f->Top(), 1);
    EXPECT_EQ(f->Height(), haupt->ToolBarHaupt_->Height());
    EXPECT_EQ(f->Width(), haupt->paneltoolbarhauptuntergrund->Width());
    haupt->ToolBarHaupt_->SetVisible(true);
}

}  // namespace
