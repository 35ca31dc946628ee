// The cluster window's spot map and sizing on the offscreen platform: the map engine is an
// equirectangular projection of the test's own behind the window's map interface; the spots come
// through the spot ring as the spot-arrival step fills it. Marks (sizes, colours, the newest one,
// the band and view filters, the coalesced drawing), the map modes and their menu, the hint, the
// enlarged map, the arrangement switch, the splits and their storage, the band-plan area, the band
// legend and the window's bounds.
#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/stat_pane.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/gradient.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/rechts_ctrl.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace {

std::string U(const String& s) { return StringToUtf8(s); }
constexpr TColor RGBc(Integer r, Integer g, Integer b) { return TColor(r | (g << 8) | (b << 16)); }

bool PumpeBis(const std::function<bool()>& fertig, int ms = 3000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return true;
}
void Warte(int ms) { PumpeBis([] { return false; }, ms); }

// The map engine of the tests: the whole image is the world in plate carrée; what the window asks
// of it is counted.
class TGleichwinkligeKarte : public IClusterKarte {
public:
    explicit TGleichwinkligeKarte(TWinControl* parent) {
        bild = new TPaintBox(parent);
        bild->SetParent(parent);
        bild->SetBounds(0, 0, parent->ClientWidth(), parent->ClientHeight());
        bild->OnPaint = [this](TObject*) {
            TCanvas& c = bild->Canvas();
            c.Brush().SetColor(RGBc(170, 200, 230));
            c.FillRect(Rect(0, 0, bild->Width(), bild->Height()));
            c.Pen().SetColor(RGBc(120, 140, 160));
            for (Integer i = 1; i < 12; ++i) c.MoveTo(i * bild->Width() / 12, 0), c.LineTo(i * bild->Width() / 12, bild->Height());
            for (Integer i = 1; i < 6; ++i) c.MoveTo(0, i * bild->Height() / 6), c.LineTo(bild->Width(), i * bild->Height() / 6);
        };
    }
    void initZeichnung_(bool locator) override { locatorgitter = locator; }
    void SetLandabgrenzung(enumKarteLandabgrenzung r) override {
        region = r;
        ++regionGesetzt;
    }
    enumKarteLandabgrenzung GetLandabgrenzungEingestellt() override { return region; }
    void ResetLandabgrenzungEingestellt() override { region = eKarteLandabgrenzungNichtEingestellt; }
    bool longlat2xiyi(double lon, double lat, Integer& x, Integer& y) override {
        ++positionen;
        // The ring holds longitudes 0 to 360 east.
        const double ost = lon > 180.0 ? lon - 360.0 : lon;
        x = Integer((ost + 180.0) / 360.0 * bild->Width());
        y = Integer((90.0 - lat) / 180.0 * bild->Height());
        return true;
    }
    void setKarteRect(Integer l, Integer t, Integer w, Integer h) override { bild->SetBounds(l, t, w, h); }
    void resetzoomfaktor() override {}
    void SetInteraktiv(bool an, std::function<void()> nach) override {
        interaktiv = an;
        nachInteraktion = std::move(nach);
    }
    void KarteMouseDownInteraktiv(TMouseButton, TShiftState, Integer, Integer) override { ++mausdruecke; }
    bool LocSichtbar(const String&) override { return true; }
    void zeichnealle() override {
        ++zeichnungen;
        bild->Invalidate();
    }
    TControl* KarteImage() override { return bild; }
    TClusterKartenFlags& Flags() override { return flags; }

    TPaintBox* bild = nullptr;
    TClusterKartenFlags flags;
    enumKarteLandabgrenzung region = eKarteLandabgrenzungNichtEingestellt;
    Integer regionGesetzt = 0, positionen = 0, zeichnungen = 0, mausdruecke = 0;
    bool locatorgitter = false, interaktiv = false;
    std::function<void()> nachInteraktion;
};

class TTestKartenFabrik : public IClusterKartenFabrik {
public:
    std::unique_ptr<IClusterKarte> Erzeuge(TClusterBrow&, TWinControl* parent) override {
        auto k = std::make_unique<TGleichwinkligeKarte>(parent);
        letzte = k.get();
        return k;
    }
    TGleichwinkligeKarte* letzte = nullptr;
};

// A map message as the spot parser leaves it: time of day in hundredths, alarm flag and
// locator, band, mode, info, row.
String Meldung(Integer minute, const String& loc, bool alarm = false, Char band = u'e', Char mode = u'A',
               const String& info = u"JA1ABC 14025.0") {
    return IntToStr((10 * 3600 + minute * 60) * 100) + u";" + (alarm ? u"J" : u"N") + loc + u";" + String(1, band) + u";" +
           String(1, mode) + u";" + info + u";:" + IntToStr(1000 + minute);
}

// A distinct locator for spot i (0..323).
String Loc(Integer i) {
    const String b = u"ABCDEFGHIJKLMNOPQR";
    return String(1, b[size_t(i / 18 % 18)]) + String(1, b[size_t(i % 18)]) + u"55";
}

void Speichere(const char* name, TClusterBrow* f) {
    f->Repaint();
    Application->ProcessMessages();
    SaveFormScreenshot(f, Utf8ToString(name));
}

class ClusterKarte : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        altCluster_ = *Setups().getCluster();
        altFenster_ = *Setups().getClusterFenster();
        altLayout_ = *Setups().getLayout();
        ToSetupCluster c = altCluster_;
        c.Sonst.TNC = c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
        c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
        c.Anzeige.Karte = true;
        c.Anzeige.ZeichneZeit = 60;
        c.Farben.FontDXInDXColor_gc = RGBc(0, 128, 0);
        c.Farben.FontAlarmColorDX_gc = RGBc(200, 0, 200);
        ToSetupClusterDX alle;
        for (bool* b : {&alle.cw, &alle.ssbphone, &alle.ft8ft4, &alle.digirest, &alle.b160, &alle._b80, &alle.b60, &alle.b40,
                        &alle.b30, &alle.b20, &alle.b17, &alle.b15, &alle.b12, &alle.b10, &alle.b6, &alle.b4, &alle.b2,
                        &alle.b07, &alle.b023, &alle.b013, &alle.b009, &alle.b006, &alle.b003})
            *b = true;
        c.DXBPlan = alle;
        c.DX = alle;
        Setups().setCluster(c);
        ToSetupClusterFenster f = altFenster_;
        f.ClusterKarteAnzeige = 0;
        f.KarteShapesgross = false;
        f.nKarteLoc = false;
        f.BandplanGross = true;
        f.BrowMax = false;
        for (Integer* s : {&f.clusterSplitterKarteStatZoomHochkant, &f.clusterSplitterKarteStatZoomBreit,
                           &f.clusterSplitterBrowZoomHochkant, &f.clusterSplitterBrowZoomBreit,
                           &f.clusterSplitterKarteStatHauptMaxHochkant, &f.clusterSplitterKarteStatHauptMaxBreit,
                           &f.clusterSplitterBrowHauptMaxHochkant, &f.clusterSplitterBrowHauptMaxBreit})
            *s = 0;
        Setups().setClusterFenster(f);
        Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        Setups().getLayout()->LayoutKv5_intern = 1;
        LeereRing();
    }
    void TearDown() override {
        fenster.reset();
        Setups().setLayout(altLayout_);
        Setups().setCluster(altCluster_);
        Setups().setClusterFenster(altFenster_);
        LeereRing();
    }
    static void LeereRing() {
        for (clRingRec& r : Clusterss().clRing) r = clRingRec{};
    }
    // A free-standing window whose client area is breite x hoehe.
    void Oeffne(Integer breite = 1200, Integer hoehe = 800) {
        fenster = std::make_unique<TClusterBrow>(nullptr, nullptr, u"CBKT", u"_test_0", true);
        fenster->SetAktiv(true);
        fenster->SetClientSize(breite, hoehe);
        fenster->Show();
        // The right-hand panel comes 100 ms after the show and takes its part of the width.
        Warte(400);
        karte = fabrik.letzte;
        fenster->TimerClusterUeberwachung->SetEnabled(false);
        Flaeche(breite, hoehe);
    }
    void Flaeche(Integer breite, Integer hoehe) {
        TPanel* p = fenster->pFormCluster_;
        fenster->SetClientSize(breite + fenster->ClientWidth() - p->Width(), hoehe + fenster->ClientHeight() - p->Height());
        Application->ProcessMessages();
    }
    // Spots into the ring as the arrival step puts them, then one drawing of the marks.
    void Spots(Integer n, Integer alarmAb = 100000) {
        for (Integer i = 0; i < n; ++i) fenster->ZeichneCluster(Meldung(i / 7, Loc(i * 7 % 324), i >= alarmAb));
        fenster->ZeichneAlleClusterPrim();
    }
    Integer Belegt() {
        Integer n = 0;
        for (Integer i = 1; i <= 300; ++i) n += !Clusterss().clRing[size_t(i)].komplettmeldung.empty();
        return n;
    }
    TClusterShape* Marke(Integer slot) {
        for (TClusterShape* s : fenster->Marken())
            if (s->Tag() == slot) return s;
        return nullptr;
    }
    // A layout pass as the resize timer runs it, and the map panel's placement after it.
    void Layout() {
        fenster->TimerFormResizeTimer();
        Application->ProcessMessages();
        fenster->TimerUntenLinksKarteResizeTimer();
    }
    Integer W(Integer n) { return fenster->Wert2ScreenX(n, eFontFaktorWidth); }
    Integer H(Integer n) { return fenster->Wert2ScreenX(n, eFontFaktorHeight); }

    TTestKartenFabrik fabrik;
    TRolleEinsatz<IClusterKartenFabrik> einsatz{ClusterKartenFabrikRolle(), fabrik};
    std::unique_ptr<TClusterBrow> fenster;
    TGleichwinkligeKarte* karte = nullptr;

private:
    ToSetupCluster altCluster_;
    ToSetupClusterFenster altFenster_;
    ToSetupLayout altLayout_;
};

// ------------------------------------------------------------------------------------------------
// geometry

TEST(ClusterKartenMasse, MapPanelEnlargedMapAndMarkSizes) {
    struct TPanel_ {
        Integer wk, hk;
        bool welt;
        Integer w, h;
    };
    for (const TPanel_& f : {TPanel_{800, 300, true, 598, 300}, TPanel_{500, 300, true, 500, 251},
                             TPanel_{800, 300, false, 800, 300}, TPanel_{598, 300, true, 598, 300}}) {
        const TPoint g = ClusterKartenGroesseNeu(f.wk, f.hk, f.welt);
        EXPECT_EQ(g.X, f.w) << f.wk << "x" << f.hk;
        EXPECT_EQ(g.Y, f.h) << f.wk << "x" << f.hk;
    }
    struct TZoom {
        Integer w, h;
        bool welt, neu;
        Integer zw, zh;
    };
    for (const TZoom& f : {
             TZoom{1000, 800, true, true, 833, 418},   // 833 * 13000 / 25924 = 417.7
             TZoom{600, 1000, true, true, 540, 271},   // narrower than high: 18/20 of the width
             TZoom{2000, 500, true, false, 830, 416},  // too high: 5/6 of the height, width follows
             TZoom{1000, 800, false, true, 857, 685},  // 6/7 of both
             TZoom{1000, 800, false, false, 600, 600}, // a 3/4-height square
             TZoom{600, 1000, false, false, 540, 540}, // the square is cut to 18/20 of the width
         }) {
        const TPoint g = ClusterKarteZoomGroesse(f.w, f.h, f.welt, f.neu);
        EXPECT_EQ(g.X, f.zw) << f.w << "x" << f.h << " welt " << f.welt << " neu " << f.neu;
        EXPECT_EQ(g.Y, f.zh) << f.w << "x" << f.h << " welt " << f.welt << " neu " << f.neu;
    }
    struct TMarke {
        bool aktuell, gross, welt;
        Integer hoehe;
        Integer d, n;
    };
    for (const TMarke& f : {
             TMarke{false, false, true, 400, -3, 7}, TMarke{false, false, true, 250, -3, 6},
             TMarke{false, false, false, 250, -3, 7}, TMarke{true, false, true, 400, -5, 11},
             TMarke{true, false, true, 250, -4, 9}, TMarke{false, true, true, 600, -7, 15},
             TMarke{false, true, true, 450, -5, 11}, TMarke{false, true, true, 250, -4, 9},
             TMarke{false, true, true, 150, -3, 7}, TMarke{true, true, true, 600, -9, 19},
             TMarke{true, true, true, 150, -4, 9}, TMarke{true, true, false, 150, -9, 19},
         }) {
        const TPoint m = ClusterMarkeMasse(f.aktuell, f.gross, f.welt, f.hoehe, 200, 300, 500);
        EXPECT_EQ(m.X, f.d) << f.aktuell << f.gross << f.welt << " " << f.hoehe;
        EXPECT_EQ(m.Y, f.n) << f.aktuell << f.gross << f.welt << " " << f.hoehe;
    }
}

TEST(ClusterKartenMasse, LegendLevelsSplitsAndWindowBoundsOnTheDesktop) {
    for (auto [anzahl, stufe] : {std::pair{0, 0}, {1, 1}, {7, 1}, {8, 2}, {13, 2}, {14, 3}, {40, 3}})
        EXPECT_EQ(ClusterAktivitaetsStufe(anzahl), stufe) << anzahl;
    // A stored 0 or less counts as not stored; the chain takes the first one set.
    EXPECT_EQ(ClusterSplit({0}, 700), 280);
    EXPECT_EQ(ClusterSplit({-5, 0}, 701), 280);
    EXPECT_EQ(ClusterSplit({0, 333}, 700), 333);
    EXPECT_EQ(ClusterSplit({250, 333}, 700), 250);
    struct TFall {
        TRect r;
        Integer dl, dt, dw, dh;
        TRect soll;
    };
    for (const TFall& f : {
             // Partly outside on the right and below: pulled back.
             TFall{Bounds(1500, 900, 600, 400), 0, 0, 1920, 1080, Bounds(1320, 680, 600, 400)},
             // Larger than the desktop: at its origin and shrunk to it.
             TFall{Bounds(100, 100, 2500, 1500), 0, 0, 1920, 1080, Bounds(0, 0, 1920, 1080)},
             // A monitor left of the primary one: the desktop starts at -1280.
             TFall{Bounds(-1500, 50, 800, 600), -1280, 0, 3200, 1080, Bounds(-1280, 50, 800, 600)},
             TFall{Bounds(-1000, 0, 4000, 600), -1280, 0, 3200, 1080, Bounds(-1280, 0, 3200, 600)},
             TFall{Bounds(300, 200, 800, 600), -1280, -200, 3200, 1280, Bounds(300, 200, 800, 600)},
         }) {
        const TRect r = ClusterFensterEinpassen(f.r, f.dl, f.dt, f.dw, f.dh);
        EXPECT_EQ(r.Left, f.soll.Left) << f.r.Left << "," << f.r.Top;
        EXPECT_EQ(r.Top, f.soll.Top) << f.r.Left << "," << f.r.Top;
        EXPECT_EQ(r.Width(), f.soll.Width()) << f.r.Left << "," << f.r.Top;
        EXPECT_EQ(r.Height(), f.soll.Height()) << f.r.Left << "," << f.r.Top;
    }
}

// ------------------------------------------------------------------------------------------------
// marks

// The parser's queued map messages reach the ring through the window's message: each once, the
// empty and the unreadable ones not at all, and a life time of 0 minutes is stored as 15.
TEST_F(ClusterKarte, QueuedMapMessagesEnterTheRingOnceAndALifeTimeOfZeroBecomesFifteen) {
    ToSetupCluster c = *Setups().getCluster();
    c.Anzeige.ZeichneZeit = 0;
    Setups().setCluster(c);
    Oeffne();
    ASSERT_TRUE(fenster->panelKarteMitte->Visible());
    std::deque<String>& schlange = ClusterFkt().LetzteZeichneClusterMeldungen;
    const std::deque<String> alt = schlange;
    schlange = {Meldung(1, u"JO31"), String(), Meldung(2, u"PM95"), u"3600000;NXX;e;A;bad;:1", Meldung(1, u"JO31")};
    fenster->WMClusterWin(2, 0);
    EXPECT_EQ(Setups().getCluster()->Anzeige.ZeichneZeit, 15);
    EXPECT_EQ(Belegt(), 2);
    EXPECT_EQ(StringToUtf8(Clusterss().clRing[1].loc), "JO31");
    EXPECT_EQ(StringToUtf8(Clusterss().clRing[2].loc), "PM95");
    // Known messages are skipped: the same queue again changes nothing, a new one is added.
    fenster->WMClusterWin(2, 0);
    EXPECT_EQ(Belegt(), 2);
    schlange.push_back(Meldung(3, u"FN42"));
    fenster->WMClusterWin(2, 0);
    EXPECT_EQ(Belegt(), 3);
    EXPECT_EQ(StringToUtf8(Clusterss().clRing[3].loc), "FN42");
    // A spot at 10:18 ages out those of 10:01 and 10:02 (more than 15 minutes), not that of 10:03.
    schlange.push_back(Meldung(18, u"KP20"));
    fenster->WMClusterWin(2, 0);
    EXPECT_EQ(Belegt(), 2);
    EXPECT_EQ(StringToUtf8(Clusterss().clRing[1].loc), "FN42");
    EXPECT_EQ(StringToUtf8(Clusterss().clRing[2].loc), "KP20");
    // Without a map object there is no place for a mark: nothing enters the ring.
    fenster->Clusterkarte_.reset();
    karte = nullptr;
    schlange.push_back(Meldung(19, u"QF22"));
    fenster->WMClusterWin(2, 0);
    EXPECT_EQ(Belegt(), 2);
    schlange = alt;
}

TEST_F(ClusterKarte, AFullRingMarksEverySpotAndTheNewestIsLargerAndBlinks) {
    Oeffne();
    ASSERT_NE(karte, nullptr);
    EXPECT_TRUE(karte->interaktiv);
    Spots(310);
    ASSERT_EQ(Belegt(), 300);
    const auto marken = fenster->Marken();
    ASSERT_EQ(marken.size(), 300u);
    TClusterShape* neu = Marke(300);
    TClusterShape* alt = Marke(1);
    ASSERT_TRUE(neu && alt);
    const bool niedrig = fenster->panelKarteMitte->Height() < fenster->Screen2WertX(300, eFontFaktorHeight);
    EXPECT_EQ(neu->Width(), W(niedrig ? 9 : 11));
    EXPECT_EQ(alt->Width(), W(niedrig ? 6 : 7));
    EXPECT_EQ(neu->Shape(), stCircle);
    // Only the newest mark has a timer; its yellow pen goes to the 40 % colour and back.
    ASSERT_NE(neu->clusterPanelTimer, nullptr);
    EXPECT_EQ(neu->clusterPanelTimer->Interval(), 1000u);
    EXPECT_EQ(alt->clusterPanelTimer, nullptr);
    EXPECT_EQ(neu->Pen().Color(), TColor(0x00FFFF));
    neu->BlinkeRahmen();
    EXPECT_EQ(neu->Pen().Color(), neu->rahmenfarbe);
    neu->BlinkeRahmen();
    EXPECT_EQ(neu->Pen().Color(), TColor(0x00FFFF));
    // Normal spots in the DX colour, the frame at 40 %; the mark sits on the projected spot.
    EXPECT_EQ(alt->Brush().Color(), RGBc(0, 128, 0));
    EXPECT_EQ(alt->Pen().Color(), Grafik().GetColorProzent_gc(RGBc(0, 128, 0), 40));
    const clRingRec& r = Clusterss().clRing[1];
    Integer x = 0, y = 0;
    karte->longlat2xiyi(r.long_, r.lat, x, y);
    x += karte->bild->Left();
    y += karte->bild->Top();
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(alt->Left(), x - W(3));
    EXPECT_EQ(alt->Top(), y - H(3));
    EXPECT_EQ(U(alt->Hint()), U(r.info));
    Speichere("cluster_karte_spots", fenster.get());
}

TEST(ClusterKartenRing, ASpotWithoutAlarmKeepsItsLocator) {
    // The parser writes a blank as the alarm flag of an ordinary spot.
    auto ring = std::make_unique<std::array<clRingRec, 301>>();
    ASSERT_TRUE(ClusterRingNimm(*ring, u"3600000; PG66DH;g;a;DX de DL2XYZ:  21025.0  VK2ABC;:3", 15, {}));
    EXPECT_EQ(U((*ring)[1].loc), "PG66DH");
    EXPECT_FALSE((*ring)[1].alarm);
    ASSERT_TRUE(ClusterRingNimm(*ring, u"3600100;JJO31;e;a;DX de DL2XYZ:  14025.0  DL1ABC;:4", 15, {}));
    EXPECT_EQ(U((*ring)[2].loc), "JO31");
    EXPECT_TRUE((*ring)[2].alarm);
}

TEST_F(ClusterKarte, ColoursFiltersAndTheAlarmView) {
    Oeffne();
    // Alarm spots in the alarm colour; a band switched off drops its spots.
    for (Integer i = 0; i < 6; ++i) fenster->ZeichneCluster(Meldung(i, Loc(i), i >= 4, i == 1 ? u'a' : u'e'));
    ToSetupCluster c = *Setups().getCluster();
    c.DXBPlan.b160 = false;
    Setups().setCluster(c);
    fenster->ZeichneAlleClusterPrim();
    EXPECT_EQ(fenster->Marken().size(), 5u);
    EXPECT_EQ(Marke(2), nullptr);
    ASSERT_NE(Marke(5), nullptr);
    EXPECT_EQ(Marke(5)->Brush().Color(), RGBc(200, 0, 200));
    // The alarm view marks alarm spots only.
    fenster->btnAlarmClick();
    fenster->ZeichneAlleClusterPrim();
    EXPECT_EQ(fenster->Marken().size(), 2u);
    fenster->btnMonitorClick();
    // The night scheme: blue and red.
    Setups().getLayout()->FarbschemaIntern = eFarbschemaNachtKV7;
    fenster->ZeichneAlleClusterPrim();
    ASSERT_NE(Marke(1), nullptr);
    EXPECT_EQ(Marke(1)->Brush().Color(), TColor(16711680));
    EXPECT_EQ(Marke(6)->Brush().Color(), TColor(255));
    // A mode group switched off drops its spots as well (the ring's mode 2: phone).
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
    LeereRing();
    fenster->ZeichneCluster(Meldung(1, Loc(1), false, u'e', u'A'));
    const Byte gruppe = Clusterss().clRing[1].mode;
    c = *Setups().getCluster();
    (gruppe == 0 ? c.DXBPlan.cw : gruppe == 2 ? c.DXBPlan.ssbphone : gruppe == 4 ? c.DXBPlan.ft8ft4 : c.DXBPlan.digirest) = false;
    Setups().setCluster(c);
    fenster->ZeichneAlleClusterPrim();
    EXPECT_EQ(fenster->Marken().size(), 0u);
}

// The first digital source (a decoder program feeding the link; none is part of this program yet):
// only its state matters here.
class TDigitalQuelle final : public IClusterQuelle {
public:
    bool open() override { return offen = true; }
    void close(bool) override { offen = false; }
    void stop() override {}
    bool isopen() override { return offen; }
    bool sende(const AnsiString&) override { return false; }
    void anhalten(bool) override {}
    Byte commerror() override { return 0; }
    bool offen = false;
};

TEST_F(ClusterKarte, FT8SpotsStayMarkedWhileTheFirstDigitalSourceIsOpenWithTheirGroupOff) {
    auto* digital = new TDigitalQuelle;
    std::unique_ptr<IClusterQuelle> vorher = Clusterss().SetzeQuelle(eDCD_Digi1, std::unique_ptr<IClusterQuelle>(digital));
    Oeffne();
    const Char ft8 = Modi().GetModeCode(u"FT8"), ft4 = Modi().GetModeCode(u"FT4");
    ASSERT_NE(ft8, Char(0));
    fenster->ZeichneCluster(Meldung(1, Loc(1), false, u'e', ft8));
    fenster->ZeichneCluster(Meldung(2, Loc(2), false, u'e', ft4));
    fenster->ZeichneCluster(Meldung(3, Loc(3), false, u'e', Modi().GetModeCode(u"CW")));
    ASSERT_EQ(Clusterss().clRing[1].mode, 4);
    ASSERT_EQ(Clusterss().clRing[2].mode, 4);
    ASSERT_EQ(Clusterss().clRing[3].mode, 0);
    ToSetupCluster c = *Setups().getCluster();
    c.DXBPlan.ft8ft4 = false;
    c.DXBPlan.cw = false;
    Setups().setCluster(c);
    // Source closed: the switched-off groups drop their spots.
    fenster->ZeichneAlleClusterPrim();
    EXPECT_TRUE(fenster->Marken().empty());
    // Source open: FT8 and FT4 are marked all the same; CW stays off.
    ASSERT_TRUE(Clusterss().isopen(eDCD_Digi1) == false);
    digital->open();
    EXPECT_TRUE(Clusterss().isopen(eDCD_Digi1));
    EXPECT_FALSE(Clusterss().isopen(eDCD_Alle));  // the digital sources are no cluster connection
    fenster->ZeichneAlleClusterPrim();
    EXPECT_EQ(fenster->Marken().size(), 2u);
    EXPECT_NE(Marke(1), nullptr);
    EXPECT_NE(Marke(2), nullptr);
    EXPECT_EQ(Marke(3), nullptr);
    fenster.reset();
    Clusterss().SetzeQuelle(eDCD_Digi1, std::move(vorher));
}

TEST_F(ClusterKarte, ABurstOfSpotsGivesOneDrawingAndLargeMarksFollowTheSetting) {
    Oeffne();
    const Integer vorher = karte->positionen;
    for (Integer i = 0; i < 20; ++i) fenster->ZeichneCluster(Meldung(i, Loc(i * 17)));
    for (Integer i = 0; i < 100; ++i) fenster->ZeichneAlleCluster();
    // A user's move of the map asks for a drawing the same way.
    karte->nachInteraktion();
    ASSERT_TRUE(fenster->TimerZeichneAlleCluster->Enabled());
    ASSERT_TRUE(PumpeBis([&] { return fenster->Marken().size() == 20u; }));
    Warte(1200);
    // 20 positions for the ring entries as they arrived, 20 for the one drawing.
    EXPECT_EQ(karte->positionen - vorher, 40);
    ToSetupClusterFenster f = *Setups().getClusterFenster();
    f.KarteShapesgross = true;
    Setups().setClusterFenster(f);
    fenster->ZeichneAlleClusterPrim();
    const Integer h = fenster->panelKarteMitte->Height();
    auto niedrig = [&](Integer n) { return h < fenster->Screen2WertX(n, eFontFaktorHeight); };
    const Integer n = niedrig(200) ? 7 : niedrig(300) ? 9 : niedrig(500) ? 11 : 15;
    const Integer nNeu = niedrig(200) ? 9 : niedrig(300) ? 13 : niedrig(500) ? 15 : 19;
    EXPECT_EQ(Marke(1)->Width(), W(n));
    EXPECT_EQ(Marke(20)->Width(), W(nNeu));
}

// ------------------------------------------------------------------------------------------------
// modes and menu

TEST_F(ClusterKarte, ActivityModesShowTheLegendInsteadOfTheMarksAndBackAgain) {
    Oeffne();
    Spots(10);
    ASSERT_EQ(fenster->Marken().size(), 10u);
    struct TModus {
        Byte tag;
        enumKarteLandabgrenzung region;
        bool TClusterKartenFlags::*schicht;
    };
    for (const TModus& m : {TModus{10, eKarteLandabgrenzungwelt, &TClusterKartenFlags::czeichneClusterAktivitaet_Groesstfelder},
                            TModus{15, eKarteLandabgrenzung10000, &TClusterKartenFlags::czeichneClusterAktivitaet_ViertelGroesstfelder},
                            TModus{11, eKarteLandabgrenzung3000, &TClusterKartenFlags::czeichneClusterAktivitaet_ViertelGroesstfelder},
                            TModus{13, eKarteLandabgrenzung500, &TClusterKartenFlags::czeichneClusterAktivitaet_Grossfelder}}) {
        fenster->KartenmodusItem(m.tag)->Click();
        EXPECT_EQ(fenster->kartemodus, m.tag);
        EXPECT_TRUE(fenster->KartenmodusItem(m.tag)->Checked());
        EXPECT_FALSE(fenster->KartenmodusItem(0)->Checked());
        EXPECT_EQ(karte->region, m.region) << int(m.tag);
        EXPECT_TRUE(karte->flags.*m.schicht) << int(m.tag);
        EXPECT_TRUE(fenster->Marken().empty());
        EXPECT_TRUE(fenster->panellegendeKarte->Visible());
        EXPECT_TRUE(fenster->TimerLocanzeige->Enabled());
        EXPECT_EQ(fenster->TimerLocanzeige->Interval(), 10000u);
    }
    Speichere("cluster_karte_aktivitaet", fenster.get());
    // The band buttons rebuild the activity layer in an activity mode.
    const Integer vorher = karte->zeichnungen;
    fenster->panelbandplanalleeinClick(true);
    EXPECT_GT(karte->zeichnungen, vorher);
    fenster->KartenmodusItem(2)->Click();
    EXPECT_EQ(karte->region, eKarteLandabgrenzung1000);
    EXPECT_FALSE(karte->flags.czeichneClusterAktivitaet_Grossfelder);
    EXPECT_FALSE(fenster->panellegendeKarte->Visible());
    EXPECT_FALSE(fenster->TimerLocanzeige->Enabled());
    ASSERT_TRUE(PumpeBis([&] { return fenster->Marken().size() == 10u; }));
    // "+" and "-" redraw the marks in a spot mode.
    fenster->panelbandplanalleeinClick(false);
    EXPECT_TRUE(fenster->TimerZeichneAlleCluster->Enabled());
    fenster->panelbandplanalleeinClick(true);
}

// The supervision tick keeps both legends painted: a map legend whose cells lost their level
// colours (a scheme or zoom change repaints panels) gets them back with its colour-key hint.
TEST_F(ClusterKarte, TheSupervisionTickRepaintsTheMapLegendAsTheBandLegend) {
    Oeffne();
    fenster->KartenmodusItem(10)->Click();
    TPanel* l = fenster->panellegendeKarte;
    ASSERT_TRUE(l->Visible());
    ASSERT_EQ(l->ControlCount(), 11);
    for (Integer i = 0; i < l->ControlCount(); ++i) l->Controls(i)->SetColor(clFuchsia);
    l->SetHint(String());
    fenster->TimerClusterUeberwachungTimer();
    EXPECT_EQ(U(l->Hint()), U(Uebersetze(u"Farblegende:") + u"\r\n" +
                              Uebersetze(u"Großfeldfarbe entspricht der Anzahl der Clustermeldungen der letzten 30min für das "
                                         u"entsprechende Großfeld.")));
    EXPECT_TRUE(l->ShowHint());
    for (Integer i = 0; i < l->ControlCount(); ++i) {
        TControl* z = l->Controls(i);
        EXPECT_EQ(z->Color(), ClusterBandplanStufenFarbe(z->Tag() + 1)) << z->Tag();
    }
    fenster->KartenmodusItem(0)->Click();
}

TEST_F(ClusterKarte, AStoredModeIsCheckedAtCreationAndTheMenuItemsAct) {
    for (Byte modus : {Byte(5), Byte(15)}) {
        ToSetupClusterFenster f = *Setups().getClusterFenster();
        f.ClusterKarteAnzeige = modus;
        Setups().setClusterFenster(f);
        Oeffne();
        EXPECT_EQ(fenster->kartemodus, modus);
        EXPECT_TRUE(fenster->KartenmodusItem(modus)->Checked());
        EXPECT_FALSE(fenster->KartenmodusItem(0)->Checked());
        EXPECT_EQ(fenster->TimerLocanzeige->Enabled(), modus >= 10);
        fenster.reset();
    }
    ToSetupClusterFenster f = *Setups().getClusterFenster();
    f.ClusterKarteAnzeige = 0;
    Setups().setClusterFenster(f);
    Oeffne();
    Spots(5);
    // "Locator anzeigen" inverts the stored switch.
    ASSERT_TRUE(fenster->menKarteLocAnzeigen->Checked());
    fenster->menKarteLocAnzeigen->Click();
    EXPECT_TRUE(Setups().getClusterFenster()->nKarteLoc);
    EXPECT_FALSE(fenster->menKarteLocAnzeigen->Checked());
    fenster->menKarteLocAnzeigen->Click();
    EXPECT_FALSE(Setups().getClusterFenster()->nKarteLoc);
    // The world spot map never draws the locator grid; the circles draw it while it is on.
    EXPECT_FALSE(karte->locatorgitter);
    fenster->KartenmodusItem(1)->Click();
    EXPECT_TRUE(karte->locatorgitter);
    fenster->KartenmodusItem(0)->Click();
    // "Spots-Karte leeren" empties the ring for every later drawing.
    fenster->menKarteLeeren->Click();
    EXPECT_EQ(Belegt(), 0);
    fenster->ZeichneAlleClusterPrim();
    EXPECT_TRUE(fenster->Marken().empty());
    EXPECT_EQ(U(fenster->KartenmodusItem(13)->Caption()), U(Uebersetze(u"Aktivität Umkreis 500 km")));
    // A press on the map goes on to the engine.
    fenster->panelKarteMitteMouseDown(mbLeft, TShiftState(), 10, 10);
    EXPECT_EQ(karte->mausdruecke, 1);
}

TEST_F(ClusterKarte, TheHintOfAMarkFlipsAtTheRightAndLowerEdge) {
    Oeffne();
    auto& ring = Clusterss().clRing;
    // Near two opposite corners of the world.
    fenster->ZeichneCluster(Meldung(1, u"AR91", false, u'e', u'A', u"K1ABC 14025.0"));
    fenster->ZeichneCluster(Meldung(2, u"RA08", false, u'e', u'A', u"ZL1ABC 14026.0"));
    fenster->ZeichneAlleClusterPrim();
    ASSERT_EQ(fenster->Marken().size(), 2u);
    TWinControl* eltern = fenster->panelHintClustershape->Parent();
    // The mark nearer to the bottom right corner flips its hint to the left and above.
    TClusterShape* rechts = Marke(1)->Left() > Marke(2)->Left() ? Marke(1) : Marke(2);
    TClusterShape* links = rechts == Marke(1) ? Marke(2) : Marke(1);
    ASSERT_GT(rechts->Top(), links->Top());
    for (TClusterShape* m : {links, rechts}) {
        fenster->ClusterShapeMouseEnter(m);
        EXPECT_TRUE(fenster->panelHintClustershape->Visible());
        EXPECT_TRUE(fenster->TimerHintClustershape->Enabled());
        EXPECT_EQ(U(fenster->lHintClustershape->Caption()), U(ring[size_t(m->Tag())].info));
        const TPoint ecke = eltern->ScreenToClient(m->ClientToScreen(TPoint{m->Width(), m->Height()}));
        TPanel* h = fenster->panelHintClustershape;
        EXPECT_LE(h->Left() + h->Width(), eltern->ClientWidth());
        EXPECT_LE(h->Top() + h->Height(), eltern->ClientHeight());
        if (m == links) {
            EXPECT_EQ(h->Left(), ecke.X);
            EXPECT_EQ(h->Top(), ecke.Y);
        } else {
            EXPECT_EQ(h->Left() + h->Width(), m->Left());
            EXPECT_EQ(h->Top() + h->Height(), m->Top());
        }
        fenster->ClusterShapeMouseLeave();
        EXPECT_FALSE(fenster->panelHintClustershape->Visible());
        fenster->lHintClustershape->SetCaption(String());
    }
    fenster->ClusterShapeMouseEnter(Marke(1));
    fenster->TimerHintClustershape->Fire();
    EXPECT_FALSE(fenster->panelHintClustershape->Visible());
}

// ------------------------------------------------------------------------------------------------
// the enlarged map

TEST_F(ClusterKarte, TheEnlargedMapShowsWhileThePointerStaysOnTheZoomButton) {
    Oeffne(1000, 800);
    Layout();
    ASSERT_EQ(fenster->pFormCluster_->Width(), 1000);
    ASSERT_EQ(fenster->pFormCluster_->Height(), 800);
    ASSERT_FALSE(fenster->Breit());
    Spots(12);
    TqkBitBtn* knopf = fenster->btnclusterkartezoom_;
    const TPoint mitte = knopf->ClientToScreen(TPoint{knopf->Width() / 2, knopf->Height() / 2});
    SetCursorPos(mitte.X, mitte.Y);
    TPoint jetzt;
    GetCursorPos(jetzt);
    ASSERT_EQ(jetzt.X, mitte.X);
    ASSERT_EQ(jetzt.Y, mitte.Y);
    knopf->Click();
    ASSERT_TRUE(fenster->KarteZoomInOutTimer->Enabled());
    fenster->KarteZoomInOutTimerTimer();
    ASSERT_EQ(fenster->panelKarteMitte->Parent(), fenster->panelKartevergroessert);
    TPanel* z = fenster->panelKartevergroessert;
    EXPECT_TRUE(z->Visible());
    EXPECT_EQ(z->Width(), 833);
    EXPECT_EQ(z->Height(), 418);
    // Above the zoom button (the map is below the list).
    const TPoint p = fenster->pFormCluster_->ScreenToClient(fenster->pclusterkartezoom->ClientToScreen(TPoint{1, 1}));
    EXPECT_EQ(z->Top(), p.Y - 418 - 5);
    EXPECT_EQ(z->Left(), (1000 - 833) / 2);
    Application->ProcessMessages();
    fenster->panelKarteMitteResize();
    fenster->ZeichneAlleClusterPrim();
    Speichere("cluster_karte_vergroessert", fenster.get());
    // Still inside: it stays; outside: it goes and the map is placed in its area again.
    fenster->KarteZoomInOutTimerTimer();
    EXPECT_TRUE(z->Visible());
    const TPoint aussen = fenster->pFormCluster_->ClientToScreen(TPoint{5, 5});
    SetCursorPos(aussen.X, aussen.Y);
    fenster->KarteZoomInOutTimerTimer();
    EXPECT_FALSE(z->Visible());
    EXPECT_FALSE(fenster->KarteZoomInOutTimer->Enabled());
    EXPECT_EQ(fenster->panelKarteMitte->Parent(), fenster->panelUntenlinksKarte);
}

// ------------------------------------------------------------------------------------------------
// sizing

TEST_F(ClusterKarte, TheArrangementSwitchesOnlyAcrossHeightPlus200Units) {
    Oeffne(1000, 800);
    Layout();
    ASSERT_FALSE(fenster->Breit());
    // Without stored splits: 2/5 of the client height and width.
    EXPECT_EQ(fenster->panelUnten->Height(), 2 * 800 / 5);
    EXPECT_EQ(fenster->panelUntenrechts->Width(), 2 * 1000 / 5);
    const Integer grenze = 800 + W(200);
    Flaeche(grenze, 800);
    Layout();
    ASSERT_EQ(fenster->pFormCluster_->Width(), grenze);
    EXPECT_FALSE(fenster->Breit()) << "exactly at the threshold";
    Flaeche(grenze + 1, 800);
    Layout();
    ASSERT_TRUE(fenster->Breit());
    EXPECT_EQ(fenster->panelUnten->Align(), alRight);
    EXPECT_EQ(fenster->panelUntenrechts->Align(), alBottom);
    EXPECT_EQ(fenster->panelUnten->Width(), 2 * (grenze + 1) / 5);
    EXPECT_EQ(fenster->panelUntenrechts->Height(), 2 * 800 / 5);
    // The splitters sit between the list and the lower area and between map and statistics.
    EXPECT_EQ(fenster->splitterobenunten->Left() + fenster->splitterobenunten->Width(), fenster->panelUnten->Left());
    EXPECT_EQ(fenster->Splitter1->Top() + fenster->Splitter1->Height(), fenster->panelUntenrechts->Top());
    fenster->ZeichneAlleClusterPrim();
    Spots(8);
    Speichere("cluster_karte_breit", fenster.get());
    Flaeche(grenze, 800);
    Layout();
    EXPECT_TRUE(fenster->Breit()) << "exactly at the threshold";
    Flaeche(grenze - 1, 800);
    Layout();
    EXPECT_FALSE(fenster->Breit());
    EXPECT_EQ(fenster->panelUnten->Align(), alBottom);
    Speichere("cluster_karte_hochkant", fenster.get());
}

TEST_F(ClusterKarte, AMovedSplitterIsStoredForItsPlaceAndTheZoomPlaceFallsBack) {
    ToSetupClusterFenster f = *Setups().getClusterFenster();
    f.clusterSplitterBrowHauptMaxHochkant = 333;
    Setups().setClusterFenster(f);
    Oeffne(1000, 800);
    Layout();
    // The own window is the zoom place: no zoom split, so the full-size split.
    EXPECT_EQ(fenster->Platz(), 0);
    EXPECT_EQ(fenster->panelUnten->Height(), 333);
    EXPECT_EQ(fenster->panelUntenrechts->Width(), 400);
    // A drag of the map/statistics splitter by 50 pixels to the left.
    TSplitter* s = fenster->Splitter1;
    s->MouseDown(mbLeft, ssLeft, 2, 20);
    s->MouseMove(ssLeft, -48, 20);
    s->MouseUp(mbLeft, ssLeft, -48, 20);
    EXPECT_EQ(fenster->panelUntenrechts->Width(), 450);
    EXPECT_EQ(Setups().getClusterFenster()->clusterSplitterKarteStatZoomHochkant, 450);
    EXPECT_EQ(Setups().getClusterFenster()->clusterSplitterKarteStatHauptMaxHochkant, 0);
    // The list/lower splitter: the lower area's height into the zoom field.
    TSplitter* o = fenster->splitterobenunten;
    o->MouseDown(mbLeft, ssLeft, 20, 2);
    o->MouseMove(ssLeft, 20, -28);
    o->MouseUp(mbLeft, ssLeft, 20, -28);
    EXPECT_EQ(Setups().getClusterFenster()->clusterSplitterBrowZoomHochkant, fenster->panelUnten->Height());
    EXPECT_EQ(fenster->panelUnten->Height(), 363);
    // A window opened again takes the stored splits.
    fenster.reset();
    Oeffne(1000, 800);
    Layout();
    EXPECT_EQ(fenster->panelUntenrechts->Width(), 450);
    EXPECT_EQ(fenster->panelUnten->Height(), 363);
}

TEST_F(ClusterKarte, TheMapPanelKeepsTheWorldAspectAndTheLegendSitsAtTheBottom) {
    Oeffne(1000, 800);
    Layout();
    TPanel* a = fenster->panelUntenlinksKarte;
    const TPoint g = ClusterKartenGroesseNeu(a->Width(), a->Height(), true);
    EXPECT_EQ(fenster->panelKarteMitte->Width(), g.X);
    EXPECT_EQ(fenster->panelKarteMitte->Height(), g.Y);
    EXPECT_EQ(fenster->panelKarteMitte->Left(), (a->Width() - g.X) / 2);
    fenster->KartenmodusItem(1)->Click();
    fenster->TimerUntenLinksKarteResizeTimer();
    EXPECT_EQ(fenster->panelKarteMitte->Width(), a->Width());
    EXPECT_EQ(fenster->panelKarteMitte->Height(), a->Height());
    fenster->KartenmodusItem(10)->Click();
    fenster->TimerUntenLinksKarteResizeTimer();
    TPanel* l = fenster->panellegendeKarte;
    EXPECT_EQ(l->Top() + l->Height(), a->Height() - 7);
    EXPECT_EQ(l->Left(), (a->Width() - l->Width()) / 2);
    EXPECT_EQ(fenster->btnKarteMenue->Left(), l->Left() + l->Width() + W(10))
        << a->Width() << "x" << a->Height() << " legend " << l->Left() << "+" << l->Width() << " vis " << l->Visible()
        << " btn " << fenster->btnKarteMenue->Width();
}

TEST_F(ClusterKarte, TheBandPanelMovesBesideTheButtonsOnlyOnAWideBar) {
    Oeffne(1200, 800);
    Layout();
    ASSERT_GE(fenster->panelButtons->Width(), W(580));
    EXPECT_EQ(fenster->panelClusterBandplanUG->Parent(), fenster->ScrollBoxBandplan);
    EXPECT_TRUE(fenster->ScrollBoxBandplan->Visible());
    // The box is as wide as its columns of band buttons; beside a view-button row that would stand
    // out of its panel it gives up that overhang on both sides, and the row stays whole.
    const Integer n = std::max<Integer>(13, TClusterBrowCtrl::GetAnzBtnClusterBandPlan());
    const Integer voll = W(35) + W(32) * ((n + 3) / 4);
    auto reiheImPanel = [this] {
        EXPECT_GE(fenster->btnMonitor->Left(), 0);
        EXPECT_LE(fenster->btnANNWWV->Left() + fenster->btnANNWWV->Width(), fenster->panelschalterlinks->Width());
        EXPECT_EQ(fenster->btnANNWWV->Width(), W(80));
    };
    EXPECT_LT(fenster->ScrollBoxBandplan->Width(), voll);
    reiheImPanel();
    Flaeche(1800, 800);
    Layout();
    EXPECT_EQ(fenster->ScrollBoxBandplan->Width(), voll);
    reiheImPanel();
    Flaeche(W(560), 800);
    Layout();
    ASSERT_LT(fenster->panelButtons->Width(), W(580));
    EXPECT_EQ(fenster->panelClusterBandplanUG->Parent(), fenster->StackPanel1);
    EXPECT_FALSE(fenster->ScrollBoxBandplan->Visible());
    Speichere("cluster_karte_schmal", fenster.get());
}

TEST_F(ClusterKarte, TheBandLegendNamesTheLevelOfTheCount) {
    Oeffne(1200, 800);
    Layout();
    TControl* knopf = nullptr;
    for (Integer i = 0; i < fenster->panelClusterBandplan->ControlCount(); ++i)
        if (fenster->panelClusterBandplan->Controls(i)->Tag() == 6) knopf = fenster->panelClusterBandplan->Controls(i);
    ASSERT_NE(knopf, nullptr);
    struct TFall {
        Integer anzahl;
        Integer stufe;  // index of the marked entry, -1 none
        const char16_t* text;
    };
    const char16_t* stufen[] = {u"wenig", u"mittel", u"hoch"};
    for (const TFall& f : {TFall{40, 2, u"hoch (40)"}, TFall{7, 0, u"wenig (7)"}, TFall{8, 1, u"mittel (8)"}, TFall{0, -1, nullptr}}) {
        knopf->SetHint(u"20 m;" + IntToStr(f.anzahl));
        fenster->Panel103MouseEnter(knopf);
        EXPECT_EQ(U(fenster->lLegendeBand->Caption()), "20 m");
        for (Integer i = 0; i < 3; ++i) {
            const bool markiert = i == f.stufe;
            EXPECT_EQ(fenster->shLegende[size_t(i)]->Pen().Style(), markiert ? psSolid : psClear) << f.anzahl;
            EXPECT_EQ(U(fenster->lLegende[size_t(i)]->Caption()),
                      U(markiert ? Uebersetze(stufen[i]) + u" (" + IntToStr(f.anzahl) + u")" : Uebersetze(stufen[i])))
                << f.anzahl;
        }
        if (f.anzahl == 0) {
            EXPECT_EQ(U(fenster->lLegendeAktivitaet->Caption()), U(Uebersetze(u"Keine Aktivität auf dem Band in den letzten 30 min.")));
            EXPECT_EQ(fenster->pLegendeAktivitaet->Height(), 1);
        }
        // Below the button, above it when it would leave the window.
        const TPoint p = fenster->pFormCluster_->ScreenToClient(knopf->ClientToScreen(TPoint{0, 0}));
        TPanel* h = fenster->pHintBandPlan;
        if (p.Y + knopf->Height() + H(10) + h->Height() <= fenster->pFormCluster_->Height())
            EXPECT_EQ(h->Top(), p.Y + knopf->Height() + H(10));
        else
            EXPECT_EQ(h->Top(), p.Y - H(10) - h->Height());
        EXPECT_TRUE(fenster->TimerLegendeBandPlan->Enabled());
        fenster->TimerLegendeBandPlan->Fire();
        EXPECT_TRUE(h->Visible());
        if (f.anzahl == 40) Speichere("cluster_karte_bandlegende", fenster.get());
        fenster->Panel103MouseLeave();
        EXPECT_FALSE(h->Visible());
    }
}

// The zoom adaption gives the band legend 22 units; the band bar's layout, which runs behind it in
// the classic layout, sets it to its own row again, so that it stays inside the bar. The new layout
// has no legend in the bar.
TEST_F(ClusterKarte, AfterTheZoomAdaptionTheBandLegendKeepsTheBandBarsRow) {
    for (enumFarbschema schema : {eFarbschemaBuntKV5, eFarbschemaBuntKV7}) {
        SCOPED_TRACE(Integer(schema));
        Setups().getLayout()->FarbschemaIntern = schema;
        const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
        Oeffne(1300, 760);
        Layout();
        TPanel* legende = fenster->panellegende;
        TPanel* leiste = fenster->panelClusterBandplan;
        const Integer vorher = legende->Height();
        // Twice: once as the window comes up, once more with nothing else changed.
        for (int i = 0; i < 2; ++i) {
            fenster->AnpassungNachZoom(true);
            Layout();
            if (neu) {
                EXPECT_FALSE(legende->Visible());
                continue;
            }
            ASSERT_TRUE(legende->Visible());
            EXPECT_EQ(legende->Height(), vorher);
            EXPECT_LT(legende->Height(), H(22));
            EXPECT_LE(legende->Top() + legende->Height(), leiste->ClientHeight());
            EXPECT_GE(legende->Top(), 0);
        }
        if (!neu) Speichere("cluster_karte_bandlegende_klassisch", fenster.get());
        fenster.reset();
    }
}

TEST_F(ClusterKarte, AResizeBurstAZoomAndADpiChangeGiveOneLayoutPassEach) {
    Oeffne(1000, 800);
    Warte(200);
    const Integer vorher = fenster->layoutdurchlaeufe;
    for (Integer i = 0; i < 100; ++i) fenster->SetClientSize(1000 + i % 7, 800 + i % 5);
    ASSERT_TRUE(PumpeBis([&] { return fenster->layoutdurchlaeufe > vorher; }));
    Warte(250);
    EXPECT_EQ(fenster->layoutdurchlaeufe, vorher + 1);
    const Integer nachZoom = fenster->layoutdurchlaeufe;
    fenster->AnpassungNachZoom(true);
    Warte(250);
    EXPECT_EQ(fenster->layoutdurchlaeufe, nachZoom + 1);
    fenster->DoFormAfterMonitorDpiChanged(fenster.get(), 96, 144);
    Warte(250);
    EXPECT_EQ(fenster->layoutdurchlaeufe, nachZoom + 2);
    // An inactive window only marks the adaption for later.
    fenster->SetAktiv(false);
    fenster->AnpassungNachZoom(false);
    EXPECT_TRUE(fenster->Form_anpassungnachzoomvorgemerkt);
    fenster->SetAktiv(true);
}

TEST_F(ClusterKarte, AWindowOutsideTheDesktopIsPulledInAndStoredBoundsThatDoNotFitMaximise) {
    Oeffne(800, 600);
    const Integer dl = ScreenSS().alldesktopleft(), dt = ScreenSS().alldesktoptop();
    const Integer dw = ScreenSS().alldesktopwidth(), dh = ScreenSS().alldesktopheight();
    fenster->SetBounds(dl + dw - 100, dt + dh - 50, std::min(800, dw), std::min(600, dh));
    fenster->ResetFensterGroesse();
    EXPECT_LE(fenster->Left() + fenster->Width(), dl + dw);
    EXPECT_LE(fenster->Top() + fenster->Height(), dt + dh);
    EXPECT_GE(fenster->Left(), dl);
    ToSetupClusterFenster f = *Setups().getClusterFenster();
    f.zaradorStateZoom = 1;
    f.zaradorLeftZoom = dl + 10;
    f.zaradorTopZoom = dt + 10;
    f.zaradorWidthZoom = 700;
    f.zaradorHeightZoom = 500;
    Setups().setClusterFenster(f);
    fenster->InitFensterGroesse_();
    EXPECT_EQ(fenster->WindowState(), wsNormal);
    EXPECT_EQ(fenster->Width(), 700);
    f.zaradorLeftZoom = dl + dw + 5000;
    Setups().setClusterFenster(f);
    fenster->InitFensterGroesse_();
    EXPECT_EQ(fenster->WindowState(), wsMaximized);
}

}  // namespace

namespace {

TEST_F(ClusterKarte, MoreMapSettingsOpenTheRightHandPanelWithItsMapGroup) {
    Oeffne();
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    ASSERT_TRUE(fenster->menKarteWeitere->Visible());
    ASSERT_NE(fenster->ClusterControlRechtsCtrl, nullptr);
    fenster->menKarteWeitere->Click();
    Warte(200);
    TRechtsCtrlInterface* r = fenster->GetSkalForm()->RechtsCtrl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IstSichtbar());
    EXPECT_GT(fenster->ClusterControlRechtsCtrl->IDRec.ID_Gruppe_Karte, 0);
}

// Each layout shows its own connection lamp; the classic one carries the built-in grey picture
// while no source is open.
TEST_F(ClusterKarte, TheClassicLayoutShowsItsOwnConnectionLamp) {
    for (const bool klassisch : {true, false}) {
        Setups().getLayout()->FarbschemaIntern = klassisch ? eFarbschemaKV2 : eFarbschemaBuntKV7;
        Setups().getLayout()->LayoutKv5_intern = klassisch ? 0 : 1;
        ASSERT_EQ(KV7Fkt(eKV7FktNurNeuLayout), !klassisch);
        Oeffne();
        fenster->TimerClusterUeberwachungTimer();
        EXPECT_EQ(fenster->imgVerbindung_alt->Visible(), klassisch) << klassisch;
        EXPECT_EQ(fenster->imgVerbindung_KV7->Visible(), !klassisch) << klassisch;
        EXPECT_EQ(fenster->LampenTag(), 0);
        if (klassisch) EXPECT_EQ(fenster->imgVerbindung_alt->Picture().Width(), 15);
        fenster.reset();
    }
}

TEST_F(ClusterKarte, TheClassicLayoutStaysPortraitWithASquareMapAndOneSplitField) {
    Setups().getLayout()->FarbschemaIntern = eFarbschemaKV2;
    Setups().getLayout()->LayoutKv5_intern = 0;
    ASSERT_FALSE(KV7Fkt(eKV7FktNurNeuLayout));
    Oeffne(1400, 800);
    Layout();
    EXPECT_FALSE(fenster->Breit());
    EXPECT_EQ(fenster->panelUnten->Align(), alBottom);
    // Other modes: a square of the smaller side.
    fenster->KartenmodusItem(1)->Click();
    fenster->TimerUntenLinksKarteResizeTimer();
    TPanel* a = fenster->panelUntenlinksKarte;
    const Integer seite = std::min(a->Width(), a->Height());
    EXPECT_EQ(fenster->panelKarteMitte->Width(), seite);
    EXPECT_EQ(fenster->panelKarteMitte->Height(), seite);
    // The classic layouts store the mode at every update.
    EXPECT_EQ(Setups().getClusterFenster()->ClusterKarteAnzeige, 1);
    // The map/statistics split always goes into the one field of the full size.
    TSplitter* s = fenster->Splitter1;
    s->MouseDown(mbLeft, ssLeft, 2, 20);
    s->MouseMove(ssLeft, -18, 20);
    s->MouseUp(mbLeft, ssLeft, -18, 20);
    EXPECT_EQ(Setups().getClusterFenster()->clusterSplitterKarteStatHauptMaxHochkant, fenster->panelUntenrechts->Width());
    EXPECT_EQ(Setups().getClusterFenster()->clusterSplitterKarteStatZoomHochkant, 0);
}

}  // namespace

namespace {

TEST_F(ClusterKarte, TheClassicFunctionButtonsTakeTheirCaptionWidthsAndLeaveTheViewButtonsRoom) {
    Setups().getLayout()->FarbschemaIntern = eFarbschemaKV2;
    Setups().getLayout()->LayoutKv5_intern = 0;
    for (Integer breite : {1400, 800}) {
        Oeffne(breite, 700);
        fenster->btnDXSpotClick();
        fenster->TimerClusterUeberwachungTimer();
        Layout();
        SCOPED_TRACE(breite);
        TPanel* rechts = fenster->panelschalterrechtskv4;
        Integer summe = 0;
        for (Integer i = 0; i < rechts->ControlCount(); ++i) {
            auto* b = dynamic_cast<TqkBitBtn*>(rechts->Controls(i));
            if (!b || !b->Visible()) continue;
            // Each button as wide as its caption with its margin: nothing cut.
            EXPECT_GE(b->Width(), fenster->Canvas().TextWidth(b->Caption()) + W(8)) << U(b->Caption());
            summe += b->Width();
        }
        EXPECT_TRUE(fenster->btnDXkv4->Visible());
        EXPECT_LT(fenster->btnHilfekv4->Width(), fenster->btnDXkv4->Width());
        // The function row stands below the view buttons, both whole.
        TPanel* links = fenster->panelschalterlinks;
        ASSERT_EQ(rechts->Parent(), links);
        EXPECT_EQ(rechts->Align(), alBottom);
        EXPECT_LE(summe, rechts->ClientWidth());
        for (TControl* c : std::initializer_list<TControl*>{fenster->btnMonitor, fenster->btnAlarm, fenster->btnDXSpot,
                                                            fenster->btnANNWWV}) {
            EXPECT_TRUE(c->Visible()) << U(c->Name());
            EXPECT_LE(c->Left() + c->Width(), links->Width()) << U(c->Name());
            EXPECT_LE(c->Top() + c->Height(), rechts->Top()) << U(c->Name());
        }
        EXPECT_LE(links->Top() + links->Height(), fenster->panelButtons->ClientHeight());
        // The classic monitor choice shows in the monitor view only, with the monitor menu; the
        // view buttons still stand whole beside it.
        TqkBitBtn* wahl = fenster->btnClustermonitorAnzeige;
        EXPECT_FALSE(wahl->Visible());
        fenster->btnMonitorClick();
        fenster->TimerClusterUeberwachungTimer();
        Layout();
        EXPECT_TRUE(wahl->Visible());
        EXPECT_EQ(wahl->qkMenue(), fenster->PopupClusterMonitor);
        EXPECT_EQ(wahl->Caption().rfind(Uebersetze(u"Anzeige"), 0), 0u) << U(wahl->Caption());
        EXPECT_LE(wahl->Left() + wahl->Width(), links->Left());
        EXPECT_LE(fenster->btnANNWWV->Left() + fenster->btnANNWWV->Width(), links->Width());
        // The row now has less room: what does not fit gives way to the menu, nothing is cut.
        fenster->TimerClusterUeberwachungTimer();
        Layout();
        Integer zeile = 0;
        for (Integer i = 0; i < rechts->ControlCount(); ++i)
            if (TControl* c = rechts->Controls(i); c->Visible()) {
                zeile += c->Width();
                EXPECT_GE(c->Left(), 0) << U(c->Name());
            }
        EXPECT_LE(zeile, rechts->ClientWidth());
        EXPECT_NE(fenster->btnFunktionen->Visible(), fenster->btnDXkv4->Visible());
        if (breite == 1400) EXPECT_TRUE(fenster->btnDXkv4->Visible());
        Speichere(breite == 800 ? "cluster_klassisch_800" : "cluster_klassisch_1400", fenster.get());
        fenster.reset();
    }
}

}  // namespace

namespace {

// The look step in the three kinds of layout: the bar keeps the window's own height (the layout
// engine's list step would make it as high as one button), everything of the bar fits into it,
// the page and list colours follow the layout, and the shaded frame stands behind the map only in
// the classic colourful schemes.
// The worked/confirmed table behind its interface (the statistics lists are a library above the
// cluster's): it keeps the colours the window gives it.
class TFarbTabelle final : public TLEStatTabelle {
public:
    explicit TFarbTabelle(TWinControl* parent) {
        panel = new TPanel(parent);
        panel->SetParent(parent);
        panel->SetAlign(alClient);
    }
    TWinControl* Control() override { return panel; }
    void Init(enumStatTyp, TdbProject*, enumStatTab, TColor, TColor, bool) override {}
    void SetColor(TColor b, TColor z, TColor d) override {
        basis = b;
        zweite = z;
        dritte = d;
    }
    void EinstellungenAusblenden() override {}
    void UpdateLEStatWin(bool, Integer, enumAktStatDBRefTyp, bool) override {}
    void Animation(bool, bool) override {}
    String getactivepagename() override { return String(); }
    void setactivepagename(const String&) override {}
    void StatTab2ActivePage() override {}
    void SpeichereStatTab() override {}
    void SeteTyp(enumStatTab) override {}
    void setDatenManuell(const TaktStatRec&) override {}
    void ReinitTabs() override {}
    void SetzeErlaubt(const String&, const String&) override {}
    Integer panelwidth() override { return 0; }
    Integer panelheight() override { return 0; }
    TPanel* panel = nullptr;
    TColor basis = 0, zweite = 0, dritte = 0;
};
class TFarbTabellen final : public IClusterStatTabellenFabrik {
public:
    std::unique_ptr<TLEStatTabelle> Erzeuge(TClusterBrow&, TWinControl* parent) override {
        auto t = std::make_unique<TFarbTabelle>(parent);
        letzte = t.get();
        return t;
    }
    TFarbTabelle* letzte = nullptr;
};

TEST_F(ClusterKarte, TheLookStepKeepsTheBarHeightAndColoursThePageInEveryLayout) {
    TFarbTabellen tabellen;
    TRolleEinsatz<IClusterStatTabellenFabrik> tabellenEinsatz{ClusterStatTabellenFabrikRolle(), tabellen};
    const struct {
        enumFarbschema schema;
        Integer kv5;
        const char* bild;
    } faelle[] = {{eFarbschemaBuntKV7, 1, "cluster_look_neu"},
                  {eFarbschemaBuntKV5, 1, "cluster_look_klassisch_bunt"},
                  {eFarbschemaKV2, 0, "cluster_look_klassisch"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bild);
        Setups().getLayout()->FarbschemaIntern = f.schema;
        Setups().getLayout()->LayoutKv5_intern = f.kv5;
        ToSetupCluster c = *Setups().getCluster();
        c.Farben.FarbeUntergrund_gc = RGBc(250, 240, 200);
        Setups().setCluster(c);
        const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
        Oeffne(1300, 760);
        const TColor seite = Setups().HintergrundColor_gc(true, eFarbschemaNo);
        EXPECT_EQ(fenster->pFormCluster_->Color(), seite);
        EXPECT_EQ(fenster->Brow->Color(), neu ? seite : RGBc(250, 240, 200));
        // The oldest scheme: its title with the own call at the right edge, the 20-unit margins
        // beside the working area in its colour; the other schemes show neither.
        const bool aeltestes = f.schema == eFarbschemaKV2;
        EXPECT_EQ(fenster->panelbrowobenkv4->Visible(), aeltestes);
        for (TPanel* rand : {fenster->prandlinkskv4, fenster->prandrechtskv4_}) {
            EXPECT_EQ(rand->Visible(), aeltestes) << U(rand->Name());
            EXPECT_EQ(rand->Color(), fenster->pFormCluster_->Color()) << U(rand->Name());
        }
        if (aeltestes) {
            EXPECT_EQ(fenster->prandlinkskv4->Width(), W(20));
            TLabel* call = fenster->lCall;
            EXPECT_EQ(U(call->Caption()), U(Setups().GetGlobCall(true, false, nullptr)));
            EXPECT_EQ(U(fenster->lUtils->Caption()), U(Uebersetze(u"Korvane für")));
            EXPECT_EQ(call->Left() + call->Width(), fenster->panelbrowobenkv4->ClientWidth());
            EXPECT_EQ(fenster->lUtils->Left() + fenster->lUtils->Width() + W(20), call->Left());
        }
        // The list's side margins: 30 units in the classic layouts; the new layout hides them and
        // keeps 10 units of margin on either side of the list.
        for (TPanel* rand : {fenster->panelbrowlinks, fenster->panelbrowrechts}) {
            EXPECT_EQ(rand->Visible(), !neu) << U(rand->Name());
            if (!neu) EXPECT_EQ(rand->Width(), W(30));
        }
        if (neu) {
            EXPECT_EQ(fenster->Panel2->Margins().Left(), W(10));
            EXPECT_EQ(fenster->Panel2->Margins().Right(), W(10));
        }
        // The table's strip takes the statistics side's colour; its rows a shade of it and silver
        // in the oldest scheme, a shade of the list's colour and that colour in the others.
        ASSERT_NE(tabellen.letzte, nullptr);
        const TColor basis = fenster->panelUntenrechts->Color();
        EXPECT_EQ(tabellen.letzte->basis, basis);
        EXPECT_EQ(tabellen.letzte->zweite, aeltestes ? Grafik().GetColorProzent_gc(basis, 20)
                                                     : Grafik().GetColorProzent_gc(RGBc(250, 240, 200), 40));
        EXPECT_EQ(tabellen.letzte->dritte, aeltestes ? clSilver : RGBc(250, 240, 200));
        // The classic disconnect button of the TNC strip is flat with rounded corners after the
        // oldest scheme.
        EXPECT_EQ(fenster->btnTrennen_alt->qkFlatround(), !aeltestes);
        // Pause and resume: in the connection row in the new layout, after the view buttons in the
        // classic ones, both at one place.
        fenster->TimerClusterUeberwachungTimer();
        if (neu) {
            EXPECT_EQ(fenster->btnStop->Parent(), fenster->btnPauseUG);
            EXPECT_EQ(fenster->btnStart->Parent(), fenster->btnPauseUG);
        } else {
            EXPECT_EQ(fenster->btnStop->Parent(), fenster->panelschalterlinks);
            EXPECT_TRUE(fenster->btnStop->Visible());
            TControl* letzter = fenster->btnTX->Visible() ? static_cast<TControl*>(fenster->btnTX) : fenster->btnANNWWV;
            EXPECT_EQ(fenster->btnStop->Left(), letzter->Left() + letzter->Width());
            EXPECT_EQ(fenster->btnStop->Top(), fenster->btnMonitor->Top());
            EXPECT_EQ(fenster->btnStart->BoundsRect(), fenster->btnStop->BoundsRect());
            EXPECT_EQ(fenster->btnStop->Font().Color(), fenster->btnMonitor->Font().Color());
        }
        // Right after creation and after the zoom adaption the module runs at every show.
        for (bool zoom : {false, true}) {
            SCOPED_TRACE(zoom);
            if (zoom) fenster->AnpassungNachZoom(true);
            fenster->TimerClusterUeberwachungTimer();
            Layout();
            TPanel* bar = fenster->panelButtons;
            EXPECT_EQ(bar->Height(), neu ? H(100) : zoom ? H(105) : fenster->UntenHoehe());
            TPanel* links = fenster->panelschalterlinks;
            TPanel* rechts = fenster->panelschalterrechtskv4;
            EXPECT_LE(links->Top() + links->Height(), bar->ClientHeight());
            EXPECT_LE(fenster->btnMonitor->Top() + fenster->btnMonitor->Height(), rechts->Top());
            if (!neu) {
                TPanel* radio = fenster->paneltnctelnet_alt;
                EXPECT_TRUE(radio->Visible());
                EXPECT_GE(radio->Top(), fenster->btnMonitor->Top() + fenster->btnMonitor->Height());
                EXPECT_LE(radio->Top() + radio->Height(), rechts->Top());
            }
            for (Integer i = 0; i < rechts->ControlCount(); ++i)
                if (TControl* k = rechts->Controls(i); k->Visible())
                    EXPECT_LE(k->Top() + k->Height(), rechts->ClientHeight()) << U(k->Name());
        }
        // The shaded frame: one pixel left of and above the map, nine units beyond it.
        TControl* box = fenster->panelSatKv3Box;
        const bool rahmen = f.schema == eFarbschemaBuntKV5;
        EXPECT_EQ(box->Visible(), rahmen);
        if (rahmen) {
            TPanel* m = fenster->panelKarteMitte;
            EXPECT_EQ(box->BoundsRect(), Rect(m->Left() - 1, m->Top() - 1, m->Left() - 1 + m->Width() + W(9),
                                              m->Top() - 1 + m->Height() + H(9)));
        }
        Speichere(f.bild, fenster.get());
        fenster.reset();
    }
}

// The zoom adaption's sizes: those of both layouts, then each layout's own; a window not in use
// only marks the adaption for later.
TEST_F(ClusterKarte, TheZoomAdaptionSizesTheControlsOfEachLayout) {
    for (enumFarbschema schema : {eFarbschemaBuntKV7, eFarbschemaBuntKV5}) {
        SCOPED_TRACE(Integer(schema));
        Setups().getLayout()->FarbschemaIntern = schema;
        const bool neu = KV7Fkt(eKV7FktNurNeuLayout);
        Oeffne(1300, 760);
        fenster->SetAktiv(false);
        fenster->btnMonitor->SetWidth(33);
        fenster->AnpassungNachZoom(false);
        EXPECT_TRUE(fenster->Form_anpassungnachzoomvorgemerkt);
        EXPECT_EQ(fenster->btnMonitor->Width(), 33);
        fenster->SetAktiv(true);
        fenster->AnpassungNachZoom(false);
        EXPECT_FALSE(fenster->Form_anpassungnachzoomvorgemerkt);
        for (TControl* b : std::initializer_list<TControl*>{fenster->btnMonitor, fenster->btnAlarm, fenster->btnDXSpot,
                                                            fenster->btnANNWWV})
            EXPECT_EQ(b->Width(), W(80)) << U(b->Name());
        EXPECT_EQ(fenster->btnClustermonitorAnzeige->Width(), W(74));
        EXPECT_EQ(fenster->cAlarmUrsache->Width(), W(88));
        EXPECT_EQ(fenster->panelclustertext->Height(), H(25));
        EXPECT_EQ(fenster->panelAlarmursache->Height(), H(14));
        // The function buttons take the page's look: the whole page under them in the new layout,
        // its light pages in the classic ones.
        for (Integer i = 0; i < fenster->panelschalterrechtskv4->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TqkBitBtn*>(fenster->panelschalterrechtskv4->Controls(i)))
                EXPECT_EQ(b->zeigehauptuntergrund_startseiten,
                          neu ? eButtonUntergrund_AllPseiten : eButtonUntergrund_AllePSeitenhell)
                    << U(b->Name());
        // A device context of another resolution: the classic coloured bar takes its height again;
        // the new layout's bar is left as it is.
        const Integer bar = fenster->panelButtons->Height();
        fenster->panelButtons->SetHeight(H(60));
        fenster->resizePanelButtons();
        ASSERT_EQ(H(100), 100);
        EXPECT_EQ(fenster->panelButtons->Height(), neu ? H(60) : H(105));
        fenster->panelButtons->SetHeight(bar);
        if (neu) {
            EXPECT_EQ(fenster->Panel2->Margins().Left(), W(10));
            EXPECT_EQ(fenster->panelButtons->Margins().Left(), W(10) + 1);
            EXPECT_EQ(fenster->panelschalterrechtskv4->Margins().Top(), H(10));
            EXPECT_EQ(fenster->imgVerbindung_KV7->Height(), H(15));
            EXPECT_EQ(fenster->btnKarteMenue->Width(), W(20));
        } else {
            EXPECT_EQ(fenster->btnStop->Width(), W(40));
            EXPECT_EQ(fenster->btnSimulation->Width(), W(82));
            EXPECT_EQ(fenster->btnMonitor->Height(), H(20));
            EXPECT_EQ(fenster->btnKarteMenue->Width(), W(39));
            EXPECT_EQ(fenster->btnKarteMenue->Height(), H(30));
            EXPECT_EQ(fenster->panelButtons->Height(), H(105));
            EXPECT_EQ(fenster->btnTrennenUG->Width(), W(70));
            // The classic source buttons keep their widths in a row; the panel ends after them.
            fenster->TimerClusterUeberwachungTimer();
            Integer rechts = fenster->btnTrennenUG->Left() + fenster->btnTrennenUG->Width(), x = 0;
            for (TqkBitBtn* b : {fenster->btnclusterTNC, fenster->btnClusterTelnet1, fenster->btnClusterTelnet2,
                                 fenster->btnClusterCloud, fenster->btnClusterDigi1}) {
                if (!b->Visible()) continue;
                EXPECT_EQ(b->Left(), x) << U(b->Name());
                x += b->Width();
                rechts = std::max(rechts, x);
            }
            EXPECT_EQ(fenster->btnclusterTNC->Width(), W(28));
            EXPECT_EQ(fenster->panelclusterschalterneu->Width(), rechts + 2);
        }
        fenster.reset();
    }
}

}  // namespace
