// What the buttons and the small windows of the widget library need of the layout engine
// (subsystem 7): it fills the hooks at start; until then the safe defaults answer (no layout, no
// stored window places, no button pictures).
#pragma once

#include "platform/vcl/controls.h"

#include <functional>

class TqkForm;
class TqkBitBtn;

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
};

TqkLayoutDienste& QkLayoutDienste();
