// The map dashboard's rules (which maps, their order, sizes, marker scales and areas), the export's
// file names and formats (the written files decoded again) and the single-statistics layout.
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "statistics/statistik_einzel.h"
#include "statistics/statistik_karte_tab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Map numbers run from 1 to 6; a number outside that range, such as 0 or 7, falls back to the
// world map. Within the range number and kind convert both ways without loss.
TEST(StatistikKarteTab, MapNumbersKindsAndTheSettingsLetters) {
    EXPECT_EQ(KarteNr2Typ(0), eStatKarteTypWelt);
    EXPECT_EQ(KarteNr2Typ(7), eStatKarteTypWelt);
    EXPECT_EQ(KarteNr2Typ(1), eStatKarteTypWelt);
    EXPECT_EQ(KarteNr2Typ(2), eStatKarteTyp6000);
    EXPECT_EQ(KarteNr2Typ(6), eStatKarteTyp10000);
    EXPECT_EQ(KarteTyp2NrWert(eStatKarteTyp10000), 6);
    EXPECT_EQ(KarteTyp2NrWert(eStatKarteTypWelt), 1);
    for (Integer nr = 1; nr <= 6; ++nr) EXPECT_EQ(KarteTyp2NrWert(KarteNr2Typ(nr)), nr);

    // The result has a fixed order, whatever the order of the letters. In "5136W7" the W comes
    // first as 1, then 7 as map 6, then 6 and 3 as maps 2 and 3, and last 1 and 5 as maps 4 and 5.
    // A repeated letter counts once, an unknown one is skipped.
    EXPECT_EQ(KarteDashboardNummern(u"15W"), (std::vector<Byte>{1, 4, 5}));
    EXPECT_EQ(KarteDashboardNummern(u""), (std::vector<Byte>{1}));
    EXPECT_EQ(KarteDashboardNummern(u"5x17 5"), (std::vector<Byte>{6, 4, 5}));
    // Unlike an empty setting, which stands for the world map, a setting with unknown letters
    // alone gives no map at all, so callers must cope with an empty list.
    EXPECT_EQ(KarteDashboardNummern(u"x"), (std::vector<Byte>{}));
    EXPECT_EQ(KarteDashboardNummern(u"5136W7"), (std::vector<Byte>{1, 6, 2, 3, 4, 5}));

    // Both tables are indexed by map number minus 1. Number 6 is the 10000 map and shares the
    // scale 3.0 with number 2, so the scales do not rise with the number.
    const double skal[] = {1.0, 3.0, 6.0, 18.0, 30.0, 3.0};
    const enumKarteLandabgrenzung bereich[] = {eKarteLandabgrenzungKeine, eKarteLandabgrenzung6000,
                                               eKarteLandabgrenzung3000, eKarteLandabgrenzung1000,
                                               eKarteLandabgrenzung500, eKarteLandabgrenzung10000};
    for (Integer nr = 1; nr <= 6; ++nr) {
        EXPECT_EQ(KartePunktskal(nr), skal[nr - 1]) << nr;
        EXPECT_EQ(KarteRegionalBereich(nr), bereich[nr - 1]) << nr;
    }
}

TEST(StatistikKarteTab, CellSizesByCountWorldMapAndWidth) {
    // m is taken off each cell's width and height as its margin; wide is the width above which
    // more maps go side by side.
    const Integer m = 20, wide = 1600;
    // The height for a map of width w: its height at the map's aspect plus 20, but no more than H
    // - 20. For w = 1180 and H = 900 that is 592 + 20 = 612; for w = 1980 and H = 1000 the aspect
    // asks for 993, so the limit 980 holds.
    auto fit = [](Integer w, Integer H) {
        const double h = w / 1.99415;
        return H - 20 > h ? Integer(std::lround(h)) + 20 : H - 20;
    };
    struct TFall {
        const char16_t* setting;
        Integer W, H;
        std::vector<std::pair<Integer, Integer>> groessen;
    };
    // One area on each side of the 1600 limit, so that most settings can be tried in both
    // arrangements.
    const Integer W1 = 2000, H1 = 1000, W2 = 1200, H2 = 900;
    // Sizes are listed in map order, the world map first. Wide, "W6" splits 2000 into 1333 and
    // 667, less 20 each; narrow, both maps take the full width. Equal thirds use whole-number
    // division, 2000 / 3 = 666, so they are 646 wide, while the third beside a two-thirds world
    // map is 647. With a world map, the other maps take over its height, except beside a single
    // one when wide, where both fill the area.
    const TFall faelle[] = {
        {u"", W1, H1, {{W1 - m, H1 - m}}},
        {u"W6", W1, H1, {{1333 - m, H1 - m}, {667 - m, H1 - m}}},
        {u"W6", W2, H2, {{W2 - m, fit(W2 - m, H2)}, {W2 - m, fit(W2 - m, H2)}}},
        {u"63", W1, H1, {{W1 / 2 - m, H1 - m}, {W1 / 2 - m, H1 - m}}},
        {u"W63", W1, H1, {{W1 - m, fit(W1 - m, H1)}, {W1 / 2 - m, fit(W1 - m, H1)}, {W1 / 2 - m, fit(W1 - m, H1)}}},
        {u"631", W1, H1, {{W1 / 3 - m, H1 - m}, {W1 / 3 - m, H1 - m}, {W1 / 3 - m, H1 - m}}},
        {u"631", W2, H2, {{W2 / 2 - m, 600 - m}, {W2 / 2 - m, 600 - m}, {W2 - m, 600 - m}}},
        {u"W631", W1, H1, {{W1 - m, fit(W1 - m, H1)}, {W1 / 3 - m, fit(W1 - m, H1)}, {W1 / 3 - m, fit(W1 - m, H1)},
                           {W1 / 3 - m, fit(W1 - m, H1)}}},
        {u"W631", W2, H2, {{W2 - m, fit(W2 - m, H2)}, {W2 / 2 - m, fit(W2 - m, H2)}, {W2 / 2 - m, fit(W2 - m, H2)},
                           {W2 - m, fit(W2 - m, H2)}}},
        {u"7631", W2, H2, {{W2 / 2 - m, 580}, {W2 / 2 - m, 580}, {W2 / 2 - m, 580}, {W2 / 2 - m, 580}}},
        {u"W6315", W1, H1, {{1313, fit(1313, H1)}, {647, fit(1313, H1)}, {647, fit(1313, H1)}, {647, fit(1313, H1)},
                            {647, fit(1313, H1)}}},
        {u"76315", W1, H1, {{W1 / 3 - m, 647}, {W1 / 3 - m, 647}, {W1 / 3 - m, 647}, {W1 / 3 - m, 647},
                            {W1 / 3 - m, 647}}},
        // Six maps are sized as five.
        {u"W76315", W2, H2, {{W2 - m, fit(W2 - m, H2)}, {W2 / 2 - m, fit(W2 - m, H2)}, {W2 / 2 - m, fit(W2 - m, H2)},
                             {W2 / 2 - m, fit(W2 - m, H2)}, {W2 / 2 - m, fit(W2 - m, H2)},
                             {W2 / 2 - m, fit(W2 - m, H2)}}},
        // "wide" is strict: 1600 itself is narrow.
        {u"W6", 1600, H1, {{1600 - m, fit(1600 - m, H1)}, {1600 - m, fit(1600 - m, H1)}}},
    };
    for (const TFall& f : faelle) {
        const auto g = KarteDashboardGroessen(KarteDashboardNummern(f.setting), f.W, f.H, m, wide);
        // Stops before the loop if the number of cells differs, since the loop indexes the
        // expected sizes by the result's count.
        ASSERT_EQ(g.size(), f.groessen.size()) << U8(f.setting);
        for (size_t i = 0; i < g.size(); ++i) {
            EXPECT_EQ(g[i].breite, f.groessen[i].first) << U8(f.setting) << " W " << f.W << " p" << i + 1;
            EXPECT_EQ(g[i].hoehe, f.groessen[i].second) << U8(f.setting) << " W " << f.W << " p" << i + 1;
        }
    }
    // A low area: the world map takes the whole height.
    const auto g = KarteDashboardGroessen({1, 2}, 1200, 300, m, wide);
    // At width 1180 the aspect would give 612, but the area is 300 high, so the limit is 300 - 20
    // = 280, and the second map follows.
    EXPECT_EQ(g[0].hoehe, 280);
    EXPECT_EQ(g[1].hoehe, 280);
}

TEST(StatistikKarteTab, TheWorldMapsAreaByKind) {
    // Replaces the entity list by three known answers. Anything else gives an empty string, the
    // case of an unknown entity; "XX" is an answer that matches no continent.
    auto kontinent = [](const String& dxcc) -> String {
        if (dxcc == u"VK") return u"OC";
        if (dxcc == u"F") return u"EU";
        if (dxcc == u"ZZ") return u"XX";
        return String();
    };
    struct TFall {
        enumsetStatTyp was;
        const char16_t* dxcc;
        bool layout7;
        // The expected return value: false means that no area could be chosen.
        bool gesetzt;
        enumKarteLandabgrenzung b;
    };
    // With layout7, DOK and LDK follow the entity: DL has an area of its own, others take their
    // continent's, as VK gives OC. Without it DOK and county show the whole world, whereas WAE
    // stays on Europe even then.
    const TFall faelle[] = {
        {StatSet(stDOK), u"DL", true, true, eKarteLandabgrenzungDLaufWelt},
        {StatSet(stLDK), u"VK", true, true, eKarteLandabgrenzungOC},
        {StatSet(stDOK), u"F", true, true, eKarteLandabgrenzungEU},
        {StatSet(stLDK), u"QQ", true, false, eKarteLandabgrenzungKeine},  // unknown entity
        {StatSet(stLDK), u"ZZ", true, false, eKarteLandabgrenzungKeine},  // no known continent
        {StatSet(stCounty), u"", true, true, eKarteLandabgrenzungNA},
        {StatSet(stCounty), u"", false, true, eKarteLandabgrenzungwelt},
        {StatSet(stDOK), u"DL", false, true, eKarteLandabgrenzungwelt},
        {StatSet(stLoc4) | StatSet(stEuropa), u"", true, true, eKarteLandabgrenzungEU},
        {StatSet(stLoc4), u"", true, true, eKarteLandabgrenzungwelt},
        {StatSet(stWAE), u"", false, true, eKarteLandabgrenzungEU},
        {StatSet(stDXCC), u"", true, true, eKarteLandabgrenzungwelt},
    };
    for (const TFall& f : faelle) {
        enumKarteLandabgrenzung b = eKarteLandabgrenzungKeine;
        EXPECT_EQ(KarteBereichWelt(f.was, f.dxcc, kontinent, f.layout7, b), f.gesetzt) << U8(f.dxcc) << f.was;
        // The area is compared when the call reports one; after false its content is left open.
        if (f.gesetzt) EXPECT_EQ(b, f.b) << U8(f.dxcc) << " " << f.was;
    }
}

class StatistikKarteExport : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number in the name keeps test programs running at the same time out of each
        // other's folder, which TearDown deletes with all its content.
        ordner = std::filesystem::temp_directory_path() / ("kv_statkarte_" + std::to_string(::getpid()));
        // The dot in the folder's name is deliberate: a search for the extension over the whole
        // path would take "alt/karte" for one.
        std::filesystem::create_directories(ordner / "bilder.alt");
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    String Pfad(const char* n) const { return Utf8ToString((ordner / n).string()); }
    static std::string Anfang(const String& datei) {
        std::ifstream f(U8(datei), std::ios::binary);
        // Filled with zeros beforehand, so a file shorter than eight bytes gives zeros at the end
        // and fails the comparison instead of the read.
        std::string s(8, '\0');
        f.read(s.data(), 8);
        return s;
    }
    std::filesystem::path ordner;
};

TEST_F(StatistikKarteExport, FileNamesAndFormatsFromTheDialogsAnswer) {
    struct TFall {
        const char* name;
        Integer filter;
        const char* datei;
        enumBildFormat format;
    };
    // A known extension beats the chosen filter in either case of letters and keeps its spelling.
    // An unknown one, as in "karte.bild", stays and the filter decides the format. Without an
    // extension the filter's own is appended.
    const TFall faelle[] = {
        {"karte", 1, "karte.jpg", eBildFormatJPEG},
        {"karte", 2, "karte.bmp", eBildFormatBMP},
        {"karte.JPEG", 2, "karte.JPEG", eBildFormatJPEG},
        {"karte.bild", 2, "karte.bild", eBildFormatBMP},
        {"bilder.alt/karte", 1, "bilder.alt/karte.jpg", eBildFormatJPEG},
        {"bilder.alt/karte", 2, "bilder.alt/karte.bmp", eBildFormatBMP},
        // The PNG choice writes PNG data.
        {"karte", 3, "karte.png", eBildFormatPNG},
        {"karte.PNG", 2, "karte.PNG", eBildFormatPNG},
        {"karte.bild", 3, "karte.bild", eBildFormatPNG},
    };
    for (const TFall& f : faelle) {
        String d = Pfad(f.name);
        // The path goes in by reference and may come back with an extension, so the next check
        // reads d after this call.
        EXPECT_EQ(ExportBildFormat(d, f.filter), f.format) << f.name << " " << f.filter;
        EXPECT_EQ(U8(d), U8(Pfad(f.datei)));
    }
}

TEST_F(StatistikKarteExport, ThePictureCarriesTheMarkersTheCallAndTheAddressAndDecodesAgain) {
    TBitmap karte(400, 200);
    // One even colour as the map, so every pixel that differs later was drawn by the export.
    karte.Canvas().Brush().SetColor(TColor(0x00C0C0C0));
    karte.Canvas().FillRect(TRect(0, 0, 400, 200));
    // Placed at 200, 100 with a size of 20 by 20, so the centre to check lies at 210, 110.
    const std::vector<TKarteMarke> marken = {{200, 100, 20, 20, clRed, clRed}};
    auto bild = ErstelleExportBild(karte, marken, u"DL1ABC", u"https://www.korvane.de/", 10, 5, 9);
    ASSERT_EQ(bild->Width(), 400);
    TBitmap& b = *bild;
    // The marker's centre is red, the caption at the top left has black pixels, the corner below
    // the texts keeps the map.
    EXPECT_EQ(b.Canvas().Pixels(210, 110), clRed);
    // The shape of the letters depends on the font, so no single pixel can be foretold. It is
    // enough that some pixel in the strip of each text is pure black.
    bool schwarzLinks = false, schwarzRechts = false;
    for (Integer y = 5; y < 25; ++y)
        for (Integer x = 10; x < 150; ++x) schwarzLinks = schwarzLinks || b.Canvas().Pixels(x, y) == clBlack;
    for (Integer y = 5; y < 25; ++y)
        for (Integer x = 250; x < 390; ++x) schwarzRechts = schwarzRechts || b.Canvas().Pixels(x, y) == clBlack;
    EXPECT_TRUE(schwarzLinks);
    EXPECT_TRUE(schwarzRechts);
    EXPECT_EQ(b.Canvas().Pixels(5, 190), TColor(0x00C0C0C0));

    struct TFall {
        const char* name;
        enumBildFormat format;
        std::string magie;
    };
    const TFall faelle[] = {{"k.jpg", eBildFormatJPEG, "\xFF\xD8\xFF"},
                            {"k.bmp", eBildFormatBMP, "BM"},
                            {"k.png", eBildFormatPNG, "\x89PNG"}};
    for (const TFall& f : faelle) {
        SchreibeExportBild(b, Pfad(f.name), f.format);
        // The signatures have different lengths, so just as many bytes are compared as each one
        // has.
        EXPECT_EQ(Anfang(Pfad(f.name)).substr(0, f.magie.size()), f.magie) << f.name;
        TPicture p;
        // Reading the file back shows that it is complete and not just rightly begun. Size is
        // compared and not colour, since JPEG does not keep pixels exactly.
        p.LoadFromFile(Pfad(f.name));
        EXPECT_EQ(p.Width(), 400) << f.name;
        EXPECT_EQ(p.Height(), 200) << f.name;
    }
}

TEST(StatistikEinzeln, ColumnsAndStackingByFlowWidth) {
    const TEinzelnMasse m;
    TEinzelnEingabe e;
    e.flowBreite = 2400;
    e.scrollHoehe = 1200;
    e.panelEinzelnHoehe = 1200;
    e.inhaltHoehe = 400;
    e.liste = e.karte = e.diagramm = true;
    TEinzelnLayout l = BerechneEinzelnLayout(e, m);
    // The map is 40 narrower than its column and 40 is added to its height: 960 / 1.99415 gives
    // 481, so h is 521.
    const Integer h = Integer(std::lround(960 / 1.99415)) + 40;
    EXPECT_EQ(l.w, 1000);
    EXPECT_EQ(l.h, h);
    EXPECT_TRUE(l.zweiSpalten);
    // Each of the two columns is 1200 wide and the 1000 wide content is centred in it, which
    // leaves 100 on the left; the right column's list therefore starts at 1200 + 100 = 1300.
    EXPECT_EQ(l.inhalt, Bounds(100, 0, 1000, 400));
    EXPECT_EQ(l.liste.Left, 1300);
    EXPECT_EQ(l.liste.Top, 0);
    EXPECT_EQ(l.karte, Bounds(100, 400, 1000, h));
    EXPECT_EQ(l.diagramm, Bounds(100, 400 + h, 1000, h));
    // Content, map and diagram stacked need 400 + 2 * 521 = 1442, more than the 1200 of the box,
    // so the flow grows to 1442. The list keeps to the box: 1200 - 20 = 1180.
    EXPECT_EQ(l.flowHoehe, std::max(1200, 400 + 2 * h));
    EXPECT_EQ(l.liste.Height(), std::min(l.flowHoehe, 1200) - 20);

    e.flowBreite = 800;
    l = BerechneEinzelnLayout(e, m);
    // At 800 the column is 500 wide, with (800 - 500) / 2 = 150 on the left. 460 / 1.99415 rounds
    // to 231, so each part below the content is 271 high: list at 400, map at 671, diagram at 942.
    const Integer h5 = Integer(std::lround(460 / 1.99415)) + 40;
    EXPECT_EQ(l.w, 500);
    EXPECT_FALSE(l.zweiSpalten);
    EXPECT_EQ(l.inhalt, Bounds(150, 0, 500, 400));
    EXPECT_EQ(l.liste, Bounds(150, 400, 500, h5));
    EXPECT_EQ(l.karte, Bounds(150, 400 + h5, 500, h5));
    EXPECT_EQ(l.diagramm, Bounds(150, 400 + 2 * h5, 500, h5));

    // Two columns without the list: the content takes the dashboard height, the map the right column.
    e.flowBreite = 2400;
    // The other inputs are carried over from above, so the flow width had to be set back to 2400
    // first.
    e.liste = false;
    l = BerechneEinzelnLayout(e, m);
    EXPECT_EQ(l.inhalt, Bounds(100, 0, 1000, h));
    EXPECT_EQ(l.karte, Bounds(1300, 0, 1000, h));
    EXPECT_EQ(l.diagramm, Bounds(100, h, 1000, h));

    // No dashboard: one centred column.
    e.karte = e.diagramm = false;
    // The single column is centred over the whole width: (2400 - 1000) / 2 = 700. The content has
    // its own height of 400 again, as there is no map to match.
    l = BerechneEinzelnLayout(e, m);
    EXPECT_FALSE(l.zweiSpalten);
    EXPECT_EQ(l.inhalt, Bounds(700, 0, 1000, 400));
}

TEST(StatistikEinzeln, ALowScrollBoxShrinksHeightAndWidthAtTheMapsAspect) {
    TEinzelnEingabe e;
    e.flowBreite = 2400;
    e.scrollHoehe = 300;
    e.panelEinzelnHoehe = 300;
    e.inhaltHoehe = 250;
    e.karte = true;
    const TEinzelnLayout l = BerechneEinzelnLayout(e, TEinzelnMasse{});
    EXPECT_EQ(l.h, 300);
    // The usual 521 does not fit into 300, so the height is fixed first and the width follows from
    // it: 300 * 1.99415 gives 598 instead of 1000.
    EXPECT_EQ(l.w, Integer(std::lround(300 * 1.99415)));
    EXPECT_EQ(l.karte.Width(), l.w);
    EXPECT_EQ(l.karte.Height(), 300);
}

}  // namespace
