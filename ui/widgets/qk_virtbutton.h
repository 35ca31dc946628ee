// TqkVirtButton: a small painted button panel that shows one symbol, a character of a symbol font
// when that font is installed, otherwise a picture of the right-hand image collection whose colour
// variant follows the button's font colour. Presses on it press the button panels that contain it.
#pragma once

#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_btnpanel.h"

class TqkVirtButton : public TqkPaintBtnPanel {
public:
    explicit TqkVirtButton(TComponent* AOwner);

    // Chooses glyph, base name and picture size from the picture name s; skalfaktor: screen
    // pixels per design unit.
    void SetImageName(const String& s, double skalfaktor);
    // Glyph mode with a code point of each symbol font (0: none).
    void SetCaption(Char cAssetc, Char cSymbol);
    void SetOnClick(TNotifyEvent e);
    void SetOnMouseEnter(TNotifyEvent e);
    void SetOnMouseLeave(TNotifyEvent e);
    void SetHint(const String& s);
    // Creates and wires the glyph and picture children (once).
    void ErstelleElemente();
    void VirtMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void VirtMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);

    TVirtualImage* vimg = nullptr;
    TLabel* lbl = nullptr;
    Char cAssets = 0;
    Char csymbol = 0;
    String iname;
    String imgname;

protected:
    void Paint() override;
};

// The picture name a virtual button shows for a font colour (the glyph fonts missing).
String VirtButtonBildname(const String& imgname, const String& iname, TColor fontfarbe);
