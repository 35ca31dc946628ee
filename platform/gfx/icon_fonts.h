// The two symbol fonts the program draws glyph buttons with ("Segoe MDL2 Assets" and
// "Segoe UI Symbol"). They are made at start from the installed Material Icons font: each code
// point the program uses is mapped to a Material glyph of the same meaning, under the expected
// family name, so a caption of one such character in one of these fonts shows its symbol.
#pragma once

#include "platform/rtl/types.h"

#include <vector>

namespace kv::gfx {

inline constexpr const char16_t* kFontMDL2 = u"Segoe MDL2 Assets";
inline constexpr const char16_t* kFontUISymbol = u"Segoe UI Symbol";

struct IconGlyph {
    Char code;      // code point in the program's font
    Char material;  // code point of the Material Icons glyph that stands for it
};

// The mapped code points of a symbol font family (empty for any other family).
const std::vector<IconGlyph>& IconFontGlyphs(StringView family);

// Registers both families with the window system once (a GUI application must exist). False
// when the Material Icons font is not installed or cannot be read; then neither family exists.
bool RegisterIconFonts();

}  // namespace kv::gfx
