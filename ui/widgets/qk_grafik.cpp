/*
 * Draws on canvases, device contexts and 32-bit bitmaps, with one shared helper object reached
 * through Grafik(). The simple calls set pen, brush or font and then draw at once. Rectangle_gc
 * puts pen and brush back through CanvasZustand, while Ellipse_gc, Polygon_gc, Line_gc and the
 * text calls leave their settings for whatever is drawn next. qkRoundrect builds its corners in a
 * template bitmap, shrinks them with ScaleImage and copies them over a plain rectangle. BmpGBlur
 * works on the pixel rows themselves, and ZeichneEllipse32 is a free function that needs neither
 * the helper nor a canvas.
 */
#include "ui/widgets/qk_grafik.h"

#include "core/settings/setups.h"
#include "foundation/lifetime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

ToGrafik* oGrafik = nullptr;

ToGrafik& Grafik() { return Gestartet(oGrafik, "ToGrafik"); }

namespace {

// Round to the nearest integer, halves to the even neighbour.
Integer Runde(double v) { return static_cast<Integer>(std::nearbyint(v)); }

// out[j] += g · in[j]: the inner loop of both blur passes.
[[gnu::noinline]] void Akkumuliere(float* __restrict out, const float* __restrict in, float g, size_t n) {
    // The two ranges must not overlap, as __restrict promises the compiler; both passes read from
    // one buffer and add into another.
    for (size_t j = 0; j < n; ++j) out[j] += g * in[j];
}

// Brush, pen and font colours and styles of a canvas, put back when the scope ends.
class CanvasZustand {
public:
    // Holds a reference, so the canvas must outlive the object. Font and pen width are not among
    // the saved values.
    explicit CanvasZustand(TCanvas& c)
        : c_(c), brushColor_(c.Brush().Color()), penColor_(c.Pen().Color()), brushStyle_(c.Brush().Style()),
          penStyle_(c.Pen().Style()) {}
    ~CanvasZustand() {
        // Each colour goes back before its style, so the saved style wins even if setting a colour
        // changes the style.
        c_.Brush().SetColor(brushColor_);
        c_.Brush().SetStyle(brushStyle_);
        c_.Pen().SetColor(penColor_);
        c_.Pen().SetStyle(penStyle_);
    }
    // A copy would write the saved values back a second time, at the end of its own scope.
    CanvasZustand(const CanvasZustand&) = delete;
    CanvasZustand& operator=(const CanvasZustand&) = delete;

private:
    TCanvas& c_;
    TColor brushColor_, penColor_;
    TBrushStyle brushStyle_;
    TPenStyle penStyle_;
};

// A part that is not wanted gets a clear style, so one primitive call afterwards handles all four
// combinations. Its colour is then left as it was.
void FuellUndUmriss(TCanvas& canvas, TColor pencolor, TColor fillcolor, bool umriss, bool fill) {
    if (fill) {
        canvas.Brush().SetColor(fillcolor);
        canvas.Brush().SetStyle(bsSolid);
    } else {
        canvas.Brush().SetStyle(bsClear);
    }
    if (umriss) {
        canvas.Pen().SetColor(pencolor);
        canvas.Pen().SetStyle(psSolid);
    } else {
        canvas.Pen().SetStyle(psClear);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Drawing

void ToGrafik::ScaleImage(HDC Src, HDC Dest, Integer oldwidth, Integer oldheight, Integer newwidth, Integer newheight) {
    if (!Src || !Dest) return;
    // HALFTONE averages the source pixels that fall on one target pixel, which gives the
    // smoothing. The mode stays set on Dest.
    SetStretchBltMode(Dest, HALFTONE);
    StretchBlt(Dest, 0, 0, newwidth, newheight, Src, 0, 0, oldwidth, oldheight, SRCCOPY);
}

void ToGrafik::ZeichneVerlauf(TCanvas& canvas, TColor FStartColor, TColor FEndcolor, Integer x1, Integer y1, Integer x2,
                              Integer y2, TGradStyle FStyle, TGradDirection FDirection, TStepWidth Fstepwidth) {
    // Read before the gradient and written back after it, so the caller's text colour holds
    // whatever GradientFill does with the font.
    const TColor font = canvas.Font().Color();
    GradientFill(canvas, FStartColor, FEndcolor, x1, y1, x2, y2, FStyle, FDirection, Fstepwidth);
    canvas.Font().SetColor(font);
}

void ToGrafik::BmpGBlur(TBitmap& Bmp, float radius) {
    // The row code below steps three bytes per pixel, so the format must be fixed before the first
    // ScanLine.
    Bmp.SetPixelFormat(pf24bit);
    // A radius of 0 or less counts as 1, so even then the image is blurred.
    if (radius <= 0) radius = 1;
    if (radius > 99) radius = 99;
    const float t = radius + 1;
    Integer n = static_cast<Integer>(std::trunc(t));
    // For a whole t the outermost weight t - n would be 0, so the kernel is cut by one on each
    // side. Radius 2 gives t = 3 and n = 2 with the weights 1, 2, 3, 2, 1; radius 1.5 gives t =
    // 2.5, also n = 2, with 0.5, 1.5, 2.5, 1.5, 0.5.
    if (t == static_cast<float>(n)) --n;
    std::vector<float> k(static_cast<size_t>(2 * n + 1));
    float summe = 0;
    for (Integer i = -n; i <= n; ++i) summe += k[static_cast<size_t>(i + n)] = t - static_cast<float>(std::abs(i));
    // With weights that add up to 1 an evenly coloured area keeps its brightness.
    for (float& v : k) v /= summe;

    const Integer W = Bmp.Width(), H = Bmp.Height();
    if (W <= 0 || H <= 0) return;
    const size_t zeile = static_cast<size_t>(W) * 3;
    // Horizontal pass into a float buffer: each row padded with its edge pixels.
    std::vector<float> puffer(zeile * static_cast<size_t>(H));
    // One row with n extra pixels at either end, so the pass below needs no test for the edges.
    std::vector<float> rand((static_cast<size_t>(W) + 2 * static_cast<size_t>(n)) * 3);
    for (Integer y = 0; y < H; ++y) {
        const Byte* src = Bmp.ScanLine(y);
        for (Integer x = -n; x < W + n; ++x) {
            const Byte* p = src + static_cast<size_t>(std::clamp<Integer>(x, 0, W - 1)) * 3;
            float* q = &rand[static_cast<size_t>(x + n) * 3];
            q[0] = p[0];
            q[1] = p[1];
            q[2] = p[2];
        }
        float* out = &puffer[zeile * static_cast<size_t>(y)];
        std::fill(out, out + zeile, 0.0f);
        // Runs over the kernel outside and the row inside: round i adds the whole row shifted by i
        // - n pixels, weighted with k[i]. Round n is the unshifted row with the largest weight.
        for (Integer i = 0; i <= 2 * n; ++i) Akkumuliere(out, &rand[static_cast<size_t>(i) * 3], k[static_cast<size_t>(i)], zeile);
    }
    // Vertical pass with the same kernel and edge rule, rounded into the bitmap.
    std::vector<float> summenPuffer(zeile);
    float* summen = summenPuffer.data();
    for (Integer y = 0; y < H; ++y) {
        std::fill(summen, summen + zeile, 0.0f);
        for (Integer i = -n; i <= n; ++i)
            Akkumuliere(summen, &puffer[zeile * static_cast<size_t>(std::clamp<Integer>(y + i, 0, H - 1))],
                        k[static_cast<size_t>(i + n)], zeile);
        // The sums come from puffer alone, so a finished row can overwrite the bitmap without
        // affecting the rows still to come.
        Byte* dst = Bmp.ScanLine(y);
        // Rounded to the nearest, halves to even: adding and taking away 1.5 · 2^23 leaves the
        // float rounded in the default rounding mode (exact for the channel range).
        constexpr float kRund = 12582912.0f;
        for (size_t j = 0; j < zeile; ++j) {
            const float r = (summen[j] + kRund) - kRund;
            dst[j] = static_cast<Byte>(r < 0 ? 0 : r > 255 ? 255 : r);
        }
    }
}

void ToGrafik::RectTransparent(TCanvas& aCanvas, const TRect& aRect, TColor aColor, Byte aIntensity) {
    // Both edges count: Left 10 and Right 19 give 10 columns, and Right equal to Left still gives
    // one. A rectangle with Right below Left draws nothing.
    const Integer W = aRect.Right - aRect.Left + 1, H = aRect.Bottom - aRect.Top + 1;
    if (W <= 0 || H <= 0) return;
    TBitmap b;
    b.SetSize(W, H);
    // ColorToRGB turns a system colour constant into its actual RGB value before the bitmap is
    // filled.
    b.Canvas().Brush().SetColor(TColor(ColorToRGB(aColor)));
    b.Canvas().FillRect(Rect(0, 0, W, H));
    BLENDFUNCTION f;
    f.BlendOp = AC_SRC_OVER;
    f.SourceConstantAlpha = aIntensity;
    f.AlphaFormat = 0;
    AlphaBlend(aCanvas.Handle(), aRect.Left, aRect.Top, W, H, b.Canvas().Handle(), 0, 0, W, H, f);
}

// The font keeps acolor after the call, here and in TextRect_gc.
void ToGrafik::TextOut_gc(TCanvas& canvas, Integer x, Integer y, const String& s, TColor acolor) {
    canvas.Font().SetColor(acolor);
    canvas.TextOut(x, y, s);
}

void ToGrafik::TextRect_gc(TCanvas& canvas, const TRect& ARect, Integer x, Integer y, const String& s, TColor acolor) {
    canvas.Font().SetColor(acolor);
    canvas.TextRect(ARect, x, y, s);
}

void ToGrafik::Ellipse_gc(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, TColor pencolor,
                          TColor fillcolor, bool umriss, bool fill) {
    FuellUndUmriss(canvas, pencolor, fillcolor, umriss, fill);
    canvas.Ellipse(x1, y1, x2, y2);
}

void ToGrafik::Rectangle_gc(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, TColor pencolor,
                            TColor fillcolor, bool umriss, bool fill) {
    // Restores on leaving the method, after both the fill and the outline have been drawn.
    CanvasZustand alt(canvas);
    if (fill) {
        canvas.Brush().SetColor(fillcolor);
        canvas.Brush().SetStyle(bsSolid);
        canvas.FillRect(Rect(x1, y1, x2, y2));
    }
    if (umriss) {
        // A clear brush keeps the outline call from painting the inside, which matters when only
        // the outline is wanted.
        canvas.Brush().SetStyle(bsClear);
        canvas.Pen().SetColor(pencolor);
        canvas.Pen().SetStyle(psSolid);
        canvas.Rectangle(x1, y1, x2, y2);
    }
}

void ToGrafik::GetColors_gc(TCanvas& canvas, TColor& pencolor, TColor& fillcolor, TColor& fontcolor) {
    pencolor = canvas.Pen().Color();
    fillcolor = canvas.Brush().Color();
    fontcolor = canvas.Font().Color();
}

void ToGrafik::SetColors_gc(TCanvas& canvas, TColor pencolor, TColor fillcolor, TColor fontcolor) {
    // The style is taken before the colour is set and written after it, so this call changes
    // colours only.
    const TBrushStyle stil = canvas.Brush().Style();
    canvas.Pen().SetColor(pencolor);
    canvas.Brush().SetColor(fillcolor);
    canvas.Brush().SetStyle(stil);
    canvas.Font().SetColor(fontcolor);
}

void ToGrafik::Line_gc(TCanvas& canvas, Integer x1, Integer y1, Integer x2, Integer y2, TColor col) {
    canvas.Pen().SetColor(col);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void ToGrafik::Polygon_gc(TCanvas& canvas, const std::vector<TPoint>& Points, TColor pencolor, TColor fillcolor,
                          bool umriss, bool fill) {
    FuellUndUmriss(canvas, pencolor, fillcolor, umriss, fill);
    // With neither part wanted the drawing is skipped, but the pen and brush have already been set
    // to clear.
    if (umriss || fill) canvas.Polygon(Points);
}

// ugcolorinnen only switches the fill on or off; the fill colour itself is the canvas's brush
// colour. The corner quarters stay clear of each other only if w and h are at least twice rundung.
// Brush and pen style of the canvas are changed on return.
void ToGrafik::qkRoundrect(TCanvas& canvas, Integer l, Integer t, Integer w, Integer h, Integer rundung,
                           TColor ugcoloraussen, TColor ugcolorinnen, bool linksglatt, bool rechtsglatt,
                           bool linksunsichtbar, bool rechtsunsichtbar) {
    const Integer r = rundung;
    const Integer pw = canvas.Pen().Width();
    const Integer R = l + w, B = t + h;
    const bool ecken = r > 0 && w > 0 && h > 0;
    TBitmap kreis;  // the smoothed circle of 2r × 2r, its quarters go onto the corners
    if (ecken) {
        // 1. The corner template at four times the size, outside the circle the outside colour:
        // the given one, or the canvas under each corner. Only the corners are stretched.
        const Integer v = 4 * r;
        TBitmap vorlage;
        // For a radius of 5, v is 20: the template is 40 × 40, each corner fills a 20 × 20
        // quarter, and the result is 10 × 10.
        vorlage.SetSize(2 * v, 2 * v);
        TCanvas& vc = vorlage.Canvas();
        // Black has the value 0 and therefore counts as not given, like clKeineFarbe.
        if (ugcoloraussen > 0 && ugcoloraussen != clKeineFarbe) {
            vc.Brush().SetColor(ugcoloraussen);
            vc.FillRect(Rect(0, 0, 2 * v, 2 * v));
        } else {
            vc.Brush().SetColor(canvas.Brush().Color());
            vc.FillRect(Rect(0, 0, 2 * v, 2 * v));
            SetStretchBltMode(vc.Handle(), HALFTONE);
            // The corners must be read here, before the rectangle further down paints over them.
            StretchBlt(vc.Handle(), 0, 0, v, v, canvas.Handle(), l, t, r, r, SRCCOPY);
            StretchBlt(vc.Handle(), v, 0, v, v, canvas.Handle(), R - r, t, r, r, SRCCOPY);
            StretchBlt(vc.Handle(), 0, v, v, v, canvas.Handle(), l, B - r, r, r, SRCCOPY);
            StretchBlt(vc.Handle(), v, v, v, v, canvas.Handle(), R - r, B - r, r, r, SRCCOPY);
        }
        // 2. Brush and pen of the template follow the canvas.
        vc.Brush().SetColor(canvas.Brush().Color());
        vc.Brush().SetStyle(ugcolorinnen == clKeineFarbe ? bsClear : bsSolid);
        vc.Pen().SetColor(canvas.Pen().Color());
        // Four times the width shrinks back to pw. For a width of 0 the minimum of 1 has no effect
        // on the picture, since the style below is then clear.
        vc.Pen().SetWidth(std::max<Integer>(1, 4 * pw));
        vc.Pen().SetStyle(pw == 0 ? psClear : psSolid);
        // 3. The circle, shrunk to 2r × 2r with smoothing.
        const Integer p = (4 * pw) / 2;
        // The pen is centred on the ellipse's path, so the path moves inwards by half the pen
        // width to keep the line inside the template. With r = 5 and pw = 1, p is 2 and the
        // ellipse runs from 2 to 37.
        vc.Ellipse(p, p, 2 * v - p - 1, 2 * v - p - 1);
        kreis.SetSize(2 * r, 2 * r);
        ScaleImage(vc.Handle(), kreis.Canvas().Handle(), 2 * v, 2 * v, 2 * r, 2 * r);
    }
    if (ugcolorinnen == clKeineFarbe) canvas.Brush().SetStyle(bsClear);
    else canvas.Brush().SetStyle(bsSolid);
    // 4. and 5. The rectangle.
    canvas.Pen().SetStyle(pw > 0 ? psSolid : psClear);
    // Keeps the frame inside l to R - 1. For l = 0, R = 20 and pw = 2, o and e are 1: the call
    // gets 1 and 20, and the lines cover columns 0 to 1 and 18 to 19. For pw = 0, e makes up for
    // the pixel that GDI leaves out with a clear pen.
    const Integer o = pw / 2, e = pw % 2 == 0 ? 1 : 0;
    // The left side is tested first, so with both flags set only the left line moves outside.
    if (linksunsichtbar) canvas.Rectangle(l - pw, t + o, R + e - o, B + e - o);
    else if (rechtsunsichtbar) canvas.Rectangle(l + o, t + o, R + pw, B + e - o);
    else canvas.Rectangle(l + o, t + o, R + e - o, B + e - o);
    // 6. The quarters of the circle onto the corners.
    if (!ecken) return;
    HDC k = kreis.Canvas().Handle();
    // The copies replace the square corners, including the pixels outside the arc, which the
    // template took from the outside colour or the canvas.
    if (!linksglatt && !linksunsichtbar) {
        BitBlt(canvas.Handle(), l, t, r, r, k, 0, 0, SRCCOPY);
        BitBlt(canvas.Handle(), l, B - r, r, r, k, 0, r, SRCCOPY);
    }
    if (!rechtsglatt && !rechtsunsichtbar) {
        BitBlt(canvas.Handle(), R - r, t, r, r, k, r, 0, SRCCOPY);
        BitBlt(canvas.Handle(), R - r, B - r, r, r, k, r, r, SRCCOPY);
    }
}

void ToGrafik::polygon(TCanvas* acanvas, TBitmap32* tb32, const std::vector<TPoint>& punkte, Integer anzpunkte,
                       TColor32 linecolor, TColor32 fillcolor, bool filled, bool closed, Byte antialiased) {
    // A count that is negative or above the number of points is limited, so the copy below stays
    // within the vector.
    const size_t anz = static_cast<size_t>(std::clamp<Integer>(anzpunkte, 0, static_cast<Integer>(punkte.size())));
    if (anz == 0) return;
    std::vector<TPoint> p(punkte.begin(), punkte.begin() + static_cast<std::ptrdiff_t>(anz));
    // On this path the colours, filled and antialiased have no effect.
    if (!tb32) {
        if (!acanvas) return;
        if (closed) acanvas->Polygon(p);
        else acanvas->Polyline(p);
        return;
    }
    if (filled) {
        TPolygon32 poly;
        poly.SetClosed(closed);
        poly.SetFillMode(pfWinding);
        poly.SetAntialiased(antialiased > 0);
        // Values above 2 switch smoothing on but keep the polygon's own default mode.
        if (antialiased == 1) poly.SetAntialiasMode(am4times);
        else if (antialiased == 2) poly.SetAntialiasMode(am32times);
        for (const TPoint& q : p) poly.Add(FixedPoint(q));
        if (tb32->Canvas().Pen().Width() < 2) {
            poly.Draw(*tb32, linecolor, fillcolor);
        } else {
            std::unique_ptr<TPolygon32> umriss = poly.Outline()->Grow(Fixed(0.5f), -0.5f);
            umriss->Draw(*tb32, linecolor, fillcolor);
        }
        return;
    }
    // The line path ignores closed and fillcolor, and a single point only moves the pen.
    tb32->SetPenColor(linecolor);
    tb32->MoveToX(Fixed(p[0].X), Fixed(p[0].Y));
    for (size_t i = 1; i < p.size(); ++i) tb32->LineToXS(Fixed(p[i].X), Fixed(p[i].Y));
}

// ---------------------------------------------------------------------------------------------

void ZeichneEllipse32(TBitmap32& bmp, const TRect& r, bool antialiased, bool filled, TColor32 outline, TColor32 fill) {
    // Centre and half axes are rounded down: 0 to 20 gives cx 10 and a 10, while 0 to 9 gives 4
    // and 4 and so reaches only column 8.
    const Integer cx = (r.Left + r.Right) >> 1, cy = (r.Top + r.Bottom) >> 1;
    const int64_t a = (static_cast<int64_t>(r.Right) - r.Left) >> 1, b = (static_cast<int64_t>(r.Bottom) - r.Top) >> 1;
    if (a < 0 || b < 0) return;
    if (antialiased && (a == 0 || b == 0)) {
        // Without height or width the exact half widths cannot be taken: the ellipse is its line.
        if (a == 0) bmp.VertLineTS(cx, static_cast<Integer>(cy - b), static_cast<Integer>(cy + b), outline);
        else bmp.HorzLineTS(static_cast<Integer>(cx - a), cy, static_cast<Integer>(cx + a), outline);
        return;
    }
    // 64 bits are needed: with half axes of 1000, 4 · a · b2 is already 4,000,000,000. Throughout
    // the walk ddx stays 4 · b2 · x and ddy stays 4 · a2 · y.
    const int64_t a2 = a * a, b2 = b * b;
    int64_t ddx = 4 * a * b2, ddy = 0;
    // d1 and d2 are twice the ellipse function b2·x² + a2·y² - a2·b2 at the midpoints (x - 1/2, y
    // + 1) and (x - 1, y + 1/2); doubling removes most of the fractions. A negative value means
    // that the midpoint lies inside the ellipse.
    int64_t d1 = 2 * a2 - 2 * a * b2 + b2 / 2;
    int64_t d2 = a2 / 2 - 4 * a * b2 + 2 * b2;
    int64_t x = a, y = 0;
    double xf = static_cast<double>(a);
    auto X = [&](int64_t v) { return static_cast<Integer>(v); };
    // The steep part, starting at the rightmost and leftmost points: each round moves one row away
    // from the centre, and four-way symmetry supplies the other points.
    while (d2 < 0) {
        if (!antialiased) {
            if (filled) {
                bmp.HorzLineTS(X(cx - x), X(cy + y), X(cx + x), fill);
                bmp.HorzLineTS(X(cx - x), X(cy - y), X(cx + x), fill);
            }
            bmp.SetPixelTS(X(cx + x), X(cy + y), outline);
            bmp.SetPixelTS(X(cx - x), X(cy + y), outline);
            bmp.SetPixelTS(X(cx + x), X(cy - y), outline);
            bmp.SetPixelTS(X(cx - x), X(cy - y), outline);
        } else {
            if (filled) {
                bmp.HorzLineTS(X(cx - x + 1), X(cy + y), X(cx + x - 1), fill);
                bmp.HorzLineTS(X(cx - x + 1), X(cy - y), X(cx + x - 1), fill);
            }
            const float xr = static_cast<float>(cx + xf - 1), xl = static_cast<float>(cx - xf + 1);
            bmp.SetPixelFS(xr, static_cast<float>(cy + y), outline);
            bmp.SetPixelFS(xl, static_cast<float>(cy + y), outline);
            bmp.SetPixelFS(xr, static_cast<float>(cy - y), outline);
            bmp.SetPixelFS(xl, static_cast<float>(cy - y), outline);
            const double q = 1.0 - double(y * y) / double(b2);
            xf = static_cast<double>(a) * std::sqrt(std::max(0.0, q));
        }
        ddy += 4 * a2;
        ++y;
        // The midpoint is inside, so x holds for the next row; otherwise x moves one column
        // inwards and both error terms take in that step too.
        if (d1 < 0) {
            d1 += ddy + 2 * a2;
            d2 += ddy;
        } else {
            --x;
            ddx -= 4 * b2;
            d1 += ddy + 2 * a2 - ddx;
            d2 += ddy + 2 * b2 - ddx;
        }
    }
    // The flat part moves one column per round until x passes the centre.
    while (x >= 0) {
        if (!antialiased) {
            bmp.SetPixelTS(X(cx + x), X(cy + y), outline);
            bmp.SetPixelTS(X(cx - x), X(cy + y), outline);
            bmp.SetPixelTS(X(cx + x), X(cy - y), outline);
            bmp.SetPixelTS(X(cx - x), X(cy - y), outline);
        } else {
            // The exact height over column x: with a = 10 and b = 5, x = 6 gives 5 · 0.8 = 4.
            const double yf = static_cast<double>(b) * std::sqrt(std::max(0.0, 1.0 - double(x * x) / double(a2)));
            bmp.SetPixelFS(static_cast<float>(cx + x), static_cast<float>(cy + yf), outline);
            bmp.SetPixelFS(static_cast<float>(cx - x), static_cast<float>(cy + yf), outline);
            bmp.SetPixelFS(static_cast<float>(cx + x), static_cast<float>(cy - yf), outline);
            bmp.SetPixelFS(static_cast<float>(cx - x), static_cast<float>(cy - yf), outline);
        }
        --x;
        ddx -= 4 * b2;
        if (d2 < 0) {
            ++y;
            ddy += 4 * a2;
            d2 += ddy + 2 * b2 - ddx;
        } else {
            d2 += 2 * b2 - ddx;
        }
        if (filled) {
            // Uses the x and y already stepped, and stops one pixel short of the outline that the
            // next round draws there.
            bmp.VertLineTS(X(cx + x), X(cy - y + 1), X(cy + y - 1), fill);
            bmp.VertLineTS(X(cx - x), X(cy - y + 1), X(cy + y - 1), fill);
        }
    }
}
