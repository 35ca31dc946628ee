// The Qt objects behind canvases and graphics, for platform/ code only (controls paint through
// these). Not a public header.
#pragma once

#include "platform/gfx/graphics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace kv::detail {

struct ImageData {
    QImage image;
};

// The pixels of a TBitmap32: Format_ARGB32, one TColor32 per pixel.
struct Bitmap32Data {
    QImage image;
};

}  // namespace kv::detail

struct TCanvas::Impl {
    // Pixel target of bitmaps and raster pages; painted with a short-lived painter per call.
    QImage* image = nullptr;
    // A painter owned elsewhere (printer page, widget paint event); used when set.
    QPainter* painter = nullptr;
    QSize size;         // device size in pixels when there is no image
    int dpi = ScreenPixelsPerInch;
    bool hasClip = false;
    QRect clip;
    std::function<void()> changed;  // told after every drawing call (bitmap caches)
    std::function<int(int)> deviceCaps;  // GetDeviceCaps of printer canvases
    // System colours (clBtnFace …) as the canvas paints them (font: as a text colour); none: their
    // fixed values.
    std::function<TColor(TColor, bool font)> systemColors;
};

namespace kv::gfx {

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
// The Qt font of a TFont (pixel-sized, at the font's PixelsPerInch).
QFont ToQFont(const TFont& f);

// Lets a canvas draw with an existing painter of a device of the given size, until Detach.
void AttachPainter(TCanvas& canvas, QPainter* painter, QSize size, int dpi = ScreenPixelsPerInch);
void DetachPainter(TCanvas& canvas);
// Lets a canvas draw into an image it does not own.
void AttachImage(TCanvas& canvas, QImage* image, int dpi = ScreenPixelsPerInch);

QPainter* NativePainter(TCanvas& canvas);  // the attached painter, or nullptr
// Runs paint with a painter on the canvas's device (the lent painter, saved and restored, or a
// painter on its image), clipped to the canvas's clip; nothing when the canvas has no device.
void Paint(TCanvas& canvas, const std::function<void(QPainter&)>& paint);
QImage* NativeImage(TCanvas& canvas);      // the pixel target, or nullptr
QImage& NativeImage(TBitmap& bitmap);
// The graphic's pixels as drawn (mask applied for transparent bitmaps).
const QImage& GraphicImage(const TGraphic& g);

}  // namespace kv::gfx
