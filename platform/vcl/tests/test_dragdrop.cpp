// Drag and drop between controls, driven by real mouse events on the widgets, and files dropped
// onto a window that accepts them.
#include "common/vcl_test_support.h"
#include "platform/vcl/dragdrop.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

using kv::test::Pump;

namespace {

// The widget that gets the mouse events of a control (a list's viewport).
QWidget* MouseWidget(TControl* c) {
    QWidget* w = c->impl().widget;
    // A scroll area receives its mouse input through its viewport, so events sent to the outer
    // widget would not take the path of a real click. The cast gives null for other widgets, which
    // are then used directly.
    if (auto* sa = qobject_cast<QAbstractScrollArea*>(w)) return sa->viewport();
    return w;
}

// Sends a mouse event to the widget of `to` at the screen point `global` (the pressed widget keeps
// getting the moves, as with the window system's grab).
void Mouse(TControl* to, QEvent::Type t, QPoint global, Qt::MouseButton b = Qt::LeftButton,
           Qt::MouseButtons held = Qt::LeftButton) {
    QWidget* w = MouseWidget(to);
    // The local position is computed from the receiving widget even when the point lies over
    // another control, so it may fall outside that widget. The held buttons describe the state
    // after the event, which is why releases pass Qt::NoButton.
    QMouseEvent e(t, w->mapFromGlobal(QPointF(global)), QPointF(global), b, held, Qt::NoModifier);
    // sendEvent delivers synchronously: the handlers have finished when it returns, so the event
    // can live on the stack and the log can be checked at once.
    QApplication::sendEvent(w, &e);
}

QPoint ScreenOf(TControl* c, int x, int y) {
    // Lets the tests give points in the coordinates of the control under the mouse, the same ones
    // its drag handlers are expected to log.
    TPoint p = c->ClientToScreen({x, y});
    return {p.X, p.Y};
}

std::string Name(TObject* o) {
    // A null object, as passed when a drag ends without a target, also fails the cast and becomes
    // "nil". Characters are narrowed one by one, so control names must be plain ASCII.
    auto* c = dynamic_cast<TComponent*>(o);
    return c ? std::string(c->Name().begin(), c->Name().end()) : std::string("nil");
}

// A form with a dragging list, a list that accepts from it, and a panel without drag handlers. The
// handlers append to one shared log, so a test can compare the exact order of calls across
// controls as well as their arguments.
struct DragTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 400, 300);
        // The form owns the controls and deletes them, so the raw pointers in the fixture are
        // valid only as long as the form is.
        left = new TListBox(form.get());
        left->SetName(u"left");
        left->SetParent(form.get());
        left->SetBounds(10, 10, 150, 200);
        left->Items().SetCommaText(u"Call,Datum,Band");
        // In automatic mode the list starts the drag itself once the mouse has moved far enough,
        // with no call to BeginDrag.
        left->SetDragMode(dmAutomatic);
        right = new TListBox(form.get());
        right->SetName(u"right");
        right->SetParent(form.get());
        right->SetBounds(200, 10, 150, 200);
        refuser = new TPanel(form.get());
        refuser->SetName(u"refuser");
        refuser->SetParent(form.get());
        refuser->SetBounds(10, 230, 100, 40);
        // The tests work with screen points, so the window is shown and events are processed
        // before any point is converted.
        form->Show();
        Pump(20);
        right->OnDragOver = [this](TObject* s, TObject* src, Integer x, Integer y, TDragState st, bool& accept) {
            // The drag state is logged as a number; in the expected logs 0 is entering, 1 is
            // leaving and 2 is moving.
            log.push_back("over " + Name(s) + " " + Name(src) + " " + std::to_string(st) + " " +
                          std::to_string(x) + "," + std::to_string(y));
            accept = src == left;
        };
        right->OnDragDrop = [this](TObject* s, TObject* src, Integer x, Integer y) {
            // Also records whether the source still counts as dragging during the drop. The
            // expected 0 means the drag state is cleared before this handler runs.
            log.push_back("drop " + Name(s) + " " + Name(src) + " " + std::to_string(x) + "," + std::to_string(y) +
                          " dragging " + std::to_string(left->Dragging()));
        };
        left->OnEndDrag = [this](TObject* s, TObject* target, Integer x, Integer y) {
            log.push_back("end " + Name(s) + " " + Name(target) + " " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    std::unique_ptr<TForm> form;
    TListBox* left = nullptr;
    TListBox* right = nullptr;
    TPanel* refuser = nullptr;
    std::vector<std::string> log;
};

TEST_F(DragTest, AutomaticDragFromAListDropsOnTheAcceptingList) {
    // Aims inside the second item, so the selection check can tell a press that selected it from
    // an untouched list.
    TRect item = left->ItemRect(1);
    QPoint start = ScreenOf(left, item.Left + 5, item.Top + 3);
    Mouse(left, QEvent::MouseButtonPress, start);
    EXPECT_EQ(left->ItemIndex(), 1);  // the press still selects
    Mouse(left, QEvent::MouseMove, start + QPoint(2, 1));
    EXPECT_FALSE(left->Dragging());  // below the threshold
    // This single move passes the threshold and lands on the other list. It starts the drag and
    // produces two log entries at 20,30, first state 0 and then state 2.
    Mouse(left, QEvent::MouseMove, ScreenOf(right, 20, 30));
    EXPECT_TRUE(left->Dragging());
    Mouse(left, QEvent::MouseMove, ScreenOf(right, 25, 40));
    Mouse(left, QEvent::MouseButtonRelease, ScreenOf(right, 25, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(left->Dragging());
    EXPECT_EQ(left->ItemIndex(), 1);  // the moves over other items did not change the selection
    // The release asks the target once more at its own point before dropping, hence the repeated
    // 25,40 entry. The drop comes next, and the source hears of the end last.
    std::vector<std::string> want = {
        "over right left 0 20,30", "over right left 2 20,30",  // enter, then move
        "over right left 2 25,40",
        "over right left 2 25,40",  // the release point
        "drop right left 25,40 dragging 0",
        "end left right 25,40",
    };
    EXPECT_EQ(log, want);
}

TEST_F(DragTest, RefusedDropsAndCancelledDragsEndWithoutTarget) {
    bool clicked = false;
    left->OnClick = [&](TObject*) { clicked = true; };
    // A press and release without moving is a click and no drag.
    QPoint start = ScreenOf(left, 10, 5);
    Mouse(left, QEvent::MouseButtonPress, start);
    Mouse(left, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(log.empty());

    // Over a control without OnDragOver: nothing takes it.
    Mouse(left, QEvent::MouseButtonPress, start);
    // The panel refuses, but the drag goes on: only the cursor changes, and the mouse could still
    // move to a control that accepts.
    Mouse(left, QEvent::MouseMove, ScreenOf(refuser, 10, 10));
    EXPECT_TRUE(left->Dragging());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    Mouse(left, QEvent::MouseButtonRelease, ScreenOf(refuser, 10, 10), Qt::LeftButton, Qt::NoButton);
    // The target is nil, yet the point is relative to the panel under the mouse. Measured from the
    // source list it would lie far lower, as the panel starts at 230 and the list at 10.
    EXPECT_EQ(log, (std::vector<std::string>{"end left nil 10,10"}));
    // The override cursor applies to the whole application, so it must be removed at the end of a
    // drag, refused ones included.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Escape over the accepting list: it hears the leave, nothing drops.
    log.clear();
    Mouse(left, QEvent::MouseButtonPress, start);
    Mouse(left, QEvent::MouseMove, ScreenOf(right, 30, 30));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), kv::detail::CursorShapeOf(crDrag));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the list widget itself and not to its viewport, unlike the mouse events.
    QApplication::sendEvent(left->impl().widget, &esc);
    EXPECT_FALSE(left->Dragging());
    // The button is still down after Escape, so a release follows. It must add nothing to the log:
    // the drag has already ended.
    Mouse(left, QEvent::MouseButtonRelease, ScreenOf(right, 30, 30), Qt::LeftButton, Qt::NoButton);
    // Escape adds the last two entries: state 1 tells the accepting list that the drag has left
    // it, and the source then gets its end with nil.
    EXPECT_EQ(log, (std::vector<std::string>{"over right left 0 30,30", "over right left 2 30,30",
                                             "over right left 1 30,30", "end left nil 30,30"}));
}

TEST_F(DragTest, ManualDragOfAGraphicControlOntoAnother) {
    auto* shape = new TShape(form.get());
    shape->SetName(u"shape");
    shape->SetParent(form.get());
    shape->SetBounds(150, 230, 30, 30);
    auto* sheet = new TPaintBox(form.get());
    sheet->SetName(u"sheet");
    sheet->SetParent(form.get());
    sheet->SetBounds(200, 220, 150, 60);
    // Passing true starts the drag right away, within the press itself, so no threshold has to be
    // crossed.
    shape->OnMouseDown = [shape](TObject*, TMouseButton, TShiftState, Integer, Integer) { shape->BeginDrag(true); };
    std::string dropped;
    sheet->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& accept) { accept = true; };
    sheet->OnDragDrop = [&](TObject* s, TObject* src, Integer x, Integer y) {
        dropped = Name(s) + " " + Name(src) + " " + std::to_string(x) + "," + std::to_string(y);
    };
    Mouse(shape, QEvent::MouseButtonPress, ScreenOf(shape, 5, 5));
    EXPECT_TRUE(shape->Dragging());  // at once, without a move
    Mouse(shape, QEvent::MouseMove, ScreenOf(sheet, 40, 12));
    Mouse(shape, QEvent::MouseButtonRelease, ScreenOf(sheet, 40, 12), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dropped, "sheet shape 40,12");
    // The lookup takes a screen point and works without a drag in progress, since the release
    // above has already ended this one.
    EXPECT_EQ(FindDragTarget({ScreenOf(sheet, 1, 1).x(), ScreenOf(sheet, 1, 1).y()}, false), sheet);
}

// Sends a native drop of the files at the local point of the form.
bool DropFilesOn(TForm* form, const QStringList& paths, QPoint at) {
    // The events only refer to the mime data and do not take ownership, so it has to outlive both
    // of them and is deleted by hand at the end.
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    QWidget* w = form->impl().widget;
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // Read from the enter event alone. The drop is sent even after a refusal, so a caller can also
    // check that a window which does not accept files ignores it.
    bool taken = enter.isAccepted();
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    delete mime;
    return taken;
}

TEST(DroppedFiles, ReachWMDropFilesWithNamesAndPoint) {
    TForm form(nullptr);
    form.SetBounds(50, 50, 300, 200);
    form.Show();
    std::vector<String> names;
    UINT count = 0, cut = 0;
    // Room for five characters and the terminator, so that a longer name has to be cut.
    Char small[6] = {};
    TPoint pt;
    bool inClient = false;
    HDROP seen = 0;
    form.SetMessageHandler(WM_DROPFILES, [&](TMessage& m) {
        HDROP h = HDROP(m.WParam);
        seen = h;
        // The index 0xFFFFFFFF asks for the number of files instead of a name.
        count = DragQueryFile(h, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            // Without a buffer the call returns the length excluding the terminator, so the buffer
            // gets one more element. For "/tmp/b.jpg" that is 10 characters and 11 elements.
            UINT len = DragQueryFile(h, i, nullptr, 0);
            std::vector<Char> buf(len + 1);
            DragQueryFile(h, i, buf.data(), len + 1);
            names.emplace_back(buf.data(), len);
        }
        // "/tmp/bild eins.png" does not fit: five characters are copied, giving "/tmp/", and the
        // return value counts those five and not the full length.
        cut = DragQueryFile(h, 0, small, 6);
        inClient = DragQueryPoint(h, pt);
        // Releases the handle, so every query has to come before it. The copy in seen is kept to
        // show that later queries return nothing.
        DragFinish(h);
    });

    // Not accepted yet: nothing arrives.
    EXPECT_FALSE(DropFilesOn(&form, {"/tmp/a.png"}, {10, 10}));
    EXPECT_EQ(count, 0u);

    DragAcceptFiles(form.Handle(), true);
    EXPECT_TRUE(DropFilesOn(&form, {"/tmp/bild eins.png", "/tmp/b.jpg"}, {40, 30}));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(names, (std::vector<String>{u"/tmp/bild eins.png", u"/tmp/b.jpg"}));
    EXPECT_EQ(cut, 5u);
    EXPECT_EQ(String(small), u"/tmp/");
    EXPECT_TRUE(inClient);
    EXPECT_EQ(pt, (TPoint{40, 30}));
    // The handle is gone after the message.
    EXPECT_EQ(DragQueryFile(seen, 0xFFFFFFFF, nullptr, 0), 0u);
    EXPECT_EQ(DragQueryFileName(seen, 0), String());

    // Something that is not a file is refused; switching off stops the files.
    count = 0;
    auto* mime = new QMimeData;
    mime->setText("text");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.impl().widget, &enter);
    EXPECT_FALSE(enter.isAccepted());
    delete mime;
    DragAcceptFiles(form.Handle(), false);
    DropFilesOn(&form, {"/tmp/c.png"}, {5, 5});
    EXPECT_EQ(count, 0u);
}

}  // namespace
