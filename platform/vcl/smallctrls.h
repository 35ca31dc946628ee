// Small controls: up/down arrows, the track bar, the scroll bar and the toggle switch.
#pragma once

#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"

#include <memory>

enum TUDBtnType { btNext, btPrev };
enum TUDOrientation { udHorizontal, udVertical };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// Two arrow buttons (up and down, or right and left) that step Position between Min and Max by
// Increment (round past the end with Wrap). A press steps once and repeats while held; after each
// step OnClick tells which arrow it was, also when Position stayed at its limit.
class TUpDown : public TCustomControl {
public:
    explicit TUpDown(TComponent* AOwner);
    ~TUpDown() override;
    Integer Min() const { return min_; }
    void SetMin(Integer v);
    Integer Max() const { return max_; }
    void SetMax(Integer v);
    Integer Position() const { return position_; }
    void SetPosition(Integer v);
    Integer Increment() const { return increment_; }
    void SetIncrement(Integer v) { increment_ = v; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    TUDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TUDOrientation v);
    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;
    // Steps as a press on that arrow does.
    void Step(TUDBtnType button);

    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void Paint() override;
    TUDBtnType ButtonAt(Integer X, Integer Y) const;
    Integer min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
    bool wrap_ = false;
    TUDOrientation orientation_ = udVertical;
    bool pressed_ = false;
    TUDBtnType pressedButton_ = btNext;
    std::unique_ptr<TTimer> repeat_;
};

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickStyle { tsNone, tsAuto, tsManual };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };

// A slider between Min and Max; OnChange runs for every change of Position, moved or set.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    Integer Min() const { return min_; }
    void SetMin(Integer v);
    Integer Max() const { return max_; }
    void SetMax(Integer v);
    // Kept within Min..Max.
    Integer Position() const { return position_; }
    void SetPosition(Integer v);
    Integer Frequency() const { return frequency_; }
    void SetFrequency(Integer v);
    Integer LineSize() const { return lineSize_; }
    void SetLineSize(Integer v);
    Integer PageSize() const { return pageSize_; }
    void SetPageSize(Integer v);
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation v);
    TTickStyle TickStyle() const { return tickStyle_; }
    void SetTickStyle(TTickStyle v);
    TTickMark TickMarks() const { return tickMarks_; }
    void SetTickMarks(TTickMark v);
    TNotifyEvent OnChange;
    // For the native side.
    void NativeMoved(int value);

protected:
    void Apply();
    Integer min_ = 0, max_ = 10, position_ = 0, frequency_ = 1, lineSize_ = 1, pageSize_ = 2;
    TTrackBarOrientation orientation_ = trHorizontal;
    TTickStyle tickStyle_ = tsAuto;
    TTickMark tickMarks_ = tmBottomRight;
    bool applying_ = false;
};

enum TScrollBarKind { sbHorizontal, sbVertical };
// What a scroll bar event did: a step by a line or a page, a jump to the top or the bottom, the
// thumb dragged (scTrack), released at a place (scPosition) and the end of the action.
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = std::function<void(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos)>;

// A scroll bar between Min and Max. A user action raises OnScroll with its code and the position
// it leads to, which the handler may change; the bar then takes that position (OnChange follows
// when it changed). Setting Position from code raises only OnChange.
class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* AOwner);
    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind v);
    Integer Min() const { return min_; }
    void SetMin(Integer v);
    Integer Max() const { return max_; }
    void SetMax(Integer v);
    // Kept within Min..Max.
    Integer Position() const { return position_; }
    void SetPosition(Integer v);
    Integer SmallChange() const { return smallChange_; }
    void SetSmallChange(Integer v);
    Integer LargeChange() const { return largeChange_; }
    void SetLargeChange(Integer v);
    TScrollEvent OnScroll;
    TNotifyEvent OnChange;
    // A user action as the native bar reports it (for the native side and for tests).
    void Scroll(TScrollCode code, Integer pos);

private:
    void Apply();
    TScrollBarKind kind_ = sbHorizontal;
    Integer min_ = 0, max_ = 100, position_ = 0, smallChange_ = 1, largeChange_ = 1;
    bool applying_ = false;
};

enum TToggleSwitchState { tssOff, tssOn };

class TToggleSwitchStateCaptions {
public:
    const String& CaptionOn() const { return on_; }
    void SetCaptionOn(const String& v) { on_ = v; if (OnChange) OnChange(); }
    const String& CaptionOff() const { return off_; }
    void SetCaptionOff(const String& v) { off_ = v; if (OnChange) OnChange(); }
    std::function<void()> OnChange;

private:
    String on_ = u"On";
    String off_ = u"Off";
};

// An on/off switch with its state caption beside it (Alignment taRightJustify: the caption on
// the right of the switch, taLeftJustify: on its left). A click or the space bar toggles it
// (unless ReadOnly); OnClick runs after every change of State.
class TToggleSwitch : public TCustomControl {
public:
    explicit TToggleSwitch(TComponent* AOwner);
    TToggleSwitchState State() const { return state_; }
    void SetState(TToggleSwitchState v);
    bool IsOn() const { return state_ == tssOn; }
    void Toggle() { SetState(state_ == tssOn ? tssOff : tssOn); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool ShowStateCaption() const { return showStateCaption_; }
    void SetShowStateCaption(bool v);
    TToggleSwitchStateCaptions& StateCaptions() { return captions_; }
    // The caption of the current state.
    String StateCaption() const { return state_ == tssOn ? captions_.CaptionOn() : captions_.CaptionOff(); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    Integer SwitchWidth() const { return switchWidth_; }
    void SetSwitchWidth(Integer v);
    Integer SwitchHeight() const { return switchHeight_; }
    void SetSwitchHeight(Integer v);
    Integer ThumbWidth() const { return thumbWidth_; }
    void SetThumbWidth(Integer v);
    TColor ThumbColor() const { return thumbColor_; }
    void SetThumbColor(TColor v) { thumbColor_ = v; Invalidate(); }
    TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(TColor v) { frameColor_ = v; Invalidate(); }
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor v) { disabledColor_ = v; Invalidate(); }
    // Where the switch is drawn (with the state caption: SwitchWidth × SwitchHeight at the side
    // that Alignment leaves, vertically centred; without: the client area).
    TRect SwitchRect() const;
    // The resolution the switch is drawn for.
    virtual Integer GetCurrentPPI() const { return ScreenPixelsPerInch; }

    void Click() override;
    void KeyPress(Char& Key) override;

protected:
    void Paint() override;
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    TToggleSwitchState state_ = tssOff;
    bool readOnly_ = false;
    bool showStateCaption_ = true;
    TToggleSwitchStateCaptions captions_;
    TAlignment alignment_ = taRightJustify;
    Integer switchWidth_ = 50, switchHeight_ = 20, thumbWidth_ = 10;
    TColor thumbColor_ = clWindowText, frameColor_ = clWindowText, disabledColor_ = clBtnShadow;
};
