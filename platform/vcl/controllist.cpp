// The control list (its template drawn once per item on the list's canvas) and its button.
#include "platform/vcl/controllist.h"

#include "platform/gfx/qt/gfx_qt.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

using kv::detail::Guarded;

namespace {

// Draws a scrolling list by painting one hidden set of template controls again for each item in
// view, and turns input on the list back into an item and a template control. Painting, pressing
// and moving share one step, which sizes the template and hands it to OnBeforeDrawItem for an
// item. A press remembers the item and the control under the mouse, and the release turns them
// into clicks. The template stays hidden, so buttons inside it get no native mouse events and ask
// the list whether they are hot or pressed.
constexpr int kScrollWidth = 16;

// Paints a control and, for a container, its children, at its place relative to the painter.
void PaintTree(TControl* c, QPainter& p) {
    // A hidden or empty control drops out together with everything inside it, as the recursion
    // below is not reached.
    if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) return;
    p.save();
    // The origin moves first, so the clip rectangle can be given in the control's own
    // co-ordinates. Intersecting keeps a child inside the clips of its parents and of the item.
    p.translate(c->Left(), c->Top());
    p.setClipRect(QRect(0, 0, c->Width(), c->Height()), Qt::IntersectClip);
    kv::detail::PaintControl(c, p, QSize(c->Width(), c->Height()));
    // Children come after their container and in list order, so later ones cover earlier ones;
    // ControlAt searches the other way round to match.
    if (auto* wc = dynamic_cast<TWinControl*>(c))
        for (Integer i = 0; i < wc->ControlCount(); ++i) PaintTree(wc->Controls(i), p);
    p.restore();
}

// The innermost visible control of the container at the point (container co-ordinates).
TControl* ControlAt(TWinControl* w, TPoint pt) {
    // Backwards, because the control painted last lies on top.
    for (Integer i = w->ControlCount() - 1; i >= 0; --i) {
        TControl* c = w->Controls(i);
        if (!c->Visible() || !PtInRect(c->BoundsRect(), pt)) continue;
        // The point is shifted into the container's co-ordinates for the search inside: (30, 12)
        // in a container at (10, 5) becomes (20, 7). When nothing inside is hit, the container
        // itself is the answer.
        if (auto* wc = dynamic_cast<TWinControl*>(c))
            if (TControl* inner = ControlAt(wc, {pt.X - c->Left(), pt.Y - c->Top()})) return inner;
        return c;
    }
    return nullptr;
}

// Mixes the two colours byte by byte; alpha 255 gives `over`, 0 gives `under`. The 127 rounds to
// the nearest value: 0 over 255 with alpha 60 is (0 + 255 * 195 + 127) / 255 = 195. ColorToRGB
// comes first because system colours have no usable bytes of their own.
TColor Blend(TColor over, TColor under, Byte alpha) {
    TColor a = ColorToRGB(over), b = ColorToRGB(under);
    auto mix = [&](int shift) {
        int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        return ((x * alpha + y * (255 - alpha) + 127) / 255) << shift;
    };
    return TColor(mix(0) | mix(8) | mix(16));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TControlListControl

TControlListControl::TControlListControl(TComponent* AOwner) : TCustomControl(AOwner) {
    parentColor_ = true;
    parentBackground_ = true;
}

// Null when the holder has no parent or sits in something other than a control list.
TControlList* TControlListControl::List() const { return dynamic_cast<TControlList*>(Parent()); }

// ---------------------------------------------------------------------------------------------
// TControlList

TControlList::TControlList(TComponent* AOwner) : TCustomControl(AOwner) {
    // Set before the template goes in, since InsertControl copies this colour to a child that
    // follows its parent's colour.
    color_ = clWindow;
    template_ = new TControlListControl(this);
    template_->SetParent(this);
    // The template is drawn by the list, never shown by itself.
    template_->SetVisible(false);
    scroll_ = new QScrollBar(Qt::Vertical, impl_->widget);
    scroll_->hide();
    // The guard is the connection's context object, and ~TControl resets it. The native bar
    // outlives the control until the event loop runs, and must not call back into the list by
    // then.
    QObject::connect(scroll_, &QScrollBar::valueChanged, impl_->guard.get(), [this](int v) {
        top_ = v;
        Invalidate();
    });
    itemMargins_.OnChange = [this] { Invalidate(); };
    SetTabStop(true);
    SetBounds(0, 0, 200, 200);
}

TControlList::~TControlList() {
    // The base destructors still free the template and its controls after this body, so the
    // callback and the remembered controls are dropped first.
    itemMargins_.OnChange = nullptr;
    pressedControl_ = hotControl_ = nullptr;
}

void TControlList::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    // After this the list has no template: painting items, preparing them and finding controls all
    // test for null.
    if (operation == opRemove && component == template_) template_ = nullptr;
}

// TControl::SetParent asks this for the real parent. The template itself stays with the list, and
// other controls are passed on to the template; once that is gone they go to the list directly.
TWinControl* TControlList::ChildParent(TControl* c) {
    if (c == template_ || !template_) return this;
    return template_;
}

TRect TControlList::ClientRect() const {
    TRect r = TCustomControl::ClientRect();
    // isVisibleTo also answers true while the list itself is not on screen yet, so the layout is
    // right before the first showing. With a width of 200 and the bar shown, Right is 184.
    if (scroll_ && scroll_->isVisibleTo(impl_->widget)) r.Right = std::max<Integer>(0, r.Right - kScrollWidth);
    return r;
}

void TControlList::SetItemCount(Integer v) {
    // A negative count becomes 0. Indexes beyond the new end turn into -1, and UpdateScrollBar
    // pulls the scroll position back into the shorter content.
    itemCount_ = std::max<Integer>(0, v);
    if (itemIndex_ >= itemCount_) itemIndex_ = -1;
    if (hotIndex_ >= itemCount_) hotIndex_ = -1;
    UpdateScrollBar();
    Invalidate();
}

void TControlList::SetItemHeight(Integer v) {
    // At least 1, because hit testing, painting and paging divide by the height.
    itemHeight_ = std::max<Integer>(1, v);
    UpdateScrollBar();
    Invalidate();
}

void TControlList::SetItemWidth(Integer v) {
    itemWidth_ = std::max<Integer>(0, v);
    Invalidate();
}

void TControlList::SetItemIndex(Integer v) {
    if (v < -1 || v >= itemCount_) v = -1;
    // Setting the index it already has does not scroll the item back into view; ScrollToItem does
    // that.
    if (v == itemIndex_) return;
    itemIndex_ = v;
    if (v >= 0) ScrollToItem(v);
    Invalidate();
}

void TControlList::SetTopOffset(Integer v) {
    // The last position still fills the list: 20 items of 50 in a height of 200 allow 0 to 800.
    // Content shorter than the list allows just 0.
    v = std::clamp<Integer>(v, 0, std::max<Integer>(0, ContentHeight() - ClientHeight()));
    top_ = v;
    if (scroll_->isVisibleTo(impl_->widget)) scroll_->setValue(int(v));
    Invalidate();
}

void TControlList::ScrollToItem(Integer index) {
    // ItemRect already has the scroll position taken off, so its edges show how far to move. With
    // items of 50, a height of 200 and offset 0, item 5 ends at 300 and the offset becomes 100.
    TRect r = ItemRect(index);
    if (r.Top < 0) SetTopOffset(top_ + r.Top);
    else if (r.Bottom > ClientHeight()) SetTopOffset(top_ + r.Bottom - ClientHeight());
}

void TControlList::UpdateScrollBar() {
    bool need = ContentHeight() > height_;
    scroll_->setVisible(need);
    scroll_->setGeometry(int(width_ - kScrollWidth), 0, kScrollWidth, int(height_));
    // Narrowing the range can make the bar change its value and so set top_ through the connected
    // handler; the lines below clamp top_ as well, for the cases where the bar reports no change.
    scroll_->setRange(0, int(std::max<Integer>(0, ContentHeight() - height_)));
    scroll_->setPageStep(int(height_));
    scroll_->setSingleStep(int(itemHeight_));
    if (!need) top_ = 0;
    top_ = std::min<Integer>(top_, std::max<Integer>(0, ContentHeight() - height_));
}

void TControlList::Resize() {
    // The bar is settled first, because the base method aligns children and runs OnResize, and
    // both may read the client width.
    UpdateScrollBar();
    TCustomControl::Resize();
}

Integer TControlList::ItemAtPos(Integer X, Integer Y) const {
    // The client rectangle leaves out the scroll bar, so a point on the bar or outside the list is
    // no item. Otherwise y 130 at offset 40 with items of 50 gives 170 / 50 = 3.
    TRect c = ClientRect();
    if (X < 0 || X >= c.Right || Y < 0 || Y >= c.Bottom) return -1;
    Integer i = (Y + top_) / itemHeight_;
    if (i < 0 || i >= itemCount_) return -1;
    if (itemWidth_ > 0 && X >= itemWidth_) return -1;
    return i;
}

TRect TControlList::ItemRect(Integer index) const {
    Integer w = itemWidth_ > 0 ? itemWidth_ : ClientWidth();
    // The index is not checked. Item 3 of height 50 at offset 40 starts at 110; an item scrolled
    // away above has a negative Top.
    return Bounds(0, index * itemHeight_ - top_, w, itemHeight_);
}

bool TControlList::ItemEnabled(Integer index) {
    // The handler starts from the list's own state and may change it either way. It runs for
    // painting, moves, presses and releases, so it has to be quick and free of side effects.
    bool e = IsEnabled();
    if (OnEnableItem) OnEnableItem(this, index, e);
    return e;
}

TOwnerDrawState TControlList::StateOf(Integer index) {
    TOwnerDrawState st = 0;
    if (index == itemIndex_) {
        st |= odSelected;
        if (Focused()) st |= odFocused;
    }
    if (index == hotIndex_) st |= odHotLight;
    if (!ItemEnabled(index)) st |= odDisabled;
    return st;
}

void TControlList::PrepareItem(Integer index, TCanvas* canvas, const TRect& r, TOwnerDrawState st) {
    if (!template_) return;
    TRect inner = Rect(r.Left + itemMargins_.Left(), r.Top + itemMargins_.Top(), r.Right - itemMargins_.Right(),
                       r.Bottom - itemMargins_.Bottom());
    // The size is set before OnBeforeDrawItem, so aligned and anchored template controls have
    // moved by the time the handler sees them. An item of 200 x 50 with margins of 5 gives 190 x
    // 40. The position stays 0, 0 because Paint shifts the painter instead.
    template_->SetBounds(0, 0, std::max<Integer>(0, inner.Width()), std::max<Integer>(0, inner.Height()));
    // IsEnabled asks the parents too, so disabling the holder makes the controls inside draw as
    // disabled.
    template_->SetEnabled(!(st & odDisabled));
    if (OnBeforeDrawItem) OnBeforeDrawItem(this, index, canvas, r, st);
}

void TControlList::Paint() {
    TCanvas& cv = Canvas();
    TRect client = ClientRect();
    cv.Brush().SetColor(color_);
    cv.Brush().SetStyle(bsSolid);
    cv.FillRect(client);
    if (OnBeforeDrawItems) Guarded(this, [&] { OnBeforeDrawItems(this, &cv, client); });
    // The template controls paint through the same native painter as this canvas; without one no
    // items are drawn.
    QPainter* p = kv::gfx::NativePainter(cv);
    if (itemCount_ > 0 && p && template_) {
        // Just the items that touch the client area: offset 120, height 200 and items of 50 give
        // first 2 and last (120 + 199) / 50 = 6.
        Integer first = std::max<Integer>(0, top_ / itemHeight_);
        Integer last = std::min<Integer>(itemCount_ - 1, (top_ + client.Height() - 1) / itemHeight_);
        for (Integer i = first; i <= last; ++i) {
            TRect r = ItemRect(i);
            TOwnerDrawState st = StateOf(i);
            TColor bg = itemColor_;
            // Selection wins over the hot colour when the mouse stands on the selected item.
            if (st & odSelected) {
                if (st & odFocused) bg = Blend(selection_.FocusedColor, itemColor_, selection_.FocusedColorAlpha);
                else bg = Blend(selection_.SelectedColor, itemColor_, selection_.SelectedColorAlpha);
            } else if (st & odHotLight) {
                bg = Blend(selection_.HotColor, itemColor_, selection_.HotColorAlpha);
            }
            // Brush and font are set anew for each item, so what a handler left on the canvas for
            // the one before does not carry over.
            cv.Brush().SetColor(bg);
            cv.Brush().SetStyle(bsSolid);
            cv.FillRect(r);
            cv.SetFont(font_);
            // Template controls that take their parent's colour show the item's background.
            template_->SetColor(bg);
            Guarded(this, [&] { PrepareItem(i, &cv, r, st); });
            // Saved and restored around the template, so that OnAfterDrawItem draws in list
            // co-ordinates again and without the item's clip.
            p->save();
            p->setClipRect(QRect(int(r.Left), int(r.Top), int(r.Width()), int(r.Height())), Qt::IntersectClip);
            p->translate(int(r.Left + itemMargins_.Left()), int(r.Top + itemMargins_.Top()));
            // The holder's children are painted, not the holder, so the background drawn above
            // stays visible between them.
            for (Integer k = 0; k < template_->ControlCount(); ++k) PaintTree(template_->Controls(k), *p);
            p->restore();
            if (OnAfterDrawItem) Guarded(this, [&] { OnAfterDrawItem(this, i, &cv, r, st); });
        }
    }
    if (OnAfterDrawItems) Guarded(this, [&] { OnAfterDrawItems(this, &cv, client); });
    if (borderStyle_ == bsSingle) {
        cv.Brush().SetColor(clBtnShadow);
        // Drawn last, over the items, and round the base rectangle, which includes the strip of
        // the scroll bar.
        cv.FrameRect(TCustomControl::ClientRect());
    }
}

TControl* TControlList::ControlAtItemPos(Integer X, Integer Y) const {
    if (!template_) return nullptr;
    return ControlAt(template_, {X - itemMargins_.Left(), Y - itemMargins_.Top()});
}

void TControlList::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (CanFocus() && !Focused()) SetFocus();
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    Integer i = ItemAtPos(X, Y);
    pressedIndex_ = i;
    pressedControl_ = nullptr;
    if (i < 0) return;
    SetItemIndex(i);
    // The template is laid out for the pressed item, so its controls are where that item shows them.
    TRect r = ItemRect(i);
    PrepareItem(i, &Canvas(), r, StateOf(i));
    TControl* c = ControlAtItemPos(X - r.Left, Y - r.Top);
    // A disabled control, or one in a disabled item, is not remembered as pressed, so the release
    // does not click it. The alive flag is shared with the control and turns false when that is
    // freed.
    if (c && c->IsEnabled() && ItemEnabled(i)) {
        pressedControl_ = c;
        pressedAlive_ = c->impl().alive;
    }
    Invalidate();
}

void TControlList::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    Integer i = ItemAtPos(X, Y);
    TControl* hot = nullptr;
    if (i >= 0) {
        TRect r = ItemRect(i);
        // While a control is held down over the same item the template is left as it is; otherwise
        // a move prepares it for the item under the mouse.
        if (i != hotIndex_ || !pressedControl_) PrepareItem(i, &Canvas(), r, StateOf(i));
        hot = ControlAtItemPos(X - r.Left, Y - r.Top);
    }
    // HotControl answers null for a control freed meanwhile, so the comparison does not rest on a
    // dangling pointer. Nothing is repainted while item and control stay the same.
    if (i != hotIndex_ || hot != HotControl()) {
        hotIndex_ = i;
        hotControl_ = hot;
        hotAlive_ = hot ? hot->impl().alive : nullptr;
        Invalidate();
    }
}

void TControlList::MouseLeave() {
    TCustomControl::MouseLeave();
    if (hotIndex_ >= 0 || hotControl_) {
        hotIndex_ = -1;
        hotControl_ = nullptr;
        hotAlive_.reset();
        Invalidate();
    }
}

void TControlList::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // The press is copied and cleared before any handler runs, so a handler or a repaint from it
    // no longer finds a pressed control.
    TControl* pressed = PressedControl();
    Integer index = pressedIndex_;
    pressedControl_ = nullptr;
    pressedAlive_.reset();
    pressedIndex_ = -1;
    if (Button == mbLeft && index >= 0) {
        Invalidate();
        // Held as a copy, since a click handler may free the list together with impl_.
        std::shared_ptr<bool> alive = impl_->alive;
        // Releasing over another item cancels both clicks; releasing over the same item but
        // another control still runs OnItemClick.
        if (ItemAtPos(X, Y) == index) {
            TRect r = ItemRect(index);
            if (pressed && ControlAtItemPos(X - r.Left, Y - r.Top) == pressed) {
                pressed->Click();
                if (!*alive) return;
            }
            if (ItemEnabled(index) && OnItemClick) OnItemClick(this);
            if (!*alive) return;
        }
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TControlList::DblClick() {
    if (itemIndex_ >= 0 && OnItemDblClick) OnItemDblClick(this);
    TCustomControl::DblClick();
}

bool TControlList::MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (TCustomControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
    // False reports the wheel as unused when there is nothing to scroll.
    if (ContentHeight() <= ClientHeight()) return false;
    // One notch is 120 and moves by one item; turning away from the user is positive and lowers
    // the offset.
    SetTopOffset(top_ - WheelDelta / 120 * itemHeight_);
    return true;
}

void TControlList::KeyDown(Word& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    // A height of 200 with items of 50 pages by 4; a list lower than one item still moves by 1.
    Integer page = std::max<Integer>(1, ClientHeight() / itemHeight_);
    Integer to = itemIndex_;
    switch (Key) {
    case VK_UP: to = itemIndex_ - 1; break;
    case VK_DOWN: to = itemIndex_ + 1; break;
    case VK_PRIOR: to = itemIndex_ - page; break;
    case VK_NEXT: to = itemIndex_ + page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = itemCount_ - 1; break;
    default: return;
    }
    // Clamping also covers the start without a selection: from -1, both Up (-2) and Down (0)
    // arrive at item 0.
    if (itemCount_ > 0) SetItemIndex(std::clamp<Integer>(to, 0, itemCount_ - 1));
    // Zero tells HandleKey that the key is used up. A key that OnKeyDown set to 0 has already left
    // through the default case.
    Key = 0;
}

// ---------------------------------------------------------------------------------------------
// TControlListButton

TControlListButton::TControlListButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 75, 25);
}

void TControlListButton::SetImages(TImageList* v) {
    // The notification is moved from the old list to the new one, so that Notification can clear
    // the pointer when the images are freed first.
    if (images_) images_->RemoveFreeNotification(this);
    images_ = v;
    if (v) v->FreeNotification(this);
    Invalidate();
}

void TControlListButton::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == images_) images_ = nullptr;
}

TControlList* TControlListButton::OwningList() const {
    // The parent is the template or a container in it, so the list is found further up.
    for (TWinControl* p = Parent(); p; p = p->Parent())
        if (auto* l = dynamic_cast<TControlList*>(p)) return l;
    return nullptr;
}

bool TControlListButton::Hot() const {
    // In a list the template is prepared for many items in turn, so hot and pressed come from what
    // the list tracks; elsewhere the button's own mouse events set the fields.
    if (TControlList* l = OwningList()) return l->HotControl() == this;
    return hot_;
}

bool TControlListButton::Pressed() const {
    if (TControlList* l = OwningList()) return l->PressedControl() == this;
    return down_;
}

Integer TControlListButton::CurrentImageIndex() const {
    Integer i = imageIndex_;
    // Disabled comes before pressed and pressed before hot. With ImageIndex 3 and no hot picture
    // (-1), a hot button shows 3.
    if (!IsEnabled()) i = disabledImageIndex_;
    else if (Pressed()) i = pressedImageIndex_;
    else if (Hot()) i = hotImageIndex_;
    return i == -1 ? imageIndex_ : i;
}

void TControlListButton::MouseEnter() {
    TGraphicControl::MouseEnter();
    hot_ = true;
    Invalidate();
}

void TControlListButton::MouseLeave() {
    TGraphicControl::MouseLeave();
    hot_ = false;
    Invalidate();
}

void TControlListButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        down_ = true;
        Invalidate();
    }
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TControlListButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        down_ = false;
        Invalidate();
    }
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TControlListButton::DrawFrame(TCanvas& cv, const TRect& r) {
    bool pressed = Pressed(), hot = Hot();
    switch (style_) {
    case clbkPushButton: {
        cv.Brush().SetColor(clBtnFace);
        cv.FillRect(r);
        TRect f = r;
        // Two lines one inside the other; pressing swaps the light and dark edges, which makes the
        // button look sunk.
        Frame3D(cv, f, pressed ? clBtnShadow : clBtnHighlight, pressed ? clBtnHighlight : cl3DDkShadow, 1);
        Frame3D(cv, f, pressed ? cl3DDkShadow : cl3DLight, pressed ? cl3DLight : clBtnShadow, 1);
        break;
    }
    case clbkToolButton:
        if (hot || pressed) {
            TRect f = r;
            Frame3D(cv, f, pressed ? clBtnShadow : clBtnHighlight, pressed ? clBtnHighlight : clBtnShadow, 1);
        }
        break;
    case clbkLink: break;
    }
}

void TControlListButton::Paint() {
    TCanvas& cv = Canvas();
    TRect all = ClientRect();
    DrawFrame(cv, all);
    TRect r = all;
    InflateRect(r, -2, -2);
    Integer cw = r.Width(), ch = r.Height();
    unsigned flags = DT_HIDEPREFIX | (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE);
    Integer gw = 0, gh = 0;
    Integer index = CurrentImageIndex();
    // Room is kept by ImageIndex alone and not by the picture of the moment, so the caption does
    // not jump when the state changes.
    if (images_ && imageIndex_ != -1) {
        gw = images_->Width();
        gh = images_->Height();
    }
    cv.SetFont(font_);
    if (style_ == clbkLink) cv.Font().SetStyle(cv.Font().Style() | fsUnderline);
    if (!IsEnabled()) cv.Font().SetColor(clGrayText);
    Integer tw = 0, th = 0;
    TRect t{};
    if (!text_.empty()) {
        bool across = layout_ == blGlyphLeft || layout_ == blGlyphRight;
        t = across ? Rect(0, 0, cw, 0) : Rect(0, 0, cw, ch);
        if (across) {
            if (gw > 0) t.Right -= gw + spacing_;
            if (margin_ > 0) t.Right -= margin_;
        } else {
            if (gh > 0) t.Bottom -= gh + spacing_;
            if (margin_ > 0) t.Bottom -= margin_;
        }
        // Only measures: t shrinks or grows to the text, and a wrapped caption breaks at the width
        // left beside the picture.
        DrawText(cv.Handle(), text_, -1, t, flags | DT_CALCRECT);
        tw = t.Width();
        th = t.Height();
    }
    bool across = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    Integer gx = 0, gy = 0, tx = 0, ty = 0;
    if (across) {
        gy = (ch - gh + 1) / 2;
        ty = (ch - th + 1) / 2;
    } else {
        gx = (cw - gw + 1) / 2;
        tx = (cw - tw + 1) / 2;
    }
    Integer m = margin_, s = spacing_;
    if (tw == 0 || gw == 0) s = 0;
    // From here one calculation serves both directions: c is the room along the layout, g the
    // picture and tt the text.
    Integer c = across ? cw : ch, g = across ? gw : gh, tt = across ? tw : th;
    // Margin -1 centres the pair: room 71, picture 16, spacing 4 and text 30 give (71 - 50 + 1) /
    // 2 = 11. With negative spacing too, the free 25 is split in three, 8 each.
    if (m == -1) {
        if (s < 0) m = s = (c - (g + tt)) / 3;
        else m = (c - (g + s + tt) + 1) / 2;
    } else if (s < 0) {
        // With margin 5 and negative spacing the text is centred in what is left: (71 - 5 - 16 -
        // 30) / 2 = 10.
        s = (c - m - g - tt) / 2;
    }
    switch (layout_) {
    case blGlyphLeft:
        gx = m;
        tx = m + gw + s;
        break;
    case blGlyphRight:
        gx = cw - m - gw;
        tx = gx - s - tw;
        break;
    case blGlyphTop:
        gy = m;
        ty = m + gh + s;
        break;
    case blGlyphBottom:
        gy = ch - m - gh;
        ty = gy - s - th;
        break;
    }
    // The last argument asks for the normal look when a separate disabled picture exists, so that
    // one is not greyed again.
    if (images_ && index >= 0 && index < images_->Count())
        images_->Draw(cv, r.Left + gx, r.Top + gy, index, IsEnabled() || disabledImageIndex_ != -1);
    if (!text_.empty()) {
        TRect tr = Bounds(r.Left + tx, r.Top + ty, tw, th);
        // Clear, so the text leaves the frame and face behind it; solid again afterwards for the
        // next user of the canvas.
        cv.Brush().SetStyle(bsClear);
        DrawText(cv.Handle(), text_, -1, tr, flags | DT_CENTER | DT_VCENTER);
        cv.Brush().SetStyle(bsSolid);
    }
}
