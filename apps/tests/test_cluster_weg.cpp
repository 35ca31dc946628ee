// The road of a spot in the running program: a node server of the test's own on 127.0.0.1 as node
// 1, started automatically with the QSO entry; the login reaches the node, the cluster pane and the
// communication status window show the connection, the node's spots fill the entry's small spot
// list, a double click takes a spot into the entry, and a flood leaves the entry answering keys; the
// entry's cluster pane lists the node's lines and its DX spots by band, and the DX archive deletes one.
#include "apps/tests/common/knoten_programm.h"

#include "cluster/cluster_archiv.h"
#include "cluster/cluster_brow.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_pane_fkt.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_pane.h"
#include "entry/panes/le_aufteilung.h"
#include "tables/projects/project_list.h"
#include "entry/panes/komm_status.h"
#include "entry/panes/le_cluster_rolle.h"
#include "foundation/dictionary.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "ui/browser/qkbrow.h"
#include "ui/reftables/daten_liste.h"

#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

class ClusterWeg : public kvtest::TKnotenProgramm {
protected:
    void SetUp() override {
        StarteMitKnoten("kv_clusterweg_");
    }
    static TLEKleinCluster& Klein(TLogEingabeAM& le) { return LEClusterCtrl(&le)->KleinListe(); }
};

TEST_F(ClusterWeg, OpeningTheEntryConnectsAndTheNodesSpotsReachTheSmallListAndTheEntry) {
    TLogEingabeAM& le = OeffneEingabe();
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(PumpeBis([&] { return server.Empfangen().find("sh/dx\r\n") != std::string::npos; }));
    EXPECT_EQ(server.Empfangen(), "DL1ABC\r\nsh/dx\r\n");
    EXPECT_TRUE(LEClusterDienste().Zustand(eDCD_Telnet1).offen);

    // The user shows the small spot list: it waits for spots.
    ASSERT_NE(le.btnLEClusterklein, nullptr);
    le.btnLEClusterklein->Click();
    Pumpe();
    EXPECT_EQ(StringToUtf8(le.lcluster[0]->Caption()), StringToUtf8(Uebersetze(u"Cluster auf Empfang...")));
    Setups().getCluster()->Anzeige.LEKleinAlle = true;
    for (int i = 1; i <= 3; ++i)
        server.Sende(StringToAnsi(DXZeile(u"JA" + IntToStr(i) + u"ABC", u"14025.0") + u"\r\n"));
    TLEKleinCluster& k = Klein(le);
    TLabel* letzte = nullptr;
    const bool da = PumpeBis([&] {
        const int max = ClusterKlein().MaxLabelLEKlein;
        letzte = max >= 1 && max <= 15 ? k.lcluster[std::size_t(max - 1)] : nullptr;
        return letzte && StringToUtf8(letzte->Caption()).find("JA3ABC") != std::string::npos;
    });
    ASSERT_TRUE(da) << (letzte ? StringToUtf8(letzte->Caption()) : std::string("no label"));
    EXPECT_NE(StringToUtf8(k.lcluster[std::size_t(ClusterKlein().MaxLabelLEKlein - 2)]->Caption()).find("JA2ABC"),
              std::string::npos);
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_weg_eingabe");

    // A double click takes the spot's call and frequency into the entry.
    ASSERT_TRUE(letzte->OnDblClick);
    letzte->OnDblClick(letzte);
    Pumpe();
    EXPECT_EQ(StringToUtf8(le.Felder.ecall->Text()), "JA3ABC");
    // The entry shows MHz in its own format ("14,0250" with a decimal comma).
    std::string mhz = StringToUtf8(le.Felder.efreq1->Text());
    for (char& c : mhz)
        if (c == ',') c = '.';
    EXPECT_NEAR(std::atof(mhz.c_str()), 14.025, 1e-9) << mhz;

    // The communication status window shows telnet 1 open.
    bool gruen = false;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<Tcontrolcenterform*>(r.Form)) {
            gruen = f->stelnet1 && f->stelnet1->Color() == clGreen;
            if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"cluster_weg_status");
            a.Result = mrCancel;
            return a;
        }
        a.Answered = false;
        return a;
    });
    TControlCenterCtrl status;
    status.Init(&le);
    status.Execute();
    SetDialogResponder(alt);
    EXPECT_TRUE(gruen);

    // A flood: 5,000 spots a second for two seconds; the entry keeps answering typed keys.
    le.Felder.ecall->SetText(String());
    le.Felder.ecall->SetFocus();
    std::string stoss;
    for (int i = 0; i < 500; ++i) stoss += StringToAnsi(DXZeile(u"K" + IntToStr(i % 10) + u"FL", u"7005.0") + u"\r\n");
    const auto t0 = std::chrono::steady_clock::now();
    UInt64 laengste = 0;
    for (int n = 0; n < 20; ++n) {
        server.Sende(stoss);
        const UInt64 a = GetTickCount64();
        kv::test::TippeText(le.Felder.ecall, n % 2 ? u"A" : u"B");
        laengste = std::max(laengste, GetTickCount64() - a);
        while (std::chrono::steady_clock::now() - t0 < std::chrono::milliseconds(100 * (n + 1))) Pumpe(1);
    }
    EXPECT_EQ(StringToUtf8(le.Felder.ecall->Text()).size(), 20u);
    EXPECT_LT(laengste, 500u);
}

// The rows the pane's grid shows: the raw line of each, in the grid's order.
std::vector<std::string> PaneZeilen(TqkBrow* b) {
    std::vector<std::string> r;
    TDataSet* ds = b ? b->GetDataSet() : nullptr;
    if (!ds || !ds->Active()) {
        ADD_FAILURE() << "the pane's list has no open rows";
        return r;
    }
    for (ds->First(); !ds->Eof(); ds->Next()) {
        TdbCluster t(eCluster, eTreiberSQLite);
        TField* f = ds->FindField(u"hrowID");
        if (f && t.FindeZeile(f->AsInteger())) r.push_back(StringToUtf8(t.getS()));
    }
    return r;
}

TEST_F(ClusterWeg, TheEntrysPaneListsTheNodesLinesTheDXSpotsAndTheArchiveDeletesOne) {
    Setups().getCluster()->Anzeige.LEMerken = false;
    Setups().getClusterFenster()->SpaltenbreitenAuto = false;  // the plain grid
    LEClusterDienste().SetBandplanAlle(true);
    // The entry shows its cluster pane below.
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    logbuch->setLEAnzeigeUnten1(efCluster, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"test");
    TLogEingabeAM& le = OeffneEingabe();
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    TLEControlCluster* c = LEClusterCtrl(&le);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(PumpeBis([&] { return c->ClusterForm && c->ClusterForm->Ctrl && c->ClusterForm->Ctrl->HatGridCtrl(); }));
    TLogeingam_ClusterForm* f = c->ClusterForm;
    auto* liste = dynamic_cast<TLogeingabe_ClusterFkt*>(f->Ctrl.get());
    ASSERT_NE(liste, nullptr);
    TqkBrow* b = f->BrowCluster;
    // The pane reads its table once the entry's first-initialisation timer lets it.
    ASSERT_TRUE(PumpeBis([&] { return !b->Datenzugriff_gesperrt; }));

    server.Sende(StringToAnsi(DXZeile(u"JA1ABC", u"14025.0") + u"\r\nTo ALL de DL9XYZ: good morning\r\n" +
                              DXZeile(u"K1ABC", u"7005.0") + u"\r\n" + DXZeile(u"VK2ABC", u"14030.0") + u"\r\n"));
    ASSERT_TRUE(PumpeBis([] {
        TdbCluster t(eCluster, eTreiberSQLite);
        Integer n = 0;
        for (bool w = t.Erste(1, eDBLimitAll, {}); w; w = t.Naechste(false, true)) n += t.DX() == u'J';
        return n >= 3;
    }));
    // The monitor lists every line of the node.
    liste->Monitor();
    liste->TimerUpdate();
    Pumpe();
    EXPECT_EQ(liste->AktFenster(), u'M');
    std::vector<std::string> z = PaneZeilen(b);
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.find("good morning") != std::string::npos; }), 1);
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_pane_monitor");

    // "DX": the DX spots only, the newest at the bottom.
    liste->DXSpot();
    liste->TimerUpdate();
    Pumpe();
    EXPECT_EQ(liste->AktFenster(), u'D');
    EXPECT_EQ(Setups().getClusterFenster()->ClusterAktiviertesFenster, u'D');
    z = PaneZeilen(b);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_NE(z.back().find("VK2ABC"), std::string::npos);
    for (const std::string& s : z) EXPECT_EQ(s.find("good morning"), std::string::npos);
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_pane_dx_grid");

    // The band switches colour by activity: 20 m has two spots of the last 30 minutes.
    f->FarbenBtnClusterBandplan();
    TqkPaintPanel* zwanzig = nullptr;
    for (std::size_t i = 0; i < kLEBandplanSchalter.size(); ++i)
        if (kLEBandplanSchalter[i].tag == 6) zwanzig = f->bandplanschalter[i];
    ASSERT_NE(zwanzig, nullptr);
    const bool drei = KV7Fkt(eKV7FktNurNeuLayout);
    EXPECT_EQ(zwanzig->Color(), ClusterBandplanFarbe(ClusterFkt().ClusterBandplanAnzahlBand(u'e'), drei));
    EXPECT_NE(zwanzig->Color(), ClusterBandplanFarbe(0, drei));
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_pane_bandplan");
    // Switching 20 m off hides its spots.
    f->BandplanSchalterClick(zwanzig);
    Pumpe();
    z = PaneZeilen(b);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_NE(z[0].find("K1ABC"), std::string::npos);
    f->BandplanSchalterClick(zwanzig);
    Pumpe();
    ASSERT_EQ(PaneZeilen(b).size(), 3u);

    // A double click on a spot fills call, frequency and mode of the entry.
    TDataSet* ds = b->GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    ds->First();
    Pumpe();
    f->UebernahmeDoppelklick();
    Pumpe();
    EXPECT_EQ(StringToUtf8(le.Felder.ecall->Text()), "JA1ABC");
    std::string mhz = StringToUtf8(le.Felder.efreq1->Text());
    for (char& ch : mhz)
        if (ch == ',') ch = '.';
    EXPECT_NEAR(std::atof(mhz.c_str()), 14.025, 1e-9) << mhz;
    EXPECT_FALSE(StringToUtf8(le.Felder.eMode->Text()).empty());

    // The grid's cells: the frequency column holds the spot's frequency.
    ds = b->GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    ds->Last();
    TField* qrg = ClusterFeld(*ds, u"QRG kHz");
    ASSERT_NE(qrg, nullptr);
    EXPECT_EQ(StringToUtf8(qrg->AsString()), "14030,0");
    // The same list as the data list.
    b->ChangebrLayout(ebrLayoutListe1, 0, 0, false);
    liste->TimerUpdate();
    Pumpe();
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"cluster_pane_dx_liste");
    b->ChangebrLayout(ebrLayoutLang, 0, 0, false);
    Pumpe();

    // The DX archive holds the node's spots and deletes one after its question.
    Integer archiv = 0;
    {
        TdbCluster t(eClusterDX, eTreiberSQLite);
        for (bool w = t.Erste(1, eDBLimitAll, {}); w; w = t.Naechste(false, true)) ++archiv;
    }
    ASSERT_GE(archiv, 3);
    TMessageDialogHooks h = MessageDialogHooks();
    const TMessageDialogHooks altH = h;
    h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
        boxen.push_back(StringToUtf8(frage));
        return Integer(mrYes);
    };
    SetMessageDialogHooks(h);
    bool gezeigt = false;
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* d = dynamic_cast<TDatenListeForm*>(r.Form)) {
            gezeigt = true;
            Pumpe();
            EXPECT_GT(d->Brow->GetCurrentDatRef(), 0);
            d->btnLoeschenClick();
            if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(d, u"cluster_weg_archiv");
            a.Result = mrCancel;
            return a;
        }
        a.Answered = false;
        return a;
    });
    ClusterDXFkt().ZeigeSpotArchiv();
    SetDialogResponder(alt);
    SetMessageDialogHooks(altH);
    EXPECT_TRUE(gezeigt);
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back(), StringToUtf8(Uebersetze(u"Clustereintrag löschen?")));
    Integer danach = 0;
    {
        TdbCluster t(eClusterDX, eTreiberSQLite);
        for (bool w = t.Erste(1, eDBLimitAll, {}); w; w = t.Naechste(false, true)) ++danach;
    }
    EXPECT_EQ(danach, archiv - 1);
}

}  // namespace
