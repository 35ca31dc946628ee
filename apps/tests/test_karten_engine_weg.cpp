// The map engine behind the cluster window and the beacon window in the running program, filled
// in by the program's own start: a node server of the test's own on 127.0.0.1 sends DX spots,
// the cluster window's world map is drawn and every spot's mark stands where the engine projects
// the spot (and where the world map's own formula puts it); "Aktivität Welt" colours the spots'
// blocks on the map. The beacon window's azimuthal map is drawn around the own station and its
// markers stand on their beacons, in the right directions.
#include "apps/tests/common/knoten_programm.h"
#include "apps/tests/common/laufendes_programm.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_locanzeige.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_pflege.h"
#include "cluster/cluster_setup_tabelle.h"
#include "cluster/cluster_tabellen.h"
#include "devices/baken.h"
#include "devices/baken_ctrl.h"
#include "devices/baken_form.h"
#include "devices/baken_modul.h"
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/extctrls.h"
#include "tables/ref/locator.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>
#include <cstdlib>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }

TImage* KartenBild(TWinControl* panel) {
    for (Integer i = 0; i < panel->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TImage*>(panel->Controls(i))) return b;
    return nullptr;
}

class KartenEngineClusterWeg : public kvtest::TKnotenProgramm {
protected:
    void SetUp() override {
        StarteMitKnoten("kv_kartenengineweg_", AktuellesAussehen);
        haupt->SetWindowState(wsNormal);
        haupt->SetBounds(0, 0, 1000, 1100);
        Pumpe();
    }
    static Integer Belegt() {
        Integer n = 0;
        for (Integer i = 1; i <= 300; ++i) n += !Clusterss().clRing[size_t(i)].komplettmeldung.empty();
        return n;
    }
    void Bild(const String& name) {
        Pumpe();
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, name);
    }

};

TEST_F(KartenEngineClusterWeg, TheWorldMapIsDrawnAndEachSpotsMarkStandsOnItsPlace) {
    KVModulHauptFkt().HauptFkt(eHauptModul_Cluster, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, String(), nullptr,
                               nullptr, 0);
    Pumpe();
    TClusterBrow* f = KVModulClusterFkt().clusterformHaupttab;
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Clusterkarte_, nullptr);  // the engine fills the window's map role
    ASSERT_TRUE(PumpeBis([] { return Clusterss().isopen(eDCD_Telnet1); }));
    ASSERT_TRUE(server.WarteAuf("DL1ABC\r\n"));
    Pumpe(40);
    for (clRingRec& r : Clusterss().clRing) r = clRingRec{};
    f->LoescheShapes();
    f->KartenmodusItem(0)->Click();
    Pumpe();

    server.Sende(StringToAnsi(DXZeile(u"JA1ABC", u"14025.0") + u"\r\n" + DXZeile(u"K1ABC", u"7005.0") + u"\r\n" +
                              DXZeile(u"VK2ABC", u"21025.0") + u"\r\n" + DXZeile(u"PY1ABC", u"28025.0") + u"\r\n"));
    ASSERT_TRUE(PumpeBis([&] { return f->Marken().size() >= 4u; }, 6000)) << f->Marken().size();

    // The engine's picture fills the map panel as the world map's aspect allows.
    TControl* bildc = f->Clusterkarte_->KarteImage();
    auto* bild = dynamic_cast<TImage*>(bildc);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Parent(), f->panelKarteMitte);
    EXPECT_EQ(bild->Picture().Width(), bild->Width());
    EXPECT_EQ(bild->Picture().Height(), bild->Height());
    const Integer pw = f->panelKarteMitte->ClientWidth(), ph = f->panelKarteMitte->ClientHeight();
    EXPECT_GE(bild->Width(), pw - 1);
    EXPECT_NEAR(bild->Height(), std::min(ph, Integer(pw * 13000 / 25924)), 1);
    // The world region: the zoom that fits the panel, no offsets.
    const double z = std::min(pw / 25924.0, ph / 13000.0);
    for (TClusterShape* m : f->Marken()) {
        const clRingRec& r = Clusterss().clRing[size_t(m->Tag())];
        Integer x = 0, y = 0;
        ASSERT_TRUE(f->Clusterkarte_->longlat2xiyi(r.long_, r.lat, x, y)) << U(r.loc);
        EXPECT_NEAR(m->Left() + m->Width() / 2.0, bild->Left() + x, 1.5) << U(r.loc);
        EXPECT_NEAR(m->Top() + m->Height() / 2.0, bild->Top() + y, 1.5) << U(r.loc);
        // The world map: 72 units a degree from 160° W (west of it the far east end), 35 from the pole.
        const double ost = r.long_ > 180 ? r.long_ - 360 : r.long_;
        double X = (((ost + 170) / 10 - 1) * 720 + 630) * z;
        if (ost < -160) X = (((ost + 530) / 10 - 1) * 720 + 630) * z;
        if (X > 25924 * z) X -= std::nearbyint(25924 * z);
        EXPECT_NEAR(x, X, 1) << U(r.loc);
        EXPECT_NEAR(y, (((100 - r.lat) / 10 - 1) * 720 + 35) * z, 1) << U(r.loc);
        EXPECT_TRUE(f->Clusterkarte_->LocSichtbar(r.loc.substr(0, 4))) << U(r.loc);
    }
    Bild(u"karten_engine_cluster_spots");

    // "Aktivität Welt": the spots' blocks of 10° × 5° take their colours from the locator display
    // table on the drawn map; the marks go.
    f->KartenmodusItem(10)->Click();
    Pumpe();
    EXPECT_TRUE(f->Marken().empty());
    const auto farbeVon = [](const String& schluessel) {
        TdbLocAnzeige t;
        if (t.Erste(1, eDBLimitAll, {})) do
                if (t.Loc() == schluessel) return Integer(t.Farbe());
            while (t.Naechste(false, true));
        return Integer(-1);
    };
    for (Integer i = 1; i <= Belegt(); ++i) {
        const clRingRec& r = Clusterss().clRing[size_t(i)];
        std::size_t breite = 0;
        const String k = ClusterLocSchluessel(r.loc, 32, breite);
        ASSERT_EQ(k.size(), 4u) << U(r.loc);
        const double west = (k[0] - u'A') * 20.0 - 180 + (k[2] - u'0') * 2.0, sued = (k[1] - u'A') * 10.0 - 90 + (k[3] - u'0');
        Integer x = 0, y = 0;
        ASSERT_TRUE(f->Clusterkarte_->longlat2xiyi(west + 5, sued + 2.5, x, y));
        TImage* b = dynamic_cast<TImage*>(f->Clusterkarte_->KarteImage());
        ASSERT_TRUE(PumpeBis([&] { return farbeVon(k) >= 0 && b->Picture().Bitmap().Canvas().Pixels(x, y) == TColor(farbeVon(k)); },
                             12000))
            << U(r.loc) << " " << U(k) << " " << farbeVon(k);
    }
    Bild(u"karten_engine_cluster_aktivitaet");

    // The 1000 km map around the own station: only the spots it shows get a mark (Japan's not).
    f->KartenmodusItem(2)->Click();
    Pumpe();
    const UInt64 bis = GetTickCount64() + 1500;
    while (GetTickCount64() < bis) Pumpe();
    size_t sichtbar = 0;
    for (Integer i = 1; i <= Belegt(); ++i) {
        const clRingRec& r = Clusterss().clRing[size_t(i)];
        Integer x = 0, y = 0;
        const bool drin = f->Clusterkarte_->longlat2xiyi(r.long_, r.lat, x, y);
        sichtbar += drin;
        bool markiert = false;
        for (TClusterShape* m : f->Marken()) markiert = markiert || m->Tag() == i;
        EXPECT_EQ(markiert, drin) << U(r.loc);
        if (r.komplettmeldung.find(u"JA1ABC") != String::npos) EXPECT_FALSE(markiert) << U(r.komplettmeldung);
    }
    EXPECT_EQ(f->Marken().size(), sichtbar);
    Bild(u"karten_engine_cluster_1000km");
    f->KartenmodusItem(0)->Click();
    Pumpe();
}

class KartenEngineBakenWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_kartenenginebaken_", {}, [] {
            oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
            oSetups->getLayout()->Schnellstartunterseiten = false;
        });
        haupt->SetBounds(0, 0, 1400, 900);
        Pumpe();
    }
    void TearDown() override {
        BakenFkt().Uhr = nullptr;
        TLaufendesProgramm::TearDown();
    }
};

TEST_F(KartenEngineBakenWeg, TheAzimuthalMapIsDrawnAndTheMarkersStandOnTheirBeacons) {
    TAction* menue = nullptr;
    TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
    const auto cap = [](TActionClientItem* it) { return Trim(it->Action() ? it->Action()->Caption() : it->Caption()); };
    for (Integer i = 0; i < bar.Count(); ++i)
        if (cap(bar[i]) == Uebersetze(u"Extras"))
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (cap(bar[i]->Items()[k]) == Uebersetze(u"Baken verfolgen")) menue = bar[i]->Items()[k]->Action();
    ASSERT_NE(menue, nullptr);
    menue->Execute();
    Pumpe();
    TKVModulBakenFkt* modul = KVModulBakenFkt();
    ASSERT_NE(modul, nullptr);
    ASSERT_NE(modul->BakenCtrlHaupttab, nullptr);
    auto* w = dynamic_cast<TBakenFormBasis*>(modul->BakenCtrlHaupttab->Form);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Karte_, nullptr);  // the engine fills the window's map role
    TImage* bild = nullptr;
    ASSERT_TRUE(PumpeBis([&] { return (bild = KartenBild(w->panelkartekarte)) && bild->Picture().Width() > 0; }, 3000));
    EXPECT_EQ(bild->Picture().Width(), bild->Width());
    const double mx = bild->Left() + bild->Width() / 2.0, my = bild->Top() + bild->Height() / 2.0;

    // From Europe (or from 0° 0° without an own locator) New York lies to the upper left, Japan to the
    // upper right, Pretoria below to the right and Buenos Aires below to the left.
    struct {
        const char16_t* call;
        int links, oben;
    } const richtung[] = {{u"4U1UN", 1, 1}, {u"JA2IGY", 0, 1}, {u"ZS6DN", 0, 0}, {u"LU4AA", 1, 0}};
    TBakenFkt& bf = BakenFkt();
    for (const auto& r : richtung) {
        Integer i = 1;
        while (i <= 18 && bf.arrBaken[size_t(i)].Call != r.call) ++i;
        ASSERT_LE(i, 18) << U(r.call);
        double lon = 0, lat = 0;
        ASSERT_TRUE(Locator().Loc2Grad(bf.arrBaken[size_t(i)].Loc, lon, lat));
        Integer x = 0, y = 0;
        w->Karte_->longlat2xiyi(float(lon), float(lat), x, y);
        EXPECT_EQ(x < mx, bool(r.links)) << U(r.call) << " " << x << " " << mx;
        EXPECT_EQ(y < my, bool(r.oben)) << U(r.call) << " " << y << " " << my;
        // Inside the drawn disc, and the marker beside its point.
        EXPECT_LT(std::hypot(x - mx, y - my), std::min(bild->Width(), bild->Height()) / 2.0 + 1) << U(r.call);
        const TBakenMarke& m = w->arrBakenUI[size_t(i)];
        ASSERT_NE(m.panel, nullptr);
        EXPECT_LE(std::abs(m.panel->Left() - x), 60) << U(r.call);
        EXPECT_LE(std::abs(m.panel->Top() - y), 20) << U(r.call);
    }
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, u"karten_engine_baken");
    ProgrammFkt().HauptwinPostMessage(WMHideall, 0, 0);
    Pumpe();
}

}  // namespace
