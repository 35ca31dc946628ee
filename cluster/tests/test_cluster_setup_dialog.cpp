// The cluster setup dialog through its controller, shown modally on Qt's offscreen platform: the
// record's way from "KVCS" and the cluster files and back, the frame's pages, menu and preload,
// OK, Escape and the reconnect question.
#include "test_cluster_setup_dialog_fixture.h"

#include "platform/vcl/input_sim.h"

#include <cctype>

namespace {

using namespace kvtest_cs;

class ClusterSetupDialog : public ClusterSetupDialogTest {};

std::string Protokoll() {
    std::ifstream f(ProtokollDateiPfad());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(ClusterSetupDialog, AnEmptyTableGetsTheDefaultRowAndOKStoresTheSerialDefaultsUnchanged) {
    ProtokollAktiv = true;
    EXPECT_TRUE(Lauf(0, false, [](TClusterSetupEingForm& f) {
        f.btnendekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_NE(Protokoll().find("ClusterSetup nicht gefunden 2"), std::string::npos);
    const TClusterSetup r = LiesZeile();
    EXPECT_EQ(r._Comport, 2);
    EXPECT_EQ(r._baudrate, 5);
    EXPECT_EQ(r._Paritaet, 1);
    EXPECT_EQ(r._Datenbit, 2);
    EXPECT_EQ(r._Stopbit, 1);
    EXPECT_EQ(r._Handshake, 1);
    // The switches every save writes.
    EXPECT_EQ(r.sdxccaward, 0);
    EXPECT_EQ(r.ohnebefehle, 0xFF);
    EXPECT_EQ(r.FontFarbe, 0xFF);
    EXPECT_TRUE(Setups().getCluster()->initialisiert);
}

TEST_F(ClusterSetupDialog, SerialPositionsSurviveThePagesAndARecordThatNeverPassedThem) {
    TClusterSetup r = ClusterSetupStandard();
    r._Comport = 3;
    r._baudrate = 8;
    r._Handshake = 0;  // none stored: no selection, kept
    SchreibeZeile(r);
    std::string gezeigt, zurueck;
    EXPECT_TRUE(Lauf(0, false, [&](TClusterSetupEingForm& f) {
        KlickeMenue(f, 1010);
        TClusterSetupEingFormTNC* t = f.FormTNC();
        EXPECT_NE(t, nullptr);
        if (!t) return Integer(mrCancel);
        gezeigt = U(t->comboPort->Text());
        EXPECT_EQ(t->comboHandshake->ItemIndex(), -1);
        KlickeMenue(f, 1003);
        KlickeMenue(f, 1010);
        zurueck = U(t->comboPort->Text());
        f.btnendekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_EQ(gezeigt, "COM 3");
    EXPECT_EQ(zurueck, "COM 3");
    TClusterSetup n = LiesZeile();
    EXPECT_EQ(n._Comport, 3);
    EXPECT_EQ(n._baudrate, 8);
    EXPECT_EQ(n._Handshake, 0);
    // Straight through the controller, as the right-hand panel saves: nothing moves.
    n._Comport = 7;
    n._Stopbit = 2;
    SchreibeZeile(n);
    TClusterSetupEingCtrlRec R;
    TClusterSetupEingCtrl::InitDatenRec(R);
    EXPECT_EQ(R.comboport_i, 6);
    EXPECT_TRUE(TClusterSetupEingCtrl::SpeichereDatenRec(R));
    TClusterSetupEingCtrl::FreigebenDatenRec(R);
    const TClusterSetup k = LiesZeile();
    EXPECT_EQ(k._Comport, 7);
    EXPECT_EQ(k._Stopbit, 2);
    EXPECT_EQ(k._Handshake, 0);
}

TEST_F(ClusterSetupDialog, TheRecordKeepsTheStoredFormats) {
    TClusterSetup r = ClusterSetupStandard();
    r.zeichnezeit = 0;
    r.tncmeldungen = 0xFF;  // stored inverted
    r.nNurEuropa = 0;
    r.nPaket = 0xFF;
    r.archiv = 0;  // inverted despite its name
    r.alarmklingel = 0xFF;
    r.nAlarmInCW = 0xFF;
    r.LEkleinAlarm = 0xFF;
    r.dft8ft4 = 0;
    r.ddigirest = 0;
    r.aft8ft4 = 2;
    r.FontFarbe = 0xFF;
    r.FontMonitorName.Assign("TERMINAL");
    r.FontAlarmColorDX = r.FontAlarmColorSuche = 0;
    r.FontAlarmColorSonst = 0x123456;
    r._init[18].Assign("INIT 19");
    r._init[19].Assign("INIT 20");
    SchreibeZeile(r);
    SchreibeDatei(u"KVCLUSTERALARMVIP.TXT", "DL1ABC\r\n\r\n  JA1XYZ rare\r\n");
    TClusterSetupEingCtrlRec R;
    TClusterSetupEingCtrl::InitDatenRec(R);
    EXPECT_EQ(R.eZeichneZeit_b, 15);
    EXPECT_FALSE(R.etncecho_checked);
    EXPECT_TRUE(R.eNurEuropa_checked);
    EXPECT_FALSE(R.ePaket_checked);
    EXPECT_TRUE(R.eArchiv_checked);
    EXPECT_EQ(R.eakustisch_i, 2);
    EXPECT_EQ(R.eklein_i, 2);
    EXPECT_FALSE(R.eft8ft4_checked);  // 0: as the digital rest
    EXPECT_FALSE(R.eaFT8FT4_checked);
    EXPECT_EQ(U(R.farben.FontMonitorName), "TERMINAL");
    EXPECT_EQ(R.farben.FontAlarmColorDX_gc, 0x123456);
    EXPECT_EQ(R.farben.FontAlarmColorSuche_gc, 0x123456);
    EXPECT_EQ(R.init1[2], "sh/dx");  // the empty second login line
    ASSERT_TRUE(R.tsAlarmVIP);
    EXPECT_EQ(R.tsAlarmVIP->Count(), 3);

    R.eakustisch_i = 1;
    R.eklein_i = 0;
    R.eNurEuropa_checked = false;
    R.eArchiv_checked = false;
    R.eft8ft4_checked = true;
    R.farben.FontDXName = u"AVERYLONGFONTNAMEOFTHIRTYCHARS";
    R.etelnethost1_text = "N;" + std::string(120, 'h');
    R.suche[1] = std::string(70, 's');
    R.sucheOptionen[2] = 255;
    R.eStandardspalten_checked = true;
    Setups().getLayout()->spalten.ClusterKleinSpalten[3] = 9;
    Setups().getLayout()->spalten.ClusterGrossSpaltenVollbild[0] = 9;
    R.tsAlarmVIP->Add(String());
    SetzeSchema(eFarbschemaKV2);  // the older layouts save the lists here
    ASSERT_FALSE(KV7Fkt(eKV7FktRechts));
    EXPECT_TRUE(TClusterSetupEingCtrl::SpeichereDatenRec(R));
    TClusterSetupEingCtrl::FreigebenDatenRec(R);
    const TClusterSetup n = LiesZeile();
    EXPECT_EQ(n.zeichnezeit, 15);
    EXPECT_EQ(n.alarmklingel, 0xFF);
    EXPECT_EQ(n.nAlarmInCW, 0);
    EXPECT_EQ(n.LEkleinDX, 0xFF);
    EXPECT_EQ(n.LEkleinAlarm, 0);
    EXPECT_EQ(n.nNurEuropa, 0xFF);
    EXPECT_EQ(n.archiv, 0xFF);
    EXPECT_EQ(n.tncmeldungen, 0xFF);
    EXPECT_EQ(n.dft8ft4, 1);
    EXPECT_EQ(n.aft8ft4, 2);
    EXPECT_EQ(n.FontDXName.Length(), 20);
    EXPECT_EQ(n.telnet1Host.Length(), 100);
    EXPECT_EQ(n._suche[0].Length(), 60);
    EXPECT_EQ(n.sucheoptionen[1], 255);
    EXPECT_EQ(n._init[18].view(), "INIT 19");
    EXPECT_EQ(n._init[19].view(), "INIT 20");
    for (const auto* s : {&Setups().getLayout()->spalten.ClusterKleinSpalten,
                          &Setups().getLayout()->spalten.ClusterGrossSpaltenVollbild})
        for (Byte b : *s) EXPECT_EQ(b, 0);
    EXPECT_EQ(LiesDatei(u"KVCLUSTERALARMVIP.TXT"), (std::vector<std::string>{"DL1ABC", "", "  JA1XYZ rare", ""}));
    // The live settings follow the saved row.
    EXPECT_FALSE(Setups().getCluster()->Anzeige.NurEuropa);
    EXPECT_EQ(Setups().getCluster()->Anzeige.ZeichneZeit, 15);
}

TEST_F(ClusterSetupDialog, TheNewerLayoutsLeaveTheListFilesToTheRightHandPanel) {
    SchreibeDatei(u"KVCLUSTERMACROS.TXT", "NAME:A\r\n");
    TClusterSetupEingCtrlRec R;
    TClusterSetupEingCtrl::InitDatenRec(R);
    R.tsMacros->Add(u"NAME:B");
    R.tsTelnet->Add(u"DB0XYZ;db0xyz.de:8000;Berlin");
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    TClusterSetupEingCtrl::SpeichereDatenRec(R);
    TClusterSetupEingCtrl::FreigebenDatenRec(R);
    EXPECT_EQ(LiesDatei(u"KVCLUSTERMACROS.TXT"), std::vector<std::string>{"NAME:A"});
    EXPECT_EQ(LiesDatei(u"telnet.csv"), std::vector<std::string>{"DB0XYZ;db0xyz.de:8000;Berlin"});
}

TEST_F(ClusterSetupDialog, TheFrameHasItsSheetsMenuGroupsAndBuildsEveryPageAfterShowing) {
    std::vector<std::string> tabs, gruppen;
    std::vector<Integer> tags;
    bool alle = false;
    SetzeSchema(eFarbschemaKV2);  // the newer looks take the caption into their title bar
    Lauf(0, false, [&](TClusterSetupEingForm& f) {
        EXPECT_EQ(U(f.Caption()), U(Uebersetze(u"Setup DX-Alarm")));
        for (Integer i = 0; i < f.pages->PageCount(); ++i) {
            tabs.push_back(U(f.pages->Pages(i)->Caption()));
            tags.push_back(f.pages->Pages(i)->Tag());
        }
        // Opening built the general page and the page shown first only; the timer builds the rest.
        Integer gebaut = 0;
        for (Integer i = 1; i < eCSSeitenAnzahl; ++i) gebaut += f.Seite(i) ? 1 : 0;
        EXPECT_EQ(gebaut, 0);
        AllePagesGebaut(f);
        alle = true;
        for (Integer i = 1; i < eCSSeitenAnzahl; ++i) alle = alle && f.Seite(i) && f.inhalte[size_t(i)]->ControlCount() == 1;
        std::vector<std::pair<Integer, std::string>> oben;
        for (TPanel* g : f.menueGruppen) oben.push_back({g->Top(), U(g->Name())});
        std::sort(oben.begin(), oben.end());
        for (auto& [t, n] : oben) gruppen.push_back(n);
        return Integer(mrCancel);
    });
    ASSERT_EQ(tabs.size(), 17u);
    EXPECT_EQ(tabs.front(), U(Uebersetze(u"Allg.")));
    EXPECT_EQ(tabs[14], U(Uebersetze(u"Macro")));
    EXPECT_EQ(tags, (std::vector<Integer>{1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014,
                                          1015, 1002, 0, 0}));
    EXPECT_TRUE(alle);
    EXPECT_EQ(gruppen, (std::vector<std::string>{"Panel1", "Panel2", "Panel12", "panelmenuegruppetelnet",
                                                 "panelmenuegruppetnc"}));
}

TEST_F(ClusterSetupDialog, AMenuClickCollectsTheEditsSwitchesAndMarksTheEntry) {
    SchreibeZeile(ClusterSetupStandard());
    std::string wiederholung;
    EXPECT_TRUE(Lauf(0, false, [&](TClusterSetupEingForm& f) {
        KlickeMenue(f, 1003);
        auto* a = f.SeiteAls<TClusterSetupEingFormAnzeige>(eCSAnzeige);
        EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSAnzeige]);
        if (!a) return Integer(mrCancel);
        a->eWiederholung->SetText(u"10");
        KlickeMenue(f, 1005);
        EXPECT_EQ(f.pages->ActivePage(), f.tabs[eCSSuche]);
        EXPECT_EQ(f.Rorig.ewiederholung_b, 10);
        KlickeMenue(f, 1003);
        wiederholung = U(a->eWiederholung->Text());
        f.btnendekv4->Click();
        return Integer(mrNone);
    }));
    EXPECT_EQ(wiederholung, "10");
    EXPECT_EQ(LiesZeile().wiederholung, 10);
}

TEST_F(ClusterSetupDialog, OKWithASourceOpenAsksToReconnectAndYesReconnects) {
    TTestLink link;
    TRolleEinsatz<IClusterSetupLink> einsatz(ClusterSetupLinkRolle(), link);
    auto ok = [](TClusterSetupEingForm& f) {
        f.btnendekv4->Click();
        return Integer(mrNone);
    };
    Lauf(0, false, ok);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(link.aufrufe.empty());
    link.offen = true;
    antworten = {mrYes};
    Lauf(0, false, ok);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(U(Trim(Utf8ToString(meldungen[0].caption))), U(Uebersetze(u"DX-Cluster")));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Das Clustersetup wurde verändert.")));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Mit geänderten Einstellungen neu verbinden?")));
    EXPECT_EQ(link.aufrufe, (std::vector<std::string>{"close 000", "open 0"}));
    antworten = {mrNo};
    Lauf(0, false, ok);
    EXPECT_EQ(link.aufrufe.size(), 2u);
    // Cancel asks nothing.
    meldungen.clear();
    Lauf(0, false, [](TClusterSetupEingForm&) { return Integer(mrCancel); });
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ClusterSetupDialog, EscapeAsksWhetherToSaveAndEnterInTheNodeListKeepsTheDialog) {
    SchreibeZeile(ClusterSetupStandard());
    SchreibeDatei(u"telnet.csv", "DB0XYZ;db0xyz.de:8000;Berlin\r\n");
    struct Fall {
        TModalResult antwort;
        bool offen, gespeichert;
    };
    for (const Fall& fall : {Fall{mrYes, false, true}, Fall{mrNo, false, false}, Fall{mrCancel, true, false}}) {
        SchreibeZeile(ClusterSetupStandard());
        meldungen.clear();
        antworten = {fall.antwort};
        TModalResult nach = mrNone;
        Lauf(0, false, [&](TClusterSetupEingForm& f) {
            f.estartauto->SetChecked(true);
            kv::test::DrueckeTaste(f.estartauto, VK_ESCAPE);
            Pumpe(5);
            nach = f.ModalResult();
            return Integer(nach == mrNone ? mrCancel : mrNone);
        });
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(U(Trim(Utf8ToString(meldungen[0].caption))), U(Uebersetze(u"Beenden")));
        EXPECT_TRUE(MeldungMit(Uebersetze(u"Einstellungen speichern?")));
        EXPECT_EQ(nach == mrNone, fall.offen) << int(fall.antwort);
        EXPECT_EQ(LiesZeile().automatisch != 0, fall.gespeichert) << int(fall.antwort);
    }
    // Enter in the node list works on the list.
    std::string call;
    TModalResult nach = mrNone;
    Lauf(eCSTelnetAdressen, false, [&](TClusterSetupEingForm& f) {
        TClusterSetupEingFormTelnetadressen* a = f.FormTelnetadressen();
        EXPECT_NE(a, nullptr);
        if (!a) return Integer(mrCancel);
        EXPECT_EQ(a->eTelnetList->ItemIndex(), 0);  // the node list's first line selected
        a->eTelnetList->SetFocus();
        kv::test::DrueckeTaste(a->eTelnetList, VK_RETURN);
        Pumpe(5);
        nach = f.ModalResult();
        call = U(a->eTelnetCall->Text());
        return Integer(mrCancel);
    });
    EXPECT_EQ(nach, mrNone);
    EXPECT_EQ(call, "DB0XYZ");
    // Alt with the buttons' accelerator letters: Cancel closes without saving, OK with.
    for (bool ok : {false, true}) {
        SchreibeZeile(ClusterSetupStandard());
        Lauf(0, false, [&](TClusterSetupEingForm& f) {
            f.estartauto->SetChecked(true);
            const String c = (ok ? f.btnendekv4 : f.btnabbruchkv4)->Caption();
            const auto amp = c.find(u'&');
            EXPECT_NE(amp, String::npos);
            if (amp == String::npos) return Integer(mrCancel);
            const Char buchstabe = Char(std::toupper(int(c[amp + 1])));
            kv::test::DrueckeTaste(f.estartauto, Word(buchstabe), ssAlt);
            Pumpe(5);
            nach = f.ModalResult();
            return Integer(mrNone);
        });
        EXPECT_EQ(nach, ok ? mrOk : mrCancel);
        EXPECT_EQ(LiesZeile().automatisch != 0, ok);
    }
}

TEST_F(ClusterSetupDialog, AKeptFrameShowsWhatWasStoredInBetweenAndForgetsCancelledEdits) {
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    Integer seite = eCSAnzeige;
    aufDialog = [](TClusterSetupEingForm& f) {
        AllePagesGebaut(f);
        f.SeiteAls<TClusterSetupEingFormAnzeige>(eCSAnzeige)->eWiederholung->SetText(u"33");
        return Integer(mrCancel);
    };
    EXPECT_FALSE(ShowClusterSetup(seite, false));
    TClusterSetupEingCtrl* c = GehaltenerClusterSetupCtrl();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(LadeVorClusterSetup());
    TClusterSetup r = LiesZeile();
    r.wiederholung = 44;
    r._Comport = 5;
    SchreibeZeile(r);
    std::string wiederholung, port;
    aufDialog = [&](TClusterSetupEingForm& f) {
        wiederholung = U(f.SeiteAls<TClusterSetupEingFormAnzeige>(eCSAnzeige)->eWiederholung->Text());
        port = U(f.FormTNC()->comboPort->Text());
        KlickeMenue(f, 1004);
        return Integer(mrCancel);
    };
    EXPECT_FALSE(ShowClusterSetup(seite, false));
    EXPECT_EQ(GehaltenerClusterSetupCtrl(), c);
    EXPECT_EQ(wiederholung, "44");
    EXPECT_EQ(port, "COM 5");
    // A new settings generation drops the kept controller.
    Setups().IncSetupID();
    EXPECT_TRUE(LadeVorClusterSetup());
    EXPECT_NE(GehaltenerClusterSetupCtrl(), nullptr);
    // In the older layouts nothing is kept.
    SetzeSchema(eFarbschemaKV2);
    aufDialog = [](TClusterSetupEingForm&) { return Integer(mrCancel); };
    ShowClusterSetup(seite, false);
    EXPECT_EQ(GehaltenerClusterSetupCtrl(), nullptr);
}

}  // namespace
