// Drop-down menus painted by the program: columns, pictures, check marks, owner drawing, sub-menus,
// keys and the mouse.
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/menus_qt.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/styles.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace kv::detail {

namespace {

constexpr int kBorder = 1, kPad = 2;  // frame of a drop-down
constexpr int kSeparatorHeight = 9;
constexpr int kBarGap = 7;    // between the columns of a bar break, the line in its middle
constexpr int kArrowRoom = 20;  // right of the text: sub-menu arrow

bool HasVisibleChildren(const TMenuItem* it) {
    for (Integer i = 0; i < it->Count(); ++i)
        if (it->Items(i)->Visible()) return true;
    return false;
}

// Asks the application-wide style, as no form is passed in; the fallback stands if the call writes
// no colour.
TColor El(TThemedMenu e, TElementColor which, TColor fallback) {
    TColor c = fallback;
    StyleServices().GetElementColor(StyleServices().GetElementDetails(e), which, c);
    return c;
}

// Computed the same way for layout and painting, so that the columns drawn match the widths
// measured.
struct Metrics {
    Integer textHeight = 0;
    Integer imageWidth = 0, imageHeight = 0;
    Integer checkWidth = 0;  // the column of check marks and pictures
};

// Without images the check column is 16 + 8 = 24 wide; with images 24 wide it grows to 32. A null
// menu counts as one without images.
Metrics MetricsOf(TMenu* menu, TCanvas& c) {
    Metrics m;
    m.textHeight = c.TextHeight(u"Xg");
    if (TCustomImageList* il = menu ? menu->Images() : nullptr) {
        m.imageWidth = il->Width();
        m.imageHeight = il->Height();
    }
    m.checkWidth = std::max<Integer>(16, m.imageWidth) + 8;
    return m;
}

// With a check column of 24, a caption 40 wide needs 24 + 6 + 40 + 20 = 90, and a shortcut text 50
// wide adds 24 + 50 for 164. A text height of 15 without images gives max(22, 6, 20) = 22. The
// arrow's room is reserved even for items without a sub-menu.
TSize DefaultSize(TMenuItem* it, TCanvas& c, const Metrics& m) {
    if (it->IsLine()) return {m.checkWidth + 16, kSeparatorHeight};
    TRect r = Rect(0, 0, 0, 0);
    DrawText(&c, it->Caption(), -1, r, DT_CALCRECT | DT_SINGLELINE);
    Integer w = m.checkWidth + 6 + r.Width() + kArrowRoom;
    String sc = ShortCutToText(it->ShortCut());
    if (!sc.empty()) w += 24 + c.TextWidth(sc);
    Integer h = std::max({m.textHeight + 7, m.imageHeight + 6, Integer(20)});
    return {w, h};
}

// Sets every property again for each item, so what a draw handler changed does not carry over to
// the next one.
void PrepareCanvas(TCanvas& c, TMenuItem* it, bool selected) {
    TFont f = MenuFont();
    if (it->Default()) f.SetStyle(f.Style() | fsBold);
    c.SetFont(f);
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(selected ? clHighlight : clMenu);
    c.Font().SetColor(!it->Enabled() ? clGrayText : selected ? clHighlightText : clMenuText);
    c.Pen().SetColor(c.Font().Color());
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(1);
}

// Both marks are centred in the column. For a centre of (12, 12) the tick runs (8, 12), (11, 15),
// (16, 9), and the radio dot spans 9 to 16. The pen width goes back to 1 for whatever is drawn
// next.
void DrawCheck(TCanvas& c, const TRect& col, bool radio, TColor color) {
    const Integer cx = (col.Left + col.Right) / 2, cy = (col.Top + col.Bottom) / 2;
    c.Pen().SetColor(color);
    c.Brush().SetColor(color);
    c.Brush().SetStyle(bsSolid);
    if (radio) {
        c.Ellipse(cx - 3, cy - 3, cx + 4, cy + 4);
        return;
    }
    c.Pen().SetWidth(2);
    c.Polyline({TPoint{cx - 4, cy}, TPoint{cx - 1, cy + 3}, TPoint{cx + 4, cy - 3}});
    c.Pen().SetWidth(1);
}

// The tip ends 8 pixels before the right edge, inside the kArrowRoom that the text leaves free.
void DrawArrow(TCanvas& c, const TRect& r, TColor color) {
    const Integer x = r.Right - 12, cy = (r.Top + r.Bottom) / 2;
    c.Pen().SetColor(color);
    c.Brush().SetColor(color);
    c.Brush().SetStyle(bsSolid);
    c.Polygon({TPoint{x, cy - 4}, TPoint{x + 4, cy}, TPoint{x, cy + 4}});
}

void DrawDefaultItem(TMenu* menu, TMenuItem* it, TCanvas& c, const TRect& r, bool selected, const Metrics& m) {
    if (it->IsLine()) {
        FillRect(&c, r, El(tmPopupItemNormal, ecFillColor, clMenu));
        Integer y = (r.Top + r.Bottom) / 2;
        // The line is one pixel high and starts after the check column, in line with the captions.
        FillRect(&c, Rect(r.Left + m.checkWidth + 2, y, r.Right - 2, y + 1), El(tmPopupSeparator, ecFillColor, clBtnShadow));
        return;
    }
    const bool enabled = it->Enabled();
    TThemedMenu state = !enabled ? tmPopupItemDisabled : selected ? tmPopupItemHot : tmPopupItemNormal;
    TColor fill = El(state, ecFillColor, selected ? clHighlight : clMenu);
    // The keyboard and the mouse can select a disabled item. It gets the highlight's fill but
    // keeps its disabled text colour.
    if (selected && !enabled) fill = El(tmPopupItemHot, ecFillColor, clHighlight);
    FillRect(&c, r, fill);
    TColor border = clNone;
    if (selected && StyleServices().GetElementColor(StyleServices().GetElementDetails(tmPopupItemHot), ecBorderColor, border)) {
        c.Brush().SetColor(border);
        c.FrameRect(r);
    }
    const TColor text = !enabled ? El(tmPopupItemDisabled, ecTextColor, clGrayText)
                        : selected ? El(tmPopupItemHot, ecTextColor, clHighlightText)
                                   : El(tmPopupItemNormal, ecTextColor, clMenuText);
    const TRect col = Rect(r.Left, r.Top, r.Left + m.checkWidth, r.Bottom);
    TCustomImageList* il = menu ? menu->Images() : nullptr;
    // A picture takes the place of the check mark, so a checked item shows a frame 2 pixels
    // outside its picture instead. In a column 24 wide, a 16 pixel picture starts at 4 and its
    // frame runs from 2 to 22.
    if (il && il->IsIndexAvailable(it->ImageIndex())) {
        const Integer x = col.Left + (col.Width() - il->Width()) / 2, y = col.Top + (col.Height() - il->Height()) / 2;
        if (it->Checked()) {
            c.Brush().SetColor(El(tmPopupItemHot, ecBorderColor, clHighlight));
            c.FrameRect(Rect(x - 2, y - 2, x + il->Width() + 2, y + il->Height() + 2));
        }
        il->Draw(c, x, y, it->ImageIndex(), enabled);
    } else if (it->Checked()) {
        DrawCheck(c, col, it->RadioItem(), text);
    }
    c.Brush().SetStyle(bsClear);
    c.Font().SetColor(text);
    // Caption and shortcut share this rectangle, one aligned left and the other right; the 24
    // pixels added in DefaultSize keep them apart.
    TRect tr = Rect(col.Right + 6, r.Top, r.Right - kArrowRoom, r.Bottom);
    DrawText(&c, it->Caption(), -1, tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_HIDEPREFIX);
    String sc = ShortCutToText(it->ShortCut());
    // DT_NOPREFIX keeps an ampersand in the shortcut text as a plain character.
    if (!sc.empty()) DrawText(&c, sc, -1, tr, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

// The bar and the drop-downs both measure and paint with this font, so a change here moves both
// layouts.
TFont MenuFont() {
    TFont f;
    f.SetName(u"Segoe UI");
    f.SetSize(9);
    f.SetColor(clMenuText);
    return f;
}

// Works in two passes: the first measures the visible items and sorts them into columns, the
// second places them. Positions have to wait because a column's width is known only after its last
// item.
MenuLayout LayoutMenu(TMenu* menu, TMenuItem& parent) {
    MenuLayout out;
    TCanvas c;
    c.SetFont(MenuFont());
    const Metrics m = MetricsOf(menu, c);
    const bool owner = menu && menu->OwnerDraw();
    struct Column {
        // Positions in out.entries and sizes, which grow together.
        std::vector<size_t> entries;
        Integer width = 0;
        bool barBreak = false;
    };
    std::vector<Column> columns(1);
    std::vector<TSize> sizes;
    for (Integer i = 0; i < parent.Count(); ++i) {
        TMenuItem* it = parent.Items(i);
        if (!it->Visible()) continue;
        TSize sz = DefaultSize(it, c, m);
        if (owner && it->OnMeasureItem) {
            Integer w = sz.cx, h = sz.cy;
            // An earlier handler may have left another font on the shared canvas.
            c.SetFont(MenuFont());
            it->OnMeasureItem(it, &c, w, h);
            sz = {std::max<Integer>(0, w), std::max<Integer>(0, h)};
        }
        // A break on the first visible item is ignored, as it would leave an empty column in
        // front.
        if (!out.entries.empty() && it->Break() != mbNone) {
            columns.push_back({});
            columns.back().barBreak = it->Break() == mbBarBreak;
        }
        columns.back().entries.push_back(out.entries.size());
        columns.back().width = std::max(columns.back().width, sz.cx);
        out.entries.push_back({it, TRect()});
        sizes.push_back(sz);
    }
    // The first column starts at x = 1 + 2 = 3. If it is 90 wide, a plain break puts the next one
    // at 93; a bar break draws its line at 93 + 3 = 96 and starts the column at 100.
    Integer x = kBorder + kPad, height = 0;
    for (size_t ci = 0; ci < columns.size(); ++ci) {
        const Column& col = columns[ci];
        if (ci > 0 && col.barBreak) {
            out.barLines.push_back(x + kBarGap / 2);
            x += kBarGap;
        }
        Integer y = kBorder + kPad;
        for (size_t e : col.entries) {
            // Items take the full width of their column, so highlights and hit areas line up.
            out.entries[e].rect = Rect(x, y, x + col.width, y + sizes[e].cy);
            y += sizes[e].cy;
        }
        height = std::max(height, y);
        x += col.width;
    }
    // One column 90 wide with two items of 22 gives 96 by 50. An empty menu still gets a 6 by 6
    // frame.
    out.size = {x + kPad + kBorder, height + kPad + kBorder};
    return out;
}

// Paints into a canvas the caller has attached. The layout must come from LayoutMenu for the same
// menu, and selected is a position in its entries, with -1 for none.
void PaintMenu(TMenu* menu, const MenuLayout& layout, TCanvas& c, int selected) {
    TCustomStyleServices* style = &StyleServices();
    if (!style->IsSystemStyle()) c.impl().systemColors = [style](TColor x, bool) { return style->GetSystemColor(x); };
    // A canvas of its own, so the metrics equal those of LayoutMenu whatever font c carries.
    TCanvas measure;
    measure.SetFont(MenuFont());
    const Metrics m = MetricsOf(menu, measure);
    const TRect all = Rect(0, 0, layout.size.cx, layout.size.cy);
    FillRect(&c, all, El(tmPopupBackground, ecFillColor, clMenu));
    c.Brush().SetColor(El(tmPopupBackground, ecBorderColor, clBtnShadow));
    c.FrameRect(all);
    for (Integer x : layout.barLines)
        FillRect(&c, Rect(x, kBorder + kPad, x + 1, layout.size.cy - kBorder - kPad), El(tmPopupSeparator, ecFillColor, clBtnShadow));
    const bool owner = menu && menu->OwnerDraw();
    for (size_t i = 0; i < layout.entries.size(); ++i) {
        TMenuItem* it = layout.entries[i].item;
        const TRect& r = layout.entries[i].rect;
        const bool sel = int(i) == selected;
        TOwnerDrawState state = (sel ? odSelected : 0u) | (it->Enabled() ? 0u : unsigned(odDisabled | odGrayed)) |
                                (it->Checked() ? unsigned(odChecked) : 0u) | (it->Default() ? unsigned(odDefault) : 0u);
        c.SetClipRect(r);
        PrepareCanvas(c, it, sel);
        // Handlers run only for an owner-drawn menu, and OnAdvancedDrawItem takes precedence over
        // OnDrawItem.
        if (owner && it->OnAdvancedDrawItem) it->OnAdvancedDrawItem(it, &c, r, state);
        else if (owner && it->OnDrawItem) it->OnDrawItem(it, &c, r, sel);
        else DrawDefaultItem(menu, it, c, r, sel, m);
        // Drawn after the handlers, so owner-drawn items get their arrow too.
        if (HasVisibleChildren(it)) {
            TColor arrow = !it->Enabled() ? El(tmPopupItemDisabled, ecTextColor, clGrayText)
                           : sel ? El(tmPopupItemHot, ecTextColor, clHighlightText)
                                 : El(tmPopupSubMenuNormal, ecTextColor, clMenuText);
            DrawArrow(c, r, arrow);
        }
        c.ResetClipRect();
    }
    c.impl().systemColors = nullptr;
}

QImage MenuPicture(TMenu* menu, TMenuItem& parent, int selected) {
    EnsureQtApp();
    MenuLayout layout = LayoutMenu(menu, parent);
    QImage img(std::max<Integer>(1, layout.size.cx), std::max<Integer>(1, layout.size.cy), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TCanvas c;
    kv::gfx::AttachPainter(c, &p, img.size());
    PaintMenu(menu, layout, c, selected);
    // The canvas has to let go of the painter before the painter is destroyed.
    kv::gfx::DetachPainter(c);
    return img;
}

// ---------------------------------------------------------------------------------------------
// The shown drop-downs

namespace {

class MenuWindow;

// The state of one RunMenu call, shared by its drop-downs through a reference. It lives on that
// call's stack and has to outlive all the windows.
struct MenuRun {
    TMenu* menu = nullptr;
    MenuBarLink* bar = nullptr;
    TMenuItem* chosen = nullptr;
    bool finished = false;
    QEventLoop loop;
    std::vector<MenuWindow*> open;  // root first

    void Finish(TMenuItem* item);
    MenuWindow* WindowAt(const QPoint& global) const;
};

// One drop-down level. While popups are open Qt sends mouse events to the active one, even for
// points outside it, so the mouse handlers look up the window under the global position through
// run_. Each level holds at most one child_, and a choice at any depth ends the whole run through
// MenuRun::Finish.
class MenuWindow : public QWidget {
public:
    MenuWindow(MenuRun& run, TMenuItem& parent, MenuWindow* parentWindow)
        : QWidget(parentWindow, Qt::Popup | Qt::FramelessWindowHint), run_(run), parent_(parent), parentWindow_(parentWindow) {
        setMouseTracking(true);
        // Closing must not delete the window: RunMenu owns the root, and sub-menus are deleted by
        // CloseChild or along with their parent.
        setAttribute(Qt::WA_DeleteOnClose, false);
        layout_ = LayoutMenu(run.menu, parent);
        resize(std::max<Integer>(1, layout_.size.cx), std::max<Integer>(1, layout_.size.cy));
        openTimer_.setSingleShot(true);
        // Each hover over an item with children restarts the 250 ms, so a sub-menu opens once the
        // pointer rests and not while it passes by.
        openTimer_.setInterval(250);
        QObject::connect(&openTimer_, &QTimer::timeout, this, [this] {
            // The selection is read when the timer fires, so it may not be the item that started
            // it; OpenChild opens nothing for one without visible children.
            if (selected_ >= 0 && (!child_ || child_->Owner() != Entry(selected_))) OpenChild(selected_, false);
        });
        run_.open.push_back(this);
    }
    ~MenuWindow() override {
        auto& v = run_.open;
        // Keeps WindowAt and Finish from reaching a destroyed window.
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }

    TMenuItem* Owner() const { return &parent_; }
    TMenuItem* Entry(int i) const { return layout_.entries[size_t(i)].item; }
    int Selected() const { return selected_; }

    void Select(int i) {
        if (i == selected_) return;
        selected_ = i;
        update();
    }

    // The next selectable entry from the selected one (no separators).
    void SelectNext(int dir) {
        const int n = int(layout_.entries.size());
        if (n == 0) return;
        int i = selected_;
        for (int k = 0; k < n; ++k) {
            // Wraps around: with 4 entries, going down from 3 gives 0, and going up with nothing
            // selected gives 3. The outer loop makes at most n steps, so a menu of separators
            // alone ends without a selection. Disabled entries are selectable.
            i = i < 0 ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
            if (!Entry(i)->IsLine()) {
                Select(i);
                return;
            }
        }
    }

    void OpenChild(int i, bool selectFirst) {
        TMenuItem* it = Entry(i);
        if (child_ && child_->Owner() == it) return;
        // The old sub-menu closes even if the new item has none to open, so at most one branch is
        // shown.
        CloseChild();
        if (!HasVisibleChildren(it) || !it->Enabled()) return;
        child_ = new MenuWindow(run_, *it, this);
        const TRect& r = layout_.entries[size_t(i)].rect;
        // Raised by the child's border and padding, so that its first entry lines up with this
        // item: for an item at y = 47 the child starts at 44 and its first entry is at 44 + 3 =
        // 47.
        QPoint at = mapToGlobal(QPoint(r.Right + kPad, r.Top - kBorder - kPad));
        if (QScreen* s = screen()) {
            QRect avail = s->availableGeometry();
            // Without room on the right the sub-menu opens to the left of the item; without room
            // below it moves up, but not past the top of the screen.
            if (at.x() + child_->width() > avail.right()) at.setX(mapToGlobal(QPoint(r.Left, 0)).x() - child_->width());
            if (at.y() + child_->height() > avail.bottom()) at.setY(std::max(avail.top(), avail.bottom() - child_->height()));
        }
        child_->move(at);
        child_->show();
        if (selectFirst) child_->SelectNext(1);
    }

    // Closes from the deepest level up. The window is deleted later because the call may come from
    // its own key handler, as with Left and Escape.
    void CloseChild() {
        if (!child_) return;
        child_->CloseChild();
        MenuWindow* c = child_;
        child_ = nullptr;
        c->hide();
        c->deleteLater();
    }

    // The keyboard's way to choose: a sub-menu opens with its first entry selected, a plain item
    // ends the run, and separators and disabled items do nothing.
    void Activate(int i) {
        if (i < 0) return;
        TMenuItem* it = Entry(i);
        if (it->IsLine()) return;
        if (HasVisibleChildren(it)) OpenChild(i, true);
        else if (it->Enabled()) run_.Finish(it);
    }

    // Returns a position in layout_.entries, which skips hidden items, and so not the item's index
    // in its parent. The border and the gaps between columns give -1.
    int HitTest(const QPoint& p) const {
        for (size_t i = 0; i < layout_.entries.size(); ++i) {
            const TRect& r = layout_.entries[i].rect;
            if (p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom) return int(i);
        }
        return -1;
    }

    void HoverAt(const QPoint& local) {
        int i = HitTest(local);
        // Leaving the entries keeps the selection, so an open sub-menu stays while the pointer
        // crosses the frame.
        if (i < 0) return;
        Select(i);
        if (child_ && child_->Owner() != Entry(i)) CloseChild();
        if (HasVisibleChildren(Entry(i))) openTimer_.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TCanvas c;
        kv::gfx::AttachPainter(c, &p, size());
        Guarded(nullptr, [&] { PaintMenu(run_.menu, layout_, c, selected_); });
        kv::gfx::DetachPainter(c);
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint global = e->globalPosition().toPoint();
        if (rect().contains(e->position().toPoint())) {
            HoverAt(e->position().toPoint());
            return;
        }
        if (MenuWindow* w = run_.WindowAt(global)) {
            w->HoverAt(w->mapFromGlobal(global));
            return;
        }
        if (run_.bar && run_.bar->itemAt) {
            int b = run_.bar->itemAt(global);
            // The current bar item is left out; otherwise moving over it would close its drop-down
            // and open it again.
            if (b >= 0 && b != run_.bar->index) {
                run_.bar->switchTo = b;
                run_.Finish(nullptr);
            }
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        const QPoint global = e->globalPosition().toPoint();
        MenuWindow* w = run_.WindowAt(global);
        if (!w) {
            // Outside every drop-down: dismissed (a press on another bar item opens that one).
            if (run_.bar && run_.bar->itemAt) {
                int b = run_.bar->itemAt(global);
                if (b >= 0 && b != run_.bar->index) run_.bar->switchTo = b;
            }
            run_.Finish(nullptr);
            return;
        }
        int i = w->HitTest(w->mapFromGlobal(global));
        // A press opens a sub-menu, while a plain item waits for the release.
        if (i >= 0 && HasVisibleChildren(w->Entry(i))) w->OpenChild(i, false);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint global = e->globalPosition().toPoint();
        MenuWindow* w = run_.WindowAt(global);
        // A release outside the drop-downs does nothing. The press on the bar that opened the menu
        // is usually released over the bar, and must not dismiss it.
        if (!w) return;
        int i = w->HitTest(w->mapFromGlobal(global));
        if (i < 0) return;
        TMenuItem* it = w->Entry(i);
        if (!it->IsLine() && !HasVisibleChildren(it) && it->Enabled()) run_.Finish(it);
    }

    // Right and Left first move through the levels: Right opens a sub-menu if there is one, Left
    // closes the current one. Otherwise they go to the neighbouring bar item.
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Down: SelectNext(1); return;
        case Qt::Key_Up: SelectNext(-1); return;
        case Qt::Key_Right:
            if (selected_ >= 0 && HasVisibleChildren(Entry(selected_))) OpenChild(selected_, true);
            else SwitchBar(1);
            return;
        case Qt::Key_Left:
            if (parentWindow_) parentWindow_->CloseChild();
            else SwitchBar(-1);
            return;
        case Qt::Key_Escape:
            if (parentWindow_) parentWindow_->CloseChild();
            else run_.Finish(nullptr);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: Activate(selected_); return;
        default: break;
        }
        // An accelerator letter ("&D") chooses its item.
        const QString t = e->text();
        if (t.size() == 1 && t[0].isLetterOrNumber()) {
            const Char key = Char(t.toUpper()[0].unicode());
            for (size_t i = 0; i < layout_.entries.size(); ++i) {
                const String& cap = Entry(int(i))->Caption();
                // Comparing k + 1 with the size keeps the next character in range and also covers
                // an empty caption. In "A&&B &C" the doubled ampersand is skipped as a literal
                // one, and the letter found is C.
                for (size_t k = 0; k + 1 < cap.size(); ++k) {
                    if (cap[k] != u'&') continue;
                    if (cap[k + 1] == u'&') {
                        ++k;
                        continue;
                    }
                    if (QChar(cap[k + 1]).toUpper().unicode() == key) {
                        Select(int(i));
                        Activate(int(i));
                        return;
                    }
                    // The first single ampersand decides; later ones in the caption are not looked
                    // at.
                    break;
                }
            }
        }
    }

    void hideEvent(QHideEvent*) override {
        // The window system closed the root drop-down (a press elsewhere): dismissed.
        if (!parentWindow_ && !run_.finished) run_.Finish(nullptr);
    }

private:
    void SwitchBar(int dir) {
        if (!run_.bar || !run_.bar->neighbour) return;
        int b = run_.bar->neighbour(run_.bar->index, dir);
        // If the bar has just one item with a drop-down, its neighbour is itself and the menu
        // stays open.
        if (b < 0 || b == run_.bar->index) return;
        run_.bar->switchTo = b;
        run_.Finish(nullptr);
    }

    MenuRun& run_;
    TMenuItem& parent_;
    MenuWindow* parentWindow_;
    MenuWindow* child_ = nullptr;
    MenuLayout layout_;
    int selected_ = -1;
    QTimer openTimer_;
};

void MenuRun::Finish(TMenuItem* item) {
    if (finished) return;
    // Set together with chosen before the windows are hidden: hiding the root calls hideEvent,
    // which would otherwise finish the run again with no item.
    finished = true;
    chosen = item;
    for (auto it = open.rbegin(); it != open.rend(); ++it) (*it)->hide();
    loop.quit();
}

MenuWindow* MenuRun::WindowAt(const QPoint& global) const {
    // Newest first, so a sub-menu overlapping its parent gets the mouse. Closed windows that await
    // deletion are still listed, hence the visibility test.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->isVisible() && (*it)->geometry().contains(global)) return *it;
    return nullptr;
}

}  // namespace

// Shows the drop-down and blocks until it is finished. Returns the chosen item without clicking
// it, or null if it was dismissed or has nothing visible; a move to another bar item also returns
// null, with bar->switchTo set.
TMenuItem* RunMenu(TMenu* menu, TMenuItem& parent, TPoint at, MenuBarLink* bar) {
    if (!HasVisibleChildren(&parent)) return nullptr;
    EnsureQtApp();
    MenuRun run;
    run.menu = menu;
    run.bar = bar;
    // Declared after run, because the window's destructor still removes itself from run.open.
    auto root = std::make_unique<MenuWindow>(run, parent, nullptr);
    QPoint pos(at.X, at.Y);
    // A point outside all screens falls back to the primary one.
    if (QScreen* s = QGuiApplication::screenAt(pos) ? QGuiApplication::screenAt(pos) : QGuiApplication::primaryScreen()) {
        QRect avail = s->availableGeometry();
        // Flips to the other side of the point when there is no room: at x = 1850, a menu 200 wide
        // on a screen ending at 1919 moves to 1650. The result is held at the left or top edge.
        if (pos.x() + root->width() > avail.right()) pos.setX(std::max(avail.left(), pos.x() - root->width()));
        if (pos.y() + root->height() > avail.bottom()) pos.setY(std::max(avail.top(), pos.y() - root->height()));
    }
    root->move(pos);
    root->show();
    if (Application) Application->EnterModal();
    // The root may have been hidden before this point. A quit before exec has no effect, so
    // starting the loop then would leave it running with no window to end it.
    if (!run.finished) run.loop.exec();
    if (Application) Application->LeaveModal();
    root.reset();
    return run.chosen;
}

}  // namespace kv::detail
