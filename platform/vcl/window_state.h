// The messages a form gets when its window state changes: WM_SYSCOMMAND with the command in
// WParam first, then WM_SIZE with the size type in WParam.
#pragma once

#include "platform/vcl/messages.h"

enum : WPARAM { SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_RESTORE = 0xF120 };
enum : WPARAM { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
