// The colour helpers: percentages toward white or black, the readable text colour, contrast,
// shading, mixing and the colour formats.
#include "ui_fixture.h"

#include "platform/vcl/extctrls.h"
#include "ui/widgets/grafik_farben.h"

namespace {

// Pins the colour helpers of one ToGrafikFarben object to exact results. Each test gets its own g,
// so its remembered last result and its hit counter start fresh. Part of the behaviour depends on
// state outside the arguments: the colour scheme, the contrast setting of the layout and the theme
// hook, so tests set these before they call g. Colours hold red in the lowest byte, and system
// colours must be resolved to RGB before any arithmetic, which several checks rely on.
class Farben : public UiTest {
protected:
    ToGrafikFarben g;
    // Copies the whole layout, changes one field and hands it back through setLayout, so the other
    // settings keep their values.
    void Kontrast(bool an) {
        ToSetupLayout l = *oSetups->getLayout();
        l.Kontrast = an;
        oSetups->setLayout(l);
    }
};

}  // namespace

TEST_F(Farben, ColorProzentMovesTowardWhiteOrBlack) {
    // Each channel goes half of the way left to 255: 0x80 is 128, 127 remain, half is 63.5, and
    // 191.5 ends as 191 (0xBF), without the fraction.
    EXPECT_EQ(g.GetColorProzent_gc(0x808080, 50), 0xBFBFBF);
    // The list mixes plain colours, a system colour and a value with a flag in its top byte. At
    // 100 and -100 the result must be exactly clWhite or clBlack, with no flag left over.
    for (TColor x : {TColor(0), TColor(0x123456), TColor(0xFFFFFF), clBtnFace, TColor(0x02AE6A0A)}) {
        EXPECT_EQ(g.GetColorProzent_gc(x, 100), clWhite) << x;
        EXPECT_EQ(g.GetColorProzent_gc(x, -100), clBlack) << x;
    }
    // Even 0 percent resolves a system colour here, unlike the cached form below.
    EXPECT_EQ(g.GetColorProzent_gc(clBtnFace, 0), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(g.GetColorProzent_gc(0x000000, 60), 0x999999);  // 60 % is 153 of 255, not 152
    // The settings compute their colours with the same arithmetic.
    EXPECT_EQ(SetupColorProzent(clBtnFace, 30), g.GetColorProzent_gc(clBtnFace, 30));
    EXPECT_EQ(SetupSchattenHSL(0x336699, 1.3f), g.GetSchattenHSL(0x336699, 1.3f));

    // The cached form: 0 keeps a system colour, a repeated call answers from the cache.
    EXPECT_EQ(g.GetColorProzent_tc(clBtnFace, 0), clBtnFace);
    const TColor r = g.GetColorProzent_tc(0x404040, -20);
    EXPECT_EQ(r, g.GetColorProzent_gc(0x404040, -20));
    EXPECT_EQ(g.LastGetColorProzent_tcResult, r);
    // The marker replaces the remembered result. A recalculation would give a grey, since the
    // three channels of 0x404040 are equal, so getting 0x010203 back proves that the cache
    // answered.
    g.LastGetColorProzent_tcResult = 0x010203;
    EXPECT_EQ(g.GetColorProzent_tc(0x404040, -20), 0x010203);
}

TEST_F(Farben, ContrastRatioIsSymmetric) {
    // Luminance runs from 0 to 1 and 0.05 is added to both sides, so white on black gives 1.05 /
    // 0.05 = 21, the largest ratio possible.
    EXPECT_DOUBLE_EQ(g.KontrastAbstand(clWhite, clBlack), 21);
    EXPECT_DOUBLE_EQ(g.KontrastAbstand(clBlack, clWhite), 21);
    EXPECT_DOUBLE_EQ(g.KontrastAbstand(0x336699, 0x336699), 1);
    EXPECT_NEAR(g.KontrastAbstand(clWhite, 0x767676), 4.54, 0.01);
}

TEST_F(Farben, BlackOrWhiteByBrightnessOrContrast) {
    // 0xFF8000: channel sum 383 (black by brightness), luminance 0.23 (white on the contrast
    // against white alone, black when white and black are compared).
    struct Fall {
        enumFarbschema schema;
        bool kontrast;
        TColor col;
        Byte modus;
        TColor erwartet;
    };
    // 0x7F7F7F and 0x808080 lie on either side of the brightness limit: their channel sums are 381
    // (white text) and 384 (black text). For 0xFF8000 the ratio to white is about 3.8 and to black
    // about 5.5, so comparing both gives black.
    const Fall faelle[] = {
        {eFarbschemaBuntKV7, false, 0x7F7F7F, 2, clWhite}, {eFarbschemaBuntKV7, true, 0x7F7F7F, 2, clWhite},
        {eFarbschemaBuntKV7, true, 0x808080, 2, clBlack},  {eFarbschemaBuntKV5, false, 0x808080, 2, clBlack},
        {eFarbschemaBuntKV7, false, 0xFF8000, 2, clBlack}, {eFarbschemaBuntKV7, false, 0xFF8000, 0, clWhite},
        {eFarbschemaBuntKV7, true, 0xFF8000, 0, clBlack},  {eFarbschemaBuntKV7, false, 0xFF8000, 3, clBlack},
        {eFarbschemaBuntKV5, false, 0xFF8000, 1, clBlack}, {eFarbschemaBuntKV5, true, 0xFF8000, 0, clBlack},
        {eFarbschemaBuntKV5, false, clRed, 0, clWhite},    {eFarbschemaBuntKV5, false, clRed, 3, clBlack},
        {eFarbschemaBuntKV7, false, clBtnText, 0, clWhite}, {eFarbschemaBuntKV7, false, 0xFE7B43, 3, clWhite},
        {eFarbschemaBuntKV7, false, 0x2007EF2, 2, clWhite}, {eFarbschemaBuntKV7, false, 0x78F354, 0, clBlack},
        {eFarbschemaBuntKV7, false, 0xA97313, 2, clWhite},
    };
    for (const Fall& f : faelle) {
        // Scheme and contrast setting are not arguments of the call, so each row must put them in
        // place first.
        schema = f.schema;
        Kontrast(f.kontrast);
        EXPECT_EQ(g.GetColorSchwarzWeiss_gc(f.col, f.modus), f.erwartet)
            << std::hex << f.col << " modus " << int(f.modus) << " schema " << int(f.schema) << " kontrast " << f.kontrast;
    }
    // The final overrides win whatever the earlier steps decided.
    for (bool k : {false, true})
        for (Byte m = 0; m <= 3; ++m) {
            Kontrast(k);
            // 0xFF00 has a channel sum of 255, dark by brightness, yet needs black text. 0x94F2
            // sums to 390, light by brightness, yet needs white.
            EXPECT_EQ(g.GetColorSchwarzWeiss_gc(0xFF00, m), clBlack);
            EXPECT_EQ(g.GetColorSchwarzWeiss_gc(0x94F2, m), clWhite);
        }
}

TEST_F(Farben, BlackOrWhiteOfAPanel) {
    TPanel p(nullptr);
    p.SetColor(0x202020);
    // Answers with the light colour only for this element, this text and the panel's own colour.
    // With other arguments the dark colour comes back and the first check fails.
    QkFormDienste().ColorSwitch_gc = [](TColor c, const String& e, const String& t) {
        return e == u"Panel" && t == u"Hintergrund" && c == 0x202020 ? TColor(0xF0F0F0) : c;
    };
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(&p), clBlack);  // the themed background is light
    p.SetStyleElements(0);
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(&p), clWhite);  // without style elements: its own colour
    schema = eFarbschemaKontrastKV5;
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(&p), clWhite);
    p.SetStyleElements(seAll);
    // In the contrast scheme a themed panel gets a grey, neither black nor white; without style
    // elements the same panel kept white.
    EXPECT_EQ(g.GetColorSchwarzWeiss_gc(&p), 0x777777);
}

TEST_F(Farben, ShadesAndMixes) {
    // Exactly 0.5 is a special case for this colour: plain halving would give about 0x4C6C76.
    EXPECT_EQ(g.GetSchatten_tc(0x99D8ED, 0.5f), 0x2208CB4);
    EXPECT_EQ(g.GetSchatten_tc(0x0299D8ED, 0.5f), 0x2208CB4);  // the scheme flag does not matter
    // Just beside the special case the channels are scaled and rounded: 237 × 0.51 = 120.87 gives
    // 121 (0x79).
    EXPECT_EQ(g.GetSchatten_tc(0x99D8ED, 0.51f), 0x4E6E79);
    EXPECT_EQ(g.GetSchatten_tc(0x72808080, 2.0f), 0x02FFFFFF);  // capped; bits 24 … 27 stay

    EXPECT_EQ(g.GetSchattenHSL(0x808080, 1.0f), 0x808080);
    // Lightness 0.5 times 3 exceeds 1 and is capped, so the result is white and does not wrap
    // around.
    EXPECT_EQ(g.GetSchattenHSL(0x808080, 3.0f), clWhite);
    // Factor 2 halves the distance to white here, from 0.8 to 0.9. Doubling 0.8 would end in plain
    // white.
    EXPECT_EQ(g.GetSchattenHSL2(0xCCCCCC, 2.0f), 0xE6E6E6);  // lightness 0.9: 229.5 rounds to 230
    // Scaling alone would leave lightness 0.08, about 20 per channel; so small a factor has to
    // give full black.
    EXPECT_EQ(g.GetSchattenHSL2(0xCCCCCC, 0.1f), clBlack);

    // Mixcolor_gc rounds the difference, MixColorHSL the sum: they part on halves.
    EXPECT_EQ(g.Mixcolor_gc(0x010101, 0x020202, 0.5f), 0x010101);
    // With halves going to the even neighbour, the difference 0.5 becomes 0 and leaves 1, while
    // the sum 1.5 becomes 2.
    EXPECT_EQ(g.MixColorHSL(0x010101, 0x020202, 0.5f), 0x020202);
    EXPECT_EQ(g.Mixcolor_gc(0x102030, 0x405060, 0), 0x102030);
    EXPECT_EQ(g.Mixcolor_gc(0x102030, 0x405060, 1), 0x405060);

    // The middle is 127.5 and the fraction is dropped, hence 0x7F and not 0x80.
    EXPECT_EQ(g.GetColor2C(0x000000, 0xFFFFFF, 50), 0x7F7F7F);
    // A negative percentage mixes by its amount first and then darkens: 191 × 128 / 255 = 95.9,
    // cut to 95 (0x5F).
    EXPECT_EQ(g.GetColor2C(0x808080, 0xFFFFFF, -50), 0x5F5F5F);  // 191 scaled by 128 / 255
    EXPECT_EQ(g.GetColor2C(clBtnFace, 0x02000000, 0), TColor(ColorToRGB(clBtnFace)));
}

TEST_F(Farben, Shades32AndTheirCache) {
    const TColor32 hell = Color32(204, 204, 204, 0x80);  // lightness 0.8
    // Brightening to white also makes the colour opaque: the alpha 0x80 of the input is not kept.
    EXPECT_EQ(g.GetSchatten32(hell, 2), clWhite32);
    EXPECT_EQ(g.cachezaehler, 0);
    EXPECT_EQ(g.GetSchatten32(hell, 2), clWhite32);
    // The counter counts answers from the cache, not calls: the first call computed, the second
    // was a hit.
    EXPECT_EQ(g.cachezaehler, 1);
    EXPECT_EQ(g.GetSchatten32(hell, 1), hell);
    // Darkening keeps the alpha 0x40, and 51 halves to 25.5, cut to 25.
    EXPECT_EQ(g.GetSchatten32(Color32(100, 200, 51, 0x40), 0.5f), Color32(50, 100, 25, 0x40));
    // Factor 1 and a new pair of colour and factor are no hits, so the counter stays.
    EXPECT_EQ(g.cachezaehler, 1);
    EXPECT_EQ(g.GetSchatten322(hell, 2), Color32(230, 230, 230));
    EXPECT_EQ(g.GetSchatten322(Color32(100, 200, 51, 0x40), 0.5f), Color32(50, 100, 25, 0x40));

    const TRGBQuad q = g.Color2RGBQuad(clBtnFace);
    EXPECT_EQ(g.RGBQuad2Color(q), TColor(ColorToRGB(clBtnFace)));
    const TRGBQuad r = g.Color2RGBQuad(0x123456);
    EXPECT_EQ(r.rgbRed, 0x56);
    EXPECT_EQ(r.rgbGreen, 0x34);
    EXPECT_EQ(r.rgbBlue, 0x12);
    EXPECT_EQ(r.rgbReserved, 0);
}
