/*
 * Drives controls by building Qt mouse, enter, leave and key events and sending them straight to
 * the control's widget, and reads back its picture and the visibility of its scroll bars.
 * QApplication::sendEvent delivers synchronously, so handlers have already run when a call
 * returns. Such a handler may destroy the control, so sequences of several events check its alive
 * flag between steps. Coordinates are relative to the widget.
 */
#include "platform/vcl/control_probe.h"

#include "platform/vcl/qt/vcl_qt.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

namespace kv::test {

namespace {

Qt::MouseButton QtButton(TMouseButton b) {
    switch (b) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

// As in Qt's own events, held is the state after the event: a press includes its button, a release
// no longer does.
void Sende(TControl* c, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, Integer x, Integer y) {
    if (!c) return;
    QWidget* w = c->impl().widget;
    if (!w) return;
    QPointF p(x, y);
    QMouseEvent e(type, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void MausDruecken(TControl* c, TMouseButton b, Integer x, Integer y) {
    Sende(c, QEvent::MouseButtonPress, QtButton(b), QtButton(b), x, y);
}

void MausLoslassen(TControl* c, TMouseButton b, Integer x, Integer y) {
    Sende(c, QEvent::MouseButtonRelease, QtButton(b), Qt::NoButton, x, y);
}

void MausKlick(TControl* c, TMouseButton b, Integer x, Integer y) {
    // Holding a share of the flag keeps it readable after the control is gone.
    std::shared_ptr<bool> alive = c->impl().alive;
    MausDruecken(c, b, x, y);
    if (*alive) MausLoslassen(c, b, x, y);
}

// Sends press, release, double-click, release, the order Qt gives for a real double click.
void MausDoppelklick(TControl* c, Integer x, Integer y) {
    std::shared_ptr<bool> alive = c->impl().alive;
    MausKlick(c, mbLeft, x, y);
    if (*alive) Sende(c, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, x, y);
    if (*alive) MausLoslassen(c, mbLeft, x, y);
}

// A move has no causing button; links only marks the left one as held, as in a drag.
void MausBewegen(TControl* c, Integer x, Integer y, bool links) {
    Sende(c, QEvent::MouseMove, Qt::NoButton, links ? Qt::LeftButton : Qt::NoButton, x, y);
}

void MausHinein(TControl* c, Integer x, Integer y) {
    if (!c || !c->impl().widget) return;
    QWidget* w = c->impl().widget;
    QPointF p(x, y);
    QEnterEvent e(p, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
}

void MausHinaus(TControl* c) {
    if (!c || !c->impl().widget) return;
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(c->impl().widget, &e);
}

// Modifiers travel only as flags, without key events of their own, and the events carry no text.
void Taste(TWinControl* c, Word vk, TShiftState shift) {
    if (!c || !c->impl().widget) return;
    Qt::KeyboardModifiers m = Qt::NoModifier;
    if (shift & ssShift) m |= Qt::ShiftModifier;
    if (shift & ssCtrl) m |= Qt::ControlModifier;
    if (shift & ssAlt) m |= Qt::AltModifier;
    const int key = kv::detail::QtKeyFromVirtualKey(vk);
    std::shared_ptr<bool> alive = c->impl().alive;
    QKeyEvent druck(QEvent::KeyPress, key, m);
    QApplication::sendEvent(c->impl().widget, &druck);
    if (!*alive) return;
    QKeyEvent los(QEvent::KeyRelease, key, m);
    QApplication::sendEvent(c->impl().widget, &los);
}

// Copies the picture through an in-memory PNG; dest stays untouched when false is returned.
bool ControlBild(TControl* c, TBitmap& dest) {
    if (!c || !c->impl().widget) return false;
    QImage img = c->impl().widget->grab().toImage();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "PNG")) return false;
    dest.LoadFromBytes(std::string(bytes.constData(), size_t(bytes.size())));
    return true;
}

bool ScrollBalkenGezeigt(TWinControl* c, bool vertikal) {
    auto* sa = c ? qobject_cast<QAbstractScrollArea*>(c->impl().widget) : nullptr;
    if (!sa) return false;
    // isVisible is also false while a parent is hidden, so the window must be shown first.
    return (vertikal ? sa->verticalScrollBar() : sa->horizontalScrollBar())->isVisible();
}

}  // namespace kv::test
