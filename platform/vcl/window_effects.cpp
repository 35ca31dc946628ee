// Control copies through QWidget::render.
#include "platform/vcl/window_effects.h"

#include "platform/vcl/qt/vcl_qt.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

// Renders the part of a widget that lies inside the asked area into an image and moves that image
// into the bitmap.
bool GrabControl(TControl* control, const TRect& area, TBitmap& dest, bool withChildren, TColor outside) {
    if (!control || area.IsEmpty()) return false;
    QWidget* w = control->impl().widget;
    if (!w) return false;
    QImage img(area.Width(), area.Height(), QImage::Format_RGB32);
    img.fill(kv::gfx::ToQColor(outside));
    {
        // The painter must end before the image is moved.
        QPainter p(&img);
        QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
        if (withChildren) flags |= QWidget::DrawChildren;
        const QRect inside = QRect(area.Left, area.Top, area.Width(), area.Height()) & w->rect();
        // With area.Left -10 and width 50 on a wide control, 40 columns are drawn, starting at
        // image column 10.
        if (!inside.isEmpty())
            w->render(&p, inside.topLeft() - QPoint(area.Left, area.Top), QRegion(inside), flags);
    }
    dest.SetPixelFormat(pfDevice);
    dest.SetSize(area.Width(), area.Height());
    kv::gfx::NativeImage(dest) = std::move(img);
    return true;
}
