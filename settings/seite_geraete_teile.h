// Building blocks of the device pages (CAT, keyer, GPS, rotor): controls made on a parent, the
// port and baud lists, and the serial traffic the device's port posts to every form.
#pragma once

#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "settings/einstellungen_form.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/kleine_controls.h"

#include <initializer_list>

namespace kv::detail::geraeteseite {

inline TLabel* Marke(TComponent* o, TWinControl* p, const String& text, Integer x, Integer y, Integer w, Integer h = 18,
                    bool fett = false) {
    auto* l = Neu<TLabel>(o, p);
    l->SetCaption(Uebersetze(text));
    l->SetWordWrap(h > 20);
    if (fett) l->Font().SetStyle(fsBold);
    l->SetBounds(x, y, w, h);
    return l;
}

inline TCheckBox* Box(TComponent* o, TWinControl* p, const String& name, const String& text, Integer x, Integer y,
                      Integer w) {
    auto* c = Neu<TCheckBox>(o, p, name);
    c->SetCaption(Uebersetze(text));
    c->SetBounds(x, y, w, 22);
    return c;
}

inline TComboBox* Liste(TComponent* o, TWinControl* p, const String& name, Integer x, Integer y, Integer w) {
    auto* c = Neu<TComboBox>(o, p, name);
    c->SetStyle(csDropDownList);
    c->SetBounds(x, y, w, 24);
    return c;
}

inline void Eintraege(TComboBox* c, std::initializer_list<const char16_t*> texte, bool uebersetzt = false) {
    for (const char16_t* t : texte) c->Items().Add(uebersetzt ? Uebersetze(t) : String(t));
}

// Port lists: "-" and "1" to "30" (the index is the COM number, 0 none), or "1" to "50" (the
// index is the COM number less one).
inline void PortListe(TComboBox* c, bool mitStrich, Integer bis) {
    if (mitStrich) c->Items().Add(u"-");
    for (Integer i = 1; i <= bis; ++i) c->Items().Add(IntToStr(i));
}

inline TRadioButton* Radio(TComponent* o, TWinControl* p, const String& name, const String& text, Integer x, Integer y,
                           Integer w) {
    auto* r = Neu<TRadioButton>(o, p, name);
    r->SetCaption(Uebersetze(text));
    r->SetBounds(x, y, w, 22);
    return r;
}

inline TButton* Knopf(TComponent* o, TWinControl* p, const String& name, const String& text, Integer x, Integer y,
                      Integer w) {
    auto* b = Neu<TButton>(o, p, name);
    b->SetCaption(Uebersetze(text));
    b->SetBounds(x, y, w, 28);
    return b;
}

// A guide line from a label to its field.
inline TZelkLinie* Linie(TComponent* o, TWinControl* p, TControl* links, TControl* rechts) {
    auto* z = new TZelkLinie(o);
    z->SetParent(p);
    z->SetOwnerLeft(links);
    z->SetOwnerRight(rechts);
    return z;
}

// Selects the entry whose text equals `text`; none equal: the selection stays.
inline void WaehleText(TComboBox* c, const String& text) {
    const Integer i = c->Items().IndexOf(text);
    if (i >= 0) c->SetItemIndex(i);
}

inline void WaehleIndex(TComboBox* c, Integer i) { c->SetItemIndex(i >= 0 && i < c->Items().Count() ? i : -1); }

// The text of a serial-traffic message (code 2: received), or none.
inline bool Empfangen(const TMessage& m, String& text) {
    if (m.WParam != 2 || m.LParam == 0) return false;
    text = String(reinterpret_cast<const Char*>(m.LParam));
    return true;
}

// The one-line memo shows the text; the scrolling memo gets a blank and the text appended.
inline void ZeigeEmpfang(TMemo* zeile, TMemo* alle, const String& text) {
    zeile->SetText(text);
    alle->SetText(alle->Text() + u" " + text);
}

}  // namespace kv::detail::geraeteseite
