// The symbol fonts of the glyph buttons: both families are installed and each mapped code point
// draws the Material glyph that stands for it.
#include "common/gfx_test_util.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/icon_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The one character c drawn black on white in a 32 × 32 bitmap.
std::unique_ptr<TBitmap> Glyph(const String& font, Char c) {
    // The bitmap is never filled here: the helpers below count on a new one being white.
    auto b = std::make_unique<TBitmap>(32, 32);
    TCanvas& cv = b->Canvas();
    cv.Font().SetName(font);
    cv.Font().SetHeight(-24);
    cv.Font().SetColor(clBlack);
    // A clear brush keeps TextOut from painting a background box, so only the glyph itself leaves
    // pixels.
    cv.Brush().SetStyle(bsClear);
    cv.TextOut(4, 2, String(1, c));
    return b;
}

// Counts pixels that differ from pure white, so the pale edge pixels of a smoothed glyph count as
// well.
int Inked(TBitmap& b) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.Canvas().Pixels(x, y) != clWhite;
    return n;
}

// Loops over the size of a only, so b must be at least as large; bitmaps from Glyph are 32 × 32
// and meet this.
bool SamePixels(TBitmap& a, TBitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Canvas().Pixels(x, y) != b.Canvas().Pixels(x, y)) return false;
    return true;
}

}  // namespace

TEST(IconFonts, BothFamiliesAreInstalled) {
    ASSERT_TRUE(kv::gfx::RegisterIconFonts());
    auto names = InstalledFontNames();
    // The binary search also depends on InstalledFontNames being sorted; an unsorted list could
    // miss a family that is installed.
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), String(kv::gfx::kFontMDL2)));
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), String(kv::gfx::kFontUISymbol)));
    EXPECT_TRUE(kv::gfx::IconFontGlyphs(u"Arial").empty());
}

TEST(IconFonts, UnlockGlyphIsDrawn) {
    auto unlock = Glyph(kv::gfx::kFontMDL2, 0xE1F7);
    EXPECT_GT(Inked(*unlock), 20);
    gfxtest::SaveScreen(*unlock, "icon_unlock");
}

TEST(IconFonts, EveryMappedCodePointDrawsItsMaterialGlyph) {
    for (const char16_t* family : {kv::gfx::kFontMDL2, kv::gfx::kFontUISymbol}) {
        TBitmap sheet(32 * 20, 32);
        int i = 0;
        for (const kv::gfx::IconGlyph& g : kv::gfx::IconFontGlyphs(family)) {
            SCOPED_TRACE(std::to_string(g.code));
            auto ours = Glyph(family, g.code);
            auto material = Glyph(u"Material Icons", g.material);
            // Checked before the comparison, because two blank bitmaps would be equal and hide a
            // code point that draws nothing.
            EXPECT_GT(Inked(*ours), 10);
            EXPECT_TRUE(SamePixels(*ours, *material));
            sheet.Canvas().Draw(32 * i++, 0, *ours);
        }
        gfxtest::SaveScreen(sheet, family == kv::gfx::kFontMDL2 ? "icon_mdl2" : "icon_uisymbol");
    }
}
