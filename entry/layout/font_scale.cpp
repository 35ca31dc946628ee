/*
 * Keeps a note of position, size and font size for controls inside a container, multiplies the
 * current values by a factor, and writes the noted values back. NotiereEinWC has to run before
 * ResetEinWC can restore anything, and a reset belongs before each further scaling, because
 * SetEinWC multiplies whatever it finds. The walks work either on the live controls or, with
 * `struktur` and existing descriptors, on the layout's current snapshots. Notes are kept by
 * control name in design units and converted on the way in and out.
 */
#include "entry/layout/font_scale.h"

#include "core/settings/setups.h"
#include "entry/layout/le_control_layout.h"
#include "entry/layout/le_fontscale_dialog.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project_base.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/winskal.h"

#include <algorithm>

namespace {

// These kinds have their font size noted and scaled. For other controls FontScaleFontsize answers
// 0 and the setter does nothing.
bool MitSchrift(const TControl* c) {
    return dynamic_cast<const TLabel*>(c) || dynamic_cast<const TEdit*>(c) || dynamic_cast<const TRichEdit*>(c);
}

// Windowed controls whose children are walked as well.
bool Behaelter(const TControl* c) {
    // Edits and rich edits are windowed controls too, but count as leaves: the walks do not
    // descend into them.
    return dynamic_cast<const TWinControl*>(c) && !dynamic_cast<const TEdit*>(c) && !dynamic_cast<const TRichEdit*>(c);
}

// The controls inside `c` that a pass walks: through the descriptors the controls whose current
// snapshot names `c` as parent (a control without descriptor is not part of the pass: its notes
// would be taken again from its scaled self on the next pass), else the control's children.
std::vector<TControl*> Kinder(TWinControl* c, TLEControlLayout* l, bool d) {
    std::vector<TControl*> r;
    if (d) {
        // The whole descriptor order is searched for each container, and the children come out in
        // that order.
        for (TControl* k : l->DictReihenfolge())
            if (l->AktVon(k).parent == c) r.push_back(k);
        return r;
    }
    r.reserve(static_cast<size_t>(c->ControlCount()));
    for (Integer i = 0; i < c->ControlCount(); ++i) r.push_back(c->Controls(i));
    return r;
}

}  // namespace

Integer FontScaleFontsize(const TControl* c) { return MitSchrift(c) ? c->Font().Size() : 0; }

void FontScaleSetFontsize(TControl* c, Integer size) {
    if (MitSchrift(c)) c->Font().SetSize(size);
}

// A second note under the same name replaces the first, so the reset depends on distinct control
// names.
void TFontScaleCtrl::Notiere(TControl* c, TLEControlLayout* l, bool s) {
    const bool d = s && l;
    auto top = d ? l->GetTop(c, true) : c->Top();
    auto height = d ? l->GetHeight(c, true) : c->Height();
    auto left = d ? l->GetLeft(c, true) : c->Left();
    auto width = d ? l->GetWidth(c, true) : c->Width();
    TNotiz n;
    n.top = LEContestForm->Screen2WertX(top, eFontFaktorHeight);
    n.height = LEContestForm->Screen2WertX(height, eFontFaktorHeight);
    n.left = LEContestForm->Screen2WertX(left, eFontFaktorWidth);
    n.width = LEContestForm->Screen2WertX(width, eFontFaktorWidth);
    n.mitSize = MitSchrift(c);
    if (n.mitSize)
        n.size = LEContestForm->Screen2WertX(d ? l->GetFontsize(c, true) : FontScaleFontsize(c), eFontfaktorSchrift);
    tsorigpos[c->Name()] = n;
}

void TFontScaleCtrl::NotiereEinWC(TWinControl* c, TLEControlLayout* layout, bool struktur) {
    if (!c || !LEContestForm) return;
    // The first notes after a reinit start from an unscaled state, so the stored factor goes back
    // to 1.
    if (tsorigpos.empty()) tsorigpos_fontskalfaktor = 1.0;
    for (TControl* k : Kinder(c, layout, struktur && layout && layout->DictDa())) {
        Notiere(k, layout, struktur);
        if (Behaelter(k)) NotiereEinWC(static_cast<TWinControl*>(k), layout, struktur);
    }
}

bool TFontScaleCtrl::Ausgelassen(const TControl* c, const TWinControl* parent, const TFontScaleAusser& a,
                                 TLEControlLayout* l, bool d) const {
    if (a.ausserohnename && c->Name().empty()) return true;
    if (std::find(a.ausser.begin(), a.ausser.end(), c) != a.ausser.end()) return true;
    return (d ? l->GetParent(const_cast<TControl*>(c), true) : c->Parent()) != parent;
}

// Both factors are increments: 0.5 means one and a half times. Tops, heights, lefts and widths are
// cut to whole numbers, so a top of 21 becomes 31 (31.5 cut), while font sizes are rounded.
// Positions are relative to the parent, so a nested control is scaled once and does not pick up
// its container's factor again.
void TFontScaleCtrl::SetEinWC(TWinControl* c, double afaktor, double wfaktor, bool MitFontSize, bool MitLeftWidth,
                              const TFontScaleAusser& a, TLEControlLayout* l, bool struktur) {
    if (!c) return;
    const bool d = struktur && l && l->DictDa();
    const double fa = afaktor + 1, fw = wfaktor + 1;
    for (TControl* k : Kinder(c, l, d)) {
        if (Ausgelassen(k, c, a, l, d)) continue;
        const bool topFest = std::find(a.topausser.begin(), a.topausser.end(), k) != a.topausser.end();
        // A control in topausser keeps its top but still grows in height.
        if (!topFest) {
            const Integer t = static_cast<Integer>((d ? l->GetTop(k, true) : k->Top()) * fa);
            d ? l->SetTop(k, t, true) : k->SetTop(t);
        }
        // Images keep their height whatever the factor is.
        if (!dynamic_cast<TImage*>(k)) {
            const Integer h = static_cast<Integer>((d ? l->GetHeight(k, true) : k->Height()) * fa);
            d ? l->SetHeight(k, h, true) : k->SetHeight(h);
        }
        if (MitLeftWidth) {
            const Integer x = static_cast<Integer>((d ? l->GetLeft(k, true) : k->Left()) * fw);
            const Integer w = static_cast<Integer>((d ? l->GetWidth(k, true) : k->Width()) * fw);
            d ? l->SetLeft(k, x, true) : k->SetLeft(x);
            d ? l->SetWidth(k, w, true) : k->SetWidth(w);
        }
        // A rich edit's font follows the factor even when font sizes are not requested.
        if (MitFontSize || dynamic_cast<TRichEdit*>(k)) {
            if (MitSchrift(k)) {
                const Integer f = RundeGerade((d ? l->GetFontsize(k, true) : FontScaleFontsize(k)) * fa);
                d ? l->SetFontsize(k, f, true) : FontScaleSetFontsize(k, f);
            }
        }
        if (Behaelter(k)) SetEinWC(static_cast<TWinControl*>(k), afaktor, wfaktor, MitFontSize, MitLeftWidth, a, l, struktur);
    }
}

// Writes the noted design values back, converted to the current screen scale. A control without a
// note stays as it is, but its children are still walked and restored from their own notes.
void TFontScaleCtrl::ResetEinWC(TWinControl* c, bool MitFontSize, bool MitLeftWidth, const TFontScaleAusser& a,
                                TLEControlLayout* l, bool struktur) {
    if (!c || !LEContestForm) return;
    const bool d = struktur && l && l->DictDa();
    for (TControl* k : Kinder(c, l, d)) {
        if (Ausgelassen(k, c, a, l, d)) continue;
        auto it = tsorigpos.find(k->Name());
        if (it != tsorigpos.end()) {
            const TNotiz& n = it->second;
            const bool topFest = std::find(a.topausser.begin(), a.topausser.end(), k) != a.topausser.end();
            if (!topFest) {
                const Integer t = LEContestForm->Wert2ScreenX(n.top, eFontFaktorHeight);
                const Integer h = LEContestForm->Wert2ScreenX(n.height, eFontFaktorHeight);
                d ? l->SetTop(k, t, true) : k->SetTop(t);
                d ? l->SetHeight(k, h, true) : k->SetHeight(h);
            }
            if (MitLeftWidth) {
                const Integer x = LEContestForm->Wert2ScreenX(n.left, eFontFaktorWidth);
                const Integer w = LEContestForm->Wert2ScreenX(n.width, eFontFaktorWidth);
                d ? l->SetLeft(k, x, true) : k->SetLeft(x);
                d ? l->SetWidth(k, w, true) : k->SetWidth(w);
            }
            if ((MitFontSize || dynamic_cast<TRichEdit*>(k)) && n.mitSize) {
                const Integer f = LEContestForm->Wert2ScreenX(n.size, eFontfaktorSchrift);
                d ? l->SetFontsize(k, f, true) : FontScaleSetFontsize(k, f);
            }
        }
        if (Behaelter(k)) ResetEinWC(static_cast<TWinControl*>(k), MitFontSize, MitLeftWidth, a, l, struktur);
    }
}

// Takes the percentage from the contest settings (vonwo 0) or the logbook (vonwo 1), and 100 when
// scaling is off or the source is missing. A size of 0 is first replaced by the default of 10 or
// 9. Size 10 at 150 percent gives 15; a percentage of 0 or less leaves the size unscaled.
Integer TFontScaleCtrl::getFSize(Integer vonwo, Integer fsize, bool edit, TdbProjectBase* dbProject) const {
    Integer prozent = 100;
    if (vonwo == 0 && oSetups) {
        const auto* lay = oSetups->getLayout();
        prozent = lay->ContScaleFelder ? lay->ContScalei : 100;
    } else if (vonwo == 1 && dbProject) {
        prozent = dbProject->LEScaleFelder() ? dbProject->LEScaleI() : 100;
    }
    if (fsize == 0) fsize = (edit || (LayoutObjekt().Farbschema() == eFarbschemaKV2)) ? 10 : 9;
    if (prozent > 0) return RundeGerade(fsize * prozent / 100.0);
    return fsize;
}

// The increment for SetEinWC: fields grow by 80 percent of what the font grows beyond size 10.
// Size 15 gives 5 * 0.8 / 10 = 0.4, thus 1.4 times the height; sizes up to 10 give no growth.
double TFontScaleCtrl::getAfaktor(Integer fsize) { return fsize <= 10 ? 0.0 : (fsize - 10) * 0.8 / 10; }

bool TFontScaleCtrl::getGeaendert(const TControl* c) const {
    if (!c) return true;
    auto it = tsorigpos.find(c->Name());
    return it == tsorigpos.end() || it->second.height != c->Height();
}

void TFontScaleCtrl::reinit() { tsorigpos.clear(); }

// A control without a font size ends with an empty last part, as in "-name;10;20;5;80;".
std::vector<String> TFontScaleCtrl::Notizen() const {
    std::vector<String> r;
    for (const auto& [name, n] : tsorigpos) {
        String s = u"-" + name + u";" + IntToStr(n.top) + u";" + IntToStr(n.height) + u";" + IntToStr(n.left) + u";" +
                   IntToStr(n.width) + u";";
        if (n.mitSize) s += IntToStr(n.size);
        r.push_back(s);
    }
    // The map's name order is not the order of the lines: "a" precedes "a1" as a name, but "-a1;"
    // precedes "-a;" as a line, because digits sort before the semicolon.
    std::sort(r.begin(), r.end());
    return r;
}

bool TFontScaleCtrl::Einstellung(Integer vonwo, TdbProject* dbProject) {
    TLEFontscaleCtrl c(vonwo == 1, dbProject, LEContestForm);
    return c.Execute();
}
