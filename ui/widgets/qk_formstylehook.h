// TqkFormStyleHook: the frame of a base form continues the colours of the window's content. The
// border below the caption takes the colour of the content panel (Form_ClientElement), the bottom
// border that of the bottom button panel (Form_BottomElement), the caption band that of the caption
// panel (Form_CaptionElement) or of the gradient title built into it. Registered for TqkForm (and
// so for every window class derived from it) at the widget library's start, except on Windows 11.
#pragma once

#include "platform/vcl/styles.h"

class TqkForm;

class TqkFormStyleHook : public TFormStyleHook {
public:
    explicit TqkFormStyleHook(TWinControl* AControl);
    // Paints the frame parts on the canvas of the window frame (the whole window: W × H).
    void PaintNC(TCanvas& Canvas) override;

    // The colour a frame part takes from a control of the window; 0 stands for no colour.
    TColor ElementFarbe(TControl* el) const;
    // The caption band: its colour (0: none) and rectangle for the frame sizes B, and the caption
    // panel whose marker shapes belong to it.
    struct TKopfband {
        TColor Farbe = 0;
        TRect R;
        TWinControl* Element = nullptr;
    };
    TKopfband Kopfband(const TRect& B) const;

    Integer FYOffset = 0;
    Integer FXOffset = 0;

private:
    TqkForm* Form() const;
};

// Registration with the style engine (errors swallowed: the frames are then the style's own).
void RegistriereFormStyleHook();
void EntferneFormStyleHook();
