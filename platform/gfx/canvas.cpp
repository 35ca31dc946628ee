// TCanvas over QPainter: image targets get a painter per call (and exact pixel rules for thin
// lines, edges and raster operations); printer pages and widgets lend their painter.
#include "platform/gfx/graphics.h"
#include "platform/gfx/qt/gfx_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

using kv::gfx::ToQColor;

namespace {
// A colour as the canvas paints it: system colours pass the canvas's map (a styled control's).
QColor CanvasColor(const TCanvas& c, TColor color, bool font = false) {
    // Only colours whose top byte is 0xFF count as system colours and go through the map; plain
    // RGB values reach ToQColor unchanged, as does everything when no map is set. The font flag
    // lets the map give text a different answer from a fill.
    const auto& map = c.impl().systemColors;
    if (map && (unsigned(color) & 0xFF000000u) == 0xFF000000u) color = map(color, font);
    return ToQColor(color);
}
}  // namespace
using kv::gfx::ToQFont;

namespace {

QString QStr(const String& s) { return QString::fromStdU16String(s); }

QRect QR(const TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

// A painter for one drawing call.
class Scope {
public:
    // A lent painter takes precedence over an image. With neither, p_ stays null and the scope
    // tests false, so callers must check it before using -> or get().
    explicit Scope(TCanvas::Impl& im) {
        if (im.painter) {
            p_ = im.painter;
            p_->save();
            saved_ = true;
            // The lender may have set a clip already, so the canvas clip is intersected with it
            // rather than replacing it; the fresh painter on an image below has none and takes the
            // clip as it is.
            if (im.hasClip) p_->setClipRect(im.clip, Qt::IntersectClip);
        } else if (im.image && !im.image->isNull()) {
            own_.begin(im.image);
            p_ = &own_;
            if (im.hasClip) p_->setClipRect(im.clip);
        }
        // Switched off for both kinds of painter, since the pixel rules below count on hard edges
        // and a lent painter may arrive with smoothing on.
        if (p_) p_->setRenderHint(QPainter::Antialiasing, false);
    }
    // saved_ tells the two cases apart: a lent painter gets its old clip, pen, transform and modes
    // back and stays open for its owner, while the painter on an image is ended.
    ~Scope() {
        if (saved_) p_->restore();
        else if (own_.isActive()) own_.end();
    }
    QPainter* operator->() { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    QPainter& get() { return *p_; }

private:
    QPainter own_;
    QPainter* p_ = nullptr;
    bool saved_ = false;
};

// Pixels as rectangles (runs along a row or a column merged): filled rectangles cover exactly
// their pixels at any device scale.
QVector<QRect> PixelRuns(const QPolygon& pts) {
    // Each point is compared with the last rectangle alone, so the order of the points decides how
    // much is merged. (3,5), (4,5), (5,5) become one 3 × 1 rectangle; a diagonal gives one
    // rectangle per pixel. A repeated point gets a rectangle of its own.
    QVector<QRect> out;
    for (const QPoint& q : pts) {
        if (!out.isEmpty()) {
            QRect& last = out.last();
            // right() and bottom() name the last pixel inside, hence the + 1 for the neighbour. A
            // single pixel passes both the height and the width test, so its second pixel decides
            // whether it grows into a row or a column.
            if (last.height() == 1 && last.y() == q.y() && last.right() + 1 == q.x()) {
                last.setRight(q.x());
                continue;
            }
            if (last.height() == 1 && last.y() == q.y() && last.left() - 1 == q.x()) {
                last.setLeft(q.x());
                continue;
            }
            if (last.width() == 1 && last.x() == q.x() && last.bottom() + 1 == q.y()) {
                last.setBottom(q.y());
                continue;
            }
            if (last.width() == 1 && last.x() == q.x() && last.top() - 1 == q.y()) {
                last.setTop(q.y());
                continue;
            }
        }
        out << QRect(q, QSize(1, 1));
    }
    return out;
}

// The painter's composition mode applies to these fills, which is how Lines and DrawFocusRect
// invert pixels on a lent painter.
void FillPixels(QPainter& p, const QPolygon& pts, const QColor& color) {
    for (const QRect& r : PixelRuns(pts)) p.fillRect(r, color);
}

QRgb Rop2(TPenMode mode, QRgb pen, QRgb dst) {
    // The operation works on the 24 colour bits. The complements also set the top byte, so the
    // result is masked and made opaque at the end. With pmXor, pen 0xFF0000 on 0xFFFFFF gives
    // 0x00FFFF, and a second pass restores 0xFFFFFF.
    quint32 P = pen & 0xFFFFFF, D = dst & 0xFFFFFF, r = D;
    switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = 0xFFFFFF; break;
    case pmNop: r = D; break;
    case pmNot: r = ~D; break;
    case pmCopy: r = P; break;
    case pmNotCopy: r = ~P; break;
    case pmMergePenNot: r = P | ~D; break;
    case pmMaskPenNot: r = P & ~D; break;
    case pmMergeNotPen: r = ~P | D; break;
    case pmMaskNotPen: r = ~P & D; break;
    case pmMerge: r = P | D; break;
    case pmNotMerge: r = ~(P | D); break;
    case pmMask: r = P & D; break;
    case pmNotMask: r = ~(P & D); break;
    case pmXor: r = P ^ D; break;
    case pmNotXor: r = ~(P ^ D); break;
    }
    return 0xFF000000u | (r & 0xFFFFFF);
}

QRgb Rop3(DWORD rop, QRgb src, QRgb dst) {
    quint32 S = src & 0xFFFFFF, D = dst & 0xFFFFFF, r = S;
    switch (rop) {
    case SRCPAINT: r = S | D; break;
    case SRCAND: r = S & D; break;
    case SRCINVERT: r = S ^ D; break;
    case NOTSRCCOPY: r = ~S; break;
    case DSTINVERT: r = ~D; break;
    case BLACKNESS: r = 0; break;
    case WHITENESS: r = 0xFFFFFF; break;
    // SRCCOPY and any code not listed here copy the source.
    default: r = S; break;
    }
    return 0xFF000000u | (r & 0xFFFFFF);
}

// Pen modes as Qt raster operations, for painters lent by widgets.
QPainter::CompositionMode RasterOp(TPenMode m) {
    switch (m) {
    case pmBlack: return QPainter::RasterOp_ClearDestination;
    case pmWhite: return QPainter::RasterOp_SetDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    // Qt has no direct "not (source or destination)", so the equal form ~P & ~D is used; pmNotMask
    // below is likewise ~P | ~D.
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    // Stands for pmCopy and pmNop. The callers here handle both before asking, so neither reaches
    // this function from Shape or Lines.
    default: return QPainter::CompositionMode_SourceOver;
    }
}

Qt::BrushStyle QtBrushStyle(TBrushStyle s) {
    switch (s) {
    case bsSolid: return Qt::SolidPattern;
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// On/off runs of the styled one-pixel pens.
const std::vector<int>& DashRuns(TPenStyle s) {
    // Lengths in pixels, alternating on and off from the first entry. Each list has an even number
    // of entries, so the pattern can repeat without swapping on and off; an empty list means an
    // unbroken line.
    static const std::vector<int> solid{}, dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6},
        dashDotDot{9, 3, 3, 3, 3, 3}, alternate{1, 1};
    switch (s) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    case psAlternate: return alternate;
    default: return solid;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Drawing helpers shared by the canvas calls and the free functions.
// ---------------------------------------------------------------------------------------------

namespace kv::detail {

struct CanvasOps {
    static QRect Bounds(const TCanvas& c) {
        auto& im = c.impl();
        // An image knows its own size; for a lent painter the size is the one handed to
        // AttachPainter.
        if (im.image) return im.image->rect();
        return QRect(QPoint(0, 0), im.size);
    }
    static QRect ClipBox(const TCanvas& c) {
        // The box for code that writes pixels directly: QImage::setPixel knows nothing of a
        // painter's clip and needs co-ordinates inside the image, and this box guarantees both.
        QRect b = Bounds(c);
        if (c.impl().hasClip) b &= c.impl().clip;
        return b;
    }

    static QPen MakePen(const TCanvas& c) {
        const TPen& pen = c.Pen();
        if (pen.Style() == psClear) return QPen(Qt::NoPen);
        QPen q(CanvasColor(c, pen.Color()));
        // Width 0 is Qt's cosmetic pen, one device pixel wide whatever the painter's transform.
        // The flat cap below belongs to it; wider pens get round ends.
        q.setWidth(pen.Width() <= 1 ? 0 : pen.Width());
        q.setJoinStyle(Qt::MiterJoin);
        q.setCapStyle(pen.Width() <= 1 ? Qt::FlatCap : Qt::RoundCap);
        switch (pen.Style()) {
        case psDash: q.setStyle(Qt::DashLine); break;
        // A Qt pen draws psAlternate as dots; the exact one-on, one-off pattern comes from
        // DashRuns when the line is set pixel by pixel.
        case psDot: case psAlternate: q.setStyle(Qt::DotLine); break;
        case psDashDot: q.setStyle(Qt::DashDotLine); break;
        case psDashDotDot: q.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
        return q;
    }

    static QBrush MakeBrush(const TCanvas& c) {
        const TBrush& b = c.Brush();
        return QBrush(CanvasColor(c, b.Color()), QtBrushStyle(b.Style()));
    }

    static void Changed(TCanvas& c) {
        // The target's own hook runs first, so whoever owns the pixels has been told before the
        // user's OnChange handler sees the canvas.
        if (c.impl().changed) c.impl().changed();
        if (c.OnChange) c.OnChange(&c);
    }

    // Paints with the canvas pen and brush; pen modes other than copy are applied per pixel on
    // image targets.
    template <class F>
    static void Shape(TCanvas& c, F paint) {
        auto& im = c.impl();
        TPenMode mode = c.Pen().Mode();
        // Nothing is painted, so no change is reported either.
        if (mode == pmNop) return;
        // Direct painting covers the copy mode and every lent painter, whose pixels cannot be read
        // back here; an image with another pen mode goes through the mask below.
        if (mode == pmCopy || !im.image) {
            Scope p(im);
            if (!p) return;
            p->setPen(MakePen(c));
            p->setBrush(MakeBrush(c));
            // Keeps the gaps of dashed pens and hatched brushes unpainted.
            p->setBackgroundMode(Qt::TransparentMode);
            if (mode != pmCopy) p->setCompositionMode(RasterOp(mode));
            paint(p.get());
        } else {
            // The shape is first painted normally into an empty image of the target's size, and
            // then each pixel it touched is combined once with the target. Where outline and fill
            // overlap, the mask holds the outline colour, so a pixel is not inverted twice under
            // pmXor. The cost follows the size of the image, not of the shape.
            QImage mask(im.image->size(), QImage::Format_ARGB32);
            // A new QImage holds undefined contents, and alpha 0 is what marks a pixel as
            // untouched in the loop below.
            mask.fill(0);
            {
                // The inner block ends this painter before the mask is read.
                QPainter mp(&mask);
                // Pixels outside the clip keep alpha 0, so the combining loop needs no clip test
                // of its own.
                if (im.hasClip) mp.setClipRect(im.clip);
                mp.setRenderHint(QPainter::Antialiasing, false);
                mp.setPen(MakePen(c));
                mp.setBrush(MakeBrush(c));
                paint(mp);
            }
            for (int y = 0; y < mask.height(); ++y) {
                const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
                for (int x = 0; x < mask.width(); ++x)
                    if (qAlpha(m[x]) > 0) im.image->setPixel(x, y, Rop2(mode, m[x], im.image->pixel(x, y)));
            }
        }
        Changed(c);
    }

    static void PutPixel(TCanvas& c, int x, int y, QRgb color, const QRect& clip) {
        // The caller must have an image target and pass a clip that lies inside it, as ClipBox
        // gives; this test is then the bounds check for setPixel as well.
        if (!clip.contains(x, y)) return;
        QImage* img = c.impl().image;
        TPenMode mode = c.Pen().Mode();
        img->setPixel(x, y, mode == pmCopy ? (0xFF000000u | color) : Rop2(mode, color, img->pixel(x, y)));
    }

    // Cuts the segment to the box (Liang-Barsky) so that far-off end points cost nothing; false
    // when nothing of it is inside. A cut end lies outside the box, where leaving it out is moot.
    static bool ClipSegment(const QRect& box, QPoint& a, QPoint& b) {
        // Segments wholly inside keep their exact end points, so rounding cannot shift an ordinary
        // line.
        if (box.contains(a) && box.contains(b)) return true;
        // The segment is a + t·(b − a) with t from 0 to 1. Each side of the box raises t0 where
        // the line enters or lowers t1 where it leaves. For a box 0..99 and a line from (−100,10)
        // to (300,10), the left side gives t0 = 0.25 and the right side t1 = 0.4975, so the line
        // runs from x = 0 to x = 99.
        double x0 = a.x(), y0 = a.y(), dx = b.x() - x0, dy = b.y() - y0, t0 = 0, t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x0 - box.left(), box.right() - x0, y0 - box.top(), box.bottom() - y0};
        for (int i = 0; i < 4; ++i) {
            // The segment runs parallel to this side: it is either wholly outside or not limited
            // by the side, and dividing by p would fail.
            if (p[i] == 0) {
                if (q[i] < 0) return false;
                continue;
            }
            double t = q[i] / p[i];
            if (p[i] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
            // It would leave the box before entering it, so it passes by a corner.
            if (t0 > t1) return false;
        }
        QPoint na(int(std::lround(x0 + t0 * dx)), int(std::lround(y0 + t0 * dy)));
        QPoint nb(int(std::lround(x0 + t1 * dx)), int(std::lround(y0 + t1 * dy)));
        // The pixel walk leaves out the end point, so a cut end is moved one step further along
        // the line. In the example above x = 99 becomes 100 and the pixel at 99 is still drawn.
        if (t1 < 1) nb += QPoint(dx > 0 ? 1 : dx < 0 ? -1 : 0, dy > 0 ? 1 : dy < 0 ? -1 : 0);
        a = na;
        b = nb;
        return true;
    }

    // The pixels of a one-pixel line from a to b without the end point (the Windows rule), split
    // into the pen style's on and off runs.
    static void ThinLinePixels(TCanvas& c, QPoint a, QPoint b, int& runPos, QPolygon& on, QPolygon& off) {
        // The box is two pixels larger than the target, so the rounded cut ends fall outside the
        // visible part. Pixels cut away here do not advance runPos.
        if (!ClipSegment(Bounds(c).adjusted(-2, -2, 2, 2), a, b)) return;
        const auto& runs = DashRuns(c.Pen().Style());
        // Bresenham's walk with dy held negative; err collects the deviation of both axes. From
        // (0,0) to (3,1), err starts at 3 − 1 = 2 and the pixels are (0,0), (1,0) and (2,1).
        int x = a.x(), y = a.y();
        int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
        int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
        int err = dx + dy;
        int total = 0;
        for (int r : runs) total += r;
        // Stops before b, so a line from a point to itself yields no pixel.
        while (x != b.x() || y != b.y()) {
            bool isOn = true;
            if (total > 0) {
                // Finds the run that holds this position; even indexes are on. For psDashDot (9,
                // 6, 3, 6, total 24), position 16 leaves 7 after the first run and 1 after the
                // second, so it falls in run 2, the dot.
                int pos = runPos % total, i = 0;
                while (pos >= runs[size_t(i)]) pos -= runs[size_t(i++)];
                isOn = (i % 2) == 0;
            }
            // Belongs to the caller and carries on across segments, so a dash pattern bends round
            // a corner instead of restarting there.
            ++runPos;
            (isOn ? on : off) << QPoint(x, y);
            int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x += sx; }
            if (e2 <= dx) { err += dx; y += sy; }
        }
    }

    // Thin lines are set pixel by pixel on images and screens; printers get real lines.
    static bool UseThinLines(const TCanvas& c) {
        // Wide pens need Qt's joins and caps, and a clear pen has no pixels to set.
        if (c.Pen().Width() > 1 || c.Pen().Style() == psClear) return false;
        // For a lent painter the resolution is the sign: one at screen resolution gets pixels, any
        // other, such as a printer page, gets real lines.
        return c.impl().image || c.impl().dpi == ScreenPixelsPerInch;
    }

    // Lines through the points; the last point itself is not drawn. Gaps of styled pens take the
    // brush colour in opaque background mode.
    static void Lines(TCanvas& c, const std::vector<TPoint>& pts) {
        // All three cases draw nothing, so they leave before a painter is opened or a change is
        // reported.
        if (pts.size() < 2 || c.Pen().Style() == psClear || c.Pen().Mode() == pmNop) return;
        if (UseThinLines(c)) {
            int runPos = 0;
            QPolygon on, off;
            // Each segment leaves out its end and the next one starts with that point, so an inner
            // corner is produced once. Under pmXor a corner drawn twice would vanish again.
            for (size_t i = 1; i < pts.size(); ++i)
                ThinLinePixels(c, QPoint(pts[i - 1].X, pts[i - 1].Y), QPoint(pts[i].X, pts[i].Y), runPos, on, off);
            bool fillGaps = c.BkMode() == OPAQUE && c.Brush().Style() == bsSolid;
            QColor penColor = CanvasColor(c, c.Pen().Color()), gapColor = CanvasColor(c, c.Brush().Color());
            // On an image the pen mode is applied by PutPixel, pixel by pixel; in the other branch
            // the painter's composition mode does the same job for the on and off runs alike.
            if (c.impl().image) {
                QRect clip = ClipBox(c);
                for (const QPoint& q : on) PutPixel(c, q.x(), q.y(), penColor.rgb(), clip);
                if (fillGaps)
                    for (const QPoint& q : off) PutPixel(c, q.x(), q.y(), gapColor.rgb(), clip);
            } else {
                Scope p(c.impl());
                if (!p) return;
                if (c.Pen().Mode() != pmCopy) p->setCompositionMode(RasterOp(c.Pen().Mode()));
                FillPixels(p.get(), on, penColor);
                if (fillGaps) FillPixels(p.get(), off, gapColor);
            }
            Changed(c);
            return;
        }
        QPolygon poly;
        for (const auto& p : pts) poly << QPoint(p.X, p.Y);
        Shape(c, [&](QPainter& p) {
            // The brush set by Shape must not take part, as a polyline has no inside.
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(poly);
        });
    }

    static void Text(TCanvas& c, int x, int y, const QString& s, const QRect* clip, bool fillClip) {
        if (!qGuiApp) return;  // fonts need the application object
        auto& im = c.impl();
        Scope p(im);
        if (!p) return;
        QFont f = ToQFont(c.Font());
        QFontMetrics fm(f);
        // Text has a background under the same condition under which Lines fills the gaps of a
        // dashed pen: opaque mode and a solid brush.
        bool opaque = c.BkMode() == OPAQUE && c.Brush().Style() == bsSolid;
        // Clip and full-rectangle fill are in canvas co-ordinates, so they come before translate
        // and rotate. The fill behind the text alone comes after them and therefore turns with the
        // text.
        if (clip) p->setClipRect(*clip, Qt::IntersectClip);
        if (opaque && fillClip && clip) p->fillRect(*clip, CanvasColor(c, c.Brush().Color()));
        p->translate(x, y);
        // The font's orientation is in tenths of a degree counter-clockwise while Qt turns
        // clockwise, hence the sign: 900 becomes −90 degrees.
        if (c.Font().Orientation() != 0) p->rotate(-c.Font().Orientation() / 10.0);
        if (opaque && !fillClip)
            p->fillRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()), CanvasColor(c, c.Brush().Color()));
        p->setFont(f);
        p->setPen(CanvasColor(c, c.Font().Color(), true));
        // drawText places the baseline, so the ascent is added to make (x, y) the top-left corner
        // of the text.
        p->drawText(QPoint(0, fm.ascent()), s);
        Changed(c);
    }
};

}  // namespace kv::detail

using Ops = kv::detail::CanvasOps;

// ---------------------------------------------------------------------------------------------

TCanvas::TCanvas() : TCanvas(std::make_unique<Impl>()) {}

TCanvas::TCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    font_.SetPixelsPerInch(impl_->dpi);
    font_.SetSize(8);
    // The canvas takes the brush's OnChange for itself to keep bkMode_ in step. Replacing this
    // handler would leave text backgrounds and dash gaps on the old mode.
    brush_.OnChange = [this](TObject*) { BrushChanged(); };
}

// Defined here, where Impl is a complete type, as unique_ptr needs it to delete impl_.
TCanvas::~TCanvas() = default;

// A mode set by SetBkMode therefore lasts until the brush changes again.
void TCanvas::BrushChanged() { bkMode_ = brush_.Style() == bsSolid ? OPAQUE : TRANSPARENT; }

// The same condition under which Scope finds something to paint on.
bool TCanvas::HandleAllocated() const { return impl_->painter || (impl_->image && !impl_->image->isNull()); }

Integer TCanvas::PixelsPerInch() const { return impl_->dpi; }

void TCanvas::MoveTo(Integer x, Integer y) { penPos_ = {x, y}; }

void TCanvas::LineTo(Integer x, Integer y) {
    // The end pixel is left out, and the next LineTo starts with it; a chain of calls therefore
    // has no gap. The pen position moves even when a clear pen draws nothing.
    Ops::Lines(*this, {penPos_, {x, y}});
    penPos_ = {x, y};
}

void TCanvas::Rectangle(Integer x1, Integer y1, Integer x2, Integer y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    int w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0) return;
    bool pen = pen_.Style() != psClear;
    Ops::Shape(*this, [&](QPainter& p) {
        QBrush b = p.brush();
        if (b.style() != Qt::NoBrush) {
            // Without a pen the filled area is one pixel smaller, as on Windows.
            QRect fill = pen ? QRect(x1, y1, w, h) : QRect(x1, y1, w - 1, h - 1);
            // A rectangle one pixel wide or high shrinks to nothing without a pen, and the test
            // skips it.
            if (!fill.isEmpty()) p.fillRect(fill, b);
        }
        if (pen) {
            p.setBrush(Qt::NoBrush);
            int pw = pen_.Width();
            bool solid = pen_.Style() == psSolid || pen_.Style() == psInsideFrame;
            if (pw <= 1 && solid) {
                // The frame as four filled strips: exact pixels at any device scale.
                QColor pc = p.pen().color();
                // The strips do not overlap, so raster operations touch each pixel once.
                p.fillRect(QRect(x1, y1, w, 1), pc);
                // The height and width tests keep the strips apart in flat rectangles: with h = 1
                // the top strip is already the whole frame, and with h = 2 there is no room for
                // sides between top and bottom.
                if (h > 1) p.fillRect(QRect(x1, y2 - 1, w, 1), pc);
                if (h > 2) {
                    p.fillRect(QRect(x1, y1 + 1, 1, h - 2), pc);
                    if (w > 1) p.fillRect(QRect(x2 - 1, y1 + 1, 1, h - 2), pc);
                }
            } else if (pw <= 1) {
                // drawRect below is given a size reduced by one, which would be zero here, so a
                // rectangle one pixel thick is filled as a bar in the pen colour, without dashes.
                if (w == 1 || h == 1) p.fillRect(QRect(x1, y1, w, h), p.pen().color());
                else p.drawRect(QRect(x1, y1, w - 1, h - 1));
            } else {
                // Moves the frame inwards by half the pen so that it stays within the rectangle.
                // For width 20 and a pen of 4, the centre line runs from 2 to 17 and the pen
                // covers 0..19.
                int in = pen_.Style() == psInsideFrame ? pw / 2 : 0;
                p.drawRect(QRect(x1 + in, y1 + in, w - 1 - 2 * in, h - 1 - 2 * in));
            }
        }
    });
}

void TCanvas::FillRect(const TRect& r) {
    // Uses the brush alone: neither the pen nor its mode plays a part, unlike in Rectangle.
    if (brush_.Style() == bsClear || r.IsEmpty()) return;
    Scope p(*impl_);
    if (!p) return;
    p->fillRect(QR(r), Ops::MakeBrush(*this));
    Ops::Changed(*this);
}

void TCanvas::FrameRect(const TRect& r) {
    if (r.IsEmpty()) return;
    Scope p(*impl_);
    if (!p) return;
    // Takes the brush's colour and not its style, so the frame appears with a clear brush too.
    QColor c = CanvasColor(*this, brush_.Color());
    p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
    Ops::Changed(*this);
}

void TCanvas::RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer w, Integer h) {
    // Reversed corners draw nothing here, whereas Rectangle and Ellipse swap them.
    if (x2 - x1 <= 0 || y2 - y1 <= 0) return;
    Ops::Shape(*this, [&](QPainter& p) {
        // w and h are the full diameters of the corner ellipse and Qt wants radii. The size is one
        // less because a one-pixel outline reaches one pixel beyond the rectangle it is given.
        p.drawRoundedRect(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1), w / 2.0, h / 2.0);
    });
}

void TCanvas::Ellipse(Integer x1, Integer y1, Integer x2, Integer y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 <= 0 || y2 - y1 <= 0) return;
    Ops::Shape(*this, [&](QPainter& p) { p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1)); });
}

namespace {

// Start angle and counter-clockwise span (Qt's 1/16 degrees) of an arc from radial 3 to radial 4.
std::pair<int, int> ArcAngles(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    // The radial points matter only by their direction from the centre and need not lie on the
    // ellipse. Screen y grows downwards, so cy − y makes the angles run counter-clockwise. In the
    // box (0,0)–(100,100), radials to (100,50) and (50,0) are 0 and 90 degrees, giving {0, 1440}.
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    double a3 = std::atan2(cy - y3, x3 - cx) * 180.0 / std::numbers::pi;
    double a4 = std::atan2(cy - y4, x4 - cx) * 180.0 / std::numbers::pi;
    double span = a4 - a3;
    while (span <= 0) span += 360.0;
    // The span is above 0 and at most 360 degrees by now: from 90 to 0 degrees goes the long way
    // round with 270, and two equal directions give the whole ellipse.
    return {int(std::lround(a3 * 16)), int(std::lround(span * 16))};
}

}  // namespace

void TCanvas::Arc(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
    // Arc, Chord and Pie share these angles and the reduced box. They differ in how Qt closes the
    // curve: not at all, with a straight line, or through the centre.
    auto [a, s] = ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4);
    Ops::Shape(*this, [&](QPainter& p) { p.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), a, s); });
}

void TCanvas::Chord(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
    auto [a, s] = ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4);
    Ops::Shape(*this, [&](QPainter& p) { p.drawChord(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), a, s); });
}

void TCanvas::Pie(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4) {
    auto [a, s] = ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4);
    Ops::Shape(*this, [&](QPainter& p) { p.drawPie(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), a, s); });
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    if (points.size() < 2) return;
    QPolygon poly;
    for (const auto& pt : points) poly << QPoint(pt.X, pt.Y);
    // Qt joins the last point to the first. With the odd-even rule, areas enclosed twice by
    // crossing edges stay empty.
    Ops::Shape(*this, [&](QPainter& p) { p.drawPolygon(poly, Qt::OddEvenFill); });
}

void TCanvas::Polyline(const std::vector<TPoint>& points) { Ops::Lines(*this, points); }

void TCanvas::PolyBezier(const std::vector<TPoint>& points) {
    if (points.size() < 4) return;
    QPainterPath path(QPointF(points[0].X, points[0].Y));
    // The first point starts the path and every further three give two control points and an end,
    // so n curves take 3n + 1 points. Left-over points are ignored: of 6 points the last two are
    // not used.
    for (size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(QPointF(points[i].X, points[i].Y), QPointF(points[i + 1].X, points[i + 1].Y),
                     QPointF(points[i + 2].X, points[i + 2].Y));
    Ops::Shape(*this, [&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    });
}

// ---------------------------------------------------------------------------------------------

void TCanvas::TextOut(Integer x, Integer y, const String& text) {
    Ops::Text(*this, x, y, QStr(text), nullptr, false);
    // Leaves the pen at the right end of the text, so a following LineTo or position query
    // continues from there.
    penPos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& r, Integer x, Integer y, const String& text) {
    QRect clip = QR(r);
    // The whole rectangle gets the background, not just the area behind the text, and the text is
    // clipped to it.
    Ops::Text(*this, x, y, QStr(text), &clip, true);
}

Integer TCanvas::TextWidth(const String& text) const { return TextExtent(text).cx; }
Integer TCanvas::TextHeight(const String& text) const { return TextExtent(text).cy; }

TSize TCanvas::TextExtent(const String& text) const {
    if (!qGuiApp) {
        // Without the application object there are no fonts: an estimate from the height.
        int h = std::abs(font_.Height());
        // Half the height per character and a fifth added for the line: four characters at height
        // 11 give 4 · 12 / 2 = 24 by 11 + 2 = 13.
        return {Integer(text.size()) * (h + 1) / 2, h + h / 5};
    }
    QFontMetrics fm(ToQFont(font_));
    return {fm.horizontalAdvance(QStr(text)), fm.height()};
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (r.IsEmpty()) return;
    // Every other pixel of the one-pixel frame, on the device's checkerboard.
    QPolygon dots;
    auto add = [&](int x, int y) {
        // The pattern hangs on the canvas co-ordinates and not on the corner of r, so drawing the
        // same rectangle again hits the same pixels and, as they are inverted, removes it.
        if (((x + y) & 1) == 0) dots << QPoint(x, y);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        add(x, r.Top);
        // With a height of one, top and bottom are the same row; adding it twice would invert its
        // pixels back. The test for the right column below does the same for a width of one.
        if (r.Bottom - 1 != r.Top) add(x, r.Bottom - 1);
    }
    // Starts below the top row and ends above the bottom one, so corner pixels are not added
    // twice.
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        add(r.Left, y);
        if (r.Right - 1 != r.Left) add(r.Right - 1, y);
    }
    // Inverts the three colour channels and leaves the alpha bits alone. On a lent painter the
    // same effect comes from XOR with white.
    if (QImage* img = impl_->image) {
        QRect clip = Ops::ClipBox(*this);
        for (const QPoint& q : dots)
            if (clip.contains(q)) img->setPixel(q, img->pixel(q) ^ 0x00FFFFFFu);
    } else {
        Scope p(*impl_);
        if (!p) return;
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        FillPixels(p.get(), dots, Qt::white);
    }
    Ops::Changed(*this);
}

void TCanvas::Draw(Integer x, Integer y, const TGraphic& graphic, Byte opacity) {
    if (graphic.Empty() || opacity == 0) return;
    const QImage& src = kv::gfx::GraphicImage(graphic);
    Scope p(*impl_);
    if (!p) return;
    // The factor is multiplied with the image's own alpha, so transparent parts stay transparent.
    if (opacity < 255) p->setOpacity(opacity / 255.0);
    p->drawImage(QPoint(x, y), src);
    Ops::Changed(*this);
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
    if (graphic.Empty() || r.IsEmpty()) return;
    const QImage& src = kv::gfx::GraphicImage(graphic);
    Scope p(*impl_);
    if (!p) return;
    // Pixels are smoothed only in HALFTONE mode; the other stretch modes repeat or drop them.
    p->setRenderHint(QPainter::SmoothPixmapTransform, stretchMode_ == HALFTONE);
    p->drawImage(QR(r), src);
    Ops::Changed(*this);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
    StretchBlt(this, dest.Left, dest.Top, dest.Width(), dest.Height(), &source, sourceRect.Left,
               sourceRect.Top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
}

TColor TCanvas::Pixels(Integer x, Integer y) const {
    QImage* img = impl_->image;
    // Pixels can be read from images alone; a lent painter gives CLR_INVALID. The clip does not
    // limit reading, though it does limit SetPixels.
    if (!img || !img->rect().contains(x, y)) return CLR_INVALID;
    QRgb v = img->pixel(x, y);
    return RGB(qRed(v), qGreen(v), qBlue(v));
}

void TCanvas::SetPixels(Integer x, Integer y, TColor c) {
    QImage* img = impl_->image;
    if (!img || !Ops::ClipBox(*this).contains(x, y)) return;
    // Written straight to the image, so the pen mode has no influence.
    img->setPixel(x, y, CanvasColor(*this, c).rgb());
    Ops::Changed(*this);
}

TRect TCanvas::ClipRect() const {
    QRect b = Ops::ClipBox(*this);
    if (b.isEmpty()) return TRect{};
    // Computed from the width because QRect::right() would be one short of the end-exclusive edge.
    return TRect{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
}

void TCanvas::SetClipRect(const TRect& r) {
    impl_->hasClip = true;
    // Kept as given, even beyond the target; ClipBox intersects it with the bounds each time it is
    // used.
    impl_->clip = QR(r);
}

void TCanvas::ResetClipRect() { impl_->hasClip = false; }

// ---------------------------------------------------------------------------------------------
// Free functions on a canvas handle
// ---------------------------------------------------------------------------------------------

int SetBkMode(HDC dc, int mode) {
    if (!dc) return 0;
    // Returns the previous mode so that the caller can put it back; 0 means there was no canvas.
    int old = dc->BkMode();
    dc->SetBkMode(mode);
    return old;
}

int GetBkMode(HDC dc) { return dc ? dc->BkMode() : 0; }

int SetStretchBltMode(HDC dc, int mode) {
    if (!dc) return 0;
    int old = dc->StretchBltMode();
    dc->SetStretchBltMode(mode);
    return old;
}

bool FillRect(HDC dc, const TRect& r, TColor color) {
    if (!dc || r.IsEmpty()) return false;
    Scope p(dc->impl());
    if (!p) return false;
    p->fillRect(QR(r), CanvasColor(*dc, color));
    Ops::Changed(*dc);
    return true;
}

bool IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    if (!dc) return false;
    QRect r(left, top, right - left, bottom - top);
    auto& im = dc->impl();
    // Without a clip so far the rectangle becomes the clip, otherwise the clip shrinks to the
    // common part. Repeated calls can therefore not widen it; that takes SetClipRect or
    // ResetClipRect.
    im.clip = im.hasClip ? (im.clip & r) : r;
    im.hasClip = true;
    return true;
}

bool GetTextMetrics(HDC dc, TEXTMETRIC& tm) {
    // Cleared first, so fields not filled below read as zero, also on failure.
    tm = TEXTMETRIC{};
    if (!dc) return false;
    const TFont& f = dc->Font();
    if (!qGuiApp) {
        TSize e = dc->TextExtent(u"x");
        // Without fonts the values come from the estimate in TextExtent, split into four fifths
        // ascent and the rest descent, so that the two still add up to the height.
        tm.tmHeight = e.cy;
        tm.tmAscent = e.cy * 4 / 5;
        tm.tmDescent = e.cy - tm.tmAscent;
        tm.tmAveCharWidth = tm.tmMaxCharWidth = e.cx;
        return true;
    }
    QFont qf = ToQFont(f);
    QFontMetrics fm(qf);
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    // The part of the line height beyond the nominal font size: a height of 16 with a pixel size
    // of 13 gives 3.
    tm.tmInternalLeading = std::max(0, fm.height() - qf.pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = (f.Style() & fsBold) ? 700 : 400;
    tm.tmItalic = (f.Style() & fsItalic) ? 1 : 0;
    tm.tmUnderlined = (f.Style() & fsUnderline) ? 1 : 0;
    tm.tmStruckOut = (f.Style() & fsStrikeOut) ? 1 : 0;
    // Windows sets the low bit for variable pitch.
    tm.tmPitchAndFamily = fm.averageCharWidth() == fm.maxWidth() ? 0 : 1;
    tm.tmCharSet = f.Charset();
    return true;
}

bool SelectClipRgn(HDC dc, std::nullptr_t) {
    if (!dc) return false;
    dc->ResetClipRect();
    return true;
}

bool AlphaBlend(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, BLENDFUNCTION blend) {
    QImage* simg = src ? src->impl().image : nullptr;
    if (!dest || !simg || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return false;
    // QImage::copy fills parts outside the source with zero pixels, so the source rectangle may
    // reach over the edge.
    QImage piece = simg->copy(QRect(sx, sy, sw, sh));
    if (blend.AlphaFormat & AC_SRC_ALPHA) {
        // The source bytes are premultiplied BGRA, as the Windows call expects them.
        piece = piece.convertToFormat(QImage::Format_ARGB32);
        // Merely relabels the bytes. A conversion would multiply the colours by alpha once more
        // and darken translucent pixels.
        piece.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        // Without AC_SRC_ALPHA the source's alpha is dropped, and SourceConstantAlpha alone sets
        // the strength.
        piece = piece.convertToFormat(QImage::Format_RGB32);
    }
    Scope p(dest->impl());
    if (!p) return false;
    p->setOpacity(blend.SourceConstantAlpha / 255.0);
    p->setRenderHint(QPainter::SmoothPixmapTransform, sw != w || sh != h);
    p->drawImage(QRect(x, y, w, h), piece);
    Ops::Changed(*dest);
    return true;
}

bool StretchBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop) {
    if (!dest || w == 0 || h == 0) return false;
    QImage piece;
    // These three work from the destination or a constant, so src may be null and its rectangle is
    // not looked at.
    bool needsSource = rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS;
    if (needsSource) {
        QImage* simg = src ? src->impl().image : nullptr;
        if (!simg || sw == 0 || sh == 0) return false;
        // RGB32 makes the copy opaque, so the alpha of the source has no influence on the result.
        piece = simg->copy(QRect(sx, sy, sw, sh)).convertToFormat(QImage::Format_RGB32);
        // Scaled beforehand to the target size, so that the per-pixel loop below can read source
        // and target one to one. HALFTONE on the destination canvas selects smoothing.
        if (sw != w || sh != h)
            piece = piece.scaled(std::abs(w), std::abs(h), Qt::IgnoreAspectRatio,
                                 dest->StretchBltMode() == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    QRect target(x, y, std::abs(w), std::abs(h));
    auto& im = dest->impl();
    if (rop == SRCCOPY || !im.image) {
        Scope p(im);
        if (!p) return false;
        // Replaces the target pixels outright, alpha included, instead of blending over them.
        if (im.image) p->setCompositionMode(QPainter::CompositionMode_Source);
        if (needsSource) p->drawImage(target, piece);
        else p->fillRect(target, rop == WHITENESS ? Qt::white : Qt::black);
        Ops::Changed(*dest);
        return true;
    }
    // Limited to the image, the clip and the target, which keeps both setPixel and piece.pixel
    // within their bounds. With x = 10, the canvas column 12 reads column 2 of the piece.
    QRect clip = Ops::ClipBox(*dest) & target;
    for (int py = clip.top(); py <= clip.bottom(); ++py)
        for (int px = clip.left(); px <= clip.right(); ++px) {
            QRgb s = needsSource ? piece.pixel(px - x, py - y) : 0;
            im.image->setPixel(px, py, Rop3(rop, s, im.image->pixel(px, py)));
        }
    Ops::Changed(*dest);
    return true;
}

bool PlgBlt(HDC dest, const TPoint pts[3], HDC src, int sx, int sy, int w, int h) {
    QImage* simg = src ? src->impl().image : nullptr;
    if (!dest || !simg || !pts || w <= 0 || h <= 0) return false;
    QImage piece = simg->copy(QRect(sx, sy, w, h)).convertToFormat(QImage::Format_RGB32);
    // The three points are where the source's top-left, top-right and bottom-left corners land;
    // the fourth follows from them. For w = 10, h = 20 and the points (20,0), (20,10), (0,0), the
    // x axis maps to (0,1) and the y axis to (−1,0), a quarter turn clockwise.
    QTransform t((pts[1].X - pts[0].X) / double(w), (pts[1].Y - pts[0].Y) / double(w),
                 (pts[2].X - pts[0].X) / double(h), (pts[2].Y - pts[0].Y) / double(h), pts[0].X, pts[0].Y);
    Scope p(dest->impl());
    if (!p) return false;
    // Combined with the present transform, so a lent painter keeps its owner's offset or scaling.
    p->setTransform(t, true);
    p->drawImage(QPoint(0, 0), piece);
    Ops::Changed(*dest);
    return true;
}

bool BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
    // Equal sizes on both sides mean that no scaling takes place.
    return StretchBlt(dest, x, y, w, h, src, sx, sy, w, h, rop);
}

bool DrawFocusRect(HDC dc, const TRect& r) {
    if (!dc) return false;
    dc->DrawFocusRect(r);
    return true;
}

// DrawEdge: each border ring has a top-left and a bottom-right colour; the top-left colour takes
// the top row and left column, then the bottom-right colour the bottom row and right column, so
// the top-right and bottom-left corner pixels carry the bottom-right colour.
bool DrawEdge(HDC dc, TRect& rc, unsigned edge, unsigned flags) {
    if (!dc) return false;
    struct Ring { int lt, rb; };
    auto ringFor = [&](bool outer) -> std::optional<Ring> {
        // The inner bits are shifted down by two, so for both rings 1 means raised and 2 means
        // sunken. Neither or both bits set gives no ring.
        unsigned bits = outer ? (edge & BDR_OUTER) : ((edge & BDR_INNER) >> 2);
        if (bits != 1 && bits != 2) return std::nullopt;
        bool raised = bits == 1;
        // BF_MONO goes before BF_FLAT and both before BF_SOFT, which merely exchanges the top-left
        // colours of the 3D look.
        if (flags & BF_MONO) return outer ? Ring{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME} : Ring{COLOR_WINDOW, COLOR_WINDOW};
        if (flags & BF_FLAT) return outer ? Ring{COLOR_BTNSHADOW, COLOR_BTNSHADOW} : Ring{COLOR_BTNFACE, COLOR_BTNFACE};
        bool soft = flags & BF_SOFT;
        if (outer)
            return raised ? Ring{soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW}
                          : Ring{soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
        return raised ? Ring{soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}
                      : Ring{soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    };
    // All steps work on this copy; the caller's rectangle changes only at the end and with
    // BF_ADJUST.
    TRect r = rc;
    {
        Scope p(dc->impl());
        for (bool outer : {true, false}) {
            auto ring = ringFor(outer);
            if (!ring) continue;
            // Painting depends on a painter, but the shrinking below does not, so the adjusted
            // rectangle comes out the same on a canvas without a target.
            if (p && !r.IsEmpty()) {
                QColor lt = CanvasColor(*dc, SysColor(ring->lt)), rb = CanvasColor(*dc, SysColor(ring->rb));
                if (flags & BF_TOP) p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), lt);
                if (flags & BF_LEFT) p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), lt);
                if (flags & BF_BOTTOM) p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), rb);
                if (flags & BF_RIGHT) p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), rb);
            }
            // Only sides that were asked for move inwards. With both rings and all four sides,
            // (0,0)–(20,20) ends as (2,2)–(18,18), which is also the area BF_MIDDLE fills.
            if (flags & BF_LEFT) ++r.Left;
            if (flags & BF_TOP) ++r.Top;
            if (flags & BF_RIGHT) --r.Right;
            if (flags & BF_BOTTOM) --r.Bottom;
        }
        if ((flags & BF_MIDDLE) && p && !r.IsEmpty())
            p->fillRect(QR(r), CanvasColor(*dc, SysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE)));
    }
    Ops::Changed(*dc);
    if (flags & BF_ADJUST) rc = r;
    return true;
}

// ---------------------------------------------------------------------------------------------
// DrawText
// ---------------------------------------------------------------------------------------------

namespace {

struct TextLine {
    QString text;
    int prefixPos = -1;  // index of the underlined character, -1 for none
};

QString ElideEnd(const QFontMetrics& fm, const QString& s, int width) {
    if (fm.horizontalAdvance(s) <= width) return s;
    const QString dots = QStringLiteral("...");
    // Drops characters from the end until the rest fits together with the dots. At least one
    // character is kept; if even that is too wide, the dots stand alone, whether or not they fit.
    for (qsizetype n = s.size() - 1; n > 0; --n) {
        QString t = s.left(n) + dots;
        if (fm.horizontalAdvance(t) <= width) return t;
    }
    return dots;
}

}  // namespace

int DrawText(HDC dc, const String& textIn, int count, TRect& r, unsigned fmt) {
    if (!dc) return 0;
    if (!qGuiApp) return 0;
    // A negative count means the whole string; a larger one is limited to its length.
    String text = count < 0 ? textIn : textIn.substr(0, std::min<size_t>(size_t(count), textIn.size()));
    if (text.empty()) {
        // Measuring an empty text collapses the rectangle to its top-left corner.
        if (fmt & DT_CALCRECT) {
            r.Right = r.Left;
            r.Bottom = r.Top;
        }
        return 0;
    }
    QFont font = ToQFont(dc->Font());
    int width = r.Width();
    // Measuring is asked again and again for the same texts (auto-sized labels on every layout
    // pass); the answer depends only on font, flags, width and text.
    struct Mass {
        int w, h;
    };
    // One cache per thread, so no lock is needed.
    thread_local std::unordered_map<QString, Mass> massCache;
    QString massKey;
    if (fmt & DT_CALCRECT) {
        // Whatever else comes to influence the measurement must join this key, or old sizes would
        // be returned. The text stands last, so a separator character within it cannot blur the
        // fields before it.
        massKey = font.key() + QLatin1Char('|') + QString::number(fmt) + QLatin1Char('|') + QString::number(width) +
                  QLatin1Char('|') + QStr(text);
        if (auto it = massCache.find(massKey); it != massCache.end()) {
            r.Right = r.Left + it->second.w;
            r.Bottom = r.Top + it->second.h;
            return it->second.h;
        }
    }
    QFontMetrics fm(font);
    int lineH = fm.height() + ((fmt & DT_EXTERNALLEADING) ? fm.leading() : 0);

    // Prefix characters: "&x" underlines x, "&&" is one "&".
    QString s;
    int prefix = -1;
    {
        QString raw = QStr(text);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // With DT_NOPREFIX every "&" is ordinary text.
            if (!(fmt & DT_NOPREFIX) && raw[i] == u'&') {
                if (i + 1 < raw.size() && raw[i + 1] == u'&') {
                    s += u'&';
                    ++i;
                    continue;
                }
                // The index refers to s, where the marks are already gone: "&File" gives "File"
                // with index 0. The first mark counts, later ones are dropped without an
                // underline, and DT_HIDEPREFIX drops them all.
                if (i + 1 < raw.size() && prefix < 0 && !(fmt & DT_HIDEPREFIX)) prefix = int(s.size());
                continue;
            }
            s += raw[i];
        }
    }
    if (fmt & DT_EXPANDTABS) {
        QString out;
        for (QChar ch : s) {
            if (ch == u'\t') {
                // Fills up to the next multiple of eight characters, not pixels: after "ab" a tab
                // becomes six blanks.
                int n = 8 - int(out.size() % 8);
                out += QString(n, u' ');
            } else {
                out += ch;
            }
        }
        s = out;
    }

    // Paragraphs, then word breaking.
    std::vector<TextLine> lines;
    QStringList paras;
    if (fmt & DT_SINGLELINE) {
        QString one = s;
        // The breaks are removed without a blank in their place, so the words on either side join.
        one.remove(u'\r');
        one.remove(u'\n');
        paras << one;
    } else {
        QString t = s;
        // The pair has to go first, otherwise the next step would turn "\r\n" into two breaks. A
        // break at the end of the text yields an empty last line, which counts for the height.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        paras = t.split(u'\n');
    }
    int consumed = 0;  // position in s of the current paragraph, for the prefix index
    for (const QString& para : paras) {
        auto addLine = [&](const QString& ln, int start) {
            TextLine tl{ln, -1};
            // Turns the index into the text into one within this line; lines that do not contain
            // the character keep −1.
            if (prefix >= start && prefix < start + ln.size()) tl.prefixPos = prefix - start;
            lines.push_back(tl);
        };
        // Without a positive width there is nothing to break against, and the paragraphs stay
        // whole.
        if ((fmt & DT_WORDBREAK) && !(fmt & DT_SINGLELINE) && width > 0) {
            qsizetype pos = 0;
            while (pos < para.size()) {
                // The first character that no longer fits, by halving (the width grows with the
                // length): measuring every prefix made long texts quadratic.
                auto passt = [&](qsizetype e) { return fm.horizontalAdvance(para.mid(pos, e - pos + 1)) <= width; };
                // Does the whole rest fit? If not, its last character is known to overflow, which
                // gives the search below a valid upper end.
                if (passt(para.size() - 1)) {
                    addLine(para.mid(pos), consumed + int(pos));
                    break;
                }
                qsizetype lo = pos, hi = para.size() - 1;  // the answer lies in [lo, hi]
                while (lo < hi) {
                    const qsizetype mid = lo + (hi - lo) / 2;
                    if (passt(mid))
                        lo = mid + 1;
                    else
                        hi = mid;
                }
                const qsizetype end = lo;
                qsizetype lastBreak = -1;
                // The search starts at the overflowing character itself, as a blank there may
                // still end the line. If eight equally wide characters of "one two three" fit, end
                // is 8, the blank is found at 7 and the line is "one two".
                for (qsizetype i = end; i >= pos; --i)
                    if (para[i] == u' ') {
                        lastBreak = i;
                        break;
                    }
                // At the last blank that fits; a word longer than the line is cut where it
                // overflows (one character at least).
                qsizetype cut = lastBreak > pos ? lastBreak : std::max(end, pos + 1);
                QString ln = para.mid(pos, cut - pos);
                while (ln.endsWith(u' ')) ln.chop(1);
                addLine(ln, consumed + int(pos));
                // cut is always greater than pos, so the loop ends for any width. The blanks at
                // the break are skipped and do not indent the next line.
                pos = cut;
                while (pos < para.size() && para[pos] == u' ') ++pos;
            }
            // The loop above does nothing for an empty paragraph, yet it must take up a line.
            if (para.isEmpty()) addLine(QString(), consumed);
        } else {
            addLine(para, consumed);
        }
        consumed += int(para.size()) + 1;
    }
    if (fmt & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        for (auto& ln : lines) {
            QString e = ElideEnd(fm, ln.text, width);
            if (e != ln.text) {
                // The dots start at size − 3, so an underline at or after that point has lost its
                // character. If "Filename" becomes "File...", index 5 is dropped because it is not
                // below 4.
                if (ln.prefixPos >= e.size() - 3) ln.prefixPos = -1;
                ln.text = e;
            }
        }
    }

    int total = lineH * int(lines.size());
    int maxW = 0;
    for (const auto& ln : lines) maxW = std::max(maxW, int(fm.horizontalAdvance(ln.text)));
    if (fmt & DT_CALCRECT) {
        // Keeps the cache from growing without limit; cleared entries are simply measured again.
        if (massCache.size() >= 8192) massCache.clear();
        massCache.emplace(std::move(massKey), Mass{maxW, total});
        // The measured width replaces the given one in both directions, so the rectangle can end
        // up wider than it was.
        r.Right = r.Left + maxW;
        r.Bottom = r.Top + total;
        return total;
    }

    int y = r.Top;
    bool single = fmt & DT_SINGLELINE;
    // Vertical alignment is for single lines; other text starts at the top. A height of 30 and a
    // line of 14 put it 8 pixels below r.Top.
    if (single && (fmt & DT_VCENTER)) y = r.Top + (r.Height() - lineH) / 2;
    else if (single && (fmt & DT_BOTTOM)) y = r.Bottom - lineH;

    auto& im = dc->impl();
    {
        Scope p(im);
        if (p) {
            // DT_NOCLIP leaves only the clip of the canvas in force.
            if (!(fmt & DT_NOCLIP)) p->setClipRect(QR(r), Qt::IntersectClip);
            p->setFont(font);
            QColor fg = CanvasColor(*dc, dc->Font().Color(), true);
            bool opaque = dc->BkMode() == OPAQUE && dc->Brush().Style() == bsSolid;
            QColor bg = CanvasColor(*dc, dc->Brush().Color());
            int ly = y;
            for (const auto& ln : lines) {
                int lw = fm.horizontalAdvance(ln.text);
                int x = r.Left;
                // Text wider than r starts left of it: (50 − 80) / 2 is −15, so it sticks out
                // evenly on both sides.
                if (fmt & DT_CENTER) x = r.Left + (width - lw) / 2;
                else if (fmt & DT_RIGHT) x = r.Right - lw;
                if (opaque && lw > 0) p->fillRect(QRect(x, ly, lw, lineH), bg);
                p->setPen(fg);
                p->drawText(QPoint(x, ly + fm.ascent()), ln.text);
                if (ln.prefixPos >= 0) {
                    // The underline is a filled bar whose place comes from measuring the text
                    // before the marked character and the character itself.
                    int ux = x + fm.horizontalAdvance(ln.text.left(ln.prefixPos));
                    int uw = fm.horizontalAdvance(ln.text.mid(ln.prefixPos, 1));
                    p->fillRect(QRect(ux, ly + fm.ascent() + std::max(1, fm.underlinePos()), uw,
                                      std::max(1, fm.lineWidth())), fg);
                }
                ly += lineH;
            }
        }
    }
    Ops::Changed(*dc);
    // For aligned single lines the result is the distance from r.Top to the lower edge of the
    // text, 8 + 14 = 22 in the example above, and not the line height.
    if (single && (fmt & (DT_VCENTER | DT_BOTTOM))) return y - r.Top + lineH;
    return total;
}

// ---------------------------------------------------------------------------------------------
// Native access
// ---------------------------------------------------------------------------------------------

namespace kv::gfx {

void AttachPainter(TCanvas& canvas, QPainter* painter, QSize size, int dpi) {
    auto& im = canvas.impl();
    // The painter is borrowed: it must stay valid until DetachPainter and is not deleted here.
    // Clearing the image directs the drawing calls away from their per-pixel branches.
    im.painter = painter;
    im.image = nullptr;
    im.size = size;
    // The font is rescaled only when the resolution changes.
    if (dpi != im.dpi) {
        im.dpi = dpi;
        canvas.Font().SetPixelsPerInch(dpi);
    }
}

void DetachPainter(TCanvas& canvas) {
    auto& im = canvas.impl();
    // With the image already cleared by AttachPainter, the canvas has no target now and its
    // drawing calls do nothing. Resolution and font remain for the next attach.
    im.painter = nullptr;
    im.size = QSize();
}

void AttachImage(TCanvas& canvas, QImage* image, int dpi) {
    auto& im = canvas.impl();
    im.painter = nullptr;
    // Held as a plain pointer, so the image must outlive its use by the canvas; nullptr detaches
    // it.
    im.image = image;
    if (dpi != im.dpi) {
        im.dpi = dpi;
        canvas.Font().SetPixelsPerInch(dpi);
    }
}

// Null while the canvas draws on an image, as painters for images exist only during a call.
QPainter* NativePainter(TCanvas& canvas) { return canvas.impl().painter; }

void Paint(TCanvas& canvas, const std::function<void(QPainter&)>& paint) {
    {
        Scope p(canvas.impl());
        if (!p) return;
        // The callback gets a painter with the canvas clip set and smoothing off. It must not draw
        // through the same canvas meanwhile: Qt allows one active painter per image, and this one
        // is still open.
        paint(p.get());
    }
    // Reported after the scope has closed, so a handler finds the image free to paint on.
    Ops::Changed(canvas);
}
QImage* NativeImage(TCanvas& canvas) { return canvas.impl().image; }

}  // namespace kv::gfx
