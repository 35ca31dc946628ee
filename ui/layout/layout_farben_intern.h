// Colour shorthands of the list, grid and menu painting: the drawing helper (a plain one when the
// widget library has not started), lightening and darkening, shading, the readable text colour,
// the page background and the scheme families.
#pragma once

#include "core/settings/setups.h"
#include "ui/widgets/qk_grafik.h"


namespace kv::detail {

inline ToGrafik& GrafikHelfer() {
    static ToGrafik ersatz;
    return oGrafik ? *oGrafik : ersatz;
}
// c moved p % toward white (toward black for negative p).
inline TColor Prozent(TColor c, float p) { return GrafikHelfer().GetColorProzent_gc(c, p); }
// c with its lightness times f (capped at 1).
inline TColor Schatten(TColor c, float f) { return GrafikHelfer().GetSchattenHSL(c, f); }
// The text colour that reads on c (0xFFFFFF or 0); modus 2 judges by brightness alone.
inline TColor Kontrastfarbe(TColor c, Byte modus = 0) { return GrafikHelfer().GetColorSchwarzWeiss_gc(c, modus); }
inline bool IstHell(TColor c) { return Kontrastfarbe(c) == 0; }
// The main pages' background of the scheme in force.
inline TColor Seitenhintergrund() { return oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : TColor(0x00FFFFFF); }
inline bool NurNeuLayout() { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); }
// The day schemes 0 to 3 (the others are the night and contrast schemes).
inline bool Tagschema(enumFarbschema s) { return s <= eFarbschemaBuntKV7; }
inline bool Nachtschema(enumFarbschema s) { return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7; }

// The widget library's hooks for list colours and popup menus, filled and emptied by the engine's
// start and end.
void ListenHooksFuellen();
void ListenHooksLeeren();

}  // namespace kv::detail
