// Colours, rectangles, screen measures, fonts, pens and brushes.
#include "platform/gfx/graphics.h"
#include "platform/gfx/icon_fonts.h"
#include "platform/gfx/qt/gfx_qt.h"
#include "platform/rtl/textconv.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// GetSysColor values of a Windows 10 desktop with the default theme.
constexpr TColorRef kSysColors[31] = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application work space
    RGB(0, 120, 215),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3D dark shadow
    RGB(227, 227, 227),  // 3D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(0, 0, 0),        // (unused index 25)
    RGB(0, 102, 204),    // hot light
    RGB(185, 209, 234),  // gradient active caption
    RGB(215, 228, 242),  // gradient inactive caption
    RGB(0, 120, 215),    // menu highlight
    RGB(240, 240, 240),  // menu bar
};

}  // namespace

// An index outside the table gives 0, which is also the value of black entries such as 8, so the
// result alone doesn't show that the index was out of range.
TColorRef GetSysColor(int index) {
    if (index < 0 || index >= int(std::size(kSysColors))) return 0;
    return kSysColors[index];
}

// A negative value marks a system colour: its low byte is the index into the table, so 0x8000000D
// looks up entry 13, RGB(0, 120, 215). Other values lose their top byte, and clNone and clDefault
// become black, so a caller that treats these two specially must test for them before resolving.
TColorRef ColorToRGB(TColor c) {
    if (c < 0) return GetSysColor(int(c & 0xFF));
    if (c == clNone || c == clDefault) return 0;
    return TColorRef(c) & 0x00FFFFFFu;
}

// Grows the rectangle by dx on the left and on the right, so the width changes by 2 · dx; negative
// values shrink it. Nothing stops the edges from crossing: a width of 4 with dx = −3 ends as −2.
bool InflateRect(TRect& r, Integer dx, Integer dy) {
    r.Left -= dx;
    r.Right += dx;
    r.Top -= dy;
    r.Bottom += dy;
    return true;
}

bool OffsetRect(TRect& r, Integer dx, Integer dy) {
    r.Left += dx;
    r.Right += dx;
    r.Top += dy;
    r.Bottom += dy;
    return true;
}

// Left and top belong to the rectangle, right and bottom don't: with Left 0 and Right 10, X = 9 is
// inside and X = 10 is not. Adjoining rectangles therefore never both claim a point.
bool PtInRect(const TRect& r, const TPoint& p) {
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

bool IsRectEmpty(const TRect& r) { return r.IsEmpty(); }
bool EqualRect(const TRect& a, const TRect& b) { return a == b; }

// The overlap is built in a local first, so dst may be the same object as a or b. Without an
// overlap dst is reset to a default rectangle instead of keeping crossed edges.
bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    if (r.IsEmpty()) {
        dst = TRect{};
        return false;
    }
    dst = r;
    return true;
}

// An empty operand is left out instead of being merged, as its coordinates would otherwise stretch
// the result toward a place that covers nothing. The result is false only when both are empty.
bool UnionRect(TRect& dst, const TRect& a, const TRect& b) {
    if (a.IsEmpty() && b.IsEmpty()) {
        dst = TRect{};
        return false;
    }
    if (a.IsEmpty()) { dst = b; return true; }
    if (b.IsEmpty()) { dst = a; return true; }
    dst = TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
    return true;
}

// Computes a · b / c with a 64-bit product, rounded to the nearest integer with halves away from
// zero: 5 · 1 / 2 gives 3 and −5 · 1 / 2 gives −3. A zero divisor or a quotient beyond 32 bits
// gives −1, which can also be a regular result.
Integer MulDiv(Integer a, Integer b, Integer c) {
    if (c == 0) return -1;
    Int64 n = Int64(a) * Int64(b);
    Int64 d = c;
    // Moving the sign into the numerator keeps d positive, which the rounding by d / 2 below
    // relies on.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Int64 q = n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
    if (q > 0x7FFFFFFF || q < -Int64(0x80000000)) return -1;
    return Integer(q);
}

// ---------------------------------------------------------------------------------------------

Integer GetSystemMetrics(int index) {
    // Without a running GUI application or a primary screen the answers come from a fixed 1920 ×
    // 1080 screen with 1040 usable rows, so layout code still gets plausible sizes. Frame, icon
    // and scroll bar sizes are constants and don't follow the screen's scaling.
    QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    QRect geo = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    QRect virt = screen ? screen->virtualGeometry() : geo;
    QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1040);
    switch (index) {
    case SM_CXSCREEN: return geo.width();
    case SM_CYSCREEN: return geo.height();
    case SM_XVIRTUALSCREEN: return virt.left();
    case SM_YVIRTUALSCREEN: return virt.top();
    case SM_CXVIRTUALSCREEN: return virt.width();
    case SM_CYVIRTUALSCREEN: return virt.height();
    // At least one monitor is reported, even while Qt lists no screens, so callers may divide by
    // the count or loop over it.
    case SM_CMONITORS: return qGuiApp ? std::max<int>(1, int(QGuiApplication::screens().size())) : 1;
    case SM_CXFULLSCREEN: return avail.width();
    case SM_CYFULLSCREEN: return avail.height() - 23;
    case SM_CXMAXIMIZED: return avail.width() + 16;
    case SM_CYMAXIMIZED: return avail.height() + 16;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 17;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CYSMCAPTION: return 23;
    case SM_CXMIN: return 136;
    case SM_CYMIN: return 39;
    case SM_CXSIZE: case SM_CYSIZE: return 36;
    case SM_CXMINTRACK: return 136;
    case SM_CYMINTRACK: return 39;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 15;
    case SM_CXFOCUSBORDER: case SM_CYFOCUSBORDER: return 1;
    case SM_CXPADDEDBORDER: return 4;
    default: return 0;
    }
}

// Gives sorted names without duplicates, or an empty list when no GUI application exists, since
// Qt's font database needs one. The icon fonts are registered first so that they appear in the
// list.
std::vector<String> InstalledFontNames() {
    std::vector<String> out;
    if (!qGuiApp) return out;
    kv::gfx::RegisterIconFonts();
    for (const QString& f : QFontDatabase::families()) out.push_back(String(reinterpret_cast<const char16_t*>(f.utf16()), size_t(f.size())));
    // Sorting has to come before unique, which drops only neighbouring duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// ---------------------------------------------------------------------------------------------

TFont::TFont() = default;
// Copies through Assign, so the new font keeps its own default pixels per inch and has its height
// converted where the source's differ. OnChange isn't taken over.
TFont::TFont(const TFont& other) : TPersistent() { Assign(other); }
TFont& TFont::operator=(const TFont& other) {
    Assign(other);
    return *this;
}

void TFont::Assign(const TFont& s) {
    if (&s == this) return;
    name_ = s.name_;
    // Between different resolutions the point size is kept, not the pixel height: a height of −13
    // at 96 ppi is 10 points and becomes −20 at 144 ppi. At equal resolution the height is copied
    // as it is, which spares it the rounding and keeps positive cell heights exact.
    height_ = (s.ppi_ == ppi_) ? s.height_ : -MulDiv(s.Size(), ppi_, 72);
    color_ = s.color_;
    style_ = s.style_;
    charset_ = s.charset_;
    pitch_ = s.pitch_;
    orientation_ = s.orientation_;
    quality_ = s.quality_;
    Changed();
}

void TFont::Changed() {
    if (OnChange) OnChange(this);
}

// A source that is no TFont, or null, makes the cast yield null and goes to the base class.
void TFont::Assign(const TPersistent* source) {
    if (auto* f = dynamic_cast<const TFont*>(source)) Assign(*f);
    else TPersistent::Assign(source);
}

// An empty name is ignored, so a font name can't be cleared by this setter.
void TFont::SetName(const String& v) {
    if (v.empty() || v == name_) return;
    name_ = v;
    Changed();
}

// Points and pixels have opposite signs: a height of −13 at 96 ppi gives 10 points, and
// SetSize(10) gives −13 again. A positive height, which means cell height, therefore shows up as a
// negative size.
Integer TFont::Size() const { return -MulDiv(height_, 72, ppi_); }
void TFont::SetSize(Integer points) { SetHeight(-MulDiv(points, ppi_, 72)); }
void TFont::SetHeight(Integer pixels) {
    if (pixels == height_) return;
    height_ = pixels;
    Changed();
}
void TFont::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    Changed();
}
void TFont::SetStyle(TFontStyles v) {
    if (v == style_) return;
    style_ = v;
    Changed();
}
void TFont::SetCharset(TFontCharset v) {
    if (v == charset_) return;
    charset_ = v;
    Changed();
}
void TFont::SetPitch(TFontPitch v) {
    if (v == pitch_) return;
    pitch_ = v;
    Changed();
}
void TFont::SetOrientation(Integer v) {
    if (v == orientation_) return;
    orientation_ = v;
    Changed();
}
void TFont::SetQuality(TFontQuality v) {
    if (v == quality_) return;
    quality_ = v;
    Changed();
}
// Changes only the scale for later conversions. The pixel height stays, so Size() gives another
// value afterwards, and OnChange isn't called.
void TFont::SetPixelsPerInch(Integer v) {
    if (v > 0) ppi_ = v;
}

void TPen::Changed() {
    if (OnChange) OnChange(this);
}

void TPen::Assign(const TPersistent* source) {
    if (auto* p = dynamic_cast<const TPen*>(source)) Assign(*p);
    else TPersistent::Assign(source);
}
void TPen::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    Changed();
}
void TPen::SetWidth(Integer v) {
    // Clamping comes before the comparison, so a negative width on a pen of width 0 counts as no
    // change.
    if (v < 0) v = 0;
    if (v == width_) return;
    width_ = v;
    Changed();
}
void TPen::SetStyle(TPenStyle v) {
    if (v == style_) return;
    style_ = v;
    Changed();
}
void TPen::SetMode(TPenMode v) {
    if (v == mode_) return;
    mode_ = v;
    Changed();
}
void TPen::Assign(const TPen& s) {
    if (&s == this) return;
    color_ = s.color_;
    width_ = s.width_;
    style_ = s.style_;
    mode_ = s.mode_;
    Changed();
}

void TBrush::Changed() {
    if (OnChange) OnChange(this);
}

void TBrush::Assign(const TPersistent* source) {
    if (auto* b = dynamic_cast<const TBrush*>(source)) Assign(*b);
    else TPersistent::Assign(source);
}
void TBrush::SetColor(TColor v) {
    // Setting a colour on a clear brush makes it solid, so even an equal colour is a change there.
    // Whoever wants a clear brush with a certain colour must set the style last.
    if (v == color_ && style_ != bsClear) return;
    color_ = v;
    if (style_ == bsClear) style_ = bsSolid;
    Changed();
}
void TBrush::SetStyle(TBrushStyle v) {
    if (v == style_) return;
    style_ = v;
    Changed();
}
void TBrush::Assign(const TBrush& s) {
    if (&s == this) return;
    color_ = s.color_;
    style_ = s.style_;
    Changed();
}

// ---------------------------------------------------------------------------------------------

namespace kv::gfx {

QColor ToQColor(TColor c) {
    TColorRef v = ColorToRGB(c);
    return QColor(GetRValue(v), GetGValue(v), GetBValue(v));
}

TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Builds the Qt font afresh on each call. Sizes are set in pixels, so Qt's own screen resolution
// has no part in the result.
QFont ToQFont(const TFont& f) {
    RegisterIconFonts();
    QFont q(QString::fromStdU16String(f.Name()));
    q.setBold(f.Style() & fsBold);
    q.setItalic(f.Style() & fsItalic);
    q.setUnderline(f.Style() & fsUnderline);
    q.setStrikeOut(f.Style() & fsStrikeOut);
    if (f.Pitch() == fpFixed) q.setFixedPitch(true);
    if (f.Quality() == fqNonAntialiased || f.Quality() == fqDraft)
        q.setStyleStrategy(QFont::NoAntialias);
    int h = f.Height();
    // Height 0 stands for the default size of 8 points, which is 11 pixels at 96 ppi.
    if (h == 0) h = -MulDiv(8, f.PixelsPerInch(), 72);
    if (h < 0) {
        q.setPixelSize(std::max(1, -h));
    } else {
        // A positive height is the cell height (ascent + descent): scale the em size to it.
        q.setPixelSize(std::max(1, h));
        // The metrics need a font that already has a size, so h serves as the first guess. If h =
        // 20 yields a cell of 24 pixels, the em size becomes 20 · 20 / 24, rounded to 17.
        QFontMetrics m(q);
        int cell = m.ascent() + m.descent();
        if (cell > 0 && cell != h) q.setPixelSize(std::max(1, int(std::lround(double(h) * h / cell))));
    }
    return q;
}

}  // namespace kv::gfx
