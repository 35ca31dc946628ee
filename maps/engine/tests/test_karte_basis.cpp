// The base maps over real point tables: a square country and a square relief area in the running
// program's data folder, their caches built by the map data object, and the drawn picture read
// where the projection puts the square and beside it, per kind of map; a missing cache leaves the
// background alone.
#include "core/settings/setups.h"
#include "maps/engine/karte_db.h"
#include "maps/engine/karte_engine.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/places/map_points_table.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/widgets/qk_grafik.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr TColor kPolLand = 0x2080C0, kPolWasser = 0xC08020, kPhysLand = 0x30A050, kPhysWasser = 0xA03030,
                 kBasisLand = 0x60B0D0, kDLLand = 0x4070A0, kPolLoc = 0x505090;

class KarteBasis : public ::testing::Test {
protected:
    void SetUp() override {
        const ToSetupDirs& d = *Setups().getDirs();
        daten = fs::path(StringToUtf8(IncludeTrailingPathDelimiter(d.DirDaten)));
        temp = fs::path(StringToUtf8(IncludeTrailingPathDelimiter(d.DirTemp)));
        fs::create_directories(temp);
        for (const char* f : {"kvp.dat", "kvpp.dat", "kvpd.dat"}) fs::remove(daten / f);
        for (int i = 1; i <= 6; ++i) fs::remove(temp / ("kvtemp" + std::to_string(i) + ".dat"));
        PrefixDatenbank()[ePrefixADIFFarbe].LeereCache();
        for (const char16_t* t : {u"KVP", u"KVPC", u"KVPI", u"KVPP", u"KVPD", u"KVA"}) Leere(t);
        ToSetupKarten& k = *Setups().getKarten();
        alt = k;
        k.qvpgroesse = k.qvppgroesse = k.qvpdgroesse = 0;
        k.minAufloesung = 1;
        k.FarbenIndexPolBunt = k.FarbenIndexPhysBunt = k.FarbenIndexDLBunt = 1;
        k.FarbenDL_tca[1][1] = kDLLand;          // slot 0: code 20
        k.FarbenPol_tca[1][5] = kPolLand;        // slot 4: code 205
        k.FarbenPol_tca[1][9] = 0;               // slot 8: no border colour of its own
        k.FarbenPol_tca[1][10] = kPolWasser;     // slot 9: water
        k.FarbenPol_tca[1][15] = kPolLoc;        // slot 14: locator code 101
        k.FarbenPhysBasis_tca[1][9] = kPhysLand; // slot 8: code 3
        k.FarbenPhysBasis_tca[1][5] = kPhysWasser;  // slot 4: water
        k.FarbenPhysBasis_tca[1][11] = kBasisLand;  // slot 10: land

        form.SetBounds(0, 0, 700, 400);
        panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 598, 300);
        form.Show();
        karte = std::make_unique<TKarteallInterface>(eKarteWo_Undefined, &form, panel, 0, 0, 0, 0, false, false, 0, 0, 0);
        karte->setKarteRect(0, 0, 598, 300);
        karte->SetLandabgrenzung(TKarteAllBasis::eKarteLandabgrenzungwelt, u"JO51");
    }
    void TearDown() override {
        karte.reset();
        *Setups().getKarten() = alt;
        PrefixDatenbank()[ePrefixADIFFarbe].LeereCache();
        oKarteDB->DeInit();
    }
    static void Leere(const char16_t* tabelle) {
        TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabDaten);
        if (c->ExecSQLScalar(u"SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?",
                             std::vector<TDBValue>{TDBValue(String(tabelle))})
                .AsLargeInt() > 0)
            c->ExecSQL(u"DELETE FROM " + String(tabelle));
    }
    // A square with corners (x0, y0) and (x1, y1) in map fractions.
    static void Quadrat(enumPunkte art, Integer nr, Integer adif, float x0, float y0, float x1, float y1, Byte farbe) {
        TdbPunkte t(art, eTreiberSQLite);
        t.Clear();
        t.Rec().li_Nummer = nr;
        t.setLi_ADIF(adif);
        t.setLi_AnzPunkte(4);
        t.Rec().sg_minx = x0;
        t.Rec().sg_maxx = x1;
        t.Rec().sg_miny = y0;
        t.Rec().sg_maxy = y1;
        t.setb_Farbe(farbe);
        t.Rec().arr_TP[0] = {x0, y0};
        t.Rec().arr_TP[1] = {x1, y0};
        t.Rec().arr_TP[2] = {x1, y1};
        t.Rec().arr_TP[3] = {x0, y1};
        ASSERT_TRUE(t.Add());
    }
    // Country 230 (colour code 205) and a relief area of code 3 over the same square; the data
    // object builds its caches from them.
    void Fixture() {
        Quadrat(ePunkte, 1, 230, 0.4f, 0.3f, 0.6f, 0.5f, 0);
        Quadrat(ePunkte, 2, 281, 0.7f, 0.3f, 0.8f, 0.5f, 0);
        Quadrat(ePunktePhysis, 11, 0, 0.4f, 0.3f, 0.6f, 0.5f, 3);
        Quadrat(ePunkteDL, 101, 0, 0.4f, 0.3f, 0.6f, 0.5f, 20);
        // The Germany reader leaves out the last five entries of its index.
        for (Integer i = 2; i <= 6; ++i) Quadrat(ePunkteDL, 100 + i, 0, 0.9f, 0.9f, 0.95f, 0.95f, 20);
        TdbPrefix p(ePrefixADIFFarbe);
        p.Clear();
        p.SetADIFNr(230);
        p.SetFarbe(205);
        ASSERT_TRUE(p.Add());
        p.Clear();
        p.SetADIFNr(281);
        p.SetFarbe(101);  // a locator colour code
        ASSERT_TRUE(p.Add());
        for (const char* f : {"kvp.dat", "kvpp.dat", "kvpd.dat"}) std::ofstream(daten / f, std::ios::binary) << "punkte";
        oKarteDB->DeInit();
        oKarteDB->Init(false);
        ASSERT_TRUE(oKarteDB->MapinitPunkte);
    }
    void Zeichne(bool physis, bool politisch) {
        karte->initZeichnung_(physis, false, false, false, false, false, false, false, false, politisch, false, 0, nullptr, 0);
        karte->stopzeichnen = false;
        karte->zeichnealle();
        ASSERT_GE(karte->ZeichnungenAnzahl, 1);
    }
    TColor Pixel(float x, float y) {
        Integer xi = 0, yi = 0;
        karte->skalar2xiyi(x, y, xi, yi, -1, -1);
        return karte->_GetKarteImage()->Picture().Bitmap().Canvas().Pixels(xi, yi);
    }
    void Bild(const char16_t* name) {
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(&form, name);
    }

    fs::path daten, temp;
    ToSetupKarten alt;
    TForm form{nullptr};
    TPanel* panel = nullptr;
    std::unique_ptr<TKarteallInterface> karte;
};

TEST_F(KarteBasis, EachWorldMapPaintsItsLandInsideTheSquareAndWaterBesideIt) {
    ASSERT_NE(oKarteDB, nullptr);
    Fixture();
    struct TFall {
        const char16_t* name;
        bool physis, politisch;
        TColor land, wasser, loc;
    };
    const TFall faelle[] = {
        {u"basiskarte_politisch", false, true, kPolLand, kPolWasser, kPolLoc},
        // The physical map paints the relief areas; the countries are not its polygons.
        {u"basiskarte_physisch", true, false, kPhysLand, kPhysWasser, kPhysWasser},
        // Neither physical nor political: every country in the base land colour on the neutral
        // water; a locator code keeps its colour.
        {u"basiskarte_neutral", false, false, kBasisLand, Setups().GetKarteFarbeNeutral_Wasser(), Setups().GetKarteFarbeNeutral_Loc()},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.name));
        Zeichne(f.physis, f.politisch);
        Bild(f.name);
        EXPECT_EQ(Pixel(0.5f, 0.4f), f.land);
        EXPECT_EQ(Pixel(0.45f, 0.35f), f.land);
        EXPECT_EQ(Pixel(0.3f, 0.4f), f.wasser);
        EXPECT_EQ(Pixel(0.5f, 0.6f), f.wasser);
        EXPECT_EQ(Pixel(0.75f, 0.4f), f.loc & 0xFFFFFF);  // a palette-relative colour paints as its RGB
    }
}

TEST_F(KarteBasis, OnTheGlobeTheSquareStandsWhereTheGlobeProjectsIt) {
    Fixture();
    karte->SetDarstellungsart(1, false);
    Zeichne(false, true);
    Bild(u"basiskarte_globus");
    EXPECT_EQ(Pixel(0.5f, 0.4f), kPolLand);
    EXPECT_EQ(Pixel(0.3f, 0.4f), kPolWasser);
    EXPECT_EQ(Pixel(0.5f, 0.6f), kPolWasser);
}

TEST_F(KarteBasis, TheGermanyMapPaintsItsOwnPolygons) {
    Fixture();
    karte->initZeichnung_(false, false, false, false, false, false, false, false, false, false, false, 0, nullptr, 0);
    karte->czeichneDL = true;
    karte->SetLandabgrenzung(TKarteAllBasis::ekarteLandabgrenzungDL, u"JO51");
    karte->stopzeichnen = false;
    karte->zeichnealle();
    Bild(u"basiskarte_dl");
    EXPECT_EQ(Pixel(0.5f, 0.4f), kDLLand);
    EXPECT_EQ(Pixel(0.3f, 0.4f), Setups().GetKarteFarbeNeutral_Wasser());
}

TEST_F(KarteBasis, TheCurrentEntityIsLightenedAndGetsAnOpenRedBorderOverThePoliticalMap) {
    Fixture();
    karte->eZeichenmodus = eKarteZeichneModusMitDXCCGrenze;
    karte->KartePrefixADIF = 230;
    Zeichne(false, true);
    Bild(u"basiskarte_grenze");
    EXPECT_EQ(Pixel(0.5f, 0.4f), oGrafik->GetColorProzent_tc(kPolLand, 100));
    EXPECT_EQ(Pixel(0.6f, 0.4f), TColor(0x0000FF));  // east edge: the border runs from the first point round to the last
    EXPECT_EQ(Pixel(0.3f, 0.4f), kPolWasser);
    // Another entity shown: the square keeps its own colour and no border.
    karte->KartePrefixADIF = 281;
    Zeichne(false, true);
    EXPECT_EQ(Pixel(0.5f, 0.4f), kPolLand);
    EXPECT_NE(Pixel(0.6f, 0.4f), TColor(0x0000FF));
}

TEST_F(KarteBasis, WithoutLoadedCachesOnlyTheBackgroundIsDrawn) {
    oKarteDB->DeInit();
    oKarteDB->MapinitPunkte = false;
    Zeichne(false, true);
    EXPECT_EQ(Pixel(0.5f, 0.4f), kPolWasser);
    // Caches built from empty tables: no polygon, the same background.
    for (const char* f : {"kvp.dat", "kvpp.dat", "kvpd.dat"}) std::ofstream(daten / f, std::ios::binary) << "punkte";
    oKarteDB->Init(false);
    Zeichne(true, false);
    EXPECT_EQ(Pixel(0.5f, 0.4f), kPhysWasser);
}

}  // namespace
