/*
 * Computes colours for painting: lightening, darkening, mixing and the choice of black or white
 * text. A TColor holds red in its low byte, then green and blue; a set top byte marks a system or
 * otherwise flagged value, which Aufloesen turns into plain RGB before the channels are split.
 * Methods that skip this step work on the raw bytes. The loops over shift 0, 8 and 16 handle one
 * channel per pass.
 */
#include "ui/widgets/grafik_farben.h"

#include "core/settings/setups.h"
#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_nachbarn.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Rund(double v) { return static_cast<int>(std::nearbyint(v)); }

// Plain colours pass as they are; system colours (and the other flagged values) are resolved.
TColorRef Aufloesen(TColor c) {
    return (static_cast<unsigned>(c) >> 24) == 0 ? static_cast<TColorRef>(c) : ColorToRGB(c);
}

int Rot(TColorRef c) { return static_cast<int>(c & 0xFF); }
int Gruen(TColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blau(TColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// The linearised sRGB value of each channel byte.
std::array<double, 256> LinearTabelle() {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
        const double c = i / 255.0;
        t[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
}
const std::array<double, 256> kLinear = LinearTabelle();

double Luminanz(TColorRef c) {
    return 0.2126 * kLinear[static_cast<std::size_t>(Rot(c))] + 0.7152 * kLinear[static_cast<std::size_t>(Gruen(c))] +
           0.0722 * kLinear[static_cast<std::size_t>(Blau(c))];
}

// trunc(|Prozent| · 255 / 100): exact for whole percentages.
int Anteil(float Prozent) {
    // 50 percent gives 127.5 and so 127; the sign is dropped here and GetColor2C tests it
    // separately.
    return static_cast<int>(std::trunc(std::fabs(static_cast<double>(Prozent)) * 255.0 / 100.0));
}

TColor32 Abdunkeln32(TColor32 c, float faktor) {
    auto k = [faktor](Byte v) {
        const double p = v * static_cast<double>(faktor);
        return p > 255 ? Byte(255) : static_cast<Byte>(std::trunc(p));
    };
    return Color32(k(RedComponent(c)), k(GreenComponent(c)), k(BlueComponent(c)), AlphaComponent(c));
}

}  // namespace

TColor ToGrafikFarben::GetColorProzent_gc(TColor col, float Prozent) { return ColorProzent(col, Prozent); }

TColor ToGrafikFarben::GetColorProzent_tc(TColor col, float Prozent) {
    // Leaving here also keeps the freshly zeroed cache from matching, because its stored
    // percentage is 0 until the first real call.
    if (Prozent == 0) return col;
    if (col == LastGetColorProzent_tcCol && Prozent == LastGetColorProzent_tcProzent)
        return LastGetColorProzent_tcResult;
    LastGetColorProzent_tcCol = col;
    LastGetColorProzent_tcProzent = Prozent;
    LastGetColorProzent_tcResult = ColorProzent(col, Prozent);
    return LastGetColorProzent_tcResult;
}

TColor ToGrafikFarben::GetColor2C(TColor col1, TColor col2, float Prozent) {
    const TColorRef a = Aufloesen(col1);
    const TColorRef b = static_cast<TColorRef>(col2);
    const int f = Anteil(Prozent);
    TColor r = 0;
    // For channels 100 and 200 at 50 percent, f is 127 and m is 100 + round(49.8) = 150. At −50
    // percent m is the same, then 150 · 100 / 255 is cut to 58.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c1 = static_cast<int>((a >> shift) & 0xFF), c2 = static_cast<int>((b >> shift) & 0xFF);
        const int m = c1 + Rund(static_cast<double>(c2 - c1) / 255.0 * f);
        const int aus = Prozent < 0 ? static_cast<int>(std::trunc(m * (c1 / 255.0))) : m;
        r |= (aus & 0xFF) << shift;
    }
    return r;
}

double ToGrafikFarben::KontrastAbstand(TColor col1, TColor col2) {
    const double l1 = Luminanz(Aufloesen(col1)), l2 = Luminanz(Aufloesen(col2));
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

TColor ToGrafikFarben::GetColorSchwarzWeiss_gc(TColor col, Byte modus) {
    // These colours are compared as passed, before resolving, so a flagged and a plain form need
    // separate entries, as 0x2007EF2 and 0x7EF2 have. The fixed answers here and in the second
    // switch hold for every modus.
    switch (col) {
    case 0xFE7B43: case 0x2007EF2: case 0x7EF2: case 0x3CB3FF: return clWhite;
    case 0x78F354: case 0x73B775: return clBlack;
    default: break;
    }
    const TColorRef rgb = Aufloesen(col);
    // Half of 3 · 255 is 382.5: grey 0x7F7F7F sums to 381 and gets white, 0x808080 sums to 384 and
    // gets black.
    bool weiss = Rot(rgb) + Gruen(rgb) + Blau(rgb) <= 382;
    if (modus != 2) {
        const bool neu = oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout);
        const bool kontrast =
            modus == 3 || (oSetups && oSetups->KV7Fkt(eKV7FktAllg) && oSetups->getLayout()->Kontrast);
        if (neu || kontrast) {
            const double l = Luminanz(rgb);
            // cw is the contrast of white on col, cb that of black. For 0x808080 they are about
            // 3.9 and 5.3, so neu picks white and kontrast black; kontrast is applied last and
            // wins when both hold.
            const double cw = 1.05 / (l + 0.05), cb = (l + 0.05) / 0.05;
            if (neu) weiss = cw >= 1.9;
            if (kontrast) weiss = cw > cb;
        }
    }
    switch (col) {
    case 0xA97313: case 0x40AE53: case 0x94F2: return clWhite;
    case 0xFF00: return clBlack;
    default: break;
    }
    return weiss ? clWhite : clBlack;
}

TColor ToGrafikFarben::GetColorSchwarzWeiss_gc(TPanel* tp) {
    if (!tp) return clBlack;
    if (tp->StyleElements() == 0) return GetColorSchwarzWeiss_gc(tp->Color(), 0);
    const TColor r = GetColorSchwarzWeiss_gc(QkColorSwitch(tp->Color(), u"Panel", u"Hintergrund"), 0);
    // In this scheme the text is mid grey whatever was computed; a panel without style elements
    // has already returned above.
    return QkFarbschema() == eFarbschemaKontrastKV5 ? TColor(0x777777) : r;
}

TColor ToGrafikFarben::GetSchatten_tc(TColor col, float faktor) {
    // 0.5 is exact in binary, so the comparison is dependable. The lookup ignores the top byte,
    // and the fixed shades carry 0x02 in it.
    if (faktor == 0.5f) {
        struct Fest {
            TColor von, zu;
        };
        static constexpr Fest feste[] = {{0x99D8ED, 0x2208CB4}, {0xA2D002, 0x26C8A02}, {0x99ED99, 0x21B971B},
                                         {0xB4B9FE, 0x25457CC}, {0x99EDBD, 0x2188E52}, {0xC9ABBD, 0x28A5A75},
                                         {0x99EDEC, 0x2178180}, {0xE6CCB7, 0x2AD723D}};
        for (const Fest& f : feste)
            if ((col & 0xFFFFFF) == f.von) return f.zu;
    }
    TColor r = col & 0x0F000000;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = (col >> shift) & 0xFF;
        r |= std::min(Rund(c * static_cast<double>(faktor)), 255) << shift;
    }
    return r;
}

TColor ToGrafikFarben::GetSchattenHSL(TColor col, float faktor) { return SchattenHSL(col, faktor); }

TColor ToGrafikFarben::GetSchattenHSL2(TColor col, float faktor) {
    double h, s, l;
    RGBtoHSL(Color32(col), h, s, l);
    // With l 0.4, faktor 2 gives 1 − 0.6 / 2 = 0.7; faktor 0.5 gives −0.2, which is raised to 0.
    return WinColor(HSLtoRGB(h, s, std::max(1 - (1 - l) / faktor, 0.0)));
}

TColor ToGrafikFarben::MixColorHSL(TColor c1, TColor c2, float blend) {
    const TColorRef a = Aufloesen(c1), b = Aufloesen(c2);
    TColor r = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        // The whole sum is rounded, unlike in Mixcolor_gc: 1 and 2 at 0.5 give 2 here and 1 there.
        // Keep blend within 0 and 1, since the mask wraps a channel instead of capping it.
        r |= (Rund(x + (y - x) * static_cast<double>(blend)) & 0xFF) << shift;
    }
    return r;
}

TColor ToGrafikFarben::Mixcolor_gc(TColor StartColor, TColor EndColor, float step) {
    const TColorRef a = Aufloesen(StartColor), b = Aufloesen(EndColor);
    TColor r = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        r |= ((x + Rund((y - x) * static_cast<double>(step))) & 0xFF) << shift;
    }
    return r;
}

TColor32 ToGrafikFarben::GetSchatten32(TColor32 col32, float faktor) {
    if (faktor == 1) return col32;
    if (faktor == LastGetSchatten32Faktor && col32 == lastGetSchattencol32) {
        ++cachezaehler;
        return LastGetSchatten32Result;
    }
    LastGetSchatten32Faktor = faktor;
    lastGetSchattencol32 = col32;
    TColor32 r;
    if (faktor > 1) {
        double h, s, l;
        RGBtoHSL(col32, h, s, l);
        double f = faktor;
        // Caps the product at 1: lightness 0.8 with faktor 1.5 uses 1.25 and ends at white. The
        // product exceeds 1 only when l is above 0, so the division is defined.
        if (l * f > 1) f = 1 / l;
        r = HSLtoRGB(h, s, l * f);
    } else {
        r = Abdunkeln32(col32, faktor);
    }
    LastGetSchatten32Result = r;
    return r;
}

TColor32 ToGrafikFarben::GetSchatten322(TColor32 col32, float faktor) {
    if (faktor == 1) return col32;
    if (faktor > 1) {
        double h, s, l;
        RGBtoHSL(col32, h, s, l);
        return HSLtoRGB(h, s, std::max(1 - (1 - l) / faktor, 0.0));
    }
    return Abdunkeln32(col32, faktor);
}

TColor ToGrafikFarben::RGBQuad2Color(const TRGBQuad& q) { return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue); }

TRGBQuad ToGrafikFarben::Color2RGBQuad(TColor c) {
    // Resolved first so that a system colour yields its real channels.
    const TColorRef v = Aufloesen(c);
    TRGBQuad q;
    q.rgbBlue = GetBValue(v);
    q.rgbGreen = GetGValue(v);
    q.rgbRed = GetRValue(v);
    return q;
}
