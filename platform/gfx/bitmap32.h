// 32-bit bitmaps with alpha (TBitmap32), their colours (TColor32, 0xAARRGGBB), 16.16 fixed-point
// co-ordinates and filled polygons (TPolygon32).
//
// Pixel rules: rectangles are end-exclusive; integer line co-ordinates name pixel centres; polygon
// co-ordinates lie on pixel corners (a polygon over 0..10 covers the pixels 0..9). The "S" forms
// clip to ClipRect, the plain forms clip to the bitmap; the "T" forms blend the colour's alpha
// onto the pixels; the "A", "X" and "F" lines are anti-aliased.
//
// Blending (cmBlend, for opaque targets): colour = F·a + B·(255 − a), divided by 255 and
// rounded, alpha = Ba + (255 − Ba)·a / 255; cmMerge weighs both colours by their alphas (a
// translucent target keeps its colour where the source is faint). Drawing one bitmap onto another
// in dmBlend takes a = source alpha · MasterAlpha / 255 (rounded); dmOpaque copies the pixels;
// dmTransparent copies every pixel but those equal to the source's OuterColor.
#pragma once

#include "platform/gfx/graphics.h"

#include <memory>
#include <vector>

using TColor32 = Cardinal;

constexpr TColor32 Color32(Byte r, Byte g, Byte b, Byte a = 0xFF) {
    return (TColor32(a) << 24) | (TColor32(r) << 16) | (TColor32(g) << 8) | TColor32(b);
}
// A TColor (system colours resolved) as an opaque 32-bit colour.
TColor32 Color32(TColor c);
// The 32-bit colour as TColor (alpha dropped).
TColor WinColor(TColor32 c);
constexpr Byte AlphaComponent(TColor32 c) { return Byte(c >> 24); }
constexpr Byte RedComponent(TColor32 c) { return Byte(c >> 16); }
constexpr Byte GreenComponent(TColor32 c) { return Byte(c >> 8); }
constexpr Byte BlueComponent(TColor32 c) { return Byte(c); }
constexpr TColor32 SetAlpha(TColor32 c, Byte a) { return (c & 0x00FFFFFFu) | (TColor32(a) << 24); }

constexpr TColor32 clBlack32 = 0xFF000000u, clWhite32 = 0xFFFFFFFFu, clGray32 = 0xFF808080u,
                   clSilver32 = 0xFFC0C0C0u, clRed32 = 0xFFFF0000u, clLime32 = 0xFF00FF00u,
                   clGreen32 = 0xFF008000u, clBlue32 = 0xFF0000FFu, clNavy32 = 0xFF000080u,
                   clYellow32 = 0xFFFFFF00u, clTransparent32 = 0x00000000u;

// 16.16 fixed point.
using TFixed = Integer;
using TFloat = float;
constexpr TFixed FixedOne = 0x10000;
constexpr TFixed FixedHalf = 0x8000;
constexpr TFixed Fixed(Integer v) { return TFixed(v * FixedOne); }
TFixed Fixed(TFloat v);
constexpr TFloat FixedToFloat(TFixed v) { return TFloat(v) / FixedOne; }

struct TFixedPoint {
    TFixed X = 0;
    TFixed Y = 0;
    friend bool operator==(const TFixedPoint&, const TFixedPoint&) = default;
};
struct TFloatPoint {
    TFloat X = 0;
    TFloat Y = 0;
};
constexpr TFixedPoint FixedPoint(Integer x, Integer y) { return {Fixed(x), Fixed(y)}; }
TFixedPoint FixedPoint(TFloat x, TFloat y);
constexpr TFixedPoint FixedPoint(const TPoint& p) { return FixedPoint(p.X, p.Y); }
using TArrayOfFixedPoint = std::vector<TFixedPoint>;
using TArrayOfArrayOfFixedPoint = std::vector<TArrayOfFixedPoint>;

enum TDrawMode { dmOpaque, dmBlend, dmTransparent };
enum TCombineMode { cmBlend, cmMerge };
// How Draw with a destination rectangle of another size resamples: nearest pixel or smoothed.
enum TStretchFilter { sfNearest, sfDraft, sfLinear };

namespace kv::detail { struct Bitmap32Data; }

class TBitmap32 : public TPersistent {
public:
    TBitmap32();
    TBitmap32(Integer w, Integer h);
    TBitmap32(const TBitmap32& other);  // pixels and settings, not OnChange
    TBitmap32& operator=(const TBitmap32& other);
    ~TBitmap32() override;

    Integer Width() const;
    Integer Height() const;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    // A new size clears every pixel to 0 (transparent black) and resets ClipRect; the same size
    // keeps the pixels. Raises EInvalidGraphic (and keeps the bitmap) when it cannot be allocated.
    void SetSize(Integer w, Integer h);
    void SetWidth(Integer w) { SetSize(w, Height()); }
    void SetHeight(Integer h) { SetSize(Width(), h); }
    TRect BoundsRect() const { return Rect(0, 0, Width(), Height()); }

    void Clear() { Clear(clBlack32); }
    void Clear(TColor32 fill);
    // Sets the alpha of every pixel.
    void ResetAlpha(Byte alpha = 0xFF);

    // Rows of Width() pixels; nullptr outside the bitmap.
    TColor32* Bits();
    const TColor32* Bits() const;
    TColor32* ScanLine(Integer y);
    const TColor32* ScanLine(Integer y) const;
    TColor32* PixelPtr(Integer x, Integer y);

    // Outside the bitmap (or ClipRect for the S forms) reads give OuterColor and writes do nothing.
    TColor32 Pixel(Integer x, Integer y) const;
    void SetPixel(Integer x, Integer y, TColor32 c);
    TColor32 PixelS(Integer x, Integer y) const;
    void SetPixelS(Integer x, Integer y, TColor32 c);
    void SetPixelT(Integer x, Integer y, TColor32 c);
    void SetPixelTS(Integer x, Integer y, TColor32 c);
    // A point between pixel centres, spread over the four neighbours by its fractions.
    void SetPixelXS(TFixed x, TFixed y, TColor32 c);
    void SetPixelFS(TFloat x, TFloat y, TColor32 c);

    TDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(TDrawMode m) { drawMode_ = m; }
    TCombineMode CombineMode() const { return combineMode_; }
    void SetCombineMode(TCombineMode m) { combineMode_ = m; }
    Byte MasterAlpha() const { return masterAlpha_; }
    void SetMasterAlpha(Byte a) { masterAlpha_ = a; }
    TColor32 OuterColor() const { return outerColor_; }
    void SetOuterColor(TColor32 c) { outerColor_ = c; }
    TStretchFilter StretchFilter() const { return stretchFilter_; }
    void SetStretchFilter(TStretchFilter f) { stretchFilter_ = f; }
    // Limits the S forms; always inside the bitmap.
    TRect ClipRect() const { return clip_; }
    void SetClipRect(const TRect& r);
    void ResetClipRect() { clip_ = BoundsRect(); }

    // Rectangles (x1, y1) … (x2 − 1, y2 − 1).
    void FillRect(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c);
    void FillRectS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c);
    void FillRectS(const TRect& r, TColor32 c) { FillRectS(r.Left, r.Top, r.Right, r.Bottom, c); }
    void FillRectT(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c);
    void FillRectTS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c);
    void FillRectTS(const TRect& r, TColor32 c) { FillRectTS(r.Left, r.Top, r.Right, r.Bottom, c); }
    // The one-pixel frame along the inside of the rectangle.
    void FrameRectS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c);
    void FrameRectS(const TRect& r, TColor32 c) { FrameRectS(r.Left, r.Top, r.Right, r.Bottom, c); }
    void FrameRectTS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c);
    void FrameRectTS(const TRect& r, TColor32 c) { FrameRectTS(r.Left, r.Top, r.Right, r.Bottom, c); }

    // Lines from x1 to x2 (or y1 to y2) inclusive.
    void HorzLineS(Integer x1, Integer y, Integer x2, TColor32 c);
    void HorzLineTS(Integer x1, Integer y, Integer x2, TColor32 c);
    void VertLineS(Integer x, Integer y1, Integer y2, TColor32 c);
    void VertLineTS(Integer x, Integer y1, Integer y2, TColor32 c);
    // Lines leave out their end point unless L is set.
    void LineS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L = false);
    void LineTS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L = false);
    void LineAS(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L = false);
    void LineXS(TFixed x1, TFixed y1, TFixed x2, TFixed y2, TColor32 c, bool L = false);
    void LineFS(TFloat x1, TFloat y1, TFloat x2, TFloat y2, TColor32 c, bool L = false);

    // Pen-position drawing.
    TColor32 PenColor() const { return penColor_; }
    void SetPenColor(TColor32 c) { penColor_ = c; }
    void MoveTo(Integer x, Integer y) { penPos_ = {TFloat(x), TFloat(y)}; }
    void MoveToX(TFixed x, TFixed y) { penPos_ = {FixedToFloat(x), FixedToFloat(y)}; }
    void MoveToF(TFloat x, TFloat y) { penPos_ = {x, y}; }
    void LineToS(Integer x, Integer y);
    void LineToTS(Integer x, Integer y);
    void LineToAS(Integer x, Integer y);
    void LineToXS(TFixed x, TFixed y);
    void LineToFS(TFloat x, TFloat y);
    TFloatPoint PenPos() const { return penPos_; }

    // Draws src (or its srcRect) with src's DrawMode, MasterAlpha and CombineMode; the form with
    // a destination rectangle stretches with src's StretchFilter. Clipped to this bitmap's
    // ClipRect.
    void Draw(Integer dstX, Integer dstY, const TBitmap32& src);
    void Draw(Integer dstX, Integer dstY, const TRect& srcRect, const TBitmap32& src);
    void Draw(const TRect& dstRect, const TRect& srcRect, const TBitmap32& src);
    void DrawTo(TBitmap32& dst, Integer x = 0, Integer y = 0) const { dst.Draw(x, y, *this); }
    // Onto a canvas: opaque, or blended with the pixels' alpha and MasterAlpha in dmBlend.
    void DrawTo(HDC dc, Integer x = 0, Integer y = 0) const;
    void DrawTo(HDC dc, const TRect& dstRect, const TRect& srcRect) const;

    // A canvas on the pixels (drawing leaves the pixels it paints opaque).
    TCanvas& Canvas();
    // The text font of Textout and RenderText.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f) { font_.Assign(f); }
    // Text in the font's colour, blended onto the pixels; the clip form draws only inside clip.
    void Textout(Integer x, Integer y, const String& text);
    void Textout(Integer x, Integer y, const TRect& clip, const String& text);
    // Text into r with DrawText's DT_* alignment flags.
    void Textout(const TRect& r, unsigned flags, const String& text);
    // Text in colour c (its alpha included); aaLevel 0 draws without smoothing.
    void RenderText(Integer x, Integer y, const String& text, Integer aaLevel, TColor32 c);
    TSize TextExtent(const String& text) const;
    Integer TextWidth(const String& text) const { return TextExtent(text).cx; }
    Integer TextHeight(const String& text) const { return TextExtent(text).cy; }

    // Takes a TBitmap32, a TGraphic (its alpha when it has one, opaque otherwise) or a TPicture;
    // nullptr empties the bitmap.
    void Assign(const TPersistent* source) override;
    void Assign(const TBitmap32& source) { Assign(static_cast<const TPersistent*>(&source)); }
    // Raises EInvalidGraphic for unreadable files; the bitmap keeps what it had.
    void LoadFromFile(const String& fileName);
    void LoadFromStream(TStream& stream);
    void SaveToFile(const String& fileName) const;  // PNG

    // Change notification: OnChange after each drawing call, or once at the last EndUpdate.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    void Changed();
    TNotifyEvent OnChange;

    // The Qt side (platform/gfx/qt/gfx_qt.h).
    kv::detail::Bitmap32Data& Data() const { return *data_; }

protected:
    // Into a TBitmap (32 bits, defined alpha) or a TPicture.
    void AssignTo(TPersistent* dest) const override;

private:
    void Blend(TColor32* p, TColor32 c) const;
    void WuLine(TFloat x1, TFloat y1, TFloat x2, TFloat y2, TColor32 c, bool L);
    void BresenhamLine(Integer x1, Integer y1, Integer x2, Integer y2, TColor32 c, bool L, bool blend);

    std::unique_ptr<kv::detail::Bitmap32Data> data_;
    std::unique_ptr<TCanvas> canvas_;
    TRect clip_;
    TDrawMode drawMode_ = dmOpaque;
    TCombineMode combineMode_ = cmBlend;
    Byte masterAlpha_ = 0xFF;
    TColor32 outerColor_ = 0;
    TStretchFilter stretchFilter_ = sfNearest;
    TColor32 penColor_ = clWhite32;
    TFloatPoint penPos_;
    TFont font_;
    Integer updateCount_ = 0;
    bool changedInUpdate_ = false;
};

// ---------------------------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------------------------

enum TPolyFillMode { pfAlternate, pfWinding };
// Sampling of the anti-aliased fill; the fill is smoothed whenever Antialiased is set.
enum TAntialiasMode { am32times, am16times, am8times, am4times, am2times, amNone };

// One or more point chains in fixed point, filled together (holes by the fill rule).
class TPolygon32 : public TObject {
public:
    TPolygon32() : points_(1) {}
    bool Antialiased() const { return antialiased_; }
    void SetAntialiased(bool v) { antialiased_ = v; }
    TAntialiasMode AntialiasMode() const { return antialiasMode_; }
    void SetAntialiasMode(TAntialiasMode m) { antialiasMode_ = m; }
    // Open chains are filled as if closed; only their edges stay open.
    bool Closed() const { return closed_; }
    void SetClosed(bool v) { closed_ = v; }
    TPolyFillMode FillMode() const { return fillMode_; }
    void SetFillMode(TPolyFillMode m) { fillMode_ = m; }

    void Add(const TFixedPoint& p) { points_.back().push_back(p); }
    void AddPoints(const TFixedPoint* first, Integer count);
    // Starts a new chain (an empty last chain is reused).
    void NewLine();
    void Clear() { points_.assign(1, {}); }
    const TArrayOfArrayOfFixedPoint& Points() const { return points_; }
    // The smallest rectangle of whole pixels around every point.
    TRect GetBoundingRect() const;

    // Fill, then the edges (anti-aliased when Antialiased) in the outline colour.
    void Draw(TBitmap32& bmp, TColor32 outlineColor, TColor32 fillColor) const;
    void DrawFill(TBitmap32& bmp, TColor32 color) const;
    void DrawEdge(TBitmap32& bmp, TColor32 color) const;

    // The edges as a polygon of their own: every chain as a line (closed chains end at their
    // start).
    std::unique_ptr<TPolygon32> Outline() const;
    // The band of width 2·|delta| around every chain, as a filled polygon (winding rule);
    // edgeSharpness −1 … 0 rounds the joins, above 0 mitres them.
    std::unique_ptr<TPolygon32> Grow(TFixed delta, TFloat edgeSharpness = 0) const;

private:
    TArrayOfArrayOfFixedPoint points_;
    bool antialiased_ = false;
    TAntialiasMode antialiasMode_ = am8times;
    bool closed_ = true;
    TPolyFillMode fillMode_ = pfAlternate;
};
