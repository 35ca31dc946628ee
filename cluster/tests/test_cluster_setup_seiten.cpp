// The pages of the cluster setup dialog in the shown frame: the menu by the sources and the
// topic-only mode, the display, band/mode, search, colour, alarm, TNC, telnet and node-list pages,
// and the cloud consent, the tab change of the mode for blind users and a row that cannot be
// written.
#include "test_cluster_setup_dialog_fixture.h"

#include "platform/vcl/input_sim.h"

namespace {

using namespace kvtest_cs;

// Adds nothing to the fixture but the suite's name. Handlers end a run in two ways: returning
// mrCancel discards the edits, while clicking btnendekv4 and returning mrNone lets the button's
// own modal result stand, after which the row can be read back. The handlers return Integer, so
// they use EXPECT; the fatal ASSERT macros need a void function.
class ClusterSetupSeiten : public ClusterSetupDialogTest {};

TEST_F(ClusterSetupSeiten, TheMenuFollowsTheSourcesAndTheTopicOnlyMode) {
    TClusterSetup r = ClusterSetupStandard();
    // The TNC is the source switched on in the row, so its entries 1010 to 1012 show at the start
    // and the telnet entries 1013 to 1015 don't.
    r._TNC = 0xFF;
    SchreibeZeile(r);
    Lauf(0, false, [&](TClusterSetupEingForm& f) {
        for (Integer tag : {1013, 1014, 1015}) EXPECT_FALSE(EintragSichtbar(f, tag)) << tag;
        for (Integer tag : {1010, 1011, 1012, 1001, 1003}) EXPECT_TRUE(EintragSichtbar(f, tag)) << tag;
        // The checks below reach into the telnet and TNC pages, which exist only after messages
        // have been pumped.
        AllePagesGebaut(f);
        // Ticking session 2 on the general page must act in two places: the telnet entries appear
        // in the menu, and the host field of session 2 is enabled while that of session 1 stays
        // grey.
        f.eTelnet2_2->SetChecked(true);
        for (Integer tag : {1013, 1014, 1015}) EXPECT_TRUE(EintragSichtbar(f, tag)) << tag;
        EXPECT_TRUE(f.FormTelnet()->eTelnetHost2->IsEnabled());
        EXPECT_FALSE(f.FormTelnet()->eTelnetHost1->IsEnabled());
        // Unticking the TNC greys its port and unticks the general page's box.
        TClusterSetupEingFormTNC* t = f.FormTNC();
        t->eTNCnutzen->SetChecked(false);
        for (TControl* c : std::initializer_list<TControl*>{t->comboPort, t->comboBaud, t->comboParity, t->comboHandshake,
                                                            t->comboDatenbit, t->comboStopbit, t->rcommfast, t->rcommslow})
            EXPECT_FALSE(c->IsEnabled()) << U(c->Name());
        // The link between the pages works in both directions: the tick taken away on the TNC page
        // also goes from the general page, and the menu entry follows.
        EXPECT_FALSE(f.eTNC_2->Checked());
        EXPECT_FALSE(EintragSichtbar(f, 1010));
        // Unticking session 2 on the telnet page greys its host and leaves session 1's.
        f.FormTelnet()->eTelnet2->SetChecked(false);
        EXPECT_FALSE(f.FormTelnet()->eTelnetHost2->IsEnabled());
        EXPECT_FALSE(f.eTelnet2_2->Checked());
        return Integer(mrCancel);
    });
    // Topic-only for the serial port: the TNC group with its three entries, every page still built.
    Lauf(eCSTNC, true, [&](TClusterSetupEingForm& f) {
        for (Integer tag : {1010, 1011, 1012}) EXPECT_TRUE(EintragSichtbar(f, tag)) << tag;
        for (Integer tag : {1001, 1002, 1003, 1007, 1013}) EXPECT_FALSE(EintragSichtbar(f, tag)) << tag;
        EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSTNC]);
        AllePagesGebaut(f);
        // The VIP page is built although this topic's menu doesn't offer it.
        EXPECT_NE(f.Seite(eCSVIP), nullptr);
        return Integer(mrCancel);
    });
    Lauf(eCSSuche, true, [&](TClusterSetupEingForm& f) {
        // The search topic hides the whole menu, unlike the serial port topic above, which keeps
        // its group.
        EXPECT_FALSE(f.panelmenue->Visible());
        EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSSuche]);
        return Integer(mrCancel);
    });
}

TEST_F(ClusterSetupSeiten, DisplayBandModeAndSearchPagesMoveTheirValues) {
    TClusterSetup r = ClusterSetupStandard();
    r._suche[0].Assign("DL");
    r.sucheoptionen[0] = 2;
    r.sucheoptionen[1] = 200;  // outside the list: no selection
    // A checkbox would store on or off, so finding 2 again after OK shows that the hidden field
    // was passed through and not rewritten from its box.
    r.dft8ft4 = 2;
    r.ddigirest = 0xFF;
    r.a40 = 0xFF;
    r.stimmer = 0xFF;
    r.stat_nichtbandbestaetigt = 0xFF;
    SchreibeZeile(r);
    TTestLink link;
    link.anzahl = 3;
    link.zeit = 10;
    // Puts the test's link in the role the dialog asks for. It is declared after link and so
    // destroyed before it, which keeps the link alive for as long as the role refers to it.
    TRolleEinsatz<IClusterSetupLink> einsatz(ClusterSetupLinkRolle(), link);
    Lauf(0, false, [&](TClusterSetupEingForm& f) {
        AllePagesGebaut(f);
        auto* a = f.SeiteAls<TClusterSetupEingFormAnzeige>(eCSAnzeige);
        const std::string cache = U(a->ccache->Caption());
        // The caption carries the count, 3, and the time per addition: 10 / 3 gives "3,33" with a
        // decimal comma.
        EXPECT_NE(cache.find("3#"), std::string::npos) << cache;
        EXPECT_NE(cache.find("3,33"), std::string::npos) << cache;
        // With a count of 0 there is no average to divide out, so the refilled page must fall back
        // to the plain caption.
        link.anzahl = 0;
        a->DatenInForm(f.Rorig);
        EXPECT_EQ(U(a->ccache->Caption()), U(Uebersetze(u"Cache")));

        auto* b = f.SeiteAls<TClusterSetupEingFormBandmode>(eCSBandmode);
        auto* alarm = f.FormAlarmBandmode();
        EXPECT_FALSE(b->Box(u"eFT8FT4")->Visible());
        EXPECT_EQ(U(b->Box(u"essb")->Caption()), U(Uebersetze(u"Phone")));
        // The alarm page follows the band page. Taking 40 m away clears and greys its alarm box,
        // and giving it back ticks and enables the box again.
        b->Box(u"e40")->SetChecked(false);
        EXPECT_FALSE(alarm->Box(u"ea40")->Checked());
        EXPECT_FALSE(alarm->Box(u"ea40")->IsEnabled());
        b->Box(u"e40")->SetChecked(true);
        EXPECT_TRUE(alarm->Box(u"ea40")->Checked());
        EXPECT_TRUE(alarm->Box(u"ea40")->IsEnabled());
        EXPECT_TRUE(alarm->Box(u"ea20")->IsEnabled());

        auto* s = f.SeiteAls<TClusterSetupEingFormSuche>(eCSSuche);
        EXPECT_EQ(s->cbSucheOptionen[0]->ItemIndex(), 2);
        EXPECT_EQ(s->cbSucheOptionen[1]->ItemIndex(), -1);
        // The page is filled a second time on purpose. The hint must still have two line breaks,
        // so filling sets the text afresh and doesn't append to it.
        s->DatenInForm(f.Rorig);
        const std::string hinweis = U(s->lmehrerewerte->Caption());
        EXPECT_EQ(std::count(hinweis.begin(), hinweis.end(), '\n'), 2);
        // Ten characters more than the row keeps, so that saving has to cut the text to 60.
        s->eSuche[2]->SetText(String(70, u'x'));
        s->cbSucheOptionen[2]->SetItemIndex(-1);
        s->cbsuchezusatz[3][1]->SetItemIndex(20);

        // A page never filled writes nothing.
        {
            // This page is constructed but never given data through DatenInForm. The values
            // already in R must survive DatenAusForm, or saving would overwrite settings with the
            // contents of empty controls.
            TClusterSetupEingFormSuche neu(nullptr);
            TClusterSetupEingCtrlRec R;
            R.suche[1] = "BLEIBT";
            R.sucheOptionen[1] = 7;
            neu.DatenAusForm(R);
            EXPECT_EQ(R.suche[1], "BLEIBT");
            EXPECT_EQ(R.sucheOptionen[1], 7);
        }

        auto* m = f.SeiteAls<TClusterSetupEingFormAlarmmeldungen>(eCSAlarmmeldungen);
        EXPECT_FALSE(m->rdx[0]->Checked());
        EXPECT_TRUE(m->rdx[4]->Checked());
        f.btnendekv4->Click();
        return Integer(mrNone);
    });
    const TClusterSetup n = LiesZeile();
    EXPECT_EQ(n.dft8ft4, 2);  // hidden, passed through
    // 70 characters went in and 60 are stored.
    EXPECT_EQ(n._suche[2].view(), std::string(60, 'x'));
    // No selection is index -1, which is 255 in a byte. The 200 seeded in option 1 also ends as
    // 255, since it was shown as no selection.
    EXPECT_EQ(n.sucheoptionen[2], 255);
    EXPECT_EQ(n.sucheoptionen[1], 255);
    // The combo boxes count from 0 and the field names from 1, so cbsuchezusatz[3][1] lands in
    // suchezusatz42.
    EXPECT_EQ(n.suchezusatz42, 20);
    // Both fields were seeded with 0xFF. Saving sets stimmer to 0 but leaves
    // stat_nichtbandbestaetigt as it was.
    EXPECT_EQ(n.stimmer, 0);
    EXPECT_EQ(n.stat_nichtbandbestaetigt, 0xFF);
}

TEST_F(ClusterSetupSeiten, FontsAndColoursChangeTheWorkingCopyOnlyWhenConfirmed) {
    Lauf(eCSFarbe, false, [&](TClusterSetupEingForm& f) {
        auto* p = f.SeiteAls<TClusterSetupEingFormFarbe>(eCSFarbe);
        EXPECT_NE(p, nullptr);
        // Leaves the handler at once, because EXPECT_NE doesn't stop it and the lines below use p.
        if (!p) return Integer(mrCancel);
        const TColor vorher = p->farben.FontAlarmColorDX_gc;
        // The responder treats a negative colour as Cancel. Neither the working copy nor the label
        // may change then.
        farbe = -1;
        p->lSchriftFAlarmDX->Click();
        EXPECT_EQ(p->farben.FontAlarmColorDX_gc, vorher);
        EXPECT_EQ(p->lSchriftFAlarmDX->Font().Color(), vorher);
        farbe = 0x00112233;
        // The monitor colour is the background of six sample labels, so one choice must repaint
        // them all.
        p->pFarbeMonitor->Click();
        for (TLabel* l : {p->lSchriftFNormal, p->lSchriftFAlarmSonst, p->lSchriftFAlarmDX, p->lSchriftFAlarmSuche,
                          p->lSchriftFDX, p->lSchriftFANN})
            EXPECT_EQ(l->Color(), 0x00112233) << U(l->Name());
        const TColor grund = p->pFarbeUntergrund->Color();
        // Black is 0 and counts as confirmed here. The working copy takes it, while the panel goes
        // on showing its former colour.
        farbe = 0;
        p->pFarbeUntergrund->Click();
        EXPECT_EQ(p->farben.FarbeUntergrund_gc, 0);
        EXPECT_EQ(p->pFarbeUntergrund->Color(), grund);
        schrift = "TERMINAL";
        schriftGroesse = 9;
        // Each click opens a font dialog of its own, and the responder gives all four the same
        // answer.
        for (TqkBitBtn* k : {p->btnSchriftMonitor, p->btnSchriftANN, p->btnSchriftDX, p->btnSchriftAlarm}) k->Click();
        EXPECT_EQ(U(p->farben.FontDXName), "TERMINAL");
        EXPECT_EQ(p->farben.FontDXSize, 9);
        p->eLinienAlle->SetChecked(!p->eLinienAlle->Checked());
        // Remembered after the toggle, so the check below shows that the button for the standard
        // colours leaves the line option alone.
        const bool linien = p->eLinienAlle->Checked();
        p->btnFarbenStandard->Click();
        EXPECT_EQ(U(p->lschriftMonitor->Font().Name()), "COURIER");
        EXPECT_EQ(U(p->lschriftann->Font().Name()), "COURIER");
        EXPECT_EQ(U(p->lschriftdx->Font().Name()), "ARIAL");
        EXPECT_EQ(U(p->lschriftAlarm->Font().Name()), "ARIAL");
        EXPECT_EQ(p->lschriftAlarm->Font().Size(), 12);
        EXPECT_EQ(p->eLinienAlle->Checked(), linien);
        // Starts from a fresh record, so the colours compared below come from what the page hands
        // over.
        TClusterSetupEingCtrlRec R;
        p->DatenAusForm(R);
        const ToSetupClusterFarben& c = R.farben;
        const std::vector<TColor> farben = {c.FarbeAlarm_gc, c.FarbeMonitor_gc, c.FarbeUntergrund_gc, c.FarbeSonst_gc,
                                            c.FontAlarmColorSonst_gc, c.FontAlarmColorDX_gc, c.FontAlarmColorSuche_gc,
                                            c.FontANNColor_gc, c.FontNormalColor_gc, c.FontAlarmInAlarmColorSonst_gc,
                                            c.FontAlarmInAlarmColorDX_gc, c.FontAlarmInAlarmColorSuche_gc,
                                            c.FontDXColor_gc, c.FontDXInDXColor_gc};
        // Compared by position, so the order must match the list of fields above. TColor holds
        // blue in the higher byte: 0x0000FF is red and 0xFF0000 is blue.
        EXPECT_EQ(farben, (std::vector<TColor>{0x02BFEBFF, 0x02D0FCFB, 0x02F7D2C0, 0x02E0FEE7, 0x0000FF, 0x0000FF,
                                               0x0000FF, 0x800000, 0x808080, 0x000080, 0x000080, 0x000080, 0xFF0000,
                                               0x800000}));
        return Integer(mrCancel);
    });
}

TEST_F(ClusterSetupSeiten, TNCAndTelnetCommandsKeepWhatThePagesDoNotShow) {
    TClusterSetup r = ClusterSetupStandard();
    // The last two entries stand for commands the page doesn't show. They must come through a save
    // untouched, not be blanked.
    r._deinit[18].Assign("DEINIT 19");
    r._deinit[19].Assign("DEINIT 20");
    // Exactly as long as the field's limit of 20, so a limit one character too small would lose
    // the closing "+".
    const std::string plus = "set/name Korvane ab+";  // 20 characters ending in "+"
    ASSERT_EQ(plus.size(), 20u);
    r.Tel1Init[2].Assign(plus);
    SchreibeZeile(r);
    const bool protokoll = ProtokollAktiv;
    Lauf(0, false, [&](TClusterSetupEingForm& f) {
        AllePagesGebaut(f);
        auto* t = f.SeiteAls<TClusterSetupEingFormTelnetInitkdo>(eCSTelnetInit);
        EXPECT_EQ(U(t->eTelInit[2]->Text()), plus);
        EXPECT_EQ(t->eTelInit[0]->MaxLength(), 20);
        t->eTelInit[3]->SetText(u"");
        // Typed through the input simulation, because MaxLength limits what a user types and not
        // what SetText assigns. Of the 26 letters, the first 20, up to "t", remain.
        kv::test::TippeText(t->eTelInit[3], u"abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(t->eTelInit[3]->Text().size(), 20u);
        f.FormTNC()->checkprotokoll->SetChecked(!protokoll);  // at once, and Cancel keeps it
        f.btnendekv4->Click();
        return Integer(mrNone);
    });
    const TClusterSetup n = LiesZeile();
    EXPECT_EQ(n._deinit[18].view(), "DEINIT 19");
    EXPECT_EQ(n._deinit[19].view(), "DEINIT 20");
    EXPECT_EQ(n.Tel1Init[2].view(), plus);
    EXPECT_EQ(n.Tel1Init[3].view(), "abcdefghijklmnopqrst");
    EXPECT_EQ(ProtokollAktiv, !protokoll);
}

TEST_F(ClusterSetupSeiten, TheNodeListEditsItsLinesAndFeedsBothHostFields) {
    // The three shapes a line can have: call, address and remark; call and address without a
    // remark; and a line without any semicolon.
    SchreibeDatei(u"telnet.csv", "DB0XYZ;db0xyz.de:8000;Berlin\r\nDB0ABC;db0abc.de:8000\r\nNOSEMI\r\n");
    Lauf(eCSTelnetAdressen, false, [&](TClusterSetupEingForm& f) {
        AllePagesGebaut(f);
        TClusterSetupEingFormTelnetadressen* a = f.FormTelnetadressen();
        struct Fall {
            const char* zeile;
            const char *call, *adresse, *bem;
        };
        for (const Fall& fall : {Fall{"DB0XYZ;db0xyz.de:8000;Berlin", "DB0XYZ", "db0xyz.de:8000", "Berlin"},
                                 Fall{"DB0ABC;db0abc.de:8000", "DB0ABC", "db0abc.de:8000", ""},
                                 Fall{"NOSEMI", "", "", ""}}) {
            // Found by text and not by a fixed index, so the check doesn't depend on the order in
            // which the list shows the file's lines.
            a->eTelnetList->SetItemIndex(a->eTelnetList->Items().IndexOf(Utf8ToString(fall.zeile)));
            a->btnTelnetAendern->Click();
            // A line without a semicolon fills none of the three fields, not even the call.
            EXPECT_EQ(U(a->eTelnetCall->Text()), fall.call) << fall.zeile;
            EXPECT_EQ(U(a->eTelnetAdresse->Text()), fall.adresse) << fall.zeile;
            EXPECT_EQ(U(a->eTelnetBem->Text()), fall.bem) << fall.zeile;
        }
        a->btnTelnetNeu->Click();
        // Typed, not assigned, so the save button is tested as it reacts to a user's input.
        kv::test::TippeText(a->eTelnetCall, u"CALL");
        EXPECT_TRUE(a->btnTelnetSpeichern->IsEnabled());
        a->btnTelnetSpeichern->Click();
        // Both separators are written even though address and remark are empty. The host fields of
        // both telnet sessions must offer the new line at once, before OK.
        EXPECT_GE(a->eTelnetList->Items().IndexOf(u"CALL;;"), 0);
        for (TComboBox* c : {f.FormTelnet()->eTelnetHost1, f.FormTelnet()->eTelnetHost2})
            EXPECT_GE(c->Items().IndexOf(u"CALL;;"), 0);
        a->eTelnetList->SetItemIndex(a->eTelnetList->Items().IndexOf(u"NOSEMI"));
        a->btnTelnetLoeschen->Click();
        f.btnendekv4->Click();
        return Integer(mrNone);
    });
    // The file comes back sorted by call, with the deleted line gone. DB0ABC was opened for
    // editing but not saved, so it gets no second semicolon.
    EXPECT_EQ(LiesDatei(u"telnet.csv"),
              (std::vector<std::string>{"CALL;;", "DB0ABC;db0abc.de:8000", "DB0XYZ;db0xyz.de:8000;Berlin"}));
}

TEST_F(ClusterSetupSeiten, TheListPagesGoBackOnlyInTheOlderLayoutsAndTheVIPLinkBuildsItsPage) {
    for (enumFarbschema schema : {eFarbschemaKV2, eFarbschemaBuntKV7}) {
        SetzeSchema(schema);
        // Asked after SetzeSchema, because the answer depends on the scheme just set.
        const bool zurueck = !KV7Fkt(eKV7FktRechts);
        Lauf(eCSAlarmmeldungen, false, [&](TClusterSetupEingForm& f) {
            // A page never filled writes nothing.
        {
            TClusterSetupEingFormSuche neu(nullptr);
            TClusterSetupEingCtrlRec R;
            R.suche[1] = "BLEIBT";
            R.sucheOptionen[1] = 7;
            neu.DatenAusForm(R);
            EXPECT_EQ(R.suche[1], "BLEIBT");
            EXPECT_EQ(R.sucheOptionen[1], 7);
        }

        auto* m = f.SeiteAls<TClusterSetupEingFormAlarmmeldungen>(eCSAlarmmeldungen);
            // No messages have been pumped since the form appeared, so the VIP page isn't built
            // yet. Calling AllePagesGebaut before this would defeat the test, which wants the
            // link's click to build the page itself.
            EXPECT_EQ(f.Seite(eCSVIP), nullptr);
            m->lVIP->Click();
            EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSVIP]);
            auto* vip = f.SeiteAls<TClusterSetupEingFormListe>(eCSVIP);
            EXPECT_NE(vip, nullptr);
            if (!vip) return Integer(mrCancel);
            EXPECT_EQ(vip->panelunten->Visible(), zurueck) << int(schema);
            if (zurueck) {
                // The back button depends on the list: from VIP it leads to the alarm messages,
                // from the exclusions to the general page.
                vip->btnzurueck->Click();
                EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSAlarmmeldungen]);
                f.lausschluesse->Click();
                EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSAusschluesse]);
                f.SeiteAls<TClusterSetupEingFormListe>(eCSAusschluesse)->btnzurueck->Click();
                EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSAllgemein]);
            }
            return Integer(mrCancel);
        });
    }
}

TEST_F(ClusterSetupSeiten, TheCloudIsSwitchedOnOnlyWithOK) {
    // Switched off in the live settings so that the tick is a real change. TearDown puts the
    // user's own value back.
    Setups().getExtern()->NutzeCloudOnlineLog = false;
    TClusterSetup r = ClusterSetupStandard();
    r.nVUZazuv = 0xFF;
    SchreibeZeile(r);
    // Shared by both runs. The privacy label and button must appear as soon as the box is ticked,
    // before anything is saved.
    auto ankreuzen = [](TClusterSetupEingForm& f) {
        f.cKVClusterCloud->SetChecked(true);
        EXPECT_TRUE(f.lDatenschutz->Visible());
        EXPECT_TRUE(f.btnDatenschutz->Visible());
    };
    Lauf(0, false, [&](TClusterSetupEingForm& f) {
        ankreuzen(f);
        // The online-log settings come with the online services: until then the notice.
        f.lsetupCloud->Click();
        return Integer(mrCancel);
    });
    // The first run was cancelled, so the tick must not have reached the settings. The second run
    // makes the same tick and ends with OK.
    EXPECT_FALSE(Setups().getExtern()->NutzeCloudOnlineLog);
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Online-Log-Einstellungen")));
    Lauf(0, false, [&](TClusterSetupEingForm& f) {
        ankreuzen(f);
        f.btnendekv4->Click();
        return Integer(mrNone);
    });
    EXPECT_TRUE(Setups().getExtern()->NutzeCloudOnlineLog);
    // Seeded with 0xFF and expected as 0, so OK rewrites this field together with the cloud
    // switch.
    EXPECT_EQ(LiesZeile().nVUZazuv, 0);
}

TEST_F(ClusterSetupSeiten, ATabChangeForBlindUsersKeepsThePagesEdits) {
    // Must be set before the form is created. In this mode the sheets have visible tabs, which the
    // first check confirms.
    Setups().getLayout()->Blinde = true;
    SchreibeZeile(ClusterSetupStandard());
    Lauf(eCSAnzeige, false, [&](TClusterSetupEingForm& f) {
        EXPECT_TRUE(f.tabs[eCSSuche]->TabVisible());
        auto* a = f.SeiteAls<TClusterSetupEingFormAnzeige>(eCSAnzeige);
        a->eWiederholung->SetText(u"7");
        // Takes the path of a tab picked by the user, not that of a menu click. The short pump
        // lets the page change finish before the active page is checked.
        f.pages->NativeTabChosen(f.tabs[eCSSuche]->TabIndex());
        Pumpe(5);
        EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSSuche]);
        f.pages->NativeTabChosen(f.tabs[eCSAnzeige]->TabIndex());
        Pumpe(5);
        // The edit has to survive leaving the page and coming back. Refilling the page from the
        // stored row on return would lose the 7.
        EXPECT_EQ(U(a->eWiederholung->Text()), "7");
        f.btnendekv4->Click();
        return Integer(mrNone);
    });
    EXPECT_EQ(LiesZeile().wiederholung, 7);
}

TEST_F(ClusterSetupSeiten, ARowThatCannotBeWrittenShowsAnError) {
    SchreibeZeile(ClusterSetupStandard());
    // Execute still reports true, because the user did confirm; the failed write shows itself
    // through the message window alone.
    EXPECT_TRUE(Lauf(0, false, [&](TClusterSetupEingForm& f) {
        // Done while the form is open: the dialog has already loaded its values, and the save then
        // finds no row to update.
        LeereTabelle();  // the row is gone before OK
        f.btnendekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Die DX-Cluster-Einstellungen konnten nicht gespeichert werden.")));
}

}  // namespace

namespace {

// Controls of w (recursively) that stick out of their parent's client area.
void Herausragende(TWinControl* w, std::vector<std::string>& raus) {
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        // A hidden control is skipped together with its children, since nothing of it can be seen
        // cut off.
        if (!c->Visible()) continue;
        // Touching the edge is allowed. In a client width of 100, a control at 90 may be 10 wide
        // but not 11.
        if (c->Left() < 0 || c->Top() < 0 || c->Left() + c->Width() > w->ClientWidth() ||
            c->Top() + c->Height() > w->ClientHeight())
            raus.push_back(U(w->Name()) + "/" + U(c->Name()) + " \"" + U(c->Caption()) + "\"");
        // A scroll box is measured itself, but its contents are not, since they may be larger than
        // the visible part.
        if (auto* wc = dynamic_cast<TWinControl*>(c); wc && !dynamic_cast<TScrollBox*>(wc)) Herausragende(wc, raus);
    }
}

TEST_F(ClusterSetupSeiten, EveryPageFitsItsSheetInTheOldAndTheNewLook) {
    SchreibeDatei(u"telnet.csv", "DB0XYZ;db0xyz.de:8000;Berlin\r\nDK0WCY;dk0wcy.de:7300\r\n");
    TClusterSetup r = ClusterSetupStandard();
    // With telnet and TNC both on, the pages are measured with their sources in use.
    r._telnet1 = r._TNC = 0xFF;
    SchreibeZeile(r);
    for (enumFarbschema schema : {eFarbschemaBuntKV7, eFarbschemaKV2}) {
        SetzeSchema(schema);
        Lauf(0, false, [&](TClusterSetupEingForm& f) {
            AllePagesGebaut(f);
            for (Integer i = 0; i < eCSSeitenAnzahl; ++i) {
                // Shown before it is measured, because a sheet's controls are laid out and drawn
                // for the active page. The pump lets pending layout messages run first.
                f.ZeigeSeite(i);
                Pumpe(5);
                std::vector<std::string> raus;
                Herausragende(f.inhalte[size_t(i)], raus);
                // Not fatal, so one run lists the misplaced controls of all pages in both looks,
                // named by parent, control and caption.
                EXPECT_TRUE(raus.empty()) << U(f.tabs[size_t(i)]->Name()) << ": " << ::testing::PrintToString(raus);
                // The scheme's number and the sheet's name make up the file name, so the two looks
                // don't overwrite each other's pictures.
                SaveFormScreenshot(&f, u"cluster_setup_" + IntToStr(Integer(schema)) + u"_" + f.tabs[size_t(i)]->Name());
            }
            return Integer(mrCancel);
        });
    }
}

}  // namespace
