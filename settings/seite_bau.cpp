/*
 * Provides the shared building blocks of the settings pages: labels, panels and headings, the
 * finishing step, and the fixed texts of the selection lists. A page creates its controls with
 * these helpers, fills its lists and calls SeiteFertig last.
 */
#include "settings/seite_bau.h"

#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/winskal.h"

namespace kv::detail {

// Only when both w and h are positive does the label get a fixed, wrapping area; otherwise it
// sizes itself to its text and just the position is used.
TLabel* SeitenLabel(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w,
                    Integer h, const String& name) {
    auto* l = Neu<TLabel>(owner, parent, name);
    l->SetCaption(text);
    if (w > 0 && h > 0) {
        // Automatic sizing goes off before the bounds are set, so the label keeps the given size
        // instead of shrinking to its text.
        l->SetAutoSize(false);
        l->SetWordWrap(true);
        l->SetBounds(x, y, w, h);
    } else {
        l->SetLeft(x);
        l->SetTop(y);
    }
    return l;
}

TPanel* SeitenPanel(TComponent* owner, TWinControl* parent, const String& name) {
    auto* p = Neu<TPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

TPanel* SeitenKopf(TComponent* owner, TWinControl* parent, const String& text, Integer x, Integer y, Integer w) {
    TPanel* s = SeitenPanel(owner, parent);
    s->SetTag(10004);
    s->SetAlignment(taLeftJustify);
    // The two leading blanks keep the left-aligned heading off the panel's edge.
    s->SetCaption(u"  " + text);
    s->Font().SetStyle(fsBold);
    s->SetBounds(x, y, w, 22);
    return s;
}

// Order matters: the page is initialised and laid out first, then scaled.
void SeiteFertig(TEinstellungenKVSeite& s) {
    s.InitForm();
    LayoutObjekt().FormLayout(&s, false, true);
    // A factor of 0 means no rescaling; otherwise it is a percentage, so 125 scales by 125/100.
    if (s.AOwner_ && s.AOwner_->Form_SkalFaktorRescale != 0)
        Winskal().FormChangeScale(&s, s.AOwner_->Form_SkalFaktorRescale, 100);
}

void KnoepfeKV7ColorMain(TEinstellungenKVSeite& s) {
    if (!KV7Fkt(eKV7FktNurNeuLayout) || LayoutObjekt().UseThemes()) return;
    // Only direct children of the content panel are visited; buttons inside nested panels keep
    // their style.
    TPanel* p = s.PanelInhalt;
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* k = dynamic_cast<TqkBitBtn*>(p->Controls(i))) k->SetStyleName(u"KV7 Color Main");
}

// The AutoQSL page stores checks by position, so inserting or reordering entries shifts the
// meaning of saved states. The same holds for the two lists below.
void FuelleFelderListe(TStrings& ts) {
    for (const char16_t* t : {u"DXCC", u"DOK / Gebiet 1", u"LDK / Gebiet 2", u"IOTA", u"Log 1", u"Log 2", u"Log 3",
                              u"Log 4", u"Log 5", u"Log 6", u"Call"})
        ts.Add(Uebersetze(t));
}

void FuelleModiListe(TStrings& ts) {
    for (const char16_t* t : {u"CW", u"SSB", u"FM", u"RTTY", u"PACKET", u"FT4, FT8", u"alle"}) ts.Add(Uebersetze(t));
}

void FuelleBaenderListe(TStrings& ts) {
    for (const char16_t* t : {u"160 m", u"80 m", u"60 m", u"40 m", u"30 m", u"20 m", u"17 m", u"15 m", u"12 m", u"10 m",
                              u"6 m", u"4 m", u"2 m", u"70 cm", u"23 cm", u"13 cm", u"9 cm", u"6 cm", u"3 cm"})
        ts.Add(t);
}

}  // namespace kv::detail
