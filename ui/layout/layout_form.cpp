// The look of a plain window, found by its design conventions: the content panel in a scroll
// box, the caption panels, the subtitle, the bottom button bar, colours and fonts.
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_form_intern.h"
#include "ui/layout/layout_intern.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_form.h"

using namespace kv::detail;

namespace {

// Restyles a window by walking once over the components it owns and choosing the treatment by
// type, name and tag. FormLayout and FormLayoutFremd call styleweg first and then
// LayoutKomponenten. For a TqkForm the walk also records the content, caption and button panels in
// the form's fields, so they are in place when FormKv4 runs afterwards and supplies FormLayout's
// result. The component list is taken before the walk, so the scroll box created on the way is not
// visited itself.
const String kKv7ColorMain = u"KV7 Color Main";

// The window, its panels by name, labels, colour buttons and default buttons. q is the base form
// when f is one; without it the content panel stays where it is and the base form's fields,
// title panel and shadow strip are left out.
void LayoutKomponenten(ToLayoutBasis& e, TForm* f, TqkForm* q, bool mitpanelbuttonskv4) {
    ToSetupLayout& lay = Layout();
    const bool themes = e.UseThemes();
    const bool gen5 = Gen5();
    const bool neu = NeuLayout();
    const enumFarbschema schema = e.Farbschema();

    f->SetColor(lay.HGColorEingFenster_gc);
    // ColorSwitch_gc receives the colour just set as its starting value, so the settings' colour
    // has to be assigned first. Without themes that colour stays.
    if (themes) f->SetColor(e.ColorSwitch_gc(f->Color(), u"Panel", u"Hintergrund"));
    // Name, weight and colour reach the window's controls in one change.
    TFont schrift;
    KopiereSchrift(schrift, f->Font());
    // The name goes in before the contrast check and the colour after it, so the text colour
    // computed from the window colour has the last word.
    schrift.SetName(FontName());
    e.CheckStyleKontrast(schrift, false);
    schrift.SetColor(Kontrast(lay.HGColorEingFenster_gc));
    f->Font().Assign(schrift);

    for (TComponent* k : Komponenten(f)) {
        if (auto* p = dynamic_cast<TPanel*>(k)) {
            SchriftRegel(p->Font());
            const String klein = Klein(p->Name());
            // The content panel is known by its exact name or by tag 10010, so a window can mark a
            // panel of another name.
            if (IstName(p, u"panelAllgemein") || TagVon(p) == 10010) {
                p->SetColor(lay.EingPanelColor_gc);
                if (!themes) {
                    p->Font().SetColor(lay.EingSchriftColor_gc);
                    p->SetParentFont(false);
                }
                if (gen5) p->SetAlign(alClient);
                if (q) q->Form_ClientElement = p;
                if (q && !q->Form_HatScrollbox) {
                    if (!themes) p->SetStyleName(u"Windows");
                    // The form owns the box and frees it. The box takes over the panel's parent,
                    // which must be read before the panel itself is moved into the box below.
                    auto* sb = new TScrollBox(q);
                    q->Form_scrollboxInhalt = sb;
                    sb->SetParent(p->Parent());
                    sb->SetAutoScroll(true);
                    if (gen5) {
                        // The box takes the panel's colour, so the area the panel does not cover
                        // looks like part of it.
                        sb->SetParentColor(false);
                        sb->SetColor(p->Color());
                    } else {
                        sb->SetParentColor(true);
                    }
                    sb->SetBorderStyle(bsNone);
                    sb->SetAlign(alClient);
                    SetzeScrollBoxRad(sb);
                    sb->VertScrollBar().SetTracking(true);
                    sb->VertScrollBar().SetIncrement(30);
                    sb->HorzScrollBar().SetTracking(true);
                    sb->HorzScrollBar().SetIncrement(50);
                    sb->VertScrollBar().SetVisible(false);
                    sb->HorzScrollBar().SetVisible(false);
                    if (!themes) sb->SetStyleElements(seBorder);
                    p->SetParent(sb);
                    // Replaces the alClient set above. Aligned to the top and sizing itself, the
                    // panel can grow taller than the box, which gives the box something to scroll;
                    // filling the box, it would be held to the box's height.
                    p->SetAlign(alTop);
                    if (!gen5) {
                        p->SetAlignWithMargins(true);
                        p->Margins().SetBounds(W(q, 8), 0, W(q, 8), 0);
                        p->Padding().SetBottom(H(q, 2));
                    }
                    p->SetAutoSize(true);
                }
                p->Repaint();
            }
            if (IstName(p, u"panelCaption2") || (gen5 && TagVon(p) == 10004)) {
                // The text colour on the next line is chosen from the darkened colour, so the
                // panel colour has to be set first. Tag 10004 counts as such a panel only in the
                // fifth-generation layouts.
                p->SetColor(Prozent(lay.EingPanelColor_gc, -10));
                p->Font().SetColor(Kontrast(p->Color()));
                if (gen5) e.ErstelleUntertitelKv5(f, p, true);
                p->Repaint();
            }
            if (IstName(p, u"panelCaptions")) {
                p->SetColor(lay.EingPanelColor_gc);
                p->SetAlign(alTop);
                if (!gen5) {
                    p->SetAlignWithMargins(true);
                    p->Margins().SetBounds(W(f, 8), H(f, 8), W(f, 8), 0);
                }
            }
            // IstName compares the whole name, so panelCaption1, panelCaption2 and panelCaptions
            // do not match here.
            if (IstName(p, u"panelCaption") && gen5 && q)
                e.ErstelleTitelGradientenKv5(q, p, false, false, true, false, false);
            if (IstName(p, u"panelCaption1")) {
                p->SetColor(lay.EingCaptionPanelColor_gc);
                // Hidden in the fifth-generation layouts, yet still recorded below as the form's
                // caption element.
                if (gen5) p->SetVisible(false);
                if (q) q->Form_CaptionElement = p;
                p->SetBorderWidth(0);
                p->SetShowCaption(false);
                if (TPanel* ep = ElternPanel(p)) {
                    ep->SetBorderWidth(0);
                    ep->SetShowCaption(false);
                }
            }
            if (klein == u"panelbuttonskv3") p->SetVisible(false);
            // Applies only to a switch panel that sits directly in the button bar. These names are
            // compared in lower case, unlike the exact ones above.
            if (klein == u"panelschalter" && neu && p->Parent() && Klein(p->Parent()->Name()) == u"panelbuttonskv4") {
                p->SetStyleElements(seFont | seBorder);
                p->SetParentColor(!themes);
                p->SetColor(e.ColorSwitch_gc(p->Color(), u"Button", u"Hintergrund"));
            }
            if (klein == u"panelbuttonskv4") {
                p->SetAlign(alBottom);
                p->SetVisible(true);
                p->SetParentFont(false);
                if (e.layoutTS5()) p->SetColor(clWhite);
                if (gen5) {
                    // A minimum only: a bar lower than 57 design units is raised, a taller one
                    // keeps its height.
                    if (p->Height() < H(f, 57)) p->SetHeight(H(f, 57));
                    if (q && !e.layoutTS5() && themes) e.SchattenLeiste(q, p, true, true, false);
                }
                if (neu) {
                    // seClient is left out, so the style does not paint the surface and the
                    // panel's own colour shows. The colour passed to ColorSwitch_gc is the white
                    // set above when layoutTS5 is in force.
                    p->SetStyleElements(seFont | seBorder);
                    p->SetParentColor(!themes);
                    p->SetColor(e.ColorSwitch_gc(p->Color(), u"Button", u"Hintergrund"));
                }
                if (q) q->Form_BottomElement = p;
                if (schema == eFarbschemaBuntKV7) p->SetStyleName(u"Windows");
                const bool stil = q ? q->StyleName() == kKv7ColorMain : f->StyleName() == kKv7ColorMain;
                // Runs after the minimum of 57 and overrides it: with the named style or one of
                // these two schemes the bar ends at 47 design units, whatever its height was.
                if (mitpanelbuttonskv4 &&
                    (stil || schema == eFarbschemaNachtKV7 || schema == eFarbschemaKontrastKV7))
                    p->SetHeight(H(f, 47));
            }
            if (klein == u"panelbuttons" && neu && themes) {
                p->SetStyleElements(seFont | seBorder);
                p->SetParentColor(false);
                p->SetColor(e.ColorSwitch_gc(p->Color(), u"Button", u"Hintergrund"));
            }
        } else if (auto* l = dynamic_cast<TLabel*>(k)) {
            SchriftRegel(l->Font());
            if (IstName(l, u"lCaption1")) l->Font().SetColor(Kontrast(lay.EingCaptionPanelColor_gc));
            // Labels in a panel with tag 10004 are subtitles: flush left, in the window colour
            // darkened by 60 percent.
            if (gen5 && ElternPanel(l) && TagVon(l->Parent()) == 10004) {
                l->Font().SetColor(Prozent(lay.HGColorEingFenster_gc, -60));
                l->SetLeft(0);
            }
        } else if (auto* z = dynamic_cast<TZelkBtn*>(k)) {
            z->zelkcolor = lay.SchalterColor_gc;
        } else if (auto* b = dynamic_cast<TButton*>(k)) {
            // Tab order 0 puts the default button first among its neighbours, so it is the first
            // one reached by keyboard.
            if (b->Default()) b->SetTabOrder(0);
        }
    }
}

}  // namespace

bool ToLayoutBasis::FormLayout(TqkForm* f, bool mitscaleall, bool mitpanelbuttonskv4) {
    if (!f) return false;
    LayoutSpur(u"ToLayoutBasis.FormLayout in", 1);
    styleweg(f);
    LayoutKomponenten(*this, f, f, mitpanelbuttonskv4);
    const bool r = FormKv4(f, true, mitscaleall, nullptr);
    LayoutSpur(u"ToLayoutBasis.FormLayout out", 2);
    return r;
}

// A window that turns out to be a TqkForm gets the full FormLayout with both flags set, and the
// result is dropped. Another form gets only the component walk, without FormKv4 and, through the
// null pointer, without a scroll box.
void ToLayoutBasis::FormLayoutFremd(TForm* f) {
    if (!f) return;
    if (auto* q = dynamic_cast<TqkForm*>(f)) {
        FormLayout(q, true, true);
        return;
    }
    LayoutSpur(u"ToLayoutBasis.FormLayout in", 1);
    styleweg(f);
    LayoutKomponenten(*this, f, nullptr, true);
    LayoutSpur(u"ToLayoutBasis.FormLayout out", 2);
}
