// Drop-down menus and the form's menu bar, for platform/ code and the layer's tests.
#pragma once

#include "platform/vcl/menus.h"

#include <QImage>

#include <functional>
#include <vector>

class QPoint;
class QWidget;
class TCustomForm;

namespace kv::detail {

struct MenuEntry {
    TMenuItem* item = nullptr;
    TRect rect;  // in the drop-down's co-ordinates
};

struct MenuLayout {
    std::vector<MenuEntry> entries;  // the visible items, in order
    std::vector<Integer> barLines;   // x of the lines between columns of bar breaks
    TSize size;                      // of the whole drop-down, frame included
};

// The font menus are shown in.
TFont MenuFont();
// The drop-down of parent's visible items as menu shows it (owner-drawn items measured by their
// OnMeasureItem when the menu has OwnerDraw).
MenuLayout LayoutMenu(TMenu* menu, TMenuItem& parent);
// Paints the drop-down; entry `selected` (-1: none) shows highlighted.
void PaintMenu(TMenu* menu, const MenuLayout& layout, TCanvas& canvas, int selected);
// A picture of the drop-down with entry `selected` highlighted.
QImage MenuPicture(TMenu* menu, TMenuItem& parent, int selected = -1);

// A menu bar that opened a drop-down: which of its items lies under a screen point (-1: none),
// and the neighbour of an item in a direction (-1: none).
struct MenuBarLink {
    std::function<int(const QPoint& global)> itemAt;
    std::function<int(int from, int dir)> neighbour;
    int index = -1;     // the bar item whose drop-down is open
    int switchTo = -1;  // set when the user moved on to another bar item
};

// Shows parent's items as a drop-down at the screen point and waits until one is chosen (the
// answer; not yet clicked) or the drop-down is dismissed (nullptr).
TMenuItem* RunMenu(TMenu* menu, TMenuItem& parent, TPoint at, MenuBarLink* bar = nullptr);

// The form's menu bar (TCustomForm::SetMenu): made for a main menu, removed for none.
void AttachMenuBar(TCustomForm* form, TMainMenu* menu);
// The bar's menu is being freed.
void ForgetMenu(const TCustomForm* form);
// Height of the shown bar, 0 without one.
Integer MenuBarHeight(const TCustomForm* form);
// Places bar and client area in the form's widget after a resize.
void LayoutMenuBar(TCustomForm* form);
// The bar's widget, or nullptr.
QWidget* MenuBarWidget(const TCustomForm* form);
// The rectangle of bar item `index` in the bar's co-ordinates (empty for a hidden one).
TRect MenuBarItemRect(const TCustomForm* form, Integer index);

}  // namespace kv::detail
