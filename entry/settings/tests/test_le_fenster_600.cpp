// The whole entry window of the running program (fields, log pane, options bar, button bars) in a
// window 600 pixels high: the bars at the bottom stay inside the window, one above the other, and with
// the keyer bar shown the options bar sits in the top part below the fields, so the log list keeps
// room for its rows.
#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/logeingabe.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"

#include <gtest/gtest.h>

namespace {

// The control's rectangle in the window's client coordinates.
TRect ImFenster(TControl* c, TWinControl* fenster) {
    const TPoint a = c->ClientToScreen(TPoint{0, 0});
    const TPoint f = fenster->ClientToScreen(TPoint{0, 0});
    return TRect{a.X - f.X, a.Y - f.Y, a.X - f.X + c->Width(), a.Y - f.Y + c->Height()};
}

TEST(LEFenster600, TheBottomBarsStayInsideDoNotOverlapAndTheLogListKeepsARow) {
    TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    SetMessageDialogHooks(h);
    TdbProject* logbuch = kv::test::SettingsLogbuch();
    ASSERT_NE(logbuch, nullptr);
    auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w->SetBounds(0, 0, 1200, 600);
    w->Show();
    kv::test::Warte(400);
    w->panelButtonsC->SetVisible(true);
    kv::test::Warte(100);
    const Integer hoehe = w->ClientHeight(), breite = w->ClientWidth();
    std::vector<std::pair<std::string, TRect>> leisten;
    for (const char16_t* n : {u"panelbuttons", u"panelOptionenleisteEditorUnten", u"panelButtonsC", u"panelLandinfo"}) {
        auto* c = dynamic_cast<TControl*>(w->FindComponent(n));
        if (!c || !c->Visible()) continue;
        const TRect r = ImFenster(c, w.get());
        SCOPED_TRACE(StringToUtf8(n));
        EXPECT_GE(r.Top, 0);
        EXPECT_LE(r.Bottom, hoehe);
        EXPECT_LE(r.Right, breite + 1);
        EXPECT_GT(r.Bottom - r.Top, 10);
        leisten.emplace_back(StringToUtf8(n), r);
    }
    ASSERT_GE(leisten.size(), 2u);
    for (size_t i = 0; i < leisten.size(); ++i)
        for (size_t j = i + 1; j < leisten.size(); ++j) {
            const TRect &a = leisten[i].second, &b = leisten[j].second;
            EXPECT_TRUE(a.Bottom <= b.Top || b.Bottom <= a.Top) << leisten[i].first << " / " << leisten[j].first;
        }
    // With the keyer bar the options bar sits in the top part, between the fields and the button bar.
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
    SaveFormScreenshot(w.get(), u"le_fenster_600");
    w.reset();
    SetMessageDialogHooks(alt);
}

}  // namespace
