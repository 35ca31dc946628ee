/*
 * Shifts, converts and checks colours channel by channel. Percentage shading works directly on the
 * RGB bytes, while factor shading goes through HSL and back with hue and saturation kept. The
 * contrast functions reduce a colour to a relative luminance and compare two of those, and the
 * text colour search repeats that comparison on mixes towards white or black. No state is kept
 * between calls.
 */
#include "platform/gfx/color_math.h"

#include <algorithm>
#include <cmath>

namespace {
// Under the default rounding mode, ties go to the even neighbour, so 2.5 gives 2.
int Rund(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

TColor ColorProzent(TColor col, float Prozent) {
    const TColorRef rgb = ColorToRGB(col);
    const int ziel = Prozent < 0 ? 0 : 255;
    // |Prozent| · 255 / 100 is exact for whole percentages (0.6 · 255 would fall just below 153).
    const int f = static_cast<int>(std::trunc(std::fabs(static_cast<double>(Prozent)) * 255.0 / 100.0));
    TColor r = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = static_cast<int>((rgb >> shift) & 0xFF);
        // At -50 percent f is 127, so a channel of 200 moves by -99.6, rounded to -100, and ends
        // at 100. The clamp catches percentages beyond 100, which overshoot the target.
        const int v = std::clamp(c + Rund(static_cast<double>(ziel - c) / 255.0 * f), 0, 255);
        r |= v << shift;
    }
    return r;
}

void RGBtoHSL(TColor32 rgb, double& H, double& S, double& L) {
    const double r = RedComponent(rgb) / 255.0, g = GreenComponent(rgb) / 255.0, b = BlueComponent(rgb) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    L = (mx + mn) / 2;
    // Greys must leave here, since d would be zero and is a divisor below.
    if (mx == mn) {
        H = 0;
        S = 0;
        return;
    }
    const double d = mx - mn;
    S = L < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    if (r == mx)
        H = (g - b) / d;
    else if (g == mx)
        H = 2 + (b - r) / d;
    else
        H = 4 + (r - g) / d;
    H /= 6;
    // Hue is a fraction of a full turn; when red is largest and blue exceeds green it comes out
    // negative, so -0.25 becomes 0.75.
    if (H < 0) H += 1;
}

TColor32 HSLtoRGB(double H, double S, double L, Byte A) {
    if (S == 0) {
        const Byte v = static_cast<Byte>(std::clamp(Rund(L * 255), 0, 255));
        return Color32(v, v, v, A);
    }
    const double m2 = L <= 0.5 ? L * (1 + S) : L + S - L * S;
    const double m1 = 2 * L - m2;
    auto kanal = [m1, m2](double h) {
        // The third-turn offsets can leave 0..1; -0.2 wraps to 0.8.
        h -= std::floor(h);
        double v;
        if (6 * h < 1)
            v = m1 + (m2 - m1) * h * 6;
        else if (2 * h < 1)
            v = m2;
        else if (3 * h < 2)
            v = m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
        else
            v = m1;
        return static_cast<Byte>(std::clamp(Rund(v * 255), 0, 255));
    };
    return Color32(kanal(H + 1.0 / 3), kanal(H), kanal(H - 1.0 / 3), A);
}

TColor SchattenHSL(TColor col, double faktor) {
    double h, s, l;
    RGBtoHSL(Color32(col), h, s, l);
    // Lightness is capped because a factor above 1 can overshoot: 0.8 times 1.5 becomes 1.0, which
    // is white.
    return WinColor(HSLtoRGB(h, s, std::min(l * faktor, 1.0)));
}

namespace {
double Luminanz(TColorRef v) {
    auto lin = [](TColorRef k) {
        const double s = double(k & 0xFF) / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(v) + 0.7152 * lin(v >> 8) + 0.0722 * lin(v >> 16);
}
// Order of arguments doesn't matter; results run from 1 for equal luminances to 21 for black
// against white.
double Verhaeltnis(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }
}  // namespace

double Kontrastverhaeltnis(TColor a, TColor b) { return Verhaeltnis(Luminanz(ColorToRGB(a)), Luminanz(ColorToRGB(b))); }

TColor LesbareTextfarbe(TColor text, TColor grund, double mindest) {
    const TColorRef t = ColorToRGB(text);
    const double lg = Luminanz(ColorToRGB(grund));
    if (Verhaeltnis(Luminanz(t), lg) >= mindest) return TColor(t);
    // The ground's contrast to white and to black decides the direction.
    const int ziel = Verhaeltnis(1.0, lg) >= Verhaeltnis(0.0, lg) ? 255 : 0;
    auto gemischt = [&](double f) {
        TColorRef r = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int c = int((t >> shift) & 0xFF);
            r |= TColorRef(std::clamp(Rund(c + (ziel - c) * f), 0, 255)) << shift;
        }
        return r;
    };
    // Bisection needs an upper end that passes, so an unreachable minimum returns the full white
    // or black here.
    if (Verhaeltnis(Luminanz(gemischt(1.0)), lg) < mindest) return TColor(gemischt(1.0));
    double unten = 0, oben = 1;
    // oben always holds a mix that meets the minimum; sixteen halvings shrink the interval to
    // 1/65536, finer than one channel step.
    for (int i = 0; i < 16; ++i) {
        const double m = (unten + oben) / 2;
        (Verhaeltnis(Luminanz(gemischt(m)), lg) >= mindest ? oben : unten) = m;
    }
    return TColor(gemischt(oben));
}
