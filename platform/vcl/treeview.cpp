// The tree view over a Qt tree widget; each node owns its native row.
#include "platform/vcl/treeview.h"

#include "platform/gfx/qt/gfx_qt.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

using kv::detail::ControlImpl;
using kv::detail::Guarded;
using kv::detail::ToQString;

namespace {

// Keeps a tree of nodes and the rows of a Qt tree widget in step. Each list of siblings owns its
// nodes; a node creates its row, stores its own address there under Qt::UserRole and deletes the
// row when it goes. Questions about selection and expansion are answered from the Qt rows, and
// Qt's signals find their node through the stored address before they reach the event handlers.
// While syncing_ is set those signals are ignored, so moving rows about raises no events by
// itself. A delegate lets the program paint rows.
QTreeWidget* TreeOf(const TControl* c) { return static_cast<QTreeWidget*>(c->impl().widget); }

class TreeDelegate : public QStyledItemDelegate {
public:
    TreeDelegate(TTreeView* t, QObject* parent) : QStyledItemDelegate(parent), tree(t) {}
    TTreeView* tree;
    // The node comes from the row's UserRole data. Without a node or a handler, def stays true and
    // Qt paints the row as usual.
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        TTreeNode* node = static_cast<TTreeNode*>(index.data(Qt::UserRole).value<void*>());
        bool def = true;
        if (node && tree->OnCustomDrawItem) {
            TCustomDrawState st = 0;
            if (opt.state & QStyle::State_Selected) st |= cdsSelected;
            if (opt.state & QStyle::State_HasFocus) st |= cdsFocused;
            if (opt.state & QStyle::State_MouseOver) st |= cdsHot;
            if (!(opt.state & QStyle::State_Enabled)) st |= cdsDisabled;
            QPaintDevice* dev = p->device();
            p->save();
            // The canvas borrows Qt's painter for this one row and must give it back before paint
            // returns, since the painter belongs to the caller. save and restore keep the
            // handler's pen, font or clipping out of the default painting below.
            kv::gfx::AttachPainter(tree->Canvas(), p, QSize(dev ? dev->width() : 0, dev ? dev->height() : 0));
            def = tree->DrawItem(node, st);
            kv::gfx::DetachPainter(tree->Canvas());
            p->restore();
        }
        // Default painting comes after the handler, so with def still true it goes over whatever
        // the handler drew.
        if (def) QStyledItemDelegate::paint(p, opt, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(opt, index);
        if (tree->ItemHeight() > 0) s.setHeight(tree->ItemHeight());
        return s;
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TTreeNode

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent, const String& text)
    : owner_(owner), parent_(parent), text_(text) {
    // The row starts outside the widget; InsertAt puts it in place once the node is in its sibling
    // list.
    item_ = new QTreeWidgetItem;
    item_->setText(0, ToQString(text));
    item_->setData(0, Qt::UserRole, QVariant::fromValue<void*>(this));
}

// Runs for a whole subtree, because children_ owns the sub-nodes. Callers set syncing_ first, as
// Qt may pick another current row while rows go.
TTreeNode::~TTreeNode() {
    // The children's rows go first: a row deletes the rows below it.
    while (!children_.empty()) children_.pop_back();
    if (item_) {
        // With the address cleared, NodeOf gives nullptr for this row if Qt still mentions it
        // during the delete.
        item_->setData(0, Qt::UserRole, QVariant());
        delete item_;
    }
}

TTreeView* TTreeNode::TreeView() const { return owner_->tree_; }

void TTreeNode::SetText(const String& v) {
    text_ = v;
    item_->setText(0, ToQString(v));
}

Integer TTreeNode::Level() const {
    Integer l = 0;
    for (TTreeNode* p = parent_; p; p = p->parent_) ++l;
    return l;
}

// Top-level nodes have no parent and live in roots_, so code that works on a sibling list needs no
// case of its own for them.
std::vector<std::unique_ptr<TTreeNode>>& TTreeNode::Siblings() const {
    return parent_ ? parent_->children_ : owner_->roots_;
}

Integer TTreeNode::Index() const {
    auto& s = Siblings();
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return Integer(i);
    return -1;
}

// Walks from the first node with GetNext and counts the steps, so the cost grows with the node's
// place in the tree.
Integer TTreeNode::AbsoluteIndex() const {
    Integer i = 0;
    for (TTreeNode* n = owner_->GetFirstNode(); n; n = n->GetNext(), ++i)
        if (n == this) return i;
    return -1;
}

// Throws EListError outside 0 to Count() - 1, whereas TTreeNodes::Item returns nullptr for an
// index that does not exist.
TTreeNode* TTreeNode::Item(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return children_[size_t(index)].get();
}

TTreeNode* TTreeNode::GetNextSibling() const {
    auto& s = Siblings();
    Integer i = Index();
    return i >= 0 && i + 1 < Integer(s.size()) ? s[size_t(i + 1)].get() : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
    Integer i = Index();
    return i > 0 ? Siblings()[size_t(i - 1)].get() : nullptr;
}

// Goes down first, then climbs until some ancestor has a next sibling. With roots A (children A1,
// A2) and B the order is A, A1, A2, B: A2 has neither child nor next sibling, so the loop climbs
// to A and finds B. From B it climbs past the root and returns nullptr.
TTreeNode* TTreeNode::GetNext() const {
    if (!children_.empty()) return children_.front().get();
    for (const TTreeNode* n = this; n; n = n->parent_)
        if (TTreeNode* s = n->GetNextSibling()) return s;
    return nullptr;
}

bool TTreeNode::Expanded() const { return item_->isExpanded(); }

void TTreeNode::SetExpanded(bool v) { item_->setExpanded(v); }

// Opens the node before its sub-nodes; Collapse works the other way round, from the deepest nodes
// up. Without Recurse the sub-nodes keep their own state.
void TTreeNode::Expand(bool Recurse) {
    SetExpanded(true);
    if (Recurse)
        for (auto& c : children_) c->Expand(true);
}

void TTreeNode::Collapse(bool Recurse) {
    if (Recurse)
        for (auto& c : children_) c->Collapse(true);
    SetExpanded(false);
}

bool TTreeNode::Selected() const { return TreeView()->Selected() == this; }

// Passing false clears the selection only if this node holds it, so another node's selection is
// left alone.
void TTreeNode::SetSelected(bool v) {
    if (v) TreeView()->SetSelected(this);
    else if (Selected()) TreeView()->ClearSelection();
}

// The selected node is the widget's current row, so focus and selection are the same thing here.
bool TTreeNode::Focused() const { return Selected(); }

bool TTreeNode::IsVisible() const {
    for (TTreeNode* p = parent_; p; p = p->parent_)
        if (!p->Expanded()) return false;
    return true;
}

// The parents are opened first because a row under a closed parent has no place to scroll to.
void TTreeNode::MakeVisible() {
    for (TTreeNode* p = parent_; p; p = p->parent_) p->SetExpanded(true);
    TreeOf(TreeView())->scrollToItem(item_);
}

TRect TTreeNode::DisplayRect(bool TextOnly) const {
    QTreeWidget* t = TreeOf(TreeView());
    if (!IsVisible()) return TRect{};
    QRect r = t->visualItemRect(item_);
    if (!r.isValid()) return TRect{};
    // QRect's right() and bottom() name the last pixel inside, while the result has its edges just
    // outside, hence the + 1. A row with top 20 and height 16 has bottom() 35 and gives 36.
    if (TextOnly) return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    return Rect(0, r.top(), t->viewport()->width(), r.bottom() + 1);
}

// The node is destroyed inside this call, so neither it nor pointers to its sub-nodes may be used
// afterwards.
void TTreeNode::Delete() { owner_->Delete(this); }

void TTreeNode::DeleteChildren() {
    while (!children_.empty()) owner_->Delete(children_.back().get());
}

// ---------------------------------------------------------------------------------------------
// TTreeNodes

TTreeNodes::~TTreeNodes() = default;

// All ways of adding a node end here. The index is clamped to 0 up to the number of siblings, and
// the same index is used for the node list and for the rows, which keeps both in the same order.
TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, Integer index, const String& s, void* data) {
    auto& sib = parent ? parent->children_ : roots_;
    index = std::clamp<Integer>(index, 0, Integer(sib.size()));
    auto* n = new TTreeNode(this, parent, s);
    n->data_ = data;
    sib.insert(sib.begin() + index, std::unique_ptr<TTreeNode>(n));
    // The old value is put back instead of false, so an insertion inside a wider syncing_ section
    // does not end that section early.
    bool wasSyncing = tree_->syncing_;
    tree_->syncing_ = true;
    if (parent) parent->item_->insertChild(int(index), n->item_);
    else TreeOf(tree_)->insertTopLevelItem(int(index), n->item_);
    tree_->syncing_ = wasSyncing;
    return n;
}

TTreeNode* TTreeNodes::Add(TTreeNode* Sibling, const String& S) { return AddObject(Sibling, S, nullptr); }

// Sibling only tells which list is meant; the node goes to the end of that list. nullptr means the
// top level.
TTreeNode* TTreeNodes::AddObject(TTreeNode* Sibling, const String& S, void* Ptr) {
    TTreeNode* parent = Sibling ? Sibling->parent_ : nullptr;
    Integer n = parent ? parent->Count() : Integer(roots_.size());
    return InsertAt(parent, n, S, Ptr);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* Sibling, const String& S) {
    return InsertAt(Sibling ? Sibling->parent_ : nullptr, 0, S, nullptr);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* Parent, const String& S) { return AddChildObject(Parent, S, nullptr); }

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Parent, const String& S, void* Ptr) {
    Integer n = Parent ? Parent->Count() : Integer(roots_.size());
    return InsertAt(Parent, n, S, Ptr);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* Parent, const String& S) { return InsertAt(Parent, 0, S, nullptr); }

TTreeNode* TTreeNodes::Insert(TTreeNode* Sibling, const String& S) {
    if (!Sibling) return Add(nullptr, S);
    // The new node takes Sibling's index and pushes it on by one: with Sibling at 2, the new node
    // gets 2 and Sibling moves to 3.
    return InsertAt(Sibling->parent_, Sibling->Index(), S, nullptr);
}

// Reports sub-nodes before their parent. It runs before anything is freed, so a handler can still
// read the node, its Data and its parents.
void TTreeNodes::Deleting(TTreeNode* n) {
    for (auto& c : n->children_) Deleting(c.get());
    if (tree_->OnDeletion) Guarded(tree_, [&] { tree_->OnDeletion(tree_, n); });
}

// Ignores nullptr and nodes of another tree. The order is: tell OnDeletion, note the selection,
// take the node out of its list, free it with its rows, then report the selection once.
void TTreeNodes::Delete(TTreeNode* Node) {
    if (!Node || Node->owner_ != this) return;
    Deleting(Node);
    TTreeNode* before = tree_->Selected();
    auto& sib = Node->Siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [Node](const auto& p) { return p.get() == Node; });
    if (it == sib.end()) return;
    // The native selection moves while rows go; the tree reports only where it ends.
    bool wasSyncing = tree_->syncing_;
    tree_->syncing_ = true;
    // Taken out of the list first, the node stays alive in gone while the parent chain is checked
    // below.
    std::unique_ptr<TTreeNode> gone = std::move(*it);
    sib.erase(it);
    bool selectedGone = false;
    // The selection is lost when the selected node is Node itself or lies anywhere below it. This
    // reads parent_ pointers and so has to run before gone.reset().
    for (TTreeNode* p = before; p; p = p->parent_)
        if (p == Node) selectedGone = true;
    gone.reset();
    tree_->syncing_ = wasSyncing;
    // Qt may have chosen another row by now, so the handler gets the present selection, which can
    // be nullptr. Inside a wider syncing_ section nothing is reported.
    if (selectedGone && !wasSyncing && tree_->OnChange) tree_->OnChange(tree_, tree_->Selected());
}

void TTreeNodes::Clear() {
    for (auto& r : roots_) Deleting(r.get());
    // Read before the rows go, because afterwards there is no current row left to tell whether a
    // selection was lost.
    bool had = tree_->Selected() != nullptr;
    bool wasSyncing = tree_->syncing_;
    tree_->syncing_ = true;
    while (!roots_.empty()) roots_.pop_back();
    tree_->syncing_ = wasSyncing;
    if (had && !wasSyncing && tree_->OnChange) tree_->OnChange(tree_, nullptr);
}

Integer TTreeNodes::Count() const {
    Integer n = 0;
    for (TTreeNode* p = GetFirstNode(); p; p = p->GetNext()) ++n;
    return n;
}

TTreeNode* TTreeNodes::Item(Integer index) const {
    if (index < 0) return nullptr;
    Integer i = 0;
    for (TTreeNode* p = GetFirstNode(); p; p = p->GetNext(), ++i)
        if (i == index) return p;
    return nullptr;
}

// Calls nest, and only the outermost pair switches painting: two BeginUpdate calls raise the count
// to 2, the first EndUpdate lowers it to 1, the second to 0 and painting resumes. A surplus
// EndUpdate does nothing.
void TTreeNodes::BeginUpdate() {
    if (updating_++ == 0) TreeOf(tree_)->setUpdatesEnabled(false);
}

void TTreeNodes::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0) TreeOf(tree_)->setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// TTreeView

TTreeView::TTreeView(TComponent* AOwner)
    : TWinControl(AOwner), items_(new TTreeNodes(this)), canvas_(std::make_unique<TCanvas>()) {
    auto* t = new QTreeWidget;
    t->setColumnCount(1);
    t->header()->hide();
    t->setItemDelegate(new TreeDelegate(this, t));
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setIndentation(int(indent_));
    t->setExpandsOnDoubleClick(true);
    ControlImpl::SetWidget(this, t);
    impl_->clickFromNative = false;
    color_ = clWindow;
    ColorChanged();
    // The guard object is the context of the connections, so Qt drops them when the guard is
    // destroyed. These signals come for changes by the user and by the program alike.
    QObject::connect(t, &QTreeWidget::currentItemChanged, impl_->guard.get(),
                     [this](QTreeWidgetItem* cur, QTreeWidgetItem* prev) {
                         Guarded(this, [&] { NativeCurrentChanged(cur, prev); });
                     });
    QObject::connect(t, &QTreeWidget::itemExpanded, impl_->guard.get(),
                     [this](QTreeWidgetItem* it) { Guarded(this, [&] { NativeExpanded(it, true); }); });
    QObject::connect(t, &QTreeWidget::itemCollapsed, impl_->guard.get(),
                     [this](QTreeWidgetItem* it) { Guarded(this, [&] { NativeExpanded(it, false); }); });
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
}

// With the handlers gone and syncing_ left set, Clear frees the nodes without calling into a
// program that may itself be closing.
TTreeView::~TTreeView() {
    // The nodes delete their rows while the native tree still exists.
    OnChange = nullptr;
    OnDeletion = nullptr;
    OnExpanded = nullptr;
    OnCollapsed = nullptr;
    syncing_ = true;
    items_->Clear();
}

TTreeNode* TTreeView::NodeOf(const QTreeWidgetItem* item) {
    return item ? static_cast<TTreeNode*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

TTreeNode* TTreeView::Selected() const { return NodeOf(TreeOf(this)->currentItem()); }

void TTreeView::SetSelected(TTreeNode* n) {
    if (!n) {
        ClearSelection();
        return;
    }
    // A node of another tree is ignored, as its row does not belong to this widget.
    if (n->owner_ != items_.get()) return;
    TreeOf(this)->setCurrentItem(n->item_);
}

void TTreeView::ClearSelection() {
    QTreeWidget* t = TreeOf(this);
    if (!t->currentItem()) return;
    // Qt keeps the current row apart from the highlighted rows, so both are cleared. Losing the
    // current row is what leads to OnChange with nullptr.
    t->setCurrentItem(nullptr);
    t->clearSelection();
}

TTreeNode* TTreeView::GetNodeAt(Integer X, Integer Y) const { return NodeOf(TreeOf(this)->itemAt(X, Y)); }

// Looks one pixel inside the corner of the visible area; an empty tree has no row there and gives
// nullptr.
TTreeNode* TTreeView::TopItem() const { return NodeOf(TreeOf(this)->itemAt(1, 1)); }

void TTreeView::FullExpand() {
    for (auto& r : items_->roots_) r->Expand(true);
}

void TTreeView::FullCollapse() {
    for (auto& r : items_->roots_) r->Collapse(true);
}

void TTreeView::SetShowRoot(bool v) {
    showRoot_ = v;
    TreeOf(this)->setRootIsDecorated(v);
}

void TTreeView::SetShowButtons(bool v) {
    showButtons_ = v;
    TreeOf(this)->setStyleSheet(v ? QString() : QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
}

void TTreeView::SetIndent(Integer v) {
    indent_ = std::max<Integer>(0, v);
    TreeOf(this)->setIndentation(int(indent_));
}

void TTreeView::SetItemHeight(Integer v) {
    itemHeight_ = std::max<Integer>(0, v);
    QTreeWidget* t = TreeOf(this);
    // A fixed height lets Qt treat the rows as equally high. The new layout is needed because Qt
    // asks the delegate's sizeHint for the height again only then.
    t->setUniformRowHeights(itemHeight_ > 0);
    t->doItemsLayout();
}

void TTreeView::SetBorderStyle(TBorderStyle v) {
    borderStyle_ = v;
    TreeOf(this)->setFrameShape(v == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TTreeView::DefaultHandler(TMessage& Message) {
    if (Message.Msg == TVM_SETITEMHEIGHT) {
        Integer old = itemHeight_;
        SetItemHeight(Integer(Message.WParam));
        // The sender gets the previous height as the result, where 0 stands for the height Qt
        // works out.
        Message.Result = old;
        return;
    }
    TWinControl::DefaultHandler(Message);
}

void TTreeView::FontChanged() {
    TWinControl::FontChanged();
    if (canvas_) canvas_->SetFont(font_);
}

void TTreeView::ColorChanged() { TWinControl::ColorChanged(); }

// Returns whether Qt should still paint the row. Font, text colour and brush are set anew for each
// row, so what a handler changed in them for one row does not carry over to the next.
bool TTreeView::DrawItem(TTreeNode* node, TCustomDrawState state) {
    if (!OnCustomDrawItem) return true;
    bool selected = state & cdsSelected;
    canvas_->SetFont(font_);
    canvas_->Font().SetColor(selected ? clHighlightText : font_.Color());
    canvas_->Brush().SetColor(selected ? clHighlight : color_);
    canvas_->Brush().SetStyle(bsSolid);
    bool def = true;
    Guarded(this, [&] { OnCustomDrawItem(this, node, state, def); });
    return def;
}

void TTreeView::NativeCurrentChanged(QTreeWidgetItem* cur, QTreeWidgetItem* prev) {
    if (syncing_) return;
    TTreeNode* node = NodeOf(cur);
    if (autoExpand_) {
        TTreeNode* old = NodeOf(prev);
        bool ancestor = false;
        // The node left behind stays open when the new one lies below it. Going from A to its
        // child A1, the walk up from A1 meets A, so A is kept; going from A to B closes A. Only
        // the old node itself is closed, not its parents.
        for (TTreeNode* p = node; p; p = p->parent_)
            if (p == old) ancestor = true;
        if (old && !ancestor) old->SetExpanded(false);
        if (node) node->SetExpanded(true);
    }
    // Runs last, so with autoExpand_ the OnCollapsed and OnExpanded handlers come before OnChange.
    if (OnChange) OnChange(this, node);
}

void TTreeView::NativeExpanded(QTreeWidgetItem* item, bool expanded) {
    if (syncing_) return;
    TTreeNode* node = NodeOf(item);
    if (!node) return;
    if (expanded && OnExpanded) OnExpanded(this, node);
    if (!expanded && OnCollapsed) OnCollapsed(this, node);
}
