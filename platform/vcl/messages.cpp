// Window handles and message delivery.
#include "platform/vcl/messages.h"

#include "platform/rtl/mainthread.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QApplication>
#include <QCursor>
#include <QWindow>
#include <QGuiApplication>

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace kv::detail {

// Maps integer window handles to controls and carries out Windows-style window calls through those
// controls and their Qt widgets. AllocateHandle enters a control in a table, where FindControl
// looks it up for the other calls. Posted messages wait in the main thread's queue until
// DeliverPosted offers them to this hook and then to the control, while SendMessage calls Perform
// without asking the hook. A mutex guards the table because messages may be posted from worker
// threads.
std::function<bool(TMsg&)> ApplicationMessageHook;

namespace {
// A local static is built on first use, so the mutex is ready even for a control created during
// static initialisation.
std::mutex& tableMutex() {
    static std::mutex m;
    return m;
}
std::unordered_map<HWND, TWinControl*>& table() {
    static std::unordered_map<HWND, TWinControl*> t;
    return t;
}
// Handles are never reused, so a message posted to a window that is gone finds nothing.
std::atomic<HWND> nextHandle{0x10010};
HWND lockedWindow = 0;
}  // namespace

// Handles step by 4 from 0x10010, so the first are 0x10010, 0x10014 and 0x10018, and 0 stays free
// to mean no window. The counter is atomic; the lock is for the table.
HWND AllocateHandle(TWinControl* c) {
    HWND h = nextHandle.fetch_add(4);
    std::lock_guard<std::mutex> lock(tableMutex());
    table()[h] = c;
    return h;
}

void ReleaseHandle(HWND h) {
    std::lock_guard<std::mutex> lock(tableMutex());
    table().erase(h);
    // Without this a destroyed window would keep the update lock, and LockWindowUpdate would
    // refuse other windows until someone released it with 0.
    if (lockedWindow == h) lockedWindow = 0;
}

void DeliverPosted(const TMsg& msg) {
    // The hook gets a copy it may change; if it answers false, the changed message is what gets
    // delivered, even to another hwnd.
    TMsg m = msg;
    if (ApplicationMessageHook && ApplicationMessageHook(m)) return;
    // The window is looked up at delivery, not when posting, so a message whose window has gone in
    // between is dropped.
    if (TWinControl* c = FindControl(m.hwnd)) c->Perform(m.message, m.wParam, m.lParam);
}

QWidget* WidgetOf(HWND h) {
    TWinControl* c = FindControl(h);
    return c ? c->impl().widget : nullptr;
}

HWND& LockedWindowRef() { return lockedWindow; }

}  // namespace kv::detail

TWinControl* FindControl(HWND h) {
    if (h == 0) return nullptr;
    // The lock ends on return, before the caller runs Perform. A handler can therefore look up
    // windows itself, which would deadlock on this non-recursive mutex if it were still held.
    std::lock_guard<std::mutex> lock(kv::detail::tableMutex());
    auto it = kv::detail::table().find(h);
    return it == kv::detail::table().end() ? nullptr : it->second;
}

bool IsWindow(HWND hwnd) { return FindControl(hwnd) != nullptr; }

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // 0 is let through because the hook still sees such a message, although no control belongs to
    // it.
    if (hwnd != 0 && !IsWindow(hwnd)) return false;
    TMsg m{hwnd, msg, wParam, lParam};
    QueueOnMainThread([m] { kv::detail::DeliverPosted(m); });
    return true;
}

// [added for MeldunganAlle]
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, std::function<void()> afterHandled) {
    if (hwnd != 0 && !IsWindow(hwnd)) return false;
    TMsg m{hwnd, msg, wParam, lParam};
    QueueOnMainThread([m, done = std::move(afterHandled)] {
        // The call sits in a destructor so that it runs when DeliverPosted returns and also when a
        // handler's exception unwinds the stack.
        struct Danach {
            const std::function<void()>& f;
            ~Danach() {
                if (f) f();
            }
        } danach{done};
        kv::detail::DeliverPosted(m);
    });
    return true;
}

bool PostThreadMessageToUI(UINT msg, WPARAM wParam, LPARAM lParam) { return PostMessage(0, msg, wParam, lParam); }

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (IsMainThread()) {
        TWinControl* c = FindControl(hwnd);
        return c ? c->Perform(msg, wParam, lParam) : 0;
    }
    if (!IsWindow(hwnd)) return 0;
    LRESULT result = 0;
    // The captures by reference hold because this thread waits until the call has run. The window
    // is looked up again there, as it may have gone since the check above; the result then stays
    // 0. The caller must not hold a lock that the handler needs.
    RunOnMainThreadAndWait([&] {
        if (TWinControl* c = FindControl(hwnd)) result = c->Perform(msg, wParam, lParam);
    });
    return result;
}

bool IsWindowVisible(HWND hwnd) {
    TWinControl* c = FindControl(hwnd);
    return c && c->Showing();
}

bool IsWindowEnabled(HWND hwnd) {
    TWinControl* c = FindControl(hwnd);
    return c && c->IsEnabled();
}

// Locking switches the control's redrawing off through WM_SETREDRAW, and releasing with 0 switches
// it on again. Releasing when nothing is locked does no harm and answers true.
bool LockWindowUpdate(HWND hwnd) {
    HWND& locked = kv::detail::LockedWindowRef();
    if (hwnd == 0) {
        if (TWinControl* c = FindControl(locked)) c->Perform(WM_SETREDRAW, 1, 0);
        locked = 0;
        return true;
    }
    // The holder itself may ask again; only a different window is refused.
    if (locked != 0 && locked != hwnd) return false;
    TWinControl* c = FindControl(hwnd);
    if (!c) return false;
    locked = hwnd;
    c->Perform(WM_SETREDRAW, 0, 0);
    return true;
}

HWND LockedWindow() { return kv::detail::LockedWindowRef(); }

bool RedrawWindow(HWND hwnd, const TRect* rect, void* region, UINT flags) {
    (void)region;
    QWidget* w = kv::detail::WidgetOf(hwnd);
    if (!w) return false;
    // update() only schedules a paint, and Qt merges several such requests into one.
    if (flags & (RDW_INVALIDATE | RDW_ERASE | RDW_FRAME)) {
        if (rect)
            w->update(rect->Left, rect->Top, rect->Width(), rect->Height());
        else
            w->update();
    }
    // repaint() paints before it returns and covers the whole widget; rect limits only the
    // scheduled update above.
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) w->repaint();
    return true;
}

bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase) {
    (void)erase;
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE);
}

bool UpdateWindow(HWND hwnd) { return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW); }

HWND GetForegroundWindow() {
    // Qt answers nullptr when no window of this application is active, so the result is then 0.
    QWidget* w = QApplication::activeWindow();
    TControl* c = w ? kv::detail::ControlImpl::ControlOf(w) : nullptr;
    auto* wc = dynamic_cast<TWinControl*>(c);
    return wc ? wc->Handle() : 0;
}

bool SetForegroundWindow(HWND hwnd) {
    QWidget* w = kv::detail::WidgetOf(hwnd);
    if (!w) return false;
    // Activation works on top-level windows, so the handle of a child control activates the form
    // around it.
    kv::detail::AktiviereFenster(w->window());
    return true;
}

bool BringWindowToTop(HWND hwnd) {
    QWidget* w = kv::detail::WidgetOf(hwnd);
    if (!w) return false;
    w->raise();
    return true;
}

HWND GetFocus() {
    QWidget* w = QApplication::focusWidget();
    TControl* c = w ? kv::detail::ControlImpl::ControlOf(w) : nullptr;
    auto* wc = dynamic_cast<TWinControl*>(c);
    return wc ? wc->Handle() : 0;
}

// Modifiers are queried from the system at the time of the call, whereas the mouse buttons are
// those Qt last learned from its events. Left and right variants of a modifier give the same
// answer, and keys not listed read as not held.
SmallInt GetKeyState(int vkey) {
    Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    Qt::MouseButtons b = QGuiApplication::mouseButtons();
    bool down = false;
    switch (vkey) {
    case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT: down = m & Qt::ShiftModifier; break;
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL: down = m & Qt::ControlModifier; break;
    case VK_MENU: case VK_LMENU: case VK_RMENU: down = m & Qt::AltModifier; break;
    case VK_LBUTTON: down = b & Qt::LeftButton; break;
    case VK_RBUTTON: down = b & Qt::RightButton; break;
    case VK_MBUTTON: down = b & Qt::MiddleButton; break;
    default: break;
    }
    // -32768 is 0x8000 in 16 bits, the high bit alone, so callers can test for a negative value or
    // mask that bit.
    return down ? SmallInt(-32768) : SmallInt(0);
}

SmallInt GetAsyncKeyState(int vkey) { return GetKeyState(vkey); }

// Answers whether the window was visible before the call, not whether the call worked, so false
// also comes back when a hidden window is shown.
bool ShowWindow(HWND hwnd, int cmdShow) {
    TWinControl* c = FindControl(hwnd);
    QWidget* w = c ? c->impl().widget : nullptr;
    if (!w) return false;
    bool was = w->isVisible();
    switch (cmdShow) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMINIMIZED: case SW_MINIMIZE: case SW_SHOWMINNOACTIVE: w->showMinimized(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_RESTORE: case SW_SHOWNORMAL: w->showNormal(); break;
    default: w->show(); break;
    }
    return was;
}

bool IsIconic(HWND hwnd) {
    QWidget* w = kv::detail::WidgetOf(hwnd);
    return w && w->isMinimized();
}

bool IsZoomed(HWND hwnd) {
    QWidget* w = kv::detail::WidgetOf(hwnd);
    return w && w->isMaximized();
}

bool GetWindowRect(HWND hwnd, TRect& r) {
    TWinControl* c = FindControl(hwnd);
    if (!c) return false;
    // Left and Top count from the parent's client area: at 10, 20 in a parent whose client origin
    // is at 100, 200 on screen, the corner is 110, 220. Without a parent they are taken as screen
    // co-ordinates.
    TPoint o = c->Parent() ? c->Parent()->ClientToScreen({c->Left(), c->Top()}) : TPoint{c->Left(), c->Top()};
    r = Bounds(o.X, o.Y, c->Width(), c->Height());
    return true;
}

bool GetClientRect(HWND hwnd, TRect& r) {
    TWinControl* c = FindControl(hwnd);
    if (!c) return false;
    r = c->ClientRect();
    return true;
}

bool ClientToScreen(HWND hwnd, TPoint& p) {
    TWinControl* c = FindControl(hwnd);
    if (!c) return false;
    p = c->ClientToScreen(p);
    return true;
}

bool ScreenToClient(HWND hwnd, TPoint& p) {
    TWinControl* c = FindControl(hwnd);
    if (!c) return false;
    p = c->ScreenToClient(p);
    return true;
}

bool GetCursorPos(TPoint& p) {
    // QCursor needs an application object, so one is ensured first.
    kv::detail::EnsureQtApp();
    QPoint q = QCursor::pos();
    p = {q.x(), q.y()};
    return true;
}

bool SetCursorPos(int x, int y) {
    kv::detail::EnsureQtApp();
    QCursor::setPos(x, y);
    return true;
}

HWND WindowFromPoint(const TPoint& p) {
    QWidget* w = QApplication::widgetAt(p.X, p.Y);
    // The widget hit may be an inner part without a windowed control of its own, so the search
    // climbs the parents to the first that has one.
    while (w) {
        if (auto* c = dynamic_cast<TWinControl*>(kv::detail::ControlImpl::ControlOf(w))) return c->Handle();
        w = w->parentWidget();
    }
    return 0;
}
