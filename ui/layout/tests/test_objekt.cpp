// Title-bar colours by scheme, button images from the right-hand icon collection, the
// containment test and the styling switch of system dialogs.
#include "common/layout_fixture.h"
#include "foundation/file_system.h"
#include "platform/gfx/imagecollection.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"

namespace {

using Objekt = LayoutTest;

TEST_F(Objekt, TitleBarColoursFollowTheScheme) {
    Schema(eFarbschemaKontrastKV7);
    E().InitThemes(true);
    TTitleBarFarben k = E().TitleBarFarben();
    EXPECT_FALSE(k.SystemColors);
    EXPECT_EQ(k.BackgroundColor, TColor(0x02551500));
    EXPECT_EQ(k.ButtonForegroundColor, TColor(0x00FFFFFF));
    EXPECT_EQ(k.ButtonHoverBackgroundColor, TColor(0x00D38271));
    EXPECT_EQ(k.InactiveForegroundColor, TColor(0x00A7897F));
    EXPECT_EQ(k.ButtonPressedBackgroundColor, TColor(0x00A04D3B));
    EXPECT_EQ(k.ButtonInactiveBackgroundColor, TColor(0x02551500));
    EXPECT_EQ(k.ButtonPressedForegroundColor, TColor(0x00FFFFFF));

    Schema(eFarbschemaNachtKV7);
    E().InitThemes(true);
    const TColor b = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
    TTitleBarFarben n = E().TitleBarFarben();
    EXPECT_EQ(n.BackgroundColor, b);
    EXPECT_EQ(n.InactiveBackgroundColor, b);
    EXPECT_EQ(n.ButtonHoverBackgroundColor, TColor(0x02ED8766));
    EXPECT_EQ(n.ButtonInactiveForegroundColor, TColor(0x00675656));
    EXPECT_EQ(n.ButtonPressedBackgroundColor, TColor(0x00584440));
    EXPECT_EQ(n.ForegroundColor, TColor(0x00FFFFFF));  // white on the dark background

    // Without a theme the colours are shades of the page background.
    Schema(eFarbschemaBuntKV7);
    E().InitThemes(true);
    const TColor h = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
    TTitleBarFarben bunt = E().TitleBarFarben();
    EXPECT_EQ(bunt.BackgroundColor, h);
    EXPECT_EQ(bunt.ButtonHoverBackgroundColor, SetupSchattenHSL(h, 1.3f));
    EXPECT_EQ(bunt.ButtonPressedBackgroundColor, SetupSchattenHSL(h, 0.9f));
    const float f = bunt.ButtonForegroundColor == 0 ? 0.4f : 1.4f;
    EXPECT_EQ(bunt.ButtonInactiveForegroundColor, SetupSchattenHSL(h, f));
}

TEST_F(Objekt, ButtonsTakeTheSharedIconListOfTheirSize) {
    TqkForm f(nullptr);
    auto* b = new TButton(&f);
    b->SetParent(&f);
    // The names are checked against the right-hand image collection: an unknown one gives none.
    E().SetBtnImagesUndName(b, u"suche", 18, u"", u"", u"", u"", false);
    EXPECT_EQ(b->ImageName(), u"");
    E().SetBtnImagesUndName(b, u"Schalter\\Suche_b_schwarz", 18, u"Schalter\\Suche_n_mo", u"", u"", u"", false);
    TVirtualImageList* liste = oProgrammFkt->GetImageListRechts(&f, 18, eFontFaktorHeight);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(b->Images(), liste);
    EXPECT_EQ(b->ImageName(), u"Schalter\\Suche_b_schwarz");
    EXPECT_EQ(b->HotImageName(), u"Schalter\\Suche_n_mo");
    // The same list again: only the names that differ change; an empty hot name clears it.
    b->SetPressedImageName(u"gedrueckt");
    E().SetBtnImagesUndName(b, u"Schalter\\Suche_b_schwarz", 18, u"", u"", u"", u"", false);
    EXPECT_EQ(b->HotImageName(), u"");
    EXPECT_EQ(b->PressedImageName(), u"");
    b->SetDisabledImageName(u"Schalter\\Suche_k");
    E().SetBtnImagesUndName(b, u"Schalter\\Suche_b_schwarz", 18, u"", u"", u"", u"Schalter\\Suche_k", false);
    EXPECT_EQ(b->DisabledImageName(), u"Schalter\\Suche_k");
    // Another size: the new list, and the names of the old one are gone.
    b->SetSelectedImageName(u"alt");
    E().SetBtnImagesUndName(b, u"Schalter\\Hilfe_b_schwarz", 24, u"", u"", u"", u"", true);
    EXPECT_NE(b->Images(), liste);
    EXPECT_EQ(b->ImageName(), u"Schalter\\Hilfe_b_schwarz");
    EXPECT_EQ(b->SelectedImageName(), u"");
    // A button on no base form is left alone.
    TButton frei(nullptr);
    E().SetBtnImagesUndName(&frei, u"suche", 18, u"", u"", u"", u"", false);
    EXPECT_EQ(frei.Images(), nullptr);
    // A speed button shows the image as its glyph, at the list's size; an unknown name leaves it.
    auto* sb = new TSpeedButton(&f);
    sb->SetParent(&f);
    E().SetBtnImagesUndName(sb, u"Schalter\\Suche_b_schwarz", 18, u"", u"", u"", u"", false);
    ASSERT_FALSE(sb->Glyph().Empty());
    EXPECT_EQ(sb->Glyph().Width(), liste->Width());
    E().SetBtnImagesUndName(sb, u"suche", 18, u"", u"", u"", u"", false);
    EXPECT_FALSE(sb->Glyph().Empty());
}

TEST_F(Objekt, ContainmentStopsBelowTheForm) {
    TqkForm f(nullptr);
    auto* aussen = new TPanel(&f);
    aussen->SetParent(&f);
    auto* innen = new TPanel(&f);
    innen->SetParent(aussen);
    auto* c = new TLabel(&f);
    c->SetParent(innen);
    EXPECT_TRUE(E().EnthaeltControl(aussen, c));
    EXPECT_TRUE(E().EnthaeltControl(innen, c));
    EXPECT_FALSE(E().EnthaeltControl(&f, c));
    EXPECT_FALSE(E().EnthaeltControl(c, c));
    EXPECT_FALSE(E().EnthaeltControl(innen, aussen));
}

TEST_F(Objekt, SystemDialogStylingIsSwitchedOffAndPutBack) {
    Schema(eFarbschemaNachtKV7);
    E().InitThemes(true);
    ASSERT_TRUE(E().UseThemes());
    // Through the foundation's hooks, as the system dialogs call them.
    const TSysStyleHooks& h = SysStyleHooks();
    bool vorher = h.SysStylesAus(false);
    EXPECT_TRUE(vorher);
    EXPECT_TRUE(TSysStyleManager::Enabled());  // a style in use stays on
    h.SysStylesEin(vorher);
    vorher = h.SysStylesAus(true);
    EXPECT_FALSE(TSysStyleManager::Enabled());
    h.SysStylesEin(vorher);
    EXPECT_TRUE(TSysStyleManager::Enabled());
    // Without a style in use the switch goes off for the dialog.
    TStyleManager::SetStyle(u"Windows");
    vorher = h.SysStylesAus(false);
    EXPECT_TRUE(vorher);
    EXPECT_FALSE(TSysStyleManager::Enabled());
    h.SysStylesEin(vorher);
    EXPECT_TRUE(TSysStyleManager::Enabled());
}

}  // namespace
