// The relief of the physical map: which boundaries between colour bands get which gradient, the
// cases that leave the map alone, and a stop request in the middle.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "maps/engine/relief_interpolation.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class ReliefTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Band k (1..20) of each row: a colour of its own, none of them black.
        for (size_t i = 0; i < 20; ++i) {
            lauf.FarbenPhys[i] = TColor(RGB(Byte(20 + 10 * i), Byte(120), Byte(220 - 5 * i)));
            lauf.FarbenDL[i] = TColor(RGB(Byte(15 + 10 * i), Byte(60), Byte(30)));
            lauf.FarbenPol[i] = TColor(RGB(Byte(200), Byte(10 + 10 * i), Byte(90)));
        }
    }
    TColor32 Band(Integer k) const { return Color32(lauf.FarbenPhys[size_t(k - 1)]); }
    // Vertical stripes: columns [0, grenze) band k1, the rest band k2.
    TBitmap32 Streifen(Integer k1, Integer k2, Integer grenze, Integer breite, Integer hoehe = 4, bool dl = false) const {
        const auto& farben = dl ? lauf.FarbenDL : lauf.FarbenPhys;
        TBitmap32 b(breite, hoehe);
        b.FillRect(0, 0, grenze, hoehe, Color32(farben[size_t(k1 - 1)]));
        b.FillRect(grenze, 0, breite, hoehe, Color32(farben[size_t(k2 - 1)]));
        return b;
    }
    static std::set<Integer> Geaendert(const TBitmap32& vorher, const TBitmap32& nachher, Integer y = 1) {
        std::set<Integer> r;
        for (Integer x = 0; x < vorher.Width(); ++x)
            if (vorher.Pixel(x, y) != nachher.Pixel(x, y)) r.insert(x);
        return r;
    }
    static bool Gleich(const TBitmap32& a, const TBitmap32& b) {
        for (Integer y = 0; y < a.Height(); ++y)
            for (Integer x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        return true;
    }
    TReliefLauf lauf;
};

TEST_F(ReliefTest, BoundariesGetTheirGradientsAndASingleColourStaysAsItIs) {
    TBitmap32 eine(30, 30);
    eine.Clear(Band(3));
    const TBitmap32 eineVorher(eine);
    EXPECT_TRUE(ReliefInterpolation(eine, lauf));
    EXPECT_TRUE(Gleich(eine, eineVorher));

    struct TFall {
        const char* was;
        Integer k1, k2, grenze;
        bool dl;
        std::set<Integer> geaendert;
    };
    // Two runs on a 20-pixel row; the last pixel of a gradient that ends on the second colour
    // itself shows no change.
    const TFall faelle[] = {
        {"bands 5 and 10: the boundary and two pixels on each side", 5, 10, 10, false, {8, 9, 10, 11}},
        {"bands 2 and 3: about a third of each run", 2, 3, 10, false, {6, 7, 8, 9, 10, 11, 12}},
        {"into the sea (band 8): the last three pixels of the land darkened", 5, 8, 12, false, {10, 11}},
        {"bands 10 and 14: a lightening gradient over a third of each run", 10, 14, 10, false, {8, 9, 10, 11, 12, 13}},
        {"Germany map, band 13: no gradient", 5, 13, 10, true, {}},
    };
    for (const TFall& f : faelle) {
        TBitmap32 b = Streifen(f.k1, f.k2, f.grenze, 20, 4, f.dl);
        const TBitmap32 vorher(b);
        TReliefLauf l = lauf;
        l.DLKarte = f.dl;
        ASSERT_TRUE(ReliefInterpolation(b, l)) << f.was;
        EXPECT_EQ(Geaendert(vorher, b), f.geaendert) << f.was;
        EXPECT_EQ(b.Pixel(9, 1) >> 24, 0xFFu) << f.was;  // the picture stays opaque
    }
}

TEST_F(ReliefTest, TheMapIsLeftAloneWhereNoReliefIsDrawnOrWhenTheDrawingStops) {
    const struct {
        const char* was;
        void (*setze)(TReliefLauf&);
    } faelle[] = {
        {"political map", [](TReliefLauf& l) { l.Politisch = true; }},
        {"neutral map", [](TReliefLauf& l) { l.Physis = false; }},
        {"azimuthal view", [](TReliefLauf& l) { l.Azimutal = true; }},
        {"high contrast", [](TReliefLauf& l) { l.Kontrast = true; }},
        {"suppressed", [](TReliefLauf& l) { l.Unterdrueckt = true; }},
        {"quick first pass", [](TReliefLauf& l) { l.ZeichneStufe = 1; }},
    };
    for (const auto& f : faelle) {
        TReliefLauf l = lauf;
        f.setze(l);
        TBitmap32 b = Streifen(5, 10, 10, 20);
        const TBitmap32 vorher(b);
        EXPECT_FALSE(ReliefInterpolation(b, l)) << f.was;
        EXPECT_TRUE(Gleich(b, vorher)) << f.was;
    }
    // A stop request at row 100 of the row pass: the map keeps its flat bands.
    int fragen = 0;
    lauf.CheckMessages = [&fragen] { return ++fragen == 2; };
    TBitmap32 b = Streifen(5, 10, 10, 20, 150);
    const TBitmap32 vorher(b);
    EXPECT_FALSE(ReliefInterpolation(b, lauf));
    EXPECT_EQ(fragen, 2);
    EXPECT_TRUE(Gleich(b, vorher));
}

TEST(ReliefMischung, ChannelsAreMixedTruncatedAndCapped) {
    EXPECT_EQ(MischeFarbe(0xFF102030u, 0x00112233u), 0x00102131u);
    EXPECT_EQ(MischeFarbeHell(0xFF000000u, 0x00FF6432u, 0.5, 1), 0x007F3219u);
    EXPECT_EQ(MischeFarbeHell(0x00C86400u, 0x00C86400u, 0, 1.5), 0x00FF9600u);  // capped at 255
    EXPECT_EQ(MischeFarbeHell(0x00646464u, 0x00000000u, 0.25, 0.5), 0x00252525u);
}

}  // namespace
