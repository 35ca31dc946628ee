// Shared by the window layouts of the engine (plain windows, page windows, title panels, the page
// menu and the page switcher): design-unit conversions, colour helpers, look-ups by name and tag,
// and the engine operations of other sources that these layouts call.
#pragma once

#include "core/settings/setups.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"

#include <functional>
#include <vector>

class TqkForm;

namespace kv::detail {

// Sets a scroll box's wheel handler to the engine's.
void SetzeScrollBoxRad(TControl* box);
// The resize handler of a full-page title (the engine's, or the default centring without it).
void TitelPanelResize(TWinControl* panel);

// --- design units into pixels of the window
// (H), (W): the window's Wert2ScreenX with the height or width font factor; (F): as a font size.
Integer H(TCustomForm* f, Integer v);
Integer W(TCustomForm* f, Integer v);
Integer F(TCustomForm* f, Integer v);
// (S), (Sf): ToWinskal.Wert2ScreenX for the window without font factor, as a size or a font size.
Integer S(TCustomForm* f, Integer v);
Integer Sf(TCustomForm* f, Integer v);
// Round, halves to the even neighbour.
Integer Rund(double v);

// --- colours
ToSetupLayout& Layout();
TColor Prozent(TColor c, float n);   // lightened (n > 0) or darkened (n < 0) by n percent
TColor Kontrast(TColor c);           // black or white, whichever reads better on c (text)
TColor UntertitelFarbe();            // a page subtitle's text: the window's hue, darker on a light window, lighter on a dark one
bool NeuLayout();                    // eKV7FktNurNeuLayout
bool Gen5();                         // layoutKv5 or layoutTS5
enumFarbschema Schema();
String FontName();                   // ToSetups.GetFontName
Integer FontSize();                  // ToSetups.GetFontSize

// --- look-ups
// The components f owns, in owner order, taken once (the walk may add more).
std::vector<TComponent*> Komponenten(TComponent* f);
String Klein(const String& s);
bool IstName(const TComponent* c, const String& name);        // exact
bool IstNameKlein(const TComponent* c, const String& klein);  // any case
Integer TagVon(const TComponent* c);
// The parent of c when it is a panel, else none.
TPanel* ElternPanel(const TControl* c);

// ziel := a copy of quelle at quelle's resolution (ziel keeps its own change event).
void KopiereSchrift(TFont& ziel, const TFont& quelle);

// The window font rule of the page layouts and the font rule of the plain layout.
void SchriftRegel(TFont& font);

// The centring of a full-page title: picture P (V, else I) and label L across the panel with a
// gap of 30 (W) of the panel's form. False without L or without both pictures.
bool ZentriereTitel(TWinControl* panel);

}  // namespace kv::detail
