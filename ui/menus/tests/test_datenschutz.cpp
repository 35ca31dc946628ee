// The privacy window: consent given once and then never asked again, the start button without
// consent, "Alle auswählen" ticking only what is shown, settings mode storing its boxes, the red
// frame, the "Details" links and the height on a small screen.
#include "common/dialog_fixture.h"

#include "ui/menus/datenschutz.h"
#include "ui/menus/einstellungen_rolle.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"
#include "platform/vcl/control_probe.h"

namespace {

// Adds nothing to DialogTest; it gives these tests their own suite name.
class Datenschutz : public DialogTest {};

}  // namespace

// The responder serves two forms. The first click on the start button opens the notice while the
// privacy window is still being answered, so the lambda is entered a second time, nested, before
// that click returns.
TEST_F(Datenschutz, ConsentIsAskedUntilGivenAndThenStoredWithTheChoices) {
    // Without the tick the start button shows the notice and the statement, and the window stays.
    std::vector<String> hinweise;
    // Counts how often the privacy window opens: 1 after the first call, and still 1 after the
    // second, which must not show it.
    int runde = 0;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* h = dynamic_cast<THinweisForm*>(q.Form)) {
            hinweise.push_back(h->Label2->Caption());
            a.Result = mrCancel;
        } else if (auto* f = dynamic_cast<TDatenschutzForm*>(q.Form)) {
            ++runde;
            EXPECT_FALSE(f->panelbuttonskv4->Visible());
            EXPECT_TRUE(f->Panel2->Visible());
            EXPECT_TRUE(f->PanelZustimmung->Visible());
            EXPECT_TRUE(f->cSSL->Checked());
            EXPECT_FALSE(f->cGPS->Checked());
            // No border icons at all, so the start window offers no close button in its title bar.
            EXPECT_EQ(f->BorderIcons(), 0u);
            // The text boxes of both pages scroll down only: nothing in them is wider.
            for (int i = 0; i < 20; ++i) Application->ProcessMessages();
            SaveFormScreenshot(f, u"menus_datenschutz");
            EXPECT_FALSE(kv::test::ScrollBalkenGezeigt(f->ScrollBox1, false));
            f->btnauswahl->Click();
            // The result still being mrNone shows that the click without consent did not end the
            // window.
            EXPECT_EQ(f->ModalResult(), mrNone);
            EXPECT_EQ(f->pages->ActivePage(), f->tabMemo);
            // Lets the messages of the page change run first, so that the picture and the scroll
            // bars are taken from the finished layout.
            for (int i = 0; i < 20; ++i) Application->ProcessMessages();
            SaveFormScreenshot(f, u"menus_datenschutz_erklaerung");
            EXPECT_FALSE(kv::test::ScrollBalkenGezeigt(f->ScrollBoxText, false));
            EXPECT_TRUE(kv::test::ScrollBalkenGezeigt(f->ScrollBoxText, true));
            EXPECT_TRUE(f->Shape1->Visible());
            f->cZustimmung->SetChecked(true);
            // The handler is called directly, so the check of the red frame does not depend on
            // SetChecked firing it.
            f->cZustimmung->OnClick(f->cZustimmung);
            EXPECT_FALSE(f->Shape1->Visible());
            f->cGPS->SetChecked(true);
            f->btnauswahl->Click();
            // The second click came with consent; leaving the request unanswered lets the result
            // set by the form stand.
            a.Answered = false;
        }
        return a;
    });
    EXPECT_TRUE(oToolsFkt->Datenschutz(true));
    EXPECT_EQ(runde, 1);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], Uebersetze(u"Um mit dem Start des Programms fortzufahren, stimmen Sie der Datenschutzerklärung zu."));
    // The stored number is what the second call below relies on. The other values follow the
    // boxes: GPS was ticked here, SSL was ticked from the start, and web look-ups were left off.
    EXPECT_EQ(oSetups->getWeitere()->DatenschutzNr, kDatenschutzNr);
    EXPECT_EQ(oSetups->getGeraete()->GPS.GPS_auto, 1);
    EXPECT_TRUE(oSetups->getExtern()->Web.https_alle);
    EXPECT_FALSE(oSetups->getExtern()->Web.Webabfragen);
    // Accepted once: the next start shows nothing.
    EXPECT_TRUE(oToolsFkt->Datenschutz(true));
    EXPECT_EQ(runde, 1);
}

TEST_F(Datenschutz, RefusingEndsWithoutConsentAndStoresNothing) {
    // Set beforehand so that a refusal which wrote the unticked boxes back would show up as this
    // flag turned off.
    oSetups->getExtern()->Callbook.EinCB[2].Web = true;
    Antworte<TDatenschutzForm>([](TDatenschutzForm* f) { f->Close(); });
    EXPECT_FALSE(oToolsFkt->Datenschutz(true));
    EXPECT_EQ(oSetups->getWeitere()->DatenschutzNr, 0);
    EXPECT_TRUE(oSetups->getExtern()->Callbook.EinCB[2].Web);
}

TEST_F(Datenschutz, SelectAllTicksOnlyTheBoxesShown) {
    TDatenschutzCtrl ctrl(true);
    // The form is not run modally here; the test passes the record in and reads it back itself.
    TDatenschutzForm f(nullptr, &ctrl, true);
    TDatenschutzCtrlRec r;
    r.SSL_vis = r.Webabfragen_vis = r.ISuche_vis = true;  // GPS hidden
    r.cISuche_en = false;
    f.DatenInForm(r);
    f.cZustimmung->SetChecked(true);
    f.btnalle->Click();
    // A fresh record, so the values checked come from the form and not from what was put into r.
    TDatenschutzCtrlRec aus;
    f.DatenAusForm(aus);
    EXPECT_TRUE(aus.cSSL_b);
    EXPECT_TRUE(aus.cWebabfragen_b);
    EXPECT_TRUE(aus.cISuche_b);  // shown, though not changeable
    EXPECT_FALSE(aus.cGPS_b);    // hidden: not consented to
    EXPECT_EQ(f.ModalResult(), mrOk);
}

// Two groups of values are set up: the web switch and the Parse flag of entry 3 must go off with
// the unticked box, while the call data, the check number and the program switch must survive OK.
TEST_F(Datenschutz, SettingsModeShowsTheSettingsAndOKStoresThem) {
    oSetups->getExtern()->Web.Webabfragen = true;
    oSetups->getExtern()->Callbook.EinCB[3].Parse = true;
    oSetups->getEigDaten()->CalldatenFrage = true;
    oSetups->getEigDaten()->letztCallDatenPruefung = 4711;
    oSetups->getExtern()->Programme.NutzeTessaro = true;
    // Guards the expectations inside the lambda: if the window did not open, they would not run
    // and the test would pass without them.
    bool gesehen = false;
    Antworte<TDatenschutzForm>([&](TDatenschutzForm* f) {
        gesehen = true;
        EXPECT_FALSE(f->Panel2->Visible());
        EXPECT_TRUE(f->panelbuttonskv4->Visible());
        EXPECT_FALSE(f->PanelZustimmung->Visible());
        EXPECT_NE(f->BorderIcons() & biSystemMenu, 0u);
        EXPECT_TRUE(f->cLEWebabfragen->Checked());
        f->cLEWebabfragen->SetChecked(false);
        f->btnEndekv4->Click();
    });
    EXPECT_TRUE(oToolsFkt->Datenschutz(false));
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(oSetups->getExtern()->Web.Webabfragen);
    EXPECT_FALSE(oSetups->getExtern()->Callbook.EinCB[3].Parse);  // look-ups off with the consent
    EXPECT_TRUE(oSetups->getEigDaten()->CalldatenFrage);
    EXPECT_EQ(oSetups->getEigDaten()->letztCallDatenPruefung, 4711);
    EXPECT_TRUE(oSetups->getExtern()->Programme.NutzeTessaro);
    EXPECT_EQ(oSetups->getWeitere()->DatenschutzNr, kDatenschutzNr);
    // A call-book entry that looks up on the web counts as web look-ups on, also with the switch off.
    oSetups->getExtern()->Callbook.EinCB[5].Web = true;
    // Web look-ups were switched off in the first round, so only the Web flag of entry 5 can tick
    // the box now. OK with the box ticked must then leave that flag set.
    bool angehakt = false;
    Antworte<TDatenschutzForm>([&](TDatenschutzForm* f) {
        angehakt = f->cLEWebabfragen->Checked();
        f->btnEndekv4->Click();
    });
    EXPECT_TRUE(oToolsFkt->Datenschutz(false));
    EXPECT_TRUE(angehakt);
    EXPECT_TRUE(oSetups->getExtern()->Callbook.EinCB[5].Web);
}

TEST_F(Datenschutz, TheDetailsLinksOpenTheSettingsAndTakeTheirState) {
    int web = 0, gps = 0;
    struct TEinstellungen final : IEinstellungen {
        // References to the test's counters, so the calls can be counted from outside the local
        // struct.
        int &web, &gps;
        TEinstellungen(int& w, int& g) : web(w), gps(g) {}
        void EinstellungLEWeb() override {
            ++web;
            // Touches just one call-book entry and not the general switch, which is enough to tick
            // the web box.
            oSetups->getExtern()->Callbook.EinCB[9].Web = true;
        }
        void EinstellungenExterneDB(Integer) override {}
        void EinstellungGPS() override {
            ++gps;
            oSetups->getGeraete()->GPS.GPS_auto = 1;
        }
    } einstellungen(web, gps);
    TRolleEinsatz<IEinstellungen> einsatz(EinstellungenRolle(), einstellungen);
    TDatenschutzCtrl ctrl(false);
    TDatenschutzForm f(nullptr, &ctrl, false);
    TDatenschutzCtrlRec r;
    r.SSL_vis = r.Webabfragen_vis = r.GPS_vis = r.ISuche_vis = true;
    f.DatenInForm(r);
    f.lLEWebabfragenSetup->Click();
    f.lGPSSetup->Click();
    EXPECT_EQ(web, 1);
    EXPECT_EQ(gps, 1);
    EXPECT_TRUE(f.cLEWebabfragen->Checked());
    EXPECT_TRUE(f.cGPS->Checked());
}

// Without the settings module both details links say that it is missing.
TEST_F(Datenschutz, WithoutTheSettingsTheDetailsLinksSayThatTheyAreMissing) {
    std::vector<String> hinweise;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* h = dynamic_cast<THinweisForm*>(q.Form)) {
            hinweise.push_back(h->Label2->Caption());
            // Answers the notice at once, so each click returns and the next link can be clicked.
            a.Result = mrOk;
        }
        return a;
    });
    TDatenschutzCtrl ctrl(false);
    TDatenschutzForm f(nullptr, &ctrl, false);
    TDatenschutzCtrlRec r;
    r.SSL_vis = r.Webabfragen_vis = r.GPS_vis = r.ISuche_vis = true;
    f.DatenInForm(r);
    f.lLEWebabfragenSetup->Click();
    f.lGPSSetup->Click();
    ASSERT_EQ(hinweise.size(), 2u);
    // Compares only the quoted name of the settings, in the order of the clicks; the whole notice
    // is printed if it is not found.
    EXPECT_NE(hinweise[0].find(u"\u201CWeb settings of the QSO entry\u201D"), String::npos) << StringToUtf8(hinweise[0]);
    EXPECT_NE(hinweise[1].find(u"\u201CGPS settings\u201D"), String::npos) << StringToUtf8(hinweise[1]);
}

TEST_F(Datenschutz, ATallWindowIsCutToEightTenthsOfTheScreen) {
    // One monitor of 1280 x 700 whose work area is the full screen; the fixture clears the list
    // again in TearDown.
    Screen->SetMonitorList({TMonitorInfo{Rect(0, 0, 1280, 700), Rect(0, 0, 1280, 700), true}});
    TDatenschutzCtrl ctrl(true);
    TDatenschutzForm f(nullptr, &ctrl, true);
    // 700 * 8 / 10 = 560. The form is not shown before the check, so the height must already be
    // cut when the constructor returns.
    EXPECT_EQ(f.Height(), 560);
}
