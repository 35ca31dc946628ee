// Colours, geometry, fonts, pens, brushes, the canvas and the graphic classes (bitmap, pictures,
// JPEG, PNG, icon, SVG, image list). Colours are 0x00BBGGRR integers; rectangles are end-exclusive;
// canvas operations follow the pixel rules of the Windows drawing calls (a line leaves out its end
// point, a rectangle covers Left..Right-1). Screen measures are fixed at 96 pixels per inch.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TStream;

// ---------------------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------------------

using TColor = Integer;
using TColorRef = DWORD;

constexpr TColor RGB(int r, int g, int b) {
    return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr Byte GetRValue(TColorRef c) { return Byte(c & 0xFF); }
constexpr Byte GetGValue(TColorRef c) { return Byte((c >> 8) & 0xFF); }
constexpr Byte GetBValue(TColorRef c) { return Byte((c >> 16) & 0xFF); }

// System colour indexes (GetSysColor) and the negative system TColor values built from them.
enum : int {
    COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6, COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10, COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23, COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27, COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29, COLOR_MENUBAR = 30,
    COLOR_3DFACE = COLOR_BTNFACE, COLOR_3DSHADOW = COLOR_BTNSHADOW, COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT,
    COLOR_BTNHILIGHT = COLOR_BTNHIGHLIGHT, COLOR_DESKTOP = COLOR_BACKGROUND,
};

constexpr TColor clSystemColor = TColor(0xFF000000u);
constexpr TColor SysColor(int index) { return TColor(0xFF000000u | unsigned(index)); }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clLtGray = 0xC0C0C0, clDkGray = 0x808080, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6,
                 clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SysColor(COLOR_SCROLLBAR), clBackground = SysColor(COLOR_BACKGROUND),
                 clActiveCaption = SysColor(COLOR_ACTIVECAPTION),
                 clInactiveCaption = SysColor(COLOR_INACTIVECAPTION), clMenu = SysColor(COLOR_MENU),
                 clWindow = SysColor(COLOR_WINDOW), clWindowFrame = SysColor(COLOR_WINDOWFRAME),
                 clMenuText = SysColor(COLOR_MENUTEXT), clWindowText = SysColor(COLOR_WINDOWTEXT),
                 clCaptionText = SysColor(COLOR_CAPTIONTEXT), clActiveBorder = SysColor(COLOR_ACTIVEBORDER),
                 clInactiveBorder = SysColor(COLOR_INACTIVEBORDER),
                 clAppWorkSpace = SysColor(COLOR_APPWORKSPACE), clHighlight = SysColor(COLOR_HIGHLIGHT),
                 clHighlightText = SysColor(COLOR_HIGHLIGHTTEXT), clBtnFace = SysColor(COLOR_BTNFACE),
                 clBtnShadow = SysColor(COLOR_BTNSHADOW), clGrayText = SysColor(COLOR_GRAYTEXT),
                 clBtnText = SysColor(COLOR_BTNTEXT),
                 clInactiveCaptionText = SysColor(COLOR_INACTIVECAPTIONTEXT),
                 clBtnHighlight = SysColor(COLOR_BTNHIGHLIGHT), cl3DDkShadow = SysColor(COLOR_3DDKSHADOW),
                 cl3DLight = SysColor(COLOR_3DLIGHT), clInfoText = SysColor(COLOR_INFOTEXT),
                 clInfoBk = SysColor(COLOR_INFOBK), clHotLight = SysColor(COLOR_HOTLIGHT),
                 clGradientActiveCaption = SysColor(COLOR_GRADIENTACTIVECAPTION),
                 clGradientInactiveCaption = SysColor(COLOR_GRADIENTINACTIVECAPTION),
                 clMenuHighlight = SysColor(COLOR_MENUHILIGHT), clMenuBar = SysColor(COLOR_MENUBAR);

// The fixed system colours (Windows 10 defaults) as 0x00BBGGRR; 0 for an unknown index.
TColorRef GetSysColor(int index);
// A system colour becomes its fixed RGB value; clNone and clDefault become black, as do unknown
// system indexes; any other colour keeps its low 24 bits.
TColorRef ColorToRGB(TColor c);

// ---------------------------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------------------------

struct TPoint {
    Integer X = 0;
    Integer Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    Integer cx = 0;
    Integer cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// End-exclusive: the pixels Left..Right-1 and Top..Bottom-1.
struct TRect {
    Integer Left = 0;
    Integer Top = 0;
    Integer Right = 0;
    Integer Bottom = 0;
    Integer Width() const { return Right - Left; }
    Integer Height() const { return Bottom - Top; }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(Integer x, Integer y) { return {x, y}; }
constexpr TRect Rect(Integer l, Integer t, Integer r, Integer b) { return {l, t, r, b}; }
constexpr TRect Bounds(Integer l, Integer t, Integer w, Integer h) { return {l, t, l + w, t + h}; }

bool InflateRect(TRect& r, Integer dx, Integer dy);
bool OffsetRect(TRect& r, Integer dx, Integer dy);
bool PtInRect(const TRect& r, const TPoint& p);
// Intersection into dst; false (and dst all zeros) when the two do not overlap.
bool IntersectRect(TRect& dst, const TRect& a, const TRect& b);
bool UnionRect(TRect& dst, const TRect& a, const TRect& b);
bool IsRectEmpty(const TRect& r);
bool EqualRect(const TRect& a, const TRect& b);
// a * b / c rounded to the nearest (halves away from zero) in 64 bits; -1 when c is 0.
Integer MulDiv(Integer a, Integer b, Integer c);

// ---------------------------------------------------------------------------------------------
// Screen facts
// ---------------------------------------------------------------------------------------------

// The program draws in 96-dpi pixels; the window system scales for the device.
constexpr Integer ScreenPixelsPerInch = 96;

enum : int {
    SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYCAPTION = 4,
    SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7, SM_CYDLGFRAME = 8, SM_CYVTHUMB = 9,
    SM_CXHTHUMB = 10, SM_CXICON = 11, SM_CYICON = 12, SM_CXCURSOR = 13, SM_CYCURSOR = 14,
    SM_CYMENU = 15, SM_CXFULLSCREEN = 16, SM_CYFULLSCREEN = 17, SM_CYVSCROLL = 20, SM_CXHSCROLL = 21,
    SM_CXMIN = 28, SM_CYMIN = 29, SM_CXSIZE = 30, SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CYFRAME = 33,
    SM_CXMINTRACK = 34, SM_CYMINTRACK = 35, SM_CXDOUBLECLK = 36, SM_CYDOUBLECLK = 37,
    SM_CXICONSPACING = 38, SM_CYICONSPACING = 39, SM_CXEDGE = 45, SM_CYEDGE = 46, SM_CXSMICON = 49,
    SM_CYSMICON = 50, SM_CYSMCAPTION = 51, SM_CXMAXIMIZED = 61, SM_CYMAXIMIZED = 62,
    SM_CXMENUCHECK = 71, SM_CYMENUCHECK = 72, SM_XVIRTUALSCREEN = 76, SM_YVIRTUALSCREEN = 77,
    SM_CXVIRTUALSCREEN = 78, SM_CYVIRTUALSCREEN = 79, SM_CMONITORS = 80, SM_CXFOCUSBORDER = 83,
    SM_CYFOCUSBORDER = 84, SM_CXPADDEDBORDER = 92,
};
// The screen's measures where the window system knows them (screen and virtual desktop sizes),
// otherwise fixed values of a 96-dpi Windows 10 desktop; 0 for an unknown index.
Integer GetSystemMetrics(int index);
// Names of the installed font families, sorted.
std::vector<String> InstalledFontNames();

// ---------------------------------------------------------------------------------------------
// Font, pen, brush
// ---------------------------------------------------------------------------------------------

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // bit set of TFontStyle
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = Byte;
constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, OEM_CHARSET = 255;
enum TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType,
                    fqClearTypeNatural };

// Size is in points, Height in pixels at PixelsPerInch (negative: the character height without
// internal leading; positive: the cell height). Setting one sets the other.
class TFont : public TPersistent {
public:
    TFont();
    TFont(const TFont& other);
    TFont& operator=(const TFont& other);  // as Assign, keeps OnChange
    void Assign(const TFont& source);
    void Assign(const TPersistent* source) override;

    const String& Name() const { return name_; }
    void SetName(const String& v);
    Integer Size() const;
    void SetSize(Integer points);
    Integer Height() const { return height_; }
    void SetHeight(Integer pixels);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles v);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset v);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch v);
    // Text angle in tenths of degrees, counter-clockwise.
    Integer Orientation() const { return orientation_; }
    void SetOrientation(Integer v);
    TFontQuality Quality() const { return quality_; }
    void SetQuality(TFontQuality v);
    // Resolution that converts Size to Height: 96 on screen and bitmaps, the printer's on a printer.
    Integer PixelsPerInch() const { return ppi_; }
    void SetPixelsPerInch(Integer v);  // keeps Height

    TNotifyEvent OnChange;

private:
    void Changed();
    String name_ = u"Tahoma";
    Integer height_ = -11;  // 8 points at 96 dpi
    Integer ppi_ = ScreenPixelsPerInch;
    TColor color_ = clWindowText;
    TFontStyles style_ = 0;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
    Integer orientation_ = 0;
    TFontQuality quality_ = fqDefault;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle,
                 psAlternate };
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
                pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor };

class TPen : public TPersistent {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    Integer Width() const { return width_; }
    void SetWidth(Integer v);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle v);
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode v);
    void Assign(const TPen& source);
    void Assign(const TPersistent* source) override;
    TNotifyEvent OnChange;

private:
    void Changed();
    TColor color_ = clBlack;
    Integer width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
                   bsDiagCross };

class TBrush : public TPersistent {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor v);  // a clear brush becomes solid, as the runtime does
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle v);
    void Assign(const TBrush& source);
    void Assign(const TPersistent* source) override;
    TNotifyEvent OnChange;

private:
    void Changed();
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

// ---------------------------------------------------------------------------------------------
// Canvas
// ---------------------------------------------------------------------------------------------

class TCanvas;
class TGraphic;
// A device-context handle is the canvas itself.
using HDC = TCanvas*;

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };

// DrawText formats.
enum : unsigned {
    DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80,
    DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
    DT_INTERNAL = 0x1000, DT_EDITCONTROL = 0x2000, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000,
    DT_MODIFYSTRING = 0x10000, DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000,
    DT_NOFULLWIDTHCHARBREAK = 0x80000, DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000,
};

// DrawEdge edges and flags.
enum : unsigned {
    BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
    BDR_OUTER = 0x3, BDR_INNER = 0xC, BDR_RAISED = 0x5, BDR_SUNKEN = 0xA,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER, EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
    EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER, EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER,
    BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_TOPLEFT = 0x3, BF_TOPRIGHT = 0x6,
    BF_BOTTOMLEFT = 0x9, BF_BOTTOMRIGHT = 0xC, BF_RECT = 0xF, BF_MIDDLE = 0x800, BF_SOFT = 0x1000,
    BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000,
};

// Raster operations of BitBlt and StretchBlt.
enum : DWORD {
    SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
    NOTSRCCOPY = 0x00330008, DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062,
};

class TCanvas : public TPersistent {
public:
    // A canvas without a device: measures text at 96 dpi, draws nothing.
    TCanvas();
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font() { return font_; }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }
    const TFont& Font() const { return font_; }
    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }
    void SetFont(const TFont& f) { font_.Assign(f); }
    void SetPen(const TPen& p) { pen_.Assign(p); }
    void SetBrush(const TBrush& b) { brush_.Assign(b); }

    HDC Handle() { return this; }
    // True when the canvas draws onto something.
    bool HandleAllocated() const;
    // Dots per inch of the device (96 except on printers).
    Integer PixelsPerInch() const;

    TPoint PenPos() const { return penPos_; }
    void SetPenPos(const TPoint& p) { penPos_ = p; }
    void MoveTo(Integer x, Integer y);
    void LineTo(Integer x, Integer y);  // the end point is not drawn; PenPos moves there
    void Rectangle(Integer x1, Integer y1, Integer x2, Integer y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);  // one-pixel frame in the brush colour
    void RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer w, Integer h);
    void Ellipse(Integer x1, Integer y1, Integer x2, Integer y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    // Counter-clockwise from the radial through (x3, y3) to the radial through (x4, y4).
    void Arc(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
    void Chord(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
    void Pie(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3, Integer x4, Integer y4);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    void PolyBezier(const std::vector<TPoint>& points);  // 3n + 1 points

    void TextOut(Integer x, Integer y, const String& text);  // PenPos moves behind the text
    void TextRect(const TRect& r, Integer x, Integer y, const String& text);
    Integer TextWidth(const String& text) const;
    Integer TextHeight(const String& text) const;
    TSize TextExtent(const String& text) const;

    void DrawFocusRect(const TRect& r);  // dotted inverting frame; twice restores
    // Draws the graphic at its own size (opacity 0..255 blends it onto the canvas).
    void Draw(Integer x, Integer y, const TGraphic& graphic, Byte opacity = 255);
    void StretchDraw(const TRect& r, const TGraphic& graphic);
    void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

    // CLR_INVALID (-1) outside the device or without pixels to read.
    TColor Pixels(Integer x, Integer y) const;
    void SetPixels(Integer x, Integer y, TColor c);

    TRect ClipRect() const;
    // Drawing is limited to r (in addition to the device's bounds) until ResetClipRect.
    void SetClipRect(const TRect& r);
    void ResetClipRect();

    void Lock() { ++lockCount_; }
    void Unlock() { if (lockCount_ > 0) --lockCount_; }
    Integer LockCount() const { return lockCount_; }

    TNotifyEvent OnChange;  // after each drawing call

    // Device-context state that the Windows calls set: background mode and stretch mode.
    int BkMode() const { return bkMode_; }
    void SetBkMode(int mode) { bkMode_ = mode; }
    int StretchBltMode() const { return stretchMode_; }
    void SetStretchBltMode(int mode) { stretchMode_ = mode; }

    // The Qt side, for platform code (platform/gfx/qt/gfx_qt.h).
    struct Impl;
    Impl& impl() const { return *impl_; }

protected:
    explicit TCanvas(std::unique_ptr<Impl> impl);

private:
    void BrushChanged();
    std::unique_ptr<Impl> impl_;
    TFont font_;
    TPen pen_;
    TBrush brush_;
    TPoint penPos_;
    int bkMode_ = OPAQUE;
    int stretchMode_ = COLORONCOLOR;
    Integer lockCount_ = 0;
};

// Windows-style free functions on a canvas handle.
int SetBkMode(HDC dc, int mode);  // answers the previous mode
int GetBkMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
// Text into r with DT_* formats; count -1 means the whole text. Answers the height of the text;
// with DT_CALCRECT r gets the size the text needs and nothing is drawn.
int DrawText(HDC dc, const String& text, int count, TRect& r, unsigned format);
bool DrawEdge(HDC dc, TRect& r, unsigned edge, unsigned flags);
bool DrawFocusRect(HDC dc, const TRect& r);
bool FillRect(HDC dc, const TRect& r, TColor color);
bool BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
bool StretchBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop);
// Maps the source rectangle onto the parallelogram whose upper-left, upper-right and lower-left
// corners are pts[0], pts[1], pts[2].
bool PlgBlt(HDC dest, const TPoint pts[3], HDC src, int sx, int sy, int w, int h);
bool IntersectClipRect(HDC dc, int left, int top, int right, int bottom);

// Measures of the canvas font in pixels.
struct TEXTMETRIC {
    Integer tmHeight = 0;  // ascent + descent
    Integer tmAscent = 0;
    Integer tmDescent = 0;
    Integer tmInternalLeading = 0;
    Integer tmExternalLeading = 0;
    Integer tmAveCharWidth = 0;
    Integer tmMaxCharWidth = 0;
    Integer tmWeight = 400;
    Byte tmItalic = 0;
    Byte tmUnderlined = 0;
    Byte tmStruckOut = 0;
    Byte tmPitchAndFamily = 0;
    Byte tmCharSet = 0;
};
using TTextMetric = TEXTMETRIC;
bool GetTextMetrics(HDC dc, TEXTMETRIC& tm);
bool SelectClipRgn(HDC dc, std::nullptr_t);  // removes the clip (regions are not supported)

// AlphaBlend: source-over with a constant alpha, and with AC_SRC_ALPHA the source's own
// premultiplied alpha (32-bit sources).
struct BLENDFUNCTION {
    Byte BlendOp = 0;
    Byte BlendFlags = 0;
    Byte SourceConstantAlpha = 255;
    Byte AlphaFormat = 0;
};
constexpr Byte AC_SRC_OVER = 0x00, AC_SRC_ALPHA = 0x01;
bool AlphaBlend(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, BLENDFUNCTION blend);

constexpr TColor CLR_INVALID = TColor(0xFFFFFFFFu);

// ---------------------------------------------------------------------------------------------
// Graphics
// ---------------------------------------------------------------------------------------------

// Raised for unreadable or unknown picture data.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

namespace kv::detail { struct ImageData; }

class TGraphic : public TPersistent {
public:
    TGraphic() = default;
    TGraphic(const TGraphic& other) : TPersistent(), transparent_(other.transparent_) {}
    TGraphic& operator=(const TGraphic& other) {
        transparent_ = other.transparent_;
        return *this;
    }
    ~TGraphic() override;
    virtual Integer Width() const = 0;
    virtual Integer Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    virtual void SetSize(Integer w, Integer h) = 0;
    // Load and save raise EInvalidGraphic for unreadable files and data; on failure the graphic
    // keeps what it had and an existing file is left as it was (saving goes through a temporary
    // file beside it).
    virtual void LoadFromFile(const String& fileName) = 0;
    virtual void SaveToFile(const String& fileName) const = 0;
    // The stream is read from its position to its end; stream errors pass through.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    virtual void LoadFromBytes(const std::string& bytes) = 0;
    virtual std::string SaveToBytes() const = 0;

    bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool v) { transparent_ = v; }

    // The picture as 32-bit pixels at the given size (its own size for 0, 0); for painting.
    virtual const kv::detail::ImageData& Pixels() const = 0;
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    TNotifyEvent OnChange;

protected:
    void Changed() { if (OnChange) OnChange(this); }
    bool transparent_ = false;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };
enum TAlphaFormat { afIgnored, afDefined, afPremultiplied };

// A raster picture of the reader formats (PNG, BMP, GIF, ICO, JPEG …) held as 32-bit pixels.
class TRasterImage : public TGraphic {
public:
    TRasterImage();
    TRasterImage(const TRasterImage& other);
    TRasterImage& operator=(const TRasterImage& other);
    ~TRasterImage() override;

    Integer Width() const override;
    Integer Height() const override;
    void SetSize(Integer w, Integer h) override;
    void LoadFromFile(const String& fileName) override;
    void SaveToFile(const String& fileName) const override;
    void LoadFromBytes(const std::string& bytes) override;
    std::string SaveToBytes() const override;
    const kv::detail::ImageData& Pixels() const override;
    std::unique_ptr<TGraphic> Clone() const override;
    virtual void Assign(const TGraphic& source);  // takes the pixels of any graphic
    void Assign(const TPersistent* source) override;

    kv::detail::ImageData& Data() { return *data_; }

protected:
    // The writer format ("PNG", "BMP", "ICO" …) used by SaveToFile and SaveToBytes.
    virtual const char* SaveFormat() const { return "PNG"; }
    std::unique_ptr<kv::detail::ImageData> data_;
};

class TBitmapCanvas;

class TBitmap : public TRasterImage {
public:
    TBitmap();
    TBitmap(Integer w, Integer h);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap() override;

    // Keeps the old pixels and fills the new area with the canvas brush; raises EInvalidGraphic
    // (and keeps the bitmap) when the size cannot be allocated.
    void SetSize(Integer w, Integer h) override;
    void SetWidth(Integer w) { SetSize(w, Height()); }
    void SetHeight(Integer h) { SetSize(Width(), h); }
    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat pf);
    TAlphaFormat AlphaFormat() const { return alphaFormat_; }
    void SetAlphaFormat(TAlphaFormat af) { alphaFormat_ = af; }
    // Row pointer: 4 bytes B, G, R, A per pixel for pf32bit and pfDevice, 3 bytes B, G, R for
    // pf24bit; rows are padded to 4 bytes. nullptr for a row outside the bitmap.
    Byte* ScanLine(Integer row);
    const Byte* ScanLine(Integer row) const;
    Integer BytesPerScanLine() const;

    TCanvas& Canvas();
    // With Transparent set, pixels of TransparentColor are not drawn; tmAuto takes the colour of
    // the bottom-left pixel.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor c);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode m) { transparentMode_ = m; }

    void LoadFromFile(const String& fileName) override;  // any reader format, kept as bitmap
    void LoadFromBytes(const std::string& bytes) override;
    const kv::detail::ImageData& Pixels() const override;
    std::unique_ptr<TGraphic> Clone() const override;
    using TRasterImage::Assign;
    void Assign(const TGraphic& source) override;

protected:
    const char* SaveFormat() const override { return "BMP"; }

private:
    void AfterLoad();
    TPixelFormat pixelFormat_ = pfDevice;
    TAlphaFormat alphaFormat_ = afIgnored;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<TBitmapCanvas> canvas_;
    mutable std::unique_ptr<kv::detail::ImageData> masked_;
};

class TPngImage : public TRasterImage {
protected:
    const char* SaveFormat() const override { return "PNG"; }
public:
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TPngImage>(*this); }
};

// GIF pictures are read only: saving raises EInvalidGraphic (there is no GIF writer).
class TGIFImage : public TRasterImage {
protected:
    const char* SaveFormat() const override { return "GIF"; }
public:
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TGIFImage>(*this); }
};

class TIcon : public TRasterImage {
protected:
    const char* SaveFormat() const override { return "ICO"; }
public:
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TIcon>(*this); }
};

// JPEG through libjpeg-turbo. CompressionQuality 1..100 (default 90) is used when saving.
class TJPEGImage : public TRasterImage {
public:
    Integer CompressionQuality() const { return quality_; }
    void SetCompressionQuality(Integer q);
    bool Grayscale() const { return grayscale_; }
    void SetGrayscale(bool g) { grayscale_ = g; }
    void LoadFromFile(const String& fileName) override;
    void SaveToFile(const String& fileName) const override;
    void LoadFromBytes(const std::string& bytes) override;
    std::string SaveToBytes() const override;
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TJPEGImage>(*this); }

private:
    Integer quality_ = 90;
    bool grayscale_ = false;
};

// An SVG drawing; Pixels() renders it at RenderWidth × RenderHeight (its own size when 0).
class TSVGGraphic : public TGraphic {
public:
    TSVGGraphic();
    TSVGGraphic(const TSVGGraphic& other);
    ~TSVGGraphic() override;
    Integer Width() const override;
    Integer Height() const override;
    void SetSize(Integer w, Integer h) override;  // the render size
    void LoadFromFile(const String& fileName) override;
    void SaveToFile(const String& fileName) const override;
    void LoadFromBytes(const std::string& bytes) override;
    std::string SaveToBytes() const override { return svg_; }
    const kv::detail::ImageData& Pixels() const override;
    std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<TSVGGraphic>(*this); }
    // The drawing rendered at w × h into a new 32-bit bitmap (transparent background).
    std::unique_ptr<TBitmap> Render(Integer w, Integer h) const;
    // Its own size from the document (width/height or view box).
    TSize DefaultSize() const { return defaultSize_; }

private:
    std::string svg_;
    TSize defaultSize_;
    TSize renderSize_;
    mutable std::unique_ptr<kv::detail::ImageData> cache_;
};

// Holds one graphic; LoadFromFile chooses the class by the file's extension (".bmp", ".jpg",
// ".jpeg", ".png", ".gif", ".ico", ".svg").
class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture();
    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(const TGraphic* g);  // copies
    void Assign(const TPicture& other);
    void Assign(const TPersistent* source) override;  // a picture or a graphic
    TBitmap& Bitmap();  // the graphic as a bitmap (converting it); a new empty bitmap when none
    Integer Width() const { return graphic_ ? graphic_->Width() : 0; }
    Integer Height() const { return graphic_ ? graphic_->Height() : 0; }
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName) const;
    // Reads the rest of the stream; the format is recognised from the data.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;
    void Clear() { graphic_.reset(); }
    TNotifyEvent OnChange;

private:
    std::unique_ptr<TGraphic> graphic_;
};

// What buttons, menus and lists ask of an image list: images of one size, drawn by index (greyed
// when not enabled), and for lists that know their images by name the index of a name.
class TCustomImageList : public TComponent {
public:
    TCustomImageList(Integer width, Integer height, TComponent* owner);
    ~TCustomImageList() override;
    Integer Width() const { return width_; }
    Integer Height() const { return height_; }
    virtual void SetSize(Integer w, Integer h);
    void SetWidth(Integer w) { SetSize(w, height_); }
    void SetHeight(Integer h) { SetSize(width_, h); }
    virtual Integer Count() const = 0;
    // The image at the list's size into dest; false for an index outside the list.
    virtual bool GetBitmap(Integer index, TBitmap& dest) const = 0;
    virtual void Draw(TCanvas& canvas, Integer x, Integer y, Integer index, bool enabled = true) const;
    // Named images (case ignored); plain lists have no names.
    virtual bool IsImageNameAvailable(const String& name) const { return GetIndexByName(name) >= 0; }
    virtual Integer GetIndexByName(const String& name) const { (void)name; return -1; }
    virtual String GetNameByIndex(Integer index) const { (void)index; return String(); }
    bool IsIndexAvailable(Integer index) const { return index >= 0 && index < Count(); }
    TNotifyEvent OnChange;

protected:
    void Changed() { if (OnChange) OnChange(this); }
    Integer width_, height_;
};

// Images of one size added as pictures.
class TImageList : public TCustomImageList {
public:
    explicit TImageList(TComponent* owner = nullptr);
    TImageList(Integer width, Integer height, TComponent* owner = nullptr);
    ~TImageList() override;
    void SetSize(Integer w, Integer h) override;  // clears the list
    Integer Count() const override { return Integer(images_.size()); }
    // Adds the graphic scaled to the list's size (and its mask, when given, as transparency:
    // white mask pixels are transparent). Answers the index, -1 when empty.
    Integer Add(const TGraphic& image, const TBitmap* mask = nullptr);
    // Adds with the pixels of maskColor made transparent.
    Integer AddMasked(const TBitmap& image, TColor maskColor);
    void Delete(Integer index);
    void Clear();
    bool GetBitmap(Integer index, TBitmap& dest) const override;

private:
    std::vector<std::unique_ptr<TBitmap>> images_;
};
