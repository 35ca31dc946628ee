// 32-bit bitmaps over a QImage in Format_ARGB32 (whose pixels are TColor32 values), with our own
// blending, lines and anti-aliased points; polygons and text through QPainter.
#include "platform/gfx/bitmap32.h"
#include "platform/gfx/qt/gfx_qt.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

using kv::detail::Bitmap32Data;

namespace {

// Divides by 255 rounding to the nearest, for v >= 0: 127 gives 0, 128 gives 1. The product of two
// values in 0 … 255 stays in that range.
inline int Div255(int v) { return (v + 127) / 255; }

// f over b with the effective alpha a (0 … 255).
TColor32 Combine(TColor32 f, TColor32 b, int a, TCombineMode mode) {
    // a is used in place of f's own alpha, so callers can scale it first, as Draw does with the
    // master alpha.
    if (a <= 0) return b;
    int ba = AlphaComponent(b);
    // Merging differs from plain blending only over a ground that is not opaque; over an opaque
    // one the code below serves both modes.
    if (mode == cmMerge && ba < 255) {
        // A fully transparent ground adds no colour, so f is taken unmixed with a as its alpha.
        if (ba == 0) return SetAlpha(f, Byte(a));
        // Each colour is weighted by its share in the resulting coverage. With a = 128 and ba =
        // 128, wf = 32640 and wb = 16256, so a channel of 255 over 0 becomes 170, and the alpha
        // becomes 128 + 64 = 192. As a > 0 here, w is never 0.
        int wf = a * 255, wb = ba * (255 - a), w = wf + wb;
        auto ch = [&](int fc, int bc) { return (fc * wf + bc * wb + w / 2) / w; };
        int outA = a + Div255((255 - a) * ba);
        return Color32(Byte(ch(RedComponent(f), RedComponent(b))), Byte(ch(GreenComponent(f), GreenComponent(b))),
                       Byte(ch(BlueComponent(f), BlueComponent(b))), Byte(outA));
    }
    // Full cover replaces the ground; the alpha is forced to 255 because f's own alpha may differ
    // from a.
    if (a >= 255) return f | 0xFF000000u;
    // The ground's colour counts by 255 - a whatever its alpha: 255 over 0 with a = 128 gives 128.
    // The alpha of an opaque ground stays 255.
    auto ch = [&](int fc, int bc) { return Div255(fc * a + bc * (255 - a)); };
    return Color32(Byte(ch(RedComponent(f), RedComponent(b))), Byte(ch(GreenComponent(f), GreenComponent(b))),
                   Byte(ch(BlueComponent(f), BlueComponent(b))), Byte(ba + Div255((255 - ba) * a)));
}

QColor QColor32(TColor32 c) { return QColor(RedComponent(c), GreenComponent(c), BlueComponent(c), AlphaComponent(c)); }

bool SizeAllowed(Integer w, Integer h) {
    // Each side may reach 65535 and the area 2^28 pixels, which is 1 GiB at four bytes each: 16384
    // × 16384 passes, 65535 × 4097 does not. The product is taken in 64 bits because 65535 × 65535
    // does not fit a signed 32-bit number.
    return w > 0 && h > 0 && w < 65536 && h < 65536 && Int64(w) * h <= (Int64(1) << 28);
}

// A canvas on the bitmap's image that reports its drawing as a change of the bitmap.
class TBitmap32Canvas : public TCanvas {
public:
    TBitmap32Canvas(QImage* image, std::function<void()> changed) : TCanvas(MakeImpl(image, std::move(changed))) {}

private:
    // Static because it runs before the TCanvas base exists. The canvas keeps a plain pointer to
    // the image, so the image object must outlive it.
    static std::unique_ptr<Impl> MakeImpl(QImage* image, std::function<void()> changed) {
        auto im = std::make_unique<Impl>();
        im->image = image;
        im->changed = std::move(changed);
        return im;
    }
};

}  // namespace

TColor32 Color32(TColor c) {
    TColorRef v = ColorToRGB(c);
    return Color32(GetRValue(v), GetGValue(v), GetBValue(v));
}

// The alpha is dropped, as TColor has no place for it here.
TColor WinColor(TColor32 c) { return RGB(RedComponent(c), GreenComponent(c), BlueComponent(c)); }

// Rounds to the nearest step of 16.16 fixed point instead of cutting off: 1.5 becomes 98304.
TFixed Fixed(TFloat v) { return TFixed(std::lround(double(v) * FixedOne)); }
TFixedPoint FixedPoint(TFloat x, TFloat y) { return {Fixed(x), Fixed(y)}; }

// ---------------------------------------------------------------------------------------------

TBitmap32::TBitmap32() : data_(std::make_unique<Bitmap32Data>()) {}
TBitmap32::TBitmap32(Integer w, Integer h) : TBitmap32() { SetSize(w, h); }
// Starts from an empty bitmap and lets the assignment do the work. The canvas is not taken over,
// since it draws on the other bitmap's image.
TBitmap32::TBitmap32(const TBitmap32& other) : TPersistent(), data_(std::make_unique<Bitmap32Data>()) {
    *this = other;
}
TBitmap32& TBitmap32::operator=(const TBitmap32& other) {
    if (this == &other) return *this;
    // A deep copy, so the two bitmaps never share pixel memory.
    data_->image = other.data_->image.copy();
    // A canvas already handed out to callers stays in use and has to be attached to the replaced
    // image.
    if (canvas_) kv::gfx::AttachImage(*canvas_, &data_->image);
    clip_ = other.clip_;
    drawMode_ = other.drawMode_;
    combineMode_ = other.combineMode_;
    masterAlpha_ = other.masterAlpha_;
    outerColor_ = other.outerColor_;
    stretchFilter_ = other.stretchFilter_;
    penColor_ = other.penColor_;
    font_.Assign(other.font_);
    Changed();
    return *this;
}
TBitmap32::~TBitmap32() = default;

Integer TBitmap32::Width() const { return data_->image.width(); }
Integer TBitmap32::Height() const { return data_->image.height(); }

void TBitmap32::SetSize(Integer w, Integer h) {
    // Negative sizes count as 0, and if either side is 0 the bitmap becomes empty.
    w = std::max<Integer>(w, 0);
    h = std::max<Integer>(h, 0);
    // An unchanged size keeps the pixels and the clip rectangle and reports no change; any other
    // size discards the old pixels.
    if (w == Width() && h == Height()) return;
    if (w == 0 || h == 0) {
        data_->image = QImage();
    } else {
        // A null image stands for both a forbidden size and a failed allocation. The throw comes
        // before data_->image is touched, so the old picture survives.
        QImage n = SizeAllowed(w, h) ? QImage(w, h, QImage::Format_ARGB32) : QImage();
        if (n.isNull()) throw EInvalidGraphic(S("Bitmap zu groß: ") + IntToStr(w) + u" × " + IntToStr(h));
        // QImage does not initialise its pixels; 0 makes them transparent black.
        n.fill(0u);
        data_->image = n;
    }
    // clip_ must never reach outside the image, because Draw finds its target rows from clip_
    // without a further check.
    ResetClipRect();
    Changed();
}

void TBitmap32::Clear(TColor32 fill) {
    if (Empty()) return;
    data_->image.fill(fill);
    Changed();
}

// Changes only the alpha of every pixel, ignoring the clip rectangle; the colours stay.
void TBitmap32::ResetAlpha(Byte alpha) {
    for (Integer y = 0; y < Height(); ++y) {
        TColor32* row = ScanLine(y);
        for (Integer x = 0; x < Width(); ++x) row[x] = SetAlpha(row[x], alpha);
    }
    Changed();
}

// Rows of 32-bit pixels have no padding, so all Width() × Height() pixels lie in one run. Writing
// through the pointer reports nothing, so the caller has to call Changed(). The pointer is void
// once the image is replaced, for example by SetSize.
TColor32* TBitmap32::Bits() { return Empty() ? nullptr : reinterpret_cast<TColor32*>(data_->image.bits()); }
const TColor32* TBitmap32::Bits() const {
    return Empty() ? nullptr : reinterpret_cast<const TColor32*>(data_->image.constBits());
}
TColor32* TBitmap32::ScanLine(Integer y) {
    // Rows outside the image give null, which also covers the empty bitmap with its height of 0.
    if (y < 0 || y >= Height()) return nullptr;
    return reinterpret_cast<TColor32*>(data_->image.scanLine(y));
}
const TColor32* TBitmap32::ScanLine(Integer y) const {
    if (y < 0 || y >= Height()) return nullptr;
    return reinterpret_cast<const TColor32*>(data_->image.constScanLine(y));
}
TColor32* TBitmap32::PixelPtr(Integer x, Integer y) {
    // ScanLine checks only y, so x has to be checked here.
    if (x < 0 || x >= Width()) return nullptr;
    TColor32* row = ScanLine(y);
    return row ? row + x : nullptr;
}

TColor32 TBitmap32::Pixel(Integer x, Integer y) const {
    // Reads outside the image yield outerColor_ instead of failing.
    if (x < 0 || x >= Width()) return outerColor_;
    const TColor32* row = ScanLine(y);
    return row ? row[x] : outerColor_;
}

void TBitmap32::SetPixel(Integer x, Integer y, TColor32 c) {
    // Points outside the image are ignored. Each hit reports a change of its own, so loops over
    // pixels belong between BeginUpdate and EndUpdate.
    if (TColor32* p = PixelPtr(x, y)) {
        *p = c;
        Changed();
    }
}

TColor32 TBitmap32::PixelS(Integer x, Integer y) const {
    // A pixel that exists but lies outside the clip rectangle also reads as outerColor_.
    return PtInRect(clip_, Point(x, y)) ? Pixel(x, y) : outerColor_;
}

void TBitmap32::SetPixelS(Integer x, Integer y, TColor32 c) {
    if (PtInRect(clip_, Point(x, y))) SetPixel(x, y, c);
}

// Neither checks p nor reports a change; both are left to the callers, which lets FillRectT report
// once for a whole area.
void TBitmap32::Blend(TColor32* p, TColor32 c) const { *p = Combine(c, *p, AlphaComponent(c), combineMode_); }

void TBitmap32::SetPixelT(Integer x, Integer y, TColor32 c) {
    if (TColor32* p = PixelPtr(x, y)) {
        Blend(p, c);
        Changed();
    }
}

void TBitmap32::SetPixelTS(Integer x, Integer y, TColor32 c) {
    if (PtInRect(clip_, Point(x, y))) SetPixelT(x, y, c);
}

void TBitmap32::SetPixelXS(TFixed x, TFixed y, TColor32 c) {
    // Weights in 1/256 of the four pixels around the point.
    Integer ix = x >> 16, iy = y >> 16;
    // Cuts the fraction to its upper 8 bits. The shift above rounds down for negative values too,
    // so -0.25 gives pixel -1 and fraction 192, that is 0.75.
    int fx = (x & 0xFFFF) >> 8, fy = (y & 0xFFFF) >> 8;
    int a = AlphaComponent(c);
    // The weights always add up to 65536. For x = 1.25 and a whole y, fx = 64 and fy = 0, so pixel
    // 1 gets 49152, pixel 2 gets 16384 and the lower row nothing.
    const int w[4] = {(256 - fx) * (256 - fy), fx * (256 - fy), (256 - fx) * fy, fx * fy};
    const Integer px[4] = {ix, ix + 1, ix, ix + 1}, py[4] = {iy, iy, iy + 1, iy + 1};
    // Joins up to four pixel changes into one OnChange.
    BeginUpdate();
    for (int k = 0; k < 4; ++k) {
        // Scales the alpha by the weight, rounded: with a = 255 the weights 49152 and 16384 give
        // 191 and 64, together 255 again.
        int wa = (a * w[k] + 32768) >> 16;
        if (wa > 0) SetPixelTS(px[k], py[k], SetAlpha(c, Byte(wa)));
    }
    EndUpdate();
}

void TBitmap32::SetPixelFS(TFloat x, TFloat y, TColor32 c) { SetPixelXS(Fixed(x), Fixed(y), c); }

void TBitmap32::SetClipRect(const TRect& r) {
    TRect out;
    // The stored rectangle is always cut to the image. Without an overlap it becomes empty and the
    // clipped methods draw nothing.
    if (!IntersectRect(out, r, BoundsRect())) out = TRect{};
    clip_ = out;
}

// --- rectangles and lines -----------------------------------------------------------------

void TBitmap32::FillRect(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c) {
    TRect r;
    // x2 and y2 are exclusive. Only the image bounds limit this method, not clip_, and swapped
    // corners fill nothing.
    if (!IntersectRect(r, Rect(x1, y1, x2, y2), BoundsRect())) return;
    // The colour is stored as it is, alpha included, without blending. The intersection guarantees
    // that ScanLine is not null here.
    for (Integer y = r.Top; y < r.Bottom; ++y) std::fill(ScanLine(y) + r.Left, ScanLine(y) + r.Right, c);
    Changed();
}

void TBitmap32::FillRectS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c) {
    TRect r;
    // clip_ already lies within the image, so the second intersection in FillRect takes nothing
    // more away.
    if (IntersectRect(r, Rect(x1, y1, x2, y2), clip_)) FillRect(r.Left, r.Top, r.Right, r.Bottom, c);
}

void TBitmap32::FillRectT(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c) {
    TRect r;
    // A fully transparent colour would leave every pixel as it was, so it returns without
    // reporting a change.
    if (AlphaComponent(c) == 0 || !IntersectRect(r, Rect(x1, y1, x2, y2), BoundsRect())) return;
    for (Integer y = r.Top; y < r.Bottom; ++y) {
        TColor32* row = ScanLine(y);
        for (Integer x = r.Left; x < r.Right; ++x) Blend(row + x, c);
    }
    Changed();
}

void TBitmap32::FillRectTS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c) {
    TRect r;
    if (IntersectRect(r, Rect(x1, y1, x2, y2), clip_)) FillRectT(r.Left, r.Top, r.Right, r.Bottom, c);
}

void TBitmap32::FrameRectS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c) {
    // x2 and y2 are exclusive. For (0, 0, 4, 3) the rows 0 and 2 are drawn from x = 0 to 3, and
    // the columns 0 and 3 only in row 1.
    if (x2 <= x1 || y2 <= y1) return;
    BeginUpdate();
    HorzLineS(x1, y1, x2 - 1, c);
    // A frame one pixel high has a single row, which must not be drawn again as its lower edge.
    if (y2 - 1 > y1) HorzLineS(x1, y2 - 1, x2 - 1, c);
    if (y2 - 2 > y1) {
        VertLineS(x1, y1 + 1, y2 - 2, c);
        if (x2 - 1 > x1) VertLineS(x2 - 1, y1 + 1, y2 - 2, c);
    }
    EndUpdate();
}

void TBitmap32::FrameRectTS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c) {
    if (x2 <= x1 || y2 <= y1) return;
    BeginUpdate();
    HorzLineTS(x1, y1, x2 - 1, c);
    if (y2 - 1 > y1) HorzLineTS(x1, y2 - 1, x2 - 1, c);
    if (y2 - 2 > y1) {
        // The columns leave out the corner pixels already covered by the rows; with a translucent
        // colour a second pass would make the corners stronger.
        VertLineTS(x1, y1 + 1, y2 - 2, c);
        // Likewise a frame one pixel wide blends its only column once.
        if (x2 - 1 > x1) VertLineTS(x2 - 1, y1 + 1, y2 - 2, c);
    }
    EndUpdate();
}

void TBitmap32::HorzLineS(Integer x1, Integer y, Integer x2, TColor32 c) {
    // Both ends belong to the line and may come in either order, hence the + 1 for the exclusive
    // rectangle: x1 = 5, x2 = 3 fills 3 to 5.
    if (x2 < x1) std::swap(x1, x2);
    FillRectS(x1, y, x2 + 1, y + 1, c);
}
void TBitmap32::HorzLineTS(Integer x1, Integer y, Integer x2, TColor32 c) {
    if (x2 < x1) std::swap(x1, x2);
    FillRectTS(x1, y, x2 + 1, y + 1, c);
}
void TBitmap32::VertLineS(Integer x, Integer y1, Integer y2, TColor32 c) {
    // Both end rows are included, in either order, as with the horizontal lines.
    if (y2 < y1) std::swap(y1, y2);
    FillRectS(x, y1, x + 1, y2 + 1, c);
}
void TBitmap32::VertLineTS(Integer x, Integer y1, Integer y2, TColor32 c) {
    if (y2 < y1) std::swap(y1, y2);
    FillRectTS(x, y1, x + 1, y2 + 1, c);
}

void TBitmap32::BresenhamLine(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L, bool blend) {
    // dy is kept negative, so err holds the balance between the two axes. From (0, 0) to (3, 1),
    // dx = 3, dy = -1 and err starts at 2; the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    Integer dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    Integer sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    BeginUpdate();
    for (;;) {
        bool last = x1 == x2 && y1 == y2;
        // L decides whether the end point is drawn. Without it a line of length 0 draws nothing,
        // and joined lines do not blend their common point twice.
        if (last && !L) break;
        // Clipping happens per pixel, so the ends may lie outside the image; the steps out there
        // are still walked.
        if (blend) SetPixelTS(x1, y1, c);
        else SetPixelS(x1, y1, c);
        if (last) break;
        // Both tests must use the value from before this step, as the first one changes err. When
        // both hold, the step is diagonal.
        Integer e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
    EndUpdate();
}

void TBitmap32::LineS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L) {
    BresenhamLine(x1, y1, x2, y2, c, L, false);
}
void TBitmap32::LineTS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L) {
    BresenhamLine(x1, y1, x2, y2, c, L, true);
}

// Steps one pixel along the longer axis and splits each step's colour between the two pixels
// on either side of the exact position across it.
void TBitmap32::WuLine(TFloat x1, TFloat y1, TFloat x2, TFloat y2, TColor32 c, bool L) {
    double dx = double(x2) - x1, dy = double(y2) - y1;
    bool steep = std::fabs(dy) > std::fabs(dx);
    double len = steep ? std::fabs(dy) : std::fabs(dx);
    // One step per pixel of the longer axis. A line that rounds to length 0 has no direction, and
    // the division by n below would fail, so it becomes a single point, or nothing without L.
    int n = int(std::lround(len));
    if (n == 0) {
        if (L) SetPixelFS(x1, y1, c);
        return;
    }
    int a = AlphaComponent(c);
    BeginUpdate();
    // t runs from 0 to (n - 1) / n, and reaches 1, the end point, only with L.
    for (int i = 0; i < n + (L ? 1 : 0); ++i) {
        double t = double(i) / n;
        double major = steep ? y1 + dy * t : x1 + dx * t;
        double minor = steep ? x1 + dx * t : y1 + dy * t;
        // From (0, 0) to (4, 1) with a = 255, step 1 has major 1 and minor 0.25, so f = 64: pixel
        // (1, 0) is blended with alpha 191 and (1, 1) with 64.
        Integer m = Integer(std::lround(major));
        double fl = std::floor(minor);
        // f can round up to 256; then a0 becomes 0 and the whole alpha goes to the next pixel, so
        // no special case is needed.
        int f = int(std::lround((minor - fl) * 256));
        Integer mi = Integer(fl);
        int a0 = (a * (256 - f) + 128) >> 8, a1 = (a * f + 128) >> 8;
        // For steep lines the longer axis is y, so the two coordinates change places.
        if (steep) {
            if (a0 > 0) SetPixelTS(mi, m, SetAlpha(c, Byte(a0)));
            if (a1 > 0) SetPixelTS(mi + 1, m, SetAlpha(c, Byte(a1)));
        } else {
            if (a0 > 0) SetPixelTS(m, mi, SetAlpha(c, Byte(a0)));
            if (a1 > 0) SetPixelTS(m, mi + 1, SetAlpha(c, Byte(a1)));
        }
    }
    EndUpdate();
}

void TBitmap32::LineAS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L) {
    WuLine(TFloat(x1), TFloat(y1), TFloat(x2), TFloat(y2), c, L);
}
void TBitmap32::LineXS(TFixed x1, TFixed y1, TFixed x2, TFixed y2, TColor32 c, bool L) {
    // WuLine calculates in floating point, so fixed-point ends are converted first and keep their
    // fraction.
    WuLine(FixedToFloat(x1), FixedToFloat(y1), FixedToFloat(x2), FixedToFloat(y2), c, L);
}
void TBitmap32::LineFS(TFloat x1, TFloat y1, TFloat x2, TFloat y2, TColor32 c, bool L) { WuLine(x1, y1, x2, y2, c, L); }

void TBitmap32::LineToS(Integer x, Integer y) {
    // The pen position is kept as a fraction for the smooth variants, so whole-pixel lines have to
    // round it first.
    LineS(Integer(std::lround(penPos_.X)), Integer(std::lround(penPos_.Y)), x, y, penColor_);
    MoveTo(x, y);
}
void TBitmap32::LineToTS(Integer x, Integer y) {
    LineTS(Integer(std::lround(penPos_.X)), Integer(std::lround(penPos_.Y)), x, y, penColor_);
    MoveTo(x, y);
}
void TBitmap32::LineToAS(Integer x, Integer y) {
    // The end point is left out because the next line starts there and would blend it a second
    // time.
    WuLine(penPos_.X, penPos_.Y, TFloat(x), TFloat(y), penColor_, false);
    MoveTo(x, y);
}
void TBitmap32::LineToXS(TFixed x, TFixed y) {
    WuLine(penPos_.X, penPos_.Y, FixedToFloat(x), FixedToFloat(y), penColor_, false);
    MoveToX(x, y);
}
void TBitmap32::LineToFS(TFloat x, TFloat y) {
    // Draws from the old pen position, so the pen may move only afterwards.
    WuLine(penPos_.X, penPos_.Y, x, y, penColor_, false);
    MoveToF(x, y);
}

// --- drawing bitmaps ----------------------------------------------------------------------

void TBitmap32::Draw(Integer dstX, Integer dstY, const TBitmap32& src) { Draw(dstX, dstY, src.BoundsRect(), src); }

void TBitmap32::Draw(Integer dstX, Integer dstY, const TRect& srcRect, const TBitmap32& src) {
    TRect s;
    // Source areas outside src are cut off, not filled with a colour.
    if (!IntersectRect(s, srcRect, src.BoundsRect())) return;
    // Moves the target by what was cut off at the left and top: srcRect.Left = -3 gives s.Left =
    // 0, and drawing starts 3 pixels further right.
    dstX += s.Left - srcRect.Left;
    dstY += s.Top - srcRect.Top;
    TRect d;
    // Because clip_ lies within this image, every row and column in d exists.
    if (!IntersectRect(d, Bounds(dstX, dstY, s.Width(), s.Height()), clip_)) return;
    // A copy when drawing a bitmap onto itself.
    const TBitmap32* from = &src;
    std::unique_ptr<TBitmap32> copy;
    // With overlapping areas the loop would otherwise read pixels it has already overwritten.
    if (&src == this) {
        copy = std::make_unique<TBitmap32>(src);
        from = copy.get();
    }
    // Offset from target to source coordinates: with s.Left = 5 and dstX = 20, ox is -15 and x =
    // 20 reads column 5.
    Integer ox = s.Left - dstX, oy = s.Top - dstY;
    // The source's settings govern how it is drawn (mode, combine mode, master alpha, key colour);
    // from the target only the clip rectangle counts.
    int master = src.masterAlpha_;
    for (Integer y = d.Top; y < d.Bottom; ++y) {
        TColor32* row = ScanLine(y);
        const TColor32* srow = from->ScanLine(y + oy);
        for (Integer x = d.Left; x < d.Right; ++x) {
            TColor32 f = srow[x + ox];
            switch (src.drawMode_) {
            case dmOpaque: row[x] = f; break;
            case dmTransparent:
                // outerColor_ serves as the key colour. All 32 bits are compared, so a pixel of
                // the same colour but another alpha is copied.
                if (f != src.outerColor_) row[x] = f;
                break;
            // The pixel's alpha is scaled by the master alpha before blending: 128 with a master
            // of 128 gives 64.
            case dmBlend: row[x] = Combine(f, row[x], Div255(AlphaComponent(f) * master), src.combineMode_); break;
            }
        }
    }
    Changed();
}

void TBitmap32::Draw(const TRect& dstRect, const TRect& srcRect, const TBitmap32& src) {
    if (dstRect.IsEmpty() || srcRect.IsEmpty()) return;
    // Equal sizes need no scaling and go to the pixel-exact version.
    if (dstRect.Width() == srcRect.Width() && dstRect.Height() == srcRect.Height()) {
        Draw(dstRect.Left, dstRect.Top, srcRect, src);
        return;
    }
    TBitmap32 scaled(src);  // keeps the draw settings
    // QImage::copy fills parts outside the image with transparent pixels, so srcRect may reach
    // beyond src and the proportions of the scaling stay right.
    QImage piece = src.data_->image.copy(QRect(srcRect.Left, srcRect.Top, srcRect.Width(), srcRect.Height()));
    // Scaling may return another pixel format, such as premultiplied alpha, while ScanLine reads
    // the memory as TColor32; hence the conversion back.
    scaled.data_->image = piece.scaled(dstRect.Width(), dstRect.Height(), Qt::IgnoreAspectRatio,
                                       src.stretchFilter_ == sfNearest ? Qt::FastTransformation : Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // The clip copied from src still fits the old size.
    scaled.ResetClipRect();
    Draw(dstRect.Left, dstRect.Top, scaled);
}

void TBitmap32::DrawTo(HDC dc, Integer x, Integer y) const {
    DrawTo(dc, Bounds(x, y, Width(), Height()), BoundsRect());
}

void TBitmap32::DrawTo(HDC dc, const TRect& dstRect, const TRect& srcRect) const {
    if (!dc || Empty() || dstRect.IsEmpty() || srcRect.IsEmpty()) return;
    QImage piece = data_->image.copy(QRect(srcRect.Left, srcRect.Top, srcRect.Width(), srcRect.Height()));
    // Outside dmBlend the alpha is dropped, so the painter covers the target with the plain
    // colours.
    if (drawMode_ != dmBlend) piece = piece.convertToFormat(QImage::Format_RGB32);
    kv::gfx::Paint(*dc, [&](QPainter& p) {
        // The painter multiplies this opacity with the alpha of each pixel, so both take effect.
        if (drawMode_ == dmBlend) p.setOpacity(masterAlpha_ / 255.0);
        p.setRenderHint(QPainter::SmoothPixmapTransform, stretchFilter_ != sfNearest);
        p.drawImage(QRect(dstRect.Left, dstRect.Top, dstRect.Width(), dstRect.Height()), piece);
    });
}

// --- canvas and text ----------------------------------------------------------------------

TCanvas& TBitmap32::Canvas() {
    // Created on first use and then kept. It holds the address of data_->image and a callback to
    // this bitmap, so code that puts in another picture must keep that image object in place.
    if (!canvas_) canvas_ = std::make_unique<TBitmap32Canvas>(&data_->image, [this] { Changed(); });
    return *canvas_;
}

namespace {

void PaintText(QImage& img, const TRect& clip, const TFont& font, QColor color, bool smooth,
               const std::function<void(QPainter&, const QFontMetrics&)>& draw) {
    // A QPainter cannot be opened on a null image, so text on an empty bitmap is skipped.
    if (img.isNull()) return;
    QPainter p(&img);
    p.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
    QFont f = kv::gfx::ToQFont(font);
    if (!smooth) f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(color);
    // The painter ends when this function returns, so the pixels are complete before the caller
    // reports the change.
    draw(p, QFontMetrics(f));
}

}  // namespace

void TBitmap32::Textout(Integer x, Integer y, const String& text) { Textout(x, y, clip_, text); }

void TBitmap32::Textout(Integer x, Integer y, const TRect& clip, const String& text) {
    TRect c;
    // The given clip can only narrow clip_, never widen it.
    if (text.empty() || !IntersectRect(c, clip, clip_)) return;
    // drawText expects the baseline, so the ascent is added to make y the top of the text.
    PaintText(data_->image, c, font_, kv::gfx::ToQColor(font_.Color()), true,
              [&](QPainter& p, const QFontMetrics& fm) { p.drawText(QPoint(x, y + fm.ascent()), QString::fromStdU16String(text)); });
    Changed();
}

void TBitmap32::Textout(const TRect& r, unsigned flags, const String& text) {
    TRect c = clip_;
    // With DT_NOCLIP the text may leave r but still not clip_.
    if (!(flags & DT_NOCLIP) && !IntersectRect(c, r, clip_)) return;
    if (text.empty()) return;
    int qf = 0;
    // DT_CENTER wins over DT_RIGHT, and DT_VCENTER over DT_BOTTOM; with neither set, the text
    // stands at the left or the top.
    qf |= flags & DT_CENTER ? Qt::AlignHCenter : flags & DT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    qf |= flags & DT_VCENTER ? Qt::AlignVCenter : flags & DT_BOTTOM ? Qt::AlignBottom : Qt::AlignTop;
    // DT_SINGLELINE cancels the word wrap even when both flags are given.
    if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE)) qf |= Qt::TextWordWrap;
    PaintText(data_->image, c, font_, kv::gfx::ToQColor(font_.Color()), true, [&](QPainter& p, const QFontMetrics&) {
        p.drawText(QRect(r.Left, r.Top, r.Width(), r.Height()), qf, QString::fromStdU16String(text));
    });
    Changed();
}

void TBitmap32::RenderText(Integer x, Integer y, const String& text, Integer aaLevel, TColor32 c) {
    if (text.empty() || AlphaComponent(c) == 0) return;
    // Only aaLevel > 0 counts, not how high it is. The colour and its alpha come from c, not from
    // the font.
    PaintText(data_->image, clip_, font_, QColor32(c), aaLevel > 0,
              [&](QPainter& p, const QFontMetrics& fm) { p.drawText(QPoint(x, y + fm.ascent()), QString::fromStdU16String(text)); });
    Changed();
}

TSize TBitmap32::TextExtent(const String& text) const {
    QFontMetrics fm(kv::gfx::ToQFont(font_));
    // The height is that of one line of the font whatever the text holds, so an empty text has
    // width 0 but a full line height.
    return {fm.horizontalAdvance(QString::fromStdU16String(text)), fm.height()};
}

// --- assignment and files -----------------------------------------------------------------

void TBitmap32::Assign(const TPersistent* source) {
    // Assigning null empties the bitmap but keeps its drawing settings.
    if (!source) {
        SetSize(0, 0);
        return;
    }
    // From another TBitmap32 the drawing settings come along too; the other sources below replace
    // only the image.
    if (auto* b = dynamic_cast<const TBitmap32*>(source)) {
        *this = *b;
        return;
    }
    const TGraphic* g = dynamic_cast<const TGraphic*>(source);
    // A picture stands for the graphic inside it, which may be null.
    if (auto* pic = dynamic_cast<const TPicture*>(source)) g = pic->Graphic();
    // A picture without a graphic is a valid, empty source and goes on below; an object of any
    // other kind is left to the base class.
    if (!g && !dynamic_cast<const TPicture*>(source)) {
        TPersistent::Assign(source);
        return;
    }
    // The conversion is needed because all pixel access here assumes ARGB32.
    data_->image = g && !g->Empty() ? kv::gfx::GraphicImage(*g).convertToFormat(QImage::Format_ARGB32) : QImage();
    if (canvas_) kv::gfx::AttachImage(*canvas_, &data_->image);
    ResetClipRect();
    Changed();
}

void TBitmap32::AssignTo(TPersistent* dest) const {
    if (auto* b = dynamic_cast<TBitmap*>(dest)) {
        TBitmap copy;
        // The 32-bit format with defined alpha is set before the image goes in, so that the
        // transparency counts in the TBitmap.
        copy.SetPixelFormat(pf32bit);
        copy.SetAlphaFormat(afDefined);
        kv::gfx::NativeImage(copy) = data_->image;
        b->Assign(copy);
        return;
    }
    if (auto* p = dynamic_cast<TPicture*>(dest)) {
        TBitmap copy;
        // Uses the TBitmap branch above to convert, then hands the result to the picture.
        AssignTo(&copy);
        p->SetGraphic(&copy);
        return;
    }
    TPersistent::AssignTo(dest);
}

void TBitmap32::LoadFromFile(const String& fileName) {
    // Loads into a temporary first; if loading throws, this bitmap keeps its old picture.
    TBitmap b;
    b.LoadFromFile(fileName);
    Assign(&b);
}

void TBitmap32::LoadFromStream(TStream& stream) {
    TBitmap b;
    b.LoadFromStream(stream);
    Assign(&b);
}

void TBitmap32::SaveToFile(const String& fileName) const {
    // Writes PNG data whatever the extension of the file name.
    TPngImage png;
    TBitmap b;
    AssignTo(&b);
    png.Assign(b);
    png.SaveToFile(fileName);
}

void TBitmap32::EndUpdate() {
    // Only the outermost EndUpdate reports, and only if something changed in between; a surplus
    // call does nothing. The flag is cleared before the handler runs, so changes made inside the
    // handler are not mixed up with the old ones.
    if (updateCount_ > 0 && --updateCount_ == 0 && changedInUpdate_) {
        changedInUpdate_ = false;
        if (OnChange) OnChange(this);
    }
}

void TBitmap32::Changed() {
    // Inside an update block the change is only noted; outside it OnChange fires at once.
    if (updateCount_ > 0) changedInUpdate_ = true;
    else if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------------------------

namespace {

// All chains go into one path, so the fill rule sees them together and an inner chain can cut a
// hole.
QPainterPath PathOf(const TArrayOfArrayOfFixedPoint& chains, bool close) {
    QPainterPath path;
    for (const auto& chain : chains) {
        if (chain.empty()) continue;
        path.moveTo(FixedToFloat(chain[0].X), FixedToFloat(chain[0].Y));
        for (size_t i = 1; i < chain.size(); ++i) path.lineTo(FixedToFloat(chain[i].X), FixedToFloat(chain[i].Y));
        if (close) path.closeSubpath();
    }
    return path;
}

}  // namespace

void TPolygon32::AddPoints(const TFixedPoint* first, Integer count) {
    for (Integer i = 0; i < count; ++i) Add(first[i]);
}

void TPolygon32::NewLine() {
    // A chain that is still empty is used again, so repeated calls add no empty chains. points_
    // must hold at least one chain for back().
    if (!points_.back().empty()) points_.emplace_back();
}

TRect TPolygon32::GetBoundingRect() const {
    bool any = false;
    TFixed l = 0, t = 0, r = 0, b = 0;
    for (const auto& chain : points_)
        for (const TFixedPoint& p : chain) {
            // The first point sets all four limits; starting from 0 would pull the origin into the
            // rectangle.
            if (!any) {
                l = r = p.X;
                t = b = p.Y;
                any = true;
            }
            l = std::min(l, p.X);
            r = std::max(r, p.X);
            t = std::min(t, p.Y);
            b = std::max(b, p.Y);
        }
    if (!any) return {};
    // Rounds up to whole pixels, while left and top round down, so the rectangle encloses every
    // point: 2.25 becomes 3, and 2.0 stays 2.
    auto ceilFixed = [](TFixed v) { return (v + FixedOne - 1) >> 16; };
    return Rect(l >> 16, t >> 16, ceilFixed(r), ceilFixed(b));
}

void TPolygon32::DrawFill(TBitmap32& bmp, TColor32 color) const {
    if (bmp.Empty() || AlphaComponent(color) == 0) return;
    // Chains are closed for filling even when the polygon itself is open.
    QPainterPath path = PathOf(points_, true);
    if (path.isEmpty()) return;
    path.setFillRule(fillMode_ == pfWinding ? Qt::WindingFill : Qt::OddEvenFill);
    {
        // The inner block ends the painter before Changed() runs, so a handler finds the image
        // finished and free to be painted on.
        QPainter p(&bmp.Data().image);
        TRect c = bmp.ClipRect();
        p.setClipRect(QRect(c.Left, c.Top, c.Width(), c.Height()));
        p.setRenderHint(QPainter::Antialiasing, antialiased_ && antialiasMode_ != amNone);
        p.fillPath(path, QColor32(color));
    }
    bmp.Changed();
}

void TPolygon32::DrawEdge(TBitmap32& bmp, TColor32 color) const {
    if (bmp.Empty() || AlphaComponent(color) == 0) return;
    bool smooth = antialiased_ && antialiasMode_ != amNone;
    bmp.BeginUpdate();
    for (const auto& chain : points_) {
        size_t n = chain.size();
        // A closed chain gets an edge from the last point back to the first, but only from three
        // points on; with two it would draw the same edge twice. The term (n > 0) keeps an empty
        // chain from wrapping below 0.
        size_t edges = closed_ && n > 2 ? n : n - (n > 0);
        for (size_t i = 0; i < edges; ++i) {
            const TFixedPoint& a = chain[i];
            // The remainder leads from the last point back to the first.
            const TFixedPoint& b = chain[(i + 1) % n];
            if (smooth) bmp.LineXS(a.X, a.Y, b.X, b.Y, color);
            else bmp.LineTS(a.X >> 16, a.Y >> 16, b.X >> 16, b.Y >> 16, color);
        }
        if (!closed_ && n > 0) {  // an open chain shows its last point too
            const TFixedPoint& e = chain.back();
            if (smooth) bmp.SetPixelXS(e.X, e.Y, color);
            else bmp.SetPixelTS(e.X >> 16, e.Y >> 16, color);
        }
    }
    bmp.EndUpdate();
}

void TPolygon32::Draw(TBitmap32& bmp, TColor32 outlineColor, TColor32 fillColor) const {
    // Fill and outline together cause a single OnChange, and the outline comes second so that it
    // lies on top.
    bmp.BeginUpdate();
    DrawFill(bmp, fillColor);
    DrawEdge(bmp, outlineColor);
    bmp.EndUpdate();
}

std::unique_ptr<TPolygon32> TPolygon32::Outline() const {
    auto out = std::make_unique<TPolygon32>();
    out->antialiased_ = antialiased_;
    out->antialiasMode_ = antialiasMode_;
    out->fillMode_ = fillMode_;
    // The copy is open, so closed chains have to repeat their first point at the end to keep their
    // last edge.
    out->closed_ = false;
    for (const auto& chain : points_) {
        if (chain.empty()) continue;
        out->NewLine();
        for (const TFixedPoint& p : chain) out->Add(p);
        if (closed_ && chain.size() > 2) out->Add(chain.front());
    }
    return out;
}

std::unique_ptr<TPolygon32> TPolygon32::Grow(TFixed delta, TFloat edgeSharpness) const {
    auto out = std::make_unique<TPolygon32>();
    out->antialiased_ = antialiased_;
    out->antialiasMode_ = antialiasMode_;
    out->fillMode_ = pfWinding;
    // The stroke runs along the middle of the line, so its width is twice the distance: a delta of
    // 1.5 gives 3. The sign of delta plays no part.
    double width = 2.0 * std::fabs(FixedToFloat(delta));
    // With a delta of 0 the result is a polygon without points, not a copy.
    if (width <= 0) return out;
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // Only the sign of edgeSharpness counts: above 0 the corners are pointed, otherwise round.
    stroker.setJoinStyle(edgeSharpness > 0 ? Qt::MiterJoin : Qt::RoundJoin);
    // Open chains are not lengthened at their ends.
    stroker.setCapStyle(Qt::FlatCap);
    // simplified() joins the parts of the stroke that overlap at corners and crossings into plain
    // outlines.
    QPainterPath band = stroker.createStroke(PathOf(points_, closed_)).simplified();
    for (const QPolygonF& poly : band.toFillPolygons()) {
        out->NewLine();
        for (const QPointF& p : poly) out->Add(FixedPoint(TFloat(p.x()), TFloat(p.y())));
    }
    return out;
}
