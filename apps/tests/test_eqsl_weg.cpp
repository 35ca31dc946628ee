// The eQSL window in the running program: Extras → "EQSL" opens the modal window on the current
// logbook; the main window's message for the inbox beside the QSO list opens the non-modal window
// docked at the right screen edge beside the narrowed main window, and closing it gives the main
// window its bounds back.
// kv-test-lock: keyring
#include "apps/start/korvane_start.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "mainwin/window/program_messages.h"
#include "online/services/eqsl_form.h"
#include "platform/rtl/textconv.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/online_rollen.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_buttons.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class EQSLWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_eqsl_weg_");
        // Pages of the service would open in the user's browser: here they are only noted.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(StringToUtf8(z)); };
        SetMessageDialogHooks(h);
    }
    TAction* Menuepunkt(const char16_t* caption) {
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        const String gesucht = Uebersetze(caption);
        for (Integer i = 1; i + 1 < bar.Count(); ++i)
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == gesucht) return a;
        return nullptr;
    }
    std::vector<std::string> geoeffnet;
};

TEST_F(EQSLWeg, TheExtrasEntryOpensTheModalWindowOnTheCurrentLogbook) {
    TAction* a = Menuepunkt(u"EQSL");
    ASSERT_NE(a, nullptr);
    TEQSLFormModal* gesehen = nullptr;
    SetFormShownHook([&](TCustomForm* w) {
        auto* e = dynamic_cast<TEQSLFormModal*>(w);
        if (!e || gesehen) return;
        gesehen = e;
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            for (TTabSheet* t : {e->TabSheeteqsl_1, e->TabSheeteqsl_2, e->TabSheeteqsl_3, e->Tabeqsl_Exporteinstellung}) {
                e->pageseqsl_->SetActivePage(t);
                Application->ProcessMessages();
                EXPECT_TRUE(SaveFormScreenshot(e, u"eqsl_weg_" + t->Name()));
            }
        }
        e->btneqsl_abbruchkv4->Click();
    });
    a->Execute();
    Pumpe();
    SetFormShownHook(nullptr);
    ASSERT_NE(gesehen, nullptr);
    EXPECT_TRUE(boxen.empty()) << boxen.front();  // no "not there yet"
}

TEST_F(EQSLWeg, TheInboxBesideTheQSOListDocksAtTheRightEdgeAndClosingGivesTheBoundsBack) {
    haupt->SetBounds(0, 20, 700, 500);
    Pumpe();
    const Integer l0 = haupt->Left(), t0 = haupt->Top(), w0 = haupt->Width(), h0 = haupt->Height();
    haupt->Perform(WMEQSLInbox, 0, 0);
    Pumpe();
    TEQSLFormBasis* f = EQSLCtrlNichtModal().Form;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(QSLPortale().EQSLNichtModalOffen());
    EXPECT_EQ(f->pageseqsl_->ActivePage(), f->TabSheeteqsl_4);
    EXPECT_FALSE(f->panelmenue->Visible());
    EXPECT_TRUE(f->leqsl_menuezeigen->Visible());
    const Integer sw = ScreenSS().currentwidth(f);
    EXPECT_EQ(f->Left() + f->Width(), sw);
    EXPECT_LE(f->Width(), sw);
    EXPECT_EQ(f->Top(), t0);
    EXPECT_EQ(f->Height(), h0);
    EXPECT_EQ(haupt->Left(), 0);
    EXPECT_EQ(haupt->Width(), std::max<Integer>(sw - f->Width(), 100));
    EXPECT_EQ(geoeffnet.size(), 1u);  // the inbox in the user's browser
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, u"eqsl_weg_inbox"));

    f->leqsl_menuezeigenClick();
    EXPECT_TRUE(f->panelmenue->Visible());
    EXPECT_FALSE(f->leqsl_menuezeigen->Visible());

    f->Close();
    Pumpe();
    EXPECT_EQ(EQSLCtrlNichtModal().Form, nullptr);
    EXPECT_EQ(haupt->Left(), l0);
    EXPECT_EQ(haupt->Top(), t0);
    EXPECT_EQ(haupt->Width(), w0);
    EXPECT_EQ(haupt->Height(), h0);
}

}  // namespace
