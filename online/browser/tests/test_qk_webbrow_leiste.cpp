// The browser panel's button bar and title line on a real form offscreen: the address box's row
// by the panel's width, the hover display's one pending request, the strip of the reduced bar in
// the new-only look, and the title line's colours.
#include "online/browser/qk_webbrow.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_hyperlink.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Checks the browser panel by calling its handlers directly and reading back the state of its
// controls. Each test gets a fresh form from the fixture and places panels on it through Panel;
// tests that offer a picture do so through Bild. Hover changes arrive by timer, so the hover test
// pumps messages with WarteBis until a condition holds or the time limit passes. The colour scheme
// is a process-wide hook, which the fixture saves before a test and puts back afterwards.
bool WarteBis(const std::function<bool()>& fertig, int ms = 3000) {
    // The deadline is fixed once, on the 64-bit tick count, which does not wrap after about 49.7
    // days as a 32-bit count does.
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        // The condition is tested before the deadline, so one that already holds returns true
        // without a single message being processed.
        if (GetTickCount64() > bis) return false;
        Application->ProcessMessages();
        // Timer messages and calls queued for the main thread are both served in each round; the
        // wait of up to 5 ms keeps the loop from spinning.
        CheckSynchronize(5);
    }
    return true;
}

class WebbrowLeiste : public ::testing::Test {
protected:
    void SetUp() override {
        schemaAlt = SetupHooks().Farbschema;
        form = new TqkForm(Application, false);
        form->SetClientSize(1000, 400);
    }
    void TearDown() override {
        delete form;
        // The hook goes back after the form is deleted, so the form and its panels are destroyed
        // under the scheme the test ran with, and the next test starts with the earlier one.
        SetupHooks().Farbschema = schemaAlt;
    }
    // The form is owner and parent of the panel, so a test need not delete it: deleting the form
    // in TearDown takes it along. The height stays at 300 because the layout rules under test
    // depend on the width.
    TqkWebbrow* Panel(Integer breite) {
        auto* p = new TqkWebbrow(form);
        p->SetParent(form);
        p->SetBounds(0, 0, breite, 300);
        return p;
    }
    // Shows and saves the form when KORVANE_SCREENS holds a non-empty value. Otherwise the form
    // stays unshown here, so the checks that follow a call must hold in both cases.
    void Bild(const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            form->Show();
            Application->ProcessMessages();
            EXPECT_TRUE(SaveFormScreenshot(form, name));
        }
    }
    TqkForm* form = nullptr;
    std::function<enumFarbschema()> schemaAlt;
};

TEST_F(WebbrowLeiste, TheAddressBoxTakesARowOfItsOwnBelow800AndTheLowerRowFrom800) {
    // 800 is a design width and is scaled to screen pixels first; grenze - 1 and grenze then test
    // the two sides of the switch at whatever scale is in force.
    const Integer grenze = form->Wert2ScreenX(800, false, eFontFaktorWidth);
    TqkWebbrow* schmal = Panel(grenze - 1);
    EXPECT_FALSE(schmal->ewebbrowser->Visible());
    // The handler toggles: this click opens the address box, the same call further down closes it
    // again.
    schmal->btnwebbrowsereditClick(nullptr);
    EXPECT_TRUE(schmal->buttonzeile1->Visible());
    // The one edit box changes its parent with the width: buttonzeile1 when narrow,
    // panelewebbrowser when wide.
    EXPECT_EQ(schmal->ewebbrowser->Parent(), schmal->buttonzeile1);
    EXPECT_TRUE(schmal->ewebbrowser->Visible());
    EXPECT_EQ(schmal->panelbuttonswebbrowser->Height(), schmal->buttonzeile1->Height() + schmal->buttonzeile2->Height());
    // Below the buttons.
    EXPECT_GT(schmal->buttonzeile1->Top(), schmal->buttonzeile2->Top());
    schmal->setURL(u"https://example.org/a");
    Bild(u"webbrow_adresszeile");
    // The shown address lies below the bar, readable.
    EXPECT_GT(schmal->AdressLink()->Height(), 0);
    EXPECT_GT(schmal->AdressLink()->Width(), 0);
    EXPECT_GE(schmal->AdressLink()->Top(), schmal->panelbuttonswebbrowser->Top() + schmal->panelbuttonswebbrowser->Height());
    EXPECT_LT(schmal->AdressLink()->Top() + schmal->AdressLink()->Height(), schmal->Height());
    schmal->btnwebbrowsereditClick(nullptr);
    EXPECT_FALSE(schmal->buttonzeile1->Visible());
    EXPECT_FALSE(schmal->ewebbrowser->Visible());
    EXPECT_EQ(schmal->panelbuttonswebbrowser->Height(), schmal->buttonzeile2->Height());

    TqkWebbrow* breit = Panel(grenze);
    // A width of exactly the limit already belongs to the wide layout, so the extra row stays
    // hidden here.
    breit->btnwebbrowsereditClick(nullptr);
    EXPECT_FALSE(breit->buttonzeile1->Visible());
    EXPECT_EQ(breit->ewebbrowser->Parent(), breit->panelewebbrowser);
    EXPECT_TRUE(breit->ewebbrowser->Visible());
    EXPECT_EQ(breit->ewebbrowser->Margins().Left(), form->Wert2ScreenX(20, false, eFontFaktorWidth));
    breit->btnwebbrowsereditClick(nullptr);
    EXPECT_FALSE(breit->ewebbrowser->Visible());
}

TEST_F(WebbrowLeiste, OnlyTheLastHoverRequestBeforeTheTimerFiresCounts) {
    TqkWebbrow* p = Panel(600);
    // The buttons must start out hidden, or the later checks could not tell a delayed show from
    // buttons that were there from the beginning.
    p->setschalterleisteausblenden(true);
    ASSERT_FALSE(p->btnwebbrowserzurueck->Visible());
    p->Zeigepanelbuttonswebbrowser(true);
    ASSERT_TRUE(p->timerpanelbuttonsvisible);
    TTimer& t = *p->timerpanelbuttonsvisible;
    EXPECT_EQ(t.Interval(), 200u);
    EXPECT_TRUE(t.Enabled());
    // Tag carries the pending request: 1 for show, 0 for hide.
    EXPECT_EQ(t.Tag(), 1);
    // A second show while one is pending does not start the timer again.
    t.SetEnabled(false);
    // The timer was stopped by hand while its Tag still says show, so a restart by this call would
    // be seen as Enabled turning true.
    p->Zeigepanelbuttonswebbrowser(true);
    EXPECT_FALSE(t.Enabled());
    // A hide before the timer fired turns the pending show into a hide.
    p->Zeigepanelbuttonswebbrowser(false);
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.Tag(), 0);
    // The timer switches itself off when it fires, which makes its Enabled state the sign that the
    // request was carried out.
    ASSERT_TRUE(WarteBis([&] { return !t.Enabled(); }));
    EXPECT_FALSE(p->btnwebbrowserzurueck->Visible());

    // Shown after the delay, with the bar over the whole width; hidden again after the next.
    p->Zeigepanelbuttonswebbrowser(true);
    // Nothing may change at the call itself; the buttons appear when the 200 ms are over.
    EXPECT_FALSE(p->btnwebbrowserzurueck->Visible());
    ASSERT_TRUE(WarteBis([&] { return p->btnwebbrowserzurueck->Visible(); }));
    EXPECT_TRUE(p->btnwebbrowserreset->Visible());
    EXPECT_FALSE(p->btnwebbrowserabbruch->Visible());
    EXPECT_EQ(p->panelbuttonswebbrowser->Width(), p->ClientWidth());
    p->Zeigepanelbuttonswebbrowser(false);
    ASSERT_TRUE(WarteBis([&] { return !p->btnwebbrowserzurueck->Visible(); }));
    EXPECT_FALSE(p->btnwebbrowserfavoriten->Visible());
    EXPECT_TRUE(p->btnwebbrowsereinstellungen->Visible());
}

TEST_F(WebbrowLeiste, TheReducedBarShrinksToTheSettingsButtonInTheNewLookAndToTheCloseButtonOtherwise) {
    struct Fall {
        enumFarbschema schema;
        bool neu;
    };
    for (const Fall& f : {Fall{eFarbschemaBuntKV7, true}, Fall{eFarbschemaBuntKV5, false}}) {
        // The lambda copies f, because the hook stays installed after this pass of the loop and
        // must not refer to the loop's variable.
        SetupHooks().Farbschema = [f] { return f.schema; };
        // Stops the test if the scheme does not select the expected look, since the widths below
        // would then be checked against the wrong branch.
        ASSERT_EQ(KV7Fkt(eKV7FktNurNeuLayout), f.neu);
        TqkWebbrow* p = Panel(600);
        p->setschalterleisteausblenden(true);
        EXPECT_TRUE(p->schalterleisteausblenden);
        TqkBitBtn* e = p->btnwebbrowsereinstellungen;
        TqkBitBtn* c = p->BtnWebbrowserSchliessenUnten;
        EXPECT_EQ(p->panelbuttonswebbrowser->Top(), 0);
        if (f.neu) {
            EXPECT_EQ(p->panelbuttonswebbrowser->Left(), 0);
            // The right margin counts on both sides: a button 24 wide with a right margin of 4
            // gives a bar of 32.
            EXPECT_EQ(p->panelbuttonswebbrowser->Width(), e->Width() + 2 * e->Margins().Right());
            EXPECT_TRUE(e->Visible());
        } else {
            // Here the bar sits at the right edge: with w = 40 and a client width of 600 its left
            // edge is at 560.
            const Integer w = c->Width() + c->Margins().Left() + c->Margins().Right();
            EXPECT_EQ(p->panelbuttonswebbrowser->Width(), w);
            EXPECT_EQ(p->panelbuttonswebbrowser->Left(), p->ClientWidth() - w);
        }
        delete p;
    }
}

TEST_F(WebbrowLeiste, TheTitleLineTakesTheOwnersColoursAndGreysTheCloseButtonWhenInactive) {
    TqkWebbrow* p = Panel(600);
    p->SetShowTitel(true);
    EXPECT_TRUE(p->ShowTitel());
    p->setTitle(u"Call-Suche");
    EXPECT_EQ(p->GetCaptionLabel()->Caption(), u"Call-Suche");
    // Both flags are false here and true in the second call, so the two calls together do not tell
    // which flag greys the close button.
    p->AnpassungTitel(clMaroon, clWhite, clRed, clYellow, clGray, false, false, 0);
    EXPECT_EQ(p->GetCaptionPanel()->Color(), clMaroon);
    EXPECT_EQ(p->GradientWebbrowserCaption->StartColor(), clRed);
    EXPECT_EQ(p->GradientWebbrowserCaption->EndColor(), clYellow);
    EXPECT_EQ(p->GradientWebbrowserCaption->Style(), TGradStyle(7));
    EXPECT_FALSE(p->ShapeWebbrowserCaption->Visible());
    EXPECT_EQ(p->lCaptionWebbrowser->Font().Color(), clWhite);
    EXPECT_TRUE(p->btnWebbrowserObenschliessen->qkDeaktiviert());
    Bild(u"webbrow_titel_inaktiv");

    p->AnpassungTitel(clNavy, clYellow, clNavy, clBlue, clGray, true, true, 0);
    EXPECT_FALSE(p->btnWebbrowserObenschliessen->qkDeaktiviert());
    // The first and third colours are both clNavy in this call, so the check holds whichever of
    // them colours the pen.
    EXPECT_EQ(p->ShapeWebbrowserCaption->Pen().Color(), clNavy);
    EXPECT_EQ(p->paneltrennerlinks->Color(), clNavy);
    EXPECT_EQ(p->lwebbrowseraktivieren->Font().Color(), clYellow);
}

}  // namespace
