/*
 * Checks how Schriftenausvorgabe carries the fonts preset in the log defaults over to the controls
 * of an open entry window. The tests open the window first, then set the presets, the colour
 * scheme and the page scale, and call the method again after each change, because the expected
 * fonts are those of the latest call.
 */
#include "entry/layout/tests/test_layout_fixture.h"
#include "platform/vcl/stdctrls.h"

TEST_F(LayoutTest, PresetFontsGiveDefaultsForUnsetFontsKeepMarkedLabelsAndCapButtons) {
    Oeffne();
    TLEControlLayout& l = Layout();
    // Size 0 leaves the input font unset, so the loop expects Arial 10 in black instead of a
    // preset.
    Vorgabe().fontEingsize = 0;
    Vorgabe().fontSchsize = 20;
    Vorgabe().fontSchName = std::string_view("Verdana");
    auto* fest = new TLabel(w.get());
    fest->SetName(u"lFestTest");
    fest->SetParent(w->paneluntenalle);
    // Tag 9999 exempts a label from the presets: it must still have its own font after both passes
    // of the loop.
    fest->SetTag(9999);
    fest->Font().SetName(u"Courier New");
    fest->Font().SetSize(13);
    struct {
        enumFarbschema schema;
        TColor farbe;
    } faelle[] = {{eFarbschemaBuntKV7, clBlack}, {eFarbschemaNachtKV7, clBlack}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schema);
        Setups().getLayout()->FarbschemaIntern = f.schema;
        l.Schriftenausvorgabe(false, false);
        TEdit* e = w->Felder.eqth;
        EXPECT_EQ(e->Font().Name(), u"Arial");
        EXPECT_EQ(e->Font().Size(), 10);
        EXPECT_EQ(e->Font().Color(), f.farbe);
        // An entry edit on the coloured editor draws its own light background, with black text in
        // every scheme.
        EXPECT_EQ(e->StyleElements(), seAll & ~seClient);
    }
    EXPECT_EQ(fest->Font().Name(), u"Courier New");
    EXPECT_EQ(fest->Font().Size(), 13);
    EXPECT_EQ(w->btnSpeichern->Font().Size(), 12);  // a font of 20 points capped
    EXPECT_EQ(w->btnSpeichern->Font().Name(), u"Verdana");
    Setups().getLayout()->PageSkal = 120;  // the program font scale above 1
    l.Schriftenausvorgabe(false, false);
    // 20 points at a scale of 120 give 20 * 120 / 100 = 24, so the limit of 12 seen above no
    // longer applies.
    EXPECT_EQ(w->btnSpeichern->Font().Size(), w->Wert2ScreenX(24, eFontfaktorSchrift));
}

TEST_F(LayoutTest, APresetInputColourOfWhiteIsDrawnBlackInTheBrightSchemes) {
    Oeffne();
    Vorgabe().fontEingsize = 11;
    Vorgabe().fontEingcolor = clWhite;
    Vorgabe().fontEingName = std::string_view("Tahoma");
    // White input text is replaced only in the bright scheme; the night scheme keeps it as preset.
    for (auto [schema, farbe] : {std::pair{eFarbschemaBuntKV7, clBlack}, std::pair{eFarbschemaNachtKV7, clWhite}}) {
        Setups().getLayout()->FarbschemaIntern = schema;
        Layout().Schriftenausvorgabe(false, false);
        EXPECT_EQ(w->Felder.eqth->Font().Color(), farbe) << schema;
        EXPECT_EQ(w->Felder.eqth->Font().Name(), u"Tahoma");
        EXPECT_EQ(w->Felder.eqth->Font().Size(), 11);
    }
}
