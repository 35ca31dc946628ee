// Small builders of the search windows' controls: flat and painted panels, labels and option
// boxes with translated captions, margins. UI thread.
#pragma once

#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_panel.h"

namespace lcbau {

inline TqkPanel* Flach(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer top, Integer hoehe) {
    auto* p = Neu<TqkPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetTop(top);
    p->SetHeight(hoehe);
    p->SetAlign(a);
    return p;
}

inline TqkPaintPanel* Malfeld(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a) {
    auto* p = Neu<TqkPaintPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetAlign(a);
    return p;
}

inline TLabel* Beschrift(TComponent* owner, TWinControl* parent, const String& caption, Integer l, Integer t, Integer w) {
    auto* b = Neu<TLabel>(owner, parent);
    b->SetCaption(Uebersetze(caption));
    b->SetBounds(l, t, w, 18);
    return b;
}

inline TCheckBox* Box(TComponent* owner, TWinControl* parent, const char16_t* name, const String& caption, Integer l, Integer t,
               Integer w) {
    auto* b = Neu<TCheckBox>(owner, parent, name);
    b->SetCaption(Uebersetze(caption));
    b->SetBounds(l, t, w, 24);
    return b;
}

inline void Raender(TControl* c, Integer l, Integer t, Integer r, Integer b) {
    TMargins& m = c->Margins();
    m.SetLeft(l);
    m.SetTop(t);
    m.SetRight(r);
    m.SetBottom(b);
}

// A named page of the page control.
inline TTabSheet* Seite(TComponent* owner, TPageControl* pc, const char16_t* name, const String& caption) {
    auto* t = new TTabSheet(owner);
    t->TComponent::SetName(name);
    t->SetPageControl(pc);
    t->SetCaption(caption);
    return t;
}

// The page container of both search windows: the search, log, further and current pages without
// tabs or frame, the current page shown with its painted background `untergrund`.
struct TLCSeiten {
    TPageControl* container;
    TTabSheet *abfrage, *logbuch, *weitere, *aktuell;
    TqkPaintPanel* untergrund;
};
inline TLCSeiten Seiten(TComponent* owner, TWinControl* parent) {
    TLCSeiten s{};
    s.container = Neu<TPageControl>(owner, parent, u"container");
    s.container->SetAlign(alClient);
    auto seite = [&](const char16_t* name, const char16_t* caption) {
        TTabSheet* t = Seite(owner, s.container, name, caption);
        t->SetTabVisible(false);
        return t;
    };
    s.abfrage = seite(u"tababfrage", u"Abfrage");
    s.logbuch = seite(u"tablogbuch", u"Log");
    s.weitere = seite(u"tabweitere", u"Weitere");
    s.aktuell = seite(u"tabaktuell", u"Aktuell");
    s.container->SetPageFrame(false);
    s.container->SetActivePage(s.aktuell);
    s.untergrund = Malfeld(owner, s.aktuell, u"pUntergrund", alClient);
    return s;
}

}  // namespace lcbau
