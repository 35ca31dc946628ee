// Shared helpers of the pattern painter's source files.
#pragma once

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"

#include <cmath>

namespace kv::detail::paint {

inline ToGrafik& G() {
    static ToGrafik ersatz;
    return oGrafik ? *oGrafik : ersatz;
}
inline void Spur(const String& s, Integer art = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, art);
}
inline bool NeuesLayout() { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); }
inline bool Kontrast() { return oSetups && oSetups->getLayout()->Kontrast; }
inline bool Wasserzeichen() { return oSetups && oSetups->getLayout()->Wasserzeichen; }
// The page background colour of the current colour scheme.
inline TColor Hintergrund() { return oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : 0x02AE6A0A; }
inline TColor OrigHintergrund() { return NeuesLayout() ? 0x02C9780C : 0x02AE6A0A; }
// Round to the nearest integer, halves to the even neighbour.
inline Integer R(double v) { return static_cast<Integer>(std::nearbyint(v)); }
inline bool Zwischen(Integer m, Integer a, Integer b) { return m >= a && m <= b; }
inline const char16_t* JaNein(bool b) { return b ? u"ja" : u"nein"; }

// A picture control of a picture set; none when the set or the control is missing.
inline TImage* Bild(TBildressourcenForm* f, StringView name) { return f ? f->Bild(name) : nullptr; }
inline bool HatBild(TImage* b) { return b && b->Picture().Graphic() && !b->Picture().Graphic()->Empty(); }

// The first TqkForm among the control's owner and up to three further owners.
inline TqkForm* OwnerForm(TComponent* c) {
    TComponent* o = c ? c->Owner() : nullptr;
    for (int i = 0; i < 4 && o; ++i, o = o->Owner())
        if (auto* f = dynamic_cast<TqkForm*>(o)) return f;
    return nullptr;
}

// Stretches the graphic over the whole bitmap, smoothed.
void StreckeBild(TBitmap& ziel, const TGraphic& bild);
// A bitmap of that size to draw anew: the one there when it has that size, else a new one; none
// for an empty size.
void NeuesBitmap(TBitmap*& b, Integer w, Integer h);

}  // namespace kv::detail::paint
