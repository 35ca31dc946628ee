// Colour gradients in eleven styles, as the gradient bar paints them.
//
// The colours run through a table of 256 entries: entries 0 and 1 are the start colour and entry
// k (2 … 255) is start + round((end − start) / 255 · (k − 1)) per channel (halves to even), so
// the last entry lies one step short of the end colour; gdUpLeft runs the table backwards.
// Vertical and horizontal gradients fill 256 bands of trunc(extent / 255 + 1) pixels, band i
// starting trunc(extent / 255 · (i − 1)) pixels in (0 for the first two); a later band paints over
// an earlier one, so below 255 pixels each row or column shows the last band starting on it.
#pragma once

#include "platform/gfx/graphics.h"

enum TGradStyle {
    gsCornerTopLeft, gsCornerTopRight, gsCornerBottomRight, gsCornerBottomLeft, gsDiagonalRising,
    gsDiagonalFalling, gsEllipse, gsHorizontal, gsPyramid, gsVertical,
    // A frame shaded inward (shadow boxes): the outermost ring takes entry 0, the colour runs
    // through the table over a band of 10 · stepWidth pixels along every edge (ring d takes
    // entry trunc(255 · d / (band − 1))), and everything inside the band is entry 255.
    gsFrame
};
enum TGradDirection { gdDownRight, gdUpLeft };
using TStepWidth = Integer;  // 1 … 10: ring and line spacing of the ellipse and pyramid styles

// Fills (x1, y1) … (x2, y2), both corners included; the canvas's pen and brush are kept. The
// ellipse, pyramid and diagonal styles leave the pixels they do not reach (the corners) alone.
void GradientFill(TCanvas& canvas, TColor startColor, TColor endColor, Integer x1, Integer y1, Integer x2,
                  Integer y2, TGradStyle style, TGradDirection direction, TStepWidth stepWidth);

// The colour table entry k (0 … 255) as described above, before any reversal.
TColor GradientColor(TColor startColor, TColor endColor, Integer k);
