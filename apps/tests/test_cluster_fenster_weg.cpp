// The DX cluster window in the running program, with a node server of the test's own on 127.0.0.1
// as node 1 and automatic connection: the main menu's "DX" shows it on the main tab and connects,
// the node's spots reach its list, "Int1" disconnects and connects again, the text line reaches the
// node as an own line, Esc with Yes brings the start page back with the window kept; the window
// codes of the dispatcher and the function search; a window beside the QSO entry hands a spot into
// the entry with a double click and stays as a free-standing one when the entry closes it.
#include "apps/tests/common/knoten_programm.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_dialog_formen.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_setup_dialog_form.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/general_switches.h"
#include "devices/link/cat_ss.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/logeingam_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/datetime.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/messages.h"
#include "ui/browser/qkbrow.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "platform/gfx/graphics.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

class ClusterFensterWeg : public kvtest::TKnotenProgramm {
protected:
    void SetUp() override {
        StarteMitKnoten("kv_clusterfensterweg_");
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back(StringToUtf8(frage));
            return Integer(ja ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
        // The pointer rests over the page, as on a desktop; the offscreen screen starts it at its
        // top-left corner, where the main window slides its left bar in over a sub-page.
        const TPoint mitte = haupt->ClientToScreen(TPoint{haupt->ClientWidth() / 2, haupt->ClientHeight() / 2});
        SetCursorPos(mitte.X, mitte.Y);
    }
    // Runs the command as a user does: after the lock against double commands has run out.
    void Befehl(const char16_t* caption) {
        ASSERT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
        TAction* a = DXAlarmBefehl(caption);
        ASSERT_NE(a, nullptr);
        a->Execute();
        Pumpe();
    }
    static TClusterBrow* Haupttab() { return KVModulClusterFkt().clusterformHaupttab; }
    // The references of the window's listed rows that are DX spots.
    static std::vector<std::string> DXZeilen(TClusterBrow* f) {
        std::vector<std::string> r;
        TDataSet* ds = f->Brow->GetDataSet();
        if (!ds || !ds->Active()) return r;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            TdbCluster t(eCluster, eTreiberSQLite);
            TField* fld = ds->FindField(u"hrowID");
            if (fld && t.FindeZeile(fld->AsInteger()) && t.DX() == u'J') r.push_back(U(t.DXCall()));
        }
        return r;
    }
    static void Bild(TCustomForm* f, const String& name) {
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, name);
    }
    bool ja = true;
};

TEST_F(ClusterFensterWeg, TheMenuShowsTheWindowOnTheMainTabWhereTheNodesSpotsArriveAndEscBringsTheStartPageBack) {
    Befehl(u"DX");
    TClusterBrow* f = Haupttab();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->aktiv);
    EXPECT_TRUE(f->AufHaupttab());
    EXPECT_FALSE(haupt->Felder().startbildschirmsichtbar);
    ASSERT_TRUE(PumpeBis([&] { return f->AktFenster() == u'D'; }, 3000));
    // Automatic connection: showing the tab opened node 1.
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(server.WarteAuf("DL1ABC\r\n"));
    Pumpe(40);
    server.Leere();
    server.Sende(StringToAnsi(DXZeile(u"JA1ABC", u"14025.0") + u"\r\n" + DXZeile(u"K1ABC", u"7005.0") + u"\r\n"));
    // The list's refresh brings them, one reload for each spot at most (not a later pass).
    const Integer neuladungen = f->listenneuladungen;
    ASSERT_TRUE(PumpeBis([&] { return DXZeilen(f).size() >= 2; })) << DXZeilen(f).size();
    EXPECT_GE(f->listenneuladungen - neuladungen, 1);
    EXPECT_LE(f->listenneuladungen - neuladungen, 2);
    EXPECT_EQ(f->LampenTag() == 0, false);
    Bild(haupt, u"cluster_fenster_dx");
    f->btnMonitorClick();
    Pumpe();
    Bild(haupt, u"cluster_fenster_monitor");
    f->btnAlarmClick();
    Pumpe();
    Bild(haupt, u"cluster_fenster_alarm");

    // "Int1" disconnects and connects again.
    f->btnClusterTelnet1->Click();
    EXPECT_FALSE(Clusterss().isopen(eDCD_Telnet1));
    f->btnClusterTelnet1->Click();
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(server.WarteAuf("DL1ABC\r\n"));
    Pumpe(40);
    server.Leere();

    // A line typed into the text line reaches the node and is an own line of the list.
    f->menClusterMonitorTelnet1->Click();
    Pumpe();
    f->TimerClusterUeberwachungTimer();
    EXPECT_TRUE(f->panelclustertext->Visible());
    f->eClusterTextListe->SetText(u"sh/dx 5");
    f->btnClustertextsendenClick();
    ASSERT_TRUE(server.WarteAuf("sh/dx 5\r\n")) << server.Empfangen();
    TdbCluster t(eCluster, eTreiberSQLite);
    bool eigen = false;
    for (bool w = t.Erste(1, eDBLimitAll, {}); w; w = t.Naechste(false, true)) eigen |= t.getS() == u"sh/dx 5" && t.Option() == u'F';
    EXPECT_TRUE(eigen);

    // Esc, No: nothing changes; Yes: the start page comes back and the window is kept. (Sending
    // gave the focus back to the text line, where Esc begins a node command: the list takes it.)
    if (auto* liste = dynamic_cast<TWinControl*>(f->Brow->GetDBControl())) liste->SetFocus();
    Pumpe();
    ja = false;
    Word k = VK_ESCAPE;
    KVModulHauptFkt().DoformkeydownHaupttab(haupt, k, 0);
    EXPECT_EQ(k, 0);
    Pumpe();
    EXPECT_EQ(boxen.back(), U(Uebersetze(u"Cluster-Modul verlassen?")));
    EXPECT_FALSE(haupt->Felder().startbildschirmsichtbar);
    ja = true;
    k = VK_ESCAPE;
    KVModulHauptFkt().DoformkeydownHaupttab(haupt, k, 0);
    ASSERT_TRUE(PumpeBis([&] { return haupt->Felder().startbildschirmsichtbar; }, 3000));
    if (KV7Fkt(eKV7FktPreload)) {
        EXPECT_EQ(Haupttab(), f);
        EXPECT_FALSE(f->aktiv);
    } else {
        EXPECT_EQ(Haupttab(), nullptr);
    }
    // A second showing reuses the kept window; new settings build a new one. (The bar is built anew
    // with the start page: its command is found again.)
    Befehl(u"DX");
    if (KV7Fkt(eKV7FktPreload)) EXPECT_EQ(Haupttab(), f);
    ASSERT_NE(Haupttab(), nullptr);
    const Integer alteID = Haupttab()->SetupID;
    haupt->hideall_(true, false);
    Pumpe();
    Setups().IncSetupID();
    Befehl(u"DX");
    ASSERT_NE(Haupttab(), nullptr);
    EXPECT_NE(Haupttab()->SetupID, alteID);
    EXPECT_EQ(Haupttab()->SetupID, Setups().getSetupAllg()->setupid);
}

TEST_F(ClusterFensterWeg, TheWindowCodesAndTheFunctionSearchChooseTheList) {
    auto zeige = [&](Integer code, enumNebenFkt ff = eNebenFkt_None, const String& text = {}) {
        KVModulHauptFkt().HauptFkt(eHauptModul_Cluster, eHauptFkt_ShowHaupt, ff, false, code, text, nullptr, nullptr, 0);
        Pumpe();
        return Haupttab() ? Haupttab()->AktFenster() : u'?';
    };
    struct TFall {
        Integer code;
        Char fenster;
    };
    for (const TFall& c : {TFall{3, u'D'}, TFall{1, u'M'}, TFall{5, u'D'}, TFall{2, u'A'}, TFall{4, u'W'}, TFall{0, u'M'},
                           TFall{12, u'M'}}) {
        EXPECT_EQ(zeige(c.code), c.fenster) << c.code;
        if (c.code == 0 || c.code == 12) EXPECT_TRUE(Haupttab()->btnMonitor->Down());
    }
    // The function search: the titles of rows 6 and 7 both show the ANN/WWV list.
    KVModulClusterFkt().NebenFunktionen();
    EXPECT_EQ(U(sClusterFunktionen[0]), "#" + U(Uebersetze(u"Großes DX-Alarm-Fenster öffnen")));
    EXPECT_EQ(zeige(1), u'M');
    EXPECT_EQ(zeige(0, eNebenFkt_TextParam, Uebersetze(u"ANN-Spots im DX-Alarm-Fenster zeigen")), u'W');
    EXPECT_EQ(zeige(1), u'M');
    EXPECT_EQ(zeige(0, eNebenFkt_TextParam, Uebersetze(u"WWV-Spots im DX-Alarm-Fenster zeigen")), u'W');
    EXPECT_EQ(zeige(0, eNebenFkt_TextParam, Uebersetze(u"DX-Spots im DX-Alarm-Fenster zeigen")), u'D');
    // "Verkleinert" and "Vollbild" of the field choice.
    zeige(11);
    EXPECT_TRUE(Haupttab()->MinAnsicht);
    EXPECT_TRUE(KVModulClusterFkt().IstVerkleinertSichtbar());
    zeige(10);
    EXPECT_FALSE(Haupttab()->MinAnsicht);
}

TEST_F(ClusterFensterWeg, WindowCodesSixToNineSetTheTopAlarmAndOpenTheArchivesAndTheSetup) {
    std::vector<std::string> formen;
    bool setup = false;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind == dkForm && r.Form) formen.push_back(U(r.Form->Caption()));
        if (r.Kind == dkForm && dynamic_cast<TClusterSetupEingForm*>(r.Form)) setup = true;
        a.Result = mrCancel;
        return a;
    });
    struct TZurueck {
        TDialogResponder alt;
        ~TZurueck() { SetDialogResponder(alt); }
    } zurueck{alt};
    auto zeige = [&](Integer code) {
        KVModulHauptFkt().HauptFkt(eHauptModul_Cluster, eHauptFkt_ShowHaupt, eNebenFkt_None, false, code, String(), nullptr,
                                   nullptr, 0);
        Pumpe();
    };
    ToSetupCluster c = *Setups().getCluster();
    c.Anzeige.TopAlarm = false;
    Setups().setCluster(c);
    // Top-Alarm: the flag set and the QSO entry opened anew, which takes it as its Top-Alarm window.
    zeige(6);
    const auto topAlarm = [] {
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (auto* le = dynamic_cast<TLogEingabeAM*>(Screen->Forms(i)); le && le->IsTopAlarm) return true;
        return false;
    };
    EXPECT_TRUE(PumpeBis(topAlarm, 5000));
    EXPECT_FALSE(Setups().getCluster()->Anzeige.TopAlarm);
    zeige(1);
    // The DX archive over the DX list, the WWV archive over the ANN/WWV list, then the setup.
    zeige(7);
    ASSERT_EQ(formen.size(), 1u);
    EXPECT_EQ(formen[0], U(Uebersetze(u"DX-Spot-Archiv")));
    EXPECT_EQ(Haupttab()->AktFenster(), u'D');
    zeige(8);
    ASSERT_EQ(formen.size(), 2u);
    EXPECT_EQ(Haupttab()->AktFenster(), u'W');
    EXPECT_NE(formen[0], formen[1]);
    zeige(9);
    ASSERT_GE(formen.size(), 3u);
    EXPECT_TRUE(setup);
}

TEST_F(ClusterFensterWeg, LeavingTheTabKeepsTheWindowWithPreloadingAndFreesItWithout) {
    const ToSetupLayout alt = *Setups().getLayout();
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { Setups().setLayout(l); }
    } zurueck{alt};
    for (const enumFarbschema schema : {eFarbschemaBuntKV7, eFarbschemaKV2}) {
        Setups().getLayout()->FarbschemaIntern = schema;
        Setups().getLayout()->LayoutKv5_intern = schema == eFarbschemaKV2 ? 0 : 1;
        const bool vorladen = KV7Fkt(eKV7FktPreload);
        ASSERT_EQ(vorladen, schema != eFarbschemaKV2);
        Befehl(u"DX");
        TClusterBrow* f = Haupttab();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->aktiv);
        haupt->hideall_(true, false);
        Pumpe();
        if (vorladen) {
            ASSERT_EQ(Haupttab(), f);
            EXPECT_FALSE(f->aktiv);
            Befehl(u"DX");
            EXPECT_EQ(Haupttab(), f);
            EXPECT_TRUE(f->aktiv);
        } else {
            EXPECT_EQ(Haupttab(), nullptr);
            Befehl(u"DX");
            ASSERT_NE(Haupttab(), nullptr);
            EXPECT_TRUE(Haupttab()->aktiv);
        }
        haupt->hideall_(true, false);
        Pumpe();
    }
}

TEST_F(ClusterFensterWeg, AnotherLogbookBuildsANewWindow) {
    // With preloading, which keeps the window for the same logbook.
    const ToSetupLayout alt = *Setups().getLayout();
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { Setups().setLayout(l); }
    } zurueck{alt};
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    Befehl(u"DX");
    ASSERT_NE(Haupttab(), nullptr);
    Haupttab()->SetTag(4711);
    haupt->hideall_(true, false);
    Pumpe();
    ASSERT_NE(Haupttab(), nullptr);
    EXPECT_EQ(Haupttab()->Tag(), 4711);  // kept
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(p, u"Zweites"));
    ASSERT_TRUE(Projecte().setAktProject(p.autore(), true));
    Befehl(u"DX");
    ASSERT_NE(Haupttab(), nullptr);
    EXPECT_NE(Haupttab()->Tag(), 4711);
    EXPECT_TRUE(Haupttab()->aktiv);
}

// The main window preloads the QSO entry in idle time; laying out the entry's panes must leave the
// link alone while the cluster window on the main tab shows it.
TEST_F(ClusterFensterWeg, PreloadingTheEntryLeavesTheSourcesTheWindowOnTheMainTabShows) {
    // A scheme that preloads.
    const ToSetupLayout alt = *Setups().getLayout();
    struct TZurueck {
        ToSetupLayout l;
        ~TZurueck() { Setups().setLayout(l); }
    } zurueck{alt};
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    Setups().getLayout()->LayoutKv5_intern = 1;
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    Befehl(u"DX");
    TClusterBrow* f = Haupttab();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(server.WarteAuf("DL1ABC\r\n"));
    // A preloaded entry of before goes first, so that the idle step builds one (a program that
    // opens the entry at its start preloads none).
    ASSERT_NE(KVModulHauptFkt().Modul(eHauptModul_LE), nullptr);
    KVModulHauptFkt().Modul(eHauptModul_LE)->EntfernePreloads();
    const bool mitEditor = Setups().getAnimation()->StartmitEditor;
    Setups().getAnimation()->StartmitEditor = false;
    const bool vorgeladen = PreloadsFkt().Vorladen(ePreloadsHaupt);
    Setups().getAnimation()->StartmitEditor = mitEditor;
    ASSERT_TRUE(vorgeladen);
    Pumpe(20);
    EXPECT_TRUE(Clusterss().isopen(eDCD_Telnet1));
    // The node's spots still reach the list.
    server.Leere();
    server.Sende(StringToAnsi(DXZeile(u"VK2ABC", u"14030.0") + u"\r\n"));
    EXPECT_TRUE(PumpeBis([&] {
        const auto z = DXZeilen(f);
        return std::find(z.begin(), z.end(), "VK2ABC") != z.end();
    }, 5000));
}

TEST_F(ClusterFensterWeg, WithoutAutomaticConnectionShowingTheTabOpensNoSource) {
    {
        TdbClustersetup t(eClustersetup, eTreiberSQLite);
        ASSERT_TRUE(t.ErsteZeile());
        TClusterSetup r = t.getRec();
        r.automatisch = 0;
        t.setRec(r);
        ASSERT_TRUE(t.Change());
    }
    Neustart();
    ASSERT_FALSE(Clusterss().automatisch);
    Befehl(u"DX");
    ASSERT_NE(Haupttab(), nullptr);
    Pumpe(100);
    EXPECT_FALSE(Clusterss().isopen(eDCD_Alle));
    EXPECT_FALSE(server.WarteAuf("DL1ABC\r\n", 500));
}

TEST_F(ClusterFensterWeg, AModalWindowOverAHostTakesItsBoundsAndIsFreedAfterwards) {
    // Within the desktop: a window reaching beyond it is pulled in at its show.
    haupt->SetWindowState(wsNormal);
    haupt->SetBounds(ScreenSS().alldesktopleft() + 10, ScreenSS().alldesktoptop() + 20, ScreenSS().alldesktopwidth() - 40,
                     ScreenSS().alldesktopheight() - 60);
    Pumpe();
    bool gesehen = false;
    TRect lage;
    String kuerzel;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* f = r.Kind == dkForm ? dynamic_cast<TClusterBrow*>(r.Form) : nullptr) {
            gesehen = f->aktiv && f == KVModulClusterFkt().ClusterFormZoom;
            lage = f->BoundsRect();
            kuerzel = f->kuerzel;
        }
        a.Result = mrCancel;
        return a;
    });
    struct TZurueck {
        TDialogResponder alt;
        ~TZurueck() { SetDialogResponder(alt); }
    } zurueck{alt};
    KVModulClusterFkt().ZeigeModal_(haupt);
    Pumpe();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(U(kuerzel), "CBEM");
    EXPECT_EQ(lage.Left, haupt->Left());
    EXPECT_EQ(lage.Top, haupt->Top());
    EXPECT_EQ(lage.Width(), haupt->Width());
    EXPECT_EQ(lage.Height(), haupt->Height());
    EXPECT_EQ(KVModulClusterFkt().ClusterFormZoom, nullptr);
}

TEST_F(ClusterFensterWeg, SendenBesideALiveEntryTakesItsCallAndFrequency) {
    TLogEingabeAM& le = OeffneEingabe();
    LEClusterDienste().ZeigeExtern(&le, false, u"_test_0");
    Pumpe();
    TClusterBrow* f = KVModulClusterFkt().ClusterFormZoom;
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    le.Felder.ecall->SetText(u"JA1ABC");
    le.Felder.efreq1->SetText(u"14.0255");
    std::string call, freq;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* s = r.Kind == dkForm ? dynamic_cast<TClusterSendenForm*>(r.Form) : nullptr) {
            call = U(s->eDXCall->Text());
            freq = U(s->efreq->Text());
        }
        a.Result = mrCancel;
        return a;
    });
    struct TZurueck {
        TDialogResponder alt;
        ~TZurueck() { SetDialogResponder(alt); }
    } zurueck{alt};
    f->btnSpotsendenAltClick();
    Pumpe();
    EXPECT_EQ(call, "JA1ABC");
    EXPECT_EQ(freq, "14025.5");
}

TEST_F(ClusterFensterWeg, AWindowBesideTheEntryHandsASpotOverAndStaysWhenTheEntryLetsItStand) {
    TLogEingabeAM& le = OeffneEingabe();
    const String suffix = u"_test_0";
    LEClusterDienste().ZeigeExtern(&le, false, suffix);
    Pumpe();
    TClusterBrow* f = KVModulClusterFkt().ClusterFormZoom;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(DXCluster().ZoomFenster(), f);
    EXPECT_TRUE(DXCluster().FensterAktiv());
    EXPECT_TRUE(DXCluster().ExternOffen());
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    Pumpe(40);
    server.Sende(StringToAnsi(u"DX de DL1ABC:     14025.0  JA1ABC  CQ  1530Z\r\n"));
    ASSERT_TRUE(PumpeBis([&] {
        f->btnDXSpotClick();
        return !DXZeilen(f).empty();
    }));
    Bild(f, u"cluster_fenster_extern");
    f->btnFunktionen->SetVisible(true);
    Bild(f, u"cluster_fenster_funktionen");
    TdbCluster t(eCluster, eTreiberSQLite);
    Integer ref = 0;
    for (bool w = t.Erste(1, eDBLimitAll, {}); w; w = t.Naechste(false, true))
        if (t.DXCall() == u"JA1ABC") ref = t.getWorkRefNr();
    ASSERT_GT(ref, 0);
    f->Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    ASSERT_EQ(f->Brow->GetCurrentDatRef(), ref);
    ASSERT_TRUE(f->Brow->OnBrowDoppelKlick);
    // The rig's polling pauses for the hand-over only: it runs again afterwards.
    ASSERT_NE(oCatSS, nullptr);
    oCatSS->catpause = false;
    f->Brow->OnBrowDoppelKlick();
    Pumpe();
    EXPECT_FALSE(oCatSS->catpause);
    EXPECT_EQ(U(le.Felder.ecall->Text()), "JA1ABC");
    EXPECT_EQ(U(le.Felder.eMode->Text()), "CW");  // 14025 kHz lies in the band plan's CW part
    std::string mhz = U(le.Felder.efreq1->Text());
    for (char& c : mhz)
        if (c == ',') c = '.';
    EXPECT_NEAR(std::atof(mhz.c_str()), 14.025, 1e-9) << mhz;
    EXPECT_FALSE(Clusterss().ClusterSperre);
    // After a hand-over the window stays open with "keep open", and gives the entry room
    // (minimised) without it, the entry showing no window of its own for the cluster.
    ASSERT_FALSE(TLogeingamFkt::LEmitExternCluster(&le));
    const bool offenAlt = Setups().getCluster()->Anzeige.ZoomOffen;
    for (const bool offen : {true, false}) {
        Setups().getCluster()->Anzeige.ZoomOffen = offen;
        f->SetWindowState(wsNormal);
        f->Brow->OnBrowDoppelKlick();
        Pumpe();
        EXPECT_EQ(f->WindowState() == wsMinimized, !offen) << "keep open " << offen;
    }
    Setups().getCluster()->Anzeige.ZoomOffen = offenAlt;
    f->SetWindowState(wsNormal);
    Pumpe();
    // The entry lets its window stand: one free-standing window remains, at the entry's key.
    DXCluster().SchliesseClusterLE(true, suffix);
    Pumpe();
    EXPECT_EQ(KVModulClusterFkt().ClusterFormZoom, nullptr);
    ASSERT_NE(KVModulClusterFkt().ClusterformExtern, nullptr);
    EXPECT_EQ(U(KVModulClusterFkt().ClusterformExtern->kuerzel + KVModulClusterFkt().ClusterformExtern->kuerzelzusatz),
              "CBEZ_test_0");
    EXPECT_EQ(DXCluster().FensterExtern(), KVModulClusterFkt().ClusterformExtern);
    // Shown again from the entry with "stand" set: the free-standing window gives way to the entry's.
    LEClusterDienste().ZeigeExtern(&le, true, suffix);
    Pumpe();
    EXPECT_EQ(KVModulClusterFkt().ClusterformExtern, nullptr);
    EXPECT_NE(KVModulClusterFkt().ClusterFormZoom, nullptr);
    DXCluster().SchliesseClusterLE(false, suffix);
    EXPECT_EQ(KVModulClusterFkt().ClusterFormZoom, nullptr);
    EXPECT_EQ(KVModulClusterFkt().ClusterformExtern, nullptr);
}

// In the current colourful scheme, as a new installation starts: the view buttons stand in one row
// inside the window's button bar at a medium and at a wide main window, none over another, over the
// source buttons or over the function buttons.
// Keys typed into the list as the user types them, on the main tab and in the free-standing window:
// the list takes each key first and hands the ones it does not take to the window; each arrow
// moves the list by one row, Esc asks once, and in the text line Escape gives "ESC ". The main
// window's left bar leaves the page's left edge free.
TEST_F(ClusterFensterWeg, KeysOnTheListReachItOnceOnTheMainTabAndInTheFreeStandingWindow) {
    Befehl(u"DX");
    TClusterBrow* haupttab = Haupttab();
    ASSERT_NE(haupttab, nullptr);
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(server.WarteAuf("DL1ABC\r\n"));
    Pumpe(40);
    String zeilen;
    for (const char16_t* c : {u"JA1ABC", u"K1ABC", u"VK2ABC", u"ZL3ABC", u"PY4ABC", u"LU5ABC"})
        zeilen += DXZeile(c, u"14025.0") + u"\r\n";
    server.Sende(StringToAnsi(zeilen));
    ASSERT_TRUE(PumpeBis([&] { return DXZeilen(haupttab).size() >= 6; }, 5000)) << DXZeilen(haupttab).size();
    PumpeBis([] { return false; }, 700);  // the left bar would have slid in by now
    const TPoint p = haupttab->pFormCluster_->ClientToScreen(TPoint{0, 0});
    const TRect seite = Bounds(p.X, p.Y, haupttab->pFormCluster_->Width(), haupttab->pFormCluster_->Height());
    if (TSplitView* links = haupt->SplitViewLinks; links && links->Showing()) {
        const TPoint q = links->ClientToScreen(TPoint{0, 0});
        EXPECT_TRUE(q.X + links->Width() <= seite.Left || q.X >= seite.Right) << q.X + links->Width() << " " << seite.Left;
    }
    struct TFall {
        const char* was;
        std::function<TClusterBrow*()> zeige;
    };
    const TFall faelle[] = {
        {"main tab", [&] { return haupttab; }},
        {"free-standing",
         [&] {
             KVModulClusterFkt().ZeigeExtern(nullptr, true, u"");
             Pumpe();
             TClusterBrow* e = KVModulClusterFkt().ClusterformExtern;
             if (e) e->btnDXSpotClick();
             Pumpe();
             return e;
         }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TClusterBrow* f = fall.zeige();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(PumpeBis([&] { return DXZeilen(f).size() >= 6; }, 5000));
        auto* grid = dynamic_cast<TWinControl*>(f->Brow->GetDBControl());
        ASSERT_NE(grid, nullptr);
        TDataSet* ds = f->Brow->GetDataSet();
        ASSERT_NE(ds, nullptr);
        kv::test::DrueckeTaste(grid, VK_UP);
        kv::test::DrueckeTaste(grid, VK_UP);
        kv::test::DrueckeTaste(grid, VK_UP);
        Pumpe();
        ASSERT_TRUE(grid->Focused());
        struct TTaste {
            Word vk;
            Integer schritt;
        };
        for (const TTaste& t : {TTaste{VK_DOWN, 1}, TTaste{VK_UP, -1}, TTaste{VK_UP, -1}, TTaste{VK_DOWN, 1}}) {
            const Integer vorher = ds->RecNo();
            kv::test::DrueckeTaste(grid, t.vk);
            Pumpe();
            EXPECT_EQ(ds->RecNo(), vorher + t.schritt) << t.vk;
        }
        ja = false;
        const size_t fragen = boxen.size();
        kv::test::DrueckeTaste(grid, VK_ESCAPE);
        Pumpe();
        ASSERT_EQ(boxen.size(), fragen + 1);
        EXPECT_EQ(boxen.back(), U(Uebersetze(u"Cluster-Modul verlassen?")));
        EXPECT_TRUE(f->aktiv);
        // In the text line of Internet 1's monitor Escape begins a node command instead.
        f->menClusterMonitorTelnet1->Click();
        Pumpe();
        f->TimerClusterUeberwachungTimer();
        ASSERT_TRUE(f->eClusterTextListe->Showing());
        f->eClusterTextListe->SetText(u"sh/dx");
        kv::test::DrueckeTaste(f->eClusterTextListe, VK_ESCAPE);
        Pumpe();
        EXPECT_EQ(U(f->eClusterTextListe->Text()), "ESC ");
        EXPECT_EQ(boxen.size(), fragen + 1);
        EXPECT_TRUE(f->aktiv);
        ja = true;
    }
}

class ClusterFensterNeuWeg : public ClusterFensterWeg {
protected:
    void SetUp() override {
        klassischesFarbschema = false;
        ClusterFensterWeg::SetUp();
    }
};

TEST_F(ClusterFensterNeuWeg, TheViewButtonsStayInsideTheButtonBarAtAMediumAndAWideWindow) {
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    auto rechteck = [](TControl* c) {
        const TPoint p = c->ClientToScreen(TPoint{0, 0});
        return Bounds(p.X, p.Y, c->Width(), c->Height());
    };
    auto ueberlappen = [](const TRect& a, const TRect& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    haupt->SetRechtsCtrlAktiv();  // the side panel, as the shown main window has it
    bool gezeigt = false;
    for (const Integer breite : {1300, 1900, 1060}) {
        SCOPED_TRACE(breite);
        haupt->SetBounds(0, 0, breite, 900);
        Pumpe();
        if (!gezeigt) Befehl(u"DX");
        gezeigt = true;
        TClusterBrow* f = Haupttab();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
        f->btnMonitorClick();  // the monitor view shows the monitor choice beside its button
        Pumpe();
        PumpeFuer(400);  // the layout pass after the supervision tick's changes
        ASSERT_TRUE(f->pFormCluster_->Showing());
        const TRect leiste = rechteck(f->panelButtons);
        const TRect ansicht = rechteck(f->panelschalterlinks);
        std::vector<std::pair<std::string, TRect>> reihe;
        for (TControl* c : std::initializer_list<TControl*>{f->btnMonitor, f->btnClustermonitorAnzeige2, f->btnAlarm,
                                                            f->btnDXSpot, f->btnANNWWV, f->btnTX})
            if (c->Showing()) reihe.emplace_back(U(c->Name()), rechteck(c));
        ASSERT_GE(reihe.size(), 5u);  // Monitor, its choice, Alarm, DX-Spot, ANN/WWV
        std::vector<TRect> andere;
        for (TWinControl* p : std::initializer_list<TWinControl*>{f->panelclusterschalterneu, f->panelschalterrechtskv4})
            if (p->Showing()) andere.push_back(rechteck(p));
        if (f->ScrollBoxBandplan->Showing()) andere.push_back(rechteck(f->ScrollBoxBandplan));
        // The captions read on the view panel's colour.
        auto hell = [](TColor c) {
            const TColorRef rgb = ColorToRGB(c);
            return 0.30 * double(rgb & 0xFF) + 0.59 * double((rgb >> 8) & 0xFF) + 0.11 * double((rgb >> 16) & 0xFF);
        };
        const double grund = hell(f->panelschalterlinks->Color());
        for (auto* v : {f->btnMonitor, f->btnAlarm, f->btnDXSpot, f->btnANNWWV})
            EXPECT_GE(std::abs(hell(v->Font().Color()) - grund), 100.0) << U(v->Name());
        for (size_t i = 0; i < reihe.size(); ++i) {
            const auto& [name, r] = reihe[i];
            SCOPED_TRACE(name);
            EXPECT_GE(r.Left, leiste.Left);
            EXPECT_LE(r.Right, leiste.Right);
            EXPECT_GE(r.Left, ansicht.Left);
            EXPECT_LE(r.Right, ansicht.Right);
            EXPECT_GE(r.Top, leiste.Top);
            EXPECT_LE(r.Bottom, leiste.Bottom);
            for (size_t k = i + 1; k < reihe.size(); ++k) EXPECT_FALSE(ueberlappen(r, reihe[k].second)) << reihe[k].first;
            for (const TRect& a : andere) EXPECT_FALSE(ueberlappen(r, a));
        }
        // The function buttons: whole captions, side by side, the row centred under the view
        // buttons.
        {
            const TRect fkt = rechteck(f->panelschalterrechtskv4);
            std::vector<TRect> knoepfe;
            for (Integer i = 0; i < f->panelschalterrechtskv4->ControlCount(); ++i)
                if (auto* b = dynamic_cast<TqkBitBtn*>(f->panelschalterrechtskv4->Controls(i)); b && b->Showing()) {
                    SCOPED_TRACE(U(b->Name()));
                    const TRect r = rechteck(b);
                    EXPECT_GE(r.Left, fkt.Left);
                    EXPECT_LE(r.Right, fkt.Right);
                    TBitmap messung;
                    messung.Canvas().Font().Assign(b->Font());
                    EXPECT_GE(b->Width(), messung.Canvas().TextWidth(b->Caption()));
                    for (const TRect& k : knoepfe) EXPECT_FALSE(ueberlappen(r, k));
                    knoepfe.push_back(r);
                }
            ASSERT_FALSE(knoepfe.empty());
            Integer links = fkt.Right, rechts = fkt.Left;
            for (const TRect& k : knoepfe) {
                links = std::min(links, k.Left);
                rechts = std::max(rechts, k.Right);
            }
            EXPECT_LE(std::abs((links - fkt.Left) - (fkt.Right - rechts)), 2);
        }
        // The connection row: the pause switch, captioned, over the lamp and the connection
        // button, all inside the source panel.
        ASSERT_TRUE(f->btnPauseUG->Showing());
        EXPECT_EQ(U(f->btnStop->Caption()), U(Uebersetze(u"pausieren")));
        const TRect quellen = rechteck(f->panelclusterschalterneu);
        const TRect pause = rechteck(f->btnPauseUG), trennen = rechteck(f->btnTrennenUG), lampe = rechteck(f->imgVerbindung_KV7);
        for (const TRect& r : {pause, trennen, lampe}) {
            EXPECT_GE(r.Left, quellen.Left);
            EXPECT_LE(r.Right, quellen.Right);
            EXPECT_LE(r.Bottom, quellen.Bottom);
        }
        EXPECT_FALSE(ueberlappen(pause, trennen));
        // The source rows keep their margins from the panel's sides.
        const Integer rand = f->Wert2ScreenX(5, eFontFaktorWidth);
        for (const TRect& r : {rechteck(f->btnClusterTelnet1), pause}) {
            EXPECT_GE(r.Left, quellen.Left + rand);
            EXPECT_LE(r.Right, quellen.Right - rand);
        }
        EXPECT_FALSE(ueberlappen(pause, lampe));
        EXPECT_FALSE(ueberlappen(lampe, trennen));
        const double quellgrund = hell(f->panelclusterschalterneu->Color());
        EXPECT_GE(std::abs(hell(f->btnStop->Font().Color()) - quellgrund), 100.0);
        EXPECT_GE(std::abs(hell(f->btnTrennen->Font().Color()) - quellgrund), 100.0);
        // The text line of Internet 1's monitor: its buttons at its right end, the history box
        // up to them.
        ASSERT_TRUE(f->panelclustertext->Showing());
        const TRect zeile = rechteck(f->panelclustertext);
        const TRect liste = rechteck(f->eClusterTextListe), senden = rechteck(f->btnClustertextsenden),
                    makro = rechteck(f->btnHoleMacro);
        for (const TRect& r : {liste, senden, makro}) {
            EXPECT_GE(r.Left, zeile.Left);
            EXPECT_LE(r.Right, zeile.Right);
        }
        EXPECT_LE(liste.Right, senden.Left);
        EXPECT_LE(senden.Right, makro.Left);
        EXPECT_GE(makro.Right, zeile.Right - f->Wert2ScreenX(10, eFontFaktorWidth));
        // The field choice of the main tab stands in the side panel's strip, out of the bar and
        // inside the main window (a clock tick lays the strip out).
        ASSERT_NE(f->btnFeldauswahl, nullptr);
        bool imBalken = false;
        for (TWinControl* p = f->btnFeldauswahl->Parent(); p && !imBalken; p = p->Parent()) imBalken = p == f->panelButtons;
        EXPECT_FALSE(imBalken);
        const TPoint hr = haupt->ClientToScreen(TPoint{haupt->ClientWidth(), haupt->ClientHeight()});
        EXPECT_TRUE(PumpeBis(
            [&] {
                const TRect k = rechteck(f->btnFeldauswahl);
                return f->btnFeldauswahl->Showing() && k.Right <= hr.X && k.Bottom <= hr.Y;
            },
            2500))
            << rechteck(f->btnFeldauswahl).Left;
        EXPECT_FALSE(ueberlappen(rechteck(f->btnFeldauswahl), leiste));
        Bild(haupt, u"cluster_fenster_neu_" + IntToStr(breite));
    }
    // Its menu takes the reduced view and back; the caption follows.
    TClusterBrow* f = Haupttab();
    f->menueFeldauswahlTeilbild->Click();
    EXPECT_TRUE(f->MinAnsicht);
    EXPECT_EQ(U(f->btnFeldauswahl->Caption()), U(Uebersetze(u"Fenster") + u": " + Uebersetze(u"verkleinert")));
    f->menueFeldauswahlVollbild->Click();
    EXPECT_FALSE(f->MinAnsicht);
    EXPECT_EQ(U(f->btnFeldauswahl->Caption()), U(Uebersetze(u"Fenster") + u": " + Uebersetze(u"Vollbild")));
}

// The button bar and its rows while the list is maximised and when it is restored: the heights and
// margins of the bar, of the connection row and of the function row, everything of the connection
// row inside it; the band-plan switches hold their captions.
TEST_F(ClusterFensterNeuWeg, TheBarIsLowerWhileTheListIsMaximisedAndTheBandSwitchesHoldTheirCaptions) {
    haupt->SetBounds(0, 0, 1300, 900);
    Pumpe();
    Befehl(u"DX");
    TClusterBrow* f = Haupttab();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    PumpeFuer(400);
    auto H = [f](Integer v) { return f->Wert2ScreenX(v, eFontFaktorHeight); };
    auto innen = [](TControl* c, TWinControl* p) {
        EXPECT_GE(c->Left(), 0) << U(c->Name());
        EXPECT_GE(c->Top(), 0) << U(c->Name());
        EXPECT_LE(c->Left() + c->Width(), p->ClientWidth()) << U(c->Name());
        EXPECT_LE(c->Top() + c->Height(), p->ClientHeight()) << U(c->Name());
    };
    struct TFall {
        bool max;
        Integer unten, zeile, zeileOben, leiste, fkt;
    };
    for (const TFall& fall : {TFall{false, 15, 45, 5, 100, 65}, TFall{true, 5, 20, 20, 90, 60}, TFall{false, 15, 45, 5, 100, 65}}) {
        SCOPED_TRACE(fall.max ? "maximised" : "normal");
        if (f->Brow->browmax != fall.max) {
            f->Brow->btnFooterbrowmax->SetDown(fall.max);
            f->Brow->BrowMaxOnClick(f->Brow->btnFooterbrowmax);
            Pumpe();
        }
        EXPECT_EQ(f->Brow->browmax, fall.max);
        EXPECT_TRUE(f->panelButtons->AlignWithMargins());
        EXPECT_EQ(f->panelButtons->Margins().Bottom(), H(fall.unten));
        EXPECT_EQ(f->panelButtons->Height(), H(fall.leiste));
        EXPECT_EQ(f->panelschalterneuunten->Height(), H(fall.zeile));
        EXPECT_EQ(f->panelschalterneuunten->Margins().Top(), H(fall.zeileOben));
        EXPECT_FALSE(f->panelschalterrechtskv4->AutoSize());
        EXPECT_EQ(f->panelschalterrechtskv4->Height(), H(fall.fkt));
        for (TControl* c : std::initializer_list<TControl*>{f->btnPauseUG, f->btnTrennenUG, f->imgVerbindung_KV7})
            innen(c, f->panelschalterneuunten);
        Bild(haupt, fall.max ? u"cluster_fenster_neu_liste_max" : u"cluster_fenster_neu_liste_normal");
    }
    // Every shown band and mode-group switch holds its caption in its own font.
    Integer gezeigt = 0;
    for (Integer i = 0; i < f->panelClusterBandplan->ControlCount(); ++i) {
        auto* p = dynamic_cast<TPanel*>(f->panelClusterBandplan->Controls(i));
        if (!p || p->Tag() == 0 || !p->Showing()) continue;
        ++gezeigt;
        TBitmap messung;
        messung.Canvas().Font().Assign(p->Font());
        EXPECT_LE(messung.Canvas().TextWidth(p->Caption()) + 2, p->Width()) << U(p->Caption());
        innen(p, f->panelClusterBandplan);
    }
    EXPECT_GE(gezeigt, 10);
}

}  // namespace
