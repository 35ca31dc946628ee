// Title-bar colours, button images, the containment test and the styling switch of system
// dialogs.
#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "platform/gfx/imagecollection.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"

namespace {

TColor SchwarzWeiss(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }

}  // namespace

// Takes the settings' background colour as base, shades the button states from it, lets the two
// KV7 schemes replace some of them and at last copies the results into the fields that share a
// colour.
TTitleBarFarben ToLayoutBasis::TitleBarFarben() {
    TTitleBarFarben t;
    t.SystemColors = false;
    const TColor b = oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : TColor(0x02AE6A0A);
    t.BackgroundColor = b;
    t.ButtonForegroundColor = SchwarzWeiss(b);
    t.ButtonHoverBackgroundColor = ColorSwitch_gc(SetupSchattenHSL(b, 1.3f), u"Button", u"Hintergrund");
    // The factor follows the foreground chosen above: 0.4 when that is 0 (black), else 1.4.
    t.ButtonInactiveForegroundColor =
        ColorSwitch_gc(SetupSchattenHSL(b, t.ButtonForegroundColor == 0 ? 0.4f : 1.4f), u"Edit", u"TextDisabled");
    t.ButtonPressedBackgroundColor = ColorSwitch_gc(SetupSchattenHSL(b, 0.9f), u"Edit", u"Hintergrund");
    const enumFarbschema s = Farbschema();
    if (s == eFarbschemaKontrastKV7) {
        t.BackgroundColor = 0x02551500;
        t.ButtonForegroundColor = SchwarzWeiss(0x02551500);
        t.ButtonHoverBackgroundColor = 0x00D38271;
        t.ButtonInactiveForegroundColor = 0x00A7897F;
        t.ButtonPressedBackgroundColor = 0x00A04D3B;
    } else if (s == eFarbschemaNachtKV7) {
        // The night scheme replaces only these three; background and foreground stay those derived
        // from the base.
        t.ButtonHoverBackgroundColor = 0x02ED8766;
        t.ButtonInactiveForegroundColor = 0x00675656;
        t.ButtonPressedBackgroundColor = 0x00584440;
    }
    // Copied after the scheme branches, so that a replaced background reaches the inactive and
    // button fields too.
    t.ButtonBackgroundColor = t.InactiveBackgroundColor = t.ButtonInactiveBackgroundColor = t.BackgroundColor;
    t.ButtonHoverForegroundColor = t.ButtonPressedForegroundColor = t.ForegroundColor = t.ButtonForegroundColor;
    t.InactiveForegroundColor = t.ButtonInactiveForegroundColor;
    return t;
}

void ToLayoutBasis::SetTitleBarColors(TCustomForm* f, bool haupt) {
    (void)f;
    (void)haupt;
}

void ToLayoutBasis::SetBtnImagesUndName(TControl* Btn, const String& imgname, Integer groesse,
                                        const String& hotimgname, const String& pressedimgname,
                                        const String& selectedimgname, const String& disabledimgname,
                                        bool titelleiste) {
    // Buttons that are not on a TqkForm are left unchanged, as the image list is fetched per form.
    if (!Btn) return;
    auto* form = dynamic_cast<TqkForm*>(GetParentForm(Btn));
    if (!form) return;
    TVirtualImageList* liste =
        ProgrammFkt().GetImageListRechts(form, groesse, titelleiste ? eFontfaktorSchrift : eFontFaktorHeight);
    // Empty names stay empty and are not looked up, except for the main image, whose name is
    // always checked against the list.
    auto name = [&](const String& n, bool immer) {
        return immer || !n.empty() ? ProgrammFkt().CheckImagenameRechts(liste, n) : n;
    };
    // Image, hot, pressed, selected and disabled image.
    const String namen[5] = {name(imgname, true), name(hotimgname, false), name(pressedimgname, false),
                             name(selectedimgname, false), name(disabledimgname, false)};
    // A speed button of this window layer takes no image list: it shows the image as its glyph.
    if (auto* sb = dynamic_cast<TSpeedButton*>(Btn)) {
        // A missing list gives index -1, which also keeps the null list from being used below; the
        // button then keeps its old glyph.
        const Integer i = liste ? liste->GetIndexByName(namen[0]) : -1;
        TBitmap bild;
        if (i >= 0 && liste->GetBitmap(i, bild)) {
            sb->SetNumGlyphs(1);
            sb->Glyph() = bild;
            sb->GlyphChanged();
        }
        return;
    }
    auto* b = dynamic_cast<TButton*>(Btn);
    if (!b) return;
    // A changed list drops the old names first, so a non-empty name that is the same in both lists
    // is still set again below.
    if (b->Images() != liste) {
        b->SetImages(liste);
        b->SetImageName({});
        b->SetHotImageName({});
        b->SetPressedImageName({});
        b->SetSelectedImageName({});
        b->SetDisabledImageName({});
    }
    if (b->ImageName() != namen[0]) b->SetImageName(namen[0]);
    if (b->HotImageName() != namen[1]) b->SetHotImageName(namen[1]);
    if (b->PressedImageName() != namen[2]) b->SetPressedImageName(namen[2]);
    if (b->SelectedImageName() != namen[3]) b->SetSelectedImageName(namen[3]);
    if (b->DisabledImageName() != namen[4]) b->SetDisabledImageName(namen[4]);
}

// Climbs from c's parent upwards and stops at the first form: a control does not contain itself,
// and a form passed as aparent gives false.
bool ToLayoutBasis::EnthaeltControl(TControl* aparent, TControl* c) {
    if (!aparent || !c) return false;
    for (TControl* p = c->Parent(); p && !dynamic_cast<TCustomForm*>(p); p = p->Parent())
        if (p == aparent) return true;
    return false;
}

// Returns the state before the call, which SysStylesEin can take to restore it. Without alle the
// styling goes off only when themes are not in use.
bool ToLayoutBasis::SysStylesAus(bool alle) {
    const bool vorher = TSysStyleManager::Enabled();
    if (alle || !UseThemes()) TSysStyleManager::SetEnabled(false);
    return vorher;
}

void ToLayoutBasis::SysStylesEin(bool ein) {
    if (TSysStyleManager::Enabled() != ein) TSysStyleManager::SetEnabled(ein);
}
