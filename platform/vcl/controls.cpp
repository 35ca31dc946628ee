// Controls: geometry, layout, inheritance of font and colour, events and the native widgets.
#include "platform/vcl/controls.h"

#include "platform/gfx/qt/gfx_qt.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace kv::detail {

// Joins controls to native Qt widgets and carries events, layout and looks between them. A watched
// widget stores its control as a property; one shared event filter looks it up, translates the Qt
// event and calls the control's methods, which run the program's handlers. Since a handler may
// free its control or form, the event code keeps a shared alive flag and stops once it is false.
// The other way round, setters change the control's fields and then pass bounds, font, colours and
// visibility to the widget. Parents lay out their children and hand font, colour and hints to
// those that follow them.
QString ToQString(const String& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// Both string types hold UTF-16, so the units are copied unchanged; the length goes along, which
// keeps null characters inside the text.
String FromQString(const QString& s) {
    return String(reinterpret_cast<const Char*>(s.utf16()), static_cast<size_t>(s.size()));
}

// Qt leaves the released button out of the held ones, so on a release Shift does not name the
// button that went up.
TShiftState ShiftFromQt(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    // AltGr (the third level of the keyboard) is reported as Ctrl and Alt held together, as the
    // Windows keyboard reports it, so that no handler takes it for a plain key.
    if (m & Qt::GroupSwitchModifier) s |= ssCtrl | ssAlt;
    if (b & Qt::LeftButton) s |= ssLeft;
    if (b & Qt::RightButton) s |= ssRight;
    if (b & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

namespace {
struct KeyPair {
    int qt;
    Word vk;
};
// Read in both directions, and the first match wins, so the order matters for keys that share a
// code: VK_TAB goes back to Key_Tab and not Key_Backtab, VK_RETURN to Key_Return, VK_OEM_PLUS to
// Key_Plus and VK_OEM_102 to Key_Less.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE}, {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Help, VK_HELP},
    {Qt::Key_Meta, VK_LWIN}, {Qt::Key_Menu, VK_APPS}, {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL}, {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Equal, VK_OEM_PLUS}, {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2}, {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4}, {Qt::Key_Backslash, VK_OEM_5}, {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7}, {Qt::Key_Less, VK_OEM_102}, {Qt::Key_Greater, VK_OEM_102},
    {Qt::Key_Asterisk, VK_MULTIPLY},
};
}  // namespace

Word VirtualKeyFromQt(const QKeyEvent* e) {
    int k = e->key();
    // Qt uses the same key for the main block and the keypad and tells them apart by this
    // modifier: Key_5 is '5' without it and VK_NUMPAD0 + 5 with it.
    bool keypad = e->modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return Word(keypad ? VK_NUMPAD0 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0));
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return Word('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return Word(VK_F1 + (k - Qt::Key_F1));
    // Must come before the table, which knows the operators as keys of the main block: Key_Plus
    // would give VK_OEM_PLUS there instead of VK_ADD.
    if (keypad) {
        switch (k) {
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Slash: return VK_DIVIDE;
        case Qt::Key_Period: case Qt::Key_Comma: return VK_DECIMAL;
        default: break;
        }
    }
    for (const KeyPair& p : kKeys)
        if (p.qt == k) return p.vk;
    // Every other key types a character ("{", "(", "&", "%", letters with diacritics, AltGr
    // characters) or is a key without a virtual key: no key code. A character's code would read as
    // a virtual key (( as VK_DOWN, { as VK_F12), and the character reaches the control as text.
    return 0;
}

// The way back for keys sent by the program. Digits of the keypad come out as plain digits, and a
// code outside the ranges and the table, such as VK_ADD, gives 0.
int QtKeyFromVirtualKey(Word vk) {
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + (vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + (vk - VK_NUMPAD0);
    for (const KeyPair& p : kKeys)
        if (p.vk == vk) return p.qt;
    return 0;
}

Qt::CursorShape CursorShapeOf(TCursor c) {
    switch (c) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: case crSQLWait: return Qt::WaitCursor;
    case crDrag: case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

namespace {

TMouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return mbRight;
    if (b == Qt::MiddleButton) return mbMiddle;
    return mbLeft;
}

// Routes the events of every control's widgets to the control.
class ControlEventFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
bool FilterEvent(TControl* c, QObject* watched, QEvent* e);

ControlEventFilter* filter() {
    // Made on first use and not freed here, so that controls destroyed late in the program can
    // still take it off their widgets.
    static ControlEventFilter* f = new ControlEventFilter;
    return f;
}

// The point in the control's own co-ordinates.
QPoint ToControl(TControl* c, QObject* watched, QPoint p) {
    auto* w = qobject_cast<QWidget*>(watched);
    // A form's co-ordinates are those of its client area (below a menu bar).
    QWidget* main = dynamic_cast<TCustomForm*>(c) ? c->impl().container : c->impl().widget;
    // Events may come from an inner part, such as the viewport of a scroll area, whose origin is
    // not that of the control.
    if (w && main && w != main) return w->mapTo(main, p);
    return p;
}

// The accelerator letter of a caption: the character after a single "&", upper-cased; 0 for none.
Char AccelOf(const String& caption) {
    // Stops one short of the end, so a trailing "&" has no letter. "&&" is a written ampersand and
    // both are stepped over: "Save && E&xit" gives X.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        Char ch = caption[i + 1];
        return (ch >= u'a' && ch <= u'z') ? Char(ch - 32) : ch;
    }
    return 0;
}

// Alt + the accelerator letter of a label moves the focus to the label's FocusControl.
bool FocusByAccelerator(TWinControl* root, Word key) {
    // Goes through the tree in control order, children right after their parent, and the first
    // match wins. A hidden container is skipped with its contents.
    for (Integer i = 0; i < root->ControlCount(); ++i) {
        TControl* c = root->Controls(i);
        if (!c->Visible()) continue;
        TWinControl* target = nullptr;
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->ShowAccelChar()) target = l->FocusControl();
        if (auto* t = dynamic_cast<TStaticText*>(c); t && t->ShowAccelChar()) target = t->FocusControl();
        // A label whose target cannot take the focus does not use up the key; the search goes on
        // to the next one.
        if (target && AccelOf(c->Caption()) == Char(key) && target->CanFocus()) {
            target->SetFocus();
            return true;
        }
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            if (FocusByAccelerator(wc, key)) return true;
    }
    return false;
}

// Alt + the accelerator letter of a button's caption clicks the button.
bool ClickByAccelerator(TWinControl* root, Word key) {
    for (Integer i = 0; i < root->ControlCount(); ++i) {
        TControl* c = root->Controls(i);
        if (!c->Visible()) continue;
        const bool knopf = dynamic_cast<TButton*>(c) || dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c) ||
                           dynamic_cast<TSpeedButton*>(c);
        // IsEnabled includes the parents, so a button on a disabled panel is passed over.
        if (knopf && c->IsEnabled() && AccelOf(c->Caption()) == Char(key)) {
            // Returns straight after the click without touching the loop again, because the
            // handler may have freed the button or its parent.
            c->Click();
            return true;
        }
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            if (ClickByAccelerator(wc, key)) return true;
    }
    return false;
}

// Leads one key event through those who may take it, in a fixed order: message hook, short cuts,
// parents, the form's dialog keys, the form with KeyPreview, the control, accelerators and help;
// then the typed character. True ends the event here, false leaves it to the native widget.
// Handlers get the key by reference and set it to 0 to use it up.
bool HandleKey(TWinControl* c, QObject* watched, QKeyEvent* ke, bool press) {
    // Key events that travel up to the parent widget were seen by the focused control already.
    QWidget* fw = QApplication::focusWidget();
    // Without a focus widget the event is let through to the control, so keys sent directly by the
    // program still work.
    if (fw && ControlImpl::ControlOf(fw) != c) return false;
    // A key the focused inner part of the control let through was handled there already.
    if (fw && watched != fw && qobject_cast<QWidget*>(watched) && qobject_cast<QWidget*>(watched)->isAncestorOf(fw))
        return false;
    // Set while a changed character is sent round again below; its handlers have run already.
    if (c->impl().keysHandled) return false;
    TCustomForm* form = GetParentForm(c);
    // The flags are copies of shared pointers and stay readable after the control or form is gone.
    // Without a form the control's own flag stands in for both.
    std::shared_ptr<bool> alive = c->impl().alive;
    std::shared_ptr<bool> formAlive = form ? form->impl().alive : alive;
    auto gone = [&] { return !*alive || !*formAlive; };
    Word key = VirtualKeyFromQt(ke);
    TShiftState shift = ShiftFromQt(ke->modifiers());
    if (!press) {
        // A release without a key code has nothing to report, and characters belong to the press
        // alone.
        if (key == 0) return false;
        if (form && form != c && form->KeyPreview()) {
            form->KeyUp(key, shift);
            // Asked after each handler that could close the form or free the control: going on
            // would use freed objects.
            if (key == 0 || gone()) return true;
        }
        c->KeyUp(key, shift);
        return key == 0 || gone();
    }
    if (key != 0) {
        // The application's message hook sees the key first, as it sees every queued message.
        if (ApplicationMessageHook) {
            // The hook gets the key as a message with the virtual key in wParam; a true answer
            // means that it took it.
            TMsg m{c->Handle(), WM_KEYDOWN, key, 0};
            if (ApplicationMessageHook(m)) return true;
            if (gone()) return true;
        }
        // Menu short cuts come first: the focused control's pop-up menus, then the main menu.
        for (TControl* h = c; h; h = h->Parent())
            if (TPopupMenu* m = h->PopupMenu(); m && m->IsShortCut(key, shift)) return true;
        if (form && form->Menu() && form->Menu()->IsShortCut(key, shift)) return true;
        if (gone()) return true;
        // The parents hear of the key first; one that answers non-zero takes it.
        if (TWinControl* p = c->Parent(); p && p->Perform(CM_CHILDKEY, key, LPARAM(c)) != 0) return true;
        if (gone()) return true;
        if (form && form->DialogKey(key, shift, c)) return true;
        if (form && form != c && form->KeyPreview()) {
            form->KeyDown(key, shift);
            if (key == 0 || gone()) return true;
        }
        // The form has looked first; the control sees the key as the form left it, perhaps changed
        // to another one.
        c->KeyDown(key, shift);
        if (key == 0 || gone()) return true;
        // Alt with a letter or digit the key handlers left: the form offers it to its labels and
        // buttons as an accelerator (CM_DIALOGCHAR, which the form's window procedure may drop).
        if (form && shift == ssAlt && ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) &&
            form->Perform(CM_DIALOGCHAR, key, 0) != 0)
            return true;
        if (gone()) return true;
        // F1 opens the help page of the nearest control (or parent) with a context number.
        if (key == VK_F1 && shift == 0 && Application) {
            for (TControl* h = c; h; h = h->Parent())
                if (h->HelpContext() != 0) {
                    Application->HelpContext(h->HelpContext());
                    return true;
                }
        }
    }
    // Not tied to the key code: a character such as "{" has key 0, skips everything above and
    // still arrives here as text.
    QString text = ke->text();
    if (text.isEmpty()) return false;
    Char ch = text[0].unicode();
    Char orig = ch;
    // The form with KeyPreview may change or drop the character before the control hears of it.
    if (form && form != c && form->KeyPreview()) form->KeyPress(ch);
    if (gone()) return true;
    if (ch != 0) c->KeyPress(ch);
    if (ch == 0 || gone()) return true;
    if (ch != orig) {
        // The handler changed the character: the widget gets the new one instead.
        QKeyEvent changed(QEvent::KeyPress, 0, ke->modifiers(), QString(QChar(ch)));
        // The event passes through the filter again on its way to the widget; this flag keeps the
        // handlers from running a second time.
        c->impl().keysHandled = true;
        QCoreApplication::sendEvent(watched, &changed);
        c->impl().keysHandled = false;
        return true;
    }
    // Nobody changed or took the character, so the native widget handles the original event.
    return false;
}

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* e) {
    TControl* c = ControlImpl::ControlOf(watched);
    if (!c) return false;
    // While a control or one of its parents is being destroyed, its handlers may belong to a
    // window whose own part is already gone (hiding the children sends them a leave event when the
    // pointer stands over them): none of them is called any more.
    for (TControl* h = c; h; h = h->Parent())
        if (h->HasState(csDestroying)) return false;
    bool result = false;
    Guarded(c, [&] { result = FilterEvent(c, watched, e); });
    return result;
}

bool FilterEvent(TControl* c, QObject* watched, QEvent* e) {
    // A ControlWidget has no behaviour of its own, so mouse events end here for it. For native
    // widgets such as buttons and edits the answer is false, and they still act on the event
    // themselves.
    bool own = dynamic_cast<ControlWidget*>(watched) != nullptr;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = ToControl(c, watched, me->position().toPoint());
        // Remembered for the release, which counts as a click just when the press began on this
        // control too.
        if (me->button() == Qt::LeftButton) c->impl().pressedInside = true;
        NoteMousePosition(me->globalPosition().toPoint());
        std::shared_ptr<bool> alive = c->impl().alive;
        c->MouseDown(ButtonOf(me->button()), ShiftFromQt(me->modifiers(), me->buttons()), p.x(), p.y());
        // After the handler, which may have freed the control or begun a drag itself.
        if (*alive && me->button() == Qt::LeftButton && c->DragMode() == dmAutomatic && !c->Dragging())
            c->BeginDrag(false);
        return own;
    }
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = ToControl(c, watched, me->position().toPoint());
        std::shared_ptr<bool> alive = c->impl().alive;
        // Qt sends this in place of the second press, so the press is reported from here, with
        // ssDouble. pressedInside stays unset, and the release that follows makes no second click.
        if (me->button() == Qt::LeftButton) c->DblClick();
        if (!*alive) return true;
        c->MouseDown(ButtonOf(me->button()), ShiftFromQt(me->modifiers(), me->buttons()) | ssDouble,
                     p.x(), p.y());
        return own;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = ToControl(c, watched, me->position().toPoint());
        bool click = me->button() == Qt::LeftButton && c->impl().pressedInside;
        // Cleared before the handlers run, so that a nested event loop in OnClick does not find an
        // old press.
        if (me->button() == Qt::LeftButton) c->impl().pressedInside = false;
        std::shared_ptr<bool> alive = c->impl().alive;
        // A native widget that reports its own clicks sets clickFromNative, and the click is not
        // made twice. The pointer must still be inside: in a width of 75, x 74 clicks and 75 does
        // not. OnClick runs before OnMouseUp.
        if (click && !c->impl().clickFromNative && p.x() >= 0 && p.y() >= 0 && p.x() < c->Width() &&
            p.y() < c->Height())
            c->Click();
        if (!*alive) return true;
        c->MouseUp(ButtonOf(me->button()), ShiftFromQt(me->modifiers(), me->buttons()), p.x(), p.y());
        if (!*alive) return true;
        if (me->button() == Qt::RightButton) {
            // The nearest pop-up menu up the parents opens at the pointer.
            for (TControl* h = c; h; h = h->Parent())
                if (TPopupMenu* m = h->PopupMenu(); m && m->AutoPopup()) {
                    // The component is the control that was clicked, even when the menu belongs to
                    // one of its parents.
                    m->SetPopupComponent(c);
                    QPoint g = me->globalPosition().toPoint();
                    m->Popup(g.x(), g.y());
                    return true;
                }
        }
        return own;
    }
    case QEvent::ContextMenu:
        // The control's own menu, or the one its right click opens, replaces the native one.
        for (TControl* h = c; h; h = h->Parent())
            if (TPopupMenu* m = h->PopupMenu(); m && (h == c || m->AutoPopup())) return true;
        return false;
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = ToControl(c, watched, me->position().toPoint());
        // Moves without a held button arrive as well, because Watch turns on mouse tracking.
        c->MouseMove(ShiftFromQt(me->modifiers(), me->buttons()), p.x(), p.y());
        return own;
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        QPoint g = we->globalPosition().toPoint();
        // The application's message hook sees the wheel as WM_MOUSEWHEEL of the focused control
        // (delta in the high word); it may take it or turn it into a key-down for that control.
        if (ApplicationMessageHook) {
            // The wheel is shown to the hook as a message for the focused control, not the one
            // under the pointer; without an active control the latter is used if it is windowed.
            TWinControl* ziel = Screen ? Screen->ActiveControl() : nullptr;
            if (!ziel) ziel = dynamic_cast<TWinControl*>(c);
            if (ziel) {
                // The delta is signed but travels as the upper 16 bits: -120 is 0xFF88, which
                // makes wParam 0xFF880000.
                const auto delta = static_cast<std::uint16_t>(static_cast<std::int16_t>(we->angleDelta().y()));
                TMsg m{ziel->Handle(), WM_MOUSEWHEEL, WPARAM(delta) << 16, 0};
                if (ApplicationMessageHook(m)) return true;
                // The hook may have rewritten the message in place, window and key included.
                if (m.message == WM_KEYDOWN) {
                    // The key goes to the control's native part, as a typed key would.
                    if (TWinControl* t = FindControl(m.hwnd); t && t->impl().widget) {
                        QWidget* tw = t->impl().widget;
                        // The focused inner part is preferred, since HandleKey drops keys that
                        // reach an outer widget while an inner one holds the focus.
                        if (QWidget* fw = QApplication::focusWidget(); fw && ControlImpl::ControlOf(fw) == t) tw = fw;
                        const int key = QtKeyFromVirtualKey(static_cast<Word>(m.wParam));
                        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                        QApplication::sendEvent(tw, &press);
                        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                        QApplication::sendEvent(tw, &release);
                    }
                    return true;
                }
            }
        }
        // Without a hook that takes it, the wheel goes to the control under the pointer, with the
        // position in screen co-ordinates. The answer decides whether the native widget scrolls
        // too.
        return c->MouseWheel(ShiftFromQt(we->modifiers(), we->buttons()), we->angleDelta().y(),
                             TPoint{g.x(), g.y()});
    }
    case QEvent::Enter:
        c->MouseEnter();
        // Let through, so that native widgets keep their own hover effects.
        return false;
    case QEvent::Leave:
        c->MouseLeave();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Graphic controls have no keyboard input.
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            return HandleKey(wc, watched, static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return HandleFileDrop(c, watched, e);
    case QEvent::FocusIn: {
        auto* fe = static_cast<QFocusEvent*>(e);
        // Focus coming back from a closed pop-up is no move between controls, so the form does not
        // run its focus change.
        if (fe->reason() == Qt::PopupFocusReason) return false;
        if (auto* wc = dynamic_cast<TWinControl*>(c)) {
            if (TCustomForm* f = GetParentForm(wc)) f->FocusChanged(wc);
        }
        return false;
    }
    default:
        return false;
    }
}

}  // namespace

void ControlImpl::Watch(TControl* c, QWidget* w) {
    // A bare pointer without ownership: ~TControl and SetWidget clear it before it can dangle.
    w->setProperty("kvControl", QVariant::fromValue<void*>(c));
    w->installEventFilter(filter());
    w->setMouseTracking(true);
}

// Looks at the object itself and not at its parents; a null object or a widget already let go
// gives null.
TControl* ControlImpl::ControlOf(const QObject* o) {
    if (!o) return nullptr;
    QVariant v = o->property("kvControl");
    return v.isValid() ? static_cast<TControl*>(v.value<void*>()) : nullptr;
}

// Gives the control a native widget, the first one or a replacement. The container is the part
// that holds child widgets, and is the widget itself unless another is named. What the control
// already knows of its looks and state is applied to the new widget at the end.
void ControlImpl::SetWidget(TControl* c, QWidget* w, QWidget* container) {
    ControlImpl& im = c->impl();
    QWidget* old = im.widget;
    im.widget = w;
    im.container = container ? container : w;
    Watch(c, w);
    // Otherwise Qt would offer a mouse event that the widget ignored to the parent widget, and the
    // parent control would report it as its own.
    w->setAttribute(Qt::WA_NoMousePropagation);
    // Mouse events of a scroll area arrive at its viewport, so that needs the filter as well.
    if (auto* sa = qobject_cast<QAbstractScrollArea*>(w)) Watch(c, sa->viewport());
    if (old) {
        // Unhooked first, so that events sent while the old widget goes no longer reach the
        // control.
        old->setProperty("kvControl", QVariant());
        old->removeEventFilter(filter());
        // Child controls' widgets move to the new container.
        if (auto* wc = dynamic_cast<TWinControl*>(c)) {
            // Qt deletes child widgets with their parent, so the children have to move out before
            // the delete below.
            for (TControl* ch : wc->controls_)
                if (ch->impl().widget) ch->impl().widget->setParent(im.container);
        }
        delete old;
    }
    // These are virtual calls; from a constructor they reach the versions of the classes built so
    // far, not those of a class derived further down.
    ParentChanged(c);
    c->FontChanged();
    c->ColorChanged();
    c->SetCursor(c->Cursor());
    if (auto* wc = dynamic_cast<TWinControl*>(c)) wc->SetTabStop(wc->TabStop());
    w->setEnabled(c->Enabled());
}

// Brings the native widget in line with the control's Parent: inside the parent's container, as a
// window of its own, or hidden. Forms manage their window themselves and are left out.
void ControlImpl::ParentChanged(TControl* c) {
    QWidget* w = c->impl().widget;
    if (!w || dynamic_cast<TCustomForm*>(c)) return;
    TWinControl* p = c->Parent();
    if (p && p->impl().container) {
        if (w->parentWidget() != p->impl().container) w->setParent(p->impl().container);
        // Changing the parent of a Qt widget hides it, so place and visibility are set again.
        c->ApplyGeometry();
        w->setVisible(c->Visible());
        // Graphic controls stay below the windowed ones of the same parent.
        if (!dynamic_cast<TWinControl*>(c)) {
            // The list runs from back to front, so the first windowed sibling is the lowest, and
            // lying under it means lying under the others too.
            for (TControl* sib : p->controls_)
                if (dynamic_cast<TWinControl*>(sib) && sib->impl().widget) {
                    w->stackUnder(sib->impl().widget);
                    break;
                }
        }
    } else if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->ParentWindow() != 0) {
        // A control with a window handle as parent but no parent control floats as a frameless
        // window that stays on top and does not take the focus from the program.
        w->setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                  Qt::WindowStaysOnTopHint);
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        c->ApplyGeometry();
        w->setVisible(c->Visible());
    } else {
        w->hide();
        // Taken out of the old parent's widget, which would otherwise delete this one together
        // with itself.
        if (w->parentWidget() || w->isWindow()) w->setParent(nullptr, Qt::Widget);
    }
}

ControlWidget::ControlWidget(TControl* c, QWidget* parent) : QWidget(parent), control(c) {}

void ControlWidget::paintEvent(QPaintEvent*) {
    // Null once the control is destroyed: the widget lives on until the event loop deletes it.
    if (!control) return;
    QPainter p(this);
    PaintControl(control, p, size());
}

// Paints one control without its children on a given painter. The control's own widget uses it,
// and so can other code that wants the control drawn elsewhere, since the canvas is bound to the
// painter just for this call.
void PaintControl(TControl* c, QPainter& p, QSize size) {
    TCanvas* canvas = nullptr;
    if (auto* cc = dynamic_cast<TCustomControl*>(c)) canvas = &cc->Canvas();
    else if (auto* gc = dynamic_cast<TGraphicControl*>(c)) canvas = &gc->Canvas();
    else if (auto* f = dynamic_cast<TCustomForm*>(c)) canvas = &f->Canvas();
    if (canvas) {
        kv::gfx::AttachPainter(*canvas, &p, size);
        SetCanvasStyle(*canvas, c);
        try {
            if (auto* cc = dynamic_cast<TCustomControl*>(c)) cc->PaintWindow();
            else if (auto* gc = dynamic_cast<TGraphicControl*>(c)) gc->PaintWindow();
            else if (auto* f = dynamic_cast<TCustomForm*>(c)) f->PaintWindow();
        } catch (...) {
            // The same cleaning up as on the normal way out, because the painter ends with the
            // caller and the canvas must not keep it.
            canvas->impl().systemColors = nullptr;
            kv::gfx::DetachPainter(*canvas);
            // Reported here and not passed on, as an exception must not travel through Qt's event
            // code.
            if (Application) Application->HandleException(c);
            return;
        }
        canvas->impl().systemColors = nullptr;
        kv::gfx::DetachPainter(*canvas);
        return;
    }
    auto* wc = dynamic_cast<TWinControl*>(c);
    // Windowed controls without a canvas get a plain face, unless they let the parent's show
    // through.
    if (wc && !wc->ParentBackground() && c->Color() != clNone)
        p.fillRect(QRect(QPoint(0, 0), size), kv::gfx::ToQColor(StyledColor(c, c->Color(), false)));
}

}  // namespace kv::detail

using kv::detail::ControlImpl;

// ---------------------------------------------------------------------------------------------
// TMargins

void TMargins::Set(Integer l, Integer t, Integer r, Integer b) {
    // One OnChange for the four values together, and none when they stay the same, which spares
    // the owner a new layout.
    if (l == left_ && t == top_ && r == right_ && b == bottom_) return;
    left_ = l;
    top_ = t;
    right_ = r;
    bottom_ = b;
    if (OnChange) OnChange();
}

// ---------------------------------------------------------------------------------------------
// TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<kv::detail::ControlImpl>()) {
    // Comes first: no Qt widget may be made before the application object exists.
    kv::detail::EnsureQtApp();
    impl_->owner = this;
    // Perform sends messages through this function, so a program can put its own in front and
    // still call WndProc.
    WindowProc = [this](TMessage& m) { WndProc(m); };
    font_.OnChange = [this](TObject*) {
        // A change by the program ends the following of the parent's font. While the parent copies
        // its font down, inFontSync_ is set and the link stays.
        if (!inFontSync_) parentFont_ = false;
        FontChanged();
    };
    margins_.OnChange = [this] {
        if (alignWithMargins_) RequestAlign();
    };
}

TControl::~TControl() {
    // Sets csDestroying, which the event filter checks before it calls a handler.
    Destroying();
    *impl_->alive = false;
    impl_->guard.reset();
    // Leaves the parent while the widget still exists, so the parent's list holds no pointer to a
    // half destroyed control.
    if (parent_) parent_->RemoveControl(this);
    if (QWidget* w = impl_->widget) {
        // Inner parts may carry the pointer and the filter too; each has to forget the control,
        // because the widgets outlive it.
        for (QWidget* part : w->findChildren<QWidget*>()) {
            part->setProperty("kvControl", QVariant());
            part->removeEventFilter(kv::detail::filter());
            if (auto* cw = dynamic_cast<kv::detail::ControlWidget*>(part)) cw->control = nullptr;
        }
        if (auto* cw = dynamic_cast<kv::detail::ControlWidget*>(w)) cw->control = nullptr;
        w->setProperty("kvControl", QVariant());
        w->removeEventFilter(kv::detail::filter());
        impl_->widget = nullptr;
        impl_->container = nullptr;
        // A control may be freed from one of its own handlers (a button's click): the native
        // widget goes when the event loop next runs, hidden and detached until then.
        w->hide();
        if (w->parentWidget()) w->setParent(nullptr);
        w->deleteLater();
    }
}

void TControl::SetParent(TWinControl* AParent) {
    // The parent may name another one to take the control, as a control list does with its
    // template. So the comparison below is made with the real parent.
    if (AParent) AParent = AParent->ChildParent(this);
    if (AParent == parent_) return;
    if (AParent == this) throw EInvalidOperation(u"A control cannot have itself as its parent");
    // Out of the old parent before into the new one: a control stands in one list at a time.
    if (parent_) parent_->RemoveControl(this);
    if (AParent) AParent->InsertControl(this);
}

void TControl::ConstrainSize(Integer& w, Integer& h) const {
    // Zero means no limit. The minimum is applied last and wins over a smaller maximum: Max 100
    // with Min 120 gives 120.
    if (constraints_.MaxWidth > 0 && w > constraints_.MaxWidth) w = constraints_.MaxWidth;
    if (constraints_.MaxHeight > 0 && h > constraints_.MaxHeight) h = constraints_.MaxHeight;
    if (constraints_.MinWidth > 0 && w < constraints_.MinWidth) w = constraints_.MinWidth;
    if (constraints_.MinHeight > 0 && h < constraints_.MinHeight) h = constraints_.MinHeight;
}

void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    ConstrainSize(AWidth, AHeight);
    bool sizeChanged = AWidth != width_ || AHeight != height_;
    bool changed = sizeChanged || ALeft != left_ || ATop != top_;
    // Setting the same bounds ends here, which also stops layout calls from going round in
    // circles.
    if (!changed) return;
    left_ = ALeft;
    top_ = ATop;
    width_ = AWidth;
    height_ = AHeight;
    ApplyGeometry();
    // A move made by the parent's layout keeps the old anchor base; any other one sets a new base
    // from the new place.
    if (!anchorMove_) UpdateAnchorRules();
    if (sizeChanged) Resize();
    // After the control's own Resize, so the parent lays out its children with the final size.
    RequestAlign();
}

void TControl::ApplyGeometry() {
    // The control may hold a negative size, the widget gets 0 instead.
    if (QWidget* w = impl_->widget) w->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

TRect TControl::ClientRect() const { return Rect(0, 0, width_, height_); }

void TControl::SetClientSize(Integer w, Integer h) {
    TRect cr = ClientRect();
    // Adds the missing difference to the outer size. A control 200 wide with 184 inside, asked for
    // 200, becomes 216.
    SetBounds(left_, top_, width_ + (w - cr.Width()), height_ + (h - cr.Height()));
}
void TControl::SetClientWidth(Integer v) { SetClientSize(v, ClientHeight()); }
void TControl::SetClientHeight(Integer v) { SetClientSize(ClientWidth(), v); }

TPoint TControl::ClientOrigin() const {
    // Without a parent the control's own position counts as the screen position.
    if (!parent_) return {left_, top_};
    TPoint p = parent_->ClientOrigin();
    return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(const TPoint& p) const {
    TPoint o = ClientOrigin();
    return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
    TPoint o = ClientOrigin();
    return {p.X - o.X, p.Y - o.Y};
}

TPoint TControl::ClientToParent(const TPoint& p, TWinControl* AParent) const {
    // A null parent means the direct one. The offsets on the way up are added, without that of the
    // target: point (1, 1) in a control at (10, 5) on a panel at (20, 30) is (31, 36) in the
    // panel's parent.
    if (!AParent) AParent = parent_;
    TPoint r = p;
    const TControl* c = this;
    while (c && c != AParent) {
        r.X += c->left_;
        r.Y += c->top_;
        c = c->parent_;
    }
    // The walk ended at the top without meeting the parent asked for.
    if (c != AParent) throw EInvalidOperation(u"Control is not a child of the given parent");
    return r;
}

namespace {
// The anchors that belong to an alignment. AlignControls compares with them to see whether the
// program has chosen others for an aligned control.
TAnchors AnchorAlign(TAlign a) {
    switch (a) {
    case alTop: return akLeft | akTop | akRight;
    case alBottom: return akLeft | akRight | akBottom;
    case alLeft: return akLeft | akTop | akBottom;
    case alRight: return akRight | akTop | akBottom;
    case alClient: return akLeft | akTop | akRight | akBottom;
    default: return akLeft | akTop;
    }
}
}  // namespace

void TControl::SetAlign(TAlign v) {
    if (v == align_) return;
    TAlign old = align_;
    align_ = v;
    anchors_ = AnchorAlign(v);
    bool oldVertical = old == alTop || old == alBottom;
    bool newHorizontal = v == alLeft || v == alRight;
    // Both true is a change from top or bottom to a side, both false the way back. A top bar of
    // 300 x 40 thus becomes 40 wide and 300 high before it is aligned.
    if (oldVertical == newHorizontal && old != alNone && old != alClient && v != alNone && v != alClient)
        SetBounds(left_, top_, height_, width_);  // turning a top bar into a side bar swaps its size
    else
        AdjustSize();
    UpdateAnchorRules();
    // Also when the control is no longer aligned, as the others can then fill its place.
    if (parent_) parent_->AlignControl(this);
}

void TControl::SetAnchors(TAnchors v) {
    if (v == anchors_) return;
    anchors_ = v;
    UpdateAnchorRules();
}

void TControl::SetAlignWithMargins(bool v) {
    if (v == alignWithMargins_) return;
    alignWithMargins_ = v;
    RequestAlign();
}

void TControl::UpdateAnchorRules() {
    if (anchorMove_) return;
    // Left and top anchors need no base. The zero size tells AlignControls that there is nothing
    // to work out.
    if (anchors_ == akDefault) {
        originalParentSize_ = {0, 0};
        return;
    }
    // What X holds depends on the anchors: the width when both sides are held, the left edge when
    // just the right one is, the middle when neither is. With the left side alone it is not read.
    // Y works the same way.
    if (anchors_ & akRight)
        anchorRules_.X = (anchors_ & akLeft) ? width_ : left_;
    else
        anchorRules_.X = left_ + width_ / 2;
    if (anchors_ & akBottom)
        anchorRules_.Y = (anchors_ & akTop) ? height_ : top_;
    else
        anchorRules_.Y = top_ + height_ / 2;
    // The parent's client size that belongs to these values; later sizes are compared with it.
    if (parent_) originalParentSize_ = parent_->ClientRect().BottomRight();
}

void TControl::RequestAlign() {
    // While the parent is laying out, its own SetBounds calls come back through here and are
    // dropped.
    if (parent_ && !parent_->aligning_ && (align_ != alNone || parent_->ArrangesChildren()))
        parent_->AlignControl(this);
}

void TControl::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    if (v) AdjustSize();
}

bool TControl::CanAutoSize(Integer&, Integer&) { return false; }

void TControl::AdjustSize() {
    if (!autoSize_) return;
    Integer w = width_, h = height_;
    // CanAutoSize puts the wanted size into w and h; false means that there is none, and the
    // bounds stay.
    if (!CanAutoSize(w, h)) return;
    // An aligned control keeps the size its alignment gives it in that direction.
    if (align_ == alTop || align_ == alBottom || align_ == alClient) w = width_;
    if (align_ == alLeft || align_ == alRight || align_ == alClient) h = height_;
    SetBounds(left_, top_, w, h);
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    VisibleChanging();
    visible_ = v;
    VisibleChanged();
    // Field and widget have changed by now, so a handler of the message sees the new state.
    Perform(CM_VISIBLECHANGED, v ? 1 : 0, 0);
    // A hidden control gives up its place in the layout and a shown one takes it again.
    if (parent_ && (align_ != alNone || parent_->ArrangesChildren())) parent_->AlignControl(this);
}

void TControl::VisibleChanged() {
    QWidget* w = impl_->widget;
    auto* wc = dynamic_cast<TWinControl*>(this);
    // A widget without a parent would open as a window of its own, so showing waits until there is
    // one.
    if (w && (parent_ || (wc && wc->ParentWindow() != 0))) w->setVisible(visible_);
}

bool TControl::Showing() const {
    if (!visible_) return false;
    // The parents must be visible too, and at the top the native window decides.
    if (parent_) return parent_->Showing();
    return impl_->widget && impl_->widget->isVisible();
}

void TControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    EnabledChanged();
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::EnabledChanged() {
    if (QWidget* w = impl_->widget) w->setEnabled(enabled_);
}

// Asks up to the top, while Enabled gives the control's own setting alone.
bool TControl::IsEnabled() const { return enabled_ && (!parent_ || parent_->IsEnabled()); }

void TControl::SetText(const String& v) {
    // Goes through GetText and SetTextValue and not the field, so that a derived control may keep
    // its text elsewhere.
    if (v == GetText()) return;
    SetTextValue(v);
    Perform(CM_TEXTCHANGED, 0, 0);
    AdjustSize();
    Invalidate();
}

void TControl::SetTextValue(const String& v) { text_ = v; }

void TControl::SetParentFont(bool v) {
    if (v == parentFont_) return;
    parentFont_ = v;
    if (v && parent_) {
        // Marks the copy as the parent's; the font's OnChange would otherwise clear the
        // parentFont_ set just above.
        inFontSync_ = true;
        font_.Assign(parent_->Font());
        inFontSync_ = false;
    }
}

namespace {
// The roles already carry the colour as the widget's own (not inherited) in every group: setting
// them again would only make Qt resolve and propagate the palette once more.
bool PaletteHat(const QPalette& p, std::initializer_list<QPalette::ColorRole> rollen, const QColor& c) {
    for (QPalette::ColorRole r : rollen)
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            if (!p.isBrushSet(g, r) || p.color(g, r) != c) return false;
    return true;
}

// The text roles of the control's widget.
void SetzeTextfarbe(const TControl* c, QWidget* w, QPalette& pal) {
    const QColor fc = kv::gfx::ToQColor(kv::detail::StyledColor(c, kv::detail::WidgetTextfarbe(c), true));
    // Setting a palette makes Qt pass it on and send events, so equal colours end here.
    if (PaletteHat(pal, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, fc)) return;
    pal.setColor(QPalette::WindowText, fc);
    pal.setColor(QPalette::Text, fc);
    pal.setColor(QPalette::ButtonText, fc);
    w->setPalette(pal);
}
}  // namespace

namespace kv::detail {

TColor WidgetTextfarbe(const TControl* c) {
    // Fields and lists write on their own colour, and so do the tab captions of a page control
    // (its tab bar draws the tabs in the control's colour); the captions of check boxes and radio
    // buttons on their parent's face, which their widgets leave showing. Panels and the like may
    // show a picture or their parent's face instead: they keep their colour.
    if (dynamic_cast<const TEdit*>(c) || dynamic_cast<const TMemo*>(c) || dynamic_cast<const TComboBox*>(c) ||
        dynamic_cast<const TListBox*>(c) || dynamic_cast<const TPageControl*>(c))
        return LesbareSchrift(c, c->Font().Color(), c->Color());
    if ((dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TRadioButton*>(c)) && c->Parent())
        return LesbareSchrift(c, c->Font().Color(), c->Parent()->Color());
    return c->Font().Color();
}

}  // namespace kv::detail

void TControl::FontChanged() {
    const QFont qf = kv::gfx::ToQFont(font_);
    // A font that differs in colour alone gives the same QFont, and the control is not measured
    // again. The first call always counts as a change.
    const bool metrik = !impl_->sized || !(impl_->sizedFont == qf);
    impl_->sizedFont = qf;
    impl_->sized = true;
    if (QWidget* w = impl_->widget) {
        // Set when the widget merely inherits an equal font, too, so that a later change of the
        // parent widget's font does not show through.
        if (!w->testAttribute(Qt::WA_SetFont) || !(w->font() == qf)) w->setFont(qf);
        QPalette pal = w->palette();
        SetzeTextfarbe(this, w, pal);
    }
    if (metrik) AdjustSize();
    Invalidate();
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetColor(TColor c) {
    if (c == color_) return;
    color_ = c;
    // A colour of its own ends the following of the parent. Parents therefore write color_
    // directly when they pass theirs on.
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool v) {
    if (v == parentColor_) return;
    parentColor_ = v;
    if (v && parent_ && parent_->Color() != color_) {
        color_ = parent_->Color();
        ColorChanged();
    }
}

void TControl::ColorChanged() {
    // clNone and clDefault name no colour to show, so the widget keeps its palette; repaint and
    // message still follow.
    if (QWidget* w = impl_->widget; w && color_ != clNone && color_ != clDefault) {
        QPalette pal = w->palette();
        QColor c = kv::gfx::ToQColor(kv::detail::StyledColor(this, color_, false));
        if (!PaletteHat(pal, {QPalette::Window, QPalette::Base, QPalette::Button}, c)) {
            pal.setColor(QPalette::Window, c);
            pal.setColor(QPalette::Base, c);
            pal.setColor(QPalette::Button, c);
            w->setPalette(pal);
        }
        SetzeTextfarbe(this, w, pal);  // the text may no longer read on the new colour
    }
    Invalidate();
    Perform(CM_COLORCHANGED, 0, 0);
}

namespace {
String ShortHint(const String& h) {
    // The part before the bar is for the tool tip: "Open|Opens a file" gives "Open". Without a bar
    // the whole text is used.
    auto p = h.find(u'|');
    return p == String::npos ? h : h.substr(0, p);
}
}  // namespace

void TControl::SetHint(const String& v) {
    hint_ = v;
    ApplyHint();
}

bool TControl::ShowHint() const {
    // A control that follows its parent passes the question up; its own flag counts again at the
    // top or after SetShowHint.
    if (parentShowHint_ && parent_) return parent_->ShowHint();
    return showHint_;
}

void TControl::SetShowHint(bool v) {
    showHint_ = v;
    parentShowHint_ = false;
    ApplyHint();
}

void TControl::SetParentShowHint(bool v) {
    parentShowHint_ = v;
    ApplyHint();
}

void TControl::ApplyHint() {
    if (QWidget* w = impl_->widget) w->setToolTip(ShowHint() ? kv::detail::ToQString(ShortHint(hint_)) : QString());
    if (auto* wc = dynamic_cast<TWinControl*>(this))
        for (TControl* c : wc->controls_)
            if (c->parentShowHint_) c->ApplyHint();
}

void TControl::SetCursor(TCursor c) {
    cursor_ = c;
    if (QWidget* w = impl_->widget) {
        // Unset rather than arrow: the widget then shows the cursor of its parent. Custom cursors
        // are looked up before the built-in shapes.
        if (c == crDefault)
            w->unsetCursor();
        else if (const QCursor* cc = kv::detail::CustomCursor(c))
            w->setCursor(*cc);
        else
            w->setCursor(kv::detail::CursorShapeOf(c));
    }
}

void TControl::SetPopupMenu(TPopupMenu* m) {
    if (m == popupMenu_) return;
    // Keeps the notification with the menu in use, so that Notification clears the pointer when
    // the menu is freed first.
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = m;
    if (m) m->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::Invalidate() {
    // Asks for a paint later; several calls before the event loop runs become one.
    if (QWidget* w = impl_->widget) w->update();
}

void TControl::Repaint() {
    // Paints at once, before the call returns, and does nothing for a widget that is not on
    // screen.
    if (QWidget* w = impl_->widget; w && w->isVisible()) w->repaint();
}

void TControl::Update() { Repaint(); }

void TControl::BringToFront() {
    if (parent_) {
        // The end of the list is the front, the order in which controls are painted and searched.
        // The tab order has its own list and stays.
        auto& v = parent_->controls_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        v.push_back(this);
    }
    if (QWidget* w = impl_->widget) w->raise();
}

void TControl::SendToBack() {
    if (parent_) {
        auto& v = parent_->controls_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        // The start of the list is the back.
        v.insert(v.begin(), this);
    }
    if (QWidget* w = impl_->widget) w->lower();
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Runs at once without a queue. Result starts at 0, which is also the answer when nobody
    // handles the message.
    TMessage m{Msg, WParam, LParam, 0};
    if (WindowProc)
        WindowProc(m);
    else
        WndProc(m);
    return m.Result;
}

void TControl::SetMessageHandler(UINT Msg, std::function<void(TMessage&)> handler) {
    if (handler)
        messageHandlers_[Msg] = std::move(handler);
    else
        messageHandlers_.erase(Msg);
}

void TControl::WndProc(TMessage& Message) { Dispatch(Message); }

void TControl::Dispatch(TMessage& Message) {
    auto it = messageHandlers_.find(Message.Msg);
    // A registered handler replaces the default treatment; DefaultHandler is not called after it.
    if (it != messageHandlers_.end()) {
        auto handler = it->second;  // the handler may replace itself
        handler(Message);
        return;
    }
    DefaultHandler(Message);
}

void TControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
        if (OnMouseEnter) OnMouseEnter(this);
        break;
    case CM_MOUSELEAVE:
        if (OnMouseLeave) OnMouseLeave(this);
        break;
    default:
        break;
    }
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

// Goes through a message, so a handler or a replaced WindowProc can keep OnMouseEnter from
// running.
void TControl::MouseEnter() { Perform(CM_MOUSEENTER, 0, 0); }
void TControl::MouseLeave() { Perform(CM_MOUSELEAVE, 0, 0); }

bool TControl::MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    return handled;
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
}

// ---------------------------------------------------------------------------------------------
// TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    padding_.OnChange = [this] { Realign(); };
    ControlImpl::SetWidget(this, new kv::detail::ControlWidget(this));
}

TWinControl::~TWinControl() {
    // Repeated by ~TControl, but set here already, so that removing the children does not start
    // new layouts.
    Destroying();
    // The form forgets a focus inside this control now: once the control's own destructor runs it
    // no longer knows that it was a window control, and a control freed by its owner rather than
    // its parent would stay the form's active control.
    if (TCustomForm* f = GetParentForm(this); f && f != this) f->ForgetFocusIn(this);
    // Children go first (the last first), whoever owns them.
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        // Removed before the delete, so the child no longer has a parent whose list it would
        // change from its destructor.
        RemoveControl(c);
        delete c;
    }
    if (handle_) {
        kv::detail::ReleaseHandle(handle_);
        handle_ = 0;
    }
}

TControl* TWinControl::Controls(Integer index) const {
    if (index < 0 || index >= ControlCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return controls_[size_t(index)];
}

// A control contains itself; null is contained in nothing, so an empty ActiveControl can be passed
// in.
bool TWinControl::ContainsControl(const TControl* c) const {
    while (c) {
        if (c == this) return true;
        c = c->parent_;
    }
    return false;
}

void TWinControl::InsertControl(TControl* c) {
    if (!c || c->parent_ == this) return;
    // Putting a control into its own descendant would close the chain of parents to a ring, and
    // walks up to the top would not end.
    if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->ContainsControl(this))
        throw EInvalidOperation(u"A control cannot be the parent of its own parent");
    controls_.push_back(c);
    // Set before ParentChanged, which reads it to find the container for the widget.
    c->parent_ = this;
    if (auto* wc = dynamic_cast<TWinControl*>(c)) tabList_.push_back(wc);
    ControlImpl::ParentChanged(c);
    if (c->parentFont_) {
        c->inFontSync_ = true;
        c->font_.Assign(font_);
        c->inFontSync_ = false;
    }
    if (c->parentColor_ && c->color_ != color_) {
        // Written directly, since SetColor would end the following of the parent. ColorChanged
        // then carries it further down.
        c->color_ = color_;
        c->ColorChanged();
    }
    c->ApplyHint();
    // Once the parent is known: the anchor base needs its client size.
    c->UpdateAnchorRules();
    if (c->align_ != alNone || ArrangesChildren()) AlignControl(c);
    // A new windowed child comes last in the tab order.
    if (auto* wc = dynamic_cast<TWinControl*>(c); wc && tabList_.size() >= 2) {
        QWidget* prev = tabList_[tabList_.size() - 2]->impl_->widget;
        if (prev && wc->impl_->widget) QWidget::setTabOrder(prev, wc->impl_->widget);
    }
}

void TWinControl::RemoveControl(TControl* c) {
    auto it = std::find(controls_.begin(), controls_.end(), c);
    if (it == controls_.end()) return;
    controls_.erase(it);
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), c), tabList_.end());
    if (TCustomForm* f = GetParentForm(this)) {
        // The form must not keep an active control inside the part that leaves it. This has to
        // happen while the chain of parents is still whole.
        if (auto* wc = dynamic_cast<TWinControl*>(c); wc && wc->ContainsControl(f->ActiveControl()))
            f->SetActiveControl(nullptr);
    }
    // Cleared before ParentChanged, which then hides and detaches the widget.
    c->parent_ = nullptr;
    ControlImpl::ParentChanged(c);
    // The others fill the place left free, unless this parent is being destroyed itself.
    if ((c->align_ != alNone || ArrangesChildren()) && !HasState(csDestroying)) Realign();
}

TControl* TWinControl::FindChildControl(StringView name) const {
    // Direct children only, compared without regard to case; the first match counts.
    for (TControl* c : controls_)
        if (SameText(c->Name(), name)) return c;
    return nullptr;
}

void TWinControl::SetParentWindow(HWND h) {
    if (h == parentWindow_) return;
    parentWindow_ = h;
    if (!parent_) ControlImpl::ParentChanged(this);
}

HWND TWinControl::Handle() {
    // Given out on first request and kept; ~TWinControl returns it.
    if (!handle_) handle_ = kv::detail::AllocateHandle(this);
    return handle_;
}

void TWinControl::EnableAlign() {
    // Calls nest, and the count does not fall below 0. The layouts asked for meanwhile are made up
    // for by a single one at the end.
    if (alignDisabled_ > 0) --alignDisabled_;
    if (alignDisabled_ == 0 && alignPending_) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
    if (alignDisabled_ > 0 || HasState(csDestroying)) {
        alignPending_ = true;
        return;
    }
    // Changes made during a layout do not start a second one inside it.
    if (aligning_) return;
    alignPending_ = false;
    TRect r = ClientRect();
    AlignControls(AControl, r);
}

void TWinControl::AdjustClientRect(TRect& Rect) const {
    Rect.Left += padding_.Left();
    Rect.Top += padding_.Top();
    Rect.Right -= padding_.Right();
    Rect.Bottom -= padding_.Bottom();
}

namespace {
// Sorts controls of one alignment by where they stand, the one nearest the edge first. With equal
// places, top and left keep the list order, while bottom and right put the later one in front.
bool InsertBefore(const TControl* c1, const TControl* c2, TAlign a) {
    switch (a) {
    case alTop: return c1->Top() < c2->Top();
    case alBottom: return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
    case alLeft: return c1->Left() < c2->Left();
    case alRight: return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
    default: return false;
    }
}
}  // namespace

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    bool work = false;
    // Without an alignment or special anchors among the children there is nothing to move.
    for (TControl* c : controls_)
        if (c->align_ != alNone || c->anchors_ != akDefault) work = true;
    if (!work) return;
    // Stays set until the end: each SetBounds below asks this parent for a layout, and
    // RequestAlign drops that.
    aligning_ = true;
    AdjustClientRect(Rect);
    // Taken without the padding, like the size that UpdateAnchorRules stored, so the two can be
    // compared.
    const TPoint parentSize = ClientRect().BottomRight();

    auto doPosition = [&](TControl* c, TAlign a) {
        // For controls without alignment, and for aligned ones whose anchors the program changed.
        if (a == alNone || c->anchors_ != AnchorAlign(a)) {
            if (c->originalParentSize_.X != 0 && c->originalParentSize_.Y != 0) {
                Integer nl = c->left_, nt = c->top_, nw = c->width_, nh = c->height_;
                const TPoint& o = c->originalParentSize_;
                const TPoint& r = c->anchorRules_;
                if (c->anchors_ & akRight) {
                    // The distance to the right edge stays: 100 wide in a parent of 300, now 400,
                    // gives 400 - (300 - 100) = 200.
                    if (c->anchors_ & akLeft) nw = parentSize.X - (o.X - r.X);
                    else nl = parentSize.X - (o.X - r.X);
                } else if (!(c->anchors_ & akLeft)) {
                    // Held at neither side, the middle keeps its share of the width: middle 50 in
                    // 200 moves to 75 in 300.
                    nl = MulDiv(r.X, parentSize.X, o.X) - nw / 2;
                }
                if (c->anchors_ & akBottom) {
                    if (c->anchors_ & akTop) nh = parentSize.Y - (o.Y - r.Y);
                    else nt = parentSize.Y - (o.Y - r.Y);
                } else if (!(c->anchors_ & akTop)) {
                    nt = MulDiv(r.Y, parentSize.Y, o.Y) - nh / 2;
                }
                // Keeps the base of the first placing, so repeated resizing starts from the same
                // numbers and rounding does not add up.
                c->anchorMove_ = true;
                c->SetBounds(nl, nt, nw, nh);
                c->anchorMove_ = false;
            }
            if (a == alNone) return;
        }
        Integer ml = 0, mt = 0, mr = 0, mb = 0;
        if (c->alignWithMargins_) {
            ml = c->margins_.Left();
            mt = c->margins_.Top();
            mr = c->margins_.Right();
            mb = c->margins_.Bottom();
        }
        Integer nw = Rect.Right - Rect.Left - ml - mr;
        // Left and right controls keep their width, and so do the others when less than nothing
        // remains.
        if (nw < 0 || a == alLeft || a == alRight) nw = c->width_;
        Integer nh = Rect.Bottom - Rect.Top - mt - mb;
        if (nh < 0 || a == alTop || a == alBottom) nh = c->height_;
        Integer nl = Rect.Left + ml, nt = Rect.Top + mt;
        switch (a) {
        // What is taken leaves Rect for the next ones: a top bar of 40 in 0 to 300 leaves 40 to
        // 300.
        case alTop: Rect.Top += nh + mt + mb; break;
        case alBottom:
            Rect.Bottom -= nh + mt + mb;
            // Rect.Bottom has already moved up by height and margins, so the control starts just
            // below it.
            nt = Rect.Bottom + mt;
            break;
        case alLeft: Rect.Left += nw + ml + mr; break;
        case alRight:
            Rect.Right -= nw + ml + mr;
            nl = Rect.Right + ml;
            break;
        default: break;
        }
        c->anchorMove_ = true;
        c->SetBounds(nl, nt, nw, nh);
        c->anchorMove_ = false;
        // The control did not take the size it was given (constraints): the rest moves with it.
        if (c->width_ != nw || c->height_ != nh) {
            switch (a) {
            // The difference may have either sign: planned 20 but now 40 high, Rect.Top moves down
            // by another 20.
            case alTop: Rect.Top -= nh - c->height_; break;
            case alBottom: Rect.Bottom += nh - c->height_; break;
            case alLeft: Rect.Left -= nw - c->width_; break;
            case alRight: Rect.Right += nw - c->width_; break;
            case alClient:
                Rect.Right += nw - c->width_;
                Rect.Bottom += nh - c->height_;
                break;
            default: break;
            }
        }
    };

    auto doAlign = [&](TAlign a) {
        std::vector<TControl*> list;
        // The control that caused the layout goes into the list first, and the others are sorted
        // in around it. Hidden ones take no room, but without alignment they still follow their
        // anchors.
        if (AControl && AControl->align_ == a && (a == alNone || AControl->visible_) &&
            std::find(controls_.begin(), controls_.end(), AControl) != controls_.end())
            list.push_back(AControl);
        for (TControl* c : controls_) {
            if (c->align_ != a || (a != alNone && !c->visible_) || c == AControl) continue;
            size_t j = 0;
            while (j < list.size() && !InsertBefore(c, list[j], a)) ++j;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), c);
        }
        // Placed after the sorting is done, because placing changes the edges that it compares.
        for (TControl* c : list) doPosition(c, a);
    };

    // The order shares out the space: top and bottom take the full width, left and right the
    // height between them, client the rest. Controls without alignment come last and move by their
    // anchors alone.
    doAlign(alTop);
    doAlign(alBottom);
    doAlign(alLeft);
    doAlign(alRight);
    doAlign(alClient);
    doAlign(alCustom);
    doAlign(alNone);
    aligning_ = false;
}

void TWinControl::Resize() {
    // Children are in place before OnResize runs.
    Realign();
    TControl::Resize();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* c : controls_) {
        if (!c->parentFont_) continue;
        c->inFontSync_ = true;
        // The child's font reports the change, which runs its FontChanged and so reaches its own
        // children as well.
        c->font_.Assign(font_);
        c->inFontSync_ = false;
    }
}

void TWinControl::ColorChanged() {
    TControl::ColorChanged();
    for (TControl* c : controls_) {
        if (!c->parentColor_ || c->color_ == color_) continue;
        c->color_ = color_;
        c->ColorChanged();
    }
}

void TWinControl::EnabledChanged() {
    TControl::EnabledChanged();
}

void TWinControl::SetTabStop(bool v) {
    tabStop_ = v;
    if (QWidget* w = impl_->widget) {
        // Turning it off leaves other focus policies alone. A plain widget then takes no focus
        // from the user, while a native one can still be clicked into.
        if (v)
            w->setFocusPolicy(Qt::StrongFocus);
        else if (w->focusPolicy() == Qt::StrongFocus || w->focusPolicy() == Qt::TabFocus)
            w->setFocusPolicy(dynamic_cast<kv::detail::ControlWidget*>(w) ? Qt::NoFocus : Qt::ClickFocus);
    }
}

Integer TWinControl::TabOrder() const {
    if (!parent_) return -1;
    auto& l = parent_->tabList_;
    auto it = std::find(l.begin(), l.end(), this);
    return it == l.end() ? -1 : Integer(it - l.begin());
}

void TWinControl::SetTabOrder(Integer v) {
    if (!parent_) return;
    auto& l = parent_->tabList_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // A negative or too large position means the end; the size is that without this control, which
    // was taken out above.
    if (v < 0 || v > Integer(l.size())) v = Integer(l.size());
    l.insert(l.begin() + v, this);
    // The native tab chain follows the list.
    for (size_t i = 0; i + 1 < l.size(); ++i) {
        QWidget* a = l[i]->impl_->widget;
        QWidget* b = l[i + 1]->impl_->widget;
        if (a && b) QWidget::setTabOrder(a, b);
    }
}

bool TWinControl::CanFocus() const {
    // Enabled and visible all the way up, and on a visible form; a control without a form cannot
    // take the focus.
    if (!IsEnabled()) return false;
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    TCustomForm* f = GetParentForm(this);
    return f ? f->Visible() : false;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
    QWidget* w = impl_->widget;
    if (!w) return;
    if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::ClickFocus);
    QWidget* win = w->window();
    if (!win->isActiveWindow()) kv::detail::AktiviereFenster(win, false);
    TCustomForm* f = GetParentForm(this);
    // FocusMoves is compared after setFocus to see whether the native event arrived; in a window
    // that is not active it may not.
    const unsigned moves = f ? f->FocusMoves() : 0;
    w->setFocus(Qt::OtherFocusReason);
    // When the native focus event already ran the move (and maybe a handler sent the focus on),
    // it is not run a second time.
    if (f && f->FocusMoves() == moves) f->FocusChanged(this);
}

bool TWinControl::Focused() const {
    QWidget* w = impl_->widget;
    if (!w) return false;
    QWidget* fw = QApplication::focusWidget();
    // The focus may be on an inner part of the control. A child control with the focus does not
    // count, as its widget names another control.
    return fw && (fw == w || w->isAncestorOf(fw)) && ControlImpl::ControlOf(fw) == this;
}

void TWinControl::SetParentBackground(bool v) {
    parentBackground_ = v;
    Invalidate();
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(Char& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TWinControl::SetRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (QWidget* w = impl_->widget) w->setUpdatesEnabled(on);
}

void TWinControl::DefaultHandler(TMessage& Message) {
    switch (Message.Msg) {
    case CM_DIALOGCHAR: {
        const Word key = static_cast<Word>(Message.WParam);
        // Labels are tried before buttons. Result 1 tells HandleKey that the key is used up.
        Message.Result = kv::detail::FocusByAccelerator(this, key) || kv::detail::ClickByAccelerator(this, key) ? 1 : 0;
        break;
    }
    case CM_CHILDKEY:
        // Climbs from parent to parent until one answers for itself; at the top Result stays 0.
        if (parent_) Message.Result = parent_->Perform(Message.Msg, Message.WParam, Message.LParam);
        break;
    case WM_SETREDRAW:
        SetRedraw(Message.WParam != 0);
        break;
    case WM_ERASEBKGND:
        Message.Result = 1;
        break;
    case WM_PAINT:
        Repaint();
        break;
    case WM_KEYDOWN:
    case WM_KEYUP: {
        // A key message sent to the control reaches its key handling as a pressed key would.
        Word key = static_cast<Word>(Message.WParam);
        TShiftState shift = 0;
        // GetKeyState is negative while the key is held down.
        if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
        if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
        if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
        if (Message.Msg == WM_KEYDOWN) KeyDown(key, shift);
        else KeyUp(key, shift);
        break;
    }
    default:
        TControl::DefaultHandler(Message);
    }
}

// ---------------------------------------------------------------------------------------------
// TCustomControl, TGraphicControl

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {
    // Tells Qt not to clear the area first, as PaintWindow erases the background itself.
    impl_->widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow() {
    // The background is erased through WM_ERASEBKGND (WParam: the canvas), so a control can keep
    // it by answering the message itself.
    Perform(WM_ERASEBKGND, WPARAM(canvas_.get()), 0);
    Paint();
}

void TCustomControl::DefaultHandler(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        auto* dc = reinterpret_cast<TCanvas*>(Message.WParam);
        // With clNone nothing is filled, yet the message still counts as answered.
        if (dc && color_ != clNone) FillRect(dc, Rect(0, 0, width_, height_), color_);
        Message.Result = 1;
        return;
    }
    TWinControl::DefaultHandler(Message);
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TCanvas>()) {
    // Has a widget for painting and the mouse, though it is not a windowed control; ParentChanged
    // keeps it below those.
    ControlImpl::SetWidget(this, new kv::detail::ControlWidget(this));
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintWindow() { Paint(); }

TCustomForm* GetParentForm(const TControl* c) {
    TCustomForm* found = nullptr;
    while (c) {
        // Does not stop at the first form: for a form placed inside another, the outermost one is
        // the answer. The control itself counts if it is a form.
        if (auto* f = dynamic_cast<const TCustomForm*>(c)) found = const_cast<TCustomForm*>(f);
        c = c->Parent();
    }
    return found;
}
