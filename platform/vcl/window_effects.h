// Window effects of the widgets: a copy of what a control shows on screen (for shadows and
// see-through panels, which show the program's own windows and never other programs' pixels).
#pragma once

#include "platform/vcl/controls.h"
#include "platform/vcl/messages.h"  // AnimateWindow

// Copies `area` (in the control's client co-ordinates) of what the control shows into dest, which
// takes the area's size (device format, opaque). With `withChildren` the child controls are drawn
// as well, otherwise only the control's own face. Parts of the area outside the control keep
// `outside`. False (dest unchanged) when the control has no native window or the area is empty.
bool GrabControl(TControl* control, const TRect& area, TBitmap& dest, bool withChildren = true,
                 TColor outside = clBtnFace);
