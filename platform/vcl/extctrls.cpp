// Panels, pictures, paint boxes, shapes, bevels, splitters, scroll boxes and timers.
#include "platform/vcl/extctrls.h"

#include "platform/vcl/forms.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

using kv::detail::ControlImpl;
using kv::detail::Guarded;

// ---------------------------------------------------------------------------------------------
// TTimer

struct TTimer::Impl {
    // Owned by hand, not by a smart pointer, since the destructor passes it to deleteLater.
    QTimer* timer = new QTimer;
    QObject guard;  // the connection goes with it
};

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
    kv::detail::EnsureQtApp();
    QObject::connect(impl_->timer, &QTimer::timeout, &impl_->guard, [this] { Fire(); });
    Update();
}

TTimer::~TTimer() {
    // A timer may be freed from its own OnTimer: the native one goes later.
    impl_->timer->stop();
    impl_->timer->deleteLater();
}

void TTimer::Fire() {
    if (!enabled_ || !OnTimer) return;
    Guarded(this, [this] { OnTimer(this); });
}

// Stops first, so a changed interval begins a full new period. An interval of 0 keeps the timer
// stopped. QTimer takes an int, so 3000000000 is cut to 2147483647.
void TTimer::Update() {
    impl_->timer->stop();
    if (enabled_ && interval_ > 0) impl_->timer->start(int(std::min<Cardinal>(interval_, 0x7FFFFFFF)));
}

void TTimer::SetInterval(Cardinal v) {
    // Setting the same value again must not restart the running period.
    if (v == interval_) return;
    interval_ = v;
    Update();
}

void TTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Update();
}

// ---------------------------------------------------------------------------------------------
// TPanel

void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, Integer width) {
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(psSolid);
    // Works on inclusive edges while drawing and turns them back at the end. r comes out as the
    // area inside the frame, ready for the next ring: (0, 0, 10, 10) with width 1 becomes (1, 1,
    // 9, 9). Width 0 leaves it unchanged.
    --r.Bottom;
    --r.Right;
    while (width > 0) {
        --width;
        TPoint topRight{r.Right, r.Top}, bottomLeft{r.Left, r.Bottom};
        canvas.Pen().SetColor(topColor);
        canvas.Polyline({bottomLeft, r.TopLeft(), topRight});
        canvas.Pen().SetColor(bottomColor);
        // Aims the bottom stroke one pixel past the left edge, so it still covers the corner pixel
        // when a line leaves out its last point.
        --bottomLeft.X;
        canvas.Polyline({topRight, r.BottomRight(), bottomLeft});
        InflateRect(r, -1, -1);
    }
    ++r.Bottom;
    ++r.Right;
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 185, 41);
}

// The setters that change the inset computed in AdjustClientRect realign the children as well;
// those for caption and text position only repaint.
void TPanel::SetBevelInner(TBevelCut v) { bevelInner_ = v; Realign(); Invalidate(); }
void TPanel::SetBevelOuter(TBevelCut v) { bevelOuter_ = v; Realign(); Invalidate(); }
void TPanel::SetBevelWidth(TBevelWidth v) { bevelWidth_ = v; Realign(); Invalidate(); }
void TPanel::SetBorderWidth(Integer v) { borderWidth_ = v; Realign(); Invalidate(); }
void TPanel::SetBorderStyle(TBorderStyle v) { borderStyle_ = v; Realign(); Invalidate(); }
void TPanel::SetAlignment(TAlignment v) { alignment_ = v; Invalidate(); }
void TPanel::SetVerticalAlignment(TVerticalAlignment v) { verticalAlignment_ = v; Invalidate(); }
void TPanel::SetShowCaption(bool v) { showCaption_ = v; Invalidate(); }

// Must add up to the same thickness that Paint draws. Border width 3, an outer bevel of 1, no
// inner bevel and a single border give 3 + 1 + 2 = 6 on every side.
void TPanel::AdjustClientRect(TRect& Rect) const {
    TWinControl::AdjustClientRect(Rect);
    Integer bevel = borderWidth_;
    if (bevelOuter_ != bvNone) bevel += bevelWidth_;
    if (bevelInner_ != bvNone) bevel += bevelWidth_;
    if (borderStyle_ == bsSingle) bevel += 2;
    InflateRect(Rect, -bevel, -bevel);
}

void TPanel::AlignControls(TControl* AControl, TRect& Rect) {
    TCustomControl::AlignControls(AControl, Rect);
    // A child's resize handler may align the panel again while it takes its new size.
    if (!AutoSize() || inAutoSize_) return;
    // While this is set, a nested call aligns the children but does not measure again, which would
    // recurse.
    inAutoSize_ = true;
    // The new size aligns the children again, which may move them (a line put last among the
    // top-aligned ones): measure again until the size holds.
    for (int i = 0; i < 3; ++i) {
        const Integer w = Width(), h = Height();
        AdjustSize();
        if (w == Width() && h == Height()) break;
    }
    inAutoSize_ = false;
}

// Measures the far edges of the visible children. Answers false with no visible child, leaving
// both sizes untouched.
bool TPanel::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    Integer rechts = 0, unten = 0;
    bool sichtbar = false;
    for (Integer i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        sichtbar = true;
        const bool m = c->AlignWithMargins();
        // Only the right and bottom margins are added, as the left and top ones are already part
        // of the child's position.
        rechts = std::max(rechts, c->Left() + c->Width() + (m ? c->Margins().Right() : 0));
        unten = std::max(unten, c->Top() + c->Height() + (m ? c->Margins().Bottom() : 0));
    }
    if (!sichtbar) return false;
    TRect innen = ClientRect();
    AdjustClientRect(innen);
    // Adds the inset of the far side only; the near one is contained in the children's positions.
    // If the panel is 100 wide, innen.Right is 98 and the last child ends at 60, the new width is
    // 62.
    NewWidth = rechts + (Width() - innen.Right);
    NewHeight = unten + (Height() - innen.Bottom);
    return true;
}

// Paints from the outside in: each Frame3D call shrinks r to what is left for the next ring, so
// the order of the calls decides the look.
void TPanel::Paint() {
    TCanvas& cv = Canvas();
    TRect r = ClientRect();
    auto colors = [](TBevelCut b, TColor& top, TColor& bottom) {
        top = b == bvLowered ? clBtnShadow : clBtnHighlight;
        bottom = b == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TColor top, bottom;
    if (borderStyle_ == bsSingle) {
        Frame3D(cv, r, clBtnShadow, clBtnHighlight, 1);
        // Second ring of the single border; together the two make the 2 pixels AdjustClientRect
        // counts.
        Frame3D(cv, r, cl3DDkShadow, cl3DLight, 1);
    }
    if (bevelOuter_ != bvNone) {
        colors(bevelOuter_, top, bottom);
        Frame3D(cv, r, top, bottom, bevelWidth_);
    }
    // Drawn in the face colour, so it shows no edge, but it moves r inwards by the border width to
    // where the inner bevel belongs.
    Frame3D(cv, r, color_, color_, borderWidth_);
    if (bevelInner_ != bvNone) {
        colors(bevelInner_, top, bottom);
        Frame3D(cv, r, top, bottom, bevelWidth_);
    }
    cv.Brush().SetColor(color_);
    cv.Brush().SetStyle(bsSolid);
    cv.FillRect(r);
    if (showCaption_ && !text_.empty()) {
        // Keeps the text from painting a background of its own over the face.
        cv.Brush().SetStyle(bsClear);
        cv.SetFont(font_);
        cv.Font().SetColor(kv::detail::LesbareSchrift(this, font_.Color(), color_));  // on the face just filled
        unsigned flags = DT_EXPANDTABS | DT_SINGLELINE;
        flags |= alignment_ == taCenter ? DT_CENTER : alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT;
        flags |= verticalAlignment_ == taVerticalCenter ? DT_VCENTER : verticalAlignment_ == taAlignBottom ? DT_BOTTOM : DT_TOP;
        DrawText(cv.Handle(), text_, -1, r, flags);
    }
}

// ---------------------------------------------------------------------------------------------
// TImage

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
    // A new or changed picture can alter the size under AutoSize, so the size is adjusted before
    // the repaint is asked for.
    picture_->OnChange = [this](TObject*) {
        AdjustSize();
        Invalidate();
    };
    SetBounds(0, 0, 105, 105);
}

// The callback holds this, so it is cut before the members go and no notification can reach an
// image being destroyed.
TImage::~TImage() { picture_->OnChange = nullptr; }

bool TImage::CanAutoSize(Integer& NewWidth, Integer& NewHeight) {
    // Without a picture the control keeps its present size.
    if (picture_->Width() <= 0 || picture_->Height() <= 0) return false;
    NewWidth = picture_->Width();
    NewHeight = picture_->Height();
    return true;
}

// Works out where the picture goes in the control's co-ordinates. stretch_ scales both up and
// down; proportional_ alone only shrinks a picture that is too large. When neither applies, the
// picture keeps its own size.
TRect TImage::DestRect() const {
    Integer w = picture_->Width(), h = picture_->Height();
    Integer cw = width_, ch = height_;
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_ && w > 0 && h > 0) {
            double a = double(w) / h;
            // Fits the longer side first and falls back to the other if the result is too big. A
            // 200 x 100 picture in a 100 x 100 control becomes 100 x 50. In a 100 x 30 control the
            // height 50 does not fit, so it becomes 60 x 30.
            if (w > h) {
                w = cw;
                h = Integer(cw / a);
                if (h > ch) {
                    h = ch;
                    w = Integer(ch * a);
                }
            } else {
                h = ch;
                w = Integer(ch * a);
                if (w > cw) {
                    w = cw;
                    h = Integer(cw / a);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    TRect r = Rect(0, 0, w, h);
    // For a picture larger than the control the offset is negative, so it is cropped evenly: 300
    // wide in 100 starts at -100.
    if (center_) OffsetRect(r, (cw - w) / 2, (ch - h) / 2);
    return r;
}

void TImage::Paint() {
    TGraphic* g = picture_->Graphic();
    if (!g || g->Empty()) return;
    TRect r = DestRect();
    bool oldT = g->Transparent();
    // The flag belongs to the graphic, so it is switched only for this drawing and put back below.
    if (transparent_ != oldT) g->SetTransparent(transparent_);
    // At its natural size the picture is drawn without going through scaling.
    if (r.Width() == g->Width() && r.Height() == g->Height())
        Canvas().Draw(r.Left, r.Top, *g);
    else
        Canvas().StretchDraw(r, *g);
    if (transparent_ != oldT) g->SetTransparent(oldT);
}

// ---------------------------------------------------------------------------------------------
// TPaintBox, TShape, TBevel

TPaintBox::TPaintBox(TComponent* AOwner) : TGraphicControl(AOwner) {
    parentColor_ = true;
    SetBounds(0, 0, 105, 105);
}

void TPaintBox::Paint() {
    // Font and brush colour are set anew on every paint, so what an earlier OnPaint left in them
    // does not carry over.
    Canvas().SetFont(font_);
    Canvas().Brush().SetColor(color_);
    if (OnPaint) OnPaint(this);
}

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner) {
    // Changes made directly to the pen or brush object repaint the shape too.
    pen_.OnChange = [this](TObject*) { Invalidate(); };
    brush_.OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 65, 65);
}

void TShape::Paint() {
    TCanvas& cv = Canvas();
    cv.SetPen(pen_);
    cv.SetBrush(brush_);
    // Moves the outline in by half the pen so that a thick line stays inside the control. With pen
    // width 3 and a control 65 wide, x is 1 and w is 63, so the shape spans 1 to 64.
    Integer x = pen_.Width() / 2, y = x;
    Integer w = width_ - pen_.Width() + 1, h = height_ - pen_.Width() + 1;
    // Pen width 0 gets the same outline as width 1: 65 - 0 + 1 - 1 is again 65.
    if (pen_.Width() == 0) {
        --w;
        --h;
    }
    Integer s = std::min(w, h);
    // The square kinds use the shorter side and are centred along the longer one: 80 x 40 gives a
    // side of 40 and moves x by 20.
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    switch (shape_) {
    case stRectangle: case stSquare: cv.Rectangle(x, y, x + w, y + h); break;
    case stRoundRect: case stRoundSquare: cv.RoundRect(x, y, x + w, y + h, s / 4, s / 4); break;
    case stEllipse: case stCircle: cv.Ellipse(x, y, x + w, y + h); break;
    }
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 50, 50); }

void TBevel::Paint() {
    TCanvas& cv = Canvas();
    cv.Pen().SetWidth(1);
    cv.Pen().SetStyle(psSolid);
    // c1 is the colour of the upper-left edges and c2 that of the lower-right ones; a lowered
    // bevel swaps the two.
    TColor c1 = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    TColor c2 = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    // Takes c1 and c2 by reference, so bsFrame can recolour it between calls. The rectangle's
    // right and bottom are the co-ordinates of the lines themselves, hence the w - 1 and h - 1
    // passed in.
    auto bevelRect = [&](TRect r) {
        cv.Pen().SetColor(c1);
        cv.Polyline({{r.Left, r.Bottom}, {r.Left, r.Top}, {r.Right, r.Top}});
        cv.Pen().SetColor(c2);
        cv.Polyline({{r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
    };
    auto bevelLine = [&](TColor c, Integer x1, Integer y1, Integer x2, Integer y2) {
        cv.Pen().SetColor(c);
        cv.MoveTo(x1, y1);
        cv.LineTo(x2, y2);
    };
    Integer w = width_, h = height_;
    switch (shape_) {
    case bsBox: bevelRect(Rect(0, 0, w - 1, h - 1)); break;
    // Draws two single-coloured frames one pixel apart. The first, in c2, is shifted right and
    // down; the second, in the old c1, goes over it. Their order matters where they cross.
    case bsFrame: {
        TColor t = c1;
        c1 = c2;
        bevelRect(Rect(1, 1, w - 1, h - 1));
        c2 = t;
        c1 = t;
        bevelRect(Rect(0, 0, w - 2, h - 2));
        break;
    }
    case bsTopLine: bevelLine(c1, 0, 0, w, 0); bevelLine(c2, 0, 1, w, 1); break;
    case bsBottomLine: bevelLine(c1, 0, h - 2, w, h - 2); bevelLine(c2, 0, h - 1, w, h - 1); break;
    case bsLeftLine: bevelLine(c1, 0, 0, 0, h); bevelLine(c2, 1, 0, 1, h); break;
    case bsRightLine: bevelLine(c1, w - 2, 0, w - 2, h); bevelLine(c2, w - 1, 0, w - 1, h); break;
    case bsSpacer: break;
    }
}

// ---------------------------------------------------------------------------------------------
// TSplitter

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
}

// Called from every Paint, so it sets the cursor only on a difference. A cursor assigned from
// elsewhere is replaced at the next paint.
void TSplitter::UpdateCursor() {
    TCursor c = (align_ == alTop || align_ == alBottom) ? crVSplit : crHSplit;
    if (cursor_ != c) SetCursor(c);
}

// Finds the neighbour to resize by testing the point just outside the splitter, on the side it is
// aligned to. For a left-aligned splitter at 100 that is x = 99. Other alignments, or no parent,
// give nullptr.
TControl* TSplitter::FindResizeControl() const {
    if (!parent_) return nullptr;
    TPoint p{left_, top_};
    switch (align_) {
    case alLeft: --p.X; break;
    case alRight: p.X += width_; break;
    case alTop: --p.Y; break;
    case alBottom: p.Y += height_; break;
    default: return nullptr;
    }
    for (Integer i = 0; i < parent_->ControlCount(); ++i) {
        TControl* c = parent_->Controls(i);
        if (c == this || !c->Visible() || !c->Enabled()) continue;
        TRect r = c->BoundsRect();
        // A neighbour collapsed to nothing contains no point, so it is widened by one pixel
        // towards the splitter. That way it can still be found and pulled open again.
        if (r.Width() == 0) {
            if (align_ == alTop || align_ == alLeft) --r.Left;
            else ++r.Right;
        }
        if (r.Height() == 0) {
            if (align_ == alTop || align_ == alLeft) --r.Top;
            else ++r.Bottom;
        }
        if (PtInRect(r, p)) return c;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    // Stays set for the length of the drag; nullptr makes MouseMove and MouseUp do nothing of
    // their own.
    control_ = FindResizeControl();
    if (!control_) return;
    // Kept in screen co-ordinates because the splitter itself moves as the neighbour is resized,
    // which would shift client co-ordinates.
    downPos_ = ClientToScreen({X, Y});
    bool horz = align_ == alLeft || align_ == alRight;
    startSize_ = horz ? control_->Width() : control_->Height();
    // The rest of the parent keeps at least MinSize.
    Integer used = 0;
    for (Integer i = 0; i < parent_->ControlCount(); ++i) {
        TControl* c = parent_->Controls(i);
        if (!c->Visible()) continue;
        if (horz && (c->Align() == alLeft || c->Align() == alRight)) used += c->Width();
        if (!horz && (c->Align() == alTop || c->Align() == alBottom)) used += c->Height();
    }
    Integer total = horz ? parent_->ClientWidth() : parent_->ClientHeight();
    // Takes off everything aligned along this axis except the resized control itself. With 400
    // available, a control of 100, a splitter of 3 and a minimum of 30, the limit is 400 - (103 -
    // 100) - 30 = 367.
    maxSize_ = total - (used - startSize_) - minSize_;
}

void TSplitter::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!control_ || !(Shift & ssLeft)) return;
    TPoint p = ClientToScreen({X, Y});
    Integer delta = (align_ == alLeft || align_ == alRight) ? p.X - downPos_.X : p.Y - downPos_.Y;
    // On the right or bottom the control grows against the axis: from 100, a move of 20 to the
    // right gives 80.
    if (align_ == alRight || align_ == alBottom) delta = -delta;
    // Always measured from the size at mouse down, so rounding or refused steps do not add up. If
    // the limits cross in a narrow parent, the minimum wins.
    Integer size = std::max(minSize_, std::min(startSize_ + delta, maxSize_));
    bool accept = true;
    // A refusal skips only this step; the next mouse move asks again.
    if (OnCanResize) OnCanResize(this, size, accept);
    if (!accept) return;
    if (align_ == alLeft || align_ == alRight) control_->SetWidth(size);
    else control_->SetHeight(size);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (Button == mbLeft && control_) {
        // Cleared before the event, so an OnMoved handler already finds the drag over. The event
        // also comes after a click that moved nothing.
        control_ = nullptr;
        if (OnMoved) OnMoved(this);
    }
}

void TSplitter::Paint() {
    UpdateCursor();
    TCanvas& cv = Canvas();
    TRect r = ClientRect();
    cv.Brush().SetColor(color_);
    cv.Brush().SetStyle(bsSolid);
    cv.FillRect(r);
    if (beveled_) {
        if (align_ == alLeft || align_ == alRight) InflateRect(r, -1, 2);
        else InflateRect(r, 2, -1);
        OffsetRect(r, 1, 1);
        Frame3D(cv, r, clBtnHighlight, clBtnHighlight, 1);
        OffsetRect(r, -2, -2);
        Frame3D(cv, r, clBtnShadow, clBtnShadow, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner) {
    // The scroll area is the control's outer widget; the children live in the inner one, whose
    // size decides how far the bars reach.
    auto* sa = new QScrollArea;
    auto* inner = new kv::detail::ControlWidget(this);
    sa->setWidget(inner);
    // Qt must not size the inner widget itself, as UpdateScrollRange does that.
    sa->setWidgetResizable(false);
    sa->setFrameShape(QFrame::StyledPanel);
    ControlImpl::SetWidget(this, sa, inner);
    ControlImpl::Watch(this, inner);
    // A scroll by the user becomes a scroll message; its handling moves the content (the slider
    // already stands where the action put it).
    for (UINT msg : {UINT(WM_HSCROLL), UINT(WM_VSCROLL)}) {
        QScrollBar* bar = msg == WM_HSCROLL ? sa->horizontalScrollBar() : sa->verticalScrollBar();
        // This signal comes from slider actions and not from setValue, so the value set in
        // DefaultHandler does not send another message.
        QObject::connect(bar, &QAbstractSlider::actionTriggered, impl_->guard.get(), [this, bar, msg](int action) {
            Word code;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
            default: return;
            }
            // The position travels in the upper 16 bits of WParam beside the code in the lower
            // ones, so it is capped at 65535.
            const WPARAM pos = WPARAM(std::clamp(bar->sliderPosition(), 0, 0xFFFF));
            kv::detail::Guarded(this, [&] { Perform(msg, WPARAM(code) | (pos << 16), 0); });
        });
    }
    ApplyScrollBars();
    SetBounds(0, 0, 185, 41);
}

// Does the scrolling for both kinds of scroll message, whether they come from the bars or were
// sent by code. Other messages go to the base class.
void TScrollBox::DefaultHandler(TMessage& Message) {
    if (Message.Msg != WM_HSCROLL && Message.Msg != WM_VSCROLL) {
        TWinControl::DefaultHandler(Message);
        return;
    }
    auto* sa = static_cast<QScrollArea*>(impl_->widget);
    QScrollBar* bar = Message.Msg == WM_HSCROLL ? sa->horizontalScrollBar() : sa->verticalScrollBar();
    const int pos = int((Message.WParam >> 16) & 0xFFFF);
    // Steps count from the bar's value, not from the position in the message: 40 with a step of 8
    // becomes 48 for SB_LINEDOWN. Codes not listed leave the value as it is.
    int ziel = bar->value();
    switch (Word(Message.WParam & 0xFFFF)) {
    case SB_LINEDOWN: ziel += bar->singleStep(); break;
    case SB_LINEUP: ziel -= bar->singleStep(); break;
    case SB_PAGEDOWN: ziel += bar->pageStep(); break;
    case SB_PAGEUP: ziel -= bar->pageStep(); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: ziel = pos; break;
    case SB_TOP: ziel = bar->minimum(); break;
    case SB_BOTTOM: ziel = bar->maximum(); break;
    default: break;
    }
    // The content is sized first, then the target is clamped to the range the bar has.
    UpdateScrollRange();
    bar->setValue(std::clamp(ziel, bar->minimum(), bar->maximum()));
    Message.Result = 0;
}

// Takes off the frame but not the scroll bars: 185 x 41 with a border gives 181 x 37. A box
// smaller than its frame gives 0, not a negative size.
TRect TScrollBox::ClientRect() const {
    Integer f = borderStyle_ == bsSingle ? 2 : 0;
    return Rect(0, 0, std::max(0, width_ - 2 * f), std::max(0, height_ - 2 * f));
}

void TScrollBox::SetBorderStyle(TBorderStyle v) {
    borderStyle_ = v;
    static_cast<QScrollArea*>(impl_->widget)->setFrameShape(v == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    // The frame changes ClientRect, so the children need aligning again.
    Realign();
}

void TScrollBox::SetAutoScroll(bool v) {
    autoScroll_ = v;
    ApplyScrollBars();
}

// Passes the settings of both bar objects on to Qt, and their setters call it after each change.
// Without autoScroll_ neither bar shows, whatever its own Visible says. An increment below 1
// counts as 1, so that a line step still moves.
void TScrollBox::ApplyScrollBars() {
    auto* sa = static_cast<QScrollArea*>(impl_->widget);
    auto policy = [this](const TControlScrollBar& b) {
        return autoScroll_ && b.Visible() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    sa->setHorizontalScrollBarPolicy(policy(horzScrollBar_));
    sa->setVerticalScrollBarPolicy(policy(vertScrollBar_));
    sa->horizontalScrollBar()->setSingleStep(std::max<Integer>(1, horzScrollBar_.Increment()));
    sa->verticalScrollBar()->setSingleStep(std::max<Integer>(1, vertScrollBar_.Increment()));
}

void TControlScrollBar::SetIncrement(Integer v) {
    increment_ = v;
    box_->ApplyScrollBars();
}

void TControlScrollBar::SetVisible(bool v) {
    visible_ = v;
    box_->ApplyScrollBars();
}

// Makes the inner widget as large as the free area or the farthest edges of the visible children,
// whichever is greater. Qt derives the scroll ranges from that size, so this must run after
// anything that moves children or resizes the box.
void TScrollBox::UpdateScrollRange() {
    TRect cr = ClientRect();
    Integer rechts = 0, unten = 0;
    for (TControl* c : controls_) {
        if (!c->Visible()) continue;
        rechts = std::max(rechts, c->Left() + c->Width());
        unten = std::max(unten, c->Top() + c->Height());
    }
    Integer w = cr.Width(), h = cr.Height();
    // Beside the vertical bar only the rest of the width is free: the bar shown, or about to show
    // for children taller than the box (a box not shown yet has no visible bar). Children kept clear
    // of the bar then need no horizontal one.
    auto* sa = static_cast<QScrollArea*>(impl_->widget);
    if (sa && sa->verticalScrollBar()->isVisible() && sa->viewport())
        w = std::min<Integer>(w, sa->viewport()->width());
    else if (sa && unten > h && sa->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
        w = std::max<Integer>(0, w - sa->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sa->verticalScrollBar()));
    // With 181 free and a vertical bar 16 wide, w is 165 here: a child ending at 160 leaves it so
    // and needs no horizontal bar, while one ending at 300 widens the content to 300.
    w = std::max(w, rechts);
    h = std::max(h, unten);
    if (impl_->container) impl_->container->resize(w, h);
}

void TScrollBox::AlignControls(TControl* AControl, TRect& Rect) {
    TWinControl::AlignControls(AControl, Rect);
    // Only after the alignment are the children's places final and fit to be measured.
    UpdateScrollRange();
}

void TScrollBox::Resize() {
    TWinControl::Resize();
    UpdateScrollRange();
}

Integer TScrollBox::HorzScrollPos() const {
    return static_cast<QScrollArea*>(impl_->widget)->horizontalScrollBar()->value();
}

Integer TScrollBox::VertScrollPos() const {
    return static_cast<QScrollArea*>(impl_->widget)->verticalScrollBar()->value();
}

void TScrollBox::SetHorzScrollPos(Integer v) {
    // The bar cuts the value to its range, so the range has to be brought up to date first or a
    // valid position could be lost. SetVertScrollPos keeps the same order.
    UpdateScrollRange();
    static_cast<QScrollArea*>(impl_->widget)->horizontalScrollBar()->setValue(v);
}

void TScrollBox::SetVertScrollPos(Integer v) {
    UpdateScrollRange();
    static_cast<QScrollArea*>(impl_->widget)->verticalScrollBar()->setValue(v);
}

// Scrolls no farther than needed, with no extra margin. A control without a widget of its own is
// ignored.
void TScrollBox::ScrollInView(TControl* c) {
    if (!c || !c->impl().widget) return;
    UpdateScrollRange();
    static_cast<QScrollArea*>(impl_->widget)->ensureWidgetVisible(c->impl().widget, 0, 0);
}
