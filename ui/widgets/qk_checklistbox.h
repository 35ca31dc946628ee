// TqkCheckListBox: the program's check list box. In the new layout its rows are drawn by the
// program: word-wrapped texts of their own height, the check box hot under the mouse, a press on
// an item's text toggling its check, and check boxes sized in whole resolution steps. With the
// feature switch off it is the plain check list box.
#pragma once

#include "platform/vcl/stdctrls.h"

class TqkCheckListBox : public TCheckListBox {
public:
    explicit TqkCheckListBox(TComponent* AOwner);

    // The item under the mouse and the item last toggled by a press on its text (-1: none).
    Integer HotIndex = -1;
    Integer ClickIndex = -1;

    // The resolution the check boxes are drawn for.
    Integer GetCurrentPPI();
    void DrawItem(Integer index, const TRect& rect, TOwnerDrawState state) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void DrawCheck(const TRect& r, TCheckBoxState state, bool enabled) override;

private:
    bool Neu() const;
    Integer Skaliert(Integer n, bool hoehe);
    void Messen(Integer index, Integer& height);
    void Zeichnen(Integer index, const TRect& rect, TOwnerDrawState state);
    // The check area before the text of an item.
    TRect CheckBereich(const TRect& textRect);
    bool zeichneHot_ = false;
};
