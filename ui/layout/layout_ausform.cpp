// Greying a window's buttons while a child dialog is open, and giving the focus back after it.
#include "core/settings/setups.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_nachbarn.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_nachbarn.h"

namespace {

// Without a settings object this is false, and greying then runs as in the older layouts.
bool NurNeuLayout() { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); }

// The answer tells whether o is such a button, not whether its state changed; Stelle uses it to
// decide whether to look inside a control.
bool Grau(TObject* o, bool grau) {
    auto* b = dynamic_cast<IqkBitBtnFormteil*>(o);
    if (b) b->SetqkDeaktiviert(grau);
    return b != nullptr;
}

bool Enthaelt(const String& name, const char16_t* teil) { return name.find(teil) != String::npos; }

// The head picture of the label windows in its plain or greyed form.
void Kopfbild(TImage* img, bool grau) {
    TFormBildressourcenTS* ts = BildressourcenFkt().TS();
    // When the picture set or the named picture is absent, img keeps the picture it has.
    TImage* quelle = ts ? ts->Bild(grau ? u"imgFensterKopfgrau" : u"imgFensterKopf") : nullptr;
    if (quelle) img->Picture().Assign(quelle->Picture());
}

// Buttons of the panel and of the panels directly in it, or of everything the control owns.
void Stelle(ToLayoutBasis& l, TWinControl* p, bool grau) {
    if (!p) return;
    // A panel is walked by parentage, two levels deep. Other controls are walked by ownership,
    // which reaches owned buttons however deeply they are nested.
    if (auto* panel = dynamic_cast<TPanel*>(p)) {
        for (Integer i = 0; i < panel->ControlCount(); ++i) {
            TControl* c = panel->Controls(i);
            if (Grau(c, grau)) continue;
            if (auto* innen = dynamic_cast<TPanel*>(c))
                for (Integer k = 0; k < innen->ControlCount(); ++k) Grau(innen->Controls(k), grau);
        }
        return;
    }
    const bool ts5 = l.layoutTS5();
    for (Integer i = 0; i < p->ComponentCount(); ++i) {
        TComponent* c = p->Components(i);
        Grau(c, grau);
        if (!ts5) continue;
        const String& name = c->Name();
        // Names are matched by substring, so numbered or prefixed variants count too.
        if (Enthaelt(name, u"imgFensterKopf")) {
            if (auto* img = dynamic_cast<TImage*>(c)) Kopfbild(img, grau);
        } else if (Enthaelt(name, u"imgLogoKlein")) {
            if (auto* ctl = dynamic_cast<TControl*>(c); ctl && (dynamic_cast<TImage*>(c) || dynamic_cast<TSVGImage*>(c)))
                ctl->SetVisible(!grau);
        } else if (Enthaelt(name, u"lCaption1l")) {
            if (auto* lab = dynamic_cast<TLabel*>(c)) lab->Font().SetColor(grau ? clSilver : clWhite);
        }
    }
}

}  // namespace

void ToLayoutBasis::AusForm(TWinControl* p, IqkBrowLayout* b) {
    // Comes before the layout test, so the editor mode ends in the new layout as well, where
    // nothing is greyed.
    if (b) b->SetEditorModus(false);
    if (NurNeuLayout()) return;
    Stelle(*this, p, true);
}

void ToLayoutBasis::InForm(TWinControl* p, TWinControl* akt) {
    if (!NurNeuLayout()) Stelle(*this, p, false);
    // The focus goes back in both layouts. CanFocus is asked first because the VCL raises an
    // exception when a hidden or disabled control is to become active.
    if (akt && akt->CanFocus())
        if (TCustomForm* f = GetParentForm(akt)) f->SetActiveControl(akt);
}
