// Owner drawing of grouped lists: headings and the fields below them.
#include "core/facade/program_facade.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_form.h"

#include <cmath>

namespace {

// W(n) and H(n) of the main window (of the list's window when there is none).
Integer Skaliert(TWinControl* c, Integer n, enumFontFaktor f) {
    TqkForm* form = dynamic_cast<TqkForm*>(ProgrammFkt().GetHauptSkalForm());
    if (!form) form = dynamic_cast<TqkForm*>(GetParentForm(c));
    return form ? form->Wert2ScreenX(n, f) : n;
}

// The shown text of an entry: after its first ")", the whole text without one.
String Eintrag(const String& s) {
    size_t k = s.find(u')');
    return k == String::npos ? s : s.substr(k + 1);
}

TColor Kontrast(TColor c) { return Grafik().GetColorSchwarzWeiss_gc(c, 0); }

// The canvas and the entries of an owner-drawn list box or combo box; none for other controls.
struct Liste {
    TCanvas* canvas = nullptr;
    TStrings* items = nullptr;
};

Liste ListeVon(TWinControl* c) {
    if (auto* l = dynamic_cast<TListBox*>(c)) return {&l->Canvas(), &l->Items()};
    if (auto* b = dynamic_cast<TComboBox*>(c)) return {&b->Canvas(), &b->Items()};
    return {};
}

}  // namespace

void ToLayoutBasis::GruppenFeldOnDrawItem(TWinControl* Control, Integer Index, const TRect& Rect, unsigned) {
    const Liste l = ListeVon(Control);
    if (!l.canvas) return;
    TCanvas& c = *l.canvas;
    if (Index < 0 || Index >= l.items->Count()) {
        c.FillRect(Rect);  // a combo box's face with nothing chosen
        return;
    }
    const String text = (*l.items)[Index];
    const bool kopf = text.find(u'(') == String::npos;
    const Integer einzug = Skaliert(Control, 10, eFontFaktorWidth);
    if (kopf) {
        c.Brush().SetColor(Farbschema() == eFarbschemaNachtKV7 ? TColor(0x026D9CC6)
                                                                : QkFarbNrFarbe(eFarbNrQSO, eFarbNrBereichDunkel));
        c.Font().SetColor(Kontrast(c.Brush().Color()));
    }
    c.FillRect(Rect);
    if (!kopf) {
        c.TextOut(Rect.Left + einzug, Rect.Top, Eintrag(text));
        return;
    }
    const Integer alt = c.Font().Size();
    c.Font().SetSize(Integer(std::nearbyint(alt * 0.8)));
    c.TextOut(Rect.Left + einzug, Rect.Top + Skaliert(Control, 3, eFontFaktorHeight), AnsiUpperCase(text));
    c.Font().SetSize(alt);
}

void ToLayoutBasis::GruppenFeldOnDrawItem2(TWinControl* Control, Integer Index, const TRect& Rect, unsigned) {
    const Liste l = ListeVon(Control);
    if (!l.canvas) return;
    TCanvas& c = *l.canvas;
    if (Index < 0 || Index >= l.items->Count()) {
        c.FillRect(Rect);
        return;
    }
    const String text = (*l.items)[Index];
    const bool kopf = text.find(u'(') == String::npos;
    if (kopf) {
        c.Brush().SetColor(QkFarbNrFarbe(eFarbNrQSO, eFarbNrBereichDunkel));
        c.Font().SetColor(0);
    }
    c.FillRect(Rect);
    c.TextOut(Rect.Left + Skaliert(Control, 10, eFontFaktorWidth), Rect.Top, kopf ? text : Eintrag(text));
}
