// The Qt side of the window layer, for platform/ code and the layer's tests only.
#pragma once

#include "platform/gfx/qt/gfx_qt.h"
#include "platform/vcl/controls.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCursor;
class QKeyEvent;
class TMenuItem;
class TPopupMenu;
class QMouseEvent;

namespace kv::detail {

// What a control holds of Qt. The widget belongs to the control: it is deleted by the control and
// never by a Qt parent (children are detached before their parent's widget goes).
struct ControlImpl {
    TControl* owner = nullptr;
    QWidget* widget = nullptr;     // the native widget
    QWidget* container = nullptr;  // where child controls' widgets go (the widget itself by default)
    bool pressedInside = false;    // a left press started inside (click detection)
    bool clickFromNative = false;  // the widget reports clicks itself (buttons, check boxes)
    bool keysHandled = false;      // re-sent key events bypass the key handlers
    // The font the control was last sized with: a change of colour alone resizes nothing.
    QFont sizedFont;
    bool sized = false;
    // Context of every signal connection to the control: deleted first when the control goes,
    // so no signal reaches a control that is gone.
    std::unique_ptr<QObject> guard = std::make_unique<QObject>();
    // False once the control is gone: event code that ran a handler checks it before going on.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // Replaces the native widget (the old one is deleted) and wires it to the control.
    static void SetWidget(TControl* c, QWidget* w, QWidget* container = nullptr);
    // Lets events of a helper widget (viewport, inner edit) reach the control's handlers.
    static void Watch(TControl* c, QWidget* w);
    static TControl* ControlOf(const QObject* o);
    static void ParentChanged(TControl* c);
};

// A plain widget that paints through its control (TCustomControl/TGraphicControl) and reports
// size changes of windows.
class ControlWidget : public QWidget {
public:
    explicit ControlWidget(TControl* c, QWidget* parent = nullptr);
    TControl* control;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Paints the control on the given painter (widget size).
void PaintControl(TControl* c, QPainter& p, QSize size);

// Key codes between Qt and the program's VK codes.
Word VirtualKeyFromQt(const QKeyEvent* e);
int QtKeyFromVirtualKey(Word vk);
TShiftState ShiftFromQt(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton);

QString ToQString(const String& s);
String FromQString(const QString& s);

// Creates the Qt application on first use (offscreen when no display is set) and marks the UI
// thread. All window code calls it before touching widgets.
void EnsureQtApp();
// The widget that stands for the window with this handle, or nullptr.
QWidget* WidgetOf(HWND h);
// Handle table: a new handle for the control, and its release when the control goes.
HWND AllocateHandle(TWinControl* c);
void ReleaseHandle(HWND h);
// Runs a posted message on the UI thread (Application's OnMessage first, then the window).
void DeliverPosted(const TMsg& msg);
// Application's OnMessage, set by the application object; answers whether it handled the message.
extern std::function<bool(TMsg&)> ApplicationMessageHook;

// A cursor registered with Screen->SetCursors, or nullptr.
const QCursor* CustomCursor(TCursor c);
// Answers a modal form through the test responder when one is installed (dialogs.cpp).
void RespondToModalForm(TCustomForm* form);
// Asks the test responder which item of a shown pop-up menu to choose (dialogs.cpp): false when
// no responder takes it; chosen stays nullptr when the menu is dismissed.
bool RespondToMenu(TPopupMenu* menu, TMenuItem*& chosen);
// Runs a handler called from a native event; exceptions go to Application->HandleException.
void Guarded(TObject* sender, const std::function<void()>& f);
// The cursor shape of a TCursor.
Qt::CursorShape CursorShapeOf(TCursor c);

// The keyboard focus between top-level windows (forms.cpp). Where a window manager runs, it hands
// the focus to the window a program activates and to the one below a window that closes. On X11
// without one (a bare X server: Xvfb, a kiosk) nobody does: the server's focus stays where it
// was or falls back to the root window, and a box shown over the main window gets no keys.
// True on X11 when no window manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool X11OhneFensterverwaltung();
// Activates the top-level widget (raised first when `heben`). On X11 without a window manager
// the X input focus goes to it at once, at the server's current time. UI thread.
void AktiviereFenster(QWidget* w, bool heben = true);
// Before the top-level widget of `gehend` hides: whether it holds the keyboard focus, so that
// FokusZurueck hands it on afterwards. False where a window manager does that. UI thread.
bool HaeltFokusOhneFensterverwaltung(QWidget* w);
// The focus goes to the window below: the open modal form, else the form that was active last,
// shown and not minimised (forms other than `gehend`). UI thread.
void FokusZurueck(const TCustomForm* gehend);

// AnimateWindow (animate.cpp) tells the hook the visible part of the window at each frame, in the
// window's own co-ordinates (tests); an empty function removes it.
void SetAnimationFrameHook(std::function<void(HWND, const TRect&)> hook);

// Drag and drop (dragdrop.cpp): the screen point of the last mouse press, for a drag that starts
// from it; the native drop of files on a control that accepts them (answers whether it was taken).
void NoteMousePosition(QPoint global);
bool HandleFileDrop(TControl* c, QObject* watched, QEvent* e);

}  // namespace kv::detail
