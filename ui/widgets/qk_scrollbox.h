// TqkMouseScrollBox: a scroll box that raises an event after each horizontal or vertical scroll.
// TqkBitmap: a work bitmap whose canvas font follows the pixel density of the control it is drawn
// for, so that text drawn into it has the size of text on that control.
#pragma once

#include "platform/vcl/extctrls.h"

class TqkMouseScrollBox : public TScrollBox {
public:
    using TScrollBox::TScrollBox;
    // After every scroll message (the user scrolling); setting the position in code raises none.
    TNotifyEvent OnScrollVert;
    TNotifyEvent OnScrollHorz;

protected:
    void WndProc(TMessage& Message) override;
};

class TqkBitmap : public TBitmap {
public:
    // aowner may be none: then a plain bitmap.
    explicit TqkBitmap(TWinControl* aowner);
};
