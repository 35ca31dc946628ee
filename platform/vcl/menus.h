// Menus: items with captions, check marks, short cuts, pictures and click handlers, columns
// (Break), owner drawing switched per menu (OnMeasureItem, OnDrawItem, OnAdvancedDrawItem),
// pop-up menus shown at a screen point or by a right click on their control, and the form's main
// menu, shown as a bar at the top of the form (its short cuts run before the controls see a key).
#pragma once

#include "platform/vcl/controls.h"
#include "platform/vcl/stdctrls.h"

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

// An item that starts a new column of its drop-down: mbBreak plainly, mbBarBreak with a line.
enum TMenuBreak { mbNone, mbBreak, mbBarBreak };
// maAutomatic would give items without "&" an accelerator of their own; captions are shown as
// they are set in every mode.
enum TMenuAutoFlag { maAutomatic, maManual, maParent };

// Size of an owner-drawn item: Width and Height come in with the default size.
using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height)>;
using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected)>;
using TAdvancedMenuDrawItemEvent =
    std::function<void(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State)>;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& v) { caption_ = v; Changed(); }
    // A caption of "-" makes a separator line.
    bool IsLine() const { return caption_ == u"-"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; Changed(); }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; Changed(); }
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
    void SetImageIndex(Integer v) { imageIndex_ = v; Changed(); }
    const String& Hint() const { return hint_; }
    void SetHint(const String& v) { hint_ = v; }
    TMenuBreak Break() const { return break_; }
    void SetBreak(TMenuBreak v) { break_ = v; Changed(); }
    // The menu the item belongs to (through its parents), or nullptr.
    TMenu* GetParentMenu() const;

    // Owner drawing (when the item's menu has OwnerDraw): OnMeasureItem sizes the item,
    // OnAdvancedDrawItem (or else OnDrawItem) paints it; the canvas comes with the menu font and
    // the brush and font colours of the item's state. Without handlers the item paints itself.
    TMenuMeasureItemEvent OnMeasureItem;
    TMenuDrawItemEvent OnDrawItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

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

    // Tells the item's menu that the item changed.
    void Changed();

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
    TMenuBreak break_ = mbNone;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // set on the root item of a menu
    std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    TMenuItem& Items() { return *items_; }
    // Runs the enabled, visible item with this short cut; answers whether there was one.
    bool IsShortCut(Word Key, TShiftState Shift);
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool v);
    // Pictures of the items (ImageIndex), drawn in the check column.
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* v);
    TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }
    void SetAutoHotkeys(TMenuAutoFlag v) { autoHotkeys_ = v; }
    // Runs when an item (Source) or the menu's look changed.
    std::function<void(TObject* Sender, TMenuItem* Source, bool Rebuild)> OnChange;
    void Changed(TMenuItem* source);
    // For the window layer: told after OnChange (a shown bar repaints).
    std::function<void()> NativeChanged;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    std::unique_ptr<TMenuItem> items_;
    bool ownerDraw_ = false;
    TCustomImageList* images_ = nullptr;
    TMenuAutoFlag autoHotkeys_ = maAutomatic;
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

