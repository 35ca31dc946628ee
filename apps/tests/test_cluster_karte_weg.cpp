// The cluster window's spot map in the running program, with a node server of the test's own on
// 127.0.0.1 as node 1 and the program's map engine behind the window's map interface: the node's
// DX spots become marks within a second, the newest one
// blinking; "Aktivität Welt" shows the legend instead; the window made wider than high turns wide,
// and a splitter moved there is where it was after the tab is closed and shown again.
#include "apps/tests/common/knoten_programm.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_locanzeige.h"
#include "cluster/cluster_pflege.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "foundation/rollen.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/extctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

class ClusterKarteWeg : public kvtest::TKnotenProgramm {
protected:
    void SetUp() override {
        StarteMitKnoten("kv_clusterkarteweg_", AktuellesAussehen);
        haupt->SetWindowState(wsNormal);
        haupt->SetBounds(0, 0, 1000, 1100);
        Pumpe();
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back(StringToUtf8(frage));
            return Integer(mrYes);
        };
        SetMessageDialogHooks(h);
    }
    static TClusterBrow* Haupttab() { return KVModulClusterFkt().clusterformHaupttab; }
    static void Zeige() {
        KVModulHauptFkt().HauptFkt(eHauptModul_Cluster, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, String(), nullptr,
                                   nullptr, 0);
        Pumpe();
    }
    void Bild(const String& name) {
        Pumpe();
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, name);
    }
    static Integer Belegt() {
        Integer n = 0;
        for (Integer i = 1; i <= 300; ++i) n += !Clusterss().clRing[size_t(i)].komplettmeldung.empty();
        return n;
    }

};

TEST_F(ClusterKarteWeg, TheNodesSpotsBecomeMarksTheWindowTurnsWideAndKeepsItsSplitter) {
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    Zeige();
    TClusterBrow* f = Haupttab();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(server.WarteAuf("DL1ABC\r\n"));
    Pumpe(40);
    server.Leere();
    for (clRingRec& r : Clusterss().clRing) r = clRingRec{};
    f->LoescheShapes();
    f->TimerZeichneAlleCluster->SetEnabled(false);  // no drawing of the marks pending

    // Spots of three continents: each one a mark one second after its arrival (the drawing is
    // gathered by the window's one-second timer from the first spot that reaches the ring), the
    // newest one with its blinking frame. The second is the timer's, not the loaded machine's clock.
    server.Sende(StringToAnsi(DXZeile(u"JA1ABC", u"14025.0") + u"\r\n" + DXZeile(u"K1ABC", u"7005.0") + u"\r\n" +
                              DXZeile(u"VK2ABC", u"21025.0") + u"\r\n"));
    ASSERT_TRUE(PumpeBis([] { return Belegt() >= 1; }, 30000))
        << ClusterFkt().LetzteZeichneClusterMeldungen.size() << " "
        << (ClusterFkt().LetzteZeichneClusterMeldungen.empty() ? std::string() : U(ClusterFkt().LetzteZeichneClusterMeldungen.back()));
    if (f->Marken().empty()) {  // still gathering (unless a stalled machine let the timer run out)
        EXPECT_TRUE(f->TimerZeichneAlleCluster->Enabled());
        EXPECT_EQ(f->TimerZeichneAlleCluster->Interval(), 1000u);
    }
    ASSERT_TRUE(PumpeBis([] { return Belegt() >= 3; }, 30000)) << Belegt();
    ASSERT_TRUE(PumpeBis([&] { return f->Marken().size() >= 3u; }, 30000)) << f->Marken().size();
    EXPECT_FALSE(f->TimerZeichneAlleCluster->Enabled());  // drawn by the timer, which stopped
    TClusterShape* neu = nullptr;
    for (TClusterShape* m : f->Marken())
        if (m->clusterPanelTimer) neu = m;
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Tag(), Belegt());
    EXPECT_TRUE(neu->clusterPanelTimer->Enabled());
    // Each mark is centred on its spot's place in the map image.
    for (TClusterShape* m : f->Marken()) {
        const clRingRec& r = Clusterss().clRing[size_t(m->Tag())];
        TControl* bild = f->Clusterkarte_->KarteImage();
        Integer x = 0, y = 0;
        ASSERT_TRUE(f->Clusterkarte_->longlat2xiyi(r.long_, r.lat, x, y)) << U(r.loc);
        EXPECT_EQ(r.x, bild->Left() + x) << U(r.loc);
        EXPECT_EQ(r.y, bild->Top() + y) << U(r.loc);
        EXPECT_NEAR(m->Left() + m->Width() / 2.0, r.x, 1.5) << U(r.loc);
        EXPECT_NEAR(m->Top() + m->Height() / 2.0, r.y, 1.5) << U(r.loc);
    }
    ASSERT_FALSE(f->Breit()) << f->pFormCluster_->Width() << "x" << f->pFormCluster_->Height();
    Bild(u"cluster_karte_weg_hochkant");

    // The enlarged map on the zoom button.
    f->ZeigeKarteZoom();
    Pumpe();
    EXPECT_TRUE(f->panelKartevergroessert->Visible());
    f->ZeichneAlleClusterPrim();
    Bild(u"cluster_karte_weg_vergroessert");
    f->HideKarteZoom();
    Pumpe();

    // "Aktivität Welt": the legend instead of the marks, and the activity table of the last hour's
    // spots by the largest fields; the 1000 km map counts by squares what it shows.
    const auto tabelle = [] {
        std::set<std::string> r;
        TdbLocAnzeige l;
        if (l.Erste(1, eDBLimitAll, {})) do
                r.insert(U(l.Loc()));
            while (l.Naechste(false, true));
        return r;
    };
    const auto schluessel = [](const String& loc, Integer stufe) {
        std::size_t w = 0;
        return U(ClusterLocSchluessel(loc, stufe, w));
    };
    std::vector<String> locs;
    for (Integer i = 1; i <= Belegt(); ++i) locs.push_back(Clusterss().clRing[size_t(i)].loc);
    f->KartenmodusItem(12)->Click();
    Pumpe();
    EXPECT_TRUE(f->TimerLocanzeige->Enabled());
    for (const String& l : locs)
        EXPECT_EQ(tabelle().count(schluessel(l, 4)), f->Clusterkarte_->LocSichtbar(l) ? 1u : 0u) << U(l);
    f->KartenmodusItem(10)->Click();
    Pumpe();
    for (const String& l : locs) EXPECT_EQ(tabelle().count(schluessel(l, 32)), 1u) << U(l);
    EXPECT_TRUE(f->Marken().empty());
    EXPECT_TRUE(f->panellegendeKarte->Visible());
    Bild(u"cluster_karte_weg_aktivitaet");
    f->KartenmodusItem(0)->Click();
    ASSERT_TRUE(PumpeBis([&] { return f->Marken().size() >= 3u; }, 3000));

    // Wider than high + 200 units: wide.
    haupt->SetBounds(0, 0, 1700, 800);
    ASSERT_TRUE(PumpeBis([&] { return f->Breit(); }, 3000))
        << f->pFormCluster_->Width() << "x" << f->pFormCluster_->Height();
    ASSERT_TRUE(PumpeBis([&] { return f->Marken().size() >= 3u; }, 3000));
    Bild(u"cluster_karte_weg_breit");
    // The map/statistics splitter dragged 40 pixels up: stored for the full place, wide.
    const Integer vorher = f->panelUntenrechts->Height();
    f->Splitter1->MouseDown(mbLeft, ssLeft, 20, 2);
    f->Splitter1->MouseMove(ssLeft, 20, -38);
    f->Splitter1->MouseUp(mbLeft, ssLeft, 20, -38);
    Pumpe(20);
    EXPECT_EQ(f->panelUntenrechts->Height(), vorher + 40);
    EXPECT_EQ(Setups().getClusterFenster()->clusterSplitterKarteStatHauptMaxBreit, vorher + 40);

    // The tab closed and shown again: the splitter stands where it was.
    haupt->hideall_(true, false);
    Pumpe();
    Zeige();
    TClusterBrow* wieder = Haupttab();
    ASSERT_NE(wieder, nullptr);
    ASSERT_TRUE(PumpeBis([&] { return wieder->Breit() && wieder->panelUntenrechts->Height() == vorher + 40; }, 3000))
        << wieder->Breit() << " " << wieder->panelUntenrechts->Height() << " same " << (wieder == f) << " "
        << wieder->pFormCluster_->Width() << "x" << wieder->pFormCluster_->Height() << " passes " << wieder->layoutdurchlaeufe
        << " aktiv " << wieder->aktiv << " sperre " << wieder->sperreformresize;
}

}  // namespace

namespace {

TEST_F(ClusterKarteWeg, TheReducedViewShrinksTheProgramWindowAndLeavingTheTabAsksToRestoreIt) {
    std::vector<std::string> fragen;
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [&](const String& titel, const String& ueberschrift, const String&, bool, bool) {
        fragen.push_back(U(titel) + "|" + U(ueberschrift));
        return Integer(mrYes);
    };
    SetMessageDialogHooks(h);
    Zeige();
    TClusterBrow* f = Haupttab();
    ASSERT_NE(f, nullptr);
    Pumpe(20);
    const TRect voll = haupt->BoundsRect();
    // The reduced view: half the width at first.
    f->menueFeldauswahlTeilbildClick();
    Pumpe(20);
    ASSERT_TRUE(f->MinAnsicht);
    EXPECT_EQ(haupt->Width(), voll.Width() / 2);
    EXPECT_EQ(haupt->Height(), voll.Height());
    // Moved and sized by the user: the layout pass keeps the bounds.
    haupt->SetBounds(30, 40, 700, 900);
    ASSERT_TRUE(PumpeBis([&] { return Setups().getClusterFenster()->zaradorWidthHauptMin == 700; }, 3000));
    EXPECT_EQ(Setups().getClusterFenster()->zaradorHeightHauptMin, 900);
    EXPECT_EQ(Setups().getClusterFenster()->zaradorLeftHauptMin, haupt->Left());
    EXPECT_EQ(Setups().getClusterFenster()->zaradorTopHauptMin, haupt->Top());
    // Maximised: the reduced view ends.
    haupt->SetWindowState(wsMaximized);
    ASSERT_TRUE(PumpeBis([&] { return !f->MinAnsicht; }, 3000));
    haupt->SetWindowState(wsNormal);
    haupt->SetBounds(voll.Left, voll.Top, voll.Width(), voll.Height());
    Pumpe(20);
    // Reduced again: the stored size; leaving the tab asks, and Yes restores the full size.
    f->menueFeldauswahlTeilbildClick();
    Pumpe(20);
    ASSERT_TRUE(f->MinAnsicht);
    EXPECT_EQ(haupt->Width(), 700);
    haupt->hideall_(true, false);
    Pumpe(20);
    ASSERT_FALSE(fragen.empty());
    ASSERT_EQ(Haupttab(), f);  // kept for the next showing
    EXPECT_EQ(fragen.back(), "ZA Rador|" + U(Uebersetze(u"Größe des Programmfensters wiederherstellen?")));
    EXPECT_FALSE(f->MinAnsicht);
    EXPECT_EQ(haupt->Width(), voll.Width());
    EXPECT_EQ(haupt->Height(), voll.Height());
}

}  // namespace
