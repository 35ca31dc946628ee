// What the painted bars, menus and trees of the widget library need of the layout engine and the
// menu look (subsystems 7 and 8). The layout engine fills these hooks at its start; until then the
// defaults answer by the rules of the settings (the left-hand menu colours, the shared wheel
// scrolling of scroll boxes) or draw plainly (menu entries).
#pragma once

#include "core/settings/setup_layout.h"
#include "platform/vcl/controls.h"
#include "ui/widgets/qk_panel.h"

#include <functional>

class TqkForm;
class TMenuItem;
class TScrollBox;

struct TqkLayoutDienste {
    // ToLayoutBasis.LinksMenue_GetColor(background, colour number, picture, hover, current).
    std::function<TColor(TColor hg, enumFarbNr nr, bool Bild, bool MouseOver, bool akt)> LinksMenue_GetColor;
    // ToLayoutBasis.KV7GridCaptionpanelColor(with styles); default: the caption panel colour of
    // the layout settings.
    std::function<TColor(bool mitStyles)> KV7GridCaptionpanelColor;
    // ToLayoutBasis.FarbSubSchema; default 0.
    std::function<Integer()> FarbSubSchema;
    // ToLayoutBasis.ScrollBoxMouseWheel(box, shift, delta, position, var handled).
    std::function<void(TScrollBox* sb, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled)>
        ScrollBoxMouseWheel;
    // ToLayoutBasis.GlobPopupMeasureItemallg and GlobPopupDrawItemallg (menu item, canvas, …,
    // window); default: the caption plainly.
    std::function<void(TMenuItem* item, TCanvas* canvas, Integer& Width, Integer& Height, TqkForm* f)>
        GlobPopupMeasureItemallg;
    std::function<void(TMenuItem* item, TCanvas* canvas, const TRect& r, bool Selected, TqkForm* f, bool datum)>
        GlobPopupDrawItemallg;
};

TqkLayoutDienste& QkLayoutDienste();

// The hooks with their defaults applied.
TColor QkLinksMenueFarbe(TColor hg, enumFarbNr nr, bool Bild, bool MouseOver, bool akt);
TColor QkKV7GridCaptionpanelColor(bool mitStyles);
Integer QkFarbSubSchema();
void QkScrollBoxMouseWheel(TScrollBox* sb, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled);
void QkPopupMessen(TMenuItem* item, TCanvas* canvas, Integer& Width, Integer& Height, TqkForm* f);
void QkPopupZeichnen(TMenuItem* item, TCanvas* canvas, const TRect& r, bool Selected, TqkForm* f, bool datum);

// One line of the program's trace monitor (level 1 entry, 2 exit, 0 plain).
void QkSpur(const String& s, Integer einaus);
