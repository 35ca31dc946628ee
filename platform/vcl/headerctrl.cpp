// The header control, painted here.
#include "platform/vcl/headerctrl.h"

#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Paints a row of header sections and turns mouse input into resizing, clicking or reordering
// them. Sections lie side by side from x = 0, so positions are summed from the widths in list
// order instead of being stored. Changes to widths or to the list end in THeaderSections::Changed,
// which shares out the free room among auto-sized sections and repaints, unless an update is open.
// A press records active_ and mode_; MouseMove acts on them or promotes a press to a reorder, and
// MouseUp clears them before calling the event handlers.
constexpr Integer kEdge = 3;       // distance from a right edge that grabs it
constexpr Integer kThreshold = 5;  // movement that turns a press into a reorder drag
}  // namespace

// ---------------------------------------------------------------------------------------------
// THeaderSection

void THeaderSection::Changed() { header_->sections_->Changed(); }

void THeaderSection::SetText(const String& v) {
    text_ = v;
    header_->Invalidate();
}

// The lower bound wins when maxWidth_ is below minWidth_, which also keeps the clamp range valid.
// On an auto-sized section the refit started by Changed replaces the width given here.
void THeaderSection::SetWidth(Integer v) {
    v = std::clamp(v, minWidth_, std::max(minWidth_, maxWidth_));
    if (v == width_) return;
    width_ = v;
    Changed();
}

void THeaderSection::SetMinWidth(Integer v) {
    minWidth_ = std::max<Integer>(0, v);
    if (width_ < minWidth_) SetWidth(minWidth_);
}

void THeaderSection::SetMaxWidth(Integer v) {
    maxWidth_ = std::max(v, minWidth_);
    if (width_ > maxWidth_) SetWidth(maxWidth_);
}

// Adds the widths of the sections before this one: with widths 50, 70 and 40 the third starts at
// 120.
Integer THeaderSection::Left() const {
    Integer x = 0;
    for (const auto& s : header_->sections_->items_) {
        if (s.get() == this) return x;
        x += s->width_;
    }
    return x;
}

void THeaderSection::SetAlignment(TAlignment v) {
    alignment_ = v;
    header_->Invalidate();
}

void THeaderSection::SetAutoSize(bool v) {
    autoSize_ = v;
    Changed();
}

void THeaderSection::SetStyle(THeaderSectionStyle v) {
    style_ = v;
    header_->Invalidate();
}

Integer THeaderSection::Index() const {
    for (size_t i = 0; i < header_->sections_->items_.size(); ++i)
        if (header_->sections_->items_[i].get() == this) return Integer(i);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// THeaderSections

THeaderSection* THeaderSections::Add() {
    items_.push_back(std::unique_ptr<THeaderSection>(new THeaderSection(header_, nextId_++)));
    Changed();
    return items_.back().get();
}

THeaderSection* THeaderSections::Items(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)].get();
}

// Items throws on a bad index before anything is altered. A section held by the mouse is released
// first, so active_ does not point at a freed object. Ids restart at 0 once the list is empty;
// until then Add keeps counting up.
void THeaderSections::Delete(Integer index) {
    THeaderSection* s = Items(index);
    if (header_->active_ == s) {
        header_->active_ = nullptr;
        header_->mode_ = THeaderControl::mNone;
    }
    items_.erase(items_.begin() + index);
    if (items_.empty()) nextId_ = 0;
    Changed();
}

void THeaderSections::Clear() {
    header_->active_ = nullptr;
    header_->mode_ = THeaderControl::mNone;
    items_.clear();
    nextId_ = 0;
    Changed();
}

// The target is an index in the finished order, so it needs no correction after the erase: moving
// 0 to 2 in A B C D gives B C A D. The call to Items is there for its range check on the source.
void THeaderSections::Move(Integer from, Integer to) {
    Items(from);
    to = std::clamp<Integer>(to, 0, Count() - 1);
    auto s = std::move(items_[size_t(from)]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(s));
    Changed();
}

// Updates nest: Changed does nothing until the count is back at zero, then one refit and repaint
// cover all the changes made in between.
void THeaderSections::EndUpdate() {
    if (updating_ > 0) --updating_;
    Changed();
}

void THeaderSections::Changed() {
    if (updating_ > 0) return;
    header_->UpdateAutoSize();
    header_->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// THeaderControl

THeaderControl::THeaderControl(TComponent* AOwner)
    : TCustomControl(AOwner), sections_(new THeaderSections(this)) {
    align_ = alTop;
    SetBounds(0, 0, 200, 17);
}

// The raised count makes Changed return at once from here on, so no refit or repaint starts while
// the control is being torn down.
THeaderControl::~THeaderControl() { sections_->updating_ = 1; }

void THeaderControl::UpdateAutoSize() {
    Integer fixed = 0, autos = 0;
    for (const auto& s : sections_->items_) {
        if (s->autoSize_) ++autos;
        else fixed += s->width_;
    }
    if (autos == 0) return;
    // Leftover pixels go one each to the first auto-sized sections: room 100 for three gives 34,
    // 33, 33. If the fixed sections already fill the control, room is 0 and the sections fall to
    // their minimum widths.
    Integer room = std::max<Integer>(0, ClientWidth() - fixed), each = room / autos, rest = room - each * autos;
    for (const auto& s : sections_->items_)
        if (s->autoSize_) {
            // Written directly because SetWidth would call Changed, which leads back into this
            // function.
            s->width_ = std::clamp(each + (rest-- > 0 ? 1 : 0), s->minWidth_, std::max(s->minWidth_, s->maxWidth_));
        }
}

void THeaderControl::Resize() {
    // Widths are refitted first, so code run by the inherited Resize already sees the new layout.
    UpdateAutoSize();
    TCustomControl::Resize();
}

// Ranges exclude their right end: with widths 50 and 70, X = 50 hits the second section and X =
// 120 gives null. A section of width zero cannot be hit.
THeaderSection* THeaderControl::SectionAt(Integer X) const {
    Integer x = 0;
    for (const auto& s : sections_->items_) {
        if (X >= x && X < x + s->width_) return s.get();
        x += s->width_;
    }
    return nullptr;
}

TRect THeaderControl::SectionRect(const THeaderSection* s) const {
    Integer l = s->Left();
    return Rect(l, 0, l + s->width_, ClientHeight());
}

void THeaderControl::DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed) {
    // An owner-drawn section without a handler falls through to the standard painting.
    if (Section->style_ == hsOwnerDraw && OnDrawSection) {
        OnDrawSection(this, Section, Rect, Pressed);
        return;
    }
    TCanvas& cv = Canvas();
    TRect r = Rect;
    cv.Brush().SetColor(clBtnFace);
    cv.FillRect(r);
    if (style_ == hsButtons) {
        TRect f = r;
        Frame3D(cv, f, Pressed ? clBtnShadow : clBtnHighlight, Pressed ? clBtnHighlight : clBtnShadow, 1);
    } else {
        cv.Pen().SetColor(clBtnShadow);
        cv.MoveTo(r.Right - 1, r.Top + 2);
        cv.LineTo(r.Right - 1, r.Bottom - 2);
    }
    // The text moves one pixel right and down while pressed, matching the swapped frame colours.
    // The :: is needed because the parameter Rect hides the function.
    TRect tr = ::Rect(r.Left + 4 + (Pressed ? 1 : 0), r.Top + (Pressed ? 1 : 0), r.Right - 4, r.Bottom);
    cv.SetFont(font_);
    cv.Brush().SetStyle(bsClear);
    unsigned flags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    flags |= Section->alignment_ == taCenter ? DT_CENTER : Section->alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT;
    DrawText(cv.Handle(), Section->text_, -1, tr, flags);
    cv.Brush().SetStyle(bsSolid);
}

void THeaderControl::Paint() {
    TCanvas& cv = Canvas();
    cv.Brush().SetColor(clBtnFace);
    cv.FillRect(ClientRect());
    // By position: an owner-drawn section's painter may rebuild the sections while they are drawn.
    for (size_t i = 0; i < sections_->items_.size(); ++i) {
        THeaderSection* s = sections_->items_[i].get();
        bool pressed = mode_ == mPress && active_ == s && inside_;
        // Set again for each section, since a handler may have left the canvas with other
        // settings.
        cv.SetFont(font_);
        cv.Brush().SetColor(clBtnFace);
        cv.Pen().SetColor(clBtnShadow);
        DrawSection(s, SectionRect(s), pressed);
    }
}

void THeaderControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    active_ = nullptr;
    mode_ = mNone;
    // An edge grabbed for resizing wins over the section beside it.
    for (const auto& s : sections_->items_) {
        Integer right = s->Right();
        // With an edge at 100, X from 97 to 103 grabs it. Auto-sized sections are passed over
        // because their width is computed; where edges coincide, the first section in order is
        // taken.
        if (std::abs(X - right) <= kEdge && !s->autoSize_) {
            active_ = s.get();
            mode_ = mResize;
            downX_ = X;
            startWidth_ = s->width_;
            return;
        }
    }
    active_ = SectionAt(X);
    if (!active_) return;
    mode_ = mPress;
    inside_ = true;
    downX_ = X;
    Invalidate();
}

void THeaderControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (!active_) {
        bool edge = false;
        for (const auto& s : sections_->items_)
            if (std::abs(X - s->Right()) <= kEdge && !s->autoSize_) edge = true;
        impl_->widget->setCursor(edge ? Qt::SplitHCursor : kv::detail::CursorShapeOf(cursor_));
        return;
    }
    if (mode_ == mResize) {
        // Measured from the press, not from the last move, so clamping adds no drift: start width
        // 80, pressed at 100, now at 130 gives 110.
        active_->SetWidth(startWidth_ + X - downX_);
        return;
    }
    // There is no way back to mPress, so a drag that returns to its start does not end as a click.
    if (mode_ == mPress && dragReorder_ && std::abs(X - downX_) >= kThreshold) mode_ = mReorder;
    bool in = SectionAt(X) == active_ && Y >= 0 && Y < height_;
    if (in != inside_) {
        inside_ = in;
        Invalidate();
    }
}

void THeaderControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && active_) {
        THeaderSection* s = active_;
        Mode mode = mode_;
        // The state is cleared before any handler runs, so a handler finds the control with no
        // press in progress.
        active_ = nullptr;
        mode_ = mNone;
        Invalidate();
        std::shared_ptr<bool> alive = impl_->alive;
        if (mode == mResize) {
            if (s->width_ != startWidth_ && OnSectionResize) OnSectionResize(this, s);
        } else if (mode == mPress) {
            if (SectionAt(X) == s && Y >= 0 && Y < height_ && s->allowClick_ && OnSectionClick) OnSectionClick(this, s);
        } else if (mode == mReorder) {
            // A release beyond either end counts as the nearest pixel inside; in the empty space
            // after the sections it means the last one.
            THeaderSection* to = SectionAt(std::clamp<Integer>(X, 0, std::max<Integer>(0, ClientWidth() - 1)));
            if (!to && !sections_->items_.empty()) to = sections_->items_.back().get();
            bool allow = true;
            if (to && to != s) {
                if (OnSectionDrag) OnSectionDrag(this, s, to, allow);
                // The handler may have destroyed the control; the local shared pointer keeps the
                // flag readable so this can be tested before members are used.
                if (!*alive) return;
                // The handler may have rebuilt the sections: move only what still exists.
                Integer from = -1, target = -1;
                // Compares addresses without dereferencing s or to, as either may have been freed
                // by the handler.
                for (size_t i = 0; i < sections_->items_.size(); ++i) {
                    if (sections_->items_[i].get() == s) from = Integer(i);
                    if (sections_->items_[i].get() == to) target = Integer(i);
                }
                if (allow && from >= 0 && target >= 0) sections_->Move(from, target);
            }
            // Raised for every reorder drag, even when the drop was refused or landed on the
            // section itself.
            if (OnSectionEndDrag) OnSectionEndDrag(this);
            if (!*alive) return;
        }
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}
