// How well a text stands out in a window's picture: the contrast ratio of two colours by their
// relative luminance (1 to 21), and that of the strongest pixel of an area against what it stands on.
#pragma once

#include "platform/gfx/graphics.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kvtest {

inline double Luminanz(TColor c) {
    const Cardinal v = Cardinal(ColorToRGB(c));
    auto lin = [](Cardinal k) {
        const double s = k / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(v & 0xFF) + 0.7152 * lin((v >> 8) & 0xFF) + 0.0722 * lin((v >> 16) & 0xFF);
}

inline double Kontrast(TColor a, TColor b) {
    const double la = Luminanz(a), lb = Luminanz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the strongest pixel of the area against its most frequent colour (what the text
// stands on); 0 for an empty area.
inline double TextKontrast(TBitmap& b, TRect r) {
    r.Left = std::max<Integer>(r.Left, 0);
    r.Top = std::max<Integer>(r.Top, 0);
    r.Right = std::min<Integer>(r.Right, b.Width());
    r.Bottom = std::min<Integer>(r.Bottom, b.Height());
    std::map<Cardinal, int> zahl;
    for (Integer y = r.Top; y < r.Bottom; ++y)
        for (Integer x = r.Left; x < r.Right; ++x) ++zahl[Cardinal(b.Canvas().Pixels(x, y)) & 0xFFFFFF];
    if (zahl.empty()) return 0;
    Cardinal grund = 0;
    int meist = -1;
    for (const auto& [f, n] : zahl)
        if (n > meist) grund = f, meist = n;
    double best = 1;
    for (const auto& [f, n] : zahl) best = std::max(best, Kontrast(TColor(f), TColor(grund)));
    return best;
}

}  // namespace kvtest
