// The entry split with the real log pane of the running program: the log list keeps the lower left
// area beside the statistics pane, and Ctrl+F6 from the call field reaches the log list.
#include "common/settings_umgebung.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/window/logeingabe.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Climbs the parent chain starting at c itself, so a control counts as lying under itself. A null
// c skips the loop and gives false, which lets the caller pass an active control that may be
// missing.
bool Unter(TControl* c, TControl* eltern) {
    for (TControl* x = c; x; x = x->Parent())
        if (x == eltern) return true;
    return false;
}

TEST(AufteilungMitLog, TheLogListSitsBesideTheStatisticsAndCtrlF6ReachesIt) {
    TdbProject* logbuch = kv::test::SettingsLogbuch();
    ASSERT_NE(logbuch, nullptr);
    // A copy, not a reference: the setters below change the logbook's layout choice, and this
    // record is written back at the end because other tests use the same logbook.
    const TRecProject alt = logbuch->neuRecProject();
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.Clear();
    q.LbSet(1, u"2026-02-02");
    q.LbSet(2, u"OZ1ABC");
    q.LbSet(28, u"12:00");
    q.LbSet(16, u"CW");
    ASSERT_TRUE(q.Add(eDBAddStd));
    logbuch->setLEAnzeigeUnten1(efStat, eLELayoutStd);
    logbuch->setLEAnzeigeUnten2(efNone, eLELayoutStd);
    logbuch->setLEAnzeigerechts1(efWeitere, eLELayoutStd);
    logbuch->setLEAnzeigerechts2(efQuickCheck, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"test");
    {
        // The inner block destroys the window before the QSO is deleted and the logbook's record
        // is put back, so no open entry window sees either change.
        auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->SetBounds(0, 0, 1400, 900);
        w->Show();
        kv::test::Warte(100);
        TLEControlFAufteilung* a = LEAufteilung(w.get());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(w->paneluntenlinks, nullptr);
        EXPECT_EQ(a->paneluntenlinks, w->paneluntenlinks);
        EXPECT_EQ(w->paneluntenlinks->Parent(), a->panelUnten);
        EXPECT_TRUE(a->paneluntenrechts->Visible());
        EXPECT_GT(w->paneluntenlinks->Width(), a->paneluntenrechts->Width());
        w->Felder.ecall->SetFocus();
        kv::test::DrueckeTaste(w->Felder.ecall, VK_F6, ssCtrl);
        // Handles messages the key press may have queued before the focus is read.
        Application->ProcessMessages();
        EXPECT_TRUE(Unter(w->LEActiveControl(), w->paneluntenlinks));
        // The cast also gives null for a missing active control, but the check above already fails
        // in that case.
        EXPECT_EQ(dynamic_cast<TButton*>(w->LEActiveControl()), nullptr);  // the list, not a button
        Application->ProcessMessages();
        SaveFormScreenshot(w.get(), u"entry_log_statistik_zwei_rechts");
    }
    q.Loesche();
    logbuch->neuRecProject() = alt;
    logbuch->Change(eDBChangeStd, u"test");
}

}  // namespace
