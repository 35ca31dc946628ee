// TDefragGrafik: the progress of a reconciliation as a field of small squares, one per QSO, drawn
// row by row into the bitmap of an image; a yellow square marks where the next one goes. With the
// layout of the current program generations the squares keep their size and the bitmap grows
// downwards. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "platform/gfx/graphics.h"

class TImage;

class TDefragGrafik {
public:
    // Chooses the square size for AnzElemente squares, puts a new bitmap into img and draws the row
    // lines; nothing changes when they cannot fit even at one pixel.
    void InitAnzeige(TImage* img, Integer maxquadergroesse, Integer minquadergroesse, Integer AnzElemente,
                     TColor PenColor, TColor BrushColor);
    void ResetPosition();
    // Draws the next square in afarbe and the marker behind it; nothing without a bitmap.
    void nextQuader(TColor afarbe);
    void Update();

    TImage* imganzeige = nullptr;
    Integer anzwidth = 0;
    Integer anzheight = 0;
    Integer fortschritt_ax = 0;
    Integer fortschritt_ay = 0;
    Integer fortschritt_ax2 = 0;
    Integer fortschritt_ay2 = 0;
    // InitAnzeige made a bitmap for the image.
    bool bereit = false;

private:
    void Quader(Integer x, Integer y, TColor farbe);
};
