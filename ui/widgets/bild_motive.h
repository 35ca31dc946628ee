// How the built-in pictures are drawn from their names: the motif (a glyph of the bundled icon
// font or a drawn shape) from the name's function word, colour, size and state from its suffixes.
#pragma once

#include "platform/gfx/graphics.h"

#include <memory>
#include <string>
#include <vector>

namespace kv::detail {

// The icon font the pictures draw their glyphs with.
inline constexpr const char16_t* kBildSymbolschrift = u"Material Icons";

// The picture of an image control name at its own size (32 bits with alpha).
std::unique_ptr<TBitmap> MaleBild(const String& name);
// The picture of an image collection item ("Folder\name") at a size.
std::unique_ptr<TBitmap> MaleSammlungsBild(const String& item, Integer w, Integer h);
// The map picture number n (1 … 10) at a size.
std::unique_ptr<TBitmap> MaleKarte(Integer n, Integer w, Integer h);
// The SVG document of an SVG control name.
std::string SVGBild(const String& name);
// The glyph of image list entry i of a list of that kind ("menuek", "menueh", "browser", "2",
// "leblau").
std::unique_ptr<TBitmap> MaleListenBild(const String& liste, Integer i, Integer w, Integer h);
// Whether a control name stands for an SVG picture ("svg…" or "…_svg").
bool IstSVGName(const String& name);
// Expands a name list: "family (a, b)" gives familya, familyb; names separated by ", ".
std::vector<String> ExpandiereNamen(const char16_t* liste);
// Expands a collection list "base {suffix …}; base; …" (suffix "-": the base itself) into item
// names, each prefixed with folder + "\" unless the folder is empty.
std::vector<String> ExpandiereSammlung(const String& folder, const char16_t* liste);

}  // namespace kv::detail
