// Controls: the base of every visible element (TControl), windowed controls that hold children
// and have a window handle (TWinControl), self-painted windowed controls (TCustomControl) and
// light-weight painted controls (TGraphicControl). Geometry, the Align/Anchors layout, fonts and
// colours with parent inheritance, focus, key and mouse events, and message delivery.
//
// Lifetime: a control's owner frees it (TComponent); a windowed control frees its child controls
// when it is destroyed; the native widget behind a control belongs to the control alone.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/messages.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TControl;
class TWinControl;
class TCustomForm;
class TPopupMenu;

namespace kv::detail {
struct ControlImpl;  // the native side of a control (platform/vcl/qt/vcl_qt.h)
}

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;  // bit set of TAnchorKind
constexpr TAnchors akDefault = akLeft | akTop;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
// Border of forms and controls (controls use bsNone and bsSingle).
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TBevelWidth = Integer;

using TModalResult = Integer;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7, mrClose = 8, mrHelp = 9, mrTryAgain = 10,
                       mrContinue = 11, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14;

using TCursor = SmallInt;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                  crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10,
                  crHourGlass = -11, crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15,
                  crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20,
                  crHandPoint = -21, crSizeAll = -22, crSize = -22;

// Style elements a visual style may paint (kept for the program's colour handling).
enum TStyleElement : unsigned { seFont = 1, seClient = 2, seBorder = 4 };
using TStyleElements = unsigned;
constexpr TStyleElements seAll = seFont | seClient | seBorder;

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, Integer X, Integer Y)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, Integer WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TWndMethod = std::function<void(TMessage& Message)>;

// Drag and drop inside the program: a control with DragMode dmAutomatic starts a drag when the left
// button is pressed on it and the mouse moves a few pixels; BeginDrag starts one from code. While
// it runs, the control under the mouse is asked through OnDragOver (a control without it refuses);
// releasing the button over an accepting control runs its OnDragDrop, then the source's OnEndDrag
// (Target nullptr when nothing accepted). Escape or the right button cancel it.
enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, Integer X, Integer Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, Integer X, Integer Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, Integer X, Integer Y)>;

// Outer spacing used when AlignWithMargins is set (default 3 on every side), and inner spacing of
// a windowed control (Padding, default 0).
class TMargins {
public:
    explicit TMargins(Integer def = 3) : left_(def), top_(def), right_(def), bottom_(def) {}
    Integer Left() const { return left_; }
    Integer Top() const { return top_; }
    Integer Right() const { return right_; }
    Integer Bottom() const { return bottom_; }
    void SetLeft(Integer v) { Set(v, top_, right_, bottom_); }
    void SetTop(Integer v) { Set(left_, v, right_, bottom_); }
    void SetRight(Integer v) { Set(left_, top_, v, bottom_); }
    void SetBottom(Integer v) { Set(left_, top_, right_, v); }
    void SetBounds(Integer l, Integer t, Integer r, Integer b) { Set(l, t, r, b); }
    std::function<void()> OnChange;

private:
    void Set(Integer l, Integer t, Integer r, Integer b);
    Integer left_, top_, right_, bottom_;
};
using TPadding = TMargins;

// Size limits; 0 means no limit.
struct TSizeConstraints {
    Integer MinWidth = 0;
    Integer MinHeight = 0;
    Integer MaxWidth = 0;
    Integer MaxHeight = 0;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // --- hierarchy
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* AParent);

    // --- geometry (in the parent's client co-ordinates)
    Integer Left() const { return left_; }
    Integer Top() const { return top_; }
    Integer Width() const { return width_; }
    Integer Height() const { return height_; }
    void SetLeft(Integer v) { SetBounds(v, top_, width_, height_); }
    void SetTop(Integer v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(Integer v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(Integer v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // The client area in the control's own co-ordinates (0, 0, ClientWidth, ClientHeight).
    virtual TRect ClientRect() const;
    Integer ClientWidth() const { return ClientRect().Right; }
    Integer ClientHeight() const { return ClientRect().Bottom; }
    void SetClientWidth(Integer v);
    void SetClientHeight(Integer v);
    void SetClientSize(Integer w, Integer h);
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(const TPoint& p) const;
    TPoint ScreenToClient(const TPoint& p) const;
    TPoint ClientToParent(const TPoint& p, TWinControl* AParent = nullptr) const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign v);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors v);
    bool AlignWithMargins() const { return alignWithMargins_; }
    void SetAlignWithMargins(bool v);
    TMargins& Margins() { return margins_; }
    TSizeConstraints& Constraints() { return constraints_; }
    bool AutoSize() const { return autoSize_; }
    virtual void SetAutoSize(bool v);

    // --- state
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and every parent up to the form visible.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    // Enabled and every parent enabled.
    bool IsEnabled() const;

    // Caption and Text are the same text (Caption for labels and buttons, Text for edits).
    String Caption() const { return GetText(); }
    void SetCaption(const String& v) { SetText(v); }
    String Text() const { return GetText(); }
    void SetText(const String& v);

    // Font and colour; a changed Font clears ParentFont, a changed Color clears ParentColor.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f) { font_.Assign(f); }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    TStyleElements StyleElements() const { return styleElements_; }
    void SetStyleElements(TStyleElements v);
    // The style the control paints in (platform/vcl/styles.h); empty: its parent's.
    const String& StyleName() const { return styleName_; }
    void SetStyleName(const String& v);

    const String& Hint() const { return hint_; }
    void SetHint(const String& v);
    bool ShowHint() const;
    void SetShowHint(bool v);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    Integer HelpContext() const { return helpContext_; }
    void SetHelpContext(Integer v) { helpContext_ = v; }
    // Opened by a right click (when its AutoPopup is set); cleared when the menu is freed.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* m);

    // --- drawing
    virtual void Invalidate();
    // Paints at once.
    virtual void Repaint();
    void Refresh() { Repaint(); }
    virtual void Update();
    void BringToFront();
    void SendToBack();

    // --- messages: Perform runs WindowProc (which is WndProc unless replaced).
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    TWndMethod WindowProc;
    // Handler for one message number (a message map entry); runs from Dispatch.
    void SetMessageHandler(UINT Msg, std::function<void(TMessage&)> handler);

    // --- events
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TMouseWheelEvent OnMouseWheel;
    TNotifyEvent OnResize;

    // --- drag and drop (see TDragMode)
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode v) { dragMode_ = v; }
    // Cursor shown over a control that accepts the drag (crNoDrop elsewhere).
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor c) { dragCursor_ = c; }
    // Immediate starts at once; otherwise once the mouse moved Threshold pixels (-1: the system's 5)
    // with the left button held.
    void BeginDrag(bool Immediate, Integer Threshold = -1);
    // Ends this control's drag: with Drop over an accepting control as if the button was released.
    void EndDrag(bool Drop);
    bool Dragging() const;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TNotifyEvent OnStartDrag;
    // Called by the drag code: DragOver answers whether the control takes the source here.
    virtual bool DragOver(TObject* Source, Integer X, Integer Y, TDragState State);
    virtual void DragDrop(TObject* Source, Integer X, Integer Y);
    virtual void DoEndDrag(TObject* Target, Integer X, Integer Y);
    virtual void DoStartDrag();

    // Runs OnClick (buttons and check boxes do their own work first).
    virtual void Click();
    virtual void DblClick();

    // The native side (for platform code).
    kv::detail::ControlImpl& impl() const { return *impl_; }

    // Called by the native side.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual void MouseMove(TShiftState Shift, Integer X, Integer Y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    // Answers whether a handler took the wheel turn.
    virtual bool MouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos);

    // Records where an anchored control sits in its parent's client area (done by SetBounds and
    // SetParent; public for the layout code).
    void UpdateAnchorRules();

protected:
    void Notification(TComponent* component, TOperation operation) override;
    virtual void WndProc(TMessage& Message);
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);
    virtual String GetText() const { return text_; }
    // Stores a new text (controls with a native text override it).
    virtual void SetTextValue(const String& v);
    virtual void Resize();
    // Answers the size the content needs (AutoSize); false leaves the size alone.
    virtual bool CanAutoSize(Integer& NewWidth, Integer& NewHeight);
    void AdjustSize();
    virtual void FontChanged();
    virtual void ColorChanged();
    // Runs just before Visible changes (Visible still holds the old value).
    virtual void VisibleChanging() {}
    virtual void VisibleChanged();
    virtual void EnabledChanged();
    // Tells the parent to lay its children out again because this control changed.
    void RequestAlign();
    // Applies the stored geometry to the native widget.
    virtual void ApplyGeometry();
    void ApplyHint();
    // Limits a size by Constraints.
    void ConstrainSize(Integer& w, Integer& h) const;

    friend class TWinControl;
    friend struct kv::detail::ControlImpl;

    std::unique_ptr<kv::detail::ControlImpl> impl_;
    TWinControl* parent_ = nullptr;
    Integer left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    TAnchors anchors_ = akDefault;
    bool alignWithMargins_ = false;
    TMargins margins_{3};
    TSizeConstraints constraints_;
    bool autoSize_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    String text_;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TStyleElements styleElements_ = seAll;
    String styleName_;
    String hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    Integer helpContext_ = 0;
    TPopupMenu* popupMenu_ = nullptr;
    bool anchorMove_ = false;
    bool inFontSync_ = false;
    TPoint anchorRules_;
    TPoint originalParentSize_;
    std::map<UINT, std::function<void(TMessage&)>> messageHandlers_;
    TDragMode dragMode_ = dmManual;
    TCursor dragCursor_ = crDrag;
};

using TControlClass = TControl;

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // --- children
    Integer ControlCount() const { return static_cast<Integer>(controls_.size()); }
    TControl* Controls(Integer index) const;
    bool ContainsControl(const TControl* c) const;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    TControl* FindChildControl(StringView name) const;

    // --- window handle: a number that names this control for the message functions. Asking for
    // it creates it.
    HWND Handle();
    bool HandleAllocated() const { return handle_ != 0; }
    void HandleNeeded() { Handle(); }

    // --- layout
    void DisableAlign() { ++alignDisabled_; }
    void EnableAlign();
    void Realign();
    bool AlignDisabled() const { return alignDisabled_ > 0; }
    TPadding& Padding() { return padding_; }
    // The client rectangle less Padding and the control's own frame (where aligned children go).
    virtual void AdjustClientRect(TRect& Rect) const;

    // --- focus and keys
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v);
    Integer TabOrder() const;
    void SetTabOrder(Integer v);
    virtual bool CanFocus() const;
    virtual void SetFocus();
    // True when the control takes the key itself instead of the form's default and cancel
    // buttons and focus moves (Enter in a multi-line edit).
    virtual bool WantsKey(Word Key) const { (void)Key; return false; }
    bool Focused() const;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // A control without Parent but with a ParentWindow is a pop-up window of its own (no frame,
    // above the others, never taking the focus), placed in screen co-ordinates.
    HWND ParentWindow() const { return parentWindow_; }
    void SetParentWindow(HWND h);

    bool ParentBackground() const { return parentBackground_; }
    void SetParentBackground(bool v);
    bool DoubleBuffered() const { return doubleBuffered_; }
    void SetDoubleBuffered(bool v) { doubleBuffered_ = v; }
    // Redraw switch of WM_SETREDRAW: while off, the control does not repaint.
    bool RedrawEnabled() const { return redraw_; }

    // Called by the native side; they answer whether the key was swallowed (Key set to 0).
    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    virtual void KeyPress(Char& Key);
    virtual void DoEnter();
    virtual void DoExit();

    // Lays out aligned and anchored children; AControl (when given) is placed first among equals.
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    void AlignControl(TControl* AControl);

protected:
    void DefaultHandler(TMessage& Message) override;
    void Resize() override;
    void FontChanged() override;
    void ColorChanged() override;
    void EnabledChanged() override;
    void SetRedraw(bool on);
    // True for containers that place all their children themselves (flow, stack and grid panels):
    // any child's change of size or visibility then lays them out again.
    virtual bool ArrangesChildren() const { return false; }
    // The control that becomes the parent when c is put into this one (a container with an inner
    // surface answers that surface).
    virtual TWinControl* ChildParent(TControl* c) { (void)c; return this; }

    friend class TControl;
    friend class TCustomForm;
    friend struct kv::detail::ControlImpl;
    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    HWND handle_ = 0;
    HWND parentWindow_ = 0;
    Integer alignDisabled_ = 0;
    bool alignPending_ = false;
    bool aligning_ = false;
    TPadding padding_{0};
    bool tabStop_ = false;
    bool parentBackground_ = true;
    bool doubleBuffered_ = false;
    bool redraw_ = true;
};

// A windowed control that paints itself on its Canvas in Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    // Valid while Paint runs (drawing on the window); outside Paint it measures text only.
    TCanvas& Canvas() { return *canvas_; }
    // Paints the background in Color (unless it is clNone) and then Paint; for the native side.
    virtual void PaintWindow();

protected:
    void DefaultHandler(TMessage& Message) override;
    virtual void Paint() {}
    std::unique_ptr<TCanvas> canvas_;
};

// A control without its own window handle that paints on its Canvas in Paint.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas& Canvas() { return *canvas_; }
    virtual void PaintWindow();

protected:
    virtual void Paint() {}
    std::unique_ptr<TCanvas> canvas_;
};

// The form that (indirectly) contains the control, or nullptr.
TCustomForm* GetParentForm(const TControl* c);
// The control behind a window handle, or nullptr.
TWinControl* FindControl(HWND h);
