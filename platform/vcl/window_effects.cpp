// Control copies through QWidget::render, and the slide as a moving, clipped widget.
#include "platform/vcl/window_effects.h"

#include "platform/vcl/qt/vcl_qt.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QThread>

#include <algorithm>

bool GrabControl(TControl* control, const TRect& area, TBitmap& dest, bool withChildren, TColor outside) {
    if (!control || area.IsEmpty()) return false;
    QWidget* w = control->impl().widget;
    if (!w) return false;
    QImage img(area.Width(), area.Height(), QImage::Format_RGB32);
    img.fill(kv::gfx::ToQColor(outside));
    {
        QPainter p(&img);
        QWidget::RenderFlags flags = QWidget::DrawWindowBackground;
        if (withChildren) flags |= QWidget::DrawChildren;
        const QRect inside = QRect(area.Left, area.Top, area.Width(), area.Height()) & w->rect();
        if (!inside.isEmpty())
            w->render(&p, inside.topLeft() - QPoint(area.Left, area.Top), QRegion(inside), flags);
    }
    dest.SetPixelFormat(pfDevice);
    dest.SetSize(area.Width(), area.Height());
    kv::gfx::NativeImage(dest) = std::move(img);
    return true;
}

bool AnimateWindow(HWND hwnd, DWORD time, DWORD flags) {
    QWidget* w = kv::detail::WidgetOf(hwnd);
    if (!w) return false;
    const bool hide = flags & AW_HIDE;
    if (hide == w->isHidden()) return false;
    const QPoint home = w->pos();
    const QSize size = w->size();
    int dx = 0, dy = 0;  // where the window moves, per unit of its size
    if (flags & AW_SLIDE && !(flags & AW_BLEND)) {
        if (flags & AW_HOR_POSITIVE) dx = 1;
        else if (flags & AW_HOR_NEGATIVE) dx = -1;
        if (flags & AW_VER_POSITIVE) dy = 1;
        else if (flags & AW_VER_NEGATIVE) dy = -1;
    }
    const int steps = (dx || dy) ? std::clamp(int(time / 15), 1, 16) : 0;
    // Offset of the window at progress t (0 … steps): showing slides from the edge it moves
    // away from, hiding slides out over the edge it moves towards.
    auto place = [&](int t) {
        double rest = hide ? double(t) / steps : 1.0 - double(t) / steps;
        int ox = hide ? int(dx * size.width() * rest) : int(-dx * size.width() * rest);
        int oy = hide ? int(dy * size.height() * rest) : int(-dy * size.height() * rest);
        w->move(home + QPoint(ox, oy));
        // Only the part inside the window's own place shows.
        w->setMask(QRegion(QRect(QPoint(-ox, -oy), size)) & QRegion(QRect(QPoint(0, 0), size)));
    };
    if (steps > 0) {
        if (!hide) {
            place(0);
            w->show();
        }
        QElapsedTimer clock;
        clock.start();
        for (int t = 1; t <= steps; ++t) {
            place(t);
            w->repaint();
            const qint64 due = qint64(time) * t / steps;
            if (clock.elapsed() < due) QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
        }
        w->move(home);
        w->clearMask();
    } else if (time > 0) {
        QThread::msleep(std::min<DWORD>(time, 250));
    }
    if (hide) w->hide();
    else {
        w->show();
        w->repaint();
    }
    return true;
}
