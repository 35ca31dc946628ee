// The page menu of a page window at run time: hover highlight, a click that shows its page, the
// selected entry with its frame, hidden and shown entries, and the cursor keys.
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_form_intern.h"

#include <algorithm>

using namespace kv::detail;

namespace {

// Entries are panels tagged 1000 to 1099. The loops below use static_cast on the strength of this
// test, so the panel check must stay in it.
bool IstEintrag(const TComponent* c) {
    const Integer t = TagVon(c);
    return dynamic_cast<const TPanel*>(c) && t >= 1000 && t <= 1099;
}

// An entry's panel, its labels and its tab sheet share one tag, so T decides which of them is
// found. The first match in component order wins; nullptr without one.
template <class T>
T* ErstesMitTag(TComponent* f, Integer tag) {
    for (Integer i = 0; i < f->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<T*>(f->Components(i)); c && TagVon(c) == tag) return c;
    return nullptr;
}

// The loop runs to the end so that a later match replaces an earlier one: of two panels tagged
// 1003 this returns the second, ErstesMitTag the first.
template <class T>
T* LetztesMitTag(TComponent* f, Integer tag) {
    T* r = nullptr;
    for (Integer i = 0; i < f->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<T*>(f->Components(i)); c && TagVon(c) == tag) r = c;
    return r;
}

// The group colour: the first menu group's, red without one.
TColor GruppenFarbe(TComponent* f) {
    TPanel* g = ErstesMitTag<TPanel>(f, 10006);
    return g ? g->Color() : TColor(0x000000FF);
}

TColor AuswahlFarbe() {
    return LayoutObjekt().ColorSwitch_gc(Layout().EingCaptionPanelColor_gc, u"Menu", u"ItemHighlight");
}

// An entry back to normal: the colours of its parent; in the generation-5 looks its labels show.
void Zuruecksetzen(TComponent* f, TPanel* e, bool labelFarbe) {
    e->SetParentColor(true);
    e->SetParentFont(true);
    const bool gen5 = Gen5();
    if (gen5) e->SetVisible(false);
    for (Integer i = 0; i < f->ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(f->Components(i)); l && TagVon(l) == TagVon(e)) {
            if (gen5) {
                l->SetVisible(true);
                l->SetTransparent(true);
            }
            // The panel went back to its parent's font above, so the label receives the parent's
            // font colour here.
            if (labelFarbe) l->Font().SetColor(e->Font().Color());
        }
}

// The user's call sign is in the list of call signs whose menu keeps its colours.
bool RufzeichenBehaeltFarben() {
    if (!oSetups) return false;
    const String liste = Layout().PagesMenueRufzeichen;
    if (liste.empty()) return false;
    const String call = AnsiUpperCase(oSetups->GetGlobCall(false, false, nullptr));
    if (call.empty()) return false;
    String wort;
    auto passt = [&] { return !wort.empty() && AnsiUpperCase(wort) == call; };
    // Blank, comma and semicolon end a word. In "aa1a, bb2b" the blank after the comma meets an
    // empty word, which passt refuses; bb2b has no separator behind it and is tested by the final
    // return.
    for (Char c : liste) {
        if (c == u' ' || c == u',' || c == u';') {
            if (passt()) return true;
            wort.clear();
        } else {
            wort += c;
        }
    }
    return passt();
}

// The frame pieces around the selected entry E on its parent P.
void PlatziereRahmen(TComponent* f, TPanel* E, TPanel* P) {
    auto bild = [f](const char16_t* n) { return dynamic_cast<TImage*>(f->FindComponent(n)); };
    auto form = [f](const char16_t* n) { return dynamic_cast<TShape*>(f->FindComponent(n)); };
    TImage *lo = bild(u"imgEckeLO"), *ro = bild(u"imgEckeRO"), *lu = bild(u"imgEckeLU"), *ru = bild(u"imgEckeRU");
    TImage* li = bild(u"imgEckeLinks");
    TShape *r1 = form(u"shapeMenueRechts1"), *r2 = form(u"shapeMenueRechts2"), *r3 = form(u"shapeMenueRechts3");
    TShape *links = form(u"shapeMenueLinks"), *oben = form(u"shapeMenueOben"), *unten = form(u"shapeMenueUnten");
    const Integer L = E->Left(), T = E->Top(), W = E->Width(), H = E->Height();
    auto hoehe = [](TControl* c) { return c ? c->Height() : 0; };
    auto breite = [](TControl* c) { return c ? c->Width() : 0; };
    // The parent is set before the bounds because they count in the new parent. A piece the form
    // lacks is skipped and enters the sums below with size 0.
    auto setze = [](TControl* c, TWinControl* parent, Integer l, Integer t, Integer w, Integer h, bool sichtbar) {
        if (!c) return;
        c->SetParent(parent);
        c->SetBounds(l, t, w, h);
        c->SetVisible(sichtbar);
        c->BringToFront();
    };
    setze(lo, P, L - breite(lo), T, breite(lo), hoehe(lo), true);
    // This corner overlaps the entry by one row: with T = 100 and a height of 8 its top is 93 and
    // its last row 100.
    setze(ro, P, L + W - breite(ro), T - hoehe(ro) + 1, breite(ro), hoehe(ro), true);
    setze(lu, P, L - breite(lu), T + H - hoehe(lu), breite(lu), hoehe(lu), true);
    setze(ru, P, L + W - breite(ru) + 1, T + H - 1, breite(ru), hoehe(ru), true);
    setze(li, P, L - breite(li), T + hoehe(lo), breite(li), H - hoehe(lo) - hoehe(lu), true);
    const Integer x = P->ClientWidth() - 1;
    setze(r1, P, x, 0, breite(r1), P->Top() + T - hoehe(ro) + 2, true);
    // Read back once r1 is placed, since r2 begins where r1 ends; without r1 it begins at the top.
    const Integer ende1 = r1 ? r1->Top() + r1->Height() : 0;
    setze(links, P, L - 10, T, 10, H, true);
    setze(r2, P, x, ende1, breite(r2), P->ClientHeight() - ende1 + 2, true);
    setze(r3, P, x, ende1 + 1, breite(r3), (r2 ? r2->Top() : ende1 + 1) - (ende1 + 1), false);
    setze(oben, E, 0, 0, W - breite(ro) + 1, hoehe(oben), true);
    setze(unten, E, 0, E->ClientHeight() - 1, W - breite(ru) + 1, hoehe(unten), true);
}

}  // namespace

void ToLayoutBasis::pagesMenueMouseMove(TForm* f, TObject* sender) {
    if (!f) return;
    const bool gen5 = Gen5();
    TLabel* label = nullptr;
    // For a label, the panel with the same tag becomes the sender, so that the loop below spares
    // it and the highlight finds it.
    if (gen5)
        if (auto* l = dynamic_cast<TLabel*>(sender)) {
            label = l;
            sender = ErstesMitTag<TPanel>(f, TagVon(l));
        }
    TColor c = AuswahlFarbe();
    if (!layoutKv5() || layoutTS5())
        if (TPanel* leiste = ErstesMitTag<TPanel>(f, 10001)) c = leiste->Color();
    const TColor G = GruppenFarbe(f);
    for (TComponent* k : Komponenten(f)) {
        if (!IstEintrag(k) || k == sender) continue;
        auto* e = static_cast<TPanel*>(k);
        // An entry in colour c keeps its look. PagesSetMenueColor paints the selected generation-5
        // entry in AuswahlFarbe, so hovering does not reset it unless c was replaced by the bar's
        // colour above.
        if (e->Color() == c) continue;
        if (layoutKv5() && e->Color() == Layout().EingPanelColor_gc) continue;
        Zuruecksetzen(f, e, false);
    }
    auto* komp = dynamic_cast<TComponent*>(sender);
    if (komp && IstEintrag(komp)) {
        auto* e = static_cast<TPanel*>(komp);
        // Tinting starts only from the group colour G. Once the tint differs from G, further moves
        // over the same entry change nothing, and a selected entry in another colour is left
        // alone.
        if (e->Color() == G) {
            e->SetColor(Prozent(c, 60));
            if (gen5) {
                e->SetColor(Prozent(c, 30));
                if (label) {
                    label->SetColor(e->Color());
                    label->SetTransparent(false);
                }
            }
        }
    } else if (auto* pb = dynamic_cast<TPaintBox*>(sender)) {
        // The loop spares the sender, which here is the paint box and not its entry. The entry may
        // therefore have just been reset, and is tinted again from the group colour.
        if (auto* e = dynamic_cast<TPanel*>(pb->Parent()); e && IstEintrag(e) && e->Color() == G)
            e->SetColor(Prozent(c, 60));
    }
}

void ToLayoutBasis::pagesMenueClick(TForm* f, TPageControl* pages, TObject* sender) {
    if (!f || !pages) return;
    // With KeinFlackern set, the panel around the pages is hidden during the change. Both ways out
    // show it again, including the rethrow, or a failed change would leave the pages invisible.
    TPanel* huelle = oSetups && oSetups->KeinFlackern() ? dynamic_cast<TPanel*>(pages->Parent()) : nullptr;
    if (huelle) huelle->SetVisible(false);
    try {
        Integer tag = -1;
        if (auto* p = dynamic_cast<TPanel*>(sender))
            tag = TagVon(p);
        else if (auto* l = dynamic_cast<TLabel*>(sender); l && Gen5())
            tag = TagVon(l);
        if (tag >= 0)
            if (TTabSheet* t = ErstesMitTag<TTabSheet>(f, tag)) pages->SetActivePage(t);
    } catch (...) {
        if (huelle) huelle->SetVisible(true);
        throw;
    }
    if (huelle) huelle->SetVisible(true);
}

void ToLayoutBasis::PagesSetMenueColor(TForm* f, TTabSheet* sender, bool& menuechanged) {
    if (!f || !sender || TagVon(sender) == 0) return;
    const Integer tag = TagVon(sender);
    try {
        const bool gen5 = Gen5();
        TPanel *E = nullptr, *P = nullptr;
        if (gen5) {
            E = LetztesMitTag<TPanel>(f, tag);
            P = E ? ElternPanel(E) : nullptr;
            // Shapes are hidden before the frame is placed, because PlatziereRahmen makes its own
            // pieces visible again.
            if (P)
                for (Integer i = 0; i < P->ControlCount(); ++i)
                    if (auto* s = dynamic_cast<TShape*>(P->Controls(i))) s->SetVisible(false);
        }
        // For a listed call sign the first call resets the selected entry like the others. That
        // call also sets menuechanged, so later calls with the same flag paint the selection
        // normally.
        const bool behalten = !menuechanged && RufzeichenBehaeltFarben();
        const TColor S = AuswahlFarbe();
        for (TComponent* k : Komponenten(f)) {
            if (!IstEintrag(k)) continue;
            auto* e = static_cast<TPanel*>(k);
            if (TagVon(e) != tag || behalten) {
                Zuruecksetzen(f, e, true);
                continue;
            }
            if (gen5 && E && P) {
                E->SetVisible(true);
                for (Integer i = 0; i < f->ComponentCount(); ++i)
                    if (auto* l = dynamic_cast<TLabel*>(f->Components(i)); l && TagVon(l) == tag) l->SetVisible(false);
                PlatziereRahmen(f, E, P);
                // Takes the panel out of the style's colouring, so that the colours set next are
                // the ones shown.
                E->SetStyleElements(0);
                E->SetColor(S);
                E->Font().SetColor(ColorSwitch_gc(Kontrast(S), u"Menu", u"ItemHighlightText"));
            } else {
                e->SetColor(Layout().EingCaptionPanelColor_gc);
                e->Font().SetColor(Kontrast(e->Color()));
            }
        }
    } catch (const Exception&) {
        // A control that cannot take its colours leaves the menu as it is; the page still shows.
        ProtokolliereAusnahme(u"ToLayoutBasis.PagesSetMenueColor");
    }
    menuechanged = true;
}

namespace {
void MenuePunktSichtbar(TForm* f, Integer atag, bool sichtbar) {
    // Zero is the default tag of a component, so without this test a call with 0 would switch
    // untagged controls. The loop takes controls of any type, tab sheets included.
    if (!f || atag == 0 || !Gen5()) return;
    for (TComponent* k : Komponenten(f))
        if (auto* c = dynamic_cast<TControl*>(k); c && TagVon(c) == atag) c->SetVisible(sichtbar);
}
}  // namespace

void ToLayoutBasis::PagesHideMenuePunkt(TForm* f, Integer atag) { MenuePunktSichtbar(f, atag, false); }
void ToLayoutBasis::PagesShowMenuePunkt(TForm* f, Integer atag) { MenuePunktSichtbar(f, atag, true); }

void ToLayoutBasis::pagesIncActivePage(TForm* f, TPageControl* pages, Word key) {
    if (!f || !pages) return;
    TTabSheet* aktiv = pages->ActivePage();
    Integer a = 1000;
    for (TComponent* k : Komponenten(f))
        if (auto* t = dynamic_cast<TTabSheet*>(k); t && t == aktiv) a = TagVon(t);
    TTabSheet* neu = nullptr;
    if (key == VK_DOWN) {
        neu = ErstesMitTag<TTabSheet>(f, a + 1);
        // Down wraps round: with sheets 1000 to 1004 and 1004 active, 1005 is not found and 1000
        // is shown. A menu that starts at 1001 wraps to that one.
        if (!neu) neu = ErstesMitTag<TTabSheet>(f, 1000);
        if (!neu) neu = ErstesMitTag<TTabSheet>(f, 1001);
    } else if (key == VK_UP) {
        neu = ErstesMitTag<TTabSheet>(f, a - 1);
        // Up does not wrap: from 1000 there is no 999, so the search falls back to 1000 itself and
        // the page stays.
        if (!neu) neu = ErstesMitTag<TTabSheet>(f, std::max<Integer>(a, 1000));
    } else {
        return;
    }
    if (neu) pages->SetActivePage(neu);
}
