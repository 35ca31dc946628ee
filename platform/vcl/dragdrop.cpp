// Drag and drop between controls (one drag at a time, run by an application-wide event filter
// while it lasts) and files dropped from the desktop.
#include "platform/vcl/dragdrop.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

using kv::detail::ControlImpl;
using kv::detail::Guarded;

namespace {

// Pixels, used when BeginDrag gets a negative Threshold.
constexpr Integer kDragThreshold = 5;

// Origin for the threshold test, stored by NoteMousePosition and read by BeginDrag. The null point
// (0, 0) counts as not set, and BeginDrag then takes the cursor position.
QPoint lastPress;

class DragFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The source and target pointers are each paired with a shared alive flag, because event handlers
// may free controls during the drag. Check the flag before following the pointer.
struct Drag {
    TControl* source = nullptr;
    std::shared_ptr<bool> sourceAlive;
    bool started = false;  // false while waiting for the threshold
    QPoint start;
    Integer threshold = kDragThreshold;
    TControl* target = nullptr;
    std::shared_ptr<bool> targetAlive;
    bool accepted = false;
    // In the target's client co-ordinates. Done reuses it as the place of the drop or of the final
    // leave.
    TPoint targetPos;
    bool cursorSet = false;
};

// Set from BeginDrag until Finish. Event handlers can end the drag, so code that has called one
// tests this again before going on.
std::unique_ptr<Drag> current;
DragFilter* dragFilter = nullptr;

bool TargetAlive() { return current && current->target && current->targetAlive && *current->targetAlive; }

// Qt stacks override cursors. Only the first call pushes one and later calls replace it, so the
// single restore in Finish is enough.
void SetDragCursor(bool accepted) {
    Qt::CursorShape shape = kv::detail::CursorShapeOf(accepted ? current->source->DragCursor() : crNoDrop);
    if (current->cursorSet) QApplication::changeOverrideCursor(QCursor(shape));
    else QApplication::setOverrideCursor(QCursor(shape));
    current->cursorSet = true;
}

// Takes the drag state away (Dragging is false from here on) and answers it.
std::unique_ptr<Drag> Finish() {
    std::unique_ptr<Drag> d = std::move(current);
    if (dragFilter) qApp->removeEventFilter(dragFilter);
    if (d && d->cursorSet) QApplication::restoreOverrideCursor();
    return d;
}

// The drag is marked as started before the handler runs, so an EndDrag inside OnStartDrag goes
// through Done as a real drag. The cursor stays on "no drop" until the first MoveTo finds an
// accepting target.
void Start() {
    current->started = true;
    if (*current->sourceAlive) current->source->impl().pressedInside = false;
    TControl* src = current->source;
    Guarded(src, [src] { src->DoStartDrag(); });
    if (current && *current->sourceAlive) SetDragCursor(false);
}

// Tells the old target dsDragLeave, the new one dsDragEnter and then dsDragMove, all for the same
// pointer position. The answers to leave and enter are ignored; only the one to dsDragMove decides
// acceptance.
void MoveTo(QPoint global) {
    TPoint pos{global.x(), global.y()};
    TControl* t = FindDragTarget(pos, false);
    TControl* src = current->source;
    // The alive test also catches a new control that was created at the address of a freed target.
    if (t != current->target || !TargetAlive()) {
        if (TargetAlive()) {
            TControl* old = current->target;
            TPoint p = old->ScreenToClient(pos);
            Guarded(old, [&] { old->DragOver(src, p.X, p.Y, dsDragLeave); });
            if (!current) return;
        }
        current->target = t;
        current->targetAlive = t ? t->impl().alive : nullptr;
        current->accepted = false;
        if (t) {
            TPoint p = t->ScreenToClient(pos);
            Guarded(t, [&] { t->DragOver(src, p.X, p.Y, dsDragEnter); });
            if (!current) return;
        }
    }
    bool accept = false;
    if (TargetAlive()) {
        TControl* tg = current->target;
        current->targetPos = tg->ScreenToClient(pos);
        TPoint p = current->targetPos;
        Guarded(tg, [&] { accept = tg->DragOver(src, p.X, p.Y, dsDragMove); });
        if (!current) return;
    }
    // The handler may accept and free its own control in the same call, hence the second look at
    // the alive flag.
    current->accepted = accept && TargetAlive();
    SetDragCursor(current->accepted);
}

// Ends the drag; with drop over an accepting control it is dropped there.
void Done(bool drop) {
    // These three values are read first, since Finish empties the state that TargetAlive looks at.
    bool wasStarted = current->started;
    bool accepted = drop && current->accepted && TargetAlive();
    bool leave = !accepted && TargetAlive();
    // The state goes before the handlers run, so a drop or end handler may call BeginDrag for a
    // new drag without being turned away.
    std::unique_ptr<Drag> d = Finish();
    // A drag still waiting for its threshold ends silently: no leave, drop or end event.
    if (!wasStarted) return;
    TControl* src = *d->sourceAlive ? d->source : nullptr;
    TControl* tg = d->target;
    TPoint p = d->targetPos;
    if (leave) Guarded(tg, [&] { tg->DragOver(src, p.X, p.Y, dsDragLeave); });
    if (accepted) Guarded(tg, [&] { tg->DragDrop(src, p.X, p.Y); });
    // DragDrop may have freed the target. OnEndDrag then gets nullptr as target, just as after a
    // refused or cancelled drag.
    bool tgAlive = d->targetAlive && *d->targetAlive;
    if (src && *d->sourceAlive)
        Guarded(src, [&] { src->DoEndDrag(accepted && tgAlive ? tg : nullptr, p.X, p.Y); });
}

// Installed on the application, so it sees the events of every widget. Before the threshold is
// reached events still go to the widgets; once the drag has started, mouse moves, presses and
// releases are swallowed here.
bool DragFilter::eventFilter(QObject* watched, QEvent* e) {
    // Window events pass: the window system's side hands them on to the widgets.
    if (!current || !watched->isWidgetType()) return false;
    if (!*current->sourceAlive) {
        Finish();
        return false;
    }
    switch (e->type()) {
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint g = me->globalPosition().toPoint();
        if (!current->started) {
            // The button was let go without the filter seeing the release, so the waiting drag is
            // dropped.
            if (!(me->buttons() & Qt::LeftButton)) {
                Finish();
                return false;
            }
            // Enough travel on one axis starts the drag. With a threshold of 5, an offset of (4,
            // 4) still waits while (5, 0) starts.
            if (std::abs(g.x() - current->start.x()) < current->threshold &&
                std::abs(g.y() - current->start.y()) < current->threshold)
                return false;
            Start();
            if (!current) return true;
        }
        MoveTo(g);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (!current->started) {
            if (me->button() == Qt::LeftButton) Finish();
            return false;
        }
        if (me->button() != Qt::LeftButton) return true;
        // Brings target and acceptance up to date for the point of release. The handlers it calls
        // may end the drag, hence the test on the next line.
        MoveTo(me->globalPosition().toPoint());
        if (current) Done(true);
        return true;
    }
    // Pressing any further button during a started drag cancels it.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!current->started) return false;
        Done(false);
        return true;
    case QEvent::KeyPress:
        if (current->started && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            Done(false);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Dropped files, by handle; a handle lives until DragFinish or the end of its WM_DROPFILES.
struct DropFiles {
    std::vector<String> files;
    TPoint point;
    bool inClient = true;
};
std::map<HDROP, DropFiles> drops;
// Starts at 1, so 0 is not handed out as the first handle.
HDROP nextDrop = 1;

std::vector<String> LocalFiles(const QMimeData* m) {
    std::vector<String> files;
    if (!m || !m->hasUrls()) return files;
    for (const QUrl& u : m->urls())
        if (u.isLocalFile()) files.push_back(kv::detail::FromQString(u.toLocalFile()));
    return files;
}

}  // namespace

namespace kv::detail {

void NoteMousePosition(QPoint global) { lastPress = global; }

// Answers true when the event is dealt with, also when it is refused. The caller must pass only a
// drag enter, drag move or drop event, because e is cast to QDropEvent unchecked.
bool HandleFileDrop(TControl* c, QObject* watched, QEvent* e) {
    auto* wc = dynamic_cast<TWinControl*>(c);
    if (!wc || watched != c->impl().widget || !c->impl().widget->property("kvAcceptFiles").toBool()) return false;
    auto* de = static_cast<QDropEvent*>(e);
    if (LocalFiles(de->mimeData()).empty()) {
        de->ignore();
        return true;
    }
    // Enter and move are only accepted here; without that Qt would not deliver the drop.
    if (e->type() != QEvent::Drop) {
        de->acceptProposedAction();
        return true;
    }
    de->acceptProposedAction();
    HDROP h = nextDrop++;
    DropFiles& d = drops[h];
    d.files = LocalFiles(de->mimeData());
    QPoint p = de->position().toPoint();
    d.point = {p.x(), p.y()};
    d.inClient = PtInRect(c->ClientRect(), d.point);
    std::shared_ptr<bool> alive = c->impl().alive;
    Guarded(c, [&] { c->Perform(WM_DROPFILES, WPARAM(h), 0); });
    // Does nothing if the handler has already called DragFinish.
    drops.erase(h);
    return true;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// TControl's drag

void TControl::BeginDrag(bool Immediate, Integer Threshold) {
    if (current) return;
    if (!dragFilter) dragFilter = new DragFilter;
    current = std::make_unique<Drag>();
    current->source = this;
    current->sourceAlive = impl_->alive;
    // With 0 the distance test can't hold the drag back, so the first mouse move starts it.
    current->threshold = Threshold < 0 ? kDragThreshold : Threshold;
    current->start = lastPress.isNull() ? QCursor::pos() : lastPress;
    qApp->installEventFilter(dragFilter);
    // Comes last because OnStartDrag may already call EndDrag, which needs the filter and state in
    // place.
    if (Immediate) Start();
}

void TControl::EndDrag(bool Drop) {
    if (current && current->source == this) Done(Drop);
}

bool TControl::Dragging() const { return current && current->started && current->source == this; }

// Without a handler the control refuses. With one, accept starts as true, so a handler that leaves
// it alone accepts.
bool TControl::DragOver(TObject* Source, Integer X, Integer Y, TDragState State) {
    if (!OnDragOver) return false;
    bool accept = true;
    OnDragOver(this, Source, X, Y, State, accept);
    return accept;
}

void TControl::DragDrop(TObject* Source, Integer X, Integer Y) {
    if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, Integer X, Integer Y) {
    if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::DoStartDrag() {
    if (OnStartDrag) OnStartDrag(this);
}

// ---------------------------------------------------------------------------------------------

TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled) {
    kv::detail::EnsureQtApp();
    // Climbs from the innermost widget. Widgets that belong to no control, hidden controls and
    // (unless allowed) disabled ones give way to their parents.
    for (QWidget* w = QApplication::widgetAt(Pos.X, Pos.Y); w; w = w->parentWidget()) {
        TControl* c = ControlImpl::ControlOf(w);
        if (!c || !c->Showing()) continue;
        if (!AllowDisabled && !c->IsEnabled()) continue;
        return c;
    }
    return nullptr;
}

void DragAcceptFiles(HWND hwnd, bool accept) {
    TWinControl* c = FindControl(hwnd);
    QWidget* w = c ? c->impl().widget : nullptr;
    if (!w) return;
    // Qt's own flag lets the events arrive; the property is what HandleFileDrop checks.
    w->setProperty("kvAcceptFiles", accept);
    w->setAcceptDrops(accept);
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, Char* lpszFile, UINT cch) {
    auto it = drops.find(hDrop);
    if (it == drops.end()) return 0;
    const std::vector<String>& files = it->second.files;
    if (iFile == 0xFFFFFFFFu) return UINT(files.size());
    if (iFile >= files.size()) return 0;
    const String& f = files[iFile];
    if (!lpszFile) return UINT(f.size());
    if (cch == 0) return 0;
    // One place is kept for the closing zero: with cch 4, at most 3 characters are copied and 3 is
    // answered.
    UINT n = std::min<UINT>(UINT(f.size()), cch - 1);
    std::copy_n(f.data(), n, lpszFile);
    lpszFile[n] = 0;
    return n;
}

String DragQueryFileName(HDROP hDrop, UINT iFile) {
    auto it = drops.find(hDrop);
    if (it == drops.end() || iFile >= it->second.files.size()) return String();
    return it->second.files[iFile];
}

// pt is left as it was for an unknown handle.
bool DragQueryPoint(HDROP hDrop, TPoint& pt) {
    auto it = drops.find(hDrop);
    if (it == drops.end()) return false;
    pt = it->second.point;
    return it->second.inClient;
}

void DragFinish(HDROP hDrop) { drops.erase(hDrop); }
