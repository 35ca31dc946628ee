// The cluster pane's activity map: the mode it opens in, the extent and data level of each mode,
// the 10-second refresh, the colours it hands to the map engine, the right click and the skipped
// drawing while the button bar moves.
#include "test_cluster_fixture.h"

#include "entry/panes/le_karten_rolle.h"
#include "foundation/dictionary.h"

#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace {

// The map engine as the map module will put it in: draws a locator grid into the pane's map
// panel, with the squares of the activity data coloured, and writes down what it is told.
class TTestKarte : public TLEKarteEngineNull {
public:
    explicit TTestKarte(TWinControl* panel) {
        bild = new TPaintBox(panel);
        bild->SetParent(panel);
        bild->SetAlign(alClient);
        bild->OnPaint = [this](TObject*) { Male(); };
        bild->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
            if (b == mbRight && OnRechtsKlick) OnRechtsKlick(x, y);
        };
    }
    void SetLandabgrenzung(Integer k) override { km.push_back(k); }
    void resetzoomfaktor() override { ++zoomreset; }
    void setAktivitaet(Byte a) override { aktivitaet = a; }
    void setFarben(TColor l, TColor w, TColor c, bool f, Integer m) override {
        land = l, wasser = w, loc = c, fett = f, muster = m;
    }
    void zeichnealle() override {
        ++gezeichnet;
        bild->Invalidate();
    }
    void Male() {
        TCanvas& c = bild->Canvas();
        const Integer b = bild->Width(), h = bild->Height();
        c.Brush().SetColor(land == kKeineSpezialFarbe ? RGB(230, 230, 230) : land);
        c.FillRect(TRect{0, 0, b, h});
        // 18 × 18 fields of the locator grid, the active ones by their number of spots.
        const Integer fb = std::max<Integer>(1, b / 18), fh = std::max<Integer>(1, h / 18);
        for (const auto& [x, y, n] : felder) {
            c.Brush().SetColor(n >= 14 ? RGB(255, 58, 50) : n >= 8 ? RGB(255, 221, 30) : RGB(9, 162, 23));
            c.FillRect(TRect{x * fb, y * fh, (x + 1) * fb, (y + 1) * fh});
        }
        c.Pen().SetColor(loc == kKeineSpezialFarbe ? RGB(120, 120, 160) : loc);
        for (Integer i = 0; i <= 18; ++i) {
            c.MoveTo(i * fb, 0);
            c.LineTo(i * fb, h);
            c.MoveTo(0, i * fh);
            c.LineTo(b, i * fh);
        }
    }
    TPaintBox* bild = nullptr;
    std::vector<Integer> km;
    int zoomreset = 0, gezeichnet = 0;
    Byte aktivitaet = 0;
    TColor land = 0, wasser = 0, loc = 0;
    bool fett = false;
    Integer muster = -1;
    std::vector<std::tuple<Integer, Integer, Integer>> felder;
};

class ClusterKarteTest : public ClusterTest {
protected:
    void SetUp() override {
        ClusterTest::SetUp();
        einsatz_ = std::make_unique<TRolleEinsatz<ILEKarten>>(LEKartenRolle(), karten_);
        dienste->aktivitaetErstellen = [this](ILEKarteEngine& k, Integer ebene) {
            ebenen.push_back(ebene);
            static_cast<TTestKarte&>(k).felder = {{9, 4, 3}, {10, 4, 9}, {9, 5, 15}, {4, 6, 2}, {3, 6, 8}, {13, 12, 1}};
        };
        Spots({{"K1ABC", "14.025", "DX de W1AW:  14025.0  K1ABC  1200Z", "", 'C'}});
    }
    void TearDown() override {
        w.reset();
        einsatz_.reset();
        ClusterTest::TearDown();
    }
    TTestKarte* karte = nullptr;
    std::vector<Integer> ebenen;

private:
    // Stands in for the map module: the activity map is a test engine.
    struct TKarten final : TLEKartenNull {
        ClusterKarteTest& t;
        explicit TKarten(ClusterKarteTest& test) : t(test) {}
        std::unique_ptr<ILEKarteEngine> ErzeugeClusterKarte(TLogEingabeAM*, TWinControl* panel) override {
            auto k = std::make_unique<TTestKarte>(panel);
            t.karte = k.get();
            return k;
        }
    } karten_{*this};
    std::unique_ptr<TRolleEinsatz<ILEKarten>> einsatz_;
};

TEST_F(ClusterKarteTest, AStoredModeBelow10OpensTheWorldWithoutTheRefresh) {
    Setups().getClusterFenster()->ClusterKarteAnzeigeLE = 5;
    OeffneMitCluster();
    w->forminitok = true;
    f->UmschaltungKarte(true);
    ASSERT_NE(karte, nullptr);
    TLEControlKarte& k = *LEControlKarte(w.get());
    EXPECT_EQ(k.Clusterkartemodus, 10);
    EXPECT_TRUE(f->menClusterKarteModus[0]->Checked());
    EXPECT_FALSE(k.TimerLocanzeige->Enabled());
    EXPECT_TRUE(karte->km.empty());
    EXPECT_EQ(karte->aktivitaet, 1);
    EXPECT_FALSE(f->BrowCluster->Visible());
    EXPECT_TRUE(f->panelClusterKarte->Visible());
    EXPECT_TRUE(f->cClustermap2_->Checked());
    EXPECT_TRUE(f->menLEClustermap->Checked());
    // No colours set, highlight off: white land.
    EXPECT_EQ(karte->land, TColor(0xFFFFFF));
    EXPECT_FALSE(karte->fett);
    // Any menu choice starts the refresh.
    f->menClusterKarteModus[0]->Click();
    EXPECT_TRUE(k.TimerLocanzeige->Enabled());
    EXPECT_EQ(ebenen, std::vector<Integer>{32});
    f->menClusterKarteModus[2]->Click();  // 1000 km
    Application->ProcessMessages();
    f->TimerUeberwachung();
    Foto(w.get(), "cluster_aktivitaetskarte");
    // Off: the list is back, the refresh stops.
    f->UmschaltungKarte(false);
    EXPECT_TRUE(f->BrowCluster->Visible());
    EXPECT_FALSE(k.TimerLocanzeige->Enabled());
}

TEST_F(ClusterKarteTest, EachModeHasItsExtentAndDataLevel) {
    OeffneMitCluster();
    w->forminitok = true;
    f->UmschaltungKarte(true);
    ASSERT_NE(karte, nullptr);
    struct {
        Integer tag, km, ebene;
        Byte aktivitaet;
    } faelle[] = {
        {11, 3000, 32, 2}, {12, 1000, 4, 3}, {13, 500, 4, 3}, {14, 6000, 32, 2}, {15, 6000, 32, 2},
    };
    for (const auto& fa : faelle) {
        karte->km.clear();
        ebenen.clear();
        LEControlKarte(w.get())->WechsleClusterKarte(fa.tag);
        EXPECT_EQ(LEControlKarte(w.get())->Clusterkartemodus, fa.tag);
        ASSERT_FALSE(karte->km.empty()) << fa.tag;
        EXPECT_EQ(karte->km.back(), fa.km) << fa.tag;
        EXPECT_EQ(ebenen, std::vector<Integer>{fa.ebene}) << fa.tag;
        EXPECT_EQ(karte->aktivitaet, fa.aktivitaet) << fa.tag;
    }
    // A tag below 10 is raised to the world.
    LEControlKarte(w.get())->WechsleClusterKarte(3);
    EXPECT_EQ(LEControlKarte(w.get())->Clusterkartemodus, 10);
    // The highlight: black bold locators, no land colour.
    f->menClusterKarteLocatorschwarz_alt->Click();
    EXPECT_TRUE(karte->fett);
    EXPECT_EQ(karte->loc, TColor(0));
    EXPECT_EQ(karte->land, kKeineSpezialFarbe);
    // Stored colours go to the engine as they are.
    Setups().getClusterFenster()->KarteFestland_bunt_gc = RGB(200, 220, 180);
    Setups().getClusterFenster()->KarteWasser_bunt_gc = RGB(150, 190, 240);
    LEControlKarte(w.get())->updateLEKarteCluster(true);
    EXPECT_EQ(karte->land, RGB(200, 220, 180));
    EXPECT_EQ(karte->wasser, RGB(150, 190, 240));
    // While the button bar moves, drawing requests are skipped.
    const int vorher = karte->gezeichnet;
    f->panelClusterunten_->Close(true);
    f->panelClusterunten_->Open(false);
    if (f->panelClusterunten_->InAction()) {
        LEControlKarte(w.get())->zeichneLEKarteCluster();
        EXPECT_EQ(karte->gezeichnet, vorher);
    }
}

TEST_F(ClusterKarteTest, ARightClickOnTheMapAsksForTheMapMenu) {
    OeffneMitCluster();
    w->forminitok = true;
    f->UmschaltungKarte(true);
    ASSERT_NE(karte, nullptr);
    // The menu is answered with the 500 km view.
    std::vector<TPopupMenu*> menues;
    TDialogResponder alt = SetDialogResponder([&menues](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind != dkMenu) {
            a.Answered = false;
            return a;
        }
        menues.push_back(r.Menu);
        a.Button = Uebersetze(u"Aktivität Umkreis 500 km");
        return a;
    });
    karte->bild->OnMouseDown(karte->bild, mbLeft, TShiftState{}, 10, 10);
    EXPECT_TRUE(menues.empty());
    karte->bild->OnMouseDown(karte->bild, mbRight, TShiftState{}, 10, 10);
    SetDialogResponder(alt);
    ASSERT_EQ(menues.size(), 1u);
    EXPECT_EQ(menues[0], f->PopupClusterKarte);
    EXPECT_EQ(LEControlKarte(w.get())->Clusterkartemodus, 13);
    ASSERT_FALSE(karte->km.empty());
    EXPECT_EQ(karte->km.back(), 500);
}

}  // namespace
