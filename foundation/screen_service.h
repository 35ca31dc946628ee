// TScreenSS: what the windows need to know about the screen and the fonts, and the locks that
// keep a window (or the main window) from drawing while it is rebuilt.
#pragma once

#include "foundation/ssobject.h"
#include "platform/vcl/forms.h"

#include <functional>

// A control's rectangle (pixels).
struct TCBounds {
    Integer left = 0, top = 0, width = 0, height = 0;
};

class TScreenSS : public Tssobject {
public:
    TScreenSS();

    Integer anz = 0;
    bool hauptwinlocked = false;
    String FontLight, FontSemibold, FontUI_6, FontUI_7, FontFixed;

    bool IstFontUI(const String& fname) const;
    bool fontexists(const String& name) const;
    Integer alldesktopleft() const;
    Integer alldesktoptop() const;
    Integer alldesktopwidth() const;
    Integer alldesktopheight() const;
    Integer currentwidth(TCustomForm* win) const;
    Integer currentheight(TCustomForm* win) const;
    Integer pixelsperinch() const;
    bool Lockwindow(TWinControl* tw, const String& wo);
    void Unlockwindow(TWinControl* tw, const String& wo);
    bool LockForm(HWND handle, const String& wo);
    bool LockHauptWin(const String& wo);
    void UnlockHauptwin(const String& wo);
    bool ForceForegroundWindow(HWND hwnd);
    void SetMouseToControl(TControl* Control);
    void InitCBounds(TControl* Control, TCBounds& Bounds);
    void SetCBounds(TControl* Control, const TCBounds& Bounds, bool schnell);
    void KorrekturFensterKoordinaten(TCustomForm* f, TCBounds& abounds);
    // The system is Windows 11 or later: never on this platform.
    bool abWin11() const { return false; }
};

TScreenSS& ScreenSS();
extern TScreenSS* oScreenSS;

// Takes the drawing lock of p for one operation unless `gesperrt` says an outer one holds it, and
// frees it at the end when it took it (also when a step fails). UI thread.
class TFensterSperre {
public:
    TFensterSperre(TWinControl* p, bool& gesperrt, const String& wo) : p_(p), gesperrt_(gesperrt), wo_(wo) {
        if (!gesperrt_ && p_) {
            eigen_ = ScreenSS().Lockwindow(p_, wo_);
            gesperrt_ = hier_ = true;
        }
    }
    ~TFensterSperre() {
        if (!hier_) return;
        if (eigen_) ScreenSS().Unlockwindow(p_, wo_);
        gesperrt_ = false;
    }
    TFensterSperre(const TFensterSperre&) = delete;
    TFensterSperre& operator=(const TFensterSperre&) = delete;

private:
    TWinControl* p_;
    bool& gesperrt_;
    String wo_;
    bool eigen_ = false, hier_ = false;
};
