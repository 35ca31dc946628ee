// Menus: items with captions, check marks, short cuts and click handlers, pop-up menus shown at a
// screen point or by a right click on their control, and the form's main menu (short cuts).
#pragma once

#include "platform/vcl/controls.h"

#include <memory>
#include <vector>

// Short cut: a virtual key with scShift, scCtrl and scAlt added.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(Word Key, TShiftState Shift);
void ShortCutToKey(TShortCut s, Word& Key, TShiftState& Shift);
// "Ctrl+S", "Shift+F10", "Alt+X" …; empty for none.
String ShortCutToText(TShortCut s);

class TMenu;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& v) { caption_ = v; }
    // A caption of "-" makes a separator line.
    bool IsLine() const { return caption_ == u"-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    // Radio items of one GroupIndex under the same parent are checked one at a time.
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool v) { radioItem_ = v; }
    Byte GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(Byte v) { groupIndex_ = v; }
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool v) { autoCheck_ = v; }
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut v) { shortCut_ = v; }
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v) { imageIndex_ = v; }
    const String& Hint() const { return hint_; }
    void SetHint(const String& v) { hint_ = v; }

    // Sub-items (owned by this item).
    Integer Count() const { return Integer(items_.size()); }
    TMenuItem* Items(Integer index) const;
    TMenuItem* operator[](Integer index) const { return Items(index); }
    void Add(TMenuItem* item);
    void Insert(Integer index, TMenuItem* item);
    // Takes the item out without freeing it.
    void Remove(TMenuItem* item);
    void Delete(Integer index);  // frees it
    void Clear();                // frees all
    Integer IndexOf(const TMenuItem* item) const;
    // The sub-item with this caption ("&" and case ignored), or nullptr.
    TMenuItem* Find(const String& caption) const;
    TMenuItem* Parent() const { return parent_; }
    Integer MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
    // The item (here or below) with this short cut, or nullptr.
    TMenuItem* FindShortCut(TShortCut s);

    // AutoCheck toggles Checked, then OnClick.
    virtual void Click();
    TNotifyEvent OnClick;

private:
    friend class TMenu;
    String caption_;
    bool checked_ = false, enabled_ = true, visible_ = true, radioItem_ = false, autoCheck_ = false,
         default_ = false;
    Byte groupIndex_ = 0;
    TShortCut shortCut_ = 0;
    Integer imageIndex_ = -1;
    String hint_;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    TMenuItem& Items() { return *items_; }
    // Runs the enabled, visible item with this short cut; answers whether there was one.
    bool IsShortCut(Word Key, TShiftState Shift);

protected:
    std::unique_ptr<TMenuItem> items_;
};

class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* AOwner);
    // Shows the menu at the screen point and waits for a choice (which runs the item's Click).
    virtual void Popup(Integer X, Integer Y);
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool v) { autoPopup_ = v; }
    // The control that was right-clicked to open the menu.
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
    TNotifyEvent OnPopup;

private:
    bool autoPopup_ = true;
    TComponent* popupComponent_ = nullptr;
};

