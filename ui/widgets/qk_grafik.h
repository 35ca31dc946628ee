// ToGrafik: the program-wide colour and drawing helper. The drawing operations set pen, brush or
// font of a canvas and call the canvas primitive in one go (callers pass colours instead of
// changing canvas state themselves); besides them: gradients, blur, translucent rectangles,
// rounded rectangles with smoothed corners, polygons on a canvas or anti-aliased on a 32-bit
// bitmap, and the colour operations (percentages, mixing, shading, the readable black or white,
// contrast, colour formats).
#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/gfx/gradient_fill.h"
#include "platform/gfx/graphics.h"
#include "ui/widgets/grafik_farben.h"

#include <vector>

// Passed as a colour to qkRoundrect: no colour given (keep what is on the canvas, no fill).
constexpr TColor clKeineFarbe = 0x00123456;

// The colour operations come from ToGrafikFarben (grafik_farben.h).
class ToGrafik : public ToGrafikFarben {
public:
    // --- drawing operations
    // Stretches (0, 0, old size) of Src onto (0, 0, new size) of Dest, smoothed.
    void ScaleImage(HDC Src, HDC Dest, Integer oldwidth, Integer oldheight, Integer newwidth, Integer newheight);
    // Gradient over (x1, y1) … (x2, y2), both corners included; pen, brush and font stay.
    void ZeichneVerlauf(TCanvas& canvas, TColor FStartColor, TColor FEndcolor, Integer x1, Integer y1, Integer x2,
                        Integer y2, TGradStyle FStyle, TGradDirection FDirection, TStepWidth Fstepwidth);
    // Blur in place with a tent-shaped kernel of the radius (0 … 99); the bitmap becomes 24-bit.
    void BmpGBlur(TBitmap& Bmp, float radius);
    // Lays aColor over aRect, its right and bottom edges included, with opacity aIntensity / 255.
    void RectTransparent(TCanvas& aCanvas, const TRect& aRect, TColor aColor, Byte aIntensity);
    void TextOut_gc(TCanvas& canvas, Integer x, Integer y, const String& s, TColor acolor);
    void TextRect_gc(TCanvas& canvas, const TRect& ARect, Integer x, Integer y, const String& s, TColor acolor);
    void gallSetPenWidth(TCanvas& canvas, Integer x) { canvas.Pen().SetWidth(x); }
    void gallSetFontName(TCanvas& canvas, const String& s) { canvas.Font().SetName(s); }
    // Fill and outline: `fill` makes the brush solid in fillcolor (else clear), `umriss` the pen
    // solid in pencolor (else clear).
    void Ellipse_gc(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, TColor pencolor, TColor fillcolor,
                    bool umriss, bool fill);
    // Fill (right and bottom edges excluded) and outline; the canvas's pen and brush stay as they were.
    void Rectangle_gc(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, TColor pencolor,
                      TColor fillcolor, bool umriss, bool fill);
    void Rectangle_gc(TCanvas& canvas, const TRect& arect, TColor pencolor, TColor fillcolor, bool umriss, bool fill) {
        Rectangle_gc(canvas, arect.Left, arect.Top, arect.Right, arect.Bottom, pencolor, fillcolor, umriss, fill);
    }
    void GetColors_gc(TCanvas& canvas, TColor& pencolor, TColor& fillcolor, TColor& fontcolor);
    void SetColors_gc(TCanvas& canvas, TColor pencolor, TColor fillcolor, TColor fontcolor);
    void Line_gc(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, TColor col);
    void Polygon_gc(TCanvas& canvas, const std::vector<TPoint>& Points, TColor pencolor, TColor fillcolor, bool umriss,
                    bool fill);
    void gallStretchDraw(TCanvas& canvas, const TRect& dest, const TGraphic& Graphic) { canvas.StretchDraw(dest, Graphic); }
    // A rectangle at (l, t) of w × h with anti-aliased quarter-circle corners of radius rundung,
    // framed with the canvas's pen and filled with its brush colour. ugcoloraussen: the colour
    // outside the corners (clKeineFarbe or below 1: what is on the canvas); ugcolorinnen
    // clKeineFarbe: no fill. "glatt" sides keep square corners; an "unsichtbar" side has its frame
    // line outside the rectangle and no corners.
    void qkRoundrect(TCanvas& canvas, Integer l, Integer t, Integer w, Integer h, Integer rundung,
                     TColor ugcoloraussen, TColor ugcolorinnen, bool linksglatt, bool rechtsglatt,
                     bool linksunsichtbar, bool rechtsunsichtbar);
    // The first anzpunkte points: without a bitmap on acanvas with its pen and brush (closed, or an
    // open polyline); with one, in fixed point on the bitmap: filled (anti-aliased 4 or 32 times
    // for antialiased 1 or 2; from a pen width of 2 the outline grown by half a pixel) or as an
    // open anti-aliased polyline.
    void polygon(TCanvas* acanvas, TBitmap32* tb32, const std::vector<TPoint>& punkte, Integer anzpunkte,
                 TColor32 linecolor, TColor32 fillcolor, bool filled, bool closed, Byte antialiased);
};

// Midpoint ellipse in the bounding rectangle on a 32-bit bitmap, plain or anti-aliased, outlined
// and optionally filled. An anti-aliased ellipse without height or width is drawn as its line.
void ZeichneEllipse32(TBitmap32& bmp, const TRect& r, bool antialiased, bool filled, TColor32 outline, TColor32 fill);

// The one helper; created by the widget library's start (UiModulStart), freed at its end. Only the
// widgets themselves test it for null, where a unit test draws without the widget module; above
// them it is reached through Grafik().
extern ToGrafik* oGrafik;
ToGrafik& Grafik();
