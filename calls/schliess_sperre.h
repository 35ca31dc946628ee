// Keeps the window the user works in (the active form, else the main form) from closing while the
// UI thread waits for an answer with its messages flowing; the close can be asked again once the
// wait is over. Off the UI thread it does nothing.
#pragma once

#include "platform/vcl/forms.h"

class TSchliessSperre {
public:
    TSchliessSperre();
    ~TSchliessSperre();
    TSchliessSperre(const TSchliessSperre&) = delete;
    TSchliessSperre& operator=(const TSchliessSperre&) = delete;

private:
    TCustomForm* form_ = nullptr;
    TCloseQueryEvent alt_;
};
