// The action manager and its bars: a manager holds action bars, each a tree of client items that
// show actions; an action main menu bar shows the first level of its items as controls side by
// side and the levels below as drop-downs.
//
// A bar lays its visible items out from the left, each as wide as its caption; it does not wrap
// or hide items itself: the program decides which items fit (Visible) and can list the others
// in an item of its own.
#pragma once

#include "platform/vcl/actnlist.h"
#include "platform/vcl/controls.h"

#include <memory>
#include <vector>

class TActionClientItem;
class TActionBarItem;
class TActionManager;
class TCustomActionBar;
class TCustomActionControl;
class TPopupMenu;
class TGraphic;

// The items of one level.
class TActionClients {
public:
    explicit TActionClients(TActionClientItem* parentItem, TActionBarItem* barItem)
        : parentItem_(parentItem), barItem_(barItem) {}
    ~TActionClients();
    TActionClientItem* Add();
    Integer Count() const { return Integer(items_.size()); }
    TActionClientItem* ActionClients(Integer index) const;
    TActionClientItem* operator[](Integer index) const { return ActionClients(index); }
    void Delete(Integer index);
    void Clear();
    Integer IndexOf(const TActionClientItem* item) const;
    // The item above this level (nullptr at the top of a bar).
    TActionClientItem* ParentItem() const { return parentItem_; }
    TActionBarItem* BarItem() const;

private:
    friend class TActionClientItem;
    TActionClientItem* parentItem_;
    TActionBarItem* barItem_;
    std::vector<std::unique_ptr<TActionClientItem>> items_;
};

class TActionClientItem {
public:
    explicit TActionClientItem(TActionClients* collection);
    ~TActionClientItem();
    // The action's caption unless the item has one of its own.
    String Caption() const;
    void SetCaption(const String& v);
    TAction* Action() const { return action_; }
    void SetAction(TAction* a);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    Integer ImageIndex() const { return imageIndex_ >= 0 || !action_ ? imageIndex_ : action_->ImageIndex(); }
    void SetImageIndex(Integer v) { imageIndex_ = v; }
    NativeInt Tag() const { return tag_; }
    void SetTag(NativeInt v) { tag_ = v; }
    // A picture stretched over the item's place on its bar (not owned); none by default.
    TGraphic* Background() const { return background_; }
    void SetBackground(TGraphic* v);
    TActionClients& Items() { return *items_; }
    bool HasItems() const { return items_->Count() > 0; }
    Integer Index() const { return collection_->IndexOf(this); }
    TActionClients* Collection() const { return collection_; }
    TActionClientItem* ParentItem() const { return collection_->ParentItem(); }
    // The control that shows the item on its bar (items of a bar's first level), or nullptr.
    TCustomActionControl* Control() const { return control_; }
    TCustomActionBar* ActionBar() const;

private:
    friend class TCustomActionBar;
    friend class TCustomActionControl;
    void Changed();
    TActionClients* collection_;
    String caption_;
    TAction* action_ = nullptr;
    bool visible_ = true;
    Integer imageIndex_ = -1;
    NativeInt tag_ = 0;
    TGraphic* background_ = nullptr;
    std::unique_ptr<TActionClients> items_;
    TCustomActionControl* control_ = nullptr;
};

// One bar of a manager: its items and the control that shows them.
class TActionBarItem {
public:
    explicit TActionBarItem(TActionManager* manager);
    ~TActionBarItem();
    TActionClients& Items() { return *items_; }
    TCustomActionBar* ActionBar() const { return bar_; }
    // Shows the items on the bar (which takes the manager).
    void SetActionBar(TCustomActionBar* bar);
    TActionManager* ActionManager() const { return manager_; }

private:
    friend class TCustomActionBar;
    TActionManager* manager_;
    std::unique_ptr<TActionClients> items_;
    TCustomActionBar* bar_ = nullptr;
};

class TActionBars {
public:
    explicit TActionBars(TActionManager* manager) : manager_(manager) {}
    TActionBarItem* Add();
    Integer Count() const { return Integer(items_.size()); }
    TActionBarItem* ActionBars(Integer index) const;
    TActionBarItem* operator[](Integer index) const { return ActionBars(index); }
    void Delete(Integer index);
    void Clear();

private:
    TActionManager* manager_;
    std::vector<std::unique_ptr<TActionBarItem>> items_;
};

class TActionManager : public TComponent {
public:
    explicit TActionManager(TComponent* AOwner);
    ~TActionManager() override;
    TActionBars& ActionBars() { return *bars_; }
    // Pictures of the items (ImageIndex) in drop-downs.
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* v);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::unique_ptr<TActionBars> bars_;
    TCustomImageList* images_ = nullptr;
};

// The control of a first-level item on a bar; its caption is the item's.
class TCustomActionControl : public TGraphicControl {
public:
    TCustomActionControl(TCustomActionBar* bar, TActionClientItem* client);
    ~TCustomActionControl() override;
    TActionClientItem* ActionClient() const { return client_; }
    TCustomActionBar* ActionBar() const { return bar_; }
    bool Selected() const { return selected_; }
    bool MouseInControl() const { return hot_; }
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    friend class TCustomActionBar;
    friend class TActionClientItem;
    String GetText() const override;
    void Paint() override;
    TCustomActionBar* bar_;
    TActionClientItem* client_;
    bool selected_ = false, hot_ = false, pressed_ = false;
};

class TCustomActionBar : public TCustomControl {
public:
    explicit TCustomActionBar(TComponent* AOwner);
    ~TCustomActionBar() override;
    TActionManager* ActionManager() const { return manager_; }
    // Shows the manager's bar whose ActionBar is this one (none: nothing).
    void SetActionManager(TActionManager* m);
    TActionBarItem* ActionClient() const { return barItem_; }
    // Builds the item controls anew (after items were added or removed).
    void RecreateControls();
    // Places the item controls again (after a caption, a font or Visible changed).
    void LayoutItems();
    // Font of the items: the menu font of the system while UseSystemFont, else Font.
    bool UseSystemFont() const { return useSystemFont_; }
    void SetUseSystemFont(bool v);
    Integer VerticalMargin() const { return verticalMargin_; }
    void SetVerticalMargin(Integer v);
    // The font the items are shown in.
    TFont ItemFont() const;

    // For the item controls: opens the drop-down of a first-level item (and of those the user
    // moves on to), and runs the chosen item's action.
    void OpenItem(TCustomActionControl* c);
    void ExecuteItem(TActionClientItem* item);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Resize() override;
    void FontChanged() override;
    void Paint() override;
    friend class TActionBarItem;
    friend class TActionClientItem;
    void DetachBarItem();
    TActionManager* manager_ = nullptr;
    TActionBarItem* barItem_ = nullptr;
    std::vector<TCustomActionControl*> controls_;
    bool useSystemFont_ = true;
    Integer verticalMargin_ = 1;
    TPopupMenu* dropDown_ = nullptr;
    bool opening_ = false;
};

// The main menu of a window shown through an action manager (aligned to the top of its parent).
class TActionMainMenuBar : public TCustomActionBar {
public:
    explicit TActionMainMenuBar(TComponent* AOwner);
};
