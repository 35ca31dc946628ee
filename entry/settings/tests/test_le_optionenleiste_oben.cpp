// The entry window of the running program with its real log pane in a window 600 pixels high, the
// keyer bar shown: the options bar sits in the top part below the fields, above the button bar, so
// the log list keeps room for its rows.
#include "common/settings_umgebung.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/logeingabe.h"
#include "foundation/message_boxes.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < ende);
}

TEST(LEOptionenleiste, InTheTopPartBelowTheFieldsTheLogListKeepsARow) {
    TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    SetMessageDialogHooks(h);
    TdbProject* logbuch = kv::test::SettingsLogbuch();
    ASSERT_NE(logbuch, nullptr);
    auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w->SetBounds(0, 0, 1200, 600);
    w->Show();
    Warte(400);
    w->panelButtonsC->SetVisible(true);
    Warte(100);
    auto* unten = dynamic_cast<TControl*>(w->FindComponent(u"panelOptionenleisteEditorUnten"));
    ASSERT_NE(unten, nullptr);
    EXPECT_EQ(unten->Parent(), w->paneleditor->Parent());
    EXPECT_EQ(unten->Parent(), w->panelbuttons->Parent());
    EXPECT_LE(w->paneleditor->Top() + w->paneleditor->Height(), unten->Top());
    EXPECT_LE(unten->Top() + unten->Height(), w->panelbuttons->Top());
    auto* log = dynamic_cast<TLEControlLog*>(w->LEControlLog.get());
    ASSERT_TRUE(log && log->LogForm && log->LogForm->BrowZuvuzev);
    TqkBrow* brow = log->LogForm->BrowZuvuzev;
    ASSERT_NE(brow->DatenGrid(), nullptr);
    EXPECT_GE(brow->DatenGrid()->VisibleRowCount(), 1);
    w.reset();
    SetMessageDialogHooks(alt);
}

}  // namespace
