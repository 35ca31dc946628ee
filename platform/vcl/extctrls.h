// Panels, pictures, paint boxes, shapes, bevels, splitters, scroll boxes and timers.
#pragma once

#include "platform/vcl/controls.h"

#include <memory>

// Fires OnTimer every Interval milliseconds on the UI thread while Enabled (and OnTimer set).
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner = nullptr);
    ~TTimer() override;
    Cardinal Interval() const { return interval_; }
    void SetInterval(Cardinal v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    TNotifyEvent OnTimer;
    // Call after assigning OnTimer while enabled, so that the timer runs.
    void Update();
    void Fire();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Cardinal interval_ = 1000;
    bool enabled_ = true;
};

// A panel with bevels, a border width and a centred caption. Aligned children stay inside the
// border and bevels.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v);
    TBevelWidth BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(TBevelWidth v);
    Integer BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(Integer v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TVerticalAlignment v);
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool v);
    bool FullRepaint() const { return fullRepaint_; }
    void SetFullRepaint(bool v) { fullRepaint_ = v; }
    bool Locked() const { return locked_; }
    void SetLocked(bool v) { locked_ = v; }
    void AdjustClientRect(TRect& Rect) const override;
    void AlignControls(TControl* AControl, TRect& Rect) override;

protected:
    void Paint() override;
    // With AutoSize the panel takes the extent of its visible children (with their margins)
    // plus its padding, bevels and border, and follows them when they move or change size.
    bool ArrangesChildren() const override { return AutoSize(); }
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelWidth bevelWidth_ = 1;
    Integer borderWidth_ = 0;
    TBorderStyle borderStyle_ = bsNone;
    TAlignment alignment_ = taCenter;
    TVerticalAlignment verticalAlignment_ = taVerticalCenter;
    bool showCaption_ = true;
    bool inAutoSize_ = false;
    bool fullRepaint_ = true;
    bool locked_ = false;
};

// Draws the 3-D frame of a panel bevel: light top-left, dark bottom-right; shrinks r by width.
void Frame3D(TCanvas& canvas, TRect& r, TColor topColor, TColor bottomColor, Integer width);

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    TPicture& Picture() { return *picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v) { stretch_ = v; Invalidate(); }
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v) { proportional_ = v; Invalidate(); }
    bool Center() const { return center_; }
    void SetCenter(bool v) { center_ = v; Invalidate(); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; Invalidate(); }
    // The rectangle the picture is drawn into.
    TRect DestRect() const;

protected:
    void Paint() override;
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    std::unique_ptr<TPicture> picture_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

// A surface the program paints on in OnPaint.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* AOwner);
    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType v) { shape_ = v; Invalidate(); }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }

protected:
    void Paint() override;
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape v) { shape_ = v; Invalidate(); }
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle v) { style_ = v; Invalidate(); }

protected:
    void Paint() override;
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

enum TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
using TCanResizeEvent = std::function<void(TObject* Sender, Integer& NewSize, bool& Accept)>;

// Drags the edge between an aligned control and the rest: the splitter sits beside the control of
// the same alignment and resizes it (not below MinSize, leaving MinSize to the rest).
class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* AOwner);
    Integer MinSize() const { return minSize_; }
    void SetMinSize(Integer v) { minSize_ = v; }
    TResizeStyle ResizeStyle() const { return resizeStyle_; }
    void SetResizeStyle(TResizeStyle v) { resizeStyle_ = v; }
    bool Beveled() const { return beveled_; }
    void SetBeveled(bool v) { beveled_ = v; Invalidate(); }
    bool AutoSnap() const { return autoSnap_; }
    void SetAutoSnap(bool v) { autoSnap_ = v; }
    // The control the splitter resizes, or nullptr.
    TControl* FindResizeControl() const;
    TNotifyEvent OnMoved;
    TCanResizeEvent OnCanResize;

    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void Paint() override;
    void UpdateCursor();
    Integer minSize_ = 30;
    TResizeStyle resizeStyle_ = rsPattern;
    bool beveled_ = false;
    bool autoSnap_ = true;
    TControl* control_ = nullptr;
    TPoint downPos_;
    Integer startSize_ = 0;
    Integer maxSize_ = 0;
};

class TScrollBox;

// One scroll bar of a scroll box: the step of a line scroll (Increment), whether the content
// follows the thumb while it is dragged (Tracking; it always does here) and whether the bar is
// shown. A hidden bar still scrolls: by code, keys and the wheel.
class TControlScrollBar {
public:
    Integer Increment() const { return increment_; }
    void SetIncrement(Integer v);
    bool Tracking() const { return tracking_; }
    void SetTracking(bool v) { tracking_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);

private:
    friend class TScrollBox;
    TControlScrollBar(TScrollBox* box, bool vertical) : box_(box), vertical_(vertical) {}
    TScrollBox* box_;
    bool vertical_;
    Integer increment_ = 8;
    bool tracking_ = false;
    bool visible_ = true;
};

// A container whose children can extend beyond it; scroll bars appear when they do.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);
    TControlScrollBar& HorzScrollBar() { return horzScrollBar_; }
    TControlScrollBar& VertScrollBar() { return vertScrollBar_; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool v);
    // Scroll position (the client point shown at the top-left corner).
    Integer HorzScrollPos() const;
    Integer VertScrollPos() const;
    void SetHorzScrollPos(Integer v);
    void SetVertScrollPos(Integer v);
    // The step of one line of the vertical bar (8 at first).
    Integer VertScrollIncrement() const { return vertScrollBar_.Increment(); }
    void SetVertScrollIncrement(Integer v) { vertScrollBar_.SetIncrement(v); }
    void ScrollInView(TControl* c);
    TRect ClientRect() const override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    // Sizes the scrolled area to the children.
    void UpdateScrollRange();

protected:
    void Resize() override;
    // WM_HSCROLL and WM_VSCROLL move the content. Scrolling by the user (scroll bars, keys, wheel)
    // arrives as these messages; setting the scroll position in code sends none.
    void DefaultHandler(TMessage& Message) override;
    friend class TControlScrollBar;
    // Shows or hides the bars by AutoScroll and their Visible, and sets their line steps.
    void ApplyScrollBars();
    TBorderStyle borderStyle_ = bsSingle;
    bool autoScroll_ = true;
    TControlScrollBar horzScrollBar_{this, false};
    TControlScrollBar vertScrollBar_{this, true};
};
