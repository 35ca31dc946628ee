// Colour arithmetic shared by the settings defaults and the drawing helpers: moving a colour toward
// white or black by a percentage, the HSL model (hue, saturation, lightness, each 0 … 1) and
// scaling a colour's lightness. Values are rounded to the nearest integer, halves to the even
// neighbour.
#pragma once

#include "platform/gfx/bitmap32.h"

// The Windows colour quadruple: blue, green, red, reserved.
struct TRGBQuad {
    Byte rgbBlue = 0;
    Byte rgbGreen = 0;
    Byte rgbRed = 0;
    Byte rgbReserved = 0;
};

// Each channel of col (system colours resolved) moved toward white (Prozent ≥ 0) or black
// (Prozent < 0) by trunc(|Prozent| · 255 / 100) / 255 of its distance, clamped to 0 … 255; the
// result is a plain RGB colour (0 keeps the resolved colour, ±100 gives white or black).
TColor ColorProzent(TColor col, float Prozent);

// Hue, saturation and lightness of the colour's red, green and blue (alpha is ignored). A grey has
// hue and saturation 0.
void RGBtoHSL(TColor32 rgb, double& H, double& S, double& L);
// The colour of hue, saturation and lightness with alpha A; a grey is round(L · 255) in each
// channel.
TColor32 HSLtoRGB(double H, double S, double L, Byte A = 0xFF);

// col (system colours resolved) with its lightness multiplied by faktor and capped at 1; a plain
// RGB colour.
TColor SchattenHSL(TColor col, double faktor);

// The contrast ratio of two colours (system colours resolved) by their relative luminance, from 1
// (alike) to 21 (black on white).
double Kontrastverhaeltnis(TColor a, TColor b);
// A text colour that reads on the ground: text itself where it stands out by at least mindest,
// else text mixed toward white (on a ground darker than mid-grey) or black (on a lighter one) just
// far enough, so that its hue stays; a plain RGB colour. Where even white or black falls short,
// that one.
TColor LesbareTextfarbe(TColor text, TColor grund, double mindest);
