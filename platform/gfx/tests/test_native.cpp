// Canvases drawing through a lent painter, as controls paint in their paint events.
#include "platform/gfx/graphics.h"
#include "platform/gfx/qt/gfx_qt.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Repacks Qt's pixel value into the TColor byte order, with red lowest, and drops the alpha.
TColor At(const QImage& img, int x, int y) {
    QRgb v = img.pixel(x, y);
    return RGB(qRed(v), qGreen(v), qBlue(v));
}

// A widget-like surface: premultiplied ARGB filled white, painted through one painter.
struct Surface {
    // Declared before the painter so that it is destroyed after it; a QPainter must not outlive
    // the image it paints on.
    QImage img{40, 30, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
    TCanvas canvas;
    Surface() {
        img.fill(Qt::white);
        painter.begin(&img);
        kv::gfx::AttachPainter(canvas, &painter, img.size());
    }
    // The canvas lets go of the painter before the painter ends, so it never holds one that is no
    // longer active. The tests read the pixels after this call.
    void Done() {
        kv::gfx::DetachPainter(canvas);
        painter.end();
    }
};

}  // namespace

TEST(NativeCanvas, LentPainterKeepsThePixelRules) {
    Surface s;
    TCanvas& c = s.canvas;
    EXPECT_TRUE(c.HandleAllocated());
    EXPECT_EQ(kv::gfx::NativePainter(c), &s.painter);
    // With a lent painter the canvas has no image of its own to hand out.
    EXPECT_EQ(kv::gfx::NativeImage(c), nullptr);
    c.Pen().SetColor(clBlue);
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    c.Brush().SetColor(clYellow);
    // Right and bottom are exclusive: the frame covers x 2..11 and y 5..9, so (11, 9) is its last
    // corner.
    c.Rectangle(2, 5, 12, 10);
    TRect r = Rect(20, 5, 30, 15);
    DrawEdge(c.Handle(), r, EDGE_RAISED, BF_RECT);
    c.Pen().SetMode(pmXor);
    c.Pen().SetColor(clWhite);
    c.MoveTo(0, 20);
    c.LineTo(5, 20);
    c.Brush().SetStyle(bsClear);
    // A corner drawn by two sides would be inverted twice and turn white again; the black corners
    // (30, 20) and (35, 25) rule that out.
    c.Rectangle(30, 20, 36, 26);  // xor frame: every pixel once, corners too
    c.Pen().SetMode(pmCopy);
    c.DrawFocusRect(Rect(0, 25, 6, 28));
    s.Done();
    EXPECT_EQ(At(s.img, 9, 0), clBlue);
    EXPECT_EQ(At(s.img, 10, 0), clWhite);  // end point left out
    EXPECT_EQ(At(s.img, 11, 9), clBlue);
    EXPECT_EQ(At(s.img, 12, 9), clWhite);
    EXPECT_EQ(At(s.img, 5, 7), clYellow);
    EXPECT_EQ(At(s.img, 29, 5), TColor(ColorToRGB(cl3DDkShadow)));
    EXPECT_EQ(At(s.img, 21, 6), clWhite);  // inner highlight
    EXPECT_EQ(At(s.img, 2, 20), clBlack);  // white xor white
    EXPECT_EQ(At(s.img, 30, 20), clBlack);
    EXPECT_EQ(At(s.img, 35, 25), clBlack);
    EXPECT_EQ(At(s.img, 32, 22), clWhite);
    // Of the two pixels tested, (1, 25) with the even sum 26 is inverted and (2, 25) with 27 is
    // left white.
    EXPECT_EQ(At(s.img, 1, 25), clBlack);  // focus dots invert on the device checkerboard
    EXPECT_EQ(At(s.img, 2, 25), clWhite);
}

TEST(NativeCanvas, ThinLinesStayWholeOnScaledScreens) {
    QImage img(80, 60, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created, so that it works in 40 × 30 logical units on the 80 × 60
    // device pixels.
    img.setDevicePixelRatio(2);
    img.fill(Qt::white);
    QPainter painter(&img);
    TCanvas c;
    kv::gfx::AttachPainter(c, &painter, QSize(40, 30));
    c.MoveTo(0, 5);
    c.LineTo(10, 5);
    kv::gfx::DetachPainter(c);
    painter.end();
    // Logical row 5 becomes device rows 10 and 11, and x 0..9 becomes 0..19. The end point is left
    // out, so device column 20 stays white.
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(At(img, x, 10), clBlack) << x;  // device pixels: two per logical pixel
        EXPECT_EQ(At(img, x, 11), clBlack) << x;
    }
    EXPECT_EQ(At(img, 20, 10), clWhite);
}

TEST(NativeCanvas, AttachedImageAndBitmapAccess) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::black);
    TCanvas c;
    kv::gfx::AttachImage(c, &img);
    c.Brush().SetColor(clRed);
    c.FillRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(At(img, 3, 3), clRed);
    EXPECT_EQ(c.Pixels(4, 4), clBlack);

    c.SetClipRect(Rect(0, 0, 2, 8));
    // The canvas clip also binds the painter passed to the callback: the fill is 8 pixels wide,
    // but only columns 0 and 1 change.
    kv::gfx::Paint(c, [](QPainter& p) { p.fillRect(QRect(0, 6, 8, 2), Qt::blue); });
    EXPECT_EQ(At(img, 1, 7), clBlue);
    EXPECT_EQ(At(img, 2, 7), clBlack);  // clipped
    TCanvas none;
    bool ran = false;
    // A canvas with nothing attached skips the callback altogether, so code inside it may not run.
    kv::gfx::Paint(none, [&](QPainter&) { ran = true; });
    EXPECT_FALSE(ran);

    TBitmap b(3, 3);
    // The returned image is the bitmap's live storage, not a copy, so the pixel shows up through
    // the canvas.
    kv::gfx::NativeImage(b).setPixel(1, 1, qRgb(0, 255, 0));
    EXPECT_EQ(b.Canvas().Pixels(1, 1), clLime);
    EXPECT_EQ(kv::gfx::ToQColor(clBtnFace), QColor(240, 240, 240));
    EXPECT_EQ(kv::gfx::FromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));
    TFont f;
    f.SetHeight(-20);
    f.SetStyle(fsBold | fsUnderline);
    QFont q = kv::gfx::ToQFont(f);
    // The negative height −20 maps to a pixel size of 20, with the sign dropped.
    EXPECT_EQ(q.pixelSize(), 20);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.underline());
}
