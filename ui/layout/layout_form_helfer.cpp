// Helpers of the window layouts: conversions, colours, look-ups and the bound engine operations.
#include "platform/gfx/color_math.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/image_controls.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_form_intern.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace kv::detail {

// Gives the window layouts their unit conversions, colours, look-ups and title centring, mostly by
// passing the question on to the settings, the scaling service or the layout engine. Missing
// settings are bridged with an empty layout, a fixed font name and size 9, while Schema and
// SchriftRegel go straight to the engine. The wheel handler set here asks for the engine at each
// event and keeps no reference to one.
void SetzeScrollBoxRad(TControl* box) {
    if (!box) return;
    box->OnMouseWheel = [](TObject* s, TShiftState sh, Integer d, TPoint p, bool& handled) {
        LayoutObjekt().ScrollBoxMouseWheel(s, sh, d, p, handled);
    };
}

void TitelPanelResize(TWinControl* panel) {
    if (oLayout) {
        LayoutObjekt().TitelPanelResize(panel);
        return;
    }
    // Without the engine the title is centred only in the new layout; otherwise it stays where it
    // is.
    if (NeuLayout()) ZentriereTitel(panel);
}

namespace {
TqkForm* Qk(TCustomForm* f) { return dynamic_cast<TqkForm*>(f); }

// A TqkForm converts with its own scale and the given factor. For another form, or none, the
// scaling service does it without a window; a font size is then asked for by the flag and the
// factor is dropped.
Integer Umrechnen(TCustomForm* f, Integer v, enumFontFaktor e) {
    if (TqkForm* q = Qk(f)) return q->Wert2ScreenX(v, e);
    const bool schrift = e == eFontfaktorSchrift;
    return Winskal().Wert2ScreenX(v, nullptr, schrift, schrift ? eFontFaktorNo : e, nullptr);
}
}  // namespace

Integer H(TCustomForm* f, Integer v) { return Umrechnen(f, v, eFontFaktorHeight); }
Integer W(TCustomForm* f, Integer v) { return Umrechnen(f, v, eFontFaktorWidth); }
Integer F(TCustomForm* f, Integer v) { return Umrechnen(f, v, eFontfaktorSchrift); }
Integer S(TCustomForm* f, Integer v) {
    return Winskal().Wert2ScreenX(v, Qk(f), false, eFontFaktorNo, nullptr);
}
Integer Sf(TCustomForm* f, Integer v) {
    return Winskal().Wert2ScreenX(v, Qk(f), true, eFontFaktorNo, nullptr);
}
Integer Rund(double v) { return Integer(std::nearbyint(v)); }

ToSetupLayout& Layout() {
    // One object shared by the calls made without settings. The reference is writable, so a change
    // made through it stays visible to later callers.
    static ToSetupLayout leer;
    return oSetups ? *oSetups->getLayout() : leer;
}

TColor Prozent(TColor c, float n) { return Grafik().GetColorProzent_gc(c, n); }
TColor Kontrast(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }
TColor UntertitelFarbe() {
    const TColor fenster = Layout().HGColorEingFenster_gc;
    // The darker shade is tried first and kept from a contrast of 4.5 upward. On a black window
    // darkening changes nothing, so the lighter shade is taken, without a test of its own.
    const TColor dunkler = Prozent(fenster, -60);
    return Kontrastverhaeltnis(dunkler, fenster) >= 4.5 ? dunkler : Prozent(fenster, 60);
}
bool NeuLayout() { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); }
bool Gen5() { return oLayout && (LayoutObjekt().layoutKv5() || LayoutObjekt().layoutTS5()); }
enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }
String FontName() { return oSetups ? oSetups->GetFontName() : String(u"Segoe UI"); }
Integer FontSize() { return oSetups ? oSetups->GetFontSize() : 9; }

// The list holds bare pointers, so a walk may add components, but must not free one it has yet to
// reach.
std::vector<TComponent*> Komponenten(TComponent* f) {
    std::vector<TComponent*> v;
    if (!f) return v;
    v.reserve(std::size_t(f->ComponentCount()));
    for (Integer i = 0; i < f->ComponentCount(); ++i) v.push_back(f->Components(i));
    return v;
}

String Klein(const String& s) { return AnsiLowerCase(s); }
bool IstName(const TComponent* c, const String& name) { return c && c->Name() == name; }
bool IstNameKlein(const TComponent* c, const String& klein) { return c && Klein(c->Name()) == klein; }
Integer TagVon(const TComponent* c) { return c ? Integer(c->Tag()) : 0; }
TPanel* ElternPanel(const TControl* c) { return c ? dynamic_cast<TPanel*>(c->Parent()) : nullptr; }

void KopiereSchrift(TFont& ziel, const TFont& quelle) {
    // The resolution goes first, so both fonts agree on it when Assign copies the height.
    ziel.SetPixelsPerInch(quelle.PixelsPerInch());
    ziel.Assign(quelle);
}

void SchriftRegel(TFont& font) {
    const String n = FontName();
    // Outside the new layout only Arial is replaced, so a font chosen on purpose survives. An
    // empty program font name changes nothing, but the contrast check runs in either case.
    if ((font.Name() == u"Arial" || NeuLayout()) && !n.empty()) font.SetName(n);
    LayoutObjekt().CheckStyleKontrast(font, false);
}

bool ZentriereTitel(TWinControl* panel) {
    if (!panel) return false;
    TVirtualImage* v = nullptr;
    TImage* i = nullptr;
    TLabel* l = nullptr;
    // Of several controls of one type the last in control order is used, and a virtual image goes
    // before a plain one.
    for (Integer k = 0; k < panel->ControlCount(); ++k) {
        TControl* c = panel->Controls(k);
        if (auto* x = dynamic_cast<TVirtualImage*>(c)) v = x;
        if (auto* x = dynamic_cast<TImage*>(c)) i = x;
        if (auto* x = dynamic_cast<TLabel*>(c)) l = x;
    }
    if (!l || (!v && !i)) return false;
    TCustomForm* f = dynamic_cast<TCustomForm*>(panel->Owner());
    if (!f) f = GetParentForm(panel);
    // With a client width of 800, a picture of 48, a label of 200 and a gap of 30, the picture
    // starts at (800 - 48 - 200 - 30) / 2 = 261 and the label at 339, which leaves 261 on the
    // right as well. A title wider than the panel gives a negative left. Without a form W still
    // converts, through the scaling service.
    const Integer g = W(f, 30);
    TControl* p = v ? static_cast<TControl*>(v) : i;
    // Integer division: a half pixel is cut toward zero.
    p->SetLeft((panel->ClientWidth() - p->Width() - l->Width() - g) / 2);
    l->SetLeft(p->Left() + p->Width() + g);
    return true;
}

}  // namespace kv::detail
