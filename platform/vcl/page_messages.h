// Messages of page controls, sent through their window procedure (Perform).
#pragma once

#include "platform/vcl/messages.h"

// The request to adjust a rectangle: WParam 0 turns the control's area into the page area,
// LParam points to the TRect. A replaced window procedure may move the pages this way.
inline constexpr UINT TCM_ADJUSTRECT = 0x1328;
