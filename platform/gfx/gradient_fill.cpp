// Gradient fills: bands for the vertical and horizontal styles, L-shaped bands for the corner
// styles, strips for the diagonals, rings for the ellipse and rays for the pyramid.
#include "platform/gfx/gradient_fill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

Integer Trunc(float v) { return Integer(std::trunc(v)); }

// Holds the 256 colours computed once per fill. Reversal happens at lookup, so the drawing code
// below can count upward for either direction.
class Table {
public:
    Table(TColor start, TColor end, TGradDirection dir) : reverse_(dir == gdUpLeft) {
        for (Integer k = 0; k < 256; ++k) t_[size_t(k)] = GradientColor(start, end, k);
    }
    TColor operator[](Integer k) const {
        // Clamping before the reversal lets callers pass a computed index that rounding has pushed
        // slightly outside the range.
        k = std::clamp<Integer>(k, 0, 255);
        return t_[size_t(reverse_ ? 255 - k : k)];
    }

private:
    std::array<TColor, 256> t_{};
    bool reverse_;
};

// Copies the canvas's pen and brush and puts them back in the destructor, so each way out of the
// fill restores them. It must not outlive the canvas, which it holds by reference.
struct Saved {
    explicit Saved(TCanvas& c) : canvas(c) {
        pen.Assign(c.Pen());
        brush.Assign(c.Brush());
    }
    ~Saved() {
        canvas.Pen().Assign(pen);
        canvas.Brush().Assign(brush);
    }
    TCanvas& canvas;
    TPen pen;
    TBrush brush;
};

}  // namespace

TColor GradientColor(TColor startColor, TColor endColor, Integer k) {
    TColorRef s = ColorToRGB(startColor), e = ColorToRGB(endColor);
    if (k <= 1) return TColor(s);
    auto ch = [&](int a, int b) {
        // The step stays fractional and is rounded only after multiplying, so errors don't add up.
        // From 0 to 255, entry 255 is 254; from 0 to 100 it is 100 / 255 · 254 = 99.6, rounded to
        // 100.
        float d = float(b - a) / 255.0f;
        return std::clamp(a + int(std::nearbyint(d * float(k - 1))), 0, 255);
    };
    return RGB(ch(GetRValue(s), GetRValue(e)), ch(GetGValue(s), GetGValue(e)), ch(GetBValue(s), GetBValue(e)));
}

void GradientFill(TCanvas& canvas, TColor startColor, TColor endColor, Integer x1, Integer y1, Integer x2,
                  Integer y2, TGradStyle style, TGradDirection direction, TStepWidth stepWidth) {
    // Both corners count, so x1 = 0 and x2 = 9 make W = 10. The shapes below are computed relative
    // to (x1, y1), and fill and poly add the origin; reversed corners give a size of 0 or less and
    // draw nothing, except that x2 = x1 − 1 is the first such case.
    const Integer W = x2 - x1 + 1, H = y2 - y1 + 1;
    if (W <= 0 || H <= 0) return;
    stepWidth = std::clamp<TStepWidth>(stepWidth, 1, 10);
    Saved saved(canvas);
    Table T(startColor, endColor, direction);
    canvas.Brush().SetStyle(bsSolid);
    auto fill = [&](Integer l, Integer t, Integer r, Integer b, TColor c) {
        canvas.Brush().SetColor(c);
        canvas.FillRect(Rect(x1 + l, y1 + t, x1 + r, y1 + b));
    };
    auto poly = [&](std::vector<TPoint> pts, TColor c) {
        for (TPoint& p : pts) p = Point(x1 + p.X, y1 + p.Y);
        // The clear pen leaves out the outline, so neighbouring shapes meet by their filled areas
        // alone.
        canvas.Pen().SetStyle(psClear);
        canvas.Brush().SetColor(c);
        canvas.Polygon(pts);
    };

    switch (style) {
    case gsVertical:
    case gsHorizontal: {
        const bool vertical = style == gsVertical;
        const Integer extent = vertical ? H : W;
        const float c = float(extent) / 255.0f;
        // One pixel more than the whole part of the step, so truncated offsets leave no gap. With
        // an extent of 510 the step is 2 and the band 3: band 255 starts at 508 and is cut from
        // 511 to 510.
        const Integer band = Trunc(c + 1);
        TRect last{};
        TColor lastColor = clNone;
        for (Integer i = 0; i < 256; ++i) {
            Integer off = i <= 1 ? 0 : Trunc(c * float(i - 1));
            // Bands end at the rectangle (the last band would reach one pixel past it when
            // extent / 255 is whole).
            TRect r = vertical ? Rect(0, off, W, std::min(off + band, H)) : Rect(off, 0, std::min(off + band, W), H);
            // On short extents many entries fall on the same row. Only a repeat of both rectangle
            // and colour is skipped, as it would paint the same pixels again.
            if (vertical && r == last && T[i] == lastColor) continue;
            fill(r.Left, r.Top, r.Right, r.Bottom, T[i]);
            last = r;
            lastColor = T[i];
        }
        break;
    }
    case gsCornerTopLeft:
    case gsCornerTopRight:
    case gsCornerBottomRight:
    case gsCornerBottomLeft: {
        const float c = float(H) / 255.0f, e = float(W) / 255.0f;
        const Integer o = Trunc(c + 1), f = Trunc(e + 1);
        for (Integer i = 0; i < 256; ++i) {
            // Counting down moves an arm toward the top or left edge, counting up with i toward
            // the bottom or right. Each style combines the two so that entry 255 lands in the
            // corner it is named after.
            Integer up = 255 - i;
            switch (style) {
            case gsCornerTopLeft: {
                Integer m = Trunc(c * float(up)), h = Trunc(e * float(up));
                // An L whose arms meet at (h, m). For W = 510, H = 255 and i = 155, up is 100, so
                // m = 100 and h = 200: one arm covers rows 100 to 102, the other columns 200 to
                // 203, one pixel more than the steps of 1 and 2.
                poly({{0, m}, {h, m}, {h, 0}, {h + f, 0}, {h + f, m + o}, {0, m + o}}, T[i]);
                break;
            }
            case gsCornerTopRight: {
                Integer m = Trunc(c * float(up)), h = Trunc(e * float(i));
                poly({{h + f, 0}, {h + f, m}, {W, m}, {W, m + o}, {h, m + o}, {h, 0}}, T[i]);
                break;
            }
            case gsCornerBottomRight: {
                Integer m = Trunc(c * float(i)), h = Trunc(e * float(i));
                poly({{W, m + o}, {h + f, m + o}, {h + f, H}, {h, H}, {h, m}, {W, m}}, T[i]);
                break;
            }
            default: {
                Integer m = Trunc(c * float(i)), h = Trunc(e * float(up));
                poly({{h, H}, {h, m + o}, {0, m + o}, {0, m}, {h + f, m}, {h + f, H}}, T[i]);
                break;
            }
            }
        }
        break;
    }
    case gsDiagonalFalling:
    case gsDiagonalRising: {
        const float c = float(H) / 127.0f, e = float(W) / 127.0f;
        const Integer o = Trunc(c + 1), f = Trunc(e + 1);
        // The first 128 entries run from the starting corner to the main diagonal, the second loop
        // carries on from there to the opposite corner. Falling goes from top left to bottom
        // right, rising from bottom left to top right.
        for (Integer k = 0; k < 128; ++k) {
            Integer g = Trunc(e * float(k)), r = Trunc(c * float(k)), s = Trunc(c * float(127 - k));
            if (style == gsDiagonalFalling) poly({{g, 0}, {g + f, 0}, {0, r + o}, {0, r}}, T[k]);
            else poly({{g, H}, {g + f, H}, {0, s}, {0, s + o}}, T[k]);
        }
        for (Integer k = 0; k < 128; ++k) {
            Integer g = Trunc(e * float(k)), r = Trunc(c * float(k)), s = Trunc(c * float(127 - k));
            if (style == gsDiagonalFalling) poly({{W, r}, {W, r + o}, {g + f, H}, {g, H}}, T[128 + k]);
            else poly({{W, s + o}, {W, s}, {g + f, 0}, {g, 0}}, T[128 + k]);
        }
        break;
    }
    case gsEllipse: {
        const Integer n = W / 2 - 2;
        canvas.Pen().SetStyle(psClear);
        // This holds for widths up to 9, where W / 2 − 2 is at most 2.
        if (n <= 2) {  // too narrow for rings
            fill(0, 0, W, H, T[255]);
            break;
        }
        const float q = float(H) / float(W), m = 255.0f / float(n);
        TRect box = Rect(1, 1, W - 1, H - 1);
        // Paints from the outside in, each ellipse covering the middle of the one before. With W =
        // 100, n is 48 and m is 5.3125, so the first ring takes entry 10. The box for the next
        // ring is set after drawing, scaled by q to keep the proportions of the rectangle.
        for (Integer k = 2; k < n; k += stepWidth) {
            canvas.Brush().SetColor(T[Trunc(m * float(k))]);
            canvas.Ellipse(x1 + box.Left, y1 + box.Top, x1 + box.Right, y1 + box.Bottom);
            box = Rect(k, Trunc(q * float(k)), W - k, H - Trunc(q * float(k)));
        }
        break;
    }
    case gsFrame: {
        const Integer band = std::max<Integer>(2, 10 * stepWidth);
        // Half the shorter side, rounded up, limits the rings. A 15 × 15 area with a band of 10
        // gets 8 rings, the last one a single pixel, and no core; its colours stop at entry 198
        // because the scale still follows the full band.
        const Integer tief = std::min(band, (std::min(W, H) + 1) / 2);
        for (Integer d = 0; d < tief; ++d) fill(d, d, W - d, H - d, T[Trunc(255.0f * float(d) / float(band - 1))]);
        if (W - 2 * tief > 0 && H - 2 * tief > 0) fill(tief, tief, W - tief, H - tief, T[255]);
        break;
    }
    case gsPyramid: {
        canvas.Pen().SetStyle(psSolid);
        canvas.Pen().SetWidth(stepWidth);
        const TPoint mid = Point(x1 + W / 2, y1 + H / 2);
        // The index grows with the distance from the top left corner along the edges, up to W + H
        // at the bottom right. Edges that meet agree there: the top edge ends at c · W, where the
        // right edge begins.
        const float c = 255.0f / float(W + H);
        auto line = [&](Integer ax, Integer ay, Integer bx, Integer by, Integer k) {
            canvas.Pen().SetColor(T[k]);
            canvas.MoveTo(ax, ay);
            canvas.LineTo(bx, by);
        };
        for (Integer x = 0; x <= W; x += stepWidth) {
            line(x1 + x, y1, mid.X, mid.Y, Trunc(c * float(x)));
            line(mid.X, mid.Y, x1 + x, y1 + H, Trunc(c * float(x + H)));
        }
        for (Integer y = 0; y <= H; y += stepWidth) {
            line(x1 + W, y1 + y, mid.X, mid.Y, Trunc(c * float(y + W)));
            line(mid.X, mid.Y, x1 - 1, y1 + y, Trunc(c * float(y)));
        }
        break;
    }
    }
}
