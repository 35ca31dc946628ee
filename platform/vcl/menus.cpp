// Menus: items and their menus; the drop-downs are platform/vcl/menu_window.cpp.
#include "platform/vcl/menus.h"
#include "platform/vcl/menu_bild.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/menus_qt.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdlib>

using kv::detail::ToQString;

// Packs and names short cuts, keeps the tree of menu items and runs the handler of the chosen one.
// Only the root item points to its menu, so a change climbs the parents to the root and reaches
// TMenu::Changed, which calls OnChange and then NativeChanged. A parent frees its sub-items, while
// an item freed from elsewhere first takes itself out of its parent. A short cut and a pop-up
// choice both end in Click.
TShortCut ShortCut(Word Key, TShiftState Shift) {
    // The key takes the low byte and the modifiers the top bits: 'S' (0x53) with ssCtrl gives
    // 0x4053.
    TShortCut s = Key & 0xFF;
    if (Shift & ssShift) s |= scShift;
    if (Shift & ssCtrl) s |= scCtrl;
    if (Shift & ssAlt) s |= scAlt;
    return s;
}

// The inverse of ShortCut: 0x6074 gives Key 0x74 (VK_F5) and Shift 5, which is ssShift | ssCtrl.
void ShortCutToKey(TShortCut s, Word& Key, TShiftState& Shift) {
    Key = s & 0xFF;
    Shift = 0;
    if (s & scShift) Shift |= ssShift;
    if (s & scCtrl) Shift |= ssCtrl;
    if (s & scAlt) Shift |= ssAlt;
}

String ShortCutToText(TShortCut s) {
    Word key = s & 0xFF;
    if (key == 0) return {};
    String name;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) name = String(1, Char(key));
    else if (key >= VK_F1 && key <= VK_F24) name = u"F" + IntToStr(key - VK_F1 + 1);
    else {
        switch (key) {
        case VK_BACK: name = u"BkSp"; break;
        case VK_TAB: name = u"Tab"; break;
        case VK_RETURN: name = u"Enter"; break;
        case VK_ESCAPE: name = u"Esc"; break;
        case VK_SPACE: name = u"Space"; break;
        case VK_PRIOR: name = u"PgUp"; break;
        case VK_NEXT: name = u"PgDn"; break;
        case VK_END: name = u"End"; break;
        case VK_HOME: name = u"Home"; break;
        case VK_LEFT: name = u"Left"; break;
        case VK_UP: name = u"Up"; break;
        case VK_RIGHT: name = u"Right"; break;
        case VK_DOWN: name = u"Down"; break;
        case VK_INSERT: name = u"Ins"; break;
        case VK_DELETE: name = u"Del"; break;
        // A key without a name gives an empty text even when modifiers are set, so no bare "Ctrl+"
        // comes out.
        default: return {};
        }
    }
    String out;
    if (s & scShift) out += u"Shift+";
    if (s & scCtrl) out += u"Ctrl+";
    if (s & scAlt) out += u"Alt+";
    return out + name;
}

// ---------------------------------------------------------------------------------------------
// TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    // Leaving the parent first keeps its list free of a dangling pointer. After Delete, parent_ is
    // already nullptr and this step is skipped.
    if (parent_) parent_->Remove(this);
    Clear();
}

void TMenuItem::SetChecked(bool v) {
    checked_ = v;
    // The siblings' flags are written directly, not through SetChecked, so the whole switch is
    // announced once. Unchecking leaves the siblings alone, so a group can have no checked item.
    if (v && radioItem_ && parent_)
        for (TMenuItem* s : parent_->items_)
            if (s != this && s->radioItem_ && s->groupIndex_ == groupIndex_) s->checked_ = false;
    Changed();
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* i = this;
    while (i->parent_) i = i->parent_;
    return i->menu_;
}

void TMenuItem::Changed() {
    // An item that is not yet in a menu has no menu at its root, so its changes go unannounced.
    if (TMenu* m = GetParentMenu()) m->Changed(this);
}

TMenuItem* TMenuItem::Items(Integer index) const {
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return items_[size_t(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(Integer index, TMenuItem* item) {
    if (!item) return;
    // An item has a single parent_, so it must be removed from its old parent before it is
    // inserted again, even under the same one.
    if (item->parent_) throw EInvalidOperation(u"Menu inserted twice");
    // An index out of range is moved to the nearest end: 99 in a list of 3 appends at 3, and -1
    // inserts at 0.
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    Changed();
}

void TMenuItem::Delete(Integer index) {
    // Items throws on a bad index, so nothing is removed or freed in that case.
    TMenuItem* item = Items(index);
    Remove(item);
    delete item;
}

// Deletes from the end, so no remaining item has to move up; each Delete shortens the list, which
// ends the loop.
void TMenuItem::Clear() {
    while (!items_.empty()) Delete(Count() - 1);
}

Integer TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : Integer(it - items_.begin());
}

namespace {
String StripAmp(const String& s) {
    String r;
    for (Char c : s)
        if (c != u'&') r += c;
    return r;
}
}  // namespace

// Searches the direct sub-items only and answers the first match; "&Save" is found as "save".
TMenuItem* TMenuItem::Find(const String& caption) const {
    for (TMenuItem* i : items_)
        if (AnsiSameText(StripAmp(i->caption_), StripAmp(caption))) return i;
    return nullptr;
}

TMenuItem* TMenuItem::FindShortCut(TShortCut s) {
    // 0 is the value of items without a short cut, so searching for it would hit the first of
    // those.
    if (s == 0) return nullptr;
    for (TMenuItem* i : items_) {
        // A hidden or disabled item is skipped with everything below it, so its sub-items' short
        // cuts are dead too.
        if (!i->visible_ || !i->enabled_) continue;
        if (i->shortCut_ == s) return i;
        if (TMenuItem* r = i->FindShortCut(s)) return r;
    }
    return nullptr;
}

void TMenuItem::Click() {
    // Toggled before the handler runs, so OnClick sees the new state. Enabled is not tested here;
    // IsShortCut and Popup see to that.
    if (autoCheck_) SetChecked(!checked_);
    if (OnClick) OnClick(this);
}

// ---------------------------------------------------------------------------------------------
// TMenu, TPopupMenu

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), items_(std::make_unique<TMenuItem>(nullptr)) {
    items_->menu_ = this;
}

TMenu::~TMenu() {
    // Freeing items makes their parents call Changed, so the handlers are emptied and the root's
    // link is cut before the items go.
    NativeChanged = nullptr;
    OnChange = nullptr;
    // Items that are also owned by another component leave this menu first.
    items_->menu_ = nullptr;
    items_.reset();
}

void TMenu::Changed(TMenuItem* source) {
    if (OnChange) OnChange(this, source, false);
    if (NativeChanged) NativeChanged();
}

void TMenu::SetOwnerDraw(bool v) {
    if (v == ownerDraw_) return;
    ownerDraw_ = v;
    Changed(nullptr);
}

void TMenu::SetImages(TCustomImageList* v) {
    if (v == images_) return;
    // The free notification follows the current list: the old one is released and the new one is
    // asked to report its end to Notification.
    if (images_) images_->RemoveFreeNotification(this);
    images_ = v;
    if (v) v->FreeNotification(this);
    Changed(nullptr);
}

void TMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_) {
        // The image list is being destroyed; the pointer is cleared before Changed so that
        // listeners do not reach for it.
        images_ = nullptr;
        Changed(nullptr);
    }
}

bool TMenu::IsShortCut(Word Key, TShiftState Shift) {
    TMenuItem* i = items_->FindShortCut(ShortCut(Key, Shift & (ssShift | ssCtrl | ssAlt)));
    if (!i) return false;
    i->Click();
    return true;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

void TPopupMenu::Popup(Integer X, Integer Y) {
    // Runs before the menu is shown, so the handler can still add, hide or disable items.
    if (OnPopup) OnPopup(this);
    TMenuItem* chosen = nullptr;
    // When RespondToMenu answers true, its choice stands and RunMenu is not called. No choice
    // leaves chosen at nullptr.
    if (!kv::detail::RespondToMenu(this, chosen)) chosen = kv::detail::RunMenu(this, *items_, TPoint{X, Y});
    if (chosen && chosen->Enabled()) chosen->Click();
}

bool SaveMenuScreenshot(TMenu* menu, const String& name) {
    const char* dir = std::getenv("KORVANE_SCREENS");
    if (!menu || !dir || !*dir) return false;
    QString file = kv::detail::ToQString(name);
    // Path separators, colons and control characters become "_", so the name stays one file in the
    // directory: "A/B:C" is saved as "A_B_C.png".
    for (QChar& ch : file)
        if (ch == u'/' || ch == u'\\' || ch == u':' || ch.unicode() < 0x20) ch = u'_';
    if (file.isEmpty() || file == QStringLiteral(".") || file == QStringLiteral("..")) file = QStringLiteral("menu");
    QDir d(QString::fromLocal8Bit(dir));
    if (!d.exists() && !QDir().mkpath(d.path())) return false;
    const QImage bild = kv::detail::MenuPicture(menu, menu->Items());
    return !bild.isNull() && bild.save(d.filePath(file + QStringLiteral(".png")), "PNG");
}
