// The button picture table: for every button kind what the adaptation gives it in the current
// look (the route, the design size of its icon, the icon-font characters, the base name of its
// icon in the right-hand image collection, and the normal, grey and blue pictures of the general
// picture set). The kinds without an entry are left as they are. Also the other helpers of the
// button adaptation that its sources and tests share.
#pragma once

#include "core/facade/button_kind.h"
#include "platform/rtl/types.h"

#include <functional>

namespace kv::detail {

enum class TKnopfWeg : Byte {
    ZweiWege,   // the icon route in the new layout, else the picture route
    NurBilder,  // always the picture route
    Besonders,  // decided by the adaptation itself (date, time, magnifier, the two home kinds)
};

struct TKnopfBild {
    TqkBitBtnKind kind;
    TKnopfWeg weg;
    Byte groesse;        // design size of the icon route in pixels (0: pictures only)
    Char mdl2;           // character of "Segoe MDL2 Assets", 0 for none
    Char symbol;         // character of "Segoe UI Symbol", 0 for none
    String iconname;     // base name in the image collection, empty for pictures only
    bool ohneCaption;    // the caption is emptied when the icon name is used
    String normal;       // picture components of the general picture set; grey and blue may
    String grau;         // be empty (no such picture)
    String blau;
};

// The entry of a kind; nullptr for the kinds without one.
const TKnopfBild* KnopfBild(TqkBitBtnKind k);
// The number of kinds with an entry.
Integer KnopfBildAnzahl();

// What the button adaptation asks the system; tests describe a system without the icon fonts.
// Unset: the icon fonts of the screen.
struct TKnopfSystem {
    std::function<bool(const String& fontname)> FontDa;
};
TKnopfSystem& KnopfSystem();

// The icon number of a menu caption (-1 for none) and the number of caption tests.
Integer CaptionBildNummer(const String& caption);
Integer CaptionBildTestAnzahl();

// Fills and empties the hooks through which the widget library and the facade reach the button
// adaptation (part of the layout engine's start and end).
void KnopfHooksFuellen();
void KnopfHooksLeeren();

}  // namespace kv::detail
