// The page switcher bar of module windows (the designed buttons moved into three flow panels)
// and the caption of a full-page title.
#include "platform/rtl/sysutils.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_form_intern.h"
#include "ui/layout/layout_intern.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_seitenschalter.h"

#include <array>

using namespace kv::detail;

namespace {

// Looks at direct children only and lets the last match win. A null p skips the loop and yields
// null, so callers need no check of their own. AnpassunglayoutSeitenschalterKV7 uses the result as
// its test for a bar that already exists.
TqkSeitenschalterPanel* LetzterSchalter(TPanel* p) {
    TqkSeitenschalterPanel* r = nullptr;
    for (Integer i = 0; p && i < p->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TqkSeitenschalterPanel*>(p->Controls(i))) r = s;
    return r;
}

// The form owns the group and frees it with its other components; the bar s is only the visual
// parent.
TqkPaintFlowPanel* NeueGruppe(TqkForm* f, TqkSeitenschalterPanel* s, Integer tag, TFlowStyle fluss) {
    auto* g = new TqkPaintFlowPanel(f);
    g->SetParent(s);
    g->SetTag(tag);
    g->SetFlowStyle(fluss);
    g->SetParentColor(true);
    g->SetBevelInner(bvNone);
    g->SetBevelOuter(bvNone);
    g->SetBorderStyle(bsNone);
    const bool nacht7 = Schema() == eFarbschemaNachtKV7;
    // The night scheme is tested first and gets no pattern in either layout; only the other
    // schemes depend on NeuLayout().
    g->SetMuster(nacht7 ? ePaintPNone : NeuLayout() ? ePaintPSeiten : ePaintPSeitenHell);
    return g;
}

void Verschiebe(TqkSeitenschalterPanel* s, TqkPaintFlowPanel* ziel, TControl* x) {
    // The bar must already know its right group here, because the target is compared with that
    // field. Buttons bound for the right group are registered with ErstelleBtnWeitere before they
    // change parent.
    if (ziel == s->fpuntenrechts)
        if (auto* b = dynamic_cast<TqkBitBtn*>(x)) s->ErstelleBtnWeitere(b, ziel);
    x->SetParent(ziel);
}

// A design panel with several buttons is emptied from the right, its buttons one by one; any
// other control moves as a whole.
void Uebernehme(TqkSeitenschalterPanel* s, TqkPaintFlowPanel* ziel, TControl* c) {
    if (!c) return;
    auto* p = dynamic_cast<TPanel*>(c);
    // Only direct TButton children count. A panel with one button or none moves whole, so its
    // frame and other contents stay together.
    Integer knoepfe = 0;
    for (Integer i = 0; p && i < p->ControlCount(); ++i)
        if (dynamic_cast<TButton*>(p->Controls(i))) ++knoepfe;
    if (!p || knoepfe <= 1) {
        Verschiebe(s, ziel, c);
        return;
    }
    // SetParent in Verschiebe takes the control out of p, which is what ends this loop. Everything
    // in the panel moves, labels and other controls as well as buttons.
    while (p->ControlCount() > 0) {
        TControl* rechts = p->Controls(0);
        // Picks the control with the largest Left; on a tie the earlier one stays. Children at 10,
        // 90 and 50 therefore leave in the order 90, 50, 10.
        for (Integer i = 1; i < p->ControlCount(); ++i)
            if (p->Controls(i)->Left() > rechts->Left()) rechts = p->Controls(i);
        Verschiebe(s, ziel, rechts);
    }
    // The emptied panel is hidden rather than freed, so pointers the window holds to it stay
    // valid.
    p->SetVisible(false);
}

}  // namespace

void ToLayoutBasis::AnpassunglayoutSeitenschalterKV7(TqkForm* tf, TPanel* panelbuttonskv4all, TControl* beveloben,
                                                     TControl* bevelunten, TControl* controlslinks1,
                                                     TControl* controlslinks2, TControl* controlslinks3,
                                                     TControl* controlsmitte1, TControl* controlsmitte2,
                                                     TControl* controlsmitte3, TControl* controlsrechts1,
                                                     TControl* controlsrechts2, TControl* controlsrechts3,
                                                     Integer ShowWeitereStufe, bool parentanpassen) {
    LayoutSpur(u"ToLayoutBasis.AnpassunglayoutSeitenschalterKV7 in", 1);
    // A second call for the same panel finds the bar and changes nothing, so buttons are not moved
    // twice.
    if (tf && panelbuttonskv4all && !LetzterSchalter(panelbuttonskv4all)) {
        auto* s = new TqkSeitenschalterPanel(tf);
        s->SetParent(panelbuttonskv4all);
        s->Init(tf, ShowWeitereStufe, parentanpassen, beveloben, bevelunten);
        TqkPaintFlowPanel* links = NeueGruppe(tf, s, 1, fsLeftRightTopBottom);
        TqkPaintFlowPanel* mitte = NeueGruppe(tf, s, 2, fsLeftRightTopBottom);
        // Flows from the right edge, matching Uebernehme, which hands over the rightmost button
        // first: buttons at 10, 50 and 90 arrive as 90, 50, 10 and keep their order on screen.
        TqkPaintFlowPanel* rechts = NeueGruppe(tf, s, 3, fsRightLeftTopBottom);
        // The bar knows its groups before the first button arrives (the more button lives in the
        // right one).
        s->fpuntenlinks = links;
        s->fpuntenmitte = mitte;
        s->fpuntenrechts = rechts;
        for (TControl* c : {controlslinks1, controlslinks2, controlslinks3}) Uebernehme(s, links, c);
        for (TControl* c : {controlsmitte1, controlsmitte2, controlsmitte3}) Uebernehme(s, mitte, c);
        for (TControl* c : {controlsrechts1, controlsrechts2, controlsrechts3}) Uebernehme(s, rechts, c);
        // Runs after all nine slots are handled, so the bar is updated with its complete set of
        // buttons.
        s->Update();
        panelbuttonskv4all->SetAlign(alTop);
        panelbuttonskv4all->SetAutoSize(true);
        // A bottom-aligned parent panel also has to size itself, or it would keep its design
        // height around a bar whose height changes.
        if (auto* eltern = dynamic_cast<TPanel*>(panelbuttonskv4all->Parent()); eltern && eltern->Align() == alBottom)
            eltern->SetAutoSize(true);
        // The bevels become lines two pixels high only when the lower one exists; the upper one is
        // optional, hence the check in the loop.
        if (!layoutKv5() && bevelunten) {
            for (TControl* b : {beveloben, bevelunten})
                if (b) {
                    b->SetAlign(alTop);
                    b->SetHeight(2);
                }
        }
    }
    LayoutSpur(u"ToLayoutBasis.AnpassunglayoutSeitenschalterKV7 out", 2);
}

// Updates each bar directly inside the panel, whereas the height query below asks only the last
// one.
void ToLayoutBasis::UpdateSeitenschalterKV7(TPanel* panelbuttonskv4all) {
    for (Integer i = 0; panelbuttonskv4all && i < panelbuttonskv4all->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TqkSeitenschalterPanel*>(panelbuttonskv4all->Controls(i))) s->Update();
}

// Returns 0 for a null panel or one without a bar, so callers can add the result without checking.
Integer ToLayoutBasis::GetHeightSeitenschalterKV7(TPanel* panelbuttonskv4all) {
    TqkSeitenschalterPanel* s = LetzterSchalter(panelbuttonskv4all);
    return s ? s->getAutoheight() : 0;
}

// Returns false without changing anything if the layout is old, the sender is no window control,
// or label or picture is missing. Otherwise the result is that of ZentriereTitel.
bool ToLayoutBasis::paintpanelvollseiteChange(TObject* sender, const String& caption) {
    if (!NeuLayout()) return false;
    auto* panel = dynamic_cast<TWinControl*>(sender);
    if (!panel) return false;
    TVirtualImage* v = nullptr;
    TImage* i = nullptr;
    TLabel* l = nullptr;
    for (Integer k = 0; k < panel->ControlCount(); ++k) {
        TControl* c = panel->Controls(k);
        if (auto* x = dynamic_cast<TVirtualImage*>(c)) v = x;
        if (auto* x = dynamic_cast<TImage*>(c)) i = x;
        if (auto* x = dynamic_cast<TLabel*>(c)) l = x;
    }
    // One of the two pictures is enough, so either i or v may still be null when passed on to
    // SetTitelBild.
    if (!l || (!v && !i)) return false;
    l->SetCaption(AnsiUpperCase(caption));
    SetTitelBild(i, v, l->Caption());
    return ZentriereTitel(panel);
}
