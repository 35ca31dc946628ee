// The look of the small hint panels that lists show over their rows.
#include "ui/layout/layout_basis.h"

#include "core/settings/setups.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"

// Gives a hint panel a flat surface, picks background and text colour by colour scheme, and passes
// the text colour to the labels that sit directly on it. A null panel is ignored; a null form
// merely leaves the label sizes as they are.
void ToLayoutBasis::SetColorHintPanel(TqkForm* f, TPanel* p, double fontfaktor, bool grid) {
    (void)grid;
    if (!p) return;
    p->SetStyleName(u"Windows");
    // With style elements left on, a VCL style would paint over the colours set below.
    p->SetStyleElements(0);
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    p->SetParentBackground(false);
    TColor grund = 0, schrift = 0;
    switch (Farbschema()) {
    case eFarbschemaKontrastKV7:
        grund = clBlack;
        schrift = clWhite;
        break;
    case eFarbschemaNachtKV7:
        grund = RGB(64, 64, 64);
        schrift = clWhite;
        break;
    default: {
        // Without settings or graphics object the system colours stand in, so both colours are
        // still set.
        const TColor haupt = oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : clBtnFace;
        grund = oGrafik ? oGrafik->GetColorProzent_gc(haupt, 80) : clInfoBk;
        schrift = oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(grund, 0) : clBlack;
        break;
    }
    }
    if (p->Color() != grund) p->SetColor(grund);
    // Zero means "keep the label's own size" in the loop below.
    const Integer groesse = f ? f->RemFontX(fontfaktor, nullptr) : 0;
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        auto* l = dynamic_cast<TLabel*>(p->Controls(i));
        if (!l) continue;
        l->Font().SetColor(schrift);
        if (groesse > 0) l->Font().SetSize(groesse);
        CheckStyleKontrast(l->Font(), true);
    }
}
