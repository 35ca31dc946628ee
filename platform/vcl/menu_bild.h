// A picture of a menu's drop-down for the tests' screenshots.
#pragma once

#include "platform/rtl/types.h"

class TMenu;

// Saves a PNG of the menu's drop-down (owner drawing included) as <name>.png in the folder named
// by KORVANE_SCREENS; false when the variable is not set or the picture cannot be written.
bool SaveMenuScreenshot(TMenu* menu, const String& name);
