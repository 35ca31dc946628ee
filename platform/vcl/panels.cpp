// Flow, stack and grid panels, the split view and the category panel group.
#include "platform/vcl/panels.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Margins in pixels on the four sides. The all-zero default stands for a control without margins,
// so the layouts below can add them without asking.
struct Outer {
    Integer l = 0, t = 0, r = 0, b = 0;
};

// Whether c is (still) a child of w; compares pointers only, so it is safe for a control that is
// gone already.
bool IsChild(const TWinControl* w, const TControl* c) {
    for (Integer i = 0; i < w->ControlCount(); ++i)
        if (w->Controls(i) == c) return true;
    return false;
}

// The margins count in a layout only while AlignWithMargins is set; otherwise the answer is four
// zeros, whatever the margin values are.
Outer MarginsOf(TControl* c) {
    if (!c->AlignWithMargins()) return {};
    TMargins& m = c->Margins();
    return {m.Left(), m.Top(), m.Right(), m.Bottom()};
}

// The parent's client rectangle less Padding, bevels and border (where children go).
TRect Inner(const TWinControl* w) {
    // The auto-size methods subtract this rectangle's width or height from the panel's own, which
    // gives the thickness of the frame to add back to the children's extent.
    TRect r = w->ClientRect();
    w->AdjustClientRect(r);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TFlowPanel

TFlowPanel::TFlowPanel(TComponent* AOwner) : TPanel(AOwner) {}

void TFlowPanel::SetFlowStyle(TFlowStyle v) {
    if (v == flowStyle_) return;
    flowStyle_ = v;
    Realign();
}

void TFlowPanel::SetAutoWrap(bool v) {
    if (v == autoWrap_) return;
    autoWrap_ = v;
    Realign();
}

// Answers -1 for a control that is not among the children.
Integer TFlowPanel::GetControlIndex(TControl* c) const {
    auto it = std::find(controls_.begin(), controls_.end(), c);
    return it == controls_.end() ? -1 : Integer(it - controls_.begin());
}

// Reorders controls_ itself, since Flow walks that list. The index is the place after the move,
// because c is taken out first: with A, B, C, moving A to 1 gives B, A, C, and moving it to 99 is
// clamped to the end, B, C, A. A control that is not a child is ignored.
void TFlowPanel::SetControlIndex(TControl* c, Integer index) {
    Integer cur = GetControlIndex(c);
    if (cur < 0) return;
    index = std::clamp<Integer>(index, 0, ControlCount() - 1);
    controls_.erase(controls_.begin() + cur);
    controls_.insert(controls_.begin() + index, c);
    Realign();
}

// One routine measures and places, so an auto-sized panel gets the extent the real layout needs.
// Positions are computed as offsets along and across the rows and turned into left and top only
// when place is set.
Integer TFlowPanel::Flow(const TRect& r, bool place) {
    // Depends on the order of TFlowStyle: the four row styles come first, the four column styles
    // start at fsTopBottomLeftRight. A new style must keep that split.
    bool vertical = flowStyle_ >= fsTopBottomLeftRight;
    // Along: the direction within a row; across: the direction in which rows follow.
    bool alongBack = false, acrossBack = false;
    switch (flowStyle_) {
    case fsRightLeftTopBottom: alongBack = true; break;
    case fsLeftRightBottomTop: acrossBack = true; break;
    case fsRightLeftBottomTop: alongBack = acrossBack = true; break;
    case fsBottomTopLeftRight: alongBack = true; break;
    case fsTopBottomRightLeft: acrossBack = true; break;
    case fsBottomTopRightLeft: alongBack = acrossBack = true; break;
    default: break;
    }
    Integer alongStart = vertical ? r.Top : r.Left, alongEnd = vertical ? r.Bottom : r.Right;
    Integer acrossStart = vertical ? r.Left : r.Top, acrossEnd = vertical ? r.Right : r.Bottom;
    Integer along = 0, across = 0, rowSize = 0;  // offsets from the start edges
    Integer room = alongEnd - alongStart;
    Integer used = 0;
    for (TControl* c : controls_) {
        // A hidden child takes no room and leaves no gap.
        if (!c->Visible()) continue;
        Outer m = MarginsOf(c);
        Integer w = c->Width() + m.l + m.r, h = c->Height() + m.t + m.b;
        Integer a = vertical ? h : w, x = vertical ? w : h;
        // With a room of 100, children of 40, 40 and 30 wrap before the third, as 80 + 30 exceeds
        // 100. The test along > 0 keeps a child that is longer than the room in the row it begins
        // instead of wrapping once more.
        if (autoWrap_ && along > 0 && along + a > room) {
            across += rowSize;
            along = 0;
            rowSize = 0;
        }
        // In a backward direction the child's far edge is measured from the end edge: in an area
        // from 0 to 100 a first child of 30 lands at 70, the next of 20 at 50.
        Integer pa = alongBack ? alongEnd - along - a : alongStart + along;
        Integer px = acrossBack ? acrossEnd - across - x : acrossStart + across;
        if (place) {
            Integer left = vertical ? px : pa, top = vertical ? pa : px;
            // The bounds exclude the margins, so the child is moved in by its left and top margin
            // and keeps its size.
            c->SetBounds(left + m.l, top + m.t, c->Width(), c->Height());
        }
        along += a;
        rowSize = std::max(rowSize, x);
        // Includes the row still being filled, so the last row counts too; without visible
        // children the result stays 0.
        used = across + rowSize;
    }
    return used;
}

// aligning_ is set just while the children are moved and cleared before AdjustSize, which follows
// because a new wrapping may need another height or width.
void TFlowPanel::AlignControls(TControl*, TRect& Rect) {
    aligning_ = true;
    AdjustClientRect(Rect);
    Flow(Rect, true);
    aligning_ = false;
    AdjustSize();
}

// Measures without moving a child and changes one dimension, the one across the rows; the other
// sets the room for wrapping and stays. If the panel is 100 high with an inner height of 90 and
// the rows use 60, the new height is 60 + 10 = 70.
bool TFlowPanel::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    TRect r = Inner(this);
    Integer used = Flow(r, false);
    if (flowStyle_ >= fsTopBottomLeftRight) NewWidth = used + (width_ - r.Width());
    else NewHeight = used + (height_ - r.Height());
    return true;
}

// ---------------------------------------------------------------------------------------------
// TStackPanel

void TStackPanelControlItem::SetHorizontalPositioning(TStackPanelControlHorizontalPositioning v) {
    horz_ = v;
    panel_->Realign();
}

void TStackPanelControlItem::SetVerticalPositioning(TStackPanelControlVerticalPositioning v) {
    vert_ = v;
    panel_->Realign();
}

Integer TStackPanelControlItem::Index() const { return panel_->ControlCollection().IndexOf(control_); }

// Brings the list in line with the panel's children; it is const with a mutable list so that the
// readers can call it first. Items of remaining children keep their address and order, but an item
// is destroyed as soon as its control is found gone, so a pointer to it must not be kept beyond
// that.
void TStackPanelControlCollection::Sync() const {
    // Items of controls that left go; children without an item come last, in child order.
    std::erase_if(items_, [this](const std::unique_ptr<TStackPanelControlItem>& it) {
        return !IsChild(panel_, it->control_);
    });
    for (Integer i = 0; i < panel_->ControlCount(); ++i) {
        TControl* c = panel_->Controls(i);
        if (IndexOf(c) < 0)
            items_.push_back(std::unique_ptr<TStackPanelControlItem>(new TStackPanelControlItem(panel_, c)));
    }
}

Integer TStackPanelControlCollection::Count() const {
    Sync();
    return Integer(items_.size());
}

// The range is checked after Sync, as Sync can lengthen or shorten the list.
TStackPanelControlItem* TStackPanelControlCollection::Items(Integer index) const {
    Sync();
    if (index < 0 || index >= Integer(items_.size()))
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

// Does not give c a parent: Sync creates the item if c is already a child, and for other controls
// the lookup fails and nullptr comes back.
TStackPanelControlItem* TStackPanelControlCollection::AddControl(TControl* c) {
    Sync();
    Integer i = IndexOf(c);
    return i < 0 ? nullptr : items_[size_t(i)].get();
}

// Searches the list as it stands. It must not call Sync, which itself calls IndexOf and would
// recurse; callers that need the current children sync first.
Integer TStackPanelControlCollection::IndexOf(const TControl* c) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->control_ == c) return Integer(i);
    return -1;
}

// An invalid from is ignored, while to is clamped. The place counts after the removal: moving item
// 0 of three to 2 puts it last. The order of the panel's children is untouched; Stack follows the
// items.
void TStackPanelControlCollection::Move(Integer from, Integer to) {
    Sync();
    Integer n = Integer(items_.size());
    if (from < 0 || from >= n) return;
    to = std::clamp<Integer>(to, 0, n - 1);
    // Ownership is taken out before the erase, so the item survives and pointers to it stay valid.
    auto it = std::move(items_[size_t(from)]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(it));
    panel_->Realign();
}

TStackPanel::TStackPanel(TComponent* AOwner)
    : TPanel(AOwner), collection_(new TStackPanelControlCollection(this)) {}

TStackPanel::~TStackPanel() = default;

TStackPanelControlCollection& TStackPanel::ControlCollection() {
    collection_->Sync();
    return *collection_;
}

void TStackPanel::SetOrientation(TStackPanelOrientation v) {
    if (v == orientation_) return;
    orientation_ = v;
    Realign();
}

void TStackPanel::SetSpacing(Integer v) {
    if (v == spacing_) return;
    spacing_ = v;
    Realign();
}

// The panel's setting is what an item with sphpDefault falls back to, so it must be a real
// position itself; sphpDefault is stored as sphpLeft.
void TStackPanel::SetHorizontalPositioning(TStackPanelControlHorizontalPositioning v) {
    horz_ = v == sphpDefault ? sphpLeft : v;
    Realign();
}

// As for the horizontal setting, the default is replaced by a real position, here spvpTop.
void TStackPanel::SetVerticalPositioning(TStackPanelControlVerticalPositioning v) {
    vert_ = v == spvpDefault ? spvpTop : v;
    Realign();
}

// Walks the items, not the child list, so Move determines the order. pos grows along the stack and
// across keeps the largest extent of a child with its margins; with place unset nothing is moved
// and the present sizes are summed.
TSize TStackPanel::Stack(const TRect& r, bool place) {
    collection_->Sync();
    bool vertical = orientation_ == sporVertical;
    Integer pos = 0, across = 0;
    bool first = true;
    for (const auto& it : collection_->items_) {
        TControl* c = it->control_;
        if (!c->Visible()) continue;
        Outer m = MarginsOf(c);
        // Spacing goes between visible children, not before the first or after the last: heights
        // 20 and 30 with a spacing of 2 give 52.
        if (!first) pos += spacing_;
        first = false;
        Integer w = c->Width(), h = c->Height();
        if (vertical) {
            TStackPanelControlHorizontalPositioning hp = it->horz_ == sphpDefault ? horz_ : it->horz_;
            Integer room = r.Width() - m.l - m.r;
            Integer x = r.Left + m.l;
            // Fill takes the room between the margins, cut off at 0 when the margins exceed it.
            // Centring halves the difference: a room of 100 and a width of 40 shift the child by
            // 30, and a child wider than the room sticks out on both sides.
            if (hp == sphpFill) w = std::max(0, room);
            else if (hp == sphpCenter) x += (room - w) / 2;
            else if (hp == sphpRight) x = r.Right - m.r - w;
            if (place) c->SetBounds(x, r.Top + pos + m.t, w, h);
            // Read back after SetBounds, since a control can settle on another height than asked
            // for (TCategoryPanel does while collapsed); the next child must follow the height it
            // really has.
            h = c->Height();
            pos += m.t + h + m.b;
            across = std::max(across, c->Width() + m.l + m.r);
        } else {
            TStackPanelControlVerticalPositioning vp = it->vert_ == spvpDefault ? vert_ : it->vert_;
            Integer room = r.Height() - m.t - m.b;
            Integer y = r.Top + m.t;
            if (vp == spvpFill) h = std::max(0, room);
            else if (vp == spvpCenter) y += (room - h) / 2;
            else if (vp == spvpBottom) y = r.Bottom - m.b - h;
            if (place) c->SetBounds(r.Left + pos + m.l, y, w, h);
            // The width is read back for the same reason as the height in the vertical case.
            w = c->Width();
            pos += m.l + w + m.r;
            across = std::max(across, c->Height() + m.t + m.b);
        }
    }
    return vertical ? TSize{across, pos} : TSize{pos, across};
}

void TStackPanel::AlignControls(TControl*, TRect& Rect) {
    aligning_ = true;
    AdjustClientRect(Rect);
    Stack(Rect, true);
    aligning_ = false;
    AdjustSize();
}

// Unlike the flow panel, both dimensions follow the content. A filling child counts across the
// stack with its present size, as nothing is stretched while measuring.
bool TStackPanel::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    TRect r = Inner(this);
    TSize s = Stack(r, false);
    NewWidth = s.cx + (width_ - r.Width());
    NewHeight = s.cy + (height_ - r.Height());
    return true;
}

// ---------------------------------------------------------------------------------------------
// TGridPanel

void TCellItem::SetSizeStyle(TSizeStyle v) {
    style_ = v;
    owner_->Changed();
}

void TCellItem::SetValue(double v) {
    value_ = v;
    owner_->Changed();
}

// The position is searched by identity instead of stored, so it stays right after cells are
// deleted in front of it.
Integer TCellItem::Index() const {
    for (size_t i = 0; i < owner_->items_.size(); ++i)
        if (owner_->items_[i].get() == this) return Integer(i);
    return -1;
}

TCellItem* TCellCollection::Items(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

// The new cell is a percent one of value 0, so it has no share of its own until SetValue or
// SetSizeStyle is called.
TCellItem* TCellCollection::Add() {
    items_.push_back(std::unique_ptr<TCellItem>(new TCellItem(this)));
    Changed();
    return items_.back().get();
}

void TCellCollection::Delete(Integer index) {
    // Called for its range check alone: it throws EListError before erase could be given a bad
    // position.
    Items(index);
    items_.erase(items_.begin() + index);
    Changed();
}

void TCellCollection::Clear() {
    items_.clear();
    Changed();
}

void TCellCollection::BeginUpdate() { ++updating_; }

// Calls nest, and the layout runs when the count is back at 0. A surplus EndUpdate leaves the
// count at 0 instead of making it negative, which would block Changed.
void TCellCollection::EndUpdate() {
    if (updating_ > 0) --updating_;
    Changed();
}

void TCellCollection::Changed() {
    if (updating_ == 0) panel_->Realign();
}

// A negative column or row marks the item as having no cell, and the next Sync looks for a free
// one for it.
void TControlItem::SetColumn(Integer v) { column_ = v; panel_->Realign(); }
void TControlItem::SetRow(Integer v) { row_ = v; panel_->Realign(); }
// A span is at least 1, because the lookup and the layout take column + span - 1 as the last cell
// covered.
void TControlItem::SetColumnSpan(Integer v) { columnSpan_ = std::max<Integer>(1, v); panel_->Realign(); }
void TControlItem::SetRowSpan(Integer v) { rowSpan_ = std::max<Integer>(1, v); panel_->Realign(); }

void TControlCollection::Sync() const {
    // Items of departed controls go first, so their cells count as free when new children are
    // placed below.
    std::erase_if(items_, [this](const std::unique_ptr<TControlItem>& it) { return !IsChild(panel_, it->control_); });
    for (Integer i = 0; i < panel_->ControlCount(); ++i) {
        TControl* c = panel_->Controls(i);
        if (IndexOf(c) >= 0) continue;
        items_.push_back(std::unique_ptr<TControlItem>(new TControlItem(panel_, c)));
    }
    // Controls without a cell take the next free one, row by row; when none is left a row or a
    // column is added (ExpandStyle).
    for (auto& it : items_) {
        // An item with just one of the two set counts as unplaced and gets both anew.
        if (it->column_ >= 0 && it->row_ >= 0) continue;
        TCellCollection& cols = *panel_->columns_;
        TCellCollection& rows = *panel_->rows_;
        bool placed = false;
        // The first pass searches the existing cells; if it fails the grid grows and the second
        // pass finds the new cell. In a full grid of 2 by 2 with emAddRows, a fifth child gets
        // column 0 of the added row 2.
        for (int pass = 0; pass < 2 && !placed; ++pass) {
            for (Integer r = 0; r < rows.Count() && !placed; ++r)
                for (Integer c = 0; c < cols.Count() && !placed; ++c)
                    if (!ControlItems(c, r)) {
                        it->column_ = c;
                        it->row_ = r;
                        placed = true;
                    }
            // With a fixed size the item stays without a cell and is tried again at the next Sync.
            if (placed || panel_->expandStyle_ == emFixedSize) break;
            // Add calls Changed, which would start a layout and so enter Sync again in the middle
            // of this loop. The counters are raised and lowered by hand, because EndUpdate would
            // call Changed as well.
            ++cols.updating_;
            ++rows.updating_;
            // Without columns a new row would hold no cell, so this branch also serves
            // emAddColumns on a grid without columns and adds one of each.
            if (panel_->expandStyle_ == emAddRows || cols.Count() == 0) {
                if (cols.Count() == 0) cols.Add();
                TCellItem* n = rows.Add();
                // The new row takes style and value from the one before it. Percent values are
                // shares, not fixed fractions: a third row of 50 beside two of 50 gives each a
                // third.
                if (rows.Count() > 1) {
                    n->style_ = rows.items_[rows.items_.size() - 2]->style_;
                    n->value_ = rows.items_[rows.items_.size() - 2]->value_;
                }
            } else {
                // A column needs at least one row to offer a cell.
                if (rows.Count() == 0) rows.Add();
                TCellItem* n = cols.Add();
                if (cols.Count() > 1) {
                    n->style_ = cols.items_[cols.items_.size() - 2]->style_;
                    n->value_ = cols.items_[cols.items_.size() - 2]->value_;
                }
            }
            --cols.updating_;
            --rows.updating_;
        }
    }
}

Integer TControlCollection::Count() const {
    Sync();
    return Integer(items_.size());
}

TControlItem* TControlCollection::Items(Integer index) const {
    Sync();
    if (index < 0 || index >= Integer(items_.size()))
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

// Finds the item whose block covers the cell; column 1 with span 2 covers 1 and 2, not 3. Items
// without a cell are skipped, and where blocks overlap the earlier item wins. It does not sync,
// since Sync uses it while searching for free cells.
TControlItem* TControlCollection::ControlItems(Integer column, Integer row) const {
    for (const auto& it : items_)
        if (it->column_ >= 0 && it->row_ >= 0 && column >= it->column_ && column < it->column_ + it->columnSpan_ &&
            row >= it->row_ && row < it->row_ + it->rowSpan_)
            return it.get();
    return nullptr;
}

TControl* TControlCollection::Controls(Integer column, Integer row) const {
    Sync();
    TControlItem* it = ControlItems(column, row);
    return it ? it->control_ : nullptr;
}

// Unlike the stack panel's AddControl, this one also makes c a child of the panel. With a negative
// column or row Sync chooses the cell for a new child, and a child that has one keeps it.
TControlItem* TControlCollection::AddControl(TControl* c, Integer column, Integer row) {
    if (!c) return nullptr;
    if (c->Parent() != panel_) {
        if (column >= 0 && row >= 0) {
            // The cell is chosen before the control arrives, so it does not take the next free one.
            items_.push_back(std::unique_ptr<TControlItem>(new TControlItem(panel_, c)));
            items_.back()->column_ = column;
            items_.back()->row_ = row;
        }
        c->SetParent(panel_);
    }
    // Covers the case that setting the parent has not led to a layout yet, for instance while
    // alignment is disabled: the item is created here at the latest.
    Sync();
    Integer i = IndexOf(c);
    if (i < 0) return nullptr;
    TControlItem* it = items_[size_t(i)].get();
    // A cell chosen above already matches, so the extra layout happens just when an existing child
    // really changes its cell.
    if (column >= 0 && row >= 0 && (it->column_ != column || it->row_ != row)) {
        it->column_ = column;
        it->row_ = row;
        panel_->Realign();
    }
    return it;
}

Integer TControlCollection::IndexOf(const TControl* c) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->control_ == c) return Integer(i);
    return -1;
}

TGridPanel::TGridPanel(TComponent* AOwner)
    : TPanel(AOwner), columns_(new TCellCollection(this)), rows_(new TCellCollection(this)),
      controlItems_(new TControlCollection(this)) {
    // Add can start a layout, so all three collections have to exist before this loop; they are
    // created in the initialiser list. Style and value are then written directly, without a
    // further layout for each.
    for (TCellCollection* cc : {columns_.get(), rows_.get()})
        for (int i = 0; i < 2; ++i) {
            auto* it = cc->Add();
            it->style_ = ssPercent;
            it->value_ = 50;
        }
}

TGridPanel::~TGridPanel() {
    // The children go before the collections that the layout reads.
    DisableAlign();
    // Members are destroyed before the base class destructor runs, so children left to that would
    // outlive columns_, rows_ and controlItems_. RemoveControl shortens controls_, which is what
    // ends the loop.
    while (!controls_.empty()) {
        TControl* c = controls_.back();
        RemoveControl(c);
        delete c;
    }
}

TControlCollection& TGridPanel::ControlCollection() {
    controlItems_->Sync();
    return *controlItems_;
}

// Sets size_ of each cell in one direction; columns selects whether widths or heights are read.
// With a room of 300, an absolute cell of 100 and two percent cells of 50, the rest is 200 and
// each percent cell gets 100.
void TGridPanel::Sizes(TCellCollection& cells, Integer room, bool columns) {
    // Absolute and auto sizes first; percent ones share the rest.
    Integer fixed = 0;
    double percent = 0;
    for (size_t i = 0; i < cells.items_.size(); ++i) {
        TCellItem& it = *cells.items_[i];
        if (it.style_ == ssAbsolute) it.size_ = Integer(std::lround(it.value_));
        else if (it.style_ == ssAuto) {
            Integer s = 0;
            for (const auto& ci : controlItems_->items_) {
                // An auto cell is measured by the visible controls that lie in it alone; one
                // spanning several cells is left out, as its size belongs to no single cell.
                // Without such controls the cell is 0 wide or high.
                if ((columns ? ci->column_ : ci->row_) != Integer(i) || (columns ? ci->columnSpan_ : ci->rowSpan_) != 1)
                    continue;
                TControl* c = ci->control_;
                if (!c->Visible()) continue;
                Outer m = MarginsOf(c);
                s = std::max(s, columns ? c->Width() + m.l + m.r : c->Height() + m.t + m.b);
            }
            it.size_ = s;
        } else {
            // A negative percent value counts as 0, here and in the division below, so both sums
            // agree.
            percent += std::max(0.0, it.value_);
            continue;
        }
        fixed += it.size_;
    }
    // When the fixed cells already exceed the room, the percent cells get 0 rather than a negative
    // size.
    Integer rest = std::max<Integer>(0, room - fixed);
    Integer given = 0, lastPercent = -1;
    for (size_t i = 0; i < cells.items_.size(); ++i) {
        TCellItem& it = *cells.items_[i];
        if (it.style_ != ssPercent) continue;
        // The share is relative to the sum of the percent values, which need not be 100. Rounding
        // down never gives out too much: three equal cells in a rest of 100 get 33 each, given is
        // 99, and the last one becomes 34.
        it.size_ = percent > 0 ? Integer(std::floor(rest * std::max(0.0, it.value_) / percent)) : 0;
        given += it.size_;
        lastPercent = Integer(i);
    }
    // Rounding leftovers go to the last percent cell, so the cells fill the room.
    if (lastPercent >= 0 && percent > 0) cells.items_[size_t(lastPercent)]->size_ += rest - given;
}

// Adds up the sizes before the cell: with an origin of 5 and columns of 100 and 80, column 1
// starts at 105 and is 80 wide. A cell outside the grid gives an empty rectangle.
TRect TGridPanel::CellRect(Integer column, Integer row) const {
    if (column < 0 || row < 0 || column >= columns_->Count() || row >= rows_->Count()) return TRect{};
    Integer x = origin_.X, y = origin_.Y;
    for (Integer i = 0; i < column; ++i) x += columns_->items_[size_t(i)]->size_;
    for (Integer i = 0; i < row; ++i) y += rows_->items_[size_t(i)]->size_;
    return Bounds(x, y, columns_->items_[size_t(column)]->size_, rows_->items_[size_t(row)]->size_);
}

void TGridPanel::AlignControls(TControl*, TRect& Rect) {
    aligning_ = true;
    AdjustClientRect(Rect);
    // Must come before Sizes, as it can add rows or columns; origin_ and the sizes must be set
    // before CellRect is used in the loop.
    controlItems_->Sync();
    origin_ = Rect.TopLeft();
    Sizes(*columns_, Rect.Width(), true);
    Sizes(*rows_, Rect.Height(), false);
    for (const auto& it : controlItems_->items_) {
        TControl* c = it->control_;
        if (!c->Visible()) continue;
        // The cell may have vanished after Delete or Clear; such a child stays where it is.
        if (it->column_ >= columns_->Count() || it->row_ >= rows_->Count()) continue;
        TRect cell = CellRect(it->column_, it->row_);
        // A span running over the edge is cut at the last cell: column 1 with span 3 in a grid of
        // two columns ends at column 1.
        Integer lastCol = std::min(columns_->Count(), it->column_ + it->columnSpan_) - 1;
        Integer lastRow = std::min(rows_->Count(), it->row_ + it->rowSpan_) - 1;
        TRect end = CellRect(lastCol, lastRow);
        cell.Right = end.Right;
        cell.Bottom = end.Bottom;
        Outer m = MarginsOf(c);
        TRect r = ::Rect(cell.Left + m.l, cell.Top + m.t, cell.Right - m.r, cell.Bottom - m.b);
        Integer w = c->Width(), h = c->Height(), x = r.Left, y = r.Top;
        // Each case starts from the child's own size at the cell's top left corner, less margins,
        // and changes just what its alignment or anchors demand.
        switch (c->Align()) {
        case alClient:
            w = r.Width();
            h = r.Height();
            break;
        case alTop: w = r.Width(); break;
        case alBottom:
            w = r.Width();
            y = r.Bottom - h;
            break;
        case alLeft: h = r.Height(); break;
        case alRight:
            h = r.Height();
            x = r.Right - w;
            break;
        default: {
            TAnchors a = c->Anchors();
            // Both anchors stretch, one holds its edge, none centres: a width of 40 in a cell of
            // 100 moves in by 30. The vertical direction is decided separately in the same way.
            if ((a & akLeft) && (a & akRight)) w = r.Width();
            else if (a & akRight) x = r.Right - w;
            else if (!(a & akLeft)) x = r.Left + (r.Width() - w) / 2;
            if ((a & akTop) && (a & akBottom)) h = r.Height();
            else if (a & akBottom) y = r.Bottom - h;
            else if (!(a & akTop)) y = r.Top + (r.Height() - h) / 2;
            break;
        }
        }
        // Margins larger than the cell make r negative, hence the lower limit of 0.
        c->SetBounds(x, y, std::max(0, w), std::max(0, h));
    }
    aligning_ = false;
}

// ---------------------------------------------------------------------------------------------
// TSplitView

TSplitView::TSplitView(TComponent* AOwner) : TCustomControl(AOwner), timer_(std::make_unique<TTimer>(nullptr)) {
    // The timer has no owner component; timer_ alone deletes it, and it stays off until an
    // animation starts.
    timer_->SetEnabled(false);
    timer_->SetInterval(Cardinal(animationDelay_));
    timer_->OnTimer = [this](TObject*) { Step(); };
    color_ = clGray;
    align_ = alLeft;
    SetBounds(0, 0, openedWidth_, 200);
}

TSplitView::~TSplitView() {
    timer_->SetEnabled(false);
    if (keeper_) {
        // keeper_ is cleared before the delete, so the removal notice sent meanwhile finds no
        // match and no member points to a dying control.
        TWinControl* k = keeper_;
        keeper_ = nullptr;
        delete k;
    }
}

void TSplitView::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    // The place keeper can be destroyed from elsewhere; clearing the pointer prevents later use
    // and a second delete.
    if (operation == opRemove && component == keeper_) keeper_ = nullptr;
}

void TSplitView::SetParent(TWinControl* AParent) {
    TCustomControl::SetParent(AParent);
    if (keeper_) {
        // The keeper has to share the pane's parent, since its job is to hold space in that
        // parent's layout.
        keeper_->SetParent(Parent());
        keeper_->SendToBack();
    }
    // The overlay bounds come from the parent's client area and must be computed again for a new
    // parent.
    if (displayMode_ == svmOverlay) Place(width_);
}

void TSplitView::Paint() {
    Canvas().Brush().SetColor(color_);
    Canvas().FillRect(ClientRect());
}

// Every width change of the pane, animated or not, ends here. Docked, alignment does the
// positioning; in overlay mode the pane is placed by hand while the keeper stays at the closed
// width.
void TSplitView::Place(Integer w) {
    if (displayMode_ == svmDocked) {
        SetAlign(placement_ == svpLeft ? alLeft : alRight);
        SetWidth(w);
        return;
    }
    if (keeper_) keeper_->SetWidth(ClosedWidth());
    // Without a parent there is no edge to sit at; the width is kept and SetParent calls Place
    // again.
    if (!Parent()) {
        SetWidth(w);
        return;
    }
    // Floating over the parent's client area at its edge, over the height its place keeper was
    // given: the bars aligned above and below stay uncovered, as in the docked mode.
    TRect r = Parent()->ClientRect();
    Integer top = r.Top, hoehe = r.Height();
    if (keeper_ && keeper_->Parent() == Parent()) {
        top = keeper_->Top();
        hoehe = keeper_->Height();
    }
    // Alignment is switched off first so that the bounds set next hold. At the right edge of a
    // parent 800 wide, a pane of 200 starts at 600; the anchors then keep it at that edge and
    // stretch it with the parent's height.
    SetAlign(alNone);
    SetBounds(placement_ == svpLeft ? r.Left : r.Right - w, top, w, hoehe);
    SetAnchors(akTop | akBottom | (placement_ == svpLeft ? akLeft : akRight));
    BringToFront();
}

void TSplitView::SetDisplayMode(TSplitViewDisplayMode v) {
    if (v == displayMode_) return;
    displayMode_ = v;
    // Entering overlay mode creates the keeper, leaving it deletes the keeper again. Both happen
    // before Place, which reads displayMode_ and the keeper's position.
    if (v == svmOverlay) {
        keeper_ = new TWinControl(this);
        keeper_->SetAlign(placement_ == svpLeft ? alLeft : alRight);
        keeper_->SetWidth(ClosedWidth());
        keeper_->SetParentBackground(true);
        if (Parent()) {
            keeper_->SetParent(Parent());
            keeper_->SendToBack();
        }
    } else if (keeper_) {
        TWinControl* k = keeper_;
        keeper_ = nullptr;
        delete k;
    }
    Place(width_);
}

void TSplitView::SetPlacement(TSplitViewPlacement v) {
    if (v == placement_) return;
    placement_ = v;
    // The keeper changes sides first, because Place takes the top and height from it.
    if (keeper_) keeper_->SetAlign(v == svpLeft ? alLeft : alRight);
    Place(width_);
}

void TSplitView::SetCloseStyle(TSplitViewCloseStyle v) {
    if (v == closeStyle_) return;
    closeStyle_ = v;
    // A closed pane at rest takes the new width at once. An open or moving one changes just its
    // keeper; a running animation picks up the new target in its next Step.
    if (!opened_ && !animating_) Place(ClosedWidth());
    else if (keeper_) keeper_->SetWidth(ClosedWidth());
}

void TSplitView::SetOpenedWidth(Integer v) {
    openedWidth_ = std::max<Integer>(0, v);
    // While closed, the value waits for the next opening; during an animation Step reads it.
    if (opened_ && !animating_) Place(openedWidth_);
}

void TSplitView::SetCompactWidth(Integer v) {
    compactWidth_ = std::max<Integer>(0, v);
    if (!opened_ && !animating_) Place(ClosedWidth());
    else if (keeper_) keeper_->SetWidth(ClosedWidth());
}

void TSplitView::SetAnimationDelay(Integer v) {
    animationDelay_ = std::max<Integer>(1, v);
    timer_->SetInterval(Cardinal(animationDelay_));
}

// A request for the state already reached or under way does nothing. The opposite request during
// an animation is accepted and turns the pane round from its present width.
void TSplitView::SetOpened(bool v) {
    if (v == opened_ && !animating_) return;
    if (v == opened_ && animating_) return;  // already on the way there
    opened_ = v;
    // A handler may destroy the pane. This copy of the shared flag outlives it, so the flag can be
    // tested before a member is touched again.
    std::shared_ptr<bool> alive = impl_->alive;
    if (v && OnOpening) OnOpening(this);
    if (!v && OnClosing) OnClosing(this);
    if (!*alive) return;
    // Without animation or without a parent the pane goes to its final width directly through
    // Finish.
    if (useAnimation_ && Parent()) {
        animating_ = true;
        timer_->SetEnabled(true);
        return;
    }
    Finish();
}

void TSplitView::Step() {
    if (!animating_) {
        timer_->SetEnabled(false);
        return;
    }
    // The target is worked out at each tick, so changed widths and a reversal take effect while
    // moving.
    Integer target = opened_ ? openedWidth_ : ClosedWidth();
    Integer w = width_;
    // The last step is cut to land on the target: closing from 200 to 50 in steps of 20 goes 180,
    // 160 and so on to 60, then 50.
    w = w < target ? std::min(w + animationStep_, target) : std::max(w - animationStep_, target);
    Place(w);
    if (w == target) Finish();
}

// Common end of the animated and the direct way. Timer and animating_ are reset before the events,
// so a handler sees InAction false and can start the next movement.
void TSplitView::Finish() {
    timer_->SetEnabled(false);
    animating_ = false;
    Place(opened_ ? openedWidth_ : ClosedWidth());
    if (opened_ && OnOpened) OnOpened(this);
    if (!opened_ && OnClosed) OnClosed(this);
}

// ---------------------------------------------------------------------------------------------
// TCategoryPanelGroup

TCategoryPanelSurface::TCategoryPanelSurface(TComponent* AOwner) : TPanel(AOwner) {
    bevelOuter_ = bvNone;
    parentColor_ = true;
}

TCategoryPanel::TCategoryPanel(TComponent* AOwner) : TPanel(AOwner) {
    bevelOuter_ = bvNone;
    showCaption_ = false;
    surface_ = new TCategoryPanelSurface(this);
    surface_->TControl::SetParent(this);
    surface_->SetAlign(alClient);
    expandedHeight_ = 200;
}

void TCategoryPanel::Notification(TComponent* component, TOperation operation) {
    TPanel::Notification(component, operation);
    if (operation == opRemove && component == surface_) surface_ = nullptr;
}

TWinControl* TCategoryPanel::ChildParent(TControl* c) {
    // The surface must remain a direct child of the panel, or it would become its own parent.
    // Without a surface the panel takes the children itself.
    if (c == surface_ || !surface_) return this;
    return surface_;
}

// A panel without a group uses 24, the same as the group's initial header height.
Integer TCategoryPanel::HeaderHeight() const { return group_ ? group_->HeaderHeight() : 24; }

void TCategoryPanel::AdjustClientRect(TRect& Rect) const {
    TPanel::AdjustClientRect(Rect);
    // Keeps the header free, so the surface, aligned alClient, fills just the area below it.
    Rect.Top += HeaderHeight();
}

void TCategoryPanel::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    // A height set from outside means the expanded one: with a header of 24, setting 300 while
    // collapsed still shows 24 and expands to 300 later. placing_ marks internal calls that pass
    // the height to show, which must not overwrite expandedHeight_.
    if (!placing_) {
        expandedHeight_ = AHeight;
        if (collapsed_) AHeight = HeaderHeight();
    }
    TPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TCategoryPanel::SetPanelGroup(TCategoryPanelGroup* g) {
    // Set before the parent, so a layout started by SetParent already uses the group's header
    // height.
    group_ = g;
    SetParent(g);
}

void TCategoryPanel::SetCollapsed(bool v) {
    if (v == collapsed_) return;
    collapsed_ = v;
    // Without this flag the header's height would be stored as the expanded height and the panel
    // could not grow back.
    placing_ = true;
    SetHeight(v ? HeaderHeight() : expandedHeight_);
    placing_ = false;
    if (surface_) surface_->SetVisible(!v);
    // The panels below move up or down; the events come last, when the new layout is in place.
    if (group_) group_->Realign();
    Invalidate();
    if (v && OnCollapse) OnCollapse(this);
    if (!v && OnExpand) OnExpand(this);
}

void TCategoryPanel::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TPanel::MouseDown(Button, Shift, X, Y);
    // With a header of 24, the rows 0 to 23 react.
    if (Button == mbLeft && Y >= 0 && Y < HeaderHeight()) SetCollapsed(!collapsed_);
}

void TCategoryPanel::Paint() {
    TCanvas& cv = Canvas();
    cv.Brush().SetColor(color_);
    cv.FillRect(ClientRect());
    Integer hh = HeaderHeight();
    TRect head = Rect(0, 0, width_, hh);
    cv.Brush().SetColor(clBtnFace);
    cv.FillRect(head);
    cv.Pen().SetColor(clBtnShadow);
    cv.MoveTo(0, hh - 1);
    cv.LineTo(width_, hh - 1);
    if (group_) cv.SetFont(group_->HeaderFont());
    else cv.SetFont(font_);
    // The text is drawn without a background of its own, over the header just filled.
    cv.Brush().SetStyle(bsClear);
    // Leaves a square of the header's height free on the right for the chevron; in a panel 200
    // wide with a header of 24 the text ends at 176.
    TRect tr = Rect(6, 0, width_ - hh, hh);
    DrawText(cv.Handle(), text_, -1, tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
    // The chevron: pointing up while expanded, down while collapsed.
    Integer cx = width_ - hh / 2, cy = hh / 2, s = std::max<Integer>(2, hh / 6);
    // The chevron has the colour of the header text. With a width of 200 and a header of 24 its
    // centre is (188, 12) and s is 4, so collapsed it runs from (184, 10) through (188, 14) to
    // (192, 10).
    cv.Pen().SetColor(cv.Font().Color());
    cv.Pen().SetWidth(2);
    if (collapsed_) cv.Polyline({{cx - s, cy - s / 2}, {cx, cy + s / 2}, {cx + s, cy - s / 2}});
    else cv.Polyline({{cx - s, cy + s / 2}, {cx, cy - s / 2}, {cx + s, cy + s / 2}});
    // Pen and brush go back to width 1 and solid for later drawing on this canvas.
    cv.Pen().SetWidth(1);
    cv.Brush().SetStyle(bsSolid);
}

TCategoryPanelGroup::TCategoryPanelGroup(TComponent* AOwner) : TScrollBox(AOwner) {
    headerFont_.Assign(font_);
    headerFont_.SetStyle(fsBold);
    // HeaderFont hands out a reference, so callers change the font without the group's knowledge;
    // this handler then repaints the panels.
    headerFont_.OnChange = [this](TObject*) {
        for (Integer i = 0; i < PanelCount(); ++i) Panels(i)->Invalidate();
    };
    SetBounds(0, 0, 200, 400);
}

// The handler captures this and walks the panels, so it is removed before the group is taken
// apart.
TCategoryPanelGroup::~TCategoryPanelGroup() { headerFont_.OnChange = nullptr; }

TCategoryPanel* TCategoryPanelGroup::CreatePanel(TComponent* AOwner) {
    auto* p = new TCategoryPanel(AOwner);
    p->SetPanelGroup(this);
    return p;
}

Integer TCategoryPanelGroup::PanelCount() const {
    Integer n = 0;
    for (TControl* c : controls_)
        if (dynamic_cast<TCategoryPanel*>(c)) ++n;
    return n;
}

// The index counts category panels in child order and skips other controls. A negative or too
// large index matches none and ends in the exception.
TCategoryPanel* TCategoryPanelGroup::Panels(Integer index) const {
    Integer n = 0;
    for (TControl* c : controls_)
        if (auto* p = dynamic_cast<TCategoryPanel*>(c)) {
            if (n == index) return p;
            ++n;
        }
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

void TCategoryPanelGroup::SetHeaderHeight(Integer v) {
    headerHeight_ = std::max<Integer>(0, v);
    for (Integer i = 0; i < PanelCount(); ++i) {
        TCategoryPanel* p = Panels(i);
        if (p->collapsed_) {
            // A collapsed panel is as high as its header and must follow it, with placing_ set so
            // that its expanded height is kept.
            p->placing_ = true;
            p->SetHeight(headerHeight_);
            p->placing_ = false;
        }
        // The surface has to move as well, since its top edge depends on the header height.
        p->Realign();
    }
    Realign();
}

// Panels that are collapsed already return at once, without an event.
void TCategoryPanelGroup::CollapseAll() {
    for (Integer i = 0; i < PanelCount(); ++i) Panels(i)->Collapse();
}

void TCategoryPanelGroup::ExpandAll() {
    for (Integer i = 0; i < PanelCount(); ++i) Panels(i)->Expand();
}

void TCategoryPanelGroup::AlignControls(TControl*, TRect&) {
    aligning_ = true;
    // Relies on the widget of this scroll box being a QScrollArea; the cast is not checked.
    auto* sa = static_cast<QScrollArea*>(impl_->widget);
    Integer w = ClientWidth();
    Integer total = 0;
    for (TControl* c : controls_)
        if (c->Visible()) total += c->Height();
    // The total is taken first because it decides the width: three panels of 200 in a client
    // height of 400 need the scroll bar, so its width is taken off unless the bar is switched off.
    if (total > ClientHeight() && sa->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        w -= sa->verticalScrollBar()->sizeHint().width();
    Integer y = 0;
    for (TControl* c : controls_) {
        if (!c->Visible()) continue;
        auto* p = dynamic_cast<TCategoryPanel*>(c);
        // The height passed is the shown one, which for a collapsed panel is the header's; the
        // flag keeps it out of expandedHeight_.
        if (p) p->placing_ = true;
        c->SetBounds(0, y, std::max<Integer>(0, w), c->Height());
        if (p) p->placing_ = false;
        y += c->Height();
    }
    aligning_ = false;
    // Comes after the loop, as the range depends on the final positions and heights.
    UpdateScrollRange();
}
