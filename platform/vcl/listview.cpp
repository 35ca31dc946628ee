// The list view over a Qt item model: a list view widget for the icon and list styles, a tree view
// with a header for the report style.
#include "platform/vcl/listview.h"

#include "platform/gfx/qt/gfx_qt.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>
#include <set>

using kv::detail::ControlImpl;
using kv::detail::FromQString;
using kv::detail::Guarded;
using kv::detail::ToQString;

namespace kv::detail {

// Qt reads the list through this model, which keeps no copy of texts or pictures: data() goes back
// to the TListItem at every request, and in owner-data mode that request may run OnData. Because
// Qt caches rows, columns and selection itself, TListItems, TListColumns and TListView must
// announce their changes here, through Reset, the paired insert and remove calls, or the Changed
// calls.
class ListViewModel : public QAbstractTableModel {
public:
    explicit ListViewModel(TListView* v) : view(v) {}
    TListView* view;
    // Owner data: the rows whose item was filled since the last repaint request.
    mutable std::set<Integer> fresh;

    // A valid parent means Qt is asking for the children of a cell. The table is flat, so the
    // answer is 0; otherwise the tree view would find the same rows again below each row.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(view->Items().Count()); }
    int columnCount(const QModelIndex& parent) const override {
        if (parent.isValid()) return 0;
        // A report without columns still has one model column, so its captions stay reachable.
        // Code that maps a section to a TListColumn must therefore check Columns().Count() itself,
        // as headerData does.
        return view->ViewStyle() == vsReport ? std::max(1, int(view->Columns().Count())) : 1;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount(QModelIndex())) return {};
        // Queries for fonts, tooltips and the like end here, before Item() is reached, so that
        // they do not make an owner-data item run OnData.
        if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != Qt::UserRole) return {};
        TListItem* it = nullptr;
        Guarded(view, [&] { it = view->Items().Item(index.row()); });
        if (!it) return {};
        if (role == Qt::UserRole) return QVariant::fromValue<void*>(it);
        if (role == Qt::DisplayRole) {
            if (index.column() == 0) return ToQString(it->Caption());
            // Column 0 is the caption, so column n shows sub-item n - 1. With two sub-items,
            // column 2 gives s = 1 and shows the second, while column 3 gives s = 2 and stays
            // empty.
            Integer s = index.column() - 1;
            return s < it->SubItems().Count() ? ToQString(it->SubItems().Get(s)) : QString();
        }
        if (index.column() != 0) return {};
        TImageList* images = view->ShownImages();
        // An item starts with image index -1, which means no picture; an index past the end of the
        // image list is treated the same way.
        if (!images || it->ImageIndex() < 0 || it->ImageIndex() >= images->Count()) return {};
        TBitmap bmp;
        if (!images->GetBitmap(it->ImageIndex(), bmp)) return {};
        return QPixmap::fromImage(kv::gfx::NativeImage(bmp));
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        // The section check matters for a report without columns: Qt asks for section 0 because
        // columnCount answers 1, and Items(0) would throw.
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= view->Columns().Count()) return {};
        return ToQString(view->Columns().Items(section)->Caption());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    // For changes that no row-wise notice describes, such as another column count or owner-data
    // mode. A model reset also makes the view drop its selection and current item, and with fresh
    // emptied the owner-data rows are filled anew.
    void Reset() {
        fresh.clear();
        beginResetModel();
        endResetModel();
    }
    // Each begin call must come before the item vector changes and its end call after, since Qt
    // moves its selection and stored indexes between the two. Both bounds are inclusive, so one
    // row is passed as (n, n).
    void Inserting(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void Inserted() { endInsertRows(); }
    void Removing(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
    void Removed() { endRemoveRows(); }
    // Repaints the row in every column but leaves fresh alone, so an owner-data item keeps its
    // present contents and OnData is not run for it.
    void Changed(int row) { emit dataChanged(index(row, 0), index(row, columnCount(QModelIndex()) - 1)); }
    void AllChanged() {
        fresh.clear();
        int n = rowCount(QModelIndex());
        // With no rows there is no last cell to name, hence the check.
        if (n > 0) emit dataChanged(index(0, 0), index(n - 1, columnCount(QModelIndex()) - 1));
    }
    void HeadersChanged() { emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount(QModelIndex()) - 1)); }
};

}  // namespace kv::detail

using kv::detail::ListViewModel;

namespace {

// The unchecked cast relies on BuildWidget, which installs either a QTreeView or a QListView, both
// item views.
QAbstractItemView* ViewOf(const TControl* c) { return static_cast<QAbstractItemView*>(c->impl().widget); }

// Paints and measures the cells. With OnCustomDrawItem set, the handler runs once per painted row,
// at column 0, and its answer also decides whether the further report columns are drawn by Qt.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(TListView* v, QObject* parent) : QStyledItemDelegate(parent), view(v) {}
    TListView* view;
    mutable std::map<int, bool> rowDefault;  // report rows: what the item's own call answered

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        if (!view->OnCustomDrawItem) {
            QStyledItemDelegate::paint(p, opt, index);
            return;
        }
        if (index.column() > 0) {
            auto it = rowDefault.find(index.row());
            // Sub-item columns never call the handler. They follow the answer stored by column 0
            // and are drawn as usual if there is none yet.
            if (it == rowDefault.end() || it->second) QStyledItemDelegate::paint(p, opt, index);
            return;
        }
        // Asking for this role goes through the model, so an owner-data item is filled before the
        // handler sees it.
        auto* item = static_cast<TListItem*>(index.data(Qt::UserRole).value<void*>());
        bool def = true;
        if (item) {
            TCustomDrawState st = 0;
            if (opt.state & QStyle::State_Selected) st |= cdsSelected;
            if (opt.state & QStyle::State_HasFocus) st |= cdsFocused;
            if (opt.state & QStyle::State_MouseOver) st |= cdsHot;
            if (!(opt.state & QStyle::State_Enabled)) st |= cdsDisabled;
            QPaintDevice* dev = p->device();
            // The handler draws with the painter that Qt uses for the whole view. Saving and
            // restoring it keeps the handler's font, pen and clipping out of the default drawing
            // below and out of later cells.
            p->save();
            kv::gfx::AttachPainter(view->Canvas(), p, QSize(dev ? dev->width() : 0, dev ? dev->height() : 0));
            def = view->DrawItem(item, st);
            kv::gfx::DetachPainter(view->Canvas());
            p->restore();
        }
        rowDefault[index.row()] = def;
        // The default drawing comes after the handler, so anything the handler drew lies beneath
        // it unless DefaultDraw was cleared.
        if (def) QStyledItemDelegate::paint(p, opt, index);
    }

    // Cell sizes follow from the picture size and the font height. With 32 x 32 pictures and a
    // line of 16, an icon cell is max(48, 75) = 75 wide and 32 + 32 + 8 = 72 high, which leaves
    // room for two lines of text; a report row with 16 pixel pictures is 16 + 4 = 20 high.
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        TSize img = view->ImageSize();
        int line = opt.fontMetrics.height();
        switch (view->ViewStyle()) {
        case vsIcon: return QSize(std::max(int(img.cx) + 16, 75), int(img.cy) + 2 * line + 8);
        case vsReport: return QSize(QStyledItemDelegate::sizeHint(opt, index).width(), std::max(int(img.cy), line) + 4);
        default: {
            QSize s = QStyledItemDelegate::sizeHint(opt, index);
            return QSize(s.width() + 4, std::max(int(img.cy), line) + 4);
        }
        }
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TListItem

TListItem::TListItem(TListItems* owner, Integer index)
    : owner_(owner), index_(index), subItems_(std::make_unique<TStringList>()) {
    // Sub-items are edited directly through the string list, so this hook is what makes such a
    // change repaint the row.
    subItems_->OnChange = [this](TObject*) { Update(); };
}

TListView* TListItem::ListView() const { return owner_->view_; }

void TListItem::SetCaption(const String& v) {
    caption_ = v;
    Update();
}

void TListItem::SetImageIndex(Integer v) {
    imageIndex_ = v;
    Update();
}

void TListItem::Update() {
    TListView* v = ListView();
    // Silent while there is no model, while OnData is filling an item (syncing_), and for an index
    // outside the list. Without the syncing_ test each setter used in OnData would request another
    // repaint in the middle of reading.
    if (v->model_ && !v->syncing_ && index_ >= 0 && index_ < owner_->Count()) v->model_->Changed(int(index_));
}

bool TListItem::Selected() const {
    QAbstractItemView* v = ViewOf(ListView());
    return v->selectionModel() && v->selectionModel()->isRowSelected(int(index_), QModelIndex());
}

void TListItem::SetSelected(bool v) {
    QAbstractItemView* w = ViewOf(ListView());
    QModelIndex i = ListView()->model_->index(int(index_), 0);
    if (!i.isValid()) return;
    // The selection model does not enforce the view's single-selection mode, so a plain Select
    // would add a second row. TListView::SetSelected clears the old one first, and also moves the
    // focus.
    if (v && !ListView()->multiSelect_) {
        ListView()->SetSelected(this);
        return;
    }
    w->selectionModel()->select(i, (v ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                       QItemSelectionModel::Rows);
}

// Without a current item the row is -1, which matches no item.
bool TListItem::Focused() const { return ViewOf(ListView())->currentIndex().row() == index_; }

void TListItem::SetFocused(bool v) {
    if (v) ListView()->SetItemFocused(this);
    else if (Focused()) ListView()->SetItemFocused(nullptr);
}

TRect TListItem::DisplayRect(TDisplayCode Code) const {
    TListView* lv = ListView();
    QAbstractItemView* v = ViewOf(lv);
    QRect r = v->visualRect(lv->model_->index(int(index_), 0));
    if (!r.isValid()) return TRect{};
    // QRect's right and bottom are the last pixels inside, while TRect's lie just outside: left 0
    // and width 75 give right() = 74 and so Right = 75.
    TRect b = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    TSize img = lv->ImageSize();
    if (lv->viewStyle_ == vsReport) {
        auto* tv = static_cast<QTreeView*>(v);
        // The row covers all columns, not only the first cell, and moves with the horizontal
        // scroll position: a header of length 200 scrolled by 30 gives Left = -30 and Right = 170.
        TRect row = Rect(-tv->header()->offset(), b.Top, tv->header()->length() - tv->header()->offset(), b.Bottom);
        // Centred vertically: a 16 pixel picture in a row 20 high starts 2 pixels below its top.
        // Without pictures the width is 0, and the label starts 4 pixels from the left edge of the
        // cell.
        TRect icon = Bounds(b.Left + 2, b.Top + (b.Height() - img.cy) / 2, img.cx, img.cy);
        if (Code == drIcon) return icon;
        if (Code == drLabel) return Rect(icon.Right + 2, b.Top, b.Right, b.Bottom);
        return row;
    }
    if (lv->viewStyle_ == vsIcon) {
        // Centred horizontally above the label: a 32 pixel picture in a cell 75 wide starts (75 -
        // 32) / 2 = 21 pixels from the left.
        TRect icon = Bounds(b.Left + (b.Width() - img.cx) / 2, b.Top + 2, img.cx, img.cy);
        if (Code == drIcon) return icon;
        if (Code == drLabel) return Rect(b.Left, icon.Bottom + 2, b.Right, b.Bottom);
        return b;
    }
    TRect icon = Bounds(b.Left + 2, b.Top + (b.Height() - img.cy) / 2, img.cx, img.cy);
    if (Code == drIcon) return icon;
    if (Code == drLabel) return Rect(icon.Right + 2, b.Top, b.Right, b.Bottom);
    return b;
}

void TListItem::MakeVisible(bool PartialOK) {
    TListView* lv = ListView();
    ViewOf(lv)->scrollTo(lv->model_->index(int(index_), 0),
                         PartialOK ? QAbstractItemView::EnsureVisible : QAbstractItemView::EnsureVisible);
}

// Outside owner-data mode this destroys the item itself, so neither it nor pointers to it may be
// used after the call.
void TListItem::Delete() { owner_->Delete(index_); }

// ---------------------------------------------------------------------------------------------
// TListItems

TListItems::~TListItems() = default;

// Each item stores its own position, which Selected, DisplayRect and IndexOf rely on. It must run
// after every insertion or removal, from the first row that moved.
void TListItems::Renumber(Integer from) {
    for (size_t i = size_t(std::max<Integer>(0, from)); i < items_.size(); ++i) items_[i]->index_ = Integer(i);
}

TListItem* TListItems::Add() { return Insert(Count()); }

// Returns nullptr in owner-data mode, where the view keeps no items. An index outside the list is
// clamped: 99 in a list of three appends at 3. Renumber comes before Inserted because Qt may read
// the new rows as soon as the insertion is announced as complete.
TListItem* TListItems::Insert(Integer index) {
    if (view_->ownerData_) return nullptr;
    index = std::clamp<Integer>(index, 0, Integer(items_.size()));
    view_->model_->Inserting(int(index), int(index));
    items_.insert(items_.begin() + index, std::unique_ptr<TListItem>(new TListItem(this, index)));
    Renumber(index);
    view_->model_->Inserted();
    return items_[size_t(index)].get();
}

// In owner-data mode filled_ holds the item objects and the model's fresh set tells which are up
// to date. A row not in fresh is emptied and filled again in the same object, so its pointer stays
// valid until the map is cleared, but its contents may change with a later request.
TListItem* TListItems::Item(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    if (!view_->ownerData_) return items_[size_t(index)].get();
    std::unique_ptr<TListItem>& it = filled_[index];
    if (!it) it.reset(new TListItem(const_cast<TListItems*>(this), index));
    ListViewModel* m = view_->model_;
    if (m && !m->fresh.count(index)) {
        // Marked before OnData runs, so a handler that asks for the same row gets the item at once
        // instead of calling itself without end.
        m->fresh.insert(index);
        it->caption_.clear();
        it->imageIndex_ = -1;
        it->data_ = nullptr;
        // Detached while clearing, since syncing_ is not yet set and the change would otherwise
        // request a repaint.
        it->subItems_->OnChange = nullptr;
        it->subItems_->Clear();
        it->subItems_->OnChange = [p = it.get()](TObject*) { p->Update(); };
        if (view_->OnData) {
            view_->syncing_ = true;
            try {
                view_->OnData(view_, it.get());
            } catch (...) {
                // Left set, syncing_ would silence every later Update and OnSelectItem, so it is
                // cleared before the exception goes on.
                view_->syncing_ = false;
                throw;
            }
            view_->syncing_ = false;
        }
    }
    return it.get();
}

Integer TListItems::Count() const { return view_->ownerData_ ? count_ : Integer(items_.size()); }

// Drops all filled items even if the count is unchanged, so pointers obtained from Item() end
// here. Negative counts become 0; outside owner-data mode the call does nothing.
void TListItems::SetCount(Integer v) {
    if (!view_->ownerData_) return;
    count_ = std::max<Integer>(0, v);
    filled_.clear();
    view_->model_->Reset();
}

void TListItems::Delete(Integer index) {
    if (view_->ownerData_) return;
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    view_->model_->Removing(int(index), int(index));
    items_.erase(items_.begin() + index);
    // The items behind the gap move up by one: after deleting row 1 of four, the former rows 2 and
    // 3 are 1 and 2.
    Renumber(index);
    view_->model_->Removed();
}

void TListItems::Clear() {
    if (view_->ownerData_) {
        SetCount(0);
        return;
    }
    items_.clear();
    view_->model_->Reset();
}

// Uses the position stored in the item, so there is no search, but the item must still exist
// because it is read. Null and items of another list give -1.
Integer TListItems::IndexOf(const TListItem* item) const {
    if (!item || item->owner_ != this) return -1;
    return item->index_ < Count() ? item->index_ : -1;
}

// Calls may be nested: only the outermost pair switches painting off and on, and an EndUpdate
// without its BeginUpdate is ignored.
void TListItems::BeginUpdate() {
    if (updating_++ == 0) ViewOf(view_)->setUpdatesEnabled(false);
}

void TListItems::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0) ViewOf(view_)->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Columns

void TListColumn::SetCaption(const String& v) {
    caption_ = v;
    view_->ColumnsChanged();
}

void TListColumn::SetWidth(Integer v) {
    width_ = std::max<Integer>(0, v);
    view_->ColumnsChanged();
}

void TListColumn::SetAutoSize(bool v) {
    autoSize_ = v;
    view_->ColumnsChanged();
}

void TListColumn::SetAlignment(TAlignment v) {
    alignment_ = v;
    view_->ColumnsChanged();
}

// Columns do not store their position, so nothing needs renumbering when one is deleted; the price
// is a search here.
Integer TListColumn::Index() const {
    for (size_t i = 0; i < view_->columns_->items_.size(); ++i)
        if (view_->columns_->items_[i].get() == this) return Integer(i);
    return -1;
}

TListColumn* TListColumns::Add() {
    items_.push_back(std::unique_ptr<TListColumn>(new TListColumn(view_)));
    // Only the report shows columns, so only there does the model change shape. The reset comes
    // first because ColumnsChanged sets the widths of header sections that must already exist.
    if (view_->viewStyle_ == vsReport) view_->model_->Reset();
    view_->ColumnsChanged();
    return items_.back().get();
}

TListColumn* TListColumns::Items(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

void TListColumns::Delete(Integer index) {
    // Called only for its range check, so that a bad index throws before anything is erased.
    Items(index);
    items_.erase(items_.begin() + index);
    if (view_->viewStyle_ == vsReport) view_->model_->Reset();
    view_->ColumnsChanged();
}

void TListColumns::Clear() {
    items_.clear();
    if (view_->viewStyle_ == vsReport) view_->model_->Reset();
    view_->ColumnsChanged();
}

// ---------------------------------------------------------------------------------------------
// TListView

TListView::TListView(TComponent* AOwner)
    : TWinControl(AOwner), items_(new TListItems(this)), columns_(new TListColumns(this)),
      canvas_(std::make_unique<TCanvas>()) {
    // The model must exist before BuildWidget hands it to the view. It has no Qt parent, so the
    // destructor deletes it.
    model_ = new ListViewModel(this);
    color_ = clWindow;
    BuildWidget();
    SetTabStop(true);
    SetBounds(0, 0, 250, 150);
}

// The handlers go first so that changes during destruction no longer reach the program. The widget
// still exists at this point, so it is detached from the model before the model is deleted; the
// null model_ then stops Invalidate and ColumnsChanged from using it.
TListView::~TListView() {
    OnData = nullptr;
    OnSelectItem = nullptr;
    OnCustomDrawItem = nullptr;
    if (auto* v = ViewOf(this)) v->setModel(nullptr);
    delete model_;
    model_ = nullptr;
}

// Runs at construction and at every change of style, because the report needs another widget
// class. A new widget starts with Qt's defaults, so any setting that reaches the widget through a
// setter must also be applied here from its field, or it is lost when the style changes.
void TListView::BuildWidget() {
    QAbstractItemView* v = nullptr;
    if (viewStyle_ == vsReport) {
        auto* t = new QTreeView;
        t->setRootIsDecorated(false);
        t->setItemsExpandable(false);
        // Lets Qt measure one row and assume the rest are as high, which matters for long
        // owner-data lists.
        t->setUniformRowHeights(true);
        t->setAllColumnsShowFocus(true);
        t->header()->setStretchLastSection(false);
        t->header()->setSectionsMovable(false);
        v = t;
    } else {
        auto* l = new QListView;
        l->setViewMode(viewStyle_ == vsIcon ? QListView::IconMode : QListView::ListMode);
        l->setFlow(viewStyle_ == vsList ? QListView::TopToBottom : QListView::LeftToRight);
        l->setWrapping(true);
        l->setResizeMode(QListView::Adjust);
        l->setMovement(QListView::Static);
        l->setUniformItemSizes(true);
        if (viewStyle_ == vsIcon && iconSpacing_.cx > 0 && iconSpacing_.cy > 0)
            l->setGridSize(QSize(int(iconSpacing_.cx), int(iconSpacing_.cy)));
        v = l;
    }
    v->setModel(model_);
    // The view does not take ownership of a delegate; the parent v makes it go away with the
    // widget.
    v->setItemDelegate(new ListDelegate(this, v));
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    TSize img = ImageSize();
    v->setIconSize(QSize(int(img.cx), int(img.cy)));
    if (auto* f = qobject_cast<QFrame*>(v)) f->setFrameShape(borderStyle_ == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
    ControlImpl::SetWidget(this, v);
    // Must follow setModel, which creates the selection model. Rows that lost the selection are
    // reported before those that gained it: moving from row 2 to row 5 calls the handler with (2,
    // false), then (5, true).
    QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, impl_->guard.get(),
                     [this](const QItemSelection& sel, const QItemSelection& desel) {
                         Guarded(this, [&] {
                             if (syncing_ || !OnSelectItem) return;
                             // The handler may destroy the list view. This copy of the flag
                             // outlives it and is tested before each row, ahead of any use of a
                             // member. The count is also read anew each time, as the handler may
                             // remove items.
                             std::shared_ptr<bool> alive = impl_->alive;
                             for (const QItemSelectionRange& r : desel)
                                 for (int row = r.top(); row <= r.bottom() && *alive; ++row)
                                     if (row < items_->Count()) OnSelectItem(this, items_->Item(row), false);
                             for (const QItemSelectionRange& r : sel)
                                 for (int row = r.top(); row <= r.bottom() && *alive; ++row)
                                     if (row < items_->Count()) OnSelectItem(this, items_->Item(row), true);
                         });
                     });
    ColumnsChanged();
}

// Without usable pictures the large-icon style still reserves 32 x 32, while the other styles
// reserve nothing and the text moves to the left.
TSize TListView::ImageSize() const {
    TImageList* images = ShownImages();
    if (images && images->Width() > 0 && images->Height() > 0) return {images->Width(), images->Height()};
    return viewStyle_ == vsIcon ? TSize{32, 32} : TSize{0, 0};
}

// The one place where column settings reach the header; every column setter ends here. In other
// styles it returns at once, which also protects the cast to QTreeView, and the values wait in the
// columns until BuildWidget calls it for a report.
void TListView::ColumnsChanged() {
    if (viewStyle_ != vsReport || !model_) return;
    auto* t = static_cast<QTreeView*>(ViewOf(this));
    t->header()->setVisible(showColumnHeaders_);
    model_->HeadersChanged();
    for (Integer i = 0; i < columns_->Count(); ++i) t->setColumnWidth(int(i), int(columns_->Items(i)->Width()));
    // Only the last column's AutoSize has an effect; on an earlier column it is merely stored.
    const bool fuellt = columns_->Count() > 0 && columns_->Items(columns_->Count() - 1)->AutoSize();
    t->header()->setStretchLastSection(fuellt);
}

void TListView::SetViewStyle(TViewStyle v) {
    if (v == viewStyle_) return;
    // Set before building, since BuildWidget, ShownImages and the model's column count all read
    // it, and the casts to QTreeView and QListView depend on it matching the widget. The new
    // widget has its own selection model, so the selection is not carried over.
    viewStyle_ = v;
    BuildWidget();
    model_->Reset();
}

void TListView::SetLargeImages(TImageList* v) {
    if (largeImages_) largeImages_->RemoveFreeNotification(this);
    largeImages_ = v;
    if (v) v->FreeNotification(this);
    // Depends on the current style: large pictures set during a report leave the icon size as it
    // was and take effect when BuildWidget runs for vsIcon.
    TSize img = ImageSize();
    ViewOf(this)->setIconSize(QSize(int(img.cx), int(img.cy)));
    model_->AllChanged();
}

void TListView::SetSmallImages(TImageList* v) {
    if (smallImages_) smallImages_->RemoveFreeNotification(this);
    smallImages_ = v;
    if (v) v->FreeNotification(this);
    TSize img = ImageSize();
    ViewOf(this)->setIconSize(QSize(int(img.cx), int(img.cy)));
    model_->AllChanged();
}

// The image lists belong to others and may be freed first; the pointers are dropped here so that
// painting does not follow them.
void TListView::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == largeImages_) largeImages_ = nullptr;
    if (component == smallImages_) smallImages_ = nullptr;
}

void TListView::SetOwnerData(bool v) {
    if (v == ownerData_) return;
    // Count() reads a different store in each mode, so both are emptied before the switch and the
    // list starts with no items. Item pointers from before are invalid afterwards.
    items_->items_.clear();
    items_->filled_.clear();
    items_->count_ = 0;
    ownerData_ = v;
    model_->Reset();
}

void TListView::SetRowSelect(bool v) { rowSelect_ = v; }

void TListView::SetShowColumnHeaders(bool v) {
    showColumnHeaders_ = v;
    ColumnsChanged();
}

void TListView::SetMultiSelect(bool v) {
    multiSelect_ = v;
    ViewOf(this)->setSelectionMode(v ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TListView::SetBorderStyle(TBorderStyle v) {
    borderStyle_ = v;
    if (auto* f = qobject_cast<QFrame*>(ViewOf(this))) f->setFrameShape(v == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TListView::SetIconSpacing(Integer cx, Integer cy) {
    iconSpacing_ = {std::max<Integer>(0, cx), std::max<Integer>(0, cy)};
    if (viewStyle_ != vsIcon) return;
    auto* l = static_cast<QListView*>(ViewOf(this));
    // If either value is 0, the empty QSize switches the grid off and the cells take their size
    // from the delegate. In other styles the spacing is only stored, and BuildWidget applies it
    // later.
    l->setGridSize(iconSpacing_.cx > 0 && iconSpacing_.cy > 0 ? QSize(int(cx), int(cy)) : QSize());
}

void TListView::DefaultHandler(TMessage& Message) {
    if (Message.Msg == LVM_SETICONSPACING) {
        // The two sizes are packed into one value: 0x00500064 gives a width of 0x64 = 100 and a
        // height of 0x50 = 80.
        SetIconSpacing(Integer(Message.LParam & 0xFFFF), Integer((Message.LParam >> 16) & 0xFFFF));
        return;
    }
    TWinControl::DefaultHandler(Message);
}

TListItem* TListView::Selected() const {
    Integer i = ItemIndex();
    return i >= 0 ? items_->Item(i) : nullptr;
}

void TListView::SetSelected(TListItem* item) {
    QAbstractItemView* v = ViewOf(this);
    // Null or an item of another list clears the selection instead of failing.
    if (!item || items_->IndexOf(item) < 0) {
        ClearSelection();
        return;
    }
    QModelIndex i = model_->index(int(item->index_), 0);
    v->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

Integer TListView::ItemIndex() const {
    QItemSelectionModel* sm = ViewOf(this)->selectionModel();
    if (!sm) return -1;
    Integer best = -1;
    // Qt does not promise an order for the selected rows, so the smallest is searched for: 7, 3
    // and 5 give 3. No selection leaves -1.
    for (const QModelIndex& i : sm->selectedRows())
        if (best < 0 || i.row() < best) best = i.row();
    return best;
}

void TListView::SetItemIndex(Integer v) {
    if (v < 0 || v >= items_->Count()) ClearSelection();
    else SetSelected(items_->Item(v));
}

TListItem* TListView::ItemFocused() const {
    int r = ViewOf(this)->currentIndex().row();
    return r >= 0 && r < items_->Count() ? items_->Item(r) : nullptr;
}

void TListView::SetItemFocused(TListItem* item) {
    QItemSelectionModel* sm = ViewOf(this)->selectionModel();
    // NoUpdate moves the focus alone; the selected rows stay as they are.
    if (!item) sm->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    else sm->setCurrentIndex(model_->index(int(item->index_), 0), QItemSelectionModel::NoUpdate);
}

Integer TListView::SelCount() const {
    QItemSelectionModel* sm = ViewOf(this)->selectionModel();
    return sm ? Integer(sm->selectedRows().size()) : 0;
}

void TListView::ClearSelection() { ViewOf(this)->selectionModel()->clearSelection(); }

void TListView::SelectAll() {
    if (multiSelect_) ViewOf(this)->selectAll();
}

TListItem* TListView::GetItemAt(Integer X, Integer Y) const {
    QModelIndex i = ViewOf(this)->indexAt(QPoint(int(X), int(Y)));
    return i.isValid() ? items_->Item(i.row()) : nullptr;
}

// Probes a point just inside the corner, so the result is nullptr if no item covers it.
TListItem* TListView::TopItem() const { return GetItemAt(2, 2); }

TPoint TListView::ViewOrigin() const {
    QAbstractItemView* v = ViewOf(this);
    return {v->horizontalScrollBar()->value(), v->verticalScrollBar()->value()};
}

void TListView::Scroll(Integer DX, Integer DY) {
    QAbstractItemView* v = ViewOf(this);
    // The scroll bars limit the value to their range, so a distance that is too large stops at the
    // edge.
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->value() + int(DX));
    v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + int(DY));
}

bool TListView::DrawItem(TListItem* item, TCustomDrawState state) {
    if (!OnCustomDrawItem) return true;
    bool selected = state & cdsSelected;
    // Colours and font are set anew for each item, so what a handler changes for one does not
    // carry over to the next.
    canvas_->SetFont(font_);
    canvas_->Font().SetColor(selected ? clHighlightText : font_.Color());
    canvas_->Brush().SetColor(selected ? clHighlight : color_);
    canvas_->Brush().SetStyle(bsSolid);
    bool def = true;
    Guarded(this, [&] { OnCustomDrawItem(this, item, state, def); });
    return def;
}

void TListView::Invalidate() {
    // Emptying fresh here is what makes OnData run again for the rows shown. The check covers
    // calls made while no model exists, during construction or destruction.
    if (model_) model_->AllChanged();
    TWinControl::Invalidate();
}
