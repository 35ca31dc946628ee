// Page controls, progress bars and status bars.
#include "platform/vcl/comctrls.h"
#include "platform/vcl/comctrls_tabs.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/page_messages.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QPainter>
#include <QProgressBar>
#include <QTabBar>

#include <algorithm>

using kv::detail::ControlImpl;
using kv::detail::Guarded;
using kv::detail::ToQString;

namespace {
// The tab bar lives inside the page control's widget; it is not a control of its own.
QTabBar* TabBarOf(const TPageControl* pc) { return pc->impl().widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly); }

// The tab bar of a page control: an owner-drawn control paints its tabs through the control.
class PageTabBar : public QTabBar {
public:
    PageTabBar(TPageControl* pc, QWidget* parent) : QTabBar(parent), pc_(pc) {}
    int Breite() const { return breite_; }
    void SetBreite(int b) { breite_ = b; }

protected:
    // Both the flag and a handler are needed; without a handler the tabs are painted in the normal
    // way.
    bool Eigen() const { return pc_->OwnerDraw() && pc_->OnDrawTab; }
    QSize tabSizeHint(int index) const override {
        QSize s = QTabBar::tabSizeHint(index);
        // TabHeight sets the height of the tabs only when they are drawn by the handler; the fixed
        // width applies to both kinds.
        if (Eigen() && pc_->TabHeight() > 0) s.setHeight(pc_->TabHeight());
        if (breite_ > 0) s.setWidth(breite_);
        return s;
    }
    QSize minimumTabSizeHint(int index) const override {
        // With a fixed width the minimum equals the hint, which keeps Qt from squeezing the tabs
        // below it.
        return breite_ > 0 ? tabSizeHint(index) : QTabBar::minimumTabSizeHint(index);
    }
    void paintEvent(QPaintEvent* e) override {
        if (!Eigen()) {
            QTabBar::paintEvent(e);
            // The base draws the empty tabs first, then the captions go on top.
            if (breite_ > 0) Beschriften();
            return;
        }
        // The handler draws in the page control's co-ordinates.
        QPainter p(this);
        // Moves the origin to the page control's corner. With the bar at (2, 2), a point the
        // handler draws at (2, 2) lands on the bar's (0, 0).
        p.translate(-pos());
        kv::gfx::AttachPainter(pc_->Canvas(), &p, pc_->impl().widget->size());
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i).translated(pos());
            // QRect's right() and bottom() name the last pixel inside, while a TRect ends one past
            // it: a tab from 2 with width 80 has right() 81 and needs 82.
            const TRect rect = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
            const bool aktiv = i == currentIndex();
            Guarded(pc_, [&] { pc_->DrawTab(i, rect, aktiv); });
        }
        // The canvas must let go of the painter before p goes out of scope.
        kv::gfx::DetachPainter(pc_->Canvas());
    }

private:
    // Fixed-width tabs carry no text of their own: the captions go centred over the whole tab.
    void Beschriften() {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // i counts tabs and k counts pages, and a page without a tab moves only k on. With A,
        // hidden B and C, page 2 is drawn on tab 1.
        int i = 0;
        for (Integer k = 0; k < pc_->PageCount() && i < count(); ++k) {
            TTabSheet* s = pc_->Pages(k);
            if (!s->TabVisible()) continue;
            p.drawText(tabRect(i), Qt::AlignCenter | Qt::TextDontClip | Qt::TextHideMnemonic, ToQString(s->Caption()));
            ++i;
        }
    }
    TPageControl* pc_;
    // 0 leaves the widths to Qt.
    int breite_ = 0;
};

PageTabBar* PageBarOf(const TPageControl* pc) { return dynamic_cast<PageTabBar*>(TabBarOf(pc)); }
}  // namespace

// Null is accepted, and a negative width counts as 0, the automatic width.
void SetPageControlTabWidth(TPageControl* pc, Integer width) {
    PageTabBar* bar = pc ? PageBarOf(pc) : nullptr;
    if (!bar) return;
    width = std::max<Integer>(0, width);
    if (width == bar->Breite()) return;
    bar->SetBreite(int(width));
    // The tabs are built anew, because their text depends on the width too: empty with a fixed
    // one, the caption otherwise.
    pc->UpdateTabs();
}

Integer PageControlTabWidth(const TPageControl* pc) {
    const PageTabBar* bar = pc ? PageBarOf(pc) : nullptr;
    return bar ? bar->Breite() : 0;
}

// ---------------------------------------------------------------------------------------------
// TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
    // A sheet starts hidden; ShowActive shows it once it is the active page.
    visible_ = false;
    impl_->widget->hide();
}

TTabSheet::~TTabSheet() {
    // Takes the sheet out of pages_ before it is gone. A page control destroyed first has already
    // set pageControl_ to null, so nothing is called on it.
    if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pc) { SetParent(pc); }

// The old page control lets go of the sheet before the parent changes, and the new one takes it
// afterwards. Under a parent of another kind the sheet belongs to no page control.
void TTabSheet::SetParent(TWinControl* AParent) {
    if (AParent == parent_) return;
    if (pageControl_) pageControl_->RemovePage(this);
    TWinControl::SetParent(AParent);
    if (auto* pc = dynamic_cast<TPageControl*>(AParent)) pc->InsertPage(this);
}

void TTabSheet::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    // Inside a page control the requested bounds are ignored and the page area is taken instead.
    if (pageControl_) {
        const TRect r = pageControl_->DisplayRect();
        ALeft = r.Left, ATop = r.Top, AWidth = r.Width(), AHeight = r.Height();
    }
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Affects the tab alone: the sheet keeps its place among the pages, and stays the active one if it
// was.
void TTabSheet::SetTabVisible(bool v) {
    tabVisible_ = v;
    if (pageControl_) pageControl_->UpdateTabs();
}

Integer TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    auto& p = pageControl_->pages_;
    return Integer(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::SetPageIndex(Integer v) {
    if (!pageControl_) return;
    auto& p = pageControl_->pages_;
    // Taking the sheet out first makes the clamp count the remaining pages. With A, B and C,
    // moving A to 2 leaves B and C and inserts at the end: B, C, A.
    p.erase(std::remove(p.begin(), p.end(), this), p.end());
    v = std::max(0, std::min(v, Integer(p.size())));
    p.insert(p.begin() + v, this);
    pageControl_->UpdateTabs();
}

// Counts the visible tabs before this one, so it can be lower than PageIndex: with A, hidden B and
// C, sheet C has page index 2 and tab index 1. A hidden tab has -1.
Integer TTabSheet::TabIndex() const {
    if (!pageControl_ || !tabVisible_) return -1;
    Integer i = 0;
    for (TTabSheet* s : pageControl_->pages_) {
        if (s == this) return i;
        if (s->tabVisible_) ++i;
    }
    return -1;
}

void TTabSheet::SetTextValue(const String& v) {
    TWinControl::SetTextValue(v);
    if (pageControl_) pageControl_->UpdateTabs();
}

// ---------------------------------------------------------------------------------------------
// TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(std::make_unique<TCanvas>()) {
    // As a direct child of the widget the bar is found by TabBarOf and deleted by Qt along with
    // it.
    auto* bar = new PageTabBar(this, impl_->widget);
    bar->setDrawBase(true);
    bar->setExpanding(false);
    ControlImpl::Watch(this, bar);
    // Also sent when code moves the bar's selection; NativeTabChosen tells the two apart by
    // updating_.
    QObject::connect(bar, &QTabBar::currentChanged, impl_->guard.get(), [this](int i) { Guarded(this, [this, i] { NativeTabChosen(i); }); });
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    // From here on the bar must not call back into a control that is being taken apart.
    if (QTabBar* bar = TabBarOf(this)) QObject::disconnect(bar, nullptr, nullptr, nullptr);
    // The sheets may outlive this control. Without a pageControl_ their destructors do not call
    // RemovePage on it.
    for (TTabSheet* p : pages_) p->pageControl_ = nullptr;
    pages_.clear();
    activePage_ = nullptr;
}

TTabSheet* TPageControl::Pages(Integer index) const {
    if (index < 0 || index >= PageCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return pages_[size_t(index)];
}

// A page already in the list is ignored. The first page to come becomes the active one, without
// OnChange.
void TPageControl::InsertPage(TTabSheet* p) {
    if (std::find(pages_.begin(), pages_.end(), p) != pages_.end()) return;
    pages_.push_back(p);
    p->pageControl_ = this;
    p->SetBoundsRect(DisplayRect());
    if (!activePage_) activePage_ = p;
    UpdateTabs();
    ShowActive();
}

void TPageControl::RemovePage(TTabSheet* p) {
    auto it = std::find(pages_.begin(), pages_.end(), p);
    if (it == pages_.end()) return;
    // Erased before the search below, so the page being removed cannot be picked as the new active
    // one. With no current page, FindNextPage gives the first page that has a tab, or null.
    pages_.erase(it);
    p->pageControl_ = nullptr;
    if (activePage_ == p) activePage_ = FindNextPage(nullptr, true, true);
    UpdateTabs();
    ShowActive();
}

namespace {
// The client area less the tabs and the frame.
TRect OhneTabs(const TPageControl& pc) {
    bool tabs = false;
    for (Integer i = 0; i < pc.PageCount(); ++i) tabs = tabs || pc.Pages(i)->TabVisible();
    // A tab height of 30 gives 34, no set height gives 24, and without any visible tab only the
    // frame's 4 pixels remain.
    Integer top = tabs ? (pc.TabHeight() > 0 ? pc.TabHeight() + 4 : 24) : 4;
    // The limits keep right and bottom from passing left and top when the control is very small.
    return Rect(4, top, std::max<Integer>(4, pc.Width() - 4), std::max<Integer>(top, pc.Height() - 4));
}

// Without the frame: from the tab row's lower edge (the top while no tab is shown) to the edges.
TRect OhneRahmen(const TPageControl& pc) {
    bool tabs = false;
    for (Integer i = 0; i < pc.PageCount(); ++i) tabs = tabs || pc.Pages(i)->TabVisible();
    // One pixel above the framed area, where the tab row ends: 23 for the default height.
    const Integer top = tabs ? OhneTabs(pc).Top - 1 : 0;
    return Rect(0, top, std::max<Integer>(0, pc.Width()), std::max<Integer>(top, pc.Height()));
}
}  // namespace

void TPageControl::SetPageFrame(bool v) {
    if (pageFrame_ == v) return;
    pageFrame_ = v;
    PlacePages();
}

// The message carries the address of r, so a handler can change the rectangle in place before it
// is returned. TTabSheet::SetBounds asks here too, so pages follow the change.
TRect TPageControl::DisplayRect() const {
    TRect r = pageFrame_ ? OhneTabs(*this) : OhneRahmen(*this);
    // A replaced window procedure may move the page area.
    const_cast<TPageControl*>(this)->Perform(TCM_ADJUSTRECT, 0, LPARAM(&r));
    return r;
}

void TPageControl::SetTabHeight(Integer v) {
    tabHeight_ = v;
    PlacePages();
}

// Pages first, then the tab bar, whose height comes from OhneTabs and not from DisplayRect. With
// the default top of 24 the bar starts at 2 and is 21 high, so it ends at 23, where frameless
// pages begin.
void TPageControl::PlacePages() {
    const TRect r = DisplayRect();
    for (TTabSheet* p : pages_) p->SetBoundsRect(r);
    // The tabs keep their strip wherever the pages go.
    if (QTabBar* bar = TabBarOf(this)) bar->setGeometry(2, 2, std::max(0, width_ - 4), OhneTabs(*this).Top - 3);
}

void TPageControl::Resize() {
    PlacePages();
    TWinControl::Resize();
}

void TPageControl::UpdateTabs() {
    QTabBar* bar = TabBarOf(this);
    if (!bar) return;
    // Removing and adding tabs changes the bar's current tab and sends currentChanged. The flag
    // keeps NativeTabChosen from taking that for a choice by the user.
    updating_ = true;
    while (bar->count() > 0) bar->removeTab(0);
    // Pages with hidden tabs are left out, which is why tab and page indexes differ. At a fixed
    // width the text stays empty and Beschriften draws the caption.
    for (TTabSheet* p : pages_)
        if (p->tabVisible_) bar->addTab(PageControlTabWidth(this) > 0 ? QString() : ToQString(p->Caption()));
    if (activePage_) bar->setCurrentIndex(activePage_->TabIndex());
    bar->setVisible(bar->count() > 0);
    updating_ = false;
    // The first tab to appear or the last to go moves the top edge of the page area, so the pages
    // are placed again.
    PlacePages();
}

void TPageControl::ShowActive() {
    for (TTabSheet* p : pages_) {
        bool show = p == activePage_;
        // Pages already in the right state are passed over, so OnShow and OnHide run only for a
        // real change.
        if (p->Visible() == show) continue;
        // The state changes before the event runs. Pages go in list order, so on a switch from the
        // third page to the first, OnShow of the first comes before OnHide of the third.
        p->SetVisible(show);
        if (show && p->OnShow) p->OnShow(p);
        if (!show && p->OnHide) p->OnHide(p);
    }
}

// Switches from code, without OnChanging or OnChange; SelectNextPage is the call that runs them.
// Null means no active page, and a page of another control is refused.
void TPageControl::SetActivePage(TTabSheet* p) {
    if (p && p->pageControl_ != this) return;
    if (p == activePage_) return;
    activePage_ = p;
    // Keeps the bar's signal from coming back through NativeTabChosen, which would run the events.
    updating_ = true;
    if (QTabBar* bar = TabBarOf(this)) bar->setCurrentIndex(p ? p->TabIndex() : -1);
    updating_ = false;
    ShowActive();
}

Integer TPageControl::ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(Integer v) {
    // An index out of range is taken as "no page" and hides the current one.
    SetActivePage(v >= 0 && v < PageCount() ? pages_[size_t(v)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* cur, bool goForward, bool checkTabVisible) const {
    if (pages_.empty()) return nullptr;
    Integer n = PageCount();
    // Without a current page the start is chosen so that the first step lands on the end wanted.
    // With 3 pages, forward goes from 2 to (2 + 1) % 3 = 0, and backward from 0 to (0 - 1 + 3) % 3
    // = 2.
    Integer start = cur ? cur->PageIndex() : (goForward ? n - 1 : 0);
    Integer i = start;
    // A full round of n steps ends on the starting page itself, so that page can be the answer
    // when no other fits. SelectNextPage checks for this.
    for (Integer k = 0; k < n; ++k) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        TTabSheet* p = pages_[size_t(i)];
        if (!checkTabVisible || p->tabVisible_) return p;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward, bool checkTabVisible) {
    TTabSheet* p = FindNextPage(activePage_, goForward, checkTabVisible);
    if (!p || p == activePage_) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    SetActivePage(p);
    if (OnChange) OnChange(this);
}

void TPageControl::NativeTabChosen(int tabIndex) {
    // The change came from UpdateTabs, SetActivePage or the refusal below, not from the user.
    if (updating_) return;
    TTabSheet* chosen = nullptr;
    for (TTabSheet* p : pages_)
        if (p->TabIndex() == tabIndex) chosen = p;
    if (!chosen || chosen == activePage_) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) {
        // The bar has already moved to the new tab, so after a refusal it is set back, with the
        // flag up to ignore the signal this sends.
        updating_ = true;
        if (QTabBar* bar = TabBarOf(this)) bar->setCurrentIndex(activePage_ ? activePage_->TabIndex() : -1);
        updating_ = false;
        return;
    }
    // Set directly, since the bar already stands on the chosen tab.
    activePage_ = chosen;
    ShowActive();
    if (OnChange) OnChange(this);
}

void TPageControl::SetOwnerDraw(bool v) {
    if (ownerDraw_ == v) return;
    ownerDraw_ = v;
    // The size of the tabs depends on owner drawing as well, so a repaint alone would not do.
    UpdateTabs();
    if (QTabBar* bar = TabBarOf(this)) bar->update();
}

// Gives the handler a canvas with the control's font and a fitting background colour for each tab.
// The paint event of the tab bar calls it while the canvas is attached to a painter.
void TPageControl::DrawTab(Integer tabIndex, const TRect& rect, bool active) {
    canvas_->SetFont(font_);
    canvas_->Brush().SetColor(active ? clWindow : clBtnFace);
    canvas_->Brush().SetStyle(bsSolid);
    if (OnDrawTab) OnDrawTab(this, tabIndex, rect, active);
}

Integer TPageControl::IndexOfTabAt(Integer X, Integer Y) const {
    QTabBar* bar = TabBarOf(this);
    if (!bar || !bar->isVisible()) return -1;
    // The point is in the page control's co-ordinates and is mapped to the bar's. The result
    // counts visible tabs, not pages, and is -1 beside them.
    return bar->tabAt(bar->mapFrom(impl_->widget, QPoint(X, Y)));
}

TRect TPageControl::TabRect(Integer tabIndex) const {
    QTabBar* bar = TabBarOf(this);
    if (!bar || tabIndex < 0 || tabIndex >= bar->count()) return TRect{};
    QRect r = bar->tabRect(tabIndex).translated(bar->pos());
    return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

// ---------------------------------------------------------------------------------------------
// TProgressBar

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) {
    auto* b = new QProgressBar;
    b->setTextVisible(false);
    ControlImpl::SetWidget(this, b);
    SetBounds(0, 0, 150, 17);
    Apply();
}

void TProgressBar::Apply() {
    auto* b = static_cast<QProgressBar*>(impl_->widget);
    if (style_ == pbstMarquee) {
        // An empty range is Qt's sign for a bar that runs without an end. position_ is kept and
        // shows again when the style changes back.
        b->setRange(0, 0);
    } else {
        // The range goes first, because Qt ignores a value outside the current one.
        b->setRange(min_, max_);
        b->setValue(position_);
    }
    b->setOrientation(orientation_ == pbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TProgressBar::SetMin(Integer v) {
    min_ = v;
    // The other end gives way, as clamp needs min_ <= max_: a minimum of 50 with a maximum of 20
    // sets both, and the position, to 50.
    if (max_ < min_) max_ = min_;
    position_ = std::clamp(position_, min_, max_);
    Apply();
}

void TProgressBar::SetMax(Integer v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    position_ = std::clamp(position_, min_, max_);
    Apply();
}

void TProgressBar::SetPosition(Integer v) {
    position_ = std::clamp(v, min_, max_);
    Apply();
}

void TProgressBar::StepIt() {
    // As the system's bar does it: past either end the position wraps around the range.
    Integer p = position_ + step_;
    // At least 1, so that an empty range does not divide by zero.
    Integer span = std::max(1, max_ - min_);
    // From 95 in a range of 0 to 100 a step of 10 gives 105, which wraps to 5; landing exactly on
    // 100 stays there.
    if (p > max_) p = (p - min_) % span + min_;
    // C++ keeps the sign of the remainder, so -5 in the same range gives -5 + 100 = 95.
    if (p < min_) p = (p - min_) % span + max_;
    position_ = p;
    Apply();
}

// Stops at the ends where StepIt wraps: 95 plus 10 gives 100.
void TProgressBar::StepBy(Integer delta) { SetPosition(position_ + delta); }

void TProgressBar::SetStyle(TProgressBarStyle v) {
    style_ = v;
    Apply();
}

void TProgressBar::SetOrientation(TProgressBarOrientation v) {
    orientation_ = v;
    Apply();
}

// ---------------------------------------------------------------------------------------------
// TStatusBar

void TStatusPanel::Changed() {
    // While an update is open the repaint is left to EndUpdate, which does it once for all
    // changes.
    if (bar_ && bar_->Panels().updating_ == 0) bar_->Invalidate();
}
void TStatusPanel::SetText(const String& v) { if (v != text_) { text_ = v; Changed(); } }
void TStatusPanel::SetWidth(Integer v) { width_ = v; Changed(); }
void TStatusPanel::SetAlignment(TAlignment v) { alignment_ = v; Changed(); }
void TStatusPanel::SetStyle(TStatusPanelStyle v) { style_ = v; Changed(); }
void TStatusPanel::SetBevel(TStatusPanelBevel v) { bevel_ = v; Changed(); }

// Searched for on each call, so the result stays right after panels before this one are deleted.
Integer TStatusPanel::Index() const {
    auto& items = bar_->Panels().items_;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this) return Integer(i);
    return -1;
}

TStatusPanel* TStatusPanels::Add() {
    items_.push_back(std::make_unique<TStatusPanel>(bar_));
    if (updating_ == 0) bar_->Invalidate();
    // The list keeps ownership. The pointer stays good while more panels are added, since the
    // vector moves only the owning pointers, and ends with Delete or Clear.
    return items_.back().get();
}

TStatusPanel* TStatusPanels::Items(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

void TStatusPanels::Delete(Integer index) {
    // Called for its range check alone: it throws EListError before anything is erased.
    Items(index);
    items_.erase(items_.begin() + index);
    if (updating_ == 0) bar_->Invalidate();
}

void TStatusPanels::Clear() {
    items_.clear();
    if (updating_ == 0) bar_->Invalidate();
}

void TStatusPanels::EndUpdate() {
    // Updates nest, and only the outermost end repaints. A call without a matching start does
    // nothing.
    if (updating_ > 0 && --updating_ == 0) bar_->Invalidate();
}

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner), panels_(std::make_unique<TStatusPanels>(this)) {
    SetBounds(0, 0, 185, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool v) {
    simplePanel_ = v;
    Invalidate();
}

void TStatusBar::SetSimpleText(const String& v) {
    simpleText_ = v;
    Invalidate();
}

TRect TStatusBar::PanelRect(Integer index) const {
    Integer x = 0;
    for (Integer i = 0; i < panels_->Count(); ++i) {
        Integer w = panels_->Items(i)->Width();
        // The last panel takes the rest of the bar whatever its width says. Widths 50, 80 and 40
        // in a bar of 300 give 0 to 50, 50 to 130 and 130 to 300.
        Integer right = i == panels_->Count() - 1 ? width_ : x + w;
        if (i == index) return Rect(x, 2, std::max(x, right), height_);
        x += w;
    }
    return TRect{};
}

void TStatusBar::Paint() {
    TCanvas& cv = Canvas();
    cv.SetFont(font_);
    auto text = [&](TRect r, const String& s, TAlignment a) {
        cv.Brush().SetStyle(bsClear);
        r.Left += 3;
        r.Right -= 3;
        unsigned f = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
        f |= a == taCenter ? DT_CENTER : a == taRightJustify ? DT_RIGHT : DT_LEFT;
        DrawText(cv.Handle(), s, -1, r, f);
    };
    // A bar without panels shows the simple text even when SimplePanel is off.
    if (simplePanel_ || panels_->Count() == 0) {
        text(Rect(0, 2, width_, height_), simpleText_, taLeftJustify);
        return;
    }
    for (Integer i = 0; i < panels_->Count(); ++i) {
        TStatusPanel* p = panels_->Items(i);
        TRect r = PanelRect(i);
        if (p->Bevel() != pbNone) {
            // The edge is drawn with a copy, so r still holds the full panel for what follows.
            TRect e = r;
            DrawEdge(cv.Handle(), e, p->Bevel() == pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        }
        if (p->Style() == psOwnerDraw) {
            TRect inner = r;
            // One pixel in on each side, so the handler's rectangle leaves the edge free.
            InflateRect(inner, -1, -1);
            if (OnDrawPanel) OnDrawPanel(this, p, inner);
        } else {
            text(r, p->Text(), p->Alignment());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TPageScroller

TPageScroller::TPageScroller(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 150, 45);
    // Makes a scroll button owned by this control. It starts hidden, as Place shows it when there
    // is something to scroll; SetPosition keeps its steps within the range.
    auto knopf = [this](const char16_t* pfeil, Integer richtung) {
        auto* b = new TButton(this);
        b->SetParent(this);
        b->SetCaption(pfeil);
        b->SetTabStop(false);
        b->SetVisible(false);
        b->OnClick = [this, richtung](TObject*) { SetPosition(position_ + richtung * increment_); };
        return b;
    };
    zurueck_ = knopf(u"\u25C0", -1);
    vor_ = knopf(u"\u25B6", 1);
}

void TPageScroller::SetControl(TWinControl* c) {
    if (c == control_) return;
    if (control_) control_->RemoveFreeNotification(this);
    control_ = c;
    position_ = 0;
    if (c) {
        // Asks to be told when the control is freed, so that Notification can drop the pointer.
        c->FreeNotification(this);
        // The control's own alignment must not compete with Place, which sets its bounds from here
        // on.
        c->SetAlign(alNone);
        c->SetParent(this);
    }
    Place();
}

void TPageScroller::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == control_) control_ = nullptr;
}

Integer TPageScroller::MaxPosition() const {
    if (!control_) return 0;
    // The width left between the two buttons. With a client width of 200, buttons of 12 and a
    // control of 500 it is 176, so the last position is 324. The control then starts at 12 - 324 =
    // -312 and ends at 188, just where the right button begins.
    const Integer sicht = ClientWidth() - 2 * buttonSize_;
    return control_->Width() > ClientWidth() ? std::max<Integer>(0, control_->Width() - sicht) : 0;
}

// Compared with the whole client width, because the buttons take no room until they are needed.
bool TPageScroller::Scrolls() const { return control_ && control_->Width() > ClientWidth(); }

void TPageScroller::SetPosition(Integer v) {
    v = std::clamp<Integer>(v, 0, MaxPosition());
    if (v == position_) return;
    position_ = v;
    Place();
}

void TPageScroller::SetButtonSize(Integer v) {
    buttonSize_ = std::max<Integer>(1, v);
    Place();
}

void TPageScroller::AlignControls(TControl* AControl, TRect& Rect) {
    (void)AControl;
    (void)Rect;
    // Replaces the usual alignment of the children: control and buttons are placed by Place alone.
    Place();
}

void TPageScroller::Resize() {
    TWinControl::Resize();
    Place();
}

void TPageScroller::Place() {
    // Setting the children's bounds can lead back here through AlignControls; the flag ends that
    // loop. The test for the buttons covers calls made while the constructor is still creating
    // them.
    if (placing_ || !zurueck_ || !vor_) return;
    placing_ = true;
    // Lowers the flag on leaving the function, also when an exception ends it early.
    struct TAus {
        bool& b;
        ~TAus() { b = false; }
    } aus{placing_};
    const Integer h = ClientHeight();
    const bool rollt = Scrolls();
    // A wider scroller or a narrower control lowers the maximum, so the old position may now lie
    // beyond it.
    position_ = std::clamp<Integer>(position_, 0, MaxPosition());
    // The control keeps its width and takes the full height. When it scrolls, position 0 puts it
    // just right of the left button.
    if (control_) control_->SetBounds(rollt ? buttonSize_ - position_ : 0, 0, control_->Width(), h);
    zurueck_->SetBounds(0, 0, buttonSize_, h);
    vor_->SetBounds(ClientWidth() - buttonSize_, 0, buttonSize_, h);
    zurueck_->SetEnabled(position_ > 0);
    vor_->SetEnabled(position_ < MaxPosition());
    zurueck_->SetVisible(rollt);
    vor_->SetVisible(rollt);
    if (rollt) {
        // The scrolled control reaches under both buttons, so they have to lie above it.
        zurueck_->BringToFront();
        vor_->BringToFront();
    }
}
