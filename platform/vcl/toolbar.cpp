// Tool bars and tool buttons.
#include "platform/vcl/toolbar.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/styles.h"

#include <algorithm>

namespace {

// Keeps a tool bar's buttons in one ordered list, gives them a common size, places them in rows
// and paints both bar and buttons from theme colours with plain fallbacks. A button enters and
// leaves the list through SetParent and its destructor; its index, its check group and its place
// in a row all follow from that list order. Changes that can affect the size or position of
// buttons run LayoutButtons over the whole bar, while changes of look alone just invalidate.
// ButtonSize and the button's Paint use the same margins around picture and caption, so a change
// to one needs the same change in the other.
TColor El(const TControl* c, TThemedToolBar e, TElementColor which, TColor fallback) {
    TColor v = fallback;
    TCustomStyleServices& s = StyleServices(c);
    s.GetElementColor(s.GetElementDetails(e), which, v);
    return v;
}

// The frame takes one pixel for each of the two styles that is set: raised inside and lowered
// outside give 2, a single style gives 1, none gives 0.
Integer EdgeWidth(TEdgeStyle inner, TEdgeStyle outer) { return (inner != esNone ? 1 : 0) + (outer != esNone ? 1 : 0); }

// Spacers keep their own width in the layout, are skipped when captions are measured, and end a
// group of check buttons.
bool IsSpacer(TToolButtonStyle s) { return s == tbsSeparator || s == tbsDivider; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TToolButton

TToolButton::TToolButton(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 23, 22); }

// The bar holds plain pointers, so a dying button has to take itself off the list.
TToolButton::~TToolButton() {
    if (TToolBar* tb = ToolBar()) tb->RemoveButton(this);
}

// Null when the button has no parent or sits on some other kind of control; callers have to test
// for it.
TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(parent_); }

void TToolButton::SetParent(TWinControl* AParent) {
    if (AParent == parent_) return;
    // The order matters: ToolBar() reads parent_, so the old bar can only be found before the base
    // call and the new one only after it.
    if (TToolBar* old = ToolBar()) old->RemoveButton(this);
    TGraphicControl::SetParent(AParent);
    if (TToolBar* tb = ToolBar()) tb->InsertButton(this);
}

// A linear search that gives -1 without a bar or when the bar does not list this button.
Integer TToolButton::Index() const {
    TToolBar* tb = ToolBar();
    if (!tb) return -1;
    for (Integer i = 0; i < tb->ButtonCount(); ++i)
        if (tb->Buttons(i) == this) return i;
    return -1;
}

// One button's caption or style can change the common size, so the whole bar is laid out and not
// just this button.
void TToolButton::Changed() {
    if (TToolBar* tb = ToolBar()) tb->LayoutButtons();
    Invalidate();
}

void TToolButton::SetStyle(TToolButtonStyle v) {
    if (v == style_) return;
    style_ = v;
    // Set before Changed(), because the layout takes a spacer's width from the button itself. For
    // the other styles the layout overwrites the width with the common one.
    if (IsSpacer(v)) SetWidth(8);
    // Cleared directly and not through SetDown, whose group rule could refuse to let the button
    // up.
    if (v != tbsCheck) down_ = false;
    Changed();
}

void TToolButton::SetImageIndex(Integer v) {
    if (v == imageIndex_) return;
    imageIndex_ = v;
    Invalidate();
}

void TToolButton::SetTextValue(const String& v) {
    TGraphicControl::SetTextValue(v);
    Changed();
}

// The layout skips hidden buttons, so the ones behind close the gap or make room again.
void TToolButton::VisibleChanged() {
    TGraphicControl::VisibleChanged();
    if (TToolBar* tb = ToolBar()) tb->LayoutButtons();
}

void TToolButton::SetMarked(bool v) {
    marked_ = v;
    Invalidate();
}

void TToolButton::SetIndeterminate(bool v) {
    indeterminate_ = v;
    Invalidate();
}

void TToolButton::SetWrap(bool v) {
    if (v == wrap_) return;
    wrap_ = v;
    Changed();
}

// The free notification makes the menu report its destruction to Notification, which then clears
// the pointer; the old menu is signed off first.
void TToolButton::SetDropdownMenu(TPopupMenu* m) {
    if (dropdownMenu_) dropdownMenu_->RemoveFreeNotification(this);
    dropdownMenu_ = m;
    if (m) m->FreeNotification(this);
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == dropdownMenu_) dropdownMenu_ = nullptr;
}

void TToolButton::SetDown(bool v) {
    // Only check buttons can be down; for other styles a request to go down becomes a request to
    // go up.
    if (style_ != tbsCheck) v = false;
    if (v == down_) return;
    TToolBar* tb = ToolBar();
    // The group: the grouped check buttons next to this one (separators end it).
    std::vector<TToolButton*> group;
    if (grouped_ && tb) {
        Integer i = Index();
        // Widens from this button to both sides while the neighbours are grouped check buttons.
        // With grouped checks at 0 and 1, a separator at 2 and a grouped check at 3, a call on
        // button 1 finds a = 0 and b = 1, so button 3 is left alone.
        Integer a = i, b = i;
        auto member = [tb](Integer k) {
            TToolButton* o = tb->Buttons(k);
            return o->style_ == tbsCheck && o->grouped_;
        };
        while (a > 0 && member(a - 1)) --a;
        while (b + 1 < tb->ButtonCount() && member(b + 1)) ++b;
        for (Integer k = a; k <= b; ++k)
            if (tb->Buttons(k) != this) group.push_back(tb->Buttons(k));
    }
    // The test looks at the others of the group, since the vector leaves this button out.
    if (!v && grouped_ && !allowAllUp_ &&
        std::none_of(group.begin(), group.end(), [](TToolButton* o) { return o->down_; }))
        return;  // the last one down of its group stays down
    down_ = v;
    if (v)
        for (TToolButton* o : group)
            if (o->down_) {
                o->down_ = false;
                o->Invalidate();
            }
    Invalidate();
}

void TToolButton::Click() {
    // In a group that must keep one down, a click can only ask for down, which does nothing if the
    // button is down already. Otherwise the click toggles.
    if (style_ == tbsCheck) SetDown(grouped_ && !allowAllUp_ ? true : !down_);
    if (style_ == tbsDropDown && !OnClick && dropdownMenu_) {
        // The menu opens at the button's lower left corner, in screen coordinates. The base Click
        // is not reached in this case.
        TPoint p = ClientToScreen(TPoint{0, height_});
        dropdownMenu_->SetPopupComponent(this);
        dropdownMenu_->Popup(p.X, p.Y);
        return;
    }
    TGraphicControl::Click();
}

void TToolButton::MouseEnter() {
    hot_ = true;
    Invalidate();
    TGraphicControl::MouseEnter();
}

void TToolButton::MouseLeave() {
    hot_ = false;
    Invalidate();
    TGraphicControl::MouseLeave();
}

void TToolButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        pressed_ = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TToolButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        pressed_ = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TToolButton::Paint() {
    TCanvas& c = Canvas();
    const TRect r = ClientRect();
    TToolBar* tb = ToolBar();
    if (IsSpacer(style_)) {
        if (style_ == tbsDivider) {
            Integer x = r.Width() / 2;
            FillRect(&c, Rect(x, r.Top + 2, x + 1, r.Bottom - 2), El(this, ttbSeparatorNormal, ecFillColor, clBtnShadow));
        }
        return;
    }
    const bool enabled = IsEnabled() && !indeterminate_;
    // Dragging off the button with the mouse held clears hot_ but not pressed_, so it looks
    // released outside and pushed again on return.
    const bool pushed = pressed_ && hot_;
    // The first match wins: disabled hides every other state, and a checked button under the mouse
    // keeps its checked look.
    const TThemedToolBar e = !enabled ? ttbButtonDisabled
                             : pushed ? ttbButtonPressed
                             : down_  ? ttbButtonChecked
                             : hot_   ? ttbButtonHot
                                      : ttbButtonNormal;
    const bool flat = !tb || tb->Flat();
    // A flat button at rest draws no background, so the bar shows through. The plain face and edge
    // below are fallbacks for non-flat buttons whose theme gives no colour.
    if (!flat || e != ttbButtonNormal) {
        TColor fill = clNone;
        TCustomStyleServices& s = StyleServices(this);
        if (s.GetElementColor(s.GetElementDetails(e), ecFillColor, fill)) FillRect(&c, r, fill);
        else if (!flat) FillRect(&c, r, clBtnFace);
        TColor border = clNone;
        if (s.GetElementColor(s.GetElementDetails(e), ecBorderColor, border)) {
            c.Brush().SetColor(border);
            c.FrameRect(r);
        } else if (!flat) {
            TRect er = r;
            DrawEdge(&c, er, (pushed || down_) ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        }
    }
    // Pictures and caption settings belong to the bar, so without one there is nothing more to
    // draw.
    if (!tb) return;
    const Integer shift = pushed ? 1 : 0;
    TCustomImageList* il = tb->Images();
    bool greyed = false;
    if (!enabled) {
        if (tb->DisabledImages()) il = tb->DisabledImages();
        else greyed = true;
    } else if (hot_ && tb->HotImages()) {
        il = tb->HotImages();
    }
    // Without a list or a valid index (the default is -1) both sizes are 0, which drops the
    // picture and its gap to the caption.
    const Integer iw = il && il->IsIndexAvailable(imageIndex_) ? il->Width() : 0;
    const Integer ih = iw ? il->Height() : 0;
    const bool captions = tb->ShowCaptions() && !Caption().empty();
    // Centred at first: a 16 pixel picture in a 23 by 22 button starts at 3, 3. Captions then fix
    // the left margin (beside) or the top margin (below).
    Integer ix = (r.Width() - iw) / 2, iy = (r.Height() - ih) / 2;
    if (captions && tb->List()) ix = 4;
    else if (captions) iy = 3;
    if (iw) il->Draw(c, ix + shift, iy + shift, imageIndex_, !greyed);
    if (!captions) return;
    c.SetFont(Font());
    c.Font().SetColor(El(this, e, ecTextColor, enabled ? clBtnText : clGrayText));
    c.Brush().SetStyle(bsClear);
    // Beside a 16 pixel picture the text starts at 4 + 16 + 4 = 24, without a picture at 4.
    TRect tr = tb->List() ? Rect(ix + iw + (iw ? 4 : 0), 0, r.Right - 2, r.Bottom) : Rect(0, iy + ih + 1, r.Right, r.Bottom - 2);
    tr.Left += shift;
    tr.Top += shift;
    DrawText(&c, Caption(), -1, tr,
             (tb->List() ? DT_LEFT | DT_VCENTER : DT_CENTER | DT_TOP) | DT_SINGLELINE | DT_HIDEPREFIX);
}

// ---------------------------------------------------------------------------------------------
// TToolBar

TToolBar::TToolBar(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 150, 29);
    SetAlign(alTop);
}

TToolBar::~TToolBar() {
    // Comes first so that RemoveButton sees the destroying state and does not lay out a bar that
    // is going away.
    Destroying();
    buttons_.clear();  // the buttons go with the other child controls
}

TToolButton* TToolBar::Buttons(Integer index) const {
    if (index < 0 || index >= ButtonCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return buttons_[size_t(index)];
}

void TToolBar::InsertButton(TToolButton* b) {
    // New buttons go to the end, and a button already listed is not entered twice.
    if (std::find(buttons_.begin(), buttons_.end(), b) == buttons_.end()) buttons_.push_back(b);
    LayoutButtons();
}

void TToolBar::RemoveButton(TToolButton* b) {
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), b), buttons_.end());
    if (!(ComponentState() & csDestroying)) LayoutButtons();
}

namespace {
template <class T>
void AssignList(TComponent* self, T*& field, T* v) {
    if (field) field->RemoveFreeNotification(self);
    field = v;
    if (v) v->FreeNotification(self);
}
}  // namespace

void TToolBar::SetImages(TCustomImageList* v) {
    AssignList(this, images_, v);
    // Only this list's size enters ButtonSize; the hot and disabled lists are drawn at the same
    // places and need just a repaint.
    LayoutButtons();
}

void TToolBar::SetHotImages(TCustomImageList* v) {
    AssignList(this, hotImages_, v);
    Invalidate();
}

void TToolBar::SetDisabledImages(TCustomImageList* v) {
    AssignList(this, disabledImages_, v);
    Invalidate();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation != opRemove) return;
    // Separate tests and no else, since one list may serve in several of the three roles.
    if (component == images_) images_ = nullptr;
    if (component == hotImages_) hotImages_ = nullptr;
    if (component == disabledImages_) disabledImages_ = nullptr;
}

void TToolBar::SetButtonWidth(Integer v) {
    // This is the minimum; ButtonSize may return more when captions are shown.
    buttonWidth_ = std::max<Integer>(0, v);
    LayoutButtons();
}

void TToolBar::SetButtonHeight(Integer v) {
    buttonHeight_ = std::max<Integer>(0, v);
    LayoutButtons();
}

void TToolBar::SetShowCaptions(bool v) {
    showCaptions_ = v;
    LayoutButtons();
}

void TToolBar::SetList(bool v) {
    list_ = v;
    LayoutButtons();
}

void TToolBar::SetWrapable(bool v) {
    wrapable_ = v;
    LayoutButtons();
}

void TToolBar::SetFlat(bool v) {
    flat_ = v;
    Invalidate();
    // The buttons read Flat() from the bar when they paint, so each needs a repaint too.
    for (TToolButton* b : buttons_) b->Invalidate();
}

void TToolBar::SetTransparent(bool v) {
    transparent_ = v;
    Invalidate();
}

void TToolBar::SetIndent(Integer v) {
    indent_ = std::max<Integer>(0, v);
    LayoutButtons();
}

void TToolBar::SetEdgeBorders(TEdgeBorders v) {
    edgeBorders_ = v;
    LayoutButtons();
}

void TToolBar::SetEdgeInner(TEdgeStyle v) {
    edgeInner_ = v;
    LayoutButtons();
}

void TToolBar::SetEdgeOuter(TEdgeStyle v) {
    edgeOuter_ = v;
    LayoutButtons();
}

void TToolBar::SetAutoSize(bool v) {
    autoSize_ = v;
    LayoutButtons();
}

TSize TToolBar::ButtonSize() const {
    TSize s{buttonWidth_, buttonHeight_};
    if (!showCaptions_) return s;
    const Integer iw = images_ ? images_->Width() : 0, ih = images_ ? images_->Height() : 0;
    TCanvas c;
    for (TToolButton* b : buttons_) {
        if (IsSpacer(b->Style()) || b->Caption().empty()) continue;
        c.SetFont(b->Font());
        TRect t = Rect(0, 0, 0, 0);
        DrawText(&c, b->Caption(), -1, t, DT_CALCRECT | DT_SINGLELINE);
        if (list_) {
            // With a 16 by 16 picture and a text of 40 by 13, beside gives 4 + 16 + 4 + 40 + 6 =
            // 70 by 16 + 6 = 22; below gives 40 + 8 = 48 by 3 + 16 + 1 + 13 + 4 = 37. The largest
            // result applies to all buttons.
            s.cx = std::max<Integer>(s.cx, 4 + iw + (iw ? 4 : 0) + t.Width() + 6);
            s.cy = std::max<Integer>(s.cy, std::max(ih, t.Height()) + 6);
        } else {
            s.cx = std::max<Integer>(s.cx, std::max(iw, t.Width()) + 8);
            s.cy = std::max<Integer>(s.cy, 3 + ih + 1 + t.Height() + 4);
        }
    }
    return s;
}

TRect TToolBar::EdgeRect() const {
    const Integer e = EdgeWidth(edgeInner_, edgeOuter_);
    TRect r = Rect(0, 0, width_, height_);
    if (edgeBorders_ & ebLeft) r.Left += e;
    if (edgeBorders_ & ebTop) r.Top += e;
    if (edgeBorders_ & ebRight) r.Right -= e;
    if (edgeBorders_ & ebBottom) r.Bottom -= e;
    return r;
}

void TToolBar::LayoutButtons() {
    // Setting the bar's own bounds further down can come back here through Resize; the flag stops
    // that recursion.
    if (laying_) return;
    laying_ = true;
    const TSize bs = ButtonSize();
    const TRect area = EdgeRect();
    const Integer start = area.Left + indent_;
    Integer x = start, y = area.Top, right = start;
    bool rowUsed = false;
    for (TToolButton* b : buttons_) {
        if (!b->Visible()) continue;
        const Integer w = IsSpacer(b->Style()) ? b->Width() : bs.cx;
        // With the default bar of width 150 and buttons of 23, six end at 138 and the seventh
        // would reach 161, so it starts a new row. rowUsed keeps a button wider than the bar from
        // leaving an empty row before it.
        if (wrapable_ && rowUsed && x + w > area.Right) {
            x = start;
            y += bs.cy;
        }
        b->SetBounds(x, y, w, bs.cy);
        x += w;
        right = std::max(right, x);
        rowUsed = true;
        if (b->Wrap()) {
            x = start;
            y += bs.cy;
            rowUsed = false;
        }
    }
    if (autoSize_) {
        const Integer e = EdgeWidth(edgeInner_, edgeOuter_);
        // After a forced wrap on the last button y already stands below its row, so no empty row
        // is added.
        const Integer h = (rowUsed ? y + bs.cy : y) + ((edgeBorders_ & ebBottom) ? e : 0);
        Integer w = width_;
        // Width follows the buttons only when they do not wrap and the alignment does not stretch
        // the bar sideways. A wrapping bar keeps its width, on which the rows just placed depend.
        if (!wrapable_ && (align_ == alNone || align_ == alLeft || align_ == alRight))
            w = right + ((edgeBorders_ & ebRight) ? e : 0);
        if (w != width_ || h != height_) SetBounds(left_, top_, w, std::max<Integer>(h, 0));
    }
    laying_ = false;
    Invalidate();
}

void TToolBar::Resize() {
    TCustomControl::Resize();
    LayoutButtons();
}

void TToolBar::FontChanged() {
    TCustomControl::FontChanged();
    LayoutButtons();
}

void TToolBar::Paint() {
    TCanvas& c = Canvas();
    if (!transparent_) FillRect(&c, ClientRect(), color_);
    unsigned edge = 0;
    if (edgeOuter_ == esRaised) edge |= BDR_RAISEDOUTER;
    if (edgeOuter_ == esLowered) edge |= BDR_SUNKENOUTER;
    if (edgeInner_ == esRaised) edge |= BDR_RAISEDINNER;
    if (edgeInner_ == esLowered) edge |= BDR_SUNKENINNER;
    unsigned flags = (edgeBorders_ & ebLeft ? BF_LEFT : 0u) | (edgeBorders_ & ebTop ? BF_TOP : 0u) |
                     (edgeBorders_ & ebRight ? BF_RIGHT : 0u) | (edgeBorders_ & ebBottom ? BF_BOTTOM : 0u);
    // Needs both a style and a side; EdgeRect keeps the buttons off the pixels drawn here.
    if (edge && flags) {
        TRect r = ClientRect();
        DrawEdge(&c, r, edge, flags);
    }
}
