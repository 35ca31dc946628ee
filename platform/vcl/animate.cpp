// AnimateWindow: a window revealed or covered step by step through a mask on its widget.
#include "platform/vcl/messages.h"

#include "platform/vcl/controls.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegion>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

std::function<void(HWND, const TRect&)> frameHook;

// The part of a w × h window that shows at fraction f (0 nothing, 1 all) of a window being shown.
// A hidden window is covered the other way round: f runs from 1 to 0 and the moving edge goes
// the direction the flags give.
TRect Shown(DWORD flags, bool hide, int w, int h, double f) {
    int sw = int(std::lround(w * f)), sh = int(std::lround(h * f));
    if (flags & AW_CENTER) return Rect((w - sw) / 2, (h - sh) / 2, (w - sw) / 2 + sw, (h - sh) / 2 + sh);
    TRect r = Rect(0, 0, w, h);
    // Showing: the moving edge leads (positive: it runs right or down from the left or top).
    // Hiding: the moving edge trails (positive: the left or top edge runs right or down).
    bool pos = (flags & (AW_HOR_POSITIVE | AW_VER_POSITIVE)) != 0;
    bool fromStart = hide ? !pos : pos;
    if (flags & (AW_HOR_POSITIVE | AW_HOR_NEGATIVE)) {
        if (fromStart) r.Right = sw;
        else r.Left = w - sw;
    }
    if (flags & (AW_VER_POSITIVE | AW_VER_NEGATIVE)) {
        if (fromStart) r.Bottom = sh;
        else r.Top = h - sh;
    }
    return r;
}

}  // namespace

namespace kv::detail {
void SetAnimationFrameHook(std::function<void(HWND, const TRect&)> hook) { frameHook = std::move(hook); }
}  // namespace kv::detail

bool AnimateWindow(HWND hwnd, DWORD time, DWORD flags) {
    TWinControl* c = FindControl(hwnd);
    QWidget* w = c ? c->impl().widget : nullptr;
    if (!w) return false;
    if ((flags & AW_HOR_POSITIVE) && (flags & AW_HOR_NEGATIVE)) return false;
    if ((flags & AW_VER_POSITIVE) && (flags & AW_VER_NEGATIVE)) return false;
    bool hide = flags & AW_HIDE;
    if (hide != w->isVisible()) return false;
    bool directed = (flags & (AW_HOR_POSITIVE | AW_HOR_NEGATIVE | AW_VER_POSITIVE | AW_VER_NEGATIVE | AW_CENTER)) != 0;
    int width = w->width(), height = w->height();
    std::shared_ptr<bool> alive = c->impl().alive;
    if (directed && !(flags & AW_BLEND) && time > 1 && width > 0 && height > 0) {
        auto frame = [&](double f) {
            TRect r = Shown(flags, hide, width, height, f);
            w->setMask(QRegion(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height())));
            if (!w->isVisible()) w->show();
            w->repaint();
            if (frameHook) frameHook(hwnd, r);
        };
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            double t = std::min(1.0, double(clock.elapsed()) / double(time));
            if (t >= 1.0) break;
            frame(hide ? 1.0 - t : t);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (!*alive) return false;
            QThread::msleep(10);
        }
        w->clearMask();
    }
    if (hide) w->hide();
    else {
        w->show();
        if (flags & AW_ACTIVATE) w->raise();
    }
    if (frameHook) frameHook(hwnd, hide ? TRect{} : Rect(0, 0, width, height));
    return true;
}
