// The drawing lock of a search window's panel for one layout step: taken unless an outer step
// already holds it, and released on every way out. UI thread.
#pragma once

#include "foundation/screen_service.h"
#include "platform/rtl/types.h"
#include "platform/vcl/controls.h"

// The drawing lock of a panel, released on every way out; none when an outer step holds it.
class TZeichenSperre {
public:
    TZeichenSperre(TWinControl* p, bool& gesperrt, const String& wo) : p_(p), gesperrt_(gesperrt), wo_(wo) {
        if (!gesperrt_ && p_) {
            eigen_ = ScreenSS().Lockwindow(p_, wo_);
            gesperrt_ = true;
            hier_ = true;
        }
    }
    ~TZeichenSperre() {
        if (!hier_) return;
        if (eigen_) ScreenSS().Unlockwindow(p_, wo_);
        gesperrt_ = false;
    }
    TZeichenSperre(const TZeichenSperre&) = delete;
    TZeichenSperre& operator=(const TZeichenSperre&) = delete;

private:
    TWinControl* p_;
    bool& gesperrt_;
    String wo_;
    bool eigen_ = false, hier_ = false;
};
