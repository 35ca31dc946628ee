// TqkBitmap32: the 32-bit off-screen bitmap the charts (and the map engine) draw into, whose two
// fonts follow the resolution of the window it was made for. UI thread only.
#pragma once

#include "platform/gfx/bitmap32.h"

class TControl;

class TqkBitmap32 : public TBitmap32 {
public:
    // dpiowner: the control whose pixels per inch the fonts follow; not owned, must outlive it.
    explicit TqkBitmap32(TControl* dpiowner) : dpiowner_(dpiowner) {}
    TControl* dpiowner() const { return dpiowner_; }
    // Brings the text font and the canvas font to the owner's resolution (once: a second call
    // changes nothing).
    void CheckChangePPI();

private:
    TControl* dpiowner_ = nullptr;
};
