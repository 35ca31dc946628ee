// The CW keyer, GPS and rotor pages of the settings dialog, on Qt's offscreen platform with the
// station's devices as test doubles.
#include "test_einstellungen_geraete_fixture.h"
#include "foundation/dictionary.h"

#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"

namespace {

using namespace kvtest_einst;

class KeyerSeite : public GeraeteTest {};
class GpsRotorSeite : public GeraeteTest {};

// Walks through the makers on the CAT tab and checks that the controls for keying appear for
// KENWOOD and ELECRAFT only, then that the caption names the chosen type.
TEST_F(KeyerSeite, CatKeyingIsOfferedOnlyForMakersThatCanKey) {
    G().Keyer.Keyer_CAT_CAT.Hersteller = 3;  // YAESU loads as none
    using K = TEinstellungenKVFormKeyer;
    // The callback ends with mrCancel, so the dialog answers false. The same holds for the other
    // tests that expect false.
    EXPECT_FALSE(AufSeite<K>(eProgEinstStartKeyer, eSeiteKeyer, [&](TEinstellungenKVForm& d, K& s) {
        EXPECT_EQ(s.cbxTrxManufactKeyerCat->ItemIndex(), 0);
        EXPECT_EQ(s.cbxTrxManufactKeyerCat->Items().Count(), 8);
        s.pageskeyer->SetActivePage(s.tabKeyerCAT);
        struct Fall {
            const char16_t* maker;
            bool moeglich;
        };
        // Makers that can key and makers that cannot alternate at the end, so YAESU after KENWOOD
        // also checks that controls already shown are hidden again.
        for (Fall f : {Fall{u"---", false}, Fall{u"ICOM", false}, Fall{u"KENWOOD", true}, Fall{u"YAESU", false},
                       Fall{u"ELECRAFT", true}}) {
            SCOPED_TRACE(U(f.maker));
            Waehle(s.cbxTrxManufactKeyerCat, String(f.maker));
            // The notice is the exact opposite of the controls below: it also shows for "---",
            // where no maker is chosen.
            EXPECT_EQ(s.lkeyericomyaesu->Visible(), !f.moeglich);
            EXPECT_EQ(s.cbxTrxTypsortkeyercat->Visible(), f.moeglich);
            EXPECT_EQ(s.cbxComportKeyercat->Visible(), f.moeglich);
            EXPECT_EQ(s.cbxComBaudkeyercat->Visible(), f.moeglich);
            EXPECT_EQ(s.pKeyerCatSteuerung->Visible(), f.moeglich);
            EXPECT_EQ(s.rKeyerCat->Enabled(), f.moeglich);
        }
        // The loop ended on ELECRAFT, so KENWOOD is picked anew. The double lists TS-590 as its
        // first type, and that name has to appear in the caption.
        Waehle(s.cbxTrxManufactKeyerCat, u"KENWOOD");
        EXPECT_EQ(U(s.rKeyerCat->Caption()), U(Uebersetze(u"CW über CAT-Befehle an TRX")) + " (TS-590)");
        Bildschirmfoto(&d, "einstellungen_keyer_cat");
        // A second load appends nothing.
        s.DatenInForm(d.Rorig);
        EXPECT_EQ(s.cbxTrxManufactKeyerCat->Items().Count(), 8);
        return Integer(mrCancel);
    }));
}

// Loads a station whose only usable keyer is the WinKeyer, then connects, tries to leave the tab,
// disconnects and finally connects with no keyer left.
TEST_F(KeyerSeite, AStoredSoundDeviceThatIsGoneShowsDashesAndTheTestTakesTheFirstKeyerAvailable) {
    ToSetupGeraeteKeyer& k = G().Keyer;
    // The sound double does not report this name, so the box falls back to "---" and sound keying
    // is switched off.
    k.Keyer_Sound_Geraet = u"alte Soundkarte";
    k.Keyer_Winkey_RS232.Port = 3;
    k.Keyer_Typ = eKeyerWinKey;
    // Zero is no usable speed and loads as 110, which is checked in the speed field and again in
    // the settings after connecting.
    k.Keyer_WinKey_BPMSpeed = 0;
    using K = TEinstellungenKVFormKeyer;
    EXPECT_FALSE(AufSeite<K>(eProgEinstStartKeyer, eSeiteKeyer, [&](TEinstellungenKVForm& d, K& s) {
        EXPECT_EQ(U(s.cbKeyer_Sound_Geraet->Text()), "---");
        // The dashes plus the two devices of the sound double. The missing device is not added to
        // the list.
        EXPECT_EQ(s.cbKeyer_Sound_Geraet->Items().Count(), 3);
        EXPECT_FALSE(s.pKeyerSoundSteuerung->Visible());
        EXPECT_FALSE(s.rKeyerSound->Enabled() || s.rKeyerTestSound->Enabled());
        EXPECT_TRUE(s.rKeyerWinKey->Checked());
        EXPECT_TRUE(s.pKeyerWinkey->Visible());
        EXPECT_EQ(s.eKeyer_Winkey_Speed->Value(), 110);
        EXPECT_FALSE(s.rKeyerPTT->Enabled());
        Bildschirmfoto(&d, "einstellungen_keyer");
        // No test choice: the first available one (WinKeyer) is chosen and tested.
        s.rKeyerTestWinkey->SetChecked(false);
        s.pageskeyer->SetActivePage(s.tabKeyerTest);
        s.qkEdit1->SetText(u"CQ TEST");
        // One click has to choose the keyer, store the page, open the device and send the text, as
        // the checks below show.
        s.btnConKeyer->Click();
        EXPECT_TRUE(s.rKeyerTestWinkey->Checked());
        EXPECT_TRUE(Hat("keyer open 2 0"));
        EXPECT_TRUE(Hat("keyer sende CQ TEST"));
        EXPECT_TRUE(s.btnDiscKeyer->Enabled());
        // Stored before the test.
        EXPECT_EQ(G().Keyer.Keyer_WinKey_BPMSpeed, 110);
        // Acts as a user's click on the first tab. While the keyer is connected the page has to
        // stay on the test tab and show the notice.
        s.pageskeyer->NativeTabChosen(0);
        EXPECT_EQ(s.pageskeyer->ActivePage(), s.tabKeyerTest);
        EXPECT_TRUE(MeldungMit(Uebersetze(u"Vor Wechsel muß der Schalter \"Trennen\" betätigt werden.")));
        s.btnDiscKeyerClick();
        // The " v" shows that close was called with its flag set.
        EXPECT_TRUE(Hat("keyer close v"));

        // Nothing to test: the notice.
        Waehle(s.cbxComportKeyerWinKey, 0);
        // Entry 0 of the port box takes away the only port that was set, so this click finds no
        // keyer to open.
        s.btnConKeyer->Click();
        EXPECT_TRUE(MeldungMit(Uebersetze(u"Stellen Sie über die Reiter einen Keyer ein.")));
        return Integer(mrCancel);
    }));
}

TEST_F(KeyerSeite, TheCatPageTellsTheKeyerPageItsTransceivers) {
    // Transceiver 1 is a KENWOOD in use and transceiver 2 an ICOM not in use, so only the first
    // can be offered for keying. The entries of EinCAT are used from index 1 here.
    G().CAT.CAT_Nr = 1;
    G().CAT.EinCAT[1].Hersteller = 2;
    G().CAT.EinCAT[1].Typname = u"TS-590";
    G().CAT.EinCAT[2].Hersteller = 1;
    G().CAT.EinCAT[2].Typname = u"IC-705";
    EXPECT_FALSE(Lauf(eProgEinstStartKeyer, [](TEinstellungenKVForm& d) {
        // The dialog opens on the keyer page and the CAT page is made later. The loop waits for
        // it, at most 200 rounds, because the captions below take their type names from it.
        for (int i = 0; i < 200 && !d.seitenformen[eSeiteCat]; ++i) kv::test::WarteEinstellungen(20);
        auto* k = dynamic_cast<TEinstellungenKVFormKeyer*>(d.seitenformen[eSeiteKeyer].get());
        EXPECT_NE(k, nullptr);
        if (!k) return Integer(mrCancel);
        EXPECT_EQ(U(k->rKeyerCatTRX1->Caption()), "CAT - TRX 1 nutzen (TS-590)");
        EXPECT_EQ(U(k->rKeyerCatTRX2->Caption()), "CAT - TRX 2 nutzen (IC-705)");
        EXPECT_FALSE(k->rKeyerCatTRX2->Enabled());  // ICOM cannot key, and TRX 2 is not in use
        k->rKeyerCatTRX1->SetChecked(true);
        // The blank before the closing bracket belongs to the expected text.
        EXPECT_EQ(U(k->rKeyerCat->Caption()), "CW über CAT-Befehle an TRX 1 eingestellt (TS-590 )");
        // With transceiver 1 taken from the CAT settings, the panel for a different transceiver is
        // not shown.
        EXPECT_FALSE(k->pKeyerCatTRXanderer->Visible());
        return Integer(mrCancel);
    }));
}

TEST_F(GpsRotorSeite, WithoutAPortOnlyThePortBoxShowsAndTheGpsSliderStopsAt1000) {
    // Port 0 stands for no port, on both pages. Each page then hides its settings until a port is
    // picked.
    G().GPS.RS232.Port = 0;
    G().Rotor.EinRotor[1].RS232.Port = 0;
    EXPECT_FALSE(Lauf(eProgEinstStartGPS, [&](TEinstellungenKVForm& d) {
        auto* g = dynamic_cast<TEinstellungenKVFormGPS*>(d.seitenformen[eSeiteGPS].get());
        EXPECT_NE(g, nullptr);
        if (!g) return Integer(mrCancel);
        EXPECT_TRUE(g->cbxComportgps_->Visible());
        EXPECT_FALSE(g->pGPSEinstellungen->Visible());
        Waehle(g->cbxComportgps_, 2);
        EXPECT_TRUE(g->pGPSEinstellungen->Visible());
        g->trackgps_->SetPosition(500);
        // The 500 set above lies below the lower limit, so the slider reads back 1000.
        EXPECT_EQ(g->trackgps_->Position(), 1000);
        Bildschirmfoto(&d, "einstellungen_gps");
        d.pages->SetActivePage(d.Tab(eSeiteRotor));
        // Setting the active page is followed by the change handler, called by hand. The rotor
        // page is looked up only after that.
        d.pagesChange(d.pages->ActivePage());
        auto* r = dynamic_cast<TEinstellungenKVFormRotor*>(d.seitenformen[eSeiteRotor].get());
        EXPECT_NE(r, nullptr);
        if (!r) return Integer(mrCancel);
        for (TControl* c : std::initializer_list<TControl*>{r->pRotorEinstellungen, r->check1SBrotor_,
                                                             r->cbxComBaudrotor_, r->lBaudrotor})
            EXPECT_FALSE(c->Visible());
        Waehle(r->cbxComportrotor_, 1);
        EXPECT_TRUE(r->cbxComBaudrotor_->Visible() && r->pRotorEinstellungen->Visible());
        EXPECT_EQ(r->cbxtyprotor->Items().Count(), 5);
        Bildschirmfoto(&d, "einstellungen_rotor");
        return Integer(mrCancel);
    }));
}

// The page edits rotor 1 only. Rotor 2 gets values of its own, so that a save which overwrites it
// or resets the active number is noticed after reloading.
TEST_F(GpsRotorSeite, SavingTheRotorPageKeepsRotorTwoAndTheActiveNumber) {
    // This reference is for the preparation only. After Neuladen the checks fetch the settings
    // anew through G().
    ToSetupGeraeteRotor& r = G().Rotor;
    r.Rotor_Nr = 2;
    r.EinRotor[2].RS232.Port = 9;
    r.EinRotor[2].Typ = u"Hygain DCU-1";
    r.EinRotor[1].RS232.Port = 4;
    r.EinRotor[1].RS232.Baud = u"4800";
    r.EinRotor[1].Typ = u"Yaesu GS232B";
    r.Rotor_Intervall = 700;  // loads as 10000
    using R = TEinstellungenKVFormRotor;
    EXPECT_TRUE(AufSeite<R>(eProgEinstStartRotor, eSeiteRotor, [](TEinstellungenKVForm& d, R& s) {
        EXPECT_EQ(U(s.cbxComBaudrotor_->Text()), "4800");
        EXPECT_EQ(U(s.cbxtyprotor->Text()), "Yaesu GS232B");
        EXPECT_EQ(s.trackrotor_->Position(), 10000);
        Waehle(s.cbxtyprotor, u"CBOX 2003");
        // OK is pressed through its button, so the result comes from the dialog itself. The mrNone
        // returned below adds none of its own, and AufSeite answers true.
        d.btnendekv4->Click();
        return Integer(mrNone);
    }));
    Neuladen();
    EXPECT_EQ(G().Rotor.Rotor_Nr, 2);
    EXPECT_EQ(G().Rotor.EinRotor[2].RS232.Port, 9);
    EXPECT_EQ(U(G().Rotor.EinRotor[2].Typ), "Hygain DCU-1");
    EXPECT_EQ(U(G().Rotor.EinRotor[1].Typ), "CBOX 2003");
    // The 700 was raised to 10000 on loading, and saving writes the raised value although nobody
    // touched the slider.
    EXPECT_EQ(G().Rotor.Rotor_Intervall, 10000);
}

// Runs the GPS test through connect, receive and disconnect, then the rotor test with a failing
// and a working connection, all in one dialog.
TEST_F(GpsRotorSeite, TheTestsConnectPollAndDisconnectWithThePageTimers) {
    G().GPS.RS232.Port = 2;
    G().Rotor.EinRotor[1].RS232.Port = 3;
    // Starts with rotor 2 active, so the later check for 1 proves that the rotor test itself
    // changed the number.
    G().Rotor.Rotor_Nr = 2;
    using G_ = TEinstellungenKVFormGPS;
    EXPECT_FALSE(AufSeite<G_>(eProgEinstStartGPS, eSeiteGPS, [&](TEinstellungenKVForm& d, G_& s) {
        s.btnCongps_->Click();
        EXPECT_TRUE(Hat("gps open"));
        EXPECT_FALSE(s.btnCongps_->Enabled());
        // The double never starts a timer, so an enabled one here is the page's doing.
        EXPECT_TRUE(s.TimerGPS->Enabled());
        EXPECT_GE(s.TimerGPS->Interval(), 1000u);
        EXPECT_EQ(U(s.lbllocgps->Caption()), "JO62QM");
        Tssobject().ssMeldunganAlle(WMPort2Daten, 2, 0, u"$GPRMC");
        // Gives the message sent above time to reach the page before the text is read.
        kv::test::WarteEinstellungen(30);
        EXPECT_EQ(U(s.memStrRxgps_->Text()), "$GPRMC");
        s.btnDiscgps_->Click();
        // Here the page hands its timer over, and the double switches it off during the close.
        EXPECT_TRUE(Hat("gps close timer v"));
        EXPECT_FALSE(s.TimerGPS->Enabled());
        EXPECT_TRUE(s.btnCongps_->Enabled());

        d.pages->SetActivePage(d.Tab(eSeiteRotor));
        d.pagesChange(d.pages->ActivePage());
        auto* r = dynamic_cast<TEinstellungenKVFormRotor*>(d.seitenformen[eSeiteRotor].get());
        EXPECT_NE(r, nullptr);
        if (!r) return Integer(mrCancel);
        // Makes the double refuse the next open. The page has to report the failure and leave the
        // connect button enabled, so the second click can succeed.
        rotor.oeffnet = false;
        r->btnConrotor->Click();
        EXPECT_EQ(G().Rotor.Rotor_Nr, 1);  // rotor 1 is the active rotor even though it failed
        EXPECT_TRUE(r->btnConrotor->Enabled());
        EXPECT_EQ(U(r->lrichtungrotor_->Caption()), StringToUtf8(Uebersetze(u"keine Verbindung zu COM-Port")));
        rotor.oeffnet = true;
        r->btnConrotor->Click();
        EXPECT_TRUE(r->btnrotorsetzen->Enabled() && r->btnrotorstop->Enabled());
        // The direction comes from the double's fixed answer, which replaces the error text of the
        // failed attempt.
        EXPECT_EQ(U(r->lrichtungrotor_->Caption()), "123");
        r->Edit1->SetText(u"270");
        r->btnrotorsetzen->Click();
        EXPECT_TRUE(Hat("rotor nach 270"));
        return Integer(mrCancel);
    }));
    // Closing the dialog closed what the tests left open.
    EXPECT_FALSE(rotor.offen);
}

}  // namespace
