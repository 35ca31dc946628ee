// Window effects of the widgets: a copy of what a control shows on screen (for shadows and
// see-through panels, which show the program's own windows and never other programs' pixels),
// and the sliding animation of a window as it opens or closes.
#pragma once

#include "platform/vcl/controls.h"

// Copies `area` (in the control's client co-ordinates) of what the control shows into dest, which
// takes the area's size (device format, opaque). With `withChildren` the child controls are drawn
// as well, otherwise only the control's own face. Parts of the area outside the control keep
// `outside`. False (dest unchanged) when the control has no native window or the area is empty.
bool GrabControl(TControl* control, const TRect& area, TBitmap& dest, bool withChildren = true,
                 TColor outside = clBtnFace);

// AnimateWindow flags.
enum : DWORD {
    AW_HOR_POSITIVE = 0x00000001, AW_HOR_NEGATIVE = 0x00000002, AW_VER_POSITIVE = 0x00000004,
    AW_VER_NEGATIVE = 0x00000008, AW_CENTER = 0x00000010, AW_HIDE = 0x00010000,
    AW_ACTIVATE = 0x00020000, AW_SLIDE = 0x00040000, AW_BLEND = 0x00080000,
};

// Shows the window (or hides it with AW_HIDE) over `time` milliseconds: with AW_SLIDE it slides
// in the direction given (AW_HOR_POSITIVE: towards the right, AW_VER_NEGATIVE: upwards …) from
// or into its edge; without a direction, or with AW_BLEND, it appears or goes at the end. The
// window is painted at every step; the call returns when the animation is over. The window's
// Visible property is left alone (the caller sets it). False when the handle names no window or
// the window is already in the state asked for.
bool AnimateWindow(HWND hwnd, DWORD time, DWORD flags);
