// Synthesised key and mouse input on the real widgets.
#include "platform/vcl/input_sim.h"

#include "platform/vcl/qt/vcl_qt.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QCursor>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <memory>

using kv::detail::ControlImpl;

namespace kv::test {

namespace {

// Builds Qt key, mouse and wheel events and hands them to the widgets behind the controls with
// sendEvent, so the handlers have run by the time a call returns. Keys go to the widget KeyTarget
// picks, pointer events to the one MouseTarget finds under the point. The file dialog helper works
// the other way round: it only arms a timer, whose ticks fill in the dialog once that runs its
// event loop, and leaves the outcome in a flag that DateiDialogGetippt reads.
Qt::KeyboardModifiers ModifiersOf(TShiftState s) {
    Qt::KeyboardModifiers m = Qt::NoModifier;
    if (s & ssShift) m |= Qt::ShiftModifier;
    if (s & ssCtrl) m |= Qt::ControlModifier;
    if (s & ssAlt) m |= Qt::AltModifier;
    return m;
}

// The focused widget may be an inner part of c, which is why Qt is asked for it after SetFocus.
// When the focus is nowhere or in another control, the key still goes to the widget of c itself.
QWidget* KeyTarget(TWinControl* c) {
    if (!c->Focused() && c->CanFocus()) c->SetFocus();
    QWidget* w = QApplication::focusWidget();
    if (!w || ControlImpl::ControlOf(w) != c) w = c->impl().widget;
    return w;
}

// The innermost widget of c at the point, and the point in its co-ordinates.
QWidget* MouseTarget(TControl* c, Integer X, Integer Y, QPointF& local) {
    QWidget* w = c->impl().widget;
    QPoint p(X, Y);
    // A child that belongs to another control lying on c is passed over, so the event reaches c
    // with the point unchanged.
    if (QWidget* inner = w->childAt(p); inner && ControlImpl::ControlOf(inner) == c) {
        local = inner->mapFrom(w, p);
        return inner;
    }
    local = p;
    return w;
}

void SendMouse(TControl* c, QEvent::Type t, Integer X, Integer Y, Qt::MouseButton b, TShiftState shift) {
    QPointF local;
    QWidget* w = MouseTarget(c, X, Y, local);
    // Qt reports the buttons held after the event, so a press includes its own button and a
    // release no longer does. Moves sent from here have none held; ZieheMaus builds its own event
    // for that.
    Qt::MouseButtons held = t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(t, local, w->mapToGlobal(local), t == QEvent::MouseMove ? Qt::NoButton : b, held, ModifiersOf(shift));
    QApplication::sendEvent(w, &e);
}

Qt::MouseButton QtButton(TMouseButton b) {
    return b == mbRight ? Qt::RightButton : b == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

}  // namespace

void DrueckeTaste(TWinControl* c, Word vk, TShiftState shift, Char ch) {
    kv::detail::EnsureQtApp();
    QWidget* w = KeyTarget(c);
    int key = kv::detail::QtKeyFromVirtualKey(vk);
    QString text = ch ? QString(QChar(ch)) : QString();
    QKeyEvent press(QEvent::KeyPress, key, ModifiersOf(shift), text);
    QApplication::sendEvent(w, &press);
    // The press may have moved the focus or freed the control.
    QWidget* now = QApplication::focusWidget();
    QKeyEvent release(QEvent::KeyRelease, key, ModifiersOf(shift), text);
    // A press that moved the focus, such as Tab, has its release delivered to the newly focused
    // widget, as with a real keyboard.
    QApplication::sendEvent(now ? now : w, &release);
}

void TippeText(TWinControl* c, const String& text) {
    for (Char ch : text) {
        Word vk = 0;
        TShiftState shift = 0;
        // Virtual key codes of letters are the upper-case character codes: both a and A give 0x41,
        // and only A adds the shift key.
        if (ch >= u'a' && ch <= u'z') vk = Word(ch - u'a' + u'A');
        else if (ch >= u'A' && ch <= u'Z') {
            vk = Word(ch);
            shift = ssShift;
        } else if (ch >= u'0' && ch <= u'9') vk = Word(ch);
        else if (ch == u' ') vk = VK_SPACE;
        else if (ch == u',') vk = VK_OEM_COMMA;
        else if (ch == u'.') vk = VK_OEM_PERIOD;
        else if (ch == u'-') vk = VK_OEM_MINUS;
        if (vk == 0) {
            TippeZeichen(c, ch);  // as the keyboard reports a character without a key of its own
            continue;
        }
        // The target is chosen anew for each character, so c gets the focus back if a handler
        // moved it away, provided c can take it.
        DrueckeTaste(c, vk, shift, ch);
    }
}

void TippeZeichen(TWinControl* c, Char ch, TShiftState shift, bool altGr) {
    kv::detail::EnsureQtApp();
    QWidget* w = KeyTarget(c);
    const QChar zeichen(ch);
    // Qt names a key by the character it types, upper case for letters.
    const int key = zeichen.isLetter() ? int(zeichen.toUpper().unicode()) : int(ch);
    // An upper-case ch does not add the shift key by itself; the caller passes it. For ä the key
    // is 0xC4, the code of Ä, while the text stays ä.
    Qt::KeyboardModifiers m = ModifiersOf(shift);
    if (altGr) m |= Qt::GroupSwitchModifier;
    const QString text(zeichen);
    QKeyEvent press(QEvent::KeyPress, key, m, text);
    QApplication::sendEvent(w, &press);
    QWidget* now = QApplication::focusWidget();
    QKeyEvent release(QEvent::KeyRelease, key, m, text);
    QApplication::sendEvent(now ? now : w, &release);
}

void KlickeMaus(TControl* c, Integer X, Integer Y, TMouseButton button, TShiftState shift) {
    kv::detail::EnsureQtApp();
    SendMouse(c, QEvent::MouseButtonPress, X, Y, QtButton(button), shift);
    SendMouse(c, QEvent::MouseButtonRelease, X, Y, QtButton(button), shift);
}

void DrueckeMaus(TControl* c, Integer X, Integer Y, TShiftState shift) {
    kv::detail::EnsureQtApp();
    SendMouse(c, QEvent::MouseButtonPress, X, Y, Qt::LeftButton, shift);
}

void LasseMausLos(TControl* c, Integer X, Integer Y, TShiftState shift) {
    kv::detail::EnsureQtApp();
    SendMouse(c, QEvent::MouseButtonRelease, X, Y, Qt::LeftButton, shift);
}

void DoppelklickeMaus(TControl* c, Integer X, Integer Y) {
    kv::detail::EnsureQtApp();
    SendMouse(c, QEvent::MouseButtonPress, X, Y, Qt::LeftButton, 0);
    SendMouse(c, QEvent::MouseButtonRelease, X, Y, Qt::LeftButton, 0);
    // Qt delivers the second press of a double click as this event instead of a press. It is sent
    // explicitly because events passed to sendEvent skip Qt's own double-click detection.
    SendMouse(c, QEvent::MouseButtonDblClick, X, Y, Qt::LeftButton, 0);
    SendMouse(c, QEvent::MouseButtonRelease, X, Y, Qt::LeftButton, 0);
}

void BewegeMaus(TControl* c, Integer X, Integer Y) {
    kv::detail::EnsureQtApp();
    QWidget* w = c->impl().widget;
    QCursor::setPos(w->mapToGlobal(QPoint(X, Y)));
    // The pointer's jump leaves the control it stood over before (enter and leave come queued):
    // they arrive first, as they would before the move itself.
    QCoreApplication::processEvents();
    SendMouse(c, QEvent::MouseMove, X, Y, Qt::NoButton, 0);
}

void ZieheMaus(TControl* c, Integer X, Integer Y) {
    kv::detail::EnsureQtApp();
    QPointF local;
    QWidget* w = MouseTarget(c, X, Y, local);
    QCursor::setPos(w->mapToGlobal(local.toPoint()));
    // A move changes no button, so the first button argument is empty, and the second one tells
    // the handlers that the left button is still down.
    QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void DreheMausrad(TControl* c, Integer X, Integer Y, Integer delta) {
    kv::detail::EnsureQtApp();
    QPointF local;
    QWidget* w = MouseTarget(c, X, Y, local);
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

namespace {
bool g_dateiDialogGetippt = false;
}  // namespace

void TippeInNaechstenDateiDialog(const String& pfad, int ms) {
    kv::detail::EnsureQtApp();
    g_dateiDialogGetippt = false;
    // The application owns the timer, so it outlives this call and does not leak if the program
    // ends before a dialog opens.
    auto* t = new QTimer(QApplication::instance());
    t->setInterval(20);
    const QString text = QString::fromStdU16String(pfad);
    // Number of ticks to wait: 5000 ms gives 5000 / 20 + 1 = 251. It is shared through a pointer
    // because the lambda cannot change its captured copies.
    auto rest = std::make_shared<int>(ms / 20 + 1);
    QObject::connect(t, &QTimer::timeout, t, [t, text, rest] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            if (--*rest <= 0) t->deleteLater();
            return;
        }
        // Stopped at once, since the click below may open a nested event loop, for example for a
        // question about overwriting, and another tick there would type the path again. Deletion
        // is deferred because this code runs in the timer's own slot.
        t->stop();
        t->deleteLater();
        auto* feld = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!feld) return;
        feld->setFocus();
        feld->clear();
        // The path arrives in one piece, as an input method or a paste gives it: typed key by key,
        // the dialog's completion would take every folder of it for a file name of its own.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(feld, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        QApplication::sendEvent(feld, &release);
        // Set before the button is pressed, so it says that the path was typed, not that the
        // dialog accepted it.
        g_dateiDialogGetippt = true;
        // The completion list that typing opened goes, as a user's Escape would close it; then the
        // dialog's "Open" button is pressed.
        if (QCompleter* c = feld->completer(); c && c->popup()) c->popup()->hide();
        if (auto* knoepfe = dlg->findChild<QDialogButtonBox*>())
            if (QPushButton* ok = knoepfe->button(dlg->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                              : QDialogButtonBox::Open)) {
                ok->click();
                return;
            }
        // Reached only when the dialog has no button box or lacks the expected button; Return in
        // the name field then stands in for the click.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(feld, &enter);
    });
    // Returns without waiting. Ticks arrive only while an event loop runs, normally the one of the
    // dialog the caller opens next.
    t->start();
}

bool DateiDialogGetippt() { return g_dateiDialogGetippt; }

}  // namespace kv::test
