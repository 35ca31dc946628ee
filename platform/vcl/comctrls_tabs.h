// Fixed-width tabs of a page control.
#pragma once

#include "platform/vcl/comctrls.h"

// With a width above 0 every tab of the page control is that wide, its caption centred over the
// whole tab (a narrow width leaves no room for the style's margins); 0 (at first) sizes each tab
// by its caption. UI thread.
void SetPageControlTabWidth(TPageControl* pc, Integer width);
Integer PageControlTabWidth(const TPageControl* pc);
