// The whole entry window of the running program as its build leaves it: with the right-hand panel
// the close buttons of the quick check and statistics panes open the panes' menus, and the options
// bar carries the layout and colour-style choices.
#include "common/settings_umgebung.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "ui/widgets/qk_buttons.h"

#include <gtest/gtest.h>

namespace {

// The running program's logbook with the quick check in the right-hand place; no box waits.
class LEAufbauFenster : public ::testing::Test {
protected:
    void SetUp() override {
        alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
        SetMessageDialogHooks(h);
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        vorher = logbuch->LEAnzeigerechts1(eLELayoutStd);
        logbuch->setLEAnzeigerechts1(efQuickCheck, eLELayoutStd);
    }
    void TearDown() override {
        if (logbuch) {
            logbuch->setLEAnzeigerechts1(vorher, eLELayoutStd);
            logbuch->Change(eDBChangeStd, u"test");
        }
        SetMessageDialogHooks(alt);
    }
    TMessageDialogHooks alt;
    TdbProject* logbuch = nullptr;
    enumLEFenster vorher{};
};

TEST_F(LEAufbauFenster, ThePaneCloseButtonsOpenThePaneMenusWithTheRightHandPanel) {
    logbuch->Change(eDBChangeStd, u"test");
    const enumFarbschema schema = Setups().getLayout()->FarbschemaIntern;
    // The current colour scheme generation has the right-hand panel, the older one not.
    for (enumFarbschema fs : {eFarbschemaBuntKV7, eFarbschemaBuntKV5}) {
        SCOPED_TRACE(Integer(fs));
        Setups().getLayout()->FarbschemaIntern = fs;
        const bool rechts = KV7Fkt(eKV7FktRechts);
        EXPECT_EQ(rechts, fs == eFarbschemaBuntKV7);
        auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->SetBounds(0, 0, 1280, 860);
        w->Show();
        kv::test::Warte(300);
        auto* a = dynamic_cast<TLEControlFAufteilung*>(w->LEControlFAufteilung.get());
        ASSERT_NE(a, nullptr);
        struct Fall {
            const char16_t* knopf;
            enumLEFenster fenster;
            const char16_t* hint;
        };
        for (const Fall& f : {Fall{u"paneluntenrechtsQuickcheckschliessen", efQuickCheck, u"QuickCheck-Einstellungen"},
                              Fall{u"btnStatObenschliessen", efStat, u"Statistik-Einstellungen"}}) {
            SCOPED_TRACE(StringToUtf8(f.knopf));
            auto* b = dynamic_cast<TqkBitBtn*>(w->FindComponent(f.knopf));
            ASSERT_NE(b, nullptr);
            if (rechts) {
                ASSERT_NE(a->PopUp3strichMenue(f.fenster), nullptr);
                EXPECT_EQ(b->qkMenue(), a->PopUp3strichMenue(f.fenster));
                EXPECT_EQ(b->Hint(), Uebersetze(f.hint));
                EXPECT_FALSE(b->OnClick);
            } else {
                EXPECT_EQ(b->qkMenue(), nullptr);
                EXPECT_TRUE(b->OnClick);
            }
        }
        ASSERT_NE(w->comboOptionenleisteLayout, nullptr);
        EXPECT_EQ(w->comboOptionenleisteLayout->Items().Count(), 4);
        EXPECT_EQ(w->comboOptionenleisteLayout->ItemIndex(), Integer(w->aktlbmode));
        SaveFormScreenshot(w.get(), u"le_aufbau_schliessknoepfe_" + IntToStr(Integer(fs)));
        w.reset();
    }
    Setups().getLayout()->FarbschemaIntern = schema;
}

// The layout pass wires the lower panes' mouse-over animation only for the logbook's own entry
// and not for screen-reader users.
TEST_F(LEAufbauFenster, TheLayoutPassWiresTheLowerPanesAnimationForTheLogbooksOwnEntry) {
    logbuch->neuRecProject().LogVorgabe.btnnausblenden = 0;
    logbuch->Change(eDBChangeStd, u"test");
    struct Fall {
        enumShowLogWas von;
        bool blinde;
        bool animiert;
    };
    for (const Fall& f : {Fall{eShowZuvuzev, false, true}, Fall{eShowZuvuzev, true, false}, Fall{eShowLog2, false, false}}) {
        SCOPED_TRACE(Integer(f.von) * 10 + Integer(f.blinde));
        Setups().getLayout()->Blinde = f.blinde;
        auto w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, f.von, eLEMneu, false, logbuch, false, false);
        w->SetBounds(0, 0, 1280, 860);
        w->Show();
        kv::test::Warte(300);
        ASSERT_NE(w->browgridQuickcheck, nullptr);
        EXPECT_EQ(bool(w->browgridQuickcheck->OnMouseEnter), f.animiert);
        EXPECT_EQ(bool(w->browgridQuickcheck->OnMouseLeave), f.animiert);
        w.reset();
    }
    Setups().getLayout()->Blinde = false;
}

}  // namespace
