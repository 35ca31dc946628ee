// Forms, the application object, the screen, context help and screenshots.
#include "platform/vcl/forms.h"
#include "platform/vcl/window_state.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt/menus_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"
#include "platform/gfx/qt/gfx_qt.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <map>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

// Made before the program's other global objects (which may use them while they start) and kept
// to the very end.
TApplication* Application = nullptr;
TScreen* Screen = nullptr;
namespace {
// Priority 1000 makes this constructor run ahead of the globals that name no priority, whatever
// the link order. The two pointers are constant-initialised, so testing them for null is valid
// this early. Both constructor bodies are empty; Qt itself starts later, in EnsureQtApp.
struct GlobalObjects {
    GlobalObjects() {
        if (!Application) Application = new TApplication;
        if (!Screen) Screen = new TScreen;
    }
} globalObjects __attribute__((init_priority(1000)));
}  // namespace

namespace kv::detail {

namespace {

const QEvent::Type kWakeEvent = QEvent::Type(QEvent::User + 77);

// Lives on the UI thread: runs queued calls (thread hand-overs and posted messages) and the
// application's idle handling.
class Dispatcher : public QObject {
public:
    // A single-shot timer with interval 0 fires once the events already waiting have been handled.
    // It does not repeat by itself: DoIdle starts it again when the OnIdle handler reports that it
    // is not done.
    Dispatcher() {
        idleTimer.setSingleShot(true);
        idleTimer.setInterval(0);
        QObject::connect(&idleTimer, &QTimer::timeout, [] {
            if (Application) Application->DoIdle();
        });
    }
    bool event(QEvent* e) override {
        if (e->type() == kWakeEvent) {
            // The guard keeps an exception of a queued call from unwinding through Qt's event
            // delivery, which does not support that; it goes to Application->HandleException
            // instead.
            Guarded(nullptr, [] { CheckSynchronize(0); });
            // A call that raised leaves the ones behind it queued: they run in the next round.
            if (PendingMainThreadCalls() > 0) QCoreApplication::postEvent(this, new QEvent(kWakeEvent));
            return true;
        }
        return QObject::event(e);
    }
    // Installed on the application object, so it sees the events of the other objects on the UI
    // thread before they do. It only takes notes and returns false, because returning true would
    // swallow the event.
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The idle timer's own events are left out, so that an idle round does not count itself as
        // new activity.
        if (watched != &idleTimer) ++eventsSinceIdle;
        // The order in which top-level windows came up is their stacking order on the screen.
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) stackOrder[w] = ++stackCounter;
        return false;
    }
    // A larger number means shown or activated later, so nearer to the front. ScreenPicture looks
    // live widgets up here; the keys serve for comparison and are not dereferenced.
    std::map<QWidget*, unsigned long> stackOrder;
    unsigned long stackCounter = 0;
    QTimer idleTimer;
    // Starts at 1 so that the first time the event loop is about to sleep already brings an idle
    // round. DoIdle sets it to 0.
    unsigned long eventsSinceIdle = 1;
};

Dispatcher* dispatcher = nullptr;
std::function<void(TCustomForm*)> shownHook;
std::function<bool(const String&)> helpOpener;
// A cursor handle is the position in this list plus one, which leaves 0 to mean no cursor. Entries
// are only appended: removing one would shift the handles behind it.
std::vector<std::unique_ptr<QCursor>> cursorRegistry;
int screenshotCounter = 0;

// Called at the end of TCustomForm::SetVisible(true). The hook runs even when no picture folder is
// set; only the saving depends on the environment variable.
void AutoScreenshot(TCustomForm* f) {
    if (shownHook) shownHook(f);
    const char* dir = std::getenv("KORVANE_SCREENS");
    if (!dir || !*dir) return;
    // <program>-<form>-<n>, the first free number, so that test programs running side by side
    // keep each other's pictures.
    QString exe = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    String name = kv::detail::FromQString(exe) + u"-" + (f->Name().empty() ? f->ClassName() : f->Name());
    QDir d(QString::fromLocal8Bit(dir));
    String file;
    // The counter is shared by all forms and does not go back. If it stands at 4 and the picture
    // numbered 5 exists, this form gets 6 and the next form starts looking at 7.
    do {
        file = name + u"-" + IntToStr(++screenshotCounter);
    } while (d.exists(ToQString(file) + QStringLiteral(".png")));
    SaveFormScreenshot(f, file);
}

}  // namespace

// HandleException has to be called inside the catch block, since it fetches the exception with
// std::current_exception. Without an Application object the exception is dropped.
void Guarded(TObject* sender, const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        if (Application) Application->HandleException(sender);
    }
}

// Can be called any number of times; only the first call does something. The thread that makes
// that call is marked as the main thread, the one on which queued calls and posted messages then
// run.
void EnsureQtApp() {
    if (QCoreApplication::instance()) return;
    // Without a display server QApplication would end the program while starting, so the offscreen
    // platform is chosen when neither an X nor a Wayland display is named. A platform set by the
    // user is kept.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QApplication keeps references to argc and argv for its whole life, so they must be static
    // and not locals of this function.
    static int argc = 1;
    static char arg0[] = "korvane";
    static char* argv[] = {arg0, nullptr};
    auto* app = new QApplication(argc, argv);
    // The program ends through TApplication::Terminate. Otherwise hiding the last window, for
    // example between two dialogs, would let Qt quit the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    MarkMainThread();
    dispatcher = new Dispatcher;
    app->installEventFilter(dispatcher);
    // postEvent may be called from any thread, which makes it fit to wake the UI thread from a
    // worker. The dispatcher has to exist before the waker is set.
    SetMainThreadWaker([] { QCoreApplication::postEvent(dispatcher, new QEvent(kWakeEvent)); });
    // Calls queued before the waker was installed woke nobody, so one wake event is posted for
    // them here.
    if (PendingMainThreadCalls() > 0) QCoreApplication::postEvent(dispatcher, new QEvent(kWakeEvent));
    ApplicationMessageHook = [](TMsg& m) {
        bool handled = false;
        if (Application && Application->OnMessage) Application->OnMessage(m, handled);
        return handled;
    };
    // aboutToBlock comes just before the event loop goes to sleep. The idle timer starts only if
    // something happened since the last idle round; without that test each round would wake the
    // loop for another one and the program would never rest.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
        if (Application && Application->OnIdle && dispatcher->eventsSinceIdle > 0 &&
            !dispatcher->idleTimer.isActive())
            dispatcher->idleTimer.start();
    });
}

// Two steps: the screen maps the cursor number to a handle, and handle n is entry n - 1 of the
// registry. Handle 0 or one past the end gives nullptr, and TScreen::SetCursor then takes a stock
// shape.
const QCursor* CustomCursor(TCursor c) {
    if (!Screen) return nullptr;
    HCURSOR h = Screen->Cursors(c);
    if (h == 0 || h > cursorRegistry.size()) return nullptr;
    return cursorRegistry[h - 1].get();
}

// The top-level widget of a form.
class FormWidget : public ControlWidget {
public:
    explicit FormWidget(TCustomForm* f) : ControlWidget(f) {}
    // The form, or nullptr once it is gone (the widget itself goes a little later).
    TCustomForm* form() const { return static_cast<TCustomForm*>(control); }

protected:
    void closeEvent(QCloseEvent* e) override {
        // Ignoring the event keeps Qt from hiding the window itself. Whether and how it closes is
        // up to the form's Close, which asks OnCloseQuery and OnClose first.
        e->ignore();
        if (TCustomForm* f = form()) Guarded(f, [f] { f->NativeCloseRequest(); });
    }
    void resizeEvent(QResizeEvent*) override {
        TCustomForm* f = form();
        if (!f) return;
        // The bar is laid out first because its height is taken off what the form is told. A
        // widget 300 high with a bar of 20 reports a client height of 280. A form embedded in a
        // parent reports nothing, as its size comes from the program.
        LayoutMenuBar(f);
        if (isWindow()) Guarded(f, [this, f] { f->NativeResized(width(), height() - MenuBarHeight(f)); });
    }
    void paintEvent(QPaintEvent* e) override {
        // With a menu bar the client area is a widget of its own that paints the form.
        if (TCustomForm* f = form(); f && f->impl().container != this) return;
        ControlWidget::paintEvent(e);
    }
    void moveEvent(QMoveEvent*) override {
        if (TCustomForm* f = form(); f && isWindow()) f->NativeMoved(geometry().x(), geometry().y());
    }
    void changeEvent(QEvent* e) override {
        // ActivationChange arrives both when the window gains and when it loses activation;
        // isActiveWindow tells which.
        if (TCustomForm* f = form(); f && e->type() == QEvent::ActivationChange)
            Guarded(f, [this, f] { f->NativeActivated(isActiveWindow()); });
        QWidget::changeEvent(e);
    }
};

}  // namespace kv::detail

using kv::detail::ControlImpl;
using kv::detail::Guarded;

// ---------------------------------------------------------------------------------------------
// TCustomForm

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {
    visible_ = false;
    parentFont_ = false;
    parentColor_ = false;
    color_ = clBtnFace;
    auto* w = new kv::detail::FormWidget(this);
    w->setWindowFlags(Qt::Window);
    // Promises Qt that every pixel gets painted, so Qt does not erase the background first.
    // PaintWindow keeps the promise by filling the client area before OnPaint.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    ControlImpl::SetWidget(this, w);
    w->setAttribute(Qt::WA_NoMousePropagation, false);
    width_ = 320;
    height_ = 240;
    ApplyWindowFlags();
    // ApplyWindowFlags sets the geometry only when the flags really change, so the starting size
    // is applied here in any case.
    ApplyGeometry();
    if (Screen) Screen->AddForm(this);
}

// OnDestroy runs first, while the controls and the widget still exist, and guarded, because an
// exception leaving a destructor ends the program. After that the form is taken out of the places
// that point to it: the screen's list and the application's main form.
TCustomForm::~TCustomForm() {
    Destroying();
    if (OnDestroy) Guarded(this, [this] { OnDestroy(this); });
    if (modalLoop_) static_cast<QEventLoop*>(modalLoop_)->quit();
    if (Screen) Screen->RemoveForm(this);
    if (Application && Application->MainForm() == this) Application->SetMainForm(nullptr);
    activeControl_ = nullptr;
    enteredControl_ = nullptr;
    if (QWidget* w = impl_->widget) {
        // Must be asked before hide(), since a hidden window is reported as not holding the focus.
        // The focus is handed on only after hiding.
        const bool fokus = !parent_ && kv::detail::HaeltFokusOhneFensterverwaltung(w);
        w->hide();
        if (fokus) kv::detail::FokusZurueck(this);
    }
}

// Gives the widths of the frame around the client area, the menu bar counted as part of the top.
// With a frame of 8, a caption of 23 and a menu bar of 20 the result is left 8, top 51, right 8,
// bottom 8. ClientRect, ClientOrigin and ApplyGeometry all build on it, so they agree with each
// other.
void TCustomForm::NonClientSize(Integer& l, Integer& t, Integer& r, Integer& b) const {
    l = r = b = 0;
    t = kv::detail::MenuBarHeight(this);
    Integer frame = 0, caption = 0;
    switch (borderStyle_) {
    case bsNone: return;
    case bsSingle:
    case bsDialog:
        frame = GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
        caption = GetSystemMetrics(SM_CYCAPTION);
        break;
    case bsToolWindow:
        frame = GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
        caption = GetSystemMetrics(SM_CYSMCAPTION);
        break;
    case bsSizeToolWin:
        frame = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
        caption = GetSystemMetrics(SM_CYSMCAPTION);
        break;
    case bsSizeable:
        frame = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
        caption = GetSystemMetrics(SM_CYCAPTION);
        break;
    }
    l = r = b = frame;
    t += frame + caption;
}

TRect TCustomForm::ClientRect() const {
    Integer l, t, r, b;
    NonClientSize(l, t, r, b);
    // Clamped, so a form smaller than its frame has an empty client area and not a negative one.
    // With the borders 8, 51, 8, 8 a form of 320 by 240 has a client area of 304 by 181.
    return Rect(0, 0, std::max(0, width_ - l - r), std::max(0, height_ - t - b));
}

TPoint TCustomForm::ClientOrigin() const {
    Integer l, t, r, b;
    NonClientSize(l, t, r, b);
    if (parent_) {
        TPoint p = parent_->ClientOrigin();
        return {p.X + left_ + l, p.Y + top_ + t};
    }
    return {left_ + l, top_ + t};
}

void TCustomForm::ApplyGeometry() {
    QWidget* w = impl_->widget;
    if (!w) return;
    Integer l, t, r, b;
    NonClientSize(l, t, r, b);
    TRect cr = ClientRect();
    // The widget holds the menu bar (when there is one) above the client area.
    const Integer bar = kv::detail::MenuBarHeight(this);
    // t already contains the bar, so it is taken off again to place the widget, and its height is
    // added to the size. With Top 100, t 51 and a bar of 20 the widget starts at 131 and the
    // client area at 151, which is what ClientOrigin returns.
    w->setGeometry(left_ + l, top_ + t - bar, cr.Width(), cr.Height() + bar);
    kv::detail::LayoutMenuBar(this);
}

void TCustomForm::NativeResized(Integer clientW, Integer clientH) {
    TRect cr = ClientRect();
    // setGeometry in ApplyGeometry comes back here as a resize event. Equal sizes end that echo,
    // so Resize runs only for a change that came from the window system.
    if (cr.Width() == clientW && cr.Height() == clientH) return;
    Integer l, t, r, b;
    NonClientSize(l, t, r, b);
    width_ = clientW + l + r;
    height_ = clientH + t + b;
    Resize();
}

void TCustomForm::NativeMoved(Integer x, Integer y) {
    Integer l, t, r, b;
    NonClientSize(l, t, r, b);
    left_ = x - l;
    top_ = y - t;
}

void TCustomForm::ApplyWindowFlags() {
    QWidget* w = impl_->widget;
    // An embedded form is a plain child widget and has no window flags. SetParent(nullptr) calls
    // this again once the form is a window of its own.
    if (!w || parent_) return;
    Qt::WindowFlags f = Qt::Window;
    switch (borderStyle_) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool; break;
    default: break;
    }
    if (formStyle_ == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
    if (w->windowFlags() == f) return;
    // setWindowFlags hides the widget, so its visibility is noted before, and the geometry and the
    // visible state are restored afterwards.
    bool vis = w->isVisible();
    w->setWindowFlags(f);
    ApplyGeometry();
    if (vis) w->show();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    ApplyWindowFlags();
    // Needed although ApplyWindowFlags can do it too: bsSingle and bsSizeable share the same
    // window flags but differ in frame width. The outer size stays, so the client area changes and
    // the aligned children have to be laid out again.
    ApplyGeometry();
    Realign();
}

void TCustomForm::SetBorderIcons(TBorderIcons v) { borderIcons_ = v; }

void TCustomForm::SetFormStyle(TFormStyle v) {
    if (v == formStyle_) return;
    formStyle_ = v;
    ApplyWindowFlags();
}

void TCustomForm::SetWindowState(TWindowState v) {
    const TWindowState alt = windowState_;
    windowState_ = v;
    // The messages go out only on a real change of state, and also for a hidden form.
    if (v != alt) {
        Perform(WM_SYSCOMMAND, v == wsMinimized ? SC_MINIMIZE : v == wsMaximized ? SC_MAXIMIZE : SC_RESTORE, 0);
        Perform(WM_SIZE, v == wsMinimized ? SIZE_MINIMIZED : v == wsMaximized ? SIZE_MAXIMIZED : SIZE_RESTORED, 0);
    }
    QWidget* w = impl_->widget;
    // A hidden form only remembers the state; SetVisible applies it when the window comes up.
    if (!w || !w->isVisible() || parent_) return;
    if (v == wsMaximized) w->showMaximized();
    else if (v == wsMinimized) w->showMinimized();
    else w->showNormal();
}

void TCustomForm::SetAlphaBlend(bool v) {
    alphaBlend_ = v;
    if (impl_->widget) impl_->widget->setWindowOpacity(v ? alphaBlendValue_ / 255.0 : 1.0);
}

void TCustomForm::SetAlphaBlendValue(Byte v) {
    alphaBlendValue_ = v;
    // Setting the blend again brings the new value to the window. While AlphaBlend is off the
    // window stays at opacity 1.0 and the value is merely kept. With it on, 51 gives 51 / 255 =
    // 0.2.
    SetAlphaBlend(alphaBlend_);
}

void TCustomForm::SetParent(TWinControl* AParent) {
    if (AParent == parent_) return;
    QWidget* w = impl_->widget;
    TWinControl::SetParent(AParent);
    if (!w) return;
    if (AParent) {
        // setParent hides a widget, so the visible state is set again after the move. Qt::Widget
        // turns the former window into an ordinary child of the parent's container.
        w->setParent(AParent->impl().container, Qt::Widget);
        ApplyGeometry();
        w->setVisible(visible_);
    } else {
        w->hide();
        // ApplyWindowFlags does nothing while the form has a parent, so the base class call above
        // has to come first. The geometry follows because the coordinates now count from the
        // desktop.
        w->setParent(nullptr, Qt::Window);
        ApplyWindowFlags();
        ApplyGeometry();
    }
}

void TCustomForm::DoCreate() {
    if (created_) return;
    // Set before the handler runs, so an OnCreate that shows the form does not start OnCreate a
    // second time. FormCreated, SetVisible and ShowModal all come through here, whichever is
    // first.
    created_ = true;
    if (OnCreate) OnCreate(this);
}

void TCustomForm::PlaceByPosition() {
    // SetVisible places the form only while this is false, so the position is chosen once, at the
    // first showing. Later showings keep the place the form has then.
    placed_ = true;
    if (parent_ || !Screen) return;
    auto center = [this](const TRect& area) {
        SetBounds(area.Left + (area.Width() - width_) / 2, area.Top + (area.Height() - height_) / 2, width_,
                  height_);
    };
    auto centerOver = [this](TCustomForm* f) {
        Integer x = f->Left() + (f->Width() - width_) / 2;
        Integer y = f->Top() + (f->Height() - height_) / 2;
        TRect d = Screen->DesktopRect();
        // Right and bottom are corrected before left and top, so a form larger than the desktop
        // still shows its top-left corner. On a desktop 1920 wide, a form 600 wide centred over
        // one at 1700 with width 300 gets x = 1550, which is moved to 1320.
        if (x + width_ > d.Right) x = d.Right - width_;
        if (y + height_ > d.Bottom) y = d.Bottom - height_;
        if (x < d.Left) x = d.Left;
        if (y < d.Top) y = d.Top;
        SetBounds(x, y, width_, height_);
    };
    // The area of the monitor that DefaultMonitor names. If the main or active form is missing or
    // is this very form, it falls through to the primary monitor.
    auto screenArea = [this]() -> TRect {
        switch (defaultMonitor_) {
        case dmDesktop: return Screen->DesktopRect();
        case dmMainForm:
            if (Application->MainForm() && Application->MainForm() != this)
                return Application->MainForm()->Monitor()->BoundsRect;
            break;
        case dmActiveForm:
            if (Screen->ActiveForm() && Screen->ActiveForm() != this) return Screen->ActiveForm()->Monitor()->BoundsRect;
            break;
        default: break;
        }
        return Screen->PrimaryMonitor()->BoundsRect;
    };
    switch (position_) {
    case poScreenCenter: center(screenArea()); break;
    case poDesktopCenter: center(Screen->DesktopRect()); break;
    case poMainFormCenter: {
        TCustomForm* m = Application->MainForm();
        if (m && m != this && m->Visible()) centerOver(m);
        else center(screenArea());
        break;
    }
    case poOwnerFormCenter: {
        auto* o = dynamic_cast<TCustomForm*>(Owner());
        if (!o || !o->Visible()) o = Application->MainForm();
        if (o && o != this && o->Visible()) centerOver(o);
        else center(screenArea());
        break;
    }
    default: break;
    }
}

// Showing runs in a fixed order: OnCreate, placement, handle with the first size, OnShow, the
// window itself, focus, CM_VISIBLECHANGED. OnCreate comes before the placement so that it can
// still change size and position.
void TCustomForm::SetVisible(bool v) {
    QWidget* w = impl_->widget;
    if (v == visible_) {
        if (v && w && !parent_) w->raise();
        return;
    }
    VisibleChanging();
    if (v) {
        DoCreate();
        if (!placed_) PlaceByPosition();
        // Making the window handle tells the form its size first (OnResize before OnShow).
        bool hadHandle = HandleAllocated();
        Handle();
        if (!hadHandle) Resize();
        // Runs before visible_ becomes true and before the window is up. The handler can still set
        // WindowState or bounds without flicker, and an exception from it leaves the form hidden.
        DoShow();
        visible_ = true;
        if (parent_) {
            TControl::VisibleChanged();
            if (align_ != alNone) parent_->AlignControl(this);
        } else if (w) {
            ApplyGeometry();
            if (windowState_ == wsMaximized) w->showMaximized();
            else if (windowState_ == wsMinimized) w->showMinimized();
            else w->show();
            kv::detail::AktiviereFenster(w);
        }
        // The active control (or the first one in tab order) takes the focus.
        TWinControl* first = activeControl_;
        if (!first) {
            // Depth first in tab order: a control is tried before its own children, and its
            // children before its next sibling. So an edit inside the first panel wins over a
            // button placed after that panel.
            std::function<TWinControl*(TWinControl*)> findFirst = [&](TWinControl* p) -> TWinControl* {
                for (TWinControl* c : p->tabList_) {
                    if (c->TabStop() && c->CanFocus()) return c;
                    if (TWinControl* d = findFirst(c)) return d;
                }
                return nullptr;
            };
            first = findFirst(this);
        }
        if (first && first->CanFocus()) first->SetFocus();
        Perform(CM_VISIBLECHANGED, 1, 0);
        kv::detail::AutoScreenshot(this);
    } else {
        DoHide();
        visible_ = false;
        if (w) {
            const bool fokus = !parent_ && kv::detail::HaeltFokusOhneFensterverwaltung(w);
            w->hide();
            if (fokus) kv::detail::FokusZurueck(this);
        }
        if (parent_ && align_ != alNone) parent_->AlignControl(this);
        Perform(CM_VISIBLECHANGED, 0, 0);
    }
}

// Empty on purpose for the virtual call: SetVisible shows and hides the window itself. For an
// embedded form it calls TControl::VisibleChanged by its qualified name.
void TCustomForm::VisibleChanged() {}

void TCustomForm::SetTextValue(const String& v) {
    TWinControl::SetTextValue(v);
    if (QWidget* w = impl_->widget) w->setWindowTitle(kv::detail::ToQString(v));
}

void TCustomForm::Show() {
    SetVisible(true);
    if (impl_->widget && !parent_) impl_->widget->raise();
}

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::DoShow() {
    if (OnShow) OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide) OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action) {
    if (OnClose) OnClose(this, Action);
}

bool TCustomForm::CloseQuery() {
    bool can = true;
    if (OnCloseQuery) OnCloseQuery(this, can);
    return can;
}

void TCustomForm::Close() {
    // A modal form only gets its result here. ShowModal wakes up on it and runs CloseQuery and
    // OnClose in CloseModal, so asking here too would ask the user twice.
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    // For the main form, every action except caNone hides it and ends the program, caFree and
    // caMinimize included.
    if (Application && Application->MainForm() == this) {
        Hide();
        Application->Terminate();
    } else if (action == caHide) {
        Hide();
    } else if (action == caMinimize) {
        SetWindowState(wsMinimized);
    } else {
        Release();
    }
}

void TCustomForm::NativeCloseRequest() { Close(); }

// The deletion is posted and not done at once, because Release is often called from an event
// handler of the form or its controls, which must return first. The flag ensures that a second
// call posts no second deletion.
void TCustomForm::Release() {
    if (releasing_) return;
    releasing_ = true;
    PostMessage(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::SetModalResult(TModalResult v) {
    modalResult_ = v;
    if (modal_ && v != mrNone && modalLoop_) static_cast<QEventLoop*>(modalLoop_)->quit();
}

// Decides whether a modal result stands. If CloseQuery refuses or OnClose sets caNone, the result
// goes back to mrNone and ShowModal keeps the form open. caFree posts the deletion, so the result
// can still be read and returned.
void TCustomForm::CloseModal() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone) modalResult_ = mrNone;
    else if (action == caFree) Release();
}

// Shows the form and runs a nested event loop until a modal result is accepted. The caller waits
// here, while events for this form, timers and queued calls go on being handled inside the loop.
TModalResult TCustomForm::ShowModal() {
    if (visible_ || !enabled_ || modal_) throw EInvalidOperation(u"Cannot make a visible window modal");
    DoCreate();
    modalResult_ = mrNone;
    QWidget* w = impl_->widget;
    QEventLoop loop;
    modal_ = true;
    modalLoop_ = &loop;
    Application->EnterModal();
    if (w && !parent_) w->setWindowModality(Qt::ApplicationModal);
    // Its destructor undoes the modal state on every way out, also when Show or a handler throws.
    // It is declared after loop and so destroyed before it; modalLoop_ therefore never points to a
    // loop that is gone.
    struct Restore {
        TCustomForm* f;
        QWidget* w;
        ~Restore() {
            f->modal_ = false;
            f->modalLoop_ = nullptr;
            Application->LeaveModal();
            if (w && f->visible_) f->Hide();
            if (w && !f->parent_) w->setWindowModality(Qt::NonModal);
        }
    } restore{this, w};
    Show();
    kv::detail::RespondToModalForm(this);
    for (;;) {
        // OnShow may already have set a result during Show. Quitting a loop that is not running
        // has no effect, so exec would then wait for a second result; hence the test before it.
        if (modalResult_ == mrNone && !Application->Terminated()) loop.exec();
        if (Application->Terminated()) modalResult_ = mrCancel;
        if (modalResult_ != mrNone) CloseModal();
        if (modalResult_ != mrNone) break;
    }
    return modalResult_;
}

// While the form is visible the control gets the focus at once. Otherwise it is only remembered,
// and SetVisible gives it the focus later. A control outside this form raises an exception.
void TCustomForm::SetActiveControl(TWinControl* c) {
    if (!c) {
        activeControl_ = nullptr;
        enteredControl_ = nullptr;
        return;
    }
    if (!ContainsControl(c)) throw EInvalidOperation(u"Invalid active control");
    if (Visible() && c->CanFocus())
        c->SetFocus();
    else
        activeControl_ = c;
}

// Covers c and everything inside it: dropping a panel also forgets an edit on that panel that has
// the focus.
void TCustomForm::ForgetFocusIn(const TWinControl* c) {
    if (activeControl_ && c->ContainsControl(activeControl_)) activeControl_ = nullptr;
    if (enteredControl_ && c->ContainsControl(enteredControl_)) enteredControl_ = nullptr;
}

void TCustomForm::FocusChanged(TWinControl* c) {
    if (c == enteredControl_) return;
    TWinControl* old = enteredControl_;
    activeControl_ = c;
    // Every window control between the old focus and the new one (the form itself excluded)
    // hears of it: OnExit from the old control up to the first container they share, then
    // OnEnter from below that container down to the new control. A handler that moves the
    // focus elsewhere ends the walk; the new move runs its own.
    auto pathOf = [this](TWinControl* w) {
        std::vector<TWinControl*> v;
        for (; w && w != this; w = w->Parent()) v.push_back(w);
        return v;
    };
    // An old control that has left the form in the meantime gets no OnExit; the walk then consists
    // of entering only.
    std::vector<TWinControl*> from = old && ContainsControl(old) ? pathOf(old) : std::vector<TWinControl*>{};
    std::vector<TWinControl*> to = pathOf(c);
    auto shared = [](const std::vector<TWinControl*>& v, TWinControl* w) {
        return std::find(v.begin(), v.end(), w) != v.end();
    };
    // enteredControl_ follows the walk, so a move begun in a handler starts from where it stands.
    const unsigned move = ++focusMoves_;
    for (TWinControl* w : from) {
        if (shared(to, w)) break;
        enteredControl_ = w->Parent() == this ? nullptr : w->Parent();
        w->DoExit();
        if (focusMoves_ != move) return;
    }
    // Backwards, because containers are entered from the outside in, while the exits above ran
    // from the inside out.
    for (auto it = to.rbegin(); it != to.rend(); ++it) {
        if (shared(from, *it)) continue;
        enteredControl_ = *it;
        (*it)->DoEnter();
        if (focusMoves_ != move) return;
    }
    enteredControl_ = c;
    if (Screen && Screen->OnActiveControlChange) Screen->OnActiveControlChange(Screen);
}

void TCustomForm::NativeActivated(bool a) {
    // Repeated reports of the same state are dropped, so OnActivate and OnDeactivate alternate.
    if (a == active_) return;
    active_ = a;
    if (a) {
        // Set before OnActivate, so the handler already finds this form in Screen->ActiveForm. On
        // deactivation the screen keeps its active form until another one takes over.
        if (Screen) Screen->SetActiveForm(this);
        if (OnActivate) OnActivate(this);
    } else if (OnDeactivate) {
        OnDeactivate(this);
    }
}

void TCustomForm::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
    if (QWidget* w = impl_->widget) kv::detail::AktiviereFenster(w);
}

bool TCustomForm::CanFocus() const { return visible_ && enabled_; }

TMonitor* TCustomForm::Monitor() const { return Screen->MonitorFromRect(BoundsRect(), mdNearest); }

// Offers Enter and Escape to the form's buttons and returns true when one was clicked. The focused
// control goes first: if it wants the key for itself, as WantsKey tells, no button gets it.
bool TCustomForm::DialogKey(Word Key, TShiftState Shift, TWinControl* focused) {
    if (Key != VK_RETURN && Key != VK_ESCAPE) return false;
    if (Shift & (ssCtrl | ssAlt | ssShift)) return false;
    if (focused && focused->WantsKey(Key)) return false;
    if (Key == VK_RETURN) {
        // A focused button takes Enter even when another button is the default one.
        if (auto* b = dynamic_cast<TButton*>(focused); b && b->IsEnabled()) {
            b->Click();
            return true;
        }
    }
    // Depth first in the order of the controls; the first visible, enabled match wins. Hidden
    // containers are skipped with everything in them, so a default button on a hidden page does
    // not react.
    std::function<TButton*(TWinControl*)> find = [&](TWinControl* p) -> TButton* {
        for (TControl* c : p->controls_) {
            if (auto* b = dynamic_cast<TButton*>(c)) {
                bool match = Key == VK_RETURN ? b->Default() : b->Cancel();
                if (match && b->Visible() && b->IsEnabled()) return b;
            }
            if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->Visible())
                if (TButton* r = find(wc)) return r;
        }
        return nullptr;
    };
    if (TButton* b = find(this)) {
        b->Click();
        return true;
    }
    return false;
}

void TCustomForm::PaintWindow() {
    canvas_->Brush().SetColor(color_);
    canvas_->Brush().SetStyle(bsSolid);
    TRect cr = ClientRect();
    canvas_->FillRect(cr);
    if (OnPaint) OnPaint(this);
}

void TCustomForm::SetMenu(TMainMenu* m) {
    if (m == menu_) return;
    // The notification is given up for the old menu and asked for with the new one. It is what
    // lets Notification clear menu_ when the menu is destroyed before the form.
    if (menu_) menu_->RemoveFreeNotification(this);
    menu_ = m;
    if (m) m->FreeNotification(this);
    MenuBarChanged();
}

void TCustomForm::MenuBarChanged() {
    // The bar takes its height from the client area; the window keeps its size.
    const TRect before = ClientRect();
    kv::detail::AttachMenuBar(this, menu_);
    ApplyGeometry();
    if (ClientRect() != before) Resize();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == menu_) {
        menu_ = nullptr;
        kv::detail::ForgetMenu(this);  // the menu is gone already: the bar must not touch it
        // A form under destruction needs no new layout, and its size event would reach handlers of
        // a half-destroyed object.
        if (!(ComponentState() & csDestroying)) MenuBarChanged();
    }
}

void TCustomForm::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case WM_CLOSE:
        Close();
        break;
    case CM_RELEASE:
        // The posted end of Release. Nothing after this may touch the form, so the case leaves the
        // switch at once.
        delete this;
        break;
    default:
        TWinControl::DefaultHandler(Message);
    }
}

// ---------------------------------------------------------------------------------------------
// TApplication

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() = default;

// The title is not handed to Qt as the display name: Qt would add " — <title>" to the caption of
// every window, which the windows set in full themselves.
void TApplication::Initialize() { kv::detail::EnsureQtApp(); }

void TApplication::SetTitle(const String& v) { title_ = v; }

void TApplication::FormCreated(TCustomForm* f) {
    // The first form created becomes the main form. It is set before DoCreate, so the form's own
    // OnCreate already sees it as MainForm.
    if (!mainForm_) mainForm_ = f;
    f->DoCreate();
}

// Shows the main form and handles events until Terminate. The flag is tested before the loop
// starts, so a Terminate during the first Show ends the program at once; a loop that returns for
// another reason is simply entered again.
void TApplication::Run() {
    Initialize();
    if (mainForm_ && showMainForm_) mainForm_->Show();
    QEventLoop loop;
    runLoop_ = &loop;
    while (!terminated_) loop.exec();
    runLoop_ = nullptr;
}

void TApplication::Terminate() {
    // Set before the loops are told to quit, since Run and ShowModal test it when they wake up.
    // Modal forms get mrCancel, which ends their nested loops; otherwise Run would have to wait
    // for them.
    terminated_ = true;
    if (runLoop_) static_cast<QEventLoop*>(runLoop_)->quit();
    if (Screen)
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (Screen->Forms(i)->IsModal()) Screen->Forms(i)->SetModalResult(mrCancel);
}

// Handles what is waiting and returns without sleeping. Called from another thread it does
// nothing. Handlers run inside this call, so the caller's form may be closed or changed when it
// returns.
void TApplication::ProcessMessages() {
    if (!IsMainThread()) return;
    Initialize();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    Guarded(this, [] { CheckSynchronize(0); });
}

void TApplication::HandleMessage() {
    Initialize();
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TApplication::DoIdle() {
    // The handler may call ProcessMessages and so fire the timer again; the flag stops that second
    // entry.
    if (inIdle_ || !kv::detail::dispatcher) return;
    inIdle_ = true;
    // Zeroed before the handler runs, so that events arriving during it count as new activity and
    // bring another idle round.
    kv::detail::dispatcher->eventsSinceIdle = 0;
    bool done = true;
    Guarded(this, [&] {
        if (OnIdle) OnIdle(this, done);
    });
    inIdle_ = false;
    // A handler that sets done to false has work left. The timer calls it again after the waiting
    // events, so long work in small pieces leaves the windows responsive.
    if (!done) kv::detail::dispatcher->idleTimer.start();
}

// Made at the first request and owned by the application object: a window control without a form,
// which gives posted messages a target.
HWND TApplication::Handle() {
    if (!window_) {
        Initialize();
        window_ = new TWinControl(this);
        window_->SetName(u"ApplicationWindow");
    }
    return window_->Handle();
}

String TApplication::ExeName() const {
    return kv::detail::FromQString(QCoreApplication::applicationFilePath());
}

bool TApplication::Active() const { return QApplication::activeWindow() != nullptr; }

// Works only while an exception is being handled; otherwise current_exception is null and it
// returns. Rethrowing sorts the exception by type. Clauses are tried in order, so EAbort has to
// stand before the wider std::exception.
void TApplication::HandleException(TObject* Sender) {
    std::exception_ptr p = std::current_exception();
    if (!p) return;
    try {
        std::rethrow_exception(p);
    } catch (const EAbort&) {
        // The silent exception: it ends an action on purpose and is never shown or written.
    } catch (const std::exception& e) {
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    } catch (...) {
        Exception e(u"Unknown exception");
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    }
}

void TApplication::ShowException(const std::exception& e) {
    String msg;
    if (auto* ex = dynamic_cast<const Exception*>(&e))
        msg = ex->Message();
    else
        msg = Utf8ToString(e.what());
    // A full stop is added only if the last character lies above it in code order. "File not
    // found" gets one; a message that ends in ".", "!" or ")" stays as it is.
    if (!msg.empty() && msg.back() > u'.') msg += u".";
    MessageDlg(msg, mtError, mbOK, 0);
}

void TApplication::Minimize() {
    if (mainForm_) mainForm_->SetWindowState(wsMinimized);
}

void TApplication::Restore() {
    if (mainForm_) mainForm_->SetWindowState(wsNormal);
}

void TApplication::BringToFront() {
    if (mainForm_ && mainForm_->Visible()) mainForm_->SetFocus();
}

// ---------------------------------------------------------------------------------------------
// Help

void SetHelpOpener(std::function<bool(const String& url)> opener) { kv::detail::helpOpener = std::move(opener); }

// Looks the number up in helpmap.txt beside the help file, which is read anew at each call. With
// the help file in /opt/app/help the line "120 = pages/start.html" turns 120 into
// /opt/app/help/pages/start.html. The first match wins; an empty result means that there is no
// page.
String HelpPageOf(Integer context) {
    if (!Application || Application->HelpFile().empty()) return {};
    QFileInfo help(kv::detail::ToQString(Application->HelpFile()));
    QDir dir = help.absoluteDir();
    QFile f(dir.filePath(QStringLiteral("helpmap.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        qsizetype eq = line.indexOf(u'=');
        // Skips lines without an equals sign and lines that begin with one, which have no number.
        if (eq <= 0) continue;
        bool ok = false;
        int n = line.left(eq).trimmed().toInt(&ok);
        if (!ok || n != context) continue;
        QString page = line.mid(eq + 1).trimmed();
        if (page.isEmpty()) return {};
        // A full address is returned unchanged; anything else is taken as a path relative to the
        // folder of the help file.
        if (page.contains(QStringLiteral("://"))) return kv::detail::FromQString(page);
        return kv::detail::FromQString(QDir::cleanPath(dir.filePath(page)));
    }
    return {};
}

// Returns false when the number has no page. An opener set through SetHelpOpener gets the address
// in place of the desktop's browser, and its answer is passed on.
bool TApplication::HelpContext(Integer context) {
    String page = HelpPageOf(context);
    if (page.empty()) return false;
    QString p = kv::detail::ToQString(page);
    QUrl url = p.contains(QStringLiteral("://")) ? QUrl(p) : QUrl::fromLocalFile(p);
    String u = kv::detail::FromQString(url.toString());
    if (kv::detail::helpOpener) return kv::detail::helpOpener(u);
    return QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------------------------------------
// Screenshots

bool SaveFormScreenshot(TCustomForm* form, const String& name) {
    // Without the folder in the environment no picture is taken and the result is false, so
    // callers need not test for it.
    const char* dir = std::getenv("KORVANE_SCREENS");
    if (!form || !dir || !*dir) return false;
    QWidget* w = form->impl().widget;
    if (!w) return false;
    // The name becomes one file name inside the folder.
    QString file = kv::detail::ToQString(name);
    for (QChar& ch : file)
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch.unicode() < 0x20) ch = u'_';
    // An empty name and the two names that stand for folders would not give a usable file name.
    if (file.isEmpty() || file == QStringLiteral(".") || file == QStringLiteral("..")) file = QStringLiteral("form");
    QDir d(QString::fromLocal8Bit(dir));
    if (!d.exists() && !QDir().mkpath(d.path())) return false;
    // grab lets the widget paint itself into a pixmap. It therefore works offscreen and when other
    // windows cover the form, and shows no window frame.
    QPixmap pm = w->grab();
    return pm.save(d.filePath(file + QStringLiteral(".png")), "PNG");
}

void SetFormShownHook(std::function<void(TCustomForm*)> hook) { kv::detail::shownHook = std::move(hook); }

namespace {
// Empty means that the platform is asked; a value overrides the answer.
std::optional<bool> transparenzFuerTest;

// Whether a compositing manager owns the selection of screen 0 on the X server of the connection.
bool X11CompositorLaeuft() {
#if QT_CONFIG(xcb)
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    static const char kName[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(kName) - 1, kName), nullptr);
    if (!atom) return false;
    const xcb_atom_t a = atom->atom;
    // xcb replies are allocated with malloc and belong to the caller, so each is freed with
    // std::free after the needed value was copied out.
    std::free(atom);
    if (a == XCB_ATOM_NONE) return false;  // nobody ever claimed it
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, a), nullptr);
    if (!owner) return false;
    const bool da = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return da;
#else
    return false;
#endif
}
}  // namespace

namespace kv::detail {

#if QT_CONFIG(xcb)
namespace {

xcb_connection_t* X11Verbindung() {
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace
#endif

// True only when the X server answers and no live window manager is found. Other platforms, a
// missing connection and a failed first request give false, which leaves the focus to the normal
// way through Qt.
bool X11OhneFensterverwaltung() {
#if QT_CONFIG(xcb)
    xcb_connection_t* c = X11Verbindung();
    if (!c) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return false;
    // Asked with "only if it exists": none means that no manager ever announced itself. Once the
    // atom exists it stays, so it is asked once.
    static xcb_atom_t gemerkt = XCB_ATOM_NONE;
    if (gemerkt == XCB_ATOM_NONE) {
        static const char kName[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(kName) - 1, kName), nullptr);
        if (!atom) return false;
        gemerkt = atom->atom;
        std::free(atom);
        // A missing atom is not remembered: a window manager may start later, so the next call
        // asks again.
        if (gemerkt == XCB_ATOM_NONE) return true;
    }
    const xcb_atom_t a = gemerkt;
    // The root names the manager's check window, and that window names itself while it lives.
    auto pruefFenster = [c, a](xcb_window_t w) -> xcb_window_t {
        // Length 1 counts 32-bit units, so exactly one window number is read. A missing property
        // or one of another format fails the test below and counts as no window.
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, a, XCB_ATOM_WINDOW, 0, 1), nullptr);
        if (!r) return XCB_WINDOW_NONE;
        xcb_window_t v = XCB_WINDOW_NONE;
        if (r->format == 32 && xcb_get_property_value_length(r) >= 4)
            v = *static_cast<const xcb_window_t*>(xcb_get_property_value(r));
        std::free(r);
        return v;
    };
    const xcb_window_t check = pruefFenster(screen->root);
    // The second question finds a manager that ended without cleaning up: the root still names its
    // check window, but that window is gone and no longer names itself.
    return check == XCB_WINDOW_NONE || pruefFenster(check) != check;
#else
    return false;
#endif
}

void AktiviereFenster(QWidget* w, bool heben) {
    if (!w) return;
    // FokusZurueck passes false, so the window that inherits the focus keeps its place in the
    // stack.
    if (heben) w->raise();
    w->activateWindow();
#if QT_CONFIG(xcb)
    // Qt asks the server with the time of the last event it read; a focus change after that (the
    // server's own when a focused window went) makes the server drop the request. Without a
    // window manager the focus is set here at the current time, as the manager would.
    if (!w->isWindow() || !w->isVisible() || w->isMinimized() || !X11OhneFensterverwaltung()) return;
    xcb_connection_t* c = X11Verbindung();
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(w->winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
#endif
}

// Whether hiding w would leave the keyboard focus with nobody. With a window manager the answer is
// false, as the manager then picks the next window.
bool HaeltFokusOhneFensterverwaltung(QWidget* w) {
#if QT_CONFIG(xcb)
    // winId() below would create a native window for a widget that has none yet, so such a widget
    // is sorted out first.
    if (!w || !w->isWindow() || !w->isVisible() || !w->testAttribute(Qt::WA_WState_Created)) return false;
    if (!X11OhneFensterverwaltung()) return false;
    // Qt's own view comes first and saves a round trip. It can lag behind the server, so a no is
    // checked with the server.
    if (w->isActiveWindow()) return true;
    xcb_connection_t* c = X11Verbindung();
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!r) return false;
    const bool da = r->focus == static_cast<xcb_window_t>(w->winId());
    std::free(r);
    return da;
#else
    (void)w;
    return false;
#endif
}

// Picks the window that inherits the focus from the one going away: an active modal window first,
// because it blocks the others, else the first usable form in the screen's list. gehend itself is
// left out, and if nothing fits the focus is not moved.
void FokusZurueck(const TCustomForm* gehend) {
    QWidget* ziel = nullptr;
    if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible() && (!gehend || m != gehend->impl().widget))
        ziel = m;
    // The screen keeps its forms with the one active last in front.
    for (Integer i = 0; !ziel && Screen && i < Screen->FormCount(); ++i) {
        TCustomForm* f = Screen->Forms(i);
        QWidget* w = f->impl().widget;
        if (f == gehend || f->Parent() || !f->Visible() || !w || !w->isVisible() || w->isMinimized()) continue;
        ziel = w;
    }
    if (ziel) AktiviereFenster(ziel, false);
}

}  // namespace kv::detail

bool FensterTransparenzVerfuegbar() {
    if (transparenzFuerTest) return *transparenzFuerTest;
    kv::detail::EnsureQtApp();
    const QString p = QGuiApplication::platformName();
    if (p == QLatin1String("xcb")) return X11CompositorLaeuft();
    // Wayland, Windows and macOS always compose; the framebuffer, VNC and offscreen platforms never.
    return p == QLatin1String("wayland") || p.startsWith(QLatin1String("wayland-")) || p == QLatin1String("windows") ||
           p == QLatin1String("cocoa");
}

void SetzeFensterTransparenzFuerTest(std::optional<bool> verfuegbar) { transparenzFuerTest = verfuegbar; }

bool ScreenPicture(TBitmap& into) {
    kv::detail::EnsureQtApp();
    std::vector<QWidget*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized()) fenster.push_back(w);
    // With no window to show, the caller's bitmap is left untouched.
    if (fenster.empty()) return false;
    const auto& folge = kv::detail::dispatcher->stackOrder;
    // A window that the dispatcher has not noted gets 0 and is drawn at the very back. The stable
    // sort keeps such windows in the order Qt listed them.
    auto rang = [&](QWidget* w) {
        auto it = folge.find(w);
        return it == folge.end() ? 0ul : it->second;
    };
    std::stable_sort(fenster.begin(), fenster.end(), [&](QWidget* a, QWidget* b) { return rang(a) < rang(b); });
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect flaeche = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    into.SetPixelFormat(pf32bit);
    into.SetSize(flaeche.width(), flaeche.height());
    QImage& bild = kv::gfx::NativeImage(into);
    bild.fill(Qt::black);
    const bool transparent = FensterTransparenzVerfuegbar();
    QPainter p(&bild);
    for (QWidget* w : fenster) {
        // Opacity counts only where the platform blends windows, so the picture shows a
        // half-transparent form as solid where the user would see it solid.
        p.setOpacity(transparent ? w->windowOpacity() : 1.0);
        // Subtracting the screen's origin turns desktop coordinates into picture coordinates: on a
        // screen that starts at x 1920, a window at 2000 is drawn at 80.
        p.drawPixmap(w->frameGeometry().topLeft() - flaeche.topLeft(), w->grab());
    }
    return true;
}

bool SaveScreenScreenshot(const String& name) {
    const char* dir = std::getenv("KORVANE_SCREENS");
    if (!dir || !*dir) return false;
    TBitmap b;
    if (!ScreenPicture(b)) return false;
    QString file = kv::detail::ToQString(name);
    for (QChar& ch : file)
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch.unicode() < 0x20) ch = u'_';
    if (file.isEmpty() || file == QStringLiteral(".") || file == QStringLiteral("..")) file = QStringLiteral("screen");
    QDir d(QString::fromLocal8Bit(dir));
    if (!d.exists() && !QDir().mkpath(d.path())) return false;
    return kv::gfx::NativeImage(b).save(d.filePath(file + QStringLiteral(".png")), "PNG");
}

// ---------------------------------------------------------------------------------------------
// TScreen

TScreen::TScreen() : TComponent(nullptr) {}
TScreen::~TScreen() = default;

TCustomForm* TScreen::Forms(Integer index) const {
    if (index < 0 || index >= FormCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return forms_[size_t(index)];
}

TWinControl* TScreen::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

TStrings& TScreen::Fonts() {
    // Filled at the first request and then kept, so fonts installed while the program runs do not
    // appear.
    if (!fonts_) {
        kv::detail::EnsureQtApp();
        fonts_ = std::make_unique<TStringList>();
        fonts_->AddStrings(InstalledFontNames());
        fonts_->SetSorted(true);
    }
    return *fonts_;
}

void TScreen::AddForm(TCustomForm* f) { forms_.push_back(f); }

// Also clears the active form, so ActiveForm and ActiveControl do not lead to a destroyed form.
void TScreen::RemoveForm(TCustomForm* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    if (activeForm_ == f) activeForm_ = nullptr;
}

void TScreen::SetActiveForm(TCustomForm* f) {
    if (f == activeForm_) return;
    activeForm_ = f;
    // The active form moves to the front of the list, as the window order has it.
    auto it = std::find(forms_.begin(), forms_.end(), f);
    // The forms before it move back by one and keep their order: A, B, C becomes C, A, B when C is
    // activated. FokusZurueck relies on this order to find the form used last.
    if (it != forms_.end()) std::rotate(forms_.begin(), it, it + 1);
    if (OnActiveFormChange) OnActiveFormChange(this);
}

// Rebuilds the list at each query, so plugged or unplugged monitors are noticed. The old TMonitor
// objects are destroyed with it: a pointer is good only until the next monitor query, so copy what
// is needed longer.
void TScreen::UpdateMonitors() const {
    monitors_.clear();
    auto add = [this](const TRect& b, const TRect& w, bool primary) {
        auto m = std::make_unique<TMonitor>();
        m->MonitorNum = Integer(monitors_.size());
        m->BoundsRect = b;
        m->WorkareaRect = w;
        m->Primary = primary;
        monitors_.push_back(std::move(m));
    };
    if (!testMonitors_.empty()) {
        for (const TMonitorInfo& i : testMonitors_) add(i.Bounds, i.WorkArea, i.Primary);
        return;
    }
    kv::detail::EnsureQtApp();
    QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* s : QGuiApplication::screens()) {
        QRect g = s->geometry(), a = s->availableGeometry();
        add(Bounds(g.x(), g.y(), g.width(), g.height()), Bounds(a.x(), a.y(), a.width(), a.height()), s == primary);
    }
    // Guarantees at least one monitor, which lets PrimaryMonitor and DesktopRect use front()
    // without a test.
    if (monitors_.empty()) add(Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), true);
}

void TScreen::SetMonitorList(const std::vector<TMonitorInfo>& monitors) {
    // An empty list goes back to the real screens.
    testMonitors_ = monitors;
    UpdateMonitors();
}

Integer TScreen::MonitorCount() const {
    UpdateMonitors();
    return Integer(monitors_.size());
}

TMonitor* TScreen::Monitors(Integer index) const {
    UpdateMonitors();
    if (index < 0 || index >= Integer(monitors_.size())) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return monitors_[size_t(index)].get();
}

TMonitor* TScreen::PrimaryMonitor() const {
    UpdateMonitors();
    for (auto& m : monitors_)
        if (m->Primary) return m.get();
    // Reached when no monitor is marked primary, which a list given to SetMonitorList can cause.
    return monitors_.front().get();
}

TMonitor* TScreen::MonitorFromPoint(const TPoint& p, TMonitorDefaultTo def) const {
    UpdateMonitors();
    for (auto& m : monitors_)
        if (PtInRect(m->BoundsRect, p)) return m.get();
    if (def == mdNull) return nullptr;
    if (def == mdPrimary) return PrimaryMonitor();
    TMonitor* best = nullptr;
    Int64 bestD = 0;
    for (auto& m : monitors_) {
        const TRect& r = m->BoundsRect;
        // Right and Bottom lie just outside the monitor, hence the + 1. For a monitor from 0 to
        // 1920, x = 1920 is 1 away, x = 2000 is 81 away and x = -5 is 5 away. Squares are enough
        // for comparing, and Int64 holds them without overflow.
        Int64 dx = p.X < r.Left ? r.Left - p.X : (p.X >= r.Right ? p.X - r.Right + 1 : 0);
        Int64 dy = p.Y < r.Top ? r.Top - p.Y : (p.Y >= r.Bottom ? p.Y - r.Bottom + 1 : 0);
        Int64 d = dx * dx + dy * dy;
        if (!best || d < bestD) {
            best = m.get();
            bestD = d;
        }
    }
    return best;
}

// The monitor with the largest overlap wins. A window from x 1800 to 2200 across an edge at 1920
// has 120 columns on the left and 280 on the right, so the right one is taken. On a tie the
// earlier monitor stays.
TMonitor* TScreen::MonitorFromRect(const TRect& r, TMonitorDefaultTo def) const {
    UpdateMonitors();
    TMonitor* best = nullptr;
    Int64 bestArea = 0;
    for (auto& m : monitors_) {
        TRect i;
        if (IntersectRect(i, m->BoundsRect, r)) {
            Int64 a = Int64(i.Width()) * i.Height();
            if (a > bestArea) {
                best = m.get();
                bestArea = a;
            }
        }
    }
    if (best) return best;
    // No overlap at all: the centre of the rectangle decides, and def says what happens when that
    // lies outside every monitor too.
    return MonitorFromPoint({r.Left + r.Width() / 2, r.Top + r.Height() / 2}, def);
}

TMonitor* TScreen::MonitorFromWindow(HWND h, TMonitorDefaultTo def) const {
    TWinControl* c = FindControl(h);
    if (!c) return def == mdNull ? nullptr : PrimaryMonitor();
    TPoint o = c->ClientToScreen({0, 0});
    return MonitorFromRect(Bounds(o.X, o.Y, c->Width(), c->Height()), def);
}

Integer TScreen::Width() const { return PrimaryMonitor()->Width(); }
Integer TScreen::Height() const { return PrimaryMonitor()->Height(); }
TRect TScreen::WorkAreaRect() const { return PrimaryMonitor()->WorkareaRect; }

TRect TScreen::DesktopRect() const {
    UpdateMonitors();
    TRect r = monitors_.front()->BoundsRect;
    // The smallest rectangle around all monitors. One from 0 to 1920 and one to its left from
    // -1280 to 0 give -1280 to 1920, so Left and Top can be negative.
    for (auto& m : monitors_) UnionRect(r, r, m->BoundsRect);
    return r;
}

void TScreen::SetCursor(TCursor c) {
    kv::detail::EnsureQtApp();
    // Qt keeps override cursors on a stack. This flag tells whether our one entry is on it: the
    // first cursor is pushed, later ones replace it, and crDefault takes it off. Pushing each time
    // would need as many restores.
    static bool overridden = false;
    cursor_ = c;
    if (c == crDefault) {
        if (overridden) QApplication::restoreOverrideCursor();
        overridden = false;
        return;
    }
    QCursor cur = kv::detail::CustomCursor(c) ? *kv::detail::CustomCursor(c) : QCursor(kv::detail::CursorShapeOf(c));
    if (overridden)
        QApplication::changeOverrideCursor(cur);
    else
        QApplication::setOverrideCursor(cur);
    overridden = true;
}

HCURSOR TScreen::Cursors(TCursor index) const {
    auto it = cursors_.find(index);
    // 0 means that no cursor was registered under this number.
    return it == cursors_.end() ? 0 : it->second;
}

void TScreen::SetCursors(TCursor index, HCURSOR cursor) { cursors_[index] = cursor; }

HCURSOR LoadCursorFromFile(const String& fileName) {
    kv::detail::EnsureQtApp();
    QPixmap pm(kv::detail::ToQString(fileName));
    // A file that is missing or is not a picture gives 0, which CustomCursor treats as no cursor.
    // On success the new list size is the handle, so the first cursor loaded gets 1.
    if (pm.isNull()) return 0;
    kv::detail::cursorRegistry.push_back(std::make_unique<QCursor>(pm));
    return HCURSOR(kv::detail::cursorRegistry.size());
}
