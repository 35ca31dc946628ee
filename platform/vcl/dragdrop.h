// Drag and drop: the control under a screen point for a drag (the drag itself is TControl's, see
// TDragMode), and files dropped from the desktop onto a window that accepts them: the window gets
// WM_DROPFILES with a drop handle in WParam, read with DragQueryFile and DragQueryPoint.
#pragma once

#include "platform/vcl/controls.h"

using HDROP = NativeUInt;

// The innermost visible control under the screen point (disabled ones are passed over unless
// AllowDisabled), or nullptr.
TControl* FindDragTarget(const TPoint& Pos, bool AllowDisabled);

// Switches the window's acceptance of dropped files on or off.
void DragAcceptFiles(HWND hwnd, bool accept);
// iFile 0xFFFFFFFF answers the number of files. Otherwise the length of file iFile's full path
// (without the closing zero) when lpszFile is nullptr, else the path is copied into the buffer of
// cch characters (cut to fit, always closed by a zero) and the number of characters copied is
// answered. 0 for an unknown handle or index.
UINT DragQueryFile(HDROP hDrop, UINT iFile, Char* lpszFile, UINT cch);
// The full path of file iFile, empty for an unknown handle or index.
String DragQueryFileName(HDROP hDrop, UINT iFile);
// The drop point in the client co-ordinates of the window that got the drop; answers whether it
// lies in the client area (false also for an unknown handle).
bool DragQueryPoint(HDROP hDrop, TPoint& pt);
// Releases the handle (done at the latest when the WM_DROPFILES handler returns).
void DragFinish(HDROP hDrop);
