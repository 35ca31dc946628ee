// Up/down arrows and the toggle switch (painted here), the track bar (a Qt slider) and the scroll
// bar (a Qt scroll bar).
#include "platform/vcl/smallctrls.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QScrollBar>
#include <QSlider>

#include <algorithm>

using kv::detail::ControlImpl;
using kv::detail::Guarded;

// ---------------------------------------------------------------------------------------------
// TUpDown

TUpDown::TUpDown(TComponent* AOwner) : TCustomControl(AOwner), repeat_(std::make_unique<TTimer>(nullptr)) {
    // The timer stays idle until MouseDown arms it after the first step; the release stops it
    // again.
    repeat_->SetEnabled(false);
    repeat_->OnTimer = [this](TObject*) {
        // A tick that arrives after the press has ended switches the timer off and does not step.
        if (!pressed_) {
            repeat_->SetEnabled(false);
            return;
        }
        // The first tick comes after the 400 ms set in MouseDown and shortens the interval to 100
        // ms, so a held arrow steps at 0, 400, 500, 600 ms and so on. Step stays the last call
        // because its handlers may free the control.
        repeat_->SetInterval(100);
        Step(pressedButton_);
    };
    SetBounds(0, 0, 17, 25);
}

TUpDown::~TUpDown() { repeat_->SetEnabled(false); }

void TUpDown::SetMin(Integer v) {
    min_ = v;
    // Setting the position again pulls it into the new range: with Min raised to 20, a position of
    // 5 becomes 20. This class raises no event for that.
    SetPosition(position_);
}

void TUpDown::SetMax(Integer v) {
    max_ = v;
    SetPosition(position_);
}

void TUpDown::SetPosition(Integer v) {
    // std::clamp needs its lower bound first, and Min may be greater than Max here, so the two are
    // put in order before the call. Min 100 and Max 0 allow 0 to 100.
    position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

void TUpDown::SetOrientation(TUDOrientation v) {
    orientation_ = v;
    Invalidate();
}

// Asks OnChanging, moves the position if it agrees, then raises OnClick even when the move was
// refused. MouseDown and the repeat timer both step through here.
void TUpDown::Step(TUDBtnType button) {
    bool allow = true;
    // A handler may free the control. The local shared pointer keeps the flag readable after that,
    // so it can be tested without touching a member.
    std::shared_ptr<bool> alive = impl_->alive;
    if (OnChanging) OnChanging(this, allow);
    if (!*alive) return;
    if (allow) {
        Integer lo = std::min(min_, max_), hi = std::max(min_, max_);
        Integer p = position_ + (button == btNext ? increment_ : -increment_);
        // Wrapping lands on the opposite limit and drops the excess: 95 plus 10 with a Max of 100
        // gives 0 with Wrap and 100 without.
        if (p > hi) p = wrap_ ? lo : hi;
        if (p < lo) p = wrap_ ? hi : lo;
        position_ = p;
    }
    if (OnClick) OnClick(this, button);
}

// Halves are split by integer division: at a height of 25, Y 0 to 11 is btNext and 12 onwards is
// btPrev.
TUDBtnType TUpDown::ButtonAt(Integer X, Integer Y) const {
    // The upper (or right) half steps up.
    if (orientation_ == udVertical) return Y < height_ / 2 ? btNext : btPrev;
    return X >= width_ / 2 ? btNext : btPrev;
}

void TUpDown::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !IsEnabled()) return;
    // Set before Step so that Paint shows the arrow pushed in and a handler that ends the press
    // can clear it.
    pressed_ = true;
    pressedButton_ = ButtonAt(X, Y);
    Invalidate();
    std::shared_ptr<bool> alive = impl_->alive;
    Step(pressedButton_);
    // The OnChanging or OnClick handler may have freed the control or ended the press; arming the
    // timer then would touch freed memory or repeat without a held button.
    if (!*alive || !pressed_) return;
    repeat_->SetInterval(400);
    repeat_->SetEnabled(true);
}

void TUpDown::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && pressed_) {
        pressed_ = false;
        repeat_->SetEnabled(false);
        Invalidate();
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TUpDown::Paint() {
    TCanvas& cv = Canvas();
    bool vertical = orientation_ == udVertical;
    // The array index matches the values of TUDBtnType: 0 (btNext) is the upper or right half, 1
    // (btPrev) the other. The test for the pushed half below relies on this order.
    TRect halves[2] = {vertical ? Rect(0, 0, width_, height_ / 2) : Rect(width_ / 2, 0, width_, height_),
                       vertical ? Rect(0, height_ / 2, width_, height_) : Rect(0, 0, width_ / 2, height_)};
    for (int i = 0; i < 2; ++i) {
        TRect r = halves[i];
        bool down = pressed_ && int(pressedButton_) == i;
        cv.Brush().SetColor(clBtnFace);
        cv.FillRect(r);
        // Frame3D shrinks the rectangle it is given, so it works on a copy and the arrow is
        // centred in the full half.
        TRect f = r;
        Frame3D(cv, f, down ? clBtnShadow : clBtnHighlight, down ? clBtnHighlight : clBtnShadow, 1);
        // The arrow: a small filled triangle in the middle of its half.
        TColor c = IsEnabled() ? clBtnText : clGrayText;
        cv.Brush().SetColor(c);
        cv.Pen().SetColor(c);
        Integer cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
        // Half the base of the arrow, at least 2. A vertical control of 17 by 25 has an upper half
        // of 17 by 12, which gives s = 3 and a triangle with the corners (5,7), (11,7) and (8,5).
        Integer s = std::max<Integer>(2, std::min(r.Width(), r.Height()) / 4);
        if (vertical) {
            if (i == 0) cv.Polygon({{cx - s, cy + s / 2}, {cx + s, cy + s / 2}, {cx, cy - s / 2}});
            else cv.Polygon({{cx - s, cy - s / 2}, {cx + s, cy - s / 2}, {cx, cy + s / 2}});
        } else {
            if (i == 0) cv.Polygon({{cx - s / 2, cy - s}, {cx - s / 2, cy + s}, {cx + s / 2, cy}});
            else cv.Polygon({{cx + s / 2, cy - s}, {cx + s / 2, cy + s}, {cx - s / 2, cy}});
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TTrackBar

namespace {
// The cast is unchecked; it holds because the constructor installs a QSlider as the control's
// widget.
QSlider* SliderOf(const TControl* c) { return static_cast<QSlider*>(c->impl().widget); }
}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
    auto* s = new QSlider(Qt::Horizontal);
    ControlImpl::SetWidget(this, s);
    impl_->clickFromNative = true;
    QObject::connect(s, &QSlider::valueChanged, impl_->guard.get(),
                     [this](int v) { Guarded(this, [this, v] { NativeMoved(v); }); });
    SetTabStop(true);
    Apply();
    SetBounds(0, 0, 150, 45);
}

// Writes the whole state of the control to the slider. Each setter stores its field and calls
// this, so the fields stay the master copy.
void TTrackBar::Apply() {
    QSlider* s = SliderOf(this);
    // setRange and setValue can emit valueChanged at once; the flag makes NativeMoved ignore these
    // echoes of the control's own values.
    applying_ = true;
    s->setOrientation(orientation_ == trHorizontal ? Qt::Horizontal : Qt::Vertical);
    // The range goes in before the value, because Qt cuts a value to the range in force at that
    // moment.
    s->setRange(int(min_), int(max_));
    s->setValue(int(position_));
    s->setSingleStep(int(lineSize_));
    s->setPageStep(int(pageSize_));
    s->setTickInterval(int(frequency_));
    QSlider::TickPosition tp = QSlider::NoTicks;
    if (tickStyle_ != tsNone) {
        bool vertical = orientation_ == trVertical;
        if (tickMarks_ == tmBoth) tp = QSlider::TicksBothSides;
        else if (tickMarks_ == tmTopLeft) tp = vertical ? QSlider::TicksLeft : QSlider::TicksAbove;
        else tp = vertical ? QSlider::TicksRight : QSlider::TicksBelow;
    }
    s->setTickPosition(tp);
    applying_ = false;
}

void TTrackBar::SetMin(Integer v) {
    min_ = v;
    // Max is pushed along so that Min never exceeds it, which the std::clamp in SetPosition
    // requires.
    if (max_ < min_) max_ = min_;
    SetPosition(position_);
    // Needed although SetPosition applies too: it returns early when the position did not change,
    // and the new range would not reach the slider.
    Apply();
}

void TTrackBar::SetMax(Integer v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetPosition(position_);
    Apply();
}

void TTrackBar::SetPosition(Integer v) {
    v = std::clamp(v, min_, max_);
    // An unchanged value ends here, so a handler of OnChange that sets the same Position again
    // does not loop.
    if (v == position_) return;
    position_ = v;
    Apply();
    if (OnChange) OnChange(this);
}

void TTrackBar::SetFrequency(Integer v) { frequency_ = v; Apply(); }
void TTrackBar::SetLineSize(Integer v) { lineSize_ = v; Apply(); }
void TTrackBar::SetPageSize(Integer v) { pageSize_ = v; Apply(); }
void TTrackBar::SetOrientation(TTrackBarOrientation v) { orientation_ = v; Apply(); }
void TTrackBar::SetTickStyle(TTickStyle v) { tickStyle_ = v; Apply(); }
void TTrackBar::SetTickMarks(TTickMark v) { tickMarks_ = v; Apply(); }

// Takes over a move made on the slider. There is nothing to write back, since the slider already
// stands at this value.
void TTrackBar::NativeMoved(int value) {
    if (applying_ || value == position_) return;
    position_ = value;
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// TScrollBar

namespace {
QScrollBar* BarOf(const TControl* c) { return static_cast<QScrollBar*>(c->impl().widget); }

// Qt's add and subtract actions become down and up for both directions of the bar, so a step to
// the right is scLineDown. An action not listed counts as scPosition.
TScrollCode CodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return scLineDown;
    case QAbstractSlider::SliderSingleStepSub: return scLineUp;
    case QAbstractSlider::SliderPageStepAdd: return scPageDown;
    case QAbstractSlider::SliderPageStepSub: return scPageUp;
    case QAbstractSlider::SliderToMinimum: return scTop;
    case QAbstractSlider::SliderToMaximum: return scBottom;
    case QAbstractSlider::SliderMove: return scTrack;
    default: return scPosition;
    }
}
}  // namespace

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner) {
    auto* b = new QScrollBar(Qt::Horizontal);
    ControlImpl::SetWidget(this, b);
    // The action's target position is known before the bar moves; the bar then follows OnScroll.
    QObject::connect(b, &QAbstractSlider::actionTriggered, impl_->guard.get(), [this](int action) {
        Guarded(this, [this, action] {
            QScrollBar* q = BarOf(this);
            if (action == QAbstractSlider::SliderNoAction) return;
            Scroll(CodeOf(action), q->sliderPosition());
        });
    });
    QObject::connect(b, &QAbstractSlider::sliderReleased, impl_->guard.get(), [this] {
        Guarded(this, [this] {
            // Releasing the thumb reports its resting place first and the end of the action
            // second; the second call passes the position the first one settled on.
            Scroll(scPosition, BarOf(this)->sliderPosition());
            Scroll(scEndScroll, position_);
        });
    });
    SetTabStop(true);
    Apply();
    SetBounds(0, 0, 121, 17);
}

void TScrollBar::Apply() {
    QScrollBar* b = BarOf(this);
    applying_ = true;
    b->setOrientation(kind_ == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
    b->setRange(int(min_), int(max_));
    b->setValue(int(position_));
    b->setSingleStep(int(smallChange_));
    // Qt also sizes the thumb by the page step, so LargeChange shows in its length.
    b->setPageStep(int(largeChange_));
    applying_ = false;
}

void TScrollBar::SetKind(TScrollBarKind v) {
    // Setting the same kind again must not reach the swap of width and height below, or the bar
    // would turn its shape without turning its direction. A first change makes 121 by 17 into 17
    // by 121.
    if (v == kind_) return;
    kind_ = v;
    // A vertical bar is tall and narrow.
    SetBounds(left_, top_, height_, width_);
    Apply();
}

void TScrollBar::SetMin(Integer v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    SetPosition(position_);
    Apply();
}

void TScrollBar::SetMax(Integer v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetPosition(position_);
    Apply();
}

void TScrollBar::SetPosition(Integer v) {
    v = std::clamp(v, min_, max_);
    if (v == position_) return;
    position_ = v;
    Apply();
    if (OnChange) OnChange(this);
}

void TScrollBar::SetSmallChange(Integer v) { smallChange_ = v; Apply(); }
void TScrollBar::SetLargeChange(Integer v) { largeChange_ = v; Apply(); }

// The one path for user actions: clamp, ask OnScroll, store, move the bar, report a change. With
// Max 100, a handler that changes the position to 150 ends with 100.
void TScrollBar::Scroll(TScrollCode code, Integer pos) {
    if (applying_) return;
    pos = std::clamp(pos, min_, max_);
    if (OnScroll) OnScroll(this, code, pos);
    if (code == scEndScroll) {
        // The end of an action moves nothing; it puts the bar back on the stored position.
        Apply();
        return;
    }
    const Integer alt = position_;
    // Clamped a second time because OnScroll gets the position by reference and may set any value.
    position_ = std::clamp(pos, min_, max_);
    // Moves the bar to the stored position even when the handler held it back, so the thumb does
    // not stay where the user pushed it.
    Apply();
    if (position_ != alt && OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// TToggleSwitch

TToggleSwitch::TToggleSwitch(TComponent* AOwner) : TCustomControl(AOwner) {
    color_ = clWindow;
    parentColor_ = false;
    // The caption texts take part in the automatic size, so a new text means measuring again as
    // well as repainting.
    captions_.OnChange = [this] {
        AdjustSize();
        Invalidate();
    };
    SetTabStop(true);
    SetBounds(0, 0, 73, 20);
}

void TToggleSwitch::SetState(TToggleSwitchState v) {
    if (v == state_) return;
    state_ = v;
    Invalidate();
    AdjustSize();
    // Runs last, when state and size are settled, and for changes made by the program as well as
    // by the user.
    if (OnClick) OnClick(this);
}

void TToggleSwitch::SetShowStateCaption(bool v) {
    showStateCaption_ = v;
    AdjustSize();
    Invalidate();
}

void TToggleSwitch::SetAlignment(TAlignment v) {
    alignment_ = v;
    Invalidate();
}

void TToggleSwitch::SetSwitchWidth(Integer v) { switchWidth_ = std::max<Integer>(1, v); AdjustSize(); Invalidate(); }
void TToggleSwitch::SetSwitchHeight(Integer v) { switchHeight_ = std::max<Integer>(1, v); AdjustSize(); Invalidate(); }
void TToggleSwitch::SetThumbWidth(Integer v) { thumbWidth_ = std::max<Integer>(1, v); Invalidate(); }

// With a caption, a switch of 50 by 20 in a control of 90 by 24 starts at y = 2, and at x = 40 for
// taLeftJustify. Every other alignment puts it at x = 0.
TRect TToggleSwitch::SwitchRect() const {
    if (!showStateCaption_) return ClientRect();
    Integer y = (height_ - switchHeight_) / 2;
    Integer x = alignment_ == taLeftJustify ? width_ - switchWidth_ : 0;
    return Bounds(x, y, switchWidth_, switchHeight_);
}

void TToggleSwitch::Click() {
    if (!readOnly_ && IsEnabled()) {
        // SetState raises OnClick itself, so the inherited Click is left out here; it runs for a
        // switch that is read-only or disabled.
        Toggle();
        return;
    }
    TCustomControl::Click();
}

void TToggleSwitch::KeyPress(Char& Key) {
    TCustomControl::KeyPress(Key);
    if (Key == u' ' && !readOnly_) {
        // Zero marks the blank as used up. The inherited call runs first, so a handler there can
        // still replace or cancel the key.
        Key = 0;
        Toggle();
    }
}

bool TToggleSwitch::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    NewHeight = switchHeight_;
    NewWidth = switchWidth_;
    if (showStateCaption_) {
        canvas_->SetFont(font_);
        // Both captions are measured and the wider one counts, so the control keeps its width when
        // it toggles. With 20 pixels of text the default switch needs 50 + 4 + 20 + 2 = 76.
        Integer tw = std::max(canvas_->TextWidth(captions_.CaptionOn()), canvas_->TextWidth(captions_.CaptionOff()));
        NewWidth += 4 + tw + 2;
        NewHeight = std::max(NewHeight, canvas_->TextHeight(u"Wg") + 2);
    }
    return true;
}

void TToggleSwitch::Paint() {
    TCanvas& cv = Canvas();
    cv.Brush().SetColor(color_);
    cv.Brush().SetStyle(bsSolid);
    cv.FillRect(ClientRect());
    bool enabled = IsEnabled();
    TRect rs = SwitchRect();
    // The track: a frame of width 2, filled in the highlight colour when on.
    cv.Pen().SetWidth(2);
    cv.Pen().SetColor(enabled ? frameColor_ : disabledColor_);
    cv.Brush().SetColor(state_ == tssOn && enabled ? clHighlight : color_);
    // The left and top edges move in by one so that the pen of width 2 stays inside the switch
    // rectangle.
    cv.Rectangle(rs.Left + 1, rs.Top + 1, rs.Right, rs.Bottom);
    cv.Pen().SetWidth(1);
    TRect thumb = rs;
    // Leaves room for the frame of 2 and a gap of 1. On a track of 50 with a thumb of 10, the
    // thumb spans 3 to 13 when off and 37 to 47 when on.
    InflateRect(thumb, -3, -3);
    if (state_ == tssOn) thumb.Left = thumb.Right - thumbWidth_;
    else thumb.Right = thumb.Left + thumbWidth_;
    cv.Brush().SetColor(!enabled ? disabledColor_ : state_ == tssOn ? clHighlightText : thumbColor_);
    cv.FillRect(thumb);
    if (!showStateCaption_) return;
    TRect rc = ClientRect();
    InflateRect(rc, -1, -1);
    if (alignment_ == taLeftJustify) rc.Right -= switchWidth_ + 4;
    else rc.Left += switchWidth_ + 4;
    cv.SetFont(font_);
    if (!enabled) cv.Font().SetColor(clGrayText);
    cv.Brush().SetStyle(bsClear);
    DrawText(cv.Handle(), StateCaption(), -1, rc, DT_SINGLELINE | DT_VCENTER);
    cv.Brush().SetStyle(bsSolid);
    if (Focused() && !StateCaption().empty()) {
        // Takes back the inset of 1 made for the text, so that the focus frame runs around the
        // caption and not through it.
        InflateRect(rc, 1, 1);
        cv.Brush().SetColor(color_);
        cv.DrawFocusRect(rc);
    }
}
