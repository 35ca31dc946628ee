// The action manager, its bars and the action main menu bar.
#include "platform/vcl/actnman.h"

#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt/menus_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/styles.h"

#include <QPoint>

#include <algorithm>

namespace {

constexpr Integer kItemPad = 7;  // left and right of an item's text

// Gives the text as it appears on the bar, for measuring: "&File" becomes "File", "A&&B" becomes
// "A&B", and a lone '&' at the end is dropped.
String WithoutAmp(const String& s) {
    String r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            if (i + 1 < s.size() && s[i + 1] == u'&') r += s[++i];
            continue;
        }
        r += s[i];
    }
    return r;
}

// Both the item and its action, if it has one, must be visible.
bool ShownItem(const TActionClientItem* c) { return c->Visible() && (!c->Action() || c->Action()->Visible()); }

// v starts as the fallback, which therefore remains when the style supplies no colour.
TColor El(const TControl* c, TThemedMenu e, TElementColor which, TColor fallback) {
    TColor v = fallback;
    TCustomStyleServices& s = StyleServices(c);
    s.GetElementColor(s.GetElementDetails(e), which, v);
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Client items

TActionClients::~TActionClients() { Clear(); }

TActionClientItem* TActionClients::Add() {
    items_.push_back(std::make_unique<TActionClientItem>(this));
    TActionClientItem* item = items_.back().get();
    // Only a bar's first level has controls, so adding to a deeper level needs no rebuild.
    if (TActionBarItem* b = BarItem(); b && b->ActionBar() && !parentItem_) b->ActionBar()->RecreateControls();
    return item;
}

TActionClientItem* TActionClients::ActionClients(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

void TActionClients::Delete(Integer index) {
    // Called for its range check alone: a bad index throws before the erase.
    ActionClients(index);
    items_.erase(items_.begin() + index);
    // The item's destructor has already taken its control off the bar, so closing the gap is
    // enough.
    if (TActionBarItem* b = BarItem(); b && b->ActionBar() && !parentItem_) b->ActionBar()->LayoutItems();
}

void TActionClients::Clear() {
    while (!items_.empty()) items_.pop_back();
}

Integer TActionClients::IndexOf(const TActionClientItem* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return Integer(i);
    return -1;
}

// Only a first-level list stores the bar item. Deeper lists climb through the parent item's
// collection until they reach that list, or end with nullptr.
TActionBarItem* TActionClients::BarItem() const {
    if (barItem_) return barItem_;
    return parentItem_ ? parentItem_->Collection()->BarItem() : nullptr;
}

TActionClientItem::TActionClientItem(TActionClients* collection)
    : collection_(collection), items_(std::make_unique<TActionClients>(this, nullptr)) {}

// The order matters. The sub-items go first, then the action forgets this listener, which would
// otherwise be called on a dead item. Last, the links between item and control are cut on both
// sides and the control leaves the bar's list before it is deleted, so neither the control's
// destructor nor a later layout meets a stale pointer.
TActionClientItem::~TActionClientItem() {
    items_.reset();
    SetAction(nullptr);
    if (control_) {
        TCustomActionControl* c = control_;
        control_ = nullptr;
        c->client_ = nullptr;
        if (TCustomActionBar* bar = c->bar_) {
            auto& v = bar->controls_;
            v.erase(std::remove(v.begin(), v.end(), c), v.end());
        }
        delete c;
    }
}

// An empty own caption means "use the action's", so setting an empty caption returns the item to
// its action's text.
String TActionClientItem::Caption() const {
    if (!caption_.empty() || !action_) return caption_;
    return action_->Caption();
}

void TActionClientItem::SetCaption(const String& v) {
    caption_ = v;
    Changed();
}

void TActionClientItem::SetAction(TAction* a) {
    if (a == action_) return;
    if (action_) action_->RemoveChangeListener(this);
    action_ = a;
    if (a)
        a->AddChangeListener(this, [this](bool freed) {
            // The action is being destroyed and has already given up its listener list, so only
            // the pointer needs clearing.
            if (freed) action_ = nullptr;
            Changed();
        });
    Changed();
}

void TActionClientItem::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Changed();
}

void TActionClientItem::SetBackground(TGraphic* v) {
    if (v == background_) return;
    background_ = v;
    // A picture does not affect the item's width, so a repaint does without a new layout.
    if (control_) control_->Invalidate();
}

TCustomActionBar* TActionClientItem::ActionBar() const {
    TActionBarItem* b = collection_->BarItem();
    return b ? b->ActionBar() : nullptr;
}

// Items below the first level have no control and need nothing here, because OpenItem copies their
// state afresh each time a drop-down opens.
void TActionClientItem::Changed() {
    if (control_) {
        if (TCustomActionBar* bar = control_->ActionBar()) bar->LayoutItems();
        control_->Invalidate();
    }
}

// ---------------------------------------------------------------------------------------------
// Bars of a manager

TActionBarItem::TActionBarItem(TActionManager* manager)
    : manager_(manager), items_(std::make_unique<TActionClients>(nullptr, this)) {}

// The bar drops its controls while the items they point to still exist; the items are destroyed
// afterwards.
TActionBarItem::~TActionBarItem() {
    if (bar_) bar_->DetachBarItem();
    items_.reset();
}

// Keeps the two pointers, bar_ here and barItem_ in the bar, in step. The former bar loses its
// controls, and a bar item that showed the new bar until now forgets it. If the manager differs,
// the free notification moves along with it, so the bar hears when its new manager goes. Passing
// nullptr only detaches.
void TActionBarItem::SetActionBar(TCustomActionBar* bar) {
    if (bar == bar_) return;
    if (bar_) bar_->DetachBarItem();
    bar_ = bar;
    if (!bar) return;
    if (bar->barItem_ && bar->barItem_ != this) bar->barItem_->bar_ = nullptr;
    bar->barItem_ = this;
    if (bar->manager_ != manager_) {
        if (bar->manager_) bar->manager_->RemoveFreeNotification(bar);
        bar->manager_ = manager_;
        if (manager_) manager_->FreeNotification(bar);
    }
    // The bar may still hold controls of its former items; they are deleted here, and their
    // destructors write to those items, which must still be alive.
    bar->RecreateControls();
}

TActionBarItem* TActionBars::Add() {
    items_.push_back(std::make_unique<TActionBarItem>(manager_));
    return items_.back().get();
}

TActionBarItem* TActionBars::ActionBars(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

void TActionBars::Delete(Integer index) {
    ActionBars(index);
    items_.erase(items_.begin() + index);
}

void TActionBars::Clear() {
    while (!items_.empty()) items_.pop_back();
}

TActionManager::TActionManager(TComponent* AOwner) : TComponent(AOwner), bars_(std::make_unique<TActionBars>(this)) {}

TActionManager::~TActionManager() {
    Destroying();
    // Destroys the bar items, each of which detaches its bar, while the manager itself still
    // stands.
    bars_.reset();
}

void TActionManager::SetImages(TCustomImageList* v) {
    if (v == images_) return;
    if (images_) images_->RemoveFreeNotification(this);
    images_ = v;
    // The image list is not owned; this request leads to the opRemove call in Notification that
    // clears the pointer.
    if (v) v->FreeNotification(this);
}

void TActionManager::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_) images_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Item controls

TCustomActionControl::TCustomActionControl(TCustomActionBar* bar, TActionClientItem* client)
    : TGraphicControl(bar), bar_(bar), client_(client) {
    // Sets the item's back link, which lets the item repaint, lay out and delete its control.
    client->control_ = this;
    SetParent(bar);
}

TCustomActionControl::~TCustomActionControl() {
    // client_ is already nullptr when the item itself is deleting the control.
    if (client_) client_->control_ = nullptr;
}

String TCustomActionControl::GetText() const { return client_ ? client_->Caption() : String(); }

void TCustomActionControl::MouseEnter() {
    hot_ = true;
    Invalidate();
    TGraphicControl::MouseEnter();
}

void TCustomActionControl::MouseLeave() {
    hot_ = false;
    // Forgets the press, so coming back with the button still down and releasing it does not run
    // the item.
    pressed_ = false;
    Invalidate();
    TGraphicControl::MouseLeave();
}

// An item with sub-items opens on the press, while a plain item only notes it and runs on release.
// OpenItem runs a menu during which this control may be deleted, so no member may be used after
// that call.
void TCustomActionControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !client_ || !bar_) return;
    if (client_->Action() && !client_->Action()->Enabled()) return;
    if (client_->HasItems()) bar_->OpenItem(this);
    else pressed_ = true;
}

void TCustomActionControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    // Runs only if the press began here and the release falls inside; for a width of 44, X may be
    // 0 to 43.
    const bool run = pressed_ && Button == mbLeft && X >= 0 && Y >= 0 && X < width_ && Y < height_;
    // Cleared before the action runs, since the action may destroy this control.
    pressed_ = false;
    if (run && client_ && bar_) bar_->ExecuteItem(client_);
}

void TCustomActionControl::Paint() {
    TCanvas& c = Canvas();
    const TRect r = ClientRect();
    if (client_ && client_->Background()) c.StretchDraw(r, *client_->Background());
    const bool enabled = !client_ || !client_->Action() || client_->Action()->Enabled();
    // Disabled wins over open, and open over hovered.
    const TThemedMenu e = !enabled ? tmMenuBarItemDisabled
                          : selected_ ? tmMenuBarItemPushed
                          : hot_      ? tmMenuBarItemHot
                                      : tmMenuBarItemNormal;
    // A disabled item gets no highlight from hovering. Whatever is filled here covers the
    // background picture.
    if (selected_ || (hot_ && enabled)) {
        FillRect(&c, r, El(this, e, ecFillColor, clHighlight));
        TColor border = clNone;
        TCustomStyleServices& s = StyleServices(this);
        if (s.GetElementColor(s.GetElementDetails(e), ecBorderColor, border)) {
            c.Brush().SetColor(border);
            c.FrameRect(r);
        }
    }
    if (!bar_) return;
    c.SetFont(bar_->ItemFont());
    c.Font().SetColor(El(this, e, ecTextColor, enabled ? clMenuText : clGrayText));
    c.Brush().SetStyle(bsClear);
    TRect tr = r;
    // DT_HIDEPREFIX drops the '&' marks without underlining, which matches the text LayoutItems
    // measured through WithoutAmp.
    DrawText(&c, Caption(), -1, tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_HIDEPREFIX);
}

// ---------------------------------------------------------------------------------------------
// Bars

TCustomActionBar::TCustomActionBar(TComponent* AOwner) : TCustomControl(AOwner) {
    color_ = clMenuBar;
    parentBackground_ = false;
    dropDown_ = new TPopupMenu(this);
    // With no controls yet, this only gives the bar its height.
    LayoutItems();
}

TCustomActionBar::~TCustomActionBar() {
    Destroying();
    if (barItem_) barItem_->bar_ = nullptr;
    barItem_ = nullptr;
    // From here on, an item that is destroyed deletes its control without reaching into this bar's
    // list.
    for (TCustomActionControl* c : controls_) c->bar_ = nullptr;
}

void TCustomActionBar::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == manager_) {
        manager_ = nullptr;
        DetachBarItem();
    }
    // A control that goes by some other route is taken out of the list, so that layout does not
    // touch it.
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [component](TCustomActionControl* c) { return static_cast<TComponent*>(c) == component; });
    if (it != controls_.end()) controls_.erase(it);
}

void TCustomActionBar::DetachBarItem() {
    barItem_ = nullptr;
    // The list is moved out before the deletes because a control's removal can come back through
    // Notification, which searches and changes controls_.
    auto controls = std::move(controls_);
    controls_.clear();
    for (TCustomActionControl* c : controls) delete c;
    Invalidate();
}

void TCustomActionBar::SetActionManager(TActionManager* m) {
    if (m == manager_) return;
    if (manager_) manager_->RemoveFreeNotification(this);
    // Must precede DetachBarItem, which clears barItem_ and with it the way to the old bar item.
    if (barItem_) barItem_->bar_ = nullptr;
    DetachBarItem();
    manager_ = m;
    if (!m) return;
    m->FreeNotification(this);
    // Works only for a bar item that already names this bar; without one, barItem_ stays nullptr
    // and the bar is empty.
    for (Integer i = 0; i < m->ActionBars().Count(); ++i)
        if (m->ActionBars()[i]->ActionBar() == this) barItem_ = m->ActionBars()[i];
    RecreateControls();
}

void TCustomActionBar::RecreateControls() {
    // The old controls must go before new ones are made: each destructor clears its item's
    // control_, and would wipe the link a new control had just set.
    auto old = std::move(controls_);
    controls_.clear();
    for (TCustomActionControl* c : old) delete c;
    if (barItem_) {
        TActionClients& items = barItem_->Items();
        for (Integer i = 0; i < items.Count(); ++i) controls_.push_back(new TCustomActionControl(this, items[i]));
    }
    LayoutItems();
}

TFont TCustomActionBar::ItemFont() const {
    if (!useSystemFont_) return font_;
    return kv::detail::MenuFont();
}

// Measures on a canvas of its own, so it does not depend on a paint being under way. A text height
// of 15 with margin 1 gives a bar of 15 + 2 + 4 = 21. Captions 30 and 40 wide give items of 44 and
// 54, placed at 0 and 44; a hidden item between them would not move the second.
void TCustomActionBar::LayoutItems() {
    TCanvas c;
    c.SetFont(ItemFont());
    const Integer h = c.TextHeight(u"Xg") + 2 * verticalMargin_ + 4;
    if (height_ != h) SetHeight(h);
    Integer x = 0;
    for (TCustomActionControl* ctl : controls_) {
        TActionClientItem* client = ctl->ActionClient();
        if (!client) continue;
        // Hidden items keep the width of their caption.
        const Integer w = c.TextWidth(WithoutAmp(client->Caption())) + 2 * kItemPad;
        const bool shown = ShownItem(client);
        ctl->SetBounds(shown ? x : 0, 0, w, h);
        ctl->SetVisible(shown);
        if (shown) x += w;
    }
    Invalidate();
}

void TCustomActionBar::SetUseSystemFont(bool v) {
    if (v == useSystemFont_) return;
    useSystemFont_ = v;
    LayoutItems();
}

void TCustomActionBar::SetVerticalMargin(Integer v) {
    if (v == verticalMargin_) return;
    verticalMargin_ = std::max<Integer>(0, v);
    LayoutItems();
}

void TCustomActionBar::Resize() {
    TCustomControl::Resize();
}

void TCustomActionBar::FontChanged() {
    TCustomControl::FontChanged();
    // The control's own font plays no part while the system menu font is in use.
    if (!useSystemFont_) LayoutItems();
}

void TCustomActionBar::Paint() {
    FillRect(&Canvas(), ClientRect(), El(this, tmMenuBarBackground, ecFillColor, clMenuBar));
}

namespace {
// Copies one level of items into menu items and calls itself for the levels below. Each action is
// updated first, so that caption, visibility and check mark are read after OnUpdate has set them.
void Mirror(TActionClients& clients, TMenuItem& parent, TComponent* owner) {
    for (Integer i = 0; i < clients.Count(); ++i) {
        TActionClientItem* c = clients[i];
        TAction* a = c->Action();
        if (a) a->Update();
        auto* m = new TMenuItem(owner);
        m->SetCaption(c->Caption());
        m->SetVisible(ShownItem(c));
        m->SetEnabled(!a || a->Enabled());
        m->SetChecked(a && a->Checked());
        m->SetImageIndex(c->ImageIndex());
        if (a) m->SetShortCut(a->ShortCut());
        // Carries the item's address, from which OpenItem finds the item behind the chosen entry.
        m->SetTag(NativeInt(c));
        parent.Add(m);
        Mirror(c->Items(), *m, owner);
    }
}
}  // namespace

// Shows one drop-down per turn of the loop, until an entry is chosen or no valid neighbour
// follows. opening_ turns away a second call while a menu is up.
void TCustomActionBar::OpenItem(TCustomActionControl* start) {
    if (opening_) return;
    opening_ = true;
    // A shared copy, so the flag can still be read after the bar itself has been destroyed during
    // the menu.
    std::shared_ptr<bool> alive = impl_->alive;
    auto indexOf = [this](const TCustomActionControl* c) {
        auto it = std::find(controls_.begin(), controls_.end(), c);
        return it == controls_.end() ? -1 : int(it - controls_.begin());
    };
    int i = indexOf(start);
    TActionClientItem* target = nullptr;
    while (i >= 0 && i < int(controls_.size())) {
        TCustomActionControl* c = controls_[size_t(i)];
        TActionClientItem* client = c->ActionClient();
        if (!client || !client->HasItems() || !c->Visible()) break;
        c->selected_ = true;
        c->Repaint();
        // Built anew for each opening; the entries of the previous drop-down go first.
        dropDown_->Items().Clear();
        dropDown_->SetImages(manager_ ? manager_->Images() : nullptr);
        Mirror(client->Items(), dropDown_->Items(), dropDown_);
        // The lower left corner of the item, in screen coordinates.
        TPoint at = c->ClientToScreen(TPoint{0, c->Height()});
        kv::detail::MenuBarLink link;
        link.index = i;
        // Answers which item lies under a screen point, or -1 for none.
        link.itemAt = [this, alive](const QPoint& g) {
            if (!*alive) return -1;
            TPoint p = ScreenToClient(TPoint{g.x(), g.y()});
            if (p.Y < 0 || p.Y >= height_) return -1;
            for (size_t k = 0; k < controls_.size(); ++k) {
                TCustomActionControl* ctl = controls_[k];
                if (ctl->Visible() && p.X >= ctl->Left() && p.X < ctl->Left() + ctl->Width()) return int(k);
            }
            return -1;
        };
        link.neighbour = [this, alive](int from, int dir) {
            if (!*alive || controls_.empty()) return -1;
            const int n = int(controls_.size());
            for (int k = 1; k <= n; ++k) {
                // The double modulo keeps the index in range when going left: with n = 4, from = 0
                // and dir = -1, -1 becomes 3. With k up to n the search ends at the starting item
                // itself.
                int j = ((from + dir * k) % n + n) % n;
                TCustomActionControl* ctl = controls_[size_t(j)];
                if (ctl->Visible() && ctl->ActionClient() && ctl->ActionClient()->HasItems()) return j;
            }
            return -1;
        };
        TMenuItem* chosen = kv::detail::RunMenu(dropDown_, dropDown_->Items(), at, &link);
        // The bar is gone, so not even opening_ may be written.
        if (!*alive) return;
        // The controls may have been rebuilt while the menu was open; c is used only if it is
        // still listed.
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end()) {
            c->selected_ = false;
            c->hot_ = false;
            c->Invalidate();
        }
        if (chosen) {
            target = reinterpret_cast<TActionClientItem*>(chosen->Tag());
            break;
        }
        // The menu reports here which item the user moved on to; an index outside the list ends
        // the loop.
        i = link.switchTo;
    }
    // Reset before the action runs, so the action may open a menu on this bar again. ExecuteItem
    // comes last because the action may also destroy the bar.
    opening_ = false;
    if (target) ExecuteItem(target);
}

void TCustomActionBar::ExecuteItem(TActionClientItem* item) {
    if (item && item->Action()) item->Action()->Execute();
}

TActionMainMenuBar::TActionMainMenuBar(TComponent* AOwner) : TCustomActionBar(AOwner) { SetAlign(alTop); }
