// The form's main menu as a bar above the client area: items measured by the bar (or by their
// OnMeasureItem when the menu is owner-drawn), painted by the bar or by their draw handlers, and
// their drop-downs.
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/menus_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/styles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>

namespace kv::detail {

namespace {

constexpr int kItemPad = 7;  // left and right of a bar item's text

class BarWidget;
// Maps each form to its live bar without owning it. The bar's constructor writes the entry and its
// destructor removes it, so a lookup cannot return a deleted bar.
std::map<const TCustomForm*, BarWidget*>& Bars() {
    static std::map<const TCustomForm*, BarWidget*> bars;
    return bars;
}

// Hidden children do not count: an item whose children are all hidden acts as a plain command,
// clicked on release instead of opening a drop-down.
bool HasVisibleChildren(const TMenuItem* it) {
    for (Integer i = 0; i < it->Count(); ++i)
        if (it->Items(i)->Visible()) return true;
    return false;
}

// Colours of the bar come from the form's style.
TColor El(const TControl* form, TThemedMenu e, TElementColor which, TColor fallback) {
    // The result of the lookup is not checked; the fallback stands unless the call writes a colour
    // into c.
    TColor c = fallback;
    TCustomStyleServices& s = StyleServices(form);
    s.GetElementColor(s.GetElementDetails(e), which, c);
    return c;
}

// The bar keeps no cached layout. Painting, hit testing and ItemRect each call Layout(), so a
// changed caption or visibility counts at once, but OnMeasureItem handlers also run on every mouse
// move and must stay cheap.
class BarWidget : public QWidget {
public:
    BarWidget(TCustomForm* form, TMainMenu* menu, QWidget* parent) : QWidget(parent), form_(form) {
        setMouseTracking(true);
        TCanvas c;
        c.SetFont(MenuFont());
        // Fixed for the bar's lifetime: the system's menu height, or the text height plus 6 if
        // that is larger. A text height of 15 gives 21, which wins over a system value of 20.
        height_ = std::max<Integer>(GetSystemMetrics(SM_CYMENU), c.TextHeight(u"Xg") + 6);
        SetMenu(menu);
        Bars()[form] = this;
    }
    ~BarWidget() override {
        // The callback captures this, so it has to go before the bar does.
        if (menu_) menu_->NativeChanged = nullptr;
        auto it = Bars().find(form_);
        // The entry is erased only if it still names this bar, so a newer bar registered for the
        // same form keeps its place.
        if (it != Bars().end() && it->second == this) Bars().erase(it);
    }

    // The old menu's callback is cleared before the new one is set. In this order, passing the
    // current menu again leaves it connected. Null gives an empty bar.
    void SetMenu(TMainMenu* m) {
        if (menu_) menu_->NativeChanged = nullptr;
        menu_ = m;
        if (m) m->NativeChanged = [this] { update(); };
        update();
    }
    TMainMenu* Menu() const { return menu_; }
    // Unlike SetMenu(nullptr), this does not write to the menu, only drops the pointer. Layout()
    // is then empty, so hit tests return -1.
    void Forget() {
        menu_ = nullptr;
        update();
    }
    Integer BarHeight() const { return height_; }

    struct Item {
        TMenuItem* item;
        // Hidden items are counted, so this differs from the position in the layout: with root
        // item 0 hidden, the first entry has index 1.
        Integer index;  // in the menu's root
        TRect rect;
    };
    // Places the visible items from left to right. A caption 30 pixels wide gives 30 + 2 * 7 = 44,
    // so the next item starts at x = 44.
    std::vector<Item> Layout() const {
        std::vector<Item> out;
        if (!menu_) return out;
        TCanvas c;
        const bool owner = menu_->OwnerDraw();
        Integer x = 0;
        TMenuItem& root = menu_->Items();
        for (Integer i = 0; i < root.Count(); ++i) {
            TMenuItem* it = root.Items(i);
            if (!it->Visible()) continue;
            // Set again for each item, because the canvas is shared and a measure handler may have
            // left another font on it.
            c.SetFont(MenuFont());
            TRect calc = Rect(0, 0, 0, 0);
            DrawText(&c, it->Caption(), -1, calc, DT_CALCRECT | DT_SINGLELINE);
            Integer w = calc.Width() + 2 * kItemPad, h = height_;
            // The handler starts from the default size. Its width is used; its height is not, as
            // all items span the bar's height.
            if (owner && it->OnMeasureItem) it->OnMeasureItem(it, &c, w, h);
            // A negative width would move x back and make items overlap.
            w = std::max<Integer>(0, w);
            out.push_back({it, i, Rect(x, 0, x + w, height_)});
            x += w;
        }
        return out;
    }
    TRect ItemRect(Integer index) const {
        for (const Item& i : Layout())
            if (i.index == index) return i.rect;
        return TRect();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TCanvas c;
        kv::gfx::AttachPainter(c, &p, size());
        Guarded(form_, [&] { Paint(c); });
        // Cleared here rather than in Paint, which returns early when there is no menu.
        c.impl().systemColors = nullptr;
        kv::gfx::DetachPainter(c);
    }

    void mouseMoveEvent(QMouseEvent* e) override { SetHot(HitTest(e->position().toPoint())); }
    void leaveEvent(QEvent*) override { SetHot(-1); }

    // An item with visible children opens on the press; a plain one is remembered in pressed_ and
    // clicked when the button comes up over the same item.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        int i = HitTest(e->position().toPoint());
        pressed_ = -1;
        if (i < 0) return;
        // A hit implies that menu_ is set, since the layout is empty without a menu.
        TMenuItem* it = menu_->Items().Items(i);
        if (!it->Enabled()) return;
        if (HasVisibleChildren(it)) Open(i);
        else pressed_ = i;
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        int i = HitTest(e->position().toPoint());
        if (i >= 0 && i == pressed_) {
            pressed_ = -1;
            TMenuItem* it = menu_->Items().Items(i);
            // Enabled is asked again because it may have changed since the press. The lambda holds
            // the item and not the bar, whose state is already reset when the handler runs.
            if (it->Enabled()) Guarded(it, [it] { it->Click(); });
        }
    }

private:
    int HitTest(const QPoint& p) const {
        for (const Item& i : Layout())
            if (p.x() >= i.rect.Left && p.x() < i.rect.Right && p.y() >= 0 && p.y() < height()) return int(i.index);
        return -1;
    }

    void SetHot(int i) {
        if (i == hot_) return;
        hot_ = i;
        update();
    }

    // Opens the drop-down of item i, and of the items the user moves on to, until one is chosen
    // or the drop-down is dismissed.
    void Open(int i) {
        // RunMenu runs an event loop in which the bar may be destroyed. The guarded pointer turns
        // null then, and no member may be touched after that.
        QPointer<BarWidget> self(this);
        TMenuItem* chosen = nullptr;
        while (i >= 0 && self && menu_) {
            open_ = i;
            // Painted at once, so that the pushed look is there before the drop-down's loop
            // starts.
            repaint();
            TRect r = ItemRect(i);
            QPoint at = mapToGlobal(QPoint(r.Left, height_));
            MenuBarLink link;
            link.index = i;
            // Both callbacks return root indices, or -1 for no item, and go through self because
            // they are called from inside that loop.
            link.itemAt = [self](const QPoint& g) { return self ? self->HitTest(self->mapFromGlobal(g)) : -1; };
            link.neighbour = [self](int from, int dir) { return self ? self->Neighbour(from, dir) : -1; };
            TMenuItem* it = menu_->Items().Items(i);
            chosen = RunMenu(menu_, *it, TPoint{at.x(), at.y()}, &link);
            if (!self) return;
            open_ = -1;
            i = chosen ? -1 : link.switchTo;
            // The pointer may have moved to an item without a drop-down; the loop then ends and
            // that item is not clicked.
            if (i >= 0 && !HasVisibleChildren(menu_->Items().Items(i))) i = -1;
        }
        if (!self) return;
        hot_ = -1;
        update();
        // The click comes last, after the drop-downs are gone and the bar is back to normal, so a
        // handler may open a dialog or delete the bar.
        if (chosen) Guarded(chosen, [chosen] { chosen->Click(); });
    }

    // Steps among the enabled items that have a drop-down, wrapping at both ends. With candidates
    // 0, 2, 3, going right from 3 gives (2 + 1 + 3) % 3 = 0, so item 0; going left from 0 gives
    // position 2, so item 3.
    int Neighbour(int from, int dir) const {
        std::vector<Item> items = Layout();
        std::vector<int> candidates;
        for (const Item& i : items)
            if (i.item->Enabled() && HasVisibleChildren(i.item)) candidates.push_back(int(i.index));
        if (candidates.empty()) return -1;
        auto it = std::find(candidates.begin(), candidates.end(), from);
        if (it == candidates.end()) return candidates.front();
        int k = int(it - candidates.begin());
        int n = int(candidates.size());
        return candidates[size_t((k + dir + n) % n)];
    }

    void Paint(TCanvas& c) {
        TCustomStyleServices* style = &StyleServices(form_);
        if (!style->IsSystemStyle()) c.impl().systemColors = [style](TColor x, bool) { return style->GetSystemColor(x); };
        const TColor background = El(form_, tmMenuBarBackground, ecFillColor, clMenuBar);
        FillRect(&c, Rect(0, 0, width(), height()), background);
        if (!menu_) return;
        const bool owner = menu_->OwnerDraw();
        for (const Item& i : Layout()) {
            TMenuItem* it = i.item;
            const bool pushed = int(i.index) == open_;
            // No item looks hot while a drop-down is open; with open_ = 0 and hot_ = 2, item 2 is
            // painted as normal.
            const bool hot = !pushed && open_ < 0 && int(i.index) == hot_;
            const bool selected = pushed || hot;
            c.SetClipRect(i.rect);
            // Font, brush and pen are set up before the handlers are called, so an owner-drawn
            // item starts from the same state whatever the previous one left behind.
            c.SetFont(MenuFont());
            c.Brush().SetStyle(bsSolid);
            c.Brush().SetColor(selected ? clHighlight : clMenuBar);
            c.Font().SetColor(!it->Enabled() ? clGrayText : selected ? clHighlightText : clMenuText);
            c.Pen().SetColor(c.Font().Color());
            TOwnerDrawState state = (pushed ? odSelected : 0u) | (hot ? unsigned(odHotLight) : 0u) |
                                    (it->Enabled() ? 0u : unsigned(odDisabled | odGrayed)) | unsigned(odNoAccel);
            if (owner && it->OnAdvancedDrawItem) {
                it->OnAdvancedDrawItem(it, &c, i.rect, state);
            } else if (owner && it->OnDrawItem) {
                it->OnDrawItem(it, &c, i.rect, selected);
            } else {
                // Disabled comes first: a disabled item under the mouse is still filled, but with
                // the colours of the disabled element.
                TThemedMenu e = !it->Enabled() ? tmMenuBarItemDisabled
                                : pushed       ? tmMenuBarItemPushed
                                : hot          ? tmMenuBarItemHot
                                               : tmMenuBarItemNormal;
                if (selected) {
                    FillRect(&c, i.rect, El(form_, e, ecFillColor, clHighlight));
                    TColor border = clNone;
                    TCustomStyleServices& st = StyleServices(form_);
                    if (st.GetElementColor(st.GetElementDetails(e), ecBorderColor, border)) {
                        c.Brush().SetColor(border);
                        c.FrameRect(i.rect);
                    }
                }
                // A solid brush would paint a box behind the text, over the fill.
                c.Brush().SetStyle(bsClear);
                c.Font().SetColor(El(form_, e, ecTextColor, it->Enabled() ? clMenuText : clGrayText));
                TRect tr = i.rect;
                DrawText(&c, it->Caption(), -1, tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_HIDEPREFIX);
            }
            c.ResetClipRect();
        }
    }

    TCustomForm* form_;
    TMainMenu* menu_ = nullptr;
    Integer height_ = 20;
    // Root indices, -1 for none.
    int hot_ = -1, open_ = -1, pressed_ = -1;
};

BarWidget* BarOf(const TCustomForm* f) {
    auto it = Bars().find(f);
    return it == Bars().end() ? nullptr : it->second;
}

}  // namespace

// Handles three cases: a new menu for an existing bar, a first menu (bar and client widget are
// created), and null (both are removed and the controls go back to the form's widget).
void AttachMenuBar(TCustomForm* form, TMainMenu* menu) {
    ControlImpl& im = form->impl();
    QWidget* top = im.widget;
    if (!top) return;
    BarWidget* bar = BarOf(form);
    if (menu && bar) {
        bar->SetMenu(menu);
        return;
    }
    if (menu) {
        // The client area becomes a widget of its own below the bar; the children move there.
        auto* client = new ControlWidget(form, top);
        client->setAttribute(Qt::WA_OpaquePaintEvent);
        ControlImpl::Watch(form, client);
        for (QObject* o : top->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w != client && ControlImpl::ControlOf(w)) {
                // Reparenting hides a widget, so its visibility is read before the move and
                // restored after it.
                const bool vis = w->isVisibleTo(top);
                w->setParent(client);
                w->setVisible(vis);
            }
        // Must be set before LayoutMenuBar, which sizes the container.
        im.container = client;
        bar = new BarWidget(form, menu, top);
        client->show();
        bar->show();
        LayoutMenuBar(form);
        return;
    }
    if (!bar) return;
    QWidget* client = im.container;
    for (QObject* o : client->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && ControlImpl::ControlOf(w)) {
            const bool vis = w->isVisibleTo(client);
            w->setParent(top);
            w->setVisible(vis);
        }
    im.container = top;
    // The destructor also unhooks the menu's callback and removes the map entry.
    delete bar;
    // The client lives on until the event loop deletes it, so its links to the form are cut now.
    client->setProperty("kvControl", QVariant());
    client->deleteLater();
    static_cast<ControlWidget*>(client)->control = nullptr;
}

void ForgetMenu(const TCustomForm* form) {
    if (BarWidget* bar = BarOf(form)) bar->Forget();
}

// A form placed inside another control has height 0 here, which makes LayoutMenuBar hide its bar.
Integer MenuBarHeight(const TCustomForm* form) {
    BarWidget* bar = BarOf(form);
    return bar && !form->Parent() ? bar->BarHeight() : 0;
}

// With a 400 by 300 form and a bar height of 20, the bar gets 400 by 20 and the container 400 by
// 280 at y = 20. At height 0 the container fills the form.
void LayoutMenuBar(TCustomForm* form) {
    BarWidget* bar = BarOf(form);
    if (!bar) return;
    QWidget* top = form->impl().widget;
    const Integer h = MenuBarHeight(form);
    bar->setVisible(h > 0);
    bar->setGeometry(0, 0, top->width(), int(h));
    form->impl().container->setGeometry(0, int(h), top->width(), std::max(0, top->height() - int(h)));
}

QWidget* MenuBarWidget(const TCustomForm* form) { return BarOf(form); }

TRect MenuBarItemRect(const TCustomForm* form, Integer index) {
    BarWidget* bar = BarOf(form);
    return bar ? bar->ItemRect(index) : TRect();
}

}  // namespace kv::detail
