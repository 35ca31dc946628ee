/*
 * Answers questions about fonts, desktop and monitor sizes, stops and restarts the drawing of
 * windows, and places windows and controls. The font names are chosen once, in the constructor,
 * from what is installed. There are two kinds of drawing lock: Lockwindow and Unlockwindow switch
 * one control's redraw flag, while LockHauptWin, LockForm and UnlockHauptwin share the single
 * LockWindowUpdate lock and note it in hauptwinlocked. Each lock that was granted needs its
 * matching release, or the window stays frozen.
 */
#include "foundation/screen_service.h"

#include "foundation/einstellungen_hooks.h"
#include "foundation/lifetime.h"
#include "foundation/global_routines.h"
#include "foundation/services.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/messages.h"

namespace {

// These two callers are left out of the trace; their locking works like any other.
bool OhneSpur(const String& wo) { return wo == u"TqkBrow.AnpassungPanels" || wo == u"TqkSeitenschalterPanel.update"; }

// Null means "use the screen as a whole": no window given, the zoom setting off, or no Screen yet.
// currentwidth and currentheight then fall back to the Screen's own size.
TMonitor* MonitorVon(TCustomForm* win) {
    if (!win || !EinstellungenKV7FktZoom() || !Screen) return nullptr;
    return win->Monitor();
}

}  // namespace

TScreenSS* oScreenSS = nullptr;

TScreenSS& ScreenSS() { return Gestartet(oScreenSS, "TScreenSS"); }

TScreenSS::TScreenSS() {
    FontLight = fontexists(u"Segoe UI Semilight") ? String(u"Segoe UI Semilight") : String();
    FontSemibold = fontexists(u"Segoe UI Semibold") ? String(u"Segoe UI Semibold") : String();
    FontUI_6 = fontexists(u"Segoe UI") ? String(u"Segoe UI") : String(u"Arial");
    // Falls back to FontUI_6, so that one must be chosen first.
    FontUI_7 = fontexists(u"Segoe UI Variable Text") ? String(u"Segoe UI Variable Text") : FontUI_6;
    FontFixed = fontexists(u"Consolas") ? String(u"Consolas") : String(u"Courier New");
}

bool TScreenSS::IstFontUI(const String& fname) const { return fname == FontUI_7 || fname == FontUI_6; }

bool TScreenSS::fontexists(const String& name) const {
    // Without a Screen no font counts as installed, so the constructor then settles on Arial and
    // Courier New and leaves FontLight and FontSemibold empty.
    if (!Screen) return false;
    Application->Initialize();
    return Screen->Fonts().IndexOf(name) >= 0;
}

Integer TScreenSS::alldesktopleft() const { return Screen->DesktopLeft(); }
Integer TScreenSS::alldesktoptop() const { return Screen->DesktopTop(); }
Integer TScreenSS::alldesktopwidth() const { return Screen->DesktopWidth(); }
Integer TScreenSS::alldesktopheight() const { return Screen->DesktopHeight(); }

Integer TScreenSS::currentwidth(TCustomForm* win) const {
    if (TMonitor* m = MonitorVon(win)) return m->Width();
    return Screen->Width();
}

Integer TScreenSS::currentheight(TCustomForm* win) const {
    if (TMonitor* m = MonitorVon(win)) return m->Height();
    return Screen->Height();
}

Integer TScreenSS::pixelsperinch() const { return Screen->PixelsPerInch(); }

// True only when drawing was really switched off. Callers keep the result, as TFensterSperre does,
// and call Unlockwindow only after true. The redraw flag does not count nested locks: the first
// unlock turns drawing on again for everyone.
bool TScreenSS::Lockwindow(TWinControl* tw, const String& wo) {
    if (!tw || !tw->HandleAllocated() || !tw->Visible()) return false;
    if (!OhneSpur(wo)) TraceZeile(u"TScreenSS.Lockwindow " + wo + u" " + tw->Name());
    SendMessage(tw->Handle(), WM_SETREDRAW, 0, 0);
    return true;
}

void TScreenSS::Unlockwindow(TWinControl* tw, const String& wo) {
    if (!tw) return;
    if (!OhneSpur(wo)) TraceZeile(u"TScreenSS.unLockwindow " + wo + u" " + tw->Name());
    if (!tw->HandleAllocated()) return;
    SendMessage(tw->Handle(), WM_SETREDRAW, 1, 0);
    // Switching the flag back on paints nothing by itself. What changed meanwhile shows only
    // because the window, its frame and all its children are invalidated here.
    RedrawWindow(tw->Handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool TScreenSS::LockHauptWin(const String& wo) {
    if (hauptwinlocked) return false;
    TCustomForm* f = HauptSkalForm();
    HWND h = f ? f->Handle() : 0;
    TraceZeile(u"TScreenSS.LockHauptwin " + wo + u" " + IntToStr(static_cast<Int64>(h)));
    LockWindowUpdate(h);
    hauptwinlocked = true;
    return true;
}

// A zero handle releases the lock and is let through even while one is held; any other handle is
// refused then, because Windows locks only one window at a time.
bool TScreenSS::LockForm(HWND handle, const String& wo) {
    if (hauptwinlocked && handle != 0) return false;
    TraceZeile(u"TScreenSS.LockForm Hauptwin " + wo + u" " + IntToStr(static_cast<Int64>(handle)));
    LockWindowUpdate(handle);
    hauptwinlocked = handle != 0;
    return true;
}

void TScreenSS::UnlockHauptwin(const String& wo) {
    if (!hauptwinlocked) return;
    TraceZeile(u"TScreenSS.UnLockHauptwin " + wo + u" ");
    LockWindowUpdate(0);
    hauptwinlocked = false;
}

bool TScreenSS::ForceForegroundWindow(HWND hwnd) {
    if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    if (GetForegroundWindow() == hwnd) return true;
    BringWindowToTop(hwnd);
    SetForegroundWindow(hwnd);
    // The system may refuse the change of foreground, so the outcome is read back instead of
    // assumed.
    return GetForegroundWindow() == hwnd;
}

void TScreenSS::SetMouseToControl(TControl* Control) {
    if (!Control) return;
    TPoint p = Control->ClientToScreen(Point(Control->Width() / 2, Control->Height() / 2));
    SetCursorPos(p.X, p.Y);
}

void TScreenSS::InitCBounds(TControl* Control, TCBounds& Bounds) {
    Bounds.left = Control->Left();
    Bounds.top = Control->Top();
    Bounds.width = Control->Width();
    Bounds.height = Control->Height();
}

void TScreenSS::SetCBounds(TControl* Control, const TCBounds& Bounds, bool schnell) {
    (void)schnell;
    // Counts the differing edges. None: the control is not touched. Two or more: one SetBounds
    // call, so it moves and resizes in a single step. Exactly one: only that property is set, and
    // the last else can only be the height.
    int unterschiede = (Bounds.left != Control->Left()) + (Bounds.top != Control->Top()) +
                       (Bounds.width != Control->Width()) + (Bounds.height != Control->Height());
    if (unterschiede == 0) return;
    if (unterschiede > 1) {
        Control->SetBounds(Bounds.left, Bounds.top, Bounds.width, Bounds.height);
        return;
    }
    if (Bounds.left != Control->Left()) Control->SetLeft(Bounds.left);
    else if (Bounds.top != Control->Top()) Control->SetTop(Bounds.top);
    else if (Bounds.width != Control->Width()) Control->SetWidth(Bounds.width);
    else Control->SetHeight(Bounds.height);
}

void TScreenSS::KorrekturFensterKoordinaten(TCustomForm* f, TCBounds& a) {
    // Four zeros stand for "no stored position": the form's present rectangle is taken instead.
    if (a.left == 0 && a.top == 0 && a.width == 0 && a.height == 0 && f) InitCBounds(f, a);
    a.width = std::max(a.width, 100);
    a.height = std::max(a.height, 100);
    // Fits one axis into the desktop from L to L + W, moving first and shrinking only when moving
    // is not enough. With L = 0 and W = 1920, position 1800 and size 400 give position 1520. Size
    // 2500 at position 100 goes to -580, is pulled back to 0 and is then cut to 1920.
    auto achse = [](Integer& pos, Integer& groesse, Integer L, Integer W) {
        if (pos > L + W) pos = L + W - groesse;
        if (pos < L) pos = L;
        if (pos + groesse > L + W) pos = L + W - groesse;
        if (pos < L) pos = L;
        if (pos + groesse > L + W) groesse = L + W - pos;
    };
    achse(a.left, a.width, alldesktopleft(), alldesktopwidth());
    achse(a.top, a.height, alldesktoptop(), alldesktopheight());
}
