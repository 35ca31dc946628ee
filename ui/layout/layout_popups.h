// Pop-up menus in the program's look: the menu becomes owner drawn and every item (also those of
// its sub-menus) is measured and painted by the layout engine's popup drawing, at the scale of
// the form skalform answers at that moment. A menu rebuilt later is handed over again; items
// that already have their own drawing keep it. UI thread.
#pragma once

#include <functional>

class TMenu;
class TqkForm;

void PopupImProgrammstil(TMenu* menue, std::function<TqkForm*()> skalform);
