// Standard controls: labels, static texts, buttons, edits, memos, check and radio buttons, group
// boxes, combo boxes and list boxes.
#pragma once

#include "platform/vcl/controls.h"

#include <memory>
#include <vector>

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };
enum TOwnerDrawStateItem : unsigned { odSelected = 1, odGrayed = 2, odDisabled = 4, odChecked = 8,
                                      odFocused = 16, odDefault = 32, odHotLight = 64, odInactive = 128,
                                      odNoAccel = 256, odNoFocusRect = 512, odComboBoxEdit = 4096 };
using TOwnerDrawState = unsigned;
using TDrawItemEvent =
    std::function<void(TWinControl* Control, Integer Index, const TRect& Rect, TOwnerDrawState State)>;
// Height in: the list's ItemHeight; out: the item's height.
using TMeasureItemEvent = std::function<void(TWinControl* Control, Integer Index, Integer& Height)>;

// A painted text (no window handle). With AutoSize the label takes the size of its text.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* c);

protected:
    void Paint() override;
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    void Notification(TComponent* component, TOperation operation) override;
    unsigned DrawFlags() const;

    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

// A text in its own window.
class TStaticText : public TCustomControl {
public:
    explicit TStaticText(TComponent* AOwner);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TStaticBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TStaticBorderStyle v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v) { showAccelChar_ = v; Invalidate(); }
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* c);
    void PaintWindow() override;

protected:
    void Paint() override;
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;
    void Notification(TComponent* component, TOperation operation) override;

    TAlignment alignment_ = taLeftJustify;
    TStaticBorderStyle borderStyle_ = sbsNone;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};

// A push button. Clicking it sets the parent form's ModalResult to its own (when not mrNone);
// Default answers Enter on the form, Cancel answers Escape.
enum TImageAlignment { iaLeft, iaRight, iaTop, iaBottom, iaCenter };
using TImageMargins = TMargins;
class TStyleHook;

// A push button. With Images it shows a picture by state beside its caption (ImageAlignment,
// ImageMargins); under a style it is painted by its style hook; an owner-drawn button
// (SetOwnerDraw) is painted by its handler of CN_DRAWITEM (LParam: the TDrawItemStruct).
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    ~TButton() override;
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult v) { modalResult_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; Invalidate(); }
    void Click() override;

    // Pictures: ImageIndex normally; HotImageIndex under the mouse, PressedImageIndex while held
    // down, DisabledImageIndex when disabled (without one the normal picture greyed) and
    // SelectedImageIndex while focused, each where not -1. A name picks the picture of that name
    // where the list has names (setting one sets the other).
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* v);
    Integer ImageIndex() const { return index_[0]; }
    Integer HotImageIndex() const { return index_[1]; }
    Integer PressedImageIndex() const { return index_[2]; }
    Integer DisabledImageIndex() const { return index_[3]; }
    Integer SelectedImageIndex() const { return index_[4]; }
    void SetImageIndex(Integer v) { SetIndex(0, v); }
    void SetHotImageIndex(Integer v) { SetIndex(1, v); }
    void SetPressedImageIndex(Integer v) { SetIndex(2, v); }
    void SetDisabledImageIndex(Integer v) { SetIndex(3, v); }
    void SetSelectedImageIndex(Integer v) { SetIndex(4, v); }
    const String& ImageName() const { return name_[0]; }
    const String& HotImageName() const { return name_[1]; }
    const String& PressedImageName() const { return name_[2]; }
    const String& DisabledImageName() const { return name_[3]; }
    const String& SelectedImageName() const { return name_[4]; }
    void SetImageName(const String& v) { SetName(0, v); }
    void SetHotImageName(const String& v) { SetName(1, v); }
    void SetPressedImageName(const String& v) { SetName(2, v); }
    void SetDisabledImageName(const String& v) { SetName(3, v); }
    void SetSelectedImageName(const String& v) { SetName(4, v); }
    TImageAlignment ImageAlignment() const { return imageAlignment_; }
    void SetImageAlignment(TImageAlignment v);
    // Space around the picture (0 on every side at first).
    TImageMargins& ImageMargins() { return imageMargins_; }
    // The picture shown in the present state (-1 for none) and whether it is drawn greyed.
    Integer CurrentImageIndex(bool& greyed) const;

    bool OwnerDraw() const { return ownerDraw_; }
    // The mouse is over the button.
    bool MouseInControl() const { return mouseInControl_; }

    // For the native side: whether the program paints the button, and the painting.
    bool PaintsItself() const;
    void PaintButton(TCanvas& canvas, bool pressed, bool focused);
    void MouseEnter() override;
    void MouseLeave() override;
    // Ends the left press the button is handling now (call it from MouseDown), as a left-button-up
    // message sent to the button does: it shows up again and that press gives no click.
    void EndPress();

protected:
    void Notification(TComponent* component, TOperation operation) override;
    String GetText() const override;
    void SetTextValue(const String& v) override;
    void SetOwnerDraw(bool v);
    void SetIndex(int which, Integer v);
    void SetName(int which, const String& v);
    bool default_ = false;
    bool cancel_ = false;
    bool wordWrap_ = false;
    TModalResult modalResult_ = mrNone;
    TCustomImageList* images_ = nullptr;
    Integer index_[5] = {-1, -1, -1, -1, -1};
    String name_[5];
    TImageAlignment imageAlignment_ = iaLeft;
    TImageMargins imageMargins_{0};
    bool ownerDraw_ = false;
    bool mouseInControl_ = false;
    std::unique_ptr<TStyleHook> hook_;
    unsigned hookGeneration_ = 0;
};

// A single-line edit. OnChange runs for every change of the text, typed or set.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
    Integer MaxLength() const { return maxLength_; }
    void SetMaxLength(Integer v);
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    Char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(Char c);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    const String& TextHint() const { return textHint_; }
    void SetTextHint(const String& v);
    // bsNone: no frame around the text.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    bool NumbersOnly() const { return numbersOnly_; }
    void SetNumbersOnly(bool v) { numbersOnly_ = v; }
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }
    // Selection: 0-based start, length, and the selected text.
    Integer SelStart() const;
    void SetSelStart(Integer v);
    Integer SelLength() const;
    void SetSelLength(Integer v);
    String SelText() const;
    void SetSelText(const String& v);
    void SelectAll();
    void Clear() { SetText(String()); }
    TNotifyEvent OnChange;

    void KeyPress(Char& Key) override;
    void DoEnter() override;
    // For the native side.
    void NativeChanged(bool typed);

protected:
    // Every change of the text, typed or set; runs OnChange.
    virtual void Change();
    // EM_SETMARGINS (WParam EC_LEFTMARGIN and/or EC_RIGHTMARGIN, LParam left | right << 16): the
    // room between the frame and the text.
    void DefaultHandler(TMessage& Message) override;
    String GetText() const override;
    void SetTextValue(const String& v) override;
    Integer maxLength_ = 0;
    Char passwordChar_ = 0;
    TEditCharCase charCase_ = ecNormal;
    TAlignment alignment_ = taLeftJustify;
    String textHint_;
    TBorderStyle borderStyle_ = bsSingle;
    bool autoSelect_ = true;
    bool numbersOnly_ = false;
    bool modified_ = false;
};

// A multi-line edit; Lines and the shown text stay the same.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;
    TStrings& Lines() { return *lines_; }
    bool ReadOnly() const;
    void SetReadOnly(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle v);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool v) { wantReturns_ = v; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    Integer MaxLength() const { return maxLength_; }
    void SetMaxLength(Integer v) { maxLength_ = v; }
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }
    Integer SelStart() const;
    void SetSelStart(Integer v);
    Integer SelLength() const;
    void SetSelLength(Integer v);
    String SelText() const;
    void SelectAll();
    void Clear() { SetText(String()); }
    TNotifyEvent OnChange;
    bool WantsKey(Word Key) const override;

    // For the native side.
    void NativeChanged();

protected:
    String GetText() const override;
    void SetTextValue(const String& v) override;
    void LinesChanged();
    std::unique_ptr<TStringList> lines_;
    bool syncing_ = false;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
    TAlignment alignment_ = taLeftJustify;
    Integer maxLength_ = 0;
    bool modified_ = false;
};

// A check box; OnClick runs whenever Checked changes (also when set by the program).
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    bool Checked() const { return state_ == cbChecked; }
    void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState v);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v) { alignment_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }
    // For the native side.
    void NativeToggled(int qtState);

protected:
    String GetText() const override;
    void SetTextValue(const String& v) override;
    TCheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    bool syncing_ = false;
    TAlignment alignment_ = taRightJustify;
    bool wordWrap_ = false;
};

// A radio button; the buttons of one parent exclude each other. OnClick runs when it becomes
// checked.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v) { alignment_ = v; }
    void NativeToggled(bool on);

protected:
    String GetText() const override;
    void SetTextValue(const String& v) override;
    bool checked_ = false;
    bool syncing_ = false;
    TAlignment alignment_ = taRightJustify;
};

// A frame with a caption around child controls; aligned children stay inside the frame.
class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    void AdjustClientRect(TRect& Rect) const override;

protected:
    void Paint() override;
};

// A combo box; Items and the list stay the same. OnChange runs when the text changes by the user,
// OnSelect when an entry is chosen from the list.
// Owner drawing (Style csOwnerDrawFixed, csOwnerDrawVariable; the entries are chosen, not typed):
// every entry of the drop-down list and the closed box's face (state odComboBoxEdit, index -1 when
// nothing is chosen) are painted by OnDrawItem on Canvas, valid while it runs; without a handler
// the entry's text is drawn. Entries are ItemHeight high; with csOwnerDrawVariable OnMeasureItem
// gives each entry of the list its height.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;
    TStrings& Items() { return *items_; }
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle v);
    Integer DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(Integer v);
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool v);
    Integer MaxLength() const { return maxLength_; }
    void SetMaxLength(Integer v);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase v) { charCase_ = v; }
    bool DroppedDown() const;
    void SetDroppedDown(bool v);
    const String& TextHint() const { return textHint_; }
    void SetTextHint(const String& v);
    // Typing completes the text from the items (on at first).
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool v);
    Integer SelStart() const;
    void SetSelStart(Integer v);
    Integer SelLength() const;
    void SetSelLength(Integer v);
    void SelectAll();
    void Clear();
    void AddItem(const String& s, TObject* obj) { items_->AddObject(s, obj); }
    Integer ItemHeight() const { return itemHeight_; }
    void SetItemHeight(Integer v);
    // An entry that is not enabled is drawn with odDisabled and cannot be chosen: a click on it
    // leaves the list open, keys and the wheel pass over it. A change of Items enables every entry.
    bool ItemEnabled(Integer index) const;
    void SetItemEnabled(Integer index, bool v);
    TCanvas& Canvas() { return *canvas_; }
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    void KeyPress(Char& Key) override;

    void NativeEdited();
    void NativeActivated(int index);
    // Called by the native side; the canvas is prepared with the box's font and colours.
    virtual void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state);
    virtual void MeasureItem(Integer index, Integer& height);

protected:
    // A change of the text by the user (typed, or an entry chosen without OnSelect); runs OnChange.
    virtual void Change();
    String GetText() const override;
    void SetTextValue(const String& v) override;
    void ItemsChanged();
    std::unique_ptr<TStringList> items_;
    std::unique_ptr<TCanvas> canvas_;
    Integer itemHeight_ = 16;
    bool syncing_ = false;
    TComboBoxStyle style_ = csDropDown;
    Integer dropDownCount_ = 8;
    Integer maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    String textHint_;
    bool autoComplete_ = true;
};

// A list of texts; Items and the list stay the same. OnClick runs when the selection changes.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;
    TStrings& Items() { return *items_; }
    Integer Count() const { return items_->Count(); }
    Integer ItemIndex() const;
    void SetItemIndex(Integer v);
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool v);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool v);
    bool Selected(Integer index) const;
    void SetSelected(Integer index, bool v);
    Integer SelCount() const;
    void ClearSelection();
    void SelectAll();
    bool Sorted() const { return items_->Sorted(); }
    void SetSorted(bool v);
    Integer TopIndex() const;
    void SetTopIndex(Integer v);
    Integer ItemHeight() const { return itemHeight_; }
    void SetItemHeight(Integer v);
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle v);
    // 0: one column that scrolls up and down. Above 0: the items run down each column and on
    // into the next, each column ClientWidth / Columns wide, with a horizontal scroll bar when
    // they need more columns than that.
    Integer Columns() const { return columns_; }
    void SetColumns(Integer v);
    // Index of the item at the point, -1 when none.
    Integer ItemAtPos(const TPoint& p, bool existing) const;
    TRect ItemRect(Integer index) const;
    // The room the items are shown in: without the frame and a shown scroll bar.
    TRect ClientRect() const override;
    void Clear() { items_->Clear(); }
    void AddItem(const String& s, TObject* obj) { items_->AddObject(s, obj); }
    // Owner drawing (Style lbOwnerDrawFixed, lbOwnerDrawVariable): the canvas is valid while
    // OnDrawItem runs (without it the item's text is drawn). With lbOwnerDrawVariable every item
    // is measured through OnMeasureItem (with the list's font on the canvas).
    TCanvas& Canvas() { return *canvas_; }
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void NativeSelectionChanged();
    // Called by the native side; the canvas is prepared with the list's font and colours.
    virtual void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state);
    virtual void MeasureItem(Integer index, Integer& height);

protected:
    virtual void ItemsChanged();
    std::unique_ptr<TStringList> items_;
    std::unique_ptr<TCanvas> canvas_;
    bool syncing_ = false;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    Integer itemHeight_ = 13;
    TListBoxStyle style_ = lbStandard;
    Integer columns_ = 0;
};

// A list box with a check box before every item; OnClickCheck runs when the user ticks one.
class TCheckListBox : public TListBox {
public:
    explicit TCheckListBox(TComponent* AOwner);
    ~TCheckListBox() override;
    bool Checked(Integer index) const { return State(index) == cbChecked; }
    void SetChecked(Integer index, bool v) { SetState(index, v ? cbChecked : cbUnchecked); }
    TCheckBoxState State(Integer index) const;
    void SetState(Integer index, TCheckBoxState v);
    bool ItemEnabled(Integer index) const;
    void SetItemEnabled(Integer index, bool v);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool v) { allowGrayed_ = v; }
    void CheckAll(TCheckBoxState state);
    TNotifyEvent OnClickCheck;
    void NativeItemChanged(int row);
    // Width of the check area in front of every item; owner-drawn items get the rectangle after it.
    virtual Integer GetCheckWidth() const { return 15; }
    // Owner drawn: the check box in the area before rect, then the item itself.
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;

protected:
    // Draws a check box of the state centred in r.
    virtual void DrawCheck(const TRect& r, TCheckBoxState state, bool enabled);
    void ItemsChanged() override;
    std::vector<TCheckBoxState> states_;
    std::vector<bool> enabled_;
    bool allowGrayed_ = false;
    bool applying_ = false;
};

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    TStrings& Items() { return *items_; }
    // -1 for none; setting it checks that button (and runs OnClick, as the buttons do).
    Integer ItemIndex() const { return itemIndex_; }
    void SetItemIndex(Integer v);
    Integer Columns() const { return columns_; }
    void SetColumns(Integer v);
    Integer ButtonCount() const { return Integer(buttons_.size()); }
    TRadioButton* Buttons(Integer index) const;

protected:
    void Resize() override;
    void FontChanged() override;
    void UpdateButtons();
    void ArrangeButtons();
    std::unique_ptr<TStringList> items_;
    std::vector<TRadioButton*> buttons_;
    Integer itemIndex_ = -1;
    Integer columns_ = 1;
    bool updating_ = false;
};
