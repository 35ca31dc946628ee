// ToGrafikFarben: the colour operations of the program-wide drawing helper. Lightening and
// darkening by a percentage, mixing, shading, the black-or-white text colour that stays readable on
// a background, the contrast ratio and conversions between colour formats. Two operations keep a
// one-entry cache for painting loops that ask for the same colour again and again; the caches are
// plain fields (user-interface thread only). None of the operations fails.
#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/gfx/color_math.h"

class TPanel;

class ToGrafikFarben {
public:
    // Each channel moved toward white (Prozent ≥ 0) or black; a plain RGB colour.
    TColor GetColorProzent_gc(TColor col, float Prozent);
    // The same with a one-entry cache; Prozent 0 answers col itself, unresolved.
    TColor GetColorProzent_tc(TColor col, float Prozent);
    // col1 moved toward col2 (its low three bytes as they stand) by Prozent (−100 … 100); a negative
    // Prozent also scales each channel by col1's own share of 255.
    TColor GetColor2C(TColor col1, TColor col2, float Prozent);
    // The contrast ratio of the two colours (1 … 21), in either order.
    double KontrastAbstand(TColor col1, TColor col2);
    // White (0xFFFFFF) or black, whichever reads better on col. modus 0 and 1 alike, 2 the plain
    // brightness rule only, 3 always the contrast comparison.
    TColor GetColorSchwarzWeiss_gc(TColor col, Byte modus);
    // The same for a panel's themed background.
    TColor GetColorSchwarzWeiss_gc(TPanel* tp);
    // Channels times faktor on the raw bytes (bits 24 … 27 kept); eight scheme colours have fixed
    // shades at faktor 0.5.
    TColor GetSchatten_tc(TColor col, float faktor);
    // Lightness times faktor (capped at 1), and lightness 1 − (1 − L) / faktor.
    TColor GetSchattenHSL(TColor col, float faktor);
    TColor GetSchattenHSL2(TColor col, float faktor);
    // Per channel round(c1 + (c2 − c1) · blend).
    TColor MixColorHSL(TColor c1, TColor c2, float blend);
    // Per channel c1 + round((c2 − c1) · step).
    TColor Mixcolor_gc(TColor StartColor, TColor EndColor, float step);
    // A 32-bit colour lightened (faktor > 1, through its lightness, alpha 255) or shaded (channels
    // times faktor, alpha kept); the last call is cached.
    TColor32 GetSchatten32(TColor32 col32, float faktor);
    // The same without cache, lightening by dividing the distance to white.
    TColor32 GetSchatten322(TColor32 col32, float faktor);
    TColor RGBQuad2Color(const TRGBQuad& q);
    TRGBQuad Color2RGBQuad(TColor c);
    TColor Color2AlphaColor(TColor c) { return c; }
    TColor AlphaColor2Color(TColor c) { return c; }

    // The caches (all zero at creation).
    float LastGetSchatten32Faktor = 0;
    TColor32 lastGetSchattencol32 = 0;
    TColor32 LastGetSchatten32Result = 0;
    TColor LastGetColorProzent_tcCol = 0;
    float LastGetColorProzent_tcProzent = 0;
    TColor LastGetColorProzent_tcResult = 0;
    // Cache hits of GetSchatten32.
    Integer cachezaehler = 0;
    // Reset by the map drawing; untouched here.
    Integer Schattenzaehler = 0;
};
