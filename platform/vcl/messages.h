// Window handles and window messages: integer handles mapped to windowed controls, Perform-style
// delivery, SendMessage (synchronous, also from worker threads through the UI thread) and
// PostMessage (thread-safe, delivered on the UI thread in the order posted). Message numbers, key
// codes and shift states are the Windows ones.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"
#include "platform/sys/shell.h"

#include <cstdint>
#include <functional>

using HWND = NativeUInt;  // 0 is no window
using WPARAM = NativeUInt;
using LPARAM = NativeInt;
using LRESULT = NativeInt;
using UINT = unsigned int;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// A message as the queue holds it (Application's OnMessage sees these).
struct TMsg {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

enum : UINT {
    WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A,
    WM_SETREDRAW = 0x000B, WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_GETTEXTLENGTH = 0x000E,
    WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012, WM_ERASEBKGND = 0x0014,
    WM_SHOWWINDOW = 0x0018, WM_SETCURSOR = 0x0020, WM_NCPAINT = 0x0085, WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105,
    WM_COMMAND = 0x0111, WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209,
    WM_MOUSEWHEEL = 0x020A, WM_DROPFILES = 0x0233,
    WM_USER = 0x0400,
    WM_APP = 0x8000,
    EM_SETMARGINS = 0x00D3,
};
enum : unsigned { EC_LEFTMARGIN = 1, EC_RIGHTMARGIN = 2 };

// Scroll messages of a scrolling control: WParam's low word is the request (SB_*), its high word the
// position for SB_THUMBPOSITION and SB_THUMBTRACK.
enum : UINT { WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115 };
enum : Word {
    SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2, SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_LEFT = 6,
    SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8,
};

// Messages of the control library itself (CM_*), delivered through Perform.
enum : UINT {
    CM_BASE = 0xB000, CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1,
    CM_GOTFOCUS = CM_BASE + 2, CM_LOSTFOCUS = CM_BASE + 3, CM_DIALOGKEY = CM_BASE + 5,
    CM_DIALOGCHAR = CM_BASE + 6, CM_FOCUSCHANGED = CM_BASE + 7, CM_PARENTFONTCHANGED = CM_BASE + 8,
    CM_PARENTCOLORCHANGED = CM_BASE + 9, CM_VISIBLECHANGED = CM_BASE + 11,
    CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13, CM_FONTCHANGED = CM_BASE + 14,
    CM_CURSORCHANGED = CM_BASE + 15, CM_TEXTCHANGED = CM_BASE + 18, CM_MOUSEENTER = CM_BASE + 19,
    CM_MOUSELEAVE = CM_BASE + 20, CM_RELEASE = CM_BASE + 33,
    // A key pressed in a windowed control, offered to its parent before the control handles it
    // (WParam: the key code, LParam: the control). Unanswered, it goes on to the next parent; a
    // non-zero result takes the key away from the control.
    CM_CHILDKEY = CM_BASE + 46,
};

// Owner drawing: WM_DRAWITEM and WM_MEASUREITEM, reflected to the control itself as CN_DRAWITEM
// and CN_MEASUREITEM (LParam: the struct below). hDC is the canvas to paint on.
enum : UINT {
    WM_DRAWITEM = 0x002B, WM_MEASUREITEM = 0x002C, CN_BASE = 0xBC00,
    CN_DRAWITEM = CN_BASE + WM_DRAWITEM, CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM,
};
enum : UINT { ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5 };
enum : UINT { ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4 };
enum : UINT {
    ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8, ODS_FOCUS = 0x10,
    ODS_DEFAULT = 0x20, ODS_HOTLIGHT = 0x40, ODS_INACTIVE = 0x80, ODS_NOACCEL = 0x100, ODS_NOFOCUSRECT = 0x200,
};
struct TDrawItemStruct {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = 0;
    HDC hDC = nullptr;
    TRect rcItem;
    NativeUInt itemData = 0;
};
struct TMeasureItemStruct {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    NativeUInt itemData = 0;
};

// RedrawWindow flags.
enum : UINT {
    RDW_INVALIDATE = 0x0001, RDW_INTERNALPAINT = 0x0002, RDW_ERASE = 0x0004, RDW_VALIDATE = 0x0008,
    RDW_NOINTERNALPAINT = 0x0010, RDW_NOERASE = 0x0020, RDW_NOCHILDREN = 0x0040,
    RDW_ALLCHILDREN = 0x0080, RDW_UPDATENOW = 0x0100, RDW_ERASENOW = 0x0200, RDW_FRAME = 0x0400,
    RDW_NOFRAME = 0x0800,
};

// Virtual key codes.
enum : Word {
    VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04, VK_BACK = 0x08,
    VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
    VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
    VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
    VK_HELP = 0x2F, VK_LWIN = 0x5B, VK_RWIN = 0x5C, VK_APPS = 0x5D,
    VK_NUMPAD0 = 0x60, VK_NUMPAD1, VK_NUMPAD2, VK_NUMPAD3, VK_NUMPAD4, VK_NUMPAD5, VK_NUMPAD6,
    VK_NUMPAD7, VK_NUMPAD8, VK_NUMPAD9, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SEPARATOR = 0x6C,
    VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F,
    VK_F1 = 0x70, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
    VK_F13, VK_F14, VK_F15, VK_F16, VK_F17, VK_F18, VK_F19, VK_F20, VK_F21, VK_F22, VK_F23, VK_F24,
    VK_NUMLOCK = 0x90, VK_SCROLL = 0x91, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2,
    VK_RCONTROL = 0xA3, VK_LMENU = 0xA4, VK_RMENU = 0xA5,
    VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
    VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE, VK_OEM_102 = 0xE2,
};

// Shift state: a bit set of the keys and buttons held.
enum TShiftStateItem : unsigned {
    ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64,
};
using TShiftState = unsigned;

// Posts the message to the window's queue; callable from any thread. Messages are delivered on the
// UI thread in the order they were posted. False when the handle names no window.
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// [added for MeldunganAlle] The same, and `afterHandled` runs on the UI thread once the message's
// handler has returned (also when it raised, or when the window was gone and the message was
// dropped); a nested message loop inside the handler does not run it early. Not called when the
// message could not be posted (false).
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, std::function<void()> afterHandled);
// Delivers the message to the window and answers its result. From another thread the call runs on
// the UI thread and waits for it. 0 when the handle names no window.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Posts to the UI thread's queue without a window (Application's OnMessage sees it; hwnd 0).
bool PostThreadMessageToUI(UINT msg, WPARAM wParam, LPARAM lParam);
bool IsWindow(HWND hwnd);
bool IsWindowVisible(HWND hwnd);
bool IsWindowEnabled(HWND hwnd);
// The system-wide window-update lock: one window at a time; 0 releases it. False when another
// window holds the lock or the handle names no window.
bool LockWindowUpdate(HWND hwnd);
// The window that holds the update lock, 0 for none.
HWND LockedWindow();
bool RedrawWindow(HWND hwnd, const TRect* rect, void* region, UINT flags);
bool InvalidateRect(HWND hwnd, const TRect* rect, bool erase);
bool UpdateWindow(HWND hwnd);
HWND GetForegroundWindow();
bool SetForegroundWindow(HWND hwnd);
bool BringWindowToTop(HWND hwnd);
HWND GetFocus();
// Show states: SW_* of platform/sys/shell.h.
bool ShowWindow(HWND hwnd, int cmdShow);
bool IsIconic(HWND hwnd);
bool IsZoomed(HWND hwnd);
// The window's rectangle on the screen / its client area in its own co-ordinates.
bool GetWindowRect(HWND hwnd, TRect& r);
bool GetClientRect(HWND hwnd, TRect& r);
bool ClientToScreen(HWND hwnd, TPoint& p);
bool ScreenToClient(HWND hwnd, TPoint& p);
// The mouse pointer on the screen.
bool GetCursorPos(TPoint& p);
bool SetCursorPos(int x, int y);
// The innermost windowed control under a screen point, 0 for none.
HWND WindowFromPoint(const TPoint& p);

// AnimateWindow: AW_HIDE hides the window, otherwise it is shown; the directions say where the
// edge that moves goes (positive: right or down). Slide and roll reveal or cover the window
// from one side, AW_CENTER from the middle; blending and an animation without a direction show or
// hide at once. Runs for `time` milliseconds before it answers; false for an unknown window, a
// window that is shown already (showing) or hidden already (hiding), and for contradicting
// directions.
enum : DWORD {
    AW_HOR_POSITIVE = 0x00000001, AW_HOR_NEGATIVE = 0x00000002, AW_VER_POSITIVE = 0x00000004,
    AW_VER_NEGATIVE = 0x00000008, AW_CENTER = 0x00000010, AW_HIDE = 0x00010000,
    AW_ACTIVATE = 0x00020000, AW_SLIDE = 0x00040000, AW_BLEND = 0x00080000,
};
bool AnimateWindow(HWND hwnd, DWORD time, DWORD flags);
// State of a key while the UI thread handles input: the high bit (negative answer) when held.
SmallInt GetKeyState(int vkey);
SmallInt GetAsyncKeyState(int vkey);
