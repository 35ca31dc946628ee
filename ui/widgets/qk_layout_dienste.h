// What the widget library needs of the layout engine (subsystem 7) and the menu look (subsystem
// 8): the buttons and small windows, the painted bars, menus and trees. The layout engine fills
// the hooks at start; until then the safe defaults answer (no layout, no stored window places, no
// button pictures; the left-hand menu colours and the wheel scrolling of scroll boxes by the rules
// of the settings; menu entries drawn plainly).
#pragma once

#include "core/settings/setup_layout.h"
#include "platform/vcl/controls.h"
#include "ui/widgets/qk_panel.h"

#include <functional>

class TqkForm;
class TqkBitBtn;
class TMenuItem;
class TScrollBox;

struct TqkLayoutDienste {
    // ToLayoutBasis.FormLayout(form, a, b); default: nothing.
    std::function<void(TqkForm* f, bool a, bool b)> FormLayout;
    // ToLayoutBasis.AnpassungButtonsKv5(control, scaling form): adapts the buttons below the
    // control; default: nothing.
    std::function<void(TWinControl* c, TqkForm* skalform)> AnpassungButtonsKv5;
    // ToLayoutBasis.SetBtnImagesUndName(button, picture name, size in design units); default:
    // nothing.
    std::function<void(TqkBitBtn* b, const String& name, Integer groesse)> SetBtnImagesUndName;
    // ToLayoutBasis.LeseFensterPosition(form, short code): true when a place was stored and
    // applied; default: false.
    std::function<bool(TqkForm* f, const String& kuerzel)> LeseFensterPosition;
    // ToLayoutBasis.SpeicherFensterPosition(form, short code); default: nothing.
    std::function<void(TqkForm* f, const String& kuerzel)> SpeicherFensterPosition;

    // ToLayoutBasis.AnpassungEinButtonKv5(button, blue, form): the new layout's look of one
    // button; default: nothing.
    std::function<void(TqkBitBtn* b, bool blau, TqkForm* f)> AnpassungEinButtonKv5;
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

// The hooks of the bars, menus and trees with their defaults applied.
TColor QkLinksMenueFarbe(TColor hg, enumFarbNr nr, bool Bild, bool MouseOver, bool akt);
TColor QkKV7GridCaptionpanelColor(bool mitStyles);
Integer QkFarbSubSchema();
void QkScrollBoxMouseWheel(TScrollBox* sb, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled);
void QkPopupMessen(TMenuItem* item, TCanvas* canvas, Integer& Width, Integer& Height, TqkForm* f);
void QkPopupZeichnen(TMenuItem* item, TCanvas* canvas, const TRect& r, bool Selected, TqkForm* f, bool datum);

// One line of the program's trace monitor (level 1 entry, 2 exit, 0 plain).
void QkSpur(const String& s, Integer einaus);
