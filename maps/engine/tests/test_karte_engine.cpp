// The map engine: its projections at known points and back, the fitted zoom and its bounds, the
// area limits around the own station, the visibility of locators at the edges of a zoomed map, a
// drawn picture's pixels (locator grid, background, a highlighted field, the cluster's activity
// blocks, the rounded corners) and the interactive drag and wheel.
#include "maps/engine/karte_engine.h"

#include "cluster/cluster_locanzeige.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using TK = TKarteAllBasis;

// A map without controls: it draws into its transfer bitmap only.
std::unique_ptr<TKarteallInterface> OhneFenster(Integer w, Integer h) {
    return std::make_unique<TKarteallInterface>(eKarteWo_BrowGrid, nullptr, nullptr, 0, 0, 0, 0, false, true, w, h, 0);
}

TEST(KarteProjektion, TheWorldMapAtZoomOnePutsKnownPointsOnTheirPixels) {
    auto k = OhneFenster(800, 400);
    k->d_zoomfaktor = 1;
    struct {
        float lon, lat;
        Integer x, y;
    } const faelle[] = {
        {-160, 90, 630, 35},  {0, 0, 12150, 6515},      {180, 0, 25110, 6515},
        {-165, 0, 266, 6515},  // west of 160° W wraps to the right end: 26190 − 25924
        {-170, 0, 25830, 6515},  // below 25924: not wrapped
    };
    for (const auto& f : faelle) {
        Integer x = 0, y = 0;
        k->longlat2xiyi(f.lon, f.lat, x, y);
        EXPECT_EQ(x, f.x) << f.lon;
        EXPECT_EQ(y, f.y) << f.lon;
    }
    // The offsets shift the picture.
    k->i_zoomoffsetx = 100;
    k->i_zoomoffsety = 30;
    Integer x = 0, y = 0;
    k->longlat2xiyi(0, 0, x, y);
    EXPECT_EQ(x, 12050);
    EXPECT_EQ(y, 6485);
    // Back: the latitude comes positive to the south.
    double lon = 0, lat = 0;
    k->longlat2xiyi(12, 50, x, y);
    ASSERT_TRUE(k->xiyi2longlat(x, y, lon, lat));
    EXPECT_NEAR(lat, -50, 0.02);
    EXPECT_NEAR(lon, 12, 0.02);
}

TEST(KarteProjektion, EveryKindOfMapTurnsItsPixelsBackIntoTheirPositions) {
    struct {
        Byte art;
        double toleranz;
    } const arten[] = {{0, 0.3}, {1, 0.6}, {2, 1.2}};
    const double punkte[][2] = {{10, 50}, {-40, 30}, {60, -20}, {3, 40}};
    for (const auto& a : arten) {
        auto k = OhneFenster(800, 600);
        k->SetStandort(u"JO51", 0, 0);
        k->SetDarstellungsart(a.art, false);
        k->resetzoomfaktor();
        for (const auto& p : punkte) {
            Integer x = 0, y = 0;
            k->longlat2xiyi(float(p[0]), float(p[1]), x, y);
            double lon = 0, lat = 0;
            ASSERT_TRUE(k->xiyi2longlat(x, y, lon, lat)) << int(a.art) << " " << p[0];
            // A pixel of the fitted map is a few tenths of a degree.
            EXPECT_NEAR(lon, p[0], a.toleranz * 2) << int(a.art) << " " << p[0];
            EXPECT_NEAR(-lat, p[1], a.toleranz) << int(a.art) << " " << p[0];
        }
    }
    // Azimuthal: the centre (the own station) is the picture's centre, a point due north lies
    // straight above it, and the horizontal line through the centre gives no position.
    auto k = OhneFenster(800, 600);
    k->SetStandort(u"JO51", 0, 0);
    k->SetDarstellungsart(2, false);
    k->resetzoomfaktor();
    float W = 0, H = 0;
    k->GetWidthHeightAktzoom(W, H);
    Integer x = 0, y = 0, xn = 0, yn = 0;
    k->longlat2xiyi(float(k->EigLaengeGrad()), float(k->EigBreiteGrad()), x, y);
    EXPECT_NEAR(x, W / 2, 1);
    EXPECT_NEAR(y, H / 2, 1);
    k->longlat2xiyi(float(k->EigLaengeGrad()), 89, xn, yn);
    EXPECT_NEAR(xn, x, 1);
    EXPECT_LT(yn, y - 50);
    double lon = 0, lat = 0;
    EXPECT_FALSE(k->xiyi2longlat(x + 40, Integer(H / 2), lon, lat));
    // Globe: a point 120° east of the centre meridian is pressed onto the right rim.
    k->SetDarstellungsart(1, false);
    k->resetzoomfaktor();
    k->GetWidthHeightAktzoom(W, H);
    k->longlat2xiyi(float(k->EigLaengeGrad() + 120), 0, x, y);
    EXPECT_NEAR(x, W / 2 + H / 2, 1);
}

TEST(KarteZoom, TheFittedZoomAndTheBoundsOfThePositioningAndTheWheel) {
    auto k = OhneFenster(800, 400);
    k->resetzoomfaktor();
    EXPECT_DOUBLE_EQ(k->d_zoomfaktor, 800.0 / 25924);
    k->SetDarstellungsart(1, false);
    k->resetzoomfaktor();
    EXPECT_DOUBLE_EQ(k->d_zoomfaktor, 400.0 / 13000);
    EXPECT_TRUE(k->CheckZoomOffset());  // the globe needs no correction
    k->SetDarstellungsart(0, false);

    // Positioning never goes above 0.1; a negative zoom asks for exactly that.
    k->d_zeigePositionLongitude = 10;
    k->d_zeigePositionLatitude = 50;
    k->setPositionZoomOffset(-1, 0, 0);
    EXPECT_DOUBLE_EQ(k->d_zoomfaktor, 0.1);
    Integer x = 0, y = 0;
    k->longlat2xiyi(10, 50, x, y);
    EXPECT_NEAR(x, 400, 1);  // the position in the middle
    EXPECT_NEAR(y, 200, 1);
    k->incZoomFaktor(0.5f, 0, 0, 0);
    EXPECT_DOUBLE_EQ(k->d_zoomfaktor, 0.05);
    k->incZoomFaktor(3.0f, 0, 0, 0);
    EXPECT_DOUBLE_EQ(k->d_zoomfaktor, 0.1);

    // One wheel notch: 15 % in or out.
    k->d_zoomfaktor = 0.04;
    k->zoomInteraktiv(TPoint(400, 200), true);
    EXPECT_NEAR(k->d_zoomfaktor, 0.046, 1e-6);
    k->d_zoomfaktor = 0.04;
    k->zoomInteraktiv(TPoint(400, 200), false);
    EXPECT_NEAR(k->d_zoomfaktor, 0.034, 1e-6);

    // The offsets stay inside the zoomed map.
    k->d_zoomfaktor = 0.1;
    k->i_zoomoffsetx = 100000;
    k->i_zoomoffsety = -5;
    EXPECT_FALSE(k->CheckZoomOffset());
    EXPECT_EQ(k->i_zoomoffsetx, Integer(std::trunc(2592.4 - 800)));
    EXPECT_EQ(k->i_zoomoffsety, 0);
    EXPECT_TRUE(k->CheckZoomOffset());
}

TEST(KarteRegionen, TheCirclesAroundTheOwnStationZoomInStepByStepAndKeepItInView) {
    auto k = OhneFenster(598, 300);
    k->SetLandabgrenzung(TK::eKarteLandabgrenzungwelt, u"JO51");
    EXPECT_DOUBLE_EQ(k->d_zoomfaktor, std::min(598.0 / 25924, 300.0 / 13000));
    EXPECT_EQ(k->GetLandabgrenzungEingestellt(), TK::eKarteLandabgrenzungwelt);

    // 1000 km at 60° N: a box 2000 km wide on that parallel, kept within the map.
    k->SetLandabgrenzung(TK::eKarteLandabgrenzung1000, u"KP20");
    const double b = std::abs(std::cos(k->EigBreiteGrad() * 0.017453292519943295)) * 40075.217747508315;
    EXPECT_NEAR(k->LandAbgrenzung.maxx - k->LandAbgrenzung.minx, 2000 / b, 1e-6);
    EXPECT_NEAR(k->LandAbgrenzung.maxy - k->LandAbgrenzung.miny, 0.049906153, 1e-6);
    EXPECT_GE(k->LandAbgrenzung.minx, 0);
    EXPECT_LE(k->LandAbgrenzung.maxx, 1);

    const TK::enumKarteLandabgrenzung kreise[] = {TK::eKarteLandabgrenzung10000, TK::eKarteLandabgrenzung6000,
                                                  TK::eKarteLandabgrenzung3000, TK::eKarteLandabgrenzung1000,
                                                  TK::eKarteLandabgrenzung500};
    double vorher = 0;
    for (const auto e : kreise) {
        k->SetLandabgrenzung(e, u"JO51");
        EXPECT_GE(k->d_zoomfaktor, vorher) << int(e);
        EXPECT_LE(k->d_zoomfaktor, TK::MaxAutoZoom) << int(e);
        vorher = k->d_zoomfaktor;
        // The own station stays in the picture, near its middle unless a map edge holds it.
        Integer x = 0, y = 0;
        k->longlat2xiyi(float(k->EigLaengeGrad()), float(k->EigBreiteGrad()), x, y);
        EXPECT_TRUE(k->PosSichtbar(x, y, 598, 300, 0, 0)) << int(e) << " " << x << "," << y;
        // The box is within the picture.
        EXPECT_LE((k->LandAbgrenzung.maxx - k->LandAbgrenzung.minx) * 25924 * k->d_zoomfaktor, 598 + 1) << int(e);
        EXPECT_LE((k->LandAbgrenzung.maxy - k->LandAbgrenzung.miny) * 13000 * k->d_zoomfaktor, 300 + 1) << int(e);
    }
    EXPECT_LT(k->GetLandabgrenzungEingestellt(), TK::eKarteLandabgrenzungwelt);
    k->ResetLandabgrenzungEingestellt();
    EXPECT_EQ(k->GetLandabgrenzungEingestellt(), TK::eKarteLandabgrenzungNichtEingestellt);
}

TEST(KarteRegionen, ALocatorIsVisibleWhileItsSquareLiesInsideTheZoomedPicture) {
    auto k = OhneFenster(598, 300);
    k->SetLandabgrenzung(TK::eKarteLandabgrenzungwelt, u"JO51");
    for (const char16_t* l : {u"JO51", u"PM95", u"FN42", u"QF56"}) EXPECT_TRUE(k->LocSichtbar(l)) << StringToUtf8(l);
    // Zoomed to 0.1 around JO51 (11° E, 51.5° N): 83° × 41.6° are visible, 30.6° W to 52.5° E.
    k->SetLandabgrenzung(TK::eKarteLandabgrenzung1000, u"JO51");
    ASSERT_DOUBLE_EQ(k->d_zoomfaktor, 0.1);
    EXPECT_TRUE(k->LocSichtbar(u"JO51"));
    EXPECT_TRUE(k->LocSichtbar(u"KP20"));
    EXPECT_TRUE(k->LocSichtbar(u"LN64"));   // 52° E: its south-west corner is just inside
    EXPECT_FALSE(k->LocSichtbar(u"LN74"));  // 54° E: outside
    EXPECT_FALSE(k->LocSichtbar(u"PM95"));
    EXPECT_FALSE(k->LocSichtbar(u"ZZ99"));  // no locator
}

TEST(KarteLeben, APanelFreedBeforeItsMapLeavesTheMapWithoutPictureAndNothingIsFreedTwice) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 300, 200);
    form.Show();
    auto k = std::make_unique<TKarteallInterface>(eKarteWo_Undefined, &form, panel, 0, 0, 0, 0, false, false, 0, 0, 0);
    ASSERT_NE(k->_GetKarteImage(), nullptr);
    EXPECT_EQ(k->_GetKarteImage()->Parent(), panel);
    delete panel;
    EXPECT_EQ(k->_GetKarteImage(), nullptr);
    EXPECT_EQ(k->GetOwner(), &form);
    k->setKarteRect(0, 0, 300, 200);
    k->resetzoomfaktor();
    k->stopzeichnen = false;
    k->zeichnealle();  // no picture to draw into
    EXPECT_EQ(k->ZeichnungenAnzahl, 0);
    k.reset();
}

// A map on a panel of a shown form, with the test's own colours.
class KarteBild : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(0, 0, 700, 400);
        panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 598, 300);
        form.Show();
        k = std::make_unique<TKarteallInterface>(eKarteWo_Undefined, &form, panel, 0, 0, 0, 0, false, false, 0, 0, 0);
        k->SpezialFarbeWasser = kWasser;
        k->SpezialFarbeLoc = kLoc;
        k->initZeichnung_(false, false, false, false, false, true, false, false, false, false, false, 0, nullptr, 0);
        k->setKarteRect(0, 0, 598, 300);
        k->SetLandabgrenzung(TK::eKarteLandabgrenzungwelt, u"JO51");
    }
    TColor Pixel(float lon, float lat) {
        Integer x = 0, y = 0;
        k->longlat2xiyi(lon, lat, x, y);
        return k->_GetKarteImage()->Picture().Bitmap().Canvas().Pixels(x, y);
    }
    TColor Pixel(Integer x, Integer y) { return k->_GetKarteImage()->Picture().Bitmap().Canvas().Pixels(x, y); }
    void Bild(const char16_t* name) {
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(&form, name);
    }

    static constexpr TColor kWasser = 0xF0DCC8, kLoc = 0x800000;
    TForm form{nullptr};
    TPanel* panel = nullptr;
    std::unique_ptr<TKarteallInterface> k;
};

TEST_F(KarteBild, NothingIsDrawnWhileDrawingIsStopped) {
    k->zeichnealle();
    EXPECT_EQ(k->ZeichnungenAnzahl, 0);
    EXPECT_EQ(k->GetKarteImageBmpWidth(), 0);
}

TEST_F(KarteBild, TheLocatorGridStandsWhereTheProjectionSaysAndAFieldCanBeHighlighted) {
    k->stopzeichnen = false;
    k->zeichnealle();
    ASSERT_GE(k->ZeichnungenAnzahl, 1);
    TImage* bild = k->_GetKarteImage();
    EXPECT_EQ(bild->Width(), 598);
    EXPECT_EQ(bild->Height(), 299);  // 13000 × 598 / 25924, cut
    EXPECT_EQ(k->GetKarteImageBmpWidth(), 598);
    // Field edges every 20° from 160° W and every 10° from the pole; the fields' insides are water.
    for (float lon : {-160.f, -100.f, 20.f, 140.f}) EXPECT_EQ(Pixel(lon, 45.f), kLoc) << lon;
    for (float lat : {60.f, 0.f, -40.f}) EXPECT_EQ(Pixel(15.f, lat), kLoc) << lat;
    EXPECT_EQ(Pixel(10.f, 45.f), kWasser);
    EXPECT_EQ(Pixel(-150.f, -25.f), kWasser);
    // The own station's red cross.
    EXPECT_EQ(Pixel(float(k->EigLaengeGrad()), float(k->EigBreiteGrad())), TColor(0x0000FF));

    // "JO" filled: its inside takes the colour, the neighbours do not.
    k->ZeichneLocFeld(u"JO", true, 0x00FF00);
    EXPECT_EQ(Pixel(10.f, 55.f), TColor(0x00FF00));
    EXPECT_EQ(Pixel(5.f, 58.f), TColor(0x00FF00));
    EXPECT_EQ(Pixel(30.f, 55.f), kWasser);
    EXPECT_EQ(Pixel(10.f, 45.f), kWasser);
    Bild(u"karte_engine_locatorfeld");
}

TEST_F(KarteBild, TheClusterActivityColoursTheBlocksOfTheLocatorDisplayTable) {
    {
        TdbLocAnzeige t;
        t.LeereTabelle(false);
        for (const auto& [loc, farbe] : {std::pair{u"JO50", 0x00C000}, std::pair{u"PM55", 0x0000C0}}) {
            t.Clear();
            t.setLoc(loc);
            t.setFarbe(farbe);
            ASSERT_TRUE(t.Add());
        }
    }
    k->czeichneClusterAktivitaet_ViertelGroesstfelder = true;
    k->stopzeichnen = false;
    k->zeichnealle();
    // JO50: 10° to 20° E, 50° to 55° N; PM55: 130° to 140° E, 35° to 40° N.
    EXPECT_EQ(Pixel(15.f, 52.5f), TColor(0x00C000));
    EXPECT_EQ(Pixel(135.f, 37.f), TColor(0x0000C0));
    EXPECT_EQ(Pixel(5.f, 52.5f), kWasser);
    EXPECT_EQ(Pixel(15.f, 47.f), kWasser);
    Bild(u"karte_engine_aktivitaet");
    // One square each with the large-field switch.
    k->czeichneClusterAktivitaet_ViertelGroesstfelder = false;
    k->czeichneClusterAktivitaet_Grossfelder = true;
    k->zeichnealle();
    EXPECT_EQ(Pixel(10.8f, 50.9f), TColor(0x00C000));
    EXPECT_EQ(Pixel(15.f, 52.5f), kWasser);
    TdbLocAnzeige().LeereTabelle(false);
}

TEST_F(KarteBild, RoundedCornersAreTransparent) {
    k->Karteabgerundet = true;
    k->stopzeichnen = false;
    k->zeichnealle();
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{597, 0}, std::pair{0, 298}, std::pair{597, 298}})
        EXPECT_EQ(Pixel(x, y), TColor(0xF1F2F3)) << x << "," << y;
    EXPECT_EQ(Pixel(4, 4), kWasser);
    EXPECT_TRUE(k->_GetKarteImage()->Transparent());
}

TEST_F(KarteBild, DraggingMovesTheMapToItsEdgeAndTheWheelZoomsAroundThePointer) {
    Integer nachher = 0;
    k->SetInteraktiv(true, [&](TObject*) { ++nachher; });
    k->stopzeichnen = false;
    k->SetLandabgrenzung(TK::eKarteLandabgrenzung1000, u"JO51");
    k->zeichnealle();
    TImage* bild = k->_GetKarteImage();
    const Integer x0 = k->i_zoomoffsetx, gezeichnet = k->ZeichnungenAnzahl;
    bild->OnMouseDown(bild, mbLeft, ssLeft, 300, 150);
    bild->OnMouseMove(bild, ssLeft, 260, 150);
    EXPECT_EQ(k->i_zoomoffsetx, x0 + 40);
    EXPECT_EQ(nachher, 1);
    EXPECT_GT(k->ZeichnungenAnzahl, gezeichnet);
    // Dragged across the picture again and again: eastwards the map stops at its west edge,
    // westwards at its east edge.
    for (Integer i = 0; i < 6; ++i) {
        bild->OnMouseDown(bild, mbLeft, ssLeft, 10, 150);
        bild->OnMouseMove(bild, ssLeft, 590, 150);
    }
    EXPECT_EQ(k->i_zoomoffsetx, 0);
    for (Integer i = 0; i < 6; ++i) {
        bild->OnMouseDown(bild, mbLeft, ssLeft, 590, 150);
        bild->OnMouseMove(bild, ssLeft, 10, 150);
    }
    EXPECT_EQ(k->i_zoomoffsetx, Integer(std::trunc(25924 * 0.1 - 598)));
    // Moving without the button only follows the pointer.
    const Integer x1 = k->i_zoomoffsetx;
    bild->OnMouseMove(bild, 0, 100, 100);
    EXPECT_EQ(k->i_zoomoffsetx, x1);

    // One wheel notch out at the pointer: the place under it stays there.
    k->SetLandabgrenzung(TK::eKarteLandabgrenzung3000, u"JO51");
    const double z = k->d_zoomfaktor;
    double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
    ASSERT_TRUE(k->xiyi2longlat(200, 100, lon1, lat1));
    bool behandelt = false;
    bild->OnMouseWheel(bild, 0, -120, bild->ClientToScreen(TPoint(200, 100)), behandelt);
    EXPECT_NEAR(k->d_zoomfaktor, z * 0.85, 1e-6);
    ASSERT_TRUE(k->xiyi2longlat(200, 100, lon2, lat2));
    EXPECT_NEAR(lon2, lon1, 0.3);
    EXPECT_NEAR(lat2, lat1, 0.3);
}

}  // namespace
