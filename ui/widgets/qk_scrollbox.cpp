/*
 * Passes each message to the base scroll box first, so that handlers see the new position, and
 * gives a bitmap's canvas font the pixel density of its owner control when the two differ.
 */
#include "ui/widgets/qk_scrollbox.h"

#include "foundation/ssobject.h"
#include "ui/widgets/qk_nachbarn.h"

void TqkMouseScrollBox::WndProc(TMessage& Message) {
    TScrollBox::WndProc(Message);
    if (Message.Msg == WM_VSCROLL && OnScrollVert) OnScrollVert(this);
    if (Message.Msg == WM_HSCROLL && OnScrollHorz) OnScrollHorz(this);
}

TqkBitmap::TqkBitmap(TWinControl* aowner) {
    if (!aowner) return;
    try {
        if (QkPixelsPerInch(aowner) != Canvas().Font().PixelsPerInch()) QkChangeFontDpi(aowner, Canvas().Font(), 0, 0);
    } catch (...) {
        // The bitmap keeps the default canvas font.
        ProtokolliereAusnahme(u"TqkBitmap.Create");
    }
}
