// Greys the result page's buttons and the list while an action of the search windows runs; they
// are normal again on every way out. UI thread.
#pragma once

#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"

class TWinControl;

class TLCKnopfSperre {
public:
    TLCKnopfSperre(TWinControl* p, TqkBrow* b) : p_(p) {
        if (p_) LayoutObjekt().AusForm(p_, b);
    }
    ~TLCKnopfSperre() {
        if (p_) LayoutObjekt().InForm(p_, nullptr);
    }
    TLCKnopfSperre(const TLCKnopfSperre&) = delete;
    TLCKnopfSperre& operator=(const TLCKnopfSperre&) = delete;

private:
    TWinControl* p_;
};
