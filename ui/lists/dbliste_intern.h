// Helpers shared by the data list's source files.
#pragma once

#include "platform/rtl/textconv.h"
#include "ui/lists/dbliste.h"

#include <cmath>

class TqkBrow;

namespace kv::detail {
// Rounded to the nearest integer, an exact half to the even neighbour.
inline Integer Naechste(double x) { return static_cast<Integer>(std::nearbyint(x)); }
bool DBListeWeiteZeilen(TqkBrow* b);
inline void LeereUeberschrift(TdbListeUeberschrift& u) {
    u.schluessel.clear();
    u.schluesselindex = -1;
    u.marginsleft = u.marginsright = 0;
    u.aktiv = false;
    u.caption.clear();
    u.width = 0;
}
}  // namespace kv::detail

