// Page backgrounds per pattern and colour scheme: built-in pictures or the scheme's colour with
// one overlay, the cache that panels of different patterns share, rebuilds on resize, the topic
// watermarks with their variants and replacement pictures, and the windows with their own set.
#include "ui/tests/paint_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

class SeitenTest : public PaintTest {
protected:
    TqkPaintPanel* Seite(TComponent* owner, TWinControl* parent, enumPaintPanelMuster m, const TRect& r) {
        auto* p = new TqkPaintPanel(owner);
        p->SetParent(parent);
        p->SetBoundsRect(r);
        p->SetBevelOuter(bvNone);
        p->SetColor(clFuchsia);
        p->SetMuster(m);
        return p;
    }
    // A panel of the main window at (300, 50): it shows the shared background at (200, 50), the
    // right-hand main panel's origin lying at (100, 0).
    TqkPaintPanel* HauptSeite(enumPaintPanelMuster m, const TRect& r = Bounds(300, 50, 100, 50)) {
        TqkForm* f = Hauptwin().form.get();
        return Seite(f, f, m, r);
    }
    TqkForm& HW() { return *Hauptwin().form; }
    static bool Einfarbig(TBitmap& b) {
        const TColor c = Pixel(b, 0, 0);
        for (Integer y = 0; y < b.Height(); y += 7)
            for (Integer x = 0; x < b.Width(); x += 7)
                if (Pixel(b, x, y) != c) return false;
        return true;
    }
    TColor Hintergrund() { return oSetups->HintergrundColor_gc(true, eFarbschemaNo); }
};

TEST_F(SeitenTest, BuiltInLookShowsTheStretchedPicturesAtThePanelsPlace) {
    schema = eFarbschemaBuntKV5;
    TqkPaintPanel* p = HauptSeite(ePaintPSeiten);
    auto b = Abbild(p);
    ASSERT_NE(HW().tbuntergrundseiten, nullptr);
    EXPECT_EQ(HW().tbuntergrundseiten->Width(), HW().Width());
    EXPECT_EQ(HW().tbuntergrundseiten->Height(), HW().Height());
    ASSERT_NE(HW().tbuntergrundseitenOrig, nullptr);
    for (Integer y : {0, 25, 49})
        for (Integer x : {0, 50, 99}) EXPECT_EQ(Pixel(*b, x, y), Pixel(*HW().tbuntergrundseiten, 200 + x, 50 + y));
    EXPECT_FALSE(Einfarbig(*HW().tbuntergrundseiten)) << "a picture, not a fill";
    // The light pattern takes the light picture.
    TqkPaintPanel* hell = HauptSeite(ePaintPSeitenHell, Bounds(300, 150, 100, 50));
    auto h = Abbild(hell);
    ASSERT_NE(HW().tbuntergrundseitenhell, nullptr);
    EXPECT_EQ(Pixel(*h, 10, 10), Pixel(*HW().tbuntergrundseitenhell, 210, 160));
    EXPECT_GT(GetRValue(TColorRef(Pixel(*h, 10, 10))), GetRValue(TColorRef(Pixel(*b, 10, 10))));
}

// In the newer layout the backgrounds are fills with one overlay on the plain and the light one;
// the lightest stays a plain colour.
TEST_F(SeitenTest, NewerLayoutFillsAndLaysTheOverlayOnceOnThePlainAndTheLight) {
    schema = eFarbschemaBuntKV7;
    HauptSeite(ePaintPSeiten);
    TqkPaintPanel* hell = HauptSeite(ePaintPSeitenHell, Bounds(300, 150, 100, 50));
    Abbild(hell);
    TBitmap& plain = *HW().tbuntergrundseiten;
    TBitmap& light = *HW().tbuntergrundseitenhell;
    ASSERT_NE(HW().tbuntergrundseitenhellhell, nullptr);
    TBitmap& lightest = *HW().tbuntergrundseitenhellhell;
    const TColor bg = Rgb(Hintergrund());
    const TColor hellFarbe = Rgb(oGrafik->GetColorProzent_gc(Hintergrund(), 20));
    EXPECT_TRUE(Einfarbig(lightest));
    EXPECT_EQ(Pixel(lightest, 0, 0), Rgb(oGrafik->GetColorProzent_gc(Hintergrund(), 30)));
    EXPECT_EQ(Pixel(plain, 0, 0), bg);
    EXPECT_EQ(Pixel(light, 0, 0), hellFarbe);
    // Where the overlay lies its strength a follows from the plain background; the light one
    // shows the same strength once: delta = a · (255 − base).
    Integer bx = -1, by = -1, best = 0;
    for (Integer y = 0; y < plain.Height(); y += 3)
        for (Integer x = 0; x < plain.Width(); x += 3) {
            const Integer d = GetRValue(TColorRef(Pixel(plain, x, y))) - GetRValue(TColorRef(bg));
            if (d > best) {
                best = d;
                bx = x;
                by = y;
            }
        }
    ASSERT_GT(best, 3) << "the overlay shows";
    const double a = double(best) / (255 - GetRValue(TColorRef(bg)));
    const Integer erwartet = Integer(a * (255 - GetRValue(TColorRef(hellFarbe))) + 0.5);
    const Integer delta = GetRValue(TColorRef(Pixel(light, bx, by))) - GetRValue(TColorRef(hellFarbe));
    EXPECT_NEAR(delta, erwartet, 3);
}

// Panels of patterns that need the same bitmap share it; only a pattern that needs another
// picture rebuilds it.
TEST_F(SeitenTest, PanelsOfDifferentPatternsShareTheBackgroundTheyNeed) {
    Spurmonitor spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    schema = eFarbschemaBuntKV7;
    TqkPaintPanel* a = HauptSeite(ePaintPSeitenItemVoll);
    TqkPaintPanel* b = HauptSeite(ePaintPSeitenLine, Bounds(300, 150, 100, 50));
    TqkPaintPanel* c = HauptSeite(ePaintPSeitenAbgerundetHell, Bounds(300, 250, 100, 50));
    TqkPaintPanel* d = HauptSeite(ePaintPSeiten, Bounds(300, 350, 100, 50));
    for (int i = 0; i < 3; ++i)
        for (TqkPaintPanel* p : {a, b, c, d}) Abbild(p);
    EXPECT_EQ(spur.Anzahl(u"TqkPaintFkt.ErstelleTbUntergrundHauptwin 100x50"), 1);
    oProgrammFkt->EntferneSQLMonitor(&spur);
}

// The light areas cut into the page keep the page's colour in their corner pixels and smooth the
// next ones.
TEST_F(SeitenTest, LightAreasGetPixelRoundedCorners) {
    schema = eFarbschemaBuntKV7;
    Abbild(HauptSeite(ePaintPSeiten, Bounds(100, 0, 800, 20)));  // the page builds the light background too
    TqkPaintPanel* p = HauptSeite(ePaintPSeitenAbgerundetHell);
    auto b = Abbild(p);
    TBitmap& seite = *HW().tbuntergrundseiten;
    TBitmap& hell = *HW().tbuntergrundseitenhell;
    EXPECT_EQ(Pixel(*b, 0, 0), Pixel(seite, 200, 50));
    EXPECT_EQ(Pixel(*b, 2, 0), Pixel(seite, 200, 50));
    EXPECT_EQ(Pixel(*b, 99, 49), Pixel(seite, 299, 99));
    EXPECT_EQ(Pixel(*b, 10, 10), Pixel(hell, 210, 60));
    const TColor mix = Pixel(*b, 1, 1);
    EXPECT_EQ(mix, oGrafik->Mixcolor_gc(Pixel(hell, 203, 50), Pixel(seite, 200, 50), 0.5f));
}

// Resizing the window rebuilds its background on the next paint of a panel that lies directly on
// it; a nested panel only builds a missing one.
TEST_F(SeitenTest, ResizeRebuildsThroughPanelsOnTheWindowOnly) {
    schema = eFarbschemaBuntKV7;
    auto* zwischen = new TPanel(&HW());
    zwischen->SetParent(&HW());
    zwischen->SetBounds(300, 300, 200, 100);
    TqkPaintPanel* tief = Seite(&HW(), zwischen, ePaintPSeiten, Bounds(10, 10, 50, 30));
    Abbild(tief);
    ASSERT_NE(HW().tbuntergrundseiten, nullptr) << "missing: built by the nested panel";
    HW().SetBounds(0, 0, 1000, 700);
    Abbild(tief);
    EXPECT_EQ(HW().tbuntergrundseiten->Width(), 900);
    TqkPaintPanel* direkt = HauptSeite(ePaintPSeiten);
    Abbild(direkt);
    EXPECT_EQ(HW().tbuntergrundseiten->Width(), 1000);
    EXPECT_EQ(HW().tbuntergrundseiten->Height(), 700);
}

// Under the contrast setting no overlay and no watermark; the night scheme has no overlay either.
TEST_F(SeitenTest, ContrastAndNightSchemesDrawNoOverlay) {
    for (bool kontrast : {true, false}) {
        schema = kontrast ? eFarbschemaBuntKV7 : eFarbschemaNachtKV7;
        oSetups->getLayout()->Kontrast = kontrast;
        oSetups->getLayout()->Wasserzeichen = kontrast;
        TqkPaintPanel* p = HauptSeite(ePaintPSeiten, Bounds(0, 0, 900, 600));
        p->SetThemaMusterID(eThemaMusterIDIOTA, false);
        Abbild(p);
        ASSERT_NE(HW().tbuntergrundseiten, nullptr);
        EXPECT_TRUE(Einfarbig(*HW().tbuntergrundseiten)) << (kontrast ? "contrast" : "night");
        delete p;
        haupt_.reset();
    }
}

TEST_F(SeitenTest, WatermarkLiesInTheBandOfThePlainBackground) {
    schema = eFarbschemaBuntKV7;
    oSetups->getLayout()->Wasserzeichen = true;
    TqkPaintPanel* p = HauptSeite(ePaintPSeiten, Bounds(0, 0, 800, 480));
    Abbild(p);
    TBitmap ohne(*HW().tbuntergrundseiten);
    p->SetThemaMusterID(eThemaMusterIDClusterWWV, false);  // a topic with a picture
    Abbild(p);
    TBitmap& mit = *HW().tbuntergrundseiten;
    Integer anders = 0, obenAnders = 0;
    for (Integer y = 0; y < 480; y += 4)
        for (Integer x = 0; x < 800; x += 4) {
            const bool d = Pixel(mit, x, y) != Pixel(ohne, x, y);
            anders += d;
            if (y < 120) obenAnders += d;  // above the band (top at 2/8 of the height)
        }
    EXPECT_GT(anders, 50);
    EXPECT_EQ(obenAnders, 0);
    // A topic without picture draws none.
    p->SetThemaMusterID(eThemaMusterIDCluster, false);
    Abbild(p);
    Integer rest = 0;
    for (Integer y = 0; y < 480; y += 4)
        for (Integer x = 0; x < 800; x += 4) rest += Pixel(*HW().tbuntergrundseiten, x, y) != Pixel(ohne, x, y);
    EXPECT_EQ(rest, 0);
}

TEST_F(SeitenTest, WatermarkVariantsAndReplacementPictures) {
    schema = eFarbschemaBuntKV7;
    TFormBildressourcenKVMuster* set = oBildressourcenFkt->KVMuster();
    EXPECT_EQ(oPaintFkt->GetThemaMusterBild(eThemaMusterIDIOTA, 0x00400000), set->Bild(u"imgugseitenmusterIOTAhell"));
    EXPECT_EQ(oPaintFkt->GetThemaMusterBild(eThemaMusterIDIOTA, clWhite), set->Bild(u"imgugseitenmusterIOTAdunkel"));
    EXPECT_EQ(oPaintFkt->GetThemaMusterBild(eThemaMusterIDStatLoc, clWhite), set->Bild(u"imgugseitenmusterDiagrammDunkel"));
    EXPECT_EQ(oPaintFkt->GetThemaMusterBild(eThemaMusterIDCluster, clWhite), nullptr);
    schema = eFarbschemaNachtKV7;
    EXPECT_EQ(oPaintFkt->GetThemaMusterBild(eThemaMusterIDQSLM, clWhite), set->Bild(u"imgugseitenmusterBriefNacht"));
    schema = eFarbschemaBuntKV7;

    // Replacement pictures in the temporary folder: one for dark backgrounds, a broken one for
    // light ones.
    const auto dir = std::filesystem::temp_directory_path() / ("kv_paint_ersatz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    TBitmap32 bild(40, 30);
    bild.Clear(clRed32);
    bild.SaveToFile(String(u"") + std::u16string((dir / "testhintergrundhell.png").u16string()));
    std::ofstream(dir / "testhintergrunddunkel.png") << "kein Bild";
    ToSetupDirs d = *oSetups->getDirs();
    d.DirTemp = String((dir.u16string() + u"/"));
    oSetups->setDirs(d);
    TImage* ersatz = oPaintFkt->GetThemaMusterBild(eThemaMusterIDCluster, 0x00400000);
    ASSERT_NE(ersatz, nullptr) << "a replacement shows for every id";
    EXPECT_EQ(ersatz->Picture().Width(), 40);
    EXPECT_EQ(oPaintFkt->GetThemaMusterBild(eThemaMusterIDSat, 0x00400000), ersatz);
    EXPECT_EQ(oPaintFkt->GetThemaMusterBild(eThemaMusterIDSat, clWhite), set->Bild(u"imgugseitenmusterSatDunkel"));
    std::filesystem::remove_all(dir);
}

// The watermark behind list rows: one cache entry per row colour, rebuilt when the size changes.
TEST_F(SeitenTest, RowWatermarksUseOneEntryPerRowColour) {
    schema = eFarbschemaBuntKV7;
    PaintHauptwin& hw = Hauptwin();
    auto* liste = new TPanel(&HW());
    liste->SetParent(&HW());
    liste->SetBounds(150, 100, 400, 300);
    TBitmap zeile;
    zeile.SetSize(400, 20);
    auto male = [&](TColor farbe, Byte nr) {
        zeile.Canvas().Brush().SetColor(farbe);
        zeile.Canvas().FillRect(Rect(0, 0, 400, 20));
        const TRect r = Rect(0, 100, 400, 120);
        oPaintFkt->PaintThemaMuster(liste, &zeile.Canvas(), nullptr, &r, 0, -100, eThemaMusterIDIOTA, nr);
    };
    male(clWhite, 0);
    EXPECT_EQ(oPaintFkt->tbtempmuster[0], nullptr) << "watermarks are switched off";
    oSetups->getLayout()->Wasserzeichen = true;
    male(clWhite, 0);
    male(0x00E0E0E0, 1);
    ASSERT_NE(oPaintFkt->tbtempmuster[0], nullptr);
    ASSERT_NE(oPaintFkt->tbtempmuster[1], nullptr);
    EXPECT_EQ(oPaintFkt->tbtempmusterColor[0], clWhite);
    EXPECT_EQ(oPaintFkt->tbtempmusterColor[1], 0x00E0E0E0);
    EXPECT_EQ(oPaintFkt->tbtempmuster[0]->Width(), hw.untergrund->Width());
    // The row shows its part of the entry.
    const TPoint q = hw.rechts->ScreenToClient(liste->ClientToScreen(Point(0, 100)));
    for (Integer x : {0, 200, 399}) EXPECT_EQ(Pixel(zeile, x, 10), Pixel(*oPaintFkt->tbtempmuster[1], q.X + x, q.Y + 10));
    TBitmap* alt = oPaintFkt->tbtempmuster[1].get();
    hw.untergrund->SetAlign(alNone);
    hw.untergrund->SetBounds(0, 0, 700, 500);
    male(0x00E0E0E0, 1);
    EXPECT_NE(oPaintFkt->tbtempmuster[1].get(), alt);
    EXPECT_EQ(oPaintFkt->tbtempmuster[1]->Width(), 700);
}

// A panel of a visible dialog gets nothing from the painter; a panel of a window that keeps its
// own backgrounds shows that window's page background.
TEST_F(SeitenTest, OwnWindowsGetTheirOwnBackgroundOrNone) {
    schema = eFarbschemaBuntKV7;
    Hauptwin();
    TqkForm dialog(nullptr);
    dialog.SetBounds(50, 50, 400, 300);
    dialog.Show();
    TqkPaintPanel* p = Seite(&dialog, &dialog, ePaintPSeiten, Bounds(20, 20, 100, 60));
    auto a = Abbild(p);
    EXPECT_EQ(Pixel(*a, 50, 30), clFuchsia) << "its erased background";
    dialog.SeitenbildArt = eSeitenbildFensterSatMap;
    auto b = Abbild(p);
    ASSERT_NE(dialog.tbuntergrundseiten, nullptr);
    EXPECT_EQ(dialog.tbuntergrundseiten->Width(), 400);
    EXPECT_EQ(Pixel(*b, 0, 0), Pixel(*dialog.tbuntergrundseiten, 20, 20));
    EXPECT_NE(Pixel(*b, 50, 30), clFuchsia);
}

// The page patterns on a window, to look at: plain, light, lightest, rounded and smoothed.
TEST_F(SeitenTest, PagePatternsOnTheMainWindow) {
    schema = eFarbschemaBuntKV7;
    oSetups->getLayout()->Wasserzeichen = true;
    TqkForm& f = HW();
    Hauptwin().untergrund->SetVisible(false);
    TqkPaintPanel* grund = Seite(&f, &f, ePaintPSeiten, Bounds(100, 0, 800, 600));
    grund->SetThemaMusterID(eThemaMusterIDSat, false);
    const enumPaintPanelMuster muster[] = {ePaintPSeitenHell, ePaintPSeitenHellHell, ePaintPSeitenAbgerundet,
                                           ePaintPSeitenHellAbgerundet, ePaintPSeitenHellItemVoll,
                                           ePaintPSeitenAbgerundetHell, ePaintPSeitenHellLine, ePaintPSeitenGrau};
    Integer i = 0;
    for (enumPaintPanelMuster m : muster) {
        auto* p = new TqkPaintPanel(&f);
        p->SetParent(grund);
        p->SetBounds(20 + (i % 4) * 190, 60 + (i / 4) * 340, 170, 90);
        p->SetBevelOuter(bvNone);
        p->SetColor(0x00F0E0D0);
        p->SetCaption(u"Muster " + IntToStr(Integer(m)));
        p->SetMuster(m);
        ++i;
    }
    f.Show();
    SaveFormScreenshot(&f, u"paint_seiten");
    auto b = Abbild(&f);
    EXPECT_NE(Pixel(*b, 200, 100), Pixel(*b, 110, 10)) << "the light area differs from the page";
}

}  // namespace
